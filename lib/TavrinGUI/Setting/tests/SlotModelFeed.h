// Feeds the process-wide slot-setup model the way the card controllers do:
// through its status records, the display list and its update reports. A
// speaker written at a target sits in the record of the same position, and
// every record up to the highest one written stays listed, connected or not,
// so that targets mean the same before and after a page re-lists them.
// Records the identify and mute requests the model passes on.
#ifndef TAVRINGUI_SETTING_TESTS_SLOTMODELFEED_H
#define TAVRINGUI_SETTING_TESTS_SLOTMODELFEED_H

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "TavrinAudioUnitRemote/Core/DANTE/CSlotSetupUiInfo_HL12R.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/Setting/SlotQHSItemCache.h"

namespace slottest {

typedef TAVRIN::SlotQHSItemCache Item;

class SlotModelFeed : public IUiEventObserver {
public:
    SlotModelFeed()
    {
        reset();
        (void)records().EntryCallback(static_cast<IUiEventObserver&>(*this));
    }
    SlotModelFeed(const SlotModelFeed&) = delete;
    SlotModelFeed& operator=(const SlotModelFeed&) = delete;
    virtual ~SlotModelFeed()
    {
        reset();
        (void)records().ClearCallback(static_cast<IUiEventObserver&>(*this));
    }

    static ISlotSetupUiInfo_HL12R& query() { return *getSlotSetupUiInterface(); }
    static ISlotSetupContInfo_HL12R& records() { return *getSlotSetupContInterface(); }

    // Every record back to its first state, the list empty, the model's
    // memory of what it last reported in step with that.
    void reset()
    {
        ISlotSetupContInfo_HL12R& model = records();
        model.GetInsZqStatusInfo()->Initialize();
        for (uint32_t rack = 0; rack < 3; ++rack) {
            (void)model.GetInsQviStatusInfo(target(rack))->Initialize();
        }
        for (uint32_t t = SLOT_TARGET_QHS_1; t <= SLOT_TARGET_QHS_24; ++t) {
            (void)model.GetInsQHSStatusInfo(target(t))->Initialize();
        }
        (void)query().AcceptDeviceChange(SLOT_TARGET_QHS_ALL);
        Quiet quiet;
        const bool mine = query().EntryCallback(quiet) == 0;
        (void)model.NotifyUpdateCallbackZq();
        for (uint32_t rack = 0; rack < 3; ++rack) {
            (void)model.NotifyUpdateCallbackQvi(target(rack));
        }
        if (mine) {
            (void)query().ClearCallback(quiet);
        }
        m_listed = 0;
        m_wanted.assign(CSlotSetupUiInfo_HL12R::kSpeakers, 0u);
        autoList = true;
        identifies.clear();
        mutes.clear();
    }

    // One item as the query would read it back.
    void set(uint32_t t, uint32_t data, const JVariant& value)
    {
        const uint32_t v = value.toUInt32();
        if (t == SLOT_TARGET_CONSOLE) {
            setConsole(data, v);
        } else if (t < 3) {
            setRack(t, data, v);
        } else if (t == SLOT_TARGET_QHS_ALL && data == SLOT_DATA_DEVICE_COUNT) {
            m_listed = v < CSlotSetupUiInfo_HL12R::kSpeakers ? v : CSlotSetupUiInfo_HL12R::kSpeakers;
            reach(0);
        } else if (t >= SLOT_TARGET_QHS_1 && t <= SLOT_TARGET_QHS_24) {
            setSpeaker(t, data, v);
            reach(t - SLOT_TARGET_QHS_1 + 1);
        }
    }
    void setText(uint32_t t, uint32_t data, const std::string& text)
    {
        CQHSStatusInfo* r = speakerRecord(t);
        if (r == nullptr) {
            return;
        }
        const uint32_t n = static_cast<uint32_t>(text.size());
        if (data == SLOT_DATA_MODEL_VERSION) {
            (void)r->SetModelVersion(text.c_str(), n);
        } else if (data == SLOT_DATA_MODEL_NAME) {
            (void)r->SetDeviceType(text.c_str(), n);
        } else if (data == SLOT_DATA_DEVICE_NAME) {
            (void)r->SetDeviceLabel(text.c_str(), n);
        }
        reach(t - SLOT_TARGET_QHS_1 + 1);
    }
    // A connected speaker at a target: its model, device ID and the outputs
    // feeding its two receive channels (patched when valid, else unpatched,
    // with a packed channel the channel identity refuses).
    void speaker(uint32_t t, const char* model, uint32_t deviceID, const TAVRIN::TavrinChInfo& out1,
                 const TAVRIN::TavrinChInfo& out2)
    {
        set(t, Item::DATA_CONNECTION, JVariant(2u));
        setText(t, Item::DATA_MODEL_NAME, model);
        set(t, Item::DATA_DEVICE_ID, JVariant(deviceID));
        set(t, Item::DATA_MACHINE_ID, JVariant(0x100u + t));
        setText(t, Item::DATA_DEVICE_LABEL, "Spk" + std::to_string(t));
        set(t, Item::DATA_PATCH1, JVariant(out1.isValid() ? 2u : 1u));
        set(t, Item::DATA_PATCH2, JVariant(out2.isValid() ? 2u : 1u));
        set(t, Item::DATA_OUTPUT1, JVariant(out1.isValid() ? out1.toData() : 0x40000000u));
        set(t, Item::DATA_OUTPUT2, JVariant(out2.isValid() ? out2.toData() : 0x40000000u));
    }
    // Lists the records up to the highest one written; what a page's own
    // re-listing then keeps.
    void list()
    {
        (void)records().GetInsZqStatusInfo()->SetQhsQuickConfigStatus(ZQ_QC_ON);
        for (uint32_t i = 0; i < CSlotSetupUiInfo_HL12R::kSpeakers; ++i) {
            (void)speakerRecord(i + SLOT_TARGET_QHS_1)->SetQuickConfigStatus(i < m_listed ? 2u : 0u);
        }
        (void)query().AcceptDeviceChange(SLOT_TARGET_QHS_ALL);
        for (uint32_t i = 0; i < m_listed; ++i) {
            (void)speakerRecord(i + SLOT_TARGET_QHS_1)->SetQuickConfigStatus(m_wanted[i]);
        }
    }
    // Reports what changed in a record, as its writer does after writing.
    void report(uint32_t t, uint32_t data)
    {
        if (t == SLOT_TARGET_CONSOLE) {
            (void)records().NotifyUpdateCallbackZq();
        } else if (t < 3) {
            (void)records().NotifyUpdateCallbackQvi(target(t));
        } else {
            (void)records().NotifyUpdateCallbackQHS(target(t), static_cast<ESlotSetupDataDataIndex>(data),
                                                   t == SLOT_TARGET_QHS_ALL);
        }
    }
    // The data-changed observer the model holds, if any: a probe that finds
    // the place free leaves it free.
    static bool observerTaken()
    {
        Quiet probe;
        if (query().EntryCallback(probe) == 0) {
            (void)query().ClearCallback(probe);
            return false;
        }
        return true;
    }

    uint32_t onUnitIdentify(ESlotSetupDataTargetIndex t, unsigned char on) override
    {
        identifies.push_back({t, on});
        return 0;
    }
    uint32_t onUnitMute(ESlotSetupDataTargetIndex t, unsigned char on) override
    {
        mutes.push_back({t, on});
        return 0;
    }

    // Off: writes stay out of the list until a page re-lists.
    bool autoList = true;
    std::vector<std::pair<uint32_t, uint32_t>> identifies;
    std::vector<std::pair<uint32_t, uint32_t>> mutes;

private:
    class Quiet : public IDataChangedObserver {
    public:
        uint32_t onDataChanged(ESlotSetupDataTargetIndex, ESlotSetupDataDataIndex) override { return 0; }
        uint32_t onDeviceChanged(ESlotSetupDataTargetIndex) override { return 0; }
    };
    static ESlotSetupDataTargetIndex target(uint32_t t) { return static_cast<ESlotSetupDataTargetIndex>(t); }
    static CQHSStatusInfo* speakerRecord(uint32_t t) { return records().GetInsQHSStatusInfo(target(t)); }

    void reach(uint32_t count)
    {
        // The card lists speakers only while its quick config is on.
        (void)records().GetInsZqStatusInfo()->SetQhsQuickConfigStatus(ZQ_QC_ON);
        if (count > m_listed && count <= CSlotSetupUiInfo_HL12R::kSpeakers) {
            m_listed = count;
        }
        if (autoList) {
            list();
        }
    }
    void setConsole(uint32_t data, uint32_t v)
    {
        CZqStatusInfo& c = *records().GetInsZqStatusInfo();
        switch (data) {
        case SLOT_DATA_CARD_TYPE: (void)c.SetCardType(static_cast<int32_t>(v)); break;
        case SLOT_DATA_QUICK_CONFIG_STATUS: (void)c.SetQuickConfigStatus(static_cast<int32_t>(v)); break;
        case SLOT_DATA_DANTE_SETTING_STATUS: (void)c.SetDanteSettingStatus(static_cast<int32_t>(v)); break;
        case SLOT_DATA_OUTPUT_OCCUPIED: (void)c.SetOutputOccupied(v); break;
        case SLOT_DATA_BK2_SOFT_VERSION: (void)c.SetBK2SoftVersion(v); break;
        case SLOT_DATA_BK2_FIRM_VERSION: (void)c.SetBK2FirmVersion(v); break;
        case SLOT_DATA_BK2_JOLVAR_VERSION: (void)c.SetBK2JolvarVersion(v); break;
        case SLOT_DATA_DEVICE_LOCK: (void)c.SetDanteLockState(static_cast<uint8_t>(v)); break;
        case SLOT_DATA_AES67_MODE: (void)c.SetAES67Mode(static_cast<uint8_t>(v)); break;
        case SLOT_DATA_DDM_STATUS: (void)c.SetDdmStatus(static_cast<uint8_t>(v)); break;
        case SLOT_DATA_DDM_REMOTE_POLICY: (void)c.SetDdmRemotePolicy(static_cast<uint8_t>(v)); break;
        case SLOT_DATA_DDM_LOCAL_POLICY: (void)c.SetDdmLocalPolicy(static_cast<uint8_t>(v)); break;
        default: break;
        }
    }
    void setRack(uint32_t t, uint32_t data, uint32_t v)
    {
        CQviStatusInfo& r = *records().GetInsQviStatusInfo(target(t));
        switch (data) {
        case SLOT_DATA_CONNECTION_STATUS: (void)r.SetConnectionStatus(v); break;
        case SLOT_DATA_QVI_QUICK_CONFIG_STATUS: (void)r.SetQuickConfigStatus(v); break;
        case SLOT_DATA_ERROR_STATUS: (void)r.SetErrorStatus(v); break;
        case SLOT_DATA_FIRMWARE_VERSION: (void)r.SetFirmwareVersion(v); break;
        case SLOT_DATA_48V_MASTER: (void)r.Set48VMaster(static_cast<uint8_t>(v)); break;
        case SLOT_DATA_SYSTEM_LED: (void)r.SetSystemStatus(static_cast<uint8_t>(v)); break;
        case SLOT_DATA_SYNC_LED: (void)r.SetSyncStatus(static_cast<uint8_t>(v)); break;
        case SLOT_DATA_BK2_SOFT_VERSION: (void)r.SetBK2SoftVersion(v); break;
        case SLOT_DATA_BK2_FIRM_VERSION: (void)r.SetBK2FirmVersion(v); break;
        case SLOT_DATA_BK2_JOLVAR_VERSION: (void)r.SetBK2JolvarVersion(v); break;
        case SLOT_DATA_DEVICE_LOCK: (void)r.SetDanteLockState(static_cast<uint8_t>(v)); break;
        case SLOT_DATA_AES67_MODE: (void)r.SetAES67Mode(static_cast<uint8_t>(v)); break;
        default: break;
        }
    }
    void setSpeaker(uint32_t t, uint32_t data, uint32_t v)
    {
        CQHSStatusInfo& r = *speakerRecord(t);
        switch (data) {
        case SLOT_DATA_BK2_SOFT_VERSION: (void)r.SetBK2SoftVersion(v); break;
        case SLOT_DATA_BK2_FIRM_VERSION: (void)r.SetBK2FirmVersion(v); break;
        case SLOT_DATA_DEVICE_LOCK: (void)r.SetDanteLockState(static_cast<uint8_t>(v)); break;
        case SLOT_DATA_AES67_MODE: (void)r.SetAES67Mode(static_cast<uint8_t>(v)); break;
        case SLOT_DATA_MACHINE_ID: (void)r.SetMachineID(static_cast<uint16_t>(v)); break;
        case SLOT_DATA_DEVICE_STATUS:
        case SLOT_DATA_QHS_QUICK_CONFIG_STATUS:
            m_wanted[t - SLOT_TARGET_QHS_1] = v;
            (void)r.SetQuickConfigStatus(v);
            break;
        case SLOT_DATA_PATCH_STATE_1: (void)r.SetPatchState(0, static_cast<uint8_t>(v)); break;
        case SLOT_DATA_PATCH_STATE_2: (void)r.SetPatchState(1, static_cast<uint8_t>(v)); break;
        case SLOT_DATA_SPARE: (void)r.SetSpareValue(v); break;
        case SLOT_DATA_UNIT_ID: (void)r.SetUnitID(static_cast<uint16_t>(v)); break;
        case SLOT_DATA_PATCH_CHANNEL_1: (void)r.SetQuickConfigPatch(0, v); break;
        case SLOT_DATA_PATCH_CHANNEL_2: (void)r.SetQuickConfigPatch(1, v); break;
        // Mute can be operated from model firmware 1.1.2 on.
        case SLOT_DATA_MUTE_SUPPORTED: (void)r.SetModelVersion(v != 0 ? "V2.0.0" : "V1.0.0", 6); break;
        case SLOT_DATA_GPI_MUTE: (void)r.SetGpioInputBit(3, v != 0); break;
        case SLOT_DATA_GPI_ALERT: (void)r.SetGpioInputBit(2, v != 0); break;
        case SLOT_DATA_GPI_METER_1: (void)r.SetGpioInputBit(1, v != 0); break;
        case SLOT_DATA_GPI_METER_2: (void)r.SetGpioInputBit(0, v != 0); break;
        default: break;
        }
    }

    uint32_t m_listed = 0;
    std::vector<uint32_t> m_wanted;
};

}  // namespace slottest

#endif
