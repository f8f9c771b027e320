#include "TavrinGUI/UserDefined/TavrinUDKeyRecorder.h"

#include <QMetaObject>

#include "RecPlay/Core/IRecPlayData.h"
#include "RecPlay/Core/IRecPlayHost.h"

namespace TAVRIN {

namespace {

const char* const kCommandNames[] = {"Play/Pause", "Stop", "Next", "Previous", "Rec", "Auto Rec", "Rec & Start"};
const int kCommandCount = 7;
const int kPlayPause = 0;
const int kFirstRecord = 4;

TavrinUDKey::LedPattern transportPattern(unsigned int transport)
{
    if (transport == 1 || transport == 2) {
        return TavrinUDKey::LED_ON;
    }
    return transport == 3 ? TavrinUDKey::LED_TRANSPORT : TavrinUDKey::LED_OFF;
}

}  // namespace

TavrinUDKeyRecorder::~TavrinUDKeyRecorder()
{
    if (const std::shared_ptr<RecPlay::IRecPlayHost> host = m_facade.getHost()) {
        (void)host->unregistCallback(*this);
    }
}

unsigned int TavrinUDKeyRecorder::initialize()
{
    m_command = -1;
    const QString name = param2Text();
    for (int i = 0; i < kCommandCount; ++i) {
        if (name == QLatin1String(kCommandNames[i])) {
            m_command = i;
            break;
        }
    }
    if (const std::shared_ptr<RecPlay::IRecPlayHost> host = m_facade.getHost()) {
        m_registered = host->registCallback(*this) == 0;
    }
    m_data = m_facade.getData();
    return setLEDCondition();
}

bool TavrinUDKeyRecorder::isConnectStorage() const
{
    return m_data != nullptr && m_data->getState() == 2 && m_data->getMode() == 2;
}

unsigned int TavrinUDKeyRecorder::setLEDCondition()
{
    if (m_data == nullptr) {
        (void)setLED(LED_OFF);
        return kFail;
    }
    if (!isConnectStorage()) {
        return setLED(LED_OFF);
    }
    // Without the recorder list's recording state the keys read not recording.
    const bool recording = false;
    if (m_command == kPlayPause) {
        return setLED(recording ? LED_OFF : transportPattern(m_data->getTransport()));
    }
    if (m_command >= kFirstRecord) {
        return setLED(recording ? transportPattern(m_data->getTransport()) : LED_OFF);
    }
    return setLED(LED_OFF);
}

unsigned int TavrinUDKeyRecorder::notyfyChangeConnect()
{
    return isConnectStorage() ? 0 : setLED(LED_OFF);
}

void TavrinUDKeyRecorder::notifyRecPlayHost(RecPlay::RECPLAY_CALLBACK_TYPE type)
{
    QMetaObject::invokeMethod(
        &m_guard,
        [this, type] {
            if (type == RecPlay::TYPE_CHANGE_TRANSPORT) {
                (void)notyfyChangeTransport();
            } else if (type == RecPlay::TYPE_CHANGE_STORAGE_CONNECT || type == RecPlay::TYPE_CHANGE_HOST_STATE ||
                       type == RecPlay::TYPE_CHANGE_RECPLAY_MODE || type == RecPlay::TYPE_FAILURE) {
                (void)notyfyChangeConnect();
            }
        },
        Qt::QueuedConnection);
}

unsigned int TavrinUDKeyRecorder::press()
{
    if (m_command < 0) {
        return 0;
    }
    if (m_command >= 1 && m_command <= 3) {
        (void)setLED(LED_ONE_SHOT);
    }
    // The command goes to the recorder list, which this program does not
    // have yet: nothing is sent.
    return 0;
}

}  // namespace TAVRIN
