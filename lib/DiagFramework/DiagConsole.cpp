/*
 * Runs one diagnosis command at a time, from its request to the result sent to everybody
 * concerned. Terminal bytes go through parse() and analyze(), and enter the same
 * onReceiveRequest() that serves requests from threads. A request sends step 0 to its thread; each
 * reply comes back through onReceiveReply() and processCommandSeq(), which sends the next step or
 * ends the command. The state shared on this path is m_open, which lets commands and replies
 * through, and m_current, the command under way. initialize() has to come first, since it fills
 * the command list and stores the low-level I/O.
 */
#include "DiagFramework/DiagConsole.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "TavrinCore/DiagLogger.h"
#include "jlib/jlib_log.h"

namespace DiagFramework {

namespace {
const unsigned int kDiagFail = 0x80000000u;

// Only the top bit marks a failure: 0x80000001 is one, 0x00000001 is not.
bool diagFailed(unsigned int code)
{
    return (code & kDiagFail) != 0;
}

bool isControlWord(const DBGC::StringElement& name)
{
    return name == "DIAG_INIT" || name == "DIAG_START" || name == "ABORT" || name == "DIAG_END";
}
}  // namespace

DiagConsole::DiagConsole()
    : m_callback(nullptr),
      m_lowIO(nullptr),
      m_length(0),
      m_overlong(false),
      m_echo(false),
      m_table(nullptr),
      m_count(0),
      m_open(false),
      m_current(nullptr)
{
    memset(m_output, 0, sizeof(m_output));
    memset(m_line, 0, sizeof(m_line));
}

DiagConsole::~DiagConsole() {}

unsigned int DiagConsole::initialize(IDiagConsoleCallback& callback, DBGC::IDebugConsoleLowIO& lowIO)
{
    const DIAG_COMMAND_INFO* table = getDiagCommandInfoTable();
    unsigned int count = 0;
    // A negative id ends the table, and each id must equal its row's index: the ids 0, 1, 2, -1
    // give a count of 3.
    for (; table[count].commandId >= 0; ++count) {
        if (table[count].commandId != static_cast<int>(count)) {
            jlib_cfg_dbgbrk("lib/DiagFramework/DiagConsole", __LINE__);
        }
    }
    m_callback = &callback;
    m_lowIO = &lowIO;
    m_table = table;
    m_count = count;
    // m_current points into m_commands, so it is dropped before that vector is cleared and filled
    // again. Later code must not add or remove commands while one is current.
    m_current = nullptr;
    m_commands.clear();
    m_clients.clear();
    for (unsigned int i = 0; i < count; ++i) {
        m_commands.emplace_back(&table[i]);
        for (const char* thread : table[i].destThreadName) {
            if (thread != nullptr && thread[0] != '\0') {
                (void)addClientThreadName(thread);
            }
        }
    }
    if (diagFailed(lowIO.initialize(*this))) {
        J_DEVICELOG("[E] DiagConsole::initialize - Cannot initialize 'Low-level I/O'!\n");
        return kDiagFail;
    }
    return 0;
}

unsigned int DiagConsole::finalize()
{
    // The low-level I/O is not owned here, only let go. A second call finds nothing to end and
    // reports a failure.
    if (m_lowIO == nullptr) {
        return kDiagFail;
    }
    (void)m_lowIO->finalize();
    m_lowIO = nullptr;
    return 0;
}

unsigned int DiagConsole::addClientThreadName(const char* name)
{
    if (name == nullptr) {
        return kDiagFail;
    }
    // A thread that serves several steps or commands is listed once, so toClients() sends it each
    // control word a single time.
    for (const DBGC::StringElement& known : m_clients) {
        if (known.isEqual(name, false)) {
            return 0;
        }
    }
    m_clients.emplace_back(name);
    return 0;
}

unsigned int DiagConsole::run()
{
    return m_lowIO == nullptr || diagFailed(m_lowIO->runCallback()) ? kDiagFail : 0;
}

unsigned int DiagConsole::sendBytes(const char* data, unsigned int size)
{
    return m_lowIO == nullptr ? kDiagFail : DBGC::sendToLowIO(*m_lowIO, data, size);
}

unsigned int DiagConsole::output(const char* format, ...)
{
    if (format == nullptr) {
        return kDiagFail;
    }
    va_list args;
    va_start(args, format);
    // Text beyond 511 characters is cut. The returned n then counts the uncut text, which is why
    // the size to send comes from strlen().
    const int n = vsnprintf(m_output, sizeof(m_output), format, args);
    va_end(args);
    if (n < 0) {
        return kDiagFail;
    }
    (void)DiagLogger::getInstance().add(m_output);
    // The text is in the log by now, so it is kept there even with no low-level I/O to send it to.
    return m_lowIO == nullptr ? kDiagFail : sendBytes(m_output, static_cast<unsigned int>(strlen(m_output)));
}

void DiagConsole::clearLine()
{
    memset(m_line, 0, sizeof(m_line));
    m_length = 0;
    m_overlong = false;
}

unsigned int DiagConsole::restart()
{
    memset(m_output, 0, sizeof(m_output));
    clearLine();
    // All commands go back to idle, but m_open and m_echo stay as they are: a run that was open is
    // still open after DIAG_INIT.
    for (DiagCommand& command : m_commands) {
        (void)command.reset();
    }
    m_current = nullptr;
    return 0;
}

unsigned int DiagConsole::parse()
{
    if (m_lowIO == nullptr) {
        return kDiagFail;
    }
    for (;;) {
        unsigned char byte = 0;
        unsigned int received = 0;
        // No more bytes, or a failed read, ends the call but keeps the partial line: "AB" now and
        // "C" with a carriage return in the next call give the command "ABC".
        if (diagFailed(m_lowIO->receive(&byte, 1, &received)) || received == 0) {
            return 0;
        }
        // The echo differs from the byte in two cases. A carriage return is shown as CR LF, and a
        // delete as back, blank, back, which wipes the character on the screen. On an empty line a
        // delete echoes nothing, so the cursor stays put.
        char echo[3] = {static_cast<char>(byte), 0, 0};
        unsigned int echoSize = 1;
        if (byte == '\r') {
            byte = '\n';
            echo[0] = '\r';
            echo[1] = '\n';
            echoSize = 2;
        } else if (byte == 8 || byte == 127) {
            echo[0] = 8;
            echo[1] = ' ';
            echo[2] = 8;
            echoSize = m_length > 0 ? 3 : 0;
        }
        if (m_echo && echoSize > 0) {
            (void)sendBytes(echo, echoSize);
        }
        if (byte >= 32 && byte <= 126) {
            // One place is kept for the closing NUL, so 79 characters fit. The 80th sets
            // m_overlong, which stays set until clearLine().
            if (m_length < kLineSize - 1) {
                m_line[m_length++] = static_cast<char>(byte);
                m_line[m_length] = '\0';
            } else {
                m_overlong = true;
            }
        } else if (byte == 8 || byte == 127) {
            if (m_length > 0) {
                m_line[--m_length] = '\0';
            }
        } else if (byte == '\n') {
            if (m_overlong) {
                // A cut line could start another command than was sent.
                (void)output("DIAG LINE ERROR! longer than %u characters\n", kLineSize - 1);
            } else if (m_length == 0) {
                return 0;
            } else {
                (void)analyze();
            }
            clearLine();
        }
    }
}

unsigned int DiagConsole::analyze()
{
    const char* start = m_line;
    while (*start == ' ' || *start == '\t') {
        ++start;
    }
    // The trimmed text is a copy because DIAG_INIT leads to restart(), which wipes m_line while
    // the request is still being handled. Both buffers have the same size, so the copy cuts
    // nothing.
    char line[kLineSize];
    snprintf(line, sizeof(line), "%s", start);
    size_t length = strlen(line);
    while (length > 0 && (line[length - 1] == ' ' || line[length - 1] == '\t')) {
        line[--length] = '\0';
    }
    if (length == 0) {
        return 0;
    }
    const DBGC::StringElement word(line);
    if (word == "ECHO ON") {
        m_echo = true;
    } else if (word == "ECHO OFF") {
        m_echo = false;
    } else if (word == "PASS" || word == "FAIL") {
        // The operator answers for the current step, so its own number is passed and the step
        // check in onReceiveReply() holds. With no command under way the word is ignored.
        if (m_current != nullptr) {
            (void)onReceiveReply(m_current->commandName(), static_cast<unsigned int>(m_current->sequenceNo()),
                                 word == "PASS" ? DIAG_RESULT_PASS : DIAG_RESULT_FAIL, nullptr);
        }
    } else {
        (void)onReceiveRequest(line, 0, nullptr);
    }
    return 0;
}

unsigned int DiagConsole::toClients(const char* word)
{
    unsigned int result = 0;
    // A client that cannot be reached does not keep the word from the others; its failure bit
    // survives in the combined result.
    for (const DBGC::StringElement& client : m_clients) {
        result |= sendDiagSeqRequestMessage(client.c_str(), word, 0);
    }
    return diagFailed(result) ? kDiagFail : 0;
}

unsigned int DiagConsole::onReceiveRequest(const char* name, unsigned int step, const char* requester)
{
    if (m_callback == nullptr || name == nullptr) {
        return kDiagFail;
    }
    DiagLogger& log = DiagLogger::getInstance();
    (void)log.add(name);
    (void)log.add("\n");
    // A request may only start a command; later steps are sent by processCommandSeq() alone.
    if (step != 0) {
        (void)output("DIAG SEQ ERROR! %s [received seq = %d]\n", name, static_cast<int>(step));
        return kDiagFail;
    }
    const DBGC::StringElement word(name);
    // A repeated DIAG_START or DIAG_END changes nothing here, yet is still passed on to the
    // clients below.
    if (!m_open && word == "DIAG_START") {
        m_open = true;
        (void)onDiagStarted();
    } else if (m_open && word == "DIAG_END") {
        m_open = false;
        (void)onDiagFinished();
    }
    if (word == "DIAG_INIT") {
        (void)restart();
        return toClients("DIAG_INIT");
    }
    if (word == "ABORT" && m_current != nullptr) {
        // The aborted command ends here: a late step result finds it idle
        // and is never recorded.
        m_current->setNotProcessed();
        (void)finalizeCommandSeq(*m_current);
    }
    if (isControlWord(word)) {
        return toClients(word == "DIAG_START" ? "DIAG_START" : word == "ABORT" ? "ABORT" : "DIAG_END");
    }
    DiagCommand* command = findDiagCommand(name);
    if (command == nullptr) {
        (void)output("DIAG COMMAND ERROR! %s\n", name);
        return kDiagFail;
    }
    if (!m_open) {
        // Its replies would be dropped and it would stay current for ever.
        (void)output("DIAG NOT STARTED! %s\n", name);
        return kDiagFail;
    }
    // Asking again for the command already under way is no abort: it starts over at step 0 with
    // its result and messages cleared.
    if (m_current != nullptr && m_current != command) {
        (void)m_current->stopSequence();
        m_current = nullptr;
        (void)output("The previous running command was aborted.\n");
    }
    // Kept until the command ends, when the requester gets the result too. Empty means there is
    // none, as for a line typed at the terminal.
    m_requester = requester != nullptr ? requester : "";
    m_current = command;
    (void)onCurrentDiagCommandChanged(*command->row());
    (void)command->startSequence();
    return sendDiagSeqRequestMessage(command->destThreadId(0), command->commandName(), 0);
}

unsigned int DiagConsole::onReceiveReply(const char* name, unsigned int step, unsigned int result,
                                         const char* message)
{
    if (m_callback == nullptr || name == nullptr) {
        return kDiagFail;
    }
    // Clients may answer control words as well. These are not in the command table, so without
    // this test each answer would print a command error.
    if (!m_open || isControlWord(DBGC::StringElement(name))) {
        return 0;
    }
    DiagCommand* command = findDiagCommand(name);
    if (command == nullptr) {
        (void)output("DIAG COMMAND ERROR! %s\n", name);
        return kDiagFail;
    }
    // A result that arrives after the command has ended, for example after an abort, is dropped
    // without a message.
    if (!command->isExecuting()) {
        return 0;
    }
    const unsigned int current = static_cast<unsigned int>(command->sequenceNo());
    // At step 2, a reply for step 1 is reported and ignored, and the command goes on waiting.
    // OTHER_THREAD_STEP is accepted at any step.
    if (step != DiagAccessor::OTHER_THREAD_STEP && step != current) {
        (void)output("DIAG SEQ ERROR! %s [received seq = %d]\n", name, static_cast<int>(step));
        return 0;
    }
    return processCommandSeq(*command, static_cast<DiagResult>(result), message);
}

unsigned int DiagConsole::onReceiveOutputMessage(const char* text)
{
    if (text != nullptr) {
        (void)output("%s\n", text);
    }
    return 0;
}

DiagCommand* DiagConsole::findDiagCommand(const char* name)
{
    for (DiagCommand& command : m_commands) {
        if (DBGC::StringElement(name).isEqual(command.commandName(), false)) {
            return &command;
        }
    }
    return nullptr;
}

unsigned int DiagConsole::processCommandSeq(DiagCommand& command, DiagResult result, const char* message)
{
    (void)command.setSequenceResult(result, message);
    // The first failure ends the command: if step 0 of three fails, steps 1 and 2 are not sent.
    if (result != DIAG_RESULT_PASS || command.isLastSequence()) {
        return finalizeCommandSeq(command);
    }
    (void)command.proceedSequence();
    // The step has just been advanced, so after step 0 passes this sends step 1 to the second
    // thread of the row.
    return sendDiagSeqRequestMessage(command.destThreadId(), command.commandName(),
                                     static_cast<unsigned int>(command.sequenceNo()));
}

unsigned int DiagConsole::finalizeCommandSeq(DiagCommand& command)
{
    (void)output("%s: %s", command.diagResult() == DIAG_RESULT_PASS ? "PASS" : "FAIL", command.commandName());
    (void)output(" %s", command.messageStr().c_str());
    (void)output("\n\n");
    // Read before stopSequence() sets it to -1, because the result message carries the step
    // reached.
    const unsigned int lastStep = static_cast<unsigned int>(command.sequenceNo());
    (void)command.stopSequence();
    // Cleared before onDiagCommandFinished() is called, so currentCommand() no longer gives the
    // ended command there.
    if (m_current == &command) {
        m_current = nullptr;
    }
    (void)onDiagCommandFinished(*command.row(), command.diagResult());
    // Each receiver gets the result once: the step threads "A", "B", "A" and the requester "C"
    // give A, B and C.
    std::vector<std::string> receivers;
    for (const char* thread : command.row()->destThreadName) {
        if (thread[0] == '\0') {
            break;
        }
        bool known = false;
        for (const std::string& r : receivers) known = known || r == thread;
        if (!known) receivers.emplace_back(thread);
    }
    // An empty requester counts as known, so no message goes to a thread without a name.
    bool known = m_requester.empty();
    for (const std::string& r : receivers) known = known || r == m_requester;
    if (!known) receivers.push_back(m_requester);
    unsigned int result = 0;
    for (const std::string& receiver : receivers) {
        result |= sendDiagResultMessage(receiver.c_str(), command.commandName(), lastStep,
                                        static_cast<int>(command.diagResult()), command.messageStr().c_str());
    }
    return diagFailed(result) ? kDiagFail : 0;
}

unsigned int DiagConsole::onLowIOWakeup(DBGC::IDebugConsoleLowIO&)
{
    if (m_callback != nullptr) {
        (void)m_callback->onDiagConsoleWakeup(*this);
    }
    return 0;
}

unsigned int DiagConsole::onLowIOPrepared(DBGC::IDebugConsoleLowIO&)
{
    // A new terminal: the last one's unfinished line must not become the
    // start of this one's command. The run itself goes on.
    clearLine();
    (void)output("####--- ZQ4/6/8 Diagnostics ---###\n");
    return 0;
}

unsigned int DiagConsole::onLowIOReceived(DBGC::IDebugConsoleLowIO&)
{
    return parse();
}

}  // namespace DiagFramework
