// Display entities: a drawing area of a small OLED display with its
// contrast from a level parameter, and an LCD backlight whose brightness
// follows a level parameter, dimmer in power save.
#ifndef UI_HUIENTITY_HUIDISPLAY_H
#define UI_HUIENTITY_HUIDISPLAY_H

#include "UI/HUISystem/hui_HUIEntity.h"
#include "miniLCD/MiniLcdTypes.h"

#include <vector>

namespace HUISYSTEM {

// Displays report through this interface. The virtual destructor lets an implementer be destroyed
// through a pointer of this type.
class IHUIDisplayUpdateObserver {
public:
    virtual unsigned int updateDisplay(bool connected) = 0;
    virtual ~IHUIDisplayUpdateObserver() {}
};

// Levels run from 1 to 20.
const unsigned int kDisplayLevels = 20;
// Each of the four tables has one byte per level, so its indices run from 0 to 19. A level counted
// from 1 has to be lowered by one before it is used as an index: level 20 used directly would read
// past the end.
extern const unsigned char kDisplayContrastFirst[kDisplayLevels];
extern const unsigned char kDisplayContrastSecond[kDisplayLevels];
extern const unsigned char kBacklightNormal[kDisplayLevels];
extern const unsigned char kBacklightPowerSave[kDisplayLevels];

// Area, font and colour settings are each kept beside their own changed flag, so one group can be
// marked as changed without touching the other two.
class HUIDisplay : public HUIEntity {
public:
    // Reserved number: usable() is false while m_Entity holds it, so 255 cannot serve as the
    // number of a real drawing area.
    static const unsigned char kNoEntity = 255;
    static const unsigned char kTextLength = 40;

    explicit HUIDisplay(HUIView* view);
    ~HUIDisplay() override;

    unsigned int update(bool forced, bool treeWide) override;
    unsigned int modelValueChanged(unsigned int index, const ModelFramework::IModelData& data) override;
    unsigned int reset() override;
    unsigned int elementsMoved(const std::vector<IUnknownElement*>& elements) override;
    unsigned int updateElement(IHUIElement& element) override;

    unsigned int setDisplayArea(short x, short y, unsigned short width, unsigned short height, unsigned char popup,
                                bool onPopup);
    unsigned int setFontProperty(unsigned char font, MINILCD::ENCTYPE encoding, MINILCD::XALIGNMODE xAlign,
                                 MINILCD::YALIGNMODE yAlign, bool a, bool b, bool c, short offsetX, short offsetY);
    unsigned int setColorProperty(MINILCD::COLORPAT pattern, MINILCD::BLINKSPEED speed, bool a, bool b);
    unsigned int setEntityNo(unsigned char number);
    bool isRegionIdRegisted(unsigned char number);
    unsigned int drawText(const char* text);
    unsigned int drawBitmap(const unsigned char* data, unsigned long size);
    unsigned int drawPopup(bool show);
    unsigned int drawPopup(bool show, unsigned char popup);
    unsigned int movePopup(unsigned char popup, short x, short y);
    unsigned int setEnabled(bool on);
    bool isEnabled() const { return m_Enabled; }
    unsigned int setContrast(unsigned char contrast);
    // Gives the stored byte and does not ask the display for it.
    unsigned char contrast() const { return m_Contrast; }
    // Accepts either state and changes nothing, so a caller can pass power save on without
    // checking which kind of entity it has.
    unsigned int setPowerSaveState(bool) { return RES_NONE; }
    // Observers are kept as plain pointers, which do not keep the object alive; hence the rule
    // below for one that goes away.
    unsigned int setUpdateDisplayObserver(IHUIDisplayUpdateObserver* observer);
    // An observer that goes away takes itself off first.
    unsigned int removeUpdateDisplayObserver(IHUIDisplayUpdateObserver* observer);

private:
    // Both parts are needed: an element to draw on and a number other than kNoEntity. With an
    // element present but m_Entity at 255 the result is still false.
    bool usable() const { return m_pOled != nullptr && m_Entity != kNoEntity; }
    void applyLevel(unsigned int level);

    short m_X;
    short m_Y;
    unsigned short m_Width;
    unsigned short m_Height;
    bool m_OnPopup;
    bool m_AreaChanged;
    unsigned char m_Font;
    MINILCD::ENCTYPE m_Encoding;
    MINILCD::XALIGNMODE m_XAlign;
    MINILCD::YALIGNMODE m_YAlign;
    bool m_FontFlags[3];
    short m_OffsetX;
    short m_OffsetY;
    bool m_FontChanged;
    MINILCD::COLORPAT m_Pattern;
    MINILCD::BLINKSPEED m_Speed;
    bool m_ColorFlags[2];
    bool m_ColorChanged;
    int m_LastDrawn;
    IOLEDCtrlElement* m_pOled;
    std::vector<unsigned char> m_Regions;
    unsigned char m_Entity;
    unsigned char m_Popup;
    bool m_Enabled;
    unsigned char m_Contrast;
    std::vector<IHUIDisplayUpdateObserver*> m_Observers;
};

// Unlike HUIDisplay, it holds no drawing state, only the backlight element, a brightness byte and
// the two switches for enabled and power save.
class HUILcdCtrl : public HUIEntity {
public:
    static const unsigned char kDisabledBrightness = 127;

    explicit HUILcdCtrl(HUIView* view);
    ~HUILcdCtrl() override;

    unsigned int update(bool forced, bool treeWide) override;
    unsigned int modelValueChanged(unsigned int index, const ModelFramework::IModelData& data) override;
    // Leaves every member as it is, so brightness, enabled state and power save outlast a reset.
    unsigned int reset() override { return RES_NONE; }
    unsigned int elementsMoved(const std::vector<IUnknownElement*>& elements) override;

    unsigned int setEnabled(bool on);
    bool isEnabled() const { return m_Enabled; }
    unsigned int setPowerSave(bool on);
    unsigned char brightness() const { return m_Brightness; }

private:
    ILcdcElement* m_pLcd;
    unsigned char m_Brightness;
    bool m_Enabled;
    bool m_PowerSave;
};

}  // namespace HUISYSTEM

#endif
