#include "bca/bca_frame.h"

#include "bca/bca_error.h"

#include <string.h>

#define HEADER_END 7 /* offsets 1..6 are the header */

bca_result_t bca_parseAddEscapeUARTData(bca_uart_data_t* frame)
{
    /* Worst case every header, low length, payload and checksum byte doubles. */
    uint8_t out[2 * BCA_FRAME_MAX + 16];
    unsigned int w = 0;
    unsigned int i;
    unsigned int payloadEscapes = 0;
    unsigned int checksumAt;
    unsigned int length;
    unsigned int newLength;
    unsigned int lengthAt;
    uint8_t sum = 0;

    if (frame == NULL) {
        return BCA_E_PARAMETER;
    }
    length = frame->length;
    if (length < BCA_FRAME_MIN || length > BCA_FRAME_MAX) {
        (void)bca_errorCountUp(BCA_ERRCNT_TX_LENGTH);
        return BCA_E_PARAMETER;
    }
    if (frame->bytes[0] != BCA_FRAME_START || frame->bytes[length - 1] != BCA_FRAME_END) {
        return BCA_E_UART_PREAMBLE;
    }
    if (frame->escaped) {
        return BCA_OK;
    }
    /* The length field must describe this frame, or the walk would send
       bytes the field does not count. */
    if ((unsigned int)((frame->bytes[7] << 8) | frame->bytes[8]) + BCA_FRAME_MIN != length) {
        (void)bca_errorCountUp(BCA_ERRCNT_TX_LENGTH);
        return BCA_E_PARAMETER;
    }
    checksumAt = length - 2;

    out[w++] = BCA_FRAME_START;
    for (i = 1; i < HEADER_END; ++i) {
        if (frame->bytes[i] >= BCA_FRAME_ESCAPE) {
            out[w++] = BCA_FRAME_ESCAPE;
        }
        out[w++] = frame->bytes[i];
    }
    lengthAt = w;
    w += 2; /* the length goes here once the payload escapes are known */
    for (i = BCA_FRAME_PAYLOAD; i < checksumAt; ++i) {
        if (frame->bytes[i] >= BCA_FRAME_ESCAPE) {
            out[w++] = BCA_FRAME_ESCAPE;
            ++payloadEscapes;
        }
        out[w++] = frame->bytes[i];
    }
    newLength = (unsigned int)((frame->bytes[7] << 8) | frame->bytes[8]) + payloadEscapes;
    {
        /* Move the payload one place on when the low length byte needs an escape. */
        const uint8_t low = (uint8_t)(newLength & 0xFF);
        if (low >= BCA_FRAME_ESCAPE) {
            memmove(&out[lengthAt + 3], &out[lengthAt + 2], w - (lengthAt + 2));
            ++w;
            out[lengthAt] = (uint8_t)(newLength >> 8);
            out[lengthAt + 1] = BCA_FRAME_ESCAPE;
            out[lengthAt + 2] = low;
        } else {
            out[lengthAt] = (uint8_t)(newLength >> 8);
            out[lengthAt + 1] = low;
        }
    }
    for (i = 1; i < w; ++i) {
        sum = (uint8_t)(sum + out[i]);
    }
    if (sum >= BCA_FRAME_ESCAPE) {
        out[w++] = BCA_FRAME_ESCAPE;
    }
    out[w++] = sum;
    out[w++] = BCA_FRAME_END;
    if (w > BCA_FRAME_MAX) {
        (void)bca_errorCountUp(BCA_ERRCNT_TX_LENGTH);
        return BCA_E_PARAMETER;
    }
    memcpy(frame->bytes, out, w);
    frame->length = (uint16_t)w;
    frame->escaped = 1;
    return BCA_OK;
}

bca_result_t bca_parseCheckUARTData(bca_uart_data_t* frame)
{
    uint8_t out[BCA_FRAME_MAX];
    unsigned int length;
    unsigned int r;
    unsigned int w = 1;
    unsigned int payloadEscapes = 0;
    unsigned int fieldLength;
    uint8_t sum = 0;
    uint8_t checksum;

    if (frame == NULL) {
        return BCA_E_PARAMETER;
    }
    length = frame->length;
    if (length < BCA_FRAME_MIN || length > BCA_FRAME_MAX) {
        return BCA_E_PARAMETER;
    }
    if (frame->bytes[0] != BCA_FRAME_START || frame->bytes[length - 1] != BCA_FRAME_END) {
        return BCA_E_UART_PREAMBLE;
    }
    checksum = frame->bytes[length - 2];
    if (!frame->escaped) {
        for (r = 1; r < length - 2; ++r) {
            sum = (uint8_t)(sum + frame->bytes[r]);
        }
        if (sum != checksum) {
            return BCA_E_UART_CHECKSUM;
        }
        fieldLength = (unsigned int)((frame->bytes[7] << 8) | frame->bytes[8]);
        return fieldLength + BCA_FRAME_MIN == length ? BCA_OK : BCA_E_UART_LENGTH;
    }

    out[0] = BCA_FRAME_START;
    r = 1;
    while (r < length - 2) {
        const uint8_t b = frame->bytes[r];
        if (b == BCA_FRAME_ESCAPE) {
            uint8_t next;
            if (r + 1 == length - 2) {
                break; /* the checksum's own escape, not summed */
            }
            next = frame->bytes[r + 1];
            if (next < BCA_FRAME_ESCAPE) {
                return BCA_E_UART_ESCAPE;
            }
            sum = (uint8_t)(sum + b + next);
            if (w >= BCA_FRAME_PAYLOAD) {
                ++payloadEscapes;
            }
            out[w++] = next;
            r += 2;
            continue;
        }
        if (b == BCA_FRAME_END || b == BCA_FRAME_START) {
            return BCA_E_UART_NO_ESCAPE;
        }
        sum = (uint8_t)(sum + b);
        out[w++] = b;
        ++r;
    }
    if (sum != checksum) {
        return BCA_E_UART_CHECKSUM;
    }
    if (w < BCA_FRAME_PAYLOAD) {
        return BCA_E_UART_LENGTH; /* not even a header and a length */
    }
    fieldLength = (unsigned int)((out[7] << 8) | out[8]);
    if (fieldLength < payloadEscapes || (fieldLength - payloadEscapes) + BCA_FRAME_MIN != w + 2) {
        return BCA_E_UART_LENGTH;
    }
    fieldLength -= payloadEscapes;
    out[7] = (uint8_t)(fieldLength >> 8);
    out[8] = (uint8_t)(fieldLength & 0xFF);
    sum = 0;
    for (r = 1; r < w; ++r) {
        sum = (uint8_t)(sum + out[r]);
    }
    out[w++] = sum;
    out[w++] = BCA_FRAME_END;
    memcpy(frame->bytes, out, w);
    frame->length = (uint16_t)w;
    frame->escaped = 0;
    return BCA_OK;
}

bca_result_t bca_parseBuildUARTData(bca_uart_data_t* frame, uint8_t category, uint8_t command, uint8_t index,
                                    uint8_t status, uint8_t notify, const uint8_t* payload, uint16_t length)
{
    unsigned int i;
    uint8_t sum = 0;
    if (frame == NULL || (payload == NULL && length > 0) || (unsigned int)length + BCA_FRAME_MIN > BCA_FRAME_MAX) {
        return BCA_E_PARAMETER;
    }
    frame->bytes[0] = BCA_FRAME_START;
    frame->bytes[1] = category;
    frame->bytes[2] = command;
    frame->bytes[3] = 1;
    frame->bytes[4] = index;
    frame->bytes[5] = status;
    frame->bytes[6] = notify;
    frame->bytes[7] = (uint8_t)(length >> 8);
    frame->bytes[8] = (uint8_t)(length & 0xFF);
    if (length > 0) {
        memcpy(&frame->bytes[BCA_FRAME_PAYLOAD], payload, length);
    }
    for (i = 1; i < (unsigned int)BCA_FRAME_PAYLOAD + length; ++i) {
        sum = (uint8_t)(sum + frame->bytes[i]);
    }
    frame->bytes[BCA_FRAME_PAYLOAD + length] = sum;
    frame->bytes[BCA_FRAME_PAYLOAD + length + 1] = BCA_FRAME_END;
    frame->length = (uint16_t)(length + BCA_FRAME_MIN);
    frame->escaped = 0;
    return BCA_OK;
}
