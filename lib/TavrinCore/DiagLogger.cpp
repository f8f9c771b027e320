/*
 * Keeps diagnosis text as a queue of characters in one process-wide object, with a single mutex
 * around every change and read. Adding drops the oldest characters once the queue is full, and
 * reading or exporting copies the text without consuming it. initialize comes first, because
 * adding, reading and exporting check the flag it sets.
 */
#include "TavrinCore/DiagLogger.h"

#include <string>

#include "fsw/fsw.h"
#include "jlib/jlib_log.h"

namespace DiagFramework {

namespace {
const unsigned int kLogFail = 0x80000000u;
}

DiagLogger& DiagLogger::getInstance()
{
    static DiagLogger instance;
    return instance;
}

DiagLogger::DiagLogger() : m_ready(false) {}

// Reads m_ready without locking, so the caller must already hold m_lock; taking the non-recursive
// mutex again here would deadlock.
void DiagLogger::checkReady() const
{
    if (!m_ready) {
        jlib_cfg_dbgbrk("lib/TavrinCore/DiagLogger", __LINE__);
    }
}

unsigned int DiagLogger::initialize()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_ready = true;
    return 0;
}

unsigned int DiagLogger::finalize()
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_ready) {
        jlib_cfg_dbgbrk("lib/TavrinCore/DiagLogger", __LINE__);
        return kLogFail;
    }
    // The text stays queued, so it is still there after a later initialize.
    m_ready = false;
    return 0;
}

unsigned int DiagLogger::add(const char* text)
{
    if (text == nullptr) {
        return kLogFail;
    }
    std::lock_guard<std::mutex> guard(m_lock);
    checkReady();
    for (const char* p = text; *p != '\0'; ++p) {
        if (m_text.size() >= kCapacity) {
            m_text.pop_front();
        }
        m_text.push_back(*p);
    }
    return 0;
}

unsigned int DiagLogger::getLogSize()
{
    std::lock_guard<std::mutex> guard(m_lock);
    checkReady();
    return static_cast<unsigned int>(m_text.size()) + 1;
}

unsigned int DiagLogger::getAll(char* buffer, unsigned int size)
{
    if (buffer == nullptr || size == 0) {
        return 0;
    }
    std::lock_guard<std::mutex> guard(m_lock);
    checkReady();
    const size_t held = m_text.size();
    // The terminator counts towards size: with 10 characters held and size 4, skip is 7, the last
    // 3 are copied and 4 is returned.
    const size_t skip = held + 1 > size ? held + 1 - size : 0;
    size_t n = 0;
    for (size_t i = skip; i < held; ++i) {
        buffer[n++] = m_text[i];
    }
    buffer[n] = '\0';
    return static_cast<unsigned int>(n) + 1;
}

unsigned int DiagLogger::clear()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_text.clear();
    return 0;
}

unsigned int DiagLogger::exportToFile(const char* path)
{
    if (path == nullptr) {
        return kLogFail;
    }
    std::lock_guard<std::mutex> guard(m_lock);
    checkReady();
    // A deque is not contiguous, while the write below takes one block.
    const std::string text(m_text.begin(), m_text.end());
    T_FSW_HANDLE handle;
    if ((fsw_open(&handle, path, FSW_OPEN_WRITE | FSW_OPEN_CREATE) & kLogFail) != 0) {
        return kLogFail;
    }
    unsigned int written = 0;
    const uint32_t wrote =
        text.empty() ? 0 : fsw_write(text.data(), &written, static_cast<unsigned int>(text.size()), &handle);
    const uint32_t closed = fsw_close(&handle);
    // The close has run even if the write failed, and a short write counts as a failure too.
    return ((wrote | closed) & kLogFail) != 0 || written != text.size() ? kLogFail : 0;
}

}  // namespace DiagFramework
