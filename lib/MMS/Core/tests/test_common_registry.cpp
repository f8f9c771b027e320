// Root registry, link-list registry, memory wrapper and the ordered
// notification holder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "MMS/Core/Collection.h"
#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/Root.h"
#include "MMS/Core/RootList.h"
#include "MMS/Core/SetOrderNotifyWrapper.h"
#include "MMS/Core/SharedMemWrapper.h"
#include "TMS/OrderedNotify.h"

using namespace MMS;

namespace {

class CountingMemory : public ISharedMemory {
public:
    void* allocate(unsigned int size) override
    {
        if (refuse) {
            return nullptr;
        }
        void* block = std::malloc(size);
        live.insert(block);
        return block;
    }
    void release(void* block) override
    {
        live.erase(block);
        std::free(block);
    }
    bool refuse = false;
    std::set<void*> live;
};

class RecordingTable : public OrderedNotify::ISetOrderedNotify {
public:
    explicit RecordingTable(int* released) : m_released(released) {}
    void release() override { ++*m_released; }
    OrderedNotify::jerr_t notify(unsigned int index) override
    {
        indices.push_back(index);
        return 0;
    }
    std::vector<unsigned int> indices;

private:
    int* m_released;
};

}  // namespace

TEST(CommonRegistry, WrapperGrowsBlocks)
{
    CountingMemory memory;
    SharedMemWrapper wrapper(&memory);
    unsigned char* block = static_cast<unsigned char*>(wrapper.realloc(nullptr, 0, 8));
    ASSERT_NE(nullptr, block);
    EXPECT_EQ(std::vector<unsigned char>(8, 0), std::vector<unsigned char>(block, block + 8));
    std::memset(block, 7, 8);
    unsigned char* grown = static_cast<unsigned char*>(wrapper.realloc(block, 8, 16));
    ASSERT_NE(nullptr, grown);
    EXPECT_EQ(7, grown[7]);
    EXPECT_EQ(0, grown[8]);
    memory.refuse = true;
    EXPECT_EQ(nullptr, wrapper.realloc(grown, 16, 24));  // old block kept
    EXPECT_EQ(1u, memory.live.count(grown));
    memory.refuse = false;
    EXPECT_EQ(nullptr, wrapper.realloc(grown, 16, 0));   // frees
    EXPECT_TRUE(memory.live.empty());
    EXPECT_EQ(0u, wrapper.free(wrapper.malloc(4)));
    EXPECT_TRUE(memory.live.empty());

    SharedMemWrapper heap(nullptr);  // the MMS heap
    void* fromHeap = heap.malloc(32);
    ASSERT_NE(nullptr, fromHeap);
    heap.free(fromHeap);
}

TEST(CommonRegistry, OrderedNotifyHolder)
{
    int released = 0;
    RecordingTable first(&released), second(&released);
    {
        SetOrderNotifyWrapper holder;
        EXPECT_EQ(0u, holder.set(3));  // nothing attached
        EXPECT_EQ(0x80000000u, holder.attach(nullptr));
        EXPECT_EQ(0u, holder.attach(&first));
        EXPECT_EQ(0x80000000u, holder.attach(&second));
        EXPECT_EQ(0u, holder.set(5));
        EXPECT_EQ(std::vector<unsigned int>{5}, first.indices);
        EXPECT_TRUE(second.indices.empty());
    }
    EXPECT_EQ(1, released);  // the attached table only
}

TEST(CommonRegistry, RootsByNameAndIndex)
{
    CountingMemory structure, values, tasks;
    unsigned int result = 1;
    {
        RootList list(&result, &structure, &values, &tasks);
        ASSERT_EQ(0u, result);
        EXPECT_EQ(&structure, list.getStructureWrapper()->getProvider());
        EXPECT_EQ(0u, list.append("Mixing", "Mixing", 0, 0, 64));
        EXPECT_EQ(0u, list.append("abcdefghijklmnopqrstuvw", "Top", 0, 0, 0));  // 23 characters
        EXPECT_EQ(0x80000002u, list.append("abcdefghijklmnopqrstuvwx", "Top", 0, 0, 0));
        EXPECT_EQ(0x80000002u, list.append("", "Top", 0, 0, 0));
        EXPECT_EQ(0x80000009u, list.append("Mixing", "Other", 0, 0, 0));
        EXPECT_EQ(0u, list.append("Setup", "Setup", 0, 0, 16));
        EXPECT_EQ(3u, list.getNum());

        Root* mixing = list.get("Mixing");
        ASSERT_NE(nullptr, mixing);
        EXPECT_EQ(mixing, list.get(0u));
        EXPECT_EQ(mixing, list.front());
        EXPECT_STREQ("Mixing", mixing->getTopCollection()->getName());
        unsigned char status = 0;
        EXPECT_EQ(0u, mixing->getStatus(&status));
        EXPECT_EQ(1, status);
        EXPECT_EQ(nullptr, list.get("abcdefghijklmnopqrstuvwx"));  // 24 never matches
        EXPECT_EQ(nullptr, list.get(static_cast<const char*>(nullptr)));
        EXPECT_EQ(nullptr, list.get(3u));

        char name[24];
        std::memset(name, 'X', sizeof(name));
        ASSERT_EQ(0u, list.getIdentifier(name, 2));
        EXPECT_EQ(std::string("Setup") + std::string(19, '\0'), std::string(name, 24));
        EXPECT_EQ(0x80000006u, list.getIdentifier(name, 3));
        EXPECT_EQ(0x80000002u, list.getIdentifier(nullptr, 0));

        EXPECT_EQ(0u, list.destroy("Unknown"));
        EXPECT_EQ(0x80000002u, list.destroy(nullptr));
        EXPECT_EQ(0u, list.destroy("Mixing"));
        EXPECT_EQ(2u, list.getNum());
        EXPECT_EQ(list.get("abcdefghijklmnopqrstuvw"), list.get(0u));

        // A root that cannot be built leaves the registry as it was.
        structure.refuse = true;
        EXPECT_TRUE(mmsFailed(list.append("Broken", "Broken", 4, 4, 16)));
        structure.refuse = false;
        EXPECT_EQ(2u, list.getNum());
        EXPECT_EQ(nullptr, list.get("Broken"));
    }
    EXPECT_TRUE(structure.live.empty());
    EXPECT_TRUE(values.live.empty());
    EXPECT_TRUE(tasks.live.empty());

    RootList noResult(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(nullptr, noResult.getStructureWrapper());
    EXPECT_EQ(0u, noResult.getNum());
}

TEST(CommonRegistry, LinkListsByName)
{
    unsigned int result = 1;
    RootLinkList list(&result);
    EXPECT_EQ(0u, result);
    EXPECT_EQ(0u, list.append("Mixing"));
    EXPECT_EQ(0u, list.append("Setup"));
    EXPECT_EQ(0x80000009u, list.append("Mixing"));
    EXPECT_EQ(0x80000002u, list.append(nullptr));
    EXPECT_EQ(0x80000002u, list.append("abcdefghijklmnopqrstuvwxyz"));
    EXPECT_EQ(2u, list.getLinkNum());
    T_LINK_LIST* head = list.getLinkList("Setup");
    ASSERT_NE(nullptr, head);
    EXPECT_EQ(nullptr, head->prev);
    EXPECT_EQ(nullptr, head->next);
    EXPECT_EQ(nullptr, head->link);
    EXPECT_EQ(head, list.getLinkIndex(1));
    EXPECT_EQ(nullptr, list.getLinkIndex(2));
    EXPECT_EQ(nullptr, list.getLinkList("Other"));
    EXPECT_EQ(0u, list.destroy("Mixing"));
    EXPECT_EQ(head, list.getLinkIndex(0));
    EXPECT_EQ(0u, list.destroy("Other"));
    EXPECT_EQ(0u, list.clear());
    EXPECT_EQ(0u, list.getLinkNum());
}
