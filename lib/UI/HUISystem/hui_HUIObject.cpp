#include "UI/HUISystem/hui_HUIObject.h"

#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataCollection.h"
#include "ModelFramework/TempModelData.h"
#include "jlib/jlib_log.h"

#include <algorithm>

namespace HUISYSTEM {

const HUIString HUIObject::NullString;

NullHUISystem& NullHUISystem::getInstance()
{
    static NullHUISystem instance;
    return instance;
}

void HUIObject::softAssert(unsigned int line)
{
    jlib_cfg_dbgbrk("lib/UI/HUISystem/hui_HUIObject", line);
}

HUIObject::HUIObject(HUIObject* parent)
    : m_pParent(nullptr), m_pModels(nullptr), m_pExpressions(nullptr), m_pLocalModels(nullptr),
      m_pLocalExpressions(nullptr), m_Tag(0), m_Visible(true), m_Debuggable(true), m_pCallbackTarget(nullptr),
      m_Handler(nullptr)
{
    (void)setParent(parent);
}

HUIObject::~HUIObject()
{
    if (!m_TimerIds.empty() && m_pParent != nullptr) {
        TimerManager* timers = getHUISystem().timerManager();
        if (timers != nullptr) {
            for (unsigned int id : m_TimerIds) {
                (void)timers->deleteTimer(id, false);
            }
        }
    }
    for (ParameterAddressCache& slot : m_Slots) {
        (void)slot.clear(*this);
    }
    // Children outlive a parent only by mistake; they must not keep
    // pointing at it.
    for (HUIObject* child : m_Children) {
        if (child != nullptr && child->m_pParent == this) {
            child->m_pParent = nullptr;
        }
    }
    m_Children.clear();
    (void)setParent(nullptr);
}

unsigned int HUIObject::show()
{
    m_Visible = true;
    return checkVisibleState();
}

unsigned int HUIObject::hide()
{
    m_Visible = false;
    return checkVisibleState();
}

bool HUIObject::evaluateParameterAddress(const HUIObject&, HUIString&) const
{
    return false;
}

bool HUIObject::hasParameterAddressEvaluator(const HUIObject&) const
{
    return false;
}

unsigned int HUIObject::update(bool, bool)
{
    return RES_NONE;
}

bool HUIObject::modelValueChangedHandler(HUIObject&, unsigned int, const ModelFramework::IModelData&)
{
    return true;
}

unsigned int HUIObject::modelValueChanged(unsigned int, const ModelFramework::IModelData&)
{
    return RES_NONE;
}

unsigned int HUIObject::applyModelChange(unsigned int slot, const ModelFramework::IModelData& data)
{
    if (m_pCallbackTarget != nullptr && m_Handler != nullptr) {
        if ((m_pCallbackTarget->*m_Handler)(*this, slot, data)) {
            return RES_NONE;
        }
    }
    return modelValueChanged(slot, data);
}

unsigned int HUIObject::dataChanged(const ModelFramework::IModelData& data, unsigned int kind)
{
    if (kind != 1) {
        return RES_NONE;
    }
    for (unsigned int slot = 0; slot < m_Slots.size(); ++slot) {
        if (m_Slots[slot].modelData() == &data) {
            return applyModelChange(slot, data);
        }
    }
    return RES_NONE;
}

unsigned int HUIObject::dataChanged(const ModelFramework::IModelDataCollection& collection,
                                    const unsigned int* address, size_t count, unsigned int)
{
    if (address == nullptr || count == 0) {
        return ERR_OUT_OF_RANGE;
    }
    // The model hands its own collection; asking it for data is the same
    // lookup a slot's owner makes.
    ModelFramework::IModelDataCollection& models = const_cast<ModelFramework::IModelDataCollection&>(collection);
    unsigned int result = RES_NONE;
    for (unsigned int slot = 0; slot < m_Slots.size(); ++slot) {
        const std::vector<unsigned int>& number = m_Slots[slot].numAddress();
        if (number.empty() || !collection.isEqualNode(number.data(), address)) {
            continue;
        }
        ModelFramework::IModelData* data = nullptr;
        result = models.getModelData(data, address, count);
        if (isFailure(result)) {
            continue;
        }
        if (data != nullptr) {
            result = applyModelChange(slot, *data);
            (void)data->release();
        }
        break;
    }
    return result;
}

unsigned int HUIObject::onTimer(unsigned int, unsigned int)
{
    return RES_NONE;
}

IHUISystem& HUIObject::getHUISystem()
{
    if (m_pParent == nullptr) {
        softAssert(__LINE__);
        return NullHUISystem::getInstance();
    }
    return m_pParent->getHUISystem();
}

const IHUISystem& HUIObject::getHUISystem() const
{
    if (m_pParent == nullptr) {
        softAssert(__LINE__);
        return NullHUISystem::getInstance();
    }
    return static_cast<const HUIObject*>(m_pParent)->getHUISystem();
}

unsigned int HUIObject::checkVisibleState()
{
    unsigned int all = RES_NONE;
    // A child may leave the list while it re-evaluates: walk a copy.
    const std::list<HUIObject*> children = m_Children;
    for (HUIObject* child : children) {
        all |= child->checkVisibleState();
    }
    return isFailure(all) ? ERR_UNEXPECTED : RES_NONE;
}

unsigned int HUIObject::setParent(HUIObject* parent)
{
    if (m_pParent != nullptr && m_pParent != parent) {
        (void)m_pParent->deleteChild(this);
    }
    if (parent != nullptr) {
        (void)setCollections(parent->modelDataCollection(), parent->expressionCollection());
        (void)setDebuggable(parent->debuggable());
        if (m_pParent != parent) {
            (void)parent->addChild(this);
        }
    }
    m_pParent = parent;
    return RES_NONE;
}

unsigned int HUIObject::addChild(HUIObject* child)
{
    if (child == nullptr) {
        return ERR_GENERAL;
    }
    m_Children.push_back(child);
    return RES_NONE;
}

unsigned int HUIObject::deleteChild(HUIObject* child)
{
    if (child == nullptr) {
        return ERR_GENERAL;
    }
    m_Children.remove(child);
    return RES_NONE;
}

bool HUIObject::isVisible() const
{
    for (const HUIObject* o = this; o != nullptr; o = o->m_pParent) {
        if (!o->m_Visible) {
            return false;
        }
    }
    return true;
}

unsigned int HUIObject::setDebuggable(bool on)
{
    m_Debuggable = on;
    for (HUIObject* child : m_Children) {
        (void)child->setDebuggable(on);
    }
    (void)update(false, true);
    return RES_NONE;
}

unsigned int HUIObject::setTag(unsigned int tag)
{
    m_Tag = tag;
    (void)update(false, false);
    return RES_NONE;
}

HUIObject* HUIObject::findChildByTag(unsigned int tag, unsigned int mask) const
{
    for (HUIObject* child : m_Children) {
        if ((child->m_Tag & mask) == tag) {
            return child;
        }
    }
    return nullptr;
}

unsigned int HUIObject::setHelpId(const HUIString& id)
{
    m_HelpId = id;
    return RES_NONE;
}

unsigned int HUIObject::setCollections(ModelFramework::IModelDataCollection* models,
                                       Expression::IExpressionCollection* expressions)
{
    if (models == m_pModels && expressions == m_pExpressions) {
        return RES_NONE;
    }
    m_pModels = models;
    m_pExpressions = expressions;
    for (HUIObject* child : m_Children) {
        (void)child->setCollections(models, expressions);
    }
    if (!m_Names.empty()) {
        (void)setParameterList(std::vector<HUIString>(m_Names));
    }
    return RES_NONE;
}

unsigned int HUIObject::setLocalCollections(ModelFramework::IModelDataCollection* models,
                                            Expression::IExpressionCollection* expressions)
{
    m_pLocalModels = models;
    m_pLocalExpressions = expressions;
    (void)setParameterList(std::vector<HUIString>(m_Names));
    return RES_NONE;
}

ModelFramework::IModelDataCollection* HUIObject::localModelDataCollection() const
{
    if (m_pLocalModels != nullptr) {
        return m_pLocalModels;
    }
    return m_pParent != nullptr ? m_pParent->localModelDataCollection() : nullptr;
}

Expression::IExpressionCollection* HUIObject::localExpressionCollection() const
{
    if (m_pLocalExpressions != nullptr) {
        return m_pLocalExpressions;
    }
    return m_pParent != nullptr ? m_pParent->localExpressionCollection() : m_pExpressions;
}

unsigned int HUIObject::setParameterName(const HUIString& name, unsigned int slot, bool updateNow)
{
    if (name.isEmpty()) {
        return ERR_GENERAL;
    }
    if (isFailure(resizeParameterList(slot))) {
        softAssert(__LINE__);
        return ERR_GENERAL;
    }
    (void)m_Slots[slot].set(*this, name);
    m_Names[slot] = name;
    if (updateNow) {
        (void)update(true, false);
    }
    return RES_NONE;
}

unsigned int HUIObject::setParameterList(const std::vector<HUIString>& names)
{
    if (names.empty()) {
        return ERR_GENERAL;
    }
    for (unsigned int i = 0; i < names.size(); ++i) {
        (void)setParameterName(names[i], i, false);
    }
    (void)update(false, false);
    return RES_NONE;
}

unsigned int HUIObject::resizeParameterList(unsigned int slot)
{
    if (slot >= kMaxSlots) {
        softAssert(__LINE__);
        return ERR_OUT_OF_RANGE;
    }
    while (m_Slots.size() <= slot) {
        m_Slots.emplace_back();
        m_Names.emplace_back();
    }
    return RES_NONE;
}

const HUIString& HUIObject::parameterName(unsigned int slot) const
{
    if (!hasSlot(slot)) {
        softAssert(__LINE__);
        return NullString;
    }
    return m_Names[slot];
}

ModelFramework::IModelData* HUIObject::modelData(unsigned int slot) const
{
    return hasSlot(slot) ? m_Slots[slot].modelData() : nullptr;
}

Expression::IExpression* HUIObject::expression(unsigned int slot) const
{
    if (!hasSlot(slot)) {
        softAssert(__LINE__);
        return nullptr;
    }
    return m_Slots[slot].expression();
}

unsigned int HUIObject::setExpression(Expression::IExpression* expression, unsigned int slot, bool updateNow)
{
    if (!hasSlot(slot)) {
        softAssert(__LINE__);
        return ERR_OUT_OF_RANGE;
    }
    m_Slots[slot].setExpression(expression);
    if (updateNow) {
        (void)update(false, false);
    }
    return RES_NONE;
}

unsigned int HUIObject::modelData(ModelFramework::TempModelData& out, const HUIString& address) const
{
    return ParameterAddressCache::tempModelData(out, *this, address);
}

unsigned int HUIObject::modelData(ModelFramework::TempModelData& out, const unsigned int* address,
                                  size_t count) const
{
    if (address == nullptr || count == 0) {
        return ERR_GENERAL;
    }
    ModelFramework::IModelData* data = nullptr;
    if (m_pModels != nullptr && isFailure(m_pModels->getModelData(data, address, count))) {
        data = nullptr;
    }
    (void)out.initialize(data);
    return RES_NONE;
}

template <typename Step>
unsigned int HUIObject::walkSlots(Step step, bool updateNow)
{
    for (ParameterAddressCache& slot : m_Slots) {
        (void)step(slot, *this);
    }
    for (HUIObject* child : m_Children) {
        (void)child->walkSlots(step, updateNow);
    }
    if (updateNow) {
        (void)update(true, true);
    }
    return RES_NONE;
}

unsigned int HUIObject::refreshAddress(bool updateNow)
{
    return walkSlots([](ParameterAddressCache& slot, HUIObject& owner) { return slot.refresh(owner); }, updateNow);
}

unsigned int HUIObject::rebindAddress(bool updateNow)
{
    return walkSlots([](ParameterAddressCache& slot, HUIObject& owner) { return slot.rebind(owner); }, updateNow);
}

unsigned int HUIObject::addTimer(unsigned int timerId, unsigned int periodMs, bool oneShot)
{
    TimerManager* timers = getHUISystem().timerManager();
    if (timers == nullptr) {
        return ERR_GENERAL;
    }
    const unsigned int result = timers->addTimer(timerId, periodMs, oneShot, *this);
    if (!isFailure(result) && std::find(m_TimerIds.begin(), m_TimerIds.end(), timerId) == m_TimerIds.end()) {
        m_TimerIds.push_back(timerId);
    }
    return result;
}

unsigned int HUIObject::deleteTimer(unsigned int timerId, bool releaseOnly)
{
    TimerManager* timers = getHUISystem().timerManager();
    if (timers == nullptr) {
        return ERR_GENERAL;
    }
    if (!releaseOnly) {
        m_TimerIds.erase(std::remove(m_TimerIds.begin(), m_TimerIds.end(), timerId), m_TimerIds.end());
    }
    return timers->deleteTimer(timerId, releaseOnly);
}

IObjectTimer& HUIObject::getTimer(unsigned int timerId)
{
    TimerManager* timers = getHUISystem().timerManager();
    if (timers == nullptr) {
        return NullObjectTimer::getInstance();
    }
    return timers->getTimer(timerId);
}

const IObjectTimer& HUIObject::getTimer(unsigned int timerId) const
{
    TimerManager* timers = getHUISystem().timerManager();
    if (timers == nullptr) {
        return NullObjectTimer::getInstance();
    }
    return static_cast<const TimerManager*>(timers)->getTimer(timerId);
}

}  // namespace HUISYSTEM
