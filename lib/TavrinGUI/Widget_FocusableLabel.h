// The console's text box: shows its parameter's text, takes the focus when
// touched, pulses a focus frame while focused, steps its parameter with the
// encoder and reports a second touch (for a keyboard).
#ifndef TAVRINGUI_WIDGET_FOCUSABLELABEL_H
#define TAVRINGUI_WIDGET_FOCUSABLELABEL_H

#include <QTimeLine>

#include "UI/GUIWidget/PALabel.h"

namespace TAVRIN {

class Widget_FocusableLabel : public UIWidgets::PALabel {
    Q_OBJECT
public:
    enum FRAME_STATE : unsigned int { FRAME_STATE_0 = 0, FRAME_STATE_1 = 1, FRAME_STATE_2 = 2, FRAME_STATE_NUM = 3 };
    struct BG_IMAGE_INFO {
        QString bgImage;
        QString bgImageHandled;
        UIWidgets::PaintStateInfo::ImageType bgImageType = UIWidgets::PaintStateInfo::None;
        QString frameImage;
        QString frameImageHandled;
        UIWidgets::PaintStateInfo::ImageType frameImageType = UIWidgets::PaintStateInfo::None;
    };
    static const int kTextInset = 20;

    explicit Widget_FocusableLabel(UIWidgets::PAWidget* parent);

    unsigned int setFrameBgImage(unsigned int state, const BG_IMAGE_INFO& info);
    unsigned int changeFrameState(FRAME_STATE state);
    FRAME_STATE frameState() const { return m_frameState; }
    const BG_IMAGE_INFO& frameBgImage(unsigned int state) const { return m_images[state < 3 ? state : 0]; }
    QString title() const override;
    bool panelEncoderTick(UIWidgets::HUIEncoderEvent* event) override;
    // The frame's opacity factor now: 1.0 down to 0.3 and back every 2 s.
    double focusFrameFactor() const { return 0.3 + 0.7 * (1.0 - m_focusTimeLine.currentValue()); }
    bool isPulsing() const { return m_focusTimeLine.state() == QTimeLine::Running; }

signals:
    void releasedOnFocus(TAVRIN::Widget_FocusableLabel* pLabel);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_pressedOnFocus;
    FRAME_STATE m_frameState;
    BG_IMAGE_INFO m_images[FRAME_STATE_NUM];
    QTimeLine m_focusTimeLine;
    UIWidgets::ParameterAccessor m_accessor;
};

}  // namespace TAVRIN

#endif
