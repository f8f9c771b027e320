// The console's own descriptors hold every address the effect pages and
// the slot access use, for the two send effects and the six insert effects
// the pages offer, with types and ranges that keep every value the effect
// tables write.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FxAPI/EffectType.h"
#include "FxAPI/fxapi_FxParamInfo.h"
#include "FxTestSupport.h"

namespace test_descriptor_addresses {

using namespace FXAPI;

namespace {

// Serves five descriptor roots through one collection, so a test can reach an address under any of
// them with the same lookup.
class Console {
public:
    Console()
    {
        for (const char* root : {"FX", "Setup", "Volatile", "ConsoleSetup", "ConsoleStatus"}) {
            std::unique_ptr<MMS::IField> field = fxtest::loadRoot(root);
            // A root that does not load is reported and skipped, so one run names all that fail.
            // The fatal ASSERT macros cannot be used in a constructor.
            if (!field) {
                ADD_FAILURE() << root;
                continue;
            }
            std::unique_ptr<ModelFramework::ModelCore> core(
                new ModelFramework::ModelCore(*field, true, nullptr, fxtest::kGuiSubscriber));
            const std::string name = std::string("/") + root;
            EXPECT_EQ(0u, models.addModelName(name.c_str()));
            EXPECT_EQ(0u, models.installModel(*core, name.c_str()));
            // Moving the pointer into the vector does not move the field itself, so the core's
            // reference to it stays valid.
            fields.push_back(std::move(field));
            cores.push_back(std::move(core));
        }
    }
    ~Console()
    {
        // The cores are uninstalled before the members are destroyed, while the collection can
        // still be told about them.
        for (auto& core : cores) {
            (void)models.uninstallModel(*core);
        }
    }
    // Writes the value and reads it back unchanged.
    ::testing::AssertionResult holds(const std::string& address, const JVariant& value)
    {
        ModelFramework::IModelData* data = nullptr;
        if (fxtest::failed(models.getModelData(data, address.c_str(), address.size())) || data == nullptr) {
            return ::testing::AssertionFailure() << address << " does not exist";
        }
        const unsigned int rc = data->setValue(value, 0);
        // Read back even if the write failed, so the single release below serves both outcomes; rc
        // is judged only afterwards.
        const JVariant back = data->value(false, nullptr, nullptr);
        (void)data->release();
        if (fxtest::failed(rc)) {
            return ::testing::AssertionFailure() << address << " refuses the value";
        }
        bool isText = false;
        const char* text = value.toString(&isText);
        // Text is compared as text and anything else as an integer. A parameter that cut 100 down
        // to 64 would fail with "keeps 64 of 100".
        if (isText) {
            bool ok = false;
            const char* got = back.toString(&ok);
            // Tests ok first, since got is meaningful only when the value read back is text.
            if (!ok || std::string(got) != text) {
                return ::testing::AssertionFailure() << address << " keeps '" << (ok ? got : "") << "' of '" << text << "'";
            }
        } else if (back.toInt32() != value.toInt32()) {
            return ::testing::AssertionFailure() << address << " keeps " << back.toInt32() << " of " << value.toInt32();
        }
        return ::testing::AssertionSuccess();
    }
    // A lookup alone, without a write, but a found object still has to be released.
    bool exists(const std::string& address)
    {
        ModelFramework::IModelData* data = nullptr;
        if (fxtest::failed(models.getModelData(data, address.c_str(), address.size())) || data == nullptr) {
            return false;
        }
        (void)data->release();
        return true;
    }

    // Declared before cores so that the fields are destroyed after the cores that refer to them.
    std::vector<std::unique_ptr<MMS::IField>> fields;
    std::vector<std::unique_ptr<ModelFramework::ModelCore>> cores;
    ModelFramework::ModelCoreCollection models;
};

}  // namespace

// Runs all types through each slot in turn, so a slot has to accept a change of plug-in name
// followed by that type's values.
TEST(FxDescriptors, EveryEffectSlotHoldsEveryTypeAndEveryTableValue)
{
    Console console;
    // Two send slots here and six insert slots from the loop below make eight paths.
    std::vector<std::string> slotPaths = {"/FX/FX:0", "/FX/FX:1"};
    for (unsigned n = 0; n < 6; ++n) {
        slotPaths.push_back("/FX/InsFX:" + std::to_string(n));
    }
    for (const std::string& slot : slotPaths) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(console.holds(slot + "/Bypass:0", JVariant(1)));
        EXPECT_TRUE(console.holds(slot + "/MixBalance:0", JVariant(100)));
        // The literal is exactly 24 characters long, 13 for "Delay->Reverb" and 11 for
        // "Delay->Reve", so a shorter limit on the name would show as a cut text.
        EXPECT_TRUE(console.holds(slot + "/Param:0/LibraryName:0", JVariant("Delay->ReverbDelay->Reve", 24)));
        // Type ids 0 to 19 must each have a row, because the result is dereferenced at once.
        for (int t = 0; t < 20; ++t) {
            const FxTypeInfo& type = *getFxTypeInfo(t);
            EXPECT_TRUE(console.holds(slot + "/Param:0/PluginName:0", JVariant(type.pluginName, 32)));
            for (unsigned i = 0; i < type.paramNum; ++i) {
                const FxParamInfo& p = type.params[i];
                const std::string value = slot + "/Param:0/Bank:0/Value:" + std::to_string(i);
                // The two ends of the range come first, where a narrower descriptor range would
                // alter the value; the default is written last and is what stays.
                for (int v : {p.minimum, p.maximum, p.defaultValue}) {
                    EXPECT_TRUE(console.holds(value, JVariant(v))) << type.typeName << "/" << p.name;
                }
            }
        }
        // The bank has 64 values, 0 to 63. Looking up 64 must fail, which shows that exists() can
        // tell a missing index.
        EXPECT_TRUE(console.exists(slot + "/Param:0/Bank:0/Value:63"));
        EXPECT_FALSE(console.exists(slot + "/Param:0/Bank:0/Value:64"));
    }
    // The plug-in name address each kind builds is one of these slotPaths.
    for (int kind = 0; kind < 4; ++kind) {
        // Kind 2 is the insert effects with six numbers; the other kinds are tried with 0 and 1.
        for (unsigned number = 0; number < (kind == 2 ? 6u : 2u); ++number) {
            QString address;
            // Fatal on failure, so an address that was not generated is not looked up.
            ASSERT_EQ(0u, TAVRIN::EffectType::generateEffectNameAddress(kind, number, address));
            EXPECT_TRUE(console.exists(address.toStdString())) << address.toStdString();
        }
    }
}

TEST(FxDescriptors, TheEffectPagesSafeCueAndTempoParametersExist)
{
    Console console;
    // The same six insert slots as in the slot test, here under the mute safe and cue branches.
    for (unsigned n = 0; n < 6; ++n) {
        const std::string ins = "InsFX:" + std::to_string(n);
        EXPECT_TRUE(console.holds("/Setup/MuteSafe:0/" + ins + "/On:0", JVariant(1)));
        EXPECT_TRUE(console.holds("/Volatile/Cue:0/" + ins + "/On:0", JVariant(1)));
    }
    for (unsigned id = 0; id < 12; ++id) {
        const std::string stMix = "/Setup/RecallSafe:0/ZQ:0/StMix:" + std::to_string(id);
        EXPECT_TRUE(console.holds(stMix + "/SafeOn:0", JVariant(1)));
        // For Target only the address is checked; nothing is written to it.
        EXPECT_TRUE(console.exists(stMix + "/Target:0"));
    }
    // Four return channels for two send effects, two channels each: 0 and 1 belong to FX:0, 2 and
    // 3 to FX:1.
    for (unsigned id = 0; id < 4; ++id) {
        const std::string rtn = "FxRtnChannel:" + std::to_string(id);
        EXPECT_TRUE(console.holds("/Setup/MuteSafe:0/" + rtn + "/On:0", JVariant(1)));
        EXPECT_TRUE(console.holds("/Setup/RecallSafe:0/ZQ:0/" + rtn + "/SafeOn:0", JVariant(1)));
        EXPECT_TRUE(console.exists("/Setup/RecallSafe:0/ZQ:0/" + rtn + "/Target:0"));
    }
    // Cue is kept per send effect and not per return channel, so there are two addresses here and
    // not four.
    for (unsigned n = 0; n < 2; ++n) {
        EXPECT_TRUE(console.holds("/Volatile/Cue:0/FX:" + std::to_string(n) + "/On:0", JVariant(1)));
    }
    EXPECT_TRUE(console.holds("/ConsoleStatus/GUI:0/View_FxSelectType:0/PluginName:0", JVariant("PingPongDelay", 32)));
    EXPECT_TRUE(console.holds("/ConsoleSetup/Tap:0/Interval:0", JVariant(500)));
    EXPECT_TRUE(console.holds("/ConsoleSetup/Preference:0/Delay:0/Frame:0", JVariant(5)));
}

}  // namespace test_descriptor_addresses
