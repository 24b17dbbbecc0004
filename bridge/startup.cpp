/*
 * Module start-up: find the engine library and bind its entry point.
 */
#include "bridge/bridge.h"
#include "bridge/binding.h"
#include "module/module.h"
#include "convert/convert.h"

RunMethodFunc boundRunMethod;
char loadError[GVANE_MESSAGE_SIZE];

ZEND_MINIT_FUNCTION(graphvane)
{
    (void)type;
    (void)module_number;
    /* The callback table is constant-initialised: all seventeen slots are
     * in place before the engine can be reached. */
    largePageSize = gvLargePageSize();
    boundRunMethod = bindEngine(modulePath, loadError);
    if (!boundRunMethod) {
        zend_error(E_WARNING, "%s", loadError);
        return FAILURE;
    }
    return SUCCESS;
}
