/*
 * Loads probe.dll the way a host loads the extension, binds the engine
 * through it and prints what happened, one fact per line, for the cases
 * of tests/windows/run.
 *
 *   loader.exe MODULE [--path DIR] [--threads N]
 *
 * --path puts DIR at the front of PATH before the module is loaded. PATH
 * is the part of the standard DLL search a user sets, and the engine's
 * fallback load goes through that search; the current directory, another
 * part of it, is the one wine was started in. --threads starts and ends N
 * threads once the module is attached, so that it receives thread attach
 * and detach notifications.
 */
#include "bridge/binding.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef const char *(*OwnPathFunc)(void);
typedef int (*AttachCallsFunc)(void);
typedef RunMethodFunc (*BindFunc)(char *message, char *reasons);
typedef void (*WitnessFunc)(LONG *attaches, LONG *detaches);

static DWORD WINAPI idle(LPVOID)
{
    return 0;
}

/* The file a loaded module came from, or "none". */
static const char *moduleFile(HMODULE module, char *buffer, DWORD size)
{
    if (!module || !GetModuleFileNameA(module, buffer, size)) {
        return "none";
    }
    return buffer;
}

static void *need(HMODULE module, const char *name)
{
    void *address = reinterpret_cast<void *>(GetProcAddress(module, name));
    if (!address) {
        printf("loader: no %s [error code = %lu]\n", name, GetLastError());
        exit(2);
    }
    return address;
}

int main(int argc, char **argv)
{
    /* Plain \n line ends, and the engine's message shown as it is. */
    _setmode(_fileno(stdout), _O_BINARY);
    if (argc < 2) {
        fprintf(stderr, "usage: loader MODULE [--path DIR] [--threads N]\n");
        return 2;
    }
    int threads = 0;
    for (int i = 2; i + 1 < argc; i += 2) {
        if (strcmp(argv[i], "--path") == 0) {
            static char path[32768];
            const char *rest = getenv("PATH");
            snprintf(path, sizeof path, "%s;%s", argv[i + 1], rest ? rest : "");
            SetEnvironmentVariableA("PATH", path);
        } else if (strcmp(argv[i], "--threads") == 0) {
            threads = atoi(argv[i + 1]);
        }
    }

    HMODULE witness = NULL;
    if (threads > 0) {
        char own[MAX_PATH];
        GetModuleFileNameA(NULL, own, sizeof own);
        strcpy(strrchr(own, '\\') + 1, "witness.dll");
        witness = LoadLibraryA(own);
        if (!witness) {
            printf("loader: cannot load %s [error code = %lu]\n", own, GetLastError());
            return 2;
        }
    }

    /* The wide call: the ANSI one stops at MAX_PATH, and the long path
     * cases load the module from deeper directories. */
    static wchar_t module[32768];
    HMODULE probe = NULL;
    if (MultiByteToWideChar(CP_ACP, 0, argv[1], -1, module, 32768)) {
        probe = LoadLibraryW(module);
    }
    if (!probe) {
        printf("loader: cannot load %s [error code = %lu]\n", argv[1], GetLastError());
        return 2;
    }
    OwnPathFunc ownPath = reinterpret_cast<OwnPathFunc>(need(probe, "probeOwnPath"));
    AttachCallsFunc attachCalls = reinterpret_cast<AttachCallsFunc>(need(probe, "probeAttachCalls"));
    BindFunc bind = reinterpret_cast<BindFunc>(need(probe, "probeBind"));

    for (int i = 0; i < threads; i++) {
        HANDLE thread = CreateThread(NULL, 0, idle, NULL, 0, NULL);
        if (thread) {
            WaitForSingleObject(thread, INFINITE);
            CloseHandle(thread);
        }
    }

    printf("own: %s\n", ownPath());
    printf("attach calls: %d\n", attachCalls());
    if (witness) {
        LONG attaches, detaches;
        reinterpret_cast<WitnessFunc>(need(witness, "witnessCounts"))(&attaches, &detaches);
        printf("thread notifications: %ld attach, %ld detach\n", attaches, detaches);
    }

    char message[GVANE_MESSAGE_SIZE] = "";
    static char reasons[GV_REASONS_SIZE];
    char file[MAX_PATH];
    RunMethodFunc entry = bind(message, reasons);
    if (entry) {
        HMODULE engine = NULL;
        GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS
                               | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           reinterpret_cast<LPCSTR>(entry), &engine);
        printf("bound: %s\n", moduleFile(engine, file, sizeof file));
        return 0;
    }

    /* The message ends in a newline of its own; show it as \n. */
    size_t length = strlen(message);
    bool newline = length > 0 && message[length - 1] == '\n';
    printf("error: %.*s%s\n", static_cast<int>(newline ? length - 1 : length), message,
           newline ? "\\n" : "");
    if (reasons[0]) {
        printf("reasons: %s\n", reasons);
    }
    printf("still loaded: %s\n", moduleFile(GetModuleHandleA("gvane.dll"), file, sizeof file));
    return 0;
}
