// The display and backlight entities over the real OLED and LCD
// applications' elements, with a recording drawing library.
#include "UI/HUIEntity/HUIDisplay.h"
#include "UI/PLIO/AppLcd.h"
#include "UI/PLIO/AppOLEDCtrl.h"
#include "UI/PLIO/tests/AppExchange.h"
#include "UI/PLIO/tests/OLEDLibraryRecorder.h"

#include "SwitchTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace HUISYSTEM;
using plio_test::Bytes;
using plio_test::sendOnce;

// Counts the redraw requests it receives. The observer test uses two of these, one that stays
// registered and one that is removed, so their counts tell the two apart.
class Redraw : public IHUIDisplayUpdateObserver {
public:
    unsigned int updateDisplay(bool) override
    {
        ++count;
        return RES_NONE;
    }
    int count = 0;
};

// Holds a one-element OLED application and a one-element LCD application under the board name
// "SCREEN". The entities find their elements by key, so a parameter change runs from the model
// through the entity into the element, and shows up as a library call or as bytes from the
// application.
class DisplayBench : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(RES_NONE, panel.initialized);
        ASSERT_EQ(RES_NONE, panel.system.show());
        view.reset(new switchtest::KeyView(info, &panel.system));
        (void)view->show();
        oledElement = oleds.getElement(0);
        (void)oleds.setOLEDLibrary(&library);
        lcdElement = lcds.getElement(0);
        // Board and element name together form the key "SCREEN/Name" that makeDisplay() passes to
        // initialize(), so registration comes before any entity is made.
        ASSERT_EQ(0, _registElements("SCREEN", "Name", {oledElement}));
        ASSERT_EQ(0, _registElements("SCREEN", "Light", {lcdElement}));
    }
    void TearDown() override
    {
        // The entities were built on the view, so they go before it; the elements are unregistered
        // once nothing here is bound to them.
        display.reset();
        light.reset();
        view.reset();
        (void)_unregistElements("SCREEN");
    }
    // Left out of SetUp so that the backlight test runs without a display entity. The element must
    // already be registered under "SCREEN/Name".
    void makeDisplay()
    {
        display.reset(new HUIDisplay(view.get()));
        ASSERT_EQ(0, display->initialize("SCREEN/Name", 0));
        (void)display->update(true, false);
    }

    paneltest::PanelSystem panel;
    ViewInfo info{"baseLayer"};
    std::unique_ptr<switchtest::KeyView> view;
    PLIO::AppOLEDCtrl oleds{1};
    PLIO::AppLcd lcds{1};
    plio_test::RecordingOLEDLibrary library;
    // Both element pointers come from the applications and are not deleted here; they are usable
    // only while oleds and lcds live.
    AppOLEDCtrlElement* oledElement = nullptr;
    AppLcdElement* lcdElement = nullptr;
    std::unique_ptr<HUIDisplay> display;
    std::unique_ptr<HUILcdCtrl> light;
};

TEST_F(DisplayBench, TheRegionIsMadeOnceAndSettingsGoBeforeTheNextText)
{
    makeDisplay();
    ASSERT_TRUE(display->isConnected());
    (void)display->setDisplayArea(2, 3, 60, 12, 4, true);
    (void)display->drawText("lost");
    // No entity number has been set yet, so neither the area nor the text reaches the library. The
    // list below shows that "lost" is not replayed later either.
    EXPECT_TRUE(library.calls.empty());

    library.calls.clear();
    (void)display->setEntityNo(7);
    (void)display->setFontProperty(2, static_cast<MINILCD::ENCTYPE>(0), static_cast<MINILCD::XALIGNMODE>(1),
                                   static_cast<MINILCD::YALIGNMODE>(1), false, false, false, 0, 0);
    (void)display->drawText("Ch 1");
    (void)display->drawText("Ch 2");
    (void)display->setColorProperty(static_cast<MINILCD::COLORPAT>(1), static_cast<MINILCD::BLINKSPEED>(1), false,
                                    false);
    (void)display->drawText("Ch 3");
    (void)display->drawBitmap(reinterpret_cast<const unsigned char*>("xy"), 2);
    (void)display->setDisplayArea(0, 0, 10, 10, 4, false);
    (void)display->drawText("Ch 4");
    // Settings appear once, ahead of the next text: "Ch 2" has no font call before it, and the
    // colour call comes only before "Ch 3". The second setDisplayArea adds no popup or region
    // call, because the region already exists.
    const std::vector<std::string> expected = {"popup 4 0", "region 7 type 0 0", "font 0", "text Ch 1 0",
                                               "text Ch 2 0", "colour 0", "text Ch 3 0", "bitmap 0", "text Ch 4 0"};
    EXPECT_EQ(expected, library.calls);
    EXPECT_TRUE(display->isRegionIdRegisted(7));
    // Asking is not a pure read: the first question about 8 answers false and leaves the number
    // noted, so the same question answers true the next time. Swapping or repeating these lines
    // changes the results.
    EXPECT_FALSE(display->isRegionIdRegisted(8));
    EXPECT_TRUE(display->isRegionIdRegisted(8));
}

TEST_F(DisplayBench, ContrastFromTheLevelAndObservers)
{
    makeDisplay();
    (void)display->setContrast(150);
    // Values above the top are held at 100, so 150 is stored as 100.
    EXPECT_EQ(100, display->contrast());
    Redraw redraw;
    Redraw gone;
    (void)display->setUpdateDisplayObserver(&redraw);
    (void)display->setUpdateDisplayObserver(&gone);
    (void)display->removeUpdateDisplayObserver(&gone);
    ASSERT_EQ(RES_NONE, display->setParameterName("Key:3/On:0", 0, true));
    ASSERT_EQ(0u, panel.model.write("Key:3/On:0", JVariant(20)));
    (void)panel.model.core->notify();
    EXPECT_EQ("contrast 100", library.calls.back());
    // Level 20 uses table index 19: the first contrast table gives the library 100, the second
    // gives the 44 sent to the board.
    EXPECT_EQ((Bytes{0x10, 44}), sendOnce(oleds));
    // Levels outside 1 to 20 change nothing.
    library.calls.clear();
    ASSERT_EQ(0u, panel.model.write("Key:3/On:0", JVariant(25)));
    (void)panel.model.core->notify();
    ASSERT_EQ(0u, panel.model.write("Key:3/On:0", JVariant(0)));
    (void)panel.model.core->notify();
    EXPECT_TRUE(library.calls.empty());
    // The board comes back: the display is told to redraw, the removed
    // observer is not.
    ASSERT_EQ(0, _registElements("SCREEN", "Name", {oledElement}));
    // The observer was added after the first update, and the level changes do not ask for a
    // redraw, so the total is exactly one.
    EXPECT_EQ(1, redraw.count);
    EXPECT_EQ(0, gone.count);
}

TEST_F(DisplayBench, BacklightLevelsPowerSaveAndDisabled)
{
    light.reset(new HUILcdCtrl(view.get()));
    ASSERT_EQ(0, light->initialize("SCREEN/Light", 0));
    ASSERT_EQ(RES_NONE, light->setParameterName("Key:3/On:0", 0, true));
    (void)light->update(true, false);
    // Disabled: 127 whatever the level.
    EXPECT_EQ((Bytes{0x10, 127}), sendOnce(lcds));
    ASSERT_EQ(0u, panel.model.write("Key:3/On:0", JVariant(20)));
    (void)panel.model.core->notify();
    // The new level is taken while disabled, but the output stays at 127, so there is nothing to
    // send.
    EXPECT_TRUE(sendOnce(lcds).empty());
    (void)light->setEnabled(true);
    (void)light->update(true, false);
    // Once enabled, the level 20 written earlier takes effect: index 19 of the normal table is
    // 255. Power save then picks 64 from the same index of its own table, without a further
    // update() call.
    EXPECT_EQ((Bytes{0x10, 255}), sendOnce(lcds));
    (void)light->setPowerSave(true);
    EXPECT_EQ((Bytes{0x10, 64}), sendOnce(lcds));
    (void)light->setPowerSave(false);
    EXPECT_EQ((Bytes{0x10, 255}), sendOnce(lcds));
    ASSERT_EQ(0u, panel.model.write("Key:3/On:0", JVariant(30)));
    (void)panel.model.core->notify();
    // Level 30 is outside the table, so the brightness of level 20 remains.
    EXPECT_EQ(255, light->brightness());
}

TEST(DisplayTables, ListedEntries)
{
    // The index is the level minus one, so entry 13 belongs to level 14. The entries at 19 are the
    // ones the bench tests above expect for level 20.
    EXPECT_EQ(27, kDisplayContrastFirst[0]);
    EXPECT_EQ(8, kDisplayContrastSecond[0]);
    EXPECT_EQ(100, kDisplayContrastFirst[19]);
    EXPECT_EQ(44, kDisplayContrastSecond[19]);
    EXPECT_EQ(128, kBacklightNormal[13]);
    EXPECT_EQ(32, kBacklightPowerSave[13]);
    EXPECT_EQ(255, kBacklightNormal[19]);
    EXPECT_EQ(64, kBacklightPowerSave[19]);
}

}  // namespace
