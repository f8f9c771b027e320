// Brightness of the screen, panel, channel names and colours in two banks,
// and the power-saving time of the selected bank. The widgets are bound to
// "#SEL_BANK", which follows the bank selection.
#ifndef TAVRINGUI_SETUP_VIEW_SETTINGBRIGHTNESS_H
#define TAVRINGUI_SETUP_VIEW_SETTINGBRIGHTNESS_H

#include <QMap>
#include <QPointer>
#include <QStringList>

#include "TavrinGUI/Setup/View_AbstractUserSetting.h"
#include "TavrinGUI/Widget_PopupMenu.h"
#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {


// makePowerSavingMap() fills the map and list that the time lookups and the popup read, so it has
// to run before them; the constructor takes care of that.
class View_SettingBrightness : public View_AbstractUserSetting {
    Q_OBJECT
public:
    // Also the result when a name is unknown or no model data is present.
    static constexpr unsigned short kNever = 65535;

    View_SettingBrightness(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SettingBrightness() override;

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;
    unsigned int setDefaultFocus() override;
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    unsigned int getBookmarkTitle(QString& title) const override;

    unsigned int makePowerSavingMap();
    unsigned int updatePowerSavingTimeButton();
    QString getPowerSavingTimeStr(unsigned short seconds) const;
    unsigned short getPowerSavingTime(const QString& name) const;
    unsigned short getCurrentPowerSavingTime() const;
    unsigned int showPowerSavingTimePopup();

    UIWidgets::PAButton* powerSavingButton() const { return m_powerSavingButton; }
    // Null until the popup is first opened and again once it has been destroyed, so callers must
    // check it.
    Widget_PopupMenu* powerSavingMenu() const { return m_powerSavingMenu; }
    const QStringList& powerSavingNames() const { return m_powerSavingNames; }

public slots:
    void releasePowerSavingTimeButton(UIWidgets::PAButton* button);
    void selectPowerSavingTimePopup(int32_t index);

private:
    // Translates names to seconds and back; its order is by text and does not match the menu.
    QMap<QString, unsigned short> m_powerSavingMap;
    // The names in menu order; the index a popup reports is an index into this list.
    QStringList m_powerSavingNames;
    QPointer<UIWidgets::PAButton> m_powerSavingButton;
    // A QPointer, so it becomes null by itself if the popup is destroyed elsewhere.
    QPointer<Widget_PopupMenu> m_powerSavingMenu;
};

}  // namespace TAVRIN

#endif
