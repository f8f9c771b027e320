// What views and holders use of the GUI system.
#ifndef UI_GUISYSTEM_IGUISYSTEM_H
#define UI_GUISYSTEM_IGUISYSTEM_H

#include <QMap>
#include <QString>
#include <QVariant>

#include "UI/GUIWidget/UIResults.h"

namespace ModelFramework {
class IModelDataCollection;
}
namespace Expression {
class IExpressionCollection;
}
namespace UIComponents {
// Registered by name and handed back; the toolkit gives it no behaviour.
class IUIComponent {
public:
    virtual ~IUIComponent() {}
};
} // namespace UIComponents

namespace UIWidgets {

class ViewCourse;
class ViewLayer;
class ViewHolder;

class IGUISystem {
public:
    virtual ~IGUISystem() {}
    virtual ModelFramework::IModelDataCollection* modelDataCollection() const = 0;
    virtual Expression::IExpressionCollection* expressionCollection() const = 0;
    virtual jerr_t sendOpenViewEvent(const QString& viewName, const QMap<QString, QVariant>& options, bool post) = 0;
    virtual jerr_t sendRefreshViewEvent(const QString& viewName, bool post) = 0;
    virtual jerr_t sendCloseViewEvent(const QString& layerName, const QString& viewName, bool post) = 0;
    virtual jerr_t sendNotificationEvent(const QMap<QString, QVariant>& informations, const QString& layerName,
                                         const QString& viewName, bool post) = 0;
    virtual jerr_t getComponent(UIComponents::IUIComponent*& component, const QString& name) const = 0;
    virtual QVariant getCondition(const QString& name, bool* ok) const = 0;
    virtual ViewCourse& viewCourse(unsigned index) const = 0;
    virtual ViewCourse& viewCourse(const QString& name) const = 0;
    virtual ViewLayer& viewLayer(const QString& layerName) const = 0;
    virtual ViewCourse& layerToCourse(const QString& layerName) const = 0;
    virtual ViewCourse& viewToCourse(const QString& viewName) const = 0;
    virtual ViewLayer& viewToLayer(const QString& viewName) const = 0;
    virtual ViewHolder* viewHolder(const QString& viewName) const = 0;
};

} // namespace UIWidgets

#endif
