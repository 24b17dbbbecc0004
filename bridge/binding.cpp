/*
 * Module start-up's search for the engine library.
 */
#include "bridge/binding.h"
#include "platform/platform.h"

#include <stdio.h>

/* A candidate path longer than the message (POSIX paths may reach 4096
 * bytes) is cut short with it, as intended. */
#if defined(__GNUC__) && !defined(__clang__)
# pragma GCC diagnostic ignored "-Wformat-truncation"
#endif

/*
 * The engine is looked for next to this module first, so that each PHP
 * installation uses the engine shipped with its extension; only when that
 * fails does the system's own library search get a chance. A library that
 * loads but lacks runMethod is an error in itself: falling back then would
 * silently bind some other copy.
 */
RunMethodFunc bindEngine(const char *modulePath, char *message, char *reasons)
{
    char candidate[GV_PATH_MAX];
    gvEngineBeside(modulePath, candidate, sizeof candidate);
    reasons[0] = '\0';
    /* The candidate names the file as the platform does; the messages name
     * it as the host names files in its own. */
    char shown[GV_PATH_MAX];
    gvPathForMessage(candidate, shown, sizeof shown);

    /* The code says only that a library was missing; the loader's own words
     * say which one (often not the engine but a library it needs), so they
     * are kept for each attempt. */
    void *library = gvOpenLibrary(candidate);
    if (!library) {
        char beside[GV_REASON_SIZE];
        snprintf(beside, sizeof beside, "%s", gvLastReason());
        library = gvOpenLibrary(GV_ENGINE_FILE);
        if (!library) {
            snprintf(reasons, GV_REASONS_SIZE, "Unable to load \"%s\" (tried: %s (%s), %s (%s))",
                     GV_ENGINE_FILE, shown, beside, GV_ENGINE_FILE, gvLastReason());
        }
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
                 shown, code);
    }
    return NULL;
}
