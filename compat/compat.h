/*
 * The one place that knows which PHP generation the module is built for.
 *
 * Everything above this header (module/, bridge/, convert/, info/) is written
 * once, against the small set of named helpers defined here and in the
 * generation's own header: zend7.h for PHP 7 and 8, zend5.h for PHP 5. The
 * logic that uses them never tests PHP_VERSION_ID itself.
 */
#ifndef GVANE_COMPAT_H
#define GVANE_COMPAT_H

#include <stddef.h>
#include <stdint.h>

extern "C" {
#include "php.h"
#include "php_globals.h"
#include "ext/standard/info.h"
}

#include "gvane/engine.h"

#if PHP_MAJOR_VERSION < 5 || (PHP_MAJOR_VERSION == 5 && PHP_MINOR_VERSION < 3)
# error "Graphvane PHP API: PHP 5.3 or later is needed"
#endif

/* ---- Identity -------------------------------------------------------- */

/*
 * The host checks a module's build identifier against its own. On Linux
 * the headers compose it; a Windows host also names its compiler, so each
 * Windows build carries the identifier written in builds.h.
 */
#ifdef PHP_WIN32
# include "compat/builds.h"

/* The row's position rather than its address: g++ warns (-Waddress) when
 * the address of an array element is compared with null, even in a
 * constant expression. */
static constexpr int gvWindowsBuildRow(int php, int zts)
{
    for (size_t i = 0; i < sizeof gvWindowsBuilds / sizeof gvWindowsBuilds[0]; i++) {
        if (gvWindowsBuilds[i].php == php && gvWindowsBuilds[i].zts == zts) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

# define GV_WINDOWS_THIS_ROW gvWindowsBuildRow(PHP_MAJOR_VERSION * 100 + PHP_MINOR_VERSION, USING_ZTS)
static_assert(GV_WINDOWS_THIS_ROW >= 0,
              "no Windows build of the Graphvane PHP API is defined for this PHP");
static_assert(GV_WINDOWS_THIS_ROW < 0 || gvWindowsBuilds[GV_WINDOWS_THIS_ROW].zendApi == ZEND_MODULE_API_NO,
              "compat/builds.h names another zend_api for this PHP");
# define GV_BUILD_ID (gvWindowsBuilds[GV_WINDOWS_THIS_ROW].buildId)
/* How this host names files in its messages (see gvNameFilesInAnsi). */
# define GV_ANSI_FILE_NAMES gvWindowsAnsiNames(gvWindowsBuilds[GV_WINDOWS_THIS_ROW].php)
#else
# define GV_BUILD_ID ZEND_MODULE_BUILD_ID
# define GV_ANSI_FILE_NAMES false
#endif

/*
 * The record's build identifier field: PHP 5.3 declares it char *, later
 * hosts const char *. Hosts only ever read it, so the module's constant
 * string (and the host's own, when adopted) goes in as the field's type.
 */
typedef decltype(zend_module_entry::build_id) gv_build_id;

static inline void gvSetBuildId(zend_module_entry *entry, const char *id)
{
    entry->build_id = const_cast<gv_build_id>(id);
}

/* The tail of the module record: no globals, and the build identifier. */
#define GV_MODULE_PROPERTIES \
    NO_MODULE_GLOBALS, NULL, 0, 0, NULL, 0, const_cast<gv_build_id>(GV_BUILD_ID)

/* ---- The host's per-request allocator -------------------------------- */

/* n items of size bytes, refusing sizes that overflow. */
static inline void *gvAllocArray(size_t n, size_t size)
{
    return safe_emalloc(n, size, 0);
}

/* A string's buffer of n bytes. Most strings an engine is given (the
 * operation's name, labels) are short: for those the host's size class is
 * chosen when the module is compiled, not looked up on every call. */
static inline char *gvAllocString(size_t n)
{
    return static_cast<char *>(n <= 32 ? emalloc(32) : emalloc(n));
}

static inline void gvFree(void *buffer)
{
    efree(buffer);
}

/* ---- Per-generation helpers ------------------------------------------ */

#if PHP_MAJOR_VERSION >= 7
# include "compat/zend7.h"
#else
# include "compat/zend5.h"
#endif

/* A function kept out of line, for paths taken rarely (the host defines
 * this from PHP 5.4 on). */
#ifndef zend_never_inline
# define zend_never_inline
#endif

/* The characters of a value that is a string already, and their number;
 * NULL for a value of any other kind. The same in every generation. */
static inline const char *gvStringChars(zval *value, size_t *length)
{
    if (Z_TYPE_P(value) != IS_STRING) {
        return NULL;
    }
    *length = static_cast<size_t>(Z_STRLEN_P(value));
    return Z_STRVAL_P(value);
}

/* Hosts before PHP 8.4 call every internal function with a frame: there
 * are no handlers for calls without one. */
#ifndef GV_FRAMELESS_HANDLERS
# define GV_FRAMELESS_HANDLERS(name, call)
# define GV_FRAMELESS_DECLARATIONS(name)
# define GV_FRAMELESS_INFOS(name)
#endif

#endif /* GVANE_COMPAT_H */
