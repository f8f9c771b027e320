// Test doubles of the device objects and of a listening socket, and a
// stepped clock. The parameter set holds real values with ranges, so the
// server's replies and notifications can be read back as the console's.
#ifndef SCP_TESTS_SCPFAKES_H
#define SCP_TESTS_SCPFAKES_H

#include "SCPServer/ScpCore/ScpServer.h"
#include "oswrap/oswrap.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace scptest {

// Converts one character at a time: values below 0x80 are copied as they are, and others go
// through toUTF8 into a small buffer. For U+00E9 the buffer gets the two bytes C3 A9 and n becomes
// 2. Six bytes cover the longest sequence UTF-8 was ever defined with, and n starts at 0, so
// nothing is appended unless toUTF8 reports a length.
inline std::string toStd(const SCP::ScpString& s)
{
    std::string out;
    for (auto it = s.begin(); it != s.end(); ++it) {
        const unsigned int c = it->get();
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            unsigned char b[6];
            unsigned int n = 0;
            (void)it->toUTF8(b, sizeof(b), &n);
            out.append(reinterpret_cast<char*>(b), n);
        }
    }
    return out;
}

// Counterpart of toStd for building arguments and expected texts. The conversion result is
// dropped, so a text that cannot be converted is not reported here and shows up only in the string
// a test gets back. The capacity is fixed at construction; pass a larger one for texts that may
// outgrow the default.
inline SCP::ScpString fromStd(const std::string& text, unsigned int capacity = 256)
{
    SCP::ScpString s(capacity, SCP::scpStringAllocator());
    (void)s.fromUTF8(reinterpret_cast<const unsigned char*>(text.data()), static_cast<unsigned int>(text.size()));
    return s;
}

// The OS wrapper's 1 ms count: the real clock plus whatever a test added.
class SteppedClock {
public:
    // Registers this object as the context of the callback, so it must stay at the same address
    // while registered. There is a single callback slot in use here: a second clock replaces the
    // first, and destroying either one clears the slot for both.
    SteppedClock() { oswrap_SetTimeCallback(&SteppedClock::now, this); }
    ~SteppedClock() { oswrap_SetTimeCallback(nullptr, nullptr); }
    // Adds to an offset that now applies in both modes, so the step takes effect at the next
    // reading without any waiting. The sum is unsigned and wraps modulo 2^32, so elapsed time has
    // to be taken as an unsigned difference.
    void advance(unsigned int ms) { m_offset += ms; }
    // Frozen: only advance moves it.
    void freeze() { m_frozen = true; }

private:
    // A static function because the callback takes a plain function pointer; the context brings
    // the object back. Running, it gives steady milliseconds plus the offset. Frozen, it gives the
    // offset alone, so a clock frozen before any step reads 1000 and after advance(250) reads
    // exactly 1250. Freezing drops the steady part, so the count jumps at that moment; freeze
    // before taking a first reading.
    static unsigned int now(void* context)
    {
        SteppedClock* self = static_cast<SteppedClock*>(context);
        if (self->m_frozen) {
            return self->m_offset;
        }
        const auto t = std::chrono::steady_clock::now().time_since_epoch();
        return static_cast<unsigned int>(std::chrono::duration_cast<std::chrono::milliseconds>(t).count()) +
               self->m_offset;
    }
    unsigned int m_offset = 1000;
    bool m_frozen = false;
};

// One row of the parameter table. Minimum, maximum and default are raw numbers, while scaling is
// the divisor for the text form: raw 1000 with scaling 100 reads as "10". A count of 0 on an axis
// still means one valid position, 0, as inRange shows.
struct Address {
    const char* text;
    uint32_t xCount;
    uint32_t yCount;
    int32_t minimum;
    int32_t maximum;
    int32_t defaultValue;
    const char* unit;
    SCP::ScpAddressAttrib::Type type;
    SCP::ScpAddressAttrib::UiType ui;
    uint32_t scaling;
};

// The position in this table is the parameter index that the whole set works with, so a row
// inserted in the middle shifts the index of those after it. The rows differ on purpose in what
// they exercise: a scaled level, a text, a switch, a parameter with two real axes, one with a y
// count of 0, and a plain 0 to 100 range.
const Address kAddresses[] = {
    {"MIXER:Current/InCh/Fader/Level", 8, 1, -32768, 1000, -32768, "dB", SCP::ScpAddressAttrib::TYPE_INTEGER,
     SCP::ScpAddressAttrib::UI_FADER, 100},
    {"MIXER:Current/InCh/Label/Name", 8, 1, 0, 0, 0, "", SCP::ScpAddressAttrib::TYPE_BINARY,
     SCP::ScpAddressAttrib::UI_ANY, 1},
    {"MIXER:Current/InCh/Fader/On", 8, 1, 0, 1, 1, "", SCP::ScpAddressAttrib::TYPE_INTEGER,
     SCP::ScpAddressAttrib::UI_LATCHSW, 1},
    {"MIXER:Current/Mix/ToSt/Level", 4, 3, -32768, 1000, -32768, "dB", SCP::ScpAddressAttrib::TYPE_INTEGER,
     SCP::ScpAddressAttrib::UI_KNOB, 100},
    {"MIXER:Current/St/Mono", 2, 0, 0, 1, 0, "", SCP::ScpAddressAttrib::TYPE_FREQ, SCP::ScpAddressAttrib::UI_LIST,
     1},
    {"MIXER:Current/InCh/Fader/Step", 8, 1, 0, 100, 0, "", SCP::ScpAddressAttrib::TYPE_INTEGER,
     SCP::ScpAddressAttrib::UI_KNOB, 1},
};
const uint32_t kAddressCount = sizeof(kAddresses) / sizeof(kAddresses[0]);

// Parameter set with values, ranges, change origins, dirty marks and two
// scene banks of 100 snapshots each.
class FakeParameters : public SCP::ScpParameter {
public:
    // Another address table, as a console with more parameters.
    void setTable(const Address* table, uint32_t count)
    {
        // Keeps the pointer without copying the rows, so the table must outlive this object.
        // Values and dirty marks already stored are keyed by index and are not cleared, so switch
        // tables before writing anything.
        m_table = table;
        m_count = count;
    }

    // Linear search that ignores case, where the first match wins. On an unknown address index is
    // left untouched, so the caller has to look at the return code before using it.
    uint32_t getIndexFromAddress(uint32_t& index, const SCP::ScpString& address) const override
    {
        for (uint32_t i = 0; i < m_count; ++i) {
            if (address.compare(m_table[i].text, JLIB::COMPARE_IGNORE_CASE)) {
                index = i;
                return 0;
            }
        }
        return SCP::SCP_ERROR_UNKNOWN_ADDRESS;
    }
    uint32_t getAddress(SCP::ScpString& address, uint32_t index) const override
    {
        if (index >= m_count) return SCP::SCP_ERROR_UNKNOWN_ADDRESS;
        address = m_table[index].text;
        return 0;
    }
    uint32_t getAddressNum() const override { return m_count; }
    uint32_t getAttrib(SCP::ScpAddressAttrib& attrib, uint32_t index) const override
    {
        // Cleared before the index check, so a refused call leaves no attributes of an earlier
        // parameter behind in the caller's object.
        attrib.clear();
        if (index >= m_count) return SCP::SCP_ERROR_INVALID_ARGUMENT;
        const Address& a = m_table[index];
        attrib.address = a.text;
        attrib.xCount = a.xCount;
        attrib.yCount = a.yCount;
        attrib.minimum = a.minimum;
        attrib.maximum = a.maximum;
        attrib.defaultValue = a.defaultValue;
        attrib.unit = a.unit;
        attrib.type = a.type;
        attrib.uiType = a.ui;
        attrib.scaling = a.scaling;
        return 0;
    }

    // A number outside the range is clamped and still stored, and the call answers 1 instead of 0:
    // 1500 on the fader level stores 1000 and returns 1. A text parameter takes only a string
    // value, and the others need one that converts to an integer. The writes counter goes up once
    // the position is valid, so it also counts values then refused for their type.
    uint32_t setValue(uint8_t factor, uint32_t index, uint32_t x, uint32_t y, const JVariant& value) override
    {
        if (!inRange(index, x, y)) return SCP::SCP_ERROR_INVALID_ARGUMENT;
        ++writes;
        const Address& a = m_table[index];
        if (a.type == SCP::ScpAddressAttrib::TYPE_BINARY) {
            if (value.getType() != JVariant::TYPE_STRING) return SCP::SCP_ERROR_INVALID_ARGUMENT;
            return store(factor, index, x, y, Value{0, value.toString()});
        }
        bool ok = false;
        int v = value.toInt32(&ok);
        if (!ok) return SCP::SCP_ERROR_INVALID_ARGUMENT;
        uint32_t rc = 0;
        if (v < a.minimum || v > a.maximum) {
            v = v < a.minimum ? a.minimum : a.maximum;
            rc = 1;
        }
        const uint32_t stored = store(factor, index, x, y, Value{v, ""});
        return SCP::scpIsError(stored) ? stored : rc;
    }
    // Maps ratio/resolution linearly onto minimum to maximum. For the fader level the span is
    // 33768, so 500 of 1000 gives -32768 + 16884 = -15884. A ratio above the resolution is cut to
    // it and answered with 1. The span is 64 bits wide so the product does not overflow before the
    // division. This path goes straight to store and does not raise writes.
    uint32_t setRatio(uint8_t factor, uint32_t index, uint32_t x, uint32_t y, uint32_t ratio,
                      uint32_t resolution) override
    {
        if (!inRange(index, x, y) || resolution == 0) return SCP::SCP_ERROR_INVALID_ARGUMENT;
        const Address& a = m_table[index];
        const int64_t span = int64_t(a.maximum) - a.minimum;
        const uint32_t r = ratio > resolution ? resolution : ratio;
        const int v = static_cast<int>(a.minimum + span * r / resolution);
        const uint32_t rc = store(factor, index, x, y, Value{v, ""});
        return SCP::scpIsError(rc) ? rc : (ratio > resolution ? 1u : 0u);
    }
    // Reads the current value, or the default if none was written, adds the delta and hands the
    // sum to setValue, which clamps it. From 0 on the 0 to 100 parameter, a delta of -3 stores 0
    // and returns 1. One call raises both steps and writes, and the last two arguments are
    // ignored.
    uint32_t incDec(uint8_t factor, uint32_t index, uint32_t x, uint32_t y, int32_t delta, uint32_t,
                    uint32_t) override
    {
        if (!inRange(index, x, y)) return SCP::SCP_ERROR_INVALID_ARGUMENT;
        ++steps;
        JVariant next(valueAt(index, x, y).number + delta);
        return setValue(factor, index, x, y, next);
    }
    uint32_t setText(uint8_t factor, uint32_t index, uint32_t x, uint32_t y, const SCP::ScpString& text) override
    {
        if (!inRange(index, x, y)) return SCP::SCP_ERROR_INVALID_ARGUMENT;
        if (m_table[index].type == SCP::ScpAddressAttrib::TYPE_BINARY) {
            const std::string t = toStd(text);
            return setValue(factor, index, x, y, JVariant(t.c_str(), 64));
        }
        const std::string t = toStd(text);
        // Only digits and minus signs pass, so an empty text or one with a decimal point such as
        // "1.5" is refused before the conversion to a number. The result is then multiplied by the
        // scaling: "10" on the fader level becomes raw 1000, the reverse of getText.
        if (t.empty() || (t.find_first_not_of("-0123456789") != std::string::npos)) return SCP::SCP_ERROR_INVALID_ARGUMENT;
        return setValue(factor, index, x, y, JVariant(std::stoi(t) * static_cast<int>(m_table[index].scaling)));
    }
    uint32_t getValue(uint8_t, JVariant& value, uint32_t index, uint32_t x, uint32_t y) const override
    {
        if (!inRange(index, x, y)) return SCP::SCP_ERROR_INVALID_ARGUMENT;
        const Value& v = valueAt(index, x, y);
        if (m_table[index].type == SCP::ScpAddressAttrib::TYPE_BINARY) {
            value = JVariant(v.text.c_str(), 64);
        } else {
            value = v.number;
        }
        return 0;
    }
    uint32_t getRatio(uint8_t, uint32_t& ratio, uint32_t resolution, uint32_t index, uint32_t x,
                      uint32_t y) const override
    {
        if (!inRange(index, x, y)) return SCP::SCP_ERROR_INVALID_ARGUMENT;
        const Address& a = m_table[index];
        const int64_t span = int64_t(a.maximum) - a.minimum;
        // Inverse of setRatio: the raw value -15884 at resolution 1000 gives 16884 * 1000 / 33768
        // = 500. A parameter whose minimum equals its maximum, like the label, answers 0 instead
        // of dividing by zero.
        ratio = span == 0 ? 0 : static_cast<uint32_t>((valueAt(index, x, y).number - a.minimum) * resolution / span);
        return 0;
    }
    uint32_t getText(uint8_t, SCP::ScpString& text, uint32_t index, uint32_t x, uint32_t y) const override
    {
        if (!inRange(index, x, y)) return SCP::SCP_ERROR_INVALID_ARGUMENT;
        const Value& v = valueAt(index, x, y);
        if (m_table[index].type == SCP::ScpAddressAttrib::TYPE_BINARY) {
            text = fromStd(v.text);
        } else {
            // Integer division drops the fraction towards zero, so with scaling 100 a raw 1000
            // reads "10", -150 reads "-1" and -50 reads "0". Setting the text again therefore need
            // not restore the same raw value.
            text = fromStd(std::to_string(v.number / static_cast<int>(m_table[index].scaling)));
        }
        return 0;
    }
    uint32_t checkDirty(uint32_t& count) override
    {
        count = 0;
        // The marks are copied and cleared before the callbacks run, so a callback that writes a
        // parameter neither disturbs this loop nor loses its mark; that mark is found by the next
        // check. Calling again without a change in between gives a count of 0.
        auto marks = dirty;
        dirty.clear();
        for (const auto& m : marks) {
            ++count;
            (void)m_pCallback->onFoundDirty(m.second, std::get<0>(m.first), std::get<1>(m.first),
                                            std::get<2>(m.first));
        }
        return 0;
    }

    // Snapshots.
    uint32_t getSnapshotNum(const SCP::ScpString& category) const override { return bank(category) >= 0 ? 100 : 0; }
    uint32_t getSnapshotAttrib(SCP::ScpSnapshotAttrib& attrib, const SCP::ScpString& category,
                               uint32_t index) const override
    {
        attrib.clear();
        const int b = bank(category);
        if (b < 0 || index >= 100) return SCP::SCP_ERROR_INVALID_ARGUMENT;
        const std::string number = numberText(b, index);
        attrib.numberText = fromStd(number);
        // A slot without a scene still succeeds, with its number filled in but no title and the
        // attribute as clear left it. In the first bank index 5 gives "A05" and "Intro", while
        // index 6 gives only "A06".
        auto it = scenes.find(number);
        if (it != scenes.end()) {
            attrib.title = fromStd(it->second);
            attrib.attrib = SCP::ScpSnapshotAttrib::ATTRIB_USER;
        }
        return 0;
    }
    uint32_t getCurrentSnapshot(uint32_t& index, bool& flag, const SCP::ScpString& category) const override
    {
        index = 0;
        flag = false;
        // Only the bank that holds the current scene has an answer. An unknown category gives -1,
        // which does not match a currentBank of 0 or 1 and is refused by the same test. Both
        // outputs are already reset by then.
        if (bank(category) != currentBank) return SCP::SCP_ERROR_INVALID_ARGUMENT;
        index = currentIndex;
        flag = modified;
        return 0;
    }
    // Accepts only a slot that holds a scene, and logs the factor and scene number. Parameter
    // values, currentIndex and modified stay as they are, so a test that needs the recalled state
    // sets it itself.
    uint32_t recallSnapshot(uint8_t factor, const SCP::ScpString& category, uint32_t index) override
    {
        const int b = bank(category);
        if (b < 0 || index >= 100 || scenes.count(numberText(b, index)) == 0) return SCP::SCP_ERROR_INVALID_ARGUMENT;
        recalls.push_back({factor, numberText(b, index)});
        return 0;
    }
    // Unlike a recall, an update is accepted for an empty slot too. The protected scene answers
    // read-only and is not logged. Nothing is added to scenes, so a slot that was updated still
    // cannot be recalled.
    uint32_t updateSnapshot(uint8_t factor, const SCP::ScpString& category, uint32_t index) override
    {
        const int b = bank(category);
        if (b < 0 || index >= 100) return SCP::SCP_ERROR_INVALID_ARGUMENT;
        if (protectedScene == numberText(b, index)) return SCP::SCP_ERROR_READ_ONLY;
        updates.push_back({factor, numberText(b, index)});
        return 0;
    }

    struct Value {
        int number;
        std::string text;
    };
    // Falls back to the table's default for a position never written, which lets the map start
    // empty. It reads the table without a bounds check, so the index must have passed inRange
    // first. The value is returned as a copy; callers that bind it to a const reference keep that
    // copy alive.
    Value valueAt(uint32_t index, uint32_t x, uint32_t y) const
    {
        auto it = values.find(std::make_tuple(index, x, y));
        if (it != values.end()) return it->second;
        return Value{m_table[index].defaultValue, ""};
    }
    // Builds the key shared by scenes, protectedScene and the two logs: a bank letter and at least
    // two digits, so bank 0 index 5 is "A05" and bank 1 index 1 is "B01".
    static std::string numberText(int bank, uint32_t index)
    {
        char text[8];
        snprintf(text, sizeof(text), "%c%02u", bank == 0 ? 'A' : 'B', index);
        return text;
    }

    std::map<std::tuple<uint32_t, uint32_t, uint32_t>, Value> values;
    // One mark per position, holding the factor of the last change. Three changes to the same
    // fader before a check give one report, and changing a value back does not remove the mark.
    std::map<std::tuple<uint32_t, uint32_t, uint32_t>, uint8_t> dirty;
    std::map<std::string, std::string> scenes{{"A05", "Intro"}, {"A12", "Verse"}, {"B01", "Encore"}};
    std::string protectedScene = "A12";
    int currentBank = 0;
    uint32_t currentIndex = 5;
    bool modified = true;
    std::vector<std::pair<uint8_t, std::string>> recalls;
    std::vector<std::pair<uint8_t, std::string>> updates;
    int writes = 0;
    int steps = 0;

private:
    const Address* m_table = kAddresses;
    uint32_t m_count = kAddressCount;

    // Guards the table access in the callers as well as the position. A count of 0 is treated as
    // 1, so a parameter without a y axis accepts y = 0 and refuses y = 1.
    bool inRange(uint32_t index, uint32_t x, uint32_t y) const
    {
        if (index >= m_count) return false;
        const Address& a = m_table[index];
        return x < (a.xCount == 0 ? 1 : a.xCount) && y < (a.yCount == 0 ? 1 : a.yCount);
    }
    static int bank(const SCP::ScpString& category)
    {
        if (category.compare("scene_a", JLIB::COMPARE_EXACT)) return 0;
        if (category.compare("scene_b", JLIB::COMPARE_EXACT)) return 1;
        return -1;
    }
    // A mark and a callback follow only if number or text differs from the value held before,
    // including the default: writing -32768 to an untouched fader level is silent. The new value
    // goes into the map before the callback, so a listener that reads the parameter from inside
    // the callback sees it.
    uint32_t store(uint8_t factor, uint32_t index, uint32_t x, uint32_t y, const Value& v)
    {
        const Value old = valueAt(index, x, y);
        values[std::make_tuple(index, x, y)] = v;
        if (old.number != v.number || old.text != v.text) {
            dirty[std::make_tuple(index, x, y)] = factor;
            if (m_pCallback != nullptr) (void)m_pCallback->onParameterChanged(factor, index, x, y);
        }
        return 0;
    }
};

class FakeMeters : public SCP::ScpMeter {
public:
    FakeMeters()
    {
        // Gives the eight levels 10, 26, up to 122 and the long meter 0 to 199, so a value that is
        // missing or out of place shows up in the reply.
        for (int i = 0; i < 8; ++i) levels[i] = static_cast<uint8_t>(i * 16 + 10);
        for (int i = 0; i < 200; ++i) many[i] = static_cast<uint8_t>(i);
    }
    uint32_t getIndexFromAddress(uint32_t& index, const SCP::ScpString& address) const override
    {
        if (address.compare("MIXER:Current/InCh/PreHPF", JLIB::COMPARE_IGNORE_CASE)) {
            index = 0;
            return 0;
        }
        if (address.compare("MIXER:Current/Mix/PostOn", JLIB::COMPARE_IGNORE_CASE)) {
            index = 1;
            return 0;
        }
        return SCP::SCP_ERROR_UNKNOWN_ADDRESS;
    }
    uint32_t getAddress(SCP::ScpString& address, uint32_t index) const override
    {
        if (index > 1) return SCP::SCP_ERROR_UNKNOWN_ADDRESS;
        address = index == 0 ? "MIXER:Current/InCh/PreHPF" : "MIXER:Current/Mix/PostOn";
        return 0;
    }
    uint32_t getAddressNum() const override { return 2; }
    // Hands out a pointer to the member array, not a copy. It stays valid as long as this object
    // lives, and a test that edits levels changes what the next read sees.
    uint32_t getMeters(const uint8_t*& data, uint32_t& count, uint32_t index) const override
    {
        if (index > 1) return SCP::SCP_ERROR_UNKNOWN_ADDRESS;
        data = index == 0 ? levels : many;
        count = index == 0 ? 8 : 200;
        return 0;
    }
    uint32_t getAttrib(SCP::ScpMeterAttrib& attrib, uint32_t index) const override
    {
        attrib.clear();
        if (index > 1) return SCP::SCP_ERROR_INVALID_ARGUMENT;
        attrib.address = index == 0 ? L"MIXER:Current/InCh/PreHPF" : L"MIXER:Current/Mix/PostOn";
        attrib.count = index == 0 ? 8 : 200;
        attrib.type = index == 0 ? SCP::ScpMeterAttrib::TYPE_LEVEL : SCP::ScpMeterAttrib::TYPE_GR;
        return 0;
    }
    uint8_t levels[8];
    uint8_t many[200];
};

class FakeDevice : public SCP::ScpDeviceController {
public:
    uint32_t getDeviceInfo(SCP::ScpString& value, const SCP::ScpString& tag) const override
    {
        if (tag.compare("productname", JLIB::COMPARE_EXACT)) {
            value = "ZQ8";
            return 0;
        }
        if (tag.compare("version", JLIB::COMPARE_EXACT)) {
            value = "V1.20";
            return 0;
        }
        return SCP::SCP_ERROR_UNKNOWN_ADDRESS;
    }
    uint32_t getDeviceStatus(SCP::ScpString& value, const SCP::ScpString& tag) const override
    {
        if (!tag.compare("runmode", JLIB::COMPARE_EXACT)) return SCP::SCP_ERROR_UNKNOWN_ADDRESS;
        value = mode.c_str();
        return 0;
    }
    uint32_t changeDeviceMode(const SCP::ScpString& m) override
    {
        const std::string next = toStd(m);
        if (next != "normal" && next != "emergency") return SCP::SCP_ERROR_INVALID_ARGUMENT;
        // The callback runs only on a real change; asking for the current mode succeeds silently.
        // The mode is stored first, so a status query from inside the callback gets the new one.
        // Widening character by character works because just two plain ASCII words get this far.
        if (next != mode) {
            mode = next;
            const std::wstring wide(next.begin(), next.end());
            (void)m_pCallback->onDeviceStatusChanged(L"runmode", wide.c_str());
        }
        return 0;
    }
    // Knows a single event and refuses others before touching lastArguments, so after a refusal
    // that list still shows the last accepted event.
    uint32_t runEvent(const SCP::ScpString& event, const SCP::ScpUnicodeStringTable& arguments) override
    {
        if (!event.compare("SceneStep", JLIB::COMPARE_EXACT)) return SCP::SCP_ERROR_UNKNOWN_EVENTID;
        lastArguments.clear();
        for (uint32_t i = 0; i < arguments.size(); ++i) lastArguments.push_back(toStd(*arguments.at(i)));
        return 0;
    }
    std::string mode = "normal";
    std::vector<std::string> lastArguments;
};

// One accepted connection: bytes the peer sent, bytes the server queued,
// and a send buffer whose room the test sets.
class FakeConnection : public VCOM::IVCom {
public:
    unsigned int start(unsigned int, VCOM::IVComWakeupFunction&) override { return 0; }
    unsigned int stop() override { return 0; }
    unsigned int getUserId() const override { return 0; }
    unsigned int numOfConnection() const override { return connected ? 1 : 0; }
    unsigned int capacityOfConnection() const override { return 1; }
    VCOM::IVCom* getSession(signed char) override { return this; }
    unsigned int getRemainSendBuff() const override { return room; }
    bool isConnected() const override { return connected; }
    // Delivers the smallest of the caller's buffer, the waiting input and chunk, and answers "more
    // data" whenever it delivered something, even the last bytes. The reader has to go on until a
    // read gives 0 bytes. Ten bytes with chunk 4 arrive as 4, 4 and 2, then an empty read, so
    // reads ends at 4. A small chunk lets a test split a line anywhere.
    unsigned int receive(unsigned char* data, unsigned int size, unsigned int& received) override
    {
        received = 0;
        if (data == nullptr) return VCOM::kVComInvalid;
        if (!connected) return VCOM::kVComWrongState;
        const size_t n = std::min<size_t>({size, input.size(), chunk});
        std::copy(input.begin(), input.begin() + n, data);
        input.erase(0, n);
        received = static_cast<unsigned int>(n);
        ++reads;
        return n == 0 ? 0 : VCOM::kVComMoreData;
    }
    // Takes a block whole or not at all. Each accepted block lowers room, which recovers only when
    // the test sets it, so a test can bring the server to a full buffer and hold it there.
    unsigned int send(const unsigned char* data, unsigned int size, unsigned int& sent) override
    {
        sent = 0;
        if (data == nullptr || size == 0) return VCOM::kVComInvalid;
        if (!connected) return VCOM::kVComWrongState;
        if (size > room) return VCOM::kVComNotTaken;  // the server must never need this
        output.append(reinterpret_cast<const char*>(data), size);
        room -= size;
        ++sends;
        sent = size;
        return 0;
    }
    unsigned int disconnect() override
    {
        connected = false;
        ++disconnects;
        return 0;
    }
    unsigned int runCallback(VCOM::IVComCallback&) override { return 0; }

    // Prepares the connection for a new peer. The counters for reads, sends and disconnects are
    // left alone and run on over several peers, so compare them with a value taken earlier.
    void reset()
    {
        input.clear();
        output.clear();
        room = 100000;
        connected = true;
        chunk = 1 << 20;
    }

    std::string input;
    std::string output;
    unsigned int room = 100000;
    bool connected = false;
    size_t chunk = 1 << 20;
    int disconnects = 0;
    int reads = 0;
    int sends = 0;
};

// The listening socket with its connections; session id i is child i - 1.
class FakeListener : public VCOM::IVCom {
public:
    explicit FakeListener(unsigned int capacity) : children(capacity) {}
    unsigned int start(unsigned int, VCOM::IVComWakeupFunction&) override { return 0; }
    unsigned int stop() override { return 0; }
    unsigned int getUserId() const override { return 0; }
    unsigned int numOfConnection() const override { return 0; }
    unsigned int capacityOfConnection() const override { return static_cast<unsigned int>(children.size()); }
    // Id 0 is the listener itself and ids 1 up to the capacity are the connections. An id out of
    // range or a connection that is not up gives null, so a child has to be marked connected
    // before the server is told about it. The vector gets its size once, in the constructor, which
    // keeps the pointers handed out valid.
    VCOM::IVCom* getSession(signed char id) override
    {
        if (id == 0) return this;
        if (id < 0 || static_cast<size_t>(id) > children.size() || !children[id - 1].connected) return nullptr;
        return &children[id - 1];
    }
    unsigned int getRemainSendBuff() const override { return 0; }
    bool isConnected() const override { return true; }
    unsigned int receive(unsigned char*, unsigned int, unsigned int& received) override
    {
        received = 0;
        return 0;
    }
    unsigned int send(const unsigned char*, unsigned int, unsigned int& sent) override
    {
        sent = 0;
        return VCOM::kVComWrongState;
    }
    unsigned int disconnect() override { return 0; }
    unsigned int runCallback(VCOM::IVComCallback&) override { return 0; }

    std::vector<FakeConnection> children;
};

}  // namespace scptest

#endif  // SCP_TESTS_SCPFAKES_H
