// The console's plain label: a title too wide for the label is shortened
// with ".." at rest and scrolls through the label while its marquee runs.
#ifndef TAVRINGUI_WIDGET_LABEL_H
#define TAVRINGUI_WIDGET_LABEL_H

#include <QTimeLine>

#include "UI/GUIWidget/PALabel.h"

namespace TAVRIN {

class Widget_Label : public UIWidgets::PALabel {
    Q_OBJECT
public:
    enum AnimationType : unsigned int { ANIMATION_NONE = 0, ANIMATION_SCROLL = 1 };
    // Gap between two passes of the marquee, in pixels.
    static const int kMarqueeGap = 50;

    explicit Widget_Label(QWidget* parent);

    void setTitle(const QString& title) override;
    void setTitleFontId(unsigned int id) override;
    unsigned addState(const JVariant& value, UIWidgets::PaintStateInfo::ImageType type,
                      const char* background) override;
    unsigned int updateTitleWidth();
    unsigned int startAnimation(AnimationType type);
    unsigned int stopAnimation();
    unsigned int resetAnimation();
    double getTimeLineValue() const { return m_timeLine.currentValue(); }
    unsigned int setTimeLineValue(double value);
    bool isAnimating() const { return m_timeLine.state() == QTimeLine::Running; }

    const QString& elidedTitle() const { return m_elidedTitle; }
    int titleWidth() const { return m_titleWidth; }
    AnimationType animationType() const { return m_animationType; }
    int timeLineDuration() const { return m_timeLine.duration(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_elidedTitle;
    AnimationType m_animationType;
    int m_titleWidth;
    QTimeLine m_timeLine;
    UIWidgets::PaintStateInfo::ImageType m_backgroundType;
    const char* m_background;
};

}  // namespace TAVRIN

#endif
