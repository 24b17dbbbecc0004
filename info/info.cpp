/*
 * The information page shows one row, the engine's version, which it asks
 * the engine for with "getVersion". No PHP call is under way here, so the
 * engine gets a private table whose three working routines handle plain C
 * values: the argument is a C string, the result a 32-bit integer.
 */
#include "info/info.h"
#include "bridge/bridge.h"

#include <stdio.h>

static int32_t GVANE_CALL nameAsString(void *value, char **out)
{
    *out = static_cast<char *>(value);
    return 1;
}

/* The name is a constant: nothing to release. */
static void GVANE_CALL keepString(char *)
{
}

static int32_t GVANE_CALL intoVersionCell(int32_t value, void *result)
{
    *static_cast<int32_t *>(result) = value;
    return 1;
}

/*
 * The other fourteen slots. An engine that strays into one must not crash
 * the page, and with it a status page or a php-fpm worker: each refuses,
 * returning 0 where the slot returns a status, and touches nothing. There
 * is no PHP value behind the handles to read or write, so no out-parameter
 * is written and the version cell is left alone; a release routine has
 * nothing of ours to give back and does nothing.
 */
static int32_t GVANE_CALL refuseDouble(void *, double *)
{
    return 0;
}

static int32_t GVANE_CALL refuseInt(void *, int32_t *) /* toInt and toBool */
{
    return 0;
}

static int32_t GVANE_CALL refuseStringArray(void *, char ***, int32_t *)
{
    return 0;
}

static int32_t GVANE_CALL refuseDoubleArray(void *, double **, int32_t *)
{
    return 0;
}

static int32_t GVANE_CALL refuseIntArray(void *, int32_t **, int32_t *)
{
    return 0;
}

static void GVANE_CALL keepStringArray(char **)
{
}

static void GVANE_CALL keepDoubleArray(double *)
{
}

static void GVANE_CALL keepIntArray(int32_t *)
{
}

static int32_t GVANE_CALL refuseFromDouble(double, void *)
{
    return 0;
}

static int32_t GVANE_CALL refuseFromBool(int32_t, void *)
{
    return 0;
}

static int32_t GVANE_CALL refuseFromString(const char *, void *)
{
    return 0;
}

static int32_t GVANE_CALL refuseFromBytes(const char *, int32_t, void *)
{
    return 0;
}

static int32_t GVANE_CALL refuseFromDoubleArray(const double *, int32_t, void *)
{
    return 0;
}

/* The text for the row: the version, or why there is none. An engine that
 * strays and then succeeds shows the version cell as fromInt left it (0.0.0
 * when it never called it); one that fails shows its message. */
static const char *engineVersion(char *text, size_t size, char *message)
{
    if (!boundRunMethod) {
        return loadError;
    }

    CallbackTable table = {
        /*  0 */ refuseDouble,
        /*  1 */ refuseInt,
        /*  2 */ refuseInt,
        /*  3 */ nameAsString,
        /*  4 */ keepString,
        /*  5 */ refuseStringArray,
        /*  6 */ keepStringArray,
        /*  7 */ refuseDoubleArray,
        /*  8 */ keepDoubleArray,
        /*  9 */ refuseIntArray,
        /* 10 */ keepIntArray,
        /* 11 */ refuseFromDouble,
        /* 12 */ intoVersionCell,
        /* 13 */ refuseFromBool,
        /* 14 */ refuseFromString,
        /* 15 */ refuseFromBytes,
        /* 16 */ refuseFromDoubleArray,
    };

    char operation[] = "getVersion";
    void *argv[1] = { operation };
    int32_t version = 0;
    message[0] = '\0';

    if (!boundRunMethod(&table, 1, argv, &version, message)) {
        message[GVANE_MESSAGE_SIZE - 1] = '\0';
        return message[0] ? message : silentEngineFailure;
    }
    /* major in bits 24-30, minor in 16-23, patch in 0-15 */
    snprintf(text, size, "%d.%d.%d", (version >> 24) & 0x7F, (version >> 16) & 0xFF,
             version & 0xFFFF);
    return text;
}

ZEND_MINFO_FUNCTION(graphvane)
{
    (void)zend_module;
    char text[2048];
    char message[GVANE_MESSAGE_SIZE];

    php_info_print_table_start();
    php_info_print_table_row(2, "Graphvane Version", engineVersion(text, sizeof text, message));
    php_info_print_table_end();
}
