/*
 * Carries update requests, resets and commands between a panel application, its updater and its
 * core stack. updatePanel and updateElement set a flag and tell the updater once; the matching
 * notify call later clears the flag and runs the event hook, which for the panel may trigger the
 * stack. Leaving supervisor mode defers a reset to the next event or reset. State is guarded by
 * one lock shared by all applications, made with the first and deleted with the last, so
 * initialize has to succeed before an application is run.
 */
#include "UI/PLIO/AbstractApp.h"

#include "jlib/jlib_log.h"

#include <mutex>
#include <new>

namespace PLIO {

// Pointer and count change together under sharedLockGuard: the pointer is set while the count is
// above 0 and null at 0.
HUISYSTEM::PNLMutex* AbstractApp::m_pMutex = nullptr;
int AbstractApp::m_MutexRefCount = 0;

namespace {

const char* const kSource = "lib/UI/PLIO/AbstractApp";

// Applications are made and destroyed on several threads; the shared lock
// is created and freed under this guard only.
std::mutex& sharedLockGuard()
{
    // A function-local static is built on first use, so applications that are themselves static
    // objects can rely on it in any initialisation order.
    static std::mutex s_guard;
    return s_guard;
}

}  // namespace

AbstractApp::AbstractApp(unsigned char application)
    : m_Application(application),
      m_SupervisorCount(0),
      m_ResetPending(false),
      m_PanelRequested(false),
      m_ElementRequested(false),
      m_pCoreStack(nullptr),
      m_pTimerController(nullptr),
      m_pUpdater(nullptr)
{
    std::lock_guard<std::mutex> guard(sharedLockGuard());
    if (m_pMutex != nullptr) {
        ++m_MutexRefCount;
        return;
    }
    bool created = false;
    // Both a failed allocation and a failed creation leave the pointer null and the count
    // unchanged; initialize then returns false.
    HUISYSTEM::PNLMutex* mutex = new (std::nothrow) HUISYSTEM::PNLMutex("AppStack", &created);
    if (mutex != nullptr && created) {
        m_pMutex = mutex;
        ++m_MutexRefCount;
    } else {
        delete mutex;
        jlib_cfg_dbgbrk(kSource, 41);
    }
}

void AbstractApp::leaveStack()
{
    HUISYSTEM::PNLMutexLocker lock(m_pMutex);
    if (m_pCoreStack != nullptr) {
        // The member is cleared before the call, so that a call back into setCoreStack finds no
        // old stack and does not unregister twice.
        CoreStack* stack = m_pCoreStack;
        m_pCoreStack = nullptr;
        (void)stack->unregisterApplication(*this);
    }
}

AbstractApp::~AbstractApp()
{
    // Does nothing if a derived destructor has already left the stack. The shared lock is released
    // again on return, as it must be before it may be deleted below.
    leaveStack();
    std::lock_guard<std::mutex> guard(sharedLockGuard());
    if (m_MutexRefCount == 0) {
        jlib_cfg_dbgbrk(kSource, 54);
        return;
    }
    if (--m_MutexRefCount == 0) {
        delete m_pMutex;
        m_pMutex = nullptr;
    }
}

HUISYSTEM::PNLMutex* AbstractApp::sharedMutex()
{
    std::lock_guard<std::mutex> guard(sharedLockGuard());
    return m_pMutex;
}

int AbstractApp::sharedLockUsers()
{
    std::lock_guard<std::mutex> guard(sharedLockGuard());
    return m_MutexRefCount;
}

HUISYSTEM::PNLMutex* AbstractApp::mutex() const
{
    return sharedMutex();
}

unsigned int AbstractApp::setCoreStack(CoreStack* stack)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    // Moving to another stack, or to null, leaves the old one first; setting the same stack again
    // changes nothing.
    if (m_pCoreStack != nullptr && m_pCoreStack != stack) {
        CoreStack* old = m_pCoreStack;
        m_pCoreStack = nullptr;
        (void)old->unregisterApplication(*this);
    }
    m_pCoreStack = stack;
    return 0;
}

unsigned char AbstractApp::application() const
{
    return m_Application;
}

unsigned int AbstractApp::onSyncTimer(unsigned int) { return 0; }
unsigned int AbstractApp::resetApplicaiton() { return 0; }
bool AbstractApp::eventReset(bool) { return true; }
// The result matters: true lets notifyUpdatePanel trigger the stack, and an override returning
// false holds the trigger back.
bool AbstractApp::eventUpdatePanel() { return true; }
bool AbstractApp::eventUpdateElement() { return true; }
bool AbstractApp::eventUpdateElementForSupervisor() { return true; }

bool AbstractApp::eventCommunication(unsigned char*, unsigned long, unsigned long&, unsigned char const*,
                                     unsigned long, unsigned char&)
{
    // Leaves the send buffer, sendLength and flags as the caller set them.
    return true;
}

bool AbstractApp::initialize(IAbstractAppUpdater* updater, HUISYSTEM::PanelTimerController* controller)
{
    HUISYSTEM::PNLMutex* shared = mutex();
    if (shared == nullptr) {
        // Without the shared lock the stack and the panel thread would run
        // the application unguarded: refuse to start it.
        return false;
    }
    HUISYSTEM::PNLMutexLocker lock(shared);
    m_pUpdater = updater;
    m_pTimerController = controller;
    // Requests made before there was an updater only set their flags. They have to be passed on
    // here, because updatePanel and updateElement return early while a flag is set and would not
    // repeat them.
    if (updater != nullptr) {
        if (m_PanelRequested) {
            (void)updater->requestUpdatePanel(*this);
        }
        if (m_ElementRequested) {
            (void)updater->requestUpdateElement(*this);
        }
    }
    return true;
}

bool AbstractApp::updatePanel()
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (m_PanelRequested) {
        return true;
    }
    // Set before the updater is called: if it notifies at once, the flag is there to be consumed
    // and does not stay set afterwards.
    m_PanelRequested = true;
    if (m_pUpdater != nullptr) {
        (void)m_pUpdater->requestUpdatePanel(*this);
    }
    return true;
}

bool AbstractApp::updateElement()
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (m_ElementRequested) {
        return true;
    }
    m_ElementRequested = true;
    if (m_pUpdater != nullptr) {
        (void)m_pUpdater->requestUpdateElement(*this);
    }
    return true;
}

bool AbstractApp::notifyUpdatePanel()
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    // Without a stack the request stays pending, to be served by a later notify; an element update
    // does not need the stack.
    if (m_PanelRequested && m_pCoreStack != nullptr) {
        // Cleared before the hook, so that an updatePanel made inside it counts as a new request.
        m_PanelRequested = false;
        if (eventUpdatePanel()) {
            (void)m_pCoreStack->sendTrigger(*this);
        }
    }
    return true;
}

bool AbstractApp::notifyUpdateElement()
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (m_ElementRequested) {
        m_ElementRequested = false;
        if (m_SupervisorCount != 0) {
            (void)eventUpdateElementForSupervisor();
        } else {
            (void)eventUpdateElement();
        }
    }
    return true;
}

long long AbstractApp::setSupervisorMode(bool on)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    // Counted, so nested entries need as many exits: on, on, off leaves 1 and the mode stays on.
    m_SupervisorCount += on ? 1 : -1;
    if (m_SupervisorCount == 0) {
        // Only marks the reset; the panel update requested with it takes the shared lock again, so
        // the lock has to admit its current holder.
        m_ResetPending = true;
        (void)updatePanel();
    }
    // An exit without an entry gives -1. It is put back to 0 after the test above, so it causes no
    // reset.
    if (m_SupervisorCount < 0) {
        m_SupervisorCount = 0;
    }
    return m_SupervisorCount;
}

bool AbstractApp::isSupervisorMode() const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    return m_SupervisorCount != 0;
}

unsigned int AbstractApp::reset()
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    // Requests are dropped before the hook runs, so those it makes itself survive. The hook is
    // told whether this is a link reset, which is false while a supervisor reset is pending, so
    // that flag may be cleared only afterwards.
    m_PanelRequested = false;
    m_ElementRequested = false;
    (void)eventReset(!m_ResetPending);
    m_ResetPending = false;
    return 0;
}

unsigned int AbstractApp::event(unsigned char* send, unsigned long sendCapacity, unsigned long& sendLength,
                                unsigned char const* received, unsigned long receivedLength, unsigned char& flags)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    // The deferred reset runs before the command is handled, so the application answers it from
    // its reset state.
    if (m_ResetPending) {
        m_PanelRequested = false;
        m_ElementRequested = false;
        (void)eventReset(false);
        m_ResetPending = false;
    }
    (void)eventCommunication(send, sendCapacity, sendLength, received, receivedLength, flags);
    return 0;
}

unsigned int AbstractApp::setApplicationPending(IAppStack& app, bool pending)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    return m_pCoreStack != nullptr ? m_pCoreStack->setApplicationPending(app, pending) : 0;
}

bool AbstractApp::isApplicationPending() const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    return m_pCoreStack != nullptr && m_pCoreStack->isApplicationPending();
}

bool AbstractApp::setApplicationVersion(unsigned char application, unsigned char version)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    return m_pCoreStack != nullptr && m_pCoreStack->setApplicationVersion(application, version, *this) != 0;
}

unsigned char AbstractApp::applicationVersion(unsigned char application) const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (m_pCoreStack == nullptr) {
        return 0;
    }
    // Application 0 stands for this application's own number.
    return m_pCoreStack->applicationVersion(application == 0 ? m_Application : application);
}

bool AbstractApp::isAvailableApplication(unsigned char application) const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    return m_pCoreStack != nullptr && m_pCoreStack->isAvailableApplication(application);
}

unsigned int arrayToUint(const unsigned char* data, unsigned long length)
{
    // More than four bytes would not fit the result. Refused input gives 0, the same as four zero
    // bytes, so a caller that must tell them apart checks the length itself.
    if (data == nullptr || length == 0 || length > 4) {
        return 0;
    }
    unsigned int value = 0;
    for (unsigned long i = 0; i < length; ++i) {
        // The first byte ends up highest: 0x12, 0x34 gives 0x1234.
        value = value << 8 | data[i];
    }
    return value;
}

unsigned int arrayFromUint(unsigned char* buffer, unsigned long length, unsigned int value)
{
    if (buffer == nullptr || length == 0 || length > 4) {
        return 0x80000000u;
    }
    for (unsigned long i = 0; i < length; ++i) {
        // Fills from the last byte backwards. Higher bytes that do not fit are dropped without an
        // error: 0x12345 in two bytes becomes 0x23, 0x45.
        buffer[length - 1 - i] = static_cast<unsigned char>(value >> (8 * i));
    }
    return 0;
}

unsigned int arrayFromInt(unsigned char* buffer, unsigned long length, int value)
{
    if (buffer == nullptr || length == 0 || length > 4) {
        return 0x80000000u;
    }
    for (unsigned long i = 0; i < length; ++i) {
        // Negative values come out in two's complement cut to the length: -2 in two bytes is 0xFF,
        // 0xFE.
        buffer[length - 1 - i] = static_cast<unsigned char>(value >> (8 * i));
    }
    return 0;
}

}  // namespace PLIO
