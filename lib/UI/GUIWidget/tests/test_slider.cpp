// Slider: travel, scrub, detent, hold time and encoder, driven by synthetic
// mouse events over a real model.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "WidgetEvents.h"

#include <QImage>
#include <QPalette>
#include <QSignalSpy>

#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PASlider2.h"

using guitest::mouse;
using UIWidgets::PASlider2;

// A slider 40 wide and 220 high with a knob of 20, which leaves 200 pixels of travel, bound to a
// real model. Tests send it events and then check the model's value, read through modelValueInt().
class SliderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        guitest::app();
        slider.setDebuggable(false);
        slider.resize(40, 220);
        slider.setKnobSize(20, 20);
        (void)slider.setCollections(model.core.get(), &model.expressions);
    }
    int value() const { return slider.modelValueInt(0); }
    // Drags from the knob to `to`, in steps of at most 10 pixels.
    void drag(QPoint from, QPoint to)
    {
        // No release is sent: the tests go on with more moves from `to`, or end the drag
        // themselves.
        mouse(slider, QEvent::MouseButtonPress, from);
        QPoint at = from;
        while (at != to) {
            const QPoint d = to - at;
            // Each axis is limited on its own and the last step is the rest, so the loop ends
            // exactly on `to`: 15 pixels go as 10 and 5.
            at += QPoint(qBound(-10, d.x(), 10), qBound(-10, d.y(), 10));
            mouse(slider, QEvent::MouseMove, at);
        }
    }
    // The application and the model have to exist before the slider and outlive it, as members are
    // destroyed in reverse order.
    guitest::AppFirst appFirst;
    guitest::Model model;
    PASlider2 slider{nullptr, 0};
};

TEST(SliderMaths, ScrubRateAndDetentCorrection)
{
    const struct {
        int across;
        float rate;
    } rates[] = {{0, 1}, {44, 1}, {-45, 5}, {89, 5}, {90, 10}, {134, 10}, {135, 15}, {500, 15}};
    // Each 45 pixels sideways, to either side, brings the next rate, up to 15: 44 still gives 1,
    // 45 gives 5.
    for (const auto& r : rates) {
        EXPECT_EQ(r.rate, PASlider2::scrubRateFor(true, r.across)) << r.across;
    }
    EXPECT_EQ(1.0f, PASlider2::scrubRateFor(false, 200));
    // Zone above the nominal [100, 120]; below [80, 100]; around [90, 110]; none.
    EXPECT_EQ(105, PASlider2::detentCorrected(125, 100, 120, 100, 1.0f));
    // Beyond the zone its width is taken off, so the value goes on from the nominal: 125 - 20 =
    // 105 above. 50 lies on the side without a zone and stays.
    EXPECT_EQ(50, PASlider2::detentCorrected(50, 100, 120, 100, 1.0f));
    EXPECT_EQ(79, PASlider2::detentCorrected(59, 80, 100, 100, 1.0f));
    // Around the nominal each side takes off only its own half: 111 - 10 = 101, and 79 + 10 = 89.
    EXPECT_EQ(101, PASlider2::detentCorrected(111, 90, 110, 100, 1.0f));
    EXPECT_EQ(89, PASlider2::detentCorrected(79, 90, 110, 100, 1.0f));
    // A low end above the high end means no detent; the result is only kept from going below 0.
    EXPECT_EQ(0, PASlider2::detentCorrected(-5, 20, -20, 0, 1.0f));
    EXPECT_EQ(30, PASlider2::detentCorrected(30, 20, -20, 0, 1.0f));
}

TEST_F(SliderTest, ResolutionFollowsTheSizeAndNeverDropsBelowTwo)
{
    EXPECT_EQ(200u, slider.resolution());
    slider.show();
    slider.resize(40, 20);
    // 20 high less a knob of 20 leaves nothing, hence the floor of 2. Turned horizontal, the width
    // of 40 counts: 40 - 20 = 20.
    EXPECT_EQ(2u, slider.resolution());
    slider.setOrientation(Qt::Horizontal);
    EXPECT_EQ(20u, slider.resolution());
}

// One pixel is one position and the value is position - 100, so the nominal 0 sits at position
// 100. Coming from below, the detent zone lies above it, [100, 120].
TEST_F(SliderTest, DragThroughTheNominalHoldsItThenStaysContinuous)
{
    slider.setParameterName("InputChannel:0/Fader:0/Level:0", 0, true);
    ASSERT_EQ(-50, value()); // position 50 of 201
    int pressedCount = 0;
    int releasedCount = 0;
    QObject::connect(&slider, &PASlider2::pressed, [&](UIWidgets::PAWidget&) { ++pressedCount; });
    QObject::connect(&slider, &PASlider2::released, [&](UIWidgets::PAWidget&) { ++releasedCount; });
    const QPoint start(20, 150);
    drag(start, start - QPoint(0, 40));
    EXPECT_EQ(1, pressedCount);
    EXPECT_EQ(-10, value());
    EXPECT_EQ(100, slider.nominalLow());
    EXPECT_EQ(120, slider.nominalHigh());
    // This presses again at the knob's place and goes up 15: position 90 + 15 = 105 is inside the
    // zone, so the value holds at 0.
    drag(start - QPoint(0, 40), start - QPoint(0, 55));
    EXPECT_EQ(0, value());
    // 70 up is raw position 120, the last one of the zone; 71 up is 121, less the zone's 20 is
    // 101, so the value becomes 1 without a jump.
    mouse(slider, QEvent::MouseMove, start - QPoint(0, 70));
    EXPECT_EQ(0, value());
    mouse(slider, QEvent::MouseMove, start - QPoint(0, 71));
    EXPECT_EQ(1, value());
    mouse(slider, QEvent::MouseMove, start - QPoint(0, 100));
    EXPECT_EQ(30, value());
    EXPECT_FALSE(mouse(slider, QEvent::MouseButtonRelease, start - QPoint(0, 100)));
    EXPECT_EQ(1, releasedCount);
    EXPECT_EQ(uint32_t(PASlider2::Idle), slider.dragState());
}

TEST_F(SliderTest, Sideways45PixelsMakesTheTravelFiveTimesFinerWithoutAJump)
{
    slider.setParameterName("Scale:0", 0, true); // 0..1000 linear, no nominal
    const QPoint start(20, 200);
    // 200 pixels span 1000, so each pixel is worth 5 and 20 pixels give 100.
    drag(start, start - QPoint(0, 20));
    EXPECT_EQ(100, value());
    // Only the sideways distance changes here: the new rate must apply from this point on. Applied
    // to the whole drag it would give 20, not 100.
    mouse(slider, QEvent::MouseMove, start + QPoint(45, -20));
    EXPECT_EQ(5.0f, slider.scrubRate());
    EXPECT_EQ(100, value());
    mouse(slider, QEvent::MouseMove, start + QPoint(45, -30));
    EXPECT_EQ(110, value());
}

TEST_F(SliderTest, WaitTimeHandsSidewaysGesturesToTheParent)
{
    slider.setParameterName("Scale:0", 0, true);
    slider.setScrollWaitTime(200);
    EXPECT_FALSE(mouse(slider, QEvent::MouseButtonPress, QPoint(20, 200)));
    EXPECT_EQ(uint32_t(PASlider2::Waiting), slider.dragState());
    // 20 sideways against 2 along the travel: the slider gives the gesture up and the value stays.
    EXPECT_FALSE(mouse(slider, QEvent::MouseMove, QPoint(40, 198)));
    EXPECT_EQ(uint32_t(PASlider2::Ignoring), slider.dragState());
    (void)mouse(slider, QEvent::MouseButtonRelease, QPoint(40, 198));
    EXPECT_EQ(0, value());
    // Along the travel the waiting press becomes a drag.
    (void)mouse(slider, QEvent::MouseButtonPress, QPoint(20, 200));
    (void)mouse(slider, QEvent::MouseMove, QPoint(20, 190));
    EXPECT_EQ(uint32_t(PASlider2::Dragging), slider.dragState());
    // 10 pixels of 5 each: the move that ended the waiting counts from the press.
    EXPECT_EQ(50, value());
}

TEST_F(SliderTest, ControlClickDoubleClickAndEncoder)
{
    slider.setParameterName("InputChannel:0/Fader:0/Level:0", 0, true);
    slider.setDraggable(false);
    ASSERT_EQ(0u, slider.setModelValue(JVariant(int(40)), 0));
    (void)mouse(slider, QEvent::MouseButtonPress, QPoint(20, 100), Qt::ControlModifier);
    EXPECT_EQ(-50, value());
    ASSERT_EQ(0u, slider.setModelValue(JVariant(int(40)), 0));
    (void)mouse(slider, QEvent::MouseButtonDblClick, QPoint(20, 100));
    EXPECT_EQ(40, value());
    slider.setDefaultOnDoubleClick(true);
    (void)mouse(slider, QEvent::MouseButtonDblClick, QPoint(20, 100));
    EXPECT_EQ(-50, value());

    QSignalSpy changed(&slider, &PASlider2::positionChanged);
    UIWidgets::HUIEncoderEvent up(UIWidgets::PanelId(2, 0, 8, 0, 0), 3, 0, false);
    EXPECT_TRUE(QApplication::sendEvent(&slider, &up));
    EXPECT_EQ(-47, value());
    slider.setReversedEncorder(true);
    (void)QApplication::sendEvent(&slider, &up);
    EXPECT_EQ(-50, value());
    EXPECT_EQ(2, changed.count());
}

TEST_F(SliderTest, ReversedDrawModeMirrorsPositionsAndEncoder)
{
    // Without the model the value lives in the slider's own accessor. With 200 pixels for 0 to
    // 200, value = 200 - position.
    slider.setUseModel(false);
    slider.setRange(JVariant(int(0)), JVariant(int(200)));
    slider.setDrawMode(PASlider2::DrawReversed);
    slider.setPosition(0);
    EXPECT_EQ(200, slider.accessor().getValue(nullptr).toInt32());
    EXPECT_EQ(0u, slider.position());
    UIWidgets::HUIEncoderEvent up(UIWidgets::PanelId(2, 0, 8, 0, 0), 1, 1, false);
    (void)QApplication::sendEvent(&slider, &up);
    EXPECT_EQ(199, slider.accessor().getValue(nullptr).toInt32());
    EXPECT_EQ(1u, slider.position());
}

TEST_F(SliderTest, DefaultLooksFillBlackAndUnboundPaintsDimmed)
{
    slider.setParameterName("Scale:0", 0, true);
    (void)slider.setModelValue(JVariant(int(500)), 0);
    const QImage bound = slider.grab().toImage();
    EXPECT_EQ(QColor("#000000"), bound.pixelColor(2, 2));
    PASlider2 unbound(nullptr, 0);
    unbound.setDebuggable(false);
    unbound.resize(40, 220);
    unbound.setStateBackground(UIWidgets::PaintStateInfo::Color, "white");
    unbound.setStateBar(UIWidgets::PaintStateInfo::Color, "red");
    (void)unbound.setCollections(model.core.get(), &model.expressions);
    unbound.setParameterName("Nope:0", 0, true);
    const QImage dim = unbound.grab().toImage();
    // The background is full strength, the bar is drawn at 0.3 over it.
    EXPECT_EQ(QColor(Qt::white), dim.pixelColor(2, 2));
}

// A slider claiming to paint opaquely covers its rectangle in its palette's
// ground where no image reaches; one that does not claim it leaves the rest
// to what lies behind.
TEST_F(SliderTest, OpaqueSliderLaysItsGroundWhereNoImageReaches)
{
    QPalette ground = slider.palette();
    ground.setColor(QPalette::Window, QColor(0x11, 0x22, 0x33));
    slider.setPalette(ground);
    // A groove and a bar that leave the rectangle clear, as slider images do.
    slider.setStateBackground(UIWidgets::PaintStateInfo::Color, "transparent");
    slider.setStateBar(UIWidgets::PaintStateInfo::Color, "transparent");
    for (const bool opaque : {true, false}) {
        slider.setOpaquePaint(opaque);
        QImage picture(slider.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        // Without DrawWindowBackground Qt does not fill the background itself, so ground found in
        // the picture was painted by the slider.
        slider.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        int clear = 0;
        int grounded = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                clear += qAlpha(pixel) == 0 ? 1 : 0;
                grounded += pixel == qRgb(0x11, 0x22, 0x33) ? 1 : 0;
            }
        }
        if (opaque) {
            EXPECT_EQ(0, clear);
            EXPECT_GT(grounded, 0);
        } else {
            EXPECT_GT(clear, 0);
            EXPECT_EQ(0, grounded);
        }
    }
}
