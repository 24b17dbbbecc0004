/*
 * Loads probe.dll the way a host loads the extension, binds the engine
 * through it and prints what happened, one fact per line, for the cases
 * of tests/windows/run.
 *
 *   loader.exe MODULE [--path DIR] [--threads N] [--beside HEX]
 *
 * --path puts DIR at the front of PATH before the module is loaded: PATH
 * is the part of the engine's search by name a user sets. The current
 * directory, which that search leaves out, is the one wine was started in.
 * --threads starts and ends N threads once the module is attached, so that
 * it receives thread attach and detach notifications. --beside prints,
 * rather than binding, the engine's path the module would try for a module
 * path given as the hex of its UTF-8 bytes, bytes outside printable ASCII
 * as \xNN. Paths are printed in UTF-8.
 */
#include "bridge/binding.h"

#include <windows.h>
#include <shellapi.h>
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

typedef const char *(*OwnPathFunc)(void);
typedef int (*AttachCallsFunc)(void);
typedef RunMethodFunc (*BindFunc)(char *message, char *reasons);
typedef void (*WitnessFunc)(LONG *attaches, LONG *detaches);
typedef void (*BesideFunc)(const char *modulePath, char *buffer, size_t size);

static DWORD WINAPI idle(LPVOID)
{
    return 0;
}

/* The file a loaded module came from, in UTF-8, or "none". */
static const char *moduleFile(HMODULE module, char *buffer, int size)
{
    wchar_t name[32768];
    DWORD length = module ? GetModuleFileNameW(module, name, 32768) : 0;
    if (length == 0 || length >= 32768
        || !WideCharToMultiByte(CP_UTF8, 0, name, -1, buffer, size, NULL, NULL)) {
        return "none";
    }
    return buffer;
}

/* Fills the stack below the caller's frame with a pattern, so that a text
 * the module builds there and leaves unterminated, or reads before
 * writing, shows it rather than stopping at the zeros of a fresh stack. */
static __attribute__((noinline)) void dirtyStack(void)
{
    volatile char junk[256 * 1024];
    for (size_t i = 0; i < sizeof junk; i++) {
        junk[i] = 'A';
    }
}

/* Bytes from their hex (a wide command-line argument), NUL-terminated. */
static void fromHex(const wchar_t *hex, char *bytes, size_t size)
{
    size_t used = 0;
    for (; hex[0] && hex[1] && used + 1 < size; hex += 2) {
        wchar_t pair[3] = {hex[0], hex[1], L'\0'};
        bytes[used++] = static_cast<char>(wcstoul(pair, NULL, 16));
    }
    bytes[used] = '\0';
}

static void printEscaped(const char *text)
{
    for (const unsigned char *byte = reinterpret_cast<const unsigned char *>(text); *byte; byte++) {
        printf(*byte >= 0x20 && *byte < 0x7F ? "%c" : "\\x%02x", *byte);
    }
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

int main()
{
    /* Plain \n line ends, and the engine's message shown as it is. */
    _setmode(_fileno(stdout), _O_BINARY);
    /* The wide command line: the cases' directories have names outside the
     * ANSI code page. */
    int argc = 0;
    wchar_t **argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc < 2) {
        fprintf(stderr, "usage: loader MODULE [--path DIR] [--threads N] [--beside HEX]\n");
        return 2;
    }
    int threads = 0;
    const wchar_t *beside = NULL;
    for (int i = 2; i + 1 < argc; i += 2) {
        if (wcscmp(argv[i], L"--path") == 0) {
            static wchar_t path[65536];
            static wchar_t rest[32768];
            if (!GetEnvironmentVariableW(L"PATH", rest, 32768)) {
                rest[0] = L'\0';
            }
            _snwprintf(path, 65535, L"%ls;%ls", argv[i + 1], rest);
            path[65535] = L'\0';
            SetEnvironmentVariableW(L"PATH", path);
        } else if (wcscmp(argv[i], L"--threads") == 0) {
            threads = _wtoi(argv[i + 1]);
        } else if (wcscmp(argv[i], L"--beside") == 0) {
            beside = argv[i + 1];
        }
    }

    HMODULE witness = NULL;
    if (threads > 0) {
        wchar_t own[MAX_PATH];
        GetModuleFileNameW(NULL, own, MAX_PATH);
        wcscpy(wcsrchr(own, L'\\') + 1, L"witness.dll");
        witness = LoadLibraryW(own);
        if (!witness) {
            printf("loader: cannot load witness.dll [error code = %lu]\n", GetLastError());
            return 2;
        }
    }

    /* The wide call: the ANSI one stops at MAX_PATH, and the long path
     * cases load the module from deeper directories. */
    HMODULE probe = LoadLibraryW(argv[1]);
    if (!probe) {
        printf("loader: cannot load the module [error code = %lu]\n", GetLastError());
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

    if (beside) {
        static char path[GV_PATH_MAX], candidate[GV_PATH_MAX];
        fromHex(beside, path, sizeof path);
        reinterpret_cast<BesideFunc>(need(probe, "probeBeside"))(path, candidate, sizeof candidate);
        printf("beside: ");
        printEscaped(candidate);
        printf("\n");
        return 0;
    }

    char message[GVANE_MESSAGE_SIZE] = "";
    static char reasons[GV_REASONS_SIZE];
    static char file[3 * 32768];
    dirtyStack();
    RunMethodFunc entry = bind(message, reasons);
    if (entry) {
        HMODULE engine = NULL;
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS
                               | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           reinterpret_cast<LPCWSTR>(entry), &engine);
        printf("bound: %s\n", moduleFile(engine, file, sizeof file));
        /* The DLL an engine imports, when it imports one: which of the
         * copies in the cases' places it got. */
        HMODULE dependency = GetModuleHandleW(L"gvanedep.dll");
        if (dependency) {
            printf("its gvanedep.dll: %s\n", moduleFile(dependency, file, sizeof file));
        }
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
    printf("still loaded: %s\n", moduleFile(GetModuleHandleW(L"gvane.dll"), file, sizeof file));
    return 0;
}
