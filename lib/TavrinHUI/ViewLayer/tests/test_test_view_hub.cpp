// The test view's key and knob posts reach the real GUI hub, offscreen:
// the hub is the application's "GUISystem" object the view finds, and its
// panel entries take the events the view posts (no views are built, so
// each entry finds nothing to open and returns).
#include "TavrinHUI/ViewLayer/TavrinHUITestView.h"

#include "FaderBank/faderbank_DCAChList.h"
#include "LayerPanel.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/tests/GuiTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>
#include <string>
#include <vector>

namespace {

// The hub needs a widget application: made before any test of the
// program can make a plain one.
class TestViewHubApplication : public testing::Environment {
public:
    void SetUp() override
    {
        if (QCoreApplication::instance() == nullptr) {
            (void)guitest::app();
        }
    }
};

const testing::Environment* const kTestViewHubApplication =
    testing::AddGlobalTestEnvironment(new TestViewHubApplication);

// The real hub, noting what reaches its panel entries before handing on.
class TestViewHub : public TAVRIN::TavrinGUISystem {
public:
    bool invokeHome(UIWidgets::HUIButtonEvent& event) override
    {
        note("home", event);
        return TAVRIN::TavrinGUISystem::invokeHome(event);
    }
    bool invokeUserDefinedKey(UIWidgets::HUIEvent& event) override
    {
        note("key", event);
        return TAVRIN::TavrinGUISystem::invokeUserDefinedKey(event);
    }
    bool invokeUserDefinedKnob(UIWidgets::HUIEvent& event) override
    {
        note("knob", event);
        return TAVRIN::TavrinGUISystem::invokeUserDefinedKnob(event);
    }
    // "<entry> <press|release|turn n> <category>/<index>"
    void note(const char* entry, UIWidgets::HUIEvent& event)
    {
        std::string line = entry;
        if (event.type() == UIWidgets::HUIEncoderEvent::EncoderTick) {
            line += " turn " + std::to_string(static_cast<UIWidgets::HUIEncoderEvent&>(event).delta());
        } else {
            line += event.type() == UIWidgets::HUIButtonEvent::ButtonPress ? " press" : " release";
        }
        entries.push_back(line + " " + std::to_string(event.panelId().category()) + "/" +
                          std::to_string(event.panelId().index()));
    }
    std::vector<std::string> entries;
};

class TestViewToHub : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(nullptr, qobject_cast<QApplication*>(QCoreApplication::instance()));
        panel.open(layertest::layerModels()[0]);
        if (HasFatalFailure()) {
            return;
        }
        // The hub, not the recorder, is the "GUISystem" the view finds.
        panel.gui.setObjectName(QStringLiteral("Recorder"));
        hub.reset(new TestViewHub);
        hub->setParent(qApp);
        (void)zqtest::captureLog([&] {
            (void)panel.layer().closeView();
            view.reset(new TAVRIN::TestView(info, &panel.system));
        });
        panel.turns(10);
    }
    void TearDown() override
    {
        view.reset();
        if (hub) {
            QCoreApplication::removePostedEvents(hub.get());
            hub->setParent(nullptr);
        }
        hub.reset();
        // The hub closes the process's fader-bank list as it goes; the
        // program's other panels use it after this one.
        (void)FaderBank::DCAChList::getInstance().initialize();
        panel.gui.setObjectName(QStringLiteral("GUISystem"));
        panel.close();
    }
    void click(const char* name)
    {
        ASSERT_TRUE(panel.pressKey(name, true)) << name;
        panel.turns(20);
        ASSERT_TRUE(panel.pressKey(name, false)) << name;
        panel.turns(20);
    }
    // The entries the hub saw once the posts have arrived.
    std::vector<std::string> delivered(size_t expected)
    {
        (void)panel.turnUntil(
            [&] {
                QCoreApplication::sendPostedEvents(hub.get());
                return hub->entries.size() >= expected;
            });
        QCoreApplication::sendPostedEvents(hub.get());
        std::vector<std::string> out;
        out.swap(hub->entries);
        return out;
    }

    layertest::LayerPanel panel;
    HUISYSTEM::ViewInfo info{"testView"};
    std::unique_ptr<TestViewHub> hub;
    std::unique_ptr<TAVRIN::TestView> view;
};

TEST_F(TestViewToHub, KeysAndKnobsReachTheHubsPanelEntries)
{
    ASSERT_EQ(static_cast<QObject*>(hub.get()), view->guiSystem());
    click("PNCOM/Home");
    click("PNCOM/UDefKeyB");
    EXPECT_EQ((std::vector<std::string>{"home press 4/0", "home release 4/0", "key press 11/1", "key release 11/1"}),
              delivered(4));
    ASSERT_TRUE(panel.turnKnob("PNCOM/UDefKnobC", 2));
    EXPECT_EQ((std::vector<std::string>{"knob turn 2 12/2"}), delivered(1));
    // Nothing reached the recorder meanwhile.
    EXPECT_TRUE(panel.guiEvents().empty());
}

}  // namespace
