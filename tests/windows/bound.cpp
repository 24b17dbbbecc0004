/* A good engine library for the loader cases: it exports runMethod, which
 * is all the binding looks at. */
#include "gvane/engine.h"

GVANE_ENGINE_EXPORT int32_t GVANE_CALL runMethod(CallbackTable *, int32_t, void **, void *,
                                                 char *)
{
    return 1;
}
