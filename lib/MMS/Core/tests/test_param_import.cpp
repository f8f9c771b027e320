// Parameters taking over values from exported data: equal element sizes
// byte-wise, other sizes converted, filters, bits, and bounds.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "MMS/Core/CollectionTagInfo.h"
#include "MMS/Core/Parameter.h"
#include "MMS/Core/TaskItemList.h"
#include "jlib/JVariant.h"

namespace test_param_import {

using namespace MMS;

namespace {

// Keeps the dirty bits in the order they are set, so a test sees which elements were marked and
// also that none was marked twice.
class RecordingHolder : public IDirtyFlagHolder {
public:
    unsigned int set(unsigned int bit) override
    {
        bits.push_back(bit);
        return 0;
    }
    unsigned int setImportFlag(unsigned int) override { return 0; }
    unsigned int setImportSearcher(unsigned int) override { return 0; }
    std::vector<unsigned int> bits;
};

// Takes type, element size and array size, while appendParameterTag wants the type last. Keep the
// order in mind when adding a call.
std::vector<unsigned char> prTag(unsigned int type, unsigned int elementSize, unsigned int arraySize)
{
    std::vector<unsigned char> tag(32, 0);
    CollectionTagInfo::appendParameterTag(tag.data(), "X", elementSize, arraySize, type);
    return tag;
}

struct Target {
    Target(unsigned int type, unsigned int arraySize, const JVariant* max = nullptr)
        : prm(&result, "X", arraySize, type, nullptr, max, nullptr, nullptr, nullptr, 0, 0, 0, 0)
    {
        unsigned int v = 0, d = 0, s = 0, t = 0, n = 0, bit = 0;
        // The parameter reports how many value bytes it needs in v. Four spare bytes are added, so
        // four 2-byte elements give a buffer of 12.
        prm.setMemAddrInfo(&v, &d, &s, &t, &n, &bit);
        values.assign(v + 4, 0);
        tags.assign(arraySize, 0);
    }
    unsigned int import(const std::vector<unsigned char>& tag, const std::vector<unsigned char>& src,
                        const unsigned char* mask = nullptr, unsigned int bitPosition = 0)
    {
        // 6 is the number that importDataEx stores in the tag of each element it changes; the
        // first test looks for it.
        return prm.importDataEx(6, tag.data(), static_cast<unsigned int>(tag.size()), src.data(),
                                static_cast<unsigned int>(src.size()), values.data(), mask, &holder, 0,
                                tags.data(), bitPosition);
    }
    // Has to stay in front of prm, whose constructor receives its address. Declared later, its
    // initial value of 1 would overwrite what the constructor stored.
    unsigned int result = 1;
    Parameter prm;
    std::vector<unsigned char> values;
    std::vector<unsigned char> tags;
    RecordingHolder holder;
};

// Copies the values in the host's order, as an import without conversion expects them.
std::vector<unsigned char> u16s(std::initializer_list<uint16_t> list)
{
    std::vector<unsigned char> out;
    for (uint16_t v : list) {
        unsigned char b[2];
        std::memcpy(b, &v, 2);
        out.insert(out.end(), b, b + 2);
    }
    return out;
}

}  // namespace

TEST(ParamImport, OtherElementSizeIsClippedNotRounded)
{
    const JVariant max100(100u);
    Target clipped(0x101, 2, &max100);
    // 300 is above the maximum and becomes 100, while 7 fits. The extra 0x200 in the result
    // reports the clipping, next to 0x100 for a change.
    EXPECT_EQ(0x300u, clipped.import(prTag(0x102, 2, 2), u16s({300, 7})));
    EXPECT_EQ(100, clipped.values[0]);
    EXPECT_EQ(7, clipped.values[1]);
    EXPECT_EQ((std::vector<unsigned int>{0, 1}), clipped.holder.bits);
    EXPECT_EQ(6, clipped.tags[0]);

    Target lowByte(0x101, 1);
    EXPECT_EQ(0x100u, lowByte.import(prTag(0x102, 2, 1), u16s({300})));
    // Without a maximum just the low byte remains: 300 = 0x12C, and 0x2C = 44.
    EXPECT_EQ(44, lowByte.values[0]);

    // A float of another size is not converted; another class is ignored.
    Target f(0x304, 1);
    EXPECT_EQ(0u, f.import(prTag(0x304, 2, 1), u16s({1})));
    EXPECT_TRUE(f.holder.bits.empty());
    Target signedTarget(0x002, 1);
    // Signed and unsigned integers count as different classes, so nothing is imported and no error
    // is given.
    EXPECT_EQ(0u, signedTarget.import(prTag(0x102, 2, 1), u16s({5})));
    EXPECT_EQ(0, signedTarget.values[0]);

    // Signed bytes are sign-extended into a wider parameter.
    Target wide(0x004, 1);
    EXPECT_EQ(0x100u, wide.import(prTag(0x001, 1, 1), {0xFE}));
    int32_t v;
    std::memcpy(&v, wide.values.data(), 4);
    // 0xFE is -2 as a signed byte, and the sign must survive the step to four bytes.
    EXPECT_EQ(-2, v);
}

TEST(ParamImport, EqualSizeFilterAndBounds)
{
    Target t(0x102, 4);
    const std::vector<unsigned char> src = u16s({1, 2, 3, 4});
    std::vector<unsigned char> mask(8, 0);
    // The mask has one byte per value byte, and byte 5 is the second byte of element 2.
    mask[5] = 1;  // one byte of element 2 protects the whole element
    EXPECT_EQ(0x100u, t.import(prTag(0x102, 2, 4), src, mask.data()));
    EXPECT_EQ((std::vector<unsigned int>{0, 1, 3}), t.holder.bits);
    EXPECT_EQ(0, t.values[4]);
    EXPECT_EQ(4, t.values[6]);

    // Identical data changes nothing.
    t.holder.bits.clear();
    mask.assign(8, 0);
    // Elements 0, 1 and 3 already hold these values, so with the mask cleared element 2 is the one
    // left to change.
    EXPECT_EQ(0x100u, t.import(prTag(0x102, 2, 4), src, mask.data()));  // element 2 now
    EXPECT_EQ(std::vector<unsigned int>{2}, t.holder.bits);
    EXPECT_EQ(0u, t.import(prTag(0x102, 2, 4), src));

    // Values shorter than the tag says: refused before anything is written.
    Target shortData(0x102, 4);
    // The tag promises 4 * 2 = 8 bytes, and 6 are given.
    EXPECT_EQ(0x80000002u, shortData.import(prTag(0x102, 2, 4), u16s({9, 9, 9})));
    EXPECT_EQ(std::vector<unsigned char>(12, 0), shortData.values);

    // Fewer imported elements than own ones: the rest stays.
    Target more(0x102, 4);
    EXPECT_EQ(0x100u, more.import(prTag(0x102, 2, 2), u16s({5, 6})));
    EXPECT_EQ(0, more.values[4]);

    // A malformed tag is refused; missing pieces do nothing.
    std::vector<unsigned char> bad = prTag(0x102, 2, 1);
    bad[0] = 'Q';
    EXPECT_EQ(0x80000002u, t.import(bad, src));
    // Without a tag there is nothing to import, which counts as success and not as a malformed
    // tag.
    EXPECT_EQ(0u, t.prm.importDataEx(0, nullptr, 0, src.data(), 8, t.values.data(), nullptr, &t.holder, 0,
                                     t.tags.data(), 0));
}

TEST(ParamImport, BitsByPositionAndFromBytes)
{
    Target bits(0x100, 4);
    // Source bits start at bit 3 of the first byte: 1, 0, 1, 1.
    const std::vector<unsigned char> src = {0x68};
    std::vector<unsigned char> mask(4, 0);
    // For bit parameters the mask has one bit per element, counted from 0 and independent of the
    // position of the source bits.
    mask[0] = 0x04;  // element 2 protected
    EXPECT_EQ(0x100u, bits.import(prTag(0x100, 0, 4), src, mask.data(), 3));
    // The source gives 1, 0, 1, 1. With element 2 held back, bits 0 and 3 remain: 0x01 + 0x08 =
    // 0x09.
    EXPECT_EQ(0x09, bits.values[0]);
    EXPECT_EQ((std::vector<unsigned int>{0, 3}), bits.holder.bits);
    // The run must fit in the given bytes.
    EXPECT_EQ(0x80000002u, bits.import(prTag(0x100, 0, 4), src, nullptr, 6));

    // Bits into bytes and bytes into bits.
    Target bytes(0x101, 3);
    EXPECT_EQ(0x100u, bytes.import(prTag(0x100, 0, 3), {0x05}));
    EXPECT_EQ((std::vector<unsigned char>{1, 0, 1}), std::vector<unsigned char>(bytes.values.begin(), bytes.values.begin() + 3));
    Target fromBytes(0x100, 3);
    EXPECT_EQ(0x100u, fromBytes.import(prTag(0x101, 1, 3), {0, 7, 1}));
    // Any value but 0 sets the bit, so 0, 7, 1 becomes binary 110.
    EXPECT_EQ(0x06, fromBytes.values[0]);
}

TEST(ParamImport, StringsAndMarking)
{
    const JVariant size8(8u);
    // For a string parameter the maximum serves as the size of one element, here 8 bytes.
    Target text(0x201, 2, &size8);
    // Source elements of 4 bytes: at most 3 characters are taken.
    const std::vector<unsigned char> src = {'a', 'b', 'c', 'd', 'x', 0, 0, 0};
    EXPECT_EQ(0x100u, text.import(prTag(0x201, 4, 2), src));
    // The fourth byte of a source element is given up for the terminator, so d is lost. The second
    // string starts at offset 8, the target's own element size.
    EXPECT_EQ(0, std::memcmp(text.values.data(), "abc\0\0\0\0\0x", 9));

    // setDiffPrmDirty marks the element that holds a byte position.
    Target t(0x104, 3);
    unsigned int rest = 0;
    // Elements are 4 bytes wide, so position 5 is in element 1. The bit is the base of 10 plus 1 =
    // 11, and 8 - 5 = 3 bytes remain to the element's end.
    EXPECT_EQ(0u, t.prm.setDiffPrmDirty(&rest, 5, 2, &t.holder, 10, t.tags.data()));
    EXPECT_EQ(3u, rest);
    EXPECT_EQ(std::vector<unsigned int>{11}, t.holder.bits);
    EXPECT_EQ(2, t.tags[1]);
    // Three elements end at byte 12, so 12 is the first position outside.
    EXPECT_EQ(0x80000002u, t.prm.setDiffPrmDirty(&rest, 12, 2, &t.holder, 0, t.tags.data()));
    EXPECT_EQ(0x80000002u, t.prm.setDiffPrmDirty(nullptr, 0, 2, &t.holder, 0, t.tags.data()));
}

TEST(ParamImport, WritesItsPrTag)
{
    unsigned int result = 0;
    Parameter p(&result, "Level", 3, 0x002, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
    // t goes in as 64, the offset at which the parameter puts its 32-byte tag. That is why the
    // block has 96 bytes and the tag is read at 64.
    unsigned int v = 0, d = 0, s = 0, t = 64, n = 0, bit = 0;
    p.setMemAddrInfo(&v, &d, &s, &t, &n, &bit);
    std::vector<unsigned char> block(96, 0);
    EXPECT_EQ(0u, p.setImportTags(block.data()));
    T_PARAMETER_TAG tag;
    ASSERT_EQ(0u, CollectionTagInfo::readPrmTagInfo(&tag, block.data() + 64, 32, false));
    EXPECT_EQ(32, tag.length);
    EXPECT_EQ(1, tag.type);
    EXPECT_EQ(2, tag.elementSize);
    EXPECT_EQ(3, tag.arraySize);
    EXPECT_STREQ("Level", tag.name);
    EXPECT_EQ(0x80000001u, p.setImportTags(nullptr));
}

}  // namespace test_param_import
