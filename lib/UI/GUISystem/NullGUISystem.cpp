#include "UI/GUISystem/NullGUISystem.h"

#include "UI/GUISystem/ViewCourse.h"
#include "UI/GUISystem/ViewLayer.h"

namespace UIWidgets {

NullGUISystem& NullGUISystem::getInstance()
{
    static NullGUISystem instance;
    return instance;
}

ViewCourse& NullGUISystem::viewCourse(unsigned) const { return NullViewCourse::getInstance(); }
ViewCourse& NullGUISystem::viewCourse(const QString&) const { return NullViewCourse::getInstance(); }
ViewLayer& NullGUISystem::viewLayer(const QString&) const { return NullViewLayer::getInstance(); }
ViewCourse& NullGUISystem::layerToCourse(const QString&) const { return NullViewCourse::getInstance(); }
ViewCourse& NullGUISystem::viewToCourse(const QString&) const { return NullViewCourse::getInstance(); }
ViewLayer& NullGUISystem::viewToLayer(const QString&) const { return NullViewLayer::getInstance(); }

} // namespace UIWidgets
