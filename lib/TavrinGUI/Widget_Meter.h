// The console's level meter: reads one value of the meter pool and takes
// its size, scale, hold and over indicator from one of 24 meter kinds.
#ifndef TAVRINGUI_WIDGET_METER_H
#define TAVRINGUI_WIDGET_METER_H

#include <QPoint>
#include <QString>

#include "TavrinCore/TavrinMeterPool.h"
#include "UI/GUIWidget/PAMeter.h"

namespace TAVRIN {

class Widget_Meter : public UIWidgets::PAMeter {
    Q_OBJECT
public:
    // KIND_NUM is the number of kinds, not a kind. The fixed underlying type lets setKind cast the
    // unnamed numbers 1 to 23 to this enum.
    enum KindEnum : unsigned int { KIND_NONE = 0, KIND_NUM = 24 };

    // One row of the kind table. It must stay a plain aggregate, since the rows are written as
    // brace lists in field order.
    struct TableInfo {
        const unsigned short* table;
        unsigned int count;
        // Turns the over indicator on; its pictures also need a bar image name containing "_fg".
        bool overflow;
        bool hold;
        int width;
        int height;
        // Zero or negative: -13 in offsetY adds 13 pixels above the bar.
        int offsetX;
        int offsetY;
        // False for a row with a scale but no fixed size, in which case the caller's size is used.
        bool isComplete() const { return table != nullptr && count != 0 && width != 0 && height != 0; }
    };

    class TavrinMeterAccessor : public UIWidgets::PAMeter::IPAMeterAccessor {
    public:
        TavrinMeterAccessor(TavrinMeterPool::METER_KIND kind, TavrinMeterPool::METERING_POINT point, int index);
        TavrinMeterAccessor(const TavrinMeterAccessor& other) = default;
        TavrinMeterAccessor& operator=(const TavrinMeterAccessor& other) = default;
        int getMeterValueDB() override;
        unsigned char getMeterValue() override;
        unsigned char getHoldMeterValue() override;
        TavrinMeterPool::METER_KIND kind() const { return m_kind; }
        TavrinMeterPool::METERING_POINT point() const { return m_point; }
        unsigned int category() const { return m_category; }
        unsigned int index() const { return m_index; }

    private:
        TavrinMeterPool::METER_KIND m_kind;
        TavrinMeterPool::METERING_POINT m_point;
        // Derived from kind and point in the constructor; the pool is read by this and m_index
        // alone.
        unsigned int m_category;
        unsigned int m_index;
    };

    Widget_Meter(QWidget* parent, TavrinMeterPool::METER_KIND kind, TavrinMeterPool::METERING_POINT point,
                 unsigned int index);

    unsigned int setMeterAccessor(const TavrinMeterAccessor& accessor);
    const TavrinMeterAccessor& meterAccessor() const { return m_accessor; }
    unsigned int setKind(KindEnum kind, int x, int y, int width, int height);
    unsigned int setKind(unsigned int kind, int x, int y, int width, int height);
    static const TableInfo* getTableInfo(unsigned int kind);

    QPoint contentOffset() const { return m_contentOffset; }
    const QString& overImage() const { return m_overImage; }
    const QString& notOverImage() const { return m_notOverImage; }

    QRect meterRect(const QRect& rect) override;
    void paintOverflow(QPainter& painter, const QRect& rect, bool overflow) override;

private:
    // The base meter reads through this object's address, so assign to it rather than replace it.
    TavrinMeterAccessor m_accessor;
    // The kind's offset with its sign turned: an offsetY of -13 is stored as 13.
    QPoint m_contentOffset;
    // Empty until setKind derives it, and an empty name draws nothing.
    QString m_overImage;
    QString m_notOverImage;
};

}  // namespace TAVRIN

#endif
