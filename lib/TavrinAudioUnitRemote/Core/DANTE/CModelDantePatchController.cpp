/*
 * Each handler takes one report, checks it, and either writes a receive patch into the device
 * record the manager finds by machine id or keeps the local machine's labels and audio states
 * here. A patch is stored first and then told to the one registered observer, as an input change
 * when the receiver is local and as an output change when the transmitter is. The stored audio
 * state decides in set_ModelPatch whether an outside source is kept, so it has to arrive before
 * the patch. The label queries compare stored labels with constant tables. Channels count from 1
 * in reports and from 0 in records.
 */
#include "TavrinAudioUnitRemote/Core/DANTE/CModelDantePatchController.h"

#include "TavrinAudioUnitRemote/Core/DANTE/CModelDanteManager.h"
#include "TavrinCore/TavrinChInfo.h"
#include "jlib/jlib_log.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace DANTE_CTRL {

namespace {

// Also what a 1-based channel 0 becomes after the minus one in set_ModelPatch: uint16_t(0 - 1) is
// 0xFFFF.
constexpr uint16_t kNoChannel = 0xFFFF;

// All 32 bytes have to be zero; a stray byte after a leading zero makes the label count as filled.
bool isEmptyLabel(const uint8_t* label)
{
    return std::all_of(label, label + 32, [](uint8_t b) { return b == 0; });
}

// Compares a stored 32-byte label with a text over the whole field.
bool labelEquals(const uint8_t* label, const char* text)
{
    // The zero padding takes part in the comparison, so bytes left behind a terminator make two
    // labels differ.
    uint8_t padded[32] = {};
    std::memcpy(padded, text, std::min<size_t>(std::strlen(text), 32));
    return std::memcmp(label, padded, 32) == 0;
}

// The longLabel pointers in rows point into longTexts of the same object, so a copy would still
// refer to the texts of the original. Use the one instance in presets().
struct PresetTables {
    CModelDantePatchController::PresetLabel rows[2][64];
    // Sixteen bytes just hold the longest text: "CH 1 DIRECT OUT" is 15 characters plus the
    // terminator.
    char longTexts[2][64][16];

    PresetTables() : rows{}, longTexts{}
    {
        // Both directions first get the numbers "01" to "64" and no long text; a row that the
        // calls of set below leave out, such as transmit row 59, stays null.
        for (int direction = 0; direction < 2; ++direction) {
            for (int i = 0; i < 64; ++i) {
                std::snprintf(rows[direction][i].shortLabel, 3, "%02d", i + 1);
                rows[direction][i].longLabel = nullptr;
            }
        }
        // Some formats have no conversion, such as "ST L"; snprintf ignores the surplus number.
        auto set = [this](int direction, int row, const char* format, int number) {
            std::snprintf(longTexts[direction][row], sizeof(longTexts[direction][row]), format, number);
            rows[direction][row].longLabel = longTexts[direction][row];
        };
        for (int i = 0; i < 40; ++i) {
            set(0, i, "CH%2d", i + 1);
        }
        set(0, 62, "ST IN 2L", 0);
        set(0, 63, "ST IN 2R", 0);
        for (int i = 0; i < 32; ++i) {
            set(1, i, "CH%2d DIRECT OUT", i + 1);
        }
        // From here the row numbers match the ports of kQuickConfigTable: AUX 9 goes to row 32 + 8
        // = 40, and ZQAUX9 has port 0x28, which is 40.
        for (int i = 0; i < 20; ++i) {
            set(1, 32 + i, "AUX%2d", i + 1);
        }
        for (int i = 0; i < 4; ++i) {
            set(1, 52 + i, "MTRX%d", i + 1);
        }
        set(1, 56, "ST L", 0);
        set(1, 57, "ST R", 0);
        set(1, 58, "SUB", 0);
        set(1, 60, "MONI L", 0);
        set(1, 61, "MONI R", 0);
    }
};

const PresetTables& presets()
{
    // Built on the first call; the language makes the construction of a local static thread-safe.
    static const PresetTables tables;
    return tables;
}

}  // namespace

// clang-format off
const CModelDantePatchController::QuickConfigRow CModelDantePatchController::kQuickConfigTable[kQuickConfigRows] = {
    {"", 0, 0, 0},
    {"ZQAUX1", 9, 0, 0x20}, {"ZQAUX2", 9, 1, 0x21}, {"ZQAUX3", 9, 2, 0x22}, {"ZQAUX4", 9, 3, 0x23},
    {"ZQAUX5", 9, 4, 0x24}, {"ZQAUX6", 9, 5, 0x25}, {"ZQAUX7", 9, 6, 0x26}, {"ZQAUX8", 9, 7, 0x27},
    {"ZQAUX9", 10, 0, 0x28}, {"ZQAUX10", 10, 1, 0x29}, {"ZQAUX11", 10, 2, 0x2A}, {"ZQAUX12", 10, 3, 0x2B},
    {"ZQAUX13", 10, 4, 0x2C}, {"ZQAUX14", 10, 5, 0x2D}, {"ZQAUX15", 10, 6, 0x2E}, {"ZQAUX16", 10, 7, 0x2F},
    {"ZQAUX17", 10, 8, 0x30}, {"ZQAUX18", 10, 9, 0x31}, {"ZQAUX19", 10, 10, 0x32}, {"ZQAUX20", 10, 11, 0x33},
    {"ZQMTRX1", 14, 0, 0x34}, {"ZQMTRX2", 14, 1, 0x35}, {"ZQMTRX3", 14, 2, 0x36}, {"ZQMTRX4", 14, 3, 0x37},
    {"ZQMONIL", 11, 0, 0x3C}, {"ZQMONIR", 11, 1, 0x3D},
    {"ZQSTL", 13, 0, 0x38}, {"ZQSTR", 13, 1, 0x39},
    {"ZQSUB", 12, 0, 0x3A},
};
// clang-format on

const CModelDantePatchController::PresetLabel* CModelDantePatchController::presetLabels(uint8_t direction)
{
    return direction < 2 ? presets().rows[direction] : nullptr;
}

CModelDantePatchController::CModelDantePatchController(CModelDanteManager& manager)
    : m_Manager(manager), m_Observer(nullptr), m_AudioConnect{}, m_RxLabel{}, m_TxLabel{}
{
}

// The handlers test the request id for null and make no other use of it, but a caller still has to
// pass one.
bool CModelDantePatchController::argumentsMissing(const char* operation, const void* record,
                                                  const uint16_t* requestId) const
{
    if (record == nullptr) {
        J_DEVICELOG("[ERROR][MODEL][DANTE][PATCH] %s : INVALID ARGUMENT ITEM ( pRecvParam = NULL )\n", operation);
        return true;
    }
    if (requestId == nullptr) {
        J_DEVICELOG("[ERROR][MODEL][DANTE][PATCH] %s : INVALID ARGUMENT ITEM ( pRequestID = NULL )\n", operation);
        return true;
    }
    return false;
}

uint32_t CModelDantePatchController::EntryCallback(IDanteParamChangedObserver* observer)
{
    // The first observer stays until it is cleared. A second one is ignored and still gets
    // kDanteOk, so the result does not tell whether the entry took hold.
    if (m_Observer == nullptr) {
        m_Observer = observer;
    }
    return kDanteOk;
}

uint32_t CModelDantePatchController::ClearCallback(IDanteParamChangedObserver* observer)
{
    if (m_Observer == observer) {
        m_Observer = nullptr;
    }
    return kDanteOk;
}

// Callers have checked that rxChannel is in 1..kRxPatchNum; a 0 would become index 255 here.
// txChannel is already 0-based, or kNoChannel.
uint32_t CModelDantePatchController::storePatch(CGlobalDanteInfo& rx, uint16_t machine, uint16_t rxChannel,
                                                uint16_t txMachine, uint16_t txChannel, const char* operation)
{
    const uint8_t index = uint8_t(rxChannel - 1);
    // The plain | runs all three setters even when an earlier one fails, where || would stop.
    if ((rx.SetDantePatchMachineID(index, txMachine) | rx.SetDantePatchChannelID(index, txChannel) |
         rx.SetDantePatchStatus(index, 2)) != kDanteOk) {
        J_DEVICELOG("[ERROR][MODEL][DANTE][PATCH] %s : RX[%d][%d] TX[%d][%d]\n", operation, machine, rxChannel,
                    txMachine, txChannel);
        return kDanteFailed;
    }
    return kDanteOk;
}

// Brings the transmitter into one of three forms (machine and channel, outside, none), compares it
// with the stored entry, stores it and tells the observer of a change.
uint32_t CModelDantePatchController::set_ModelPatch(const bca_param_set_patch_t* r, const uint16_t* id)
{
    if (argumentsMissing("set_ModelPatch", r, id)) {
        return kDanteFailed;
    }
    CGlobalDanteInfo* rx = m_Manager.GetInsDanteInfoByMachineID(r->machine_id);
    if (rx == nullptr) {
        J_DEVICELOG("[ERROR][MODEL][DANTE][PATCH]  set_ModelPatch : INVALID ARGUMENT ITEM ( pRecvParam->machineID = %d )\n",
                    r->machine_id);
        return kDanteFailed;
    }
    // Channel 0 is accepted and ignored, while a channel above the range is an error.
    if (r->rx_channel == 0) {
        return kDanteOk;
    }
    if (r->rx_channel > kRxPatchNum) {
        return kDanteFailed;
    }
    uint16_t txMachine = r->tx_machine_id;
    uint16_t txChannel = uint16_t(r->tx_channel - 1);
    // A filled device name makes the source an outside one whatever machine id came with it, and
    // so does any machine with channel 0xFFFF. The test needs the raw channel, not the one reduced
    // by one. A record that already says kMachineOutside and has no name keeps its channel.
    if (!isEmptyLabel(r->tx_device_name) || (r->tx_machine_id != kMachineOutside && r->tx_channel == kNoChannel)) {
        txMachine = kMachineOutside;
        txChannel = kNoChannel;
    }
    const uint8_t index = uint8_t(r->rx_channel - 1);
    // The results of these reads are dropped. The zeros matter: a status that a read leaves
    // untouched stays 0 and counts as a change.
    uint16_t status = 0, oldMachine = 0, oldChannel = 0;
    (void)rx->GetDantePatchStatus(index, status);
    (void)rx->GetDantePatchMachineID(index, oldMachine);
    (void)rx->GetDantePatchChannelID(index, oldChannel);
    // Status 0 or 1 forces a change, so an entry storePatch has not filled yet is told even if
    // machine and channel happen to match.
    bool changed = status == 0 || status == 1 || oldMachine != txMachine || oldChannel != txChannel;
    if (r->machine_id == kMachineLocal && txMachine == kMachineOutside) {
        // On a local input an outside source is kept only in audio states 1, 3, 4 and 7. In state
        // 5, which set_AudioConnectStatus can substitute, the entry becomes kMachineNone.
        const uint8_t state = m_AudioConnect[index];
        if (state != 1 && state != 3 && state != 4 && state != 7) {
            txMachine = kMachineNone;
            txChannel = kNoChannel;
        }
        // The comparison above used kMachineOutside, which may no longer be what gets stored, so
        // its result is overruled and such a patch is told each time it arrives.
        changed = true;
    }
    // Stored before the observer is called, so an observer that reads the record back finds the
    // new patch.
    if (storePatch(*rx, r->machine_id, r->rx_channel, txMachine, txChannel, " set_ModelPatch") != kDanteOk) {
        return kDanteFailed;
    }
    if (changed && m_Observer != nullptr) {
        // A patch between two other machines is stored but not told. For an output the transmit
        // channel comes first and the receiving machine and index follow.
        if (r->machine_id == kMachineLocal) {
            m_Observer->onDanteInputPatchChanged(index, txMachine, txChannel);
        } else if (txMachine == kMachineLocal) {
            m_Observer->onDanteOutputPatchChanged(uint8_t(txChannel), r->machine_id, index, true);
        }
    }
    return kDanteOk;
}

// Channel 0 is not refused here: both callers filter it out, and a new caller has to do the same.
uint32_t CModelDantePatchController::releasePatch(uint16_t machine, uint16_t rxChannel)
{
    CGlobalDanteInfo* rx = m_Manager.GetInsDanteInfoByMachineID(machine);
    if (rx == nullptr) {
        J_DEVICELOG("[ERROR][MODEL][DANTE][PATCH]  set_ModelReleasePatch : INVALID ARGUMENT ITEM ( pRecvParam->machineID = %d )\n",
                    machine);
        return kDanteFailed;
    }
    if (rxChannel > kRxPatchNum) {
        return kDanteFailed;
    }
    const uint8_t index = uint8_t(rxChannel - 1);
    uint16_t status = 0, oldMachine = 0, oldChannel = 0;
    (void)rx->GetDantePatchStatus(index, status);
    (void)rx->GetDantePatchMachineID(index, oldMachine);
    (void)rx->GetDantePatchChannelID(index, oldChannel);
    // A released entry holds status 2, kMachineNone and kNoChannel, so releasing it again is not
    // told a second time.
    const bool changed = status == 0 || status == 1 || oldMachine != kMachineNone || oldChannel != kNoChannel;
    if (storePatch(*rx, machine, rxChannel, kMachineNone, kNoChannel, "set_ModelReleasePatch") != kDanteOk) {
        return kDanteFailed;
    }
    // The output side is known only from the old transmitter, which had to be read before
    // storePatch overwrote it.
    if (changed && m_Observer != nullptr) {
        if (machine == kMachineLocal) {
            m_Observer->onDanteInputPatchChanged(index, kMachineNone, kNoChannel);
        } else if (oldMachine == kMachineLocal) {
            m_Observer->onDanteOutputPatchChanged(uint8_t(oldChannel), machine, index, false);
        }
    }
    return kDanteOk;
}

uint32_t CModelDantePatchController::set_ModelReleasePatch(const bca_param_rel_patch_t* r, const uint16_t* id)
{
    if (argumentsMissing("set_ModelReleasePatch", r, id)) {
        return kDanteFailed;
    }
    if (r->rx_channel == 0) {
        J_DEVICELOG("set_ModelReleasePatch: machineID 0x%04x  rxChID %d, Do Nothing\n", r->machine_id, r->rx_channel);
        return kDanteOk;
    }
    return releasePatch(r->machine_id, r->rx_channel);
}

uint32_t CModelDantePatchController::set_ModelPatchMulti(const bca_param_set_patch_multi_t* r, const uint16_t* id)
{
    if (argumentsMissing("set_ModelPatchMulti", r, id)) {
        return kDanteFailed;
    }
    // The record holds at most 64 entries, whatever its count says.
    const uint16_t count = std::min<uint16_t>(r->count, BCA_PATCH_MULTI_MAX);
    // Results are OR-ed: a bad entry does not stop those after it but makes the whole call fail.
    uint32_t result = kDanteOk;
    for (uint16_t i = 0; i < count; ++i) {
        const bca_patch_multi_entry_t& e = r->entry[i];
        // An entry sets a patch only with a transmit channel and state 1; tx_channel 5 with state
        // 0 releases the receiver instead.
        if (e.tx_channel != 0 && e.state == 1) {
            // Value-initialised, so the device name is empty and set_ModelPatch goes by machine id
            // and channel alone.
            bca_param_set_patch_t one{};
            one.machine_id = r->machine_id;
            one.rx_channel = e.rx_channel;
            one.tx_machine_id = e.tx_machine_id;
            one.tx_channel = e.tx_channel;
            result |= set_ModelPatch(&one, id);
        } else {
            J_DEVICELOG("MULTI machineID(%dof%d)  0x%04x-%d ---- 0x%04x-%d  (%d)\n", i + 1, count, r->machine_id,
                        e.rx_channel, e.tx_machine_id, e.tx_channel, e.state);
            if (e.rx_channel != 0) {
                result |= releasePatch(r->machine_id, e.rx_channel);
            }
        }
    }
    return result;
}

// Keeps a local label as 32 raw bytes; for another machine it keeps just the quick-config row that
// the label names. rx may be null for the local machine only.
uint32_t CModelDantePatchController::applyLabel(uint16_t machine, uint8_t direction, uint16_t channel,
                                                const uint8_t* label, CGlobalDanteInfo* rx)
{
    if (machine == kMachineLocal) {
        if (channel >= 1 && channel <= kLabelChannels && direction < 2) {
            std::memcpy(direction == 0 ? m_RxLabel[channel - 1] : m_TxLabel[channel - 1], label, 32);
        }
        return kDanteOk;
    }
    if (direction != 0 || channel == 0 || channel > kRxPatchNum) {
        return kDanteOk;
    }
    // Without a match row stays 0 and replaces the earlier one: a receive channel renamed from
    // ZQAUX3 to a free text goes from 3 to 0.
    uint16_t row = 0;
    (void)get_DanteQuickConfigID(label, 32, &row);
    return rx->SetDantePatchQuickConfigID(uint8_t(channel - 1), row);
}

uint32_t CModelDantePatchController::set_ModelChLabel(const bca_param_dev_ch_label_t* r, const uint16_t* id)
{
    if (argumentsMissing("set_ModelChLabel", r, id)) {
        return kDanteFailed;
    }
    CGlobalDanteInfo* rx = nullptr;
    // Local labels live in this class and need no record. An unknown machine fails here even for a
    // transmit label, which applyLabel would skip.
    if (r->machine_id != kMachineLocal) {
        rx = m_Manager.GetInsDanteInfoByMachineID(r->machine_id);
        if (rx == nullptr) {
            J_DEVICELOG("[ERROR][MODEL][DANTE][PATCH]  set_ModelChLabel : INVALID ARGUMENT ITEM ( pRecvParam->machineID = %d )\n",
                        r->machine_id);
            return kDanteFailed;
        }
    }
    return applyLabel(r->machine_id, r->direction, r->channel, r->label, rx);
}

uint32_t CModelDantePatchController::set_ModelChLabelMulti(const bca_param_dev_ch_label_multi_t* r, const uint16_t* id)
{
    if (argumentsMissing("set_ModelChLabelMulti", r, id)) {
        return kDanteFailed;
    }
    CGlobalDanteInfo* rx = nullptr;
    if (r->machine_id != kMachineLocal) {
        // applyLabel would keep none of these, so they are accepted before the lookup and an
        // unknown machine is no error.
        if (r->direction == 1) {
            return kDanteOk;
        }
        rx = m_Manager.GetInsDanteInfoByMachineID(r->machine_id);
        if (rx == nullptr) {
            J_DEVICELOG("[ERROR][MODEL][DANTE][PATCH]  set_ModelChLabelMulti : INVALID ARGUMENT ITEM ( pRecvParam->machineID = %d )\n",
                        r->machine_id);
            return kDanteFailed;
        }
    }
    // A 16-bit position over at most the record's 32 entries.
    const uint16_t count = std::min<uint16_t>(r->count, BCA_CH_LABEL_MULTI_MAX);
    uint32_t result = kDanteOk;
    for (uint16_t i = 0; i < count; ++i) {
        result |= applyLabel(r->machine_id, r->direction, r->entry[i].channel, r->entry[i].label, rx);
    }
    return result;
}

uint32_t CModelDantePatchController::set_AudioConnectStatus(const bca_param_audio_connect_t* r, const uint16_t* id)
{
    if (argumentsMissing("check_AudioConnectStatus", r, id)) {
        return kDanteFailed;
    }
    if (r->machine_id != kMachineLocal || r->kind != 0) {
        return kDanteOk;
    }
    if (r->rx_channel == 0 || r->rx_channel > kRxPatchNum) {
        return kDanteFailed;
    }
    uint8_t state = r->status;
    // A state other than 0, 7 or 8 stands only with flag 0x04 or 0x40: status 1 with flags 0x40
    // stays 1, with flags 0x01 it becomes 5.
    if (state != 0 && state != 7 && state != 8 && (r->flags & (0x04 | 0x40)) == 0) {
        state = 5;
    }
    const uint8_t index = uint8_t(r->rx_channel - 1);
    // Stored before the call, so the observer reads the new state through audioConnectState.
    // Patches already stored are not revisited; the state counts from the next set_ModelPatch on.
    if (m_AudioConnect[index] != state) {
        m_AudioConnect[index] = state;
        if (m_Observer != nullptr) {
            m_Observer->onDanteInputAudioConnectChanged(index, state);
        }
    }
    return kDanteOk;
}

// An unknown label is no error: it gives row 0 with kDanteOk.
uint32_t CModelDantePatchController::get_DanteQuickConfigID(const uint8_t* label, uint32_t length, uint16_t* out) const
{
    if (label == nullptr || out == nullptr) {
        return kDanteFailed;
    }
    *out = 0;
    for (uint16_t row = 1; row < kQuickConfigRows; ++row) {
        const char* name = kQuickConfigTable[row].name;
        const size_t nameLength = std::strlen(name);
        // The label's bytes over the given length, the name zero-padded.
        bool equal = true;
        // Comparing the padding too keeps names with a common beginning apart: for the label
        // ZQAUX10, row 1 fails at byte 6, where it expects a zero byte and finds the digit, and
        // row 10 matches.
        for (uint32_t i = 0; i < length && equal; ++i) {
            const uint8_t expected = i < nameLength ? uint8_t(name[i]) : 0;
            equal = label[i] == expected;
        }
        if (equal) {
            *out = row;
            return kDanteOk;
        }
    }
    return kDanteOk;
}

// Row 9, ZQAUX9, is packed from category 10 and id 0. Row 0 is in range as well and gives category
// 0, id 0.
uint32_t CModelDantePatchController::get_DanteQuickConfigPatch(uint32_t row, uint32_t* out) const
{
    if (row >= kQuickConfigRows || out == nullptr) {
        return kDanteFailed;
    }
    *out = TAVRIN::TavrinChInfo(kQuickConfigTable[row].category, kQuickConfigTable[row].id, false).toData();
    return kDanteOk;
}

uint32_t CModelDantePatchController::get_DanteQuickConfigPort(uint32_t row, uint16_t* out) const
{
    if (row >= kQuickConfigRows || out == nullptr) {
        return kDanteFailed;
    }
    *out = kQuickConfigTable[row].port;
    return kDanteOk;
}

// channel counts from 1, unlike the index of is_ChLabelDefault. The bytes are handed out in place
// and have no terminator when all 32 are in use.
const uint8_t* CModelDantePatchController::label(uint8_t direction, uint8_t channel) const
{
    if (direction > 1 || channel < 1 || channel > kLabelChannels) {
        return nullptr;
    }
    return direction == 0 ? m_RxLabel[channel - 1] : m_TxLabel[channel - 1];
}

// Parts 0 and 1 are the receive halves, 2 and 3 the transmit halves; part 3 covers transmit rows
// 32 to 63. A part is ready once none of its 32 labels is empty.
uint32_t CModelDantePatchController::is_ChLabelGetReady(uint8_t part) const
{
    if (part > 3) {
        return kDanteFailed;
    }
    const uint8_t(*labels)[32] = part < 2 ? m_RxLabel : m_TxLabel;
    const int first = (part % 2) * 32;
    for (int i = first; i < first + 32; ++i) {
        if (isEmptyLabel(labels[i])) {
            return kDanteFailed;
        }
    }
    return kDanteOk;
}

// kDanteOk means that all rows of both directions still hold the numbers "01" to "64"; a single
// other label, or one not received yet, gives kDanteFailed.
uint32_t CModelDantePatchController::is_NeedChLabelSetting() const
{
    for (int i = 0; i < kLabelChannels; ++i) {
        if (!labelEquals(m_RxLabel[i], presetLabels(0)[i].shortLabel) ||
            !labelEquals(m_TxLabel[i], presetLabels(1)[i].shortLabel)) {
            return kDanteFailed;
        }
    }
    return kDanteOk;
}

uint32_t CModelDantePatchController::is_ChLabelDefault(uint8_t direction, uint8_t index) const
{
    if (direction > 1 || index >= kLabelChannels) {
        return kDanteFailed;
    }
    const PresetLabel& row = presetLabels(direction)[index];
    const uint8_t* stored = direction == 0 ? m_RxLabel[index] : m_TxLabel[index];
    // A row without a long text does not count as default: transmit index 59 fails even while it
    // holds "60".
    return row.longLabel != nullptr && labelEquals(stored, row.shortLabel) ? kDanteOk : kDanteFailed;
}

uint32_t CModelDantePatchController::get_PresetChLabel(uint8_t direction, uint8_t index, uint32_t size,
                                                       char* buffer) const
{
    // The full 32 bytes are written whatever the text's length, so a smaller buffer is refused.
    if (buffer == nullptr || size < 32 || direction > 1 || index >= kLabelChannels) {
        return kDanteFailed;
    }
    const char* text = presetLabels(direction)[index].longLabel;
    if (text == nullptr) {
        return kDanteFailed;
    }
    std::memset(buffer, 0, 32);
    std::memcpy(buffer, text, std::min<size_t>(std::strlen(text), 32));
    return kDanteOk;
}

}  // namespace DANTE_CTRL
