// The root of the panel object tree: it holds the model collections every
// object resolves in, the timers of all objects, the views by name and a
// queue that brings view events from any thread to the panel thread.
#ifndef UI_HUISYSTEM_HUI_HUISYSTEM_H
#define UI_HUISYSTEM_HUI_HUISYSTEM_H

#include "UI/HUISystem/hui_HUIEvent.h"
#include "UI/HUISystem/hui_HUIObject.h"
#include "UI/HUISystem/hui_HUIView.h"

#include <map>
#include <new>

namespace HUISYSTEM {

// Works only between initialize() and finalize(). As a HUIObject it is the parent given to the
// views, and as an IHUISystem it is what they call back into for components and conditions.
class HUISystem : public HUIObject, public IHUISystem {
public:
    HUISystem();
    ~HUISystem() override;

    // The HUIView constructor tests this number: it accepts a parent of kind 3, the system, or 2,
    // another view.
    unsigned int objectKind() const override { return 3; }
    IHUISystem& getHUISystem() override { return *this; }
    const IHUISystem& getHUISystem() const override { return *this; }

    virtual unsigned int run();
    ModelFramework::IModelDataCollection* modelDataCollection() const override
    {
        // The qualified name picks the method of HUIObject; an unqualified call would come back
        // here and never end.
        return HUIObject::modelDataCollection();
    }
    Expression::IExpressionCollection* expressionCollection() const override
    {
        return HUIObject::expressionCollection();
    }
    // Null before initialize() and after finalize().
    TimerManager* timerManager() const override { return m_pTimers; }
    unsigned int sendOpenViewEvent(const HUIString& viewName, const HUIOptions& options, bool queued) override;
    unsigned int sendRefreshViewEvent(const HUIString& viewName, bool queued) override;
    // A view that closes itself should pass queued as true, since a direct close may delete the
    // view while its own method is still running.
    unsigned int sendCloseViewEvent(const HUIString& viewName, bool queued) override;
    unsigned int sendNotificationEvent(const HUIOptions& informations, const HUIString& viewName,
                                       bool queued) override;
    unsigned int sendDispMessageEvent(unsigned int id, const std::vector<HUIString>& texts) override;
    unsigned int getComponent(UIComponents::IUIComponent*& component, const HUIString& name) const override;
    JVariant getCondition(const HUIString& name, bool* ok) const override;

    unsigned int initialize(PNLMutex& mutex, unsigned int queueCapacity, IHUIEventObserver& observer,
                            ModelFramework::IModelDataCollection& models, Expression::IExpressionCollection& expressions);
    unsigned int finalize();
    // The collection pointer doubles as the state flag: initialize() sets it and finalize() puts
    // it back to null.
    bool isInitialized() const { return HUIObject::modelDataCollection() != nullptr; }
    unsigned int onReceiveHUIEvent();
    unsigned int runEvent(const HUIEvent* event);
    unsigned int openView(const HUIString& viewName, const HUIOptions& options);
    unsigned int refreshView(const HUIString& viewName);
    unsigned int closeView(const HUIString& viewName);
    unsigned int notification(const HUIOptions& informations, const HUIString& viewName);
    ViewHolder* viewHolder(const HUIString& viewName) const;
    // T must derive from ViewHolder and have a constructor taking the name and the flag, as
    // DefaultViewHolder does. A failed allocation reaches installHolder() as null and gives
    // ERR_GENERAL.
    template <typename T>
    unsigned int addViewHolder(const char* viewName, bool keepInstance);
    unsigned int registComponent(UIComponents::IUIComponent& component, const HUIString& name);

private:
    unsigned int post(HUIEvent* event);
    unsigned int installHolder(ViewHolder* holder);

    HUIEventQueue m_Queue;
    // Owned: installHolder() deletes a replaced holder and finalize() deletes the rest.
    std::map<HUIString, ViewHolder*> m_Holders;
    // Not owned, and left as it is by finalize().
    std::map<HUIString, UIComponents::IUIComponent*> m_Components;
    TimerManager* m_pTimers;
};

template <typename T>
unsigned int HUISystem::addViewHolder(const char* viewName, bool keepInstance)
{
    return installHolder(new (std::nothrow) T(viewName, keepInstance));
}

}  // namespace HUISYSTEM

#endif
