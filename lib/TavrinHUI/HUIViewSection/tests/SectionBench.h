// The sections' bench: the real console tree under a panel system, keys
// and LEDs registered as panel elements by name, presses with time stamps
// and the panel timers stepped by a fake clock.
#ifndef TAVRINHUI_HUIVIEWSECTION_TESTS_SECTIONBENCH_H
#define TAVRINHUI_HUIVIEWSECTION_TESTS_SECTIONBENCH_H

#include "PanelTreeSupport.h"
#include "UI/HUISystem/hui_InputElements.h"
#include "UI/HUISystem/hui_LedElements.h"
#include "UI/PLIO/AppLed.h"
#include "zqtest/SteppedClock.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace sectionbench {

// A change notice with a value of the test's choosing, for values the
// tree's ranges keep out.
class FixedData : public ModelFramework::IModelData {
public:
    FixedData(const JVariant& value, unsigned char writer) : m_Value(value), m_Writer(writer) {}
    unsigned int state() const override { return 0; }
    bool isUserLevelPermitted(unsigned char) const override { return true; }
    unsigned int valueType(unsigned int*) const override { return 0; }
    const char* address(unsigned int*) const override { return ""; }
    size_t addressSize(unsigned int*) const override { return 0; }
    unsigned int chVector(std::vector<unsigned int>&) const override { return 0; }
    unsigned int setValue(const JVariant&, unsigned char) override { return 0x80000000u; }
    JVariant value(bool, unsigned char* writer, unsigned int*) const override
    {
        if (writer != nullptr) {
            *writer = m_Writer;
        }
        return m_Value;
    }
    JVariant defaultValue(unsigned int*) const override { return JVariant(); }
    JVariant nominalValue(unsigned int*) const override { return JVariant(); }
    JVariant minimumValue(unsigned int*) const override { return JVariant(); }
    JVariant maximumValue(unsigned int*) const override { return JVariant(); }
    unsigned int scalingValue(unsigned int*) const override { return 0; }
    JVariant stepValue(unsigned int*) const override { return JVariant(); }
    unsigned int kind(unsigned int*) const override { return 0; }
    unsigned int registerObserver(ModelFramework::IModelDataObserver&) override { return 0; }
    unsigned int unregisterObserver(ModelFramework::IModelDataObserver&) override { return 0; }
    unsigned int release() override { return 0; }

private:
    JVariant m_Value;
    unsigned char m_Writer;
};

// One key of the simulated panel: its switch and its LED.
struct BenchKey {
    HUISYSTEM::AppSwitchElement key;
    paneltest::RecordingLed led;
    unsigned int colour() const { return static_cast<unsigned int>(led.color(nullptr)); }
};

class SectionBench : public testing::Test {
protected:
    void SetUp() override
    {
        tree.open();
        if (HasFatalFailure()) {
            return;
        }
        console = tree.console;
        // Roots some sections read beside the panel tree's own.
        for (const char* root : {"FX", "StaticSetup"}) {
            MMS::IField* field = console->field(root);
            ASSERT_NE(nullptr, field) << root;
            (void)field->subscribe(0, viewsectiontest::kPanelSubscriber, 1, false);
            tree.cores.emplace_back(
                new ModelFramework::ModelCore(*field, true, nullptr, viewsectiontest::kPanelSubscriber));
            const std::string name = std::string("/") + root;
            (void)tree.models.addModelName(name.c_str());
            ASSERT_EQ(0u, tree.models.installModel(*tree.cores.back(), name.c_str()));
        }
    }
    void TearDown() override
    {
        for (const std::string& board : boards) {
            (void)HUISYSTEM::_unregistElements(board.c_str());
        }
        tree.close();
    }
    // The key and LED of "BOARD/Name", registered once.
    BenchKey& key(const std::string& element)
    {
        auto found = keys.find(element);
        if (found != keys.end()) {
            return *found->second;
        }
        std::unique_ptr<BenchKey>& made = keys[element];
        made.reset(new BenchKey);
        const size_t slash = element.find('/');
        const std::string board = element.substr(0, slash);
        boards.insert(board);
        EXPECT_EQ(0, HUISYSTEM::_registElements(board.c_str(), element.substr(slash + 1).c_str(),
                                                {&made->key, &made->led}))
            << element;
        return *made;
    }
    // An LED chain of `count` LEDs under "BOARD/Name" on the bench's LED
    // application, registered once.
    HUISYSTEM::ILEDsElement* chain(const std::string& element, unsigned int count)
    {
        auto found = chains.find(element);
        if (found != chains.end()) {
            return found->second;
        }
        std::vector<unsigned short> leds(count);
        for (unsigned int i = 0; i < count; ++i) {
            leds[i] = static_cast<unsigned short>(nextLed++);
        }
        HUISYSTEM::AppLedsElement* made = ledApp.getElement(16, count, leds.data(), nullptr);
        chains[element] = made;
        const size_t slash = element.find('/');
        const std::string board = element.substr(0, slash);
        boards.insert(board);
        EXPECT_EQ(0, HUISYSTEM::_registElements(board.c_str(), element.substr(slash + 1).c_str(), {made})) << element;
        return made;
    }
    // '#' for each lit LED of a chain, '.' for each dark one, bottom first.
    std::string lit(const std::string& element)
    {
        HUISYSTEM::ILEDsElement* leds = chains[element];
        std::string out;
        if (leds == nullptr) {
            return out;
        }
        std::vector<Expression::ColorFormat> colours(leds->staticSize());
        (void)leds->getColors(colours.data(), colours.size());
        for (const auto& colour : colours) {
            out += static_cast<unsigned int>(colour) != 0 ? '#' : '.';
        }
        return out;
    }
    // Press or release at the clock's time; the tree's notices follow.
    void press(const std::string& element, bool down)
    {
        (void)key(element).key.notify(down, clock.ms());
        tree.notify();
    }
    void tap(const std::string& element)
    {
        press(element, true);
        press(element, false);
    }
    // Steps the clock in 10 ms steps, running the panel timers at each.
    void run(unsigned int ms)
    {
        for (unsigned int done = 0; done < ms; done += 10) {
            clock.advance(10);
            (void)tree.system.run();
            tree.notify();
        }
    }
    unsigned int write(const char* root, const char* path, std::vector<unsigned int> channels, const JVariant& value)
    {
        const unsigned int result = tree.set(root, path, std::move(channels), value);
        tree.notify();
        return result;
    }
    unsigned int readU(const char* address, unsigned char* tag = nullptr)
    {
        return tree.read(address, tag).toUInt32();
    }

    zqtest::SteppedClock clock{50000};
    viewsectiontest::PanelTree tree;
    tavrintest::Console* console = nullptr;
    std::map<std::string, std::unique_ptr<BenchKey>> keys;
    PLIO::AppLed ledApp{512, 16, 64};
    unsigned int nextLed = 0;
    std::map<std::string, HUISYSTEM::ILEDsElement*> chains;
    std::set<std::string> boards;
};

}  // namespace sectionbench

#endif
