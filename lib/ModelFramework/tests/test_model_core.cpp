// The model core over a real field: address conversion, the data-object
// cache, attribute reads, notification with clearing and saving/loading.
#include <cstdio>
#include <fstream>
#include <string>

#include "ModelFramework/ModelCore.h"
#include "ModelTestSupport.h"

namespace test_model_core {

using namespace ModelFramework;
using mftest::DataRecorder;
using mftest::NodeRecorder;

namespace {

// One field with one clearing core over it. The core is declared after the field it refers to and
// so is destroyed before it.
class ModelCoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        field = mftest::makeField(mftest::mixingDescriptor(), "Mixing");
        ASSERT_TRUE(field);
        core.reset(new ModelCore(*field, true, nullptr, mftest::kGuiSubscriber));
    }

    // Looks up an object by text and records a failure if that does not work, returning null. The
    // caller ends its use with release(), once per object and not once per lookup, since repeated
    // lookups give the same pointer.
    IModelData* data(const char* text)
    {
        IModelData* out = nullptr;
        EXPECT_EQ(0u, core->getModelData(out, text, std::strlen(text) + 1)) << text;
        return out;
    }

    std::unique_ptr<MMS::IField> field;
    std::unique_ptr<ModelCore> core;
};

TEST_F(ModelCoreTest, TextAddressesConvertToCoreForm)
{
    EXPECT_STREQ("Mixing", core->name());
    // One word for the depth, three for nodes and three for channels, as Mixing is three levels
    // deep.
    ASSERT_EQ(7u, core->numberAddressSize(nullptr));
    // Stands in the channel word when the index is negative or too large for it.
    const unsigned int none = 0xFFFFFFFFu;
    struct Case {
        const char* text;
        unsigned int rc;
        std::vector<unsigned int> words;
    };
    // The first row reads as depth 3, nodes 1, 1, 0 and channels 3, 0, 0. Refused rows still list
    // words, because the conversion fills the buffer before it reports the range error. Cut to 32
    // bits, 4294967296 would become 0, 4294967299 would become 3 and -4294967295 would become 1,
    // all valid channels, so these rows catch an index that wraps.
    const Case cases[] = {
        {"InputChannel:3/Fader:0/Level:0", 0, {3, 1, 1, 0, 3, 0, 0}},
        {"InputChannel:3/Fader:0", 0, {2, 1, 1, 0, 3, 0, 0}},
        {"Version:0", 0, {1, 0, 0, 0, 0, 0, 0}},
        {"Master:0/Level:1", 0, {2, 2, 0, 0, 0, 1, 0}},
        // Indices go to levels in order of appearance, whatever carries them.
        {"InputChannel/Fader:2/Level", 0, {3, 1, 1, 0, 2, 0, 0}},
        {"Master/Level:1", ERR_OUTOFRANGE, {2, 2, 0, 0, 1, 0, 0}},
        // A channel equal to the array size is out of range.
        {"InputChannel:4/Fader:0/Level:0", ERR_OUTOFRANGE, {3, 1, 1, 0, 4, 0, 0}},
        {"InputChannel:-1/Fader:0/Level:0", ERR_OUTOFRANGE, {3, 1, 1, 0, none, 0, 0}},
        {"InputChannel:000000000003/Fader:0/Level:0", 0, {3, 1, 1, 0, 3, 0, 0}},
        {"InputChannel:0000000000003/Fader:+0/Level:-0", 0, {3, 1, 1, 0, 3, 0, 0}},
        // An index that no channel word holds does not wrap onto a channel.
        {"InputChannel:4294967296/Fader:0/Level:0", ERR_OUTOFRANGE, {3, 1, 1, 0, none, 0, 0}},
        {"InputChannel:4294967299/Fader:0/Level:0", ERR_OUTOFRANGE, {3, 1, 1, 0, none, 0, 0}},
        {"InputChannel:004294967299/Fader:0/Level:0", ERR_OUTOFRANGE, {3, 1, 1, 0, none, 0, 0}},
        {"InputChannel:99999999999999999999/Fader:0/Level:0", ERR_OUTOFRANGE, {3, 1, 1, 0, none, 0, 0}},
        {"InputChannel:-4294967295/Fader:0/Level:0", ERR_OUTOFRANGE, {3, 1, 1, 0, none, 0, 0}},
        {"InputChannel:3/Fader:4294967296/Level:0", ERR_OUTOFRANGE, {3, 1, 1, 0, 3, none, 0}},
        {"InputChannel:3/Fader:0/Level:4294967296", ERR_OUTOFRANGE, {3, 1, 1, 0, 3, 0, none}},
        {"Master:0/Level:2", ERR_OUTOFRANGE, {2, 2, 0, 0, 0, 2, 0}},
        {"Master:0/Level:4294967297", ERR_OUTOFRANGE, {2, 2, 0, 0, 0, none, 0}},
    };
    // The second round finds the texts converted before: the same answers,
    // failures included. A refused text hands out no data object.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            // Filled with 99 so that any word left unwritten shows up.
            std::vector<unsigned int> words(7, 99);
            EXPECT_EQ(c.rc, core->stringToNumber(words.data(), words.size(), c.text, 64)) << c.text << round;
            EXPECT_EQ(c.words, words) << c.text << round;
            IModelData* out = nullptr;
            EXPECT_EQ(c.rc, core->getModelData(out, c.text, 64)) << c.text << round;
            EXPECT_EQ(c.rc == 0, out != nullptr) << c.text << round;
            if (out != nullptr) {
                // Released each time, so the second round meets a remembered text whose object has
                // gone.
                out->release();
            }
        }
    }
    // A longer buffer than the core's gets zeros past the core's words.
    std::vector<unsigned int> wide(9, 99);
    // The buffer may be longer than the address but not shorter, as the six-word case below shows.
    EXPECT_EQ(0u, core->stringToNumber(wide.data(), wide.size(), "InputChannel:3/Fader:0/Level:0", 64));
    EXPECT_EQ((std::vector<unsigned int>{3, 1, 1, 0, 3, 0, 0, 0, 0}), wide);
    std::vector<unsigned int> words(7, 0);
    EXPECT_TRUE(isERR(core->stringToNumber(words.data(), 7, "Nothing:0", 64)));
    EXPECT_EQ(ERR_NULLPOINTER, core->stringToNumber(words.data(), 7, nullptr, 64));
    EXPECT_EQ(ERR_NULLPOINTER, core->stringToNumber(nullptr, 7, "Version:0", 64));
    // A zero length is a range error, distinct from the null pointers above.
    EXPECT_EQ(ERR_OUTOFRANGE, core->stringToNumber(words.data(), 7, "Version:0", 0));
    EXPECT_EQ(ERR_SHORTOFBUFF, core->stringToNumber(words.data(), 6, "Version:0", 64));
    // The bound cuts the text: "Master:0/Level:1" read as "Master:0".
    EXPECT_EQ(0u, core->stringToNumber(words.data(), 7, "Master:0/Level:1", 8));
    // The cut text names the Master node: depth 1, node 2.
    EXPECT_EQ((std::vector<unsigned int>{1, 2, 0, 0, 0, 0, 0}), words);
    // The same pointer with a larger bound must give the full address, so a remembered text has to
    // stand for its bounded part and not for the pointer.
    EXPECT_EQ(0u, core->stringToNumber(words.data(), 7, "Master:0/Level:1", 64));
    EXPECT_EQ((std::vector<unsigned int>{2, 2, 0, 0, 0, 1, 0}), words);
}

TEST_F(ModelCoreTest, AddressLevelsAndNodeComparison)
{
    std::vector<unsigned int> a(7, 0);
    ASSERT_EQ(0u, core->stringToNumber(a.data(), 7, "InputChannel:3/Fader:0/Level:0", 64));
    unsigned int err = 1;
    EXPECT_EQ(3u, core->depthOfNumberAddress(a.data(), 7));
    // With fewer than seven words the depth word is not trusted and the answer is 0.
    EXPECT_EQ(0u, core->depthOfNumberAddress(a.data(), 6));
    EXPECT_EQ(4u, core->sizeOfAddressNumber(a.data(), 7, 1, &err));
    EXPECT_EQ(0u, err);
    // Level 3 is the parameter itself, which has no array and counts as size 1.
    EXPECT_EQ(1u, core->sizeOfAddressNumber(a.data(), 7, 3, &err));
    // Levels run from 1 to the address's depth, here 3, so both 0 and 4 are refused.
    EXPECT_EQ(0u, core->sizeOfAddressNumber(a.data(), 7, 0, &err));
    EXPECT_EQ(ERR_INVALIDARG, err);
    EXPECT_EQ(0u, core->sizeOfAddressNumber(a.data(), 7, 4, &err));
    EXPECT_EQ(ERR_INVALIDARG, err);
    EXPECT_EQ(0u, core->sizeOfAddressNumber(a.data(), 5, 1, &err));
    EXPECT_EQ(ERR_OUTOFRANGE, err);

    std::vector<unsigned int> b = a;
    // Level 1 keeps its channel in word 4, after the depth and three node words.
    EXPECT_EQ(0u, core->setAddressNumber(b.data(), 7, 1, 2));
    EXPECT_EQ(2u, core->addressNumber(b.data(), 7, 1, &err));
    EXPECT_EQ(0u, err);
    EXPECT_TRUE(core->isEqualNode(a.data(), b.data()));
    // Word 3 is the node of the last level. Changing a channel word left the nodes equal; changing
    // this one does not.
    b[3] = 1; // On instead of Level
    EXPECT_FALSE(core->isEqualNode(a.data(), b.data()));
    EXPECT_FALSE(core->isEqualNode(a.data(), nullptr));
    // A depth word beyond the root's depth cannot reach past the array.
    std::vector<unsigned int> bad = a;
    // Level 40 is within the claimed depth of 50, but its channel would sit at word 43 of a
    // seven-word array. The limit must therefore come from the root and not from the address.
    bad[0] = 50;
    EXPECT_EQ(ERR_INVALIDARG, core->setAddressNumber(bad.data(), 7, 40, 1));
    EXPECT_EQ(ERR_OUTOFRANGE, core->setAddressNumber(nullptr, 7, 1, 1));
}

TEST_F(ModelCoreTest, OneCachedObjectPerAddress)
{
    IModelData* a = data("InputChannel:3/Fader:0/Level:0");
    IModelData* same = data("InputChannel:3/Fader:0/Level:0");
    IModelData* other = data("InputChannel:2/Fader:0/Level:0");
    ASSERT_NE(nullptr, a);
    // Equal addresses share one object, and another channel has its own.
    EXPECT_EQ(a, same);
    EXPECT_NE(a, other);
    EXPECT_EQ(STATE_PARAMETER, a->state());
    EXPECT_STREQ("/Mixing/InputChannel:3/Fader:0/Level:0", a->address(nullptr));
    // The size includes the closing zero, unlike the adapter's addressSize.
    EXPECT_EQ(std::strlen("/Mixing/InputChannel:3/Fader:0/Level:0") + 1, a->addressSize(nullptr));
    std::vector<unsigned int> channels = {9};
    EXPECT_EQ(0u, a->chVector(channels));
    // Channels are appended behind what the list already held, so a caller who wants only the
    // channels must pass an empty list.
    EXPECT_EQ((std::vector<unsigned int>{9, 3, 0, 0}), channels);

    IModelData* node = data("InputChannel:3/Fader:0");
    ASSERT_NE(nullptr, node);
    // A collection also gets a data object, but one without a value: reads and writes answer
    // ERR_NOTPARAMETER.
    EXPECT_EQ(STATE_NODE, node->state());
    unsigned int err = 0;
    EXPECT_FALSE(node->value(false, nullptr, &err).isValid());
    EXPECT_EQ(ERR_NOTPARAMETER, err);
    EXPECT_EQ(ERR_NOTPARAMETER, node->setValue(JVariant(1), 0));

    IModelData* out = nullptr;
    EXPECT_EQ(ERR_OUTOFRANGE, core->getModelData(out, "InputChannel:4/Fader:0/Level:0", 64));
    // The cast selects the text overload.
    EXPECT_EQ(ERR_NULLPOINTER, core->getModelData(out, static_cast<const char*>(nullptr), 0));
    std::vector<unsigned int> shortAddress(6, 0);
    EXPECT_EQ(ERR_OUTOFRANGE, core->getModelData(out, shortAddress.data(), shortAddress.size()));

    // Unobserved objects delete themselves on release and leave the cache.
    for (IModelData* d : {a, other, node}) {
        // "same" is left out because it is the same pointer as "a", and a second release would
        // touch a deleted object.
        d->release();
    }
    EXPECT_EQ(0u, core->cacheSize());
}

TEST_F(ModelCoreTest, TextsLeadToTheirObjectUntilItGoes)
{
    // Two spellings of one address share the object, looked up again and
    // again as pages bind them.
    const char* texts[] = {"InputChannel:3/Fader:0/Level:0", "InputChannel:3/Fader/Level"};
    DataRecorder recorder;
    IModelData* first = data(texts[0]);
    ASSERT_NE(nullptr, first);
    // The observer keeps the object alive through the lookups below.
    EXPECT_EQ(0u, first->registerObserver(recorder));
    for (int round = 0; round < 2; ++round) {
        for (const char* text : texts) {
            // The second text gives only one index: 3 goes to the first level and the others
            // default to 0, which is the address the first text spells out.
            EXPECT_EQ(first, data(text)) << text;
        }
    }
    EXPECT_EQ(1u, core->cacheSize());

    // Gone, the object is made anew for either text, not handed out again.
    first->unregisterObserver(recorder);
    // The observer goes first, because release() deletes the object only when nobody observes it.
    first->release();
    ASSERT_EQ(0u, core->cacheSize());
    for (const char* text : texts) {
        IModelData* again = data(text);
        ASSERT_NE(nullptr, again) << text;
        // A count of one shows that a fresh object was made and that the other text did not leave
        // one behind.
        EXPECT_EQ(1u, core->cacheSize()) << text;
        EXPECT_STREQ("/Mixing/InputChannel:3/Fader:0/Level:0", again->address(nullptr));
        again->release();
        EXPECT_EQ(0u, core->cacheSize()) << text;
    }
}

TEST_F(ModelCoreTest, TextsForgottenWhenTooManyStillLeadToTheirObject)
{
    // Past the bound of remembered texts (texts the tree refuses count
    // too) every text is forgotten: a text bound before is learnt again and
    // still leads to its object, and that object going later leaves no
    // text pointing at it.
    const char* text = "InputChannel:3/Fader:0/Level:0";
    DataRecorder recorder;
    IModelData* first = data(text);
    ASSERT_NE(nullptr, first);
    // Keeps the object alive while the texts leading to it are forgotten.
    EXPECT_EQ(0u, first->registerObserver(recorder));
    std::vector<unsigned int> words(7, 0);
    // Each text is different, so each takes a place of its own among the remembered ones.
    for (int i = 0; i < 70000; ++i) {
        const std::string refused = "NoSuchNode" + std::to_string(i) + ":0";
        EXPECT_TRUE(isERR(core->stringToNumber(words.data(), words.size(), refused.c_str(), refused.size() + 1)))
            << refused;
    }
    // The text is unknown again by now, yet it must find the existing object and not make a second
    // one.
    EXPECT_EQ(first, data(text));
    first->unregisterObserver(recorder);
    first->release();
    ASSERT_EQ(0u, core->cacheSize());
    // If the relearnt text still pointed at the deleted object, this lookup would hand it out.
    IModelData* again = data(text);
    ASSERT_NE(nullptr, again);
    EXPECT_STREQ("/Mixing/InputChannel:3/Fader:0/Level:0", again->address(nullptr));
    again->release();
    EXPECT_EQ(0u, core->cacheSize());
}

TEST_F(ModelCoreTest, KindOfAnswersAsADataObjectWithoutMakingOne)
{
    // The kind a data object of each address reports, read without one:
    // a parameter's kind, nothing for a node or an address outside the tree.
    for (const char* text : {"InputChannel:3/Fader:0/Level:0", "InputChannel:1/Fader:0/On:0", "Version:0",
                             "InputChannel:3/Fader:0", "InputChannel/Fader/Level", "InputChannel:4/Fader:0/Level:0"}) {
        // Zeroed first; for the last text the conversion fails but still leaves the address with
        // channel 4, which both ways of asking must then refuse.
        std::vector<unsigned int> words(7, 0);
        (void)core->stringToNumber(words.data(), words.size(), text, 64);
        // Stays 0 when no object can be made, which is also what kindOf answers for such an
        // address.
        unsigned int expected = 0;
        IModelData* object = nullptr;
        if (!isERR(core->getModelData(object, words.data(), words.size())) && object != nullptr) {
            expected = object->kind(nullptr);
            object->release();
        }
        // The object must be gone before kindOf is asked, or the cache could supply the answer.
        ASSERT_EQ(0u, core->cacheSize()) << text;
        EXPECT_EQ(expected, core->kindOf(words.data(), words.size())) << text;
        EXPECT_EQ(0u, core->cacheSize()) << text;
        // An object already made answers for itself.
        IModelData* held = data("InputChannel:3/Fader:0/Level:0");
        // Asked again while the Level object is cached, which covers the other path for the first
        // text and must not disturb the rest.
        EXPECT_EQ(expected, core->kindOf(words.data(), words.size())) << text;
        held->release();
    }
    IModelData* level = data("InputChannel:3/Fader:0/Level:0");
    // Makes sure the comparisons above were not all between zeros.
    EXPECT_NE(0u, level->kind(nullptr));
    level->release();
    std::vector<unsigned int> shortAddress(6, 0);
    EXPECT_EQ(0u, core->kindOf(shortAddress.data(), shortAddress.size()));
    EXPECT_EQ(0u, core->kindOf(nullptr, 7));
}

TEST_F(ModelCoreTest, LongTextsResolveLikeShortOnes)
{
    // Indices with many leading zeros make texts longer than the split
    // works on in place; they still read as their numbers.
    IModelData* a = data("InputChannel:3/Fader:0/Level:0");
    ASSERT_NE(nullptr, a);
    // The texts are 70 and 330 characters long, two sizes well beyond an ordinary address.
    for (size_t zeros : {40u, 300u}) {
        const std::string text = "InputChannel:" + std::string(zeros, '0') + "3/Fader:0/Level:0";
        // The same pointer shows that the long text was read as channel 3.
        EXPECT_EQ(a, data(text.c_str())) << zeros;
    }
    a->release();
    EXPECT_EQ(0u, core->cacheSize());
}

TEST_F(ModelCoreTest, ValuesTagsAndAttributes)
{
    IModelData* level = data("InputChannel:1/Fader:0/Level:0");
    ASSERT_NE(nullptr, level);
    // The second argument is stored with the value as its tag and comes back through the byte
    // pointer of value().
    EXPECT_EQ(0u, level->setValue(JVariant(-600), 17));
    uint8 tag = 0;
    // Set to 1 to show that success writes 0 and does not just leave the variable alone.
    unsigned int err = 1;
    EXPECT_EQ(-600, level->value(false, &tag, &err).toInt32());
    EXPECT_EQ(17, tag);
    EXPECT_EQ(0u, err);
    // Reads past the core to confirm that the write reached channel 1 of the tree.
    EXPECT_EQ(-600, mftest::treeGet(*field, "InputChannel/Fader/Level", {1, 0, 0}).toInt32());
    // The tree's range check holds the value to the maximum.
    EXPECT_EQ(0u, level->setValue(JVariant(5000), 0));
    // 5000 is over the maximum of 1000, so 1000 is stored and the write still reports success. A
    // caller who needs the stored value has to read it back.
    EXPECT_EQ(1000, level->value(false, nullptr, nullptr).toInt32());
    // Text cannot be written to a number parameter. The length 5 includes the closing zero.
    EXPECT_EQ(ERR_INVALIDARG, level->setValue(JVariant("text", 5), 0));

    EXPECT_EQ(-32768, level->minimumValue(&err).toInt32());
    EXPECT_EQ(1000, level->maximumValue(&err).toInt32());
    EXPECT_EQ(-32768, level->defaultValue(&err).toInt32());
    EXPECT_EQ(5, level->stepValue(&err).toInt32());
    EXPECT_EQ(0, level->nominalValue(&err).toInt32());
    EXPECT_EQ(100u, level->scalingValue(&err));
    EXPECT_EQ(12u, level->kind(&err));
    EXPECT_EQ(0u, err);

    struct Case {
        const char* text;
        unsigned int mask;
    };
    // One parameter of each type in the root, checked against its value type.
    for (const Case& c : {Case{"InputChannel:0/Fader:0/Level:0", VALUETYPE_INT16},
                          Case{"InputChannel:0/Fader:0/On:0", VALUETYPE_UINT8},
                          Case{"InputChannel:0/Name:0", VALUETYPE_STRING}, Case{"Version:0", VALUETYPE_UINT32}}) {
        IModelData* d = data(c.text);
        ASSERT_NE(nullptr, d);
        EXPECT_EQ(c.mask, d->valueType(&err)) << c.text;
        d->release();
    }
    level->release();
    EXPECT_EQ(0u, core->cacheSize());
}

TEST_F(ModelCoreTest, ChildNodeQueries)
{
    unsigned int err = 1;
    // An empty text means the root, whose children are Version, InputChannel and Master.
    EXPECT_EQ(3u, core->sizeOfChildNodes("", 1, &err));
    EXPECT_EQ(2u, core->sizeOfChildNodes("InputChannel", 64, &err));
    EXPECT_EQ(0u, err);
    size_t size = 0;
    // The length 12 leaves out the closing zero, while the returned size counts it: "Fader" gives
    // 6.
    EXPECT_STREQ("Fader", core->childNodeName("InputChannel", 12, 1, &size, &err));
    EXPECT_EQ(6u, size);
    // On failure the name is an empty text and not null, so the caller can use it without a check.
    EXPECT_STREQ("", core->childNodeName("InputChannel", 0, 1, &size, &err));
    EXPECT_EQ(ERR_SHORTOFBUFF, err);
    EXPECT_STREQ("", core->childNodeName("InputChannel", 12, 7, &size, &err));
    EXPECT_EQ(ERR_INVALIDARG, err);
    // With or without a trailing "/", the same child is looked up.
    EXPECT_EQ(4u, core->childNodeNumberSize("/", 1, 1, &err));
    // Child 1 of InputChannel is Fader, an array of one. Child 1 of the root, just above, is
    // InputChannel with 4.
    EXPECT_EQ(1u, core->childNodeNumberSize("InputChannel", 12, 1, &err));
    EXPECT_EQ(1u, core->childNodeNumberSize("InputChannel/", 13, 1, &err));
    EXPECT_EQ(0u, err);
    // Child 0 of Master is its Level parameter, with two elements.
    EXPECT_EQ(2u, core->childNodeNumberSize("Master", 6, 0, &err));
    EXPECT_EQ(0u, core->childNodeNumberSize(nullptr, 6, 0, &err));
    EXPECT_EQ(ERR_INVALIDARG, err);
    EXPECT_TRUE(core->isNodeAddress("InputChannel/Fader/Level", 0));
    // An index in the text makes it the address of one element and no longer of a node.
    EXPECT_FALSE(core->isNodeAddress("InputChannel:1/Fader", 0));
}

TEST_F(ModelCoreTest, NotifyWalksChangesOnceWithClearing)
{
    IModelData* observed = data("InputChannel:2/Fader:0/Level:0");
    // The pointer must not be used after the notify() that reports its change, nor released.
    IModelData* unobserved = data("InputChannel:1/Fader:0/On:0");
    DataRecorder recorder;
    ASSERT_EQ(0u, observed->registerObserver(recorder));
    NodeRecorder levels;
    std::vector<unsigned int> node(7, 0);
    ASSERT_EQ(0u, core->stringToNumber(node.data(), 7, "InputChannel/Fader/Level", 64));
    ASSERT_EQ(0u, core->registerNodeObserver(levels, node.data(), 7));

    // Nothing has been written yet, so no observer is called.
    EXPECT_EQ(0u, core->notify());
    EXPECT_TRUE(recorder.calls.empty());

    // Written in the order channel 2, then channel 0, so the calls checked below show that the
    // order comes from the tree and not from the writes.
    ASSERT_FALSE(mftest::failed(mftest::treeSet(*field, "InputChannel/Fader/Level", {2, 0, 0}, JVariant(-100))));
    ASSERT_FALSE(mftest::failed(mftest::treeSet(*field, "InputChannel/Fader/Level", {0, 0, 0}, JVariant(-200))));
    ASSERT_FALSE(mftest::failed(mftest::treeSet(*field, "InputChannel/Fader/On", {1, 0, 0}, JVariant(0))));
    EXPECT_EQ(0u, core->notify());

    // The write to channel 0 has no data object and the one to On has no observer, so one call
    // remains.
    ASSERT_EQ(1u, recorder.calls.size());
    EXPECT_EQ(observed, recorder.calls[0].data);
    EXPECT_EQ(NOTIFY_VALUE_CHANGED, recorder.calls[0].reason);
    // Both level changes, each with its full address, in tree order.
    ASSERT_EQ(2u, levels.calls.size());
    EXPECT_EQ((std::vector<unsigned int>{3, 1, 1, 0, 0, 0, 0}), levels.calls[0].address);
    EXPECT_EQ((std::vector<unsigned int>{3, 1, 1, 0, 2, 0, 0}), levels.calls[1].address);
    EXPECT_EQ(core.get(), levels.calls[0].model);
    // The unobserved object deleted itself after its change.
    EXPECT_EQ(1u, core->cacheSize());
    (void)unobserved;

    // The first walk cleared the marks, so the same changes are not reported twice.
    EXPECT_EQ(0u, core->notify());
    EXPECT_EQ(1u, recorder.calls.size());
    EXPECT_EQ(2u, levels.calls.size());

    observed->unregisterObserver(recorder);
    observed->release();
    core->unregisterNodeObserver(levels, node.data(), 7);
    EXPECT_EQ(0u, core->cacheSize());
    EXPECT_EQ(0u, core->nodeListCount());
}

TEST_F(ModelCoreTest, WithoutClearingChangesAreReportedAgain)
{
    // The second argument turns clearing off, and the root is given by name here.
    ModelCore keeping(*field, false, "Mixing", mftest::kGuiSubscriber);
    NodeRecorder recorder;
    std::vector<unsigned int> node(7, 0);
    ASSERT_EQ(0u, keeping.stringToNumber(node.data(), 7, "Version", 64));
    ASSERT_EQ(0u, keeping.registerNodeObserver(recorder, node.data(), 7));
    ASSERT_FALSE(mftest::failed(mftest::treeSet(*field, "Version", {}, JVariant(9u))));
    keeping.notify();
    keeping.notify();
    // One write, two walks: the mark stays, so each walk reports it again.
    EXPECT_EQ(2u, recorder.calls.size());
    // Removed before the recorder, declared after the core, goes out of scope.
    keeping.unregisterNodeObserver(recorder, node.data(), 7);
}

TEST_F(ModelCoreTest, NodeObserversChangingDuringTheWalk)
{
    std::vector<unsigned int> node(7, 0);
    ASSERT_EQ(0u, core->stringToNumber(node.data(), 7, "Version", 64));
    NodeRecorder first, second, late;
    // first removes second (not yet called) and adds late; then removes itself.
    first.action = [&]() {
        core->unregisterNodeObserver(second, node.data(), 7);
        core->registerNodeObserver(late, node.data(), 7);
        core->unregisterNodeObserver(first, node.data(), 7);
    };
    // Entries are taken from the back: second sits before first.
    ASSERT_EQ(0u, core->registerNodeObserver(first, node.data(), 7));
    ASSERT_EQ(0u, core->registerNodeObserver(second, node.data(), 7));
    ASSERT_EQ(0u, core->registerNodeObserver(second, node.data(), 7)); // present already
    std::vector<unsigned int> value(node);
    value[0] = 1;
    EXPECT_EQ(0u, core->notifyNodeObservers(node.data(), 1));
    size_t calledSecond = second.calls.size();
    // One call in all: first runs and takes second off before its turn.
    EXPECT_EQ(1u, first.calls.size() + calledSecond);
    // An entry added during a walk waits for the next one.
    EXPECT_TRUE(late.calls.empty());
    // Only late is left in the list now, so it gets its first call and first gets no second one.
    EXPECT_EQ(0u, core->notifyNodeObservers(node.data(), 1));
    EXPECT_EQ(1u, late.calls.size());
    EXPECT_EQ(1u, first.calls.size());

    // The last observer leaving from inside the walk: the list stays until
    // the walk ends, then goes.
    late.action = [&]() { core->unregisterNodeObserver(late, node.data(), 7); };
    EXPECT_EQ(0u, core->notifyNodeObservers(node.data(), 1));
    // The list was still present while late was being called; it is gone once the walk has
    // returned.
    EXPECT_EQ(0u, core->nodeListCount());
}

TEST_F(ModelCoreTest, DestroyedCoreDetachesObservedObjects)
{
    IModelData* kept = data("Master:0/Level:1");
    // Has no observer and is never released here, so the core has to delete it, and the pointer is
    // dead after the reset.
    IModelData* dropped = data("Version:0");
    DataRecorder recorder;
    kept->registerObserver(recorder);
    (void)dropped;
    // Destroys the core while an object of it is still observed.
    core.reset();

    ASSERT_EQ(1u, recorder.calls.size());
    EXPECT_EQ(NOTIFY_MODEL_CHANGED, recorder.calls[0].reason);
    // The object outlives its core for the sake of its observer, but has lost its model: reads and
    // writes from here on answer ERR_NOMODEL.
    EXPECT_EQ(STATE_INVALID, kept->state());
    unsigned int err = 0;
    EXPECT_FALSE(kept->value(false, nullptr, &err).isValid());
    EXPECT_EQ(ERR_NOMODEL, err);
    // The text is still there for the observer to identify the object, even though the code
    // reports the missing model.
    EXPECT_STREQ("/Mixing/Master:0/Level:1", kept->address(&err));
    EXPECT_EQ(ERR_NOMODEL, err);
    EXPECT_EQ(ERR_NOMODEL, kept->setValue(JVariant(1), 0));
    kept->unregisterObserver(recorder);
    kept->release(); // the last user: deleted (checked by the leak sanitizer)
}

TEST_F(ModelCoreTest, UnusableCore)
{
    // The field has no root of this name, so the core is built but has no tree to work on.
    ModelCore unusable(*field, true, "Nothing", mftest::kGuiSubscriber);
    IModelData* out = nullptr;
    EXPECT_EQ(ERR_NOMODEL, unusable.getModelData(out, "Version:0", 10));
    unsigned int err = 0;
    // The size is 1 and not 0, so a caller must look at the error to notice that the core is
    // unusable.
    EXPECT_EQ(1u, unusable.numberAddressSize(&err));
    EXPECT_EQ(ERR_NOMODEL, err);
    // Having nothing to walk is not an error, so a periodic caller needs no special case.
    EXPECT_EQ(0u, unusable.notify());
    // Refused for the missing root, not for the file: the code is ERR_INVALIDARG and not
    // ERR_FILEOPEN.
    EXPECT_EQ(ERR_INVALIDARG, unusable.save("/tmp/never"));
    EXPECT_EQ(ERR_INVALIDARG, unusable.load("/tmp/never"));
}

TEST_F(ModelCoreTest, SaveAndLoadRestoreTheRootAndNotify)
{
    mftest::TempDir dir;
    const std::string path = dir.file("mixing.bin");
    // Channel 0 of Master and element 1 of Level, the address "Master:0/Level:1".
    ASSERT_FALSE(mftest::failed(mftest::treeSet(*field, "Master/Level", {0, 1}, JVariant(-42))));
    core->notify();
    ASSERT_EQ(0u, core->save(path.c_str()));
    // Opened at its end, so the read position is the file size.
    std::ifstream saved(path, std::ios::binary | std::ios::ate);
    unsigned int exportSize = 0;
    field->getExportDataSize(&exportSize, nullptr, nullptr, 0, 0);
    // The file holds the root's export and nothing more, so its size must match exactly.
    EXPECT_EQ(static_cast<long>(exportSize), static_cast<long>(saved.tellg()));

    // Moves the value away from the saved one, so that only a working load can bring back -42.
    ASSERT_FALSE(mftest::failed(mftest::treeSet(*field, "Master/Level", {0, 1}, JVariant(7))));
    // Uses up the mark of this write before the recorder is registered; otherwise it could be
    // mistaken for the load's notification.
    core->notify();
    IModelData* level = data("Master:0/Level:1");
    DataRecorder recorder;
    level->registerObserver(recorder);
    EXPECT_EQ(0u, core->load(path.c_str()));
    EXPECT_EQ(-42, level->value(false, nullptr, nullptr).toInt32());
    // load() notified by itself, without a call to notify() here.
    ASSERT_EQ(1u, recorder.calls.size());

    // A target that cannot be written leaves no file and no temporary.
    EXPECT_EQ(ERR_FILEOPEN, core->save(dir.file("missing/x.bin").c_str()));
    // A missing file is a file error, whereas a null path is an invalid argument.
    EXPECT_EQ(ERR_FILEOPEN, core->load(dir.file("missing.bin").c_str()));
    EXPECT_EQ(ERR_INVALIDARG, core->save(nullptr));

    level->unregisterObserver(recorder);
    level->release();
}

TEST_F(ModelCoreTest, FailedLoadChangesNothingAndNotifiesNothing)
{
    mftest::TempDir dir;
    const std::string good = dir.file("good.bin");
    ASSERT_EQ(0u, core->save(good.c_str()));
    std::ifstream in(good, std::ios::binary);
    // The extra parentheses keep this from being read as the declaration of a function.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    IModelData* level = data("Master:0/Level:1");
    DataRecorder recorder;
    level->registerObserver(recorder);
    struct Case {
        const char* name;
        std::string content;
    };
    // Keeps the right size, so this case gets past the size check and fails on its content.
    std::string corrupt = bytes;
    // Overwrites at most 16 bytes; the second condition covers a shorter export.
    for (size_t i = 0; i < 16 && i < corrupt.size(); ++i) {
        corrupt[i] = static_cast<char>(0xA5);
    }
    // One file is 64 bytes too long, the other has the right length but a broken start, so the two
    // are refused for different reasons.
    const Case cases[] = {
        {"larger than the root's export", bytes + std::string(64, '\0')},
        {"corrupt header", corrupt},
    };
    for (const Case& c : cases) {
        const std::string path = dir.file(c.name);
        // The stream is a temporary that closes at the end of this statement, so the content is on
        // disk before the load.
        std::ofstream(path, std::ios::binary) << c.content;
        // A change that is still pending must not be delivered by a failed load.
        ASSERT_FALSE(mftest::failed(mftest::treeSet(*field, "Master/Level", {0, 1}, JVariant(3))));
        EXPECT_EQ(ERR_INVALIDARG, core->load(path.c_str())) << c.name;
        EXPECT_TRUE(recorder.calls.empty()) << c.name;
        // Delivers the pending change now and removes its mark, which the failed load had left in
        // place.
        core->notify();
        recorder.calls.clear();
        // Puts the default back, so that writing 3 in the next case is a real change again.
        ASSERT_FALSE(mftest::failed(mftest::treeSet(*field, "Master/Level", {0, 1}, JVariant(-5))));
        core->notify();
        // The second case must start with an empty record as well.
        recorder.calls.clear();
    }
    // The observer leaves before the release, so the object can go before the recorder does.
    level->unregisterObserver(recorder);
    level->release();
}

TEST_F(ModelCoreTest, SaveOverAnExistingFileReplacesItWhole)
{
    mftest::TempDir dir;
    const std::string path = dir.file("model.bin");
    // Filled with more bytes than this small root should need, so that a save which only overwrote
    // the beginning would leave a tail behind.
    std::ofstream(path, std::ios::binary) << std::string(100000, 'x');
    ASSERT_EQ(0u, core->save(path.c_str()));
    std::ifstream saved(path, std::ios::binary | std::ios::ate);
    unsigned int exportSize = 0;
    field->getExportDataSize(&exportSize, nullptr, nullptr, 0, 0);
    // Equal sizes show that nothing of the old content remains.
    EXPECT_EQ(static_cast<long>(exportSize), static_cast<long>(saved.tellg()));
    // A leftover tail would also make the load fail, since a file larger than the export is
    // refused.
    EXPECT_EQ(0u, core->load(path.c_str()));
}

} // namespace

}  // namespace test_model_core
