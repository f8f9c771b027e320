// Every parameter address written as a literal in the program's sources
// resolves in the tree loaded from the descriptor files, with its numeric
// indices inside the array sizes. A literal counts as an address when it is
// made of node names with optional ":index" parts separated by "/" and its
// first name is a root or a collection of the tree. One that starts with a
// root must resolve from it; any other must continue downwards from some
// collection of that name (code appends such parts to the address of a
// channel, a bank or a user). Placeholders ("#SEL_CH", "#TYPE", "%0", "*")
// match any name or index. Literals that only look like addresses are listed
// in not_addresses.txt beside this file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DescriptorTestSupport.h"

namespace fs = std::filesystem;
using desctest::Node;

namespace {

struct Literal {
    std::string file;
    unsigned int line;
    std::string text;
};

// The string literals of one C or C++ source, comments and character
// literals skipped; adjacent literals are not joined.
std::vector<Literal> stringLiterals(const fs::path& path, const std::string& shownName)
{
    std::ifstream in(path, std::ios::binary);
    const std::string src((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<Literal> out;
    unsigned int line = 1;
    for (std::size_t i = 0; i < src.size(); ++i) {
        const char c = src[i];
        if (c == '\n') {
            ++line;
        } else if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
            while (i < src.size() && src[i] != '\n') {
                ++i;
            }
            --i;
        } else if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
            i += 2;
            while (i + 1 < src.size() && !(src[i] == '*' && src[i + 1] == '/')) {
                line += src[i] == '\n';
                ++i;
            }
            ++i;
        } else if (c == '\'') {
            for (++i; i < src.size() && src[i] != '\'' && src[i] != '\n'; ++i) {
                i += src[i] == '\\';
            }
        } else if (c == 'R' && i + 1 < src.size() && src[i + 1] == '"' &&
                   (i == 0 || !(std::isalnum(static_cast<unsigned char>(src[i - 1])) || src[i - 1] == '_'))) {
            // Raw strings hold text blocks, not addresses: skip them whole.
            const std::size_t open = src.find('(', i);
            if (open == std::string::npos) {
                break;
            }
            const std::string close = ")" + src.substr(i + 2, open - i - 2) + "\"";
            const std::size_t end = src.find(close, open);
            const std::size_t stop = end == std::string::npos ? src.size() : end + close.size();
            line += static_cast<unsigned int>(std::count(src.begin() + i, src.begin() + stop, '\n'));
            i = stop - 1;
        } else if (c == '"') {
            std::string text;
            for (++i; i < src.size() && src[i] != '"' && src[i] != '\n'; ++i) {
                if (src[i] == '\\' && i + 1 < src.size()) {
                    text += src[i];
                    ++i;
                }
                text += src[i];
            }
            out.push_back({shownName, line, text});
        }
    }
    return out;
}

struct Segment {
    std::string name;   // empty: any name
    std::string index;  // empty: none given
};

bool isPlaceholder(const std::string& text)
{
    return text == "*" || (!text.empty() && (text[0] == '#' || text[0] == '%'));
}

bool nameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }

bool validPart(const std::string& part, bool index)
{
    if (part.empty()) {
        return false;
    }
    if (isPlaceholder(part)) {
        return part == "*" ? index : std::all_of(part.begin() + 1, part.end(), nameChar) && part.size() > 1;
    }
    if (index) {
        return std::all_of(part.begin(), part.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    }
    return std::all_of(part.begin(), part.end(), nameChar) &&
           std::any_of(part.begin(), part.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// Splits an address-shaped text; false when it has another shape.
bool parseAddress(const std::string& text, bool* absolute, std::vector<Segment>* segments)
{
    if (text.size() < 3 || text.find("//") != std::string::npos) {
        return false;
    }
    std::string body = text;
    *absolute = body[0] == '/';
    if (*absolute) {
        body.erase(0, 1);
    }
    if (!body.empty() && body.back() == '/') {
        body.pop_back();
    }
    segments->clear();
    std::stringstream parts(body);
    std::string part;
    while (std::getline(parts, part, '/')) {
        const std::size_t colon = part.find(':');
        Segment seg;
        seg.name = part.substr(0, colon);
        if (colon != std::string::npos) {
            seg.index = part.substr(colon + 1);
            if (!validPart(seg.index, true)) {
                return false;
            }
        }
        if (!validPart(seg.name, false)) {
            return false;
        }
        if (isPlaceholder(seg.name)) {
            seg.name.clear();
        }
        segments->push_back(seg);
    }
    // One name alone is an address only as "/Root/" or "/Root".
    return segments->size() >= 2 || (*absolute && segments->size() == 1);
}

struct Tree {
    std::string root;
    Node top;
};

// The deepest node reached by any attempt, for the failure message.
struct Nearest {
    std::string path;
    const Node* node = nullptr;
    std::size_t depth = 0;
};

bool resolve(const Node& at, const std::vector<Segment>& segs, std::size_t i, const std::string& path, Nearest& near)
{
    if (i > near.depth || near.node == nullptr) {
        near.depth = i;
        near.path = path;
        near.node = &at;
    }
    if (i == segs.size()) {
        return true;
    }
    if (at.parameter) {
        return false;
    }
    for (const Node& child : at.children) {
        if (!segs[i].name.empty() && child.name != segs[i].name) {
            continue;
        }
        const std::string& index = segs[i].index;
        if (!index.empty() && !isPlaceholder(index) && std::stoul(index) >= child.arraySize) {
            continue;  // beyond the array
        }
        if (resolve(child, segs, i + 1, path + "/" + child.name, near)) {
            return true;
        }
    }
    return false;
}

class AddressLiterals : public ::testing::Test {
protected:
    struct Collection {
        const Node* node;
        std::string path;
    };

    static void SetUpTestSuite()
    {
        trees_ = new std::vector<Tree>();
        collections_ = new std::vector<Collection>();
        tops_ = new std::vector<Collection>();
        names_ = new std::set<std::string>();
        for (const desctest::RootFile& row : desctest::roots()) {
            desctest::FieldPtr field = desctest::loadRoot(row);
            if (field) {
                trees_->push_back({row.root, desctest::copyTree(field.get(), row.root)});
            }
        }
        for (const Tree& tree : *trees_) {
            tops_->push_back({&tree.top, "/" + tree.root});
            index(tree.top, "/" + tree.root);
        }
    }
    static void TearDownTestSuite()
    {
        delete trees_;
        trees_ = nullptr;
        delete collections_;
        collections_ = nullptr;
        delete tops_;
        tops_ = nullptr;
        delete names_;
        names_ = nullptr;
    }
    static void index(const Node& at, const std::string& path)
    {
        for (const Node& child : at.children) {
            names_->insert(child.name);
            if (!child.parameter) {
                collections_->push_back({&child, path + "/" + child.name});
                index(child, path + "/" + child.name);
            }
        }
    }

    static bool indexFits(const Segment& seg, const Node& node)
    {
        return seg.index.empty() || isPlaceholder(seg.index) || std::stoul(seg.index) < node.arraySize;
    }

    // "" when the text is no address or resolves; else why not. A text
    // that starts with a root name is resolved from that root; any other
    // text counts as an address when its first name is a collection of the
    // tree, and resolves when it continues downwards from one of them (code
    // often appends such a part to the address of a channel or a bank). A
    // text that starts with a placeholder counts when its first real name
    // is a node of the tree, and resolves from any root or collection.
    static std::string check(const std::string& text)
    {
        bool absolute = false;
        std::vector<Segment> segs;
        if (!parseAddress(text, &absolute, &segs)) {
            return "";
        }
        Nearest near;
        bool candidate = false;
        bool resolved = false;
        const std::string& first = segs[0].name;
        for (const Tree& tree : *trees_) {
            if (first == tree.root && (segs[0].index.empty() || segs[0].index == "0")) {
                candidate = true;
                const std::vector<Segment> rest(segs.begin() + 1, segs.end());
                resolved = resolved || resolve(tree.top, rest, 0, "/" + tree.root, near);
            }
        }
        if (first.empty()) {
            const auto named = std::find_if(segs.begin(), segs.end(), [](const Segment& s) { return !s.name.empty(); });
            if (named == segs.end() || names_->count(named->name) == 0) {
                return "";
            }
            candidate = true;
            for (const std::vector<Collection>* starts : {tops_, collections_}) {
                for (const Collection& start : *starts) {
                    resolved = resolved || resolve(*start.node, segs, 1, start.path, near);
                }
            }
        }
        for (const Collection& start : *collections_) {
            if (resolved || first.empty() || start.node->name != first) {
                continue;
            }
            candidate = true;
            resolved = indexFits(segs[0], *start.node) && resolve(*start.node, segs, 1, start.path, near);
        }
        if (!candidate || resolved) {
            return "";
        }
        std::string children;
        if (near.node != nullptr) {
            for (std::size_t i = 0; i < near.node->children.size() && i < 40; ++i) {
                children += (i ? ", " : "") + near.node->children[i].name;
            }
        }
        return "nearest existing node " + (near.path.empty() ? std::string("(none)") : near.path) +
               (children.empty() ? std::string() : " (below it: " + children + ")");
    }

    static std::vector<Tree>* trees_;
    static std::vector<Collection>* collections_;
    static std::vector<Collection>* tops_;
    static std::set<std::string>* names_;
};

std::vector<AddressLiterals::Collection>* AddressLiterals::collections_ = nullptr;
std::vector<AddressLiterals::Collection>* AddressLiterals::tops_ = nullptr;
std::set<std::string>* AddressLiterals::names_ = nullptr;
std::vector<Tree>* AddressLiterals::trees_ = nullptr;

std::set<std::string> notAddresses()
{
    std::set<std::string> out;
    std::ifstream in(desctest::sourceDir() + "/resources/tests/not_addresses.txt");
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t end = line.find_first_of(" \t#");
        if (end != 0 && !line.empty()) {
            out.insert(line.substr(0, end));
        }
    }
    return out;
}

// Program sources: everything below these folders except tests, fuzzers
// and benchmarks.
std::vector<fs::path> programSources()
{
    std::vector<fs::path> out;
    const fs::path base = desctest::sourceDir();
    for (const char* top : {"lib", "app", "src"}) {
        const fs::path dir = base / top;
        if (!fs::is_directory(dir)) {
            continue;
        }
        for (auto it = fs::recursive_directory_iterator(dir); it != fs::recursive_directory_iterator(); ++it) {
            const std::string name = it->path().filename().string();
            if (it->is_directory() && (name == "tests" || name == "fuzz" || name == "bench")) {
                it.disable_recursion_pending();
                continue;
            }
            const std::string ext = it->path().extension().string();
            if (it->is_regular_file() && (ext == ".cpp" || ext == ".h" || ext == ".c" || ext == ".hpp")) {
                out.push_back(it->path());
            }
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(AddressLiterals, TheTreeIsLoaded) { ASSERT_EQ(trees_->size(), desctest::roots().size()); }

TEST_F(AddressLiterals, EveryAddressInTheProgramResolves)
{
    ASSERT_EQ(trees_->size(), desctest::roots().size());
    const std::set<std::string> skip = notAddresses();
    const fs::path base = desctest::sourceDir();
    unsigned int files = 0;
    for (const fs::path& path : programSources()) {
        ++files;
        const std::string shown = fs::relative(path, base).string();
        for (const Literal& lit : stringLiterals(path, shown)) {
            if (skip.count(lit.text) != 0) {
                continue;
            }
            const std::string why = check(lit.text);
            EXPECT_TRUE(why.empty()) << lit.file << ":" << lit.line << ": the address \"" << lit.text
                                     << "\" is not in the descriptor tree; " << why
                                     << ". Add the node to tools/descriptors/tree.txt and run "
                                        "tools/gen_descriptors.py, or list the text in "
                                        "resources/tests/not_addresses.txt when it is no address.";
        }
    }
    EXPECT_GT(files, 0u);
}

// The checker itself, on texts whose answer is known.
TEST_F(AddressLiterals, TellsAddressesFromOtherTexts)
{
    struct Case {
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {"/Mixing/InputChannel:3/Fader:0/Level:0", true},
        {"InputChannel/Fader/Level", true},
        {"/Mixing/#TYPE:#CH/Label:0/Name:0", true},
        {"/Fader:0/Level:0", true},
        {"UserAccount/ZQ/UserLevel/", true},
        {"/Volatile/%0/GainUnlink", true},
        {"/Mixing/InputChannel:40/Fader:0/Level:0", false},  // index beyond the array
        {"/Mixing/InputChannel:0/Fader:0/Levels:0", false},
        {"InputChannel/Fader/Level/On", false},  // below a parameter
        {"/Mixing/Nothing", false},
        {"Descriptor/mms_Mixing.xml", true},  // not an address: first name is no node
        {"PanelState/PNCOM", true},
        {"%s/%s", true},
        {"%s/MainLCD", true},                // a panel element: no node of that name
        {"#SEL_CH/Fader:0/Level:0", true},
        {"#SEL_CH/Fader:0/Levl:0", false},
        {"DD/MM/YYYY", true},
        {":/Input/ipt_meter_bg", true},      // an image of the program's resources
        {"Pan/BAL", true},                   // its first name is only a parameter
        {"Bank:0/Band:1/Gain:0", true},      // a part appended below a channel's PEQ
        {"Bank:0/Band:2/Gain:0", false},     // two middle bands
        {"UserLevel:4/General:0/48V:0", true},
        {"/Library/LastRecallPreset/Title", true},
        {"Library/BankA", false},  // a folder name: listed in not_addresses.txt where code has one
    };
    for (const Case& c : cases) {
        EXPECT_EQ(check(c.text).empty(), c.accepted) << c.text << ": " << check(c.text);
    }
    const std::string why = check("/Mixing/InputChannel:0/Fadr:0/Level:0");
    EXPECT_NE(why.find("/Mixing/InputChannel"), std::string::npos) << why;
    EXPECT_NE(why.find("Fader"), std::string::npos) << why;
}

TEST(AddressLiteralScan, FindsLiteralsOutsideComments)
{
    const fs::path file = fs::temp_directory_path() / "zq_address_scan.cpp";
    {
        std::ofstream out(file);
        out << "// \"/Mixing/Nothing\"\n/* \"/Mixing/Nothing\"\n */ const char* a = \"/Mixing/A:0/B:0\";\n"
               "char q = '\"'; const char* b = \"x\\\"y\";\nconst char* r = R\"(raw \"z\")\";\n"
               "const char* c = \"C/D\";\n";
    }
    const std::vector<Literal> found = stringLiterals(file, "f");
    fs::remove(file);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].text, "/Mixing/A:0/B:0");
    EXPECT_EQ(found[0].line, 3u);
    EXPECT_EQ(found[1].text, "x\\\"y");
    EXPECT_EQ(found[2].text, "C/D");
    EXPECT_EQ(found[2].line, 6u);
}

}  // namespace
