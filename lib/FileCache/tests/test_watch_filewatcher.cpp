/*
 * Exercises FW::FileWatcher on real files in a temporary folder: which changes are reported and in
 * what order, how watch ids are handed out, and what a listener may do during a report. A test
 * typically adds a watch with a listener, changes files, then calls update() repeatedly until the
 * listener holds the expected reports or about a minute has passed. Reports are kept as Seen
 * records, which the test compares afterwards. Files are aged before the watch starts where a
 * later write has to give a clearly newer time.
 */
#include "FileCache/FileWatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "zqtest/TempDir.h"

namespace test_watch_filewatcher {

namespace {

// One report with its texts copied, so that it can be compared after update() has returned.
struct Seen {
    FW::WatchID id;
    std::string dir;
    std::string name;
    FW::Action action;
};

struct Recorder : FW::FileWatchListener {
    std::vector<Seen> seen;
    void handleFileAction(FW::WatchID id, const std::string& dir, const std::string& name, FW::Action action) override
    {
        seen.push_back(Seen{id, dir, name, action});
    }
};

// The stream is a temporary, so the file is flushed and closed before the function returns. An
// existing file is truncated and rewritten, which counts as a modification.
void writeFile(const std::string& path, const char* text)
{
    std::ofstream(path) << text;
}

// Puts a path's modification time an hour back, so that any later change
// moves it forward whatever the clock granularity.
void ageFile(const std::string& path, int seconds = 3600)
{
    // Entry 0 is the access time and entry 1 the modification time; both get the same value. The
    // function returns void because ASSERT_EQ needs that, and a failure here leaves only this
    // helper, not the calling test.
    struct timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Calls update() until the recorder holds at least `count` reports; bounded.
bool pollUntil(FW::FileWatcher& watcher, Recorder& recorder, size_t count)
{
    // 6000 rounds with a 10 ms pause give at least 60 seconds before giving up. One update() may
    // add several reports, so the result can exceed count and tests check the exact size
    // themselves.
    for (int i = 0; i < 6000; ++i) {
        watcher.update();
        if (recorder.seen.size() >= count) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Gives each test a fresh, empty folder to watch. It lies one level below the temporary root, so
// tests can also prepare files and folders outside the watched one.
class FileWatcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(tmp.path().empty());
        root = tmp.path();
        dir = root + "/w";
        ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
    }
    zqtest::TempDir tmp{"zq_watch"};
    std::string root;
    std::string dir;
};

TEST_F(FileWatcherTest, ReportsDeletionsThenAdditionsAndModificationsInNameOrder)
{
    writeFile(dir + "/b_gone", "1");
    writeFile(dir + "/c_changed", "1");
    writeFile(dir + "/d_same", "1");
    ageFile(dir + "/b_gone");
    ageFile(dir + "/c_changed");
    // Aged last, because creating the files above set the folder's own time to now. The "." report
    // expected below depends on this time moving forward.
    ageFile(dir);

    FW::FileWatcher watcher;
    Recorder recorder;
    FW::WatchID id = watcher.addWatch(dir, &recorder);
    ASSERT_EQ(id, 1u);
    // Files that were there when the watch was added are its starting state and are not reported.
    watcher.update();
    EXPECT_TRUE(recorder.seen.empty());

    writeFile(dir + "/a_new", "1");
    ASSERT_EQ(unlink((dir + "/b_gone").c_str()), 0);
    writeFile(dir + "/c_changed", "22");

    ASSERT_TRUE(pollUntil(watcher, recorder, 4));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    watcher.update(); // late notifications find nothing more
    ASSERT_EQ(recorder.seen.size(), 4u);
    // Deletions come first, then the rest by name: "." sorts before "a_new", and "a_new" before
    // "c_changed". The folder itself counts as modified because adding and removing entries moves
    // its time. "d_same" was not touched and must be absent.
    const Seen expected[] = {
        {1, dir, "b_gone", FW::Actions::Delete},
        {1, dir, ".", FW::Actions::Modified},
        {1, dir, "a_new", FW::Actions::Add},
        {1, dir, "c_changed", FW::Actions::Modified},
    };
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(recorder.seen[i].id, expected[i].id) << i;
        EXPECT_EQ(recorder.seen[i].dir, expected[i].dir) << i;
        EXPECT_EQ(recorder.seen[i].name, expected[i].name) << i;
        EXPECT_EQ(recorder.seen[i].action, expected[i].action) << i;
    }
}

TEST_F(FileWatcherTest, OlderTimeAndDeeperChangesReportNothingButSubfolderEntriesDo)
{
    writeFile(dir + "/f", "1");
    ASSERT_EQ(mkdir((dir + "/sub").c_str(), 0755), 0);
    // Creating an entry in the subfolder moves the subfolder's time but not that of dir, so "sub"
    // is the one entry with a newer time. Ageing it first makes that step visible.
    ageFile(dir + "/sub");
    ageFile(dir);

    FW::FileWatcher watcher;
    Recorder recorder;
    watcher.addWatch(dir, &recorder);

    ageFile(dir + "/f", 7200); // back in time: not a modification
    writeFile(dir + "/sub/inner", "1");
    ASSERT_TRUE(pollUntil(watcher, recorder, 1));
    // Exactly one report: nothing for "f", whose time went backwards, and nothing for "inner",
    // which lies one level too deep.
    ASSERT_EQ(recorder.seen.size(), 1u);
    EXPECT_EQ(recorder.seen[0].name, "sub");
    EXPECT_EQ(recorder.seen[0].action, FW::Actions::Modified);
}

// The same folder may be watched many times, each time under its own id. There are 20 slots, and
// the search for a free one goes on from the last slot given out, wrapping from 20 to 1.
TEST_F(FileWatcherTest, SlotsAndIds)
{
    FW::FileWatcher watcher;
    Recorder recorder;
    EXPECT_EQ(watcher.addWatch(dir, &recorder), 1u);
    EXPECT_EQ(watcher.addWatch(dir, &recorder), 2u);
    EXPECT_EQ(watcher.addWatch(dir, &recorder), 3u);
    watcher.removeWatch(2);
    EXPECT_EQ(watcher.addWatch(dir, &recorder), 4u); // next slot, not the freed one
    for (FW::WatchID expected = 5; expected <= 20; ++expected) {
        EXPECT_EQ(watcher.addWatch(dir, &recorder), expected);
    }
    EXPECT_EQ(watcher.addWatch(dir, &recorder), 2u); // wrapped round to the freed slot
    // All 20 slots are taken now, so the next add must fail rather than replace a watch.
    EXPECT_EQ(watcher.addWatch(dir, &recorder), FW::kInvalidWatchID);
    watcher.removeWatch(7);
    EXPECT_EQ(watcher.addWatch(dir, &recorder), 7u);

    // Unknown ids and folder texts that differ in any byte do nothing.
    watcher.removeWatch(99);
    watcher.removeWatch(dir + "/");
    EXPECT_EQ(watcher.addWatch(dir, &recorder), FW::kInvalidWatchID);
    watcher.removeWatch(dir); // the first in id order
    EXPECT_EQ(watcher.addWatch(dir, &recorder), 1u);
}

// A listener that changes the watches of its own watcher while reports run.
struct Rewatcher : FW::FileWatchListener {
    FW::FileWatcher* watcher = nullptr;
    std::string otherDir;
    FW::WatchID newId = 0;
    FW::WatchID laterId = 0;
    std::vector<Seen> seen;
    void handleFileAction(FW::WatchID id, const std::string& dir, const std::string& name, FW::Action action) override
    {
        seen.push_back(Seen{id, dir, name, action});
        // Only the first report changes the watches. Ids 1 and 20 are both free by the time
        // addWatch runs; as 20 was the last given out, the search wraps round and finds 1 first.
        if (seen.size() == 1) {
            watcher->removeWatch(id);
            watcher->removeWatch(laterId);
            newId = watcher->addWatch(otherDir, this); // the full watcher hands out the id just freed
        }
    }
};

TEST_F(FileWatcherTest, ListenerMayRemoveAndAddWatchesDuringReports)
{
    std::string other = root + "/other";
    ASSERT_EQ(mkdir(other.c_str(), 0755), 0);
    FW::FileWatcher watcher;
    Rewatcher listener;
    listener.watcher = &watcher;
    listener.otherDir = other;
    FW::WatchID first = watcher.addWatch(dir, &listener);
    // The first watch takes one slot and these 19 fill the rest, so laterId ends as 20, the last
    // watch in id order.
    for (int i = 0; i < 19; ++i) {
        listener.laterId = watcher.addWatch(other, &listener);
    }
    ASSERT_EQ(listener.laterId, 20u);

    writeFile(dir + "/a", "1");
    writeFile(dir + "/b", "1");
    for (int i = 0; i < 6000 && listener.seen.empty(); ++i) {
        watcher.update();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Two files were added, yet one report arrives, since the listener removed the watch while
    // handling it.
    ASSERT_EQ(listener.seen.size(), 1u);
    // The removed watch's other reports are dropped, not sent to the new
    // watch that took its id.
    EXPECT_EQ(listener.newId, first);

    writeFile(other + "/d", "1");
    bool newWatchReported = false;
    for (int i = 0; i < 6000 && !newWatchReported; ++i) {
        watcher.update();
        // Entry 0 came from the removed watch under the same id, so the search starts at 1.
        // Watches 2 to 19 also look at this folder, so a report counts only if it carries the
        // reused id.
        for (size_t k = 1; k < listener.seen.size(); ++k) {
            newWatchReported = newWatchReported || listener.seen[k].id == first;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(newWatchReported);
    for (size_t k = 1; k < listener.seen.size(); ++k) {
        EXPECT_EQ(listener.seen[k].dir, other);
        EXPECT_NE(listener.seen[k].id, 20u);
    }
}

// Passes by running to the end without a crash or sanitizer report; what gets reported does not
// matter.
TEST_F(FileWatcherTest, RecordsOutliveNotificationsWhileFilesChange)
{
    // Notifications arrive on another thread all the time while watches come
    // and go; ASan reports any record used after it was freed.
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        // Cycling through eight names mixes new files with rewrites and keeps the folder small.
        for (int i = 0; !stop; ++i) {
            writeFile(dir + "/f" + std::to_string(i % 8), "x");
        }
    });
    Recorder recorder;
    for (int round = 0; round < 100; ++round) {
        FW::FileWatcher watcher;
        FW::WatchID a = watcher.addWatch(dir, &recorder);
        watcher.addWatch(dir, &recorder);
        watcher.update();
        // One watch is removed explicitly and the other left to the destructor, so both ways of
        // freeing a record run while files change.
        watcher.removeWatch(a);
        watcher.update();
    } // the destructor removes the second watch
    // Must be set before join(), as the writer loops until it sees it.
    stop = true;
    writer.join();
    SUCCEED();
}

// A watch on a missing folder is accepted and starts with no known entries, so even "." and ".."
// are reported as added once the folder exists.
TEST_F(FileWatcherTest, FolderThatAppearsLaterReportsItsEntriesAsAdded)
{
    std::string later = root + "/later";
    FW::FileWatcher watcher;
    Recorder recorder;
    watcher.addWatch(later, &recorder);
    ASSERT_EQ(mkdir(later.c_str(), 0755), 0);
    writeFile(later + "/x", "1");
    ASSERT_TRUE(pollUntil(watcher, recorder, 3));
    std::vector<std::string> names;
    for (const Seen& s : recorder.seen) {
        EXPECT_EQ(s.action, FW::Actions::Add);
        names.push_back(s.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{".", "..", "x"}));
}

// Whether a report of that name and action was made.
bool reported(const Recorder& recorder, const std::string& name, FW::Action action)
{
    for (const Seen& s : recorder.seen) {
        if (s.name == name && s.action == action) {
            return true;
        }
    }
    return false;
}

// Like pollUntil, but waits for one particular report and ignores how many others arrive.
bool pollFor(FW::FileWatcher& watcher, Recorder& recorder, const std::string& name, FW::Action action)
{
    for (int i = 0; i < 6000; ++i) {
        watcher.update();
        if (reported(recorder, name, action)) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST_F(FileWatcherTest, FilesOpenForWritingAreReportedOnceClosed)
{
    writeFile(dir + "/old", "1");
    writeFile(root + "/outside", "moved in");
    writeFile(root + "/linked", "second name");
    ageFile(dir + "/old");
    FW::FileWatcher watcher;
    Recorder recorder;
    watcher.addWatch(dir, &recorder);

    // A new file and a rewrite of an old one, both still open.
    const int fresh = ::open((dir + "/new").c_str(), O_CREAT | O_WRONLY, 0644);
    const int rewrite = ::open((dir + "/old").c_str(), O_WRONLY | O_APPEND);
    const int empty = ::open((dir + "/empty").c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fresh, 0);
    ASSERT_GE(rewrite, 0);
    ASSERT_GE(empty, 0);
    ASSERT_EQ(::write(fresh, "half", 4), 4);
    ASSERT_EQ(::write(rewrite, "more", 4), 4);
    // Finished in the meantime: moved in, a second name, a closed file.
    ASSERT_EQ(::rename((root + "/outside").c_str(), (dir + "/moved").c_str()), 0);
    ASSERT_EQ(::link((root + "/linked").c_str(), (dir + "/link").c_str()), 0);
    writeFile(dir + "/marker", "done");
    // The marker is created and closed last, so its report shows that the watcher has looked at
    // the folder after all the steps above. Only then does the absence of the open files mean
    // anything.
    ASSERT_TRUE(pollFor(watcher, recorder, "marker", FW::Actions::Add));
    EXPECT_TRUE(reported(recorder, "moved", FW::Actions::Add));
    EXPECT_TRUE(reported(recorder, "link", FW::Actions::Add));
    for (const char* open : {"new", "old", "empty"}) {
        for (const Seen& s : recorder.seen) {
            EXPECT_NE(s.name, open) << "reported while open for writing";
        }
    }

    // None of the three names had been reported before this point, so a match found below must
    // come from after the close. "empty" was never written to; its close alone has to be enough.
    ASSERT_EQ(::close(fresh), 0);
    ASSERT_EQ(::close(rewrite), 0);
    ASSERT_EQ(::close(empty), 0);
    EXPECT_TRUE(pollFor(watcher, recorder, "new", FW::Actions::Add));
    EXPECT_TRUE(pollFor(watcher, recorder, "old", FW::Actions::Modified));
    EXPECT_TRUE(pollFor(watcher, recorder, "empty", FW::Actions::Add));
}

} // namespace

}  // namespace test_watch_filewatcher
