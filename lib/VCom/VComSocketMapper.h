// Process-wide table from socket-layer socket ids to socket objects; it
// hands each socket-layer event to its object under the lock "SEM_SMAP".
#ifndef VCOM_VCOMSOCKETMAPPER_H
#define VCOM_VCOMSOCKETMAPPER_H

#include "vsock/vsock.h"

#include <vector>

namespace VCOM {

class VComAbstractSocket;

class VComSocketMapper {
public:
    static const int kSlots = 64;

    VComSocketMapper();
    virtual ~VComSocketMapper();

    // The slot number, or 0x80000000 when all are used.
    unsigned int addSocket(VComAbstractSocket& socket);
    int SocketIdToHandle(int socketId) const;
    unsigned int deleteSocket(int socketId);
    unsigned int runCallback(int socketId, const netc_sock_cb_prm& prm);
    unsigned int enterCriticalSection() const;
    unsigned int leaveCriticalSection() const;
    // Connections accepted for a listener no longer in the table: nobody
    // serves them, and each keeps its listener (and port) open. Closed by
    // the caller, outside the socket layer's callbacks.
    std::vector<int> takeOrphans();

    VComSocketMapper(const VComSocketMapper&) = delete;
    VComSocketMapper& operator=(const VComSocketMapper&) = delete;

private:
    VComAbstractSocket* m_Slots[kSlots];
    std::vector<int> m_Orphans;
    unsigned short m_Sem;
    bool m_SemCreated;
};

VComSocketMapper& getSocketMapper();

}  // namespace VCOM

#endif  // VCOM_VCOMSOCKETMAPPER_H
