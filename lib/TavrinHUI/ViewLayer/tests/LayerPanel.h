// The panel system with the real service factory over the simulated panel
// of one console model, on the console's real parameter tree, with a
// recording "GUISystem" object standing in for the GUI. The test thread
// plays the panel thread on a stepped clock.
#ifndef TAVRINHUI_VIEWLAYER_TESTS_LAYERPANEL_H
#define TAVRINHUI_VIEWLAYER_TESTS_LAYERPANEL_H

#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinHUI/PanelSystem/tests/PanelEventFlags.h"
#include "TavrinCore/tests/TavrinTestConsole.h"
#include "TavrinHUI/PanelSystem/TavrinHUIBoards.h"
#include "TavrinHUI/PanelSystem/TavrinHUIElementsAssign.h"
#include "TavrinHUI/PanelSystem/TavrinHUISystem.h"
#include "TavrinHUI/PanelSystem/tests/PanelTestSettings.h"
#include "TavrinHUI/ViewLayer/TavrinHUIServiceFactory.h"
#include "TavrinHUI/ViewLayer/TavrinHUIViewLayerBase.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/HUIEventSenderCore.h"
#include "UI/HUISystem/hui_PanelTimerController.h"
#include "UI/PLIO/ComPort/ICommPort.h"
#include "UI/PLIO/ComPort/UnderPort.h"

#include "zqtest/LogCapture.h"
#include "zqtest/SteppedClock.h"
#include "zqtest/Quiet.h"
#include "zqtest/SubCpuPanel.h"
#include "zqtest/SubCpuSimulator.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace layertest {

inline QCoreApplication& layerApp()
{
    static int argc = 1;
    static char name[] = "viewlayer";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app =
        QCoreApplication::instance() != nullptr ? QCoreApplication::instance() : new QCoreApplication(argc, argv);
    return *app;
}

// The application's "GUISystem" object: one line per panel event.
class LayerGuiRecorder : public QObject {
public:
    explicit LayerGuiRecorder(QObject* parent) : QObject(parent) { setObjectName(QStringLiteral("GUISystem")); }
    bool event(QEvent* e) override
    {
        const auto* panel = dynamic_cast<UIWidgets::HUIEvent*>(e);
        if (panel == nullptr) {
            return QObject::event(e);
        }
        const UIWidgets::PanelId& id = panel->panelId();
        std::string line = std::to_string(id.route()) + "," + std::to_string(id.courseIndex()) + "," +
                           std::to_string(id.category()) + "," + std::to_string(id.subCategory()) + "," +
                           std::to_string(id.index());
        if (e->type() == UIWidgets::HUIEncoderEvent::EncoderTick) {
            const auto* turn = static_cast<const UIWidgets::HUIEncoderEvent*>(e);
            line += " turn " + std::to_string(turn->delta()) + (turn->isPressed() ? " pushed" : "");
        } else if (e->type() == UIWidgets::HUIButtonEvent::ButtonPress) {
            line += " press";
        } else if (e->type() == UIWidgets::HUIButtonEvent::ButtonRelease) {
            line += " release";
        } else if (e->type() == UIWidgets::HUIButtonEvent::ButtonHold) {
            line += " hold";
        } else if (e->type() == UIWidgets::HUIButtonEvent::ButtonRepeat) {
            line += " repeat";
        }
        events.push_back(line);
        return true;
    }
    std::vector<std::string> events;
};

// A foot pedal the test steps on: the panel system polls it every turn.
class SimulatedPedal : public TAVRIN::ITavrinHUIFootSw {
public:
    explicit SimulatedPedal(const std::atomic<bool>& down) : m_Down(down) {}
    unsigned int initialize() override { return 0; }
    unsigned int open() override { return 0; }
    unsigned int close() override { return 0; }
    unsigned int finalize() override { return 0; }
    bool getFootSwOnOff() override { return m_Down.load(); }

private:
    const std::atomic<bool>& m_Down;
};

// The real factory; remembers the layer it made. With `pedal` set the
// panel has a foot pedal the test works.
class LayerServices : public TAVRIN::TavrinHUIServiceFactory {
public:
    TAVRIN::ITavrinHUIFootSw* createFootSw() override
    {
        return pedal ? new SimulatedPedal(pedalDown) : TAVRIN::TavrinHUIServiceFactory::createFootSw();
    }
    bool pedal = false;
    std::atomic<bool> pedalDown{false};
    HUISYSTEM::HUIView* createBaseLayer(HUISYSTEM::ViewInfo& info, HUISYSTEM::HUIObject* parent) override
    {
        HUISYSTEM::HUIView* view = TAVRIN::TavrinHUIServiceFactory::createBaseLayer(info, parent);
        layer = static_cast<TAVRIN::TavrinHUIViewLayerBase*>(view);
        ++layersMade;
        return view;
    }
    TAVRIN::TavrinHUIViewLayerBase* layer = nullptr;
    int layersMade = 0;
};

using LayerObserver = panel_test::PanelEventFlags;

struct LayerModel {
    const char* name;
    unsigned int product;
    std::vector<unsigned int> boards;
    unsigned int strips;
};

inline std::vector<LayerModel> layerModels()
{
    using TAVRIN::TavrinProductInfo;
    return {
        {"ZQ8", TavrinProductInfo::PRODUCT_ZQ8,
         {TAVRIN::HUI_PNCOM, TAVRIN::HUI_PNFD8_1, TAVRIN::HUI_PNFD8_2, TAVRIN::HUI_PNFD8_3, TAVRIN::HUI_PNFD8_4,
          TAVRIN::HUI_PNFD8_D},
         32},
        {"ZQ6", TavrinProductInfo::PRODUCT_ZQ6,
         {TAVRIN::HUI_PNCOM, TAVRIN::HUI_PNFD8_2, TAVRIN::HUI_PNFD8_3, TAVRIN::HUI_PNFD8_4}, 24},
        {"ZQ4", TavrinProductInfo::PRODUCT_ZQ4,
         {TAVRIN::HUI_PNCOM, TAVRIN::HUI_PNFD8_3, TAVRIN::HUI_PNFD8_4, TAVRIN::HUI_PNFD8_D}, 16},
        {"ZQRACK", TavrinProductInfo::PRODUCT_ZQRACK, {TAVRIN::HUI_PLCOM}, 0},
    };
}

class LayerPanel {
public:
    // Call from SetUp (gtest assertions): the panel of the model up and
    // running, the tree ready, the contents (the base layer) built: by hand,
    // or as the panel thread builds them at its device-initialisation event
    // (then the next tree builds them again too).
    void open(const LayerModel& model, bool atDeviceInit = false)
    {
        (void)layerApp();
        ASSERT_TRUE(sim.valid());
        ASSERT_TRUE(folder.ready());
        COMM::setCommPortDevice(0, sim.path().c_str());
        PLIO::CommPortWrapperForUnderPort::resetStartupForTests();
        TAVRIN::TavrinHUISystem::resetStartupCountersForTests();
        UIWidgets::HUIEventSenderCore::getInstance().reset();
        ASSERT_EQ(0u, UIWidgets::HUIEventSenderCore::getInstance().initialize(&gui, 30));
        console = &tavrintest::Console::get(tavrintest::editorRoots());
        ASSERT_TRUE(folder.load("FIRMWARE"));
        for (unsigned int i = 0; i < TAVRIN::kHUIBoardCount; ++i) {
            const bool on = std::find(model.boards.begin(), model.boards.end(), i) != model.boards.end();
            panel.setPresent(TAVRIN::gHUIBoards[i].address, on);
        }
        log = zqtest::captureLog([&] {
            ASSERT_EQ(0u, system.initialize(observer, &timers));
            ASSERT_TRUE(turnUntil([&] { return system.startupState() == 5; }));
            ASSERT_EQ(0u, system.onChangeMMSStatus(1));
            if (atDeviceInit) {
                ASSERT_EQ(0u, system.onReceiveDevInitEvent());
                ASSERT_TRUE(system.isContentsAllowed());
            } else {
                ASSERT_EQ(0u, system.prepareOLED());
                ASSERT_EQ(0u, system.buildHUIContents());
            }
        });
        ASSERT_EQ(model.product, TAVRIN::TavrinProductInfo::getInstance().productType()) << log;
        ASSERT_NE(nullptr, services.layer) << log;
    }
    void close()
    {
        (void)zqtest::captureLog([&] { (void)system.finalize(); });
        COMM::setCommPortDevice(0, nullptr);
        UIWidgets::HUIEventSenderCore::getInstance().reset();
        // The fields stay for the next test (see test_main_env.cpp): the
        // values this test wrote go back to what the next one expects.
        for (auto reset = resets.rbegin(); reset != resets.rend(); ++reset) {
            (*reset)();
        }
    }
    // One 10 ms turn of the panel thread; false when the link did not come
    // to rest, and the turns that wait stop there: every later turn would
    // wait as long again, and the test would end in the runner's time-out
    // instead of its failure.
    bool round()
    {
        clock.advance(10);
        (void)system.run(clock.ms());
        // The link carries what the turn queued, and the boards' answers.
        if (!zqtest::settleLine(sim)) {
            ADD_FAILURE() << "the link never came to rest";
            return false;
        }
        if (observer.subCpuEvent.exchange(false)) {
            (void)system.onUserOperationDetected(clock.ms());
            (void)system.onReceiveSubCPUEvent();
        }
        if (observer.huiEvent.exchange(false)) {
            (void)system.onReceiveHUIEvent();
        }
        (void)timers.trigger();
        // The tree's change notices, as the panel thread gets them.
        if (system.isModelCoreBuilt()) {
            (void)system.onChangeMMSParam();
        }
        return true;
    }
    // Turns until the condition holds.
    bool turnUntil(const std::function<bool()>& condition, unsigned int most = 20000)
    {
        for (unsigned int i = 0; i < most; ++i) {
            if (!round()) {
                return false;
            }
            if (condition()) {
                return true;
            }
        }
        return false;
    }
    // A board's report, taken in by the panel's next turn once the link's
    // thread has it.
    bool reportIn(bool sent)
    {
        if (!zqtest::reportIn(sent, observer.subCpuEvent)) {
            return false;
        }
        return round();
    }
    void turns(unsigned int count)
    {
        for (unsigned int i = 0; i < count; ++i) {
            if (!round()) {
                return;
            }
        }
    }
    // A write by another client of the tree, then the tree's change notice.
    unsigned int write(const char* root, const char* path, std::vector<unsigned int> channels, const JVariant& value)
    {
        const JVariant before = console->get(root, path, channels);
        const std::string r(root), p(path);
        resets.push_back([this, r, p, channels, before] { (void)console->set(r, p.c_str(), channels, before); });
        const unsigned int rc = console->set(root, path, std::move(channels), value);
        (void)zqtest::captureLog([&] { (void)system.onChangeMMSParam(); });
        return rc;
    }
    std::vector<std::string> guiEvents()
    {
        QCoreApplication::sendPostedEvents(&gui);
        std::vector<std::string> out = gui.events;
        gui.events.clear();
        return out;
    }
    TAVRIN::TavrinHUIViewLayerBase& layer() { return *services.layer; }

    // Panel inputs by element name ("PNFD8_2/Sel1", "PNCOM/UDefKnobA"): the
    // board of the name's prefix sends the key (or a knob's push) or a turn.
    bool pressKey(const std::string& name, bool down)
    {
        const TAVRIN::TavrinHUIBoardDescription* board = boardOf(name);
        const std::string element = name.substr(name.find('/') + 1);
        if (board == nullptr) {
            return false;
        }
        for (unsigned int i = 0; i < board->assign->switches.count; ++i) {
            if (element == board->assign->switches.rows[i].name) {
                return reportIn(panel.board(board->address)
                                    .pressKey(static_cast<unsigned char>(board->assign->switches.rows[i].switchNo), down));
            }
        }
        for (unsigned int i = 0; i < board->assign->encoders.count; ++i) {
            if (element == board->assign->encoders.rows[i].name) {
                return reportIn(panel.board(board->address)
                                    .pressKey(static_cast<unsigned char>(board->assign->encoders.rows[i].switchNo), down));
            }
        }
        ADD_FAILURE() << "no key " << name;
        return false;
    }
    bool turnKnob(const std::string& name, signed char clicks)
    {
        const TAVRIN::TavrinHUIBoardDescription* board = boardOf(name);
        const std::string element = name.substr(name.find('/') + 1);
        for (unsigned int i = 0; board != nullptr && i < board->assign->encoders.count; ++i) {
            if (element == board->assign->encoders.rows[i].name) {
                return reportIn(panel.board(board->address)
                                    .turnEncoder(static_cast<unsigned char>(board->assign->encoders.rows[i].encoder), clicks));
            }
        }
        ADD_FAILURE() << "no knob " << name;
        return false;
    }
    static const TAVRIN::TavrinHUIBoardDescription* boardOf(const std::string& name)
    {
        const std::string prefix = name.substr(0, name.find('/'));
        for (const TAVRIN::TavrinHUIBoardDescription& board : TAVRIN::gHUIBoards) {
            if (prefix == board.name && board.assign != nullptr) {
                return &board;
            }
        }
        ADD_FAILURE() << "no board for " << name;
        return nullptr;
    }

    zqtest::SteppedClock clock{100000};
    panel_test::PanelSettings folder;
    zqtest::SubCpuSimulator sim;
    zqtest::SubCpuPanel panel{sim, panel_test::allBoardAddresses()};
    LayerGuiRecorder gui{&layerApp()};
    LayerServices services;
    LayerObserver observer;
    HUISYSTEM::PanelTimerController timers;
    TAVRIN::TavrinHUISystem system{&services};
    tavrintest::Console* console = nullptr;
    std::string log;
    std::vector<std::function<void()>> resets;
};

}  // namespace layertest

#endif
