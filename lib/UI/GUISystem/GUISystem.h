// The spine of the touch-screen GUI: knows every course, layer and view
// holder, carries out open, refresh, close and notification requests in its
// event handler, and routes panel events.
#ifndef UI_GUISYSTEM_GUISYSTEM_H
#define UI_GUISYSTEM_GUISYSTEM_H

#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>

#include "UI/GUISystem/IGUISystem.h"

namespace Performance {
// Only stored: nothing in the toolkit reads it.
class IProbe {
public:
    virtual ~IProbe() {}
};
} // namespace Performance

namespace UIWidgets {

class HUIEncoderEvent;
class HUIPotentiometerEvent;
class HUITouchSenseEvent;
class HUIButtonEvent;
class GUIEvent;
// Progress items are refused by the base GUI system.
class ProgressItem;

class GUISystem : public QObject, public IGUISystem {
    Q_OBJECT
public:
    GUISystem(ModelFramework::IModelDataCollection& models, Expression::IExpressionCollection& expressions);
    ~GUISystem() override {}

    ModelFramework::IModelDataCollection* modelDataCollection() const override { return m_Models; }
    Expression::IExpressionCollection* expressionCollection() const override { return m_Expressions; }
    jerr_t sendOpenViewEvent(const QString& viewName, const QMap<QString, QVariant>& options, bool post) override;
    jerr_t sendRefreshViewEvent(const QString& viewName, bool post) override;
    jerr_t sendCloseViewEvent(const QString& layerName, const QString& viewName, bool post) override;
    jerr_t sendNotificationEvent(const QMap<QString, QVariant>& informations, const QString& layerName,
                                 const QString& viewName, bool post) override;
    jerr_t getComponent(UIComponents::IUIComponent*& component, const QString& name) const override;
    QVariant getCondition(const QString& name, bool* ok) const override;
    ViewCourse& viewCourse(unsigned index) const override;
    ViewCourse& viewCourse(const QString& name) const override;
    ViewLayer& viewLayer(const QString& layerName) const override;
    ViewCourse& layerToCourse(const QString& layerName) const override;
    ViewCourse& viewToCourse(const QString& viewName) const override;
    ViewLayer& viewToLayer(const QString& viewName) const override;
    ViewHolder* viewHolder(const QString& viewName) const override;

    virtual jerr_t addProgress(ProgressItem&) { return 0x80000000u; }
    virtual jerr_t runProgress() { return 0x80000000u; }
    virtual jerr_t viewOpened(const QString&, const QString&) { return 0; }
    virtual jerr_t viewClosed(const QString&, const QString&) { return 0; }
    virtual bool panelEncoderTick(HUIEncoderEvent*) { return false; }
    virtual bool panelPotentiometerChange(HUIPotentiometerEvent*) { return false; }
    virtual bool panelTouchSense(HUITouchSenseEvent*) { return false; }
    virtual bool panelTouchSenseTimeout(HUITouchSenseEvent*) { return false; }
    virtual bool panelButtonPress(HUIButtonEvent*) { return false; }
    virtual bool panelButtonHold(HUIButtonEvent*) { return false; }
    virtual bool panelButtonRepeat(HUIButtonEvent*) { return false; }
    virtual bool panelButtonRelease(HUIButtonEvent*) { return false; }
    virtual jerr_t sortAllViewOrder(ViewCourse& course);
    virtual jerr_t getCloseLayerList(QStringList&, const QString&) { return 0; }

    jerr_t addCourse(ViewCourse& course);
    jerr_t addViewHolder(ViewHolder& holder) { return addViewHolder(&holder); }
    jerr_t addViewHolder(ViewHolder* holder);
    jerr_t registComponent(UIComponents::IUIComponent& component, const QString& name);
    jerr_t installProbe(Performance::IProbe* probe)
    {
        m_Probe = probe;
        return 0;
    }
    jerr_t finalize()
    {
        m_Finalized = true;
        return 0;
    }
    ViewHolder* viewOnLayer(const QString& layerName) const;

    jerr_t openView(const QString& viewName, const QMap<QString, QVariant>& options);
    jerr_t refreshView(const QString& viewName);
    jerr_t closeView(const QString& layerName, const QString& viewName);
    jerr_t notification(const QMap<QString, QVariant>& informations, const QString& layerName,
                        const QString& viewName);

    bool event(QEvent* event) override;

private:
    jerr_t request(GUIEvent* posted, GUIEvent& immediate, bool post);
    bool routePanelEvent(QEvent* event);
    bool ownPanelHandler(QEvent* event);

    Performance::IProbe* m_Probe = nullptr;
    ModelFramework::IModelDataCollection* m_Models;
    Expression::IExpressionCollection* m_Expressions;
    QList<ViewCourse*> m_Courses;
    QMap<QString, ViewHolder*> m_Holders;
    QMap<QString, UIComponents::IUIComponent*> m_Components;
    bool m_Finalized = false;
};

} // namespace UIWidgets

#endif
