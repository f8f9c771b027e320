#include "dbgc/dbgc_DebugConsole.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "dbgc/dbgc_stdapi.h"
#include "jlib/jlib_log.h"

namespace DBGC {

namespace {
const unsigned int kConsoleFail = 0x80000000u;
const unsigned char kBS = 0x08;
const unsigned char kDEL = 0x7F;
const unsigned char kLF = 0x0A;
const unsigned char kCR = 0x0D;

bool failed(unsigned int code)
{
    return (code & kConsoleFail) != 0;
}

bool isComment(char c)
{
    return c == '#' || c == ';' || c == ':';
}
}  // namespace

DebugConsole::DebugConsole()
    : m_callback(nullptr),
      m_lowIO(nullptr),
      m_table(nullptr),
      m_count(0),
      m_current(0),
      m_length(0),
      m_previousLength(0),
      m_overlong(false),
      m_openingSource(nullptr)
{
    (void)restart();
}

DebugConsole::~DebugConsole() {}

unsigned int DebugConsole::initialize(IDebugConsoleCallback& callback, IDebugConsoleLowIO& lowIO,
                                      const DBG_MODULE_INFO* table, unsigned int count)
{
    if (m_lowIO != nullptr || table == nullptr || count == 0) {
        return kConsoleFail;
    }
    m_callback = &callback;
    m_lowIO = &lowIO;
    m_table = table;
    m_count = count;
    if (failed(lowIO.initialize(*this))) {
        J_DEVICELOG("[E] DebugConsole::initialize - Cannot initialize 'Low-level I/O'!\n");
        return kConsoleFail;
    }
    return 0;
}

unsigned int DebugConsole::finalize()
{
    if (m_lowIO == nullptr) {
        return kConsoleFail;
    }
    (void)m_lowIO->finalize();
    m_lowIO = nullptr;
    (void)restart();
    return 0;
}

void DebugConsole::clearLine()
{
    memset(m_line, 0, sizeof(m_line));
    m_length = 0;
    m_overlong = false;
}

unsigned int DebugConsole::restart()
{
    m_current = 0;
    clearLine();
    memset(m_previous, 0, sizeof(m_previous));
    memset(m_output, 0, sizeof(m_output));
    m_previousLength = 0;
    return 0;
}

unsigned int DebugConsole::run()
{
    if (m_lowIO == nullptr || failed(m_lowIO->runCallback())) {
        return kConsoleFail;
    }
    return 0;
}

unsigned int DebugConsole::startOutput()
{
    return static_cast<unsigned int>(dbgEnterCriticalSection());
}

unsigned int DebugConsole::endOutput()
{
    return static_cast<unsigned int>(dbgLeaveCriticalSection());
}

unsigned int sendToLowIO(IDebugConsoleLowIO& lowIO, const char* data, unsigned int size)
{
    unsigned int result = 0;
    while (size > 0) {
        unsigned int sent = 0;
        const unsigned int sendResult = lowIO.send(reinterpret_cast<const unsigned char*>(data), size, &sent);
        const unsigned int flushResult = lowIO.flush();
        result = failed(sendResult) ? sendResult : flushResult;
        // A channel that takes nothing without an error would loop for ever.
        if (failed(result) || sent >= size || sent == 0) {
            break;
        }
        data += sent;
        size -= sent;
    }
    return result;
}

unsigned int DebugConsole::sendBytes(const char* data, unsigned int size)
{
    return m_lowIO == nullptr ? kConsoleFail : sendToLowIO(*m_lowIO, data, size);
}

unsigned int DebugConsole::output(const char* format, ...)
{
    if (m_lowIO == nullptr || format == nullptr) {
        return kConsoleFail;
    }
    va_list args;
    va_start(args, format);
    const int n = vsnprintf(m_output, sizeof(m_output), format, args);
    va_end(args);
    if (n < 0) {
        return kConsoleFail;
    }
    return sendBytes(m_output, static_cast<unsigned int>(strlen(m_output)));
}

unsigned int DebugConsole::prompt()
{
    const char* name = m_table != nullptr && m_current < m_count && m_table[m_current].name != nullptr
                           ? m_table[m_current].name
                           : "";
    return output("%s>", name);
}

unsigned int DebugConsole::parse()
{
    if (m_lowIO == nullptr) {
        return kConsoleFail;
    }
    for (;;) {
        unsigned char byte = 0;
        unsigned int received = 0;
        const unsigned int rc = m_lowIO->receive(&byte, 1, &received);
        if (failed(rc) || received == 0 || m_lowIO == nullptr) {
            return 0;
        }
        // Echo.
        if (byte == kBS || byte == kDEL) {
            if (m_length > 0) {
                static const char erase[] = {static_cast<char>(kBS), ' ', static_cast<char>(kBS)};
                (void)sendBytes(erase, sizeof(erase));
            }
        } else if (byte == kCR) {
            byte = kLF;
            (void)sendBytes("\r\n", 2);
        } else {
            const char c = static_cast<char>(byte);
            (void)sendBytes(&c, 1);
        }
        // Edit.
        if (byte >= 0x20 && byte <= 0x7E) {
            if (m_length < kLineSize - 1) {
                m_line[m_length++] = static_cast<char>(byte);
                m_line[m_length] = '\0';
            } else {
                m_overlong = true;
            }
            continue;
        }
        if (byte == kBS || byte == kDEL) {
            if (m_length > 0) {
                m_line[--m_length] = '\0';
            }
            continue;
        }
        if (byte != kLF) {
            continue;
        }
        // A finished line.
        if (m_overlong) {
            // Cut, it could name another address or value than was typed.
            (void)output("Error: line too long (at most %u characters)\n", kLineSize - 1);
            m_overlong = false;
            m_length = 0;
            m_line[0] = '\0';
            (void)prompt();
            continue;
        }
        if (m_length == 0) {
            (void)prompt();
            m_length = 0;
            return 0;
        }
        if (m_length == 2 && m_line[0] == '!' && m_line[1] == '!') {
            memcpy(m_line, m_previous, sizeof(m_line));
            m_length = m_previousLength;
            (void)prompt();
            if (m_length > 0) {
                (void)sendBytes(m_line, m_length);
            }
            return 0;
        }
        memcpy(m_previous, m_line, sizeof(m_previous));
        m_previousLength = m_length;
        (void)analyze();
        (void)prompt();
        m_length = 0;
        m_line[0] = '\0';
    }
}

unsigned int DebugConsole::analyze()
{
    char work[kLineSize];
    memcpy(work, m_line, sizeof(work));
    const unsigned int length = m_length < kLineSize ? m_length : kLineSize - 1;
    work[length] = '\0';

    bool quoted = false;
    for (unsigned int i = 0; i < length; ++i) {
        if (work[i] == '"') {
            quoted = !quoted;
            work[i] = '\0';
        } else if (!quoted && (work[i] == ' ' || work[i] == '\t')) {
            work[i] = '\0';
        }
    }

    StringElement tokens[kMaxTokens + 1];
    unsigned int count = 0;
    unsigned int pos = 0;
    while (pos < length) {
        if (count >= kMaxTokens || isComment(work[pos])) {
            break;
        }
        const unsigned int start = pos;
        while (pos < length && work[pos] != '\0') {
            ++pos;
        }
        if (pos > start) {
            tokens[count++] = &work[start];
        }
        ++pos;  // past the terminator
    }
    tokens[count] = StringElement();

    if (count == 0) {
        return 0;
    }
    if (count >= kMaxTokens) {
        (void)output("Error: too many parameters\n");
        return 0;
    }
    const StringElement& first = tokens[0];
    if (first == "..") {
        m_current = 0;
    } else if (first == "restart") {
        (void)restart();
    } else if (first == "log") {
        (void)cmdLog(count, tokens);
    } else if (*first == '/' && first.length() > 1) {
        const StringElement module(first.c_str() + 1);
        (void)runCommand(module, count - 1, tokens + 1);
    } else if (*first == '/') {
        // a "/" alone names nothing
    } else {
        const int row = findModule(first);
        if (row >= 0) {
            m_current = static_cast<unsigned int>(row);
        } else {
            (void)runCommand(StringElement(m_table[m_current].name), count, tokens);
        }
    }
    return 0;
}

int DebugConsole::findModule(const StringElement& name) const
{
    for (unsigned int i = 0; m_table != nullptr && i < m_count; ++i) {
        if (name.isEqual(m_table[i].name, false)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

unsigned int DebugConsole::runCommand(const StringElement& module, unsigned int argc, const StringElement* argv)
{
    const int row = findModule(module);
    if (row < 0 || m_table[row].function == nullptr) {
        (void)output("Error: command not found!\n");
        return 0;
    }
    const unsigned int result = m_table[row].function(*this, argc, argv);
    if (failed(result)) {
        (void)output("Error: Module=%s, ResultCode=%d(0x%08X)\n", module.c_str(), static_cast<int>(result), result);
    }
    return 0;
}

unsigned int DebugConsole::cmdLog(unsigned int argc, const StringElement* /*argv*/)
{
    if (argc != 1) {
        (void)output("Error: argument\n");
    }
    return 0;
}

unsigned int DebugConsole::onLowIOWakeup(IDebugConsoleLowIO& /*lowIO*/)
{
    if (m_callback != nullptr) {
        (void)m_callback->onDebugConsoleWakeup(*this);
    }
    return 0;
}

unsigned int DebugConsole::onLowIOPrepared(IDebugConsoleLowIO& /*lowIO*/)
{
    // A new client: the last one's unfinished line must not become the
    // start of this one's command.
    clearLine();
    (void)dbgOpening(*this);
    (void)prompt();
    return 0;
}

unsigned int DebugConsole::onLowIOReceived(IDebugConsoleLowIO& /*lowIO*/)
{
    return parse();
}

unsigned int dbgOpening(DebugConsole& console)
{
    OpeningInfo info;
    if (console.openingInfoSource() != nullptr) {
        console.openingInfoSource()(info);
    }
    (void)console.startOutput();
    (void)console.output("\n");
    (void)console.output("== JOLVAR %s Debug Monitor\n", info.productName.c_str());
    (void)console.output("==\n");
    (void)console.output("== Boot Loader Version : %s\n", info.bootVersion.c_str());
    (void)console.output("== Kernel Version      : %s\n", info.kernelVersion.c_str());
    (void)console.output("== Program Version     : %s\n", info.programVersion.c_str());
    (void)console.output("==\n");
    (void)console.output("== [?]  Help Display\n");
    (void)console.output("\n");
    (void)console.endOutput();
    return 0;
}

}  // namespace DBGC
