/*
 * Keeps the one recorder host of the process and passes events on to it. Starting builds the host,
 * stores it in a mutex-guarded state and then registers it with the facade; ending undoes this in
 * reverse and detaches the port. The event functions in between take their own reference to the
 * host and call it outside the state's lock, and they return 0x80000000 while no host runs.
 */
#include "RecPlay/Core/TavrinRecPlay.h"

#include "RecPlay/Core/ExclusiveRecPlayHost.h"
#include "RecPlay/Core/RecPlayMutex.h"
#include "RecPlay/Core/TavrinRecPlayFacade.h"

#include <memory>
#include <mutex>
#include <new>

namespace TAVRIN {

namespace {

struct RecPlayState {
    std::mutex mutex;
    bool started = false;
    std::shared_ptr<RecPlay::ExclusiveRecPlayHost> host;
};

RecPlayState& state()
{
    // Built on first use, so it does not depend on the order in which static objects of other
    // files are set up.
    static RecPlayState s_state;
    return s_state;
}

std::shared_ptr<RecPlay::ExclusiveRecPlayHost> runningHost()
{
    RecPlayState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Returns a copy of the pointer, so the host outlives the call made on it even if
    // finalizeRecPlay lets go of it meanwhile.
    return s.started ? s.host : nullptr;
}

}  // namespace

uint32_t initializeRecPlay(COMM::ICommPort& port, unsigned int songFileMax)
{
    RecPlayState& s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    // A second start is refused rather than replacing the host, so finalizeRecPlay must come
    // first.
    if (s.started) {
        return 0x80000000u;
    }
    RecPlay::RecPlayMutex* mutex = new (std::nothrow) RecPlay::RecPlayMutex;
    if (mutex == nullptr) {
        return 0x80000000u;
    }
    RecPlay::ExclusiveRecPlayHost* raw = new (std::nothrow) RecPlay::ExclusiveRecPlayHost;
    if (raw == nullptr) {
        // No shared pointer owns the lock yet, so it has to be freed by hand here; from the next
        // step on the deleter does it.
        delete mutex;
        return 0x80000000u;
    }
    // The last holder (this state or a client of the facade) ends the host,
    // then its lock, which the host's data object uses to the end.
    std::shared_ptr<RecPlay::ExclusiveRecPlayHost> host(raw, [mutex](RecPlay::ExclusiveRecPlayHost* h) {
        (void)h->release();
        delete h;
        delete mutex;
    });
    // Any nonzero result counts as failure. Returning drops the only reference, and the deleter
    // releases the host and its lock; the state has not been touched, so a new start is possible.
    if (host->initialize(port, mutex, songFileMax) != 0) {
        return 0x80000000u;
    }
    s.host = host;
    s.started = true;
    // The state's lock is given up before the facade takes its own, so the two are not held
    // together, and a replaced host is not destroyed under this lock.
    lock.unlock();
    TavrinRecPlayFacade::setHost(std::static_pointer_cast<RecPlay::IRecPlayHost>(host));
    return 0;
}

uint32_t finalizeRecPlay()
{
    RecPlayState& s = state();
    std::shared_ptr<RecPlay::ExclusiveRecPlayHost> host;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.started = false;
        // Taking the host out under the lock lets the rest run without it. A second call finds
        // null and still returns 0.
        host.swap(s.host);
    }
    if (host) {
        // Unregistered first, so no new client finds it; clients that hold
        // it keep a host whose requests fail, since the port goes next.
        std::shared_ptr<RecPlay::IRecPlayHost> current = TavrinRecPlayFacade().getHost();
        // The slot is cleared only if it still holds this host; one that was set there by someone
        // else stays.
        if (current.get() == host.get()) {
            TavrinRecPlayFacade::setHost(nullptr);
        }
        (void)host->detachPort();
    }
    return 0;
}

uint32_t onReceiveRecPlay()
{
    std::shared_ptr<RecPlay::ExclusiveRecPlayHost> host = runningHost();
    return host ? host->run() : 0x80000000u;
}

uint32_t onTimerRecPlay()
{
    std::shared_ptr<RecPlay::ExclusiveRecPlayHost> host = runningHost();
    return host ? host->onTimer() : 0x80000000u;
}

uint32_t onRunModeChangeRecPlay(unsigned int runMode)
{
    std::shared_ptr<RecPlay::ExclusiveRecPlayHost> host = runningHost();
    return host ? host->onRunModeChange(runMode) : 0x80000000u;
}

uint32_t requestDiagRecPlay(int commandId, unsigned int sequenceNo)
{
    std::shared_ptr<RecPlay::ExclusiveRecPlayHost> host = runningHost();
    return host ? host->requestDiag(commandId, sequenceNo) : 0x80000000u;
}

uint32_t replyDiagRecPlay(int commandId, unsigned int sequenceNo, DiagFramework::DiagResult result)
{
    std::shared_ptr<RecPlay::ExclusiveRecPlayHost> host = runningHost();
    return host ? host->replyDiag(commandId, sequenceNo, result) : 0x80000000u;
}

}  // namespace TAVRIN
