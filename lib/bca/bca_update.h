/* The firmware update: the image sent to the module in blocks of at most
   1024 bytes, whole or in parts the caller supplies one after the other,
   with progress reports, the watchdog and the keep-alive of empty blocks
   while the next part is awaited. Runs in the library task, except the
   image store's entry side, which runs in the caller's task. */
#ifndef BCA_BCA_UPDATE_H
#define BCA_BCA_UPDATE_H

#include "bca/bca_param.h"
#include "bca/bca_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define BCA_UPDATE_BLOCK_SIZE 1024
/* The largest image any update kind takes (kind 2). */
#define BCA_UPDATE_STORE_SIZE 0x800000u
#define BCA_UPDATE_NONE 0xFF
#define BCA_API_UPDATE_BLOCK 56
#define BCA_ANSWER_PROGRESS 0x24E
#define BCA_ANSWER_PROGRESS_DIV 0x24F

#define BCA_E_UPDATE_DATA ((bca_result_t)-32760)
#define BCA_E_UPDATE_CONDITION ((bca_result_t)-32744)
#define BCA_E_UPDATE_HANDSHAKE ((bca_result_t)-32734)
#define BCA_E_DAC_UNKNOWN ((bca_result_t)-16256)

/* Progress values. */
enum {
    BCA_PROGRESS_NONE = 245,
    BCA_PROGRESS_PART_DONE = 110,
    BCA_PROGRESS_DONE = 150,
    BCA_PROGRESS_LOCKED = 140,
    BCA_PROGRESS_REFUSED = 141,
    BCA_PROGRESS_COUNTER = 240,
    BCA_PROGRESS_WATCHDOG = 253
};

#define BCA_UPDATE_BLOCK_TICKS 10
#define BCA_UPDATE_LAST_BLOCK_TICKS 60
#define BCA_UPDATE_PART_TICKS 300
#define BCA_UPDATE_KEEPALIVE_TICKS 50

bca_result_t bca_updateInit(void);
bca_result_t bca_updateStartUpdate(const bca_api_param_t* request);
bca_result_t bca_updateDivUpdate(const bca_param_cont_div_update_t* part);
bca_result_t bca_updateCancelUpdate(uint16_t machine);
bca_result_t bca_updateFinishUpdate(void);
bca_result_t bca_updateGetUpdateKind(uint8_t* kind);
bca_result_t bca_updateStopUpdateTimer(void);
bca_result_t bca_updateSendDummyUpdate(void);
bca_result_t bca_updateKeepResult(uint8_t status);
bca_result_t bca_updateBuildProgressDAC(bca_api_param_t* record, uint16_t machine, uint8_t value);
bca_result_t bca_updateNextDataUpdate(uint8_t* progress, bca_api_param_t* record);
bca_result_t bca_updateNextDataChk(void);
bca_result_t bca_updateNextDataGet(bca_uart_data_t* frame);
bca_result_t bca_updateEventTimer(void);
/* One continuation step: the next block, or a progress report. */
bca_result_t bca_vcomContUpdate(void);

/* An answer to a firmware block is taken only for the block in flight
   (its index byte is the low byte of that block's number); a late or
   repeated one would move the image on past bytes the module never
   acknowledged. */
int bca_updateBlockAnswerFits(uint8_t index);
/* The answer to the block in flight moved the update on; a second answer
   to it no longer fits. */
void bca_updateBlockAnswered(void);

/* The image store. The caller's image (API id 44) or part (46, 47) is
   copied here in the caller's task when the store is free, and the stored
   request points at the copy; when it is not free the request carries no
   image and the update refuses it (-32744). The store is the update's from
   the moment it takes the request until the part ends or the update does. */
void bca_updateHoldImage(bca_api_param_t* request);
/* The stored request (table slot, request id) that carries the copy. */
void bca_updateImageCarriedBy(uint16_t slot, uint16_t requestId);
/* The request carrying the copy went away before the update took it. */
void bca_updateImageRelease(uint16_t slot);

/* State for tests and the host. */
typedef struct {
    uint8_t kind;
    uint8_t divided;
    uint16_t counter;
    uint16_t watchdog;
    uint16_t keepalive;
    uint16_t waiting;
    uint16_t part;
    uint32_t acknowledged;
    uint32_t total;
} bca_update_state_t;
void bca_updateGetState(bca_update_state_t* state);

#ifdef __cplusplus
}
#endif

#endif /* BCA_BCA_UPDATE_H */
