/*
 * The Windows builds: one DLL per PHP version and threading model, each
 * with the exact build identifier its host checks. Windows hosts carry the
 * compiler in that identifier, so it is written out here rather than
 * composed from the headers.
 *
 * config.w32 reads this table as text to name the DLL; compat.h selects
 * the row of the host being built against. Keep one row per line.
 *
 *       PHP  ZTS  zend_api   DLL               build identifier          */
#ifndef GVANE_COMPAT_BUILDS_H
#define GVANE_COMPAT_BUILDS_H

#define GV_WINDOWS_BUILDS(ROW) \
    ROW(503, 0, 20090626, "phpgvane530nts", "API20090626,NTS") \
    ROW(505, 1, 20121212, "phpgvane550",    "API20121212,TS") \
    ROW(506, 0, 20131226, "phpgvane560nts", "API20131226,NTS") \
    ROW(700, 0, 20151012, "phpgvane700nts", "API20151012,NTS") \
    ROW(701, 0, 20160303, "phpgvane710nts", "API20160303,NTS") \
    ROW(703, 0, 20180731, "phpgvane730nts", "API20180731,NTS") \
    ROW(704, 0, 20190902, "phpgvane740nts", "API20190902,NTS") \
    ROW(800, 0, 20200930, "phpgvane800nts", "API20200930,NTS,VS16") \
    ROW(801, 1, 20210902, "phpgvane810",    "API20210902,TS,VS16") \
    ROW(801, 0, 20210902, "phpgvane810nts", "API20210902,NTS,VS16") \
    ROW(802, 1, 20220829, "phpgvane820",    "API20220829,TS,VS16") \
    ROW(802, 0, 20220829, "phpgvane820nts", "API20220829,NTS,VS16") \
    ROW(803, 1, 20230831, "phpgvane830",    "API20230831,TS,VS16") \
    ROW(803, 0, 20230831, "phpgvane830nts", "API20230831,NTS,VS16") \
    ROW(804, 1, 20240924, "phpgvane840",    "API20240924,TS,VS17") \
    ROW(804, 0, 20240924, "phpgvane840nts", "API20240924,NTS,VS17") \
    ROW(805, 1, 20250925, "phpgvane850",    "API20250925,TS,VS17") \
    ROW(805, 0, 20250925, "phpgvane850nts", "API20250925,NTS,VS17") \
    ROW(806, 1, 20260924, "phpgvane860",    "API20260924,TS,VS17") \
    ROW(806, 0, 20260924, "phpgvane860nts", "API20260924,NTS,VS17")

/*
 * The compiler each PHP for Windows of the versions before 8.0 is built
 * with, as PHP's own release archives name it (php-7.4.x-nts-Win32-vc15-
 * x64.zip); tools/package --windows names the DLLs' archives the same way.
 * From PHP 8.0 on the row's build identifier names the compiler (",VS17")
 * and the archives take it from there, so a new PHP needs its rows above
 * and nothing here. Keep one entry per line.
 */
#define GV_WINDOWS_COMPILERS(COMPILER) \
    COMPILER(503, "vc9") \
    COMPILER(505, "vc11") \
    COMPILER(506, "vc11") \
    COMPILER(700, "vc14") \
    COMPILER(701, "vc14") \
    COMPILER(703, "vc15") \
    COMPILER(704, "vc15")

/* PHP for Windows takes and shows file names in UTF-8 from 7.1 on, in the
 * system's ANSI code page before. */
static constexpr bool gvWindowsAnsiNames(int php)
{
    return php < 701;
}

/* The table as data, for compat.h and for the table's own check. */
struct GvWindowsBuild {
    int php;
    int zts;
    long zendApi;
    const char *dll;
    const char *buildId;
};

#define GV_WINDOWS_AS_DATA(php, zts, api, dll, id) { php, zts, api, dll, id },
static constexpr GvWindowsBuild gvWindowsBuilds[] = { GV_WINDOWS_BUILDS(GV_WINDOWS_AS_DATA) };
#undef GV_WINDOWS_AS_DATA

struct GvWindowsCompiler {
    int php;
    const char *compiler;
};

#define GV_WINDOWS_AS_DATA(php, compiler) { php, compiler },
static constexpr GvWindowsCompiler gvWindowsCompilers[] = { GV_WINDOWS_COMPILERS(GV_WINDOWS_AS_DATA) };
#undef GV_WINDOWS_AS_DATA

#endif /* GVANE_COMPAT_BUILDS_H */
