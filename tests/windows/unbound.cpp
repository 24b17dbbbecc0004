/* A loadable DLL without runMethod: the binding must refuse it rather
 * than fall back to another copy. */
extern "C" __declspec(dllexport) int gvaneFixture(void)
{
    return 1;
}
