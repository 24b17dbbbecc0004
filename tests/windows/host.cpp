/*
 * A stand-in for PHP's own DLL (php8.dll, php8ts.dll, php7.dll), so that a
 * cross-built module DLL can be loaded and its record read without a PHP
 * for Windows. It exports what the module imports, under the names a PHP
 * built with Microsoft's compiler gives them: its fast-call functions
 * decorated as __vectorcall functions are (_emalloc@@8), so that loading
 * the module also checks that the import library made by
 * tools/windows-dll found them by those names.
 *
 * Loading the module runs only its attach hook, which asks the registry of
 * modules for the first one, to adopt its build identifier when that only
 * adds to the module's own. The registry here holds one module whose
 * identifier is GVANE_HOST_BUILD_ID, or none when that is unset. Any other
 * function would be a call the module must not make while it loads: it
 * ends the process with status 3.
 */
#include "tests/windows/record.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>


/* The loader only resolves these; none may be called while loading. */
static void notDuringLoad(void)
{
    exit(3);
}

#define UNCALLED(symbol, name) \
    extern "C" __declspec(dllexport) void symbol(void) __asm__(name); \
    extern "C" void symbol(void) { notDuringLoad(); }

UNCALLED(efree, "_efree@@8")
UNCALLED(emalloc, "_emalloc@@8")
UNCALLED(safeEmalloc, "_safe_emalloc@@24")
UNCALLED(hashIndexFind, "_zend_hash_index_find@@16")
UNCALLED(newArray, "_zend_new_array@@8")
UNCALLED(convertToArray, "convert_to_array@@8")
UNCALLED(getDouble, "zval_get_double_func@@8")
UNCALLED(getLong8, "zval_get_long_func@@16")   /* PHP 8 */
UNCALLED(getLong7, "zval_get_long_func@@8")    /* PHP 7 */
UNCALLED(getString, "zval_get_string_func@@8")
UNCALLED(appendDouble, "add_next_index_double")
UNCALLED(tableEnd, "php_info_print_table_end")
UNCALLED(tableRow, "php_info_print_table_row")
UNCALLED(tableStart, "php_info_print_table_start")
UNCALLED(arrayCount, "zend_array_count")
UNCALLED(error, "zend_error")
UNCALLED(wrongParamCount, "zend_wrong_param_count")
UNCALLED(unexpectedNamed, "zend_unexpected_extra_named_error@@0") /* PHP 8 */
UNCALLED(ptrDtor, "zval_ptr_dtor")
UNCALLED(lsCache, "tsrm_get_ls_cache")
UNCALLED(memoryUsage, "zend_memory_usage")
UNCALLED(hashRealInit, "zend_hash_real_init@@16")
UNCALLED(addSystemEntropy, "zend_add_system_entropy") /* PHP 8 */

extern "C" {
__declspec(dllexport) char executor_globals[4096];
__declspec(dllexport) size_t executor_globals_offset;
__declspec(dllexport) char module_registry[256];
__declspec(dllexport) char core_globals[4096];
__declspec(dllexport) size_t core_globals_offset;
}

/* The one registered module, and the value that holds it: a value's
 * first eight bytes are its pointer. */
static ModuleRecord registered;
static void *registeredValue[2];

extern "C" __declspec(dllexport) void resetPointer(void *table, uint32_t *position)
    __asm__("zend_hash_internal_pointer_reset_ex@@16");
extern "C" void resetPointer(void *table, uint32_t *position)
{
    (void)table;
    *position = 0;
}

extern "C" __declspec(dllexport) void *currentData(void *table, uint32_t *position)
    __asm__("zend_hash_get_current_data_ex@@16");
extern "C" void *currentData(void *table, uint32_t *position)
{
    (void)table;
    const char *id = getenv("GVANE_HOST_BUILD_ID");
    if (!id || *position != 0) {
        return NULL;
    }
    registered.name = "Core";
    registered.buildId = strdup(id);
    registeredValue[0] = &registered;
    return registeredValue;
}
