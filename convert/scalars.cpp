/*
 * The single-value routines of the callback table: reading an argument as a
 * double, a 32-bit integer, a flag or a string, and writing a result.
 *
 * Reading never changes the caller's value, nor the call's own arguments:
 * anything that needs converting is converted on a private temporary.
 */
#include "convert/convert.h"

#include <math.h>
#include <string.h>

/*
 * The engine uses a few doubles as markers (1.7e308, -1.7e308, -1.7e-100
 * and 1.5e308). A value that reached PHP as text or through arithmetic can
 * come back a few units off; snapping the near-misses restores the marker.
 */
static double snapSentinel(double x)
{
    /* Nearly every value is far from all four markers, and two tests of
     * its magnitude say so; NaN fails them and goes on to the tests
     * below. */
    double magnitude = fabs(x);
    if ((1.72e-100 < magnitude && magnitude < 1.499e308) || magnitude < 1.68e-100) {
        return x;
    }
    if (1.69e308 < x && x < 1.71e308) {
        return 1.7e308;
    }
    if (-1.71e308 < x && x < -1.69e308) {
        return -1.7e308;
    }
    if (-1.72e-100 < x && x < -1.68e-100) {
        return -1.7e-100;
    }
    if (1.499e308 < x && x < 1.501e308) {
        return 1.5e308;
    }
    return x;
}

/* Half up (2.5 gives 3, -2.5 gives -2). Written without floor(x + 0.5),
 * whose addition rounds 0.49999999999999994 up to 1. */
static double roundHalfUp(double x)
{
    double whole = floor(x);
    return x - whole >= 0.5 ? whole + 1.0 : whole;
}

/* Whole numbers outside the 32-bit range, the infinities and NaN all
 * become the engine's "no value" integer, 0x80000000. */
static int32_t toInt32(double whole)
{
    if (whole >= -2147483648.0 && whole <= 2147483647.0) {
        return static_cast<int32_t>(whole);
    }
    return INT32_MIN;
}

double readDouble(zval *value)
{
    return snapSentinel(gvGetDouble(value));
}

/* Integers pass through a double too, so beyond 2^53 they lose precision
 * before rounding; the engine's integers are 32 bits anyway. */
int32_t readInt(zval *value)
{
    double x = gvGetDouble(value);
    /* Colours and flags reach PHP as unsigned 32-bit numbers: keep their
     * bit pattern instead of treating them as out of range. */
    if (2147483647.0 < x && x < 4294967296.0) {
        uint32_t low = static_cast<uint32_t>(toInt32(roundHalfUp(x - 2147483648.0)));
        return static_cast<int32_t>(low | 0x80000000u);
    }
    return toInt32(roundHalfUp(x));
}

/* A copy for the engine, which reads it as a C string: up to the first
 * NUL byte. The whole string is copied, with the length the host keeps,
 * rather than measured again for its first NUL. */
static zend_always_inline char *copyBytes(const char *text, size_t length)
{
    char *copy = gvAllocString(length + 1);
    memcpy(copy, text, length);
    copy[length] = '\0';
    return copy;
}

/* A value of another kind is copied in its string form, made on a private
 * temporary. Kept out of line: nearly every value read as a string (an
 * operation's name, a label) is one already, and its copy then has no
 * temporary to look after. */
static zend_never_inline char *copyStringForm(zval *value)
{
    size_t length;
    gv_string_tmp tmp;
    const char *text = gvStringOf(value, &length, &tmp);
    char *copy = copyBytes(text, length);
    gvReleaseString(tmp);
    return copy;
}

static zend_always_inline char *copyString(zval *value)
{
    size_t length;
    const char *text = gvStringChars(value, &length);
    return text ? copyBytes(text, length) : copyStringForm(value);
}

char *readString(zval *value)
{
    return copyString(value);
}

int32_t GVANE_CALL toDouble(void *value, double *out)
{
    *out = readDouble(gvArgument(value));
    return 1;
}

int32_t GVANE_CALL toInt(void *value, int32_t *out)
{
    *out = readInt(gvArgument(value));
    return 1;
}

int32_t GVANE_CALL toBool(void *value, int32_t *out)
{
    *out = gvGetFlag(gvArgument(value)) ? 1 : 0;
    return 1;
}

int32_t GVANE_CALL toString(void *value, char **out)
{
    *out = copyString(gvArgument(value));
    return 1;
}

/* Our own function rather than the host's _efree, whose parameters differ
 * between debug and release hosts. */
void GVANE_CALL freeString(char *string)
{
    gvFree(string);
}

int32_t GVANE_CALL fromDouble(double value, void *result)
{
    ZVAL_DOUBLE(gvResult(result), value);
    return 1;
}

int32_t GVANE_CALL fromInt(int32_t value, void *result)
{
    gvSetLong(gvResult(result), value);
    return 1;
}

int32_t GVANE_CALL fromBool(int32_t flag, void *result)
{
    ZVAL_BOOL(gvResult(result), flag != 0);
    return 1;
}

int32_t GVANE_CALL fromString(const char *string, void *result)
{
    gvSetString(gvResult(result), string ? string : "", string ? strlen(string) : 0);
    return 1;
}

/* A negative length is an engine fault; it gives an empty string rather
 * than a copy of some four gigabytes. */
int32_t GVANE_CALL fromBytes(const char *bytes, int32_t length, void *result)
{
    bool empty = !bytes || length <= 0;
    gvSetString(gvResult(result), empty ? "" : bytes, empty ? 0 : static_cast<size_t>(length));
    return 1;
}
