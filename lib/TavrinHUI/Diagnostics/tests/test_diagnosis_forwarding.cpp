// During the diagnosis the panel's knob and user-defined keys still work
// the console's diagnosis pages: their events reach a recording
// "GUISystem" receiver, except while a test of the boards carrying them
// runs.
#include "DiagnosisPanelRig.h"

#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/HUIEventSenderCore.h"

#include <QCoreApplication>
#include <QObject>

using namespace diagpanel;
typedef TavrinProductInfo PI;

namespace {

class DiagGuiRecorder : public QObject {
public:
    DiagGuiRecorder() { setObjectName(QStringLiteral("GUISystem")); }
    bool event(QEvent* e) override
    {
        if (!UIWidgets::HUIEvent::isPanelType(e->type())) {
            return QObject::event(e);
        }
        const auto* panel = static_cast<UIWidgets::HUIEvent*>(e);
        std::string line = e->type() == UIWidgets::HUIButtonEvent::ButtonPress     ? "press "
                           : e->type() == UIWidgets::HUIButtonEvent::ButtonRelease ? "release "
                           : e->type() == UIWidgets::HUIEncoderEvent::EncoderTick  ? "turn "
                                                                                   : "other ";
        line += std::to_string(panel->panelId().category()) + "/" + std::to_string(panel->panelId().index());
        if (e->type() == UIWidgets::HUIEncoderEvent::EncoderTick) {
            line += " " + std::to_string(static_cast<const UIWidgets::HUIEncoderEvent*>(e)->delta());
        }
        lines.push_back(line);
        return true;
    }
    std::vector<std::string> lines;
};

class DiagnosisForwarding : public DiagnosisPanel {
protected:
    void SetUp() override
    {
        DiagnosisPanel::SetUp();
        UIWidgets::HUIEventSenderCore::getInstance().reset();
        ASSERT_EQ(0u, UIWidgets::HUIEventSenderCore::getInstance().initialize(&gui, 0));
    }
    void TearDown() override
    {
        UIWidgets::HUIEventSenderCore::getInstance().reset();
        DiagnosisPanel::TearDown();
    }
    std::vector<std::string> posted()
    {
        QCoreApplication::sendPostedEvents(&gui);
        std::vector<std::string> out;
        out.swap(gui.lines);
        return out;
    }

    int argc = 1;
    char name[8] = "diag";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
    DiagGuiRecorder gui;
};

TEST_F(DiagnosisForwarding, KnobAndUserKeysReachTheGuiOutsideTheTestsOfTheirBoard)
{
    startModel(PI::PRODUCT_ZQ8);
    ASSERT_TRUE(request("DIAG_START", 1).empty());
    // A fader-board switch test leaves the main board's controls to the GUI.
    EXPECT_TRUE(request("SW_FD8_1", 2).empty());
    click("PNCOM/UDefKeyC");
    click("PNCOM/Razuv&Azod");
    click("PNCOM/Home");  // stays on the panel
    turn("PNCOM/Razuv&Azod", 3);
    EXPECT_EQ((std::vector<std::string>{"press 11/2", "release 11/2", "press 8/0", "release 8/0", "turn 8/0 3"}),
              posted());
    // Nothing while the main board's own tests run.
    EXPECT_TRUE(request("SW_PNC", 3).empty());
    click("PNCOM/UDefKeyC");
    turn("PNCOM/Razuv&Azod", 2);
    EXPECT_TRUE(request("ENC_PNC", 4).empty());
    turn("PNCOM/Razuv&Azod", 2);
    EXPECT_TRUE(posted().empty());
    // After a pass the command is none: the GUI hears them again.
    EXPECT_TRUE(request("SW_PNL", 5).empty());
    for (const char* name : {"PNCOM/SelStIn1", "PNCOM/SelStIn2", "PNCOM/CueStIn1", "PNCOM/CueStIn2",
                             "PNCOM/OnStIn1", "PNCOM/OnStIn2"}) {
        click(name);
    }
    ASSERT_EQ(1u, results.take().size());
    EXPECT_TRUE(posted().empty());
    click("PNCOM/UDefKeyF");
    EXPECT_EQ((std::vector<std::string>{"press 11/5", "release 11/5"}), posted());
}

}  // namespace
