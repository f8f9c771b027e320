// Detaching from an empty plug-in slot must leave the root's count alone:
// a count that drifts to 0 while a plug-in is still attached turns off the
// plug-in passes for the whole root.
#include <gtest/gtest.h>

#include "MMS/Core/BasedPlugin.h"
#include "RootTestSupport.h"

namespace test_root_plugin_count {

using namespace roottest;

namespace {

class CountingPlugin : public MMS::BasedPlugin {
public:
    unsigned int execute(const JVariant&, JVariant*, unsigned int, const unsigned int*, const unsigned int*,
                         unsigned int, MMS::ILinkReason&, MMS::MMS_PLUGIN_STRUCT*) override
    {
        ++runs;
        return 0;
    }
    unsigned int getAddrTable(MMS::PLUGIN_ADDR_INFO** table, unsigned int* count) override
    {
        *table = m_table;
        *count = 1;
        return 0;
    }
    int runs = 0;

private:
    MMS::PLUGIN_ADDR_INFO m_table[1] = {{"F", {0}, 0, false}};
};

}  // namespace

TEST(RootPluginCount, EmptySlotRemovalChangesNothingAndSaysSo)
{
    CountingPlugin onK, onL;
    RecordingTrigger trigger;
    MMS::Field field{&trigger, nullptr, nullptr, nullptr, nullptr};
    ASSERT_EQ(0u, field.startBuild());
    ASSERT_EQ(0u, field.createRoot("Root", "Top", 4, 8, 0));
    ASSERT_EQ(0u, addColl(field, "Root", {}, "K", 1));
    ASSERT_EQ(0u, addPrm(field, "Root", {0}, "F", 1, MMS::MMS_TYPE_INT32));
    ASSERT_EQ(0u, addColl(field, "Root", {}, "L", 1));
    ASSERT_EQ(0u, addPrm(field, "Root", {1}, "F", 1, MMS::MMS_TYPE_INT32));
    ASSERT_EQ(0u, field.linkBuild(0));
    unsigned int k[] = {0}, l[] = {1};
    ASSERT_EQ(0u, field.appendPluginFast(&onK, "Root", k, 1));
    ASSERT_EQ(0u, field.appendPluginFast(&onL, "Root", l, 1));

    // The top collection's slot is empty, twice over.
    EXPECT_EQ(MMS::MMS_R_FOUND, field.removePluginFast("Root", nullptr, 0));
    EXPECT_EQ(MMS::MMS_R_FOUND, field.removePluginFast("Root", nullptr, 0));
    ASSERT_EQ(0u, field.removePluginFast("Root", k, 1));
    EXPECT_EQ(MMS::MMS_R_FOUND, field.removePluginFast("Root", k, 1));
    ASSERT_EQ(0u, field.finishBuild(0));

    // The plug-in left on L still runs.
    const Addr inL{{1, 0}, {0, 0}};
    EXPECT_FALSE(MMS::mmsFailed(set(field, inL, JVariant(3))));
    EXPECT_EQ(1, onL.runs);
    EXPECT_EQ(0, onK.runs);
}

}  // namespace test_root_plugin_count
