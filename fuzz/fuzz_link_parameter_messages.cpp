// Parameter synchronisation messages from a peer: a decoded address never
// has more than five levels nor a text of more than 120 characters, its
// index counts match the depth, and every text, block and filter handed
// out lies inside the message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "comctrl/Core/comctrl_MmsSynchronizerProtocol.h"
#include "dbgc/dbgc_stdapi.h"
#include "jlib/JVariant.h"

namespace {

typedef ComControl::MmsSynchronizerProtocol Protocol;

const unsigned char* g_begin = nullptr;
const unsigned char* g_end = nullptr;

void inside(const void* p, size_t n)
{
    const unsigned char* b = static_cast<const unsigned char*>(p);
    if (b < g_begin || b + n > g_end) {
        std::abort();
    }
}

void checkText(const char* text, size_t bound = 0)
{
    // Absent texts may read as an empty one of the decoder's own.
    if (text == nullptr || text[0] == '\0') {
        return;
    }
    const size_t n = std::strlen(text);
    inside(text, n + 1);
    if (bound != 0 && n > bound) {
        std::abort();
    }
}

void checkAddress(const char* syncName, const char* root, const char* address, unsigned int depth)
{
    checkText(syncName);
    checkText(root);
    checkText(address, Protocol::kMaxAddressLength);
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
    std::vector<unsigned char> copy(data, data + size);
    // Most inputs get a length field that matches, so that the items are reached.
    if (size >= 9 && (data[0] & 0x80) == 0) {
        const unsigned int rest = static_cast<unsigned int>(size - 5);
        copy[1] = static_cast<unsigned char>(rest >> 24);
        copy[2] = static_cast<unsigned char>(rest >> 16);
        copy[3] = static_cast<unsigned char>(rest >> 8);
        copy[4] = static_cast<unsigned char>(rest);
    }
    const unsigned char* message = copy.empty() ? reinterpret_cast<const unsigned char*>("") : copy.data();
    g_begin = message;
    g_end = message + size;
    const unsigned int length = static_cast<unsigned int>(size);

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
    if (Protocol::Decode_SetParameter(message, length, &value, &factor, &syncName, &root, &address, nodes, channels,
                                      &depth, Protocol::kMaxDepth) == 0) {
        checkAddress(syncName, root, address, depth);
    }
    const unsigned char* block = nullptr;
    const unsigned char* filter = nullptr;
    unsigned int blockSize = 0;
    unsigned int filterSize = 0;
    if (Protocol::Decode_SetParameterBlock(message, length, &block, &blockSize, &filter, &filterSize, &factor,
                                           &syncName, &root, &address, nodes, channels, &depth,
                                           Protocol::kMaxDepth) == 0) {
        checkAddress(syncName, root, address, depth);
        if (block != nullptr) {
            inside(block, blockSize);
        }
        if (filter != nullptr) {
            inside(filter, filterSize);
        }
    }
    if (nodes[Protocol::kMaxDepth] != 0xA5A5A5A5u || channels[Protocol::kMaxDepth] != 0xA5A5A5A5u) {
        std::abort();
    }
    bool withTarget = false;
    const char* name = nullptr;
    if (Protocol::Decode_AssociationBeginRequest(message, length, &name, &withTarget) == 0) {
        checkText(name);
    }
    unsigned int result = 0;
    bool sameStructure = false;
    bool sameContent = false;
    if (Protocol::Decode_AssociationTellParameterAnswer(message, length, &result, &root, &sameStructure,
                                                        &sameContent) == 0) {
        checkText(root);
    }
    // Without a tree of its own the decoder still reads the items.
    (void)Protocol::Decode_AssociationTellParameter(message, length, nullptr, &root, &sameStructure, &sameContent);
    return 0;
}
