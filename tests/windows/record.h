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

#endif /* GVANE_TESTS_RECORD_H */
