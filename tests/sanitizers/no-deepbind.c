/*
 * Preloaded before the sanitizers' runtime when Debian's PHP runs a module
 * built with the address sanitizer (tools/lib.sh, sanitized_php).
 *
 * PHP opens extensions with RTLD_DEEPBIND, so that an extension's own
 * symbols win over the process's, unless PHP itself was built with the
 * sanitizers; the sanitizers' runtime refuses such an open outright. This
 * drops the flag, as PHP's own sanitizer builds do, and changes nothing
 * else: our module exports nothing but get_module.
 */
#define _GNU_SOURCE
#include <dlfcn.h>

void *dlopen(const char *file, int mode)
{
    static void *(*next)(const char *, int);
    if (!next) {
        next = (void *(*)(const char *, int))dlsym(RTLD_NEXT, "dlopen");
    }
    return next(file, mode & ~RTLD_DEEPBIND);
}
