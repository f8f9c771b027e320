// The fader section of the overview bars on the tests' console GUI: the
// level it binds for each kind of channel, the meters it feeds, a scene
// fade taking over the fader, and its focus.
#include "GuiConsole.h"

#include "TavrinGUI/Common/ModuleThumbFactory.h"
#include "TavrinGUI/Common/Widget_FaderOnButton.h"
#include "TavrinGUI/Common/Widget_ModuleThumbFader.h"
#include "TavrinGUI/Widget_Meter.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PASlider2.h"

using TAVRIN::TavrinChInfo;
using TAVRIN::Widget_ModuleThumbFader;

namespace {

QString resolved(const UIWidgets::PAWidget* widget, unsigned int slot)
{
    return widget != nullptr && widget->bindingCount() > slot ? widget->binding(slot).resolvedAddress()
                                                              : QString("(none)");
}

class FaderThumb : public guitest::WidgetTest {
protected:
    void SetUp() override { makeBase(800, 480); }
    std::unique_ptr<Widget_ModuleThumbFader> make(const TavrinChInfo& channel)
    {
        std::unique_ptr<Widget_ModuleThumbFader> fader(qobject_cast<Widget_ModuleThumbFader*>(
            TAVRIN::ModuleThumbFactory::create(base.get(), TAVRIN::ModuleThumbFactory::THUMB_FADER, channel)));
        EXPECT_NE(nullptr, fader);
        if (fader != nullptr) {
            (void)fader->setChInfo(channel);
            fader->show();
            gui.notify();
        }
        return fader;
    }
};

// Each kind of channel binds its fader level and feeds one meter when mono,
// both (lower id left) when a stereo pair.
TEST_F(FaderThumb, BindsTheLevelAndFeedsTheMetersOfEachChannelKind)
{
    struct Case {
        TavrinChInfo channel;
        const char* level;
        bool cue;
        int leftId;   // -1: the left meter is not fed
        int rightId;
        int kind;
    };
    const Case cases[] = {
        {TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 3, false), "/Mixing/InputChannel:3/Fader:0/Level:0", true, -1, 3, 0},
        {TavrinChInfo(TavrinChInfo::CHCAT_ST_IN, 1, false), "/Mixing/StInChannel:1/Fader:0/Level:0", true, 0, 1, 1},
        {TavrinChInfo(TavrinChInfo::CHCAT_FX_RTN, 2, false), "/Mixing/FxRtnChannel:2/Fader:0/Level:0", true, 2, 3, 2},
        {TavrinChInfo(TavrinChInfo::CHCAT_AUX, 5, false), "/Mixing/Mix:5/Fader:0/Level:0", true, -1, 5, 5},
        {TavrinChInfo(TavrinChInfo::CHCAT_MONITOR, 0, false), "/Setup/Monitor:0/Level:0/Level:0", false, 0, 1, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        auto fader = make(c.channel);
        ASSERT_NE(nullptr, fader);
        EXPECT_EQ(QString(c.level), resolved(fader->fader(), 0));
        EXPECT_EQ(QString(c.level), resolved(fader->levelLabel(), 0));
        ASSERT_NE(nullptr, fader->cueButton());
        EXPECT_EQ(c.cue, fader->cueButton()->isVisible());
        // A hidden CUE key binds nothing.
        EXPECT_EQ(c.cue, !resolved(fader->cueButton(), 0).isEmpty());
        ASSERT_NE(nullptr, fader->rightMeter());
        EXPECT_EQ(c.kind, static_cast<int>(fader->rightMeter()->meterAccessor().kind()));
        EXPECT_EQ(c.rightId, static_cast<int>(fader->rightMeter()->meterAccessor().index()));
        if (c.leftId < 0) {
            EXPECT_EQ(nullptr, fader->leftMeter());
        } else {
            ASSERT_NE(nullptr, fader->leftMeter());
            EXPECT_EQ(c.leftId, static_cast<int>(fader->leftMeter()->meterAccessor().index()));
        }
        EXPECT_EQ(fader->leftMeter() != nullptr ? 2 : 1, fader->meterRegion().rectCount());
        EXPECT_TRUE(fader->isExactMatchMeter(fader->meterRegion()));
    }
}

// The level follows the tree; the meter point setting picks the point, an
// effect return's post-EQ point being its own.
TEST_F(FaderThumb, FollowsTheLevelAndTheMeterPointSetting)
{
    const TavrinChInfo channel(TavrinChInfo::CHCAT_INPUT, 6, false);
    auto fader = make(channel);
    ASSERT_NE(nullptr, fader);
    ASSERT_EQ(0u, gui.set("/Mixing/InputChannel:6/Fader:0/Level:0", JVariant(static_cast<short>(-600))));
    gui.notify();
    EXPECT_EQ(-600, fader->fader()->modelValueInt(0));
    EXPECT_EQ(-600, fader->levelLabel()->modelValueInt(0));
    ASSERT_EQ(0u, gui.setUInt("/Setup/Meter:0/Input:0/Point:0", 1));
    gui.notify();
    EXPECT_EQ(23, static_cast<int>(fader->rightMeter()->meterAccessor().point()));
    auto fxReturn = make(TavrinChInfo(TavrinChInfo::CHCAT_FX_RTN, 0, false));
    ASSERT_NE(nullptr, fxReturn);
    EXPECT_EQ(6, static_cast<int>(fxReturn->rightMeter()->meterAccessor().point()));
    (void)gui.setUInt("/Setup/Meter:0/Input:0/Point:0", 0);
    (void)gui.set("/Mixing/InputChannel:6/Fader:0/Level:0", JVariant(static_cast<short>(-32768)));
    gui.notify();
    EXPECT_EQ(2, static_cast<int>(fader->rightMeter()->meterAccessor().point()));
}

// During a fade the fader shows the fading level; moving it sets the
// channel's level; after the fade it is the channel's fader again.
TEST_F(FaderThumb, SceneFadeTakesOverTheFader)
{
    const TavrinChInfo channel(TavrinChInfo::CHCAT_INPUT, 2, false);
    auto fader = make(channel);
    ASSERT_NE(nullptr, fader);
    const QString fading = "/ConsoleStatus/Fading:0/InputChannel:2";
    ASSERT_EQ(0u, gui.set(fading + "/Level:0", JVariant(static_cast<short>(-1500))));
    ASSERT_EQ(0u, gui.set(fading + "/On:0", JVariant(static_cast<unsigned char>(1))));
    gui.notify();
    EXPECT_TRUE(fader->isFading());
    EXPECT_EQ(fading + "/Level:0", resolved(fader->fader(), 0));
    EXPECT_EQ(fading + "/Level:0", resolved(fader->levelLabel(), 0));
    emit fader->fader()->positionChanged();
    EXPECT_EQ(-1500, gui.get("/Mixing/InputChannel:2/Fader:0/Level:0").toInt32());
    ASSERT_EQ(0u, gui.set(fading + "/On:0", JVariant(static_cast<unsigned char>(0))));
    gui.notify();
    EXPECT_FALSE(fader->isFading());
    EXPECT_EQ(QString("/Mixing/InputChannel:2/Fader:0/Level:0"), resolved(fader->fader(), 0));
    // Out of a fade a move writes nothing else.
    (void)gui.set("/Mixing/InputChannel:2/Fader:0/Level:0", JVariant(static_cast<short>(-32768)));
    gui.notify();
    emit fader->fader()->positionChanged();
    EXPECT_EQ(-32768, gui.get("/Mixing/InputChannel:2/Fader:0/Level:0").toInt32());
    (void)gui.set(fading + "/Level:0", JVariant(static_cast<short>(-32768)));
    // Going away writes nothing to the tree.
    fader.reset();
    EXPECT_EQ(-32768, gui.get("/Mixing/InputChannel:2/Fader:0/Level:0").toInt32());
    gui.notify();
}

// The thumbnail's focus is the fader's; hiding it lets the focus go.
TEST_F(FaderThumb, FocusIsTheFadersAndLeavesWhenHidden)
{
    auto fader = make(TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 0, false));
    ASSERT_NE(nullptr, fader);
    base->window()->activateWindow();
    fader->setFocus();
    ASSERT_TRUE(guitest::waitFor([&] { return fader->hasFocus(); }));
    EXPECT_TRUE(fader->canFocus());
    fader->hide();
    EXPECT_FALSE(fader->hasFocus());
    ASSERT_NE(nullptr, fader->onButton());
    EXPECT_EQ(0, fader->onButton()->chInfo().getId());
}

}  // namespace
