// Requests and judgments for the "Diag" thread sent from the GUI thread
// without waiting: a message the thread's ring cannot take now stays queued,
// in order, until the next flush.
#ifndef TAVRINGUI_DIAG_DIAGREQUESTQUEUE_H
#define TAVRINGUI_DIAG_DIAGREQUESTQUEUE_H

#include <deque>

#include "TMS/AbstractMessage.h"
#include "TavrinCore/DiagAccessor.h"

namespace TAVRIN {

class DiagRequestQueue {
public:
    // As DiagAccessor::sendDiagRequest; false when the name is missing.
    bool request(const char* command);
    // As DiagAccessor::replyDiagResultByOtherThread.
    bool judge(const char* command, DiagFramework::DiagResult result);
    // Any message for the "Diag" thread, behind those queued.
    void post(const TMS::AbstractMessage& message);
    // Sends what is queued until the ring is full again.
    void flush();
    bool empty() const { return m_queue.empty(); }
    void clear() { m_queue.clear(); }

private:
    std::deque<TMS::AbstractMessage> m_queue;
};

}  // namespace TAVRIN

#endif
