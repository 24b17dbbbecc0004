/* PHP 7's headers read the Unix build's php_config.h under any compiler
 * but Microsoft's (php_stdint.h). A Windows build's configuration is
 * main/config.w32.h. */
#include <config.w32.h>
