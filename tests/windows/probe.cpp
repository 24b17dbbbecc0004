/*
 * A stand-in for the extension's DLL, built from the same platform layer,
 * engine binding and load-time hook (module/attach.cpp): it records its
 * own path when attached, as module/ does, and lets loader.exe bind the
 * engine and look at the outcome.
 * Built twice: as for a PHP that names files in UTF-8 (probe.dll), and
 * with PROBE_ANSI_NAMES as for one that names them in the ANSI code page
 * (probe-ansi.dll).
 */
#include "bridge/binding.h"
#include "module/attach.h"
#include "platform/platform.h"

#define PROBE_EXPORT extern "C" __declspec(dllexport)

#ifndef PROBE_ANSI_NAMES
# define PROBE_ANSI_NAMES false
#endif
static char ownPath[GV_PATH_MAX];
static int attachCalls;

void onModuleAttach(void)
{
    gvNameFilesInAnsi(PROBE_ANSI_NAMES);
    if (!gvOwnPath(ownPath, sizeof ownPath)) {
        ownPath[0] = '\0';
    }
    attachCalls++;
}

PROBE_EXPORT const char *probeOwnPath(void)
{
    return ownPath;
}

PROBE_EXPORT int probeAttachCalls(void)
{
    return attachCalls;
}

/* What the module's start-up does with its recorded path. */
PROBE_EXPORT RunMethodFunc probeBind(char *message, char *reasons)
{
    return bindEngine(ownPath, message, reasons);
}

/* Where the module looks for the engine, for a path of its own that no
 * directory under wine can give it: wine neither makes nor lists names
 * that hold a lone surrogate, which Windows allows. */
PROBE_EXPORT void probeBeside(const char *modulePath, char *buffer, size_t size)
{
    gvEngineBeside(modulePath, buffer, size);
}
