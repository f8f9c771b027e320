// Registry of threads by name and task id, the timer callback that ticks
// every thread, and the process's thread-system object.
#ifndef TMS_THREADREPOSITORY_H
#define TMS_THREADREPOSITORY_H

#include "TMS/AbstractMessage.h"
#include "TMS/ObjectTimer.h"
#include "TMS/TMSMutex.h"
#include "TMS/TMSTypes.h"

#include <map>

namespace TMS {

class AbstractThread;

class ThreadRepository : public IOSTimerCallback {
public:
    typedef std::map<const char*, AbstractThread*, cmp_str> ThreadMap;
    typedef std::map<unsigned short, AbstractThread*> TaskIdMap;

    // Starts the 10 ms "TimerThread" with this repository as its callback.
    ThreadRepository();
    ~ThreadRepository() override;

    ThreadRepository(const ThreadRepository&) = delete;
    ThreadRepository& operator=(const ThreadRepository&) = delete;

    // 0; 0x80000003 for the null thread; 0x80000004 without a valid mutex.
    jerr_t addThread(AbstractThread& thread);
    // 0; 0x80000003 for the null thread or a name not entered; 0x80000004.
    jerr_t deleteThread(AbstractThread& thread);
    ThreadMap::iterator getThreadHandle(const char* name);
    AbstractThread* getThread(ThreadMap::iterator position);
    AbstractThread* getThread(const char* name);
    AbstractThread* getThread(unsigned short taskId);
    AbstractThread* getCurrentThread();
    ThreadMap::iterator begin() { return m_ThreadMap.begin(); }
    ThreadMap::iterator end() { return m_ThreadMap.end(); }

    jerr_t onOSTimer() override;

private:
    ThreadMap m_ThreadMap;
    TaskIdMap m_TaskIdMap;
    TMSMutex m_RepositoryMutex;
};

// The null thread, made on first need; never null.
AbstractThread* getNullThread();

jerr_t createThreadRepository();
jerr_t destroyThreadRepository();
AbstractThread* getThreadByName(const char* name);
AbstractThread* getThreadByTaskId(unsigned short taskId);
AbstractThread* getCurrentThread();
jerr_t addThreadToRepository(AbstractThread& thread);
jerr_t deleteThreadToRepository(AbstractThread& thread);
ThreadRepository::ThreadMap::iterator threadMapBegin();
ThreadRepository::ThreadMap::iterator threadMapEnd();

// Created first and destroyed last by the program: brings the OS wrapper
// and the thread repository up and down.
class TMSystem {
public:
    TMSystem();
    ~TMSystem();

    TMSystem(const TMSystem&) = delete;
    TMSystem& operator=(const TMSystem&) = delete;
};

}  // namespace TMS

#endif  // TMS_THREADREPOSITORY_H
