// The base of every panel object: a tree of parents and children, up to 50
// parameter slots bound to the model, a tag, visibility combined with the
// ancestors', and timers reached through the panel system.
#ifndef UI_HUISYSTEM_HUI_HUIOBJECT_H
#define UI_HUISYSTEM_HUI_HUIOBJECT_H

#include "ModelFramework/IModelDataObserver.h"
#include "ModelFramework/IModelNodeObserver.h"
#include "UI/HUISystem/hui_HUIString.h"
#include "UI/HUISystem/hui_IHUISystem.h"
#include "UI/HUISystem/hui_ObjectTimer.h"
#include "UI/HUISystem/hui_ParameterAddressCache.h"
#include "UI/HUISystem/hui_Result.h"

#include <list>
#include <vector>

namespace ModelFramework {
class TempModelData;
}

namespace HUISYSTEM {

class HUIObject : public ModelFramework::IModelDataObserver,
                  public ModelFramework::IModelNodeObserver,
                  public IObjectTimerObserver {
public:
    static const unsigned int kMaxSlots = 50;
    typedef bool (HUIObject::*ModelValueChangedHandler)(HUIObject& object, unsigned int slot,
                                                        const ModelFramework::IModelData& data);

    explicit HUIObject(HUIObject* parent);
    unsigned int dataChanged(const ModelFramework::IModelData& data, unsigned int kind) override;
    ~HUIObject() override;
    virtual unsigned int objectKind() const { return 0; }
    virtual unsigned int show();
    virtual unsigned int hide();
    virtual bool evaluateParameterAddress(const HUIObject& requester, HUIString& address) const;
    virtual bool hasParameterAddressEvaluator(const HUIObject& requester) const;
    virtual bool multiParameter() const { return true; }
    virtual unsigned int update(bool forced, bool treeWide);
    virtual bool modelValueChangedHandler(HUIObject& object, unsigned int slot,
                                          const ModelFramework::IModelData& data);
    virtual unsigned int modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data);
    unsigned int dataChanged(const ModelFramework::IModelDataCollection& collection, const unsigned int* address,
                             size_t count, unsigned int kind) override;
    unsigned int onTimer(unsigned int timerId, unsigned int count) override;
    virtual IHUISystem& getHUISystem();
    virtual const IHUISystem& getHUISystem() const;
    virtual unsigned int checkVisibleState();

    unsigned int setParent(HUIObject* parent);
    HUIObject* parent() const { return m_pParent; }
    std::list<HUIObject*>& children() { return m_Children; }
    const std::list<HUIObject*>& children() const { return m_Children; }
    unsigned int addChild(HUIObject* child);
    unsigned int deleteChild(HUIObject* child);

    bool isVisible() const;
    unsigned int setDebuggable(bool on);
    bool debuggable() const { return m_Debuggable; }
    unsigned int setTag(unsigned int tag);
    unsigned int tag() const { return m_Tag; }
    HUIObject* findChildByTag(unsigned int tag, unsigned int mask) const;
    unsigned int setHelpId(const HUIString& id);
    const HUIString& helpId() const { return m_HelpId; }

    unsigned int setCollections(ModelFramework::IModelDataCollection* models,
                                Expression::IExpressionCollection* expressions);
    ModelFramework::IModelDataCollection* modelDataCollection() const { return m_pModels; }
    Expression::IExpressionCollection* expressionCollection() const { return m_pExpressions; }
    unsigned int setLocalCollections(ModelFramework::IModelDataCollection* models,
                                     Expression::IExpressionCollection* expressions);
    ModelFramework::IModelDataCollection* localModelDataCollection() const;
    Expression::IExpressionCollection* localExpressionCollection() const;

    unsigned int setParameterName(const HUIString& name, unsigned int slot, bool updateNow);
    unsigned int setParameterList(const std::vector<HUIString>& names);
    unsigned int resizeParameterList(unsigned int slot);
    const HUIString& parameterName(unsigned int slot) const;
    const std::vector<HUIString>& parameterList() const { return m_Names; }
    ModelFramework::IModelData* modelData(unsigned int slot) const;
    Expression::IExpression* expression(unsigned int slot) const;
    unsigned int setExpression(Expression::IExpression* expression, unsigned int slot, bool updateNow);
    unsigned int modelData(ModelFramework::TempModelData& out, const HUIString& address) const;
    unsigned int modelData(ModelFramework::TempModelData& out, const unsigned int* address, size_t count) const;
    unsigned int refreshAddress(bool updateNow);
    // The tree was built again: every slot of this object and of its
    // descendants binds its address anew.
    unsigned int rebindAddress(bool updateNow);

    void setCallbackTarget(HUIObject* target) { m_pCallbackTarget = target; }
    void setModelValueChangedHandler(ModelValueChangedHandler handler) { m_Handler = handler; }

    unsigned int addTimer(unsigned int timerId, unsigned int periodMs, bool oneShot);
    unsigned int deleteTimer(unsigned int timerId, bool releaseOnly);
    IObjectTimer& getTimer(unsigned int timerId);
    const IObjectTimer& getTimer(unsigned int timerId) const;

    static const HUIString NullString;

protected:
    // The visible flag alone, without re-evaluating anything.
    void setShownFlag(bool visible) { m_Visible = visible; }
    // Soft assertion at a line of this framework's object source.
    static void softAssert(unsigned int line);

private:
    HUIObject(const HUIObject&) = delete;
    HUIObject& operator=(const HUIObject&) = delete;
    unsigned int applyModelChange(unsigned int slot, const ModelFramework::IModelData& data);
    // Runs step on every slot of this object, then on its descendants.
    template <typename Step>
    unsigned int walkSlots(Step step, bool updateNow);
    bool hasSlot(unsigned int slot) const { return slot < m_Slots.size(); }

    HUIObject* m_pParent;
    std::list<HUIObject*> m_Children;
    ModelFramework::IModelDataCollection* m_pModels;
    Expression::IExpressionCollection* m_pExpressions;
    ModelFramework::IModelDataCollection* m_pLocalModels;
    Expression::IExpressionCollection* m_pLocalExpressions;
    std::vector<ParameterAddressCache> m_Slots;
    std::vector<HUIString> m_Names;
    unsigned int m_Tag;
    bool m_Visible;
    bool m_Debuggable;
    HUIString m_HelpId;
    HUIObject* m_pCallbackTarget;
    ModelValueChangedHandler m_Handler;
    // Timers this object added: deleted with it, so no timer calls a
    // destroyed observer.
    std::vector<unsigned int> m_TimerIds;
};

}  // namespace HUISYSTEM

#endif
