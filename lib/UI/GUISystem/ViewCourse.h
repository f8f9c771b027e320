// A window area: one root widget with a stack of named layers.
#ifndef UI_GUISYSTEM_VIEWCOURSE_H
#define UI_GUISYSTEM_VIEWCOURSE_H

#include <QList>
#include <QString>
#include <QStringList>

#include "UI/GUIWidget/UIResults.h"

class QWidget;

namespace UIWidgets {

class ViewLayer;

class ViewCourse {
public:
    ViewCourse() {}
    virtual ~ViewCourse() {}

    virtual jerr_t initialize(const QString& courseName, QWidget* rootWidget);
    virtual jerr_t addLayer(ViewLayer& layer);
    virtual bool isNull() const { return false; }

    const QString& courseName() const { return m_CourseName; }
    QWidget* rootWidget() const { return m_RootWidget; }
    const QList<ViewLayer*>& layerList() const { return m_Layers; }
    ViewLayer& layer(const QString& layerName) const;
    bool contains(const QString& layerName) const;
    // The layers after layerName whose parent is layerName, in order.
    jerr_t childLayers(QStringList& list, const QString& layerName) const;

private:
    ViewCourse(const ViewCourse&) = delete;
    ViewCourse& operator=(const ViewCourse&) = delete;

    QString m_CourseName;
    QWidget* m_RootWidget = nullptr;
    QList<ViewLayer*> m_Layers;
};

class NullViewCourse : public ViewCourse {
public:
    static NullViewCourse& getInstance();
    jerr_t initialize(const QString&, QWidget*) override { return 0; }
    jerr_t addLayer(ViewLayer&) override { return 0; }
    bool isNull() const override { return true; }

private:
    NullViewCourse() {}
};

} // namespace UIWidgets

#endif
