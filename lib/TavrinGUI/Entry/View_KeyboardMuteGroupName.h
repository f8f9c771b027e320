// Names the mute group that the mute-group assignment page shows. The name
// is written on every change of the entry; step buttons move through the
// nameable groups 2 to 5, and Close ends it.
#ifndef TAVRINGUI_ENTRY_VIEW_KEYBOARDMUTEGROUPNAME_H
#define TAVRINGUI_ENTRY_VIEW_KEYBOARDMUTEGROUPNAME_H

#include "TavrinGUI/Entry/View_AbstractIncoming.h"

namespace TAVRIN {

class View_KeyboardMuteGroupName : public View_AbstractIncoming {
    Q_OBJECT
public:
    View_KeyboardMuteGroupName(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_KeyboardMuteGroupName() override;

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    unsigned int setDefaultFocus() override;
    unsigned int updateFocus(QWidget& widget) override;
    Widget_LineEdit* entry() const { return m_lineEdit; }
    Widget_SoftKeyboard* keyboard() const { return m_softKeyboard; }
    UIWidgets::PAWidget* plate() const { return m_plate; }

public slots:
    void releasedChIncDecButton(UIWidgets::PAButton* pButton);
    void paintChInDecButtonEvent(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void textChangedEvent(QString text);

private:
    unsigned int constructView();
    unsigned int setCurMuteGroupName();
    unsigned int changedGroupId();
    unsigned int makeMuteGroupButtonPlate();

    UIWidgets::PAWidget* m_top;
    UIWidgets::PAWidget* m_plate;
    unsigned int m_plateGroup;
    Widget_LineEdit* m_lineEdit;
    Widget_SoftKeyboard* m_softKeyboard;
};

}  // namespace TAVRIN

#endif
