/* The callback table handed to the engine, and the value rules shared by the
 * scalar and the array routines. */
#ifndef GVANE_CONVERT_H
#define GVANE_CONVERT_H

#include "compat/compat.h"

/* All seventeen routines, in slot order. Read-only after load. */
extern CallbackTable callbackTable;

/* What the conversions learn of the system when the module starts, before
 * any call: the size of its large pages, for list buffers (see arrays.cpp),
 * 0 when there are none. */
void configureConversions(size_t largePage);

/* One value as the engine reads it (the element rules of the array
 * routines are exactly these). */
double readDouble(zval *value);
int32_t readInt(zval *value);
char *readString(zval *value);

/* The routines behind the table's slots. */
int32_t GVANE_CALL toDouble(void *value, double *out);
int32_t GVANE_CALL toInt(void *value, int32_t *out);
int32_t GVANE_CALL toBool(void *value, int32_t *out);
int32_t GVANE_CALL toString(void *value, char **out);
void GVANE_CALL freeString(char *string);
int32_t GVANE_CALL toStringArray(void *value, char ***out, int32_t *count);
void GVANE_CALL freeStringArray(char **list);
int32_t GVANE_CALL toDoubleArray(void *value, double **out, int32_t *count);
void GVANE_CALL freeDoubleArray(double *values);
int32_t GVANE_CALL toIntArray(void *value, int32_t **out, int32_t *count);
void GVANE_CALL freeIntArray(int32_t *values);
int32_t GVANE_CALL fromDouble(double value, void *result);
int32_t GVANE_CALL fromInt(int32_t value, void *result);
int32_t GVANE_CALL fromBool(int32_t flag, void *result);
int32_t GVANE_CALL fromString(const char *string, void *result);
int32_t GVANE_CALL fromBytes(const char *bytes, int32_t length, void *result);
int32_t GVANE_CALL fromDoubleArray(const double *values, int32_t count, void *result);

#endif /* GVANE_CONVERT_H */
