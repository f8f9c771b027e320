#include "dbgc/config/dbgc_LowIOQtGUI.h"

#include <string.h>

namespace DBGC {

namespace {
const unsigned int kWindowFail = 0x80000000u;
}

LowIOQtGUI::LowIOQtGUI() : QObject(nullptr), m_callback(nullptr)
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
    std::lock_guard<std::mutex> guard(m_lock);
    m_input.clear();
    return 0;
}

void LowIOQtGUI::onKeyInput(QByteArray data)
{
    IDebugConsoleLowIOCallback* callback = m_callback.load();
    if (callback == nullptr) {
        return;
    }
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_input.append(data);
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
    emit sendString(QByteArray(reinterpret_cast<const char*>(buffer), static_cast<int>(size)));
    return 0;
}

unsigned int LowIOQtGUI::runCallback()
{
    IDebugConsoleLowIOCallback* callback = m_callback.load();
    if (callback != nullptr) {
        (void)callback->onLowIOReceived(*this);
    }
    return 0;
}

}  // namespace DBGC
