// The five knobs lent to the GUI while the panel is dark: their turns and
// pushes reach a recording "GUISystem" receiver as panel events.
#include "TavrinHUI/HUIViewSection/TavrinHUIPanelEventForGUI.h"

#include "TavrinCore/TavrinProductInfo.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/HUIEventSenderCore.h"
#include "UI/HUISystem/hui_HUIEntity.h"
#include "UI/HUISystem/hui_InputElements.h"
#include "UI/PLIO/AppEncoder.h"
#include "UI/PLIO/tests/AppExchange.h"
#include "zqtest/SteppedClock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <string>
#include <vector>

namespace {

using TAVRIN::TavrinHUIPanelEventForGUI;
using TAVRIN::TavrinProductInfo;

QCoreApplication& forwarderApp()
{
    static int argc = 1;
    static char name[] = "forwarder";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app =
        QCoreApplication::instance() != nullptr ? QCoreApplication::instance() : new QCoreApplication(argc, argv);
    return *app;
}

std::string idText(const UIWidgets::PanelId& id)
{
    return std::to_string(id.route()) + "," + std::to_string(id.courseIndex()) + "," + std::to_string(id.category()) +
           "," + std::to_string(id.subCategory()) + "," + std::to_string(id.index());
}

// Stands in for the GUI system object: one line per panel event.
class RecordingGui : public QObject {
public:
    RecordingGui() { setObjectName(QStringLiteral("GUISystem")); }
    bool event(QEvent* e) override
    {
        const auto* panel = dynamic_cast<UIWidgets::HUIEvent*>(e);
        if (panel == nullptr) {
            return QObject::event(e);
        }
        std::string line = idText(panel->panelId());
        if (e->type() == UIWidgets::HUIEncoderEvent::EncoderTick) {
            const auto* turn = static_cast<UIWidgets::HUIEncoderEvent*>(e);
            line += " turn " + std::to_string(turn->delta()) + (turn->isPressed() ? " pushed" : "");
        } else if (e->type() == UIWidgets::HUIButtonEvent::ButtonPress) {
            line += " press";
        } else if (e->type() == UIWidgets::HUIButtonEvent::ButtonRelease) {
            line += " release";
        }
        events.push_back(line);
        return true;
    }
    std::vector<std::string> events;
};

// The knob elements of both boards that carry the five knobs.
class Forwarder : public testing::Test {
protected:
    void SetUp() override
    {
        (void)forwarderApp();
        UIWidgets::HUIEventSenderCore::getInstance().reset();
        ASSERT_EQ(0u, UIWidgets::HUIEventSenderCore::getInstance().initialize(&gui, 30));
        for (unsigned int board : {TAVRIN::kBoardPNCOM, TAVRIN::kBoardPLCOM}) {
            const std::string prefix(TAVRIN::SubCpuTable[board]);
            for (unsigned int k = 0; k < TavrinHUIPanelEventForGUI::kKnobs; ++k) {
                Knob& knob = knobs[board == TAVRIN::kBoardPNCOM ? 0 : 1][k];
                knob.turn = app[board == TAVRIN::kBoardPNCOM ? 0 : 1].getElement(static_cast<unsigned char>(k), 12, 1);
                ASSERT_EQ(0, HUISYSTEM::_registElements(prefix.substr(0, prefix.size() - 1).c_str(),
                                                        TAVRIN::TavrinEncoderTable_USERKEY[k], {knob.turn, &knob.push}));
            }
        }
        stamp = 100;
    }
    void TearDown() override
    {
        (void)HUISYSTEM::_unregistElements("PNCOM");
        (void)HUISYSTEM::_unregistElements("PLCOM");
        UIWidgets::HUIEventSenderCore::getInstance().reset();
        (void)TavrinProductInfo::getInstance().setProductType(TavrinProductInfo::PRODUCT_NONE, false);
    }
    void turn(unsigned int board, unsigned int knob, signed char clicks)
    {
        (void)plio_test::exchange(app[board], {0x10, static_cast<unsigned char>(knob), static_cast<unsigned char>(clicks)},
                                  false);
        (void)app[board].notifyUpdateElement();
    }
    void push(unsigned int board, unsigned int knob, bool down)
    {
        stamp += 10;
        (void)knobs[board][knob].push.notify(down, stamp);
    }
    std::vector<std::string> delivered()
    {
        QCoreApplication::sendPostedEvents(&gui);
        std::vector<std::string> out = gui.events;
        gui.events.clear();
        return out;
    }

    struct Knob {
        HUISYSTEM::AppEncoderElement* turn = nullptr;
        HUISYSTEM::AppSwitchElement push;
    };
    zqtest::SteppedClock clock{5000};
    RecordingGui gui;
    PLIO::AppEncoder app[2]{PLIO::AppEncoder{TavrinHUIPanelEventForGUI::kKnobs},
                            PLIO::AppEncoder{TavrinHUIPanelEventForGUI::kKnobs}};
    Knob knobs[2][TavrinHUIPanelEventForGUI::kKnobs];
    unsigned int stamp = 100;
};

TEST(ForwarderIds, KnobIdsAndKeys)
{
    const char* const ids[] = {"0,0,12,0,0", "0,0,12,0,1", "0,0,12,0,2", "0,0,12,0,3", "2,0,8,0,0"};
    for (unsigned int k = 0; k < TavrinHUIPanelEventForGUI::kKnobs; ++k) {
        EXPECT_EQ(ids[k], idText(TavrinHUIPanelEventForGUI::knobId(k)));
    }
    EXPECT_FALSE(TavrinHUIPanelEventForGUI::knobId(5).isValid());
    EXPECT_EQ("PNCOM/Razuv&Azod", std::string(TavrinHUIPanelEventForGUI::knobKey(TAVRIN::kBoardPNCOM, 4).c_str()));
    EXPECT_EQ("PLCOM/UDefKnobA", std::string(TavrinHUIPanelEventForGUI::knobKey(TAVRIN::kBoardPLCOM, 0).c_str()));
}

TEST_F(Forwarder, TurnsWithPushHeldAndReleasesReachTheGui)
{
    ASSERT_EQ(0u, TavrinProductInfo::getInstance().setProductType(TavrinProductInfo::PRODUCT_ZQ8, false));
    TavrinHUIPanelEventForGUI forwarder;
    // Not forwarding yet: nothing reaches the GUI.
    push(0, 2, true);
    push(0, 2, false);
    EXPECT_TRUE(delivered().empty());

    ASSERT_EQ(0u, forwarder.startSendEvent());
    push(0, 2, true);
    turn(0, 2, 3);
    push(0, 2, false);
    push(0, 4, true);
    push(0, 4, false);
    EXPECT_EQ((std::vector<std::string>{"0,0,12,0,2 press", "0,0,12,0,2 turn 3 pushed", "0,0,12,0,2 release",
                                        "2,0,8,0,0 press", "2,0,8,0,0 release"}),
              delivered());
    // The push state is kept: a turn after the release carries no push.
    // (Turns closer than the sender's interval are merged.)
    clock.advance(40);
    turn(0, 2, -2);
    EXPECT_EQ(std::vector<std::string>{"0,0,12,0,2 turn -2"}, delivered());
    EXPECT_FALSE(forwarder.knobPushed(2));
    // The rack board's knobs are not watched on a ZQ8.
    push(1, 0, true);
    EXPECT_TRUE(delivered().empty());

    ASSERT_EQ(0u, forwarder.endSendEvent());
    push(0, 4, true);
    EXPECT_TRUE(delivered().empty());
}

TEST_F(Forwarder, OnARackOnlyThePanelBoardOfTheRackIsWatched)
{
    ASSERT_EQ(0u, TavrinProductInfo::getInstance().setProductType(TavrinProductInfo::PRODUCT_ZQRACK, false));
    TavrinHUIPanelEventForGUI forwarder;
    ASSERT_EQ(0u, forwarder.startSendEvent());
    push(0, 1, true);
    EXPECT_TRUE(delivered().empty());
    push(1, 1, true);
    push(1, 1, false);
    EXPECT_EQ((std::vector<std::string>{"0,0,12,0,1 press", "0,0,12,0,1 release"}), delivered());
}

TEST_F(Forwarder, EndingAfterTheModelChangedReleasesTheSameElements)
{
    ASSERT_EQ(0u, TavrinProductInfo::getInstance().setProductType(TavrinProductInfo::PRODUCT_ZQ4, false));
    {
        TavrinHUIPanelEventForGUI forwarder;
        ASSERT_EQ(0u, forwarder.startSendEvent());
        ASSERT_EQ(0u, TavrinProductInfo::getInstance().setProductType(TavrinProductInfo::PRODUCT_ZQRACK, false));
        ASSERT_EQ(0u, forwarder.endSendEvent());
    }
    // No element still points at the forwarder that is gone.
    push(0, 3, true);
    turn(0, 3, 1);
    EXPECT_TRUE(delivered().empty());
}

}  // namespace
