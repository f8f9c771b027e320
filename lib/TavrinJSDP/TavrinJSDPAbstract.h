// The application's side of discovery: the identity this process announces
// (MAC, IPv4 address and mask, maker, product and host name), the services
// it runs (a service type on a network interface), and the packing of the
// identity into the packet's extension data as length-prefixed strings.
#ifndef TAVRINJSDP_TAVRINJSDPABSTRACT_H
#define TAVRINJSDP_TAVRINJSDPABSTRACT_H

#include <mutex>
#include <string>
#include <vector>

#include "TavrinJSDP/ITavrinJSDPCallback.h"

namespace TAVRIN {

class TavrinJSDPAbstract {
public:
    static const unsigned short kPort = 54330;
    static const unsigned int kIntervalMs = 5000;

    struct ServiceInfo {
        std::string name;
        std::string interfaceName;
        int handle = -1;

        void set(const char* serviceName, const char* owner);
    };
    typedef std::vector<ServiceInfo> ServiceList;

    TavrinJSDPAbstract();
    virtual ~TavrinJSDPAbstract();
    virtual unsigned char role() const { return 1; }

    unsigned int initialize(const char* maker, const char* productName, ITavrinJSDPCallback* callback);
    unsigned int finalize();
    unsigned int setMACAddress(const unsigned char* bytes, unsigned int length);
    unsigned int setIPAddress(const char* address, const char* mask);
    unsigned int setHostName(const char* name);
    unsigned int addService(const char* name, const char* interfaceName);
    ServiceList::iterator find(const char* name, const char* interfaceName);
    unsigned int removeService(const char* name, const char* interfaceName);
    // Sets every service up anew with the identity of now; 0x80000000 when
    // the engine refused one.
    [[nodiscard]] unsigned int start();
    // Ends every set-up; 0x80000000 when the engine did not know one.
    [[nodiscard]] unsigned int stop();
    unsigned int refresh();
    unsigned int setSessionEmpty(const char* name, const char* interfaceName, bool empty);

    static unsigned int addExInfo(std::vector<unsigned char>& bytes, const std::string& text);
    static unsigned int getExInfo(std::vector<std::string>& texts, const unsigned char* bytes, unsigned int length);

    const ServiceList& services() const { return m_services; }
    const std::string& productName() const { return m_productName; }
    // For threads other than the owner's: whether the identity is set, and
    // the discovery handle of a service (-1 when it is not set up).
    bool isInitialized() const;
    int serviceHandle(const char* name) const;

    TavrinJSDPAbstract(const TavrinJSDPAbstract&) = delete;
    TavrinJSDPAbstract& operator=(const TavrinJSDPAbstract&) = delete;

private:
    void forgetIdentity();
    // Ends the service's set-up in the engine, if it has one; 0x80000000
    // when the engine did not know it.
    unsigned int clearService(ServiceInfo& service);

    // Several threads register and mark their services on the one object.
    mutable std::recursive_mutex m_lock;
    ITavrinJSDPCallback* m_callback;
    ServiceList m_services;
    unsigned char m_mac[6];
    std::string m_ipAddress;
    std::string m_subnetMask;
    std::string m_maker;
    std::string m_productName;
    std::string m_hostName;
};

}  // namespace TAVRIN

#endif  // TAVRINJSDP_TAVRINJSDPABSTRACT_H
