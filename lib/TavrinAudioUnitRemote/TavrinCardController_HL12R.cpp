/*
 * Runs the slot of the HL12-R card and ties its Dante, JSDP and SCP modules to the console's slot
 * setup. Work arrives as slot events, as Dante callbacks, as user requests left in atomic fields
 * and as ticks, which onCyclicEvent shares out among passes of different periods. The passes
 * compare what console, card and racks report with the state kept here and forward the
 * differences. Steps that cannot finish leave a marker, such as m_NetworkState at 1 or an
 * unchanged m_QuickConfigOn, from which a later pass tries again.
 */
#include "TavrinAudioUnitRemote/TavrinCardController_HL12R.h"

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TMS/AbstractThread.h"
#include "TMS/ThreadRepository.h"
#include "TavrinAudioUnitRemote/Adaptor/TavrinLocalCacheScpParam.h"
#include "TavrinAudioUnitRemote/Core/DANTE/CModelDanteManager.h"
#include "TavrinAudioUnitRemote/Core/DANTE/TavrinDanteMonitorTargetModel.h"
#include "TavrinAudioUnitRemote/Core/DANTE/TavrinDanteUtil.h"
#include "TavrinAudioUnitRemote/TavrinSlotControlStorageCheck.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinDante/Svc/BCASvcCollection.h"
#include "TavrinDante/slot_err.h"
#include "WMSG/WarningRequest.h"
#include "jlib/jlib_log.h"
#include "vsock/vsock.h"

#include <cstdio>
#include <cstring>

namespace TAVRIN {

namespace {

// The top bit marks a failure. Results are joined with |, so a failure stays visible in the sum,
// and updateUIInputPatchState tests this bit alone and lets other nonzero results pass as success.
constexpr uint32_t kCardFail = 0x80000000u;
constexpr const char* kModuleName = "dummy";
constexpr const char* kRemoteName = "remote";
constexpr const char* kHL12RFirmwarePrefix = "FWUpdate_HL12-R_";
// Keeps a request to switch off apart from no request at all: "off" is stored as 0x100 and "on" as
// 0x101, while 0 means that nothing waits. applyUiRequests reads the wanted state from the lowest
// bit.
constexpr uint32_t kRequestFlag = 0x100;

// Indexes into m_Cyclic. onCyclicEvent advances C_MMS to C_SPEAKER in one loop, so a new counter
// that runs in all states belongs between them; C_WATCH stays outside because it counts during a
// firmware update only.
enum : uint32_t { C_MMS = 0, C_DANTE = 1, C_SCP = 2, C_LED = 3, C_SPEAKER = 4, C_WATCH = 5 };

// The timer service does not answer with a boolean: 12 is taken as expired here, and timerActive
// takes 0 as active. Testing the raw results for truth would turn the second one round.
bool timerExpired(T_OSF_SVC_MSTIMER& timer)
{
    return oswrap_svcCheckOneshotTimerMs(&timer) == 12;
}
bool timerActive(T_OSF_SVC_MSTIMER& timer)
{
    return oswrap_svcIsActiveTimerMs(&timer) == 0;
}
// Relies on the speaker targets being numbered without a gap from the first to the last.
bool isSpeakerTarget(uint32_t target)
{
    return target >= SLOT_TARGET_QHS_1 && target <= SLOT_TARGET_QHS_24;
}
// Accepts both cases of the letters and gives -1 for other characters, the end of a string
// included, so convUnitID stops at a label that is too short.
int hexDigit(uint8_t c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}
DANTE_CTRL::CModelDanteManager* manager()
{
    return DANTE_CTRL::GetInsModelDanteManager();
}

}  // namespace

// Looks the SCP module up at the time of the call and holds no pointer of its own; without a
// module the record is refused with kCardFail.
uint32_t CJsdpUpdatedObserver::onJsdpUpdated(bool flag, const TavrinJSDPListener::ServiceRecord* record)
{
    IScpModuleControl_HL12R* scp = IScpModuleControl_HL12R::GetInsScpModule_HL12R();
    return scp != nullptr ? scp->UpdateJsdpInfo(flag, record) : kCardFail;
}

// Changes nothing itself: a new quick-config target is only passed on as an event to the slot
// service. Other indexes are ignored, and the answer is 0 even if the event could not be issued.
uint32_t TavrinScpParamChangedObserver::onScpParamChanged(unsigned char, EScpDataIndex index)
{
    if (index == SCP_DATA_QUICK_CONFIG_TARGET) {
        BCA::IBCASvc* slot = BCA::BCASvcCollection::getSvcPtr(BCA::BCA_SVC_SLOT);
        if (slot != nullptr) {
            (void)slot->issueBCAEvent(kQuickConfigTargetEvent);
        }
    }
    return 0;
}

void TavrinCardController_HL12R::TScpSessionItem::clear()
{
    machineId = kNone;
    makerName.clear();
    modelName.clear();
    deviceId.clear();
    changePending = false;
}

TavrinCardController_HL12R::OutputPatchTable::OutputPatchTable()
{
    clear();
}

// A cleared table has kNeverReported as its device, which onDanteOutputPatchChanged accepts as
// free just like kNone. A channel of kNone means that no card output is noted for that receiving
// channel.
void TavrinCardController_HL12R::OutputPatchTable::clear()
{
    machineId = kNeverReported;
    for (uint16_t i = 0; i < kRxChannels; ++i) {
        channel[i] = kNone;
        pending[i] = kNeverReported;
    }
}

TavrinCardController_HL12R::TavrinCardController_HL12R()
    : TavrinCardController_HL12R(IJsdpModuleControl_HL12R::GetInsJsdpModule_HL12R(),
                                 IScpModuleControl_HL12R::GetInsScpModule_HL12R(),
                                 IDanteModuleControl_HL12R::GetInsDanteModule_HL12R())
{
}

// Some start values decide what the first pass does. m_QuickConfigOn is neither 0 nor 1, so the
// first value read counts as a change and is applied whichever it is. m_HAControlOn starts at 1,
// so a setting that is already on raises no head-amp warning at start.
TavrinCardController_HL12R::TavrinCardController_HL12R(IJsdpModuleControl_HL12R* jsdp, IScpModuleControl_HL12R* scp,
                                                       IDanteModuleControl_HL12R* dante)
    : m_pJsdpModule(jsdp),
      m_pScpModule(scp),
      m_pDanteModule(dante),
      m_QHSMatchCount{},
      m_bMmsAddressReady(false),
      m_NetworkState(0),
      m_QuickConfigOn(0xFFFFFFFFu),
      m_QuickConfigWzOutputOn(0),
      m_HAControlOn(1),
      m_QviMachineID{kNone, kNone, kNone},
      m_bQviQuickConfigDone{false, false, false},
      m_bQHSQuickConfigDone(false),
      m_bDantePatchChecked(false),
      m_bLocalRequestRestart(false),
      m_InputPatchRequestStage(0),
      m_ChLabelRequestStage(0),
      m_bQviUnitIdDuplicate{false, false, false},
      m_LedTimer{},
      m_ZqDanteSettingRequest(0),
      m_QviQuickConfigSetting{0, 0, 0},
      m_bQviQuickConfigRequest{false, false, false},
      m_bRemoteNetworkReady(true),
      m_NetworkRestartTimer{},
      m_QuickConfigPatchTimer{},
      m_QuickConfigPatchRetryCount(0),
      m_bCardExist(false),
      m_bInitialMmsRead(true),
      m_bFirmwareCheckPending(false),
      m_FirmwareCheckTimer{},
      m_SyncTimer{},
      m_bHAWarningSuppressed(false),
      m_SyncCount(0),
      m_Product(SLOT_CONTROL_PRODUCT_ZQ8),
      m_Cyclic{},
      m_RequestCounter(0),
      m_LabelHoldOff(0),
      m_SettingBackOff{},
      m_SettingRefused(false),
      m_WarnedQuickConfigOn(0xFFFFFFFFu)
{
    for (uint16_t& id : m_RemotePatchMachineID) {
        id = kNone;
    }
    for (unsigned int i = 0; i < SLOT_TARGET_MAX; ++i) {
        m_IdentifyRequest[i].store(0);
        m_MuteRequest[i].store(0);
    }
    (void)setCardDeviceState(CARDSLOT::CARD_DEVICE_STATE_2);
}

// ---------------------------------------------------------------- lifecycle

uint32_t TavrinCardController_HL12R::initializeModule()
{
    (void)updateCardExistence(true);
    uint32_t result = 0;
    if (m_pJsdpModule != nullptr && m_pScpModule != nullptr && m_pDanteModule != nullptr) {
        const unsigned int count = TavrinSCPCtrlTargetModel::getModelNum();
        // The observers are entered before the init calls below, so a report raised during init
        // already finds them.
        result |= m_pJsdpModule->EntryCallback(m_JsdpUpdatedObserver);
        result |= m_pScpModule->EntryCallback(m_ScpParamChangedObserver);
        result |= m_pDanteModule->EntryCallback(this);
        (void)m_pScpModule->init(kModuleName);
        // The names array holds 64 pointers. A longer model list is refused as a whole instead of
        // running over its end, and the function then reports a failure although the JSDP part is
        // still set up.
        if (count > 64) {
            result = kCardFail;
        } else {
            const char* names[64];
            for (unsigned int i = 0; i < count; ++i) {
                names[i] = TavrinSCPCtrlTargetModel::getModelName(i);
            }
            result |= m_pScpModule->EntrySCPCtrlModelName(names, count);
        }
        const std::string product = TavrinProductInfo::getInstance().productName(TavrinProductInfo::GET_CURRENT);
        result |= m_pJsdpModule->init(kRemoteName, "Jolvar", product.c_str());
        (void)oswrap_svcStartOneshotTimerMs(&m_LedTimer, kLedPeriodMs);
    } else {
        result = kCardFail;
    }
    // The slot setup is observed even if a module is missing; the failure stays in the joined
    // result.
    return observeSlotSetup(true) | result;
}

// Goes from the sessions outwards: the racks' session targets are disabled first, then the SCP
// module is paused and terminated, then JSDP is stopped and terminated. The observers are removed
// last, so they are still entered while the modules shut down. The results of the three SCP calls
// are dropped; those of JSDP and of the callback removal are returned.
uint32_t TavrinCardController_HL12R::finalizeModule()
{
    uint32_t result = 0;
    if (m_pJsdpModule != nullptr && m_pScpModule != nullptr && m_pDanteModule != nullptr) {
        (void)m_pScpModule->disableAllSessionTarget();
        (void)m_pScpModule->pause(kModuleName);
        (void)m_pScpModule->term(kModuleName);
        result |= m_pJsdpModule->stop(kRemoteName);
        result |= m_pJsdpModule->term(kRemoteName);
        result |= m_pJsdpModule->ClearCallback(m_JsdpUpdatedObserver);
        result |= m_pScpModule->ClearCallback(m_ScpParamChangedObserver);
        result |= m_pDanteModule->ClearCallback(this);
    } else {
        result = kCardFail;
    }
    return observeSlotSetup(false) | result;
}

uint32_t TavrinCardController_HL12R::observeSlotSetup(bool on)
{
    ISlotSetupContInfo_HL12R* control = getSlotSetupContInterface();
    if (control == nullptr) {
        return kCardFail;
    }
    // The registration's own result is not the card's concern.
    (void)(on ? control->EntryCallback(static_cast<IUiEventObserver&>(*this))
              : control->ClearCallback(static_cast<IUiEventObserver&>(*this)));
    return 0;
}

uint32_t TavrinCardController_HL12R::parameterSetup(SCPMMS::FacadeCollection& collection)
{
    return m_pScpModule != nullptr ? m_pScpModule->setup(JLIB::HeapId(0), collection) : kCardFail;
}

uint32_t TavrinCardController_HL12R::updateCardExistence(bool present)
{
    m_bCardExist = present;
    return 0;
}

uint32_t TavrinCardController_HL12R::updateProduct()
{
    if (m_pScpModule == nullptr) {
        return kCardFail;
    }
    uint32_t result = 0;
    switch (TavrinProductInfo::getInstance().productType(TavrinProductInfo::GET_CURRENT)) {
    case TavrinProductInfo::PRODUCT_ZQ8:
        m_Product = SLOT_CONTROL_PRODUCT_ZQ8;
        break;
    case TavrinProductInfo::PRODUCT_ZQ6:
        m_Product = SLOT_CONTROL_PRODUCT_ZQ6;
        break;
    case TavrinProductInfo::PRODUCT_ZQ4:
        m_Product = SLOT_CONTROL_PRODUCT_ZQ4;
        break;
    case TavrinProductInfo::PRODUCT_ZQRACK:
        m_Product = SLOT_CONTROL_PRODUCT_ZQ_RACK;
        break;
    // For another product type m_Product keeps its former value and the SCP module is not told.
    // The value matters later as well, because it selects the output patch rows of the quick
    // config.
    default:
        result = kCardFail;
        break;
    }
    if (result == 0) {
        result |= m_pScpModule->updateProduct(m_Product);
    }
    J_DEVICELOG("CardController initialize module product%d   (0x%08x)\n", static_cast<int>(m_Product), result);
    return result;
}

// ---------------------------------------------------------------- events

uint32_t TavrinCardController_HL12R::onEventRequested(EModelSlotEvent event)
{
    const CARDSLOT::CARD_CONTROLLER_STATE state = getCardControllerState();
    const bool hold = state == CARDSLOT::CARD_CONTROLLER_HOLD;
    const bool updating = state == CARDSLOT::CARD_CONTROLLER_FIRMWARE_UPDATE;
    switch (event) {
    case SLOT_EVENT_START_NETWORK:
        return startNetworkModule();
    case SLOT_EVENT_STOP_NETWORK:
        return stopNetworkModule();
    // Counterpart of disableBK2RemoteVSOCK(true): it lifts the block on network starts and sets
    // the device state back to 2, after the module reset had set it to 1. The start itself follows
    // from the rack pass while m_NetworkState is 1.
    case SLOT_EVENT_REMOTE_NETWORK_REINITIALIZED: {
        const uint32_t result = onRemoteNetworkReinitialized();
        (void)setCardDeviceState(CARDSLOT::CARD_DEVICE_STATE_2);
        return result;
    }
    case SLOT_EVENT_DANTE_UPDATE:
        return executeDanteUpdate();
    // Parameter update and recall are refused while the card is on hold or a synchronisation is
    // open. The cyclic parameter pass also waits for the end of a synchronisation, so neither way
    // reads the settings in between.
    case SLOT_EVENT_PARAMETER_UPDATE:
        return hold || m_SyncCount > 0 ? kCardFail : executeScpMmsParameterUpdate();
    case SLOT_EVENT_RECALL:
        return hold || m_SyncCount > 0 ? kCardFail : executeRecallProcess();
    case SLOT_EVENT_REMOTE_CACHE_UPDATE:
        if (m_pScpModule != nullptr) {
            (void)m_pScpModule->updateCacheParam(1);
        }
        return 0;
    case SLOT_EVENT_FACTORY_INITIALIZE:
        return m_pDanteModule != nullptr ? executeBk2FactoryReset() : kCardFail;
    case SLOT_EVENT_FIRMWARE_CHECK: {
        if (m_pDanteModule == nullptr) {
            return kCardFail;
        }
        const uint32_t result = checkFirmwareUpdate();
        // Only a plain kCardFail leads to the setup without an image. kNotReady is handed back as
        // it is, and checkFirmwareUpdate has by then marked the check as pending, so onCyclicEvent
        // repeats it.
        if (result == kCardFail) {
            J_DEVICELOG("[W] HL12-R Status is INVALID, Firmware Update check exit\n");
            return setupFirmwareWithoutImage();
        }
        return result;
    }
    case SLOT_EVENT_FIRMWARE_SETUP:
        return m_pDanteModule != nullptr ? m_pDanteModule->SetupFirmwareUpdate(m_FirmwarePath.c_str(),
                                                                               kHL12RFirmwarePrefix)
                                         : kCardFail;
    case SLOT_EVENT_CONNECTION_CHECK:
        if (hold) {
            return kCardFail;
        }
        if (m_pDanteModule == nullptr) {
            return createUiErrorMessage(HL12R_ERROR_SLOT_CONNECT);
        }
        // A card that is just restarting is expected to be out of reach, so the check answers 0
        // and the user sees no connection warning.
        if (m_pDanteModule->GetInsModelDanteInfo()->GetBK2LocalState() == CModelDanteInfo::BK2_RESTARTING) {
            return 0;
        }
        return createUiErrorMessage(HL12R_ERROR_SLOT_CONNECT);
    case SLOT_EVENT_FIRMWARE_UPDATE_START:
        return m_pDanteModule != nullptr ? m_pDanteModule->RequestFirmwareUpdateStart() : kCardFail;
    case SLOT_EVENT_FIRMWARE_UPDATE_CANCEL:
        // Outside a firmware update a cancel has nothing to act on: it is logged and answered with
        // 0, not with a failure. The finish event below does the same.
        if (!updating) {
            J_DEVICELOG("[E] Card mode is %d, update cancel is NOT executable\n", static_cast<int>(state));
            return 0;
        }
        return m_pDanteModule != nullptr ? m_pDanteModule->RequestFirmwareUpdateCancel() : 0;
    case SLOT_EVENT_FIRMWARE_UPDATE_FINISH:
        if (!updating) {
            J_DEVICELOG("[E] Card mode is %d, update finish is NOT executable\n", static_cast<int>(state));
            return 0;
        }
        return m_pDanteModule != nullptr ? m_pDanteModule->RequestFirmwareUpdateFinish() : 0;
    case SLOT_EVENT_WARNING_MASK_ON:
        m_bHAWarningSuppressed = true;
        return 0;
    case SLOT_EVENT_WARNING_MASK_OFF:
        m_bHAWarningSuppressed = false;
        return 0;
    case SLOT_EVENT_SYNC_BEGIN:
        // Synchronisations are counted, so nested ones need as many ends as begins: two begins and
        // one end leave 1, and parameters stay unread. Each begin starts the time limit anew for
        // the whole nest.
        ++m_SyncCount;
        (void)oswrap_svcStartOneshotTimerMs(&m_SyncTimer, kSyncLimitMs);
        return 0;
    case SLOT_EVENT_SYNC_END_HA_CHECK:
    case SLOT_EVENT_SYNC_END: {
        uint32_t result = 0;
        if (event == SLOT_EVENT_SYNC_END_HA_CHECK) {
            (void)resolveAddresses();
            // The console's HA control setting is read afresh here because the cyclic pass did not
            // follow it during the synchronisation. The racks' cache is updated only if the read
            // succeeded and gave 0.
            JVariant value;
            result = m_HAControlOnAddress.getValue(value);
            if (result == 0 && m_pScpModule != nullptr && value.toUInt32() == 0) {
                (void)m_pScpModule->updateCacheParam(2);
            }
        }
        // The test for zero matters after a time-out: onCyclicEvent has then already set the count
        // to 0, and an end that comes late must not take it below that.
        if (m_SyncCount > 0 && --m_SyncCount == 0) {
            (void)oswrap_svcStopTimerMs(&m_SyncTimer);
        }
        return result;
    }
    case SLOT_EVENT_PRODUCT_UPDATE:
        return updateProduct();
    default:
        return kCardFail;
    }
}

// Gives kCardFail for whichever id, so that a caller can raise the message and fail in one return
// statement. An id without a message text only fails.
uint32_t TavrinCardController_HL12R::createUiErrorMessage(EHL12RErrorID id)
{
    if (id == HL12R_ERROR_OVER_MAXIMUM_SESSION) {
        (void)WMSG::requestWarningMessage("WMID_DANTE_OVER_MAXIMUM_SESSION");
    } else if (id == HL12R_ERROR_SLOT_CONNECT) {
        (void)WMSG::requestWarningMessage("WMID_DANTE_SLOT_CONNECT_ERROR");
    }
    return kCardFail;
}

uint32_t TavrinCardController_HL12R::executeScpMmsParameterUpdate()
{
    return executeParameterActionThen(&IScpModuleControl_HL12R::updateMMSParam);
}

uint32_t TavrinCardController_HL12R::executeRecallProcess()
{
    return executeParameterActionThen(&IScpModuleControl_HL12R::recall);
}

// Shared by update and recall, which differ only in the SCP method given as rackStep. The
// console's own settings are taken over first, and the rack step then runs even if that failed;
// the results are joined. Until resolveAddresses has succeeded once, neither of them runs.
uint32_t TavrinCardController_HL12R::executeParameterActionThen(uint32_t (IScpModuleControl_HL12R::*rackStep)())
{
    if (!m_bMmsAddressReady) {
        return kCardFail;
    }
    uint32_t result = executeUpdateMmsParameterAction();
    if (m_pScpModule != nullptr) {
        result |= (m_pScpModule->*rackStep)();
    }
    return result;
}

uint32_t TavrinCardController_HL12R::executeDanteUpdate()
{
    if (m_pDanteModule == nullptr || manager() == nullptr) {
        return kCardFail;
    }
    return manager()->RecvDanteUpdateMessage();
}

// ---------------------------------------------------------------- scheduler

uint32_t TavrinCardController_HL12R::onCyclicEvent(uint32_t elapsedMs)
{
    const CARDSLOT::CARD_CONTROLLER_STATE state = getCardControllerState();
    const bool active = state == CARDSLOT::CARD_CONTROLLER_ACTIVE;
    // The counters advance in all states, so after a hold a pass may be due at the first active
    // tick.
    for (unsigned int i = C_MMS; i <= C_SPEAKER; ++i) {
        m_Cyclic[i] += elapsedMs;
    }
    // Counting from zero at each entry into the firmware update puts the first look at the storage
    // at least 100 ms after the change of state.
    if (state == CARDSLOT::CARD_CONTROLLER_FIRMWARE_UPDATE) {
        m_Cyclic[C_WATCH] += elapsedMs;
    } else {
        m_Cyclic[C_WATCH] = 0;
    }
    // Done ahead of the passes at each tick and in any card state, so a user's request does not
    // wait for a pass to be due.
    uint32_t result = applyUiRequests();

    // At most one pass runs per tick, and the order of the branches is their priority. A pass that
    // loses keeps its count and is due at the next tick: with 10 ms ticks from zero, the parameter
    // pass runs at 100 ms, the LED pass at 110 ms and the speaker pass at 120 ms. Shorter periods
    // or longer ticks can keep the lower branches from being reached.
    if (m_Cyclic[C_MMS] >= 100) {
        m_Cyclic[C_MMS] = 0;
        if (active) {
            if (m_SyncCount == 0) {
                result |= analyzeMmsParameterUpdate();
            } else if (timerExpired(m_SyncTimer)) {
                // The time limit ends the whole nest whatever its depth. Without it, one missing
                // end would keep the console's settings unread for good.
                m_SyncCount = 0;
                (void)oswrap_svcStopTimerMs(&m_SyncTimer);
                J_DEVICELOG("[E] Synchronize timeout, force re-activate SLOT parameter check\n");
            }
        }
    } else if (m_Cyclic[C_DANTE] >= 250) {
        m_Cyclic[C_DANTE] = 0;
        if (active) {
            result |= analyzeDanteParameterUpdate();
        } else if (state == CARDSLOT::CARD_CONTROLLER_HOLD || state == CARDSLOT::CARD_CONTROLLER_FIRMWARE_UPDATE) {
            result |= analyzeDanteLocalParameterUpdate();
        }
        if (m_bFirmwareCheckPending) {
            result |= firmwareCheckTurn();
        }
    } else if (m_Cyclic[C_SCP] >= 500) {
        m_Cyclic[C_SCP] = 0;
        if (active) {
            result |= analyzeScpParameterUpdate();
        }
    } else if (m_Cyclic[C_LED] >= 50) {
        m_Cyclic[C_LED] = 0;
        if (active) {
            result |= slotLedUpdate();
        }
    } else if (m_Cyclic[C_SPEAKER] >= 100) {
        m_Cyclic[C_SPEAKER] = 0;
        if (manager() != nullptr) {
            (void)manager()->RequestQHSGpio(100);
            (void)manager()->RequestQHSIdentify();
        }
    } else if (m_Cyclic[C_WATCH] >= 100) {
        m_Cyclic[C_WATCH] = 0;
        if (state == CARDSLOT::CARD_CONTROLLER_FIRMWARE_UPDATE && m_pDanteModule != nullptr) {
            const bool connected = TavrinSlotControlStorageCheck().checkUSBStorageStatus();
            (void)m_pDanteModule->WatchFirmwareUpdate(100, connected);
        }
    }
    return result;
}

// One turn of the repeated check. A result of 0 ends the waiting, kNotReady goes on until the time
// limit, and another result sets the update up without an image. The check's own result is joined
// to the answer, so the caller sees kNotReady while it lasts.
uint32_t TavrinCardController_HL12R::firmwareCheckTurn()
{
    const uint32_t check = checkFirmwareUpdate();
    uint32_t result = 0;
    if (check == 0) {
        m_bFirmwareCheckPending = false;
    } else if (check == kNotReady) {
        if (timerExpired(m_FirmwareCheckTimer)) {
            (void)oswrap_svcStopTimerMs(&m_FirmwareCheckTimer);
            J_DEVICELOG("[E] HL12-R Firmware Update check TIMEOUT\n");
            result |= setupFirmwareWithoutImage();
            m_bFirmwareCheckPending = false;
        }
    } else {
        result = setupFirmwareWithoutImage();
    }
    return result | check;
}

uint32_t TavrinCardController_HL12R::setupFirmwareWithoutImage()
{
    return m_pDanteModule != nullptr ? m_pDanteModule->SetupFirmwareUpdate("", kHL12RFirmwarePrefix) : kCardFail;
}

// Three outcomes: a running card gets its update set up from the storage path, a card that is
// neither running nor in safe mode gives kNotReady, and safe mode gives kCardFail without waiting.
uint32_t TavrinCardController_HL12R::checkFirmwareUpdate()
{
    if (m_pDanteModule == nullptr || m_pDanteModule->GetInsModelDanteInfo() == nullptr) {
        return kCardFail;
    }
    CModelDanteInfo* info = m_pDanteModule->GetInsModelDanteInfo();
    if (TavrinDanteUtil::isBCARunning() && info->GetBK2LocalState() == CModelDanteInfo::BK2_RUNNING) {
        m_FirmwarePath = TavrinProductInfo::getInstance().storagePath();
        const uint32_t result = m_pDanteModule->SetupFirmwareUpdate(m_FirmwarePath.c_str(), kHL12RFirmwarePrefix);
        m_bFirmwareCheckPending = false;
        return result;
    }
    if (!info->GetBK2SafeMode()) {
        // The timer is started at the first turn only. Starting it at each turn would push the
        // limit ahead of the check, and firmwareCheckTurn would not see it expire.
        if (!m_bFirmwareCheckPending) {
            m_bFirmwareCheckPending = true;
            (void)oswrap_svcStartOneshotTimerMs(&m_FirmwareCheckTimer, kFirmwareCheckLimitMs);
        }
        return kNotReady;
    }
    m_bFirmwareCheckPending = false;
    return kCardFail;
}

uint32_t TavrinCardController_HL12R::slotLedUpdate()
{
    // The 50 ms pass only polls; the rhythm comes from this one-shot timer, first started in
    // initializeModule. It has to be started again after each display, or the LED would be updated
    // once and then no more.
    if (!timerExpired(m_LedTimer)) {
        return 0;
    }
    uint8_t link = 0;
    if (manager() != nullptr && manager()->GetInsDanteDeviceController() != nullptr) {
        link = manager()->GetInsDanteDeviceController()->get_ModelDanteLinkStatus();
    }
    const uint32_t result = errDispErrorMain(link, 2, 6);
    (void)oswrap_svcStartOneshotTimerMs(&m_LedTimer, kLedPeriodMs);
    return result;
}

uint32_t TavrinCardController_HL12R::execSafeModeWarning()
{
    // The three places belong to different checks: 0 to the word clock, 1 to device and unit ID
    // conflicts, 2 to safe mode. Each check passes WARNING_KEEP for the places of the others, so
    // that it does not disturb what they have set.
    TavrinCardCyclicWarning::EWarningSetFlag flags[3] = {TavrinCardCyclicWarning::WARNING_KEEP,
                                                         TavrinCardCyclicWarning::WARNING_KEEP,
                                                         TavrinCardCyclicWarning::WARNING_CLEAR};
    CModelDanteInfo* info = m_pDanteModule != nullptr ? m_pDanteModule->GetInsModelDanteInfo() : nullptr;
    if (info != nullptr && info->GetBK2SafeMode()) {
        flags[2] = TavrinCardCyclicWarning::WARNING_SET;
        // The flag is taken, not just read: unless it has been set again by then, the next pass
        // asks for WARNING_CLEAR.
        info->SetBK2SafeMode(false);
    }
    (void)m_CyclicWarning.execCyclicWarning(flags);
    return info != nullptr ? 0 : kCardFail;
}

// ---------------------------------------------------------------- network

uint32_t TavrinCardController_HL12R::sessionCapacity(uint32_t makerVersion)
{
    // (major, minor, letter) compared as numbers: a minor of 10 or more is
    // newer than 1.02, not a version that cannot be read.
    const uint32_t major = makerVersion & 0xFF;
    const uint32_t minor = (makerVersion >> 8) & 0xFF;
    const uint32_t letter = (makerVersion >> 16) & 0xFF;
    // The letter is counted from 0 for a, so 25 is z. A larger number is no letter, and the
    // smaller number of sessions is used.
    if (letter > 25) {
        return 3;
    }
    // Repacked with the major number on top so that one comparison is enough; in makerVersion it
    // is the lowest byte. Version 1.02h arrives as 0x00070201 and becomes 0x10207, equal to the
    // reference, which gives 8 sessions. 1.02g becomes 0x10206 and gives 3, and 1.10a becomes
    // 0x10A00 and gives 8.
    const uint32_t card = (major << 16) | (minor << 8) | letter;
    const uint32_t reference = (1u << 16) | (2u << 8) | ('h' - 'a');
    return card >= reference ? 8 : 3;
}

// The shift is done in 64 bits because a prefix of 0 shifts by 32, which is undefined for a 32-bit
// value. A prefix of 24 gives 0xFFFFFF00, 0 gives 0, and lengths above 32 count as 32.
uint32_t TavrinCardController_HL12R::netmaskOf(uint32_t prefixLength)
{
    const uint32_t prefix = prefixLength > 32 ? 32 : prefixLength;
    return static_cast<uint32_t>((0xFFFFFFFFull << (32 - prefix)) & 0xFFFFFFFFull);
}

// Starts the network once the card has an address and a MAC address. If one of these or the remote
// network is not there yet, it sets m_NetworkState to 1 and fails, and analyzeScpParameterUpdate
// calls it again at its next pass. State 2 means that the start has been handed to JSDP.
uint32_t TavrinCardController_HL12R::startNetworkModule()
{
    uint8_t mac[6] = {};
    if (m_pJsdpModule == nullptr || m_pDanteModule == nullptr) {
        return kCardFail;
    }
    // Cleared by disableBK2RemoteVSOCK(true) when the card reboots, and set again by the event for
    // the reinitialised remote network. Starts in between are only noted.
    if (!m_bRemoteNetworkReady) {
        m_NetworkState = 1;
        return kCardFail;
    }
    CGlobalDanteInfo* card = m_pDanteModule->GetInsDanteInfoByMachineID(0);
    CModelDanteInfo* model = m_pDanteModule->GetInsModelDanteInfo();
    if (card == nullptr || model == nullptr) {
        return kCardFail;
    }
    const uint32_t ip = card->GetDeviceIpAddress(0);
    const uint32_t prefix = card->GetDeviceSubnetMask(0);
    (void)model->GetMACAddress(0, mac);
    const uint32_t version = card->GetBK2JolvarVersion();

    // After a reset of the remote network the start waits for this timer. An address of 0 ends the
    // wait early: the start then still fails on the test below, but the first address that arrives
    // is used without further delay.
    if (timerActive(m_NetworkRestartTimer)) {
        if (ip != 0 && !timerExpired(m_NetworkRestartTimer)) {
            m_NetworkState = 1;
            return kCardFail;
        }
        (void)oswrap_svcStopTimerMs(&m_NetworkRestartTimer);
    }
    bool macSet = false;
    for (uint8_t byte : mac) {
        macSet = macSet || byte != 0;
    }
    if (ip == 0 || !macSet) {
        m_NetworkState = 1;
        return kCardFail;
    }
    const uint32_t mask = netmaskOf(prefix);
    char maskText[20];
    (void)std::snprintf(maskText, sizeof(maskText), "%u.%u.%u.%u", (mask >> 24) & 0xFF, (mask >> 16) & 0xFF,
                        (mask >> 8) & 0xFF, mask & 0xFF);
    const uint32_t capacity = sessionCapacity(version);
    J_DEVICELOG("[i] Start Dante-side Network Setup (IP %d.%d.%d.%d  BK2 Jolvar Version %d.%d.%d)\n",
                static_cast<int>(ip & 0xFF), static_cast<int>((ip >> 8) & 0xFF), static_cast<int>((ip >> 16) & 0xFF),
                static_cast<int>((ip >> 24) & 0xFF), static_cast<int>(version & 0xFF),
                static_cast<int>((version >> 8) & 0xFF), static_cast<int>((version >> 16) & 0xFF));
    // The console's settings are read before the start so that, with the card running, the
    // quick-config session targets are already entered when devices begin to be reported. During a
    // synchronisation this is left out, as in the cyclic pass.
    if (m_SyncCount == 0) {
        (void)analyzeMmsParameterUpdate();
    }
    // The SCP module gets its address and session number before JSDP is started, because the
    // records that JSDP finds are passed on to it by CJsdpUpdatedObserver.
    if (m_pScpModule != nullptr) {
        (void)m_pScpModule->setNetworkInfo(ip, mac, capacity);
    }
    netc_addr address = {};
    address.family = NETC_AF_INET;
    std::memcpy(address.addr, &ip, 4);
    char ipText[16] = {};
    (void)vsock_ntop(&address, ipText, sizeof(ipText));
    m_NetworkState = 2;
    return m_pJsdpModule->start(kRemoteName, ipText, maskText, mac, "J000");
}

// Leaves m_NetworkState untouched. After the plain stop event a network in state 2 is therefore
// not started again by the rack pass; disableBK2RemoteVSOCK sets the state to 1 itself because it
// wants the restart.
uint32_t TavrinCardController_HL12R::stopNetworkModule()
{
    uint32_t result = 0;
    if (m_pScpModule != nullptr) {
        const unsigned char zero[6] = {};
        result |= m_pScpModule->pause(kModuleName);
        result |= m_pScpModule->setNetworkInfo(0, zero, 0);
    }
    if (m_pJsdpModule != nullptr) {
        result |= m_pJsdpModule->stop(kRemoteName);
    }
    return result;
}

// Called when the card reports a reset of its remote sockets. The hold-off timer keeps the
// restart, which state 1 asks for, from coming at once.
uint32_t TavrinCardController_HL12R::reinitRemoteNetwork()
{
    if (m_pScpModule == nullptr) {
        return kCardFail;
    }
    const uint32_t result = m_pScpModule->resume(kModuleName);
    (void)oswrap_svcStartOneshotTimerMs(&m_NetworkRestartTimer, kNetworkHoldOffMs);
    m_NetworkState = 1;
    return result;
}

uint32_t TavrinCardController_HL12R::onRemoteNetworkReinitialized()
{
    m_bRemoteNetworkReady = true;
    return 0;
}

// With blockRestart, used when the card reboots, the network stays down until the remote network
// is reported as reinitialised. Without it, used for a changed address, the next rack pass may
// start again with the new one.
uint32_t TavrinCardController_HL12R::disableBK2RemoteVSOCK(bool blockRestart)
{
    if (blockRestart) {
        m_bRemoteNetworkReady = false;
    }
    m_NetworkState = 1;
    return stopNetworkModule();
}

// ---------------------------------------------------------------- MMS pass

uint32_t TavrinCardController_HL12R::resolveAddresses()
{
    // The addresses are looked up once and then kept. As long as one of them fails the flag stays
    // false, and the next call tries all five again.
    if (m_bMmsAddressReady) {
        return 0;
    }
    MMSFUNC::FieldCollectionForZQ fields;
    const unsigned int setup = MMSFUNC::FieldCollectionForZQ::FIELD_SETUP;
    const unsigned int status = MMSFUNC::FieldCollectionForZQ::FIELD_STATUS;
    uint32_t result = m_QuickConfigOnAddress.setAddress(&fields, setup, "Setup", "QuickConfig/On");
    result |= m_QuickConfigWzOutputAddress.setAddress(&fields, setup, "Setup", "QuickConfigWzOutput/On");
    result |= m_HAControlOnAddress.setAddress(&fields, setup, "Setup", "HAControl/On");
    result |= m_InputPortVirtualAddress.setAddress(&fields, status, "Status", "Slot/InputPort/Virtual");
    result |= m_InputPortHeadAmpEnableAddress.setAddress(&fields, status, "Status", "Slot/InputPort/HeadAmp/Enable");
    for (MMSFUNC::MMSAddress* address : {&m_QuickConfigOnAddress, &m_QuickConfigWzOutputAddress, &m_HAControlOnAddress,
                                         &m_InputPortVirtualAddress, &m_InputPortHeadAmpEnableAddress}) {
        (void)address->ignoreUserLevelRestriction();
    }
    if (result == 0) {
        m_bMmsAddressReady = true;
    }
    return result;
}

uint32_t TavrinCardController_HL12R::analyzeMmsParameterUpdate()
{
    const uint32_t resolved = resolveAddresses();
    if (resolved != 0) {
        return resolved;
    }
    uint32_t result = executeUpdateMmsParameterAction();
    // Cleared after the first run whatever its result. During that run a quick config that was
    // already switched on raises no warning, since the user has not just asked for it.
    m_bInitialMmsRead = false;
    if (m_pScpModule != nullptr) {
        result |= m_pScpModule->updateMMSParam();
    }
    return result;
}

uint32_t TavrinCardController_HL12R::executeUpdateMmsParameterAction()
{
    // While the card is not running, no setting is read and no kept value changes, so a switch
    // made in this time is still seen as a change afterwards.
    if (m_pDanteModule != nullptr &&
        m_pDanteModule->GetInsModelDanteInfo()->GetBK2LocalState() != CModelDanteInfo::BK2_RUNNING) {
        return kCardFail;
    }
    JVariant value;
    uint32_t result = m_QuickConfigWzOutputAddress.getValue(value);
    if (result == 0 && static_cast<int32_t>(value.toUInt32()) != m_QuickConfigWzOutputOn) {
        m_QuickConfigWzOutputOn = static_cast<int32_t>(value.toUInt32());
    }

    result = m_QuickConfigOnAddress.getValue(value);
    if (result == 0) {
        const uint32_t on = value.toUInt32();
        // The kept value follows only after complete success, so a switch whose steps failed is
        // found to be different again at the next pass, and its steps are repeated.
        if (on != m_QuickConfigOn) {
            const _TavrinQuickCofigTargetName* targets = TavrinQuickConfigTargetModel::getTargets();
            const unsigned int count = TavrinQuickConfigTargetModel::getNum();
            if (on == 1 && m_SettingRefused && timerActive(m_SettingBackOff) && !timerExpired(m_SettingBackOff)) {
                // The card refused its settings a moment ago: wait out the
                // back-off instead of asking (and warning) every pass.
                result = kNotReady;
            } else if (on == 1) {
                // Needed because of that repetition: m_WarnedQuickConfigOn remembers that this
                // switch was already announced, so the user gets the message once and not at each
                // new attempt. Switching off sets it to 0 and makes the next switch-on announce
                // again.
                if (!m_bInitialMmsRead && m_WarnedQuickConfigOn != on) {
                    if (!m_bCardExist) {
                        (void)WMSG::requestWarningMessage("WMID_DANTE_NO_CARD_INSERTED");
                    } else {
                        ISlotSetupContInfo_HL12R* control = getSlotSetupContInterface();
                        bool locked = false;
                        if (control != nullptr) {
                            IZqStatusInfo* console = control->GetInsZqStatusInfo();
                            locked = console != nullptr && console->GetDanteLockState() == 1;
                            // The search ends at the first locked device, console first and then
                            // the racks. A lock only raises the message; the steps below are tried
                            // all the same.
                            for (uint32_t r = 0; r < 3 && !locked; ++r) {
                                IQviStatusInfo* rack = control->GetInsQviStatusInfo(static_cast<ESlotSetupDataTargetIndex>(r));
                                locked = rack != nullptr && rack->GetDanteLockState() == 1;
                            }
                        }
                        if (locked) {
                            (void)WMSG::requestWarningMessage("WMID_DANTE_QUICKCONFIG_LOCKED");
                        }
                    }
                }
                m_WarnedQuickConfigOn = on;
                if (count > 0) {
                    result |= TavrinQuickConfigController::setQuickConfigStaticSessionTarget(targets, count, m_pScpModule);
                    result |= TavrinQuickConfigController::changeQuickConfigSessionTargetStatic(targets, count, true,
                                                                                                m_pScpModule);
                }
                // Marks just the racks that are known at this moment; one without a machine ID has
                // nothing that could be asked.
                for (unsigned int r = 0; r < 3; ++r) {
                    if (m_QviMachineID[r] != kNone) {
                        m_bQviQuickConfigRequest[r] = true;
                    }
                }
                bool changed = false;
                // Kept apart from the joined result, because only a refusal by the card starts the
                // back-off. A failure of the session targets above is tried again at the next pass
                // without waiting.
                const uint32_t setting = tryQuickConfigDanteSetting(changed);
                result |= setting;
                if (result == 0 && changed) {
                    result |= updateZqQuickConfigState(ZQ_QC_APPLYING);
                }
                m_SettingRefused = setting != 0;
                if (m_SettingRefused) {
                    (void)oswrap_svcStartOneshotTimerMs(&m_SettingBackOff, kSettingBackOffMs);
                }
            } else if (on == 0) {
                m_WarnedQuickConfigOn = on;
                m_SettingRefused = false;
                if (count > 0) {
                    result |= TavrinQuickConfigController::changeQuickConfigSessionTargetStatic(targets, count, false,
                                                                                                m_pScpModule);
                }
                for (TScpSessionItem& item : m_ScpSessionItem) {
                    // Only sessions whose change is still awaited are given up here. Once a patch
                    // report with a channel has cleared changePending, the session outlives the
                    // switch-off.
                    if (item.changePending) {
                        bool keep = false;
                        if (m_pScpModule != nullptr) {
                            (void)m_pScpModule->disableSessionTarget(item.deviceId, item.modelName, item.makerName, keep);
                        }
                        item.clear();
                    }
                }
                result |= updateZqQuickConfigState(ZQ_QC_OFF);
                m_ZqDanteSettingRequest = 0;
            }
            // The commit point: only here does the switch count as done, and the SCP cache is
            // updated once for it.
            if (result == 0) {
                m_QuickConfigOn = on;
                if (m_pScpModule != nullptr) {
                    (void)m_pScpModule->updateCacheParam(1);
                }
            }
        }
        // Runs at each pass while quick config is on, not only at the switch, so a rack that
        // becomes available later still gets its patch. While it is off, the done marks are taken
        // back so that the next switch-on begins from the start.
        if (result == 0 && m_QuickConfigOn == 1) {
            QuickConfigAvailability inputs[3] = {};
            QuickConfigAvailability outputs[3] = {};
            (void)getQuickConfigPatchAvailability(inputs, false);
            const bool withOutputs = m_QuickConfigWzOutputOn == 1;
            if (withOutputs) {
                (void)getQuickConfigPatchAvailability(outputs, true);
            }
            result = tryQuickConfigPatchSetting(inputs, withOutputs, outputs);
        } else if (result == 0 && m_QuickConfigOn == 0) {
            for (bool& done : m_bQviQuickConfigDone) {
                done = false;
            }
            m_bQHSQuickConfigDone = false;
            (void)initPatchId_QHS();
            for (int32_t& setting : m_QviQuickConfigSetting) {
                setting = 0;
            }
        }
        (void)updateQviQuickConfigSettingState();
    }

    result = m_HAControlOnAddress.getValue(value);
    if (result == 0) {
        const int32_t ha = static_cast<int32_t>(value.toUInt32());
        if (ha != m_HAControlOn) {
            m_HAControlOn = ha;
            // The warning belongs to the change from another value to 1, so a setting that stays
            // on is not announced again, and an active warning mask suppresses it. The SCP module,
            // in contrast, is told the current setting at each pass.
            if (ha == 1 && !m_bHAWarningSuppressed) {
                (void)WMSG::requestWarningMessage("WMID_DANTE_PLURAL_HA_CONTROL_DEVICE");
            }
        }
        if (m_pScpModule != nullptr) {
            (void)m_pScpModule->activateRemoteHACtrl(m_HAControlOn == 1);
        }
    }
    return result;
}

// ---------------------------------------------------------------- Dante pass

uint32_t TavrinCardController_HL12R::analyzeDanteParameterUpdate()
{
    if (m_pDanteModule == nullptr) {
        return kCardFail;
    }
    (void)execSafeModeWarning();
    CModelDanteInfo* model = m_pDanteModule->GetInsModelDanteInfo();
    // Stands before the test for a running card, as does the safe-mode warning, because both
    // concern a card that may be down. The event is cleared before it is handled, so one that
    // arrives meanwhile is kept for the next pass.
    if (model->IsVsockRemoteResetEvent()) {
        model->SetVsockRemoteResetEvent(false);
        J_DEVICELOG("[SLOTCONT] vsock_remote initialize start\n");
        (void)reinitRemoteNetwork();
    }
    if (model->GetBK2LocalState() != CModelDanteInfo::BK2_RUNNING) {
        return kCardFail;
    }
    // Place 1 has two causes, a device in manage state 3 and a duplicate rack unit ID. It starts
    // as WARNING_CLEAR and is passed on only after both were checked, so that one cause does not
    // clear what the other has set.
    TavrinCardCyclicWarning::EWarningSetFlag flags[3] = {TavrinCardCyclicWarning::WARNING_KEEP,
                                                         TavrinCardCyclicWarning::WARNING_CLEAR,
                                                         TavrinCardCyclicWarning::WARNING_KEEP};
    for (uint8_t slot = 0; slot < kRemoteDevices; ++slot) {
        CGlobalDanteInfo* device = m_pDanteModule->GetInsRemoteDanteInfo(slot);
        if (device != nullptr && device->GetManageState() == 3) {
            flags[1] = TavrinCardCyclicWarning::WARNING_SET;
        }
    }
    if (updateQviQuickConfigMachineID() != 0) {
        J_DEVICELOG("[ERROR][SLOTCONT] updateQviQuickConfigMachineID - Cyclic\n");
    }
    bool rackChanged = false;
    for (uint32_t r = 0; r < 3; ++r) {
        const ESlotSetupDataTargetIndex target = static_cast<ESlotSetupDataTargetIndex>(r);
        bool duplicate = false;
        if (checkQuickConfigQviUnitIdDuplicate(target, duplicate) == 0 && duplicate) {
            flags[1] = TavrinCardCyclicWarning::WARNING_SET;
        }
        // Acts on the change only. The rack's quick config counts as not done from then on,
        // whether the duplicate has appeared or gone, so its patch is tried again.
        if (duplicate != m_bQviUnitIdDuplicate[r]) {
            m_bQviUnitIdDuplicate[r] = duplicate;
            (void)updateQviErrorStatus(target, duplicate ? QVI_ERROR_UNIT_ID_DUPLICATE : QVI_ERROR_NONE);
            m_bQviQuickConfigDone[r] = false;
            rackChanged = true;
        }
        bool mismatch = false;
        (void)checkQuickConfigMatchingForQvi(target, duplicate, mismatch);
    }
    (void)m_CyclicWarning.execCyclicWarning(flags);
    uint32_t result = 0;
    // A changed rack gets its patch tried within this pass. The patch timer is stopped before
    // that, so no wait from an earlier attempt is running when the new one begins.
    if (rackChanged && m_QuickConfigOn == 1) {
        QuickConfigAvailability inputs[3] = {};
        QuickConfigAvailability outputs[3] = {};
        (void)getQuickConfigPatchAvailability(inputs, false);
        const bool withOutputs = m_QuickConfigWzOutputOn == 1;
        if (withOutputs) {
            (void)getQuickConfigPatchAvailability(outputs, true);
        }
        (void)oswrap_svcStopTimerMs(&m_QuickConfigPatchTimer);
        result = tryQuickConfigPatchSetting(inputs, withOutputs, outputs);
    }
    result |= checkQuickConfigMatchingForQHS();
    result |= execDanteWrongWordClockWarning();
    result |= checkDantePatch();
    if (m_InputPatchRequestStage == 6) {
        (void)TavrinDanteUtil::refleshMonitoringDevicePatch();
    }
    result |= checkCurrentZqDanteInfo();
    result |= requestZqDanteInputPatch(SLOT_TARGET_CONSOLE);
    return result;
}

uint32_t TavrinCardController_HL12R::analyzeDanteLocalParameterUpdate()
{
    return updateZqDanteVersionInfo();
}

// Leaves duplicate as it was when it fails, so the caller has to set it first.
// analyzeDanteParameterUpdate starts with false, and a rack without status therefore counts as
// having no duplicate.
uint32_t TavrinCardController_HL12R::checkQuickConfigQviUnitIdDuplicate(ESlotSetupDataTargetIndex target,
                                                                        bool& duplicate) const
{
    if (target > SLOT_TARGET_QVI_3) {
        return kCardFail;
    }
    ISlotSetupContInfo_HL12R* control = getSlotSetupContInterface();
    IQviStatusInfo* rack = control != nullptr ? control->GetInsQviStatusInfo(target) : nullptr;
    if (rack == nullptr) {
        return kCardFail;
    }
    duplicate = rack->GetSystemStatus() == 7;
    return 0;
}

uint32_t TavrinCardController_HL12R::execDanteWrongWordClockWarning()
{
    if (manager() == nullptr || manager()->GetInsDanteDeviceController() == nullptr) {
        return kCardFail;
    }
    TavrinCardCyclicWarning::EWarningSetFlag flags[3] = {TavrinCardCyclicWarning::WARNING_CLEAR,
                                                         TavrinCardCyclicWarning::WARNING_KEEP,
                                                         TavrinCardCyclicWarning::WARNING_KEEP};
    if (manager()->GetInsDanteDeviceController()->get_WrongWordClockState() != 0) {
        flags[0] = TavrinCardCyclicWarning::WARNING_SET;
    }
    (void)m_CyclicWarning.execCyclicWarning(flags);
    return 0;
}

// An unchanged state or a missing console counts as success, so callers may ask for a state at
// each pass; the callback is raised only when the value is really written.
uint32_t TavrinCardController_HL12R::updateZqQuickConfigState(EZqQuickConfigStatus status)
{
    ISlotSetupContInfo_HL12R* control = getSlotSetupContInterface();
    IZqStatusInfo* console = control != nullptr ? control->GetInsZqStatusInfo() : nullptr;
    if (console == nullptr) {
        return 0;
    }
    if (status > ZQ_QC_ERROR) {
        J_DEVICELOG("[ERROR][SLOTCONT] updateZqQuickConfigState = new state error\n");
    }
    if (console->GetQuickConfigStatus() == status) {
        return 0;
    }
    const uint32_t set = console->SetQuickConfigStatus(static_cast<int32_t>(status));
    return set | control->NotifyUpdateCallbackZq();
}

uint32_t TavrinCardController_HL12R::updateZqDanteVersionInfo()
{
    if (m_pDanteModule == nullptr) {
        return kCardFail;
    }
    CGlobalDanteInfo* card = m_pDanteModule->GetInsDanteInfoByMachineID(0);
    if (card == nullptr) {
        return kCardFail;
    }
    ISlotSetupContInfo_HL12R* control = getSlotSetupContInterface();
    if (control == nullptr) {
        J_DEVICELOG("[ERROR][SLOTCONT] getSlotSetupContInterface = NULL\n");
        return kCardFail;
    }
    IZqStatusInfo* console = control->GetInsZqStatusInfo();
    if (console == nullptr) {
        return kCardFail;
    }
    uint32_t result = 0;
    bool written = false;
    // Writes a value only if the console holds a different one and notes that something was
    // written. The callback at the end then comes once for all changes together, and not at all in
    // a quiet pass.
    auto copy = [&](uint32_t current, uint32_t wanted, auto set) {
        if (current != wanted) {
            result |= set(wanted);
            written = true;
        }
    };
    copy(console->GetBK2FirmVersion(), card->GetBK2FirmVersion(), [&](uint32_t v) { return console->SetBK2FirmVersion(v); });
    copy(console->GetBK2SoftVersion(), card->GetBK2SoftVersion(), [&](uint32_t v) { return console->SetBK2SoftVersion(v); });
    copy(console->GetBK2JolvarVersion(), card->GetBK2JolvarVersion(),
         [&](uint32_t v) { return console->SetBK2JolvarVersion(v); });
    // A lock state above 1 is not taken over; the console keeps the last one it knew. The AES67
    // mode below is treated the same way.
    if (card->GetDanteLockState() <= 1) {
        copy(console->GetDanteLockState(), card->GetDanteLockState(),
             [&](uint32_t v) { return console->SetDanteLockState(static_cast<uint8_t>(v)); });
    }
    if (card->GetAES67Mode() <= 1) {
        copy(console->GetAES67Mode(), card->GetAES67Mode(),
             [&](uint32_t v) { return console->SetAES67Mode(static_cast<uint8_t>(v)); });
    }
    copy(console->GetDdmStatus(), getDDMStatus(card), [&](uint32_t v) { return console->SetDdmStatus(static_cast<uint8_t>(v)); });
    copy(console->GetDdmLocalPolicy(), getDDMLocalPolicy(card),
         [&](uint32_t v) { return console->SetDdmLocalPolicy(static_cast<uint8_t>(v)); });
    copy(console->GetDdmRemotePolicy(), getDDMRemotePolicy(card),
         [&](uint32_t v) { return console->SetDdmRemotePolicy(static_cast<uint8_t>(v)); });
    if (written) {
        result |= control->NotifyUpdateCallbackZq();
    }
    return result;
}

// ---------------------------------------------------------------- Dante events

void TavrinCardController_HL12R::onDanteParamChanged(uint16_t machineId, EDanteDataIndex index)
{
    // Machine ID 0 stands for the console's own card; changes of other devices are not handled
    // here.
    if (machineId != 0) {
        return;
    }
    // The network goes down first, with restarts blocked, and the cached device state is dropped
    // after it, since it has to be reported anew once the card is back.
    if (index == DANTE_DATA_MODULE_RESET) {
        J_DEVICELOG("[i] Brooklyn2 will Reboot\n");
        (void)disableBK2RemoteVSOCK(true);
        (void)TavrinDanteUtil::clearAllDanteInfo();
        (void)clearDanteCache();
        (void)updateZqQuickConfigState(ZQ_QC_OFF);
        (void)setCardDeviceState(CARDSLOT::CARD_DEVICE_STATE_1);
        TMS::AbstractThread* dsp = TMS::getThreadByName("DSP");
        if (dsp != nullptr) {
            (void)dsp->sendEvent(16);
        }
    } else if (index == DANTE_DATA_IP_ADDRESS) {
        // An address matters only to a network that has been started: in state 1 the pending start
        // reads the current address anyway. It is compared with the one given to the SCP module,
        // so a repeated report of the same address does not break the connections.
        if (!m_bRemoteNetworkReady || m_pDanteModule == nullptr || m_pScpModule == nullptr) {
            return;
        }
        CGlobalDanteInfo* card = m_pDanteModule->GetInsDanteInfoByMachineID(0);
        if (card == nullptr || m_NetworkState != 2) {
            return;
        }
        uint32_t started = 0;
        unsigned char mac[6] = {};
        uint32_t sessions = 0;
        (void)m_pScpModule->getNetworkInfo(started, mac, sessions);
        const uint32_t now = card->GetDeviceIpAddress(0);
        if (started != now) {
            J_DEVICELOG("[i] Brooklyn2 IP Address changed 0x%08x -> 0x%08x\n", started, now);
            (void)disableBK2RemoteVSOCK(false);
        }
    } else if (index == DANTE_DATA_BROWSING_COMPLETE) {
        if (m_pDanteModule == nullptr) {
            return;
        }
        uint8_t stage = 0;
        if (m_pDanteModule->GetInsModelDanteInfo()->GetDeviceRequestStage(0, stage) == 0 && stage == 4) {
            m_bLocalRequestRestart = true;
        }
    }
}

uint32_t TavrinCardController_HL12R::clearDanteCache()
{
    for (OutputPatchTable& table : m_OutputPatch) {
        table.clear();
    }
    // Each input is first reported as unpatched through the normal path, which also takes the
    // patch out of the SCP module and the display. That path finds the rack through
    // m_ScpSessionItem, so this loop has to run before the sessions are cleared below. Only then
    // are the entries set to the state before a first report.
    for (uint8_t input = 0; input < kInputs; ++input) {
        onDanteInputPatchChanged(input, kNone, kNone);
        m_InputPatch[input].machineId = kNeverReported;
        m_InputPatch[input].channel = kNone;
        m_InputPatch[input].reported = false;
    }
    for (uint8_t i = 0; i < kRemoteDevices; ++i) {
        m_RemotePatchMachineID[i] = kNone;
        TScpSessionItem& item = m_ScpSessionItem[i];
        if (!item.deviceId.empty() && m_pScpModule != nullptr) {
            bool keep = false;
            (void)m_pScpModule->disableSessionTarget(item.deviceId, item.modelName, item.makerName, keep);
        }
        item.clear();
    }
    for (unsigned int r = 0; r < 3; ++r) {
        m_QviMachineID[r] = kNone;
        m_bQviQuickConfigDone[r] = false;
    }
    m_bQHSQuickConfigDone = false;
    m_bDantePatchChecked = false;
    m_InputPatchRequestStage = 0;
    // Neither on nor off, so the next parameter pass with a running card applies the quick config
    // setting again even if the user has not touched it.
    m_QuickConfigOn = 0xFFFFFFFFu;
    return 0;
}

bool TavrinCardController_HL12R::isHACtrlSupportedModel(const std::string& modelName) const
{
    for (unsigned int i = 0; i < TavrinSCPCtrlTargetModel::getModelNum(); ++i) {
        if (modelName == TavrinSCPCtrlTargetModel::getModelName(i)) {
            return true;
        }
    }
    return false;
}

// Shows in the status fields whether an input has a head amp that can be controlled. An unpatched
// input gets 1 in both fields, and a patched one whose model is not on the SCP list gets 0 in
// both. setCh chooses the input first, because the address objects are shared by all inputs.
uint32_t TavrinCardController_HL12R::updateUIInputPatchState(uint8_t port, bool patched, const std::string& modelName)
{
    if (port >= kInputs) {
        return kCardFail;
    }
    if (resolveAddresses() != 0) {
        return kCardFail;
    }
    uint32_t result = m_InputPortVirtualAddress.setCh(1, port);
    result |= m_InputPortHeadAmpEnableAddress.setCh(1, port);
    if (!patched) {
        result |= m_InputPortVirtualAddress.setValue(JVariant(1u), 0, 1, 0, 0);
        result |= m_InputPortHeadAmpEnableAddress.setValue(JVariant(1u), 0, 1, 0, 0);
    } else if (isHACtrlSupportedModel(modelName)) {
        // For a supported model only the head amp is enabled; the Virtual field keeps its value.
        result |= m_InputPortHeadAmpEnableAddress.setValue(JVariant(1u), 0, 1, 0, 0);
    } else {
        result |= m_InputPortVirtualAddress.setValue(JVariant(0u), 0, 1, 0, 0);
        result |= m_InputPortHeadAmpEnableAddress.setValue(JVariant(0u), 0, 1, 0, 0);
    }
    // Only the failure bit counts; other nonzero results of the writes are reported as success.
    return (result & 0x80000000u) != 0 ? kCardFail : 0;
}

// kNone is turned away first because cleared sessions carry it as their machine ID, and the search
// would return an empty one.
TavrinCardController_HL12R::TScpSessionItem* TavrinCardController_HL12R::findSession(uint16_t machineId)
{
    if (machineId == kNone) {
        return nullptr;
    }
    for (TScpSessionItem& item : m_ScpSessionItem) {
        if (item.machineId == machineId) {
            return &item;
        }
    }
    return nullptr;
}

// Tells whether reports for this device are still awaited on some input; onDanteInputPatchChanged
// uses it to find the last report of a group.
bool TavrinCardController_HL12R::anyPendingFor(uint16_t machineId) const
{
    for (const InputPatchEntry& entry : m_InputPatch) {
        if (entry.pendingMachineId == machineId) {
            return true;
        }
    }
    return false;
}

// Takes a report of an input's source over into m_InputPatch and passes it on to the SCP module
// and the display. An input without an awaited device is forwarded at once. If a change for a
// device was pending, the reports are gathered until none is awaited for it any more, and its
// inputs then go out together.
void TavrinCardController_HL12R::onDanteInputPatchChanged(uint8_t ch, uint16_t machineId, uint16_t channel)
{
    if (ch >= kInputs) {
        return;
    }
    InputPatchEntry& entry = m_InputPatch[ch];
    // A repeated report sends nothing to the rack. It does end the waiting for this input, and an
    // input whose device has no session is shown as patched again.
    if (entry.machineId == machineId && entry.channel == channel) {
        if (machineId != kNone) {
            entry.pendingMachineId = kNone;
            if (findSession(machineId) == nullptr) {
                (void)updateUIInputPatchState(ch, true, "");
            }
        }
        return;
    }
    const uint16_t pending = entry.pendingMachineId;
    const bool sourceless = machineId == kNone || machineId == 0xFFFE || machineId == 0;
    // A report without a usable source names no rack, so the former one is looked up: if input 2
    // came from machine 5 and now reports kNone, the session of 5 is needed to remove the patch
    // there. This has to be worked out before the entry is overwritten below.
    const uint16_t lookup = sourceless && entry.machineId != kNeverReported ? entry.machineId : machineId;
    // The display of the former source is taken back before the new one is entered, so nothing of
    // it is left if the new source writes fewer fields.
    if (entry.machineId != 0xFFFE && entry.machineId != kNone && entry.channel != kNone) {
        (void)updateUIInputPatchState(ch, false, "");
    }
    entry.machineId = machineId;
    entry.channel = channel;
    entry.pendingMachineId = kNone;
    entry.reported = true;
    TScpSessionItem* session = findSession(lookup);

    // These two sources are not treated as racks with a session: the former rack only loses its
    // patch, and the input is shown as patched.
    if (machineId == 0xFFFE || machineId == 0) {
        if (session != nullptr && m_pScpModule != nullptr) {
            (void)m_pScpModule->setInputPatch(ch, kNone, session->deviceId.c_str(), session->modelName.c_str());
            (void)m_pScpModule->setInputPatchExec();
        }
        (void)updateUIInputPatchState(ch, true, "");
        return;
    }
    const bool pendingWasDevice = pending != kNeverReported && pending != kNone;
    // With inputs 0 to 3 awaited for one device, the first three reports are stored and return
    // here. The fourth finds none left and goes on for all of them.
    if (pendingWasDevice && machineId != kNone && machineId != 0 && anyPendingFor(pending)) {
        return;
    }
    if (session == nullptr) {
        if (machineId != kNone) {
            (void)updateUIInputPatchState(ch, true, "");
        }
        return;
    }
    const bool named = !session->deviceId.empty() && !session->modelName.empty();
    if (!pendingWasDevice) {
        if (m_pScpModule != nullptr && named) {
            (void)m_pScpModule->setInputPatch(ch, channel, session->deviceId.c_str(), session->modelName.c_str());
            (void)m_pScpModule->setInputPatchExec();
        }
        (void)updateUIInputPatchState(ch, channel != kNone, session->modelName);
    } else {
        if (m_pScpModule != nullptr && named) {
            // The earlier reports of the group returned without sending, so the inputs of this
            // device are now given over from the table, followed by a single setInputPatchExec.
            for (uint8_t i = 0; i < kInputs; ++i) {
                if (m_InputPatch[i].machineId == machineId) {
                    (void)m_pScpModule->setInputPatch(i, m_InputPatch[i].channel, session->deviceId.c_str(),
                                                      session->modelName.c_str());
                }
            }
            (void)m_pScpModule->setInputPatchExec();
        }
        for (uint8_t i = 0; i < kInputs; ++i) {
            if (m_InputPatch[i].channel != kNone) {
                (void)updateUIInputPatchState(i, true, session->modelName);
            } else if (m_InputPatch[i].machineId == kNone) {
                (void)updateUIInputPatchState(i, false, "");
            }
        }
    }
    // A report with a channel completes the change of this session, and switching quick config off
    // will then no longer drop it.
    if (channel != kNone) {
        session->changePending = false;
    }
}

void TavrinCardController_HL12R::onDanteInputAudioConnectChanged(uint8_t ch, uint8_t status)
{
    if (ch >= kInputs) {
        return;
    }
    const uint16_t machineId = m_InputPatch[ch].machineId;
    if (status == 1 || status == 3 || status == 4 || status == 7) {
        // Only a request sequence that has passed stage 3 is set back, and only if the device is
        // unknown or its manage state is not 0. Earlier stages are left to run on.
        if (m_InputPatchRequestStage > 3 && m_pDanteModule != nullptr) {
            CGlobalDanteInfo* device = m_pDanteModule->GetInsDanteInfoByMachineID(machineId);
            if (device == nullptr || device->GetManageState() != 0) {
                m_InputPatchRequestStage = 4;
            }
        }
    } else if (machineId == 0xFFFE || machineId == kNone || findSession(machineId) == nullptr) {
        (void)updateUIInputPatchState(ch, false, "");
    }
}

// Names the rack for the SCP module, which knows devices by ID and model and not by machine ID.
// The session's names are preferred, the Dante device info is the substitute, and without either
// the patch is refused.
uint32_t TavrinCardController_HL12R::setOutputPatch2SCPModule(uint8_t ch, uint16_t machineId, uint16_t rxChannel,
                                                              bool patched, CGlobalDanteInfo* info,
                                                              const TScpSessionItem* item)
{
    std::string deviceId, model;
    if (item != nullptr && !item->deviceId.empty() && !item->modelName.empty()) {
        deviceId = item->deviceId;
        model = item->modelName;
    } else if (info != nullptr) {
        const char* id = info->GetJolvarID();
        deviceId = id != nullptr ? id : "";
        // One byte longer than the 32 that are copied, so the name is terminated even if the
        // device fills all 32.
        char name[33] = {};
        std::memcpy(name, info->GetModelName(), 32);
        model = name;
    } else {
        return kCardFail;
    }
    // Removing a patch is allowed without a valid machine ID, setting one is not.
    if (patched && (machineId == kNeverReported || machineId == kNone)) {
        return kCardFail;
    }
    if (m_pScpModule == nullptr) {
        return kCardFail;
    }
    return m_pScpModule->setOutputPatch(ch, rxChannel, deviceId.c_str(), model.c_str(), patched);
}

// The table is kept per receiving device: channel[rxChannel] holds the card output that feeds this
// channel. A report is dropped if a number is out of range, if a module is missing or if no table
// is left for a new device.
void TavrinCardController_HL12R::onDanteOutputPatchChanged(uint8_t ch, uint16_t machineId, uint16_t rxChannel,
                                                           bool patched)
{
    if (ch >= kInputs || rxChannel >= kRxChannels || m_pScpModule == nullptr || m_pDanteModule == nullptr) {
        return;
    }
    if (machineId == 0xFFFE) {
        return;
    }
    OutputPatchTable* table = nullptr;
    for (OutputPatchTable& t : m_OutputPatch) {
        if (t.machineId == machineId) {
            table = &t;
            break;
        }
    }
    // Free tables are looked at only after all have been searched for the device. With both tests
    // in one loop, a free table standing earlier would be taken and the device would own two.
    if (table == nullptr) {
        for (OutputPatchTable& t : m_OutputPatch) {
            if (t.machineId == kNeverReported || t.machineId == kNone) {
                table = &t;
                break;
            }
        }
    }
    if (table == nullptr) {
        return;
    }
    const uint16_t pending = table->pending[rxChannel];
    if (patched && table->channel[rxChannel] == ch) {
        table->pending[rxChannel] = kNone;
    }
    CGlobalDanteInfo* info = m_pDanteModule->GetInsDanteInfoByMachineID(machineId);
    if (info == nullptr) {
        return;
    }
    if (patched) {
        table->channel[rxChannel] = ch;
        table->machineId = machineId;
    } else {
        table->channel[rxChannel] = kNone;
        // When the last channel of a device is unpatched, its table becomes free for another
        // device.
        bool empty = true;
        for (uint16_t c : table->channel) {
            empty = empty && c == kNone;
        }
        if (empty) {
            table->machineId = kNone;
        }
    }
    table->pending[rxChannel] = kNone;
    const bool pendingWasDevice = pending != kNeverReported && pending != kNone;
    if (pendingWasDevice && table->machineId != kNone && machineId != 0) {
        for (uint16_t p : table->pending) {
            if (p != kNeverReported) {
                return;
            }
        }
    }
    TScpSessionItem* session = findSession(machineId);
    if (!pendingWasDevice) {
        (void)setOutputPatch2SCPModule(ch, machineId, rxChannel, patched, info, session);
        (void)m_pScpModule->setOutputPatchExec();
    } else {
        unsigned int size = 0;
        const TavrinQuickConfigPatchDef::deviceProfile card = {0, "HL12-R"};
        const TavrinQuickConfigPatchDef::deviceProfile rack = {1, "Qvi2412-E"};
        const DantePatchPattern* rows = TavrinQuickConfigPatchDef::getPatchConfig(
            m_Product, card, rack, TavrinQuickConfigPatchDef::PATCH_DIRECTION_OUTPUT, size);
        for (unsigned int i = 0; rows != nullptr && i < size; ++i) {
            const uint16_t p = rows[i].rxChID;
            if (p < kRxChannels) {
                (void)setOutputPatch2SCPModule(static_cast<uint8_t>(table->channel[p] & 0xFF), machineId, p, patched,
                                               info, session);
            }
        }
        (void)m_pScpModule->setOutputPatchExec();
    }
    if (patched && session != nullptr) {
        session->changePending = false;
    }
}

// Unlike its console counterpart, this gives kCardFail for an unchanged state too, so the result
// alone does not tell a missing rack from nothing to do.
uint32_t TavrinCardController_HL12R::updateQviQuickConfigState(ESlotSetupDataTargetIndex target,
                                                               EQviQuickConfigStatus status)
{
    ISlotSetupContInfo_HL12R* control = getSlotSetupContInterface();
    IQviStatusInfo* rack = control != nullptr ? control->GetInsQviStatusInfo(target) : nullptr;
    if (rack == nullptr || rack->GetQuickConfigStatus() == status) {
        return kCardFail;
    }
    return rack->SetQuickConfigStatus(status) | control->NotifyUpdateCallbackQvi(target);
}

// ---------------------------------------------------------------- labels, DDM

uint32_t TavrinCardController_HL12R::convUnitID(const uint8_t* label, uint16_t* unitId)
{
    // Reads the three characters after the J as hexadecimal digits: J012 gives 0x012, which is 18,
    // and J01A gives 26. Reading stops at the first other character, and unitId is written only on
    // success.
    if (label == nullptr || unitId == nullptr || label[0] != 'J') {
        return kCardFail;
    }
    uint16_t value = 0;
    for (unsigned int i = 1; i <= 3; ++i) {
        const int digit = hexDigit(label[i]);
        if (digit < 0) {
            return kCardFail;
        }
        value = static_cast<uint16_t>((value << 4) | static_cast<uint16_t>(digit));
    }
    *unitId = value;
    return 0;
}

// Splits a label such as "J012-Jolvar-AB-Left" for model "AB": the unit ID is 18, the name starts
// at character 15 and is "Left" with length 4. If the pattern does not match, the whole label is
// the name, yet a unit ID that was read is kept. The name points into the label, so it lives no
// longer than that and has to be used with its length.
uint32_t TavrinCardController_HL12R::getQHSName(const char* label, const char* modelName, const uint8_t** name,
                                                uint32_t* length, uint16_t* unitId)
{
    if (label == nullptr || name == nullptr || length == nullptr || unitId == nullptr) {
        return kCardFail;
    }
    const size_t total = ::strnlen(label, 32);
    *name = reinterpret_cast<const uint8_t*>(label);
    *length = static_cast<uint32_t>(total);
    *unitId = 0;
    if (convUnitID(reinterpret_cast<const uint8_t*>(label), unitId) != 0) {
        return 0;
    }
    // Twelve characters are the unit ID with 4 and the fixed part with 8; a shorter label cannot
    // hold both.
    if (total < 12 || std::strncmp(label + 4, "-Jolvar-", 8) != 0) {
        return 0;
    }
    const size_t modelLength = modelName != nullptr ? ::strnlen(modelName, 32) : 0;
    if (total < 12 + modelLength || std::strncmp(label + 12, modelName != nullptr ? modelName : "", modelLength) != 0) {
        return 0;
    }
    size_t at = 12 + modelLength;
    if (at < total && label[at] == '-') {
        ++at;
    }
    *name = reinterpret_cast<const uint8_t*>(label + at);
    *length = static_cast<uint32_t>(total - at);
    return 0;
}

// Returns the table's own name string and not a part of the label. The first row that fits wins,
// so a model name that is contained in another one has to stand after it in the table.
const char* TavrinCardController_HL12R::checkQHSModelName(const char* label)
{
    if (label == nullptr) {
        return nullptr;
    }
    for (unsigned int row = 0; row < TavrinDanteMonitorTargetModel::getModelNum(); ++row) {
        const char* model = TavrinDanteMonitorTargetModel::getModelName(row);
        // An empty model name must be left out here, because strstr finds it in any label.
        if (TavrinDanteMonitorTargetModel::getSpeakerQuickConfig(row) == 1 && model[0] != '\0' &&
            std::strstr(label, model) != nullptr) {
            return model;
        }
    }
    return nullptr;
}

// Combines domain kind and connection state into one number for the console: kind 1 gives 2 below
// state 3 and 3 at state 3, kind 255 gives 1 at state 3, and all else gives 0. The two policy
// methods below take 0 as no policy.
uint8_t TavrinCardController_HL12R::getDDMStatus(const CGlobalDanteInfo* info)
{
    if (info == nullptr) {
        return 0;
    }
    const uint8_t kind = info->GetDdmDomainKind();
    const uint8_t conn = info->GetDdmConnState();
    if (kind == 1) {
        return conn < 3 ? 2 : conn == 3 ? 3 : 0;
    }
    if (kind == 255) {
        return conn == 3 ? 1 : 0;
    }
    return 0;
}

// The status test also covers a null info, for which getDDMStatus gives 0, so info is not used
// after it without being valid.
uint8_t TavrinCardController_HL12R::getDDMLocalPolicy(const CGlobalDanteInfo* info)
{
    if (getDDMStatus(info) == 0) {
        return 0;
    }
    const uint8_t policy = info->GetDdmControlLocal();
    return policy == 2 ? 1 : policy == 3 ? 2 : 0;
}

uint8_t TavrinCardController_HL12R::getDDMRemotePolicy(const CGlobalDanteInfo* info)
{
    if (getDDMStatus(info) == 0) {
        return 0;
    }
    const uint8_t policy = info->GetDdmControlRemote();
    return policy >= 1 && policy <= 3 ? policy : 0;
}

// ---------------------------------------------------------------- UI requests

CGlobalDanteInfo* TavrinCardController_HL12R::speakerDevice(ESlotSetupDataTargetIndex target, uint32_t& result)
{
    // Returns the device and, separately, whether its absence is a failure. The caller acts on the
    // pointer and joins the result to its own.
    result = kCardFail;
    ISlotSetupContInfo_HL12R* control = getSlotSetupContInterface();
    IQHSStatusInfo* speaker = control != nullptr ? control->GetInsQHSStatusInfoFromUI(target) : nullptr;
    if (speaker == nullptr) {
        return nullptr;
    }
    const uint16_t machineId = static_cast<uint16_t>(speaker->GetMachineID());
    // A speaker place without an assigned device is no failure: there is nothing to switch, and
    // the result is 0.
    if (machineId == kNone) {
        result = 0;
        return nullptr;
    }
    CGlobalDanteInfo* device = m_pDanteModule != nullptr ? m_pDanteModule->GetInsDanteInfoByMachineID(machineId) : nullptr;
    if (device != nullptr) {
        result = 0;
    }
    return device;
}

uint32_t TavrinCardController_HL12R::onUnitIdentify(ESlotSetupDataTargetIndex target, unsigned char on)
{
    // The test also keeps the index within the request array, which the passed value is used for
    // directly.
    if (target <= SLOT_TARGET_QVI_3 || isSpeakerTarget(target)) {
        // Taken over by the slot thread at its next tick: the requested
        // state is kept, a second request replaces the first.
        m_IdentifyRequest[target].store(kRequestFlag | on);
        return 0;
    }
    return kCardFail;
}

uint32_t TavrinCardController_HL12R::onUnitMute(ESlotSetupDataTargetIndex target, unsigned char on)
{
    // Left for the slot thread in the same way as an identify request, but for speakers only; the
    // racks have no mute here.
    if (!isSpeakerTarget(target)) {
        return kCardFail;
    }
    m_MuteRequest[target].store(kRequestFlag | on);
    return 0;
}

uint32_t TavrinCardController_HL12R::applyUiRequests()
{
    uint32_t result = 0;
    for (uint32_t target = 0; target < SLOT_TARGET_MAX; ++target) {
        // Read and cleared in one step, so a request that the user interface stores at this moment
        // is either taken now or still there at the next tick.
        const uint32_t identify = m_IdentifyRequest[target].exchange(0);
        if (identify != 0 && isSpeakerTarget(target)) {
            uint32_t found = 0;
            CGlobalDanteInfo* device = speakerDevice(static_cast<ESlotSetupDataTargetIndex>(target), found);
            if (device != nullptr) {
                // Sent by the next speaker identify pass, whatever state
                // was asked for.
                (void)device->SetIdentify(1);
            }
            result |= found;
        } else if (identify != 0) {
            result |= applyRackIdentify(static_cast<ESlotSetupDataTargetIndex>(target), identify & 1);
        }
        const uint32_t mute = m_MuteRequest[target].exchange(0);
        if (mute != 0) {
            uint32_t found = 0;
            CGlobalDanteInfo* device = speakerDevice(static_cast<ESlotSetupDataTargetIndex>(target), found);
            if (device != nullptr) {
                (void)device->SetMute(0x10000000u | (mute & 1));
            }
            result |= found;
        }
    }
    return result;
}

// ---------------------------------------------------------------- racks

uint32_t TavrinCardController_HL12R::analyzeScpParameterUpdate()
{
    if (m_pScpModule == nullptr) {
        return kCardFail;
    }
    // The place where a delayed network start is tried again. As long as it fails, the racks'
    // values are not read either.
    if (m_NetworkState == 1 && startNetworkModule() != 0) {
        return kCardFail;
    }
    using Cache = TavrinLocalCacheScpParam;
    const Cache::LocalCacheFactor factor = Cache::FACTOR_CONSOLE;
    // Stays kCardFail if no rack had anything new, so this value by itself does not tell of an
    // error.
    uint32_t result = kCardFail;
    for (unsigned char index = 0; index < Cache::kUnits; ++index) {
        Cache* cache = Cache::GetLocalCacheParam(index);
        if (cache == nullptr || !cache->IsQuickConfigDevice()) {
            continue;
        }
        const uint32_t unit = cache->GetUnitID();
        // The console has three rack places, and unit IDs count from 1: unit 2 belongs to target
        // 1. Racks with other IDs have no place to be shown in.
        if (unit < 1 || unit > 3) {
            continue;
        }
        const ESlotSetupDataTargetIndex target = static_cast<ESlotSetupDataTargetIndex>(unit - 1);
        ISlotSetupContInfo_HL12R* control = getSlotSetupContInterface();
        if (control == nullptr) {
            J_DEVICELOG("[ERROR][SLOTCONT] getSlotSetupContInterface = NULL\n");
            continue;
        }
        IQviStatusInfo* rack = control->GetInsQviStatusInfo(target);
        if (rack == nullptr) {
            J_DEVICELOG("[ERROR][SLOTCONT] GetInsQviStatusInfo(%d) = NULL\n", static_cast<int>(target));
            continue;
        }
        // Reached only with a valid rack interface, so the cached values are read only when there
        // is somewhere to write them. The values that are new to the console are written first and
        // announced with one callback for the rack; if the last write failed, its result is
        // returned instead.
        bool set = false;
        uint32_t last = 0;
        if (cache->Is48VMasterOnOffDrity(factor)) {
            last = rack->Set48VMaster(static_cast<uint8_t>(cache->Get48VMasterOnOff(factor)));
            set = true;
        }
        if (cache->IsSystemStatusDirty(factor)) {
            last = rack->SetSystemStatus(static_cast<uint8_t>(cache->GetSystemStatus(factor)));
            set = true;
        }
        if (cache->IsSyncStatusDrity(factor)) {
            last = rack->SetSyncStatus(static_cast<uint8_t>(cache->GetSyncStatus(factor)));
            set = true;
        }
        if (set) {
            result = last == 0 ? control->NotifyUpdateCallbackQvi(target) : last;
        }
    }
    return result;
}

// Targets count from 0 and unit IDs from 1, so target 0 looks for unit 1. The loop does not stop
// at the first match: if several units carry the same ID, all of them get the request. It gives 0
// even if no unit was found.
uint32_t TavrinCardController_HL12R::applyRackIdentify(ESlotSetupDataTargetIndex target, uint32_t on)
{
    using Cache = TavrinLocalCacheScpParam;
    for (unsigned char index = 0; index < Cache::kUnits; ++index) {
        Cache* cache = Cache::GetLocalCacheParam(index);
        if (cache != nullptr && cache->GetUnitID() == static_cast<uint32_t>(target) + 1) {
            (void)cache->SetIdentifyTargetUnit(Cache::FACTOR_CONSOLE, on);
            if (m_pScpModule != nullptr) {
                (void)m_pScpModule->updateCacheParam(0);
            }
        }
    }
    return 0;
}

}  // namespace TAVRIN
