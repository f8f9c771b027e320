#include "MacBarServer/MacBarServer.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "MacBarServer/macbar_Identity.h"
#include "jlib/jlib_log.h"

namespace MACBAR {

namespace {
const unsigned int kServerFail = 0x80000000u;
const char kOk[] = "OK: END>";
const char kNg[] = "NG: END>";

bool serverFailed(unsigned int code)
{
    return (code & kServerFail) != 0;
}
}  // namespace

MacBarServer::MacBarServer() : m_callback(nullptr), m_lowIO(nullptr), m_length(0), m_overlong(false)
{
    (void)restart();
}

MacBarServer::~MacBarServer() {}

unsigned int MacBarServer::restart()
{
    memset(m_output, 0, sizeof(m_output));
    memset(m_line, 0, sizeof(m_line));
    m_length = 0;
    m_overlong = false;
    return 0;
}

unsigned int MacBarServer::initialize(IMacBarServerCallback& callback, DBGC::IDebugConsoleLowIO& lowIO)
{
    m_callback = &callback;
    m_lowIO = &lowIO;
    if (serverFailed(lowIO.initialize(*this))) {
        J_DEVICELOG("[E] MacBarServer::initialize - Cannot initialize 'Low-level I/O'!\n");
        return kServerFail;
    }
    return 0;
}

unsigned int MacBarServer::finalize()
{
    if (m_lowIO == nullptr) {
        return kServerFail;
    }
    (void)m_lowIO->finalize();
    m_lowIO = nullptr;
    return restart();
}

unsigned int MacBarServer::run()
{
    return m_lowIO == nullptr || serverFailed(m_lowIO->runCallback()) ? kServerFail : 0;
}

unsigned int MacBarServer::output(const char* format, ...)
{
    if (m_lowIO == nullptr || format == nullptr) {
        return kServerFail;
    }
    va_list args;
    va_start(args, format);
    const int n = vsnprintf(m_output, sizeof(m_output), format, args);
    va_end(args);
    if (n < 0) {
        return kServerFail;
    }
    return DBGC::sendToLowIO(*m_lowIO, m_output, static_cast<unsigned int>(strlen(m_output)));
}

unsigned int MacBarServer::parse()
{
    if (m_lowIO == nullptr) {
        return kServerFail;
    }
    for (;;) {
        unsigned char byte = 0;
        unsigned int received = 0;
        if (serverFailed(m_lowIO->receive(&byte, 1, &received)) || received == 0) {
            return 0;
        }
        if (byte == '\r') {
            byte = '\n';
        }
        if (byte >= 32 && byte <= 126) {
            if (m_length < kLineSize) {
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
                // A cut line could write another identity than was sent.
                (void)output("%s", kNg);
            } else if (m_length == 0) {
                return 0;
            } else {
                (void)analyze();
            }
            m_length = 0;
            m_line[0] = '\0';
            m_overlong = false;
        }
    }
}

unsigned int MacBarServer::analyze()
{
    char work[kLineSize + 1];
    memcpy(work, m_line, sizeof(work));
    bool quoted = false;
    for (unsigned int i = 0; i < m_length; ++i) {
        if (work[i] == '"') {
            quoted = !quoted;  // the quote stays part of its token
        } else if (!quoted && (work[i] == ' ' || work[i] == '\t')) {
            work[i] = '\0';
        }
    }
    DBGC::StringElement tokens[kMaxTokens + 1];
    unsigned int count = 0;
    for (unsigned int pos = 0; pos < m_length && count < kMaxTokens;) {
        if (work[pos] == '\0') {
            ++pos;
            continue;
        }
        if (work[pos] == '#' || work[pos] == ';' || work[pos] == ':') {
            break;
        }
        tokens[count++] = &work[pos];
        pos += static_cast<unsigned int>(strlen(&work[pos]));
    }
    if (count == 0) {
        return 0;
    }
    if (count >= kMaxTokens) {
        return output("%s", kNg);
    }
    return runCommand(count, tokens);
}

unsigned int MacBarServer::runCommand(unsigned int count, const DBGC::StringElement* tokens)
{
    const DBGC::StringElement& command = tokens[0];
    const DBGC::StringElement none;
    const DBGC::StringElement& operation = count > 1 ? tokens[1] : none;
    const char* reply = kNg;
    char text[32];
    if (command == "PRONAME" && operation == "GET") {
        return output("OK:%-10s END>", macbar_GetProductName().c_str());
    }
    if (command == "MACADR") {
        if (operation == "CLEAR" && count > 2) {
            const unsigned int index = tokens[2].dec2UInt();
            reply = index != 0 && macbar_ClearMACAddress(index) == 0 ? kOk : kNg;
        } else if (operation == "WRITE" && count > 3) {
            const unsigned int index = tokens[2].dec2UInt();
            reply = index != 0 && macbar_WriteMACAddress(index, tokens[3].c_str()) == 0 ? kOk : kNg;
        } else if (operation == "GET" && macbar_GetMACAddress(text, 13) == 0) {
            return output("OK:%s END>", text);
        }
    } else if (command == "ESERI") {
        if (operation == "GET" && macbar_GetESerial(text, 17) == 0) {
            return output("OK:%s END>", text);
        }
        if (operation == "WRITE" && count > 2) {
            reply = macbar_WriteESerial(tokens[2].c_str()) == 0 ? kOk : kNg;
        } else if (operation == "CLEAR") {
            reply = macbar_ClearESerial() == 0 ? kOk : kNg;
        }
    }
    return output("%s", reply);
}

unsigned int MacBarServer::onLowIOWakeup(DBGC::IDebugConsoleLowIO&)
{
    if (m_callback != nullptr) {
        (void)m_callback->onMacBarServerWakeup(*this);
    }
    return 0;
}

unsigned int MacBarServer::onLowIOPrepared(DBGC::IDebugConsoleLowIO&)
{
    // A new client: the last one's unfinished line must not become the
    // start of this one's command.
    return restart();
}

unsigned int MacBarServer::onLowIOReceived(DBGC::IDebugConsoleLowIO&)
{
    return parse();
}

}  // namespace MACBAR
