// The values that pages, link nodes and the panel write into the tree, from
// example_values.txt beside this file: each one is stored and read back
// unchanged (neither clipped to the range nor rounded to the step), the
// listed defaults are what a fresh tree holds, and values beyond what the
// pages use are not stored as written. Beside them: values of the narrower
// shapes that older files hold still import.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "DescriptorTestSupport.h"
#include "jlib/JVariant.h"

using desctest::FieldPtr;

namespace {

// One parsed line: where a value goes and what is expected of it there. path and indices run in
// step, one index for each path level, and isText picks between text and number. The two flags
// come from a leading "=" or "!", so at most one of them is set.
struct Example {
    int line = 0;
    bool isDefault = false;
    bool isRefused = false;
    std::string root;
    std::string path;  // names only, "InputChannel/Input/GainOffset"
    std::vector<unsigned int> indices;
    bool isText = false;
    std::string text;
    int64_t number = 0;
};

// Makes a failed check point at its line, as in "example_values.txt:12
// /Mixing/InputChannel/Input/GainOffset". The indices are left out; the line number leads to them.
std::ostream& operator<<(std::ostream& out, const Example& e)
{
    return out << "example_values.txt:" << e.line << " /" << e.root << "/" << e.path;
}

// "/Root/Name:i/Name:j" into the root, the plain path and the indices;
// false when a level has no index.
bool splitAddress(const std::string& address, Example& e)
{
    // "/Mixing/InputChannel:7/Input:0/GainOffset:0" gives the root "Mixing", the path
    // "InputChannel/Input/GainOffset" and the indices 7, 0, 0. When the result is false, e may be
    // partly filled and must not be used.
    if (address.size() < 2 || address[0] != '/') {
        return false;
    }
    std::stringstream levels(address.substr(1));
    std::string level;
    if (!std::getline(levels, e.root, '/')) {
        return false;
    }
    while (std::getline(levels, level, '/')) {
        const std::size_t colon = level.find(':');
        // A colon with nothing behind it counts as no index, just like a missing colon.
        if (colon == std::string::npos || colon + 1 >= level.size()) {
            return false;
        }
        e.path += (e.path.empty() ? "" : "/") + level.substr(0, colon);
        e.indices.push_back(static_cast<unsigned int>(std::strtoul(level.c_str() + colon + 1, nullptr, 10)));
    }
    // A bare root such as "/Mixing" has no levels and names no parameter, so it is turned down
    // too.
    return !e.indices.empty();
}

// Keeps the examples in file order. A line that cannot be parsed adds an entry to errors and
// reading goes on, so one run reports all bad lines together.
std::vector<Example> readExamples(std::vector<std::string>& errors)
{
    std::vector<Example> out;
    std::ifstream in(desctest::sourceDir() + "/resources/tests/example_values.txt");
    if (!in) {
        errors.push_back("example_values.txt cannot be read");
        return out;
    }
    std::string raw;
    for (int line = 1; std::getline(in, raw); ++line) {
        std::stringstream words(raw);
        std::string address;
        // Blank lines fail the extraction and are skipped together with "#" lines; the loop header
        // still counts them, so reported line numbers match the file.
        if (!(words >> address) || address[0] == '#') {
            continue;
        }
        Example e;
        e.line = line;
        // The mark has to be a word of its own, with a blank before the address. Written as
        // "=/Mixing/...", it would be taken for an address and fail for lack of a leading slash.
        if (address == "=" || address == "!") {
            e.isDefault = address == "=";
            e.isRefused = address == "!";
            words >> address;
        }
        std::string value;
        // Takes the rest of the line rather than one word, so that quoted text may contain blanks.
        std::getline(words >> std::ws, value);
        if (!splitAddress(address, e) || value.empty()) {
            errors.push_back("example_values.txt:" + std::to_string(line) + " cannot be read");
            continue;
        }
        if (value[0] == '"') {
            // The last quote closes the text, so quotes inside it survive and anything behind it
            // is dropped. For "ab" the closing quote is at 3 and two characters are taken; a lone
            // quote is found at 0 and gives an empty text.
            const std::size_t close = value.rfind('"');
            e.isText = true;
            e.text = value.substr(1, close > 0 ? close - 1 : 0);
        } else {
            char* end = nullptr;
            // Base 0 accepts hexadecimal as well: "0x10" is 16, and a leading zero means octal, so
            // "010" is 8. The 64-bit result holds both negative values and the full unsigned
            // 32-bit range.
            e.number = std::strtoll(value.c_str(), &end, 0);
            // strtoll leaves end at the start when it finds no digits, which tells a missing
            // number from a real 0.
            if (end == value.c_str()) {
                errors.push_back("example_values.txt:" + std::to_string(line) + ": no value");
                continue;
            }
        }
        out.push_back(e);
    }
    return out;
}

// The path length counts the terminating zero, while the number of indices is the depth of the
// address. getValue must address the parameter in the same way, or the read would not check what
// was written.
unsigned int setValue(MMS::IField* field, const Example& e, const JVariant& value)
{
    return field->setPrm(value, e.root.c_str(), e.path.c_str(), static_cast<unsigned int>(e.path.size() + 1),
                         e.indices.data(), static_cast<unsigned int>(e.indices.size()), 0, 0, 0, 0, nullptr);
}

unsigned int getValue(MMS::IField* field, const Example& e, JVariant* value)
{
    return field->getPrm(value, nullptr, e.root.c_str(), e.path.c_str(), static_cast<unsigned int>(e.path.size() + 1),
                         e.indices.data(), static_cast<unsigned int>(e.indices.size()), 0, 0);
}

// Widens to 64 bits by the stored type, so an unsigned 4294967295 stays that number and does not
// turn into -1 when compared with Example::number.
int64_t numberOf(const JVariant& v)
{
    return v.getType() == JVariant::TYPE_UINT32 ? static_cast<int64_t>(v.toUInt32()) : static_cast<int64_t>(v.toInt32());
}

// Negative numbers go in as signed and all others as unsigned, so values above 2147483647 keep
// their sign. The text size includes the terminating zero.
JVariant variantOf(const Example& e)
{
    if (e.isText) {
        return JVariant(e.text.c_str(), static_cast<unsigned int>(e.text.size() + 1));
    }
    if (e.number < 0) {
        return JVariant(static_cast<int>(e.number));
    }
    return JVariant(static_cast<unsigned int>(e.number));
}

// Loads a root's field on first use and owns it from then on. The returned pointers are valid as
// long as this object lives.
class Fields {
public:
    MMS::IField* of(const std::string& root)
    {
        // Looked up first because the arguments of emplace are evaluated even when the key exists,
        // which would load the root again. A null load result is kept as well, and callers check
        // for it.
        auto at = m_fields.find(root);
        if (at == m_fields.end()) {
            at = m_fields.emplace(root, desctest::loadRoot(desctest::rowOf(root.c_str()))).first;
        }
        return at->second.get();
    }

private:
    std::map<std::string, FieldPtr> m_fields;
};

TEST(ExampleValues, AreStoredAndReadBackUnchanged)
{
    std::vector<std::string> errors;
    const std::vector<Example> examples = readExamples(errors);
    for (const std::string& error : errors) {
        ADD_FAILURE() << error;
    }
    // Without this an empty list would pass, since the loops below would have nothing to check.
    ASSERT_GT(examples.size(), 50u);
    // Defaults first, each root fresh from its file.
    {
        // A separate set of fields that nothing writes to, so the reads show what loading alone
        // put there. Examples without the "=" mark wait for the second loop.
        Fields fresh;
        for (const Example& e : examples) {
            if (!e.isDefault) {
                continue;
            }
            MMS::IField* field = fresh.of(e.root);
            ASSERT_NE(field, nullptr) << e;
            JVariant read;
            ASSERT_FALSE(desctest::failed(getValue(field, e, &read))) << e << ": no such parameter";
            if (e.isText) {
                EXPECT_STREQ(read.toString(), e.text.c_str()) << e;
            } else {
                EXPECT_EQ(numberOf(read), e.number) << e;
            }
        }
    }
    // Loaded anew for the writes. Examples of one root share a field, so each is written on top of
    // the earlier ones and read back at once.
    Fields fields;
    for (const Example& e : examples) {
        if (e.isDefault) {
            continue;
        }
        MMS::IField* field = fields.of(e.root);
        ASSERT_NE(field, nullptr) << e;
        // Lines marked "!" must also be accepted by the call; what is checked for them is that the
        // value read back differs from the one written.
        const unsigned int written = setValue(field, e, variantOf(e));
        EXPECT_FALSE(desctest::failed(written)) << e << ": refused (0x" << std::hex << written << ")";
        JVariant read;
        if (desctest::failed(getValue(field, e, &read))) {
            ADD_FAILURE() << e << ": no such parameter";
            continue;
        }
        if (e.isRefused) {
            EXPECT_NE(numberOf(read), e.number) << e << ": stored a value that no page or node writes";
        } else if (e.isText) {
            // A null string counts as empty here, so an example with the value "" passes either
            // way.
            EXPECT_STREQ(read.toString() != nullptr ? read.toString() : "", e.text.c_str()) << e;
        } else {
            EXPECT_EQ(numberOf(read), e.number) << e;
        }
    }
}

// ---------------------------------------------------------------------------
// Older files: a field of the older, narrower shape exports its values and
// the current tree imports them, as a project or scene file's field block.

std::string tempFolder()
{
    // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/zq_example_values_XXXXXX";
    const char* made = mkdtemp(pattern);
    return made != nullptr ? made : "";
}

FieldPtr loadFrom(const std::string& folder, const char* root, const char* file)
{
    FieldPtr field = desctest::newField();
    // Drops the four characters of ".xml": "mms_Mixing.xml" becomes the descriptor name
    // "mms_Mixing".
    const std::string desc = std::string(file).substr(0, std::strlen(file) - 4);
    if (!field || MMS::XmlParser::Parse(field.get(), desc.c_str(), static_cast<unsigned int>(desc.size() + 1), root,
                                        static_cast<unsigned int>(std::strlen(root) + 1), folder.c_str(),
                                        static_cast<unsigned int>(folder.size() + 1), file,
                                        static_cast<unsigned int>(std::strlen(file) + 1),
                                        MMS::BUILD_OPTION_FINISH) != MMS::MMSP_OK) {
        return nullptr;
    }
    return field;
}

// Works in two passes: ask for the size, then export into a buffer of that size. A nonzero status
// from either call gives an empty block, which the caller treats as failure.
std::vector<unsigned char> exportAll(MMS::IField* field, const char* root)
{
    unsigned int size = 0;
    if (field->getExportDataSizeFast(&size, root, nullptr, 0, 1) != 0) {
        return {};
    }
    std::vector<unsigned char> block(size);
    unsigned int written = 0;
    unsigned char setTag = 0;
    const unsigned int zero[5] = {0};
    if (field->exportDataFast(block.data(), &written, size, root, nullptr, zero, 0, 1, 0, 0, 1, 0, &setTag) != 0) {
        return {};
    }
    // The first size is just the capacity; the import must be given the bytes really written.
    block.resize(written);
    return block;
}

// One case: a descriptor to build the older field from, and a value that is set there and expected
// at the same address in the current tree.
struct OlderShape {
    const char* root;
    const char* file;
    const char* xml;  // the older descriptor, as the generator wrote it
    const char* address;
    JVariant value;
};

TEST(ExampleValues, OlderNarrowerValuesStillImport)
{
    const std::string folder = tempFolder();
    ASSERT_FALSE(folder.empty());
    // Both values fit their older shape, so a difference can't come from the older field's limits:
    // -2400 lies within -9600 to 2400 and is 24 whole steps of 100, and "older" has 5 of at most
    // 16 characters, 6 with its terminating zero.
    const OlderShape shapes[] = {
        {"Mixing", "mms_Mixing.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<function name=\"Mixing\" version=\"01.00.00\" collections=\"3\" parameters=\"1\" datasize=\"0\" "
         "stringsize=\"3\">\n  <collections>\n"
         "    <collection name=\"InputChannel\" arraysize=\"40\">\n      <collection name=\"Input\">\n"
         "        <parameter name=\"GainOffset\" type=\"int16_t\"><minimum>-9600</minimum><maximum>2400</maximum>"
         "<default>0</default><step>100</step><unit>dB</unit><scaling>100</scaling><kind>5</kind></parameter>\n"
         "      </collection>\n    </collection>\n  </collections>\n</function>\n",
         "/Mixing/InputChannel:7/Input:0/GainOffset:0", JVariant(-2400)},
        {"Security", "mms_Security.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<function name=\"Security\" version=\"01.00.00\" collections=\"4\" parameters=\"1\" datasize=\"0\" "
         "stringsize=\"17\">\n  <collections>\n"
         "    <collection name=\"UserAccount\">\n      <collection name=\"ZQ\">\n"
         "        <collection name=\"Account\" arraysize=\"5\">\n"
         "          <parameter name=\"Password\" type=\"string\"><maximum>16</maximum><default></default></parameter>\n"
         "        </collection>\n      </collection>\n    </collection>\n  </collections>\n</function>\n",
         "/Security/UserAccount:0/ZQ:0/Account:3/Password:0", JVariant("older", 6)},
    };
    for (const OlderShape& s : shapes) {
        SCOPED_TRACE(s.root);
        {
            // The inner block closes the stream, so the descriptor is completely on disk before
            // loadFrom parses it.
            std::ofstream out(folder + "/" + s.file);
            out << s.xml;
        }
        FieldPtr older = loadFrom(folder, s.root, s.file);
        ASSERT_TRUE(older);
        Example e;
        ASSERT_TRUE(splitAddress(s.address, e));
        ASSERT_FALSE(desctest::failed(setValue(older.get(), e, s.value)));
        std::vector<unsigned char> block = exportAll(older.get(), s.root);
        ASSERT_FALSE(block.empty());

        // Built from the current descriptor and never set directly, so the value read below can
        // come from the import.
        FieldPtr current = desctest::loadRoot(desctest::rowOf(s.root));
        ASSERT_TRUE(current);
        const unsigned int zero[5] = {0};
        ASSERT_FALSE(desctest::failed(current->importDataFast(const_cast<unsigned char*>(block.data()), static_cast<unsigned int>(block.size()),
                                                              nullptr, 0, s.root, nullptr, zero, 0, 0, 0, 0, 0,
                                                              nullptr)));
        JVariant read;
        ASSERT_FALSE(desctest::failed(getValue(current.get(), e, &read)));
        // The type of the value that was set picks the comparison. Numbers are compared as int32,
        // so the current tree may use a wider type than the older int16_t.
        if (s.value.getType() == JVariant::TYPE_STRING) {
            EXPECT_STREQ(read.toString(), s.value.toString());
        } else {
            EXPECT_EQ(read.toInt32(), s.value.toInt32());
        }
        (void)unlink((folder + "/" + s.file).c_str());
    }
    (void)rmdir(folder.c_str());
}

}  // namespace
