/*
 * An engine that does nothing but what the calling contract asks of any
 * engine for two operations: read the name, read the one argument, write it
 * back, release what it was given. tools/bench times the extension with it
 * beside the stand-in engine, so that what the stand-in spends on its own
 * (finding the operation in its table, checking arguments) is told apart
 * from the round trip's unavoidable part.
 */
#include <gvane/engine.h>

#include <stdio.h>
#include <string.h>

extern "C" GVANE_ENGINE_EXPORT int32_t GVANE_CALL
runMethod(CallbackTable *table, int32_t argc, void **argv, void *result, char *message)
{
    char *name = NULL;
    if (argc != 2 || !table->toString(argv[0], &name)) {
        if (name)
            table->freeString(name);
        snprintf(message, GVANE_MESSAGE_SIZE, "the bare engine takes a name and one value");
        return 0;
    }
    bool isString = strcmp(name, "echoString") == 0;
    bool isDouble = !isString && strcmp(name, "echoDouble") == 0;
    table->freeString(name);

    if (isString) {
        char *text = NULL;
        int32_t ok = table->toString(argv[1], &text) && table->fromString(text, result);
        if (text)
            table->freeString(text);
        return ok;
    }
    if (isDouble) {
        double value;
        return table->toDouble(argv[1], &value) && table->fromDouble(value, result);
    }
    snprintf(message, GVANE_MESSAGE_SIZE, "the bare engine knows echoString and echoDouble only");
    return 0;
}
