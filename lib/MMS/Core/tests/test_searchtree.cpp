// User pointers by node address: storing, assigning, enumerating in
// pre-order, clearing and removing roots.
#include <gtest/gtest.h>

#include <vector>

#include "MMS/Core/SearchTree.h"
#include "RootTestSupport.h"

namespace test_searchtree {

namespace {

using namespace roottest;

class SearchTreeTest : public ::testing::Test {
protected:
    // Builds two roots, Mix and Set, each with its own build cycle. The tree is initialized last,
    // when both exist, and takes them in without any addRoot call.
    void SetUp() override
    {
        buildExample(field, "Mix");
        ASSERT_EQ(0u, field.startBuild());
        ASSERT_EQ(0u, field.createRoot("Set", "Setup", 1, 1, 0));
        ASSERT_EQ(0u, addPrm(field, "Set", {}, "S", 1, MMS::MMS_TYPE_UINT8));
        ASSERT_EQ(0u, field.finishBuild(0));
        ASSERT_EQ(0u, tree.initialize(&field));
    }
    MMS::Field field{nullptr, nullptr, nullptr, nullptr, nullptr};
    // Declared after the field it is initialized with, so it is destroyed first.
    MMS::SearchTree tree;
    // Only the addresses of these matter, as distinct user pointers.
    int a = 0, b = 0, c = 0, d = 0;
};

TEST_F(SearchTreeTest, AssignKeepsTheFirstPointer)
{
    unsigned int count = 0;
    ASSERT_EQ(0u, tree.getRootNum(&count));
    EXPECT_EQ(2u, count);
    char id[8];
    ASSERT_EQ(0u, tree.getRootId(id, sizeof(id), 1));
    EXPECT_STREQ("Set", id);
    // Root indices start at 0, so with two roots index 2 is just past the end.
    EXPECT_EQ(MMS::MMS_E_PARAM, tree.getRootId(id, sizeof(id), 2));

    unsigned int f[] = {3, 0};
    // Starts as a real pointer so that the null below proves assign wrote it. The kind comes back
    // as 1 for a parameter and 0 for a collection.
    void* previous = &d;
    unsigned char kind = 9;
    ASSERT_EQ(0u, tree.assign(&previous, &kind, &a, "Mix", f, 2));
    EXPECT_EQ(nullptr, previous);
    EXPECT_EQ(1, kind);
    // F already holds a, so assign hands a back and does not store b.
    ASSERT_EQ(0u, tree.assign(&previous, &kind, &b, "Mix", f, 2));
    EXPECT_EQ(&a, previous);
    void* held = nullptr;
    ASSERT_EQ(0u, tree.get(&held, &kind, "Mix", f, 2));
    EXPECT_EQ(&a, held);

    unsigned int k[] = {3};
    ASSERT_EQ(0u, tree.get(&held, &kind, "Mix", k, 1));
    EXPECT_EQ(nullptr, held);
    EXPECT_EQ(0, kind);
    ASSERT_EQ(0u, tree.get(&held, &kind, nullptr, nullptr, 0));
    EXPECT_EQ(0, kind);

    // Node 0 of Mix is a parameter and has no children, so a path through it leads nowhere.
    unsigned int belowParameter[] = {0, 0};
    EXPECT_EQ(MMS::MMS_E_NOTEXIST, tree.get(&held, &kind, "Mix", belowParameter, 2));
    unsigned int beyond[] = {4};
    EXPECT_EQ(MMS::MMS_E_NOTEXIST, tree.set(&c, "Mix", beyond, 1));
    EXPECT_EQ(MMS::MMS_E_NOTEXIST, tree.set(&c, "Other", k, 1));
    EXPECT_EQ(MMS::MMS_E_PARAM, tree.set(&c, "Mix", nullptr, 1));

    // Returns the pointer it removes, so the caller can still dispose of it.
    ASSERT_EQ(0u, tree.unset(&held, &kind, "Mix", f, 2));
    EXPECT_EQ(&a, held);
    ASSERT_EQ(0u, tree.get(&held, &kind, "Mix", f, 2));
    EXPECT_EQ(nullptr, held);
}

TEST_F(SearchTreeTest, SearchEnumeratesInPreOrder)
{
    unsigned int top[] = {0}, aNode[] = {0}, k[] = {3}, f[] = {3, 0};
    // Length 0 means the top collection, whatever the array holds.
    ASSERT_EQ(0u, tree.set(&a, "Mix", top, 0));
    ASSERT_EQ(0u, tree.set(&b, "Mix", aNode, 1));
    ASSERT_EQ(0u, tree.set(&c, "Mix", k, 1));
    ASSERT_EQ(0u, tree.set(&d, "Mix", f, 2));

    std::vector<void*> order;
    std::vector<unsigned char> kinds;
    unsigned int path[5] = {0};
    unsigned int length = 0;
    // A null cursor starts the enumeration. The first hit is the top collection with length 0, so
    // it is the non-null cursor that makes the next call move on and not find the top again.
    const unsigned int* cursor = nullptr;
    for (int guard = 0; guard < 10; ++guard) {
        void* pointer = nullptr;
        unsigned char kind = 9;
        unsigned int result = tree.search(&pointer, &kind, path, &length, 5, "Mix", cursor, length);
        if (result == MMS::MMS_E_NOTFOUND) break;
        ASSERT_EQ(0u, result);
        order.push_back(pointer);
        kinds.push_back(kind);
        cursor = path;
    }
    EXPECT_EQ((std::vector<void*>{&a, &b, &c, &d}), order);
    EXPECT_EQ((std::vector<unsigned char>{0, 1, 0, 1}), kinds);

    ASSERT_EQ(0u, tree.clear("Mix"));
    void* pointer = nullptr;
    EXPECT_EQ(MMS::MMS_E_NOTFOUND, tree.search(&pointer, nullptr, path, &length, 5, "Mix", nullptr, 0));
}

TEST_F(SearchTreeTest, RootsAreAddedOnceAndRemoved)
{
    EXPECT_EQ(MMS::MMS_E_EXIST, tree.addRoot(&field, "Set"));
    EXPECT_EQ(MMS::MMS_E_PARAM, tree.addRoot(nullptr, "Set"));
    EXPECT_EQ(MMS::MMS_E_PARAM, tree.deleteRoot("Other"));
    EXPECT_EQ(0u, tree.deleteRoot("Mix"));
    EXPECT_EQ(0u, tree.deleteRoot("Set"));
    // With no roots left the answer is 4, unlike the MMS_E_PARAM for an unknown id while roots
    // exist.
    EXPECT_EQ(4u, tree.deleteRoot("Set"));
    EXPECT_EQ(0u, tree.addRoot(&field, "Set"));
    // Finalizing also drops the root that was just added again, so the count falls to 0.
    EXPECT_EQ(0u, tree.finalize());
    unsigned int count = 9;
    ASSERT_EQ(0u, tree.getRootNum(&count));
    EXPECT_EQ(0u, count);
}

TEST(AddressHolder, Bounds)
{
    MMS::AddressHolder holder;
    EXPECT_EQ(MMS::MMS_E_STATUS, holder.replace(1));
    EXPECT_EQ(MMS::MMS_E_RANGE, holder.up());
    // Five levels are the limit: the sixth step down fails, as does a step up from the empty
    // holder.
    for (int i = 0; i < 5; ++i) ASSERT_EQ(0u, holder.down());
    EXPECT_EQ(MMS::MMS_E_RANGE, holder.down());
    unsigned int path[] = {1, 2};
    EXPECT_EQ(MMS::MMS_E_STATUS, holder.assign(path, 2));
}

}  // namespace

}  // namespace test_searchtree
