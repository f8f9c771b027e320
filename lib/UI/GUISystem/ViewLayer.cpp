#include "UI/GUISystem/ViewLayer.h"

namespace UIWidgets {

jerr_t ViewLayer::initialize(const QString& layerName, const QString& parentLayerName, int left, int top, int width,
                             int height)
{
    m_LayerName = layerName;
    m_ParentLayerName = parentLayerName;
    m_Rect = QRect(left, top, width, height);
    return 0;
}

jerr_t ViewLayer::setViewName(const QString& name)
{
    m_CurrentViewName = name;
    return 0;
}

jerr_t ViewLayer::clearViewName()
{
    m_CurrentViewName.clear();
    return 0;
}

jerr_t ViewLayer::calcViewGeometry(QRect& out, const QSize& viewSize) const
{
    out = QRect(m_Rect.left() + (m_Rect.width() - viewSize.width()) / 2,
                m_Rect.top() + (m_Rect.height() - viewSize.height()) / 2, viewSize.width(), viewSize.height());
    return 0;
}

NullViewLayer& NullViewLayer::getInstance()
{
    static NullViewLayer instance;
    return instance;
}

} // namespace UIWidgets
