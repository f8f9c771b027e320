// What the GUI hub needs of the user-defined keys' manager: made over the
// GUI's model-data collection when the tree is ready, asked to rebuild its
// keys and handed the panel events of the user-defined keys and the foot
// switch. The manager lives in a library above the hub, which registers its
// creator; without one the hub makes no manager.
#ifndef TAVRINGUI_ITAVRINUDKEYMANAGER_H
#define TAVRINGUI_ITAVRINUDKEYMANAGER_H

#include "UI/GUIWidget/PanelId.h"

namespace ModelFramework {
class IModelDataCollection;
}

namespace TAVRIN {

class ITavrinUDKeyManager {
public:
    virtual ~ITavrinUDKeyManager() {}
    virtual unsigned int refreshAllKeys() = 0;
    virtual unsigned int panelButtonPress(const UIWidgets::PanelId& id) = 0;
    virtual unsigned int panelButtonRelease(const UIWidgets::PanelId& id) = 0;
    virtual unsigned int panelButtonRepeat(const UIWidgets::PanelId& id) = 0;
    virtual unsigned int panelButtonHold(const UIWidgets::PanelId& id) = 0;

    // Null when no manager could be made.
    typedef ITavrinUDKeyManager* (*Creator)(ModelFramework::IModelDataCollection& collection);
    static void setCreator(Creator creator);
    static Creator creator();
};

}  // namespace TAVRIN

#endif
