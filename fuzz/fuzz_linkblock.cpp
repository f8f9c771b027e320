// Link block reader on arbitrary bytes, two ways:
//  - the record readers alone: the header scan over a link area, then every
//    link and member record of the block, and the naming of a member through
//    an export's structure;
//  - the whole merge: a valid export of a small tree with the fuzz bytes as
//    its link area, imported into a link field that holds links of its own.
// Beside memory safety it checks that every reader stays inside its input and
// that the field stays usable (links can be listed, a set still works).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "MMS/Core/LinkField.h"
#include "MMS/Core/LinkHeaderInfo.h"
#include "MMS/Core/Parameter.h"

namespace {

void check(bool ok)
{
    if (!ok) {
        std::abort();
    }
}

struct Tree {
    MMS::LinkField field{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    std::vector<unsigned char> treeData;  // a whole-root export without links

    Tree()
    {
        JVariant lo(-100), hi(100), step(1), def(0);
        JVariant sLo(0u), sHi(1u), sStep(1u), sDef(0u);
        unsigned int index = 0;
        const unsigned int top[1] = {0};
        check(field.startBuild() == 0);
        check(field.createRoot("R", "Top", 4, 8, 64) == 0);
        check(field.addPrmFast(&index, "R", top, 0, "A", 2, MMS::MMS_TYPE_INT32, &lo, &hi, &def, &step, nullptr,
                               nullptr, 0, 0, 0) == 0);
        check(field.addPrmFast(&index, "R", top, 0, "S", 2, MMS::MMS_TYPE_UINT8, &sLo, &sHi, &sDef, &sStep, nullptr,
                               nullptr, 0, 0, 0) == 0);
        check(field.addCollectionFast(&index, "R", top, 0, "K", 3) == 0);
        const unsigned int k[1] = {index};
        check(field.addPrmFast(&index, "R", k, 1, "L", 1, MMS::MMS_TYPE_INT32, &lo, &hi, &def, &step, nullptr,
                               nullptr, 0, 0, 0) == 0);
        check(field.finishBuild(1) == 0);
        unsigned int size = 0;
        check(field.getExportDataSizeFast(&size, "R", nullptr, 0, 1) == 0);
        treeData.resize(size);
        unsigned int written = 0;
        check(field.exportDataFast(treeData.data(), &written, size, "R", nullptr, nullptr, 0, 1, 0, 0, 0, 0,
                                   nullptr) == 0);
        treeData.resize(written);
    }

    // Two links the merge has to reconcile with the input.
    void seedLinks()
    {
        unsigned int handle = 0;
        if (field.linkHndlOpen(&handle) != 0) {
            return;
        }
        unsigned int id = 0;
        const unsigned int a[1] = {0}, k[2] = {2, 0};
        const unsigned int ch0[2] = {0, 0}, ch1[2] = {1, 0}, ch2[2] = {2, 0};
        if (field.createLink(&id, "R", handle, 0, 1) == 0) {
            (void)field.addLinkPrm("R", id, a, ch0, 1, handle, 0, 1);
            (void)field.addLinkPrm("R", id, k, ch2, 2, handle, 0, 1);
        }
        if (field.createLink(&id, "R", handle, 0, 1) == 0) {
            (void)field.addLinkPrm("R", id, a, ch1, 1, handle, 0, 1);
        }
        (void)field.linkHndlClose(handle);
    }
};

void readRecords(const uint8_t* data, size_t size, unsigned char convert)
{
    const unsigned char* block = nullptr;
    unsigned int blockSize = 0;
    unsigned int slots = 0;
    if (MMS::LinkHeaderInfo::linkHeaderCheck(&block, &blockSize, &slots, data, static_cast<unsigned int>(size),
                                             convert) != 0 ||
        block == nullptr) {
        return;
    }
    check(block >= data && block + blockSize <= data + size);
    unsigned int offset = 0;
    while (offset < blockSize) {
        MMS::T_LINK_COLLECTION link;
        std::memset(&link, 0, sizeof(link));
        unsigned int headerLength = 0;
        unsigned int itemBytes = 0;
        if (MMS::LinkHeaderInfo::readLinkCollectionData(&link, &headerLength, &itemBytes, block + offset,
                                                        blockSize - offset, convert) != 0) {
            return;
        }
        check(headerLength >= 4 && static_cast<uint64_t>(offset) + headerLength + itemBytes <= blockSize);
        offset += headerLength;
        unsigned int itemOffset = 0;
        while (itemOffset < itemBytes) {
            MMS::T_LINK_ITEM item;
            std::memset(&item, 0, sizeof(item));
            unsigned int length = 0;
            if (MMS::LinkHeaderInfo::readLinkItemData(&item, &length, block + offset + itemOffset,
                                                      itemBytes - itemOffset, slots, convert) != 0) {
                break;
            }
            check(length >= 12 && itemOffset + length <= itemBytes && item.depth <= 5);
            itemOffset += length;
        }
        offset += itemBytes;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A fresh tree each run: its memories are linked by offsets, which the
    // leak checker could not follow inside a long-lived object.
    Tree tree;
    if (size > 0x10000) {
        return 0;
    }

    readRecords(data, size, 0);
    readRecords(data, size, 1);

    // Naming through a structure: the tree export with the input appended,
    // node indices taken from the first bytes.
    std::vector<unsigned char> buffer(tree.treeData);
    buffer.insert(buffer.end(), data, data + size);
    if (size >= 3) {
        const unsigned int nodes[3] = {data[0] % 5u, data[1] % 5u, data[2] % 5u};
        char text[MMS::LINK_TEXT_ADDRESS_SIZE];
        std::memset(text, 0, sizeof(text));
        unsigned char found = 0;
        if (MMS::LinkHeaderInfo::cnvLinkPrmAddrRoot(text, &found, nodes, 1u + data[0] % 3u, buffer.data(),
                                                    static_cast<unsigned int>(buffer.size())) == 0) {
            check(std::memchr(text, '\0', sizeof(text)) != nullptr);
        }
    }

    // The merge over the same buffer: the input is the link area.
    tree.seedLinks();
    (void)tree.field.importDataFast(buffer.data(), static_cast<unsigned int>(buffer.size()), nullptr, 0, "R",
                                    nullptr, nullptr, 0, 0, 0, 0, 1, nullptr);
    unsigned int count = 0;
    check(tree.field.getNumOfLink(&count, "R") == 0);
    for (unsigned int i = 0; i < count; ++i) {
        unsigned int id = 0;
        check(tree.field.cnvIndexToLinkID(&id, "R", i) == 0);
    }
    const unsigned int a[1] = {0}, ch[1] = {0};
    const unsigned int setResult =
        tree.field.setPrmFast(JVariant(static_cast<int>(size % 7)), "R", a, ch, 1, 0, 0, 0, 1, nullptr);
    check((setResult & 0x80000000u) == 0);
    return 0;
}
