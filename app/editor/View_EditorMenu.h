// The console's MENU pop-up kept open beside the screen: up to ten buttons
// showing the context menu of the page in front, each invoking its item as
// choosing it in the console's menu does.
#ifndef APP_EDITOR_VIEW_EDITORMENU_H
#define APP_EDITOR_VIEW_EDITORMENU_H

#include <QList>
#include <QPointer>

#include "View_EditorPanel.h"

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class TavrinContextMenu;
class TavrinView;

class View_EditorMenu : public View_EditorPanel {
    Q_OBJECT
public:
    static const int kButtons = 10;

    View_EditorMenu(UIWidgets::ViewInfo& info, QWidget* parent);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;
    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;
    unsigned int reconstructMenu(const QString& viewName);
    unsigned int updateMenu();
    // The menu shown now; null when none is, or its page is gone.
    TavrinContextMenu* shownMenu() const;
    const QList<UIWidgets::PAButton*>& buttons() const { return m_buttons; }

public slots:
    void paintButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

private:
    TavrinContextMenu* m_menu;
    // The page the menu belongs to: a page closed for good takes its menu along.
    QPointer<TavrinView> m_menuOwner;
    QList<UIWidgets::PAButton*> m_buttons;
};

} // namespace TAVRIN

#endif
