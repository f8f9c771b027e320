// What the layer relies on of every section: bindings resolve only once the
// section is attached, addresses bound inside it are used literally, and
// the sections' timer ids never collide.
#include "TavrinHUI/HUIViewSection/IHUIViewSection.h"

#include "TavrinHUI/HUIViewSection/TavrinHUIChStrip.h"

#include "PanelTreeSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using TAVRIN::TavrinHUIViewSectionTimerIds;

const char* const kSelectedCh = "/ConsoleSetup/Common:0/SelectedCH:0";

// The smallest section: records what reaches it.
class ProbeSection : public TAVRIN::IHUIViewSection {
public:
    bool evaluateParameterAddress(const HUISYSTEM::HUIObject&, HUISYSTEM::HUIString&) const override { return true; }
    unsigned int initialize() override { return 0; }
    unsigned int finalize() override { return 0; }
    unsigned int entityChanged(const HUISYSTEM::HUISwitch&, SwitchReason) override { return 0; }
    unsigned int entityChanged(const HUISYSTEM::HUIFader&, FaderReason) override { return 0; }
    unsigned int entityChanged(const HUISYSTEM::HUIEncoder&, EncoderReason) override { return 0; }
    unsigned int faderBankChanged(FaderBank::KindOfFaderBank, bool) override { return 0; }
    unsigned int setTapTempoObject(TAVRIN::TavrinHUITapTempo*) override { return 0; }
    unsigned int setPowerSave(bool) override { return 0; }
    unsigned int faderMoved(const HUISYSTEM::HUIFader&, bool& cancel) override
    {
        cancel = false;
        return 0;
    }
    unsigned int modelValueChanged(unsigned int slot, const ModelFramework::IModelData&) override
    {
        seenSlots.push_back(slot);
        return 0;
    }
    using HUISYSTEM::HUIObject::dataChanged;
    std::vector<unsigned int> seenSlots;
};

// A parent that rewrites every address it is asked about into one the tree
// does not have.
class RewritingParent : public HUISYSTEM::HUIObject {
public:
    RewritingParent() : HUISYSTEM::HUIObject(nullptr) {}
    bool evaluateParameterAddress(const HUISYSTEM::HUIObject&, HUISYSTEM::HUIString& address) const override
    {
        address = HUISYSTEM::HUIString("/Mixing/NoSuchNode:0/Nothing:0");
        return true;
    }
    bool hasParameterAddressEvaluator(const HUISYSTEM::HUIObject&) const override { return true; }
};

class SectionContract : public testing::Test {
protected:
    void SetUp() override { tree.open(); }
    void TearDown() override { tree.close(); }
    viewsectiontest::PanelTree tree;
};

TEST_F(SectionContract, BindingsResolveOnlyOnceAttached)
{
    ProbeSection loose;
    EXPECT_EQ(nullptr, loose.modelDataCollection());
    (void)loose.setParameterName(HUISYSTEM::HUIString(kSelectedCh), 0, true);
    EXPECT_EQ(nullptr, loose.modelData(0));

    ProbeSection attached;
    ASSERT_EQ(0u, attached.setParent(&tree.system));
    EXPECT_EQ(&tree.models, attached.modelDataCollection());
    (void)attached.setParameterName(HUISYSTEM::HUIString(kSelectedCh), 3, true);
    ASSERT_NE(nullptr, attached.modelData(3));

    // A bound parameter's change arrives with its slot index.
    attached.seenSlots.clear();
    ASSERT_LT(tree.set("ConsoleSetup", "Common/SelectedCH", {}, JVariant(TAVRIN::TavrinChInfo(3, 6, false).toData())),
              0x80000000u);
    tree.notify();
    EXPECT_EQ(std::vector<unsigned int>{3}, attached.seenSlots);
    (void)attached.setParent(nullptr);
}

TEST_F(SectionContract, AddressesBoundInsideASectionAreNotRewrittenAbove)
{
    RewritingParent layer;
    ASSERT_EQ(0u, layer.setParent(&tree.system));
    ProbeSection section;
    ASSERT_EQ(0u, section.setParent(&layer));
    HUISYSTEM::HUIObject plain(nullptr);
    ASSERT_EQ(0u, plain.setParent(&layer));

    (void)section.setParameterName(HUISYSTEM::HUIString(kSelectedCh), 0, true);
    (void)plain.setParameterName(HUISYSTEM::HUIString(kSelectedCh), 0, true);
    EXPECT_NE(nullptr, section.modelData(0));
    // Without a section in between the layer's rewrite applies.
    EXPECT_EQ(nullptr, plain.modelData(0));

    (void)plain.setParent(nullptr);
    (void)section.setParent(nullptr);
    (void)layer.setParent(nullptr);
}

TEST(SectionTimerIds, EverySectionTimerIdIsDistinct)
{
    std::vector<unsigned int> ids;
    for (unsigned int k = 0; k < TavrinHUIViewSectionTimerIds::kBankKinds; ++k) {
        const auto kind = static_cast<FaderBank::KindOfFaderBank>(k);
        ids.push_back(TavrinHUIViewSectionTimerIds::stripLock(kind));
        ids.push_back(TavrinHUIViewSectionTimerIds::stripLink(kind));
        ids.push_back(TavrinHUIViewSectionTimerIds::stripMeter(kind));
    }
    for (unsigned int sw = 1; sw < TavrinHUIViewSectionTimerIds::kUserKeyCount; ++sw) {
        ids.push_back(TavrinHUIViewSectionTimerIds::userKey(sw));
    }
    for (unsigned int id :
         {TavrinHUIViewSectionTimerIds::kFaderBankCombination, TavrinHUIViewSectionTimerIds::kFxHoldOff,
          TavrinHUIViewSectionTimerIds::kFxMeter, TavrinHUIViewSectionTimerIds::kLayer,
          TavrinHUIViewSectionTimerIds::kMasterMeter, TavrinHUIViewSectionTimerIds::kMeter,
          TavrinHUIViewSectionTimerIds::kStinHoldOff, TavrinHUIViewSectionTimerIds::kStinMeter,
          TavrinHUIViewSectionTimerIds::kTapTempoLed}) {
        ids.push_back(id);
    }
    const std::set<unsigned int> distinct(ids.begin(), ids.end());
    EXPECT_EQ(ids.size(), distinct.size());
    EXPECT_EQ(0xA0007u, TavrinHUIViewSectionTimerIds::userKey(TavrinHUIViewSectionTimerIds::kFootSwitchKey));
    // Nothing falls into the single strips' and GEQ bands' own ranges.
    for (unsigned int id : ids) {
        EXPECT_FALSE(id >= TAVRIN::TavrinHUIPanelTimerIds::kStripBase &&
                     id < TAVRIN::TavrinHUIPanelTimerIds::kBandBase + 0x1000u)
            << std::hex << id;
    }
}

}  // namespace
