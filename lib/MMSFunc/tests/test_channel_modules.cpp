// Channel modules of the console family: the model's ports behind a patch,
// console channels and modules, stereo partners through the registered link
// control, and the modules one library entry stores.
#include "SceneTestSupport.h"
#include "StereoLinkDouble.h"

#include "MMSFunc/config/TavrinAddressSupport.h"
#include "MMSFunc/config/mmsf_IProductInfoSource.h"
#include "MMSFunc/config/mmsf_ITavrinStereoLink.h"

namespace {

using MMSFUNC::TavrinAddressSupport;
using MMSFUNC::TavrinModuleInfo;

// Registers itself while it lives, so a test selects a model by declaring one. The newest takes
// over from an earlier one, and the destructor clears the registration without restoring its
// predecessor.
class Model : public MMSFUNC::IProductInfoSource {
public:
    explicit Model(unsigned int type) : m_Type(type) { MMSFUNC::setProductInfoSource(this); }
    ~Model() override { MMSFUNC::setProductInfoSource(nullptr); }
    unsigned int productType() const override { return m_Type; }
    std::string productName() const override { return "model"; }
    unsigned int version() const override { return 0; }

private:
    unsigned int m_Type;
};

TEST(ChannelModules, BuiltInPortsFollowTheModel)
{
    // The same rule gives other ports on other models. The channel rows fit a first port at
    // channel 16 on models 3 and 4, 24 on model 2 and 32 on model 1: 20 gives 4, 30 gives 6, 33
    // gives 1. Channel 35 on model 3 gets kind 0 and port 0, meaning no port.
    const struct {
        unsigned int model, type, id, kind, port;
    } rows[] = {{3, 1, 20, 1, 4},  {4, 1, 31, 1, 15}, {2, 1, 30, 1, 6}, {2, 1, 39, 1, 15},
                {4, 2, 2, 2, 0},   {4, 2, 3, 2, 1},   {1, 1, 33, 1, 1}, {3, 1, 35, 0, 0}};
    for (const auto& row : rows) {
        // Built anew for each row, so no row runs under the model of the one before.
        Model model(row.model);
        const MMSFUNC::TavrinInputPortData port =
            TavrinAddressSupport::patchValueToInputPort(JVariant(0u), TavrinModuleInfo(row.type, row.id));
        EXPECT_EQ(port.kind, row.kind) << row.model << "/" << row.type << "/" << row.id;
        EXPECT_EQ(port.port, row.port) << row.model << "/" << row.type << "/" << row.id;
    }
}

TEST(ChannelModules, ConsoleChannelsAndModules)
{
    Model zq8(1);
    TavrinModuleInfo module;
    // Category 4 counts the inputs after the first 32, so its number 2 is channel id 34; getChInfo
    // below turns that back into 4 and 2.
    ASSERT_EQ(module.setChInfo(4, 2), 0u);
    EXPECT_EQ(module, TavrinModuleInfo(TavrinModuleInfo::TYPE_CH, 34));
    int category = 0;
    int id = 0;
    module.getChInfo(category, id);
    EXPECT_EQ(category, 4);
    EXPECT_EQ(id, 2);
    EXPECT_EQ(module.setChInfo(11, 0), 0x80000000u);  // monitors have no module
    // A refused call does not keep the old module: channel 34 is gone.
    EXPECT_FALSE(module.isValid());
    // A negative number is accepted as no channel. A result of 0 therefore does not promise a
    // module, and callers have to ask isValid as well.
    EXPECT_EQ(module.setChInfo(3, -1), 0u);
    EXPECT_FALSE(module.isValid());
    ASSERT_EQ(module.setChInfo(13, 1), 0u);
    EXPECT_STREQ(module.getTypeTag(), "ST");
    TavrinModuleInfo(TavrinModuleInfo::TYPE_FX, 0).getChInfo(category, id);
    // An FX module answers category 0, overwriting the 4 left from the call above.
    EXPECT_EQ(category, 0);
    Model zq4(3);
    // The category that gave id 34 above is still accepted here, but it yields no module.
    EXPECT_EQ(module.setChInfo(4, 0), 0u);  // no extended inputs on this model
    EXPECT_FALSE(module.isValid());
}

TEST(ChannelModules, PartnersAndLibraryEntries)
{
    ASSERT_TRUE(scenetest::consoleFields());
    scenetest::resetFields();
    MMSFUNC::FieldCollectionForZQ collection;
    TavrinModuleInfo pair;
    std::vector<TavrinModuleInfo> table;
    (void)scenetest::put(0, "InputChannel/Signal/Relation", JVariant(128u), {4});
    (void)scenetest::put(0, "InputChannel/Signal/Relation", JVariant(1u), {5});
    EXPECT_EQ(TavrinAddressSupport::getPairCh(collection, pair, TavrinModuleInfo(1, 4)), 0u);
    EXPECT_FALSE(pair.isValid());  // no link control registered

    // Constructing the double is enough to register it. From here on the relations written above
    // are found, and the lookup works from the odd channel back to the even one.
    mmsftest::StereoLinkDouble link;
    EXPECT_EQ(TavrinAddressSupport::getPairCh(collection, pair, TavrinModuleInfo(1, 5)), 0u);
    EXPECT_EQ(pair, TavrinModuleInfo(1, 4));
    EXPECT_EQ(TavrinAddressSupport::getPairCh(collection, pair, TavrinModuleInfo(1, 6)), 0u);
    EXPECT_FALSE(pair.isValid());
    EXPECT_EQ(TavrinAddressSupport::getPairCh(collection, pair, TavrinModuleInfo(10, 1)), 0u);  // FX: none
    EXPECT_FALSE(pair.isValid());
    // No partner is a normal answer, 0 with an invalid pair; only a module that is itself invalid
    // makes the call fail.
    EXPECT_EQ(TavrinAddressSupport::getPairCh(collection, pair, TavrinModuleInfo()), 0x80000000u);

    (void)scenetest::put(0, "InputChannel/SubGroup/Assign", JVariant(1u), {7, 3});
    (void)scenetest::put(0, "InputChannel/SubGroup/Assign", JVariant(1u), {9, 3});
    (void)scenetest::put(0, "InputChannel/SubGroup/Assign", JVariant(1u), {8, 2});
    ASSERT_EQ(TavrinAddressSupport::getStoreChTable(collection, table, TavrinModuleInfo(4, 3)), 0u);
    // The order counts: the addressed group, its partner, then the group's channels in ascending
    // order. Channel 8 is left out because it is assigned to the partner, group 2, and not to
    // group 3.
    EXPECT_EQ(table, (std::vector<TavrinModuleInfo>{TavrinModuleInfo(4, 3), TavrinModuleInfo(4, 2),
                                                    TavrinModuleInfo(1, 7), TavrinModuleInfo(1, 9)}));
    ASSERT_EQ(TavrinAddressSupport::getStoreChTable(collection, table, TavrinModuleInfo(1, 5)), 0u);
    // The table is replaced, not appended to: none of the four group entries remain.
    EXPECT_EQ(table, (std::vector<TavrinModuleInfo>{TavrinModuleInfo(1, 5), TavrinModuleInfo(1, 4)}));
    EXPECT_EQ(TavrinAddressSupport::getStoreChTable(collection, table, TavrinModuleInfo(0, 0)), 0x80000000u);
    // A failing call empties the table too, so no old modules can be mistaken for its result.
    EXPECT_TRUE(table.empty());

    // A patch to the slot feeds the channel's own slot input.
    (void)scenetest::put(0, "InputChannel/Patch/Select", JVariant(2u), {7});
    MMSFUNC::TavrinInputPortData port;
    ASSERT_EQ(TavrinAddressSupport::getPatchedInputPort(collection, port, TavrinModuleInfo(1, 7)), 0u);
    EXPECT_EQ(port.kind, 5u);
    EXPECT_EQ(port.port, 7u);
    // A group has no input patch to follow, so the call is refused instead of answering with an
    // empty port.
    EXPECT_EQ(TavrinAddressSupport::getPatchedInputPort(collection, port, TavrinModuleInfo(4, 0)), 0x80000000u);
}

} // namespace
