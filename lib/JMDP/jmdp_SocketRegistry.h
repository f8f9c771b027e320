// Class-wide map from socket id to the object that owns the socket, guarded
// by one OS semaphore per class. The socket task looks owners up from its
// callbacks; owners register and unregister from their own threads. Never
// call the socket layer while holding the semaphore: its callbacks take it
// with the socket manager lock held.
#ifndef JMDP_SOCKETREGISTRY_H
#define JMDP_SOCKETREGISTRY_H

#include <map>

#include "jlib/jlib_log.h"
#include "oswrap/oswrap.h"
#include "vsock/vsock.h"

namespace JMDP {

template <typename Owner>
class SocketRegistry {
public:
    // One registry per owner class, guarded by the semaphore Owner::kSemaphoreName.
    static SocketRegistry& instance()
    {
        static SocketRegistry registry(Owner::kSemaphoreName);
        return registry;
    }

    // Registered with every socket of the owner class; runs on the socket task.
    static int socketCallback(int socketId, const netc_sock_cb_prm* event)
    {
        instance().dispatch(socketId, event);
        return 0;
    }

    // Opens a UDP socket on port with the local address given as text (into
    // local); the socket id, or a negative code.
    static int openSocket(unsigned short port, const char* localText, netc_addr& local)
    {
        local = netc_addr_any;
        if (localText == nullptr || vsock_pton(NETC_AF_INET, localText, &local) != 0) {
            return VSOCK_E_PARAM;
        }
        netc_sock_cre_prm create = {};
        create.kind = NETC_SOCK_UDP;
        create.port = port;
        create.local = local;
        netc_sock_opt option = {};
        option.flags = NETC_SOCK_OPT_CALLBACK;
        option.callback = socketCallback;
        return vsock_wrappedSocketCreateSock(&create, &option);
    }

    explicit SocketRegistry(const char* semaphoreName) : m_name(semaphoreName), m_semaphore(0) {}

    // Creates the semaphore on first use.
    void ensureSemaphore()
    {
        if (m_semaphore == 0) {
            T_OSF_CSEM record = {nullptr, 0, 1, 1, m_name};
            (void)oswrap_AcreSem(&m_semaphore, &record);
        }
    }

    unsigned int add(int socketId, Owner* owner)
    {
        Guard guard(*this);
        try {
            m_owners[socketId] = owner;
        } catch (...) {
            return 0x80000000u;
        }
        return 0;
    }

    // An entry of another owner is left alone and flagged.
    void remove(int socketId, const Owner* owner)
    {
        Guard guard(*this);
        typename std::map<int, Owner*>::iterator it = m_owners.find(socketId);
        if (it == m_owners.end()) {
            return;
        }
        if (it->second != owner) {
            J_DBGBRK();
            return;
        }
        m_owners.erase(it);
    }

    // Socket task: event 4 goes to onSent, event 5 to onReceived.
    void dispatch(int socketId, const netc_sock_cb_prm* event)
    {
        if (event == nullptr) {
            return;
        }
        Guard guard(*this);
        typename std::map<int, Owner*>::iterator it = m_owners.find(socketId);
        if (it == m_owners.end()) {
            return;
        }
        if (event->event == NETC_SOCK_CB_SEND_UDP) {
            (void)it->second->onSent(event->value);
        } else if (event->event == NETC_SOCK_CB_RECV_UDP) {
            (void)it->second->onReceived(event->value);
        }
    }

private:
    class Guard {
    public:
        explicit Guard(SocketRegistry& r) : m_r(r)
        {
            if (m_r.m_semaphore != 0) {
                (void)oswrap_WaiSem(m_r.m_semaphore);
            }
        }
        ~Guard()
        {
            if (m_r.m_semaphore != 0) {
                (void)oswrap_SigSem(m_r.m_semaphore);
            }
        }

    private:
        SocketRegistry& m_r;
    };

    const char* m_name;
    unsigned short m_semaphore;
    std::map<int, Owner*> m_owners;
};

}  // namespace JMDP

#endif  // JMDP_SOCKETREGISTRY_H
