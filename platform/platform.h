/*
 * The operating system's loader, path and memory services, behind a few
 * functions.
 * posix.cpp and windows.cpp define the same names; the build picks one.
 */
#ifndef GVANE_PLATFORM_H
#define GVANE_PLATFORM_H

#include <stddef.h>

#if defined(_WIN32)
/* The engine's file name, and the room for a path as this layer keeps it:
 * UTF-8, which holds every name Windows can give. A path within Windows'
 * limit has up to 259 UTF-16 units, each at most three bytes in UTF-8, and
 * the engine's name may stand in for a shorter module name. */
# define GV_ENGINE_FILE "gvane.dll"
# define GV_PATH_MAX (3 * 259 + sizeof GV_ENGINE_FILE)
#else
# include <limits.h>
# define GV_PATH_MAX PATH_MAX
# define GV_ENGINE_FILE "libgvane.so"
#endif

/* How the host names files in its messages: in the system's ANSI code page
 * (PHP for Windows before 7.1) when ansi is true, as the file system does
 * otherwise (UTF-8 on Windows). The loader's messages name paths the way
 * the host's own messages do. Told once, when the module's file is
 * attached, before anything is loaded; POSIX systems have one way only. */
void gvNameFilesInAnsi(bool ansi);

/* Paths below are text as the platform names files: the bytes of the file
 * system on POSIX systems, UTF-8 on Windows (whatever the host uses for its
 * messages, so that a name outside the ANSI code page still loads). */

/* The full path of the module's own file into buffer; false when there is
 * none or it does not fit (a cut path is never returned). */
bool gvOwnPath(char *buffer, size_t size);

/* The engine file in the directory of modulePath; just the file name when
 * modulePath is empty or the result would not fit. */
void gvEngineBeside(const char *modulePath, char *buffer, size_t size);

/* A path as the host writes file names in its messages (on Windows, the
 * ANSI code page for the hosts that use it), for the loader's messages.
 * A buffer of GV_PATH_MAX bytes holds any path the calls above give. */
void gvPathForMessage(const char *path, char *buffer, size_t size);

/* Load a library, by path or by bare name through the system's search
 * (on Windows without the current directory: a DLL planted wherever the
 * host happens to run is never loaded). A loaded library is never
 * released. NULL on failure. */
void *gvOpenLibrary(const char *name);

/* The address of an exported symbol, NULL when the library has none. */
void *gvFindSymbol(void *library, const char *name);

/* The error code of the loader call that failed last, with the meaning of
 * the Windows codes: 126 the library or one of its dependencies cannot be
 * found or loaded, 193 the file is not a loadable library for this machine,
 * 127 the symbol is missing. Read it at once after the failing call. */
int gvLastError(void);

/* The loader's own words for the call that failed last: dlerror() on POSIX
 * systems, which names the file it could not open (the engine, or a library
 * the engine needs); the system's text for the error code on Windows, in
 * the host's encoding of file names. Never NULL; cut short at
 * GV_REASON_SIZE bytes. Read it at once after the
 * failing call, like gvLastError. */
#define GV_REASON_SIZE 1024
const char *gvLastReason(void);

/* The size of the large pages the system backs a block of memory with when
 * asked to (2 MiB on x86-64 Linux), or 0 when it will not: the system has
 * none, or its administrator switched them off. Read it once, at start-up. */
size_t gvLargePageSize(void);

/* Ask for the pages of [start, start + size) to be backed by large pages
 * from their first write on. Advice only: nothing in the block changes,
 * and a system that cannot follow it goes on with ordinary pages. */
void gvAdviseLargePages(void *start, size_t size);

/* The advice above covers the pages written from then on. The large page
 * that begins at start, of largePage bytes, whose first bytes have already
 * been written (a host array's header, say), is made one large page at
 * once where the system can do that; otherwise its pages stay ordinary.
 * Nothing in it changes. */
void gvGatherLargePage(void *start, size_t largePage);

#endif /* GVANE_PLATFORM_H */
