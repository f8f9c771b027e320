/*
 * Chooses the thread, and the side of the console link, on which a scene operation runs. A store
 * goes straight to onDeviceControl unless this is the editor; a recall or its undo passes through
 * recallKind, which first asks isOnlineClient about the link. onDeviceControl then either calls
 * the bank's own operation or queues a "Scene" command for it. The recall mark and the
 * synchronisation source are atomics shared by the whole process, not held per bank.
 */
#include "TavrinCore/TavrinSceneListRouting.h"

#include "TMS/AbstractMessage.h"
#include "TMS/AbstractThread.h"
#include "TMS/ThreadRepository.h"
#include "TavrinCore/SyncStatusInfo.h"
#include "TavrinCore/TavrinInternal.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "WMSG/WarningRequest.h"

#include <atomic>

namespace TAVRIN {

namespace {

// Values of "EditorState" as the "Sync" thread reports it; anything other than these two counts as
// still connecting.
const unsigned int kEditorOffline = 0;
const unsigned int kEditorSynchronised = 6;

// The link's own count of scene banks still to transfer, in the tree.
std::atomic<TavrinSceneListRouting::SceneInitSyncFunction> g_SceneInitSync{&isSceneInitSyncFinished};
// Set only by "DeviceControl" around its own recall, to refuse a recall
// started from inside one.
std::atomic<bool> g_RecallInProgress{false};

// Fills in the fields common to the scene commands; the callers add those of their own operation.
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
    // What comes back is the result of queuing. The operation itself has not necessarily run yet,
    // so its outcome is not known here.
    return static_cast<unsigned int>(rc);
}

bool isEditor()
{
    return TavrinProductInfo::getInstance().applicationType() == TavrinProductInfo::APP_EDITOR;
}

} // namespace

// Outside the editor this answers offline without asking "Sync". In the editor, state 0 gives 0
// with online false, 6 gives 0 with online true, and 3, for example, gives kFailed with online
// false.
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

namespace {

// Runs the operation here when this is "DeviceControl", else sends it the
// command. A recall marks itself so that none starts inside it; one sent
// from another thread queues behind the running one and starts after its
// end, so it is not refused.
unsigned int onDeviceControl(const TavrinSceneListRouting::LocalOperation& local,
                             const TMS::AbstractMessage& command, bool recall)
{
    TMS::AbstractThread* control = TMS::getThreadByName("DeviceControl");
    if (control->isNull()) {
        return kFailed;
    }
    // From another thread the local operation is dropped and only the command travels. It is thus
    // called before this function returns or not at all, which lets callers pass lambdas that
    // capture their arguments by reference.
    if (TMS::getCurrentThread() != control) {
        return post(*control, command);
    }
    // Only "DeviceControl" gets this far, so testing the mark here and setting it below need not
    // be one atomic step.
    if (recall && g_RecallInProgress.load()) {
        return kFailed;
    }
    if (recall) {
        g_RecallInProgress.store(true);
    }
    // The result is held back so that the mark can be cleared before returning.
    const unsigned int result = local();
    if (recall) {
        g_RecallInProgress.store(false);
    }
    return result;
}

// A recall or recall undo: asked of the console while connected, done on
// "DeviceControl" otherwise, refused while connecting.
unsigned int recallKind(const TavrinSceneListRouting::LocalOperation& local, const TMS::AbstractMessage& toConsole,
                        const TMS::AbstractMessage& toControl, bool recall)
{
    bool online = false;
    // The return value must be tested before online: while connecting, online is false too, and
    // the recall would otherwise run locally.
    if ((TavrinSceneListRouting::isOnlineClient(online) & kFailed) != 0) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_BUSY");
        return kFailed;
    }
    if (!online) {
        return onDeviceControl(local, toControl, recall);
    }
    // While connected the local operation is not called; the console is asked instead.
    TMS::AbstractThread* sync = TMS::getThreadByName("Sync");
    return sync->isNull() ? kFailed : post(*sync, toConsole);
}

} // namespace

unsigned int TavrinSceneListRouting::store(const char* number, const char* title, const char* comment,
                                           const char* owner, unsigned int subscribedId, unsigned int factor,
                                           const LocalOperation& local) const
{
    // The editor stores on the calling thread whether or not it is connected.
    if (isEditor()) {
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
    // Passing false means a store neither sets the recall mark nor is refused because of it.
    return onDeviceControl(local, message, false);
}

unsigned int TavrinSceneListRouting::recall(const MMSFUNC::ListItemHandle& item, const std::string& numberString,
                                            unsigned int factor, const LocalOperation& local) const
{
    // Both commands are prepared before the route is known, and recallKind posts at most one. The
    // console is given the scene's number string, "DeviceControl" the category, list index and
    // file name.
    TMS::AbstractMessage toConsole = sceneCommand("Recall", "Start");
    (void)toConsole.addData("NumberString", numberString.c_str());
    TMS::AbstractMessage toControl = sceneCommand("Recall", "Do");
    (void)toControl.addData("Factor", factor);
    (void)toControl.addData("Category", m_Category);
    (void)toControl.addData("ListIndex", item.index());
    (void)toControl.addData("FileName", item.fileName().c_str());
    return recallKind(local, toConsole, toControl, true);
}

unsigned int TavrinSceneListRouting::undoForRecall(unsigned int factor, unsigned int subscribeId,
                                                   const LocalOperation& local) const
{
    TMS::AbstractMessage toControl = sceneCommand("RecallUndo", "Do");
    (void)toControl.addData("Factor", factor);
    (void)toControl.addData("SubscribeId", subscribeId);
    (void)toControl.addData("Category", m_Category);
    // An undo is not marked as a recall, so it does not make isRecallInProgress true.
    return recallKind(local, sceneCommand("RecallUndo", "Start"), toControl, false);
}

bool TavrinSceneListRouting::isOperatable()
{
    // Loaded once, so both directions are asked of the same source even if it is replaced
    // meanwhile.
    SceneInitSyncFunction finished = g_SceneInitSync.load();
    // Both directions must be over. Each refusal also raises a warning, so this is not a silent
    // query to poll.
    const bool operatable = finished(false) && finished(true);
    if (!operatable) {
        (void)WMSG::requestWarningMessage("WMID_SCENEOPE_REFUSED");
    }
    return operatable;
}

void TavrinSceneListRouting::setSceneInitSyncSource(SceneInitSyncFunction function)
{
    // The pointer stored is never null, which is why isOperatable calls it unchecked.
    g_SceneInitSync.store(function != nullptr ? function : &isSceneInitSyncFinished);
}

bool TavrinSceneListRouting::isRecallInProgress()
{
    return g_RecallInProgress.load();
}

} // namespace TAVRIN
