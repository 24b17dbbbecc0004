/*
 * The project's stand-in for the real chart engine, built as libgvane.so.
 * The tests and the demo load it in place of the real engine; it is not part
 * of the extension. It knows nothing of the extension but the calling
 * contract in gvane/engine.h and keeps to it strictly, so that the extension
 * cannot come to rely on anything a separately written engine would not do.
 *
 * Why it reads like C: gvane/engine.h says that a routine of the table may
 * never return and that several threads may be in here at once. So no frame
 * that calls into the table holds an object that needs a destructor, the
 * engine's own malloc'd scratch is taken only once all reading is done, and
 * nothing mutable lives outside the current call.
 */
#include "gvane/engine.h"
#include "standin/chart.h"

#include <math.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

const int32_t kDefaultVersion = 0x01040002; // 1.4.2

struct Call {
    CallbackTable *table;
    int32_t argc;
    void **argv;
    void *result;
    char *message;
    const char *name; // from the dispatch table, so it outlives the caller's copy
};

__attribute__((format(printf, 2, 3)))
int failWith(char *message, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    vsnprintf(message, GVANE_MESSAGE_SIZE, format, ap);
    va_end(ap);
    return 0;
}

// Bytes of text to keep when it must fit in limit: a cut never splits a UTF-8
// sequence, since the message ends up as a PHP string users will print.
size_t cutLength(const char *text, size_t limit)
{
    size_t n = strnlen(text, limit + 1);
    if (n <= limit)
        return n;
    n = limit;
    for (int i = 0; i < 3 && n > 0 && ((unsigned char)text[n] & 0xC0) == 0x80; i++)
        n--;
    return n;
}

int failWithText(char *message, const char *text)
{
    size_t n = cutLength(text, GVANE_MESSAGE_SIZE - 1);
    memcpy(message, text, n);
    message[n] = '\0';
    return 0;
}

int cannotRead(const Call &c, int i)
{
    return failWith(c.message, "%s could not read argument %d", c.name, i);
}

int cannotWrite(const Call &c)
{
    return failWith(c.message, "%s could not write its result", c.name);
}

int outOfMemory(const Call &c)
{
    return failWith(c.message, "%s ran out of memory", c.name);
}

// Release routines only ever see buffers the table really handed out; an
// empty list may come back as NULL, and PHP's allocator does not take NULL.
void releaseString(const Call &c, char *s)
{
    if (s)
        c.table->freeString(s);
}

void releaseStrings(const Call &c, char **list)
{
    if (list)
        c.table->freeStringArray(list);
}

void releaseDoubles(const Call &c, double *values)
{
    if (values)
        c.table->freeDoubleArray(values);
}

void releaseInts(const Call &c, int32_t *values)
{
    if (values)
        c.table->freeIntArray(values);
}

int readDouble(const Call &c, int i, double *out)
{
    *out = 0;
    return c.table->toDouble(c.argv[i], out) ? 1 : cannotRead(c, i);
}

int readInt(const Call &c, int i, int32_t *out)
{
    *out = 0;
    return c.table->toInt(c.argv[i], out) ? 1 : cannotRead(c, i);
}

int readBool(const Call &c, int i, int32_t *out)
{
    *out = 0;
    return c.table->toBool(c.argv[i], out) ? 1 : cannotRead(c, i);
}

int readString(const Call &c, int i, char **out)
{
    *out = NULL;
    if (c.table->toString(c.argv[i], out))
        return 1;
    releaseString(c, *out);
    *out = NULL;
    return cannotRead(c, i);
}

// A list of strings is count strings and a NULL after them: a NULL among
// the strings would crash an engine that reads them.
bool wholeStrings(char **list, int32_t count)
{
    if (!list)
        return count == 0;
    for (int32_t i = 0; i < count; i++)
        if (!list[i])
            return false;
    return list[count] == NULL;
}

int readStrings(const Call &c, int i, char ***out, int32_t *count)
{
    *out = NULL;
    *count = 0;
    int ok = c.table->toStringArray(c.argv[i], out, count);
    if (ok && *count >= 0 && wholeStrings(*out, *count))
        return 1;
    releaseStrings(c, *out);
    *out = NULL;
    return cannotRead(c, i);
}

int readDoubles(const Call &c, int i, double **out, int32_t *count)
{
    *out = NULL;
    *count = 0;
    int ok = c.table->toDoubleArray(c.argv[i], out, count);
    if (ok && *count >= 0 && (*out || *count == 0))
        return 1;
    releaseDoubles(c, *out);
    *out = NULL;
    return cannotRead(c, i);
}

int readInts(const Call &c, int i, int32_t **out, int32_t *count)
{
    *out = NULL;
    *count = 0;
    int ok = c.table->toIntArray(c.argv[i], out, count);
    if (ok && *count >= 0 && (*out || *count == 0))
        return 1;
    releaseInts(c, *out);
    *out = NULL;
    return cannotRead(c, i);
}

int opNothing(const Call &)
{
    return 1;
}

int opEchoDouble(const Call &c)
{
    double x;
    if (!readDouble(c, 1, &x))
        return 0;
    return c.table->fromDouble(x, c.result) ? 1 : cannotWrite(c);
}

int opEchoInt(const Call &c)
{
    int32_t x;
    if (!readInt(c, 1, &x))
        return 0;
    return c.table->fromInt(x, c.result) ? 1 : cannotWrite(c);
}

int opEchoBool(const Call &c)
{
    int32_t x;
    if (!readBool(c, 1, &x))
        return 0;
    return c.table->fromBool(x, c.result) ? 1 : cannotWrite(c);
}

int opEchoString(const Call &c)
{
    char *s;
    if (!readString(c, 1, &s))
        return 0;
    int ok = c.table->fromString(s, c.result);
    releaseString(c, s);
    return ok ? 1 : cannotWrite(c);
}

int opEchoBytes(const Call &c)
{
    int32_t *ints;
    int32_t count;
    if (!readInts(c, 1, &ints, &count))
        return 0;
    // The bytes are packed into the front of the int buffer itself: byte i
    // lands at or before int i, which has already been read. With no scratch
    // memory of our own, nothing leaks if fromBytes never returns.
    char *bytes = (char *)ints;
    for (int32_t i = 0; i < count; i++) {
        int32_t v = ints[i];
        bytes[i] = (char)(v & 0xFF);
    }
    int ok = c.table->fromBytes(bytes ? bytes : "", count, c.result);
    releaseInts(c, ints);
    return ok ? 1 : cannotWrite(c);
}

int opEchoDoubleArray(const Call &c)
{
    static const double none = 0;
    double *values;
    int32_t count;
    if (!readDoubles(c, 1, &values, &count))
        return 0;
    int ok = c.table->fromDoubleArray(values ? values : &none, count, c.result);
    releaseDoubles(c, values);
    return ok ? 1 : cannotWrite(c);
}

int opEchoIntArray(const Call &c)
{
    int32_t *ints;
    int32_t count;
    if (!readInts(c, 1, &ints, &count))
        return 0;
    double *values = (double *)malloc(count > 0 ? (size_t)count * sizeof(double) : 1);
    if (!values) {
        releaseInts(c, ints);
        return outOfMemory(c);
    }
    for (int32_t i = 0; i < count; i++)
        values[i] = ints[i];
    releaseInts(c, ints);
    int ok = c.table->fromDoubleArray(values, count, c.result);
    free(values);
    return ok ? 1 : cannotWrite(c);
}

int opEchoStringArray(const Call &c)
{
    char **list;
    int32_t count;
    if (!readStrings(c, 1, &list, &count))
        return 0;
    size_t total = 0;
    for (int32_t i = 0; i < count; i++)
        total += (list[i] ? strlen(list[i]) : 0) + 1;
    if (total > INT32_MAX) {
        releaseStrings(c, list);
        return failWith(c.message, "%s: the joined strings exceed 2 GiB", c.name);
    }
    char *joined = (char *)malloc(total > 0 ? total : 1);
    if (!joined) {
        releaseStrings(c, list);
        return outOfMemory(c);
    }
    size_t at = 0;
    for (int32_t i = 0; i < count; i++) {
        size_t n = list[i] ? strlen(list[i]) : 0;
        memcpy(joined + at, list[i] ? list[i] : "", n);
        joined[at + n] = '\0';
        at += n + 1;
    }
    releaseStrings(c, list);
    int ok = c.table->fromBytes(joined, (int32_t)total, c.result);
    free(joined);
    return ok ? 1 : cannotWrite(c);
}

int opNullString(const Call &c)
{
    return c.table->fromString(NULL, c.result) ? 1 : cannotWrite(c);
}

// Breaks the contract on purpose, as a faulty engine might: a result
// routine handed a negative length or count, or a NULL buffer with a
// length. The extension must give an empty result rather than read what
// it was pointed at.
int opFaultyResult(const Call &c)
{
    static const double values[] = {1.5, 2.5, 3.5};
    char *fault;
    if (!readString(c, 1, &fault))
        return 0;
    int ok;
    if (strcmp(fault, "negativeLength") == 0)
        ok = c.table->fromBytes("abc", -1, c.result);
    else if (strcmp(fault, "nullBytes") == 0)
        ok = c.table->fromBytes(NULL, 3, c.result);
    else if (strcmp(fault, "negativeCount") == 0)
        ok = c.table->fromDoubleArray(values, -1, c.result);
    else if (strcmp(fault, "nullList") == 0)
        ok = c.table->fromDoubleArray(NULL, 3, c.result);
    else {
        failWith(c.message, "%s knows no fault \"%.100s\"", c.name, fault);
        releaseString(c, fault);
        return 0;
    }
    releaseString(c, fault);
    return ok ? 1 : cannotWrite(c);
}

// Lets the tests see the extension release an overwritten result.
int opTwoResults(const Call &c)
{
    if (!c.table->fromString("first", c.result))
        return cannotWrite(c);
    return c.table->fromDouble(2.5, c.result) ? 1 : cannotWrite(c);
}

int opArgCount(const Call &c)
{
    return c.table->fromInt(c.argc, c.result) ? 1 : cannotWrite(c);
}

int opJoinArgs(const Call &c)
{
    char *parts[GVANE_MAX_ARGS] = {};
    int n = c.argc - 1;
    for (int i = 0; i < n; i++) {
        if (!readString(c, i + 1, &parts[i])) {
            for (int j = 0; j < i; j++)
                releaseString(c, parts[j]);
            return 0;
        }
    }
    size_t total = 1;
    for (int i = 0; i < n; i++)
        total += (parts[i] ? strlen(parts[i]) : 0) + 1;
    char *joined = (char *)malloc(total);
    if (!joined) {
        for (int i = 0; i < n; i++)
            releaseString(c, parts[i]);
        return outOfMemory(c);
    }
    size_t at = 0;
    for (int i = 0; i < n; i++) {
        if (i > 0)
            joined[at++] = '|';
        size_t len = parts[i] ? strlen(parts[i]) : 0;
        memcpy(joined + at, parts[i] ? parts[i] : "", len);
        at += len;
        releaseString(c, parts[i]);
    }
    joined[at] = '\0';
    int ok = c.table->fromString(joined, c.result);
    free(joined);
    return ok ? 1 : cannotWrite(c);
}

int opFail(const Call &c)
{
    char *text;
    if (!readString(c, 1, &text))
        return 0;
    failWithText(c.message, text ? text : "");
    releaseString(c, text);
    return 0;
}

int opFailSilently(const Call &)
{
    return 0;
}

// Reads every argument in every form, lists first, holds all the buffers at
// once, hands each back through its release routine and only then fails
// with a message of its own: an engine that gives up after reading must
// leave nothing of the call behind. Lists first because on PHP 5 reading an
// argument as a scalar converts the call's copy of it in place.
int opFailAfterReading(const Call &c)
{
    char **strings[GVANE_MAX_ARGS] = {};
    double *doubles[GVANE_MAX_ARGS] = {};
    int32_t *ints[GVANE_MAX_ARGS] = {};
    char *texts[GVANE_MAX_ARGS] = {};
    int n = c.argc - 1;
    int ok = 1;
    for (int i = 0; ok && i < n; i++) {
        int32_t count, whole, flag;
        double number;
        ok = readStrings(c, i + 1, &strings[i], &count) &&
             readDoubles(c, i + 1, &doubles[i], &count) &&
             readInts(c, i + 1, &ints[i], &count) && readString(c, i + 1, &texts[i]) &&
             readDouble(c, i + 1, &number) && readInt(c, i + 1, &whole) &&
             readBool(c, i + 1, &flag);
    }
    for (int i = 0; i < n; i++) {
        releaseStrings(c, strings[i]);
        releaseDoubles(c, doubles[i]);
        releaseInts(c, ints[i]);
        releaseString(c, texts[i]);
    }
    if (!ok)
        return 0; // the read that failed has said why
    return failWith(c.message, "%s gave up after reading %d argument%s", c.name, n,
                    n == 1 ? "" : "s");
}

// Breaks the contract on purpose: every byte of the message buffer written
// and no NUL among them, as a faulty engine might. The extension must still
// show a terminated text.
int opFailUnterminated(const Call &c)
{
    memset(c.message, 'u', GVANE_MESSAGE_SIZE);
    return 0;
}

// Markers handed to the slots the information page does not fill: a
// routine that wrote an out-parameter would change one, and a release
// routine that really released would be handing back memory that never
// came from PHP.
const double kMarkDouble = -4.25;
const int32_t kMarkInt = 0x5A5A5A5A;
char markText[] = "marker";
char *markStrings[] = {markText, NULL};
double markDoubles[] = {kMarkDouble};
int32_t markInts[] = {kMarkInt};

// Adds an entry to a stray report, which is cut rather than overrun.
void noteEntry(char *report, size_t *at, const char *entry)
{
    int n = snprintf(report + *at, GVANE_MESSAGE_SIZE - *at, "%s%s", *at ? ", " : "", entry);
    if (n > 0)
        *at = *at + n < GVANE_MESSAGE_SIZE ? *at + n : GVANE_MESSAGE_SIZE - 1;
}

// A slot's status, and whether it wrote an out-parameter.
void noteStatus(char *report, size_t *at, const char *name, int status, bool wrote)
{
    char entry[64];
    snprintf(entry, sizeof entry, "%s %d%s", name, status, wrote ? " wrote" : "");
    noteEntry(report, at, entry);
}

// A list-reading slot called with a marked list and count, then its release
// slot with the marker itself; answers whether the first refused and wrote
// neither (the release routine's part is only that nothing crashes).
template <typename T>
bool strayList(char *report, size_t *at, void *value, T *mark,
               int32_t (GVANE_CALL *read)(void *, T **, int32_t *), const char *readName,
               void (GVANE_CALL *release)(T *), const char *releaseName)
{
    T *list = mark;
    int32_t count = kMarkInt;
    int status = read(value, &list, &count);
    bool wrote = list != mark || count != kMarkInt;
    noteStatus(report, at, readName, status, wrote);
    release(mark);
    noteEntry(report, at, releaseName);
    return status == 0 && !wrote;
}

// Calls each of the fourteen slots the information page leaves to refusing
// routines, the way a careless engine might: the reading routines with
// marked out-parameters and the operation's name as the value, the release
// routines with markers, the result routines with the result handle. Writes
// what came back into report and answers whether every slot refused and
// touched nothing. Only for the information page's table: a call's own
// release routines would be handed memory that is not theirs.
bool strayIntoOtherSlots(const Call &c, char *report)
{
    CallbackTable *t = c.table;
    void *value = c.argv[0];
    void *result = c.result;
    size_t at = 0;
    bool clean = true;
    report[0] = '\0';

    double d = kMarkDouble;
    int status = t->toDouble(value, &d);
    noteStatus(report, &at, "toDouble", status, d != kMarkDouble);
    clean = clean && status == 0 && d == kMarkDouble;

    int32_t i = kMarkInt;
    status = t->toInt(value, &i);
    noteStatus(report, &at, "toInt", status, i != kMarkInt);
    clean = clean && status == 0 && i == kMarkInt;

    i = kMarkInt;
    status = t->toBool(value, &i);
    noteStatus(report, &at, "toBool", status, i != kMarkInt);
    clean = clean && status == 0 && i == kMarkInt;

    clean = strayList(report, &at, value, markStrings, t->toStringArray, "toStringArray",
                      t->freeStringArray, "freeStringArray") && clean;
    clean = strayList(report, &at, value, markDoubles, t->toDoubleArray, "toDoubleArray",
                      t->freeDoubleArray, "freeDoubleArray") && clean;
    clean = strayList(report, &at, value, markInts, t->toIntArray, "toIntArray",
                      t->freeIntArray, "freeIntArray") && clean;

    // Whether these wrote the result shows in the version the page prints.
    static const double pair[] = {1.5, 2.5};
    int results[] = {
        t->fromDouble(2.5, result),
        t->fromBool(1, result),
        t->fromString("stray", result),
        t->fromBytes("stray", 5, result),
        t->fromDoubleArray(pair, 2, result),
    };
    static const char *const resultNames[] = {"fromDouble", "fromBool", "fromString", "fromBytes",
                                              "fromDoubleArray"};
    for (int r = 0; r < 5; r++) {
        noteStatus(report, &at, resultNames[r], results[r], false);
        clean = clean && results[r] == 0;
    }
    return clean;
}

// The information page calls this with a table whose only working slots
// are toString, freeString and fromInt (see gvane/engine.h). The
// environment variable lets the tests play every kind of engine: a
// version, fail:TEXT, silent, unterminated (a message filling the whole
// buffer without a NUL), none, or stray, which reports what the other
// slots gave back as its failure, and stray:SETTING, which then goes on as
// SETTING if every one of them refused and touched nothing.
int versionFrom(const Call &c, const char *setting)
{
    if (!setting || !*setting)
        return c.table->fromInt(kDefaultVersion, c.result) ? 1 : cannotWrite(c);
    if (strcmp(setting, "stray") == 0 || strncmp(setting, "stray:", 6) == 0) {
        if (!strayIntoOtherSlots(c, c.message) || !setting[5])
            return 0;
        c.message[0] = '\0';
        return versionFrom(c, setting + 6);
    }
    if (strncmp(setting, "fail:", 5) == 0)
        return failWithText(c.message, setting + 5);
    if (strcmp(setting, "silent") == 0)
        return 0;
    if (strcmp(setting, "unterminated") == 0)
        return opFailUnterminated(c);
    if (strcmp(setting, "none") == 0)
        return 1;
    char *end;
    unsigned long version = strtoul(setting, &end, 0);
    if (end == setting || *end != '\0')
        return failWith(c.message,
                        "GVANE_STANDIN_VERSION=\"%.100s\" is none of: a number, fail:TEXT, silent, "
                        "unterminated, none, stray, stray:SETTING",
                        setting);
    return c.table->fromInt((int32_t)(uint32_t)version, c.result) ? 1 : cannotWrite(c);
}

int opGetVersion(const Call &c)
{
    return versionFrom(c, getenv("GVANE_STANDIN_VERSION"));
}

int opStats(const Call &c)
{
    double *values;
    int32_t count;
    if (!readDoubles(c, 1, &values, &count))
        return 0;
    if (count == 0) {
        releaseDoubles(c, values);
        return failWith(c.message, "%s needs at least one value", c.name);
    }
    double sum = 0, min = values[0], max = values[0];
    for (int32_t i = 0; i < count; i++) {
        sum += values[i];
        if (values[i] < min)
            min = values[i];
        if (values[i] > max)
            max = values[i];
    }
    double mean = sum / count;
    // Deviations from the mean rather than sum of squares: no cancellation
    // when the values are large and close together.
    double squares = 0;
    for (int32_t i = 0; i < count; i++)
        squares += (values[i] - mean) * (values[i] - mean);
    releaseDoubles(c, values);
    double out[6] = {(double)count, sum, min, max, mean, sqrt(squares / count)};
    return c.table->fromDoubleArray(out, 6, c.result) ? 1 : cannotWrite(c);
}

// The list operations below give the benchmarks engine work that reads a
// whole list and answers with one number, so that what is timed is the
// conversion, not the writing of a result as long as the list.
int opSumDoubleArray(const Call &c)
{
    double *values;
    int32_t count;
    if (!readDoubles(c, 1, &values, &count))
        return 0;
    double sum = 0;
    for (int32_t i = 0; i < count; i++)
        sum += values[i];
    releaseDoubles(c, values);
    return c.table->fromDouble(sum, c.result) ? 1 : cannotWrite(c);
}

// A double sum: a million 32-bit integers overflow any 32-bit total.
int opSumIntArray(const Call &c)
{
    int32_t *values;
    int32_t count;
    if (!readInts(c, 1, &values, &count))
        return 0;
    double sum = 0;
    for (int32_t i = 0; i < count; i++)
        sum += values[i];
    releaseInts(c, values);
    return c.table->fromDouble(sum, c.result) ? 1 : cannotWrite(c);
}

// The total length in bytes of the strings read.
int opSumStringLengths(const Call &c)
{
    char **list;
    int32_t count;
    if (!readStrings(c, 1, &list, &count))
        return 0;
    double total = 0;
    for (int32_t i = 0; i < count; i++)
        total += list[i] ? (double)strlen(list[i]) : 0;
    releaseStrings(c, list);
    return c.table->fromDouble(total, c.result) ? 1 : cannotWrite(c);
}

// The list 0, 1, ..., n-1 as floats: a result list the caller did not send.
int opDoubleSequence(const Call &c)
{
    int32_t count;
    if (!readInt(c, 1, &count))
        return 0;
    if (count < 0)
        return failWith(c.message, "%s needs a count of at least 0, got %d", c.name, (int)count);
    double *values = (double *)malloc(count > 0 ? (size_t)count * sizeof(double) : 1);
    if (!values)
        return outOfMemory(c);
    for (int32_t i = 0; i < count; i++)
        values[i] = i;
    int ok = c.table->fromDoubleArray(values, count, c.result);
    free(values);
    return ok ? 1 : cannotWrite(c);
}

int opBarChart(const Call &c)
{
    double *values;
    int32_t count;
    char **labels;
    int32_t labelCount;
    char *title;
    if (!readDoubles(c, 1, &values, &count))
        return 0;
    if (!readStrings(c, 2, &labels, &labelCount)) {
        releaseDoubles(c, values);
        return 0;
    }
    if (!readString(c, 3, &title)) {
        releaseStrings(c, labels);
        releaseDoubles(c, values);
        return 0;
    }
    // Measured first, so that one allocation holds the whole document.
    size_t length = drawBarChart(NULL, 0, values, count, labels, labelCount, title);
    char *svg = (char *)malloc(length + 1);
    if (svg) {
        drawBarChart(svg, length, values, count, labels, labelCount, title);
        svg[length] = '\0';
    }
    releaseString(c, title);
    releaseStrings(c, labels);
    releaseDoubles(c, values);
    if (!svg)
        return outOfMemory(c);
    int ok = c.table->fromString(svg, c.result);
    free(svg);
    return ok ? 1 : cannotWrite(c);
}

struct Operation {
    const char *name;
    int args; // -1: any number
    int (*run)(const Call &);
};

const Operation operations[] = {
    {"nothing", 0, opNothing},
    {"echoDouble", 1, opEchoDouble},
    {"echoInt", 1, opEchoInt},
    {"echoBool", 1, opEchoBool},
    {"echoString", 1, opEchoString},
    {"echoBytes", 1, opEchoBytes},
    {"echoDoubleArray", 1, opEchoDoubleArray},
    {"echoIntArray", 1, opEchoIntArray},
    {"echoStringArray", 1, opEchoStringArray},
    {"nullString", 0, opNullString},
    {"faultyResult", 1, opFaultyResult},
    {"twoResults", 0, opTwoResults},
    {"argCount", -1, opArgCount},
    {"joinArgs", -1, opJoinArgs},
    {"fail", 1, opFail},
    {"failSilently", 0, opFailSilently},
    {"failAfterReading", -1, opFailAfterReading},
    {"failUnterminated", 0, opFailUnterminated},
    {"getVersion", 0, opGetVersion},
    {"stats", 1, opStats},
    {"barChart", 3, opBarChart},
    {"sumDoubleArray", 1, opSumDoubleArray},
    {"sumIntArray", 1, opSumIntArray},
    {"sumStringLengths", 1, opSumStringLengths},
    {"doubleSequence", 1, opDoubleSequence},
};

const Operation *findOperation(const char *name)
{
    for (const Operation &op : operations)
        if (strcmp(op.name, name) == 0)
            return &op;
    return NULL;
}

} // namespace

extern "C" GVANE_ENGINE_EXPORT int32_t GVANE_CALL
runMethod(CallbackTable *table, int32_t argc, void **argv, void *result, char *message)
{
    if (!table || !argv || argc < 1 || argc > GVANE_MAX_ARGS)
        return failWith(message, "runMethod needs 1 to %d arguments, got %d",
                        GVANE_MAX_ARGS, (int)argc);
    char *name = NULL;
    if (!table->toString(argv[0], &name)) {
        if (name)
            table->freeString(name);
        return failWith(message, "could not read the operation name");
    }
    const Operation *op = findOperation(name ? name : "");
    if (!op) {
        const char *shown = name ? name : "";
        const size_t room = GVANE_MESSAGE_SIZE - 1 - sizeof "Unknown operation \"...\"";
        size_t n = cutLength(shown, room);
        failWith(message, "Unknown operation \"%.*s%s\"", (int)n, shown,
                 shown[n] ? "..." : "");
        if (name)
            table->freeString(name);
        return 0;
    }
    if (name)
        table->freeString(name);

    int wanted = op->args;
    if (wanted >= 0 && argc - 1 != wanted)
        return failWith(message, "%s expects %d argument%s, got %d", op->name, wanted,
                        wanted == 1 ? "" : "s", (int)(argc - 1));
    Call call = {table, argc, argv, result, message, op->name};
    return op->run(call) ? 1 : 0;
}
