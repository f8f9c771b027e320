/*
 * Checks filters that hold one keep-or-recall flag per parameter element, in an image laid out
 * like a field's exported data. A filter gets its image from initialize, which picks a field of
 * the collection by index, or from merge, copy or import; set and clear then change flags by
 * address. Results are read back per element with flag() or compared as whole byte images with
 * image(). A used mark travels beside the image and is checked separately, because equal bytes do
 * not imply an equal mark.
 */
#include "MMSFuncTestSupport.h"

#include <functional>
#include <memory>

#include "MMS/Core/DataAccessor.h"
#include "MMSFunc/mmsf_AbstractFilter.h"

using namespace mmsftest;
using MMSFUNC::AbstractFilter;
using MMSFUNC::MMSAddress;
using MMSFUNC::NullFilter;

namespace {

class FilterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mix = makeField(mixDescriptor(), "Mixing");
        setup = makeField(setupDescriptor(), "Setup");
        // A fatal failure in SetUp makes googletest skip the test body, so the tests use both
        // fields without checking them again.
        ASSERT_NE(mix, nullptr);
        ASSERT_NE(setup, nullptr);
        // The order matters: index 0 in initialize means the Mixing field and index 1 the Setup
        // field, whose image has another layout.
        collection.add(mix, "Mixing", "Mixing", 1);
        collection.add(setup, "Setup", "Setup", 1);
    }

    // The flag of one parameter element in a filter image: -1 / 1 kept, 0 recalled.
    int flag(const AbstractFilter& filter, const char* text, std::vector<unsigned int> channels)
    {
        // The address is resolved against the Mixing field whatever filter is passed, so this
        // helper fits only filters with that layout. The channels go from the outer node inwards:
        // {3, 1} on Channel/Level is element 1 of channel 3.
        MMSAddress a = address(mix, text, channels);
        JVariant value;
        // The image is read like ordinary parameter data, through the same accessor. The check
        // below is EXPECT because a fatal one cannot be used in a function that returns a value.
        const unsigned int rc = MMS::DataAccessor::getPrmFast(&value, filter.filter(), filter.filterSize(), nullptr,
                                                             a.addrVector(), a.chVector(), a.vectorLen());
        EXPECT_EQ(rc, 0u) << text;
        return value.toInt32();
    }

    std::vector<unsigned char> image(const AbstractFilter& filter)
    {
        // A filter without image gives an empty vector. Otherwise the bytes are copied, so a
        // snapshot stays as it was when the filter changes later.
        if (filter.filter() == nullptr) {
            return {};
        }
        return std::vector<unsigned char>(filter.filter(), filter.filter() + filter.filterSize());
    }

    TestCollection collection;
    MMS::IField* mix = nullptr;
    MMS::IField* setup = nullptr;
};

} // namespace

TEST_F(FilterTest, InitializeSizesTheImageOnce)
{
    AbstractFilter none;
    // A null collection and an index beyond the two fields are both refused, and no image is left
    // behind.
    EXPECT_EQ(none.initialize(nullptr, 0, true), 0x80000000u);
    EXPECT_EQ(none.initialize(&collection, 7, true), 0x80000000u);
    EXPECT_EQ(none.filter(), nullptr);

    AbstractFilter kept;
    ASSERT_EQ(kept.initialize(&collection, 0, true), 0u);
    EXPECT_EQ(kept.filterSize(), exportRoot(mix).size());
    // Starting with everything kept does not count as use; setAll, which gives the same flags,
    // does set the mark.
    EXPECT_FALSE(kept.isUsed());
    // What a kept flag reads as depends on the element: -1 for Level, 1 for Mute. Recalled is 0
    // for both.
    EXPECT_EQ(flag(kept, "Channel/Level", {3, 1}), -1);
    EXPECT_EQ(flag(kept, "Channel/Mute", {0, 2}), 1);

    const std::vector<unsigned char> before = image(kept);
    // The second call asks for the opposite start value, so a rewrite of the image would show in
    // the bytes.
    EXPECT_EQ(kept.initialize(&collection, 0, false), 0x80000000u);
    EXPECT_EQ(image(kept), before);

    AbstractFilter recalled;
    ASSERT_EQ(recalled.initialize(&collection, 0, false), 0u);
    EXPECT_EQ(flag(recalled, "Channel/Level", {3, 1}), 0);
    EXPECT_EQ(flag(recalled, "Version", {}), 0);
}

TEST_F(FilterTest, SetAndClearByAddressAndAnyChannel)
{
    AbstractFilter filter;
    // There are no flags to change before initialize, so both calls are refused.
    EXPECT_EQ(filter.setAll(), 0x80000000u) << "no image";
    EXPECT_EQ(filter.set(address(mix, "Channel")), 0x80000000u);
    ASSERT_EQ(filter.initialize(&collection, 0, false), 0u);

    MMSAddress channels = address(mix, "Channel");
    // CH_ANY at level 0 addresses every channel, and setting an inner node reaches the elements
    // below it, down to Eq/Gain.
    ASSERT_EQ(channels.setCh(0, MMSAddress::CH_ANY), 0u);
    ASSERT_EQ(filter.set(channels), 0u);
    EXPECT_TRUE(filter.isUsed());
    for (unsigned int ch = 0; ch < 4; ++ch) {
        EXPECT_EQ(flag(filter, "Channel/Level", {ch, 1}), -1);
        EXPECT_EQ(flag(filter, "Channel/Mute", {ch, 2}), 1);
        EXPECT_EQ(flag(filter, "Channel/Eq/Gain", {ch, 1, 0}), -1);
    }
    EXPECT_EQ(flag(filter, "Version", {}), 0);
    EXPECT_EQ(flag(filter, "Master/Level", {0, 0}), 0);

    // Takes one channel out of the four just set: 2 becomes 0 at every depth checked, while its
    // neighbours 1 and 3 stay kept.
    ASSERT_EQ(filter.clear(address(mix, "Channel", {2})), 0u);
    EXPECT_EQ(flag(filter, "Channel/Level", {2, 0}), 0);
    EXPECT_EQ(flag(filter, "Channel/Eq/Gain", {2, 0, 0}), 0);
    EXPECT_EQ(flag(filter, "Channel/Level", {1, 0}), -1);
    EXPECT_EQ(flag(filter, "Channel/Level", {3, 0}), -1);
    EXPECT_TRUE(filter.isUsed()) << "clear leaves the used mark";

    // Invalid addresses change nothing.
    const std::vector<unsigned char> before = image(filter);
    EXPECT_EQ(filter.set(MMSAddress()), 0x80000000u);
    EXPECT_EQ(filter.clear(MMSAddress()), 0x80000000u);
    EXPECT_EQ(filter.set(address(mix, "NoSuchNode")), 0x80000000u);
    EXPECT_EQ(image(filter), before);

    // Unlike clear, clearAll also drops the used mark.
    EXPECT_EQ(filter.clearAll(), 0u);
    EXPECT_FALSE(filter.isUsed());
    EXPECT_EQ(flag(filter, "Channel/Level", {1, 0}), 0);
    EXPECT_EQ(filter.setAll(), 0u);
    EXPECT_TRUE(filter.isUsed());
    EXPECT_EQ(flag(filter, "Master/Level", {0, 0}), -1);
}

TEST_F(FilterTest, CopyMergeAndTheNullFilter)
{
    AbstractFilter a;
    AbstractFilter b;
    AbstractFilter other;
    ASSERT_EQ(a.initialize(&collection, 0, false), 0u);
    ASSERT_EQ(b.initialize(&collection, 0, false), 0u);
    ASSERT_EQ(other.initialize(&collection, 1, true), 0u);
    // The two filters keep separate parts, so the merged flags show which source each came from.
    ASSERT_EQ(a.set(address(mix, "Channel", {1})), 0u);
    ASSERT_EQ(b.set(address(mix, "Master")), 0u);

    // Merge keeps what either keeps.
    AbstractFilter merged(a);
    EXPECT_EQ(image(merged), image(a));
    EXPECT_TRUE(merged.isUsed());
    ASSERT_EQ(merged.merge(b), 0u);
    EXPECT_EQ(flag(merged, "Channel/Level", {1, 1}), -1);
    EXPECT_EQ(flag(merged, "Master/Level", {0, 0}), -1);
    // Kept by neither source, so it stays recalled.
    EXPECT_EQ(flag(merged, "Channel/Level", {0, 1}), 0);

    AbstractFilter unused;
    ASSERT_EQ(unused.initialize(&collection, 0, false), 0u);
    // The mark is merged too: a used source makes an unused target used.
    ASSERT_EQ(unused.merge(b), 0u);
    EXPECT_TRUE(unused.isUsed());

    // A filter of another layout is not merged, and says so.
    const std::vector<unsigned char> before = image(merged);
    EXPECT_EQ(merged.merge(other), 0x80000000u);
    EXPECT_EQ(image(merged), before);

    // Merging into a filter without image takes the other filter.
    AbstractFilter empty;
    ASSERT_EQ(empty.merge(a), 0u);
    EXPECT_EQ(image(empty), image(a));
    EXPECT_TRUE(empty.isUsed());
    // A source without image has nothing to add; that counts as success and the target keeps its
    // flags.
    ASSERT_EQ(empty.merge(NullFilter::getInstance()), 0u);
    EXPECT_EQ(image(empty), image(a));

    // Copy takes size, bytes and used mark.
    AbstractFilter copy;
    ASSERT_EQ(copy.initialize(&collection, 0, false), 0u);
    // Unlike merge, copy accepts another layout, because it replaces the whole image. The mark is
    // then false, since the source was only initialised.
    ASSERT_EQ(copy.copy(other), 0u);
    EXPECT_EQ(image(copy), image(other));
    EXPECT_FALSE(copy.isUsed());
    copy = a;
    EXPECT_EQ(image(copy), image(a));
    EXPECT_TRUE(copy.isUsed());
    // Copying from a filter without image takes the target's image away as well.
    ASSERT_EQ(copy.copy(NullFilter::getInstance()), 0u);
    EXPECT_EQ(copy.filter(), nullptr);
    EXPECT_EQ(copy.filterSize(), 0u);
    EXPECT_FALSE(copy.isUsed());
    ASSERT_EQ(copy.copy(copy), 0u);

    NullFilter& null = NullFilter::getInstance();
    EXPECT_EQ(&null, &NullFilter::getInstance());
    // Changes to the null filter answer 0 but have no effect, so it never gains an image. Import
    // is the exception and reports failure.
    EXPECT_EQ(null.initialize(&collection, 0, true), 0u);
    EXPECT_EQ(null.setAll(), 0u);
    EXPECT_EQ(null.set(address(mix, "Channel", {1})), 0u);
    EXPECT_EQ(null.merge(a), 0u);
    EXPECT_EQ(null.copy(a), 0u);
    EXPECT_EQ(null.import(a.filter(), a.filterSize()), 0x80000000u) << "an import would be lost";
    EXPECT_EQ(null.filter(), nullptr);
    EXPECT_EQ(null.filterSize(), 0u);
    EXPECT_FALSE(null.isUsed());
    // Deleted through the base pointer, which requires a virtual destructor in AbstractFilter.
    std::unique_ptr<AbstractFilter> heldAsBase(new NullFilter(null));
    EXPECT_EQ(heldAsBase->filter(), nullptr);
}

TEST_F(FilterTest, ImportLoadsAStoredImageOrFails)
{
    AbstractFilter stored;
    ASSERT_EQ(stored.initialize(&collection, 0, false), 0u);
    ASSERT_EQ(stored.set(address(mix, "Channel", {3})), 0u);

    // Into a filter without image (as read from a file).
    AbstractFilter fresh;
    // Null data, zero length and unrecognised bytes are each refused and leave the filter empty,
    // so the good import further down still works on the same object.
    EXPECT_EQ(fresh.import(nullptr, 10), 0x80000000u);
    EXPECT_EQ(fresh.import(stored.filter(), 0), 0x80000000u);
    const unsigned char garbage[64] = {'X', 'Y', 'Z'};
    EXPECT_EQ(fresh.import(garbage, sizeof(garbage)), 0x80000000u);
    EXPECT_EQ(fresh.filter(), nullptr);
    EXPECT_FALSE(fresh.isUsed());
    ASSERT_EQ(fresh.import(stored.filter(), stored.filterSize()), 0u);
    EXPECT_EQ(image(fresh), image(stored));
    // Import receives bytes and a size but no mark, so it sets the mark itself.
    EXPECT_TRUE(fresh.isUsed());

    // Into an initialised filter: same size only.
    AbstractFilter held;
    ASSERT_EQ(held.initialize(&collection, 0, false), 0u);
    AbstractFilter otherLayout;
    ASSERT_EQ(otherLayout.initialize(&collection, 1, true), 0u);
    const std::vector<unsigned char> before = image(held);
    EXPECT_EQ(held.import(otherLayout.filter(), otherLayout.filterSize()), 0x80000000u);
    EXPECT_EQ(image(held), before);
    EXPECT_FALSE(held.isUsed());
    ASSERT_EQ(held.import(stored.filter(), stored.filterSize()), 0u);
    EXPECT_EQ(flag(held, "Channel/Level", {3, 0}), -1);

    // A truncated image is refused.
    AbstractFilter cut;
    // This filter has no size of its own to compare with, so the missing byte has to be noticed
    // from the image itself.
    EXPECT_EQ(cut.import(stored.filter(), stored.filterSize() - 1), 0x80000000u);
    EXPECT_EQ(cut.filter(), nullptr);
}

TEST_F(FilterTest, ClearingAgainAfterEveryChangeClearsEverything)
{
    // A cleared filter is changed in each way there is, then cleared again:
    // every time the image is the all-recalled one, also when it was cleared
    // twice in a row before the change.
    AbstractFilter reference;
    ASSERT_EQ(reference.initialize(&collection, 0, false), 0u);
    const std::vector<unsigned char> cleared = image(reference);
    AbstractFilter other;
    ASSERT_EQ(other.initialize(&collection, 0, false), 0u);
    ASSERT_EQ(other.set(address(mix, "Channel", {1})), 0u);
    AbstractFilter otherKeepsAll;
    ASSERT_EQ(otherKeepsAll.initialize(&collection, 0, true), 0u);

    // Each entry returns 0 on success. The lambdas refer to the filters above, which therefore
    // have to be declared before the table and outlive it.
    const struct {
        const char* what;
        std::function<unsigned int(AbstractFilter&)> change;
    } changes[] = {
        {"setAll", [](AbstractFilter& f) { return f.setAll(); }},
        {"set", [this](AbstractFilter& f) { return f.set(address(mix, "Channel", {2})); }},
        {"setFlag", [this](AbstractFilter& f) { return f.setFlag(0, address(mix, "Master", {0}), true); }},
        {"merge", [&other](AbstractFilter& f) { return f.merge(other); }},
        {"copy", [&otherKeepsAll](AbstractFilter& f) { return f.copy(otherKeepsAll); }},
        {"assign", [&other](AbstractFilter& f) {
             f = other;
             return 0u;
         }},
        {"import", [&other](AbstractFilter& f) { return f.import(other.filter(), other.filterSize()); }},
    };
    // Starting from false, the image is all recalled before the first clearAll; starting from
    // true, that call really has to rewrite it.
    for (bool startKeepingAll : {false, true}) {
        AbstractFilter filter;
        ASSERT_EQ(filter.initialize(&collection, 0, startKeepingAll), 0u);
        // One filter runs through all changes in turn, so each begins with what the previous ones
        // left behind.
        for (const auto& c : changes) {
            ASSERT_EQ(filter.clearAll(), 0u) << c.what;
            ASSERT_EQ(filter.clearAll(), 0u) << c.what;
            EXPECT_EQ(image(filter), cleared) << c.what;
            EXPECT_FALSE(filter.isUsed());
            ASSERT_EQ(c.change(filter), 0u) << c.what;
            // Without this check, a change that did nothing would let the clear test below pass
            // without proving anything.
            EXPECT_NE(image(filter), cleared) << c.what << " changes the image";
            ASSERT_EQ(filter.clearAll(), 0u) << c.what;
            EXPECT_EQ(image(filter), cleared) << c.what << " then cleared";
            EXPECT_FALSE(filter.isUsed()) << c.what;
        }
    }
    // A change that fails leaves the image cleared.
    AbstractFilter filter;
    ASSERT_EQ(filter.initialize(&collection, 0, false), 0u);
    ASSERT_EQ(filter.clearAll(), 0u);
    // One byte short, so the import fails between two clears.
    EXPECT_NE(filter.import(otherKeepsAll.filter(), otherKeepsAll.filterSize() - 1), 0u);
    ASSERT_EQ(filter.clearAll(), 0u);
    EXPECT_EQ(image(filter), cleared);
}
