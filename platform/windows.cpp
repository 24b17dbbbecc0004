/*
 * Loader, path and memory services on Windows (the DLL services).
 *
 * Every path goes through the wide (UTF-16) calls, which take any name the
 * file system holds. The ANSI calls turn a letter outside the system's
 * code page into '?' or a look-alike, so that a module in C:\Users\Zoë\...
 * on a Cyrillic system, or in a Cyrillic or CJK directory anywhere, would
 * look for its engine in a directory that does not exist. Across this
 * layer's functions a path is UTF-8; only the messages take the host's
 * encoding.
 */
#include "platform/platform.h"
#include "gvane/engine.h"

#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

/* The loading message names the candidate path in full, never cut. */
static_assert(GV_PATH_MAX + sizeof "Error loading \"\" [error code = -2147483648]\n" <= GVANE_MESSAGE_SIZE,
              "a path beside the module must fit the loading message");

/* Written once, when the module's file is attached, before anything is
 * loaded. */
static bool hostNamesInAnsi;

void gvNameFilesInAnsi(bool ansi)
{
    hostNamesInAnsi = ansi;
}

/* ---- Names as UTF-8 ---------------------------------------------------- */

/*
 * A Windows file name is a sequence of 16-bit units that need not be valid
 * UTF-16: a lone surrogate is a legal name. The system's conversion to
 * UTF-8 writes U+FFFD for one, which names another file; here it becomes
 * the three bytes UTF-8 gives any other unit of that value, so that every
 * name comes back from its UTF-8 form to the file it was.
 */
static bool isHighSurrogate(wchar_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

static bool isLowSurrogate(wchar_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

/* The character at text, a surrogate pair or one unit, as UTF-8 into out
 * (four bytes): its length in bytes, with the units it took in *units. */
static int utf8Character(const wchar_t *text, char *out, int *units)
{
    unsigned long code = text[0];
    *units = 1;
    if (isHighSurrogate(text[0]) && isLowSurrogate(text[1])) {
        code = 0x10000 + ((code - 0xD800) << 10) + (static_cast<unsigned long>(text[1]) - 0xDC00);
        *units = 2;
    }
    if (code < 0x80) {
        out[0] = static_cast<char>(code);
        return 1;
    }
    if (code < 0x800) {
        out[0] = static_cast<char>(0xC0 | code >> 6);
        out[1] = static_cast<char>(0x80 | (code & 0x3F));
        return 2;
    }
    if (code < 0x10000) {
        out[0] = static_cast<char>(0xE0 | code >> 12);
        out[1] = static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out[2] = static_cast<char>(0x80 | (code & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | code >> 18);
    out[1] = static_cast<char>(0x80 | (code >> 12 & 0x3F));
    out[2] = static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out[3] = static_cast<char>(0x80 | (code & 0x3F));
    return 4;
}

/* A name as UTF-8; false when it does not fit whole. */
static bool toUtf8(const wchar_t *name, char *buffer, size_t size)
{
    size_t used = 0;
    for (int units; *name; name += units) {
        char piece[4];
        size_t length = static_cast<size_t>(utf8Character(name, piece, &units));
        if (used + length >= size) {
            return false;
        }
        memcpy(buffer + used, piece, length);
        used += length;
    }
    if (size == 0) {
        return false;
    }
    buffer[used] = '\0';
    return true;
}

/* UTF-8 back to the units of a name; false for bytes that are not UTF-8,
 * or a name that does not fit whole. */
static bool fromUtf8(const char *text, wchar_t *buffer, size_t size)
{
    const unsigned char *byte = reinterpret_cast<const unsigned char *>(text);
    size_t used = 0;
    while (*byte) {
        unsigned long code;
        int extra;
        if (*byte < 0x80) {
            code = *byte;
            extra = 0;
        } else if ((*byte & 0xE0) == 0xC0) {
            code = *byte & 0x1F;
            extra = 1;
        } else if ((*byte & 0xF0) == 0xE0) {
            code = *byte & 0x0F;
            extra = 2;
        } else if ((*byte & 0xF8) == 0xF0) {
            code = *byte & 0x07;
            extra = 3;
        } else {
            return false;
        }
        /* A NUL is no continuation byte: the string's end stops it. */
        for (byte++; extra > 0; extra--, byte++) {
            if ((*byte & 0xC0) != 0x80) {
                return false;
            }
            code = code << 6 | (*byte & 0x3F);
        }
        if (code > 0x10FFFF) {
            return false;
        }
        size_t units = code >= 0x10000 ? 2 : 1;
        if (used + units >= size) {
            return false;
        }
        if (units == 2) {
            code -= 0x10000;
            buffer[used++] = static_cast<wchar_t>(0xD800 + (code >> 10));
            buffer[used++] = static_cast<wchar_t>(0xDC00 + (code & 0x3FF));
        } else {
            buffer[used++] = static_cast<wchar_t>(code);
        }
    }
    if (size == 0) {
        return false;
    }
    buffer[used] = L'\0';
    return true;
}

/* Text as the host writes file names: UTF-8, or the ANSI code page through
 * the system's own conversion, the one the ANSI calls of an older PHP get
 * their names from (a letter the code page lacks becomes a look-alike or
 * '?'). Cut at a character's end when it does not fit. */
static void toHostText(const wchar_t *text, char *buffer, size_t size)
{
    if (size == 0) {
        return;
    }
    size_t used = 0;
    for (int units; *text; text += units) {
        char piece[8];
        int length = utf8Character(text, piece, &units);
        if (hostNamesInAnsi) {
            length = WideCharToMultiByte(CP_ACP, 0, text, units, piece, sizeof piece, NULL, NULL);
        }
        if (length <= 0 || used + static_cast<size_t>(length) >= size) {
            break;
        }
        memcpy(buffer + used, piece, static_cast<size_t>(length));
        used += static_cast<size_t>(length);
    }
    buffer[used] = '\0';
}

/* ---- The module's path ------------------------------------------------- */

bool gvOwnPath(char *buffer, size_t size)
{
    /* The DLL that holds this very function: this module, however the host
     * named it when it loaded it. */
    HMODULE ownModule;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(&gvOwnPath), &ownModule)) {
        return false;
    }
    /* Windows loads a DLL from a path within its limit of MAX_PATH units,
     * the NUL included. A result that fills the whole buffer is a path cut
     * short (and older systems leave it unterminated): an engine beside a
     * cut path would be looked for in some other directory. */
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(ownModule, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        return false;
    }
    path[length] = L'\0';
    return toUtf8(path, buffer, size);
}

void gvEngineBeside(const char *modulePath, char *buffer, size_t size)
{
    /* Sized so that any path within the platform's limit splits without
     * error: the checks keep the secure variants from ever reaching their
     * invalid-parameter handler, which by default ends the process. */
    wchar_t path[GV_PATH_MAX];
    wchar_t drive[_MAX_DRIVE];
    wchar_t directory[GV_PATH_MAX];
    wchar_t candidate[GV_PATH_MAX];
    if (fromUtf8(modulePath, path, GV_PATH_MAX)
        && _wsplitpath_s(path, drive, _MAX_DRIVE, directory, GV_PATH_MAX, NULL, 0, NULL, 0) == 0
        && wcslen(drive) + wcslen(directory) + sizeof GV_ENGINE_FILE <= GV_PATH_MAX
        && _wmakepath_s(candidate, GV_PATH_MAX, drive, directory, L"" GV_ENGINE_FILE, NULL) == 0
        && toUtf8(candidate, buffer, size)) {
        return;
    }
    memcpy(buffer, GV_ENGINE_FILE, sizeof GV_ENGINE_FILE);
}

void gvPathForMessage(const char *path, char *buffer, size_t size)
{
    wchar_t name[GV_PATH_MAX];
    if (fromUtf8(path, name, GV_PATH_MAX)) {
        toHostText(name, buffer, size);
    } else {
        snprintf(buffer, size, "%s", path);
    }
}

/* ---- Failures ---------------------------------------------------------- */

/* Written only while the module starts, before any script runs. */
static int lastError;
static char lastReason[GV_REASON_SIZE];

/* Some of the system's texts name the file through an insert ("%1 is not a
 * valid Win32 application."). It is filled with the name that was tried,
 * as Windows' own dialogs do; only the first, so that a name holding "%1"
 * cannot fill itself again. */
static void fillInsert(wchar_t *text, size_t size, const wchar_t *name)
{
    wchar_t *insert = wcsstr(text, L"%1");
    if (!insert) {
        return;
    }
    wchar_t rest[GV_REASON_SIZE];
    size_t restLength = wcslen(insert + 2);
    wmemcpy(rest, insert + 2, restLength);
    size_t room = size - 1 - static_cast<size_t>(insert - text);
    size_t nameLength = wcslen(name) < room ? wcslen(name) : room;
    wmemcpy(insert, name, nameLength);
    room -= nameLength;
    restLength = restLength < room ? restLength : room;
    wmemcpy(insert + nameLength, rest, restLength);
    insert[nameLength + restLength] = L'\0';
}

/* The system's text for the code: the text a user can look up, where the
 * code alone says little. Windows does not say which DLL was missing, so
 * the caller names the path it tried. The text's own line break is
 * dropped, as it goes inside a one-line message. Inserts are not given to
 * FormatMessage: a text with an insert the call did not supply would read
 * past its arguments. The wide call, so that the text reaches a host that
 * reads UTF-8 in UTF-8, whatever the system's language. */
static void keepFailure(DWORD code, const wchar_t *name)
{
    lastError = static_cast<int>(code);
    wchar_t text[GV_REASON_SIZE];
    DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL,
                                  code, 0, text, GV_REASON_SIZE, NULL);
    if (length == 0) {
        snprintf(lastReason, sizeof lastReason, "error code %lu", code);
        return;
    }
    while (length > 0 && (text[length - 1] == L'\r' || text[length - 1] == L'\n'
                          || text[length - 1] == L' ')) {
        text[--length] = L'\0';
    }
    fillInsert(text, GV_REASON_SIZE, name);
    toHostText(text, lastReason, sizeof lastReason);
}

/* ---- Loading ----------------------------------------------------------- */

/*
 * How Windows looks for the DLLs an engine loaded by its full path imports,
 * each way tried only when the one before failed:
 *
 * 1. LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR with LOAD_LIBRARY_SEARCH_DEFAULT_DIRS:
 *    the engine's own directory, where its makers ship what it needs, then
 *    the program's directory, System32 and the directories the process
 *    added for such loads. Neither the current directory nor PATH. Windows
 *    before 8 without update KB2533623 knows neither flag and fails with
 *    ERROR_INVALID_PARAMETER.
 * 2. LOAD_WITH_ALTERED_SEARCH_PATH, known to every Windows: the engine's
 *    directory in place of the program's, then the system directories,
 *    the Windows directory, the current directory and PATH.
 * 3. No flag: the standard order, in which the engine was always loaded:
 *    the program's directory, the system directories, the Windows
 *    directory, the current directory and PATH, but not the engine's own.
 *
 * So an engine whose DLLs lie beside it, beside the program or in System32
 * never has one looked for in the current directory, and every engine that
 * loaded by the standard order still does. A failed load leaves nothing
 * behind, and none of these changes how anything else in the process
 * loads. The failure kept is that of the standard order.
 */
static HMODULE loadByPath(const wchar_t *path)
{
    static const DWORD dependencySearches[] = {
        LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS,
        LOAD_WITH_ALTERED_SEARCH_PATH,
        0,
    };
    HMODULE library = NULL;
    for (DWORD flags : dependencySearches) {
        library = LoadLibraryExW(path, NULL, flags);
        if (library) {
            break;
        }
    }
    return library;
}

/* Loads name from directory (length units, no NUL needed) when a file of
 * that name is there, true then whether it loaded or not. */
static bool loadFrom(const wchar_t *directory, size_t length, const wchar_t *name, HMODULE *library)
{
    wchar_t path[MAX_PATH];
    size_t nameLength = wcslen(name);
    bool separator = length > 0 && directory[length - 1] != L'\\' && directory[length - 1] != L'/';
    if (length == 0 || length + separator + nameLength >= MAX_PATH) {
        return false;
    }
    wmemcpy(path, directory, length);
    if (separator) {
        path[length++] = L'\\';
    }
    wmemcpy(path + length, name, nameLength + 1);
    DWORD attributes = GetFileAttributesW(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return false;
    }
    *library = loadByPath(path);
    return true;
}

/* Whether a PATH entry names a directory on its own: "C:\x", "\\server\x"
 * or "\x" (from the current drive's root). "x", ".", "..\x" and "C:x" lie
 * under the current directory. */
static bool isAbsolute(const wchar_t *entry, size_t length)
{
    if (length >= 1 && (entry[0] == L'\\' || entry[0] == L'/')) {
        return true;
    }
    return length >= 3 && ((entry[0] >= L'A' && entry[0] <= L'Z') || (entry[0] >= L'a' && entry[0] <= L'z'))
           && entry[1] == L':' && (entry[2] == L'\\' || entry[2] == L'/');
}

/* Written only while the module starts. An environment variable holds at
 * most 32767 units. */
static wchar_t pathVariable[32768];

/*
 * The standard search for a DLL by name, without the current directory:
 * the program's directory, the system directory, the 16-bit system
 * directory, the Windows directory, then PATH. Windows' own search puts
 * the current directory before PATH, and has no call that leaves it out of
 * one load only: SetDllDirectory and SetDefaultDllDirectories change every
 * later load in the process, PHP's and other extensions' too. So the
 * directories are walked here. As in Windows' search the first directory
 * with a file of that name ends it: that file is loaded by its full path,
 * and its failure is the search's. A relative PATH entry names a directory
 * under the current one, and is passed over too.
 */
static HMODULE searchFor(const wchar_t *name)
{
    HMODULE library = NULL;
    wchar_t directory[MAX_PATH];

    DWORD length = GetModuleFileNameW(NULL, directory, MAX_PATH);
    if (length > 0 && length < MAX_PATH) {
        while (length > 0 && directory[length - 1] != L'\\' && directory[length - 1] != L'/') {
            length--;
        }
        if (loadFrom(directory, length, name, &library)) {
            return library;
        }
    }

    UINT system = GetSystemDirectoryW(directory, MAX_PATH);
    if (system > 0 && system < MAX_PATH && loadFrom(directory, system, name, &library)) {
        return library;
    }
    UINT windows = GetWindowsDirectoryW(directory, MAX_PATH);
    if (windows > 0 && windows + sizeof "\\System" < MAX_PATH) {
        wmemcpy(directory + windows, L"\\System", sizeof "\\System");
        if (loadFrom(directory, windows + sizeof "\\System" - 1, name, &library)
            || loadFrom(directory, windows, name, &library)) {
            return library;
        }
    }

    DWORD variable = GetEnvironmentVariableW(L"PATH", pathVariable, sizeof pathVariable / sizeof pathVariable[0]);
    if (variable > 0 && variable < sizeof pathVariable / sizeof pathVariable[0]) {
        for (const wchar_t *entry = pathVariable; *entry;) {
            size_t entryLength = wcscspn(entry, L";");
            const wchar_t *next = entry + entryLength + (entry[entryLength] ? 1 : 0);
            /* Quotes that keep a directory's name together are no part of it. */
            if (entryLength >= 2 && entry[0] == L'"' && entry[entryLength - 1] == L'"') {
                entry++;
                entryLength -= 2;
            }
            if (isAbsolute(entry, entryLength) && loadFrom(entry, entryLength, name, &library)) {
                return library;
            }
            entry = next;
        }
    }

    SetLastError(ERROR_MOD_NOT_FOUND);
    return NULL;
}

void *gvOpenLibrary(const char *name)
{
    wchar_t wide[GV_PATH_MAX];
    HMODULE library = NULL;
    if (!fromUtf8(name, wide, GV_PATH_MAX)) {
        wide[0] = L'\0';
        SetLastError(ERROR_INVALID_NAME);
    } else if (wcspbrk(wide, L"\\/:")) {
        library = loadByPath(wide);
    } else {
        library = searchFor(wide);
    }
    if (!library) {
        keepFailure(GetLastError(), wide);
    }
    return library;
}

void *gvFindSymbol(void *library, const char *name)
{
    FARPROC address = GetProcAddress(static_cast<HMODULE>(library), name);
    if (!address) {
        DWORD code = GetLastError();
        wchar_t wide[256];
        if (!fromUtf8(name, wide, sizeof wide / sizeof wide[0])) {
            wide[0] = L'\0';
        }
        keepFailure(code, wide);
    }
    return reinterpret_cast<void *>(address);
}

int gvLastError(void)
{
    return lastError;
}

const char *gvLastReason(void)
{
    return lastReason;
}

/* Windows gives large pages only to processes holding the "lock pages in
 * memory" privilege, and only to memory allocated as such, never to a
 * block the host's allocator already has: none are asked for. */
size_t gvLargePageSize(void)
{
    return 0;
}

void gvAdviseLargePages(void *start, size_t size)
{
    (void)start;
    (void)size;
}

void gvGatherLargePage(void *start, size_t largePage)
{
    (void)start;
    (void)largePage;
}
