/*
 * Paints a curve over its background image, from a pixmap cache when one is enabled, and adds a
 * level ball on top in the module view. The curve comes from m_Polygon, so with the cache on, a
 * change to it shows only after refreshGraphCache. A new meter level repaints just the rows that
 * differ, which works because levelChange and drawLevelMeterPoint share the same mesh test.
 */
#include "TavrinGUI/Common/Widget_AbstractCurve.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <new>

#include "TavrinGUI/TavrinGUIPrivate.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/StyleCollection.h"

namespace TAVRIN {

namespace {


// A negative side becomes 90, which gives a scale of 1; one above 400 is cut to 400.
double graphSide(double side)
{
    return side < 0 ? 90.0 : (side > 400 ? 400.0 : side);
}

}  // namespace

Widget_AbstractCurve::Widget_AbstractCurve(QWidget* parent, VIEWTYPE viewType, QRectF graphArea)
    : UIWidgets::PAWidget(parent),
      m_Pen(nullptr),
      m_ViewType(viewType),
      m_CacheDirty(true),
      m_MeterLevel(-128)
{
    graphArea.setWidth(graphSide(graphArea.width()));
    graphArea.setHeight(graphSide(graphArea.height()));
    m_GraphArea = graphArea;
    // Pixels per unit on a graph of 90 units a side: a width of 180 gives 2.
    m_ScaleX = graphArea.width() / 90.0;
    m_ScaleY = graphArea.height() / 90.0;
    if (viewType == VIEWTYPE_PAGE) {
        m_ImageFolder = QStringLiteral(":/GateComp/");
    } else if (viewType == VIEWTYPE_MODULE) {
        m_ImageFolder = QStringLiteral(":/SelChView/GateComp/");
    }
    m_Background = image("gatecomp_graph_bg");
}

Widget_AbstractCurve::~Widget_AbstractCurve() {}

QString Widget_AbstractCurve::image(const char* name) const
{
    const QString full = m_ImageFolder + QLatin1String(name);
    (void)UIWidgets::StyleCollection::getInstance().addImage(full, true);
    return full;
}

int Widget_AbstractCurve::getThresholdVal(const QPoint& point) const
{
    // The left edge is -72 and the cast drops the fraction towards zero: at scale 2, 45 pixels in
    // gives -49.5 and so -49.
    return static_cast<int>(-72.0 + (point.x() - m_GraphArea.left()) / m_ScaleX);
}

unsigned int Widget_AbstractCurve::refreshGraphCache()
{
    m_CacheDirty = true;
    update();
    return 0;
}

unsigned int Widget_AbstractCurve::setEnableGraphCache(bool enable)
{
    if (!enable) {
        m_Cache.reset();
        return 0;
    }
    if (m_Cache == nullptr) {
        // The pixmap takes the widget's size at this moment; an empty size gives a null pixmap,
        // which ends in kFail without a cache.
        m_Cache.reset(new (std::nothrow) QPixmap(size()));
        if (m_Cache == nullptr || m_Cache->isNull()) {
            m_Cache.reset();
            return kFail;
        }
        m_CacheDirty = true;
    }
    return 0;
}

unsigned int Widget_AbstractCurve::setMeterLevel(signed char level)
{
    if (level != m_MeterLevel) {
        // Worked out before the old level is overwritten, as it needs both.
        const QRect changed = levelChange(m_MeterLevel, level);
        m_MeterLevel = level;
        if (!changed.isEmpty()) {
            update(changed);
        }
    }
    return 0;
}

QPointF Widget_AbstractCurve::levelPoint(signed char level) const
{
    return getLevelMeterPoint(static_cast<signed char>(level + 18));
}

// Tells whether mesh is drawn under the ball: the level must be above -60 and the point more than
// 12 units above the graph's bottom. With the bottom at 90 and scale 1, that means a y less than
// 78.
bool Widget_AbstractCurve::meshesBelow(signed char level, const QPointF& point) const
{
    const double line = m_GraphArea.bottom() - 12.0 * m_ScaleY;
    return level > -60 && point.y() < line && !m_Polygon.isEmpty();
}

// The two levels' drawings differ in the rows from the higher ball to the
// lower one (the mesh between them), or down to the bottom when one of
// them has no mesh; a meter refresh repaints those rows only.
QRect Widget_AbstractCurve::levelChange(signed char from, signed char to) const
{
    // Only the module view paints the ball, so elsewhere a new level changes nothing on screen.
    if (m_ViewType != VIEWTYPE_MODULE) {
        return QRect();
    }
    // Covers the ball's radius of 5 plus its outline and smoothed edge. Balls at y 40 and 60, both
    // with mesh, give rows 32 to 68.
    constexpr double kBallReach = 8.0;
    const QPointF a = levelPoint(from);
    const QPointF b = levelPoint(to);
    const double top = std::min(a.y(), b.y()) - kBallReach;
    const double bottom =
        meshesBelow(from, a) && meshesBelow(to, b) ? std::max(a.y(), b.y()) + kBallReach : double(height());
    // Held inside the widget before rounding: points far outside it stay
    // outside.
    const double limit = double(height()) + 1.0;
    const int first = static_cast<int>(std::floor(std::min(std::max(top, -1.0), limit)));
    const int last = static_cast<int>(std::ceil(std::min(std::max(bottom, -1.0), limit)));
    return QRect(0, first, width(), last - first + 1) & rect();
}

QPen Widget_AbstractCurve::makePen(const QColor& colour) const
{
    QLinearGradient gradient(QPointF(m_GraphArea.left(), 0), QPointF(m_GraphArea.width(), 0));
    gradient.setColorAt(0.0, Qt::transparent);
    gradient.setColorAt(0.05, colour);
    gradient.setColorAt(0.95, colour);
    gradient.setColorAt(1.0, Qt::transparent);
    return QPen(QBrush(gradient), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

unsigned int Widget_AbstractCurve::drawGraph(QPainter& painter)
{
    QPainterPath path;
    path.addPolygon(m_Polygon);
    if (m_Pen != nullptr) {
        painter.setPen(*m_Pen);
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawPath(path);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The module view's mesh depends on the level and is drawn with the ball instead, which keeps
    // it out of the cache.
    if (m_ViewType == VIEWTYPE_PAGE) {
        (void)meshingGraphArea(painter, path);
    }
    return 0;
}

unsigned int Widget_AbstractCurve::meshingGraphArea(QPainter& painter, const QPainterPath& path)
{
    if (path.isEmpty()) {
        return kFail;
    }
    painter.save();
    // The clip cuts the mesh image to the path's shape; save and restore keep it from affecting
    // later drawing.
    painter.setClipPath(path);
    (void)UIWidgets::DrawHelper::drawImage(painter, m_GraphArea.topLeft().toPoint(), m_Mesh);
    painter.restore();
    return 0;
}

unsigned int Widget_AbstractCurve::drawLevelMeterPoint(QPainter& painter)
{
    const QPointF point = levelPoint(m_MeterLevel);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(QBrush(m_MeterColor));
    painter.setPen(QPen(m_MeterColor));
    painter.drawEllipse(point, 5.0, 5.0);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!meshesBelow(m_MeterLevel, point)) {
        return 0;
    }
    QPainterPath area;
    area.addPolygon(m_Polygon);
    QRectF upper = m_GraphArea;
    upper.setBottom(point.y());
    QPainterPath cut;
    cut.addRect(upper);
    // What remains is the curve's area below the ball's centre, so the mesh rises and falls with
    // the level.
    const QPainterPath lower = area.subtracted(area.intersected(cut));
    return meshingGraphArea(painter, lower);
}

void Widget_AbstractCurve::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (opaquePaint()) {
        // An owner may make the widget larger than the graph's background:
        // the rest is the ground it claims to paint.
        const QRegion outside =
            QRegion(rect()) - QRect(QPoint(0, 0), UIWidgets::DrawHelper::imageSize(m_Background));
        for (const QRect& part : outside) {
            painter.fillRect(part, palette().window());
        }
    }
    if (m_Cache != nullptr) {
        if (m_CacheDirty) {
            // A new pixmap has undefined content, and old pixels would show wherever the
            // background image is transparent.
            m_Cache->fill(Qt::transparent);
            QPainter cache(m_Cache.get());
            (void)UIWidgets::DrawHelper::drawImage(cache, QPoint(0, 0), m_Background);
            (void)drawGraph(cache);
            m_CacheDirty = false;
        }
        painter.drawPixmap(0, 0, *m_Cache);
    } else {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), m_Background);
        (void)drawGraph(painter);
    }
    // Painted over the cache and not into it, so a meter change needs no redraw of the curve.
    if (m_ViewType == VIEWTYPE_MODULE) {
        (void)drawLevelMeterPoint(painter);
    }
}

}  // namespace TAVRIN
