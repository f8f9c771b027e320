/*
 * Draws a vertical level meter by uncovering part of a colour bar that was painted beforehand.
 * resizeMeterCache builds the bar for a given size, paintBackground draws the empty meter, and
 * paintContents cuts the bar to the current value and remembers that value. isValueChanged
 * compares against the remembered value, so a caller can skip meters that would look the same.
 * While the used flag is off, both paint methods draw nothing and no change is reported.
 */
#include "Widget_EditorChStripMeter.h"

#include <new>

#include <QPainter>

#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/StyleCollection.h"

namespace TAVRIN {

namespace {

const char* const kMeterBackground = ":/Editor/ChStrip/Meter/chstrip_meter_bg";
const char* const kMeterRed = ":/Editor/ChStrip/Meter/chstrip_meter_value_red";
const char* const kMeterYellow = ":/Editor/ChStrip/Meter/chstrip_meter_value_yellow";
const char* const kMeterGreen = ":/Editor/ChStrip/Meter/chstrip_meter_value_green";
const char* const kOverFg = ":/Editor/ChStrip/Meter/chstrip_meter_over_fg";
const char* const kOverBg = ":/Editor/ChStrip/Meter/chstrip_meter_over_bg";

} // namespace

// Indexed by meter value. Values up to 65 light nothing, 66 gives the first step, and 126 reaches
// the full 49.
const unsigned short Widget_EditorChStripMeter::kScale[128] = {
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  2,  2,  2,  3,  3,  4,  4,  4,  4,  5,  6,
    6,  7,  7,  8,  8,  9,  9,  9,  10, 11, 11, 11, 12, 12, 13, 13, 13, 13, 14, 15, 16, 17, 18, 19, 20, 21,
    21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 34, 35, 37, 38, 40, 41, 43, 44, 46, 47, 48, 49, 0};

Widget_EditorChStripMeter::Widget_EditorChStripMeter(QWidget* parent, TavrinMeterPool::METER_KIND kind,
                                                     TavrinMeterPool::METERING_POINT point, unsigned int channel)
    : Widget_Meter(parent, kind, point, channel), m_used(false), m_lastValue(0), m_colorBar(nullptr)
{
    UIWidgets::StyleCollection& style = UIWidgets::StyleCollection::getInstance();
    for (const char* image : {kMeterBackground, kMeterRed, kMeterYellow, kMeterGreen, kOverFg, kOverBg}) {
        (void)style.addImage(QLatin1String(image), true);
    }
}

Widget_EditorChStripMeter::~Widget_EditorChStripMeter()
{
    // The bar is a plain pixmap outside Qt's parent ownership, so it has to be freed here.
    delete m_colorBar;
}

bool Widget_EditorChStripMeter::isValueChanged() const
{
    return m_used && getMeterValue() != m_lastValue;
}

// Must run once before a bar can show, and again for each new size. Green and yellow are rounded
// down and red takes the rest, so the three zones fill the height exactly: 96 px with the over
// strip leaves 90, split into 40 green, 42 yellow and 8 red.
void Widget_EditorChStripMeter::resizeMeterCache(const QSize& size)
{
    resize(size);
    const int h = height() - (overflowOn() ? kOverHeight : 0);
    const int w = width();
    // The zones keep their heights; the lit part is cut from the bottom.
    int left = h < 0 ? 0 : h;
    const int green = qMin(static_cast<int>(h * 0.45), left);
    left -= green;
    const int yellow = qMin(static_cast<int>(h * 0.47), left);
    left -= yellow;
    const int red = left;
    delete m_colorBar;
    m_colorBar = new (std::nothrow) QPixmap(size);
    // An empty size gives a null pixmap. Clearing the pointer makes paintContents leave out the
    // bar.
    if (m_colorBar == nullptr || m_colorBar->isNull()) {
        delete m_colorBar;
        m_colorBar = nullptr;
        return;
    }
    m_colorBar->fill(Qt::transparent);
    QPainter painter(m_colorBar);
    (void)UIWidgets::DrawHelper::drawImageVertical3Parts(painter, QRect(0, 0, w, red), QLatin1String(kMeterRed), 1, 0);
    (void)UIWidgets::DrawHelper::drawImageVertical3Parts(painter, QRect(0, red, w, yellow),
                                                         QLatin1String(kMeterYellow), 0, 0);
    (void)UIWidgets::DrawHelper::drawImageVertical3Parts(painter, QRect(0, red + yellow, w, green),
                                                         QLatin1String(kMeterGreen), 0, 1);
}

unsigned int Widget_EditorChStripMeter::paintBackground(QPainter& painter, const QRect& rect)
{
    if (!m_used) {
        return 0;
    }
    QRect r = rect;
    if (overflowOn()) {
        (void)UIWidgets::DrawHelper::drawImage(painter, rect.topLeft(), QLatin1String(kOverBg));
        // The bar's background starts below the over lamp, matching the shift in paintContents.
        r.setTop(r.top() + kOverHeight);
    }
    (void)UIWidgets::DrawHelper::drawImageVertical3Parts(painter, r, QLatin1String(kMeterBackground), 1, 1);
    return 0;
}

void Widget_EditorChStripMeter::paintContents(QPainter& painter, const QRect& rect)
{
    if (!m_used) {
        return;
    }
    unsigned int value = getMeterValue();
    // Stored before the zero test and before clamping. Otherwise a meter that fell to zero would
    // be reported as changed on each later check.
    m_lastValue = static_cast<unsigned char>(value);
    if (value == 0) {
        return;
    }
    bool over = false;
    // An overflow reading is brought down to the maximum before it indexes kScale; the lamp lights
    // only if the meter has one.
    if (value >= MeterOverFlow) {
        value = MeterMaxValue;
        over = overflowOn();
    }
    QRect r = rect;
    if (overflowOn()) {
        r.setTop(r.top() + kOverHeight);
    }
    if (m_colorBar != nullptr) {
        // Multiplying before dividing keeps the precision: value 117 has 37 steps, so a 98 px bar
        // lights 37 * 98 / 49 = 74 px.
        const int lit = static_cast<int>(kScale[value]) * r.height() / static_cast<int>(kScaleSteps);
        painter.save();
        // QRect::bottom() is the last row inside the rectangle, hence the + 1 that makes the clip
        // end exactly on it.
        painter.setClipRect(QRect(r.left(), r.bottom() - lit + 1, r.width(), lit));
        painter.drawPixmap(r.topLeft(), *m_colorBar);
        painter.restore();
    }
    if (over) {
        (void)UIWidgets::DrawHelper::drawImage(painter, rect.topLeft(), QLatin1String(kOverFg));
    }
}

unsigned int Widget_EditorChStripMeter::convertMeterToPos(unsigned int height, unsigned int level)
{
    // Turns dB below full scale into a meter value. Level 10 gives index 117 with 37 steps, so on
    // a 98 px meter the mark lies 98 - 74 = 24 px from the top. Levels of 127 and more land at the
    // bottom.
    const unsigned int index = level < 127 ? 127 - level : 0;
    return height - height * kScale[index] / kScaleSteps;
}

} // namespace TAVRIN
