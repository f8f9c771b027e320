#include "TavrinCore/TavrinNetworkSettings.h"

#include "TMS/AbstractMessage.h"
#include "TavrinCore/ITavrinNetworkSettingsObserver.h"
#include "TavrinCore/TavrinInternal.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "dbgc/dbgc_stdapi.h"
#include "ossupport/Network/NetworkInterface.h"

namespace TAVRIN {

namespace {

const GeneralUserLevel kNetworkRight = 13;

}  // namespace

TavrinNetworkSettings& TavrinNetworkSettings::getInstance()
{
    static TavrinNetworkSettings settings;
    return settings;
}

TavrinNetworkSettings::TavrinNetworkSettings()
    : m_interface("eth0"), m_busy(false), m_linkUp(false), m_dhcp(false), m_observer(nullptr)
{
    (void)OSSUPPORT::GetIPSettings(m_interface.c_str(), m_dhcp, m_address, m_mask, m_gateway, m_linkUp);
}

bool TavrinNetworkSettings::isUserLevelPermitted() const
{
    return TavrinUserLevelFacade().isPermitted(kNetworkRight, 0);
}

void TavrinNetworkSettings::tell(const char* interfaceName)
{
    ITavrinNetworkSettingsObserver* observer = nullptr;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        observer = m_observer;
    }
    if (observer != nullptr) {
        (void)observer->onChangeIPAddress(interfaceName);
    }
}

unsigned int TavrinNetworkSettings::request(const char* interfaceName, bool dhcp,
                                            const OSSUPPORT::IPv4Address& address, const OSSUPPORT::IPv4Address& mask,
                                            const OSSUPPORT::IPv4Address& gateway)
{
    TavrinUserLevelFacade userLevel;
    if (!isUserLevelPermitted()) {
        (void)userLevel.sendWarningMessage();
        return kFailed;
    }
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_busy = true;
    }
    TMS::AbstractMessage message;
    unsigned int result = static_cast<unsigned int>(message.initialize(TMS::MESSAGE_TYPE_USER, 0));
    result |= static_cast<unsigned int>(message.addData("CommandName", "ConfigNetwork"));
    result |= static_cast<unsigned int>(message.addData("Interface", interfaceName != nullptr ? interfaceName : ""));
    result |= static_cast<unsigned int>(message.addData("isDHCP", dhcp ? 1 : 0));
    if (!dhcp) {
        result |= static_cast<unsigned int>(message.addData("IPAddress", address.get().c_str()));
        result |= static_cast<unsigned int>(message.addData("Netmask", mask.get().c_str()));
        result |= static_cast<unsigned int>(message.addData("Gateway", gateway.get().c_str()));
    }
    result |= static_cast<unsigned int>(message.sendWithWaiting("Sync"));
    bool changed = false;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        if ((result & kFailed) != 0) {
            m_busy = false;
            return result;
        }
        if (dhcp || !m_linkUp) {
            m_dhcp = dhcp;
            m_address = dhcp ? OSSUPPORT::IPv4Address() : address;
            m_mask = dhcp ? OSSUPPORT::IPv4Address() : mask;
            m_gateway = dhcp ? OSSUPPORT::IPv4Address() : gateway;
            changed = true;
        }
    }
    if (changed) {
        tell(interfaceName);
    }
    return result;
}

unsigned int TavrinNetworkSettings::SetStaticIPConfig(const char* interfaceName, const OSSUPPORT::IPv4Address& address,
                                                      const OSSUPPORT::IPv4Address& mask,
                                                      const OSSUPPORT::IPv4Address& gateway)
{
    return request(interfaceName, false, address, mask, gateway);
}

unsigned int TavrinNetworkSettings::SetDHCPConfig(const char* interfaceName)
{
    return request(interfaceName, true, OSSUPPORT::IPv4Address(), OSSUPPORT::IPv4Address(), OSSUPPORT::IPv4Address());
}

bool TavrinNetworkSettings::isBusy() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_busy;
}

unsigned int TavrinNetworkSettings::completedSettings()
{
    std::string name;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        if (!m_busy) {
            return 0;
        }
        m_busy = false;
        name = m_interface;
    }
    tell(name.c_str());
    return 0;
}

unsigned int TavrinNetworkSettings::GetIPSettings(const char* interfaceName, bool& dhcp,
                                                  OSSUPPORT::IPv4Address& address, OSSUPPORT::IPv4Address& mask,
                                                  OSSUPPORT::IPv4Address& gateway) const
{
    bool linkUp = false;
    return GetIPSettings(interfaceName, linkUp, dhcp, address, mask, gateway);
}

unsigned int TavrinNetworkSettings::GetIPSettings(const char* interfaceName, bool& linkUp, bool& dhcp,
                                                  OSSUPPORT::IPv4Address& address, OSSUPPORT::IPv4Address& mask,
                                                  OSSUPPORT::IPv4Address& gateway) const
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (interfaceName == nullptr || m_interface != interfaceName) {
        linkUp = false;
        dhcp = true;
        (void)address.set(0, 0, 0, 0);
        (void)mask.set(255, 255, 255, 255);
        (void)gateway.set(0, 0, 0, 0);
        return kFailed;
    }
    linkUp = m_linkUp;
    dhcp = m_dhcp;
    address = m_address;
    mask = m_mask;
    gateway = m_gateway;
    return 0;
}

unsigned int TavrinNetworkSettings::SetIsLinkUp(const char* interfaceName, bool up)
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (interfaceName == nullptr || m_interface != interfaceName) {
        return kFailed;
    }
    m_linkUp = up;
    return 0;
}

unsigned int TavrinNetworkSettings::setObserver(ITavrinNetworkSettingsObserver& observer)
{
    std::string name;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        if (m_observer != nullptr) {
            return kFailed;
        }
        m_observer = &observer;
        name = m_interface;
    }
    return update(name.c_str());
}

unsigned int TavrinNetworkSettings::clearObserver(ITavrinNetworkSettingsObserver& observer)
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_observer != &observer) {
        return kFailed;
    }
    m_observer = nullptr;
    return 0;
}

unsigned int TavrinNetworkSettings::update(const char* interfaceName)
{
    bool linkUp = false;
    bool dhcp = false;
    std::string address;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        (void)OSSUPPORT::GetIPSettings(interfaceName, m_dhcp, m_address, m_mask, m_gateway, m_linkUp);
        linkUp = m_linkUp;
        dhcp = m_dhcp;
        address = m_address.get();
    }
    tell(interfaceName);
    dbgPrintf("[i] TavrinNetworkSettings::update Interface:%s UP:%d, isDHCP:%d IPv4Address:%s\n", interfaceName,
              linkUp ? 1 : 0, dhcp ? 1 : 0, address.c_str());
    return 0;
}

}  // namespace TAVRIN
