/*
 * Carries out mini-LCD commands on an array of in-process models, one per sub-CPU. initialize()
 * allocates the array and has to succeed first; initCPU() then gives a single model its LCD and
 * LED counts. Most commands wrap one model call in a lambda and hand it to each(), which resolves
 * the CPU id, runs the lambda on the selected models and merges their results into one code. The
 * frame buffer getters address one model directly and fall back to a shared null object. onTimer()
 * passes the time on to all the models.
 */
#include "miniLCD/MiniLcdDirectApi.h"

#include "jlib/JHeap.h"
#include "miniLCD/MiniLcdLib.h"

namespace MINILCD {

// The array came from JNew, so it goes back through JDelete and not through delete[]. An object
// that was never initialised has nothing to release.
MiniLcdDirectApi::~MiniLcdDirectApi()
{
    if (m_models != nullptr) {
        (void)JLIB::JDelete(m_models);
    }
}

// A second call is refused and leaves the existing models as they are. The count and the flag are
// set only after the allocation has succeeded, so after a failure the call can be repeated.
unsigned int MiniLcdDirectApi::initialize(unsigned char cpuCount)
{
    if (m_models != nullptr) {
        return MINILCD_ERR_INITIALISED;
    }
    // A zero count is answered with the same code as a failed allocation, so the return value does
    // not tell the two apart.
    if (cpuCount == 0) {
        return MINILCD_ERR_ALLOC;
    }
    m_models = JLIB::JNew<MiniLcdApi>(JLIB::HeapId(0), "MiniLcdApi", cpuCount);
    if (m_models == nullptr) {
        return MINILCD_ERR_ALLOC;
    }
    m_cpuCount = cpuCount;
    m_initialized = true;
    return MINILCD_OK;
}

// Fills a half-open range, end not included. With three CPUs, id 255 gives 0 to 3, id 2 gives 2 to
// 3, and id 3 gives the error and an empty range.
unsigned int MiniLcdDirectApi::getCpuIdRange(IdRange& range, unsigned char cpuId) const
{
    if (cpuId == 255) {
        range.first = 0;
        range.end = m_cpuCount;
        return MINILCD_OK;
    }
    if (cpuId < m_cpuCount) {
        range.first = cpuId;
        // cpuId is below a count of at most 255, so it is at most 254 and the sum still fits an
        // unsigned char.
        range.end = static_cast<unsigned char>(cpuId + 1);
        return MINILCD_OK;
    }
    // Resetting to the empty default means that a caller who ignores the error loops over nothing
    // instead of over old values.
    range = IdRange{};
    return MINILCD_ERR_ARG;
}

template <class Fn>
unsigned int MiniLcdDirectApi::each(unsigned char cpuId, bool orResults, Fn fn)
{
    // This has to come before the range lookup: with m_cpuCount still 0, id 255 would resolve to
    // an empty range and the call would report success.
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    IdRange range;
    if (getCpuIdRange(range, cpuId) != MINILCD_OK) {
        return MINILCD_ERR_ARG;
    }
    bool failed = false;
    unsigned int all = 0;
    // A failure does not end the loop, so the models after a failing one still get the command.
    for (unsigned int i = range.first; i < range.end; ++i) {
        const unsigned int r = fn(m_models[i]);
        failed |= isFailure(r);
        all |= r;
    }
    // One failure replaces the individual codes. If the second of three models fails, the caller
    // gets MINILCD_ERR_PARTIAL although the other two have carried out the command; nothing is
    // rolled back.
    if (failed) {
        return MINILCD_ERR_PARTIAL;
    }
    // Without orResults, whatever non-failure bits the models returned are dropped here.
    return orResults ? all : MINILCD_OK;
}

// Addresses exactly one model. Id 255 does not mean all here: the count cannot exceed 255, so the
// range check below rejects it.
unsigned int MiniLcdDirectApi::initCPU(unsigned char cpuId, unsigned char lcdCount, unsigned char ledCount)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    if (cpuId >= m_cpuCount) {
        return MINILCD_ERR_ARG;
    }
    const unsigned int r = m_models[cpuId].initialize(lcdCount, ledCount);
    // A result that is not a failure goes back unchanged, including any bits set in it.
    return isFailure(r) ? MINILCD_ERR_PARTIAL : r;
}

// The same callback pointer goes to every selected model, so with CPU id 255 one callback object
// is shared between them.
unsigned int MiniLcdDirectApi::makeLCD(unsigned char cpuId, unsigned char lcdId, unsigned short width,
                                       unsigned short height, unsigned char bpp, IFrameBuffCallback* callback)
{
    return each(cpuId, false, [&](MiniLcdApi& m) { return m.makeLCD(lcdId, width, height, bpp, callback); });
}

unsigned int MiniLcdDirectApi::stopLCD(unsigned char cpuId, unsigned char lcdId)
{
    return each(cpuId, false, [&](MiniLcdApi& m) { return m.stopLCD(lcdId); });
}

unsigned int MiniLcdDirectApi::startLCD(unsigned char cpuId, unsigned char lcdId, bool force)
{
    return each(cpuId, false, [&](MiniLcdApi& m) { return m.startLCD(lcdId, force); });
}

unsigned int MiniLcdDirectApi::deleteObjects(unsigned char cpuId, unsigned char lcdId)
{
    return each(cpuId, false, [&](MiniLcdApi& m) { return m.deleteObjects(lcdId); });
}

unsigned int MiniLcdDirectApi::makePopup(unsigned char cpuId, unsigned char lcdId, unsigned char popupId,
                                         unsigned short width, unsigned short height)
{
    return each(cpuId, false, [&](MiniLcdApi& m) { return m.makePopup(lcdId, popupId, width, height); });
}

unsigned int MiniLcdDirectApi::movePopup(unsigned char cpuId, unsigned char lcdId, unsigned char popupId, short x,
                                         short y)
{
    return each(cpuId, false, [&](MiniLcdApi& m) { return m.movePopup(lcdId, popupId, x, y); });
}

// The interface has one command with a flag where the model has two methods; the choice is made
// inside the lambda so that both share the id handling.
unsigned int MiniLcdDirectApi::showPopup(unsigned char cpuId, unsigned char lcdId, unsigned char popupId, bool show)
{
    return each(cpuId, false, [&](MiniLcdApi& m) {
        return show ? m.showPopup(lcdId, popupId) : m.hidePopup(lcdId, popupId);
    });
}

unsigned int MiniLcdDirectApi::animatePopup(unsigned char cpuId, unsigned char lcdId, unsigned char popupId, short x,
                                            short y, TimeLine::TIMELINE_TYPE type, unsigned char speed, bool loop)
{
    const unsigned short duration = getAnimateInterval(speed);
    // A duration of 0 is treated as an invalid speed. The m_initialized test lets an uninitialised
    // object fall through to each(), which then reports MINILCD_ERR_NOTINIT instead of an argument
    // error.
    if (m_initialized && duration == 0) {
        return MINILCD_ERR_ARG;
    }
    return each(cpuId, false, [&](MiniLcdApi& m) {
        // The loop flag becomes a loop count: 0 for looping, 1 for a single pass.
        return m.animatePopup(lcdId, popupId, x, y, type, duration, loop ? 0 : 1, false);
    });
}

// From this command on, each() is asked for the OR of the results, so status bits that are not
// failures reach the caller. The LCD and pop-up commands above return plain MINILCD_OK instead.
unsigned int MiniLcdDirectApi::makeRegion(unsigned char cpuId, unsigned char lcdId, unsigned char regionId,
                                          unsigned char frameId, REGIONTYPE type, unsigned char textLength, short x,
                                          short y, unsigned short width, unsigned short height)
{
    return each(cpuId, true, [&](MiniLcdApi& m) {
        return m.makeRegion(lcdId, regionId, frameId, type, textLength, x, y, width, height);
    });
}

unsigned int MiniLcdDirectApi::resizeRegion(unsigned char cpuId, unsigned char lcdId, unsigned char regionId,
                                            short x, short y, unsigned short width, unsigned short height)
{
    return each(cpuId, true, [&](MiniLcdApi& m) { return m.resizeRegion(lcdId, regionId, x, y, width, height); });
}

unsigned int MiniLcdDirectApi::setRegionColor(unsigned char cpuId, unsigned char lcdId, unsigned char regionId,
                                              COLORPAT pattern, BLINKSPEED speed, bool blinkForeground,
                                              bool blinkBackground)
{
    return each(cpuId, true, [&](MiniLcdApi& m) {
        return m.setRegionColor(lcdId, regionId, pattern, speed, blinkForeground, blinkBackground);
    });
}

unsigned int MiniLcdDirectApi::setRegionFont(unsigned char cpuId, unsigned char lcdId, unsigned char regionId,
                                             unsigned char font, ENCTYPE encoding, XALIGNMODE xAlign,
                                             YALIGNMODE yAlign, bool style1, bool style2, bool style3, short xOffset,
                                             short yOffset)
{
    const T_FONT_COLLECTION* fonts = getFontCollection(font);
    // As in animatePopup(), an uninitialised object skips this check so that each() can report the
    // more basic error.
    if (m_initialized && fonts == nullptr) {
        return MINILCD_ERR_ARG;
    }
    const unsigned int encodingId = getStrEncodingId(encoding);
    return each(cpuId, true, [&](MiniLcdApi& m) {
        // The bitwise OR runs both calls whatever the first returns, so the text position is set
        // even when the font is refused. C++ does not fix which of the two runs first, so neither
        // may depend on the other.
        return m.setRegionFont(lcdId, regionId, fonts, encodingId, style1, style2, style3) |
               m.setRegionTextPos(lcdId, regionId, xAlign, yAlign, xOffset, yOffset);
    });
}

unsigned int MiniLcdDirectApi::setRegionBarType(unsigned char cpuId, unsigned char lcdId, unsigned char regionId,
                                                BARTYPE type, BARDIR direction)
{
    return each(cpuId, true, [&](MiniLcdApi& m) { return m.setRegionBarType(lcdId, regionId, type, direction); });
}

unsigned int MiniLcdDirectApi::drawRegionText(unsigned char cpuId, unsigned char lcdId, unsigned char regionId,
                                              const char* text)
{
    // The interface has no length parameter, so length is passed as 0, with replace set to true.
    return each(cpuId, true, [&](MiniLcdApi& m) { return m.drawRegionText(lcdId, regionId, text, 0, true); });
}

unsigned int MiniLcdDirectApi::drawRegionBitmap(unsigned char cpuId, unsigned char lcdId, unsigned char regionId,
                                                const unsigned char* data, size_t size)
{
    return each(cpuId, true, [&](MiniLcdApi& m) { return m.drawRegionBitmap(lcdId, regionId, 0, data, size); });
}

unsigned int MiniLcdDirectApi::drawRegionBar(unsigned char cpuId, unsigned char lcdId, unsigned char regionId,
                                             unsigned char start, unsigned char end)
{
    return each(cpuId, true, [&](MiniLcdApi& m) { return m.drawRegionBar(lcdId, regionId, start, end); });
}

unsigned int MiniLcdDirectApi::clearRegion(unsigned char cpuId, unsigned char lcdId, unsigned char regionId)
{
    return each(cpuId, true, [&](MiniLcdApi& m) { return m.clearRegion(lcdId, regionId); });
}

unsigned int MiniLcdDirectApi::setContrast(unsigned char cpuId, unsigned char lcdId, unsigned char contrast)
{
    return each(cpuId, true, [&](MiniLcdApi& m) { return m.setContrast(lcdId, contrast); });
}

unsigned int MiniLcdDirectApi::setBasicBrightness(unsigned char cpuId, unsigned char brightness)
{
    return each(cpuId, true, [&](MiniLcdApi& m) { return m.setBasicBrightness(brightness); });
}

unsigned int MiniLcdDirectApi::setLED(unsigned char cpuId, unsigned char ledId, unsigned short c1, unsigned short c2,
                                      unsigned short c3, unsigned short c4)
{
    return each(cpuId, true, [&](MiniLcdApi& m) { return m.setLED(ledId, c1, c2, c3, c4); });
}

unsigned int MiniLcdDirectApi::blinkLED(unsigned char cpuId, unsigned char ledId, LIGHTBLINK_TYPE type,
                                        unsigned short c1, unsigned short c2, unsigned short c3, unsigned short c4)
{
    return each(cpuId, true, [&](MiniLcdApi& m) { return m.blinkLED(ledId, type, c1, c2, c3, c4); });
}

unsigned int MiniLcdDirectApi::changeMode(unsigned char cpuId, CPUMODE mode)
{
    // The model takes the mode as a plain integer, hence the cast from the enum.
    return each(cpuId, true, [&](MiniLcdApi& m) { return m.changeMode(static_cast<unsigned int>(mode)); });
}

// The argument is ignored and no model is touched. Time reaches the models through onTimer(), so
// this only reports whether the object is initialised.
unsigned int MiniLcdDirectApi::syncTrigger(unsigned int) { return m_initialized ? MINILCD_OK : MINILCD_ERR_NOTINIT; }

// A reference can name only one buffer, so 255 does not select all here; like any id outside the
// count it yields gNullFrameBuff. Callers can detect that with isNull().
FrameBuff& MiniLcdDirectApi::getCompositeFrameBuff(unsigned char cpuId, unsigned char lcdId)
{
    if (!m_initialized || cpuId >= m_cpuCount) {
        return gNullFrameBuff;
    }
    return m_models[cpuId].getCompositeFrameBuff(lcdId);
}

FrameBuff& MiniLcdDirectApi::getFrameBuff(unsigned char cpuId, unsigned char lcdId, unsigned char frameId)
{
    if (!m_initialized || cpuId >= m_cpuCount) {
        return gNullFrameBuff;
    }
    return m_models[cpuId].getFrameBuff(lcdId, frameId);
}

// Merges results the way each() does with orResults set, but with no CPU id to resolve. A failing
// model does not keep the later ones from being advanced.
unsigned int MiniLcdDirectApi::onTimer(unsigned int ms)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    bool failed = false;
    unsigned int all = 0;
    for (unsigned int i = 0; i < m_cpuCount; ++i) {
        const unsigned int r = m_models[i].onTimer(ms);
        failed |= isFailure(r);
        all |= r;
    }
    return failed ? MINILCD_ERR_PARTIAL : all;
}

}  // namespace MINILCD
