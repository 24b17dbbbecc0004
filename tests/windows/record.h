/*
 * The module record as a host reads it, up to the build identifier: the
 * same fields in the same order on every PHP from 5.3 to 8.x, written out
 * here so that the checks need no PHP headers. (The field after
 * globals_size is the globals' id on thread-safe hosts and their address
 * on the others: a pointer either way.)
 */
#ifndef GVANE_TESTS_RECORD_H
#define GVANE_TESTS_RECORD_H

#include <stddef.h>

struct ModuleRecord {
    unsigned short size;
    unsigned int zendApi;
    unsigned char zendDebug;
    unsigned char zts;
    const void *iniEntries;
    const void *dependencies;
    const char *name;
    const void *functions;
    void *startup;
    void *shutdown;
    void *activate;
    void *deactivate;
    void *info;
    const char *version;
    size_t globalsSize;
    void *globals;
    void *globalsConstructor;
    void *globalsDestructor;
    void *postDeactivate;
    int started;
    unsigned char type;
    void *handle;
    int number;
    const char *buildId;
};

/* A function's entry as PHP 8.4 and later lay it out, with the handlers
 * of its calls without a frame: each with its number of arguments, up to
 * an empty one. The flags widened to 64 bits in PHP 8.6, which moves the
 * fields after them. */
struct FramelessInfo {
    void *handler;
    unsigned int arguments;
};

template <typename Flags>
struct FunctionEntry84 {
    const char *name;
    void *handler;
    const void *argInfo;
    unsigned int arguments;
    Flags flags;
    const FramelessInfo *frameless;
    const char *docComment;
};

/* The zend_api of PHP 8.4, the first with such entries, and of 8.6, the
 * first with the wider flags. */
#define RECORD_API_FRAMELESS 20240924u
#define RECORD_API_WIDE_FLAGS 20260924u

#endif /* GVANE_TESTS_RECORD_H */
