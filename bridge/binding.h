/*
 * Finding the engine library and binding its entry point. Free of PHP, so
 * that the loader can be exercised on its own (see tests/windows/).
 */
#ifndef GVANE_BINDING_H
#define GVANE_BINDING_H

#include "gvane/engine.h"

#include "platform/platform.h"

/* Room for the loader's reasons: two attempts, each a path and the
 * loader's own words. */
#define GV_REASONS_SIZE (2 * (GV_PATH_MAX + GV_REASON_SIZE) + 64)

/* The engine's runMethod, looked for next to the module at modulePath
 * first and then through the system's library search. On failure, NULL,
 * with the reason written into message (GVANE_MESSAGE_SIZE bytes). When
 * no library could be loaded at all, reasons (GV_REASONS_SIZE bytes) gets
 * each attempt with the loader's own words for it; otherwise it is empty. */
RunMethodFunc bindEngine(const char *modulePath, char *message, char *reasons);

#endif /* GVANE_BINDING_H */
