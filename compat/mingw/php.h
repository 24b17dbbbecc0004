/*
 * Found in place of PHP's main/php.h in a mingw-w64 build (this folder is
 * searched first), and includes it. The module includes php.h before any
 * other PHP header, so what is set around it holds for all of them.
 */

/*
 * Under GCC PHP's headers turn emalloc(32) and the like into calls of
 * size-class allocators (_emalloc_32), chosen at compile time through
 * __builtin_constant_p. A PHP for Windows is built with Microsoft's
 * compiler, which has no such builtin: its DLL exports none of them. Its
 * headers read as that compiler reads them: every allocation through
 * _emalloc.
 */
#include <zend_portability.h>
#undef HAVE_BUILTIN_CONSTANT_P

#include_next <php.h>

/* zend_config.w32.h maps snprintf to _snprintf for compilers older than
 * Visual Studio 2015, and to the headers g++ is "version 0". _snprintf
 * leaves a cut string without its terminating NUL. */
#undef snprintf
