#include "devctrl/devctrl_LinkBase.h"
#include "jlib/jlib_result.h"

#include <cstring>

#include "MMS/Core/IField.h"
#include "devctrl/devctrl_LinkFramework.h"

namespace ParameterProc {

namespace {

const unsigned int kNotTaken = 4;
const unsigned int kBadArgument = 0x80000001u;
const unsigned int kNoMatch = 0x80000004u;


struct UnitNameSelector : LinkBase::IStringSelector {
    const char* select(const PrmRecord& record) const override { return record.unitName; }
};
struct FieldNameSelector : LinkBase::IStringSelector {
    const char* select(const PrmRecord& record) const override { return record.fieldName; }
};
struct RootIdSelector : LinkBase::IStringSelector {
    const char* select(const PrmRecord& record) const override { return record.rootId; }
};

// Converts the records of one table into the link's address block.
unsigned int convertTable(const LinkBase& link, const PrmRecord* info, unsigned int* vectors, unsigned int count,
                          unsigned int stride, unsigned int* depths)
{
    unsigned int rc = 0;
    for (unsigned int i = 0; info != nullptr && vectors != nullptr && depths != nullptr && i < count; ++i) {
        MMS::IField* field = link.field(info[i].unitName, info[i].fieldName);
        if (field != nullptr) {
            rc = field->cnvStrToFastAddr(vectors + i * stride, &depths[i], stride, info[i].rootId, info[i].address,
                                         info[i].length);
        }
    }
    return rc;
}

}  // namespace

LinkBase::LinkBase() : m_Framework(nullptr) {}

LinkBase::~LinkBase() {}

unsigned int LinkBase::setPrm(const JVariant&, unsigned int, const unsigned int*, unsigned int, unsigned char,
                              unsigned char, unsigned short, unsigned int, const MMS::ISetChecker*)
{
    return kNotTaken;
}

unsigned int LinkBase::getPrm(JVariant*, unsigned char*, unsigned int, const unsigned int*, unsigned int,
                              unsigned char, unsigned int)
{
    return kNotTaken;
}

unsigned int LinkBase::getMinMax(JVariant*, bool, unsigned int)
{
    return kNotTaken;
}

unsigned int LinkBase::initialize(LinkFramework* framework)
{
    if (framework == nullptr) {
        return kBadArgument;
    }
    m_Framework = framework;
    unsigned int rc = 0;
    unsigned int* vectors = nullptr;
    unsigned int* depths = nullptr;
    unsigned int count = 0;
    unsigned int stride = 0;
    if (!resultFailed(triggerAddrs(&vectors, &count, &stride, &depths))) {
        rc = convertTable(*this, triggerInfo(), vectors, count, stride, depths);
    }
    vectors = nullptr;
    depths = nullptr;
    count = 0;
    if (!resultFailed(targetAddrs(&vectors, &count, &stride, &depths))) {
        const unsigned int targets = convertTable(*this, targetInfo(), vectors, count, stride, depths);
        rc = count > 0 ? targets : rc;
    }
    return rc;
}

MMS::IField* LinkBase::field(const char* unit, const char* field) const
{
    return m_Framework != nullptr ? m_Framework->getField(unit, field) : nullptr;
}

const char* LinkBase::actualUnitName(const char* unit) const
{
    return m_Framework != nullptr ? m_Framework->actualUnitName(unit) : unit;
}

unsigned int LinkBase::getTriggerPrmNum(unsigned int* out) const
{
    if (out == nullptr) {
        return kBadArgument;
    }
    *out = triggerNum();
    return 0;
}

unsigned int LinkBase::getTriggerName(const char** out, unsigned int index, const IStringSelector& selector) const
{
    if (out == nullptr || index >= triggerNum()) {
        return kBadArgument;
    }
    const PrmRecord* info = triggerInfo();
    if (info == nullptr) {
        return kNoMatch;
    }
    *out = selector.select(info[index]);
    return 0;
}

unsigned int LinkBase::getTriggerUnitName(const char** out, unsigned int index) const
{
    return getTriggerName(out, index, UnitNameSelector());
}

unsigned int LinkBase::getTriggerFieldName(const char** out, unsigned int index) const
{
    return getTriggerName(out, index, FieldNameSelector());
}

unsigned int LinkBase::getTriggerRootId(const char** out, unsigned int index) const
{
    return getTriggerName(out, index, RootIdSelector());
}

unsigned int LinkBase::getTriggerAddrVector(const unsigned int** vector, unsigned int* depth, unsigned int index) const
{
    if (vector == nullptr || depth == nullptr || index >= triggerNum()) {
        return kBadArgument;
    }
    const unsigned int* vectors = nullptr;
    const unsigned int* depths = nullptr;
    unsigned int count = 0;
    unsigned int stride = 0;
    const unsigned int rc = triggerAddrs(&vectors, &count, &stride, &depths);
    if (!resultFailed(rc) && index < count && vectors != nullptr && depths != nullptr) {
        *vector = vectors + index * stride;
        *depth = depths[index];
    }
    return rc;
}

unsigned int LinkBase::cmpUnitName(const char* a, const char* b, unsigned int n)
{
    if (n == 0 || (a == nullptr && b == nullptr)) {
        return 0;
    }
    if (a == nullptr || b == nullptr) {
        const char* other = a != nullptr ? a : b;
        return other[0] == '\0' ? 0 : 1;
    }
    return std::strncmp(a, b, n - 1) == 0 ? 0 : 1;
}

unsigned int LinkBase::search(unsigned int* index, const char* unit, const char* field, const char* root,
                              const unsigned int* addr, unsigned int depth) const
{
    if (index == nullptr || addr == nullptr) {
        return kBadArgument;
    }
    const unsigned int* vectors = nullptr;
    const unsigned int* depths = nullptr;
    unsigned int count = 0;
    unsigned int stride = 0;
    if (resultFailed(triggerAddrs(&vectors, &count, &stride, &depths)) || vectors == nullptr || depths == nullptr) {
        count = 0;
    }
    for (unsigned int i = 0; i < count; ++i) {
        const char* tUnit = nullptr;
        const char* tField = nullptr;
        const char* tRoot = nullptr;
        if (depths[i] != depth || resultFailed(getTriggerUnitName(&tUnit, i)) || resultFailed(getTriggerFieldName(&tField, i)) ||
            resultFailed(getTriggerRootId(&tRoot, i))) {
            continue;
        }
        if (cmpUnitName(tUnit, unit, 24) != 0 || tField == nullptr || field == nullptr ||
            std::strncmp(tField, field, 24) != 0) {
            continue;
        }
        if (tRoot != nullptr && root != nullptr && std::strncmp(tRoot, root, 24) != 0) {
            continue;
        }
        if (std::memcmp(vectors + i * stride, addr, depth * sizeof(unsigned int)) != 0) {
            continue;
        }
        *index = i;
        return 0;
    }
    return kNoMatch;
}

unsigned int LinkBase::findTrigger(unsigned int* trigger, const char* unit, const char* field, const char* root,
                                   const unsigned int* addr, unsigned int depth, bool missingChannels) const
{
    if (depth != 0 && (addr == nullptr || missingChannels)) {
        return kBadArgument;
    }
    return search(trigger, unit, field, root, addr, depth);
}

unsigned int LinkBase::setPrmFast(const JVariant& value, const char* unit, const char* field, const char* root,
                                  const unsigned int* addr, const unsigned int* ch, unsigned int depth,
                                  unsigned char setTag, unsigned char markOwn, unsigned short checkOption,
                                  unsigned int subscriberId, const MMS::ISetChecker* checker)
{
    unsigned int trigger = 0;
    const unsigned int rc = findTrigger(&trigger, unit, field, root, addr, depth, ch == nullptr);
    if (resultFailed(rc)) {
        return rc;
    }
    return setPrm(value, trigger, ch, depth, setTag, markOwn, checkOption, subscriberId, checker);
}

unsigned int LinkBase::getPrmFast(JVariant* value, unsigned char* changed, const char* unit, const char* field,
                                  const char* root, const unsigned int* addr, const unsigned int* ch,
                                  unsigned int depth, unsigned char flag, unsigned int subscriberId)
{
    unsigned int trigger = 0;
    const unsigned int rc = findTrigger(&trigger, unit, field, root, addr, depth, ch == nullptr);
    if (resultFailed(rc)) {
        return rc;
    }
    return getPrm(value, changed, trigger, ch, depth, flag, subscriberId);
}

unsigned int LinkBase::getPrmMinMaxFast(JVariant* value, bool max, const char* unit, const char* field,
                                        const char* root, const unsigned int* addr, unsigned int depth)
{
    unsigned int trigger = 0;
    const unsigned int rc = findTrigger(&trigger, unit, field, root, addr, depth, false);
    if (resultFailed(rc)) {
        return rc;
    }
    return getMinMax(value, max, trigger);
}

}  // namespace ParameterProc
