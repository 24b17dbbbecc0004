/*
 * The information page shows one row, the engine's version, which it asks
 * the engine for with "getVersion". No PHP call is under way here, so the
 * engine gets a private table whose three routines work on plain C values:
 * the argument is a C string, the result a 32-bit integer.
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

/* The text for the row: the version, or why there is none. */
static const char *engineVersion(char *text, size_t size, char *message)
{
    if (!boundRunMethod) {
        return loadError;
    }

    CallbackTable table = {};
    table.toString = nameAsString;
    table.freeString = keepString;
    table.fromInt = intoVersionCell;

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
