#include "dbgc/dbgc_DataLogger.h"


#include "jlib/jlib_log.h"
#include "ossupport/OSSupport.h"
#include "oswrap/oswrap.h"

#include <thread>

namespace DBGC {

namespace {

const unsigned int kFail = 0x80000000u;
const unsigned short kNoSemaphore = 0;

// Depth of the logger semaphore held by this thread: a reader that brackets
// several calls with beginMutex / endMutex must not block on itself.
thread_local unsigned int t_lockDepth = 0;
// The semaphore this thread took: the one it gives back, whatever the
// store has made since.
thread_local unsigned short t_heldSemaphore = 0;

bool validRing(LogCategory ring)
{
    return ring == LOG_CATEGORY_WARNING || ring == LOG_CATEGORY_DEVICELOG;
}

}  // namespace

LogRecord::LogRecord()
    : m_category(LOG_CATEGORY_WARNING), m_code(0), m_source(), m_line(0), m_year(2000), m_month(1), m_day(1),
      m_hour(0), m_minute(0), m_second(0), m_text()
{
}

DataLogger& DataLogger::getInstance()
{
    static DataLogger instance;
    return instance;
}

DataLogger::DataLogger() : m_logCounts{0, 0}, m_semaphore(kNoSemaphore), m_ready(false), m_entering(0)
{
    // The rings give their storage back to heap 0 when this object is
    // destroyed at exit, so the heap manager must be built first (and so
    // destroyed later).
    (void)JLIB::GetGlobalHeapManager();
}

DataLogger::~DataLogger()
{
    // At exit: the rings release their storage themselves. The OS wrapper
    // may already be gone, so its semaphore is left alone.
    m_ready = false;
}

bool DataLogger::lock()
{
    if (t_lockDepth > 0) {
        ++t_lockDepth;
        return true;
    }
    ++m_entering;
    const unsigned short id = m_semaphore.load();
    bool taken = id != kNoSemaphore && oswrap_WaiSem(id) >= 0;
    // Taken after finalize gave it up: not the store's lock any more.
    if (taken && m_semaphore.load() != id) {
        oswrap_SigSem(id);
        taken = false;
    }
    --m_entering;
    if (!taken) {
        return false;
    }
    t_heldSemaphore = id;
    t_lockDepth = 1;
    return true;
}

void DataLogger::unlock()
{
    if (t_lockDepth == 0) {
        return;
    }
    if (--t_lockDepth == 0) {
        oswrap_SigSem(t_heldSemaphore);
    }
}

unsigned int DataLogger::initialize(JLIB::HeapId heap, unsigned int capacity0, unsigned int capacity1)
{
    bool created = true;
    unsigned int result = 0;
    {
        std::lock_guard<std::mutex> guard(m_control);
        if (m_semaphore.load() == kNoSemaphore) {
            T_OSF_CSEM record = {};
            record.isemcnt = 1;
            record.maxsem = 1;
            record.name = "Logger";
            unsigned short id = 0;
            if (oswrap_AcreSem(&id, &record) < 0 || id == kNoSemaphore) {
                created = false;
            } else {
                m_semaphore.store(id);
            }
        }
        if (created) {
            if (!lock()) {
                result = kFail;
            } else {
                result |= m_rings[0].initialize(heap, capacity0);
                result |= m_rings[1].initialize(heap, capacity1);
                m_logCounts[0] = 0;
                m_logCounts[1] = 0;
                m_ready = true;
                unlock();
            }
        }
    }
    if (!created) {
        jlib_cfg_dbgbrk("lib/dbgc/dbgc_DataLogger", 55);
        return kFail;
    }
    return result;
}

unsigned int DataLogger::finalize()
{
    std::lock_guard<std::mutex> guard(m_control);
    const unsigned short id = m_semaphore.load();
    if (id == kNoSemaphore) {
        return kFail;
    }
    // Given up under the lock: whoever takes it later sees it is no longer
    // the store's and lets it go.
    if (lock()) {
        m_rings[0].finalize();
        m_rings[1].finalize();
        m_ready = false;
        m_semaphore.store(kNoSemaphore);
        t_lockDepth = 1;  // a beginMutex of this thread ends here as well
        unlock();
    } else {
        m_semaphore.store(kNoSemaphore);
    }
    // A thread that read the id before may still wait for it; deleted under
    // it, the id could be handed to a new semaphore that thread then takes.
    while (m_entering.load() != 0) {
        std::this_thread::yield();
    }
    oswrap_DelSem(id);
    return 0;
}

unsigned int DataLogger::clear()
{
    if (!lock()) {
        return kFail;
    }
    if (!m_ready) {
        unlock();
        return kFail;
    }
    m_rings[0].clear();
    m_rings[1].clear();
    unlock();
    return 0;
}

unsigned int DataLogger::push(LogCategory category, unsigned int code, const char* file, unsigned int line,
                              const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const unsigned int result = vpush(category, code, file, line, format, args);
    va_end(args);
    return result;
}

unsigned int DataLogger::vpush(LogCategory category, unsigned int code, const char* file, unsigned int line,
                               const char* format, va_list args)
{
    if (m_semaphore.load() == kNoSemaphore || !validRing(category) || format == nullptr) {
        return kFail;
    }

    char text[LOG_TEXT_SIZE];
    text[0] = '\0';
    va_list copy;
    va_copy(copy, args);
    jlib_vsnprintf(text, sizeof(text), nullptr, format, copy);
    va_end(copy);

    unsigned int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    OSSUPPORT::GetLocalDateTime(&year, &month, &day, nullptr, &hour, &minute, &second);

    unsigned int result = 0;
    try {
        LogRecord record;
        record.m_category = category;
        record.m_code = code;
        if (file != nullptr) {
            record.m_source = file;
        }
        record.m_line = line;
        record.m_year = year;
        record.m_month = static_cast<unsigned char>(month);
        record.m_day = static_cast<unsigned char>(day);
        record.m_hour = static_cast<unsigned char>(hour);
        record.m_minute = static_cast<unsigned char>(minute);
        record.m_second = static_cast<unsigned char>(second);
        record.m_text = text;

        if (!lock()) {
            return kFail;
        }
        if (!m_ready) {
            unlock();
            return kFail;
        }
        try {
            if (category == LOG_CATEGORY_WARNING) {
                result |= m_rings[0].push(record);
                ++m_logCounts[0];
            }
            result |= m_rings[1].push(record);
            ++m_logCounts[1];
        } catch (...) {
            result = kFail;
        }
        unlock();
    } catch (...) {
        // Out of memory for the record's texts: the record is dropped.
        return kFail;
    }
    return result;
}

unsigned int DataLogger::at(LogCategory ring, unsigned int index, LogRecord& out)
{
    if (!validRing(ring)) {
        return kFail;
    }
    if (!lock()) {
        return kFail;
    }
    unsigned int result = kFail;
    if (m_ready) {
        try {
            result = m_rings[ring].at(index, out);
        } catch (...) {
            result = kFail;
        }
    }
    unlock();
    return result;
}

unsigned int DataLogger::size(LogCategory ring)
{
    if (!validRing(ring) || !lock()) {
        return 0;
    }
    const unsigned int n = m_ready ? m_rings[ring].size() : 0;
    unlock();
    return n;
}

unsigned int DataLogger::capacity(LogCategory ring)
{
    if (!validRing(ring) || !lock()) {
        return 0;
    }
    const unsigned int n = m_ready ? m_rings[ring].capacity() : 0;
    unlock();
    return n;
}

unsigned int DataLogger::logCount(LogCategory ring)
{
    if (!validRing(ring) || !lock()) {
        return 0;
    }
    const unsigned int n = m_ready ? m_logCounts[ring] : 0;
    unlock();
    return n;
}

unsigned int DataLogger::beginMutex()
{
    return lock() ? 0 : kFail;
}

unsigned int DataLogger::endMutex()
{
    if (t_lockDepth == 0) {
        return kFail;  // not held by this thread
    }
    unlock();
    return 0;
}

}  // namespace DBGC
