/* The protocol engine: classification of received frames, the actions on
   them, API call events, immediate answers, keepalive, alive poll and the
   restart timer. */
#ifndef BCA_BCA_PROC_H
#define BCA_BCA_PROC_H

#include "bca/bca_param.h"
#include "bca/bca_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Action flags of a received frame. */
enum {
    BCA_ACT_ACK = 0x001,
    BCA_ACT_DELIVER = 0x002,
    BCA_ACT_NOTIFY = 0x004,
    BCA_ACT_ANSWER = 0x008,
    BCA_ACT_REMOVE = 0x010,
    BCA_ACT_NOTIFY_REQ = 0x020,
    BCA_ACT_CONT_UPDATE = 0x040,
    BCA_ACT_PROGRESS = 0x080,
    BCA_ACT_SENT = 0x100,
    BCA_ACT_TARGET_INFO = 0x200,
    BCA_ACT_RESTART = 0x400
};

#define BCA_RESTART_TICKS 300
#define BCA_KEEPALIVE_TICK_ARG 256

/* Checks a received frame (unescaping it) and classifies it. index is 0xFF
   when the frame names no request. An answer whose command or machine does
   not fit the request in its slot names none (counter 12). */
bca_result_t bca_parseUARTDataToAction(bca_uart_data_t* frame, uint16_t* flags, uint16_t* code, uint8_t* index);
/* Acts on a checked frame as its flags say. */
bca_result_t bca_procRxActions(const bca_uart_data_t* frame, uint16_t flags, uint16_t code, uint8_t index);

/* The unescaped request frame of a table slot. */
bca_result_t bca_parseAPIParamToUARTData(const bca_api_param_t* request, uint16_t slot, uint8_t notifyRetry,
                                         uint8_t step, bca_uart_data_t* frame);
/* The stored request as an answer of its command's answer kind. */
bca_result_t bca_parseGetRespAPIParam(uint16_t slot, bca_api_param_t* answer);

bca_result_t bca_procEventAPICall(uint16_t argument);
bca_result_t bca_procResetKeepaliveCounter(void);
uint16_t bca_procKeepaliveMisses(void);
bca_result_t bca_procStartRestartTimer(void);
bca_result_t bca_procStopRestartTimer(void);
bca_result_t bca_procExecRestartTimer(void);
uint16_t bca_procRestartTimer(void);

/* API initialisation: the library mailbox id; the API refuses requests
   before it. */
bca_result_t bca_apiInit(uint16_t masterMailbox, uint16_t slaveMailbox);
int bca_apiIsInitialized(void);
/* Start-up by the host: empty tables, error and update state, state 2. */
bca_result_t bca_mainStartUp(uint16_t masterMailbox, uint16_t slaveMailbox);

uint8_t bca_mainGetDACAlive(void);
bca_result_t bca_mainUpdateDACAlive(void);
bca_result_t bca_mainGetBCAver(uint8_t version[4]);

uint8_t bca_gpioCheckDACAlive(void);
uint8_t bca_gpioUpdateDACAlive(void);
uint8_t bca_gpioCheckBklynAlive(void);
uint8_t bca_gpioCheckSPIAlive(void);
bca_result_t bca_gpioSetDACAlive(void);

/* API record of a callback registration (API id 1). */
typedef struct __attribute__((packed, aligned(4))) {
    uint16_t machine_id;
    uint16_t reserved;
    void (*callback)(bca_result_t, bca_api_param_t*);
} bca_param_callback_t;

#ifdef __cplusplus
}
#endif

#endif /* BCA_BCA_PROC_H */
