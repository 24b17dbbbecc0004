/* A DLL with a section both writable and executable, as a linker script
 * or an assembler directive can make one: the hardening check of
 * tools/windows-dll must refuse it. */
asm(".section .wx,\"dwx\"\n.byte 0\n.text");

extern "C" __declspec(dllexport) int writableCode(void)
{
    return 0;
}
