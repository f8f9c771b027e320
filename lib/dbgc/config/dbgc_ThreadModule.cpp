#include "TMS/AbstractThread.h"
#include "TMS/ThreadRepository.h"
#include "dbgc/config/dbgc_DebugModules.h"
#include "jlib/jlib_util.h"

namespace DBGC {

namespace {
const unsigned int kThreadFail = 0x80000000u;

const char* const kThreadHelp[] = {
    "Thread Command help -----------------\n",
    " (STA_IDX:start index, END_IDX:end index)\n",
    "help | ?                                                :help\n",
    "tlist                                                   :thread list\n",
    "tlog  {ThreadName|TaskID} [STA_IDX(dec)] [END_IDX(dec)] :thread log\n",
    "tlogc {ThreadName|TaskID}                               :thread log clear\n",
    "\n",
};

const char* statusText(int status)
{
    static const char* const kTexts[] = {"UNINITIALIZED", "OPENING", "STOP",   "RUN",
                                         "PAUSE",         "CLOSING", "CLOSED", "DESTROY"};
    return status >= 0 && status < 8 ? kTexts[status] : "UNKNOWN";
}

const char* nameOf(TMS::AbstractThread& thread)
{
    // The repository's stand-in for a missing thread carries a name of its own.
    const char* name = thread.isNull() ? nullptr : thread.getThreadName();
    return name != nullptr ? name : "";
}

// A word with a letter names a thread, digits only give a task id.
TMS::AbstractThread& findThread(const StringElement& word)
{
    for (const char* p = word.c_str(); p != nullptr && *p != '\0'; ++p) {
        if (jlib_isalpha(static_cast<unsigned char>(*p))) {
            return *TMS::getThreadByName(word.c_str());
        }
    }
    return *TMS::getThreadByTaskId(static_cast<unsigned short>(word.dec2UInt()));
}

unsigned int threadList(DebugConsole& console)
{
    (void)console.startOutput();
    (void)console.output("  [ ThreadName ] [TaskID] [LogSize] [ElapseCount] [Status]\n");
    for (auto it = TMS::threadMapBegin(); it != TMS::threadMapEnd(); ++it) {
        TMS::AbstractThread& thread = *it->second;
        (void)console.output("  %-16s %4d        %2d     %10d   %-s\n", nameOf(thread),
                             static_cast<int>(thread.getTaskId()), static_cast<int>(thread.logger().size()),
                             static_cast<int>(thread.calcElapseCount()), statusText(thread.getStatus()));
    }
    (void)console.endOutput();
    return 0;
}

unsigned int threadLog(DebugConsole& console, unsigned int argc, const StringElement* argv)
{
    if (argc < 2) {
        return kThreadFail;
    }
    unsigned int start = 0;
    unsigned int end = 0xFFFFFFFFu;
    if (argc >= 3 && (argv[2].dec2UInt(&start) & kThreadFail) != 0) {
        return kThreadFail;
    }
    if (argc == 4 && (argv[3].dec2UInt(&end) & kThreadFail) != 0) {
        return kThreadFail;
    }
    TMS::AbstractThread& thread = findThread(argv[1]);
    const unsigned int size = thread.logger().size();
    if (size == 0 || (size & kThreadFail) != 0) {
        return kThreadFail;
    }
    if (end >= size) {
        end = size - 1;
    }
    if (end < start) {
        return kThreadFail;
    }
    (void)console.startOutput();
    (void)console.output("[THREAD:%s]\n", nameOf(thread));
    for (unsigned int i = start; i <= end; ++i) {
        char line[256];
        line[0] = '\0';
        (void)thread.logger().get(i, line, sizeof(line));
        (void)console.output("%02d)%s", static_cast<int>(i), line);
    }
    (void)console.endOutput();
    return 0;
}

unsigned int threadLogClear(DebugConsole& console, unsigned int argc, const StringElement* argv)
{
    if (argc < 2) {
        return kThreadFail;
    }
    TMS::AbstractThread& thread = findThread(argv[1]);
    (void)console.output("[THREAD:%s] logs clear\n", nameOf(thread));
    (void)thread.logger().clear();
    return 0;
}
}  // namespace

unsigned int dbgThreadModule(DebugConsole& console, unsigned int argc, const StringElement* argv)
{
    if (argc == 0) {
        return kThreadFail;
    }
    const StringElement& command = argv[0];
    if (dbgIsHelpWord(command)) {
        return dbgPrintLines(console, kThreadHelp);
    }
    if (command == "tlist") {
        return threadList(console);
    }
    if (command == "tlog") {
        return threadLog(console, argc, argv);
    }
    if (command == "tlogc") {
        return threadLogClear(console, argc, argv);
    }
    return 0;
}

}  // namespace DBGC
