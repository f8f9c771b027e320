// Link block records: byte layout in both orders, the header scan behind the
// tree data, and naming a member through the exported structure.
#include <cstring>

#include "LinkTestSupport.h"
#include "MMS/Core/CommonFunction.h"
#include "MMS/Core/LinkHeaderInfo.h"

namespace test_link_format {

using namespace linktest;
using MMS::LinkHeaderInfo;

namespace {

// Order modes as the writers take them. Mode 0, used further down, writes in the host's order.
const unsigned char kBigMode = 2;
const unsigned char kLittleMode = 1;

// Builds the expected bytes without the library's own writers, so an error there cannot hide in
// both sides of a compare. In big-endian byte 0 gets the top eight bits, in little-endian the
// lowest.
void put32(unsigned char* p, uint32_t v, bool big)
{
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (big ? 24 - 8 * i : 8 * i));
}

void put16(unsigned char* p, uint16_t v, bool big)
{
    p[0] = static_cast<unsigned char>(big ? v >> 8 : v);
    p[1] = static_cast<unsigned char>(big ? v : v >> 8);
}

// The memset matters: slots that are not filled stay 0, and whole 52-byte records are compared
// later. Depth is passed separately and is not checked against the lists. There is no bounds check
// either, so the lists must fit the arrays.
MMS::T_LINK_ITEM item(unsigned int depth, std::vector<unsigned int> nodes, std::vector<unsigned int> ch, int value)
{
    MMS::T_LINK_ITEM it;
    std::memset(&it, 0, sizeof(it));
    it.depth = depth;
    for (unsigned int k = 0; k < nodes.size(); ++k) it.fastAddress[k] = nodes[k];
    for (unsigned int k = 0; k < ch.size(); ++k) it.channel[k] = ch[k];
    it.value.setInt(value);
    return it;
}

TEST(LinkFormat, RecordsAreByteExactInBothOrders)
{
    MMS::T_LINK_COLLECTION link;
    std::memset(&link, 0, sizeof(link));
    link.linkId = 1;
    link.linkType = 1;
    link.onOff = 1;
    // Node and channel numbers differ from each other, so slots that are swapped or shifted show
    // up in the bytes.
    const MMS::T_LINK_ITEM member = item(2, {8, 1}, {3, 0}, -2);

    for (bool big : {true, false}) {
        const unsigned int mode = big ? kBigMode : kLittleMode;
        unsigned char header[12], coll[16], mli[52];
        // The header counts what follows it: a 16-byte link record and one 52-byte member, 68 in
        // all.
        ASSERT_EQ(0u, LinkHeaderInfo::writeLinkHeaderData(header, 68, mode));
        ASSERT_EQ(0u, LinkHeaderInfo::writeLinkCollectionData(coll, &link, 52, mode));
        ASSERT_EQ(0u, LinkHeaderInfo::writeLinkItemData(mli, &member, MMS::LINK_CLASS_INTEGER, mode));

        unsigned char want[12] = {'M', 'L', 'H', 12};
        put32(want + 4, 68, big);
        put32(want + 8, 5, big);
        EXPECT_EQ(0, std::memcmp(want, header, 12));

        unsigned char wantColl[16] = {'M', 'L', 'C', 16};
        put32(wantColl + 4, 1, big);  // link ID 1: 00 00 00 01 in big-endian
        put16(wantColl + 8, 1, big);
        put16(wantColl + 10, 1, big);
        put32(wantColl + 12, 52, big);
        EXPECT_EQ(0, std::memcmp(wantColl, coll, 16));

        unsigned char wantItem[52] = {'M', 'L', 'I', 52};
        // Fixed offsets of a member record: depth at 4, last value at 8, five nodes from 12 and
        // five channels from 32. Slots that are not used are written as 0.
        put32(wantItem + 4, 2, big);
        // -2 as a 32-bit pattern.
        put32(wantItem + 8, 0xFFFFFFFEu, big);
        put32(wantItem + 12, 8, big);
        put32(wantItem + 16, 1, big);
        put32(wantItem + 32, 3, big);
        EXPECT_EQ(0, std::memcmp(wantItem, mli, 52));

        // Read back with conversion exactly when the order is foreign.
        const unsigned char convert = LinkHeaderInfo::isEndianConvert(mode) ? 1 : 0;
        // The loop runs both orders, so on any host one pass reads with conversion and the other
        // without.
        EXPECT_EQ(big != MMS::CommonFunction::isBigEndian(), convert != 0);
        MMS::T_LINK_COLLECTION readLink;
        std::memset(&readLink, 0, sizeof(readLink));
        unsigned int headerLength = 0, itemBytes = 0;
        unsigned char block[68];
        std::memcpy(block, coll, 16);
        std::memcpy(block + 16, mli, 52);
        // The reader returns the header length and the size of the members, which tell the caller
        // where the members start and where the next link follows. Both have to fit in the 68
        // bytes given.
        ASSERT_EQ(0u, LinkHeaderInfo::readLinkCollectionData(&readLink, &headerLength, &itemBytes, block, 68, convert));
        EXPECT_EQ(1u, readLink.linkId);
        EXPECT_EQ(1u, readLink.linkType);
        EXPECT_EQ(1u, readLink.onOff);
        EXPECT_EQ(16u, headerLength);
        EXPECT_EQ(52u, itemBytes);
        // An empty item, so that the values checked below must come from the record.
        MMS::T_LINK_ITEM readItem = item(0, {}, {}, 0);
        unsigned int length = 0;
        ASSERT_EQ(0u, LinkHeaderInfo::readLinkItemData(&readItem, &length, block + 16, 52, 5, convert));
        EXPECT_EQ(52u, length);
        EXPECT_EQ(2u, readItem.depth);
        EXPECT_EQ(8u, readItem.fastAddress[0]);
        EXPECT_EQ(1u, readItem.fastAddress[1]);
        EXPECT_EQ(3u, readItem.channel[0]);
        EXPECT_EQ(-2, readItem.value.getInt());
    }
}

TEST(LinkFormat, HeaderScanStepsOverForeignRecords)
{
    // A foreign record of header length 8 and payload 20, then "MLH".
    std::vector<unsigned char> area(28 + 12 + 4, 0);
    std::memcpy(area.data(), "XYZ", 3);
    // Byte 3 of a record is its header length and the word at offset 4 its payload length. The
    // scan needs nothing more to step over a tag it does not know: 8 + 20 = 28 bytes.
    area[3] = 8;
    put32(area.data() + 4, 20, MMS::CommonFunction::isBigEndian());
    ASSERT_EQ(0u, LinkHeaderInfo::writeLinkHeaderData(area.data() + 28, 4, 0));
    const unsigned char* block = nullptr;
    unsigned int size = 0, slots = 0;
    ASSERT_EQ(0u, LinkHeaderInfo::linkHeaderCheck(&block, &size, &slots, area.data(), 44, 0));
    // The block starts behind the header, at 28 + 12 = 40, with the 4 bytes the header promises.
    EXPECT_EQ(area.data() + 40, block);
    EXPECT_EQ(4u, size);
    EXPECT_EQ(5u, slots);

    // Without "MLH": no block, no error, outputs untouched.
    std::vector<unsigned char> none(area.begin(), area.begin() + 28);
    block = reinterpret_cast<const unsigned char*>(&size);
    // 77 is a marker that no result would give; finding it again proves that the output was left
    // alone.
    size = 77;
    EXPECT_EQ(0u, LinkHeaderInfo::linkHeaderCheck(&block, &size, &slots, none.data(), 28, 0));
    EXPECT_EQ(77u, size);

    // A record that reaches past the area ends the scan without a block.
    std::vector<unsigned char> past(20, 0);
    std::memcpy(past.data(), "XYZ", 3);
    past[3] = 8;
    // The record claims 8 + 100 bytes in an area of 20.
    put32(past.data() + 4, 100, MMS::CommonFunction::isBigEndian());
    size = 77;
    EXPECT_EQ(0u, LinkHeaderInfo::linkHeaderCheck(&block, &size, &slots, past.data(), 20, 0));
    EXPECT_EQ(77u, size);

    // A data size past the area is refused.
    EXPECT_EQ(0x80000002u, LinkHeaderInfo::linkHeaderCheck(&block, &size, &slots, area.data(), 43, 0));
}

TEST(LinkFormat, ZeroLengthRecordEndsScanWithFailure)
{
    // Header and payload length are both 0, so stepping over this record would not move the scan
    // at all. It has to stop with an error instead of looping.
    std::vector<unsigned char> area(40, 0);
    std::memcpy(area.data(), "ABC", 3);  // header length 0, payload 0
    // A valid header lies further on. The scan must not find it, which the null block confirms.
    ASSERT_EQ(0u, LinkHeaderInfo::writeLinkHeaderData(area.data() + 20, 0, 0));
    const unsigned char* block = nullptr;
    unsigned int size = 0, slots = 0;
    EXPECT_EQ(0x80000002u, LinkHeaderInfo::linkHeaderCheck(&block, &size, &slots, area.data(), 40, 0));
    EXPECT_EQ(nullptr, block);
}

TEST(LinkFormat, ShortAndBrokenRecordsAreRefused)
{
    unsigned char mli[52];
    const MMS::T_LINK_ITEM member = item(2, {1, 2}, {3, 4}, 7);
    ASSERT_EQ(0u, LinkHeaderInfo::writeLinkItemData(mli, &member, MMS::LINK_CLASS_INTEGER, 0));
    MMS::T_LINK_ITEM out = item(0, {}, {}, 0);
    unsigned int length = 0;
    // One byte less than the record's length of 52. The next call, with 11 bytes, does not even
    // cover the 12 bytes in front of the address slots.
    EXPECT_EQ(0x80000002u, LinkHeaderInfo::readLinkItemData(&out, &length, mli, 51, 5, 0));  // past the data
    EXPECT_EQ(0x80000002u, LinkHeaderInfo::readLinkItemData(&out, &length, mli, 11, 5, 0));
    unsigned char deep[52];
    std::memcpy(deep, mli, 52);
    put32(deep + 4, 6, MMS::CommonFunction::isBigEndian());
    // Depth 6 in a record of five slots has a code of its own, unlike depth 4 with three slots in
    // the next test, which gives 0x80000002.
    EXPECT_EQ(0x80000006u, LinkHeaderInfo::readLinkItemData(&out, &length, deep, 52, 5, 0));
    EXPECT_EQ(0u, out.depth);  // nothing written on failure

    unsigned char coll[16];
    MMS::T_LINK_COLLECTION link;
    std::memset(&link, 0, sizeof(link));
    link.linkId = 4;
    ASSERT_EQ(0u, LinkHeaderInfo::writeLinkCollectionData(coll, &link, 52, 0));
    unsigned int headerLength = 0, itemBytes = 0;
    MMS::T_LINK_COLLECTION readLink;
    std::memset(&readLink, 0, sizeof(readLink));
    // The record announces 52 bytes of members, but the data ends with the 16-byte header.
    EXPECT_EQ(0x80000002u, LinkHeaderInfo::readLinkCollectionData(&readLink, &headerLength, &itemBytes, coll, 16, 0));
    coll[3] = 0;  // a header that would never move the reader on
    EXPECT_EQ(0x80000002u,
              LinkHeaderInfo::readLinkCollectionData(&readLink, &headerLength, &itemBytes, coll, 16 + 52, 0));
    link.linkId = 0;
    ASSERT_EQ(0u, LinkHeaderInfo::writeLinkCollectionData(coll, &link, 0, 0));
    // The writer takes link ID 0, the reader refuses it, so 0 is no valid ID in a block.
    EXPECT_EQ(0x80000002u, LinkHeaderInfo::readLinkCollectionData(&readLink, &headerLength, &itemBytes, coll, 16, 0));
    // The earlier failed reads held ID 4. Still finding 0 shows that they wrote nothing.
    EXPECT_EQ(0u, readLink.linkId);
}

TEST(LinkFormat, FewerAddressSlotsMoveTheChannelIndices)
{
    // Three slots: record of 12 + 24 bytes, channel indices from offset 24.
    unsigned char rec[36] = {'M', 'L', 'I', 36};
    const bool big = MMS::CommonFunction::isBigEndian();
    put32(rec + 4, 2, big);
    put32(rec + 8, 11, big);
    put32(rec + 12, 5, big);
    put32(rec + 16, 6, big);
    // The three nodes take offsets 12 to 23, so the channels begin at 24 and not at 32 as with
    // five slots. A reader with a fixed offset would take the wrong words.
    put32(rec + 24, 7, big);
    put32(rec + 28, 8, big);
    MMS::T_LINK_ITEM out = item(0, {}, {}, 0);
    unsigned int length = 0;
    ASSERT_EQ(0u, LinkHeaderInfo::readLinkItemData(&out, &length, rec, 36, 3, 0));
    EXPECT_EQ(36u, length);
    EXPECT_EQ(5u, out.fastAddress[0]);
    EXPECT_EQ(6u, out.fastAddress[1]);
    EXPECT_EQ(7u, out.channel[0]);
    EXPECT_EQ(8u, out.channel[1]);
    // The slot beyond the record's depth stays 0.
    EXPECT_EQ(0u, out.fastAddress[2]);
    EXPECT_EQ(11, out.value.getInt());
    // Depth beyond the slots, or a record shorter than the slots need.
    put32(rec + 4, 4, big);
    // Depth 4 does not fit into three slots.
    EXPECT_EQ(0x80000002u, LinkHeaderInfo::readLinkItemData(&out, &length, rec, 36, 3, 0));
    // With four slots a record needs 12 + 16 + 16 = 44 bytes, more than the 36 it has.
    EXPECT_EQ(0x80000002u, LinkHeaderInfo::readLinkItemData(&out, &length, rec, 36, 4, 0));
}

// Top holds "Gain" and then the collection "EQ" whose first parameter is "Q".
class LinkNaming : public ::testing::Test {
protected:
    void SetUp() override
    {
        JVariant lo(0), hi(10), step(1);
        ASSERT_EQ(0u, plain.startBuild());
        ASSERT_EQ(0u, plain.createRoot("R", "Top", 4, 8, 64));
        // The order of the adds gives the node numbers the tests use: Gain is 0 and EQ is 1 under
        // Top, Q is 0 and Freq is 1 inside EQ.
        addPrm(plain, "R", {}, "Gain", 1, MMS::MMS_TYPE_INT32, &lo, &hi, &step);
        unsigned int index = 0;
        const unsigned int top[1] = {0};
        ASSERT_EQ(0u, plain.addCollectionFast(&index, "R", top, 0, "EQ", 2));
        addPrm(plain, "R", {index}, "Q", 1, MMS::MMS_TYPE_INT32, &lo, &hi, &step);
        addPrm(plain, "R", {index}, "Freq", 1, MMS::MMS_TYPE_INT32, &lo, &hi, &step);
        ASSERT_EQ(0u, plain.finishBuild(0));
        unsigned int size = 0;
        ASSERT_EQ(0u, plain.getExportDataSizeFast(&size, "R", nullptr, 0, 1));
        data.resize(size);
        unsigned int written = 0;
        // The export is big-endian, so on a little-endian host the names are looked up in data of
        // foreign order.
        ASSERT_EQ(0u, plain.exportDataFast(data.data(), &written, size, "R", nullptr, nullptr, 0, 1, 0, kBigMode, 0,
                                           0, nullptr));
    }

    // Turns a node path into its name using the exported data alone. A failed call gives an empty
    // string with the code in result; a name whose found flag is 0 gets a question mark, so it
    // cannot match an expected name by chance.
    std::string name(std::vector<unsigned int> nodes, unsigned int* result)
    {
        char text[MMS::LINK_TEXT_ADDRESS_SIZE];
        std::memset(text, 0, sizeof(text));
        unsigned char found = 9;
        *result = LinkHeaderInfo::cnvLinkPrmAddrRoot(text, &found, nodes.data(),
                                                     static_cast<unsigned int>(nodes.size()), data.data(),
                                                     static_cast<unsigned int>(data.size()));
        return *result == 0 ? std::string(text) + (found ? "" : "?") : std::string();
    }

    MMS::Field plain{nullptr, nullptr, nullptr, nullptr, nullptr};
    std::vector<unsigned char> data;
};

TEST_F(LinkNaming, NodeIndicesBecomeNames)
{
    unsigned int result = 0;
    // Node 1 under Top is EQ, and node 0 inside it is Q.
    EXPECT_EQ("EQ/Q", name({1, 0}, &result));
    EXPECT_EQ("EQ/Freq", name({1, 1}, &result));
    // The part before the slash is empty for a parameter directly under the top collection.
    EXPECT_EQ("/Gain", name({0}, &result));
    // The returned string is of no use here; the code in result is what counts.
    name({2}, &result);
    EXPECT_EQ(0x80000006u, result);  // no such node
    name({1, 5}, &result);
    EXPECT_EQ(0x80000006u, result);
    name({0, 0}, &result);
    EXPECT_EQ(0x80000002u, result);  // a parameter where a collection is needed
    name({1}, &result);
    EXPECT_EQ(0x80000002u, result);  // a collection where a parameter is needed
    // An empty path names nothing and gets the same code as an unknown node.
    name({}, &result);
    EXPECT_EQ(0x80000006u, result);
}

TEST_F(LinkNaming, LinkAreaLiesBehindTreeData)
{
    const unsigned char* area = nullptr;
    unsigned int areaSize = 0;
    unsigned char same = 0, convert = 0;
    char uuid[36];
    std::memcpy(uuid, data.data() + 44, 36);  // the export header's structure digest
    ASSERT_EQ(0u, LinkHeaderInfo::getLinkData(&area, &areaSize, &same, &convert, data.data(),
                                              static_cast<unsigned int>(data.size()), uuid));
    // Finding no area is not an error: the call succeeds with null and size 0.
    EXPECT_EQ(nullptr, area);  // nothing behind the tree data
    EXPECT_EQ(0u, areaSize);

    std::vector<unsigned char> longer = data;
    // A link header written by hand, with an empty block and five slots. Its words are big-endian
    // to match the rest of the export.
    longer.insert(longer.end(), {'M', 'L', 'H', 12, 0, 0, 0, 0, 0, 0, 0, 5});
    ASSERT_EQ(0u, LinkHeaderInfo::getLinkData(&area, &areaSize, &same, &convert, longer.data(),
                                              static_cast<unsigned int>(longer.size()), uuid));
    // The area begins exactly where the original export ended and covers the 12 bytes added.
    EXPECT_EQ(longer.data() + data.size(), area);
    EXPECT_EQ(12u, areaSize);
    EXPECT_EQ(1u, same);
    EXPECT_EQ(MMS::CommonFunction::isBigEndian() ? 0u : 1u, convert);
    // One flipped bit in the digest is enough to mark the structure as different. The call still
    // succeeds, since such data can be translated by name.
    uuid[0] ^= 1;
    ASSERT_EQ(0u, LinkHeaderInfo::getLinkData(&area, &areaSize, &same, &convert, longer.data(),
                                              static_cast<unsigned int>(longer.size()), uuid));
    EXPECT_EQ(0u, same);
    longer[0] = 'X';
    // With its first byte changed the data is no longer recognized as an export, and the code
    // differs from the one for broken link records.
    EXPECT_EQ(0x80000001u, LinkHeaderInfo::getLinkData(&area, &areaSize, &same, &convert, longer.data(),
                                                       static_cast<unsigned int>(longer.size()), uuid));
}

}  // namespace

}  // namespace test_link_format
