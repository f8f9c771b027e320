/*
 * Joins the interface used by the connection code to the process's one discovery listener. The
 * name given to init becomes the key that start, stop and term must repeat, and init has to come
 * first because an empty stored name refuses them all. Changes travel the other way: the listener
 * calls back here and the call is passed to the single registered observer, which then fetches the
 * list itself. Calling term drops both the name and the observer.
 */
#include "TavrinAudioUnitRemote/Core/JSDP/TavrinJSDPRemoteUnit.h"

#include "jlib/jlib_log.h"
#include "oswrap/oswrap.h"

#include <cstring>

namespace TAVRIN {

namespace {
constexpr uint32_t kDiscoveryFailed = 0x80000000u;
}  // namespace

TavrinJSDPRemoteUnit& TavrinJSDPRemoteUnit::GetInsJsdpRemoteUnit()
{
    // Built on first use; C++ guarantees that concurrent first callers see one construction.
    static TavrinJSDPRemoteUnit s_unit;
    return s_unit;
}

TavrinJSDPRemoteUnit::TavrinJSDPRemoteUnit() : m_unitName{}, m_observer(nullptr), m_startupWaitMs(1000)
{
    clear();
}

void TavrinJSDPRemoteUnit::clear()
{
    std::memset(m_unitName, 0, sizeof(m_unitName));
    m_observer.store(nullptr);
}

bool TavrinJSDPRemoteUnit::isUnitName(const char* name) const
{
    return name != nullptr && std::strncmp(name, m_unitName, kNameSize) == 0;
}

uint32_t TavrinJSDPRemoteUnit::init(const char* name, const char* maker, const char* product)
{
    if (name == nullptr || maker == nullptr || product == nullptr)
        return kDiscoveryFailed;
    std::memset(m_unitName, 0, sizeof(m_unitName));
    // Names of up to 127 characters fit with their terminator. A longer one is refused after the
    // old name was wiped, so the later calls are refused too.
    if (std::strlen(name) >= kNameSize)
        return kDiscoveryFailed;
    std::strncpy(m_unitName, name, kNameSize - 1);
    if (TavrinJSDPListener::getInstance().initialize(maker, product, this) != 0) {
        J_DEVICELOG("JSDP task startup failed\n");
        return kDiscoveryFailed;
    }
    (void)oswrap_WaiTsk(m_startupWaitMs);
    return 0;
}

uint32_t TavrinJSDPRemoteUnit::term(const char* name)
{
    // Before init the stored name is empty and an empty argument would match it, hence the second
    // test.
    if (!isUnitName(name) || m_unitName[0] == '\0')
        return kDiscoveryFailed;
    // Cleared before the listener shuts down, so a callback that arrives during finalize finds no
    // observer.
    clear();
    return TavrinJSDPListener::getInstance().finalize();
}

uint32_t TavrinJSDPRemoteUnit::start(const char* name, const char* ipAddress, const char* subnetMask,
                                     const unsigned char* mac, const char* hostName)
{
    if (name == nullptr || ipAddress == nullptr || subnetMask == nullptr || hostName == nullptr || mac == nullptr ||
        !isUnitName(name) || m_unitName[0] == '\0')
        return kDiscoveryFailed;
    // Host name, addresses and service are handed over before the listener starts; their results
    // are dropped and the start result alone decides the outcome.
    TavrinJSDPListener& listener = TavrinJSDPListener::getInstance();
    (void)listener.setHostName(hostName);
    (void)listener.setMACAddress(mac, 6);
    (void)listener.setIPAddress(ipAddress, subnetMask);
    (void)listener.addService(kScpService, m_unitName);
    return listener.start();
}

uint32_t TavrinJSDPRemoteUnit::stop(const char* name)
{
    if (!isUnitName(name) || m_unitName[0] == '\0')
        return kDiscoveryFailed;
    return TavrinJSDPListener::getInstance().stop();
}

uint32_t TavrinJSDPRemoteUnit::getRemoteUnitList(std::vector<TavrinJSDPListener::ServiceRecord>& records)
{
    return TavrinJSDPListener::getInstance().getServices(records, kScpService);
}

uint32_t TavrinJSDPRemoteUnit::EntryCallback(IJsdpUpdatedObserver& observer)
{
    IJsdpUpdatedObserver* expected = nullptr;
    // Succeeds only while no observer is set, so even registering the same observer twice is
    // refused.
    return m_observer.compare_exchange_strong(expected, &observer) ? 0 : kDiscoveryFailed;
}

uint32_t TavrinJSDPRemoteUnit::ClearCallback(IJsdpUpdatedObserver& observer)
{
    IJsdpUpdatedObserver* expected = &observer;
    // Removes the observer only if it is the registered one, so one user cannot drop another's
    // registration.
    return m_observer.compare_exchange_strong(expected, nullptr) ? 0 : kDiscoveryFailed;
}

unsigned int TavrinJSDPRemoteUnit::onJSDPCallback()
{
    // Loaded once, so the pointer tested is the pointer called even if it is cleared in between.
    IJsdpUpdatedObserver* observer = m_observer.load();
    if (observer != nullptr)
        (void)observer->onJsdpUpdated(false, nullptr);
    return 0;
}

}  // namespace TAVRIN

IJsdpModuleControl_HL12R* IJsdpModuleControl_HL12R::GetInsJsdpModule_HL12R()
{
    return &TAVRIN::TavrinJSDPRemoteUnit::GetInsJsdpRemoteUnit();
}
