// The loader against the full fixture: every type, array sizes, every
// attribute element, nested collections, name and version; file and text
// loads build the same root.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "LoaderTestUtil.h"

namespace test_loader_tree {

using namespace loadertest;

namespace {

const char* const kRoot = "Mixing";

// Reads in binary mode so the string holds the file's exact bytes. If the file can't be opened the
// stream yields nothing and the string comes back empty, which the size check in
// TextAndFileBuildTheSameRoot then reports.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives each test a field of its own, freshly loaded from full.xml. A failed ASSERT in SetUp keeps
// the test body from running, so the tests can rely on a loaded root. The helpers take a slash
// address, have fastAddr turn it into one node position per level, and pass that path to the
// getters that work on positions.
class FullDescriptor : public ::testing::Test {
protected:
    void SetUp() override
    {
        field = makeField();
        ASSERT_TRUE(field);
        ASSERT_EQ(0u, parseFile(field.get(), dataDir(), "full.xml"));
    }

    std::vector<unsigned int> at(const char* address)
    {
        std::vector<unsigned int> nodes = fastAddr(field.get(), kRoot, address);
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void. After a bad
        // address the helper carries on with an empty path of depth 0, and the message names the
        // address.
        EXPECT_FALSE(nodes.empty()) << address;
        return nodes;
    }

    unsigned int type(const char* address)
    {
        std::vector<unsigned int> nodes = at(address);
        // Starts at a value that no row of the type table expects, so a type that was never
        // written can't pass for a right one.
        unsigned int value = 0xFFFFFFFFu;
        EXPECT_EQ(0u, field->getPrmTypeFast(&value, kRoot, nodes.data(), static_cast<unsigned int>(nodes.size())));
        return value;
    }

    unsigned int arraySize(const char* address)
    {
        std::vector<unsigned int> nodes = at(address);
        unsigned int value = 0;
        EXPECT_EQ(0u, field->getNodeArraySizeFast(&value, kRoot, nodes.data(), static_cast<unsigned int>(nodes.size())));
        return value;
    }

    // The attribute, or an invalid value when the parameter has none.
    JVariant attribute(const char* address, char which)
    {
        std::vector<unsigned int> nodes = at(address);
        const unsigned int depth = static_cast<unsigned int>(nodes.size());
        JVariant value;
        unsigned int result = 0;
        // The letters pick the getter: n minimum, x maximum, d default, s step. Other letters,
        // such as the m used below, fall to the nominal value.
        switch (which) {
        case 'n': result = field->getPrmMinFast(&value, kRoot, nodes.data(), depth); break;
        case 'x': result = field->getPrmMaxFast(&value, kRoot, nodes.data(), depth); break;
        case 'd': result = field->getPrmDefFast(&value, kRoot, nodes.data(), depth); break;
        case 's': result = field->getPrmStepFast(&value, kRoot, nodes.data(), depth); break;
        default: result = field->getPrmNominalFast(&value, kRoot, nodes.data(), depth); break;
        }
        // Only the top bit marks a failure, so a code without it still counts as success and its
        // value is kept.
        if ((result & 0x80000000u) != 0) {
            value.invalid();
        }
        return value;
    }

    FieldPtr field;
};

TEST_F(FullDescriptor, RootNameVersionAndCounts)
{
    unsigned char status = 0;
    ASSERT_EQ(0u, field->getStatus(&status));
    EXPECT_EQ(2, status);  // option 3 finished the build

    char text[32] = {0};
    ASSERT_EQ(0u, field->getDescName(text, kRoot));
    EXPECT_STREQ("mms_Test", text);
    std::memset(text, 0, sizeof(text));
    ASSERT_EQ(0u, field->getDescVersion(text, kRoot));
    EXPECT_STREQ("01.02.03 b", text);

    unsigned int collections = 0;
    unsigned int parameters = 0;
    ASSERT_EQ(0u, field->getNodeAddrNum(&collections, &parameters, kRoot));
    EXPECT_EQ(6u, collections);  // the top collection and five below it
    EXPECT_EQ(13u, parameters);

    // Parameters come first under a collection, then its collections.
    std::vector<unsigned int> channel = at("Channel");
    EXPECT_EQ((std::vector<unsigned int>{1}), channel);
    // Positions count from 0 within the parent. Version takes 0 at the top, so Channel is 1 and
    // Master is 2. Channel's nine parameters take 0 to 8, which puts its collection Eq at 9.
    EXPECT_EQ((std::vector<unsigned int>{1, 9}), at("Channel/Eq"));
    // Read level by level: Channel 1, Eq 9, Band 1 after the one parameter of Eq, Filter 0 and
    // Type 0, since neither Band nor Filter has anything ahead of them.
    EXPECT_EQ((std::vector<unsigned int>{1, 9, 1, 0, 0}), at("Channel/Eq/Band/Filter/Type"));
    EXPECT_EQ((std::vector<unsigned int>{2, 0}), at("Master/Level"));

    // Blanks around a name are dropped.
    char name[32] = {0};
    ASSERT_EQ(0u, field->getNodeNameFast(name, kRoot, channel.data(), 1));
    EXPECT_STREQ("Channel", name);
}

TEST_F(FullDescriptor, TypesAndArraySizes)
{
    struct Case {
        const char* address;
        unsigned int type;
        unsigned int arraySize;
    };
    const Case cases[] = {
        {"Version", 0x104, 1},         {"Channel", 0, 4},           {"Channel/Level", 0x002, 2},
        {"Channel/Gain", 0x001, 1},    {"Channel/Delay", 0x004, 1}, {"Channel/Mute", 0x100, 8},
        {"Channel/Pan", 0x101, 1},     {"Channel/Freq", 0x102, 1},  {"Channel/Ratio", 0x304, 1},
        {"Channel/Q", 0x304, 1},       {"Channel/Name", 0x201, 1},  {"Channel/Eq", 0, 3},
        {"Channel/Eq/Band", 0, 2},     {"Channel/Eq/Band/Filter", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // A type of 0 in the table marks a collection, for which only the array size is compared.
        if (c.type != 0) {
            EXPECT_EQ(c.type, type(c.address));
        }
        EXPECT_EQ(c.arraySize, arraySize(c.address));
    }
}

TEST_F(FullDescriptor, NumberAttributes)
{
    // The lowest value a signed 16-bit number can hold, so the sign and the full width must both
    // survive the load.
    EXPECT_EQ(-32768, attribute("Channel/Level", 'n').toInt32());
    EXPECT_EQ(1000, attribute("Channel/Level", 'x').toInt32());
    EXPECT_EQ(-100, attribute("Channel/Level", 'd').toInt32());
    EXPECT_EQ(5, attribute("Channel/Level", 's').toInt32());
    EXPECT_EQ(0, attribute("Channel/Level", 'm').toInt32());
    EXPECT_EQ(16, attribute("Channel/Delay", 'd').toInt32());  // hexadecimal
    EXPECT_EQ(15u, attribute("Channel/Pan", 'd').toUInt32());  // octal
    EXPECT_EQ(255u, attribute("Channel/Pan", 'x').toUInt32());
    EXPECT_EQ(1000u, attribute("Channel/Freq", 'd').toUInt32());  // "u" suffix
    EXPECT_EQ(7u, attribute("Version", 'd').toUInt32());
    // EXPECT_FLOAT_EQ allows a few units of rounding in the last place, so the decimal text need
    // not convert to an identical float.
    EXPECT_FLOAT_EQ(-1.5f, attribute("Channel/Ratio", 'n').toFloat());
    EXPECT_FLOAT_EQ(25.0f, attribute("Channel/Ratio", 'x').toFloat());
    EXPECT_FLOAT_EQ(0.5f, attribute("Channel/Ratio", 'd').toFloat());
    EXPECT_FLOAT_EQ(0.25f, attribute("Channel/Ratio", 's').toFloat());
    EXPECT_FLOAT_EQ(1.0f, attribute("Channel/Q", 'd').toFloat());
    EXPECT_EQ(16u, attribute("Channel/Name", 'x').toUInt32());
}

TEST_F(FullDescriptor, UnitScalingKindAndStringDefault)
{
    std::vector<unsigned int> level = at("Channel/Level");
    const unsigned int depth = static_cast<unsigned int>(level.size());
    char unit[32] = {0};
    ASSERT_EQ(0u, field->getPrmUnitFast(unit, kRoot, level.data(), depth));
    EXPECT_STREQ("dB", unit);
    unsigned int value = 0;
    ASSERT_EQ(0u, field->getPrmScalingFast(&value, kRoot, level.data(), depth));
    EXPECT_EQ(10u, value);
    ASSERT_EQ(0u, field->getPrmKindFast(&value, kRoot, level.data(), depth));
    EXPECT_EQ(3u, value);

    // Without the elements: scaling 1, kind 0.
    std::vector<unsigned int> gain = at("Channel/Gain");
    // The literal 2 is the depth of the path: one position for Channel and one for Gain.
    ASSERT_EQ(0u, field->getPrmScalingFast(&value, kRoot, gain.data(), 2));
    EXPECT_EQ(1u, value);
    ASSERT_EQ(0u, field->getPrmKindFast(&value, kRoot, gain.data(), 2));
    EXPECT_EQ(0u, value);

    // The string default is the element's text, blanks inside included.
    std::vector<unsigned int> name = at("Channel/Name");
    JVariant current;
    // One array index per level of the path: the fourth Channel (of 4), then the single element of
    // Name.
    const unsigned int channels[2] = {3, 0};
    ASSERT_EQ(0u, field->getPrmFast(&current, nullptr, kRoot, name.data(), channels, 2, 0, 0));
    EXPECT_STREQ("Ch 1", current.toString());

    // Default values were written by finishBuild(1).
    const unsigned int element[2] = {2, 1};
    ASSERT_EQ(0u, field->getPrmFast(&current, nullptr, kRoot, level.data(), element, 2, 0, 0));
    EXPECT_EQ(-100, current.toInt32());
}

TEST(LoaderSources, TextAndFileBuildTheSameRoot)
{
    const std::string text = readFile(dataDir() + "/full.xml");
    // Guards the purpose of the test: with a shorter fixture the comparison could still pass
    // without any text being cut between two pieces.
    ASSERT_GT(text.size(), 4 * MMS::XmlParser::kChunkSize);  // several pieces, texts cut across them

    FieldPtr fromFile = makeField();
    FieldPtr fromText = makeField();
    ASSERT_EQ(0u, parseFile(fromFile.get(), dataDir(), "full.xml"));
    ASSERT_EQ(0u, parseText(fromText.get(), text));
    const std::vector<unsigned char> a = exportRoot(fromFile.get(), kRoot);
    const std::vector<unsigned char> b = exportRoot(fromText.get(), kRoot);
    // Two empty exports would also compare equal, so the first must be shown to hold data.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);

    // A zero byte ends the text even when the size goes on.
    std::string withTail = text;
    withTail.push_back('\0');
    withTail += "<not xml";
    FieldPtr cut = makeField();
    // Passes the full size, with the zero byte and the malformed tail counted in. Reading past the
    // zero would meet text that is not XML, so success and an equal export show that the tail was
    // left alone. The 9 covers the eight characters of the name and its terminator.
    ASSERT_EQ(0u, MMS::XmlParser::Parse(cut.get(), "mms_Test", 9, kRoot, 7, withTail.data(),
                                        static_cast<unsigned int>(withTail.size()), MMS::BUILD_OPTION_FINISH));
    EXPECT_EQ(a, exportRoot(cut.get(), kRoot));
}

}  // namespace

}  // namespace test_loader_tree
