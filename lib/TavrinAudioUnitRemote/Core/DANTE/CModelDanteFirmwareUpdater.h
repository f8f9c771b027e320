// State machine of a firmware update of the card's own Dante module: holds
// the image, the state, the segment being sent, progress and elapsed time,
// and reports each change to the card's update accessor.
#ifndef TAVRINAUDIOUNITREMOTE_CORE_DANTE_CMODELDANTEFIRMWAREUPDATER_H
#define TAVRINAUDIOUNITREMOTE_CORE_DANTE_CMODELDANTEFIRMWAREUPDATER_H

#include "TavrinCore/TavrinUpdateAccessor.h"
#include "TavrinDante/Firmware/TavrinDanteFirmwareHolder.h"
#include "jlib/JVariant.h"

#include <cstdint>
#include <map>
#include <string>

namespace CARDSLOT {
// The numbers are part of the logic: the transition table lists them as plain digits and
// isTransferRunning compares them as a range, so renumbering breaks both.
enum CARD_FIRMWARE_UPDATE_STATE : uint32_t {
    FWUPDATE_IDLE = 0,
    FWUPDATE_READY = 1,
    FWUPDATE_PREPARING = 2,
    FWUPDATE_TRANSFERRING = 3,
    FWUPDATE_CANCELLING = 4,
    FWUPDATE_WRITING = 5,
    FWUPDATE_WRITTEN = 6,
    FWUPDATE_FINISHED = 7,
    FWUPDATE_FAILED = 8,
    FWUPDATE_STATE_NUM = 9
};
// These values go to the accessor as plain numbers; setLockState sends 8 literally, so
// FWUPDATE_ERROR_LOCKED must keep that value.
enum CARD_FIRMWARE_UPDATE_ERROR : uint32_t {
    FWUPDATE_ERROR_NONE = 0,
    FWUPDATE_ERROR_UNKNOWN = 1,
    FWUPDATE_ERROR_TRANSFER = 2,
    FWUPDATE_ERROR_WRITE = 4,
    FWUPDATE_ERROR_LOCKED = 8
};
}  // namespace CARDSLOT

namespace DANTE_CTRL {

// Owns the firmware image through its holder but only borrows the accessor, which it does not
// delete.
class CModelDanteFirmwareUpdater {
public:
    // Full bar, not a percentage; it must fit in uint8_t, since progress values are cast to that
    // type.
    static constexpr uint32_t kProgressDenominator = 128;
    // 36 minutes and 42 seconds; also the cap of the elapsed time, which is why isTimeout compares
    // with >=.
    static constexpr uint32_t kTimeoutMs = 2202000;

    // The card's update accessor; null: the process-wide one of the card.
    explicit CModelDanteFirmwareUpdater(TAVRIN::TavrinUpdateAccessor* accessor = nullptr);
    virtual ~CModelDanteFirmwareUpdater() = default;

    uint32_t loadFirmware(const char* folder, const char* prefix, const char* extension);
    void resetTransfer();
    uint32_t setStatusToSystem(TAVRIN::UpdateStatus status);
    uint32_t setLockState(bool locked);
    uint32_t setUpdateBaseInfo(bool abortEnabled);
    void setEraspedTime(uint32_t ms);
    uint32_t getEraspedTime() const { return m_Elapsed; }
    bool isTimeout() const { return m_Elapsed >= kTimeoutMs; }

    uint32_t getFirmwareSize() const { return m_Holder.size(); }
    const unsigned char* getFirmwareRawDataPointer() const { return m_Holder.pointer(); }
    uint8_t getCurrSegmentIndex() const { return m_Segment; }
    CARDSLOT::CARD_FIRMWARE_UPDATE_STATE getState() const { return m_State; }
    uint8_t getProgress() const { return m_Progress; }
    // The range 2 to 6 includes CANCELLING, so an update awaiting its cancellation still counts as
    // running.
    bool isTransferRunning() const { return m_State >= CARDSLOT::FWUPDATE_PREPARING && m_State <= CARDSLOT::FWUPDATE_WRITTEN; }
    const TavrinDanteFirmwareHolder& holder() const { return m_Holder; }

    static constexpr uint32_t getSegmentSize() { return TavrinDanteFirmwareHolder::kSegmentSize; }
    // Milliseconds. After the minimum the transfer starts once no device is monitored any more;
    // after the timeout below it starts in any case.
    static constexpr uint32_t getBK2FirmRecvPrepareMinimumDuration() { return 30000; }
    static constexpr uint32_t getBK2FirmRecvPrepareTimeout() { return 90000; }
    // Five steps of 5740 ms take 28.7 s, so the preparing part fills shortly before the 30 s
    // minimum is over.
    static constexpr uint32_t getPreparingProgress1StepDuration() { return 5740; }
    // From 105 to the held 127 are 22 steps, about 126 s, after which the bar waits for the finish
    // code.
    static constexpr uint32_t getWritingProgress1StepDuration() { return 5740; }

    // Must run before the next segment is requested, because the request reads the index that this
    // call advances.
    uint32_t onSegmentTransferred();
    uint32_t changeState(CARDSLOT::CARD_FIRMWARE_UPDATE_STATE next,
                         CARDSLOT::CARD_FIRMWARE_UPDATE_ERROR error = CARDSLOT::FWUPDATE_ERROR_NONE);
    uint32_t onChangeUpdateProgress(uint8_t progress, bool* done = nullptr);
    uint32_t onProceedPreparingProgress(bool finish);
    uint32_t onProceedWritingProgress(bool finish);
    uint32_t handleUpdateErrorNotify(uint8_t progress);
    uint32_t onStorageDisconnected();

private:
    TAVRIN::TavrinUpdateAccessor* accessor() const;
    uint32_t report(uint8_t progress);

    // May be null; it is then resolved through the process-wide accessor at each use.
    TAVRIN::TavrinUpdateAccessor* m_Accessor;
    CARDSLOT::CARD_FIRMWARE_UPDATE_STATE m_State;
    TavrinDanteFirmwareHolder m_Holder;
    std::map<std::string, JVariant> m_UpdateInfo;
    uint8_t m_Progress;
    // Zero-based index of the segment that the next send uses.
    uint8_t m_Segment;
    // Milliseconds since preparing began, capped at kTimeoutMs; resetTransfer clears it as well.
    uint32_t m_Elapsed;
};

}  // namespace DANTE_CTRL

#endif  // TAVRINAUDIOUNITREMOTE_CORE_DANTE_CMODELDANTEFIRMWAREUPDATER_H
