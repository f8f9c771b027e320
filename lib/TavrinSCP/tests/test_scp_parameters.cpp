// SCP addresses of the console on the real descriptors: what a controller
// reads and writes, and where in the tree the writes land.
#include "ScpTree.h"

#include "MMSFunc/config/mmsf_ConfigFunctions.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "MMSFunc/mmsf_IUserLevelAccess.h"
#include "MMSFunc/mmsf_IUserLevelFilter.h"
#include "TavrinSCP/TavrinSCPParameterAdaptor.h"

#include <gtest/gtest.h>

using namespace scptest;

namespace {

// One line sent and the whole line expected back, both with their closing newline.
struct Exchange {
    const char* request;
    const char* reply;
};

// Sends the rows in order over one session, so a row can rely on what an earlier one wrote. A
// mismatch is reported with its request, and the remaining rows still run.
void expectAll(Controller& controller, std::initializer_list<Exchange> table)
{
    for (const Exchange& row : table) {
        EXPECT_EQ(row.reply, controller.ask(row.request)) << row.request;
    }
}

}  // namespace

// Replies are compared as whole lines, so the order of the fields and the quoting are checked
// along with the values. A number stands bare and a text stands in quotes.
TEST(ScpParameters, ConsoleAddressesReadAndWriteAsTheConsoleShowsThem)
{
    ScpConsole console;
    auto c = console.connect();
    // A plain OK means the value was taken as sent, while OKm means the reply holds something
    // else: St/Role is sent "StereoR" and answers "StereoL". The highest index is one below the
    // count that prminfo gives, so Mix/Role with its count of 20 refuses index 20, and
    // InCh/PanMode with 40 still answers 39.
    expectAll(*c, {
        // An empty colour is shown and taken as "Off".
        {"set MIXER:Current/InCh/Label/Color 0 0 \"Off\"\n", "OK set MIXER:Current/InCh/Label/Color 0 0 \"Off\" \"Off\"\n"},
        {"get MIXER:Current/InCh/Label/Color 0 0\n", "OK get MIXER:Current/InCh/Label/Color 0 0 \"Off\"\n"},
        {"set MIXER:Current/InCh/Label/Color 1 0 \"Red\"\n", "OK set MIXER:Current/InCh/Label/Color 1 0 \"Red\" \"Red\"\n"},
        // A text parameter is "binary"; read-only kinds say "r".
        {"prminfo 5\n", "OK prminfo 5 \"MIXER:Current/InCh/Label/Name\" 40 0 0 64 0 \"\" binary any rw 1\n"},
        {"prminfo 6\n", "OK prminfo 6 \"MIXER:Current/InCh/Role\" 40 0 0 128 0 \"\" integer any r 1\n"},
        {"prminfo 70\n", "OK prminfo 70 \"MIXER:Current/Mix/Role\" 20 0 0 255 0 \"\" binary any r 1\n"},
        {"prminfo 98\n", "OK prminfo 98 \"MIXER:Current/InCh/PanMode\" 40 0 0 1 0 \"\" integer any r 1\n"},
        {"get MIXER:Current/Mix/Role 9 0\n", "OK get MIXER:Current/Mix/Role 9 0 \"StereoR\"\n"},
        {"get MIXER:Current/Mix/Role 20 0\n", "ERROR get InvalidArgument\n"},
        {"get MIXER:Current/InCh/Role 0 0\n", "OK get MIXER:Current/InCh/Role 0 0 \"Mono\"\n"},
        {"get MIXER:Current/StInCh/Role 1 0\n", "OK get MIXER:Current/StInCh/Role 1 0 \"StereoR\"\n"},
        // A read-only address answers a write with what it holds.
        {"set MIXER:Current/St/Role 0 0 \"StereoR\"\n", "OKm set MIXER:Current/St/Role 0 0 \"StereoL\" \"StereoL\"\n"},
        {"get MIXER:Current/MuteMaster/Label/Name 1 0\n", "OK get MIXER:Current/MuteMaster/Label/Name 1 0 \"FX\"\n"},
        {"set MIXER:Current/MuteMaster/Label/Name 1 0 \"X\"\n", "ERROR set UnsupportedCommand\n"},
        {"get MIXER:Current/FxRtnCh/Label/Category 3 0\n", "OK get MIXER:Current/FxRtnCh/Label/Category 3 0 \"FX RTN\"\n"},
        {"get MIXER:Current/FxRtnCh/Label/Category 4 0\n", "ERROR get InvalidArgument\n"},
        {"get MIXER:Current/Mix/BusType 19 0\n", "OK get MIXER:Current/Mix/BusType 19 0 \"VARI\"\n"},
        {"get MIXER:Current/InCh/PanMode 39 0\n", "OK get MIXER:Current/InCh/PanMode 39 0 0\n"},
        // Indices no binding serves.
        {"set MIXER:Current/Mix/Fader/Level 20 0 -500\n", "ERROR set InvalidArgument\n"},
        {"set MIXER:Current/Mix/ToMtrx/Level 0 4 -100\n", "ERROR set InvalidArgument\n"},
        {"set MIXER:Current/InCh/Fader/Level 0 1 -100\n", "ERROR set InvalidArgument\n"},
        {"get MIXER:Current/MuteMaster/On 0 1\n", "ERROR get InvalidArgument\n"},
    });
}

// Mix channels 8 to 19 and sends to them are the stereo mixes 0 to 11.
TEST(ScpParameters, MixChannelsSplitOntoMixesAndStereoMixes)
{
    ScpConsole console;
    auto c = console.connect();
    // The rows sit on both sides of the split: y 7 is the last send that stays on a plain mix and
    // y 8 the first that goes to a stereo mix. The replies keep the SCP index in both cases, so
    // the split shows only in the tree.
    expectAll(*c, {
        {"set MIXER:Current/Mix/Fader/Level 12 0 -500\n", "OK set MIXER:Current/Mix/Fader/Level 12 0 -500 \"-5.00\"\n"},
        {"set MIXER:Current/InCh/ToMix/Level 0 7 -600\n", "OK set MIXER:Current/InCh/ToMix/Level 0 7 -600 \"-6.00\"\n"},
        {"set MIXER:Current/InCh/ToMix/Level 0 8 -700\n", "OK set MIXER:Current/InCh/ToMix/Level 0 8 -700 \"-7.00\"\n"},
        {"set MIXER:Current/InCh/ToMix/Level 3 10 -800\n", "OK set MIXER:Current/InCh/ToMix/Level 3 10 -800 \"-8.00\"\n"},
        {"set MIXER:Current/Mix/ToMtrx/Level 8 1 -200\n", "OK set MIXER:Current/Mix/ToMtrx/Level 8 1 -200 \"-2.00\"\n"},
    });
    // Mix channel 12 is stereo mix 12 - 8 = 4.
    EXPECT_EQ(-500, treeValue(console, kMixing, "Mixing", "StMix/Fader/Level", {4}).toInt32());
    // Plain mix 4 must not have taken the level, as it would if the index were shifted but the
    // path left at Mix.
    EXPECT_NE(-500, treeValue(console, kMixing, "Mixing", "Mix/Fader/Level", {4}).toInt32());
    EXPECT_EQ(-600, treeValue(console, kMixing, "Mixing", "InputChannel/ToMix/Level", {0, 7}).toInt32());
    EXPECT_EQ(-700, treeValue(console, kMixing, "Mixing", "InputChannel/ToStMix/Level", {0, 0}).toInt32());
    // Only y is shifted here, 10 - 8 = 2, and input 3 stays as it is. In the Mix/ToMtrx row it is
    // x that is shifted, 8 - 8 = 0, while matrix 1 stays.
    EXPECT_EQ(-800, treeValue(console, kMixing, "Mixing", "InputChannel/ToStMix/Level", {3, 2}).toInt32());
    EXPECT_EQ(-200, treeValue(console, kMixing, "Mixing", "StMix/ToMatrix/Level", {0, 1}).toInt32());
}

// Two SCP names of one console parameter both report a change, in order.
TEST(ScpParameters, BothNamesOfOneParameterReportItsChange)
{
    ScpConsole console;
    auto c = console.connect();
    ASSERT_EQ(0u, setTree(console, kMixing, "Mixing", "InputChannel/ToStereo/Pan", {2}, JVariant(10)) & 0x80000000u);
    // The prefix stops at "ToSt" because both names begin with it. Each call then takes the next
    // of the two notices, which shows their order; a prefix with the full name would find its line
    // whichever came first.
    const std::string first = c->lineStarting("NOTIFY set MIXER:Current/InCh/ToSt");
    // A find result of 0 means the line begins with this text, so what follows the value is left
    // open. The space after 10 keeps a value such as 100 from matching.
    EXPECT_EQ(0u, first.find("NOTIFY set MIXER:Current/InCh/ToSt/Pan 2 0 10 ")) << first;
    const std::string second = c->lineStarting("NOTIFY set MIXER:Current/InCh/ToSt");
    EXPECT_EQ(0u, second.find("NOTIFY set MIXER:Current/InCh/ToStereo/Pan 2 0 10 ")) << second;
}

// The same split in the other direction: a change of stereo mix 3 must be told as mix channel 3 +
// 8 = 11, since SCP clients know it by that number.
TEST(ScpParameters, StereoMixChangesAreReportedAsMixChannels)
{
    ScpConsole console;
    auto c = console.connect();
    ASSERT_EQ(0u, setTree(console, kMixing, "Mixing", "StMix/Fader/Level", {3}, JVariant(-900)) & 0x80000000u);
    EXPECT_EQ("NOTIFY set MIXER:Current/Mix/Fader/Level 11 0 -900 \"-9.00\"\n",
              c->lineStarting("NOTIFY set MIXER:Current/Mix/Fader/Level"));
}

TEST(ScpParameters, DeviceInformationFollowsTheModelAndTheBusMode)
{
    // The counts are kept as text because they are pasted into the expected replies, quoted for
    // devinfo and bare for mtrinfo.
    struct Row {
        unsigned int model;
        const char* inputport;
        const char* inputch;
        const char* meterCount;
    };
    // The input channel count is not the port count: the first model has 36 ports and 40 channels,
    // and the other two share 32 channels with 20 and 18 ports.
    for (const Row& row : {Row{TAVRIN::TavrinProductInfo::PRODUCT_ZQ8, "36", "40", "40"},
                           Row{TAVRIN::TavrinProductInfo::PRODUCT_ZQ4, "20", "32", "32"},
                           Row{TAVRIN::TavrinProductInfo::PRODUCT_ZQRACK, "18", "32", "32"}}) {
        // Each model gets its own console, which is gone before the next one starts. The
        // controller is declared after it and so is destroyed first.
        ScpConsole console(row.model);
        auto c = console.connect();
        EXPECT_EQ(std::string("OK devinfo inputport \"") + row.inputport + "\"\n", c->ask("devinfo inputport\n"));
        EXPECT_EQ(std::string("OK devinfo inputch \"") + row.inputch + "\"\n", c->ask("devinfo inputch\n"));
        EXPECT_EQ(std::string("OK mtrinfo 0 \"MIXER:Current/InCh/PreHPF\" ") + row.meterCount + " level\n",
                  c->ask("mtrinfo 0\n"));
        // One input count everywhere: the pan mode of the last input.
        const std::string last = std::to_string(std::stoi(row.inputch) - 1);
        // With 40 inputs the last index is 40 - 1 = 39, which must answer, and the next check asks
        // for 40, which must not. An input count that differed between parameters would fail at
        // one of these edges.
        EXPECT_EQ("OK get MIXER:Current/InCh/PanMode " + last + " 0 0\n",
                  c->ask("get MIXER:Current/InCh/PanMode " + last + " 0\n"));
        EXPECT_EQ("ERROR get InvalidArgument\n", c->ask("get MIXER:Current/InCh/PanMode " + std::string(row.inputch) + " 0\n"));
        // Just the start of the reply is compared, up to the x and y counts. The fader has no
        // second index and gives 0 there, while ToMix/Level gives its 20 mixes.
        EXPECT_EQ(0u, c->ask("prminfo 0\n").find(std::string("OK prminfo 0 \"MIXER:Current/InCh/Fader/Level\" ") + row.inputch + " 0 "));
        EXPECT_EQ(0u, c->ask("prminfo 10\n").find(std::string("OK prminfo 10 \"MIXER:Current/InCh/ToMix/Level\" ") + row.inputch + " 20 "));
        EXPECT_EQ(0u, c->ask("get MIXER:Current/InCh/Fader/Level " + last + " 0\n").find("OK get"));
        EXPECT_EQ("ERROR set InvalidArgument\n",
                  c->ask("set MIXER:Current/InCh/Fader/Level " + std::string(row.inputch) + " 0 -1000\n"));
        // Other channel kinds keep the tree's counts.
        EXPECT_EQ(0u, c->ask("prminfo 18\n").find("OK prminfo 18 \"MIXER:Current/StInCh/Fader/Level\" 4 0 "));
    }
}

// Both modes share out the same 20 buses: mode 0 gives 0 group and 20 aux, mode 1 gives 12 group
// and 8 aux. The mode is changed in the tree while the session stays connected, so a count fixed
// at connect time would fail the second pair.
TEST(ScpParameters, BusCountsFollowTheMixerMode)
{
    ScpConsole console;
    auto c = console.connect();
    ASSERT_EQ(0u, setTree(console, kSetup, "Setup", "MixerConfiguration/Mode", {}, JVariant(0u)) & 0x80000000u);
    EXPECT_EQ("OK devinfo groupbus \"0\"\n", c->ask("devinfo groupbus\n"));
    EXPECT_EQ("OK devinfo auxbus \"20\"\n", c->ask("devinfo auxbus\n"));
    ASSERT_EQ(0u, setTree(console, kSetup, "Setup", "MixerConfiguration/Mode", {}, JVariant(1u)) & 0x80000000u);
    EXPECT_EQ("OK devinfo groupbus \"12\"\n", c->ask("devinfo groupbus\n"));
    EXPECT_EQ("OK devinfo auxbus \"8\"\n", c->ask("devinfo auxbus\n"));
}

TEST(ScpParameters, DeviceModeAndMeters)
{
    ScpConsole console;
    auto c = console.connect();
    auto other = console.connect();
    // With 21 meters, index 20 is the last one described and 21 is answered as an unknown address,
    // not as an invalid argument.
    expectAll(*c, {
        {"devmode standby\n", "ERROR devmode InvalidArgument\n"},
        {"devinfo devicename\n", "OK devinfo devicename \"\"\n"},
        {"mtrnum\n", "OK mtrnum 21\n"},
        {"mtrinfo 9\n", "OK mtrinfo 9 \"MIXER:Current/Mix/PreEQ\" 20 level\n"},
        {"mtrinfo 20\n", "OK mtrinfo 20 \"MIXER:Current/Mono/PostOn\" 1 level\n"},
        {"mtrinfo 21\n", "ERROR mtrinfo UnknownAddress\n"},
    });
    // The line is sent without checking its reply, because the test is about the notice that the
    // other session receives.
    EXPECT_TRUE(c->send("devmode emergency\n"));
    EXPECT_EQ("NOTIFY devstatus runmode \"emergency\"\n", other->lineStarting("NOTIFY devstatus"));
}

// The stored digest of the console PIN never leaves and is never replaced.
TEST(ScpParameters, ThePasswordDigestIsNeitherReadNorWritten)
{
    ScpConsole console;
    // A digest is stored before anything is asked, so the refusals below are given while there is
    // a real value to hold back.
    ASSERT_EQ(0u, setTree(console, kSetup, "Setup", "CommSession/ZivuduDod/Password", {}, text("0123456789abcdef01234567")) &
                      0x80000000u);
    auto c = console.connect();
    // The three commands on index 0 are denied, but index 1 is an invalid argument, so a bad index
    // is told apart from a forbidden address. The parameter keeps its place in the list, described
    // as read-only with sizes of 0, and 96 is the address after it. Dropping it from the list
    // would move the numbers that follow.
    expectAll(*c, {
        {"get MIXER:Setup/Earlume/Password 0 0\n", "ERROR get AccessDenied\n"},
        {"gett MIXER:Setup/Earlume/Password 0 0\n", "ERROR gett AccessDenied\n"},
        {"set MIXER:Setup/Earlume/Password 0 0 \"abc\"\n", "ERROR set AccessDenied\n"},
        {"get MIXER:Setup/Earlume/Password 1 0\n", "ERROR get InvalidArgument\n"},
        {"prminfo 95\n", "OK prminfo 95 \"MIXER:Setup/Earlume/Password\" 0 0 0 0 0 \"\" binary any r 1\n"},
        {"prminfo 96\n", "OK prminfo 96 \"MIXER:Current/MuteMaster/On\" 8 0 0 1 0 \"\" integer any rw 1\n"},
    });
    // The refused set of "abc" must have left the stored text as it was.
    EXPECT_STREQ("0123456789abcdef01234567",
                 treeValue(console, kSetup, "Setup", "CommSession/ZivuduDod/Password", {}).toString());
    // A change of the digest is not sent to anyone either.
    ASSERT_EQ(0u, setTree(console, kSetup, "Setup", "CommSession/ZivuduDod/Password", {}, text("76543210fedcba9876543210")) &
                      0x80000000u);
    // The search is for the bare word anywhere in a line, so a notice under any command or with
    // any index would be caught.
    for (const std::string& line : c->drain()) {
        EXPECT_EQ(std::string::npos, line.find("Password")) << line;
    }
}

// Mute master names carry their writer, reach the others, and a name that
// does not fit is refused.
TEST(ScpParameters, MuteMasterNamesAreWrittenAsTheirWriterAndReported)
{
    ScpConsole console;
    auto writer = console.connect();
    auto watcher = console.connect();
    // Twelve letters are too long for the field. The name is refused whole and not cut to fit,
    // which the next check shows by finding the old name still there.
    EXPECT_EQ("ERROR set InvalidArgument\n", writer->ask("set MIXER:Current/MuteMaster/Label/Name 3 0 \"ABCDEFGHIJKL\"\n"));
    EXPECT_STREQ("MUTE 4", treeValue(console, kSetup, "Setup", "MuteMaster/Name", {3}).toString());
    EXPECT_EQ("OK set MIXER:Current/MuteMaster/Label/Name 3 0 \"Drums\" \"Drums\"\n",
              writer->ask("set MIXER:Current/MuteMaster/Label/Name 3 0 \"Drums\"\n"));
    EXPECT_STREQ("Drums", treeValue(console, kSetup, "Setup", "MuteMaster/Name", {3}).toString());
    // For a text parameter the value and its display text are the same, so the name appears twice.
    EXPECT_EQ("NOTIFY set MIXER:Current/MuteMaster/Label/Name 3 0 \"Drums\" \"Drums\"\n",
              watcher->lineStarting("NOTIFY set MIXER:Current/MuteMaster/Label/Name"));
    // The watcher has already received its notice by now, so one sent to the writer by mistake
    // would have had its chance to arrive before the drain.
    for (const std::string& line : writer->drain()) {
        EXPECT_EQ(std::string::npos, line.find("MuteMaster/Label/Name")) << line;
    }
    // A change on the console reaches both.
    ASSERT_EQ(0u, setTree(console, kSetup, "Setup", "MuteMaster/Name", {4}, text("Keys")) & 0x80000000u);
    // This time the change has no session as its author, so the writer hears it as well.
    EXPECT_EQ("NOTIFY set MIXER:Current/MuteMaster/Label/Name 4 0 \"Keys\" \"Keys\"\n",
              writer->lineStarting("NOTIFY set MIXER:Current/MuteMaster/Label/Name"));
    EXPECT_EQ("NOTIFY set MIXER:Current/MuteMaster/Label/Name 4 0 \"Keys\" \"Keys\"\n",
              watcher->lineStarting("NOTIFY set MIXER:Current/MuteMaster/Label/Name"));
}

namespace {

// The current user may change nothing.
class DenyAll : public MMSFUNC::IUserLevelFilter, public MMSFUNC::IUserLevelAccess {
public:
    unsigned int initialize(MMSFUNC::FieldCollection&) override { return 0; }
    unsigned int refresh() override { return 0; }
    // Both overloads must refuse. If one of them allowed the write, the outcome would depend on
    // which form the caller happens to use.
    bool isPermitted(const MMSFUNC::MMSAddress&, unsigned char) const override { return false; }
    bool isPermitted(const char*, const unsigned int*, const unsigned int*, unsigned int, unsigned char) const override
    {
        return false;
    }
    // The object is its own filter, so it has to outlive the time it is installed.
    MMSFUNC::IUserLevelFilter* filter() override { return this; }
    // Reports success without showing anything, so a refused write does not wait on a message.
    unsigned int sendWarningMessage() override { return 0; }
};

// Installs a user level access for the length of a scope and puts the previous one back at its
// end, even when an assertion leaves the scope early. The setting is shared by the whole program,
// so leaving it changed would affect the tests that run later.
class UserLevel {
public:
    // The initializer reads the current access before the body replaces it. Read afterwards, it
    // would be the new one, and the destructor would restore nothing.
    explicit UserLevel(MMSFUNC::IUserLevelAccess* access) : m_saved(MMSFUNC::userLevelAccess())
    {
        MMSFUNC::setUserLevelAccess(access);
    }
    ~UserLevel() { MMSFUNC::setUserLevelAccess(m_saved); }

private:
    // Borrowed and never deleted here; it may be whatever was installed before.
    MMSFUNC::IUserLevelAccess* m_saved;
};

}  // namespace

// Writes from outside are checked as a GUI write is.
TEST(ScpParameters, AWriteTheCurrentUserMayNotMakeIsRefusedAndChangesNothing)
{
    ScpConsole console;
    auto c = console.connect();
    // Taken before the first refused write, as the state that the tree is compared with
    // afterwards.
    const std::vector<std::string> before = exportAll(console);
    // Declared outside the inner block so that it is still alive when the UserLevel in there
    // restores the previous access.
    DenyAll deny;
    {
        UserLevel level(&deny);
        // The writes cover a number, a colour and a mute master name, which lives in the Setup
        // field and not in Mixing. The read at the end must still succeed, since the filter is
        // there to stop changes, and it shows the level unmoved.
        expectAll(*c, {
            {"set MIXER:Current/InCh/Fader/Level 0 0 -1000\n", "ERROR set NoPermission\n"},
            {"setn MIXER:Current/InCh/Fader/Level 0 0 500\n", "ERROR setn NoPermission\n"},
            {"set MIXER:Current/InCh/Label/Color 0 0 \"Off\"\n", "ERROR set NoPermission\n"},
            {"set MIXER:Current/MuteMaster/Label/Name 2 0 \"Vox\"\n", "ERROR set NoPermission\n"},
            {"get MIXER:Current/InCh/Fader/Level 0 0\n", "OK get MIXER:Current/InCh/Fader/Level 0 0 -32768\n"},
        });
    }
    expectSameTree(before, exportAll(console));
    // The same request as the first refused one now succeeds, so the refusals came from the user
    // level and not from the address or the value.
    EXPECT_EQ("OK set MIXER:Current/InCh/Fader/Level 0 0 -1000 \"-10.00\"\n",
              c->ask("set MIXER:Current/InCh/Fader/Level 0 0 -1000\n"));
}

// The remote control names no account parameter, and the guard every one
// of its writes passes refuses the logged-in account to it as to any writer.
TEST(ScpParameters, TheLoggedInAccountIsNoWriteOfTheRemoteControl)
{
    ScpConsole console;
    auto c = console.connect();
    const std::vector<std::string> before = exportAll(console);
    // The check stops at "ERROR set", so it does not matter which error is given.
    EXPECT_EQ(0u, c->ask("set MIXER:Current/UserAccount/CurrentUserIndex 0 0 3\n").find("ERROR set"));
    expectSameTree(before, exportAll(console));

    MMSFUNC::FieldCollectionForZQ fields;
    // The guard is asked directly, because the request above fails on its address and so would not
    // show what the guard decides.
    const TAVRIN::TavrinSCPWriteGuard guard;
    const unsigned int channels[MMSFUNC::MMSAddress::MAX_DEPTH] = {0};
    // The permitted row matters as much as the refused one: a guard that refused everything would
    // pass with the account row alone.
    const struct {
        unsigned int field;
        const char* address;
        bool permitted;
    } rows[] = {{4, "UserAccount/CurrentUserIndex", false}, {0, "InputChannel/Fader/Level", true}};
    for (const auto& row : rows) {
        MMSFUNC::MMSAddress at(&fields, row.field, nullptr, row.address);
        // An address that did not resolve would give an empty or wrong vector, and a refusal of
        // that would prove nothing, so the test stops here.
        ASSERT_TRUE(at.isValid()) << row.address;
        EXPECT_EQ(row.permitted, guard.isPermitted(row.field, at.addrVector(), channels, at.vectorLen(), 0))
            << row.address;
    }
}

// Sessions 0 to 14 take the factors from 224 up, so 224 maps to 0 and 238 to 238 - 224 = 14. The
// values tried outside that range, including its neighbours 223 and 239, all become 239, which
// therefore cannot be taken for a session.
TEST(ScpFactors, SessionsAndChangeOriginsMapBothWays)
{
    const TAVRIN::TavrinSCPFactorConverter factors;
    struct Row {
        uint8_t mms;
        uint8_t scp;
    };
    for (const Row& row : {Row{224, 0}, Row{238, 14}, Row{223, 239}, Row{239, 239}, Row{0, 239}, Row{255, 239}}) {
        // The cast makes a failure print the factor as a number; a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(row.scp, factors.mms2scp(row.mms)) << int(row.mms);
    }
    EXPECT_EQ(224, factors.scp2mms(0));
    EXPECT_EQ(238, factors.scp2mms(14));
}

// A text written as text is taken as it stands; a table's text must be one
// of its names, a number's text is parsed.
TEST(ScpParameters, TextsWrittenAsTextAreTakenAsTheyStand)
{
    ScpConsole console;
    auto writer = console.connect();
    auto watcher = console.connect();
    // A sett reply gives the text first and then the stored value, so the fader shows "-10.00" and
    // -1000, the reverse of set. The name "12" stays a text although it could be read as a number.
    // Colour names match without regard to case, and "green" answers OKm because it is stored as
    // "Green", whereas "Mauve" is no colour of the table and is refused.
    expectAll(*writer, {
        {"sett MIXER:Current/InCh/Label/Name 4 0 \"Vox 1\"\n", "OK sett MIXER:Current/InCh/Label/Name 4 0 \"Vox 1\" \"Vox 1\"\n"},
        {"sett MIXER:Current/InCh/Label/Name 5 0 \"12\"\n", "OK sett MIXER:Current/InCh/Label/Name 5 0 \"12\" \"12\"\n"},
        {"sett MIXER:Current/InCh/Label/Category 4 0 \"Drums\"\n",
         "OK sett MIXER:Current/InCh/Label/Category 4 0 \"Drums\" \"Drums\"\n"},
        {"sett MIXER:Current/InCh/Label/Color 4 0 \"Red\"\n", "OK sett MIXER:Current/InCh/Label/Color 4 0 \"Red\" \"Red\"\n"},
        {"sett MIXER:Current/InCh/Label/Color 6 0 \"green\"\n",
         "OKm sett MIXER:Current/InCh/Label/Color 6 0 \"Green\" \"Green\"\n"},
        {"sett MIXER:Current/InCh/Label/Color 5 0 \"Mauve\"\n", "ERROR sett InvalidArgument\n"},
        {"sett MIXER:Current/InCh/Label/Icon 4 0 \"Kick\"\n", "OK sett MIXER:Current/InCh/Label/Icon 4 0 \"Kick\" \"Kick\"\n"},
        {"sett MIXER:Current/InCh/Fader/Level 4 0 \"-10.00\"\n",
         "OK sett MIXER:Current/InCh/Fader/Level 4 0 \"-10.00\" -1000\n"},
    });
    EXPECT_STREQ("Vox 1", treeValue(console, kMixing, "Mixing", "InputChannel/Label/Name", {4}).toString());
    EXPECT_STREQ("12", treeValue(console, kMixing, "Mixing", "InputChannel/Label/Name", {5}).toString());
    EXPECT_STREQ("Drums", treeValue(console, kMixing, "Mixing", "InputChannel/Label/Category", {4}).toString());
    EXPECT_STREQ("Red", treeValue(console, kMixing, "Mixing", "InputChannel/Label/Color", {4}).toString());
    EXPECT_STREQ("Green", treeValue(console, kMixing, "Mixing", "InputChannel/Label/Color", {6}).toString());
    // Channel 5 was sent "Mauve" and must still have the colour it had before.
    EXPECT_STREQ("Blue", treeValue(console, kMixing, "Mixing", "InputChannel/Label/Color", {5}).toString());
    // The others are told with "NOTIFY set" even though the write was a sett. The channel is part
    // of the prefix because channel 5 was given a name too.
    EXPECT_EQ("NOTIFY set MIXER:Current/InCh/Label/Name 4 0 \"Vox 1\" \"Vox 1\"\n",
              watcher->lineStarting("NOTIFY set MIXER:Current/InCh/Label/Name 4"));
    EXPECT_EQ("NOTIFY set MIXER:Current/InCh/Label/Color 4 0 \"Red\" \"Red\"\n",
              watcher->lineStarting("NOTIFY set MIXER:Current/InCh/Label/Color 4"));
}
