/*
 * Keeps a thread's latest log lines in a ring and passes each added line on to the device log. The
 * ring is used under a mutex that the caller supplies to initialize() and that must outlive the
 * logger, since the destructor uses it as well. A non-null thread name marks the logger as
 * initialised; release() clears it along with the ring, after which initialize() can be called
 * again.
 */
#include "TMS/ThreadLogger.h"

#include "jlib/jlib_log.h"
#include "jlib/jlib_printf.h"
#include "jlib/jlib_util.h"

namespace TMS {

namespace {

// The device log reads its argument as a format: double every '%' so the
// line arrives literally while its "[E]"/"[W]" prefix still classifies it.
void toLiteralFormat(const char* text, char* out, unsigned int outSize)
{
    unsigned int o = 0;
    // One place is kept for the end mark, and a doubled '%' is written whole or not at all. With
    // outSize 4, "ab%" gives "ab": two places are left, and the pair would take both.
    for (unsigned int i = 0; text[i] != '\0' && o + 1 < outSize; ++i) {
        if (text[i] == '%') {
            if (o + 2 >= outSize) {
                break;
            }
            out[o++] = '%';
        }
        out[o++] = text[i];
    }
    out[o] = '\0';
}

}  // namespace

ThreadLogger::ThreadLogger() : m_ThreadName(nullptr), m_Mutex(nullptr) {}

ThreadLogger::~ThreadLogger()
{
    if (usable()) {
        release();
    }
}

jerr_t ThreadLogger::initialize(const TMSMutex& mutex, const char* threadName, unsigned int lines)
{
    if (m_ThreadName.load() != nullptr) {
        return 1;
    }
    m_Mutex = &mutex;
    if (!usable()) {
        return err(0x80000004u);
    }
    TMSMutexLocker lock(m_Mutex);
    m_ThreadName.store(nullptr);
    m_Ring.finalize();
    if (m_Ring.initialize(JLIB::HeapId(0), lines) != 0) {
        return err(0x80000000u);
    }
    // Stored last, so that a failed ring leaves the name null and a later initialize() is not
    // turned away with 1.
    m_ThreadName.store(threadName);
    return 0;
}

jerr_t ThreadLogger::release()
{
    if (!usable()) {
        return err(0x80000004u);
    }
    TMSMutexLocker lock(m_Mutex);
    m_ThreadName.store(nullptr);
    m_Ring.finalize();
    return 0;
}

jerr_t ThreadLogger::add(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const jerr_t result = add(format, args);
    va_end(args);
    return result;
}

jerr_t ThreadLogger::add(const char* format, va_list args)
{
    if (!usable()) {
        return err(0x80000004u);
    }
    LogItem item;
    {
        TMSMutexLocker lock(m_Mutex);
        if (m_Ring.capacity() == 0) {
            return err(0x80000000u);
        }
        // Formatting consumes a va_list, so it works on a copy and the caller's args stay usable.
        va_list copy;
        va_copy(copy, args);
        (void)jlib_vsnprintf(item.text, sizeof(item.text), nullptr, format, copy);
        va_end(copy);
        (void)m_Ring.push(item);
    }
    // The debug console reads thread logs from inside the debug print
    // section, so the line is handed on only after our hold is released.
    char literal[2 * sizeof(item.text)];
    // The buffer is twice the size of the text: 255 characters that are all '%' become 510, which
    // with the end mark still fits in 512.
    toLiteralFormat(item.text, literal, sizeof(literal));
    (void)jlib_cfg_devicelog_head(__FILE__, 107);
    (void)jlib_cfg_devicelog_msg(literal[0] != '\0' ? literal : "%s", "");
    return 0;
}

jerr_t ThreadLogger::get(unsigned int index, char* out, unsigned int outSize) const
{
    if (out == nullptr || outSize == 0) {
        return err(0x80000002u);
    }
    if (!usable()) {
        return err(0x80000004u);
    }
    TMSMutexLocker lock(m_Mutex);
    if (m_Ring.capacity() == 0) {
        return err(0x80000000u);
    }
    LogItem item;
    // With three lines held, indexes 0 to 2 are valid and 3 gives an empty out with 0x80000007.
    // The earlier error returns leave out untouched.
    if (index >= m_Ring.size() || m_Ring.at(index, item) != 0) {
        out[0] = '\0';
        return err(0x80000007u);
    }
    (void)jlib_strcpy_s(out, outSize, item.text);
    return 0;
}

unsigned int ThreadLogger::size() const
{
    if (!usable()) {
        return 0x80000004u;
    }
    TMSMutexLocker lock(m_Mutex);
    return m_Ring.size();
}

jerr_t ThreadLogger::clear()
{
    if (!usable()) {
        return err(0x80000004u);
    }
    TMSMutexLocker lock(m_Mutex);
    if (m_Ring.capacity() == 0) {
        return err(0x80000000u);
    }
    m_Ring.clear();
    return 0;
}

const char* ThreadLogger::threadName() const
{
    const char* name = m_ThreadName.load();
    return (name != nullptr) ? name : "";
}

}  // namespace TMS
