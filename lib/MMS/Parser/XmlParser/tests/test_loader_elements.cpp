// Element-level rules of the loader: attribute texts, versions, names,
// nesting depth, node counts, and how failures of nodes and of the
// document reach the result.
#include <gtest/gtest.h>

#include "LoaderTestUtil.h"

namespace test_loader_elements {

using namespace loadertest;

namespace {

// Builds small descriptors as text, loads them into a real field and checks the result code, the
// build status and the resulting tree. Parameter texts are joined into a body, which is then
// wrapped in the function and collections elements. The loads finish the build unless a test
// passes another option, so the tree can be read straight after the load. Nodes are looked up by
// string address first, and the fast address found that way is used for reading. The table-driven
// tests make a new field for each case, because a second root of the same name in one field fails.
const char* const kRoot = "Mixing";

// The second argument replaces the whole attribute list of the function element, so a caller that
// passes it must repeat the name and the node counts. The default leaves room for 10 collections,
// the top one included, and 20 parameters.
std::string descriptor(const std::string& body,
                       const std::string& function = "name=\"Mixing\" collections=\"10\" parameters=\"20\" "
                                                     "stringsize=\"256\"")
{
    return "<?xml version=\"1.0\"?>\n<function " + function + ">\n<collections>\n" + body +
           "</collections>\n</function>\n";
}

// The texts are inserted unescaped, so they must be valid inside XML as they stand. An empty type
// still writes type="", which is how the tests ask for a parameter without a usable type.
std::string parameter(const std::string& name, const std::string& type, const std::string& inner = "")
{
    return "<parameter name=\"" + name + "\" type=\"" + type + "\">" + inner + "</parameter>\n";
}

unsigned int rootCount(MMS::IField* field)
{
    // Starts at a value no test expects, so a count that was never written cannot pass for 0 or 1.
    unsigned int count = 0xFFFFFFFFu;
    EXPECT_EQ(0u, field->getRootNum(&count));
    return count;
}

unsigned char fieldStatus(MMS::IField* field)
{
    // The tests expect 1 while the build is open and 2 once it is finished; starting from 0 keeps
    // an unwritten status apart from both.
    unsigned char status = 0;
    EXPECT_EQ(0u, field->getStatus(&status));
    return status;
}

// The attribute of a parameter under the top collection, invalid when absent.
JVariant attribute(MMS::IField* field, const char* name, char which)
{
    std::vector<unsigned int> nodes = fastAddr(field, kRoot, name);
    JVariant value;
    // ADD_FAILURE records the failure without ending the test, so a value still has to be returned
    // and the remaining checks run.
    if (nodes.empty()) {
        ADD_FAILURE() << "no parameter " << name;
        return value;
    }
    const unsigned int depth = static_cast<unsigned int>(nodes.size());
    unsigned int result = 0;
    // The letters are n for minimum, x for maximum, d for default and s for step; any other letter
    // reads the nominal value.
    switch (which) {
    case 'n': result = field->getPrmMinFast(&value, kRoot, nodes.data(), depth); break;
    case 'x': result = field->getPrmMaxFast(&value, kRoot, nodes.data(), depth); break;
    case 'd': result = field->getPrmDefFast(&value, kRoot, nodes.data(), depth); break;
    case 's': result = field->getPrmStepFast(&value, kRoot, nodes.data(), depth); break;
    default: result = field->getPrmNominalFast(&value, kRoot, nodes.data(), depth); break;
    }
    // The top bit marks a failure. The value is invalidated then, so a failed read looks the same
    // to the caller as an attribute that was not set.
    if ((result & 0x80000000u) != 0) {
        value.invalid();
    }
    return value;
}

TEST(LoaderAttributes, TextsAreReadByTheParameterType)
{
    // Each parameter carries one rule, and a rejected text sits beside an accepted one where
    // possible. In Blank, for example, the minimum " 5" is refused for its leading blank while the
    // maximum 10 of the same node must survive.
    const std::string body =
        parameter("Blank", "int16_t", "<minimum> 5</minimum><maximum>10</maximum>") +
        parameter("Twice", "uint8_t", "<default>3</default><default>4</default>") +
        parameter("LongUnit", "uint8_t", "<unit>abcdefghijklmnopqrstuvwxyz1234</unit>") +
        parameter("StrNeg", "string", "<maximum>-1</maximum>") +
        parameter("Str", "string",
                  "<minimum>1</minimum><maximum>32</maximum><default> a b </default><step>1</step>"
                  "<nominal>nom</nominal>") +
        parameter("FloatInt", "float", "<minimum>1</minimum><maximum>2.0</maximum><step>-0.5</step>") +
        parameter("UnsignedNeg", "uint8_t", "<minimum>-1</minimum><step>0x2</step>") +
        parameter("SignedStep", "int8_t", "<minimum>-5</minimum><step>-1</step>") +
        parameter("BadScale", "uint8_t", "<scaling>abc</scaling><kind>-2</kind>") +
        parameter("Nested", "uint8_t", "<maximum>1<b>9</b>3</maximum><other>7</other>") +
        parameter("Empty", "uint8_t", "<maximum></maximum>") +
        "<parameter name=\"ZeroArray\" type=\"bit\" arraysize=\"0\"/>"
        "<parameter name=\"BadArray\" type=\"bit\" arraysize=\"-3\"/>"
        "<collection name=\"ZeroColl\" arraysize=\" 2\"><parameter name=\"In\" type=\"bit\" arraysize=\"0x10\"/>"
        "</collection>";
    FieldPtr field = makeField();
    ASSERT_EQ(0u, parseText(field.get(), descriptor(body)));  // rejected attribute texts fail nothing

    EXPECT_FALSE(attribute(field.get(), "Blank", 'n').isValid());
    EXPECT_EQ(10, attribute(field.get(), "Blank", 'x').toInt32());
    // The first of two default elements wins: 3 is kept and the later 4 is ignored.
    EXPECT_EQ(3u, attribute(field.get(), "Twice", 'd').toUInt32());
    EXPECT_EQ(0u, attribute(field.get(), "StrNeg", 'x').toUInt32());  // a string without maximum holds none
    EXPECT_EQ(32u, attribute(field.get(), "Str", 'x').toUInt32());
    // A string parameter takes a maximum, here 32, but its minimum text is dropped although "1" is
    // a good number.
    EXPECT_FALSE(attribute(field.get(), "Str", 'n').isValid());
    // A float takes only texts that read as real numbers: "1" is an integer and is dropped, "2.0"
    // is kept. The step -0.5 is real but negative, and is dropped for that.
    EXPECT_FALSE(attribute(field.get(), "FloatInt", 'n').isValid());
    EXPECT_FLOAT_EQ(2.0f, attribute(field.get(), "FloatInt", 'x').toFloat());
    EXPECT_FALSE(attribute(field.get(), "FloatInt", 's').isValid());
    // The sign is judged by the parameter type: -1 is refused as a minimum of uint8_t, while
    // int8_t accepts -5 below. A negative step is refused for the signed type too.
    EXPECT_FALSE(attribute(field.get(), "UnsignedNeg", 'n').isValid());
    EXPECT_EQ(2u, attribute(field.get(), "UnsignedNeg", 's').toUInt32());
    EXPECT_EQ(-5, attribute(field.get(), "SignedStep", 'n').toInt32());
    EXPECT_FALSE(attribute(field.get(), "SignedStep", 's').isValid());
    // The pieces "1" and "3" around the child element are joined to 13; the 9 inside it does not
    // count.
    EXPECT_EQ(13u, attribute(field.get(), "Nested", 'x').toUInt32());  // text of a child element is not collected
    EXPECT_FALSE(attribute(field.get(), "Empty", 'x').isValid());

    std::vector<unsigned int> nodes = fastAddr(field.get(), kRoot, "Str");
    JVariant current;
    const unsigned int element[1] = {0};
    // The finished build has made the default the current value, so the default text can be
    // checked here. Its outer blanks are kept, unlike those of a number, which make the text
    // invalid.
    ASSERT_EQ(0u, field->getPrmFast(&current, nullptr, kRoot, nodes.data(), element, 1, 0, 0));
    EXPECT_STREQ(" a b ", current.toString());

    nodes = fastAddr(field.get(), kRoot, "LongUnit");
    char unit[64] = {0};
    ASSERT_EQ(0u, field->getPrmUnitFast(unit, kRoot, nodes.data(), 1));
    // The unit text of 30 characters is cut to its first 23 and does not fail the load.
    EXPECT_STREQ("abcdefghijklmnopqrstuvw", unit);

    // An array size that is 0 or no non-negative integer becomes 1.
    for (const char* name : {"ZeroArray", "BadArray", "ZeroColl"}) {
        nodes = fastAddr(field.get(), kRoot, name);
        // Starts at 0, so the expected 1 must come from the field.
        unsigned int size = 0;
        ASSERT_EQ(0u, field->getNodeArraySizeFast(&size, kRoot, nodes.data(), 1)) << name;
        EXPECT_EQ(1u, size) << name;
    }
    // The address has two parts, the collection and its parameter, hence depth 2 below. The size
    // "0x10" shows that hexadecimal is accepted: 16.
    nodes = fastAddr(field.get(), kRoot, "ZeroColl/In");
    unsigned int arraySize = 0;
    ASSERT_EQ(0u, field->getNodeArraySizeFast(&arraySize, kRoot, nodes.data(), 2));
    EXPECT_EQ(16u, arraySize);

    nodes = fastAddr(field.get(), kRoot, "BadScale");
    unsigned int value = 0;
    ASSERT_EQ(0u, field->getPrmScalingFast(&value, kRoot, nodes.data(), 1));
    // Unusable texts leave the fallback values: 1 for scaling "abc" and 0 for kind "-2".
    EXPECT_EQ(1u, value);
    ASSERT_EQ(0u, field->getPrmKindFast(&value, kRoot, nodes.data(), 1));
    EXPECT_EQ(0u, value);
}

TEST(LoaderAttributes, VersionForms)
{
    // The accepted form is three groups of two digits joined by dots, optionally followed by
    // exactly one space and a letter. Leading blanks are skipped and only the first letter is
    // kept, so " \t10.20.30 Zyx" is recorded as "10.20.30 Z". Anything else records no version,
    // but the load still succeeds.
    struct Case {
        const char* attribute;
        const char* recorded;  // empty: none
    };
    const Case cases[] = {
        {"01.02.03", "01.02.03"},     {"01.02.03 b", "01.02.03 b"}, {" \t10.20.30 Zyx", "10.20.30 Z"},
        {"1.2.3", ""},                {"01.02.03x", ""},            {"01.02.03 ", ""},
        {"01.02.03  b", ""},          {"01.02.3", ""},              {"01-02-03", ""},
        {"01.02.03 1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute);
        FieldPtr field = makeField();
        const std::string function = std::string("name=\"Mixing\" collections=\"2\" parameters=\"1\" version=\"") +
                                     c.attribute + "\"";
        ASSERT_EQ(0u, parseText(field.get(), descriptor(parameter("P", "uint8_t"), function)));
        char version[32] = {0};
        ASSERT_EQ(0u, field->getDescVersion(version, kRoot));
        EXPECT_STREQ(c.recorded, version);
    }
}

// Nodes that cannot be added are left out, their siblings still are, and
// the load reports the failure.
TEST(LoaderNodes, NodesLeftOutFailTheLoad)
{
    // Both addresses are relative to the top collection and use "/" between levels. That is why
    // the case of the name "a/b" looks for "a": the full name would be read as a path of two
    // nodes.
    struct Case {
        const char* what;
        std::string body;
        std::string function;
        const char* missing;  // left out
        const char* present;  // still added
    };
    // Ample counts, so that the cases using them fail for the name, type or depth and not for lack
    // of room.
    const std::string counts = "name=\"Mixing\" collections=\"10\" parameters=\"20\" stringsize=\"64\"";
    // The limits are tested at their edge. A name of 23 characters is added and one of 24 is not;
    // four collection levels below the top one are accepted and the fifth is not. With
    // collections="2" the top collection takes one place and A the other, so B finds none. A
    // string pool of 3 cannot hold the default "abcdef", so S is left out while P, which needs no
    // text, is added.
    const Case cases[] = {
        {"no type", parameter("NoType", "") + parameter("Sibling", "uint8_t"), counts, "NoType", "Sibling"},
        {"type letter case", parameter("Upper", "Int8_t") + parameter("Sibling", "uint8_t"), counts, "Upper",
         "Sibling"},
        {"unknown type", parameter("Odd", "int64_t") + parameter("Sibling", "uint8_t"), counts, "Odd", "Sibling"},
        {"24-character parameter name",
         parameter("abcdefghijklmnopqrstuvwx", "uint8_t") + parameter("abcdefghijklmnopqrstuvw", "uint8_t"), counts,
         "abcdefghijklmnopqrstuvwx", "abcdefghijklmnopqrstuvw"},
        {"24-character collection name",
         "<collection name=\"abcdefghijklmnopqrstuvwx\">" + parameter("In", "uint8_t") + "</collection>" +
             parameter("Sibling", "uint8_t"),
         counts, "abcdefghijklmnopqrstuvwx", "Sibling"},
        {"name with slash", parameter("a/b", "uint8_t") + parameter("Sibling", "uint8_t"), counts, "a", "Sibling"},
        {"name with inner blank", parameter("a b", "uint8_t") + parameter("Sibling", "uint8_t"), counts, "a b",
         "Sibling"},
        {"fifth collection level",
         "<collection name=\"L1\"><collection name=\"L2\"><collection name=\"L3\"><collection name=\"L4\">" +
             parameter("Deep", "uint8_t") + "<collection name=\"L5\">" + parameter("TooDeep", "uint8_t") +
             "</collection></collection></collection></collection></collection>",
         counts, "L1/L2/L3/L4/L5", "L1/L2/L3/L4/Deep"},
        {"too few collections",
         "<collection name=\"A\">" + parameter("P", "uint8_t") + "</collection><collection name=\"B\">" +
             parameter("Q", "uint8_t") + "</collection>",
         "name=\"Mixing\" collections=\"2\" parameters=\"20\"", "B", "A/P"},
        {"too few parameters", parameter("P", "uint8_t") + parameter("Q", "uint8_t"),
         "name=\"Mixing\" collections=\"2\" parameters=\"1\"", "Q", "P"},
        {"string pool too small",
         parameter("S", "string", "<maximum>8</maximum><default>abcdef</default>") + parameter("P", "uint8_t"),
         "name=\"Mixing\" collections=\"2\" parameters=\"5\" stringsize=\"3\"", "S", "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FieldPtr field = makeField();
        EXPECT_EQ(MMS::MMSP_E_INVALID, parseText(field.get(), descriptor(c.body, c.function)));
        EXPECT_EQ(2, fieldStatus(field.get()));  // the build was finished all the same
        EXPECT_FALSE(hasNode(field.get(), kRoot, c.missing));
        EXPECT_TRUE(hasNode(field.get(), kRoot, c.present));
    }
}

TEST(LoaderNodes, LogLineNamesTheNodeLeftOut)
{
    FieldPtr field = makeField();
    // The loader's log line goes to standard output, so capturing must start before the load and
    // end before the log can be searched.
    testing::internal::CaptureStdout();
    const unsigned int result =
        parseText(field.get(), descriptor(parameter("Untyped", "") + parameter("Good", "uint8_t")));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(MMS::MMSP_E_INVALID, result);
    EXPECT_NE(std::string::npos, log.find("[E]"));
    EXPECT_NE(std::string::npos, log.find("parameter \"Untyped\""));
    // Only the node left out may be named; the sibling that was added must not appear.
    EXPECT_EQ(std::string::npos, log.find("\"Good\""));
}

TEST(LoaderDocument, FailuresOfTheDocument)
{
    // The number of roots tells how far the load came: 0 means that no root was created, 1 that it
    // was created and stays in the field even if a later step failed.
    struct Case {
        const char* what;
        std::string text;
        unsigned int result;
        unsigned int roots;
    };
    const std::string good = descriptor(parameter("P", "uint8_t"), "name=\"Mixing\" collections=\"2\" parameters=\"1\"");
    // The name attribute of the function element is checked although the root is named by the
    // argument "Mixing", so "a/b" fails the load before a root exists. The empty text is passed
    // with size 1 for its terminator, which makes it a parse failure and not an argument error. A
    // collections element inside info is skipped with its parent, so only the one directly below
    // function supplies nodes.
    const Case cases[] = {
        {"document element is not function",
         "<root><function name=\"Mixing\" collections=\"2\" parameters=\"1\"><collections>" +
             parameter("P", "uint8_t") + "</collections></function></root>",
         MMS::MMSP_E_PARSE, 0},
        {"empty text", "", MMS::MMSP_E_PARSE, 0},
        {"invalid function name", descriptor(parameter("P", "uint8_t"), "name=\"a/b\" collections=\"2\""),
         MMS::MMSP_E_PARSE, 0},
        {"function name of 24 characters",
         descriptor(parameter("P", "uint8_t"), "name=\"abcdefghijklmnopqrstuvwx\" collections=\"2\""),
         MMS::MMSP_E_PARSE, 0},
        {"no function name", descriptor(parameter("P", "uint8_t"), "collections=\"2\""), MMS::MMSP_E_PARSE, 0},
        {"malformed before function", "<?xml version=\"1.0\"?><function name=\"Mixing\"", MMS::MMSP_E_PARSE, 0},
        // A root without parameters cannot build its memory: finishBuild fails.
        {"function without collections",
         "<function name=\"Mixing\" collections=\"2\" parameters=\"1\"><other/></function>", MMS::MMSP_E_FIELD, 1},
        {"unknown elements are skipped",
         "<function name=\"Mixing\" collections=\"2\" parameters=\"1\"><info><collections/></info><collections>"
         "<note>x</note>" +
             parameter("P", "uint8_t") + "</collections></function>",
         MMS::MMSP_OK, 1},
        {"well formed", good, MMS::MMSP_OK, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FieldPtr field = makeField();
        EXPECT_EQ(c.result, parseText(field.get(), c.text));
        EXPECT_EQ(c.roots, rootCount(field.get()));
    }
}

TEST(LoaderDocument, MalformedHalfWayStillFinishesTheBuild)
{
    std::string body;
    for (int i = 0; i < 20; ++i) {
        body += parameter("P" + std::to_string(i), "uint16_t", "<maximum>100</maximum>");
    }
    std::string text = descriptor(body, "name=\"Mixing\" collections=\"2\" parameters=\"40\"");
    const std::size_t cut = text.find("<parameter name=\"P12\"");
    // The error must lie beyond the first two pieces of 256 bytes, so that nodes from earlier
    // pieces are already in the field when Expat reports it. The twelve parameters before the cut
    // take about 72 characters each, over 860 in all.
    ASSERT_GT(cut, 2 * MMS::XmlParser::kChunkSize);
    // An end tag that matches no open element makes the document malformed exactly before P12.
    text = text.substr(0, cut) + "</wrong>" + text.substr(cut);

    FieldPtr field = makeField();
    EXPECT_EQ(MMS::MMSP_E_PARSE, parseText(field.get(), text));
    EXPECT_EQ(2, fieldStatus(field.get()));  // finishBuild ran
    EXPECT_TRUE(hasNode(field.get(), kRoot, "P0"));
    // Nodes read before the error stay in the tree, and nothing after it is added.
    EXPECT_FALSE(hasNode(field.get(), kRoot, "P19"));
}

TEST(LoaderDocument, SecondRootOfTheSameNameFails)
{
    const std::string text = descriptor(parameter("P", "uint8_t"), "name=\"Mixing\" collections=\"2\" parameters=\"1\"");
    FieldPtr field = makeField();
    ASSERT_EQ(0u, parseText(field.get(), text));
    // The function element fails because the root name is taken, which is reported as a parse
    // failure. The first root stays, and the field is left in the finished state.
    EXPECT_EQ(MMS::MMSP_E_PARSE, parseText(field.get(), text));
    EXPECT_EQ(1u, rootCount(field.get()));
    EXPECT_EQ(2, fieldStatus(field.get()));
    // Another root name is a second root of the same field.
    EXPECT_EQ(0u, parseText(field.get(), text, "Other"));
    EXPECT_EQ(2u, rootCount(field.get()));
}

TEST(LoaderBuildOptions, EachOptionDrivesTheBuildPhase)
{
    const std::string text = descriptor(parameter("P", "uint8_t", "<default>9</default>"),
                                        "name=\"Mixing\" collections=\"2\" parameters=\"1\"");
    {
        // Option 0: the caller runs the build phase.
        FieldPtr field = makeField();
        // Without an open build phase the root cannot be created, and option 0 does not open one.
        // After startBuild the same text loads.
        EXPECT_EQ(MMS::MMSP_E_PARSE, parseText(field.get(), text, kRoot, MMS::BUILD_OPTION_NONE));
        ASSERT_EQ(0u, field->startBuild());
        EXPECT_EQ(0u, parseText(field.get(), text, "Second", MMS::BUILD_OPTION_NONE));
        // The load leaves the phase open, so the caller has to call finishBuild.
        EXPECT_EQ(1, fieldStatus(field.get()));
        ASSERT_EQ(0u, field->finishBuild(1));
        EXPECT_TRUE(hasNode(field.get(), "Second", "P"));
    }
    {
        FieldPtr field = makeField();
        EXPECT_EQ(0u, parseText(field.get(), text, kRoot, MMS::BUILD_OPTION_START));
        // This option opens the phase but does not close it.
        EXPECT_EQ(1, fieldStatus(field.get()));
    }
    {
        FieldPtr field = makeField();
        EXPECT_EQ(0u, parseText(field.get(), text, kRoot, MMS::BUILD_OPTION_LINK));
        EXPECT_EQ(1, fieldStatus(field.get()));
        // The argument is 0 here, unlike the loader's own finishBuild(1), so the default read
        // below is credited to the link step.
        ASSERT_EQ(0u, field->finishBuild(0));
        JVariant value;
        // P is the first node of the top collection, so its fast address is the single index 0.
        const unsigned int node[1] = {0};
        const unsigned int element[1] = {0};
        ASSERT_EQ(0u, field->getPrmFast(&value, nullptr, kRoot, node, element, 1, 0, 0));
        EXPECT_EQ(9u, value.toUInt32());  // linkBuild(1) wrote the defaults
    }
    {
        FieldPtr field = makeField();
        EXPECT_EQ(0u, parseText(field.get(), text, kRoot, MMS::BUILD_OPTION_FINISH));
        EXPECT_EQ(2, fieldStatus(field.get()));
    }
}

}  // namespace

}  // namespace test_loader_elements
