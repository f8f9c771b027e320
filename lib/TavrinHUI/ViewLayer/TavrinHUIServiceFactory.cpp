/*
 * Creates the view layer, input helpers and service tools on the heap and hands them out as
 * interface pointers, so the code that uses them needs none of the concrete headers. The factory
 * keeps no pointer to what it makes, and each call makes a new object. Where new is used here it
 * is the nothrow form: a failed allocation gives null instead of an exception, so callers have to
 * test the result.
 */
#include "TavrinHUI/ViewLayer/TavrinHUIServiceFactory.h"

#include "TavrinHUI/Diagnostics/TavrinHUICalibration.h"
#include "TavrinHUI/Diagnostics/TavrinHUIChColorCalibration.h"
#include "TavrinHUI/Diagnostics/TavrinHUIDebug.h"
#include "TavrinHUI/Diagnostics/TavrinHUIDiagnostics.h"
#include "TavrinHUI/Diagnostics/TavrinHUIFaderIQC.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIFootSw.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIGUIEventSender.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIPanelEventForGUI.h"
#include "TavrinHUI/ViewLayer/TavrinHUIViewLayerBase.h"

#include <new>

namespace TAVRIN {

ITavrinHUIDiagnostics* TavrinHUIServiceFactory::createDiagnostics()
{
    return new (std::nothrow) TavrinHUIDiagnostics();
}

ITavrinHUIDebug* TavrinHUIServiceFactory::createDebug()
{
    return new (std::nothrow) TavrinHUIDebug();
}

ITavrinHUICalibrationService* TavrinHUIServiceFactory::createChColorCalibration()
{
    return new (std::nothrow) TavrinHUIChColorCalibration();
}

ITavrinHUICalibrationService* TavrinHUIServiceFactory::createCalibration()
{
    return new (std::nothrow) TavrinHUICalibration();
}

ITavrinHUICalibrationService* TavrinHUIServiceFactory::createFaderIQC()
{
    // Goes through a free function instead of new, so no concrete class is named here.
    return createTavrinHUIFaderIQC();
}

ITavrinHUIFootSw* TavrinHUIServiceFactory::createFootSw()
{
    return new (std::nothrow) TavrinHUIFootSw();
}

ITavrinHUIPanelEventForGUI* TavrinHUIServiceFactory::createPanelEventForGUI()
{
    return new (std::nothrow) TavrinHUIPanelEventForGUI();
}

ITavrinHUIEventSender* TavrinHUIServiceFactory::createEventSender()
{
    return new (std::nothrow) TavrinHUIGUIEventSender();
}

HUISYSTEM::HUIView* TavrinHUIServiceFactory::createBaseLayer(HUISYSTEM::ViewInfo& info, HUISYSTEM::HUIObject* parent)
{
    return new (std::nothrow) TavrinHUIViewLayerBase(info, parent);
}

}  // namespace TAVRIN
