/*
 * Holds the wanted state of the LEDs and turns changes into command frames. A setter stores the
 * value in a Led record, raises that record's dirty flag and sets a kind bit in m_Pending;
 * checkUpdate or eventReset asks for a transfer, and eventCommunication drains one kind into the
 * send buffer through the PLIOLed encoders. Blinking is done in software: onSyncTimer steps the
 * patterns and calls setLight, so a blink travels like an ordinary change. m_Leds must stay sorted
 * by number, because the duplicate check and the packing of lights by eight rely on it. The mutex
 * is taken again in nested calls, so it has to allow that from the same thread.
 */
#include "UI/PLIO/AppLed.h"

#include "jlib/jlib_log.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace PLIO {

namespace {

const char* const kLedSource = "lib/UI/PLIO/AppLed";
const unsigned short kNoLedNumber = 0xFFFF;

// Indexed by blink type minus one. A pattern is read from its top bit, one bit per timer tick:
// 0xFFC00000 is ten ticks lit, then dark until the cycle ends. With customPeriod the length of the
// cycle comes from onCount.
const struct {
    unsigned int pattern;
    bool customPeriod;
    unsigned char onCount;
} kBlinkKinds[5] = {
    {0xFFC00000u, false, 0}, {0xF83E0000u, false, 0}, {0xFF000000u, true, 8},
    {0xF0F00000u, false, 0}, {0xCC000000u, false, 0},
};

// The two failures must stay distinct: the drains take 0x80000001 as a full buffer to continue
// later, and other nonzero results as an error that aborts the transfer.
unsigned int fits(unsigned char* buffer, unsigned long length, unsigned long size)
{
    if (buffer == nullptr) {
        return 0x80000000u;
    }
    return length < size ? 0x80000001u : 0;
}

// The length is optional for callers, so a null pointer is simply skipped.
void wrote(unsigned long* written, unsigned long size)
{
    if (written != nullptr) {
        *written = size;
    }
}

// Only DRAIN_DONE lets eventCommunication clear the kind's pending bit; DRAIN_FULL keeps it for
// the next call.
enum DrainResult { DRAIN_DONE = 0, DRAIN_FULL = 1, DRAIN_ERROR = -1 };

// Selects which flag of a Led drainRecords works on. Lights have no entry here because drainLight
// packs them by eight.
enum DirtyBit { DIRTY_GROUP, DIRTY_BRIGHTNESS, DIRTY_SUB, DIRTY_FADE };

bool isDirty(const AppLed_PrivateInterface::Led& led, int bit)
{
    switch (bit) {
    case DIRTY_GROUP:
        return led.groupDirty != 0;
    case DIRTY_BRIGHTNESS:
        return led.brightnessDirty != 0;
    case DIRTY_SUB:
        return led.subDirty != 0;
    default:
        return led.fadeDirty != 0;
    }
}

// The cases must match those of isDirty. If the two named different flags, a record that was sent
// would stay dirty and go out again.
void clearDirty(AppLed_PrivateInterface::Led& led, int bit)
{
    switch (bit) {
    case DIRTY_GROUP:
        led.groupDirty = 0;
        break;
    case DIRTY_BRIGHTNESS:
        led.brightnessDirty = 0;
        break;
    case DIRTY_SUB:
        led.subDirty = 0;
        break;
    default:
        led.fadeDirty = 0;
        break;
    }
}

}  // namespace

// Packs an LED number of 10 bits and a value of 12 bits into three bytes, with one bit telling the
// main brightness from the sub-brightness.
unsigned int PLIOLed_SetEachBrightness(unsigned char* buffer, unsigned long length, unsigned long* written,
                                       unsigned short number, unsigned short value, bool main)
{
    if (const unsigned int r = fits(buffer, length, 3)) {
        return r;
    }
    // Larger values are clamped, since cutting them to 12 bits would turn 4096 into 0.
    const unsigned short v = value > 4095 ? 4095 : value;
    buffer[0] = static_cast<unsigned char>(number);
    // For LED 300 (0x12C) with main set and value 4095, the bytes are 0x2C, 0x3F, 0xFF: 0x0F from
    // the value, 0x10 for main and 0x20 from the upper bits of the number.
    buffer[1] = static_cast<unsigned char>(((v >> 8) & 0x0F) | (main ? 0x10 : 0) | (((number >> 8) & 0x03) << 5));
    buffer[2] = static_cast<unsigned char>(v);
    wrote(written, 3);
    return 0;
}

unsigned int PLIOLed_SetBrightness(unsigned char* buffer, unsigned long length, unsigned long* written,
                                   unsigned char current)
{
    if (const unsigned int r = fits(buffer, length, 1)) {
        return r;
    }
    // Six bits hold 0 to 63, the range setOverallBrightness scales the current to.
    buffer[0] = static_cast<unsigned char>(current & 0x3F);
    wrote(written, 1);
    return 0;
}

unsigned int PLIOLed_SetGroupBrightness(unsigned char* buffer, unsigned long length, unsigned long* written,
                                        unsigned char group, unsigned char value)
{
    if (const unsigned int r = fits(buffer, length, 2)) {
        return r;
    }
    buffer[0] = group;
    buffer[1] = value;
    wrote(written, 2);
    return 0;
}

// The value goes out high bits first after the group: 4000 (0xFA0) becomes 0x0F, 0xA0.
unsigned int PLIOLed_SetGroupBrightness12bit(unsigned char* buffer, unsigned long length, unsigned long* written,
                                             unsigned char group, unsigned short value)
{
    if (const unsigned int r = fits(buffer, length, 3)) {
        return r;
    }
    const unsigned short v = value > 4095 ? 4095 : value;
    buffer[0] = group;
    buffer[1] = static_cast<unsigned char>((v >> 8) & 0x0F);
    buffer[2] = static_cast<unsigned char>(v);
    wrote(written, 3);
    return 0;
}

unsigned int PLIOLed_AssignGroup(unsigned char* buffer, unsigned long length, unsigned long* written,
                                 unsigned short number, unsigned char group)
{
    if (buffer == nullptr) {
        return 0;
    }
    if (length < 3) {
        return 0x80000001u;
    }
    // The high byte comes first here, unlike in PLIOLed_SetEachBrightness: LED 300 is sent as
    // 0x01, 0x2C.
    buffer[0] = static_cast<unsigned char>(number >> 8);
    buffer[1] = static_cast<unsigned char>(number);
    buffer[2] = group;
    wrote(written, 3);
    return 0;
}

// Carries the state of eight LEDs at once. Bit n of the mask stands for LED block * 8 + n, so LED
// 19 is bit 3 of block 2.
unsigned int PLIOLed_ChangeLed(unsigned char* buffer, unsigned long length, unsigned long* written,
                               unsigned char block, unsigned char mask)
{
    if (const unsigned int r = fits(buffer, length, 2)) {
        return r;
    }
    buffer[0] = block;
    buffer[1] = mask;
    wrote(written, 2);
    return 0;
}

unsigned int PLIOLed_FadeInOutSlope(unsigned char* buffer, unsigned long length, unsigned long* written,
                                    unsigned short number, unsigned char slope, unsigned char mode)
{
    if (buffer == nullptr) {
        return 0;
    }
    if (length < 3) {
        return 0x80000001u;
    }
    // The mode sits above the two upper number bits: LED 300 with mode 2 gives 0x09, then 0x2C.
    buffer[0] = static_cast<unsigned char>(((number >> 8) & 0x03) | ((mode & 0x03) << 2));
    buffer[1] = static_cast<unsigned char>(number);
    buffer[2] = slope;
    wrote(written, 3);
    return 0;
}

unsigned int PLIOLed_SetLEDFunction(unsigned char* buffer, unsigned long length, unsigned long* written,
                                    unsigned char function)
{
    if (buffer == nullptr) {
        return 0;
    }
    if (length < 1) {
        return 0x80000001u;
    }
    buffer[0] = function;
    wrote(written, 1);
    return 0;
}

// Leaves KIND_FUNCTION pending through setLEDFunction(1, 1), so the function byte 3 is due for
// sending without any further call.
AppLed::AppLed(unsigned long maxLeds, unsigned long maxSingleElements, unsigned long maxGroupElements)
    : AbstractApp(kBlock),
      m_Pending(0),
      m_Current(63),
      m_Groups(),
      m_TableResume(0),
      m_Overall(1.0f),
      m_Function(0),
      m_MaxLeds(maxLeds),
      m_MaxSingle(maxSingleElements),
      m_MaxGroup(maxGroupElements)
{
    // Fills only the 8-bit values with a power curve. setCount is not touched, and drainTable
    // passes over groups whose setCount is zero.
    for (unsigned int i = 0; i < kGroups; ++i) {
        m_Groups[i].value8 = static_cast<unsigned char>(std::pow(i / 237.0, 2.2) * 255);
    }
    for (int t = 0; t < 5; ++t) {
        // Blink types start at 1 and the array at 0, hence the shift by one.
        m_Blinks[t] = makeBlink(static_cast<LedBlinkType>(t + 1));
    }
    (void)setLEDFunction(1, 1);
}

AppLed::~AppLed()
{
    // This has to come before the deletes, because eventReset and the drains walk these same
    // elements and records.
    leaveStack();
    for (HUISYSTEM::AppLedElement* element : m_Singles) {
        delete element;
    }
    for (HUISYSTEM::AppLedsElement* element : m_Rows) {
        delete element;
    }
    for (Led* led : m_Leds) {
        delete led;
    }
    for (LedBlinkObject* blink : m_OneShots) {
        delete blink;
    }
}

// Returns a blink by value, used both for the shared blinks and as the template of a one-shot. A
// type outside 1 to 5 keeps the initial values and gets no pattern from the table.
AppLed::LedBlinkObject AppLed::makeBlink(LedBlinkType type) const
{
    LedBlinkObject blink{false, true, false, false, 0, 0, 0, {}};
    const int t = static_cast<int>(type);
    if (t >= 1 && t <= 5) {
        blink.pattern = kBlinkKinds[t - 1].pattern;
        blink.customPeriod = kBlinkKinds[t - 1].customPeriod;
        blink.onCount = kBlinkKinds[t - 1].onCount;
    }
    return blink;
}

// Used for both sorting and searching, which must agree on the order. A null on either side
// compares as not less.
bool AppLed::compare(const Led* a, const Led* b)
{
    return a != nullptr && b != nullptr && a->number < b->number;
}

// Expects the mutex to be held and m_Leds to be sorted. Checks the whole request before anything
// is created, so a refusal leaves no trace.
bool AppLed::numbersFree(const std::vector<unsigned short>& numbers) const
{
    for (size_t i = 0; i < numbers.size(); ++i) {
        const Led probe(numbers[i]);
        if (std::binary_search(m_Leds.begin(), m_Leds.end(), &probe, compare)) {
            return false;
        }
        // The same number twice in one request is a duplicate too.
        if (std::find(numbers.begin(), numbers.begin() + static_cast<long>(i), numbers[i]) !=
            numbers.begin() + static_cast<long>(i)) {
            return false;
        }
    }
    return true;
}

// Adds all the records or none. The caller must have checked the numbers with numbersFree, as
// duplicates are not looked for here.
bool AppLed::addRecords(const std::vector<unsigned short>& numbers)
{
    std::vector<Led*> made;
    for (unsigned short number : numbers) {
        Led* led = new (std::nothrow) Led(number);
        if (led == nullptr) {
            // Nothing has reached m_Leds yet, so freeing the records made so far undoes the
            // attempt.
            for (Led* m : made) {
                delete m;
            }
            return false;
        }
        made.push_back(led);
    }
    m_Leds.insert(m_Leds.end(), made.begin(), made.end());
    // The next binary search and the grouping in drainLight both need this order restored.
    std::sort(m_Leds.begin(), m_Leds.end(), compare);
    return true;
}

// Creates an element for up to three LEDs, where 0xFFFF stands for an unused position. The element
// and its records belong to this class, so the caller must not delete them.
HUISYSTEM::AppLedElement* AppLed::getElement(unsigned short kind, unsigned short led1, unsigned short led2,
                                             unsigned short led3)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    std::vector<unsigned short> numbers;
    for (unsigned short n : {led1, led2, led3}) {
        if (n != kNoLedNumber) {
            numbers.push_back(n);
        }
    }
    if (numbers.empty()) {
        return nullptr;
    }
    // Only the positions in use count against m_MaxLeds: one LED and two times 0xFFFF need a
    // single free record.
    if (m_Leds.size() + numbers.size() > m_MaxLeds || m_Singles.size() + 1 > m_MaxSingle) {
        jlib_cfg_dbgbrk(kLedSource, __LINE__);
        return nullptr;
    }
    for (unsigned short n : numbers) {
        // The board addresses 1024 LEDs; a higher number would be kept
        // and never lit.
        if (n >= kLedLimit) {
            return nullptr;
        }
    }
    if (!numbersFree(numbers)) {
        return nullptr;
    }
    HUISYSTEM::AppLedElement* element = new (std::nothrow) HUISYSTEM::AppLedElement(this);
    if (element == nullptr) {
        return nullptr;
    }
    // The records come last among the steps that can fail, so on failure only the element has to
    // be deleted.
    if (!addRecords(numbers)) {
        delete element;
        return nullptr;
    }
    (void)element->setup(kind, led1, led2, led3);
    m_Singles.push_back(element);
    return element;
}

// Creates a row from one or two parallel lists, each with count entries; either list may be null.
// As with single elements, all checks run before anything is stored.
HUISYSTEM::AppLedsElement* AppLed::getElement(unsigned short kind, unsigned long count, const unsigned short* leds,
                                              const unsigned short* secondLeds)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    const unsigned long lists = (leds != nullptr ? 1 : 0) + (secondLeds != nullptr ? 1 : 0);
    // Unused entries count too here, because the lists have not been read yet: two lists of 8 need
    // room for 16 records even if some entries are 0xFFFF.
    if (m_Leds.size() + count * lists > m_MaxLeds || m_Rows.size() + 1 > m_MaxGroup) {
        jlib_cfg_dbgbrk(kLedSource, __LINE__);
        return nullptr;
    }
    std::vector<unsigned short> numbers;
    for (unsigned long i = 0; i < count; ++i) {
        for (const unsigned short* list : {leds, secondLeds}) {
            if (list != nullptr && list[i] != kNoLedNumber) {
                if (list[i] >= kLedLimit) {
                    return nullptr;
                }
                numbers.push_back(list[i]);
            }
        }
    }
    if (!numbersFree(numbers)) {
        return nullptr;
    }
    HUISYSTEM::AppLedsElement* element = new (std::nothrow) HUISYSTEM::AppLedsElement(this);
    if (element == nullptr) {
        return nullptr;
    }
    if (!addRecords(numbers)) {
        delete element;
        return nullptr;
    }
    (void)element->setup(kind, leds, secondLeds, count);
    m_Rows.push_back(element);
    return element;
}

// Takes no lock itself, as the overload it calls does. Positions without an LED are passed as
// 0xFFFF.
HUISYSTEM::AppLedsElement* AppLed::getElement(unsigned short kind, unsigned short l1, unsigned short l2,
                                              unsigned short l3, unsigned short l4, unsigned short l5,
                                              unsigned short l6, unsigned short l7, unsigned short l8)
{
    const unsigned short leds[8] = {l1, l2, l3, l4, l5, l6, l7, l8};
    return getElement(kind, 8, leds, nullptr);
}

// Groups elements that exist already, so no Led records are made and only the limit on rows
// applies.
HUISYSTEM::AppLedsElement* AppLed::getElement(unsigned short kind, std::vector<HUISYSTEM::IUnknownElement*> elements)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (m_Rows.size() + 1 > m_MaxGroup) {
        jlib_cfg_dbgbrk(kLedSource, __LINE__);
        return nullptr;
    }
    HUISYSTEM::AppLedsElement* element = new (std::nothrow) HUISYSTEM::AppLedsElement(this);
    if (element == nullptr) {
        return nullptr;
    }
    (void)kind;
    (void)element->setup(elements);
    m_Rows.push_back(element);
    return element;
}

bool AppLed::setOverallBrightness(float brightness, unsigned char current)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    // Clamped before the comparison, so 1.5 after 1.0 counts as no change and nothing is marked.
    brightness = std::min(1.0f, std::max(0.0f, brightness));
    if (brightness != m_Overall) {
        m_Overall = brightness;
        m_Pending |= KIND_TABLE | KIND_GROUP;
    }
    // Scales 0 to 255 down to 0 to 63. Inputs that differ only within a step of four, such as 128
    // and 131, both give 32 and cause no second transfer.
    const unsigned char scaled = static_cast<unsigned char>(current / 4);
    if (scaled != m_Current) {
        m_Current = scaled;
        m_Pending |= KIND_CURRENT;
    }
    return true;
}

bool AppLed::getOverallBrightness(float* brightness, unsigned char* current) const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (brightness != nullptr) {
        *brightness = m_Overall;
    }
    // Scales back to 0 to 255 with integer division, so the result can differ from what was set:
    // 128 is stored as 32 and read back as 129. Either pointer may be null.
    if (current != nullptr) {
        *current = static_cast<unsigned char>(m_Current * 255 / 63);
    }
    return true;
}

bool AppLed::checkUpdate()
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    // A changed LED function is sent on its own: nothing else may follow to
    // carry it.
    if ((m_Pending & (KIND_LIGHT | KIND_GROUP | KIND_BRIGHTNESS | KIND_SUB | KIND_CURRENT | KIND_TABLE |
                      KIND_FUNCTION)) != 0) {
        (void)updatePanel();
    }
    return true;
}

// Advances one blink by a tick, applies the pattern to its members and settles them when the cycle
// ends. The caller holds the mutex.
void AppLed::step(LedBlinkObject& blink)
{
    // Read before the step moves on, so step 0 shows the top bit. Steps end at 18, or at 16 with
    // an onCount of 8, which keeps the shift below 32.
    const bool bit = ((blink.pattern << blink.step) & 0x80000000u) != 0;
    if (blink.customPeriod) {
        // The step runs from 0 to 2 * onCount inclusive, so an onCount of 8 makes a cycle of 17
        // ticks.
        blink.step = blink.step < 2 * blink.onCount ? static_cast<unsigned char>(blink.step + 1) : 0;
    } else {
        // Steps 0 to 18 make a cycle of 19 ticks.
        blink.step = blink.step < 18 ? static_cast<unsigned char>(blink.step + 1) : 0;
    }
    // The step has already moved on, so a shared blink keeps its phase while it has no members.
    if (blink.members.empty()) {
        return;
    }
    blink.state = bit;
    for (Led* member : blink.members) {
        if (member->blinkActive) {
            (void)setLight(member, blink.state);
        } else if (!blink.state) {
            // An LED that joined during a lit phase waits for a dark tick and is driven from the
            // tick after it. It thus starts with the others instead of showing a shortened flash.
            member->blinkActive = true;
        }
    }
    // Only the wrap to step 0 ends a cycle; the code below runs once per cycle.
    if (blink.step != 0) {
        return;
    }
    for (size_t i = 0; i < blink.members.size(); ++i) {
        Led* member = blink.members[i];
        // A one-shot member stops here and gets back the light saved in restore. The finished flag
        // lets onSyncTimer delete the object; deleting it here would pull it away from the loop
        // still using it.
        if (member->endsWithCycle && member->blinkActive) {
            member->blinkActive = false;
            (void)setLight(member, blink.restore);
            blink.finished = true;
        } else {
            member->blinkActive = true;
        }
    }
}

// Steps the shared blinks first, then the one-shots, so for an LED in both the one-shot has the
// last word on that tick.
unsigned int AppLed::onSyncTimer(unsigned int)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    for (LedBlinkObject& blink : m_Blinks) {
        step(blink);
    }
    for (LedBlinkObject* blink : m_OneShots) {
        step(*blink);
    }
    // Finished one-shots are removed in a second pass, since erasing during the first would
    // invalidate its iterator. The Led records they point to belong to m_Leds and stay.
    for (auto it = m_OneShots.begin(); it != m_OneShots.end();) {
        if ((*it)->finished) {
            delete *it;
            it = m_OneShots.erase(it);
        } else {
            ++it;
        }
    }
    return 0;
}

void AppLed::ledBlinkToggle(LedBlinkObject* blink, unsigned int)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (blink == nullptr) {
        return;
    }
    // Shows the stored state first and flips it afterwards, so the next call shows the opposite.
    for (Led* member : blink->members) {
        (void)setLight(member, blink->state);
    }
    blink->state = !blink->state;
}

// Works only in supervisor mode, the mode in which setLight refuses. It writes the record directly
// and marks it dirty even if the light is unchanged.
bool AppLed::setLightForSupervisor(Led* led, bool on, unsigned char)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (led == nullptr || !isSupervisorMode()) {
        return false;
    }
    led->light = on ? 1 : 0;
    led->lightDirty = 1;
    led->groupDirty = 1;
    m_Pending |= KIND_LIGHT | KIND_GROUP | KIND_TABLE;
    return true;
}

AppLed::Led* AppLed::ledIdToObject(unsigned short number)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    for (Led* led : m_Leds) {
        if (led->number == number) {
            return led;
        }
    }
    // 0xFFFF means no LED was asked for and just returns nullptr. Any other number without a
    // record stops in the debugger hook.
    if (number != kNoLedNumber) {
        jlib_cfg_dbgbrk(kLedSource, __LINE__);
    }
    return nullptr;
}

// Gate for the ordinary setters. In supervisor mode they return false and store nothing, which
// also holds back the blink ticks that go through setLight.
bool AppLed::accepted(Led* led) const
{
    return led != nullptr && !isSupervisorMode();
}

bool AppLed::setLight(Led* led, bool on)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (!accepted(led)) {
        return false;
    }
    // Marks the record only on a real change, so a blink tick that repeats its level causes no
    // traffic.
    if ((led->light != 0) != on) {
        led->light = on ? 1 : 0;
        led->lightDirty = 1;
        m_Pending |= KIND_LIGHT;
    }
    return true;
}

bool AppLed::light(const Led* led) const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    return led != nullptr && led->light != 0;
}

bool AppLed::setRate(Led* led, unsigned char group)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (!accepted(led)) {
        return false;
    }
    if (led->group != group) {
        led->group = group;
        led->groupDirty = 1;
        // A new group also queues the table, which comes before the group assignments in the send
        // order.
        m_Pending |= KIND_GROUP | KIND_TABLE;
    }
    return true;
}

unsigned char AppLed::rate(const Led* led) const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    return led != nullptr ? led->group : 0;
}

bool AppLed::setBrightness(Led* led, unsigned short value)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (!accepted(led)) {
        return false;
    }
    if (led->brightness != value) {
        // Stored as given; a value above 4095 is limited only when it is encoded, so the getter
        // returns the unclamped number.
        led->brightness = value;
        led->brightnessDirty = 1;
        m_Pending |= KIND_BRIGHTNESS;
    }
    return true;
}

unsigned short AppLed::brightness(const Led* led) const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    return led != nullptr ? led->brightness : 0;
}

bool AppLed::setSubbrightness(Led* led, unsigned short value)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (!accepted(led)) {
        return false;
    }
    if (led->subbrightness != value) {
        led->subbrightness = value;
        led->subDirty = 1;
        m_Pending |= KIND_SUB;
    }
    return true;
}

unsigned short AppLed::subbrightness(const Led* led) const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    return led != nullptr ? led->subbrightness : 0;
}

bool AppLed::setGroupValue(unsigned long index, unsigned short value)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (index < kGroups) {
        // Keeps an 8-bit copy beside the 12-bit value that is sent: 4000 becomes 250.
        m_Groups[index].value8 = static_cast<unsigned char>(value / 16);
        m_Groups[index].value12 = value;
        // A nonzero count is what makes drainTable include this group.
        ++m_Groups[index].setCount;
        m_Pending |= KIND_TABLE;
    }
    return true;
}

unsigned char AppLed::groupValue(unsigned long index) const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    return index < kGroups ? m_Groups[index].value8 : 0;
}

bool AppLed::setFadeInOut(Led* led, unsigned char mode, unsigned char slope)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (led == nullptr) {
        return false;
    }
    if (led->fadeMode != mode || led->fadeSlope != slope) {
        led->fadeMode = mode;
        led->fadeSlope = slope;
        led->fadeDirty = 1;
        m_Pending |= KIND_FADE;
    }
    return true;
}

// Starts a one-shot for an LED, or restarts the one still running. The caller holds the mutex and
// passes a valid LED.
void AppLed::createOneShotBlinkObject(Led* led, LedBlinkType type)
{
    for (LedBlinkObject* blink : m_OneShots) {
        // A running one-shot only goes back to step 0 and keeps its type and restore value.
        // Reading the light again could pick up a lit phase of the blink and leave the LED in that
        // state.
        if (!blink->finished && std::find(blink->members.begin(), blink->members.end(), led) != blink->members.end()) {
            led->blinkActive = true;
            blink->step = 0;
            return;
        }
    }
    LedBlinkObject* blink = new (std::nothrow) LedBlinkObject(makeBlink(type));
    if (blink == nullptr) {
        return;
    }
    const int t = static_cast<int>(type);
    // Saved before the first tick changes the light; step puts it back at the end of the cycle.
    blink->restore = (t >= 1 && t <= 5) ? led->light != 0 : false;
    led->blinkActive = true;
    led->endsWithCycle = true;
    blink->members.push_back(led);
    blink->finished = false;
    m_OneShots.push_back(blink);
}

// A one-shot leaves blinkType and the shared lists alone, so a lasting blink goes on afterwards. A
// lasting type moves the LED from its old shared blink to the new one.
bool AppLed::setLEDBlinkSequence(Led* led, LedBlinkType type, bool oneShot)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (led == nullptr) {
        return false;
    }
    if (type == led->blinkType && oneShot == led->endsWithCycle) {
        return true;
    }
    if (oneShot) {
        led->endsWithCycle = true;
        createOneShotBlinkObject(led, type);
        return true;
    }
    const bool none = type == HUISYSTEM::ILEDElement::BLINK_NONE;
    led->endsWithCycle = none;
    // For a real blink type both flags start false, so step holds the LED back until a dark tick.
    led->blinkActive = none;
    const int old = static_cast<int>(led->blinkType);
    // Leaving the old blink first keeps an LED in at most one shared list; otherwise two patterns
    // would drive it.
    if (old >= 1 && old <= 5) {
        std::vector<Led*>& members = m_Blinks[old - 1].members;
        members.erase(std::remove(members.begin(), members.end(), led), members.end());
    }
    led->blinkType = type;
    const int t = static_cast<int>(type);
    if (t >= 1 && t <= 5) {
        m_Blinks[t - 1].members.push_back(led);
        m_Blinks[t - 1].restore = led->light != 0;
    }
    return true;
}

bool AppLed::setLEDFunction(unsigned char a, unsigned char b)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    // Puts b above a: (1, 1) gives 3, (0, 1) gives 2.
    m_Function = static_cast<unsigned char>(static_cast<unsigned char>(b << 1) | a);
    m_Pending |= KIND_FUNCTION;
    return true;
}

HUISYSTEM::PNLMutex* AppLed::getMutex() const
{
    return mutex();
}

unsigned char AppLed::pendingKinds() const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    return m_Pending;
}

size_t AppLed::oneShotCount() const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    return m_OneShots.size();
}

bool AppLed::eventReset(bool)
{
    // Also called by the board's owner when it restarts the board, beside
    // the link's thread that drains the same kinds.
    HUISYSTEM::PNLMutexLocker lock(mutex());
    m_Pending |= KIND_LIGHT | KIND_GROUP | KIND_BRIGHTNESS | KIND_SUB | KIND_CURRENT | KIND_TABLE;
    // The kind bits alone would send nothing, as the drains pass over records whose own flag is
    // clear.
    for (Led* led : m_Leds) {
        led->lightDirty = 1;
        led->groupDirty = 1;
        led->brightnessDirty = 1;
        led->subDirty = 1;
    }
    for (HUISYSTEM::AppLedElement* element : m_Singles) {
        (void)element->reset();
    }
    for (HUISYSTEM::AppLedsElement* element : m_Rows) {
        (void)element->reset();
    }
    (void)updatePanel();
    return true;
}

// Writes each dirty record in number order until done or full. Since a flag is cleared only after
// its record was encoded, the next call carries on with those left over.
template <typename Encode>
int AppLed::drainRecords(unsigned char* send, unsigned long capacity, unsigned long& at, int dirtyBit, Encode encode)
{
    for (Led* led : m_Leds) {
        // Numbers the board cannot address are passed over without holding up the kind.
        if (!isDirty(*led, dirtyBit) || led->number >= kLedLimit) {
            continue;
        }
        unsigned long written = 0;
        const unsigned int result = encode(send + at, capacity - at, &written, *led);
        // Tested ahead of the general error check, because a full buffer is a normal pause.
        if (result == 0x80000001u) {
            return DRAIN_FULL;
        }
        if (result != 0) {
            return DRAIN_ERROR;
        }
        at += written;
        clearDirty(*led, dirtyBit);
    }
    return DRAIN_DONE;
}

// Groups have no dirty flags, so m_TableResume remembers where a full buffer stopped the walk.
// With 16 bytes, the command and five entries of three bytes fit, and the sixth entry starts the
// next frame.
int AppLed::drainTable(unsigned char* send, unsigned long capacity, unsigned long& at)
{
    for (unsigned int index = m_TableResume; index < kGroups; ++index) {
        if (m_Groups[index].setCount == 0) {
            continue;
        }
        unsigned long written = 0;
        const unsigned int result = PLIOLed_SetGroupBrightness12bit(
            send + at, capacity - at, &written, static_cast<unsigned char>(index), m_Groups[index].value12);
        if (result == 0x80000001u) {
            m_TableResume = index;
            return DRAIN_FULL;
        }
        if (result != 0) {
            return DRAIN_ERROR;
        }
        at += written;
    }
    // Back to the start, so the next change walks the table from its first group.
    m_TableResume = 0;
    return DRAIN_DONE;
}

// Sends one mask for each block of eight that has a dirty LED, walking the sorted records block by
// block.
int AppLed::drainLight(unsigned char* send, unsigned long capacity, unsigned long& at)
{
    size_t i = 0;
    while (i < m_Leds.size()) {
        // Rounds down to a multiple of eight, so LED 19 belongs to base 16.
        const unsigned int base = m_Leds[i]->number & ~7u;
        if (base >= kLedLimit) {
            ++i;
            continue;
        }
        size_t j = i;
        bool dirty = false;
        unsigned char mask = 0;
        // Collects the lit LEDs of the whole block, changed or not, because the mask speaks for
        // all eight. With 17 and 19 lit and only 19 dirty, block 2 gets mask 0x0A.
        while (j < m_Leds.size() && m_Leds[j]->number < base + 8) {
            dirty = dirty || m_Leds[j]->lightDirty != 0;
            if (m_Leds[j]->light != 0) {
                mask = static_cast<unsigned char>(mask | (1u << (m_Leds[j]->number - base)));
            }
            ++j;
        }
        if (dirty) {
            unsigned long written = 0;
            const unsigned int result =
                PLIOLed_ChangeLed(send + at, capacity - at, &written, static_cast<unsigned char>(base / 8), mask);
            if (result == 0x80000001u) {
                return DRAIN_FULL;
            }
            if (result != 0) {
                return DRAIN_ERROR;
            }
            at += written;
            // The mask covered the whole run, so its flags are cleared together, and only once it
            // is in the buffer.
            for (size_t k = i; k < j; ++k) {
                m_Leds[k]->lightDirty = 0;
            }
        }
        // The run holds at least the record at i, so the walk always moves forward.
        i = j;
    }
    return DRAIN_DONE;
}

// Builds at most one frame per call, for a single kind. Returning true with FLAG_MORE tells the
// stack that kinds are still pending.
bool AppLed::eventCommunication(unsigned char* send, unsigned long sendCapacity, unsigned long& sendLength,
                                unsigned char const*, unsigned long, unsigned char& flags)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    flags = CoreStack::FLAG_MORE;
    if (send == nullptr || sendCapacity == 0) {
        return true;
    }
    // The first pending kind in this order is sent, so later ones wait while an earlier one is
    // still draining.
    static const unsigned char kOrder[] = {KIND_BRIGHTNESS, KIND_SUB,     KIND_TABLE, KIND_GROUP,
                                           KIND_LIGHT,      KIND_CURRENT, KIND_FADE,  KIND_FUNCTION};
    // A kind with nothing to send (no group in use, no dirty record) is
    // passed over in the same call: the stack does not call again an
    // application that asks for more but sends nothing.
    for (;;) {
    unsigned char kind = 0;
    for (unsigned char k : kOrder) {
        if ((m_Pending & k) != 0) {
            kind = k;
            break;
        }
    }
    if (kind == 0) {
        break;
    }
    unsigned long at = 0;
    {
        int result = DRAIN_DONE;
        switch (kind) {
        case KIND_BRIGHTNESS:
        // Both kinds share command 0x10; the main bit inside each record tells them apart.
        case KIND_SUB: {
            const bool main = kind == KIND_BRIGHTNESS;
            send[at++] = 0x10;
            result = drainRecords(
                send, sendCapacity, at,
                main ? DIRTY_BRIGHTNESS : DIRTY_SUB,
                [main](unsigned char* b, unsigned long l, unsigned long* w, const Led& led) {
                    return PLIOLed_SetEachBrightness(b, l, w, led.number, main ? led.brightness : led.subbrightness,
                                                     main);
                });
            break;
        }
        case KIND_TABLE:
            send[at++] = 0x17;
            result = drainTable(send, sendCapacity, at);
            break;
        case KIND_GROUP:
            send[at++] = 0x13;
            result = drainRecords(
                send, sendCapacity, at, DIRTY_GROUP,
                [](unsigned char* b, unsigned long l, unsigned long* w, const Led& led) {
                    return PLIOLed_AssignGroup(b, l, w, led.number, led.group);
                });
            break;
        case KIND_LIGHT:
            send[at++] = 0x14;
            result = drainLight(send, sendCapacity, at);
            break;
        case KIND_CURRENT: {
            send[at++] = 0x11;
            unsigned long written = 0;
            const unsigned int r = PLIOLed_SetBrightness(send + at, sendCapacity - at, &written, m_Current);
            // Turns the encoder's result into the drain results used below, so the single-value
            // commands are handled like the lists.
            result = r == 0 ? DRAIN_DONE : (r == 0x80000001u ? DRAIN_FULL : DRAIN_ERROR);
            at += r == 0 ? written : 0;
            break;
        }
        case KIND_FADE:
            send[at++] = 0x15;
            result = drainRecords(
                send, sendCapacity, at, DIRTY_FADE,
                [](unsigned char* b, unsigned long l, unsigned long* w, const Led& led) {
                    return PLIOLed_FadeInOutSlope(b, l, w, led.number, led.fadeSlope, led.fadeMode);
                });
            break;
        default: {
            send[at++] = 0x16;
            unsigned long written = 0;
            const unsigned int r = PLIOLed_SetLEDFunction(send + at, sendCapacity - at, &written, m_Function);
            result = r == 0 ? DRAIN_DONE : (r == 0x80000001u ? DRAIN_FULL : DRAIN_ERROR);
            at += r == 0 ? written : 0;
            break;
        }
        }
        // The pending bit and sendLength are left as they were, so the kind is tried again on a
        // later call.
        if (result == DRAIN_ERROR) {
            return false;
        }
        if (result == DRAIN_DONE) {
            m_Pending &= static_cast<unsigned char>(~kind);
        }
        // Needs at least one byte after the command. Otherwise the loop goes round and the next
        // kind overwrites the lone command byte at index 0.
        if (at >= 2) {
            sendLength = at;
            break;
        }
        // Full with nothing but the command written means not even one record fits. The kind stays
        // pending, so looping again would never end.
        if (result != DRAIN_DONE) {
            break;
        }
    }
    }
    if (m_Pending == 0) {
        flags = 0;
    }
    return true;
}

}  // namespace PLIO
