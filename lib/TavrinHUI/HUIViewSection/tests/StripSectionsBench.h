// Panel sections on the console's real parameter tree and the panel's real
// boards: each board's elements registered from its element table (no
// link), keys pressed and LEDs read as the board's applications see them,
// a console model chosen per test and a stepped clock for the timers.
#ifndef TAVRINHUI_HUIVIEWSECTION_TESTS_STRIPSECTIONSBENCH_H
#define TAVRINHUI_HUIVIEWSECTION_TESTS_STRIPSECTIONSBENCH_H

#include "ModelFramework/IModelData.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinHUI/PanelSystem/TavrinHUIBoards.h"
#include "TavrinHUI/PanelSystem/TavrinHUISubCPU.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/HUISystem/hui_HUIEntity.h"
#include "UI/HUISystem/hui_InputElements.h"
#include "UI/HUISystem/hui_LedElements.h"
#include "UI/HUISystem/hui_PanelTimerController.h"
#include "UI/PLIO/tests/PanelLinkSupport.h"

#include "PanelTreeSupport.h"
#include "zqtest/SteppedClock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>

#include <memory>
#include <string>
#include <vector>

namespace stripsections {

// Stands in for the GUI: records the panel events that reach it as
// "press route.category.sub.index" and "turn ... ticks [held]".
class RecordingGui : public QObject {
public:
    // Ordinary Qt events go on to QObject so they keep their normal handling. Panel events become
    // one line of text each, in order of arrival, and are reported as handled, so a test can
    // compare the whole vector.
    bool event(QEvent* e) override
    {
        if (!UIWidgets::HUIEvent::isPanelType(e->type())) {
            return QObject::event(e);
        }
        // The type check above has to come first: static_cast checks nothing, and only a panel
        // event carries a panel id.
        const UIWidgets::PanelId id = static_cast<UIWidgets::HUIEvent*>(e)->panelId();
        const std::string where = std::to_string(id.route()) + "." + std::to_string(id.category()) + "." +
                                  std::to_string(id.subCategory()) + "." + std::to_string(id.index());
        if (e->type() == UIWidgets::HUIButtonEvent::ButtonPress) {
            events.push_back("press " + where);
        } else if (e->type() == UIWidgets::HUIButtonEvent::ButtonRelease) {
            events.push_back("release " + where);
        } else if (e->type() == UIWidgets::HUIEncoderEvent::EncoderTick) {
            const auto* turn = static_cast<UIWidgets::HUIEncoderEvent*>(e);
            // The tick count keeps its sign, and " held" is added only when the encoder was
            // pressed while it turned.
            events.push_back("turn " + where + " " + std::to_string(turn->delta()) + (turn->isPressed() ? " held" : ""));
        }
        return true;
    }
    std::vector<std::string> events;
};

// SetUp opens the tree; a test then chooses a model, registers the boards it needs and drives keys
// by full element name. The lookups search the panel's element registry, so they find nothing for
// a board that was not registered.
class SectionBench : public testing::Test {
protected:
    void SetUp() override
    {
        // Saved before the tree is opened, because gtest runs TearDown even when SetUp fails, and
        // the restore there needs a valid value.
        m_SavedModel = TAVRIN::TavrinProductInfo::getInstance().productType();
        tree.open();
        // An ASSERT inside open() only returns from open(), so the failure has to be asked for
        // here before the console pointer is used.
        if (HasFatalFailure()) {
            return;
        }
        // The brightness settings the sections follow.
        MMS::IField* field = tree.console->field("StaticSetup");
        ASSERT_NE(nullptr, field);
        (void)field->subscribe(0, viewsectiontest::kPanelSubscriber, 1, false);
        // Appended to the tree's own list, so that tree.notify() serves this core too and
        // tree.close() uninstalls it.
        tree.cores.emplace_back(
            new ModelFramework::ModelCore(*field, true, nullptr, viewsectiontest::kPanelSubscriber));
        (void)tree.models.addModelName("/StaticSetup");
        ASSERT_EQ(0u, tree.models.installModel(*tree.cores.back(), "/StaticSetup"));
    }
    void TearDown() override
    {
        // The boards go first, while the owner, the timers and the tree still exist.
        for (auto& board : boards) {
            (void)board->finalize();
        }
        boards.clear();
        tree.close();
        (void)TAVRIN::TavrinProductInfo::getInstance().setProductType(m_SavedModel, false);
    }
    // 1 ZQ8, 2 ZQ6, 3 ZQ4, 4 ZQ-RACK.
    void model(unsigned int type) { ASSERT_EQ(0u, TAVRIN::TavrinProductInfo::getInstance().setProductType(type, false)); }
    // Registers the elements of one board (TAVRIN::HUI_PNCOM ...).
    void board(unsigned int index)
    {
        // The index is used unchecked, so pass one of the TAVRIN::HUI_ board constants.
        const TAVRIN::TavrinHUIBoardDescription& d = TAVRIN::gHUIBoards[index];
        boards.emplace_back(new TAVRIN::TavrinHUISubCPU());
        // A failed ASSERT leaves only this function; the calling test runs on unless it checks for
        // a fatal failure itself.
        ASSERT_EQ(0u, boards.back()->initialize(d.name, 0, 3, d.address, *d.info, *d.assign, &owner, nullptr, &timers))
            << d.name;
    }
    void allBoards()
    {
        for (unsigned int index : {TAVRIN::HUI_PNCOM, TAVRIN::HUI_PNFD8_1, TAVRIN::HUI_PNFD8_2, TAVRIN::HUI_PNFD8_3,
                                   TAVRIN::HUI_PNFD8_4}) {
            board(index);
        }
    }
    static std::vector<HUISYSTEM::IUnknownElement*> elements(const std::string& name)
    {
        HUISYSTEM::HUIEntityStack* stack = HUISYSTEM::_getEntityStack(HUISYSTEM::HUIString(name.c_str()));
        // An unknown name gives an empty list, so the lookups below fall through to their "not
        // found" results.
        return stack == nullptr ? std::vector<HUISYSTEM::IUnknownElement*>() : stack->getElements();
    }
    static HUISYSTEM::AppSwitchElement* key(const std::string& name)
    {
        for (HUISYSTEM::IUnknownElement* e : elements(name)) {
            // dynamic_cast turns a null entry into null, so no check is needed here, unlike in
            // colour(), which calls a method on the entry.
            if (auto* sw = dynamic_cast<HUISYSTEM::AppSwitchElement*>(e)) {
                return sw;
            }
        }
        return nullptr;
    }
    // The colour an element's LED shows; 0xDEAD when it has none.
    static unsigned int colour(const std::string& name)
    {
        for (HUISYSTEM::IUnknownElement* e : elements(name)) {
            if (e == nullptr) {
                continue;
            }
            if (auto* led = e->getElementAs<HUISYSTEM::ILEDElement>("ILEDElement")) {
                return static_cast<unsigned int>(led->color(nullptr));
            }
        }
        return 0xDEADu;
    }
    // The blink type an element's LED is driven with; 0xDEAD when it has
    // no LED of the board's own.
    static unsigned int blink(const std::string& name)
    {
        for (HUISYSTEM::IUnknownElement* e : elements(name)) {
            // Asks for the concrete board LED, since the blink type is read from its slot 0; an
            // element offering only the LED interface is passed over.
            if (auto* led = dynamic_cast<HUISYSTEM::AppLedElement*>(e)) {
                return static_cast<unsigned int>(led->slot(0).blinkType);
            }
        }
        return 0xDEADu;
    }
    void press(const std::string& name, bool down)
    {
        HUISYSTEM::AppSwitchElement* sw = key(name);
        ASSERT_NE(nullptr, sw) << name;
        // Event stamps advance by 10 per press or release and are independent of the stepped
        // clock, so a tap moves no timer.
        stamp += 10;
        (void)sw->notify(down, stamp);
        tree.notify();
    }
    void tap(const std::string& name)
    {
        press(name, true);
        press(name, false);
    }
    // Time passes; the panel's timers run.
    void elapse(unsigned int ms)
    {
        for (unsigned int done = 0; done < ms; ++done) {
            // The timers run at each single millisecond, so one that falls due midway runs at its
            // own time and can start another within the same call. The tree's notices are
            // delivered once, at the end.
            clock.advance(1);
            (void)tree.system.run();
        }
        tree.notify();
    }
    unsigned int set(const char* root, const char* path, std::vector<unsigned int> channels, const JVariant& value)
    {
        const unsigned int result = tree.set(root, path, std::move(channels), value);
        tree.notify();
        return result;
    }
    unsigned int selected(unsigned char* tag = nullptr)
    {
        return tree.read("/ConsoleSetup/Common:0/SelectedCH:0", tag).toUInt32();
    }

    // Declared before the tree and the timers, so it is built before them and destroyed after
    // them.
    zqtest::SteppedClock clock{20000};
    viewsectiontest::PanelTree tree;
    HUISYSTEM::PanelTimerController timers;
    plio_test::Owner owner;
    std::vector<std::unique_ptr<TAVRIN::TavrinHUISubCPU>> boards;
    unsigned int stamp = 100;

private:
    TAVRIN::TavrinProductInfo::ProductType m_SavedModel = 0;
};

}  // namespace stripsections

#endif
