// The assignment pop-ups of a user-defined key, knob or the foot switch:
// three pickers (function, parameter 1, parameter 2) over the catalogue of
// the control's kind, matched to the stored assignment; OK writes it.
#ifndef TAVRINGUI_SETTING_VIEW_SETTINGUSERDEFINEDCORE_H
#define TAVRINGUI_SETTING_VIEW_SETTINGUSERDEFINEDCORE_H

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimeLine>

#include "TavrinGUI/Entry/View_AbstractIncoming.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_Picker.h"

namespace UIWidgets {
class HUIButtonEvent;
class PAWidget;
}  // namespace UIWidgets

namespace TAVRIN {

class Util_userDefinedCore;
class Widget_Picker;

class View_SettingUserDefinedCore : public View_AbstractIncoming {
    Q_OBJECT
public:
    static constexpr int kFocusBarTop = 117;
    static constexpr int kFocusBarOffset = 9;
    enum PopupKind : unsigned int { POPUP_KEY = 0, POPUP_KNOB = 1, POPUP_FOOT_SWITCH = 2 };
    // The header label and the three column titles of a pop-up of that kind.
    static const TavrinWidgetFactory::WidgetData* popupRows(PopupKind kind);

    View_SettingUserDefinedCore(UIWidgets::ViewInfo& info, QWidget* parent, Util_userDefinedCore& catalogue,
                                const TavrinWidgetFactory::WidgetData* rows, int functionCount,
                                unsigned int titleCount, const char** titleImages);
    ~View_SettingUserDefinedCore() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventOpened() override;
    jerr_t eventClose() override;
    jerr_t eventClosed() override;
    unsigned int setDefaultFocus() override;

    unsigned int controlIndex() const { return m_index; }
    int selectedFunc() const { return m_func; }
    int selectedParam1() const { return m_param1; }
    int selectedParam2() const { return m_param2; }
    Widget_Picker* pickerFunc() const { return m_pickers[0]; }
    Widget_Picker* pickerParam1() const { return m_pickers[1]; }
    Widget_Picker* pickerParam2() const { return m_pickers[2]; }
    Widget_Picker* focusedPicker() const { return m_focused; }
    UIWidgets::PAWidget* focusBar() const { return m_focusBar; }
    unsigned int setFocusedPicker(Widget_Picker* picker);

public slots:
    virtual void selectedPickerFunc(int32_t index);
    virtual void selectedPickerParam1(int32_t index);
    virtual void selectedPickerParam2(int32_t index);
    virtual void pickerPanelButton(UIWidgets::PAWidget& widget, UIWidgets::HUIButtonEvent& event, bool& isConsumed);
    virtual void paintFocusBar(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    virtual void mouseTitle(UIWidgets::PAWidget& widget, QMouseEvent& event, bool& returnConsumed);

protected:
    void paintEvent(QPaintEvent* event) override;
    unsigned int onDone() override;
    // The placeholder's template with the bank and this control.
    bool replacePlaceholder(QString& address, const char* placeholder, const char* pattern) const;
    // The picker after this one in the cycle function, parameter 1, parameter 2.
    Widget_Picker* nextPicker(Widget_Picker* picker) const;
    bool hasKeyboardFocus(Widget_Picker* picker) const;

private:
    QString storedText(unsigned int index) const;
    unsigned int writeText(unsigned int index, const QString& text);

    Util_userDefinedCore& m_catalogue;
    int m_functionCount;
    unsigned int m_titleCount;
    const char** m_titleImages;
    unsigned int m_index;
    Widget_Picker* m_pickers[3];
    QPointer<Widget_Picker> m_focused;
    int m_func;
    int m_param1;
    int m_param2;
    // The choice the last refresh matched: OK writes only what moved away from it.
    int m_matched[3];
    UIWidgets::PAWidget* m_focusBar;
    QTimeLine m_pulse;
    QList<Widget_Picker*> m_pickerList;
};

}  // namespace TAVRIN

#endif
