/*
 * callmethod(): hand the call's arguments to the engine, report its failure.
 *
 * Every per-call buffer lives on this frame, so concurrent calls on a
 * thread-safe host share nothing but read-only state. A fatal error leaves
 * this frame through a long jump; nothing here has a destructor.
 */
#include "bridge/bridge.h"
#include "convert/convert.h"

const char *engineFailureText(const char *message)
{
    return message[0] ? message : "The Graphvane engine failed without giving a reason\n";
}

/*
 * Every call reaches the engine through here, whether the host called
 * with a frame (ZEND_FUNCTION below) or without one (PHP 8.4 and later):
 * handles point at the call's argc arguments, return_value is the call's
 * result.
 */
static zend_always_inline void callEngine(int argc, void **handles, zval *return_value)
{
    if (!boundRunMethod) {
        zend_error(E_ERROR, "%s", loadError);
        return;
    }

    /* Only the first byte is cleared: emptying all of it on every call
     * would cost more than the rest of the dispatch. */
    char message[GVANE_MESSAGE_SIZE];
    message[0] = '\0';

    if (!boundRunMethod(&callbackTable, argc, handles, return_value, message)) {
        message[GVANE_MESSAGE_SIZE - 1] = '\0';
        zend_error(E_ERROR, "%s", engineFailureText(message));
        return;
    }

    /* A conversion may have thrown (a failing __toString, an error handler)
     * while the engine went on. The caller gets the exception, never the
     * value: it is dropped here rather than left to what each host
     * generation does with the result of a call that throws. */
    if (gvExceptionPending()) {
        gvClearResult(return_value);
    }
}

ZEND_FUNCTION(callmethod)
{
    /* Before the count: a call with named arguments only (the operation
     * named, say) is told that names are what it cannot pass, rather than
     * that it passed too few arguments. */
    if (GV_REFUSE_NAMED_ARGUMENTS()) {
        return;
    }

    int argc = ZEND_NUM_ARGS();
    if (argc < 1 || argc > GVANE_MAX_ARGS) {
        GV_WRONG_PARAM_COUNT();
        return;
    }

    void *handles[GVANE_MAX_ARGS];
    if (!GV_FETCH_HANDLES(argc, handles)) {
        GV_WRONG_PARAM_COUNT();
        return;
    }
    callEngine(argc, handles, return_value);
}

GV_FRAMELESS_HANDLERS(callmethod, callEngine)
