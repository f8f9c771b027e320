/* Records and result codes of the service discovery engine. */
#ifndef JSDP_JSDP_TYPES_H
#define JSDP_JSDP_TYPES_H

#include <stdint.h>

#include "vsock/vsock.h"

#define JSDP_E_OK         0x00000000u
#define JSDP_E_FAIL       0x80000000u /* list full or empty, record busy, no group */
#define JSDP_E_LOCK       0x80000001u /* lock failed; socket or task creation failed */
#define JSDP_E_PARAM      0x80000002u
#define JSDP_E_MODE       0x80000003u /* call does not fit the mode or the state */
#define JSDP_E_NOTREADY   0x80000004u /* not initialised / not configured */
#define JSDP_E_ALREADY    0x80000005u
#define JSDP_E_INVALID    0x80000006u /* datagram failed the packet checks */
#define JSDP_E_NORESOURCE 0x80000007u
#define JSDP_E_SOCKET     0x80000008u
#define JSDP_R_NOLOCK     4u          /* lock functions not set: nothing done */
#define JSDP_R_INUSE      9u          /* cleanup: still started by another user */

#define JSDP_ROLE_RESPONDER 1
#define JSDP_ROLE_LISTENER  2
#define JSDP_ROLE_BOTH      3

#define JSDP_NAME_MAX 255
#define JSDP_EXT_MAX  1024

#ifdef __cplusplus
extern "C" {
#endif

/* What a receiver keeps of one accepted packet. */
typedef struct _JSDP_HOST_INFO {
    uint8_t role;       /* 1 responder (response bit set), 2 listener */
    uint8_t extraBits;  /* flag bits 6-4 */
    uint8_t status;     /* flag bits 3-0 */
    netc_addr cpuAddress;
    uint8_t macAddress[6];
    uint8_t nameLength;
    uint8_t name[JSDP_NAME_MAX];
    uint16_t extLength;
    uint8_t ext[JSDP_EXT_MAX];
    netc_addr localAddress; /* network on which it arrived */
    netc_addr comAddress;   /* datagram source */
    uint8_t magic[4];
    uint8_t rawFlags;
    uint8_t rawFamily;
} _JSDP_HOST_INFO;

/* One service to configure on one local network; owned by the caller. */
typedef struct _T_JSDP_NETWORK_SETUP_PROPERTY {
    uint8_t role;
    uint8_t macAddress[6];
    uint8_t ipVersion;
    netc_addr address;
    netc_addr netmask;
    uint16_t port;
    netc_addr multicastAddress; /* any: subnet broadcast */
    uint8_t nameLength;
    const uint8_t* name;
    uint32_t interval; /* ms, roles 2 and 3 */
    uint16_t extLength;
    const uint8_t* ext;
} _T_JSDP_NETWORK_SETUP_PROPERTY;

typedef uint32_t (*JSDP_HOST_CALLBACK)(const _JSDP_HOST_INFO* host, uint8_t enabled);
typedef uint32_t (*JSDP_NOTIFY_FUNC)(uint32_t kind); /* 0 host update, 1 setup, 2 socket */
typedef int (*JSDP_LOCK_FUNC)(unsigned short semaphore);
typedef int (*JSDP_PRINT_FUNC)(const char* format, ...);

typedef struct _T_JSDP_LOCAL_SETUP {
    JSDP_NOTIFY_FUNC notify;
    JSDP_LOCK_FUNC lock;
    JSDP_LOCK_FUNC unlock;
    uint16_t mainSemaphore;
    uint16_t callbackSemaphore;
} _T_JSDP_LOCAL_SETUP;

#ifdef __cplusplus
}
#endif

#endif /* JSDP_JSDP_TYPES_H */
