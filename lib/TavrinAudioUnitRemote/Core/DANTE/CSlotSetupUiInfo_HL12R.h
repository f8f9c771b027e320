// The slot-setup status model: what the views show of the Dante card's
// world, read by (target, data index), written by the card controllers, the
// Dante model and the rack module. One lock guards every record and the
// display list; observers are called outside it.
#ifndef TAVRINAUDIOUNITREMOTE_CORE_DANTE_CSLOTSETUPUIINFO_HL12R_H
#define TAVRINAUDIOUNITREMOTE_CORE_DANTE_CSLOTSETUPUIINFO_HL12R_H

#include "TavrinAudioUnitRemote/Core/DANTE/SlotSetupStatus.h"
#include "jlib/JVariant.h"

#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

// Keeps one console record, three rack records and 24 speaker records, and splits access to them
// into two interfaces. Views use ISlotSetupUiInfo_HL12R to read a value into a JVariant and to
// send identify and mute requests. Controllers use ISlotSetupContInfo_HL12R to fetch a record
// pointer, and then call the matching NotifyUpdateCallback method. CSlotSetupUiInfo_HL12R
// implements both, so the two sides share the same records. Each side has a single observer slot,
// filled by EntryCallback and emptied by ClearCallback.
class IDataChangedObserver {
public:
    virtual uint32_t onDataChanged(ESlotSetupDataTargetIndex target, ESlotSetupDataDataIndex data) = 0;
    virtual uint32_t onDeviceChanged(ESlotSetupDataTargetIndex target) = 0;

protected:
    // Protected and non-virtual, so code holding only this interface cannot delete the observer.
    // The model keeps a plain pointer, so an observer has to stay alive until it has been taken
    // out with ClearCallback.
    ~IDataChangedObserver() = default;
};

class IUiEventObserver {
public:
    virtual uint32_t onUnitIdentify(ESlotSetupDataTargetIndex target, unsigned char on) = 0;
    virtual uint32_t onUnitMute(ESlotSetupDataTargetIndex target, unsigned char on) = 0;

protected:
    ~IUiEventObserver() = default;
};

class ISlotSetupUiInfo_HL12R {
public:
    // The return value carries the status and out carries the datum, so check for 0 before using
    // out.
    virtual uint32_t GetSlotSetupData(ESlotSetupDataTargetIndex target, ESlotSetupDataDataIndex data,
                                      JVariant& out) const = 0;
    virtual uint32_t SetIdentify(ESlotSetupDataTargetIndex target, unsigned char on) = 0;
    virtual uint32_t SetMute(ESlotSetupDataTargetIndex target, unsigned char on) = 0;
    virtual uint32_t AcceptDeviceChange(ESlotSetupDataTargetIndex target) = 0;
    virtual uint32_t SetMeterEvent(unsigned char on) = 0;
    virtual uint32_t EntryCallback(IDataChangedObserver& observer) = 0;
    virtual uint32_t ClearCallback(IDataChangedObserver& observer) = 0;

protected:
    ~ISlotSetupUiInfo_HL12R() = default;
};

class ISlotSetupContInfo_HL12R {
public:
    // Public and virtual, unlike the destructor of ISlotSetupUiInfo_HL12R: a model can be deleted
    // through this interface but not through the view one.
    virtual ~ISlotSetupContInfo_HL12R() = default;
    virtual IZqStatusInfo* GetInsZqStatusInfo() = 0;
    virtual IQviStatusInfo* GetInsQviStatusInfo(ESlotSetupDataTargetIndex target) = 0;
    virtual IQHSStatusInfo* GetInsQHSStatusInfo(ESlotSetupDataTargetIndex target) = 0;
    virtual IQHSStatusInfo* GetInsQHSStatusInfoFromUI(ESlotSetupDataTargetIndex target) = 0;
    // For callers that know a device only by its machine id; target is the output that carries the
    // slot index the other calls take.
    virtual IQHSStatusInfo* GetInsQHSStatusInfoFromMachineID(unsigned short machineId,
                                                             ESlotSetupDataTargetIndex* target) = 0;
    virtual uint32_t NotifyUpdateCallbackZq() = 0;
    virtual uint32_t NotifyUpdateCallbackQvi(ESlotSetupDataTargetIndex target) = 0;
    virtual uint32_t NotifyUpdateCallbackQHS(ESlotSetupDataTargetIndex target, ESlotSetupDataDataIndex data,
                                             bool all) = 0;
    virtual uint32_t EntryCallback(IUiEventObserver& observer) = 0;
    virtual uint32_t ClearCallback(IUiEventObserver& observer) = 0;
};

class CSlotSetupUiInfo_HL12R : public ISlotSetupUiInfo_HL12R, public ISlotSetupContInfo_HL12R {
public:
    // Refusals have the top bit set, so none can be mistaken for the 0 that means success:
    // kTargetOutOfRange, for example, is 0x80000000 + 3.
    static constexpr uint32_t kRecordMissing = 0x80000001u;
    static constexpr uint32_t kObserverTaken = 0x80000002u;
    static constexpr uint32_t kTargetOutOfRange = 0x80000003u;
    static constexpr uint32_t kDataNotServed = 0x80000004u;
    static constexpr uint32_t kDataNotAvailable = 0x80000005u;
    static constexpr uint8_t kSpeakers = 24;

    // Which data indices a kind of target serves: 0 served, else the refusal.
    enum TargetKind { KIND_RACK = 0, KIND_CONSOLE = 1, KIND_ALL = 2, KIND_SPEAKER = 3 };
    // The row is the data index and the column a TargetKind, as in kServed[data][KIND_SPEAKER].
    // The + 1 makes SLOT_DATA_MAX itself a valid row; anything above it must be refused before the
    // lookup. A new data index needs a new row here.
    static const uint32_t kServed[SLOT_DATA_MAX + 1][4];

    // The process-wide model; tests make models of their own.
    CSlotSetupUiInfo_HL12R();
    ~CSlotSetupUiInfo_HL12R() override = default;
    // Copying is barred because the mutex cannot be copied, and copied display list pointers into
    // m_Speakers would still refer to the source model's records.
    CSlotSetupUiInfo_HL12R(const CSlotSetupUiInfo_HL12R&) = delete;
    CSlotSetupUiInfo_HL12R& operator=(const CSlotSetupUiInfo_HL12R&) = delete;
    static CSlotSetupUiInfo_HL12R* getInstance();

    uint32_t GetSlotSetupData(ESlotSetupDataTargetIndex target, ESlotSetupDataDataIndex data,
                              JVariant& out) const override;
    uint32_t SetIdentify(ESlotSetupDataTargetIndex target, unsigned char on) override;
    uint32_t SetMute(ESlotSetupDataTargetIndex target, unsigned char on) override;
    uint32_t AcceptDeviceChange(ESlotSetupDataTargetIndex target) override;
    // Accepts the request and reports success without touching any state.
    uint32_t SetMeterEvent(unsigned char) override { return 0; }
    uint32_t EntryCallback(IDataChangedObserver& observer) override;
    uint32_t ClearCallback(IDataChangedObserver& observer) override;

    // Hands out the address of the member itself, so the result is never null and is valid only as
    // long as the model lives. The lock is not taken here.
    IZqStatusInfo* GetInsZqStatusInfo() override { return &m_Console; }
    IQviStatusInfo* GetInsQviStatusInfo(ESlotSetupDataTargetIndex target) override;
    IQHSStatusInfo* GetInsQHSStatusInfo(ESlotSetupDataTargetIndex target) override;
    IQHSStatusInfo* GetInsQHSStatusInfoFromUI(ESlotSetupDataTargetIndex target) override;
    IQHSStatusInfo* GetInsQHSStatusInfoFromMachineID(unsigned short machineId,
                                                     ESlotSetupDataTargetIndex* target) override;
    uint32_t NotifyUpdateCallbackZq() override;
    uint32_t NotifyUpdateCallbackQvi(ESlotSetupDataTargetIndex target) override;
    uint32_t NotifyUpdateCallbackQHS(ESlotSetupDataTargetIndex target, ESlotSetupDataDataIndex data, bool all) override;
    uint32_t EntryCallback(IUiEventObserver& observer) override;
    uint32_t ClearCallback(IUiEventObserver& observer) override;

    void Initialize();

private:
    using Changes = std::vector<std::pair<ESlotSetupDataTargetIndex, ESlotSetupDataDataIndex>>;
    // Takes the speaker record rather than a target, so the caller has to resolve the target to a
    // record first.
    uint32_t readSpeaker(const CQHSStatusInfo& record, ESlotSetupDataDataIndex data, JVariant& out) const;
    // The observer comes in as an argument, which lets a caller copy m_DataObserver and collect
    // the changes under the lock, then release it before calling this.
    void report(IDataChangedObserver* observer, const Changes& changes) const;
    // One body serves both observer kinds. The slot is a reference to the member pointer so that
    // it can be changed, and both arguments must name the same Observer type for deduction to
    // work.
    template <typename Observer>
    uint32_t enter(Observer*& slot, Observer& observer);
    template <typename Observer>
    uint32_t leave(Observer*& slot, Observer& observer);

    // Mutable so that const readers can lock it. Being recursive, it stays held until the
    // outermost lock on the thread is released, so an inner unlock alone does not make it right to
    // call observers.
    mutable std::recursive_mutex m_Lock;
    CZqStatusInfo m_Console;
    CQviStatusInfo m_Racks[3];
    CQHSStatusInfo m_Speakers[kSpeakers];
    CQHSStatusInfo* m_DisplayList[kSpeakers];
    // Must stay within 0 to kSpeakers, the length of m_DisplayList.
    uint8_t m_DisplayCount;
    IDataChangedObserver* m_DataObserver;
    IUiEventObserver* m_UiObserver;
    // What the views were last told, per model (not per process).
    CZqStatusInfo m_ConsoleSeen;
    // Runs parallel to m_Racks: entry i is what was last reported for rack i.
    CQviStatusInfo m_RacksSeen[3];
};

ISlotSetupUiInfo_HL12R* getSlotSetupUiInterface();
ISlotSetupContInfo_HL12R* getSlotSetupContInterface();
// GetSlotSetupData of the process-wide model.
uint32_t GetSlotSetupData(ESlotSetupDataTargetIndex target, ESlotSetupDataDataIndex data, JVariant& out);

#endif  // TAVRINAUDIOUNITREMOTE_CORE_DANTE_CSLOTSETUPUIINFO_HL12R_H
