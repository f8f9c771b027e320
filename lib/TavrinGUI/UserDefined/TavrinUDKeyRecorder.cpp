/*
 * Turns a recorder transport command, named in the key's Parameter2, into a call on the recorder
 * list, and lights the LED from the transport state. initialize() resolves the name to an index,
 * registers for host callbacks and fetches the data object that the LED and storage checks read.
 * Host callbacks then refresh or darken the LED, while press() sends the command.
 */
#include "TavrinGUI/UserDefined/TavrinUDKeyRecorder.h"

#include <QMetaObject>

#include "RecPlay/Core/IRecPlayData.h"
#include "RecPlay/Core/IRecPlayHost.h"
#include "TavrinGUI/Service/RecorderItemCacheList.h"
#include "WMSG/WarningRequest.h"

namespace TAVRIN {

namespace {

// Runs parallel to kCommands: the index found here picks the number sent, so "Next" is index 2 and
// sends 4. kPlayPause, kFirstRecord and the 1 to 3 range in press() depend on this order too.
const char* const kCommandNames[] = {"Play/Pause", "Stop", "Next", "Previous", "Rec", "Auto Rec", "Rec & Start"};
// The recorder list's transport command of each name.
const int kCommands[] = {1, 2, 4, 3, 5, 10, 11};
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
    // A name that matches no entry leaves -1, which makes press() do nothing.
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
    // The null test comes first because m_data is empty until initialize() has run.
    return m_data != nullptr && m_data->getState() == 2 && m_data->getMode() == 2 &&
           m_data->getUsbStorageConnectState() != 0;
}

unsigned int TavrinUDKeyRecorder::setLEDCondition()
{
    RecorderItemCacheList* list = RecorderItemCacheList::getInstancePtr();
    if (m_data == nullptr || list == nullptr) {
        (void)setLED(LED_OFF);
        return kFail;
    }
    if (!isConnectStorage()) {
        (void)setLED(LED_OFF);
        return 0;
    }
    // One transport state serves two groups of keys: Play/Pause shows it while no recording runs,
    // the three record keys only during one.
    const bool recording = list->getRecState() != RecorderItemCacheList::REC_IDLE;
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
    // Only darkens the LED; lighting is left to setLEDCondition().
    return isConnectStorage() ? 0 : setLED(LED_OFF);
}

void TavrinUDKeyRecorder::notifyRecPlayHost(RecPlay::RECPLAY_CALLBACK_TYPE type)
{
    QMetaObject::invokeMethod(
        &m_guard,
        [this, type] {
            if (type == RecPlay::TYPE_CHANGE_TRANSPORT) {
                (void)notyfyChangeTransport();
            } else if (type == RecPlay::TYPE_CHANGE_HOST_STATE || type == RecPlay::TYPE_CHANGE_RECPLAY_MODE ||
                       type == RecPlay::TYPE_CHANGE_STORAGE_CONNECT || type == RecPlay::TYPE_CHANGE_IOS_CONNECT) {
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
    // Stop, Next and Previous have no lasting state to show, so they flash once.
    if (m_command >= 1 && m_command <= 3) {
        (void)setLED(LED_ONE_SHOT);
    }
    RecorderItemCacheList* list = RecorderItemCacheList::getInstancePtr();
    if (isConnectStorage() && list != nullptr &&
        (list->execTransportCommand(kCommands[m_command], QString()) & kFail) != 0) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
    }
    return 0;
}

}  // namespace TAVRIN
