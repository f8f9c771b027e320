// Fast (numeric) address of a node of a root: one node index per level
// below the top collection, and the array element chosen at each level.
#ifndef MMS_CORE_FASTADDRESS_H
#define MMS_CORE_FASTADDRESS_H

namespace MMS {

// Deepest address: five levels below the top collection.
constexpr unsigned int kMaxAddressDepth = 5;

struct T_FAST_ADDRESS {
    // n[0] .. n[depth-1]: node index of the child chosen at each level
    // (parameters first, then child collections).
    const unsigned int* nodeIndex;
    // c[0] .. c[depth-1]: element chosen in the node chosen by n[k];
    // may be null for operations that choose no element.
    const unsigned int* chIndex;
    // Number of levels; 0 addresses the top collection.
    unsigned int depth;

    T_FAST_ADDRESS() : nodeIndex(nullptr), chIndex(nullptr), depth(0) {}
    T_FAST_ADDRESS(const unsigned int* nodes, const unsigned int* channels, unsigned int levels)
        : nodeIndex(nodes), chIndex(channels), depth(levels) {}
};

}  // namespace MMS

#endif  // MMS_CORE_FASTADDRESS_H
