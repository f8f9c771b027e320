#include "UI/GUISystem/ViewCourse.h"

#include "UI/GUISystem/ViewLayer.h"
#include "jlib/jlib_log.h"

namespace UIWidgets {

jerr_t ViewCourse::initialize(const QString& courseName, QWidget* rootWidget)
{
    if (!rootWidget) {
        return 0x80000000u;
    }
    m_CourseName = courseName;
    m_RootWidget = rootWidget;
    m_Layers.clear();
    return 0;
}

jerr_t ViewCourse::addLayer(ViewLayer& layer)
{
    if (!m_RootWidget) {
        J_DBGBRK();
        return 0x80000000u;
    }
    m_Layers.append(&layer);
    return 0;
}

ViewLayer& ViewCourse::layer(const QString& layerName) const
{
    if (!m_RootWidget) {
        J_DBGBRK();
        return NullViewLayer::getInstance();
    }
    for (ViewLayer* l : m_Layers) {
        if (l->layerName() == layerName) {
            return *l;
        }
    }
    return NullViewLayer::getInstance();
}

bool ViewCourse::contains(const QString& layerName) const
{
    return !layer(layerName).isNull();
}

jerr_t ViewCourse::childLayers(QStringList& list, const QString& layerName) const
{
    if (!m_RootWidget) {
        J_DBGBRK();
        return 0x80000000u;
    }
    int start = -1;
    for (int i = 0; i < m_Layers.size(); ++i) {
        if (m_Layers[i]->layerName() == layerName) {
            start = i;
            break;
        }
    }
    if (start < 0) {
        return 0x80000000u;
    }
    for (int i = start + 1; i < m_Layers.size(); ++i) {
        if (m_Layers[i]->parentLayerName() == layerName) {
            list.append(m_Layers[i]->layerName());
        }
    }
    return 0;
}

NullViewCourse& NullViewCourse::getInstance()
{
    static NullViewCourse instance;
    return instance;
}

} // namespace UIWidgets
