// Collection node: node queries, parameter attributes and link plug-ins.
#include "MMS/Core/Collection.h"
#include "MMS/Core/CollectionWrapper.h"
#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/Parameter.h"

namespace MMS {

unsigned int Collection::walkToNode(const Collection** collection, const Parameter** prm, unsigned int* prmDepth,
                                    const T_FAST_ADDRESS* address, unsigned int depth) const
{
    return walkAddress(
        address, depth,
        [&](const Collection* node) {
            *collection = node;
            *prm = nullptr;
            return MMS_OK;
        },
        [&](const Parameter* found, unsigned int below) {
            *collection = nullptr;
            *prm = found;
            *prmDepth = below;
            return MMS_OK;
        },
        [](const Collection*) { return MMS_OK; });
}

unsigned int Collection::walkToPrm(const Parameter** prm, unsigned int* prmDepth, const T_FAST_ADDRESS* address,
                                   unsigned int depth) const
{
    const Collection* collection = nullptr;
    const unsigned int walked = walkToNode(&collection, prm, prmDepth, address, depth);
    if (mmsFailed(walked)) {
        return walked;
    }
    return (*prm == nullptr) ? MMS_E_NOTEXIST : MMS_OK;
}

unsigned int Collection::childCollection(Collection** child, const T_FAST_ADDRESS* address, unsigned int depth) const
{
    if (address->nodeIndex == nullptr) {
        return MMS_E_INTERNAL;
    }
    unsigned int kind = 0;
    unsigned int position = 0;
    if (mmsFailed(searchedChildNode(&kind, &position, address->nodeIndex[depth])) || kind != kKindCollection) {
        return MMS_E_NOTEXIST;
    }
    *child = getCollItem(position);
    return (*child == nullptr) ? MMS_E_INTERNAL : MMS_OK;
}

unsigned int Collection::walkToCollection(const Collection** collection, ProcessOption** entry, ProcessOption* list,
                                          const T_FAST_ADDRESS* address, unsigned int depth) const
{
    const Collection* node = this;
    ProcessOption* at = list;
    while (address != nullptr && depth < address->depth) {
        Collection* child = nullptr;
        const unsigned int found = node->childCollection(&child, address, depth);
        if (mmsFailed(found)) {
            return found;
        }
        if (at != nullptr) {
            at += child->m_CollNodeMemAddr.offset;
        }
        node = child;
        ++depth;
    }
    *collection = node;
    if (entry != nullptr) {
        *entry = at;
    }
    return MMS_OK;
}

template <typename Out, typename PrmStep, typename CollStep>
unsigned int Collection::queryNode(Out* out, const T_FAST_ADDRESS* address, unsigned int depth, PrmStep prmStep,
                                   CollStep collStep) const
{
    if (out == nullptr) {
        return MMS_E_PARAM;
    }
    const Collection* coll = nullptr;
    const Parameter* prm = nullptr;
    unsigned int prmDepth = 0;
    const unsigned int walked = walkToNode(&coll, &prm, &prmDepth, address, depth);
    if (mmsFailed(walked)) {
        return walked;
    }
    return (prm != nullptr) ? prmStep(prm) : collStep(coll);
}

// ---- Node queries --------------------------------------------------------

unsigned int Collection::getNodeName(char* name) const
{
    if (name == nullptr) {
        return MMS_E_PARAM;
    }
    mmsMemcpy(name, m_Name, kNameSize);
    return MMS_OK;
}

unsigned int Collection::getNodeNameFast(char* name, const T_FAST_ADDRESS* address, unsigned int depth) const
{
    return queryNode(
        name, address, depth, [&](const Parameter* prm) { return prm->getNodeName(name); },
        [&](const Collection* coll) { return coll->getNodeName(name); });
}

unsigned int Collection::getChildNodeName(char* name, const T_FAST_ADDRESS* address, unsigned int depth,
                                          unsigned int child) const
{
    return queryNode(
        name, address, depth, [&](const Parameter* prm) { return prm->getChildNodeName(name); },
        [&](const Collection* coll) {
            unsigned int kind = 0;
            unsigned int position = 0;
            if (mmsFailed(coll->searchedChildNode(&kind, &position, child))) {
                return MMS_E_INTERNAL;
            }
            const char* childName = nullptr;
            const unsigned int named = coll->childName(&childName, kind, position);
            if (mmsFailed(named)) {
                return named;
            }
            mmsMemcpy(name, childName, kNameSize);
            return MMS_OK;
        });
}

unsigned int Collection::getNumOfChildNodes(unsigned int* count, const T_FAST_ADDRESS* address,
                                            unsigned int depth) const
{
    return queryNode(
        count, address, depth, [&](const Parameter* prm) { return prm->getNumOfChildNodes(count); },
        [&](const Collection* coll) {
            *count = coll->m_PrmList.getNum() + coll->m_CollList.getNum();
            return MMS_OK;
        });
}

unsigned int Collection::getNodeArraySize(unsigned int* size, const T_FAST_ADDRESS* address,
                                          unsigned int depth) const
{
    return queryNode(
        size, address, depth, [&](const Parameter* prm) { return prm->getNodeArraySize(size); },
        [&](const Collection* coll) {
            // The collection where a walk starts counts as one element.
            *size = (coll == this) ? 1 : coll->m_ArraySize;
            return MMS_OK;
        });
}

unsigned int Collection::getNodeCategory(unsigned char* category, const T_FAST_ADDRESS* address,
                                         unsigned int depth) const
{
    return queryNode(
        category, address, depth, [&](const Parameter* prm) { return prm->getNodeCategory(category); },
        [&](const Collection*) {
            *category = kCategoryCollection;
            return MMS_OK;
        });
}

unsigned int Collection::getNodePrmNum(unsigned int* count, const T_FAST_ADDRESS* address, unsigned int depth) const
{
    return queryNode(
        count, address, depth, [&](const Parameter* prm) { return prm->getNodePrmNum(count); },
        [&](const Collection* coll) {
            *count = coll->m_SerNumMemAddr.stride;
            return MMS_OK;
        });
}

unsigned int Collection::getNodeDirtyBitNum(unsigned int* count, const T_FAST_ADDRESS* address,
                                            unsigned int depth) const
{
    return queryNode(
        count, address, depth, [&](const Parameter* prm) { return prm->getNodeDirtyBitNum(count); },
        [&](const Collection* coll) {
            *count = coll->m_DirtyFlagMemAddr.stride;
            return MMS_OK;
        });
}

unsigned int Collection::getNodeDataSize(unsigned int* size, const T_FAST_ADDRESS* address,
                                         unsigned int depth) const
{
    return queryNode(
        size, address, depth, [&](const Parameter* prm) { return prm->getNodeDataSize(size); },
        [&](const Collection* coll) {
            *size = coll->m_ParamMemAddr.stride;
            return MMS_OK;
        });
}

// ---- Parameter attributes -------------------------------------------------

unsigned int Collection::getPrmType(unsigned int* type, const T_FAST_ADDRESS* address, unsigned int depth) const
{
    return queryPrm(address, depth, [&](const Parameter* prm, unsigned int) { return prm->getPrmType(type); });
}

unsigned int Collection::getPrmMin(JVariant* value, const T_FAST_ADDRESS* address, unsigned int depth) const
{
    return queryPrm(address, depth, [&](const Parameter* prm, unsigned int) { return prm->getPrmMin(value); });
}

unsigned int Collection::getPrmMax(JVariant* value, const T_FAST_ADDRESS* address, unsigned int depth) const
{
    return queryPrm(address, depth, [&](const Parameter* prm, unsigned int) { return prm->getPrmMax(value); });
}

unsigned int Collection::getPrmDef(const MMS_PLUGIN_STRUCT* context, JVariant* value, const T_FAST_ADDRESS* address,
                                   unsigned int depth, const StringMemoryFactory* pool,
                                   const ProcessOption* entry) const
{
    (void)context;
    (void)entry;
    return getPrmDefLocal(value, address, depth, pool);
}

unsigned int Collection::getPrmDefLocal(JVariant* value, const T_FAST_ADDRESS* address, unsigned int depth,
                                        const StringMemoryFactory* pool) const
{
    return queryPrm(address, depth, [&](const Parameter* prm, unsigned int) { return prm->getPrmDef(value, pool); });
}

unsigned int Collection::getPrmStep(JVariant* value, const T_FAST_ADDRESS* address, unsigned int depth) const
{
    return queryPrm(address, depth, [&](const Parameter* prm, unsigned int) { return prm->getPrmStep(value); });
}

unsigned int Collection::getPrmNominal(JVariant* value, const T_FAST_ADDRESS* address, unsigned int depth,
                                       const StringMemoryFactory* pool) const
{
    return queryPrm(address, depth,
                    [&](const Parameter* prm, unsigned int) { return prm->getPrmNominal(value, pool); });
}

unsigned int Collection::getPrmUnitSize(unsigned int* size, const T_FAST_ADDRESS* address, unsigned int depth) const
{
    return queryPrm(address, depth, [&](const Parameter* prm, unsigned int) { return prm->getPrmUnitSize(size); });
}

unsigned int Collection::getPrmUnit(char* unit, const T_FAST_ADDRESS* address, unsigned int depth,
                                    const StringMemoryFactory* pool) const
{
    return queryPrm(address, depth, [&](const Parameter* prm, unsigned int) { return prm->getPrmUnit(unit, pool); });
}

unsigned int Collection::getPrmScaling(unsigned int* scaling, const T_FAST_ADDRESS* address,
                                       unsigned int depth) const
{
    return queryPrm(address, depth,
                    [&](const Parameter* prm, unsigned int) { return prm->getPrmScaling(scaling); });
}

unsigned int Collection::getPrmKind(unsigned int* kind, const T_FAST_ADDRESS* address, unsigned int depth) const
{
    return queryPrm(address, depth, [&](const Parameter* prm, unsigned int) { return prm->getPrmKind(kind); });
}

namespace {

// An attribute that is not defined for the parameter reads as invalid.
unsigned int optionalAttribute(unsigned int result, JVariant* value)
{
    if (result == MMS_E_PARTIAL) {
        value->invalid();
        return MMS_OK;
    }
    return result;
}

}  // namespace

unsigned int Collection::getPrmAttrib(T_PRM_ATTRIB* attrib, const T_FAST_ADDRESS* address, unsigned int depth,
                                      const StringMemoryFactory* pool) const
{
    if (attrib == nullptr) {
        return MMS_E_PARAM;
    }
    const Parameter* prm = nullptr;
    unsigned int prmDepth = 0;
    unsigned int result = walkToPrm(&prm, &prmDepth, address, depth);
    if (mmsFailed(result)) {
        return result;
    }
    result = prm->getPrmType(&attrib->type);
    if (mmsFailed(result)) {
        return result;
    }
    const bool text = (attrib->type == MMS_TYPE_STRING);
    if (text) {
        attrib->minimum.invalid();
    } else {
        result = optionalAttribute(prm->getPrmMin(&attrib->minimum), &attrib->minimum);
        if (mmsFailed(result)) {
            return result;
        }
    }
    result = optionalAttribute(prm->getPrmMax(&attrib->maximum), &attrib->maximum);
    if (mmsFailed(result)) {
        return result;
    }
    result = optionalAttribute(prm->getPrmDef(&attrib->def, pool), &attrib->def);
    if (mmsFailed(result)) {
        return result;
    }
    if (text) {
        attrib->step.invalid();
    } else {
        result = optionalAttribute(prm->getPrmStep(&attrib->step), &attrib->step);
        if (mmsFailed(result)) {
            return result;
        }
    }
    result = optionalAttribute(prm->getPrmNominal(&attrib->nominal, pool), &attrib->nominal);
    if (mmsFailed(result)) {
        return result;
    }
    mmsMemset(attrib->unit, 0, sizeof(attrib->unit));
    if (text) {
        attrib->unitSize = 0;
    } else {
        unsigned int unitSize = 0;
        if (mmsFailed(prm->getPrmUnitSize(&unitSize))) {
            attrib->unitSize = 0;
        } else {
            attrib->unitSize = unitSize;
            if (unitSize >= 1 && unitSize <= 3) {
                result = prm->getPrmUnit(attrib->unit, pool);
                if (mmsFailed(result)) {
                    return result;
                }
                attrib->unit[3] = '\0';
            }
        }
    }
    result = prm->getPrmScaling(&attrib->scaling);
    if (mmsFailed(result)) {
        return result;
    }
    return prm->getPrmKind(&attrib->kind);
}

// ---- Link plug-ins -----------------------------------------------------

unsigned int Collection::appendPlugin(ILinkPlugin* plugin, const T_FAST_ADDRESS* address, unsigned int depth,
                                      ProcessOption* list, const StringMemoryFactory* pool)
{
    if (list == nullptr) {
        return MMS_E_INTERNAL;
    }
    const Collection* coll = nullptr;
    ProcessOption* entry = nullptr;
    const unsigned int walked = walkToCollection(&coll, &entry, list, address, depth);
    if (mmsFailed(walked)) {
        return walked;
    }
    if (plugin == nullptr) {
        return MMS_E_PARAM;
    }
    if (entry->plugin != nullptr) {
        return MMS_E_EXIST;
    }
    // A failed allocation hands the plug-in a null wrapper, which it refuses.
    CollectionWrapper* wrapper = new (std::nothrow) CollectionWrapper(const_cast<Collection*>(coll), pool);
    const unsigned int attached = plugin->attached(wrapper);
    if (!mmsFailed(attached)) {
        entry->plugin = plugin;
        return attached;
    }
    delete wrapper;
    return (attached == MMS_E_STATUS) ? MMS_E_PARAM : MMS_E_EXIST;
}

unsigned int Collection::removePlugin(const T_FAST_ADDRESS* address, unsigned int depth, ProcessOption* list)
{
    if (list == nullptr) {
        return MMS_E_INTERNAL;
    }
    const Collection* coll = nullptr;
    ProcessOption* entry = nullptr;
    const unsigned int walked = walkToCollection(&coll, &entry, list, address, depth);
    if (mmsFailed(walked)) {
        return walked;
    }
    return removePlugin(entry);
}

unsigned int Collection::removePlugin(ProcessOption* entry)
{
    if (entry == nullptr || entry->plugin == nullptr) {
        return MMS_OK;
    }
    ILinkPlugin* plugin = entry->plugin;
    delete plugin->getCollWrapper();
    const unsigned int detached = plugin->detached();
    entry->plugin = nullptr;
    return detached;
}

unsigned int Collection::getPlugin(ILinkPlugin** plugin, const T_FAST_ADDRESS* address, unsigned int depth,
                                   ProcessOption* list) const
{
    if (list == nullptr) {
        return MMS_E_INTERNAL;
    }
    if (plugin == nullptr) {
        return MMS_E_PARAM;
    }
    const Collection* coll = nullptr;
    ProcessOption* entry = nullptr;
    const unsigned int walked = walkToCollection(&coll, &entry, list, address, depth);
    if (mmsFailed(walked)) {
        return walked;
    }
    *plugin = entry->plugin;
    return MMS_OK;
}

unsigned int Collection::getOffsetPlugin(unsigned char** valueBase, unsigned char** setTagBase,
                                         unsigned int* dirtyBase, unsigned int* indexBase, unsigned int channel,
                                         const MMS_PLUGIN_STRUCT* context) const
{
    if (context == nullptr) {
        return MMS_E_PARAM;
    }
    if (context->depth == 0) {
        if (channel != 0) {
            return MMS_E_NOTEXIST;
        }
        if (valueBase != nullptr) {
            *valueBase = context->valueBase;
        }
        if (setTagBase != nullptr) {
            *setTagBase = context->setTagBase;
        }
        if (dirtyBase != nullptr) {
            *dirtyBase = context->dirtyBase;
        }
        if (indexBase != nullptr) {
            *indexBase = context->indexBase;
        }
        return MMS_OK;
    }
    if (channel >= m_ArraySize) {
        return MMS_E_PARAM;
    }
    // The dirty bit and the set-tag byte of an element share one number.
    const unsigned int dirtyOffset = CommonFunction::offsetCalculation(m_DirtyFlagMemAddr, channel);
    if (valueBase != nullptr) {
        *valueBase = (context->valueBase != nullptr)
                         ? context->valueBase + CommonFunction::offsetCalculation(m_ParamMemAddr, channel)
                         : nullptr;
    }
    if (setTagBase != nullptr) {
        *setTagBase = (context->setTagBase != nullptr) ? context->setTagBase + dirtyOffset : nullptr;
    }
    if (dirtyBase != nullptr) {
        *dirtyBase = context->dirtyBase + dirtyOffset;
    }
    if (indexBase != nullptr) {
        *indexBase = context->indexBase + CommonFunction::offsetCalculation(m_SerNumMemAddr, channel);
    }
    return MMS_OK;
}

}  // namespace MMS
