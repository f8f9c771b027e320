// User levels on a running core: the start-up login, the rights questions
// with their masks, refusals and answers before the user levels exist,
// concurrent questions and the account dump.
#include "DeviceControlTestSupport.h"

#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinUserLevel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace test_user_level {

using namespace tavrintest;
using namespace TAVRIN;

namespace {

unsigned int setSecurity(RunningCore& core, const std::string& path, unsigned int account, unsigned int index,
                         const JVariant& value)
{
    MMSFUNC::MMSAddress address(&core.control.fieldCollection(), 5, nullptr, path.c_str());
    (void)address.setCh(2, account);
    (void)address.setCh(3, index);
    return value.toString() != nullptr ? address.setValueStr(value.toString()) : address.setValue(value);
}

unsigned int consoleLock(RunningCore& core)
{
    MMSFUNC::MMSAddress address(&core.control.fieldCollection(), 6, nullptr, "ConsoleLock/Lock");
    JVariant value;
    EXPECT_EQ(0u, address.getValue(value));
    return value.toUInt32();
}

class Console : public IUserLevelConsole {
public:
    void print(const char* text) override { printed += text; }
    std::string printed;
};

TavrinChInfo channel(int category, int id)
{
    return TavrinChInfo(category, id, 0);
}

}  // namespace

TEST(UserLevel, RightsFollowTheKindsMaskAndNothingIsWithheldWithoutUserLevels)
{
    CoreFolder folder;
    RunningCore core;
    ASSERT_EQ(1u, core.mmsState());
    EXPECT_FALSE(needStartupLogin());
    EXPECT_EQ(0u, consoleLock(core));
    EXPECT_EQ(0u, cyclicCheckUserLevel());
    TavrinUserLevelFacade facade;
    ASSERT_NE(nullptr, facade.filter());
    ASSERT_NE(nullptr, facade.userLevel());

    const std::string rights = "UserAccount/ZQ/UserLevel/";
    ASSERT_EQ(0u, setSecurity(core, rights + "DCA/Target", 0, 0, JVariant(0x1FFu)));
    ASSERT_EQ(0u, setSecurity(core, rights + "Mono/Target", 0, 0, JVariant(0xD0u)));
    ASSERT_EQ(0u, setSecurity(core, rights + "Mix/WithSend", 0, 2, JVariant(0u)));
    ASSERT_EQ(0u, setSecurity(core, rights + "InputChannel/Target", 0, 33, JVariant(0x40u)));
    ASSERT_EQ(0u, setSecurity(core, rights + "Library/Recall", 0, 1, JVariant(0u)));

    struct Case {
        const char* name;
        TavrinChInfo channel;
        ChannelUserLevel right;
        bool permitted;
    } cases[] = {
        {"DCA HA is outside the mask", channel(TavrinChInfo::CHCAT_DCA, 0), CHANNEL_USER_LEVEL_HA, false},
        {"DCA NAME", channel(TavrinChInfo::CHCAT_DCA, 0), CHANNEL_USER_LEVEL_NAME, true},
        {"input has no send right to withhold", channel(TavrinChInfo::CHCAT_INPUT, 0),
         CHANNEL_USER_LEVEL_WITH_SEND, true},
        {"mix 2 without send", channel(TavrinChInfo::CHCAT_AUX, 2), CHANNEL_USER_LEVEL_WITH_SEND, false},
        {"mix 1 with send", channel(TavrinChInfo::CHCAT_AUX, 1), CHANNEL_USER_LEVEL_WITH_SEND, true},
        {"mono all lacks bit 0", channel(TavrinChInfo::CHCAT_SUB, 0), CHANNEL_USER_LEVEL_ALL, false},
        {"mono fader", channel(TavrinChInfo::CHCAT_SUB, 0), CHANNEL_USER_LEVEL_FADER, true},
        {"extended input continues the numbering", channel(TavrinChInfo::CHCAT_INPUT_EXT, 1),
         CHANNEL_USER_LEVEL_NAME, false},
        {"extended input fader", channel(TavrinChInfo::CHCAT_INPUT_EXT, 1), CHANNEL_USER_LEVEL_FADER, true},
        {"monitor has no rights", channel(TavrinChInfo::CHCAT_MONITOR, 0), CHANNEL_USER_LEVEL_FADER, true},
        {"right out of range", channel(TavrinChInfo::CHCAT_DCA, 0), ChannelUserLevel(11), false},
        {"no channel", TavrinChInfo(), CHANNEL_USER_LEVEL_FADER, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.permitted, facade.isPermitted(c.channel, c.right)) << c.name;
    }
    ASSERT_EQ(0u, setSecurity(core, rights + "Mono/Target", 0, 0, JVariant(0xD1u)));
    EXPECT_TRUE(facade.isPermitted(channel(TavrinChInfo::CHCAT_SUB, 0), CHANNEL_USER_LEVEL_ALL));

    EXPECT_TRUE(facade.isPermitted(GeneralUserLevel(3), 0));
    EXPECT_FALSE(facade.isPermitted(GeneralUserLevel(3), 1));
    EXPECT_TRUE(facade.isPermitted(GeneralUserLevel(22), 0));
    EXPECT_TRUE(facade.isPermitted(GeneralUserLevel(23), 0));  // a right this console does not have

    // Another current user has rights of its own.
    MMSFUNC::MMSAddress user(&core.control.fieldCollection(), 4, nullptr, "UserAccount/CurrentUserIndex");
    (void)user.ignoreUserLevelRestriction();  // as the login writes it
    ASSERT_EQ(0u, user.setValue(JVariant(1u)));
    EXPECT_TRUE(facade.isPermitted(GeneralUserLevel(3), 1));
    EXPECT_TRUE(facade.isPermitted(channel(TavrinChInfo::CHCAT_INPUT, 33), CHANNEL_USER_LEVEL_NAME));

    core.stop();
    EXPECT_EQ(0x80000000u, cyclicCheckUserLevel());
    EXPECT_EQ(nullptr, facade.filter());
    // Without user levels nothing is withheld (no write is filtered either).
    EXPECT_TRUE(facade.isPermitted(channel(TavrinChInfo::CHCAT_DCA, 0), CHANNEL_USER_LEVEL_HA));
    EXPECT_TRUE(facade.isPermitted(GeneralUserLevel(0), 0));
    EXPECT_TRUE(facade.isPermitted(GeneralUserLevel(21), 0));
    EXPECT_EQ(0x80000000u, executeStartupLogin());
    Console console;
    EXPECT_EQ(0x80000000u, debugPrintUserAccountInfo(console, 0));
    EXPECT_EQ("", console.printed);
}

TEST(UserLevel, APasswordLocksTheConsoleUntilTheStartupLogin)
{
    CoreFolder folder;
    {
        RunningCore first;
        ASSERT_EQ(1u, first.mmsState());
        ASSERT_EQ(0u, setSecurity(first, "UserAccount/ZQ/Account/Password", 0, 0, JVariant("hidden", 16)));
    }
    RunningCore core;
    ASSERT_EQ(1u, core.mmsState());
    EXPECT_TRUE(needStartupLogin());
    EXPECT_EQ(1u, consoleLock(core));
    EXPECT_EQ(0u, executeStartupLogin());
    EXPECT_FALSE(needStartupLogin());
    EXPECT_EQ(0u, consoleLock(core));
    EXPECT_EQ(0u, executeStartupLogin());

    Console console;
    ASSERT_EQ(0u, setSecurity(core, "UserAccount/ZQ/Account/UserName", 0, 0, JVariant("Anna", 32)));
    ASSERT_EQ(0u, setSecurity(core, "UserAccount/ZQ/UserLevel/DCA/Target", 0, 7, JVariant(0x40u)));
    EXPECT_EQ(0u, debugPrintUserAccountInfo(console, 0));
    EXPECT_EQ(std::string::npos, console.printed.find("hidden"));
    EXPECT_NE(std::string::npos, console.printed.find("UserName  : Anna\n"));
    EXPECT_NE(std::string::npos, console.printed.find("DCA      7: 0    -  -     -      -    -    1     -        0     -       \n"));
    EXPECT_NE(std::string::npos, console.printed.find("Library Recall      : 1\n                    : 1\n"));
}

// Two threads asking about channels with opposite rights never see each
// other's indices.
TEST(UserLevel, ConcurrentQuestionsKeepTheirOwnIndices)
{
    CoreFolder folder;
    RunningCore core;
    ASSERT_EQ(1u, core.mmsState());
    ASSERT_EQ(0u, setSecurity(core, "UserAccount/ZQ/UserLevel/InputChannel/Target", 0, 0, JVariant(0u)));
    std::atomic<int> wrong{0};
    auto ask = [&](int id, bool expected) {
        TavrinUserLevelFacade facade;
        for (int i = 0; i < 3000; ++i) {
            if (facade.isPermitted(channel(TavrinChInfo::CHCAT_INPUT, id), CHANNEL_USER_LEVEL_NAME) != expected) {
                ++wrong;
            }
        }
    };
    std::thread a(ask, 0, false);
    std::thread b(ask, 1, true);
    a.join();
    b.join();
    EXPECT_EQ(0, wrong.load());
}

}  // namespace test_user_level
