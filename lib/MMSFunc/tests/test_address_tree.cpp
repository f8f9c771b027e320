// The address tree over a real field, and the models of parameter
// addresses that keep their observers in it.
#include <memory>

#include "MMSFuncTestSupport.h"
#include "MMSFunc/mmsf_IModelObserver.h"
#include "MMSFunc/mmsf_MMSAddressTree.h"
#include "MMSFunc/mmsf_ModelCore.h"
#include "MMSFunc/mmsf_ModelCoreCollection.h"

namespace {

using MMSFUNC::MMSAddress;
using MMSFUNC::MMSAddressTree;

// Stands in the expected channel lists for a level whose channel the address text leaves open.
const unsigned int ANY = MMSAddress::CH_ANY;

// Keeps a record of what it is told. Entry i of reasons belongs to entry i of calls, and action,
// when set, runs after the recording, so a test can change registrations from inside a
// notification pass.
class Observer : public MMSFUNC::IModelObserver {
public:
    unsigned int onNodeChanged(const MMSAddress& address, unsigned int reason) override
    {
        // Copies the channels into a vector of its own, so the record does not depend on how long
        // the address passed in stays alive.
        std::vector<unsigned int> channels(address.chVector(), address.chVector() + address.vectorLen());
        calls.push_back(channels);
        reasons.push_back(reason);
        // An empty std::function throws when called, and most observers here have no action.
        if (action) {
            action();
        }
        return 0;
    }
    std::vector<std::vector<unsigned int>> calls;
    std::vector<unsigned int> reasons;
    std::function<void()> action;
};

// Builds a fresh field and tree for each test. The tree is given a raw pointer to the field, and
// since field is declared before tree, the tree is destroyed first.
class AddressTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        field.reset(mmsftest::makeField(mmsftest::mixDescriptor(), "Mixing"));
        // A fatal failure in SetUp keeps googletest from running the test body, so the tests can
        // use field and tree without checking them again.
        ASSERT_TRUE(field);
        ASSERT_EQ(0u, tree.initialize(field.get(), "Mixing"));
    }
    std::unique_ptr<MMS::IField> field;
    MMSAddressTree tree;
};

TEST_F(AddressTreeTest, MirrorsTheRoot)
{
    MMSFUNC::MMSAddressTreeItem& root = tree.tree();
    EXPECT_FALSE(root.addressCache().isValid());
    ASSERT_EQ(3u, root.childNum());
    ASSERT_EQ(4u, root.child(1)->childNum());
    EXPECT_EQ(0u, root.child(0)->childNum());
    // Child 1 of the root has four children, so index 3 is its last one, and 0 is the first child
    // below that. The path has one index per level, hence the length of 3.
    const unsigned int gain[3] = {1, 3, 0};
    MMSFUNC::MMSAddressTreeItem* item = tree.find(gain, 3);
    ASSERT_NE(nullptr, item);
    EXPECT_EQ(3u, item->addressCache().vectorLen());
    // The cached address names a node, not one element: the channels checked here are left open.
    EXPECT_TRUE(item->addressCache().isAnyCh(0));
    EXPECT_TRUE(item->addressCache().isAnyCh(2));
    // The four children of node 1 have the indices 0 to 3, so 4 is the first one past the end.
    const unsigned int beyond[2] = {1, 4};
    EXPECT_EQ(nullptr, tree.find(beyond, 2));
    // A length of zero does not mean the root: like a null path, it finds nothing.
    EXPECT_EQ(nullptr, tree.find(gain, 0));
    EXPECT_EQ(nullptr, tree.find(nullptr, 2));
    Observer observer;
    // Uses the same node path that find refused above. Registering then fails with an error code
    // instead of creating a node.
    MMSAddress outside(field.get(), "Mixing", beyond, 2);
    EXPECT_EQ(0x80000000u, tree.registerObserver(&observer, outside));
}

TEST_F(AddressTreeTest, ObserversPerNode)
{
    Observer a;
    const MMSAddress level = mmsftest::address(field.get(), "Channel/Level", {2, 1});
    const MMSAddress master = mmsftest::address(field.get(), "Master/Level");
    // An observer may be registered once per node. The second try on the same node is refused,
    // while the same observer is still accepted on another node.
    EXPECT_EQ(0u, tree.registerObserver(&a, level));
    EXPECT_EQ(0x80000000u, tree.registerObserver(&a, level));
    EXPECT_EQ(0u, tree.registerObserver(&a, master));
    EXPECT_EQ(0x80000000u, tree.registerObserver(nullptr, master));

    // The indices 1, 0 lead to Channel/Level. The observer was registered with channels 2, 1 but
    // is told about 3, 1, because registrations belong to the node whatever the channels. The
    // count of 1 also shows that its registration at Master/Level was not triggered.
    const unsigned int nodes[2] = {1, 0};
    const unsigned int channels[2] = {3, 1};
    EXPECT_EQ(0u, tree.notify(nodes, channels, 2));
    ASSERT_EQ(1u, a.calls.size());
    EXPECT_EQ((std::vector<unsigned int>{3, 1}), a.calls[0]);
    EXPECT_EQ(1u, a.reasons[0]);
    // A channel beyond its level's size tells nobody.
    const unsigned int tooFar[2] = {4, 0};
    // Channel 3 was accepted above, so 4 is the first index past the end. The call reports the
    // error and the number of calls stays at 1.
    EXPECT_EQ(0x80000000u, tree.notify(nodes, tooFar, 2));
    EXPECT_EQ(1u, a.calls.size());
    EXPECT_EQ(0u, tree.unregisterObserver(&a, level));
    EXPECT_EQ(0x80000000u, tree.unregisterObserver(&a, level));
}

TEST_F(AddressTreeTest, ObserversChangingDuringThePass)
{
    Observer first, second, third, late;
    const MMSAddress level = mmsftest::address(field.get(), "Channel/Level");
    // The lookup takes just the node indices of the address; its channels play no part in finding
    // the item.
    MMSFUNC::MMSAddressTreeItem* item = tree.find(level.addrVector(), level.vectorLen());
    ASSERT_NE(nullptr, item);
    item->registerObserver(&first);
    item->registerObserver(&second);
    item->registerObserver(&third);
    // second leaves while told and brings in late, who is told in the same pass.
    second.action = [&] {
        // Removes the entry that is being served while the pass still runs. The pass must neither
        // skip third, which comes after it, nor call second again.
        item->unregisterObserver(&second);
        item->registerObserver(&late);
    };
    const unsigned int channels[2] = {0, 0};
    // One pass reaches all four: first, second before it is gone, third after the removal, and
    // late, which was added during the pass.
    EXPECT_EQ(0u, item->notify(channels, 2));
    EXPECT_EQ(1u, first.calls.size());
    EXPECT_EQ(1u, second.calls.size());
    EXPECT_EQ(1u, third.calls.size());
    EXPECT_EQ(1u, late.calls.size());
    // The second pass finds second gone, so its action does not run again and late is not
    // registered twice. The count of second stays at 1 while that of late rises to 2.
    EXPECT_EQ(0u, item->notify(channels, 2));
    EXPECT_EQ(1u, second.calls.size());
    EXPECT_EQ(2u, late.calls.size());
}

TEST(ModelAddressText, ParsedIntoNamesAndChannels)
{
    struct Case {
        const char* text;
        const char* names;
        std::vector<unsigned int> channels;
    };
    // A missing number gives ANY and a leading slash is dropped. Characters that are no digits are
    // skipped, so "1a2" is read as 1, then 1 * 10 + 2 = 12. The last case keeps all six names but
    // yields five channels: the 6 of "F:6" is left out.
    const Case cases[] = {
        {"Meter/PeakHold/On", "Meter/PeakHold/On", {ANY, ANY, ANY}},
        {"MuteMaster:1/On:0", "MuteMaster/On", {1, 0}},
        {"/MuteMaster:1/On:0", "MuteMaster/On", {1, 0}},
        {"Channel:1a2/Level", "Channel/Level", {12, ANY}},
        {"A:1/B:2/C:3/D:4/E:5/F:6", "A/B/C/D/E/F", {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        std::string names;
        std::vector<unsigned int> channels;
        MMSFUNC::ModelCore::parseModelAddress(c.text, names, channels);
        EXPECT_EQ(c.names, names) << c.text;
        EXPECT_EQ(c.channels, channels) << c.text;
    }
}

TEST(ModelCores, AddressesObserversAndNotification)
{
    mmsftest::TestCollection fields;
    MMS::IField* mix = mmsftest::makeField(mmsftest::mixDescriptor(), "Mixing");
    MMS::IField* setup = mmsftest::makeField(mmsftest::setupDescriptor(), "Setup");
    ASSERT_TRUE(mix != nullptr && setup != nullptr);
    fields.add(mix, "Mixing", "Mixing", 0);
    fields.add(setup, "Setup", "Setup", 0);
    // Tests the failure bit alone, so other non-zero answers pass. Subscriber 5 is what the
    // notify(5) calls below refer to, and it is set up on the mix field but not on the setup
    // field.
    ASSERT_EQ(0u, mix->subscribe(0, 5, 1, false) & 0x80000000u);
    // Named arrays give each root name one fixed place in memory. That matters further down, where
    // an address holding an equal text from another place is refused.
    static const char kMixRoot[] = "Mixing";
    static const char kSetupRoot[] = "Setup";

    MMSFUNC::ModelCore mixModel, setupModel, missing;
    ASSERT_EQ(0u, mixModel.initialize("Mixing", fields, 0, kMixRoot, true));
    ASSERT_EQ(0u, setupModel.initialize("Setup", fields, 1, kSetupRoot, true));
    // After the failed initialize, name() still answers with an empty string and not with null.
    EXPECT_EQ(0x80000000u, missing.initialize(nullptr, fields, 7, kMixRoot, true));
    EXPECT_STREQ("", missing.name());
    MMSFUNC::ModelCoreCollection models;
    models.initialize("GUI");
    ASSERT_EQ(0u, models.addModelCore("Mixing", &mixModel));
    ASSERT_EQ(0u, models.addModelCore("Setup", &setupModel));
    // The name must be unique in the collection, even when the second model is a different one.
    EXPECT_EQ(0x80000000u, models.addModelCore("Setup", &mixModel));

    MMSAddress address;
    // The first text names a model but no parameter in it, the second a model that was not added.
    // Both are refused.
    EXPECT_EQ(0x80000000u, models.getModelAddress(address, "/Setup"));
    EXPECT_EQ(0x80000000u, models.getModelAddress(address, "/Nothing/Mode:0"));
    // The first part of the text picks the model, which resolves the rest: "Port:2/Gain:0" ends in
    // the setup field with channel 2 at level 0.
    ASSERT_EQ(0u, models.getModelAddress(address, "/Setup/Port:2/Gain:0"));
    EXPECT_EQ(setup, address.field());
    EXPECT_EQ(2u, address.getCh(0));
    ASSERT_EQ(0u, models.getModelAddress(address, "/Mixing/Channel:1/Level:1"));
    // A model takes the text without its own name in front. Channel 4 is past the last channel, 3.
    EXPECT_EQ(0x80000000u, mixModel.getModelAddress(address, "Channel:4/Level:0"));

    Observer levels, master;
    MMSAddress anyLevel, masterLevel;
    ASSERT_EQ(0u, mixModel.getModelAddress(anyLevel, "Channel/Level"));
    ASSERT_EQ(0u, models.getModelAddress(masterLevel, "/Mixing/Master/Level"));
    EXPECT_EQ(0u, models.registerObserver(&levels, anyLevel));
    EXPECT_EQ(0u, models.registerObserver(&master, masterLevel));
    // An equal root text held elsewhere is not the model's.
    MMSAddress copy(mix, "Mixing", "Master/Level");
    EXPECT_EQ(0x80000000u, mixModel.registerObserver(&levels, copy));

    EXPECT_EQ(0u, models.notify(5));
    EXPECT_TRUE(levels.calls.empty());
    // Written as {3, 1} first and {0, 0} second, but reported below as {0, 0} and then {3, 1}: the
    // order follows the position in the field, not the time of writing. The change of Version has
    // no observer and passes silently.
    mmsftest::set(mix, "Channel/Level", JVariant(-7), {3, 1});
    mmsftest::set(mix, "Channel/Level", JVariant(-8), {0, 0});
    mmsftest::set(mix, "Version", JVariant(9u));
    EXPECT_EQ(0u, mixModel.notify(5));
    EXPECT_EQ((std::vector<std::vector<unsigned int>>{{0, 0}, {3, 1}}), levels.calls);
    EXPECT_TRUE(master.calls.empty());
    EXPECT_EQ(0u, mixModel.notify(5)); // the marks were cleared
    EXPECT_EQ(2u, levels.calls.size());
    // The setup field has no subscriber 5: nothing to tell there.
    EXPECT_EQ(0u, models.notify(5));

    EXPECT_EQ(0u, models.unregisterObserver(&levels, anyLevel));
    EXPECT_EQ(0x80000000u, models.unregisterObserver(&levels, anyLevel));
    EXPECT_EQ(0u, models.removeModelCore("Setup"));
    EXPECT_EQ(0x80000000u, models.removeModelCore("Setup"));
    // Both observers are declared after the models and so are destroyed before them. Taking them
    // off keeps the models from holding pointers to dead objects.
    models.unregisterObserver(&master, masterLevel);
}

TEST(ModelCores, IndicesThatDoNotFitAChannelAreRefusedAtEveryLevel)
{
    mmsftest::TestCollection fields;
    MMS::IField* mix = mmsftest::makeField(mmsftest::mixDescriptor(), "Mixing");
    ASSERT_TRUE(mix != nullptr);
    fields.add(mix, "Mixing", "Mixing", 0);
    static const char kMixRoot[] = "Mixing";
    MMSFUNC::ModelCore model;
    ASSERT_EQ(0u, model.initialize("Mixing", fields, 0, kMixRoot, true));
    struct Case {
        const char* text;
        std::vector<unsigned int> channels; // empty: refused
    };
    // The large numbers are chosen to look valid if cut to 32 bits: 4294967296 would become 0,
    // 4294967297 would become 1 and 4294967299 would become 3. Leading zeros are accepted up to
    // twelve digits in total.
    const Case cases[] = {
        {"Channel:3/Eq:1/Gain:0", {3, 1, 0}},
        {"Channel:000000000003/Eq:1/Gain", {3, 1, ANY}},
        {"Channel:4/Eq:1/Gain:0", {}},
        {"Channel:4294967296/Eq:1/Gain:0", {}},
        {"Channel:4294967299/Eq:1/Gain:0", {}},
        {"Channel:4294967295/Eq:1/Gain:0", {}}, // the any-channel mark is no index
        {"Channel:004294967299/Eq:1/Gain:0", {}},
        {"Channel:0000000000003/Eq:1/Gain:0", {}}, // more than twelve digits
        {"Channel:+3/Eq:-1/Gain:0", {3, 1, 0}},     // a sign is no digit
        {"Channel:3/Eq:2/Gain:0", {}},
        {"Channel:3/Eq:4294967297/Gain:0", {}},
        {"Channel:3/Eq:1/Gain:1", {}},
        {"Channel:3/Eq:1/Gain:4294967296", {}},
        {"Channel:3/Level:1", {3, 1}},
        {"Channel:3/Level:4294967297", {}},
    };
    for (const Case& c : cases) {
        // A new address for each case, so that an invalid address after a refusal is not a
        // leftover of the case before.
        MMSAddress address;
        const unsigned int rc = model.getModelAddress(address, c.text);
        if (c.channels.empty()) {
            EXPECT_EQ(0x80000000u, rc) << c.text;
            EXPECT_FALSE(address.isValid()) << c.text;
        } else {
            // Stops on failure, because the line below reads the channel vector of the address.
            ASSERT_EQ(0u, rc) << c.text;
            EXPECT_EQ(c.channels, std::vector<unsigned int>(address.chVector(), address.chVector() + address.vectorLen()))
                << c.text;
        }
    }
}

} // namespace
