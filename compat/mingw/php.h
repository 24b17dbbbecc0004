/*
 * Found in place of PHP's main/php.h in a mingw-w64 build (this folder is
 * searched first), and includes it. The module includes php.h before any
 * other PHP header, so what is set around it holds for all of them.
 */

/*
 * Up to PHP 7.1 zend_config.w32.h (and PHP 5's tsrm_config.w32.h) define
 * inline away, for Microsoft's C compiler of the time, at their end. Every
 * header read after them, mingw's own included, would then define its
 * inline functions in each file that includes it. They are read first, and
 * the keyword restored before any other header.
 */
#include <zend_config.w32.h>
#if __has_include(<tsrm_config.w32.h>)
# include <tsrm_config.w32.h>
#endif
#undef inline

/*
 * Under GCC PHP's headers turn emalloc(32) and the like into calls of
 * size-class allocators (_emalloc_32), chosen at compile time through
 * __builtin_constant_p. A PHP for Windows is built with Microsoft's
 * compiler, which has no such builtin: its DLL exports none of them. Its
 * headers read as that compiler reads them: every allocation through
 * _emalloc.
 */
#if __has_include(<zend_portability.h>) /* PHP 7 on; PHP 5 has none of them */
# include <zend_portability.h>
# undef HAVE_BUILTIN_CONSTANT_P
#endif

#include_next <php.h>

/* zend_config.w32.h maps snprintf to _snprintf for compilers older than
 * Visual Studio 2015, and to the headers g++ is "version 0". _snprintf
 * leaves a cut string without its terminating NUL. */
#undef snprintf
