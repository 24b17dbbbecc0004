/*
 * Module start-up: find the engine library and bind its entry point.
 */
#include "bridge/bridge.h"
#include "module/module.h"

#include <stdio.h>

RunMethodFunc boundRunMethod;
char loadError[GVANE_MESSAGE_SIZE];

/*
 * The engine is looked for next to this module first, so that each PHP
 * installation uses the engine shipped with its extension; only when that
 * fails does the system's own library search get a chance. A library that
 * loads but lacks runMethod is an error in itself: falling back then would
 * silently bind some other copy.
 */
static RunMethodFunc bindEngine(char *message)
{
    char candidate[GV_PATH_MAX];
    gvEngineBeside(modulePath, candidate, sizeof candidate);

    void *library = gvOpenLibrary(candidate);
    if (!library) {
        library = gvOpenLibrary(GV_ENGINE_FILE);
    }
    if (library) {
        void *entry = gvFindSymbol(library, "runMethod");
        if (entry) {
            return reinterpret_cast<RunMethodFunc>(entry);
        }
    }

    int code = gvLastError();
    if (library) {
        snprintf(message, GVANE_MESSAGE_SIZE,
                 "Error binding to \"runMethod\" in \"%s\" [error code = %d]\n",
                 GV_ENGINE_FILE, code);
    } else {
        snprintf(message, GVANE_MESSAGE_SIZE, "Error loading \"%s\" [error code = %d]\n",
                 candidate, code);
    }
    return NULL;
}

ZEND_MINIT_FUNCTION(graphvane)
{
    (void)type;
    (void)module_number;
    /* The callback table is constant-initialised: all seventeen slots are
     * in place before the engine can be reached. */
    boundRunMethod = bindEngine(loadError);
    if (!boundRunMethod) {
        zend_error(E_WARNING, "%s", loadError);
        return FAILURE;
    }
    return SUCCESS;
}
