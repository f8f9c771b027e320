// A slot-setup query that answers from a table the test fills: targets 0 to
// 29, data items 0 to 39, a chosen result for any one read.
#ifndef TAVRINGUI_SETTING_TESTS_FAKESLOTSETUP_H
#define TAVRINGUI_SETTING_TESTS_FAKESLOTSETUP_H

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/Setting/SlotQHSItemCache.h"
#include "TavrinGUI/Setup/SlotSetupStandIn.h"

namespace slottest {

typedef TAVRIN::SlotQHSItemCache Item;

class FakeSlotSetup : public TAVRIN::slotstandin::ISlotSetupUiInfo {
public:
    uint32_t GetSlotSetupData(uint32_t target, uint32_t data, JVariant& value) override
    {
        ++reads;
        if (target > 28) {
            return 0x80000003u;
        }
        const auto result = results.find({target, data});
        if (result != results.end()) {
            value = JVariant();
            return result->second;
        }
        const auto found = values.find({target, data});
        if (found == values.end()) {
            return 0x80000004u;
        }
        value = found->second;
        return 0;
    }
    void set(uint32_t target, uint32_t data, const JVariant& value) { values[{target, data}] = value; }
    void setText(uint32_t target, uint32_t data, const std::string& text)
    {
        values[{target, data}] = JVariant(text.c_str(), static_cast<unsigned int>(text.size() + 1));
    }
    // A connected speaker at a target: its model, device ID and the outputs
    // feeding its two receive channels (patched when valid, else unpatched,
    // with a packed channel the channel identity refuses).
    void speaker(uint32_t target, const char* model, uint32_t deviceID, const TAVRIN::TavrinChInfo& out1,
                 const TAVRIN::TavrinChInfo& out2)
    {
        set(target, Item::DATA_CONNECTION, JVariant(2u));
        setText(target, Item::DATA_MODEL_NAME, model);
        set(target, Item::DATA_DEVICE_ID, JVariant(deviceID));
        set(target, Item::DATA_MACHINE_ID, JVariant(0x100u + target));
        setText(target, Item::DATA_DEVICE_LABEL, "Spk" + std::to_string(target));
        set(target, Item::DATA_PATCH1, JVariant(out1.isValid() ? 2u : 1u));
        set(target, Item::DATA_PATCH2, JVariant(out2.isValid() ? 2u : 1u));
        set(target, Item::DATA_OUTPUT1, JVariant(out1.isValid() ? out1.toData() : 0x40000000u));
        set(target, Item::DATA_OUTPUT2, JVariant(out2.isValid() ? out2.toData() : 0x40000000u));
    }
    uint32_t SetIdentify(uint32_t target, uint32_t on) override
    {
        identifies.push_back({target, on});
        return 0;
    }
    uint32_t SetMute(uint32_t target, uint32_t on) override
    {
        mutes.push_back({target, on});
        return 0;
    }
    uint32_t AcceptDeviceChange(uint32_t target) override
    {
        accepts.push_back(target);
        return 0;
    }
    uint32_t EntryCallback(TAVRIN::slotstandin::IDataChangedObserver& entry) override
    {
        observer = &entry;
        return 0;
    }
    uint32_t ClearCallback(TAVRIN::slotstandin::IDataChangedObserver& entry) override
    {
        if (observer != &entry) {
            return 0x80000000u;
        }
        observer = nullptr;
        return 0;
    }
    std::map<std::pair<uint32_t, uint32_t>, JVariant> values;
    std::vector<std::pair<uint32_t, uint32_t>> identifies;
    std::vector<std::pair<uint32_t, uint32_t>> mutes;
    std::vector<uint32_t> accepts;
    TAVRIN::slotstandin::IDataChangedObserver* observer = nullptr;
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> results;
    unsigned int reads = 0;
};

// Installs a fresh fake for a test's scope and takes it away after.
class InstalledFake {
public:
    InstalledFake() { TAVRIN::slotstandin::installSlotSetupUiInterface(&fake); }
    ~InstalledFake() { TAVRIN::slotstandin::installSlotSetupUiInterface(nullptr); }
    FakeSlotSetup fake;
};

}  // namespace slottest

#endif
