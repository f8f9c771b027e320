// The link field: locks of the link operations, the search tree filled at
// the end of the build, and copies between link fields.
#include "LinkTestSupport.h"

namespace test_link_field {

using namespace linktest;

namespace {

// Compares the lock log with a fixed pattern per call. Calls that change link state log csSC,
// reading calls log gG. A link operation that takes another kind of lock, or takes it twice,
// changes the string.
TEST(LinkFieldLocks, LinkOperationsTakeTheirLockKinds)
{
    RecordingMutex mutex;
    MMS::LinkField field(nullptr, nullptr, &mutex, nullptr, nullptr, nullptr);
    buildTree(field);
    ASSERT_EQ(0u, field.finishBuild(0));
    // Drops what the build has logged, so that the log starts with the first link operation.
    mutex.log.clear();

    unsigned int handle = 0;
    ASSERT_EQ(0u, field.linkHndlOpen(&handle));
    EXPECT_EQ("csSC", mutex.log);
    mutex.log.clear();
    unsigned int id = 0;
    ASSERT_EQ(0u, field.createLink(&id, "R", handle, 0, 1));
    const unsigned int a[1] = {0}, b[1] = {1}, ch[1] = {0};
    ASSERT_EQ(0u, field.addLinkPrm("R", id, a, ch, 1, handle, 0, 1));
    ASSERT_EQ(0u, field.addLinkPrm("R", id, b, ch, 1, handle, 0, 1));
    ASSERT_EQ(0u, field.setLinkOnOff("R", id, 1, handle, 0, 1));
    ASSERT_EQ(0u, field.setLinkType("R", id, 0, handle, 0, 1));
    ASSERT_EQ(0u, field.linkSubscribe(5, 0, false));
    ASSERT_EQ(0u, field.linkUnsubscribe(5));
    ASSERT_EQ(0u, field.removeLinkPrm("R", id, b, ch, 1, handle, 0, 1));
    ASSERT_EQ(0u, field.deleteLink("R", id, handle, 0, 1));
    ASSERT_EQ(0u, field.linkHndlClose(handle));
    std::string kind5;
    // Ten calls were made since the last clear, from createLink to linkHndlClose, with four
    // letters each. Adding a call above means changing this count.
    for (int i = 0; i < 10; ++i) kind5 += "csSC";
    EXPECT_EQ(kind5, mutex.log);
    mutex.log.clear();

    unsigned int count = 0;
    unsigned short word = 0;
    unsigned char changed = 0;
    // Link 1 no longer exists at this point. The results of the reads below are ignored, as the
    // test is about the lock pair, which is logged whatever the call finds.
    const unsigned int codes[1] = {0};
    JVariant value;
    unsigned int nodes[5], chs[5], depth = 0;
    (void)field.getNumOfLink(&count, "R");
    (void)field.getNumOfLinkPrm(&count, "R", 1);
    (void)field.cnvIndexToLinkID(&count, "R", 0);
    (void)field.getLinkOnOff(&word, "R", 1);
    (void)field.getLinkType(&word, "R", 1);
    (void)field.getLinkItemInfo(nodes, chs, &depth, &value, 5, "R", 1, 0);
    (void)field.isLinkChanged(&changed, "R", "Link", 5, ch, 1, 0, 5);
    (void)field.isLinkChangedFast(&changed, "R", codes, ch, 1, 0, 5);
    std::string kind2;
    // One pair for each of the eight reads above.
    for (int i = 0; i < 8; ++i) kind2 += "gG";
    EXPECT_EQ(kind2, mutex.log);
}

TEST(LinkFieldLocks, NullLockObjectLocksNothing)
{
    MMS::LinkField field(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    // A field without a lock object hands out null, and the build and link calls below still have
    // to work.
    EXPECT_EQ(nullptr, field.getMutex());
    buildTree(field);
    ASSERT_EQ(0u, field.finishBuild(0));
    unsigned int handle = 0;
    EXPECT_EQ(0u, field.linkHndlOpen(&handle));
}

TEST(LinkFieldBuild, PartialBuildStillFillsSearchTree)
{
    MMS::LinkField field(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    // The build ends with an error and status 2, yet the search tree must have been filled.
    // Without it the later add could not find the parameter.
    buildTree(field);
    // The string parameter has no default: the defaults cannot all be written.
    ASSERT_EQ(0x80000005u, field.finishBuild(1));
    unsigned char status = 0;
    ASSERT_EQ(0u, field.getStatus(&status));
    ASSERT_EQ(2u, status);
    unsigned int handle = 0;
    ASSERT_EQ(0u, field.linkHndlOpen(&handle));
    unsigned int id = 0;
    ASSERT_EQ(0u, field.createLink(&id, "R", handle, 0, 1));
    const unsigned int a[1] = {0}, ch[1] = {0};
    // This is the real check: the node address has to be found in the search tree.
    EXPECT_EQ(0u, field.addLinkPrm("R", id, a, ch, 1, handle, 0, 1));
}

TEST(LinkFieldBuild, LinksNeedAFinishedBuild)
{
    MMS::LinkField field(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    buildTree(field);
    unsigned int handle = 0;
    // Until finishBuild has run, opening a handle, subscribing and asking for changes are all
    // refused with the same code. The last call in the test shows that the same field accepts them
    // afterwards.
    EXPECT_EQ(0x80000004u, field.linkHndlOpen(&handle));
    EXPECT_EQ(0x80000004u, field.linkSubscribe(3, 0, false));
    unsigned char changed = 0;
    const unsigned int ch[1] = {0};
    EXPECT_EQ(0x80000004u, field.isLinkChanged(&changed, "R", "Link", 5, ch, 1, 0, 3));
    ASSERT_EQ(0u, field.finishBuild(0));
    EXPECT_EQ(0u, field.linkHndlOpen(&handle));
}

// Adds nothing to the fixture; it gives the copy tests a suite name of their own.
class LinkFieldCopy : public LinkFieldTest {};

TEST_F(LinkFieldCopy, CopyGoesOnlyToLinkFields)
{
    set(field, A(), JVariant(12));
    makeLink(field, {A(), B()});
    MMS::Field plain(nullptr, nullptr, nullptr, nullptr, nullptr);
    buildTree(plain);
    ASSERT_EQ(0u, plain.finishBuild(0));
    // The target has the same tree and a finished build, so its kind is the one reason left for
    // the refusal. A null target gets the same code.
    EXPECT_EQ(0x80000002u, field.copyPrm("R", &plain, "R", 0, 1));
    EXPECT_EQ(0x80000002u, field.copyPrm("R", nullptr, "R", 0, 1));

    MMS::LinkField other(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    build(other);
    // Masks out everything but the failure bit, since a copy that changes values may report that
    // in other bits.
    EXPECT_EQ(0u, field.copyPrm("R", &other, "R", 0, 1) & 0x80000000u);
    EXPECT_EQ(12, geti(other, A()));
    EXPECT_TRUE(linkIds(other).empty());  // links are not copied
}

TEST_F(LinkFieldCopy, SetThroughFieldMovesLinkedMembers)
{
    makeLink(field, {A(), B(), Lvl(3)});
    // Any member can drive the link, not just the first. B goes from 0 to -6, and the difference
    // moves A and Lvl(3) from 0 to -6 as well.
    EXPECT_EQ(0x100u, set(field, B(), JVariant(-6)));
    EXPECT_EQ(-6, geti(field, A()));
    EXPECT_EQ(-6, geti(field, Lvl(3)));
}

TEST(LinkFieldHeap, AllocatedOnTheTreeHeap)
{
    MMS::LinkField* field = new (std::nothrow) MMS::LinkField(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, field);
    buildTree(*field);
    ASSERT_EQ(0u, field->finishBuild(0));
    MMS::IField* asField = field;
    // Deleting through the interface relies on a virtual destructor, which also selects the
    // operator delete that belongs to the class of the object.
    delete asField;
}

}  // namespace

}  // namespace test_link_field
