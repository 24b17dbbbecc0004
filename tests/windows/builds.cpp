/*
 * Checks every row of compat/builds.h against the naming rules of the
 * Windows builds: the DLL is "phpgvane" + major + minor + "0", plus "nts"
 * exactly when the build is not thread-safe; the build identifier is
 * "API" + zend_api + ",NTS" or ",TS", plus ",VS16" from PHP 8.0 on. Rows of
 * one PHP version share their zend_api, and no two rows name the same build
 * (config.w32 would take the last). Prints each bad row; the exit status is
 * the number of them.
 */
#include "compat/builds.h"

#include <stdio.h>
#include <string.h>

struct Build {
    int php;
    int zts;
    long zendApi;
    const char *dll;
    const char *buildId;
};

#define GV_BUILD_ROW(php, zts, zendApi, dll, buildId) {php, zts, zendApi, dll, buildId},
static const Build builds[] = {GV_WINDOWS_BUILDS(GV_BUILD_ROW)};

int main()
{
    int bad = 0;
    for (const Build &build : builds) {
        char dll[64];
        char buildId[64];
        snprintf(dll, sizeof dll, "phpgvane%d%d0%s", build.php / 100, build.php % 100,
                 build.zts ? "" : "nts");
        snprintf(buildId, sizeof buildId, "API%ld,%s%s", build.zendApi, build.zts ? "TS" : "NTS",
                 build.php >= 800 ? ",VS16" : "");
        bool sameApi = true;
        int twins = 0;
        for (const Build &other : builds) {
            sameApi = sameApi && (other.php != build.php || other.zendApi == build.zendApi);
            twins += other.php == build.php && other.zts == build.zts;
        }
        if ((build.zts != 0 && build.zts != 1) || strcmp(dll, build.dll) != 0
            || strcmp(buildId, build.buildId) != 0 || !sameApi || twins != 1) {
            printf("row %d: \"%s\", \"%s\"; expected \"%s\", \"%s\"%s%s\n", build.php,
                   build.dll, build.buildId, dll, buildId,
                   sameApi ? "" : "; another row of this PHP has another zend_api",
                   twins == 1 ? "" : "; listed more than once");
            bad++;
        }
    }
    printf("%zu rows, %d inconsistent\n", sizeof builds / sizeof builds[0], bad);
    return bad;
}
