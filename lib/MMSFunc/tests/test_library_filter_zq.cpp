/*
 * Checks which parameters a filter keeps out of a recall: real console fields are cached, changed
 * and recalled through the filter, and the changes that survive were kept. The library filter
 * reads its settings from field 3, so those are written first, and then the filter is initialised
 * and refreshed. The copy and paste filter needs only a mode flag and initialize. The tests share
 * one field set: kept() puts fields 0 to 2 back to their defaults, while settings in field 3 stay
 * until something resets them. The last test runs a converter for older data on field 3 without a
 * filter.
 */
#include "ConsoleFieldSet.h"

#include "MMSFunc/config/mmsf_LibraryFilterImplForZQ.h"
#include "MMSFunc/mmsf_FieldCache.h"

using namespace mmsftest;
using MMSFUNC::LibraryFilterImplForZQ;

namespace {

// One parameter and the value it is changed to. That value has to differ from the one in the field
// beforehand, or the probe would count as kept whatever the filter did.
struct Probe {
    unsigned int field;
    const char* address;
    std::vector<unsigned int> channels;
    JVariant changed;
};

// Recalls the three preset fields through the filter after changing the
// probes: a probe that keeps its changed value was marked.
std::vector<bool> kept(const MMSFUNC::ISceneFilterImpl& filter, const std::vector<Probe>& probes)
{
    // The order is store, change, recall: the caches hold the state before the changes, which the
    // recall brings back wherever the filter lets it.
    MMSFUNC::FieldCache caches[3];
    for (unsigned int f = 0; f < 3; ++f) {
        EXPECT_EQ(0u, caches[f].storeFromField(fields().field(f), nullptr));
    }
    for (const Probe& p : probes) {
        EXPECT_FALSE(failed(set(fields().field(p.field), p.address, p.changed, p.channels))) << p.address;
    }
    for (unsigned int f = 0; f < 3; ++f) {
        // A field the filter is not used for is recalled with a null filter, so its probes fall
        // back to the cached values.
        const MMSFUNC::AbstractFilter* used = filter.isUsedFor(f) ? &filter.filter(f) : nullptr;
        EXPECT_EQ(0u, caches[f].recallToField(fields().field(f), nullptr, used, 0, false, false, false));
    }
    std::vector<bool> result;
    for (const Probe& p : probes) {
        // True means that the changed value outlived the recall.
        result.push_back(get(fields().field(p.field), p.address, p.channels) == p.changed);
    }
    // Puts the preset fields back so that the next call starts from defaults. Field 3 is left out
    // because it holds the filter's settings.
    for (unsigned int f = 0; f < 3; ++f) {
        (void)fields().field(f)->setDefaultPrms(nullptr, 0, 1, 0);
    }
    return result;
}

// A failed ASSERT leaves only this helper; the calling test carries on and is still reported as
// failed.
void setting(const char* address, unsigned int value)
{
    ASSERT_FALSE(failed(set(fields().field(3), address, JVariant(value))));
}

// The expected vectors of the whole recall test go by position here, so a probe added or moved
// means changing the vector of each case.
const std::vector<Probe> kProbes = {
    {0, "InputChannel/Fader/Level", {3}, JVariant(-1000)},
    {0, "StInChannel/ToMix/Level", {1, 5}, JVariant(-2000)},
    {0, "InputChannel/DCAGroup/Assign", {7, 2}, JVariant(1u)},
    {0, "InputChannel/MuteGroup/Assign", {7, 2}, JVariant(1u)},
    {0, "InputChannel/PEQ/On", {3}, JVariant(0u)},
    {0, "Mix/Label/Name", {4}, JVariant("Wedge", 64)},
    {0, "Mix/GEQ/On", {4}, JVariant(1u)},
    {2, "FX/Bypass", {1}, JVariant(1u)},
};

} // namespace

// The two cases share the first three probes, which are kept even with the filter settings at 0.
// Turning on Name, GEQ and FX adds the label, the GEQ and the bypass. The PEQ probe is overwritten
// in both.
TEST(LibraryFilterZQ, WhatAWholeRecallLeavesAlone)
{
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, unsigned int>> settings;
        std::vector<bool> kept;  // in the order of kProbes
    };
    const std::vector<Case> cases = {
        {"always rows only",
         {{"Library/ZQ/Filter/FX", 0}, {"Library/ZQ/Filter/InsFX", 0}, {"Library/ZQ/Filter/GEQ", 0},
          {"HAControl/On", 1}},
         {true, true, true, false, false, false, false, false}},
        {"names, GEQ and effects kept",
         {{"Library/ZQ/Filter/Name", 1}, {"Library/ZQ/Filter/GEQ", 1}, {"Library/ZQ/Filter/FX", 1},
          {"HAControl/On", 1}},
         {true, true, true, false, false, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Includes field 3, so a setting that a case does not list has its default and not the
        // value from the case before.
        for (unsigned int f = 0; f < 4; ++f) {
            ASSERT_FALSE(failed(fields().field(f)->setDefaultPrms(nullptr, 0, 1, 0)));
        }
        for (const auto& s : c.settings) {
            setting(s.first, s.second);
        }
        // Each case needs a new filter, because a second initialize on the same object is refused.
        LibraryFilterImplForZQ filter;
        ASSERT_EQ(0u, filter.initialize(fields().collection, nullptr, nullptr));
        ASSERT_EQ(0u, filter.refresh(nullptr));
        EXPECT_TRUE(filter.isUsed());
        EXPECT_EQ(c.kept, kept(filter, kProbes));
    }
}

TEST(LibraryFilterZQ, HeadAmpOfSlotsFollowsHeadAmpControl)
{
    const Probe slot = {1, "Slot/InputPort/HeadAmp/Gain", {0, 6}, JVariant(1200)};
    const Probe builtIn = {1, "BuiltIn/InputPort/HeadAmp/Gain", {0, 2}, JVariant(1200)};
    struct Case {
        unsigned int ha, control;
        std::vector<bool> kept;  // slot, built-in
    };
    // With HA 0 and control 0 only the slot gain is kept, with control 1 neither gain is, and with
    // HA 1 and control 1 both are. So the built-in gain follows HA, while the slot gain is also
    // kept when control is off.
    for (const Case& c : std::vector<Case>{{0, 0, {true, false}}, {0, 1, {false, false}}, {1, 1, {true, true}}}) {
        SCOPED_TRACE(testing::Message() << "HA " << c.ha << " control " << c.control);
        setting("Library/ZQ/Filter/HA", c.ha);
        setting("HAControl/On", c.control);
        LibraryFilterImplForZQ filter;
        ASSERT_EQ(0u, filter.initialize(fields().collection, nullptr, nullptr));
        ASSERT_EQ(0u, filter.refresh(nullptr));
        EXPECT_EQ(c.kept, kept(filter, {slot, builtIn}));
        // In these cases field 1 is filtered exactly when the slot gain is kept, so the first
        // expected value serves for both checks.
        EXPECT_EQ(c.kept[0], filter.isUsedFor(1));
    }
}

TEST(LibraryFilterZQ, StatesAndImports)
{
    LibraryFilterImplForZQ filter;
    // The order of calls is fixed: refresh fails before initialize, a second initialize fails, and
    // the filter counts as used only after a refresh.
    EXPECT_EQ(0x80000000u, filter.refresh(nullptr));
    ASSERT_EQ(0u, filter.initialize(fields().collection, nullptr, nullptr));
    EXPECT_EQ(0x80000000u, filter.initialize(fields().collection, nullptr, nullptr));
    EXPECT_FALSE(filter.isUsed());
    ASSERT_EQ(0u, filter.refresh(nullptr));
    // One filter object serves the fields, so the index does not select a separate one.
    EXPECT_EQ(&filter.filter(0), &filter.filter(3));
    // An import is refused and also ends the used state, so a refresh is needed before the filter
    // works again. uncache ends it too, but reports success.
    EXPECT_EQ(0x80000000u, filter.import(0, nullptr, 0));
    EXPECT_FALSE(filter.isUsed());
    ASSERT_EQ(0u, filter.refresh(nullptr));
    EXPECT_EQ(0u, filter.uncache());
    EXPECT_FALSE(filter.isUsed());
    // The first entry of row i has to carry i as its field index, so a row inserted or moved
    // without renumbering fails here.
    for (unsigned int i = 0; i < LibraryFilterImplForZQ::SETTING_NUM; ++i) {
        EXPECT_EQ(i, LibraryFilterImplForZQ::m_FilterSetting[i][0].fieldIndex);
    }
}

#include "MMSFunc/config/mmsf_CopyPasteFilterImplForZQ.h"
#include "MMSFunc/config/mmsf_DataConverterImplForZQ.h"
#include "MMSFunc/mmsf_DataContainer.h"

TEST(CopyPasteFilterZQ, PasteKeepsNamesDefaultsKeepBusFaders)
{
    struct Case {
        bool defaultMode;
        std::vector<bool> kept;  // name of input 2, stereo fader level, mono fader on, input PEQ
    };
    const std::vector<Probe> probes = {
        {0, "InputChannel/Label/Name", {2}, JVariant("Vox", 64)},
        {0, "Stereo/Fader/Level", {1}, JVariant(-500)},
        {0, "Mono/Fader/On", {}, JVariant(0u)},
        {0, "InputChannel/PEQ/On", {2}, JVariant(0u)},
    };
    // In paste mode (false) only the name survives. In default mode (true) the name is
    // overwritten, and the stereo and mono faders survive instead. The PEQ is overwritten in both.
    for (const Case& c : std::vector<Case>{{false, {true, false, false, false}}, {true, {false, true, true, false}}}) {
        SCOPED_TRACE(c.defaultMode);
        MMSFUNC::CopyPasteFilterImplForZQ filter(c.defaultMode);
        ASSERT_EQ(0u, filter.initialize(fields().collection, nullptr, nullptr));
        EXPECT_EQ(0x80000000u, filter.initialize(fields().collection, nullptr, nullptr));
        // Initialize alone makes this filter used; no refresh comes before the recall.
        EXPECT_TRUE(filter.isUsed());
        EXPECT_TRUE(filter.isUsedFor(0));
        EXPECT_FALSE(filter.isUsedFor(1));
        EXPECT_EQ(&filter.filter(0), &filter.filter(3));
        EXPECT_EQ(c.kept, kept(filter, probes));
    }
}

TEST(DataConverterZQ, RecallSafeTargetsOfOlderData)
{
    MMS::IField* setup = fields().field(3);
    ASSERT_FALSE(failed(setup->setDefaultPrms(nullptr, 0, 1, 0)));
    const char target[] = "RecallSafe/ZQ/InputChannel/Target";
    // 0x41 contains the bit 0x40 and 0x300 does not, so only the first of the two targets is due
    // for conversion.
    ASSERT_FALSE(failed(set(setup, target, JVariant(0x41u), {0, 0, 5})));
    ASSERT_FALSE(failed(set(setup, target, JVariant(0x300u), {0, 0, 6})));
    MMSFUNC::DataConverterImplForZQ converter;
    MMSFUNC::DataContainer none(18, nullptr, 0);
    // With 0 as the first argument nothing is converted, and 0x41 stays as it was.
    EXPECT_EQ(0u, converter.convert(0, 3, setup, 0, nullptr, none));
    EXPECT_EQ(0x41, getInt(setup, target, {0, 0, 5}));
    EXPECT_EQ(1u, converter.convert(0x100000, 3, setup, 0, nullptr, none));
    // The bit 0x40 gives way to 0x300 and the other bits stay: 0x41 is 0x40 + 0x01 and becomes
    // 0x300 + 0x01 = 0x301.
    EXPECT_EQ(0x301, getInt(setup, target, {0, 0, 5}));
    EXPECT_EQ(0x300, getInt(setup, target, {0, 0, 6}));
    // The bit 0x40 is gone after the first run, so a repeated conversion finds nothing to do and
    // returns 0 instead of 1.
    EXPECT_EQ(0u, converter.convert(0x100000, 3, setup, 0, nullptr, none));
    EXPECT_EQ(0u, converter.convert(0x100000, 2, setup, 0, nullptr, none));
    EXPECT_EQ(0u, converter.convert(0x100000, 3, setup, 0x56050000u, nullptr, none));
    // Field 3 is shared with the filter tests, so the changed targets must not stay in it.
    ASSERT_FALSE(failed(setup->setDefaultPrms(nullptr, 0, 1, 0)));
}
