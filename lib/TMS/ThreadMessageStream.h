// A thread's bounded ring of message copies.
#ifndef TMS_THREADMESSAGESTREAM_H
#define TMS_THREADMESSAGESTREAM_H

#include "TMS/AbstractMessage.h"
#include "TMS/TMSMutex.h"
#include "TMS/TMSTypes.h"
#include "jlib/JContainers.h"
#include "jlib/JHeap.h"

namespace TMS {

class ThreadMessageStream {
public:
    ThreadMessageStream();
    virtual ~ThreadMessageStream();

    ThreadMessageStream(const ThreadMessageStream&) = delete;
    ThreadMessageStream& operator=(const ThreadMessageStream&) = delete;

    // 0; 0x80000004 when the mutex has no semaphore; 0x80000000 when the
    // ring cannot be made (capacity 0 or no memory).
    jerr_t initialize(const TMSMutex& mutex, JLIB::HeapId heap, unsigned int capacity);
    // Empties the ring (storage kept): 0, or 0x80000004 without a mutex.
    jerr_t release();
    jerr_t clear();
    bool isEmpty() const;
    bool isFull() const;
    // 0; 0x80000008 when full; 0x80000004 without a usable mutex.
    jerr_t push(const AbstractMessage& message);
    // 0 (now empty), 10 (more remain) or 0x80000007 (nothing to take).
    jerr_t pop(AbstractMessage& out);

private:
    bool usable() const { return m_Mutex != nullptr && m_Mutex->isValid(); }

    JLIB::JDataStream<AbstractMessage> m_DataStream;
    const TMSMutex* m_Mutex;
};

}  // namespace TMS

#endif  // TMS_THREADMESSAGESTREAM_H
