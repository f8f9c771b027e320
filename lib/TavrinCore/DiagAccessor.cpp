/*
 * Carries diagnostic requests, results and output text between threads as user messages, and
 * records progress in the console's diagnostics fields. The senders check their arguments and end
 * in one helper that builds and sends the message. DiagAccessor translates between command IDs and
 * names, so its calls by ID become calls by name; an ID without a name yields null, which the
 * senders refuse.
 */
#include "TavrinCore/DiagAccessor.h"

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TMS/AbstractMessage.h"
#include "TMS/AbstractThread.h"
#include "TMS/ThreadRepository.h"
#include "TavrinCore/DiagLogger.h"
#include "jlib/JVariant.h"
#include "jlib/jlib_util.h"

namespace DiagFramework {

namespace {

// The top bit marks failure, so results can be joined with | and tested once.
const unsigned int kAccessFail = 0x80000000u;
const char kDiagThread[] = "Diag";

// Words that steer a run rather than name a test. They are looked up before the command table, so
// they win over a row of the same name or ID.
const struct ControlWord {
    int id;
    const char* name;
} kControlWords[] = {{DiagAccessor::DIAG_INIT, "DIAG_INIT"},
                     {DiagAccessor::DIAG_START, "DIAG_START"},
                     {DiagAccessor::ABORT, "ABORT"},
                     {DiagAccessor::DIAG_END, "DIAG_END"}};

// Compares whole names without regard to case. The loop ends at the shorter name, and the last
// comparison is true only if both end there: "abort" equals "ABORT", but "ABORT" and "ABORTED"
// differ.
bool sameName(const char* a, const char* b)
{
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        if (jlib_toupper(static_cast<unsigned char>(*a)) != jlib_toupper(static_cast<unsigned char>(*b))) {
            return false;
        }
    }
    return *a == *b;
}

// The arguments decide which fields the message has. A request has CommandName and SequenceNo, a
// result adds Result and Message, and output text, sent without a command, has Message alone. If
// any field can't be added, nothing is sent.
unsigned int sendTo(const char* thread, unsigned int id, const char* command, const JVariant& step, int* result,
                    const char* text)
{
    TMS::AbstractMessage message;
    unsigned int rc = message.initialize(TMS::MESSAGE_TYPE_USER, id);
    if (command != nullptr) {
        rc |= message.addData("CommandName", command);
        // The number is stored signed or unsigned as the caller's variant has it.
        rc |= step.getType() == JVariant::TYPE_INT32 ? message.addData("SequenceNo", step.toInt32())
                                                     : message.addData("SequenceNo", step.toUInt32());
    }
    if (result != nullptr) {
        rc |= message.addData("Result", *result);
    }
    if (result != nullptr || command == nullptr) {
        rc |= message.addData("Message", text != nullptr ? text : "");
    }
    if ((rc & kAccessFail) != 0) {
        return kAccessFail;
    }
    return static_cast<unsigned int>(message.sendWithWaiting(thread));
}

// Works through the calling thread's own object, so it must run on a thread that TMS knows. It
// returns 0 whatever the two parameter calls give.
unsigned int setRunMode(unsigned int mode)
{
    TMS::AbstractThread* thread = TMS::getCurrentThread();
    (void)thread->setSysParam("RunMode", 0, JVariant(static_cast<int>(mode)));
    (void)thread->flushSysParam();
    return 0;
}

// A negative channel means the field has no channels; Command/Result has one for each command ID.
unsigned int writeDiagnostics(const char* address, int channel, int value)
{
    MMSFUNC::FieldCollectionForZQ fields;
    MMSFUNC::MMSAddress at(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_DIAGNOSTICS, nullptr, address);
    if (channel >= 0) {
        (void)at.setCh(0, static_cast<unsigned int>(channel));
    }
    return at.setValue(JVariant(static_cast<unsigned int>(value)));
}

}  // namespace

// A request without a step goes out with sequence number 0.
unsigned int sendDiagRequestMessage(const char* command)
{
    return command == nullptr ? kAccessFail : sendTo(kDiagThread, DIAG_MSG_REQUEST, command, JVariant(0), nullptr, nullptr);
}

unsigned int sendDiagSeqRequestMessage(const char* thread, const char* command, unsigned int step)
{
    if (thread == nullptr || command == nullptr) {
        return kAccessFail;
    }
    return sendTo(thread, DIAG_MSG_REQUEST, command, JVariant(step), nullptr, nullptr);
}

unsigned int sendDiagSeqReplyMessage(const char* command, unsigned int step, int result, const char* text)
{
    return sendDiagResultMessage(kDiagThread, command, step, result, text);
}

unsigned int sendDiagResultMessage(const char* thread, const char* command, unsigned int step, int result,
                                   const char* text)
{
    if (thread == nullptr || command == nullptr) {
        return kAccessFail;
    }
    return sendTo(thread, DIAG_MSG_RESULT, command, JVariant(step), &result, text);
}

unsigned int sendOutputMessage(const char* text)
{
    return text == nullptr ? kAccessFail : sendTo(kDiagThread, DIAG_MSG_OUTPUT, nullptr, JVariant(), nullptr, text);
}

// Run mode is 2 while diagnostics run and returns to 0 in onDiagFinished().
unsigned int onDiagStarted()
{
    return setRunMode(2);
}

unsigned int onDiagFinished()
{
    return setRunMode(0);
}

unsigned int onCurrentDiagCommandChanged(const DIAG_COMMAND_INFO& command)
{
    if (command.commandId < 0 || command.category < 0) {
        return kAccessFail;
    }
    // Joined with | and not ||, so all three writes are made even if one fails. The result of 0
    // wipes what an earlier run of this command left.
    return writeDiagnostics("Control/CurrentCategory", -1, command.category) |
           writeDiagnostics("Control/CurrentCommand", -1, command.commandId) |
           writeDiagnostics("Command/Result", command.commandId, 0);
}

unsigned int onDiagCommandFinished(const DIAG_COMMAND_INFO& command, DiagResult result)
{
    if (command.commandId < 0 || command.category < 0) {
        return kAccessFail;
    }
    // 1 stands for a pass and 2 for any other outcome, so the field does not tell the other
    // outcomes apart.
    return writeDiagnostics("Command/Result", command.commandId, result == DIAG_RESULT_PASS ? 1 : 2);
}

int DiagAccessor::getCommandId(const char* name)
{
    if (name == nullptr) {
        return UNKNOWN;
    }
    for (const ControlWord& word : kControlWords) {
        if (sameName(word.name, name)) {
            return word.id;
        }
    }
    // The table ends with a row whose ID is negative.
    for (const DIAG_COMMAND_INFO* row = getDiagCommandInfoTable(); row->commandId >= 0; ++row) {
        if (sameName(row->commandName, name)) {
            return row->commandId;
        }
    }
    return UNKNOWN;
}

const char* DiagAccessor::getCommandName(int commandId)
{
    for (const ControlWord& word : kControlWords) {
        if (word.id == commandId) {
            return word.name;
        }
    }
    if (commandId < 0 || static_cast<unsigned int>(commandId) >= kDiagCommandCount) {
        return nullptr;
    }
    // The ID is used as the index, so row n of the table must hold command n.
    return getDiagCommandInfoTable()[commandId].commandName;
}

// Gives -2 for a control word and -1 for an unknown ID; both are negative, so
// onCurrentDiagCommandChanged() and onDiagCommandFinished() refuse them.
int DiagAccessor::getCommandCategory(int commandId)
{
    for (const ControlWord& word : kControlWords) {
        if (word.id == commandId) {
            return -2;
        }
    }
    if (commandId < 0 || static_cast<unsigned int>(commandId) >= kDiagCommandCount) {
        return -1;
    }
    return getDiagCommandInfoTable()[commandId].category;
}

// Null becomes an empty text here, where sendOutputMessage() itself would refuse it.
unsigned int DiagAccessor::outputMessage(const char* text)
{
    return sendOutputMessage(text != nullptr ? text : "");
}

unsigned int DiagAccessor::sendDiagRequest(const char* command)
{
    return sendDiagRequestMessage(command);
}

unsigned int DiagAccessor::sendDiagRequest(int commandId)
{
    return sendDiagRequestMessage(getCommandName(commandId));
}

// An unknown ID gives a null name, so the call fails and no reply is sent.
unsigned int DiagAccessor::replyDiagResult(int commandId, unsigned int sequenceNo, DiagResult result,
                                           const char* text)
{
    return sendDiagSeqReplyMessage(getCommandName(commandId), sequenceNo, static_cast<int>(result), text);
}

unsigned int DiagAccessor::replyDiagResult(const char* command, unsigned int sequenceNo, DiagResult result,
                                           const char* text)
{
    return sendDiagSeqReplyMessage(command, sequenceNo, static_cast<int>(result), text);
}

// OTHER_THREAD_STEP takes the place of the sequence number, as the replying thread is given no
// step of its own.
unsigned int DiagAccessor::replyDiagResultByOtherThread(int commandId, DiagResult result, const char* text)
{
    return replyDiagResult(commandId, OTHER_THREAD_STEP, result, text);
}

unsigned int DiagAccessor::replyDiagResultByOtherThread(const char* command, DiagResult result, const char* text)
{
    return replyDiagResult(command, OTHER_THREAD_STEP, result, text);
}

unsigned int DiagAccessor::getDiagLog(char* buffer, unsigned int size)
{
    return DiagLogger::getInstance().getAll(buffer, size);
}

}  // namespace DiagFramework
