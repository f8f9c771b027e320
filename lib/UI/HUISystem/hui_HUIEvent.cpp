#include "UI/HUISystem/hui_HUIEvent.h"

#include "UI/HUISystem/hui_PNLMutex.h"
#include "UI/HUISystem/hui_Result.h"
#include "jlib/jlib_log.h"

namespace HUISYSTEM {

HUIEventQueue::HUIEventQueue() : m_pMutex(nullptr), m_pObserver(nullptr) {}

HUIEventQueue::~HUIEventQueue()
{
    // No thread sends any more, and the mutex may be gone before the queue.
    while (!m_Ring.isEmpty()) {
        const HUIEvent* event = nullptr;
        (void)m_Ring.pop(event);
        delete event;
    }
}

unsigned int HUIEventQueue::initialize(PNLMutex& mutex, unsigned int capacity, IHUIEventObserver& observer)
{
    m_pMutex = &mutex;
    m_pObserver = &observer;
    PNLMutexLocker locker(m_pMutex);
    if (m_Ring.initialize(JLIB::HeapId(0), capacity) != JLIB::kJContainerOk) {
        return ERR_UNINITIALIZED;
    }
    return RES_NONE;
}

unsigned int HUIEventQueue::send(const HUIEvent* event)
{
    if (m_pMutex == nullptr) {
        return ERR_UNINITIALIZED;
    }
    if (event == nullptr) {
        J_DEVICELOG("[W] HUIEventQueue - no event to queue (out of memory)\n");
        return ERR_IGNORED;
    }
    PNLMutexLocker locker(m_pMutex);
    const bool pushed = m_Ring.push(event) == JLIB::kJContainerOk;
    m_pObserver->onSentHUIEvent();
    if (!pushed) {
        J_DEVICELOG("[W] HUIEventQueue - event of kind %u refused: queue full\n", event->type());
        return ERR_IGNORED;
    }
    return RES_NONE;
}

const HUIEvent* HUIEventQueue::receive()
{
    if (m_pMutex == nullptr) {
        return nullptr;
    }
    PNLMutexLocker locker(m_pMutex);
    const HUIEvent* event = nullptr;
    if (m_Ring.isEmpty()) {
        return nullptr;
    }
    (void)m_Ring.pop(event);
    return event;
}

bool HUIEventQueue::isEmpty() const
{
    if (m_pMutex == nullptr) {
        return true;
    }
    PNLMutexLocker locker(m_pMutex);
    return m_Ring.isEmpty();
}

bool HUIEventQueue::isFull() const
{
    if (m_pMutex == nullptr) {
        return false;
    }
    PNLMutexLocker locker(m_pMutex);
    return m_Ring.getPointer() != nullptr && m_Ring.isFull();
}

unsigned int HUIEventQueue::clear()
{
    if (m_pMutex == nullptr) {
        return ERR_UNINITIALIZED;
    }
    PNLMutexLocker locker(m_pMutex);
    while (!m_Ring.isEmpty()) {
        const HUIEvent* event = nullptr;
        (void)m_Ring.pop(event);
        delete event;
    }
    return RES_NONE;
}

}  // namespace HUISYSTEM
