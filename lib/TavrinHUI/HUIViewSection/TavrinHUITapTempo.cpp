/*
 * Turns taps on registered switches into a beat interval and flashes their LEDs in that beat.
 * entityChanged() measures the time between two presses of a key, averages it over a history
 * shared by the keys and, when there is a main key, writes the result to the interval parameter.
 * modelValueChanged() and refresh() carry the parameter back into the main key's record only; the
 * other keys keep the interval from their registration or their own taps. onTimer() runs the LEDs
 * from these records, once initialize() has bound the parameters and started the timer.
 */
#include "TavrinHUI/HUIViewSection/TavrinHUITapTempo.h"

#include "ModelFramework/IModelData.h"
#include "TavrinHUI/TavrinHUIReportOnce.h"
#include "UI/HUISystem/hui_ParameterAccessor.h"

#include <new>

namespace TAVRIN {

namespace {

const char* const kTapIntervalAddress = "/ConsoleSetup/Tap:0/Interval:0";
const char* const kTapBlinkAddress = "/ConsoleSetup/Preference:0/TapBlink:0/On:0";

// Takes the distance in either direction, so a tick below the stored beat gives a small number
// instead of wrapping: 5 and 8 give 3 both ways.
unsigned int tickDistance(unsigned int a, unsigned int b)
{
    return a > b ? a - b : b - a;
}

}  // namespace

TavrinHUITapTempo::TavrinHUITapTempo()
    : HUIObject(nullptr),
      m_pMainKey(nullptr),
      m_pMainInfo(nullptr),
      m_History(),
      m_WritePos(0),
      m_HistoryCount(0),
      m_Blink(true)
{
}

TavrinHUITapTempo::~TavrinHUITapTempo()
{
    // The map owns the interval records but not the switches used as its keys.
    for (auto& entry : m_Keys) {
        delete entry.second;
    }
    m_Keys.clear();
}

unsigned int TavrinHUITapTempo::initialize()
{
    (void)setParameterName(HUISYSTEM::HUIString(kTapIntervalAddress), kIntervalSlot, true);
    (void)setParameterName(HUISYSTEM::HUIString(kTapBlinkAddress), kBlinkSlot, true);
    const ModelFramework::IModelData* blinkData = modelData(kBlinkSlot);
    // Without the preference in the tree, blinking stays on as the constructor set it.
    if (blinkData != nullptr) {
        m_Blink = HUISYSTEM::ParameterAccessor::value(blinkData, nullptr).toUInt32() != 0;
    }
    (void)addTimer(kTimerId, kTimerPeriodMs, false);
    (void)getTimer(kTimerId).start();
    return 0;
}

unsigned int TavrinHUITapTempo::intervalParameter(unsigned int fallback) const
{
    // The fallback covers only a missing parameter. A stored 0 is returned as it is, so callers
    // have to deal with 0 themselves.
    const ModelFramework::IModelData* data = modelData(kIntervalSlot);
    if (data == nullptr) {
        return fallback;
    }
    return HUISYSTEM::ParameterAccessor::value(data, nullptr).toUInt32();
}

unsigned int TavrinHUITapTempo::limit(const JVariant& value, unsigned int fallback)
{
    bool ok = false;
    const unsigned int out = value.toUInt32(&ok);
    return ok ? out : fallback;
}

unsigned int TavrinHUITapTempo::registTapTempo(HUISYSTEM::HUISwitch* key, bool main)
{
    // A second registration of the same key is ignored, which keeps its record and its tap timing.
    if (key == nullptr || m_Keys.find(key) != m_Keys.end()) {
        return 0;
    }
    unsigned int interval = intervalParameter(0);
    if (interval == 0) {
        interval = kDefaultIntervalMs;
    }
    huiIntervalInfo_t* info = new (std::nothrow) huiIntervalInfo_t;
    if (info != nullptr) {
        info->interval = interval;
        info->lastPress = 0;
        info->beatTick = 0;
        info->lit = false;
        // This start value is not read: litSince counts only while lit is true, and the beat that
        // sets lit also sets litSince.
        info->litSince = 9;
        info->main = main;
        m_Keys[key] = info;
        (void)key->setEventListener(this);
    }
    (void)key->forceLEDProperty(0, 0);
    if (main && info != nullptr) {
        m_pMainKey = key;
        m_pMainInfo = info;
    }
    return 0;
}

unsigned int TavrinHUITapTempo::unregistTapTempo(HUISYSTEM::HUISwitch* key)
{
    if (key == nullptr) {
        return 0;
    }
    (void)key->unsetEventListener(this);
    auto found = m_Keys.find(key);
    if (found != m_Keys.end()) {
        // m_pMainInfo points into the map's records, so it has to be cleared before the record is
        // deleted; otherwise the timer would use freed memory.
        if (found->second == m_pMainInfo) {
            m_pMainKey = nullptr;
            m_pMainInfo = nullptr;
        }
        delete found->second;
        m_Keys.erase(found);
    }
    (void)key->forceLEDProperty(100, 3);
    return 0;
}

bool TavrinHUITapTempo::isRegistered(const HUISYSTEM::HUISwitch* key) const
{
    return intervalInfo(key) != nullptr;
}

const huiIntervalInfo_t* TavrinHUITapTempo::intervalInfo(const HUISYSTEM::HUISwitch* key) const
{
    auto found = m_Keys.find(const_cast<HUISYSTEM::HUISwitch*>(key));
    return found != m_Keys.end() ? found->second : nullptr;
}

unsigned int TavrinHUITapTempo::entityChanged(const HUISYSTEM::HUISwitch& key, SwitchReason reason)
{
    if (reason != SWITCH_PRESSED) {
        return 0;
    }
    auto found = m_Keys.find(const_cast<HUISYSTEM::HUISwitch*>(&key));
    if (found == m_Keys.end()) {
        return 0;
    }
    huiIntervalInfo_t& info = *found->second;
    const unsigned int stamp = key.timeStamp();
    // Unsigned subtraction stays right when the time stamp wraps: a press at 5 after one at
    // 0xFFFFFFFB gives 10.
    const unsigned int elapsed = stamp - info.lastPress;
    // Without the parameter there are no limits to measure against.
    const ModelFramework::IModelData* data = modelData(kIntervalSlot);
    const unsigned int maximum = data != nullptr ? limit(data->maximumValue(nullptr), 0xFFFFFFFFu) : 0xFFFFFFFFu;
    // A gap as long as the maximum or longer ends the tap series. The history is emptied and the
    // interval stays as it was; this press only becomes the start for the next measurement.
    if (elapsed < maximum) {
        m_History[m_WritePos] = elapsed;
        m_WritePos = m_WritePos >= kHistory - 1 ? 0 : m_WritePos + 1;
        if (m_HistoryCount < kHistory) {
            ++m_HistoryCount;
        }
    } else {
        m_WritePos = 0;
        m_HistoryCount = 0;
        for (unsigned int& interval : m_History) {
            interval = 0;
        }
    }
    if (m_HistoryCount > 0) {
        // Walks back from the write position over the filled entries only, so a short series is
        // not pulled down by unused zeros. Gaps of 480, 520 and 500 give 1500 / 3 = 500. The
        // 64-bit sum cannot overflow with four 32-bit gaps.
        unsigned long long sum = 0;
        unsigned int position = m_WritePos;
        for (unsigned int i = 0; i < m_HistoryCount; ++i) {
            position = position == 0 ? kHistory - 1 : position - 1;
            sum += m_History[position];
        }
        const unsigned int average = static_cast<unsigned int>(sum / m_HistoryCount);
        const unsigned int previous = info.interval;
        const unsigned int lo = data != nullptr ? limit(data->minimumValue(nullptr), 0) : 0;
        const unsigned int hi = data != nullptr ? limit(data->maximumValue(nullptr), 0xFFFFFFFFu) : 0xFFFFFFFFu;
        if (average < lo) {
            info.interval = lo;
        } else if (average > hi) {
            info.interval = hi;
        } else {
            info.interval = average;
        }
        ModelFramework::IModelData* target = modelData(kIntervalSlot);
        // A tap on any registered key writes the parameter as long as a main key exists. Without
        // one, the new interval stays in the tapped key's record.
        if (m_pMainKey != nullptr && target != nullptr &&
            tavrinHUIWriteFailed(target->setValue(JVariant(info.interval), 0), "TavrinHUITapTempo::entityChanged()") &&
            &info == m_pMainInfo) {
            // The main key beats the tree's interval, which the refused
            // write left as it was.
            info.interval = previous;
        }
    }
    info.lastPress = stamp;
    return 0;
}

unsigned int TavrinHUITapTempo::onTimer(unsigned int, unsigned int tick)
{
    for (auto& entry : m_Keys) {
        if (!entry.second->main) {
            (void)tapTempoLedCtrl(entry.first, *entry.second, tick);
        }
    }
    if (m_pMainKey != nullptr && m_pMainInfo != nullptr) {
        (void)tapTempoLedCtrl(m_pMainKey, *m_pMainInfo, tick);
    }
    return 0;
}

// Starts a beat when the interval has passed since the last one, and ends the flash kFlashMs after
// it began. Ticks count timer periods of 10 ms, so an interval of 500 ms is 50 ticks.
unsigned int TavrinHUITapTempo::tapTempoLedCtrl(HUISYSTEM::HUISwitch* key, huiIntervalInfo_t& info,
                                                unsigned int tick)
{
    // A key without an interval has no beat to keep.
    if (key == nullptr || info.interval == 0) {
        return 0;
    }
    const unsigned int elapsedMs = tickDistance(tick, info.beatTick) * kTimerPeriodMs;
    if (elapsedMs >= info.interval) {
        // With beatTick 100, an interval of 500 ms and tick 210, 1100 ms have passed, which is 2
        // beats; the beat is set back to 100 + 2 * 500 / 10 = 200. A new record starts at beatTick
        // 0, so keys with equal intervals fall on a common grid.
        const unsigned int beats = elapsedMs / info.interval;
        if (beats >= 2) {
            // Beats were missed: stay on the grid of the first beat.
            tick = info.beatTick + beats * info.interval / kTimerPeriodMs;
        }
        info.lit = true;
        info.litSince = tick;
        info.beatTick = tick;
        // The beat is tracked even with blinking off, so the LED comes back in time when the
        // preference is switched on.
        if (m_Blink) {
            (void)key->forceLEDOnOff(true);
        }
    } else if (info.lit && (tick - info.litSince) * kTimerPeriodMs >= kFlashMs) {
        // The LED goes off whatever m_Blink says, so a flash that was lit when blinking was
        // switched off still ends.
        info.lit = false;
        (void)key->forceLEDOnOff(false);
    }
    return 0;
}

unsigned int TavrinHUITapTempo::modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data)
{
    if (slot == kIntervalSlot) {
        const unsigned int interval = HUISYSTEM::ParameterAccessor::value(&data, nullptr).toUInt32();
        // A written 0 would leave the main key without a beat.
        if (m_pMainInfo != nullptr && interval != 0) {
            m_pMainInfo->interval = interval;
        }
    } else if (slot == kBlinkSlot) {
        m_Blink = HUISYSTEM::ParameterAccessor::value(&data, nullptr).toUInt32() != 0;
    }
    return 0;
}

// Reads both parameters again instead of waiting for a change. As in modelValueChanged(), an
// interval of 0 is passed over and only the main key takes the value.
unsigned int TavrinHUITapTempo::refresh()
{
    const ModelFramework::IModelData* blinkData = modelData(kBlinkSlot);
    if (blinkData != nullptr) {
        m_Blink = HUISYSTEM::ParameterAccessor::value(blinkData, nullptr).toUInt32() != 0;
    }
    const ModelFramework::IModelData* intervalData = modelData(kIntervalSlot);
    if (intervalData != nullptr && m_pMainInfo != nullptr) {
        const unsigned int interval = HUISYSTEM::ParameterAccessor::value(intervalData, nullptr).toUInt32();
        if (interval != 0) {
            m_pMainInfo->interval = interval;
        }
    }
    return 0;
}

}  // namespace TAVRIN
