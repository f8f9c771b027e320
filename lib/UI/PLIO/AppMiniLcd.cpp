/*
 * Keeps a model of the mini LCDs, their popup frames and regions and the four-channel LED sets,
 * and feeds changes to the panel one command per exchange. Setters change a record under the lock
 * and set pending bits in it and in the summaries above it. eventCommunication then follows the
 * summaries in a fixed order, encodes the first waiting item and clears its bit once that has
 * worked. An LCD has to be activated before elements or regions can be had from it. After a reset
 * the live records are marked again, so the panel is rebuilt from this model.
 */
#include "UI/PLIO/AppMiniLcd.h"

#include "UI/PLIO/MiniLcdCommands.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace PLIO {

namespace {

// Maps an 8-bit level to a 12-bit one along a 2.2 power curve. Level 255 gives 4095 and 128 gives
// 899, since (128/255)^2.2 is about 0.2195. Levels 1 to 4 round down to 0, and 5 is the first to
// give 1.
struct GammaTable {
    unsigned short values[256];
    GammaTable()
    {
        for (int i = 0; i < 256; ++i) {
            values[i] = static_cast<unsigned short>(std::lround(std::pow(i / 255.0, 2.2) * 4095.0));
        }
    }
};

// Filled at run time during static initialisation. A static object in another translation unit
// that reads Gamma in its constructor may still find zeros here.
const GammaTable kMiniLcdGamma;

// The order tables set the priority of the bits within a summary, and serveOne takes the first one
// that is set. The mode change goes out before the CPU initialisation, and the basic brightness
// last.
const unsigned char kCpuOrder[] = {0x02, 0x01, 0x04};
const unsigned char kLcdOrder[] = {0x01, 0x02, 0x04, 0x80};
const unsigned char kFrameOrder[] = {0x01, 0x02, 0x04, 0x08};
// Destroys come first, then creation, then geometry, colour, font and bar type, with content last.
// Content is thus drawn into a region that already exists and has its attributes.
const unsigned char kRegionOrder[] = {0x80, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20};
const unsigned char kLedSetOrder[] = {0x01, 0x02, 0x04};

// The six bits that describe a live region, 0x01 to 0x20. Destroy is left out because it must not
// be sent for a region that has just been created.
const unsigned char kRegionAll = 0x3F;
const unsigned char kRegionDestroy = 0x80;
const unsigned char kRegionGeometry = 0x02;
const unsigned char kRegionContent = 0x20;

}  // namespace

const unsigned short* const AppMiniLcd::Gamma = kMiniLcdGamma.values;

// The LCD and LED set vectors get their final size here, so references to their records stay
// valid. An LCD has no frames or regions until activateLcd gives it some. Nothing is pending yet;
// the CPU commands are first marked by a link reset or a change of basic brightness.
AppMiniLcd::AppMiniLcd(unsigned char lcdCount, unsigned char ledSetCount, unsigned char diagRegionCount)
    : AbstractApp(kBlock),
      m_Mode{'N', 'o', 'r', 'm', 0},
      m_DiagRegions(diagRegionCount),
      m_Basic(255),
      m_Overall(1.0f),
      m_CpuPending(0),
      m_LcdPending(0),
      m_FramePending(0),
      m_RegionPending(0),
      m_LedPending(0),
      m_Lcds(lcdCount),
      m_LedSets(ledSetCount)
{
    for (MiniLcd& lcd : m_Lcds) {
        lcd.active = false;
        lcd.pending = 0;
        lcd.contrast = 0;
        lcd.height = lcd.width = 0;
        lcd.depth = 0;
        lcd.run = 0;
        lcd.frameSummary = lcd.regionSummary = 0;
        lcd.regionTotal = lcd.nextFree = 0;
    }
    for (LedSet& set : m_LedSets) {
        // Also sets the element pointer to null, which the destructor relies on when it deletes
        // the element of a set that was never handed out.
        std::memset(&set, 0, sizeof(set));
    }
}

AppMiniLcd::~AppMiniLcd()
{
    // Leaving the stack comes before the deletes, so that the elements still exist for as long as
    // the stack can call in.
    leaveStack();
    for (HUISYSTEM::AppMiniLcdElement* element : m_Elements) {
        delete element;
    }
    // Elements handed out by getLcdElement and getLedElement belong to this object. Callers must
    // not delete them or use them after this point.
    for (LedSet& set : m_LedSets) {
        delete set.element;
        set.element = nullptr;
    }
}

// Sets up the frame and region records of one LCD and marks it to be made, drawn and given its
// contrast. An LCD can be activated once; a second call returns false and leaves the running one
// alone.
bool AppMiniLcd::activateLcd(u8 lcd, u8 frameCount, u8 regionCount, unsigned short width, unsigned short height)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (lcd >= m_Lcds.size() || m_Lcds[lcd].active) {
        return false;
    }
    // Region numbers are 8 bits on the wire: a total beyond 255 would wrap.
    const unsigned int total = static_cast<unsigned int>(regionCount) + m_DiagRegions;
    // The sum is taken in unsigned int so that it can be checked at all: 250 regions plus 8 diag
    // regions give 258 and are refused, where 8 bits would have made it 2.
    if (total > 255) {
        return false;
    }
    MiniLcd& record = m_Lcds[lcd];
    // If either allocation throws, both vectors are emptied and active stays false, so the LCD is
    // left as it was and the call can be repeated.
    try {
        record.frames.assign(frameCount, Frame());
        record.regions.assign(total, Region());
    } catch (...) {
        record.frames.clear();
        record.regions.clear();
        return false;
    }
    for (Frame& f : record.frames) {
        std::memset(&f, 0, sizeof(f));
    }
    for (Region& r : record.regions) {
        std::memset(&r, 0, sizeof(r));
    }
    record.regionTotal = static_cast<u8>(total);
    // Region numbers 0 to m_DiagRegions - 1 are reserved for the diag methods. Elements get theirs
    // from here upwards.
    record.nextFree = m_DiagRegions;
    record.contrast = 31;
    record.depth = 1;
    record.run = 0;
    record.width = width;
    record.height = height;
    record.active = true;
    // The same three bits go into the record and into the summary. serveOne looks at the summary
    // first, so a bit set in the record alone would not be found.
    record.pending = 0x07;
    m_LcdPending |= 0x07;
    return true;
}

// Hands out a block of consecutive region numbers and, for a non-zero frame, sets up that popup.
// With nextFree at 4 and regionCount 3 the element is given 4 and 7, the end being one past its
// last region, and the next element starts at 7.
HUISYSTEM::AppMiniLcdElement* AppMiniLcd::getLcdElement(u8 lcd, u8 frame, u8 regionCount, short x, short y,
                                                        unsigned short width, unsigned short height)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (lcd >= m_Lcds.size() || !m_Lcds[lcd].active) {
        return nullptr;
    }
    MiniLcd& record = m_Lcds[lcd];
    // Every requested region can be handed out, up to the total.
    if (frame > record.frames.size() ||
        static_cast<unsigned int>(record.nextFree) + regionCount > record.regionTotal) {
        return nullptr;
    }
    HUISYSTEM::AppMiniLcdElement* element = new (std::nothrow) HUISYSTEM::AppMiniLcdElement(
        lcd, frame, record.nextFree, static_cast<u8>(record.nextFree + regionCount), this);
    if (element == nullptr) {
        return nullptr;
    }
    // Frame numbers count from 1 while the vector counts from 0. Frame 0 means the LCD itself,
    // which has no record to fill, so position and size are ignored for it.
    if (frame >= 1) {
        Frame& f = record.frames[frame - 1];
        // Drops whatever an earlier element left in the same frame, including its pending bits,
        // before all four frame commands are marked afresh.
        std::memset(&f, 0, sizeof(f));
        f.x = x;
        f.y = y;
        f.width = width;
        f.height = height;
        f.visible = false;
        f.inUse = true;
        markFrame(lcd, f, 0x0F);
    }
    m_Elements.push_back(element);
    record.nextFree = static_cast<u8>(record.nextFree + regionCount);
    return element;
}

// Claims the first free LED set and returns nullptr when none is left or the allocation fails. The
// set's index goes to the element and is the number that led_SetBrightness expects.
HUISYSTEM::AppMiniLcdLedElement* AppMiniLcd::getLedElement(bool colour, unsigned short led0, unsigned short led1,
                                                           unsigned short led2, unsigned short led3)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    for (size_t i = 0; i < m_LedSets.size(); ++i) {
        LedSet& set = m_LedSets[i];
        if (set.inUse) {
            continue;
        }
        HUISYSTEM::AppMiniLcdLedElement* element =
            new (std::nothrow) HUISYSTEM::AppMiniLcdLedElement(!colour, static_cast<u8>(i), this);
        if (element == nullptr) {
            return nullptr;
        }
        // The set is touched after the allocation has succeeded, so a failure leaves it free.
        // Brightness and blink values start at zero and are sent that way along with the LED
        // numbers.
        std::memset(&set, 0, sizeof(set));
        set.leds[0] = led0;
        set.leds[1] = led1;
        set.leds[2] = led2;
        set.leds[3] = led3;
        set.pending = 0x07;
        m_LedPending |= 0x07;
        set.element = element;
        set.inUse = true;
        return element;
    }
    return nullptr;
}

bool AppMiniLcd::setOverallBrightness(float brightness, unsigned char basic)
{
    // Limits the factor to 0 to 1: 1.7 becomes 1.0 and -0.5 becomes 0. The argument order matters
    // for NaN, which compares false and so ends up as 0.
    brightness = std::min(1.0f, std::max(0.0f, brightness));
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (brightness != m_Overall) {
        // The stored levels are left alone and the LEDs are marked to be sent again. serveLed
        // applies the factor at that moment, so dimming and then restoring loses no precision.
        for (LedSet& set : m_LedSets) {
            if (set.inUse) {
                set.pending |= 0x02;
            }
        }
        if (!m_LedSets.empty()) {
            m_LedPending |= 0x02;
        }
        m_Overall = brightness;
    }
    // The basic value has a CPU command of its own, so changing it alone does not resend the LED
    // sets.
    if (basic != m_Basic) {
        m_Basic = basic;
        m_CpuPending |= 0x04;
    }
    (void)updatePanel();
    return true;
}

bool AppMiniLcd::getOverallBrightness(float* brightness, unsigned char* basic) const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (brightness != nullptr) {
        *brightness = m_Overall;
    }
    if (basic != nullptr) {
        *basic = m_Basic;
    }
    return true;
}

// Marks a change on three levels: the region, its LCD and the whole application. The serve methods
// use the upper two to skip quickly, so a bit missing there would leave the change unsent. Callers
// hold the lock.
void AppMiniLcd::markRegion(u8 lcd, Region& r, u8 bits)
{
    r.pending |= bits;
    m_Lcds[lcd].regionSummary |= bits;
    m_RegionPending |= bits;
}

void AppMiniLcd::markFrame(u8 lcd, Frame& f, u8 bits)
{
    f.pending |= bits;
    m_Lcds[lcd].frameSummary |= bits;
    m_FramePending |= bits;
}

// Returns nullptr for a bad number, an inactive LCD or a region not in use, which spares the
// setters their own checks. The pointer leads into the region vector, so the caller must hold the
// lock while using it.
AppMiniLcd::Region* AppMiniLcd::usedRegion(u8 lcd, u8 region)
{
    if (lcd >= m_Lcds.size() || !m_Lcds[lcd].active || region >= m_Lcds[lcd].regions.size()) {
        return nullptr;
    }
    Region& r = m_Lcds[lcd].regions[region];
    return r.inUse ? &r : nullptr;
}

bool AppMiniLcd::frame_SetVisible(u8 lcd, u8 frame, bool visible)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    // Frame numbers count from 1; 0 is the LCD itself, which has no
    // visibility of its own.
    if (lcd >= m_Lcds.size() || !m_Lcds[lcd].active || frame == 0 || frame > m_Lcds[lcd].frames.size()) {
        return false;
    }
    Frame& f = m_Lcds[lcd].frames[frame - 1];
    // An unchanged state is a success but marks nothing, which saves an exchange.
    if (f.visible == visible) {
        return true;
    }
    f.visible = visible;
    markFrame(lcd, f, 0x04);
    return true;
}

// Takes a free region into use and marks it to be sent in full. It fails if the region is already
// in use, so a region has to be destroyed before it can change its type or frame.
bool AppMiniLcd::region_Create(u8 lcd, u8 region, u8 frame, u8 type)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (lcd >= m_Lcds.size() || !m_Lcds[lcd].active) {
        return false;
    }
    MiniLcd& record = m_Lcds[lcd];
    if (region >= record.regions.size() || record.regions[region].inUse || frame > record.frames.size()) {
        return false;
    }
    Region& r = record.regions[region];
    std::memset(&r, 0, sizeof(r));
    r.inUse = true;
    r.frame = frame;
    r.type = type;
    // A new region covers its whole parent at position 0,0 until region_SetGeometory narrows it.
    if (frame == 0) {
        r.width = record.width;
        r.height = record.height;
    } else {
        r.width = record.frames[frame - 1].width;
        r.height = record.frames[frame - 1].height;
    }
    // A bar's content is two bytes, so a new bar is drawn at once as 0,0. Text and bitmap regions
    // start with length 0, and their content pass sends nothing until they are filled.
    if (type == 2) {
        r.length = 2;
    }
    markRegion(lcd, r, kRegionAll);
    (void)updatePanel();
    return true;
}

bool AppMiniLcd::region_Destroy(u8 lcd, u8 region)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    Region* r = usedRegion(lcd, region);
    if (r == nullptr) {
        return false;
    }
    r->inUse = false;
    r->length = 0;
    r->offset = 0;
    // Changes still waiting for this region no longer matter, so they are dropped and the destroy
    // is the one thing left to send. Their bits in the summaries may stay behind; settleRegions
    // removes them later.
    r->pending = 0;
    markRegion(lcd, *r, kRegionDestroy);
    (void)updatePanel();
    return true;
}

bool AppMiniLcd::region_SetGeometory(u8 lcd, u8 region, short x, short y, unsigned short width,
                                     unsigned short height)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    Region* r = usedRegion(lcd, region);
    if (r == nullptr) {
        return false;
    }
    // Repeating the current geometry sends nothing. Besides the command itself, a geometry change
    // makes serveRegion redraw the lower-numbered regions, so the check saves more than one
    // exchange.
    if (r->x == x && r->y == y && r->width == width && r->height == height) {
        return true;
    }
    r->x = x;
    r->y = y;
    r->width = width;
    r->height = height;
    markRegion(lcd, *r, kRegionGeometry);
    (void)updatePanel();
    return true;
}

bool AppMiniLcd::region_GetGeometory(u8 lcd, u8 region, short* x, short* y, unsigned short* width,
                                     unsigned short* height)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    Region* r = usedRegion(lcd, region);
    if (r == nullptr) {
        return false;
    }
    if (x != nullptr) {
        *x = r->x;
    }
    if (y != nullptr) {
        *y = r->y;
    }
    if (width != nullptr) {
        *width = r->width;
    }
    if (height != nullptr) {
        *height = r->height;
    }
    return true;
}

bool AppMiniLcd::region_SetColorProfile(u8 lcd, u8 region, u8 colour)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    Region* r = usedRegion(lcd, region);
    if (r == nullptr) {
        return false;
    }
    if (r->colour != colour) {
        r->colour = colour;
        markRegion(lcd, *r, 0x04);
        (void)updatePanel();
    }
    return true;
}

// Stores the value just as it goes out on the wire. diag_SetBarProfile translates its own coding
// before calling here.
bool AppMiniLcd::region_SetBarProfile(u8 lcd, u8 region, u8 barType)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    Region* r = usedRegion(lcd, region);
    if (r == nullptr) {
        return false;
    }
    if (r->barType != barType) {
        r->barType = barType;
        markRegion(lcd, *r, 0x10);
        (void)updatePanel();
    }
    return true;
}

bool AppMiniLcd::region_SetFont(u8 lcd, u8 region, u8 font, u8 style)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    Region* r = usedRegion(lcd, region);
    if (r == nullptr) {
        return false;
    }
    if (r->font != font || r->style != style) {
        r->font = font;
        r->style = style;
        markRegion(lcd, *r, 0x08);
        (void)updatePanel();
    }
    return true;
}

// Works on type 0 regions and fails on others. The text is copied, so the caller's buffer may go
// away after the call. Unlike the other setters it does not compare, so the same text is sent
// again.
bool AppMiniLcd::region_SetText(u8 lcd, u8 region, const char* text, const u8* alignment)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    Region* r = usedRegion(lcd, region);
    if (r == nullptr || text == nullptr || r->type != 0) {
        return false;
    }
    size_t n = 0;
    // Text that is too long is cut at kContentSize - 1 bytes, which leaves room for the
    // terminator.
    while (n < kContentSize - 1 && text[n] != 0) {
        ++n;
    }
    std::memcpy(r->content, text, n);
    r->content[n] = 0;
    // The length counts the terminator: "AB" gives 3 and an empty string gives 1. An empty string
    // is therefore still drawn and replaces the old text, where a length of 0 would be skipped.
    r->length = n + 1;
    // Starts over from the first byte, in case an earlier text was only partly sent.
    r->offset = 0;
    // Alignment travels in the font command, so a change of it marks the font bit too. That bit is
    // served before content, so the text is drawn with its new alignment.
    u8 bits = kRegionContent;
    if (alignment != nullptr && *alignment != r->alignment) {
        r->alignment = *alignment;
        bits |= 0x08;
    }
    markRegion(lcd, *r, bits);
    (void)updatePanel();
    return true;
}

// Works on type 2 regions, whose content is exactly these two bytes.
bool AppMiniLcd::region_SetBar(u8 lcd, u8 region, u8 first, u8 second)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    Region* r = usedRegion(lcd, region);
    if (r == nullptr || r->type != 2) {
        return false;
    }
    // Equal values are dropped when no content is waiting. With the bit still set the call runs
    // through, storing the same bytes and asking for an update again.
    if (r->content[0] == first && r->content[1] == second && r->length == 2 && (r->pending & kRegionContent) == 0) {
        return true;
    }
    r->content[0] = first;
    r->content[1] = second;
    r->length = 2;
    r->offset = 0;
    markRegion(lcd, *r, kRegionContent);
    (void)updatePanel();
    return true;
}

// Works on type 1 regions. Data that does not fit is refused, not cut as text is. A length of 0 is
// accepted, but the content pass then sends nothing, so what is on the panel stays.
bool AppMiniLcd::region_SetBitmap(u8 lcd, u8 region, const u8* data, unsigned long length)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    Region* r = usedRegion(lcd, region);
    if (r == nullptr || data == nullptr || r->type != 1 || length >= kContentSize) {
        return false;
    }
    std::memcpy(r->content, data, length);
    r->length = length;
    r->offset = 0;
    markRegion(lcd, *r, kRegionContent);
    (void)updatePanel();
    return true;
}

// Refused in supervisor mode, when LED levels are set through diag_SetBrightness. The four 8-bit
// levels are turned into 12-bit ones by the gamma table.
bool AppMiniLcd::led_SetBrightness(u8 set, u8 b0, u8 b1, u8 b2, u8 b3)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (isSupervisorMode() || set >= m_LedSets.size() || !m_LedSets[set].inUse) {
        return false;
    }
    LedSet& s = m_LedSets[set];
    const u8 levels[4] = {b0, b1, b2, b3};
    for (int k = 0; k < 4; ++k) {
        s.brightness[k] = Gamma[levels[k]];
    }
    s.pending |= 0x02;
    m_LedPending |= 0x02;
    (void)updatePanel();
    return true;
}

// The diag methods check that the region lies in the reserved range and leave locking and the
// remaining checks to the region methods. Diag regions sit on frame 0, the LCD itself.
bool AppMiniLcd::diag_Create(u8 lcd, u8 region, Type type)
{
    if (region >= m_DiagRegions) {
        return false;
    }
    // Turns the public type into the stored code the region methods test for: 0 is text, 1 bitmap
    // and 2 bar. The range check has to stay ahead of the lookup, since it keeps the index inside
    // the table.
    static const u8 kStored[] = {1, 0, 2};
    if (type < TYPE_BITMAP || type > TYPE_BAR) {
        return false;
    }
    return region_Create(lcd, region, 0, kStored[type]);
}

bool AppMiniLcd::diag_Destroy(u8 lcd, u8 region)
{
    return region < m_DiagRegions && region_Destroy(lcd, region);
}

bool AppMiniLcd::diag_SetGeometory(u8 lcd, u8 region, short x, short y, unsigned short width, unsigned short height)
{
    return region < m_DiagRegions && region_SetGeometory(lcd, region, x, y, width, height);
}

bool AppMiniLcd::diag_SetColorProfile(u8 lcd, u8 region, u8 colour)
{
    return region < m_DiagRegions && region_SetColorProfile(lcd, region, colour);
}

// Repacks a profile with one setting in each half byte. The low half, 2 to 4, moves to the top two
// bits and the high half, 0x20 to 0x40, becomes 1 to 3; other values give 0. For example 0x33
// gives 0x80 and 2, so 0x82.
bool AppMiniLcd::diag_SetBarProfile(u8 lcd, u8 region, u8 profile)
{
    if (region >= m_DiagRegions) {
        return false;
    }
    const unsigned int low = profile & 0x0F;
    const unsigned int high = profile & 0xF0;
    const u8 direction = static_cast<u8>(low >= 2 && low <= 4 ? (low - 1) << 6 : 0);
    const u8 kind = static_cast<u8>(high >= 0x20 && high <= 0x40 ? (high >> 4) - 1 : 0);
    return region_SetBarProfile(lcd, region, static_cast<u8>(direction | kind));
}

bool AppMiniLcd::diag_SetFont(u8 lcd, u8 region, u8 font, u8 style)
{
    if (region >= m_DiagRegions) {
        return false;
    }
    // Moves the lowest three style bits to the top of the byte in reverse order, so 5 becomes
    // 0xA0. Higher bits are ignored.
    const u8 s = static_cast<u8>(((style & 1) ? 0x80 : 0) | ((style & 2) ? 0x40 : 0) | ((style & 4) ? 0x20 : 0));
    return region_SetFont(lcd, region, font, s);
}

// Translates the alignment coding before passing the text on. A null alignment is handed through
// as null and keeps the region's current one.
bool AppMiniLcd::diag_SetText(u8 lcd, u8 region, const char* text, const u8* alignment)
{
    if (region >= m_DiagRegions) {
        return false;
    }
    if (alignment == nullptr) {
        return region_SetText(lcd, region, text, nullptr);
    }
    // Each half byte is mapped by itself and the results are added: 0x23 gives 4 + 2 = 6 and 0x32
    // gives 8 + 1 = 9. Values outside the mapping count as 0.
    const unsigned int high = *alignment & 0xF0;
    const unsigned int low = *alignment & 0x0F;
    const u8 translated =
        static_cast<u8>((high == 0x20 ? 4 : (high == 0x30 ? 8 : 0)) + (low == 2 ? 1 : (low == 3 ? 2 : 0)));
    return region_SetText(lcd, region, text, &translated);
}

bool AppMiniLcd::diag_SetBar(u8 lcd, u8 region, u8 first, u8 second)
{
    return region < m_DiagRegions && region_SetBar(lcd, region, first, second);
}

// Looks an LED up by its number across the sets in use and changes the first match; it returns
// false if no set has it. The value is stored as given, without the gamma table, but the overall
// factor still applies when it is sent.
bool AppMiniLcd::diag_SetBrightness(unsigned short led, unsigned short value)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    for (LedSet& set : m_LedSets) {
        if (!set.inUse) {
            continue;
        }
        for (int k = 0; k < 4; ++k) {
            if (set.leds[k] != led) {
                continue;
            }
            if (set.brightness[k] != value) {
                set.brightness[k] = value;
                set.pending |= 0x02;
                m_LedPending |= 0x02;
                (void)updatePanel();
            }
            return true;
        }
    }
    return false;
}

// Marks the live records to be sent again from memory. The CPU commands are added only for a link
// reset. Records not in use are left out, as they have nothing to rebuild.
bool AppMiniLcd::eventReset(bool linkReset)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (linkReset) {
        m_CpuPending = 0x07;
    }
    // These assignments must come before the loop below, because region_Destroy adds its own bit
    // to the summary and a later assignment would wipe it out.
    if (!m_Lcds.empty()) {
        m_LcdPending = 0x07;
        m_FramePending = 0x0F;
        m_RegionPending = 0x3F;
    }
    if (!m_LedSets.empty()) {
        m_LedPending = 0x07;
    }
    for (size_t i = 0; i < m_Lcds.size(); ++i) {
        MiniLcd& lcd = m_Lcds[i];
        if (!lcd.active) {
            continue;
        }
        lcd.pending = 0x07;
        lcd.frameSummary = 0x0F;
        lcd.regionSummary = 0x3F;
        for (Frame& f : lcd.frames) {
            if (f.inUse) {
                f.pending = 0x0F;
            }
        }
        for (Region& r : lcd.regions) {
            if (r.inUse) {
                r.pending = 0x3F;
                // A half-sent text or bitmap starts again from its first byte, as the region
                // itself is being made anew.
                r.offset = 0;
            }
        }
        // Diag regions do not survive a reset. They are removed here and have to be created again
        // by whoever used them. region_Destroy takes the lock a second time, so the mutex must
        // allow nesting within one thread.
        for (u8 d = 0; d < m_DiagRegions && d < lcd.regions.size(); ++d) {
            (void)region_Destroy(static_cast<u8>(i), d);
        }
    }
    for (LedSet& set : m_LedSets) {
        if (set.inUse) {
            set.pending = 0x07;
            if (set.element != nullptr) {
                (void)set.element->reset();
            }
        }
    }
    (void)updatePanel();
    return true;
}

// Clears a bit from an LCD's summary when none of its frames holds it any longer, and from the
// application's summary when no LCD does. It looks at the records themselves, so it stays right
// however the bits were set.
void AppMiniLcd::settleFrames(u8 bit)
{
    bool any = false;
    for (MiniLcd& lcd : m_Lcds) {
        bool here = false;
        for (const Frame& f : lcd.frames) {
            here = here || (f.pending & bit) != 0;
        }
        if (!here) {
            lcd.frameSummary &= static_cast<u8>(~bit);
        }
        any = any || here;
    }
    if (!any) {
        m_FramePending &= static_cast<u8>(~bit);
    }
}

void AppMiniLcd::settleRegions(u8 bit)
{
    bool any = false;
    for (MiniLcd& lcd : m_Lcds) {
        bool here = false;
        for (const Region& r : lcd.regions) {
            here = here || (r.pending & bit) != 0;
        }
        if (!here) {
            lcd.regionSummary &= static_cast<u8>(~bit);
        }
        any = any || here;
    }
    if (!any) {
        m_RegionPending &= static_cast<u8>(~bit);
    }
}

// Writes the command byte to send[0] and lets the encoder fill the rest, which is why it gets
// capacity - 1 and the message length is written + 1. The other serve methods build their messages
// the same way.
AppMiniLcd::Served AppMiniLcd::serveCpu(u8 bit, unsigned char* send, unsigned long capacity,
                                        unsigned long& sendLength)
{
    unsigned long written = 0;
    unsigned int result = 0;
    if (bit == 0x02) {
        send[0] = 0xFE;
        result = PLIOMiniLCD_ChangeMode(send + 1, capacity - 1, &written, m_Mode);
    } else if (bit == 0x01) {
        send[0] = 0x00;
        result = PLIOMiniLCD_InitCPU(send + 1, capacity - 1, &written,
                                     static_cast<u8>(m_Lcds.empty() ? 1 : m_Lcds.size()),
                                     static_cast<u8>(m_LedSets.size()));
    } else {
        send[0] = 0xE1;
        result = PLIOMiniLCD_SetBasicBrightness(send + 1, capacity - 1, &written, m_Basic);
    }
    // On failure the bit stays set, so the same command is tried again at a later exchange.
    if (result != 0) {
        return SERVED_FAILED;
    }
    m_CpuPending &= static_cast<u8>(~bit);
    sendLength = written + 1;
    return SERVED_SENT;
}

// Sends one command for the first active LCD that has the bit, so two LCDs waiting with the same
// bit take two exchanges.
AppMiniLcd::Served AppMiniLcd::serveLcd(u8 bit, unsigned char* send, unsigned long capacity,
                                        unsigned long& sendLength)
{
    for (size_t i = 0; i < m_Lcds.size(); ++i) {
        MiniLcd& lcd = m_Lcds[i];
        if (!lcd.active || (lcd.pending & bit) == 0) {
            continue;
        }
        const u8 n = static_cast<u8>(i);
        unsigned long written = 0;
        unsigned int result = 0;
        switch (bit) {
        case 0x01:
            send[0] = 0x01;
            result = PLIOMiniLCD_MakeLCD(send + 1, capacity - 1, &written, n, lcd.width, lcd.height, lcd.depth);
            break;
        case 0x02:
            send[0] = 0x02;
            result = PLIOMiniLCD_DrawLCD(send + 1, capacity - 1, &written, n, lcd.run);
            break;
        case 0x04:
            send[0] = 0xE0;
            result = PLIOMiniLCD_SetContrast(send + 1, capacity - 1, &written, n, lcd.contrast);
            break;
        default:
            send[0] = 0x10;
            result = PLIOMiniLCD_DeleteObjects(send + 1, capacity - 1, &written, n);
            break;
        }
        if (result != 0) {
            return SERVED_FAILED;
        }
        lcd.pending &= static_cast<u8>(~bit);
        sendLength = written + 1;
        bool more = false;
        // Starting at i is enough, because the search has just passed over the earlier LCDs as
        // inactive or without this bit.
        for (size_t j = i; j < m_Lcds.size(); ++j) {
            more = more || (m_Lcds[j].active && (m_Lcds[j].pending & bit) != 0);
        }
        if (!more) {
            m_LcdPending &= static_cast<u8>(~bit);
        }
        return SERVED_SENT;
    }
    // The summary was set but no active LCD has the bit. Clearing it lets the loop in
    // eventCommunication move on.
    m_LcdPending &= static_cast<u8>(~bit);
    return SERVED_NOTHING;
}

AppMiniLcd::Served AppMiniLcd::serveFrame(u8 bit, unsigned char* send, unsigned long capacity,
                                          unsigned long& sendLength)
{
    for (size_t i = 0; i < m_Lcds.size(); ++i) {
        MiniLcd& lcd = m_Lcds[i];
        if ((lcd.frameSummary & bit) == 0) {
            continue;
        }
        for (size_t k = 0; k < lcd.frames.size(); ++k) {
            Frame& f = lcd.frames[k];
            if ((f.pending & bit) == 0) {
                continue;
            }
            const u8 n = static_cast<u8>(i);
            // The vector index counts from 0 but frames are numbered from 1 on the wire, as 0
            // stands for the LCD.
            const u8 number = static_cast<u8>(k + 1);
            unsigned long written = 0;
            unsigned int result = 0;
            switch (bit) {
            case 0x01:
                send[0] = 0x11;
                result = PLIOMiniLCD_MakePopup(send + 1, capacity - 1, &written, n, number, f.width, f.height);
                break;
            case 0x02:
                send[0] = 0x12;
                result = PLIOMiniLCD_MovePopup(send + 1, capacity - 1, &written, n, number, f.x, f.y);
                break;
            case 0x04:
                // Each frame carries its own visibility.
                send[0] = 0x13;
                result = PLIOMiniLCD_SetPopupVisible(send + 1, capacity - 1, &written, n, number, f.visible);
                break;
            default:
                send[0] = 0x14;
                result = PLIOMiniLCD_AnimatePopup(send + 1, capacity - 1, &written, n, number, f.animationX,
                                                  f.animationY, f.animation);
                break;
            }
            if (result != 0) {
                return SERVED_FAILED;
            }
            f.pending &= static_cast<u8>(~bit);
            sendLength = written + 1;
            settleFrames(bit);
            return SERVED_SENT;
        }
    }
    // Reached when the summaries promised a frame that has none of this bit left. Both levels are
    // cleared, otherwise the same search would be repeated.
    settleFrames(bit);
    m_FramePending &= static_cast<u8>(~bit);
    return SERVED_NOTHING;
}

// Serves the first region with the bit. Unlike the other kinds, content may take several
// exchanges: the bit then stays set and the offset remembers how far it got.
AppMiniLcd::Served AppMiniLcd::serveRegion(u8 bit, unsigned char* send, unsigned long capacity,
                                           unsigned long& sendLength)
{
    for (size_t i = 0; i < m_Lcds.size(); ++i) {
        MiniLcd& lcd = m_Lcds[i];
        if ((lcd.regionSummary & bit) == 0) {
            continue;
        }
        for (size_t k = 0; k < lcd.regions.size(); ++k) {
            Region& r = lcd.regions[k];
            if ((r.pending & bit) == 0) {
                continue;
            }
            const u8 n = static_cast<u8>(i);
            const u8 number = static_cast<u8>(k);
            unsigned long written = 0;
            unsigned long taken = 0;
            unsigned int result = 0;
            bool finished = true;
            bool nothing = false;
            switch (bit) {
            case kRegionDestroy:
                send[0] = 0x4F;
                result = PLIOMiniLCD_ClearRegion(send + 1, capacity - 1, &written, n, number);
                break;
            case 0x01:
                send[0] = 0x20;
                result = PLIOMiniLCD_MakeRegion(send + 1, capacity - 1, &written, n, number, r.frame, r.type,
                                                kTextCapacity, r.x, r.y, r.width, r.height);
                break;
            case kRegionGeometry:
                send[0] = 0x21;
                result = PLIOMiniLCD_ResizeRegion(send + 1, capacity - 1, &written, n, number, r.x, r.y, r.width,
                                                  r.height);
                break;
            case 0x04:
                send[0] = 0x30;
                result = PLIOMiniLCD_SetRegionColor(send + 1, capacity - 1, &written, n, number, r.colour);
                break;
            case 0x08:
                send[0] = 0x31;
                result = PLIOMiniLCD_SetRegionFont(send + 1, capacity - 1, &written, n, number, r.font, r.style,
                                                   r.alignment, r.offsetX, r.offsetY);
                break;
            case 0x10:
                send[0] = 0x32;
                result = PLIOMiniLCD_SetRegionBarType(send + 1, capacity - 1, &written, n, number, r.barType);
                break;
            default:
                // No content to draw, as in a new text region. The bit is cleared below and the
                // caller goes on to the next item in the same call.
                if (r.offset >= r.length) {
                    nothing = true;
                    break;
                }
                if (r.type == 0) {
                    send[0] = 0x40;
                    result = PLIOMiniLCD_DrawRegionText(send + 1, capacity - 1, &written, n, number, r.offset == 0,
                                                        reinterpret_cast<const char*>(r.content + r.offset), &taken);
                } else if (r.type == 1) {
                    send[0] = 0x41;
                    result = PLIOMiniLCD_DrawRegionBitmap(send + 1, capacity - 1, &written, n, number,
                                                          static_cast<unsigned short>(r.offset), r.content + r.offset,
                                                          static_cast<unsigned long>(r.length - r.offset), &taken);
                } else if (r.type == 2) {
                    send[0] = 0x42;
                    result = PLIOMiniLCD_DrawRegionBar(send + 1, capacity - 1, &written, n, number, r.content[0],
                                                       r.content[1]);
                } else {
                    nothing = true;
                    break;
                }
                // Moves on by what the encoder took: with 100 of 250 bytes taken the bit stays and
                // the next message starts at byte 100. Bars are excluded because they report
                // nothing taken, so their offset would stay below 2 and the bar would be sent
                // without end.
                if (result == 0 && r.type != 2) {
                    r.offset += taken;
                    finished = r.offset >= r.length;
                    if (finished) {
                        // Back to the start, so that marking the content again, as a change to a
                        // higher region does, draws all of it.
                        r.offset = 0;
                    }
                }
                break;
            }
            if (result != 0) {
                return SERVED_FAILED;
            }
            if (finished) {
                r.pending &= static_cast<u8>(~bit);
            }
            settleRegions(bit);
            if (nothing) {
                return SERVED_NOTHING;
            }
            // In supervisor mode only the diag regions reach the panel;
            // destroys always do.
            if (bit != kRegionDestroy && number >= m_DiagRegions && isSupervisorMode()) {
                // The bit or the offset has already moved on and sendLength is still 0, so the
                // encoded command is simply overwritten by the next one.
                return SERVED_NOTHING;
            }
            sendLength = written + 1;
            // Destroying or moving region 3 marks the content of regions 0, 1 and 2. Those without
            // content drop out when they are served, since their offset is not below their length.
            if ((bit == kRegionDestroy || bit == kRegionGeometry) && number > 0) {
                // The regions below are drawn again over the changed area.
                for (size_t below = 0; below < k; ++below) {
                    markRegion(n, lcd.regions[below], kRegionContent);
                }
            }
            return SERVED_SENT;
        }
    }
    settleRegions(bit);
    m_RegionPending &= static_cast<u8>(~bit);
    return SERVED_NOTHING;
}

AppMiniLcd::Served AppMiniLcd::serveLed(u8 bit, unsigned char* send, unsigned long capacity,
                                        unsigned long& sendLength)
{
    for (size_t i = 0; i < m_LedSets.size(); ++i) {
        LedSet& s = m_LedSets[i];
        if (!s.inUse || (s.pending & bit) == 0) {
            continue;
        }
        const u8 n = static_cast<u8>(i);
        unsigned long written = 0;
        unsigned int result = 0;
        if (bit == 0x01) {
            send[0] = 0xE4;
            result = PLIOMiniLCD_SetLED(send + 1, capacity - 1, &written, n, s.leds[0], s.leds[1], s.leds[2],
                                        s.leds[3]);
        } else if (bit == 0x02) {
            unsigned short v[4];
            for (int k = 0; k < 4; ++k) {
                // Scales at sending time and cuts off the fraction: a stored 899 at an overall
                // factor of 0.5 goes out as 449. The stored level keeps its full value.
                v[k] = static_cast<unsigned short>(m_Overall * s.brightness[k]);
            }
            send[0] = 0xE2;
            result = PLIOMiniLCD_SetLEDBrightness(send + 1, capacity - 1, &written, n, v[0], v[1], v[2], v[3]);
        } else {
            send[0] = 0xE3;
            result = PLIOMiniLCD_BlinkLED(send + 1, capacity - 1, &written, n, s.blinkType, s.blink[0], s.blink[1],
                                          s.blink[2], s.blink[3]);
        }
        if (result != 0) {
            return SERVED_FAILED;
        }
        s.pending &= static_cast<u8>(~bit);
        sendLength = written + 1;
        bool more = false;
        for (size_t j = i; j < m_LedSets.size(); ++j) {
            more = more || (m_LedSets[j].inUse && (m_LedSets[j].pending & bit) != 0);
        }
        if (!more) {
            m_LedPending &= static_cast<u8>(~bit);
        }
        return SERVED_SENT;
    }
    m_LedPending &= static_cast<u8>(~bit);
    return SERVED_NOTHING;
}

// Serves at most one command. The groups are tried from the CPU down to the LEDs, so an LCD exists
// before its frames and regions are sent, and LEDs wait until everything else is done.
AppMiniLcd::Served AppMiniLcd::serveOne(unsigned char* send, unsigned long capacity, unsigned long& sendLength)
{
    for (u8 bit : kCpuOrder) {
        if ((m_CpuPending & bit) != 0) {
            return serveCpu(bit, send, capacity, sendLength);
        }
    }
    for (u8 bit : kLcdOrder) {
        if ((m_LcdPending & bit) != 0) {
            return serveLcd(bit, send, capacity, sendLength);
        }
    }
    for (u8 bit : kFrameOrder) {
        if ((m_FramePending & bit) != 0) {
            return serveFrame(bit, send, capacity, sendLength);
        }
    }
    for (u8 bit : kRegionOrder) {
        if ((m_RegionPending & bit) != 0) {
            return serveRegion(bit, send, capacity, sendLength);
        }
    }
    for (u8 bit : kLedSetOrder) {
        if ((m_LedPending & bit) != 0) {
            return serveLed(bit, send, capacity, sendLength);
        }
    }
    return SERVED_NOTHING;
}

bool AppMiniLcd::eventCommunication(unsigned char* send, unsigned long sendCapacity, unsigned long& sendLength,
                                    unsigned char const*, unsigned long, unsigned char& flags)
{
    // Without room for even the command byte nothing is tried, and the pending bits keep their
    // place for the next exchange.
    if (send == nullptr || sendCapacity == 0) {
        return true;
    }
    // Kinds with nothing to send are passed over in the same call: the
    // stack does not call again an application that asks for more but
    // sends nothing. Each pass clears a bit or an object's bit, so the
    // walk is bounded.
    for (unsigned int pass = 0; pass < 100000; ++pass) {
        if ((m_CpuPending | m_LcdPending | m_FramePending | m_RegionPending | m_LedPending) == 0) {
            break;
        }
        sendLength = 0;
        const Served served = serveOne(send, sendCapacity, sendLength);
        if (served != SERVED_NOTHING) {
            // A failed encoder may have left part of a command in the buffer, so the length is set
            // to 0 and none of it is sent. The pending bit is still there, which also keeps the
            // request for another exchange alive.
            if (served == SERVED_FAILED) {
                sendLength = 0;
            }
            break;
        }
    }
    // Also true after a successful command when more is waiting, so a batch of changes drains one
    // message after another without a new update request.
    if ((m_CpuPending | m_LcdPending | m_FramePending | m_RegionPending | m_LedPending) != 0) {
        flags |= CoreStack::FLAG_MORE;
    }
    return true;
}

// The bytes come in serving order: CPU, LCD, frame, region and LED.
std::vector<unsigned char> AppMiniLcd::summaries() const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    return {m_CpuPending, m_LcdPending, m_FramePending, m_RegionPending, m_LedPending};
}

unsigned char AppMiniLcd::regionTotal(u8 lcd) const
{
    return lcd < m_Lcds.size() ? m_Lcds[lcd].regionTotal : 0;
}

// Returns 0 for an LCD number out of range. An LCD not yet activated gives 0 as well, so the
// result alone does not tell the two apart.
unsigned char AppMiniLcd::nextFreeRegion(u8 lcd) const
{
    return lcd < m_Lcds.size() ? m_Lcds[lcd].nextFree : 0;
}

// Returns the stored 12-bit level before the overall factor is applied, and 0 if the set or
// channel is out of range.
unsigned short AppMiniLcd::ledBrightness(u8 set, unsigned int channel) const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    return set < m_LedSets.size() && channel < 4 ? m_LedSets[set].brightness[channel] : 0;
}

}  // namespace PLIO
