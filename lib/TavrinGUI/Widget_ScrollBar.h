// The console's scroll bar: its knob shows how much of a buddy scroll
// area's content is visible, follows the area's offset and moves the area
// when dragged.
#ifndef TAVRINGUI_WIDGET_SCROLLBAR_H
#define TAVRINGUI_WIDGET_SCROLLBAR_H

#include <QPointer>

#include "UI/GUIWidget/PAScrollArea.h"
#include "UI/GUIWidget/PASlider2.h"

namespace TAVRIN {

class Widget_ScrollBar : public UIWidgets::PASlider2 {
    Q_OBJECT
public:
    static const int kMinimumKnob = 30;

    Widget_ScrollBar(QWidget* parent, unsigned int scrollWaitTime, const QRect& geometry,
                     Qt::Orientation orientation, int knobSize, UIWidgets::PAScrollArea* buddy);

    unsigned int setKnobSize(int size);
    int knobSize() const { return orientation() == Qt::Vertical ? knobWidth() : knobHeight(); }
    // The knob's extent along the bar (0 while it is disabled).
    int knobLength() const { return orientation() == Qt::Vertical ? knobHeight() : knobWidth(); }
    unsigned int updateKnobSize();
    unsigned int setBuddy(UIWidgets::PAScrollArea* area);
    UIWidgets::PAScrollArea* buddy() const { return m_buddy; }

public slots:
    void offsetChangedFromBuddy();
    void contentResizedBuddy();
    void offsetChangedOwn();

protected:
    void paintBackground(QPainter& painter) override;
    void paintKnob(QPainter& painter, const QRect& rect) override;

private:
    void connectBuddy();

    QPointer<UIWidgets::PAScrollArea> m_buddy;
};

}  // namespace TAVRIN

#endif
