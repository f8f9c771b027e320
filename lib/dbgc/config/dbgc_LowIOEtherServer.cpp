#include "dbgc/config/dbgc_LowIOEtherServer.h"

#include <string.h>

#include <new>

#include "VCom/VComSocketAddress.h"
#include "VCom/VComTcpServerSocket.h"
#include "jlib/jlib_log.h"

namespace DBGC {

namespace {
const unsigned int kEtherFail = 0x80000000u;
const signed char kClientSession = 1;
}  // namespace

const char* const LowIOEtherServer::kLoopback = "127.0.0.1";
const char LowIOEtherServer::kOverflowMark[] = "\n[output dropped: client too slow]\n";

LowIOEtherServer::LowIOEtherServer(unsigned short port, const char* address)
    : m_port(port),
      m_address(address != nullptr ? address : kLoopback),
      m_callback(nullptr),
      m_socket(nullptr),
      m_dropping(false),
      m_prepared(false),
      m_received(false),
      m_dropped(0)
{
}

LowIOEtherServer::~LowIOEtherServer()
{
    (void)finalize();
}

unsigned int LowIOEtherServer::initialize(IDebugConsoleLowIOCallback& callback)
{
    (void)finalize();
    VCOM::VComTcpServerSocket* socket = new (std::nothrow) VCOM::VComTcpServerSocket(1);
    if (socket == nullptr) {
        return kEtherFail;
    }
    m_callback.store(&callback);
    const unsigned int started = socket->start(0, *this);
    VCOM::VComSocketAddress local;
    unsigned int listening = local.set(NETC_AF_INET, m_address.c_str());
    if ((listening & kEtherFail) == 0) {
        listening = socket->listen(local, m_port);
    }
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        m_socket = socket;
        m_dropping = false;
        m_prepared = false;
        m_received = false;
    }
    // Each failure at its own line: the log tells which call it was.
    if ((started & kEtherFail) != 0) {
        jlib_cfg_dbgbrk("lib/dbgc/config/dbgc_LowIOEtherServer", __LINE__);
        return kEtherFail;
    }
    if ((listening & kEtherFail) != 0) {
        jlib_cfg_dbgbrk("lib/dbgc/config/dbgc_LowIOEtherServer", __LINE__);
        return kEtherFail;
    }
    return 0;
}

unsigned int LowIOEtherServer::finalize()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    VCOM::VComTcpServerSocket* socket = m_socket;
    m_socket = nullptr;
    m_prepared = false;
    m_received = false;
    // Deleting, not stopping: a stopped listener keeps its client and its
    // port; the destructor closes both.
    delete socket;
    return 0;
}

unsigned int LowIOEtherServer::receive(unsigned char* buffer, unsigned int size, unsigned int* received)
{
    if (received != nullptr) {
        *received = 0;
    }
    if (buffer == nullptr || size == 0) {
        return kEtherFail;
    }
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (m_socket == nullptr) {
        return kEtherFail;
    }
    VCOM::IVCom* session = m_socket->getSession(kClientSession);
    if (session == nullptr || !session->isConnected()) {
        return kEtherFail;
    }
    unsigned int count = 0;
    const unsigned int result = session->receive(buffer, size, count);
    if (received != nullptr) {
        *received = count;
    }
    return (result & kEtherFail) != 0 ? kEtherFail : 0;
}

unsigned int LowIOEtherServer::send(const unsigned char* buffer, unsigned int size, unsigned int* sent)
{
    if (sent != nullptr) {
        *sent = 0;
    }
    if (buffer == nullptr || size == 0) {
        return kEtherFail;
    }
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (m_socket == nullptr) {
        return kEtherFail;
    }
    VCOM::IVCom* session = m_socket->getSession(kClientSession);
    if (session == nullptr || !session->isConnected()) {
        return kEtherFail;
    }
    const unsigned int markSize = m_dropping ? static_cast<unsigned int>(sizeof(kOverflowMark) - 1) : 0;
    if (session->getRemainSendBuff() < size + markSize) {
        m_dropping = true;
        m_dropped.fetch_add(1);
        return kEtherFail;
    }
    unsigned int taken = 0;
    if (markSize > 0) {
        (void)session->send(reinterpret_cast<const unsigned char*>(kOverflowMark), markSize, taken);
        m_dropping = false;
    }
    taken = 0;
    const unsigned int result = session->send(buffer, size, taken);
    if (sent != nullptr) {
        *sent = taken;
    }
    return (result & kEtherFail) != 0 ? kEtherFail : 0;
}

unsigned int LowIOEtherServer::runCallback()
{
    bool prepared = false;
    bool received = false;
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        if (m_socket != nullptr) {
            (void)m_socket->runCallback(*this);
        }
        prepared = m_prepared;
        received = m_received;
        m_prepared = false;
        m_received = false;
    }
    IDebugConsoleLowIOCallback* callback = m_callback.load();
    if (callback != nullptr) {
        if (prepared) {
            (void)callback->onLowIOPrepared(*this);
        }
        if (received) {
            (void)callback->onLowIOReceived(*this);
        }
    }
    return 0;
}

unsigned int LowIOEtherServer::wakeup(unsigned short, VCOM::IVCom&)
{
    IDebugConsoleLowIOCallback* callback = m_callback.load();
    if (callback != nullptr) {
        (void)callback->onLowIOWakeup(*this);
    }
    return 0;
}

unsigned int LowIOEtherServer::onConnected(unsigned int, signed char)
{
    return 0;
}

unsigned int LowIOEtherServer::onConnectionFailed(unsigned int, signed char, VCOM::ConnectionError)
{
    return 0;
}

unsigned int LowIOEtherServer::onDisconnected(unsigned int, signed char)
{
    return 0;
}

// The socket events come inside runCallback's pass, under the lock.
unsigned int LowIOEtherServer::onAccepted(unsigned int, signed char, signed char)
{
    m_dropping = false;
    m_prepared = true;
    return 0;
}

unsigned int LowIOEtherServer::onReceived(unsigned int, signed char)
{
    m_received = true;
    return 0;
}

unsigned int LowIOEtherServer::onSent(unsigned int, signed char)
{
    return 0;
}

unsigned int LowIOEtherServer::onCommunicationFailed(unsigned int, signed char, VCOM::CommError)
{
    return 0;
}

}  // namespace DBGC
