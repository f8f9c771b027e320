/* Decoding of answer and notification payloads into the answer record. */
#ifndef BCA_BCA_ANSWER_H
#define BCA_BCA_ANSWER_H

#include "bca/bca_param.h"
#include "bca/bca_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define BCA_E_UART_RECEIVE ((bca_result_t)-32759)

typedef struct {
    uint8_t category;
    uint8_t command;
    uint16_t answer_kind;
    uint16_t min_payload;
} bca_answer_row_t;

extern const bca_answer_row_t bca_answerTable[];
extern const unsigned int bca_answerTableRows;

const bca_answer_row_t* bca_answerFind(uint8_t category, uint8_t command);

/* 16-bit device state of the module's 8-bit one. */
uint16_t bca_parseDeviceState(uint8_t state);
/* 0xC000 | status for status 4 and 0x80..0xFF, else 0. */
uint16_t bca_parseModuleCode(uint8_t status);

/* Decodes an unescaped frame; 0, 1 (a list not complete yet) or a negative
   code. Reads never pass the payload and writes never pass the record. */
bca_result_t bca_parseUARTDataToAPIParam(const bca_uart_data_t* frame, bca_api_param_t* answer);

#ifdef __cplusplus
}
#endif

#endif /* BCA_BCA_ANSWER_H */
