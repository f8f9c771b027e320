// The struct array builder: a root built from node records equals the same
// tree loaded from a descriptor; record and value checks; two arrays.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "MMS/Core/Field.h"
#include "MMS/Parser/StructArrayParser.h"
#include "MMS/Parser/XmlParser/XmlParser.h"
#include "jlib/JVariant.h"

namespace {

// Lets unique_ptr own the field, so it is also released when an ASSERT leaves a test early.
struct FieldDeleter {
    void operator()(MMS::Field* field) const { delete field; }
};
using FieldPtr = std::unique_ptr<MMS::Field, FieldDeleter>;

// Tests and table rows that build a root take a new field, because a field refuses a second root
// of the same name.
FieldPtr makeField()
{
    return FieldPtr(new (std::nothrow) MMS::Field(nullptr, nullptr, nullptr, nullptr, nullptr));
}

// Both the record builder and the XML loader use this one name, so their roots can be read with
// the same calls and compared.
const char* const kRoot = "Struct";

// Runs the form with a single array and hands the builder's code back unchanged, so that callers
// can compare it with exact MMSP values.
unsigned int build(MMS::IField* field, const std::vector<MMS::NodeStruct>& nodes)
{
    MMS::StructArrayParser parser;
    return parser.createMms(field, kRoot, 7, nodes.data(), static_cast<unsigned int>(nodes.size()));
}

// Turns a slash address into one node position per level. The length passed includes the
// terminator, and the limit of 5 matches the local array. The result is empty when the lookup
// fails, which the tests use to ask whether a node exists.
std::vector<unsigned int> fastAddr(MMS::IField* field, const char* address)
{
    unsigned int nodes[5] = {0};
    unsigned int depth = 0;
    if ((field->cnvStrToFastAddr(nodes, &depth, 5, kRoot, address, static_cast<unsigned int>(std::strlen(address) + 1)) &
         0x80000000u) != 0) {
        return {};
    }
    return std::vector<unsigned int>(nodes, nodes + depth);
}

// Works in two passes: ask for the size, then export into a buffer of that size and trim it to the
// bytes written. A failure in either pass, or a size of 0, gives an empty vector, so callers must
// rule out empty results before they take equality as proof.
std::vector<unsigned char> exportRoot(MMS::IField* field)
{
    unsigned int size = 0;
    if ((field->getExportDataSizeFast(&size, kRoot, nullptr, 0, 1) & 0x80000000u) != 0 || size == 0) {
        return {};
    }
    std::vector<unsigned char> buffer(size);
    unsigned int written = 0;
    unsigned char setTag = 0;
    if ((field->exportDataFast(buffer.data(), &written, size, kRoot, nullptr, nullptr, 0, 1, 0, 0, 0, 0, &setTag) &
         0x80000000u) != 0) {
        return {};
    }
    buffer.resize(written);
    return buffer;
}

// Packs the attributes of a parameter into one line of text, so a single comparison covers them
// all and a mismatch prints both sides in full. The type is printed in decimal: 0x101 shows as
// 257. Failures come back as words and not as test errors, which means two failed lookups compare
// equal.
std::string attributes(MMS::IField* field, const char* address)
{
    std::vector<unsigned int> nodes = fastAddr(field, address);
    if (nodes.empty()) {
        return "missing";
    }
    const unsigned int depth = static_cast<unsigned int>(nodes.size());
    MMS::T_PRM_ATTRIB attrib;
    if ((field->getPrmAttribFast(&attrib, kRoot, nodes.data(), depth) & 0x80000000u) != 0) {
        return "no attributes";
    }
    // The leading letter keeps the value's type in the comparison: a signed 5 reads i5 and an
    // unsigned 5 reads u5, so they differ. Types not listed, which include a value that isn't
    // there, read as a dash.
    auto text = [](const JVariant& value) -> std::string {
        switch (value.getType()) {
        case JVariant::TYPE_INT32: return "i" + std::to_string(value.toInt32());
        case JVariant::TYPE_UINT32: return "u" + std::to_string(value.toUInt32());
        case JVariant::TYPE_STRING: return std::string("s") + value.toString();
        case JVariant::TYPE_FLOAT: return "f" + std::to_string(value.toFloat());
        default: return "-";
        }
    };
    unsigned int arraySize = 0;
    (void)field->getNodeArraySizeFast(&arraySize, kRoot, nodes.data(), depth);
    char unit[32] = {0};
    (void)field->getPrmUnitFast(unit, kRoot, nodes.data(), depth);
    return std::to_string(attrib.type) + " [" + std::to_string(arraySize) + "] " + text(attrib.minimum) + " " +
           text(attrib.maximum) + " " + text(attrib.def) + " " + text(attrib.step) + " " + text(attrib.nominal) +
           " unit=" + unit + " scaling=" + std::to_string(attrib.scaling) + " kind=" + std::to_string(attrib.kind);
}

// Fields in order: name, array size, category (0 collection, 1 parameter), type, minimum, maximum,
// default, step, unit. The list is flat, and a parameter belongs to the nearest collection before
// it, so the order of records decides the tree. Some numbers are written in other bases on purpose
// of coverage: 0200 is octal for 128, and 0x7FFFFFFF is 2147483647.
// SecondArrayStartsUnderTheTopCollection splits the list at index 5, so Master must stay the sixth
// record.
const std::vector<MMS::NodeStruct> kNodes = {
    {"Channel", 4, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"Level", 2, 1, 0x002, "-1000", "100", "-20", "5", "dB"},
    {"Gain", 1, 1, 0x001, "-128", "127", "-3", "1", nullptr},
    {"Delay", 1, 1, 0x004, "-2147483648", "0x7FFFFFFF", "10", "2", "ms"},
    {"Name", 3, 1, 0x201, nullptr, "16", "Ch", nullptr, nullptr},
    {"Master", 1, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"Pan", 1, 1, 0x101, "0", "255", "0200", "1", ""},
    {"Freq", 1, 1, 0x102, "20", "20000", "1000", "10", "Hz"},
    {"Count", 1, 1, 0x104, "0", "4294967295", "0", "1", nullptr},
};

// The same tree as kNodes, to be changed together with it. Its count of 3 collections includes the
// top one, which has no record in kNodes. The default of Pan is written 128 here and 0200 there,
// so equality also covers the reading of octal text.
const char* const kSameTreeXml = R"(<?xml version="1.0"?>
<function name="Struct" collections="3" parameters="7" stringsize="64">
  <collections>
    <collection name="Channel" arraysize="4">
      <parameter name="Level" type="int16_t" arraysize="2">
        <minimum>-1000</minimum><maximum>100</maximum><default>-20</default><step>5</step><unit>dB</unit>
      </parameter>
      <parameter name="Gain" type="int8_t"><minimum>-128</minimum><maximum>127</maximum><default>-3</default><step>1</step></parameter>
      <parameter name="Delay" type="int32_t">
        <minimum>-2147483648</minimum><maximum>0x7FFFFFFF</maximum><default>10</default><step>2</step><unit>ms</unit>
      </parameter>
      <parameter name="Name" type="string" arraysize="3"><maximum>16</maximum><default>Ch</default></parameter>
    </collection>
    <collection name="Master">
      <parameter name="Pan" type="uint8_t"><minimum>0</minimum><maximum>255</maximum><default>128</default><step>1</step></parameter>
      <parameter name="Freq" type="uint16_t">
        <minimum>20</minimum><maximum>20000</maximum><default>1000</default><step>10</step><unit>Hz</unit>
      </parameter>
      <parameter name="Count" type="uint32_t"><minimum>0</minimum><maximum>4294967295</maximum><default>0</default><step>1</step></parameter>
    </collection>
  </collections>
</function>
)";

// Compares the two roots in three steps: node counts, the attributes of each parameter as text,
// then the exported bytes. The attributes are compared by address because the later export check
// is about tags and values.
TEST(StructArrayParser, BuildsTheSameTreeAsTheDescriptor)
{
    FieldPtr fromNodes = makeField();
    FieldPtr fromXml = makeField();
    ASSERT_EQ(0u, build(fromNodes.get(), kNodes));
    ASSERT_EQ(0u, MMS::XmlParser::Parse(fromXml.get(), nullptr, 0, kRoot, 7, kSameTreeXml,
                                        static_cast<unsigned int>(std::strlen(kSameTreeXml) + 1),
                                        MMS::BUILD_OPTION_FINISH));
    unsigned char status = 0;
    ASSERT_EQ(0u, fromNodes->getStatus(&status));
    EXPECT_EQ(2, status);  // the builder closed the build phase

    unsigned int collections[2] = {0};
    unsigned int parameters[2] = {0};
    ASSERT_EQ(0u, fromNodes->getNodeAddrNum(&collections[0], &parameters[0], kRoot));
    ASSERT_EQ(0u, fromXml->getNodeAddrNum(&collections[1], &parameters[1], kRoot));
    // Channel, Master and the top collection, which the builder adds without a record.
    EXPECT_EQ(3u, collections[0]);
    EXPECT_EQ(7u, parameters[0]);
    EXPECT_EQ(collections[1], collections[0]);
    EXPECT_EQ(parameters[1], parameters[0]);

    for (const char* address : {"Channel/Level", "Channel/Gain", "Channel/Delay", "Channel/Name", "Master/Pan",
                                "Master/Freq", "Master/Count"}) {
        SCOPED_TRACE(address);
        const std::string built = attributes(fromNodes.get(), address);
        EXPECT_EQ(attributes(fromXml.get(), address), built);
        // Also catches an address that fails in both fields: attributes would return the same word
        // twice and the comparison above would pass, but that word doesn't contain this text.
        EXPECT_NE(std::string::npos, built.find("scaling=1 kind=0"));
    }
    const std::vector<unsigned char> a = exportRoot(fromNodes.get());
    // exportRoot returns an empty vector on failure, and two failures would compare equal.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(exportRoot(fromXml.get()), a);  // same tags, same default values

    char name[32] = {0};
    ASSERT_EQ(0u, fromNodes->getNodeNameFast(name, kRoot, nullptr, 0));
    EXPECT_STREQ(kRoot, name);  // the top collection bears the root name
}

// Splits kNodes in front of Master and expects the same bytes as from the unsplit list. The second
// array must not continue inside Channel, the last collection of the first one.
TEST(StructArrayParser, SecondArrayStartsUnderTheTopCollection)
{
    const std::vector<MMS::NodeStruct> first(kNodes.begin(), kNodes.begin() + 5);
    const std::vector<MMS::NodeStruct> second(kNodes.begin() + 5, kNodes.end());
    FieldPtr two = makeField();
    MMS::StructArrayParser parser;
    ASSERT_EQ(0u, parser.createMms(two.get(), kRoot, 7, first.data(), static_cast<unsigned int>(first.size()),
                                   second.data(), static_cast<unsigned int>(second.size())));
    FieldPtr one = makeField();
    ASSERT_EQ(0u, build(one.get(), kNodes));
    EXPECT_EQ(exportRoot(one.get()), exportRoot(two.get()));
    // The top collection has no parameters here, so Channel is 0 and Master 1. Count is the third
    // parameter of Master, after Pan and Freq, hence position 2.
    EXPECT_EQ((std::vector<unsigned int>{1, 2}), fastAddr(two.get(), "Master/Count"));

    // A second array that begins with a parameter has no collection of its own.
    FieldPtr bad = makeField();
    // Skipping one record of the second array leaves Pan, Freq and Count with no collection ahead
    // of them.
    EXPECT_EQ(MMS::MMSP_E_INVALID, parser.createMms(bad.get(), kRoot, 7, first.data(), 5, second.data() + 1, 3));
    // Pan must not have been attached to Channel, the collection that was open when the first
    // array ended.
    EXPECT_TRUE(fastAddr(bad.get(), "Channel/Pan").empty());
}

MMS::NodeStruct collection(const char* name)
{
    return MMS::NodeStruct{name, 1, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr};
}

// A parameter record named P with array size 1 and no unit. The limits stay text, so a case can
// pass numbers that don't fit the type or don't read at all.
MMS::NodeStruct numeric(unsigned int type, const char* minimum, const char* maximum, const char* def,
                        const char* step)
{
    return MMS::NodeStruct{"P", 1, 1, type, minimum, maximum, def, step, nullptr};
}

// Each row feeds one record list to a new field and checks the exact code. The failing rows show
// that a build stops at the bad record and does not take back nodes added before it, so a failed
// build can leave a partial root.
TEST(StructArrayParser, RecordAndValueChecks)
{
    struct Case {
        const char* what;
        std::vector<MMS::NodeStruct> nodes;
        unsigned int result;
        const char* kept;  // a node added before the failure stays
    };
    // A valid record placed ahead of a bad one, so the failure comes after the build has begun to
    // add nodes.
    const MMS::NodeStruct good = {"Good", 1, 1, 0x101, "0", "10", "1", "1", nullptr};
    // Declared before the table because the record takes the pointer from c_str(), and the string
    // must live as long as the rows that use it.
    const std::string longName(24, 'n');
    // Text that can't be read as a number gives MMSP_E_PARSE: letters, a blank, a missing value or
    // more than 24 characters. A number that reads but breaks a rule gives MMSP_E_INVALID, such as
    // 256 where uint8 ends at 255. Two rows are easy to get wrong: 1.5 gives MMSP_E_INVALID, while
    // -1 as the maximum of a string gives MMSP_E_PARSE. In the last row a step of 4294967295 is
    // accepted for a signed type, so the step has an unsigned range of its own.
    const Case cases[] = {
        {"last record a collection", {collection("C"), good, collection("D")}, MMS::MMSP_E_INVALID, nullptr},
        {"two collections in a row", {collection("C"), good, collection("D"), collection("E"), good},
         MMS::MMSP_E_INVALID, "D"},
        {"parameter before the first collection", {good, collection("C"), good}, MMS::MMSP_E_INVALID, nullptr},
        {"step 0", {collection("C"), good, numeric(0x101, "0", "10", "1", "0")}, MMS::MMSP_E_INVALID, "C/Good"},
        {"negative step", {collection("C"), numeric(0x001, "-5", "5", "0", "-1")}, MMS::MMSP_E_INVALID, nullptr},
        {"-1 for an unsigned type", {collection("C"), numeric(0x101, "-1", "10", "1", "1")}, MMS::MMSP_E_INVALID,
         nullptr},
        {"-200 for int8", {collection("C"), numeric(0x001, "-200", "10", "1", "1")}, MMS::MMSP_E_INVALID, nullptr},
        {"256 for uint8", {collection("C"), numeric(0x101, "0", "256", "1", "1")}, MMS::MMSP_E_INVALID, nullptr},
        {"65536 for uint16", {collection("C"), numeric(0x102, "0", "65536", "1", "1")}, MMS::MMSP_E_INVALID, nullptr},
        {"32768 for int16", {collection("C"), numeric(0x002, "0", "32768", "1", "1")}, MMS::MMSP_E_INVALID, nullptr},
        {"2^31 for int32", {collection("C"), numeric(0x004, "0", "2147483648", "1", "1")}, MMS::MMSP_E_INVALID,
         nullptr},
        {"real number", {collection("C"), numeric(0x102, "0", "1.5", "1", "1")}, MMS::MMSP_E_INVALID, nullptr},
        {"bit type", {collection("C"), numeric(0x100, "0", "1", "1", "1")}, MMS::MMSP_E_INVALID, nullptr},
        {"float type", {collection("C"), numeric(0x304, "0", "1", "1", "1")}, MMS::MMSP_E_INVALID, nullptr},
        {"maximum does not read", {collection("C"), numeric(0x101, "0", "ten", "1", "1")}, MMS::MMSP_E_PARSE,
         nullptr},
        {"blank in a number", {collection("C"), numeric(0x101, "0", " 10", "1", "1")}, MMS::MMSP_E_PARSE, nullptr},
        {"missing step", {collection("C"), numeric(0x101, "0", "10", "1", nullptr)}, MMS::MMSP_E_PARSE, nullptr},
        {"number text over 24 characters",
         {collection("C"), numeric(0x104, "0", "0000000000000000000000010", "1", "1")}, MMS::MMSP_E_PARSE, nullptr},
        {"string default longer than its maximum",
         {collection("C"), {"S", 1, 1, 0x201, nullptr, "3", "abcd", nullptr, nullptr}}, MMS::MMSP_E_INVALID,
         nullptr},
        {"string default over 24 characters",
         {collection("C"), {"S", 1, 1, 0x201, nullptr, "64", "abcdefghijklmnopqrstuvwxy", nullptr, nullptr}},
         MMS::MMSP_E_INVALID, nullptr},
        {"negative string maximum", {collection("C"), {"S", 1, 1, 0x201, nullptr, "-1", "", nullptr, nullptr}},
         MMS::MMSP_E_PARSE, nullptr},
        {"category 2", {collection("C"), {"P", 1, 2, 0x101, "0", "1", "0", "1", nullptr}}, MMS::MMSP_E_INVALID,
         nullptr},
        {"array size 0", {collection("C"), {"P", 0, 1, 0x101, "0", "1", "0", "1", nullptr}}, MMS::MMSP_E_INVALID,
         nullptr},
        {"no name", {collection("C"), {nullptr, 1, 1, 0x101, "0", "1", "0", "1", nullptr}}, MMS::MMSP_E_INVALID,
         nullptr},
        {"name of 24 characters", {collection("C"), {longName.c_str(), 1, 1, 0x101, "0", "1", "0", "1", nullptr}},
         MMS::MMSP_E_INVALID, nullptr},
        {"extremes accepted",
         {collection("C"), numeric(0x002, "-32768", "32767", "0", "1"), collection("D"),
          numeric(0x004, "-2147483648", "2147483647", "0", "4294967295")},
         MMS::MMSP_OK, "D/P"},
    };
    // A new field per row keeps the partial root of one failure out of the next. EXPECT lets the
    // remaining rows run, and the trace names the row that failed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FieldPtr field = makeField();
        EXPECT_EQ(c.result, build(field.get(), c.nodes));
        if (c.kept != nullptr) {
            EXPECT_FALSE(fastAddr(field.get(), c.kept).empty());
        }
    }
}

// Spoils one argument per call on the same field, then builds for real on it.
TEST(StructArrayParser, ArgumentsAndExistingRoot)
{
    FieldPtr field = makeField();
    MMS::StructArrayParser parser;
    const unsigned int n = static_cast<unsigned int>(kNodes.size());
    EXPECT_EQ(MMS::MMSP_E_PARAM, parser.createMms(nullptr, kRoot, 7, kNodes.data(), n));
    EXPECT_EQ(MMS::MMSP_E_PARAM, parser.createMms(field.get(), nullptr, 7, kNodes.data(), n));
    EXPECT_EQ(MMS::MMSP_E_PARAM, parser.createMms(field.get(), kRoot, 0, kNodes.data(), n));
    EXPECT_EQ(MMS::MMSP_E_PARAM, parser.createMms(field.get(), kRoot, 7, nullptr, n));
    EXPECT_EQ(MMS::MMSP_E_PARAM, parser.createMms(field.get(), kRoot, 7, kNodes.data(), 0));
    // The second array is optional, but pointer and count must agree: a null pointer with count 1
    // and a real pointer with count 0 are both refused, while leaving both out is fine.
    EXPECT_EQ(MMS::MMSP_E_PARAM, parser.createMms(field.get(), kRoot, 7, kNodes.data(), n, nullptr, 1));
    EXPECT_EQ(MMS::MMSP_E_PARAM, parser.createMms(field.get(), kRoot, 7, kNodes.data(), n, kNodes.data(), 0));

    // Also shows that the refused calls left no root behind, since a root of that name would make
    // this build fail.
    ASSERT_EQ(0u, build(field.get(), kNodes));
    // createRoot refuses the second root of that name (0x80000009).
    EXPECT_EQ(MMS::MMSP_E_INVALID, build(field.get(), kNodes));
    unsigned char status = 0;
    ASSERT_EQ(0u, field->getStatus(&status));
    // The refused second build leaves the finished state of the first one as it was.
    EXPECT_EQ(2, status);
}

TEST(StructArrayParser, CountsAndCodes)
{
    MMS::StructArrayParser parser;
    unsigned int collections = 0;
    unsigned int parameters = 0;
    unsigned int pool = 0;
    ASSERT_EQ(0u, parser.countParams(kNodes.data(), static_cast<unsigned int>(kNodes.size()), &collections,
                                     &parameters, &pool));
    // Only records are counted, so this is 2, where getNodeAddrNum reports 3 for the built root
    // with its top collection.
    EXPECT_EQ(2u, collections);
    EXPECT_EQ(7u, parameters);
    // Each text counts its characters plus one for the terminator, so these four take 3 each, 12
    // in all. Missing units and the empty unit of Pan add nothing.
    EXPECT_EQ(3u + 3u + 3u + 3u, pool);  // "Ch" cut at 16, "dB", "ms", "Hz"

    const MMS::NodeStruct cut = {"S", 1, 1, 0x201, nullptr, "2", "abcdef", nullptr, "msecs"};
    // The default is cut to "ab" and takes 3 with its terminator; the unit is cut to "msec" and
    // takes 5.
    EXPECT_EQ(3u + 5u, parser.countStringSize(cut));  // default cut at its maximum, unit at 4 characters
    const MMS::NodeStruct noMax = {"S", 1, 1, 0x201, nullptr, "y", "abc", nullptr, nullptr};
    // A maximum that doesn't read as a number leaves no length to cut at, and the default then
    // counts as 0.
    EXPECT_EQ(0u, parser.countStringSize(noMax));

    struct CodeCase {
        unsigned int in;
        unsigned int out;
    };
    // Codes without the top bit, such as 0x100, become 0. Listed field errors fold into
    // MMSP_E_FIELD or MMSP_E_INVALID. An error with no mapping, here 0x80000006, passes through,
    // and so do codes that are already MMSP values, so converting twice does no harm.
    const CodeCase codes[] = {
        {0, 0},
        {0x100, 0},
        {0x80000001u, MMS::MMSP_E_FIELD},
        {0x80000003u, MMS::MMSP_E_FIELD},
        {0x80000004u, MMS::MMSP_E_FIELD},
        {0x80000002u, MMS::MMSP_E_INVALID},
        {0x80000008u, MMS::MMSP_E_INVALID},
        {0x80000009u, MMS::MMSP_E_INVALID},
        {0x80000006u, 0x80000006u},
        {MMS::MMSP_E_PARSE, MMS::MMSP_E_PARSE},
        {MMS::MMSP_E_PARAM, MMS::MMSP_E_PARAM},
    };
    for (const CodeCase& c : codes) {
        EXPECT_EQ(c.out, parser.toMmspError(c.in)) << std::hex << c.in;
    }
}

}  // namespace
