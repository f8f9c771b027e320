/*
 * Receives messages, events and system changes on its own task and passes them on to the GUI hub.
 * Messages and system changes travel as queued signals, events set a flag on the hub directly, and
 * diagnosis requests are sorted out here and either open a view or get a reply. The hub is looked
 * up when the bridge is constructed, so it should exist by then.
 */
#include "TavrinGUI/TavrinGUIBridgeThread.h"

#include <QCoreApplication>
#include <QMap>
#include <QVariant>

#include "TMS/AbstractMessage.h"
#include "TavrinCore/DiagAccessor.h"
#include "TavrinGUI/TavrinGUISystem.h"

namespace TAVRIN {

namespace {
const unsigned int kDiagRequest = 0x10000000u;
}

// The signals are connected only if the hub is found here. A hub created later gets neither
// messages nor system changes nor event flags from this bridge, only the diagnosis views, which
// look it up again.
TavrinGUIBridgeThread::TavrinGUIBridgeThread() : QObject(nullptr), TMS::AbstractThread(1), m_guiSystem(nullptr)
{
    // Queued connections copy their arguments, which Qt can do only for a type registered under
    // the name used in the signal.
    qRegisterMetaType<TMS::AbstractMessage>("TMS::AbstractMessage");
    m_guiSystem = findGUISystem();
    if (m_guiSystem != nullptr) {
        // Emitted on the bridge's task: both deliver queued into the GUI thread.
        connect(this, &TavrinGUIBridgeThread::notifyMessageReceived, m_guiSystem,
                &TavrinGUISystem::onReceiveMessage, Qt::QueuedConnection);
        connect(this, &TavrinGUIBridgeThread::notifySystemInfoChanged, m_guiSystem,
                &TavrinGUISystem::onChangeSystemInfo, Qt::QueuedConnection);
    }
}

TavrinGUIBridgeThread::~TavrinGUIBridgeThread()
{
    // Task id 0xFFFF means that no task is held, so there is nothing to release.
    if (getTaskId() != 0xFFFFu) {
        (void)release();
    }
}

// Finds the hub by type and by the object name "GUISystem". Renaming that object would cut off the
// bridge.
TavrinGUISystem* TavrinGUIBridgeThread::findGUISystem()
{
    QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr ? application->findChild<TavrinGUISystem*>(QStringLiteral("GUISystem")) : nullptr;
}

int TavrinGUIBridgeThread::initializeBridge()
{
    return initialize("GUIBridge", 0, 3, 20000, 20000, 100, 100, TMS::AbstractMessage::getNullDataMap());
}

int TavrinGUIBridgeThread::onTimer(unsigned int timerId, unsigned int count)
{
    return TMS::AbstractThread::onTimer(timerId, count);
}

int TavrinGUIBridgeThread::onInitialize(const TMS::DataMap& dataMap)
{
    return TMS::AbstractThread::onInitialize(dataMap);
}

int TavrinGUIBridgeThread::onChangeStatus(TMS::ThreadStatus status, const TMS::DataMap& dataMap)
{
    return TMS::AbstractThread::onChangeStatus(status, dataMap);
}

int TavrinGUIBridgeThread::onFinalize()
{
    return TMS::AbstractThread::onFinalize();
}

int TavrinGUIBridgeThread::onChangeSystemInfo()
{
    // The base class goes first, so its own state is up to date before the GUI hears of the
    // change.
    const int result = TMS::AbstractThread::onChangeSystemInfo();
    emit notifySystemInfoChanged();
    return result;
}

int TavrinGUIBridgeThread::onReceiveEvent(unsigned int eventNumber)
{
    // Called straight on the bridge's task, not queued like the signals.
    if (m_guiSystem != nullptr) {
        (void)m_guiSystem->triggerEventFlag(eventNumber);
    }
    return 0;
}

int TavrinGUIBridgeThread::onReceiveMessage(const TMS::AbstractMessage& message)
{
    const int result = TMS::AbstractThread::onReceiveMessage(message);
    // Diagnosis requests are handled here and not forwarded; any other message goes to the hub.
    if (message.messageId() == kDiagRequest) {
        handleDiagRequest(message);
    } else {
        emit notifyMessageReceived(TMS::AbstractMessage(message));
    }
    return result;
}

void TavrinGUIBridgeThread::handleDiagRequest(const TMS::AbstractMessage& message)
{
    const int id = DiagFramework::DiagAccessor::getCommandId(message.data("CommandName").toString());
    const unsigned int sequenceNo = message.data("SequenceNo").toUInt32();
    // These commands are dropped here without a reply.
    if ((id >= 0 && id <= 7) || id == 9) {
        return;
    }
    if (id == DiagFramework::DiagAccessor::LCD || id == DiagFramework::DiagAccessor::TOUCH) {
        // Searched anew: the hub may have come after the bridge.
        if (TavrinGUISystem* hub = findGUISystem()) {
            // The view gets the command id and sequence number, the same two values that a direct
            // reply needs to name its request.
            QMap<QString, QVariant> options;
            options.insert(QStringLiteral("_Diag_CommandId"), id);
            options.insert(QStringLiteral("_Diag_SequenceNo"), sequenceNo);
            (void)hub->sendOpenViewEvent(id == DiagFramework::DiagAccessor::LCD ? QStringLiteral("View_DiagLcd")
                                                                                   : QStringLiteral("View_DiagTouch"),
                                         options, true);
        }
        return;
    }
    // Commands that reach this point are answered at once: ids from DIAG_END upwards with a pass,
    // the others with a failure.
    const bool reserved = id >= DiagFramework::DiagAccessor::DIAG_END;
    (void)DiagFramework::DiagAccessor::replyDiagResult(
        id, sequenceNo, reserved ? DiagFramework::DIAG_PASS : DiagFramework::DIAG_FAIL, nullptr);
}

}  // namespace TAVRIN
