// The OMNI OUT and mute group pages opened on every console model: every
// address resolves, every image is compiled in, and a picture of each is
// saved (the mute group page on an assignable group, a preconfigured one
// and the mute-safe entry).
#include "OmniMutePagesSupport.h"

using namespace omnimutetest;
using TAVRIN::View_SettingMuteGroupAssign;
using TAVRIN::View_SettingOmniOut;

namespace {

class OmniMuteGallery : public ::testing::TestWithParam<viewtest::ModelCase> {
protected:
    void SetUp() override { c.reset(); }
    void TearDown() override
    {
        c.reset();
        (void)c.set(View_SettingOmniOut::kSelectedOmniOut, JVariant(0u));
        (void)c.set(View_SettingOmniOut::outputSourceAddress(9), JVariant(0u));
        (void)c.set(View_SettingMuteGroupAssign::kCurrentGroup, JVariant(0u));
        (void)c.set(QStringLiteral("/Mixing/InputChannel:3/MuteGroup:1/Assign:0"), JVariant(0u));
        forgetPage("View_SettingOmniOut");
        forgetPage("View_SettingMuteGroupAssign");
    }
    void expectWhole(QWidget& page, const QString& shot)
    {
        const QStringList unresolved = viewtest::unresolvedAddresses(page);
        EXPECT_TRUE(unresolved.isEmpty()) << shot.toStdString() << ":\n" << unresolved.join("\n").toStdString();
        const QStringList missing = viewtest::missingImages(page);
        EXPECT_TRUE(missing.isEmpty()) << shot.toStdString() << ":\n" << missing.join("\n").toStdString();
        EXPECT_TRUE(viewtest::softAssertions().isEmpty()) << shot.toStdString();
        EXPECT_FALSE(viewtest::saveScreen(QStringLiteral("%1_%2").arg(GetParam().name, shot)).isEmpty());
    }
    viewtest::Console& c = omniMuteConsole();
};

}  // namespace

TEST_P(OmniMuteGallery, PagesOpenWhole)
{
    viewtest::Model scope(GetParam().type);
    forgetPage("View_SettingOmniOut");
    forgetPage("View_SettingMuteGroupAssign");
    viewtest::clearSoftAssertions();

    ASSERT_EQ(0u, c.set(View_SettingOmniOut::outputSourceAddress(9), JVariant(packed(TAVRIN::TavrinChInfo::CHCAT_STEREO, 1))));
    ASSERT_EQ(0u, c.set(View_SettingOmniOut::kSelectedOmniOut, JVariant(9u)));
    auto* omni = openPage<View_SettingOmniOut>("View_SettingOmniOut");
    ASSERT_NE(nullptr, omni);
    expectWhole(*omni, QStringLiteral("View_SettingOmniOut"));
    c.close("LayerService");

    ASSERT_EQ(0u, c.set(QStringLiteral("/Mixing/InputChannel:3/MuteGroup:1/Assign:0"), JVariant(1u)));
    // The mute-safe entry with the grid at its end shows the last row.
    for (unsigned int group : {3u, 0u, 6u}) {
        ASSERT_EQ(0u, c.set(View_SettingMuteGroupAssign::kCurrentGroup, JVariant(group)));
        auto* mute = openPage<View_SettingMuteGroupAssign>("View_SettingMuteGroupAssign");
        ASSERT_NE(nullptr, mute);
        if (group == 6u) {
            mute->channelScrollArea().setOffsetValue(mute->channelContent()->height());
        }
        expectWhole(*mute, QStringLiteral("View_SettingMuteGroupAssign_group%1").arg(group));
        c.close("LayerService");
    }
}

INSTANTIATE_TEST_SUITE_P(Models, OmniMuteGallery, ::testing::ValuesIn(viewtest::kModels), viewtest::modelTestName);
