/* The module record and the module's own path, shared by the other folders. */
#ifndef GVANE_MODULE_H
#define GVANE_MODULE_H

#include "compat/compat.h"
#include "platform/platform.h"

/* The path of this module's own file, as the platform layer keeps paths
 * (UTF-8 on Windows); empty when it could not be had. Written once, when
 * the file is attached, and read-only afterwards. */
extern char modulePath[GV_PATH_MAX];

extern zend_module_entry graphvane_module_entry;

#endif /* GVANE_MODULE_H */
