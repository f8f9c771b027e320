// Collection node: setting, getting and checking values along the element
// path, link plug-in runs and summary dirty bits.
#include "MMS/Core/Collection.h"
#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/Parameter.h"
#include "MMS/Core/TaskItemList.h"

namespace MMS {

namespace {

// Number of range elements from `channel` to last[level] at `level` and
// every full range below it, saturated to 32 bits.
unsigned int skippedElements(const T_FAST_ADDRESS* address, const unsigned int* last, unsigned int level,
                             unsigned int channel)
{
    unsigned long long count = (last[level] >= channel) ? (static_cast<unsigned long long>(last[level]) - channel + 1)
                                                          : 0;
    for (unsigned int k = level + 1; k < address->depth && count != 0; ++k) {
        const unsigned long long span =
            (last[k] >= address->chIndex[k]) ? (static_cast<unsigned long long>(last[k]) - address->chIndex[k] + 1)
                                             : 0;
        count *= span;
        if (count > 0xFFFFFFFFull) {
            return 0xFFFFFFFFu;
        }
    }
    return static_cast<unsigned int>(count);
}

// The address and outputs a range walk at `depth` needs.
unsigned int checkRange(const unsigned int* position, const T_FAST_ADDRESS* address, const unsigned int* lastChannels,
                        unsigned int depth)
{
    if (address == nullptr || depth >= address->depth) {
        return MMS_E_NOTEXIST;
    }
    if (address->nodeIndex == nullptr || position == nullptr ||
        (depth > 0 && (address->chIndex == nullptr || lastChannels == nullptr))) {
        return MMS_E_INTERNAL;
    }
    return MMS_OK;
}

}  // namespace

template <typename Step>
unsigned int Collection::eachRangeElement(unsigned int* position, const T_FAST_ADDRESS* address,
                                          const unsigned int* lastChannels, unsigned int depth, Step step) const
{
    const unsigned int first = (depth > 0) ? address->chIndex[depth - 1] : 0;
    const unsigned int last = (depth > 0) ? lastChannels[depth - 1] : 0;
    unsigned int result = 0;
    for (unsigned long long channel = first; channel <= last; ++channel) {
        const unsigned int ch = static_cast<unsigned int>(channel);
        if (depth > 0 && ch >= m_ArraySize) {
            // Later elements keep the positions they have in the full range.
            const unsigned int skipped = skippedElements(address, lastChannels, depth - 1, ch);
            *position = (0xFFFFFFFFu - *position < skipped) ? 0xFFFFFFFFu : *position + skipped;
            break;
        }
        const unsigned int one = step(ch);
        if (mmsFailed(one)) {
            return one;
        }
        result |= one;
    }
    return result;
}

namespace {

// Takes the dirty bit that a parameter marks, so that the collection marks
// it with the summary bits of the path in one go: one walk over the
// subscribers per set. Import marks go straight through.
class PathBits : public IDirtyFlagHolder {
public:
    PathBits(IDirtyFlagHolder* holder, unsigned int* bits, unsigned int room)
        : m_pHolder(holder), m_pBits(bits), m_Room(room), m_Count(0)
    {
    }
    unsigned int set(unsigned int bit) override
    {
        if (m_Count == m_Room) {
            return m_pHolder->set(bit);
        }
        m_pBits[m_Count++] = bit;
        return MMS_OK;
    }
    unsigned int setImportFlag(unsigned int bit) override { return m_pHolder->setImportFlag(bit); }
    unsigned int setImportSearcher(unsigned int bit) override { return m_pHolder->setImportSearcher(bit); }
    unsigned int count() const { return m_Count; }

private:
    IDirtyFlagHolder* m_pHolder;
    unsigned int* m_pBits;
    unsigned int m_Room;
    unsigned int m_Count;
};

}  // namespace

unsigned int Collection::runPlugin(ProcessOption* entry, JVariant* oldValue, const JVariant& value,
                                   const T_FAST_ADDRESS* address, unsigned int depth, unsigned int channel,
                                   unsigned char setTag, const ISetChecker* checker, unsigned char* valueBase,
                                   IDirtyFlagHolder* holder, unsigned int dirtyBase, unsigned char* setTagBase,
                                   SetOrderNotifyWrapper* notify, unsigned int indexBase)
{
    MMS_PLUGIN_STRUCT context;
    context.resultFlags = 0;
    context.depth = depth;
    context.setTag = setTag;
    context.checker = checker;
    context.valueBase = valueBase;
    context.dirtyHolder = holder;
    context.dirtyBase = dirtyBase;
    context.setTagBase = setTagBase;
    context.pluginEntry = entry;
    context.notifyWrapper = notify;
    context.indexBase = indexBase;
    ILinkReason reason;
    const unsigned int ran = entry->plugin->execute(value, oldValue, channel, address->nodeIndex + depth,
                                                    address->chIndex + depth, address->depth - depth, reason,
                                                    &context);
    if (mmsFailed(ran)) {
        return MMS_E_INTERNAL;
    }
    return ran != 0 ? MMS_R_PLUGIN : MMS_OK;
}

unsigned int Collection::setPrm(unsigned char* pluginSeen, JVariant* oldValue, const JVariant& value,
                                const T_FAST_ADDRESS* address, unsigned int depth, unsigned char setTag,
                                unsigned short options, const ISetChecker* checker, unsigned char* valueBase,
                                IDirtyFlagHolder* holder, unsigned int dirtyBase, unsigned char* setTagBase,
                                ProcessOption* pluginList, SetOrderNotifyWrapper* notify, unsigned int indexBase)
{
    // One element per level, walked down in a loop; once the value changed,
    // the element's bit and the summary bits of the elements on the path
    // (deepest first, as the returning calls of a recursive walk would) are
    // marked together.
    const unsigned int kMaxLevels = 8;
    unsigned int summaryBits[kMaxLevels];
    unsigned int levels = 0;
    Collection* node = this;
    unsigned int result = MMS_OK;
    // The element's bit first, then the path's.
    const unsigned int kElementRoom = 4;
    unsigned int bits[kElementRoom + kMaxLevels];
    PathBits prmBits(holder, bits, kElementRoom);
    for (;;) {
        if (address == nullptr || depth >= address->depth) {
            result = MMS_E_NOTEXIST;
            break;
        }
        if (address->nodeIndex == nullptr || address->chIndex == nullptr) {
            result = MMS_E_INTERNAL;
            break;
        }
        unsigned int channel = 0;
        if (depth > 0) {
            channel = address->chIndex[depth - 1];
            // Checked before any plug-in runs, so that a plug-in never sees an
            // element outside the array.
            if (channel >= node->m_ArraySize) {
                result = MMS_E_PARAM;
                break;
            }
        }

        ProcessOption* entry = node->pluginEntry(pluginList, depth);
        if (entry != nullptr && entry->plugin != nullptr) {
            if (pluginSeen != nullptr) {
                *pluginSeen = 1;
            } else {
                result = runPlugin(entry, oldValue, value, address, depth, channel, setTag, checker, valueBase,
                                   holder, dirtyBase, setTagBase, notify, indexBase);
                if (result != MMS_OK) {
                    break;
                }
            }
        }

        if (depth > 0) {
            node->toElement(channel, &valueBase, &dirtyBase, &setTagBase);
            indexBase += CommonFunction::offsetCalculation(node->m_SerNumMemAddr, channel);
        }
        if (levels == kMaxLevels) {
            result = MMS_E_INTERNAL;
            break;
        }
        summaryBits[levels++] = dirtyBase;

        const unsigned int nodeIndex = address->nodeIndex[depth];
        const unsigned int prms = node->m_PrmList.getNum();
        if (nodeIndex >= prms) {
            if (nodeIndex - prms >= node->m_CollList.getNum()) {
                result = MMS_E_NOTEXIST;
                break;
            }
            Collection* child = node->getCollItem(nodeIndex - prms);
            if (child == nullptr) {
                result = MMS_E_INTERNAL;
                break;
            }
            node = child;
            pluginList = entry;
            ++depth;
            continue;
        }
        Parameter* prm = node->getPrmItem(nodeIndex);
        if (prm == nullptr) {
            result = MMS_E_INTERNAL;
            break;
        }
        // The old value is taken only in the pass that notes plug-ins, and
        // only when a plug-in on the path will want it; the plug-in pass
        // hands the kept one to the plug-ins unchanged.
        result = prm->setPrm((pluginSeen != nullptr && *pluginSeen != 0) ? oldValue : nullptr, value, address,
                             depth + 1, setTag, options, checker, valueBase, holder != nullptr ? &prmBits : nullptr,
                             dirtyBase, setTagBase, notify, indexBase);
        break;
    }
    if (holder == nullptr) {
        return result;
    }
    unsigned int count = prmBits.count();
    if (!mmsFailed(result) && (result & MMS_R_CHANGED) != 0) {
        for (unsigned int i = levels; i > 0; --i) {
            bits[count++] = summaryBits[i - 1];
        }
    }
    if (count != 0) {
        holder->setBits(bits, count);
    }
    return result;
}

unsigned int Collection::resolvePath(ElementPathCache::Entry* path, const T_FAST_ADDRESS* address) const
{
    if (path == nullptr || address == nullptr || address->nodeIndex == nullptr || address->chIndex == nullptr ||
        address->depth == 0 || address->depth > kMaxAddressDepth) {
        return MMS_E_NOTEXIST;
    }
    const Collection* node = this;
    unsigned int valueOffset = 0;
    unsigned int dirtyBase = 0;
    unsigned int indexBase = 0;
    unsigned int pluginEntry = 0;
    unsigned int levels = 0;
    unsigned int summaryBits[ElementPathCache::kMaxLevels];
    for (unsigned int depth = 0; depth < address->depth; ++depth) {
        if (depth > 0) {
            const unsigned int channel = address->chIndex[depth - 1];
            if (channel >= node->m_ArraySize) {
                return MMS_E_PARAM;
            }
            valueOffset += CommonFunction::offsetCalculation(node->m_ParamMemAddr, channel);
            dirtyBase += CommonFunction::offsetCalculation(node->m_DirtyFlagMemAddr, channel);
            indexBase += CommonFunction::offsetCalculation(node->m_SerNumMemAddr, channel);
            pluginEntry += node->m_CollNodeMemAddr.offset;
        }
        if (levels == ElementPathCache::kMaxLevels) {
            return MMS_E_INTERNAL;
        }
        path->collections[levels] = const_cast<Collection*>(node);
        path->pluginEntries[levels] = pluginEntry;
        summaryBits[levels] = dirtyBase;
        ++levels;

        const unsigned int nodeIndex = address->nodeIndex[depth];
        const unsigned int prms = node->m_PrmList.getNum();
        if (nodeIndex < prms) {
            Parameter* prm = node->getPrmItem(nodeIndex);
            // The parameter must end the address and hold the element.
            if (prm == nullptr || depth + 1 != address->depth ||
                address->chIndex[depth] >= prm->getArraySize()) {
                return MMS_E_NOTEXIST;
            }
            path->depth = address->depth;
            for (unsigned int i = 0; i < address->depth; ++i) {
                path->nodeIndex[i] = address->nodeIndex[i];
                path->chIndex[i] = address->chIndex[i];
            }
            path->prm = prm;
            path->valueOffset = valueOffset;
            path->dirtyBase = dirtyBase;
            path->indexBase = indexBase;
            path->element = address->chIndex[depth];
            path->elementOffset = valueOffset + prm->getParamMemAddr().offset +
                                  (prm->isBit() ? 0u : path->element * prm->getElementSize());
            path->levels = levels;
            path->markBits[0] = prm->elementDirtyBit(dirtyBase, address->chIndex[depth]);
            for (unsigned int i = 0; i < levels; ++i) {
                path->markBits[1 + i] = summaryBits[levels - 1 - i];
            }
            path->markCount = 0;
            path->markEnd = 0;
            for (unsigned int i = 0; i <= levels; ++i) {
                const unsigned int byte = path->markBits[i] / 8u;
                if (byte >= path->markEnd) {
                    path->markEnd = byte + 1;
                }
                const unsigned char mask = static_cast<unsigned char>(0x80u >> (path->markBits[i] % 8u));
                unsigned int k = 0;
                while (k < path->markCount && path->markBytes[k] != byte) {
                    ++k;
                }
                if (k == path->markCount) {
                    path->markBytes[k] = byte;
                    path->markMasks[k] = 0;
                    ++path->markCount;
                }
                path->markMasks[k] = static_cast<unsigned char>(path->markMasks[k] | mask);
            }
            return MMS_OK;
        }
        if (nodeIndex - prms >= node->m_CollList.getNum()) {
            return MMS_E_NOTEXIST;
        }
        node = node->getCollItem(nodeIndex - prms);
        if (node == nullptr) {
            return MMS_E_INTERNAL;
        }
    }
    return MMS_E_NOTEXIST;
}

unsigned int Collection::setPrmLocal(unsigned char* pluginSeen, JVariant* oldValue, const JVariant& value,
                                     const T_FAST_ADDRESS* address, unsigned int depth, unsigned char setTag,
                                     unsigned short options, const ISetChecker* checker, unsigned char* valueBase,
                                     IDirtyFlagHolder* holder, unsigned int dirtyBase, unsigned char* setTagBase,
                                     ProcessOption* pluginEntry, SetOrderNotifyWrapper* notify,
                                     unsigned int indexBase)
{
    if (address == nullptr || depth >= address->depth) {
        return MMS_E_NOTEXIST;
    }
    if (address->nodeIndex == nullptr || address->chIndex == nullptr) {
        return MMS_E_INTERNAL;
    }
    return onChild(
        address->nodeIndex[depth],
        [&](Collection* child) {
            return child->setPrm(pluginSeen, oldValue, value, address, depth + 1, setTag, options, checker, valueBase,
                                 holder, dirtyBase, setTagBase, pluginEntry, notify, indexBase);
        },
        [&](Parameter* prm) {
            // The old value is taken only in the pass that notes plug-ins, and
            // only when a plug-in on the path will want it; the plug-in pass
            // hands the kept one to the plug-ins unchanged.
            return prm->setPrm((pluginSeen != nullptr && *pluginSeen != 0) ? oldValue : nullptr, value, address,
                               depth + 1, setTag, options, checker, valueBase, holder, dirtyBase, setTagBase, notify,
                               indexBase);
        });
}

unsigned int Collection::setPrmArray(unsigned char* pluginSeen, unsigned int* position, JVariantArray* oldValues,
                                     const JVariantArray& values, const T_FAST_ADDRESS* address,
                                     const unsigned int* lastChannels, unsigned int depth, unsigned char setTag,
                                     unsigned char oneValue, unsigned short options, const ISetChecker* checker,
                                     unsigned char* valueBase, IDirtyFlagHolder* holder, unsigned int dirtyBase,
                                     unsigned char* setTagBase, ProcessOption* pluginList,
                                     SetOrderNotifyWrapper* notify, unsigned int indexBase)
{
    const unsigned int checked = checkRange(position, address, lastChannels, depth);
    if (mmsFailed(checked)) {
        return checked;
    }
    ProcessOption* entry = pluginEntry(pluginList, depth);
    if (pluginSeen != nullptr && entry != nullptr && entry->plugin != nullptr) {
        *pluginSeen = 1;
    }
    return eachRangeElement(position, address, lastChannels, depth, [&](unsigned int ch) {
        return setArrayLevel(pluginSeen, position, oldValues, values, address, lastChannels, depth, setTag, oneValue,
                             options, checker, valueBase, holder, dirtyBase, setTagBase, entry, notify, indexBase,
                             ch);
    });
}

unsigned int Collection::setArrayLevel(unsigned char* pluginSeen, unsigned int* position, JVariantArray* oldValues,
                                       const JVariantArray& values, const T_FAST_ADDRESS* address,
                                       const unsigned int* lastChannels, unsigned int depth, unsigned char setTag,
                                       unsigned char oneValue, unsigned short options, const ISetChecker* checker,
                                       unsigned char* valueBase, IDirtyFlagHolder* holder, unsigned int dirtyBase,
                                       unsigned char* setTagBase, ProcessOption* entry,
                                       SetOrderNotifyWrapper* notify, unsigned int indexBase, unsigned int channel)
{
    if (depth > 0) {
        toElement(channel, &valueBase, &dirtyBase, &setTagBase);
        indexBase += CommonFunction::offsetCalculation(m_SerNumMemAddr, channel);
    }
    const unsigned int result = onChild(
        address->nodeIndex[depth],
        [&](Collection* coll) {
            return coll->setPrmArray(pluginSeen, position, oldValues, values, address, lastChannels, depth + 1,
                                     setTag, oneValue, options, checker, valueBase, holder, dirtyBase, setTagBase,
                                     entry, notify, indexBase);
        },
        [&](Parameter* prm) {
            return prm->setPrmArray(position, oldValues, values, address, lastChannels, depth + 1, setTag, oneValue,
                                    options, checker, valueBase, holder, dirtyBase, setTagBase, notify, indexBase);
        });
    if (!mmsFailed(result) && (result & MMS_R_CHANGED) != 0 && holder != nullptr) {
        holder->set(dirtyBase);
    }
    return result;
}

unsigned int Collection::checkPrm(JVariant* value, const T_FAST_ADDRESS* address, unsigned int depth,
                                  unsigned short options) const
{
    return queryPrm(address, depth, [&](const Parameter* prm, unsigned int prmDepth) {
        return prm->checkPrm(value, address, prmDepth, options);
    });
}

unsigned int Collection::getPrm(JVariant* value, unsigned char* setTag, const T_FAST_ADDRESS* address,
                                unsigned int depth, unsigned char clear, unsigned char* valueBase,
                                unsigned char* dirtyArea, unsigned int dirtyBase, unsigned char* setTagBase)
{
    // One element per level, walked down in a loop; the summary bits of the
    // elements on the path are looked at on the way back up, deepest first,
    // and only when the read cleared a bit.
    const unsigned int kMaxLevels = 8;
    const Collection* path[kMaxLevels];
    unsigned int elementBits[kMaxLevels];
    unsigned int levels = 0;
    const Collection* node = this;
    unsigned int result = MMS_OK;
    for (;;) {
        if (address == nullptr || depth >= address->depth) {
            return MMS_E_NOTEXIST;
        }
        if (address->nodeIndex == nullptr) {
            return MMS_E_INTERNAL;
        }
        if (depth > 0) {
            if (address->chIndex == nullptr) {
                return MMS_E_PARAM;
            }
            const unsigned int channel = address->chIndex[depth - 1];
            if (channel >= node->m_ArraySize) {
                return MMS_E_PARAM;
            }
            node->toElement(channel, &valueBase, &dirtyBase, &setTagBase);
        }
        if (levels == kMaxLevels) {
            return MMS_E_INTERNAL;
        }
        path[levels] = node;
        elementBits[levels] = dirtyBase;
        ++levels;

        const unsigned int nodeIndex = address->nodeIndex[depth];
        const unsigned int prms = node->m_PrmList.getNum();
        if (nodeIndex < prms) {
            const Parameter* prm = node->getPrmItem(nodeIndex);
            if (prm == nullptr) {
                return MMS_E_INTERNAL;
            }
            result = prm->getPrm(value, setTag, address, depth + 1, clear, valueBase, dirtyArea, dirtyBase,
                                 setTagBase);
            break;
        }
        if (nodeIndex - prms >= node->m_CollList.getNum()) {
            return MMS_E_NOTEXIST;
        }
        const Collection* child = node->getCollItem(nodeIndex - prms);
        if (child == nullptr) {
            return MMS_E_INTERNAL;
        }
        node = child;
        ++depth;
    }
    // A failure passes through unchanged.
    while (levels > 0 && !mmsFailed(result) && (result & MMS_R_CHANGED) != 0) {
        --levels;
        result = path[levels]->propagateDirty(result, dirtyArea, elementBits[levels]);
    }
    return result;
}

unsigned int Collection::getPrmArray(unsigned int* position, JVariantArray* values, unsigned char* setTags,
                                     const T_FAST_ADDRESS* address, const unsigned int* lastChannels,
                                     unsigned int depth, unsigned char clear, unsigned char* valueBase,
                                     unsigned char* dirtyArea, unsigned int dirtyBase, unsigned char* setTagBase)
{
    const unsigned int checked = checkRange(position, address, lastChannels, depth);
    if (mmsFailed(checked)) {
        return checked;
    }
    return eachRangeElement(position, address, lastChannels, depth, [&](unsigned int ch) {
        unsigned char* elementValues = valueBase;
        unsigned int elementBit = dirtyBase;
        unsigned char* elementTags = setTagBase;
        if (depth > 0) {
            toElement(ch, &elementValues, &elementBit, &elementTags);
        }
        const unsigned int read = getArrayLevel(position, values, setTags, address, lastChannels, depth, clear,
                                                elementValues, dirtyArea, elementBit, elementTags);
        // A failed read passes through unchanged and stops the range.
        return propagateDirty(read, dirtyArea, elementBit);
    });
}

unsigned int Collection::getArrayLevel(unsigned int* position, JVariantArray* values, unsigned char* setTags,
                                       const T_FAST_ADDRESS* address, const unsigned int* lastChannels,
                                       unsigned int depth, unsigned char clear, unsigned char* valueBase,
                                       unsigned char* dirtyArea, unsigned int dirtyBase, unsigned char* setTagBase)
{
    return onChild(
        address->nodeIndex[depth],
        [&](Collection* coll) {
            return coll->getPrmArray(position, values, setTags, address, lastChannels, depth + 1, clear, valueBase,
                                     dirtyArea, dirtyBase, setTagBase);
        },
        [&](const Parameter* prm) {
            return prm->getPrmArray(position, values, setTags, address, lastChannels, depth + 1, clear, valueBase,
                                    dirtyArea, dirtyBase, setTagBase);
        });
}

}  // namespace MMS
