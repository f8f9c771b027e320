/*
 * Answers a diagnosis request by sending back its sequence number with a fail result and a null
 * pointer, and returns 0 for every message, whether or not it was such a request.
 */
#include "TavrinAudioUnitRemote/Core/DANTE/TavrinBCAThread.h"

#include "TavrinCore/DiagAccessor.h"

namespace TAVRIN {

int TavrinBCAThread::onReceiveMessage(const TMS::AbstractMessage& message)
{
    if (message.messageId() == DiagFramework::DiagAccessor::REQUEST_ID) {
        const int command = DiagFramework::DiagAccessor::getCommandId(message.data("CommandName").toString());
        (void)DiagFramework::DiagAccessor::replyDiagResult(command, message.data("SequenceNo").toUInt32(),
                                                           DiagFramework::DIAG_FAIL, nullptr);
    }
    return 0;
}

}  // namespace TAVRIN
