/*
 * Finding the engine library and binding its entry point. Free of PHP, so
 * that the loader can be exercised on its own (see tests/windows/).
 */
#ifndef GVANE_BINDING_H
#define GVANE_BINDING_H

#include "gvane/engine.h"

/* The engine's runMethod, looked for next to the module at modulePath
 * first and then through the system's library search. On failure, NULL,
 * with the reason written into message (GVANE_MESSAGE_SIZE bytes). */
RunMethodFunc bindEngine(const char *modulePath, char *message);

#endif /* GVANE_BINDING_H */
