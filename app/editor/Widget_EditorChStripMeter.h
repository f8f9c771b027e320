// One meter of an editor strip fader: a hidden meter widget that holds its
// source in the meter pool and a colour bar drawn once at its size; the
// fader paints it.
#ifndef APP_EDITOR_WIDGET_EDITORCHSTRIPMETER_H
#define APP_EDITOR_WIDGET_EDITORCHSTRIPMETER_H

#include "TavrinGUI/Widget_Meter.h"

class QPixmap;

namespace TAVRIN {

class Widget_EditorChStripMeter : public Widget_Meter {
    Q_OBJECT
public:
    // Lit height of each meter value in 49ths of the meter.
    static const unsigned short kScale[128];
    static const unsigned int kScaleSteps = 49;
    // Pixels above the bar kept for the over indication.
    static const int kOverHeight = 6;

    Widget_EditorChStripMeter(QWidget* parent, TavrinMeterPool::METER_KIND kind,
                              TavrinMeterPool::METERING_POINT point, unsigned int channel);
    ~Widget_EditorChStripMeter() override;

    void setUsed(bool used) { m_used = used; }
    bool isUsed() const { return m_used; }
    bool isValueChanged() const;
    unsigned char lastValue() const { return m_lastValue; }
    void resizeMeterCache(const QSize& size);
    const QPixmap* colorBar() const { return m_colorBar; }

    void paintContents(QPainter& painter, const QRect& rect) override;
    unsigned int paintBackground(QPainter& painter, const QRect& rect);

    // Offset from the top of a meter of that height to the mark of a level
    // (dB below full scale).
    static unsigned int convertMeterToPos(unsigned int height, unsigned int level);

private:
    bool m_used;
    unsigned char m_lastValue;
    QPixmap* m_colorBar;
};

} // namespace TAVRIN

#endif
