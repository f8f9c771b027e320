/* Frame wire form: escaping for sending and the checks of a received frame. */
#ifndef BCA_BCA_FRAME_H
#define BCA_BCA_FRAME_H

#include "bca/bca_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Turns an unescaped frame into its wire form in place. A frame whose wire
   form would not fit the 4096-byte buffer is refused (-32757, counter 10). */
bca_result_t bca_parseAddEscapeUARTData(bca_uart_data_t* frame);

/* Checks a received frame; an escaped one is replaced by its unescaped form
   (with the sum of the unescaped bytes as its checksum, so that checking it
   again passes). Codes -32757, -32739, -32736, -32735, -32737, -32738. */
bca_result_t bca_parseCheckUARTData(bca_uart_data_t* frame);

/* Fills an unescaped frame: header, payload and checksum. -32757 when the
   payload would not fit. */
bca_result_t bca_parseBuildUARTData(bca_uart_data_t* frame, uint8_t category, uint8_t command, uint8_t index,
                                    uint8_t status, uint8_t notify, const uint8_t* payload, uint16_t length);

#ifdef __cplusplus
}
#endif

#endif /* BCA_BCA_FRAME_H */
