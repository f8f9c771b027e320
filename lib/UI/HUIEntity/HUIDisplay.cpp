/*
 * Controls an OLED and the backlight of an LCD from model values and draw calls. The OLED side
 * stores area, font and colour and sends them only with a later draw, so they have to be set
 * before the text or bitmap they are meant for. Both sides turn a level from 1 to 20 into a table
 * index and send the entry found there when the model value changes or their element is connected.
 * The element pointer is null until elementsMoved() finds one, and level updates send nothing
 * while it is.
 */
#include "UI/HUIEntity/HUIDisplay.h"

#include "ModelFramework/IModelData.h"
#include "UI/HUISystem/hui_ParameterAccessor.h"
#include "UI/HUISystem/hui_Result.h"

#include <algorithm>

namespace HUISYSTEM {

// Read as a pair with the table below, at the same index: from level 15 on the first value stays
// at 100 and only the second rises, 16 to 44. Changing one table alone breaks the run.
const unsigned char kDisplayContrastFirst[kDisplayLevels] = {27, 34, 40, 40, 40, 47,  54,  54,  60,  67,
                                                             74, 80, 87, 94, 100, 100, 100, 100, 100, 100};
const unsigned char kDisplayContrastSecond[kDisplayLevels] = {8,  44, 0,  22, 44, 12, 8,  16, 32, 16,
                                                              24, 16, 16, 16, 16, 22, 28, 34, 39, 44};
const unsigned char kBacklightNormal[kDisplayLevels] = {1,  2,  3,  4,   6,   8,   12,  16,  24,  32,
                                                        48, 64, 96, 128, 152, 174, 196, 220, 244, 255};
// Same index as the normal table, but at most 64: level 14 gives 32 here and 128 there. No entry
// is 0.
const unsigned char kBacklightPowerSave[kDisplayLevels] = {1,  1,  1,  1,  1,  2,  3,  4,  6,  8,
                                                           12, 16, 24, 32, 35, 43, 49, 55, 61, 64};

namespace {

// The table index of a level; levels outside 1 to 20 have none.
bool levelIndex(const JVariant& value, unsigned int& index)
{
    // A negative signed value wraps to a huge unsigned one, -1 to 4294967295, so the upper bound
    // below also refuses it.
    const unsigned int level = value.getType() == 0 ? static_cast<unsigned int>(value.toInt32(nullptr))
                                                    : value.toUInt32(nullptr);
    if (level < 1 || level > kDisplayLevels) {
        return false;
    }
    index = level - 1;
    return true;
}

}  // namespace

// The changed flags start false, so these defaults are not sent. m_LastDrawn is 0 after text and 1
// after a bitmap; starting at 0, the first drawText() makes a region only once setDisplayArea()
// has been called.
HUIDisplay::HUIDisplay(HUIView* view)
    : HUIEntity(view),
      m_X(0),
      m_Y(0),
      m_Width(0),
      m_Height(0),
      m_OnPopup(false),
      m_AreaChanged(false),
      m_Font(0),
      m_Encoding(static_cast<MINILCD::ENCTYPE>(0)),
      m_XAlign(static_cast<MINILCD::XALIGNMODE>(1)),
      m_YAlign(static_cast<MINILCD::YALIGNMODE>(1)),
      m_FontFlags{false, false, false},
      m_OffsetX(0),
      m_OffsetY(0),
      m_FontChanged(false),
      m_Pattern(static_cast<MINILCD::COLORPAT>(0)),
      m_Speed(static_cast<MINILCD::BLINKSPEED>(1)),
      m_ColorFlags{false, false},
      m_ColorChanged(false),
      m_LastDrawn(0),
      m_pOled(nullptr),
      m_Entity(kNoEntity),
      m_Popup(0),
      m_Enabled(false),
      m_Contrast(100)
{
}

HUIDisplay::~HUIDisplay() {}

unsigned int HUIDisplay::setDisplayArea(short x, short y, unsigned short width, unsigned short height,
                                        unsigned char popup, bool onPopup)
{
    m_X = x;
    m_Y = y;
    m_Width = width;
    m_Height = height;
    m_Popup = popup;
    m_OnPopup = onPopup;
    m_AreaChanged = true;
    return RES_NONE;
}

unsigned int HUIDisplay::setFontProperty(unsigned char font, MINILCD::ENCTYPE encoding, MINILCD::XALIGNMODE xAlign,
                                         MINILCD::YALIGNMODE yAlign, bool a, bool b, bool c, short offsetX,
                                         short offsetY)
{
    m_Font = font;
    m_Encoding = encoding;
    m_XAlign = xAlign;
    m_YAlign = yAlign;
    m_FontFlags[0] = a;
    m_FontFlags[1] = b;
    m_FontFlags[2] = c;
    m_OffsetX = offsetX;
    m_OffsetY = offsetY;
    m_FontChanged = true;
    return RES_NONE;
}

unsigned int HUIDisplay::setColorProperty(MINILCD::COLORPAT pattern, MINILCD::BLINKSPEED speed, bool a, bool b)
{
    m_Pattern = pattern;
    m_Speed = speed;
    m_ColorFlags[0] = a;
    m_ColorFlags[1] = b;
    m_ColorChanged = true;
    return RES_NONE;
}

unsigned int HUIDisplay::setEntityNo(unsigned char number)
{
    m_Entity = number;
    return RES_NONE;
}

// Not a plain query: an unknown number is entered in the list while false is returned, so the
// caller that gets false has to make the region. Asking twice gives false, then true.
bool HUIDisplay::isRegionIdRegisted(unsigned char number)
{
    if (std::find(m_Regions.begin(), m_Regions.end(), number) != m_Regions.end()) {
        return true;
    }
    m_Regions.push_back(number);
    return false;
}

unsigned int HUIDisplay::drawText(const char* text)
{
    // Settings keep their changed flags when nothing can be drawn, so they go out with the first
    // drawText() that gets through.
    if (!usable()) {
        return RES_NONE;
    }
    // The registration has to come last in the condition: asked earlier, it would enter a number
    // whose region is then not made. The region comes first, then font, colour and text, as they
    // address it by its number.
    if ((m_AreaChanged || m_LastDrawn == 1) && !isRegionIdRegisted(m_Entity)) {
        if (m_OnPopup) {
            (void)m_pOled->makePopup(m_Popup, m_Width, m_Height);
        }
        (void)m_pOled->makeRegion(m_Entity, m_Popup, static_cast<MINILCD::REGIONTYPE>(0), kTextLength, m_X, m_Y,
                                  m_Width, m_Height);
        m_AreaChanged = false;
    }
    if (m_FontChanged) {
        (void)m_pOled->setRegionFont(m_Entity, m_Font, m_Encoding, m_XAlign, m_YAlign, m_FontFlags[0],
                                     m_FontFlags[1], m_FontFlags[2], m_OffsetX, m_OffsetY);
        m_FontChanged = false;
    }
    if (m_ColorChanged) {
        (void)m_pOled->setRegionColor(m_Entity, m_Pattern, m_Speed, m_ColorFlags[0], m_ColorFlags[1]);
        m_ColorChanged = false;
    }
    (void)m_pOled->drawRegionText(m_Entity, text);
    m_LastDrawn = 0;
    return RES_NONE;
}

// Sends no font or colour; pending ones wait for the next drawText().
unsigned int HUIDisplay::drawBitmap(const unsigned char* data, unsigned long size)
{
    if (!usable()) {
        return RES_NONE;
    }
    if ((m_AreaChanged || m_LastDrawn == 0) && !isRegionIdRegisted(m_Entity)) {
        (void)m_pOled->makeRegion(m_Entity, m_Popup, static_cast<MINILCD::REGIONTYPE>(1), kTextLength, m_X, m_Y,
                                  m_Width, m_Height);
    }
    (void)m_pOled->drawRegionBitmap(m_Entity, data, size);
    m_LastDrawn = 1;
    return RES_NONE;
}

unsigned int HUIDisplay::drawPopup(bool show)
{
    if (!usable()) {
        return RES_NONE;
    }
    if (m_OnPopup) {
        (void)m_pOled->makePopup(m_Popup, m_Width, m_Height);
    }
    (void)m_pOled->showPopup(m_Popup, show);
    return RES_NONE;
}

// Shows a popup without making it, and remembers the number: later regions are made on this popup.
unsigned int HUIDisplay::drawPopup(bool show, unsigned char popup)
{
    if (!usable()) {
        return RES_NONE;
    }
    m_Popup = popup;
    (void)m_pOled->showPopup(popup, show);
    return RES_NONE;
}

unsigned int HUIDisplay::movePopup(unsigned char popup, short x, short y)
{
    if (!usable()) {
        return RES_NONE;
    }
    m_Popup = popup;
    if (m_OnPopup) {
        (void)m_pOled->makePopup(popup, m_Width, m_Height);
    }
    (void)m_pOled->movePopup(popup, x, y);
    return RES_NONE;
}

unsigned int HUIDisplay::setEnabled(bool on)
{
    m_Enabled = on;
    return RES_NONE;
}

unsigned int HUIDisplay::setContrast(unsigned char contrast)
{
    m_Contrast = std::min<unsigned char>(contrast, 100);
    return RES_NONE;
}

unsigned int HUIDisplay::setUpdateDisplayObserver(IHUIDisplayUpdateObserver* observer)
{
    // Null is ignored, but the same observer can be entered twice and is then told twice; removing
    // it takes out both entries.
    if (observer != nullptr) {
        m_Observers.push_back(observer);
    }
    return RES_NONE;
}

unsigned int HUIDisplay::removeUpdateDisplayObserver(IHUIDisplayUpdateObserver* observer)
{
    m_Observers.erase(std::remove(m_Observers.begin(), m_Observers.end(), observer), m_Observers.end());
    return RES_NONE;
}

void HUIDisplay::applyLevel(unsigned int index)
{
    if (m_pOled != nullptr) {
        (void)m_pOled->setContrast(kDisplayContrastFirst[index], kDisplayContrastSecond[index]);
    }
}

unsigned int HUIDisplay::update(bool, bool)
{
    unsigned int index = 0;
    if (ModelFramework::IModelData* data = modelData(0)) {
        if (levelIndex(data->value(false, nullptr, nullptr), index)) {
            applyLevel(index);
        }
    }
    return RES_NONE;
}

unsigned int HUIDisplay::modelValueChanged(unsigned int, const ModelFramework::IModelData& data)
{
    unsigned int index = 0;
    if (levelIndex(ParameterAccessor::value(&data, nullptr), index)) {
        applyLevel(index);
    }
    (void)update(false, false);
    return RES_NONE;
}

unsigned int HUIDisplay::elementsMoved(const std::vector<IUnknownElement*>& elements)
{
    if (elements.empty()) {
        // Disconnected: the element may be gone.
        m_pOled = nullptr;
        return RES_NONE;
    }
    m_pOled = getElementAs<IOLEDCtrlElement>("IOLEDCtrlElement", 0);
    if (m_pOled != nullptr) {
        (void)update(true, false);
        // A copy: an observer may take itself off while it is told.
        const std::vector<IHUIDisplayUpdateObserver*> observers = m_Observers;
        for (IHUIDisplayUpdateObserver* observer : observers) {
            // The live list is asked before each call: if one observer removes another, the copy
            // still holds the removed one, which may already be gone.
            if (std::find(m_Observers.begin(), m_Observers.end(), observer) != m_Observers.end()) {
                (void)observer->updateDisplay(true);
            }
        }
    }
    return RES_NONE;
}

unsigned int HUIDisplay::updateElement(IHUIElement& element)
{
    // The null check matters: for any other kind of element the cast gives null, which would equal
    // a null m_pOled.
    if (m_pOled != nullptr && dynamic_cast<IOLEDCtrlElement*>(&element) == m_pOled) {
        (void)update(false, false);
    }
    return RES_NONE;
}

unsigned int HUIDisplay::reset()
{
    m_Enabled = true;
    if (usable()) {
        (void)m_pOled->clearRegion(m_Entity);
    }
    (void)update(false, false);
    return RES_NONE;
}

HUILcdCtrl::HUILcdCtrl(HUIView* view)
    : HUIEntity(view), m_pLcd(nullptr), m_Brightness(127), m_Enabled(false), m_PowerSave(false)
{
}

HUILcdCtrl::~HUILcdCtrl() {}

unsigned int HUILcdCtrl::setEnabled(bool on)
{
    m_Enabled = on;
    return RES_NONE;
}

unsigned int HUILcdCtrl::setPowerSave(bool on)
{
    // Only a real change forces an update, which looks the level up again in the other table.
    if (on != m_PowerSave) {
        m_PowerSave = on;
        (void)update(true, false);
    }
    return RES_NONE;
}

unsigned int HUILcdCtrl::update(bool forced, bool)
{
    // Forced reads the model again; otherwise the last brightness is sent. A level out of range
    // keeps the old one. Level 10 gives 32, or 8 in power save.
    if (forced) {
        unsigned int index = 0;
        if (ModelFramework::IModelData* data = modelData(0)) {
            if (levelIndex(data->value(false, nullptr, nullptr), index)) {
                m_Brightness = m_PowerSave ? kBacklightPowerSave[index] : kBacklightNormal[index];
            }
        }
    }
    // m_Brightness is kept while disabled, so enabling needs no new reading of the model.
    if (m_pLcd != nullptr) {
        (void)m_pLcd->setLcdBrightness(m_Enabled ? m_Brightness : kDisabledBrightness);
    }
    return RES_NONE;
}

unsigned int HUILcdCtrl::modelValueChanged(unsigned int, const ModelFramework::IModelData& data)
{
    unsigned int index = 0;
    if (levelIndex(ParameterAccessor::value(&data, nullptr), index)) {
        m_Brightness = kBacklightNormal[index];
    }
    (void)update(false, false);
    return RES_NONE;
}

unsigned int HUILcdCtrl::elementsMoved(const std::vector<IUnknownElement*>& elements)
{
    // Dropped before anything else, so that an empty list or a failed search leaves no pointer to
    // an element that may be gone.
    m_pLcd = nullptr;
    if (elements.empty()) {
        return RES_NONE;
    }
    m_pLcd = getElementAs<ILcdcElement>("ILcdcElement", 0);
    if (m_pLcd != nullptr) {
        (void)update(true, false);
    }
    return RES_NONE;
}

}  // namespace HUISYSTEM
