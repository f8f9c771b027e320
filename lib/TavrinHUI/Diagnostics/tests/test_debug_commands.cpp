// The panel debug commands through the panel system's debug message, on
// the simulated panel and the console's tree: debug mode and the words it
// takes, LED levels and states, fader moves and runs in simulated time,
// the stress run, firmware images from the working folder, versions, the
// console model and the calibration dumps.
#include "ChColorDebugPanel.h"
#include "DebugTestImage.h"

#include "TavrinCore/TavrinFirmwareHolder.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "zqtest/RefusedRoot.h"

#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace TAVRIN;
using ccdtest::ChColorDebugPanel;
typedef TavrinProductInfo PI;

// Each strip takes 32 LED numbers and its three colour LEDs are the 23rd to 25th of them. Position
// counts from 1, channel from 0 (red, green, blue): position 3, channel 1 gives 32 * 2 + 22 + 1 =
// 87.
unsigned short chColourLed(unsigned int position, unsigned int channel)
{
    return static_cast<unsigned short>(32 * (position - 1) + 22 + channel);
}

using ccdtest::debugTestImage;

// A command only starts its work here; LEDs and faders follow as the simulated panel is turned. So
// the tests send a line, read the debug object's own state at once, and wait with settles() for
// what a board shows.
class DebugCommands : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(panel.start(1)) << panel.log; }
    // A debug console line as the panel system gets it; what it logged.
    std::string line(const char* command, const char* p1 = "", const char* p2 = "", const char* p3 = "")
    {
        // All three parameters go into the message, left-out ones as empty strings, so
        // line("MOTOR") also tests what a command does with an empty word.
        TMS::AbstractMessage message;
        (void)message.initialize(TMS::MESSAGE_TYPE_USER, TavrinHUISystem::MSG_DEBUG);
        (void)message.addData("CommandName", command);
        (void)message.addData("Parameter1", p1);
        (void)message.addData("Parameter2", p2);
        (void)message.addData("Parameter3", p3);
        // A refused command must still return 0, so refusals show only in the log text or in
        // unchanged state. The log covers this call alone, not what the panel does when turned
        // later.
        return zqtest::captureLog([&] { EXPECT_EQ(0u, panel.system.onReceiveMessage(message)); });
    }
    TavrinHUIDebug& debug() { return *panel.services.realDebug; }
    // Stops as soon as the condition holds and is false only when the limit runs out first. To
    // show that nothing happens, the tests instead turn with a condition that is never true, which
    // uses up the whole limit.
    bool settles(const std::function<bool()>& condition) { return panel.turnUntil(condition, 400); }
    int brightness(unsigned int board, unsigned short led) { return panel.board(board).ledBrightness(led); }
    unsigned int userKeyState() { return panel.read("ConsoleStatus", "PanelLEDState/Bank/UserDefinedKey", {0, 0, 0}); }

    ChColorDebugPanel panel;
};

// In these cases the low four bits are the revision and the top bit is the major number. Bits 4 to
// 6 give the minor number, but with major 0 the values 4 and 7 come out one lower: 0x45 is 0, 3, 5
// and 0x7F is 0, 6, 15. With major 1 the 7 stays, as in 0xFF.
TEST(DebugVersions, VersionBytesAsMajorMinorAndRevision)
{
    const struct {
        unsigned char byte;
        unsigned int major, minor, revision;
    } cases[] = {{0x25, 0, 2, 5}, {0x45, 0, 3, 5}, {0x40, 0, 3, 0}, {0x93, 1, 1, 3},
                 {0x00, 0, 0, 0}, {0x7F, 0, 6, 15}, {0xFF, 1, 7, 15}};
    for (const auto& c : cases) {
        // These start values match no expected result, so an output that is left unwritten fails
        // the test.
        unsigned int major = 9, minor = 9, revision = 99;
        TavrinHUIDebug::exchangeVersion(c.byte, major, minor, revision);
        // The cast makes a failure print the byte as a number; an unsigned char would be streamed
        // as a character.
        EXPECT_EQ(c.major, major) << int(c.byte);
        EXPECT_EQ(c.minor, minor) << int(c.byte);
        EXPECT_EQ(c.revision, revision) << int(c.byte);
    }
}

TEST(DebugNumbers, DecimalWordsCutAndLevelsLimitedBySign)
{
    // Leading blanks are skipped and reading stops at the first character that is no digit. A
    // negative number wraps to 32 bits, so -3 becomes 0xFFFFFFFD, and one that is too large ends
    // at 0xFFFFFFFF.
    EXPECT_EQ(500u, TavrinHUIDebug::readNumber("  500x"));
    EXPECT_EQ(0u, TavrinHUIDebug::readNumber("abc"));
    EXPECT_EQ(0xFFFFFFFDu, TavrinHUIDebug::readNumber("-3"));
    EXPECT_EQ(0xFFFFFFFFu, TavrinHUIDebug::readNumber("99999999999999"));
    EXPECT_EQ(4095u, TavrinHUIDebug::readLevel("5000"));
    // The sign has to be judged before the limit is applied: as a plain number -3 is 0xFFFFFFFD,
    // which would be cut to 4095 instead of 0.
    EXPECT_EQ(0u, TavrinHUIDebug::readLevel("-3"));
    EXPECT_EQ(0u, TavrinHUIDebug::readLevel(" -99999999999999"));
    EXPECT_EQ(4095u, TavrinHUIDebug::readLevel("99999999999999"));
    EXPECT_EQ(17u, TavrinHUIDebug::readLevel("17"));
}

TEST_F(DebugCommands, DebugModeAndCaseSensitiveWords)
{
    const unsigned short green = chColourLed(1, 1);
    // Before START only START, END, PACKET and FADER_MAX_SPD act.
    (void)line("LED", "ALLON");
    (void)line("LED", "PNFD8_1/CHColor1", "77", "GREEN");
    (void)panel.turnUntil([] { return false; }, 20);
    // 77 is the level just sent, so this fails if the LED command got through before START.
    EXPECT_NE(77, brightness(HUI_PNFD8_1, green));
    EXPECT_NE(std::string::npos, line("FADER_MAX_SPD", "5").find("max_speed = 5"));
    // Without a number the speed goes to 3; the 5 set just before is not kept.
    EXPECT_NE(std::string::npos, line("FADER_MAX_SPD").find("max_speed = 3"));
    (void)line("PACKET");
    // PACKET is a toggle. The second one switches the flag off again before START.
    EXPECT_TRUE(TavrinHUIDebug::packetFlag());
    (void)line("PACKET");
    EXPECT_FALSE(TavrinHUIDebug::packetFlag());

    (void)line("START");
    EXPECT_TRUE(debug().isDebugMode());
    EXPECT_TRUE(debug().holdsInputs());
    // The same hold is checked from both sides: the debug object says it has the inputs, and the
    // panel's input owner names it as the holder.
    EXPECT_TRUE(panel.system.inputOwner().holds(debug()));
    // Lower case is no command; "fader" is.
    (void)line("led", "ALLON");
    // The mode changes when a command word is taken, so MODE_NONE shows that the lower case word
    // was ignored.
    EXPECT_EQ(TavrinHUIDebug::MODE_NONE, debug().mode());
    (void)line("LED", "PNFD8_1/CHColor1", "5000", "GREEN");
    EXPECT_EQ(TavrinHUIDebug::MODE_LED, debug().mode());
    EXPECT_TRUE(settles([&] { return brightness(HUI_PNFD8_1, green) == 4095; }));
    // An unknown colour word (or none) is every channel; a negative level 0.
    (void)line("LED", "PNFD8_1/CHColor1", "-3", "PINK");
    EXPECT_TRUE(settles([&] {
        // Green was at 4095 from the command before, so its fall to 0 proves that PINK reached it.
        // If the -3 were limited as an unsigned number, the LEDs would stay at full level.
        return brightness(HUI_PNFD8_1, chColourLed(1, 0)) == 0 && brightness(HUI_PNFD8_1, green) == 0 &&
               brightness(HUI_PNFD8_1, chColourLed(1, 2)) == 0;
    }));
    (void)line("fader", "500", "40");
    EXPECT_EQ(TavrinHUIDebug::MODE_FADER, debug().mode());
    // Fader 7 of the fourth board is the last of the 32 strip faders.
    EXPECT_TRUE(settles([&] { return panel.board(HUI_PNFD8_4).faderPosition(7) == 500; }));

    // END gives the inputs back; debug commands do nothing again.
    (void)line("END");
    EXPECT_FALSE(debug().isDebugMode());
    EXPECT_FALSE(debug().holdsInputs());
    EXPECT_EQ(nullptr, panel.system.inputOwner().holder());
    EXPECT_EQ(TavrinHUIDebug::MODE_NONE, debug().mode());
    (void)line("FADER", "300", "40");
    // The mode is still MODE_NONE after a FADER line that would have set MODE_FADER while debug
    // mode was on.
    EXPECT_EQ(TavrinHUIDebug::MODE_NONE, debug().mode());
}

TEST_F(DebugCommands, AllOnAllOffAndTheStatusCycle)
{
    (void)line("START");
    (void)line("LED", "ALLON");
    // The master's channel colour LED and a fader board's Sel LED.
    EXPECT_TRUE(settles([&] { return panel.board(HUI_PNCOM).ledLit(1) && panel.board(HUI_PNFD8_3).ledLit(16); }));
    (void)line("LED", "ALLOFF");
    // Both LEDs were seen lit before, so dark here is the effect of ALLOFF and not their state at
    // the start.
    EXPECT_TRUE(settles([&] { return !panel.board(HUI_PNCOM).ledLit(1) && !panel.board(HUI_PNFD8_3).ledLit(16); }));

    std::vector<unsigned int> states;
    for (int i = 0; i < 5; ++i) {
        (void)line("LED", "STATUS");
        states.push_back(userKeyState());
    }
    // The cycle has four states; the fifth STATUS gives 11 again and shows the wrap.
    EXPECT_EQ((std::vector<unsigned int>{11, 8, 7, 10, 11}), states);

    // A refused write leaves the key's state and the cycle where they were:
    // the next STATUS shows the state that was refused.
    const unsigned char step = TavrinHUIDebug::statusStep();
    {
        // Writes under ConsoleStatus are refused only until this block ends, so the STATUS after
        // it can write again.
        zqtest::RefusedRoot refused("ConsoleStatus");
        (void)line("LED", "STATUS");
        (void)line("LED", "STATUS");
    }
    EXPECT_EQ(11u, userKeyState());
    // If a refused write still moved the cycle on, the two refused ones would use up 8 and 7 and
    // the next STATUS would show 10.
    EXPECT_EQ(step, TavrinHUIDebug::statusStep());
    (void)line("LED", "STATUS");
    EXPECT_EQ(8u, userKeyState());
}

TEST_F(DebugCommands, FaderMovesAndRefusals)
{
    (void)line("START");
    zqtest::SubCpuBoard& fd4 = panel.board(HUI_PNFD8_4);
    (void)line("FADER", "1003", "40");
    // Fader 0 of the common board is the master's, so the move reaches the strips and the master
    // alike. 1003 is the highest position taken, as 1004 is refused below.
    EXPECT_TRUE(settles([&] { return fd4.faderPosition(7) == 1003 && panel.board(HUI_PNCOM).faderPosition(0) == 1003; }));
    EXPECT_EQ(40u, debug().duty());
    // The debug set with the duty as its constant power, to every fader.
    ASSERT_FALSE(fd4.driveRecords(0).empty());
    EXPECT_FALSE(panel.board(HUI_PNFD8_1).driveRecords(3).empty());
    // Taken after the accepted move; the refused lines below must leave both counts as they are.
    const size_t records = fd4.driveRecords(0).size();
    const int moves = fd4.moves();
    // Position over 1003, duty over 100, either word missing, and numbers far out of range. The -1
    // reads as 0xFFFFFFFF and so fails as too high, not as a negative.
    for (const auto& refused : std::vector<std::vector<const char*>>{{"1004", "40"}, {"500", "101"}, {"500", ""},
                                                                      {"", "40"}, {"-1", "40"}, {"70000", "40"}}) {
        (void)line("FADER", refused[0], refused[1]);
    }
    (void)panel.turnUntil([] { return false; }, 20);
    // Compared only after the panel has been turned, so that a move sent late would count too.
    EXPECT_EQ(moves, fd4.moves());
    EXPECT_EQ(records, fd4.driveRecords(0).size());
    EXPECT_EQ(40u, debug().duty());

    // Without a number MOTOR reports the duty in use, here still the 40 from the FADER line.
    EXPECT_NE(std::string::npos, line("MOTOR").find("pwm duty = 40%"));
    (void)line("MOTOR", "101");
    EXPECT_EQ(40u, debug().duty());
    (void)line("motor", "60");
    EXPECT_EQ(60u, debug().duty());
    // A new duty goes to the faders as one more drive record, without any FADER command.
    EXPECT_TRUE(settles([&] { return fd4.driveRecords(0).size() == records + 1; }));
}

TEST_F(DebugCommands, AgingCountsMovesOnceASecond)
{
    (void)line("START");
    zqtest::SubCpuBoard& fd1 = panel.board(HUI_PNFD8_1);
    // 300 is cut to 8 bits: 44, two moves each.
    (void)line("AGING", "300");
    // 44 runs of two moves are 88.
    EXPECT_EQ(88u, debug().moveCountLimit());
    EXPECT_TRUE(debug().isRunning());
    // The first move goes up (the direction after construction is down).
    EXPECT_EQ(0u, debug().direction());
    EXPECT_TRUE(settles([&] { return fd1.faderPosition(0) == 1003; }));
    // A second later the run steps down.
    EXPECT_TRUE(settles([&] { return fd1.faderPosition(0) == 20; }));
    // Two moves have been made by now, up to 1003 and down to 20, and the count reads 1.
    EXPECT_EQ(1, debug().moveCount());

    (void)line("AGING", "101");
    // The number is cut to 8 bits before it is checked: 300 passes as 44, while 101 stays 101 and
    // is refused, leaving the limit at 88.
    EXPECT_EQ(88u, debug().moveCountLimit());
    // AGING 0: one move, then the run stops.
    (void)line("AGING", "0");
    EXPECT_EQ(0u, debug().moveCountLimit());
    EXPECT_TRUE(settles([&] { return !debug().isRunning(); }));
    // A stopped run reads -1, so the count is checked only after isRunning() has turned false.
    EXPECT_EQ(-1, debug().moveCount());
    EXPECT_TRUE(settles([&] { return fd1.faderPosition(0) == 1003; }));
    (void)panel.turnUntil([] { return false; }, 20);
    // Counted once the last move has arrived; a run that was still going would add to it in the
    // wait below.
    const int moves = fd1.moves();
    (void)panel.turnUntil([] { return false; }, 250);
    EXPECT_EQ(moves, fd1.moves());
    // Without a count: 20.
    EXPECT_NE(std::string::npos, line("aging").find("aging count max = 20"));
    EXPECT_EQ(40u, debug().moveCountLimit());
    (void)line("TAIKYU");
    EXPECT_EQ(200000u, debug().moveCountLimit());
    EXPECT_EQ(TavrinHUIDebug::MODE_TAIKYU, debug().mode());
    (void)line("END");
    EXPECT_FALSE(debug().isRunning());
}

TEST_F(DebugCommands, StressRunCollectsOnceAndKeepsLevelsInRange)
{
    std::mt19937 numbers(83);
    // A fixed seed makes the run repeatable. The mask clears the top bit, since the generator
    // gives 32 bits and the cast to int could otherwise turn out negative.
    debug().setRandomSource([&numbers] { return static_cast<int>(numbers() & 0x7FFFFFFF); });
    (void)line("START");
    (void)line("STRESS");
    const size_t faders = debug().stressFaderCount();
    const size_t meters = debug().stressMeterLedCount();
    const size_t colours = debug().stressChColorLedCount();
    // 33 faders are four boards of eight and the master's. The meter LEDs come to 4 * 24 + 39 =
    // 135.
    EXPECT_EQ(33u, faders);
    EXPECT_EQ(32u, colours);
    EXPECT_EQ(4u * 24u + 39u, meters);
    // A second STRESS collects afresh instead of adding every element again.
    (void)line("STRESS");
    EXPECT_EQ(faders, debug().stressFaderCount());
    EXPECT_EQ(meters, debug().stressMeterLedCount());
    EXPECT_EQ(colours, debug().stressChColorLedCount());
    ASSERT_TRUE(debug().isRunning());

    // Green starts at 128 rising: 4096 after 31 ticks, then 4095 falling,
    // down to -1 and back to 0; the LEDs never get more than 4095 or less
    // than 0 (a -1 would go out as 65535).
    std::vector<short> green;
    std::vector<short> positions;
    // The ticks are given straight to onTimer() with a made-up clock. The panel must not be turned
    // before the levels are checked, as turning it runs the timer too and would add steps.
    unsigned int now = 5000;
    for (int tick = 0; tick < 70; ++tick) {
        positions.push_back(TavrinHUIDebug::stressFaderPosition());
        (void)debug().onTimer(now += 10);
        // The position is stored before the tick and the level after it, so positions[0] is the
        // start value while green[i] is the level after i + 1 ticks.
        green.push_back(TavrinHUIDebug::stressLevel(1));
    }
    // 31 steps of 128 from 128 give 4096, which is over the top; the next tick sets 4095 and
    // turns. From there 32 steps down give 4095 - 4096 = -1, which the next tick sets to 0 before
    // the level rises again.
    EXPECT_EQ(4096, green[30]);
    EXPECT_EQ(4095, green[31]);
    EXPECT_EQ(3967, green[32]);
    EXPECT_EQ(-1, green[63]);
    EXPECT_EQ(0, green[64]);
    EXPECT_EQ(128, green[65]);
    EXPECT_TRUE(settles([&] {
        const int g = brightness(HUI_PNFD8_2, chColourLed(3, 1));
        return g >= 0 && g <= 4095;
    }));
    // The faders go 0, 20, 30, ... from the direction after construction.
    EXPECT_EQ((std::vector<short>{0, 20, 30, 40}), std::vector<short>(positions.begin(), positions.begin() + 4));
    // LED ends the run.
    (void)line("LED", "ALLOFF");
    EXPECT_FALSE(debug().isRunning());
}

TEST_F(DebugCommands, StressLevelsAtTheTurns)
{
    (void)line("START");
    (void)line("STRESS");
    // As in the test before, only the onTimer() calls below may move the levels, so the panel is
    // not turned until the last check.
    unsigned int now = 9000;
    // Red starts at 256: 3968 after 29 ticks, 4096 after 30, then 4095.
    for (int i = 0; i < 29; ++i) {
        (void)debug().onTimer(now += 10);
    }
    // 256 + 29 * 128 = 3968, one step short of the turn.
    EXPECT_EQ(3968, TavrinHUIDebug::stressLevel(0));
    (void)debug().onTimer(now += 10);
    EXPECT_EQ(4096, TavrinHUIDebug::stressLevel(0));
    (void)debug().onTimer(now += 10);
    EXPECT_EQ(4095, TavrinHUIDebug::stressLevel(0));
    EXPECT_TRUE(settles([&] { return brightness(HUI_PNFD8_1, chColourLed(1, 0)) == 4095; }));
}

// Adds two valid images at the paths that UPDATE reaches by the numbers 1 and 2, and switches
// debug mode on, without which UPDATE does nothing.
class DebugUpdate : public DebugCommands {
protected:
    void SetUp() override
    {
        DebugCommands::SetUp();
        ASSERT_EQ(0, mkdir(panel.folder.path("SubCPUTestBin").c_str(), 0755));
        // The two images differ in length and content, so a test that gets the wrong one fails.
        first = debugTestImage(3000, 1);
        second = debugTestImage(2000, 2);
        ccdtest::writeDebugTestFile(panel.folder.path(TavrinHUIDebug::kTestFirmwarePaths[0]), first);
        ccdtest::writeDebugTestFile(panel.folder.path(TavrinHUIDebug::kTestFirmwarePaths[1]), second);
        (void)line("START");
    }
    // What a board received, once its update has ended.
    std::vector<unsigned char> received(unsigned int board)
    {
        zqtest::SubCpuBoard& b = panel.board(board);
        // A whole image goes out block by block, which needs a far higher limit than settles()
        // has.
        EXPECT_TRUE(panel.turnUntil([&] { return b.updateEnded(); }, 20000));
        return b.image();
    }
    // The added byte brings the sum of all bytes to 0 modulo 256: a sum of 0x34 gets 0xCC, a sum
    // of 0 gets 0. The image is passed by value, so the caller's copy stays as the file has it.
    static std::vector<unsigned char> withCheckByte(std::vector<unsigned char> image)
    {
        unsigned char sum = 0;
        for (unsigned char b : image) {
            sum = static_cast<unsigned char>(sum + b);
        }
        image.push_back(static_cast<unsigned char>(0u - sum));
        return image;
    }
    std::vector<unsigned char> first;
    std::vector<unsigned char> second;
};

TEST_F(DebugUpdate, TestImagesGoToTheNamedBoard)
{
    const std::string log = line("UPDATE", "PNFD8_2", "2");
    EXPECT_NE(std::string::npos, log.find("firmware update of PNFD8_2")) << log;
    EXPECT_EQ(TavrinHUIDebug::MODE_UPDATE, debug().mode());
    EXPECT_EQ(withCheckByte(second), received(HUI_PNFD8_2));
}

TEST_F(DebugUpdate, AnUnknownBoardIsTheCommonBoard)
{
    (void)line("UPDATE", "XYZ", "1");
    // The log is not checked here; the image arriving at the common board is the proof.
    EXPECT_EQ(withCheckByte(first), received(HUI_PNCOM));
}

TEST_F(DebugUpdate, FilesOutsideTheFirmwareFoldersAndBadImagesAreRefused)
{
    // A valid image in the working folder itself, one above it, and the
    // firmware folder's own.
    ccdtest::writeDebugTestFile(panel.folder.path("loose.bin"), first);
    ASSERT_EQ(0, mkdir(panel.folder.path("Firmware").c_str(), 0755));
    ccdtest::writeDebugTestFile(panel.folder.path("Firmware/panel.bin"), second);
    const std::string firmwareFolder = PI::getInstance().firmwarePath();
    EXPECT_TRUE(TavrinHUIDebug::isUpdatePathAllowed(firmwareFolder + "/panel.bin")) << firmwareFolder;
    const std::string absoluteTest = panel.folder.path(TavrinHUIDebug::kTestFirmwarePaths[1]);
    EXPECT_TRUE(TavrinHUIDebug::isUpdatePathAllowed(absoluteTest));
    // This file does not exist. The path check judges only the place, and a missing file is
    // reported later as not found.
    EXPECT_TRUE(TavrinHUIDebug::isUpdatePathAllowed("SubCPUTestBin/x.bin"));
    // A path is judged after its .. parts are resolved. The folder itself is no file inside it,
    // and a folder whose name merely begins with SubCPUTestBin does not count as that folder.
    for (const char* path : {"loose.bin", "../loose.bin", "SubCPUTestBin/../loose.bin", "/etc/passwd",
                             "SubCPUTestBin", "SubCPUTestBinX/a.bin", "./Firmware/../loose.bin", ""}) {
        EXPECT_FALSE(TavrinHUIDebug::isUpdatePathAllowed(path)) << path;
        const std::string log = line("UPDATE", "PNFD8_1", path);
        EXPECT_EQ(std::string::npos, log.find("firmware update of")) << path << log;
    }
    // Too large for the buffer with its check byte, and one that fails the
    // image checks.
    ccdtest::writeDebugTestFile(panel.folder.path("SubCPUTestBin/large.bin"), debugTestImage(TavrinHUIDebug::kFirmwareBufferSize, 3));
    std::vector<unsigned char> broken = first;
    // One changed byte is enough to fail the image checks, while the size and the place stay
    // acceptable.
    broken[10] ^= 0x55;
    ccdtest::writeDebugTestFile(panel.folder.path("SubCPUTestBin/broken.bin"), broken);
    // These three paths are allowed, so each must be stopped by its own later check with its own
    // message.
    EXPECT_NE(std::string::npos, line("UPDATE", "PNFD8_1", "SubCPUTestBin/large.bin").find("File too large"));
    EXPECT_NE(std::string::npos, line("UPDATE", "PNFD8_1", "SubCPUTestBin/broken.bin").find("invalid firmware image"));
    EXPECT_NE(std::string::npos, line("UPDATE", "PNFD8_1", "SubCPUTestBin/none.bin").find("File not found"));
    (void)panel.turnUntil([] { return false; }, 50);
    // No block has reached the board, neither from the refused paths nor from the three bad files.
    EXPECT_TRUE(panel.board(HUI_PNFD8_1).blockNumbers().empty());
    // The largest file that fits goes out.
    const std::vector<unsigned char> largest = debugTestImage(TavrinHUIDebug::kFirmwareFileMax, 4);
    ccdtest::writeDebugTestFile(panel.folder.path("Firmware/largest.bin"), largest);
    EXPECT_NE(std::string::npos, line("UPDATE", "PNFD8_3", (firmwareFolder + "/largest.bin").c_str()).find("firmware update of PNFD8_3"));
}

// Links are judged by where they lead: one in either folder that leads out
// of both is refused, dangling or not, and so is a path through a linked
// folder; a plain file, and a link to a file inside, go out.
TEST_F(DebugUpdate, LinksLeadingOutOfTheFoldersAreRefused)
{
    ASSERT_EQ(0, mkdir(panel.folder.path("Firmware").c_str(), 0755));
    const std::string firmwareFolder = PI::getInstance().firmwarePath();  // "./Firmware"
    ASSERT_EQ(0, mkdir(panel.folder.path("elsewhere").c_str(), 0755));
    // A valid image, so that only its place can be the reason for refusing it.
    ccdtest::writeDebugTestFile(panel.folder.path("elsewhere/outside.bin"), first);
    const std::string outside = panel.folder.path("elsewhere/outside.bin");
    struct Link {
        const char* at;
        std::string to;
    };
    // The first target is relative and is resolved from the link's own folder: from SubCPUTestBin,
    // ../elsewhere/outside.bin leads to the outside file. The last entry links a folder, not a
    // file.
    const Link refused[] = {
        {"SubCPUTestBin/relative.bin", "../elsewhere/outside.bin"},
        {"SubCPUTestBin/absolute.bin", outside},
        {"Firmware/absolute.bin", outside},
        {"SubCPUTestBin/dangling.bin", panel.folder.path("elsewhere/none.bin")},
        {"SubCPUTestBin/folder", panel.folder.path("elsewhere")},
    };
    for (const Link& link : refused) {
        ASSERT_EQ(0, symlink(link.to.c_str(), panel.folder.path(link.at).c_str())) << link.at;
    }
    // The same link is tried by its relative and its absolute path, and the last path looks like a
    // plain file unless the folder in its middle is followed.
    const std::vector<std::string> refusedPaths = {
        "SubCPUTestBin/relative.bin", "SubCPUTestBin/absolute.bin", panel.folder.path("SubCPUTestBin/absolute.bin"),
        firmwareFolder + "/absolute.bin", "SubCPUTestBin/dangling.bin", "SubCPUTestBin/folder/outside.bin"};
    for (const std::string& path : refusedPaths) {
        EXPECT_FALSE(TavrinHUIDebug::isUpdatePathAllowed(path)) << path;
        const std::string log = line("UPDATE", "PNFD8_1", path.c_str());
        EXPECT_NE(std::string::npos, log.find("refused a file outside the firmware folders")) << path << log;
        EXPECT_EQ(std::string::npos, log.find("firmware update of")) << path << log;
    }
    (void)panel.turnUntil([] { return false; }, 50);
    EXPECT_TRUE(panel.board(HUI_PNFD8_1).blockNumbers().empty());

    ccdtest::writeDebugTestFile(panel.folder.path("SubCPUTestBin/plain.bin"), second);
    EXPECT_TRUE(TavrinHUIDebug::isUpdatePathAllowed("SubCPUTestBin/plain.bin"));
    EXPECT_NE(std::string::npos,
              line("UPDATE", "PNFD8_2", "SubCPUTestBin/plain.bin").find("firmware update of PNFD8_2"));
    EXPECT_EQ(withCheckByte(second), received(HUI_PNFD8_2));
    // This link leaves the Firmware folder but ends in the other allowed one, so it is accepted.
    ASSERT_EQ(0, symlink("../SubCPUTestBin/plain.bin", panel.folder.path("Firmware/inner.bin").c_str()));
    EXPECT_TRUE(TavrinHUIDebug::isUpdatePathAllowed(firmwareFolder + "/inner.bin"));
}

class DebugVersionsOnPanel : public DebugCommands {
protected:
    // The boards' versions are read as the panel comes up.
    void SetUp() override
    {
        // The versions have to be set before the base SetUp() starts the panel, or it would read
        // the boards without them.
        panel.board(HUI_PNCOM).setVersion(0x25, 0);
        panel.board(HUI_PNFD8_1).setVersion(0x93, 0);
        panel.board(HUI_PNFD8_2).setVersion(0x40, 0);
        panel.board(HUI_PNFD8_3).setVersion(0x45, 0);
        DebugCommands::SetUp();
    }
};

TEST_F(DebugVersionsOnPanel, VersionsOfEveryBoard)
{
    (void)line("START");
    const std::string log = line("VERSION");
    EXPECT_EQ(TavrinHUIDebug::MODE_VERSION, debug().mode());
    // Minor and revision are printed side by side after the point: 0x45 is 0, 3, 5 and shows as
    // 0.35a. PLCOM was given no version here and shows 0.00a.
    for (const char* text : {"CPUName PNCOM Ver.0.25a\n", "CPUName PNFD8_1 Ver.1.13a\n", "CPUName PNFD8_2 Ver.0.30a\n",
                             "CPUName PNFD8_3 Ver.0.35a\n", "CPUName PLCOM Ver.0.00a\n"}) {
        EXPECT_NE(std::string::npos, log.find(text)) << text << log;
    }
}

TEST_F(DebugCommands, ProductWritesOnlyTheThreeModels)
{
    (void)line("START");
    std::string log = line("PRODUCT", "ZQ6");
    EXPECT_NE(std::string::npos, log.find("console model set to ZQ6")) << log;
    EXPECT_EQ(PI::PRODUCT_ZQ6, PI::getInstance().productType());
    EXPECT_EQ(PI::PRODUCT_ZQ6, PI::getInstance().productType(PI::GET_STORED));
    // An empty word, a model that does not exist, a lower case name and the word UNKNOWN are all
    // refused, and the stored model stays ZQ6.
    for (const char* word : {"", "ZQ9", "zq4", "UNKNOWN"}) {
        log = line("PRODUCT", word);
        EXPECT_NE(std::string::npos, log.find("PRODUCT refused")) << word << log;
        EXPECT_EQ(PI::PRODUCT_ZQ6, PI::getInstance().productType(PI::GET_STORED)) << word;
    }
    (void)line("PRODUCT", "ZQ8");
    // A refused word does not keep a later valid one from being stored.
    EXPECT_EQ(PI::PRODUCT_ZQ8, PI::getInstance().productType(PI::GET_STORED));
}

TEST_F(DebugCommands, DumpsOfTheCalibrationData)
{
    (void)line("START");
    // The index is 0 and then the fader, with 32 the last. A failed ASSERT leaves only this
    // lambda, not the test.
    auto set = [&](const char* name, unsigned int fader, unsigned int value) {
        ASSERT_TRUE(panel.write("Calibration", (std::string("FaderCalib/Fader/") + name).c_str(), {0, fader},
                                JVariant(static_cast<unsigned short>(value))));
    };
    set("Position1", 0, 11);
    set("Position4", 32, 44);
    set("UpMaxDuty", 32, 0x34);
    set("DownMaxDuty", 32, 0x02);
    set("UpMaxDuty", 5, 7);
    // Before INIT the dumps build the address list themselves.
    std::string log = line("DUMP", "COUNT");
    // A fader's count is made of two duty values, UpMaxDuty as the low byte and DownMaxDuty as the
    // high byte: 0x02 and 0x34 give 0x0234 = 564 for fader 32, and fader 5 has 7. The total is 564
    // too, so it is not the sum, which would be 571.
    EXPECT_NE(std::string::npos, log.find("total count = 564")) << log;
    EXPECT_NE(std::string::npos, log.find("#5 count = 7")) << log;
    EXPECT_NE(std::string::npos, log.find("#32 count = 564")) << log;
    // The 33 faders are numbered 0 to 32, so a #33 would mean that the dump ran past the last one.
    EXPECT_EQ(std::string::npos, log.find("#33 count"));
    (void)line("DUMP", "INIT");
    log = line("dump", "duty");
    // Both the command and its word are also taken in lower case.
    EXPECT_NE(std::string::npos, log.find("#0 selected = 0")) << log;
    EXPECT_NE(std::string::npos, log.find("#1 motor up   pwm duty = 0%(0h)")) << log;
    EXPECT_NE(std::string::npos, log.find("#0 motor down max duty = 0%")) << log;
    // A row starts with the fader number and then has its four positions: the 11 set as Position1
    // stands first, and the 44 set as Position4 stands last in the row of fader 32. The match
    // includes the exact spacing.
    EXPECT_NE(std::string::npos, log.find("0      11       0      0       0")) << log;
    EXPECT_NE(std::string::npos, log.find("32      0       0      0       44")) << log;
    // An unknown word prints no counts, so DUMP does not fall back to COUNT.
    EXPECT_TRUE(line("DUMP", "OTHER").find("count") == std::string::npos);
}

}  // namespace
