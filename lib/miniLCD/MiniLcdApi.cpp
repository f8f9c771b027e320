#include "miniLCD/MiniLcdApi.h"

#include "jlib/JHeap.h"
#include "miniLCD/MiniLcdLib.h"

namespace MINILCD {

MiniLcdApi::~MiniLcdApi() { (void)deleteAll(); }

unsigned int MiniLcdApi::initialize(unsigned char lcdCount, unsigned char ledCount)
{
    if (m_initialized) {
        return MINILCD_ERR_INITIALISED;
    }
    if (lcdCount == 0 || lcdCount == 255) {
        return MINILCD_ERR_ARG;
    }
    m_lcds = JLIB::JNew<MiniLcdFrameBuff>(JLIB::HeapId(0), "MiniLcdFrameBuff", lcdCount);
    if (m_lcds == nullptr) {
        return MINILCD_ERR_ALLOC;
    }
    if (ledCount > 0) {
        m_leds = JLIB::JNew<MiniLcdLed>(JLIB::HeapId(0), "MiniLcdLed", ledCount);
        if (m_leds == nullptr) {
            (void)JLIB::JDelete(m_lcds);
            m_lcds = nullptr;
            return MINILCD_ERR_ALLOC;
        }
    }
    m_lcdCount = lcdCount;
    m_ledCount = ledCount;
    m_initialized = true;
    return MINILCD_OK;
}

unsigned int MiniLcdApi::deleteAll()
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    (void)JLIB::JDelete(m_lcds);
    if (m_leds != nullptr) {
        (void)JLIB::JDelete(m_leds);
    }
    m_lcds = nullptr;
    m_leds = nullptr;
    m_lcdCount = 0;
    m_ledCount = 0;
    m_initialized = false;
    return MINILCD_OK;
}

FrameBuff& MiniLcdApi::getCompositeFrameBuff(unsigned char lcdId)
{
    if (!m_initialized || lcdId >= m_lcdCount) {
        return gNullFrameBuff;
    }
    return m_lcds[lcdId];
}

FrameBuff& MiniLcdApi::getFrameBuff(unsigned char lcdId, unsigned char frameId)
{
    if (!m_initialized || lcdId >= m_lcdCount) {
        return gNullFrameBuff;
    }
    return m_lcds[lcdId].getFrameBuff(frameId);
}

namespace {
unsigned int rangeOf(MiniLcdApi::IdRange& range, unsigned char id, unsigned char count)
{
    if (id == 255) {
        range.first = 0;
        range.end = count;
        return MINILCD_OK;
    }
    if (id < count) {
        range.first = id;
        range.end = static_cast<unsigned char>(id + 1);
        return MINILCD_OK;
    }
    range.first = 0;
    range.end = 0;
    return MINILCD_ERR_ARG;
}
}  // namespace

unsigned int MiniLcdApi::getLcdIdRange(IdRange& range, unsigned char lcdId) const
{
    return rangeOf(range, lcdId, m_lcdCount);
}

unsigned int MiniLcdApi::getLedIdRange(IdRange& range, unsigned char ledId) const
{
    return rangeOf(range, ledId, m_ledCount);
}

template <class Fn>
unsigned int MiniLcdApi::eachLcd(unsigned char lcdId, Fn fn)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    IdRange range;
    if (getLcdIdRange(range, lcdId) != MINILCD_OK) {
        return MINILCD_ERR_ARG;
    }
    bool failed = false;
    for (unsigned int i = range.first; i < range.end; ++i) {
        failed |= isFailure(fn(m_lcds[i]));
    }
    return failed ? MINILCD_ERR_PARTIAL : MINILCD_OK;
}

template <class Fn>
unsigned int MiniLcdApi::eachRegion(unsigned char lcdId, unsigned char regionId, Fn fn)
{
    return eachLcd(lcdId, [&](MiniLcdFrameBuff& lcd) -> unsigned int {
        Region& r = lcd.getRegion(regionId);
        return r.isNull() ? MINILCD_OK : fn(r);
    });
}

unsigned int MiniLcdApi::makeLCD(unsigned char lcdId, unsigned short width, unsigned short height, unsigned char bpp,
                                 IFrameBuffCallback* callback)
{
    return eachLcd(lcdId, [&](MiniLcdFrameBuff& l) { return l.initialize(width, height, bpp, callback); });
}

unsigned int MiniLcdApi::stopLCD(unsigned char lcdId)
{
    return eachLcd(lcdId, [](MiniLcdFrameBuff& l) { return l.stopLCD(); });
}

unsigned int MiniLcdApi::startLCD(unsigned char lcdId, bool force)
{
    return eachLcd(lcdId, [&](MiniLcdFrameBuff& l) { return l.startLCD(force); });
}

unsigned int MiniLcdApi::deleteObjects(unsigned char lcdId)
{
    return eachLcd(lcdId, [](MiniLcdFrameBuff& l) { return l.deleteObjects(); });
}

template <class Fn>
unsigned int MiniLcdApi::eachPopup(unsigned char lcdId, unsigned char popupId, Fn fn)
{
    // Pop-up id 0 is the base layer: refused before any LCD is touched.
    if (m_initialized && popupId == 0) {
        return MINILCD_ERR_ARG;
    }
    return eachLcd(lcdId, fn);
}

unsigned int MiniLcdApi::makePopup(unsigned char lcdId, unsigned char popupId, unsigned short width,
                                   unsigned short height)
{
    return eachPopup(lcdId, popupId, [&](MiniLcdFrameBuff& l) { return l.makePopup(popupId, width, height); });
}

unsigned int MiniLcdApi::movePopup(unsigned char lcdId, unsigned char popupId, short x, short y)
{
    return eachPopup(lcdId, popupId, [&](MiniLcdFrameBuff& l) { return l.movePopup(popupId, x, y); });
}

unsigned int MiniLcdApi::showPopup(unsigned char lcdId, unsigned char popupId)
{
    return eachPopup(lcdId, popupId, [&](MiniLcdFrameBuff& l) { return l.showPopup(popupId); });
}

unsigned int MiniLcdApi::hidePopup(unsigned char lcdId, unsigned char popupId)
{
    return eachPopup(lcdId, popupId, [&](MiniLcdFrameBuff& l) { return l.hidePopup(popupId); });
}

unsigned int MiniLcdApi::animatePopup(unsigned char lcdId, unsigned char popupId, short x, short y,
                                      TimeLine::TIMELINE_TYPE type, unsigned short durationMs, unsigned char loopCount,
                                      bool reverse)
{
    return eachPopup(lcdId, popupId, [&](MiniLcdFrameBuff& l) {
        return l.animatePopup(popupId, x, y, type, durationMs, loopCount, reverse);
    });
}

unsigned int MiniLcdApi::makeRegion(unsigned char lcdId, unsigned char regionId, unsigned char frameId,
                                    REGIONTYPE type, unsigned char textLength, short x, short y, unsigned short width,
                                    unsigned short height)
{
    return eachLcd(lcdId, [&](MiniLcdFrameBuff& l) {
        return l.makeRegion(regionId, frameId, type, textLength, x, y, width, height);
    });
}

unsigned int MiniLcdApi::resizeRegion(unsigned char lcdId, unsigned char regionId, short x, short y,
                                      unsigned short width, unsigned short height)
{
    return eachRegion(lcdId, regionId, [&](Region& r) { return r.resize(x, y, width, height); });
}

unsigned int MiniLcdApi::setRegionColor(unsigned char lcdId, unsigned char regionId, COLORPAT pattern,
                                        BLINKSPEED speed, bool blinkForeground, bool blinkBackground)
{
    return eachRegion(lcdId, regionId,
                      [&](Region& r) { return r.setColor(pattern, blinkForeground, blinkBackground, speed); });
}

unsigned int MiniLcdApi::setRegionFont(unsigned char lcdId, unsigned char regionId, const T_FONT_COLLECTION* fonts,
                                       unsigned int encodingId, bool style1, bool style2, bool style3)
{
    return eachRegion(lcdId, regionId,
                      [&](Region& r) { return r.setFont(fonts, encodingId, style1, style2, style3); });
}

unsigned int MiniLcdApi::setRegionTextPos(unsigned char lcdId, unsigned char regionId, XALIGNMODE xAlign,
                                          YALIGNMODE yAlign, short xOffset, short yOffset)
{
    return eachRegion(lcdId, regionId, [&](Region& r) { return r.setTextPos(xAlign, yAlign, xOffset, yOffset); });
}

unsigned int MiniLcdApi::setRegionBarType(unsigned char lcdId, unsigned char regionId, BARTYPE type, BARDIR direction)
{
    return eachRegion(lcdId, regionId, [&](Region& r) { return r.setBarType(type, direction); });
}

unsigned int MiniLcdApi::drawRegionText(unsigned char lcdId, unsigned char regionId, const char* text,
                                        unsigned long length, bool replace)
{
    return eachRegion(lcdId, regionId, [&](Region& r) { return r.drawText(text, length, replace); });
}

unsigned int MiniLcdApi::drawRegionBitmap(unsigned char lcdId, unsigned char regionId, unsigned short value,
                                          const unsigned char* bitmap, unsigned long size)
{
    return eachRegion(lcdId, regionId, [&](Region& r) { return r.drawBitmap(value, bitmap, size); });
}

unsigned int MiniLcdApi::drawRegionBitmapPiece(unsigned char lcdId, unsigned char regionId, unsigned short offset,
                                               const unsigned char* bytes, unsigned long size)
{
    return eachRegion(lcdId, regionId, [&](Region& r) { return r.drawBitmapPiece(offset, bytes, size); });
}

unsigned int MiniLcdApi::drawRegionBar(unsigned char lcdId, unsigned char regionId, unsigned char start,
                                       unsigned char end)
{
    return eachRegion(lcdId, regionId, [&](Region& r) { return r.drawBar(start, end); });
}

unsigned int MiniLcdApi::clearRegion(unsigned char lcdId, unsigned char regionId)
{
    return eachRegion(lcdId, regionId, [](Region& r) { return r.clear(); });
}

unsigned int MiniLcdApi::setContrast(unsigned char lcdId, unsigned char value)
{
    return eachLcd(lcdId, [&](MiniLcdFrameBuff& l) { return l.setContrast(value); });
}

unsigned int MiniLcdApi::setLED(unsigned char ledId, unsigned short c1, unsigned short c2, unsigned short c3,
                                unsigned short c4)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    IdRange range;
    if (getLedIdRange(range, ledId) != MINILCD_OK) {
        return MINILCD_ERR_ARG;
    }
    for (unsigned int i = range.first; i < range.end; ++i) {
        (void)m_leds[i].setBrightness(c1, c2, c3, c4);
    }
    return MINILCD_OK;
}

unsigned int MiniLcdApi::blinkLED(unsigned char ledId, LIGHTBLINK_TYPE type, unsigned short c1, unsigned short c2,
                                  unsigned short c3, unsigned short c4)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    IdRange range;
    if (getLedIdRange(range, ledId) != MINILCD_OK) {
        return MINILCD_ERR_ARG;
    }
    for (unsigned int i = range.first; i < range.end; ++i) {
        (void)m_leds[i].blink(type, c1, c2, c3, c4);
    }
    return MINILCD_OK;
}

bool MiniLcdApi::isLCDRunning(unsigned char lcdId) const
{
    IdRange range;
    if (!m_initialized || getLcdIdRange(range, lcdId) != MINILCD_OK) {
        return true;
    }
    for (unsigned int i = range.first; i < range.end; ++i) {
        if (!m_lcds[i].isLCDRunning()) {
            return false;
        }
    }
    return true;
}

bool MiniLcdApi::isPopupVisible(unsigned char lcdId, unsigned char popupId)
{
    IdRange range;
    if (!m_initialized || popupId == 0 || getLcdIdRange(range, lcdId) != MINILCD_OK) {
        return true;
    }
    for (unsigned int i = range.first; i < range.end; ++i) {
        FrameBuff& f = m_lcds[i].getFrameBuff(popupId);
        if (!f.isNull() && !f.isVisible()) {
            return false;
        }
    }
    return true;
}

bool MiniLcdApi::isRegionExist(unsigned char lcdId, unsigned char regionId)
{
    IdRange range;
    if (!m_initialized || getLcdIdRange(range, lcdId) != MINILCD_OK) {
        return true;
    }
    for (unsigned int i = range.first; i < range.end; ++i) {
        if (m_lcds[i].getRegion(regionId).isNull()) {
            return false;
        }
    }
    return true;
}

unsigned int MiniLcdApi::getContrast(unsigned char lcdId, unsigned char& value) const
{
    value = 0;
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    if (lcdId >= m_lcdCount) {
        return MINILCD_ERR_ARG;
    }
    value = m_lcds[lcdId].getContrast();
    return MINILCD_OK;
}

unsigned int MiniLcdApi::setBasicBrightness(unsigned char value)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    m_basicBrightness = value;
    return MINILCD_OK;
}

unsigned int MiniLcdApi::getBasicBrightness(unsigned char& value) const
{
    value = 0;
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    value = m_basicBrightness;
    return MINILCD_OK;
}

unsigned int MiniLcdApi::getLED(unsigned char ledId, unsigned short& c1, unsigned short& c2, unsigned short& c3,
                                unsigned short& c4) const
{
    c1 = c2 = c3 = c4 = 0;
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    if (ledId >= m_ledCount) {
        return MINILCD_ERR_ARG;
    }
    return isFailure(m_leds[ledId].getBrightness(c1, c2, c3, c4)) ? MINILCD_ERR_PARTIAL : MINILCD_OK;
}

unsigned int MiniLcdApi::changeMode(unsigned int mode)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    return changeSubCPUMode(mode);
}

unsigned int MiniLcdApi::syncTrigger(unsigned int ms)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    return correctSubCPUTickCountMs(ms);
}

unsigned int MiniLcdApi::onTimer(unsigned int tick)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    for (unsigned int i = 0; i < m_lcdCount; ++i) {
        (void)m_lcds[i].run(tick);
    }
    return MINILCD_OK;
}

}  // namespace MINILCD
