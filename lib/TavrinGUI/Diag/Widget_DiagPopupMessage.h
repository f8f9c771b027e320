// A message over the self-diagnosis view with one button whose meaning
// follows the pop-up type (abort an operation, break a measurement,
// acknowledge a notice), or none for a notice the view closes itself.
#ifndef TAVRINGUI_DIAG_WIDGET_DIAGPOPUPMESSAGE_H
#define TAVRINGUI_DIAG_WIDGET_DIAGPOPUPMESSAGE_H

#include <cstdint>

#include "TavrinGUI/Diag/DiagPopupCommon.h"
#include "UI/GUISystem/LocalPopup.h"

namespace UIWidgets {
class PAButton;
class PALabel;
}  // namespace UIWidgets

namespace TAVRIN {

class Widget_DiagPopupMessage : public UIWidgets::LocalPopup {
    Q_OBJECT
public:
    Widget_DiagPopupMessage(UIWidgets::View& view, const QRect& rect);

    unsigned int setMessage(const QString& message);
    unsigned int setPopupType(DiagPopupType type);
    unsigned int setButton1Title(const QString& title);
    unsigned int setCommandId(unsigned int commandId);
    unsigned int setCommandName(const QString& name);
    DiagPopupType popupType() const { return m_popupType; }
    unsigned int commandId() const { return m_commandId; }

signals:
    void signalPopupType(DiagPopupType type, uint32_t commandId);
    void signalPopupResult(uint32_t result);

public slots:
    void paintBase(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void pressButton(UIWidgets::PAButton* pButton);

protected:
    void mousePressEvent(QMouseEvent*) override {}
    bool panelEncoderTick(UIWidgets::HUIEncoderEvent* event) override;
    bool panelButtonPress(UIWidgets::HUIButtonEvent* event) override;
    bool panelButtonRelease(UIWidgets::HUIButtonEvent* event) override;

private:
    UIWidgets::PAWidget* m_base;
    UIWidgets::PALabel* m_message;
    UIWidgets::PAButton* m_button1;
    DiagPopupType m_popupType;
    unsigned int m_commandId;
    QString m_commandName;
};

}  // namespace TAVRIN

Q_DECLARE_METATYPE(TAVRIN::DiagPopupType)

#endif
