// Received frame checks on arbitrary bytes: an accepted frame is unescaped
// and consistent, and escaping it again gives bytes that check the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "bca/bca_frame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size - 1 > BCA_FRAME_MAX) {
        return 0;
    }
    std::unique_ptr<bca_uart_data_t> frame(new bca_uart_data_t());
    frame->escaped = data[0] & 1;
    frame->length = static_cast<uint16_t>(size - 1);
    std::memcpy(frame->bytes, data + 1, size - 1);
    if (bca_parseCheckUARTData(frame.get()) != 0) {
        return 0;
    }
    const unsigned int length = frame->length;
    if (frame->escaped != 0 || length < BCA_FRAME_MIN || length > BCA_FRAME_MAX ||
        static_cast<unsigned int>((frame->bytes[7] << 8) | frame->bytes[8]) + BCA_FRAME_MIN != length) {
        std::abort();
    }
    std::unique_ptr<bca_uart_data_t> plain(new bca_uart_data_t(*frame));
    const bca_result_t escaped = bca_parseAddEscapeUARTData(frame.get());
    if (escaped != 0) {
        return 0;  // a frame whose wire form would not fit
    }
    if (bca_parseCheckUARTData(frame.get()) != 0 || frame->length != plain->length ||
        std::memcmp(frame->bytes, plain->bytes, length - 2) != 0) {
        std::abort();
    }
    return 0;
}
