// Base of every console view: closes the context menu on each open and
// close, hides pop-up menus on recalls and project changes, and carries the
// view's context menu, bookmark answers, module type, close guard and
// default focus rule.
#ifndef TAVRINGUI_TAVRINVIEW_H
#define TAVRINGUI_TAVRINVIEW_H

#include "TavrinGUI/TavrinContextMenu.h"
#include "UI/GUISystem/View.h"

namespace TAVRIN {

class TavrinGUISystem;

class TavrinView : public UIWidgets::View {
    Q_OBJECT
public:
    TavrinView(UIWidgets::ViewInfo& info, QWidget* parent);
    ~TavrinView() override;

    virtual bool hasContextMenu() const { return false; }
    virtual TavrinContextMenu* getContextMenu() { return &m_contextMenu; }
    virtual unsigned int refreshContextMenu();
    virtual bool isBookmarkable() const { return true; }
    virtual unsigned int getBookmarkTitle(QString& title) const
    {
        title = objectName();
        return 0;
    }
    virtual unsigned int getBookmarkOptions(QMap<QString, QVariant>&) const { return 0; }
    virtual bool isClosable() { return true; }
    virtual bool isCurrentFocusedView() const;
    virtual unsigned int setDefaultFocus();
    virtual unsigned int updateFocus(QWidget& widget);
    virtual unsigned int getModuleType() const;
    virtual unsigned int enableClose() { return 0; }

    QWidget* getApplicationFocusWidget() const;

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;
    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;

protected:
    TavrinGUISystem* tavrinGUISystem() const;

private:
    TavrinContextMenu m_contextMenu;
};

}  // namespace TAVRIN

#endif
