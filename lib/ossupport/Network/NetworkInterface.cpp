/*
 * Answers queries about the host's network interfaces through Qt. A caller lists the interfaces,
 * then passes a system name from that list to the address and MAC queries. Nothing is cached: each
 * query looks the name up again, so an interface that has gone since the listing is met as an
 * unknown name. The setters at the end ignore their arguments and return 0.
 */
#include "ossupport/Network/NetworkInterface.h"

#include <QHostAddress>
#include <QNetworkAddressEntry>
#include <QNetworkInterface>
#include <QStringList>

namespace OSSUPPORT {

namespace {

bool isIPv4(const QHostAddress& address) { return address.protocol() == QAbstractSocket::IPv4Protocol; }

}  // namespace

unsigned int GetNetworkInterfaces(std::vector<NetworkInterface>& interfaces)
{
    // All three flags are required together, hence the comparison with the whole mask below
    // instead of a test for non-zero.
    const QNetworkInterface::InterfaceFlags wanted =
        QNetworkInterface::IsUp | QNetworkInterface::IsRunning | QNetworkInterface::CanMulticast;
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        if ((iface.flags() & wanted) != wanted || (iface.flags() & QNetworkInterface::IsLoopBack)) {
            continue;
        }
        bool hasIPv4 = false;
        for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
            hasIPv4 = hasIPv4 || isIPv4(entry.ip());
        }
        if (hasIPv4) {
            interfaces.push_back({iface.name().toUtf8().toStdString(), iface.humanReadableName().toUtf8().toStdString()});
        }
    }
    return 0;
}

unsigned int GetIPSettings(const char* interfaceName, bool& dhcp, IPv4Address& address, IPv4Address& netmask,
                           IPv4Address& gateway, bool)
{
    // Cleared before the name is checked, so even a refused null name leaves no stale settings in
    // the outputs.
    dhcp = false;
    address.clear();
    netmask.clear();
    gateway.clear();
    if (interfaceName == nullptr) {
        return 0x80000000u;
    }
    const QNetworkInterface iface = QNetworkInterface::interfaceFromName(QString::fromUtf8(interfaceName));
    // An unknown name counts as success here, whereas GetMacAddress refuses it; callers must look
    // at the address itself.
    if (!iface.isValid()) {
        return 0;
    }
    const QList<QNetworkAddressEntry> entries = iface.addressEntries();
    for (const QNetworkAddressEntry& entry : entries) {
        // IPv6 entries are passed over, and the first IPv4 one wins when an interface has several.
        if (isIPv4(entry.ip())) {
            address.set(entry.ip().toIPv4Address());
            break;
        }
    }
    for (const QNetworkAddressEntry& entry : entries) {
        if (isIPv4(entry.netmask())) {
            netmask.set(entry.netmask().toIPv4Address());
            break;
        }
    }
    return 0;
}

unsigned int GetMacAddress(const char* interfaceName, unsigned char* mac, unsigned int size)
{
    if (interfaceName == nullptr || mac == nullptr || size == 0) {
        return 0x80000000u;
    }
    const QNetworkInterface iface = QNetworkInterface::interfaceFromName(QString::fromUtf8(interfaceName));
    if (!iface.isValid()) {
        return 0x80000000u;
    }
    // An interface without a hardware address gives one empty part, which converts to 0, so the
    // whole buffer becomes zeros. A size below the number of parts takes just the leading ones.
    const QStringList parts = iface.hardwareAddress().split(QLatin1Char(':'), Qt::KeepEmptyParts);
    for (unsigned int i = 0; i < size; ++i) {
        mac[i] = i < static_cast<unsigned int>(parts.size())
                     ? static_cast<unsigned char>(parts[static_cast<int>(i)].toUInt(nullptr, 16))
                     : 0;
    }
    return 0;
}

unsigned int SetStaticIPTemporarily(const char*, const IPv4Address&, const IPv4Address&, const IPv4Address&)
{
    return 0;
}

unsigned int SetStaticIPConfig(const char*, const IPv4Address&, const IPv4Address&, const IPv4Address&, bool, bool)
{
    return 0;
}

unsigned int SetDHCPConfig(const char*, bool) { return 0; }

unsigned int RestoreIPConfig(const char*) { return 0; }

unsigned int SetMacAddressTemporarily(const char*, const unsigned char*, unsigned int) { return 0; }

}  // namespace OSSUPPORT
