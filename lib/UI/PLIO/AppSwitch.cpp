#include "UI/PLIO/AppSwitch.h"

#include "UI/PLIO/CommandBytes.h"
#include "jlib/jlib_log.h"

#include <algorithm>
#include <new>

namespace PLIO {

using detail::decodeBytePair;
using detail::encodeOneByte;

unsigned int PLIOSwitch_StateChanged(const unsigned char* source, unsigned long length, unsigned long* used,
                                     unsigned char* number, unsigned char* state)
{
    if (used == nullptr || number == nullptr || state == nullptr) {
        return 0x80000000u;
    }
    return decodeBytePair(source, length, used, number, state);
}

unsigned int PLIOTouch_SetMode(unsigned char* b, unsigned long a, unsigned long* w, unsigned char v)
{
    return encodeOneByte(b, a, w, v);
}
unsigned int PLIOTouch_SetScanChannelCount(unsigned char* b, unsigned long a, unsigned long* w, unsigned char v)
{
    return encodeOneByte(b, a, w, v);
}
unsigned int PLIOTouch_SetADThreshold(unsigned char* b, unsigned long a, unsigned long* w, unsigned char v)
{
    return encodeOneByte(b, a, w, v);
}
unsigned int PLIOTouch_SetSwOnOffThreshold(unsigned char* b, unsigned long a, unsigned long* w, unsigned char v)
{
    return encodeOneByte(b, a, w, v);
}
unsigned int PLIOTouch_SetSwOffDelayCount(unsigned char* b, unsigned long a, unsigned long* w, unsigned char v)
{
    return encodeOneByte(b, a, w, v);
}
unsigned int PLIOTouch_GetSwState(const unsigned char* s, unsigned long l, unsigned long* u, unsigned char* n,
                                  unsigned char* v)
{
    return decodeBytePair(s, l, u, n, v);
}
unsigned int PLIOTouch_GetADValue(const unsigned char* s, unsigned long l, unsigned long* u, unsigned char* n,
                                  unsigned char* v)
{
    return decodeBytePair(s, l, u, n, v);
}

AppSwitch::AppSwitch(unsigned long count)
    : AbstractApp(kBlock),
      m_Records(count, Switch{nullptr, NoAssign, false, 0}),
      m_Queue(),
      m_Queued(0),
      m_Context(0),
      m_pObserver(nullptr),
      m_DroppedPresses(0)
{
}

AppSwitch::~AppSwitch()
{
    leaveStack();
    for (Switch& record : m_Records) {
        delete record.element;
        record.element = nullptr;
    }
}

AppSwitch::Switch* AppSwitch::find(unsigned char number)
{
    if (number == NoAssign) {
        return nullptr;
    }
    for (Switch& record : m_Records) {
        if (record.number == number) {
            return &record;
        }
    }
    return nullptr;
}

HUISYSTEM::AppSwitchElement* AppSwitch::getElement(unsigned char number)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (number == NoAssign || find(number) != nullptr) {
        return nullptr;
    }
    auto free = std::find_if(m_Records.begin(), m_Records.end(), [](const Switch& r) { return r.number == NoAssign; });
    if (free == m_Records.end()) {
        return nullptr;
    }
    HUISYSTEM::AppSwitchElement* element = new (std::nothrow) HUISYSTEM::AppSwitchElement();
    if (element == nullptr) {
        return nullptr;
    }
    free->element = element;
    free->number = number;
    // The queue holds record pointers; it is empty while switches are set
    // up, so sorting cannot leave one dangling.
    if (m_Queued == 0) {
        std::stable_sort(m_Records.begin(), m_Records.end(),
                         [](const Switch& a, const Switch& b) { return a.number < b.number; });
    }
    return element;
}

bool AppSwitch::setObserver(IAppSwitchDiagnosticsObserver* observer, unsigned long long context)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    m_pObserver = observer;
    m_Context = context;
    return true;
}

void AppSwitch::enqueue(Switch& record, bool pressed, unsigned int time)
{
    if (m_Queued < kQueueSize && !record.lateRelease) {
        m_Queue[m_Queued++] = Event{&record, pressed, time};
        return;
    }
    if (pressed) {
        // A press after a late release would come out before it; both it
        // and any press beyond the queue are dropped, never a release.
        ++m_DroppedPresses;
        J_DEVICELOG("[W] AppSwitch - switch %d: press dropped, more than %u reports waiting\n",
                    static_cast<int>(record.number), kQueueSize);
        return;
    }
    record.lateRelease = true;
    record.lateTime = time;
}

bool AppSwitch::eventCommunication(unsigned char*, unsigned long, unsigned long&, unsigned char const* received,
                                   unsigned long receivedLength, unsigned char&)
{
    if (received == nullptr || receivedLength == 0 || received[0] != 0x10) {
        return true;
    }
    unsigned long at = 1;
    while (at < receivedLength) {
        unsigned long used = 0;
        unsigned char number = 0;
        unsigned char state = 0;
        if (PLIOSwitch_StateChanged(received + at, receivedLength - at, &used, &number, &state) != 0) {
            break;
        }
        at += used;
        if (Switch* record = find(number)) {
            enqueue(*record, state != 0, HUISYSTEM::PanelTimerController::getTimeTick());
        }
    }
    (void)updateElement();
    return true;
}

template <typename Deliver>
void AppSwitch::drain(Deliver deliver)
{
    for (unsigned int i = 0; i < m_Queued; ++i) {
        deliver(*m_Queue[i].record, m_Queue[i].pressed, m_Queue[i].time);
    }
    m_Queued = 0;
    for (Switch& record : m_Records) {
        if (record.lateRelease) {
            record.lateRelease = false;
            deliver(record, false, record.lateTime);
        }
    }
}

bool AppSwitch::eventUpdateElement()
{
    drain([](Switch& record, bool pressed, unsigned int time) {
        if (record.element != nullptr) {
            (void)record.element->notify(pressed, time);
        }
    });
    return true;
}

bool AppSwitch::eventUpdateElementForSupervisor()
{
    drain([this](Switch& record, bool pressed, unsigned int) {
        if (m_pObserver == nullptr || record.element == nullptr) {
            return;
        }
        if (pressed) {
            (void)m_pObserver->onSwitchOn(m_Context, record.number);
        } else {
            (void)m_pObserver->onSwitchOff(m_Context, record.number);
        }
    });
    return true;
}

AppTouch::AppTouch(unsigned char count, unsigned char channels)
    : AbstractApp(kBlock),
      m_PendingSettings(0),
      m_Mode(2),
      m_ScanChannels(std::max<unsigned char>(channels == 0 ? 32 : channels, count)),
      m_ADThreshold(30),
      m_OnOffThreshold(76),
      m_OffDelay(1),
      m_Records(count, Touch{NoAssign, false, 0, nullptr}),
      m_Context(0),
      m_pObserver(nullptr)
{
}

AppTouch::~AppTouch()
{
    leaveStack();
    for (Touch& record : m_Records) {
        delete record.element;
        record.element = nullptr;
    }
}

AppTouch::Touch* AppTouch::find(unsigned char number)
{
    if (number == NoAssign) {
        return nullptr;
    }
    for (Touch& record : m_Records) {
        if (record.number == number) {
            return &record;
        }
    }
    return nullptr;
}

HUISYSTEM::AppTouchElement* AppTouch::getElement(unsigned char number)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (number == NoAssign) {
        return nullptr;
    }
    if (Touch* record = find(number)) {
        return record->element;
    }
    auto free = std::find_if(m_Records.begin(), m_Records.end(), [](const Touch& r) { return r.number == NoAssign; });
    if (free == m_Records.end()) {
        return nullptr;
    }
    HUISYSTEM::AppTouchElement* element = new (std::nothrow) HUISYSTEM::AppTouchElement();
    if (element == nullptr) {
        return nullptr;
    }
    free->number = number;
    free->element = element;
    std::stable_sort(m_Records.begin(), m_Records.end(),
                     [](const Touch& a, const Touch& b) { return a.number < b.number; });
    return element;
}

bool AppTouch::setADThreshold(unsigned char value)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    m_ADThreshold = value;
    m_PendingSettings |= 0x04;
    // Sent now, not with whatever exchange comes next.
    (void)updatePanel();
    return true;
}

unsigned char AppTouch::adThreshold() const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    return m_ADThreshold;
}

bool AppTouch::setOnOffThreshold(unsigned char value)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    m_OnOffThreshold = value;
    m_PendingSettings |= 0x08;
    (void)updatePanel();
    return true;
}

unsigned char AppTouch::onoffThreshold() const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    return m_OnOffThreshold;
}

bool AppTouch::setObserver(IAppTouchDiagnosticsObserver* observer, unsigned long long context, bool adValues)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    m_pObserver = observer;
    m_Context = context;
    const unsigned char mode = (observer != nullptr && adValues) ? 1 : 2;
    if (mode != m_Mode) {
        m_Mode = mode;
        m_PendingSettings |= 0x01;
        (void)updatePanel();
    }
    return true;
}

bool AppTouch::eventReset(bool)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    m_PendingSettings |= 0x1F;
    (void)updatePanel();
    return true;
}

bool AppTouch::eventCommunication(unsigned char* send, unsigned long sendCapacity, unsigned long& sendLength,
                                  unsigned char const* received, unsigned long receivedLength, unsigned char& flags)
{
    if (send != nullptr && m_PendingSettings != 0 && sendCapacity >= 2) {
        typedef unsigned int (*Encoder)(unsigned char*, unsigned long, unsigned long*, unsigned char);
        const struct {
            unsigned char bit;
            unsigned char command;
            unsigned char value;
            Encoder encode;
        } settings[] = {
            {0x01, 0x13, m_Mode, PLIOTouch_SetMode},
            {0x02, 0x16, m_ScanChannels, PLIOTouch_SetScanChannelCount},
            {0x04, 0x14, m_ADThreshold, PLIOTouch_SetADThreshold},
            {0x08, 0x15, m_OnOffThreshold, PLIOTouch_SetSwOnOffThreshold},
            {0x10, 0x17, m_OffDelay, PLIOTouch_SetSwOffDelayCount},
        };
        for (const auto& setting : settings) {
            if ((m_PendingSettings & setting.bit) == 0) {
                continue;
            }
            unsigned long written = 0;
            send[0] = setting.command;
            if (setting.encode(send + 1, sendCapacity - 1, &written, setting.value) == 0) {
                sendLength = 1 + written;
                m_PendingSettings &= static_cast<unsigned char>(~setting.bit);
            }
            break;
        }
    }
    if (received != nullptr && receivedLength > 0) {
        const unsigned char command = received[0];
        const bool matches = (command == 0x10 && m_Mode == 2) || (command == 0x12 && m_Mode == 1);
        unsigned long at = 1;
        while (matches && at < receivedLength) {
            unsigned long used = 0;
            unsigned char number = 0;
            unsigned char value = 0;
            if (PLIOTouch_GetSwState(received + at, receivedLength - at, &used, &number, &value) != 0) {
                break;
            }
            at += used;
            if (Touch* record = find(number)) {
                record->value = value;
                record->changed = true;
            }
        }
        (void)updateElement();
    }
    if (m_PendingSettings != 0) {
        flags |= CoreStack::FLAG_MORE;
    }
    return true;
}

bool AppTouch::eventUpdateElement()
{
    for (Touch& record : m_Records) {
        if (record.changed && record.element != nullptr) {
            (void)record.element->notify(record.value != 0);
            record.changed = false;
        }
    }
    return true;
}

bool AppTouch::eventUpdateElementForSupervisor()
{
    if (m_pObserver == nullptr) {
        return false;
    }
    for (Touch& record : m_Records) {
        if (record.changed && record.element != nullptr) {
            (void)m_pObserver->onTouchState(m_Context, record.number, m_Mode == 1, record.value);
            record.changed = false;
        }
    }
    return true;
}

}  // namespace PLIO
