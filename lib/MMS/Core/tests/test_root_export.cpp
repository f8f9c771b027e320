// Export and import of a whole root through the field: the worked example's
// 325-byte export in both byte orders, imports by position and by tags,
// filters, value copies, sharing and joining.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "RootTestSupport.h"

namespace test_root_export {

namespace {

using namespace roottest;
using Bytes = std::vector<unsigned char>;

// Composes the expected export of a small example tree byte by byte and compares it with what
// MMS::Field produces, then feeds such exports back into other fields. The put helpers append to
// one byte vector, colTag and prTag build tags from them, and exampleTags and exampleValues
// describe the same tree that buildExample and fillExample set up, so these four must change
// together. Later tests corrupt, filter, copy and share that data and check values, change marks
// and trigger calls. A wide tree of mixed types repeats the import with one expectation per
// element.
void put32(Bytes& b, unsigned int v, bool big)
{
    // The shift picks the bytes from the top down for big-endian and from the bottom up otherwise:
    // 224 becomes 00 00 00 E0 or E0 00 00 00. Working on the value keeps the result independent of
    // the host.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (big ? 24 - 8 * i : 8 * i)));
}
void put16(Bytes& b, unsigned int v, bool big)
{
    for (int i = 0; i < 2; ++i) b.push_back(static_cast<unsigned char>(v >> (big ? 8 - 8 * i : 8 * i)));
}
// Writes exactly field bytes, padding with zeros, so the offsets behind it stay fixed. A name as
// long as the field or longer is cut and gets no terminator. LIT in a field of 4 gives the three
// letters and one zero.
void putName(Bytes& b, const char* name, size_t field)
{
    size_t n = std::strlen(name);
    for (size_t i = 0; i < field; ++i) b.push_back(i < n ? static_cast<unsigned char>(name[i]) : 0);
}
// A collection tag is 48 bytes long: 4 for the mark and its length byte, 24 for the name and five
// numbers of 4 bytes each. The fourth byte states that length.
void colTag(Bytes& b, const char* name, unsigned int prm, unsigned int child, unsigned int offset, unsigned int size,
            unsigned int array, bool big)
{
    b.insert(b.end(), {'C', 'O', 'L', 48});
    putName(b, name, 24);
    put32(b, prm, big);
    put32(b, child, big);
    put32(b, offset, big);
    put32(b, size, big);
    put32(b, array, big);
}
// A parameter tag is 32 bytes long: 4 at the front, two numbers of 2 bytes and the 24-byte name.
// Its length sits in the third byte, not in the fourth as in a collection tag.
void prTag(Bytes& b, const char* name, unsigned char cls, unsigned int size, unsigned int array, bool big)
{
    b.insert(b.end(), {'P', 'R', 32, cls});
    put16(b, size, big);
    put16(b, array, big);
    putName(b, name, 24);
}

// The example's tag block and its values after fillExample.
Bytes exampleTags(bool big)
{
    Bytes t;
    // The first number, 96, is the length of the three parameter tags that follow, 3 x 32. The
    // second, 80, is the block of K with 48 + 32 bytes. One element of the top holds 13 value
    // bytes.
    colTag(t, "Top", 96, 80, 0, 13, 1, big);
    prTag(t, "A", 2, 1, 2, big);
    prTag(t, "B", 2, 0, 3, big);
    prTag(t, "C", 1, 2, 1, big);
    // K has one parameter tag of 32 bytes and no child collections. Its values start at offset 5,
    // behind A, B and C, and its 2 elements of 4 bytes end at 5 + 8 = 13, the size given for the
    // top. All tags together make 48 + 96 + 48 + 32 = 224 bytes.
    colTag(t, "K", 32, 0, 5, 4, 2, big);
    prTag(t, "F", 3, 4, 1, big);
    return t;
}
Bytes exampleValues(bool big)
{
    // A takes one byte per element, 1 and 2. The three bits of B share the third byte with element
    // 0 lowest, so elements 0 and 2 give 1 + 4 = 5.
    Bytes v = {1, 2, 5};
    put16(v, 0xFFFE, big);  // C = -2
    float f0 = 1.5f, f1 = -0.25f;
    unsigned int u0, u1;
    // memcpy fetches the bit pattern of the float, which can then be written in either byte order
    // like any other 32-bit number.
    std::memcpy(&u0, &f0, 4);
    std::memcpy(&u1, &f1, 4);
    put32(v, u0, big);
    put32(v, u1, big);
    return v;
}

// Writes the values that exampleValues spells out; B[1] is left at 0. The field must be finished
// before. The checks accept non-zero codes that are no failure, because a successful change has a
// code of its own. A failed ASSERT leaves this helper, not the calling test.
void fillExample(MMS::IField& field)
{
    ASSERT_FALSE(MMS::mmsFailed(set(field, A(0), JVariant(1u))));
    ASSERT_FALSE(MMS::mmsFailed(set(field, A(1), JVariant(2u))));
    ASSERT_FALSE(MMS::mmsFailed(set(field, B(0), JVariant(1u))));
    ASSERT_FALSE(MMS::mmsFailed(set(field, B(2), JVariant(1u))));
    ASSERT_FALSE(MMS::mmsFailed(set(field, C(), JVariant(-2))));
    ASSERT_FALSE(MMS::mmsFailed(set(field, F(0), JVariant(1.5f))));
    ASSERT_FALSE(MMS::mmsFailed(set(field, F(1), JVariant(-0.25f))));
}

// Asks for the size, allocates exactly that and demands that the export fills it completely. Byte
// order 1 gives little-endian and 2 big-endian. The expectations are non-fatal, as the function
// has to return a vector.
Bytes exportRoot(MMS::IField& field, unsigned char byteOrder, const char* root = nullptr)
{
    unsigned int size = 0;
    EXPECT_EQ(0u, field.getExportDataSizeFast(&size, root, nullptr, 0, 1));
    Bytes out(size);
    unsigned int written = 0;
    EXPECT_EQ(0u, field.exportDataFast(out.data(), &written, size, root, nullptr, nullptr, 0, 1, 0, byteOrder, 0, 0,
                                       nullptr));
    EXPECT_EQ(size, written);
    return out;
}

TEST(RootExport, WorkedExampleIn325BytesInBothByteOrders)
{
    RecordingTrigger trigger;
    MMS::Field field(&trigger, nullptr, nullptr, nullptr, nullptr);
    buildExample(field);
    fillExample(field);

    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "big-endian" : "little-endian");
        Bytes data = exportRoot(field, big ? 2 : 1);
        // 88 bytes of header, 224 of tags and 13 of values.
        ASSERT_EQ(325u, data.size());

        Bytes tags = exampleTags(big);
        Bytes values = exampleValues(big);
        char md5[33] = {0};
        // The digest covers the tag block and nothing else, so changed values leave it alone. The
        // numbers inside the tags follow the byte order, which is why the digest is computed anew
        // in each round.
        MMS::mmsCalcMD5(md5, tags.data(), static_cast<unsigned int>(tags.size()));
        // The parts add up to the 88 stated in the fourth byte: 4 + 4 + 24 + 12 + 36 + 4 + 4. This
        // puts the tag size at offset 80 and the value size at offset 84, a position the filter
        // test below relies on.
        Bytes header = {'M', 'M', 'S', 88};
        putName(header, big ? "BIG" : "LIT", 4);
        putName(header, "Example", 24);
        putName(header, "V1.0", 12);
        putName(header, md5, 36);
        put32(header, 224, big);
        put32(header, 13, big);

        Bytes expected = header;
        expected.insert(expected.end(), tags.begin(), tags.end());
        expected.insert(expected.end(), values.begin(), values.end());
        EXPECT_EQ(expected, data);

    }
}

TEST(RootExport, ExportRefusesSmallBuffersAndKeepsHeaderSizeInItsSize)
{
    MMS::Field field(nullptr, nullptr, nullptr, nullptr, nullptr);
    buildExample(field);
    unsigned char buffer[400];
    unsigned int written = 0;
    // 87 is one byte too small for the header alone, and 324 in the next call is one byte short of
    // the whole export. The buffer itself has 400 bytes, so the stated length is what must cause
    // the refusal.
    EXPECT_EQ(MMS::MMS_E_PARAM, field.exportDataFast(buffer, &written, 87, nullptr, nullptr, nullptr, 0, 1, 0, 0, 0, 0,
                                                     nullptr));
    EXPECT_EQ(MMS::MMS_E_PARAM, field.exportDataFast(buffer, &written, 324, nullptr, nullptr, nullptr, 0, 1, 0, 0, 0, 0,
                                                     nullptr));
    // One element of K: its tag block (80 bytes) and 4 value bytes.
    unsigned int size = 0;
    // K was added behind A, B and C and is therefore child 3 of the top.
    unsigned int k[] = {3};
    EXPECT_EQ(0u, field.getExportDataSizeFast(&size, nullptr, k, 1, 0));
    EXPECT_EQ(88u + 80u + 4u, size);
    // A parameter cannot be exported.
    unsigned int a[] = {0};
    EXPECT_EQ(MMS::MMS_E_NOTEXIST, field.getExportDataSizeFast(&size, nullptr, a, 1, 1));
}

TEST(RootExport, ForeignByteOrderIsConvertedInPlaceAndImportedByTags)
{
    MMS::Field source(nullptr, nullptr, nullptr, nullptr, nullptr);
    buildExample(source);
    fillExample(source);
    Bytes big = exportRoot(source, 2);

    RecordingTrigger trigger;
    MMS::Field target(&trigger, nullptr, nullptr, nullptr, nullptr);
    buildExample(target);
    // Subscriber 7 is there to be notified, while the imports below are done by writer 1.
    ASSERT_EQ(0u, target.subscribe(0, 7, 1, false));
    trigger.calls.clear();

    // The read-only form leaves the caller's bytes alone.
    Bytes copy = big;
    // The data is big-endian and the call must convert it without touching the input, so it has to
    // work on memory of its own.
    EXPECT_EQ(0u, target.importDataUsingMuchMemoryFast(copy.data(), static_cast<unsigned int>(copy.size()), nullptr, 0,
                                                       nullptr, nullptr, nullptr, 0, 0, 0, 0, 1, nullptr));
    EXPECT_EQ(big, copy);
    // C travels as FF FE. A little-endian host that read these bytes without swapping them would
    // get -257 instead of -2.
    EXPECT_EQ(-2, get(target, C()).toInt32());
    EXPECT_FLOAT_EQ(-0.25f, get(target, F(1)).toFloat());
    EXPECT_EQ(1u, get(target, B(2)).toUInt32());
    // Several parameters change in this import, but the subscriber gets one call for the whole of
    // it.
    ASSERT_EQ(1u, trigger.calls.size());
    EXPECT_EQ(std::vector<unsigned int>{7}, trigger.calls[0].tasks);

    // The writable form converts the buffer to host order (its mark then reads "LIT").
    ASSERT_EQ(0u, target.importDataFast(big.data(), static_cast<unsigned int>(big.size()), nullptr, 0, nullptr, nullptr,
                                        nullptr, 0, 0, 0, 0, 1, nullptr));
    // The mark follows the first 4 bytes of the header. Comparing 4 bytes includes the zero behind
    // the letters.
    EXPECT_EQ(0, std::memcmp(big.data() + 4, "LIT", 4));
    EXPECT_EQ(1u, trigger.calls.size());  // nothing changed the second time
}

TEST(RootExport, ImportOfIdenticalDataChangesNothingAndFilterProtectsValues)
{
    MMS::Field source(nullptr, nullptr, nullptr, nullptr, nullptr);
    buildExample(source);
    fillExample(source);
    Bytes data = exportRoot(source, 0);

    RecordingTrigger trigger;
    MMS::Field target(&trigger, nullptr, nullptr, nullptr, nullptr);
    buildExample(target);
    trigger.calls.clear();

    // A filter of this root protecting A[1] and F of K element 0.
    Bytes filter = exportRoot(target, 0);
    // The value block starts at 88 + 224 = 312. Offset 1 in it is A[1], and offset 5 is the first
    // byte of F in K element 0. A non-zero filter value holds the target's value, while the zeros
    // elsewhere let the import through.
    filter[88 + 224 + 1] = 0xFF;
    filter[88 + 224 + 5] = 0x01;
    EXPECT_EQ(0u, target.importDataUsingMuchMemoryFast(data.data(), static_cast<unsigned int>(data.size()),
                                                       filter.data(), static_cast<unsigned int>(filter.size()), nullptr,
                                                       nullptr, nullptr, 0, 0, 0, 0, 1, nullptr));
    EXPECT_EQ(1u, get(target, A(0)).toUInt32());
    EXPECT_EQ(0u, get(target, A(1)).toUInt32());
    // Just one bit was set in the four filter bytes of this float, yet the whole element keeps its
    // 0. Protection works per element and not per bit.
    EXPECT_FLOAT_EQ(0.0f, get(target, F(0)).toFloat());
    EXPECT_FLOAT_EQ(-0.25f, get(target, F(1)).toFloat());

    // A filter whose value block has another size is refused before anything is written.
    Bytes shortFilter = filter;
    // Lowers the value size from 13 to 12 and then drops the last byte, so header and length agree
    // again at 324 bytes. The filter is thus consistent in itself, and its mismatch with the root
    // is what gets it refused.
    shortFilter[84] = 12;  // value size in the header
    shortFilter.pop_back();
    EXPECT_EQ(MMS::MMS_E_PARAM,
              target.importDataUsingMuchMemoryFast(data.data(), static_cast<unsigned int>(data.size()),
                                                   shortFilter.data(), static_cast<unsigned int>(shortFilter.size()),
                                                   nullptr, nullptr, nullptr, 0, 0, 0, 0, 1, nullptr));

    // The same data again: no change, no trigger.
    size_t calls = trigger.calls.size();
    Bytes same = exportRoot(target, 0);
    EXPECT_EQ(0u, target.importDataFast(same.data(), static_cast<unsigned int>(same.size()), nullptr, 0, nullptr,
                                        nullptr, nullptr, 0, 0, 0, 0, 1, nullptr));
    EXPECT_EQ(calls, trigger.calls.size());
}

TEST(RootExport, MalformedImportIsRefusedAndLeavesTreeAndBufferAlone)
{
    MMS::Field source(nullptr, nullptr, nullptr, nullptr, nullptr);
    buildExample(source);
    fillExample(source);
    // Big-endian on purpose: the writable import would convert this buffer in place, so a refusal
    // that came after the conversion would show up as changed bytes.
    Bytes good = exportRoot(source, 2);

    MMS::Field target(nullptr, nullptr, nullptr, nullptr, nullptr);
    buildExample(target);
    struct Case {
        const char* what;
        // An offset into the export. 88 + 48 + 2 is the length byte of A's tag, where 0 would keep
        // a walk over the tags on the same spot. 88 + 28 is the highest byte of the top's
        // parameter tag size, so 0x7F there makes it far larger than the block. Both are ignored
        // in the row that truncates.
        size_t at;
        unsigned char value;
        bool truncate;
    } cases[] = {
        {"unknown mark", 4, 'X', false},
        {"one byte short", 0, 0, true},
        {"zero-length PR tag", 88 + 48 + 2, 0, false},
        {"COL tag sizes beyond the block", 88 + 28, 0x7F, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case damages a fresh copy, so the faults do not add up. The target is shared by the
        // cases, and a partial import in one would be noticed by the value checks that follow.
        Bytes bad = good;
        if (c.truncate) {
            bad.pop_back();
        } else {
            bad[c.at] = c.value;
        }
        Bytes before = bad;
        EXPECT_TRUE(MMS::mmsFailed(target.importDataFast(bad.data(), static_cast<unsigned int>(bad.size()), nullptr, 0,
                                                         nullptr, nullptr, nullptr, 0, 0, 0, 0, 1, nullptr)));
        EXPECT_EQ(before, bad);
        EXPECT_EQ(0u, get(target, A(0)).toUInt32());
        EXPECT_EQ(0, get(target, C()).toInt32());
    }
}

TEST(RootExport, CopyBetweenFieldsByModes)
{
    MMS::Field source(nullptr, nullptr, nullptr, nullptr, nullptr);
    buildExample(source);
    fillExample(source);

    RecordingTrigger trigger;
    MMS::Field target(&trigger, nullptr, nullptr, nullptr, nullptr);
    // The target's root has another name than the source's. The copy needs matching layouts, not
    // matching root names.
    buildExample(target, "Other");
    ASSERT_EQ(0u, target.subscribe(0, 9, 1, false));
    trigger.calls.clear();

    // Mode 0: a silent block copy.
    EXPECT_EQ(0u, source.copyPrm(nullptr, &target, nullptr, 0, 3));
    EXPECT_EQ(-2, get(target, C()).toInt32());
    EXPECT_TRUE(trigger.calls.empty());
    unsigned char changed = 0;
    unsigned int c[] = {2}, ch[] = {0};
    // The path {2} is C, which was just copied. It must read as unchanged for subscriber 9, and
    // the 0 before the subscriber reads the mark without clearing it.
    ASSERT_EQ(0u, target.isChangedFast(&changed, nullptr, c, ch, 1, 0, 9));
    EXPECT_EQ(0, changed);

    // Mode 1: through the tree, marking what changed.
    ASSERT_FALSE(MMS::mmsFailed(set(source, C(), JVariant(7))));
    EXPECT_EQ(0u, source.copyPrm(nullptr, &target, nullptr, 1, 3));
    EXPECT_EQ(7, get(target, C()).toInt32());
    ASSERT_EQ(1u, trigger.calls.size());
    EXPECT_EQ(1, trigger.calls[0].notifySelf);
    // The last argument of copyPrm arrives in the trigger as the writer. Callers that pass 0 there
    // cannot be told apart by the receiver.
    EXPECT_EQ(3u, trigger.calls[0].writer);
    ASSERT_EQ(0u, target.isChangedFast(&changed, nullptr, c, ch, 1, 0, 9));
    EXPECT_EQ(1, changed);

    // Another layout is refused; a null destination too.
    MMS::Field other(nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(0u, other.startBuild());
    ASSERT_EQ(0u, other.createRoot("Root", "Top", 2, 2, 0));
    ASSERT_EQ(0u, addPrm(other, "Root", {}, "A", 2, MMS::MMS_TYPE_UINT8));
    ASSERT_EQ(0u, other.finishBuild(0));
    // This root has just A, so its layout does not match. The refusal matters most in mode 0,
    // which copies a block without going through the tree.
    EXPECT_EQ(MMS::MMS_E_PARAM, source.copyPrm(nullptr, &other, nullptr, 0, 0));
    EXPECT_EQ(MMS::MMS_E_PARAM, source.copyPrm(nullptr, nullptr, nullptr, 0, 0));
}

TEST(RootExport, SharedRootJoinedInModeZeroHasItsOwnValues)
{
    MMS::Field source(nullptr, nullptr, nullptr, nullptr, nullptr);
    buildExample(source);
    fillExample(source);
    MMS::sharedRootInfo info;
    // Fills info, which the joining field uses below to take over the tree. The source must still
    // exist at that point.
    ASSERT_EQ(0u, source.shareRootFast(&info, nullptr, nullptr, nullptr, 0));
    EXPECT_EQ(152u, info.size);

    {
        MMS::Field joined(nullptr, nullptr, nullptr, nullptr, nullptr);
        ASSERT_EQ(0u, joined.startBuild());
        // A joined root is put in between startBuild and finishBuild, in the same place as a
        // created one.
        ASSERT_EQ(0u, joined.jointRoot("Copy", info, 0));
        ASSERT_EQ(0u, joined.finishBuild(0));
        EXPECT_EQ(0, get(joined, C()).toInt32());  // own zeroed values
        ASSERT_EQ(0u, source.copyPrm(nullptr, &joined, "Copy", 0, 0));
        EXPECT_EQ(-2, get(joined, C()).toInt32());
        // Writes through the joined root and then looks at the source: it must still hold -2,
        // which shows that the two use one structure but separate values.
        ASSERT_FALSE(MMS::mmsFailed(set(joined, C(), JVariant(5))));
        EXPECT_EQ(-2, get(source, C()).toInt32());
        // A joined root cannot be shared again.
        MMS::sharedRootInfo again;
        EXPECT_EQ(MMS::MMS_E_PARAM, joined.shareRootFast(&again, nullptr, nullptr, nullptr, 0));
    }
    // The source outlives the joined field untouched.
    EXPECT_EQ(-2, get(source, C()).toInt32());

    // Nodes allocated one by one cannot be shared.
    MMS::Field loose(nullptr, nullptr, nullptr, nullptr, nullptr);
    // The two zeros are the node capacities. Without them the nodes do not lie in reserved
    // records, and the share request is refused.
    buildExample(loose, "Root", 0, 0);
    EXPECT_EQ(MMS::MMS_E_PARAM, loose.shareRootFast(&info, nullptr, nullptr, nullptr, 0));
    // After the refusal the root must go on working as before, so it is filled and read once more.
    fillExample(loose);
    EXPECT_EQ(-2, get(loose, C()).toInt32());
}

TEST(RootExport, RestoredRootWorksOnItsOwnValuesAndLeavesTheSourceTreeAlone)
{
    MMS::Field source(nullptr, nullptr, nullptr, nullptr, nullptr);
    buildExample(source);
    fillExample(source);
    MMS::sharedRootInfo info;
    ASSERT_EQ(0u, source.shareRootFast(&info, nullptr, nullptr, nullptr, 0));
    {
        MMS::Field restored(nullptr, nullptr, nullptr, nullptr, nullptr);
        ASSERT_EQ(0u, restored.startBuild());
        // Takes the same info as a joined root does, but through addRoot. Its values also start at
        // 0 and have to be copied over from the source.
        ASSERT_EQ(0u, restored.addRoot("Restored", info));
        ASSERT_EQ(0u, restored.finishBuild(0));
        EXPECT_EQ(0, get(restored, C()).toInt32());
        // Mode 1 goes through the restored tree itself, so a correct F[1] shows that offsets and
        // array sizes came across intact.
        ASSERT_EQ(0u, source.copyPrm(nullptr, &restored, nullptr, 1, 0));
        EXPECT_FLOAT_EQ(-0.25f, get(restored, F(1)).toFloat());
        char name[24];
        ASSERT_EQ(0u, restored.getDescName(name, nullptr));
        // The descriptor name was never set on this field; it came with the shared data.
        EXPECT_STREQ("Example", name);
        MMS::sharedRootInfo again;
        EXPECT_EQ(MMS::MMS_E_PARAM, restored.shareRootFast(&again, nullptr, nullptr, nullptr, 0));
    }
    // The source's tree is intact after the restored root went.
    ASSERT_FALSE(MMS::mmsFailed(set(source, F(0), JVariant(3.0f))));
    EXPECT_FLOAT_EQ(3.0f, get(source, F(0)).toFloat());
    Bytes data = exportRoot(source, 0);
    EXPECT_EQ(325u, data.size());
}

// A wide tree: Ch[3] holds 40 parameters whose kinds change at every one
// (bit[3], uint8, int16[2], uint32, float), then Sub[2] (bit[5], int16).
const unsigned int kWideKinds[5][2] = {{MMS::MMS_TYPE_BIT, 3},
                                       {MMS::MMS_TYPE_UINT8, 1},
                                       {MMS::MMS_TYPE_INT16, 2},
                                       {MMS::MMS_TYPE_UINT32, 1},
                                       {MMS::MMS_TYPE_FLOAT, 1}};
// Eight rounds of the five kinds. The parameters take the child indices 0 to 39 below Ch, so the
// same number is also the index of Sub, which is added after them.
const unsigned int kWidePrms = 40;

void buildWide(MMS::IField& field)
{
    ASSERT_EQ(0u, field.startBuild());
    // Room for 4 collections and 48 parameters, of which 3 and 42 are used. The string pool is 0
    // because no parameter here has a unit or a text.
    ASSERT_EQ(0u, field.createRoot("Wide", "Top", 4, 48, 0));
    ASSERT_EQ(0u, addColl(field, "Wide", {}, "Ch", 3));
    for (unsigned int i = 0; i < kWidePrms; ++i) {
        const std::string name = "P" + std::to_string(i);
        // The kind changes with each parameter, so neighbours differ in type, size and array
        // length and an import cannot treat a long run of them alike.
        ASSERT_EQ(0u, addPrm(field, "Wide", {0}, name.c_str(), kWideKinds[i % 5][1], kWideKinds[i % 5][0]));
    }
    ASSERT_EQ(0u, addColl(field, "Wide", {0}, "Sub", 2));
    ASSERT_EQ(0u, addPrm(field, "Wide", {0, kWidePrms}, "S0", 5, MMS::MMS_TYPE_BIT));
    ASSERT_EQ(0u, addPrm(field, "Wide", {0, kWidePrms}, "S1", 1, MMS::MMS_TYPE_INT16));
    ASSERT_EQ(0u, field.finishBuild(0));
}

// Every parameter element of the wide tree with the value the source gets
// (a third of them keep 0).
struct WideElement {
    // Node path and channel path of one element. The last channel is the index in the parameter's
    // own array.
    Addr at;
    JVariant value;
};
// Lists 228 elements: each of the 3 elements of Ch has 8 x 8 = 64 from its parameters and 2 x 6 =
// 12 from Sub. The values are computed from the indices, so a value that lands at a wrong place is
// likely to be noticed.
std::vector<WideElement> wideElements()
{
    std::vector<WideElement> out;
    for (unsigned int ch = 0; ch < 3; ++ch) {
        for (unsigned int i = 0; i < kWidePrms; ++i) {
            for (unsigned int j = 0; j < kWideKinds[i % 5][1]; ++j) {
                // Spreads the zeros over channels, parameters and array elements, so that changed
                // and unchanged elements lie next to each other, also within one array.
                const bool keep = (ch + i + j) % 3 == 0;
                JVariant v;
                switch (i % 5) {
                case 0: v = JVariant(keep ? 0u : 1u); break;
                // The remainder plus 1 lies between 1 and 250, which fits a uint8 and can never be
                // 0. For i = 36 and ch = 0 it is 252 % 250 + 1 = 3.
                case 1: v = JVariant(keep ? 0u : (i * 7 + ch) % 250 + 1); break;
                case 2: v = JVariant(keep ? 0 : -static_cast<int>(i + ch + j + 1)); break;
                case 3: v = JVariant(keep ? 0u : i * 1000 + ch + 1); break;
                // Multiples of one half are exact in a float, so the later comparison can ask for
                // equality.
                default: v = JVariant(keep ? 0.0f : 0.5f * static_cast<float>(i + 1)); break;
                }
                out.push_back({{{0, i}, {ch, j}}, v});
            }
        }
        for (unsigned int k = 0; k < 2; ++k) {
            for (unsigned int j = 0; j < 5; ++j) {
                out.push_back({{{0, kWidePrms, 0}, {ch, k, j}}, JVariant((ch + k + j) % 2 == 0 ? 0u : 1u)});
            }
            // Element 1 of Ch keeps 0 in S1 and the other two get -7.
            out.push_back({{{0, kWidePrms, 1}, {ch, k, 0}}, JVariant(ch == 1 ? 0 : -7)});
        }
    }
    return out;
}

TEST(RootExport, WholeRootImportMarksEachChangedElementForOtherSubscribersOnly)
{
    MMS::Field source(nullptr, nullptr, nullptr, nullptr, nullptr);
    buildWide(source);
    const std::vector<WideElement> elements = wideElements();
    for (const WideElement& e : elements) {
        ASSERT_FALSE(MMS::mmsFailed(set(source, e.at, e.value, 1, 0, "Wide")));
    }
    Bytes data = exportRoot(source, 0, "Wide");

    MMS::Field target(nullptr, nullptr, nullptr, nullptr, nullptr);
    buildWide(target);
    // Two subscribers, so that the import can be done by one of them and the marks of both can be
    // compared.
    ASSERT_EQ(0u, target.subscribe(0, 7, 1, false));
    ASSERT_EQ(0u, target.subscribe(0, 9, 1, false));
    // The writer is subscriber 7 and does not mark itself.
    EXPECT_EQ(0u, target.importDataFast(data.data(), static_cast<unsigned int>(data.size()), nullptr,
                                                        0, "Wide", nullptr, nullptr, 0, 5, 0, 0, 7, nullptr));
    bool chChanged[3] = {false, false, false};
    for (const WideElement& e : elements) {
        // The target starts with zeros, so an element changes exactly when its source value is not
        // zero. The zero is tried in each of the three types the list uses. One changed element is
        // enough to mark its whole Ch element.
        chChanged[e.at.channels[0]] |= !(e.value == JVariant(0u) || e.value == JVariant(0) || e.value == JVariant(0.0f));
    }
    for (unsigned int ch = 0; ch < 3; ++ch) {
        const unsigned int node = 0;
        unsigned char marked = 2;
        // Asks at the level of Ch, where the answer sums up the elements below. This has to come
        // before the next loop, which clears the marks of subscriber 9.
        ASSERT_EQ(0u, target.isChangedFast(&marked, "Wide", &node, &ch, 1, 0, 9));
        EXPECT_EQ(chChanged[ch] ? 1 : 0, marked);
    }
    for (const WideElement& e : elements) {
        const bool changed = !(e.value == JVariant(0u) || e.value == JVariant(0) || e.value == JVariant(0.0f));
        JVariant value;
        unsigned char category = 0xEE;
        ASSERT_EQ(0u, target.getPrmFast(&value, &category, "Wide", e.at.nodes.data(), e.at.channels.data(),
                                        e.at.depth(), 0, 0));
        EXPECT_TRUE(value == e.value) << e.at.nodes[1] << "/" << e.at.channels[0];
        // The import was given category 5. Elements whose value did not change must keep their old
        // category 0, so the import may not stamp them all.
        EXPECT_EQ(changed ? 5 : 0, category) << e.at.nodes[1] << "/" << e.at.channels[0];
        unsigned char marked[2] = {2, 2};
        // Subscriber 7 did the import and must see no mark, even on elements that changed.
        ASSERT_EQ(0u, target.isChangedFast(&marked[0], "Wide", e.at.nodes.data(), e.at.channels.data(), e.at.depth(),
                                           0, 7));
        // The 1 clears the mark while reading it, which the second import below needs as its
        // starting point. The result is checked for failure only, as it may be another code than
        // 0.
        ASSERT_FALSE(MMS::mmsFailed(target.isChangedFast(&marked[1], "Wide", e.at.nodes.data(), e.at.channels.data(),
                                                         e.at.depth(), 1, 9)));
        EXPECT_EQ(0, marked[0]);
        EXPECT_EQ(changed ? 1 : 0, marked[1]) << e.at.nodes[1] << "/" << e.at.channels[0];
    }

    // Importing the same data again (the marks read above were cleared)
    // changes and marks nothing.
    EXPECT_EQ(0u, target.importDataFast(data.data(), static_cast<unsigned int>(data.size()), nullptr, 0, "Wide",
                                        nullptr, nullptr, 0, 5, 0, 0, 7, nullptr));
    for (const WideElement& e : elements) {
        unsigned char marked = 2;
        // Any mark found now can only come from the second import, because the loop before has
        // cleared those of the first.
        ASSERT_EQ(0u, target.isChangedFast(&marked, "Wide", e.at.nodes.data(), e.at.channels.data(), e.at.depth(), 0,
                                           9));
        EXPECT_EQ(0, marked);
    }
}

}  // namespace

}  // namespace test_root_export
