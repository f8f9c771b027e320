// Maintenance page for the screen: a grey ramp, still and moving colour
// bars, the style fonts and the channel icons in three sizes. A press in
// the left or right half steps back or on through the seven patterns.
#ifndef TAVRINGUI_SETUP_VIEW_TESTLCD_H
#define TAVRINGUI_SETUP_VIEW_TESTLCD_H

#include <QTimer>

#include "UI/GUISystem/View.h"

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class View_TestLcd : public UIWidgets::View {
    Q_OBJECT
public:
    static constexpr int kPatterns = 7;
    static constexpr int kMovingBars = 2;
    static constexpr int kFrameMs = 30;

    View_TestLcd(UIWidgets::ViewInfo& info, QWidget* parent);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventClose() override;

    int pattern() const { return m_pattern; }
    int frame() const { return m_frame; }
    const QTimer& timer() const { return m_timer; }

public slots:
    void onTimer();
    void paintButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void pressButton(UIWidgets::PAButton* button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer m_timer;
    int m_pattern;
    int m_frame;
};

}  // namespace TAVRIN

#endif
