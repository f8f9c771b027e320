// Owns one key object per user-defined key and the foot switch, rebuilt
// whenever a control's assignment changes, and routes the panel's button
// events to them.
#ifndef TAVRINGUI_USERDEFINED_TAVRINUDKEYMANAGER_H
#define TAVRINGUI_USERDEFINED_TAVRINUDKEYMANAGER_H

#include <QObject>

#include "ModelFramework/IModelDataObserver.h"
#include "TavrinGUI/ITavrinUDKeyManager.h"

namespace ModelFramework {
class IModelData;
class IModelDataCollection;
}  // namespace ModelFramework

namespace TAVRIN {

class TavrinUDKey;

class TavrinUDKeyManager : public QObject, public ITavrinUDKeyManager, public ModelFramework::IModelDataObserver {
    Q_OBJECT
public:
    enum { SLOT_COUNT = 7, FOOT_SWITCH_SLOT = 6 };
    static constexpr unsigned int kFail = 0x80000000u;

    explicit TavrinUDKeyManager(ModelFramework::IModelDataCollection& collection);
    ~TavrinUDKeyManager() override;

    // The hub makes managers through this once it is registered.
    static void registerCreator();

    unsigned int setModelDataCollection(ModelFramework::IModelDataCollection* collection);
    unsigned int refreshAllKeys() override;
    unsigned int reconstructUDKeyItem(unsigned int slot);
    unsigned int deleteUDKeyItem(unsigned int slot);
    TavrinUDKey* getUDKeyItem(const UIWidgets::PanelId& id) const;
    unsigned int panelButtonPress(const UIWidgets::PanelId& id) override;
    unsigned int panelButtonRelease(const UIWidgets::PanelId& id) override;
    unsigned int panelButtonRepeat(const UIWidgets::PanelId& id) override;
    unsigned int panelButtonHold(const UIWidgets::PanelId& id) override;
    unsigned int dataChanged(const ModelFramework::IModelData& data, unsigned int reason) override;

    // Whether a slot's rebuild is queued (a change seen, not yet applied),
    // and how often the slot was built.
    bool isRebuildPending(unsigned int slot) const { return slot < SLOT_COUNT && m_pending[slot]; }
    unsigned int buildCount(unsigned int slot) const { return slot < SLOT_COUNT ? m_builds[slot] : 0u; }

private:
    enum Assignment { FUNCTION = 0, PARAMETER1, PARAMETER2, ASSIGNMENT_COUNT };
    // A locked console takes no key: the lock page alone lifts it.
    bool isLocked() const;
    void releaseBindings();
    void rebuildPending();

    ModelFramework::IModelDataCollection* m_collection;
    ModelFramework::IModelData* m_assignments[ASSIGNMENT_COUNT][SLOT_COUNT];
    ModelFramework::IModelData* m_lock;
    TavrinUDKey* m_keys[SLOT_COUNT];
    bool m_pending[SLOT_COUNT];
    unsigned int m_builds[SLOT_COUNT];
    bool m_rebuildQueued;
};

}  // namespace TAVRIN

#endif
