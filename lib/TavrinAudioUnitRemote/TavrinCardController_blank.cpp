#include "TavrinAudioUnitRemote/TavrinCardController_blank.h"

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinCore/TavrinUpdateAccessor.h"
#include "TavrinDante/Firmware/TavrinDanteFirmwareHolder.h"
#include "WMSG/WarningRequest.h"
#include "jlib/jlib_log.h"

#include <map>
#include <string>

namespace TAVRIN {

namespace {
constexpr uint32_t kBlankFail = 0x80000000u;
constexpr const char* kFirmwarePrefix = "FWUpdate_HL12-R_";
constexpr const char* kFirmwareExtension = "dnt";
// The file name goes into a variant of at most this many bytes.
constexpr unsigned int kFileNameBytes = 129;
}  // namespace

TavrinCardController_blank::TavrinCardController_blank()
    : m_isAddressBound(false),
      m_isFirstAnalysis(true),
      m_lastQuickConfigOn(0),
      m_lastHaControlOn(1),
      m_isWarningMasked(false),
      m_elapsedMs(0)
{
}

uint32_t TavrinCardController_blank::initializeModule()
{
    ISlotSetupContInfo_HL12R* control = getSlotSetupContInterface();
    if (control == nullptr) {
        return kBlankFail;
    }
    (void)control->EntryCallback(static_cast<IUiEventObserver&>(*this));
    return 0;
}

uint32_t TavrinCardController_blank::finalizeModule()
{
    ISlotSetupContInfo_HL12R* control = getSlotSetupContInterface();
    if (control == nullptr) {
        return kBlankFail;
    }
    (void)control->ClearCallback(static_cast<IUiEventObserver&>(*this));
    return 0;
}

uint32_t TavrinCardController_blank::onCyclicEvent(unsigned int elapsedMs)
{
    m_elapsedMs += elapsedMs;
    if (m_elapsedMs < kAnalysisPeriodMs) {
        return 0;
    }
    m_elapsedMs = 0;
    return analyzeMmsParameterUpdate();
}

uint32_t TavrinCardController_blank::analyzeMmsParameterUpdate()
{
    if (!m_isAddressBound) {
        MMSFUNC::FieldCollectionForZQ fields;
        const unsigned int quick = m_quickConfigOnAddress.setAddress(
            &fields, MMSFUNC::FieldCollectionForZQ::FIELD_SETUP, "Setup", "QuickConfig/On");
        const unsigned int ha =
            m_haControlOnAddress.setAddress(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_SETUP, "Setup", "HAControl/On");
        (void)m_quickConfigOnAddress.ignoreUserLevelRestriction();
        (void)m_haControlOnAddress.ignoreUserLevelRestriction();
        if (quick == 0 && ha == 0) {
            m_isAddressBound = true;
        }
    }
    const uint32_t result = executeUpdateMmsParameterAction();
    m_isFirstAnalysis = false;
    return result;
}

uint32_t TavrinCardController_blank::executeUpdateMmsParameterAction()
{
    JVariant quick;
    if (m_quickConfigOnAddress.getValue(quick) == 0) {
        const uint32_t value = quick.toUInt32();
        if (value != m_lastQuickConfigOn) {
            uint32_t updated = kBlankFail;
            if (value == 1) {
                if (!m_isFirstAnalysis && !m_isWarningMasked) {
                    (void)WMSG::requestWarningMessage("WMID_DANTE_NO_CARD_INSERTED");
                }
                updated = updateZqQuickConfigState(ZQ_QC_ON);
            } else if (value == 0) {
                updated = updateZqQuickConfigState(ZQ_QC_OFF);
            }
            if (updated == 0) {
                m_lastQuickConfigOn = value;
            }
        }
        (void)updateQviQuickConfigSettingState(ZQ_QC_SETTING_0);
    }

    JVariant ha;
    const unsigned int read = m_haControlOnAddress.getValue(ha);
    if (read == 0) {
        const uint32_t value = ha.toUInt32();
        if (value != m_lastHaControlOn) {
            m_lastHaControlOn = value;
            if (value == 1 && !m_isWarningMasked) {
                (void)WMSG::requestWarningMessage("WMID_DANTE_PLURAL_HA_CONTROL_DEVICE");
            }
        }
    }
    return read;
}

// The slot-setup model's console record, with the log line of what is missing.
IZqStatusInfo* TavrinCardController_blank::consoleRecord(ISlotSetupContInfo_HL12R*& control)
{
    control = getSlotSetupContInterface();
    if (control == nullptr) {
        J_DEVICELOG("[ERROR][SLOTCONT] getSlotSetupContInterface = NULL\n");
        return nullptr;
    }
    IZqStatusInfo* console = control->GetInsZqStatusInfo();
    if (console == nullptr) {
        J_DEVICELOG("[ERROR][SLOTCONT] GetInsZqStatusInfo = NULL\n");
    }
    return console;
}

uint32_t TavrinCardController_blank::updateZqQuickConfigState(EZqQuickConfigStatus status)
{
    ISlotSetupContInfo_HL12R* control = nullptr;
    IZqStatusInfo* console = consoleRecord(control);
    if (console == nullptr) {
        return kBlankFail;
    }
    if (status > ZQ_QC_ERROR) {
        J_DEVICELOG("[ERROR][SLOTCONT] updateZqQuickConfigState = new state error\n");
    }
    J_DEVICELOG("[SLOTCONT][STATE CHANGE] Zq-State = %d -> %d\n", static_cast<int>(console->GetQuickConfigStatus()),
                static_cast<int>(status));
    const uint32_t set = console->SetQuickConfigStatus(static_cast<int32_t>(status));
    return set | control->NotifyUpdateCallbackZq();
}

uint32_t TavrinCardController_blank::updateQviQuickConfigSettingState(EZqQuickConfigSettingStatus status)
{
    ISlotSetupContInfo_HL12R* control = nullptr;
    IZqStatusInfo* console = consoleRecord(control);
    if (console == nullptr) {
        return kBlankFail;
    }
    const uint32_t current = console->GetDanteSettingStatus();
    if (current == status) {
        return 0;
    }
    J_DEVICELOG("[SLOTCONT][STATE CHANGE] ZQ Dante-Setting = %d -> %d\n", static_cast<int>(current),
                static_cast<int>(status));
    const uint32_t set = console->SetDanteSettingStatus(static_cast<int32_t>(status));
    return set | control->NotifyUpdateCallbackZq();
}

uint32_t TavrinCardController_blank::checkFirmware()
{
    TavrinUpdateAccessor* card = TavrinUpdateAccessor::get(UPDATE_TARGET_CARD);
    if (card == nullptr) {
        return kBlankFail;
    }
    const std::string folder = TavrinProductInfo::getInstance().storagePath();
    DANTE_CTRL::TavrinDanteFirmwareHolder holder;
    uint32_t result = 0;
    if (holder.load(folder.c_str(), kFirmwarePrefix, kFirmwareExtension) == 0) {
        std::map<std::string, JVariant> info;
        const char* name = holder.getLoadedFileName();
        info["FirmwareFilename"] = JVariant(name != nullptr ? name : "", kFileNameBytes);
        info["Denominator"] = JVariant(100u);
        result |= card->setStatus(UPDATE_STATUS_NONE);
        result |= card->setAbortEnable(false);
        result |= card->setProgress(0, 100);
        result |= card->registerUpdateInfo(false, info);
    } else {
        result |= card->setStatus(UPDATE_STATUS_NONE);
        result |= card->setAbortEnable(false);
        result |= card->registerUpdateInfo(false, std::map<std::string, JVariant>());
        J_DEVICELOG("[i] Load firmware failed: %s/%s%s\n", folder.c_str(), kFirmwarePrefix, "*.dnt");
    }
    return result;
}

uint32_t TavrinCardController_blank::setupFirmware()
{
    TavrinUpdateAccessor* card = TavrinUpdateAccessor::get(UPDATE_TARGET_CARD);
    if (card == nullptr) {
        return kBlankFail;
    }
    uint32_t result = card->setStatus(UPDATE_STATUS_NONE);
    result |= card->setAbortEnable(false);
    result |= card->registerUpdateInfo(false, std::map<std::string, JVariant>());
    J_DEVICELOG("[i] No valid Dante firmware\n");
    return result;
}

uint32_t TavrinCardController_blank::onEventRequested(EModelSlotEvent event)
{
    switch (event) {
    case SLOT_EVENT_FIRMWARE_CHECK:
        return checkFirmware();
    case SLOT_EVENT_FIRMWARE_SETUP:
        return setupFirmware();
    case SLOT_EVENT_WARNING_MASK_ON:
        m_isWarningMasked = true;
        return kBlankFail;
    case SLOT_EVENT_WARNING_MASK_OFF:
        m_isWarningMasked = false;
        return kBlankFail;
    default:
        return kBlankFail;
    }
}

}  // namespace TAVRIN
