// The controller of an empty slot: it watches the quick-config and HA
// control switches and tells the user that no card is there to serve them.
#ifndef TAVRINAUDIOUNITREMOTE_TAVRINCARDCONTROLLER_BLANK_H
#define TAVRINAUDIOUNITREMOTE_TAVRINCARDCONTROLLER_BLANK_H

#include "MMSFunc/mmsf_MMSAddress.h"
#include "SCPMMS/scpmms_ScpParameter.h"
#include "TavrinAudioUnitRemote/Adaptor/CardControllerBase.h"
#include "TavrinAudioUnitRemote/TavrinSlotDefine.h"
#include "TavrinAudioUnitRemote/Core/DANTE/CSlotSetupUiInfo_HL12R.h"

namespace TAVRIN {

class TavrinCardController_blank : public CARDSLOT::CardControllerBase, public IUiEventObserver {
public:
    // The switches are compared once per this many milliseconds of ticks.
    static constexpr uint32_t kAnalysisPeriodMs = 100;

    TavrinCardController_blank();
    ~TavrinCardController_blank() override = default;

    uint32_t onCyclicEvent(unsigned int elapsedMs) override;
    uint32_t onEventRequested(EModelSlotEvent event) override;
    uint32_t onUnitIdentify(ESlotSetupDataTargetIndex, unsigned char) override { return 0; }
    uint32_t onUnitMute(ESlotSetupDataTargetIndex, unsigned char) override { return 0; }

    uint32_t initializeModule();
    uint32_t finalizeModule();
    uint32_t parameterSetup(SCPMMS::FacadeCollection&) { return 0; }
    uint32_t parameterTerminate(SCPMMS::FacadeCollection&) { return 0; }

private:
    uint32_t analyzeMmsParameterUpdate();
    uint32_t executeUpdateMmsParameterAction();
    uint32_t updateZqQuickConfigState(EZqQuickConfigStatus status);
    uint32_t updateQviQuickConfigSettingState(EZqQuickConfigSettingStatus status);
    static IZqStatusInfo* consoleRecord(ISlotSetupContInfo_HL12R*& control);
    uint32_t checkFirmware();
    uint32_t setupFirmware();

    MMSFUNC::MMSAddress m_quickConfigOnAddress;
    MMSFUNC::MMSAddress m_haControlOnAddress;
    bool m_isAddressBound;
    bool m_isFirstAnalysis;
    uint32_t m_lastQuickConfigOn;
    uint32_t m_lastHaControlOn;
    bool m_isWarningMasked;
    // Per controller: a controller made for a re-inserted blank starts
    // its period afresh.
    uint32_t m_elapsedMs;
};

}  // namespace TAVRIN

#endif  // TAVRINAUDIOUNITREMOTE_TAVRINCARDCONTROLLER_BLANK_H
