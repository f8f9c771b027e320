/* The command table of the module and the building of request payloads. */
#ifndef BCA_BCA_CMD_H
#define BCA_BCA_CMD_H

#include "bca/bca_param.h"
#include "bca/bca_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define BCA_PAYLOAD_VARIABLE 0xFFFF

typedef struct {
    uint16_t api_id;
    uint8_t category;   /* 0 link test, 1 set, 2 get */
    uint8_t command;
    uint16_t answer_kind;
    uint8_t steps;
    uint16_t payload_length;
    uint8_t target_info; /* 1: ask for the target-information notification */
} bca_cmd_row_t;

extern const bca_cmd_row_t bca_cmdTable[];
extern const unsigned int bca_cmdTableRows;

/* First row with the API id, or null. */
const bca_cmd_row_t* bca_cmdFindApi(uint16_t apiId);
/* First row with (category, command), or null. */
const bca_cmd_row_t* bca_cmdFindCommand(uint8_t category, uint8_t command);

/* Header, payload and end byte of the request frame (bytes 1, 2, 5, 6, the
   length, the payload). Slot byte 4 and the checksum are the caller's.
   needTargetInfo may be null. */
bca_result_t bca_parseExpandAPIParam(const bca_api_param_t* request, uint8_t notifyRetry, uint8_t step,
                                     bca_uart_data_t* frame, uint8_t* needTargetInfo);
bca_result_t bca_parseGetExecSteps(uint16_t apiId, uint8_t* steps);
bca_result_t bca_parseConvUARTNotifyToSetGet(const bca_uart_data_t* frame, uint8_t kind, uint16_t* apiId);
bca_result_t bca_parseCreateReply(bca_uart_data_t* frame);
bca_result_t bca_parseChkAPIArgs(const void* pointer);
/* 1 for the API ids the library answers itself. */
int bca_procIsImmediateRespCommand(uint16_t apiId);

#ifdef __cplusplus
}
#endif

#endif /* BCA_BCA_CMD_H */
