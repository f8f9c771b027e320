// The model data adapter over parameter addresses of a real field.
#include "MMSFunc/config/mmsf_ConfigFunctions.h"
#include "MMSFunc/mmsf_IUserLevelAccess.h"
#include "MMSFunc/mmsf_IUserLevelFilter.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "ModelFramework/mmsf_ModelDataAdapter.h"
#include "ModelTestSupport.h"

namespace test_model_adapter {

using namespace ModelFramework;
using MMSFUNC::MMSAddress;
using MMSFUNC::ModelDataAdapter;

namespace {

// Plays both the access object and its filter, refuses every address and counts the warnings, so a
// test can tell a refused write from one that failed for another reason.
class RefuseAll : public MMSFUNC::IUserLevelAccess, public MMSFUNC::IUserLevelFilter {
public:
    MMSFUNC::IUserLevelFilter* filter() override { return this; }
    unsigned int sendWarningMessage() override
    {
        ++warnings;
        return 0;
    }
    unsigned int initialize(MMSFUNC::FieldCollection&) override { return 0; }
    unsigned int refresh() override { return 0; }
    bool isPermitted(const MMSAddress&, unsigned char) const override { return false; }
    bool isPermitted(const char*, const unsigned int*, const unsigned int*, unsigned int, unsigned char) const override
    {
        return false;
    }
    int warnings = 0;
};

TEST(ModelDataAdapter, WithoutAddress)
{
    ModelDataAdapter adapter;
    unsigned int code = 0;
    EXPECT_EQ(STATE_INVALID, adapter.state());
    // With no address there is nothing to refuse, so permission is granted and the write fails
    // later on the missing address.
    EXPECT_TRUE(adapter.isUserLevelPermitted(0));
    const JVariant value = adapter.value(false, nullptr, &code);
    // The value looks like a real zero; only the code tells the caller that nothing was read.
    EXPECT_EQ(JVariant::TYPE_INT32, value.getType());
    EXPECT_EQ(0, value.toInt32());
    EXPECT_EQ(ERR_NOMODEL, code);
    // Falls back to 1 rather than 0.
    EXPECT_EQ(1u, adapter.scalingValue(&code));
    EXPECT_EQ(VALUETYPE_TYPE0, adapter.valueType(&code));
    EXPECT_EQ(nullptr, adapter.address(&code));
    EXPECT_EQ(0u, adapter.addressSize(&code));
    EXPECT_EQ(ERR_NOMODEL, code);
    // Filled beforehand to show that the list is emptied even on failure.
    std::vector<unsigned int> channels = {1};
    EXPECT_EQ(0x80000000u, adapter.chVector(channels));
    EXPECT_TRUE(channels.empty());
    EXPECT_EQ(ERR_NOMODEL, adapter.setValue(JVariant(1), 0));
    // An address object that was never set counts the same as having none.
    MMSAddress unset;
    adapter.setMMSAddress(unset);
    EXPECT_EQ(STATE_INVALID, adapter.state());
}

TEST(ModelDataAdapter, OverAParameterAddress)
{
    std::unique_ptr<MMS::IField> field = mftest::makeField(mftest::mixingDescriptor(), "Mixing");
    ASSERT_TRUE(field);
    MMSAddress level(field.get(), "Mixing", "InputChannel/Fader/Level");
    ASSERT_EQ(0u, level.setChVector(2, 0, 0, 0, 0));
    ModelDataAdapter adapter(level);
    unsigned int code = 1;
    EXPECT_EQ(STATE_PARAMETER, adapter.state());
    EXPECT_EQ(VALUETYPE_INT16, adapter.valueType(&code));
    EXPECT_EQ(0u, code);
    // The text has neither root name nor channels, unlike that of a core's data object.
    EXPECT_STREQ("InputChannel/Fader/Level", adapter.address(&code));
    EXPECT_EQ(std::strlen("InputChannel/Fader/Level"), adapter.addressSize(&code));
    std::vector<unsigned int> channels = {9};
    EXPECT_EQ(0u, adapter.chVector(channels));
    // The old 9 is gone: the adapter replaces the list, whereas a core's object appends to it.
    EXPECT_EQ((std::vector<unsigned int>{2, 0, 0}), channels);

    EXPECT_EQ(0u, adapter.setValue(JVariant(-300), 0));
    unsigned char changed = 0;
    EXPECT_EQ(-300, adapter.value(true, &changed, &code).toInt32());
    EXPECT_EQ(0u, code);
    EXPECT_EQ(-32768, adapter.minimumValue(&code).toInt32());
    EXPECT_EQ(1000, adapter.maximumValue(&code).toInt32());
    EXPECT_EQ(5, adapter.stepValue(&code).toInt32());
    EXPECT_EQ(100u, adapter.scalingValue(&code));
    EXPECT_EQ(12u, adapter.kind(&code));
    // Releasing does not delete the adapter, which lives on the stack and is used again below.
    EXPECT_EQ(0u, adapter.release());

    MMSAddress name(field.get(), "Mixing", "InputChannel/Name");
    adapter.setMMSAddress(name);
    EXPECT_EQ(VALUETYPE_STRING, adapter.valueType(&code));

    // A write that the user level refuses.
    RefuseAll levels;
    // This setting is global, so it must be reset before the local object goes away, as the last
    // line does.
    MMSFUNC::setUserLevelAccess(&levels);
    adapter.setMMSAddress(level);
    EXPECT_FALSE(adapter.isUserLevelPermitted(0));
    // A refusal has the same code as a missing address; the warning count and the unchanged value
    // show what happened.
    EXPECT_EQ(ERR_NOMODEL, adapter.setValue(JVariant(-100), 0));
    EXPECT_EQ(1, levels.warnings);
    EXPECT_EQ(-300, adapter.value(false, nullptr, &code).toInt32());
    MMSFUNC::setUserLevelAccess(nullptr);
}

} // namespace

}  // namespace test_model_adapter
