// Root: address forms, conversions and node and attribute queries.
#include <cstring>

#include "MMS/Core/Collection.h"
#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/Root.h"
#include "MMS/Core/StringConverter.h"
#include "MMS/Core/TextAddressCache.h"

namespace MMS {

unsigned int Root::isSameRootName(const char* name, unsigned int length)
{
    if (m_topCollection == nullptr) return MMS_E_INTERNAL;
    char own[MMS_NAME_SIZE + 1];
    std::memset(own, 0, sizeof(own));
    if (mmsFailed(m_topCollection->getNodeName(own))) return MMS_E_INTERNAL;
    unsigned int ownLength = mmsStrnlen(own, MMS_NAME_SIZE);
    if (name == nullptr || ownLength != length || std::memcmp(own, name, length) != 0) return MMS_E_NOTEXIST;
    return MMS_OK;
}

unsigned int Root::rootAddressChecker(const char** relative, unsigned int* relativeLength, const char* address,
                                      unsigned int length)
{
    if (relative == nullptr || relativeLength == nullptr) return MMS_E_PARAM;
    if (address == nullptr && length > 0) return MMS_E_NOTEXIST;
    const char* root = nullptr;
    const char* rest = nullptr;
    unsigned int rootLength = 0;
    unsigned int restLength = 0;
    unsigned int result = StringConverter::getRootName(&root, &rootLength, &rest, &restLength, address, length);
    if (mmsFailed(result)) return result;
    if (root != nullptr) {
        result = isSameRootName(root, rootLength);
        if (mmsFailed(result)) return result;
    }
    // The relative part may end at a terminator counted in its length.
    if (rest != nullptr && restLength > 0) restLength = mmsStrnlen(rest, restLength);
    *relative = (restLength > 0) ? rest : nullptr;
    *relativeLength = restLength;
    return MMS_OK;
}

unsigned int Root::parseAndRemember(unsigned int* nodeIndex, unsigned int* depth, unsigned int capacity,
                                    const char* address, unsigned int length, bool cacheable, uint32_t hash,
                                    unsigned int keyLength)
{
    *depth = 0;
    const char* rest = nullptr;
    unsigned int restLength = 0;
    unsigned int result = rootAddressChecker(&rest, &restLength, address, length);
    if (mmsFailed(result)) return result;
    if (rest != nullptr && restLength > 0) {
        result = m_topCollection->cnvStrToFastAddr(nodeIndex, depth, capacity, rest, restLength);
        if (mmsFailed(result)) return result;
    }
    if (cacheable) TextAddressCache::store(m_shapeStamp, hash, address, keyLength, nodeIndex, *depth);
    return MMS_OK;
}

// ---------------------------------------------------------------------------
// Conversions

unsigned int Root::cnvStrToFastAddr(unsigned int* nodeIndex, unsigned int* depth, unsigned int capacity,
                                    const char* address, unsigned int length)
{
    if ((address == nullptr && length > 0) || (nodeIndex == nullptr && capacity > 0) || depth == nullptr)
        return MMS_E_PARAM;
    if (!readyWithTop()) return MMS_E_STATUS;
    return parseTextAddress(nodeIndex, depth, capacity, address, length);
}

unsigned int Root::cnvFastToStrAddr(char* out, unsigned int size, const unsigned int* nodeIndex, unsigned int depth,
                                    unsigned char withRoot)
{
    if ((nodeIndex == nullptr && depth > 0) || out == nullptr || size == 0) return MMS_E_PARAM;
    std::memset(out, 0, size);
    if (!readyWithTop()) return MMS_E_STATUS;
    T_FAST_ADDRESS address(nodeIndex, nullptr, depth);
    return m_topCollection->cnvFastToStrAddr(out, size, &address, 0, withRoot);
}

unsigned int Root::cnvFastToScalarAddr(unsigned int* scalar, const unsigned int* nodeIndex, unsigned int depth)
{
    if ((nodeIndex == nullptr && depth > 0) || scalar == nullptr) return MMS_E_PARAM;
    *scalar = 0;
    if (!readyWithTop()) return MMS_E_STATUS;
    T_FAST_ADDRESS address(nodeIndex, nullptr, depth);
    return m_topCollection->cnvFastToScalarAddr(scalar, 0, &address, 0);
}

unsigned int Root::cnvScalarToFastAddr(unsigned int* nodeIndex, unsigned int* depth, unsigned int capacity,
                                       unsigned int scalar)
{
    if ((nodeIndex == nullptr && capacity > 0) || depth == nullptr) return MMS_E_PARAM;
    *depth = 0;
    if (!readyWithTop()) return MMS_E_STATUS;
    return m_topCollection->cnvScalarToFastAddr(nodeIndex, depth, capacity, scalar, 0);
}

unsigned int Root::cnvPrmIndexToFastAddr(unsigned int* nodeIndex, unsigned int* chIndex, unsigned int* depth,
                                         unsigned int capacity, unsigned int prmIndex)
{
    if (((nodeIndex == nullptr || chIndex == nullptr) && capacity > 0) || depth == nullptr) return MMS_E_PARAM;
    *depth = 0;
    if (!readyWithTop()) return MMS_E_STATUS;
    return m_topCollection->cnvPrmIndexToFastAddr(nodeIndex, chIndex, depth, capacity, prmIndex, 0);
}

unsigned int Root::cnvPrmIndexToStrAddr(char* out, unsigned int size, unsigned int* chIndex, unsigned int* depth,
                                        unsigned int capacity, unsigned int prmIndex, unsigned char withRoot)
{
    if ((chIndex == nullptr && capacity > 0) || depth == nullptr) return MMS_E_PARAM;
    unsigned int nodes[MMS_MAX_DEPTH] = {0};
    unsigned int room = capacity < MMS_MAX_DEPTH ? capacity : MMS_MAX_DEPTH;
    unsigned int result = cnvPrmIndexToFastAddr(nodes, chIndex, depth, room, prmIndex);
    if (mmsFailed(result)) return result;
    return cnvFastToStrAddr(out, size, nodes, *depth, withRoot);
}

unsigned int Root::getStrAddrMaxSize(unsigned int* size, unsigned char withRoot)
{
    if (size == nullptr) return MMS_E_PARAM;
    if (!readyWithTop()) return MMS_E_STATUS;
    *size = MMS_NAME_SIZE * m_depth + (withRoot != 0 ? MMS_NAME_SIZE + 1 : 0);
    return MMS_OK;
}

unsigned int Root::getStrAddrSize(unsigned int* size, const unsigned int* nodeIndex, unsigned int depth,
                                  unsigned char withRoot)
{
    if ((nodeIndex == nullptr && depth > 0) || size == nullptr) return MMS_E_PARAM;
    if (!readyWithTop()) return MMS_E_STATUS;
    T_FAST_ADDRESS address(nodeIndex, nullptr, depth);
    unsigned int count = 0;
    unsigned int result = m_topCollection->getStrAddrSize(&count, &address, 0, withRoot);
    if (mmsFailed(result)) return result;
    *size = count + 1;
    return MMS_OK;
}

// ---------------------------------------------------------------------------
// Node and attribute queries: the fast form walks from the top collection,
// the text form converts its address and calls the fast form.

#define MMS_ROOT_QUERY(FastName, TextName, OutType, Call)                                                  \
    unsigned int Root::FastName(OutType out, const unsigned int* nodeIndex, unsigned int depth)              \
    {                                                                                                      \
        if (nodeIndex == nullptr && depth > 0) return MMS_E_PARAM;                                         \
        if (!readyWithTop()) return MMS_E_STATUS;                                                          \
        T_FAST_ADDRESS address(nodeIndex, nullptr, depth);                                                 \
        return m_topCollection->Call;                                                                      \
    }                                                                                                      \
    unsigned int Root::TextName(OutType out, const char* text, unsigned int length)                        \
    {                                                                                                      \
        unsigned int nodes[MMS_MAX_DEPTH] = {0};                                                           \
        unsigned int depth = 0;                                                                            \
        unsigned int result = convertAddress(nodes, &depth, text, length);                                 \
        if (mmsFailed(result)) return result;                                                              \
        return FastName(out, nodes, depth);                                                                \
    }

MMS_ROOT_QUERY(getNumOfChildNodesFast, getNumOfChildNodes, unsigned int*, getNumOfChildNodes(out, &address, 0))
MMS_ROOT_QUERY(getNodeArraySizeFast, getNodeArraySize, unsigned int*, getNodeArraySize(out, &address, 0))
MMS_ROOT_QUERY(getNodeCategoryFast, getNodeCategory, unsigned char*, getNodeCategory(out, &address, 0))
MMS_ROOT_QUERY(getNodePrmNumFast, getNodePrmNum, unsigned int*, getNodePrmNum(out, &address, 0))
MMS_ROOT_QUERY(getNodeDirtyBitNumFast, getNodeDirtyBitNum, unsigned int*, getNodeDirtyBitNum(out, &address, 0))
MMS_ROOT_QUERY(getNodeDataSizeFast, getNodeDataSize, unsigned int*, getNodeDataSize(out, &address, 0))
MMS_ROOT_QUERY(getPrmAttribFast, getPrmAttrib, T_PRM_ATTRIB*, getPrmAttrib(out, &address, 0, &m_stringPool))
MMS_ROOT_QUERY(getPrmTypeFast, getPrmType, unsigned int*, getPrmType(out, &address, 0))
MMS_ROOT_QUERY(getPrmMinFast, getPrmMin, JVariant*, getPrmMin(out, &address, 0))
MMS_ROOT_QUERY(getPrmMaxFast, getPrmMax, JVariant*, getPrmMax(out, &address, 0))
MMS_ROOT_QUERY(getPrmStepFast, getPrmStep, JVariant*, getPrmStep(out, &address, 0))
MMS_ROOT_QUERY(getPrmNominalFast, getPrmNominal, JVariant*, getPrmNominal(out, &address, 0, &m_stringPool))
MMS_ROOT_QUERY(getPrmUnitSizeFast, getPrmUnitSize, unsigned int*, getPrmUnitSize(out, &address, 0))
MMS_ROOT_QUERY(getPrmUnitFast, getPrmUnit, char*, getPrmUnit(out, &address, 0, &m_stringPool))
MMS_ROOT_QUERY(getPrmScalingFast, getPrmScaling, unsigned int*, getPrmScaling(out, &address, 0))
MMS_ROOT_QUERY(getPrmKindFast, getPrmKind, unsigned int*, getPrmKind(out, &address, 0))

#undef MMS_ROOT_QUERY

unsigned int Root::getNodeNameFast(char* name, const unsigned int* nodeIndex, unsigned int depth)
{
    if (nodeIndex == nullptr && depth > 0) return MMS_E_PARAM;
    if (!readyWithTop()) return MMS_E_STATUS;
    T_FAST_ADDRESS address(nodeIndex, nullptr, depth);
    return m_topCollection->getNodeNameFast(name, &address, 0);
}

unsigned int Root::getChildNodeNameFast(char* name, const unsigned int* nodeIndex, unsigned int depth,
                                        unsigned int child)
{
    if (nodeIndex == nullptr && depth > 0) return MMS_E_PARAM;
    if (!readyWithTop()) return MMS_E_STATUS;
    T_FAST_ADDRESS address(nodeIndex, nullptr, depth);
    return m_topCollection->getChildNodeName(name, &address, 0, child);
}

unsigned int Root::getChildNodeName(char* name, const char* text, unsigned int length, unsigned int child)
{
    unsigned int nodes[MMS_MAX_DEPTH] = {0};
    unsigned int depth = 0;
    unsigned int result = convertAddress(nodes, &depth, text, length);
    if (mmsFailed(result)) return result;
    return getChildNodeNameFast(name, nodes, depth, child);
}

unsigned int Root::getPrmDefFast(JVariant* value, const unsigned int* nodeIndex, const unsigned int* chIndex,
                                 unsigned int depth)
{
    if (nodeIndex == nullptr && depth > 0) return MMS_E_PARAM;
    if (!readyWithTop()) return MMS_E_STATUS;
    T_FAST_ADDRESS address(nodeIndex, chIndex, depth);
    return m_topCollection->getPrmDef(nullptr, value, &address, 0, &m_stringPool, m_pluginSlots);
}

unsigned int Root::getPrmDef(JVariant* value, const char* text, unsigned int length, const unsigned int* chIndex,
                             unsigned int chCount)
{
    unsigned int nodes[MMS_MAX_DEPTH] = {0};
    unsigned int depth = 0;
    unsigned int result = convertAddress(nodes, &depth, text, length);
    if (mmsFailed(result)) return result;
    if (chCount < depth) return MMS_E_PARAM;
    return getPrmDefFast(value, nodes, chIndex, depth);
}

}  // namespace MMS
