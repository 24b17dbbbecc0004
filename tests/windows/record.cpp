/*
 * Loads a module DLL the way a host does, calls its get_module and prints
 * the record's identity, one field a line, for tests/windows/run:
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
    return 0;
}
