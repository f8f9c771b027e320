// Turns the module's patch, channel-label and audio-connection reports into
// the receive-patch tables of the device records, keeps the card's own
// channel labels and tells the card controller of patches touching it.
#ifndef TAVRINAUDIOUNITREMOTE_CORE_DANTE_CMODELDANTEPATCHCONTROLLER_H
#define TAVRINAUDIOUNITREMOTE_CORE_DANTE_CMODELDANTEPATCHCONTROLLER_H

#include "TavrinAudioUnitRemote/Core/DANTE/DanteModelTypes.h"
#include "bca/bca_param.h"

// Has to stay outside the namespace: declared inside DANTE_CTRL it would name a different class.
class CGlobalDanteInfo;

namespace DANTE_CTRL {

// Only declared, because the manager's header includes this one to hold the controller by value.
class CModelDanteManager;

class CModelDantePatchController {
public:
    static constexpr uint8_t kLabelChannels = 64;
    static constexpr uint8_t kQuickConfigRows = 30;  // row 0 is an empty sentinel

    // Links a label name to a console channel (category and id) and to its port, which is the
    // 0-based transmit row of the preset labels.
    struct QuickConfigRow {
        const char* name;
        uint8_t category;
        uint8_t id;
        uint16_t port;
    };
    static const QuickConfigRow kQuickConfigTable[kQuickConfigRows];
    struct PresetLabel {
        // Two digits and the terminator, "01" to "64".
        char shortLabel[3];
        const char* longLabel;  // null: none
    };
    // [direction][row]: 0 receive, 1 transmit.
    static const PresetLabel* presetLabels(uint8_t direction);

    // The manager builds this as its own member, so the constructor just keeps the reference.
    explicit CModelDantePatchController(CModelDanteManager& manager);
    virtual ~CModelDantePatchController() = default;

    // The set_ handlers fail on a null record or request id before they look at anything else.
    uint32_t set_ModelPatch(const bca_param_set_patch_t* record, const uint16_t* requestId);
    uint32_t set_ModelPatchMulti(const bca_param_set_patch_multi_t* record, const uint16_t* requestId);
    uint32_t set_ModelReleasePatch(const bca_param_rel_patch_t* record, const uint16_t* requestId);
    uint32_t set_ModelChLabel(const bca_param_dev_ch_label_t* record, const uint16_t* requestId);
    uint32_t set_ModelChLabelMulti(const bca_param_dev_ch_label_multi_t* record, const uint16_t* requestId);
    uint32_t set_AudioConnectStatus(const bca_param_audio_connect_t* record, const uint16_t* requestId);

    uint32_t EntryCallback(IDanteParamChangedObserver* observer);
    uint32_t ClearCallback(IDanteParamChangedObserver* observer);

    uint32_t get_DanteQuickConfigID(const uint8_t* label, uint32_t length, uint16_t* out) const;
    uint32_t get_DanteQuickConfigPatch(uint32_t row, uint32_t* out) const;
    uint32_t get_DanteQuickConfigPort(uint32_t row, uint16_t* out) const;
    uint32_t is_ChLabelGetReady(uint8_t part) const;
    uint32_t is_NeedChLabelSetting() const;
    uint32_t is_ChLabelDefault(uint8_t direction, uint8_t index) const;
    uint32_t get_PresetChLabel(uint8_t direction, uint8_t index, uint32_t size, char* buffer) const;

    // channel counts from 1; 0 is returned for a channel out of range and is also the state before
    // any report.
    uint8_t audioConnectState(uint8_t channel) const { return channel >= 1 && channel <= 128 ? m_AudioConnect[channel - 1] : 0; }
    const uint8_t* label(uint8_t direction, uint8_t channel) const;

private:
    bool argumentsMissing(const char* operation, const void* record, const uint16_t* requestId) const;
    uint32_t storePatch(CGlobalDanteInfo& rx, uint16_t machine, uint16_t rxChannel, uint16_t txMachine,
                        uint16_t txChannel, const char* operation);
    // Reached from the single release and from multi entries that set no patch.
    uint32_t releasePatch(uint16_t machine, uint16_t rxChannel);
    uint32_t applyLabel(uint16_t machine, uint8_t direction, uint16_t channel, const uint8_t* label, CGlobalDanteInfo* rx);

    CModelDanteManager& m_Manager;
    // Not owned: an observer has to leave through ClearCallback before it is destroyed.
    IDanteParamChangedObserver* m_Observer;
    // State per local receive channel, 0-based; set_ModelPatch reads it to judge outside sources.
    uint8_t m_AudioConnect[kRxPatchNum];
    // The local machine's labels by 0-based channel, zero-padded and all zero until reported.
    uint8_t m_RxLabel[kLabelChannels][32];
    uint8_t m_TxLabel[kLabelChannels][32];
};

}  // namespace DANTE_CTRL

#endif  // TAVRINAUDIOUNITREMOTE_CORE_DANTE_CMODELDANTEPATCHCONTROLLER_H
