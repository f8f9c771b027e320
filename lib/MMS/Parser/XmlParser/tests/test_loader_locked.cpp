// A console field with the shared tree lock: the loading thread holds the
// control and set locks around the load (as the device-control thread does)
// while the loader takes them again; other threads read once they are free.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "LoaderTestUtil.h"
#include "devctrl/devctrl_MMSMutex.h"
#include "oswrap/oswrap.h"

namespace test_loader_locked {

using namespace loadertest;

namespace {

class OsEnvironment : public ::testing::Environment {
public:
    void SetUp() override { (void)oswrap_init(); }
    void TearDown() override { (void)oswrap_exit(); }
};
::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new OsEnvironment);

struct LockedFieldDeleter {
    void operator()(MMS::Field* field) const { delete field; }
};

TEST(LoaderLocked, LoadUnderTheHeldControlAndSetLocks)
{
    DeviceControl::MMSMutex mutex("LdPrm", "LdCtrl");
    std::unique_ptr<MMS::Field, LockedFieldDeleter> field(
        new (std::nothrow) MMS::Field(nullptr, &mutex, nullptr, nullptr, nullptr));
    ASSERT_TRUE(field);

    std::atomic<bool> released{false};
    std::atomic<unsigned int> readerResult{0xFFFFFFFFu};
    std::atomic<bool> readAfterRelease{false};

    ASSERT_EQ(0u, mutex.ctrlLock());
    ASSERT_EQ(0u, mutex.setPrmLock());
    // Blocks on the control lock until the loader's thread lets go.
    std::thread reader([&] {
        unsigned char status = 0;
        readerResult = field->getRootStatus("Mixing", &status);
        readAfterRelease = released.load();
    });
    const unsigned int result = parseFile(field.get(), dataDir(), "full.xml");
    released = true;
    EXPECT_EQ(0u, mutex.setPrmUnlock());
    EXPECT_EQ(0u, mutex.ctrlUnlock());
    reader.join();

    EXPECT_EQ(0u, result);
    EXPECT_EQ(0u, readerResult.load());
    EXPECT_TRUE(readAfterRelease.load());
    EXPECT_TRUE(hasNode(field.get(), "Mixing", "Channel/Eq/Band/Filter/Type"));
}

}  // namespace

}  // namespace test_loader_locked
