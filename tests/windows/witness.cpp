/*
 * Counts the thread notifications the loader delivers to a DLL, so that
 * the thread case can tell "the platform layer ignored them" from "there
 * were none".
 */
#include <windows.h>

static LONG threadAttaches;
static LONG threadDetaches;

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_THREAD_ATTACH) {
        InterlockedIncrement(&threadAttaches);
    } else if (reason == DLL_THREAD_DETACH) {
        InterlockedIncrement(&threadDetaches);
    }
    return TRUE;
}

extern "C" __declspec(dllexport) void witnessCounts(LONG *attaches, LONG *detaches)
{
    *attaches = threadAttaches;
    *detaches = threadDetaches;
}
