/* The DLL the engine in dependent.cpp imports. */
extern "C" __declspec(dllexport) const char *gvaneDependencyName(void)
{
    return "gvanedep.dll";
}
