/*
 * The helpers for PHP 5 hosts, whose values are reference-counted zval
 * pointers. Included by compat.h only.
 *
 * An argument of another kind than the one read is converted on a private
 * temporary, as on later hosts, and never in the host's argument slot:
 * PHP 5 shows a frame's arguments from those slots in a backtrace, and an
 * exception thrown during the call (by an error handler, say) would show
 * the caller's array as the string 'Array'.
 */
#ifndef GVANE_COMPAT_ZEND5_H
#define GVANE_COMPAT_ZEND5_H

/* ---- Identity -------------------------------------------------------- */

/* PHP 5 hosts show a module's version; these modules give "5.0" and no
 * information row. */
#define GV_MODULE_VERSION "5.0"
#define GV_INFO_FUNC(name) NULL

/* No parameter description in PHP 5. */
#define GV_CALLMETHOD_ARGINFO(name)
#define GV_CALLMETHOD_ENTRY(handler, arginfo) ZEND_FE(handler, NULL)

/* PHP 5's opcache keeps no cache that outlives the process. */
static inline void gvKeepFileCacheApart(int)
{
}

static inline const zend_module_entry *gvFirstRegisteredModule(void)
{
    HashPosition pos;
    void *entry;
    zend_hash_internal_pointer_reset_ex(&module_registry, &pos);
    if (zend_hash_get_current_data_ex(&module_registry, &entry, &pos) != SUCCESS) {
        return NULL;
    }
    return static_cast<const zend_module_entry *>(entry);
}

typedef long zend_long;
typedef unsigned long zend_ulong;

/* ---- A call's arguments ---------------------------------------------- */

/* The value handles of a call's arguments: pointers to the host's own
 * argument slots. */
#define GV_FETCH_HANDLES(argc, handles) gvSlotHandles((argc), (handles) TSRMLS_CC)
#define GV_WRONG_PARAM_COUNT() zend_wrong_param_count(TSRMLS_C)

/* PHP 5 has no named arguments. */
#define GV_REFUSE_NAMED_ARGUMENTS() false

static inline bool gvSlotHandles(int argc, void **handles TSRMLS_DC)
{
    zval **slots[GVANE_MAX_ARGS];
    if (zend_get_parameters_array_ex(argc, slots) != SUCCESS) {
        return false;
    }
    for (int i = 0; i < argc; i++) {
        handles[i] = slots[i];
    }
    return true;
}

/* The argument behind a value handle: the value in the host's slot, read
 * like any other value, never converted there. */
static inline zval *gvArgument(void *handle)
{
    return *static_cast<zval **>(handle);
}

/* ---- Reading values, never changing them ----------------------------- */

/* A private copy of a value to convert: the caller's stays as it is. */
static inline void gvCopyValue(zval *copy, zval *value)
{
    *copy = *value;
    zval_copy_ctor(copy);
    INIT_PZVAL(copy);
}

static inline double gvGetDouble(zval *value)
{
    if (Z_TYPE_P(value) == IS_DOUBLE) {
        return Z_DVAL_P(value);
    }
    zval copy;
    gvCopyValue(&copy, value);
    convert_to_double(&copy);
    return Z_DVAL(copy);
}

/* toBool's rule in PHP 5 is the host's truthiness ("abc" is true). */
static inline bool gvGetFlag(zval *value)
{
    return zend_is_true(value) != 0;
}

/* The string form of a value and its length: a string is borrowed,
 * anything else is converted on a private copy kept in *tmp. */
typedef zval gv_string_tmp;

static inline const char *gvStringOf(zval *value, size_t *length, gv_string_tmp *tmp)
{
    if (Z_TYPE_P(value) == IS_STRING) {
        ZVAL_NULL(tmp);
        *length = static_cast<size_t>(Z_STRLEN_P(value));
        return Z_STRVAL_P(value);
    }
    gvCopyValue(tmp, value);
    convert_to_string(tmp);
    *length = static_cast<size_t>(Z_STRLEN_P(tmp));
    return Z_STRVAL_P(tmp);
}

static inline void gvReleaseString(gv_string_tmp tmp)
{
    zval_dtor(&tmp);
}

static inline HashTable *gvArrayOf(zval *value, zval *tmp)
{
    if (Z_TYPE_P(value) == IS_ARRAY) {
        ZVAL_NULL(tmp);
        return Z_ARRVAL_P(value);
    }
    gvCopyValue(tmp, value);
    convert_to_array(tmp);
    return Z_ARRVAL_P(tmp);
}

static inline void gvReleaseArray(zval *tmp)
{
    zval_dtor(tmp);
}

static inline uint32_t gvArrayCount(HashTable *array)
{
    return zend_hash_num_elements(array);
}

static inline zval *gvArrayElement(HashTable *array, zend_ulong i)
{
    void *element;
    if (zend_hash_index_find(array, i, &element) != SUCCESS) {
        return NULL;
    }
    return *static_cast<zval **>(element);
}

/* ---- Writing results ------------------------------------------------- */

static inline zval *gvResult(void *handle)
{
    zval *result = static_cast<zval *>(handle);
    zval_dtor(result);
    return result;
}

static inline void gvClearResult(zval *result)
{
    zval_dtor(result);
    ZVAL_NULL(result);
}

static inline bool gvExceptionPending(void)
{
    TSRMLS_FETCH();
    return EG(exception) != NULL;
}

/* PHP 5 stops a request in the allocation that passes memory_limit. */
static inline bool gvMemoryLimitPassed(void)
{
    return false;
}

static inline void gvSetLong(zval *result, int32_t value)
{
    ZVAL_LONG(result, static_cast<long>(value));
}

/* A counted copy of the bytes (the host's estrndup). */
static inline void gvSetString(zval *result, const char *bytes, size_t length)
{
    ZVAL_STRINGL(result, bytes, static_cast<int>(length), 1);
}

static inline void gvSetNewArray(zval *result)
{
    array_init(result);
}

static inline void gvAppendDouble(zval *array, double value)
{
    add_next_index_double(array, value);
}

/* PHP 5 keeps every element in a bucket of its own, allocated as it is
 * added: there is no storage to make at once, and lists grow as they fill. */
static inline bool gvSetSizedList(zval *, uint32_t, void **, size_t *)
{
    return false;
}

static inline void gvFillDoubles(zval *result, const double *values, uint32_t n)
{
    for (uint32_t i = 0; i < n; i++) {
        gvAppendDouble(result, values[i]);
    }
}

#endif /* GVANE_COMPAT_ZEND5_H */
