// What a client's owner gives it, recording every report: a parameter set
// with real values (the same rack-like rows the server fakes serve), a
// meter reporter and a device reporter; and decoded lines for the command
// classes.
#ifndef SCP_TESTS_CLIENTFAKES_H
#define SCP_TESTS_CLIENTFAKES_H

#include "ScpFakes.h"
#include "SCPServer/ScpCore/ScpClient.h"

#include <memory>
#include <ostream>

namespace scptest {

struct Call {
    std::string what;  // "value", "ratio", "text", "attrib", "num", "ssnum", "ssinfo", "sscurrent", "recall", "update"
    uint32_t index, x, y;
    std::string detail;
    bool operator==(const Call& o) const
    {
        return what == o.what && index == o.index && x == o.x && y == o.y && detail == o.detail;
    }
};

inline std::ostream& operator<<(std::ostream& os, const Call& c)
{
    return os << c.what << "(" << c.index << "," << c.x << "," << c.y << ":" << c.detail << ")";
}

inline std::string variantText(const JVariant& v)
{
    if (v.getType() == JVariant::TYPE_STRING) return "\"" + std::string(v.toString()) + "\"";
    bool ok = false;
    return std::to_string(v.toInt32(&ok));
}

// The client's mirror of a device's parameters.
class ClientParameters : public FakeParameters {
public:
    uint32_t setValue(uint8_t factor, uint32_t index, uint32_t x, uint32_t y, const JVariant& value) override
    {
        calls.push_back({"value", index, x, y, variantText(value)});
        return refuse ? refuseWith : FakeParameters::setValue(factor, index, x, y, value);
    }
    uint32_t setRatio(uint8_t factor, uint32_t index, uint32_t x, uint32_t y, uint32_t ratio,
                      uint32_t resolution) override
    {
        calls.push_back({"ratio", index, x, y, std::to_string(ratio) + "/" + std::to_string(resolution)});
        return refuse ? refuseWith : FakeParameters::setRatio(factor, index, x, y, ratio, resolution);
    }
    uint32_t setText(uint8_t, uint32_t index, uint32_t x, uint32_t y, const SCP::ScpString& text) override
    {
        calls.push_back({"text", index, x, y, toStd(text)});
        return refuse ? refuseWith : 0;
    }
    uint32_t setAttrib(SCP::ScpAddressAttrib& a, uint32_t index) override
    {
        calls.push_back({"attrib", index, a.xCount, a.yCount,
                         toStd(a.address) + " " + a.typeToString() + " " + a.uiTypeToString() + " " +
                             a.accessToString() + " " + a.unit});
        return 0;
    }
    uint32_t setAddressNum(int n) override
    {
        calls.push_back({"num", static_cast<uint32_t>(n), 0, 0, ""});
        return 0;
    }
    uint32_t setSnapshotNum(const SCP::ScpString& category, uint32_t number) override
    {
        calls.push_back({"ssnum", number, 0, 0, toStd(category)});
        return snapshotAnswer;
    }
    uint32_t setSnapshotAttrib(SCP::ScpSnapshotAttrib& a, const SCP::ScpString& category, uint32_t index) override
    {
        calls.push_back({"ssinfo", index, 0, 0,
                         toStd(category) + " " + toStd(a.numberText) + " " + toStd(a.title) + " " + a.attribToString()});
        return snapshotAnswer;
    }
    uint32_t setCurrentSnapshot(uint32_t& index, bool modified, uint8_t, const SCP::ScpString& category) override
    {
        calls.push_back({"sscurrent", index, modified ? 1u : 0u, 0, toStd(category)});
        return snapshotAnswer;
    }
    uint32_t recallSnapshot(uint8_t, const SCP::ScpString& category, uint32_t index) override
    {
        calls.push_back({"recall", index, 0, 0, toStd(category)});
        return snapshotAnswer;
    }
    uint32_t updateSnapshot(uint8_t, const SCP::ScpString& category, uint32_t index) override
    {
        calls.push_back({"update", index, 0, 0, toStd(category)});
        return snapshotAnswer;
    }
    std::vector<Call> calls;
    bool refuse = false;
    uint32_t refuseWith = SCP::SCP_ERROR_INVALID_ARGUMENT;
    uint32_t snapshotAnswer = 0;
};

class ClientMeters : public SCP::ScpMeterReporter {
public:
    uint32_t getIndexFromAddress(uint32_t& index, const SCP::ScpString& address) const override
    {
        return m_meters.getIndexFromAddress(index, address);
    }
    uint32_t getAddress(SCP::ScpString& address, uint32_t index) const override
    {
        return m_meters.getAddress(address, index);
    }
    uint32_t reportMeters(uint8_t, const uint8_t* bytes, uint32_t count, uint32_t index) const override
    {
        meters.push_back({index, std::vector<uint8_t>(bytes, bytes + count)});
        return 0;
    }
    uint32_t reportAttrib(uint8_t, const SCP::ScpMeterAttrib& a, uint32_t index) const override
    {
        std::string name;
        for (const wchar_t* p = a.address; p != nullptr && *p != 0; ++p) name += static_cast<char>(*p);
        attribs.push_back(std::to_string(index) + " " + name + " " + std::to_string(a.count) + " " + a.typeToString());
        return 0;
    }
    uint32_t reportAddressNum(uint8_t, int n) const override
    {
        numbers.push_back(n);
        return 0;
    }
    mutable std::vector<std::pair<uint32_t, std::vector<uint8_t>>> meters;
    mutable std::vector<std::string> attribs;
    mutable std::vector<int> numbers;

private:
    FakeMeters m_meters;
};

class ClientDevice : public SCP::ScpDeviceReporter {
public:
    uint32_t reportDeviceInfo(uint8_t, const SCP::ScpString& data, const SCP::ScpString& tag) const override
    {
        reports.push_back("info " + toStd(tag) + "=" + toStd(data));
        return answer;
    }
    uint32_t reportDeviceStatus(uint8_t, const SCP::ScpString& data, const SCP::ScpString& tag) const override
    {
        reports.push_back("status " + toStd(tag) + "=" + toStd(data));
        return answer;
    }
    uint32_t changeDeviceMode(uint8_t, const SCP::ScpString& mode) const override
    {
        reports.push_back("mode " + toStd(mode));
        return answer;
    }
    uint32_t runEvent(uint8_t, const SCP::ScpString& id, const SCP::ScpString& data) const override
    {
        reports.push_back("event " + toStd(id) + "=" + toStd(data));
        return answer;
    }
    uint32_t onHeartbeat(uint8_t) const override
    {
        ++heartbeats;
        return 0;
    }
    mutable std::vector<std::string> reports;
    mutable int heartbeats = 0;
    uint32_t answer = 0;
};

// One received line decoded as the client's session would decode it.
class Line {
public:
    explicit Line(const std::string& text, bool json = false)
    {
        if (json) {
            m_decoder.reset(new SCP::ScpDecoderJSON());
        } else {
            SCP::ScpDecoderRAW* raw = new SCP::ScpDecoderRAW();
            (void)raw->setWordCapacity(SCP::ScpBaseClient::kLineWords);
            m_decoder.reset(raw);
        }
        uint32_t used = 0;
        complete = m_decoder->decode(reinterpret_cast<const uint8_t*>(text.data()),
                                     static_cast<uint32_t>(text.size()), used) == SCP::kScpDecodeComplete;
    }
    const SCP::ScpUnicodeStringTable& keys() const { return m_decoder->getKeyTable(); }
    const SCP::ScpUnicodeStringTable& data() const { return m_decoder->getDataTable(); }
    bool complete = false;

private:
    std::unique_ptr<SCP::ScpAbstractDecoder> m_decoder;
};

// The objects of one client and the bundle its lines get.
struct ClientObjects {
    ClientObjects()
    {
        session.setWordCapacity(SCP::ScpBaseClient::kLineWords);
        (void)session.initialize(1);
    }
    uint32_t receive(SCP::ScpClientCommand& command, const std::string& text, bool json = false)
    {
        Line line(text, json);
        if (!line.complete) return 0xBADu;
        SCP::ScpInfoReporter reporter(&device, &params, &meters, &session);
        return command.receive(0, line.keys(), line.data(), reporter);
    }
    // The line through the class the client command table gives its word.
    uint32_t receive(const std::string& text, bool json = false)
    {
        Line line(text, json);
        if (!line.complete) return 0xBADu;
        const SCP::ScpString* name = SCP::ScpClientCommand::getNameString(line.keys(), line.data());
        SCP::IScpClientCommandFactory* factory = name != nullptr ? SCP::findClientCommandFactory(*name) : nullptr;
        if (factory == nullptr) return 0xDEADu;
        SCP::ScpClientCommand* command = factory->create();
        SCP::ScpInfoReporter reporter(&device, &params, &meters, &session);
        const uint32_t rc = command->receive(0, line.keys(), line.data(), reporter);
        (void)factory->destroy(command);
        return rc;
    }
    ClientParameters params;
    ClientMeters meters;
    ClientDevice device;
    SCP::ScpSessionData session;
};

inline std::string streamText(const SCP::ScpStream& stream)
{
    return std::string(reinterpret_cast<const char*>(stream.getPointer()), stream.getDataSize());
}

// A connect sequence of fixed steps.
class Sequence : public SCP::IScpConnectSequence {
public:
    uint32_t getCommandNum() const override { return static_cast<uint32_t>(items.size()); }
    uint32_t getCommand(SCP::ScpSequenceItem& item, uint32_t index) const override
    {
        if (index >= items.size()) return 0x80000000u;
        item = items[index];
        return 0;
    }
    Sequence& text(uint32_t kind, const char* text)
    {
        SCP::ScpSequenceItem item;
        item.kind = kind;
        item.first.text = text;
        item.second.text = text;
        items.push_back(item);
        return *this;
    }
    Sequence& parameter(uint32_t index, uint32_t x, uint32_t y)
    {
        SCP::ScpSequenceItem item;
        item.kind = SCP::ScpSequenceItem::KIND_PARAMETER;
        item.first.numbers.first = index;
        item.first.numbers.second = x;
        item.second.third = y;
        items.push_back(item);
        return *this;
    }
    std::vector<SCP::ScpSequenceItem> items;
};

// The rack's negotiate sequence: five device texts and the run mode.
inline Sequence negotiateSequence()
{
    Sequence s;
    for (const char* tag : {"protocolver", "paramsetver", "version", "deviceid", "inputport"}) {
        s.text(SCP::ScpSequenceItem::KIND_DEVINFO, tag);
    }
    s.text(SCP::ScpSequenceItem::KIND_DEVSTATUS, "runmode");
    return s;
}

class Observer : public SCP::IScpSynchronizeObserver {
public:
    void onNegotiated(SCP::IScpClient& client) override
    {
        ++negotiated;
        if (associateWith != nullptr) {
            (void)client.associate(readFlag, associateWith);
        }
    }
    void onAssociated(SCP::IScpClient&) override { ++associated; }
    int negotiated = 0;
    int associated = 0;
    const SCP::IScpConnectSequence* associateWith = nullptr;
    bool readFlag = true;
};

}  // namespace scptest

#endif  // SCP_TESTS_CLIENTFAKES_H
