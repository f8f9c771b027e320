#include "UI/GUISystem/ViewHolder.h"

#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUISystem/NullGUISystem.h"
#include "UI/GUISystem/View.h"
#include "UI/GUISystem/ViewCourse.h"

namespace UIWidgets {

ViewHolder::ViewHolder(QObject* parent, const char* layerName, const char* viewName, bool keepInstance)
    : QObject(parent), m_ViewInfo(layerName, viewName), m_KeepInstance(keepInstance)
{
}

ViewHolder::~ViewHolder()
{
    View* view = m_View;
    m_View = nullptr;
    delete view;
}

bool ViewHolder::canOpen(const QMap<QString, QVariant>&) const
{
    return true;
}

View* ViewHolder::createInstance(QWidget*)
{
    return nullptr;
}

jerr_t ViewHolder::initialize(IGUISystem& system)
{
    m_System = &system;
    return 0;
}

IGUISystem& ViewHolder::getGUISystem() const
{
    return m_System ? *m_System : static_cast<IGUISystem&>(NullGUISystem::getInstance());
}

jerr_t ViewHolder::getViewInstance()
{
    if (!m_System) {
        return 0x80000000u;
    }
    if (!m_View || !m_KeepInstance) {
        ViewCourse& course = m_System->viewToCourse(m_ViewInfo.getViewName());
        if (course.isNull()) {
            return 0x80000000u;
        }
        View* view = createInstance(course.rootWidget());
        if (!view) {
            return 0x80000000u;
        }
        m_View = view;
        connect(view, &QObject::destroyed, this, &ViewHolder::instanceDestroyed);
        (void)m_ViewInfo.setViewOriginalSize(view->size());
        view->setAttribute(Qt::WA_DeleteOnClose, !m_KeepInstance);
    }
    return 0;
}

void ViewHolder::instanceDestroyed(QObject* object)
{
    if (object == m_View) {
        m_View = nullptr;
    }
}

jerr_t ViewHolder::openView(const QRect& rect, const QMap<QString, QVariant>& options)
{
    return m_View ? m_View->openView(rect, options) : 0x80000000u;
}

jerr_t ViewHolder::refreshView()
{
    return m_View ? m_View->refreshView() : 0x80000000u;
}

jerr_t ViewHolder::closeView()
{
    return m_View ? m_View->closeView() : 0x80000000u;
}

jerr_t ViewHolder::notification(const QMap<QString, QVariant>& informations)
{
    return m_View ? m_View->notification(informations) : 0x80000000u;
}

} // namespace UIWidgets
