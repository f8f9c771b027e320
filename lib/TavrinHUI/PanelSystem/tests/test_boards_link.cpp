// The seven panel boards over the pseudo-terminal: each simulated board
// answers at its own address or stays silent; the test thread runs the
// panel thread's part (update requests, LED checks, timers).
#include "TavrinHUI/PanelSystem/TavrinHUIBoards.h"
#include "TavrinHUI/PanelSystem/TavrinHUISubCPU.h"

#include "UI/HUISystem/hui_PanelTimerController.h"
#include "UI/PLIO/ComPort/CommPortMac.h"
#include "UI/PLIO/ComPort/UnderPort.h"
#include "jlib/jlib_makeVersion.h"

#include "PanelTestSettings.h"

#include "zqtest/LogCapture.h"
#include "zqtest/Quiet.h"
#include "zqtest/SteppedClock.h"
#include "zqtest/SubCpuPanel.h"
#include "zqtest/SubCpuSimulator.h"
#include "zqtest/Wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace TAVRIN;
typedef std::vector<unsigned char> Bytes;

// The panel system's part as updater: requests from either thread are
// noted and served on the panel thread by every board.
class Requests : public PLIO::ICommPortWrapperObserver, public PLIO::IAbstractAppUpdater {
public:
    unsigned int onUpdatePanelRequested() override
    {
        // Requests from the port and from an application set the same flag, so several of them
        // before the next round are served as one.
        m_Panel = true;
        return 0;
    }
    bool requestUpdatePanel(const PLIO::AbstractApp&) override
    {
        m_Panel = true;
        return true;
    }
    bool requestUpdateElement(const PLIO::AbstractApp&) override
    {
        m_Element = true;
        return true;
    }
    // Reads and clears in one step, so a request made by another thread at that moment is either
    // taken now or kept for the next round.
    bool takePanel() { return m_Panel.exchange(false); }
    bool takeElement() { return m_Element.exchange(false); }

private:
    std::atomic<bool> m_Panel{false};
    std::atomic<bool> m_Element{false};
};

uint32_t encoded(uint32_t form, uint32_t kind, int major, int minor)
{
    uint32_t code = 0;
    // The letter is the same for every code here, so the tests differ only in form, kind, major
    // and minor.
    EXPECT_EQ(0u, jlib_encodeVersion(&code, form, kind, major, minor, 'a'));
    return code;
}

class PanelBoards : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.valid());
        // The simulator's device path is set for port 0 before the port is made, and open below
        // uses that same port number.
        COMM::setCommPortDevice(0, sim.path().c_str());
        port.reset(COMM::makeCommPort(0));
        ASSERT_NE(nullptr, port);
        wrapper.reset(new PLIO::CommPortWrapperForUnderPort(*port, requests));
        // A static call, so what it resets is shared by all wrappers in the process; without it
        // one test's start could affect the next.
        PLIO::CommPortWrapperForUnderPort::resetStartupForTests();
        ASSERT_EQ(0u, wrapper->open(0, 115200));
    }
    void TearDown() override
    {
        // The wrapper is still null if SetUp stopped early, since the test framework runs TearDown
        // even then.
        if (wrapper) {
            (void)wrapper->close();
        }
        // The boards are finalised after the port is closed but before the wrapper goes, because
        // they were given a pointer to it. The wrapper in turn goes before the port it refers to.
        for (TavrinHUISubCPU& board : boards) {
            (void)board.finalize();
        }
        wrapper.reset();
        port.reset();
        COMM::setCommPortDevice(0, nullptr);
    }
    void initializeAll()
    {
        // Silent boards are initialised as well; a test chooses through the simulated panel which
        // ones answer.
        for (unsigned int i = 0; i < kHUIBoardCount; ++i) {
            const TavrinHUIBoardDescription& d = gHUIBoards[i];
            (void)zqtest::captureLog([&] {
                // A failed check leaves only the lambda, so the test is marked as failed but the
                // loop goes on to the next board.
                ASSERT_EQ(0u, boards[i].initialize(d.name, 0, 3, d.address, *d.info, *d.assign, &requests,
                                                   wrapper.get(), &timers));
            });
        }
    }
    // One round of the panel thread.
    void panelRound(unsigned int stepMs)
    {
        // Both flags are taken once, before the loop. Taken inside it, the first board would use
        // up the request and the others would never see it.
        const bool element = requests.takeElement();
        const bool panel = requests.takePanel();
        for (TavrinHUISubCPU& board : boards) {
            if (element) {
                (void)board.onReceiveSubCPUEvent();
            }
            if (panel) {
                (void)board.notifyUpdatePanel();
            }
            (void)board.run();
            (void)board.onSyncTimer(stepMs, 0);
            (void)board.onSyncTimer(stepMs, 1);
        }
        // Simulated time steps on only once what the boards were sent is in,
        // answered, and taken by the port's thread: a loaded machine makes
        // the boards late in real time, never in the panel's.
        (void)zqtest::waitForQuiet();
        (void)sim.sync();
        (void)zqtest::waitForQuiet();
        // Time moves on only after every board has run, so all boards see the same time within a
        // round.
        clock.advance(stepMs);
        (void)timers.trigger();
    }
    bool serveUntil(const std::function<bool()>& condition, unsigned int stepMs = 10)
    {
        // A long deadline: it only guards against a hang.
        return zqtest::waitUntil(
            [&] {
                // A whole round is run before each check. With the default step, 100 rounds make
                // one second of simulated time.
                panelRound(stepMs);
                return condition();
            },
            120000);
    }
    unsigned int connectionPattern() const
    {
        // Combines the bits of the connected boards, taken from the board table, into one number
        // that a test can compare.
        unsigned int pattern = 0;
        for (unsigned int i = 0; i < kHUIBoardCount; ++i) {
            if (boards[i].isConnected()) {
                pattern |= gHUIBoards[i].connectionBit;
            }
        }
        return pattern;
    }
    // Brings the answering boards up: connected, then their other
    // applications started.
    bool bringUp(const std::vector<unsigned int>& answering)
    {
        // All listed boards have to be connected at the same check; a board that drops out again
        // keeps the wait going.
        if (!serveUntil([&] {
                for (unsigned int i : answering) {
                    if (!boards[i].isConnected()) {
                        return false;
                    }
                }
                return true;
            })) {
            return false;
        }
        // Applications are started only once every listed board is connected, because
        // startFunction does nothing on a silent board.
        for (unsigned int i : answering) {
            (void)boards[i].startFunction(&requests);
        }
        return serveUntil([&] {
            for (unsigned int i : answering) {
                if (!boards[i].isApplicationStarted()) {
                    return false;
                }
            }
            return true;
        });
    }
    static Bytes image(size_t size)
    {
        Bytes out(size);
        for (size_t i = 0; i < size; ++i) {
            // The bytes run 3, 14, 25 and so on, wrapping to 0 at index 23 (23 * 11 + 3 = 256). As
            // 11 is odd, no value repeats within 256 bytes, so data shifted by less than that
            // shows up in a comparison.
            out[i] = static_cast<unsigned char>(i * 11 + 3);
        }
        return out;
    }

    // Members are built in this order and destroyed in reverse, so the clock is there before
    // everything else and goes last.
    zqtest::SteppedClock clock{20000};
    zqtest::SubCpuSimulator sim;
    // Built from the simulator, so it has to be declared after it.
    zqtest::SubCpuPanel panel{sim, panel_test::allBoardAddresses()};
    Requests requests;
    HUISYSTEM::PanelTimerController timers;
    std::unique_ptr<COMM::ICommPort> port;
    std::unique_ptr<PLIO::CommPortWrapperForUnderPort> wrapper;
    // Declared last and so destroyed first, while the requests and timers that the boards point to
    // still exist.
    TavrinHUISubCPU boards[kHUIBoardCount];
};

TEST_F(PanelBoards, AnsweringBoardsComeUpAndGiveTheirPattern)
{
    // The boards are silenced before initializeAll, so they never answer, not even to the first
    // contact.
    panel.setPresent(gHUIBoards[HUI_PNFD8_1].address, false);
    panel.setPresent(gHUIBoards[HUI_PLCOM].address, false);
    initializeAll();
    ASSERT_TRUE(bringUp({HUI_PNCOM, HUI_PNFD8_2, HUI_PNFD8_3, HUI_PNFD8_4, HUI_PNFD8_D}));
    // 0x1D is 0x01 + 0x04 + 0x08 + 0x10: PNCOM and the second to fourth fader boards. The bits
    // 0x02 and 0x20 of the two silent boards are missing, and PNFD8_D is up but adds no bit of its
    // own.
    EXPECT_EQ(0x1Du, connectionPattern());
    EXPECT_FALSE(boards[HUI_PNFD8_1].isConnected());
    EXPECT_FALSE(boards[HUI_PLCOM].isConnected());
    // startFunction on a silent board does nothing.
    EXPECT_EQ(0u, boards[HUI_PLCOM].startFunction(&requests));
    EXPECT_FALSE(boards[HUI_PLCOM].isApplicationStarted());

    // A key of the second fader board reaches its named element.
    HUISYSTEM::ISwitchElement* sel8 = TavrinHUISubCPU::getSwitchElementDirectory("PNFD8_2/Sel8");
    ASSERT_NE(nullptr, sel8);
    // Key 56 is expected to arrive at the element named Sel8 of the same board. The press goes
    // over the simulated line, so the state is waited for and not checked at once.
    ASSERT_TRUE(panel.board(gHUIBoards[HUI_PNFD8_2].address).pressKey(56, true));
    ASSERT_TRUE(serveUntil([&] { return sel8->isConducted(nullptr); }));
    ASSERT_TRUE(panel.board(gHUIBoards[HUI_PNFD8_2].address).pressKey(56, false));
    // The release is waited for too, which shows that the element follows the key both ways and
    // does not just latch.
    ASSERT_TRUE(serveUntil([&] { return !sel8->isConducted(nullptr); }));
    // The same key number on another board is that board's key.
    HUISYSTEM::ISwitchElement* other = TavrinHUISubCPU::getSwitchElementDirectory("PNFD8_3/Sel8");
    ASSERT_NE(nullptr, other);
    EXPECT_FALSE(other->isConducted(nullptr));
    EXPECT_EQ(0, sim.badFrames());
}

TEST_F(PanelBoards, BrightnessReachesTheBoard)
{
    initializeAll();
    ASSERT_TRUE(bringUp({HUI_PNCOM}));
    zqtest::SubCpuBoard& pncom = panel.board(gHUIBoards[HUI_PNCOM].address);
    ASSERT_EQ(0u, boards[HUI_PNCOM].setLEDBrightness(1, 20));
    // Level 20 has to arrive as 4095, the largest 12-bit number. It gets to the board only as
    // rounds are served, hence the wait.
    ASSERT_TRUE(serveUntil([&] { return pncom.groupValue(1) == 4095; }));
    ASSERT_EQ(0u, boards[HUI_PNCOM].setPowerSave(true));
    ASSERT_EQ(0u, boards[HUI_PNCOM].setLEDBrightness(1, 2));
    // With power save on, level 2 has to arrive as 4. Both values are tested in one condition
    // because they may reach the board in different rounds.
    ASSERT_TRUE(serveUntil([&] { return pncom.groupValue(1) == 4 && pncom.ledFunction() == 3; }));
}

TEST_F(PanelBoards, UpdateRequiredOnlyForOlderOrRequestedFirmware)
{
    // The version byte holds major and minor in its two hex digits, so 0x23 is 2.3 and 0x2A is
    // 2.10. The second argument, 1 for PNFD8_2, makes the board ask for an update.
    panel.board(gHUIBoards[HUI_PNCOM].address).setVersion(0x23, 0);
    panel.board(gHUIBoards[HUI_PNFD8_1].address).setVersion(0x2A, 0);
    panel.board(gHUIBoards[HUI_PNFD8_2].address).setVersion(0x23, 1);
    panel.board(gHUIBoards[HUI_PNFD8_3].address).setVersion(0x92, 0);
    panel.setPresent(gHUIBoards[HUI_PLCOM].address, false);
    initializeAll();
    ASSERT_TRUE(bringUp({HUI_PNCOM, HUI_PNFD8_1, HUI_PNFD8_2, HUI_PNFD8_3}));

    const TavrinHUISubCPU& pncom = boards[HUI_PNCOM];
    // The same version, 2.3, needs no update.
    EXPECT_FALSE(pncom.firmwareUpdateRequired(encoded(0, 0, 2, 3)));
    EXPECT_FALSE(pncom.firmwareUpdateRequired(encoded(1, 0, 2, 3)));  // either form
    EXPECT_TRUE(pncom.firmwareUpdateRequired(encoded(0, 0, 2, 4)));
    // The major number is compared first: 3.0 is newer than 2.3 although its minor number is
    // lower.
    EXPECT_TRUE(pncom.firmwareUpdateRequired(encoded(0, 0, 3, 0)));
    // An image of another kind is required whatever its number, here even 0.0 against the board's
    // 2.3.
    EXPECT_TRUE(pncom.firmwareUpdateRequired(encoded(1, 1, 0, 0)));
    // A board newer than the image is not taken back.
    EXPECT_FALSE(pncom.firmwareUpdateRequired(encoded(0, 0, 2, 2)));
    // Again the major number decides: 1.9 is older than 2.3 despite the higher minor number.
    EXPECT_FALSE(pncom.firmwareUpdateRequired(encoded(0, 0, 1, 9)));
    // The byte 0x92 behaves as version 1.2 of kind 1: an image 1.1 of that kind is not needed, but
    // 1.3 is.
    EXPECT_FALSE(boards[HUI_PNFD8_3].firmwareUpdateRequired(encoded(0, 1, 1, 1)));
    EXPECT_TRUE(boards[HUI_PNFD8_3].firmwareUpdateRequired(encoded(0, 1, 1, 3)));

    // Minor 10 has no encoded form: left alone, with a log line, instead of
    // being flashed at every start.
    const std::string log = zqtest::captureLog(
        [&] { EXPECT_FALSE(boards[HUI_PNFD8_1].firmwareUpdateRequired(encoded(0, 0, 9, 9))); });
    // The log has to give both the reason and the board's name, as the result alone looks like
    // that of a board that is up to date.
    EXPECT_NE(std::string::npos, log.find("cannot be encoded")) << log;
    EXPECT_NE(std::string::npos, log.find("PNFD8_1")) << log;

    // The board asks for the update itself.
    EXPECT_TRUE(boards[HUI_PNFD8_2].firmwareUpdateRequired(encoded(0, 0, 2, 3)));
    // Not a version code at all.
    (void)zqtest::captureLog([&] { EXPECT_FALSE(pncom.firmwareUpdateRequired(0)); });
    // A silent board is never asked.
    EXPECT_FALSE(boards[HUI_PLCOM].firmwareUpdateRequired(encoded(0, 0, 9, 9)));
}

TEST_F(PanelBoards, FirmwareUpdateOfOneBoardAndOneThatFails)
{
    // The failure is set up on one board only, so a good and a failing update run side by side in
    // the same rounds.
    panel.board(gHUIBoards[HUI_PNFD8_4].address).failUpdateAfter(2, 4);
    initializeAll();
    ASSERT_TRUE(bringUp({HUI_PNFD8_3, HUI_PNFD8_4}));
    const Bytes data = image(1000);
    std::string log = zqtest::captureLog([&] {
        // True means only that the update was started; the data goes out during the rounds that
        // follow.
        ASSERT_TRUE(boards[HUI_PNFD8_3].firmwareUpdate(data.data(), data.size()));
        ASSERT_TRUE(boards[HUI_PNFD8_4].firmwareUpdate(data.data(), data.size()));
        ASSERT_TRUE(serveUntil([&] {
            // The failing board never becomes ready for restart, so its end is recognised by
            // nothing remaining to be sent. Waiting for both boards to be ready would run into the
            // deadline.
            return boards[HUI_PNFD8_3].isReadyForRestart() && boards[HUI_PNFD8_4].firmwareUpdateRemainSize() == 0 &&
                   boards[HUI_PNFD8_3].firmwareUpdateRemainSize() == 0;
        }));
    });
    // The count is 1 for both boards, so it counts updates that have ended, whether well or badly.
    EXPECT_EQ(1, boards[HUI_PNFD8_3].getFirmwareUpdateCount());
    EXPECT_EQ(1, boards[HUI_PNFD8_4].getFirmwareUpdateCount());
    // The simulated board has to hold exactly the 1000 bytes sent, in the same order and without
    // padding.
    EXPECT_EQ(data, panel.board(gHUIBoards[HUI_PNFD8_3].address).image());
    EXPECT_FALSE(boards[HUI_PNFD8_4].isReadyForRestart());
    EXPECT_NE(std::string::npos, log.find("SubCPU Update (PNFD8_3)")) << log;
    // The log must hold one result of each sort: 0x00000000 for the board that was updated and
    // 0x80000000 for the one that failed.
    EXPECT_NE(std::string::npos, log.find("TavrinHUISubCPU::eventUpdate(0x00000000)")) << log;
    EXPECT_NE(std::string::npos, log.find("TavrinHUISubCPU::eventUpdate(0x80000000)")) << log;
    // No damaged frames were counted, so the failure comes from the simulated board's refusal and
    // not from a disturbed line.
    EXPECT_EQ(0, sim.badFrames());
}

}  // namespace
