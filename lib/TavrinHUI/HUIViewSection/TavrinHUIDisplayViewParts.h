// One independently drawn area of a channel-name display: a text, a number
// or a state's bitmap from the part's parameter slots, drawn through the
// parent display entity with the part's own region, area, font and colour.
#ifndef TAVRINHUI_HUIVIEWSECTION_TAVRINHUIDISPLAYVIEWPARTS_H
#define TAVRINHUI_HUIVIEWSECTION_TAVRINHUIDISPLAYVIEWPARTS_H

#include "UI/HUIEntity/HUIDisplay.h"
#include "UI/HUISystem/hui_HUIObject.h"
#include "jlib/JVariant.h"
#include "miniLCD/MiniLcdTypes.h"

#include <map>
#include <vector>

namespace HUISYSTEM {

// Only pointers to HUIView are used in this header, so the incomplete type is enough here.
class HUIView;
// Needed ahead of its definition because the observer interfaces below take a pointer to the part.
class TavrinHUIDisplayViewParts;

class ITavrinHUIDisplayViewTimerObserver {
public:
    virtual unsigned int onTimerDisplayView() = 0;
    virtual ~ITavrinHUIDisplayViewTimerObserver() {}
};

// The two overloads differ only in the type of the source argument. A literal 0 as the third
// argument fits the pointer and the unsigned form equally well and does not compile; write 0u for
// the number or cast a null pointer for the text.
class ITavrinHUIDisplayMakeStringObserver {
public:
    virtual unsigned int makeStrings(char* buffer, unsigned int size, const char* source) = 0;
    virtual unsigned int makeStrings(char* buffer, unsigned int size, unsigned int value) = 0;
    virtual ~ITavrinHUIDisplayMakeStringObserver() {}
};

class ITavrinHUIDisplayUpdateObserver {
public:
    virtual unsigned int elementsMoved(TavrinHUIDisplayViewParts* part) = 0;
    virtual ~ITavrinHUIDisplayUpdateObserver() {}
};

// The value arrives as the callee's own JVariant, so an implementation may change it without
// touching the caller's variable.
class ITavrinHUIDisplayEventCallBack {
public:
    virtual unsigned int modelValueChangedView(TavrinHUIDisplayViewParts* part, JVariant value) = 0;
    virtual ~ITavrinHUIDisplayEventCallBack() {}
};

// Copying a state copies only the bitmap pointer, never the pixels. The bitmap therefore has to
// outlive every state that names it, and since no length is stored beside the pointer, the size
// has to come from elsewhere.
struct ViewPartsState {
    JVariant value;
    const unsigned char* bitmap;
    bool flag;
};

class TavrinHUIDisplayViewParts : public HUIObject, public IHUIDisplayUpdateObserver {
public:
    // The underlying type is fixed to unsigned int, so an enumerator converts without a cast to
    // the key type of m_FontTable and to the type of a slot number.
    enum VIEWPARTS_MODEL_NO : unsigned int { MODEL_TEXT = 0, MODEL_NUMBER = 1 };
    struct view_disp_font_t {
        unsigned char font;
        unsigned short minLength;
        unsigned short maxLength;
    };
    // The font settings of one source slot.
    struct display_font_t {
        unsigned char font;
        MINILCD::ENCTYPE encoding;
        MINILCD::XALIGNMODE xAlign;
        MINILCD::YALIGNMODE yAlign;
        bool flags[3];
        short offsetX;
        short offsetY;
        bool changed;
    };
    // The initialiser inside the class is enough while the constant is used as a value. Binding it
    // to a const reference, as std::min does, also needs a definition outside the class.
    static const unsigned int kTimerIdBase = 0x70000u;
    // A char array of this size holds 63 characters and the terminating zero.
    static const unsigned int kTextBuffer = 64;

    explicit TavrinHUIDisplayViewParts(HUIView* view);
    ~TavrinHUIDisplayViewParts() override;

    // Does no work: observers, states and font tables stay as they are, so a caller that wants
    // them gone uses the unregist and clear methods.
    unsigned int finalize() { return 0; }
    unsigned int setEnabled(bool on);
    bool isEnabled() const { return m_Enabled; }
    unsigned int setParentDisplay(HUIDisplay* parent);
    unsigned int setEntityNo(unsigned char number);
    unsigned char entityNo() const { return m_Entity; }
    // The position is signed and the size is not, so an area may start at a negative coordinate
    // but cannot have a negative extent.
    unsigned int setDisplayArea(short x, short y, unsigned short width, unsigned short height, unsigned char popup,
                                bool ownPopup);
    unsigned int setFontProperty(unsigned char font, MINILCD::ENCTYPE encoding, MINILCD::XALIGNMODE xAlign,
                                 MINILCD::YALIGNMODE yAlign, bool a, bool b, bool c, short offsetX, short offsetY);
    unsigned int setColorProperty(MINILCD::COLORPAT pattern, MINILCD::BLINKSPEED speed, bool a, bool b);
    unsigned int setFontTableForContents(VIEWPARTS_MODEL_NO model, unsigned char font, MINILCD::ENCTYPE encoding,
                                         MINILCD::XALIGNMODE xAlign, MINILCD::YALIGNMODE yAlign, bool a, bool b,
                                         bool c, short offsetX, short offsetY);
    unsigned int setFontConvert(view_disp_font_t entry);
    unsigned int clearFontconvert();
    unsigned int setDispStringSize(unsigned short size);
    unsigned int addState(const JVariant& value, const unsigned char* bitmap, bool flag);
    unsigned int clearState();
    unsigned int drawText(const char* text, VIEWPARTS_MODEL_NO model);
    unsigned int drawBitmap(const unsigned char* bitmap, unsigned long size);
    // Takes one byte, so a larger integer is cut to its low eight bits on the way in: 256 arrives
    // as 0. The overload with a size takes the bitmap itself.
    unsigned int drawBitmap(unsigned char state);
    unsigned int drawPopup(bool show);
    unsigned int drawPopup(bool show, unsigned char popup);
    unsigned int movePopup(unsigned char popup, short x, short y);

    unsigned int update(bool forced, bool second) override;
    unsigned int modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;
    unsigned int updateDisplay(bool forced) override;
    unsigned int onTimer(unsigned int timerId, unsigned int count) override;

    unsigned int registTimerEventObserver(ITavrinHUIDisplayViewTimerObserver* observer, unsigned int intervalMs,
                                          unsigned int unused, bool oneShot);
    unsigned int unregistTimerEventObserver();
    unsigned int incInvalidTimerCount();
    unsigned int registMakeStringObserver(ITavrinHUIDisplayMakeStringObserver* observer);
    unsigned int unregistMakeStringObserver();
    unsigned int setUpdateObserver(ITavrinHUIDisplayUpdateObserver* observer);
    unsigned int setEventObserver(ITavrinHUIDisplayEventCallBack* observer);
    unsigned int getString(char* buffer, unsigned long size, VIEWPARTS_MODEL_NO model);
    unsigned int reset();

    // Returns a reference to the member, not a copy. It follows later changes of the text and must
    // not be kept beyond the life of the part.
    const HUIString& lastText() const { return m_LastText; }
    unsigned int timerId() const { return m_TimerId; }
    // The count is held in one byte, so its range is 0 to 255.
    unsigned char invalidTimerCount() const { return m_InvalidTimerCount; }
    unsigned int stateCount() const { return static_cast<unsigned int>(m_States.size()); }

private:
    // Region, area and colour (and, for text and pop-ups, the font) handed
    // to the parent before a drawing call.
    void handOver(bool withFont);
    bool drawable(bool checkVisible) const;
    // Every value of an unsigned char is a possible pop-up number, which leaves none to mean
    // absent; givenPopup carries that separately.
    unsigned int drawPopupOf(bool show, bool givenPopup, unsigned char popup);
    // No size is passed, so the caller and this method have to agree on the length of the buffer;
    // the compiler cannot check it.
    void textOfSlot0(char* buffer, bool cut);
    void textOfSlot1(char* buffer, bool cut);
    void drawMatchingState(const JVariant& value);
    void startTimer();
    bool fontForLength(size_t length, unsigned char& font) const;
    // A slot whose address names a parameter of the tree.
    bool hasParameter(unsigned int slot) const { return slot < parameterList().size() && modelData(slot) != nullptr; }

    // A plain pointer: destroying the member releases nothing, and the part gets no notice when
    // the observer is destroyed. The same holds for the other observer pointers and m_pParent.
    ITavrinHUIDisplayViewTimerObserver* m_pTimerObserver;
    ITavrinHUIDisplayMakeStringObserver* m_pMakeString;
    unsigned int m_TimerInterval;
    unsigned int m_TimerId;
    bool m_OneShot;
    unsigned char m_InvalidTimerCount;
    short m_X;
    short m_Y;
    unsigned short m_Width;
    unsigned short m_Height;
    bool m_OwnPopup;
    bool m_AreaChanged;
    display_font_t m_Font;
    MINILCD::COLORPAT m_Pattern;
    MINILCD::BLINKSPEED m_Speed;
    bool m_ColorFlags[2];
    bool m_ColorChanged;
    std::vector<view_disp_font_t> m_FontConvert;
    // Holds at most one setting for each key. Reading with operator[] would insert a zeroed entry
    // for a missing key, so a lookup that must not add one has to use find().
    std::map<unsigned int, display_font_t> m_FontTable;
    HUIDisplay* m_pParent;
    unsigned char m_Entity;
    unsigned char m_Popup;
    bool m_Enabled;
    unsigned short m_StringSize;
    HUIString m_LastText;
    // Adding a state can move the whole array, so a pointer or reference to an element must not be
    // kept across addState() or clearState().
    std::vector<ViewPartsState> m_States;
    ITavrinHUIDisplayUpdateObserver* m_pUpdateObserver;
    ITavrinHUIDisplayEventCallBack* m_pEventObserver;
};

}  // namespace HUISYSTEM

#endif
