/*
 * Loader, path and memory services on Windows (DllMain and the DLL
 * services).
 */
#include "platform/platform.h"

#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* This DLL's own handle, as the loader gave it to DllMain. */
static HMODULE ownModule;

/*
 * The host reads the module record as soon as LoadLibrary returns, and
 * process attach is the one moment before that. Thread attach and detach
 * and process detach change nothing: the path is recorded once, and the
 * engine stays loaded until the process ends.
 */
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH) {
        ownModule = instance;
        onModuleAttach();
    }
    return TRUE;
}

bool gvOwnPath(char *buffer, size_t size)
{
    if (!ownModule) {
        return false;
    }
    /* A result that fills the whole buffer is a path cut short (and older
     * systems leave it unterminated): an engine beside a cut path would be
     * looked for in some other directory. */
    DWORD length = GetModuleFileNameA(ownModule, buffer, static_cast<DWORD>(size));
    return length > 0 && length < size;
}

void gvEngineBeside(const char *modulePath, char *buffer, size_t size)
{
    /* Sized so that any path within the platform's limit splits without
     * error: the checks keep the secure variants from ever reaching their
     * invalid-parameter handler, which by default ends the process. A
     * directory too long for the engine's name leaves the bare name. */
    char drive[_MAX_DRIVE];
    char directory[GV_PATH_MAX];
    if (strlen(modulePath) < sizeof directory
        && _splitpath_s(modulePath, drive, sizeof drive, directory, sizeof directory,
                        NULL, 0, NULL, 0) == 0
        && strlen(drive) + strlen(directory) + sizeof GV_ENGINE_FILE <= size
        && _makepath_s(buffer, size, drive, directory, GV_ENGINE_FILE, NULL) == 0) {
        return;
    }
    memcpy(buffer, GV_ENGINE_FILE, sizeof GV_ENGINE_FILE);
}

/* Written only while the module starts, before any script runs. */
static int lastError;
static char lastReason[GV_REASON_SIZE];

/* Some of the system's texts name the file through an insert ("%1 is not a
 * valid Win32 application."). It is filled with the name that was tried,
 * as Windows' own dialogs do; only the first, so that a name holding "%1"
 * cannot fill itself again. */
static void fillInsert(const char *name)
{
    char *insert = strstr(lastReason, "%1");
    if (!insert) {
        return;
    }
    char rest[GV_REASON_SIZE];
    snprintf(rest, sizeof rest, "%s", insert + 2);
    snprintf(insert, sizeof lastReason - static_cast<size_t>(insert - lastReason), "%s%s", name, rest);
}

/* The system's text for the code, into the fixed buffer: the text a user
 * can look up, where the code alone says little. Windows does not say which
 * DLL was missing, so the caller names the path it tried. The text's own
 * line break is dropped, as it goes inside a one-line message. Inserts are
 * not given to FormatMessage: a text with an insert the call did not
 * supply would read past its arguments. */
static void keepFailure(DWORD code, const char *name)
{
    lastError = static_cast<int>(code);
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL,
                                  code, 0, lastReason, sizeof lastReason, NULL);
    if (length == 0) {
        snprintf(lastReason, sizeof lastReason, "error code %lu", code);
        return;
    }
    while (length > 0 && (lastReason[length - 1] == '\r' || lastReason[length - 1] == '\n'
                          || lastReason[length - 1] == ' ')) {
        lastReason[--length] = '\0';
    }
    fillInsert(name);
}

void *gvOpenLibrary(const char *name)
{
    HMODULE library = LoadLibraryA(name);
    if (!library) {
        keepFailure(GetLastError(), name);
    }
    return library;
}

void *gvFindSymbol(void *library, const char *name)
{
    FARPROC address = GetProcAddress(static_cast<HMODULE>(library), name);
    if (!address) {
        keepFailure(GetLastError(), name);
    }
    return reinterpret_cast<void *>(address);
}

int gvLastError(void)
{
    return lastError;
}

const char *gvLastReason(void)
{
    return lastReason;
}

/* Windows gives large pages only to processes holding the "lock pages in
 * memory" privilege, and only to memory allocated as such, never to a
 * block the host's allocator already has: none are asked for. */
size_t gvLargePageSize(void)
{
    return 0;
}

void gvAdviseLargePages(void *start, size_t size)
{
    (void)start;
    (void)size;
}
