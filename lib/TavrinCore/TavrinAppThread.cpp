/*
 * Turns the base thread's callbacks into virtual hooks for derived application threads. Changed
 * system parameters are compared with the last values held in m_mmsState, m_productState and
 * m_runMode, and a hook runs only on a real difference; event bits are dispatched through a table.
 * The facade collection is initialised with the thread, built when the tree is ready, and released
 * when the tree goes down or the thread finalizes. The timer, status, message and wake-up
 * callbacks simply pass to the base class.
 */
#include "TavrinCore/TavrinAppThread.h"

#include "jlib/jlib_log.h"

namespace TAVRIN {

// The remembered states start at 0, so a first pass that reads 0 calls no hook.
TavrinAppThread::TavrinAppThread(unsigned int messageQueueSize)
    : TMS::AbstractThread(messageQueueSize), m_productState(0), m_runMode(0), m_mmsState(0)
{
}

TavrinAppThread::~TavrinAppThread() {}

int TavrinAppThread::onTimer(unsigned int timerId, unsigned int count)
{
    return TMS::AbstractThread::onTimer(timerId, count);
}

int TavrinAppThread::onInitialize(const TMS::DataMap& dataMap)
{
    (void)m_facadeCollection.initialize(getThreadName(), &logger());
    return TMS::AbstractThread::onInitialize(dataMap);
}

int TavrinAppThread::onChangeStatus(TMS::ThreadStatus status, const TMS::DataMap& dataMap)
{
    return TMS::AbstractThread::onChangeStatus(status, dataMap);
}

unsigned int TavrinAppThread::readUInt(const char* name)
{
    JVariant value;
    (void)getSysParam(value, name, 0);
    return value.toUInt32();
}

int TavrinAppThread::onChangeSystemInfo()
{
    const int result = TMS::AbstractThread::onChangeSystemInfo();
    if (isSysParamChanged("MMSState", 0, true)) {
        const unsigned int state = readUInt("MMSState");
        if (state != m_mmsState) {
            // Stored before the hook runs, so an override that reads m_mmsState sees the new
            // state.
            m_mmsState = state;
            (void)onChangeMMSStatus(static_cast<MMSSTAT>(state));
        }
    }
    // A run mode marked together with the product state stays marked and
    // reads as no change on the next pass.
    const bool productChanged = isSysParamChanged("ProductState", 0, true);
    if (productChanged || isSysParamChanged("RunMode", 0, true)) {
        const unsigned int product = readUInt("ProductState");
        const unsigned int mode = readUInt("RunMode");
        // A parameter can be marked as changed and still hold the same value; the comparison keeps
        // that from calling the hook.
        if (product != m_productState || mode != m_runMode) {
            m_productState = product;
            m_runMode = mode;
            // While the product state is not 1 a new run mode is only remembered. If the mode goes
            // from 0 to 1 at product state 0, the hook runs with 1 once the product state becomes
            // 1.
            if (m_productState == 1) {
                (void)onChangeRunMode(static_cast<RUNMODE>(m_runMode));
            }
        }
    }
    return result;
}

// An override has to call this one to keep the facades in step with the tree. MMSSTAT_NONE falls
// through without any action.
unsigned int TavrinAppThread::onChangeMMSStatus(MMSSTAT state)
{
    if (state == MMSSTAT_READY) {
        (void)m_facadeCollection.buildFacade(true, 2, 0, false);
    } else if (state == MMSSTAT_RELEASING) {
        (void)m_facadeCollection.releaseFacade();
    }
    return 0;
}

int TavrinAppThread::onReceiveEvent(unsigned int bit)
{
    typedef unsigned int (TavrinAppThread::*Hook)();
    // Indexed by event number, so the order must follow the enum. Entry 0 is null because
    // EVENT_MMS_PARAM is handled before the table is used. The members are virtual, so a derived
    // class's override is what runs.
    static const Hook kHooks[] = {nullptr,
                                  &TavrinAppThread::onRecalled,
                                  &TavrinAppThread::onSceneListChanged,
                                  &TavrinAppThread::onLibraryListChanged,
                                  &TavrinAppThread::onFileListChanged,
                                  &TavrinAppThread::onProjectChanged,
                                  &TavrinAppThread::onMemoryInitialized,
                                  &TavrinAppThread::onIPAddressChanged,
                                  &TavrinAppThread::onUserLevelChanged};
    // Events 1 to 8 go to the base class first and then to their hook; 0 and those from 16 up go
    // to their hook alone. Numbers 9 to 15 are unassigned and end in the log.
    if (bit == EVENT_MMS_PARAM) {
        (void)onChangeMMSParam();
    } else if (bit <= EVENT_USER_LEVEL) {
        (void)TMS::AbstractThread::onReceiveEvent(bit);
        (void)(this->*kHooks[bit])();
    } else if (bit < EVENT_LOCAL_FIRST) {
        (void)outputLog("[E] TavrimAppThread::onReceiveEvent - unknown event ID = %d\n", static_cast<int>(bit));
        J_DBGBRK();
    } else {
        (void)onReceiveLocalEvent(bit);
    }
    return 0;
}

int TavrinAppThread::onReceiveMessage(const TMS::AbstractMessage& message)
{
    return TMS::AbstractThread::onReceiveMessage(message);
}

int TavrinAppThread::onWakeup()
{
    return TMS::AbstractThread::onWakeup();
}

int TavrinAppThread::onFinalize()
{
    // The bitwise OR evaluates both calls, so the facades are released even when the base class
    // reports a failure.
    const unsigned int result =
        static_cast<unsigned int>(TMS::AbstractThread::onFinalize()) | m_facadeCollection.releaseFacade();
    if ((result & 0x80000000u) != 0) {
        J_DBGBRK();
    }
    return static_cast<int>(result);
}

// The defaults do nothing, so a derived class overrides just the hooks it needs. The dispatchers
// above discard what the hooks return.
unsigned int TavrinAppThread::onChangeRunMode(RUNMODE) { return 0; }
unsigned int TavrinAppThread::onChangeMMSParam() { return 0; }
unsigned int TavrinAppThread::onRecalled() { return 0; }
unsigned int TavrinAppThread::onSceneListChanged() { return 0; }
unsigned int TavrinAppThread::onLibraryListChanged() { return 0; }
unsigned int TavrinAppThread::onFileListChanged() { return 0; }
unsigned int TavrinAppThread::onProjectChanged() { return 0; }
unsigned int TavrinAppThread::onMemoryInitialized() { return 0; }
unsigned int TavrinAppThread::onIPAddressChanged() { return 0; }
unsigned int TavrinAppThread::onUserLevelChanged() { return 0; }
unsigned int TavrinAppThread::onReceiveLocalEvent(unsigned int) { return 0; }

}  // namespace TAVRIN
