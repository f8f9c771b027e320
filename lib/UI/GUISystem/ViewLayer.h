// A named rectangle of a course that shows at most one view at a time.
#ifndef UI_GUISYSTEM_VIEWLAYER_H
#define UI_GUISYSTEM_VIEWLAYER_H

#include <QRect>
#include <QString>

#include "UI/GUIWidget/UIResults.h"

namespace UIWidgets {

// A layer holds no pointer to its view, only the name: an empty m_CurrentViewName means the layer
// is free. The parent is likewise known only by name, so a course has to look it up.
class ViewLayer {
public:
    ViewLayer() {}
    ViewLayer(const ViewLayer&) = default;
    ViewLayer& operator=(const ViewLayer&) = default;
    virtual ~ViewLayer() {}

    virtual jerr_t initialize(const QString& layerName, const QString& parentLayerName, int left, int top, int width,
                              int height);
    virtual bool isNull() const { return false; }
    virtual jerr_t setViewName(const QString& name);
    virtual jerr_t clearViewName();
    // The view's size centred in the layer.
    virtual jerr_t calcViewGeometry(QRect& out, const QSize& viewSize) const;

    const QString& layerName() const { return m_LayerName; }
    const QString& parentLayerName() const { return m_ParentLayerName; }
    const QRect& rect() const { return m_Rect; }
    const QString& currentViewName() const { return m_CurrentViewName; }
    bool isUsed() const { return !m_CurrentViewName.isEmpty(); }

private:
    QString m_LayerName;
    QString m_ParentLayerName;
    QRect m_Rect;
    QString m_CurrentViewName;
};

// Stands in where no layer is found, so callers get a reference they can use without a null check.
// Its methods answer 0 yet store nothing, so success alone does not show that a layer exists; ask
// isNull() for that. calcViewGeometry() leaves the caller's rectangle as it was.
class NullViewLayer : public ViewLayer {
public:
    static NullViewLayer& getInstance();
    jerr_t initialize(const QString&, const QString&, int, int, int, int) override { return 0; }
    bool isNull() const override { return true; }
    jerr_t setViewName(const QString&) override { return 0; }
    jerr_t clearViewName() override { return 0; }
    jerr_t calcViewGeometry(QRect&, const QSize&) const override { return 0; }

private:
    NullViewLayer() {}
};

} // namespace UIWidgets

#endif
