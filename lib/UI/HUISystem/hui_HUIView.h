// Views: one screen of the panel logic, created on demand by its holder,
// which keeps the view's memory across openings.
#ifndef UI_HUISYSTEM_HUI_HUIVIEW_H
#define UI_HUISYSTEM_HUI_HUIVIEW_H

#include "UI/HUISystem/hui_EntityListeners.h"
#include "UI/HUISystem/hui_HUIObject.h"

#include <map>
#include <new>

namespace HUISYSTEM {

// A view's name and its stored values. It belongs to the holder, so the values outlive a HUIView
// that is deleted on closing.
class ViewInfo {
public:
    explicit ViewInfo(const char* viewName) : m_ViewName(viewName) {}
    virtual ~ViewInfo() {}
    const HUIString& getViewName() const { return m_ViewName; }
    unsigned int setViewMemory(const HUIString& name, const JVariant& value);
    // An unknown name gets a default JVariant added, so asking also creates. The reference stays
    // good when other names are added, as map entries do not move.
    JVariant& getViewMemory(const HUIString& name) { return m_Memory[name]; }

private:
    HUIString m_ViewName;
    std::map<HUIString, JVariant> m_Memory;
};

// Base of the concrete views. openView(), refreshView() and closeView() fix the order of the
// steps, and derived classes fill in the event methods they need.
class HUIView : public HUIObject,
                public IHUISwitchEventListener,
                public IHUIFaderEventListener,
                public IHUIEncoderEventListener {
public:
    HUIView(ViewInfo& info, HUIObject* parent);
    unsigned int objectKind() const override { return 2; }
    unsigned int modelValueChanged(unsigned int, const ModelFramework::IModelData&) override { return RES_NONE; }
    // A failing result stops the opening before the refresh and show steps.
    virtual unsigned int eventOpen(const HUIOptions&) { return RES_NONE; }
    virtual unsigned int eventRefresh() { return RES_NONE; }
    // Runs after show(); a failure here is reported but the view is not hidden again.
    virtual unsigned int eventOpened() { return RES_NONE; }
    virtual unsigned int eventClose() { return RES_NONE; }
    virtual unsigned int eventClosed() { return RES_NONE; }
    virtual unsigned int eventNotification(const HUIOptions&) { return RES_NONE; }
    unsigned int entityChanged(const HUISwitch&, IHUISwitchEventListener::SwitchReason) override { return RES_NONE; }
    unsigned int entityChanged(const HUIFader&, IHUIFaderEventListener::FaderReason) override { return RES_NONE; }
    unsigned int entityChanged(const HUIEncoder&, IHUIEncoderEventListener::EncoderReason) override
    {
        return RES_NONE;
    }

    ViewInfo& viewInfo() const { return m_Info; }
    unsigned int openView(const HUIOptions& options);
    unsigned int refreshView();
    unsigned int closeView();
    unsigned int notification(const HUIOptions& informations) { return eventNotification(informations); }
    JVariant getCondition(const HUIString& name, bool* ok) const { return getHUISystem().getCondition(name, ok); }
    unsigned int getComponent(UIComponents::IUIComponent*& component, const HUIString& name) const
    {
        return getHUISystem().getComponent(component, name);
    }

private:
    // Refers into the holder, whose destructor deletes the view before this ViewInfo goes away.
    ViewInfo& m_Info;
};

// Stands for one view name and owns at most one HUIView: getViewInstance() creates it and
// closeView() deletes it unless m_KeepInstance is set.
class ViewHolder {
public:
    ViewHolder(const char* viewName, bool keepInstance);
    virtual ~ViewHolder();
    // Asked before the instance is created, so an override cannot count on view() being non-null.
    virtual bool canOpen(const HUIOptions&) const { return true; }
    virtual bool canClose() const { return true; }
    // An override returns a new object, which the holder will delete; null makes getViewInstance()
    // fail.
    virtual HUIView* createInstance(HUIObject*) { return nullptr; }

    unsigned int initialize(HUIObject& parent);
    ViewInfo& viewInfo() { return m_Info; }
    unsigned int getViewInstance();
    unsigned int openView(const HUIOptions& options);
    unsigned int refreshView();
    unsigned int closeView();
    unsigned int notification(const HUIOptions& informations);
    unsigned int destroy();
    HUIView* view() const { return m_pView; }

private:
    // A copy would delete the same m_pView twice.
    ViewHolder(const ViewHolder&) = delete;
    ViewHolder& operator=(const ViewHolder&) = delete;

    HUIObject* m_pParent;
    ViewInfo m_Info;
    bool m_KeepInstance;
    HUIView* m_pView;
};

// Holder for a view class T whose constructor takes a ViewInfo reference and a parent. The view is
// given the holder's own info.
template <typename T>
class DefaultViewHolder : public ViewHolder {
public:
    DefaultViewHolder(const char* viewName, bool keepInstance) : ViewHolder(viewName, keepInstance) {}
    HUIView* createInstance(HUIObject* parent) override { return new (std::nothrow) T(viewInfo(), parent); }
};

}  // namespace HUISYSTEM

#endif
