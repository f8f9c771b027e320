// Filters edited in place: whole-root and single-node flags, and merges of
// filters (OR, addition outside packed bits, missing and mismatching roots).
#include <gtest/gtest.h>

#include <vector>

#include "MMS/Core/DataAccessor.h"
#include "MMS/Core/FilterDataModifier.h"
#include "RootTestSupport.h"

namespace test_filter {

namespace {

using namespace roottest;
using MMS::FilterDataModifier;
using Bytes = std::vector<unsigned char>;

// Reads a root's whole block in two steps: the size query sizes the buffer, then the export fills
// it. Both calls must name the same root, or the buffer would not fit the data. Failures are
// recorded with EXPECT because gtest's ASSERT macros return without a value, which a function
// returning Bytes cannot do.
Bytes exportOf(MMS::IField& field, const char* root = nullptr)
{
    unsigned int size = 0;
    EXPECT_EQ(0u, field.getExportDataSizeFast(&size, root, nullptr, 0, 1));
    Bytes out(size);
    unsigned int written = 0;
    EXPECT_EQ(0u, field.exportDataFast(out.data(), &written, size, root, nullptr, nullptr, 0, 1, 0, 0, 0, 0, nullptr));
    return out;
}

// Same two steps as exportOf, but it takes no root: the dump covers the field's roots together,
// which the merge test needs to hold "Mix" and "Set" in one block.
Bytes dumpOf(MMS::IField& field)
{
    unsigned int size = 0;
    EXPECT_EQ(0u, field.getDumpSizeFast(&size));
    Bytes out(size);
    unsigned int written = 0;
    EXPECT_EQ(0u, field.getDumpFast(out.data(), &written, size, 0, 0, 0));
    return out;
}

class OrBytes : public MMS::IFilterMergeCommand {
public:
    // Combines byte by byte, so flags already set in the target survive. The OR is computed as
    // int, hence the cast back; returning 0 reports success.
    unsigned int merge(unsigned char* target, const unsigned char* source, unsigned int size) const override
    {
        for (unsigned int i = 0; i < size; ++i) target[i] = static_cast<unsigned char>(target[i] | source[i]);
        return 0;
    }
};

// The example root's 13 value bytes at the end of its export.
Bytes valuesOf(const Bytes& block) { return Bytes(block.end() - 13, block.end()); }

TEST(Filter, AllSetReachesSpareBitsAndSetStaysInItsElement)
{
    MMS::Field bits(nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(0u, bits.startBuild());
    ASSERT_EQ(0u, bits.createRoot("Root", "Top", 1, 1, 0));
    // Three one-bit elements share a single value byte, the last one of the export, and leave five
    // of its bits unused.
    ASSERT_EQ(0u, addPrm(bits, "Root", {}, "B", 3, MMS::MMS_TYPE_BIT));
    ASSERT_EQ(0u, bits.finishBuild(0));
    Bytes filter = exportOf(bits);
    unsigned int size = static_cast<unsigned int>(filter.size());
    ASSERT_EQ(0u, FilterDataModifier::allSet(filter.data(), size, nullptr));
    // The three elements alone would give 0x07; 0xFF shows that the unused bits are filled as
    // well.
    EXPECT_EQ(0xFF, filter.back());
    ASSERT_EQ(0u, FilterDataModifier::allClear(filter.data(), size, nullptr));
    EXPECT_EQ(0x00, filter.back());

    MMS::Field field(nullptr, nullptr, nullptr, nullptr, nullptr);
    buildExample(field);
    Bytes example = exportOf(field);
    unsigned int exampleSize = static_cast<unsigned int>(example.size());
    unsigned int k1[] = {1};
    ASSERT_EQ(0u, FilterDataModifier::set(example.data(), exampleSize, "K", 1, k1, 1, nullptr));
    Bytes values = valuesOf(example);
    // K[1] takes the last four of the 13 bytes. The zeros before it show that the set touched no
    // neighbour.
    EXPECT_EQ((Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}), values);
    unsigned int b[] = {1}, b2[] = {2};
    ASSERT_EQ(0u, FilterDataModifier::setFast(example.data(), exampleSize, b, b2, 1, nullptr));
    // B's elements are packed from the lowest bit up, so element 2 becomes 1 << 2 = 0x04 in value
    // byte 2.
    EXPECT_EQ(0x04, valuesOf(example)[2]);
    ASSERT_EQ(0u, FilterDataModifier::clear(example.data(), exampleSize, "K", 1, k1, 1, nullptr));
    EXPECT_EQ(0x00, valuesOf(example)[9]);
    unsigned int k[] = {3}, k5[] = {5};
    // Element 5 does not exist, and the call reports that instead of writing.
    EXPECT_EQ(MMS::MMS_E_NOTEXIST, FilterDataModifier::clearFast(example.data(), exampleSize, k, k5, 1, nullptr));
}

TEST(Filter, MergesReportMissingAndMismatchingRoots)
{
    MMS::Field field(nullptr, nullptr, nullptr, nullptr, nullptr);
    buildExample(field, "Mix");
    // A second build phase adds "Set" beside the finished "Mix", so the target dump carries two
    // roots.
    ASSERT_EQ(0u, field.startBuild());
    ASSERT_EQ(0u, field.createRoot("Set", "Setup", 1, 1, 0));
    ASSERT_EQ(0u, addPrm(field, "Set", {}, "S", 2, MMS::MMS_TYPE_UINT8));
    ASSERT_EQ(0u, field.finishBuild(0));
    Bytes target = dumpOf(field);
    unsigned int targetSize = static_cast<unsigned int>(target.size());

    // A source dump holding Mix only: Mix is ORed, Set is missing (left as it was).
    MMS::Field mixOnly(nullptr, nullptr, nullptr, nullptr, nullptr);
    buildExample(mixOnly, "Mix");
    Bytes source = dumpOf(mixOnly);
    unsigned int a1[] = {1};
    ASSERT_EQ(0u, FilterDataModifier::set(source.data(), static_cast<unsigned int>(source.size()), "A", 1, a1, 1,
                                          "Mix"));
    // "Set" was added last with two one-byte elements, so its values are the final two bytes of
    // the dump.
    Bytes setBefore(target.end() - 2, target.end());
    EXPECT_EQ(FilterDataModifier::kRootMissing,
              FilterDataModifier::orFilters(target.data(), targetSize, source.data(),
                                            static_cast<unsigned int>(source.size())));
    JVariant flag;
    unsigned int a[] = {0};
    ASSERT_EQ(0u, MMS::DataAccessor::getPrmFast(&flag, target.data(), targetSize, "Mix", a, a1, 1));
    // A[1] was flagged only in the source, so 0xFF here can only have come through the merge. The
    // missing "Set" did not stop "Mix" from being merged.
    EXPECT_EQ(0xFFu, flag.toUInt32());
    EXPECT_EQ(setBefore, Bytes(target.end() - 2, target.end()));

    // A source of another layout: a failure the caller sees, the target unchanged.
    MMS::Field other(nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(0u, other.startBuild());
    ASSERT_EQ(0u, other.createRoot("Mix", "Top", 1, 2, 0));
    // The root name matches the target's "Mix" but the shape differs, so the merge finds the root
    // and then has to refuse it.
    ASSERT_EQ(0u, addPrm(other, "Mix", {}, "A", 3, MMS::MMS_TYPE_UINT8));
    ASSERT_EQ(0u, other.finishBuild(0));
    Bytes foreign = exportOf(other);
    // With every flag set in the source, even a partial merge would show up in the comparison with
    // the saved target.
    ASSERT_EQ(0u, FilterDataModifier::allSet(foreign.data(), static_cast<unsigned int>(foreign.size()), nullptr));
    Bytes before = target;
    unsigned int result = FilterDataModifier::orFilters(target.data(), targetSize, foreign.data(),
                                                        static_cast<unsigned int>(foreign.size()));
    EXPECT_TRUE(MMS::mmsFailed(result));
    // Only the kRootFailed bits are compared, because the result may carry other bits too; "Set",
    // for one, is absent from this source.
    EXPECT_EQ(FilterDataModifier::kRootFailed, result & FilterDataModifier::kRootFailed);
    EXPECT_EQ(before, target);
    OrBytes command;
    // Merging one named root with a caller's command reports the mismatch as a plain parameter
    // error, and again the target must stay as it was.
    EXPECT_EQ(MMS::MMS_E_PARAM,
              FilterDataModifier::mergeFilters(target.data(), targetSize, foreign.data(),
                                               static_cast<unsigned int>(foreign.size()), "Mix", command));
    EXPECT_EQ(before, target);
}

TEST(Filter, AdditionNeverCarriesBetweenPackedBitFlags)
{
    MMS::Field field(nullptr, nullptr, nullptr, nullptr, nullptr);
    buildExample(field);
    Bytes target = exportOf(field);
    Bytes source = target;
    unsigned int size = static_cast<unsigned int>(target.size());
    unsigned int a[] = {0}, a0[] = {0}, b[] = {1}, b0[] = {0}, b2[] = {2};
    // Both filters start with A[0] = 0xFF and B[0] set. The source then also gets B[2], so its B
    // byte is 0x05 against 0x01 in the target.
    for (Bytes* filter : {&target, &source}) {
        ASSERT_EQ(0u, FilterDataModifier::setFast(filter->data(), size, a, a0, 1, nullptr));
        ASSERT_EQ(0u, FilterDataModifier::setFast(filter->data(), size, b, b0, 1, nullptr));
    }
    ASSERT_EQ(0u, FilterDataModifier::setFast(source.data(), size, b, b2, 1, nullptr));
    EXPECT_EQ(0u, FilterDataModifier::addFilters(target.data(), size, source.data(), size));
    Bytes values = valuesOf(target);
    // 0xFF + 0xFF = 0x1FE, of which the byte keeps 0xFE; the carry does not reach the next
    // element.
    EXPECT_EQ(0xFE, values[0]);  // byte elements add (mod 256)
    // Plain addition would give 0x06, which loses the flag of B[0] and sets that of B[1].
    EXPECT_EQ(0x05, values[2]);  // B[0] | B[2], not 0x01 + 0x05
}

}  // namespace

}  // namespace test_filter
