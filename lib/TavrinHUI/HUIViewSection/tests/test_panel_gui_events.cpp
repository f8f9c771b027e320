// The "HUI" thread with the GUI's panel-event sender: events held by the
// sender's coalescing reach the application's "GUISystem" object on the
// thread's 50 ms work, and a missing receiver sends nothing.
#include "TavrinHUI/HUIViewSection/TavrinHUIGUIEventSender.h"
#include "TavrinHUI/PanelSystem/TavrinHUIThread.h"
#include "TavrinHUI/PanelSystem/tests/PanelServiceRecorder.h"
#include "TavrinHUI/PanelSystem/tests/PanelTestSettings.h"
#include "TavrinCore/tests/TavrinTestThreads.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/HUIEventSender.h"
#include "UI/PLIO/ComPort/ICommPort.h"
#include "UI/PLIO/ComPort/UnderPort.h"

#include "PanelTreeSupport.h"
#include "zqtest/LogCapture.h"
#include "zqtest/Quiet.h"
#include "zqtest/SteppedClock.h"
#include "zqtest/SubCpuPanel.h"
#include "zqtest/SubCpuSimulator.h"
#include "zqtest/Wait.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace TAVRIN;

// The GUI system as far as panel events go: records the encoder deltas.
class RecordingGUISystem : public QObject {
public:
    explicit RecordingGUISystem(QObject* parent) : QObject(parent)
    {
        setObjectName(QString::fromLatin1(TavrinHUIGUIEventSender::kReceiverName));
    }
    bool event(QEvent* e) override
    {
        if (e->type() == UIWidgets::HUIEncoderEvent::EncoderTick) {
            deltas.push_back(static_cast<UIWidgets::HUIEncoderEvent*>(e)->delta());
            return true;
        }
        return QObject::event(e);
    }
    std::vector<int> deltas;
};

class GuiSenderServices : public panel_test::RecordingServices {
public:
    ITavrinHUIEventSender* createEventSender() override
    {
        ++created;
        return new TavrinHUIGUIEventSender();
    }
    int created = 0;
};

class PanelGuiEvents : public testing::Test {
protected:
    void SetUp() override
    {
        (void)viewsectiontest::coreApp();
        UIWidgets::HUIEventSenderCore::getInstance().reset();
        ASSERT_TRUE(sim.valid());
        ASSERT_TRUE(folder.ready());
        ASSERT_TRUE(folder.load("FIRMWARE"));
        COMM::setCommPortDevice(0, sim.path().c_str());
        PLIO::CommPortWrapperForUnderPort::resetStartupForTests();
        TavrinHUISystem::resetStartupCountersForTests();
        for (unsigned int i = 0; i < kHUIBoardCount; ++i) {
            panel.setPresent(gHUIBoards[i].address, i == HUI_PNCOM);
        }
    }
    void TearDown() override
    {
        COMM::setCommPortDevice(0, nullptr);
        UIWidgets::HUIEventSenderCore::getInstance().reset();
    }
    // Runs `body` while the thread runs; the thread's timers move only with
    // the stepped clock, so between steps the sender is the test's alone.
    void runThread(ITavrinHUIServiceFactory& services, const std::function<void(TavrinHUIThread&)>& body)
    {
        TavrinHUIThread hui(&services);
        ASSERT_EQ(0, hui.initialize("HUI", 0, 2, 20000, 20000, 100, 10, TMS::AbstractMessage::getNullDataMap()));
        tavrintest::TestSystem system;
        system.children.push_back(&hui);
        (void)zqtest::captureLog([&] {
            ASSERT_TRUE(system.startAll("System"));
            body(hui);
            (void)system.stop(TMS::AbstractMessage::getNullDataMap());
        });
    }
    // Stepped time passes `periods` of the thread's 50 ms work, a step at a
    // time once the thread has done with the last (what must come of it is
    // waited for by the test).
    void passGuiPeriods(unsigned int periods)
    {
        for (unsigned int i = 0; i < periods * 5; ++i) {
            ASSERT_TRUE(zqtest::waitForQuiet());
            clock.advance(10);
        }
    }

    zqtest::SteppedClock clock{300000};
    panel_test::PanelSettings folder;
    zqtest::SubCpuSimulator sim;
    zqtest::SubCpuPanel panel{sim, panel_test::allBoardAddresses()};
    UIWidgets::HUIEventSender sender;
    UIWidgets::PanelId knob{0, 0, 8, 0, 1};
};

TEST_F(PanelGuiEvents, TheThreadSendsHeldEventsToTheGuiSystem)
{
    RecordingGUISystem gui(&viewsectiontest::coreApp());
    GuiSenderServices services;
    runThread(services, [&](TavrinHUIThread& hui) {
        EXPECT_EQ(1, services.created);
        EXPECT_TRUE(hui.hasEventSender());
        // The first tick leaves at once, the next two are held (no time has
        // passed, under the 30 ms the thread asked for).
        EXPECT_EQ(0u, sender.sendEncoderEvent(knob, 1, 1, false, false));
        EXPECT_EQ(0u, sender.sendEncoderEvent(knob, 2, 1, false, false));
        EXPECT_EQ(0u, sender.sendEncoderEvent(knob, 3, 1, false, false));
        QCoreApplication::sendPostedEvents(&gui);
        EXPECT_EQ(std::vector<int>{1}, gui.deltas);

        passGuiPeriods(2);
        EXPECT_TRUE(zqtest::waitUntil([&] {
            QCoreApplication::sendPostedEvents(&gui);
            return gui.deltas.size() == 2;
        }));
        EXPECT_EQ((std::vector<int>{1, 5}), gui.deltas);
    });
    // Nothing more is held after the flush.
    QCoreApplication::sendPostedEvents(&gui);
    EXPECT_EQ((std::vector<int>{1, 5}), gui.deltas);
}

TEST_F(PanelGuiEvents, WithoutAGuiSystemNothingIsSent)
{
    GuiSenderServices services;
    runThread(services, [&](TavrinHUIThread& hui) {
        EXPECT_TRUE(hui.hasEventSender());
        EXPECT_EQ(0x80000000u, sender.sendEncoderEvent(knob, 1, 1, false, false));
        EXPECT_EQ(0x80000000u, sender.sendButtonEvent(knob, UIWidgets::HUIEventSenderCore::Press, false));
        passGuiPeriods(2);
    });
}

TEST_F(PanelGuiEvents, AFactoryWithoutASenderLeavesTheGuiAlone)
{
    RecordingGUISystem gui(&viewsectiontest::coreApp());
    panel_test::RecordingServices services;
    runThread(services, [&](TavrinHUIThread& hui) {
        EXPECT_FALSE(hui.hasEventSender());
        passGuiPeriods(2);
    });
    // The core was never given the receiver.
    EXPECT_EQ(0x80000000u, sender.sendEncoderEvent(knob, 1, 1, false, false));
}

}  // namespace
