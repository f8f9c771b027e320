// Frame classification and notification matching on arbitrary frames
// against a stored request made from the input: nothing is read or written
// outside the frame, the record or the tables.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "bca/bca_answer.h"
#include "bca/bca_data.h"
#include "bca/bca_proc.h"
#include "oswrap/oswrap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        (void)oswrap_init();
        return true;
    }();
    (void)ready;
    if (size < 4 || size - 2 > BCA_FRAME_MAX) {
        return 0;
    }
    (void)bca_dataInit();
    bca_api_param_t stored;
    std::memset(&stored, 0, sizeof(stored));
    stored.api_id = static_cast<uint16_t>((data[0] << 8 | data[1]) % 320);
    const size_t recordBytes = size - 2 < 64 ? size - 2 : 64;
    std::memcpy(&stored.param, data + 2, recordBytes);
    uint16_t slot = 0;
    if (bca_dataCommSave(&stored, 0, &slot) != 0) {
        std::abort();
    }
    (void)bca_dataSentSet(slot);
    (void)bca_dataNeedTargInfoSet(slot);
    (void)bca_dataSentCommandSet(slot, data[3]);

    std::unique_ptr<bca_uart_data_t> frame(new bca_uart_data_t());
    frame->escaped = data[0] & 1;
    frame->length = static_cast<uint16_t>(size - 2);
    std::memcpy(frame->bytes, data + 2, size - 2);
    uint16_t flags = 0;
    uint16_t code = 0;
    uint8_t index = 0;
    if (bca_parseUARTDataToAction(frame.get(), &flags, &code, &index) != 0) {
        return 0;
    }
    if (index != 0xFF && index != slot) {
        std::abort();  // only the one stored request can be named
    }
    std::unique_ptr<bca_api_param_t> answer(new bca_api_param_t());
    (void)bca_parseUARTDataToAPIParam(frame.get(), answer.get());
    uint16_t found = 0;
    bca_result_t result = 0;
    (void)bca_dataSearchCommFromNotify(frame.get(), answer.get(), &found, &result);
    (void)bca_dataJudgeNotifyMatch(slot, answer.get(), frame->bytes[5]);
    (void)bca_dataJudgeStepAndManageReply(slot, answer.get());
    return 0;
}
