/*
 * Drives the firmware update as a table of allowed state moves and translates the module's
 * progress codes into calls on the update accessor. changeState looks up the move, reports its
 * statuses and only then stores the state. onChangeUpdateProgress handles the bar, the segment
 * count, the abort permission and errors, but leaves the state alone, so its caller has to make
 * the matching move. The bar runs from 0 to 128: preparing up to 5, transfer up to 105, writing up
 * to 127, and 128 when done.
 */
#include "TavrinAudioUnitRemote/Core/DANTE/CModelDanteFirmwareUpdater.h"

#include "jlib/jlib_log.h"

#include <initializer_list>

namespace DANTE_CTRL {

using namespace CARDSLOT;

namespace {

constexpr uint32_t kUpdOk = 0;
// The top bit marks failure; accessor results are tested for that bit, not for equality with this
// value.
constexpr uint32_t kUpdFailed = 0x80000000u;
// Share of the bar given to preparing; transfer percentages are shifted up by it.
constexpr uint8_t kPreparingEnd = 5;
// Highest value below the full bar: 127 * 100 / 128 gives 99 percent.
constexpr uint8_t kWritingHeld = 127;

// One allowed transition and the statuses it reports (0 ends the list; the
// error decides between 6 and 7 for the moves to state 8).
struct Transition {
    uint8_t from;
    uint8_t to;
    // Sent in order, so the move 4 to 1 reports 8, then 2, then 3.
    uint8_t reports[3];
    bool byError;
};
// Placeholder in a report list, replaced by a real status when the move is made.
constexpr uint8_t kByError = 0xFF;
// State 7 has no row leading out, so it is final for the object; state 8 can only return to 1.
const Transition kTransitions[] = {
    {0, 1, {2, 3, 0}, false}, {0, 7, {1, 0, 0}, false}, {0, 8, {1, 0, 0}, false},
    {1, 2, {4, 0, 0}, false}, {1, 4, {0, 0, 0}, false},
    {2, 3, {0, 0, 0}, false}, {2, 4, {0, 0, 0}, false}, {2, 8, {kByError, 0, 0}, true},
    {3, 4, {0, 0, 0}, false}, {3, 5, {0, 0, 0}, false}, {3, 8, {kByError, 0, 0}, true},
    {4, 1, {8, 2, 3}, false}, {4, 7, {8, 0, 0}, false}, {4, 8, {7, 0, 0}, false},
    {5, 6, {0, 0, 0}, false}, {5, 7, {5, 0, 0}, false}, {5, 8, {kByError, 0, 0}, true},
    {6, 7, {5, 0, 0}, false}, {6, 8, {7, 0, 0}, false},
    {8, 1, {2, 3, 0}, false},
};

}  // namespace

CModelDanteFirmwareUpdater::CModelDanteFirmwareUpdater(TAVRIN::TavrinUpdateAccessor* accessor)
    : m_Accessor(accessor), m_State(FWUPDATE_IDLE), m_UpdateInfo{{"Denominator", JVariant(kProgressDenominator)}},
      m_Progress(0), m_Segment(0), m_Elapsed(0)
{
}

TAVRIN::TavrinUpdateAccessor* CModelDanteFirmwareUpdater::accessor() const
{
    // Looked up anew on each call. An invalid accessor is turned into null, so callers need only
    // one check.
    TAVRIN::TavrinUpdateAccessor* a = m_Accessor != nullptr ? m_Accessor : TAVRIN::TavrinUpdateAccessor::get(TAVRIN::UPDATE_TARGET_CARD);
    return a != nullptr && a->isValid() ? a : nullptr;
}

uint32_t CModelDanteFirmwareUpdater::loadFirmware(const char* folder, const char* prefix, const char* extension)
{
    (void)setStatusToSystem(TAVRIN::UPDATE_STATUS_INVALID);
    // The counters are cleared only after a successful load, and the state is not touched: the
    // move to READY is the caller's job.
    const uint32_t result = m_Holder.load(folder, prefix, extension);
    if (result == kUpdOk) {
        resetTransfer();
    }
    return result;
}

void CModelDanteFirmwareUpdater::resetTransfer()
{
    // Clears only the local counters; neither the state nor the progress already given to the
    // accessor changes.
    m_Segment = 0;
    m_Progress = 0;
    m_Elapsed = 0;
}

uint32_t CModelDanteFirmwareUpdater::setStatusToSystem(TAVRIN::UpdateStatus status)
{
    TAVRIN::TavrinUpdateAccessor* a = accessor();
    return a != nullptr ? a->setStatus(status) : kUpdFailed;
}

uint32_t CModelDanteFirmwareUpdater::setLockState(bool locked)
{
    TAVRIN::TavrinUpdateAccessor* a = accessor();
    // Outside READY the lock is refused, so the error value of a running update is not overwritten
    // by it.
    if (m_State != FWUPDATE_READY || a == nullptr) {
        return kUpdFailed;
    }
    return (a->setError(JVariant(locked ? 8u : 0u)) & 0x80000000u) == 0 ? kUpdOk : kUpdFailed;
}

uint32_t CModelDanteFirmwareUpdater::setUpdateBaseInfo(bool abortEnabled)
{
    const char* name = m_Holder.getLoadedFileName();
    m_UpdateInfo["FirmwareFilename"] = JVariant(name != nullptr ? name : "", 256);
    TAVRIN::TavrinUpdateAccessor* a = accessor();
    if (a == nullptr) {
        return kUpdFailed;
    }
    // The | operator does not short-circuit: all three calls run, and a failure bit from any of
    // them survives in the result.
    return a->setAbortEnable(abortEnabled) | a->setProgress(0, kProgressDenominator) |
           a->registerUpdateInfo(abortEnabled, m_UpdateInfo);
}

void CModelDanteFirmwareUpdater::setEraspedTime(uint32_t ms)
{
    // Saturating add. Comparing with the time left avoids overflow: at 2201000 ms, adding 5000
    // exceeds the 1000 left, so the value becomes 2202000 and isTimeout turns true.
    m_Elapsed = ms >= kTimeoutMs - m_Elapsed ? kTimeoutMs : m_Elapsed + ms;
}

uint32_t CModelDanteFirmwareUpdater::onSegmentTransferred()
{
    // Without this stop the 8-bit index would wrap to 0 and the image would start again from its
    // first segment.
    if (m_Segment == 0xFF) {
        J_DBGBRK();  // the 257th segment: no image is that large
        return kUpdFailed;
    }
    ++m_Segment;
    return kUpdOk;
}

uint32_t CModelDanteFirmwareUpdater::changeState(CARD_FIRMWARE_UPDATE_STATE next, CARD_FIRMWARE_UPDATE_ERROR error)
{
    // STATE_NUM is only a bound, and a move to the current state counts as a failure, which
    // callers that repeat a move must expect.
    if (next >= FWUPDATE_STATE_NUM || next == m_State) {
        return kUpdFailed;
    }
    for (const Transition& t : kTransitions) {
        if (t.from != m_State || t.to != next) {
            continue;
        }
        for (uint8_t status : t.reports) {
            if (status == 0) {
                break;
            }
            // From state 2 to 8, a transfer error reports END_FAIL; any other error, including the
            // default NONE, reports END_DEAD.
            const TAVRIN::UpdateStatus reported =
                status == kByError ? (error == FWUPDATE_ERROR_TRANSFER ? TAVRIN::UPDATE_STATUS_END_FAIL : TAVRIN::UPDATE_STATUS_END_DEAD)
                                   : TAVRIN::UpdateStatus(status);
            // A refused status leaves the state as it was, though statuses earlier in the list
            // have already gone out.
            if ((setStatusToSystem(reported) & 0x80000000u) != 0) {
                return kUpdFailed;
            }
        }
        // The overall timeout counts from here, so it spans preparing, transfer and writing
        // together.
        if (m_State == FWUPDATE_READY && next == FWUPDATE_PREPARING) {
            m_Elapsed = 0;
        }
        m_State = next;
        return kUpdOk;
    }
    return kUpdFailed;
}

uint32_t CModelDanteFirmwareUpdater::report(uint8_t progress)
{
    TAVRIN::TavrinUpdateAccessor* a = accessor();
    if (a == nullptr || (a->setProgress(progress, kProgressDenominator) & 0x80000000u) != 0) {
        return kUpdFailed;
    }
    // Stored only after the accessor accepted it, so a refused step is tried again from the same
    // value.
    m_Progress = progress;
    return kUpdOk;
}

uint32_t CModelDanteFirmwareUpdater::onChangeUpdateProgress(uint8_t progress, bool* done)
{
    if (done != nullptr) {
        *done = false;
    }
    // A transfer value of 50 becomes 55 of 128, and 100 becomes 105, where the writing steps take
    // over.
    if (progress <= 100) {
        return report(uint8_t(progress + kPreparingEnd));
    }
    // Each code in this range confirms one segment and moves the index to the next one.
    if (progress >= 110 && progress <= 149) {
        return onSegmentTransferred();
    }
    TAVRIN::TavrinUpdateAccessor* a = accessor();
    switch (progress) {
    case 102: return a != nullptr ? a->setAbortEnable(true) : kUpdFailed;
    case 150: return a != nullptr ? a->setAbortEnable(false) : kUpdFailed;
    case 200:
        J_DEVICELOG("HL12-R Update: Flash ROM Writing... %d\n", progress);
        return onProceedWritingProgress(false);
    case 255:
        J_DEVICELOG("HL12-R Update: Flash ROM Write Done %d\n", progress);
        if (done != nullptr) {
            *done = true;
        }
        return onProceedWritingProgress(true);
    case 101:
    case 103:
    case 105:
    case 109: return kUpdFailed;
    default: break;
    }
    // The error goes to the accessor before the counters are cleared; the move to FAILED is left
    // to the caller.
    if (progress == 108 || (progress >= 249 && progress <= 254)) {
        const uint32_t result = handleUpdateErrorNotify(progress);
        resetTransfer();
        return result;
    }
    J_DEVICELOG("[W] Div Update Progress UNKNOWN %d\n", progress);
    return kUpdFailed;
}

uint32_t CModelDanteFirmwareUpdater::handleUpdateErrorNotify(uint8_t progress)
{
    // onChangeUpdateProgress passes only 108 and 249 to 254, so UNKNOWN can come only from a
    // direct call with another code.
    const uint32_t error = (progress == 108 || progress == 249) ? FWUPDATE_ERROR_TRANSFER
                           : (progress >= 250 && progress <= 254) ? FWUPDATE_ERROR_WRITE
                                                                   : FWUPDATE_ERROR_UNKNOWN;
    TAVRIN::TavrinUpdateAccessor* a = accessor();
    return a != nullptr ? a->setError(JVariant(error)) : kUpdFailed;
}

uint32_t CModelDanteFirmwareUpdater::onProceedPreparingProgress(bool finish)
{
    // Once the bar stands at 5, further steps fail and leave it there, even with finish set.
    if (m_Progress >= kPreparingEnd) {
        return kUpdFailed;
    }
    return report(finish ? kPreparingEnd : uint8_t(m_Progress + 1));
}

uint32_t CModelDanteFirmwareUpdater::onProceedWritingProgress(bool finish)
{
    if (finish) {
        return report(uint8_t(kProgressDenominator));
    }
    uint32_t next = uint32_t(m_Progress) + 1;
    // A step from 126 gives 127, which is 99 percent and passes; a step from 127 gives 100 percent
    // and is held at 127, so only finish can fill the bar.
    if (next * 100 / kProgressDenominator > 99) {
        next = kWritingHeld;
        J_DEVICELOG("[W] FROM Writing duration is longer than expected, round to 99%%, setProgress %d\n", int(next));
    }
    return report(uint8_t(next));
}

uint32_t CModelDanteFirmwareUpdater::onStorageDisconnected()
{
    // Nothing is in progress in these two states. PREPARING and TRANSFERRING go to FAILED once the
    // accessor has taken the error; later states return success unchanged.
    if (m_State == FWUPDATE_IDLE || m_State == FWUPDATE_READY) {
        return kUpdFailed;
    }
    TAVRIN::TavrinUpdateAccessor* a = accessor();
    if ((m_State == FWUPDATE_PREPARING || m_State == FWUPDATE_TRANSFERRING) && a != nullptr &&
        (a->setError(JVariant(uint32_t(FWUPDATE_ERROR_TRANSFER))) & 0x80000000u) == 0) {
        return changeState(FWUPDATE_FAILED, FWUPDATE_ERROR_TRANSFER);
    }
    return kUpdOk;
}

}  // namespace DANTE_CTRL
