// The brightness page on a running console core: its widgets follow the
// selected bank, the power-saving menu names and writes the bank's time.
#include "DateTimePagesSupport.h"

#include "TavrinGUI/Setup/View_SettingBrightness.h"
#include "TavrinGUI/Widget_Slider.h"
#include "UI/GUIWidget/PALabel.h"

using namespace timepages;
using TAVRIN::View_SettingBrightness;

namespace {

const char* const kSelect = "/StaticSetup/Brightness:0/Select:0";

// For example, bank(1, "PanelBrightness") gives
// "/StaticSetup/Brightness:0/Bank:1/PanelBrightness:0".
QString bank(unsigned int b, const char* name)
{
    return QStringLiteral("/StaticSetup/Brightness:0/Bank:%1/%2:0").arg(b).arg(name);
}

// TearDown() writes both banks and the selection back by hand, because tests rely on these values
// without setting them: an untouched bank has a time of 65535, which the page shows as "Never".
class BrightnessPage : public ::testing::Test {
protected:
    void SetUp() override { c.reset(); }
    void TearDown() override
    {
        for (unsigned int b = 0; b < 2; ++b) {
            (void)c.set(bank(b, "ScreenBrightness"), JVariant(10u));
            (void)c.set(bank(b, "PanelBrightness"), JVariant(10u));
            (void)c.set(bank(b, "PowerSavingSecond"), JVariant(65535u));
        }
        (void)c.set(kSelect, JVariant(0u));
        c.reset();
    }
    View_SettingBrightness* open()
    {
        EXPECT_TRUE(openPage("View_SettingBrightness", QMap<QString, QVariant>{{"_LeftButton", "View_SettingMenu"}}));
        c.settle();
        return pageOf<View_SettingBrightness>("View_SettingBrightness");
    }
    // A missing slider yields 0xFFFFFFFF, so the comparison in the test fails instead of a null
    // pointer being followed.
    static unsigned int shown(View_SettingBrightness& v, const char* slider)
    {
        auto* s = v.findChild<UIWidgets::PAWidget*>(QString::fromLatin1(slider));
        return s != nullptr ? s->modelValueUInt(0) : 0xFFFFFFFFu;
    }
    Console& c = timeConsole();
};

}  // namespace

TEST_F(BrightnessPage, TheWidgetsFollowTheSelectedBank)
{
    viewtest::Model model(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8);
    // Dropped after the model is set, so that the page opened below is built for this model.
    dropPage("View_SettingBrightness");
    // The banks get different values so that each reading tells which bank the widget is bound to.
    // Bank 0 keeps its time of 65535.
    ASSERT_EQ(0u, c.set(bank(0, "ScreenBrightness"), JVariant(3u)));
    ASSERT_EQ(0u, c.set(bank(1, "ScreenBrightness"), JVariant(17u)));
    ASSERT_EQ(0u, c.set(bank(1, "PanelBrightness"), JVariant(5u)));
    ASSERT_EQ(0u, c.set(bank(1, "PowerSavingSecond"), JVariant(300u)));
    View_SettingBrightness* v = open();
    ASSERT_NE(nullptr, v);
    EXPECT_EQ(3u, shown(*v, "brightness_slider_screen"));
    EXPECT_EQ(QString("Never"), v->powerSavingButton()->title());
    // A page of the user's own setup: it lights the "System" tab.
    EXPECT_NE(nullptr, dynamic_cast<TAVRIN::View_AbstractUserSetting*>(v));
    EXPECT_EQ(6u, c.get("/ConsoleStatus/GUI:0/View_ToolBar:0/Tab:0/Services:0").toUInt32());

    // Tag 3 is the button of bank 1 and tag 2 that of bank 0. Its state follows the selection: 1
    // while its bank is chosen, 0 otherwise.
    auto* bankB = static_cast<UIWidgets::PAButton*>(v->findChildByTag(3, 0xFFFFFFFFu));
    tap(bankB);
    c.settle();
    EXPECT_EQ(1u, c.get(kSelect).toUInt32());
    EXPECT_EQ(17u, shown(*v, "brightness_slider_screen"));
    EXPECT_EQ(5u, shown(*v, "brightness_slider_panel"));
    // Bank 1 holds 300 seconds, which is 5 minutes.
    EXPECT_EQ(QString("5 Minutes"), v->powerSavingButton()->title());
    EXPECT_EQ(1, bankB->currentState());

    tap(static_cast<UIWidgets::PAButton*>(v->findChildByTag(2, 0xFFFFFFFFu)));
    c.settle();
    EXPECT_EQ(3u, shown(*v, "brightness_slider_screen"));
    EXPECT_EQ(0, bankB->currentState());
}

TEST_F(BrightnessPage, ATimeWithoutAChoiceShowsNeverAndAChoiceWritesItsSeconds)
{
    // No menu entry stands for 45 seconds, so both the button and the selected row, number 5, fall
    // back to "Never".
    ASSERT_EQ(0u, c.set(bank(0, "PowerSavingSecond"), JVariant(45u)));
    View_SettingBrightness* v = open();
    ASSERT_NE(nullptr, v);
    EXPECT_EQ(QString("Never"), v->powerSavingButton()->title());
    tap(v->powerSavingButton());
    ASSERT_NE(nullptr, v->powerSavingMenu());
    EXPECT_TRUE(v->powerSavingMenu()->isVisible());
    EXPECT_EQ(5, v->powerSavingMenu()->table()->selected());

    struct Case {
        int index;
        unsigned int seconds;
        const char* title;
    } cases[] = {{4, 900, "15 Minutes"}, {5, 65535, "Never"}, {0, 30, "30 Seconds"}, {6, 30, "30 Seconds"}, {-1, 30, "30 Seconds"}};
    // The order of the cases matters. The entries run from 0 to 5, so 6 and -1 choose nothing and
    // must leave the 30 seconds written by the case before them.
    for (const Case& k : cases) {
        v->selectPowerSavingTimePopup(k.index);
        c.settle();
        EXPECT_EQ(k.seconds, c.get(bank(0, "PowerSavingSecond")).toUInt32()) << k.index;
        EXPECT_EQ(QString(k.title), v->powerSavingButton()->title()) << k.index;
    }
    // The choices went to the selected bank 0 only; bank 1 still has its initial time.
    EXPECT_EQ(65535u, c.get(bank(1, "PowerSavingSecond")).toUInt32());
}

TEST_F(BrightnessPage, TheRackHasOnlyTheScreenAndPanelSliders)
{
    struct Case {
        unsigned int model;
        int sliders;
    } cases[] = {{TAVRIN::TavrinProductInfo::PRODUCT_ZQRACK, 2}, {TAVRIN::TavrinProductInfo::PRODUCT_ZQ4, 4}};
    // The page is dropped before each opening so that it is built for the model of that pass, and
    // again afterwards so that no later test meets a page with this model's sliders.
    for (const Case& k : cases) {
        viewtest::Model model(k.model);
        dropPage("View_SettingBrightness");
        View_SettingBrightness* v = open();
        ASSERT_NE(nullptr, v);
        EXPECT_EQ(k.sliders, v->findChildren<TAVRIN::Widget_Slider*>().size()) << k.model;
        EXPECT_NE(nullptr, v->findChild<QWidget*>("brightness_slider_panel"));
        // The colour slider must exist exactly when the model has all four sliders, so its absence
        // on the rack is checked as well.
        EXPECT_EQ(k.sliders == 4, v->findChild<QWidget*>("brightness_slider_color") != nullptr);
        c.close("LayerService");
        dropPage("View_SettingBrightness");
    }
}
