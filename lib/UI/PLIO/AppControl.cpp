#include "UI/PLIO/AppControl.h"

#include "jlib/jlib_log.h"

#include <cstdio>

namespace PLIO {

namespace {

const char* const kControlSource = "lib/UI/PLIO/AppControl";

enum : unsigned int {
    PENDING_PLIO_START = 0x01,
    PENDING_PROFILE = 0x02,
    PENDING_APP_START = 0x04,
    PENDING_VERSIONS = 0x08,
    PENDING_CONDITION = 0x20,
    PENDING_APP_STOP = 0x40,
    PENDING_APP_PAUSE = 0x80,
    PENDING_STARTUP = PENDING_PLIO_START | PENDING_PROFILE | PENDING_APP_START | PENDING_VERSIONS,
};

const unsigned char kUpdateCommand = 0x07;

}  // namespace

unsigned int PLIOControl_SendUpdateBinary(unsigned char* buffer, unsigned long available, unsigned long* written,
                                          unsigned short block, const unsigned char* data, unsigned long remaining,
                                          unsigned long* consumed)
{
    if (buffer == nullptr) {
        return 0x80000000u;
    }
    if (available < 9) {
        return 0x80000001u;
    }
    if (data == nullptr && remaining != 0) {
        return 0x80000000u;
    }
    unsigned long n = available - 8;
    if (n > AppControl::kBlockBytes) {
        n = AppControl::kBlockBytes;
    }
    if (remaining < n) {
        n = remaining;
        block = 0xFFFF;
    }
    buffer[0] = 0x02;
    buffer[1] = static_cast<unsigned char>(block >> 8);
    buffer[2] = static_cast<unsigned char>(block);
    buffer[3] = static_cast<unsigned char>(n);
    buffer[4] = 0x55;
    buffer[5] = 0x55;
    buffer[6] = 0xAA;
    buffer[7] = 0xAA;
    for (unsigned long i = 0; i < n; ++i) {
        buffer[8 + i] = data[i];
    }
    if (written != nullptr) {
        *written = n + 8;
    }
    if (consumed != nullptr) {
        *consumed = n;
    }
    return 0;
}

unsigned int PLIOControl_GetUpdateStatus(const unsigned char* source, unsigned long length, unsigned long* used,
                                         unsigned char* status, unsigned char* error, unsigned char* third,
                                         unsigned char* fourth)
{
    if (source == nullptr) {
        return 0x80000000u;
    }
    if (length < 4) {
        return 0x80000001u;
    }
    unsigned char* outs[4] = {status, error, third, fourth};
    for (int i = 0; i < 4; ++i) {
        if (outs[i] != nullptr) {
            *outs[i] = source[i];
        }
    }
    if (used != nullptr) {
        *used = 4;
    }
    return 0;
}

AppControl::AppControl()
    : AbstractApp(kBlock),
      m_Pending(0),
      m_Status(0),
      m_Version(0),
      m_SecondVersion(0),
      m_NextVersionRequest(2),
      m_Handler(nullptr),
      m_pUpdateTimer(nullptr),
      m_pUpdateData(nullptr),
      m_Remaining(0),
      m_BlockNumber(0),
      m_UpdateError(0),
      m_UpdateFinished(false),
      m_pObserver(nullptr),
      m_UpdateComplete(true),
      m_AutoRestart(true),
      m_TargetApplication(255),
      m_Armed(false),
      m_ArmedAt(0),
      m_ArmedPeriod(0),
      m_SilentSince(0),
      m_RemainLogged(false)
{
}

AppControl::~AppControl()
{
    leaveStack();
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (m_pUpdateTimer != nullptr && timerController() != nullptr) {
        (void)timerController()->destroy(*m_pUpdateTimer);
    }
    m_pUpdateTimer = nullptr;
}

unsigned int AppControl::status() const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    return m_Status;
}

unsigned char AppControl::subcpuVersion(unsigned char* second) const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (second != nullptr) {
        *second = m_SecondVersion;
    }
    return m_Version;
}

unsigned int AppControl::request(unsigned int bit)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    m_Pending |= bit;
    (void)updatePanel();
    return 0;
}

unsigned int AppControl::issuePlioStart()
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if ((m_Status & STATUS_PROFILE) != 0) {
        return request(PENDING_PLIO_START);
    }
    // A board that has not given its profile missed the start-up exchange
    // (it powered up late or the line lost it): it gets the whole exchange
    // again, as it only counts as connected once its profile is in.
    if ((m_Pending & PENDING_VERSIONS) == 0) {
        m_NextVersionRequest = 2;
    }
    return request(PENDING_STARTUP);
}

unsigned int AppControl::getApplicationVersion()
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    m_Status &= ~static_cast<unsigned int>(STATUS_VERSIONS);
    m_NextVersionRequest = 2;
    return request(PENDING_VERSIONS);
}

unsigned int AppControl::getPLIOCondition()
{
    return request(PENDING_CONDITION);
}

unsigned int AppControl::startApplication(unsigned char application)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    m_TargetApplication = application;
    return request(PENDING_APP_START);
}

unsigned int AppControl::stopApplication(unsigned char application)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    m_TargetApplication = application;
    return request(PENDING_APP_STOP);
}

unsigned int AppControl::pauseApplication(unsigned char application)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    m_TargetApplication = application;
    return request(PENDING_APP_PAUSE);
}

unsigned int AppControl::resetApplicaiton()
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    (void)eventReset(true);
    return 0;
}

unsigned int AppControl::setAutoUpdateRestart(bool on)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    m_AutoRestart = on;
    return 0;
}

bool AppControl::firmwareUpdate(const unsigned char* image, unsigned long size, IUpdateObserver* observer)
{
    if (image == nullptr || size == 0 || observer == nullptr) {
        return false;
    }
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (m_Handler == &AppControl::eventUpdateBegin || m_Handler == &AppControl::eventUpdating) {
        // One image at a time: a second one would take over the first's
        // blocks half way.
        return false;
    }
    if (m_UpdateFinished && m_pObserver != nullptr) {
        // The last image went out whole but its report was not yet due; its
        // observer hears of it now, before the new image takes its place.
        IUpdateObserver* done = m_pObserver;
        m_pObserver = nullptr;
        done->eventUpdate(*this, m_UpdateError != 0 ? 0x80000000u : 0u);
    }
    m_UpdateComplete = false;
    m_UpdateFinished = false;
    m_UpdateError = 0;
    m_BlockNumber = 0;
    m_pUpdateData = image;
    m_Remaining = size;
    m_pObserver = observer;
    m_Armed = false;
    m_RemainLogged = false;
    // The timer belongs to the controller's thread (the caller's): it is
    // made and started here, and the link thread only arms a deadline.
    HUISYSTEM::PanelTimerController* controller = timerController();
    if (controller != nullptr) {
        if (m_pUpdateTimer == nullptr) {
            m_pUpdateTimer = controller->create(*this);
        }
        if (m_pUpdateTimer != nullptr) {
            (void)controller->start(*m_pUpdateTimer, kCheckPeriodMs, false);
        }
    }
    m_Handler = &AppControl::eventUpdateBegin;
    (void)updatePanel();
    return true;
}

unsigned long AppControl::firmwareUpdateRemainSize() const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    return m_Remaining;
}

bool AppControl::isFirmwareUpdateComplete() const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    return m_UpdateComplete;
}

unsigned char AppControl::updateError() const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    return m_UpdateError;
}

bool AppControl::eventReset(bool)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    m_Handler = &AppControl::eventProcess;
    m_Pending = PENDING_STARTUP;
    m_NextVersionRequest = 2;
    m_Status = 0;
    m_Version = 0;
    (void)updatePanel();
    return true;
}

bool AppControl::eventCommunication(unsigned char* send, unsigned long sendCapacity, unsigned long& sendLength,
                                    unsigned char const* received, unsigned long receivedLength,
                                    unsigned char& flags)
{
    if (m_Handler == nullptr) {
        return true;
    }
    return (this->*m_Handler)(send, sendCapacity, sendLength, received, receivedLength, flags);
}

bool AppControl::eventUpdateElement()
{
    if (m_pObserver != nullptr) {
        IUpdateObserver* observer = m_pObserver;
        m_pObserver = nullptr;
        observer->eventUpdate(*this, m_UpdateError != 0 ? 0x80000000u : 0u);
    }
    return true;
}

bool AppControl::eventProcess(unsigned char* send, unsigned long capacity, unsigned long& sendLength,
                              unsigned char const* received, unsigned long length, unsigned char& flags)
{
    if (send != nullptr) {
        // The version scan may end without a packet; the next pending
        // command goes in the same call.
        while (!eventSendProcess(send, capacity, sendLength) && m_Pending != 0 && capacity >= 2) {
        }
    }
    if (received != nullptr) {
        eventRecvProcess(received, length);
    }
    if (m_Pending != 0) {
        flags |= CoreStack::FLAG_MORE;
    }
    return true;
}

bool AppControl::eventSendProcess(unsigned char* send, unsigned long capacity, unsigned long& sendLength)
{
    if (send == nullptr || capacity < 2) {
        return false;
    }
    const struct {
        unsigned int bit;
        unsigned char command;
    } order[] = {
        {PENDING_PLIO_START, 0x01}, {PENDING_APP_START, 0x08}, {PENDING_PROFILE, 0x04},
        {PENDING_VERSIONS, 0x06},   {PENDING_CONDITION, 0x05}, {PENDING_APP_STOP, 0x09},
        {PENDING_APP_PAUSE, 0x0A},
    };
    for (const auto& row : order) {
        if ((m_Pending & row.bit) == 0) {
            continue;
        }
        unsigned char argument = 0;
        switch (row.bit) {
        case PENDING_APP_START:
            argument = 0xFF;
            break;
        case PENDING_APP_STOP:
        case PENDING_APP_PAUSE:
            argument = m_TargetApplication;
            break;
        case PENDING_VERSIONS: {
            unsigned int block = m_NextVersionRequest;
            while (block < 256 && !isAvailableApplication(static_cast<unsigned char>(block))) {
                ++block;
            }
            if (block >= 256) {
                m_Pending &= ~row.bit;
                return false;
            }
            argument = static_cast<unsigned char>(block);
            m_NextVersionRequest = static_cast<unsigned short>(block + 1);
            send[0] = row.command;
            send[1] = argument;
            sendLength = 2;
            return true;
        }
        default:
            break;
        }
        m_Pending &= ~row.bit;
        send[0] = row.command;
        send[1] = argument;
        sendLength = 2;
        return true;
    }
    return false;
}

void AppControl::eventRecvProcess(unsigned char const* received, unsigned long length)
{
    if (length == 0) {
        return;
    }
    switch (received[0]) {
    case 0x01:
        m_Status |= STATUS_PLIO_STARTED;
        break;
    case 0x08:
        m_Status |= STATUS_APP_STARTED;
        break;
    case 0x04:
        if (length >= 4) {
            m_Status |= STATUS_PROFILE;
            m_Version = received[1];
            m_SecondVersion = received[3];
            m_UpdateComplete = true;
        }
        break;
    case 0x06:
        if (length >= 3) {
            m_Status |= STATUS_VERSIONS;
            (void)setApplicationVersion(received[1], received[2]);
        }
        break;
    default:
        break;
    }
}

void AppControl::arm(unsigned int period)
{
    m_Armed = true;
    m_ArmedAt = HUISYSTEM::PanelTimerController::getTimeTick();
    m_ArmedPeriod = period;
}

bool AppControl::eventUpdateBegin(unsigned char* send, unsigned long capacity, unsigned long& sendLength,
                                  unsigned char const*, unsigned long, unsigned char&)
{
    if (send == nullptr || capacity < 2) {
        return false;
    }
    if (m_pUpdateTimer == nullptr) {
        m_UpdateError = 255;
        m_pUpdateData = nullptr;
        m_Remaining = 0;
        m_Handler = &AppControl::eventProcess;
        (void)updateElement();
        return true;
    }
    send[0] = kUpdateCommand;
    send[1] = 0x01;
    sendLength = 2;
    m_Handler = &AppControl::eventUpdating;
    m_SilentSince = HUISYSTEM::PanelTimerController::getTimeTick();
    arm(kPacketPeriodMs);
    return true;
}

bool AppControl::eventUpdating(unsigned char* send, unsigned long capacity, unsigned long& sendLength,
                               unsigned char const* received, unsigned long length, unsigned char& flags)
{
    if (send == nullptr || capacity < 2) {
        flags = CoreStack::FLAG_STOP;
        return true;
    }
    bool end = false;
    unsigned char state = 0;
    if (received != nullptr) {
        m_SilentSince = HUISYSTEM::PanelTimerController::getTimeTick();
        m_RemainLogged = false;
        unsigned char error = 0;
        if (length < 1 ||
            PLIOControl_GetUpdateStatus(received + 1, length - 1, nullptr, &state, &error, nullptr, nullptr) != 0) {
            std::printf("AppControl::eventUpdating. Protocol Error. GetUpdateStatus\n");
            end = true;
            state = 0;
            m_UpdateError = kProtocolError;
        } else {
            m_UpdateError = error;
            if (error != 0) {
                std::printf("AppControl::eventUpdating. UpdateError(from subcpu)\n");
                end = true;
            }
        }
    }
    unsigned long at = 0;
    send[at++] = kUpdateCommand;
    // Once the end is marked no block goes out: the end byte follows the
    // command at once.
    if (!end && (state == 1 || state == 2 || state == 4)) {
        if (m_Remaining == 0) {
            std::printf("AppControl::eventUpdating. UpdateBinarySize is 0\n");
            end = true;
        } else {
            unsigned long written = 0;
            unsigned long consumed = 0;
            if (PLIOControl_SendUpdateBinary(send + at, capacity - at, &written, m_BlockNumber, m_pUpdateData,
                                             m_Remaining, &consumed) != 0) {
                std::printf("AppControl::eventUpdating. Protocol Error. SendUpdateBinary\n");
                end = true;
                m_UpdateError = kProtocolError;
            } else {
                at += written;
                m_pUpdateData += consumed;
                m_Remaining -= consumed;
                ++m_BlockNumber;
            }
        }
    } else if (!end && state == 5) {
        end = true;
    }
    unsigned int period = kPacketPeriodMs;
    if (end) {
        m_pUpdateData = nullptr;
        m_Remaining = 0;
        send[at++] = 0x03;
        m_UpdateFinished = true;
        m_Handler = nullptr;
        period = kEndPeriodMs;
    }
    sendLength = at;
    arm(period);
    return true;
}

void AppControl::abandonUpdate()
{
    m_pUpdateData = nullptr;
    m_Remaining = 0;
    m_UpdateError = kSilentError;
    m_UpdateFinished = false;
    m_BlockNumber = 0;
    m_Handler = nullptr;
    (void)jlib_cfg_devicelog_head(kControlSource, 240);
    (void)jlib_cfg_devicelog_msg("[W] AppControl - SubCPU does not answer, update abandoned.\n");
    (void)updateElement();
    if (m_AutoRestart) {
        (void)eventReset(false);
    }
}

bool AppControl::timerEvent(HUISYSTEM::PanelTimerObject& timer, unsigned int now)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (&timer != m_pUpdateTimer) {
        return true;
    }
    if (!m_Armed) {
        const bool running = m_Handler == &AppControl::eventUpdateBegin || m_Handler == &AppControl::eventUpdating;
        if (!running && timerController() != nullptr) {
            (void)timerController()->stop(timer);
        }
        return true;
    }
    if (now - m_ArmedAt < m_ArmedPeriod) {
        return true;
    }
    m_Armed = false;
    if (m_UpdateFinished) {
        if (m_UpdateComplete) {
            return true;
        }
        (void)updateElement();
        if (m_AutoRestart) {
            (void)eventReset(false);
        }
        m_BlockNumber = 0;
        m_UpdateFinished = false;
        (void)jlib_cfg_devicelog_head(kControlSource, 225);
        (void)jlib_cfg_devicelog_msg("[i] AppControl - SubCPU Update Completed.\n");
        return true;
    }
    if (now - m_SilentSince >= kSilenceLimitMs) {
        abandonUpdate();
        return true;
    }
    if (!m_RemainLogged) {
        m_RemainLogged = true;
        (void)jlib_cfg_devicelog_head(kControlSource, 231);
        (void)jlib_cfg_devicelog_msg("[i] AppControl - Remain size(%d byte).\n", static_cast<int>(m_Remaining));
    }
    // Keep watching for the board's silence.
    m_Armed = true;
    m_ArmedAt = now;
    m_ArmedPeriod = kPacketPeriodMs;
    return true;
}

}  // namespace PLIO
