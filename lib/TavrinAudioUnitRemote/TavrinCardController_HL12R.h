// The controller of the HL12-R Dante card: starts and stops the card-side
// network services (the rack SCP client module and discovery), watches the
// console's quick-config and head-amp switches and the Dante model, keeps
// the card's patch caches, feeds the slot-setup status model and raises the
// card's warnings. Every operation but the two UI requests runs on the slot
// control thread.
#ifndef TAVRINAUDIOUNITREMOTE_TAVRINCARDCONTROLLER_HL12R_H
#define TAVRINAUDIOUNITREMOTE_TAVRINCARDCONTROLLER_HL12R_H

#include "MMSFunc/mmsf_MMSAddress.h"
#include "SCPMMS/scpmms_ScpParameter.h"
#include "TavrinAudioUnitRemote/Adaptor/CardControllerBase.h"
#include "TavrinAudioUnitRemote/Core/DANTE/CSlotSetupUiInfo_HL12R.h"
#include "TavrinAudioUnitRemote/Core/DANTE/DanteModelTypes.h"
#include "TavrinAudioUnitRemote/Core/DANTE/IDanteModuleControl_HL12R.h"
#include "TavrinAudioUnitRemote/Core/DANTE/IJsdpModuleControl_HL12R.h"
#include "TavrinAudioUnitRemote/Core/DANTE/IScpModuleControl_HL12R.h"
#include "TavrinAudioUnitRemote/Core/DANTE/TavrinQviVersion.h"
#include "TavrinAudioUnitRemote/TavrinQuickConfigController.h"
#include "TavrinAudioUnitRemote/TavrinSlotDefine.h"
#include "oswrap/oswrap.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace TAVRIN {

enum EHL12RErrorID : uint32_t { HL12R_ERROR_NONE = 0, HL12R_ERROR_OVER_MAXIMUM_SESSION = 1, HL12R_ERROR_SLOT_CONNECT = 2 };

// Hands discovered racks to the SCP module.
class CJsdpUpdatedObserver : public IJsdpUpdatedObserver {
public:
    uint32_t onJsdpUpdated(bool flag, const TavrinJSDPListener::ServiceRecord* record) override;
};

// A rack's quick-config target changed: wake the card's thread.
class TavrinScpParamChangedObserver : public IScpParamChangedObserver {
public:
    static constexpr uint32_t kQuickConfigTargetEvent = 20;
    uint32_t onScpParamChanged(unsigned char unit, EScpDataIndex index) override;
};

// One object serves as card controller, Dante listener and UI listener. Its caches, flags and
// timers are plain members without a lock, so they may be touched from the slot thread alone.
// onUnitIdentify and onUnitMute arrive on the UI thread and may therefore only write the two
// atomic arrays at the end of the class.
class TavrinCardController_HL12R : public CARDSLOT::CardControllerBase,
                                   public IDanteParamChangedObserver,
                                   public IUiEventObserver {
public:
    // Kept distinct from kNone so that a cache can tell "no report has come yet" from "reported as
    // unpatched". New patch entries start with this value as their machine id; merging the two
    // constants would make a first report of kNone look like no change.
    static constexpr uint16_t kNeverReported = 0x1000;
    static constexpr uint16_t kNone = 0xFFFF;
    // Sizes the input cache and is also the modulus in inputPatch(), so both follow when it
    // changes.
    static constexpr uint8_t kInputs = 64;
    static constexpr uint8_t kRemoteDevices = 24;
    // Each output table holds two arrays of this length. With 16-bit entries that is 2 + 256 + 256
    // = 514 bytes a table and 12336 bytes for the 24 tables, all stored inside the controller
    // object itself, which matters if one is placed on a small thread stack.
    static constexpr uint16_t kRxChannels = 128;
    static constexpr uint32_t kLedPeriodMs = 45;
    static constexpr uint32_t kNetworkHoldOffMs = 10000;
    static constexpr uint32_t kFirmwareCheckLimitMs = 20000;
    static constexpr uint32_t kSyncLimitMs = 10000;
    // Nonzero with the top bit set, so it cannot be taken for the 0 that parameterTerminate
    // returns, and it differs from the 0x80000000 of executeUiRequestEvent.
    static constexpr uint32_t kNotReady = 0x80000001u;

    // An item with no rack carries machineId kNone, so kNone is not a usable key when looking up a
    // session. A field added here needs its own initialiser and a matching reset in clear(), or a
    // reused item could keep the previous rack's value.
    struct TScpSessionItem {
        uint16_t machineId = kNone;
        std::string makerName;
        std::string modelName;
        std::string deviceId;
        bool changePending = false;
        void clear();
    };
    // The machine id last known and the one still pending are separate fields, so a change under
    // way does not overwrite the known patch. The initialisers describe an input that has not been
    // reported.
    struct InputPatchEntry {
        uint16_t machineId = kNeverReported;
        uint16_t channel = kNone;
        uint16_t pendingMachineId = kNeverReported;
        bool reported = false;
    };
    // One table belongs to one remote device and is indexed by that device's receive channel, 0 to
    // 127. The two arrays have no initialisers, so the constructor has to fill them; otherwise
    // their contents would be indeterminate.
    struct OutputPatchTable {
        uint16_t machineId = kNeverReported;
        uint16_t channel[kRxChannels];
        uint16_t pending[kRxChannels];
        OutputPatchTable();
        void clear();
    };

    // The process-wide discovery object, SCP module and Dante model.
    TavrinCardController_HL12R();
    // Given ones (any may be null).
    TavrinCardController_HL12R(IJsdpModuleControl_HL12R* jsdp, IScpModuleControl_HL12R* scp,
                               IDanteModuleControl_HL12R* dante);
    // Deletes none of the three modules, since they are held as raw pointers and may be
    // process-wide. The two observer objects are members and die with the controller, so a module
    // that was given their address must have let go of it before this runs.
    ~TavrinCardController_HL12R() override = default;

    uint32_t onCyclicEvent(uint32_t elapsedMs) override;
    uint32_t onEventRequested(EModelSlotEvent event) override;

    // A request is stored as 0x100 | on, so switching off is stored as 0x100 and stays
    // distinguishable from 0, which means no request; switching on with 1 gives 0x101. The target
    // indexes an array and must be below SLOT_TARGET_MAX.
    uint32_t onUnitIdentify(ESlotSetupDataTargetIndex target, unsigned char on) override;
    uint32_t onUnitMute(ESlotSetupDataTargetIndex target, unsigned char on) override;

    void onDanteParamChanged(uint16_t machineId, EDanteDataIndex index) override;
    void onDanteInputPatchChanged(uint8_t ch, uint16_t machineId, uint16_t channel) override;
    void onDanteInputAudioConnectChanged(uint8_t ch, uint8_t status) override;
    void onDanteOutputPatchChanged(uint8_t ch, uint16_t machineId, uint16_t rxChannel, bool patched) override;

    uint32_t initializeModule();
    uint32_t finalizeModule();
    uint32_t parameterSetup(SCPMMS::FacadeCollection& collection);
    // Leaves the collection untouched and reports 0.
    uint32_t parameterTerminate(SCPMMS::FacadeCollection&) { return 0; }
    uint32_t updateCardExistence(bool present);
    uint32_t updateProduct();

    uint32_t startNetworkModule();
    uint32_t stopNetworkModule();
    uint32_t reinitRemoteNetwork();
    uint32_t onRemoteNetworkReinitialized();
    uint32_t disableBK2RemoteVSOCK(bool blockRestart);

    uint32_t analyzeMmsParameterUpdate();
    uint32_t analyzeDanteParameterUpdate();
    uint32_t analyzeScpParameterUpdate();
    uint32_t analyzeDanteLocalParameterUpdate();
    uint32_t checkFirmwareUpdate();
    uint32_t slotLedUpdate();
    uint32_t execSafeModeWarning();
    uint32_t executeUpdateMmsParameterAction();
    uint32_t executeScpMmsParameterUpdate();
    uint32_t executeRecallProcess();
    uint32_t executeDanteUpdate();
    uint32_t createUiErrorMessage(EHL12RErrorID id);

    uint32_t clearDanteCache();
    uint32_t updateUIInputPatchState(uint8_t port, bool patched, const std::string& modelName);
    bool isHACtrlSupportedModel(const std::string& modelName) const;
    uint32_t setOutputPatch2SCPModule(uint8_t ch, uint16_t machineId, uint16_t rxChannel, bool patched,
                                      CGlobalDanteInfo* info, const TScpSessionItem* item);
    uint32_t updateQviQuickConfigState(ESlotSetupDataTargetIndex target, EQviQuickConfigStatus status);
    // Accepts every version; the three numbers are not looked at.
    bool isSupportedBK2Version(uint32_t, uint32_t, uint32_t) const { return true; }
    // The name comes back as a pointer and a length, not as a copy. The caller must not free it,
    // must use the length rather than expect a terminator, and must keep the text it points to
    // alive while using it.
    static uint32_t getQHSName(const char* label, const char* modelName, const uint8_t** name, uint32_t* length,
                               uint16_t* unitId);
    static uint32_t convUnitID(const uint8_t* label, uint16_t* unitId);
    static const char* checkQHSModelName(const char* label);
    static uint8_t getDDMStatus(const CGlobalDanteInfo* info);
    static uint8_t getDDMLocalPolicy(const CGlobalDanteInfo* info);
    static uint8_t getDDMRemotePolicy(const CGlobalDanteInfo* info);
    uint32_t executeUiRequestEvent() { return 0x80000000u; }

    uint32_t updateZqQuickConfigState(EZqQuickConfigStatus status);
    uint32_t updateZqDanteVersionInfo();
    uint32_t execDanteWrongWordClockWarning();
    // Being const, this cannot update m_bQviUnitIdDuplicate; the finding leaves through the
    // duplicate reference and the caller has to store it. It has to come before
    // checkQuickConfigMatchingForQvi, which takes the finding as an input.
    uint32_t checkQuickConfigQviUnitIdDuplicate(ESlotSetupDataTargetIndex target, bool& duplicate) const;

    // Quick config: racks, console and the card's patch.
    uint32_t updateQviQuickConfigMachineID();
    uint32_t updateQviErrorStatus(ESlotSetupDataTargetIndex target, EQviErrorStatus status);
    uint32_t checkQuickConfigMatchingForQvi(ESlotSetupDataTargetIndex target, bool duplicate, bool& settingMismatch);
    uint32_t checkQuickConfigMatchingForZq();
    uint32_t checkCurrentZqDanteInfo();
    uint32_t checkQuickConfigMatchingForQHS();
    uint32_t tryQuickConfigOutPatchQHS();
    // Status values 2 and 3 count as locked and any other value does not. The pointer is passed on
    // unchecked, so a null info is treated however getDDMStatus treats it.
    static bool isDDMlock(const CGlobalDanteInfo* info) { return getDDMStatus(info) == 2 || getDDMStatus(info) == 3; }
    // Taking a reference to an array of exactly three makes the compiler reject any other size.
    // One call fills one direction, chosen by forOutput, so a patch in both directions needs two
    // calls and two arrays before tryQuickConfigPatchSetting.
    uint32_t getQuickConfigPatchAvailability(QuickConfigAvailability (&availability)[3], bool forOutput);
    uint32_t tryQuickConfigPatchSetting(const QuickConfigAvailability (&in)[3], bool withOutput,
                                        const QuickConfigAvailability (&out)[3]);
    // Handles a single rack, with rack as an index from 0 to 2 into out. The machine id and the
    // occupied state go back through references, leaving the return value free for the result
    // code.
    uint32_t tryQuickConfigOutPatchSub(int rack, const QuickConfigAvailability (&out)[3], const DantePatchPattern& row,
                                       uint16_t& machineID, bool& occupied);
    uint32_t onQuickConfigOutputOccupied(bool occupied);
    uint32_t tryQuickConfigDanteSetting(bool& changed);
    uint32_t updateQviQuickConfigSettingState();
    uint32_t initPatchId_QHS();
    uint32_t checkDantePatch();
    uint32_t requestZqDanteInputPatch(ESlotSetupDataTargetIndex target);
    uint32_t rebuildRemoteControlList();
    uint32_t executeBk2FactoryReset();
    uint32_t inputPatchRequestStage() const { return m_InputPatchRequestStage; }
    int32_t chLabelRequestStage() const { return m_ChLabelRequestStage; }
    // The modulo keeps the read inside the array but does not report a bad index: rack 3 answers
    // for rack 0, so callers must pass 0 to 2 to get a meaningful answer. qviMachineID wraps in
    // the same way.
    bool isQviQuickConfigDone(uint32_t rack) const { return m_bQviQuickConfigDone[rack % 3]; }
    uint16_t qviMachineID(uint32_t rack) const { return m_QviMachineID[rack % 3]; }
    static constexpr uint32_t kPatchRetryMs = 3000;
    // A refused card setting is asked for again after this long.
    static constexpr uint32_t kSettingBackOffMs = 1000;

    // Session capacity of the card's firmware: 8 from V1.02h, else 3.
    static uint32_t sessionCapacity(uint32_t makerVersion);
    // The netmask of a prefix length, most significant byte first.
    static uint32_t netmaskOf(uint32_t prefixLength);

    // Views for tests and the slot thread.
    int32_t networkState() const { return m_NetworkState; }
    uint32_t syncCount() const { return m_SyncCount; }
    uint32_t quickConfigOn() const { return m_QuickConfigOn; }
    SLOT_CONTROL_PRODUCT product() const { return m_Product; }
    bool isFirmwareCheckPending() const { return m_bFirmwareCheckPending; }
    bool isHAWarningSuppressed() const { return m_bHAWarningSuppressed; }
    // Wraps at 64, so channel 64 reads entry 0 and channel 255 reads entry 63.
    const InputPatchEntry& inputPatch(uint8_t ch) const { return m_InputPatch[ch % kInputs]; }
    const OutputPatchTable& outputPatch(uint8_t index) const { return m_OutputPatch[index % kRemoteDevices]; }
    // Hands out the live item, not a copy, and it is writable: a change made through the reference
    // is at once what the controller works with. The index wraps at 24, so 25 selects item 1.
    TScpSessionItem& sessionItem(uint8_t index) { return m_ScpSessionItem[index % kRemoteDevices]; }
    // The mute and identify requests the UI thread left; applied on the
    // slot thread at each cyclic call.
    uint32_t applyUiRequests();

private:
    uint32_t resolveAddresses();
    TScpSessionItem* findSession(uint16_t machineId);
    bool anyPendingFor(uint16_t machineId) const;
    uint32_t firmwareCheckTurn();
    uint32_t observeSlotSetup(bool on);
    // rackStep is a pointer to a member function of the SCP module, which lets several public
    // steps share this one sequence and differ in the final call. That call needs an object, and
    // m_pScpModule may be null, so the pointer has to be tested first.
    uint32_t executeParameterActionThen(uint32_t (IScpModuleControl_HL12R::*rackStep)());
    uint32_t applyRackIdentify(ESlotSetupDataTargetIndex target, uint32_t on);
    uint32_t setupFirmwareWithoutImage();
    // Gives two outcomes: the device pointer, and a code in result that can tell the caller why
    // there is no device to work with.
    CGlobalDanteInfo* speakerDevice(ESlotSetupDataTargetIndex target, uint32_t& result);

    IJsdpModuleControl_HL12R* m_pJsdpModule;
    IScpModuleControl_HL12R* m_pScpModule;
    IDanteModuleControl_HL12R* m_pDanteModule;
    CJsdpUpdatedObserver m_JsdpUpdatedObserver;
    TavrinScpParamChangedObserver m_ScpParamChangedObserver;
    MMSFUNC::MMSAddress m_QuickConfigOnAddress;
    MMSFUNC::MMSAddress m_QuickConfigWzOutputAddress;
    MMSFUNC::MMSAddress m_HAControlOnAddress;
    MMSFUNC::MMSAddress m_InputPortVirtualAddress;
    MMSFUNC::MMSAddress m_InputPortHeadAmpEnableAddress;
    // Per slot-setup target: passes a speaker has waited for its device.
    int32_t m_QHSMatchCount[SLOT_TARGET_MAX];
    bool m_bMmsAddressReady;
    int32_t m_NetworkState;
    uint32_t m_QuickConfigOn;
    int32_t m_QuickConfigWzOutputOn;
    int32_t m_HAControlOn;
    // The arrays of three in this class are indexed by rack, those of SLOT_TARGET_MAX by
    // slot-setup target. The two index kinds are not interchangeable, so convert a target to a
    // rack before using it here.
    uint16_t m_QviMachineID[3];
    bool m_bQviQuickConfigDone[3];
    bool m_bQHSQuickConfigDone;
    bool m_bDantePatchChecked;
    bool m_bLocalRequestRestart;
    uint32_t m_InputPatchRequestStage;
    int32_t m_ChLabelRequestStage;
    uint16_t m_RemotePatchMachineID[kRemoteDevices];
    bool m_bQviUnitIdDuplicate[3];
    TScpSessionItem m_ScpSessionItem[kRemoteDevices];
    InputPatchEntry m_InputPatch[kInputs];
    OutputPatchTable m_OutputPatch[kRemoteDevices];
    TavrinCardCyclicWarning m_CyclicWarning;
    T_OSF_SVC_MSTIMER m_LedTimer;
    int32_t m_ZqDanteSettingRequest;
    int32_t m_QviQuickConfigSetting[3];
    TavrinQuickConfigController m_QuickConfigController;
    bool m_bQviQuickConfigRequest[3];
    bool m_bRemoteNetworkReady;
    T_OSF_SVC_MSTIMER m_NetworkRestartTimer;
    T_OSF_SVC_MSTIMER m_QuickConfigPatchTimer;
    // Eight bits wide: counting past 255 starts again at 0, so a retry limit compared with it has
    // to stay within 255.
    uint8_t m_QuickConfigPatchRetryCount;
    bool m_bCardExist;
    bool m_bInitialMmsRead;
    bool m_bFirmwareCheckPending;
    T_OSF_SVC_MSTIMER m_FirmwareCheckTimer;
    T_OSF_SVC_MSTIMER m_SyncTimer;
    bool m_bHAWarningSuppressed;
    uint32_t m_SyncCount;
    SLOT_CONTROL_PRODUCT m_Product;
    // The scheduler's counters belong to this controller: a controller made
    // for a re-inserted card starts its periods afresh.
    uint32_t m_Cyclic[6];
    std::string m_FirmwarePath;
    // The staged reading's request counter and label hold-off.
    uint16_t m_RequestCounter;
    uint16_t m_LabelHoldOff;
    // A refused card setting: retried after the back-off, warned once.
    T_OSF_SVC_MSTIMER m_SettingBackOff;
    bool m_SettingRefused;
    // The switch-on the warnings were raised for: once per change.
    uint32_t m_WarnedQuickConfigOn;
    // Requests of the UI thread: 0 none, else 0x100 | the requested state.
    std::atomic<uint32_t> m_IdentifyRequest[SLOT_TARGET_MAX];
    // Holds one request per target. If the UI thread leaves two before the next cyclic call, only
    // one can be kept, so intermediate states may never reach the rack. Mute and identify have
    // separate arrays so that neither displaces the other.
    std::atomic<uint32_t> m_MuteRequest[SLOT_TARGET_MAX];
};

}  // namespace TAVRIN

#endif  // TAVRINAUDIOUNITREMOTE_TAVRINCARDCONTROLLER_HL12R_H
