// The context menu of the current console view: up to ten icon buttons in
// one or two columns at the right edge of the screen, over a dimmed
// screen. Its items belong to the view it was opened for.
#ifndef TAVRINGUI_CONFIRMATION_VIEW_CONTEXTMENU_H
#define TAVRINGUI_CONFIRMATION_VIEW_CONTEXTMENU_H

#include <QPointer>

#include "UI/GUISystem/View.h"
#include "UI/GUISystem/ViewHolder.h"

class QMouseEvent;
class QPaintEvent;

namespace UIWidgets {
class PAButton;
class PAWidget;
}  // namespace UIWidgets

namespace TAVRIN {

class TavrinContextMenu;
class TavrinView;

class View_ContextMenu : public UIWidgets::View {
    Q_OBJECT
public:
    enum : int { BUTTON_COUNT = 10, ROWS = 5 };

    View_ContextMenu(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_ContextMenu() override;

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;
    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;
    unsigned int close();

    // The menu shown now; null while closed or once its view is gone.
    TavrinContextMenu* currentMenu() const;
    UIWidgets::PAButton* button(int index) const;

    // The console view an open names in "_CurrentView", or null.
    static TavrinView* menuOwner(const UIWidgets::IGUISystem& system, const QMap<QString, QVariant>& options);

public slots:
    void mouseBase(UIWidgets::PAWidget& widget, QMouseEvent& event, bool& consumed);
    void pressedButton(UIWidgets::PAButton* pButton);
    void paintButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TavrinContextMenu* m_menu;
    // The menu lives in its view: a view deleted while its menu is shown
    // must not leave the menu pointing into it.
    QPointer<QObject> m_owner;
    UIWidgets::PAWidget* m_base;
    UIWidgets::PAButton* m_buttons[BUTTON_COUNT];
};

class ViewHolder_ContextMenu : public UIWidgets::ViewHolder {
    Q_OBJECT
public:
    ViewHolder_ContextMenu(QObject* parent, const char* layerName, const char* viewName, bool keepInstance)
        : UIWidgets::ViewHolder(parent, layerName, viewName, keepInstance)
    {
    }
    bool canOpen(const QMap<QString, QVariant>& options) const override;
    bool canClose() const override { return true; }
    UIWidgets::View* createInstance(QWidget* parent) override;
};

}  // namespace TAVRIN

#endif
