/*
 * Decides which entity drives the physical elements registered under a board/element key. Each key
 * owns a stack of entities ordered by priority; refresh connects the first visible one and
 * disconnects the rest. Connecting makes the entity an observer of the elements, and model notices
 * are passed on only while it is connected. The elements must be registered before an entity
 * initializes with their key, because the stack is looked up at that moment only.
 */
#include "UI/HUISystem/hui_HUIEntity.h"

#include "UI/HUISystem/hui_HUIView.h"
#include "jlib/jlib_log.h"

#include <algorithm>
#include <map>

namespace HUISYSTEM {

namespace {

// A map keeps its entries in place when others come or go, so the stack pointers that entities
// hold stay valid until their own key is erased.
typedef std::map<HUIString, HUIEntityStack> ElementRegistry;

ElementRegistry& elementRegistry()
{
    static ElementRegistry registry;
    return registry;
}

}  // namespace

// Copies the pointers only: each entity's m_pStack still names the original, which is why the
// destructor and replaceElements compare it with this.
HUIEntityStack::HUIEntityStack(const HUIEntityStack& other)
    : m_Entities(other.m_Entities), m_Elements(other.m_Elements)
{
}

HUIEntityStack& HUIEntityStack::operator=(const HUIEntityStack& other)
{
    m_Entities = other.m_Entities;
    m_Elements = other.m_Elements;
    return *this;
}

HUIEntityStack::~HUIEntityStack()
{
    // Works on a copy with the own list already empty, so an entity that unregisters from within
    // its callback changes nothing being walked.
    const std::list<HUIEntity*> entities = m_Entities;
    m_Entities.clear();
    for (HUIEntity* entity : entities) {
        if (entity != nullptr && entity->m_pStack == this) {
            (void)entity->disconnectElements();
            // Last, because disconnectElements gives up without a stack. The entity's destructor
            // then no longer reaches for this one.
            entity->m_pStack = nullptr;
        }
    }
}

unsigned int HUIEntityStack::initialize(const std::vector<IUnknownElement*>& elements)
{
    m_Elements = elements;
    return RES_NONE;
}

unsigned int HUIEntityStack::initialize(IUnknownElement* elements, unsigned int count)
{
    if (elements == nullptr || count == 0) {
        return ERR_GENERAL;
    }
    m_Elements.resize(count);
    for (unsigned int i = 0; i < count; ++i) {
        m_Elements[i] = &elements[i];
    }
    return RES_NONE;
}

// Connected entities let go of the old elements first. Otherwise connectElements, called by
// refresh, would return early on m_Connected and leave them on the old ones.
unsigned int HUIEntityStack::replaceElements(const std::vector<IUnknownElement*>& elements)
{
    for (HUIEntity* entity : m_Entities) {
        if (entity != nullptr && entity->m_pStack == this) {
            (void)entity->disconnectElements();
        }
    }
    (void)initialize(elements);
    return refresh();
}

unsigned int HUIEntityStack::registEntity(HUIEntity& entity)
{
    if (std::find(m_Entities.begin(), m_Entities.end(), &entity) != m_Entities.end()) {
        return RES_IGNORED;
    }
    auto at = m_Entities.begin();
    for (; at != m_Entities.end(); ++at) {
        // Highest priority first, and a newcomer goes ahead of its equals: into 5, 3 a new 3 is
        // placed right after the 5.
        if (*at != nullptr && (*at)->priority() <= entity.priority()) {
            break;
        }
    }
    (void)m_Entities.insert(at, &entity);
    return refresh();
}

unsigned int HUIEntityStack::unregistEntity(HUIEntity& entity)
{
    auto it = std::find(m_Entities.begin(), m_Entities.end(), &entity);
    if (it == m_Entities.end()) {
        return refresh();
    }
    m_Entities.erase(it);
    // If it was not connected, its leaving changes nothing for the active one.
    if (entity.m_Connected) {
        (void)entity.disconnectElements();
        (void)refresh();
    }
    return RES_NONE;
}

unsigned int HUIEntityStack::refresh()
{
    HUIEntity* active = nullptr;
    for (HUIEntity* entity : m_Entities) {
        if (entity != nullptr && entity->isVisible()) {
            active = entity;
            break;
        }
    }
    // A copy: an entity may leave the stack from inside its callbacks.
    const std::list<HUIEntity*> entities = m_Entities;
    // The others let go before the active entity connects, since an element's first observer slot
    // refuses a newcomer while taken.
    for (HUIEntity* entity : entities) {
        if (entity != nullptr && entity != active) {
            (void)entity->disconnectElements();
        }
    }
    if (active != nullptr) {
        (void)active->connectElements();
    }
    return RES_NONE;
}

int _registElements(const HUIString& board, const HUIString& element, const std::vector<IUnknownElement*>& elements)
{
    const HUIString key = board + "/" + element;
    ElementRegistry& registry = elementRegistry();
    auto it = registry.find(key);
    if (it != registry.end()) {
        return static_cast<int>(it->second.replaceElements(elements));
    }
    // Made in place: a stack is never copied once entities may bind to it.
    return static_cast<int>(registry[key].initialize(elements));
}

int _unregistElements(const HUIString& board)
{
    ElementRegistry& registry = elementRegistry();
    for (auto it = registry.begin(); it != registry.end();) {
        // For the key SWTEST/Home and the board SWTEST the slash is at 6, the board's length.
        const unsigned int slash = it->first.indexOf('/');
        // The whole board name must match: "PNCOM2" leaves "PNCOM/..." alone.
        const bool match = slash != 0xFFFFFFFFu && slash == board.size() &&
                           std::equal(board.c_str(), board.c_str() + slash, it->first.c_str());
        if (match) {
            // Erasing destroys the stack, which disconnects its entities and clears their pointers
            // to it.
            it = registry.erase(it);
        } else {
            ++it;
        }
    }
    return static_cast<int>(RES_NONE);
}

HUIEntityStack* _getEntityStack(const HUIString& key)
{
    if (key.isEmpty()) {
        return nullptr;
    }
    ElementRegistry& registry = elementRegistry();
    // Uses find, not [], which would add an empty stack for an unknown key.
    auto it = registry.find(key);
    return it == registry.end() ? nullptr : &it->second;
}

HUIEntity::HUIEntity(HUIView* view) : HUIObject(view), m_pStack(nullptr), m_Priority(0), m_Connected(false) {}

HUIEntity::~HUIEntity()
{
    if (m_pStack != nullptr) {
        (void)m_pStack->unregistEntity(*this);
        m_pStack = nullptr;
    }
}

unsigned int HUIEntity::dataChanged(const ModelFramework::IModelData& data, unsigned int kind)
{
    // While disconnected, notices are dropped, so an entity's value can be out of date until it
    // connects again.
    return m_Connected ? HUIObject::dataChanged(data, kind) : RES_NONE;
}

unsigned int HUIEntity::dataChanged(const ModelFramework::IModelDataCollection& collection,
                                    const unsigned int* address, size_t count, unsigned int kind)
{
    return m_Connected ? HUIObject::dataChanged(collection, address, count, kind) : RES_NONE;
}

unsigned int HUIEntity::update(bool, bool)
{
    return RES_NONE;
}

unsigned int HUIEntity::modelValueChanged(unsigned int, const ModelFramework::IModelData&)
{
    (void)update(false, false);
    return RES_NONE;
}

unsigned int HUIEntity::checkVisibleState()
{
    return m_pStack != nullptr ? m_pStack->refresh() : RES_NONE;
}

unsigned int HUIEntity::reset()
{
    return RES_NONE;
}

unsigned int HUIEntity::elementsMoved(const std::vector<IUnknownElement*>&)
{
    return RES_NONE;
}

unsigned int HUIEntity::updateElement(IHUIElement&)
{
    return RES_NONE;
}

unsigned int HUIEntity::elementStateChanged(IHUIElement& element)
{
    (void)updateElement(element);
    return 0;
}

int HUIEntity::initialize(const char* elementName, unsigned int priority)
{
    if (elementName == nullptr) {
        return static_cast<int>(ERR_OUT_OF_RANGE);
    }
    // Leaves the old stack before its pointer is replaced; otherwise that stack would keep the
    // entity in its list.
    if (m_pStack != nullptr) {
        (void)unregist();
    }
    m_pStack = _getEntityStack(HUIString(elementName));
    m_Priority = priority;
    // Set before regist, whose refresh connects only a visible entity.
    setShownFlag(true);
    (void)regist();
    return static_cast<int>(RES_NONE);
}

unsigned int HUIEntity::regist()
{
    return m_pStack != nullptr ? m_pStack->registEntity(*this) : RES_NONE;
}

unsigned int HUIEntity::unregist()
{
    return m_pStack != nullptr ? m_pStack->unregistEntity(*this) : RES_NONE;
}

unsigned int HUIEntity::connectElements()
{
    if (m_pStack == nullptr) {
        return ERR_NOT_FOUND;
    }
    if (m_Connected) {
        return RES_NONE;
    }
    m_Elements = m_pStack->getElements();
    for (IUnknownElement* element : m_Elements) {
        if (element != nullptr) {
            (void)element->registerObserver(*this);
        }
    }
    // Set before elementsMoved, so code run from there sees a connected entity; a failure there
    // does not undo the connection.
    m_Connected = true;
    const unsigned int result = elementsMoved(m_Elements);
    if (isFailure(result)) {
        jlib_cfg_dbgbrk("lib/UI/HUISystem/hui_HUIEntity", 111);
    }
    return result;
}

unsigned int HUIEntity::disconnectElements()
{
    if (m_pStack == nullptr) {
        return ERR_NOT_FOUND;
    }
    if (!m_Connected) {
        return RES_NONE;
    }
    m_Connected = false;
    // The elements this entity registered with: after new elements came for
    // the key, the stack's array no longer holds them.
    for (IUnknownElement*& element : m_Elements) {
        if (element != nullptr) {
            (void)element->unregisterObserver(*this);
        }
        // Nulled rather than removed: elementsMoved gets a list of the same length whose null
        // entries say the elements are gone.
        element = nullptr;
    }
    const unsigned int result = elementsMoved(m_Elements);
    if (isFailure(result)) {
        jlib_cfg_dbgbrk("lib/UI/HUISystem/hui_HUIEntity", 149);
    }
    return result;
}

}  // namespace HUISYSTEM
