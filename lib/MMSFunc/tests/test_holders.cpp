// Focus recall, isolate, recall safe and global paste holders: forwarding to
// an implementation, and the fixed answers and empty filter without one.
#include "MMSFuncTestSupport.h"
#include "MMSFunc/mmsf_AbstractFilter.h"
#include "MMSFunc/mmsf_FocusRecall.h"
#include "MMSFunc/mmsf_GlobalPaste.h"
#include "MMSFunc/mmsf_ISceneFilterImpl.h"
#include "MMSFunc/mmsf_ImplFactory.h"
#include "MMSFunc/mmsf_Isolate.h"
#include "MMSFunc/mmsf_RecallSafe.h"

namespace {

using MMSFUNC::ImplFactory;
using MMSFUNC::ISceneFilterImpl;

// Counts the refresh calls of all stub objects; a test sets it to 0 before it relies on the
// number.
int g_Refreshes = 0;
// What the stub's initialize returns. It is shared by the whole file, so a test that changes it
// has to put 0 back.
unsigned int g_InitResult = 0;

// Stands in for a real implementation. Its answers differ from those of an empty holder (used
// instead of unused, 7 instead of an error code), so a forwarded call can be told from a fixed
// one.
class UsedFilterImpl : public ISceneFilterImpl {
public:
    unsigned int initialize(MMSFUNC::FieldCollection&, MMS::IField*, MMS::IField*) override { return g_InitResult; }
    // The comma expression counts the call and then returns 0, which means success.
    unsigned int refresh(const MMSFUNC::ExternalInput*) override { return ++g_Refreshes, 0; }
    unsigned int import(unsigned int index, const void*, unsigned int) override { return index; }
    bool isUsed() const override { return true; }
    bool isUsedFor(unsigned int index) const override { return index == 1; }
    const MMSFUNC::AbstractFilter& filter(unsigned int) const override { return m_Filter; }
    MMSFUNC::AbstractFilter& filter(unsigned int) override { return m_Filter; }
    unsigned int uncache() override { return 7; }
    MMSFUNC::AbstractFilter m_Filter;
};

// Has the form that ImplFactory::set takes. With nothrow, running out of memory gives null instead
// of an exception.
ISceneFilterImpl* makeUsed()
{
    return new (std::nothrow) UsedFilterImpl;
}

// A template, so that the same checks run on FocusRecall, Isolate and RecallSafe.
template <class Holder>
void expectEmpty(Holder& holder)
{
    EXPECT_FALSE(holder.isUsed());
    EXPECT_FALSE(holder.isUsedFor(1));
    EXPECT_EQ(holder.import(0, "x", 1), 0x80000000u);
    EXPECT_EQ(holder.uncache(), 0x80000000u);
    // filter() returns a reference, so even a holder with nothing behind it needs an object to
    // hand out: one with null data, size 0 and not in use.
    const MMSFUNC::AbstractFilter& f = holder.filter(2);
    EXPECT_EQ(f.filter(), nullptr);
    EXPECT_EQ(f.filterSize(), 0u);
    EXPECT_FALSE(f.isUsed());
}

TEST(SceneFilterHolders, WithoutImplementation)
{
    mmsftest::TestCollection collection;
    MMSFUNC::FocusRecall focus;
    expectEmpty(focus);
    EXPECT_EQ(focus.refresh(), 0x80000000u);
    // The failed initialize must leave the holder as it was, so the same checks run before and
    // after it.
    EXPECT_EQ(focus.initialize(collection, nullptr, nullptr), 0x80000000u);  // nothing registered
    expectEmpty(focus);

    MMSFUNC::Isolate isolate;
    // Kind 2 here and kind 5 for the recall safe holder get no implementation, so both go on
    // giving the fixed answers.
    EXPECT_EQ(isolate.initialize(2, collection, nullptr, nullptr), 0x80000000u);
    EXPECT_FALSE(isolate.hasImplementation());
    expectEmpty(isolate);
    EXPECT_EQ(isolate.refresh(nullptr), 0x80000000u);

    MMSFUNC::RecallSafe safe;
    EXPECT_EQ(safe.initialize(5, collection, nullptr, nullptr), 0x80000000u);
    expectEmpty(safe);

    MMSFUNC::GlobalPaste paste;
    // With nothing behind it, the paste holder reports success for uncache, where the other
    // holders report an error; its refresh and paste still fail.
    EXPECT_EQ(paste.uncache(), 0u);
    EXPECT_EQ(paste.refresh(true), 0x80000000u);
    EXPECT_EQ(paste.paste("/tmp/x.zqs"), 0x80000000u);
}

TEST(SceneFilterHolders, FamilyImplementations)
{
    mmsftest::TestCollection collection;
    MMSFUNC::Isolate isolate;
    // This test registers nothing itself, yet the ISOLATE kind and the paste holder below both
    // find an implementation.
    ASSERT_EQ(isolate.initialize(MMSFUNC::Isolate::ISOLATE, collection, nullptr, nullptr), 0u);
    EXPECT_FALSE(isolate.isUsed());
    // Compared by address: an unused isolate hands out the one shared null filter, not an equal
    // copy.
    EXPECT_EQ(&isolate.filter(0), &MMSFUNC::NullFilter::getInstance());

    MMSFUNC::GlobalPaste paste;
    ASSERT_EQ(paste.initialize(collection, nullptr, nullptr), 0u);
    EXPECT_EQ(paste.paste("/tmp/none.zqs"), 0u);  // pastes nothing
    EXPECT_EQ(paste.uncache(), 0u);
}

TEST(SceneFilterHolders, ForwardToARegisteredImplementation)
{
    mmsftest::TestCollection collection;
    // Registrations outlive the test, so they are taken back with nullptr at the end; otherwise
    // the holders expected to find nothing could find the stub.
    ImplFactory<ISceneFilterImpl, MMSFUNC::IMPL_FOCUS_RECALL>::set(makeUsed);
    ImplFactory<ISceneFilterImpl, MMSFUNC::IMPL_LIBRARY_FILTER>::set(makeUsed);
    g_Refreshes = 0;
    MMSFUNC::FocusRecall focus;
    ASSERT_EQ(focus.initialize(collection, nullptr, nullptr), 0u);
    EXPECT_EQ(g_Refreshes, 1);  // refreshed once at once
    EXPECT_TRUE(focus.isUsed());
    EXPECT_TRUE(focus.isUsedFor(1));
    // The stub returns the index it was given, so 3 shows that the argument arrived as well as the
    // call.
    EXPECT_EQ(focus.import(3, "x", 1), 3u);
    EXPECT_EQ(focus.uncache(), 7u);
    EXPECT_EQ(focus.refresh(), 0u);

    MMSFUNC::RecallSafe library;
    // The library filter kind draws on its own registration, IMPL_LIBRARY_FILTER, not on the one
    // for focus recall.
    ASSERT_EQ(library.initialize(MMSFUNC::RecallSafe::LIBRARY_FILTER, collection, nullptr, nullptr), 0u);
    EXPECT_TRUE(library.isUsed());

    // A failed initialisation keeps the implementation, which answers.
    g_InitResult = 0x80000000u;
    MMSFUNC::Isolate failed;
    EXPECT_EQ(failed.initialize(MMSFUNC::Isolate::LIBRARY_FILTER, collection, nullptr, nullptr), 0x80000000u);
    // Unlike the case with nothing registered, an object was made here before its initialize
    // failed.
    EXPECT_TRUE(failed.hasImplementation());
    EXPECT_TRUE(failed.isUsed());
    g_InitResult = 0;
    ImplFactory<ISceneFilterImpl, MMSFUNC::IMPL_FOCUS_RECALL>::set(nullptr);
    ImplFactory<ISceneFilterImpl, MMSFUNC::IMPL_LIBRARY_FILTER>::set(nullptr);
}

}  // namespace
