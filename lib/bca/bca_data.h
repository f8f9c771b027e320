/* The library's stores: the request table with its ids, time-outs and
   marks, the request and reply queues, the reply table, the last-message
   store, the device table and the matching of notifications to requests. */
#ifndef BCA_BCA_DATA_H
#define BCA_BCA_DATA_H

#include "bca/bca_param.h"
#include "bca/bca_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define BCA_REQ_SLOTS 32
#define BCA_KEEPALIVE_SLOT 32
#define BCA_REPLY_SLOTS 8
#define BCA_E_QUEUE ((bca_result_t)-32752)
#define BCA_E_NUMBER_OF_INFO ((bca_result_t)-32751)
#define BCA_E_DANTE_LOCKED ((bca_result_t)-16233)
#define BCA_API_KEEPALIVE 10

uint16_t bca_dataGetNextReqID(void);
bca_result_t bca_dataGetReqID(uint16_t slot, uint16_t* id);
bca_result_t bca_dataSetReqIDFromIdx(uint16_t slot, bca_api_param_t* record);
bca_result_t bca_dataCommSave(bca_api_param_t* record, uint16_t unused, uint16_t* slot);
bca_result_t bca_dataCommSearch(uint16_t slot, bca_api_param_t** request);
bca_result_t bca_dataCommSearchByReqID(uint16_t id, bca_api_param_t* copy);
bca_result_t bca_dataCommSearchByMacIDCommand(uint16_t machine, uint16_t apiId, bca_api_param_t* copy);
bca_result_t bca_dataCommRemove(uint16_t slot);
bca_result_t bca_dataCommRemoveByReqID(uint16_t id);

bca_result_t bca_dataReqNotifySet(uint16_t slot);
bca_result_t bca_dataNeedTargInfoSet(uint16_t slot);
bca_result_t bca_dataSentSet(uint16_t slot);
bca_result_t bca_dataReqNotifyGet(uint16_t slot, uint8_t* notify, uint8_t* step);
bca_result_t bca_dataNeedTargInfoGet(uint16_t slot, uint8_t* wanted, uint8_t* step);
/* Time-out and retries left of a slot (for the engine's callers and tests). */
/* The command byte the slot's request was last sent with, so that an answer
   is taken only for the request it was meant for. */
bca_result_t bca_dataSentCommandSet(uint16_t slot, uint8_t command);
bca_result_t bca_dataSentCommandGet(uint16_t slot, uint8_t* command);
bca_result_t bca_dataTimeoutGet(uint16_t slot, uint16_t* timeout, uint16_t* retries);

bca_result_t bca_dataReplySet(const bca_uart_data_t* frame, uint16_t* slot);
bca_result_t bca_dataReplyGet(uint16_t slot, bca_uart_data_t* frame);

bca_result_t bca_dataRingBufSet(uint8_t kind, uint8_t entry);
bca_result_t bca_dataRingBufGet(uint8_t kind, uint8_t* entry);

bca_result_t bca_dataEventTimer(uint16_t* slot);

bca_result_t bca_dataSearchCommFromNotify(const bca_uart_data_t* frame, bca_api_param_t* answer, uint16_t* slot,
                                          bca_result_t* result);
bca_result_t bca_dataJudgeNotifyMatch(uint16_t slot, const bca_api_param_t* answer, uint8_t status);
bca_result_t bca_dataJudgeStepAndManageReply(uint16_t slot, bca_api_param_t* answer);

bca_result_t bca_dataSaveUartMsg(uint8_t a, uint8_t b, const bca_uart_data_t* frame);
bca_result_t bca_dataGetUartMsg(uint8_t a, uint8_t b, bca_uart_data_t* frame);

bca_result_t bca_dataDACInfoInit(void);
bca_result_t bca_dataClearDevTable(void);
bca_result_t bca_dataGetDevTablePos(uint16_t machine, uint16_t* position);
bca_result_t bca_dataSetDevTable(const bca_dev_list_entry_t* entry, uint16_t position);
bca_result_t bca_dataCopyDevTableToAPIParam(bca_param_dev_list_t* list);
bca_result_t bca_dataCopyAPIParamToDevTable(const bca_param_dev_list_t* list);
bca_result_t bca_dataUpdateDevTable(void);
/* Devices in the table after the last merge. */
uint16_t bca_dataDevTableCount(void);

bca_result_t bca_dataInit(void);

#ifdef __cplusplus
}
#endif

#endif /* BCA_BCA_DATA_H */
