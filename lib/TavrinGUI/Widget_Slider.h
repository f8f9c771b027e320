// The console's slider: faders, pans, balance and graphic-EQ controls, with
// a focus type that selects how the knob, background and focus are painted.
#ifndef TAVRINGUI_WIDGET_SLIDER_H
#define TAVRINGUI_WIDGET_SLIDER_H

#include <QTimeLine>

#include "UI/GUIWidget/PASlider2.h"

namespace TAVRIN {

class Widget_Slider : public UIWidgets::PASlider2 {
    Q_OBJECT
public:
    enum FocusType : uint32_t {
        FOCUS_NONE = 0,
        FOCUS_KNOB = 1,
        FOCUS_OWNER = 2,  // graphic-EQ faders paint their own focus knob
        FOCUS_PAN = 3,
        FOCUS_NAME_PLATE_PAN = 4,
        FOCUS_KNOB2 = 5,
        FOCUS_EDITOR_STRIP = 6,
        FOCUS_FADER = 7
    };
    // The user-level operation code of encoder writes.
    static const unsigned char kEncoderOperation = 36;

    Widget_Slider(QWidget* parent, unsigned int scrollWaitTime, FocusType type);

    unsigned int setFocusType(FocusType type)
    {
        m_focusType = type;
        return 0;
    }
    unsigned int setNominal(bool on)
    {
        m_nominal = on;
        return 0;
    }
    unsigned int setBalanceMode(bool on)
    {
        m_balance = on;
        return 0;
    }
    FocusType focusType() const { return m_focusType; }
    bool nominal() const { return m_nominal; }
    bool balanceMode() const { return m_balance; }
    bool panelEncoderTick(UIWidgets::HUIEncoderEvent* event) override;

signals:
    void focuced(TAVRIN::Widget_Slider& widget, bool focusIn);
    void paintSliderFocusKnob(TAVRIN::Widget_Slider& widget, QPainter& painter, QRect knobRect);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintBackground(QPainter& painter) override;
    void paintKnob(QPainter& painter, const QRect& rect) override;

private:
    void drawKnobState(QPainter& painter, const QRect& knob);
    void drawImageAt(QPainter& painter, const QPoint& at, const char* name);

    FocusType m_focusType;
    bool m_balance;
    bool m_nominal;
    QTimeLine m_focusTimeLine;
};

}  // namespace TAVRIN

#endif
