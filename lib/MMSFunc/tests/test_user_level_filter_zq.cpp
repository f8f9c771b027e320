/*
 * Checks which parameter addresses the ZQ user-level filter lets the current user write. The
 * rights lie in field 5 and the index of the current user in field 4, so a test first writes both,
 * then initialises a filter on the shared field set and compares its answers with a list of
 * queries. A filter that already exists is given a refresh after the user changes. Beyond single
 * parameters the queries name whole nodes and the any-channel index, which are refused as soon as
 * something inside them is.
 */
#include "ConsoleFieldSet.h"

#include <memory>

#include "MMSFunc/config/mmsf_UserLevelFilterImplForZQ.h"

using namespace mmsftest;
using MMSFUNC::MMSAddress;
using MMSFUNC::UserLevelFilterImplForZQ;

namespace {

// A query with this index concerns all channels at once, so one barred channel is enough for a
// refusal.
const unsigned int ANY_CH = MMSAddress::CH_ANY;

// One question with its expected answer: field is the index in the collection, and channels holds
// the indexes in the order in which the address takes them.
struct Query {
    unsigned int field;
    const char* address;
    std::vector<unsigned int> channels;
    bool permitted;
};

class UserLevelFilterZQTest : public ::testing::Test {
protected:
    // The fields come from fields() and not from the fixture, so rights, user and patch are put
    // back to their defaults here. ChannelRights also calls this between its cases.
    void SetUp() override
    {
        MMS::IField* security = fields().field(5);
        MMS::IField* staticSetup = fields().field(4);
        ASSERT_NE(nullptr, security);
        ASSERT_FALSE(failed(security->setDefaultPrms(nullptr, 0, 1, 0)));
        ASSERT_FALSE(failed(staticSetup->setDefaultPrms(nullptr, 0, 1, 0)));
        ASSERT_FALSE(failed(fields().field(0)->setDefaultPrms(nullptr, 0, 1, 0)));
        // Account 1 is the user the tests start with; most rights below are therefore written with
        // 1 as their third index.
        user(1);
    }

    // Changes only the stored index. A filter that is already initialised needs a refresh
    // afterwards, as the administrator test shows.
    void user(unsigned int index)
    {
        (void)set(fields().field(4), "UserAccount/CurrentUserIndex", JVariant(index));
    }
    void right(const char* address, std::vector<unsigned int> channels, unsigned int value)
    {
        ASSERT_FALSE(failed(set(fields().field(5), address, JVariant(value), channels)));
    }
    void accountType(unsigned int account, const char* type)
    {
        ASSERT_FALSE(failed(set(fields().field(5), "UserAccount/ZQ/Account/UserType", JVariant(type, 16),
                                {0, 0, account, 0})));
    }
    bool permitted(const UserLevelFilterImplForZQ& filter, const Query& q, unsigned char origin = 0)
    {
        MMSAddress a = address(fields().field(q.field), q.address, q.channels);
        // An address that does not resolve is reported by name, since a misspelt query could
        // otherwise match its expected answer by accident.
        EXPECT_TRUE(a.isValid()) << q.address;
        return filter.isPermitted(a, origin) != 0;
    }
    void expect(const UserLevelFilterImplForZQ& filter, const std::vector<Query>& queries)
    {
        for (const Query& q : queries) {
            SCOPED_TRACE(q.address);
            EXPECT_EQ(q.permitted, permitted(filter, q));
            // Asked again with another origin byte, because the answer must not depend on where a
            // write comes from.
            EXPECT_EQ(q.permitted, permitted(filter, q, 0xA5));
        }
    }
};

} // namespace

TEST_F(UserLevelFilterZQTest, TablesNameNodesOfTheTree)
{
    UserLevelFilterImplForZQ filter;
    ASSERT_EQ(0u, filter.initialize(fields().collection));
    // The tables name their nodes as text, which the compiler cannot check. Resolving each row
    // against the real tree finds a misspelt address or a wrong field index, which would otherwise
    // leave a right without effect.
    for (unsigned int i = 0; i < UserLevelFilterImplForZQ::m_ChUserLevelTargetTableSize; ++i) {
        const auto& row = UserLevelFilterImplForZQ::m_ChUserLevelTargetTable[i];
        EXPECT_TRUE(MMSAddress(&fields().collection, row.fieldIndex, nullptr, row.address).isValid()) << row.address;
        EXPECT_LT(row.group, 10u);
    }
    for (unsigned int i = 0; i < UserLevelFilterImplForZQ::m_GenUserLevelTargetTableSize; ++i) {
        const auto& row = UserLevelFilterImplForZQ::m_GenUserLevelTargetTable[i];
        EXPECT_TRUE(MMSAddress(&fields().collection, row.fieldIndex, nullptr, row.address).isValid()) << row.address;
    }
    for (unsigned int i = 0; i < UserLevelFilterImplForZQ::m_ChUserLevelSettingTableSize; ++i) {
        const auto& row = UserLevelFilterImplForZQ::m_ChUserLevelSettingTable[i];
        // These rows carry no field index of their own; they are all looked up in field 5, where
        // the rights are stored.
        EXPECT_TRUE(MMSAddress(&fields().collection, 5, nullptr, row.address).isValid()) << row.address;
    }
}

TEST_F(UserLevelFilterZQTest, ChannelRights)
{
    struct Case {
        const char* what;
        // The address of the right to be changed; the queries then name the parameters that this
        // right governs.
        const char* right;
        std::vector<unsigned int> channels;  // user at 2, channel at 3
        // A Target value is a mask in which a set bit grants one group. 0x1FF sets bits 0 to 8,
        // and 0x1FF & ~(1u << 6) gives 0x1BF, which takes away bit 6, the fader, and leaves the
        // rest. A WithSend value of 0 simply withdraws the right.
        unsigned int value;
        // Sends carry the source channel first and the destination second, so {5, 2} is input 5
        // into mix 2. The two ways of barring a send differ: bit 5 of the source covers Level, On
        // and Pre but leaves Pan free, while WithSend of the destination covers Pan as well.
        // Rights of effect return 3 show up at effect 1, both for the effect itself and for the
        // sends into it.
        std::vector<Query> queries;
    };
    // The cases pair a refused parameter with a close neighbour that stays permitted, such as the
    // fader of input 4 beside that of input 3, so that a filter refusing too much fails as well.
    // The last case takes everything from account 2 and expects nothing to change for the current
    // user, account 1.
    const std::vector<Case> cases = {
        {"all rights", "UserAccount/ZQ/UserLevel/InputChannel/Target", {0, 0, 1, 3}, 0x1FF,
         {{0, "InputChannel/Fader/Level", {3}, true}, {0, "InputChannel/ToMix/Level", {3, 2}, true},
          {2, "FX", {1}, true}}},
        {"fader of input 3", "UserAccount/ZQ/UserLevel/InputChannel/Target", {0, 0, 1, 3}, 0x1FF & ~(1u << 6),
         {{0, "InputChannel/Fader/Level", {3}, false},
          {0, "InputChannel/Fader", {3}, false},
          {0, "InputChannel/Fader/Level", {4}, true},
          {0, "InputChannel/Fader/Level", {ANY_CH}, false},
          {0, "InputChannel/PEQ", {3}, true}}},
        {"sends of input 3", "UserAccount/ZQ/UserLevel/InputChannel/Target", {0, 0, 1, 3}, 0x1FF & ~(1u << 5),
         {{0, "InputChannel/ToMix/Level", {3, 0}, false},
          {0, "InputChannel/ToStMix/On", {3, 11}, false},
          {0, "InputChannel/ToFX/Pre", {3, 1}, false},
          {0, "InputChannel/ToMono/Level", {3}, false},
          {0, "InputChannel/ToMix/Pan", {3, 0}, true},
          {0, "InputChannel/ToMix/Level", {2, 0}, true}}},
        {"sends into mix 2", "UserAccount/ZQ/UserLevel/Mix/WithSend", {0, 0, 1, 2}, 0,
         {{0, "InputChannel/ToMix/Level", {5, 2}, false},
          {0, "StInChannel/ToMix/On", {1, 2}, false},
          {0, "FxRtnChannel/ToMix/Pan", {0, 2}, false},
          {0, "InputChannel/ToMix/Level", {5, 1}, true},
          {0, "Mix/Fader/Level", {2}, true}}},
        {"effect of return 3", "UserAccount/ZQ/UserLevel/FxRtnChannel/Target", {0, 0, 1, 3}, 0x1FF & ~(1u << 3),
         {{2, "FX", {1}, false}, {2, "FX", {0}, true}}},
        {"sends into return 3", "UserAccount/ZQ/UserLevel/FxRtnChannel/WithSend", {0, 0, 1, 3}, 0,
         {{0, "InputChannel/ToFX/Level", {7, 1}, false},
          {0, "StInChannel/ToFX/On", {0, 1}, false},
          {0, "InputChannel/ToFX/Level", {7, 0}, true}}},
        {"assignments to DCA 2", "UserAccount/ZQ/UserLevel/DCA/Target", {0, 0, 1, 2}, 0x1FF & ~(1u << 8),
         {{0, "InputChannel/DCAGroup/Assign", {9, 2}, false},
          {0, "FxRtnChannel/DCAGroup/Assign", {1, 2}, false},
          {0, "InputChannel/DCAGroup/Assign", {9, 3}, true},
          {0, "DCA/Fader/Level", {2}, true}}},
        {"another user's rights", "UserAccount/ZQ/UserLevel/InputChannel/Target", {0, 0, 2, 3}, 0,
         {{0, "InputChannel/Fader/Level", {3}, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Called by hand so that a case starts from default rights; without it the bits cleared by
        // earlier cases would still be missing.
        SetUp();
        // The right is written before the filter is initialised, so no refresh is needed for it to
        // count.
        right(c.right, c.channels, c.value);
        UserLevelFilterImplForZQ filter;
        ASSERT_EQ(0u, filter.initialize(fields().collection));
        expect(filter, c.queries);
    }
}

TEST_F(UserLevelFilterZQTest, GeneralRightsAndOtherRoots)
{
    // These rights hold for the whole console and not per channel, hence the 0 as last index. One
    // right may guard nodes in several fields: Oscillator is refused in field 3 and in field 6.
    right("UserAccount/ZQ/UserLevel/General/CustomFaderBank", {0, 0, 1, 0}, 0);
    right("UserAccount/ZQ/UserLevel/General/FileLoad", {0, 0, 1, 0}, 0);
    right("UserAccount/ZQ/UserLevel/General/Oscillator", {0, 0, 1, 0}, 0);
    UserLevelFilterImplForZQ filter;
    ASSERT_EQ(0u, filter.initialize(fields().collection));
    expect(filter, {{15, "FaderBank/CustomBankZQ8", {}, false},
                    {15, "FaderBank/CustomBankZQ-RACK/ChStrip", {ANY_CH}, false},
                    {15, "FaderBank/SelectedBank", {}, true},
                    {3, "Oscillator", {}, false},
                    {6, "Oscillator", {}, false},
                    {3, "MuteSafe", {}, true},
                    {5, "UserAccount/ZQ/Account/UserName", {0, 0, 1, 0}, true},
                    {4, "UserAccount/CurrentUserIndex", {}, false},
                    {4, "DateTime/DateFormat", {}, true}});
    // The overload with raw node arrays permits a null name, a zero in the fourth argument and the
    // name "Status".
    const unsigned int nodes[1] = {0};
    EXPECT_EQ(1u, filter.isPermitted(nullptr, nodes, nodes, 1, 0));
    EXPECT_EQ(1u, filter.isPermitted("Mixing", nodes, nodes, 0, 0));
    EXPECT_EQ(1u, filter.isPermitted("Status", nodes, nodes, 1, 0));
}

TEST_F(UserLevelFilterZQTest, OnlyTheAdministratorChangesRights)
{
    // Only account 0 gets this type, while the current user is still account 1.
    accountType(0, "Administrator");
    UserLevelFilterImplForZQ filter;
    ASSERT_EQ(0u, filter.initialize(fields().collection));
    // Rights and account type are refused to a plain user, and so is the UserLevel node of an
    // account as a whole. The name and the comment stay writable.
    const std::vector<Query> rights = {
        {5, "UserAccount/ZQ/UserLevel/InputChannel/Target", {0, 0, 1, 3}, false},
        {5, "UserAccount/ZQ/UserLevel/General/FileLoad", {0, 0, 1, 0}, false},
        {5, "UserAccount/ZQ/UserLevel", {0, 0, 1}, false},
        {5, "UserAccount/ZQ/Account/UserType", {0, 0, 1, 0}, false},
        {5, "UserAccount/ZQ/Account/UserName", {0, 0, 1, 0}, true},
        {5, "UserAccount/ZQ/Account/Comment", {0, 0, 1, 0}, true},
    };
    expect(filter, rights);  // user 1 is a plain user
    user(0);
    // The filter was initialised for user 1; the refresh makes it take up account 0 and its type.
    ASSERT_EQ(0u, filter.refresh());
    std::vector<Query> asAdmin = rights;
    // The same addresses are asked again, now all expected as permitted, so only the change of
    // user can explain the difference.
    for (Query& q : asAdmin) {
        q.permitted = true;
    }
    expect(filter, asAdmin);
}

TEST_F(UserLevelFilterZQTest, AnAccountSetsOnlyThePasswordsItMay)
{
    struct Case {
        unsigned int user;
        std::vector<Query> queries;
    };
    const char* const password = "UserAccount/ZQ/Account/Password";
    // Accounts 3 and 4 may set their own password and no other listed here. Account 0 may set
    // those of 0, 2 and 4, but the password of account 1 is refused to everyone asked, account 1
    // included. For that reason the any-channel index fails even for account 0: it would include
    // account 1. Whole nodes above the password are refused to account 3 as well.
    const std::vector<Case> cases = {
        {3,
         {{5, password, {0, 0, 3, 0}, true},
          {5, password, {0, 0, 0, 0}, false},
          {5, password, {0, 0, 4, 0}, false},
          {5, password, {0, 0, 1, 0}, false},
          {5, password, {0, 0, ANY_CH, 0}, false},
          {5, "UserAccount/ZQ/Account", {0, 0, 3}, false},  // the whole account holds its type too
          {5, "UserAccount/ZQ/Account", {0, 0, 0}, false},
          {5, "UserAccount/ZQ", {0, 0}, false},
          {5, "UserAccount/ZQ/Account/Comment", {0, 0, 0, 0}, true}}},
        {0,
         {{5, password, {0, 0, 0, 0}, true},
          {5, password, {0, 0, 2, 0}, true},
          {5, password, {0, 0, 4, 0}, true},
          {5, password, {0, 0, 1, 0}, false},
          {5, password, {0, 0, ANY_CH, 0}, false}}},
        {1, {{5, password, {0, 0, 1, 0}, false}, {5, password, {0, 0, 2, 0}, false}}},
        {4, {{5, password, {0, 0, 4, 0}, true}, {5, password, {0, 0, 2, 0}, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        user(c.user);
        UserLevelFilterImplForZQ filter;
        ASSERT_EQ(0u, filter.initialize(fields().collection));
        expect(filter, c.queries);
    }
}

TEST_F(UserLevelFilterZQTest, NoWriteButTheLoginsChangesTheCurrentUser)
{
    // Both users are made administrators, so the refusal cannot come from a missing right.
    for (unsigned int u : {0u, 3u}) {
        SCOPED_TRACE(u);
        user(u);
        accountType(u, "Administrator");
        UserLevelFilterImplForZQ filter;
        ASSERT_EQ(0u, filter.initialize(fields().collection));
        // The UserAccount node is refused along with the index, because writing the node would
        // write the index inside it. Neighbours in the same field stay free.
        expect(filter, {{4, "UserAccount/CurrentUserIndex", {}, false},
                        {4, "UserAccount", {}, false},
                        {4, "DateTime/TimeFormat", {}, true},
                        {4, "Brightness/Select", {}, true}});
    }
}

TEST_F(UserLevelFilterZQTest, TheTimeRightGuardsTheZoneAndLeavesTheFormatsFree)
{
    // Withdrawing this one right bars the city and summer time, while the two display formats
    // remain open to the user.
    right("UserAccount/ZQ/UserLevel/General/Time", {0, 0, 1, 0}, 0);
    UserLevelFilterImplForZQ filter;
    ASSERT_EQ(0u, filter.initialize(fields().collection));
    expect(filter, {{4, "DateTime/DateFormat", {}, true},
                    {4, "DateTime/TimeFormat", {}, true},
                    {4, "DateTime/CityName", {}, false},
                    {4, "DateTime/SummerTime", {}, false},
                    {4, "DateTime", {}, false}});  // the whole collection holds the zone
}

TEST_F(UserLevelFilterZQTest, UnknownUserAndWrongFormat)
{
    // Gives account 1 a right that is visibly limited: input 3's fader is barred and input 4's is
    // not. The second filter below must refuse input 4 too.
    right("UserAccount/ZQ/UserLevel/InputChannel/Target", {0, 0, 1, 3}, 0x1FF & ~(1u << 6));
    UserLevelFilterImplForZQ filter;
    ASSERT_EQ(0u, filter.initialize(fields().collection));
    EXPECT_FALSE(permitted(filter, {0, "InputChannel/Fader/Level", {3}, false}));
    EXPECT_TRUE(permitted(filter, {0, "InputChannel/Fader/Level", {4}, true}));

    // A current user that names no account (here: none can be read) leaves
    // no rights at all, not the previous user's.
    struct WithoutUser : MMSFUNC::FieldCollection {
        MMS::IField* field(unsigned int index) const override
        {
            // Hides only field 4, which holds the current user; the rights in field 5 can still be
            // read.
            return index == 4 && hidden ? nullptr : fields().collection.field(index);
        }
        const MMSFUNC::FieldInfo* fieldInfo(unsigned int index) const override
        {
            return fields().collection.fieldInfo(index);
        }
        unsigned int fieldNum() const override { return fields().collection.fieldNum(); }
        // The fields belong to the shared set, so this wrapper releases nothing.
        unsigned int releaseAll() override { return 0; }
        bool hidden = false;
    } withoutUser;
    withoutUser.hidden = true;
    UserLevelFilterImplForZQ filter2;
    // Initialisation succeeds without a readable user and the refresh reports the failure, yet the
    // filter is in force: it refuses even MuteSafe. The account name stays writable, as it does
    // for a plain user.
    ASSERT_EQ(0u, filter2.initialize(withoutUser));
    EXPECT_EQ(0x80000000u, filter2.refresh());
    expect(filter2, {{0, "InputChannel/Fader/Level", {4}, false},
                    {3, "MuteSafe", {}, false},
                    {5, "UserAccount/ZQ/UserLevel/InputChannel/Target", {0, 0, 1, 3}, false},
                    {5, "UserAccount/ZQ/Account/UserName", {0, 0, 1, 0}, true}});

    EXPECT_EQ(0x80000000u, filter.initialize(fields().collection));
    // A format the filter does not know makes initialize and refresh fail. The filter object then
    // answers permitted even for the barred fader of input 3; refusing after a failed start is the
    // task of the UserLevelFilter that owns it.
    ASSERT_FALSE(failed(set(fields().field(5), "UserAccount/DataFormat", JVariant("XX", 8))));
    UserLevelFilterImplForZQ other;
    EXPECT_EQ(0x80000000u, other.initialize(fields().collection));
    EXPECT_EQ(0x80000000u, other.refresh());
    EXPECT_TRUE(permitted(other, {0, "InputChannel/Fader/Level", {3}, true}));
    // A collection without fields cannot be initialised either.
    TestCollection empty;
    UserLevelFilterImplForZQ none;
    EXPECT_EQ(0x80000000u, none.initialize(empty));
}

#include "MMSFunc/config/TavrinAddressSupport.h"
#include "MMSFunc/config/mmsf_TavrinModuleInfo.h"

TEST_F(UserLevelFilterZQTest, HeadAmpFollowsThePatch)
{
    // Describes input channel 7, the channel for which the patch value is translated below.
    const MMSFUNC::TavrinModuleInfo channel(MMSFUNC::TavrinModuleInfo::TYPE_CH, 7);
    // Clears bit 1, which leaves 0x1FD. This bit covers the input gain and, through the patch, the
    // head amplifier of the port feeding the channel.
    right("UserAccount/ZQ/UserLevel/InputChannel/Target", {0, 0, 1, 7}, 0x1FF & ~(1u << 1));
    struct Case {
        unsigned int patch;
        unsigned int kind;  // the port kind the patch selects
        const char* refused;
        const char* permitted;
    };
    const std::vector<Case> cases = {
        {2, MMSFUNC::TavrinInputPortData::KIND_SLOT, "Slot/InputPort/HeadAmp/Gain", "BuiltIn/InputPort/HeadAmp/Gain"},
        {0, MMSFUNC::TavrinInputPortData::KIND_BUILTIN, "BuiltIn/InputPort/HeadAmp/Gain",
         "Slot/InputPort/HeadAmp/Gain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.patch);
        ASSERT_FALSE(failed(set(fields().field(0), "InputChannel/Patch/Select", JVariant(c.patch), {7})));
        // The port number is taken from the same translation of patch values instead of being
        // written into the table, so the queries follow the patch rules.
        const MMSFUNC::TavrinInputPortData port =
            MMSFUNC::TavrinAddressSupport::patchValueToInputPort(JVariant(c.patch), channel);
        // Makes sure that the chosen patch value really selects the kind of port that the case is
        // about.
        ASSERT_EQ(c.kind, port.kind);
        UserLevelFilterImplForZQ filter;
        ASSERT_EQ(0u, filter.initialize(fields().collection));
        // The same port number is asked for both kinds, and only the patched kind may be refused.
        // The channel's own gain and its node in field 6 are barred whatever the patch, and input
        // 6 keeps its gain.
        expect(filter, {{1, c.refused, {0, port.port}, false},
                        {1, c.permitted, {0, port.port}, true},
                        {0, "InputChannel/Input/Gain", {7}, false},
                        {6, "InputChannel", {7}, false},
                        {0, "InputChannel/Input/Gain", {6}, true}});
    }
}
