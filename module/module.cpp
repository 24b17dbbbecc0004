/*
 * How the module presents itself to PHP: the record returned by get_module,
 * the function table, and what happens when the file is attached.
 */
#include "module/module.h"
#include "module/attach.h"
#include "bridge/bridge.h"
#include "info/info.h"
#include "platform/platform.h"

#include <string.h>

GV_CALLMETHOD_ARGINFO(callmethodArgs)
GV_FRAMELESS_INFOS(callmethod)

static const zend_function_entry graphvaneFunctions[] = {
    GV_CALLMETHOD_ENTRY(callmethod, callmethodArgs)
    ZEND_FE_END
};

/* Constant-initialised: the attach hook may run before any C++ dynamic
 * initialiser, and it may replace build_id. */
zend_module_entry graphvane_module_entry = {
    STANDARD_MODULE_HEADER,
    "Graphvane PHP API",
    graphvaneFunctions,
    ZEND_MINIT(graphvane),
    NULL,
    NULL,
    NULL,
    GV_INFO_FUNC(graphvane),
    GV_MODULE_VERSION,
    GV_MODULE_PROPERTIES
};

/*
 * A host whose build identifier only adds characters after ours (a private
 * build with an extra tag, say) would refuse the module on a plain string
 * comparison. Take the host's own string in that case; it belongs to the
 * host and outlives the module. Any other difference is left for the host's
 * check to refuse.
 *
 * One such tail is no private tag: PHP writes ",debug" right after the
 * threading part, and on Linux nothing follows it, so a debug host's
 * identifier extends a release module's. Debug hosts call modules with
 * another ABI (the allocator takes file and line), so that one stays
 * refused.
 */
static void adoptHostBuildId(void)
{
    const zend_module_entry *first = gvFirstRegisteredModule();
    if (!first || !first->build_id) {
        return;
    }
    const char *own = graphvane_module_entry.build_id;
    const char *host = first->build_id;
    size_t ownLength = strlen(own);
    if (strlen(host) <= ownLength || strncmp(host, own, ownLength) != 0) {
        return;
    }
    if (!ZEND_DEBUG && strncmp(host + ownLength, ",debug", 6) == 0) {
        return;
    }
    gvSetBuildId(&graphvane_module_entry, host);
}

void onModuleAttach(void)
{
    gvNameFilesInAnsi(GV_ANSI_FILE_NAMES);
    if (!gvOwnPath(modulePath, sizeof modulePath)) {
        modulePath[0] = '\0';
    }
    adoptHostBuildId();
}

ZEND_GET_MODULE(graphvane)
