/*
 * Queues messages for a thread in a fixed-size ring, with push, pop and the state queries running
 * under the mutex given to initialize(). Only a pointer to that mutex is kept, so it must outlive
 * use of the stream. The checks for a missing, full or empty ring are made in the same hold as the
 * push or pop they guard, as a separate isFull() call would leave a gap for other tasks.
 */
#include "TMS/ThreadMessageStream.h"

namespace TMS {

ThreadMessageStream::ThreadMessageStream() : m_Mutex(nullptr) {}

ThreadMessageStream::~ThreadMessageStream() {}

jerr_t ThreadMessageStream::initialize(const TMSMutex& mutex, JLIB::HeapId heap, unsigned int capacity)
{
    m_Mutex = &mutex;
    if (!mutex.isValid()) {
        return err(0x80000004u);
    }
    TMSMutexLocker lock(m_Mutex);
    return (m_DataStream.initialize(heap, capacity) == 0) ? 0 : err(0x80000000u);
}

jerr_t ThreadMessageStream::release()
{
    if (!usable()) {
        return err(0x80000004u);
    }
    TMSMutexLocker lock(m_Mutex);
    m_DataStream.clear();
    return 0;
}

jerr_t ThreadMessageStream::clear() { return release(); }

bool ThreadMessageStream::isEmpty() const
{
    if (!usable()) {
        return true;
    }
    TMSMutexLocker lock(m_Mutex);
    return m_DataStream.isEmpty();
}

bool ThreadMessageStream::isFull() const
{
    if (!usable()) {
        return false;
    }
    TMSMutexLocker lock(m_Mutex);
    // Without a ring this says false, so a caller goes on to push() and gets the error code there.
    return m_DataStream.getPointer() != nullptr && m_DataStream.isFull();
}

jerr_t ThreadMessageStream::push(const AbstractMessage& message)
{
    if (!usable()) {
        return err(0x80000004u);
    }
    TMSMutexLocker lock(m_Mutex);
    if (m_DataStream.getPointer() == nullptr) {
        return err(0x80000004u);
    }
    if (m_DataStream.isFull()) {
        return err(0x80000008u);
    }
    return (m_DataStream.push(message) == 0) ? 0 : err(0x80000008u);
}

jerr_t ThreadMessageStream::pop(AbstractMessage& out)
{
    if (!usable()) {
        return err(0x80000007u);
    }
    TMSMutexLocker lock(m_Mutex);
    if (m_DataStream.getPointer() == nullptr || m_DataStream.isEmpty()) {
        return err(0x80000007u);
    }
    if (m_DataStream.pop(out) != 0) {
        return err(0x80000007u);
    }
    // With two messages queued, the first pop returns 10, the second 0 and a third 0x80000007.
    return m_DataStream.isEmpty() ? 0 : 10;
}

}  // namespace TMS
