/* The path from the host to the engine: start-up binding and dispatch. */
#ifndef GVANE_BRIDGE_H
#define GVANE_BRIDGE_H

#include "compat/compat.h"
#include "platform/platform.h"

/* Where the engine is looked for first: the path of this module's own
 * file, as the platform layer keeps paths (UTF-8 on Windows); empty when
 * it could not be had. Written once, by module/ when the file is attached,
 * and read-only afterwards. */
extern char modulePath[GV_PATH_MAX];

/* The engine's entry point once bound; NULL until the module has started. */
extern RunMethodFunc boundRunMethod;

/* Why the engine could not be bound, as shown to the user; all zero until a
 * failed start-up fills it. */
extern char loadError[GVANE_MESSAGE_SIZE];

/* The text to show for an engine's failure: the message it left in its
 * buffer, or, when it left none, a text of our own saying so. */
const char *engineFailureText(const char *message);

ZEND_MINIT_FUNCTION(graphvane);
ZEND_FUNCTION(callmethod);
/* The handlers of calls without a frame, on the hosts that make them. */
GV_FRAMELESS_DECLARATIONS(callmethod)

#endif /* GVANE_BRIDGE_H */
