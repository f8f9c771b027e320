#include "UI/PLIO/AppEncoder.h"

#include "UI/HUISystem/hui_Impulse.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace PLIO {

unsigned int PLIOEncoder_GetClickNum(const unsigned char* source, unsigned long length, unsigned long* used,
                                     unsigned char* encoder, signed char* clicks)
{
    if (source == nullptr || encoder == nullptr || clicks == nullptr) {
        return 0x80000000u;
    }
    if (length < 2) {
        return 0x80000001u;
    }
    *encoder = source[0];
    *clicks = static_cast<signed char>(source[1]);
    if (used != nullptr) {
        *used = 2;
    }
    return 0;
}

unsigned int PLIOEncoder_SetMultiplicationMode(unsigned char* buffer, unsigned long available,
                                               unsigned long* written, unsigned char encoder, unsigned char mode)
{
    if (buffer == nullptr) {
        return 0x80000000u;
    }
    if (available < 2) {
        return 0x80000001u;
    }
    buffer[0] = encoder;
    buffer[1] = mode;
    if (written != nullptr) {
        *written = 2;
    }
    return 0;
}

AppEncoder::AppEncoder(unsigned char count)
    : AbstractApp(kBlock),
      m_pSpeedTimer(nullptr),
      m_ModesPending(false),
      m_pObserver(nullptr),
      m_Context(0),
      m_Records(count, Encoder{NoAssign, nullptr, 0, 0.0f, 0.0f, 0, 0, false, 0})
{
}

AppEncoder::~AppEncoder()
{
    leaveStack();
    HUISYSTEM::PNLMutexLocker lock(mutex());
    for (Encoder& record : m_Records) {
        delete record.element;
        record.element = nullptr;
    }
    if (m_pSpeedTimer != nullptr && timerController() != nullptr) {
        (void)timerController()->destroy(*m_pSpeedTimer);
    }
    m_pSpeedTimer = nullptr;
}

AppEncoder::Encoder* AppEncoder::find(unsigned char encoder)
{
    if (encoder == NoAssign) {
        return nullptr;
    }
    for (Encoder& record : m_Records) {
        if (record.number == encoder) {
            return &record;
        }
    }
    return nullptr;
}

const AppEncoder::Encoder* AppEncoder::find(unsigned char encoder) const
{
    return const_cast<AppEncoder*>(this)->find(encoder);
}

HUISYSTEM::AppEncoderElement* AppEncoder::getElement(unsigned char encoder, int round, unsigned char type)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (encoder == NoAssign || find(encoder) != nullptr) {
        return nullptr;
    }
    auto free =
        std::find_if(m_Records.begin(), m_Records.end(), [](const Encoder& r) { return r.number == NoAssign; });
    if (free == m_Records.end()) {
        return nullptr;
    }
    unsigned char mode = 0;
    switch (type) {
    case 1:
        mode = 1;
        break;
    case 2:
        mode = 2;
        break;
    case 3:
        mode = 4;
        break;
    default:
        return nullptr;
    }
    HUISYSTEM::AppEncoderElement* element = new (std::nothrow) HUISYSTEM::AppEncoderElement(encoder, round, this);
    if (element == nullptr) {
        return nullptr;
    }
    free->mode = mode;
    free->element = element;
    free->number = encoder;
    std::stable_sort(m_Records.begin(), m_Records.end(),
                     [](const Encoder& a, const Encoder& b) { return a.number < b.number; });
    return element;
}

bool AppEncoder::setObserver(IAppEncoderDiagnosticsObserver* observer, unsigned long long context)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    m_pObserver = observer;
    m_Context = context;
    return true;
}

bool AppEncoder::eventReset(bool)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    for (Encoder& record : m_Records) {
        record.modePending = true;
        record.ticks = 0;
    }
    m_ModesPending = true;
    (void)updatePanel();
    return true;
}

bool AppEncoder::eventCommunication(unsigned char* send, unsigned long sendCapacity, unsigned long& sendLength,
                                    unsigned char const* received, unsigned long receivedLength,
                                    unsigned char& flags)
{
    if (send != nullptr && eventSend(send, sendCapacity, sendLength)) {
        flags |= CoreStack::FLAG_MORE;
    }
    if (received != nullptr) {
        (void)eventRecv(received, receivedLength);
    }
    return true;
}

bool AppEncoder::eventSend(unsigned char* send, unsigned long capacity, unsigned long& sendLength)
{
    if (!m_ModesPending || capacity < 1) {
        return false;
    }
    unsigned long at = 0;
    send[at++] = 0x11;
    for (Encoder& record : m_Records) {
        if (record.element == nullptr || !record.modePending) {
            continue;
        }
        unsigned long written = 0;
        const unsigned int result =
            PLIOEncoder_SetMultiplicationMode(send + at, capacity - at, &written, record.number, record.mode);
        if (result == 0x80000001u) {
            sendLength = at;
            return true;
        }
        if (result != 0) {
            return false;
        }
        at += written;
        record.modePending = false;
    }
    sendLength = at;
    m_ModesPending = false;
    return false;
}

bool AppEncoder::eventRecv(unsigned char const* received, unsigned long length)
{
    if (length == 0 || received[0] != 0x10) {
        return false;
    }
    unsigned long at = 1;
    while (at < length) {
        unsigned long used = 0;
        unsigned char number = 0;
        signed char clicks = 0;
        if (PLIOEncoder_GetClickNum(received + at, length - at, &used, &number, &clicks) != 0) {
            break;
        }
        at += used;
        Encoder* record = find(number);
        if (record == nullptr) {
            continue;
        }
        record->ticks += clicks;
        const unsigned int now = HUISYSTEM::PanelTimerController::getTimeTick();
        const unsigned int dt = now - record->lastTime;
        if (dt != 0) {
            record->previousTime = record->lastTime;
            record->previousSpeed = record->speed;
        }
        if (record->speed * static_cast<float>(clicks) < 0.0f) {
            record->speed = 0.0f;
            record->previousSpeed = 0.0f;
        }
        const float impulse = static_cast<float>(clicks) / 2.5f;
        record->speed = dt < HUISYSTEM::ImpulseLength ? impulse + record->speed * HUISYSTEM::Impulse[dt] : impulse;
        record->lastTime = now;
    }
    (void)updateElement();
    return false;
}

unsigned int AppEncoder::lastticks(unsigned char encoder, unsigned int* error) const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    Encoder* record = const_cast<AppEncoder*>(this)->find(encoder);
    if (error != nullptr) {
        *error = record == nullptr ? 0x80000002u : 0;
    }
    if (record == nullptr) {
        return 0;
    }
    const int ticks = record->ticks;
    record->ticks = 0;
    return static_cast<unsigned int>(ticks);
}

void AppEncoder::startSpeedTimer() const
{
    // Resets run on the link thread; the timer controller belongs to the
    // thread that asks for speeds, so the timer is made there.
    HUISYSTEM::PanelTimerController* controller = timerController();
    if (m_pSpeedTimer == nullptr && controller != nullptr) {
        m_pSpeedTimer = controller->create(const_cast<AppEncoder&>(*this));
        if (m_pSpeedTimer != nullptr) {
            (void)controller->start(*m_pSpeedTimer, kSpeedPeriodMs, false);
        }
    }
}

unsigned int AppEncoder::lastspeed(unsigned char encoder, unsigned int* error) const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    startSpeedTimer();
    const Encoder* record = find(encoder);
    if (error != nullptr) {
        *error = record == nullptr ? 0x80000002u : 0;
    }
    if (record == nullptr) {
        return 0;
    }
    const unsigned int k = record->lastTime - record->previousTime - 1;
    const float s = k < HUISYSTEM::ImpulseLength ? (record->speed + record->previousSpeed * HUISYSTEM::Impulse[k]) / 2
                                                 : record->speed / 2;
    const unsigned int step = static_cast<unsigned int>(std::fabs(s));
    return std::min(10u, std::max(1u, step));
}

bool AppEncoder::timerEvent(HUISYSTEM::PanelTimerObject&, unsigned int now)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    for (Encoder& record : m_Records) {
        if (now - record.lastTime >= kSpeedPeriodMs) {
            record.speed = 0.0f;
        }
        if (now - record.previousTime >= kSpeedPeriodMs) {
            record.previousSpeed = 0.0f;
        }
    }
    return true;
}

bool AppEncoder::eventUpdateElement()
{
    for (Encoder& record : m_Records) {
        if (record.element != nullptr && record.ticks != 0) {
            (void)record.element->notify();
        }
    }
    return true;
}

bool AppEncoder::eventUpdateElementForSupervisor()
{
    if (m_pObserver == nullptr) {
        return false;
    }
    for (Encoder& record : m_Records) {
        if (record.ticks != 0) {
            (void)m_pObserver->onEncoderTicks(m_Context, record.number, record.ticks);
            record.ticks = 0;
        }
    }
    return true;
}

float AppEncoder::speed(unsigned char encoder) const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    const Encoder* record = find(encoder);
    return record != nullptr ? record->speed : 0.0f;
}

float AppEncoder::previousSpeed(unsigned char encoder) const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    const Encoder* record = find(encoder);
    return record != nullptr ? record->previousSpeed : 0.0f;
}

}  // namespace PLIO
