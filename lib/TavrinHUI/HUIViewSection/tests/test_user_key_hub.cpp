// A user-defined key and the foot switch reach the real GUI hub, offscreen:
// the panel events arrive at its user-key entry, which hands them to the
// key manager: the hub's stub while none is registered, and the console's
// real one, whose keys act on the tree and light the panel's key.
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionUserDefinedKey.h"

#include "TavrinCore/TavrinAppThread.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/tests/TavrinTestConsole.h"
#include "TavrinGUI/ITavrinUDKeyManager.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "TavrinGUI/UserDefined/TavrinUDKeyManager.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIGUIEventSender.h"
#include "TavrinHUI/HUIViewSection/TavrinHUITapTempo.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/HUIEventSenderCore.h"

#include "SectionBench.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>
#include <string>
#include <vector>

namespace {

// The hub needs a widget application: made before any test of the
// program can make a plain one.
class HubApplicationEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        if (QCoreApplication::instance() != nullptr) {
            return;
        }
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argc = 1;
        static char name[] = "viewsection_hub";
        static char* argv[] = {name, nullptr};
        static QApplication* app = new QApplication(argc, argv);
        (void)app;
    }
};

const testing::Environment* const kHubApplication =
    testing::AddGlobalTestEnvironment(new HubApplicationEnvironment);

class UserKeyHub : public TAVRIN::TavrinGUISystem {
public:
    bool invokeUserDefinedKey(UIWidgets::HUIEvent& event) override
    {
        note("key", event);
        return TAVRIN::TavrinGUISystem::invokeUserDefinedKey(event);
    }
    bool invokeFootSwitch(UIWidgets::HUIEvent& event) override
    {
        note("foot", event);
        return TAVRIN::TavrinGUISystem::invokeFootSwitch(event);
    }
    void note(const char* entry, UIWidgets::HUIEvent& event)
    {
        const char* type = event.type() == UIWidgets::HUIButtonEvent::ButtonPress     ? "press"
                           : event.type() == UIWidgets::HUIButtonEvent::ButtonRelease ? "release"
                           : event.type() == UIWidgets::HUIButtonEvent::ButtonHold    ? "hold"
                                                                                      : "repeat";
        entries.push_back(std::string(entry) + " " + type + " " + std::to_string(event.panelId().category()) + "/" +
                          std::to_string(event.panelId().index()));
    }
    std::vector<std::string> entries;
};

class UserKeyHubBench : public sectionbench::SectionBench {
protected:
    void SetUp() override
    {
        ASSERT_NE(nullptr, qobject_cast<QApplication*>(QCoreApplication::instance()));
        UIWidgets::HUIEventSenderCore::getInstance().reset();
        SectionBench::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        hub.reset(new UserKeyHub);
        hub->setParent(qApp);
        // The panel thread's sender finds the hub by its name among the
        // application's children.
        TAVRIN::TavrinHUIGUIEventSender sender;
        ASSERT_EQ(0u, sender.initialize(30));
        for (unsigned int sw = 1; sw <= 6; ++sw) {
            (void)key(TAVRIN::TavrinHUIViewSectionUserDefinedKey::createUDKElementName("PNCOM", sw));
        }
        (void)key("MAINCOM/FOOT_SW");
        tempo.reset(new TAVRIN::TavrinHUITapTempo);
        (void)tempo->setParent(&tree.system);
        (void)tempo->initialize();
        section.reset(new TAVRIN::TavrinHUIViewSectionUserDefinedKey);
        (void)section->setParent(&tree.system);
        (void)section->setTapTempoObject(tempo.get());
        ASSERT_EQ(0u, section->initialize());
        (void)section->show();
        tree.notify();
    }
    void TearDown() override
    {
        if (section) {
            (void)section->finalize();
        }
        section.reset();
        tempo.reset();
        UIWidgets::HUIEventSenderCore::getInstance().reset();
        if (hub) {
            QCoreApplication::removePostedEvents(hub.get());
            hub->setParent(nullptr);
        }
        hub.reset();
        SectionBench::TearDown();
    }

    tavrintest::Model model{1};
    std::unique_ptr<UserKeyHub> hub;
    std::unique_ptr<TAVRIN::TavrinHUITapTempo> tempo;
    std::unique_ptr<TAVRIN::TavrinHUIViewSectionUserDefinedKey> section;
};

TEST_F(UserKeyHubBench, KeysAndTheFootSwitchReachTheHubsUserKeyEntry)
{
    EXPECT_EQ(nullptr, hub->udKeyManager());
    press("PNCOM/UDefKeyE", true);
    run(800);
    press("PNCOM/UDefKeyE", false);
    press("MAINCOM/FOOT_SW", true);
    press("MAINCOM/FOOT_SW", false);
    QCoreApplication::sendPostedEvents(hub.get());
    // The foot switch's entry hands on to the user keys' one.
    EXPECT_EQ((std::vector<std::string>{"key press 11/4", "key repeat 11/4", "key release 11/4", "foot press 15/0",
                                        "key press 15/0", "foot release 15/0", "key release 15/0"}),
              hub->entries);
}

// The hub with the console's key manager, made as the editor makes it: the
// creator registered, then the tree ready. Key E and the foot switch
// switch the ON of an input channel each.
class RealKeyManagerBench : public UserKeyHubBench {
protected:
    void SetUp() override
    {
        UserKeyHubBench::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        (void)write("Volatile", "ConsoleLock/Lock", {}, JVariant(0));
        for (unsigned int ch : {kKeyChannel, kFootChannel}) {
            (void)write("Mixing", "InputChannel/Fader/On", {ch}, JVariant(static_cast<unsigned char>(0)));
        }
        assign("UserDefinedKeys/Bank/Key/", {0, 0, kKeyE}, kKeyChannel);
        assign("FootSwitch/Bank/Port/", {0, 0, 0}, kFootChannel);
        TAVRIN::TavrinUDKeyManager::registerCreator();
        ASSERT_EQ(0u, hub->facadeCollection().initialize("GUI", nullptr));
        (void)hub->onChangeMMSStatus(TAVRIN::MMSSTAT_READY);
        ASSERT_NE(nullptr, dynamic_cast<TAVRIN::TavrinUDKeyManager*>(hub->udKeyManager()));
    }
    void TearDown() override
    {
        if (hub) {
            (void)hub->onChangeMMSStatus(TAVRIN::MMSSTAT_RELEASING);
        }
        TAVRIN::ITavrinUDKeyManager::setCreator(nullptr);
        for (const char* control : {"UserDefinedKeys/Bank/Key/", "FootSwitch/Bank/Port/"}) {
            const std::vector<unsigned int> at = control[0] == 'U' ? std::vector<unsigned int>{0, 0, kKeyE}
                                                                   : std::vector<unsigned int>{0, 0, 0};
            for (const char* name : {"Function", "Parameter1", "Parameter2"}) {
                (void)write("ConsoleSetup", (std::string(control) + name).c_str(), at, text(""));
            }
        }
        UserKeyHubBench::TearDown();
    }
    static JVariant text(const std::string& value)
    {
        return JVariant(value.c_str(), static_cast<unsigned int>(value.size()));
    }
    // "CH ON" of one input channel, as the assignment pop-up writes it.
    void assign(const std::string& control, const std::vector<unsigned int>& at, unsigned int channel)
    {
        const std::string packed = std::to_string(TAVRIN::TavrinChInfo(3, static_cast<int>(channel), false).toData());
        EXPECT_EQ(0u, write("ConsoleSetup", (control + "Parameter2").c_str(), at, text(packed)) & 0x80000000u);
        EXPECT_EQ(0u, write("ConsoleSetup", (control + "Parameter1").c_str(), at, text("SPECIFIC CH")) & 0x80000000u);
        EXPECT_EQ(0u, write("ConsoleSetup", (control + "Function").c_str(), at, text("CH ON")) & 0x80000000u);
    }
    unsigned int on(unsigned int channel)
    {
        return console->get("Mixing", "InputChannel/Fader/On", {channel}).toUInt32();
    }
    // The hub takes the panel's events, the tree's notices reach the keys
    // through the hub's cores and the panel through its own.
    void deliver()
    {
        QCoreApplication::sendPostedEvents(hub.get());
        (void)hub->onChangeMMSParam();
        QCoreApplication::processEvents();
        tree.notify();
        run(30);
    }

    static const unsigned int kKeyE = 4;
    static const unsigned int kKeyChannel = 6;
    static const unsigned int kFootChannel = 7;
};

TEST_F(RealKeyManagerBench, APanelKeyAndTheFootSwitchWorkTheirAssignedFunctions)
{
    EXPECT_EQ(0u, key("PNCOM/UDefKeyE").colour());
    // Key E: the press switches the channel on, the release keeps it on,
    // and the key's LED state comes back to the panel's key.
    press("PNCOM/UDefKeyE", true);
    deliver();
    EXPECT_EQ(1u, on(kKeyChannel));
    press("PNCOM/UDefKeyE", false);
    deliver();
    EXPECT_EQ(1u, on(kKeyChannel));
    EXPECT_EQ(1u, readU("/ConsoleStatus/PanelLEDState:0/Bank:0/UserDefinedKey:4"));
    EXPECT_NE(0u, key("PNCOM/UDefKeyE").colour());
    // A second press and release switch it off again.
    press("PNCOM/UDefKeyE", true);
    press("PNCOM/UDefKeyE", false);
    deliver();
    EXPECT_EQ(0u, on(kKeyChannel));
    EXPECT_EQ(0u, readU("/ConsoleStatus/PanelLEDState:0/Bank:0/UserDefinedKey:4"));
    EXPECT_EQ(0u, key("PNCOM/UDefKeyE").colour());
    EXPECT_EQ(0u, on(kFootChannel));

    // The foot switch works its own assignment, not a key's.
    press("MAINCOM/FOOT_SW", true);
    press("MAINCOM/FOOT_SW", false);
    deliver();
    EXPECT_EQ(1u, on(kFootChannel));
    EXPECT_EQ(0u, on(kKeyChannel));
    EXPECT_EQ((std::vector<std::string>{"key press 11/4", "key release 11/4", "key press 11/4", "key release 11/4",
                                        "foot press 15/0", "key press 15/0", "foot release 15/0",
                                        "key release 15/0"}),
              hub->entries);
}

}  // namespace
