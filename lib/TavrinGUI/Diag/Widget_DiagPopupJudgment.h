// A FAIL/PASS question over a diagnosis view; for the product-type check
// the model name stands in the gap of the question in a large font.
#ifndef TAVRINGUI_DIAG_WIDGET_DIAGPOPUPJUDGMENT_H
#define TAVRINGUI_DIAG_WIDGET_DIAGPOPUPJUDGMENT_H

#include <cstdint>

#include "TavrinGUI/Diag/DiagPopupCommon.h"
#include "UI/GUISystem/LocalPopup.h"

namespace UIWidgets {
class PAButton;
class PALabel;
}  // namespace UIWidgets

namespace TAVRIN {

// For each question, set the command id first and the message second, since the message is laid
// out according to the id. The selection also persists from one question to the next unless it is
// set again.
class Widget_DiagPopupJudgment : public UIWidgets::LocalPopup {
    Q_OBJECT
public:
    // The command id that switches setMessage to the two-label layout.
    static constexpr uint32_t kProductTypeCommand = 9;

    Widget_DiagPopupJudgment(UIWidgets::View& view, const QRect& rect);

    // Takes the full text for ordinary commands, but only the product name when the id is
    // kProductTypeCommand.
    unsigned int setMessage(const QString& message);
    unsigned int setSelButton(unsigned char button);
    unsigned int setCommandId(unsigned int commandId);
    unsigned int setCommandName(const QString& name);
    unsigned char selButton() const { return m_selButton; }
    unsigned int commandId() const { return m_commandId; }
    bool isProductTypeWide() const { return m_isProductTypeWide; }

signals:
    // The result is 1 for PASS and 0 for FAIL.
    void signalPopupResult(uint32_t result, uint32_t commandId);

public slots:
    void paintBase(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void pressButton(UIWidgets::PAButton* pButton);

protected:
    // Empty override, so the base class's press handling does not run.
    void mousePressEvent(QMouseEvent*) override {}
    bool panelEncoderTick(UIWidgets::HUIEncoderEvent* event) override;
    bool panelButtonPress(UIWidgets::HUIButtonEvent* event) override;
    bool panelButtonRelease(UIWidgets::HUIButtonEvent* event) override;

private:
    UIWidgets::PAButton* selectedButton() const;
    void widen(int sign);

    UIWidgets::PAWidget* m_base;
    UIWidgets::PAButton* m_fail;
    UIWidgets::PAButton* m_pass;
    // 1 is FAIL, 2 is PASS, and other values select nothing.
    unsigned char m_selButton;
    unsigned int m_commandId;
    QString m_commandName;
    // True while the product-type labels have their widened geometry; it must change together with
    // each widen call, or the shifts would accumulate.
    bool m_isProductTypeWide;
};

}  // namespace TAVRIN

#endif
