/* Inside of the socket layer: descriptor table, socket records, manager,
   core operations and the socket task. Only the layer and its tests include
   this header. */
#ifndef VSOCK_VSOCK_INTERNAL_H
#define VSOCK_VSOCK_INTERNAL_H

#include "oswrap/oswrap.h"
#include "vsock/vsock.h"

#include <sys/socket.h>

#ifdef __cplusplus
extern "C" {
#endif

#define VSOCK_DESC_MAX      32
#define VSOCK_SOCK_MAX      64
#define VSOCK_POLL_MAX      (VSOCK_DESC_MAX + 1)
#define VSOCK_TCP_RXBUF     2048
#define VSOCK_UDP_RING      2048 /* words */
#define VSOCK_UDP_RXBUF     2048
#define VSOCK_WAKE_DRAIN    1500

/* ---- Descriptor layer ------------------------------------------------------ */

struct vsock_sock_manage;

typedef struct {
    uint32_t inUse;
    int descriptor;
    struct vsock_sock_manage* owner;
    int32_t ownerId;
    netc_addr local;
} vsock_wrap_sock;

/* ---- Socket records ----------------------------------------------------------- */

#define VSOCK_SOCK_FREE     0u
#define VSOCK_SOCK_RESERVED 1u
#define VSOCK_SOCK_ACTIVE   3u

#define VSOCK_ROLE_NONE         0u
#define VSOCK_ROLE_UDP          1u
#define VSOCK_ROLE_TCP_CLIENT   2u
#define VSOCK_ROLE_TCP_LISTEN   3u
#define VSOCK_ROLE_TCP_ACCEPTED 4u

#define VSOCK_OP_IDLE     0u
#define VSOCK_OP_RUNNING  2u
#define VSOCK_OP_DONE     3u
#define VSOCK_OP_RESULT   4u

#define VSOCK_CONNECT_IDLE       0u
#define VSOCK_CONNECT_CONNECTING 2u
#define VSOCK_CONNECT_CONNECTED  3u
#define VSOCK_CONNECT_FAILED     4u

#define VSOCK_ACCEPT_IDLE     0u
#define VSOCK_ACCEPT_WAITING  1u
#define VSOCK_ACCEPT_ACCEPTED 2u

#define VSOCK_RXCOND_READY    2u
#define VSOCK_RXCOND_UNTOLD   3u

typedef struct {
    uint32_t state;           /* 0 idle, 2 sending, 3 all sent, 4 result waiting */
    const uint8_t* data;
    uint32_t length;
    int32_t count;            /* bytes sent so far, or the result */
    uint32_t timerRunning;
    T_OSF_SVC_MSTIMER timer;
    const void* context;
} vsock_send_block;

typedef struct {
    uint32_t state;           /* 0 idle, 2 armed, 3 result waiting */
    uint8_t buffer[VSOCK_TCP_RXBUF];
    uint8_t* data;
    int32_t result;
    uint32_t length;
    uint32_t timerRunning;
    T_OSF_SVC_MSTIMER timer;
    const void* context;
} vsock_recv_block;

typedef struct {
    uint32_t state;           /* 0 idle, 1 waiting, 2 accepted */
    uint32_t timerRunning;
    T_OSF_SVC_MSTIMER timer;
    netc_endpoint peer;
    int32_t acceptedIndex;
    netc_endpoint* endpointOut;
    const void* context;
    uint32_t liveConnections;
} vsock_accept_block;

typedef struct {
    uint32_t state;           /* 2 ready, 3 reported to nobody */
    int32_t lastResult;
    uint32_t ring[VSOCK_UDP_RING];
    uint32_t readIndex;
    uint32_t writeIndex;
    uint8_t buffer[VSOCK_UDP_RXBUF];
} vsock_rx_udp_condition;

typedef struct vsock_sock {
    uint32_t state;
    netc_sock_cre_prm cre;
    netc_sock_opt opt;
    int32_t descIndex;
    uint32_t role;
    union {
        struct {
            vsock_send_block send;
            netc_endpoint dest;
            vsock_rx_udp_condition rx;
        } udp;
        struct {
            vsock_send_block send;
            vsock_recv_block recv;
            uint32_t connectState;
            int32_t connectResult;
            struct vsock_sock* listener;
        } tcp;
        struct {
            vsock_accept_block accept;
        } listen;
    } u;
} vsock_sock;

/* ---- Socket manager ------------------------------------------------------------ */

typedef int32_t (*vsock_lock_fn)(uint16_t which, uint16_t enter);
typedef int32_t (*vsock_event_fn)(struct vsock_sock_manage* mng, int id, vsock_sock* sock, uint8_t event);

typedef struct {
    vsock_sock* (*getElement)(int index);
    int32_t (*close)(struct vsock_sock_manage* mng, int id, void* reserved);
    vsock_event_fn onUdpReadable;
    vsock_event_fn onUdpWritable;
    vsock_event_fn onListenReadable;
    vsock_event_fn onAcceptedReadable;
    vsock_event_fn onAcceptedWritable;
    vsock_event_fn onClientReadable;
    vsock_event_fn onClientWritable;
    vsock_event_fn onClientException;
} vsock_sock_manage_ops;

typedef struct vsock_sock_manage {
    uint32_t initialised;
    uint32_t count;
    vsock_sock* records;
    vsock_lock_fn lock;
    const vsock_sock_manage_ops* ops;
} vsock_sock_manage;

/* ---- Descriptor layer functions --------------------------------------------------- */

int32_t vsock_wrap_startup(void);
int32_t vsock_wrap_cleanup(void);
int32_t vsock_wrapSetOwnerSocketInfo(int index, vsock_sock_manage* mng, int32_t id);
int32_t vsock_wrapGetOwnerSocketInfo(int index, vsock_sock_manage** mng, int32_t* id);
int32_t vsock_socketApiWrapperResetWaitEvent(uint32_t* flag);
int32_t vsock_socketApiWrapperAddWaitEvent(int index, const uint8_t* rd, const uint8_t* wr, const uint8_t* ex);
int32_t vsock_socketApiWrapperGetEvent(int index, uint8_t* rd, uint8_t* wr, uint8_t* ex);
/* The task, under the manager lock, once its poll array is built. */
void vsock_socketApiWrapperBeginWait(void);
int32_t vsock_socketApiWrapperWaitEvent(int32_t timeoutMs);
int32_t vsock_socketApiWrapperSetEvent(const void* unused);

int32_t vsock_wrapCreateSock(int* index, const netc_sock_cre_prm* prm, const netc_sock_opt* opt);
/* Under the manager lock: returns once the task polls no descriptor it
   took before the call (at once on the task itself, which is not polling). */
void vsock_wrapLeavePoll(void);
/* Closes the descriptor after vsock_wrapLeavePoll, so that its port is free
   when this returns. */
int32_t vsock_wrapDeleteSock(int index);
int32_t vsock_wrapAccept(int index, netc_endpoint* peer, int* newIndex);
int32_t vsock_wrapConnect(int index, const netc_endpoint* remote);
int32_t vsock_wrapGetConnectResult(int index);
int32_t vsock_wrapSendTcp(int index, const void* data, uint32_t length, uint32_t* count);
int32_t vsock_wrapRecvTcp(int index, void* buffer, uint32_t size, uint32_t* count);
/* 1 when the connection's peer has ended it, 0 while it is open. */
int32_t vsock_wrapPeerEnded(int index);
int32_t vsock_wrapSendUdp(int index, const void* data, uint32_t length, const netc_endpoint* dest, uint32_t* count);
/* A datagram longer than size is consumed and answered VSOCK_E_BUFSIZE
   with its real length in count. */
int32_t vsock_wrapRecvUdp(int index, void* buffer, uint32_t size, netc_endpoint* sender, uint32_t* count);
int32_t vsock_wrap_shutdown(int index, int how);
int32_t vsock_wrapAddMulticast(int index, const netc_addr* local, const netc_addr* group);
int32_t vsock_wrapDelMulticast(int index, const netc_addr* local, const netc_addr* group);
int32_t vsock_wrapGetLocalAddr(int ifNumber, uint32_t family, netc_ifaddr* out, uint32_t capacity);
/* Endpoint and socket address conversion (VSOCK_E_PARAM for other families). */
int32_t vsock_endpointToSockaddr(const netc_endpoint* ep, struct sockaddr_storage* sa, socklen_t* len);
int32_t vsock_sockaddrToEndpoint(const struct sockaddr* sa, netc_endpoint* ep);
/* Descriptor of an entry, -1 when free (tests). */
int vsock_wrapGetDescriptor(int index);

/* ---- Manager functions --------------------------------------------------------------- */

vsock_sock* _socketManageGetElement(vsock_sock_manage* mng, int index);
int32_t vsock_sockManageInitialize(vsock_sock_manage* mng);
int32_t vsock_sockManageLock(vsock_sock_manage* mng, uint16_t which, uint16_t enter);
vsock_sock* vsock_sockManageGetSocket(vsock_sock_manage* mng, int id);
int32_t vsock_sockManageToSelfId(vsock_sock_manage* mng, int descIndex);
int32_t vsock_sockManageGetFree(vsock_sock_manage* mng, int* id);
int32_t vsock_sockManageGetFreeAccept(vsock_sock_manage* mng, int* id);
int32_t _isActive(vsock_sock_manage* mng, int id);
int32_t _sock_isActive(const vsock_sock* sock);
int32_t _sock_isFree(const vsock_sock* sock);
int32_t _sock_isFreeForCreate(const vsock_sock* sock);
int32_t vsock_sockManageSocketIsActive(vsock_sock_manage* mng, int id);
int32_t vsock_sock_isFree(vsock_sock_manage* mng, int id);
int32_t vsock_sock_setConfig(vsock_sock* sock, const netc_sock_cre_prm* prm, const netc_sock_opt* opt);
int32_t vsock_sock_setOption(vsock_sock_manage* mng, int id, const netc_sock_opt* opt);
int32_t vsock_sock_createAccept(vsock_sock_manage* mng, int id, const netc_endpoint* peer, int descIndex,
                                int listenerId);
int32_t vsock_sock_create(vsock_sock_manage* mng, int id, int descIndex);
netc_sock_callback vsock_sock_getCallback(vsock_sock_manage* mng, int id);
int32_t vsock_socketGetWaitEvent(const vsock_sock* sock, uint8_t* rd, uint8_t* wr, uint8_t* ex);
int32_t vsock_socketManageSocketProcess(vsock_sock_manage* mng, int id, const uint8_t* rd, const uint8_t* wr,
                                        const uint8_t* ex);
/* The same dispatch for a caller that holds the manager lock. Its log
   lines wait for vsock_writeHeldLog, called once the lock is released: a
   line goes to the debug print channels, and a channel (a TCP console)
   sends through this layer, under a lock of its own. */
int32_t vsock_socketManageSocketProcessLocked(vsock_sock_manage* mng, int id, const uint8_t* rd,
                                              const uint8_t* wr, const uint8_t* ex);
void vsock_writeHeldLog(void);
int32_t vsock_socketManageSocketClose(vsock_sock_manage* mng, int id, void* reserved);
int32_t vsock_sockManageReset(vsock_sock_manage* mng);
int32_t vsock_wrappedSocketGetSocketManage(vsock_sock_manage** mng);
/* The process manager's operations table and its record lookup. */
const vsock_sock_manage_ops* vsock_sockManageDefaultOps(void);
vsock_sock* vsock_sockManageGetElementDefault(int index);

/* ---- Core operations (caller side, under the manager lock) ----------------------------- */

int32_t vsock_sock_core_create(vsock_sock_manage* mng, int id, const netc_sock_cre_prm* prm,
                               const netc_sock_opt* opt, void* user);
int32_t vsock_sock_core_connect(vsock_sock_manage* mng, int id, const netc_endpoint* remote, int32_t timeoutMs,
                                const void* context);
int32_t vsock_sock_core_accept(vsock_sock_manage* mng, int id, netc_endpoint* peer, int32_t timeoutMs,
                               const void* context);
int32_t vsock_sock_core_sendTcp(vsock_sock_manage* mng, int id, const void* data, uint32_t length,
                                int32_t timeoutMs, const void* context);
int32_t vsock_sock_core_recvTcp(vsock_sock_manage* mng, int id, void* buffer, uint32_t length,
                                int32_t timeoutMs, const void* context);
int32_t vsock_sock_core_peerEnded(vsock_sock_manage* mng, int id);
int32_t vsock_wrappedSocketSocketSendUdp(vsock_sock_manage* mng, int id, const void* data, uint32_t length,
                                         const netc_endpoint* dest, int32_t timeoutMs);
int32_t vsock_sock_core_sendUdp(vsock_sock_manage* mng, int id, const void* data, uint32_t length,
                                const netc_endpoint* dest, int32_t timeoutMs, const void* context);
int32_t vsock_socketManageGetUdpRxPacket(vsock_sock_manage* mng, int id, void* buffer, uint32_t size,
                                         netc_endpoint* sender);
uint8_t* vsock_sock_core_getRxBuf(vsock_sock_manage* mng, int id, uint32_t* size);
int32_t vsock_sockMng_addMulticast(vsock_sock_manage* mng, int ifNumber, const netc_addr* group);
int32_t vsock_sockMng_delMulticast(vsock_sock_manage* mng, int ifNumber, const netc_addr* group);
int32_t _sock_core_close(vsock_sock* sock);

int32_t vsock_rxUdpConditionSetRxPacket(vsock_rx_udp_condition* cond, const void* payload, uint32_t length,
                                        const netc_endpoint* sender);
int32_t vsock_rxUdpConditionGetRxPacket(vsock_rx_udp_condition* cond, void* buffer, uint32_t size,
                                        netc_endpoint* sender);
int32_t _sock_setTimerMs(int32_t timeoutMs, T_OSF_SVC_MSTIMER* timer, uint32_t* running);
int32_t _sock_chkTimerMs(int32_t timeoutMs, T_OSF_SVC_MSTIMER* timer, uint32_t* running);

/* ---- Socket task --------------------------------------------------------------------------- */

int32_t vsock_socketTsk_startup(void);
int32_t vsock_socketTsk_IsReady(void);
int32_t vsock_socketTsk_terminate(int32_t (*callback)(void));
void vsock_socketTsk_main(void* argument);
int32_t vsock_socketTsk_setWaitEvents(void);
int32_t vsock_socketTsk_dispatchEvents(void);

void _module_setStateCallback(void* callback);
void* _module_getStateCallback(void);
/* Module state: 0 stopped, 1 starting, 2 running. */
uint32_t vsock_moduleState(void);

#define VSOCK_MODULE_STOPPED  0u
#define VSOCK_MODULE_STARTING 1u
#define VSOCK_MODULE_RUNNING  2u

#ifdef __cplusplus
}
#endif

#endif /* VSOCK_VSOCK_INTERNAL_H */
