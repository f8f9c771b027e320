// Which bank files take part in a directory synchronisation, and equality
// of the synchronisation records.
#include "TavrinCore/SyncStatusInfo.h"
#include "TavrinCore/TavrinDirSyncStrategy.h"

#include <gtest/gtest.h>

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
    for (const Case& c : cases) {
        EXPECT_EQ(c.filtered, scenes.isSendFiltered(c.name)) << (c.name != nullptr ? c.name : "null");
    }
    TavrinDirSyncStrategy any;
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
    EXPECT_TRUE(b.isLibraryInitSyncFinished());
    EXPECT_EQ(1u, b.libraryRequestedNum());
}
