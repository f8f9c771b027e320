// A user-defined key and the foot switch reach the real GUI hub, offscreen:
// the panel events arrive at its user-key entry, which hands them to the
// key manager (none is registered here, so the hub's stub takes them).
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionUserDefinedKey.h"

#include "TavrinCore/tests/TavrinTestConsole.h"
#include "TavrinGUI/TavrinGUISystem.h"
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

}  // namespace
