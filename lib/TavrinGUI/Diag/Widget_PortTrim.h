// A maintenance page of port trims: one knob per input port, or per output,
// and "Reset All" through a confirmation.
#ifndef TAVRINGUI_DIAG_WIDGET_PORTTRIM_H
#define TAVRINGUI_DIAG_WIDGET_PORTTRIM_H

#include <QString>

#include "TavrinCore/TavrinProductInfo.h"
#include "UI/GUIWidget/PAWidget.h"

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class Widget_PortTrim : public UIWidgets::PAWidget {
    Q_OBJECT
public:
    Widget_PortTrim(QWidget* parent, TavrinProductInfo::ProductType type, const QString& portType);
    ~Widget_PortTrim() override;

    static unsigned int getInputPortNum(TavrinProductInfo::ProductType type);
    unsigned int portNum() const { return m_portNum; }
    const QString& portType() const { return m_portType; }

    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    // A panel knob turns the knob that has the keyboard focus.
    bool panelEncoderTick(UIWidgets::HUIEncoderEvent* event) override;

public slots:
    void releaseButton(UIWidgets::PAButton* button);
    void encoderKnob(UIWidgets::PAWidget& knob, UIWidgets::HUIEncoderEvent& event, bool& consumed);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TavrinProductInfo::ProductType m_productType;
    QString m_portType;
    unsigned int m_portNum;
};

}  // namespace TAVRIN

#endif
