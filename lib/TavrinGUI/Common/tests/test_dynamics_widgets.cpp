// The dynamics curves, the gate and compressor modules and the dynamics
// thumbnails on the tests' console GUI.
#include "GuiConsole.h"

#include <QImage>
#include <QPalette>

#include <functional>

#include "TavrinGUI/Common/Widget_CompCurve.h"
#include "TavrinGUI/Common/Widget_GateCurve.h"
#include "TavrinGUI/Common/Widget_ModuleThumbGateComp.h"
#include "TavrinGUI/Common/Widget_ParameterLabel.h"
#include "TavrinGUI/Common/Widget_SelChModuleGateComp.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PanelId.h"
#include "zqtest/KeptValues.h"

using TAVRIN::TavrinChInfo;
using TAVRIN::Widget_AbstractCurve;
using TAVRIN::Widget_CompCurve;
using TAVRIN::Widget_GateCurve;

namespace {

// Fixture for the tests below: set() and the widgets under test write parameters into the console
// tree, gui.notify() delivers those writes to the widgets, and the restore at the end puts the
// kept values back. An address that only a widget writes, such as a dragged threshold, has to be
// named with keep() before the widget writes it.
class DynamicsWidgets : public guitest::WidgetTest {
protected:
    void SetUp() override { makeBase(800, 480); }
    // The console's tree lives as long as the program: what a test or its
    // widgets wrote goes back to what the test found.
    void TearDown() override
    {
        // Each address that could not be written back gets its own non-fatal failure, so one
        // refusal does not hide the others. The notify that follows delivers the restored values
        // before the base class tears down.
        for (const QString& refused : m_kept.restore()) {
            ADD_FAILURE() << "not written back: " << refused.toStdString();
        }
        gui.notify();
        WidgetTest::TearDown();
    }
    // Keeps the value of an address that a widget of the test writes.
    void keep(const char* address) { m_kept.keep(QString::fromLatin1(address)); }
    void set(const char* address, int value)
    {
        // Keeping comes before the write, because the value to go back to is the one in the tree
        // before this call.
        keep(address);
        // A failed assertion returns from this helper only: the notify is skipped, but the calling
        // test runs on and has the failure recorded against it.
        ASSERT_EQ(0u, gui.set(QString::fromLatin1(address), JVariant(value)));
        gui.notify();
    }
    int get(const char* address) { return gui.get(QString::fromLatin1(address)).toInt32(); }
    // Builds a knob turn. Only the category, the third PanelId field, varies between callers: the
    // tests use 8 for the knob the widgets answer to, and 4 or 7 for ones they must ignore.
    static UIWidgets::HUIEncoderEvent knob(unsigned int category, int delta, unsigned int speed)
    {
        return UIWidgets::HUIEncoderEvent(UIWidgets::PanelId(0, 0, category, 0, 0), delta, speed, false);
    }

private:
    // The keeper knows nothing of the console: it reads and writes through these two lambdas. They
    // capture the fixture, whose gui belongs to the base class and so outlives this member.
    zqtest::KeptValues<QString, JVariant> m_kept{[this](const QString& a) { return gui.get(a); },
                                                 [this](const QString& a, const JVariant& v) { return gui.set(a, v); }};
};

TEST_F(DynamicsWidgets, GraphAreaIsHeldAndScaled)
{
    // The axis spans 90 dB, from -72 to +18, and the horizontal scale is pixels per dB. A width of
    // -1 must not give a negative scale; it comes out as 1.0, the scale of a 90-pixel graph.
    Widget_GateCurve narrow(base.get(), Widget_AbstractCurve::VIEWTYPE_PAGE, Widget_GateCurve::type_gate,
                            QRectF(0, 3, -1, 180));
    EXPECT_DOUBLE_EQ(1.0, narrow.horizontalScale());
    Widget_GateCurve wide(base.get(), Widget_AbstractCurve::VIEWTYPE_MODULE, Widget_GateCurve::type_gate,
                          QRectF(0, 0, 500, 90));
    // The requested width of 500 is cut to 400, so the scale is 400 / 90, about 4.44 pixels a dB,
    // and not 500 / 90.
    EXPECT_DOUBLE_EQ(400.0 / 90.0, wide.horizontalScale());
    // The view type alone picks the image here: both curves are gates, yet the module view and the
    // page view name different resources.
    EXPECT_EQ(QString(":/SelChView/GateComp/gatecomp_graph_bg"), wide.backgroundImage());
    EXPECT_EQ(QString(":/GateComp/gatecomp_graph_bg"), narrow.backgroundImage());
}

// An owner may make a curve larger than its graph's background, as the
// stereo-input pages do: the curve, opaque as every toolkit widget, lays
// its palette's ground on the rest and leaves none of it to what lies behind.
TEST_F(DynamicsWidgets, CurveLargerThanItsBackgroundPaintsItsGround)
{
    const QColor ground(0x11, 0x22, 0x33);
    Widget_GateCurve curve(base.get(), Widget_AbstractCurve::VIEWTYPE_PAGE, Widget_GateCurve::type_ducking,
                           QRectF(0, 3, 180, 180));
    QPalette palette = curve.palette();
    palette.setColor(QPalette::Window, ground);
    curve.setPalette(palette);
    curve.resize(220, 220);
    ASSERT_TRUE(curve.opaquePaint());
    QImage picture(curve.size(), QImage::Format_ARGB32_Premultiplied);
    // Starting from transparent makes a pixel the curve never painted differ from the opaque
    // ground colour, so it is counted in elsewhere.
    picture.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground keeps Qt from filling the window background
    // itself. Whatever ground colour arrives in the picture was therefore painted by the curve;
    // with the default flags the test would pass without it.
    curve.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    const QRect graph(0, 0, 188, 182);  // the background image's size
    int grounded = 0;
    int elsewhere = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!graph.contains(x, y)) {
                ++(picture.pixel(x, y) == ground.rgb() ? grounded : elsewhere);
            }
        }
    }
    // 48400 pixels in all less 34216 under the image leaves 14184 that must carry the ground
    // colour.
    EXPECT_EQ(220 * 220 - 188 * 182, grounded);
    EXPECT_EQ(0, elsewhere);
    // The point (100, 100) lies inside the background image, so this catches a ground painted over
    // the graph as well as around it.
    EXPECT_NE(ground.rgb(), picture.pixel(100, 100));
}

TEST_F(DynamicsWidgets, GateCurveJumpsAtTheThreshold)
{
    // On a 90 by 90 graph one pixel is one dB: x = input + 72 and y = 18 - output. The -30 dB
    // threshold is thus at x = 42, and an output of -30 dB at y = 48.
    Widget_GateCurve curve(base.get(), Widget_AbstractCurve::VIEWTYPE_PAGE, Widget_GateCurve::type_gate,
                           QRectF(0, 0, 90, 90));
    // The slot number tells the curve what the address means: 1 is the threshold and 2 the range.
    // Both are stored in hundredths of a dB, so -3000 is -30 dB and -7000 is -70 dB.
    curve.setParameterName(QStringLiteral("/Mixing/InputChannel:0/Gate:0/Bank:0/Gate:0/Threshold:0"), 1, true);
    curve.setParameterName(QStringLiteral("/Mixing/InputChannel:0/Gate:0/Bank:0/Gate:0/Range:0"), 2, true);
    set("/Mixing/InputChannel:0/Gate:0/Bank:0/Gate:0/Threshold:0", -3000);
    set("/Mixing/InputChannel:0/Gate:0/Bank:0/Gate:0/Range:0", -7000);
    (void)curve.recalcGraphData();
    const QPolygonF& p = curve.polygon();
    // Bottom-left, 42 points on the bottom, the jump's foot one dB up, then the diagonal.
    ASSERT_EQ(1 + 91 + 1 + 1, p.size());
    EXPECT_EQ(QPointF(0, 90), p.first());
    // Point 0 is the closing corner, so column x is found at index x + 1 until the jump: index 42
    // is x = 41, the last closed column.
    EXPECT_EQ(QPointF(41, 90), p[42]);
    // The jump adds a second point at x = 42, which moves the later columns one index further: x =
    // 42 on the diagonal is index 44, and x = 90 is index 92, the last but one.
    EXPECT_EQ(QPointF(42, 89), p[43]);
    EXPECT_EQ(QPointF(42, 48), p[44]);
    EXPECT_EQ(QPointF(90, 0), p[p.size() - 2]);
    EXPECT_EQ(QPointF(90, 90), p.last());
    // The meter point at the threshold sits on the closed branch, held at -60 dB.
    EXPECT_EQ(QPointF(42, 78), curve.getLevelMeterPoint(-30));
    // One dB above the threshold the gate is open and output equals input: x = -29 + 72 = 43 and y
    // = 18 + 29 = 47.
    EXPECT_EQ(QPointF(43, 47), curve.getLevelMeterPoint(-29));
    // Levels under -60 dB are held at -60, so -110 gives the same point as -60 and does not run
    // off the left of the graph.
    EXPECT_EQ(curve.getLevelMeterPoint(-60), curve.getLevelMeterPoint(-110));
}

TEST_F(DynamicsWidgets, CompressorCurveDropsColumnsBelowTheGraph)
{
    Widget_CompCurve curve(base.get(), Widget_AbstractCurve::VIEWTYPE_PAGE, Widget_CompCurve::type_compressor,
                           QRectF(0, 0, 90, 90));
    curve.setParameterName(QStringLiteral("/Mixing/InputChannel:0/Comp:0/Bank:0/Compressor:0/Threshold:0"), 1, true);
    set("/Mixing/InputChannel:0/Comp:0/Bank:0/Compressor:0/Threshold:0", -2050);
    (void)curve.recalcGraphData();
    // -2050 hundredths become -20: the conversion to whole dB cuts towards zero, where rounding
    // down would give -21.
    EXPECT_EQ(-20, curve.threshold());
    // Of the 91 input columns the first, -72 dB in and -72 dB out, falls on the limit and is
    // dropped. The remaining 90 are closed by two corner points.
    EXPECT_EQ(1 + 90 + 1, curve.polygon().size());
    // A de-esser ignores ratio, knee and gain.
    curve.setType(Widget_CompCurve::type_de_esser);
    // The de-esser type replaces the three values with fixed ones: 255 for the ratio, no knee and
    // no gain.
    EXPECT_EQ(255, curve.ratio());
    EXPECT_EQ(0, curve.knee());
    EXPECT_EQ(0, curve.gain());
    // Outputs at or below -72 dB are left out: the unbound type keeps its members.
    std::vector<double> outputs(91, -80.0);
    // One output out of 91 stays above the limit, so the polygon holds that single point between
    // its two closing corners, three in all.
    outputs[50] = -10.0;
    QPolygonF polygon;
    ASSERT_EQ(0u, curve.makePolygon(polygon, outputs.data()));
    EXPECT_EQ(3, polygon.size());
    // 0x80000000 is the error result these widgets and the graph classes return; 0 means success.
    EXPECT_EQ(0x80000000u, curve.makePolygon(polygon, nullptr));
}

TEST_F(DynamicsWidgets, MeterLevelRepaintsOnlyOnChangeAndKeepsTheCache)
{
    Widget_CompCurve curve(base.get(), Widget_AbstractCurve::VIEWTYPE_MODULE, Widget_CompCurve::type_compressor,
                           QRectF(2, 6, 144, 144));
    curve.setGeometry(0, 6, 150, 149);
    // The cache is enabled before the first drawing, since it is the rendering below that fills it
    // and clears the dirty mark.
    ASSERT_EQ(0u, curve.setEnableGraphCache(true));
    (void)curve.recalcGraphData();
    QImage image(curve.size(), QImage::Format_ARGB32);
    curve.render(&image);
    EXPECT_FALSE(curve.isCacheDirty());
    // Before a level arrives the meter holds -128, the lowest value of a signed char.
    EXPECT_EQ(-128, curve.meterLevel());
    (void)curve.setMeterLevel(-20);
    // The level is not part of the cached graph, so a new level leaves the cache valid; only the
    // refresh below marks it for redrawing.
    EXPECT_FALSE(curve.isCacheDirty());
    EXPECT_EQ(-20, curve.meterLevel());
    (void)curve.refreshGraphCache();
    EXPECT_TRUE(curve.isCacheDirty());
}

// A curve that tells the place a level change repaints.
template <class Curve>
class LevelProbe : public Curve {
public:
    using Curve::Curve;
    using Widget_AbstractCurve::levelChange;
};

// Renders the whole widget into a fresh picture. The black fill gives any unpainted pixel a
// defined value, which the picture comparisons below depend on.
QImage drawn(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    widget.render(&image);
    return image;
}

// A level change repaints the rows between the two level points (down to
// the bottom when the mesh appears or goes), and the picture it leaves is
// the one a full drawing at the new level makes.
TEST_F(DynamicsWidgets, MeterLevelRepaintsTheRowsItChangesAndLeavesTheFullPicture)
{
    LevelProbe<Widget_CompCurve> comp(base.get(), Widget_AbstractCurve::VIEWTYPE_MODULE,
                                      Widget_CompCurve::type_compressor, QRectF(2, 6, 144, 144));
    const char* const names[] = {"Threshold", "Ratio", "Knee", "Gain"};
    // Slots run from 1 while the array runs from 0: slot 1 is the threshold, 2 the ratio, 3 the
    // knee and 4 the gain.
    for (unsigned int slot = 1; slot <= 4; ++slot) {
        comp.setParameterName(
            QStringLiteral("/Mixing/InputChannel:0/Comp:0/Bank:0/Compressor:0/%1:0").arg(QLatin1String(names[slot - 1])),
            slot, true);
    }
    set("/Mixing/InputChannel:0/Comp:0/Bank:0/Compressor:0/Threshold:0", -2050);
    LevelProbe<Widget_GateCurve> gate(base.get(), Widget_AbstractCurve::VIEWTYPE_MODULE, Widget_GateCurve::type_gate,
                                      QRectF(2, 6, 144, 144));
    gate.setParameterName(QStringLiteral("/Mixing/InputChannel:0/Gate:0/Bank:0/Gate:0/Threshold:0"), 1, true);
    gate.setParameterName(QStringLiteral("/Mixing/InputChannel:0/Gate:0/Bank:0/Gate:0/Range:0"), 2, true);
    set("/Mixing/InputChannel:0/Gate:0/Bank:0/Gate:0/Threshold:0", -3000);
    set("/Mixing/InputChannel:0/Gate:0/Bank:0/Gate:0/Range:0", -7000);

    // One step of the level. The two steps that start or end at -70 make the mesh appear or go, so
    // their repaint has to run to the last row; the other steps stay within levels that show the
    // mesh.
    struct Case {
        signed char from;
        signed char to;
        bool reachesBottom;
    };
    const Case cases[] = {{-40, -35, false}, {-10, -30, false}, {-70, -20, true}, {-20, -70, true}, {-3, -8, false}};
    // levelChange is public only through the probe types, while this lambda sees the curve as its
    // abstract base, so the caller hands the call in as change. The lambda returns nothing, as the
    // ASSERT macros inside it require.
    auto check = [&](Widget_AbstractCurve& curve, auto change) {
        curve.setGeometry(0, 6, 150, 149);
        ASSERT_EQ(0u, curve.setEnableGraphCache(true));
        (void)curve.recalcGraphData();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "from " << int(c.from) << " to " << int(c.to));
            (void)curve.setMeterLevel(c.from);
            // The picture at the old level is kept as the canvas on which only the changed rows
            // are redrawn later.
            QImage shown = drawn(curve);
            const QRect place = change(c.from, c.to);
            ASSERT_FALSE(place.isEmpty());
            EXPECT_EQ(curve.width(), place.width());
            // A repaint that began at row 0 would give a correct picture too, so the top is
            // checked separately to show that the place is narrower than the widget.
            EXPECT_GT(place.top(), 0);
            // QRect::bottom() is top + height - 1, so a place that reaches the bottom ends at
            // height - 1 and not at height.
            EXPECT_EQ(c.reachesBottom, place.bottom() == curve.height() - 1);
            (void)curve.setMeterLevel(c.to);
            // Draws just the changed rows at the new level over the old picture, at their own
            // position. A place that is too small would leave rows of the old level behind, and
            // the comparison with a full drawing would fail.
            curve.render(&shown, place.topLeft(), QRegion(place));
            EXPECT_TRUE(shown == drawn(curve));
        }
    };
    {
        SCOPED_TRACE("compressor");
        check(comp, [&](signed char from, signed char to) { return comp.levelChange(from, to); });
    }
    {
        SCOPED_TRACE("gate");
        check(gate, [&](signed char from, signed char to) { return gate.levelChange(from, to); });
    }
}

TEST_F(DynamicsWidgets, GateModuleDragWritesTheThresholdAndTheKnobFollowsTheConvention)
{
    TAVRIN::Widget_SelChModuleGate module(base.get());
    module.resize(244, 212);
    // The drag and the knob write this address from inside the module and not through set(), so it
    // has to be kept by hand.
    keep("/Mixing/InputChannel:4/Gate:0/Bank:0/Gate:0/Threshold:0");
    (void)module.setChInfo(TavrinChInfo(3, 4, false));
    ASSERT_NE(nullptr, module.graph());
    ASSERT_NE(nullptr, module.handle());
    module.show();
    // 1.6 pixels a dB from x = 2: x = 69 means -30 dB.
    ASSERT_EQ(0u, module.setHandlePosition(*module.handle(), QPoint(69, 60)));
    // The drag writes into the tree; the notice must be delivered before the curve and the handle
    // can be compared with the new threshold.
    gui.notify();
    EXPECT_EQ(-3000, get("/Mixing/InputChannel:4/Gate:0/Bank:0/Gate:0/Threshold:0"));
    // The handle follows the threshold point.
    const QPointF point = module.graph()->getThresholdPos();
    // The handle's left edge sits 36 pixels to the left of the threshold point, whose fraction is
    // cut off first.
    EXPECT_EQ(static_cast<int>(point.x()) - 36, module.handle()->x());
    // Only the touch-and-turn knob steps; a speed of 0 counts as 1.
    bool consumed = true;
    UIWidgets::HUIEncoderEvent other = knob(7, 1, 0);
    // consumed goes in as true, so finding false afterwards proves that the handler itself turned
    // the event down.
    module.encoderHandle(*module.handle(), other, consumed);
    gui.notify();
    EXPECT_FALSE(consumed);
    EXPECT_EQ(-3000, get("/Mixing/InputChannel:4/Gate:0/Bank:0/Gate:0/Threshold:0"));
    consumed = true;
    UIWidgets::HUIEncoderEvent turn = knob(8, 1, 0);
    module.encoderHandle(*module.handle(), turn, consumed);
    gui.notify();
    EXPECT_TRUE(consumed);
    // The size of a step is left open: one click at speed 0 only has to raise the threshold above
    // -3000.
    EXPECT_LT(-3000, get("/Mixing/InputChannel:4/Gate:0/Bank:0/Gate:0/Threshold:0"));
}

TEST_F(DynamicsWidgets, ModuleMetersOfAChannelWithoutASourceAreEmpty)
{
    TAVRIN::Widget_SelChModuleComp module(base.get());
    (void)module.setChInfo(TavrinChInfo(3, 2, false));
    ASSERT_NE(nullptr, module.grMeter());
    // Channel category 3 reads its gain reduction as kind 0, with the channel's own number, here
    // 2, as the index.
    EXPECT_EQ(0u, module.grMeter()->meterAccessor().kind());
    EXPECT_EQ(2u, module.grMeter()->meterAccessor().index());
    // A group has no gain-reduction source: empty, never the input's.
    EXPECT_EQ(0x80000000u, (module.setChInfo(TavrinChInfo(8, 1, false)), module.updateGRMeterAccessor()));
    // Kind 25 is the empty meter. Without the switch the module would go on showing the reduction
    // of input channel 2, set just before.
    EXPECT_EQ(25u, module.grMeter()->meterAccessor().kind());
    // The stereo bus follows both sides.
    (void)module.setChInfo(TavrinChInfo(13, 0, false));
    ASSERT_NE(nullptr, module.inputMeterAccessor(1));
    // Category 13 with channel 0 has a second input meter, and its index is 1, the other side of
    // the bus.
    EXPECT_EQ(1u, module.inputMeterAccessor(1)->index());
}

TEST_F(DynamicsWidgets, CompModuleOneKnobDragDrivesTheDepth)
{
    // A drag writes one of these two addresses, depending on the one-knob switch, so both are kept
    // before the module exists.
    keep("/Mixing/InputChannel:1/Comp:0/Bank:0/Compressor:0/Threshold:0");
    keep("/Mixing/InputChannel:1/Comp:0/Bank:0/OneKnob:0/Depth:0");
    TAVRIN::Widget_SelChModuleComp module(base.get());
    (void)module.setChInfo(TavrinChInfo(3, 1, false));
    module.show();
    set("/Mixing/InputChannel:1/Comp:0/Bank:0/OneKnob:0/On:0", 0);
    // With 1.6 pixels a dB from x = 2, x = 85 is (85 - 2) / 1.6 - 72, about -20 dB. With one-knob
    // off, this goes straight to the compressor's threshold.
    ASSERT_EQ(0u, module.setHandlePosition(*module.handle(), QPoint(85, 60)));  // -20 dB
    gui.notify();
    EXPECT_EQ(-2000, get("/Mixing/InputChannel:1/Comp:0/Bank:0/Compressor:0/Threshold:0"));
    set("/Mixing/InputChannel:1/Comp:0/Bank:0/OneKnob:0/On:0", 1);
    EXPECT_TRUE(module.isOneKnobOn());
    // Read before the second drag, because the depth is judged only by whether it grows.
    const int depth = get("/Mixing/InputChannel:1/Comp:0/Bank:0/OneKnob:0/Depth:0");
    ASSERT_EQ(0u, module.setHandlePosition(*module.handle(), QPoint(37, 60)));  // -50 dB: deeper
    gui.notify();
    // The same gesture now leaves the threshold at the -20 dB of the first drag; only the depth
    // moves, and a drag to the left raises it.
    EXPECT_EQ(-2000, get("/Mixing/InputChannel:1/Comp:0/Bank:0/Compressor:0/Threshold:0"));
    EXPECT_GT(get("/Mixing/InputChannel:1/Comp:0/Bank:0/OneKnob:0/Depth:0"), depth);
    // With one-knob on, the parameter labels are disabled.
    for (TAVRIN::Widget_ParameterLabel* label : module.labels()) {
        EXPECT_FALSE(label->isEnabled());
    }
    set("/Mixing/InputChannel:1/Comp:0/Bank:0/OneKnob:0/On:0", 0);
}

TEST_F(DynamicsWidgets, GateThumbnailMeterStates)
{
    // stateOf takes the gate's on state, the gain reduction and the range. Off wins over the
    // levels; 0 dB of reduction is low, a reduction that reaches the range is high, and whatever
    // lies between is mid.
    typedef TAVRIN::Widget_ModuleThumbGate::GateGrMeter G;
    EXPECT_EQ(G::STATE_OFF, G::stateOf(false, -10, -40));
    EXPECT_EQ(G::STATE_MID, G::stateOf(true, -10, -40));
    EXPECT_EQ(G::STATE_HIGH, G::stateOf(true, -40, -40));
    EXPECT_EQ(G::STATE_HIGH, G::stateOf(true, -60, -40));
    EXPECT_EQ(G::STATE_LOW, G::stateOf(true, 0, -40));
    // With a range of -327 the high state does not wait for the full range: it starts at -126, and
    // -125 is still mid.
    EXPECT_EQ(G::STATE_HIGH, G::stateOf(true, -126, -327));
    EXPECT_EQ(G::STATE_MID, G::stateOf(true, -125, -327));
    EXPECT_EQ(G::STATE_MID, G::stateOf(true, -1, -327));

    TAVRIN::Widget_ModuleThumbGate thumb(base.get(), TAVRIN::Widget_AbstractModuleThumb::THUMBNAIL_CH_BAR);
    set("/Mixing/InputChannel:0/Gate:0/On:0", 0);
    set("/Mixing/InputChannel:0/Gate:0/Bank:0/Gate:0/Range:0", -4000);
    (void)thumb.setChInfo(TavrinChInfo(3, 0, false));
    thumb.show();
    ASSERT_NE(nullptr, thumb.meter());
    // The range of -4000 hundredths reaches the meter as -40 dB.
    EXPECT_EQ(-40, thumb.meter()->gateRange());
    // The gate was switched off before the channel was set, so the meter stands still and the
    // threshold label is disabled from the start.
    EXPECT_FALSE(thumb.meter()->isRunning());
    EXPECT_FALSE(thumb.thresholdLabel()->isEnabled());
    UIWidgets::HUIEncoderEvent other = knob(4, 1, 1);
    EXPECT_FALSE(thumb.panelEncoderTick(&other));
    UIWidgets::HUIEncoderEvent turn = knob(8, 1, 0);
    EXPECT_TRUE(thumb.panelEncoderTick(&turn));
    (void)thumb.setChInfo(TavrinChInfo());
    // A default TavrinChInfo names no channel to meter, so the meter is hidden. isVisibleTo asks
    // about the meter relative to the thumbnail, whatever the state of the windows above it.
    EXPECT_FALSE(thumb.meter()->isVisibleTo(&thumb));
}

TEST_F(DynamicsWidgets, CompThumbnailTextAndMarkerShowOneThreshold)
{
    // The mode changes between 185 and 186 and again between 232 and 233, so both sides of each
    // limit are checked.
    EXPECT_EQ(TAVRIN::Widget_ModuleThumbComp::BACKGROUND_MODE_0, TAVRIN::Widget_ModuleThumbComp::calcBackgroundMode(185));
    EXPECT_EQ(TAVRIN::Widget_ModuleThumbComp::BACKGROUND_MODE_1, TAVRIN::Widget_ModuleThumbComp::calcBackgroundMode(186));
    EXPECT_EQ(TAVRIN::Widget_ModuleThumbComp::BACKGROUND_MODE_1, TAVRIN::Widget_ModuleThumbComp::calcBackgroundMode(232));
    EXPECT_EQ(TAVRIN::Widget_ModuleThumbComp::BACKGROUND_MODE_2, TAVRIN::Widget_ModuleThumbComp::calcBackgroundMode(233));
    TAVRIN::Widget_ModuleThumbComp thumb(base.get(), TAVRIN::Widget_AbstractModuleThumb::THUMBNAIL_CH_BAR,
                                         TAVRIN::Widget_ModuleThumbComp::BACKGROUND_MODE_1);
    // Mode 1 uses the images numbered 2. EXPECT_STREQ compares the text, where EXPECT_EQ would
    // compare the two pointers.
    EXPECT_STREQ(":/ModuleThumb/Comp/Comp_2_GR_fg", thumb.getImgMeterGRFg());
    set("/Mixing/InputChannel:3/Comp:0/Bank:0/Type:0", 5);  // DE-ESSER
    set("/Mixing/InputChannel:3/Comp:0/Bank:0/DeEsser:0/Threshold:0", -5400);
    set("/Mixing/InputChannel:3/Comp:0/Bank:0/Compressor:0/Threshold:0", 0);
    (void)thumb.setChInfo(TavrinChInfo(3, 3, false));
    thumb.show();
    gui.notify();
    EXPECT_FALSE(thumb.isCompType());
    const QString deEsser = "/Mixing/InputChannel:3/Comp:0/Bank:0/DeEsser:0/Threshold:0";
    // The label and the thumbnail's slot 6 must name the same address: if one stayed on the
    // compressor, the text and the marker would show different thresholds.
    EXPECT_EQ(deEsser, thumb.textThreshold()->parameterName(0));
    EXPECT_EQ(deEsser, thumb.parameterName(6));
    EXPECT_EQ(14, thumb.baseThreshold()->x());  // the de-esser's -54 dB, the left end
    set("/Mixing/InputChannel:3/Comp:0/Bank:0/Type:0", 0);
    EXPECT_TRUE(thumb.isCompType());
    // The two thresholds were put at opposite ends of the scale, so a marker that follows the
    // wrong one is 68 pixels off. Changing the type moves it without a new setChInfo.
    EXPECT_EQ(14 + 68, thumb.baseThreshold()->x());  // the compressor's 0 dB, the right end
    // A group's meters read kind 4; a DCA's kind 25 (empty).
    (void)thumb.setChInfo(TavrinChInfo(7, 0, false));
    EXPECT_EQ(25u, thumb.meterGR()->meterAccessor().kind());
}

// A gate or compressor thumbnail reads its conditions again each time it is
// shown: a change made while it was hidden (its notice not delivered, a
// bar's refresh passing it by) shows once it is shown; shown, a refresh
// applies at once.
TEST_F(DynamicsWidgets, GateAndCompThumbnailsTakeWhatChangedWhileHiddenWhenShown)
{
    const TavrinChInfo channel(3, 2, false);
    TAVRIN::Widget_ModuleThumbGate gate(base.get(), TAVRIN::Widget_AbstractModuleThumb::THUMBNAIL_CH_BAR);
    TAVRIN::Widget_ModuleThumbComp comp(base.get(), TAVRIN::Widget_AbstractModuleThumb::THUMBNAIL_CH_BAR,
                                        TAVRIN::Widget_ModuleThumbComp::BACKGROUND_MODE_1);
    // Ties a thumbnail to its on switch and to a way of asking whether its label is enabled, since
    // the two classes reach their label through different methods.
    struct Case {
        TAVRIN::Widget_AbstractModuleThumb* thumb;
        const char* on;
        std::function<bool()> enabled;
    };
    const Case cases[] = {
        {&gate, "/Mixing/InputChannel:2/Gate:0/On:0", [&] { return gate.thresholdLabel()->isEnabled(); }},
        {&comp, "/Mixing/InputChannel:2/Comp:0/On:0", [&] { return comp.textThreshold()->isEnabled(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.on);
        EXPECT_TRUE(c.thumb->refreshesConditionsWhenShown());
        set(c.on, 0);
        (void)c.thumb->setChInfo(channel);
        // The thumbnail has not been shown yet in this pass, and setChInfo alone already applies
        // the off state.
        EXPECT_FALSE(c.enabled());
        set(c.on, 1);
        (void)c.thumb->refreshConditionsWhenSeen();
        c.thumb->show();
        // The refresh made while hidden is not relied on: it is show() that must bring the label
        // up to date with the switch.
        EXPECT_TRUE(c.enabled());
        // Written directly and not through set(), which would notify: with the notice still
        // pending, only the refresh on the next line can disable the label. The address is already
        // kept by the earlier set() calls.
        ASSERT_EQ(0u, gui.set(QString::fromLatin1(c.on), JVariant(0)));
        (void)c.thumb->refreshConditionsWhenSeen();
        EXPECT_FALSE(c.enabled());
        // Delivers the pending notice now, so that it does not reach into the next case.
        gui.notify();
    }
}

}  // namespace
