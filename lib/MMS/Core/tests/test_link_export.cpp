// Links travel with a whole root's export and are merged on import.
#include <cstring>

#include "LinkTestSupport.h"
#include "MMS/Core/CommonFunction.h"
#include "MMS/Core/LinkHeaderInfo.h"

namespace test_link_export {

using namespace linktest;

namespace {

// Puts the value together byte by byte, so the result does not depend on the host's order. Bytes
// 00 00 01 24 read as big-endian give 0x124 = 292. The cast comes before the shift because a byte
// shifted by 24 as a signed int could reach the sign bit.
uint32_t read32(const unsigned char* p, bool big)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(p[i]) << (big ? 24 - 8 * i : 8 * i);
    return v;
}

// The tests compare three trees: field is mostly the source, other the import target, and plain a
// field without links, whose export gives the bare tree bytes to measure and compare against.
class LinkExport : public LinkFieldTest {
protected:
    void SetUp() override
    {
        LinkFieldTest::SetUp();
        build(other);
        buildTree(plain);
        ASSERT_EQ(0u, plain.finishBuild(0));
    }

    // Both triggers are declared before other because other is constructed with their addresses.
    // Members are destroyed in reverse order, so the triggers also outlive it.
    RecordingTrigger otherTrigger;
    RecordingTrigger otherLinkTrigger;
    MMS::LinkField other{&otherTrigger, &otherLinkTrigger, nullptr, nullptr, nullptr, nullptr};
    MMS::Field plain{nullptr, nullptr, nullptr, nullptr, nullptr};
};

TEST_F(LinkExport, RootWithoutLinksExportsTheTreeData)
{
    // With no link in the root nothing is appended, so the two exports are equal byte for byte.
    EXPECT_EQ(exportRoot(plain), exportRoot(field));
    // A single collection never carries links.
    makeLink(field, {A(), Lvl(0)});
    // Node 8, channel 0 is the collection that holds Lvl(0). A member of the new link is therefore
    // inside the exported part, and still neither the size nor the bytes may differ from plain's.
    const unsigned int nodes[1] = {8};
    const unsigned int ch[1] = {0};
    unsigned int linked = 0, base = 0;
    ASSERT_EQ(0u, field.getExportDataSizeFast(&linked, "R", nodes, 1, 0));
    ASSERT_EQ(0u, plain.getExportDataSizeFast(&base, "R", nodes, 1, 0));
    EXPECT_EQ(base, linked);
    std::vector<unsigned char> a(linked), b(base);
    unsigned int wa = 0, wb = 0;
    ASSERT_EQ(0u, field.exportDataFast(a.data(), &wa, linked, "R", nodes, ch, 1, 0, 0, 0, 0, 0, nullptr));
    ASSERT_EQ(0u, plain.exportDataFast(b.data(), &wb, base, "R", nodes, ch, 1, 0, 0, 0, 0, 0, nullptr));
    EXPECT_EQ(wb, wa);
    EXPECT_EQ(b, a);
}

TEST_F(LinkExport, BlockOfTwoLinksIsByteExact)
{
    set(field, A(), JVariant(3));
    set(field, Lvl(1), JVariant(-7));
    const Addr lvl1 = Lvl(1);
    // plain gets the same two values as field, since the tree parts of both exports are compared
    // below.
    ASSERT_EQ(0x100u, plain.setPrmFast(JVariant(3), "R", A().nodes.data(), A().channels.data(), 1, 0, 0, 0, 1,
                                       nullptr));
    ASSERT_EQ(0x100u, plain.setPrmFast(JVariant(-7), "R", lvl1.nodes.data(), lvl1.channels.data(), 2, 0, 0, 0, 1,
                                       nullptr));
    // The links are made after the values are set. Once A and B are linked, setting A would move B
    // too, and field's tree part would no longer match plain's.
    makeLink(field, {A(), B()});
    makeLink(field, {Lvl(1), Lvl(2), Lvl(0)});
    const std::vector<unsigned char> base = exportRoot(plain);
    const std::vector<unsigned char> data = exportRoot(field, 2);  // big-endian
    // The block is a 12-byte header plus two link records: 16 + 2 * 52 = 120 for the first and 16
    // + 3 * 52 = 172 for the second. 12 + 120 + 172 = 304.
    ASSERT_EQ(base.size() + 304, data.size());

    const unsigned char* block = data.data() + base.size();
    EXPECT_EQ(0, std::memcmp(block, "MLH\x0c", 4));
    // The length in the header leaves out the header itself: 304 - 12 = 292.
    EXPECT_EQ(292u, read32(block + 4, true));
    // Address slots per member. They fix the record size: 12 + 5 * 4 node bytes + 5 * 4 channel
    // bytes = 52.
    EXPECT_EQ(5u, read32(block + 8, true));
    const unsigned char* link1 = block + 12;
    // memcmp with an explicit length is needed because the expected bytes contain zeros, where a
    // string compare would stop. The last word is the size of the members, 0x68 = 104 = 2 * 52.
    EXPECT_EQ(0, std::memcmp(link1, "MLC\x10\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x68", 16));
    const unsigned char* a = link1 + 16;
    EXPECT_EQ(0, std::memcmp(a, "MLI\x34", 4));
    EXPECT_EQ(1u, read32(a + 4, true));   // depth
    EXPECT_EQ(3u, read32(a + 8, true));   // last value
    EXPECT_EQ(0u, read32(a + 12, true));  // node A
    // The second link starts right behind the first one's 16-byte header and 104 bytes of members.
    // Its own member size is 0x9c = 156 = 3 * 52.
    const unsigned char* link2 = link1 + 16 + 104;
    EXPECT_EQ(0, std::memcmp(link2, "MLC\x10\x00\x00\x00\x02\x00\x00\x00\x01\x00\x00\x00\x9c", 16));
    // Members in address order: channels 0, 1, 2 of Ch/Lvl.
    for (unsigned int k = 0; k < 3; ++k) {
        // The link was made in the order Lvl(1), Lvl(2), Lvl(0), so matching k against the channel
        // proves that the export sorts. Depth is at offset 4, the nodes start at 12 and the
        // channels at 32.
        const unsigned char* m = link2 + 16 + 52 * k;
        EXPECT_EQ(2u, read32(m + 4, true));
        EXPECT_EQ(8u, read32(m + 12, true));
        EXPECT_EQ(0u, read32(m + 16, true));
        EXPECT_EQ(k, read32(m + 32, true));
    }
    // After sorting, Lvl(1) is the second member, hence the extra 52. The last value is at offset
    // 8, and -7 is 0xFFFFFFF9 in two's complement.
    EXPECT_EQ(0xFFFFFFF9u, read32(link2 + 16 + 52 + 8, true));  // Lvl[1] = -7

    // The tree part is the base export in the same order.
    const std::vector<unsigned char> bigBase = exportRoot(plain, 2);
    EXPECT_EQ(0, std::memcmp(bigBase.data(), data.data(), bigBase.size()));
}

TEST_F(LinkExport, TooSmallBufferForLinksFails)
{
    makeLink(field, {A(), B()});
    unsigned int size = 0;
    // No node list and a count of 0 ask for the whole root, so the size includes the link block.
    ASSERT_EQ(0u, field.getExportDataSizeFast(&size, "R", nullptr, 0, 1));
    std::vector<unsigned char> data(size);
    unsigned int written = 0;
    // A capacity one byte short must give an error and not a block that is cut off.
    EXPECT_EQ(0x80000002u,
              field.exportDataFast(data.data(), &written, size - 1, "R", nullptr, nullptr, 0, 1, 0, 0, 0, 0, nullptr));
}

TEST_F(LinkExport, RoundTripRestoresLinks)
{
    set(field, A(), JVariant(4));
    set(field, B(), JVariant(9));
    const unsigned int first = makeLink(field, {A(), B()});
    const unsigned int second = makeLink(field, {S1(), S2()});
    // The second link gets a switch word of 0, so the import has to restore a setting per link and
    // not just the members.
    ASSERT_EQ(0u, field.setLinkOnOff("R", second, 0, 0, 0, 1));

    // Order 2 is big-endian and order 1 little-endian, so whatever the host is, one of the passes
    // has to convert the block.
    for (unsigned char order : {0, 1, 2}) {
        // Each pass starts with a new target. Links left from an earlier pass would otherwise
        // satisfy the checks.
        MMS::LinkField target{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
        build(target);
        const unsigned int result = importRoot(target, exportRoot(field, order));
        EXPECT_EQ(0u, result);
        EXPECT_EQ((std::vector<unsigned int>{first, second}), linkIds(target));
        auto m = members(target, first);
        ASSERT_EQ(2u, m.size());
        EXPECT_TRUE(sameAddr(A(), m[0].first));
        EXPECT_EQ(4, m[0].second);
        EXPECT_EQ(9, m[1].second);
        // Starts at 9 so that a getter that writes nothing is noticed when 0 is expected.
        unsigned short word = 9;
        ASSERT_EQ(0u, target.getLinkOnOff(&word, "R", second));
        EXPECT_EQ(0u, word);
        ASSERT_EQ(0u, target.getLinkType(&word, "R", second));
        EXPECT_EQ(1u, word);
        // The imported link works.
        set(target, A(), JVariant(6));
        // A link passes on the difference, not the value: A goes from 4 to 6, so B goes from 9 to
        // 11.
        EXPECT_EQ(11, geti(target, B()));
    }
}

TEST_F(LinkExport, ImportWithoutBlockDeletesLinks)
{
    makeLink(other, {A(), B()});
    makeLink(other, {F(), G()});
    // A whole-root export without a link block means that the root has no links, so the merge
    // deletes both links of the target.
    EXPECT_EQ(0u, importRoot(other, exportRoot(plain)));
    EXPECT_TRUE(linkIds(other).empty());
    set(other, A(), JVariant(5));
    // B stays at 0 although A went to 5, which shows that the link is gone from the set path too
    // and not just from the ID list.
    EXPECT_EQ(0, geti(other, B()));
}

TEST_F(LinkExport, MergeKeepsCreatesAndDeletesById)
{
    // Data with links 1 and 3 into a root with links 2 and 3.
    makeLink(field, {A(), B()});
    const unsigned int handle = open(field);
    unsigned int id = 0;
    // makeLink took ID 1, so the two calls give 2 and 3. Deleting 2 then leaves a gap, which the
    // test needs: IDs have to match by number and not by position.
    ASSERT_EQ(0u, field.createLink(&id, "R", handle, 0, 1));
    ASSERT_EQ(0u, field.createLink(&id, "R", handle, 0, 1));
    ASSERT_EQ(0u, field.deleteLink("R", 2, handle, 0, 1));
    ASSERT_EQ(0u, field.linkHndlClose(handle));
    // field: 1 {A, B}, 3 {} -> give 3 members.
    {
        const unsigned int h = open(field);
        ASSERT_EQ(0u, field.addLinkPrm("R", 3, F().nodes.data(), F().channels.data(), 1, h, 0, 1));
        ASSERT_EQ(0u, field.addLinkPrm("R", 3, G().nodes.data(), G().channels.data(), 1, h, 0, 1));
        ASSERT_EQ(0u, field.linkHndlClose(h));
    }
    const unsigned int h = open(other);
    ASSERT_EQ(0u, other.createLink(&id, "R", h, 0, 1));
    ASSERT_EQ(0u, other.createLink(&id, "R", h, 0, 1));
    ASSERT_EQ(0u, other.createLink(&id, "R", h, 0, 1));
    // The target ends up with 2 and 3. Together with the data's 1 and 3 this covers all three
    // cases: 1 is created, 2 deleted and 3 merged.
    ASSERT_EQ(0u, other.deleteLink("R", 1, h, 0, 1));
    ASSERT_EQ(0u, other.addLinkPrm("R", 2, S1().nodes.data(), S1().channels.data(), 1, h, 0, 1));
    ASSERT_EQ(0u, other.addLinkPrm("R", 3, F().nodes.data(), F().channels.data(), 1, h, 0, 1));
    ASSERT_EQ(0u, other.linkHndlClose(h));
    ASSERT_EQ((std::vector<unsigned int>{2, 3}), linkIds(other));

    // Just the failure bit is tested, because a successful call can return other bits, such as the
    // 0x100 that a set returns.
    ASSERT_EQ(0u, importRoot(other, exportRoot(field)) & 0x80000000u);
    EXPECT_EQ((std::vector<unsigned int>{1, 3}), linkIds(other));
    auto m1 = members(other, 1);
    ASSERT_EQ(2u, m1.size());
    auto m3 = members(other, 3);
    // Link 3 had F alone and the record names F and G, so F is kept and G added.
    ASSERT_EQ(2u, m3.size());
    EXPECT_TRUE(sameAddr(F(), m3[0].first));
    EXPECT_TRUE(sameAddr(G(), m3[1].first));
    // S1 left with link 2.
    const unsigned int h2 = open(other);
    ASSERT_EQ(0u, other.createLink(&id, "R", h2, 0, 1));
    // The add is a probe: an entry for S1 left over from the deleted link 2 would show here.
    EXPECT_EQ(0u, other.addLinkPrm("R", id, S1().nodes.data(), S1().channels.data(), 1, h2, 0, 1));
    EXPECT_EQ(0u, other.linkHndlClose(h2));
}

TEST_F(LinkExport, RecordWithOtherRangeReplacesLink)
{
    makeLink(field, {F(), G()});           // link 1, float
    makeLink(other, {A(), B()});           // link 1, integer
    // The IDs match but the ranges differ, so the members cannot be merged. The integer link is
    // dropped and the float link takes its place under the same ID.
    ASSERT_EQ(0u, importRoot(other, exportRoot(field)) & 0x80000000u);
    ASSERT_EQ((std::vector<unsigned int>{1}), linkIds(other));
    auto m = members(other, 1);
    ASSERT_EQ(2u, m.size());
    EXPECT_TRUE(sameAddr(F(), m[0].first));
    set(other, A(), JVariant(5));
    EXPECT_EQ(0, geti(other, B()));  // A and B are free again
}

TEST_F(LinkExport, MemberMergeRemovesKeepsAndAdds)
{
    // field's record: B, C' (C' = Lvl(0), same range as A and B), last values 20 and 30.
    set(field, B(), JVariant(20));
    set(field, Lvl(0), JVariant(30));
    // The record carries B with last value 20 and Lvl(0) with 30.
    makeLink(field, {B(), Lvl(0)});
    // other: A, B with B's last value 7.
    set(other, B(), JVariant(7));
    makeLink(other, {A(), B()});
    const std::vector<unsigned char> data = exportRoot(field);
    // Only the links are compared here: give other's B the value it had.
    ASSERT_EQ(0u, importRoot(other, data) & 0x80000000u);
    auto m = members(other, 1);
    ASSERT_EQ(2u, m.size());
    EXPECT_TRUE(sameAddr(B(), m[0].first));
    EXPECT_EQ(7, m[0].second);  // kept member keeps its last value
    EXPECT_TRUE(sameAddr(Lvl(0), m[1].first));
    EXPECT_EQ(30, m[1].second);  // added member takes the record's
    // A is no member any more.
    const unsigned int h = open(other);
    unsigned int id = 0;
    ASSERT_EQ(0u, other.createLink(&id, "R", h, 0, 1));
    EXPECT_EQ(0u, other.addLinkPrm("R", id, A().nodes.data(), A().channels.data(), 1, h, 0, 1));
    EXPECT_EQ(0u, other.linkHndlClose(h));
}

TEST_F(LinkExport, ImportedMemberMovesFromAnotherLink)
{
    makeLink(field, {A(), B()});           // link 1
    makeLink(other, {F(), G()});           // link 1 (float: replaced)
    makeLink(other, {A(), Lvl(3)});        // link 2 holds A
    // A is held by link 2 of the target while the data puts it in link 1. The merge has to free it
    // from link 2 for link 1 to be complete.
    ASSERT_EQ(0u, importRoot(other, exportRoot(field)) & 0x80000000u);
    // Link 2 is not in the data and goes; link 1 now holds A and B.
    EXPECT_EQ((std::vector<unsigned int>{1}), linkIds(other));
    auto m = members(other, 1);
    ASSERT_EQ(2u, m.size());
    EXPECT_TRUE(sameAddr(A(), m[0].first));
    EXPECT_TRUE(sameAddr(B(), m[1].first));
}

TEST_F(LinkExport, OtherStructureTranslatesByName)
{
    // The source tree has "X" first: every node index is one higher there.
    MMS::LinkField shifted{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    // The last argument puts X in front, which is why the addresses below are built with a shift
    // of 1.
    build(shifted, "R", true);
    set(shifted, A(1), JVariant(2));
    set(shifted, Lvl(2, 1), JVariant(-3));
    makeLink(shifted, {A(1), Lvl(2, 1)});
    // at(0) is X itself. The member without a counterpart is left out, but link 2 is still created
    // with B alone.
    makeLink(shifted, {at(0), B(1)});  // X has no counterpart here
    // Node indices from the data cannot be used as they are: index 1 is A in the source and B in
    // the target. Members are found by name.
    ASSERT_EQ(0u, importRoot(other, exportRoot(shifted)) & 0x80000000u);
    EXPECT_EQ((std::vector<unsigned int>{1, 2}), linkIds(other));
    auto m = members(other, 1);
    ASSERT_EQ(2u, m.size());
    EXPECT_TRUE(sameAddr(A(), m[0].first));
    EXPECT_TRUE(sameAddr(Lvl(2), m[1].first));
    EXPECT_EQ(-3, m[1].second);
    auto m2 = members(other, 2);
    ASSERT_EQ(1u, m2.size());
    EXPECT_TRUE(sameAddr(B(), m2[0].first));
}

TEST_F(LinkExport, WholeImportRunsNoLink)
{
    set(field, A(), JVariant(10));
    set(field, B(), JVariant(50));
    makeLink(other, {A(), B()});
    makeLink(field, {A(), B()});
    // Running the link during the import would spoil the values. A going from 0 to 10 would take B
    // to 10, and B going on to 50 would then take A to 50.
    ASSERT_EQ(0u, importRoot(other, exportRoot(field)));
    EXPECT_EQ(10, geti(other, A()));
    EXPECT_EQ(50, geti(other, B()));  // imported, not moved by the link
}

TEST_F(LinkExport, PartialImportRunsLinks)
{
    // The link exists in the target alone, and A is outside the part that is imported.
    makeLink(other, {A(), Lvl(0)});
    set(field, Lvl(0), JVariant(4));
    const unsigned int nodes[1] = {8};
    const unsigned int ch[1] = {0};
    unsigned int size = 0;
    ASSERT_EQ(0u, field.getExportDataSizeFast(&size, "R", nodes, 1, 1));
    std::vector<unsigned char> data(size);
    unsigned int written = 0;
    ASSERT_EQ(0u, field.exportDataFast(data.data(), &written, size, "R", nodes, ch, 1, 1, 0, 0, 0, 0, nullptr));
    // The data covers one collection, so it carries no link block and the target's links stay in
    // force.
    EXPECT_EQ(0u, other.importDataFast(data.data(), written, nullptr, 0, "R", nodes, ch, 1, 0, 0, 0, 1, nullptr));
    EXPECT_EQ(4, geti(other, Lvl(0)));
    // Lvl(0) went from 0 to 4, and the link passed the difference of 4 on to A, which the data
    // does not contain.
    EXPECT_EQ(4, geti(other, A()));
}

TEST_F(LinkExport, BrokenLinkBlockIsReported)
{
    makeLink(field, {A(), B()});
    makeLink(other, {F(), G()});
    std::vector<unsigned char> data = exportRoot(field);
    // The tree part is as long as plain's export, so that size is the offset of the block. Another
    // 12 bytes skip the block's header.
    const size_t block = exportRoot(plain).size();
    data[block + 12] = 'X';  // the first "MLC" tag
    EXPECT_EQ(0x80000002u, importRoot(other, data));
    // The tree's values were imported; the merge stopped before any link.
    EXPECT_EQ((std::vector<unsigned int>{1}), linkIds(other));
}

}  // namespace

}  // namespace test_link_export
