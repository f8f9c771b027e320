#include "FileCache/IniFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "zqtest/TempDir.h"

namespace test_ini {

using FILECACHE::IniFile;
using FILECACHE::VDirTreeItem;

namespace {

const uint32_t kFail = 0x80000000u;

typedef std::tuple<std::string, std::string, std::string> Entry;

std::vector<Entry> entries(const IniFile& ini)
{
    std::vector<Entry> out;
    for (auto it = ini.begin(); it != ini.end(); ++it) {
        out.emplace_back(it->first.section, it->first.key, it->second);
    }
    return out;
}

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(tmp.path().empty());
        root = tmp.path();
        path = root + "/test.ini";
    }
    void writeRaw(const std::string& bytes)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::string readRaw()
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    zqtest::TempDir tmp{"zq_ini"};
    std::string root;
    std::string path;
};

TEST_F(IniFileTest, ParsesTheFormat)
{
    const struct {
        const char* name;
        std::string text;
        uint32_t result;
        std::vector<Entry> expected;
    } cases[] = {
        {"lf", "[Setting]\nKey = Value\nOther: x = y\n", 0,
         {Entry{"Setting", "Key", "Value"}, Entry{"Setting", "Other", "x = y"}}},
        {"crlf", "[Setting]\r\nKey = Value\r\nOther: x = y\r\n", 0,
         {Entry{"Setting", "Key", "Value"}, Entry{"Setting", "Other", "x = y"}}},
        {"inner blanks, no last line end", "[ My Section ]\nmy key = 1", 0, {Entry{"My Section", "my key", "1"}}},
        {"key before section", "Key = 1\n[S]\nk = v\n", kFail, {}},
        {"junk after header", "[S]\nk = v\n[T] x\nk = w\n", kFail, {Entry{"S", "k", "v"}}},
        {"comment after header", "[S]  # note\nk = v ; note\n", 0, {Entry{"S", "k", "v"}}},
        {"bom", "\xEF\xBB\xBF[S]\nk=v", 0, {Entry{"S", "k", "v"}}},
        {"later wins", "[S]\nk = 1\nk = 2\n", 0, {Entry{"S", "k", "2"}}},
        {"indented header", "[S]\n [T]\nk = v\n", kFail, {}},
        {"blank line before any header", " \n[S]\n", kFail, {}},
        {"unclosed header", "[abc  \nk = v\n", 0, {Entry{"abc  ", "k", "v"}}},
        {"empty header", "[ ]\nk = v\n", kFail, {}},
        {"no separator", "[S]\nnovalue\nk = \n", 0, {}},
        {"brackets in value", "[S]\nk = [a]=b:c\n", 0, {Entry{"S", "k", "[a]=b:c"}}},
        {"one byte", "a", kFail, {}},
        {"two bytes", "\n\n", 0, {}},
        {"empty", "", 0, {}},
        // Quoted values: whole ones are decoded, anything else reads plainly.
        {"quoted", "[S]\nk = \"a#b;c\" ; note\n", 0, {Entry{"S", "k", "a#b;c"}}},
        {"quoted escapes", "[S]\nk = \"x\\\"y\\\\z\\nw\"\n", 0, {Entry{"S", "k", "x\"y\\z\nw"}}},
        {"unclosed quote", "[S]\nk = \"a#b\n", 0, {Entry{"S", "k", "\"a"}}},
        {"text after quote", "[S]\nk = \"x\" y#z\n", 0, {Entry{"S", "k", "\"x\" y"}}},
        {"unknown escape", "[S]\nk = \"C:\\temp\"\n", 0, {Entry{"S", "k", "\"C:\\temp\""}}},
        {"inner quotes", "[S]\nk = say \"hi\"\n", 0, {Entry{"S", "k", "say \"hi\""}}},
    };
    for (const auto& c : cases) {
        writeRaw(c.text);
        IniFile ini;
        ASSERT_EQ(ini.initialize(root.c_str(), VDirTreeItem::TYPE_FILE, "test.ini"), 0u);
        EXPECT_EQ(ini.readAll(), c.result) << c.name;
        EXPECT_EQ(entries(ini), c.expected) << c.name;
    }
}

TEST_F(IniFileTest, ChunkBoundariesDoNotMatter)
{
    // Long lines cross the 256-byte chunks of readAll; the whole buffer at
    // once must give the same table.
    std::string text = "[Section]\n";
    for (int i = 0; i < 40; ++i) {
        text += "key" + std::to_string(i) + " = " + std::string(static_cast<size_t>(i * 7), 'v') + " # c\n";
    }
    text += "quoted = \"" + std::string(300, ';') + "\"\n";
    writeRaw(text);
    IniFile chunked;
    ASSERT_EQ(chunked.initialize(root.c_str(), VDirTreeItem::TYPE_FILE, "test.ini"), 0u);
    ASSERT_EQ(chunked.readAll(), 0u);

    IniFile whole;
    IniFile::DecodeStatus status = IniFile::STATUS_LINE_START;
    std::string section, key, value;
    ASSERT_EQ(whole.decode(text.data(), static_cast<uint32_t>(text.size()), status, section, key, value, true), 0u);
    EXPECT_EQ(entries(chunked), entries(whole));
    EXPECT_EQ(entries(whole).size(), 40u); // key0 has no value
    EXPECT_STREQ(whole.item("Section", "quoted", nullptr), std::string(300, ';').c_str());
}

TEST_F(IniFileTest, WritesSortedSectionsAndReadsBackEveryValue)
{
    IniFile ini;
    ASSERT_EQ(ini.initialize(root.c_str(), VDirTreeItem::TYPE_FILE, "test.ini"), 0u);
    ASSERT_EQ(ini.addItem("b", "k", "1"), 0u);
    ASSERT_EQ(ini.addItem("a", "z", "2"), 0u);
    ASSERT_EQ(ini.addItem("a", "k", "3"), 0u);
    ASSERT_EQ(ini.writeAll(false), 0u);
    EXPECT_EQ(readRaw(), "[a]\nk = 3\nz = 2\n\n[b]\nk = 1\n");
    ASSERT_EQ(ini.writeAll(true), 0u);
    EXPECT_EQ(readRaw(), "\xEF\xBB\xBF[a]\nk = 3\nz = 2\n\n[b]\nk = 1\n");

    // Values that the plain form would cut, split or trim.
    const char* values[] = {
        "a#b", "x;y", "line1\nline2", "cr\rlf", "\"quoted\"", "  padded  ", "tab\t", "#", "\"",
        "back\\slash", "plain = with: [brackets]", "C:\\new", "\\n", "say \"hi\"",
    };
    IniFile special;
    ASSERT_EQ(special.initialize(root.c_str(), VDirTreeItem::TYPE_FILE, "test.ini"), 0u);
    for (size_t i = 0; i < sizeof(values) / sizeof(values[0]); ++i) {
        ASSERT_EQ(special.addItem("Values", ("k" + std::to_string(i)).c_str(), values[i]), 0u);
    }
    ASSERT_EQ(special.writeAll(false), 0u);
    const std::string text = readRaw();
    EXPECT_NE(text.find("k10 = plain = with: [brackets]\n"), std::string::npos) << text;
    EXPECT_NE(text.find("k9 = back\\slash\n"), std::string::npos) << text;

    IniFile back;
    ASSERT_EQ(back.initialize(root.c_str(), VDirTreeItem::TYPE_FILE, "test.ini"), 0u);
    ASSERT_EQ(back.readAll(), 0u);
    EXPECT_EQ(entries(back), entries(special));
}

TEST_F(IniFileTest, TableOperations)
{
    IniFile ini;
    ASSERT_EQ(ini.initialize(root.c_str(), VDirTreeItem::TYPE_FILE, "test.ini"), 0u);
    EXPECT_EQ(ini.addItem("S", "k", nullptr), kFail);
    EXPECT_EQ(ini.addItem("", "k", "v"), kFail);
    EXPECT_EQ(ini.addItem("S", nullptr, "v"), kFail);
    EXPECT_EQ(ini.addItem(IniFile::IniItem{"S", "k", ""}), kFail);
    EXPECT_EQ(ini.addItem(IniFile::IniItem{"S", "k", "v"}), 0u);
    EXPECT_EQ(ini.addItem("S", "k", "w"), 0u);
    EXPECT_STREQ(ini.item("S", "k", "d"), "w");
    EXPECT_STREQ(ini.item("S", "missing", "d"), "d");
    EXPECT_EQ(ini.item(nullptr, "k", nullptr), nullptr);
    EXPECT_STREQ(ini.item("S", "", "d"), "d");
    EXPECT_TRUE(ini.isExist("S", "k"));
    EXPECT_FALSE(ini.isExist(nullptr, "k"));
    EXPECT_FALSE(ini.isExist("S", ""));
    EXPECT_EQ(ini.removeItem("", "k"), kFail);
    EXPECT_EQ(ini.removeItem("S", "missing"), kFail);
    EXPECT_EQ(ini.removeItem("S", "k"), 0u);
    EXPECT_FALSE(ini.isExist("S", "k"));

    // Ordering is bytewise: capitals first.
    ini.addItem("a", "x", "1");
    ini.addItem("B", "x", "1");
    EXPECT_EQ(ini.begin()->first.section, "B");
    EXPECT_EQ(ini.clear(), 0u);
    EXPECT_EQ(ini.begin(), ini.end());

    EXPECT_EQ(IniFile::trimString("  a b \t", " \t"), "a b");
    EXPECT_EQ(IniFile::trimString(" \t ", " \t"), "");
    EXPECT_TRUE(IniFile::isTagCharacter(' '));
    EXPECT_TRUE(IniFile::isTagCharacter('\t'));
    EXPECT_TRUE(IniFile::isTagCharacter(0x7F));
    EXPECT_TRUE(IniFile::isTagCharacter(0xE3));
    for (unsigned char c : {':', '=', '[', ']', '\r', '\n', '\0'}) {
        EXPECT_FALSE(IniFile::isTagCharacter(c)) << int(c);
    }
}

TEST_F(IniFileTest, MissingFileKeepsTableAndInitializeCreatesIt)
{
    IniFile ini;
    ASSERT_EQ(ini.initialize("", VDirTreeItem::TYPE_FILE, path.c_str()), 0u); // path as the name
    struct stat st;
    EXPECT_EQ(stat(path.c_str(), &st), 0); // created empty
    EXPECT_EQ(ini.readAll(), 0u);
    ini.addItem("S", "k", "v");
    ASSERT_EQ(unlink(path.c_str()), 0);
    EXPECT_EQ(ini.readAll(), kFail);
    EXPECT_STREQ(ini.item("S", "k", nullptr), "v");

    writeRaw("[S]\nk = disk\n");
    EXPECT_EQ(ini.refresh(), 0u);
    EXPECT_STREQ(ini.item("S", "k", nullptr), "disk");
    EXPECT_EQ(ini.initialize("", VDirTreeItem::TYPE_FILE, path.c_str()), 0u);
    EXPECT_EQ(ini.begin(), ini.end());
}

// A file that yields fewer bytes than its size said.
class ShortIniFile : public IniFile {
public:
    uint32_t reads = 0;
    uint32_t endCode = 0;
    uint32_t read(void* buffer, uint32_t size, uint32_t* got) override
    {
        if (++reads > 1) {
            *got = 0;
            return endCode;
        }
        return IniFile::read(buffer, size < 10 ? size : 10, got);
    }
};

TEST_F(IniFileTest, ShortReadEndsTheReading)
{
    writeRaw("[S]\nk = 1\nother = 2\n");
    for (uint32_t endCode : {0u, 1u}) {
        ShortIniFile ini;
        ini.endCode = endCode;
        ASSERT_EQ(ini.initialize(root.c_str(), VDirTreeItem::TYPE_FILE, "test.ini"), 0u);
        EXPECT_EQ(ini.readAll(), kFail);
        EXPECT_EQ(ini.reads, 2u);
        EXPECT_STREQ(ini.item("S", "k", nullptr), "1"); // what was parsed stays
        EXPECT_FALSE(ini.isOpened());
    }
}

} // namespace

}  // namespace test_ini
