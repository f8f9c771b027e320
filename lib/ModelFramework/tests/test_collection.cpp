// Routing of the core collection over two real cores, its node-observer
// fan-out and install/uninstall.
#include "ModelFramework/ModelCore.h"
#include "ModelFramework/ModelCoreCollection.h"
#include "ModelTestSupport.h"

namespace test_collection {

using namespace ModelFramework;
using mftest::NodeRecorder;

namespace {

// Two fields, each with its own core, are installed in one collection, so every test can check
// that an address reaches the right core and that its first word names the model.
class CollectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mixing = mftest::makeField(mftest::mixingDescriptor(), "Mixing");
        flat = mftest::makeField(mftest::flatDescriptor(), "Flat");
        // Stops the setup when a field is missing, since the cores below take references to both.
        ASSERT_TRUE(mixing && flat);
        // The arguments ask for change marks to be cleared on notify and, with a null name, for
        // the field's own root.
        mixingCore.reset(new ModelCore(*mixing, true, nullptr, mftest::kGuiSubscriber));
        flatCore.reset(new ModelCore(*flat, true, nullptr, mftest::kGuiSubscriber));
        // Names come before cores, and their order fixes the indices: "/Mixing" becomes 0 and
        // "/Flat" becomes 1, which the expected addresses below depend on.
        ASSERT_EQ(0u, models.addModelName("/Mixing"));
        ASSERT_EQ(0u, models.addModelName("/Flat"));
        ASSERT_EQ(0u, models.installModel(*mixingCore, "/Mixing"));
        ASSERT_EQ(0u, models.installModel(*flatCore, "/Flat"));
    }
    void TearDown() override
    {
        // The result is ignored because a test may have uninstalled the core already, which
        // answers ERR_NOMODEL.
        models.uninstallModel(*mixingCore);
        models.uninstallModel(*flatCore);
    }
    std::vector<unsigned int> number(const char* text)
    {
        // Sized for the deepest model, so an address in Flat also gets 8 words, with zeros after
        // its own.
        std::vector<unsigned int> n(models.numberAddressSize(nullptr), 0);
        EXPECT_EQ(0u, models.stringToNumber(n.data(), n.size(), text, std::strlen(text) + 1)) << text;
        return n;
    }

    // Members are destroyed in reverse order: the collection first, then the cores it refers to,
    // then the fields the cores refer to. Keep this order of declaration.
    std::unique_ptr<MMS::IField> mixing, flat;
    std::unique_ptr<ModelCore> mixingCore, flatCore;
    ModelCoreCollection models;
};

TEST_F(CollectionTest, NamesAndIndices)
{
    EXPECT_EQ(ERR_INVALIDARG, models.addModelName("/Mixing"));
    EXPECT_EQ(ERR_NULLPOINTER, models.addModelName(nullptr));
    EXPECT_EQ(ERR_INVALIDARG, models.installModel(*mixingCore, "/Mixing")); // already has a core
    EXPECT_EQ(ERR_INVALIDARG, models.installModel(*mixingCore, "/Other"));
    struct Case {
        const char* text;
        unsigned int index;
    };
    // An unknown name gives 2, the number of names, which is one past the last index. "/MixingX"
    // must not match "/Mixing" by its prefix alone, and both "/" and the empty text mean the
    // collection's root.
    for (const Case& c : {Case{"/Mixing/Version:0", 0}, Case{"/Mixing", 0}, Case{"/Flat/Mode:0", 1},
                          Case{"/MixingX/Version:0", 2}, Case{"/", ModelCoreCollection::ROOT_INDEX},
                          Case{"", ModelCoreCollection::ROOT_INDEX}, Case{nullptr, 2}}) {
        EXPECT_EQ(c.index, models.indexOfModels(c.text)) << (c.text ? c.text : "null");
    }
    EXPECT_EQ(8u, models.numberAddressSize(nullptr)); // Mixing: 7 words, plus the index
    EXPECT_STREQ("/", models.name());
}

TEST_F(CollectionTest, AddressesAndDataAreRoutedToTheirCore)
{
    const std::vector<unsigned int> level = number("/Mixing/InputChannel:3/Fader:0/Level:0");
    // Read as model index 0, depth 3, nodes 1, 1, 0 and channels 3, 0, 0. Behind the index these
    // are the core's own words.
    EXPECT_EQ((std::vector<unsigned int>{0, 3, 1, 1, 0, 3, 0, 0}), level);
    const std::vector<unsigned int> mode = number("/Flat/Mode:0");
    EXPECT_EQ(1u, mode[0]);
    EXPECT_EQ(1u, mode[1]);
    const std::vector<unsigned int> root = number("/");
    // The collection's root and a model's root both have depth 0, so only the index word tells
    // them apart.
    EXPECT_EQ(ModelCoreCollection::ROOT_INDEX, root[0]);
    EXPECT_EQ(0u, root[1]);
    const std::vector<unsigned int> modelRoot = number("/Mixing");
    EXPECT_EQ(0u, modelRoot[0]);
    EXPECT_EQ(0u, modelRoot[1]);

    IModelData* byText = nullptr;
    IModelData* byNumber = nullptr;
    // The length is an upper bound; the text ends earlier at its closing zero.
    ASSERT_EQ(0u, models.getModelData(byText, "/Mixing/InputChannel:3/Fader:0/Level:0", 64));
    ASSERT_EQ(0u, models.getModelData(byNumber, level.data(), level.size()));
    EXPECT_EQ(byText, byNumber);
    EXPECT_STREQ("/Mixing/InputChannel:3/Fader:0/Level:0", byText->address(nullptr));
    // The kind through the collection is the core's, and nothing for the
    // root or a model's own root.
    const unsigned int levelKind = byText->kind(nullptr);
    // One release serves both lookups, as they gave the same object. With no observer the object
    // may be gone afterwards, so its kind is read before.
    byText->release();
    EXPECT_NE(0u, levelKind);
    EXPECT_EQ(levelKind, models.kindOf(level.data(), level.size()));
    EXPECT_EQ(0u, models.kindOf(root.data(), root.size()));
    EXPECT_EQ(0u, models.kindOf(modelRoot.data(), modelRoot.size()));
    // One word holds the index but no depth, so the address is too short to have a kind.
    EXPECT_EQ(0u, models.kindOf(level.data(), 1));

    EXPECT_EQ(0u, models.setValue(mode.data(), mode.size(), JVariant(5u), 0));
    EXPECT_EQ(5u, models.value(mode.data(), mode.size(), false, nullptr, nullptr).toUInt32());
    // The index word does not count as a level: "/Flat/Mode:0" has depth 1.
    EXPECT_EQ(1u, models.depthOfNumberAddress(mode.data(), mode.size()));
    unsigned int err = 1;
    // Levels count from 1, so level 1 is InputChannel, with array size 4 and channel 3 in this
    // address.
    EXPECT_EQ(4u, models.sizeOfAddressNumber(level.data(), level.size(), 1, &err));
    EXPECT_EQ(3u, models.addressNumber(level.data(), level.size(), 1, &err));
    EXPECT_EQ(0u, err);
    std::vector<unsigned int> other = level;
    // Only the channel changes, from 3 to 1. Node comparison ignores channels, so the two
    // addresses still name the same node.
    EXPECT_EQ(0u, models.setAddressNumber(other.data(), other.size(), 1, 1));
    EXPECT_TRUE(models.isEqualNode(level.data(), other.data()));
    EXPECT_FALSE(models.isEqualNode(level.data(), mode.data()));

    // Below the root, the children are the models themselves.
    EXPECT_EQ(2u, models.sizeOfChildNodes("/", 2, &err));
    size_t size = 0;
    // A model's name keeps its leading slash, and the size counts the closing zero: five
    // characters plus one. Names inside a model, such as "Fader" below, have no slash.
    EXPECT_STREQ("/Flat", models.childNodeName("/", 1, 1, &size, &err));
    EXPECT_EQ(6u, size);
    EXPECT_EQ(3u, models.sizeOfChildNodes("/Mixing", 8, &err));
    EXPECT_EQ(2u, models.sizeOfChildNodes("/Mixing/InputChannel", 64, &err));
    EXPECT_STREQ("Fader", models.childNodeName("/Mixing/InputChannel", 21, 1, &size, &err));
    // Child 1 of Mixing is InputChannel, so the answer is its array size, 4. The length 8 covers
    // "/Mixing/" without the closing zero.
    EXPECT_EQ(4u, models.childNodeNumberSize("/Mixing/", 8, 1, &err));
    EXPECT_EQ(0u, err);
}

TEST_F(CollectionTest, RefusalsInTheirOrder)
{
    IModelData* out = nullptr;
    // The same root gives different codes by form: "/" as text is ERR_OUTOFRANGE, while its number
    // address further down is ERR_NOTPARAMETER. Callers that compare codes depend on this.
    EXPECT_EQ(ERR_NOTPARAMETER, models.getModelData(out, "/Mixing", 8));
    EXPECT_EQ(ERR_OUTOFRANGE, models.getModelData(out, "/", 2));
    EXPECT_EQ(ERR_OUTOFRANGE, models.getModelData(out, "/Nope/A:0", 10));
    const unsigned int root[2] = {ModelCoreCollection::ROOT_INDEX, 0};
    // Index 7 is neither a model nor ROOT_INDEX.
    const unsigned int beyond[2] = {7, 0};
    EXPECT_EQ(ERR_NOTPARAMETER, models.getModelData(out, root, 2));
    EXPECT_EQ(ERR_OUTOFRANGE, models.getModelData(out, beyond, 2));
    // The length is checked before the index word: these words give ERR_NOTPARAMETER with length
    // 2, but ERR_NOMODEL with length 1.
    EXPECT_EQ(ERR_NOMODEL, models.getModelData(out, root, 1));
    // The cast picks the overload for number addresses, as a bare null would fit the text one too.
    EXPECT_EQ(ERR_NULLPOINTER, models.getModelData(out, static_cast<const unsigned int*>(nullptr), 2));
    EXPECT_EQ(ERR_OUTOFRANGE, models.setValue(root, 2, JVariant(1), 0));
    unsigned int err = 0;
    EXPECT_FALSE(models.value(beyond, 2, false, nullptr, &err).isValid());
    EXPECT_EQ(ERR_NOMODEL, err);
    unsigned int words[2] = {0, 0};
    // Depth 0 has no level 1 to set.
    EXPECT_EQ(ERR_NOTPARAMETER, models.setAddressNumber(words, 2, 1, 1));
    EXPECT_EQ(ERR_SHORTOFBUFF, models.stringToNumber(words, 1, "/Mixing", 8));
    EXPECT_EQ(ERR_OUTOFRANGE, models.stringToNumber(words, 2, "/Nope", 6));
    // Models have no array size, so asking for one below the root is answered with 0 and
    // ERR_NOMODEL.
    EXPECT_EQ(0u, models.childNodeNumberSize("/", 1, 0, &err));
    EXPECT_EQ(ERR_NOMODEL, err);
    // With two models the valid children are 0 and 1, so 2 is the first refused.
    EXPECT_STREQ("", models.childNodeName("/", 1, 2, nullptr, &err));
    EXPECT_EQ(ERR_OUTOFRANGE, err);
    EXPECT_EQ(0u, models.sizeOfChildNodes("/Mixing", 0, &err));
    EXPECT_EQ(ERR_OUTOFRANGE, err);
}

TEST_F(CollectionTest, NodeObserversHearEveryChannelInCollectionForm)
{
    NodeRecorder levels;
    // Written without channel numbers, the address names the node, and the observer hears every
    // channel of it.
    const std::vector<unsigned int> node = number("/Mixing/InputChannel/Fader/Level");
    ASSERT_EQ(0u, models.registerNodeObserver(levels, node.data(), node.size()));
    ASSERT_FALSE(mftest::failed(mftest::treeSet(*mixing, "InputChannel/Fader/Level", {1, 0, 0}, JVariant(-1))));
    ASSERT_FALSE(mftest::failed(mftest::treeSet(*mixing, "InputChannel/Fader/Level", {3, 0, 0}, JVariant(-2))));
    // A change in the other model, which must not reach this observer.
    ASSERT_FALSE(mftest::failed(mftest::treeSet(*flat, "Mode", {}, JVariant(4u))));
    // The writes only leave marks in the trees; observers are called from notify().
    mixingCore->notify();
    flatCore->notify();
    ASSERT_EQ(2u, levels.calls.size());
    // The observer sees the collection as the source and addresses that begin with the model
    // index, so it can pass them straight back to the collection.
    EXPECT_EQ(&models, levels.calls[0].model);
    EXPECT_EQ((std::vector<unsigned int>{0, 3, 1, 1, 0, 1, 0, 0}), levels.calls[0].address);
    EXPECT_EQ((std::vector<unsigned int>{0, 3, 1, 1, 0, 3, 0, 0}), levels.calls[1].address);

    // The last observer leaving takes the collection off the core.
    EXPECT_EQ(0u, models.unregisterNodeObserver(levels, node.data(), node.size()));
    EXPECT_EQ(0u, models.nodeListCount());
    EXPECT_EQ(0u, mixingCore->nodeListCount());
}

TEST_F(CollectionTest, LastObserverLeavingDuringTheFanOut)
{
    // The collection's list and the core's list of the collection both
    // empty while both are being walked.
    NodeRecorder leaving;
    const std::vector<unsigned int> node = number("/Mixing/Version");
    // The observer takes itself off from inside its own call, so neither list may be freed before
    // its walk has ended.
    leaving.action = [&] { models.unregisterNodeObserver(leaving, node.data(), node.size()); };
    ASSERT_EQ(0u, models.registerNodeObserver(leaving, node.data(), node.size()));
    ASSERT_FALSE(mftest::failed(mftest::treeSet(*mixing, "Version", {}, JVariant(3u))));
    mixingCore->notify();
    EXPECT_EQ(1u, leaving.calls.size());
    EXPECT_EQ(0u, models.nodeListCount());
    EXPECT_EQ(0u, mixingCore->nodeListCount());
    // A further change shows that nothing stale is left to call.
    ASSERT_FALSE(mftest::failed(mftest::treeSet(*mixing, "Version", {}, JVariant(4u))));
    mixingCore->notify();
    EXPECT_EQ(1u, leaving.calls.size());
}

TEST_F(CollectionTest, InstallAndUninstallTellTheModelRoot)
{
    NodeRecorder rootWatcher, levelWatcher;
    const std::vector<unsigned int> modelRoot = number("/Mixing");
    const std::vector<unsigned int> level = number("/Mixing/InputChannel/Fader/Level");
    ASSERT_EQ(0u, models.registerNodeObserver(rootWatcher, modelRoot.data(), modelRoot.size()));
    ASSERT_EQ(0u, models.registerNodeObserver(levelWatcher, level.data(), level.size()));

    // Uninstalling reports to observers of the model's root, and does so before their list is
    // dropped.
    EXPECT_EQ(0u, models.uninstallModel(*mixingCore));
    ASSERT_EQ(1u, rootWatcher.calls.size());
    EXPECT_EQ(NOTIFY_MODEL_CHANGED, rootWatcher.calls[0].reason);
    // Two words only, index 0 and depth 0, not the full 8.
    EXPECT_EQ((std::vector<unsigned int>{0, 0}), rootWatcher.calls[0].address);
    EXPECT_EQ(ERR_NOMODEL, models.uninstallModel(*mixingCore));
    // Every list of the model went, and the core holds none of the collection's.
    EXPECT_EQ(0u, models.nodeListCount());
    EXPECT_EQ(0u, mixingCore->nodeListCount());
    IModelData* out = nullptr;
    EXPECT_EQ(ERR_NOMODEL, models.getModelData(out, "/Mixing/Version:0", 18));
    // The address width does not shrink, so buffers sized earlier still fit.
    EXPECT_EQ(8u, models.numberAddressSize(nullptr));

    // A rebuilt core under the same name keeps the index.
    ModelCore rebuilt(*mixing, true, nullptr, mftest::kGuiSubscriber);
    EXPECT_EQ(0u, models.installModel(rebuilt, "/Mixing"));
    EXPECT_EQ(0u, number("/Mixing/Version:0")[0]);
    // The core is local to this test, so the collection has to let go of it before it is
    // destroyed.
    EXPECT_EQ(0u, models.uninstallModel(rebuilt));
}

TEST_F(CollectionTest, RootObserversMayLeave)
{
    NodeRecorder watcher;
    const unsigned int root[2] = {ModelCoreCollection::ROOT_INDEX, 0};
    // The root has no levels, so a nonzero depth under ROOT_INDEX is refused and adds no list.
    const unsigned int rootDeep[2] = {ModelCoreCollection::ROOT_INDEX, 1};
    EXPECT_EQ(0u, models.registerNodeObserver(watcher, root, 2));
    EXPECT_EQ(ERR_OUTOFRANGE, models.registerNodeObserver(watcher, rootDeep, 2));
    EXPECT_EQ(1u, models.nodeListCount());
    EXPECT_EQ(0u, models.unregisterNodeObserver(watcher, root, 2));
    EXPECT_EQ(0u, models.nodeListCount());
}

} // namespace

}  // namespace test_collection
