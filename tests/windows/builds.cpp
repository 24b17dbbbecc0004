/*
 * Checks every row of compat/builds.h against the naming rules of the
 * Windows builds: the DLL is "phpgvane" + major + minor + "0", plus "nts"
 * exactly when the build is not thread-safe; the build identifier is
 * "API" + zend_api + ",NTS" or ",TS", plus from PHP 8.0 on the compiler of
 * that PHP as the compiler table names it, in capitals (",VS16"). Rows of
 * one PHP version share their zend_api, no two rows name the same build
 * (config.w32 would take the last), and the compiler table names each
 * row's PHP once and no PHP without a row (the release archives are named
 * after it). Prints each bad row; the exit status is the number of them.
 */
#include "compat/builds.h"

#include <ctype.h>
#include <stdio.h>
#include <string.h>

int main()
{
    int bad = 0;
    for (const GvWindowsBuild &build : gvWindowsBuilds) {
        char dll[64];
        char buildId[64];
        snprintf(dll, sizeof dll, "phpgvane%d%d0%s", build.php / 100, build.php % 100,
                 build.zts ? "" : "nts");
        const char *compiler = "";
        int compilers = 0;
        for (const GvWindowsCompiler &entry : gvWindowsCompilers) {
            if (entry.php == build.php) {
                compiler = entry.compiler;
                compilers++;
            }
        }
        char named[16] = "";
        if (build.php >= 800) {
            named[0] = ',';
            for (size_t i = 0; compiler[i] && i + 2 < sizeof named; i++) {
                named[i + 1] = static_cast<char>(toupper(static_cast<unsigned char>(compiler[i])));
            }
        }
        snprintf(buildId, sizeof buildId, "API%ld,%s%s", build.zendApi, build.zts ? "TS" : "NTS",
                 named);
        bool sameApi = true;
        int twins = 0;
        for (const GvWindowsBuild &other : gvWindowsBuilds) {
            sameApi = sameApi && (other.php != build.php || other.zendApi == build.zendApi);
            twins += other.php == build.php && other.zts == build.zts;
        }
        if ((build.zts != 0 && build.zts != 1) || strcmp(dll, build.dll) != 0
            || strcmp(buildId, build.buildId) != 0 || !sameApi || twins != 1 || compilers != 1) {
            printf("row %d: \"%s\", \"%s\"; expected \"%s\", \"%s\"%s%s%s\n", build.php,
                   build.dll, build.buildId, dll, buildId,
                   sameApi ? "" : "; another row of this PHP has another zend_api",
                   twins == 1 ? "" : "; listed more than once",
                   compilers == 1 ? "" : "; not once in the compiler table");
            bad++;
        }
    }
    for (const GvWindowsCompiler &entry : gvWindowsCompilers) {
        bool row = false;
        for (const GvWindowsBuild &build : gvWindowsBuilds) {
            row = row || build.php == entry.php;
        }
        if (!row) {
            printf("compiler %d: \"%s\", for a PHP without a row\n", entry.php, entry.compiler);
            bad++;
        }
    }
    printf("%zu rows, %d inconsistent\n", sizeof gvWindowsBuilds / sizeof gvWindowsBuilds[0], bad);
    return bad;
}
