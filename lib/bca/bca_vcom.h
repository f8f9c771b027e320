/* The virtual COM port over the card-slot UART: its receive thread, the
   16 KB transmit and receive rings, the four receive slots and the frame
   splitter, the transmit and receive steps of the communication task and
   the library task's handlers of link events. */
#ifndef BCA_BCA_VCOM_H
#define BCA_BCA_VCOM_H

#include "bca/bca_last_msg.h"
#include "bca/bca_param.h"
#include "bca/bca_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define BCA_VCOM_RING_SIZE 16384u
#define BCA_VCOM_RING_MASK 0x3FFF
#define BCA_VCOM_RX_SLOTS 4
#define BCA_VCOM_IDLE_TICKS 5
#define BCA_RXERR_OVERFLOW 0x1000
#define BCA_RXERR_IDLE 0x3000
#define BCA_ANSWER_DAC_IF 515
#define BCA_ANSWER_UART_MONITOR 594

/* Port (32-bit platform results: 0, 0x80000000). */
uint32_t vcomInit(uint16_t port);
/* Stops the receive thread and forgets the descriptor (the desktop's port is
   never stopped otherwise). */
uint32_t vcomTerm(void);
uint32_t vcomGetRxDat(uint16_t port, uint8_t* buffer, uint32_t max, uint32_t* count);
/* Stores bytes in the port ring as the receive thread does with what the
   UART delivered (for harnesses that drive the receive side by hand). */
uint32_t vcomPutRxDat(uint16_t port, const uint8_t* data, uint32_t length, uint32_t* stored);
uint32_t vcomSetTxDat(uint16_t port, const uint8_t* data, uint32_t length, uint32_t* written);
uint32_t vcom_send(const uint8_t* data, uint32_t length);
uint32_t vcomClr(uint16_t port);
uint32_t vcomSetIFinfo(uint16_t port, uint32_t info);
uint32_t vcomSetIFmode(uint16_t port, uint32_t mode);
uint32_t vcomGetRxBlankSize(uint16_t port, uint32_t* size);
uint32_t vcomGetTxBlankSize(uint16_t port, uint32_t* size);
uint32_t vcomGetVcomNo(uint16_t port, uint16_t* number);
uint32_t vcomGetTskId(uint16_t port, uint16_t* id);


/* Shims. */
bca_result_t bca_vcomIfInit(uint16_t port);
uint32_t bca_vcomIfGetRxDat(uint16_t port, uint8_t* buffer, uint32_t max, uint32_t* count);
uint32_t bca_vcomIfSetTxDat(uint16_t port, const uint8_t* data, uint32_t length, uint32_t* written);
bca_result_t bca_vcomIfGetVcomPortState(uint16_t port, uint8_t* state);
bca_result_t bca_vcomIfOpenDacIf(uint16_t port, uint8_t mode, const uint8_t address[4], uint16_t ipPort);
bca_result_t bca_vcomIfCloseDacIf(uint16_t port);
bca_result_t bca_vcomIfGetDacIf(uint16_t port, bca_param_dac_if_t* status);
bca_result_t bca_vcomIfGetAssignedVcomPort(uint16_t* port);



bca_result_t bca_vcomInit(uint16_t masterMailbox, uint16_t slaveMailbox);
bca_result_t bca_vcomPacketRxProcess(void);
bca_result_t bca_vcomPacketTxProcess(void);
bca_result_t bca_vcomBCASendUARTData(void);
/* Escapes the frame and appends it to the transmit ring; -32753 when the
   ring lacks room. */
bca_result_t bca_vcomTxFrame(bca_uart_data_t* frame);
bca_result_t bca_vcomEventTxEnd(uint16_t arg);
bca_result_t bca_vcomEventRxEnd(uint16_t slot);
bca_result_t bca_vcomEventVcomTxErr(uint16_t arg);
bca_result_t bca_vcomEventVcomRxErr(uint16_t arg);
bca_result_t bca_vcomEventVcomConn(uint16_t arg);
bca_result_t bca_vcomEventTimer(void);
bca_result_t bca_vcomGetIfStatus(bca_param_dac_if_t* status);
bca_result_t bca_vcomOpenDacIf(const bca_param_dac_if_t* status);
bca_result_t bca_vcomCloseDacIf(void);
bca_result_t bca_vcomGetLastUARTMsg(bca_last_uart_msg_t* record);
uint16_t bca_vcomGetVcomState(void);
bca_result_t bca_vcomSetVcomState(uint16_t state);
uint16_t bca_vcomGetUARTMonitor(void);
bca_result_t bca_vcomSetUARTMonitor(uint16_t value);

/* The frame that the library task last took out of a receive slot and
   checked (unescaped when the checks passed). */
const bca_uart_data_t* bca_vcomReceivedFrame(void);

/* Receiver bookkeeping, for the splitter's callers and tests. */
uint16_t bca_vcomRxIdleCounter(void);
unsigned int bca_vcomTxRingUsed(void);

#ifdef __cplusplus
}
#endif

#endif /* BCA_BCA_VCOM_H */
