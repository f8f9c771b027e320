// Elements: one object per physical control, queried for typed faces by
// interface name, reporting input to one observer (a second observer, such
// as a service mode, takes precedence while attached).
#ifndef UI_HUISYSTEM_HUI_ELEMENT_H
#define UI_HUISYSTEM_HUI_ELEMENT_H

#include "Expression/ColorFormat.h"
#include "miniLCD/MiniLcdTypes.h"
#include "miniLCD/TimeLine.h"

#include <cstddef>

namespace HUISYSTEM {

// Returned where a slot is taken or an observer is not in it. Success is 0, so callers can test
// for any other value.
const unsigned int kElementInvalid = 0x80000002u;

// Common base of the typed faces. The virtual destructor makes it polymorphic, which the
// dynamic_cast in getElementAs needs to compile.
class IHUIElement {
public:
    virtual ~IHUIElement() {}
};

// ElementObservers keeps only the address of an observer, so one must unregister before it is
// destroyed, or the next report goes to a dead object.
class IHUIElementObserver {
public:
    virtual unsigned int elementStateChanged(IHUIElement& element) = 0;
    virtual ~IHUIElementObserver() {}
};

// What an entity is bound to: HUIEntity registers itself here when it connects and unregisters
// when it disconnects, while readings and output go through the queried faces.
class IUnknownElement : public IHUIElement {
public:
    // getElementAs ignores the returned code and looks at out alone, so out must stay null when
    // the name is not known.
    virtual unsigned int queryInterface(const char* interfaceName, IHUIElement*& out) = 0;
    virtual unsigned int registerObserver(IHUIElementObserver& observer) = 0;
    virtual unsigned int unregisterObserver(IHUIElementObserver& observer) = 0;
    virtual unsigned int registerSecondObserver(IHUIElementObserver& observer) = 0;
    virtual unsigned int unregisterSecondObserver(IHUIElementObserver& observer) = 0;

    // Gives null for a null name, for a name the element does not know and for a face that is not
    // a T, so callers check the result before use.
    template <typename T>
    T* getElementAs(const char* interfaceName)
    {
        if (interfaceName == nullptr) {
            return nullptr;
        }
        IHUIElement* face = nullptr;
        (void)queryInterface(interfaceName, face);
        // The name and T are chosen separately and may disagree; the checked cast then yields null
        // instead of a pointer of the wrong type. A null face stays null.
        return dynamic_cast<T*>(face);
    }
};

class ISwitchElement : public IHUIElement {
public:
    virtual bool isConducted(unsigned int* status) const = 0;
    virtual unsigned int timestamp(unsigned int* status) const = 0;
};

class ITouchElement : public IHUIElement {
public:
    virtual bool isTouched(unsigned int* status) const = 0;
};

// Reading lastticks uses the clicks up, so a second reader would miss them. Cast the result to int
// before adding it up: 0xFFFFFFFF is one click back, -1, not a large count.
class IEncoderElement : public IHUIElement {
public:
    virtual unsigned int round(unsigned int* status) const = 0;
    // The signed click count since the last read, in two's complement.
    virtual unsigned int lastticks(unsigned int* status) const = 0;
    virtual unsigned int lastspeed(unsigned int* status) const = 0;
};

class IFaderElement : public IHUIElement {
public:
    virtual unsigned int resolution(unsigned int* status) const = 0;
    virtual unsigned int setPosition(int position, unsigned char mode, bool force) = 0;
    virtual unsigned int setIndivParameter(unsigned char* block, unsigned char length) = 0;
    // Unsigned, while setPosition takes a signed int: compared directly, -1 becomes 4294967295 and
    // counts as the larger.
    virtual unsigned int position(unsigned int* status) const = 0;
    virtual unsigned int currentPosition(unsigned int* status) const = 0;
    virtual unsigned short status(unsigned int* status) const = 0;
    virtual unsigned int moveTime(unsigned int* status) const = 0;
    virtual size_t calibrateSamplingCount() const = 0;
    virtual unsigned int setCalibrateSampling(const unsigned short* samples, size_t count) = 0;
    virtual unsigned int setCalibratePoints(const float* points, size_t count) = 0;
    // How many of the moves sent to the motor, whoever asked for them, the
    // reports being told answer: the board ends each move with where the
    // knob stopped, which no hand made.
    virtual unsigned int movesAnswered() const = 0;
};

class ILEDElement : public IHUIElement {
public:
    // 1 to 5 the blink sequences, 6 to 10 the same again; others none.
    // Any int is a value: the kinds come as numbers from state tables.
    enum LedBlinkType : int { BLINK_NONE = 0 };
    // These are plain numbers, not bits to combine: LED_GREEN | LED_BLUE gives 3, which is
    // LED_TYPE8. LED_ALL, 6, is likewise a value of its own.
    enum LED_ELEMENT_INDIV_COLOR {
        LED_RED = 0,
        LED_GREEN = 1,
        LED_BLUE = 2,
        LED_TYPE8 = 3,
        LED_TYPE16 = 4,
        LED_TYPE64 = 5,
        LED_ALL = 6
    };
    virtual unsigned int setColor(const Expression::ColorFormat& colour) = 0;
    virtual Expression::ColorFormat color(unsigned int* status) const = 0;
    virtual unsigned short getLedType() = 0;
    virtual unsigned int setFadeInOutSetting(unsigned char slope, unsigned char mode) = 0;
    // The fixed int base of LedBlinkType lets a table's number, such as 7, be cast to it. With
    // BLINK_NONE as the sole enumerator, 7 would otherwise be outside the enum's range and the
    // cast undefined.
    virtual unsigned int setLedBlink(LedBlinkType type, bool oneShot) = 0;
    virtual unsigned int setLedBrightness(unsigned short brightness, LED_ELEMENT_INDIV_COLOR channel) = 0;
    virtual unsigned int setLedOnOff(bool on, LED_ELEMENT_INDIV_COLOR channel) = 0;
    virtual unsigned int setLedCtrlGoup(unsigned char group) = 0;
};

class ILEDsElement : public IHUIElement {
public:
    virtual size_t staticSize() const = 0;
    virtual unsigned int setColors(const Expression::ColorFormat* colours, size_t count) = 0;
    // Fills the caller's array, which must have room for count entries.
    virtual unsigned int getColors(Expression::ColorFormat* colours, size_t count) const = 0;
    virtual unsigned int setLedsCtrlGoup(unsigned char group) = 0;
};

class ILcdcElement : public IHUIElement {
public:
    virtual unsigned char getLcdBrigntness() const = 0;
    virtual unsigned int setLcdBrightness(unsigned char brightness) = 0;
};

class ILcdElement : public IHUIElement {
public:
    enum Type { NONE = 0, TEXT = 1, BITMAP = 2, BAR1 = 3, BAR2 = 4, BAR3 = 5, BAR4 = 6, BAR_EMPTY = 7 };
    // Items go by a number the caller picks; the call returns a code, not a handle, and the draw
    // calls name the item by the same number.
    virtual unsigned int createItem(unsigned char item, Type type, short x, short y, unsigned short width,
                                    unsigned short height) = 0;
    virtual unsigned int clearItem(unsigned char item) = 0;
    virtual unsigned int setGeometory(unsigned char item, short x, short y, unsigned short width,
                                      unsigned short height) = 0;
    virtual unsigned int setInverse(unsigned char item, bool inverse) = 0;
    virtual unsigned int drawText(unsigned char item, const char* text, unsigned char font, unsigned char style,
                                  unsigned char align) = 0;
    virtual unsigned int drawBar(unsigned char item, unsigned char first, unsigned char second) = 0;
    // Bitmap bytes can contain zeros, so the length is passed along; drawText takes the text
    // alone.
    virtual unsigned int drawBitmap(unsigned char item, const unsigned char* data, size_t length) = 0;
};

// The caller numbers popups and regions itself, in one byte each, so 0 to 255 is the whole range;
// later calls name them by that number.
class IOLEDCtrlElement : public IHUIElement {
public:
    virtual unsigned int setContrast(unsigned char a, unsigned char b) = 0;
    virtual unsigned int setModuleSleep(unsigned char a, unsigned char b) = 0;
    virtual unsigned int setModeControler(unsigned char a, unsigned char b) = 0;
    virtual unsigned int startLCD(bool on) = 0;
    virtual unsigned int stopLCD() = 0;
    virtual unsigned int deleteObjects() = 0;
    virtual unsigned int makePopup(unsigned char popup, unsigned short width, unsigned short height) = 0;
    virtual unsigned int movePopup(unsigned char popup, short x, short y) = 0;
    virtual unsigned int showPopup(unsigned char popup, bool show) = 0;
    virtual unsigned int animatePopup(unsigned char popup, short x, short y, MINILCD::TimeLine::TIMELINE_TYPE type,
                                      unsigned char step, bool flag) = 0;
    virtual unsigned int makeRegion(unsigned char region, unsigned char frame, MINILCD::REGIONTYPE type,
                                    unsigned char textLength, short x, short y, unsigned short width,
                                    unsigned short height) = 0;
    virtual unsigned int resizeRegion(unsigned char region, short x, short y, unsigned short width,
                                      unsigned short height) = 0;
    virtual unsigned int setRegionColor(unsigned char region, MINILCD::COLORPAT pattern, MINILCD::BLINKSPEED speed,
                                        bool a, bool b) = 0;
    virtual unsigned int setRegionFont(unsigned char region, unsigned char font, MINILCD::ENCTYPE encoding,
                                       MINILCD::XALIGNMODE x, MINILCD::YALIGNMODE y, bool a, bool b, bool c,
                                       short dx, short dy) = 0;
    virtual unsigned int setRegionBarType(unsigned char region, MINILCD::BARTYPE type, MINILCD::BARDIR direction) = 0;
    virtual unsigned int drawRegionText(unsigned char region, const char* text) = 0;
    virtual unsigned int drawRegionBitmap(unsigned char region, const unsigned char* data, size_t length) = 0;
    virtual unsigned int drawRegionBar(unsigned char region, unsigned char a, unsigned char b) = 0;
    virtual unsigned int clearRegion(unsigned char region) = 0;
};

class ITouchPanelElement : public IHUIElement {
public:
    virtual unsigned short getXCoordinate() const = 0;
    virtual unsigned short getYCoordinate() const = 0;
    virtual unsigned char getZCoordinate() const = 0;
    virtual unsigned int getElapsedTime() const = 0;
    virtual unsigned char getStatus() const = 0;
};

// The observer slots of one element. Exclusive: one second observer at a
// time. Displacing: a new second observer pushes the attached one aside
// until it leaves again.
class ElementObservers {
public:
    enum Style { EXCLUSIVE, DISPLACING };
    explicit ElementObservers(Style style)
        : m_Style(style), m_pFirst(nullptr), m_pSecond(nullptr), m_pDisplaced(nullptr)
    {
    }

    unsigned int registerFirst(IHUIElementObserver& o);
    unsigned int unregisterFirst(IHUIElementObserver& o);
    // In the displacing style, with A attached, registering B makes B the target and keeps A
    // aside; when B leaves, A is the target again. In the exclusive style B gets kElementInvalid.
    unsigned int registerSecond(IHUIElementObserver& o);
    // `displacedMayLeave`: the displaced observer may unregister itself.
    unsigned int unregisterSecond(IHUIElementObserver& o, bool displacedMayLeave);

    // Null while the slot is empty. target is null too when neither slot is taken, so a sender
    // checks before calling.
    IHUIElementObserver* first() const { return m_pFirst; }
    IHUIElementObserver* second() const { return m_pSecond; }
    IHUIElementObserver* displaced() const { return m_pDisplaced; }
    // The second observer when attached, else the first.
    IHUIElementObserver* target() const { return m_pSecond != nullptr ? m_pSecond : m_pFirst; }

private:
    Style m_Style;
    IHUIElementObserver* m_pFirst;
    IHUIElementObserver* m_pSecond;
    // Set only when a second observer pushes another aside; null in the exclusive style.
    IHUIElementObserver* m_pDisplaced;
};

}  // namespace HUISYSTEM

#endif
