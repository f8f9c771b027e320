#include "FileCache/VDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "zqtest/TempDir.h"

namespace test_vdir {

using FILECACHE::FileAccessor;
using FILECACHE::IVDirTreeCallback;
using FILECACHE::VDir;
using FILECACHE::VDirTreeItem;
using FILECACHE::VDirTreeItemAutoOpenCloser;

namespace {

const uint32_t kFail = 0x80000000u;

bool exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

void writeFile(const std::string& path, const char* text)
{
    std::ofstream(path) << text;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void ageFile(const std::string& path)
{
    struct timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= 3600;
    times[1] = times[0];
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

std::vector<std::string> names(const VDir& dir)
{
    std::vector<std::string> out;
    for (auto it = dir.begin(); it != dir.end(); ++it) {
        if (!(*it)->isNull()) {
            out.push_back((*it)->name());
        }
    }
    return out;
}

std::vector<std::string> sortedNames(const VDir& dir)
{
    std::vector<std::string> out = names(dir);
    std::sort(out.begin(), out.end());
    return out;
}

struct Event {
    IVDirTreeCallback::ChangeReason reason;
    std::string name;
    bool nullName;
};

struct Owner : IVDirTreeCallback {
    std::vector<Event> events;
    VDir* dir = nullptr;
    const char* moveTo = nullptr; // chDir target taken on the first report
    uint32_t onDirStatusChanged(ChangeReason reason, const char* name) override
    {
        events.push_back(Event{reason, name != nullptr ? name : "", name == nullptr});
        if (moveTo != nullptr && reason != REASON_CHDIR) {
            const char* target = moveTo;
            moveTo = nullptr;
            dir->chDir(target, false);
        }
        return 0;
    }
    bool has(ChangeReason reason, const std::string& name) const
    {
        for (const Event& e : events) {
            if (e.reason == reason && e.name == name) {
                return true;
            }
        }
        return false;
    }
};

class VDirTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(tmp.path().empty());
        root = tmp.path();
        base = root + "/base";
    }
    zqtest::TempDir tmp{"zq_vdir"};
    std::string root;
    std::string base;
};

TEST_F(VDirTest, BasePathIsNormalisedCreatedAndBoundsTheList)
{
    VDir dir(false);
    EXPECT_EQ(dir.setBasePath(base.c_str(), 0), kFail);
    EXPECT_STREQ(dir.currentDir(), "");
    EXPECT_FALSE(exists(base));

    std::string messy = root + "//base/./";
    ASSERT_EQ(dir.setBasePath(messy.c_str(), 3), 0u);
    EXPECT_TRUE(exists(base));
    EXPECT_EQ(std::string(dir.currentDir()), base);
    EXPECT_EQ(std::string(dir.basePath()), base);

    // Limit 3 + 2.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(dir.makeFile(("f" + std::to_string(i)).c_str()), 0u) << i;
    }
    EXPECT_EQ(dir.makeFile("f5"), kFail);
    EXPECT_EQ(dir.makeFile("f0"), kFail); // even when listed: the limit comes first
    EXPECT_EQ(dir.itemNum(), 5u);
    EXPECT_FALSE(exists(base + "/f5"));

    // A folder with more entries than the limit is read up to the limit.
    writeFile(base + "/f5", "");
    EXPECT_EQ(dir.refresh(), kFail);
    EXPECT_EQ(dir.itemNum(), 5u);
}

TEST_F(VDirTest, FormatPath)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"a//b/./c/", "a/b/c"}, {"/", ""},          {"", ""},           {"/x/../y", "/y"},
        {"../a", "../a"},       {"a/../../b", "../b"}, {"/../a", "/a"}, {"/a/b/..", "/a"},
        {"./.", ""},            {"a/..", ""},
    };
    for (const auto& c : cases) {
        std::string path = c.in;
        EXPECT_EQ(VDir::formatPath(path), 0u);
        EXPECT_EQ(path, c.out) << c.in;
    }
}

TEST_F(VDirTest, ChDirMovesInsideTheBaseOnly)
{
    VDir dir(false);
    ASSERT_EQ(dir.setBasePath(base.c_str(), 10), 0u);
    ASSERT_EQ(mkdir((base + "/sub").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((base + "/sub/deeper").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((root + "/outside").c_str(), 0755), 0);
    writeFile(base + "/f.txt", "x");

    EXPECT_EQ(dir.chDir("..", false), kFail);
    EXPECT_EQ(dir.chDir("f.txt", false), kFail);
    EXPECT_EQ(dir.chDir("missing", false), kFail);
    EXPECT_EQ(std::string(dir.currentDir()), base);

    EXPECT_EQ(dir.chDir("sub", false), 0u);
    EXPECT_EQ(std::string(dir.currentDir()), base + "/sub");
    EXPECT_EQ(names(dir), std::vector<std::string>{"deeper"});

    // Every spelling of a climb above the base is refused and changes nothing.
    const char* escapes[] = {"../..", "/..", "deeper/../../..", "/sub/../../outside", "../../outside"};
    for (const char* escape : escapes) {
        EXPECT_EQ(dir.chDir(escape, true), kFail) << escape;
        EXPECT_EQ(std::string(dir.currentDir()), base + "/sub") << escape;
    }

    // Climbing out and back in is fine as long as the result lies inside.
    EXPECT_EQ(dir.chDir("/../base/sub", false), 0u);
    EXPECT_EQ(std::string(dir.currentDir()), base + "/sub");
    EXPECT_EQ(dir.chDir("deeper/../deeper", false), 0u);
    EXPECT_EQ(std::string(dir.currentDir()), base + "/sub/deeper");
    EXPECT_EQ(dir.chDir("..", false), 0u);
    EXPECT_EQ(std::string(dir.currentDir()), base + "/sub");
    EXPECT_EQ(dir.chDir("/sub/deeper", false), 0u);
    EXPECT_EQ(std::string(dir.currentDir()), base + "/sub/deeper");
    EXPECT_EQ(dir.chDir("", false), 0u);
    EXPECT_EQ(std::string(dir.currentDir()), base);
    EXPECT_EQ(dir.chDir("sub", false), 0u);
    EXPECT_EQ(dir.chDir(nullptr, false), 0u);
    EXPECT_EQ(std::string(dir.currentDir()), base);
}

TEST_F(VDirTest, ChDirDotAndForceWithCallback)
{
    VDir dir(false);
    ASSERT_EQ(dir.setBasePath(base.c_str(), 10), 0u);
    Owner owner;
    ASSERT_EQ(dir.startWatching(&owner, false), 0u);
    writeFile(base + "/new.txt", "x"); // not listed until the folder is read again

    EXPECT_EQ(dir.chDir(".", false), 0u);
    EXPECT_TRUE(owner.events.empty());
    EXPECT_EQ(dir.itemNum(), 0u);

    EXPECT_EQ(dir.chDir(".", true), 0u);
    ASSERT_EQ(owner.events.size(), 1u);
    EXPECT_EQ(owner.events[0].reason, IVDirTreeCallback::REASON_CHDIR);
    EXPECT_TRUE(owner.events[0].nullName);
    EXPECT_EQ(names(dir), std::vector<std::string>{"new.txt"});
    EXPECT_TRUE(dir.isWatching());
}

// "." as base is the process's current folder: listing, moving below it and
// back, refusing to climb out, and making entries all work relative to it.
TEST_F(VDirTest, CurrentFolderAsBase)
{
    ASSERT_EQ(mkdir(base.c_str(), 0755), 0);
    ASSERT_EQ(mkdir((base + "/sub").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((base + "/sub/deeper").c_str(), 0755), 0);
    writeFile(base + "/top.txt", "x");
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof(previous)), nullptr);
    ASSERT_EQ(chdir(base.c_str()), 0);

    for (const char* spelling : {".", "./", "sub/..", "./sub/../."}) {
        VDir dir(false);
        EXPECT_EQ(dir.setBasePath(spelling, 10), 0u) << spelling;
        EXPECT_STREQ(dir.basePath(), ".") << spelling;
        EXPECT_STREQ(dir.currentDir(), ".") << spelling;
        EXPECT_EQ(sortedNames(dir), (std::vector<std::string>{"sub", "top.txt"})) << spelling;
    }

    VDir dir(false);
    ASSERT_EQ(dir.setBasePath(".", 10), 0u);
    const struct {
        const char* to;
        uint32_t rc;
        const char* current;
    } steps[] = {
        {"..", kFail, "."},         {"/..", kFail, "."},          {"sub/../..", kFail, "."},
        {"sub", 0u, "sub"},         {"deeper", 0u, "sub/deeper"}, {"..", 0u, "sub"},
        {"..", 0u, "."},            {"/sub/deeper", 0u, "sub/deeper"}, {"../../..", kFail, "sub/deeper"},
        {"/", 0u, "."},             {"top.txt", kFail, "."},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(dir.chDir(step.to, false), step.rc) << step.to;
        EXPECT_STREQ(dir.currentDir(), step.current) << step.to;
    }

    EXPECT_EQ(dir.makeFile("made.txt"), 0u);
    writeFile("late.txt", "");
    dir.handleFileAction(1, ".", "late.txt", FW::Actions::Add); // reports name the folder as watched
    ASSERT_EQ(chdir(previous), 0);
    EXPECT_TRUE(exists(base + "/made.txt"));
    EXPECT_EQ(sortedNames(dir), (std::vector<std::string>{"late.txt", "made.txt", "sub", "top.txt"}));
    std::string full;
    (*dir.find(VDir::FIND_FILE, "made.txt"))->pathAndName(full);
    EXPECT_EQ(full, "./made.txt");
}

TEST_F(VDirTest, DotEntriesAndLiteralListing)
{
    ASSERT_EQ(mkdir(base.c_str(), 0755), 0);
    // A folder whose name reads as a pattern matching the files beside it.
    ASSERT_EQ(mkdir((base + "/?").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((base + "/a*").c_str(), 0755), 0);
    writeFile(base + "/a", "");
    writeFile(base + "/ab", "");
    writeFile(base + "/b", "");

    VDir plain(false);
    ASSERT_EQ(plain.setBasePath(base.c_str(), 20), 0u);
    EXPECT_EQ(sortedNames(plain), (std::vector<std::string>{"?", "a", "a*", "ab", "b"}));

    VDir dotted(true);
    ASSERT_EQ(dotted.setBasePath(base.c_str(), 20), 0u);
    EXPECT_EQ(sortedNames(dotted), (std::vector<std::string>{".", "..", "?", "a", "a*", "ab", "b"}));
    auto dot = dotted.find(VDir::FIND_DIR, ".");
    ASSERT_NE(dot, dotted.end());
    EXPECT_TRUE((*dot)->isDir());

    // By-name operations are literal ...
    EXPECT_EQ(plain.remove("?", false), 0u);
    EXPECT_FALSE(exists(base + "/?"));
    EXPECT_TRUE(exists(base + "/a"));
    EXPECT_EQ(plain.remove("a?", false), kFail);
    EXPECT_EQ(plain.rename("b*", "c"), kFail);
    EXPECT_EQ(plain.copy("*", "c"), kFail);
    EXPECT_EQ(plain.deleteEntry("a?"), kFail);
    EXPECT_TRUE(exists(base + "/ab"));
    EXPECT_EQ(plain.remove("a*", false), 0u);
    EXPECT_FALSE(exists(base + "/a*"));
    EXPECT_TRUE(exists(base + "/ab"));

    // ... while searches take patterns.
    auto it = plain.find(VDir::FIND_FILE, "a?");
    ASSERT_NE(it, plain.end());
    EXPECT_STREQ((*it)->name(), "ab");
    EXPECT_EQ(plain.find(VDir::FIND_DIR, "a?"), plain.end());
    EXPECT_EQ(plain.find(VDir::FIND_FILE, nullptr), plain.end());
    EXPECT_EQ(plain.find(static_cast<VDir::FindMode>(7), "*"), plain.end());
}

TEST_F(VDirTest, WildCardMatching)
{
    const struct {
        const char* name;
        const char* pattern;
        bool match;
    } cases[] = {
        {"abc", "abc", true},  {"abc", "ab", false},      {"ab", "abc", false},    {"abc", "a*", true},
        {"abc", "*", true},    {"", "*", true},           {"", "?", false},        {"abc", "a?c", true},
        {"abc", "?", false},   {"abc", "*c", true},       {"abc", "*b", false},    {"a.zqs", "*.zqs", true},
        {"ABC", "abc", false}, {"fw_1.2.3.bin", "fw_*.*.bin", true}, {"abcbd", "a*bd", true},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*a*a*c", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VDir::wildCardMatching(c.name, c.pattern), c.match) << c.name << " / " << c.pattern;
    }
    EXPECT_FALSE(VDir::wildCardMatching(nullptr, "*"));
    EXPECT_FALSE(VDir::wildCardMatching("a", nullptr));
}

// Two items never own one open file: a copy of an open item names the same
// entry but is closed, and an open item assigned over is closed first.
TEST_F(VDirTest, CopiesOfAnOpenItemAreClosed)
{
    ASSERT_EQ(FileAccessor::makeDir(root.c_str()), 0u);
    VDirTreeItem item;
    ASSERT_EQ(item.initialize(root.c_str(), VDirTreeItem::TYPE_FILE, "a.txt"), 0u);
    ASSERT_EQ(item.open(FileAccessor::OPEN_CREATE), 0u);
    {
        VDirTreeItem copy(item);
        EXPECT_FALSE(copy.isOpened());
        EXPECT_STREQ("a.txt", copy.name());
        EXPECT_TRUE(copy.isFile());
        VDirTreeItem assigned;
        ASSERT_EQ(assigned.initialize(root.c_str(), VDirTreeItem::TYPE_FILE, "b.txt"), 0u);
        ASSERT_EQ(assigned.open(FileAccessor::OPEN_CREATE), 0u);
        assigned = item;
        EXPECT_FALSE(assigned.isOpened());
        EXPECT_STREQ("a.txt", assigned.name());
        // The copies open the file on their own.
        ASSERT_EQ(assigned.open(FileAccessor::OPEN_EXISTING), 0u);
        EXPECT_EQ(assigned.close(), 0u);
        assigned = assigned;
        EXPECT_STREQ("a.txt", assigned.name());
    }
    // The original still owns its file, and closes it once.
    EXPECT_TRUE(item.isOpened());
    uint32_t written = 0;
    EXPECT_EQ(item.write("kept", 4, &written), 0u);
    EXPECT_EQ(item.close(), 0u);
    VDirTreeItem late(item);
    EXPECT_FALSE(late.isOpened());
    EXPECT_EQ(readFile(root + "/a.txt"), "kept");
}

TEST_F(VDirTest, MakeRemoveRenameCopyOnDisk)
{
    VDir dir(false);
    ASSERT_EQ(dir.setBasePath(base.c_str(), 20), 0u);

    EXPECT_EQ(dir.makeFile("a.txt"), 0u);
    EXPECT_TRUE(exists(base + "/a.txt"));
    EXPECT_EQ(dir.makeFile("a.txt"), 0u);
    EXPECT_EQ(dir.itemNum(), 1u);
    EXPECT_EQ(dir.makeDir("d"), 0u);
    EXPECT_TRUE(FileAccessor::isDir((base + "/d").c_str()));

    // An invalid file name becomes a null item: counted, never found.
    EXPECT_EQ(dir.makeFile("bad?name"), 0u);
    EXPECT_EQ(dir.itemNum(), 3u);
    EXPECT_EQ(dir.find(VDir::FIND_ANY, "bad*"), dir.end());
    EXPECT_FALSE(exists(base + "/bad?name"));

    writeFile(base + "/a.txt", "hello");
    EXPECT_EQ(dir.copy("a.txt", "b.txt"), 0u);
    EXPECT_EQ(readFile(base + "/b.txt"), "hello");
    EXPECT_NE(dir.find(VDir::FIND_FILE, "b.txt"), dir.end());
    EXPECT_EQ(dir.copy("missing", "x"), kFail);

    EXPECT_EQ(dir.rename("b.txt", "c.txt"), 0u);
    EXPECT_FALSE(exists(base + "/b.txt"));
    EXPECT_EQ(readFile(base + "/c.txt"), "hello");
    EXPECT_NE(dir.find(VDir::FIND_FILE, "c.txt"), dir.end());

    EXPECT_EQ(dir.remove("c.txt", false), 0u);
    EXPECT_FALSE(exists(base + "/c.txt"));
    EXPECT_EQ(dir.remove("c.txt", false), kFail);
    EXPECT_EQ(dir.remove(nullptr, false), kFail);

    // deleteEntry forgets the item but keeps the file.
    EXPECT_EQ(dir.deleteEntry("a.txt"), 0u);
    EXPECT_TRUE(exists(base + "/a.txt"));
    EXPECT_EQ(dir.find(VDir::FIND_FILE, "a.txt"), dir.end());
}

TEST_F(VDirTest, RemoveAllGoesOnAfterAFailureAndKeepsTheWatch)
{
    VDir dir(false);
    ASSERT_EQ(dir.setBasePath(base.c_str(), 20), 0u);
    ASSERT_EQ(mkdir((base + "/full").c_str(), 0755), 0);
    writeFile(base + "/full/inner", "x");
    writeFile(base + "/one", "x");
    writeFile(base + "/two", "x");
    ASSERT_EQ(dir.refresh(), 0u);
    Owner owner;
    ASSERT_EQ(dir.startWatching(&owner, false), 0u);

    EXPECT_EQ(dir.removeAll(false), kFail); // the non-empty folder stays
    EXPECT_EQ(names(dir), std::vector<std::string>{"full"});
    EXPECT_FALSE(exists(base + "/one"));
    EXPECT_FALSE(exists(base + "/two"));
    EXPECT_TRUE(dir.isWatching());

    EXPECT_EQ(dir.removeAll(true), 0u);
    EXPECT_EQ(dir.itemNum(), 0u);
    EXPECT_FALSE(exists(base + "/full"));
}

TEST_F(VDirTest, SortOrders)
{
    VDir dir(false);
    ASSERT_EQ(dir.setBasePath(base.c_str(), 20), 0u);
    for (const char* name : {"abc.txt", "b", "a-b.txt", "abc", "a.txt"}) {
        ASSERT_EQ(dir.makeFile(name), 0u);
    }
    ASSERT_EQ(dir.makeDir("c-dir"), 0u); // folders sort by their full names among the files
    EXPECT_EQ(dir.sort(true), 0u);
    EXPECT_EQ(names(dir), (std::vector<std::string>{"a.txt", "a-b.txt", "abc", "abc.txt", "b", "c-dir"}));
    EXPECT_EQ(dir.sort(false), 0u);
    EXPECT_EQ(names(dir), (std::vector<std::string>{"c-dir", "b", "abc.txt", "abc", "a-b.txt", "a.txt"}));
}

TEST_F(VDirTest, ItemNamesPathsAndAutoOpenCloser)
{
    const struct {
        const char* name;
        const char* ext;
        const char* stem;
    } cases[] = {{".profile", "", ".profile"}, {"a.b.c", "c", "a.b"}, {"noext", "", "noext"}, {"x.", "", "x"}};
    for (const auto& c : cases) {
        VDirTreeItem item;
        ASSERT_EQ(item.initialize(root.c_str(), VDirTreeItem::TYPE_FILE, c.name), 0u);
        EXPECT_EQ(item.extention(), c.ext) << c.name;
        EXPECT_EQ(item.nameWithoutExtention(), c.stem) << c.name;
        EXPECT_EQ(VDir::getExtention(c.name), c.ext) << c.name;
    }
    EXPECT_EQ(VDir::getExtention(nullptr), "");

    VDirTreeItem item;
    ASSERT_EQ(item.initialize("", VDirTreeItem::TYPE_DIR, (root + "/./made").c_str()), 0u);
    std::string full;
    item.pathAndName(full);
    EXPECT_EQ(full, root + "/./made");
    EXPECT_TRUE(FileAccessor::isDir(full.c_str()));
    EXPECT_EQ(item.extention(), ""); // directories have none
    EXPECT_EQ(item.open(FileAccessor::OPEN_READONLY), kFail);

    VDirTreeItem nested;
    ASSERT_EQ(nested.initialize((root + "/x/y").c_str(), VDirTreeItem::TYPE_FILE, "./f"), 0u);
    nested.pathAndName(full);
    EXPECT_EQ(full, root + "/x/y/f");
    EXPECT_TRUE(exists(full)); // parents and the empty file are created

    VDirTreeItem null;
    EXPECT_EQ(null.initialize(root.c_str(), static_cast<VDirTreeItem::ItemType>(3), "n"), kFail);
    EXPECT_TRUE(null.isNull());
    EXPECT_TRUE(null.isReadOnly());
    EXPECT_FALSE(null.isHidden());
    EXPECT_EQ(null.size(), 0u);
    EXPECT_EQ(null.remove(false), kFail);
    EXPECT_EQ(null.rename("m"), kFail);

    {
        VDirTreeItemAutoOpenCloser scope(&nested, FileAccessor::OPEN_EXISTING);
        EXPECT_EQ(scope.errCode(), 0u);
        EXPECT_TRUE(nested.isOpened());
        {
            VDirTreeItemAutoOpenCloser inner(&nested, FileAccessor::OPEN_READONLY);
            EXPECT_EQ(inner.errCode(), 0u);
        }
        EXPECT_TRUE(nested.isOpened()); // the inner one neither opened nor closed it
    }
    EXPECT_FALSE(nested.isOpened());
    VDirTreeItemAutoOpenCloser none(nullptr, FileAccessor::OPEN_READONLY);
    EXPECT_EQ(none.errCode(), 0u);
}

TEST_F(VDirTest, DumpPrintsFoldersInBracketsAndSkipsNullItems)
{
    VDir dir(false);
    ASSERT_EQ(dir.setBasePath(base.c_str(), 10), 0u);
    ASSERT_EQ(dir.makeDir("sub"), 0u);
    ASSERT_EQ(dir.makeFile("a.txt"), 0u);
    ASSERT_EQ(dir.makeFile("bad?name"), 0u); // listed as a null item
    testing::internal::CaptureStdout();
    EXPECT_EQ(dir.dump(), 0u);
    const std::string hyphens(28, '-');
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              hyphens + "\nPATH: " + base + "\n  [sub]\n  a.txt\n" + hyphens + "\n");
}

TEST_F(VDirTest, HandleFileActionUpdatesListAndTellsOwner)
{
    VDir dir(false);
    ASSERT_EQ(dir.setBasePath(base.c_str(), 20), 0u);
    Owner owner;
    ASSERT_EQ(dir.startWatching(&owner, false), 0u);
    writeFile(base + "/late", "x");

    dir.handleFileAction(1, base, "late", FW::Actions::Modified); // not listed: added
    EXPECT_EQ(names(dir), std::vector<std::string>{"late"});
    dir.handleFileAction(1, base, "", FW::Actions::Add); // no name: ignored
    dir.handleFileAction(1, base + "/other", "late", FW::Actions::Delete); // another folder: ignored
    EXPECT_EQ(dir.itemNum(), 1u);
    dir.handleFileAction(1, base, "late", FW::Actions::Delete);
    EXPECT_EQ(dir.itemNum(), 0u);
    dir.handleFileAction(1, base, "", static_cast<FW::Action>(VDir::kActionRefresh));
    EXPECT_EQ(names(dir), std::vector<std::string>{"late"});
    dir.handleFileAction(1, base, "late", static_cast<FW::Action>(16));

    ASSERT_EQ(owner.events.size(), 4u);
    EXPECT_EQ(owner.events[0].reason, IVDirTreeCallback::REASON_MODIFIED);
    EXPECT_EQ(owner.events[1].reason, IVDirTreeCallback::REASON_DELETED);
    EXPECT_EQ(owner.events[2].reason, IVDirTreeCallback::REASON_REFRESHED);
    EXPECT_EQ(owner.events[2].name, "");
    EXPECT_EQ(owner.events[3].reason, IVDirTreeCallback::REASON_OTHER);

    EXPECT_EQ(dir.stopWatching(), 0u);
    EXPECT_EQ(dir.stopWatching(), kFail);
}

TEST_F(VDirTest, WatchedFolderFollowsTheDisk)
{
    VDir dir(false);
    ASSERT_EQ(dir.setBasePath(base.c_str(), 20), 0u);
    writeFile(base + "/gone", "1");
    writeFile(base + "/changed", "1");
    ageFile(base + "/changed");
    ASSERT_EQ(dir.refresh(), 0u);
    Owner owner;
    ASSERT_EQ(dir.startWatching(&owner, false), 0u);
    EXPECT_EQ(dir.startWatching(nullptr, false), 0u); // already watching: callback kept

    writeFile(base + "/added", "1");
    ASSERT_EQ(unlink((base + "/gone").c_str()), 0);
    writeFile(base + "/changed", "22");

    for (int i = 0; i < 6000; ++i) {
        ASSERT_EQ(dir.checkModification(), 0u);
        if (owner.has(IVDirTreeCallback::REASON_ADDED, "added") &&
            owner.has(IVDirTreeCallback::REASON_DELETED, "gone") &&
            owner.has(IVDirTreeCallback::REASON_MODIFIED, "changed")) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(owner.has(IVDirTreeCallback::REASON_ADDED, "added"));
    EXPECT_TRUE(owner.has(IVDirTreeCallback::REASON_DELETED, "gone"));
    EXPECT_TRUE(owner.has(IVDirTreeCallback::REASON_MODIFIED, "changed"));
    EXPECT_EQ(sortedNames(dir), (std::vector<std::string>{"added", "changed"}));
}

TEST_F(VDirTest, OwnerMayChangeFolderFromItsCallback)
{
    VDir dir(false);
    ASSERT_EQ(dir.setBasePath(base.c_str(), 20), 0u);
    ASSERT_EQ(mkdir((base + "/sub").c_str(), 0755), 0);
    Owner owner;
    owner.dir = &dir;
    owner.moveTo = "sub";
    ASSERT_EQ(dir.startWatching(&owner, true), 0u);

    // Several reports are pending when the first one moves the directory.
    writeFile(base + "/a", "1");
    writeFile(base + "/b", "1");
    writeFile(base + "/c", "1");
    for (int i = 0; i < 6000 && std::string(dir.currentDir()) != base + "/sub"; ++i) {
        ASSERT_EQ(dir.checkModification(), 0u);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(std::string(dir.currentDir()), base + "/sub");
    EXPECT_TRUE(dir.isWatching());
    EXPECT_EQ(dir.itemNum(), 0u); // no stale report of the old folder was applied

    writeFile(base + "/sub/inside", "1");
    for (int i = 0; i < 6000 && !owner.has(IVDirTreeCallback::REASON_ADDED, "inside"); ++i) {
        ASSERT_EQ(dir.checkModification(), 0u);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(owner.has(IVDirTreeCallback::REASON_ADDED, "inside"));
    EXPECT_EQ(names(dir), std::vector<std::string>{"inside"});
}

} // namespace

}  // namespace test_vdir
