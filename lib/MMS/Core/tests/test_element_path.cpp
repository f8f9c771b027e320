// A fast address leads where the root's current tree says: after the root
// is rebuilt under the same name, and when two roots share the address.
#include <gtest/gtest.h>

#include "MMS/Core/Field.h"
#include "MMS/Core/Parameter.h"

namespace {

// Root `name`: collection "In" of 4 elements holding the given parameters,
// in order: an int16 with maximum 100 ("A") and, when asked first, a uint8
// with maximum 10 ("B").
void buildRoot(MMS::Field& field, const char* name, bool bFirst)
{
    unsigned int index = 0;
    unsigned int top[] = {0}, in[] = {0};
    ASSERT_EQ(0u, field.createRoot(name, name, 2, 2, 0));
    ASSERT_EQ(0u, field.addCollectionFast(&index, name, top, 0, "In", 4));
    JVariant maxA(100), maxB(10u);
    if (bFirst) {
        ASSERT_EQ(0u, field.addPrmFast(&index, name, in, 1, "B", 1, MMS::MMS_TYPE_UINT8, nullptr, &maxB, nullptr,
                                       nullptr, nullptr, nullptr, 0, 0, 0));
    }
    ASSERT_EQ(0u, field.addPrmFast(&index, name, in, 1, "A", 1, MMS::MMS_TYPE_INT16, nullptr, &maxA, nullptr, nullptr,
                                   nullptr, nullptr, 0, 0, 0));
}

unsigned int set(MMS::Field& field, const char* root, unsigned int node, int value)
{
    const unsigned int nodes[2] = {0, node};
    const unsigned int channels[2] = {2, 0};
    return field.setPrmFast(JVariant(value), root, nodes, channels, 2, 0, 0, 0, 1, nullptr);
}

int get(MMS::Field& field, const char* root, unsigned int node, unsigned int* result = nullptr)
{
    const unsigned int nodes[2] = {0, node};
    const unsigned int channels[2] = {2, 0};
    JVariant value;
    const unsigned int r = field.getPrmFast(&value, nullptr, root, nodes, channels, 2, 1, 2);
    if (result != nullptr) *result = r;
    return value.toInt32();
}

}  // namespace

TEST(ElementPath, AddressFollowsTheRebuiltTree)
{
    MMS::Field field(nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(0u, field.startBuild());
    buildRoot(field, "R", false);
    ASSERT_EQ(0u, field.finishBuild(0));
    ASSERT_EQ(0u, field.subscribe(0, 2, 1, false));
    EXPECT_EQ(MMS::MMS_R_CHANGED, set(field, "R", 0, 50));
    EXPECT_EQ(50, get(field, "R", 0));

    // Rebuilt with "B" in front: node 0 is now the uint8 with maximum 10.
    // (destroying a root ends the build.)
    ASSERT_EQ(0u, field.startBuild());
    ASSERT_EQ(0u, field.destroyRoot("R"));
    ASSERT_EQ(0u, field.startBuild());
    buildRoot(field, "R", true);
    ASSERT_EQ(0u, field.finishBuild(0));
    EXPECT_EQ(MMS::MMS_R_CHANGED | MMS::MMS_R_ADJUSTED, set(field, "R", 0, 50));
    EXPECT_EQ(10, get(field, "R", 0));
    EXPECT_EQ(0, get(field, "R", 1));
    // The element of the old tree is gone: node 2 names nothing.
    unsigned int result = 0;
    (void)get(field, "R", 2, &result);
    EXPECT_EQ(MMS::MMS_E_NOTEXIST, result);
    EXPECT_EQ(MMS::MMS_E_NOTEXIST, set(field, "R", 2, 1));
}

TEST(ElementPath, TwoRootsKeepTheirOwnElements)
{
    MMS::Field field(nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(0u, field.startBuild());
    buildRoot(field, "P", false);
    buildRoot(field, "Q", true);
    ASSERT_EQ(0u, field.finishBuild(0));
    ASSERT_EQ(0u, field.subscribe(0, 2, 1, false));
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(MMS::MMS_R_CHANGED, set(field, "P", 0, 60 + round));
        EXPECT_EQ(MMS::MMS_R_CHANGED, set(field, "Q", 0, 5));
        EXPECT_EQ(MMS::MMS_R_CHANGED | MMS::MMS_R_ADJUSTED, set(field, "Q", 0, 60 + round));
        EXPECT_EQ(60 + round, get(field, "P", 0));
        EXPECT_EQ(10, get(field, "Q", 0));
    }
}
