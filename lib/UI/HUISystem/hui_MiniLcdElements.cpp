#include "UI/HUISystem/hui_MiniLcdElements.h"

namespace HUISYSTEM {

AppMiniLcdElement::AppMiniLcdElement(unsigned char lcd, unsigned char frame, unsigned char firstRegion,
                                     unsigned char endRegion, PLIO::AppMiniLcd_PrivateInterface* app)
    : SingleFaceElement<ILcdElement>("ILcdElement", ElementObservers::EXCLUSIVE, false),
      m_pApp(app),
      m_Lcd(lcd),
      m_Frame(frame),
      m_FirstRegion(firstRegion),
      m_EndRegion(endRegion),
      m_Types(endRegion > firstRegion ? endRegion - firstRegion : 0, NONE)
{
}

unsigned int AppMiniLcdElement::check(unsigned char item) const
{
    if (m_pApp == nullptr) {
        return kNoApplication;
    }
    return item < m_Types.size() ? 0 : kElementInvalid;
}

unsigned int AppMiniLcdElement::unregisterObserver(IHUIElementObserver& observer)
{
    if (m_pApp == nullptr || m_Observers.first() != &observer) {
        return kElementInvalid;
    }
    (void)m_Observers.unregisterFirst(observer);
    for (size_t item = 0; item < m_Types.size(); ++item) {
        (void)clearItem(static_cast<unsigned char>(item));
    }
    (void)m_pApp->frame_SetVisible(m_Lcd, m_Frame, false);
    return 0;
}

unsigned int AppMiniLcdElement::createItem(unsigned char item, Type type, short x, short y, unsigned short width,
                                           unsigned short height)
{
    if (const unsigned int r = check(item)) {
        return r;
    }
    if (m_Types[item] != NONE || type < TEXT || type > BAR_EMPTY) {
        return kElementInvalid;
    }
    const unsigned char kind = type == TEXT ? 0 : (type == BITMAP ? 1 : 2);
    const unsigned char at = region(item);
    if (!m_pApp->region_Create(m_Lcd, at, m_Frame, kind)) {
        return kElementInvalid;
    }
    bool made = m_pApp->region_SetGeometory(m_Lcd, at, x, y, width, height);
    if (made && kind == 2) {
        static const unsigned char kProfiles[] = {0x43, 0x83, 0x41, 0x81, 0x01};
        made = m_pApp->region_SetBarProfile(m_Lcd, at, kProfiles[type - BAR1]);
    }
    if (made && type == BAR_EMPTY) {
        made = m_pApp->region_SetBar(m_Lcd, at, 0, 0);
    }
    if (!made) {
        // The region goes again: left made, it would stay taken while the
        // item is free.
        (void)m_pApp->region_Destroy(m_Lcd, at);
        return kElementInvalid;
    }
    m_Types[item] = type;
    return 0;
}

unsigned int AppMiniLcdElement::clearItem(unsigned char item)
{
    if (const unsigned int r = check(item)) {
        return r;
    }
    if (m_Types[item] == NONE) {
        return 0;
    }
    if (!m_pApp->region_Destroy(m_Lcd, region(item))) {
        return kElementInvalid;
    }
    m_Types[item] = NONE;
    return 0;
}

unsigned int AppMiniLcdElement::setGeometory(unsigned char item, short x, short y, unsigned short width,
                                             unsigned short height)
{
    if (const unsigned int r = check(item)) {
        return r;
    }
    if (m_Types[item] == NONE || !m_pApp->region_SetGeometory(m_Lcd, region(item), x, y, width, height)) {
        return kElementInvalid;
    }
    return 0;
}

unsigned int AppMiniLcdElement::setInverse(unsigned char item, bool inverse)
{
    if (const unsigned int r = check(item)) {
        return r;
    }
    if (m_Types[item] == NONE || !m_pApp->region_SetColorProfile(m_Lcd, region(item), inverse ? 1 : 0)) {
        return kElementInvalid;
    }
    return 0;
}

unsigned int AppMiniLcdElement::drawText(unsigned char item, const char* text, unsigned char font,
                                         unsigned char style, unsigned char align)
{
    if (const unsigned int r = check(item)) {
        return r;
    }
    if (m_Types[item] != TEXT) {
        return kElementInvalid;
    }
    const unsigned char styleByte = static_cast<unsigned char>(((style & 1) ? 0x80 : 0) | ((style & 2) ? 0x40 : 0) |
                                                               ((style & 4) ? 0x20 : 0));
    if (!m_pApp->region_SetFont(m_Lcd, region(item), font, styleByte)) {
        return kElementInvalid;
    }
    static const unsigned char kHigh[4] = {0, 0, 4, 8};
    static const unsigned char kLow[4] = {0, 0, 1, 2};
    const unsigned int high = align >> 4;
    const unsigned int low = align & 0x0F;
    const unsigned char alignment =
        static_cast<unsigned char>((high < 4 ? kHigh[high] : 0) + (low < 4 ? kLow[low] : 0));
    if (!m_pApp->region_SetText(m_Lcd, region(item), text, &alignment)) {
        return kElementInvalid;
    }
    return 0;
}

unsigned int AppMiniLcdElement::drawBar(unsigned char item, unsigned char first, unsigned char second)
{
    if (const unsigned int r = check(item)) {
        return r;
    }
    const Type type = m_Types[item];
    if (type < BAR1 || type > BAR4 || !m_pApp->region_SetBar(m_Lcd, region(item), first, second)) {
        return kElementInvalid;
    }
    return 0;
}

unsigned int AppMiniLcdElement::drawBitmap(unsigned char item, const unsigned char* data, size_t length)
{
    if (const unsigned int r = check(item)) {
        return r;
    }
    if (m_Types[item] != BITMAP || !m_pApp->region_SetBitmap(m_Lcd, region(item), data, length)) {
        return kElementInvalid;
    }
    return 0;
}

AppMiniLcdLedElement::AppMiniLcdLedElement(bool monochrome, unsigned char led, PLIO::AppMiniLcd_PrivateInterface* app)
    : SingleFaceElement<ILEDElement>("ILEDElement", ElementObservers::EXCLUSIVE, false),
      m_pApp(app),
      m_Monochrome(monochrome),
      m_Led(led),
      m_Colour(0u)
{
}

unsigned int AppMiniLcdLedElement::setColor(const Expression::ColorFormat& colour)
{
    if (m_pApp == nullptr) {
        return kElementInvalid;
    }
    if (m_Monochrome) {
        const unsigned char level = static_cast<unsigned char>(colour.red * 0.298912 + colour.green * 0.58661 +
                                                               colour.blue * 0.114478);
        (void)m_pApp->led_SetBrightness(m_Led, level, level, level, level);
    } else {
        (void)m_pApp->led_SetBrightness(m_Led, colour.red, colour.green, colour.blue, 0);
    }
    m_Colour = colour;
    return 0;
}

Expression::ColorFormat AppMiniLcdLedElement::color(unsigned int* status) const
{
    if (m_pApp == nullptr) {
        setStatus(status, kElementInvalid);
        return Expression::ColorFormat(0u);
    }
    setStatus(status, 0);
    return m_Colour;
}

bool AppMiniLcdLedElement::reset()
{
    const Expression::ColorFormat colour = m_Colour;
    (void)setColor(colour);
    return true;
}

}  // namespace HUISYSTEM
