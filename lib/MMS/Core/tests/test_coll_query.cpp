// Collections: node queries, parameter attributes, link plug-ins on
// collections, the plug-in base and the field lock guard.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CollTestTree.h"
#include "MMS/Core/BasedPlugin.h"
#include "MMS/Core/CollectionWrapper.h"
#include "MMS/Core/IMutex.h"
#include "MMS/Core/MutexLock.h"

using namespace MMS;
using colltest::TestTree;

namespace {

// Offsets and sizes here are counted from the addressed node, and every query goes through the top
// collection. Depth decides how much of the index array is read, so the same array k names the top
// at depth 0 and K at depth 1.
TEST(CollQuery, NodeQueriesAtCollectionsAndParameters)
{
    TestTree tree;
    colltest::buildExampleTree(tree);
    const unsigned int k[] = {2};
    const unsigned int kc[] = {2, 0};
    const unsigned int pastA[] = {0, 5};
    const T_FAST_ADDRESS top(k, nullptr, 0), atK(k, nullptr, 1), atC(kc, nullptr, 2), afterA(pastA, nullptr, 2);

    unsigned int value = 0;
    // The top counts as an array of one element, while K reports its three. The number of children
    // is a separate figure: 3 below the top, and 0 below parameter C.
    ASSERT_EQ(tree.top()->getNodeArraySize(&value, &top, 0), 0u);
    EXPECT_EQ(value, 1u);
    ASSERT_EQ(tree.top()->getNodeArraySize(&value, &atK, 0), 0u);
    EXPECT_EQ(value, 3u);
    ASSERT_EQ(tree.top()->getNumOfChildNodes(&value, &top, 0), 0u);
    EXPECT_EQ(value, 3u);
    ASSERT_EQ(tree.top()->getNumOfChildNodes(&value, &atC, 0), 0u);
    EXPECT_EQ(value, 0u);
    ASSERT_EQ(tree.top()->getNodePrmNum(&value, &top, 0), 0u);
    EXPECT_EQ(value, 6u);
    ASSERT_EQ(tree.top()->getNodeDirtyBitNum(&value, &atK, 0), 0u);
    EXPECT_EQ(value, 2u);
    // The top's size covers all array elements below it. K's three elements hold 4 bytes of C
    // each, which gives 12 of the 17 bytes; the top's own parameters supply the other 5.
    ASSERT_EQ(tree.top()->getNodeDataSize(&value, &top, 0), 0u);
    EXPECT_EQ(value, 17u);
    ASSERT_EQ(tree.top()->getNodeDataSize(&value, &atC, 0), 0u);
    EXPECT_EQ(value, 4u);

    // The start value 9 differs from the expected 0, so the check also proves that the call wrote
    // its output.
    unsigned char category = 9;
    ASSERT_EQ(tree.top()->getNodeCategory(&category, &atK, 0), 0u);
    EXPECT_EQ(category, 0u);
    // A parameter has no children: an address that goes on after it names no node.
    EXPECT_EQ(tree.top()->getNodeCategory(&category, &afterA, 0), 0x80000006u);

    char name[24];
    ASSERT_EQ(tree.top()->getNodeNameFast(name, &atC, 0), 0u);
    EXPECT_STREQ(name, "C");
    ASSERT_EQ(tree.top()->getChildNodeName(name, &top, 0, 2), 0u);  // child P: the first collection
    EXPECT_STREQ(name, "K");
    // Child numbers run from 0 to 2, so 3 is out of range and gets 0x80000001. Asking parameter C
    // for a child gets 0x80000002 instead, the same code as a null name buffer.
    EXPECT_EQ(tree.top()->getChildNodeName(name, &top, 0, 3), 0x80000001u);
    EXPECT_EQ(tree.top()->getChildNodeName(name, &atC, 0, 0), 0x80000002u);
    EXPECT_EQ(tree.top()->getNodeNameFast(nullptr, &atC, 0), 0x80000002u);
    const unsigned int beyond[] = {3};
    const T_FAST_ADDRESS atBeyond(beyond, nullptr, 1);
    EXPECT_EQ(tree.top()->getNodeNameFast(name, &atBeyond, 0), 0x80000006u);
}

// Optional attributes that a shape leaves out come back as invalid JVariants while the call still
// returns 0, so a caller has to test isValid() before using a value.
TEST(CollQuery, AttributesOfNumbersAndStrings)
{
    TestTree tree;
    const JVariant min(-10), max(10), def(1), step(3u);
    colltest::PrmShape shape;
    shape.type = MMS_TYPE_INT16;
    shape.minimum = &min;
    shape.maximum = &max;
    shape.def = &def;
    shape.step = &step;
    tree.addPrm({}, "Num", shape);
    colltest::PrmShape text;
    text.type = MMS_TYPE_STRING;
    const JVariant size(8u);
    // A string parameter carries its size in the maximum field. It is read back below as maximum
    // 8, with minimum and step invalid.
    text.maximum = &size;
    tree.addPrm({}, "Text", text);
    tree.build();

    const unsigned int num[] = {0};
    const unsigned int str[] = {1};
    // The depth of 0 makes atTop name the top collection, whatever the index array holds. It
    // serves below as an address that is no parameter.
    const T_FAST_ADDRESS atNum(num, nullptr, 1), atStr(str, nullptr, 1), atTop(num, nullptr, 0);
    T_PRM_ATTRIB attrib;
    ASSERT_EQ(tree.top()->getPrmAttrib(&attrib, &atNum, 0, tree.pool()), 0u);
    EXPECT_EQ(attrib.type, MMS_TYPE_INT16);
    EXPECT_EQ(attrib.minimum.toInt32(), -10);
    EXPECT_EQ(attrib.maximum.toInt32(), 10);
    EXPECT_EQ(attrib.step.toInt32(), 3);
    EXPECT_FALSE(attrib.nominal.isValid());  // not defined: invalid, still a success
    EXPECT_EQ(attrib.scaling, 1u);

    T_PRM_ATTRIB textAttrib;
    ASSERT_EQ(tree.top()->getPrmAttrib(&textAttrib, &atStr, 0, tree.pool()), 0u);
    EXPECT_FALSE(textAttrib.minimum.isValid());
    EXPECT_FALSE(textAttrib.step.isValid());
    EXPECT_EQ(textAttrib.maximum.toUInt32(), 8u);
    EXPECT_EQ(textAttrib.unitSize, 0u);
    // Without a unit the size is 0 and the first character is the terminator, so the field reads
    // as an empty string.
    EXPECT_EQ(textAttrib.unit[0], '\0');

    JVariant value;
    EXPECT_EQ(tree.top()->getPrmMax(&value, &atTop, 0), 0x80000006u);  // parameter walk needs a parameter
    unsigned int type = 0;
    EXPECT_EQ(tree.top()->getPrmType(&type, &atStr, 0), 0u);
    EXPECT_EQ(type, MMS_TYPE_STRING);
}

// A plug-in that records its runs and may set a linked value.
class RecordingPlugin : public BasedPlugin {
public:
    // With withTable off, the call falls back to the base class, whose answer makes the attach
    // fail. That one switch gives both the accepting and the refusing plug-in.
    unsigned int getAddrTable(PLUGIN_ADDR_INFO** table, unsigned int* count) override
    {
        if (!withTable) {
            return BasedPlugin::getAddrTable(table, count);
        }
        *table = entries;
        *count = 2;
        return 0;
    }
    unsigned int execute(const JVariant& newValue, JVariant* oldValue, unsigned int channel,
                         const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth,
                         ILinkReason&, MMS_PLUGIN_STRUCT* context) override
    {
        ++runs;
        lastChannel = channel;
        lastDepth = depth;
        // At depth 0 there is no index to read, so nodeIndex is left alone and 99 is recorded
        // instead. In the same way, -1 stands for a missing old value.
        lastNode = (depth > 0) ? nodeIndex[0] : 99;
        lastNew = newValue.toInt32();
        lastOld = (oldValue != nullptr) ? oldValue->toInt32() : -1;
        if (linkTo != nullptr) {
            // Follow the written value into another element of this collection.
            getCollWrapper()->setPrm(newValue, linkChannel, nodeIndex, chIndex, depth, context);
            linkResult = context->resultFlags;
        }
        return answer;
    }

    // Only the names are filled in here. Attaching resolves them and writes index, depth and the
    // valid flag into these same entries, because getAddrTable hands out a pointer to them and not
    // a copy.
    PLUGIN_ADDR_INFO entries[2] = {{"C", {0}, 0, false}, {"None", {0}, 0, false}};
    bool withTable = true;
    unsigned int answer = 0;
    const void* linkTo = nullptr;
    unsigned int linkChannel = 0;
    unsigned int linkResult = 0;
    int runs = 0;
    unsigned int lastChannel = 0, lastDepth = 0, lastNode = 0;
    int lastNew = 0, lastOld = 0;
};

// The plug-in table has one entry per collection: entry 0 belongs to the top and entry 1 to K. A
// refused attach must leave both the table and the refused plug-in as they were.
TEST(CollQuery, PluginAttachConvertsTableAndRefusesSecond)
{
    TestTree tree;
    colltest::buildExampleTree(tree);
    const unsigned int k[] = {2};
    const unsigned int a[] = {0};
    const T_FAST_ADDRESS atK(k, nullptr, 1), atA(a, nullptr, 1);

    RecordingPlugin plugin;
    ASSERT_EQ(tree.top()->appendPlugin(&plugin, &atK, 0, tree.plugins.data(), tree.pool()), 0u);
    EXPECT_EQ(tree.plugins[1].plugin, &plugin);
    ASSERT_NE(plugin.getCollWrapper(), nullptr);
    // Names are resolved relative to K, so "C" becomes depth 1 with index 0, not the two-step path
    // from the top. The unknown name "None" stays invalid but does not make the attach fail.
    EXPECT_TRUE(plugin.entries[0].valid);
    EXPECT_EQ(plugin.entries[0].depth, 1u);
    EXPECT_EQ(plugin.entries[0].nodeIndex[0], 0u);
    EXPECT_FALSE(plugin.entries[1].valid);

    RecordingPlugin second;
    EXPECT_EQ(tree.top()->appendPlugin(&second, &atK, 0, tree.plugins.data(), tree.pool()), 0x80000009u);
    EXPECT_EQ(tree.plugins[1].plugin, &plugin);
    // Each bad argument has its own code: 0x80000006 for an address that ends at a parameter,
    // 0x80000002 for a null plug-in and 0x80000001 for a null table.
    EXPECT_EQ(tree.top()->appendPlugin(&second, &atA, 0, tree.plugins.data(), tree.pool()), 0x80000006u);
    EXPECT_EQ(tree.top()->appendPlugin(nullptr, &atK, 0, tree.plugins.data(), tree.pool()), 0x80000002u);
    EXPECT_EQ(tree.top()->appendPlugin(&second, &atK, 0, nullptr, tree.pool()), 0x80000001u);

    // Without an address table the plug-in refuses and stays detached.
    RecordingPlugin bare;
    bare.withTable = false;
    // A null address stands for the top collection, which is why entry 0 is checked afterwards.
    EXPECT_EQ(tree.top()->appendPlugin(&bare, nullptr, 0, tree.plugins.data(), tree.pool()), 0x80000009u);
    EXPECT_EQ(bare.getCollWrapper(), nullptr);
    EXPECT_EQ(tree.plugins[0].plugin, nullptr);

    ILinkPlugin* found = nullptr;
    ASSERT_EQ(tree.top()->getPlugin(&found, &atK, 0, tree.plugins.data()), 0u);
    EXPECT_EQ(found, &plugin);
    // Removal works on both sides: the plug-in loses its wrapper and the table entry becomes null.
    // Doing it again on the empty entry still returns 0.
    EXPECT_EQ(tree.top()->removePlugin(&atK, 0, tree.plugins.data()), 0u);
    EXPECT_EQ(plugin.getCollWrapper(), nullptr);
    EXPECT_EQ(tree.plugins[1].plugin, nullptr);
    EXPECT_EQ(tree.top()->removePlugin(&atK, 0, tree.plugins.data()), 0u);  // empty entry
}

// Calling attached() directly shows the plug-in's own codes. appendPlugin reports 0x80000009 when
// a plug-in without a table refuses, where attached() itself returns 0x80000003.
TEST(CollQuery, BasedPluginAttachRules)
{
    TestTree tree;
    colltest::buildExampleTree(tree);
    // getCollItem counts collections only, so K is item 0 here although it is child 2 of the top.
    Collection* k = tree.top()->getCollItem(0);
    CollectionWrapper first(k, tree.pool());
    CollectionWrapper other(k, tree.pool());
    RecordingPlugin plugin;
    EXPECT_EQ(plugin.attached(nullptr), 0x80000002u);
    EXPECT_EQ(plugin.attached(&first), 0u);
    // A plug-in keeps its first wrapper: a second one is refused with 0x80000004 and the pointer
    // does not change.
    EXPECT_EQ(plugin.attached(&other), 0x80000004u);
    EXPECT_EQ(plugin.getCollWrapper(), &first);
    BasedPlugin base;
    JVariant value;
    EXPECT_EQ(base.getDefault(&value, 0, nullptr, nullptr, 0, nullptr), 0x80000001u);
    EXPECT_EQ(base.attached(&other), 0x80000003u);
    EXPECT_EQ(base.getCollWrapper(), nullptr);
}

// A wrapper's addresses start at its own collection: depth 0 is K itself and {0} is C. The text
// address is therefore "C", without K in front.
TEST(CollQuery, WrapperNodeFactsRelativeToItsCollection)
{
    TestTree tree;
    colltest::buildExampleTree(tree);
    const unsigned int k[] = {2};
    const T_FAST_ADDRESS atK(k, nullptr, 1);
    RecordingPlugin plugin;
    ASSERT_EQ(tree.top()->appendPlugin(&plugin, &atK, 0, tree.plugins.data(), tree.pool()), 0u);
    CollectionWrapper* wrapper = plugin.getCollWrapper();

    MMS_PLUGIN_STRUCT context;
    // K lies one step below the top, and the context has to carry that depth for the calls that
    // follow.
    context.depth = 1;
    char name[24];
    ASSERT_EQ(wrapper->getNodeName(name, nullptr, 0, &context), 0u);
    EXPECT_STREQ(name, "K");
    const unsigned int c[] = {0};
    ASSERT_EQ(wrapper->getNodeName(name, c, 1, &context), 0u);
    EXPECT_STREQ(name, "C");
    unsigned int size = 0;
    ASSERT_EQ(wrapper->getNodeArraySize(&size, nullptr, 0, &context), 0u);
    EXPECT_EQ(size, 3u);
    char text[32] = {0};
    ASSERT_EQ(wrapper->cnvFastToStrAddr(text, sizeof(text), c, 1, &context), 0u);
    EXPECT_STREQ(text, "C");
    // The node name query needs a context and answers 0x80000002 without one, whereas
    // getPrmScaling below accepts null.
    EXPECT_EQ(wrapper->getNodeName(name, nullptr, 0, nullptr), 0x80000002u);
    unsigned int scaling = 0;
    EXPECT_EQ(wrapper->getPrmScaling(&scaling, c, 1, nullptr), 0u);
    EXPECT_EQ(scaling, 1u);

    CollectionWrapper empty(nullptr, nullptr);
    unsigned int nodes[5];
    unsigned int depth = 0;
    EXPECT_EQ(empty.cnvStrToFastAddr(nodes, &depth, 5, "C", 1), 0x80000004u);
    // The tree is declared before the plug-in and so is destroyed after it. Removing the plug-in
    // here keeps the table from holding a pointer to a destroyed object.
    tree.top()->removePlugin(&atK, 0, tree.plugins.data());
}

// Each call adds one letter to the string: upper case for a lock, lower case for its unlock. The
// try variants add nothing, so the string shows blocking calls alone.
class CountingMutex : public IMutex {
public:
    unsigned int getPrmLock() override { return log("G"); }
    unsigned int getPrmUnlock() override { return log("g"); }
    unsigned int getPrmTryLock() override { return 0; }
    unsigned int setPrmLock() override { return log("S"); }
    unsigned int setPrmUnlock() override { return log("s"); }
    unsigned int setPrmTryLock() override { return 0; }
    unsigned int ctrlLock() override { return log("C"); }
    unsigned int ctrlUnlock() override { return log("c"); }
    unsigned int ctrlTryLock() override { return 0; }
    std::string calls;

private:
    unsigned int log(const char* call)
    {
        calls += call;
        return 0;
    }
};

TEST(CollQuery, MutexLockTakesPartsInOneOrder)
{
    // The kinds are bits: 0x02 selects the get lock, while 0x05 selects the control and set locks
    // together. Locks are taken in the order C, S, G and released in reverse, so 0x07 gives
    // "CSGgsc". One fixed order keeps two threads from each waiting for a lock the other holds.
    const struct {
        unsigned char kinds;
        const char* calls;
    } cases[] = {{0x07, "CSGgsc"}, {0x05, "CSsc"}, {0x02, "Gg"}, {0x00, ""}};
    for (const auto& c : cases) {
        CountingMutex mutex;
        {
            // The inner block ends the guard's life before the comparison; otherwise the unlock
            // letters would be missing from the string.
            MutexLock guard(&mutex, c.kinds);
        }
        EXPECT_EQ(mutex.calls, c.calls);
    }
    MutexLock nothing(nullptr, 0x07);  // a null mutex is no failure
}

}  // namespace
