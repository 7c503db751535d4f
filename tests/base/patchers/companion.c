/* A library that a patcher imports from the directory it was extracted into. */
__declspec(dllexport) int companionAnswer(void)
{
    return 42;
}
