// A page of the console screen: a parameter-bound widget with open,
// refresh, close and notification hooks.
#ifndef UI_GUISYSTEM_VIEW_H
#define UI_GUISYSTEM_VIEW_H

#include <QMap>
#include <QRect>
#include <QVariant>

#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUIWidget/PAWidget.h"

namespace UIWidgets {

class ViewInfo;

class View : public PAWidget {
    Q_OBJECT
public:
    View(ViewInfo& info, QWidget* parent);

    virtual jerr_t openView(const QRect& rect, const QMap<QString, QVariant>& options);
    virtual jerr_t refreshView();
    virtual jerr_t closeView();
    virtual jerr_t notification(const QMap<QString, QVariant>& informations);
    virtual jerr_t eventOpen(const QRect&, const QMap<QString, QVariant>&) { return RES_NONE; }
    virtual jerr_t eventRefresh() { return RES_NONE; }
    virtual jerr_t eventOpened() { return RES_NONE; }
    virtual jerr_t eventClose() { return RES_NONE; }
    virtual jerr_t eventClosed() { return RES_NONE; }
    virtual jerr_t eventNotification(const QMap<QString, QVariant>&) { return RES_NONE; }
    bool multiParameter() const override { return true; }

    ViewInfo& viewInfo() const { return m_Info; }
    IGUISystem& getGUISystem() const;
    QVariant getCondition(const QString& name, bool* ok) const { return getGUISystem().getCondition(name, ok); }
    jerr_t getComponent(UIComponents::IUIComponent*& component, const QString& name) const
    {
        return getGUISystem().getComponent(component, name);
    }

public slots:
    jerr_t opened();
    jerr_t closed();

private:
    ViewInfo& m_Info;
};

} // namespace UIWidgets

#endif
