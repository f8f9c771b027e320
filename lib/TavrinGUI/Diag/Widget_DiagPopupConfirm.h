// A CANCEL/OK question over the self-diagnosis view.
#ifndef TAVRINGUI_DIAG_WIDGET_DIAGPOPUPCONFIRM_H
#define TAVRINGUI_DIAG_WIDGET_DIAGPOPUPCONFIRM_H

#include <cstdint>

#include "TavrinGUI/Diag/DiagPopupCommon.h"
#include "UI/GUISystem/LocalPopup.h"

namespace UIWidgets {
class PAButton;
class PALabel;
}  // namespace UIWidgets

namespace TAVRIN {

// Reusable between questions: the type, message and selection persist until set again, and
// pressing a button resets none of them.
class Widget_DiagPopupConfirm : public UIWidgets::LocalPopup {
    Q_OBJECT
public:
    // Confirm type whose OK waits, disabled, until the owner hides it.
    static constexpr uint32_t kConfirmInitAllMemory = 1;

    Widget_DiagPopupConfirm(UIWidgets::View& view, const QRect& rect);

    // Returns 0 on success and 0x80000000 when the message label was not found.
    unsigned int setMessage(const QString& message);
    unsigned int setDisableAllButton(bool disable);
    // Takes 1 for CANCEL or 2 for OK; other values are stored unchecked and select no button.
    unsigned int setSelButton(unsigned char button);
    unsigned int setConfirmType(unsigned int type);
    unsigned char selButton() const { return m_selButton; }
    unsigned int confirmType() const { return m_confirmType; }

signals:
    // The result is 1 for OK and 0 for CANCEL, and confirmType is the value last given to
    // setConfirmType.
    void signalPopupConfirm(uint32_t result, uint32_t confirmType);

public slots:
    void paintBase(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void pressButton(UIWidgets::PAButton* pButton);

protected:
    // Left empty so that the base class's press handling does not run for this popup.
    void mousePressEvent(QMouseEvent*) override {}
    bool panelEncoderTick(UIWidgets::HUIEncoderEvent* event) override;
    bool panelButtonPress(UIWidgets::HUIButtonEvent* event) override;
    bool panelButtonRelease(UIWidgets::HUIButtonEvent* event) override;

private:
    UIWidgets::PAButton* selectedButton() const;

    // This and the three child pointers below stay null when the build fails.
    UIWidgets::PAWidget* m_base;
    UIWidgets::PALabel* m_message;
    UIWidgets::PAButton* m_cancel;
    UIWidgets::PAButton* m_ok;
    unsigned char m_selButton;
    unsigned int m_confirmType;
};

}  // namespace TAVRIN

#endif
