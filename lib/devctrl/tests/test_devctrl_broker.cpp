// Instance broker: registration, borrowing, removal while borrowed, facade
// kinds, unit paths, link frameworks, and the refusal of returns that match
// no borrow. Each test holds the process's broker through a session of its
// own, so the broker is new.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "DevctrlTestSupport.h"
#include "devctrl/devctrl_ILinkFramework.h"
#include "devctrl/devctrl_MMSInstanceBroker.h"
#include "devctrl/devctrl_MMSMutex.h"
#include "devctrl/devctrl_ReadwriteFacade.h"
#include "oswrap/oswrap.h"

namespace test_devctrl_broker {

namespace {

using DeviceControl::IFacade;
using DeviceControl::MMSInstanceBroker;
using devctrltest::failed;

// Answers 4 to every call, which the facade tests treat as declined. These tests only assign and
// remove it, so what counts is its address, not its answers.
class NullFramework : public ParameterProc::ILinkFramework {
public:
    unsigned int setPrmFast(const JVariant&, const char*, const char*, const char*, const unsigned int*,
                            const unsigned int*, unsigned int, unsigned char, unsigned char, unsigned short,
                            unsigned int, const MMS::ISetChecker*) override { return 4; }
    unsigned int getPrmFast(JVariant*, unsigned char*, const char*, const char*, const char*, const unsigned int*,
                            const unsigned int*, unsigned int, unsigned char, unsigned int) override { return 4; }
    unsigned int getPrmMinFast(JVariant*, const char*, const char*, const char*, const unsigned int*,
                               unsigned int) override { return 4; }
    unsigned int getPrmMaxFast(JVariant*, const char*, const char*, const char*, const unsigned int*,
                               unsigned int) override { return 4; }
};

// Gives each test a newly initialized broker, a real field on the broker's lock and the id of the
// calling task. The session's destructor finalizes the broker, so a test may leave items
// registered.
class BrokerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here keeps the test body from running, so no test works on a broker
        // that another session still holds.
        ASSERT_EQ(session.initialized, 0u);
        field.reset(devctrltest::makeField(&lock));
        ASSERT_NE(field, nullptr);
        // The broker identifies owners and borrowers by task id. The tests compare this one with
        // subscriber ids and with the owner named in wakeup events.
        ASSERT_GE(oswrap_GetTskId(&task), 0);
    }
    static MMSInstanceBroker& broker() { return MMSInstanceBroker::getInstance(); }
    // The result of a call made from another thread (another task id).
    template <class F>
    static unsigned int onOtherTask(F f)
    {
        unsigned int rc = 0;
        std::thread t([&] { rc = f(); });
        // Joining before the return makes rc readable and keeps the captured references valid for
        // as long as the thread runs.
        t.join();
        return rc;
    }

    // Must stay the first member: members are destroyed in reverse order, and the field uses the
    // session's lock, so the field has to go before the session.
    devctrltest::BrokerSession session;
    DeviceControl::MMSMutex& lock = session.lock;
    devctrltest::RecordingNotifier& notifier = session.notifier;
    std::unique_ptr<MMS::Field> field;
    unsigned short task = 0;
};

// A plain TEST, because the fixture would initialize the broker. It also depends on earlier
// sessions in the process having finalized it.
TEST(BrokerUninitialised, EveryOperationAnswersNotInitialised)
{
    MMSInstanceBroker& b = MMSInstanceBroker::getInstance();
    MMS::IField* f = nullptr;
    IFacade* facade = nullptr;
    MMSInstanceBroker::CATEGORY_ITEM_TYPE type;
    MMSInstanceBroker::CATEGORY_ITEM_STATE state;
    // The field is null too, yet 0x80000009 is expected: the missing initialization is reported
    // ahead of the bad argument.
    EXPECT_EQ(b.registerMmsInstance(nullptr, "Mixing", MMSInstanceBroker::PERMISSION_ALL, 0), 0x80000009u);
    EXPECT_EQ(b.getField(&f, "Mixing"), 0x80000009u);
    EXPECT_EQ(b.getFacade(&facade, "Mixing", true, 2, 1, 0), 0x80000009u);
    EXPECT_EQ(b.createVirtualUnit("U"), 0x80000009u);
    EXPECT_EQ(b.checkItem(&type, "Mixing"), 0x80000009u);
    EXPECT_EQ(b.getState(&state, "Mixing"), 0x80000009u);
    EXPECT_EQ(b.unregisterMmsInstance(&f, "Mixing"), 0x80000009u);
    EXPECT_EQ(b.finalize(), 0x80000009u);
}

// What a tree's owner leaves at its end (items, units, a framework on the
// root) does not meet the next owner.
TEST_F(BrokerTest, FinalizeEndsTheTreeAndTheBrokerStartsAgain)
{
    NullFramework framework;
    ASSERT_EQ(broker().registerMmsInstance(field.get(), "Kept/Mixing", MMSInstanceBroker::PERMISSION_ALL, 0), 0u);
    ASSERT_EQ(broker().assignLinkFramework(&framework, nullptr), 0u);
    MMS::IField* borrowed = nullptr;
    // The borrow is left open on purpose, to show that finalize doesn't wait for borrowers as the
    // removal of a single item does.
    ASSERT_EQ(broker().getField(&borrowed, "Kept/Mixing"), 0u);

    ASSERT_EQ(broker().finalize(), 0u);
    MMSInstanceBroker::CATEGORY_ITEM_TYPE type;
    EXPECT_EQ(broker().checkItem(&type, "Kept/Mixing"), 0x80000009u);
    // A second finalize is refused just like any call before initialize.
    EXPECT_EQ(broker().finalize(), 0x80000009u);

    devctrltest::RecordingNotifier next;
    ASSERT_EQ(broker().initialize(lock, &next), 0u);
    // checkItem reports a missing item as plain 6 with the top bit clear, so failed() would not
    // catch it. Other calls answer 0x80000006 for the same case.
    EXPECT_EQ(broker().checkItem(&type, "Kept"), 6u);
    EXPECT_EQ(broker().checkItem(&type, "Kept/Mixing"), 6u);
    ASSERT_EQ(broker().registerMmsInstance(field.get(), "Kept/Mixing", MMSInstanceBroker::PERMISSION_ALL, 0), 0u);
    ASSERT_EQ(next.events.size(), 1u);  // the new notifier, not the old one
    EXPECT_EQ(notifier.events.size(), 1u);
    NullFramework other;
    EXPECT_EQ(broker().assignLinkFramework(&other, nullptr), 0u);  // the root is free again
    // The borrow of the ended tree is not one of the new tree.
    EXPECT_EQ(broker().releaseField(&borrowed, "Kept/Mixing"), 0x80000007u);
}

TEST_F(BrokerTest, RemovalWaitsForTheLastBorrower)
{
    ASSERT_EQ(broker().registerMmsInstance(field.get(), "Mixing", MMSInstanceBroker::PERMISSION_ALL, 0), 0u);
    // A second initialize is refused while the broker runs, even with the same lock and notifier.
    EXPECT_EQ(broker().initialize(lock, &notifier), 0x80000004u);
    IFacade* facade = nullptr;
    // The true asks for a subscription. The final 0 stands for no id of the caller's choice, so
    // the facade gets the calling task's id, as checked below; NamesAndUnitPaths passes 77 and
    // gets 77.
    ASSERT_EQ(broker().getFacade(&facade, "Mixing", true, 2, 1, 0), 0u);
    ASSERT_NE(facade, nullptr);
    EXPECT_NE(dynamic_cast<DeviceControl::ReadwriteFacade*>(facade), nullptr);
    EXPECT_TRUE(static_cast<DeviceControl::ReadonlyFacade*>(facade)->isSubscribed());
    EXPECT_EQ(static_cast<DeviceControl::ReadonlyFacade*>(facade)->subscriberId(), task);

    // Drops the event of the registration, so the counts below start from zero.
    notifier.events.clear();
    MMS::IField* out = nullptr;
    // The first call can't finish while the facade is out. It hands out no field, but it does mark
    // the item as removing and sends one event.
    EXPECT_EQ(broker().unregisterMmsInstance(&out, "Mixing"), 0x80000004u);
    EXPECT_EQ(out, nullptr);
    MMSInstanceBroker::CATEGORY_ITEM_STATE state;
    ASSERT_EQ(broker().getState(&state, "Mixing"), 0u);
    EXPECT_EQ(state, MMSInstanceBroker::STATE_REMOVING);
    ASSERT_EQ(notifier.events.size(), 1u);
    EXPECT_EQ(notifier.events[0].second, 1);

    IFacade* second = nullptr;
    // A removing item accepts no new borrower of either kind. The number of borrowers can
    // therefore only fall, and the wait must end once all have returned theirs.
    EXPECT_EQ(broker().getFacade(&second, "Mixing", false, 0, 0, 0), 0x80000004u);
    MMS::IField* borrowed = nullptr;
    EXPECT_EQ(broker().getField(&borrowed, "Mixing"), 0x80000004u);

    // The last return clears the caller's pointer and wakes the owner with event 2, the signal to
    // call the removal again.
    ASSERT_EQ(broker().releaseFacade(&facade, "Mixing"), 0u);
    EXPECT_EQ(facade, nullptr);
    ASSERT_EQ(notifier.events.size(), 2u);
    EXPECT_EQ(notifier.events[1], std::make_pair(task, 2));

    // The repeated call now succeeds, gives the field back to its owner and frees the name.
    EXPECT_EQ(broker().unregisterMmsInstance(&out, "Mixing"), 0u);
    EXPECT_EQ(out, field.get());
    MMSInstanceBroker::CATEGORY_ITEM_TYPE type;
    EXPECT_EQ(broker().checkItem(&type, "Mixing"), 6u);
}

// An owner that stops waiting leaves the item to its borrowers: the last
// return takes it out of the tree, without waking the owner, and the name
// is free again. With no borrower it goes at once, as by the removal.
TEST_F(BrokerTest, AnItemLeftToItsBorrowersGoesAtTheLastReturn)
{
    ASSERT_EQ(broker().registerMmsInstance(field.get(), "Left", MMSInstanceBroker::PERMISSION_ALL, 0), 0u);
    IFacade* facade = nullptr;
    MMS::IField* borrowed = nullptr;
    ASSERT_EQ(broker().getFacade(&facade, "Left", true, 2, 1, 0), 0u);
    // Two borrows of different kinds, so that the first return below isn't yet the last.
    ASSERT_EQ(broker().getField(&borrowed, "Left"), 0u);
    notifier.events.clear();
    MMS::IField* out = nullptr;
    // Answers like a removal that has to wait, but the caller need not come back: the field isn't
    // handed out later.
    EXPECT_EQ(broker().leaveMmsInstance(&out, "Left"), 0x80000004u);
    EXPECT_EQ(out, nullptr);
    ASSERT_EQ(broker().releaseFacade(&facade, "Left"), 0u);
    MMSInstanceBroker::CATEGORY_ITEM_STATE state;
    // One borrow is still open, so the item stays in the tree and remains visible as removing.
    ASSERT_EQ(broker().getState(&state, "Left"), 0u);
    EXPECT_EQ(state, MMSInstanceBroker::STATE_REMOVING);
    ASSERT_EQ(broker().releaseField(&borrowed, "Left"), 0u);
    MMSInstanceBroker::CATEGORY_ITEM_TYPE type;
    EXPECT_EQ(broker().checkItem(&type, "Left"), 6u);
    // Neither event is a 2, the wakeup an owner gets when a waiting removal may go on.
    EXPECT_EQ(notifier.events, (std::vector<std::pair<unsigned short, int>>{{0, 1}, {0, 0}}));

    ASSERT_EQ(broker().registerMmsInstance(field.get(), "Left", MMSInstanceBroker::PERMISSION_ALL, 0), 0u);
    // Leaving is reserved for the owner, like removing, and the refusal keeps the item in place
    // for the next call.
    EXPECT_EQ(onOtherTask([&] { return broker().leaveMmsInstance(&out, "Left"); }), 0x8000000Au);
    EXPECT_EQ(broker().leaveMmsInstance(&out, "Left"), 0u);
    EXPECT_EQ(out, field.get());
    EXPECT_EQ(broker().checkItem(&type, "Left"), 6u);
}

TEST_F(BrokerTest, NamesAndUnitPaths)
{
    // The rows run in order and build on each other: "Unit/Mixing" is a duplicate only because
    // "Unit//Mixing" was registered just before. Repeated slashes count as one.
    struct Case {
        const char* name;
        unsigned int rc;
    } cases[] = {
        {"ABCDEFGHIJKLMNOPQRSTUVW", 0},           // 23 characters
        {"ABCDEFGHIJKLMNOPQRSTUVWX", 0x80000006u}, // 24 characters
        {"Unit//Mixing", 0},                      // makes the unit on the way
        {"Unit/Mixing", 0x80000008u},             // the same item again
        {"", 0x80000006u},
    };
    for (const Case& c : cases) {
        // The same field goes in under several names, so what must be unique is the path, not the
        // field.
        EXPECT_EQ(broker().registerMmsInstance(field.get(), c.name, MMSInstanceBroker::PERMISSION_ALL, 0), c.rc)
            << c.name;
    }
    // Starts with a value that neither check expects, so a call that forgot to set it would be
    // noticed.
    MMSInstanceBroker::CATEGORY_ITEM_TYPE type = MMSInstanceBroker::ITEM_OTHER;
    ASSERT_EQ(broker().checkItem(&type, "Unit"), 0u);
    EXPECT_EQ(type, MMSInstanceBroker::ITEM_UNIT);
    ASSERT_EQ(broker().checkItem(&type, "Unit/Mixing"), 0u);
    EXPECT_EQ(type, MMSInstanceBroker::ITEM_MMS);

    IFacade* facade = nullptr;
    // With a slash added, the 23-character item is not found. "Unit/" below still reaches its unit
    // and is refused for its kind, just as "Unit" is.
    EXPECT_EQ(broker().getFacade(&facade, "ABCDEFGHIJKLMNOPQRSTUVW/", false, 0, 0, 0), 0x80000006u);
    EXPECT_EQ(broker().getFacade(&facade, "Unit", false, 0, 0, 0), 0x80000004u);
    EXPECT_EQ(broker().getFacade(&facade, "Unit/", false, 0, 0, 0), 0x80000004u);
    ASSERT_EQ(broker().getFacade(&facade, "Unit//Mixing", false, 0, 0, 77), 0u);
    // The unit name is the path segment in front of the item, without slashes.
    EXPECT_STREQ(static_cast<DeviceControl::ReadonlyFacade*>(facade)->unitName(), "Unit");
    EXPECT_EQ(static_cast<DeviceControl::ReadonlyFacade*>(facade)->subscriberId(), 77u);
    // Borrowed as "Unit//Mixing" and returned as "Unit/Mixing": both spellings reach the same
    // item, so the return matches.
    EXPECT_EQ(broker().releaseFacade(&facade, "Unit/Mixing"), 0u);
    // A unit with children cannot go.
    EXPECT_EQ(broker().deleteVirtualUnit("Unit"), 0x8000000Au);  // made on the way: no owner
    // A unit made by an explicit call belongs to the calling task, which may therefore delete it.
    EXPECT_EQ(broker().createVirtualUnit("Own"), 0u);
    EXPECT_EQ(broker().deleteVirtualUnit("Own"), 0u);
}

TEST_F(BrokerTest, PermissionDecidesTheFacadeKind)
{
    unsigned short other = 0;
    // Only the number is needed, as a setter other than this task; the thread itself has ended by
    // the time it's used.
    std::thread([&] { (void)oswrap_GetTskId(&other); }).join();
    // With PERMISSION_SETTER_ONLY the last argument names the one task that may write. Its
    // borrower gets a read-write facade, other tasks a read-only one.
    ASSERT_EQ(broker().registerMmsInstance(field.get(), "Mine", MMSInstanceBroker::PERMISSION_SETTER_ONLY, task), 0u);
    ASSERT_EQ(broker().registerMmsInstance(field.get(), "Theirs", MMSInstanceBroker::PERMISSION_SETTER_ONLY, other),
              0u);
    IFacade* mine = nullptr;
    IFacade* theirs = nullptr;
    ASSERT_EQ(broker().getFacade(&mine, "Mine", false, 0, 0, 0), 0u);
    ASSERT_EQ(broker().getFacade(&theirs, "Theirs", false, 0, 0, 0), 0u);
    EXPECT_NE(dynamic_cast<DeviceControl::ReadwriteFacade*>(mine), nullptr);
    EXPECT_EQ(dynamic_cast<DeviceControl::ReadwriteFacade*>(theirs), nullptr);
    // Nodes {1, 0} with channels {0, 0} address Level[0] of Channel[0].
    const unsigned int nodes[2] = {1, 0};
    const unsigned int ch[2] = {0, 0};
    // The write is refused by the type of the facade, although the address and the value are valid
    // for the field.
    EXPECT_EQ(theirs->setPrmFast(JVariant(5), nullptr, nodes, ch, 2, 0, 1, 0, nullptr), 0x8000000Au);
    EXPECT_EQ(broker().releaseFacade(&mine, "Mine"), 0u);
    EXPECT_EQ(broker().releaseFacade(&theirs, "Theirs"), 0u);
}

TEST_F(BrokerTest, OnlyTheOwnerRemoves)
{
    ASSERT_EQ(broker().registerMmsInstance(field.get(), "Owned", MMSInstanceBroker::PERMISSION_ALL, 0), 0u);
    MMS::IField* out = nullptr;
    // The owner is the task that registered the item, even with PERMISSION_ALL: that permission
    // covers writing, not removal.
    EXPECT_EQ(onOtherTask([&] { return broker().unregisterMmsInstance(&out, "Owned"); }), 0x8000000Au);
    MMSInstanceBroker::CATEGORY_ITEM_STATE state;
    ASSERT_EQ(broker().getState(&state, "Owned"), 0u);
    // The refused call must not leave the item in the removing state, or a stranger could block
    // new borrowers.
    EXPECT_EQ(state, MMSInstanceBroker::STATE_AVAILABLE);
    // Asking for a repository removes nothing of another kind.
    TCM::CommandRepository* repository = nullptr;
    // The right owner asks, but for the wrong kind, and the item counts as not found.
    EXPECT_EQ(broker().unregisterCommandRepository(&repository, "Owned"), 0x80000006u);
}

TEST_F(BrokerTest, FieldBorrowersAndUnmatchedReturns)
{
    ASSERT_EQ(broker().registerMmsInstance(field.get(), "Borrowed", MMSInstanceBroker::PERMISSION_ALL, 0), 0u);
    MMS::IField* first = nullptr;
    MMS::IField* second = nullptr;
    // One task may borrow the same field repeatedly; each borrow needs a return of its own.
    ASSERT_EQ(broker().getField(&first, "Borrowed"), 0u);
    ASSERT_EQ(broker().getField(&second, "Borrowed"), 0u);
    EXPECT_EQ(first, field.get());

    // A task that borrowed nothing cannot give anything back.
    MMS::IField* stranger = field.get();
    // Borrows are matched by task as well as by pointer: the right field from the wrong task is
    // refused, and the pointer is left alone.
    EXPECT_EQ(onOtherTask([&] { return broker().releaseField(&stranger, "Borrowed"); }), 0x80000007u);
    EXPECT_EQ(stranger, field.get());

    ASSERT_EQ(broker().releaseField(&first, "Borrowed"), 0u);
    EXPECT_EQ(first, field.get());  // another borrower remains

    // Removal now waits; an extra return cannot end the wait early.
    MMS::IField* out = nullptr;
    EXPECT_EQ(broker().unregisterMmsInstance(&out, "Borrowed"), 0x80000004u);
    notifier.events.clear();
    // Were this return counted, the owner would be woken and could take the field away while
    // second is still in use.
    EXPECT_EQ(onOtherTask([&] { return broker().releaseField(&stranger, "Borrowed"); }), 0x80000007u);
    EXPECT_TRUE(notifier.events.empty());

    // Only the last return clears the pointer and sends event 2; the earlier return of first did
    // neither.
    ASSERT_EQ(broker().releaseField(&second, "Borrowed"), 0u);
    EXPECT_EQ(second, nullptr);
    ASSERT_EQ(notifier.events.size(), 1u);
    EXPECT_EQ(notifier.events[0].second, 2);
    MMS::IField* again = field.get();
    // The item is still in the tree, as the owner hasn't collected it, but no borrow is left to
    // match.
    EXPECT_EQ(broker().releaseField(&again, "Borrowed"), 0x80000007u);
}

TEST_F(BrokerTest, AForeignFacadeIsNeitherTakenNorDeleted)
{
    ASSERT_EQ(broker().registerMmsInstance(field.get(), "Foreign", MMSInstanceBroker::PERMISSION_ALL, 0), 0u);
    IFacade* real = nullptr;
    ASSERT_EQ(broker().getFacade(&real, "Foreign", false, 0, 0, 0), 0u);
    // Lives on the stack and wraps the same field, so only its address tells it from a borrowed
    // facade. Deleting it would be an invalid delete.
    DeviceControl::ReadwriteFacade foreign(field.get(), 9);
    IFacade* pointer = &foreign;
    EXPECT_EQ(broker().releaseFacade(&pointer, "Foreign"), 0x80000007u);
    EXPECT_EQ(pointer, &foreign);
    MMS::IField* out = nullptr;
    EXPECT_EQ(broker().unregisterMmsInstance(&out, "Foreign"), 0x80000004u);  // the real one is still out
    EXPECT_EQ(broker().releaseFacade(&real, "Foreign"), 0u);
    // The successful return cleared real, so the repeat fails as a null argument (0x80000002) and
    // not as an unmatched return.
    EXPECT_EQ(broker().releaseFacade(&real, "Foreign"), 0x80000002u);
}

TEST_F(BrokerTest, LinkFrameworksPerUnit)
{
    NullFramework a;
    NullFramework b;
    ASSERT_EQ(broker().createVirtualUnit("LinkUnit"), 0u);
    ASSERT_EQ(broker().registerMmsInstance(field.get(), "LinkUnit/Mixing", MMSInstanceBroker::PERMISSION_ALL, 0), 0u);
    EXPECT_EQ(broker().assignLinkFramework(&a, "LinkUnit"), 0u);
    // A unit holds one framework; a second is refused until the first is removed, not put in its
    // place.
    EXPECT_EQ(broker().assignLinkFramework(&b, "LinkUnit"), 0x80000001u);
    // An item exists at this path but isn't a unit, hence 0x80000004; the path that doesn't exist
    // gets 0x80000006.
    EXPECT_EQ(broker().assignLinkFramework(&a, "LinkUnit/Mixing"), 0x80000004u);
    EXPECT_EQ(broker().assignLinkFramework(&a, "Nowhere"), 0x80000006u);
    ParameterProc::ILinkFramework* out = nullptr;
    // Removal hands the pointer back, so the framework stays with the caller and the unit can take
    // another.
    EXPECT_EQ(broker().removeLinkFramework(&out, "LinkUnit"), 0u);
    EXPECT_EQ(out, &a);
    EXPECT_EQ(broker().assignLinkFramework(&b, "LinkUnit"), 0u);
    // A null path means the root, whose framework is separate from the one LinkUnit holds at this
    // point.
    EXPECT_EQ(broker().assignLinkFramework(&a, nullptr), 0u);  // the root
}

}  // namespace

}  // namespace test_devctrl_broker
