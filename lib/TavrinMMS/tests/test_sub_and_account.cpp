// The mono bus fader coupled to the stereo bus fader, and the first user
// account's password copied to the unit password, on the real trees.
#include "LinkTestConsole.h"

namespace {

using linktest::Console;

TEST(StereoSubLink, MonoFollowsStereoWithTheStoredOffset)
{
    Console c;
    c.mix("Stereo/Fader/Level", {0}, -1000);
    c.mix("Mono/Fader/Level", {0}, -32768);
    // Switched on: the on switch follows and mono minus stereo is stored.
    c.mix("Stereo/Fader/On", {0}, 0);
    EXPECT_EQ(1, c.mixGet("Mono/Fader/On", {0}));  // the link was off
    c.mix("Mono/Fader/LevelLinkWithSt", {0}, 1);
    EXPECT_EQ(0, c.mixGet("Mono/Fader/On", {0}));
    EXPECT_EQ(-13400, c.mixGet("Mono/Fader/LevelOffset", {0}));

    c.mix("Mono/Fader/LevelOffset", {0}, -600);
    EXPECT_EQ(-32768, c.mixGet("Mono/Fader/Level", {0}));  // the offset alone moves nothing
    const struct {
        const char* path;
        unsigned int at;
        int value;
        int mono, stereo0, stereo1;
    } rows[] = {
        {"Stereo/Fader/Level", 0, -1100, -1700, -1100, -1100},
        {"Mono/Fader/Level", 0, -2000, -2000, -1400, -1400},
        {"Stereo/Fader/Level", 1, -32768, -32768, -32768, -32768},
        {"Stereo/Fader/Level", 0, -1003, -1605, -1003, -1003},  // the nearest fader step
    };
    for (const auto& r : rows) {
        c.mix(r.path, {r.at}, r.value);
        EXPECT_EQ(r.mono, c.mixGet("Mono/Fader/Level", {0})) << r.path << " " << r.value;
        EXPECT_EQ(r.stereo0, c.mixGet("Stereo/Fader/Level", {0})) << r.path << " " << r.value;
        EXPECT_EQ(r.stereo1, c.mixGet("Stereo/Fader/Level", {1})) << r.path << " " << r.value;
    }
    c.mix("Mono/Fader/On", {0}, 1);
    EXPECT_EQ(1, c.mixGet("Stereo/Fader/On", {0}));
    EXPECT_EQ(1, c.mixGet("Stereo/Fader/On", {1}));

    // Level unlinked: a level change only measures the offset; on still follows.
    c.set(6, "Volatile", "Mono/LevelUnlink", {}, JVariant(1));
    c.mix("Stereo/Fader/Level", {0}, -500);
    EXPECT_EQ(-1605, c.mixGet("Mono/Fader/Level", {0}));
    EXPECT_EQ(-1105, c.mixGet("Mono/Fader/LevelOffset", {0}));
    c.mix("Stereo/Fader/On", {0}, 0);
    EXPECT_EQ(0, c.mixGet("Mono/Fader/On", {0}));

    // Link off: nothing follows.
    c.mix("Mono/Fader/LevelLinkWithSt", {0}, 0);
    c.set(6, "Volatile", "Mono/LevelUnlink", {}, JVariant(0));
    c.mix("Stereo/Fader/Level", {0}, 0);
    EXPECT_EQ(-1605, c.mixGet("Mono/Fader/Level", {0}));
}

std::string password(Console& c, unsigned int field, const char* root, const char* path,
                     std::vector<unsigned int> at)
{
    MMSFUNC::MMSAddress address(c.fields[field], root, path);
    at.resize(5, 0);
    (void)address.setChVector(at.data(), 5);
    JVariant value;
    (void)address.getValue(value);
    return value.toString() ? value.toString() : "";
}

TEST(UserAccountLink, TheFirstAccountsPasswordBecomesTheUnitPassword)
{
    Console c;
    ASSERT_EQ(0u, c.initializeResult);
    const unsigned int first = c.set(5, "Security", "UserAccount/ZQ/Account/Password", {0, 0, 0}, JVariant("s3cret", 7));
    EXPECT_EQ(0u, first & 0x80000000u);
    EXPECT_EQ("s3cret", password(c, 9, "Property", "UserAccount/Unit/Password", {}));
    c.set(5, "Security", "UserAccount/ZQ/Account/Password", {0, 0, 1}, JVariant("other", 6));
    EXPECT_EQ("s3cret", password(c, 9, "Property", "UserAccount/Unit/Password", {}));
}

// Without the Property root the copy cannot be made: the password write
// reports the failure instead of success.
TEST(UserAccountLink, AFailedCopyFailsThePasswordWrite)
{
    std::vector<linktest::LinkedRoot> roots = linktest::linkedRoots();
    roots.pop_back();
    Console c(true, roots);
    const unsigned int result = c.set(5, "Security", "UserAccount/ZQ/Account/Password", {0, 0, 0}, JVariant("x", 2));
    EXPECT_NE(0u, result & 0x80000000u);
}

}  // namespace
