// A remote I/O rack as the console meets it on the network: the project's
// own SCP server with the rack's parameter rows (head-amp gain and +48V per
// input port, the device rows and, for a quick-config rack, its status and
// target) and a device controller that answers the negotiation tags. It
// listens on port 49280 of a loopback address of its own (127.0.0.2 and
// up) and runs on a thread of its own; a hostile rack reports values out of
// range and can fall silent.
#ifndef TAVRINAUDIOUNITREMOTE_CORE_SCP_TESTS_RACKSTANDIN_H
#define TAVRINAUDIOUNITREMOTE_CORE_SCP_TESTS_RACKSTANDIN_H

#include "SCPServer/ScpCore/ScpServer.h"
#include "VCom/VComTcpServerSocket.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>

#include <atomic>
#include <cstdio>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace racktest {

inline std::string standInText(const SCP::ScpString& s)
{
    char text[256] = {};
    (void)s.toAscii(text, sizeof(text), nullptr, '-');
    return text;
}

struct RackRow {
    const char* name;
    uint32_t xCount;
    int32_t minimum;
    int32_t maximum;
    int32_t initial;
    bool text;
};

// The rows in the console's numbering of a rack's addresses.
inline const std::vector<RackRow>& rackRows(bool hostile)
{
    static const std::vector<RackRow> kNormal = {
        {"IO:Current/InCh/HAGain", 64, -6, 66, 0, false},  {"IO:Current/InCh/48VOn", 64, 0, 1, 0, false},
        {"IO:Current/Dev/ExecMode", 1, 0, 3, 0, false},    {"IO:Event/Dev/Identify", 1, 0, 255, 0, false},
        {"IO:Current/Dev/MuteOn", 1, 0, 1, 1, false},      {"IO:Current/Dev/SystemStatus", 1, 0, 11, 1, false},
        {"IO:Current/Dev/SyncStatus", 1, 0, 12, 2, false}, {"IO:Current/Dev/48VMasterOn", 1, 0, 1, 1, false},
        {"QVI:Current/QuickConfig/Status", 1, 0, 1, 1, false}, {"QVI:Current/QuickConfig/Target", 1, 0, 0, 0, true},
    };
    static const std::vector<RackRow> kHostile = [] {
        std::vector<RackRow> rows = kNormal;
        for (RackRow& r : rows) {
            r.minimum = -100000;
            r.maximum = 100000;
        }
        return rows;
    }();
    return hostile ? kHostile : kNormal;
}

class RackParameters : public SCP::ScpParameter {
public:
    RackParameters(bool quickConfig, bool hostile) : m_rows(rackRows(hostile)), m_count(quickConfig ? 10u : 8u) {}

    uint32_t getIndexFromAddress(uint32_t& index, const SCP::ScpString& address) const override
    {
        const std::string name = standInText(address);
        for (uint32_t i = 0; i < m_count; ++i) {
            if (name == m_rows[i].name) {
                index = i;
                return 0;
            }
        }
        return SCP::SCP_ERROR_UNKNOWN_ADDRESS;
    }
    uint32_t getAddress(SCP::ScpString& address, uint32_t index) const override
    {
        if (index >= m_count) return SCP::SCP_ERROR_UNKNOWN_ADDRESS;
        address = m_rows[index].name;
        return 0;
    }
    uint32_t getAddressNum() const override { return m_count; }
    uint32_t getAttrib(SCP::ScpAddressAttrib& attrib, uint32_t index) const override
    {
        attrib.clear();
        if (index >= m_count) return SCP::SCP_ERROR_INVALID_ARGUMENT;
        attrib.address = m_rows[index].name;
        attrib.xCount = m_rows[index].xCount;
        attrib.yCount = 1;
        attrib.minimum = m_rows[index].minimum;
        attrib.maximum = m_rows[index].maximum;
        attrib.type = m_rows[index].text ? SCP::ScpAddressAttrib::TYPE_BINARY : SCP::ScpAddressAttrib::TYPE_INTEGER;
        return 0;
    }
    uint32_t setValue(uint8_t factor, uint32_t index, uint32_t x, uint32_t y, const JVariant& value) override
    {
        if (!inRange(index, x, y)) return SCP::SCP_ERROR_INVALID_ARGUMENT;
        const RackRow& row = m_rows[index];
        ++writes[std::make_tuple(index, x)];
        if (row.text) {
            if (value.getType() != JVariant::TYPE_STRING) return SCP::SCP_ERROR_INVALID_ARGUMENT;
            store(factor, index, x, 0, value.toString());
            return 0;
        }
        bool ok = false;
        int v = value.toInt32(&ok);
        if (!ok) return SCP::SCP_ERROR_INVALID_ARGUMENT;
        uint32_t rc = 0;
        if (v < row.minimum || v > row.maximum) {
            v = v < row.minimum ? row.minimum : row.maximum;
            rc = 1;
        }
        store(factor, index, x, v, "");
        return rc;
    }
    uint32_t getValue(uint8_t, JVariant& value, uint32_t index, uint32_t x, uint32_t y) const override
    {
        if (!inRange(index, x, y)) return SCP::SCP_ERROR_INVALID_ARGUMENT;
        const Value v = valueAt(index, x);
        if (m_rows[index].text)
            value = JVariant(v.text.c_str(), 64);
        else
            value = v.number;
        return 0;
    }
    uint32_t getText(uint8_t, SCP::ScpString& text, uint32_t index, uint32_t x, uint32_t y) const override
    {
        if (!inRange(index, x, y)) return SCP::SCP_ERROR_INVALID_ARGUMENT;
        const Value v = valueAt(index, x);
        text = (m_rows[index].text ? v.text : std::to_string(v.number)).c_str();
        return 0;
    }
    uint32_t checkDirty(uint32_t& count) override
    {
        count = 0;
        auto marks = m_dirty;
        m_dirty.clear();
        for (const auto& m : marks) {
            ++count;
            (void)callback()->onFoundDirty(m.second, std::get<0>(m.first), std::get<1>(m.first), 0);
        }
        return 0;
    }

    struct Value {
        int number;
        std::string text;
    };
    Value valueAt(uint32_t index, uint32_t x) const
    {
        auto it = m_values.find(std::make_tuple(index, x));
        return it != m_values.end() ? it->second : Value{m_rows[index].initial, ""};
    }
    // A change made on the rack itself: every session is told.
    void change(uint32_t index, uint32_t x, int number, const std::string& text = "")
    {
        store(0xFF, index, x, number, text, true);
    }

    std::map<std::tuple<uint32_t, uint32_t>, int> writes;

private:
    bool inRange(uint32_t index, uint32_t x, uint32_t y) const
    {
        return index < m_count && x < m_rows[index].xCount && y == 0;
    }
    void store(uint8_t factor, uint32_t index, uint32_t x, int number, const std::string& text, bool always = false)
    {
        const Value old = valueAt(index, x);
        m_values[std::make_tuple(index, x)] = Value{number, text};
        if (always || old.number != number || old.text != text) {
            m_dirty[std::make_tuple(index, x)] = factor;
            if (callback() != nullptr) (void)callback()->onParameterChanged(factor, index, x, 0);
        }
    }

    const std::vector<RackRow>& m_rows;
    const uint32_t m_count;
    std::map<std::tuple<uint32_t, uint32_t>, Value> m_values;
    std::map<std::tuple<uint32_t, uint32_t>, uint8_t> m_dirty;
};

class RackDevice : public SCP::ScpDeviceController {
public:
    RackDevice(const std::string& unitId, const std::string& version, uint32_t ports)
        : m_unitId(unitId), m_version(version), m_ports(std::to_string(ports))
    {
    }
    uint32_t getDeviceInfo(SCP::ScpString& value, const SCP::ScpString& tag) const override
    {
        const std::string t = standInText(tag);
        if (t == "version") ++versionAsked;
        const std::string* answer = t == "version" ? &m_version : t == "deviceid" ? &m_unitId : t == "inputport" ? &m_ports : nullptr;
        static const std::string kOne = "1.0";
        if (answer == nullptr && (t == "protocolver" || t == "paramsetver")) answer = &kOne;
        if (answer == nullptr) return SCP::SCP_ERROR_UNKNOWN_ADDRESS;
        value = answer->c_str();
        return 0;
    }
    uint32_t getDeviceStatus(SCP::ScpString& value, const SCP::ScpString& tag) const override
    {
        if (standInText(tag) != "runmode") return SCP::SCP_ERROR_UNKNOWN_ADDRESS;
        value = "normal";
        return 0;
    }

    // One question for the version per negotiation.
    mutable std::atomic<int> versionAsked{0};

private:
    std::string m_unitId;
    std::string m_version;
    std::string m_ports;
};

// One input meter, or none for a rack that offers none.
class RackMeters : public SCP::ScpMeter {
public:
    explicit RackMeters(bool offered) : m_offered(offered) {}
    uint32_t getIndexFromAddress(uint32_t& index, const SCP::ScpString& address) const override
    {
        index = 0;
        return m_offered && standInText(address) == "IO:Current/InCh/Meter" ? 0u
                                                                             : uint32_t(SCP::SCP_ERROR_UNKNOWN_ADDRESS);
    }
    uint32_t getAddress(SCP::ScpString& address, uint32_t index) const override
    {
        if (!m_offered || index != 0) return SCP::SCP_ERROR_UNKNOWN_ADDRESS;
        address = "IO:Current/InCh/Meter";
        return 0;
    }
    uint32_t getAddressNum() const override { return m_offered ? 1u : 0u; }

private:
    bool m_offered;
};

class StandInOwner : public VCOM::IVComWakeupFunction {
public:
    unsigned int wakeup(unsigned short, VCOM::IVCom&) override { return 0; }
};

// A loopback address whose port 49280 is free here (another test program
// of the same namespace may hold one); each process starts its search at
// addresses of its own.
inline std::string freeRackAddress(unsigned int first)
{
    const unsigned int base = first != 0 ? first : (static_cast<unsigned int>(getpid()) % 100) * 10;
    for (unsigned int n = base; n < base + 200; ++n) {
        const std::string address = "127.0." + std::to_string((n / 250) % 250) + "." + std::to_string(2 + n % 250);
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_port = htons(49280);
        (void)inet_pton(AF_INET, address.c_str(), &sa.sin_addr);
        const bool free = fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)) == 0;
        if (fd >= 0) close(fd);
        if (free) return address;
    }
    return "";
}

// The place of an address of freeRackAddress in its search.
inline unsigned int rackAddressIndex(const std::string& address)
{
    unsigned int a = 0, b = 0, c = 0, d = 0;
    (void)std::sscanf(address.c_str(), "%u.%u.%u.%u", &a, &b, &c, &d);
    return c * 250 + d - 2;
}

struct RackIdentity {
    std::string unitId;   // "J001"
    std::string model;    // "Qvi2412-E"
    std::string version;  // "3.10.c"
    bool hostile = false;
    bool meters = true;
};

class RackStandIn {
public:
    explicit RackStandIn(const RackIdentity& identity, unsigned int firstAddress = 0)
        : id(identity), params(identity.model == "Qvi2412-E", identity.hostile),
          device(identity.unitId, identity.version, identity.model == "Qvi2412-E" ? 16 : 32), meters(identity.meters)
    {
        // The socket and server belong to the thread that drives them.
        thread = std::thread([this, firstAddress] {
            server = static_cast<SCP::ScpServer*>(SCP::createScpServer(JLIB::HeapId(0)));
            // An address found free may be taken by another test program
            // before this rack listens on it: the next one is tried.
            unsigned int next = firstAddress;
            for (unsigned int attempt = 0; server != nullptr && attempt < 20; ++attempt) {
                address = freeRackAddress(next);
                if (address.empty()) {
                    break;
                }
                if (listener.start(1, owner) == 0 &&
                    listener.listen(VCOM::VComSocketAddress(NETC_AF_INET, address.c_str()), 49280) ==
                        VCOM::kVComInProgress) {
                    listening = server->initialize(nullptr, listener, device, params, meters) == 0;
                    break;
                }
                (void)listener.stop();
                next = rackAddressIndex(address) + 1;
            }
            ready.store(true);
            run();
            (void)listener.stop();
            SCP::destroyScpServer(server);
        });
        while (!ready.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~RackStandIn()
    {
        stopping.store(true);
        thread.join();
    }
    RackStandIn(const RackStandIn&) = delete;
    RackStandIn& operator=(const RackStandIn&) = delete;

    // Under the rack's lock, as its thread is running.
    template <typename F>
    auto locked(F f) -> decltype(f(std::declval<RackParameters&>()))
    {
        std::lock_guard<std::mutex> lock(mutex);
        return f(params);
    }
    int value(uint32_t index, uint32_t x = 0)
    {
        return locked([&](RackParameters& p) { return p.valueAt(index, x).number; });
    }
    std::string text(uint32_t index)
    {
        return locked([&](RackParameters& p) { return p.valueAt(index, 0).text; });
    }
    int negotiations() const { return device.versionAsked.load(); }
    int writes(uint32_t index, uint32_t x = 0)
    {
        return locked([&](RackParameters& p) { return p.writes[std::make_tuple(index, x)]; });
    }
    void change(uint32_t index, uint32_t x, int number, const std::string& text = "")
    {
        locked([&](RackParameters& p) {
            p.change(index, x, number, text);
            return 0;
        });
    }

    RackIdentity id;
    std::string address;
    bool listening = false;
    // A silent rack answers nothing and sends nothing.
    std::atomic<bool> silent{false};
    std::atomic<unsigned int> heartbeatMs{1000};

private:
    void run()
    {
        auto lastBeat = std::chrono::steady_clock::now();
        while (!stopping.load()) {
            if (listening && !silent.load()) {
                std::lock_guard<std::mutex> lock(mutex);
                (void)listener.runCallback(*server);
                (void)server->onTimer();
                // The rack's own periodic report is the console's heartbeat.
                if (std::chrono::steady_clock::now() - lastBeat > std::chrono::milliseconds(heartbeatMs.load())) {
                    lastBeat = std::chrono::steady_clock::now();
                    params.change(6, 0, params.valueAt(6, 0).number);
                }
                uint32_t count = 0;
                (void)params.checkDirty(count);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    RackParameters params;
    RackDevice device;
    RackMeters meters;
    StandInOwner owner;
    VCOM::VComTcpServerSocket listener{4};
    SCP::ScpServer* server = nullptr;
    std::mutex mutex;
    std::atomic<bool> stopping{false};
    std::atomic<bool> ready{false};
    std::thread thread;
};

}  // namespace racktest

#endif  // TAVRINAUDIOUNITREMOTE_CORE_SCP_TESTS_RACKSTANDIN_H
