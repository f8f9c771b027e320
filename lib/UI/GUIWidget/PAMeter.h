// A level meter: a bar over a background, with a peak-hold mark and an
// overflow frame, polled from a meter accessor on a repaint timer.
#ifndef UI_GUIWIDGET_PAMETER_H
#define UI_GUIWIDGET_PAMETER_H

#include "UI/GUIWidget/PAWidget.h"
#include "UI/GUIWidget/PaintStateInfo.h"

namespace UIWidgets {

class PAMeter : public PAWidget {
    Q_OBJECT
public:
    static const unsigned IntervalDisable = 0;
    static const unsigned MeterMaxValue = 126;
    static const unsigned MeterOverFlow = 127;
    static const char* const DefaultBarColor;

    class IPAMeterAccessor {
    public:
        virtual ~IPAMeterAccessor() {}
        virtual int getMeterValueDB() = 0;
        virtual unsigned char getMeterValue() = 0;
        virtual unsigned char getHoldMeterValue() = 0;
    };

    explicit PAMeter(QWidget* parent);
    ~PAMeter() override;

    void setMeterAccessor(IPAMeterAccessor* accessor) { m_Accessor = accessor; }
    void attachTable(const unsigned short* table, unsigned size)
    {
        m_Table = table;
        m_TableSize = size;
    }
    void setOrientation(Qt::Orientation orientation) { m_Orientation = orientation; }
    Qt::Orientation orientation() const { return m_Orientation; }
    void setReverse(bool on) { m_Reverse = on; }
    bool reverse() const { return m_Reverse; }
    void setResolution(unsigned resolution) { m_Resolution = resolution; }
    unsigned resolution() const { return m_Resolution; }
    void setHoldOn(bool on) { m_HoldOn = on; }
    void setOverflowOn(bool on) { m_OverflowOn = on; }
    bool overflowOn() const { return m_OverflowOn; }
    void setStateBar(PaintStateInfo::ImageType type, const char* image);
    // The bar image given to setStateBar, or null.
    const char* barImage() const { return m_BarState.background; }
    void setBackground(PaintStateInfo::ImageType type, const char* image);
    unsigned setInterval(unsigned ms);
    unsigned interval() const { return m_Interval; }
    unsigned startMeter();
    unsigned stopMeter();
    bool isTimerRunning() const { return m_Timer != 0; }
    // Whether the value, hold or enabled state differ from those last
    // painted: a refresh repaints a meter only then.
    bool isShownValueChanged() const;

    unsigned getMeterValue() const;
    unsigned getHoldMeterValue() const;
    int getMeterValueDB() const;
    QRect calcBarRect(const QRect& area, unsigned value) const;
    int convertMeterToPixel(int length, unsigned value) const;

    virtual void paintContents(QPainter& painter, const QRect& rect);
    virtual QRect meterRect(const QRect& rect) { return rect; }
    virtual void paintHold(QPainter& painter, unsigned hold);
    virtual void paintOverflow(QPainter& painter, const QRect& rect, bool overflow);

protected:
    // What paintContents shows is kept for isShownValueChanged: a drawing
    // of its own records it here.
    void noteShownValue();

    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    unsigned startTimerIfRunning();
    void stopTimer();
    void drawImageRect(QPainter& painter, const QRect& target, const PaintStateInfo& state, int value);

    PaintStateInfo m_BarState;
    PaintStateInfo m_BackgroundState;
    IPAMeterAccessor* m_Accessor = nullptr;
    const unsigned short* m_Table = nullptr;
    unsigned m_TableSize = 0;
    bool m_Running = true;
    Qt::Orientation m_Orientation = Qt::Vertical;
    bool m_Reverse = false;
    unsigned m_Interval = 30;
    unsigned m_Resolution = 0;
    int m_Timer = 0;
    bool m_HoldOn = true;
    bool m_OverflowOn = false;
    unsigned m_ShownValue = ~0u;
    unsigned m_ShownHold = ~0u;
    bool m_ShownEnabled = true;
};

} // namespace UIWidgets

#endif
