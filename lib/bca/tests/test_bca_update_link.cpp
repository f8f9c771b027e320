// Firmware updates end to end: the API entry, the library and communication
// tasks over a socket pair and the simulated module, which collects the
// image block by block and answers as told, hostile answers included.
#include "BcaImageBuilder.h"
#include "BcaLinkFixture.h"

#include "bca/bca_api.h"
#include "bca/bca_update.h"
#include "zqtest/Quiet.h"

#include <cstring>

namespace bcatest {
namespace {

struct ProgressReport {
    bca_result_t result;
    uint16_t kind;
    uint8_t progress;
    uint16_t part;
};

class BcaUpdateLinkTest : public BcaLinkTest {
protected:
    void SetUp() override
    {
        BcaLinkTest::SetUp();
        (void)bca_updateInit();
        (void)bca_vcomSetUARTMonitor(0);
        for (int i = 0; i < 3 && bca_mainGetDACAlive() == 0; ++i) {
            (void)bca_gpioUpdateDACAlive();
            (void)bca_mainUpdateDACAlive();
        }
        ASSERT_EQ(1, bca_mainGetDACAlive());
    }
    void TearDown() override
    {
        BcaLinkTest::TearDown();
        (void)bca_updateInit();
    }

    std::vector<ProgressReport> progress()
    {
        std::vector<ProgressReport> out;
        for (const auto& a : answers()) {
            if (a.second.api_id == BCA_ANSWER_PROGRESS || a.second.api_id == BCA_ANSWER_PROGRESS_DIV) {
                out.push_back({a.first, a.second.api_id, a.second.param.progress_div_update.progress,
                               a.second.api_id == BCA_ANSWER_PROGRESS_DIV ? a.second.param.progress_div_update.block
                                                                          : uint16_t(0)});
            }
        }
        return out;
    }
    std::vector<uint8_t> progressValues()
    {
        std::vector<uint8_t> out;
        for (const ProgressReport& p : progress()) {
            out.push_back(p.progress);
        }
        return out;
    }
    bool reported(uint8_t value, bca_result_t* result = nullptr)
    {
        for (const ProgressReport& p : progress()) {
            if (p.progress == value) {
                if (result != nullptr) {
                    *result = p.result;
                }
                return true;
            }
        }
        return false;
    }
    bool answerOf(uint16_t kind, uint16_t id, bca_result_t* result)
    {
        for (const auto& a : answers()) {
            if (a.second.api_id == kind && (id == 0 || a.second.request_id == id)) {
                *result = a.first;
                return true;
            }
        }
        return false;
    }
    std::vector<SimBlock> blocks() { return m_Sim->blocks(); }
    unsigned int emptyBlocks()
    {
        unsigned int n = 0;
        for (const SimBlock& b : blocks()) {
            n += b.length == 0;
        }
        return n;
    }
    // Messages posted so far have been handled (a check that something did
    // not happen can then only fail for a real fault).
    void drain()
    {
        ASSERT_TRUE(zqtest::waitUntil([] { return bca_cmdQueueCount() == 0; }));
        ASSERT_TRUE(zqtest::waitForQuiet());  // the last one taken is handled too
    }

    static bca_param_u whole(const Bytes& image)
    {
        bca_param_u p;
        std::memset(&p, 0, sizeof(p));
        p.update.kind = 0;
        p.update.size = static_cast<uint32_t>(image.size());
        p.update.data = image.data();
        return p;
    }
    static bca_param_u firstPart(const Bytes& part, uint32_t total)
    {
        bca_param_u p;
        std::memset(&p, 0, sizeof(p));
        p.start_div_update.kind = 0;
        p.start_div_update.size = total;
        p.start_div_update.flags = BCA_UPDATE_MORE_PARTS;
        p.start_div_update.block = 1;
        p.start_div_update.length = static_cast<uint32_t>(part.size());
        p.start_div_update.data = part.data();
        return p;
    }
    static bca_param_u laterPart(const Bytes& part, uint16_t number, bool more)
    {
        bca_param_u p;
        std::memset(&p, 0, sizeof(p));
        p.cont_div_update.flags = more ? BCA_UPDATE_MORE_PARTS : 0;
        p.cont_div_update.block = number;
        p.cont_div_update.size = static_cast<uint32_t>(part.size());
        p.cont_div_update.data = part.data();
        return p;
    }
};

bool sameBlocks(const std::vector<SimBlock>& got, const std::vector<std::pair<uint16_t, uint16_t>>& want)
{
    if (got.size() != want.size()) {
        return false;
    }
    for (size_t i = 0; i < got.size(); ++i) {
        if (got[i].number != want[i].first || got[i].length != want[i].second) {
            return false;
        }
    }
    return true;
}

TEST_F(BcaUpdateLinkTest, WholeImageReachesTheModuleBlockByBlock)
{
    Bytes image = imageV3(2500, nullptr);
    const Bytes original = image;
    m_Sim->setFinishNotice(true);
    // An updater starts the next image the moment it hears the finish
    // notice; the library waits with it until this update is checked.
    const bca_param_u next = whole(original);
    std::atomic<bca_result_t> startedOnNotice{1};
    std::atomic<uint16_t> again{0};
    m_OnAnswer = [&](bca_result_t, const bca_api_param_t& record) {
        if (record.api_id == BCA_ANSWER_PROGRESS && record.param.progress_update.progress == 240 &&
            startedOnNotice == 1) {
            m_LibraryPaused = true;
            uint16_t nextId = 0;
            const bca_result_t started = bca_dev_start_update(&next, &nextId);
            again = nextId;
            startedOnNotice = started;  // last: the test reads both once it changes
        }
    };
    uint16_t id = 0;
    const bca_param_u request = whole(image);
    ASSERT_EQ(0, bca_dev_start_update(&request, &id));
    ASSERT_NE(0, id);
    std::fill(image.begin(), image.end(), 0);  // the caller's buffer is its own again

    ASSERT_TRUE(zqtest::waitUntil([&] { return reported(240); }));
    bca_result_t result = 1;
    ASSERT_TRUE(answerOf(0x24A, id, &result));
    EXPECT_EQ(0, result);
    EXPECT_EQ((std::vector<uint8_t>{40, 81, 150, 240}), progressValues()) << "240 is the module's own notice";
    EXPECT_TRUE(sameBlocks(blocks(), {{0x0000, 1024}, {0x0001, 1024}, {0x8002, 452}}));
    EXPECT_EQ(original, m_Sim->image());
    bca_api_param_t gone;
    EXPECT_EQ(-32741, bca_dataCommSearchByReqID(id, &gone)) << "the start request is answered";

    // The notice came after the update had ended: the next one, started
    // on it, is taken. The fixture records the notice before the updater
    // hears it: wait for the updater.
    ASSERT_TRUE(zqtest::waitUntil([&] { return startedOnNotice != 1; }));
    ASSERT_EQ(0, startedOnNotice.load());
    ASSERT_NE(0, again.load());
    m_LibraryPaused = false;
    ASSERT_TRUE(zqtest::waitUntil([&] { return answerOf(0x24A, again, &result); }));
    ASSERT_EQ(0, result);
    ASSERT_TRUE(zqtest::waitUntil([&] { return blocks().size() == 6; }));
    const std::vector<SimBlock> all = blocks();
    EXPECT_TRUE(sameBlocks({all.begin() + 3, all.end()}, {{0x0000, 1024}, {0x0001, 1024}, {0x8002, 452}}));
}

TEST_F(BcaUpdateLinkTest, DividedImageKeepsTheModuleBusyBetweenParts)
{
    const Bytes image = imageV2({{1, 1400}, {9, 1540}});
    ASSERT_EQ(2992u, image.size());
    Bytes first(image.begin(), image.begin() + 1500);
    Bytes second(image.begin() + 1500, image.end());
    const uint32_t total = static_cast<uint32_t>(image.size());
    uint16_t id = 0;
    const bca_param_u start = firstPart(first, total);
    ASSERT_EQ(0, bca_dev_start_div_update(&start, &id));
    std::fill(first.begin(), first.end(), 0);
    ASSERT_TRUE(zqtest::waitUntil([&] { return reported(110); }));
    bca_result_t result = 1;
    ASSERT_TRUE(answerOf(0x24C, id, &result));
    EXPECT_EQ(0, result);

    ticks(50);
    ASSERT_TRUE(zqtest::waitUntil([&] { return emptyBlocks() == 1; })) << "a keep-alive block after 50 ticks";

    // A part out of turn is refused and the update waits on.
    uint16_t wrong = 0;
    const bca_param_u outOfTurn = laterPart(second, 3, false);
    ASSERT_EQ(0, bca_dev_cont_div_update(&outOfTurn, &wrong));
    ASSERT_TRUE(zqtest::waitUntil([&] { return answerOf(589, wrong, &result); }));
    EXPECT_EQ(-32744, result);

    uint16_t cont = 0;
    const bca_param_u right = laterPart(second, 2, false);
    ASSERT_EQ(0, bca_dev_cont_div_update(&right, &cont));
    std::fill(second.begin(), second.end(), 0);
    ASSERT_TRUE(zqtest::waitUntil([&] { return reported(150); }));
    ASSERT_TRUE(answerOf(589, cont, &result));
    EXPECT_EQ(0, result);

    EXPECT_EQ((std::vector<uint8_t>{34, 110, 50, 84, 150}), progressValues());
    for (const ProgressReport& p : progress()) {
        EXPECT_EQ(BCA_ANSWER_PROGRESS_DIV, p.kind);
        EXPECT_EQ(p.progress == 34 || p.progress == 110 || p.progress == 50 ? 1 : 2, p.part) << int(p.progress);
    }
    EXPECT_TRUE(sameBlocks(blocks(), {{0, 1024}, {1, 476}, {2, 0}, {3, 1024}, {0x8004, 468}}));
    EXPECT_EQ(image, m_Sim->image());
}

TEST_F(BcaUpdateLinkTest, WatchdogEndsAnUnansweredBlockAndAnAbsentPart)
{
    const Bytes image = imageV3(2000, BCA_IMAGE_MAKER);
    m_Sim->setBlockAnswers(BlockAnswers::Silent);
    uint16_t id = 0;
    const bca_param_u request = whole(image);
    ASSERT_EQ(0, bca_dev_start_update(&request, &id));
    ASSERT_TRUE(zqtest::waitUntil([&] { return blocks().size() == 1; }));
    ticks(9);
    drain();
    EXPECT_FALSE(reported(253)) << "ten ticks for a block";
    ticks(1);
    bca_result_t result = 1;
    ASSERT_TRUE(zqtest::waitUntil([&] { return reported(253, &result); }));
    EXPECT_EQ(-32763, result);

    // Waiting for a part: empty blocks every 50 ticks, the end after 300.
    m_Sim->setBlockAnswers(BlockAnswers::Normal);
    const Bytes first(image.begin(), image.begin() + 1000);
    const bca_param_u start = firstPart(first, 2000);
    ASSERT_EQ(0, bca_dev_start_div_update(&start, &id));
    ASSERT_TRUE(zqtest::waitUntil([&] { return reported(110); }));
    ticks(299);
    ASSERT_TRUE(zqtest::waitUntil([&] { return emptyBlocks() == 5; }));
    drain();
    unsigned int timeouts = 0;
    for (const ProgressReport& p : progress()) {
        timeouts += p.progress == 253;
    }
    EXPECT_EQ(1u, timeouts);
    ticks(1);
    ASSERT_TRUE(zqtest::waitUntil([&] {
        unsigned int n = 0;
        for (const ProgressReport& p : progress()) {
            n += p.progress == 253;
        }
        return n == 2;
    }));
    EXPECT_TRUE(zqtest::waitUntil([&] { return emptyBlocks() == 6; })) << "the keep-alive of tick 300 goes first";
}

TEST_F(BcaUpdateLinkTest, HostileBlockAnswers)
{
    struct Case {
        const char* name;
        BlockAnswers mode;
        int failAt;
        uint8_t status;
        uint8_t progress;
        bca_result_t result;
        size_t blocksSent;
    };
    const Case cases[] = {
        {"locked on the second block", BlockAnswers::Normal, 1, 0x97, 140, -16233, 2},
        {"refused on the first block", BlockAnswers::Normal, 0, 0x85, 141, -16256, 1},
        {"every answer twice", BlockAnswers::Twice, -1, 0, 150, 0, 3},
        {"answers naming the block before", BlockAnswers::StaleIndex, -1, 0, 253, -32763, 1},
    };
    for (const Case& c : cases) {
        m_Sim->clearUpdate();
        {
            std::lock_guard<std::mutex> hold(m_Lock);
            m_Answers.clear();
        }
        m_Sim->setBlockAnswers(c.mode);
        if (c.failAt >= 0) {
            m_Sim->failBlock(static_cast<unsigned int>(c.failAt), c.status);
        }
        const uint16_t dropped = counter(BCA_ERRCNT_NO_REQUEST);
        const Bytes image = imageV3(2200, nullptr);
        uint16_t id = 0;
        const bca_param_u request = whole(image);
        ASSERT_EQ(0, bca_dev_start_update(&request, &id)) << c.name;
        if (c.progress == 253) {
            ASSERT_TRUE(zqtest::waitUntil([&] { return blocks().size() == 1; })) << c.name;
            ASSERT_TRUE(zqtest::waitUntil([&] { return counter(BCA_ERRCNT_NO_REQUEST) > dropped; })) << c.name;
            ticks(10);
        }
        bca_result_t result = 1;
        ASSERT_TRUE(zqtest::waitUntil([&] { return reported(c.progress, &result); })) << c.name;
        EXPECT_EQ(c.result, result) << c.name;
        drain();
        EXPECT_EQ(c.blocksSent, blocks().size()) << c.name;
        if (c.mode != BlockAnswers::Normal) {
            EXPECT_GT(counter(BCA_ERRCNT_NO_REQUEST), dropped) << c.name << ": answers not for the block in flight";
        }
        if (c.progress == 150) {
            EXPECT_EQ(image, m_Sim->image()) << c.name;
            (void)bca_dev_cancel_update(&id);  // no notice comes: end it
        }
        ASSERT_TRUE(zqtest::waitUntil([&] {
            bca_result_t r = 1;
            return answerOf(0x24B, 0, &r) || c.progress != 150;
        }));
    }
}

TEST_F(BcaUpdateLinkTest, AnUpdateStartedOnTheNoticeThatEndsOneIsTaken)
{
    const struct {
        const char* name;
        BlockAnswers mode;
        uint8_t status;  // of the first block's answer
        uint8_t progress;
    } cases[] = {
        {"refused", BlockAnswers::Normal, 0x85, 141},
        {"locked", BlockAnswers::Normal, 0x97, 140},
        {"unanswered", BlockAnswers::Silent, 0, 253},
    };
    const Bytes image = imageV3(2200, nullptr);
    const bca_param_u request = whole(image);
    // Started from the notice itself; the library waits with it until the
    // notice is checked.
    std::atomic<int> ending{-1};
    std::atomic<bca_result_t> startedOnNotice{1};
    std::atomic<uint16_t> again{0};
    m_OnAnswer = [&](bca_result_t, const bca_api_param_t& record) {
        if (record.api_id == BCA_ANSWER_PROGRESS && record.param.progress_update.progress == ending &&
            startedOnNotice == 1) {
            m_LibraryPaused = true;
            uint16_t nextId = 0;
            const bca_result_t started = bca_dev_start_update(&request, &nextId);
            again = nextId;
            startedOnNotice = started;  // last: the test reads both once it changes
        }
    };
    for (const auto& c : cases) {
        m_Sim->clearUpdate();
        {
            std::lock_guard<std::mutex> hold(m_Lock);
            m_Answers.clear();
        }
        m_Sim->setBlockAnswers(c.mode);
        if (c.status != 0) {
            m_Sim->failBlock(0, c.status);
        }
        again = 0;
        startedOnNotice = 1;
        ending = c.progress;
        uint16_t id = 0;
        ASSERT_EQ(0, bca_dev_start_update(&request, &id)) << c.name;
        if (c.mode == BlockAnswers::Silent) {
            ASSERT_TRUE(zqtest::waitUntil([&] { return blocks().size() == 1; })) << c.name;
            ticks(10);
        }
        ASSERT_TRUE(zqtest::waitUntil([&] { return startedOnNotice != 1; })) << c.name;
        EXPECT_EQ(0, startedOnNotice.load()) << c.name;
        m_Sim->setBlockAnswers(BlockAnswers::Normal);
        m_LibraryPaused = false;
        bca_result_t result = 1;
        ASSERT_TRUE(zqtest::waitUntil([&] { return answerOf(0x24A, again, &result); })) << c.name;
        ASSERT_EQ(0, result) << c.name;
        // The next one runs to its end and is ended.
        ASSERT_TRUE(zqtest::waitUntil([&] { return reported(150); })) << c.name;
        uint16_t cancelled = again;
        (void)bca_dev_cancel_update(&cancelled);
        ASSERT_TRUE(zqtest::waitUntil([&] { return answerOf(0x24B, 0, &result); })) << c.name;
    }
}

TEST_F(BcaUpdateLinkTest, RefusedStartsSecondStartsAndCancels)
{
    const Bytes image = imageV3(3000, nullptr);
    // The module refuses the start: the update is cancelled, nothing is sent.
    m_Sim->setStatus(0x80, 0x85);
    uint16_t id = 0;
    const bca_param_u request = whole(image);
    ASSERT_EQ(0, bca_dev_start_update(&request, &id));
    bca_result_t result = 1;
    ASSERT_TRUE(zqtest::waitUntil([&] { return answerOf(0x24A, id, &result); }));
    EXPECT_EQ(-16251, result);
    drain();
    EXPECT_TRUE(blocks().empty());

    // A second start while one runs is told, and a cancel ends the first.
    m_Sim->setStatus(0x80, 0);
    m_Sim->setBlockAnswers(BlockAnswers::Silent);
    ASSERT_EQ(0, bca_dev_start_update(&request, &id));
    ASSERT_TRUE(zqtest::waitUntil([&] { return blocks().size() == 1; }));
    uint16_t second = 0;
    ASSERT_EQ(0, bca_dev_start_update(&request, &second));
    ASSERT_TRUE(zqtest::waitUntil([&] { return answerOf(0x24A, second, &result); }));
    EXPECT_EQ(-32744, result);
    uint16_t cancel = 0;
    ASSERT_EQ(0, bca_dev_cancel_update(&cancel));
    ASSERT_TRUE(zqtest::waitUntil([&] { return answerOf(0x24B, cancel, &result); }));
    EXPECT_EQ(0, result);
    uint16_t nothing = 0;
    ASSERT_EQ(0, bca_dev_cancel_update(&nothing));
    ASSERT_TRUE(zqtest::waitUntil([&] { return answerOf(0x24B, nothing, &result); }));
    EXPECT_EQ(-32744, result) << "no update to cancel";
    ticks(60);
    drain();
    EXPECT_FALSE(reported(253)) << "a cancelled update keeps no watchdog";
}

TEST_F(BcaUpdateLinkTest, UnansweredStartIsResentThenGivenUpAndEndsTheUpdate)
{
    const Bytes image = imageV3(3000, nullptr);
    m_Sim->setAnswering(false);
    uint16_t id = 0;
    const bca_param_u request = whole(image);
    ASSERT_EQ(0, bca_dev_start_update(&request, &id));
    ASSERT_TRUE(zqtest::waitUntil([&] { return !m_Sim->received().empty(); }));
    ticks(40);
    bca_result_t result = 1;
    ASSERT_TRUE(zqtest::waitUntil([&] { return answerOf(44, id, &result); }));
    EXPECT_EQ(-32763, result);
    const auto starts = [&] {
        unsigned int n = 0;
        for (const SimFrame& f : m_Sim->received()) {
            n += f.category == 1 && f.command == 0x80;
        }
        return n;
    };
    EXPECT_TRUE(zqtest::waitUntil([&] { return starts() == 2; })) << "sent, resent once";
    drain();
    EXPECT_EQ(2u, starts());

    m_Sim->setAnswering(true);
    ASSERT_EQ(0, bca_dev_start_update(&request, &id));
    ASSERT_TRUE(zqtest::waitUntil([&] { return reported(150); })) << "the given-up start left no update open";
}

TEST_F(BcaUpdateLinkTest, ModuleRestartCancelsTheUpdateAndTheLibraryRecovers)
{
    const Bytes image = imageV3(3000, nullptr);
    m_Sim->setBlockAnswers(BlockAnswers::Silent);
    uint16_t id = 0;
    const bca_param_u request = whole(image);
    ASSERT_EQ(0, bca_dev_start_update(&request, &id));
    ASSERT_TRUE(zqtest::waitUntil([&] { return blocks().size() == 1; }));
    m_Sim->send({3, 0x01, 0, 0, {0, 0, 0}});  // reboot notice of the own module
    ASSERT_TRUE(zqtest::waitUntil([] { return bca_mainGetBCAstate() == BCA_STATE_RESTARTING; }));
    ticks(20);
    drain();
    EXPECT_FALSE(reported(253)) << "the update ended with the restart";
    std::vector<uint8_t> started(16, 0);
    m_Sim->send({3, 0x00, 0, 0, started});
    ASSERT_TRUE(zqtest::waitUntil([] { return bca_mainGetBCAstate() == BCA_STATE_RUNNING; }));

    m_Sim->setBlockAnswers(BlockAnswers::Normal);
    ASSERT_EQ(0, bca_dev_start_update(&request, &id));
    ASSERT_TRUE(zqtest::waitUntil([&] { return reported(150); }));
}

TEST_F(BcaUpdateLinkTest, ProgressNoticeWithoutAnUpdateIsAcknowledgedOnly)
{
    m_Sim->send({3, 0x82, 0, 0, {0, 0, 240}});
    ASSERT_TRUE(zqtest::waitUntil([&] {
        for (const SimFrame& f : m_Sim->received()) {
            if (f.category == 0x83 && f.command == 0x82) {
                return true;
            }
        }
        return false;
    }));
    drain();
    EXPECT_TRUE(progress().empty());
}

TEST_F(BcaUpdateLinkTest, DeviceListOneAtATimeArrivesWhole)
{
    const uint16_t devices[3] = {0x1001, 0x1002, 0x1003};
    for (uint16_t i = 1; i <= 3; ++i) {
        std::vector<uint8_t> payload{0, 0, 0, 3, 0, static_cast<uint8_t>(i), static_cast<uint8_t>(devices[i - 1] >> 8),
                                     static_cast<uint8_t>(devices[i - 1] & 0xFF), 0x01};
        payload.resize(payload.size() + BCA_LABEL_LEN, 0);
        payload[9] = static_cast<uint8_t>('a' + i);
        m_Sim->send({3, 0x2C, 0, 0, payload});
    }
    bca_api_param_t list{};
    ASSERT_TRUE(zqtest::waitUntil([&] {
        for (const auto& a : answers()) {
            if (a.second.api_id == 0x218) {
                list = a.second;
                return true;
            }
        }
        return false;
    }));
    drain();
    unsigned int lists = 0;
    for (const auto& a : answers()) {
        lists += a.second.api_id == 0x218;
    }
    EXPECT_EQ(1u, lists) << "the pieces before the last deliver nothing";
    ASSERT_EQ(3, list.param.dev_list.count);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(devices[i], list.param.dev_list.entry[i].machine_id);
        EXPECT_EQ(1, list.param.dev_list.entry[i].status);
        EXPECT_EQ('b' + i, list.param.dev_list.entry[i].label[0]);
    }
    const auto acks = [&] {
        unsigned int n = 0;
        for (const SimFrame& f : m_Sim->received()) {
            n += f.category == 0x83 && f.command == 0x2C;
        }
        return n;
    };
    EXPECT_TRUE(zqtest::waitUntil([&] { return acks() == 3; })) << "every piece is acknowledged";
}

// Answers that fit no request in flight (late, duplicate or for an empty
// slot) are dropped before they act: the device table and a running update
// stay; the same answers to the requests they fit still act.
TEST_F(BcaUpdateLinkTest, StrayAnswersNeitherClearTheDevicesNorCancelTheUpdate)
{
    for (uint8_t i = 1; i <= 3; ++i) {
        std::vector<uint8_t> payload{0, 0, 0, 3, 0, i, 0x10, i, 0x01};
        payload.resize(payload.size() + BCA_LABEL_LEN, 0);
        m_Sim->send({3, 0x2C, 0, 0, payload});
    }
    bca_result_t result = 1;
    ASSERT_TRUE(zqtest::waitUntil([&] { return answerOf(0x218, 0, &result); }));
    drain();
    ASSERT_EQ(3, bca_dataDevTableCount());

    const Bytes image = imageV3(3000, nullptr);
    m_Sim->setBlockAnswers(BlockAnswers::Silent);
    uint16_t id = 0;
    const bca_param_u request = whole(image);
    ASSERT_EQ(0, bca_dev_start_update(&request, &id));
    ASSERT_TRUE(zqtest::waitUntil([&] { return blocks().size() == 1; }));
    drain();
    const SimFrame strays[] = {
        {0x82, 0x20, 5, 2, {0, 0, 0}},    // for an empty slot
        {0x82, 0x2C, 5, 3, {0, 0, 0}},
        {0x81, 0x80, 5, 0x85, {0, 0}},
        {0x81, 0x80, 0, 0x85, {0, 0}},    // the start, answered again
    };
    const uint16_t dropped = counter(BCA_ERRCNT_NO_REQUEST);
    for (const SimFrame& stray : strays) {
        m_Sim->send(stray);
    }
    ASSERT_TRUE(zqtest::waitUntil([&] { return counter(BCA_ERRCNT_NO_REQUEST) == dropped + 4; }));
    drain();
    EXPECT_EQ(3, bca_dataDevTableCount()) << "a stray answer leaves the device table";
    EXPECT_FALSE(reported(253));
    uint16_t cancel = 0;
    ASSERT_EQ(0, bca_dev_cancel_update(&cancel));
    ASSERT_TRUE(zqtest::waitUntil([&] { return answerOf(0x24B, cancel, &result); }));
    EXPECT_EQ(0, result) << "the update was still running";

    // Fitting: a device-list read the module answers with status 2.
    m_Sim->setStatus(0x2C, 2);
    bca_api_param_t list;
    std::memset(&list, 0, sizeof(list));
    list.api_id = 278;
    (void)issue(list);
    EXPECT_TRUE(zqtest::waitUntil([] { return bca_dataDevTableCount() == 0; }));
    drain();
    EXPECT_EQ(dropped + 4, counter(BCA_ERRCNT_NO_REQUEST));
}

}  // namespace
}  // namespace bcatest
