/* Library state, the registered callback, the mailbox and the library task's
   message dispatch. */
#ifndef BCA_BCA_MAIN_H
#define BCA_BCA_MAIN_H

#include "bca/bca_param.h"
#include "bca/bca_types.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*bca_callback_t)(bca_result_t result, bca_api_param_t* record);

/* Message kinds of the library mailbox. */
enum {
    BCA_MSG_API_CALL = 0,
    BCA_MSG_TX_END = 1,
    BCA_MSG_RX_END = 2,
    BCA_MSG_TX_ERR = 3,
    BCA_MSG_RX_ERR = 4,
    BCA_MSG_TIMER = 5,
    BCA_MSG_CONN = 6
};

#define BCA_MSG_MARKER 0x42
#define BCA_MBOX_NONE 0xFFFF

/* Library states. */
enum { BCA_STATE_RUNNING = 0, BCA_STATE_INITIAL = 1, BCA_STATE_STARTED = 2, BCA_STATE_RESTARTING = 4 };

/* One mailbox message as it travels (the layout of the service queue's record). */
typedef struct {
    uint16_t marker;
    uint16_t mailbox_id;
    uint16_t source; /* 1 control side, 2 communication task */
    uint16_t kind;
    uint16_t argument;
} bca_msg_t;

uint32_t bca_mainGetBCAstate(void);
void bca_mainSetBCAstate(uint32_t state);

/* Calls the registered callback; -32766 when none is registered. */
bca_result_t bca_procCallBack(bca_result_t result, bca_api_param_t* record);
/* The registration itself (answer of API id 1); null unregisters. */
void bca_procSetCallBack(bca_callback_t callback);

bca_result_t bca_msgSetMboxIdMasterBCA(uint16_t id);
bca_result_t bca_msgSetMboxIdMasterVCOM(uint16_t id);
bca_result_t bca_msgSetMboxIdSlaveBCA(uint16_t id);
bca_result_t bca_msgSetMboxIdSlaveVCOM(uint16_t id);
bca_result_t bca_msgSendCtrToBCA(uint16_t kind, uint16_t argument);
bca_result_t bca_msgSendVCOMToBCA(uint16_t kind, uint16_t argument);
bca_result_t bca_msgGetMessage(bca_msg_t* message, uint16_t* kind, uint16_t* argument);
bca_result_t bca_msgSleepMsec(unsigned int ms);

/* Pops one message and runs its handler; a handler's failure is looked up
   in the code table, not passed on. Returns the result of getting it. */
bca_result_t bca_mainMessage(bca_msg_t* message);
/* One library tick. */
bca_result_t bca_timer(void);
bca_result_t bca_timerEventTimer(void);

/* The command-message queue behind service type 0: a bounded ring that the
   library task pops. Registered under the given task id; 0, or
   0x80000000 when the type is taken. */
uint32_t bca_cmdQueueRegister(uint16_t taskId);
uint32_t bca_cmdQueueUnregister(void);
/* Messages waiting. */
unsigned int bca_cmdQueueCount(void);
#define BCA_CMD_QUEUE_SIZE 256

#ifdef __cplusplus
}
#endif

#endif /* BCA_BCA_MAIN_H */
