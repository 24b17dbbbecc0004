/*
 * The list routines of the callback table: reading an argument as a list of
 * doubles, integers or strings, and writing a list of doubles.
 *
 * The engine indexes lists 0 to n-1, so elements are taken by integer key,
 * never by position: a missing key reads as the default (0, 0.0 or "") and
 * elements under other keys are never read. n is the number of elements,
 * whatever their keys.
 */
#include "convert/convert.h"
#include "platform/platform.h"

#include <stdint.h>

/* Written once, by configureConversions, before any call; read-only
 * afterwards. */
static size_t largePageSize;

void configureConversions(size_t largePage)
{
    largePageSize = largePage;
}

/*
 * The buffer of a list handed to the engine, n items of size bytes.
 *
 * The host's allocator maps every block of 2 MB or more afresh and unmaps
 * it when it is freed, so each 4 KiB page of a large list faults on its
 * first write; on a virtual machine a fault can cost more than converting
 * the 512 doubles that fill the page. Such blocks are advised to be backed
 * by large pages: a few faults per list instead of one per 4 KiB.
 *
 * Only whole large pages of the block get one; the part past the last
 * boundary stays ordinary. Rounding the block up to whole large pages
 * makes that tail a large page too, and is done where it adds at most a
 * sixteenth (6.25 %) to the block. The large page's size decides how
 * often that is: with 2 MiB pages every block of 32 MiB and more is
 * rounded, but with the 512 MiB pages of a kernel built for 64 KiB pages
 * a block of 560 MB would nearly double. The rounding counts against
 * memory_limit like the rest of the block, and where the system has no
 * large pages nothing is rounded or advised.
 */
static const size_t largePageRoundingShare = 16;

static void *listBuffer(size_t n, size_t size)
{
    size_t page = largePageSize;
    if (page == 0 || n < page / size || n > (SIZE_MAX - page) / size) {
        return gvAllocArray(n, size);
    }
    size_t bytes = n * size;
    size_t rounded = (bytes + page - 1) & ~(page - 1);
    if (rounded - bytes <= bytes / largePageRoundingShare) {
        bytes = rounded;
    }
    void *buffer = gvAllocArray(1, bytes);
    gvAdviseLargePages(buffer, bytes);
    return buffer;
}

int32_t GVANE_CALL toDoubleArray(void *value, double **out, int32_t *count)
{
    zval tmp;
    HashTable *array = gvArrayOf(gvArgument(value), &tmp);
    uint32_t n = gvArrayCount(array);
    double *values = static_cast<double *>(listBuffer(n, sizeof *values));
    for (uint32_t i = 0; i < n; i++) {
        zval *element = gvArrayElement(array, i);
        values[i] = element ? readDouble(element) : 0.0;
    }
    gvReleaseArray(&tmp);
    *out = values;
    *count = static_cast<int32_t>(n);
    return 1;
}

int32_t GVANE_CALL toIntArray(void *value, int32_t **out, int32_t *count)
{
    zval tmp;
    HashTable *array = gvArrayOf(gvArgument(value), &tmp);
    uint32_t n = gvArrayCount(array);
    int32_t *values = static_cast<int32_t *>(listBuffer(n, sizeof *values));
    for (uint32_t i = 0; i < n; i++) {
        zval *element = gvArrayElement(array, i);
        values[i] = element ? readInt(element) : 0;
    }
    gvReleaseArray(&tmp);
    *out = values;
    *count = static_cast<int32_t>(n);
    return 1;
}

/* A missing element: the engine gets a buffer of its own all the same. */
static char *emptyString(void)
{
    char *copy = gvAllocString(1);
    copy[0] = '\0';
    return copy;
}

/* n strings and a NULL after them, so that the list can be released
 * without its count.
 *
 * Each string is an allocation of its own, so a long list can pass
 * memory_limit partway. A host that raises that error only once the call
 * returns would let the copies run on to its hard limit and kill the
 * process; so the copying stops there, the list ends early, and the call
 * ends in the host's own memory error. */
int32_t GVANE_CALL toStringArray(void *value, char ***out, int32_t *count)
{
    zval tmp;
    HashTable *array = gvArrayOf(gvArgument(value), &tmp);
    uint32_t n = gvArrayCount(array);
    char **list = static_cast<char **>(listBuffer(static_cast<size_t>(n) + 1, sizeof *list));
    for (uint32_t i = 0; i < n; i++) {
        if (gvMemoryLimitPassed()) {
            n = i;
            break;
        }
        zval *element = gvArrayElement(array, i);
        list[i] = element ? readString(element) : emptyString();
    }
    list[n] = NULL;
    gvReleaseArray(&tmp);
    *out = list;
    *count = static_cast<int32_t>(n);
    return 1;
}

void GVANE_CALL freeStringArray(char **list)
{
    if (!list) {
        return;
    }
    for (char **entry = list; *entry; entry++) {
        gvFree(*entry);
    }
    gvFree(list);
}

void GVANE_CALL freeDoubleArray(double *values)
{
    gvFree(values);
}

void GVANE_CALL freeIntArray(int32_t *values)
{
    gvFree(values);
}

/*
 * The engine says how many elements there are before the first one is
 * written, so the list is made at its final size and filled in place: one
 * allocation, no growth, no copies, and for a list of 2 MB or more one
 * advised to be backed by large pages, as the lists read for the engine are.
 *
 * Where that one allocation alone would pass memory_limit, the list grows as
 * it fills instead, and stops growing once the limit has been passed: a
 * host that raises its error only once the call returns then sees the limit
 * passed by a little, where a single allocation could take it past its hard
 * limit from inside this routine, before the engine has released its own
 * buffers. Either way the call ends in the host's own memory error.
 */
int32_t GVANE_CALL fromDoubleArray(const double *values, int32_t count, void *result)
{
    zval *array = gvResult(result);
    uint32_t n = values && count > 0 ? static_cast<uint32_t>(count) : 0;
    void *storage;
    size_t bytes;
    if (gvSetSizedList(array, n, &storage, &bytes)) {
        if (largePageSize != 0 && bytes >= largePageSize) {
            /* The host has written the list's header into its first page
             * already, which would leave the first large page ordinary. */
            gvAdviseLargePages(storage, bytes);
            gvGatherLargePage(storage, largePageSize);
        }
        gvFillDoubles(array, values, n);
        return 1;
    }
    gvSetNewArray(array);
    for (uint32_t i = 0; i < n && !gvMemoryLimitPassed(); i++) {
        gvAppendDouble(array, values[i]);
    }
    return 1;
}
