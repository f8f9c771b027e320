// The firmware update on its own: block numbers, lengths and progress
// values step by step, the part checks and the interface's refusals.
#include "BcaImageBuilder.h"

#include "bca/bca_cmd.h"
#include "bca/bca_data.h"
#include "bca/bca_main.h"
#include "bca/bca_update.h"
#include "oswrap/oswrap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace bcatest {
namespace {

bca_api_param_t wholeUpdate(const Bytes& image, uint8_t kind = 0)
{
    bca_api_param_t r;
    std::memset(&r, 0, sizeof(r));
    r.api_id = 44;
    r.param.update.kind = kind;
    r.param.update.size = static_cast<uint32_t>(image.size());
    r.param.update.data = image.data();
    return r;
}

bca_api_param_t dividedUpdate(const Bytes& part, uint32_t total, uint16_t number, bool more)
{
    bca_api_param_t r;
    std::memset(&r, 0, sizeof(r));
    r.api_id = 46;
    r.param.start_div_update.kind = 0;
    r.param.start_div_update.size = total;
    r.param.start_div_update.flags = more ? BCA_UPDATE_MORE_PARTS : 0;
    r.param.start_div_update.block = number;
    r.param.start_div_update.length = static_cast<uint32_t>(part.size());
    r.param.start_div_update.data = part.data();
    return r;
}

bca_api_param_t nextPart(const Bytes& part, uint16_t number, bool more)
{
    bca_api_param_t r;
    std::memset(&r, 0, sizeof(r));
    r.api_id = 47;
    r.param.cont_div_update.flags = more ? BCA_UPDATE_MORE_PARTS : 0;
    r.param.cont_div_update.block = number;
    r.param.cont_div_update.size = static_cast<uint32_t>(part.size());
    r.param.cont_div_update.data = part.data();
    return r;
}

// The record's image pointer, read by value (the record packs it).
const uint8_t* imageOf(const bca_api_param_t& r)
{
    const uint8_t* p = r.param.update.data;
    return p;
}

Bytes patterned(size_t size, uint8_t seed)
{
    Bytes b(size);
    for (size_t i = 0; i < size; ++i) {
        b[i] = static_cast<uint8_t>(i * 31 + seed);
    }
    return b;
}

// One expected step: the result and progress of preparing the next block
// and, when one is prepared, its number and length.
struct UpdateStep {
    bca_result_t result;
    uint8_t progress;
    int block;  // -1: nothing to send
    uint16_t length;
};

class BcaUpdateTest : public testing::Test {
protected:
    static void SetUpTestSuite() { (void)oswrap_init(); }
    void SetUp() override
    {
        (void)bca_dataInit();
        (void)bca_updateInit();
    }
    void TearDown() override
    {
        (void)bca_updateInit();
        (void)bca_dataInit();
    }

    // What the engine does with a start request: the entry copies the
    // image, the library task takes it.
    static bca_result_t start(bca_api_param_t request)
    {
        bca_updateHoldImage(&request);
        return bca_updateStartUpdate(&request);
    }
    static bca_result_t part(bca_api_param_t request)
    {
        bca_updateHoldImage(&request);
        return bca_updateDivUpdate(&request.param.cont_div_update);
    }

    // Walks the steps; each prepared block is built and acknowledged, and
    // its bytes are compared with the image from the given offset on.
    static void walk(const std::vector<UpdateStep>& steps, const Bytes& image, size_t offset, const char* name)
    {
        for (size_t i = 0; i < steps.size(); ++i) {
            const UpdateStep& s = steps[i];
            uint8_t progress = 0;
            bca_api_param_t record;
            ASSERT_EQ(s.result, bca_updateNextDataUpdate(&progress, &record)) << name << " step " << i;
            EXPECT_EQ(s.progress, progress) << name << " step " << i;
            EXPECT_EQ(s.progress, record.param.progress_update.progress) << name << " step " << i;
            EXPECT_EQ(0, record.request_id);
            if (s.block < 0) {
                EXPECT_EQ(-32741, bca_updateNextDataChk()) << name << " step " << i;
                continue;
            }
            ASSERT_EQ(0, bca_updateNextDataChk()) << name << " step " << i;
            bca_uart_data_t f{};
            ASSERT_EQ(0, bca_updateNextDataGet(&f)) << name << " step " << i;
            EXPECT_EQ(1, f.bytes[1]);
            EXPECT_EQ(0x83, f.bytes[2]);
            EXPECT_EQ(s.block & 0xFF, f.bytes[4]) << "the index byte is the counter's low byte";
            const uint8_t* p = &f.bytes[BCA_FRAME_PAYLOAD];
            EXPECT_EQ(0, (p[0] << 8) | p[1]) << "machine 0";
            EXPECT_EQ(s.block, (p[2] << 8) | p[3]) << name << " step " << i;
            EXPECT_EQ(s.length, (p[4] << 8) | p[5]) << name << " step " << i;
            EXPECT_EQ(s.length + 6u + BCA_FRAME_MIN, f.length);
            ASSERT_LE(offset + s.length, image.size());
            EXPECT_EQ(0, std::memcmp(p + 6, image.data() + offset, s.length)) << name << " step " << i;
            offset += s.length;
            EXPECT_EQ(-32741, bca_updateNextDataChk()) << "sent once";
            EXPECT_TRUE(bca_updateBlockAnswerFits(f.bytes[4]));
            EXPECT_FALSE(bca_updateBlockAnswerFits(static_cast<uint8_t>(f.bytes[4] + 1)));
            (void)bca_updateKeepResult(0);
        }
    }
};

TEST_F(BcaUpdateTest, WholeImagesGoOutAsNumberedBlocksWithProgress)
{
    struct Case {
        size_t size;
        std::vector<UpdateStep> steps;
    };
    const Case cases[] = {
        {2048, {{0, 245, 0x0000, 1024}, {0, 50, 0x8001, 1024}, {0, 150, -1, 0}}},
        {1024, {{0, 245, 0x8000, 1024}, {0, 150, -1, 0}}},
        {2500, {{0, 245, 0x0000, 1024}, {0, 40, 0x0001, 1024}, {0, 81, 0x8002, 452}, {0, 150, -1, 0}}},
        {100, {{0, 245, 0x8000, 100}, {0, 150, -1, 0}}},
    };
    for (const Case& c : cases) {
        const Bytes image = patterned(c.size, static_cast<uint8_t>(c.size));
        ASSERT_EQ(0, start(wholeUpdate(image)));
        uint8_t kind = 9;
        ASSERT_EQ(0, bca_updateGetUpdateKind(&kind));
        EXPECT_EQ(0, kind);
        walk(c.steps, image, 0, "whole");
        bca_update_state_t st{};
        bca_updateGetState(&st);
        EXPECT_EQ(60, st.watchdog) << "the last block's answer and the module's notice";
        EXPECT_EQ(0, bca_updateFinishUpdate());
        ASSERT_EQ(0, bca_updateGetUpdateKind(&kind));
        EXPECT_EQ(0xFF, kind);
    }
}

TEST_F(BcaUpdateTest, DividedUpdateWaitsForEachPartInTurn)
{
    const Bytes image = patterned(3000, 7);
    const Bytes first(image.begin(), image.begin() + 1500);
    const Bytes second(image.begin() + 1500, image.end());
    ASSERT_EQ(0, start(dividedUpdate(first, 3000, 1, true)));
    walk({{0, 245, 0, 1024}, {0, 34, 1, 476}, {0, 110, -1, 0}}, first, 0, "first part");
    bca_update_state_t st{};
    bca_updateGetState(&st);
    EXPECT_EQ(1, st.waiting);
    EXPECT_EQ(300, st.watchdog);
    EXPECT_EQ(50, st.keepalive);

    // Refused parts leave it waiting with its timers running.
    const Bytes tooLong(1501, 0);
    const Bytes tooShort(1400, 0);
    struct Refusal {
        const Bytes* bytes;
        uint16_t number;
        bool more;
        const char* why;
    };
    const Refusal refusals[] = {
        {&second, 3, false, "out of order"},
        {&second, 1, false, "the same part again"},
        {&tooLong, 2, false, "past the total"},
        {&tooShort, 2, false, "the last part must complete the image"},
    };
    for (const Refusal& r : refusals) {
        EXPECT_EQ(-32744, part(nextPart(*r.bytes, r.number, r.more))) << r.why;
        bca_updateGetState(&st);
        EXPECT_EQ(1, st.waiting) << r.why;
        EXPECT_EQ(300, st.watchdog) << r.why;
        EXPECT_EQ(50, st.keepalive) << r.why;
    }
    bca_updateImageRelease(0xFFFF);
    ASSERT_EQ(0, part(nextPart(second, 2, false)));
    bca_updateGetState(&st);
    EXPECT_EQ(0, st.waiting);
    EXPECT_EQ(0, st.watchdog);
    EXPECT_EQ(0, st.keepalive);
    EXPECT_EQ(2, st.part);
    walk({{0, 50, 2, 1024}, {0, 84, 0x8003, 476}, {0, 150, -1, 0}}, second, 0, "second part");
}

TEST_F(BcaUpdateTest, ProgressRecordsOfBothKinds)
{
    bca_api_param_t record;
    EXPECT_EQ(-32734, bca_updateBuildProgressDAC(&record, 0, 50)) << "no update running";
    const Bytes image = patterned(4000, 1);
    ASSERT_EQ(0, start(wholeUpdate(image, 2)));
    ASSERT_EQ(0, bca_updateBuildProgressDAC(&record, 0, 200));
    EXPECT_EQ(BCA_ANSWER_PROGRESS, record.api_id);
    EXPECT_EQ(2, record.param.progress_update.kind);
    EXPECT_EQ(200, record.param.progress_update.progress);
    ASSERT_EQ(0, bca_updateCancelUpdate(0));

    const Bytes first(image.begin(), image.begin() + 1000);
    ASSERT_EQ(0, start(dividedUpdate(first, 4000, 1, true)));
    ASSERT_EQ(0, bca_updateBuildProgressDAC(&record, 0, 240));
    EXPECT_EQ(BCA_ANSWER_PROGRESS_DIV, record.api_id);
    EXPECT_EQ(240, record.param.progress_div_update.progress);
    EXPECT_EQ(0, record.param.progress_div_update.more);
    EXPECT_EQ(1, record.param.progress_div_update.block);
}

TEST_F(BcaUpdateTest, ModuleRefusalsAndAnExhaustedCounterEndTheBlocks)
{
    struct Case {
        uint8_t status;
        bca_result_t result;
        uint8_t progress;
    };
    const Case cases[] = {{0x97, -16233, 140}, {0x85, -16256, 141}, {0x80, -16256, 141}};
    for (const Case& c : cases) {
        const Bytes image = patterned(3000, 3);
        ASSERT_EQ(0, start(wholeUpdate(image)));
        walk({{0, 245, 0, 1024}}, image, 0, "first block");
        (void)bca_updateKeepResult(c.status);
        uint8_t progress = 0;
        bca_api_param_t record;
        EXPECT_EQ(c.result, bca_updateNextDataUpdate(&progress, &record)) << int(c.status);
        EXPECT_EQ(c.progress, progress) << int(c.status);
        EXPECT_EQ(c.progress, record.param.progress_update.progress);
        (void)bca_updateInit();
    }

    // A waiting update whose counter keeps moving runs out at 32766.
    const Bytes first = patterned(1024, 5);
    ASSERT_EQ(0, start(dividedUpdate(first, 8192, 1, true)));
    walk({{0, 245, 0, 1024}, {0, 110, -1, 0}}, first, 0, "one block");
    uint8_t progress = 0;
    bca_api_param_t record;
    bca_result_t r = 0;
    int calls = 0;
    while (r == 0 && calls < 40000) {
        r = bca_updateNextDataUpdate(&progress, &record);
        ++calls;
    }
    EXPECT_EQ(-32760, r);
    EXPECT_EQ(240, progress);
    EXPECT_EQ(32766, calls) << "counter 1 moves on to 32766, then no further";
}

TEST_F(BcaUpdateTest, InterfaceRefusals)
{
    uint8_t kind = 0;
    bca_uart_data_t frame{};
    EXPECT_EQ(-32757, bca_updateGetUpdateKind(nullptr));
    EXPECT_EQ(-32757, bca_updateStartUpdate(nullptr));
    EXPECT_EQ(-32757, bca_updateDivUpdate(nullptr));
    EXPECT_EQ(-32757, bca_updateNextDataGet(nullptr));
    EXPECT_EQ(-32757, bca_updateNextDataUpdate(nullptr, nullptr));
    EXPECT_EQ(-32744, bca_updateCancelUpdate(0)) << "nothing to cancel";
    EXPECT_EQ(-32744, bca_updateFinishUpdate());
    EXPECT_EQ(-32744, bca_updateSendDummyUpdate());
    EXPECT_EQ(-32741, bca_updateNextDataChk());
    EXPECT_EQ(-32734, bca_updateNextDataGet(&frame));
    uint8_t progress = 0;
    bca_api_param_t record;
    EXPECT_EQ(-32741, bca_updateNextDataUpdate(&progress, &record)) << "no update running";

    const Bytes image = patterned(2000, 9);
    bca_api_param_t other = wholeUpdate(image);
    other.api_id = 45;
    EXPECT_EQ(-32744, bca_updateStartUpdate(&other)) << "not a start";
    bca_api_param_t raw = wholeUpdate(image);
    EXPECT_EQ(-32744, bca_updateStartUpdate(&raw)) << "an image not held for the update";
    ASSERT_EQ(0, start(wholeUpdate(image)));
    EXPECT_EQ(-32744, start(wholeUpdate(image))) << "one update at a time";
    EXPECT_EQ(-32744, part(nextPart(image, 2, false))) << "not waiting for a part";
    EXPECT_EQ(-32755, bca_updateCancelUpdate(0x1001));
    EXPECT_EQ(0, bca_updateCancelUpdate(0));
    ASSERT_EQ(0, bca_updateGetUpdateKind(&kind));
    EXPECT_EQ(0xFF, kind);
}

TEST_F(BcaUpdateTest, TheImageIsCopiedAndTheStoreIsHeldByOneRequestAtATime)
{
    Bytes image = patterned(1500, 11);
    const Bytes original = image;
    bca_api_param_t held = wholeUpdate(image);
    bca_updateHoldImage(&held);
    ASSERT_NE(nullptr, imageOf(held));
    EXPECT_NE(image.data(), imageOf(held));
    std::fill(image.begin(), image.end(), 0);  // the caller reuses its buffer

    uint16_t slot = 0;
    ASSERT_EQ(0, bca_dataCommSave(&held, 0, &slot));
    bca_updateImageCarriedBy(slot, held.request_id);
    bca_api_param_t second = wholeUpdate(original);
    bca_updateHoldImage(&second);
    EXPECT_EQ(nullptr, imageOf(second)) << "the store is carried by the first request";

    ASSERT_EQ(0, bca_updateStartUpdate(&held));
    walk({{0, 245, 0, 1024}, {0, 68, 0x8001, 476}}, original, 0, "copied image");

    // A carried copy whose request went away frees the store.
    (void)bca_updateInit();
    bca_api_param_t third = wholeUpdate(original);
    bca_updateHoldImage(&third);
    ASSERT_NE(nullptr, imageOf(third));
    ASSERT_EQ(0, bca_dataCommSave(&third, 0, &slot));
    bca_updateImageCarriedBy(slot, third.request_id);
    ASSERT_EQ(0, bca_dataCommRemove(slot));
    bca_api_param_t fourth = wholeUpdate(original);
    bca_updateHoldImage(&fourth);
    EXPECT_NE(nullptr, imageOf(fourth));
}

}  // namespace
}  // namespace bcatest
