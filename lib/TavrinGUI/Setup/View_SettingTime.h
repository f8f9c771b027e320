// The console's local time as an analogue clock, and the way to the date
// and time pop-up.
#ifndef TAVRINGUI_SETUP_VIEW_SETTINGTIME_H
#define TAVRINGUI_SETUP_VIEW_SETTINGTIME_H

#include <QPoint>
#include <QPointer>

#include "TavrinGUI/View_AbstractSetting.h"
#include "UI/GUIWidget/PAWidget.h"

class QPainter;

namespace TAVRIN {

class View_SettingTime : public View_AbstractSetting {
    Q_OBJECT
public:
    static constexpr int kRepaintMs = 200;
    static constexpr int kHourHandLength = 50;
    static constexpr int kMinuteHandLength = 75;

    View_SettingTime(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SettingTime() override;

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventClose() override;
    jerr_t eventRefresh() override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

    // Where a hand for a fraction of a turn ends: 0 straight up, clockwise.
    static QPoint handEnd(const QPoint& centre, float fraction, int length);
    static float hourFraction(unsigned int hour, unsigned int minute);
    static float minuteFraction(unsigned int minute, unsigned int second);
    static float secondFraction(unsigned int second);
    // Draws the face and hands for a time into a widget's rectangle.
    static void drawClock(QPainter& painter, const QRect& rect, unsigned int hour, unsigned int minute,
                          unsigned int second);

    int repaintTimerId() const { return m_timerId; }
    UIWidgets::PAWidget* clock() const { return m_clock; }

public slots:
    void releaseButton(UIWidgets::PAButton* button);
    void paintClock(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    int m_timerId;
    QPointer<UIWidgets::PAWidget> m_clock;
};

}  // namespace TAVRIN

#endif
