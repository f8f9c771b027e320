#include "platform/DirChangeNotifier.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <utility>
#include <vector>
#include <string>
#include <thread>

#include <dirent.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "zqtest/TempDir.h"
#include "zqtest/Quiet.h"

using PLATFORM::DirChangeNotifier;
using PLATFORM::DirStreamId;

namespace {

struct Counter {
    std::atomic<int> calls{0};
    std::atomic<uint32_t> reentrantResult{0};
    bool tryRemove = false;
    DirStreamId self = 0;
};

void onChange(void* context)
{
    Counter* counter = static_cast<Counter*>(context);
    if (counter->tryRemove) {
        counter->reentrantResult = DirChangeNotifier::instance().removeStream(counter->self);
    }
    counter->calls++;
}

// The bound only ends a hang: a loaded machine may be slow.
bool waitFor(const std::atomic<int>& value, int atLeast)
{
    for (int i = 0; i < 6000; ++i) {
        if (value.load() >= atLeast) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

int openDescriptors()
{
    int count = 0;
    DIR* dir = opendir("/proc/self/fd");
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] != '.') {
            ++count;
        }
    }
    closedir(dir);
    return count;
}

// Whether an inotify instance of this process watches the folder: the
// kernel lists each watch with its inode in the descriptor's fdinfo.
bool watched(const std::string& path)
{
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
        return false;
    }
    char inode[40];
    std::snprintf(inode, sizeof inode, " ino:%lx ", static_cast<unsigned long>(st.st_ino));
    bool found = false;
    DIR* dir = opendir("/proc/self/fdinfo");
    while (dir != nullptr && !found) {
        dirent* entry = readdir(dir);
        if (entry == nullptr) {
            break;
        }
        std::ifstream info(std::string("/proc/self/fdinfo/") + entry->d_name);
        for (std::string line; !found && std::getline(info, line);) {
            found = line.rfind("inotify wd:", 0) == 0 && line.find(inode) != std::string::npos;
        }
    }
    if (dir != nullptr) {
        closedir(dir);
    }
    return found;
}

bool waitWatched(const std::string& path)
{
    for (int i = 0; i < 6000; ++i) {
        if (watched(path)) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void touch(const std::string& path, const char* text = "x")
{
    std::ofstream(path) << text;
}

class DirChangeNotifierTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(tmp.path().empty());
        root = tmp.path();
    }
    zqtest::TempDir tmp{"zq_notify"};
    std::string root;
};

TEST_F(DirChangeNotifierTest, ReportsChangesInFolderAndDirectSubfolders)
{
    DirChangeNotifier& notifier = DirChangeNotifier::instance();
    const int fdsBefore = openDescriptors();
    ASSERT_EQ(mkdir((root + "/old").c_str(), 0755), 0);

    Counter counter;
    DirStreamId id = 0;
    ASSERT_EQ(notifier.addStream(root.c_str(), onChange, &counter, &id), PLATFORM_OK);
    EXPECT_NE(id, 0u);
    EXPECT_TRUE(notifier.isRunning());

    touch(root + "/a.txt");
    ASSERT_TRUE(waitFor(counter.calls, 1));

    // A subfolder present at the start.
    int seen = counter.calls;
    touch(root + "/old/inner.txt");
    ASSERT_TRUE(waitFor(counter.calls, seen + 1));

    // A subfolder created while watching is watched too.
    ASSERT_EQ(mkdir((root + "/new").c_str(), 0755), 0);
    ASSERT_TRUE(waitFor(counter.calls, seen + 2));
    ASSERT_TRUE(waitWatched(root + "/new"));
    seen = counter.calls;
    touch(root + "/new/inner.txt");
    ASSERT_TRUE(waitFor(counter.calls, seen + 1));

    ASSERT_EQ(notifier.removeStream(id), PLATFORM_OK);
    EXPECT_EQ(notifier.removeStream(id), PLATFORM_E_NOTFOUND);
    EXPECT_FALSE(notifier.isRunning());
    EXPECT_EQ(openDescriptors(), fdsBefore);

    // Nothing more after removal.
    seen = counter.calls;
    touch(root + "/b.txt");
    EXPECT_TRUE(zqtest::waitForQuiet());
    EXPECT_EQ(counter.calls.load(), seen);
}

TEST_F(DirChangeNotifierTest, DeeperLevelsAndUnrelatedFoldersDoNotCount)
{
    DirChangeNotifier& notifier = DirChangeNotifier::instance();
    ASSERT_EQ(mkdir((root + "/w").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((root + "/other").c_str(), 0755), 0);
    Counter counter;
    DirStreamId id = 0;
    ASSERT_EQ(notifier.addStream((root + "/w").c_str(), onChange, &counter, &id), PLATFORM_OK);
    touch(root + "/other/x");
    touch(root + "/sibling");
    // A notice would wake the notifier's thread: once it sleeps, any is in.
    EXPECT_TRUE(zqtest::waitForQuiet());
    EXPECT_EQ(counter.calls.load(), 0);
    ASSERT_EQ(notifier.removeStream(id), PLATFORM_OK);
}

TEST_F(DirChangeNotifierTest, SurvivesQueueOverflow)
{
    DirChangeNotifier& notifier = DirChangeNotifier::instance();
    Counter first;
    Counter second;
    DirStreamId a = 0;
    DirStreamId b = 0;
    ASSERT_EQ(mkdir((root + "/a").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((root + "/b").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((root + "/a/sub").c_str(), 0755), 0);
    ASSERT_EQ(notifier.addStream((root + "/a").c_str(), onChange, &first, &a), PLATFORM_OK);
    ASSERT_EQ(notifier.addStream((root + "/b").c_str(), onChange, &second, &b), PLATFORM_OK);

    // Replay a lost-events record (wd -1), as the kernel sends on overflow.
    alignas(struct inotify_event) char record[sizeof(struct inotify_event)];
    struct inotify_event overflow;
    std::memset(&overflow, 0, sizeof(overflow));
    overflow.wd = -1;
    overflow.mask = IN_Q_OVERFLOW;
    std::memcpy(record, &overflow, sizeof(overflow));
    notifier.processEvents(record, sizeof(record));
    EXPECT_EQ(first.calls.load(), 1);
    EXPECT_EQ(second.calls.load(), 1);

    // Watches are rebuilt: folder and subfolder still report.
    touch(root + "/a/sub/x");
    ASSERT_TRUE(waitFor(first.calls, 2));
    touch(root + "/b/y");
    ASSERT_TRUE(waitFor(second.calls, 2));

    // Truncated and unknown records are ignored.
    notifier.processEvents(record, sizeof(record) - 1);
    overflow.mask = IN_MODIFY;
    overflow.wd = 999999;
    std::memcpy(record, &overflow, sizeof(overflow));
    notifier.processEvents(record, sizeof(record));

    EXPECT_EQ(notifier.removeStream(a), PLATFORM_OK);
    EXPECT_EQ(notifier.removeStream(b), PLATFORM_OK);
}

TEST_F(DirChangeNotifierTest, MissingFolderIsAttachedWhenItAppears)
{
    DirChangeNotifier& notifier = DirChangeNotifier::instance();
    Counter counter;
    DirStreamId id = 0;
    std::string later = root + "/later";
    ASSERT_EQ(notifier.addStream(later.c_str(), onChange, &counter, &id), PLATFORM_OK);
    ASSERT_EQ(mkdir(later.c_str(), 0755), 0);
    ASSERT_TRUE(waitFor(counter.calls, 1));

    // Deleted and made again: still followed by path.
    std::string cmd = "rm -rf '" + later + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    ASSERT_EQ(mkdir(later.c_str(), 0755), 0);
    ASSERT_TRUE(waitWatched(later));
    int seen = counter.calls;
    touch(later + "/f");
    ASSERT_TRUE(waitFor(counter.calls, seen + 1));
    EXPECT_EQ(notifier.removeStream(id), PLATFORM_OK);
}

TEST_F(DirChangeNotifierTest, CallbackCannotChangeStreamsAndBadArgumentsFail)
{
    DirChangeNotifier& notifier = DirChangeNotifier::instance();
    Counter counter;
    counter.tryRemove = true;
    DirStreamId id = 0;
    ASSERT_EQ(notifier.addStream(root.c_str(), onChange, &counter, &counter.self), PLATFORM_OK);
    touch(root + "/x");
    ASSERT_TRUE(waitFor(counter.calls, 1));
    EXPECT_EQ(counter.reentrantResult.load(), PLATFORM_E_STATE);
    EXPECT_EQ(notifier.removeStream(counter.self), PLATFORM_OK);

    EXPECT_EQ(notifier.addStream(nullptr, onChange, &counter, &id), PLATFORM_E_PARAM);
    EXPECT_EQ(notifier.addStream("", onChange, &counter, &id), PLATFORM_E_PARAM);
    EXPECT_EQ(notifier.addStream(root.c_str(), nullptr, &counter, &id), PLATFORM_E_PARAM);
    EXPECT_EQ(notifier.addStream(root.c_str(), onChange, &counter, nullptr), PLATFORM_E_PARAM);
    EXPECT_EQ(notifier.removeStream(0), PLATFORM_E_NOTFOUND);
    EXPECT_EQ(notifier.streamCount(), 0u);
}

TEST_F(DirChangeNotifierTest, TwoStreamsOnOneFolderAreIndependent)
{
    DirChangeNotifier& notifier = DirChangeNotifier::instance();
    Counter first;
    Counter second;
    DirStreamId a = 0;
    DirStreamId b = 0;
    ASSERT_EQ(mkdir((root + "/sub").c_str(), 0755), 0);
    ASSERT_EQ(notifier.addStream(root.c_str(), onChange, &first, &a), PLATFORM_OK);
    // The second watches the first one's subfolder as its own folder.
    ASSERT_EQ(notifier.addStream((root + "/sub").c_str(), onChange, &second, &b), PLATFORM_OK);
    ASSERT_EQ(notifier.removeStream(a), PLATFORM_OK); // must keep the shared kernel watch
    touch(root + "/sub/x");
    ASSERT_TRUE(waitFor(second.calls, 1));
    EXPECT_EQ(notifier.removeStream(b), PLATFORM_OK);
}

struct EntryLog {
    std::mutex mutex;
    std::vector<std::pair<std::string, PLATFORM::DirEntryEvent>> events;
};

void onEntry(void* context, const char* name, PLATFORM::DirEntryEvent event)
{
    EntryLog* log = static_cast<EntryLog*>(context);
    std::lock_guard<std::mutex> lock(log->mutex);
    log->events.emplace_back(name, event);
}

void onNothing(void*) {}

TEST_F(DirChangeNotifierTest, EntryEventsOfTheOwnFolderArriveByTheTimeFlushReturns)
{
    DirChangeNotifier& notifier = DirChangeNotifier::instance();
    EntryLog log;
    DirStreamId id = 0;
    ASSERT_EQ(mkdir((root + "/sub").c_str(), 0755), 0);
    ASSERT_EQ(notifier.addStream(root.c_str(), onNothing, &log, &id, onEntry), PLATFORM_OK);
    {
        std::lock_guard<std::mutex> lock(log.mutex);
        log.events.clear(); // the attach says that nothing is known yet
    }
    touch(root + "/f", "data");
    touch(root + "/sub/deeper");                  // not an entry of the folder
    ASSERT_EQ(rename((root + "/f").c_str(), (root + "/g").c_str()), 0);
    std::ifstream(root + "/g").get();             // a read, closed unwritten
    ASSERT_EQ(unlink((root + "/g").c_str()), 0);
    notifier.flush();
    using namespace PLATFORM;
    const std::vector<std::pair<std::string, DirEntryEvent>> expected = {
        {"f", DIR_ENTRY_CREATED},  {"f", DIR_ENTRY_WRITTEN}, {"f", DIR_ENTRY_CLOSED_WRITE}, {"f", DIR_ENTRY_GONE},
        {"g", DIR_ENTRY_MOVED_IN}, {"g", DIR_ENTRY_CLOSED_NOWRITE}, {"g", DIR_ENTRY_GONE}};
    {
        std::lock_guard<std::mutex> lock(log.mutex);
        EXPECT_EQ(log.events, expected);
    }
    EXPECT_EQ(notifier.removeStream(id), PLATFORM_OK);
    notifier.flush(); // nothing watched: nothing to do
}

} // namespace
