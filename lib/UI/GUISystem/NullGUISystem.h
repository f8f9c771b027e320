// The do-nothing GUI system handed out where no real one is reachable.
#ifndef UI_GUISYSTEM_NULLGUISYSTEM_H
#define UI_GUISYSTEM_NULLGUISYSTEM_H

#include "UI/GUISystem/IGUISystem.h"

namespace UIWidgets {

class NullGUISystem : public IGUISystem {
public:
    static NullGUISystem& getInstance();

    ModelFramework::IModelDataCollection* modelDataCollection() const override { return nullptr; }
    Expression::IExpressionCollection* expressionCollection() const override { return nullptr; }
    jerr_t sendOpenViewEvent(const QString&, const QMap<QString, QVariant>&, bool) override { return 0; }
    jerr_t sendRefreshViewEvent(const QString&, bool) override { return 0; }
    jerr_t sendCloseViewEvent(const QString&, const QString&, bool) override { return 0; }
    jerr_t sendNotificationEvent(const QMap<QString, QVariant>&, const QString&, const QString&, bool) override
    {
        return 0;
    }
    // Nothing is registered here: "not found", so callers never take a null component for success.
    jerr_t getComponent(UIComponents::IUIComponent*& component, const QString&) const override
    {
        component = nullptr;
        return ERR_NOT_FOUND;
    }
    QVariant getCondition(const QString&, bool*) const override { return QVariant(); }
    ViewCourse& viewCourse(unsigned) const override;
    ViewCourse& viewCourse(const QString&) const override;
    ViewLayer& viewLayer(const QString&) const override;
    ViewCourse& layerToCourse(const QString&) const override;
    ViewCourse& viewToCourse(const QString&) const override;
    ViewLayer& viewToLayer(const QString&) const override;
    ViewHolder* viewHolder(const QString&) const override { return nullptr; }

private:
    NullGUISystem() {}
};

} // namespace UIWidgets

#endif
