#include "TavrinDante/Svc/BCASvcCollection.h"
#include "TavrinDante/Svc/tests/RecordingBCASvc.h"

#include "zqtest/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

using BCA::BCASvcCollection;

namespace {

using CountingSvc = bcatest::RecordingBCASvc;

class BCASvcCollectionTest : public testing::Test {
protected:
    void SetUp() override { bcatest::clearRegistry(); }
    void TearDown() override { bcatest::clearRegistry(); }
    CountingSvc first, second;
};

TEST_F(BCASvcCollectionTest, SecondRegistrationOfATypeIsRefusedAndLogged)
{
    ASSERT_EQ(0u, BCASvcCollection::registerSvcThread(BCA::BCA_SVC_CTRL, 7, first));
    const std::string log = zqtest::captureLog(
        [this] { EXPECT_EQ(0x80000000u, BCASvcCollection::registerSvcThread(BCA::BCA_SVC_CTRL, 9, second)); });
    EXPECT_NE(std::string::npos, log.find("!! type 1 already registered:  threadId 7->9\n"));
    EXPECT_EQ(&first, BCASvcCollection::getSvcPtr(BCA::BCA_SVC_CTRL));
    EXPECT_EQ(7, BCASvcCollection::getSvcThreadId(BCA::BCA_SVC_CTRL));
    EXPECT_EQ(&first, BCASvcCollection::getSvcPtr(uint16_t(7)));
    EXPECT_EQ(nullptr, BCASvcCollection::getSvcPtr(uint16_t(9)));

    ASSERT_EQ(0u, BCASvcCollection::discardSvcThread(BCA::BCA_SVC_CTRL));
    EXPECT_EQ(0u, BCASvcCollection::registerSvcThread(BCA::BCA_SVC_CTRL, 9, second));
    EXPECT_EQ(&second, BCASvcCollection::getSvcPtr(uint16_t(9)));
}

TEST_F(BCASvcCollectionTest, RefusalsAndEmptyLookups)
{
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* logged;  // null: nothing logged
    };
    const Case cases[] = {
        {"thread id 0", [this] { EXPECT_EQ(0x80000000u, BCASvcCollection::registerSvcThread(BCA::BCA_SVC_SLOT, 0, first)); },
         nullptr},
        {"type 3", [this] { EXPECT_EQ(0x80000000u, BCASvcCollection::registerSvcThread(BCA::BCA_SVC_TYPE(3), 5, first)); },
         nullptr},
        {"getSvcPtr(3)", [] { EXPECT_EQ(nullptr, BCASvcCollection::getSvcPtr(BCA::BCA_SVC_TYPE(3))); }, nullptr},
        {"getSvcThreadId(3)", [] { EXPECT_EQ(0, BCASvcCollection::getSvcThreadId(BCA::BCA_SVC_TYPE(3))); }, nullptr},
        {"getSvcPtr(2) empty", [] { EXPECT_EQ(nullptr, BCASvcCollection::getSvcPtr(BCA::BCA_SVC_SLOT)); },
         "[E] type 2 not registered\n"},
        {"getSvcThreadId(0) empty", [] { EXPECT_EQ(0, BCASvcCollection::getSvcThreadId(BCA::BCA_SVC_CMDMSG)); },
         "[E] type 0 not registered\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string log = zqtest::captureLog(c.call);
        if (c.logged == nullptr) {
            EXPECT_EQ(std::string::npos, log.find("type")) << log;
        } else {
            EXPECT_NE(std::string::npos, log.find(c.logged)) << log;
        }
    }
}

TEST_F(BCASvcCollectionTest, ConcurrentRegistrationLeavesExactlyOneWinner)
{
    std::vector<std::thread> threads;
    std::atomic<int> won{0};
    CountingSvc services[8];
    for (uint16_t i = 0; i < 8; ++i) {
        threads.emplace_back([&, i] {
            if (BCASvcCollection::registerSvcThread(BCA::BCA_SVC_SLOT, uint16_t(10 + i), services[i]) == 0) {
                ++won;
            }
            (void)BCASvcCollection::getSvcPtr(uint16_t(10 + i));
        });
    }
    (void)zqtest::captureLog([&threads] {
        for (std::thread& t : threads) {
            t.join();
        }
    });
    EXPECT_EQ(1, won.load());
    const uint16_t id = BCASvcCollection::getSvcThreadId(BCA::BCA_SVC_SLOT);
    ASSERT_GE(id, 10);
    EXPECT_EQ(&services[id - 10], BCASvcCollection::getSvcPtr(BCA::BCA_SVC_SLOT));
}

}  // namespace
