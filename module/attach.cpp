/*
 * The load-time hook. The host reads the module record as soon as the
 * system has loaded this file, and the system's attach notification is
 * the one moment before that: DllMain's process attach on Windows, a
 * load-time constructor elsewhere. Thread attach and detach and process
 * detach change nothing: the path is recorded once, and the engine stays
 * loaded until the process ends.
 *
 * No PHP header is read here, so that the Windows tests can build this
 * very hook into a probe of their own.
 */
#include "module/attach.h"

#if defined(_WIN32)
# include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    (void)instance;
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH) {
        onModuleAttach();
    }
    return TRUE;
}
#else
__attribute__((constructor)) static void attachModule(void)
{
    onModuleAttach();
}
#endif
