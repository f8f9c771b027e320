// Debug print output, the logging hooks and the soft assertion.
#include "dbgc/dbgc_stdapi.h"

#include <stdio.h>
#include <string.h>

#include <atomic>
#include <mutex>
#include <new>

#include "dbgc/dbgc_DataLogger.h"
#include "jlib/JContainers.h"
#include "jlib/JHeap.h"
#include "jlib/jlib_util.h"
#include "oswrap/oswrap.h"

namespace {

typedef JLIB::JVector<DBGC::IDebugConsoleLowIO*> LowIOList;

const unsigned short kNoSemaphore = 0xFFFF;
const char kSemaphoreName[] = "DBGC";

std::atomic<unsigned short> g_semaphore(kNoSemaphore);
std::atomic<bool> g_finalized(false);
std::atomic<int> g_dbgMode(1);
std::mutex g_createLock;  // creation and deletion of the semaphore

// Per thread: the section is owned by the thread that took it.
thread_local unsigned int t_sectionDepth = 0;
thread_local unsigned short t_heldSemaphore = kNoSemaphore;
thread_local bool t_creationFailing = false;  // drops the soft assertion's own print
thread_local bool t_inOutput = false;         // a channel that prints reaches stdout only
// Log line state between head and message (same thread by contract).
thread_local unsigned int t_logDepth = 0;
// The name is copied: the caller's text need not outlive the head call.
thread_local char t_logSource[256];
// The head waits for its message: the console's own replies, echo and prompt
// take no lock, so only a line sent in one piece keeps them out of it.
thread_local char t_logHead[sizeof(t_logSource) + 16];
thread_local bool t_logHasSource = false;
thread_local unsigned int t_logLine = 0;

// Built once on heap 0 and kept for the whole process: late output at exit
// must never meet a destroyed list.
LowIOList& lowIOList()
{
    alignas(LowIOList) static unsigned char storage[sizeof(LowIOList)];
    static LowIOList* list =
        new (storage) LowIOList(DBGC_MAX_LOWIO, JLIB::JAllocator<DBGC::IDebugConsoleLowIO*>(JLIB::HeapId(0), "DBGC::gLowIOList"));
    return *list;
}

// Still the semaphore this module created? An OS-wrapper restart (tests)
// drops every object, and its id may then belong to someone else.
bool semaphoreAlive(unsigned short id)
{
    unsigned short found = 0;
    return oswrap_VinqSem(&found, kSemaphoreName) == OSWRAP_E_OK && found == id;
}

// Makes the critical section ready: its id, or kNoSemaphore.
unsigned short readySection()
{
    if (t_sectionDepth > 0) {
        return t_heldSemaphore;
    }
    if (g_finalized.load()) {
        return kNoSemaphore;
    }
    unsigned short id = g_semaphore.load();
    if (id != kNoSemaphore && semaphoreAlive(id)) {
        return id;
    }
    if (t_creationFailing) {
        return kNoSemaphore;
    }
    {
        std::lock_guard<std::mutex> guard(g_createLock);
        if (g_finalized.load()) {
            return kNoSemaphore;
        }
        id = g_semaphore.load();
        if (id != kNoSemaphore && semaphoreAlive(id)) {
            return id;
        }
        T_OSF_CSEM record = {};
        record.isemcnt = 1;
        record.maxsem = 1;
        record.name = kSemaphoreName;
        unsigned short created = 0;
        if (oswrap_AcreSem(&created, &record) == OSWRAP_E_OK && created != 0) {
            g_semaphore.store(created);
            return created;
        }
        g_semaphore.store(kNoSemaphore);
    }
    t_creationFailing = true;
    jlib_cfg_dbgbrk("lib/dbgc/dbgc_stdapi", 61);
    t_creationFailing = false;
    return kNoSemaphore;
}

int enterSection(unsigned short id)
{
    if (t_sectionDepth > 0) {
        ++t_sectionDepth;
        return OSWRAP_E_OK;
    }
    const int result = oswrap_WaiSem(id);
    if (result >= 0) {
        t_heldSemaphore = id;
        t_sectionDepth = 1;
    }
    return result;
}

int leaveSection()
{
    if (t_sectionDepth == 0) {
        return DBGC_E_FAIL;  // not held by this thread
    }
    if (--t_sectionDepth > 0) {
        return OSWRAP_E_OK;
    }
    const unsigned short id = t_heldSemaphore;
    t_heldSemaphore = kNoSemaphore;
    return oswrap_SigSem(id);
}

// Sends text to every channel (only while this thread holds the section,
// which guards the list) and to standard output. Returns its length.
int output(const char* text)
{
    const size_t length = strlen(text);
    if (t_sectionDepth > 0 && !t_inOutput) {
        t_inOutput = true;
        LowIOList& list = lowIOList();
        for (LowIOList::iterator it = list.begin(); it != list.end(); ++it) {
            DBGC::IDebugConsoleLowIO* channel = *it;
            const unsigned char* rest = reinterpret_cast<const unsigned char*>(text);
            unsigned int restSize = static_cast<unsigned int>(length);
            for (;;) {
                unsigned int sent = 0;
                const unsigned int sendResult = channel->send(rest, restSize, &sent);
                const unsigned int flushResult = channel->flush();
                if ((sendResult & 0x80000000u) != 0 || (flushResult & 0x80000000u) != 0) {
                    break;
                }
                if (sent == 0 || sent >= restSize) {
                    break;
                }
                rest += sent;
                restSize -= sent;
            }
        }
        t_inOutput = false;
    }
    if (length > 0) {
        fwrite(text, 1, length, stdout);
        fflush(stdout);
    }
    return static_cast<int>(length);
}

// A log line's head goes out with its text, in one piece; without a text
// that can be formatted, the head alone.
int formatAndOutput(const char* format, va_list args, const char* head = "")
{
    char buffer[sizeof(t_logHead) + DBGC_PRINT_BUFFER_SIZE];
    const size_t at = strlen(head);
    memcpy(buffer, head, at + 1);
    va_list copy;
    va_copy(copy, args);
    const unsigned int result = jlib_vsnprintf(buffer + at, DBGC_PRINT_BUFFER_SIZE, nullptr, format, copy);
    va_end(copy);
    if ((result & 0x80000000u) != 0) {
        if (at == 0) {
            return 0;
        }
        buffer[at] = '\0';
    }
    return output(buffer);
}

const char* baseName(const char* file)
{
    if (file == nullptr) {
        return "";
    }
    const char* slash = strrchr(file, '/');
    return slash != nullptr ? slash + 1 : file;
}

void logHead(const char* file, unsigned int line)
{
    const char* name = baseName(file);
    const unsigned short id = readySection();
    if (id != kNoSemaphore && enterSection(id) >= 0) {
        ++t_logDepth;
    }
    snprintf(t_logHead, sizeof(t_logHead), "%-23s\t[%5d]:\t", name, static_cast<int>(line));
    jlib_strcpy_s(t_logSource, sizeof(t_logSource), name);
    t_logHasSource = true;
    t_logLine = line;
}

void logMessage(DBGC::LogCategory category, unsigned int code, const char* format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    DBGC::DataLogger::getInstance().vpush(category, code, t_logHasSource ? t_logSource : nullptr, t_logLine, format,
                                          copy);
    va_end(copy);
    if (g_dbgMode.load() != 0) {
        (void)formatAndOutput(format, args, t_logHead);
    }
    t_logHead[0] = '\0';
    t_logHasSource = false;
    t_logLine = 0;
    if (t_logDepth > 0) {
        --t_logDepth;
        leaveSection();
    }
}

bool startsWith(const char* text, const char* prefix)
{
    return text != nullptr && strncmp(text, prefix, strlen(prefix)) == 0;
}

int convertCase(char* text, bool toUpper)
{
    if (text != nullptr) {
        for (char* p = text; *p != '\0'; ++p) {
            *p = static_cast<char>(toUpper ? jlib_toupper(static_cast<unsigned char>(*p))
                                           : jlib_tolower(static_cast<unsigned char>(*p)));
        }
    }
    return 0;
}

}  // namespace

extern "C" {

int dbgEnterCriticalSection(void)
{
    if (t_sectionDepth > 0) {
        return enterSection(t_heldSemaphore);
    }
    return enterSection(g_semaphore.load());
}

int dbgLeaveCriticalSection(void)
{
    return leaveSection();
}

int dbgSetDbgMode(int mode)
{
    if (mode != 0 && mode != 1) {
        return DBGC_E_FAIL;
    }
    g_dbgMode.store(mode);
    return DBGC_OK;
}

int dbgGetDbgMode(void)
{
    return g_dbgMode.load();
}

int dbgPrintf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int n = dbgVPrintf(format, args);
    va_end(args);
    return n;
}

int dbgVPrintf(const char* format, va_list args)
{
    if (g_dbgMode.load() == 0) {
        return 0;
    }
    const unsigned short id = readySection();
    if (id == kNoSemaphore) {
        return 0;
    }
    if (enterSection(id) < 0) {
        return formatAndOutput(format, args);  // standard output only
    }
    const int n = formatAndOutput(format, args);
    leaveSection();
    return n;
}

int dbgPrintStr(const char* text)
{
    if (text == nullptr || g_dbgMode.load() == 0) {
        return 0;
    }
    const unsigned short id = readySection();
    if (id == kNoSemaphore) {
        return 0;
    }
    if (enterSection(id) < 0) {
        return output(text);
    }
    const int n = output(text);
    leaveSection();
    return n;
}

int dbgPrintfRaw(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int n = dbgVPrintfRaw(format, args);
    va_end(args);
    return n;
}

int dbgVPrintfRaw(const char* format, va_list args)
{
    if (g_dbgMode.load() == 0) {
        return 0;
    }
    return formatAndOutput(format, args);
}

unsigned int dbgCnvHex2Bin(unsigned int* out, const char* text)
{
    return jlib_strntoul(out, text, nullptr, 16, 8);
}

unsigned int dbgCnvDec2Bin(unsigned int* out, const char* text)
{
    return jlib_strntoul(out, text, nullptr, 10, 10);
}

unsigned int dbgCnvBit2Bin(unsigned int* out, const char* text)
{
    return jlib_strntoul(out, text, nullptr, 2, 32);
}

int dbgCnvChrBig2Small(char* text)
{
    return convertCase(text, false);
}

int dbgCnvChrSmall2Big(char* text)
{
    return convertCase(text, true);
}

int jlib_cfg_devicelog_head(const char* file, unsigned int line)
{
    logHead(file, line);
    return 0;
}

int jlib_cfg_devicelog_msg(const char* format, ...)
{
    unsigned int code = DBGC::LOG_CODE_INFO;
    if (startsWith(format, "[E]")) {
        code = DBGC::LOG_CODE_ERROR;
    } else if (startsWith(format, "[W]")) {
        code = DBGC::LOG_CODE_WARNING;
    }
    va_list args;
    va_start(args, format);
    logMessage(DBGC::LOG_CATEGORY_DEVICELOG, code, format, args);
    va_end(args);
    return 0;
}

int jlib_cfg_harderror_head(const char* file, unsigned int line)
{
    logHead(file, line);
    return 0;
}

int jlib_cfg_harderror_msg(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    logMessage(DBGC::LOG_CATEGORY_WARNING, DBGC::LOG_CODE_HARDERROR, format, args);
    va_end(args);
    return 0;
}

void jlib_cfg_dbgbrk(const char* file, unsigned int line)
{
    const char* shown = file != nullptr ? file : "";
    DBGC::DataLogger::getInstance().push(DBGC::LOG_CATEGORY_DEVICELOG, DBGC::LOG_CODE_DBGBRK, file, line,
                                         "J_DBGBRK %s:[%d]", shown, static_cast<int>(line));
    dbgPrintf("****** J_DBGBRK %s:[%d]\n", shown, static_cast<int>(line));
}

}  // extern "C"

int dbgAddLowIO(DBGC::IDebugConsoleLowIO& lowIO)
{
    if (g_finalized.load()) {
        return DBGC_OK;
    }
    const unsigned short id = readySection();
    if (id == kNoSemaphore) {
        return g_finalized.load() ? DBGC_OK : DBGC_E_FAIL;
    }
    if (enterSection(id) < 0) {
        return DBGC_E_FAIL;
    }
    int result = DBGC_OK;
    if (!g_finalized.load() && lowIOList().push_back(&lowIO) != JLIB::kJContainerOk) {
        result = DBGC_E_FAIL;
    }
    leaveSection();
    return result;
}

bool dbgIsPrinting()
{
    return t_inOutput;
}

int dbgFinalize()
{
    std::lock_guard<std::mutex> guard(g_createLock);
    const unsigned short id = g_semaphore.load();
    if (id == kNoSemaphore) {
        return DBGC_E_FAIL;
    }
    const bool entered = enterSection(id) >= 0;
    lowIOList().clear();
    g_finalized.store(true);
    if (entered) {
        leaveSection();
    }
    g_semaphore.store(kNoSemaphore);
    return oswrap_DelSem(id) < 0 ? DBGC_E_FAIL : DBGC_OK;
}
