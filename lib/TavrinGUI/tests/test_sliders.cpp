// Scroll bar knob sizes and buddy following; slider focus signals and knob
// painting rules.
#include "HubTestSupport.h"

#include <QSignalSpy>
#include <QTest>

#include "TavrinGUI/Widget_ScrollBar.h"
#include "TavrinGUI/Widget_Slider.h"
#include "UI/GUIWidget/PAScrollArea.h"

using namespace hubtest;
using TAVRIN::Widget_ScrollBar;
using TAVRIN::Widget_Slider;

namespace {

// Checks how a scroll bar sizes and moves its knob from the scroll area it is tied to, and when a
// slider reports focus and paints its knob. Area builds a 100 wide vertical scroll area with
// content of a chosen height, and a bar constructed on it measures both. Offsets set on the area
// move the bar, and offsetChangedOwn() carries a bar position back to the area. The vertical
// position runs against the offset: resolution() at the top, 0 at the end. Each test calls app()
// first, because widgets need the application object.
struct Area {
    Area(int viewHeight, int contentHeight)
    {
        area.setGeometry(0, 0, 100, viewHeight);
        area.setScrollType(Qt::Vertical);
        content = new UIWidgets::PAWidget();
        // Sized before it is handed over, so the area starts with the final content height.
        content->resize(100, contentHeight);
        (void)area.setContentWidget(content);
    }
    UIWidgets::PAScrollArea area{nullptr};
    UIWidgets::PAWidget* content = nullptr;
};

}  // namespace

TEST(ScrollBar, KnobLengthShowsTheVisiblePart)
{
    (void)app();
    const struct {
        int content;
        int length;
        // Length is bar length times view over content: 100 * 200 / 400 = 50. For 4000 that gives
        // 5, raised to the minimum of 30, and for 201 it gives 99.5, cut to 99. Content of 200 or
        // less fits, so there is no knob at all.
        bool enabled;
    } cases[] = {{400, 50, true}, {4000, 30, true}, {200, 0, false}, {150, 0, false}, {201, 99, true}};
    for (const auto& c : cases) {
        Area a(200, c.content);
        Widget_ScrollBar bar(nullptr, 0, QRect(0, 0, 12, 100), Qt::Vertical, -1, &a.area);
        EXPECT_EQ(c.length, bar.knobLength()) << c.content;
        EXPECT_EQ(c.enabled ? 30 : 0, bar.knobSize()) << c.content;  // -1 counts as the minimum
    }
    // A list that fitted and then grows gets its knob back, full width.
    Area grows(200, 100);
    Widget_ScrollBar bar(nullptr, 0, QRect(0, 0, 12, 100), Qt::Vertical, 12, &grows.area);
    EXPECT_EQ(0, bar.knobLength());
    grows.content->resize(100, 800);
    // The slot is called directly, so the check does not depend on a resize being reported.
    bar.contentResizedBuddy();
    // 100 * 200 / 800 = 25, again raised to 30.
    EXPECT_EQ(30, bar.knobLength());
    EXPECT_EQ(30, bar.knobSize());
    Widget_ScrollBar lone(nullptr, 0, QRect(0, 0, 12, 100), Qt::Vertical, 0, nullptr);
    // A bar without a buddy still raises a small knob size to 30, and measuring with nothing to
    // measure counts as success.
    EXPECT_EQ(0u, lone.setKnobSize(10));
    EXPECT_EQ(30, lone.knobSize());
    EXPECT_EQ(0u, lone.updateKnobSize());
}

TEST(ScrollBar, FollowsAndMovesItsBuddy)
{
    (void)app();
    Area a(200, 400);
    Widget_ScrollBar bar(nullptr, 0, QRect(0, 0, 12, 100), Qt::Vertical, -1, &a.area);
    const unsigned int res = bar.resolution();
    // The knob takes 50 of the 100 pixel track, which leaves 50 steps to travel.
    ASSERT_EQ(50u, res);
    a.area.setOffsetValue(0);
    // Setting 0 on an area that already stands at 0 need not report a change, so the slot is
    // called by hand. The offsets below reach the bar without it.
    bar.offsetChangedFromBuddy();
    EXPECT_EQ(res, bar.position());  // top
    a.area.setOffsetValue(200);
    EXPECT_EQ(0u, bar.position());  // end
    a.area.setOffsetValue(100);
    // The offset spans 400 - 200 = 200, so 100 is half way: 50 * (1 - 100 / 200) = 25.
    EXPECT_EQ(25u, bar.position());

    // Dragging the knob to the middle moves the buddy to half its range.
    bar.setPosition(25);
    // Position 25 matches the offset of 100 set above, so the way back must give the same value;
    // 17 then moves the area.
    bar.offsetChangedOwn();
    EXPECT_EQ(100, a.area.offsetValue());
    bar.setPosition(17);
    bar.offsetChangedOwn();
    EXPECT_EQ(132, a.area.offsetValue());  // 200 * (1 - 17/50) = 132

    // Without a buddy the knob stays and nothing follows.
    EXPECT_EQ(0u, bar.setBuddy(nullptr));
    a.area.setOffsetValue(0);
    EXPECT_EQ(17u, bar.position());
    EXPECT_EQ(50, bar.knobLength());

    // A horizontal bar works with widths.
    UIWidgets::PAScrollArea wide(nullptr);
    wide.setGeometry(0, 0, 100, 40);
    UIWidgets::PAWidget* row = new UIWidgets::PAWidget();
    row->resize(300, 40);
    (void)wide.setContentWidget(row);
    wide.setScrollType(Qt::Horizontal);
    Widget_ScrollBar across(nullptr, 0, QRect(0, 0, 90, 12), Qt::Horizontal, -1, &wide);
    // 90 * 100 / 300 = 30.
    EXPECT_EQ(30, across.knobLength());
    // A horizontal bar is not reversed: offset 0 is position 0, where the vertical bar stands at
    // its resolution.
    EXPECT_EQ(0u, across.position());
}

TEST(Slider, FocusSignalsAndKnobRules)
{
    (void)app();
    QWidget window;
    window.resize(300, 300);
    Widget_Slider none(&window, 0, Widget_Slider::FOCUS_NONE);
    Widget_Slider pan(&window, 0, Widget_Slider::FOCUS_PAN);
    none.setFocusPolicy(Qt::StrongFocus);
    pan.setFocusPolicy(Qt::StrongFocus);
    pan.setGeometry(0, 0, 100, 40);
    none.setGeometry(0, 50, 40, 200);
    window.show();
    // Focus events reach a widget only in the active window, so this comes before the focus moves.
    QApplication::setActiveWindow(&window);
    QSignalSpy panFocus(&pan, &Widget_Slider::focuced);
    QSignalSpy noneFocus(&none, &Widget_Slider::focuced);
    // The pan slider gains the focus once and loses it once, which makes two signals. Their second
    // argument tells gain (true) from loss (false). The slider of type FOCUS_NONE gains it twice
    // and stays silent.
    none.setFocus();
    pan.setFocus();
    none.setFocus();
    EXPECT_EQ(0, noneFocus.count());
    ASSERT_EQ(2, panFocus.count());
    EXPECT_TRUE(panFocus.at(0).at(1).toBool());
    EXPECT_FALSE(panFocus.at(1).at(1).toBool());

    // A disabled knob draws nothing, for every type but the editor strip's.
    for (uint32_t type = 1; type <= 8; ++type) {
        Widget_Slider s(nullptr, 0, static_cast<Widget_Slider::FocusType>(type));
        s.resize(40, 200);
        s.setKnobSize(40, 40);
        s.setStateKnob(0, "#ffffff", nullptr, nullptr, UIWidgets::PaintStateInfo::Color, "#ff0000", "#ff0000");
        s.setKnobEnable(false);
        const QImage image = s.grab().toImage();
        int red = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);  // drawn at 0.3 without a parameter
                // Red at 0.3 over a grey ground leads green and blue by about 0.3 * 255 = 76, so a
                // lead of 40 finds the knob and passes over grey pixels.
                red += c.red() > c.green() + 40 && c.red() > c.blue() + 40 ? 1 : 0;
            }
        }
        EXPECT_EQ(type == Widget_Slider::FOCUS_EDITOR_STRIP, red > 0) << type;
    }
}
