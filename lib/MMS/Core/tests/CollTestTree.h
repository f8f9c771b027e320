// A small hand-built root for the collection tests: nodes on the MMS heap,
// the areas laid out and allocated as a root does, one subscriber list.
#ifndef MMS_CORE_TESTS_COLLTESTTREE_H
#define MMS_CORE_TESTS_COLLTESTTREE_H

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "MMS/Core/Collection.h"
#include "MMS/Core/CollectionTagInfo.h"
#include "MMS/Core/FastAddress.h"
#include "MMS/Core/LinkPlugin.h"
#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/Parameter.h"
#include "MMS/Core/SharedMemWrapper.h"
#include "MMS/Core/StringMemoryFactory.h"
#include "MMS/Core/TaskItemList.h"
#include "jlib/JVariant.h"

namespace colltest {

using MMS::Collection;
using MMS::Parameter;
using MMS::T_FAST_ADDRESS;

// Describes a parameter to addPrm; by default one uint8 element with null for limits, default,
// step and nominal value. The pointers are not owned, so the variants must live until addPrm
// returns.
struct PrmShape {
    unsigned int type = MMS::MMS_TYPE_UINT8;
    unsigned int arraySize = 1;
    const JVariant* minimum = nullptr;
    const JVariant* maximum = nullptr;
    const JVariant* def = nullptr;
    const JVariant* step = nullptr;
    const JVariant* nominal = nullptr;
};

// Owns a top collection together with the buffers a root would supply, so that tests can call the
// tree directly. Calls go in order: add nodes, build, subscribe, then set and get. build takes its
// sizes from the nodes present, and until it runs the value, tag and plugin vectors are empty.
class TestTree {
public:
    explicit TestTree(const char* topName = "Top") : m_Pool()
    {
        unsigned int result = 0;
        m_Top = new (std::nothrow) Collection(&result, topName, 1);
        EXPECT_EQ(result, 0u);
        EXPECT_EQ(m_Pool.createMemoryArea(&m_Wrapper, 256), 0u);
        EXPECT_EQ(m_Tasks.createMemoryArea(&m_Wrapper), 0u);
    }
    ~TestTree()
    {
        // Subscribers, pool and tree are given m_Wrapper to release their memory, so this happens
        // here, before the members are destroyed.
        m_Tasks.clear(&m_Wrapper);
        m_Pool.destroy(&m_Wrapper);
        if (m_Top != nullptr) {
            m_Top->release(&m_Wrapper);
        }
    }
    TestTree(const TestTree&) = delete;
    TestTree& operator=(const TestTree&) = delete;

    // Adds a collection under the node at `path` (node indices); returns its index.
    unsigned int addColl(std::vector<unsigned int> path, const char* name, unsigned int arraySize)
    {
        unsigned int result = 0;
        Collection* coll = new (std::nothrow) Collection(&result, name, arraySize);
        EXPECT_EQ(result, 0u) << name;
        // The depth is the length of the path: {} stands for the top and {2} for its third node.
        // Channels are null because adding a node names no element.
        const T_FAST_ADDRESS address(path.data(), nullptr, static_cast<unsigned int>(path.size()));
        // Stays at this value if addCollection fails without setting it, so a failed add does not
        // look like node 0.
        unsigned int index = 0xFFFFFFFFu;
        const unsigned int added = m_Top->addCollection(&index, &m_Wrapper, coll, &address, 0);
        EXPECT_EQ(added, 0u) << name;
        // The tree takes over the node on success; after a refusal it is still ours to release.
        if (added != 0) {
            coll->release();
        }
        return index;
    }

    unsigned int addPrm(std::vector<unsigned int> path, const char* name, const PrmShape& shape)
    {
        unsigned int result = 0;
        Parameter* prm = new (std::nothrow)
            Parameter(&result, name, shape.arraySize, shape.type, shape.minimum, shape.maximum, shape.def, shape.step,
                      shape.nominal, 0, 0, 0, 0);
        EXPECT_EQ(result, 0u) << name;
        const T_FAST_ADDRESS address(path.data(), nullptr, static_cast<unsigned int>(path.size()));
        unsigned int index = 0xFFFFFFFFu;
        const unsigned int added = m_Top->addPrm(&index, &m_Wrapper, prm, &address, 0);
        EXPECT_EQ(added, 0u) << name;
        if (added != 0) {
            prm->release();
        }
        return index;
    }

    unsigned int addPrm(std::vector<unsigned int> path, const char* name, unsigned int type,
                        unsigned int arraySize = 1)
    {
        PrmShape shape;
        shape.type = type;
        shape.arraySize = arraySize;
        return addPrm(path, name, shape);
    }

    // Layout, areas, tags and ordinals as the root's memory builder does.
    void build(bool defaults = false)
    {
        // Has to come first, as these totals size the buffers below. An ASSERT that fails leaves
        // build but not the calling test, which then runs on with the areas half set up.
        ASSERT_EQ(m_Top->setMemAddrInfo(&valueTotal, &dirtyTotal, &importTotal, &serNumTotal, &tagTotal,
                                        &scalarTotal, 0, 0, 0, 0, 0, 0),
                  0u);
        values.assign(valueTotal + 1, 0);  // one guard byte behind the area
        // One byte for each dirty bit, plus one at the end.
        setTags.assign(dirtyTotal + 1, 0);
        tags.assign(tagTotal, 0);
        ASSERT_EQ(m_Top->setImportTags(tags.data(), 0), 0u);
        unsigned int colls = 0;
        unsigned int prms = 0;
        ASSERT_EQ(m_Top->getCollNodeNum(&colls, &prms, 0, 0, 1), 0u);
        plugins.assign(colls, MMS::ProcessOption());
        // The totals count flags, while the task list wants memory sizes; the helper converts
        // them.
        ASSERT_EQ(m_Tasks.setDirtySize(MMS::mmsLinkDirtyMemorySize(dirtyTotal)), 0u);
        ASSERT_EQ(m_Tasks.setImportFlagSize(MMS::mmsLinkDirtyMemorySize(importTotal)), 0u);
        if (defaults) {
            // MMS_E_PARTIAL passes as well, so build(true) does not show that every default was
            // written.
            const unsigned int written = m_Top->setDefaultPrms(values.data(), &m_Pool, 0);
            ASSERT_TRUE(written == 0u || written == MMS::MMS_E_PARTIAL) << std::hex << written;
        }
    }

    void subscribe(unsigned int taskId, unsigned int ignoreMask = 0)
    {
        ASSERT_EQ(m_Tasks.append(&m_Wrapper, ignoreMask, taskId, 1), 0u);
    }
    unsigned char* dirty(unsigned int taskId) { return m_Tasks.getTaskDirtyMem(taskId); }
    unsigned char* importFlags(unsigned int taskId) { return m_Tasks.getTaskImportFlagMem(taskId); }
    unsigned char* importSearcher(unsigned int taskId) { return m_Tasks.getTaskImportSearcherMem(taskId); }
    bool isDirty(unsigned int taskId, unsigned int bit) { return MMS::CommonFunction::isDirty(dirty(taskId), bit); }
    // Number of set bits in a subscriber's dirty area.
    unsigned int dirtyCount(unsigned int taskId)
    {
        unsigned int count = 0;
        // Goes bit by bit up to dirtyTotal, so padding behind the last flag is not counted: with
        // 10 flags, bits 0 to 9 are looked at.
        for (unsigned int bit = 0; bit < dirtyTotal; ++bit) {
            count += isDirty(taskId, bit) ? 1 : 0;
        }
        return count;
    }

    // One set with a holder in mode 0 (writer task 0, notify self).
    unsigned int set(const JVariant& value, std::vector<unsigned int> nodes, std::vector<unsigned int> channels,
                     unsigned short options = 0, unsigned char setTag = 1, unsigned char* pluginSeen = nullptr,
                     JVariant* oldValue = nullptr, MMS::IDirtyFlagHolder* holder = nullptr)
    {
        MMS::DirtyFlagHolder own(&m_Tasks, 0, 1, 0);
        // The depth comes from nodes alone, so channels needs an entry for each node: for C in
        // buildExampleTree, {2, 0} goes with two channels such as {1, 0}.
        const T_FAST_ADDRESS address(nodes.data(), channels.data(), static_cast<unsigned int>(nodes.size()));
        return m_Top->setPrm(pluginSeen, oldValue, value, &address, 0, setTag, options, nullptr, values.data(),
                             holder != nullptr ? holder : &own, 0, setTags.data(), plugins.data(), nullptr, 0);
    }

    unsigned int get(JVariant* value, std::vector<unsigned int> nodes, std::vector<unsigned int> channels,
                     unsigned char clear = 0, unsigned int taskId = 0, unsigned char* setTag = nullptr)
    {
        const T_FAST_ADDRESS address(nodes.data(), channels.data(), static_cast<unsigned int>(nodes.size()));
        // The dirty area handed over is that of taskId, so a read with clear set has to name the
        // subscriber it is made for.
        return m_Top->getPrm(value, setTag, &address, 0, clear, values.data(), dirty(taskId), 0, setTags.data());
    }

    Collection* top() { return m_Top; }
    MMS::SharedMemWrapper* wrapper() { return &m_Wrapper; }
    MMS::StringMemoryFactory* pool() { return &m_Pool; }
    MMS::TaskItemList* tasks() { return &m_Tasks; }

    unsigned int valueTotal = 0, dirtyTotal = 0, importTotal = 0, serNumTotal = 0, tagTotal = 0, scalarTotal = 0;
    std::vector<unsigned char> values;
    std::vector<unsigned char> setTags;
    std::vector<unsigned char> tags;
    std::vector<MMS::ProcessOption> plugins;

private:
    // Declared first so that it is built before, and destroyed after, the members that are given
    // memory through it.
    MMS::SharedMemWrapper m_Wrapper;
    MMS::StringMemoryFactory m_Pool;
    MMS::TaskItemList m_Tasks;
    Collection* m_Top = nullptr;
};

// The example tree: top with A (uint8, 1), B (uint16, 2) and K (3 elements)
// holding C (int32, 1). Node indices: A 0, B 1, K 2; C is (2, 0).
inline void buildExampleTree(TestTree& tree, bool defaults = false)
{
    // The order matters: indices count up from 0 under each parent as nodes are added, so K has to
    // be third for {2} to reach it, and C, the first node in K, gets index 0 there.
    tree.addPrm({}, "A", MMS::MMS_TYPE_UINT8, 1);
    tree.addPrm({}, "B", MMS::MMS_TYPE_UINT16, 2);
    tree.addColl({}, "K", 3);
    tree.addPrm({2}, "C", MMS::MMS_TYPE_INT32, 1);
    // Comes last, since the areas are sized for the nodes present at this point.
    tree.build(defaults);
}

}  // namespace colltest

#endif  // MMS_CORE_TESTS_COLLTESTTREE_H
