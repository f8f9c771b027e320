/*
 * Copies parameters from one channel to another beneath a given tree node, walking nested arrays
 * by recursion. copyPrmAll starts copyPrm just below the channel level, and one write counter is
 * passed down through the recursion.
 */
#include "TavrinMMS/TavrinMMSPluginNode.h"

#include "MMS/Core/CollectionWrapper.h"

namespace TAVRIN {

namespace {
constexpr unsigned int kVector = 5;
}

unsigned int TavrinMMSPluginNode::copyVector(unsigned int* destination, unsigned int count,
                                             const unsigned int* source)
{
    if (destination == nullptr || source == nullptr) return kLinkFailure;
    for (unsigned int k = 0; k < count; ++k) destination[k] = source[k];
    return 0;
}

unsigned int TavrinMMSPluginNode::copyPrmAll(unsigned int sourceChannel, unsigned int destinationChannel,
                                             const unsigned int* nodeIndex, unsigned int depth,
                                             MMS::MMS_PLUGIN_STRUCT* context, unsigned int* writeCount)
{
    if (nodeIndex == nullptr || context == nullptr || writeCount == nullptr) return kLinkFailure;
    const unsigned int zeros[kVector] = {0, 0, 0, 0, 0};
    return copyPrm(sourceChannel, destinationChannel, nodeIndex, zeros, depth, 1, context, writeCount);
}

// level is the first array level still to be expanded; lower indices come from chIndex, except the
// channel, which the copy replaces. With depth 3 and arrays of 2 and 4 elements, starting at level
// 1 makes 8 copies, while starting at level 3 makes one. writeCount is added to, not reset, so the
// caller sets its start value.
unsigned int TavrinMMSPluginNode::copyPrm(unsigned int sourceChannel, unsigned int destinationChannel,
                                          const unsigned int* nodeIndex, const unsigned int* chIndex,
                                          unsigned int depth, unsigned int level, MMS::MMS_PLUGIN_STRUCT* context,
                                          unsigned int* writeCount)
{
    if (nodeIndex == nullptr || chIndex == nullptr || context == nullptr || writeCount == nullptr ||
        m_wrapper == nullptr) {
        return kLinkFailure;
    }
    if (level < depth) {
        unsigned int n = 0;
        const unsigned int sized = m_wrapper->getNodeArraySize(&n, nodeIndex, level + 1, context);
        if (linkFailed(sized)) return sized;
        // Results of the inner calls are dropped, so one failing element does not stop its
        // neighbours. An empty array copies nothing and returns 0.
        for (unsigned int i = 0; i < n; ++i) {
            unsigned int next[kVector] = {0, 0, 0, 0, 0};
            for (unsigned int k = 0; k < level && k < kVector; ++k) next[k] = chIndex[k];
            if (level < kVector) next[level] = i;
            (void)copyPrm(sourceChannel, destinationChannel, nodeIndex, next, depth, level + 1, context,
                          writeCount);
        }
        return 0;
    }
    const unsigned int m = (depth < kVector) ? depth : kVector;
    unsigned int from[kVector] = {0, 0, 0, 0, 0};
    for (unsigned int k = 0; k < m; ++k) from[k] = chIndex[k];
    unsigned int to[kVector];
    (void)copyVector(to, kVector, from);
    // Source and destination differ only in the channel; the deeper indices are the same.
    from[0] = sourceChannel;
    to[0] = destinationChannel;
    JVariant value;
    const unsigned int read = m_wrapper->getPrm(&value, 0, nodeIndex, from, depth, context);
    if (linkFailed(read)) return read;
    // A refused write stays uncounted but still returns 0, whereas a failed read returns its own
    // status.
    if (!linkFailed(m_wrapper->setPrm(value, 0, nodeIndex, to, depth, context))) ++*writeCount;
    return 0;
}

}  // namespace TAVRIN
