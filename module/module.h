/* The module record. */
#ifndef GVANE_MODULE_H
#define GVANE_MODULE_H

#include "compat/compat.h"

extern zend_module_entry graphvane_module_entry;

#endif /* GVANE_MODULE_H */
