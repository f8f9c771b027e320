/* The record of the last UART message kept per direction. */
#ifndef BCA_BCA_LAST_MSG_H
#define BCA_BCA_LAST_MSG_H

#include "bca/bca_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The last message kept per direction (0 receive, 1 send). */
typedef struct {
    uint16_t unused;
    uint8_t direction;
    uint8_t valid;
    uint16_t argument;
    uint16_t length;
    uint8_t bytes[BCA_FRAME_MAX];
} bca_last_uart_msg_t;

#ifdef __cplusplus
}
#endif

#endif /* BCA_BCA_LAST_MSG_H */
