/* The module's row on the host's information page (phpinfo, php --ri). */
#ifndef GVANE_INFO_H
#define GVANE_INFO_H

#include "compat/compat.h"

ZEND_MINFO_FUNCTION(graphvane);

#endif /* GVANE_INFO_H */
