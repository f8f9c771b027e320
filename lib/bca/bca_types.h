/* Result codes and the frame record of the Dante module library. */
#ifndef BCA_BCA_TYPES_H
#define BCA_BCA_TYPES_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int16_t bca_result_t;

#define BCA_OK ((bca_result_t)0)
#define BCA_COMPARE_MATCH ((bca_result_t)2)
#define BCA_NEED_MORE_DATA ((bca_result_t)1)
#define BCA_E_UNKNOWN ((bca_result_t)-32767)
#define BCA_E_MODE ((bca_result_t)-32766)
#define BCA_E_DUPLICATED_REGISTER ((bca_result_t)-32765)
#define BCA_E_MESSAGE_SEND ((bca_result_t)-32764)
#define BCA_E_TIMEOUT ((bca_result_t)-32763)
#define BCA_E_NOT_REFLECTED ((bca_result_t)-32762)
#define BCA_E_PARAMETER ((bca_result_t)-32757)
#define BCA_E_EXEC_MODE ((bca_result_t)-32756)
#define BCA_E_UART ((bca_result_t)-32753)
#define BCA_E_NOT_IMPLEMENTED ((bca_result_t)-32749)
#define BCA_E_DAC_IF ((bca_result_t)-32745)
#define BCA_E_NO_DATA ((bca_result_t)-32741)
#define BCA_E_UART_PREAMBLE ((bca_result_t)-32739)
#define BCA_E_UART_LENGTH ((bca_result_t)-32738)
#define BCA_E_UART_CHECKSUM ((bca_result_t)-32737)
#define BCA_E_UART_NO_ESCAPE ((bca_result_t)-32736)
#define BCA_E_UART_ESCAPE ((bca_result_t)-32735)

/* Error counter indexes (bca_errorCountUp). */
enum {
    BCA_ERRCNT_REQ_GIVEN_UP = 0,
    BCA_ERRCNT_REQ_RESENT = 1,
    BCA_ERRCNT_TX_RING_FULL = 2,
    BCA_ERRCNT_PORT_WRITE = 3,
    BCA_ERRCNT_RX_RING_FULL = 4,
    BCA_ERRCNT_RX_TOO_LONG = 5,
    BCA_ERRCNT_RX_SLOT_CLOSE_BUSY = 6,
    BCA_ERRCNT_RX_FRAME_CHECK = 7,
    BCA_ERRCNT_RX_IDLE_FLUSH = 8,
    BCA_ERRCNT_PORT_READ = 9,
    BCA_ERRCNT_TX_LENGTH = 10,
    BCA_ERRCNT_NO_REQUEST = 12,
    BCA_ERRCNT_NO_COMMAND = 13,
    BCA_ERRCNT_REQ_QUEUE_FULL = 14,
    BCA_ERRCNT_REPLY_FULL = 15,
    BCA_ERRCNT_RX_POST = 16,
    BCA_ERRCNT_TX_POST = 17,
    BCA_ERRCNT_API_POST = 18,
    BCA_ERRCNT_RX_SLOT_BUSY = 19,
    BCA_ERRCNT_NUM = 22
};

#define BCA_FRAME_MAX 4096
#define BCA_FRAME_MIN 11
#define BCA_FRAME_START 0xFF
#define BCA_FRAME_END 0xFE
#define BCA_FRAME_ESCAPE 0xFD
#define BCA_FRAME_PAYLOAD 9

/* One frame, from its start byte on. */
typedef struct {
    uint16_t length;   /* valid bytes; 0 marks a free receive slot */
    uint8_t escaped;   /* 1: wire form */
    uint8_t bytes[BCA_FRAME_MAX];
} bca_uart_data_t;

#ifdef __cplusplus
}
#endif

#endif /* BCA_BCA_TYPES_H */
