// Leak checks in sanitizer builds: fontconfig and, on a real display, the
// session bus library keep allocations they never free once Qt has used
// them, and the offscreen platform keeps its screen after the application
// object of a program started in a test is deleted; they are not the
// program's.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus-1\nleak:libqoffscreen\n";
}
