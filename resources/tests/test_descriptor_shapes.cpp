// Layouts that the program relies on across descriptor files: the fade data
// of the Fading, ConsoleStatus, SceneInfo and Mixing fields, the scene bank
// lists, the preset slots, the user-level and recall-safe rights per channel
// kind, the data-format texts and the communication filter of ConsoleSetup.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "DescriptorTestSupport.h"
#include "jlib/JVariant.h"

using desctest::FieldPtr;
using desctest::Node;

namespace {

// Checks that array sizes, parameter types and node names agree between descriptor files whose
// data the program combines. The suite set-up loads each root once and keeps a plain copy of its
// tree in a shared map, which the Shapes tests look into by root name and path. Tables of channel
// kinds drive the loops, so one row is compared against several fields. The tests outside that
// fixture load their own live fields, because they read or move values and a copied tree holds
// just the shape.
const unsigned int kU8 = 0x101;
const unsigned int kU16 = 0x102;
const unsigned int kU32 = 0x104;
const unsigned int kS16 = 0x002;
const unsigned int kString = 0x201;

// gtest makes a new fixture object for each test, so the trees are static: they are loaded once
// for the suite and shared. The tests treat them as read-only.
class Shapes : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        trees_ = new std::map<std::string, Node>();
        for (const desctest::RootFile& row : desctest::roots()) {
            // The field lives for one turn of the loop; the copy stored in the map is what the
            // tests use afterwards.
            FieldPtr field = desctest::loadRoot(row);
            // A root that fails to load leaves no entry in the map, and tree() then makes an empty
            // one for it on first use.
            if (field) {
                (*trees_)[row.root] = desctest::copyTree(field.get(), row.root);
            }
        }
    }
    static void TearDownTestSuite()
    {
        delete trees_;
        // With gtest's repeat option the suite can run again in one process; set-up then allocates
        // a new map.
        trees_ = nullptr;
    }
    // operator[] adds a default Node for an unknown root, so a mistyped or unloaded root gives a
    // tree without content instead of a crash. The reference stays valid while the map exists,
    // since std::map doesn't move its entries.
    static const Node& tree(const char* root) { return (*trees_)[root]; }

    // The node at root + path, failing the test when it is missing.
    static const Node* at(const char* root, const std::string& path)
    {
        const Node* node = tree(root).find(path);
        // EXPECT and not ASSERT, because gtest's ASSERT macros can't be used in a function that
        // returns a value. The test goes on after the failure, so a caller has to check for null
        // before it dereferences the result.
        EXPECT_NE(node, nullptr) << root << ": no node " << path;
        return node;
    }
    // The default size of 1 states that the array sits on a collection above the parameter. For
    // "Fading/Mix/Level" the 8 belongs to Mix and Level itself must have size 1.
    static void expectParam(const char* root, const std::string& path, unsigned int type, unsigned int arraySize = 1)
    {
        const Node* node = at(root, path);
        // at() has already reported a missing node, so there is nothing to add for null.
        if (node != nullptr) {
            EXPECT_TRUE(node->parameter) << root << "/" << path;
            EXPECT_EQ(node->type, type) << root << "/" << path;
            EXPECT_EQ(node->arraySize, arraySize) << root << "/" << path;
        }
    }

    static std::map<std::string, Node>* trees_;
};

std::map<std::string, Node>* Shapes::trees_ = nullptr;

// The channel kinds of a scene fade, in fade order, with their channel
// counts (fixed whatever the console model).
struct FadeKind {
    // Used as a path part, so the same spelling has to exist in each field the tests look into.
    const char* node;
    unsigned int channels;
};
// Nodes are looked up by name, so the order of the rows doesn't affect the result of the tests.
const FadeKind kFadeKinds[] = {
    {"InputChannel", 40}, {"StInChannel", 4}, {"FxRtnChannel", 4}, {"Group", 16}, {"Mix", 8},  {"StMix", 12},
    {"Matrix", 4},        {"FxBus", 4},       {"Stereo", 2},       {"Mono", 1},   {"DCA", 8},
};

// Turns a subtree into one text, so that two layouts can be compared with a single string
// comparison. A byte parameter On becomes "On*1:257" (0x101 in decimal), and a collection Mono
// holding just that becomes "Mono*1{On*1:257,}". Children are written in stored order, so the same
// nodes in another order give a different text.
std::string describe(const Node& node)
{
    std::string out = node.name + "*" + std::to_string(node.arraySize);
    if (node.parameter) {
        return out + ":" + std::to_string(node.type);
    }
    out += "{";
    for (const Node& child : node.children) {
        out += describe(child) + ",";
    }
    return out + "}";
}

TEST_F(Shapes, FadeDataOfEveryKindInEveryField)
{
    for (const char* root : {"Fading", "ConsoleStatus"}) {
        expectParam(root, "Fading/On", kU8);
        expectParam(root, "Fading/Time", kU32);
    }
    // SceneInfo calls its time FadeTime where the two fields above use Time, so it can't share
    // their loop.
    expectParam("SceneInfo", "Fading/On", kU8);
    expectParam("SceneInfo", "Fading/FadeTime", kU32);
    for (const FadeKind& kind : kFadeKinds) {
        SCOPED_TRACE(kind.node);
        const std::string base = std::string("Fading/") + kind.node;
        for (const char* root : {"Fading", "ConsoleStatus"}) {
            const Node* node = at(root, base);
            // A failed ASSERT leaves the whole test body, so the remaining kinds aren't checked
            // after a missing node.
            ASSERT_NE(node, nullptr);
            // Index vectors [0, channel, 0]: the channel sits on the kind.
            EXPECT_EQ(node->arraySize, kind.channels) << root;
            expectParam(root, base + "/On", kU8);
            expectParam(root, base + "/Level", kS16);
            expectParam(root, base + "/Target", kS16);
        }
        ASSERT_NE(at("SceneInfo", base), nullptr);
        EXPECT_EQ(at("SceneInfo", base)->arraySize, kind.channels);
        // For SceneInfo the test asks for the On switch alone, without Level and Target.
        expectParam("SceneInfo", base + "/On", kU8);
        const std::string edit = std::string("GUI/View_ServiceScene/Fading/") + kind.node;
        ASSERT_NE(at("ConsoleStatus", edit), nullptr);
        EXPECT_EQ(at("ConsoleStatus", edit)->arraySize, kind.channels);
        // The fader level that the fade moves: [channel, 0, 0].
        const Node* mixing = at("Mixing", kind.node);
        ASSERT_NE(mixing, nullptr);
        EXPECT_EQ(mixing->arraySize, kind.channels);
        // The fader level must have the same signed type as the fade's Level and Target above.
        expectParam("Mixing", std::string(kind.node) + "/Fader/Level", kS16);
    }
}

TEST_F(Shapes, FadingNodesOfFadingAndConsoleStatusHaveOneLayout)
{
    const Node* fading = at("Fading", "Fading");
    const Node* status = at("ConsoleStatus", "Fading");
    ASSERT_NE(fading, nullptr);
    ASSERT_NE(status, nullptr);
    // This also catches a different child order or an extra node, which the lookups by path in the
    // previous test don't notice.
    EXPECT_EQ(describe(*fading), describe(*status));
}

// The fade engine copies the whole "Fading" node of the Fading field into
// ConsoleStatus with one export and one import.
TEST(FadingBlockCopy, ExportOfFadingImportsIntoConsoleStatus)
{
    FieldPtr fading = desctest::loadRoot(desctest::rowOf("Fading"));
    FieldPtr status = desctest::loadRoot(desctest::rowOf("ConsoleStatus"));
    ASSERT_TRUE(fading && status);
    // Arrays and not pointers, so that sizeof gives the length with the closing zero: 17 for this
    // 16-character address.
    const char level[] = "Fading/Mix/Level";
    const char on[] = "Fading/Mix/On";
    // One index per path level: Fading 0, Mix 5, then 0 for the parameter. Indices start at 0, so
    // this is the sixth of the eight Mix channels.
    const unsigned int mix5[] = {0, 5, 0};
    // A negative value shows that the sign survives the export and import.
    EXPECT_FALSE(desctest::failed(fading->setPrm(JVariant(-1234), "Fading", level, sizeof(level), mix5, 3, 0, 0, 0, 0,
                                                 nullptr)));
    EXPECT_FALSE(desctest::failed(fading->setPrm(JVariant(1u), "Fading", on, sizeof(on), mix5, 3, 0, 0, 0, 0, nullptr)));

    unsigned int nodes[5] = {0};
    unsigned int depth = 0;
    // Turns the text address into the node numbers that the Fast calls take. 5 is the room in the
    // array, 7 the length of "Fading" with its closing zero, and depth receives how many entries
    // are in use.
    ASSERT_EQ(fading->cnvStrToFastAddr(nodes, &depth, 5, "Fading", "Fading", 7), 0u);
    unsigned int size = 0;
    // The size is asked for first, since the buffer must be allocated before the export fills it.
    ASSERT_EQ(fading->getExportDataSizeFast(&size, "Fading", nodes, depth, 1), 0u);
    std::vector<unsigned char> block(size);
    unsigned int written = 0;
    unsigned char setTag = 0;
    const unsigned int zero[5] = {0};
    ASSERT_EQ(fading->exportDataFast(block.data(), &written, size, "Fading", nodes, zero, depth, 1, 0, 0, 1, 0, &setTag),
              0u);

    unsigned int statusNodes[5] = {0};
    unsigned int statusDepth = 0;
    // The address is converted again by the receiving field under its own root name; the numbers
    // obtained from the Fading field aren't reused.
    ASSERT_EQ(status->cnvStrToFastAddr(statusNodes, &statusDepth, 5, "ConsoleStatus", "Fading", 7), 0u);
    // The import is given the count of bytes the export reported, not the size of the buffer.
    ASSERT_FALSE(desctest::failed(status->importDataFast(block.data(), written, nullptr, 0, "ConsoleStatus",
                                                         statusNodes, zero, statusDepth, 0, 0, 0, 0, nullptr)));
    JVariant value;
    // Reads from the receiving field, on which setPrm was never called, at the same index vector
    // that was written in the source.
    ASSERT_EQ(status->getPrm(&value, nullptr, "ConsoleStatus", level, sizeof(level), mix5, 3, 0, 0), 0u);
    EXPECT_EQ(value.toInt32(), -1234);
    ASSERT_EQ(status->getPrm(&value, nullptr, "ConsoleStatus", on, sizeof(on), mix5, 3, 0, 0), 0u);
    EXPECT_EQ(value.toUInt32(), 1u);
}

TEST_F(Shapes, SceneBanksOfListAndStatus)
{
    // Level 0 the bank, level 1 the scene: a bank holds 100 scenes.
    for (const char* root : {"SceneList", "SceneStatus"}) {
        ASSERT_NE(at(root, "Bank"), nullptr);
        EXPECT_EQ(at(root, "Bank")->arraySize, 2u) << root;
        ASSERT_NE(at(root, "Bank/Info"), nullptr);
        EXPECT_EQ(at(root, "Bank/Info")->arraySize, 100u) << root;
    }
    expectParam("SceneList", "Bank/Info/FileName", kString);
    expectParam("SceneStatus", "Bank/Info/Title", kString);
    expectParam("SceneStatus", "Bank/Info/Comment", kString);
    for (const char* leaf : {"DataType", "TimeStamp/Year", "TimeStamp/Month", "TimeStamp/Day", "TimeStamp/Hour",
                             "TimeStamp/Minute", "TimeStamp/Second", "Fading/FadeTime"}) {
        expectParam("SceneStatus", std::string("Bank/Info/") + leaf, kU32);
    }
    expectParam("SceneStatus", "Bank/Info/Protect", kU8);
    expectParam("SceneStatus", "Bank/Info/Fading/On", kU8);
}

TEST_F(Shapes, PresetSlotsOfTypeAndIdHaveOneSize)
{
    const Node* types = at("PresetInfo", "Info/ChType");
    const Node* ids = at("PresetInfo", "Info/Ch");
    ASSERT_TRUE(types && ids);
    EXPECT_EQ(types->type, kString);
    EXPECT_EQ(ids->type, kU32);
    EXPECT_GT(types->arraySize, 1u);
    // Type and id are parallel arrays, one entry of each per slot, so their sizes must change
    // together.
    EXPECT_EQ(types->arraySize, ids->arraySize);
}

// Rights per channel kind: user levels in Security, recall safe in Setup.
struct RightsKind {
    const char* node;
    unsigned int channels;
    // Whether the kind must have a WithSend node; false means that the node must be absent.
    bool withSend;
};
// Unlike the fade table, this one has no FxBus row.
const RightsKind kRightsKinds[] = {
    {"InputChannel", 40, false}, {"StInChannel", 4, false}, {"FxRtnChannel", 4, true}, {"Group", 16, false},
    {"Mix", 8, true},            {"StMix", 12, true},       {"Stereo", 2, false},      {"Mono", 1, true},
    {"DCA", 8, false},           {"Matrix", 4, true},
};

TEST_F(Shapes, UserLevelAndRecallSafeRightsPerKind)
{
    ASSERT_NE(at("Security", "UserAccount/ZQ/UserLevel"), nullptr);
    // Levels and accounts are separate arrays, each expected to have five entries.
    EXPECT_EQ(at("Security", "UserAccount/ZQ/UserLevel")->arraySize, 5u);
    ASSERT_NE(at("Security", "UserAccount/ZQ/Account"), nullptr);
    EXPECT_EQ(at("Security", "UserAccount/ZQ/Account")->arraySize, 5u);
    for (const char* leaf : {"UserName", "UserType", "Comment", "Password"}) {
        expectParam("Security", std::string("UserAccount/ZQ/Account/") + leaf, kString);
    }
    for (const RightsKind& kind : kRightsKinds) {
        SCOPED_TRACE(kind.node);
        const std::string level = std::string("UserAccount/ZQ/UserLevel/") + kind.node;
        const std::string safe = std::string("RecallSafe/ZQ/") + kind.node;
        ASSERT_NE(at("Security", level), nullptr);
        ASSERT_NE(at("Setup", safe), nullptr);
        EXPECT_EQ(at("Security", level)->arraySize, kind.channels);
        EXPECT_EQ(at("Setup", safe)->arraySize, kind.channels);
        expectParam("Security", level + "/Target", kU16);
        expectParam("Setup", safe + "/Target", kU16);
        expectParam("Setup", safe + "/SafeOn", kU8);
        // Uses find() directly because a missing node is a valid answer here, while at() would
        // report it as a failure. Mix must have WithSend in both files and InputChannel in
        // neither.
        EXPECT_EQ(tree("Security").find(level + "/WithSend") != nullptr, kind.withSend);
        EXPECT_EQ(tree("Setup").find(safe + "/WithSend") != nullptr, kind.withSend);
    }
    for (const char* bank : {"SceneList", "Library"}) {
        const std::string node = std::string("UserAccount/ZQ/UserLevel/") + bank;
        ASSERT_NE(at("Security", node), nullptr);
        EXPECT_EQ(at("Security", node)->arraySize, 2u);
        expectParam("Security", node + "/Edit", kU8);
        expectParam("Security", node + "/Recall", kU8);
    }
    for (const char* right : {"AutomixerGroupBypass", "StereoLink", "MonitorDelay", "MuteGroupName",
                              "MuteGroupMaster", "Oscillator", "48V", "BusSetup", "MuteSafe", "Network", "OmniOut",
                              "RecallSafe", "SlotSetup", "Time", "Brightness", "CustomFaderBank",
                              "UserDefinedControls", "FileLoad", "Preference"}) {
        expectParam("Security", std::string("UserAccount/ZQ/UserLevel/General/") + right, kU8);
    }
}

// The user-level, recall-safe and focus code works only on "ZQ" data.
TEST(DataFormats, AreZQAfterTheDefaultsAreWritten)
{
    struct Case {
        const char* root;
        const char* address;
    };
    const Case cases[] = {
        {"Security", "UserAccount/DataFormat"},
        {"Setup", "RecallSafe/DataFormat"},
        {"SceneInfo", "Focus/DataFormat"},
    };
    for (const Case& c : cases) {
        FieldPtr field = desctest::loadRoot(desctest::rowOf(c.root));
        ASSERT_TRUE(field) << c.root;
        JVariant value;
        // Each address in the table has two levels, hence two indices.
        const unsigned int zero[2] = {0, 0};
        ASSERT_EQ(field->getPrm(&value, nullptr, c.root, c.address,
                                static_cast<unsigned int>(std::strlen(c.address) + 1), zero, 2, 0, 0),
                  0u)
            << c.root << "/" << c.address;
        ASSERT_NE(value.toString(), nullptr);
        EXPECT_STREQ(value.toString(), "ZQ") << c.root << "/" << c.address;
    }
}

// The communication filter of the ConsoleSetup field names these nodes.
TEST_F(Shapes, ConsoleSetupFilterAddressesExist)
{
    const char* const addresses[] = {
        "Preference/Delay/Frame", "UserDefinedKeys/BankSelect", "UserDefinedKeys/Bank/Key/Function",
        "UserDefinedKeys/Bank/Key/Parameter1", "UserDefinedKeys/Bank/Key/Parameter2",
        "UserDefinedKeys/Bank/Key/Option", "UserDefinedKeys/Bank/Key/FileName", "UserDefinedKeys/Bank/Key/FileHash",
        "UserDefinedKnobs/BankSelect", "UserDefinedKnobs/Bank/Knob/Function",
        "UserDefinedKnobs/Bank/Knob/Parameter1", "UserDefinedKnobs/Bank/Knob/Parameter2",
        "UserDefinedKnobs/Bank/Knob/Option", "FootSwitch/BankSelect", "FootSwitch/Bank/Port/Polarity",
        "FootSwitch/Bank/Port/Function", "FootSwitch/Bank/Port/Parameter1", "FootSwitch/Bank/Port/Parameter2",
        "FootSwitch/Bank/Port/Option", "FootSwitch/Bank/Port/FileName", "FootSwitch/Bank/Port/FileHash",
        "Tap/Interval", "FaderBank/CustomBankZQ8/ChStrip/Source", "FaderBank/CustomBankZQ6/ChStrip/Source",
        "FaderBank/CustomBankZQ4/ChStrip/Source", "FaderBank/CustomBankZQ-RACK/ChStrip/Source",
    };
    // Missing addresses are reported without leaving the loop, so one run names them all.
    for (const char* address : addresses) {
        const Node* node = at("ConsoleSetup", address);
        if (node != nullptr) {
            // The address must end at a parameter; a collection of that name isn't enough.
            EXPECT_TRUE(node->parameter) << address;
        }
    }
    // Strips per custom bank, as the models' default lists fill them.
    const std::pair<const char*, unsigned int> strips[] = {
        {"FaderBank/CustomBankZQ8/ChStrip", 32}, {"FaderBank/CustomBankZQ6/ChStrip", 24},
        {"FaderBank/CustomBankZQ4/ChStrip", 16}, {"FaderBank/CustomBankZQ-RACK/ChStrip", 32}};
    for (const auto& bank : strips) {
        ASSERT_NE(at("ConsoleSetup", bank.first), nullptr);
        // The size is checked on ChStrip, the collection that holds the Source parameter looked up
        // above.
        EXPECT_EQ(at("ConsoleSetup", bank.first)->arraySize, bank.second) << bank.first;
    }
}

}  // namespace
