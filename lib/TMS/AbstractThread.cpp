/*
 * Runs an object's handlers on a task of its own, driven by task flags and a message ring.
 * initialize() creates and starts the task; loop() then goes through OPENING to STOP, serves flags
 * until a release request arrives, and ends in DESTROY. start(), stop(), pause() and release()
 * queue a system message and poll m_Status until the loop has acted on it. System parameters
 * written with setSysParam() are collected locally, merged into the parent's cache by
 * flushSysParam(), and a child copies its parent's set when its system-info flag is raised.
 */
#include "TMS/AbstractThread.h"

#include "TMS/ThreadRepository.h"
#include "jlib/jlib_log.h"
#include "jlib/jlib_printf.h"
#include "oswrap/oswrap.h"

#include <cstdarg>

namespace TMS {

using detail::nameOf;

namespace {

// Marks "no task" in m_TaskId; initialize() also refuses 0 as the id of a created task.
const unsigned short kNoTask = 0xFFFFu;

// Shared by all threads of the program and equal to defaultWaitTimings(), so a change to one needs
// the same change in the other.
std::atomic<unsigned int> g_retryCount{100};
std::atomic<unsigned int> g_retryIntervalMs{100};
std::atomic<unsigned int> g_statusWaitLimitMs{60000};
std::atomic<unsigned int> g_statusNoteIntervalMs{2000};


}  // namespace

// ---- Wait bounds -------------------------------------------------------------

ThreadWaitTimings AbstractThread::defaultWaitTimings()
{
    ThreadWaitTimings t;
    t.messageRetryCount = 100;
    t.messageRetryIntervalMs = 100;
    t.statusWaitLimitMs = 60000;
    t.statusNoteIntervalMs = 2000;
    return t;
}

void AbstractThread::setWaitTimings(const ThreadWaitTimings& timings)
{
    // Four separate stores: a wait that begins between them can combine old and new values. A wait
    // already running keeps the values it read at its start.
    g_retryCount.store(timings.messageRetryCount);
    g_retryIntervalMs.store(timings.messageRetryIntervalMs);
    g_statusWaitLimitMs.store(timings.statusWaitLimitMs);
    g_statusNoteIntervalMs.store(timings.statusNoteIntervalMs);
}

ThreadWaitTimings AbstractThread::getWaitTimings()
{
    ThreadWaitTimings t;
    t.messageRetryCount = g_retryCount.load();
    t.messageRetryIntervalMs = g_retryIntervalMs.load();
    t.statusWaitLimitMs = g_statusWaitLimitMs.load();
    t.statusNoteIntervalMs = g_statusNoteIntervalMs.load();
    return t;
}

// ---- Construction ---------------------------------------------------------------

AbstractThread::AbstractThread(unsigned int messageQueueSize)
    : m_ThreadName(nullptr),
      m_TimerTick(0),
      m_LastTimerTime(0),
      m_Status(UNINITIALIZED),
      m_Parent(nullptr),
      m_MessageQueueSize(messageQueueSize),
      m_UserEventFlagId(-1),
      m_TaskId(kNoTask),
      m_Priority(0),
      m_StartOrder(0),
      m_MessageMutex("TMSThreadMsg"),
      m_ThreadMutex("TMSThread"),
      m_IgnoredPauses(0)
{
}

// Members of a derived class are already destroyed here, so a class whose handlers use its own
// members has to call release() earlier, while the object is still whole.
AbstractThread::~AbstractThread()
{
    if (m_TaskId.load() != kNoTask) {
        (void)AbstractThread::release();
    }
    const unsigned short task = m_TaskId.load();
    if (task != kNoTask) {
        // The release did not finish: end the task before its object goes.
        (void)oswrap_TerTsk(task);
        (void)oswrap_DelTsk(task);
        (void)deleteThreadToRepository(*this);
    }
    // Still set when release() gave up, or when initialize() made the flag but then failed to
    // create the task.
    const int16_t flag = m_UserEventFlagId.load();
    if (flag >= 0) {
        (void)oswrap_DelFlg(static_cast<unsigned short>(flag));
    }
}

const char* AbstractThread::getStatusString(int status)
{
    switch (status) {
    case UNINITIALIZED:
        return "UNINITIALIZED";
    case OPENING:
        return "OPENING";
    case STOP:
        return "STOP";
    case RUN:
        return "RUN";
    case PAUSE:
        return "PAUSE";
    case CLOSING:
        return "CLOSING";
    case CLOSED:
        return "CLOSED";
    case DESTROY:
        return "DESTROY";
    default:
        return "??";
    }
}

bool AbstractThread::isNull() const { return false; }

int AbstractThread::waitMs(unsigned int ms)
{
    (void)oswrap_WaiTsk(ms);
    return 0;
}

unsigned int AbstractThread::get1msCount() const { return now1ms(); }

bool AbstractThread::isOwnTask() const
{
    unsigned short me = 0;
    // A caller that is not a task of the wrapper has no id to compare and counts as foreign.
    if (oswrap_GetTskId(&me) != OSWRAP_E_OK) {
        return false;
    }
    const unsigned short task = m_TaskId.load();
    return task != kNoTask && me == task;
}

bool AbstractThread::isTaskDormant() const
{
    const unsigned short task = m_TaskId.load();
    if (task == kNoTask) {
        return false;
    }
    T_OSF_RTSK info = {};
    info.name = OSWRAP_REF_NONAME;
    return oswrap_RefTsk(&info, task) == OSWRAP_E_OK && info.tskstat == OSWRAP_TTS_DMT;
}

// The argument is the object pointer that initialize() passes to oswrap_StaTsk().
void AbstractThread::taskEntry(void* argument) { (void)static_cast<AbstractThread*>(argument)->loop(); }

// ---- initialize / release ----------------------------------------------------------

int AbstractThread::initialize(const char* name, short priority, unsigned char startOrder, unsigned int stackSize,
                               unsigned int heapSize, unsigned int logLines, unsigned int timerTick,
                               const DataMap& dataMap)
{
    if (name == nullptr || name[0] == '\0') {
        return err(0x80000002u);
    }
    // A failed initialize() leaves the status at UNINITIALIZED, because only the running loop
    // changes it. The call can then be repeated, and the event flag and task kept from the earlier
    // attempt are reused below.
    if (m_Status.load() != UNINITIALIZED) {
        return 1;
    }
    if (!m_MessageMutex.isValid() || !m_ThreadMutex.isValid()) {
        return 4;
    }
    // Only the pointer is kept. Messages sent from this thread borrow it too, so the text has to
    // outlive the thread and those messages.
    m_ThreadName.store(name);
    m_Priority = priority;
    m_StartOrder = startOrder;
    m_TimerTick.store(timerTick);
    m_DataMap = dataMap;
    m_LastTimerTime.store(0);

    if (isFailure(m_MessageQueue.initialize(m_MessageMutex, JLIB::HeapId(0), m_MessageQueueSize))) {
        outputLog("[E] AbstractThread[%s]::initialize - Cannot create 'MessageQueue'!\n", name);
        return err(0x80000000u);
    }
    if (isFailure(m_ThreadHeapManager.initialize(name, heapSize))) {
        outputLog("[E] AbstractThread[%s]::initialize - Cannot prepare 'm_ThreadHeapManager'!\n", name);
        return err(0x80000000u);
    }
    if (isFailure(m_ThreadLogger.initialize(m_ThreadMutex, name, logLines))) {
        outputLog("[E] AbstractThread[%s]::initialize - Cannot prepare 'm_ThreadLogger'!\n", name);
        return err(0x80000000u);
    }
    (void)m_ThreadTimerManager.initialize(m_ThreadMutex);
    (void)m_SystemInfo.initialize(m_ThreadMutex);
    (void)m_SystemInfoCache.initialize(m_ThreadMutex);

    if (m_UserEventFlagId.load() == -1) {
        T_OSF_CFLG record = {};
        record.flgatr = OSWRAP_TA_CLR;
        record.iflgptn = 0;
        record.name = name;
        unsigned short flag = 0;
        if (oswrap_AcreFlg(&flag, &record) != OSWRAP_E_OK || flag == 0) {
            outputLog("[E] AbstractThread[%s]::initialize - Cannot create 'UserEventFlag'!\n", name);
            return err(0x80000000u);
        }
        m_UserEventFlagId.store(static_cast<int16_t>(flag));
    }
    if (m_TaskId.load() == kNoTask) {
        T_OSF_CTSK record = {};
        record.task = &AbstractThread::taskEntry;
        record.itskpri = priority;
        record.stksz = stackSize;
        record.name = name;
        unsigned short task = 0;
        if (oswrap_AcreTsk(&task, &record) != OSWRAP_E_OK || task == 0) {
            outputLog("[E] AbstractThread[%s]::initialize - Cannot create 'Task'!\n", name);
            return err(0x80000000u);
        }
        // Stored before the task starts, because code on the new task reads m_TaskId: isOwnTask()
        // compares with it, and the loop raises its own message flag through it.
        m_TaskId.store(task);
        (void)addThreadToRepository(*this);
    }
    // Last step, since the loop may use everything set up above as soon as it runs. If the start
    // fails, the task stays dormant, and release() recognises that state with isTaskDormant().
    if (oswrap_StaTsk(m_TaskId.load(), this) != OSWRAP_E_OK) {
        outputLog("[E] AbstractThread[%s]::initialize - Cannot start 'Task'!\n", name);
        return err(0x80000000u);
    }
    return 0;
}

int AbstractThread::sendSysRequest(SysMessageId id, const DataMap& dataMap, const char* what)
{
    SystemMessage request(id, dataMap);
    // Success means the request was queued, or handled at once when called from the own task. It
    // does not tell whether the status has changed; callers wait for that separately.
    const int result = sendMessageWithWaiting(request);
    if (isFailure(result)) {
        outputLog("[E] AbstractThread[%s]::%s - Cannot send '%s request'!\n", nameOf(getThreadName()), what, what);
    }
    return result;
}

int AbstractThread::start(const DataMap& dataMap)
{
    const int result = sendSysRequest(SYS_MESSAGE_START, dataMap, "start");
    if (isFailure(result)) {
        return result;
    }
    // On the thread's own task the request has already been carried out by sendMessage(), so the
    // status is RUN and this returns at once instead of waiting for itself.
    const int waited = waitStatus(RUN);
    return isFailure(waited) ? waited : result;
}

int AbstractThread::stop(const DataMap& dataMap)
{
    const int result = sendSysRequest(SYS_MESSAGE_STOP, dataMap, "stop");
    if (isFailure(result)) {
        return result;
    }
    const int waited = waitStatus(STOP);
    return isFailure(waited) ? waited : result;
}

int AbstractThread::pause(const DataMap& dataMap)
{
    // Read before the request goes out. Read afterwards, the count could already include the
    // refusal of this very request, and the wait would run to its limit. With 4 noted and the loop
    // raising it to 5, the wait ends with 1.
    const uint32_t noted = m_IgnoredPauses.load();
    const int result = sendSysRequest(SYS_MESSAGE_PAUSE, dataMap, "pause");
    if (isFailure(result)) {
        return result;
    }
    const int waited = waitStatusOrIgnored(PAUSE, &m_IgnoredPauses, noted);
    // Compared with 0 rather than passed to isFailure(), so that the 1 for an ignored pause
    // reaches the caller.
    return (waited != 0) ? waited : result;
}

int AbstractThread::release()
{
    const char* name = getThreadName();
    if (isOwnTask()) {
        // The awaited end of the loop cannot come while its own task waits.
        outputLog("[E] AbstractThread[%s]::release - called from its own task!\n", nameOf(name));
        return err(0x80000005u);
    }
    int result = 0;
    if (isTaskDormant()) {
        // Made but never started (initialize failed at its last step): no
        // loop will answer the request, and nothing runs on the object.
    } else {
        result = sendSysRequest(SYS_MESSAGE_RELEASE, AbstractMessage::getNullDataMap(), "release");
        if (isFailure(result)) {
            return result;
        }
        // DESTROY is the loop's last store to the object; only after it may the queue, heap and
        // flags be taken away.
        const int waited = waitStatus(DESTROY);
        // On a timeout everything stays in place, because the loop may still be using it. The
        // caller can try release() again.
        if (isFailure(waited)) {
            outputLog("[E] AbstractThread[%s]::release - thread did not end!\n", nameOf(name));
            return waited;
        }
    }
    (void)deleteThreadToRepository(*this);
    m_ThreadName.store(nullptr);
    m_TimerTick.store(0);
    m_LastTimerTime.store(0);
    // Opens the way for another initialize(). m_Parent is left as it is, so a restarted thread
    // still reports to the same parent.
    m_Status.store(UNINITIALIZED);
    AbstractThread* parent = m_Parent.load();
    if (parent != nullptr) {
        (void)parent->onDestroyChildThread(*this);
    }
    (void)m_MessageQueue.release();
    (void)m_ThreadHeapManager.release();
    (void)m_ThreadLogger.release();
    (void)m_ThreadTimerManager.release();
    (void)m_SystemInfo.release();
    (void)m_SystemInfoCache.release();
    // The id is taken out before the flag is deleted, so a later sendEvent() finds -1 and fails
    // with 0x80000000, and the destructor does not delete the flag a second time.
    const int16_t flag = m_UserEventFlagId.exchange(-1);
    if (flag >= 0) {
        (void)oswrap_DelFlg(static_cast<unsigned short>(flag));
    }
    const unsigned short task = m_TaskId.exchange(kNoTask);
    if (task != kNoTask) {
        (void)oswrap_DelTsk(task);
    }
    return result;
}

// ---- Status --------------------------------------------------------------------

int AbstractThread::changeStatus(ThreadStatus status, const DataMap& dataMap)
{
    if (static_cast<int>(status) < UNINITIALIZED || static_cast<int>(status) > DESTROY) {
        return err(0x80000002u);
    }
    // Asking for the current status calls no handler and raises no flag at the parent.
    if (status == m_Status.load()) {
        return 0;
    }
    // Restarts the interval, so time spent stopped or paused does not count towards the next tick.
    if (status == RUN) {
        m_LastTimerTime.store(get1msCount());
    }
    (void)onChangeStatus(status, dataMap);
    // Stored after onChangeStatus(), whose result is ignored. Inside the handler the old status is
    // still visible, and a caller waiting in start() or stop() returns only once the handler is
    // done.
    m_Status.store(status);
    (void)sendThreadStatus(false);
    return 0;
}

int AbstractThread::waitStatus(ThreadStatus status) { return waitStatusOrIgnored(status, nullptr, 0); }

int AbstractThread::waitStatusOrIgnored(ThreadStatus status, const std::atomic<uint32_t>* ignoredPause,
                                        uint32_t noted)
{
    // With the default timings a stuck change is logged about every 2 s and given up at 60 s with
    // 0x8000000C. A limit of 0 waits without end.
    const unsigned int limit = g_statusWaitLimitMs.load();
    const unsigned int noteInterval = g_statusNoteIntervalMs.load();
    const unsigned int begun = get1msCount();
    unsigned int lastNote = begun;
    while (m_Status.load() != status) {
        // Tested only while the status is not yet reached, so a pause that did take effect wins
        // over a refusal meant for another caller.
        if (ignoredPause != nullptr && ignoredPause->load() != noted) {
            return 1;
        }
        (void)oswrap_WaiTsk(10);
        const unsigned int now = get1msCount();
        if (limit != 0 && diffTime(now, begun) >= limit) {
            outputLog("[E] AbstractThread[%s]::waitStatus(%s->%s) - no status change within %u ms, given up!\n",
                      nameOf(getThreadName()), getStatusString(m_Status.load()), getStatusString(status), limit);
            return err(0x8000000Cu);
        }
        if (diffTime(now, lastNote) >= noteInterval) {
            outputLog("[E] AbstractThread[%s]::waitStatus(%s->%s) - no response for status change!\n",
                      nameOf(getThreadName()), getStatusString(m_Status.load()), getStatusString(status));
            lastNote = now;
        }
    }
    return 0;
}

int AbstractThread::onReceiveSysMessage(const AbstractMessage& message)
{
    switch (message.messageId()) {
    case SYS_MESSAGE_START:
        return changeStatus(RUN, message.arguments());
    case SYS_MESSAGE_STOP:
        return changeStatus(STOP, message.arguments());
    case SYS_MESSAGE_PAUSE:
        // A stopped thread stays in STOP. The counter is how pause(), polling on another task,
        // learns that PAUSE will not come.
        if (m_Status.load() == STOP) {
            m_IgnoredPauses.fetch_add(1);
            return 0;
        }
        return changeStatus(PAUSE, message.arguments());
    // Only the status changes here. loop() sees CLOSING right after the handler returns and
    // leaves; its own changeStatus(CLOSING) then finds nothing to do.
    case SYS_MESSAGE_RELEASE:
        return changeStatus(CLOSING, message.arguments());
    default:
        return 0;
    }
}

// ---- Events and messages ---------------------------------------------------------------

int AbstractThread::sendEvent(unsigned int bit)
{
    const int16_t flag = m_UserEventFlagId.load();
    if (flag < 0) {
        return err(0x80000000u);
    }
    // Keeps the shift below within 32 bits, where a larger count would be undefined.
    if (bit >= 32) {
        return err(0x80000002u);
    }
    // The event bit is set before the task flag, so the woken loop finds it. Bit 5 sets 0x20.
    // Sending the same bit twice before the loop polls gives one onReceiveEvent(5), not two.
    if (oswrap_SetFlg(static_cast<unsigned short>(flag), 1u << bit) != OSWRAP_E_OK) {
        return err(0x80000004u);
    }
    if (oswrap_VsetTfl(m_TaskId.load(), THREAD_FLAG_USER_EVENT) != OSWRAP_E_OK) {
        return err(0x80000004u);
    }
    return 0;
}

int AbstractThread::sendMessage(const AbstractMessage& message)
{
    const MessageType type = message.messageType();
    if (type != MESSAGE_TYPE_SYSTEM && type != MESSAGE_TYPE_USER) {
        return err(0x80000006u);
    }
    // System messages pass even when isValid() is false, so that control requests still reach the
    // ring.
    if (type == MESSAGE_TYPE_USER && !isValid()) {
        return err(0x80000000u);
    }
    // Handling at once also means the message overtakes those already in the ring and runs nested
    // inside the handler that sent it.
    if (isOwnTask()) {
        // Nobody else would take it from the ring while this task is busy
        // here. As in the loop, the handler's result is not the sender's.
        if (type == MESSAGE_TYPE_SYSTEM) {
            (void)onReceiveSysMessage(message);
        } else {
            (void)onReceiveMessage(message);
        }
        return 0;
    }
    const int pushed = m_MessageQueue.push(message);
    if (pushed != 0) {
        // 0x80000008 is the one result that sendMessageWithWaiting() tries again, hence the milder
        // log line.
        if (pushed == err(0x80000008u)) {
            outputLog("[i] AbstractThread[%s]::sendMessage (call from [%s]) - Busy!\n", nameOf(getThreadName()),
                      nameOf(getCurrentThread()->getThreadName()));
        } else {
            outputLog("[E] AbstractThread[%s]::sendMessage (call from [%s]) - Ignored!\n", nameOf(getThreadName()),
                      nameOf(getCurrentThread()->getThreadName()));
        }
        return pushed;
    }
    // The message is already in the ring here. A sender that gets 0x80000004 and sends again would
    // queue it twice.
    if (oswrap_VsetTfl(m_TaskId.load(), THREAD_FLAG_MESSAGE) != OSWRAP_E_OK) {
        return err(0x80000004u);
    }
    return 0;
}

int AbstractThread::sendMessageWithWaiting(const AbstractMessage& message)
{
    const unsigned int attempts = g_retryCount.load();
    const unsigned int interval = g_retryIntervalMs.load();
    // With the defaults, 100 tries with 100 ms after each give up after about 10 s. A retry count
    // of 0 sends nothing and ends in 0x80000003.
    for (unsigned int i = 0; i < attempts; ++i) {
        const int result = sendMessage(message);
        if (result != err(0x80000008u)) {
            return result;
        }
        (void)oswrap_WaiTsk(interval);
    }
    outputLog("[E] AbstractThread[%s]::sendMessageWithWaiting (call from [%s]) - Busy Timeout!\n",
              nameOf(getThreadName()), nameOf(getCurrentThread()->getThreadName()));
    return err(0x80000003u);
}

int AbstractThread::sendThreadStatus(bool toSelf)
{
    unsigned short task = kNoTask;
    if (toSelf) {
        task = m_TaskId.load();
    } else {
        AbstractThread* parent = m_Parent.load();
        // Having no parent is a normal state, so there is nobody to tell and the result is 0.
        if (parent == nullptr) {
            return 0;
        }
        task = parent->getTaskId();
    }
    return (oswrap_VsetTfl(task, THREAD_FLAG_CHILD_STATUS) == OSWRAP_E_OK) ? 0 : err(0x80000004u);
}

int AbstractThread::sendSystemInfoEvent() { return oswrap_VsetTfl(m_TaskId.load(), THREAD_FLAG_SYSTEM_INFO); }

int AbstractThread::timerTrigger(unsigned int now)
{
    if (!isValid()) {
        return err(0x80000000u);
    }
    const unsigned int tick = m_TimerTick.load();
    // A tick of 0 switches the timer off.
    if (tick == 0) {
        return 0;
    }
    // A late call raises one flag, not one for each missed tick, and the interval restarts at now.
    // With tick 100 and last time 1000, a call at 1250 raises one flag, and the next is due from
    // 1350.
    if (diffTime(now, m_LastTimerTime.load()) >= tick) {
        m_LastTimerTime.store(now);
        if (oswrap_VsetTfl(m_TaskId.load(), THREAD_FLAG_TIMER) != OSWRAP_E_OK) {
            return err(0x80000004u);
        }
    }
    return 0;
}

// ---- Loop ----------------------------------------------------------------------

int AbstractThread::loop()
{
    (void)changeStatus(OPENING, m_DataMap);
    (void)onInitialize(m_DataMap);
    (void)changeStatus(STOP, m_DataMap);

    // These flags are served in STOP and PAUSE too, because a start or release request comes as a
    // message. The others are put off until the thread runs.
    const unsigned int kKeptWhileHeld = THREAD_FLAG_MESSAGE | THREAD_FLAG_CHILD_STATUS;
    // Flags already received but not yet served, carried over to the next pass.
    unsigned int deferred = 0;
    bool pollOnly = false;
    for (;;) {
        unsigned int bits = 0;
        const int waited = oswrap_VtwaiTfl(&bits, THREAD_FLAG_WAIT_MASK, pollOnly ? OSWRAP_TMO_POL : OSWRAP_TMO_FEVR);
        // Leaving the loop still runs the closing steps below, so the status reaches DESTROY and a
        // waiting release() can return.
        if (waited == OSWRAP_E_TERMINATE) {
            break;
        }
        if (waited != OSWRAP_E_OK) {
            // Without new flags the pass still goes on, to serve the deferred ones. A timeout is
            // the normal result of a polling pass; the 10 ms pause keeps a repeated system error
            // from spinning.
            bits = 0;
            if (waited == OSWRAP_E_SYS) {
                (void)oswrap_WaiTsk(10);
            } else if (waited != OSWRAP_E_TMOUT) {
                break;  // not a task of the wrapper any more
            }
        }
        bits |= deferred;
        deferred = 0;

        // Sampled before the handlers run. If a timer flag and a start message arrive together in
        // STOP, the timer flag is deferred, the message changes the status to RUN, and the next
        // pass polls and serves the timer.
        const ThreadStatus held = m_Status.load();
        if (held == STOP || held == PAUSE) {
            deferred = bits & ~kKeptWhileHeld;
            bits &= kKeptWhileHeld;
        }

        if (bits & THREAD_FLAG_USER_EVENT) {
            unsigned int pattern = 0;
            const int16_t flag = m_UserEventFlagId.load();
            const int polled = oswrap_PolFlg(&pattern, static_cast<unsigned short>(flag), 0xFFFFFFFFu, OSWRAP_TWF_ORW);
            // A timeout means that no bit was set; pattern then stays 0 and no handler is called.
            if (polled != OSWRAP_E_OK && polled != OSWRAP_E_TMOUT) {
                outputLog("[E] AbstractThread[%s]::loop - flag polling failed!\n", nameOf(getThreadName()));
            }
            // Events are delivered from the lowest bit up, not in the order they were sent.
            for (unsigned int n = 0; n < 32; ++n) {
                if (pattern & (1u << n)) {
                    (void)onReceiveEvent(n);
                }
            }
        }

        bool cutShort = false;
        if (bits & THREAD_FLAG_MESSAGE) {
            AbstractMessage message;
            // One message per pass, so that timers and other flags get their turn between
            // messages. Both 0 and 10 deliver a message; 10 also says that more remain, and the
            // flag is raised again below to fetch them.
            const int popped = m_MessageQueue.pop(message);
            if (popped == 0 || popped == 10) {
                // Read again because an event handler above may have changed it. In PAUSE a user
                // message is taken from the ring and dropped, while in STOP it still reaches
                // onReceiveMessage().
                if (m_Status.load() == PAUSE) {
                    if (message.messageType() == MESSAGE_TYPE_SYSTEM) {
                        (void)onReceiveSysMessage(message);
                    }
                    cutShort = true;
                } else if (message.messageType() == MESSAGE_TYPE_SYSTEM) {
                    (void)onReceiveSysMessage(message);
                } else if (message.messageType() == MESSAGE_TYPE_USER) {
                    (void)onReceiveMessage(message);
                } else {
                    outputLog("[E] AbstractThread[%s]::loop - invalid received message!\n", nameOf(getThreadName()));
                }
                if (popped == 10 && oswrap_VsetTfl(m_TaskId.load(), THREAD_FLAG_MESSAGE) != OSWRAP_E_OK) {
                    outputLog("[E] AbstractThread[%s]::loop - cannot retry to receive remaining messages!\n",
                              nameOf(getThreadName()));
                }
            }
            // Leaves before timers, child status and onWakeup() are served; deferred flags are
            // dropped with the loop.
            if (m_Status.load() == CLOSING) {
                break;
            }
        }

        if (cutShort) {
            // Whatever else arrived with the message waits for the next pass.
            deferred |= bits & ~THREAD_FLAG_MESSAGE;
        } else {
            if (bits & THREAD_FLAG_SYSTEM_INFO) {
                (void)onReceiveSystemInfoEvent();
            }
            if (bits & THREAD_FLAG_TIMER) {
                (void)m_ThreadTimerManager.run();
            }
            if (bits & THREAD_FLAG_CHILD_STATUS) {
                (void)onChangeChildStatus();
            }
            // Not called for a pass without served flags, such as one where everything was
            // deferred. Otherwise it runs once, after the other handlers of the pass.
            if (bits != 0) {
                (void)onWakeup();
            }
        }
        // Counts completed passes, not time.
        ++m_Elapse;

        // Deferred work that the status now allows is served at once rather
        // than at some later, unrelated wake-up.
        const ThreadStatus now = m_Status.load();
        const bool holding = (now == STOP || now == PAUSE);
        // Polls only if the next pass can serve something. A timer flag deferred in STOP lets the
        // loop block, since polling would spin until the start; after a change to RUN the same
        // flag makes it poll. A child-status flag put off during PAUSE also polls.
        pollOnly = (deferred != 0) && (!holding || (deferred & kKeptWhileHeld) != 0);
    }

    (void)changeStatus(CLOSING, AbstractMessage::getNullDataMap());
    (void)onFinalize();
    (void)changeStatus(CLOSED, AbstractMessage::getNullDataMap());
    // Stored directly, without handler or parent flag. release() may take the object apart as soon
    // as it sees this value, so no member may be touched afterwards.
    m_Status.store(DESTROY);
    return 0;
}

// ---- Parent, system information --------------------------------------------------------

int AbstractThread::setParent(AbstractThread* parent)
{
    // Stored before the flags are raised, because both lead to a read of m_Parent: the first flag
    // goes to the parent's task, the second makes this thread copy the parent's system
    // information.
    m_Parent.store(parent);
    (void)sendThreadStatus(false);
    (void)sendSystemInfoEvent();
    return 0;
}

int AbstractThread::clearParent()
{
    m_Parent.store(nullptr);
    return 0;
}

int AbstractThread::setSystemInfo(const SystemInfo& source) { return m_SystemInfo.overwrite(source); }

int AbstractThread::setSystemInfo(const SystemInfoLocalData& changes) { return m_SystemInfo.overwrite(changes); }

int AbstractThread::setSystemInfoCache(const SystemInfo& source) { return m_SystemInfoCache.overwrite(source); }

int AbstractThread::setSystemInfoCache(const SystemInfoLocalData& changes)
{
    return m_SystemInfoCache.overwrite(changes);
}

int AbstractThread::onReceiveSystemInfoEvent()
{
    // Runs on the child's task. The cache is filled from the copy just made, so both hold the
    // parent's values. Without a parent nothing is copied and only onChangeSystemInfo() is called.
    AbstractThread* parent = m_Parent.load();
    if (parent != nullptr) {
        (void)setSystemInfo(parent->m_SystemInfo);
        (void)setSystemInfoCache(m_SystemInfo);
    }
    (void)onChangeSystemInfo();
    return 0;
}

int AbstractThread::getSysParam(JVariant& value, const char* name, unsigned int index) const
{
    return m_SystemInfo.getParam(value, name, index);
}

int AbstractThread::getSysParamWritten(JVariant& value, const char* name, unsigned int index) const
{
    // Where flushSysParam merges: every flushed write is there at once.
    const AbstractThread* target = m_Parent.load();
    if (target == nullptr) {
        target = this;
    }
    return target->m_SystemInfoCache.getParamMerged(value, name, index, m_SystemInfoLocalData);
}

int AbstractThread::getSysParamAttr(SystemInfoParamAttr& attr, const char* name) const
{
    return m_SystemInfo.getParamAttr(attr, name);
}

int AbstractThread::setSysParam(const char* name, unsigned int index, const JVariant& value)
{
    // Kept in m_SystemInfoLocalData only: getSysParam() does not see the write, and other threads
    // see nothing of it before flushSysParam().
    return m_SystemInfoLocalData.setParam(name, index, value);
}

int AbstractThread::setSysParam(const char* name, unsigned int index, const char* text)
{
    return m_SystemInfoLocalData.setParam(name, index, text);
}

int AbstractThread::setSysParamArray(const char* name, unsigned int index, const JVariant* values,
                                     unsigned int count)
{
    return m_SystemInfoLocalData.setParamArray(name, index, values, count);
}

int AbstractThread::setSysParamArray(const char* name, unsigned int index, const JVariantArray& values)
{
    return m_SystemInfoLocalData.setParamArray(name, index, values);
}

int AbstractThread::flushSysParam()
{
    AbstractThread* target = m_Parent.load();
    if (target == nullptr) {
        target = this;
    }
    // Merged before the event is raised, so that the woken target finds the new values in its
    // cache.
    const int merged = target->setSystemInfoCache(m_SystemInfoLocalData);
    const int raised = target->sendSystemInfoEvent();
    (void)m_SystemInfoLocalData.clear();
    // The local writes are gone by now even if the merge failed, so after an error the caller has
    // to set them again.
    return (isFailure(merged) || isFailure(raised)) ? err(0x80000000u) : 0;
}

bool AbstractThread::isSysParamChanged(const char* name, unsigned int index, bool clear)
{
    return m_SystemInfo.isChanged(name, index, clear);
}

int AbstractThread::clearSysParamDirty() { return m_SystemInfo.clearDirty(); }

int AbstractThread::clearSysParamDirty(const char* name) { return m_SystemInfo.clearDirty(name); }

// ---- Default handlers ----------------------------------------------------------------

int AbstractThread::onTimer(unsigned int /*timerId*/, unsigned int /*count*/) { return 0; }

// Called on the new task while the status is OPENING. Its result is ignored, so it cannot keep the
// thread from reaching STOP.
int AbstractThread::onInitialize(const DataMap& /*dataMap*/)
{
    outputLog("[i] AbstractThread[%s] - onInitialize\n", nameOf(getThreadName()));
    return 0;
}

int AbstractThread::onChangeStatus(ThreadStatus status, const DataMap& /*dataMap*/)
{
    outputLog("[i] AbstractThread[%s] - onChangeStatus(%s)\n", nameOf(getThreadName()), getStatusString(status));
    return 0;
}

int AbstractThread::onChangeChildStatus()
{
    outputLog("[i] AbstractThread[%s] - onChangeChildStatus()\n", nameOf(getThreadName()));
    return 0;
}

int AbstractThread::onChangeSystemInfo()
{
    outputLog("[i] AbstractThread[%s] - onChangeSystemInfo\n", nameOf(getThreadName()));
    return 0;
}

int AbstractThread::onReceiveEvent(unsigned int /*bit*/) { return 0; }

// loop() and sendMessage() pass only user messages here; system messages go to
// onReceiveSysMessage().
int AbstractThread::onReceiveMessage(const AbstractMessage& message)
{
    const int id = static_cast<int>(message.messageId());
    switch (message.messageType()) {
    case MESSAGE_TYPE_SYSTEM:
        outputLog("[i] AbstractThread[%s] - onReceiveMessage(SYS:%d)\n", nameOf(getThreadName()), id);
        break;
    case MESSAGE_TYPE_USER:
        outputLog("[i] AbstractThread[%s] - onReceiveMessage(USER:%d)\n", nameOf(getThreadName()), id);
        break;
    default:
        outputLog("[i] AbstractThread[%s] - onReceiveMessage(Unknown:%d)\n", nameOf(getThreadName()), id);
        break;
    }
    return 0;
}

int AbstractThread::onWakeup() { return 0; }

int AbstractThread::onFinalize()
{
    outputLog("[i] AbstractThread[%s] - onFinalize\n", nameOf(getThreadName()));
    return 0;
}

// Called from the child's release(), and so on the task that releases the child, not on the
// parent's own. The child's name and status are already reset.
int AbstractThread::onDestroyChildThread(AbstractThread& /*child*/) { return 0; }

int AbstractThread::outputLog(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // The add() call may use up args, and the fallback has to read the arguments a second time.
    va_list copy;
    va_copy(copy, args);
    const int result = m_ThreadLogger.add(format, args);
    va_end(args);
    if (isFailure(result)) {
        // No ring yet (or any more): the line still reaches the device log.
        char text[256];
        (void)jlib_vsnprintf(text, sizeof(text), nullptr, format, copy);
        (void)jlib_cfg_devicelog_head(__FILE__, __LINE__);
        (void)jlib_cfg_devicelog_msg("%s", text);
    }
    va_end(copy);
    // Still the failure from add(), even when the line went to the device log.
    return result;
}

// ---- NullThread ------------------------------------------------------------------

NullThread::NullThread() : AbstractThread(1) { m_ThreadName.store("NullThread"); }

NullThread::~NullThread() {}

int NullThread::onTimer(unsigned int, unsigned int) { return 0; }
// Creates no task, so m_TaskId stays "no task" and the base destructor has nothing to release.
int NullThread::initialize(const char*, short, unsigned char, unsigned int, unsigned int, unsigned int, unsigned int,
                           const DataMap&)
{
    return 0;
}
int NullThread::release() { return 0; }
// The only way to tell this object from a working thread by its answers: the calls below report
// success although nothing happens.
bool NullThread::isNull() const { return true; }
int NullThread::start(const DataMap&) { return 0; }
int NullThread::stop(const DataMap&) { return 0; }
int NullThread::pause(const DataMap&) { return 0; }
int NullThread::sendEvent(unsigned int) { return 0; }
// A sender gets 0 although the message goes nowhere.
int NullThread::sendMessage(const AbstractMessage&) { return 0; }
int NullThread::sendMessageWithWaiting(const AbstractMessage&) { return 0; }
int NullThread::onInitialize(const DataMap&) { return 0; }
int NullThread::onChangeStatus(ThreadStatus, const DataMap&) { return 0; }
int NullThread::onChangeSystemInfo() { return 0; }
int NullThread::onReceiveEvent(unsigned int) { return 0; }
int NullThread::onReceiveMessage(const AbstractMessage&) { return 0; }
int NullThread::onWakeup() { return 0; }
int NullThread::onFinalize() { return 0; }
int NullThread::setParent(AbstractThread*) { return 0; }
int NullThread::clearParent() { return 0; }
int NullThread::changeStatus(ThreadStatus, const DataMap&) { return 0; }
int NullThread::waitStatus(ThreadStatus) { return 0; }
int NullThread::onReceiveSysMessage(const AbstractMessage&) { return 0; }
int NullThread::onReceiveSystemInfoEvent() { return 0; }
int NullThread::onDestroyChildThread(AbstractThread&) { return 0; }

}  // namespace TMS
