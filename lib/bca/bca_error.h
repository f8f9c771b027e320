/* Result code texts and the library's error counters. */
#ifndef BCA_BCA_ERROR_H
#define BCA_BCA_ERROR_H

#include "bca/bca_param.h"
#include "bca/bca_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define BCA_ANSWER_ERROR_COUNT 595

typedef struct {
    uint16_t code;
    const char* text;
} bca_error_row_t;

/* The code table in search order, ending with the 0x7FFF row. */
extern const bca_error_row_t bca_errorTable[];
extern const unsigned int bca_errorTableRows;

bca_result_t bca_errorGetErrorString(bca_result_t code, const char** text);
bca_result_t bca_errorCountUp(unsigned int index);
bca_result_t bca_errorCountGet(uint16_t counters[BCA_ERRCNT_NUM]);
bca_result_t bca_errorReport(void);
bca_result_t bca_errorSetNeedReport(uint16_t value);
uint16_t bca_errorGetNeedReport(void);
bca_result_t bca_errorInit(void);

#ifdef __cplusplus
}
#endif

#endif /* BCA_BCA_ERROR_H */
