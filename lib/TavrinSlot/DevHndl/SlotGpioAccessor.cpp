/*
 * Decides from edge counts whether the module's two alive lines are running, and remembers the
 * levels last set on the LEDs, reset and power outputs. A refresh takes one sample from the
 * installed source, or from the built-in emulation, and evaluate compares its edges with the band
 * expected for the elapsed time. The getters report the resulting state without sampling. After
 * init the first sample only sets the time base, so a line can be found alive at the second
 * refresh at the earliest. The public methods take the lock themselves, while evaluate relies on
 * its caller holding it.
 */
#include "TavrinSlot/DevHndl/SlotGpioAccessor.h"

#include "jlib/jlib_log.h"

namespace TAVRIN {

namespace {
constexpr uint32_t kOk = 0;
constexpr uint32_t kFailed = 0x80000000u;
// The counters start at the limit, so after init a single empty window already puts them past it.
constexpr uint32_t kEmptyWindowsAtStart = 3;
// The count must exceed this value, so a running line is declared dead at the fourth empty window
// in a row.
constexpr uint32_t kDeadAfterEmptyWindows = 3;
// Samples closer than this to the last evaluated one are only accumulated.
constexpr double kMinElapsed = 18.0;
// Above kMinElapsed, so each emulated sample after the first is evaluated. Over 20 units, 2 and 20
// edges fall inside the GPI and normal AUXB bands.
constexpr uint32_t kEmulatedStep = 20;
constexpr uint32_t kEmulatedGpiEdges = 2;
constexpr uint32_t kEmulatedAuxbEdges = 20;
// Differs from the valid levels 0 and 1, so a reader can tell that an output has not been set yet.
constexpr uint8_t kNotDriven = 0xFF;
}  // namespace

// The AUXB bands leave a gap: over 20 units, 22 to 37 edges belong to neither mode.
const uint32_t SlotGpioAccessor::k_ulThrCnt[3][2] = {{2, 2}, {19, 21}, {38, 42}};

SlotGpioAccessor* SlotGpioAccessor::getInstance()
{
    static SlotGpioAccessor instance;
    return &instance;
}

SlotGpioAccessor::SlotGpioAccessor()
    : m_Handle(-1), m_GpiAlive(0), m_AuxbMode(AUXB_DEAD), m_LastTimestamp{0, 0}, m_AccumEdges{0, 0},
      m_EmptyWindows{kEmptyWindowsAtStart, kEmptyWindowsAtStart}, m_Led{false, false}, m_ResetLevel(kNotDriven),
      m_PowerLevel(kNotDriven)
{
    (void)init();
}

SlotGpioAccessor::~SlotGpioAccessor() = default;

// Opens the accessor again after term and restarts the alive detection. The reset and power levels
// and the installed sample source are kept.
uint32_t SlotGpioAccessor::init()
{
    {
        // The lock is released at the end of this block because setLedLight takes it again, and
        // locking a std::mutex twice from one thread would deadlock.
        std::lock_guard<std::mutex> hold(m_Lock);
        if (m_Handle < 0) {
            m_Handle = kOpenHandle;
        }
        m_Led[0] = m_Led[1] = false;
        m_GpiAlive = 0;
        m_AuxbMode = AUXB_DEAD;
        // Two zero words mean "no sample yet" to evaluate.
        m_LastTimestamp[0] = m_LastTimestamp[1] = 0;
        m_AccumEdges[0] = m_AccumEdges[1] = 0;
        m_EmptyWindows[0] = m_EmptyWindows[1] = kEmptyWindowsAtStart;
    }
    (void)setLedLight(SLOT_LED_0, false);
    (void)setLedLight(SLOT_LED_1, false);
    return kOk;
}

// Until the next init, LED calls and refreshes fail. The alive states are not cleared, so the
// getters go on reporting the last ones.
uint32_t SlotGpioAccessor::term()
{
    std::lock_guard<std::mutex> hold(m_Lock);
    m_Handle = -1;
    m_Led[0] = m_Led[1] = false;
    return kOk;
}

uint32_t SlotGpioAccessor::setLedLight(uint8_t led, bool on)
{
    if (led > SLOT_LED_1) {
        return kFailed;
    }
    std::lock_guard<std::mutex> hold(m_Lock);
    // Stored before the handle is checked, so ledState shows the requested value even when the
    // call fails on a closed driver.
    m_Led[led] = on;
    if (m_Handle < 0) {
        J_DEVICELOG("[E] TavrinGpioAccessor::setLedLight - not yet open slot driver !\n");
        return kFailed;
    }
    return kOk;
}

uint32_t SlotGpioAccessor::setZQSystemGpo(uint8_t output, uint8_t level)
{
    if (output > GPO_SLOT_POWER || level > 1) {
        J_DEVICELOG("setZQSystemGpo Invalid arg: %d %d\n", output, level);
        return kFailed;
    }
    std::lock_guard<std::mutex> hold(m_Lock);
    (output == GPO_MODULE_RESET ? m_ResetLevel : m_PowerLevel) = level;
    return kOk;
}

// The reset output is active low: asserting reset writes level 0.
uint32_t SlotGpioAccessor::resetCtrl(bool reset) { return setZQSystemGpo(GPO_MODULE_RESET, reset ? 0 : 1); }

uint32_t SlotGpioAccessor::powerCtrl(bool on) { return setZQSystemGpo(GPO_SLOT_POWER, on ? 1 : 0); }

uint32_t SlotGpioAccessor::checkSlotOverCurrent(bool& over)
{
    over = false;
    return kOk;
}

uint32_t SlotGpioAccessor::getValidCnt(uint8_t mode, uint32_t elapsed, bool upper)
{
    if (mode > AUXB_SAFE) {
        // A mode outside the table accepts every count, from 0 to the largest 32-bit value.
        return upper ? 0xFFFFFFFFu : 0;
    }
    // Scales the band from 20 units to the elapsed time and rounds down. For normal AUXB over 40
    // units the lower bound is 40 * 100 * 19 / 2000 = 38 and the upper is 42.
    return elapsed * 100u * k_ulThrCnt[mode][upper ? 1 : 0] / 2000u;
}

SlotAliveSample SlotGpioAccessor::emulatedSample(uint32_t lastLow, uint32_t /*lastHigh*/)
{
    return SlotAliveSample{kEmulatedGpiEdges, kEmulatedAuxbEdges, lastLow + kEmulatedStep, 0};
}

void SlotGpioAccessor::setSampleSource(SampleSource source)
{
    std::lock_guard<std::mutex> hold(m_Lock);
    m_Source = std::move(source);
}

uint32_t SlotGpioAccessor::refleshBcaGpiAlive()
{
    std::lock_guard<std::mutex> hold(m_Lock);
    if (m_Handle < 0) {
        J_DEVICELOG("[E] TavrinSlotControlTread::updateSlotStatus - not yet opened\n");
        return kFailed;
    }
    // The source runs with the lock held, so it must not call back into this accessor.
    const SlotAliveSample sample = m_Source ? m_Source(m_LastTimestamp[0], m_LastTimestamp[1])
                                            : emulatedSample(m_LastTimestamp[0], m_LastTimestamp[1]);
    evaluate(sample);
    return kOk;
}

void SlotGpioAccessor::evaluate(const SlotAliveSample& sample)
{
    if (m_LastTimestamp[0] == 0 && m_LastTimestamp[1] == 0) {
        m_LastTimestamp[0] = sample.timestampLow;
        m_LastTimestamp[1] = sample.timestampHigh;
        return;
    }
    uint32_t elapsed;
    if (sample.timestampHigh > m_LastTimestamp[1]) {
        // Distance to the top of the low word plus the part after the carry: from 0xFFFFFFF0 to 4
        // this is 15 + 5 = 20.
        elapsed = (0xFFFFFFFFu - m_LastTimestamp[0]) + (sample.timestampLow + 1u);
        J_DEVICELOG("[i] LOW32 bit timestamp be carried to HIGH32, diffTimeStamp %d\n", static_cast<int>(elapsed));
    } else {
        elapsed = sample.timestampLow - m_LastTimestamp[0];
    }
    // The last timestamp stays as it is here, so the next sample is measured from the same start
    // as the edges being kept. With samples at 100, 110 and 120, the third is judged over 20 units
    // with the edges of both.
    if (static_cast<double>(elapsed) < kMinElapsed) {
        m_AccumEdges[0] += sample.gpiEdges;
        m_AccumEdges[1] += sample.auxbEdges;
        return;
    }
    const uint32_t gpi = sample.gpiEdges + m_AccumEdges[0];
    const uint32_t auxb = sample.auxbEdges + m_AccumEdges[1];
    auto within = [elapsed](uint8_t mode, uint32_t count) {
        return count >= getValidCnt(mode, elapsed, false) && count <= getValidCnt(mode, elapsed, true);
    };

    if (gpi != 0) {
        // Any edge ends the run of empty windows, even when the count lies outside the band. Such
        // a count neither revives a dead line nor kills a running one.
        m_EmptyWindows[0] = 0;
        if (within(GPI_ALIVE, gpi) && m_GpiAlive == 0) {
            m_GpiAlive = 1;
            J_DEVICELOG("Brooklyn2 GPI[0] alive.\n");
        }
    } else if (++m_EmptyWindows[0] > kDeadAfterEmptyWindows && m_GpiAlive != 0) {
        // The increment in the condition comes before the state test, so empty windows are counted
        // while the line is already dead too.
        m_GpiAlive = 0;
        J_DEVICELOG("[W] Brooklyn2 GPI[0] dead.\n");
    }

    if (auxb != 0) {
        m_EmptyWindows[1] = 0;
        // Both bands scale with the elapsed time. A count in neither, such as 30 over 20 units,
        // leaves the mode unchanged.
        if (within(AUXB_NORMAL, auxb)) {
            if (m_AuxbMode != AUXB_NORMAL_MODE) {
                m_AuxbMode = AUXB_NORMAL_MODE;
                J_DEVICELOG("Brooklyn2 AUXB[1] Normal Mode(%d)\n", static_cast<int>(AUXB_NORMAL_MODE));
            }
        } else if (within(AUXB_SAFE, auxb)) {
            if (m_AuxbMode != AUXB_SAFE_MODE) {
                m_AuxbMode = AUXB_SAFE_MODE;
                J_DEVICELOG("[W] Brooklyn2 AUXB[1] Safe Mode.\n");
                J_DEVICELOG("AUXB edgecount %d  diffTimeStamp %d\n", static_cast<int>(auxb),
                            static_cast<int>(elapsed));
            }
        }
    } else if (++m_EmptyWindows[1] > kDeadAfterEmptyWindows && m_AuxbMode != AUXB_DEAD) {
        m_AuxbMode = AUXB_DEAD;
        J_DEVICELOG("[W] Brooklyn2 AUXB[1] dead.\n");
    }

    // Only an evaluated sample moves the time base and empties the accumulators; the two must
    // change together for counts and elapsed time to cover the same span.
    m_LastTimestamp[0] = sample.timestampLow;
    m_LastTimestamp[1] = sample.timestampHigh;
    m_AccumEdges[0] = m_AccumEdges[1] = 0;
}

uint32_t SlotGpioAccessor::getBcaDACAlive(uint8_t* out)
{
    if (out == nullptr) {
        return kFailed;
    }
    std::lock_guard<std::mutex> hold(m_Lock);
    *out = m_GpiAlive;
    return kOk;
}

uint32_t SlotGpioAccessor::getBcaBK2Alive(uint8_t* out)
{
    if (out == nullptr) {
        return kFailed;
    }
    std::lock_guard<std::mutex> hold(m_Lock);
    *out = m_AuxbMode;
    return kOk;
}

bool SlotGpioAccessor::ledState(uint8_t led) const
{
    std::lock_guard<std::mutex> hold(m_Lock);
    // The range test comes first, so an invalid LED number gives false without indexing the array.
    return led <= SLOT_LED_1 && m_Led[led];
}

uint8_t SlotGpioAccessor::resetLevel() const
{
    std::lock_guard<std::mutex> hold(m_Lock);
    return m_ResetLevel;
}

uint8_t SlotGpioAccessor::powerLevel() const
{
    std::lock_guard<std::mutex> hold(m_Lock);
    return m_PowerLevel;
}

bool SlotGpioAccessor::isOpen() const
{
    std::lock_guard<std::mutex> hold(m_Lock);
    return m_Handle >= 0;
}

}  // namespace TAVRIN
