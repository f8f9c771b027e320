// Shared pieces of the panel framework tests: a small "Panel" model on a
// real field with an expression under kind 12, a panel system on its own
// mutex, and an LED element that records what it is told.
#ifndef UI_HUISYSTEM_TESTS_PANELTESTSUPPORT_H
#define UI_HUISYSTEM_TESTS_PANELTESTSUPPORT_H

#include "Expression/DefaultExpression.h"
#include "Expression/ExpressionCollection.h"
#include "ModelFramework/ModelCore.h"
#include "ModelFramework/tests/ModelTestSupport.h"
#include "UI/HUISystem/hui_Element.h"
#include "UI/HUISystem/hui_HUISystem.h"
#include "UI/HUISystem/hui_PNLMutex.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace paneltest {

// Panel (depth 2):
//   Wide 0..1000, Knob 0..100, Step -10..10, Flat 5..5, Gain -100..100 (kind 12),
//   Ratio float 0..1, Top 0..2147483647, Half 0..1073741823, Full -2147483648..2147483647
//   Key[4]: On 0..30, Lock 0..1
inline const char* panelDescriptor()
{
    // Adjacent literals join into one XML text. Knob, Ratio, On and Lock give no minimum; their
    // lower limit is the 0 listed above. Limits that tests rely on have to be changed both here
    // and in that list.
    return "<function name=\"Panel\" version=\"01.00.00\" collections=\"8\" parameters=\"16\" datasize=\"0\" "
           "stringsize=\"64\">\n"
           "<collections>\n"
           " <parameter name=\"Wide\" type=\"int32_t\"><minimum>0</minimum><maximum>1000</maximum>"
           "<default>500</default></parameter>\n"
           " <parameter name=\"Knob\" type=\"int32_t\"><maximum>100</maximum><default>50</default></parameter>\n"
           " <parameter name=\"Step\" type=\"int32_t\"><minimum>-10</minimum><maximum>10</maximum>"
           "<default>0</default></parameter>\n"
           " <parameter name=\"Flat\" type=\"int32_t\"><minimum>5</minimum><maximum>5</maximum>"
           "<default>5</default></parameter>\n"
           " <parameter name=\"Gain\" type=\"int32_t\"><minimum>-100</minimum><maximum>100</maximum>"
           "<default>0</default><kind>12</kind></parameter>\n"
           " <parameter name=\"Ratio\" type=\"float\"><maximum>1</maximum><default>0.5</default></parameter>\n"
           " <parameter name=\"Top\" type=\"int32_t\"><minimum>0</minimum><maximum>2147483647</maximum>"
           "<default>0</default></parameter>\n"
           " <parameter name=\"Half\" type=\"int32_t\"><minimum>0</minimum><maximum>1073741823</maximum>"
           "<default>0</default></parameter>\n"
           " <parameter name=\"Full\" type=\"int32_t\"><minimum>-2147483648</minimum><maximum>2147483647</maximum>"
           "<default>0</default></parameter>\n"
           " <collection name=\"Key\" arraysize=\"4\">\n"
           "  <parameter name=\"On\" type=\"int32_t\"><maximum>30</maximum><default>0</default></parameter>\n"
           "  <parameter name=\"Lock\" type=\"uint8_t\"><maximum>1</maximum><default>0</default></parameter>\n"
           " </collection>\n"
           "</collections>\n"
           "</function>\n";
}

const unsigned int kGainKind = 12;

// One model of the panel with its expressions.
struct PanelModel {
    // The core is built on the field, so it exists only if makeField delivered one. data(),
    // write() and read() go straight through core and need it to be there.
    PanelModel() : field(mftest::makeField(panelDescriptor(), "Panel")), expression(30, 330)
    {
        if (field) {
            core.reset(new ModelFramework::ModelCore(*field, true, nullptr, mftest::kGuiSubscriber));
        }
        (void)expressions.add(kGainKind, expression);
    }
    // A counted reference; the caller releases it.
    ModelFramework::IModelData* data(const char* address)
    {
        // The result code of the lookup is dropped, so the null set here is what tells write() and
        // read() that an address was not found.
        ModelFramework::IModelData* out = nullptr;
        (void)core->getModelData(out, address, std::strlen(address));
        return out;
    }
    // A write as another writer (tag 0) would make it; the notice follows
    // at the next notify, as on the panel thread.
    unsigned int write(const char* address, const JVariant& value, unsigned char tag = 0)
    {
        ModelFramework::IModelData* item = data(address);
        // An unknown address gives the general failure code, and there is no reference to release.
        if (item == nullptr) {
            return 0x80000000u;
        }
        // The result is kept in a local because the reference is given back before returning; item
        // must not be used after the release.
        const unsigned int result = item->setValue(value, tag);
        (void)item->release();
        return result;
    }
    JVariant read(const char* address, unsigned char* tag = nullptr)
    {
        ModelFramework::IModelData* item = data(address);
        if (item == nullptr) {
            return JVariant();
        }
        // The value is taken out while the reference is still held. The optional tag pointer is
        // passed on, so a caller can also learn which writer's tag came with the value. An unknown
        // address gives a default JVariant and leaves the tag untouched.
        JVariant value = item->value(false, tag, nullptr);
        (void)item->release();
        return value;
    }

    // Declaration order matters: members are destroyed in reverse, so the core goes before the
    // field it was built on, and the collection goes before the expression that was added to it.
    std::unique_ptr<MMS::IField> field;
    std::unique_ptr<ModelFramework::ModelCore> core;
    Expression::DefaultExpression expression;
    Expression::ExpressionCollection expressions;
};

class CountingEventObserver : public HUISYSTEM::IHUIEventObserver {
public:
    // The counter is atomic, so events may be counted on one thread while a test reads the number
    // on another.
    void onSentHUIEvent() override { ++sent; }
    std::atomic<int> sent{0};
};

// A panel system initialised as the panel thread does it.
struct PanelSystem {
    PanelSystem() : mutex("HUISystem", nullptr)
    {
        // The outcome is stored instead of asserted, since a constructor returns nothing; a test
        // checks initialized before it uses the system.
        initialized = system.initialize(mutex, 10, observer, *model.core, model.expressions);
    }
    // The system is handed the model's core and expressions, the mutex and the observer. It is
    // declared after them, so it is built last and destroyed first, while they all still exist.
    PanelModel model;
    HUISYSTEM::PNLMutex mutex;
    CountingEventObserver observer;
    HUISYSTEM::HUISystem system;
    // Starts as a failure code, so it reads as success only once initialize has returned one.
    unsigned int initialized = 0x80000000u;
};

// An LED that records each call as text.
class RecordingLed : public HUISYSTEM::IUnknownElement, public HUISYSTEM::ILEDElement {
public:
    unsigned int queryInterface(const char* interfaceName, HUISYSTEM::IHUIElement*& out) override
    {
        // The out face is cleared first, so a refused query leaves null. The name must match
        // exactly, case included, and a null name is caught before strcmp would read it.
        out = nullptr;
        if (interfaceName == nullptr || std::strcmp(interfaceName, "ILEDElement") != 0) {
            return HUISYSTEM::kElementInvalid;
        }
        // With two base classes the face has to be taken through the ILEDElement base, so that a
        // caller can cast it back to that interface.
        out = static_cast<HUISYSTEM::ILEDElement*>(this);
        return 0;
    }
    unsigned int registerObserver(HUISYSTEM::IHUIElementObserver& o) override
    {
        // A later observer simply replaces the one held; nothing is refused here.
        observer = &o;
        return 0;
    }
    unsigned int unregisterObserver(HUISYSTEM::IHUIElementObserver& o) override
    {
        // Only the observer currently held is dropped. Another one leaving changes nothing, yet
        // gets 0 as well.
        if (observer == &o) {
            observer = nullptr;
        }
        return 0;
    }
    // Second observers are accepted but not kept, so the observer member shows only what
    // registerObserver was given.
    unsigned int registerSecondObserver(HUISYSTEM::IHUIElementObserver&) override { return 0; }
    unsigned int unregisterSecondObserver(HUISYSTEM::IHUIElementObserver&) override { return 0; }

    unsigned int setColor(const Expression::ColorFormat& colour) override
    {
        m_Colour = colour;
        char text[32];
        // Eight hex digits with leading zeros keep the text comparable: a colour value of 0xFF00
        // is recorded as "colour 0000FF00", 15 characters, well within the buffer.
        std::snprintf(text, sizeof text, "colour %08X", static_cast<unsigned int>(colour));
        calls.push_back(text);
        return 0;
    }
    Expression::ColorFormat color(unsigned int* status) const override
    {
        // The status pointer is optional. The colour returned is the one last given to setColor.
        if (status != nullptr) {
            *status = 0;
        }
        return m_Colour;
    }
    unsigned short getLedType() override { return 0; }
    unsigned int setFadeInOutSetting(unsigned char slope, unsigned char mode) override
    {
        // Both bytes are written as numbers, not characters: slope 3 with mode 1 is recorded as
        // "fade 3 1".
        calls.push_back("fade " + std::to_string(slope) + " " + std::to_string(mode));
        return 0;
    }
    unsigned int setLedBlink(LedBlinkType type, bool oneShot) override
    {
        // The type is recorded by its numeric value, so a type of value 2 gives "blink 2", or
        // "blink 2 once" when oneShot is set.
        calls.push_back("blink " + std::to_string(static_cast<int>(type)) + (oneShot ? " once" : ""));
        return 0;
    }
    // Brightness and on/off calls succeed without an entry in calls, so a test that compares the
    // whole list will not notice them.
    unsigned int setLedBrightness(unsigned short, LED_ELEMENT_INDIV_COLOR) override { return 0; }
    unsigned int setLedOnOff(bool, LED_ELEMENT_INDIV_COLOR) override { return 0; }
    unsigned int setLedCtrlGoup(unsigned char group) override
    {
        calls.push_back("group " + std::to_string(group));
        return 0;
    }

    HUISYSTEM::IHUIElementObserver* observer = nullptr;
    std::vector<std::string> calls;

private:
    Expression::ColorFormat m_Colour;
};

}  // namespace paneltest

#endif
