// The strip that slides up when one of the four user-defined knobs of the
// panel is turned or pressed: a tip for each knob, the knobs' events
// passed on to them, down again three seconds after the last or on a click.
// The editor builds no layer for it.
#ifndef TAVRINGUI_MAIN_VIEW_USERDEFINEDKNOBTIP_H
#define TAVRINGUI_MAIN_VIEW_USERDEFINEDKNOBTIP_H

#include <QList>

#include "UI/GUISystem/View.h"

class QEvent;
class QPropertyAnimation;

namespace TAVRIN {

class Widget_KnobTipItem;

class View_UserDefinedKnobTip : public UIWidgets::View {
    Q_OBJECT
public:
    static constexpr int kCloseMs = 3000;
    static constexpr int kSlideMs = 200;
    static constexpr unsigned int kKnobs = 4;

    View_UserDefinedKnobTip(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_UserDefinedKnobTip() override;

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventOpened() override;
    jerr_t eventClose() override;
    jerr_t eventClosed() override;
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    bool panelEncoderTick(UIWidgets::HUIEncoderEvent* event) override;
    bool panelButtonPress(UIWidgets::HUIButtonEvent* event) override;
    bool panelButtonHold(UIWidgets::HUIButtonEvent* event) override;
    bool panelButtonRepeat(UIWidgets::HUIButtonEvent* event) override;
    bool panelButtonRelease(UIWidgets::HUIButtonEvent* event) override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

    unsigned int constructKnobTipItem(unsigned int index);
    bool isPopupKnob(unsigned int index) const;
    bool isPopupKnob(const QMap<QString, QVariant>& options) const;
    unsigned int setPopup(bool up);
    unsigned int startOpenAnimation(bool up);
    unsigned int startPopup();
    unsigned int panelEvent(QEvent* event);
    unsigned int deleteTimer(int& timerId);

    Widget_KnobTipItem* item(unsigned int index) const { return index < kKnobs ? m_Items[int(index)] : nullptr; }
    bool isPoppedUp() const { return m_PoppedUp; }
    int closeTimerId() const { return m_CloseTimer; }
    QPropertyAnimation* animation() const { return m_Slide; }

protected:
    void timerEvent(QTimerEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The knob's assignment texts: function, first and second parameter.
    QString assignment(unsigned int knob, unsigned int which) const;
    void restartCloseTimer();
    void requestClose();

    int m_CloseTimer;
    QPropertyAnimation* m_Slide;
    QList<Widget_KnobTipItem*> m_Items;
    bool m_PoppedUp;
};

}  // namespace TAVRIN

#endif
