// The items of one preference group: ON buttons bound to their parameters,
// plus what a table cannot say: the help-language, delay-scale and frame-rate
// menus, the three [Home] buttons that make one mode, the RTA offset field
// and the auto-select items a rack does not have.
#ifndef TAVRINGUI_SETTING_WIDGET_SETTINGPREFERENCE_H
#define TAVRINGUI_SETTING_WIDGET_SETTINGPREFERENCE_H

#include <QPointer>
#include <QStringList>

#include "TavrinGUI/Widget_PopupMenu.h"
#include "UI/GUIWidget/PABase.h"

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

// Only pointers to these types appear in the declarations below, so a source file that calls
// through them has to include their own headers.
class Widget_FocusableLabel;
class Widget_PopupMenu;

class Widget_SettingPreference : public UIWidgets::PABase {
    Q_OBJECT
public:
    // The values are written out and run from 0 without gaps. TYPE_NUM is one past the last group
    // and is a count, not a group that can be shown.
    enum PreferenceType : unsigned int {
        TYPE_AUTO_CH_SELECT = 0,
        TYPE_CONFIRMATION = 1,
        TYPE_HELP = 2,
        TYPE_KEY_FUNCTION = 3,
        TYPE_OTHERS = 4,
        TYPE_NUM = 5
    };
    // HOME_BUTTONS sizes m_homeButtons, so it is not a valid argument for homeButton(), which
    // indexes the array without a range check.
    enum HomeButton { HOME_CH_STRIP = 0, HOME_FADER = 1, HOME_SELECTED_CH = 2, HOME_BUTTONS = 3 };

    Widget_SettingPreference(UIWidgets::PAWidget* parent, PreferenceType type);
    ~Widget_SettingPreference() override;

    static QString getPreferenceTitle(PreferenceType type);
    unsigned int refresh();
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

    QStringList getDelayScaleList() const;
    QStringList getDelayFrameList() const;
    QString getDelayScaleDisplayName(unsigned int value) const;
    QString getDelayFrameDisplayName(unsigned int value) const;
    unsigned int getDelayScaleMMSValue(unsigned int position) const;
    unsigned int getDelayFrameMMSValue(unsigned int position) const;
    unsigned int getCurrentHomeKeyMMSValue() const;
    // A stored mode as the buttons show it (above 6: 5).
    static unsigned int homeMode(unsigned int stored) { return stored > 6 ? 5u : stored; }

    PreferenceType type() const { return m_type; }
    UIWidgets::PAButton* homeButton(HomeButton which) const { return m_homeButtons[which]; }
    Widget_FocusableLabel* rtaOffset() const { return m_rtaOffset; }
    Widget_PopupMenu* popup() const { return m_popup; }

signals:
    // moc records the signature as it is spelled, so a string-based SIGNAL() connection has to
    // write TAVRIN::Widget_FocusableLabel* with its namespace as well.
    void requestWeightKeyboard(TAVRIN::Widget_FocusableLabel* pLabel);

public slots:
    void showPopup(UIWidgets::PAButton* pButton);
    void selectHelpLangPopup(int32_t selectedIndex);
    void selectDelayScalePopup(int32_t selectedIndex);
    void selectDelayFramePopup(int32_t selectedIndex);
    void releaseHomeKeyButton(UIWidgets::PAButton* pButton);

private:
    unsigned int setConditionAutoChSelect();
    unsigned int updateHelpLangButton();
    unsigned int updateHomeKeyButtons();
    unsigned int updateDelayScaleButton();
    unsigned int updateDelayFrameButton();
    Widget_PopupMenu* createPopup(UIWidgets::PAButton* pButton, const QStringList& list);
    void makeRtaOffsetField();

    // Held as the enum it was built with; type() hands it back unchanged.
    PreferenceType m_type;
    // A QPointer turns null by itself when the menu is destroyed, so test popup() before each use
    // and do not keep the raw pointer. Converting it needs the complete class, hence the menu's
    // full header above.
    QPointer<Widget_PopupMenu> m_popup;
    // The button pointers and m_rtaOffset start as null, so code shared between the groups must
    // test them before use.
    UIWidgets::PAButton* m_helpButton = nullptr;
    UIWidgets::PAButton* m_scaleButton = nullptr;
    UIWidgets::PAButton* m_frameButton = nullptr;
    UIWidgets::PAButton* m_homeButtons[HOME_BUTTONS] = {nullptr, nullptr, nullptr};
    Widget_FocusableLabel* m_rtaOffset = nullptr;
    QStringList m_helpLanguages;
};

}  // namespace TAVRIN

#endif
