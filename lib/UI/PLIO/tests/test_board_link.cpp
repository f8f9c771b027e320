// A whole board over the pseudo-terminal: control with firmware update,
// LEDs, motor faders and encoders against the simulated sub-CPU, with the
// test thread as the panel thread (requests, timers, LED and fader ticks).
#include "UI/PLIO/AppControl.h"
#include "UI/PLIO/AppEncoder.h"
#include "UI/PLIO/AppFader.h"
#include "UI/PLIO/AppLed.h"
#include "UI/PLIO/AppMiniLcd.h"
#include "UI/PLIO/ComPort/CommPortMac.h"
#include "UI/PLIO/ComPort/UnderPort.h"
#include "UI/PLIO/CoreStack.h"
#include "UI/PLIO/tests/PanelLinkSupport.h"

#include "zqtest/LogCapture.h"
#include "zqtest/SteppedClock.h"
#include "zqtest/SubCpuBoard.h"
#include "zqtest/SubCpuSimulator.h"
#include "zqtest/Wait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

using zqtest::SubCpuSimulator;
using zqtest::waitUntil;
typedef std::vector<unsigned char> Bytes;

const unsigned char kAddress = 0x2C;

class UpdateResults : public PLIO::IUpdateObserver {
public:
    void eventUpdate(PLIO::AppControl&, unsigned int result) override { results.push_back(result); }
    std::vector<unsigned int> results;  // panel thread only
};

class FaderWatch : public HUISYSTEM::IHUIElementObserver {
public:
    unsigned int elementStateChanged(HUISYSTEM::IHUIElement& element) override
    {
        if (auto* fader = dynamic_cast<HUISYSTEM::IFaderElement*>(&element)) {
            positions.push_back(static_cast<int>(fader->currentPosition(nullptr)));
        }
        return 0;
    }
    std::vector<int> positions;
};

class EncoderWatch : public HUISYSTEM::IHUIElementObserver {
public:
    unsigned int elementStateChanged(HUISYSTEM::IHUIElement& element) override
    {
        if (auto* encoder = dynamic_cast<HUISYSTEM::IEncoderElement*>(&element)) {
            ticks += static_cast<int>(encoder->lastticks(nullptr));
        }
        return 0;
    }
    int ticks = 0;
};

struct FullBoard {
    FullBoard(PLIO::CommPortWrapperForUnderPort& wrapper, plio_test::Owner& owner)
        : stack(9, wrapper.makeSubPort(0, 3, kAddress), nullptr), leds(64, 32, 4), faders(2), encoders(2),
          miniLcd(1, 1, 1)
    {
        (void)miniLcd.activateLcd(0, 1, 4, 96, 32);
        name = miniLcd.getLcdElement(0, 0, 2, 0, 0, 0, 0);
        (void)stack.setSubCpuAddr(kAddress);
        key = leds.getElement(1, 5, 0xFFFF, 0xFFFF);
        fader = faders.getElement(1);
        encoder = encoders.getElement(0, 24, 1);
        (void)faders.initParam(true);
        (void)fader->registerObserver(faderWatch);
        (void)encoder->registerObserver(encoderWatch);
        for (PLIO::AbstractApp* app : apps()) {
            (void)stack.registerApplication(*app);
            (void)app->initialize(&owner, &timers);
        }
    }
    std::vector<PLIO::AbstractApp*> apps() { return {&control, &leds, &faders, &encoders, &miniLcd}; }
    HUISYSTEM::PanelTimerController timers;
    PLIO::CoreStack stack;
    PLIO::AppControl control;
    PLIO::AppLed leds;
    PLIO::AppFader faders;
    PLIO::AppEncoder encoders;
    PLIO::AppMiniLcd miniLcd;
    HUISYSTEM::AppLedElement* key = nullptr;
    HUISYSTEM::AppMiniLcdElement* name = nullptr;
    HUISYSTEM::AppFaderElement* fader = nullptr;
    HUISYSTEM::AppEncoderElement* encoder = nullptr;
    FaderWatch faderWatch;
    EncoderWatch encoderWatch;
};

class BoardLink : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.valid());
        COMM::setCommPortDevice(0, sim.path().c_str());
        port.reset(COMM::makeCommPort(0));
        ASSERT_NE(nullptr, port);
        wrapper.reset(new PLIO::CommPortWrapperForUnderPort(*port, owner));
        PLIO::CommPortWrapperForUnderPort::resetStartupForTests();
        ASSERT_EQ(0u, wrapper->open(0, 115200));
        board.reset(new FullBoard(*wrapper, owner));
        (void)board->timers.trigger();
    }
    void TearDown() override
    {
        if (wrapper) {
            (void)wrapper->close();
        }
        board.reset();
        wrapper.reset();
        port.reset();
        COMM::setCommPortDevice(0, nullptr);
    }
    // One round of the panel thread: requests, the 50 ms LED tick, the
    // fader and LED update checks and the timers; `stepMs` of stepped time
    // pass each round.
    void panelRound(unsigned int stepMs)
    {
        owner.serve();
        HUISYSTEM::PNLMutexLocker lock(board->leds.getMutex());
        (void)board->leds.checkUpdate();
        (void)board->faders.onSyncTimer(0);
        clock.advance(stepMs);
        (void)board->timers.trigger();
    }
    bool serveUntil(const std::function<bool()>& condition, unsigned int stepMs = 0)
    {
        return waitUntil([&] {
            panelRound(stepMs);
            return condition();
        });
    }
    // The control's status counts the versions as read at the first
    // version reply; the other blocks' replies follow, each of them
    // starting its application again.
    bool started()
    {
        return serveUntil([&] {
            for (PLIO::AbstractApp* app : board->apps()) {
                if (app != &board->control && board->stack.applicationVersion(app->application()) == 0) {
                    return false;
                }
            }
            return (board->control.status() & 0x0F) == 0x0F && board->leds.pendingKinds() == 0 &&
                   board_.ledFunction() == 3;
        });
    }
    static Bytes image(size_t size)
    {
        Bytes out(size);
        for (size_t i = 0; i < size; ++i) {
            out[i] = static_cast<unsigned char>(i * 13 + 5);
        }
        return out;
    }

    zqtest::SteppedClock clock{10000};
    SubCpuSimulator sim;
    zqtest::SubCpuBoard board_{sim, kAddress};
    plio_test::Owner owner;
    std::unique_ptr<COMM::ICommPort> port;
    std::unique_ptr<PLIO::CommPortWrapperForUnderPort> wrapper;
    std::unique_ptr<FullBoard> board;
};

TEST_F(BoardLink, StartUpVersionsAndTheLedShownByTheBoard)
{
    board_.setVersion(0x21, 0x07);
    board_.setBlockVersion(0xC7, 2);
    ASSERT_TRUE(started());
    unsigned char second = 0;
    EXPECT_EQ(0x21, board->control.subcpuVersion(&second));
    EXPECT_EQ(0x07, second);
    EXPECT_EQ(2, board->stack.applicationVersion(0xC7));
    EXPECT_FALSE(board_.ledLit(5));

    {
        HUISYSTEM::PNLMutexLocker lock(board->leds.getMutex());
        ASSERT_EQ(0u, board->key->setColor(Expression::ColorFormat(0x00FF0000u)));
    }
    ASSERT_TRUE(serveUntil([&] { return board_.ledLit(5); }));
    EXPECT_EQ(4080, board_.ledBrightness(5));
    {
        HUISYSTEM::PNLMutexLocker lock(board->leds.getMutex());
        ASSERT_EQ(0u, board->key->setColor(Expression::ColorFormat(0)));
    }
    ASSERT_TRUE(serveUntil([&] { return !board_.ledLit(5); }));
    EXPECT_EQ(0, sim.badFrames());
}

// A board restarted as the panel does after a failed firmware update has
// its LED state marked for sending by the panel thread (the board's owner
// calls the LED reset directly) while the link's thread drains and sends
// the marks of the restart before: both hold the applications' lock, and
// after the last restart the board shows the LED as set. Each restart
// comes once the link's thread has sent on, with no lock taken by the
// panel thread in between.
TEST_F(BoardLink, RestartsOfTheBoardAgainstItsSendsLeaveItsLedsShown)
{
    ASSERT_TRUE(started());
    {
        HUISYSTEM::PNLMutexLocker lock(board->leds.getMutex());
        ASSERT_EQ(0u, board->key->setColor(Expression::ColorFormat(0x00FF0000u)));
    }
    ASSERT_TRUE(serveUntil([&] { return board_.ledLit(5); }));
    const size_t before = sim.packets().size();
    for (int restart = 0; restart < 60; ++restart) {
        (void)board->control.resetApplicaiton();
        owner.serve();
        const size_t mark = sim.bytesRead();
        (void)waitUntil([&] { return sim.bytesRead() >= mark + 28; }, 2000);
        (void)board->leds.eventReset(true);
        owner.serve();
    }
    ASSERT_TRUE(serveUntil(
        [&] { return board->leds.pendingKinds() == 0 && (board->control.status() & 0x0F) == 0x0F; }));
    EXPECT_GT(sim.packets().size(), before);
    EXPECT_TRUE(board_.ledLit(5));
    EXPECT_EQ(4080, board_.ledBrightness(5));
    EXPECT_EQ(0, sim.badFrames());
}

// A changed LED function alone is a reason to send.
TEST_F(BoardLink, ALedFunctionSetOnItsOwnReachesTheBoard)
{
    ASSERT_TRUE(started());
    {
        HUISYSTEM::PNLMutexLocker lock(board->leds.getMutex());
        ASSERT_TRUE(board->leds.setLEDFunction(0, 1));
        ASSERT_EQ(PLIO::AppLed::KIND_FUNCTION, board->leds.pendingKinds());
    }
    ASSERT_TRUE(serveUntil([&] { return board_.ledFunction() == 2; }));
    EXPECT_EQ(0, board->leds.pendingKinds());
}

TEST_F(BoardLink, FaderMovedByItsElementAndByHand)
{
    ASSERT_TRUE(started());
    // 1: the application took the move.
    ASSERT_EQ(1u, board->fader->setPosition(700, 0, false));
    // The motor's move time and then where it stopped come back.
    ASSERT_TRUE(serveUntil([&] {
        return board_.faderPosition(1) == 700 && !board->faderWatch.positions.empty() &&
               board->faderWatch.positions.back() == 700;
    }));

    ASSERT_TRUE(board_.moveFaderByHand(1, 300));
    ASSERT_TRUE(serveUntil([&] { return board->faderWatch.positions.back() == 300; }));
    EXPECT_EQ(300u, board->fader->currentPosition(nullptr));
    EXPECT_EQ(0, sim.badFrames());
}

TEST_F(BoardLink, AMiniLcdTextReachesTheBoard)
{
    ASSERT_TRUE(started());
    ASSERT_NE(nullptr, board->name);
    const std::string text(70, 'n');
    {
        HUISYSTEM::PNLMutexLocker lock(board->miniLcd.mutex());
        ASSERT_EQ(0u, board->name->createItem(0, HUISYSTEM::ILcdElement::TEXT, 0, 0, 96, 16));
        ASSERT_EQ(0u, board->name->drawText(0, text.c_str(), 1, 0, 0x22));
    }
    // Item 0 is region 1, after the diag region.
    ASSERT_TRUE(serveUntil([&] { return !board_.miniLcdText(0, 1).empty(); }));
    EXPECT_EQ(std::string(63, 'n'), board_.miniLcdText(0, 1));
    // Its version reply may come half way through the mini LCD's first
    // start, which then runs again: the last start is mode, CPU set-up,
    // basic brightness, then the LCD.
    const std::vector<unsigned char> commands = board_.miniLcdCommands();
    const auto start = std::find(commands.rbegin(), commands.rend(), 0xFE).base();
    ASSERT_NE(commands.begin(), start);
    ASSERT_GE(commands.end() - start, 3);
    EXPECT_EQ((std::vector<unsigned char>{0xFE, 0x00, 0xE1, 0x01}), std::vector<unsigned char>(start - 1, start + 3));
    {
        HUISYSTEM::PNLMutexLocker lock(board->miniLcd.mutex());
        ASSERT_EQ(0u, board->name->drawText(0, "Vocal", 1, 0, 0x22));
    }
    ASSERT_TRUE(serveUntil([&] { return board_.miniLcdText(0, 1) == "Vocal"; }));
    EXPECT_EQ(0, sim.badFrames());
}

TEST_F(BoardLink, EncoderTurnsReachTheElement)
{
    ASSERT_TRUE(started());
    ASSERT_TRUE(board_.turnEncoder(0, 3));
    ASSERT_TRUE(board_.turnEncoder(0, -1));
    ASSERT_TRUE(board_.turnEncoder(7, 5));
    ASSERT_TRUE(serveUntil([&] { return board->encoderWatch.ticks == 2; }));
}

TEST_F(BoardLink, FirmwareUpdateOfTheWholeImage)
{
    ASSERT_TRUE(started());
    const Bytes data = image(1000);
    UpdateResults results;
    ASSERT_TRUE(board->control.firmwareUpdate(data.data(), data.size(), &results));
    std::string log = zqtest::captureLog([&] {
        ASSERT_TRUE(serveUntil([&] { return !results.results.empty(); }, 10));
    });
    EXPECT_EQ((std::vector<unsigned int>{0}), results.results);
    EXPECT_EQ(data, board_.image());
    EXPECT_EQ((std::vector<unsigned short>{0, 1, 2, 3, 0xFFFF}), board_.blockNumbers());
    EXPECT_TRUE(board_.updateEnded());
    EXPECT_NE(std::string::npos, log.find("SubCPU Update Completed")) << log;
    // The board is brought up again and answers its profile.
    ASSERT_TRUE(serveUntil([&] { return board->control.isFirmwareUpdateComplete(); }, 10));
    EXPECT_EQ(0, sim.badFrames());
}

// A second image sent as soon as the first has gone out, before the first
// was reported: it is numbered from block 0, and the first is reported.
TEST_F(BoardLink, ASecondImageRightAfterTheFirstStartsAtBlock0)
{
    ASSERT_TRUE(started());
    const Bytes first = image(500);
    Bytes second = image(500);
    std::reverse(second.begin(), second.end());
    UpdateResults firstResults;
    UpdateResults secondResults;
    ASSERT_TRUE(board->control.firmwareUpdate(first.data(), first.size(), &firstResults));
    // No time passes: the end is sent, its report not yet due.
    ASSERT_TRUE(serveUntil([&] { return board_.updateEnded(); }));
    ASSERT_EQ(first, board_.image());
    ASSERT_TRUE(board->control.firmwareUpdate(second.data(), second.size(), &secondResults));
    (void)zqtest::captureLog([&] { ASSERT_TRUE(serveUntil([&] { return !secondResults.results.empty(); }, 10)); });
    EXPECT_EQ((std::vector<unsigned int>{0}), firstResults.results);
    EXPECT_EQ((std::vector<unsigned int>{0}), secondResults.results);
    EXPECT_EQ(second, board_.image());
    EXPECT_EQ((std::vector<unsigned short>{0, 1, 0xFFFF}), board_.blockNumbers());
    EXPECT_EQ(0, sim.badFrames());
}

TEST_F(BoardLink, FirmwareUpdateRefusedByTheBoard)
{
    ASSERT_TRUE(started());
    board_.failUpdateAfter(2, 4);
    const Bytes data = image(1000);
    UpdateResults results;
    ASSERT_TRUE(board->control.firmwareUpdate(data.data(), data.size(), &results));
    (void)zqtest::captureLog([&] { ASSERT_TRUE(serveUntil([&] { return !results.results.empty(); }, 10)); });
    EXPECT_EQ((std::vector<unsigned int>{0x80000000u}), results.results);
    EXPECT_EQ(492u, board_.image().size());
    EXPECT_TRUE(board_.updateEnded());
    EXPECT_EQ(0u, board->control.firmwareUpdateRemainSize());
    // No packet the stack would refuse: every frame was well formed.
    EXPECT_EQ(0, sim.badFrames());
}

TEST_F(BoardLink, FirmwareUpdateOfASilentBoardEnds)
{
    ASSERT_TRUE(started());
    board_.silentAfter(1);
    const Bytes data = image(1000);
    UpdateResults results;
    ASSERT_TRUE(board->control.firmwareUpdate(data.data(), data.size(), &results));
    const std::string log =
        zqtest::captureLog([&] { ASSERT_TRUE(serveUntil([&] { return !results.results.empty(); }, 50)); });
    EXPECT_EQ((std::vector<unsigned int>{0x80000000u}), results.results);
    EXPECT_NE(std::string::npos, log.find("does not answer")) << log;
    EXPECT_EQ(0u, board->control.firmwareUpdateRemainSize());
    EXPECT_FALSE(board_.updateEnded());
}

}  // namespace
