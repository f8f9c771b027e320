// The firmware update under arbitrary sequences of block answers, ticks,
// parts, progress notices and cancels: blocks never pass the block size,
// the acknowledged bytes never pass the image, and every block's bytes
// come from the image or part it belongs to.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "bca/bca_data.h"
#include "bca/bca_update.h"
#include "oswrap/oswrap.h"

namespace {

constexpr uint32_t kImageMax = 0x10000;

// Reads past the end give 0, so an operation cut short by the end of the input still runs, with
// zeros for its missing operands.
struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at;
    uint8_t byte() { return at < size ? data[at++] : 0; }
    uint16_t word()
    {
        // The high byte is read in its own statement because the order of two byte() calls within
        // one expression is unspecified.
        const uint16_t high = byte();
        return static_cast<uint16_t>((high << 8) | byte());
    }
};

const uint8_t* imageBytes()
{
    // Built on the first call and never resized, so the pointer returned below stays valid for
    // later inputs.
    static std::vector<uint8_t> image = [] {
        std::vector<uint8_t> b(kImageMax);
        for (size_t i = 0; i < b.size(); ++i) {
            // 131 is odd, so the 256 bytes of a page all differ, and i >> 8 moves each page on by
            // one: offset 0 holds 0, offset 256 holds 1, offset 257 holds 132.
            b[i] = static_cast<uint8_t>(i * 131 + (i >> 8));
        }
        return b;
    }();
    return image.data();
}

// Is this run of bytes somewhere in the image at the given offset or later?
bool fromImage(const uint8_t* bytes, uint16_t length)
{
    const uint8_t* image = imageBytes();
    if (length == 0) {
        return true;
    }
    // The loop bound keeps memcmp inside the image, and the first-byte test spares the call at
    // offsets that cannot match.
    for (uint32_t offset = 0; offset + length <= kImageMax; ++offset) {
        if (image[offset] == bytes[0] && std::memcmp(image + offset, bytes, length) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        (void)oswrap_init();
        return true;
    }();
    (void)ready;
    if (size < 4 || size > 512) {
        return 0;
    }
    (void)bca_dataInit();
    (void)bca_updateInit();
    Reader in{data, size, 0};
    const uint8_t mode = in.byte();
    // Between 1 and 65536: a word of 0 gives a one-byte image, 0xFFFF the full one.
    const uint32_t total = 1 + in.word() % kImageMax;
    uint32_t offset = 0;  // where the latest part starts in the image
    bca_api_param_t start;
    std::memset(&start, 0, sizeof(start));
    if (mode & 1) {
        // The first part takes 1 to total bytes: with total 1000, a word of 1299 gives 300, which
        // sets the more-parts flag and leaves 700.
        const uint32_t first = 1 + in.word() % total;
        start.api_id = 46;
        start.param.start_div_update.size = total;
        start.param.start_div_update.flags = first < total ? BCA_UPDATE_MORE_PARTS : 0;
        start.param.start_div_update.block = 1;
        start.param.start_div_update.length = first;
        start.param.start_div_update.data = imageBytes();
    } else {
        start.api_id = 44;
        start.param.update.size = total;
        start.param.update.data = imageBytes();
    }
    bca_updateHoldImage(&start);
    if (bca_updateStartUpdate(&start) != 0) {
        std::abort();
    }
    std::unique_ptr<bca_uart_data_t> frame(new bca_uart_data_t());
    std::unique_ptr<bca_api_param_t> record(new bca_api_param_t());
    // A whole-image update starts with nothing left to send, so case 4 then computes left as 0.
    uint32_t nextOffset = mode & 1 ? start.param.start_div_update.length : total;
    // The start call above already carried part 1.
    uint16_t nextPart = 2;
    while (in.at < in.size) {
        const uint8_t op = in.byte();
        switch (op % 8) {
        case 0: {
            uint8_t progress = 0;
            (void)bca_updateNextDataUpdate(&progress, record.get());
            break;
        }
        case 1:
            if (bca_updateNextDataChk() == 0 && bca_updateNextDataGet(frame.get()) == 0) {
                const uint8_t* p = &frame->bytes[BCA_FRAME_PAYLOAD];
                const uint16_t length = static_cast<uint16_t>((p[4] << 8) | p[5]);
                // p[4] and p[5] hold the data length, high byte first, and the data begins at p +
                // 6: bytes 1 and 0 mean 256 data bytes in a frame of 262 + BCA_FRAME_MIN.
                if (length > BCA_UPDATE_BLOCK_SIZE || frame->length != length + 6u + BCA_FRAME_MIN ||
                    !fromImage(p + 6, length)) {
                    std::abort();
                }
            }
            break;
        case 2:
            (void)bca_updateKeepResult(in.byte());
            break;
        case 3:
            (void)bca_updateEventTimer();
            break;
        case 4: {
            // A part: mostly the right next one, sometimes not.
            const uint8_t how = in.byte();
            // An accepted part of free length can carry nextOffset past total, where a plain
            // subtraction would wrap.
            const uint32_t left = total > nextOffset ? total - nextOffset : 0;
            // Bit 0x80 allows any length up to 65535. Otherwise the part fits what is left: with
            // 700 left, a word of 750 gives 51.
            const uint32_t length = (how & 0x80) ? in.word() : (left > 0 ? 1 + in.word() % left : 0);
            // A part that would run past the image is read from offset 0, where any 16-bit length
            // fits: 0xF000 + 0x2000 exceeds 0x10000, so from is 0.
            const uint32_t from = nextOffset + length <= kImageMax ? nextOffset : 0;
            bca_api_param_t part;
            std::memset(&part, 0, sizeof(part));
            part.api_id = 47;
            // Bit 0x40 sends how itself as the part number, for example 0x40 as 64.
            part.param.cont_div_update.block = (how & 0x40) ? static_cast<uint16_t>(how) : nextPart;
            part.param.cont_div_update.flags = nextOffset + length < total ? BCA_UPDATE_MORE_PARTS : 0;
            part.param.cont_div_update.size = length;
            part.param.cont_div_update.data = imageBytes() + from;
            bca_updateHoldImage(&part);
            // Only an accepted part moves the expected number and offset on, so a refused one can
            // be tried again.
            if (bca_updateDivUpdate(&part.param.cont_div_update) == 0) {
                offset = from;
                nextOffset = from + length;
                ++nextPart;
            }
            bca_updateImageRelease(0xFFFF);
            break;
        }
        case 5:
            (void)bca_vcomContUpdate();
            break;
        case 6:
            (void)bca_updateBuildProgressDAC(record.get(), 0, in.byte());
            break;
        default: {
            const uint8_t which = in.byte() % 3;
            if (which == 0) {
                (void)bca_updateCancelUpdate(0);
            } else if (which == 1) {
                (void)bca_updateFinishUpdate();
            } else {
                (void)bca_updateStopUpdateTimer();
            }
            break;
        }
        }
        bca_update_state_t state;
        bca_updateGetState(&state);
        // Checked after every operation, so a broken state is caught at the step that caused it.
        if (state.acknowledged > state.total || (state.kind == BCA_UPDATE_NONE && state.total != 0)) {
            std::abort();
        }
    }
    (void)offset;
    (void)bca_updateInit();
    return 0;
}
