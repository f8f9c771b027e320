/*
 * Turns packed colours into LED settings, for one light or for a set of them. A single light keeps
 * its state in slots: a request changes the slots its type uses, and send() then pushes a slot's
 * complete state to the application. A set keeps one colour per position and hands them to a
 * converter, which either writes LED rates itself or forwards to member elements. Both need
 * setup() first, since it looks up the LED handles and, for a set, picks the converter. Stored
 * colours let unchanged requests be skipped and can be replayed on reset.
 */
#include "UI/HUISystem/hui_LedElements.h"

#include <algorithm>
#include <cstring>

namespace HUISYSTEM {

namespace {

// Marks a slot or list entry with no LED behind it; its handle stays null.
const unsigned short kNoLed = 0xFFFF;
const unsigned int kForcedOn = 0xFFFFFFFFu;

// A colour is packed as top byte, red, green, blue. 0x00FF8000 gives red 255, green 128, blue 0
// and top 0.
unsigned int redOf(unsigned int v) { return (v >> 16) & 0xFF; }
unsigned int greenOf(unsigned int v) { return (v >> 8) & 0xFF; }
unsigned int blueOf(unsigned int v) { return v & 0xFF; }
unsigned int topOf(unsigned int v) { return v >> 24; }

// Types 6 to 10 share the sequences of 1 to 5, so 7 becomes 2. Any other value outside 1 to 5
// gives BLINK_NONE.
ILEDElement::LedBlinkType sequenceOf(ILEDElement::LedBlinkType type)
{
    const int t = static_cast<int>(type);
    if (t >= 1 && t <= 5) {
        return type;
    }
    if (t >= 6 && t <= 10) {
        return static_cast<ILEDElement::LedBlinkType>(t - 5);
    }
    return ILEDElement::BLINK_NONE;
}

// Weighted sum of the three channels; the profile's fourth entry is not used here but serves
// callers as a divisor. The largest sum, white with the orange profile, is 255 * (55022 + 35602) =
// 23109120, which fits in 32 bits.
unsigned int profileScore(const unsigned int* profile, unsigned int v)
{
    return redOf(v) * profile[0] + greenOf(v) * profile[1] + blueOf(v) * profile[2];
}

}  // namespace

// m_Cache starts at a non-zero value so that a first request for colour 0 differs from it and
// really switches the slots off. Slots have no LED and a null handle until setup().
AppLedElement::AppLedElement(PLIO::AppLed_PrivateInterface* app)
    : SingleFaceElement<ILEDElement>("ILEDElement", ElementObservers::DISPLACING, true),
      m_Type(0),
      m_Cache(0xFF000000u),
      m_pApp(app)
{
    for (LED_Info& slot : m_Slots) {
        slot = LED_Info{kNoLed, nullptr, 4095, 79, 100, 1, 0, false, false, BLINK_NONE};
    }
}

unsigned int AppLedElement::setup(unsigned short type, unsigned short led1, unsigned short led2, unsigned short led3)
{
    m_Type = type;
    // Drops the LEDs of an earlier setup, so slots this type does not fill end up without a number
    // or handle.
    for (LED_Info& slot : m_Slots) {
        slot.light = false;
        slot.number = kNoLed;
    }
    // The offset matches the slot setColor() drives later: type 8 uses slot 3 (led1), type 16 slot
    // 4 (led2) and type 64 slot 5 (led3). Types 1, 2 and 4 use slots 0, 1 and 2 in the same way.
    const unsigned int first = (type == 8 || type == 16 || type == 64) ? 3 : 0;
    m_Slots[first].number = led1;
    m_Slots[first + 1].number = led2;
    m_Slots[first + 2].number = led3;
    // Group values stay in the slots and go out as the rate on each later send, until
    // setLedCtrlGoup() replaces them.
    if (type == 3) {
        m_Slots[0].group = 255;
        m_Slots[1].group = 89;
    } else if (type == 7) {
        for (unsigned int i = 0; i < 3; ++i) {
            m_Slots[3 + i].group = 0;
            m_Slots[i].subbrightness = 0;
        }
    }
    // Handles must be resolved before sendAll(), which passes them to the application.
    for (LED_Info& slot : m_Slots) {
        slot.handle = (m_pApp != nullptr && slot.number != kNoLed) ? m_pApp->ledIdToObject(slot.number) : nullptr;
    }
    sendAll();
    return 0;
}

// Sends the slot's whole state, not just what changed, so callers only edit the slot and call
// this. The light switch goes out after rate, brightness and fade, so those are already given when
// a lamp is turned on. Slots without an LED are sent too, with a null handle.
void AppLedElement::send(unsigned int index)
{
    if (m_pApp == nullptr) {
        return;
    }
    LED_Info& slot = m_Slots[index];
    (void)m_pApp->setRate(slot.handle, slot.group);
    (void)m_pApp->setBrightness(slot.handle, slot.brightness);
    (void)m_pApp->setFadeInOut(slot.handle, slot.fadeMode, slot.fadeSlope);
    (void)m_pApp->setSubbrightness(slot.handle, slot.subbrightness);
    (void)m_pApp->setLight(slot.handle, slot.light);
    const LedBlinkType sequence = sequenceOf(slot.blinkType);
    // A one-shot without a sequence makes no blink call. A BLINK_NONE that is not one-shot does go
    // out, which is how the application learns that blinking is over.
    if (slot.oneShot && sequence == BLINK_NONE) {
        return;
    }
    (void)m_pApp->setLEDBlinkSequence(slot.handle, sequence, slot.oneShot);
}

void AppLedElement::sendAll()
{
    for (unsigned int i = 0; i < kSlots; ++i) {
        send(i);
    }
}

// Drives a one-colour lamp, which lights only if its own channel is the sole non-zero one. For
// channel 0, 0x00800000 gives brightness 128 * 16 = 2048, while 0x00FF8000 switches the lamp off.
// kForcedOn is the exception: it lights the lamp at the brightness already held.
void AppLedElement::singleChannel(unsigned int index, unsigned int channel, unsigned int v)
{
    const unsigned int channels[3] = {redOf(v), greenOf(v), blueOf(v)};
    bool onlyThis = channels[channel] != 0;
    for (unsigned int c = 0; c < 3; ++c) {
        if (c != channel && channels[c] != 0) {
            onlyThis = false;
        }
    }
    LED_Info& slot = m_Slots[index];
    if (onlyThis) {
        // Scales 0..255 to 0..4080; setLedBrightness() shifts right by 4 to go back.
        slot.brightness = static_cast<unsigned short>(channels[channel] * 16);
        slot.light = true;
    } else {
        slot.light = v == kForcedOn;
    }
    send(index);
}

unsigned int AppLedElement::setColor(const Expression::ColorFormat& colour)
{
    if (m_pApp == nullptr) {
        return kElementInvalid;
    }
    const unsigned int v = static_cast<unsigned int>(colour);
    if (v == m_Cache) {
        return 0;
    }
    m_Cache = v;
    // Colour 0 switches off whatever the type, so the cases below can rely on v being non-zero.
    if (v == 0) {
        for (LED_Info& slot : m_Slots) {
            slot.light = false;
        }
        sendAll();
        return 0;
    }
    const unsigned int r = redOf(v);
    const unsigned int g = greenOf(v);
    const unsigned int b = blueOf(v);
    const bool white = r == 0xFF && g == 0xFF && b == 0xFF;
    switch (m_Type) {
    case 1:
        singleChannel(0, 0, v);
        break;
    case 2:
        singleChannel(1, 1, v);
        break;
    case 4:
        singleChannel(2, 2, v);
        break;
    case 3:
        // Blue is ignored, and both lamps stay switched on even at level 0; the mix comes from the
        // two brightness values alone.
        m_Slots[0].brightness = static_cast<unsigned short>(r * 16);
        m_Slots[1].brightness = static_cast<unsigned short>(g * 16);
        m_Slots[0].light = true;
        m_Slots[1].light = true;
        send(0);
        send(1);
        break;
    case 7: {
        // Only a top byte of 0 or 0xFF lights the lamps. 0x80FF0000 still stores a red brightness
        // of 4080 but leaves the light off.
        const bool lit = topOf(v) == 0 || topOf(v) == 0xFF;
        const unsigned int levels[3] = {r, g, b};
        for (unsigned int i = 0; i < 3; ++i) {
            m_Slots[i].brightness = static_cast<unsigned short>(levels[i] * 16);
            m_Slots[i].light = lit;
            send(i);
        }
        break;
    }
    case 8:
        // Needs both green and blue, and excludes white with a zero top byte. Brightness is the
        // low 12 bits, meaning blue plus the low half of green: 0x00123456 gives 0x456 = 1110.
        if (g != 0 && b != 0 && v != 0x00FFFFFFu) {
            m_Slots[3].brightness = static_cast<unsigned short>(v & 0xFFF);
            m_Slots[3].light = true;
        } else {
            m_Slots[3].light = false;
        }
        send(3);
        break;
    case 16:
        // Needs both red and green. White is decided by its top byte alone and keeps the held
        // brightness; other colours use the low 12 bits, so 0x00FFFF00 gives 0xF00 = 3840.
        if (r == 0 || g == 0) {
            m_Slots[4].light = false;
        } else if (white) {
            m_Slots[4].light = topOf(v) == 0xFF;
        } else {
            m_Slots[4].brightness = static_cast<unsigned short>(v & 0xFFF);
            m_Slots[4].light = true;
        }
        send(4);
        break;
    case 64:
        // Lights for white only, so the low 12 bits are always 0xFFF and the brightness is 4095.
        if (white) {
            m_Slots[5].brightness = static_cast<unsigned short>(v & 0xFFF);
            m_Slots[5].light = true;
        } else {
            m_Slots[5].light = false;
        }
        send(5);
        break;
    // Pure on/off: any non-zero colour lights the first three slots and leaves their brightness as
    // it was.
    case 0x200:
        for (unsigned int i = 0; i < 3; ++i) {
            m_Slots[i].light = true;
        }
        sendAll();
        break;
    // Same levels as type 7, but the top byte has no influence and the slots are always lit.
    default: {
        const unsigned int levels[3] = {r, g, b};
        for (unsigned int i = 0; i < 3; ++i) {
            m_Slots[i].brightness = static_cast<unsigned short>(levels[i] * 16);
            m_Slots[i].light = true;
            send(i);
        }
        break;
    }
    }
    return 0;
}

// Gives the colour last requested, not what the lamp shows: a type 1 lamp that went dark on a
// mixed colour still reports that colour.
Expression::ColorFormat AppLedElement::color(unsigned int* status) const
{
    setStatus(status, 0);
    return Expression::ColorFormat(m_Cache);
}

unsigned short AppLedElement::getLedType()
{
    return m_Type;
}

unsigned int AppLedElement::setFadeInOutSetting(unsigned char slope, unsigned char mode)
{
    for (unsigned int i = 0; i < kSlots; ++i) {
        m_Slots[i].fadeSlope = slope;
        m_Slots[i].fadeMode = mode;
        send(i);
    }
    return 0;
}

unsigned int AppLedElement::setLedBlink(LedBlinkType type, bool oneShot)
{
    for (unsigned int i = 0; i < kSlots; ++i) {
        LED_Info& slot = m_Slots[i];
        // A one-shot is sent even when nothing changed, so that the same one can be played again;
        // a lasting type goes out only on a change.
        if (slot.blinkType != type || slot.oneShot != oneShot || oneShot) {
            slot.blinkType = type;
            slot.oneShot = oneShot;
            send(i);
        }
    }
    return 0;
}

unsigned int AppLedElement::setLedBrightness(unsigned short brightness, LED_ELEMENT_INDIV_COLOR channel)
{
    // The channel is used as a slot index below, so values beyond LED_ALL must be turned away
    // first.
    if (channel > LED_ALL) {
        return kElementInvalid;
    }
    if (channel == LED_ALL) {
        for (unsigned int i = 0; i < kSlots; ++i) {
            if (m_Slots[i].number != kNoLed) {
                m_Slots[i].brightness = brightness;
                send(i);
            }
        }
        return 0;
    }
    LED_Info& slot = m_Slots[channel];
    if (slot.number == kNoLed) {
        return 0;
    }
    slot.brightness = brightness;
    send(channel);
    // Keeps color() in step with a directly set channel. Channel 1 has shift 8, so brightness 2048
    // becomes 2048 >> 4 = 0x80 and a cached 0x00FF0000 turns into 0x00FF8000. Slots past LED_BLUE
    // have no byte in the colour.
    if (channel <= LED_BLUE) {
        const unsigned int shift = 16 - 8 * static_cast<unsigned int>(channel);
        m_Cache = (m_Cache & ~(0xFFu << shift)) | (((brightness >> 4) & 0xFFu) << shift);
    }
    return 0;
}

// Changes only the light switch; the slot keeps its brightness, and m_Cache still holds the last
// colour.
unsigned int AppLedElement::setLedOnOff(bool on, LED_ELEMENT_INDIV_COLOR channel)
{
    if (channel > LED_ALL) {
        return kElementInvalid;
    }
    if (channel == LED_ALL) {
        for (unsigned int i = 0; i < kSlots; ++i) {
            m_Slots[i].light = on;
            send(i);
        }
        return 0;
    }
    m_Slots[channel].light = on;
    send(channel);
    return 0;
}

unsigned int AppLedElement::setLedCtrlGoup(unsigned char group)
{
    // Group 255 counts as no change and succeeds without a call.
    if (group == 255 || m_pApp == nullptr) {
        return 0;
    }
    for (LED_Info& slot : m_Slots) {
        if (slot.number != kNoLed) {
            // Stored as well as sent, because the next send() repeats the slot's group as its
            // rate.
            slot.group = group;
            (void)m_pApp->setRate(slot.handle, group);
        }
    }
    return 0;
}

// Replays only types with bit 0x200, and only slot 0: full rate, then on or off by whether the
// cached colour is non-zero. Other types succeed with nothing sent.
bool AppLedElement::reset()
{
    if ((m_Type & 0x200) != 0 && m_pApp != nullptr) {
        (void)m_pApp->setRate(m_Slots[0].handle, 255);
        (void)m_pApp->setLight(m_Slots[0].handle, m_Cache != 0);
    }
    return true;
}

// Weights for red, green and blue, then the divisor that brings a score back to a rate. With 65536
// as weight and divisor, a red of 200 comes back as 200. Blue weighs nothing in these profiles.
const unsigned int AppLedsElement::m_Profile_Red[4] = {65536, 0, 0, 65536};
const unsigned int AppLedsElement::m_Profile_Green[4] = {0, 65536, 0, 65536};
const unsigned int AppLedsElement::m_Profile_Orange[4] = {55022, 35602, 0, 78059};

AppLedsElement::AppLedsElement(PLIO::AppLed_PrivateInterface* app)
    : m_Type(0), m_Converter(nullptr), m_pApp(app), m_Observers(ElementObservers::EXCLUSIVE)
{
}

// The object offers two faces, and each cast selects the part that belongs to the requested name.
unsigned int AppLedsElement::queryInterface(const char* interfaceName, IHUIElement*& out)
{
    out = nullptr;
    if (interfaceName == nullptr) {
        return kElementInvalid;
    }
    if (std::strcmp(interfaceName, "ILEDElement") == 0) {
        out = static_cast<ILEDElement*>(this);
        return 0;
    }
    if (std::strcmp(interfaceName, "ILEDsElement") == 0) {
        out = static_cast<ILEDsElement*>(this);
        return 0;
    }
    return kElementInvalid;
}

unsigned int AppLedsElement::registerObserver(IHUIElementObserver& o) { return m_Observers.registerFirst(o); }
unsigned int AppLedsElement::unregisterObserver(IHUIElementObserver& o) { return m_Observers.unregisterFirst(o); }
unsigned int AppLedsElement::registerSecondObserver(IHUIElementObserver& o) { return m_Observers.registerSecond(o); }
unsigned int AppLedsElement::unregisterSecondObserver(IHUIElementObserver& o)
{
    return m_Observers.unregisterSecond(o, false);
}

unsigned int AppLedsElement::setup(unsigned short type, const unsigned short* firstLeds,
                                   const unsigned short* secondLeds, size_t count)
{
    m_Type = type;
    m_FirstLeds.clear();
    m_SecondLeds.clear();
    if (firstLeds != nullptr) {
        m_FirstLeds.assign(firstLeds, firstLeds + count);
    }
    if (secondLeds != nullptr) {
        m_SecondLeds.assign(secondLeds, secondLeds + count);
    }
    // Colours and both handle lists get the same length, so one index serves them all. This
    // happens before the application check, so staticSize() is right even without an application.
    m_Colors.assign(count, Expression::ColorFormat());
    m_FirstHandles.assign(count, nullptr);
    m_SecondHandles.assign(count, nullptr);
    if (m_pApp == nullptr) {
        return 0;
    }
    for (size_t i = 0; i < m_FirstLeds.size(); ++i) {
        m_FirstHandles[i] = m_FirstLeds[i] != kNoLed ? m_pApp->ledIdToObject(m_FirstLeds[i]) : nullptr;
        if (i < m_SecondLeds.size() && m_SecondLeds[i] != kNoLed) {
            m_SecondHandles[i] = m_pApp->ledIdToObject(m_SecondLeds[i]);
        }
    }
    if ((type & 0x200) != 0) {
        for (PLIO::AppLed_PrivateInterface::Led* led : m_FirstHandles) {
            (void)m_pApp->setRate(led, 255);
            (void)m_pApp->setLight(led, false);
        }
        m_Converter = &AppLedsElement::toPanel_OnOff;
        return 0;
    }
    // These LEDs are switched on once at rate 0; from here on the converters control how bright
    // they look through setRate alone.
    for (size_t i = 0; i < count; ++i) {
        for (PLIO::AppLed_PrivateInterface::Led* led : {m_FirstHandles[i], m_SecondHandles[i]}) {
            (void)m_pApp->setRate(led, 0);
            (void)m_pApp->setLight(led, true);
        }
    }
    const unsigned short kind = static_cast<unsigned short>(type & ~0x200);
    // Other types leave m_Converter as it was. While it is null, setColor() and setColors() return
    // 0 without storing or sending anything.
    if (kind == 3) {
        m_Converter = &AppLedsElement::toPanel_RedGreen;
    } else if (kind == 16 || kind == 32) {
        m_Converter = &AppLedsElement::toPanel_Single;
    }
    return 0;
}

unsigned int AppLedsElement::setup(std::vector<IUnknownElement*> elements)
{
    for (IUnknownElement* element : elements) {
        if (element == nullptr) {
            continue;
        }
        // Members are kept as bare pointers, so the elements must outlive their use here. Elements
        // without this face are passed over.
        if (ILEDElement* face = element->getElementAs<ILEDElement>("ILEDElement")) {
            m_Members.push_back(face);
        }
    }
    m_Colors.assign(elements.size(), Expression::ColorFormat());
    m_Converter = &AppLedsElement::toPanel_OnOff;
    return 0;
}

// Forwards each changed colour to its member. `force` bypasses only the comparison made here; an
// AppLedElement member still skips a colour equal to its own cache.
void AppLedsElement::toPanel_OnOff(const Expression::ColorFormat* colours, size_t count, bool force)
{
    for (size_t i = 0; i < count && i < m_Colors.size(); ++i) {
        if (!force && static_cast<unsigned int>(colours[i]) == static_cast<unsigned int>(m_Colors[i])) {
            continue;
        }
        m_Colors[i] = colours[i];
        if (i < m_Members.size()) {
            (void)m_Members[i]->setColor(m_Colors[i]);
        }
    }
}

void AppLedsElement::toPanel_Single(const Expression::ColorFormat* colours, size_t count, bool force)
{
    count = std::min(count, m_Colors.size());
    for (size_t i = 0; i < count; ++i) {
        if (!force && static_cast<unsigned int>(colours[i]) == static_cast<unsigned int>(m_Colors[i])) {
            continue;
        }
        m_Colors[i] = colours[i];
        if (i >= m_FirstLeds.size()) {
            break;
        }
        // Reduces the colour to one level. White scores 23109120, and 23109120 / 78059 = 296, so
        // the cap at 255 is needed before the cast to unsigned char.
        const unsigned int level = profileScore(m_Profile_Orange, colours[i]) / m_Profile_Orange[3];
        (void)m_pApp->setRate(m_FirstHandles[i], static_cast<unsigned char>(std::min(255u, level)));
    }
}

void AppLedsElement::toPanel_RedGreen(const Expression::ColorFormat* colours, size_t count, bool force)
{
    count = std::min(count, m_Colors.size());
    for (size_t i = 0; i < count; ++i) {
        if (!force && static_cast<unsigned int>(colours[i]) == static_cast<unsigned int>(m_Colors[i])) {
            continue;
        }
        m_Colors[i] = colours[i];
        const unsigned int red = profileScore(m_Profile_Red, colours[i]);
        const unsigned int green = profileScore(m_Profile_Green, colours[i]);
        const unsigned int orange = profileScore(m_Profile_Orange, colours[i]);
        int winner = 0;
        unsigned int score = red;
        // Using >= lets ties go to the later candidate. Red and green both at 255 score 16711680
        // each, but orange scores 23109120 and wins. Pure blue scores 0 three times, so orange
        // wins with 0 and both LEDs go dark.
        if (green >= score) {
            winner = 1;
            score = green;
        }
        if (orange >= score) {
            winner = 2;
            score = orange;
        }
        // The cap is 255 * 65536, so the divisions below stay within a byte. Orange at the cap
        // gives 16711680 / 78059 = 214 on both LEDs.
        score = std::min(score, 0xFF0000u);
        unsigned int first = 0;
        unsigned int second = 0;
        if (winner == 0) {
            first = score / 65536;
        } else if (winner == 1) {
            second = score / 65536;
        } else {
            first = score / m_Profile_Orange[3];
            second = first;
        }
        (void)m_pApp->setRate(m_FirstHandles[i], static_cast<unsigned char>(first));
        (void)m_pApp->setRate(m_SecondHandles[i], static_cast<unsigned char>(second));
    }
}

unsigned int AppLedsElement::setColor(const Expression::ColorFormat& colour)
{
    if (m_pApp == nullptr || m_Colors.empty()) {
        return kElementInvalid;
    }
    if (m_Converter == nullptr) {
        return 0;
    }
    // The converters expect one colour per position, so the single colour is repeated. Without
    // force, positions that already have it are skipped.
    const std::vector<Expression::ColorFormat> same(m_Colors.size(), colour);
    (this->*m_Converter)(same.data(), same.size(), false);
    return 0;
}

// The first position stands for the whole set, even if setColors() gave the others different
// colours.
Expression::ColorFormat AppLedsElement::color(unsigned int* status) const
{
    if (m_pApp == nullptr || m_Colors.empty()) {
        if (status != nullptr) {
            *status = kElementInvalid;
        }
        return Expression::ColorFormat();
    }
    if (status != nullptr) {
        *status = 0;
    }
    return m_Colors[0];
}

unsigned short AppLedsElement::getLedType()
{
    return m_Type;
}

// Reaches only the members from the element-based setup; LEDs held by handle keep their rate.
unsigned int AppLedsElement::setLedCtrlGoup(unsigned char group)
{
    for (ILEDElement* member : m_Members) {
        (void)member->setLedCtrlGoup(group);
    }
    return 0;
}

size_t AppLedsElement::staticSize() const
{
    return m_Colors.size();
}

unsigned int AppLedsElement::setColors(const Expression::ColorFormat* colours, size_t count)
{
    // The count must equal the set's size exactly; a partial update is refused, not applied in
    // part.
    if (colours == nullptr || count != m_Colors.size() || m_pApp == nullptr) {
        return kElementInvalid;
    }
    // Forced, unlike setColor(), so positions whose colour is unchanged go through the converter
    // again.
    if (m_Converter != nullptr) {
        (this->*m_Converter)(colours, count, true);
    }
    return 0;
}

unsigned int AppLedsElement::getColors(Expression::ColorFormat* colours, size_t count) const
{
    if (colours == nullptr || count != m_Colors.size() || m_pApp == nullptr) {
        return kElementInvalid;
    }
    // The count check above guarantees that the copy fills exactly the number of entries the
    // caller announced.
    std::copy(m_Colors.begin(), m_Colors.end(), colours);
    return 0;
}

unsigned int AppLedsElement::setLedsCtrlGoup(unsigned char group)
{
    return setLedCtrlGoup(group);
}

bool AppLedsElement::reset()
{
    if (m_pApp == nullptr || m_Colors.empty()) {
        return false;
    }
    if (m_Converter == nullptr) {
        return true;
    }
    // The converter writes m_Colors while it reads its input, so it is given a separate copy.
    // Force is needed because the colours equal the stored ones and would otherwise be skipped.
    const std::vector<Expression::ColorFormat> stored = m_Colors;
    (this->*m_Converter)(stored.data(), stored.size(), true);
    return true;
}

}  // namespace HUISYSTEM
