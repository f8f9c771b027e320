// Values and node facts read and written inside exported data, dumps of
// several roots, whole-block byte-order flips and tag walks.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "MMS/Core/DataAccessor.h"
#include "RootTestSupport.h"

namespace test_accessor {

namespace {

using namespace roottest;
using MMS::DataAccessor;
using Bytes = std::vector<unsigned char>;

Bytes exportOf(MMS::IField& field, unsigned char byteOrder = 0, const char* root = nullptr)
{
    unsigned int size = 0;
    EXPECT_EQ(0u, field.getExportDataSizeFast(&size, root, nullptr, 0, 1));
    Bytes out(size);
    unsigned int written = 0;
    EXPECT_EQ(0u, field.exportDataFast(out.data(), &written, size, root, nullptr, nullptr, 0, 1, 0, byteOrder, 0, 0,
                                       nullptr));
    return out;
}

class Accessor : public ::testing::Test {
protected:
    void SetUp() override
    {
        buildExample(field);
        ASSERT_FALSE(MMS::mmsFailed(set(field, A(1), JVariant(2u))));
        ASSERT_FALSE(MMS::mmsFailed(set(field, B(2), JVariant(1u))));
        ASSERT_FALSE(MMS::mmsFailed(set(field, C(), JVariant(-2))));
        ASSERT_FALSE(MMS::mmsFailed(set(field, F(1), JVariant(-0.25f))));
        data = exportOf(field);
    }
    unsigned int size() const { return static_cast<unsigned int>(data.size()); }
    unsigned int getText(JVariant* v, const char* address, std::vector<unsigned int> ch)
    {
        return DataAccessor::getPrm(v, data.data(), size(), nullptr, address,
                                    static_cast<unsigned int>(std::strlen(address)), ch.empty() ? nullptr : ch.data(),
                                    static_cast<unsigned int>(ch.size()));
    }
    MMS::Field field{nullptr, nullptr, nullptr, nullptr, nullptr};
    Bytes data;
};

TEST_F(Accessor, ReadsEveryKindByTextAndFastAddress)
{
    JVariant v;
    ASSERT_EQ(0u, getText(&v, "A", {1}));
    EXPECT_EQ(2u, v.toUInt32());
    ASSERT_EQ(0u, getText(&v, "/Top/B", {2}));
    EXPECT_EQ(1, v.toInt32());
    ASSERT_EQ(0u, getText(&v, "B", {1}));
    EXPECT_EQ(0, v.toInt32());
    ASSERT_EQ(0u, getText(&v, "C", {}));
    EXPECT_EQ(-2, v.toInt32());
    ASSERT_EQ(0u, getText(&v, "K/F", {1, 0}));
    EXPECT_FLOAT_EQ(-0.25f, v.toFloat());
    ASSERT_EQ(0u, getText(&v, "K/F", {1}));  // indices that run out mean element 0 below
    EXPECT_FLOAT_EQ(-0.25f, v.toFloat());

    unsigned int nodes[] = {3, 0}, ch[] = {1, 0};
    ASSERT_EQ(0u, DataAccessor::getPrmFast(&v, data.data(), size(), "any", nodes, ch, 2));
    EXPECT_FLOAT_EQ(-0.25f, v.toFloat());

    struct Case {
        const char* address;
        std::vector<unsigned int> ch;
        unsigned int result;
    } cases[] = {
        {"/Other/A", {0}, MMS::MMS_E_PARAM},  {"A/x", {0}, MMS::MMS_E_NOTEXIST},
        {"A", {2}, MMS::MMS_E_NOTEXIST},      {"K/F", {2, 0}, MMS::MMS_E_NOTEXIST},
        {"K/F", {0, 0, 0}, MMS::MMS_E_NOTEXIST}, {"Nope", {}, MMS::MMS_E_NOTEXIST},
        {"K", {0}, MMS::MMS_E_PARAM},  // a collection holds no single value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(c.result, getText(&v, c.address, c.ch));
    }

    unsigned int type = 0;
    EXPECT_EQ(MMS::MMS_E_NOTFOUND, DataAccessor::getPrmType(&type, data.data(), size(), nullptr, "K", 1));
    ASSERT_EQ(0u, DataAccessor::getPrmType(&type, data.data(), size(), nullptr, "K/F", 3));
    EXPECT_EQ(0x304u, type);
    unsigned int b[] = {1};
    ASSERT_EQ(0u, DataAccessor::getPrmTypeFast(&type, data.data(), size(), nullptr, b, 1));
    EXPECT_EQ(0x100u, type);
    unsigned char kind = 9;
    ASSERT_EQ(0u, DataAccessor::getNodeCategory(&kind, data.data(), size(), nullptr, "K", 1));
    EXPECT_EQ(0, kind);
    unsigned int arraySize = 0;
    ASSERT_EQ(0u, DataAccessor::getNodeArraySize(&arraySize, data.data(), size(), nullptr, "K", 1));
    EXPECT_EQ(2u, arraySize);
}

TEST_F(Accessor, WritesByKind)
{
    // Flag on a collection element: all its value bytes.
    ASSERT_EQ(0u, DataAccessor::setPrm(JVariant(1), data.data(), size(), nullptr, "K", 1, std::vector<unsigned int>{1}.data(),
                                       1, MMS::SETTYPE_FLAG));
    const unsigned char* values = data.data() + 88 + 224;
    EXPECT_EQ(Bytes(4, 0xFF), Bytes(values + 9, values + 13));
    EXPECT_EQ(Bytes(4, 0x00), Bytes(values + 5, values + 9));

    unsigned int b0[] = {1}, ch0[] = {0}, ch1[] = {1};
    EXPECT_EQ(MMS::MMS_E_PARAM,
              DataAccessor::setPrmFast(JVariant(1), data.data(), size(), nullptr, b0, ch0, 1, MMS::SETTYPE_FILL));
    ASSERT_EQ(0u, DataAccessor::setPrmFast(JVariant(5), data.data(), size(), nullptr, b0, ch1, 1, MMS::SETTYPE_TYPED));
    EXPECT_EQ(0x06, values[2]);  // B[1] joined B[2]
    unsigned int c[] = {2};
    EXPECT_EQ(MMS::MMS_E_INTERNAL,
              DataAccessor::setPrmFast(JVariant(1), data.data(), size(), nullptr, c, nullptr, 0, MMS::SETTYPE_TYPED));
    ASSERT_EQ(0u, DataAccessor::setPrmFast(JVariant(300), data.data(), size(), nullptr, c, ch0, 1, MMS::SETTYPE_TYPED));
    JVariant v;
    ASSERT_EQ(0u, DataAccessor::getPrmFast(&v, data.data(), size(), nullptr, c, ch0, 1));
    EXPECT_EQ(300, v.toInt32());
}

TEST(AccessorLayout, PackedBitsStringsAndRanges)
{
    MMS::Field field(nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(0u, field.startBuild());
    ASSERT_EQ(0u, field.createRoot("Root", "Top", 1, 8, 0));
    ASSERT_EQ(0u, addPrm(field, "Root", {}, "X", 3, MMS::MMS_TYPE_BIT));
    ASSERT_EQ(0u, addPrm(field, "Root", {}, "Y", 2, MMS::MMS_TYPE_BIT));
    ASSERT_EQ(0u, addPrm(field, "Root", {}, "U", 4, MMS::MMS_TYPE_UINT8));
    JVariant eight(8u), seven(7u);
    ASSERT_EQ(0u, addPrm(field, "Root", {}, "S8", 1, MMS::MMS_TYPE_STRING, nullptr, &eight));
    ASSERT_EQ(0u, addPrm(field, "Root", {}, "S7", 1, MMS::MMS_TYPE_STRING, nullptr, &seven));
    ASSERT_EQ(0u, field.finishBuild(0));
    Bytes data = exportOf(field);
    unsigned int size = static_cast<unsigned int>(data.size());
    unsigned char* values = data.data() + data.size() - (1 + 4 + 8 + 7);

    unsigned int y1[] = {1};
    ASSERT_EQ(0u, DataAccessor::setPrm(JVariant(1), data.data(), size, nullptr, "Y", 1, y1, 1, MMS::SETTYPE_TYPED));
    EXPECT_EQ(0x10, values[0]);
    unsigned int u0[] = {0};
    ASSERT_EQ(0u, DataAccessor::setPrm(JVariant(0xAB), data.data(), size, nullptr, "U", 1, u0, 1, MMS::SETTYPE_TYPED));
    EXPECT_EQ(0xAB, values[1]);

    JVariant text7("abcdefg", 100);
    EXPECT_EQ(0u, DataAccessor::setPrm(text7, data.data(), size, nullptr, "S8", 2, u0, 1, MMS::SETTYPE_TYPED));
    EXPECT_EQ(MMS::MMS_E_INTERNAL,
              DataAccessor::setPrm(text7, data.data(), size, nullptr, "S7", 2, u0, 1, MMS::SETTYPE_TYPED));
    JVariant read;
    ASSERT_EQ(0u, DataAccessor::getPrm(&read, data.data(), size, nullptr, "S8", 2, u0, 1));
    EXPECT_STREQ("abcdefg", read.toString());

    // Ranges: four elements fill four values; one more is out of the array.
    JVariantArray four(JVariant::TYPE_UINT32, 4, 4);
    unsigned int start[] = {0}, end3[] = {3}, end4[] = {4};
    EXPECT_EQ(0u, DataAccessor::getPrmArray(&four, data.data(), size, nullptr, "U", 1, start, end3, 1));
    JVariantArray five(JVariant::TYPE_UINT32, 4, 5);
    EXPECT_EQ(MMS::MMS_E_NOTEXIST, DataAccessor::getPrmArray(&five, data.data(), size, nullptr, "U", 1, start, end4, 1));
    JVariant first;
    ASSERT_FALSE(MMS::mmsFailed(five.getValue(&first, 0)));
    EXPECT_EQ(0xABu, first.toUInt32());
    // A target array too short for the range ends the walk.
    JVariantArray two(JVariant::TYPE_UINT32, 4, 2);
    EXPECT_EQ(MMS::MMS_E_RANGE, DataAccessor::getPrmArray(&two, data.data(), size, nullptr, "U", 1, start, end3, 1));
    // Write one value into every element.
    JVariantArray one(JVariant::TYPE_UINT32, 4, 1);
    ASSERT_FALSE(MMS::mmsFailed(one.setValue(0, JVariant(9u))));
    unsigned int u[] = {2};
    EXPECT_EQ(0u, DataAccessor::setPrmArrayFast(one, data.data(), size, nullptr, u, start, end3, 1, true,
                                                MMS::SETTYPE_TYPED));
    EXPECT_EQ(Bytes(4, 9), Bytes(values + 1, values + 5));
    // A range too large to walk is refused.
    unsigned int huge[] = {0xFFFFFFFFu, 0xFFFFFFFFu};
    unsigned int zero2[] = {0, 0};
    EXPECT_EQ(MMS::MMS_E_PARAM, DataAccessor::setPrmArray(one, data.data(), size, nullptr, "U", 1, zero2, huge, 2,
                                                          true, MMS::SETTYPE_TYPED));
}

TEST_F(Accessor, DumpsChooseTheirBlockByRootName)
{
    MMS::Field two(nullptr, nullptr, nullptr, nullptr, nullptr);
    buildExample(two, "First");
    ASSERT_EQ(0u, two.startBuild());
    ASSERT_EQ(0u, two.createRoot("Second", "Top2", 1, 1, 0));
    ASSERT_EQ(0u, addPrm(two, "Second", {}, "W", 1, MMS::MMS_TYPE_UINT16));
    ASSERT_EQ(0u, two.finishBuild(0));
    ASSERT_FALSE(MMS::mmsFailed(set(two, {{0}, {0}}, JVariant(4242u), 1, 0, "Second")));
    unsigned int size = 0;
    ASSERT_EQ(0u, two.getDumpSizeFast(&size));
    Bytes dump(size);
    unsigned int written = 0;
    ASSERT_EQ(0u, two.getDumpFast(dump.data(), &written, size, 0, 0, 0));

    JVariant v;
    unsigned int w[] = {0}, ch[] = {0};
    ASSERT_EQ(0u, DataAccessor::getPrmFast(&v, dump.data(), size, "Second", w, ch, 1));
    EXPECT_EQ(4242u, v.toUInt32());
    EXPECT_EQ(MMS::MMS_E_NOTFOUND, DataAccessor::getPrmFast(&v, dump.data(), size, "Third", w, ch, 1));
    ASSERT_EQ(0u, DataAccessor::getPrmFast(&v, dump.data(), size, nullptr, w, ch, 1));  // first root: A[0]
    const unsigned char* block = nullptr;
    unsigned int blockSize = 0;
    const char* name = nullptr;
    ASSERT_EQ(0u, DataAccessor::getExportData(&block, &blockSize, &name, dump.data(), size, 1));
    EXPECT_STREQ("Second", name);
    EXPECT_EQ(MMS::MMS_E_NOTFOUND, DataAccessor::getExportData(&block, &blockSize, &name, dump.data(), size, 2));

    // A root block that runs past the image.
    dump[48 + 28 + 1] = 0x7F;
    EXPECT_EQ(MMS::MMS_E_RANGE, DataAccessor::getExportData(&block, &blockSize, &name, dump.data(), size, 0));
}

TEST_F(Accessor, ByteOrderFlipsBothWaysAndRefusesBrokenBlocks)
{
    Bytes big = exportOf(field, 2);
    Bytes flipped = data;
    ASSERT_EQ(0u, MMS::ExportDataAnalyzer::convertEndian(flipped.data(), size()));
    // Everything as the root writes it in big-endian order, except that the
    // identity stays the one of the host-order tags.
    EXPECT_EQ(Bytes(big.begin(), big.begin() + 44), Bytes(flipped.begin(), flipped.begin() + 44));
    EXPECT_EQ(Bytes(big.begin() + 80, big.end()), Bytes(flipped.begin() + 80, flipped.end()));
    EXPECT_EQ(Bytes(data.begin() + 44, data.begin() + 80), Bytes(flipped.begin() + 44, flipped.begin() + 80));
    MMS::T_EXPORT_TAG header;
    unsigned char order = 9;
    ASSERT_EQ(0u, MMS::ExportDataAnalyzer::readExportTagHeader(&header, &order, flipped.data(), size()));
    EXPECT_EQ(2, order);
    EXPECT_EQ(224u, header.tagSize);
    ASSERT_EQ(0u, MMS::ExportDataAnalyzer::convertEndian(flipped.data(), size()));
    EXPECT_EQ(data, flipped);

    Bytes broken = data;
    broken[88 + 48 + 2] = 0;  // a "PR" tag of length 0
    Bytes before = broken;
    EXPECT_TRUE(MMS::mmsFailed(MMS::ExportDataAnalyzer::convertEndian(broken.data(), size())));
    EXPECT_EQ(before, broken);
    EXPECT_EQ(MMS::MMS_E_PARAM, MMS::ExportDataAnalyzer::convertEndian(nullptr, 10));
}

TEST_F(Accessor, TagWalksCountAndStop)
{
    unsigned int collections = 0, parameters = 0;
    ASSERT_EQ(0u, DataAccessor::countNodeTags(&collections, &parameters, data.data(), size()));
    EXPECT_EQ(2u, collections);
    EXPECT_EQ(4u, parameters);
    EXPECT_TRUE(DataAccessor::containsBitParameter(data.data(), size()));

    Bytes broken = data;
    broken[88 + 48 + 2] = 0;
    EXPECT_EQ(MMS::MMS_E_NOTEXIST, DataAccessor::countNodeTags(&collections, &parameters, broken.data(), size()));
    EXPECT_FALSE(DataAccessor::containsBitParameter(broken.data(), size()));
    JVariant v;
    EXPECT_TRUE(MMS::mmsFailed(DataAccessor::getPrm(&v, broken.data(), size(), nullptr, "C", 1, nullptr, 0)));

    EXPECT_EQ(0u, DataAccessor::tagNameCmp("Abc", "Abcd", 3));
    EXPECT_EQ(MMS::MMS_E_PARAM, DataAccessor::tagNameCmp("Abc", "Ab", 2));
}

}  // namespace

}  // namespace test_accessor
