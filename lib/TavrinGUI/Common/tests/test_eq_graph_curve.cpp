// The EQ graph's curves lose the inner points of their flat runs before they
// are drawn: which points go, and that the curve strokes and fills the same
// pixels with and without them.
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TavrinGUI/Common/EqGraphEditor.h"

using TAVRIN::EqGraphEditor;

namespace {

QPolygonF polygonOf(const std::vector<QPointF>& points)
{
    QPolygonF polygon;
    for (const QPointF& p : points) {
        polygon.append(p);
    }
    return polygon;
}

// A closed curve as the graph draws it: its values over 600 columns from
// x 21, with the zero line's ends at both sides.
QPolygonF curveOf(double (*value)(int column))
{
    std::vector<double> values;
    for (int i = 0; i < 600; ++i) {
        values.push_back(value(i));
    }
    const QRect curve(21, 42, 600, 276);
    QPolygonF polygon;
    EqGraphEditor::makePolygon(polygon, 600, values.data(), curve);
    polygon.prepend(QPointF(21, 180));
    polygon.append(QPointF(620, 180));
    return polygon;
}

// The curve as the graph draws it: a 2-pixel gradient outline and a fill
// inside it, antialiased.
QImage drawn(const QPolygonF& polygon)
{
    QImage image(643, 368, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QPainterPath path;
    path.addPolygon(polygon);
    QLinearGradient gradient(21, 0, 600, 0);
    gradient.setColorAt(0.0, Qt::transparent);
    gradient.setColorAt(0.1, QColor(0x33, 0xc6, 0x00));
    gradient.setColorAt(0.9, QColor(0x33, 0xc6, 0x00));
    gradient.setColorAt(1.0, Qt::transparent);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.strokePath(path, QPen(QBrush(gradient), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setClipPath(path, Qt::IntersectClip);
    painter.fillRect(image.rect(), QColor(0x33, 0xc6, 0x00, 0x55));
    return image;
}

double flat(int)
{
    return 0.0;
}
double bell(int i)
{
    return 9.0 * std::exp(-std::pow((i - 150) / 40.0, 2));
}
double shelf(int i)
{
    return i < 400 ? 0.0 : i < 500 ? -6.0 * (i - 400) / 100.0 : -6.0;
}
double steps(int i)
{
    return (i / 50) % 2 == 0 ? 3.0 : -3.0;
}
double ramp(int i)
{
    return -18.0 + 36.0 * i / 599.0;
}

} // namespace

TEST(EqGraphCurve, FlatRunsKeepTheirEnds)
{
    const struct {
        std::vector<QPointF> points;
        std::vector<QPointF> kept;
    } cases[] = {
        {{{0, 5}, {1, 5}, {2, 5}, {3, 5}}, {{0, 5}, {3, 5}}},
        {{{0, 5}, {1, 5}, {2, 6}, {3, 6}, {4, 6}, {5, 5}}, {{0, 5}, {1, 5}, {2, 6}, {4, 6}, {5, 5}}},
        // Slopes keep every point, even a straight one.
        {{{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        // The zero line's ends share x with the curve's first and last points.
        {{{21, 180}, {21, 180}, {22, 180}, {23, 170}, {23, 180}}, {{21, 180}, {22, 180}, {23, 170}, {23, 180}}},
        // Going back along x is no run.
        {{{0, 5}, {2, 5}, {1, 5}, {3, 5}}, {{0, 5}, {2, 5}, {1, 5}, {3, 5}}},
        {{{0, 5}, {1, 5}}, {{0, 5}, {1, 5}}},
    };
    for (const auto& c : cases) {
        QPolygonF polygon = polygonOf(c.points);
        EqGraphEditor::dropFlatRuns(polygon);
        EXPECT_EQ(polygonOf(c.kept), polygon) << "from " << c.points.size() << " points";
    }
}

TEST(EqGraphCurve, DroppedPointsChangeNoPixel)
{
    const struct {
        const char* name;
        double (*value)(int);
        int atMost;  // points left
    } curves[] = {{"flat", &flat, 2}, {"bell", &bell, 602}, {"shelf", &shelf, 160},
                  {"steps", &steps, 60}, {"ramp", &ramp, 602}};
    for (const auto& c : curves) {
        const QPolygonF full = curveOf(c.value);
        QPolygonF reduced = full;
        EqGraphEditor::dropFlatRuns(reduced);
        EXPECT_LE(reduced.size(), c.atMost) << c.name;
        EXPECT_EQ(drawn(full), drawn(reduced)) << c.name;
    }
}

#include "TavrinGUI/Common/EqGraphData.h"
#include "TavrinGUI/Common/GeqFaderStrip.h"

namespace {

// How much lighter than the plain background a pixel is.
int lift(const QImage& image, int x, int y, int plainX, int plainY)
{
    return qGray(image.pixel(x, y)) - qGray(image.pixel(plainX, plainY));
}

// The lightest of the columns x - 1 .. x + 1 at a row: a line drawn at a
// rounded position lies on one of them.
int columnLift(const QImage& image, int x, int y, int plainX)
{
    int most = -255;
    for (int dx = -1; dx <= 1; ++dx) {
        most = std::max(most, lift(image, x + dx, y, plainX, y));
    }
    return most;
}

struct Scale {
    const char* image;
    QPoint origin;        // where the curve's point 0 at 0 dB lies in the image
    unsigned points;      // curve points from 20 Hz to 20 kHz
    int zeroDb;           // the 0 dB row in the image
    int quietRow;         // a row away from gain lines and captions
};

} // namespace

// The graph backgrounds carry their scale where the curves are drawn: the
// frequency lines on the columns of the curve points of those frequencies,
// the 0 dB line on the row of a flat curve.
TEST(EqGraphCurve, TheBackgroundsScaleLiesUnderTheCurve)
{
    typedef TAVRIN::GeqFaderStrip G;
    const EqGraphEditor::Look& page = EqGraphEditor::kPageLook;
    const EqGraphEditor::Look& module = EqGraphEditor::kModuleLook;
    auto flatRow = [](const EqGraphEditor::Look& look) {
        std::vector<double> zero(4, 0.0);
        QPolygonF polygon;
        EqGraphEditor::makePolygon(polygon, 4, zero.data(), look.curve);
        return qRound(polygon[0].y()) - look.backgroundAt.y();
    };
    const Scale scales[] = {
        {page.background, page.curve.topLeft() - page.backgroundAt, unsigned(page.curve.width()), flatRow(page),
         page.curve.top() + 20 - page.backgroundAt.y()},
        {module.background, module.curve.topLeft() - module.backgroundAt, unsigned(module.curve.width()),
         flatRow(module), module.curve.top() + 14 - module.backgroundAt.y()},
        {G::kPageLook.graph, QPoint(int(G::kPageLook.curveX), 0), G::kPageLook.curvePoints, -1, 3},
        {G::kModuleLook.graph, QPoint(int(G::kModuleLook.curveX), 0), G::kModuleLook.curvePoints, -1, 2},
    };
    for (const Scale& s : scales) {
        const QImage image(QString::fromLatin1(s.image));
        ASSERT_FALSE(image.isNull()) << s.image;
        // The GEQ overview: 0 dB in the middle of its height.
        const int zero = s.zeroDb >= 0 ? s.zeroDb : qRound(image.height() / 2.0);
        TAVRIN::T_EQ_GRAPH_DATA<1, double> axis;
        ASSERT_EQ(0u, axis.resize(s.points, 48000));
        auto columnOf = [&](float hz) { return s.origin.x() + int(axis.getIndexFromHz(hz)); };
        // Between the 1k and 2k lines nothing is drawn on a quiet row.
        const int plain = (columnOf(1000) + columnOf(2000)) / 2;
        for (float hz : {20.0f, 100.0f, 1000.0f, 10000.0f, 20000.0f}) {
            EXPECT_GT(columnLift(image, columnOf(hz), s.quietRow, plain), 8) << s.image << " " << hz << " Hz";
        }
        EXPECT_LE(std::abs(lift(image, plain, s.quietRow, plain + 1, s.quietRow)), 2) << s.image;
        EXPECT_GT(lift(image, plain, zero, plain, zero + 3), 8) << s.image << " 0 dB";
    }
}
