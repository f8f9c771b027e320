// The parent thread: starts its children stage by stage in ascending start
// order, releases them in descending order, and spreads system information.
#ifndef TMS_SYSTEMTHREAD_H
#define TMS_SYSTEMTHREAD_H

#include "TMS/AbstractThread.h"

#include <atomic>
#include <list>
#include <set>

namespace TMS {

class SystemThread : public AbstractThread {
public:
    enum Phase { PHASE_STARTING = 0, PHASE_STARTED = 1, PHASE_RELEASING = 2, PHASE_RELEASED = 3 };

    explicit SystemThread(unsigned int messageQueueSize);
    ~SystemThread() override;

    int onTimer(unsigned int timerId, unsigned int count) override;
    // 4 (nothing done) when the child mutex has no semaphore.
    int initialize(const char* name, short priority, unsigned char startOrder, unsigned int stackSize,
                   unsigned int heapSize, unsigned int logLines, unsigned int timerTick,
                   const DataMap& dataMap) override;
    // Staged release of the children, then of this thread.
    int release() override;
    int onInitialize(const DataMap& dataMap) override;
    int onChangeStatus(ThreadStatus status, const DataMap& dataMap) override;
    int onChangeChildStatus() override;
    int onChangeSystemInfo() override;
    int onReceiveEvent(unsigned int bit) override;
    int onReceiveMessage(const AbstractMessage& message) override;
    int onWakeup() override;
    int onFinalize() override;
    int onReceiveSysMessage(const AbstractMessage& message) override;
    int onReceiveSystemInfoEvent() override;
    int onDestroyChildThread(AbstractThread& child) override;

    int addSystemInfo(const SystemInfoNodeStruct* table, unsigned int count);
    // 0; 0x80000000 null or unregistered child; 0x80000004 no child mutex;
    // 0x80000003 already a child.
    int addThread(AbstractThread& child);
    // 0, or 0x80000000 when at least one child failed; such a child is
    // logged and given up on, and the other children and stages go on.
    int startChildThreads(unsigned char stage);
    int releaseChildThreads(unsigned char stage);

    bool isChildThreadsStarted(unsigned char stage) const;
    bool isAllChildThreadsStarted() const;
    bool isChildThreadsReleased(unsigned char stage) const;
    bool isAllChildThreadsReleased() const;

    unsigned int getPhase() const { return m_Phase.load(); }
    unsigned char getCurrentStage() const { return m_CurrentStage.load(); }
    unsigned int getChildCount() const;

protected:
    // One step of the release machine (phase 2); the result of releasing
    // the current stage.
    int stepRelease();

    std::atomic<uint32_t> m_Phase;
    std::atomic<unsigned char> m_CurrentStage;
    std::list<AbstractThread*> m_ChildThreads;
    TMSMutex m_ChildMutex;
    // Children that did not reach RUN in time; their stage counts as started.
    std::set<AbstractThread*> m_FailedChildren;
};

}  // namespace TMS

#endif  // TMS_SYSTEMTHREAD_H
