// Library lists over real folders with a small file-backed preset double:
// store, recall, remove, copy and move, refresh, file names, folder reports,
// and the exclusive form under two threads.
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "MMSFuncTestSupport.h"
#include "MMSFunc/mmsf_ExclusiveLibraryList.h"
#include "MMSFunc/mmsf_ILibraryItemImpl.h"
#include "MMSFunc/mmsf_ILibraryListObserver.h"
#include "MMSFunc/mmsf_ImplFactory.h"
#include "MMSFunc/mmsf_LibraryList.h"
#include "MMSFunc/mmsf_RecursiveMutex.h"
#include "fsw/fsw.h"
#include "zqtest/Quiet.h"

namespace {

using MMSFUNC::ILibraryList;
using MMSFUNC::LibraryList;
using MMSFUNC::ListItemHandle;

// A preset whose file holds its title.
class FileItemImpl : public MMSFUNC::ILibraryItemImpl {
public:
    // Keeps just the folder, with no trailing slash: the paths below are built as m_Folder, a
    // slash and the name. The collection is ignored, so this preset works without any fields.
    unsigned int initialize(MMSFUNC::FieldCollection&, const char* folder) override
    {
        m_Folder = folder;
        return 0;
    }
    // The title doubles as a switch. "fail" returns the error before a member or the disk is
    // touched, which lets a test see a store that began and did not complete.
    unsigned int store(const char*, unsigned int, const char* fileName, const char* title, const char*,
                       const char*, const char*, unsigned int, unsigned int) override
    {
        if (std::string(title) == "fail") {
            return 0x80000000u;
        }
        // Title and name are set before the write because flushToFile takes its path from m_Name
        // and its contents from m_Title.
        m_Title = title;
        m_Name = fileName;
        return flushToFile(0);
    }
    // No field is written on a recall; a title of "unreadable" is the one way to make it fail.
    unsigned int recall(const char*, unsigned int, const char*, const MMSFUNC::RecallSafe*, unsigned int) override
    {
        return m_Title == "unreadable" ? 0x80000000u : 0;
    }
    // Reads the first line back as the title. An empty file fails, since getline extracts nothing,
    // while a file holding a lone newline succeeds with an empty title. The name is kept in both
    // cases.
    unsigned int importFromFile(const char* fileName, bool) override
    {
        m_Name = fileName;
        std::ifstream in(m_Folder + "/" + fileName);
        return std::getline(in, m_Title) ? 0 : 0x80000000u;
    }
    std::string fileName() const override { return m_Name; }
    unsigned int dateTime(FILECACHE::FileAccessor::DateTime&, bool) const override { return 0; }
    // The lock is the one value kept apart; every other address is the title.
    unsigned int getInfoPrm(const char* address, const unsigned int*, unsigned int, JVariant& out,
                            unsigned int) const override
    {
        out = isLock(address) ? JVariant(m_Protect) : JVariant(m_Title.c_str(), 64);
        return 0;
    }
    unsigned int setInfoPrm(const char* address, const unsigned int*, unsigned int, const JVariant& value,
                            unsigned int) override
    {
        if (isLock(address)) {
            m_Protect = value.toUInt32();
        } else {
            // A value without text gives a null pointer here, and a std::string must not be
            // assigned from null, so it becomes an empty title.
            m_Title = value.toString() != nullptr ? value.toString() : "";
        }
        // An edit stays in memory and marks the preset dirty; the file keeps its old contents
        // until flushToFile runs.
        m_Dirty = true;
        return 0;
    }
    // Refuses each text edit. A list that reports success for one must therefore have gone through
    // setInfoPrm, which is also the one place that sets the dirty mark.
    unsigned int setInfoStringPrm(const char*, const unsigned int*, unsigned int, const char*, unsigned int) override
    {
        return 0x80000000u;
    }
    // Writes the title and a newline, the form importFromFile reads back. The lock value is not
    // part of the file, so it is lost when the object goes.
    unsigned int flushToFile(unsigned int) override
    {
        std::ofstream out(m_Folder + "/" + m_Name);
        out << m_Title << "\n";
        m_Dirty = false;
        return out ? 0 : 0x80000000u;
    }
    // The name is cleared whether or not the deletion worked, so afterwards this object no longer
    // points at a file.
    unsigned int removeFile() override
    {
        const int rc = std::remove((m_Folder + "/" + m_Name).c_str());
        m_Name.clear();
        return rc == 0 ? 0 : 0x80000000u;
    }
    // Returns the state from before the call, so a caller that passes clear = true still learns
    // that there was something to save.
    bool isDirty(unsigned int, bool clear) override
    {
        const bool dirty = m_Dirty;
        m_Dirty = m_Dirty && !clear;
        return dirty;
    }
    bool isValid() const override { return true; }
    bool isCurrentDataCached() const override { return m_Cached; }
    // The comma operator sets the flag first and then yields 0, the success code, as the return
    // value.
    unsigned int cacheCurrentData() override { return m_Cached = true, 0; }
    unsigned int uncacheCurrentData() override { return m_Cached = false, 0; }

private:
    // The null test comes first because building a std::string from null is undefined. A null
    // address thus counts as the title, not as the lock.
    static bool isLock(const char* address) { return address != nullptr && std::string(address) == "Info/Protect"; }

    std::string m_Folder;
    std::string m_Name;
    std::string m_Title;
    unsigned int m_Protect = 0;
    bool m_Dirty = false;
    bool m_Cached = false;
};

// Registered as the factory function in SetUp. It returns null when memory runs out instead of
// throwing, and the raw pointer passes to whoever called it.
MMSFUNC::ILibraryItemImpl* makeItem()
{
    return new (std::nothrow) FileItemImpl;
}

// One observer call. The action is held as a plain number so that tests can compare whole
// sequences with literals such as {3, 4}.
struct Report {
    ILibraryList* list;
    ListItemHandle handle;
    unsigned int action;
};

// Records library list reports in order of arrival and answers 0 to the scene and file list calls
// without keeping them.
class Recorder : public MMSFUNC::ILibraryListObserver {
public:
    unsigned int onSceneListOperated(MMSFUNC::ISceneList*, const ListItemHandle&, MMSFUNC::LIBRARY_ACTION,
                                     unsigned int) override { return 0; }
    unsigned int onLibraryListOperated(ILibraryList* list, const ListItemHandle& handle,
                                       MMSFUNC::LIBRARY_ACTION action, unsigned int) override
    {
        reports.push_back({list, handle, action});
        return 0;
    }
    unsigned int onFileListOperated(MMSFUNC::IFileList*, const ListItemHandle&, MMSFUNC::LIBRARY_ACTION,
                                    unsigned int) override { return 0; }
    // Reduces the reports to their action numbers; tests that also care about the list or the
    // handle read reports directly.
    std::vector<unsigned int> actions() const
    {
        std::vector<unsigned int> out;
        for (const Report& r : reports) {
            out.push_back(r.action);
        }
        return out;
    }
    std::vector<Report> reports;
};

// The item factory is set through a static call and outlasts a test, so TearDown clears it and
// leaves no later suite with the double. Lists are locals of the test bodies and are destroyed
// before the folder, collection and recorder they were given.
class LibraryListTest : public ::testing::Test {
protected:
    void SetUp() override { MMSFUNC::ImplFactory<MMSFUNC::ILibraryItemImpl>::set(makeItem); }
    void TearDown() override { MMSFUNC::ImplFactory<MMSFUNC::ILibraryItemImpl>::set(nullptr); }
    std::string bank(const char* name) const { return dir.path() + "/" + name; }
    // Fixes the arguments the tests do not vary. A null overwrite asks for a new item; a handle
    // there asks to replace that item.
    unsigned int store(ILibraryList& list, const char* title, ListItemHandle* out = nullptr,
                       const ListItemHandle* overwrite = nullptr)
    {
        return list.store(out, overwrite, "CH", 0, title, "", nullptr, "me", 0, 9);
    }

    mmsftest::TempDir dir;
    mmsftest::TestCollection collection;
    Recorder recorder;
};

TEST_F(LibraryListTest, StoreRecallRemoveAndReuseSlots)
{
    LibraryList list;
    ASSERT_EQ(list.initialize("BankA", &collection, bank("BankA").c_str(), 10, &recorder), 0u);
    ListItemHandle a;
    ListItemHandle b;
    ASSERT_EQ(store(list, "first", &a), 0u);
    ASSERT_EQ(store(list, "second", &b), 0u);
    EXPECT_EQ(a.index(), 0u);
    EXPECT_EQ(b.index(), 1u);
    // 32 characters of generated name plus the four of ".zqp" make 36, so the extension starts at
    // position 32.
    EXPECT_EQ(a.fileName().size(), 36u);
    EXPECT_EQ(a.fileName().substr(32), ".zqp");
    EXPECT_TRUE(mmsftest::readFile(bank("BankA") + "/" + a.fileName()).size() > 0);
    // A store reports 3 when it begins and 4 when it has ended, so two stores give 3, 4, 3, 4.
    ASSERT_EQ(recorder.actions(), (std::vector<unsigned int>{3, 4, 3, 4}));
    EXPECT_FALSE(recorder.reports[0].handle.isValid());  // the store has no item yet
    EXPECT_EQ(recorder.reports[1].handle, a);

    recorder.reports.clear();
    EXPECT_EQ(list.recall(b, "CH", 1, "ALL", 0), 0u);
    // Recall has its own pair: 1 at the start and 2 at the end.
    EXPECT_EQ(recorder.actions(), (std::vector<unsigned int>{1, 2}));
    EXPECT_EQ(list.lastLibraryItem(), b);
    JVariant title;
    ASSERT_EQ(list.getInfoPrm(b, "Info/Title", nullptr, 0, title, 0), 0u);
    EXPECT_STREQ(title.toString(), "second");

    recorder.reports.clear();
    ASSERT_EQ(list.remove(a), 0u);
    EXPECT_FALSE(FILECACHE::FileAccessor::isExist((bank("BankA") + "/" + a.fileName()).c_str()));
    // itemNum counts filled slots and size counts slots including empty ones: after removing one
    // of two presets they are 1 and 2. Slot 1 stays where it is, so handle b remains good.
    EXPECT_EQ(list.itemNum(), 1u);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_FALSE(list.item(0).isValid());
    EXPECT_EQ(list.remove(a), 0x80000000u);
    ListItemHandle c;
    ASSERT_EQ(store(list, "third", &c), 0u);
    EXPECT_EQ(c.index(), 0u);  // the empty slot is reused
    EXPECT_NE(list.fileName(a), list.fileName(c));  // the old handle names nothing now
    EXPECT_EQ(list.fileName(a), "");

    // Information edits report action 0 with the item.
    recorder.reports.clear();
    EXPECT_EQ(list.setInfoStringPrm(c, "Info/Title", nullptr, 0, "renamed", 0), 0u);
    ASSERT_EQ(recorder.actions(), (std::vector<unsigned int>{0}));
    EXPECT_EQ(recorder.reports[0].handle, c);
    EXPECT_TRUE(list.isDirty(c, 0, true));
    // The double would take a null address as the title and return 0, so this error must come from
    // the list's own check.
    EXPECT_EQ(list.setInfoPrm(c, nullptr, nullptr, 0, JVariant(1), 0), 0x80000000u);
}

TEST_F(LibraryListTest, FullListsAndFailedStores)
{
    LibraryList list;
    ASSERT_EQ(list.initialize("BankA", &collection, bank("BankA").c_str(), 2, &recorder), 0u);
    ListItemHandle a;
    ASSERT_EQ(store(list, "1", &a), 0u);
    ASSERT_EQ(store(list, "2"), 0u);
    recorder.reports.clear();
    // 0x80000001 says the list is full. The check comes before the start report, so the observer
    // hears nothing.
    EXPECT_EQ(store(list, "3"), 0x80000001u);
    EXPECT_TRUE(recorder.reports.empty());
    ListItemHandle replaced;
    EXPECT_EQ(store(list, "3", &replaced, &a), 0u);  // the overwritten preset made room
    EXPECT_EQ(replaced.index(), a.index());
    EXPECT_EQ(list.itemNum(), 2u);

    ListItemHandle stale;
    // Slot 7 does not exist in this list of two, so the item to be replaced cannot be found and
    // the store fails with the general error rather than the full one.
    ASSERT_EQ(stale.set(7, "gone.zqp"), 0u);
    EXPECT_EQ(store(list, "4", nullptr, &stale), 0x80000000u);

    // Makes room first. With two of two slots taken, the next store would stop at the full check
    // and never reach the item that fails.
    ASSERT_EQ(list.remove(replaced), 0u);
    recorder.reports.clear();
    EXPECT_EQ(store(list, "fail"), 0x80000000u);
    EXPECT_EQ(recorder.actions(), (std::vector<unsigned int>{3}));  // began, never ended
    EXPECT_EQ(list.itemNum(), 1u);
    // There is one free slot by now, so this failure comes from the null passed where the other
    // calls give "CH".
    EXPECT_EQ(list.store(nullptr, nullptr, nullptr, 0, "t", "", nullptr, "", 0, 0), 0x80000000u);
}

// A locked preset is never stored over, deleted or moved away, whoever
// asks; freed again it is.
TEST_F(LibraryListTest, LockedPresetsAreNeitherStoredOverNorDeleted)
{
    LibraryList list;
    LibraryList other;
    ASSERT_EQ(list.initialize("BankA", &collection, bank("BankA").c_str(), 10, &recorder), 0u);
    ASSERT_EQ(other.initialize("BankB", &collection, bank("BankB").c_str(), 10, nullptr), 0u);
    ListItemHandle locked;
    ASSERT_EQ(store(list, "kept", &locked), 0u);
    // The lock is set in the loaded preset alone; nothing is flushed, and the refusals below rest
    // on this value in memory.
    ASSERT_EQ(list.setInfoPrm(locked, "Info/Protect", nullptr, 0, JVariant(1u), 0), 0u);
    const std::string path = bank("BankA") + "/" + locked.fileName();
    recorder.reports.clear();
    ListItemHandle out;
    EXPECT_EQ(store(list, "over", &out, &locked), 0x80000007u);
    EXPECT_EQ(list.remove(locked), 0x80000007u);
    ListItemHandle moved;
    // The last argument true makes this a move, which would take the preset out of its bank, so
    // the lock refuses it with the same 0x80000007 as a store or a removal.
    EXPECT_EQ(other.copy(list, locked, moved, true), 0x80000007u);
    EXPECT_TRUE(recorder.reports.empty());
    EXPECT_EQ(other.itemNum(), 0u);
    EXPECT_EQ(list.itemNum(), 1u);
    const std::vector<unsigned char> content = mmsftest::readFile(path);
    // The bytes are still those of the first store, so a refused overwrite has not touched the
    // file.
    EXPECT_EQ(std::string(content.begin(), content.end()), "kept\n");
    // A copy takes nothing away from it.
    ASSERT_EQ(other.copy(list, locked, moved, false), 0u);
    EXPECT_EQ(list.itemNum(), 1u);

    ASSERT_EQ(list.setInfoPrm(locked, "Info/Protect", nullptr, 0, JVariant(0u), 0), 0u);
    ASSERT_EQ(store(list, "over", &out, &locked), 0u);
    // An overwriting store writes under a new generated name and deletes the replaced file, which
    // is why the old path is gone.
    EXPECT_FALSE(FILECACHE::FileAccessor::isExist(path.c_str()));
    EXPECT_EQ(list.remove(out), 0u);
    EXPECT_EQ(list.itemNum(), 0u);
}

TEST_F(LibraryListTest, RefreshListsOnlyPresetsUpToTheLimit)
{
    const std::string folder = bank("BankB");
    ASSERT_EQ(fsw_makeDir(folder.c_str()), 0u);
    for (const char* name : {"a.zqp", "b.zqp", "c.zqp", "d.ZQP", "noext"}) {
        // Each file gets a line of text, because importFromFile refuses a file without one.
        ASSERT_TRUE(mmsftest::writeFile(folder + "/" + name, std::string(name) + "\n"));
    }
    LibraryList list;
    ASSERT_EQ(list.initialize("BankB", &collection, folder.c_str(), 2, nullptr), 0u);
    EXPECT_EQ(list.itemNum(), 2u);
    for (unsigned int i = 0; i < 2; ++i) {  // in the folder's order
        const std::string name = list.item(i).fileName();
        // Three names qualify and the limit is two. Which two are listed depends on the folder's
        // order, so any of the three is accepted, but "d.ZQP" and "noext" are not.
        EXPECT_TRUE(name == "a.zqp" || name == "b.zqp" || name == "c.zqp") << name;
    }
    EXPECT_EQ(list.currentDir(), folder);
    EXPECT_EQ(list.clearAllItems(), 0u);
    EXPECT_EQ(list.itemNum(), 0u);
    // The limit may have left c.zqp out of the list, yet clearing removes it from the folder as
    // well.
    EXPECT_FALSE(FILECACHE::FileAccessor::isExist((folder + "/c.zqp").c_str()));
}

TEST_F(LibraryListTest, FileNamesAreNumberedUntilUnique)
{
    const std::string folder = bank("Names");
    ASSERT_EQ(fsw_makeDir(folder.c_str()), 0u);
    for (const char* name : {"A.zqp", "A (2).zqp", "B (9).zqp", ".zqp"}) {
        ASSERT_TRUE(mmsftest::writeFile(folder + "/" + name, "x\n"));
    }
    LibraryList list;
    ASSERT_EQ(list.initialize("Names", &collection, folder.c_str(), 10, nullptr), 0u);
    struct Case {
        const char* in;
        const char* out;
    } names[] = {{"A.zqp", "A (3).zqp"}, {"B (9).zqp", "B (10).zqp"}, {"C.zqp", "C.zqp"}, {".zqp", ".zqp"}};
    // "A.zqp" and "A (2).zqp" both exist, so counting goes on to 3, and "B (9)" goes on to 10.
    // "C.zqp" is free and stays. ".zqp" exists but has no stem to number, so it stays too.
    for (const Case& c : names) {
        std::string name = c.in;
        EXPECT_EQ(list.correctFileName(name), 0u);
        EXPECT_EQ(name, c.out);
    }
    struct Stem {
        const char* in;
        const char* out;
    } stems[] = {{"A (9)", "A (10)"}, {"A (x)", "A (x) (2)"}, {"A ()", "A (1)"}, {"A", "A (2)"}};
    // The stem rule alone, without looking at the folder: a number in the last brackets goes up by
    // one, empty brackets count as 0, and brackets with other text are part of the name, which
    // gets " (2)" after them.
    for (const Stem& s : stems) {
        std::string stem = s.in;
        EXPECT_EQ(list.correctFileNameSub(stem), 0u);
        EXPECT_EQ(stem, s.out);
    }
    std::string empty;
    EXPECT_EQ(list.correctFileName(empty), 0x80000000u);
    EXPECT_EQ(list.correctFileNameSub(empty), 0x80000000u);
}

TEST_F(LibraryListTest, CopyAndMoveBetweenBanks)
{
    LibraryList a;
    LibraryList b;
    ASSERT_EQ(a.initialize("BankA", &collection, bank("BankA").c_str(), 1, nullptr), 0u);
    ASSERT_EQ(b.initialize("BankB", &collection, bank("BankB").c_str(), 1, nullptr), 0u);
    ListItemHandle inA;
    ListItemHandle inB;
    ASSERT_EQ(store(a, "from a", &inA), 0u);
    ASSERT_EQ(store(b, "from b", &inB), 0u);
    ListItemHandle copied;
    EXPECT_EQ(b.copy(a, inA, copied, false), 0x80000001u);  // full
    ASSERT_EQ(b.copy(a, inA, copied, true), 0u);           // a move ignores the limit
    EXPECT_EQ(b.itemNum(), 2u);
    EXPECT_EQ(a.itemNum(), 0u);
    JVariant title;
    ASSERT_EQ(b.getInfoPrm(copied, "Info/Title", nullptr, 0, title, 0), 0u);
    EXPECT_STREQ(title.toString(), "from a");
    EXPECT_EQ(a.copy(b, ListItemHandle(), copied, false), 0x80000000u);
}

TEST_F(LibraryListTest, FolderReportsReachTheList)
{
    LibraryList list;
    ASSERT_EQ(list.initialize("BankA", &collection, bank("BankA").c_str(), 10, &recorder), 0u);
    ASSERT_TRUE(mmsftest::writeFile(bank("BankA") + "/new.zqp", "outside\n"));
    // Folder changes arrive with a delay, so the list is polled for up to 6000 times 10 ms, one
    // minute, and the loop ends as soon as the file shows up.
    for (int i = 0; i < 6000 && list.itemNum() == 0; ++i) {
        (void)list.cyclicCheck(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(list.itemNum(), 1u);
    EXPECT_EQ(list.item(0).fileName(), "new.zqp");
    ASSERT_FALSE(recorder.reports.empty());
    EXPECT_EQ(recorder.reports.back().action, 5u);

    // Direct reports: modified, removed, unknown reasons, reloads.
    recorder.reports.clear();
    EXPECT_EQ(list.onDirStatusChanged(FILECACHE::IVDirTreeCallback::REASON_MODIFIED, "new.zqp"), 0u);
    EXPECT_EQ(list.onDirStatusChanged(FILECACHE::IVDirTreeCallback::REASON_REFRESHED, nullptr), 0u);
    EXPECT_EQ(list.onDirStatusChanged(FILECACHE::IVDirTreeCallback::REASON_DELETED, "new.zqp"), 0u);
    // A modified file reports 0, a reload 6 and a deleted file 5, the same number the new file
    // gave above.
    EXPECT_EQ(recorder.actions(), (std::vector<unsigned int>{0, 6, 5}));
    EXPECT_EQ(list.itemNum(), 0u);
}

TEST_F(LibraryListTest, ExclusiveListGuardsAndRelays)
{
    MMSFUNC::ExclusiveLibraryList idle;
    ListItemHandle h;
    // Before initialize there is no list to pass the call to: operations answer 0x80000002, while
    // plain queries give 0, an empty name or an invalid handle.
    EXPECT_EQ(idle.store(&h, nullptr, "CH", 0, "t", "", nullptr, "", 0, 0), 0x80000002u);
    EXPECT_EQ(idle.itemNum(), 0u);
    EXPECT_EQ(idle.fileName(h), "");
    EXPECT_FALSE(idle.item(0).isValid());
    EXPECT_EQ(idle.cyclicCheck(0), 0x80000002u);
    EXPECT_TRUE(idle.isOperatable());

    // Both banks get the same mutex, which is why an edit open in one of them holds up calls to
    // the other.
    MMSFUNC::RecursiveMutex mutex("LibraryList");
    MMSFUNC::ExclusiveLibraryList bankA;
    MMSFUNC::ExclusiveLibraryList bankB;
    ASSERT_EQ(bankA.initialize("BankA", &mutex, &collection, bank("BankA").c_str(), 10, &recorder), 0u);
    ASSERT_EQ(bankB.initialize("BankB", &mutex, &collection, bank("BankB").c_str(), 10, &recorder), 0u);
    EXPECT_EQ(bankA.initialize("BankA", &mutex, &collection, bank("BankA").c_str(), 10, &recorder), 0x80000002u);
    ASSERT_EQ(store(bankA, "a", &h), 0u);
    ASSERT_FALSE(recorder.reports.empty());
    for (const Report& r : recorder.reports) {
        // The observer must be given the exclusive list that callers know, not the inner list that
        // does the work.
        EXPECT_EQ(r.list, static_cast<ILibraryList*>(&bankA));
    }

    // A failed edit leaves the mutex free; a successful one keeps it until
    // its end, and the other bank waits meanwhile.
    EXPECT_EQ(bankA.beginEditPrm(ListItemHandle()), 0x80000000u);
    // 99 cannot be mistaken for the expected 0. The count is read on another thread because a
    // recursive mutex would let this thread in even if the failed edit had kept it.
    unsigned int count = 99;
    std::thread([&] { count = bankB.itemNum(); }).join();
    EXPECT_EQ(count, 0u);

    ASSERT_EQ(bankA.beginEditPrm(h), 0u);
    std::atomic<bool> done(false);
    std::thread other([&] {
        (void)bankB.itemNum();
        done = true;
    });
    // Asleep with nothing left to run: held at the lock, or done.
    EXPECT_TRUE(zqtest::waitForQuiet());
    EXPECT_FALSE(done.load());
    // The edit must end before the join: the other thread waits for the mutex, and joining first
    // would wait forever.
    EXPECT_EQ(bankA.endEditPrm(h), 0u);
    other.join();
    EXPECT_TRUE(done.load());

    // Folder reports delivered by cyclicCheck carry the exclusive list.
    recorder.reports.clear();
    ASSERT_TRUE(mmsftest::writeFile(bank("BankB") + "/w.zqp", "w\n"));
    for (int i = 0; i < 6000 && bankB.itemNum() == 0; ++i) {
        (void)bankB.cyclicCheck(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_FALSE(recorder.reports.empty());
    EXPECT_EQ(recorder.reports.back().list, static_cast<ILibraryList*>(&bankB));
}

}  // namespace
