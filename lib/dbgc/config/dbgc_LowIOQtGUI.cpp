#include "dbgc/config/dbgc_LowIOQtGUI.h"

#include <string.h>

#include "dbgc/dbgc_stdapi.h"

namespace DBGC {

namespace {
const unsigned int kWindowFail = 0x80000000u;
}

LowIOQtGUI::LowIOQtGUI() : QObject(nullptr), m_callback(nullptr), m_serving(std::thread::id()), m_consoleLineOpen(false)
{
    (void)finalize();
}

LowIOQtGUI::~LowIOQtGUI() {}

unsigned int LowIOQtGUI::initialize(IDebugConsoleLowIOCallback& callback)
{
    (void)finalize();
    m_callback.store(&callback);
    // The window is always ready.
    (void)callback.onLowIOPrepared(*this);
    return 0;
}

unsigned int LowIOQtGUI::finalize()
{
    m_callback.store(nullptr);
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_input.clear();
    }
    // Unfinished printed lines still held are shown, ended, rather than lost.
    std::lock_guard<std::mutex> guard(m_outLock);
    for (const auto& held : m_held) {
        emit sendString(held.second + '\n', m_consoleLineOpen);
    }
    m_held.clear();
    m_consoleLineOpen = false;
    return 0;
}

void LowIOQtGUI::onKeyInput(QByteArray data)
{
    IDebugConsoleLowIOCallback* callback = m_callback.load();
    if (callback == nullptr) {
        return;
    }
    {
        // A copy of the bytes: appended whole to an empty buffer, the array
        // would share its data with the sender's, whose count the console's
        // thread and the GUI's would then change unguarded.
        std::lock_guard<std::mutex> guard(m_lock);
        m_input.append(data.constData(), data.size());
    }
    (void)callback->onLowIOWakeup(*this);
}

unsigned int LowIOQtGUI::receive(unsigned char* buffer, unsigned int size, unsigned int* received)
{
    if (received != nullptr) {
        *received = 0;
    }
    if (m_callback.load() == nullptr || buffer == nullptr || size == 0) {
        return kWindowFail;
    }
    std::lock_guard<std::mutex> guard(m_lock);
    const unsigned int count = size < static_cast<unsigned int>(m_input.size()) ? size
                                                                                : static_cast<unsigned int>(m_input.size());
    memcpy(buffer, m_input.constData(), count);
    m_input.remove(0, static_cast<int>(count));
    if (received != nullptr) {
        *received = count;
    }
    return 0;
}

unsigned int LowIOQtGUI::send(const unsigned char* buffer, unsigned int size, unsigned int* sent)
{
    if (sent != nullptr) {
        *sent = 0;
    }
    if (m_callback.load() == nullptr || buffer == nullptr) {
        return kWindowFail;
    }
    if (sent != nullptr) {
        *sent = size;
    }
    if (size > 0) {
        std::lock_guard<std::mutex> guard(m_outLock);
        show(source(), QByteArray(reinterpret_cast<const char*>(buffer), static_cast<int>(size)));
    }
    return 0;
}

std::thread::id LowIOQtGUI::source() const
{
    // A module's answer is printed on the thread serving the console: it
    // belongs to the console's stream.
    const std::thread::id self = std::this_thread::get_id();
    return !dbgIsPrinting() || self == m_serving.load() ? std::thread::id() : self;
}

void LowIOQtGUI::show(std::thread::id from, const QByteArray& data)
{
    if (from == std::thread::id()) {
        emit sendString(data, false);
        m_consoleLineOpen = !data.endsWith('\n');
        return;
    }
    // A print goes in whole lines, before the console's line while that is
    // open; its unfinished end waits for the rest.
    QByteArray& held = m_held[from];
    held.append(data);
    const int end = held.lastIndexOf('\n') + 1;
    if (end > 0) {
        emit sendString(held.left(end), m_consoleLineOpen);
        held.remove(0, end);
    }
    if (held.isEmpty()) {
        m_held.erase(from);
    }
}

unsigned int LowIOQtGUI::runCallback()
{
    IDebugConsoleLowIOCallback* callback = m_callback.load();
    if (callback != nullptr) {
        m_serving.store(std::this_thread::get_id());
        (void)callback->onLowIOReceived(*this);
        m_serving.store(std::thread::id());
    }
    return 0;
}

}  // namespace DBGC
