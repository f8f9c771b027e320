// Export data and dump format: tags, headers, byte order, identity, the
// reader's checks, and the worked 325-byte example.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "MMS/Core/CollectionTagInfo.h"
#include "MMS/Core/CommonFunction.h"
#include "MMS/Core/DumpHeaderInfo.h"
#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/Parameter.h"
#include "MMS/Core/SharedMemWrapper.h"

using namespace MMS;

namespace {

const char* hostMark()
{
    return CommonFunction::isBigEndian() ? "BIG" : "LIT";
}
const char* otherMark()
{
    return CommonFunction::isBigEndian() ? "LIT" : "BIG";
}
// Byte-order option that forces a conversion on this host: 1 asks for little-endian data and 2 for
// big-endian, so a little-endian machine gets 2. The same numbers come back as the flag that tells
// a reader which order the data was in.
unsigned int otherOption()
{
    return CommonFunction::isBigEndian() ? 1u : 2u;
}

uint32_t rd32(const unsigned char* p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

uint32_t swap32(uint32_t v)
{
    return ((v & 0xFFu) << 24) | ((v & 0xFF00u) << 8) | ((v >> 8) & 0xFF00u) | (v >> 24);
}

// The worked example: Top { A uint8[2], B bit[3], C int16[1], K[2] { F float[1] } }.
struct Example {
    // Lays the tags out by hand, parents before children. A collection tag takes 48 bytes and a
    // parameter tag 32, so Top sits at 0, A, B and C at 48, 80 and 112, K at 144 and F at 192,
    // which ends the block at 224. Top therefore counts 3 * 32 = 96 bytes of parameter tags and 48
    // + 32 = 80 bytes of child tags.
    Example()
    {
        tags.assign(224, 0);
        CollectionTagInfo::appendCollectionTag(&tags[0], "Top", 96, 80, 0, 13, 1);
        CollectionTagInfo::appendParameterTag(&tags[48], "A", 1, 2, 0x101);
        CollectionTagInfo::appendParameterTag(&tags[80], "B", 0, 3, 0x100);
        CollectionTagInfo::appendParameterTag(&tags[112], "C", 2, 1, 0x002);
        // K's values start at byte 5 and one element takes 4 bytes, so its two elements end at 5 +
        // 2 * 4 = 13, the value size given for Top.
        CollectionTagInfo::appendCollectionTag(&tags[144], "K", 32, 0, 5, 4, 2);
        CollectionTagInfo::appendParameterTag(&tags[192], "F", 4, 1, 0x304);
        // Values are packed without padding: A in bytes 0 and 1, B's three bits in byte 2, C in
        // bytes 3 and 4, then one float per element of K. C starts at an odd offset, hence the
        // memcpy.
        values = {0x11, 0x22, 0x05, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        const int16_t c = 0x0102;
        std::memcpy(&values[3], &c, 2);
        const float f0 = 1.5f, f1 = -2.0f;
        std::memcpy(&values[5], &f0, 4);
        std::memcpy(&values[9], &f1, 4);
    }
    // 88-byte header room + tags + values, header written as an export would.
    std::vector<unsigned char> exportData(const CollectionTagInfo& info, unsigned int option) const
    {
        std::vector<unsigned char> out(88 + tags.size() + values.size(), 0);
        std::memcpy(&out[88], tags.data(), tags.size());
        std::memcpy(&out[88 + tags.size()], values.data(), values.size());
        // The body is converted before the header is written because the header's identity is
        // computed over the tags as they stand in the buffer. EXPECT is used since ASSERT cannot
        // appear in a function that returns a value.
        EXPECT_EQ(0u, CollectionTagInfo::endianCnvOfExportData(&out[88], 224, &out[312], 13, option));
        EXPECT_EQ(0u, info.getExportTagInfo(out.data(), 224, 13, option));
        return out;
    }
    std::vector<unsigned char> tags;
    std::vector<unsigned char> values;
};

class ExportFormat : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0u, info.restore(&wrapper, example.tags.data(), 224));
        info.setProjectName("Mixing project name that is long");
        info.setProjectVersion("V1.2.3-beta-extra");
    }
    void TearDown() override { info.destroy(&wrapper); }
    SharedMemWrapper wrapper{nullptr};
    CollectionTagInfo info;
    Example example;
};

}  // namespace

TEST_F(ExportFormat, ExampleLayoutMatchesParameters)
{
    // The parameters lay themselves out where the example's tags say.
    unsigned int result = 0;
    Parameter a(&result, "A", 2, 0x101, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
    Parameter b(&result, "B", 3, 0x100, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
    Parameter c(&result, "C", 1, 0x002, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
    // These counters are carried from one parameter to the next, so the loop order decides the
    // layout. v ends as the number of value bytes used, and t is the next tag position, starting
    // at 48 to leave room for the root's own tag.
    unsigned int v = 0, d = 1, s = 0, t = 48, n = 1, bit = 0;
    for (Parameter* p : {&a, &b, &c}) {
        p->setMemAddrInfo(&v, &d, &s, &t, &n, &bit);
    }
    // A takes bytes 0 and 1, so B's bits open byte 2. Three bits use up that whole byte, and C
    // follows at 3 without being moved to an even offset.
    EXPECT_EQ(2u, b.getParamMemAddr().offset);
    EXPECT_EQ(3u, c.getParamMemAddr().offset);
    EXPECT_EQ(5u, v);  // K starts at byte 5
    EXPECT_EQ(144u, t);
    std::vector<unsigned char> tags(224, 0);
    for (Parameter* p : {&a, &b, &c}) {
        p->setImportTags(tags.data());
    }
    EXPECT_EQ(0, std::memcmp(&tags[48], &example.tags[48], 96));
}

TEST_F(ExportFormat, HostOrderExport)
{
    const std::vector<unsigned char> out = example.exportData(info, 0);
    ASSERT_EQ(325u, out.size());
    EXPECT_EQ(0, std::memcmp(out.data(), "MMS", 3));
    EXPECT_EQ(88, out[3]);
    EXPECT_STREQ(hostMark(), reinterpret_cast<const char*>(&out[4]));
    // The name field is 24 bytes, from 8 to 31, and keeps its last byte for the terminator, so 23
    // characters survive. The version field, 12 bytes from 32, keeps 11 in the same way.
    EXPECT_EQ(std::string("Mixing project name tha"), std::string(reinterpret_cast<const char*>(&out[8])));
    EXPECT_EQ(0, out[31]);
    EXPECT_EQ(std::string("V1.2.3-beta"), std::string(reinterpret_cast<const char*>(&out[32])));
    char uuid[36];
    info.getUuid(uuid);
    EXPECT_EQ(0, std::memcmp(uuid, &out[44], 36));  // whole root in host order: the root's identity
    // The identity is 32 characters long in a field of 36, so the four bytes before the tag size
    // at 80 are zero.
    EXPECT_EQ(0, std::memcmp(&out[76], "\0\0\0\0", 4));
    EXPECT_EQ(224u, rd32(&out[80]));
    EXPECT_EQ(13u, rd32(&out[84]));
    EXPECT_EQ(0, std::memcmp(&out[88], example.tags.data(), 224));
    EXPECT_EQ(0, std::memcmp(&out[312], example.values.data(), 13));
}

TEST_F(ExportFormat, OtherOrderExportAndImportRoundTrip)
{
    std::vector<unsigned char> out = example.exportData(info, otherOption());
    EXPECT_STREQ(otherMark(), reinterpret_cast<const char*>(&out[4]));
    EXPECT_EQ(swap32(224u), rd32(&out[80]));
    EXPECT_EQ(swap32(13u), rd32(&out[84]));
    char uuid[36];
    info.getUuid(uuid);
    EXPECT_NE(0, std::memcmp(uuid, &out[44], 32));  // tags converted before hashing
    // Only C and the two F values change byte order.
    const unsigned char* v = &out[312];
    EXPECT_EQ(0x11, v[0]);
    EXPECT_EQ(0x22, v[1]);
    EXPECT_EQ(0x05, v[2]);
    EXPECT_EQ(example.values[4], v[3]);
    EXPECT_EQ(example.values[3], v[4]);
    // Each float is mirrored inside its own four bytes: with i = 0, byte 5 turns up at 8 and byte
    // 9 at 12.
    for (unsigned int i = 0; i < 4; ++i) {
        EXPECT_EQ(example.values[5 + i], v[8 - i]);
        EXPECT_EQ(example.values[9 + i], v[12 - i]);
    }
    // Tags: COL numbers and PR sizes reversed, names untouched.
    EXPECT_EQ(swap32(96u), rd32(&out[88 + 28]));
    // K's tag is at 144 and holds its value offset, 5, at byte 36 of the tag. A parameter tag has
    // a 16-bit size at byte 4, so bytes 4 and 5 of A's tag trade places.
    EXPECT_EQ(swap32(5u), rd32(&out[88 + 144 + 36]));
    EXPECT_EQ(example.tags[48 + 5], out[88 + 48 + 4]);
    EXPECT_EQ(example.tags[48 + 4], out[88 + 48 + 5]);

    // Reading it back converts the caller's buffer in place.
    bool same = true;
    unsigned char* tags = nullptr;
    unsigned char* values = nullptr;
    unsigned int tagSize = 0, valueSize = 0;
    unsigned char flag = 9;
    ASSERT_EQ(0u, info.readImportData(&same, &tags, &tagSize, &values, &valueSize, &flag, out.data(),
                                      static_cast<unsigned int>(out.size())));
    // The result is false although the data came from this very root, because the identity in it
    // was taken over tags in the other order. False alone therefore does not mean a foreign
    // structure.
    EXPECT_FALSE(same);
    EXPECT_EQ(CommonFunction::isBigEndian() ? 1 : 2, flag);
    // The reader turns the header to host order, mark included, but leaves tags and values in the
    // source order for the conversion call below. Both are returned as pointers into the caller's
    // buffer, which has to stay alive while they are used.
    EXPECT_STREQ(hostMark(), reinterpret_cast<const char*>(&out[4]));
    EXPECT_EQ(224u, tagSize);
    EXPECT_EQ(13u, valueSize);
    EXPECT_EQ(&out[88], tags);
    EXPECT_EQ(&out[312], values);
    ASSERT_EQ(0u, CollectionTagInfo::endianCnvOfImportData(tags, tagSize, values, valueSize, flag));
    EXPECT_EQ(0, std::memcmp(tags, example.tags.data(), 224));
    EXPECT_EQ(0, std::memcmp(values, example.values.data(), 13));

    // Host-order data of the same root carries the same identity.
    std::vector<unsigned char> host = example.exportData(info, 0);
    ASSERT_EQ(0u, info.readImportData(&same, &tags, &tagSize, &values, &valueSize, &flag, host.data(),
                                      static_cast<unsigned int>(host.size())));
    EXPECT_TRUE(same);
    EXPECT_EQ(0, flag);
}

// Each case damages a good export in one place and expects the same refusal with the buffer
// untouched, so the reader has to finish its checks before it converts the header in place. The
// data is in the other byte order because only then is there something to convert.
TEST_F(ExportFormat, MalformedDataIsRefusedAndLeftAsItWas)
{
    const std::vector<unsigned char> good = example.exportData(info, otherOption());
    // For the collection numbers the offset picks the most significant byte of data in the other
    // order: byte 0 on a little-endian host, byte 3 on a big-endian one. K's offset 5 becomes
    // 0x40000005 and the root's array size 1 becomes 0x02000001, both far too big for 13 value
    // bytes. The tag size needs no such choice: 224 turns into 0xFF0000E0 or into 255, and neither
    // fits in 325 bytes.
    struct Case {
        const char* what;
        unsigned int offset;  // byte to change (0xFFFFFFFF: shorten by one)
        unsigned char value;
    } cases[] = {
        {"mark", 4, 'X'},
        {"short", 0xFFFFFFFFu, 0},
        {"name", 0, 'N'},
        {"COL length 0", 88 + 3, 0},
        {"PR length 0", 88 + 48 + 2, 0},
        {"PR name text", 88 + 80, 'Q'},
        {"child bytes beyond the block", 88 + 32 + (CommonFunction::isBigEndian() ? 3u : 0u), 0x7F},
        {"child offset beyond the element", 88 + 144 + 36 + (CommonFunction::isBigEndian() ? 3u : 0u), 0x40},
        {"array size beyond the values", 88 + 44 + (CommonFunction::isBigEndian() ? 3u : 0u), 2},
        {"huge tag size", 80, 0xFF},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> data = good;
        if (c.offset == 0xFFFFFFFFu) {
            data.pop_back();
        } else {
            data[c.offset] = c.value;
        }
        const std::vector<unsigned char> before = data;
        bool same = false;
        unsigned char* tags = nullptr;
        unsigned char* values = nullptr;
        unsigned int tagSize = 0, valueSize = 0;
        unsigned char flag = 0;
        EXPECT_EQ(0x80000002u, info.readImportData(&same, &tags, &tagSize, &values, &valueSize, &flag,
                                                   data.data(), static_cast<unsigned int>(data.size())))
            << c.what;
        EXPECT_EQ(before, data) << c.what;
        // The conversion gets tags and values without the header, so header cases do not apply to
        // it. The shortening marker is excluded by name because 0xFFFFFFFF also passes the test
        // for 88 and above.
        if (c.offset >= 88 && c.offset != 0xFFFFFFFFu) {
            // The conversion on its own refuses the same block unchanged.
            EXPECT_EQ(0x80000002u, CollectionTagInfo::endianCnvOfImportData(&data[88], 224, &data[312], 13,
                                                                             otherOption()))
                << c.what;
            EXPECT_EQ(before, data) << c.what;
        }
    }
    EXPECT_EQ(0x80000002u, CollectionTagInfo::readExportTagHeader(nullptr, nullptr, good.data(), 88));
    T_EXPORT_TAG header;
    unsigned char flag = 0;
    EXPECT_EQ(0x80000002u, CollectionTagInfo::readExportTagHeader(&header, &flag, good.data(), 2));
    EXPECT_EQ(0x80000002u, CollectionTagInfo::readExportTagHeader(&header, &flag, good.data(), 3));
    // A header cut short reads its missing bytes as zero (the mark is there).
    EXPECT_EQ(0u, CollectionTagInfo::readExportTagHeader(&header, &flag, good.data(), 10));
    // Ten bytes reach past the mark at 4 to 7 but stop short of the tag size at 80. Success here
    // is therefore no sign of a complete header.
    EXPECT_EQ(0u, header.tagSize);
}

TEST_F(ExportFormat, FilterDataMustBelongToTheRoot)
{
    const std::vector<unsigned char> own = example.exportData(info, 0);
    const unsigned char* values = nullptr;
    unsigned int size = 99;
    EXPECT_EQ(0u, info.readImportFilterData(&values, &size, nullptr, 0));
    EXPECT_EQ(nullptr, values);
    EXPECT_EQ(0u, size);
    ASSERT_EQ(0u, info.readImportFilterData(&values, &size, own.data(), static_cast<unsigned int>(own.size())));
    EXPECT_EQ(&own[312], values);
    EXPECT_EQ(13u, size);

    // From a root whose structure differs.
    Example changed;
    // Renaming A to A2 keeps sizes and offsets equal, so the block still has 325 bytes with 13
    // value bytes. What differs is the tags and the identity taken over them, and that has to be
    // enough for a refusal.
    CollectionTagInfo::appendParameterTag(&changed.tags[48], "A2", 1, 2, 0x101);
    CollectionTagInfo other;
    ASSERT_EQ(0u, other.restore(&wrapper, changed.tags.data(), 224));
    std::vector<unsigned char> foreign = changed.exportData(other, 0);
    EXPECT_EQ(0x80000002u,
              info.readImportFilterData(&values, &size, foreign.data(), static_cast<unsigned int>(foreign.size())));
    // This tag area came from the fixture's wrapper too, but TearDown destroys just info, so it is
    // given back here.
    other.destroy(&wrapper);
    std::vector<unsigned char> cut = own;
    cut.pop_back();
    EXPECT_EQ(0x80000002u, info.readImportFilterData(&values, &size, cut.data(), static_cast<unsigned int>(cut.size())));
}

TEST_F(ExportFormat, TagHelpers)
{
    std::vector<unsigned char> dest(80, 0xEE);
    ASSERT_EQ(0u, CollectionTagInfo::getCollectionTags(dest.data(), example.tags.data(), 144, 1));
    T_COLLECTION_TAG k;
    ASSERT_EQ(0u, CollectionTagInfo::readCollTagInfo(&k, dest.data(), 80, false));
    // The copy is made to stand on its own: K's value offset goes from 5 to 0. With a last
    // argument of 1 its array size goes from 2 to 1, describing a single element; with 0, as
    // further down, the 2 is kept.
    EXPECT_EQ(0u, k.valueOffset);
    EXPECT_EQ(1u, k.arraySize);
    EXPECT_EQ(4u, k.valueSize);
    EXPECT_EQ(0, std::memcmp(&dest[48], &example.tags[192], 32));
    ASSERT_EQ(0u, CollectionTagInfo::getCollectionTags(dest.data(), example.tags.data(), 144, 0));
    CollectionTagInfo::readCollTagInfo(&k, dest.data(), 80, false);
    EXPECT_EQ(2u, k.arraySize);
    EXPECT_EQ(0x80000001u, CollectionTagInfo::getCollectionTags(dest.data(), example.tags.data(), 48, 0));

    unsigned int size = 0;
    EXPECT_EQ(0u, CollectionTagInfo::getCollectionTagSize(&size, example.tags.data(), 0));
    EXPECT_EQ(224u, size);
    EXPECT_EQ(nullptr, CollectionTagInfo::getCollectionTag(example.tags.data(), 48));
    EXPECT_NE(nullptr, CollectionTagInfo::getParameterTag(example.tags.data(), 48));
    EXPECT_TRUE(CollectionTagInfo::isChildTagMemcmp(example.tags.data(), 0, example.tags.data(), 224));
    EXPECT_TRUE(CollectionTagInfo::isChildPrmTagMemcmp(example.tags.data(), 0, &example.tags[48], 96));
    // The whole run of parameter tags has to match: 64 bytes hold A and B, which agree, yet the
    // missing C makes it false.
    EXPECT_FALSE(CollectionTagInfo::isChildPrmTagMemcmp(example.tags.data(), 0, &example.tags[48], 64));
    EXPECT_TRUE(CollectionTagInfo::isSameImportDataType(
        reinterpret_cast<const T_PARAMETER_TAG*>(&example.tags[80]), 0x104));

    // Class and size as a tag holds them, with the type code expected for the pair. A pair with no
    // code gives 0, such as class 1 with 3 bytes, but class 2 with 3 bytes gives 0x101.
    struct TypeCase {
        unsigned char cls;
        unsigned int size;
        unsigned int type;
    } types[] = {{1, 1, 0x001}, {1, 2, 0x002}, {1, 4, 0x004}, {1, 3, 0},     {2, 0, 0x100},
                 {2, 1, 0x101}, {2, 2, 0x102}, {2, 4, 0x104}, {2, 3, 0x101}, {0, 17, 0x201},
                 {3, 4, 0x304}, {3, 2, 0},     {5, 1, 0}};
    for (const TypeCase& t : types) {
        EXPECT_EQ(t.type, CollectionTagInfo::typeFromTag(t.cls, t.size)) << int(t.cls) << "/" << t.size;
    }
    // An unknown code gives 0, and so does 0x201 although typeFromTag returns it.
    EXPECT_EQ(0u, CollectionTagInfo::dataTypeConverter(0x201));
    EXPECT_EQ(0u, CollectionTagInfo::dataTypeConverter(0x999));

    // A name that breaks the rule is reported after the other fields are written.
    std::vector<unsigned char> tag(48, 0);
    EXPECT_EQ(0x80000002u, CollectionTagInfo::appendCollectionTag(tag.data(), "", 1, 2, 3, 4, 5));
    EXPECT_EQ(0, std::memcmp(tag.data(), "COL", 3));
    EXPECT_EQ(0x80000001u, CollectionTagInfo::appendParameterTag(nullptr, "A", 1, 1, 0x101));
}

TEST_F(ExportFormat, ValueWalkStepsOneParameterAtATime)
{
    // C (int16 at byte 3) is reversed; A (bytes) and a bit run are not.
    struct Case {
        // One step reports how many tag bytes and value bytes it used, so that a walk can add them
        // up. In the row at position 12 an int16 would need bytes 12 and 13, while the last value
        // byte is 12. The refused rows expect both counts at 0, so nothing is advanced.
        unsigned int tagOffset, position;
        unsigned int result, tagLength, valueBytes;
        bool reversed;
    } cases[] = {
        {112, 3, 0u, 32, 2, true},           // C
        {48, 0, 0u, 32, 2, false},           // A: 1-byte values have no order
        {80, 2, 0u, 32, 0, false},           // B: a bit run moves the walk, not this step
        {112, 12, 0x80000002u, 0, 0, false}, // would end beyond the values
        {0, 0, 0x80000002u, 0, 0, false},    // not a "PR" tag
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tagOffset);
        std::vector<unsigned char> values = example.values;
        unsigned int tagLength = 0, valueBytes = 0;
        EXPECT_EQ(c.result, CollectionTagInfo::endianConversionOfPrm(&tagLength, &valueBytes,
                                                                     &example.tags[c.tagOffset], 224 - c.tagOffset,
                                                                     values.data(), 13, c.position));
        EXPECT_EQ(c.tagLength, tagLength);
        EXPECT_EQ(c.valueBytes, valueBytes);
        std::vector<unsigned char> expected = example.values;
        if (c.reversed) std::swap(expected[3], expected[4]);
        EXPECT_EQ(expected, values);
    }

    // The whole walk: only C and the two F values change their order.
    std::vector<unsigned char> values = example.values;
    unsigned int done = 0;
    ASSERT_EQ(0u, CollectionTagInfo::endianConversionOfPrmData(&done, example.tags.data(), 224, values.data(), 13, 0));
    EXPECT_EQ(224u, done);
    std::vector<unsigned char> expected = example.values;
    std::swap(expected[3], expected[4]);
    // K's tags are applied once per element, so F is met at 5 + 0 * 4 and at 5 + 1 * 4.
    std::reverse(expected.begin() + 5, expected.begin() + 9);
    std::reverse(expected.begin() + 9, expected.begin() + 13);
    EXPECT_EQ(expected, values);
    // The walk has to begin at a collection tag, and 48 is A's. With 12 value bytes the second F,
    // at 9 to 12, no longer fits.
    EXPECT_EQ(0x80000001u, CollectionTagInfo::endianConversionOfPrmData(&done, &example.tags[48], 176,
                                                                         values.data(), 13, 0));
    EXPECT_EQ(0x80000002u, CollectionTagInfo::endianConversionOfPrmData(&done, example.tags.data(), 224,
                                                                         values.data(), 12, 0));
}

TEST_F(ExportFormat, TagAreaOwnership)
{
    // This object is attached to the area that info owns, and both give the same identity. It has
    // to let go before the owner destroys the area, which holds here since TearDown runs after the
    // test body.
    CollectionTagInfo joined;
    EXPECT_EQ(0x80000002u, joined.joint(nullptr, 4));
    ASSERT_EQ(0u, joined.joint(info.getTagInfoPointer(), info.getTagInfoSize()));
    char a[36], b[36];
    info.getUuid(a);
    joined.getUuid(b);
    EXPECT_EQ(0, std::memcmp(a, b, 36));
    EXPECT_EQ(32u, std::strlen(a));
    EXPECT_EQ(0u, joined.releaseMemoryPool(nullptr));  // not owned: forgotten only
    EXPECT_EQ(0x80000001u, info.joint(example.tags.data(), 224));   // owns its area
    EXPECT_EQ(0x80000001u, info.releaseMemoryPool(nullptr));
    EXPECT_EQ(0x80000001u, info.createMemoryArea(&wrapper, 0));
    EXPECT_EQ(0x80000002u, info.restore(&wrapper, nullptr, 4));
    char name[24];
    EXPECT_EQ(0x80000002u, info.getProjectName(nullptr));
    info.setProjectName(nullptr);
    info.getProjectName(name);
    // Setting a null name clears the field. All 24 bytes are compared, not just the text up to a
    // terminator, because name starts uninitialised.
    EXPECT_EQ(std::string(24, '\0'), std::string(name, 24));
}

TEST(DumpFormat, HeadersAndSearch)
{
    // Two roots' "export data" of 10 and 6 bytes.
    std::vector<unsigned char> dump(48 + 32 + 10 + 32 + 6, 0xAB);
    T_DUMP_FIELD_HEADER field;
    ASSERT_EQ(0u, DumpHeaderInfo::prepareFieldHeader(&field));
    DumpHeaderInfo::setProductInfo(&field, "A very long product name!!", "1.0.0.0.0.0.0");
    EXPECT_EQ(std::string("A very long product nam"), std::string(field.productName));
    EXPECT_EQ(std::string("1.0.0.0.0.0"), std::string(field.productVersion));
    DumpHeaderInfo::setProductInfo(&field, nullptr, nullptr);
    field.rootNum = 2;
    // Conversion is the last step on a header, after its numbers are set: it swaps rootNum and
    // changes the mark to match, so the struct no longer holds usable host numbers.
    ASSERT_EQ(0u, DumpHeaderInfo::adjustEndian(&field, otherOption()));
    EXPECT_EQ(swap32(2u), field.rootNum);
    EXPECT_STREQ(otherMark(), field.endian);
    EXPECT_EQ(0x80000002u, DumpHeaderInfo::adjustEndian(&field, 3));
    std::memcpy(dump.data(), &field, 48);

    // Behind the 48-byte field header each root has a 32-byte header and its data: Mixing at 48
    // with data from 80, Processing at 90 with data from 122, ending at 128.
    unsigned int pos = 48;
    const char* names[2] = {"Mixing", "Processing"};
    const unsigned int sizes[2] = {10, 6};
    for (int i = 0; i < 2; ++i) {
        T_DUMP_ROOT_HEADER root;
        DumpHeaderInfo::prepareRootHeader(&root);
        std::strcpy(root.rootName, names[i]);
        root.size = sizes[i];
        DumpHeaderInfo::adjustEndian(&root, otherOption());
        std::memcpy(&dump[pos], &root, 32);
        pos += 32 + sizes[i];
    }
    ASSERT_EQ(dump.size(), pos);

    T_DUMP_FIELD_HEADER read;
    unsigned char flag = 0;
    ASSERT_EQ(0u, DumpHeaderInfo::readFieldHeader(&read, &flag, dump.data(), 48));
    EXPECT_EQ(2u, read.rootNum);
    EXPECT_EQ(otherOption(), flag);
    EXPECT_STREQ(hostMark(), read.endian);
    T_DUMP_ROOT_HEADER root;
    // The order of a root header is passed in, not detected: the flag comes from the field header,
    // which has to be read first.
    ASSERT_EQ(0u, DumpHeaderInfo::readRootHeader(&root, &dump[48], 32, flag));
    EXPECT_EQ(10u, root.size);
    EXPECT_STREQ("Mixing", root.rootName);

    unsigned int at = 0;
    ASSERT_EQ(0u, DumpHeaderInfo::searchRootHeader(&at, &root, dump.data(), static_cast<unsigned int>(dump.size()),
                                                   0, "Processing", 255));
    EXPECT_EQ(48u + 32u + 10u, at);
    EXPECT_EQ(6u, root.size);
    // A count of 1 looks at Mixing and gives up; the 0 used above sets no such limit.
    EXPECT_EQ(0x80000007u, DumpHeaderInfo::searchRootHeader(&at, &root, dump.data(),
                                                            static_cast<unsigned int>(dump.size()), 1, "Processing",
                                                            255));  // count 1 stops before it
    EXPECT_EQ(0x80000007u, DumpHeaderInfo::searchRootHeader(&at, &root, dump.data(),
                                                            static_cast<unsigned int>(dump.size()), 0, "Other", 255));
    EXPECT_EQ(0x80000002u, DumpHeaderInfo::searchRootHeader(&at, &root, dump.data(), 0, 0, "Mixing", 255));
    EXPECT_EQ(0x80000002u, DumpHeaderInfo::searchRootHeader(&at, &root, dump.data(), 100, 0, nullptr, 255));

    // Plain export data read as root headers finds nothing.
    Example example;
    CollectionTagInfo info;
    const std::vector<unsigned char> plain = example.exportData(info, 0);
    EXPECT_EQ(0x80000007u, DumpHeaderInfo::searchRootHeader(&at, &root, plain.data(),
                                                            static_cast<unsigned int>(plain.size()), 0, "Mixing", 255));

    // Readers refuse what they cannot read and never loop on zero lengths.
    EXPECT_EQ(0x80000002u, DumpHeaderInfo::readFieldHeader(&read, &flag, dump.data(), 7));
    std::vector<unsigned char> bad = dump;
    bad[4] = 'X';
    EXPECT_EQ(0x80000002u, DumpHeaderInfo::readFieldHeader(&read, &flag, bad.data(), 48));
    EXPECT_EQ(0x80000002u, DumpHeaderInfo::readRootHeader(&root, &dump[48], 3, flag));
    bad = dump;
    // Byte 3 holds the length of the first root header and bytes 28 to 31 its data size. With both
    // at zero a step would be 0 bytes long, so the search has to give up instead of standing still
    // at 48.
    bad[48 + 3] = 0;
    bad[48 + 28] = bad[48 + 29] = bad[48 + 30] = bad[48 + 31] = 0;
    EXPECT_EQ(0x80000007u, DumpHeaderInfo::searchRootHeader(&at, &root, bad.data(),
                                                            static_cast<unsigned int>(bad.size()), 0, "Processing",
                                                            255));
}

TEST_F(ExportFormat, MutatedDataIsReadWithinBoundsOrRefusedUnchanged)
{
    // Every single-byte change of the example, in both byte orders: the
    // reader either accepts a block whose conversion then succeeds, or
    // refuses it and leaves the buffer as it was (sanitizers watch bounds).
    for (unsigned int option : {0u, otherOption()}) {
        const std::vector<unsigned char> good = example.exportData(info, option);
        for (unsigned int at = 0; at < good.size(); ++at) {
            // 325 positions with six values give 1950 blocks per byte order. Some changes do no
            // harm, for example in a value byte, so acceptance is a valid outcome.
            for (unsigned char value : {0x00, 0x01, 0x30, 0x7F, 0x80, 0xFF}) {
                std::vector<unsigned char> data = good;
                data[at] = value;
                const std::vector<unsigned char> before = data;
                bool same = false;
                unsigned char* tags = nullptr;
                unsigned char* values = nullptr;
                unsigned int tagSize = 0, valueSize = 0;
                unsigned char flag = 0;
                const unsigned int r = info.readImportData(&same, &tags, &tagSize, &values, &valueSize, &flag,
                                                           data.data(), static_cast<unsigned int>(data.size()));
                if (mmsFailed(r)) {
                    ASSERT_EQ(before, data) << at << "=" << int(value);
                    continue;
                }
                // Both areas have to end inside the buffer before the conversion below writes
                // through them.
                ASSERT_LE(tags + tagSize, data.data() + data.size());
                ASSERT_LE(values + valueSize, data.data() + data.size());
                ASSERT_EQ(0u, CollectionTagInfo::endianCnvOfImportData(tags, tagSize, values, valueSize, flag));
            }
        }
    }
}
