#include "TavrinHUI/ViewLayer/TavrinHUIServiceFactory.h"

#include "TavrinHUI/HUIViewSection/TavrinHUIFootSw.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIGUIEventSender.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIPanelEventForGUI.h"
#include "TavrinHUI/ViewLayer/TavrinHUIViewLayerBase.h"

#include <new>

namespace TAVRIN {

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
