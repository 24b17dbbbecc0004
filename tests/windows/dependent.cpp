/* An engine DLL that imports a DLL of its own (dependency.cpp), for the
 * case of a missing dependency: Windows reports it as the engine not
 * found, so the reason must name the path that was tried. */
#include "gvane/engine.h"

#include <stdio.h>

extern "C" __declspec(dllimport) const char *gvaneDependencyName(void);

GVANE_ENGINE_EXPORT int32_t GVANE_CALL runMethod(CallbackTable *, int32_t, void **, void *,
                                                 char *message)
{
    snprintf(message, GVANE_MESSAGE_SIZE, "engine loaded with %s\n", gvaneDependencyName());
    return 0;
}
