// A thread's ring of its most recent log lines.
#ifndef TMS_THREADLOGGER_H
#define TMS_THREADLOGGER_H

#include "TMS/TMSMutex.h"
#include "TMS/TMSTypes.h"
#include "jlib/JContainers.h"

#include <atomic>
#include <cstdarg>

namespace TMS {

class ThreadLogger {
public:
    struct LogItem {
        LogItem() { text[0] = '\0'; }
        char text[256];
    };

    ThreadLogger();
    virtual ~ThreadLogger();

    ThreadLogger(const ThreadLogger&) = delete;
    ThreadLogger& operator=(const ThreadLogger&) = delete;

    // 1 when already initialised; 0x80000004 for an unusable mutex;
    // 0x80000000 when the ring cannot be made (lines 0 or no memory).
    jerr_t initialize(const TMSMutex& mutex, const char* threadName, unsigned int lines);
    jerr_t release();

    // Appends one line (cut at 255 characters) and hands it to the device
    // log. 0; 0x80000000 when the ring has no capacity; 0x80000004 without
    // a usable mutex.
    jerr_t add(const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;
    jerr_t add(const char* format, va_list args);

    // Line index counted from the oldest, copied with cutting into out.
    // 0; 0x80000002 null out or size 0; 0x80000004; 0x80000000 no ring;
    // 0x80000007 (out empty) when the ring cannot deliver the line.
    jerr_t get(unsigned int index, char* out, unsigned int outSize) const;
    // Number of lines held; 0x80000004 without a usable mutex.
    unsigned int size() const;
    jerr_t clear();
    const char* threadName() const;

private:
    bool usable() const { return m_Mutex != nullptr && m_Mutex->isValid(); }

    std::atomic<const char*> m_ThreadName;
    const TMSMutex* m_Mutex;
    JLIB::JRingBuffer<LogItem> m_Ring;
};

}  // namespace TMS

#endif  // TMS_THREADLOGGER_H
