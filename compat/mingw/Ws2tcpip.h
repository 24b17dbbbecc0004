/* PHP's headers name the file as Windows' SDK does; mingw-w64's is in
 * lower case, and Linux file names are case-sensitive. */
#include <ws2tcpip.h>
