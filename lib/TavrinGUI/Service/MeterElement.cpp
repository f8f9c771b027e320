/*
 * Paints a meter into a rectangle of its owner's painter from readings that a shared pool
 * singleton supplies at the moment of drawing. Levels are capped, turned into a pixel length and
 * then into a bar rectangle, from which the bar and, when switched on, the hold line are made. The
 * same conversion picks the matching slice of a bar picture. The owner sets the rectangle and
 * images before it calls the draw operations; the fader line needs a separate call and takes its
 * position from the owner's model data.
 */
#include "TavrinGUI/Service/MeterElement.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPixmap>

#include "ModelFramework/IModelData.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "UI/GUIWidget/StyleCollection.h"
#include "dbgc/dbgc_stdapi.h"

namespace TAVRIN {

namespace {

// Single-precision value rounded half up, as the meters of the console do.
int halfUp(float value)
{
    // The sum is made in double: 0.49999997f plus 0.5 in float would round up to 1, here it stays
    // below and gives 0. The cast cuts towards zero, so 2.5 gives 3 and 2.4 gives 2.
    return static_cast<int>(static_cast<double>(value) + 0.5);
}

float asFloat(const JVariant& value)
{
    return value.toFloat(nullptr);
}

}  // namespace

const char* const MeterElement::DefaultColor = "#B5E61D";

MeterElement::MeterAccessor::MeterAccessor(TavrinMeterPool::METER_KIND k, TavrinMeterPool::METERING_POINT p,
                                           unsigned int i)
    : kind(k), point(p), category(TavrinMeterPool::getCategory(k, p)), index(i)
{
}

unsigned char MeterElement::MeterAccessor::getMeter() const
{
    return TavrinMeterPool::getInstance().getData(category, index);
}

unsigned char MeterElement::MeterAccessor::getHoldMeter() const
{
    return TavrinMeterPool::getInstance().getHoldData(category, index);
}

bool MeterElement::MeterAccessor::isSigmaClipped() const
{
    return TavrinMeterPool::getInstance().isSigmaClipped(kind, index);
}

MeterElement::MeterElement(IFaderAccessor* faderAccessor, TavrinMeterPool::METER_KIND kind,
                           TavrinMeterPool::METERING_POINT point, unsigned int index, int faderKey)
    : m_faderAccessor(faderAccessor),
      m_faderKey(faderKey),
      m_accessor(kind, point, index),
      m_levelTable(nullptr),
      m_levelCount(0),
      m_orientation(Qt::Vertical),
      m_reverse(false),
      m_resolution(0),
      m_holdShown(false)
{
}

unsigned int MeterElement::setStateBar(UIWidgets::PaintStateInfo::ImageType type, const char* image)
{
    m_bar.imageType = type;
    m_bar.image = image;
    return 0;
}

unsigned int MeterElement::setBackground(UIWidgets::PaintStateInfo::ImageType type, const char* image)
{
    m_background.imageType = type;
    m_background.image = image;
    return 0;
}

unsigned int MeterElement::setSigmaMeterImage(const QRect& rect, UIWidgets::PaintStateInfo::ImageType type,
                                              const char* image)
{
    m_sigmaRect = rect;
    m_sigma.imageType = type;
    m_sigma.image = image;
    return 0;
}

unsigned int MeterElement::getMeterValue() const
{
    const unsigned int value = m_accessor.getMeter();
    // 127 is let through as the overflow reading, above full scale at 126; a raw 200 becomes 127.
    // The hold value stops at 126.
    return value > MeterOverFlow ? MeterOverFlow : value;
}

unsigned int MeterElement::getHoldMeterValue() const
{
    const unsigned int value = m_accessor.getHoldMeter();
    return value > MeterMaxValue ? MeterMaxValue : value;
}

int MeterElement::convertMeterToPixel(int range, unsigned int level) const
{
    int result = 0;
    if (m_levelTable != nullptr && m_levelCount > 0) {
        // A level past the table takes its last entry: with 100 entries, level 120 reads entry 99.
        const int t = level < m_levelCount ? m_levelTable[level] : m_levelTable[m_levelCount - 1];
        if (range < t) {
            (void)dbgPrintf("*** PAMeter : attached table is wrong!!\n");
            result = range;
        } else {
            result = t;
        }
    } else if (level >= MeterMaxValue) {
        result = range;
    } else {
        if (m_resolution >= 1 && m_resolution <= MeterMaxValue) {
            const float r = static_cast<float>(m_resolution);
            // Snaps the level to one of m_resolution steps. With 10 steps, level 60 gives
            // halfUp(4.76) = 5 and becomes 63, so a range of 200 yields 100 pixels instead of 95.
            const int q = halfUp(r * static_cast<float>(level) / static_cast<float>(MeterMaxValue));
            level = static_cast<unsigned int>(static_cast<float>(q) * static_cast<float>(MeterMaxValue) / r);
        }
        result = halfUp(static_cast<float>(range) * static_cast<float>(level) / static_cast<float>(MeterMaxValue));
    }
    if (m_reverse) {
        // Reversed, the length is that of the part not reached: with a range of 200, 200 pixels at
        // level 0 and none at full scale.
        result = result < range ? range - result : 0;
    }
    return result;
}

QRect MeterElement::calcBarRect(const QRect& rect, unsigned int level) const
{
    if (m_orientation == Qt::Vertical) {
        // The level mark stays in place when reversed. Without a table, height 200 and level 63
        // make the bar cover rows 100 to 199 of the rectangle, reversed rows 0 to 99.
        const int b = convertMeterToPixel(rect.height(), level);
        return QRect(rect.left(), rect.top() + (m_reverse ? 0 : rect.height() - b), rect.width(), b);
    }
    const int b = convertMeterToPixel(rect.width(), level);
    return QRect(rect.left() + (m_reverse ? rect.width() - b : 0), rect.top(), b, rect.height());
}

QRect MeterElement::holdRect(unsigned int hold) const
{
    QRect r = calcBarRect(m_rect, hold);
    // QRect edges are inclusive, so moving one edge to a distance of 1 from the other leaves two
    // pixels: a bar starting at row 100 is cut to rows 100 and 101.
    if (m_orientation == Qt::Vertical) {
        if (m_reverse) {
            r.setTop(r.bottom() - 1);
        } else {
            r.setBottom(r.top() + 1);
        }
    } else if (m_reverse) {
        r.setRight(r.left() + 1);
    } else {
        r.setLeft(r.right() - 1);
    }
    return r;
}

unsigned int MeterElement::holdIndicate(QPainter& painter, unsigned int hold) const
{
    painter.fillRect(holdRect(hold), QColor(0, 255, 255));
    return 0;
}

unsigned int MeterElement::drawImageRect(QPainter& painter, const QRectF& target,
                                         const UIWidgets::PaintStateInfo& state, float level) const
{
    if (state.imageType != UIWidgets::PaintStateInfo::Image) {
        painter.fillRect(target, QColor(QString::fromLatin1(state.image != nullptr ? state.image : "")));
        return 0;
    }
    QPixmap buffer;
    const QPixmap& image = UIWidgets::StyleCollection::getInstance().getImage(
        buffer, QString::fromLatin1(state.image != nullptr ? state.image : ""));
    if (image.isNull()) {
        painter.fillRect(target, QColor(QString::fromLatin1(DefaultColor)));
    } else if (level < 0.0f) {
        painter.drawPixmap(target, image, QRectF(image.rect()));
    } else {
        // Only the slice for this level is copied, cut by the same rule as the target, so a
        // picture of the meter's size is uncovered by the bar and not squeezed into it. A negative
        // level takes the whole picture instead.
        painter.drawPixmap(target, image, QRectF(calcBarRect(image.rect(), static_cast<unsigned int>(level))));
    }
    return 0;
}

unsigned int MeterElement::drawMeter(QPainter& painter)
{
    // Both readings are taken once before painting, so the bar's length and its picture slice
    // agree even if the pool changes meanwhile. The background goes first because the bar and hold
    // line lie on it.
    const unsigned int level = getMeterValue();
    const unsigned int hold = getHoldMeterValue();
    (void)drawImageRect(painter, QRectF(m_rect), m_background, -1.0f);
    (void)drawImageRect(painter, QRectF(calcBarRect(m_rect, level)), m_bar, static_cast<float>(level));
    if (m_holdShown) {
        (void)holdIndicate(painter, hold);
    }
    return 0;
}

unsigned int MeterElement::drawSigmaMeter(QPainter& painter)
{
    const bool clipped = m_accessor.isSigmaClipped();
    if (m_sigma.imageType == UIWidgets::PaintStateInfo::Image && m_sigma.image != nullptr) {
        QPixmap buffer;
        const QPixmap& image =
            UIWidgets::StyleCollection::getInstance().getImage(buffer, QString::fromLatin1(m_sigma.image));
        if (!image.isNull()) {
            painter.drawPixmap(QRectF(m_sigmaRect), image, QRectF(image.rect()));
        }
    }
    const QColor colour =
        clipped ? QColor(Qt::red) : QColor(QString::fromLatin1(m_background.image != nullptr ? m_background.image : ""));
    // The painter belongs to the owner, so its brush, pen and antialiasing are put back
    // afterwards.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(QBrush(colour, Qt::SolidPattern));
    painter.setPen(QPen(QBrush(colour), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawEllipse(m_sigmaRect);
    painter.restore();
    return 0;
}

bool MeterElement::faderLine(const ModelFramework::IModelData& fader, int& y, int& width) const
{
    const float nominal = asFloat(fader.nominalValue(nullptr));
    const float minimum = asFloat(fader.minimumValue(nullptr));
    const float maximum = asFloat(fader.maximumValue(nullptr));
    const float value = asFloat(fader.value(false, nullptr, nullptr));
    // No range, no place for the line.
    if (!(maximum != minimum)) {
        return false;
    }
    // The minimum falls on the lower edge and the maximum on the upper one, whatever the
    // orientation or reversal. With y 10, height 200 and a range of -100 to 0, a value of -25
    // gives 210 - 150 = 60.
    y = m_rect.y() + m_rect.height() -
        halfUp(static_cast<float>(m_rect.height()) * (value - minimum) / (maximum - minimum));
    width = value == nominal ? 2 : 1;
    return true;
}

unsigned int MeterElement::drawFader(QPainter& painter)
{
    if (m_faderAccessor == nullptr) {
        return kFail;
    }
    ModelFramework::IModelData* fader = m_faderAccessor->getFaderModelData(m_faderKey);
    if (fader == nullptr) {
        return kFail;
    }
    int y = 0;
    int width = 0;
    // A fader without a range is no failure: nothing is drawn and 0 is returned, unlike a missing
    // accessor or fader.
    if (!faderLine(*fader, y, width)) {
        return 0;
    }
    painter.save();
    painter.setPen(QPen(QBrush(Qt::magenta, Qt::SolidPattern), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(m_rect.x(), y, m_rect.x() + m_rect.width(), y);
    painter.restore();
    return 0;
}

}  // namespace TAVRIN
