#include "TavrinJSDP/TavrinJSDPAbstract.h"

#include <algorithm>
#include <mutex>
#include <string.h>

#include "JSDP/jsdp_api.h"
#include "vsock/vsock.h"

namespace TAVRIN {

namespace {

const unsigned int kFail = 0x80000000u;
// The engine takes a subscriber at once once it runs; a refusal is not
// transient, so a few immediate tries bound the wait and never sleep.
const int kSubscribeAttempts = 3;

// Class-wide: the registered callbacks, walked by the engine's task while
// instances register and unregister on their own threads.
struct CallbackRegistry {
    std::mutex mutex;
    std::vector<ITavrinJSDPCallback*> callbacks;
};

CallbackRegistry& registry()
{
    static CallbackRegistry r;
    return r;
}

uint32_t notifyCallbacks(const _JSDP_HOST_INFO*, uint8_t)
{
    CallbackRegistry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    for (ITavrinJSDPCallback* callback : r.callbacks) {
        (void)callback->onJSDPCallback();
    }
    return 0;
}

bool registerCallback(ITavrinJSDPCallback* callback)
{
    if (callback == nullptr) {
        return true;
    }
    CallbackRegistry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (std::find(r.callbacks.begin(), r.callbacks.end(), callback) != r.callbacks.end()) {
        return true;
    }
    try {
        r.callbacks.push_back(callback);
    } catch (...) {
        return false;
    }
    return true;
}

void unregisterCallback(ITavrinJSDPCallback* callback)
{
    CallbackRegistry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    std::vector<ITavrinJSDPCallback*>::iterator it = std::find(r.callbacks.begin(), r.callbacks.end(), callback);
    if (it != r.callbacks.end()) {
        r.callbacks.erase(it);
    }
}

bool assign(std::string& target, const char* text, const char* fallback)
{
    try {
        target = text != nullptr ? text : fallback;
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace

void TavrinJSDPAbstract::ServiceInfo::set(const char* serviceName, const char* owner)
{
    assign(name, serviceName, "");
    assign(interfaceName, owner, "");
    handle = -1;
}

TavrinJSDPAbstract::TavrinJSDPAbstract() : m_callback(nullptr), m_mac{} {}

TavrinJSDPAbstract::~TavrinJSDPAbstract() {}

void TavrinJSDPAbstract::forgetIdentity()
{
    if (m_callback != nullptr) {
        unregisterCallback(m_callback);
    }
    m_callback = nullptr;
    m_maker.clear();
    m_productName.clear();
}

unsigned int TavrinJSDPAbstract::initialize(const char* maker, const char* productName, ITavrinJSDPCallback* callback)
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    if (maker == nullptr || productName == nullptr || !m_productName.empty()) {
        return kFail;
    }
    if (!assign(m_maker, maker, "") || !assign(m_productName, productName, "") || !registerCallback(callback)) {
        forgetIdentity();
        return kFail;
    }
    m_callback = callback;
    const uint32_t started = jsdp_startup();
    if (started == JSDP_E_ALREADY) {
        return 0;  // the other instance runs the engine
    }
    if (started != 0) {
        forgetIdentity();
        return kFail;
    }
    uint32_t subscribed = JSDP_E_FAIL;
    for (int attempt = 0; attempt < kSubscribeAttempts && (subscribed & 0x80000000u) != 0; ++attempt) {
        subscribed = jsdp_subscribe(notifyCallbacks);
        if (subscribed == JSDP_E_ALREADY) {
            subscribed = 0;
        }
    }
    if (subscribed != 0) {
        (void)jsdp_cleanup();
        forgetIdentity();
        return kFail;
    }
    return 0;
}

unsigned int TavrinJSDPAbstract::finalize()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    // Its own set-ups end here: an engine that another instance keeps
    // running would go on announcing them, and one started again would give
    // their ids to other services.
    (void)stop();
    const uint32_t result = jsdp_cleanup();
    forgetIdentity();
    return (result & 0x80000000u) != 0 ? kFail : 0;
}

unsigned int TavrinJSDPAbstract::setMACAddress(const unsigned char* bytes, unsigned int length)
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    memset(m_mac, 0, sizeof m_mac);
    if (bytes != nullptr) {
        memcpy(m_mac, bytes, std::min<unsigned int>(length, sizeof m_mac));
    }
    return 0;
}

unsigned int TavrinJSDPAbstract::setIPAddress(const char* address, const char* mask)
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    return (assign(m_ipAddress, address, "0.0.0.0") && assign(m_subnetMask, mask, "0.0.0.0")) ? 0 : kFail;
}

unsigned int TavrinJSDPAbstract::setHostName(const char* name)
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    return assign(m_hostName, name, "") ? 0 : kFail;
}

bool TavrinJSDPAbstract::isInitialized() const
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    return !m_productName.empty();
}

int TavrinJSDPAbstract::serviceHandle(const char* name) const
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    for (const ServiceInfo& service : m_services) {
        if (name != nullptr && service.name == name && service.handle >= 0) {
            return service.handle;
        }
    }
    return -1;
}

TavrinJSDPAbstract::ServiceList::iterator TavrinJSDPAbstract::find(const char* name, const char* interfaceName)
{
    if (name == nullptr) {
        return m_services.end();
    }
    return std::find_if(m_services.begin(), m_services.end(), [&](const ServiceInfo& s) {
        return s.name == name && (interfaceName == nullptr || s.interfaceName == interfaceName);
    });
}

unsigned int TavrinJSDPAbstract::addService(const char* name, const char* interfaceName)
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    if (name == nullptr || interfaceName == nullptr) {
        return kFail;
    }
    if (find(name, interfaceName) != m_services.end()) {
        return 0;  // kept with its set-up, which the next start renews
    }
    try {
        ServiceInfo info;
        info.set(name, interfaceName);
        m_services.push_back(info);
    } catch (...) {
        return kFail;
    }
    return 0;
}

unsigned int TavrinJSDPAbstract::removeService(const char* name, const char* interfaceName)
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    if (name == nullptr) {
        return kFail;
    }
    unsigned int result = 0;
    for (ServiceList::iterator it = find(name, interfaceName); it != m_services.end(); it = find(name, interfaceName)) {
        result |= clearService(*it);
        m_services.erase(it);
    }
    return result;
}

unsigned int TavrinJSDPAbstract::clearService(ServiceInfo& service)
{
    if (service.handle < 0) {
        return 0;
    }
    const uint32_t cleared = jsdp2_clear(service.handle);
    // Cleared, or unknown to the engine: either way the id names nothing of
    // this service any more.
    service.handle = -1;
    return cleared != 0 ? kFail : 0;
}

unsigned int TavrinJSDPAbstract::start()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    std::vector<unsigned char> ext;
    try {
        ext.reserve(3 * 256);
    } catch (...) {
        return kFail;
    }
    addExInfo(ext, m_maker);
    addExInfo(ext, m_productName);
    addExInfo(ext, m_hostName);
    unsigned int result = 0;
    for (ServiceInfo& service : m_services) {
        _T_JSDP_NETWORK_SETUP_PROPERTY property = {};
        property.role = role();
        memcpy(property.macAddress, m_mac, sizeof m_mac);
        property.ipVersion = 4;
        (void)vsock_pton(NETC_AF_INET, m_ipAddress.c_str(), &property.address);
        (void)vsock_pton(NETC_AF_INET, m_subnetMask.c_str(), &property.netmask);
        property.port = kPort;
        property.multicastAddress = netc_addr_any;
        property.nameLength = static_cast<uint8_t>(std::min<size_t>(service.name.size(), 255));
        property.name = reinterpret_cast<const uint8_t*>(service.name.data());
        property.interval = kIntervalMs;
        property.extLength = static_cast<uint16_t>(ext.size());
        property.ext = ext.data();
        // Set up again with the identity of now: the engine refuses a second
        // set-up of one name on one network.
        (void)clearService(service);
        const uint32_t r = jsdp2_setup(&service.handle, &property);
        if (r != 0) {
            result = kFail;
            if (r == JSDP_E_NORESOURCE) {
                break;
            }
        }
    }
    return result;
}

unsigned int TavrinJSDPAbstract::stop()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    unsigned int result = 0;
    for (ServiceInfo& service : m_services) {
        result |= clearService(service);
    }
    return result;
}

unsigned int TavrinJSDPAbstract::refresh()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    // A set-up the engine no longer knew is no reason to fail: what counts
    // is that every service is set up anew.
    (void)stop();
    return start();
}

unsigned int TavrinJSDPAbstract::setSessionEmpty(const char* name, const char* interfaceName, bool empty)
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    ServiceList::iterator it = find(name, interfaceName);
    if (it == m_services.end()) {
        return kFail;
    }
    return jsdp2_changeStatus(it->handle, empty ? 1 : 0) != 0 ? kFail : 0;
}

unsigned int TavrinJSDPAbstract::addExInfo(std::vector<unsigned char>& bytes, const std::string& text)
{
    const size_t n = std::min<size_t>(text.size(), 255);
    try {
        bytes.push_back(static_cast<unsigned char>(n));
        bytes.insert(bytes.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n));
    } catch (...) {
        return kFail;
    }
    return 0;
}

unsigned int TavrinJSDPAbstract::getExInfo(std::vector<std::string>& texts, const unsigned char* bytes,
                                           unsigned int length)
{
    if (bytes == nullptr || length == 0) {
        return kFail;
    }
    try {
        unsigned int pos = 0;
        while (pos < length) {
            const unsigned int n = bytes[pos++];
            if (n > length - pos) {
                break;  // cut off by the end of the data
            }
            texts.emplace_back(reinterpret_cast<const char*>(bytes + pos), n);
            pos += n;
        }
    } catch (...) {
        return kFail;
    }
    return 0;
}

}  // namespace TAVRIN
