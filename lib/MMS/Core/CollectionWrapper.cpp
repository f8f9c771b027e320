#include "MMS/Core/CollectionWrapper.h"

#include "MMS/Core/Collection.h"
#include "MMS/Core/CommonFunction.h"
#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/StringConverter.h"
#include "MMS/Core/TaskItemList.h"

namespace MMS {

namespace {

class NominalGetter : public IAttributeGetter<JVariant> {
public:
    explicit NominalGetter(const StringMemoryFactory* pool) : m_pPool(pool) {}
    unsigned int getAttribute(JVariant* out, const T_FAST_ADDRESS* address, unsigned int depth,
                              const Collection* collection) const override
    {
        return collection->getPrmNominal(out, address, depth, m_pPool);
    }

private:
    const StringMemoryFactory* m_pPool;
};

class MininumGetter : public IAttributeGetter<JVariant> {
public:
    unsigned int getAttribute(JVariant* out, const T_FAST_ADDRESS* address, unsigned int depth,
                              const Collection* collection) const override
    {
        return collection->getPrmMin(out, address, depth);
    }
};

class MaximumGetter : public IAttributeGetter<JVariant> {
public:
    unsigned int getAttribute(JVariant* out, const T_FAST_ADDRESS* address, unsigned int depth,
                              const Collection* collection) const override
    {
        return collection->getPrmMax(out, address, depth);
    }
};

class StepGetter : public IAttributeGetter<JVariant> {
public:
    unsigned int getAttribute(JVariant* out, const T_FAST_ADDRESS* address, unsigned int depth,
                              const Collection* collection) const override
    {
        return collection->getPrmStep(out, address, depth);
    }
};

class ScalingGetter : public IAttributeGetter<unsigned int> {
public:
    unsigned int getAttribute(unsigned int* out, const T_FAST_ADDRESS* address, unsigned int depth,
                              const Collection* collection) const override
    {
        return collection->getPrmScaling(out, address, depth);
    }
};

class KindGetter : public IAttributeGetter<unsigned int> {
public:
    unsigned int getAttribute(unsigned int* out, const T_FAST_ADDRESS* address, unsigned int depth,
                              const Collection* collection) const override
    {
        return collection->getPrmKind(out, address, depth);
    }
};

}  // namespace

CollectionWrapper::CollectionWrapper(Collection* collection, const StringMemoryFactory* pool)
    : m_pCollection(collection), m_pStringPool(pool)
{
}

CollectionWrapper::~CollectionWrapper() {}

unsigned int CollectionWrapper::locate(unsigned char** valueBase, unsigned char** setTagBase, unsigned int* dirtyBase,
                                       unsigned int* indexBase, unsigned int channel,
                                       const MMS_PLUGIN_STRUCT* context) const
{
    if (context == nullptr) {
        return MMS_E_PARAM;
    }
    if (m_pCollection == nullptr) {
        return MMS_E_STATUS;
    }
    return m_pCollection->getOffsetPlugin(valueBase, setTagBase, dirtyBase, indexBase, channel, context);
}

unsigned int CollectionWrapper::setPrm(const JVariant& value, unsigned int channel, const unsigned int* nodeIndex,
                                       const unsigned int* chIndex, unsigned int depth, MMS_PLUGIN_STRUCT* context)
{
    unsigned char* valueBase = nullptr;
    unsigned char* setTagBase = nullptr;
    unsigned int dirtyBase = 0;
    unsigned int indexBase = 0;
    const unsigned int located = locate(&valueBase, &setTagBase, &dirtyBase, &indexBase, channel, context);
    if (mmsFailed(located)) {
        return located;
    }
    const T_FAST_ADDRESS address(nodeIndex, chIndex, depth);
    // The walk starts at the collection's child: the plug-in does not run
    // again, plug-ins further down run as usual (without an old value).
    const unsigned int result = m_pCollection->setPrmLocal(
        nullptr, nullptr, value, &address, 0, context->setTag, 0, context->checker, valueBase, context->dirtyHolder,
        dirtyBase, setTagBase, context->pluginEntry, context->notifyWrapper, indexBase);
    if (!mmsFailed(result)) {
        // The element of the plug-in's collection that now holds a change
        // gets its summary bit, so that change searches reach it.
        if ((result & MMS_R_CHANGED) != 0 && context->dirtyHolder != nullptr) {
            context->dirtyHolder->set(dirtyBase);
        }
        context->resultFlags |= result;
    }
    return result;
}

unsigned int CollectionWrapper::setPrmArray(const JVariantArray& values, unsigned int channel,
                                            const unsigned int* nodeIndex, const unsigned int* firstChannels,
                                            const unsigned int* lastChannels, unsigned int depth, bool oneValue,
                                            MMS_PLUGIN_STRUCT* context)
{
    unsigned char* valueBase = nullptr;
    unsigned char* setTagBase = nullptr;
    unsigned int dirtyBase = 0;
    unsigned int indexBase = 0;
    const unsigned int located = locate(&valueBase, &setTagBase, &dirtyBase, &indexBase, channel, context);
    if (mmsFailed(located)) {
        return located;
    }
    const T_FAST_ADDRESS address(nodeIndex, firstChannels, depth);
    unsigned int position = 0;
    // At depth 0 the collection counts as the one element `channel`.
    const unsigned int result = m_pCollection->setPrmArray(
        nullptr, &position, nullptr, values, &address, lastChannels, 0, context->setTag, oneValue ? 1 : 0, 0,
        context->checker, valueBase, context->dirtyHolder, dirtyBase, setTagBase, context->pluginEntry,
        context->notifyWrapper, indexBase);
    if (!mmsFailed(result)) {
        context->resultFlags |= result;
    }
    return result;
}

unsigned int CollectionWrapper::getPrm(JVariant* value, unsigned int channel, const unsigned int* nodeIndex,
                                       const unsigned int* chIndex, unsigned int depth, MMS_PLUGIN_STRUCT* context)
{
    unsigned char* valueBase = nullptr;
    unsigned char* setTagBase = nullptr;
    unsigned int dirtyBase = 0;
    const unsigned int located = locate(&valueBase, &setTagBase, &dirtyBase, nullptr, channel, context);
    if (mmsFailed(located)) {
        return located;
    }
    const T_FAST_ADDRESS address(nodeIndex, chIndex, depth);
    return m_pCollection->getPrm(value, nullptr, &address, 0, 0, valueBase, nullptr, dirtyBase, setTagBase);
}

unsigned int CollectionWrapper::getPrmArray(JVariantArray* values, unsigned int channel,
                                            const unsigned int* nodeIndex, const unsigned int* firstChannels,
                                            const unsigned int* lastChannels, unsigned int depth,
                                            MMS_PLUGIN_STRUCT* context)
{
    unsigned char* valueBase = nullptr;
    unsigned char* setTagBase = nullptr;
    unsigned int dirtyBase = 0;
    const unsigned int located = locate(&valueBase, &setTagBase, &dirtyBase, nullptr, channel, context);
    if (mmsFailed(located)) {
        return located;
    }
    const T_FAST_ADDRESS address(nodeIndex, firstChannels, depth);
    unsigned int position = 0;
    return m_pCollection->getPrmArray(&position, values, nullptr, &address, lastChannels, 0, 0, valueBase, nullptr,
                                      dirtyBase, setTagBase);
}

unsigned int CollectionWrapper::cnvStrToFastAddr(unsigned int* nodeIndex, unsigned int* depth, unsigned int capacity,
                                                 const char* address, unsigned int length) const
{
    if (m_pCollection == nullptr) {
        return MMS_E_STATUS;
    }
    return m_pCollection->cnvStrToFastAddr(nodeIndex, depth, capacity, address, length);
}

unsigned int CollectionWrapper::cnvFastToStrAddr(char* buffer, unsigned int size, const unsigned int* nodeIndex,
                                                 unsigned int depth, const MMS_PLUGIN_STRUCT* context) const
{
    if (context == nullptr) {
        return MMS_E_PARAM;
    }
    if (m_pCollection == nullptr) {
        return MMS_E_STATUS;
    }
    if (depth == 0) {
        if (buffer == nullptr || size == 0) {
            return MMS_E_PARAM;
        }
        // The top collection has no name in a relative address.
        if (context->depth == 0) {
            return MMS_OK;
        }
        return StringConverter::appendStringAddress(buffer, size, m_pCollection->getName(), false);
    }
    const T_FAST_ADDRESS address(nodeIndex, nullptr, depth);
    return m_pCollection->cnvFastToStrAddr(buffer, size, &address, 0, 0);
}

unsigned int CollectionWrapper::getNodeName(char* name, const unsigned int* nodeIndex, unsigned int depth,
                                            const MMS_PLUGIN_STRUCT* context) const
{
    if (context == nullptr) {
        return MMS_E_PARAM;
    }
    if (m_pCollection == nullptr) {
        return MMS_E_STATUS;
    }
    if (depth == 0) {
        return m_pCollection->getNodeName(name);
    }
    const T_FAST_ADDRESS address(nodeIndex, nullptr, depth);
    return m_pCollection->getNodeNameFast(name, &address, 0);
}

unsigned int CollectionWrapper::getNodeArraySize(unsigned int* size, const unsigned int* nodeIndex, unsigned int depth,
                                                 const MMS_PLUGIN_STRUCT* context) const
{
    if (context == nullptr) {
        return MMS_E_PARAM;
    }
    if (m_pCollection == nullptr) {
        return MMS_E_STATUS;
    }
    if (depth == 0) {
        if (size == nullptr) {
            return MMS_E_PARAM;
        }
        *size = (context->depth == 0) ? 1 : m_pCollection->getArraySize();
        return MMS_OK;
    }
    const T_FAST_ADDRESS address(nodeIndex, nullptr, depth);
    return m_pCollection->getNodeArraySize(size, &address, 0);
}

unsigned int CollectionWrapper::getPrmDef(JVariant* value, const unsigned int* nodeIndex, const unsigned int* chIndex,
                                          unsigned int depth, const MMS_PLUGIN_STRUCT* context) const
{
    if (m_pCollection == nullptr || context == nullptr) {
        return MMS_E_STATUS;
    }
    const T_FAST_ADDRESS address(nodeIndex, chIndex, depth);
    return m_pCollection->getPrmDef(context, value, &address, 0, m_pStringPool, context->pluginEntry);
}

unsigned int CollectionWrapper::getPrmNominal(JVariant* value, const unsigned int* nodeIndex, unsigned int depth,
                                              const MMS_PLUGIN_STRUCT* context) const
{
    if (m_pCollection == nullptr) {
        return MMS_E_STATUS;
    }
    return getPrmAttribute(value, nodeIndex, depth, context, NominalGetter(m_pStringPool), m_pCollection);
}

unsigned int CollectionWrapper::getPrmMin(JVariant* value, const unsigned int* nodeIndex, unsigned int depth,
                                          const MMS_PLUGIN_STRUCT* context) const
{
    if (m_pCollection == nullptr) {
        return MMS_E_STATUS;
    }
    return getPrmAttribute(value, nodeIndex, depth, context, MininumGetter(), m_pCollection);
}

unsigned int CollectionWrapper::getPrmMax(JVariant* value, const unsigned int* nodeIndex, unsigned int depth,
                                          const MMS_PLUGIN_STRUCT* context) const
{
    if (m_pCollection == nullptr) {
        return MMS_E_STATUS;
    }
    return getPrmAttribute(value, nodeIndex, depth, context, MaximumGetter(), m_pCollection);
}

unsigned int CollectionWrapper::getPrmStep(JVariant* value, const unsigned int* nodeIndex, unsigned int depth,
                                           const MMS_PLUGIN_STRUCT* context) const
{
    if (m_pCollection == nullptr) {
        return MMS_E_STATUS;
    }
    return getPrmAttribute(value, nodeIndex, depth, context, StepGetter(), m_pCollection);
}

unsigned int CollectionWrapper::getPrmScaling(unsigned int* value, const unsigned int* nodeIndex, unsigned int depth,
                                              const MMS_PLUGIN_STRUCT* context) const
{
    if (m_pCollection == nullptr) {
        return MMS_E_STATUS;
    }
    return getPrmAttribute(value, nodeIndex, depth, context, ScalingGetter(), m_pCollection);
}

unsigned int CollectionWrapper::getPrmKind(unsigned int* value, const unsigned int* nodeIndex, unsigned int depth,
                                           const MMS_PLUGIN_STRUCT* context) const
{
    if (m_pCollection == nullptr) {
        return MMS_E_STATUS;
    }
    return getPrmAttribute(value, nodeIndex, depth, context, KindGetter(), m_pCollection);
}

}  // namespace MMS
