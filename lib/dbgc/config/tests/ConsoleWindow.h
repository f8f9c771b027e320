// What the debug console's window would show, fed through the window
// channel of a debug console thread: for tests that type lines and read
// the answers.
#ifndef DBGC_CONFIG_TESTS_CONSOLEWINDOW_H
#define DBGC_CONFIG_TESTS_CONSOLEWINDOW_H

#include <QByteArray>
#include <QObject>

#include <memory>
#include <mutex>
#include <regex>
#include <string>

#include "dbgc/config/dbgc_DebugConsoleThread.h"
#include "dbgc/config/dbgc_LowIOQtGUI.h"
#include "zqtest/Wait.h"

namespace consoletest {

// What the window would show.
class Window {
public:
    explicit Window(DBGC::DebugConsoleThread& thread)
        : m_io(static_cast<DBGC::LowIOQtGUI*>(thread.getDebugConsoleForQtGUI())), m_shown(std::make_shared<Shown>())
    {
        // Any thread prints until the console is gone, which is after this
        // object: what the slot touches is shared with it.
        std::shared_ptr<Shown> shown = m_shown;
        m_connection =
            QObject::connect(m_io, &DBGC::LowIOQtGUI::sendString, [shown](QByteArray data, bool beforeOpenLine) {
                std::lock_guard<std::mutex> guard(shown->lock);
                show(shown->text, data, beforeOpenLine);
            });
    }
    // Puts output of the channel where the window puts it: at the end, or
    // before the last line.
    static void show(std::string& text, const QByteArray& data, bool beforeOpenLine)
    {
        const size_t lastLine = text.rfind('\n');
        const size_t at = !beforeOpenLine ? text.size() : lastLine == std::string::npos ? 0 : lastLine + 1;
        text.insert(at, data.constData(), static_cast<size_t>(data.size()));
    }
    ~Window() { QObject::disconnect(m_connection); }
    void type(const char* line) { m_io->onKeyInput(QByteArray(line)); }
    // Everything shown up to and including text, removed.
    std::string until(const std::string& text)
    {
        std::string out;
        const bool seen = zqtest::waitUntil([&] {
            std::lock_guard<std::mutex> guard(m_shown->lock);
            const size_t at = m_shown->text.find(text);
            if (at == std::string::npos) return false;
            out = m_shown->text.substr(0, at + text.size());
            m_shown->text.erase(0, at + text.size());
            return true;
        });
        if (!seen) {
            std::lock_guard<std::mutex> guard(m_shown->lock);
            return "<missing: " + text + "> shown: " + m_shown->text;
        }
        return out;
    }
    // Types a line and returns what it showed from its echo up to the next
    // prompt, without the log lines of the process (the window is a
    // channel of the debug prints too).
    std::string command(const char* line, const char* prompt)
    {
        type(line);
        std::string shown = withoutLogLines(until(std::string(prompt) + ">"));
        const size_t echo = shown.rfind(line);
        return echo == std::string::npos ? shown : shown.substr(echo);
    }
    // The window shows printed lines whole: a log line is a line of its own
    // that starts with its source (file, line number in brackets) or its
    // kind ("[i] ").
    static std::string withoutLogLines(const std::string& text)
    {
        static const std::regex logLine("([^\t\n]*\t\\[ *[0-9]+\\]:\t|\\[[A-Za-z]\\] )[^\n]*\n");
        std::string rest;
        for (size_t from = 0; from < text.size();) {
            const size_t newline = text.find('\n', from);
            const size_t end = newline == std::string::npos ? text.size() : newline + 1;
            if (!std::regex_match(text.begin() + static_cast<std::ptrdiff_t>(from),
                                  text.begin() + static_cast<std::ptrdiff_t>(end), logLine)) {
                rest.append(text, from, end - from);
            }
            from = end;
        }
        return rest;
    }

private:
    struct Shown {
        std::mutex lock;
        std::string text;
    };
    DBGC::LowIOQtGUI* m_io;
    std::shared_ptr<Shown> m_shown;
    QMetaObject::Connection m_connection;
};

}  // namespace consoletest

#endif  // DBGC_CONFIG_TESTS_CONSOLEWINDOW_H
