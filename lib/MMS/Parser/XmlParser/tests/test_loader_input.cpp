// Inputs of the loader: the number reader, the name check, the arguments
// of both entries, and files that end exactly on a piece boundary.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "LoaderTestUtil.h"

namespace test_loader_input {

using namespace loadertest;

namespace {

// Calls the number reader and the name check directly, then drives both Parse entries with bad
// arguments, tight sizes and inputs of chosen length. Sizes are passed by hand where the bound
// itself is tested: a size that stops before the terminator shortens the text. The file tests
// write into a temporary folder of their own, and the fixture removes the recorded files before
// the folder. Input of whole pieces is loaded both from a file and from memory, as the end of the
// input is found differently in each.
TEST(LoaderNumbers, CnvStrToNumKinds)
{
    struct Case {
        const char* text;
        unsigned int result;
        unsigned int kind;
        // Holds the expected number for the three kinds and is converted to the type of the kind
        // before comparing; unused when a failure is expected.
        double value;
    };
    // Prefixes choose the base: "0x1F" is 31, "x10" is 16 even without the zero, and "017" is
    // octal 15. The suffixes u, UL and f are accepted, while a blank on either side or a leftover
    // such as the "-2" in "1-2" rejects the whole text.
    const Case cases[] = {
        {"0", 0, MMS::NUMBER_UNSIGNED, 0},
        {"42", 0, MMS::NUMBER_UNSIGNED, 42},
        {"+7", 0, MMS::NUMBER_UNSIGNED, 7},
        {"-42", 0, MMS::NUMBER_NEGATIVE, -42},
        {"0x1F", 0, MMS::NUMBER_UNSIGNED, 31},
        {"0X1f", 0, MMS::NUMBER_UNSIGNED, 31},
        {"x10", 0, MMS::NUMBER_UNSIGNED, 16},
        {"017", 0, MMS::NUMBER_UNSIGNED, 15},
        {"12u", 0, MMS::NUMBER_UNSIGNED, 12},
        {"12UL", 0, MMS::NUMBER_UNSIGNED, 12},
        {"1.5", 0, MMS::NUMBER_REAL, 1.5},
        {"-2.5e1", 0, MMS::NUMBER_REAL, -25},
        {"0.5f", 0, MMS::NUMBER_REAL, 0.5},
        {" 5", MMS::MMSP_E_INVALID, 0, 0},
        {"5 ", MMS::MMSP_E_INVALID, 0, 0},
        {"", MMS::MMSP_E_INVALID, 0, 0},
        {"abc", MMS::MMSP_E_INVALID, 0, 0},
        {"1-2", MMS::MMSP_E_INVALID, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        JVariant value;
        // 99 is no number kind, so a kind that was not written cannot match the expected one.
        unsigned int kind = 99;
        // The size includes the terminator. The empty text therefore has size 1 and is reported as
        // no number, not as a bad argument.
        const unsigned int result =
            MMS::cnvStrToNum(c.text, static_cast<unsigned int>(std::strlen(c.text) + 1), &value, &kind);
        EXPECT_EQ(c.result, result);
        if (result == 0) {
            EXPECT_EQ(c.kind, kind);
            if (kind == MMS::NUMBER_REAL) {
                EXPECT_FLOAT_EQ(static_cast<float>(c.value), value.toFloat());
            } else if (kind == MMS::NUMBER_NEGATIVE) {
                EXPECT_EQ(static_cast<int>(c.value), value.toInt32());
            } else {
                EXPECT_EQ(static_cast<unsigned int>(c.value), value.toUInt32());
            }
        }
    }
    JVariant value;
    unsigned int kind = 0;
    EXPECT_EQ(MMS::MMSP_E_PARAM, MMS::cnvStrToNum("1", 2, &value, nullptr));
    EXPECT_EQ(MMS::MMSP_E_PARAM, MMS::cnvStrToNum(nullptr, 2, &value, &kind));
    EXPECT_EQ(MMS::MMSP_E_PARAM, MMS::cnvStrToNum("1", 0, &value, &kind));
    // The size bounds the text.
    ASSERT_EQ(0u, MMS::cnvStrToNum("123", 2, &value, &kind));
    // Size 2 admits only "12" of "123".
    EXPECT_EQ(12u, value.toUInt32());
}

TEST(LoaderNumbers, IsIllegalName)
{
    // The length here leaves out the terminator, unlike the sizes given to the number reader and
    // to Parse.
    EXPECT_EQ(0u, MMS::isIllegalName("Level", 5));
    EXPECT_EQ(0u, MMS::isIllegalName("Lev/el", 3));  // only the first length characters count
    EXPECT_EQ(0u, MMS::isIllegalName("Ab\0/", 4));  // nor those after a terminator
    EXPECT_EQ(MMS::MMSP_E_INVALID, MMS::isIllegalName("a/b", 3));
    EXPECT_EQ(MMS::MMSP_E_INVALID, MMS::isIllegalName("a b", 3));
    EXPECT_EQ(MMS::MMSP_E_INVALID, MMS::isIllegalName("a\tb", 3));
    // Length 1 is a valid argument, but the terminator comes first and the name is empty. Length
    // 0, further down, is an argument error instead.
    EXPECT_EQ(MMS::MMSP_E_INVALID, MMS::isIllegalName("", 1));
    EXPECT_EQ(MMS::MMSP_E_PARAM, MMS::isIllegalName(nullptr, 3));
    EXPECT_EQ(MMS::MMSP_E_PARAM, MMS::isIllegalName("a", 0));
}

TEST(LoaderArguments, RequiredArguments)
{
    FieldPtr field = makeField();
    const char* text = "<function name=\"M\"/>";
    const std::string dir = dataDir();
    // From here on one argument at a time is spoiled while the others stay usable. The size 21 is
    // the 20 characters of the text plus its terminator.
    EXPECT_EQ(MMS::MMSP_E_PARAM, MMS::XmlParser::Parse(nullptr, "d", 2, "R", 2, text, 21, MMS::BUILD_OPTION_FINISH));
    EXPECT_EQ(MMS::MMSP_E_PARAM, MMS::XmlParser::Parse(field.get(), "d", 2, nullptr, 2, text, 21,
                                                       MMS::BUILD_OPTION_FINISH));
    EXPECT_EQ(MMS::MMSP_E_PARAM, MMS::XmlParser::Parse(field.get(), "d", 2, "R", 0, text, 21,
                                                       MMS::BUILD_OPTION_FINISH));
    EXPECT_EQ(MMS::MMSP_E_PARAM, MMS::XmlParser::Parse(field.get(), "d", 2, "R", 2, nullptr, 21,
                                                       MMS::BUILD_OPTION_FINISH));
    EXPECT_EQ(MMS::MMSP_E_PARAM, MMS::XmlParser::Parse(field.get(), "d", 2, "R", 2, text, 0,
                                                       MMS::BUILD_OPTION_FINISH));
    EXPECT_EQ(MMS::MMSP_E_PARAM, MMS::XmlParser::Parse(field.get(), "d", 2, "R", 2, nullptr, 1, "full.xml", 9,
                                                       MMS::BUILD_OPTION_FINISH));
    EXPECT_EQ(MMS::MMSP_E_PARAM, MMS::XmlParser::Parse(field.get(), "d", 2, "R", 2, dir.c_str(), 0, "full.xml", 9,
                                                       MMS::BUILD_OPTION_FINISH));
    EXPECT_EQ(MMS::MMSP_E_PARAM, MMS::XmlParser::Parse(field.get(), "d", 2, "R", 2, dir.c_str(),
                                                       static_cast<unsigned int>(dir.size() + 1), nullptr, 9,
                                                       MMS::BUILD_OPTION_FINISH));
    // With valid arguments, a missing file and a missing folder give the same result.
    EXPECT_EQ(MMS::MMSP_E_OPEN, parseFile(field.get(), dir, "missing.xml"));
    EXPECT_EQ(MMS::MMSP_E_OPEN, parseFile(field.get(), dir + "/nowhere", "full.xml"));

    // Starts at 1, so the 0 below proves that none of the failed calls left a root behind.
    unsigned int roots = 1;
    ASSERT_EQ(0u, field->getRootNum(&roots));
    EXPECT_EQ(0u, roots);

    // Names are bounded by their sizes and kept up to 23 characters; the
    // descriptor name may be absent.
    const std::string rootText = "<function name=\"T\" collections=\"1\" parameters=\"1\"><collections>"
                             "<parameter name=\"P\" type=\"bit\"/></collections></function>";
    const unsigned int size = static_cast<unsigned int>(rootText.size() + 1);
    // The root name has 30 characters and is cut to 23 without an error. One collection is enough
    // in this descriptor, because the top collection is the only one.
    ASSERT_EQ(0u, MMS::XmlParser::Parse(field.get(), nullptr, 0, "RootNameBeyondTwentyThreeChars", 31, rootText.c_str(),
                                        size, MMS::BUILD_OPTION_FINISH));
    char name[32] = {0};
    ASSERT_EQ(0u, field->getRootIdentifier(name, 0));
    EXPECT_STREQ("RootNameBeyondTwentyThr", name);
    // The sizes end before the terminators: 3 admits "des" of "desc" and 2 admits "Cu" of "Cut".
    // The field then knows the root only as "Cu", which the last lookup uses.
    ASSERT_EQ(0u, MMS::XmlParser::Parse(field.get(), "desc", 3, "Cut", 2, rootText.c_str(), size,
                                        MMS::BUILD_OPTION_FINISH));
    ASSERT_EQ(0u, field->getRootIdentifier(name, 1));
    EXPECT_STREQ("Cu", name);
    ASSERT_EQ(0u, field->getDescName(name, "Cu"));
    EXPECT_STREQ("des", name);
}

// Gives each test its own folder, so tests that run at the same time do not share files.
class LoaderFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must be a writable array, since mkdtemp replaces the X characters in place with the name
        // it chose.
        char pattern[] = "/tmp/mmsxmlXXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        folder = pattern;
    }
    void TearDown() override
    {
        // rmdir removes only an empty folder, so the files have to go first.
        for (const std::string& file : files) {
            std::remove((folder + "/" + file).c_str());
        }
        rmdir(folder.c_str());
    }
    void write(const std::string& file, const std::string& text)
    {
        // Binary mode keeps the byte count equal to the text size, which the piece tests depend
        // on. The stream closes when the method returns, so the file is complete before it is
        // loaded.
        std::ofstream out(folder + "/" + file, std::ios::binary);
        out << text;
        files.push_back(file);
    }

    // Kept without a final slash, because the loader puts one between folder and file name.
    std::string folder;
    std::vector<std::string> files;
};

// A size that is a multiple of the piece size ends with an empty last piece.
TEST_F(LoaderFiles, FileOfWholePieces)
{
    // The filler goes inside an XML comment, so the length can be adjusted without changing the
    // tree. Head and tail take 162 characters, which leaves 94 filler characters for one piece of
    // 256.
    const std::string head = "<?xml version=\"1.0\"?>\n<!--";
    const std::string tail = std::string("-->\n<function name=\"Mixing\" collections=\"2\" parameters=\"1\">"
                                         "<collections><parameter name=\"Last\" type=\"uint8_t\"/></collections>"
                                         "</function>");
    for (unsigned int pieces = 1; pieces <= 3; ++pieces) {
        SCOPED_TRACE(pieces);
        const std::size_t size = pieces * MMS::XmlParser::kChunkSize;
        // The filler length is an unsigned difference and would wrap to a huge number if the fixed
        // parts did not fit.
        ASSERT_GT(size, head.size() + tail.size());
        const std::string text = head + std::string(size - head.size() - tail.size(), 'c') + tail;
        ASSERT_EQ(size, text.size());
        const std::string file = "whole" + std::to_string(pieces) + ".xml";
        write(file, text);

        FieldPtr field = makeField();
        EXPECT_EQ(0u, parseFile(field.get(), folder, file));
        // The parameter stands at the very end of the text, so finding it shows that the last full
        // piece was parsed.
        EXPECT_TRUE(hasNode(field.get(), "Mixing", "Last"));
        FieldPtr fromText = makeField();
        EXPECT_EQ(0u, parseText(fromText.get(), text));
        EXPECT_TRUE(hasNode(fromText.get(), "Mixing", "Last"));
    }
    // Missing end tag: the file ends with the document open.
    write("open.xml", "<function name=\"Mixing\" collections=\"2\"><collections>");
    FieldPtr field = makeField();
    EXPECT_EQ(MMS::MMSP_E_PARSE, parseFile(field.get(), folder, "open.xml"));
    // An empty file is no document.
    write("empty.xml", "");
    // The field can be used again here, since an empty file never reaches a function element that
    // could clash with an earlier root.
    EXPECT_EQ(MMS::MMSP_E_PARSE, parseFile(field.get(), folder, "empty.xml"));
}

}  // namespace

}  // namespace test_loader_input
