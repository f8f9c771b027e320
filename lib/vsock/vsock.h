/* The socket layer: every TCP and UDP socket of the process runs on one
   socket task, "VSOCK". Requests finish at once or are accepted as pending
   (VSOCK_E_PENDING) and reported later to the owner's callback, which runs
   with the manager lock held and must only record the event.
   Every function returns a 32-bit code; bit 31 set means failure. */
#ifndef VSOCK_VSOCK_H
#define VSOCK_VSOCK_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Result codes -------------------------------------------------------- */

#define VSOCK_E_OK          0
#define VSOCK_E_SYSTEM      ((int32_t)0xFACE0000u) /* any other system failure */
#define VSOCK_E_PARAM       ((int32_t)0xFACE0001u) /* bad argument */
#define VSOCK_E_NOTEXIST    ((int32_t)0xFACE0002u) /* socket not open, no descriptor or interface */
#define VSOCK_E_OBJ         ((int32_t)0xFACE0003u) /* wrong state, module not running, connection failure */
#define VSOCK_E_NORESOURCE  ((int32_t)0xFACE0004u) /* no free record or descriptor, ring full */
#define VSOCK_E_PENDING     ((int32_t)0xFACE0005u) /* accepted, result follows as an event */
#define VSOCK_E_TIMEOUT     ((int32_t)0xFACE0006u) /* the operation's time-out passed */
#define VSOCK_E_BUFSIZE     ((int32_t)0xFACE0007u) /* buffer smaller than the datagram */
#define VSOCK_E_NODATA      ((int32_t)0xFACE0008u) /* no datagram waiting */
#define VSOCK_E_FAIL        ((int32_t)0x80000000u) /* text conversion, interface listing, module start */

/* ---- Shared records -------------------------------------------------------- */

typedef enum {
    NETC_AF_NONE = 0,  /* no family: the any address */
    NETC_AF_INET = 4,
    NETC_AF_INET6 = 6
} _E_NETC_AF;

/* An address: network byte order; IPv4 fills the first 4 bytes. */
typedef struct {
    uint32_t family;
    uint8_t addr[16];
    uint32_t scope_id;
} netc_addr;

extern const netc_addr netc_addr_any;

/* An address with its port (host order). Inside an endpoint the scope id is
   held in network byte order. */
typedef struct {
    uint16_t port;
    netc_addr addr;
} netc_endpoint;

#define NETC_SOCK_UDP        0u
#define NETC_SOCK_TCP_SERVER 1u
#define NETC_SOCK_TCP_CLIENT 2u

typedef struct {
    uint32_t kind;
    uint16_t port;      /* UDP: port to bind (0 none); TCP server: listening port */
    netc_addr local;    /* IPv4 for UDP and TCP server; UDP: source and multicast interface */
    uint32_t backlog;   /* TCP server: connections the system holds until they are accepted (0: one) */
} netc_sock_cre_prm;

#define NETC_SOCK_CB_ACCEPT   0u
#define NETC_SOCK_CB_CONNECT  1u
#define NETC_SOCK_CB_SEND_TCP 2u
#define NETC_SOCK_CB_RECV_TCP 3u
#define NETC_SOCK_CB_SEND_UDP 4u
#define NETC_SOCK_CB_RECV_UDP 5u

typedef struct {
    uint32_t event;
    int32_t value;
} netc_sock_cb_prm;

typedef int (*netc_sock_callback)(int socketId, const netc_sock_cb_prm* event);

#define NETC_SOCK_OPT_CALLBACK 0x40u

typedef struct {
    uint32_t flags;
    uint64_t reserved;
    netc_sock_callback callback;
} netc_sock_opt;

/* One address of a local interface. mask: IPv4 netmask bytes in network
   order; IPv6 prefix length in bits. */
typedef struct {
    uint32_t family;
    uint8_t addr[16];
    uint32_t scope_id;
    uint32_t mask;
} netc_ifaddr;

/* ---- Module ---------------------------------------------------------------- */

/* Starts the socket task once; 0, or VSOCK_E_FAIL when the task or its
   wake-up pair cannot be made or the task does not come up in time. */
int32_t vsock_wrappedSocketInitModule(void);
/* Ends the socket task (bounded wait); open sockets stay open. */
void vsock_wrappedSocketEndModule(void);
int32_t vsock_wrappedSocketSetStateCallback(void* callback);

/* ---- Sockets ----------------------------------------------------------------- */

int32_t vsock_wrappedSocketCreateSock(const netc_sock_cre_prm* prm, const netc_sock_opt* opt);
int32_t vsock_wrappedSocketDeleteSock(int socketId);
int32_t vsock_wrappedSocketSetSockOption(int socketId, const netc_sock_opt* opt);
int32_t vsock_wrappedSocketGetSockOption(int socketId, netc_sock_opt* opt);
int32_t vsock_wrappedSocketGetSockStatus(int socketId, void* status);
int32_t vsock_wrappedSocketAccept(int socketId, netc_endpoint* peer, int32_t timeoutMs);
int32_t vsock_wrappedSocketConnect(int socketId, const netc_endpoint* remote, int32_t timeoutMs);
int32_t vsock_wrappedSocketShutdown(int socketId, int how);
int32_t vsock_wrappedSocketAbort(int socketId);
int32_t vsock_wrappedSocketSendTcp(int socketId, const void* data, uint32_t length, int32_t timeoutMs);
int32_t vsock_wrappedSocketRecvTcp(int socketId, void* buffer, uint32_t length, int32_t timeoutMs);
/* Of a TCP connection: 1 when its peer has already ended it (its end of the
   stream, a reset or an error has arrived, whether or not bytes before it
   are still unread), 0 while it is open. Asks the system at once, without
   a receive armed; VSOCK_E_OBJ for another kind of socket. */
int32_t vsock_wrappedSocketPeerEnded(int socketId);
int32_t vsock_wrappedSocketSendUdp(int socketId, const void* data, uint32_t length, const netc_endpoint* dest,
                                   int32_t timeoutMs);
int32_t vsock_wrappedSocketRecvUdp(int socketId, void* buffer, uint32_t size, netc_endpoint* sender,
                                   int32_t timeoutMs);
int32_t vsock_wrappedSocketRecvUdpWithBuf(int socketId, void* a, void* b, void* c);

/* ---- Interfaces and multicast -------------------------------------------------- */

/* Interface 0 is the first loopback that is up; n >= 1 the n-th other
   interface that is up. family 0 lists IPv4 then IPv6. Returns the count. */
int32_t vsock_wrappedSocketGetLocalAddr(int ifNumber, uint32_t family, netc_ifaddr* out, uint32_t capacity);
/* Joins (leaves) the group on every open UDP socket, each on its own local
   address; the interface number is not used. */
int32_t vsock_wrappedSocketAddMulticastAddr(int ifNumber, const netc_addr* group);
int32_t vsock_wrappedSocketDelMulticastAddr(int ifNumber, const netc_addr* group);

/* Resolver and address configuration: nothing to do on this host. */
int32_t vsock_wrappedSocketSetLocalAddr(void* a);
int32_t vsock_wrappedSocketGetDnsServAddr(void* a);
int32_t vsock_wrappedSocketSetDnsServAddr(void* a);
int32_t vsock_wrappedSocketGetDefaultGwAddr(void* a);
int32_t vsock_wrappedSocketSetDefaultGwAddr(void* a);
int32_t vsock_wrappedSocketRslvHostAddr(void* a);

/* ---- Address text ---------------------------------------------------------------- */

/* IPv4 dotted decimal; IPv6 upper-case groups with "::" and "::FFFF:a.b.c.d".
   VSOCK_E_FAIL (nothing written) when the text does not fit. */
int32_t vsock_ntop(const netc_addr* addr, char* text, uint32_t size);
/* Strict parse; on failure the output is not changed. */
int32_t vsock_pton(uint32_t family, const char* text, netc_addr* out);

#ifdef __cplusplus
}
#endif

#endif /* VSOCK_VSOCK_H */
