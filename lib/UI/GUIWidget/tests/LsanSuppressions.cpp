// Leak checks in sanitizer builds: fontconfig and, on a real display, the
// session bus library keep allocations they never free once Qt has used
// them; they are not the program's.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus-1\n";
}
