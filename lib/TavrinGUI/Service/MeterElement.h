// One meter drawn by its owner rather than by a widget of its own: the level
// bar from the meter pool over its background, the peak-hold line, the round
// over indicator and the position line of a fader. The owner places it,
// chooses its images and calls the draw operations from its paint handler.
#ifndef TAVRINGUI_SERVICE_METERELEMENT_H
#define TAVRINGUI_SERVICE_METERELEMENT_H

#include <QRect>
#include <QRectF>
#include <Qt>

#include "TavrinCore/TavrinMeterPool.h"
#include "UI/GUIWidget/PaintStateInfo.h"

class QPainter;

namespace ModelFramework {
class IModelData;
}

namespace TAVRIN {

class MeterElement {
public:
    static const unsigned int MeterMaxValue = 126;
    static const unsigned int MeterOverFlow = 127;
    static const char* const DefaultColor;

    // The element's source in the meter pool.
    class MeterAccessor {
    public:
        MeterAccessor(TavrinMeterPool::METER_KIND kind, TavrinMeterPool::METERING_POINT point, unsigned int index);
        unsigned char getMeter() const;
        unsigned char getHoldMeter() const;
        bool isSigmaClipped() const;

        TavrinMeterPool::METER_KIND kind;
        TavrinMeterPool::METERING_POINT point;
        unsigned int category;
        unsigned int index;
    };

    // The owner's faders: the model data of a fader key, or null.
    class IFaderAccessor {
    public:
        virtual ~IFaderAccessor() {}
        virtual ModelFramework::IModelData* getFaderModelData(int faderKey) = 0;
    };

    MeterElement(IFaderAccessor* faderAccessor, TavrinMeterPool::METER_KIND kind,
                 TavrinMeterPool::METERING_POINT point, unsigned int index, int faderKey);
    virtual ~MeterElement() {}

    // Only the text's pointer is kept: it must outlive the element.
    unsigned int setStateBar(UIWidgets::PaintStateInfo::ImageType type, const char* image);
    unsigned int setBackground(UIWidgets::PaintStateInfo::ImageType type, const char* image);
    unsigned int setSigmaMeterImage(const QRect& rect, UIWidgets::PaintStateInfo::ImageType type, const char* image);

    void setOrientation(Qt::Orientation orientation) { m_orientation = orientation; }
    Qt::Orientation orientation() const { return m_orientation; }
    unsigned int setReverse(bool reverse)
    {
        m_reverse = reverse;
        return 0;
    }
    bool reverse() const { return m_reverse; }
    unsigned int setResolution(unsigned int resolution)
    {
        m_resolution = resolution;
        return 0;
    }
    unsigned int resolution() const { return m_resolution; }

    // Where the meter and the fader line are drawn, in the owner's painter.
    void setRect(const QRect& rect) { m_rect = rect; }
    const QRect& rect() const { return m_rect; }
    // An optional pixel length per meter value; null or 0 for none.
    void setLevelTable(const unsigned short* table, unsigned int count)
    {
        m_levelTable = table;
        m_levelCount = count;
    }
    void setHoldShown(bool shown) { m_holdShown = shown; }
    bool holdShown() const { return m_holdShown; }
    const MeterAccessor& meterAccessor() const { return m_accessor; }

    unsigned int getMeterValue() const;
    unsigned int getHoldMeterValue() const;
    int convertMeterToPixel(int range, unsigned int level) const;
    QRect calcBarRect(const QRect& rect, unsigned int level) const;
    // The two-pixel far end of the hold bar.
    QRect holdRect(unsigned int hold) const;
    unsigned int holdIndicate(QPainter& painter, unsigned int hold) const;
    unsigned int drawImageRect(QPainter& painter, const QRectF& target, const UIWidgets::PaintStateInfo& state,
                               float level) const;
    unsigned int drawMeter(QPainter& painter);
    unsigned int drawSigmaMeter(QPainter& painter);
    unsigned int drawFader(QPainter& painter);
    // The fader line's y and width for a fader's model data; false when it
    // has no line (no range to place it in).
    bool faderLine(const ModelFramework::IModelData& fader, int& y, int& width) const;

private:
    IFaderAccessor* m_faderAccessor;
    int m_faderKey;
    QRect m_rect;
    UIWidgets::PaintStateInfo m_bar;
    UIWidgets::PaintStateInfo m_background;
    MeterAccessor m_accessor;
    const unsigned short* m_levelTable;
    unsigned int m_levelCount;
    Qt::Orientation m_orientation;
    bool m_reverse;
    unsigned int m_resolution;
    QRect m_sigmaRect;
    UIWidgets::PaintStateInfo m_sigma;
    bool m_holdShown;
};

}  // namespace TAVRIN

#endif
