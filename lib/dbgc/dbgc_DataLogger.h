// Process-wide store of log records in two overwriting rings: ring 0 holds
// warnings and hard errors (category 0), ring 1 every record.
#ifndef DBGC_DBGC_DATALOGGER_H
#define DBGC_DBGC_DATALOGGER_H

#include <stdarg.h>

#include <atomic>
#include <mutex>
#include <string>

#include "jlib/JContainers.h"
#include "jlib/JHeap.h"
#include "jlib/jlib_printf.h"

namespace DBGC {

// Fixed underlying type: a caller's category is checked, whatever its value.
enum LogCategory : unsigned int {
    LOG_CATEGORY_WARNING = 0,    // warnings and hard errors: rings 0 and 1
    LOG_CATEGORY_DEVICELOG = 1,  // device-log lines and soft assertions: ring 1
};

// Codes of the records written by the logging hooks.
const unsigned int LOG_CODE_INFO = 1;
const unsigned int LOG_CODE_WARNING = 2;   // message beginning "[W]"
const unsigned int LOG_CODE_ERROR = 3;     // message beginning "[E]"
const unsigned int LOG_CODE_HARDERROR = 4;
const unsigned int LOG_CODE_DBGBRK = 5;

const unsigned int LOG_TEXT_SIZE = 256;  // stored text is cut at 255 characters

class LogRecord {
public:
    LogRecord();

    LogCategory m_category;
    unsigned int m_code;
    std::string m_source;  // as the writer passed it; empty for none
    unsigned int m_line;
    unsigned int m_year;
    unsigned char m_month;
    unsigned char m_day;
    unsigned char m_hour;
    unsigned char m_minute;
    unsigned char m_second;
    std::string m_text;
};

// Results: 0, or 0x80000000 (not initialised, bad category, null format,
// semaphore failure); ring results are passed on where noted.
class DataLogger {
public:
    static DataLogger& getInstance();

    // Creates the semaphore ("Logger") if there is none, then (re)builds both
    // rings on heap and zeroes the log counts. Ring results ORed together.
    unsigned int initialize(JLIB::HeapId heap, unsigned int capacity0, unsigned int capacity1);
    unsigned int finalize();
    unsigned int clear();

    // A null file is stored as empty text.
    unsigned int push(LogCategory category, unsigned int code, const char* file, unsigned int line,
                      const char* format, ...) JLIB_PRINTF_ATTR(6, 7);
    // The same with a va_list. Named apart from push so that a char* argument
    // can never be taken for a va_list on platforms where va_list is char*.
    unsigned int vpush(LogCategory category, unsigned int code, const char* file, unsigned int line,
                       const char* format, va_list args) JLIB_PRINTF_ATTR(6, 0);

    // index 0 is the oldest record; ring results (0x80000001, 0x80000003)
    // are passed on.
    unsigned int at(LogCategory ring, unsigned int index, LogRecord& out);
    // 0 when not initialised or for a bad ring.
    unsigned int size(LogCategory ring);
    unsigned int capacity(LogCategory ring);
    unsigned int logCount(LogCategory ring);  // records ever pushed into the ring

    // Take / give back the semaphore that guards rings and counts.
    unsigned int beginMutex();
    unsigned int endMutex();

    DataLogger(const DataLogger&) = delete;
    DataLogger& operator=(const DataLogger&) = delete;

private:
    DataLogger();
    ~DataLogger();

    // Takes the semaphore of an initialised logger; false when there is none.
    bool lock();
    void unlock();

    JLIB::JRingBuffer<LogRecord> m_rings[2];
    unsigned int m_logCounts[2];
    std::atomic<unsigned short> m_semaphore;  // 0 while not initialised
    bool m_ready;                             // rings usable; read under the semaphore
    // Threads between reading the semaphore's id and being done with that
    // semaphore in lock(): finalize deletes it only once none is left.
    std::atomic<unsigned int> m_entering;
    std::mutex m_control;                     // serialises initialize / finalize
};

}  // namespace DBGC

#endif  // DBGC_DBGC_DATALOGGER_H
