// Link engine: IDs, the edit handle, members and their compatibility, and
// the propagation of offset and toggle links.
#include "LinkTestSupport.h"

namespace test_link_engine {

using namespace linktest;

namespace {

// The tests link parameters either with makeLink, which leaves no edit handle open, or step by
// step with createLink and addLinkPrm under a handle from open. They then set one member and read
// the others back. Parameters start at 0, which many expected values rely on. In results, 0x100
// means a value changed, 0 means success without a change, and a set top bit means failure.
class LinkEngine : public LinkFieldTest {};

TEST_F(LinkEngine, NewLinkTakesSmallestFreeId)
{
    const unsigned int handle = open(field);
    unsigned int id = 0;
    for (unsigned int expect = 1; expect <= 4; ++expect) {
        ASSERT_EQ(0u, field.createLink(&id, "R", handle, 0, 1));
        EXPECT_EQ(expect, id);
    }
    ASSERT_EQ(0u, field.deleteLink("R", 3, handle, 0, 1));
    ASSERT_EQ(0u, field.createLink(&id, "R", handle, 0, 1));
    EXPECT_EQ(3u, id);  // links 1, 2, 4 -> 3
    ASSERT_EQ(0u, field.deleteLink("R", 2, handle, 0, 1));
    ASSERT_EQ(0u, field.createLink(&id, "R", handle, 0, 1));
    EXPECT_EQ(2u, id);
    // The list comes back in ascending ID order, although 3 and 2 were created after 4.
    EXPECT_EQ((std::vector<unsigned int>{1, 2, 3, 4}), linkIds(field));
    // Deleting an ID that is not there does nothing.
    EXPECT_EQ(0u, field.deleteLink("R", 9, handle, 0, 1));
    unsigned int position = 0;
    // Positions count from 0, so four links occupy 0 to 3 and position 4 is out of range.
    EXPECT_EQ(0x80000007u, field.cnvIndexToLinkID(&position, "R", 4));
    EXPECT_EQ(0x80000002u, field.createLink(&id, "Nope", handle, 0, 1));
}

TEST_F(LinkEngine, EditHandleRules)
{
    unsigned int id = 0;
    // With no handle open the edit fails with its own code, 0x8000000B; a wrong handle while one
    // is open gives 0x80000002 below.
    EXPECT_EQ(0x8000000Bu, field.createLink(&id, "R", 1, 0, 1));
    const unsigned int handle = open(field);
    EXPECT_NE(0u, handle);
    unsigned int second = 0;
    // Only one edit handle can be open at a time; the second request fails and hands out nothing.
    EXPECT_EQ(0x80000004u, field.linkHndlOpen(&second));
    EXPECT_EQ(0u, second);
    EXPECT_EQ(0x80000002u, field.createLink(&id, "R", handle + 1, 0, 1));
    ASSERT_EQ(0u, field.createLink(&id, "R", handle, 0, 1));
    // The link needs a member here because getLinkOnOff refuses an empty link.
    ASSERT_EQ(0u, field.addLinkPrm("R", id, A().nodes.data(), A().channels.data(), 1, handle, 0, 1));
    // While a handle is open only its owner switches links.
    EXPECT_EQ(0x80000002u, field.setLinkOnOff("R", id, 0, handle + 1, 0, 1));
    EXPECT_EQ(0u, field.linkHndlClose(handle));
    // With no handle open anybody may.
    EXPECT_EQ(0u, field.setLinkOnOff("R", id, 0, 12345, 0, 1));
    unsigned short onOff = 1;
    EXPECT_EQ(0u, field.getLinkOnOff(&onOff, "R", id));
    EXPECT_EQ(0u, onOff);
    // The handle was closed above, so closing it again is answered as "none open".
    EXPECT_EQ(0x8000000Bu, field.linkHndlClose(handle));
}

TEST_F(LinkEngine, MembersMustBeCompatible)
{
    const unsigned int handle = open(field);
    unsigned int id = 0;
    ASSERT_EQ(0u, field.createLink(&id, "R", handle, 0, 1));
    auto add = [&](const Addr& a) {
        return field.addLinkPrm("R", id, a.nodes.data(), a.channels.data(), a.depth(), handle, 0, 1);
    };
    // The first member fixes the link's value class and range; the later candidates are measured
    // against it.
    ASSERT_EQ(0u, add(A()));
    EXPECT_EQ(0x80000002u, add(F()));    // float into an integer link
    EXPECT_EQ(0x80000002u, add(C()));    // another range
    EXPECT_EQ(0x80000002u, add(S1()));   // another range and toggle
    EXPECT_EQ(0x80000002u, add(Str()));  // strings cannot be linked
    EXPECT_EQ(0x80000002u, add(A()));    // already a member
    ASSERT_EQ(0u, add(Lvl(2)));
    // A missing element has its own code, 0x80000006, distinct from the 0x80000002 of an
    // incompatible parameter.
    EXPECT_EQ(0x80000006u, add(Lvl(7)));  // no such element
    unsigned int count = 0;
    ASSERT_EQ(0u, field.getNumOfLinkPrm(&count, "R", id));
    // Only A and Lvl(2) count, so the refused additions left no trace in the link.
    EXPECT_EQ(2u, count);

    // A parameter belongs to one link only.
    unsigned int other = 0;
    ASSERT_EQ(0u, field.createLink(&other, "R", handle, 0, 1));
    EXPECT_EQ(0x80000002u, field.addLinkPrm("R", other, A().nodes.data(), A().channels.data(), 1, handle, 0, 1));
    // B is free, so the unknown link ID 77 is what makes this call fail.
    EXPECT_EQ(0x80000002u, field.addLinkPrm("R", 77, B().nodes.data(), B().channels.data(), 1, handle, 0, 1));
}

TEST_F(LinkEngine, LinkTypeFollowsRange)
{
    const unsigned int toggle = makeLink(field, {S1(), S2()});
    const unsigned int offset = makeLink(field, {A(), B()});
    // Starts at a value that is neither type, so a call that wrote nothing would be noticed.
    unsigned short type = 9;
    ASSERT_EQ(0u, field.getLinkType(&type, "R", toggle));
    EXPECT_EQ(1u, type);
    ASSERT_EQ(0u, field.getLinkType(&type, "R", offset));
    EXPECT_EQ(0u, type);
    // The type is settled by the members' range: a toggle link cannot be made an offset link, nor
    // the reverse, and naming the current type is accepted.
    EXPECT_EQ(0x80000002u, field.setLinkType("R", toggle, 0, 0, 0, 1));
    EXPECT_EQ(0x80000002u, field.setLinkType("R", offset, 1, 0, 0, 1));
    EXPECT_EQ(0u, field.setLinkType("R", offset, 0, 0, 0, 1));  // unchanged
}

TEST_F(LinkEngine, OffsetLinkMovesOthersByTheDifference)
{
    ASSERT_EQ(0x100u, set(field, A(), JVariant(3)));
    ASSERT_EQ(0x100u, set(field, B(), JVariant(10)));
    makeLink(field, {A(), B()});
    trigger.calls.clear();

    // The set reports its own outcome, changed bit included.
    EXPECT_EQ(0x100u, set(field, A(), JVariant(5)));
    // A moved from 3 to 5, so B moves by the same +2, from 10 to 12.
    EXPECT_EQ(12, geti(field, B()));
    EXPECT_EQ(0x100u, set(field, B(), JVariant(7)));
    // Links work from any member: B went from 12 to 7, so A follows by -5, from 5 to 0.
    EXPECT_EQ(0, geti(field, A()));
    EXPECT_EQ(7, geti(field, B()));
    // The propagation wrote as the engine: its changes woke the subscribers.
    bool engineWrite = false;
    for (const TriggerCall& c : trigger.calls) engineWrite = engineWrite || c.writer == kEngine;
    EXPECT_TRUE(engineWrite);

    // Setting the current value runs no link.
    trigger.calls.clear();
    // A is already 0, so the result lacks the changed bit and no trigger is called.
    EXPECT_EQ(0u, set(field, A(), JVariant(0)));
    EXPECT_EQ(7, geti(field, B()));
    EXPECT_TRUE(trigger.calls.empty());
}

TEST_F(LinkEngine, ClippedMemberKeepsItsOffset)
{
    set(field, A(), JVariant(90));
    set(field, B(), JVariant(95));
    const unsigned int id = makeLink(field, {A(), B()});
    set(field, A(), JVariant(100));
    // A rose by 10, which would put B at 105, above its upper limit of 100.
    EXPECT_EQ(100, geti(field, B()));  // limited by the tree
    auto m = members(field, id);
    ASSERT_EQ(2u, m.size());
    EXPECT_EQ(105, m[1].second);  // the link keeps the position it computed
    set(field, A(), JVariant(90));
    // The -10 is applied to the stored 105, giving 95. Starting from the clipped 100 would give 90
    // and lose the original distance of 5.
    EXPECT_EQ(95, geti(field, B()));
}

TEST_F(LinkEngine, ToggleLinkFlipsOthers)
{
    set(field, S2(), JVariant(1u));
    makeLink(field, {S1(), S2()});
    EXPECT_EQ(0x100u, set(field, S1(), JVariant(1u)));
    // S2 was 1 and S1 became 1, so the other member is inverted rather than given the same value.
    EXPECT_EQ(0, geti(field, S2()));
    EXPECT_EQ(0x100u, set(field, S1(), JVariant(0u)));
    EXPECT_EQ(1, geti(field, S2()));
}

TEST_F(LinkEngine, FloatLinkAndChannelMembers)
{
    set(field, F(), JVariant(1.0f));
    set(field, G(), JVariant(-2.0f));
    makeLink(field, {F(), G()});
    set(field, F(), JVariant(2.5f));
    // F rose by 1.5, so G goes from -2.0 to -0.5.
    EXPECT_FLOAT_EQ(-0.5f, getf(field, G()));

    makeLink(field, {Lvl(0), Lvl(2)});
    set(field, Lvl(0), JVariant(-4));
    EXPECT_EQ(-4, geti(field, Lvl(2)));
    // Membership is per element: elements 1 and 3 of the same parameter are not in the link and
    // stay at 0.
    EXPECT_EQ(0, geti(field, Lvl(1)));
    EXPECT_EQ(0, geti(field, Lvl(3)));
}

TEST_F(LinkEngine, SwitchingOnTakesCurrentValues)
{
    set(field, B(), JVariant(10));
    const unsigned int id = makeLink(field, {A(), B()});
    // While the link is off, A's move to 20 is neither passed on nor saved up for later.
    ASSERT_EQ(0u, field.setLinkOnOff("R", id, 0, 0, 0, 1));
    set(field, A(), JVariant(20));
    EXPECT_EQ(10, geti(field, B()));
    ASSERT_EQ(0u, field.setLinkOnOff("R", id, 1, 0, 0, 1));
    EXPECT_EQ(10, geti(field, B()));  // switching on moves nothing
    set(field, A(), JVariant(23));
    // Switching on took A = 20 and B = 10 as the new starting positions, so 23 adds 3. With the
    // old positions B would have jumped to 33.
    EXPECT_EQ(13, geti(field, B()));  // only the new difference
}

TEST_F(LinkEngine, RemovingLastMemberResetsLink)
{
    const unsigned int handle = open(field);
    unsigned int id = 0;
    ASSERT_EQ(0u, field.createLink(&id, "R", handle, 0, 1));
    // S1 makes this a toggle link, and the next call switches it off, so both settings differ from
    // the defaults checked at the end.
    ASSERT_EQ(0u, field.addLinkPrm("R", id, S1().nodes.data(), S1().channels.data(), 1, handle, 0, 1));
    ASSERT_EQ(0u, field.setLinkOnOff("R", id, 0, handle, 0, 1));
    // Removal finds the parameter's link whatever ID is given.
    ASSERT_EQ(0u, field.removeLinkPrm("R", 99, S1().nodes.data(), S1().channels.data(), 1, handle, 0, 1));
    // The parameter is in no link any more, so a second removal fails even with the right ID.
    EXPECT_EQ(0x80000002u, field.removeLinkPrm("R", id, S1().nodes.data(), S1().channels.data(), 1, handle, 0, 1));
    unsigned short word = 0;
    EXPECT_EQ(0x80000002u, field.getLinkOnOff(&word, "R", id));  // no members
    // Back to class none, type 0, on: an integer of another range fits again.
    ASSERT_EQ(0u, field.addLinkPrm("R", id, A().nodes.data(), A().channels.data(), 1, handle, 0, 1));
    ASSERT_EQ(0u, field.getLinkType(&word, "R", id));
    EXPECT_EQ(0u, word);
    ASSERT_EQ(0u, field.getLinkOnOff(&word, "R", id));
    // The link was off when its last member left; emptying it put it back to on.
    EXPECT_EQ(1u, word);
}

TEST_F(LinkEngine, DeletedLinkReleasesItsMembers)
{
    const unsigned int id = makeLink(field, {A(), B()});
    const unsigned int handle = open(field);
    ASSERT_EQ(0u, field.deleteLink("R", id, handle, 0, 1));
    set(field, A(), JVariant(5));
    // A's change no longer reaches B once the link is gone.
    EXPECT_EQ(0, geti(field, B()));
    unsigned int again = 0;
    ASSERT_EQ(0u, field.createLink(&again, "R", handle, 0, 1));
    // A may belong to one link only, so this succeeds only because the deletion released it.
    EXPECT_EQ(0u, field.addLinkPrm("R", again, A().nodes.data(), A().channels.data(), 1, handle, 0, 1));
    EXPECT_EQ(0u, field.linkHndlClose(handle));
}

TEST_F(LinkEngine, ArraySetRunsLinksOverEveryChange)
{
    makeLink(field, {Lvl(1), A()});
    JVariantArray values(JVariant::TYPE_INT32, 4, 2);
    values.setValue(0, JVariant(3));
    values.setValue(1, JVariant(6));
    const unsigned int nodes[2] = {8, 0};
    // The two channel lists bound the range inclusively: elements 0 to 1 of Lvl, which take 3 and
    // 6.
    const unsigned int first[2] = {0, 0};
    const unsigned int last[2] = {1, 0};
    const unsigned int result =
        field.setPrmArrayFast(values, "R", nodes, first, last, 2, 0, 0, 0, 0, 1, nullptr);
    // Checks that something changed and nothing failed, and ignores other result bits.
    EXPECT_EQ(0x100u, result & 0x80000100u);
    // Only element 1 is linked; its change from 0 to 6 moves A, while element 0's 3 does not.
    EXPECT_EQ(6, geti(field, A()));
}

TEST_F(LinkEngine, TextAddressForms)
{
    makeLink(field, {Lvl(3), B()});
    const unsigned int ch[2] = {3, 0};
    // The length counts the terminating zero: six characters plus one. The address needs one
    // channel index per path level, so the same path with depth 1 is refused below.
    EXPECT_EQ(0x100u, field.setPrm(JVariant(8), "R", "Ch/Lvl", 7, ch, 2, 0, 0, 0, 1, nullptr));
    EXPECT_EQ(8, geti(field, B()));
    EXPECT_EQ(0x80000002u, field.setPrm(JVariant(9), "R", "Ch/Lvl", 7, ch, 1, 0, 0, 0, 1, nullptr));
    EXPECT_EQ(0x80000006u, field.setPrm(JVariant(9), "R", "Ch/Nope", 8, ch, 2, 0, 0, 0, 1, nullptr));
}

TEST_F(LinkEngine, DestroyRootTakesItsLinks)
{
    makeLink(field, {A(), B()});
    // Outside the build phase the root stays, and so do its links.
    EXPECT_EQ(0x80000004u, field.destroyRoot("R"));
    unsigned int count = 0;
    ASSERT_EQ(0u, field.getNumOfLink(&count, "R"));
    EXPECT_EQ(1u, count);
    ASSERT_EQ(0u, field.startBuild());
    EXPECT_EQ(0u, field.destroyRoot("R"));
    // The root itself is gone, so the query fails instead of returning a count of 0.
    EXPECT_EQ(0x80000002u, field.getNumOfLink(&count, "R"));

    // Made again with another shape ("X" first), the root links by its new shape.
    JVariant lo(-100), hi(100), step(1);
    ASSERT_EQ(0u, field.startBuild());  // destroying a root ends the build phase
    ASSERT_EQ(0u, field.createRoot("R", "Top", 8, 24, 256));
    addPrm(field, "R", {}, "X", 1, MMS::MMS_TYPE_INT32, &lo, &hi, &step);
    unsigned int index = 0;
    const unsigned int top[1] = {0};
    ASSERT_EQ(0u, field.addCollectionFast(&index, "R", top, 0, "K", 2));
    addPrm(field, "R", {index}, "Y", 1, MMS::MMS_TYPE_INT32, &lo, &hi, &step);
    ASSERT_EQ(0u, field.finishBuild(0));
    // The second address goes through node 1, the collection "K", at its element 1, and then to
    // node 0 inside it, "Y".
    makeLink(field, {at(0), Addr{{1, 0}, {1, 0}}});
    set(field, at(0), JVariant(9));
    EXPECT_EQ(9, geti(field, Addr{{1, 0}, {1, 0}}));
}

TEST_F(LinkEngine, NullRootIsTheFirstRoot)
{
    const unsigned int id = makeLink(field, {A(), B()}, nullptr);
    EXPECT_EQ(1u, id);
    set(field, A(), JVariant(4), 1, nullptr);
    EXPECT_EQ(4, geti(field, B()));
    unsigned int count = 0;
    ASSERT_EQ(0u, field.getNumOfLink(&count, "R"));
    // The link made through a null root is counted under "R", so both names reach the same root.
    EXPECT_EQ(1u, count);
}

}  // namespace

}  // namespace test_link_engine
