// The per-page record of a view: its names, its size when first created,
// values kept between openings and the last focused widget.
#ifndef UI_GUISYSTEM_VIEWINFO_H
#define UI_GUISYSTEM_VIEWINFO_H

#include <QMap>
#include <QSize>
#include <QString>
#include <QVariant>

#include "UI/GUIWidget/UIResults.h"

namespace UIWidgets {

class ViewInfo {
public:
    ViewInfo(const char* layerName, const char* viewName)
        : m_LayerName(QString::fromUtf8(layerName)), m_ViewName(QString::fromUtf8(viewName))
    {
    }
    virtual ~ViewInfo() {}

    const QString& getLayerName() const { return m_LayerName; }
    const QString& getViewName() const { return m_ViewName; }
    QSize viewOriginalSize() const { return m_OriginalSize; }
    jerr_t setViewOriginalSize(const QSize& size)
    {
        m_OriginalSize = size;
        return 0;
    }
    jerr_t setViewMemory(const QString& key, const QVariant& value)
    {
        m_Memory[key] = value;
        return 0;
    }
    QVariant& getViewMemory(const QString& key) { return m_Memory[key]; }
    jerr_t setLastFocusedWidgetName(const QString& name)
    {
        m_LastFocused = name;
        return 0;
    }
    const QString& getLastFocusedWidgetName() const { return m_LastFocused; }

private:
    QString m_LayerName;
    QString m_ViewName;
    QSize m_OriginalSize;
    QMap<QString, QVariant> m_Memory;
    QString m_LastFocused;
};

} // namespace UIWidgets

#endif
