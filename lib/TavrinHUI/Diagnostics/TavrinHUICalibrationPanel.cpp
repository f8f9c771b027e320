// The panel while a calibration runs: the elements it takes over, which
// element spoke, the Sel keys that choose the faders, the operator keys and
// every LED it drives.
#include "TavrinHUI/Diagnostics/TavrinHUICalibration.h"

#include "TavrinHUI/PanelSystem/TavrinHUIElementNameTables.h"
#include "TavrinHUI/PanelSystem/TavrinHUIInputOwner.h"
#include "UI/HUISystem/hui_HUIEntity.h"
#include "jlib/jlib_log.h"

#include <cstring>
#include <string>

namespace TAVRIN {

namespace {

// Board 0 is "PNCOM/", 1 to 4 the fader boards, as in the board table.
const char* const* const kCalibBoardPrefix = SubCpuTable;
// Board text that both find functions put in the state before they search. It remains there when
// no element matches, together with channel -1 and switch index -1.
const char kCalibUnknownBoard[] = "Unknown";

// The position in this table is the switch index that findSwitchElement reports and
// dbgOperateCalibration switches on, so the order is part of the behaviour. Inserting a key before
// "Aux5" would shift the CALIB_KEY values below, which count from 0: "Aux5" is entry 8, "Aux7"
// entry 10 and "Aux8" entry 11.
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

bool isCalibSelKey(const char* name)
{
    // The tests run left to right, so name[3] is read only after "Sel" has matched and name[4]
    // only after a digit was found. A shorter name such as "Se" therefore never leads to a read
    // past its terminator. "Sel8" passes, while "SelMaster" fails on the 'M' and "Sel10" on the
    // character after the 1.
    return std::strncmp(name, "Sel", 3) == 0 && name[3] >= '1' && name[3] <= '8' && name[4] == '\0';
}

// The master-section keys the calibration swallows: every switch but
// "SelMaster" (taken first) and "UDefKeyB".
std::vector<std::string> calibCommonKeys()
{
    std::vector<std::string> out;
    for (const char* name : TavrinSwitchTable_PNCOM) {
        if (std::strcmp(name, "SelMaster") != 0 && std::strcmp(name, "UDefKeyB") != 0) {
            out.push_back(name);
        }
    }
    return out;
}

// Names everything the observer asks the input owner for. The list is wider than what the
// calibration reacts to: the knobs and the Cue and On keys of the fader boards match neither find
// function, so elementStateChanged answers them with 0 while they are held.
std::vector<HUISYSTEM::HUIString> calibObservedElements()
{
    std::vector<std::string> names = {"PNCOM/SelMaster", "PNCOM/FaderMaster"};
    for (const std::string& key : calibCommonKeys()) {
        names.push_back("PNCOM/" + key);
    }
    for (const char* key : kCalibOperatorKeys) {
        names.push_back(std::string("PNCOM/") + key);
    }
    // The level knobs by their encoder names: "LevelStIn1" and "LevelFX1"
    // name the level rings beside them, and a ring holds back no turn.
    for (const char* knob : {"UDefKnobA", "UDefKnobB", "UDefKnobC", "UDefKnobD", "LevelStInKnob1",
                             "LevelStInKnob2", "LevelFXKnob1", "LevelFXKnob2"}) {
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
    std::vector<std::string> out;
    for (unsigned int i = 0; i < TavrinLedTable_PNCOM_Num; ++i) {
        if (std::strcmp(TavrinLedTable_PNCOM[i], "SelMaster") != 0) {
            out.push_back(TavrinLedTable_PNCOM[i]);
        }
    }
    return out;
}

// Looks only at the front element of a stack. An empty stack is treated like an unknown name,
// because front() on an empty container is undefined.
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
    // The candidate and the element come in through different interfaces, so their raw pointers
    // can differ even for one object. The candidate is first asked for the face and that face
    // converted to IHUIElement, which makes the address comparison meaningful.
    if (candidate == nullptr) {
        return false;
    }
    Face* face = candidate->getElementAs<Face>(faceName);
    return face != nullptr && static_cast<HUISYSTEM::IHUIElement*>(face) == &element;
}

// Which strip of the four fader boards an element is: "Sel1" to "Sel8" or
// "Fader1" to "Fader8", every element of each stack.
template <typename Face>
bool findOnFaderBoards(const char* stem, const char* faceName, HUISYSTEM::IHUIElement& element,
                       TavrinHUICalibration::tagElementState_t& state)
{
    // Channels are stored from 0 while the element names count from 1: board 2 with c = 4 looks up
    // "Sel5" or "Fader5" under the second fader board's prefix and reports channel 4. Without a
    // match the state is not written, so the caller's "Unknown" and -1 values survive.
    for (unsigned int b = 1; b <= 4; ++b) {
        for (int c = 0; c < 8; ++c) {
            const std::string name = std::string(kCalibBoardPrefix[b]) + stem + std::to_string(c + 1);
            HUISYSTEM::HUIEntityStack* stack = HUISYSTEM::_getEntityStack(HUISYSTEM::HUIString(name.c_str()));
            if (stack == nullptr) {
                continue;
            }
            for (HUISYSTEM::IUnknownElement* candidate : stack->getElements()) {
                if (isFaceOf<Face>(candidate, faceName, element)) {
                    // The board is recorded as the table's own prefix entry, which selectChStrip
                    // later looks for in the same table to get back the board number.
                    state.board = kCalibBoardPrefix[b];
                    state.channel = c;
                    return true;
                }
            }
        }
    }
    return false;
}

// Every LED element of a stack shows the colour, steady or blinking.
void showCalibLed(const char* name, const Expression::ColorFormat& colour, int blink)
{
    // A null name and a name without a stack both end quietly, so callers may pass names that this
    // panel does not have. Stack elements without an LED face are skipped.
    HUISYSTEM::HUIEntityStack* stack = name != nullptr ? HUISYSTEM::_getEntityStack(HUISYSTEM::HUIString(name)) : nullptr;
    if (stack == nullptr) {
        return;
    }
    for (HUISYSTEM::IUnknownElement* element : stack->getElements()) {
        HUISYSTEM::ILEDElement* led =
            element != nullptr ? element->getElementAs<HUISYSTEM::ILEDElement>("ILEDElement") : nullptr;
        if (led != nullptr) {
            (void)led->setColor(colour);
            (void)led->setLedBlink(static_cast<HUISYSTEM::ILEDElement::LedBlinkType>(blink), false);
        }
    }
}

// The Cue (which 0) or On (1) LED of a fader record.
std::string calibResultLedName(unsigned int index, unsigned int which)
{
    // Record 0 is the master, which has names of its own. The other records get their board prefix
    // and a channel number raised by one, since channelOfFader counts from 0. A which value other
    // than 0 selects the On LED.
    if (index == 0) {
        return which == 0 ? "PNCOM/CueMaster" : "PNCOM/OnMaster";
    }
    return std::string(kCalibBoardPrefix[TavrinHUICalibration::boardOfFader(index)]) + (which == 0 ? "Cue" : "On") +
           std::to_string(TavrinHUICalibration::channelOfFader(index) + 1);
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

// Registering and unregistering share this path. Without a current object or an input owner,
// registering fails but unregistering counts as done. m_holdsInputs becomes true only when acquire
// returns 0, and it is cleared before release whatever release then returns.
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

// Returns null for a null name, an unknown or empty stack, or a front element that has no fader
// face, so callers must check the result.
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
    // The state is reset first because its fields tell the caller which group matched. The master
    // key gives board 0 and channel 0, an operator key sets only switchIndex and leaves the
    // channel at -1, and a strip key sets board and channel.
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
    if (findOnFaderBoards<HUISYSTEM::ISwitchElement>("Sel", "ISwitchElement", element, state)) {
        return dynamic_cast<HUISYSTEM::ISwitchElement*>(&element);
    }
    return nullptr;
}

HUISYSTEM::IFaderElement* TavrinHUICalibration::findFaderElement(HUISYSTEM::IHUIElement& element,
                                                                 tagElementState_t& state) const
{
    // Resets the state in the same way as the switch search, so nothing from an earlier lookup in
    // the same variable can be mistaken for a fader position.
    state = {kCalibUnknownBoard, -1, -1};
    if (isFaceOf<HUISYSTEM::IFaderElement>(firstElementOf("PNCOM/FaderMaster"), "IFaderElement", element)) {
        state.board = kCalibBoardPrefix[0];
        state.channel = 0;
        return dynamic_cast<HUISYSTEM::IFaderElement*>(&element);
    }
    if (findOnFaderBoards<HUISYSTEM::IFaderElement>("Fader", "IFaderElement", element, state)) {
        return dynamic_cast<HUISYSTEM::IFaderElement*>(&element);
    }
    return nullptr;
}

unsigned int TavrinHUICalibration::elementStateChanged(HUISYSTEM::IHUIElement& element)
{
    unsigned int result = 0;
    tagElementState_t state;
    if (HUISYSTEM::ISwitchElement* key = findSwitchElement(element, state)) {
        // Channel -1 together with a found key means an operator key, since the master and the
        // strip Sel keys both set a channel of 0 or more.
        result |= state.channel == -1 ? dbgOperateCalibration(*key, state.switchIndex) : selectChStrip(*key, state);
    }
    // The fader search reuses and overwrites the state, so the key must have been handled before
    // this point. Results are combined with OR, leaving 0 only if no handler reported an error.
    if (findFaderElement(element, state) != nullptr) {
        result |= changeFaderChStripStatus(element, state);
    }
    return result;
}

unsigned int TavrinHUICalibration::changeFaderChStripStatus(HUISYSTEM::IHUIElement& element,
                                                            const tagElementState_t& state)
{
    // The phase and step decide which measurement receives a fader movement. AD steps 0 to 3 take
    // it in phase 1. In phase 2 the motor state separates the search from the speed measurement.
    // In any other state the movement is ignored and 0 is returned.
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
    // The selection may change only while no motor state is set, or in the AD state before its
    // first step (m_adStep below 0). Otherwise the set of faders could change under a running
    // calibration. This test comes before the key is read, so a release is refused with kFail too.
    if (!(m_motorState == MOTOR_NONE || (m_motorState == MOTOR_AD && m_adStep < 0))) {
        return kFail;
    }
    unsigned int status = 0;
    // A non-zero status means the key could not be read, and it is returned before the pressed
    // value is used. Releases end with 0, so one push and release toggles the strip once.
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
    // Converts board and channel to the fader record number, with 0 for the master and eight
    // records per fader board after it. Board 2, channel 4 gives (2 - 1) * 8 + 4 + 1 = 13, and the
    // last strip, board 4 channel 7, gives 32.
    const unsigned int index = board == 0 ? 0 : (board - 1) * 8 + static_cast<unsigned int>(state.channel) + 1;
    unsigned int calibIndex = 0;
    // The size check protects the subscript below. A record with no calibration index is left
    // alone, and the press is not reported as an error.
    if (index >= m_selSwitches.size() || !calibIndexOf(index, calibIndex)) {
        return 0;
    }
    // The flag, the stored item, the LED and m_selectedCount describe the same choice and must
    // change together. The count moves by one per toggle, in the direction of the new flag, and
    // the result of writeItem goes back to the caller.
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
    // The negative test has to come before the cast, since -1 as unsigned would become a huge
    // index.
    if (index < 0 || static_cast<unsigned int>(index) >= m_operatorSwitches.size()) {
        return 0;
    }
    // Press and release are both recorded, even during a calibration. The dumps below need a press
    // and are held back in phases 1 and 2.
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

// Shows a steady colour and also ends any blinking on that LED, so a blinking result needs no
// separate stop. Returns 0 even if no LED has this name.
unsigned int TavrinHUICalibration::indivLedColor(const char* name, const Expression::ColorFormat& colour)
{
    showCalibLed(name, colour, HUISYSTEM::ILEDElement::BLINK_NONE);
    return 0;
}

unsigned int TavrinHUICalibration::indivLedBlink(const char* name, const Expression::ColorFormat& colour)
{
    showCalibLed(name, colour, 1);
    return 0;
}

unsigned int TavrinHUICalibration::setSelSwitchLed(const char* name, unsigned int board, bool on)
{
    // Fader boards numbered below getPanelCpuIndex() are skipped, while board 0 with the master
    // key is exempt. With an index of 3, for example, boards 0, 3 and 4 are driven and boards 1
    // and 2 are not.
    if (name == nullptr || board > 4 || (board != 0 && board < getPanelCpuIndex())) {
        return 0;
    }
    const std::string full = std::string(kCalibBoardPrefix[board]) + name;
    return indivLedColor(full.c_str(), Expression::ColorFormat(on ? kCalibGreen : 0u));
}

unsigned int TavrinHUICalibration::setFaderCalibrationResultLed(unsigned int index, bool on, unsigned int which)
{
    // Record numbers from kFaderCount upwards are dropped here, before they can be turned into a
    // board and channel for the LED name.
    if (index >= kFaderCount) {
        return 0;
    }
    return indivLedColor(calibResultLedName(index, which).c_str(), Expression::ColorFormat(on ? kCalibOrange : 0u));
}

unsigned int TavrinHUICalibration::setFaderCalibrationResultLedBlink(unsigned int index, bool on, unsigned int which)
{
    // Switching off and an out-of-range index both go through the steady function, which sets
    // colour 0 without blinking or returns 0 for the bad index.
    if (!on || index >= kFaderCount) {
        return setFaderCalibrationResultLed(index, false, which);
    }
    return indivLedBlink(calibResultLedName(index, which).c_str(), Expression::ColorFormat(kCalibOrange));
}

unsigned int TavrinHUICalibration::allLedOff()
{
    const Expression::ColorFormat off(0u);
    for (const std::string& led : calibCommonLeds()) {
        (void)indivLedColor(("PNCOM/" + led).c_str(), off);
    }
    (void)indivLedColor("PNCOM/SelMaster", off);
    for (unsigned int b = 1; b <= 4; ++b) {
        for (const char* led : TavrinLedTable_FD8) {
            // The strip Sel LEDs are left out here because the loop below handles them under a
            // different board limit.
            if (!isCalibSelKey(led)) {
                (void)indivLedColor((std::string(kCalibBoardPrefix[b]) + led).c_str(), off);
            }
        }
    }
    // Starts at getPanelCpuIndex(), the same lower limit that setSelSwitchLed applies to fader
    // boards, so Sel LEDs on lower boards are not touched.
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
    // Both sizes bound the loop because each pass indexes the two vectors with the same record
    // number. Faders that are not selected or have no calibration index keep their LED and stored
    // item.
    for (unsigned int i = 0; i < m_faderStatus.size() && i < m_selSwitches.size(); ++i) {
        unsigned int calibIndex = 0;
        if (!isSelected(i) || !calibIndexOf(i, calibIndex)) {
            continue;
        }
        // A fader that succeeded loses its Sel LED and its stored selection. One that failed keeps
        // the LED lit and is stored as 1, so the failed strips stand out after the run.
        const bool ok = succeeded(m_faderStatus[i]);
        (void)setSelSwitchLed(m_selSwitches[i].name, boardOfFader(i), !ok);
        result = writeItem(calibIndex, ITEM_SELECTED, ok ? 0 : 1);
    }
    return result;
}

}  // namespace TAVRIN
