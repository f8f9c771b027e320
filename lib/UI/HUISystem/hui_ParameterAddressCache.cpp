/*
 * Binds a parameter slot of a panel object to whatever its address names. set() stores the name,
 * lets the owner and its parents rewrite it, and has refreshCache() replace the old binding. A
 * node address is kept as a number address, any other as a model data pointer; the owner is
 * registered as observer in both cases, and the kind found selects the expression. refresh() and
 * rebind() start again from the stored name. Observers are taken off only in clearCache(), which
 * needs the owner; the destructor and move assignment just release the data.
 */
#include "UI/HUISystem/hui_ParameterAddressCache.h"

#include "Expression/IExpressionCollection.h"
#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataCollection.h"
#include "ModelFramework/TempModelData.h"
#include "UI/HUISystem/hui_HUIObject.h"
#include "jlib/jlib_log.h"

namespace HUISYSTEM {

namespace {

struct SlotTarget {
    // Points into the address string and is no copy, so that string must outlive this struct.
    const char* text = nullptr;
    size_t length = 0;
    ModelFramework::IModelDataCollection* models = nullptr;
    Expression::IExpressionCollection* expressions = nullptr;
};

// "$address" resolves in the nearest local collections without the "$";
// anything else in the global ones. False for an empty address.
bool chooseSlotTarget(const HUIObject& owner, const HUIString& address, SlotTarget& out)
{
    if (address.isEmpty()) {
        return false;
    }
    // "$ab" with length 3 becomes "ab" with length 2.
    if (address[0] == '$') {
        out.text = address.c_str() + 1;
        out.length = address.size() - 1;
        out.models = owner.localModelDataCollection();
        out.expressions = owner.localExpressionCollection();
    } else {
        out.text = address.c_str();
        out.length = address.size();
        out.models = owner.modelDataCollection();
        out.expressions = owner.expressionCollection();
    }
    // True does not promise that the collections exist: callers check models for null themselves.
    return true;
}

bool slotDataIsLive(const ModelFramework::IModelData* data)
{
    return data != nullptr && data->state() != ModelFramework::STATE_INVALID;
}

// This slot is one of the owner's: a second one holding the data shares it.
bool heldByAnotherSlot(const HUIObject& owner, const ModelFramework::IModelData* data)
{
    unsigned int holders = 0;
    for (unsigned int slot = 0; slot < owner.parameterList().size(); ++slot) {
        holders += owner.modelData(slot) == data ? 1u : 0u;
    }
    return holders > 1;
}

}  // namespace

ParameterAddressCache::ParameterAddressCache()
    : m_pCollection(nullptr), m_pModelData(nullptr), m_pExpression(nullptr)
{
}

ParameterAddressCache::ParameterAddressCache(ParameterAddressCache&& other) noexcept
    : m_Name(other.m_Name), m_Resolved(other.m_Resolved), m_pCollection(other.m_pCollection),
      m_NumAddress(std::move(other.m_NumAddress)), m_pModelData(other.m_pModelData),
      m_pExpression(other.m_pExpression)
{
    // The source must let go of the data, or its destructor would release what now belongs to this
    // slot.
    other.m_pCollection = nullptr;
    other.m_pModelData = nullptr;
    other.m_pExpression = nullptr;
    other.m_NumAddress.clear();
}

ParameterAddressCache& ParameterAddressCache::operator=(ParameterAddressCache&& other) noexcept
{
    // A self-move would otherwise release the data and then wipe its own pointers.
    if (this != &other) {
        if (m_pModelData != nullptr) {
            (void)m_pModelData->release();
        }
        m_Name = other.m_Name;
        m_Resolved = other.m_Resolved;
        m_pCollection = other.m_pCollection;
        m_NumAddress = std::move(other.m_NumAddress);
        m_pModelData = other.m_pModelData;
        m_pExpression = other.m_pExpression;
        other.m_pCollection = nullptr;
        other.m_pModelData = nullptr;
        other.m_pExpression = nullptr;
        other.m_NumAddress.clear();
    }
    return *this;
}

ParameterAddressCache::~ParameterAddressCache()
{
    if (m_pModelData != nullptr) {
        (void)m_pModelData->release();
    }
}

unsigned int ParameterAddressCache::evaluateParameterAddress(HUIObject& owner, HUIString& address) const
{
    // Asks the owner first and then each parent upwards; the first that returns true ends the
    // search. If none does, the call still succeeds.
    for (const HUIObject* asked = &owner; asked != nullptr; asked = asked->parent()) {
        if (asked->evaluateParameterAddress(owner, address)) {
            break;
        }
    }
    return RES_NONE;
}

bool ParameterAddressCache::hasParameterAddressEvaluator(HUIObject& owner) const
{
    for (const HUIObject* asked = &owner; asked != nullptr; asked = asked->parent()) {
        if (asked->hasParameterAddressEvaluator(owner)) {
            return true;
        }
    }
    return false;
}

unsigned int ParameterAddressCache::set(HUIObject& owner, const HUIString& name)
{
    // Stored before the lookup, so that rebind() can try the new name again even if this call
    // fails.
    m_Name = name;
    HUIString evaluated = name;
    (void)evaluateParameterAddress(owner, evaluated);
    // The same address is kept only while it still names live data: after
    // the tree was released and rebuilt the old data is detached, and a slot
    // that found nothing may find it now.
    if (evaluated == m_Resolved && (!m_NumAddress.empty() || slotDataIsLive(m_pModelData))) {
        return RES_NONE;
    }
    if (isFailure(refreshCache(owner, evaluated))) {
        return ERR_GENERAL;
    }
    // Set only on success. After a failure the older address remains here, but the slot is then
    // empty, so the test above will not take it for a live binding.
    m_Resolved = evaluated;
    return RES_NONE;
}

unsigned int ParameterAddressCache::refresh(HUIObject& owner)
{
    // With no evaluator on the way up, the name gives the same address as before and the binding
    // can stay.
    if (!hasParameterAddressEvaluator(owner)) {
        return RES_NONE;
    }
    // Passes a copy, because set() assigns its argument to m_Name.
    return set(owner, HUIString(m_Name));
}

// Unlike set(), looks the address up again even if it has not changed and its data is live.
unsigned int ParameterAddressCache::rebind(HUIObject& owner)
{
    if (m_Name.isEmpty()) {
        return RES_NONE;
    }
    HUIString evaluated = m_Name;
    (void)evaluateParameterAddress(owner, evaluated);
    if (isFailure(refreshCache(owner, evaluated))) {
        return ERR_GENERAL;
    }
    m_Resolved = evaluated;
    return RES_NONE;
}

unsigned int ParameterAddressCache::refreshCache(HUIObject& owner, const HUIString& address)
{
    (void)clearCache(owner, true);
    SlotTarget target;
    // The old binding is already gone at this point, so an error leaves the slot empty.
    if (!chooseSlotTarget(owner, address, target) || target.models == nullptr) {
        return ERR_GENERAL;
    }
    ModelFramework::IModelDataCollection* models = target.models;
    // Kept so that clearCache() unregisters from the same collection.
    m_pCollection = models;
    unsigned int kind = 0;
    if (models->isNodeAddress(target.text, target.length)) {
        const size_t words = models->numberAddressSize(nullptr);
        m_NumAddress.assign(words, 0);
        if (words != 0 && !isFailure(models->stringToNumber(m_NumAddress.data(), words, target.text, target.length))) {
            (void)models->registerNodeObserver(owner, m_NumAddress.data(), words);
            kind = models->kindOf(m_NumAddress.data(), words);
        } else {
            // A filled number address marks a bound node; left in place, it would make
            // clearCache() unregister an observer that was never registered.
            m_NumAddress.clear();
        }
    } else {
        ModelFramework::IModelData* data = nullptr;
        // Finding nothing is not an error: the slot stays without data, and a later set() with the
        // same address looks again.
        if (!isFailure(models->getModelData(data, target.text, target.length)) && data != nullptr) {
            m_pModelData = data;
            kind = data->kind(nullptr);
            (void)data->registerObserver(owner);
        }
    }
    // When nothing was found, kind is still 0 and the expression for 0 is used.
    m_pExpression = target.expressions != nullptr ? target.expressions->get(kind) : nullptr;
    return RES_NONE;
}

unsigned int ParameterAddressCache::clearCache(HUIObject& owner, bool keepName)
{
    // Must come before the number address is cleared below, as it identifies the node to leave.
    if (m_pCollection != nullptr && !m_NumAddress.empty()) {
        (void)m_pCollection->unregisterNodeObserver(owner, m_NumAddress.data(), m_NumAddress.size());
    }
    // The owner observes a parameter once however many of its slots hold it,
    // and the data goes with its last observer: while another slot still
    // holds it, it stays.
    if (m_pModelData != nullptr && !heldByAnotherSlot(owner, m_pModelData)) {
        (void)m_pModelData->unregisterObserver(owner);
        (void)m_pModelData->release();
    }
    if (!keepName) {
        (void)m_Name.clear();
    }
    m_pCollection = nullptr;
    m_NumAddress.clear();
    m_pModelData = nullptr;
    m_pExpression = nullptr;
    return RES_NONE;
}

// A single lookup that touches no slot and registers no observer. The address is taken as it
// stands, without asking the evaluators.
unsigned int ParameterAddressCache::tempModelData(ModelFramework::TempModelData& out, const HUIObject& owner,
                                                  const HUIString& address)
{
    SlotTarget target;
    if (!chooseSlotTarget(owner, address, target) || target.models == nullptr) {
        return ERR_GENERAL;
    }
    ModelFramework::IModelData* data = nullptr;
    // A node address yields no model data here: jlib_cfg_dbgbrk is called and out is initialized
    // with null.
    if (target.models->isNodeAddress(target.text, target.length)) {
        jlib_cfg_dbgbrk("lib/UI/HUISystem/hui_ParameterAddressCache", __LINE__);
    } else if (isFailure(target.models->getModelData(data, target.text, target.length))) {
        data = nullptr;
    }
    (void)out.initialize(data);
    // Also returned when null was handed to out, so the caller has to look at out to learn whether
    // data was found.
    return RES_NONE;
}

}  // namespace HUISYSTEM
