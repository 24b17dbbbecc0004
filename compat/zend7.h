/*
 * The helpers for PHP 7 and PHP 8 hosts, whose values are zvals held by
 * value. Included by compat.h only.
 */
#ifndef GVANE_COMPAT_ZEND7_H
#define GVANE_COMPAT_ZEND7_H

/* ---- Identity -------------------------------------------------------- */

/* The module record's version field: these hosts are given none. */
#define GV_MODULE_VERSION NULL
#define GV_INFO_FUNC(name) ZEND_MINFO(name)

#if PHP_MAJOR_VERSION >= 8
/* callmethod(...$args): PHP 8 reflects internal functions, so describe the
 * one variadic by-value parameter. The required count of -1 is the host's
 * marker for "not stated". No return type: the JIT takes the declared one
 * for what the call gives, and the engine may give any kind of value. */
# define GV_CALLMETHOD_ARGINFO(name) \
    ZEND_BEGIN_ARG_INFO_EX(name, 0, 0, -1) \
        ZEND_ARG_VARIADIC_INFO(0, args) \
    ZEND_END_ARG_INFO()
#endif

#if PHP_VERSION_ID >= 80400
/*
 * From PHP 8.4 on, the host calls a short internal function without a call
 * frame where the function offers a handler for that many arguments: a
 * call compiled knowing it is callmethod(), with one to three positional
 * arguments, goes straight to one of the handlers below (the VM's
 * FRAMELESS_ICALL_1 to _3, or the JIT's call). Every other call (dynamic
 * ones, named arguments, unpacking, more arguments, a host whose
 * zend_execute_internal is replaced, an observed function) takes the
 * frame and ZEND_FUNCTION(callmethod) as before.
 *
 * A handler gets the result slot, set to null, and the caller's own slots
 * of the arguments, dereferenced already: the operation's name and up to
 * two values. The table's routines only read what they are given, so
 * those slots serve as the value handles just as a frame's copies do. The
 * host has no frame of ours to look at, and the count is known, so what
 * the framed handler checks (named arguments, the count) cannot fail here.
 */
# define GV_FRAMELESS_HANDLERS(name, call) \
    ZEND_FRAMELESS_FUNCTION(name, 1) \
    { \
        void *handles[1] = { arg1 }; \
        call(1, handles, return_value); \
    } \
    ZEND_FRAMELESS_FUNCTION(name, 2) \
    { \
        void *handles[2] = { arg1, arg2 }; \
        call(2, handles, return_value); \
    } \
    ZEND_FRAMELESS_FUNCTION(name, 3) \
    { \
        void *handles[3] = { arg1, arg2, arg3 }; \
        call(3, handles, return_value); \
    }
# define GV_FRAMELESS_DECLARATIONS(name) \
    ZEND_FRAMELESS_FUNCTION(name, 1); \
    ZEND_FRAMELESS_FUNCTION(name, 2); \
    ZEND_FRAMELESS_FUNCTION(name, 3);
/* The function table's entry names the handlers, each with its count of
 * arguments, up to an empty one. The host keeps their addresses in a table
 * of its own, which the compiled code indexes. */
# define GV_CALLMETHOD_ENTRY(handler, arginfo) \
    ZEND_FRAMELESS_FE(handler, arginfo, 0, gvFramelessInfos, NULL)
# define GV_FRAMELESS_INFOS(name) \
    static const zend_frameless_function_info gvFramelessInfos[] = { \
        { reinterpret_cast<void *>(ZEND_FRAMELESS_FUNCTION_NAME(name, 1)), 1 }, \
        { reinterpret_cast<void *>(ZEND_FRAMELESS_FUNCTION_NAME(name, 2)), 2 }, \
        { reinterpret_cast<void *>(ZEND_FRAMELESS_FUNCTION_NAME(name, 3)), 3 }, \
        { NULL, 0 } \
    };

#elif PHP_MAJOR_VERSION >= 8
# define GV_CALLMETHOD_ENTRY(handler, arginfo) ZEND_FE(handler, arginfo)
#else
/* PHP 7 modules of this kind describe no parameters. */
# define GV_CALLMETHOD_ARGINFO(name)
# define GV_CALLMETHOD_ENTRY(handler, arginfo) ZEND_FE(handler, NULL)
#endif

/*
 * opcache's file cache outlives the process, and PHP reuses it whatever
 * extensions are loaded, unless one of them changes PHP's system id, which
 * names the cache's folder. A script compiled with the module calls
 * callmethod() as a function known to exist (INIT_FCALL), and from PHP 8.4
 * on without a frame, by the position of its handler in a table of the
 * process. Run from the cache by a PHP without the module, it calls what
 * is not there (measured: PHP 8.2.36 and 8.5.7 crash). So the module mixes
 * itself into the id when it starts with PHP (a module loaded later with
 * dl() comes after the id is made). That a table position can move when
 * other extensions offering calls without a frame come or go is PHP's to
 * mind: 8.4.27 and 8.6 mix all of them into the id, 8.5.7 does not (see
 * docs/generations.md). PHP 7 has no such id.
 */
#if PHP_MAJOR_VERSION >= 8
extern "C" {
# include "zend_system_id.h"
}

static inline void gvKeepFileCacheApart(int moduleType)
{
    if (moduleType == MODULE_PERSISTENT) {
        static const char entry[] = "callmethod";
        zend_add_system_entropy("Graphvane PHP API", "functions", entry, sizeof entry - 1);
    }
}
#else
static inline void gvKeepFileCacheApart(int)
{
}
#endif

/* The record of the first module the host registered (its core), whose
 * build identifier is the host's own; NULL while the registry is empty. */
static inline const zend_module_entry *gvFirstRegisteredModule(void)
{
    HashPosition pos;
    zend_hash_internal_pointer_reset_ex(&module_registry, &pos);
    zval *entry = zend_hash_get_current_data_ex(&module_registry, &pos);
    return entry ? static_cast<const zend_module_entry *>(Z_PTR_P(entry)) : NULL;
}

/* ---- A call's arguments ---------------------------------------------- */

/* The value handles of a call's arguments: the arguments themselves, where
 * the host put them in the call's frame (one after the other). The engine's
 * routines only read through them, so no copy is needed; the frame outlives
 * the engine's call. Never fails on these hosts. A macro, because PHP 5's
 * counterpart needs the handler's context. */
#define GV_FETCH_HANDLES(argc, handles) gvFrameHandles(execute_data, (argc), (handles))
#define GV_WRONG_PARAM_COUNT() zend_wrong_param_count()

/* True when the call carried named arguments and has been refused with the
 * host's own error. PHP 8 gathers the named arguments a variadic function
 * does not declare into its frame, apart from the positional ones, and the
 * engine has no way to receive them: dropping them would run the call
 * without them. The host's own variadic functions refuse them this way. */
#define GV_REFUSE_NAMED_ARGUMENTS() gvRefuseNamedArguments(execute_data)

#if PHP_MAJOR_VERSION >= 8
static inline bool gvRefuseNamedArguments(zend_execute_data *call)
{
    if (UNEXPECTED(ZEND_CALL_INFO(call) & ZEND_CALL_HAS_EXTRA_NAMED_PARAMS)) {
        zend_unexpected_extra_named_error();
        return true;
    }
    return false;
}
#else
/* PHP 7 has no named arguments. */
static inline bool gvRefuseNamedArguments(zend_execute_data *)
{
    return false;
}
#endif

static inline bool gvFrameHandles(zend_execute_data *call, int argc, void **handles)
{
    zval *arg = ZEND_CALL_ARG(call, 1);
    for (int i = 0; i < argc; i++) {
        handles[i] = arg + i;
    }
    return true;
}

/* The value behind a value handle (a reference's value), read through
 * getters or private temporaries and never converted. */
static inline zval *gvArgument(void *handle)
{
    zval *value = static_cast<zval *>(handle);
    ZVAL_DEREF(value);
    return value;
}

/* ---- Reading values, never changing them ----------------------------- */

static inline double gvGetDouble(zval *value)
{
    return zval_get_double(value);
}

/* toBool's rule: the integer conversion is non-zero. This is not PHP's
 * truthiness: "abc" and 0.5 both read as false. (From 8.1 the getter passes
 * the host's "is legacy behaviour" flag as false.) */
static inline bool gvGetFlag(zval *value)
{
    return zval_get_long(value) != 0;
}

/* The string form of a value and its length in bytes. A string is
 * borrowed as it is; anything else is converted into a private string that
 * *tmp keeps for gvReleaseString. */
#if PHP_VERSION_ID >= 70200
typedef zend_string *gv_string_tmp;

static inline const char *gvStringOf(zval *value, size_t *length, gv_string_tmp *tmp)
{
    zend_string *text = zval_get_tmp_string(value, tmp);
    *length = ZSTR_LEN(text);
    return ZSTR_VAL(text);
}

static inline void gvReleaseString(gv_string_tmp tmp)
{
    zend_tmp_string_release(tmp);
}
#else
/* Before 7.2 there is no borrowing getter: a string gains a reference. */
typedef zend_string *gv_string_tmp;

static inline const char *gvStringOf(zval *value, size_t *length, gv_string_tmp *tmp)
{
    *tmp = zval_get_string(value);
    *length = ZSTR_LEN(*tmp);
    return ZSTR_VAL(*tmp);
}

static inline void gvReleaseString(gv_string_tmp tmp)
{
    zend_string_release(tmp);
}
#endif

/* The array form of a value. An array is borrowed as it is; anything else
 * is converted on a private copy in *tmp (null gives an empty array, a
 * scalar a one-element list, an object its properties). */
static inline HashTable *gvArrayOf(zval *value, zval *tmp)
{
    if (Z_TYPE_P(value) == IS_ARRAY) {
        ZVAL_UNDEF(tmp);
        return Z_ARRVAL_P(value);
    }
    ZVAL_COPY(tmp, value);
    convert_to_array(tmp);
    return Z_ARRVAL_P(tmp);
}

static inline void gvReleaseArray(zval *tmp)
{
    zval_ptr_dtor(tmp);
}

static inline uint32_t gvArrayCount(HashTable *array)
{
    return zend_array_count(array);
}

#ifdef ZEND_HASH_INDEX_FIND
/* The host's macro looks into a packed list in place, where a call into the
 * host per element costs a fifth of reading it. */
static inline zval *gvFindIndex(HashTable *array, zend_ulong i)
{
    zval *element;
    ZEND_HASH_INDEX_FIND(array, i, element, missing);
    return element;
missing:
    return NULL;
}
#else
# define gvFindIndex zend_hash_index_find
#endif

/* The element stored under integer key i, or NULL when there is none. */
static inline zval *gvArrayElement(HashTable *array, zend_ulong i)
{
    zval *element = gvFindIndex(array, i);
    if (element) {
        ZVAL_DEREF(element);
    }
    return element;
}

/* ---- Writing results ------------------------------------------------- */

/* A result routine may be the second one an engine calls: drop what the
 * cell holds before it is overwritten. */
static inline zval *gvResult(void *handle)
{
    zval *result = static_cast<zval *>(handle);
    if (Z_REFCOUNTED_P(result)) { /* usually a fresh null: no call needed */
        zval_ptr_dtor(result);
    }
    return result;
}

static inline void gvClearResult(zval *result)
{
    zval_ptr_dtor(result);
    ZVAL_NULL(result);
}

static inline bool gvExceptionPending(void)
{
    return EG(exception) != NULL;
}

/* Whether the request has gone past memory_limit without being stopped
 * yet. Newer hosts let an allocation pass the limit and raise the error
 * once the interpreter runs again, up to a hard limit where the process is
 * killed outright; older ones stop in the allocation itself, so there this
 * is never true. */
static inline bool gvMemoryLimitPassed(void)
{
#ifdef ZEND_HAS_OOM
    return ZEND_HAS_OOM();
#else
    return false;
#endif
}

static inline void gvSetLong(zval *result, int32_t value)
{
    ZVAL_LONG(result, static_cast<zend_long>(value));
}

/* A new host string, built in place. */
static inline void gvSetString(zval *result, const char *bytes, size_t length)
{
    ZVAL_STRINGL(result, bytes, length);
}

/* An empty array created without a size hint. */
static inline void gvSetNewArray(zval *result)
{
    array_init(result);
}

static inline void gvAppendDouble(zval *array, double value)
{
    add_next_index_double(array, value);
}

/* The bytes of the storage of a list with room for n elements: PHP 8.2
 * keeps a packed array's elements as bare zvals, earlier hosts in buckets
 * that also hold a key. */
#ifdef HT_PACKED_SIZE_EX
# define GV_LIST_BYTES(room) HT_PACKED_SIZE_EX(room, HT_MIN_MASK)
#else
# define GV_LIST_BYTES(room) HT_SIZE_EX(room, HT_MIN_MASK)
#endif

/*
 * The result becomes a list of n elements' room, created at that size with
 * its storage allocated at once, as long as that storage fits under
 * memory_limit; *storage and *bytes then tell where it is. Otherwise, or
 * for no elements, the result is left as it was and false comes back.
 *
 * The room is the host's own rounding of n, a power of two: the allocation
 * is known before it is made, so the check against the limit is exact.
 */
static inline bool gvSetSizedList(zval *result, uint32_t n, void **storage, size_t *bytes)
{
    if (n == 0 || n > HT_MAX_SIZE) {
        return false;
    }
    size_t room = HT_MIN_SIZE;
    while (room < n) {
        room <<= 1;
    }
    size_t needed = GV_LIST_BYTES(room);
    zend_long limit = PG(memory_limit);
    if (limit >= 0 && zend_memory_usage(1) + needed > static_cast<size_t>(limit)) {
        return false;
    }
    array_init_size(result, n);
    HashTable *list = Z_ARRVAL_P(result);
    zend_hash_real_init(list, 1);
    *storage = HT_GET_DATA_ADDR(list);
    *bytes = needed;
    return true;
}

/* Writes n doubles into a list made by gvSetSizedList, straight into its
 * storage, as keys 0 to n-1. */
static inline void gvFillDoubles(zval *result, const double *values, uint32_t n)
{
    ZEND_HASH_FILL_PACKED(Z_ARRVAL_P(result)) {
        for (uint32_t i = 0; i < n; i++) {
            zval element;
            ZVAL_DOUBLE(&element, values[i]);
            ZEND_HASH_FILL_ADD(&element);
        }
    } ZEND_HASH_FILL_END();
}

#endif /* GVANE_COMPAT_ZEND7_H */
