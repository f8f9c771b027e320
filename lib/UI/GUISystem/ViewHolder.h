// Stands for one named view: creates its widget on demand and keeps its
// ViewInfo across openings.
#ifndef UI_GUISYSTEM_VIEWHOLDER_H
#define UI_GUISYSTEM_VIEWHOLDER_H

#include <new>

#include <QMap>
#include <QObject>
#include <QRect>
#include <QVariant>

#include "UI/GUISystem/ViewInfo.h"

class QWidget;

namespace UIWidgets {

class IGUISystem;
class View;

class ViewHolder : public QObject {
    Q_OBJECT
public:
    ViewHolder(QObject* parent, const char* layerName, const char* viewName, bool keepInstance);
    ~ViewHolder() override;

    virtual bool canOpen(const QMap<QString, QVariant>& options) const;
    virtual bool canClose() const { return true; }
    virtual View* createInstance(QWidget* parent);

    jerr_t initialize(IGUISystem& system);
    IGUISystem& getGUISystem() const;
    ViewInfo& viewInfo() { return m_ViewInfo; }
    const ViewInfo& viewInfo() const { return m_ViewInfo; }
    View* view() const { return m_View; }
    QSize viewOriginalSize() const { return m_ViewInfo.viewOriginalSize(); }
    bool keepInstance() const { return m_KeepInstance; }
    jerr_t getViewInstance();
    jerr_t openView(const QRect& rect, const QMap<QString, QVariant>& options);
    jerr_t refreshView();
    jerr_t closeView();
    jerr_t notification(const QMap<QString, QVariant>& informations);

public slots:
    void instanceDestroyed(QObject* object);

private:
    IGUISystem* m_System = nullptr;
    ViewInfo m_ViewInfo;
    bool m_KeepInstance;
    View* m_View = nullptr;
};

template <class T>
class DefaultViewHolder : public ViewHolder {
public:
    DefaultViewHolder(QObject* parent, const char* layerName, const char* viewName, bool keepInstance)
        : ViewHolder(parent, layerName, viewName, keepInstance)
    {
    }
    View* createInstance(QWidget* parent) override { return new (std::nothrow) T(viewInfo(), parent); }
};

} // namespace UIWidgets

#endif
