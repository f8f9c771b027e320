#include "miniLCD/MiniLcdApi.h"

#include "jlib/JHeap.h"
#include "miniLCD/MiniLcdLib.h"

namespace MINILCD {

// ---- One LCD ---------------------------------------------------------------

MiniLcdFrameBuff::~MiniLcdFrameBuff()
{
    if (m_initialized) {
        (void)deleteObjects();
    }
}

unsigned int MiniLcdFrameBuff::initialize(unsigned short width, unsigned short height, unsigned char bpp,
                                          IFrameBuffCallback* callback)
{
    if (m_initialized) {
        return MINILCD_ERR_INITIALISED;
    }
    // Sizes come from packets too: an LCD larger than any panel display is refused.
    if (width > kMaxLcdSide || height > kMaxLcdSide) {
        return MINILCD_ERR_NOTINIT;
    }
    if (CompositeFrameBuff::initialize(width, height, bpp, callback) != MINILCD_OK) {
        return MINILCD_ERR_NOTINIT;
    }
    (void)show();
    VirtualFrameBuff* base = JLIB::JNew<VirtualFrameBuff>(JLIB::HeapId(0), "VirtualFrameBuff", 1);
    if (base == nullptr) {
        return MINILCD_ERR_ALLOC;
    }
    if (base->initialize(*this, 0, width, height) != MINILCD_OK) {
        (void)JLIB::JDelete(base);
        return MINILCD_ERR_BASELAYER;
    }
    (void)base->show();
    (void)addChild(*base);
    return MINILCD_OK;
}

unsigned int MiniLcdFrameBuff::makePopup(unsigned char popupId, unsigned short width, unsigned short height)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    // A second layer with the same id would never be found again; a pop-up
    // larger than its LCD shows nothing more.
    if (popupId == 0 || !getFrameBuff(popupId).isNull() || width > getWidth() || height > getHeight()) {
        return MINILCD_ERR_ARG;
    }
    unsigned int layers = 0;
    for (FrameBuff* f = m_firstChild; f != nullptr; f = f->getNext()) {
        ++layers;
    }
    if (layers > kMaxPopups) {
        return MINILCD_ERR_ARG;
    }
    VirtualFrameBuff* layer = JLIB::JNew<VirtualFrameBuff>(JLIB::HeapId(0), "VirtualFrameBuff", 1);
    if (layer == nullptr) {
        return MINILCD_ERR_ALLOC;
    }
    if (layer->initialize(*this, popupId, width, height) != MINILCD_OK) {
        (void)JLIB::JDelete(layer);
        return MINILCD_ERR_PARTIAL;
    }
    (void)addChild(*layer);
    return MINILCD_OK;
}

FrameBuff& MiniLcdFrameBuff::getFrameBuff(int frameId)
{
    if (!m_initialized) {
        return gNullFrameBuff;
    }
    for (FrameBuff* f = m_firstChild; f != nullptr; f = f->getNext()) {
        if (f->getId() == frameId) {
            return *f;
        }
    }
    return gNullFrameBuff;
}

template <class Op>
unsigned int MiniLcdFrameBuff::onPopup(unsigned char popupId, Op op)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    if (popupId == 0) {
        return MINILCD_ERR_ARG;
    }
    FrameBuff& layer = getFrameBuff(popupId);
    if (layer.isNull()) {
        return MINILCD_ERR_NOLAYER;
    }
    return op(static_cast<VirtualFrameBuff&>(layer)) == MINILCD_OK ? MINILCD_OK : MINILCD_ERR_NOTINIT;
}

unsigned int MiniLcdFrameBuff::movePopup(unsigned char popupId, short x, short y)
{
    return onPopup(popupId, [&](VirtualFrameBuff& l) { return l.move(x, y); });
}

unsigned int MiniLcdFrameBuff::showPopup(unsigned char popupId)
{
    return onPopup(popupId, [](VirtualFrameBuff& l) { return l.show(); });
}

unsigned int MiniLcdFrameBuff::hidePopup(unsigned char popupId)
{
    return onPopup(popupId, [](VirtualFrameBuff& l) { return l.hide(); });
}

unsigned int MiniLcdFrameBuff::animatePopup(unsigned char popupId, short x, short y, TimeLine::TIMELINE_TYPE type,
                                            unsigned short durationMs, unsigned char loopCount, bool reverse)
{
    return onPopup(popupId,
                   [&](VirtualFrameBuff& l) { return l.animate(x, y, type, durationMs, loopCount, reverse); });
}

unsigned int MiniLcdFrameBuff::makeRegion(unsigned char regionId, unsigned char frameId, REGIONTYPE type,
                                          unsigned char textLength, short x, short y, unsigned short width,
                                          unsigned short height)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    FrameBuff& frame = getFrameBuff(frameId);
    if (frame.isNull()) {
        return MINILCD_ERR_NOLAYER;
    }
    // A duplicate id would leave the newer region unreachable.
    if (!getRegion(regionId).isNull()) {
        return MINILCD_ERR_ARG;
    }
    unsigned int regions = 0;
    for (Region* r = m_firstRegion; r != nullptr; r = r->getNext()) {
        ++regions;
    }
    if (regions >= kMaxRegions) {
        return MINILCD_ERR_ARG;
    }
    Region* region = nullptr;
    switch (static_cast<int>(type)) {
    case REGIONTYPE_TEXT: {
        TextRegion* text = JLIB::JNew<TextRegion>(JLIB::HeapId(0), "TextRegion", 1);
        if (text != nullptr && text->makeBuffer(static_cast<unsigned long>(textLength) + 1) != MINILCD_OK) {
            (void)JLIB::JDelete(text);
            return MINILCD_ERR_ALLOC;
        }
        region = text;
        break;
    }
    case REGIONTYPE_BITMAP: region = JLIB::JNew<BitmapRegion>(JLIB::HeapId(0), "BitmapRegion", 1); break;
    case REGIONTYPE_BAR: region = JLIB::JNew<BarRegion>(JLIB::HeapId(0), "BarRegion", 1); break;
    default: return MINILCD_ERR_ARG;
    }
    if (region == nullptr) {
        return MINILCD_ERR_ALLOC;
    }
    if (region->initialize(frame, regionId, x, y, width, height) != MINILCD_OK) {
        (void)JLIB::JDelete(region);
        return MINILCD_ERR_ARG;
    }
    if (m_firstRegion == nullptr) {
        m_firstRegion = region;
    } else {
        Region* last = m_firstRegion;
        while (last->getNext() != nullptr) {
            last = last->getNext();
        }
        (void)last->addNext(*region);
    }
    return MINILCD_OK;
}

Region& MiniLcdFrameBuff::getRegion(unsigned char regionId)
{
    if (!m_initialized) {
        return gNullRegion;
    }
    for (Region* r = m_firstRegion; r != nullptr; r = r->getNext()) {
        if (r->getRegionId() == regionId) {
            return *r;
        }
    }
    return gNullRegion;
}

unsigned int MiniLcdFrameBuff::deleteObjects()
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    while (m_firstRegion != nullptr) {
        Region* r = m_firstRegion;
        m_firstRegion = r->getNext();
        (void)JLIB::JDelete(r);
    }
    FrameBuff* f = m_firstChild;
    while (f != nullptr) {
        FrameBuff* next = f->getNext();
        if (f->getId() != 0) {
            if (f == m_firstChild) {
                m_firstChild = next;
            }
            (void)JLIB::JDelete(f);  // unlinks itself from its siblings
        }
        f = next;
    }
    (void)update();
    return MINILCD_OK;
}

unsigned int MiniLcdFrameBuff::stopLCD()
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    ++m_stopCount;
    return MINILCD_OK;
}

unsigned int MiniLcdFrameBuff::startLCD(bool force)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    if (force || m_stopCount <= 0) {
        m_stopCount = 0;
    } else {
        --m_stopCount;
    }
    return MINILCD_OK;
}

unsigned int MiniLcdFrameBuff::run(unsigned int tick)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    for (Region* r = m_firstRegion; r != nullptr; r = r->getNext()) {
        (void)r->run(tick);
    }
    for (FrameBuff* f = m_firstChild; f != nullptr; f = f->getNext()) {
        (void)f->run(tick);
    }
    (void)flush();
    return MINILCD_OK;
}

// ---- LEDs ------------------------------------------------------------------

unsigned int MiniLcdLed::initialize()
{
    for (int i = 0; i < 4; ++i) {
        m_steady[i] = 0;
        m_blink[i] = 0;
    }
    (void)m_timeLine.stop();
    m_type = 0;
    return MINILCD_OK;
}

unsigned int MiniLcdLed::setBrightness(unsigned short c1, unsigned short c2, unsigned short c3, unsigned short c4)
{
    (void)m_timeLine.stop();
    const unsigned short v[4] = {c1, c2, c3, c4};
    for (int i = 0; i < 4; ++i) {
        m_steady[i] = v[i];
        m_blink[i] = v[i];
    }
    return MINILCD_OK;
}

unsigned int MiniLcdLed::blink(LIGHTBLINK_TYPE type, unsigned short c1, unsigned short c2, unsigned short c3,
                               unsigned short c4)
{
    m_type = static_cast<unsigned int>(type);
    const unsigned short v[4] = {c1, c2, c3, c4};
    for (int i = 0; i < 4; ++i) {
        m_blink[i] = v[i];
    }
    switch (m_type) {
    case 1:
    case 2:
    case 4: (void)m_timeLine.start(TimeLine::TIMELINE_LINEAR, 1000, 0, false); break;
    case 3: (void)m_timeLine.start(TimeLine::TIMELINE_LINEAR, 200, 0, false); break;
    case 5: (void)m_timeLine.start(TimeLine::TIMELINE_OUT_AND_BACK, 1000, 0, false); break;
    case 6: (void)m_timeLine.start(TimeLine::TIMELINE_LINEAR, 1000, 1, false); break;
    default: (void)m_timeLine.stop(); break;
    }
    return MINILCD_OK;
}

unsigned int MiniLcdLed::getBrightness(unsigned short& c1, unsigned short& c2, unsigned short& c3,
                                       unsigned short& c4) const
{
    const int v = m_timeLine.getCurrentValue(0, 100);
    float w = 0.0f;
    if (m_timeLine.isRunning()) {
        switch (m_type) {
        case 1:
        case 3: w = v < 50 ? 1.0f : 0.0f; break;
        case 2: w = v < 80 ? 1.0f : 0.0f; break;
        case 4:
        case 5: w = static_cast<float>(v) / 100.0f; break;
        case 6: w = (v < 10 || (v >= 20 && v < 30)) ? 1.0f : 0.0f; break;
        default: w = 0.0f; break;
        }
    }
    unsigned short* out[4] = {&c1, &c2, &c3, &c4};
    for (int i = 0; i < 4; ++i) {
        *out[i] = static_cast<unsigned short>(static_cast<float>(m_blink[i]) * w +
                                              static_cast<float>(m_steady[i]) * (1.0f - w));
    }
    return MINILCD_OK;
}

// ---- The sub-CPU -------------------------------------------------------------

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
