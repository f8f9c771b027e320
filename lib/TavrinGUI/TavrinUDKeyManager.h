// The user-defined keys' manager as the GUI hub holds it: made over the GUI's
// model-data collection when the tree is ready, asked to refresh its keys and
// handed the panel events of the user-defined keys and the foot switch. The
// keys themselves belong to the user-defined key views; none is bound here.
#ifndef TAVRINGUI_TAVRINUDKEYMANAGER_H
#define TAVRINGUI_TAVRINUDKEYMANAGER_H

#include "UI/GUIWidget/PanelId.h"

namespace ModelFramework {
class IModelDataCollection;
}

namespace TAVRIN {

class TavrinUDKeyManager {
public:
    explicit TavrinUDKeyManager(ModelFramework::IModelDataCollection& collection) : m_collection(collection) {}
    virtual ~TavrinUDKeyManager() {}
    virtual unsigned int refreshAllKeys() { return 0; }
    // Each passes the event to the key bound to that element, if any.
    virtual unsigned int panelButtonPress(const UIWidgets::PanelId&) { return 0; }
    virtual unsigned int panelButtonRelease(const UIWidgets::PanelId&) { return 0; }
    virtual unsigned int panelButtonRepeat(const UIWidgets::PanelId&) { return 0; }
    virtual unsigned int panelButtonHold(const UIWidgets::PanelId&) { return 0; }
    ModelFramework::IModelDataCollection& collection() const { return m_collection; }

private:
    ModelFramework::IModelDataCollection& m_collection;
};

}  // namespace TAVRIN

#endif
