/*
 * The binary contract between the Graphvane PHP extension and a Graphvane
 * engine library (libgvane.so on Linux, gvane.dll on Windows).
 *
 * This header is the only thing the two sides share. The engine cannot read
 * or build PHP values; with every call it receives a CallbackTable through
 * which it reads each argument in the form it needs and writes its result.
 * The slot order and signatures below are fixed: engines built against any
 * release of the extension depend on them, so never reorder, insert or
 * retype a slot.
 *
 * Plain C89/C++ so that any engine can include it.
 */
#ifndef GVANE_ENGINE_H
#define GVANE_ENGINE_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The platform's standard calling convention; x64 Windows and the System V
 * ABI each have exactly one, so nothing needs spelling out. */
#define GVANE_CALL

/* What an engine puts before its definition of runMethod to export it. */
#if defined(_WIN32)
# define GVANE_ENGINE_EXPORT __declspec(dllexport)
#else
# define GVANE_ENGINE_EXPORT __attribute__((visibility("default")))
#endif

/* A call carries the operation name plus at most 49 further values. */
#define GVANE_MAX_ARGS 50

/* Size of the buffer an engine writes its failure text into, NUL included. */
#define GVANE_MESSAGE_SIZE 1024

/*
 * Value handles (argv entries) and the result handle are opaque: only the
 * table's own routines interpret them. In a call's table every reading and
 * result routine returns 1. Buffers produced by slots 3, 5, 7 and 9 come
 * from PHP's per-request allocator and belong to the engine until it hands
 * them to slot 4, 6, 8 or 10 respectively, on the same call.
 *
 * The one other caller is the host's information page, which asks for
 * "getVersion" (argc 1) with a table of its own: the name is read through
 * slot 3 and released through slot 4, and the version goes to slot 12 as
 * one value, bits 24-30 the major number, 16-23 the minor, 0-15 the patch.
 * No other slot works there: each returns 0 and touches nothing (no
 * out-parameter and no result is written, a release releases nothing), so
 * the engine should answer "getVersion" through those three slots alone.
 */
typedef struct CallbackTable {
    /*  0 */ int32_t (GVANE_CALL *toDouble)(void *value, double *out);
    /*  1 */ int32_t (GVANE_CALL *toInt)(void *value, int32_t *out);
    /*  2 */ int32_t (GVANE_CALL *toBool)(void *value, int32_t *out);
    /*  3 */ int32_t (GVANE_CALL *toString)(void *value, char **out);
    /*  4 */ void    (GVANE_CALL *freeString)(char *string);
    /*  5 */ int32_t (GVANE_CALL *toStringArray)(void *value, char ***out, int32_t *count);
    /*  6 */ void    (GVANE_CALL *freeStringArray)(char **list);
    /*  7 */ int32_t (GVANE_CALL *toDoubleArray)(void *value, double **out, int32_t *count);
    /*  8 */ void    (GVANE_CALL *freeDoubleArray)(double *values);
    /*  9 */ int32_t (GVANE_CALL *toIntArray)(void *value, int32_t **out, int32_t *count);
    /* 10 */ void    (GVANE_CALL *freeIntArray)(int32_t *values);
    /* 11 */ int32_t (GVANE_CALL *fromDouble)(double value, void *result);
    /* 12 */ int32_t (GVANE_CALL *fromInt)(int32_t value, void *result);
    /* 13 */ int32_t (GVANE_CALL *fromBool)(int32_t flag, void *result);
    /* 14 */ int32_t (GVANE_CALL *fromString)(const char *string, void *result);
    /* 15 */ int32_t (GVANE_CALL *fromBytes)(const char *bytes, int32_t length, void *result);
    /* 16 */ int32_t (GVANE_CALL *fromDoubleArray)(const double *values, int32_t count, void *result);
} CallbackTable;

/*
 * The engine's one entry point, looked up by the name "runMethod".
 *   table   the routines above; the only way to read argv and write result
 *   argc    1 to GVANE_MAX_ARGS entries in argv
 *   argv    value handles; entry 0 names the operation (read it with toString)
 *   result  result handle, handed unchanged to a result routine
 *   message GVANE_MESSAGE_SIZE bytes for a NUL-terminated failure text
 * Returns non-zero on success, 0 on failure after writing the message.
 *
 * A reading or result routine may never return. Reading a value can run
 * PHP code (a __toString, an error handler), and reading and writing
 * allocate from PHP's per-request allocator; a PHP fatal error there, or
 * going past memory_limit, ends the request with a long jump straight back
 * into PHP, past the engine's frames, which are left without being unwound.
 * So while it is inside a routine the engine must hold no lock (it would
 * stay held for the life of the process) and own nothing that only its own
 * return would free: no memory of its own allocator, no open file, no C++
 * object whose destructor or handler matters. Buffers the table handed out
 * are PHP's and go with the request. The bytes of a result are the one
 * thing an engine may have to own while it writes them: they are lost when
 * that routine does not return, so take them only once all reading is
 * done, and free them as soon as it has returned.
 *
 * On a thread-safe host runMethod runs on several threads at once: each
 * call has its own argv, result and message, while the table may be the
 * very one another thread is using. The engine must keep no mutable state
 * outside the call that it does not guard itself, and by the rule above it
 * never holds a lock while it calls a routine. The information page may ask
 * for "getVersion" on any thread, while calls run on others.
 */
typedef int32_t (GVANE_CALL *RunMethodFunc)(CallbackTable *table, int32_t argc,
                                            void **argv, void *result, char *message);

int32_t GVANE_CALL runMethod(CallbackTable *table, int32_t argc, void **argv,
                             void *result, char *message);

/* Compile-time proof of the slot layout: seventeen pointers, no padding,
 * each routine in its numbered slot. Works in C89 and C++ alike. */
#define GVANE_SLOT_CHECK(field, slot) \
    typedef char gvane_slot_check_##field[ \
        (offsetof(CallbackTable, field) == (slot) * sizeof(void (*)(void))) ? 1 : -1]
GVANE_SLOT_CHECK(toDouble, 0);
GVANE_SLOT_CHECK(toInt, 1);
GVANE_SLOT_CHECK(toBool, 2);
GVANE_SLOT_CHECK(toString, 3);
GVANE_SLOT_CHECK(freeString, 4);
GVANE_SLOT_CHECK(toStringArray, 5);
GVANE_SLOT_CHECK(freeStringArray, 6);
GVANE_SLOT_CHECK(toDoubleArray, 7);
GVANE_SLOT_CHECK(freeDoubleArray, 8);
GVANE_SLOT_CHECK(toIntArray, 9);
GVANE_SLOT_CHECK(freeIntArray, 10);
GVANE_SLOT_CHECK(fromDouble, 11);
GVANE_SLOT_CHECK(fromInt, 12);
GVANE_SLOT_CHECK(fromBool, 13);
GVANE_SLOT_CHECK(fromString, 14);
GVANE_SLOT_CHECK(fromBytes, 15);
GVANE_SLOT_CHECK(fromDoubleArray, 16);
typedef char gvane_table_size_check[
    (sizeof(CallbackTable) == 17 * sizeof(void (*)(void))) ? 1 : -1];
#undef GVANE_SLOT_CHECK

#ifdef __cplusplus
}
#endif

#endif /* GVANE_ENGINE_H */
