// A Dante module with state behind the module simulator: it keeps the
// settings, labels and patches it is given so that read-backs return what
// was written, browses on request, and changes its exec mode, alive lines
// and device list when a test says so. Its alive lines drive the slot's
// GPIO emulation through the accessor's sample seam.
#ifndef BCA_CTRL_TESTS_DANTEMODULE_H
#define BCA_CTRL_TESTS_DANTEMODULE_H

#include "BcaModuleSim.h"

#include "TavrinSlot/DevHndl/SlotGpioAccessor.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <mutex>
#include <tuple>
#include <vector>

namespace bcactrltest {

using bcatest::SimFrame;

enum class Alive { Normal, Safe, Dead };

class DanteModule {
public:
    struct Patch {
        uint16_t txMachine;
        uint16_t txChannel;
    };
    struct RegWrite {
        uint8_t regSet;
        uint8_t address;
        uint8_t reg;
        uint16_t value;
    };

    explicit DanteModule(bcatest::BcaModuleSim& sim) : m_Sim(sim)
    {
        sim.setResponder([this](const SimFrame& in, SimFrame& answer, std::vector<SimFrame>& after) {
            return respond(in, answer, after);
        });
        TAVRIN::SlotGpioAccessor::getInstance()->setSampleSource(
            [this](uint32_t lastLow, uint32_t) { return sample(lastLow); });
    }
    ~DanteModule()
    {
        TAVRIN::SlotGpioAccessor::getInstance()->setSampleSource(nullptr);
        m_Sim.setResponder(nullptr);
    }
    DanteModule(const DanteModule&) = delete;
    DanteModule& operator=(const DanteModule&) = delete;

    void setAlive(Alive a) { with([&] { m_Alive = a; }); }
    // Once it has answered the next browsing, the module answers nothing
    // until the simulator is told to answer again.
    void goQuietAfterBrowsing() { with([&] { m_QuietAfterBrowsing = true; }); }
    void setExecMode(uint8_t mode) { with([&] { m_ExecMode = mode; }); }
    void setCapability(uint32_t c) { with([&] { m_Capability = c; }); }
    void setBrowseResult(uint8_t r) { with([&] { m_BrowseResult = r; }); }
    void setLabel(const char* text)
    {
        with([&] {
            std::fill(std::begin(m_Label), std::end(m_Label), 0);
            std::memcpy(m_Label, text, std::min<size_t>(std::strlen(text), 32));
        });
    }

    uint8_t fs() { return get([&] { return m_Fs; }); }
    uint8_t bitDepth() { return get([&] { return m_BitDepth; }); }
    std::map<std::pair<uint16_t, uint16_t>, Patch> patches() { return get([&] { return m_Patches; }); }
    std::string chLabel(uint16_t machine, uint8_t kind, uint16_t channel)
    {
        return get([&] {
            const auto it = m_ChLabels.find(std::make_tuple(machine, kind, channel));
            return it == m_ChLabels.end() ? std::string() : it->second;
        });
    }
    std::vector<RegWrite> regWrites() { return get([&] { return m_RegWrites; }); }
    // Requests received, by category and command.
    unsigned count(uint8_t category, uint8_t command)
    {
        return get([&] { return m_Counts[std::make_pair(category, command)]; });
    }
    std::vector<std::pair<uint8_t, uint8_t>> order() { return get([&] { return m_Order; }); }

    // Announces a device list (machine, state byte; 0 the device left).
    void announceDevices(const std::vector<std::pair<uint16_t, uint8_t>>& devices)
    {
        SimFrame f;
        f.category = 0x03;
        f.command = 0x20;
        put16(f.payload, 0);
        put16(f.payload, static_cast<uint16_t>(devices.size()));
        for (const auto& d : devices) {
            put16(f.payload, d.first);
            f.payload.push_back(d.second);
            f.payload.insert(f.payload.end(), 32, 'D');
        }
        m_Sim.send(f);
    }
    // The module reports a new exec mode on its own.
    void announceExecMode(uint8_t mode)
    {
        setExecMode(mode);
        SimFrame f;
        f.category = 0x03;
        f.command = 0x02;
        f.payload = {0, 0, mode, 0};
        m_Sim.send(f);
    }
    // The module announces itself (device information without a request).
    void announceStart()
    {
        SimFrame f;
        f.category = 0x03;
        f.command = 0x00;
        f.payload = deviceInfo();
        m_Sim.send(f);
    }

    static void put16(std::vector<uint8_t>& out, uint16_t v)
    {
        out.push_back(static_cast<uint8_t>(v >> 8));
        out.push_back(static_cast<uint8_t>(v));
    }
    static void put32(std::vector<uint8_t>& out, uint32_t v)
    {
        put16(out, static_cast<uint16_t>(v >> 16));
        put16(out, static_cast<uint16_t>(v));
    }

private:
    template <typename F>
    void with(F f)
    {
        std::lock_guard<std::mutex> hold(m_Lock);
        f();
    }
    template <typename F>
    auto get(F f) -> decltype(f())
    {
        std::lock_guard<std::mutex> hold(m_Lock);
        return f();
    }

    TAVRIN::SlotAliveSample sample(uint32_t lastLow)
    {
        std::lock_guard<std::mutex> hold(m_Lock);
        switch (m_Alive) {
        case Alive::Normal:
            return {2, 20, lastLow + 20, 0};
        case Alive::Safe:
            return {2, 40, lastLow + 20, 0};
        default:
            return {0, 0, lastLow + 20, 0};
        }
    }

    std::vector<uint8_t> deviceInfo()
    {
        std::vector<uint8_t> p;
        put16(p, 0);
        p.push_back(0);                                    // board kind
        p.insert(p.end(), {4, 2, 1, 1, 6, 3, 2, 1, 0});   // versions, reserved
        put16(p, 16);                                      // transmit channels
        put16(p, 32);                                      // receive channels
        return p;
    }

    static uint16_t at16(const std::vector<uint8_t>& p, size_t i)
    {
        return i + 1 < p.size() ? static_cast<uint16_t>(p[i] << 8 | p[i + 1]) : 0;
    }

    bool respond(const SimFrame& in, SimFrame& answer, std::vector<SimFrame>& after)
    {
        std::lock_guard<std::mutex> hold(m_Lock);
        ++m_Counts[std::make_pair(in.category, in.command)];
        m_Order.emplace_back(in.category, in.command);
        const std::vector<uint8_t>& p = in.payload;
        const uint16_t machine = at16(p, 0);
        std::vector<uint8_t>& out = answer.payload;
        if (in.category == 2) {
            out.clear();
            put16(out, machine);
            switch (in.command) {
            case 0x02: out.insert(out.end(), {m_ExecMode, 0}); break;
            case 0x00: out = deviceInfo(); break;
            case 0x03:
                put32(out, m_Capability);
                out.insert(out.end(), 10, 0);
                break;
            case 0x11: out.insert(out.end(), {m_Fs, 0xFF}); break;
            case 0x12: out.insert(out.end(), {m_BitDepth, 0xFF}); break;
            case 0x10: out.push_back(m_Latency); break;
            case 0x21: out.insert(out.end(), m_Label, m_Label + 32); break;
            case 0x31: {  // patches in a block
                const uint16_t n = at16(p, 2);
                put16(out, n);
                for (uint16_t i = 0; i < n; ++i) {
                    const uint16_t rx = at16(p, 4 + i * 7u);
                    const auto it = m_Patches.find(std::make_pair(machine, rx));
                    put16(out, rx);
                    put16(out, it == m_Patches.end() ? 0xFFFF : it->second.txMachine);
                    put16(out, it == m_Patches.end() ? 0 : it->second.txChannel);
                    out.push_back(0);
                }
                break;
            }
            case 0x23: {  // labels in a block
                const uint8_t kind = p.size() > 2 ? p[2] : 0;
                const uint16_t n = at16(p, 3);
                out.push_back(kind);
                put16(out, n);
                for (uint16_t i = 0; i < n; ++i) {
                    const uint16_t ch = at16(p, 5 + i * 35u);
                    put16(out, ch);
                    std::string text;
                    const auto it = m_ChLabels.find(std::make_tuple(machine, kind, ch));
                    if (it != m_ChLabels.end()) {
                        text = it->second;
                    }
                    text.resize(32, '\0');
                    out.insert(out.end(), text.begin(), text.end());
                    out.push_back(0);
                }
                break;
            }
            default:
                out.insert(out.end(), 16, 0);
                break;
            }
            return true;
        }
        if (in.category != 1) {
            return false;
        }
        switch (in.command) {
        case 0x11: if (p.size() > 2) m_Fs = p[2]; break;
        case 0x12: if (p.size() > 2) m_BitDepth = p[2]; break;
        case 0x10: if (p.size() > 2) m_Latency = p[2]; break;
        case 0x21:
            for (size_t i = 0; i < 32 && i + 2 < p.size(); ++i) m_Label[i] = p[i + 2];
            break;
        case 0x22: {  // one channel label
            const uint8_t kind = p.size() > 2 ? p[2] : 0;
            const uint16_t ch = at16(p, 3);
            std::string text(p.begin() + std::min<size_t>(5, p.size()), p.begin() + std::min<size_t>(37, p.size()));
            text = text.c_str();
            m_ChLabels[std::make_tuple(machine, kind, ch)] = text;
            break;
        }
        case 0x31: {  // patches in a block
            const uint16_t n = at16(p, 2);
            for (uint16_t i = 0; i < n; ++i) {
                const size_t e = 4 + i * 7u;
                const uint16_t rx = at16(p, e);
                const uint16_t txm = at16(p, e + 2);
                if (txm == 0xFFFF) {
                    m_Patches.erase(std::make_pair(machine, rx));
                } else {
                    m_Patches[std::make_pair(machine, rx)] = Patch{txm, at16(p, e + 4)};
                }
            }
            break;
        }
        case 0x60:
            if (p.size() >= 7) m_RegWrites.push_back(RegWrite{p[2], p[3], p[4], at16(p, 5)});
            break;
        case 0x24: {  // browsing: started, then its result
            SimFrame started;
            started.category = 0x03;
            started.command = 0x2D;
            put16(started.payload, machine);
            SimFrame done;
            done.category = 0x03;
            done.command = 0x26;
            put16(done.payload, machine);
            done.payload.push_back(m_BrowseResult);
            after.push_back(started);
            after.push_back(done);
            if (m_QuietAfterBrowsing) {
                m_QuietAfterBrowsing = false;
                m_Sim.setAnswering(false);  // this request's answer still goes out
            }
            break;
        }
        default:
            break;
        }
        return true;
    }

    bcatest::BcaModuleSim& m_Sim;
    std::mutex m_Lock;
    Alive m_Alive = Alive::Normal;
    bool m_QuietAfterBrowsing = false;
    uint8_t m_ExecMode = 1;
    uint32_t m_Capability = 0x0400221A;
    uint8_t m_BrowseResult = 1;
    uint8_t m_Fs = 0x20;
    uint8_t m_BitDepth = 24;
    uint8_t m_Latency = 10;
    uint8_t m_Label[32] = {};
    std::map<std::pair<uint16_t, uint16_t>, Patch> m_Patches;
    std::map<std::tuple<uint16_t, uint8_t, uint16_t>, std::string> m_ChLabels;
    std::vector<RegWrite> m_RegWrites;
    std::map<std::pair<uint8_t, uint8_t>, unsigned> m_Counts;
    std::vector<std::pair<uint8_t, uint8_t>> m_Order;
};

}  // namespace bcactrltest

#endif  // BCA_CTRL_TESTS_DANTEMODULE_H
