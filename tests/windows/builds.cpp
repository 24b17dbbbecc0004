/*
 * Checks every row of compat/builds.h against the naming rules of the
 * Windows builds: the DLL is "phpgvane" + major + minor + "0", plus "nts"
 * exactly when the build is not thread-safe; the build identifier is
 * "API" + zend_api + ",NTS" or ",TS", plus from PHP 8.0 on the compiler,
 * "VS" or "VC" and its number (",VS16"). Rows of one PHP version share
 * their zend_api and, from 8.0, their compiler; no two rows name the same
 * build (config.w32 would take the last); the compiler table names each
 * row's PHP before 8.0 once and no other PHP (the release archives are
 * named after the compiler). Prints each bad row; the exit status is the
 * number of them.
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
        // Before 8.0 the identifier leaves the compiler out and the
        // compiler table names it; from 8.0 on the identifier ends in it.
        int compilers = 0;
        for (const GvWindowsCompiler &entry : gvWindowsCompilers) {
            compilers += entry.php == build.php;
        }
        const char *named = "";
        if (build.php >= 800) {
            const char *last = strrchr(build.buildId, ',');
            named = last && (strncmp(last, ",VS", 3) == 0 || strncmp(last, ",VC", 3) == 0)
                        && isdigit(static_cast<unsigned char>(last[3]))
                        && isdigit(static_cast<unsigned char>(last[4])) && last[5] == '\0'
                    ? last
                    : ",VS??";
        }
        snprintf(buildId, sizeof buildId, "API%ld,%s%s", build.zendApi, build.zts ? "TS" : "NTS",
                 named);
        bool sameApi = true;
        int twins = 0;
        for (const GvWindowsBuild &other : gvWindowsBuilds) {
            const char *otherLast = strrchr(other.buildId, ',');
            sameApi = sameApi && (other.php != build.php || (other.zendApi == build.zendApi
                                  && (build.php < 800 || strcmp(otherLast, named) == 0)));
            twins += other.php == build.php && other.zts == build.zts;
        }
        if ((build.zts != 0 && build.zts != 1) || strcmp(dll, build.dll) != 0
            || strcmp(buildId, build.buildId) != 0 || !sameApi || twins != 1
            || compilers != (build.php < 800)) {
            printf("row %d: \"%s\", \"%s\"; expected \"%s\", \"%s\"%s%s%s\n", build.php,
                   build.dll, build.buildId, dll, buildId,
                   sameApi ? "" : "; another row of this PHP has another zend_api or compiler",
                   twins == 1 ? "" : "; listed more than once",
                   compilers == (build.php < 800) ? ""
                   : build.php < 800 ? "; not once in the compiler table"
                                     : "; in the compiler table, which is for PHPs before 8.0");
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
