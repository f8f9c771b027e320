// The panel while a calibration runs: the elements it takes over, which
// element spoke, the Sel keys that choose the faders, the operator keys and
// every LED it drives.
#include "TavrinHUI/Diagnostics/TavrinHUICalibration.h"

#include "TavrinHUI/PanelSystem/TavrinHUIInputOwner.h"
#include "UI/HUISystem/hui_HUIEntity.h"
#include "jlib/jlib_log.h"

#include <string>

namespace TAVRIN {

namespace {

const char* const kCalibBoardPrefix[5] = {"PNCOM/", "PNFD8_1/", "PNFD8_2/", "PNFD8_3/", "PNFD8_4/"};
const char kCalibUnknownBoard[] = "Unknown";

const char* const kCalibOperatorKeys[12] = {"Tap",  "FX2",  "FX1",  "Aux9/10", "Aux19/20", "Aux3",
                                            "Aux2", "Aux1", "Aux5", "Aux6",    "Aux7",     "Aux8"};
enum { CALIB_KEY_AUX5 = 8, CALIB_KEY_AUX7 = 10, CALIB_KEY_AUX8 = 11 };

const unsigned int kCalibGreen = 0x0000FF00u;
const unsigned int kCalibOrange = 0x01FF3F00u;

// "Aux1" to "Aux8" and the like.
void appendSeries(std::vector<std::string>& out, const std::string& stem, unsigned int first, unsigned int last,
                  const std::string& tail = "")
{
    for (unsigned int n = first; n <= last; ++n) {
        out.push_back(stem + std::to_string(n) + tail);
    }
}

// The master-section keys the calibration swallows (46 names, no
// "UDefKeyB").
std::vector<std::string> calibCommonKeys()
{
    std::vector<std::string> out = {"SelStIn1", "CueStIn1", "OnStIn1", "SelStIn2", "CueStIn2", "OnStIn2",
                                    "CueMaster", "OnMaster", "Library", "Home", "Shift", "Menu",
                                    "Input1", "Input2", "Output"};
    appendSeries(out, "Aux", 1, 8);
    for (const char* n : {"Aux9/10", "Aux11/12", "Aux13/14", "Aux15/16", "Aux17/18", "Aux19/20", "FX1", "FX2", "Tap",
                          "UDefKeyA", "UDefKeyC", "UDefKeyD", "UDefKeyE", "UDefKeyF", "MuteInput", "MuteFX",
                          "FX1Edit", "FX1Cue", "FX1On", "FX2Edit", "FX2Cue", "FX2On", "CueClear"}) {
        out.push_back(n);
    }
    return out;
}

std::vector<HUISYSTEM::HUIString> calibObservedElements()
{
    std::vector<std::string> names = {"PNCOM/SelMaster", "PNCOM/FaderMaster"};
    for (const std::string& key : calibCommonKeys()) {
        names.push_back("PNCOM/" + key);
    }
    for (const char* key : kCalibOperatorKeys) {
        names.push_back(std::string("PNCOM/") + key);
    }
    for (const char* knob : {"UDefKnobA", "UDefKnobB", "UDefKnobC", "UDefKnobD", "LevelStIn1", "LevelStIn2",
                             "LevelFX1", "LevelFX2"}) {
        names.push_back(std::string("PNCOM/") + knob);
    }
    for (unsigned int b = 1; b <= 4; ++b) {
        appendSeries(names, std::string(kCalibBoardPrefix[b]) + "Sel", 1, 8);
        appendSeries(names, std::string(kCalibBoardPrefix[b]) + "Fader", 1, 8);
    }
    for (unsigned int b = 1; b <= 4; ++b) {
        appendSeries(names, std::string(kCalibBoardPrefix[b]) + "Cue", 1, 8);
        appendSeries(names, std::string(kCalibBoardPrefix[b]) + "On", 1, 8);
    }
    return std::vector<HUISYSTEM::HUIString>(names.begin(), names.end());
}

// The master-section LEDs allLedOff darkens before "SelMaster" (140).
std::vector<std::string> calibCommonLeds()
{
    std::vector<std::string> out = {"MasterCHColor", "MasterLabel", "SelStIn1", "CueStIn1", "OnStIn1", "SelStIn2",
                                    "CueStIn2", "OnStIn2", "CueMaster", "OnMaster", "Library", "Home", "Shift",
                                    "Menu", "Input1", "Input2", "Output"};
    appendSeries(out, "Aux", 1, 8);
    for (const char* n : {"Aux9/10", "Aux11/12", "Aux13/14", "Aux15/16", "Aux17/18", "Aux19/20", "FX1", "FX2", "Tap",
                          "UDefKeyA", "UDefKeyB", "UDefKeyC", "UDefKeyD", "UDefKeyE", "UDefKeyF", "MuteInput",
                          "MuteFX", "FX1Edit", "FX1Cue", "FX1On", "FX2Edit", "FX2Cue", "FX2On", "CueClear"}) {
        out.push_back(n);
    }
    appendSeries(out, "MeterStIn1_", 1, 3);
    appendSeries(out, "MeterStIn2_", 1, 3);
    appendSeries(out, "LevelStIn1_", 1, 13);
    appendSeries(out, "LevelStIn2_", 1, 13);
    appendSeries(out, "MeterFX1_", 1, 3);
    appendSeries(out, "MeterFX2_", 1, 3);
    appendSeries(out, "LevelFX1_", 1, 13);
    appendSeries(out, "LevelFX2_", 1, 13);
    appendSeries(out, "MeterMaster_", 1, 3);
    appendSeries(out, "MeterStereoL_", 1, 12);
    appendSeries(out, "MeterStereoR_", 1, 12);
    return out;
}

HUISYSTEM::IUnknownElement* firstElementOf(const std::string& name)
{
    HUISYSTEM::HUIEntityStack* stack = HUISYSTEM::_getEntityStack(HUISYSTEM::HUIString(name.c_str()));
    if (stack == nullptr || stack->getElements().empty()) {
        return nullptr;
    }
    return stack->getElements().front();
}

template <typename Face>
bool isFaceOf(HUISYSTEM::IUnknownElement* candidate, const char* faceName, HUISYSTEM::IHUIElement& element)
{
    if (candidate == nullptr) {
        return false;
    }
    Face* face = candidate->getElementAs<Face>(faceName);
    return face != nullptr && static_cast<HUISYSTEM::IHUIElement*>(face) == &element;
}

}  // namespace

const char* TavrinHUICalibration::operatorKeyName(unsigned int index) const
{
    return index < 12 ? kCalibOperatorKeys[index] : nullptr;
}

unsigned int TavrinHUICalibration::registElementObserver(HUISYSTEM::IHUIElementObserver& observer)
{
    return secondObserverManage(observer, 1);
}

unsigned int TavrinHUICalibration::unregistElementObserver(HUISYSTEM::IHUIElementObserver& observer)
{
    return secondObserverManage(observer, 0);
}

unsigned int TavrinHUICalibration::secondObserverManage(HUISYSTEM::IHUIElementObserver& observer, int registerFlag)
{
    TavrinHUIInputOwner* owner = m_currentObject != nullptr ? TavrinHUIInputOwner::of(*m_currentObject) : nullptr;
    if (owner == nullptr) {
        return registerFlag == 1 ? kFail : 0;
    }
    if (registerFlag != 1) {
        m_holdsInputs = false;
        return owner->release(observer);
    }
    const unsigned int result = owner->acquire(observer, calibObservedElements());
    m_holdsInputs = result == 0;
    return result;
}

HUISYSTEM::IFaderElement* TavrinHUICalibration::getFaderElement(const char* name)
{
    if (name == nullptr) {
        return nullptr;
    }
    HUISYSTEM::IUnknownElement* element = firstElementOf(name);
    return element != nullptr ? element->getElementAs<HUISYSTEM::IFaderElement>("IFaderElement") : nullptr;
}

HUISYSTEM::ISwitchElement* TavrinHUICalibration::findSwitchElement(HUISYSTEM::IHUIElement& element,
                                                                   tagElementState_t& state) const
{
    state = {kCalibUnknownBoard, -1, -1};
    if (isFaceOf<HUISYSTEM::ISwitchElement>(firstElementOf("PNCOM/SelMaster"), "ISwitchElement", element)) {
        state.board = kCalibBoardPrefix[0];
        state.channel = 0;
        return dynamic_cast<HUISYSTEM::ISwitchElement*>(&element);
    }
    for (int i = 0; i < 12; ++i) {
        if (isFaceOf<HUISYSTEM::ISwitchElement>(firstElementOf(std::string("PNCOM/") + kCalibOperatorKeys[i]),
                                                "ISwitchElement", element)) {
            state.switchIndex = i;
            return dynamic_cast<HUISYSTEM::ISwitchElement*>(&element);
        }
    }
    for (unsigned int b = 1; b <= 4; ++b) {
        for (int c = 0; c < 8; ++c) {
            const std::string name = std::string(kCalibBoardPrefix[b]) + "Sel" + std::to_string(c + 1);
            HUISYSTEM::HUIEntityStack* stack = HUISYSTEM::_getEntityStack(HUISYSTEM::HUIString(name.c_str()));
            if (stack == nullptr) {
                continue;
            }
            for (HUISYSTEM::IUnknownElement* candidate : stack->getElements()) {
                if (isFaceOf<HUISYSTEM::ISwitchElement>(candidate, "ISwitchElement", element)) {
                    state.board = kCalibBoardPrefix[b];
                    state.channel = c;
                    return dynamic_cast<HUISYSTEM::ISwitchElement*>(&element);
                }
            }
        }
    }
    return nullptr;
}

HUISYSTEM::IFaderElement* TavrinHUICalibration::findFaderElement(HUISYSTEM::IHUIElement& element,
                                                                 tagElementState_t& state) const
{
    state = {kCalibUnknownBoard, -1, -1};
    if (isFaceOf<HUISYSTEM::IFaderElement>(firstElementOf("PNCOM/FaderMaster"), "IFaderElement", element)) {
        state.board = kCalibBoardPrefix[0];
        state.channel = 0;
        return dynamic_cast<HUISYSTEM::IFaderElement*>(&element);
    }
    for (unsigned int b = 1; b <= 4; ++b) {
        for (int c = 0; c < 8; ++c) {
            const std::string name = std::string(kCalibBoardPrefix[b]) + "Fader" + std::to_string(c + 1);
            HUISYSTEM::HUIEntityStack* stack = HUISYSTEM::_getEntityStack(HUISYSTEM::HUIString(name.c_str()));
            if (stack == nullptr) {
                continue;
            }
            for (HUISYSTEM::IUnknownElement* candidate : stack->getElements()) {
                if (isFaceOf<HUISYSTEM::IFaderElement>(candidate, "IFaderElement", element)) {
                    state.board = kCalibBoardPrefix[b];
                    state.channel = c;
                    return dynamic_cast<HUISYSTEM::IFaderElement*>(&element);
                }
            }
        }
    }
    return nullptr;
}

unsigned int TavrinHUICalibration::elementStateChanged(HUISYSTEM::IHUIElement& element)
{
    unsigned int result = 0;
    tagElementState_t state;
    if (HUISYSTEM::ISwitchElement* key = findSwitchElement(element, state)) {
        result |= state.channel == -1 ? dbgOperateCalibration(*key, state.switchIndex) : selectChStrip(*key, state);
    }
    if (findFaderElement(element, state) != nullptr) {
        result |= changeFaderChStripStatus(element, state);
    }
    return result;
}

unsigned int TavrinHUICalibration::changeFaderChStripStatus(HUISYSTEM::IHUIElement& element,
                                                            const tagElementState_t& state)
{
    if (m_phase == 1 && m_adStep >= 0 && m_adStep < 4) {
        return updateStatusForADCalib(element, state);
    }
    if (m_phase == 2 && (m_motorState == MOTOR_STANDBY_DOWN || m_motorState == MOTOR_SEARCH)) {
        return updateStatusForMotorCalib(element, state);
    }
    if (m_phase == 2 && (m_motorState == MOTOR_STANDBY_MEASURE || m_motorState == MOTOR_MEASURE)) {
        return updateStausForFaderMeasSpeed(element, state);
    }
    return 0;
}

unsigned int TavrinHUICalibration::selectChStrip(HUISYSTEM::ISwitchElement& key, const tagElementState_t& state)
{
    if (!(m_motorState == MOTOR_NONE || (m_motorState == MOTOR_AD && m_adStep < 0))) {
        return kFail;
    }
    unsigned int status = 0;
    const bool pressed = key.isConducted(&status);
    if (status != 0) {
        return status;
    }
    if (!pressed) {
        return 0;
    }
    unsigned int board = 0;
    for (unsigned int b = 0; b < 5; ++b) {
        if (state.board == kCalibBoardPrefix[b]) {
            board = b;
        }
    }
    const unsigned int index = board == 0 ? 0 : (board - 1) * 8 + static_cast<unsigned int>(state.channel) + 1;
    unsigned int calibIndex = 0;
    if (index >= m_selSwitches.size() || !calibIndexOf(index, calibIndex)) {
        return 0;
    }
    tagSwitchEvent_t& entry = m_selSwitches[index];
    entry.selected = !entry.selected;
    const unsigned int result = writeItem(calibIndex, ITEM_SELECTED, entry.selected ? 1 : 0);
    (void)setSelSwitchLed(entry.name, board, entry.selected);
    m_selectedCount += entry.selected ? 1 : -1;
    return result;
}

unsigned int TavrinHUICalibration::dbgOperateCalibration(HUISYSTEM::ISwitchElement& key, int index)
{
    unsigned int status = 0;
    const bool pressed = key.isConducted(&status);
    if (status != 0) {
        return status;
    }
    if (index < 0 || static_cast<unsigned int>(index) >= m_operatorSwitches.size()) {
        return 0;
    }
    m_operatorSwitches[static_cast<unsigned int>(index)].selected = pressed;
    if (!pressed || m_phase == 1 || m_phase == 2) {
        return 0;
    }
    switch (index) {
    case CALIB_KEY_AUX5:
        return dumpCalibInfoMMS();
    case CALIB_KEY_AUX7:
        return dump(FADER_CALIB_PHASE_AD);
    case CALIB_KEY_AUX8:
        return dump(FADER_CALIB_PHASE_MOTOR);
    default:
        return 0;
    }
}

unsigned int TavrinHUICalibration::indivLedColor(const char* name, const Expression::ColorFormat& colour)
{
    HUISYSTEM::HUIEntityStack* stack = name != nullptr ? HUISYSTEM::_getEntityStack(HUISYSTEM::HUIString(name)) : nullptr;
    if (stack == nullptr) {
        return 0;
    }
    for (HUISYSTEM::IUnknownElement* element : stack->getElements()) {
        HUISYSTEM::ILEDElement* led =
            element != nullptr ? element->getElementAs<HUISYSTEM::ILEDElement>("ILEDElement") : nullptr;
        if (led != nullptr) {
            (void)led->setColor(colour);
            (void)led->setLedBlink(HUISYSTEM::ILEDElement::BLINK_NONE, false);
        }
    }
    return 0;
}

unsigned int TavrinHUICalibration::indivLedBlink(const char* name, const Expression::ColorFormat& colour)
{
    HUISYSTEM::HUIEntityStack* stack = name != nullptr ? HUISYSTEM::_getEntityStack(HUISYSTEM::HUIString(name)) : nullptr;
    if (stack == nullptr) {
        return 0;
    }
    for (HUISYSTEM::IUnknownElement* element : stack->getElements()) {
        HUISYSTEM::ILEDElement* led =
            element != nullptr ? element->getElementAs<HUISYSTEM::ILEDElement>("ILEDElement") : nullptr;
        if (led != nullptr) {
            (void)led->setColor(colour);
            (void)led->setLedBlink(static_cast<HUISYSTEM::ILEDElement::LedBlinkType>(1), false);
        }
    }
    return 0;
}

unsigned int TavrinHUICalibration::setSelSwitchLed(const char* name, unsigned int board, bool on)
{
    if (name == nullptr || board > 4 || (board != 0 && board < getPanelCpuIndex())) {
        return 0;
    }
    const std::string full = std::string(kCalibBoardPrefix[board]) + name;
    return indivLedColor(full.c_str(), Expression::ColorFormat(on ? kCalibGreen : 0u));
}

unsigned int TavrinHUICalibration::setFaderCalibrationResultLed(unsigned int index, bool on, unsigned int which)
{
    if (index >= kFaderCount) {
        return 0;
    }
    std::string name;
    if (index == 0) {
        name = which == 0 ? "PNCOM/CueMaster" : "PNCOM/OnMaster";
    } else {
        name = std::string(kCalibBoardPrefix[boardOfFader(index)]) + (which == 0 ? "Cue" : "On") +
               std::to_string(channelOfFader(index) + 1);
    }
    return indivLedColor(name.c_str(), Expression::ColorFormat(on ? kCalibOrange : 0u));
}

unsigned int TavrinHUICalibration::setFaderCalibrationResultLedBlink(unsigned int index, bool on, unsigned int which)
{
    if (!on) {
        return setFaderCalibrationResultLed(index, false, which);
    }
    if (index >= kFaderCount) {
        return 0;
    }
    std::string name;
    if (index == 0) {
        name = which == 0 ? "PNCOM/CueMaster" : "PNCOM/OnMaster";
    } else {
        name = std::string(kCalibBoardPrefix[boardOfFader(index)]) + (which == 0 ? "Cue" : "On") +
               std::to_string(channelOfFader(index) + 1);
    }
    return indivLedBlink(name.c_str(), Expression::ColorFormat(kCalibOrange));
}

unsigned int TavrinHUICalibration::allLedOff()
{
    const Expression::ColorFormat off(0u);
    for (const std::string& led : calibCommonLeds()) {
        (void)indivLedColor(("PNCOM/" + led).c_str(), off);
    }
    (void)indivLedColor("PNCOM/SelMaster", off);
    for (unsigned int b = 1; b <= 4; ++b) {
        std::vector<std::string> leds;
        const std::string prefix = kCalibBoardPrefix[b];
        appendSeries(leds, prefix + "Cue", 1, 8);
        appendSeries(leds, prefix + "Meter", 1, 8, "_1");
        appendSeries(leds, prefix + "Meter", 1, 8, "_2");
        appendSeries(leds, prefix + "Meter", 1, 8, "_3");
        appendSeries(leds, prefix + "On", 1, 8);
        appendSeries(leds, prefix + "CHColor", 1, 8);
        for (const std::string& led : leds) {
            (void)indivLedColor(led.c_str(), off);
        }
    }
    for (unsigned int b = getPanelCpuIndex(); b <= 4; ++b) {
        for (unsigned int c = 1; c <= 8; ++c) {
            (void)indivLedColor((std::string(kCalibBoardPrefix[b]) + "Sel" + std::to_string(c)).c_str(), off);
        }
    }
    return 0;
}

unsigned int TavrinHUICalibration::setChStripLedOff()
{
    unsigned int result = 0;
    for (unsigned int i = 0; i < m_faderStatus.size() && i < m_selSwitches.size(); ++i) {
        unsigned int calibIndex = 0;
        if (!isSelected(i) || !calibIndexOf(i, calibIndex)) {
            continue;
        }
        const bool ok = succeeded(m_faderStatus[i]);
        (void)setSelSwitchLed(m_selSwitches[i].name, boardOfFader(i), !ok);
        result = writeItem(calibIndex, ITEM_SELECTED, ok ? 0 : 1);
    }
    return result;
}

}  // namespace TAVRIN
