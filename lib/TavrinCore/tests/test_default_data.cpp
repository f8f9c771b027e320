// Default values on real console fields: the rules of the default table,
// descriptor defaults, the walks over every channel instance, the
// initialisation of user and system data and the effect strategies.
#include "TavrinCore/ITavrinFaderBankLayoutSource.h"
#include "TavrinCore/InsFxStrategyForChDefault.h"
#include "TavrinCore/TavrinDefaultData.h"
#include "TavrinTestConsole.h"

#include <cstring>
#include <thread>

using TAVRIN::TavrinChInfo;
using TAVRIN::TavrinDefaultData;
using TAVRIN::TavrinProductInfo;
using tavrintest::Model;

namespace {

// Stands for no single channel. The channel-dependent rules tested here answer it with 0x80000000
// and a filler value instead of picking a channel.
const unsigned int kAny = MMSFUNC::MMSAddress::CH_ANY;

// Parameter types of a few effects, as the effect tables would give them.
const TavrinDefaultData::FxParameterInfo* fakeFxInfo(const char* type, unsigned int index)
{
    // The tables are static because the function hands out pointers into them, which must stay
    // valid after it returns.
    static const TavrinDefaultData::FxParameterInfo hall[] = {{"Time", 26}, {"Size", 5}};
    static const TavrinDefaultData::FxParameterInfo delay[] = {{"Time", 350}, {"Feedback", 40}, {"HPF", 1}};
    static const TavrinDefaultData::FxParameterInfo stage[] = {
        {"Time", 20}, {"Size", 4}, {"HiRatio", 7}, {"Diffusion", 10}, {"Density", 65}};
    static const TavrinDefaultData::FxParameterInfo stereo[] = {{"TimeL", 250}, {"TimeR", 500}};
    struct Type {
        const char* name;
        const TavrinDefaultData::FxParameterInfo* params;
        unsigned int count;
    };
    static const Type types[] = {{"ReverbHall", hall, 2}, {"MonoDelay", delay, 3}, {"ReverbStage", stage, 5},
                                 {"StereoDelay", stereo, 2}};
    for (const Type& t : types) {
        if (std::strcmp(t.name, type) == 0) {
            // An index past the effect's last parameter gives null, the same as an unknown effect.
            // The tests below see this as a default of 0.
            return index < t.count ? &t.params[index] : nullptr;
        }
    }
    return nullptr;
}

// The effect source is a function pointer held in static state. It is installed once for the whole
// suite and taken out afterwards, so other suites don't get these made-up parameters. The console
// fields are not put back between tests.
class DefaultData : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TavrinDefaultData::setFxAddressInfoSource(fakeFxInfo); }
    static void TearDownTestSuite() { TavrinDefaultData::setFxAddressInfoSource(nullptr); }

    MMSFUNC::MMSAddress address(unsigned int field, const char* root, const char* text,
                                std::vector<unsigned int> channels = {})
    {
        MMSFUNC::MMSAddress a(&m_Fields, field, root, text);
        // This only records a failure and the address is still returned, so further failures in
        // the same test may just follow from it.
        EXPECT_TRUE(a.isValid()) << text;
        // setChVector is told to read five entries, so a shorter list is filled up with zeros: {0,
        // 3, 4} becomes {0, 3, 4, 0, 0}. Without this it would read past the end of the vector.
        channels.resize(5, 0);
        (void)a.setChVector(channels.data(), 5);
        return a;
    }
    // Hands back the value even when the lookup fails, because the tests also check what is left
    // in it then. The result code is stored only if asked for.
    JVariant defaultOf(unsigned int field, const char* root, const char* text, std::vector<unsigned int> channels,
                       unsigned int* result = nullptr)
    {
        JVariant value;
        const unsigned int rc = TavrinDefaultData::getDefaultValue(value, address(field, root, text, channels));
        if (result != nullptr) {
            *result = rc;
        }
        return value;
    }
    static std::string textOf(const JVariant& value)
    {
        const char* t = value.toString(nullptr);
        // Building a std::string from a null pointer is undefined, so a value without text gets a
        // marker, which also keeps it apart from an empty text.
        return t != nullptr ? t : "(none)";
    }

    tavrintest::Console& console = tavrintest::Console::get(tavrintest::allRoots());
    MMSFUNC::FieldCollectionForZQ m_Fields;
};

} // namespace

TEST_F(DefaultData, TextRulesByChannel)
{
    struct Case {
        unsigned int field;
        const char* root;
        const char* text;
        std::vector<unsigned int> channels;
        const char* expected;
        unsigned int result;
    };
    // Fields of paired channels number the pair, not the channel: ST IN 3 gives 3 / 2 + 1 = 2, and
    // group 15 gives 8. StMix pairs carry on after the eight Mix buses, so id 11 is pair 5 and
    // reads 9 + 2 * 5 = 19, hence "Aux19/20". Input numbers fill two places, as in "ch 9" and
    // "ch34". Inputs 31 and 32 are both listed because the rule changes between them.
    const Case cases[] = {
        {0, "Mixing", "InputChannel/Label/Name", {0}, "ch 1", 0},
        {0, "Mixing", "InputChannel/Label/Name", {8}, "ch 9", 0},
        {0, "Mixing", "InputChannel/Label/Name", {33}, "ch34", 0},
        {0, "Mixing", "InputChannel/Label/Name", {kAny}, "???", 0x80000000u},
        {0, "Mixing", "StInChannel/Label/Name", {3}, "StIn 2", 0},
        {0, "Mixing", "FxRtnChannel/Label/Name", {1}, "Rev", 0},
        {0, "Mixing", "Group/Label/Name", {15}, "Group 8", 0},
        {0, "Mixing", "Mix/Label/Name", {7}, "Aux 8", 0},
        {0, "Mixing", "StMix/Label/Name", {0}, "Aux 9/10", 0},
        {0, "Mixing", "StMix/Label/Name", {11}, "Aux19/20", 0},
        {0, "Mixing", "Matrix/Label/Name", {3}, "Matrix 4", 0},
        {0, "Mixing", "Stereo/Label/Name", {1}, "Stereo", 0},
        {0, "Mixing", "Mono/Label/Name", {0}, "Sub", 0},
        {0, "Mixing", "DCA/Label/Name", {0}, "DCA 1", 0},
        {0, "Mixing", "StInChannel/Label/Icon", {2}, "Media2", 0},
        {0, "Mixing", "InputChannel/PEQ/Bank/OneKnob/Mode", {31}, "Vocal", 0},
        {0, "Mixing", "InputChannel/PEQ/Bank/OneKnob/Mode", {32}, "Intensity", 0},
        {3, "Setup", "Scene/LastScene", {}, "A00", 0},
        {15, "ConsoleSetup", "Scene/SelectedScene", {}, "A00", 0},
        {3, "Setup", "MuteMaster/Name", {1}, "FX", 0},
        {3, "Setup", "MuteMaster/Name", {5}, "MUTE 6", 0},
        {3, "Setup", "MuteMaster/Name", {6}, "", 0},
        {15, "ConsoleSetup", "UserDefinedKeys/Bank/Key/Parameter2", {0, 3, 4}, "A05", 0},
        {15, "ConsoleSetup", "UserDefinedKeys/Bank/Key/Parameter2", {0, 0, 5}, "A00", 0},
        {15, "ConsoleSetup", "UserDefinedKeys/Bank/Key/Function", {0, 1, 2}, "SCENE", 0},
        {15, "ConsoleSetup", "UserDefinedKeys/Bank/Key/Option", {0, 1, 2}, "", 0},
        {15, "ConsoleSetup", "UserDefinedKnobs/Bank/Knob/Parameter1", {0, 0, 3}, "COMP 1-KNOB/THR", 0},
        {15, "ConsoleSetup", "UserDefinedKnobs/Bank/Knob/Parameter2", {0, 0, 3}, "", 0},
        {15, "ConsoleSetup", "FootSwitch/Bank/Port/Function", {0, 0, 0}, "MUTE MASTER", 0},
        {15, "ConsoleSetup", "FootSwitch/Bank/Port/Parameter1", {0, 0, 0}, "FX", 0},
        {15, "ConsoleSetup", "FootSwitch/Bank/Port/Function", {0, 0, kAny}, "", 0x80000000u},
        {5, "Security", "UserAccount/ZQ/Account/UserName", {0, 0, 2}, "User1", 0},
        {5, "Security", "UserAccount/ZQ/Account/UserType", {0, 0, 0}, "Administrator", 0},
        {5, "Security", "UserAccount/ZQ/Account/UserType", {0, 0, 1}, "Guest", 0},
        {5, "Security", "UserAccount/ZQ/Account/UserType", {0, 0, 4}, "User", 0},
        {5, "Security", "UserAccount/ZQ/Account/UserName", {0, 0, kAny}, "???", 0x80000000u},
        {5, "Security", "UserAccount/ZQ/Account/Comment", {0, 0, 0}, "All Operations are Permitted.", 0},
        {5, "Security", "UserAccount/ZQ/Account/Comment", {0, 0, 3}, "", 0},
    };
    for (const Case& c : cases) {
        // Starts at 1, which is neither success nor the failure code, so a result that was not
        // written can't pass.
        unsigned int result = 1;
        EXPECT_EQ(c.expected, textOf(defaultOf(c.field, c.root, c.text, c.channels, &result))) << c.text;
        EXPECT_EQ(c.result, result) << c.text;
    }
}

TEST_F(DefaultData, NumberRulesByChannelAndModel)
{
    // The model holds for the lifetime of this object. Objects created further down override it
    // for their own scope, and the checks at the end of this test expect it to be in force again.
    Model zq8(TavrinProductInfo::PRODUCT_ZQ8);
    JVariant relation;
    // The link defaults depend on a live field: with the relation of bus 3 set to 1, its PanLink
    // and LRLink default to 1, while bus 2 stays at 0.
    ASSERT_EQ(0u, console.set("Mixing", "Mix/Signal/Relation", {3}, JVariant(static_cast<unsigned short>(1))) &
                      0x80000000u);
    // Frequencies are stored multiplied by the field's scale. Taking the factor from the
    // descriptor keeps the table below in plain numbers.
    unsigned int scale = 1;
    (void)address(0, "Mixing", "InputChannel/PEQ/Bank/HPF/Frequency").getScale(scale);
    struct Case {
        const char* text;
        std::vector<unsigned int> channels;
        unsigned int expected;
    };
    // The rules change at input 32. Inputs 32 and 39 get 0 for the middle bands, where input 0
    // gets 1000 and 4000, yet the BandH default of 10000 is still there for 39. In the Band rows
    // the fourth index is the band.
    const Case cases[] = {
        {"InputChannel/Patch/Select", {31}, 0},
        {"InputChannel/Patch/Select", {32}, 1},
        {"StInChannel/Patch/Select", {0}, 0},
        {"InputChannel/PEQ/Bank/OneKnob/Depth", {5}, 0},
        {"InputChannel/PEQ/Bank/OneKnob/Depth", {35}, 50},
        {"InputChannel/PEQ/Bank/HPF/Frequency", {0}, 80 * scale},
        {"InputChannel/PEQ/OneKnobBackup/BandL/Frequency", {3}, 125 * scale},
        {"InputChannel/PEQ/Bank/Band/Frequency", {0, 0, 0, 0}, 1000 * scale},
        {"InputChannel/PEQ/Bank/Band/Frequency", {0, 0, 0, 1}, 4000 * scale},
        {"InputChannel/PEQ/OneKnobBackup/Band/Frequency", {32, 0, 0, 0}, 0},
        {"InputChannel/PEQ/Bank/Band/Frequency", {39, 0, 0, 1}, 0},
        {"InputChannel/PEQ/Bank/BandH/Frequency", {39}, 10000 * scale},
        {"Stereo/PEQ/OneKnobBackup/Band/Frequency", {1, 0, 0, 1}, 4000 * scale},
        {"Matrix/PEQ/Bank/Band/Frequency", {0, 0, 0, 0}, 1000 * scale},
        {"Mix/Signal/PanLink", {3}, 1},
        {"Mix/GEQ/LRLink", {3}, 1},
        {"Mix/Signal/PanLink", {2}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, defaultOf(0, "Mixing", c.text, c.channels).toUInt32()) << c.text << " " << c.channels[0];
    }
    // Even ids go fully to one side and odd ids to the other, so that a pair spreads into a stereo
    // bus. The values are signed and have to be read with toInt32.
    for (unsigned int id = 0; id < 4; ++id) {
        bool ok = false;
        EXPECT_EQ(id % 2 ? 63 : -63, defaultOf(0, "Mixing", "StInChannel/ToStMix/Pan", {id}).toInt32(&ok)) << id;
        EXPECT_EQ(id % 2 ? 63 : -63, defaultOf(0, "Mixing", "FxRtnChannel/ToStMix/Pan", {id}).toInt32(&ok)) << id;
    }
    EXPECT_EQ(63, defaultOf(0, "Mixing", "Group/ToStereo/Pan", {15}).toInt32(nullptr));
    // Undoes the relation set above, because the link defaults read it and other tests share the
    // console.
    ASSERT_EQ(0u, console.set("Mixing", "Mix/Signal/Relation", {3}, JVariant(static_cast<unsigned short>(0))) &
                      0x80000000u);

    // Pins the packed form of the channel word itself. The initialisation test expects the same
    // field to match category 3, id 0.
    EXPECT_EQ(0x0C0316C9u, defaultOf(15, "ConsoleSetup", "Common/SelectedCH", {}).toUInt32());
    struct Channel {
        const char* text;
        std::vector<unsigned int> channels;
        unsigned int word;
        unsigned int result;
    };
    // The model is part of the path here, so all four layouts can be read while the ZQ8 is the
    // current model. The third index is the strip. On the rack, strips 24 to 29 step through StMix
    // by pairs: strip 29 gives (29 - 24) * 2 = 10. The last row shows that an open strip number
    // fails with word 0.
    const Channel channels[] = {
        {"FaderBank/CustomBankZQ8/ChStrip/Source", {0, 0, 23}, TavrinChInfo(3, 23, false).toData(), 0},
        {"FaderBank/CustomBankZQ8/ChStrip/Source", {0, 0, 25}, TavrinChInfo(5, 2, false).toData(), 0},
        {"FaderBank/CustomBankZQ8/ChStrip/Source", {0, 0, 31}, TavrinChInfo(9, 3, false).toData(), 0},
        {"FaderBank/CustomBankZQ6/ChStrip/Source", {0, 0, 23}, TavrinChInfo(6, 2, false).toData(), 0},
        {"FaderBank/CustomBankZQ4/ChStrip/Source", {0, 0, 12}, TavrinChInfo(5, 0, false).toData(), 0},
        {"FaderBank/CustomBankZQ-RACK/ChStrip/Source", {0, 0, 24}, TavrinChInfo(10, 0, false).toData(), 0},
        {"FaderBank/CustomBankZQ-RACK/ChStrip/Source", {0, 0, 29}, TavrinChInfo(10, 10, false).toData(), 0},
        {"FaderBank/CustomBankZQ-RACK/ChStrip/Source", {0, 0, 30}, TavrinChInfo(11, 0, false).toData(), 0},
        {"FaderBank/CustomBankZQ-RACK/ChStrip/Source", {0, 0, 31}, TavrinChInfo(12, 0, false).toData(), 0},
        {"FaderBank/CustomBankZQ8/ChStrip/Source", {0, 0, kAny}, 0, 0x80000000u},
    };
    for (const Channel& c : channels) {
        unsigned int result = 1;
        EXPECT_EQ(c.word, defaultOf(15, "ConsoleSetup", c.text, c.channels, &result).toUInt32()) << c.text;
        EXPECT_EQ(c.result, result) << c.text;
    }
    // Output ports per model.
    struct Port {
        unsigned int model, port;
        TavrinChInfo channel;
    };
    // Unlike the fader banks, the output ports have one path for all models, and the current model
    // decides: port 15 carries Stereo 1 on the ZQ8 but category 11, id 1 on the rack.
    const Port ports[] = {
        {TavrinProductInfo::PRODUCT_ZQ8, 0, TavrinChInfo(9, 0, false)},
        {TavrinProductInfo::PRODUCT_ZQ6, 9, TavrinChInfo(10, 1, false)},
        {TavrinProductInfo::PRODUCT_ZQ4, 13, TavrinChInfo(11, 1, false)},
        {TavrinProductInfo::PRODUCT_ZQ8, 15, TavrinChInfo(13, 1, false)},
        {TavrinProductInfo::PRODUCT_ZQRACK, 6, TavrinChInfo(13, 0, false)},
        {TavrinProductInfo::PRODUCT_ZQRACK, 13, TavrinChInfo(10, 5, false)},
        {TavrinProductInfo::PRODUCT_ZQRACK, 15, TavrinChInfo(11, 1, false)},
    };
    for (const Port& p : ports) {
        // Lives for one pass of the loop, so each row is read under its own model.
        Model model(p.model);
        EXPECT_EQ(p.channel.toData(),
                  defaultOf(1, "Processing", "BuiltIn/OutputPort/Patch/Source", {0, p.port}).toUInt32())
            << p.model << "/" << p.port;
    }
    {
        // The block limits the rack model to these four checks.
        Model rack(TavrinProductInfo::PRODUCT_ZQRACK);
        EXPECT_EQ(1u, defaultOf(0, "Mixing", "StInChannel/Patch/Select", {1}).toUInt32());
        EXPECT_EQ(0u, defaultOf(0, "Mixing", "StInChannel/Patch/Select", {2}).toUInt32());
        EXPECT_EQ(13u, defaultOf(4, "StaticSetup", "Brightness/Bank/ScreenBrightness", {}).toUInt32());
        EXPECT_EQ(2u, defaultOf(4, "StaticSetup", "Preference/HomeKey/Mode", {}).toUInt32());
    }
    // The same two fields again once the rack model is gone: 10 and 0 instead of 13 and 2.
    EXPECT_EQ(10u, defaultOf(4, "StaticSetup", "Brightness/Bank/ScreenBrightness", {}).toUInt32());
    EXPECT_EQ(0u, defaultOf(4, "StaticSetup", "Preference/HomeKey/Mode", {}).toUInt32());
}

TEST_F(DefaultData, BankSelectionFollowsTheLayoutSource)
{
    // Knows a first channel for bank 2 only and fails for the rest, so one stub covers both the
    // answer and the fallback.
    struct Layouts : TAVRIN::ITavrinFaderBankLayoutSource {
        unsigned int getFirstChannel(unsigned int bank, TavrinChInfo& channel) override
        {
            if (bank != 2) {
                return 0x80000000u;
            }
            channel = TavrinChInfo(9, 0, false);
            return 0;
        }
    } layouts;
    // Without a layout source the default is this fixed word. The same word must come back below
    // for bank 4, where a source is present but fails.
    EXPECT_EQ(0x40000000u, defaultOf(15, "ConsoleSetup", "FaderBank/Bank/SelectedCH", {0, 2}).toUInt32());
    TavrinDefaultData::setFaderBankLayoutSource(&layouts);
    EXPECT_EQ(TavrinChInfo(9, 0, false).toData(),
              defaultOf(15, "ConsoleSetup", "FaderBank/Bank/SelectedCH", {0, 2}).toUInt32());
    EXPECT_EQ(0x40000000u, defaultOf(15, "ConsoleSetup", "FaderBank/Bank/SelectedCH", {0, 4}).toUInt32());
    // The stub is a local object and the source is kept as a pointer, so it must be taken out
    // before the test returns.
    TavrinDefaultData::setFaderBankLayoutSource(nullptr);
}

TEST_F(DefaultData, DescriptorDefaultsAndWalks)
{
    // No row: the descriptor's default, whatever the channel.
    JVariant value;
    EXPECT_EQ(0u, TavrinDefaultData::getDefaultValue(value, address(0, "Mixing", "Mix/Signal/Relation", {5})));
    EXPECT_EQ(0u, value.toUInt32());
    MMSFUNC::MMSAddress invalid;
    // An invalid address fails here and finds no row in the lookup below. Neither call may rely on
    // the caller having checked it.
    EXPECT_EQ(0x80000000u, TavrinDefaultData::getDefaultValueFromDescriptor(value, invalid));
    EXPECT_EQ(nullptr, TavrinDefaultData::defaultValueInfoMap().find(invalid));
    // Compares addresses, not contents: the lookup must return the very row of the table. Bus 6
    // finds it although the row serves the whole field, so the channel plays no part in the
    // search. Moving rows in the table changes the index 4 used here.
    EXPECT_EQ(&TavrinDefaultData::m_DefaultValueInfo[4],
              TavrinDefaultData::defaultValueInfoMap().find(address(0, "Mixing", "Mix/Label/Name", {6})));

    std::vector<JVariant> names;
    // The address points at bus 0, but the walk covers all eight buses and returns them in order
    // of their number.
    EXPECT_EQ(0u, TavrinDefaultData::getDefaultValues(names, address(0, "Mixing", "Mix/Label/Name")));
    ASSERT_EQ(8u, names.size());
    for (unsigned int i = 0; i < 8; ++i) {
        EXPECT_EQ("Aux " + std::to_string(i + 1), textOf(names[i]));
    }
    std::vector<JVariant> bands;
    EXPECT_EQ(0u, TavrinDefaultData::getDefaultValues(bands, address(0, "Mixing", "Matrix/PEQ/Bank/Band/Frequency")));
    // Only the multiple of 4 is checked, so the test does not depend on the number of banks.
    EXPECT_EQ(0u, bands.size() % 4);
    // The band is the last index and runs fastest: the first two values are the defaults 1000 and
    // 4000, each times the scale. A walk that ran over the matrices first would put two equal
    // values here.
    EXPECT_NE(bands.front().toUInt32(), bands[1].toUInt32()); // band 0 and band 1 of matrix 1

    // Every default read of an address comes from the table once installed.
    TavrinDefaultData::installAsDefaultSource();
    JVariant viaAddress;
    // Asks the address itself and not TavrinDefaultData. A numbered name such as "ch13" can only
    // come from the table rule, since a descriptor has one default for all channels.
    EXPECT_EQ(0u, address(0, "Mixing", "InputChannel/Label/Name", {12}).getDefault(viaAddress));
    EXPECT_EQ("ch13", textOf(viaAddress));
}

TEST_F(DefaultData, FirstLookupsFromManyThreadsAgree)
{
    std::vector<std::thread> threads;
    // Sized before the threads start. Each thread writes only its own element and the vector
    // doesn't grow, so no lock is needed.
    std::vector<std::string> seen(8);
    for (unsigned int t = 0; t < seen.size(); ++t) {
        // t is captured by value because the loop goes on changing it. The reference to seen stays
        // good, as the threads are joined before the vector goes away.
        threads.emplace_back([&, t] {
            JVariant value;
            MMSFUNC::FieldCollectionForZQ fields;
            // Fields, address and value belong to the thread, which leaves the default table as
            // the thing the threads share.
            MMSFUNC::MMSAddress a(&fields, 0, "Mixing", "DCA/Label/Name");
            (void)a.setCh(0, t);
            (void)TavrinDefaultData::getDefaultValue(value, a);
            seen[t] = textOf(value);
        });
    }
    for (std::thread& t : threads) {
        // The results may be read only after the join, which makes the threads' writes visible
        // here.
        t.join();
    }
    for (unsigned int t = 0; t < seen.size(); ++t) {
        EXPECT_EQ("DCA " + std::to_string(t + 1), seen[t]);
    }
}

TEST_F(DefaultData, InitialisationKeepsOrResetsByTarget)
{
    Model zq8(TavrinProductInfo::PRODUCT_ZQ8);
    // Puts a value other than the default into one field of each area, so that a reset can be told
    // from a field left alone. It runs before both calls of initializeUserData, because the first
    // already resets part of the fields. A failed ASSERT in here leaves only the lambda.
    auto dirty = [&] {
        ASSERT_EQ(0u, console.set("Security", "UserAccount/ZQ/Account/UserName", {0, 0, 2}, JVariant("Bob", 3)) &
                          0x80000000u);
        ASSERT_EQ(0u, console.set("StaticSetup", "Brightness/Bank/ScreenBrightness", {}, JVariant(static_cast<unsigned char>(5))) &
                          0x80000000u);
        ASSERT_EQ(0u, console.set("SceneList", "Bank/Info/FileName", {1, 7}, JVariant("x.zqs", 5)) & 0x80000000u);
        ASSERT_EQ(0u, console.set("Mixing", "InputChannel/Label/Name", {2}, JVariant("Kick", 4)) & 0x80000000u);
        ASSERT_EQ(0u, console.set("Mixing", "Mix/Signal/Relation", {1}, JVariant(static_cast<unsigned short>(1))) &
                          0x80000000u);
        ASSERT_EQ(0u, console.set("Calibration", "FaderCalib/Fader/Selected", {0, 4}, JVariant(static_cast<unsigned char>(1))) &
                          0x80000000u);
    };
    dirty();
    // With false, the accounts, the brightness and the scene list are kept, and the mixing data is
    // reset.
    EXPECT_EQ(0u, TavrinDefaultData::initializeUserData(false));
    EXPECT_EQ("Bob", textOf(console.get("Security", "UserAccount/ZQ/Account/UserName", {0, 0, 2})));
    EXPECT_EQ(5u, console.get("StaticSetup", "Brightness/Bank/ScreenBrightness", {}).toUInt32());
    EXPECT_EQ("x.zqs", textOf(console.get("SceneList", "Bank/Info/FileName", {1, 7})));
    EXPECT_EQ("ch 3", textOf(console.get("Mixing", "InputChannel/Label/Name", {2})));
    // The relation was reset before the links were derived from it.
    EXPECT_EQ(0u, console.get("Mixing", "Mix/Signal/PanLink", {1}).toUInt32());
    EXPECT_EQ(-63, console.get("Mixing", "StInChannel/ToStMix/Pan", {0}).toInt32(nullptr));
    // Calibration is no user data. It has to survive both forms of the call, and only
    // initializeSystemData below clears it.
    EXPECT_EQ(1u, console.get("Calibration", "FaderCalib/Fader/Selected", {0, 4}).toUInt32());

    dirty();
    // With true, the areas kept before are reset as well: account 2 is "User1" again, the
    // brightness is 10 and the scene's file name is empty.
    EXPECT_EQ(0u, TavrinDefaultData::initializeUserData(true));
    EXPECT_EQ("User1", textOf(console.get("Security", "UserAccount/ZQ/Account/UserName", {0, 0, 2})));
    // The descriptor's one default is "User": the table makes account 0 the
    // administrator, the only account that may change rights.
    EXPECT_EQ("Administrator", textOf(console.get("Security", "UserAccount/ZQ/Account/UserType", {0, 0, 0})));
    EXPECT_EQ(10u, console.get("StaticSetup", "Brightness/Bank/ScreenBrightness", {}).toUInt32());
    EXPECT_EQ("", textOf(console.get("SceneList", "Bank/Info/FileName", {1, 7})));
    EXPECT_EQ(TavrinChInfo(3, 0, false).toData(), console.get("ConsoleSetup", "Common/SelectedCH", {}).toUInt32());
    EXPECT_EQ(1u, console.get("Calibration", "FaderCalib/Fader/Selected", {0, 4}).toUInt32());

    // Runs last, so that the two checks for a surviving calibration value come before the call
    // that clears it.
    EXPECT_EQ(0u, TavrinDefaultData::initializeSystemData());
    EXPECT_EQ(0u, console.get("Calibration", "FaderCalib/Fader/Selected", {0, 4}).toUInt32());
}

TEST_F(DefaultData, EffectDefaultsByChannelAndByEffect)
{
    // Shortens the lookups below, which all go to field 2 under the root "FX".
    const auto fx = [&](const char* text, std::vector<unsigned int> channels) {
        return defaultOf(2, "FX", text, channels);
    };
    // The modes are static state, so the test sets both itself and doesn't count on what ran
    // before. By channel, the number of the effect unit decides which effect is the default. By
    // effect, the one now loaded in the unit counts.
    TavrinDefaultData::setFxDefaultMode(TavrinDefaultData::FX_DEFAULT_MODE_CH);
    TavrinDefaultData::setInsFxDefaultMode(TavrinDefaultData::FX_DEFAULT_MODE_CH);
    EXPECT_EQ("MonoDelay", textOf(fx("FX/Param/PluginName", {1})));
    EXPECT_EQ("MonoDelay", textOf(fx("FX/Param/LibraryName", {1})));
    // Unit 1 defaults to "MonoDelay", so its values come from that list in fakeFxInfo: 350 for
    // index 0 and 40 for index 1.
    EXPECT_EQ(350, fx("FX/Param/Bank/Value", {1, 0, 0, 0}).toInt32(nullptr));
    EXPECT_EQ(40, fx("FX/Param/Bank/Value", {1, 0, 0, 1}).toInt32(nullptr));
    EXPECT_EQ(0, fx("FX/Param/Bank/Value", {1, 0, 0, 9}).toInt32(nullptr)); // beyond the type's parameters
    EXPECT_EQ(100u, fx("FX/MixBalance", {0}).toUInt32());
    // The balance follows the default effect of the insert: 28 goes with "ReverbStage", as the
    // last check of this test confirms, and insert 2 gets 100.
    EXPECT_EQ(28, fx("InsFX/MixBalance", {0}).toInt32(nullptr));
    EXPECT_EQ(100, fx("InsFX/MixBalance", {2}).toInt32(nullptr));
    EXPECT_EQ("ReverbStage", textOf(fx("InsFX/Param/PluginName", {1})));
    EXPECT_EQ("StereoDelay", textOf(fx("InsFX/Param/LibraryName", {7})));
    // The table gives 65 for parameter 4 of "ReverbStage", but an insert answers 78. The insert
    // strategy puts its own value in place of the table's.
    EXPECT_EQ(78, fx("InsFX/Param/Bank/Value", {0, 0, 0, 4}).toInt32(nullptr));
    EXPECT_EQ(250, fx("InsFX/Param/Bank/Value", {5, 0, 0, 0}).toInt32(nullptr));

    // The user's own choices, then defaults by effect.
    ASSERT_EQ(0u, console.set("FX", "FX/Param/PluginName", {0}, JVariant("ReverbStage", 11)) & 0x80000000u);
    // The library name is made different from the plugin name, so the check below shows which of
    // the two fields was read.
    ASSERT_EQ(0u, console.set("FX", "FX/Param/LibraryName", {0}, JVariant("MyHall", 6)) & 0x80000000u);
    ASSERT_EQ(0u, console.set("FX", "FX/MixBalance", {0}, JVariant(static_cast<unsigned char>(40))) & 0x80000000u);
    ASSERT_EQ(0u, console.set("FX", "InsFX/Param/PluginName", {3}, JVariant("ReverbStage", 11)) & 0x80000000u);
    ASSERT_EQ(0u, console.set("FX", "InsFX/Bypass", {3}, JVariant(static_cast<unsigned char>(1))) & 0x80000000u);
    TavrinDefaultData::setFxDefaultMode(TavrinDefaultData::FX_DEFAULT_MODE_FX);
    TavrinDefaultData::setInsFxDefaultMode(7); // any other mode acts as by effect
    // Unit 0 now holds "ReverbStage", whose parameter 4 is 65. By channel it would be
    // "ReverbHall", which has only two parameters and would give 0.
    EXPECT_EQ(65, fx("FX/Param/Bank/Value", {0, 0, 0, 4}).toInt32(nullptr));
    // The insert's own 78 applies in this mode too, so it goes with the effect and not with the
    // way it was chosen.
    EXPECT_EQ(78, fx("InsFX/Param/Bank/Value", {3, 0, 0, 4}).toInt32(nullptr));
    // By effect, what the user chose counts as its own default: balance, library name, bypass and
    // plugin name come back as they were set. A reset in this mode therefore renews the parameter
    // values and keeps these choices.
    EXPECT_EQ(40u, fx("FX/MixBalance", {0}).toUInt32());
    EXPECT_EQ("MyHall", textOf(fx("FX/Param/LibraryName", {0})));
    EXPECT_EQ(1u, fx("InsFX/Bypass", {3}).toUInt32());
    EXPECT_EQ("ReverbStage", textOf(fx("InsFX/Param/PluginName", {3})));
    EXPECT_EQ(0, fx("InsFX/Param/Bank/Value", {3, 0, 0, 20}).toInt32(nullptr));
    // Both modes go back for later tests. The next check also shows that by channel the loaded
    // effect is ignored: unit 0 still holds "ReverbStage" but defaults to "ReverbHall".
    TavrinDefaultData::setFxDefaultMode(TavrinDefaultData::FX_DEFAULT_MODE_CH);
    TavrinDefaultData::setInsFxDefaultMode(TavrinDefaultData::FX_DEFAULT_MODE_CH);
    EXPECT_EQ("ReverbHall", textOf(fx("FX/Param/PluginName", {0})));
    TAVRIN::InsFxStrategyForChDefault insert;
    // A null name is allowed and gives the general balance of 100. Only a name with a value of its
    // own, such as "ReverbStage", changes it.
    EXPECT_EQ(100, insert.getMixBalance(nullptr));
    EXPECT_EQ(28, insert.getMixBalance("ReverbStage"));
}
