// What the panel system gets from the layers above it: the base view
// layer, the foot switch reader, the panel-event forwarder and the GUI's
// event sender. The calibration, diagnosis, debug, inspection and colour
// services live in their own library and are not made here.
#ifndef TAVRINHUI_VIEWLAYER_TAVRINHUISERVICEFACTORY_H
#define TAVRINHUI_VIEWLAYER_TAVRINHUISERVICEFACTORY_H

#include "TavrinHUI/PanelSystem/TavrinHUIServices.h"

namespace TAVRIN {

class TavrinHUIServiceFactory : public ITavrinHUIServiceFactory {
public:
    ITavrinHUIDiagnostics* createDiagnostics() override { return nullptr; }
    ITavrinHUIDebug* createDebug() override { return nullptr; }
    ITavrinHUICalibrationService* createCalibration() override { return nullptr; }
    ITavrinHUICalibrationService* createFaderIQC() override { return nullptr; }
    ITavrinHUICalibrationService* createChColorCalibration() override { return nullptr; }
    ITavrinHUIFootSw* createFootSw() override;
    ITavrinHUIPanelEventForGUI* createPanelEventForGUI() override;
    ITavrinHUIEventSender* createEventSender() override;
    HUISYSTEM::HUIView* createBaseLayer(HUISYSTEM::ViewInfo& info, HUISYSTEM::HUIObject* parent) override;
};

}  // namespace TAVRIN

#endif
