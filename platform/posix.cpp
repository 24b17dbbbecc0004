/*
 * Loader, path and memory services on POSIX systems (dlopen, the ELF
 * loader, Linux's transparent huge pages).
 *
 * The module's contract with the engine loader was written against the
 * Windows services; this side keeps the same algorithm and reports the same
 * error codes, so users and tests see one behaviour on both platforms.
 */
#include "platform/platform.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <stdio.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

/* File names are bytes here, in the host's messages as on disk. */
void gvNameFilesInAnsi(bool ansi)
{
    (void)ansi;
}

bool gvOwnPath(char *buffer, size_t size)
{
    Dl_info info;
    if (!dladdr(reinterpret_cast<void *>(&gvOwnPath), &info) || !info.dli_fname
        || !info.dli_fname[0]) {
        return false;
    }

    /* The loader keeps the name the host opened us by, which may be relative
     * to the working directory of that moment; make it absolute now, as
     * later calls may run elsewhere. */
    const char *name = info.dli_fname;
    size_t used = 0;
    if (name[0] != '/') {
        if (!getcwd(buffer, size)) {
            return false;
        }
        used = strlen(buffer);
        if (used == 0 || buffer[used - 1] != '/') {
            if (used + 1 >= size) {
                return false;
            }
            buffer[used++] = '/';
        }
    }
    size_t length = strlen(name);
    if (used + length >= size) {
        return false;
    }
    memcpy(buffer + used, name, length + 1);
    return true;
}

void gvEngineBeside(const char *modulePath, char *buffer, size_t size)
{
    const char *slash = strrchr(modulePath, '/');
    size_t directory = slash ? static_cast<size_t>(slash - modulePath) + 1 : 0;
    if (directory + sizeof GV_ENGINE_FILE > size) {
        directory = 0;
    }
    memcpy(buffer, modulePath, directory);
    memcpy(buffer + directory, GV_ENGINE_FILE, sizeof GV_ENGINE_FILE);
}

/* PHP shows a file's name as the bytes the file system has. */
void gvPathForMessage(const char *path, char *buffer, size_t size)
{
    snprintf(buffer, size, "%s", path);
}

/* Written only while the module starts, before any script runs. dlerror()'s
 * text lasts only until the next loader call, so it is copied. */
static int lastError;
static char lastReason[GV_REASON_SIZE];

static void keepReason(const char *reason)
{
    snprintf(lastReason, sizeof lastReason, "%s", reason ? reason : "");
}

static bool readElfHeader(const char *path, ElfW(Ehdr) *header)
{
    FILE *file = fopen(path, "rb");
    if (!file) {
        return false;
    }
    bool whole = fread(header, sizeof *header, 1, file) == 1;
    fclose(file);
    return whole;
}

/* The code of a failed load, dlerror()'s text being in lastReason. Windows
 * tells a missing library (126) from a file that is not a library for this
 * machine (193). For a path, look at the file itself, comparing it
 * with the running executable; for a bare name the loader did the search, so
 * go by what it said.
 *
 * glibc passes over a library built for another machine as if it were not
 * there, so that a search goes on to the next directory, and says "No such
 * file or directory" even when given the library's path. The file is
 * there: the reason kept for it says what it is instead. (For another
 * class or byte order, or an executable, glibc's own text is true.) */
static int loadFailureCode(const char *name)
{
    if (strchr(name, '/')) {
        ElfW(Ehdr) file, self;
        if (access(name, F_OK) != 0) {
            return 126;
        }
        if (!readElfHeader(name, &file) || memcmp(file.e_ident, ELFMAG, SELFMAG) != 0) {
            return 193;
        }
        if (readElfHeader("/proc/self/exe", &self)) {
            if (file.e_ident[EI_CLASS] != self.e_ident[EI_CLASS]
                || file.e_ident[EI_DATA] != self.e_ident[EI_DATA]) {
                return 193;
            }
            if (file.e_machine != self.e_machine) {
                snprintf(lastReason, sizeof lastReason,
                         "%s: built for another machine (ELF machine %u, this system's is %u)",
                         name, static_cast<unsigned>(file.e_machine), static_cast<unsigned>(self.e_machine));
                return 193;
            }
        }
        if (file.e_type != ET_DYN) {
            return 193;
        }
        return 126; /* a library for this machine whose dependencies fail */
    }
    if (strstr(lastReason, "ELF") || strstr(lastReason, "file too short")) {
        return 193;
    }
    return 126;
}

void *gvOpenLibrary(const char *name)
{
    void *library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        keepReason(dlerror());
        lastError = loadFailureCode(name);
    }
    return library;
}

void *gvFindSymbol(void *library, const char *name)
{
    dlerror();
    void *address = dlsym(library, name);
    if (!address) {
        keepReason(dlerror());
        lastError = 127;
    }
    return address;
}

int gvLastError(void)
{
    return lastError;
}

const char *gvLastReason(void)
{
    return lastReason;
}

/* Linux backs a block with huge pages when the administrator's setting in
 * the file below is "always", or "madvise" and the block was advised; the
 * bracketed word is the one in force. Where it is "never" the advice does
 * nothing, and rounding blocks up to whole huge pages would only cost
 * memory.
 *
 * Some containers and chroots do not mount /sys, or hide it. The setting
 * cannot be read there, yet the kernel's setting holds all the same, so
 * the module goes on as if it were "madvise" with the usual size: the
 * size of a page table's worth of ordinary pages, 2 MiB with 4 KiB pages.
 * Where the kernel has no huge pages, or they are off, it refuses or
 * ignores the advice and nothing is lost but the rounding. Only a /sys
 * that is there and says nothing of huge pages means a kernel built
 * without them. */
#ifdef MADV_HUGEPAGE
static bool sysfsReadable(void)
{
    return access("/sys/kernel/mm", R_OK | X_OK) == 0;
}

static size_t usualLargePage(void)
{
    long page = sysconf(_SC_PAGESIZE);
    return page == 4096 ? static_cast<size_t>(page) * 512 : 0;
}
#endif

size_t gvLargePageSize(void)
{
#ifdef MADV_HUGEPAGE
    char setting[128] = "";
    char size[32] = "";
    FILE *file = fopen("/sys/kernel/mm/transparent_hugepage/enabled", "r");
    if (!file) {
        return sysfsReadable() ? 0 : usualLargePage();
    }
    bool read = fgets(setting, sizeof setting, file) != NULL;
    fclose(file);
    if (!read || strstr(setting, "[never]")) {
        return 0;
    }
    file = fopen("/sys/kernel/mm/transparent_hugepage/hpage_pmd_size", "r");
    if (!file) {
        return usualLargePage();
    }
    read = fgets(size, sizeof size, file) != NULL;
    fclose(file);
    unsigned long bytes = read ? strtoul(size, NULL, 10) : 0;
    /* A power of two, as the rounding that relies on it needs. */
    return bytes != 0 && (bytes & (bytes - 1)) == 0 ? static_cast<size_t>(bytes) : 0;
#else
    return 0;
#endif
}

void gvAdviseLargePages(void *start, size_t size)
{
#ifdef MADV_HUGEPAGE
    /* madvise takes whole pages; the host's allocator hands out large
     * blocks page-aligned already, any other allocator may not. */
    uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    uintptr_t first = (reinterpret_cast<uintptr_t>(start) + page - 1) & ~(page - 1);
    uintptr_t end = (reinterpret_cast<uintptr_t>(start) + size) & ~(page - 1);
    if (first < end) {
        madvise(reinterpret_cast<void *>(first), end - first, MADV_HUGEPAGE);
    }
#else
    (void)start;
    (void)size;
#endif
}

/* A large page is made only where a first write finds none of its ordinary
 * pages there yet; after one has been written, Linux 6.1 and later can
 * still gather them into a large page on request, copying what is there.
 * Older systems refuse the request, and the block keeps ordinary pages. */
#if defined(__linux__) && !defined(MADV_COLLAPSE)
# define MADV_COLLAPSE 25
#endif

void gvGatherLargePage(void *start, size_t largePage)
{
#ifdef MADV_COLLAPSE
    if (largePage != 0 && (reinterpret_cast<uintptr_t>(start) & (largePage - 1)) == 0) {
        madvise(start, largePage, MADV_COLLAPSE);
    }
#else
    (void)start;
    (void)largePage;
#endif
}
