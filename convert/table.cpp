/* The process-wide callback table. It is constant-initialised, so every
 * slot is in place before the module's file has finished loading, and no
 * thread ever writes it. */
#include "convert/convert.h"

CallbackTable callbackTable = {
    toDouble,
    toInt,
    toBool,
    toString,
    freeString,
    toStringArray,
    freeStringArray,
    toDoubleArray,
    freeDoubleArray,
    toIntArray,
    freeIntArray,
    fromDouble,
    fromInt,
    fromBool,
    fromString,
    fromBytes,
    fromDoubleArray,
};
