// Which bank files take part in a directory synchronisation, and equality
// of the synchronisation records.
#include "TavrinCore/SyncStatusInfo.h"
#include "TavrinCore/TavrinDirSyncStrategy.h"

#include <gtest/gtest.h>

#include <string>

using namespace TAVRIN;

TEST(DirSyncStrategy, OnlyFilesWithTheBankExtensionAreSent)
{
    TavrinDirSyncStrategy scenes;
    ASSERT_EQ(0u, scenes.set(nullptr, "zqs"));
    struct Case {
        const char* name;
        bool filtered;
    } cases[] = {{"A01.zqs", false}, {"A01.ZQS", false}, {".zqs", false},   {"A01.zqs.bak", true},
                 {"A01", true},      {"A01.zqp", true},  {nullptr, true}, {"a.b.zqs", false}};
    // The text after the last dot decides, without regard to case: a.b.zqs takes part, while
    // A01.zqs.bak ends in bak and is held back. A bare .zqs with nothing before the dot still
    // takes part.
    for (const Case& c : cases) {
        EXPECT_EQ(c.filtered, scenes.isSendFiltered(c.name)) << (c.name != nullptr ? c.name : "null");
    }
    TavrinDirSyncStrategy any;
    // With a null extension no name is held back for its ending, yet a null name is still refused.
    ASSERT_EQ(0u, any.set(nullptr, nullptr));
    EXPECT_FALSE(any.isSendFiltered("whatever"));
    EXPECT_TRUE(any.isSendFiltered(nullptr));
}

TEST(DirSyncStrategy, RecordsCompareEveryCount)
{
    SyncStatusInfo a, b;
    EXPECT_EQ(a, b);
    b.dirs[SyncStatusInfo::LIBRARY_B].requestedNum = 1;
    EXPECT_NE(a, b);
    // Only a request is outstanding here. The finished check looks at the initial counts alone, so
    // it stays true while requestedNum is 1.
    EXPECT_TRUE(b.isLibraryInitSyncFinished());
    EXPECT_EQ(1u, b.libraryRequestedNum());
}

// The sums of the two banks never wrap: large counts stay outstanding.
TEST(DirSyncStrategy, SumsOfLargeCountsStayOutstanding)
{
    struct Case {
        unsigned int a, b, sum;
    } cases[] = {{0, 0, 0},
                 {3, 4, 7},
                 {0xFFFFFFFFu, 1, 0xFFFFFFFFu},
                 {0x80000000u, 0x80000000u, 0xFFFFFFFFu},
                 {0xFFFFFFFEu, 1, 0xFFFFFFFFu},
                 {0, 0xFFFFFFFFu, 0xFFFFFFFFu}};
    // The sum stops at 0xFFFFFFFF. Twice 0x80000000 would wrap to 0 in 32 bits, and the check for
    // a sum of 0 would read it as finished.
    for (const Case& c : cases) {
        SyncStatusInfo status;
        // The first number is the initial count, the second the requested one. Swapping them in
        // the other bank gives both sums the same a + b.
        status.dirs[SyncStatusInfo::SCENE_A] = {c.a, c.b};
        status.dirs[SyncStatusInfo::SCENE_B] = {c.b, c.a};
        status.dirs[SyncStatusInfo::LIBRARY_A] = {c.a, c.b};
        status.dirs[SyncStatusInfo::LIBRARY_B] = {c.b, c.a};
        const std::string what = std::to_string(c.a) + " + " + std::to_string(c.b);
        EXPECT_EQ(c.sum, status.sceneInitSyncNum()) << what;
        EXPECT_EQ(c.sum, status.sceneRequestedNum()) << what;
        EXPECT_EQ(c.sum, status.libraryInitSyncNum()) << what;
        EXPECT_EQ(c.sum, status.libraryRequestedNum()) << what;
        EXPECT_EQ(c.sum == 0, status.isSceneInitSyncFinished()) << what;
        EXPECT_EQ(c.sum == 0, status.isLibraryInitSyncFinished()) << what;
    }
}
