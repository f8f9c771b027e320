// A project load takes the parameter tree down and builds it again while
// the panel runs, with no GUI hub: the base layer's bindings and the
// fader-bank DCA lists follow the new tree, and a panel made after the
// rebuild reads the new tree too.
#include "FaderBank/faderbank_DCAChList.h"
#include "LayerPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using TAVRIN::TavrinChInfo;
using TAVRIN::TavrinHUIViewLayerBase;

const unsigned int kDCA = 2;

// The tree goes and comes back as a project load makes it: the panel
// hears "MMSState" 2, the fields are destroyed and built anew, then
// "MMSState" 1.
void rebuildTree(layertest::LayerPanel& panel)
{
    (void)zqtest::captureLog([&] { EXPECT_EQ(0u, panel.system.onChangeMMSStatus(2)); });
    tavrintest::Console::release();
    panel.console = &tavrintest::Console::get(tavrintest::editorRoots());
    (void)zqtest::captureLog([&] { EXPECT_EQ(0u, panel.system.onChangeMMSStatus(1)); });
}

// The loaded project's end: every view refreshed, as the panel thread does
// on the project event.
void projectLoaded(layertest::LayerPanel& panel)
{
    (void)zqtest::captureLog([&] {
        EXPECT_EQ(0u, panel.system.sendRefreshViewEvent(HUISYSTEM::HUIString(), true));
        EXPECT_TRUE(panel.turnUntil([&] { return !panel.observer.huiEvent.load(); }, 100));
        panel.turns(2);
    });
}

// A channel of the tree assigned to the DCA (set back when the panel closes).
void assignToDCA(layertest::LayerPanel& panel, unsigned int channel)
{
    ASSERT_EQ(0u, panel.write("Mixing", "InputChannel/DCAGroup/Assign", {channel, kDCA, 0}, JVariant(1u)) &
                      0x80000000u);
}

std::vector<TavrinChInfo> dcaList()
{
    return FaderBank::DCAChList::getInstance().getDCAStripChList(kDCA);
}

TEST(PanelTreeRebuild, ARunningPanelFollowsTheTreeOfALoadedProject)
{
    layertest::LayerPanel panel;
    ASSERT_NO_FATAL_FAILURE(panel.open(layertest::layerModels()[0], true));
    ASSERT_EQ(0u, panel.write("ConsoleSetup", "Common/SendsOnFader/TargetBus", {}, JVariant(9u)) & 0x80000000u);
    ASSERT_EQ(9u, panel.layer().sendsOnFaderBus());
    ASSERT_NO_FATAL_FAILURE(assignToDCA(panel, 5));
    projectLoaded(panel);
    ASSERT_EQ((std::vector<TavrinChInfo>{TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 5, false)}), dcaList());

    rebuildTree(panel);
    // The contents were made again on the new tree, which starts from its
    // defaults; the project's values arrive.
    EXPECT_EQ(2, panel.services.layersMade);
    ASSERT_NE(nullptr, panel.services.layer);
    TavrinHUIViewLayerBase& layer = panel.layer();
    EXPECT_EQ(0u, layer.sendsOnFaderBus());
    ASSERT_EQ(0u, panel.write("ConsoleSetup", "Common/SendsOnFader/TargetBus", {}, JVariant(4u)) & 0x80000000u);
    ASSERT_EQ(0u, panel.write("Setup", "MuteMaster/On", {3}, JVariant(static_cast<unsigned char>(1))) & 0x80000000u);
    ASSERT_NO_FATAL_FAILURE(assignToDCA(panel, 7));
    projectLoaded(panel);
    EXPECT_EQ(4u, layer.sendsOnFaderBus());
    EXPECT_TRUE(layer.sendsOnFaderActive());
    EXPECT_EQ(0x08u, layer.muteMasterMask());
    EXPECT_EQ((std::vector<TavrinChInfo>{TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 7, false)}), dcaList());
    panel.close();
}

TEST(PanelTreeRebuild, APanelMadeAfterTheTreeWasBuiltAgainReadsTheNewTree)
{
    {
        layertest::LayerPanel first;
        ASSERT_NO_FATAL_FAILURE(first.open(layertest::layerModels()[0], true));
        projectLoaded(first);
        first.close();
    }
    // The fields go and come back with no panel or hub to see it.
    tavrintest::Console::release();
    (void)tavrintest::Console::get(tavrintest::editorRoots());

    std::unique_ptr<layertest::LayerPanel> second(new layertest::LayerPanel());
    ASSERT_NO_FATAL_FAILURE(second->open(layertest::layerModels()[0], true));
    ASSERT_NO_FATAL_FAILURE(assignToDCA(*second, 11));
    projectLoaded(*second);
    EXPECT_EQ((std::vector<TavrinChInfo>{TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 11, false)}), dcaList());
    second->close();
}

}  // namespace
