/*
 * Module start-up: find the engine library and bind its entry point.
 */
#include "bridge/bridge.h"
#include "bridge/binding.h"
#include "convert/convert.h"

char modulePath[GV_PATH_MAX];
RunMethodFunc boundRunMethod;
char loadError[GVANE_MESSAGE_SIZE];

ZEND_MINIT_FUNCTION(graphvane)
{
    (void)module_number;
    gvKeepFileCacheApart(type);
    /* The callback table is constant-initialised: all seventeen slots are
     * in place before the engine can be reached. The loader's reasons are
     * shown once, here, so they live on this frame and end with start-up;
     * loadError stays, as the information page and callmethod show it. */
    configureConversions(gvLargePageSize());
    char reasons[GV_REASONS_SIZE];
    boundRunMethod = bindEngine(modulePath, loadError, reasons);
    if (!boundRunMethod) {
        zend_error(E_WARNING, "%s", loadError);
        if (reasons[0]) {
            zend_error(E_WARNING, "%s", reasons);
        }
        return FAILURE;
    }
    return SUCCESS;
}
