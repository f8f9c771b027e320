/*
 * Ties one channel strip's colour LED and select LED to values in the model tree. initialize
 * registers three slots per colour record, for red, green and blue, and one more for the selected
 * strip; modelValueChanged then uses the slot number to find what changed. setColorNum chooses the
 * record that update sends to the colour LED. A conducting select switch only writes the strip's
 * number to the model, and the select LED follows the value read from there. The strip number must
 * be set before initialize, which builds the addresses from it once.
 */
#include "TavrinHUI/Diagnostics/HUISimpleChStrip.h"

#include "ModelFramework/IModelData.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinHUI/Diagnostics/TavrinHUIElementFinder.h"
#include "UI/HUISystem/hui_ParameterAccessor.h"

#include <cstdio>
#include <cstring>

namespace TAVRIN {

namespace {

// The position is the record number that setColorNum takes, and three times the position is the
// record's first slot.
const char* const kChColorRecordNames[HUISimpleChStrip::COLOR_NUM] = {
    "Blue", "Orange", "Yellow", "Purple", "SkyBlue", "Pink", "Red", "Green", ""};
const char* const kChColorSelectedStrip = "/Volatile/CHColorCalib:0/SelectedCHStrip:0";
const Expression::ColorFormat kChColorWhite(0xFFFFFFFFu);
const Expression::ColorFormat kChColorBlack(0u);

// The tree names two of the strip's colours as the calibration page does.
const char* treeColourName(const char* name)
{
    if (std::strcmp(name, "SkyBlue") == 0) {
        return "Cyan";
    }
    if (std::strcmp(name, "Pink") == 0) {
        return "Magenta";
    }
    return name;
}

unsigned int readUInt32(const ModelFramework::IModelData& data)
{
    return HUISYSTEM::ParameterAccessor::value(&data, nullptr).toUInt32();
}

}  // namespace

// A selected slot of 0 means that none is registered yet. Slot 0 itself holds a red level, so the
// two can't be confused.
HUISimpleChStrip::HUISimpleChStrip()
    : HUISYSTEM::HUIObject(nullptr),
      m_StripNo(kNoStrip),
      m_SelectedSlot(0),
      m_SelectedStrip(kNoStrip),
      m_Initialized(false),
      m_Shown(false),
      m_Colors(),
      m_pCurrent(nullptr),
      m_pColorLed(nullptr),
      m_pSelLed(nullptr)
{
}

HUISimpleChStrip::~HUISimpleChStrip() {}

unsigned int HUISimpleChStrip::setChStripNo(unsigned int number)
{
    m_StripNo = static_cast<unsigned short>(number);
    return 0;
}

unsigned int HUISimpleChStrip::setCurrentHUIObject(HUISYSTEM::HUIObject* parent)
{
    (void)setParent(parent);
    return 0;
}

// The LED is looked up now and its pointer kept, while the switch is kept by name and matched when
// an element reports a change. Null names are stored as empty ones.
unsigned int HUISimpleChStrip::setSelSwitchAddress(const char* switchName, const char* ledName)
{
    m_SelSwitchName = switchName != nullptr ? switchName : "";
    m_SelLedName = ledName != nullptr ? ledName : "";
    m_pSelLed = TavrinHUIElementFinder::led(m_SelLedName);
    return 0;
}

unsigned int HUISimpleChStrip::setChColorAddress(const char* name)
{
    m_ColorLedName = name != nullptr ? name : "";
    m_pColorLed = TavrinHUIElementFinder::led(m_ColorLedName);
    return 0;
}

// Turns a zero-based strip into the model's number. Strip 5 normally gives 6; on PRODUCT_ZQ6 strip
// 10 gives 3, and on PRODUCT_ZQ4 strip 20 gives 5. Strip 32 is 0 on each product, so a subtraction
// that ends at 0, such as strip 7 on PRODUCT_ZQ6, becomes 65535 instead. Lower strips wrap to
// large numbers: strip 3 there gives 65532.
unsigned short HUISimpleChStrip::getModelChStripNo(unsigned int strip)
{
    const unsigned int model = TavrinProductInfo::getInstance().productType(TavrinProductInfo::GET_CURRENT);
    if (strip == 32) {
        return 0;
    }
    unsigned short number = static_cast<unsigned short>(strip + 1);
    if (strip < 32) {
        if (model == TavrinProductInfo::PRODUCT_ZQ6) {
            number = static_cast<unsigned short>(strip - 7);
        } else if (model == TavrinProductInfo::PRODUCT_ZQ4) {
            number = static_cast<unsigned short>(strip - 15);
        }
        if (number == 0) {
            number = 65535;
        }
    }
    return number;
}

// Returns the next free slot. For model strip 3 and "SkyBlue" the first address ends in
// CHStrip:3/Cyan:0/RLight:0, while the record keeps the name "SkyBlue".
unsigned int HUISimpleChStrip::initializeChColorInfo(const char* name, TavrinHUIChColor_t& record, unsigned int slot)
{
    // A longer name would take no slots, and the other methods count three per record, so names in
    // the table must fit.
    if (std::strlen(name) > 10) {
        return slot;
    }
    std::strcpy(record.name, name);
    // Four digits at most, as the tree's strip numbers have.
    char strip[8];
    (void)std::snprintf(strip, sizeof(strip), "%u", static_cast<unsigned int>(getModelChStripNo(m_StripNo)));
    // A five-digit number is cut, so 65535 becomes "6553".
    strip[4] = '\0';
    const std::string base =
        std::string("/Calibration/CHColorCalib:0/CHStrip:") + strip + "/" + treeColourName(record.name);
    // Red, green, blue is also the order of the levels arrays in updateChColor and
    // modelValueChanged; the three must agree.
    static const char* const kLights[3] = {":0/RLight:0", ":0/GLight:0", ":0/BLight:0"};
    for (unsigned int i = 0; i < 3; ++i) {
        (void)setParameterName(HUISYSTEM::HUIString(base + kLights[i]), slot + i, true);
    }
    return slot + 3;
}

// A slot without data leaves its level as it was, but still counts, so later records stay aligned.
unsigned int HUISimpleChStrip::updateChColor(TavrinHUIChColor_t& record, unsigned int slot)
{
    unsigned short* const levels[3] = {&record.red, &record.green, &record.blue};
    for (unsigned int i = 0; i < 3; ++i) {
        if (const ModelFramework::IModelData* data = modelData(slot + i)) {
            *levels[i] = static_cast<unsigned short>(readUInt32(*data));
        }
    }
    return slot + 3;
}

unsigned int HUISimpleChStrip::initialize()
{
    // Slots are registered once. A repeated call only shows the strip again.
    if (!m_Initialized) {
        unsigned int slot = 0;
        for (unsigned int k = 0; k < COLOR_NUM; ++k) {
            slot = initializeChColorInfo(kChColorRecordNames[k], m_Colors[k], slot);
        }
        // Reads the current levels at once, so the records do not wait for a first change.
        for (unsigned int k = 0, at = 0; k < COLOR_NUM; ++k) {
            at = updateChColor(m_Colors[k], at);
        }
        m_SelectedSlot = kSelectedStripSlot;
        (void)setParameterName(HUISYSTEM::HUIString(kChColorSelectedStrip), m_SelectedSlot, true);
        m_Initialized = true;
    }
    m_Shown = true;
    return update(false, false);
}

// Slots and levels stay in place. The colour LED is driven again after both initialize and a new
// setColorNum.
unsigned int HUISimpleChStrip::finalize()
{
    // The LEDs keep what they show; an ended strip drives them no more.
    m_pCurrent = nullptr;
    m_Shown = false;
    return 0;
}

unsigned int HUISimpleChStrip::setColorNum(unsigned int record)
{
    // A record out of range, or a call while the strip is not shown, leaves the earlier choice in
    // place.
    if (m_Shown && record < COLOR_NUM) {
        m_pCurrent = &m_Colors[record];
    }
    return update(false, false);
}

void HUISimpleChStrip::showSelectedStrip(unsigned int value)
{
    // Only the low byte counts, so a strip numbered 65535 never matches and its LED stays black.
    m_SelectedStrip = static_cast<unsigned short>(value & 0xFFu);
    if (m_Shown && m_pSelLed != nullptr) {
        (void)m_pSelLed->setColor(m_SelectedStrip == getModelChStripNo(m_StripNo) ? kChColorWhite : kChColorBlack);
    }
}

unsigned int HUISimpleChStrip::update(bool, bool)
{
    if (m_Shown && m_pCurrent != nullptr && m_pColorLed != nullptr) {
        typedef HUISYSTEM::ILEDElement L;
        (void)m_pColorLed->setLedBrightness(m_pCurrent->red, L::LED_RED);
        (void)m_pColorLed->setLedOnOff(true, L::LED_RED);
        (void)m_pColorLed->setLedBrightness(m_pCurrent->green, L::LED_GREEN);
        (void)m_pColorLed->setLedOnOff(true, L::LED_GREEN);
        (void)m_pColorLed->setLedBrightness(m_pCurrent->blue, L::LED_BLUE);
        (void)m_pColorLed->setLedOnOff(true, L::LED_BLUE);
    }
    if (m_SelectedSlot != 0) {
        if (const ModelFramework::IModelData* data = modelData(m_SelectedSlot)) {
            showSelectedStrip(readUInt32(*data));
        }
    }
    return 0;
}

unsigned int HUISimpleChStrip::modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data)
{
    if (m_SelectedSlot != 0 && slot == m_SelectedSlot) {
        showSelectedStrip(readUInt32(data));
        return 0;
    }
    // Keeps the index below inside m_Colors.
    if (slot >= COLOR_NUM * 3) {
        return 0;
    }
    // Slot 7, for example, is record 2 and level 1, the green of "Yellow".
    TavrinHUIChColor_t& record = m_Colors[slot / 3];
    unsigned short* const levels[3] = {&record.red, &record.green, &record.blue};
    *levels[slot % 3] = static_cast<unsigned short>(readUInt32(data));
    return update(false, false);
}

unsigned int HUISimpleChStrip::elementStateChanged(HUISYSTEM::IHUIElement& element)
{
    HUISYSTEM::ISwitchElement* sel = TavrinHUIElementFinder::switchIs(m_SelSwitchName, element);
    // Without a registered slot there is nowhere to write, and a switch that stops conducting
    // changes nothing.
    if (sel == nullptr || !sel->isConducted(nullptr) || m_SelectedSlot == 0) {
        return 0;
    }
    if (ModelFramework::IModelData* data = modelData(m_SelectedSlot)) {
        JVariant value;
        value.setUInt32(getModelChStripNo(m_StripNo));
        (void)data->setValue(value, 0);
    }
    return 0;
}

}  // namespace TAVRIN
