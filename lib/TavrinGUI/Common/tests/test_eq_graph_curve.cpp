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
