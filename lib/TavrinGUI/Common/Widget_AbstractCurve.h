// The square input/output graph of the dynamics curves: -72 to +18 dB on
// both axes inside a graph area, the background image, the curve polygon
// with its pen, the mesh that fills the area under it, an optional picture
// cache and the point that shows the signal level on the curve. Subclasses
// compute the polygon from their parameters.
#ifndef TAVRINGUI_COMMON_WIDGET_ABSTRACTCURVE_H
#define TAVRINGUI_COMMON_WIDGET_ABSTRACTCURVE_H

#include <QColor>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QString>

#include <memory>

#include "UI/GUIWidget/PAWidget.h"

class QPainterPath;
class QPen;
class QPixmap;

namespace TAVRIN {

class Widget_AbstractCurve : public UIWidgets::PAWidget {
    Q_OBJECT
public:
    enum VIEWTYPE : int { VIEWTYPE_PAGE = 0, VIEWTYPE_MODULE = 1 };

    Widget_AbstractCurve(QWidget* parent, VIEWTYPE viewType, QRectF graphArea);
    ~Widget_AbstractCurve() override;

    virtual unsigned int recalcGraphData() { return 0; }
    virtual int getThresholdVal(const QPoint& point) const;
    virtual QPointF getThresholdPos() const = 0;
    virtual unsigned int drawGraph(QPainter& painter);
    virtual unsigned int refreshGraphCache();
    virtual unsigned int updatePolygonData() = 0;
    virtual unsigned int updateGraphResource() = 0;
    virtual QPointF getLevelMeterPoint(signed char level) const = 0;

    unsigned int setEnableGraphCache(bool enable);
    bool hasGraphCache() const { return m_Cache != nullptr; }
    bool isCacheDirty() const { return m_CacheDirty; }
    unsigned int setMeterLevel(signed char level);
    signed char meterLevel() const { return m_MeterLevel; }
    unsigned int drawLevelMeterPoint(QPainter& painter);
    unsigned int meshingGraphArea(QPainter& painter, const QPainterPath& path);

    VIEWTYPE viewType() const { return m_ViewType; }
    double horizontalScale() const { return m_ScaleX; }
    double verticalScale() const { return m_ScaleY; }
    const QRectF& graphArea() const { return m_GraphArea; }
    const QPolygonF& polygon() const { return m_Polygon; }
    const QString& imageFolder() const { return m_ImageFolder; }
    const QString& backgroundImage() const { return m_Background; }
    const QString& meshImage() const { return m_Mesh; }
    const QColor& meterPointColor() const { return m_MeterColor; }
    const QPen* currentPen() const { return m_Pen; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // A pen of the curve colour fading out at both ends of the graph.
    QPen makePen(const QColor& colour) const;
    // Registers an image of the view type's folder and gives its full name.
    QString image(const char* name) const;
    QPointF levelPoint(signed char level) const;
    // Whether the area under the curve below the level's point is meshed.
    bool meshesBelow(signed char level, const QPointF& point) const;
    QRect levelChange(signed char from, signed char to) const;

    QPolygonF m_Polygon;
    QString m_Mesh;
    const QPen* m_Pen;
    QColor m_MeterColor;

private:
    VIEWTYPE m_ViewType;
    double m_ScaleX;
    double m_ScaleY;
    QRectF m_GraphArea;
    QString m_Background;
    std::unique_ptr<QPixmap> m_Cache;
    bool m_CacheDirty;
    QString m_ImageFolder;
    signed char m_MeterLevel;
};

}  // namespace TAVRIN

#endif
