// Leak checks in sanitizer builds: fontconfig and, on a real display, the
// session bus library keep allocations they never free once Qt has used
// them, and the offscreen platform keeps its screen after the application
// object of a program started in a test is deleted; they are not the
// program's. On a real display the accessibility bridge also starts Qt's
// D-Bus thread, which Qt ends while the process exits: that thread's own
// data is freed by the thread's last step, which the exit's leak check can
// overtake on a loaded machine. A thread object leaked by our code is still
// reported: its own allocation has no frame of Qt's constructor.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus-1\nleak:libqoffscreen\nleak:QThread::QThread\n";
}
