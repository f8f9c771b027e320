/*
 * Draws one element of a panel display, as text, a bitmap or a popup, through a parent HUIDisplay.
 * The setters for area, font and colour only store values and raise changed flags; the next draw
 * that uses them hands them to the parent and clears the flags. Redraws come in through update and
 * updateDisplay, parameter changes through modelValueChanged, and both turn the value of a bound
 * slot into text or a state bitmap. setEnabled(true) has to come first, because the entity, area,
 * font and colour setters refuse while the part is disabled. Registered observers can rewrite the
 * text, follow redraws and values, and receive timer ticks.
 */
#include "TavrinHUI/HUIViewSection/TavrinHUIDisplayViewParts.h"

#include "UI/HUISystem/hui_ParameterAccessor.h"
#include "miniLCD/DrawAPI/dis_api.h"

#include <cstring>
#include <string>

namespace HUISYSTEM {

namespace {

// Returned when a disabled part is configured, or when a disabled or hidden part is asked to draw.
// A missing parent display is not a refusal: the draw methods then return 0 without drawing.
const unsigned int kPartsRefused = 0x80000000u;

unsigned int nextPartsTimerId()
{
    // Shared by every part; the panel thread alone touches it.
    static unsigned int counter = 0;
    // The increment runs before the OR, so the first id is the base with 1 merged in. Ids stay
    // distinct as long as the counter does not reach a bit already set in the base.
    return TavrinHUIDisplayViewParts::kTimerIdBase | ++counter;
}

}  // namespace

// A new part is disabled and has no parent, so it draws nothing until both are set. The view
// argument is ignored. A string size of kTextBuffer means that text is not cut.
TavrinHUIDisplayViewParts::TavrinHUIDisplayViewParts(HUIView*)
    : HUIObject(nullptr),
      m_pTimerObserver(nullptr),
      m_pMakeString(nullptr),
      m_TimerInterval(0),
      m_TimerId(0),
      m_OneShot(false),
      m_InvalidTimerCount(0),
      m_X(0),
      m_Y(0),
      m_Width(0),
      m_Height(0),
      m_OwnPopup(false),
      m_AreaChanged(false),
      m_Font{0, MINILCD::ENCTYPE_SINGLE, MINILCD::XALIGN_CENTER, MINILCD::YALIGN_TOP, {false, false, false}, 0, 0, false},
      m_Pattern(MINILCD::COLORPAT_NORMAL),
      m_Speed(MINILCD::BLINKSPEED_MIDDLE),
      m_ColorFlags{false, false},
      m_ColorChanged(false),
      m_pParent(nullptr),
      m_Entity(255),
      m_Popup(255),
      m_Enabled(false),
      m_StringSize(kTextBuffer),
      m_pUpdateObserver(nullptr),
      m_pEventObserver(nullptr)
{
}

TavrinHUIDisplayViewParts::~TavrinHUIDisplayViewParts()
{
    // The display would otherwise call a destroyed part at its next rebinding.
    if (m_pParent != nullptr) {
        (void)m_pParent->removeUpdateDisplayObserver(this);
    }
}

// Only switches the flag; nothing is redrawn or cleared here, so a change shows at the next
// update.
unsigned int TavrinHUIDisplayViewParts::setEnabled(bool on)
{
    m_Enabled = on;
    return 0;
}

unsigned int TavrinHUIDisplayViewParts::setParentDisplay(HUIDisplay* parent)
{
    // Leaves the old display first, so that only the current parent calls updateDisplay. The
    // changed flags are not raised here: settings already handed to the old parent go out again at
    // a forced update.
    if (m_pParent != nullptr && m_pParent != parent) {
        (void)m_pParent->removeUpdateDisplayObserver(this);
    }
    m_pParent = parent;
    if (parent != nullptr) {
        (void)parent->setUpdateDisplayObserver(this);
    }
    return 0;
}

unsigned int TavrinHUIDisplayViewParts::setEntityNo(unsigned char number)
{
    if (!m_Enabled) {
        return kPartsRefused;
    }
    // Has no changed flag, as every draw passes the entity number to the parent again.
    m_Entity = number;
    return 0;
}

unsigned int TavrinHUIDisplayViewParts::setDisplayArea(short x, short y, unsigned short width, unsigned short height,
                                                       unsigned char popup, bool ownPopup)
{
    if (!m_Enabled) {
        return kPartsRefused;
    }
    m_X = x;
    m_Y = y;
    m_Width = width;
    m_Height = height;
    m_Popup = popup;
    m_OwnPopup = ownPopup;
    m_AreaChanged = true;
    return 0;
}

unsigned int TavrinHUIDisplayViewParts::setFontProperty(unsigned char font, MINILCD::ENCTYPE encoding,
                                                        MINILCD::XALIGNMODE xAlign, MINILCD::YALIGNMODE yAlign, bool a,
                                                        bool b, bool c, short offsetX, short offsetY)
{
    if (!m_Enabled) {
        return kPartsRefused;
    }
    m_Font = display_font_t{font, encoding, xAlign, yAlign, {a, b, c}, offsetX, offsetY, true};
    return 0;
}

unsigned int TavrinHUIDisplayViewParts::setColorProperty(MINILCD::COLORPAT pattern, MINILCD::BLINKSPEED speed, bool a,
                                                         bool b)
{
    if (!m_Enabled) {
        return kPartsRefused;
    }
    m_Pattern = pattern;
    m_Speed = speed;
    m_ColorFlags[0] = a;
    m_ColorFlags[1] = b;
    m_ColorChanged = true;
    return 0;
}

// Sets the font for one kind of content. When drawText is called with this model, the entry
// replaces whatever setFontProperty stored before.
unsigned int TavrinHUIDisplayViewParts::setFontTableForContents(VIEWPARTS_MODEL_NO model, unsigned char font,
                                                                MINILCD::ENCTYPE encoding, MINILCD::XALIGNMODE xAlign,
                                                                MINILCD::YALIGNMODE yAlign, bool a, bool b, bool c,
                                                                short offsetX, short offsetY)
{
    if (!m_Enabled) {
        return kPartsRefused;
    }
    m_FontTable[model] = display_font_t{font, encoding, xAlign, yAlign, {a, b, c}, offsetX, offsetY, true};
    return 0;
}

unsigned int TavrinHUIDisplayViewParts::setFontConvert(view_disp_font_t entry)
{
    // Accepted while disabled too. Entries are searched in the order they were added, so with
    // overlapping length ranges the earlier one wins.
    m_FontConvert.push_back(entry);
    return 0;
}

unsigned int TavrinHUIDisplayViewParts::clearFontconvert()
{
    m_FontConvert.clear();
    return 0;
}

unsigned int TavrinHUIDisplayViewParts::setDispStringSize(unsigned short size)
{
    m_StringSize = size;
    return 0;
}

unsigned int TavrinHUIDisplayViewParts::addState(const JVariant& value, const unsigned char* bitmap, bool flag)
{
    // Keeps the bitmap pointer, not a copy, so the bitmap must stay valid until clearState. The
    // position in the list is the number that drawBitmap(state) takes, which makes the order of
    // the calls matter.
    m_States.push_back(ViewPartsState{value, bitmap, flag});
    return 0;
}

unsigned int TavrinHUIDisplayViewParts::clearState()
{
    m_States.clear();
    return 0;
}

bool TavrinHUIDisplayViewParts::drawable(bool checkVisible) const
{
    return m_Enabled && (!checkVisible || isVisible());
}

// Both bounds are inclusive. With ranges 0 to 4 and 4 to 8, a length of 4 takes the font of the
// first entry. Without a match, font keeps the value the caller put in.
bool TavrinHUIDisplayViewParts::fontForLength(size_t length, unsigned char& font) const
{
    for (const view_disp_font_t& entry : m_FontConvert) {
        if (length >= entry.minLength && length <= entry.maxLength) {
            font = entry.font;
            return true;
        }
    }
    return false;
}

// Sends the entity number, then whatever is flagged as changed. Bitmaps pass withFont as false, so
// a changed font stays pending until the next text or popup.
void TavrinHUIDisplayViewParts::handOver(bool withFont)
{
    (void)m_pParent->setEntityNo(m_Entity);
    if (m_AreaChanged) {
        (void)m_pParent->setDisplayArea(m_X, m_Y, m_Width, m_Height, m_Popup, m_OwnPopup);
        m_AreaChanged = false;
    }
    if (withFont && m_Font.changed) {
        (void)m_pParent->setFontProperty(m_Font.font, m_Font.encoding, m_Font.xAlign, m_Font.yAlign, m_Font.flags[0],
                                         m_Font.flags[1], m_Font.flags[2], m_Font.offsetX, m_Font.offsetY);
        m_Font.changed = false;
    }
    if (m_ColorChanged) {
        (void)m_pParent->setColorProperty(m_Pattern, m_Speed, m_ColorFlags[0], m_ColorFlags[1]);
        m_ColorChanged = false;
    }
}

unsigned int TavrinHUIDisplayViewParts::drawText(const char* text, VIEWPARTS_MODEL_NO model)
{
    if (!drawable(true)) {
        return kPartsRefused;
    }
    if (m_pParent == nullptr) {
        return 0;
    }
    if (text == nullptr) {
        text = "";
    }
    // Goes through setFontProperty to raise the changed flag, so a font from the table is sent
    // with each text.
    if (model < m_FontTable.size()) {
        const display_font_t entry = m_FontTable[model];
        (void)setFontProperty(entry.font, entry.encoding, entry.xAlign, entry.yAlign, entry.flags[0], entry.flags[1],
                              entry.flags[2], entry.offsetX, entry.offsetY);
    }
    (void)m_pParent->setEntityNo(m_Entity);
    if (m_AreaChanged) {
        (void)m_pParent->setDisplayArea(m_X, m_Y, m_Width, m_Height, m_Popup, m_OwnPopup);
        m_AreaChanged = false;
    }
    // A font chosen by text length lives in this local only; m_Font keeps the configured one. The
    // length is in bytes, and a match sends the font even if nothing is flagged.
    unsigned char font = m_Font.font;
    const bool converted = !m_FontConvert.empty() && fontForLength(std::strlen(text), font);
    if (m_Font.changed || converted) {
        (void)m_pParent->setFontProperty(font, m_Font.encoding, m_Font.xAlign, m_Font.yAlign, m_Font.flags[0],
                                         m_Font.flags[1], m_Font.flags[2], m_Font.offsetX, m_Font.offsetY);
        m_Font.changed = false;
    }
    if (m_ColorChanged) {
        (void)m_pParent->setColorProperty(m_Pattern, m_Speed, m_ColorFlags[0], m_ColorFlags[1]);
        m_ColorChanged = false;
    }
    (void)m_pParent->drawText(text);
    // Reached only after the text went to the parent, so refused draws leave the last text as it
    // was.
    m_LastText = text;
    return 0;
}

unsigned int TavrinHUIDisplayViewParts::drawBitmap(const unsigned char* bitmap, unsigned long size)
{
    if (!drawable(true)) {
        return kPartsRefused;
    }
    if (m_pParent == nullptr) {
        return 0;
    }
    handOver(false);
    (void)m_pParent->drawBitmap(bitmap, size);
    return 0;
}

unsigned int TavrinHUIDisplayViewParts::drawBitmap(unsigned char state)
{
    if (!drawable(true)) {
        return kPartsRefused;
    }
    // A number past the end of the list draws nothing and still returns 0.
    if (state < m_States.size()) {
        // The states hold bitmap descriptors: the region reads the record.
        (void)drawBitmap(m_States[state].bitmap, sizeof(T_BITMAP));
    }
    return 0;
}

unsigned int TavrinHUIDisplayViewParts::drawPopup(bool show) { return drawPopupOf(show, false, 0); }

unsigned int TavrinHUIDisplayViewParts::drawPopup(bool show, unsigned char popup) { return drawPopupOf(show, true, popup); }

// Serves both drawPopup overloads. Without a given popup the number is ignored and the parent's
// one-argument call is used.
unsigned int TavrinHUIDisplayViewParts::drawPopupOf(bool show, bool givenPopup, unsigned char popup)
{
    if (!drawable(true)) {
        return kPartsRefused;
    }
    if (m_pParent == nullptr) {
        return 0;
    }
    handOver(true);
    if (givenPopup) {
        (void)m_pParent->drawPopup(show, popup);
    } else {
        (void)m_pParent->drawPopup(show);
    }
    return 0;
}

unsigned int TavrinHUIDisplayViewParts::movePopup(unsigned char popup, short x, short y)
{
    // Visibility is not asked for, so a popup can be moved while the part is hidden.
    if (!drawable(false)) {
        return kPartsRefused;
    }
    if (m_pParent == nullptr) {
        return 0;
    }
    handOver(true);
    (void)m_pParent->movePopup(popup, x, y);
    return 0;
}

// The buffer must hold kTextBuffer bytes. The parameter is formatted first, and the string
// observer may then rewrite the result.
void TavrinHUIDisplayViewParts::textOfSlot0(char* buffer, bool cut)
{
    buffer[0] = '\0';
    (void)ParameterAccessor::text(modelData(0), expression(0), buffer, kTextBuffer, 1, nullptr);
    if (m_pMakeString != nullptr) {
        // The observer writes into buffer, so it reads from a copy; otherwise it would overwrite
        // its own input.
        char source[kTextBuffer];
        std::memcpy(source, buffer, kTextBuffer);
        source[kTextBuffer - 1] = '\0';
        (void)m_pMakeString->makeStrings(buffer, kTextBuffer, source);
    }
    buffer[kTextBuffer - 1] = '\0';
    // A size of 8 puts the terminator at index 8 and leaves at most 8 bytes of text. Sizes of
    // kTextBuffer and above would write past the end, hence the test.
    if (cut && m_StringSize < kTextBuffer) {
        buffer[m_StringSize] = '\0';
    }
}

void TavrinHUIDisplayViewParts::textOfSlot1(char* buffer, bool cut)
{
    buffer[0] = '\0';
    // Unlike slot 0, the observer gets the raw number here and builds the whole text; the
    // parameter's own formatting is used only without an observer.
    if (m_pMakeString != nullptr) {
        const unsigned int value = ParameterAccessor::value(modelData(1), nullptr).toUInt32();
        (void)m_pMakeString->makeStrings(buffer, kTextBuffer, value);
    } else {
        (void)ParameterAccessor::text(modelData(1), expression(1), buffer, kTextBuffer, 1, nullptr);
    }
    buffer[kTextBuffer - 1] = '\0';
    if (cut && m_StringSize < kTextBuffer) {
        buffer[m_StringSize] = '\0';
    }
}

// Compares as integers and draws the first state that matches. Without a match the display keeps
// its present picture.
void TavrinHUIDisplayViewParts::drawMatchingState(const JVariant& value)
{
    const int wanted = value.toInt32();
    for (size_t i = 0; i < m_States.size(); ++i) {
        if (m_States[i].value.toInt32() == wanted) {
            (void)drawBitmap(static_cast<unsigned char>(i));
            return;
        }
    }
}

void TavrinHUIDisplayViewParts::startTimer()
{
    // An interval of 0 means no timer. The timer is started only if addTimer reports 0.
    if (m_TimerInterval == 0) {
        return;
    }
    if (addTimer(m_TimerId, m_TimerInterval, m_OneShot) == 0) {
        (void)getTimer(m_TimerId).start();
    }
}

unsigned int TavrinHUIDisplayViewParts::update(bool forced, bool)
{
    if (!isVisible() || !m_Enabled) {
        return 0;
    }
    // Raises all three flags so that area, font and colour are sent again even if unchanged here,
    // as the parent may no longer hold them.
    if (forced) {
        m_AreaChanged = true;
        m_Font.changed = true;
        m_ColorChanged = true;
    }
    char buffer[kTextBuffer];
    // The first bound slot decides: 0 is text, 1 a number, 2 a state. With slots 0 and 2 both
    // bound, only the text is drawn. With none of them, the first state is shown, or an empty text
    // if there are no states.
    if (hasParameter(0)) {
        textOfSlot0(buffer, true);
        (void)drawText(buffer, MODEL_TEXT);
    } else if (hasParameter(1)) {
        textOfSlot1(buffer, false);
        (void)drawText(buffer, MODEL_NUMBER);
        if (m_pUpdateObserver != nullptr) {
            (void)m_pUpdateObserver->elementsMoved(this);
        }
    } else if (hasParameter(2)) {
        drawMatchingState(ParameterAccessor::value(modelData(2), nullptr));
    } else if (!m_States.empty()) {
        (void)drawBitmap(static_cast<unsigned char>(0));
    } else {
        (void)drawText("", MODEL_TEXT);
        if (m_pUpdateObserver != nullptr) {
            (void)m_pUpdateObserver->elementsMoved(this);
        }
    }
    // Slot 4 is never drawn; its value goes to the event observer, whatever was drawn above.
    if (hasParameter(4) && m_pEventObserver != nullptr) {
        (void)m_pEventObserver->modelValueChangedView(this, ParameterAccessor::value(modelData(4), nullptr));
    }
    // Each pending count holds back the timer start of one update. The test comes before the
    // decrement: with a count of 2, two updates start no timer and the third does. Hidden or
    // disabled updates return earlier and use up no count.
    if (m_pTimerObserver != nullptr && m_InvalidTimerCount == 0) {
        startTimer();
    }
    if (m_InvalidTimerCount > 0) {
        --m_InvalidTimerCount;
    }
    return 0;
}

// Handles one changed slot, without the priority that update applies. Visibility is checked only
// inside the draw calls, so a hidden part still reports slot 4 and starts its timer. The
// invalid-timer count plays no part here.
unsigned int TavrinHUIDisplayViewParts::modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data)
{
    const JVariant value = ParameterAccessor::value(&data, nullptr);
    if (!m_Enabled) {
        return kPartsRefused;
    }
    char buffer[kTextBuffer];
    if (slot == 0) {
        textOfSlot0(buffer, true);
        (void)drawText(buffer, MODEL_TEXT);
    } else if (slot == 1) {
        textOfSlot1(buffer, true);
        (void)drawText(buffer, MODEL_NUMBER);
    } else if (slot == 2) {
        drawMatchingState(value);
    } else if (slot == 4 && m_pEventObserver != nullptr) {
        (void)m_pEventObserver->modelValueChangedView(this, value);
    }
    if (m_pTimerObserver != nullptr) {
        startTimer();
    }
    return 0;
}

unsigned int TavrinHUIDisplayViewParts::updateDisplay(bool forced)
{
    (void)update(forced, false);
    return 0;
}

unsigned int TavrinHUIDisplayViewParts::onTimer(unsigned int, unsigned int)
{
    if (m_pTimerObserver != nullptr) {
        (void)m_pTimerObserver->onTimerDisplayView();
    }
    return 0;
}

unsigned int TavrinHUIDisplayViewParts::registTimerEventObserver(ITavrinHUIDisplayViewTimerObserver* observer,
                                                                 unsigned int intervalMs, unsigned int, bool oneShot)
{
    // Starts nothing by itself: the timer begins at the next update or parameter change. Each
    // registration takes a new id and replaces the previous observer.
    m_pTimerObserver = observer;
    m_TimerInterval = intervalMs;
    m_OneShot = oneShot;
    m_TimerId = nextPartsTimerId();
    return 0;
}

unsigned int TavrinHUIDisplayViewParts::unregistTimerEventObserver()
{
    // Does not remove a timer that is already running. Its later ticks reach onTimer, which finds
    // no observer and does nothing.
    m_pTimerObserver = nullptr;
    return 0;
}

unsigned int TavrinHUIDisplayViewParts::incInvalidTimerCount()
{
    // Stops at 255 instead of wrapping to 0, which would let the timer start again.
    if (m_InvalidTimerCount < 255) {
        ++m_InvalidTimerCount;
    }
    return 0;
}

unsigned int TavrinHUIDisplayViewParts::registMakeStringObserver(ITavrinHUIDisplayMakeStringObserver* observer)
{
    // The pointer is used at later draws, so the observer has to be unregistered before it is
    // destroyed.
    m_pMakeString = observer;
    return 0;
}

unsigned int TavrinHUIDisplayViewParts::unregistMakeStringObserver()
{
    m_pMakeString = nullptr;
    return 0;
}

unsigned int TavrinHUIDisplayViewParts::setUpdateObserver(ITavrinHUIDisplayUpdateObserver* observer)
{
    m_pUpdateObserver = observer;
    return 0;
}

unsigned int TavrinHUIDisplayViewParts::setEventObserver(ITavrinHUIDisplayEventCallBack* observer)
{
    m_pEventObserver = observer;
    return 0;
}

// Gives the parameter's own text, without the string observer's changes or the size cut, so it can
// differ from what is drawn. An unbound slot gives an empty string; a null buffer or zero size is
// left untouched.
unsigned int TavrinHUIDisplayViewParts::getString(char* buffer, unsigned long size, VIEWPARTS_MODEL_NO model)
{
    if (buffer == nullptr || size == 0) {
        return 0;
    }
    buffer[0] = '\0';
    if (hasParameter(model)) {
        (void)ParameterAccessor::text(modelData(model), expression(model), buffer, static_cast<unsigned int>(size), 1,
                                      nullptr);
    }
    return 0;
}

unsigned int TavrinHUIDisplayViewParts::reset()
{
    // Resets the parent display only; the part keeps its settings, states and flags.
    if (m_pParent != nullptr) {
        (void)m_pParent->reset();
    }
    return 0;
}

}  // namespace HUISYSTEM
