// What the panel system gets from the layers above it: the base view
// layer, the foot switch reader, the panel-event forwarder, the GUI's event
// sender and the service tools (diagnosis, debug commands, fader
// calibration, fader inspection, colour calibration).
#ifndef TAVRINHUI_VIEWLAYER_TAVRINHUISERVICEFACTORY_H
#define TAVRINHUI_VIEWLAYER_TAVRINHUISERVICEFACTORY_H

#include "TavrinHUI/PanelSystem/TavrinHUIServices.h"

namespace TAVRIN {

class TavrinHUIServiceFactory : public ITavrinHUIServiceFactory {
public:
    ITavrinHUIDiagnostics* createDiagnostics() override;
    ITavrinHUIDebug* createDebug() override;
    ITavrinHUICalibrationService* createCalibration() override;
    ITavrinHUICalibrationService* createFaderIQC() override;
    ITavrinHUICalibrationService* createChColorCalibration() override;
    ITavrinHUIFootSw* createFootSw() override;
    ITavrinHUIPanelEventForGUI* createPanelEventForGUI() override;
    ITavrinHUIEventSender* createEventSender() override;
    HUISYSTEM::HUIView* createBaseLayer(HUISYSTEM::ViewInfo& info, HUISYSTEM::HUIObject* parent) override;
};

}  // namespace TAVRIN

#endif
