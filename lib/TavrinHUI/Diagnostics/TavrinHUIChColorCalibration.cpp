/*
 * Shows one chosen colour on all channel strips while it holds their Sel keys, so that the strips'
 * colours can be compared. setCurrentHUIObject must come first, as it sets the parent, numbers the
 * strips and collects the LEDs; setSubCPU adds the boards whose brightness a start changes.
 * calibrationExec then sets up the strip names once, takes the keys and starts the strips, or
 * stops them and gives the keys back. The chosen colour comes from a model parameter, read by
 * update at the start and by modelValueChanged afterwards, and both paths end in
 * applySelectedColor.
 */
#include "TavrinHUI/Diagnostics/TavrinHUIChColorCalibration.h"

#include "ModelFramework/IModelData.h"
#include "TavrinHUI/Diagnostics/TavrinHUIElementFinder.h"
#include "TavrinHUI/PanelSystem/TavrinHUIInputOwner.h"
#include "TavrinHUI/PanelSystem/TavrinHUIElementNameTables.h"
#include "TavrinHUI/PanelSystem/TavrinHUISubCPU.h"
#include "UI/HUISystem/hui_ParameterAccessor.h"
#include "jlib/jlib_log.h"

namespace TAVRIN {

namespace {

const char* const kChColorSelectedColor =
    "/ConsoleStatus/GUI:0/View_Maintenance:0/ChColorCaribration:0/SelectedColor:0";
// The maintenance page's colour order, as records of a strip.
const unsigned int kChColorRecordOfValue[8] = {3, 5, 6, 1, 2, 0, 4, 7};
const unsigned int kChColorLedGroup = 3;
const unsigned int kChColorLedLevel = 20;
const unsigned int kChColorFd8Leds = TavrinLedTable_FD8_Num;
const unsigned int kChColorPncomLeds = TavrinLedTable_PNCOM_Num;

// Strips count from 0, eight to a board, and the fader boards begin at entry 1 of the table. Strip
// 13 gives entry 1 + 13 / 8 = 2 here and position 13 % 8 + 1 = 6 below, so its key is "Sel6" on
// the second fader board.
std::string stripPrefix(unsigned int strip)
{
    return SubCpuTable[1 + strip / 8];
}

std::string stripPosition(unsigned int strip)
{
    return std::to_string(strip % 8 + 1);
}

}  // namespace

TavrinHUIChColorCalibration::TavrinHUIChColorCalibration()
    : HUISYSTEM::HUIObject(nullptr), m_Initialized(false), m_Active(false)
{
}

TavrinHUIChColorCalibration::~TavrinHUIChColorCalibration()
{
    // The keys go back first, while this object still has the parent that releaseSelKeys needs.
    // The strips are then finalized before they are detached from their parent.
    releaseSelKeys();
    for (HUISimpleChStrip& strip : m_Strips) {
        (void)strip.finalize();
        (void)strip.setParent(nullptr);
    }
}

bool TavrinHUIChColorCalibration::takeSelKeys()
{
    TavrinHUIInputOwner* owner = TavrinHUIInputOwner::of(*this);
    if (owner == nullptr) {
        return false;
    }
    // The names come from the strips themselves, master included, so initialize() must have given
    // them their addresses before this runs.
    std::vector<HUISYSTEM::HUIString> names;
    for (const HUISimpleChStrip& strip : m_Strips) {
        names.push_back(HUISYSTEM::HUIString(strip.selSwitchName()));
    }
    return owner->acquire(*this, names) == 0;
}

void TavrinHUIChColorCalibration::releaseSelKeys()
{
    // The owner is looked up through this object, so nothing is attempted while it has no parent,
    // for instance when it is destroyed before setCurrentHUIObject was called.
    if (parent() == nullptr) {
        return;
    }
    if (TavrinHUIInputOwner* owner = TavrinHUIInputOwner::of(*this)) {
        (void)owner->release(*this);
    }
}

unsigned int TavrinHUIChColorCalibration::elementStateChanged(HUISYSTEM::IHUIElement& element)
{
    // There is no filtering here: every strip receives the event.
    for (HUISimpleChStrip& strip : m_Strips) {
        (void)strip.elementStateChanged(element);
    }
    return 0;
}

unsigned int TavrinHUIChColorCalibration::setSubCPU(TavrinHUISubCPU& board)
{
    // Only the pointer is kept, so the board must stay alive as long as calibrationExec can start
    // a run.
    m_Boards.push_back(&board);
    return 0;
}

unsigned int TavrinHUIChColorCalibration::setCurrentHUIObject(HUISYSTEM::HUIObject& parent)
{
    (void)setParent(&parent);
    for (unsigned int i = 0; i < kStripNum; ++i) {
        (void)m_Strips[i].setChStripNo(i);
        (void)m_Strips[i].setCurrentHUIObject(&parent);
    }
    // Emptied first so that a second call does not leave old pointers or list LEDs twice. Names
    // without an LED element are skipped, which keeps null out of the list.
    m_Leds.clear();
    const std::string common = SubCpuTable[0];
    for (unsigned int i = 0; i < kChColorPncomLeds; ++i) {
        if (HUISYSTEM::ILEDElement* led = TavrinHUIElementFinder::led(common + TavrinLedTable_PNCOM[i])) {
            m_Leds.push_back(led);
        }
    }
    for (unsigned int board = 1; board <= 5; ++board) {
        for (unsigned int i = 0; i < kChColorFd8Leds; ++i) {
            const std::string name = std::string(SubCpuTable[board]) + TavrinLedTable_FD8[i];
            if (HUISYSTEM::ILEDElement* led = TavrinHUIElementFinder::led(name)) {
                m_Leds.push_back(led);
            }
        }
    }
    return 0;
}

unsigned int TavrinHUIChColorCalibration::initialize()
{
    (void)setParameterName(HUISYSTEM::HUIString(kChColorSelectedColor), kSelectedColorSlot, false);
    // The master strip lies outside the eight-per-board pattern, so it is excluded from the loops
    // and gets its names by hand.
    for (unsigned int i = 0; i < kMasterStrip; ++i) {
        const std::string sel = stripPrefix(i) + "Sel" + stripPosition(i);
        (void)m_Strips[i].setSelSwitchAddress(sel.c_str(), sel.c_str());
        (void)m_Strips[i].initialize();
    }
    (void)m_Strips[kMasterStrip].setSelSwitchAddress("PNCOM/SelMaster", "PNCOM/SelMaster");
    (void)m_Strips[kMasterStrip].initialize();
    for (unsigned int i = 0; i < kMasterStrip; ++i) {
        (void)m_Strips[i].setChColorAddress((stripPrefix(i) + "CHColor" + stripPosition(i)).c_str());
    }
    (void)m_Strips[kMasterStrip].setChColorAddress("PNCOM/MasterCHColor");
    return 0;
}

unsigned int TavrinHUIChColorCalibration::calibrationExec(unsigned int runMode, unsigned int start)
{
    // Runs at most once per object, and ahead of takeSelKeys, which reads the key names set there.
    if (runMode == kCalibrationRunMode && !m_Initialized) {
        (void)initialize();
        m_Initialized = true;
    }
    if (runMode == kCalibrationRunMode && start == 1) {
        // Another tool holding the panel keeps it: no start on top of it.
        if (!takeSelKeys()) {
            J_DEVICELOG("[E] TavrinHUIChColorCalibration - the panel's inputs are held by another tool\n");
            return 0;
        }
        for (TavrinHUISubCPU* board : m_Boards) {
            (void)board->setLEDBrightness(kChColorLedGroup, kChColorLedLevel);
        }
        // A stop finalizes the strips, so each start has to initialize them again.
        for (HUISimpleChStrip& strip : m_Strips) {
            (void)strip.initialize();
        }
        m_Active = true;
        // Applies the current colour at once, since modelValueChanged would bring only a later
        // change.
        return update(false, false);
    }
    // A stop is accepted in any run mode. The strips are finalized before the keys are handed
    // back.
    if (start == 0) {
        for (HUISimpleChStrip& strip : m_Strips) {
            (void)strip.finalize();
        }
        releaseSelKeys();
        m_Active = false;
    }
    return 0;
}

unsigned int TavrinHUIChColorCalibration::recordOfSelectedColor(unsigned int value)
{
    // Only the low byte counts: 0x105 becomes 5 and selects record 0. A low byte of 8 or more lies
    // beyond the table and gives NO_COLOR.
    const unsigned int v = value & 0xFFu;
    return v < 8 ? kChColorRecordOfValue[v] : static_cast<unsigned int>(HUISimpleChStrip::NO_COLOR);
}

void TavrinHUIChColorCalibration::applySelectedColor(unsigned int value)
{
    const unsigned int record = recordOfSelectedColor(value);
    for (HUISimpleChStrip& strip : m_Strips) {
        (void)strip.setColorNum(record);
    }
}

unsigned int TavrinHUIChColorCalibration::update(bool, bool)
{
    // While the parameter has no model data, the strips keep the colour they have.
    if (const ModelFramework::IModelData* data = modelData(kSelectedColorSlot)) {
        applySelectedColor(HUISYSTEM::ParameterAccessor::value(data, nullptr).toUInt32());
    }
    return 0;
}

unsigned int TavrinHUIChColorCalibration::modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data)
{
    // Changes in other slots are ignored.
    if (slot == kSelectedColorSlot) {
        applySelectedColor(HUISYSTEM::ParameterAccessor::value(&data, nullptr).toUInt32());
    }
    return 0;
}

unsigned int TavrinHUIChColorCalibration::indivLedColor(const std::string& name, const Expression::ColorFormat& colour)
{
    return TavrinHUIElementFinder::setLedColour(name, colour);
}

unsigned int TavrinHUIChColorCalibration::allLedSpecColor(const Expression::ColorFormat& colour)
{
    // Works on the pointers collected by setCurrentHUIObject, so it does nothing before that call,
    // and the elements must still exist.
    for (HUISYSTEM::ILEDElement* led : m_Leds) {
        (void)led->setColor(colour);
    }
    return 0;
}

}  // namespace TAVRIN
