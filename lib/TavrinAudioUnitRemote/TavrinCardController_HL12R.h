// The HL12-R Dante card's controller.
#ifndef TAVRINAUDIOUNITREMOTE_TAVRINCARDCONTROLLER_HL12R_H
#define TAVRINAUDIOUNITREMOTE_TAVRINCARDCONTROLLER_HL12R_H

#include "SCPMMS/scpmms_ScpParameter.h"
#include "TavrinAudioUnitRemote/Adaptor/CardControllerBase.h"
#include "TavrinAudioUnitRemote/TavrinSlotDefine.h"

namespace TAVRIN {

class TavrinCardController_HL12R : public CARDSLOT::CardControllerBase {
public:
    TavrinCardController_HL12R() = default;
    ~TavrinCardController_HL12R() override = default;

    uint32_t initializeModule() { return 0x80000000u; }
    uint32_t finalizeModule() { return 0x80000000u; }
    uint32_t parameterSetup(SCPMMS::FacadeCollection&) { return 0x80000000u; }
    uint32_t parameterTerminate(SCPMMS::FacadeCollection&) { return 0x80000000u; }
};

}  // namespace TAVRIN

#endif  // TAVRINAUDIOUNITREMOTE_TAVRINCARDCONTROLLER_HL12R_H
