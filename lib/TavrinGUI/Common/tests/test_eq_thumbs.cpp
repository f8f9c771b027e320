// The EQ and GEQ thumbnails on the real parameter tree: the curve follows
// the channel's EQ, colours by state, the one-knob depth and its knob; the
// GEQ indicators by gain.
#include "GuiConsole.h"

#include <QImage>
#include <QPainter>

#include <limits>

#include "TavrinGUI/Common/Widget_ModuleThumbEQ.h"
#include "TavrinGUI/Common/Widget_ModuleThumbGEQ.h"
#include "UI/GUIWidget/HUIEvent.h"

using TAVRIN::TavrinChInfo;
using TAVRIN::Widget_ModuleThumbEQ;
using TAVRIN::Widget_ModuleThumbGEQ;

namespace {

// Drives both thumbnails against the live parameter tree and judges them by bound names, curve
// values, indicator rows and comparisons of rendered pictures. A test builds a thumb on the
// fixture's base widget, gives it a channel, writes parameters and calls gui.notify() before it
// looks at the result. The written values would outlast the test, so EqThumbs saves them at set-up
// and restores them at teardown. kCh0 is the tree path of TavrinChInfo(3, 0, false), so the two
// must change together.
const QString kCh0 = QStringLiteral("/Mixing/InputChannel:0/PEQ:0/");

class EqThumbs : public guitest::WidgetTest {
protected:
    void SetUp() override
    {
        makeBase(300, 200);
        remember();
    }
    // Rendering starts from solid black because a new QImage holds undefined pixels, and two
    // pictures could then differ where the widget paints nothing.
    QImage picture(QWidget& w)
    {
        QImage image(w.size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        w.render(&image);
        return image;
    }
    // The ASSERT ends this helper when a write fails, not the calling test, which goes on with the
    // failure recorded.
    void setEq(const char* leaf, const JVariant& value) { ASSERT_EQ(0u, gui.set(kCh0 + QLatin1String(leaf), value)); }
    // Every value a test writes goes back for the next test.
    void remember()
    {
        // A leaf missing from this list keeps a test's value afterwards, so a test that writes a
        // new one has to add it here or restore it itself, as the GEQ test does.
        for (const char* leaf : {"On:0", "Bank:0/OneKnob:0/On:0", "Bank:0/HPF:0/On:0", "Bank:0/OneKnob:0/Depth:0",
                                 "Bank:0/BandL:0/Gain:0", "Bank:0/Band:0/Gain:0", "Bank:0/Band:1/Gain:0",
                                 "Bank:0/BandH:0/Gain:0"}) {
            saved.emplace_back(kCh0 + QLatin1String(leaf), gui.get(kCh0 + QLatin1String(leaf)));
        }
    }
    void TearDown() override
    {
        for (const auto& s : saved) {
            (void)gui.set(s.first, s.second);
        }
        gui.notify();
        guitest::WidgetTest::TearDown();
    }
    std::vector<std::pair<QString, JVariant>> saved;
};

}  // namespace

TEST_F(EqThumbs, CurveFollowsTheChannelsEq)
{
    auto* thumb = new Widget_ModuleThumbEQ(base.get());
    thumb->show();
    EXPECT_EQ(QStringLiteral("EQ"), thumb->objectName());
    EXPECT_EQ(QSize(97, 62), thumb->size());
    EXPECT_EQ(QStringLiteral("View_SelChEQ"), thumb->openViewName());
    EXPECT_EQ(0u, thumb->setChInfo(TavrinChInfo(3, 0, false)));
    for (unsigned slot = 2; slot <= 29; ++slot) {
        EXPECT_NE(nullptr, thumb->modelData(slot)) << thumb->parameterName(slot).toStdString();
    }
    setEq("On:0", JVariant(1u));
    setEq("Bank:0/OneKnob:0/On:0", JVariant(0u));
    setEq("Bank:0/HPF:0/On:0", JVariant(0u));
    for (const char* band : {"Bank:0/BandL:0/Gain:0", "Bank:0/Band:0/Gain:0", "Bank:0/Band:1/Gain:0",
                             "Bank:0/BandH:0/Gain:0"}) {
        setEq(band, JVariant(0));
    }
    gui.notify();
    // A flat EQ lies on the 0 dB line (y 31) from x 8 to x 87.
    QImage flat = picture(*thumb);
    EXPECT_EQ(80u, thumb->bandCurves().drawCount(19000.0f));
    for (double v : thumb->bandCurves().sum()) {
        EXPECT_EQ(0.0, v);
    }
    // +12 dB on band L raises the curve at its frequency.
    setEq("Bank:0/BandL:0/Gain:0", JVariant(1200));
    gui.notify();
    QImage boosted = picture(*thumb);
    EXPECT_NE(flat, boosted);
    const auto& sum = thumb->bandCurves().sum();
    double peak = 0.0;
    for (double v : sum) {
        peak = std::max(peak, v);
    }
    // Gains are stored in hundredths of a dB, so 1200 in the tree is 12.0 in the sum. The other
    // bands are at 0, which makes the peak band L's own.
    EXPECT_NEAR(12.0, peak, 0.5);
    QPolygonF polygon;
    const double values[3] = {0.0, 20.0, 30.0};
    // Point i lies at x 8 + i and y 31 - 1.15 * value: 20 gives 31 - 23 = 8. A value of 30 gives
    // 31 - 34.5 = -3.5, above the picture, so points are not clamped here.
    Widget_ModuleThumbEQ::makePolygon(polygon, 3, values, 62);
    EXPECT_EQ(QPointF(8, 31), polygon[0]);
    EXPECT_EQ(QPointF(9, 8), polygon[1]);
    EXPECT_DOUBLE_EQ(-3.5, polygon[2].y());
}

TEST_F(EqThumbs, OneKnobColoursFocusAndDepthKnob)
{
    auto* thumb = new Widget_ModuleThumbEQ(base.get());
    thumb->show();
    (void)thumb->setChInfo(TavrinChInfo(3, 0, false));
    setEq("Bank:0/OneKnob:0/On:0", JVariant(0u));
    gui.notify();
    EXPECT_FALSE(thumb->canFocus());
    // Knob events of the encoder are taken even while it cannot focus.
    setEq("Bank:0/OneKnob:0/Depth:0", JVariant(40u));
    gui.notify();
    // This event and the refused one below differ in the panel id alone, 8 against 12. Its 3 ticks
    // take the depth from 40 to 43.
    UIWidgets::HUIEncoderEvent tick(UIWidgets::PanelId(0, 0, 8, 0, 0), 3, 0, false);
    EXPECT_TRUE(thumb->panelEncoderTick(&tick));
    EXPECT_EQ(43u, gui.getUInt(kCh0 + QStringLiteral("Bank:0/OneKnob:0/Depth:0")));
    UIWidgets::HUIEncoderEvent other(UIWidgets::PanelId(0, 0, 12, 0, 0), 3, 0, false);
    EXPECT_FALSE(thumb->panelEncoderTick(&other));

    const QImage manual = picture(*thumb);
    setEq("Bank:0/OneKnob:0/On:0", JVariant(1u));
    gui.notify();
    EXPECT_TRUE(thumb->canFocus());
    EXPECT_NE(manual, picture(*thumb));
}

TEST_F(EqThumbs, GeqIndicatorsByGain)
{
    // The centre is row 30 and full gain moves 19 rows, with fractions cut off: 750 of 1500 is
    // 9.5, cut to 9, so row 21.
    EXPECT_EQ(30, Widget_ModuleThumbGEQ::indicatorY(0, -1500, 1500));
    EXPECT_EQ(11, Widget_ModuleThumbGEQ::indicatorY(1500, -1500, 1500));
    EXPECT_EQ(49, Widget_ModuleThumbGEQ::indicatorY(-1500, -1500, 1500));
    EXPECT_EQ(21, Widget_ModuleThumbGEQ::indicatorY(750, -1500, 1500));
    // A range whose minimum is 0 yields the error value instead of a row, even for a gain inside
    // the range.
    EXPECT_EQ(static_cast<int>(0x80000000u), Widget_ModuleThumbGEQ::indicatorY(750, 0, 1500));
    // Gains and ranges at the ends of int: never wrapped, never past the
    // 19 pixels either side of the centre.
    const int kMin = std::numeric_limits<int>::min();
    const int kMax = std::numeric_limits<int>::max();
    struct Case {
        int gain, minimum, maximum, y;
    };
    // The rows fit a gain that is first held to its range and then scaled by the limit on its own
    // side of 0. So -100 in 1..1 becomes 1, a full boost at row 11, and 100 in -1..-1 becomes -1
    // at row 49. kMax - 1 falls just short of 19 rows, is cut to 18 and lands on row 12.
    const Case cases[] = {
        {120000000, -1500, 1500, 11}, {-120000000, -1500, 1500, 49}, {kMax, -1500, 1500, 11},
        {kMin, -1500, 1500, 49},      {3000, -1500, 1500, 11},       {-3000, -1500, 1500, 49},
        {kMax, kMin, kMax, 11},       {kMin, kMin, kMax, 49},        {kMax - 1, kMin, kMax, 12},
        {1, kMin, kMax, 30},          {kMax, -1, 1, 11},             {kMin, -1, 1, 49},
        {-100, 1, 1, 11},             {100, -1, -1, 49},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.y, Widget_ModuleThumbGEQ::indicatorY(c.gain, c.minimum, c.maximum))
            << c.gain << " in " << c.minimum << ".." << c.maximum;
    }

    auto* thumb = new Widget_ModuleThumbGEQ(base.get(), 0);
    thumb->show();
    EXPECT_EQ(QStringLiteral("View_SelChGEQ"), thumb->openViewName());
    // Before a channel only the background draws.
    QImage none(thumb->size(), QImage::Format_ARGB32);
    QPainter p(&none);
    EXPECT_EQ(0x80000000u, thumb->paintBody(p));
    p.end();
    const TavrinChInfo aux(9, 0, false);
    (void)thumb->setChInfo(aux);
    const QString root = QString::fromStdString(aux.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT));
    // Band n sits in slot n + 3, so band 30 is slot 33.
    EXPECT_EQ(root + QStringLiteral("/GEQ:0/Band:30/Gain:0"), thumb->parameterName(33));
    ASSERT_NE(nullptr, thumb->modelData(33));
    const QImage before = picture(*thumb);
    ASSERT_EQ(0u, gui.set(root + QStringLiteral("/GEQ:0/Band:4/Gain:0"), JVariant(1500)));
    gui.notify();
    EXPECT_NE(before, picture(*thumb));
    (void)gui.set(root + QStringLiteral("/GEQ:0/Band:4/Gain:0"), JVariant(0));
    gui.notify();
}
