// The setup page of the user-defined keys, knobs and foot switch: what each
// control of the selected banks is assigned, and the way to its pop-up.
#ifndef TAVRINGUI_SETTING_VIEW_SETTINGUSERDEFINED_H
#define TAVRINGUI_SETTING_VIEW_SETTINGUSERDEFINED_H

#include <QPointer>

#include "TavrinGUI/Setup/View_AbstractUserSetting.h"

namespace UIWidgets {
class PAButton;
class PAWidget;
}  // namespace UIWidgets

namespace TAVRIN {

class View_SettingUserDefined : public View_AbstractUserSetting {
    Q_OBJECT
public:
    // The first three values are the page numbers kept in the tab parameter. TAB_UNREAD lies
    // outside them, so it matches no panel and no notice.
    enum Tab : unsigned int { TAB_KEYS = 0, TAB_KNOBS = 1, TAB_FOOT_SWITCH = 2, TAB_UNREAD = 255 };
    // Also the sizes of the tag groups in the source file; a change here needs matching tags,
    // geometry entries and rows there.
    enum { KEY_COUNT = 6, KNOB_COUNT = 4 };

    View_SettingUserDefined(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SettingUserDefined() override;

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    bool isBookmarkable() const override { return true; }
    unsigned int getBookmarkTitle(QString& title) const override;
    unsigned int getBookmarkOptions(QMap<QString, QVariant>& options) const override;
    unsigned int setDefaultFocus() override;

    // The page last read by setShowHidePage, or TAB_UNREAD before that; it does not ask the model.
    unsigned int currentTabPage() const { return m_tabPage; }
    // May be null, as may the two below, if the panel was not created or has been destroyed.
    UIWidgets::PAWidget* keyPanel() const { return m_keyPanel; }
    UIWidgets::PAWidget* knobPanel() const { return m_knobPanel; }
    UIWidgets::PAWidget* footSwitchPanel() const { return m_footPanel; }

public slots:
    void releaseButtonSetup(UIWidgets::PAButton* button);
    void paintEventKeyTitle(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintEventKnobTitle(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintEventFootSwTitle(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void mouseEventKeyLabel(UIWidgets::PAWidget& widget, QMouseEvent& event, bool& returnConsumed);
    void mouseEventKnobLabel(UIWidgets::PAWidget& widget, QMouseEvent& event, bool& returnConsumed);
    void mouseEventFootSwLabel(UIWidgets::PAWidget& widget, QMouseEvent& event, bool& returnConsumed);

private:
    unsigned int setShowHidePage();
    void constructWidget();
    // The stored texts of one control: Function, Parameter1, Parameter2, Option
    // (pattern: bank, control, field).
    QStringList storedAssignment(const char* pattern, unsigned int bank, unsigned int control, bool withOption) const;
    // Both arrays need three entries, in the order function, parameter 1, parameter 2. The sizes
    // written here are not enforced, because array parameters are passed as pointers.
    void showTexts(UIWidgets::PAWidget* panel, unsigned int tags[3], const QString texts[3]);
    // Static, since it works on the panel and event passed in and needs nothing from the page.
    static void forward(UIWidgets::PAWidget* panel, unsigned int buttonTag, QMouseEvent& event);

    // Written by setShowHidePage after construction, and read by modelValueChanged and both
    // bookmark methods.
    unsigned int m_tabPage;
    // QPointer turns null when the panel is destroyed, so the null checks before use also cover a
    // panel deleted early.
    QPointer<UIWidgets::PAWidget> m_keyPanel;
    QPointer<UIWidgets::PAWidget> m_knobPanel;
    QPointer<UIWidgets::PAWidget> m_footPanel;
};

}  // namespace TAVRIN

#endif
