// The SETUP page: sixteen buttons that open the system and mixer setup
// pages, and the phantom-power master, switched only through its
// confirmation. The editor greys out the pages it does not offer; on a
// console the clock's button follows the logged-in user's rights.
#ifndef TAVRINGUI_SETUP_VIEW_SETTINGMENU_H
#define TAVRINGUI_SETUP_VIEW_SETTINGMENU_H

#include "TavrinGUI/View_AbstractSetting.h"

class QMouseEvent;

namespace UIWidgets {
class PAButton;
class PAWidget;
}  // namespace UIWidgets

namespace TAVRIN {

class View_SettingMenu : public View_AbstractSetting {
    Q_OBJECT
public:
    static const char* const kCurrentUserAddress;
    static const char* const kPhantomMasterAddress;

    View_SettingMenu(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SettingMenu() override;

    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    unsigned int getBookmarkTitle(QString& title) const override;
    unsigned int setDefaultFocus() override;

    unsigned int updateWidgetsStatus();
    // The page a tag opens; empty for tags that open none.
    static QString viewForTag(unsigned int tag);

public slots:
    void pressButton(UIWidgets::PAButton* pButton);
    void paintButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void mousePhantomMaster(UIWidgets::PAWidget& widget, QMouseEvent& event, bool& returnConsumed);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace TAVRIN

#endif
