// The user-defined keys and the foot switch on the real tree: their panel
// events reach a recording "GUISystem" receiver, "TAP TEMPO" keys tap the
// tempo and the foot switch's state is written.
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionUserDefinedKey.h"

#include "TavrinCore/tests/TavrinTestConsole.h"
#include "TavrinHUI/HUIViewSection/TavrinHUITapTempo.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/HUIEventSenderCore.h"

#include "SectionBench.h"
#include "zqtest/LogCapture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>
#include <string>
#include <vector>

namespace {

using TAVRIN::TavrinHUIViewSectionUserDefinedKey;

// The GUI system as the panel sees it: one line per button event, "press
// 11/2 @0" (type, kind/index, ms since the recording's start).
class UserKeyReceiver : public QObject {
public:
    UserKeyReceiver() : QObject(QCoreApplication::instance()) { setObjectName(QStringLiteral("GUISystem")); }
    bool event(QEvent* e) override
    {
        const char* type = e->type() == UIWidgets::HUIButtonEvent::ButtonPress     ? "press"
                           : e->type() == UIWidgets::HUIButtonEvent::ButtonRelease ? "release"
                           : e->type() == UIWidgets::HUIButtonEvent::ButtonHold    ? "hold"
                           : e->type() == UIWidgets::HUIButtonEvent::ButtonRepeat  ? "repeat"
                                                                                   : nullptr;
        if (type == nullptr) {
            return QObject::event(e);
        }
        const UIWidgets::PanelId& id = static_cast<UIWidgets::HUIEvent*>(e)->panelId();
        lines.push_back(std::string(type) + " " + std::to_string(id.category()) + "/" + std::to_string(id.index()) +
                        (stamp != nullptr ? " @" + std::to_string(*stamp) : ""));
        return true;
    }
    std::vector<std::string> take()
    {
        QCoreApplication::sendPostedEvents(this);
        std::vector<std::string> out;
        out.swap(lines);
        return out;
    }
    const unsigned int* stamp = nullptr;
    std::vector<std::string> lines;
};

class UserKeyBench : public sectionbench::SectionBench {
protected:
    void SetUp() override
    {
        (void)viewsectiontest::coreApp();
        UIWidgets::HUIEventSenderCore::getInstance().reset();
        SectionBench::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        receiver.reset(new UserKeyReceiver);
        ASSERT_EQ(0u, UIWidgets::HUIEventSenderCore::getInstance().initialize(receiver.get(), 30));
        for (unsigned int k = 0; k < 6; ++k) {
            function(k + 1, "");
            (void)write("ConsoleStatus", "PanelLEDState/Bank/UserDefinedKey", {0, 0, k},
                        JVariant(static_cast<unsigned char>(0)));
        }
        function(7, "");
    }
    void TearDown() override
    {
        if (section) {
            (void)section->finalize();
        }
        section.reset();
        tempo.reset();
        UIWidgets::HUIEventSenderCore::getInstance().reset();
        if (receiver) {
            QCoreApplication::removePostedEvents(receiver.get());
        }
        receiver.reset();
        SectionBench::TearDown();
    }
    void open(const std::string& board = "PNCOM")
    {
        for (unsigned int sw = 1; sw <= 6; ++sw) {
            (void)key(TavrinHUIViewSectionUserDefinedKey::createUDKElementName(board, sw));
        }
        (void)key("MAINCOM/FOOT_SW");
        tempo.reset(new TAVRIN::TavrinHUITapTempo);
        (void)tempo->setParent(&tree.system);
        (void)tempo->initialize();
        section.reset(new TavrinHUIViewSectionUserDefinedKey);
        (void)section->setParent(&tree.system);
        (void)section->setTapTempoObject(tempo.get());
        ASSERT_EQ(0u, section->initialize());
        (void)section->show();
        tree.notify();
        (void)receiver->take();
    }
    // Switch 1 to 6 the keys, 7 the foot switch.
    void function(unsigned int sw, const char* text)
    {
        if (sw == 7) {
            (void)write("ConsoleSetup", "FootSwitch/Bank/Port/Function", {0, 0, 0}, JVariant(text, 64));
        } else {
            (void)write("ConsoleSetup", "UserDefinedKeys/Bank/Key/Function", {0, 0, sw - 1}, JVariant(text, 64));
        }
    }
    HUISYSTEM::HUISwitch* entity(unsigned int sw) { return section->switchInfo(sw)->key; }

    tavrintest::Model model{1};
    std::unique_ptr<UserKeyReceiver> receiver;
    std::unique_ptr<TAVRIN::TavrinHUITapTempo> tempo;
    std::unique_ptr<TavrinHUIViewSectionUserDefinedKey> section;
};

TEST_F(UserKeyBench, AShortPressPostsPressAndRelease)
{
    open();
    press("PNCOM/UDefKeyC", true);
    press("PNCOM/UDefKeyC", false);
    EXPECT_EQ((std::vector<std::string>{"press 11/2", "release 11/2"}), receiver->take());
}

TEST_F(UserKeyBench, AKeyHeldRepeatsThenHolds)
{
    open();
    unsigned int since = 0;
    receiver->stamp = &since;
    press("PNCOM/UDefKeyA", true);
    QCoreApplication::sendPostedEvents(receiver.get());
    for (since = 10; since <= 2500; since += 10) {
        run(10);
        QCoreApplication::sendPostedEvents(receiver.get());
    }
    since = 2500;
    press("PNCOM/UDefKeyA", false);
    EXPECT_EQ((std::vector<std::string>{"press 11/0 @0", "repeat 11/0 @800", "repeat 11/0 @1000",
                                        "repeat 11/0 @1200", "repeat 11/0 @1400", "repeat 11/0 @1600",
                                        "repeat 11/0 @1800", "hold 11/0 @2000", "repeat 11/0 @2200",
                                        "repeat 11/0 @2400", "release 11/0 @2500"}),
              receiver->take());
    // The next hold counts from its own press.
    receiver->stamp = nullptr;
    press("PNCOM/UDefKeyA", true);
    run(800);
    press("PNCOM/UDefKeyA", false);
    EXPECT_EQ((std::vector<std::string>{"press 11/0", "repeat 11/0", "release 11/0"}), receiver->take());
}

TEST_F(UserKeyBench, TheFootSwitchWritesItsStateAndPostsKind15)
{
    open();
    press("MAINCOM/FOOT_SW", true);
    EXPECT_EQ(1, tree.read("/Status/FootSwitch:0/On:0").toInt32());
    run(200);
    press("MAINCOM/FOOT_SW", false);
    EXPECT_EQ(0, tree.read("/Status/FootSwitch:0/On:0").toInt32());
    EXPECT_EQ((std::vector<std::string>{"press 15/0", "release 15/0"}), receiver->take());
}

TEST_F(UserKeyBench, TapTempoFunctionRegistersTheKeyExactly)
{
    open();
    EXPECT_FALSE(tempo->isRegistered(entity(4)));
    function(4, "TAP TEMPO");
    EXPECT_TRUE(tempo->isRegistered(entity(4)));
    EXPECT_FALSE(tempo->intervalInfo(entity(4))->main);
    function(4, "tap tempo");
    EXPECT_FALSE(tempo->isRegistered(entity(4)));
    EXPECT_EQ("fade 100 3", key("PNCOM/UDefKeyD").led.calls.back());
    function(4, "TAP TEMPO");
    function(4, "SCENE RECALL");
    EXPECT_FALSE(tempo->isRegistered(entity(4)));

    // The foot switch taps too, and its presses still reach the GUI.
    function(7, "TAP TEMPO");
    ASSERT_TRUE(tempo->isRegistered(entity(7)));
    clock.advance(5000);
    press("MAINCOM/FOOT_SW", true);
    press("MAINCOM/FOOT_SW", false);
    clock.advance(640);
    press("MAINCOM/FOOT_SW", true);
    press("MAINCOM/FOOT_SW", false);
    EXPECT_EQ(640u, tempo->intervalInfo(entity(7))->interval);
    EXPECT_EQ(4u, receiver->take().size());
    // Finalising hands every key back.
    const HUISYSTEM::HUISwitch* foot = entity(7);
    (void)section->finalize();
    EXPECT_FALSE(tempo->isRegistered(foot));
}

TEST_F(UserKeyBench, AnAssignmentMadeBeforeOpeningTakesEffect)
{
    function(2, "TAP TEMPO");
    open();
    EXPECT_TRUE(tempo->isRegistered(entity(2)));
}

TEST_F(UserKeyBench, LedStatesAndTheLock)
{
    open();
    const struct {
        unsigned char value;
        const char* last;
    } cases[] = {{1, "colour FFFFFFFF"}, {0, "colour 00000000"}, {2, "blink 1"}, {6, "blink 5"}};
    for (const auto& c : cases) {
        (void)write("ConsoleStatus", "PanelLEDState/Bank/UserDefinedKey", {0, 0, 1}, JVariant(c.value));
        EXPECT_EQ(c.last, key("PNCOM/UDefKeyB").led.calls.back()) << int(c.value);
    }
    (void)write("ConsoleStatus", "PanelLEDState/Bank/UserDefinedKey", {0, 0, 1}, JVariant(static_cast<unsigned char>(11)));
    EXPECT_EQ(11, entity(2)->getCurrentState());
    // The tree keeps 12 out; a notice of one matches none of the states.
    const sectionbench::FixedData twelve(JVariant(12u), 0);
    (void)entity(2)->modelValueChanged(0, twelve);
    EXPECT_EQ(-1, entity(2)->getCurrentState());

    (void)write("Volatile", "ConsoleLock/Lock", {}, JVariant(static_cast<unsigned char>(1)));
    press("PNCOM/UDefKeyB", true);
    run(300);
    press("PNCOM/UDefKeyB", false);
    press("MAINCOM/FOOT_SW", true);
    press("MAINCOM/FOOT_SW", false);
    EXPECT_TRUE(receiver->take().empty());
    EXPECT_EQ(0, tree.read("/Status/FootSwitch:0/On:0").toInt32());
    (void)write("Volatile", "ConsoleLock/Lock", {}, JVariant(static_cast<unsigned char>(0)));
}

TEST_F(UserKeyBench, RackKeysAreOnThePlcomBoard)
{
    tavrintest::Model rack(4);
    open("PLCOM");
    EXPECT_EQ("PLCOM", section->board());
    press("PLCOM/UDefKeyF", true);
    press("PLCOM/UDefKeyF", false);
    EXPECT_EQ((std::vector<std::string>{"press 11/5", "release 11/5"}), receiver->take());
}

TEST(UserKeyDetached, AFootSwitchWriteWithoutCollectionFailsLoudly)
{
    TavrinHUIViewSectionUserDefinedKey section;
    unsigned int result = 0;
    const std::string log = zqtest::captureLog([&] { result = section.setFootSwitchOnOff(true); });
    EXPECT_EQ(0x80000000u, result);
    EXPECT_NE(std::string::npos,
              log.find("[E] TavrinHUIViewSectionUserDefinedKey::setFootSwitchOnOff() - no valid model collection "
                       "data !!!"))
        << log;
    EXPECT_EQ("/ConsoleStatus/PanelLEDState:0/Bank:0/UserDefinedKey:5",
              TavrinHUIViewSectionUserDefinedKey::ledStateAddress(0, 6));
    EXPECT_EQ("/ConsoleSetup/UserDefinedKeys:0/Bank:0/Key:3/Function:0",
              TavrinHUIViewSectionUserDefinedKey::functionAddress(4));
}

}  // namespace
