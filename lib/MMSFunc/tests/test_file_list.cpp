// The exclusive show-file list over an inner list: answers before
// initialisation, forwarding, and the edit bracket that keeps the group's
// mutex across calls while another thread waits.
#include <atomic>
#include <chrono>
#include <thread>

#include "MMSFuncTestSupport.h"
#include "MMSFunc/mmsf_ExclusiveFileList.h"
#include "MMSFunc/mmsf_RecursiveMutex.h"
#include "zqtest/Quiet.h"

namespace {

// Counts the calls that reach it (the show-file list comes later).
class CountingFileList : public MMSFUNC::IFileList {
public:
    // Const members cast constness away to count, and the comma operator makes the increment come
    // before the answer. The counter is a plain integer, so calls from two threads have to be
    // ordered by the list's mutex or by a join.
    std::string currentDir() const override { return ++const_cast<CountingFileList*>(this)->calls, "dir"; }
    unsigned int chDir(const char*, bool) override { return ++calls, answer; }
    unsigned int makeDir(const char*) override { return ++calls, answer; }
    unsigned int removeDir(const char*, bool) override { return ++calls, answer; }
    unsigned int saveProject(MMSFUNC::ListItemHandle*, const MMSFUNC::ListItemHandle*, const char*, const char*, const char*, volatile bool*, FILECACHE::IMBDFObserver*, unsigned int, unsigned int) override { return ++calls, answer; }
    unsigned int saveProject(const char*, const char*, const char*, const char*, volatile bool*, FILECACHE::IMBDFObserver*, unsigned int, unsigned int) override { return ++calls, answer; }
    unsigned int load(const MMSFUNC::ListItemHandle&, volatile bool*, MMSFUNC::LoadItemSelector*, FILECACHE::IMBDFObserver*, unsigned int) override { return ++calls, answer; }
    unsigned int load(const char*, const char*, volatile bool*, MMSFUNC::LoadItemSelector*, FILECACHE::IMBDFObserver*, unsigned int) override { return ++calls, answer; }
    // The edit bracket has an answer of its own, so a test can let it open or fail while the other
    // calls keep returning 5.
    unsigned int beginEditPrm(const MMSFUNC::ListItemHandle&) override { return ++calls, beginAnswer; }
    unsigned int endEditPrm(const MMSFUNC::ListItemHandle&, const char*) override { return ++calls, answer; }
    unsigned int setInfoPrm(const MMSFUNC::ListItemHandle&, const char*, const unsigned int*, unsigned int, const JVariant&, unsigned int) override { return ++calls, answer; }
    unsigned int setInfoStringPrm(const MMSFUNC::ListItemHandle&, const char*, const unsigned int*, unsigned int, const char*, unsigned int) override { return ++calls, answer; }
    unsigned int setAttribute(const MMSFUNC::ListItemHandle&, bool, bool) override { return ++calls, answer; }
    unsigned int getAttribute(const MMSFUNC::ListItemHandle&, bool&, bool&) const override { return ++const_cast<CountingFileList*>(this)->calls, answer; }
    unsigned int copy(const char*, const char*, MMSFUNC::ListItemHandle&, bool) override { return ++calls, answer; }
    unsigned int rename(const MMSFUNC::ListItemHandle&, const char*, MMSFUNC::ListItemHandle&) override { return ++calls, answer; }
    unsigned int remove(const MMSFUNC::ListItemHandle&) override { return ++calls, answer; }
    unsigned int itemType(const MMSFUNC::ListItemHandle&) const override { return ++const_cast<CountingFileList*>(this)->calls, answer; }
    std::string fileName(const MMSFUNC::ListItemHandle&) const override { return ++const_cast<CountingFileList*>(this)->calls, "dir"; }
    unsigned int dateTime(const MMSFUNC::ListItemHandle&, FILECACHE::FileAccessor::DateTime&, bool) const override { return ++const_cast<CountingFileList*>(this)->calls, answer; }
    unsigned int getInfoPrm(const MMSFUNC::ListItemHandle&, const char*, const unsigned int*, unsigned int, JVariant&, unsigned int) const override { return ++const_cast<CountingFileList*>(this)->calls, answer; }
    bool isDirty(const MMSFUNC::ListItemHandle&, unsigned int, bool) override { return ++calls, true; }
    bool isValid(const MMSFUNC::ListItemHandle&) const override { return ++const_cast<CountingFileList*>(this)->calls, true; }
    MMSFUNC::ListItemHandle item(unsigned int) const override { return ++const_cast<CountingFileList*>(this)->calls, MMSFUNC::ListItemHandle(); }
    MMSFUNC::ListItemHandle item(const char*) const override { return ++const_cast<CountingFileList*>(this)->calls, MMSFUNC::ListItemHandle(); }
    unsigned int size() const override { return ++const_cast<CountingFileList*>(this)->calls, answer; }
    MMSFUNC::ListItemHandle lastFileItem() const override { return ++const_cast<CountingFileList*>(this)->calls, MMSFUNC::ListItemHandle(); }
    unsigned int refresh() override { return ++calls, answer; }
    unsigned int cyclicCheck(unsigned int) override { return ++calls, answer; }
    // Differs from 0 and from the error codes expected here, so a 5 coming back shows that the
    // inner list's result was passed on.
    unsigned int answer = 5;
    unsigned int beginAnswer = 0;
    unsigned int calls = 0;
};

TEST(ExclusiveFileList, GuardsEveryCallOfTheInnerList)
{
    // Without an inner list the operations answer 0x80000002, while the queries fall back to an
    // empty string, 0, false or an invalid handle.
    MMSFUNC::ExclusiveFileList idle;
    MMSFUNC::ListItemHandle handle;
    EXPECT_EQ(idle.makeDir("x"), 0x80000002u);
    EXPECT_EQ(idle.currentDir(), "");
    EXPECT_EQ(idle.size(), 0u);
    EXPECT_EQ(idle.itemType(handle), 0u);
    EXPECT_FALSE(idle.isValid(handle));
    EXPECT_FALSE(idle.item("a.zqf").isValid());
    EXPECT_EQ(idle.beginEditPrm(handle), 0x80000002u);

    // Locals are destroyed in reverse order, so the mutex and the inner list outlive the list that
    // uses them.
    MMSFUNC::RecursiveMutex mutex("FileList");
    CountingFileList inner;
    MMSFUNC::ExclusiveFileList list;
    // A refused null list leaves the object uninitialised, so the next initialize succeeds. Once
    // that has worked, a further one is refused with the same code as a call made too early.
    EXPECT_EQ(list.initialize(nullptr, mutex), 0x80000001u);
    ASSERT_EQ(list.initialize(&inner, mutex), 0u);
    EXPECT_EQ(list.initialize(&inner, mutex), 0x80000002u);
    EXPECT_EQ(list.makeDir("x"), 5u);
    EXPECT_EQ(list.currentDir(), "dir");
    EXPECT_TRUE(list.isValid(handle));
    // makeDir, currentDir and isValid reach the inner list once each, and initialize does not call
    // it at all, which gives 3.
    EXPECT_EQ(inner.calls, 3u);
    MMSFUNC::ListItemHandle none;
    EXPECT_EQ(list.onFileListOperated(&inner, none, MMSFUNC::LIBRARY_ACTION_LIST_CHANGED, 0), 0u);

    // A failed edit frees the mutex at once.
    inner.beginAnswer = 0x80000000u;
    EXPECT_EQ(list.beginEditPrm(handle), 0x80000000u);
    unsigned int size = 0;
    // The call has to come from another thread, because a recursive mutex lets its owner in again.
    // Were the mutex still held, join would never return. The join also orders the write to size
    // before the read below.
    std::thread([&] { size = list.size(); }).join();
    EXPECT_EQ(size, 5u);

    // A successful one keeps it until endEditPrm.
    inner.beginAnswer = 0;
    // Must be fatal and come before the thread starts: returning with a joinable std::thread would
    // end the process. The checks after that are EXPECT for the same reason.
    ASSERT_EQ(list.beginEditPrm(handle), 0u);
    std::atomic<bool> done(false);
    std::thread other([&] {
        (void)list.size();
        // Set after size() returns, so false means the call has not come through yet.
        done = true;
    });
    // Asleep with nothing left to run: held at the lock, or done.
    EXPECT_TRUE(zqtest::waitForQuiet());
    // Meaningful only after the wait: otherwise false could just mean that the thread had not
    // started.
    EXPECT_FALSE(done.load());
    // Called on the thread that opened the bracket. The inner answer 5 is passed back, and the
    // mutex is freed although that answer is not 0; the join below depends on it.
    EXPECT_EQ(list.endEditPrm(handle, nullptr), 5u);
    other.join();
    EXPECT_TRUE(done.load());
}

}  // namespace
