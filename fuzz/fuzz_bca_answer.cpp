// Answer decoding on arbitrary frames: never reads past the frame or writes
// past the answer record (both are allocations of their own size).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "bca/bca_answer.h"
#include "bca/bca_cmd.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3 || size - 2 > BCA_FRAME_MAX - BCA_FRAME_MIN) {
        return 0;
    }
    const size_t payload = size - 2;
    std::unique_ptr<bca_uart_data_t> frame(new bca_uart_data_t());
    frame->bytes[0] = BCA_FRAME_START;
    frame->bytes[1] = data[0];
    frame->bytes[2] = data[1];
    frame->bytes[3] = 1;
    frame->bytes[5] = data[0] & 0x80 ? data[1] : 0;
    // The length field may lie; the frame length is the truth.
    frame->bytes[7] = static_cast<uint8_t>(payload >> 8);
    frame->bytes[8] = static_cast<uint8_t>(payload);
    std::memcpy(&frame->bytes[BCA_FRAME_PAYLOAD], data + 2, payload);
    frame->bytes[BCA_FRAME_PAYLOAD + payload + 1] = BCA_FRAME_END;
    frame->length = static_cast<uint16_t>(payload + BCA_FRAME_MIN);
    std::unique_ptr<bca_api_param_t> answer(new bca_api_param_t());
    const bca_result_t r = bca_parseUARTDataToAPIParam(frame.get(), answer.get());
    if (r == 0 && bca_answerFind(data[0], data[1]) == nullptr) {
        std::abort();
    }
    if (answer->api_id == 0x218 && answer->param.dev_list.count > BCA_DEV_LIST_MAX) {
        std::abort();
    }
    // A request built from the decoded record stays inside its frame too.
    std::unique_ptr<bca_uart_data_t> request(new bca_uart_data_t());
    answer->api_id = static_cast<uint16_t>((data[0] << 8 | data[1]) % 330);
    (void)bca_parseExpandAPIParam(answer.get(), data[0] & 1, data[1] & 1, request.get(), nullptr);
    return 0;
}
