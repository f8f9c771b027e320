// The panel diagnosis on the simulated panel: the panel system with a
// factory of the tests' own that creates the real diagnosis, started up for
// a model on a stepped clock (the test thread plays the panel thread), a
// "Diag" thread that records the results, and the hands that work keys,
// knobs and faders on the simulated boards.
#ifndef TAVRINHUI_DIAGNOSTICS_TESTS_DIAGNOSISPANELRIG_H
#define TAVRINHUI_DIAGNOSTICS_TESTS_DIAGNOSISPANELRIG_H

#include "TavrinHUI/Diagnostics/TavrinHUIDiagnostics.h"
#include "TavrinHUI/PanelSystem/tests/PanelEventFlags.h"

#include "TMS/AbstractMessage.h"
#include "TMS/AbstractThread.h"
#include "TavrinCore/DiagAccessor.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinHUI/PanelSystem/TavrinHUIBoards.h"
#include "TavrinHUI/PanelSystem/TavrinHUIElementsAssign.h"
#include "TavrinHUI/PanelSystem/TavrinHUISystem.h"
#include "TavrinHUI/PanelSystem/tests/PanelTestSettings.h"
#include "UI/HUISystem/hui_HUIEntity.h"
#include "UI/HUISystem/hui_PanelTimerController.h"
#include "UI/PLIO/ComPort/ICommPort.h"
#include "UI/PLIO/ComPort/UnderPort.h"

#include "zqtest/LogCapture.h"
#include "zqtest/Quiet.h"
#include "zqtest/SteppedClock.h"
#include "zqtest/SubCpuPanel.h"
#include "zqtest/SubCpuSimulator.h"
#include "zqtest/Wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace diagpanel {

using TAVRIN::TavrinHUIDiagnostics;
using TAVRIN::TavrinProductInfo;

// Drives a TavrinHUISystem turn by turn and waits for each effect to show before the test goes on.
// startPanel() comes first: it picks the boards that are present, turns the system until start-up
// is done and drops the results sent so far. Input helpers such as key() and turn() send a board
// report, then call round() until the system shows the change. request() hands a message straight
// to the system and collects the replies that the "Diag" thread has stored under its lock. The
// stepped clock moves in round() alone, and the observer's flags tell round() which handlers to
// call.
struct DiagReply {
    std::string command;
    unsigned int sequence;
    unsigned int result;
    std::string text;
};

// Stands in for the framework's "Diag" thread: keeps every result message.
class DiagResultThread : public TMS::AbstractThread {
public:
    // Has to differ from DIAG_MSG_RESULT, because onReceiveMessage() tells a marker from a result
    // by this id alone.
    static const unsigned int kMarker = 0x7FFE0001u;

    DiagResultThread() : TMS::AbstractThread(5) {}
    ~DiagResultThread() override
    {
        // Task id 0xFFFF is taken to mean that there is no task to release. The release belongs in
        // this destructor because the mutex and the reply list are destroyed right after its body.
        if (getTaskId() != 0xFFFFu) {
            release();
        }
    }
    bool begin()
    {
        // start() is tried only when initialize() returned 0. The outcome is kept because take()
        // must not wait for an answer from a thread that never started.
        m_Begun = initialize("Diag", 0, 1, 20000, 20000, 100, 0, TMS::AbstractMessage::getNullDataMap()) == 0 &&
                  start(TMS::AbstractMessage::getNullDataMap()) == 0;
        return m_Begun;
    }
    int onReceiveMessage(const TMS::AbstractMessage& message) override
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (message.messageId() == kMarker) {
            m_Marked = message.data("Mark").toUInt32();
            return 0;
        }
        if (message.messageId() == DiagFramework::DIAG_MSG_RESULT) {
            // Building a std::string from a null pointer is undefined, so a missing name or text
            // is stored as an empty string.
            const char* name = message.data("CommandName").toString();
            const char* text = message.data("Message").toString();
            m_Replies.push_back({name != nullptr ? name : "", message.data("SequenceNo").toUInt32(),
                                 message.data("Result").toUInt32(), text != nullptr ? text : ""});
        }
        return 0;
    }
    // Every result sent before this call has arrived when it returns.
    std::vector<DiagReply> take()
    {
        // Without a running thread nobody would acknowledge the marker. A fixture that clears
        // recordResults therefore gets an empty list here at once.
        if (!m_Begun) {
            return {};
        }
        // Each call uses a new number, so the acknowledgement of an earlier call cannot end this
        // wait. The first call sends 1, which differs from the initial m_Marked of 0.
        const unsigned int mark = ++m_Sent;
        TMS::AbstractMessage marker;
        (void)marker.initialize(TMS::MESSAGE_TYPE_USER, kMarker);
        (void)marker.addData("Mark", mark);
        // The marker goes to the same "Diag" queue as the results, so its handling shows that the
        // results queued before it have been handled too.
        EXPECT_EQ(0, marker.sendWithWaiting("Diag"));
        EXPECT_TRUE(zqtest::waitUntil([&] {
            // The lock is taken anew for each check and let go in between, so that
            // onReceiveMessage() can get in to store the mark.
            std::lock_guard<std::mutex> lock(m_Mutex);
            return m_Marked == mark;
        }));
        std::lock_guard<std::mutex> lock(m_Mutex);
        std::vector<DiagReply> out;
        // Swapping with an empty list hands each reply out once; the next take() starts from
        // nothing.
        out.swap(m_Replies);
        return out;
    }

private:
    std::mutex m_Mutex;
    std::vector<DiagReply> m_Replies;
    unsigned int m_Marked = 0;
    unsigned int m_Sent = 0;
    bool m_Begun = false;
};

// The foot switch input as the tests set it.
class DiagFootSwitch : public TAVRIN::ITavrinHUIFootSw {
public:
    explicit DiagFootSwitch(std::atomic<bool>& pressed) : m_Pressed(pressed) {}
    unsigned int initialize() override { return 0; }
    unsigned int open() override { return 0; }
    unsigned int close() override { return 0; }
    unsigned int finalize() override { return 0; }
    bool getFootSwOnOff() override { return m_Pressed.load(); }

private:
    // A reference, so a change the test makes to footPressed shows at the next getFootSwOnOff().
    // The flag has to outlive this object.
    std::atomic<bool>& m_Pressed;
};

// The panel thread's queue: the test thread, playing the panel thread,
// takes the messages out and hands them to the panel system.
class DiagHuiQueue : public TMS::AbstractThread {
public:
    DiagHuiQueue() : TMS::AbstractThread(5) {}
    ~DiagHuiQueue() override
    {
        if (getTaskId() != 0xFFFFu) {
            release();
        }
    }
    bool begin()
    {
        return initialize("HUI", 0, 1, 20000, 20000, 100, 0, TMS::AbstractMessage::getNullDataMap()) == 0 &&
               start(TMS::AbstractMessage::getNullDataMap()) == 0;
    }
    int onReceiveMessage(const TMS::AbstractMessage& message) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        // A copy is stored, as the reference is only good for the duration of this call.
        queue.push_back(message);
        return 0;
    }
    bool next(TMS::AbstractMessage& out)
    {
        // Never waits: on an empty queue it returns false and leaves `out` as it was. Messages
        // come out in the order they arrived.
        std::lock_guard<std::mutex> lock(mutex);
        if (queue.empty()) {
            return false;
        }
        out = queue.front();
        queue.pop_front();
        return true;
    }
    // Both members are public, so code that touches the queue directly must hold this mutex, as
    // the "HUI" thread may be adding to it.
    std::mutex mutex;
    std::deque<TMS::AbstractMessage> queue;
};

// The tests' factory: the real diagnosis and a foot switch, no other
// service.
class DiagnosisServices : public TAVRIN::ITavrinHUIServiceFactory {
public:
    TAVRIN::ITavrinHUIDiagnostics* createDiagnostics() override
    {
        // The pointer is kept as well as handed over, which is how diag() reaches the diagnosis
        // later. It stays null until the panel system asks for the service.
        diagnosis = new TavrinHUIDiagnostics();
        return diagnosis;
    }
    TAVRIN::ITavrinHUIDebug* createDebug() override { return nullptr; }
    TAVRIN::ITavrinHUICalibrationService* createCalibration() override { return nullptr; }
    TAVRIN::ITavrinHUICalibrationService* createFaderIQC() override { return nullptr; }
    TAVRIN::ITavrinHUICalibrationService* createChColorCalibration() override { return nullptr; }
    TAVRIN::ITavrinHUIFootSw* createFootSw() override { return new DiagFootSwitch(footPressed); }
    TAVRIN::ITavrinHUIPanelEventForGUI* createPanelEventForGUI() override { return nullptr; }
    HUISYSTEM::HUIView* createBaseLayer(HUISYSTEM::ViewInfo&, HUISYSTEM::HUIObject*) override { return nullptr; }

    TavrinHUIDiagnostics* diagnosis = nullptr;  // owned by the panel system
    std::atomic<bool> footPressed{false};
};

using QuietPanelObserver = panel_test::PanelEventFlags;

// Which boards a model has on the simulated panel.
inline std::vector<unsigned int> boardsOfModel(unsigned int model)
{
    using namespace TAVRIN;
    // The values are indexes into gHUIBoards, the way startPanel() compares them. A ZQ6, for
    // example, gets four boards, without PNFD8_1 and PNFD8_D, and a model not named here gets
    // PLCOM alone.
    switch (model) {
    case TavrinProductInfo::PRODUCT_ZQ8:
        return {HUI_PNCOM, HUI_PNFD8_1, HUI_PNFD8_2, HUI_PNFD8_3, HUI_PNFD8_4, HUI_PNFD8_D};
    case TavrinProductInfo::PRODUCT_ZQ6:
        return {HUI_PNCOM, HUI_PNFD8_2, HUI_PNFD8_3, HUI_PNFD8_4};
    case TavrinProductInfo::PRODUCT_ZQ4:
        return {HUI_PNCOM, HUI_PNFD8_3, HUI_PNFD8_4, HUI_PNFD8_D};
    default:
        return {HUI_PLCOM};
    }
}

// Tests derive from this fixture and call startPanel() or startModel() themselves, since SetUp()
// prepares the surroundings but does not start the panel system.
class DiagnosisPanel : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.valid());
        ASSERT_TRUE(folder.ready());
        // A test that hosts the framework's own "Diag" thread goes without.
        if (recordResults) {
            ASSERT_TRUE(results.begin());
        }
        // The port has to point at the simulator before startPanel() initializes the system. This
        // setting and the start-up state reset below live outside the fixture, so they would
        // otherwise carry over from one test to the next.
        COMM::setCommPortDevice(0, sim.path().c_str());
        PLIO::CommPortWrapperForUnderPort::resetStartupForTests();
        TAVRIN::TavrinHUISystem::resetStartupCountersForTests();
    }
    void TearDown() override
    {
        (void)zqtest::captureLog([&] { (void)system.finalize(); });
        // Cleared only after finalize(), so the system shuts down with its port still assigned.
        COMM::setCommPortDevice(0, nullptr);
    }
    // Brings the panel up with the boards of `boards` and the model set.
    void startPanel(unsigned int model, const std::vector<unsigned int>& boards)
    {
        ASSERT_TRUE(folder.load("FIRMWARE"));
        for (unsigned int i = 0; i < TAVRIN::kHUIBoardCount; ++i) {
            // Boards not in the list are explicitly marked absent. This happens before
            // initialize(), so start-up meets the right set of boards from its first turn.
            const bool on = std::find(boards.begin(), boards.end(), i) != boards.end();
            panel.setPresent(TAVRIN::gHUIBoards[i].address, on);
        }
        (void)zqtest::captureLog([&] {
            ASSERT_EQ(0u, system.initialize(observer, &timers));
            // The limit is counted in turns, not milliseconds: 60000 turns of 10 ms are 600
            // seconds of panel time.
            ASSERT_TRUE(turnUntil([&] { return system.startupState() == 5; }, 60000));
            (void)system.prepareOLED();
            (void)system.buildHUIContents();
        });
        (void)TavrinProductInfo::getInstance().setProductType(static_cast<TavrinProductInfo::ProductType>(model),
                                                              false);
        // diag() dereferences this pointer unchecked, so a missing diagnosis has to stop the test
        // here.
        ASSERT_NE(nullptr, services.diagnosis);
        (void)results.take();
    }
    void startModel(unsigned int model) { startPanel(model, boardsOfModel(model)); }
    TavrinHUIDiagnostics& diag() { return *services.diagnosis; }

    // One 10 ms turn of the panel thread.
    void round(unsigned int ms = 10)
    {
        // Time moves first, so that the reports and timers handled below are judged against the
        // new time.
        clock.advance(ms);
        size_t delivered = 0;
        for (const TAVRIN::TavrinHUIBoardDescription& d : TAVRIN::gHUIBoards) {
            delivered += panel.board(d.address).deliverDue();
        }
        // A motor's report that fell due is taken in within this turn, and
        // what the turn queued reaches the boards before the next.
        if (delivered != 0) {
            // Waits until the host has read what was delivered; otherwise the report might only be
            // seen in a later turn, depending on thread timing.
            ASSERT_TRUE(sim.readByHost()) << "the host never read the boards' reports";
        }
        // The line is brought to rest on both sides of run(): before it so that input is complete,
        // after it so that the output has reached the boards.
        settleLine();
        (void)system.run(clock.ms());
        settleLine();
        // The flag is cleared before the handler runs, so an event raised during the handling
        // stays set for the next turn.
        if (observer.subCpuEvent.exchange(false)) {
            (void)system.onReceiveSubCPUEvent();
        }
        if (observer.huiEvent.exchange(false)) {
            (void)system.onReceiveHUIEvent();
        }
        (void)timers.trigger();
    }
    bool turnUntil(const std::function<bool()>& condition, unsigned int most = 20000)
    {
        // The turn comes before the check, so at least one turn passes even if the condition
        // already holds. The default limit of 20000 turns is 200 seconds of panel time.
        for (unsigned int i = 0; i < most; ++i) {
            round();
            if (condition()) {
                return true;
            }
        }
        return false;
    }
    // Turns for `ms` of panel time (a fader's move is timed in panel time).
    void pass(unsigned int ms)
    {
        // A span that is not a multiple of 10 is rounded up: 25 ms takes three turns, thus 30 ms,
        // and 0 takes none.
        for (unsigned int t = 0; t < ms; t += 10) {
            round();
        }
    }
    // Waits until the link's thread and the boards have done what they
    // were given: every byte on the line carried and taken in.
    void settleLine() { ASSERT_TRUE(zqtest::settleLine(sim)) << "the link never came to rest"; }
    // Lets what is on its way from the boards arrive (no panel time).
    void settle()
    {
        // Handling one message can put new bytes on the line, so the exchange is repeated. Both
        // handlers are called whatever the observer's flags say.
        for (int i = 0; i < 20; ++i) {
            settleLine();
            (void)system.onReceiveSubCPUEvent();
            (void)system.onReceiveHUIEvent();
        }
    }

    // A diagnosis request as the framework sends it to the panel thread.
    std::vector<DiagReply> request(const char* command, unsigned int sequence)
    {
        TMS::AbstractMessage message;
        (void)message.initialize(TMS::MESSAGE_TYPE_USER, DiagFramework::DIAG_MSG_REQUEST);
        (void)message.addData("CommandName", command);
        (void)message.addData("SequenceNo", sequence);
        std::string log = zqtest::captureLog([&] { (void)system.onReceiveMessage(message); });
        // The log grows over all requests of a test, so a search in it can also match text from an
        // earlier one.
        lastLog += log;
        // Besides the replies to this request, the list holds any result that came in during turns
        // since the last take().
        return results.take();
    }
    // The framework's result message that finalises a command.
    void finalise(const char* command, unsigned int sequence)
    {
        // This goes straight into the panel system and not to the "Diag" thread, so the message
        // itself does not show up in take().
        TMS::AbstractMessage message;
        (void)message.initialize(TMS::MESSAGE_TYPE_USER, DiagFramework::DIAG_MSG_RESULT);
        (void)message.addData("CommandName", command);
        (void)message.addData("SequenceNo", sequence);
        (void)system.onReceiveMessage(message);
    }

    // Element look-ups by full name.
    static HUISYSTEM::IUnknownElement* element(const std::string& name)
    {
        HUISYSTEM::HUIEntityStack* stack = HUISYSTEM::_getEntityStack(HUISYSTEM::HUIString(name.c_str()));
        // The first element under the name need not be a switch or an LED. Callers that need a
        // certain interface search the whole stack, as key() and ledColour() do.
        return stack != nullptr && !stack->getElements().empty() ? stack->getElements().front() : nullptr;
    }
    static unsigned int ledColour(const std::string& name)
    {
        HUISYSTEM::HUIEntityStack* stack = HUISYSTEM::_getEntityStack(HUISYSTEM::HUIString(name.c_str()));
        if (stack == nullptr) {
            // 0xDEAD stands for "no LED found" here and at the end, which keeps an unknown name
            // apart from an LED that is off with colour 0.
            return 0xDEADu;
        }
        for (HUISYSTEM::IUnknownElement* e : stack->getElements()) {
            if (HUISYSTEM::ILEDElement* led = e != nullptr ? e->getElementAs<HUISYSTEM::ILEDElement>("ILEDElement")
                                                           : nullptr) {
                return static_cast<unsigned int>(led->color(nullptr));
            }
        }
        return 0xDEADu;
    }
    // A name without an LED counts as dark, so litCount() can go through the names of all models'
    // boards whatever the current model has.
    static bool lit(const std::string& name) { return ledColour(name) != 0 && ledColour(name) != 0xDEADu; }
    unsigned int litCount() const
    {
        unsigned int n = 0;
        for (const std::string& name : allLedNames()) {
            if (lit(name)) {
                ++n;
            }
        }
        return n;
    }
    static std::vector<std::string> allLedNames()
    {
        std::vector<std::string> out;
        const auto add = [&out](const char* board, const TAVRIN::HUIElementsAssign& assign) {
            for (unsigned int i = 0; i < assign.leds.count; ++i) {
                out.push_back(std::string(board) + "/" + assign.leds.rows[i].name);
            }
            // Switch names are listed too, because a key can have an LED under its own name. Keys
            // without one give 0xDEAD and are not counted as lit.
            for (unsigned int i = 0; i < assign.switches.count; ++i) {
                out.push_back(std::string(board) + "/" + assign.switches.rows[i].name);
            }
        };
        add("PNCOM", TAVRIN::gPNCOM_Assign);
        // The four boards share one assignment table, so the same element names appear four times
        // with different prefixes.
        for (const char* b : {"PNFD8_1", "PNFD8_2", "PNFD8_3", "PNFD8_4"}) {
            add(b, TAVRIN::gPNFD8_Assign);
        }
        add("PLCOM", TAVRIN::gPLCOM_Assign);
        return out;
    }

    // The simulated board behind a board name.
    zqtest::SubCpuBoard& boardNamed(const std::string& board)
    {
        for (const TAVRIN::TavrinHUIBoardDescription& d : TAVRIN::gHUIBoards) {
            if (board == d.name) {
                return panel.board(d.address);
            }
        }
        // A reference must be returned in any case, so the failure is recorded and the first board
        // stands in.
        ADD_FAILURE() << board;
        return panel.board(TAVRIN::gHUIBoards[0].address);
    }
    static const TAVRIN::HUIElementsAssign& assignOf(const std::string& board)
    {
        if (board == "PNCOM") {
            return TAVRIN::gPNCOM_Assign;
        }
        if (board == "PLCOM") {
            return TAVRIN::gPLCOM_Assign;
        }
        // Any other board name ends up here without a check; boardNamed() is where an unknown name
        // fails the test.
        return TAVRIN::gPNFD8_Assign;
    }
    // "PNFD8_4/X" splits into "PNFD8_4" and "X". Without a slash both functions return the whole
    // name, as npos + 1 wraps to 0.
    static std::string boardPart(const std::string& name) { return name.substr(0, name.find('/')); }
    static std::string elementPart(const std::string& name) { return name.substr(name.find('/') + 1); }

    // A key (or a knob's push) goes down or up on the board, and the
    // panel takes the report in.
    void key(const std::string& name, bool down)
    {
        const TAVRIN::HUIElementsAssign& assign = assignOf(boardPart(name));
        unsigned short number = TAVRIN::kHUINoNumber;
        for (unsigned int i = 0; i < assign.switches.count; ++i) {
            if (elementPart(name) == assign.switches.rows[i].name) {
                number = assign.switches.rows[i].switchNo;
            }
        }
        // Encoders are searched only if no switch matched. Their switchNo is the knob's push,
        // whereas turn() uses the encoder number of the same row.
        for (unsigned int i = 0; i < assign.encoders.count && number == TAVRIN::kHUINoNumber; ++i) {
            if (elementPart(name) == assign.encoders.rows[i].name) {
                number = assign.encoders.rows[i].switchNo;
            }
        }
        // Checked before the number is narrowed to a byte for pressKey(), where the "no number"
        // value could no longer be recognised.
        ASSERT_NE(TAVRIN::kHUINoNumber, number) << name;
        HUISYSTEM::IUnknownElement* e = element(name);
        ASSERT_NE(nullptr, e) << name;
        HUISYSTEM::ISwitchElement* face = nullptr;
        // Several elements can share the name, so the first one that offers the switch interface
        // is used to watch the key.
        for (HUISYSTEM::IUnknownElement* each :
             HUISYSTEM::_getEntityStack(HUISYSTEM::HUIString(name.c_str()))->getElements()) {
            if (face == nullptr && each != nullptr) {
                face = each->getElementAs<HUISYSTEM::ISwitchElement>("ISwitchElement");
            }
        }
        ASSERT_NE(nullptr, face) << name;
        ASSERT_TRUE(
            zqtest::reportIn(boardNamed(boardPart(name)).pressKey(static_cast<unsigned char>(number), down),
                             observer.subCpuEvent));
        // Returns only when the system itself shows the new key state. That lets click() send the
        // release right away without overtaking the press.
        ASSERT_TRUE(turnUntil([&] { return face->isConducted(nullptr) == down; }, 2000)) << name;
    }
    void click(const std::string& name)
    {
        key(name, true);
        key(name, false);
    }
    // A knob turns by `clicks` in one report.
    void turn(const std::string& name, signed char clicks)
    {
        const TAVRIN::HUIElementsAssign& assign = assignOf(boardPart(name));
        unsigned short number = TAVRIN::kHUINoNumber;
        for (unsigned int i = 0; i < assign.encoders.count; ++i) {
            if (elementPart(name) == assign.encoders.rows[i].name) {
                number = assign.encoders.rows[i].encoder;
            }
        }
        ASSERT_NE(TAVRIN::kHUINoNumber, number) << name;
        // Read before the report is sent. A knob has no lasting state to wait for, so a rise of
        // this counter is the sign that the turn arrived.
        const unsigned int before = diag().elementReports();
        ASSERT_TRUE(
            zqtest::reportIn(boardNamed(boardPart(name)).turnEncoder(static_cast<unsigned char>(number), clicks),
                             observer.subCpuEvent));
        ASSERT_TRUE(turnUntil([&] { return diag().elementReports() > before; }, 2000)) << name;
    }

    // The number under which a board drives and reports a fader.
    static unsigned char faderNumber(const std::string& name)
    {
        const TAVRIN::HUIElementsAssign& assign = assignOf(boardPart(name));
        for (unsigned int i = 0; i < assign.faders.count; ++i) {
            if (elementPart(name) == assign.faders.rows[i].name) {
                return static_cast<unsigned char>(assign.faders.rows[i].fader);
            }
        }
        // ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded and 0 returned, although 0 can also be a real fader number.
        ADD_FAILURE() << name;
        return 0;
    }
    // A motor on the schedule for a fader; a good one reports its arrival
    // alone.
    void motor(const std::string& name, zqtest::SubCpuBoard::Motor m = goodMotor())
    {
        boardNamed(boardPart(name)).setMotor(faderNumber(name), m);
    }
    static zqtest::SubCpuBoard::Motor goodMotor()
    {
        zqtest::SubCpuBoard::Motor m;
        m.reportsMoveTime = false;
        // A full travel takes 300 ms of panel time, which is 30 turns of round(), so a test has to
        // let at least that much pass.
        m.fullTravelMs = 300;
        return m;
    }
    // Fader reports as the fader application sends them, in one packet.
    void faderReports(const std::string& name, const std::vector<unsigned char>& events, unsigned short at)
    {
        std::vector<unsigned char> body{0x10};
        for (unsigned char event : events) {
            // Each event adds four bytes: fader number, event, then the position with its high
            // byte first. Two events at 0x0123 give a body of nine bytes, with 01 23 closing each
            // group.
            body.insert(body.end(), {faderNumber(name), event, static_cast<unsigned char>(at >> 8),
                                     static_cast<unsigned char>(at)});
        }
        const unsigned int before = diag().elementReports();
        ASSERT_TRUE(sim.sendPackets(
            {zqtest::SubCpuSimulator::packet(boardAddress(boardPart(name)), 0xC7, body)}));
        // The wait ends at the first rise of the counter, however many events the packet held.
        ASSERT_TRUE(turnUntil([&] { return diag().elementReports() > before; }, 2000)) << name;
    }
    static unsigned char boardAddress(const std::string& board)
    {
        for (const TAVRIN::TavrinHUIBoardDescription& d : TAVRIN::gHUIBoards) {
            if (board == d.name) {
                return d.address;
            }
        }
        // An unknown board gives address 0 without a failure of its own.
        return 0;
    }

    // Members are built from top to bottom and destroyed in reverse. The simulator must stay above
    // the panel that uses it, and services, observer and timers above the system that holds on to
    // them.
    zqtest::SteppedClock clock{100000};
    panel_test::PanelSettings folder;
    DiagResultThread results;
    zqtest::SubCpuSimulator sim;
    zqtest::SubCpuPanel panel{sim, panel_test::allBoardAddresses()};
    DiagnosisServices services;
    QuietPanelObserver observer;
    HUISYSTEM::PanelTimerController timers;
    TAVRIN::TavrinHUISystem system{&services};
    std::string lastLog;
    // SetUp() reads this, so a derived fixture has to clear it beforehand, for instance in its
    // constructor.
    bool recordResults = true;
};

}  // namespace diagpanel

#endif
