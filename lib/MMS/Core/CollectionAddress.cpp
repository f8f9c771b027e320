// Collection node: conversions between text, fast, scalar and
// parameter-index addresses.
#include "MMS/Core/Collection.h"
#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/Parameter.h"
#include "MMS/Core/StringConverter.h"

namespace MMS {

namespace {

// Binary search of the child collections or parameters of `parent`, whose
// ranges lie in order: where(child) is 1 below, 0 inside, 2 above.
template <typename Where>
unsigned int findChildRange(unsigned int* position, const Collection& parent, bool collections, Where where)
{
    unsigned int low = 0;
    unsigned int high = collections ? parent.getCollCount() : parent.getPrmCount();
    while (low < high) {
        const unsigned int middle = low + (high - low) / 2;
        unsigned int at = 0;
        if (collections) {
            const Collection* coll = parent.getCollItem(middle);
            if (coll == nullptr) {
                return MMS_E_INTERNAL;
            }
            at = where(coll);
        } else {
            const Parameter* prm = parent.getPrmItem(middle);
            if (prm == nullptr) {
                return MMS_E_INTERNAL;
            }
            at = where(prm);
        }
        if (at == 0) {
            *position = middle;
            return MMS_OK;
        }
        if (at == 1) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return MMS_E_NOTFOUND;
}

}  // namespace

unsigned int Collection::stringAddressReader(unsigned int* kind, unsigned int* position, const char** rest,
                                             unsigned int* restLength, const char* text, unsigned int length) const
{
    if (kind == nullptr || position == nullptr || rest == nullptr || restLength == nullptr) {
        return MMS_E_PARAM;
    }
    unsigned int nameLength = 0;
    unsigned int next = 0;
    const unsigned int measured = StringConverter::getAddressFirstNameSize(&nameLength, &next, text, length);
    if (mmsFailed(measured)) {
        return measured;
    }
    if (mmsFailed(searchedChildNode(kind, position, text, nameLength))) {
        return MMS_E_NOTEXIST;
    }
    if (next > length) {
        next = length;
    }
    *rest = text + next;
    *restLength = length - next;
    return MMS_OK;
}

unsigned int Collection::cnvStrToFastAddr(unsigned int* nodeIndex, unsigned int* depth, unsigned int capacity,
                                          const char* text, unsigned int length) const
{
    if (text == nullptr) {
        return (length == 0) ? MMS_OK : MMS_E_PARAM;
    }
    // The text ends at its length or at an earlier terminator.
    length = mmsStrnlen(text, length);
    const Collection* node = this;
    while (length > 0) {
        if (nodeIndex == nullptr || depth == nullptr) {
            return MMS_E_PARAM;
        }
        if (*depth >= capacity) {
            return MMS_E_PARAM;
        }
        unsigned int kind = 0;
        unsigned int position = 0;
        const char* rest = nullptr;
        unsigned int restLength = 0;
        const unsigned int read = node->stringAddressReader(&kind, &position, &rest, &restLength, text, length);
        if (mmsFailed(read)) {
            return read;
        }
        if (kind == kKindParameter) {
            // A parameter has no children: a name below it names no node.
            if (restLength > 0) {
                return MMS_E_NOTEXIST;
            }
            nodeIndex[*depth] = position;
            ++*depth;
            return MMS_OK;
        }
        const Collection* child = node->getCollItem(position);
        if (child == nullptr) {
            return MMS_E_INTERNAL;
        }
        nodeIndex[*depth] = node->m_PrmList.getNum() + position;
        ++*depth;
        node = child;
        text = rest;
        length = restLength;
    }
    return MMS_OK;
}

unsigned int Collection::cnvFastToStrAddr(char* buffer, unsigned int size, const T_FAST_ADDRESS* address,
                                          unsigned int depth, unsigned char absolute) const
{
    if (buffer == nullptr || size == 0) {
        return MMS_E_PARAM;
    }
    if (depth == 0 && absolute != 0) {
        const unsigned int appended = StringConverter::appendStringAddress(buffer, size, m_Name, true);
        if (mmsFailed(appended)) {
            return appended;
        }
    }
    return walkAddress(
        address, depth, [](const Collection*) { return MMS_OK; },
        [&](const Parameter* prm, unsigned int below) { return prm->cnvFastToStrAddr(buffer, size, address, below); },
        [&](const Collection* child) {
            return StringConverter::appendStringAddress(buffer, size, child->m_Name, false);
        });
}

unsigned int Collection::getStrAddrSize(unsigned int* count, const T_FAST_ADDRESS* address, unsigned int depth,
                                        unsigned char absolute) const
{
    if (count == nullptr) {
        return MMS_E_PARAM;
    }
    if (depth == 0 && absolute != 0) {
        const unsigned int added = StringConverter::getAddressSize(count, m_Name, true);
        if (mmsFailed(added)) {
            return added;
        }
    }
    return walkAddress(
        address, depth, [](const Collection*) { return MMS_OK; },
        [&](const Parameter* prm, unsigned int) { return prm->getStrAddrSize(count); },
        [&](const Collection* child) { return StringConverter::getAddressSize(count, child->m_Name, false); });
}

unsigned int Collection::cnvFastToScalarAddr(unsigned int* scalar, unsigned int accumulated,
                                             const T_FAST_ADDRESS* address, unsigned int depth) const
{
    if (scalar == nullptr) {
        return MMS_E_PARAM;
    }
    // Every collection below the top adds its own offset.
    if (depth > 0) {
        accumulated += m_ScalarInfoMemAddr.offset;
    }
    return walkAddress(
        address, depth,
        [&](const Collection*) {
            *scalar = accumulated;
            return MMS_OK;
        },
        [&](const Parameter* prm, unsigned int below) {
            return prm->cnvFastToScalarAddr(scalar, accumulated, address, below);
        },
        [&](const Collection* child) {
            accumulated += child->m_ScalarInfoMemAddr.offset;
            return MMS_OK;
        });
}

unsigned int Collection::isScalarRange(unsigned int number) const
{
    if (number < m_ScalarInfoMemAddr.offset) {
        return 1;
    }
    if (number - m_ScalarInfoMemAddr.offset < m_ScalarInfoMemAddr.stride) {
        return 0;
    }
    return 2;
}

unsigned int Collection::findScalarAddr(unsigned int* position, unsigned int number, bool collections) const
{
    return findChildRange(position, *this, collections,
                          [number](const auto* node) { return node->isScalarRange(number); });
}

unsigned int Collection::cnvScalarToFastAddr(unsigned int* nodeIndex, unsigned int* depthOut, unsigned int capacity,
                                             unsigned int scalar, unsigned int depth) const
{
    const Collection* node = this;
    unsigned int number = scalar;
    for (;;) {
        if (capacity < depth + 1 || nodeIndex == nullptr || depthOut == nullptr) {
            return MMS_E_PARAM;
        }
        if (depth > 0) {
            number -= node->m_ScalarInfoMemAddr.offset;
        }
        if (number == 0) {
            *depthOut = depth;
            return MMS_OK;
        }
        const unsigned int prms = node->m_PrmList.getNum();
        const Collection* first = (node->m_CollList.getNum() > 0) ? node->getCollItem(0) : nullptr;
        if (first != nullptr && number >= first->m_ScalarInfoMemAddr.offset) {
            unsigned int position = 0;
            const unsigned int found = node->findScalarAddr(&position, number, true);
            if (mmsFailed(found)) {
                return found;
            }
            nodeIndex[depth] = prms + position;
            node = node->getCollItem(position);
            ++depth;
            continue;
        }
        unsigned int position = 0;
        const unsigned int found = node->findScalarAddr(&position, number, false);
        if (mmsFailed(found)) {
            return found;
        }
        const Parameter* prm = node->getPrmItem(position);
        nodeIndex[depth] = position;
        return prm->cnvScalarToFastAddr(depthOut, depth + 1);
    }
}

unsigned int Collection::isPrmIndexRange(unsigned int index) const
{
    if (index < m_SerNumMemAddr.offset) {
        return 1;
    }
    const unsigned long long span = static_cast<unsigned long long>(m_SerNumMemAddr.stride) * m_ArraySize;
    if (index - m_SerNumMemAddr.offset < span) {
        return 0;
    }
    return 2;
}

unsigned int Collection::isChannelSize(unsigned int channel) const
{
    return (channel < m_ArraySize) ? MMS_OK : MMS_E_PARAM;
}

unsigned int Collection::findPrmIndex(unsigned int* position, unsigned int index, bool collections) const
{
    return findChildRange(position, *this, collections,
                          [index](const auto* node) { return node->isPrmIndexRange(index); });
}

unsigned int Collection::cnvPrmIndexToFastAddr(unsigned int* nodeIndex, unsigned int* chIndex,
                                               unsigned int* depthOut, unsigned int capacity,
                                               unsigned int prmIndex, unsigned int depth) const
{
    const Collection* node = this;
    unsigned int index = prmIndex;
    for (;;) {
        if (capacity < depth + 1 || nodeIndex == nullptr || chIndex == nullptr || depthOut == nullptr) {
            return MMS_E_PARAM;
        }
        if (depth > 0) {
            index -= node->m_SerNumMemAddr.offset;
        }
        const unsigned int perElement = node->m_SerNumMemAddr.stride;
        if (perElement == 0) {
            return MMS_E_NOTFOUND;
        }
        const unsigned int channel = index / perElement;
        index %= perElement;
        const unsigned int elements = (depth > 0) ? node->m_ArraySize : 1;
        if (channel >= elements) {
            return MMS_E_NOTFOUND;
        }
        if (depth > 0) {
            chIndex[depth - 1] = channel;
        }
        const unsigned int prms = node->m_PrmList.getNum();
        const Collection* first = (node->m_CollList.getNum() > 0) ? node->getCollItem(0) : nullptr;
        if (first != nullptr && index >= first->m_SerNumMemAddr.offset) {
            unsigned int position = 0;
            const unsigned int found = node->findPrmIndex(&position, index, true);
            if (mmsFailed(found)) {
                return found;
            }
            nodeIndex[depth] = prms + position;
            node = node->getCollItem(position);
            ++depth;
            continue;
        }
        unsigned int position = 0;
        const unsigned int found = node->findPrmIndex(&position, index, false);
        if (mmsFailed(found)) {
            return found;
        }
        nodeIndex[depth] = position;
        return node->getPrmItem(position)->cnvPrmIndexToFastAddr(nodeIndex, chIndex, depthOut, capacity, index,
                                                                 depth + 1);
    }
}

}  // namespace MMS
