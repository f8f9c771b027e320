// Parameter synchronisation messages from a peer: a decoded address never
// has more than five levels nor a text of more than 120 characters, its
// index counts stay in the arrays, and every text, block and filter handed
// out lies inside the message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "LinkFuzzSupport.h"
#include "comctrl/Core/comctrl_MmsSynchronizerProtocol.h"
#include "dbgc/dbgc_stdapi.h"
#include "jlib/JVariant.h"

namespace {

typedef ComControl::MmsSynchronizerProtocol Protocol;

void checkAddress(const linkfuzz::Message& m, const char* syncName, const char* root, const char* address,
                  unsigned int depth)
{
    m.optionalText(syncName);
    m.optionalText(root);
    m.optionalText(address, Protocol::kMaxAddressLength);
    if (depth > Protocol::kMaxDepth) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool quiet = (dbgSetDbgMode(0), true);
    (void)quiet;
    if (size > 8192) {
        return 0;
    }
    const linkfuzz::Message m(data, size, 0);

    // Arrays one larger than the decoder is told, their last element a guard.
    unsigned int nodes[Protocol::kMaxDepth + 1];
    unsigned int channels[Protocol::kMaxDepth + 1];
    nodes[Protocol::kMaxDepth] = channels[Protocol::kMaxDepth] = 0xA5A5A5A5u;
    JVariant value;
    unsigned int factor = 0;
    const char* syncName = nullptr;
    const char* root = nullptr;
    const char* address = nullptr;
    unsigned int depth = 0;
    if (Protocol::Decode_SetParameter(m.data(), m.size(), &value, &factor, &syncName, &root, &address, nodes, channels,
                                      &depth, Protocol::kMaxDepth) == 0) {
        checkAddress(m, syncName, root, address, depth);
    }
    const unsigned char* block = nullptr;
    const unsigned char* filter = nullptr;
    unsigned int blockSize = 0;
    unsigned int filterSize = 0;
    if (Protocol::Decode_SetParameterBlock(m.data(), m.size(), &block, &blockSize, &filter, &filterSize, &factor,
                                           &syncName, &root, &address, nodes, channels, &depth,
                                           Protocol::kMaxDepth) == 0) {
        checkAddress(m, syncName, root, address, depth);
        if (block != nullptr) {
            m.inside(block, blockSize);
        }
        if (filter != nullptr) {
            m.inside(filter, filterSize);
        }
    }
    if (nodes[Protocol::kMaxDepth] != 0xA5A5A5A5u || channels[Protocol::kMaxDepth] != 0xA5A5A5A5u) {
        std::abort();
    }
    bool withTarget = false;
    const char* name = nullptr;
    if (Protocol::Decode_AssociationBeginRequest(m.data(), m.size(), &name, &withTarget) == 0) {
        m.text(name);
    }
    unsigned int result = 0;
    bool sameStructure = false;
    bool sameContent = false;
    if (Protocol::Decode_AssociationTellParameterAnswer(m.data(), m.size(), &result, &root, &sameStructure,
                                                        &sameContent) == 0) {
        m.optionalText(root);
    }
    // Without a tree of its own the decoder still reads the items.
    (void)Protocol::Decode_AssociationTellParameter(m.data(), m.size(), nullptr, &root, &sameStructure, &sameContent);
    return 0;
}
