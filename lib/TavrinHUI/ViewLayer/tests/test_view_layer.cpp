// The base view layer opened by the panel system on the simulated panel of
// each console model.
#include "TavrinHUI/ViewLayer/TavrinHUIViewLayerBase.h"

#include "LayerPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using layertest::LayerModel;
using TAVRIN::TavrinHUIViewLayerBase;

class LayerOnPanel : public testing::TestWithParam<LayerModel> {
protected:
    void SetUp() override { panel.open(GetParam()); }
    void TearDown() override { panel.close(); }
    layertest::LayerPanel panel;
};

TEST_P(LayerOnPanel, OpensWithTheSectionsOfTheModel)
{
    const LayerModel& model = GetParam();
    TavrinHUIViewLayerBase& layer = panel.layer();
    EXPECT_EQ(1, panel.services.layersMade);
    EXPECT_EQ(model.strips, layer.stripCount());
    EXPECT_EQ(model.strips > 0, layer.stripCollection() != nullptr);
    EXPECT_NE(nullptr, layer.tapTempo());
    EXPECT_TRUE(layer.isVisible());
    EXPECT_NE(std::string::npos, panel.log.find("[i] TavrinHUIViewLayerBase::eventRefresh()")) << panel.log;
    // Only the rack lacks the stereo inputs; the meter is on every model.
    EXPECT_EQ(model.strips > 0, layer.section(TAVRIN::kSectionSTIN) != nullptr);
    EXPECT_NE(nullptr, layer.section(TAVRIN::kSectionMeter));
    EXPECT_EQ(TavrinHUIViewLayerBase::kNoBank == layer.previousBank(), model.strips == 0);
}

INSTANTIATE_TEST_SUITE_P(Models, LayerOnPanel, testing::ValuesIn(layertest::layerModels()),
                         [](const testing::TestParamInfo<LayerModel>& info) { return std::string(info.param.name); });

}  // namespace
