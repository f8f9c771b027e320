// Facades: forwarding with the client's subscriber id, refusal of writes by
// a read-only facade, change walks per subscriber, the link framework's
// first say, and alternate fields.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "DevctrlTestSupport.h"
#include "devctrl/devctrl_ILinkFramework.h"
#include "devctrl/devctrl_ReadwriteFacade.h"

namespace test_devctrl_facade {

namespace {

using DeviceControl::ReadonlyFacade;
using DeviceControl::ReadwriteFacade;
using devctrltest::failed;

// The node path to Channel (1) and its Level (0), always used with depth 2. The channel arrays
// beside it are read level by level: {3, 1} with this path is Channel[3]/Level[1].
const unsigned int kLevel[2] = {1, 0};

// Answers every call with a fixed result and counts the calls.
class FixedFramework : public ParameterProc::ILinkFramework {
public:
    // The tests use 4 for a framework that declines and 1 for one that takes the call.
    explicit FixedFramework(unsigned int answer) : m_Answer(answer) {}
    unsigned int setPrmFast(const JVariant&, const char*, const char*, const char*, const unsigned int*,
                            const unsigned int*, unsigned int, unsigned char, unsigned char, unsigned short,
                            unsigned int, const MMS::ISetChecker*) override { return count(); }
    unsigned int getPrmFast(JVariant* value, unsigned char*, const char*, const char* field, const char*,
                            const unsigned int*, const unsigned int*, unsigned int, unsigned char,
                            unsigned int) override
    {
        // Copied into a string because the name is only lent for the call. The value 4242 is above
        // Level's maximum of 100, so a read that returns it can't have come from the field.
        lastField = field;
        *value = JVariant(4242);
        return count();
    }
    unsigned int getPrmMinFast(JVariant*, const char*, const char*, const char*, const unsigned int*,
                               unsigned int) override { return count(); }
    unsigned int getPrmMaxFast(JVariant*, const char*, const char*, const char*, const unsigned int*,
                               unsigned int) override { return count(); }
    unsigned int calls = 0;
    std::string lastField;

private:
    unsigned int count()
    {
        ++calls;
        return m_Answer;
    }
    unsigned int m_Answer;
};

// Works on a bare field without broker or lock. The facades are locals of the test bodies and so
// end before the field, which they use in their destructor when subscribed.
class FacadeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        field.reset(devctrltest::makeField());
        ASSERT_NE(field, nullptr);
    }
    std::unique_ptr<MMS::Field> field;
};

// Every changed element a facade walks, as (channel, element) pairs.
std::set<std::pair<unsigned int, unsigned int>> walk(ReadonlyFacade& facade)
{
    std::set<std::pair<unsigned int, unsigned int>> seen;
    unsigned int nodes[5];
    unsigned int ch[5];
    unsigned int depth = 0;
    // Each call yields one changed address, and a failure code ends the walk. The bound of 100
    // stops a walk whose marks never clear; the field has far fewer elements.
    for (int guard = 0; guard < 100; ++guard) {
        if (failed(facade.getChangedPrmAddrFast(nodes, ch, &depth, 5, nullptr, nullptr, nullptr, 0, 1))) {
            break;
        }
        // Two channel indexes are kept, which fits the Channel/Level writes made here; the depth
        // isn't looked at.
        seen.insert({ch[0], ch[1]});
    }
    return seen;
}

TEST_F(FacadeTest, WritesMarkOtherSubscribersOnce)
{
    // Different ids on one field: 11 writes and 12 reads, so the field can tell the writer's marks
    // from the reader's.
    ReadwriteFacade writer(field.get(), 11);
    ReadonlyFacade reader(field.get(), 12);
    ASSERT_EQ(writer.subscribe(2, 1, false), 0u);
    ASSERT_EQ(reader.subscribe(2, 1, false), 0u);

    const unsigned int a[2] = {1, 0};
    const unsigned int b[2] = {3, 1};
    // The 0 before the check option is markOwn, so the writer isn't marked for its own change.
    ASSERT_FALSE(failed(writer.setPrmFast(JVariant(-5), nullptr, kLevel, a, 2, 0, 0, 0, nullptr)));
    ASSERT_FALSE(failed(writer.setPrmFast(JVariant(-6), nullptr, kLevel, b, 2, 0, 0, 0, nullptr)));

    const std::set<std::pair<unsigned int, unsigned int>> expected = {{1, 0}, {3, 1}};
    EXPECT_EQ(walk(reader), expected);
    EXPECT_TRUE(walk(reader).empty());   // cleared as read
    EXPECT_TRUE(walk(writer).empty());   // the writer's own marks stay down

    // A read-only facade changes nothing and marks nobody.
    EXPECT_EQ(reader.setPrmFast(JVariant(9), nullptr, kLevel, a, 2, 0, 1, 0, nullptr), 0x8000000Au);
    // Asks for markOwn 1, so had the refused call got through, marks would show in the walk below.
    EXPECT_EQ(reader.setDefaultPrms(nullptr, 0, 1), 0x8000000Au);
    EXPECT_TRUE(walk(writer).empty());
    JVariant value;
    ASSERT_EQ(reader.getPrmFast(&value, nullptr, nullptr, kLevel, a, 2, 0), 0u);
    // Still the first written value: the refused 9 never reached the field.
    EXPECT_EQ(value.toInt32(), -5);

    // A write through the other facade raises the flag again.
    ASSERT_FALSE(failed(writer.setPrm(JVariant(-7), nullptr, "Channel/Level", 14, a, 2, 0, 0, 0, nullptr)));
    EXPECT_EQ(walk(reader).size(), 1u);
}

TEST_F(FacadeTest, SubscriptionFollowsTheFacadeLife)
{
    {
        ReadonlyFacade facade(field.get(), 21);
        ASSERT_EQ(facade.subscribe(2, 1, false), 0u);
        // Subscribes at the field directly with the facade's id, which shows that the subscription
        // is kept per id in the field.
        EXPECT_TRUE(failed(field->subscribe(2, 21, 1, false)));  // taken while the facade lives
    }
    // Works because the facade's destructor gave the id up. From here the id belongs to this
    // direct subscription.
    EXPECT_EQ(field->subscribe(2, 21, 1, false), 0u);
    {
        // Shares id 21 but never subscribed, so its end must not cancel a subscription that
        // someone else made.
        ReadonlyFacade unsubscribed(field.get(), 21);
    }
    EXPECT_TRUE(failed(field->subscribe(2, 21, 1, false)));  // an unsubscribed facade let it be
}

TEST_F(FacadeTest, WithoutFieldAndUnitNames)
{
    ReadwriteFacade empty;
    JVariant value;
    EXPECT_EQ(empty.getPrmFast(&value, nullptr, nullptr, kLevel, kLevel, 2, 0), 0x80000004u);
    EXPECT_EQ(empty.setPrmFast(value, nullptr, kLevel, kLevel, 2, 0, 1, 0, nullptr), 0x80000004u);
    EXPECT_EQ(empty.subscribe(2, 1, false), 0x80000004u);
    // Destroying null counts as success even without a field, so clean-up code needs no test of
    // its own.
    EXPECT_EQ(empty.destroyAlternateField(nullptr), 0u);
    // The null output pointer is reported ahead of the missing field; with a valid pointer the
    // next call gets 0x80000004.
    EXPECT_EQ(empty.createAlternateField(nullptr), 0x80000002u);
    MMS::IField* copy = nullptr;
    EXPECT_EQ(empty.createAlternateField(&copy), 0x80000004u);

    const char* long24 = "ABCDEFGHIJKLMNOPQRSTUVWX";
    // The same text with two lengths: 24 gives an empty name, 23 the first 23 letters without the
    // final X.
    EXPECT_STREQ(ReadonlyFacade(field.get(), 1, nullptr, long24, 24).unitName(), "");
    EXPECT_STREQ(ReadonlyFacade(field.get(), 1, nullptr, long24, 23).unitName(), "ABCDEFGHIJKLMNOPQRSTUVW");
}

TEST_F(FacadeTest, DefaultIsThatOfChannelZero)
{
    const unsigned int ch[2] = {2, 1};
    // Sets a current value other than the default of -100, so returning a current value by mistake
    // would show.
    ASSERT_FALSE(failed(field->setPrmFast(JVariant(1), nullptr, kLevel, ch, 2, 0, 1, 0, 0, nullptr)));
    ReadonlyFacade facade(field.get(), 5);
    JVariant value;
    // Takes no channel index, since the default is the same for all elements of the array.
    ASSERT_EQ(facade.getPrmDefFast(&value, nullptr, kLevel, 2), 0u);
    EXPECT_EQ(value.toInt32(), -100);
    ASSERT_EQ(facade.getPrmDef(&value, nullptr, "Channel/Level", 14), 0u);
    EXPECT_EQ(value.toInt32(), -100);
}

TEST_F(FacadeTest, LinkFrameworkHasTheFirstSay)
{
    const unsigned int ch[2] = {0, 0};
    JVariant direct;
    // Read without a facade, as the reference for what a declined call must give.
    ASSERT_EQ(field->getPrmFast(&direct, nullptr, nullptr, kLevel, ch, 2, 0, 0), 0u);

    FixedFramework declines(4);
    ReadwriteFacade plain(field.get(), 3, &declines);
    JVariant value;
    EXPECT_EQ(plain.getPrmFast(&value, nullptr, nullptr, kLevel, ch, 2, 0), 0u);
    // The framework wrote 4242 into value before declining, so equality shows that the field's
    // read replaced it.
    EXPECT_EQ(value.toInt32(), direct.toInt32());
    EXPECT_EQ(plain.getPrmMax(&value, nullptr, "Channel/Level", 14), 0u);
    EXPECT_EQ(value.toInt32(), 100);
    EXPECT_FALSE(failed(plain.setPrmFast(JVariant(-3), nullptr, kLevel, ch, 2, 0, 1, 0, nullptr)));
    // One call each for getPrmFast, getPrmMax and setPrmFast. The text form of getPrmMax counts
    // too, as its address was converted first.
    EXPECT_EQ(declines.calls, 3u);
    EXPECT_EQ(declines.lastField, "mms_Test");  // the root's descriptor name

    FixedFramework takes(1);
    ReadwriteFacade linked(field.get(), 3, &takes);
    EXPECT_EQ(linked.getPrmFast(&value, nullptr, nullptr, kLevel, ch, 2, 0), 0u);
    EXPECT_EQ(value.toInt32(), 4242);
    // The facade reports 0, not the framework's 1.
    EXPECT_EQ(linked.setPrmFast(JVariant(-9), nullptr, kLevel, ch, 2, 0, 1, 0, nullptr), 0u);
    ASSERT_EQ(field->getPrmFast(&value, nullptr, nullptr, kLevel, ch, 2, 0, 0), 0u);
    EXPECT_EQ(value.toInt32(), -3);  // the framework took the write
    // A text the field cannot convert goes to the field without the framework.
    const unsigned int calls = takes.calls;
    EXPECT_TRUE(failed(linked.getPrm(&value, nullptr, nullptr, "Channel/Nothing", 16, ch, 2, 0)));
    // The count is unchanged, so the failure came from the field alone.
    EXPECT_EQ(takes.calls, calls);
}

TEST_F(FacadeTest, AlternateFieldIsAPrivateCopy)
{
    const unsigned int ch[2] = {2, 1};
    ASSERT_FALSE(failed(field->setPrmFast(JVariant(-44), nullptr, kLevel, ch, 2, 0, 1, 0, 0, nullptr)));
    ReadwriteFacade facade(field.get(), 31);
    MMS::IField* copy = nullptr;
    ASSERT_EQ(facade.createAlternateField(&copy), 0u);
    ASSERT_NE(copy, nullptr);
    JVariant value;
    // Reading -44 from the copy shows that it starts with the current values, not with the
    // descriptor's default of -100.
    ASSERT_EQ(copy->getPrmFast(&value, nullptr, nullptr, kLevel, ch, 2, 0, 31), 0u);
    EXPECT_EQ(value.toInt32(), -44);
    ASSERT_FALSE(failed(copy->setPrmFast(JVariant(7), nullptr, kLevel, ch, 2, 0, 1, 0, 31, nullptr)));
    ASSERT_EQ(field->getPrmFast(&value, nullptr, nullptr, kLevel, ch, 2, 0, 0), 0u);
    // The 7 written to the copy stays there; the original keeps its value.
    EXPECT_EQ(value.toInt32(), -44);
    EXPECT_TRUE(failed(copy->subscribe(0, 31, 1, false)));  // already subscribed under the facade's id
    // The copy goes back through the facade that made it; the test doesn't delete it itself.
    EXPECT_EQ(facade.destroyAlternateField(copy), 0u);
}

}  // namespace

}  // namespace test_devctrl_facade
