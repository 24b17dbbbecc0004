/*
 * Loads a module DLL the way a host does, calls its get_module and prints
 * the record's identity, one field a line, for tests/windows/run, and from
 * PHP 8.4 on the numbers of arguments callmethod's calls without a frame
 * take:
 *
 *   record.exe MODULE
 *
 * The PHP DLL the module imports is host.dll under its PHP name, beside
 * this program, where Windows looks for imports first.
 */
#include "tests/windows/record.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <stdio.h>

typedef ModuleRecord *(*GetModuleFunc)(void);

template <typename Entry>
static void printFrameless(const Entry *entry)
{
    printf("%s without a frame:", entry->name);
    for (const FramelessInfo *info = entry->frameless; info && info->handler; info++) {
        printf(" %u", info->arguments);
    }
    printf("\n");
}

int main(int argc, char **argv)
{
    _setmode(_fileno(stdout), _O_BINARY);
    if (argc != 2) {
        fprintf(stderr, "usage: record MODULE\n");
        return 2;
    }
    HMODULE module = LoadLibraryA(argv[1]);
    if (!module) {
        printf("cannot load %s [error code = %lu]\n", argv[1], GetLastError());
        return 1;
    }
    GetModuleFunc getModule = reinterpret_cast<GetModuleFunc>(
        reinterpret_cast<void *>(GetProcAddress(module, "get_module")));
    if (!getModule) {
        printf("no get_module [error code = %lu]\n", GetLastError());
        return 1;
    }
    const ModuleRecord *record = getModule();
    printf("name: %s\n", record->name);
    printf("zend_api: %u\n", record->zendApi);
    printf("zts: %u\n", record->zts);
    printf("debug: %u\n", record->zendDebug);
    printf("build id: %s\n", record->buildId);
    if (record->zendApi >= RECORD_API_WIDE_FLAGS) {
        printFrameless(static_cast<const FunctionEntry84<unsigned long long> *>(record->functions));
    } else if (record->zendApi >= RECORD_API_FRAMELESS) {
        printFrameless(static_cast<const FunctionEntry84<unsigned int> *>(record->functions));
    }
    return 0;
}
