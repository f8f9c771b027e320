#include "TMS/SystemThread.h"

#include "TMS/ThreadRepository.h"
#include "oswrap/oswrap.h"

#include <vector>

namespace TMS {

using detail::nameOf;

SystemThread::SystemThread(unsigned int messageQueueSize)
    : AbstractThread(messageQueueSize), m_Phase(PHASE_STARTING), m_CurrentStage(0), m_ChildMutex(nullptr)
{
}

SystemThread::~SystemThread() { (void)release(); }

int SystemThread::initialize(const char* name, short priority, unsigned char startOrder, unsigned int stackSize,
                             unsigned int heapSize, unsigned int logLines, unsigned int timerTick,
                             const DataMap& dataMap)
{
    if (!m_ChildMutex.isValid()) {
        return 4;
    }
    return AbstractThread::initialize(name, priority, startOrder, stackSize, heapSize, logLines, timerTick, dataMap);
}

unsigned int SystemThread::getChildCount() const
{
    if (!m_ChildMutex.isValid()) {
        return 0;
    }
    TMSMutexLocker lock(&m_ChildMutex);
    return static_cast<unsigned int>(m_ChildThreads.size());
}

// ---- Status tests ----------------------------------------------------------------

bool SystemThread::isChildThreadsStarted(unsigned char stage) const
{
    if (!m_ChildMutex.isValid()) {
        return false;
    }
    TMSMutexLocker lock(&m_ChildMutex);
    for (AbstractThread* child : m_ChildThreads) {
        if (child->getStartOrder() == stage && child->getStatus() != RUN &&
            m_FailedChildren.count(child) == 0) {
            return false;
        }
    }
    return true;
}

bool SystemThread::isAllChildThreadsStarted() const
{
    if (!m_ChildMutex.isValid()) {
        return false;
    }
    TMSMutexLocker lock(&m_ChildMutex);
    for (AbstractThread* child : m_ChildThreads) {
        if (child->getStatus() != RUN && m_FailedChildren.count(child) == 0) {
            return false;
        }
    }
    return true;
}

bool SystemThread::isChildThreadsReleased(unsigned char stage) const
{
    if (!m_ChildMutex.isValid()) {
        return false;
    }
    TMSMutexLocker lock(&m_ChildMutex);
    for (AbstractThread* child : m_ChildThreads) {
        if (child->getStartOrder() >= stage && child->getStatus() < CLOSED) {
            return false;
        }
    }
    return true;
}

bool SystemThread::isAllChildThreadsReleased() const
{
    if (!m_ChildMutex.isValid()) {
        return false;
    }
    TMSMutexLocker lock(&m_ChildMutex);
    for (AbstractThread* child : m_ChildThreads) {
        if (child->getStatus() < CLOSED) {
            return false;
        }
    }
    return true;
}

// ---- Children ------------------------------------------------------------------------

int SystemThread::addSystemInfo(const SystemInfoNodeStruct* table, unsigned int count)
{
    const int view = m_SystemInfo.addParams(table, count);
    const int cache = m_SystemInfoCache.addParams(table, count);
    if (isFailure(view) || isFailure(cache)) {
        return static_cast<int>(static_cast<uint32_t>(view) | static_cast<uint32_t>(cache));
    }
    return onReceiveSystemInfoEvent();
}

int SystemThread::addThread(AbstractThread& child)
{
    if (child.isNull() || getThreadByName(child.getThreadName())->isNull()) {
        return err(0x80000000u);
    }
    if (!m_ChildMutex.isValid()) {
        return err(0x80000004u);
    }
    {
        TMSMutexLocker lock(&m_ChildMutex);
        for (AbstractThread* known : m_ChildThreads) {
            if (known == &child) {
                return err(0x80000003u);
            }
        }
        m_ChildThreads.push_back(&child);
    }
    (void)child.setParent(this);
    (void)child.setSystemInfo(m_SystemInfo);
    (void)child.setSystemInfoCache(m_SystemInfo);
    (void)child.sendSystemInfoEvent();
    return 0;
}

int SystemThread::startChildThreads(unsigned char stage)
{
    outputLog("[i] SystemThread[%s]::startChildThreads - (stage = %d)\n", nameOf(getThreadName()),
              static_cast<int>(stage));
    std::vector<AbstractThread*> children;
    {
        TMSMutexLocker lock(&m_ChildMutex);
        children.assign(m_ChildThreads.begin(), m_ChildThreads.end());
    }
    int result = 0;
    for (AbstractThread* child : children) {
        if (child->getStartOrder() != stage || child->getStatus() > STOP) {
            continue;
        }
        {
            TMSMutexLocker lock(&m_ChildMutex);
            if (m_FailedChildren.count(child) != 0) {
                continue;
            }
        }
        outputLog("[i] SystemThread[%s]::startChildThreads - %s\n", nameOf(getThreadName()),
                  nameOf(child->getThreadName()));
        if (isFailure(child->start(AbstractMessage::getNullDataMap()))) {
            outputLog("[E] SystemThread[%s]::startChildThreads - Cannot start thread[%s]!\n",
                      nameOf(getThreadName()), nameOf(child->getThreadName()));
            TMSMutexLocker lock(&m_ChildMutex);
            m_FailedChildren.insert(child);
            result = err(0x80000000u);
        }
    }
    if (result != 0) {
        // A child given up on reports nothing: run the machine on by itself.
        (void)sendThreadStatus(true);
    }
    return result;
}

int SystemThread::releaseChildThreads(unsigned char stage)
{
    outputLog("[i] SystemThread[%s]::releaseChildThreads - (stage = %d)\n", nameOf(getThreadName()),
              static_cast<int>(stage));
    std::vector<AbstractThread*> children;
    {
        TMSMutexLocker lock(&m_ChildMutex);
        children.assign(m_ChildThreads.rbegin(), m_ChildThreads.rend());
    }
    int result = 0;
    for (AbstractThread* child : children) {
        if (child->getStartOrder() != stage || child->getStatus() >= CLOSING) {
            continue;
        }
        const char* childName = child->getThreadName();
        outputLog("[i] SystemThread[%s]::releaseChildThreads - %s\n", nameOf(getThreadName()), nameOf(childName));
        if (isFailure(child->release())) {
            outputLog("[E] SystemThread[%s]::releaseChildThreads - Cannot release thread[%s]!\n",
                      nameOf(getThreadName()), nameOf(childName));
            // Given up on: it no longer holds back the lower stages.
            (void)onDestroyChildThread(*child);
            result = err(0x80000000u);
        }
    }
    return result;
}

// ---- State machine ---------------------------------------------------------------------

int SystemThread::onInitialize(const DataMap& dataMap)
{
    (void)AbstractThread::onInitialize(dataMap);
    m_CurrentStage.store(getStartOrder());
    return 0;
}

int SystemThread::onChangeStatus(ThreadStatus status, const DataMap& dataMap)
{
    (void)AbstractThread::onChangeStatus(status, dataMap);
    if (status == RUN) {
        (void)startChildThreads(m_CurrentStage.load());
    }
    return 0;
}

int SystemThread::stepRelease()
{
    const int result = releaseChildThreads(m_CurrentStage.load());
    if (isAllChildThreadsReleased()) {
        m_Phase.store(PHASE_RELEASED);
        return result;
    }
    unsigned char stage = m_CurrentStage.load();
    for (int i = 0; i < 256 && isChildThreadsReleased(stage); ++i) {
        --stage;
    }
    m_CurrentStage.store(stage);
    return result;
}

int SystemThread::onChangeChildStatus()
{
    (void)AbstractThread::onChangeChildStatus();
    const uint32_t phase = m_Phase.load();
    if (phase == PHASE_STARTING) {
        if (isChildThreadsStarted(m_CurrentStage.load())) {
            if (isAllChildThreadsStarted()) {
                m_Phase.store(PHASE_STARTED);
            } else {
                unsigned char stage = m_CurrentStage.load();
                for (int i = 0; i < 256 && isChildThreadsStarted(stage); ++i) {
                    ++stage;
                }
                m_CurrentStage.store(stage);
                (void)startChildThreads(stage);
            }
        }
    } else if (phase == PHASE_RELEASING) {
        if (isFailure(stepRelease()) && m_Phase.load() == PHASE_RELEASING) {
            // Children given up on report nothing more: keep the machine going.
            (void)sendThreadStatus(true);
        }
    }
    return 0;
}

int SystemThread::release()
{
    if (m_Phase.load() == PHASE_RELEASED) {
        return 0;
    }
    if (m_ChildMutex.isValid()) {
        TMSMutexLocker lock(&m_ChildMutex);
        unsigned char highest = m_CurrentStage.load();
        for (AbstractThread* child : m_ChildThreads) {
            if (child->getStartOrder() > highest) {
                highest = child->getStartOrder();
            }
        }
        m_CurrentStage.store(highest);
    }
    m_Phase.store(PHASE_RELEASING);

    if (getTaskId() == 0xFFFFu || isOwnTask()) {
        // No loop of ours will run the machine: release the stages here.
        for (int i = 0; i < 512 && m_Phase.load() == PHASE_RELEASING; ++i) {
            (void)stepRelease();
        }
        m_Phase.store(PHASE_RELEASED);
        if (getTaskId() == 0xFFFFu) {
            return 0;  // never initialised: nothing of our own to release
        }
    } else {
        (void)sendThreadStatus(true);
        const ThreadWaitTimings timings = getWaitTimings();
        // Each child's release is bounded by itself; give up only when the
        // machine has not moved for clearly longer than one such release.
        const unsigned int patience =
            (timings.statusWaitLimitMs == 0)
                ? 0
                : 2 * timings.statusWaitLimitMs + timings.messageRetryCount * timings.messageRetryIntervalMs;
        unsigned int lastNote = get1msCount();
        unsigned int lastProgress = lastNote;
        unsigned char seenStage = m_CurrentStage.load();
        unsigned int seenChildren = getChildCount();
        while (m_Phase.load() != PHASE_RELEASED) {
            (void)oswrap_WaiTsk(10);
            const unsigned int now = get1msCount();
            if (m_CurrentStage.load() != seenStage || getChildCount() != seenChildren) {
                seenStage = m_CurrentStage.load();
                seenChildren = getChildCount();
                lastProgress = now;
            }
            if (diffTime(now, lastNote) >= timings.statusNoteIntervalMs) {
                outputLog("[E] SystemThread[%s]::release() - no response for status change!\n",
                          nameOf(getThreadName()));
                lastNote = now;
            }
            if (patience != 0 && diffTime(now, lastProgress) >= patience) {
                outputLog("[E] SystemThread[%s]::release() - children not released within %u ms, given up!\n",
                          nameOf(getThreadName()), patience);
                break;
            }
        }
    }
    const int result = AbstractThread::release();
    // Children still listed (given up on) must not keep a pointer to us.
    std::vector<AbstractThread*> left;
    if (m_ChildMutex.isValid()) {
        TMSMutexLocker lock(&m_ChildMutex);
        left.assign(m_ChildThreads.begin(), m_ChildThreads.end());
    }
    for (AbstractThread* child : left) {
        (void)onDestroyChildThread(*child);
    }
    return result;
}

int SystemThread::onDestroyChildThread(AbstractThread& child)
{
    (void)child.clearParent();
    if (!m_ChildMutex.isValid()) {
        return err(0x80000004u);
    }
    TMSMutexLocker lock(&m_ChildMutex);
    m_FailedChildren.erase(&child);
    for (std::list<AbstractThread*>::iterator it = m_ChildThreads.begin(); it != m_ChildThreads.end(); ++it) {
        if (*it == &child) {
            m_ChildThreads.erase(it);
            return 0;
        }
    }
    return err(0x80000003u);
}

int SystemThread::onReceiveSystemInfoEvent()
{
    AbstractThread* parent = getParent();
    if (parent != nullptr) {
        const int merged = parent->setSystemInfoCache(m_SystemInfoCache);
        const int raised = parent->sendSystemInfoEvent();
        return static_cast<int>(static_cast<uint32_t>(merged) | static_cast<uint32_t>(raised));
    }
    (void)setSystemInfo(m_SystemInfoCache);
    (void)m_SystemInfo.output(true);
    (void)onChangeSystemInfo();
    if (m_ChildMutex.isValid()) {
        TMSMutexLocker lock(&m_ChildMutex);
        for (AbstractThread* child : m_ChildThreads) {
            (void)child->sendSystemInfoEvent();
        }
    }
    return 0;
}

// ---- Pass-through handlers --------------------------------------------------------------

int SystemThread::onTimer(unsigned int timerId, unsigned int count) { return AbstractThread::onTimer(timerId, count); }

int SystemThread::onChangeSystemInfo() { return AbstractThread::onChangeSystemInfo(); }

int SystemThread::onReceiveEvent(unsigned int bit) { return AbstractThread::onReceiveEvent(bit); }

int SystemThread::onReceiveMessage(const AbstractMessage& message) { return AbstractThread::onReceiveMessage(message); }

int SystemThread::onWakeup() { return AbstractThread::onWakeup(); }

int SystemThread::onFinalize() { return AbstractThread::onFinalize(); }

int SystemThread::onReceiveSysMessage(const AbstractMessage& message)
{
    return AbstractThread::onReceiveSysMessage(message);
}

}  // namespace TMS
