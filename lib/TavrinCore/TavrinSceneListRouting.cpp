#include "TavrinCore/TavrinSceneListRouting.h"

#include "TMS/AbstractMessage.h"
#include "TMS/AbstractThread.h"
#include "TMS/ThreadRepository.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "WMSG/WarningRequest.h"

#include <atomic>

namespace TAVRIN {

namespace {

const unsigned int kFailed = 0x80000000u;
const unsigned int kEditorOffline = 0;
const unsigned int kEditorSynchronised = 6;

std::atomic<TavrinSceneListRouting::SceneInitSyncFunction> g_SceneInitSync{nullptr};
// Set only by "DeviceControl" around its own recall; read anywhere to
// refuse a recall started from inside one.
std::atomic<bool> g_RecallInProgress{false};

TMS::AbstractMessage sceneCommand(const char* operation, const char* status)
{
    TMS::AbstractMessage message;
    (void)message.initialize(TMS::MESSAGE_TYPE_USER, 0);
    (void)message.addData("CommandName", "Scene");
    (void)message.addData("Operation", operation);
    (void)message.addData("Status", status);
    return message;
}

// Queues the command; a full ring raises the busy warning.
unsigned int post(TMS::AbstractThread& thread, const TMS::AbstractMessage& message)
{
    const int rc = thread.sendMessage(message);
    if (rc < 0) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_BUSY");
        return kFailed;
    }
    return static_cast<unsigned int>(rc);
}

bool isEditor()
{
    return TavrinProductInfo::getInstance().applicationType() == TavrinProductInfo::APP_EDITOR;
}

} // namespace

unsigned int TavrinSceneListRouting::isOnlineClient(bool& online)
{
    online = false;
    if (!isEditor()) {
        return 0;
    }
    JVariant state;
    (void)TMS::getThreadByName("Sync")->getSysParam(state, "EditorState", 0);
    switch (state.toUInt32()) {
    case kEditorOffline:
        return 0;
    case kEditorSynchronised:
        online = true;
        return 0;
    default:
        return kFailed;
    }
}

unsigned int TavrinSceneListRouting::store(const char* number, const char* title, const char* comment,
                                           const char* owner, unsigned int subscribedId, unsigned int factor,
                                           const LocalOperation& local) const
{
    if (isEditor()) {
        return local();
    }
    TMS::AbstractThread* control = TMS::getThreadByName("DeviceControl");
    if (control->isNull()) {
        return kFailed;
    }
    if (TMS::getCurrentThread() == control) {
        return local();
    }
    TMS::AbstractMessage message = sceneCommand("Store", "Do");
    (void)message.addData("Number", number);
    (void)message.addData("Title", title);
    (void)message.addData("Comment", comment);
    (void)message.addData("Owner", owner);
    (void)message.addData("SubscribedID", subscribedId);
    (void)message.addData("Factor", factor);
    (void)message.addData("Category", m_Category);
    return post(*control, message);
}

unsigned int TavrinSceneListRouting::recall(const MMSFUNC::ListItemHandle& item, const std::string& numberString,
                                            unsigned int factor, const LocalOperation& local) const
{
    bool online = false;
    if ((isOnlineClient(online) & kFailed) != 0) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_BUSY");
        return kFailed;
    }
    if (online) {
        TMS::AbstractThread* sync = TMS::getThreadByName("Sync");
        if (sync->isNull()) {
            return kFailed;
        }
        TMS::AbstractMessage message = sceneCommand("Recall", "Start");
        (void)message.addData("NumberString", numberString.c_str());
        return post(*sync, message);
    }
    TMS::AbstractThread* control = TMS::getThreadByName("DeviceControl");
    if (control->isNull() || g_RecallInProgress.load()) {
        return kFailed;
    }
    if (TMS::getCurrentThread() == control) {
        g_RecallInProgress.store(true);
        const unsigned int result = local();
        g_RecallInProgress.store(false);
        return result;
    }
    TMS::AbstractMessage message = sceneCommand("Recall", "Do");
    (void)message.addData("Factor", factor);
    (void)message.addData("Category", m_Category);
    (void)message.addData("ListIndex", item.index());
    (void)message.addData("FileName", item.fileName().c_str());
    return post(*control, message);
}

unsigned int TavrinSceneListRouting::undoForRecall(unsigned int factor, unsigned int subscribeId,
                                                   const LocalOperation& local) const
{
    bool online = false;
    if ((isOnlineClient(online) & kFailed) != 0) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_BUSY");
        return kFailed;
    }
    if (online) {
        TMS::AbstractThread* sync = TMS::getThreadByName("Sync");
        if (sync->isNull()) {
            return kFailed;
        }
        return post(*sync, sceneCommand("RecallUndo", "Start"));
    }
    TMS::AbstractThread* control = TMS::getThreadByName("DeviceControl");
    if (control->isNull()) {
        return kFailed;
    }
    if (TMS::getCurrentThread() == control) {
        return local();
    }
    TMS::AbstractMessage message = sceneCommand("RecallUndo", "Do");
    (void)message.addData("Factor", factor);
    (void)message.addData("SubscribeId", subscribeId);
    (void)message.addData("Category", m_Category);
    return post(*control, message);
}

bool TavrinSceneListRouting::isOperatable()
{
    SceneInitSyncFunction finished = g_SceneInitSync.load();
    // Without a synchronisation there is nothing to wait for.
    const bool operatable = finished == nullptr || (finished(false) && finished(true));
    if (!operatable) {
        (void)WMSG::requestWarningMessage("WMID_SCENEOPE_REFUSED");
    }
    return operatable;
}

void TavrinSceneListRouting::setSceneInitSyncSource(SceneInitSyncFunction function)
{
    g_SceneInitSync.store(function);
}

bool TavrinSceneListRouting::isRecallInProgress()
{
    return g_RecallInProgress.load();
}

} // namespace TAVRIN
