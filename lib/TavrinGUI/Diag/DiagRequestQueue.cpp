/*
 * Passes messages to the "Diag" thread through a local first-in, first-out queue. request and
 * judge build a message and give it to post, which appends it and flushes at once. After a busy
 * answer nothing here retries by itself, so the owner has to call flush again or post another
 * message.
 */
#include "TavrinGUI/Diag/DiagRequestQueue.h"

namespace TAVRIN {

namespace {

const char kDiagThread[] = "Diag";
const unsigned int kBusy = 0x80000008u;

}  // namespace

bool DiagRequestQueue::request(const char* command)
{
    if (command == nullptr) {
        return false;
    }
    TMS::AbstractMessage message;
    (void)message.initialize(TMS::MESSAGE_TYPE_USER, DiagFramework::DIAG_MSG_REQUEST);
    (void)message.addData("CommandName", command);
    (void)message.addData("SequenceNo", 0);
    post(message);
    return true;
}

bool DiagRequestQueue::judge(const char* command, DiagFramework::DiagResult result)
{
    if (command == nullptr) {
        return false;
    }
    TMS::AbstractMessage message;
    (void)message.initialize(TMS::MESSAGE_TYPE_USER, DiagFramework::DIAG_MSG_RESULT);
    (void)message.addData("CommandName", command);
    (void)message.addData("SequenceNo", DiagFramework::DiagAccessor::OTHER_THREAD_STEP);
    (void)message.addData("Result", static_cast<int>(result));
    (void)message.addData("Message", "");
    post(message);
    return true;
}

void DiagRequestQueue::post(const TMS::AbstractMessage& message)
{
    m_queue.push_back(message);
    flush();
}

void DiagRequestQueue::flush()
{
    while (!m_queue.empty()) {
        // Only the busy answer keeps the front message for later; after any other result it is
        // removed.
        if (static_cast<unsigned int>(m_queue.front().send(kDiagThread)) == kBusy) {
            return;
        }
        m_queue.pop_front();
    }
}

}  // namespace TAVRIN
