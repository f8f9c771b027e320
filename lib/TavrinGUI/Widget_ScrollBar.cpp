/*
 * Ties a slider to a scroll area in both directions. Changes of the area's offset arrive in
 * offsetChangedFromBuddy() and become a knob position; moves of the knob arrive in
 * offsetChangedOwn() and become an offset. The two use inverse formulas, and the vertical case is
 * flipped because slider positions count from the bottom while offsets count from the top. The
 * knob length is worked out separately in updateKnobSize(), whenever a buddy is set or its content
 * changes size.
 */
#include "TavrinGUI/Widget_ScrollBar.h"

#include <QPainter>

#include "UI/GUIWidget/DrawHelper.h"

namespace TAVRIN {

namespace {
const char* const kKnobV = ":/Common/Slider/sld_knob_scrollbar_v";
const char* const kKnobH = ":/Common/Slider/sld_knob_scrollbar_h";
}  // namespace

Widget_ScrollBar::Widget_ScrollBar(QWidget* parent, unsigned int scrollWaitTime, const QRect& geometry,
                                   Qt::Orientation orientation, int knobSize, UIWidgets::PAScrollArea* buddy)
    : UIWidgets::PASlider2(parent, scrollWaitTime), m_buddy(buddy)
{
    // The position is set directly from the buddy's offset, not taken from a model.
    setUseModel(false);
    setGeometry(geometry);
    connectBuddy();
    connect(this, &UIWidgets::PASlider2::positionChanged, this, &Widget_ScrollBar::offsetChangedOwn);
    // Applied while the bar is still vertical, as the base starts.
    (void)setKnobSize(knobSize);
    setOrientation(orientation);
    // Full resolution is the top of a vertical bar, and 0 is the left end of a horizontal one, so
    // both start at offset 0.
    setPosition(orientation == Qt::Vertical ? resolution() : 0);
    (void)updateKnobSize();
}

void Widget_ScrollBar::connectBuddy()
{
    if (m_buddy != nullptr) {
        connect(m_buddy.data(), &UIWidgets::PAScrollArea::offsetChanged, this, &Widget_ScrollBar::offsetChangedFromBuddy);
        connect(m_buddy.data(), &UIWidgets::PAScrollArea::contentResized, this, &Widget_ScrollBar::contentResizedBuddy);
    }
}

// Sets only the extent across the bar, at least kMinimumKnob, and passes the stored length back
// unchanged. This overload hides the base's two-argument one, hence the qualified calls.
unsigned int Widget_ScrollBar::setKnobSize(int size)
{
    const int across = size < kMinimumKnob ? kMinimumKnob : size;
    if (orientation() == Qt::Vertical) {
        PASlider2::setKnobSize(across, static_cast<int>(knobHeightF()));
    } else {
        PASlider2::setKnobSize(static_cast<int>(knobWidthF()), across);
    }
    return 0;
}

unsigned int Widget_ScrollBar::updateKnobSize()
{
    UIWidgets::PAWidget* content = m_buddy != nullptr ? m_buddy->contentWidget() : nullptr;
    if (content == nullptr) {
        return 0;
    }
    const bool vertical = orientation() == Qt::Vertical;
    const int view = vertical ? m_buddy->height() : m_buddy->width();
    const int total = vertical ? content->height() : content->width();
    const int bar = vertical ? height() : width();
    int length = 0;
    if (view < total) {
        setKnobEnable(true);
        // The knob takes the visible share of the bar: a view of 200 over content of 320 on a bar
        // of 200 gives 200 * 200 / 320 = 125. Content of 2000 would give 20, which is raised to 30
        // below.
        length = total < 1 ? bar : view * bar / total;
        if (length < kMinimumKnob) {
            length = kMinimumKnob;
        }
    } else {
        // Everything fits, so the length stays 0 and paintKnob() draws nothing.
        setKnobEnable(false);
    }
    // The stored extent across, not the 0 a disabled knob reports: a list
    // that fitted once and then grows must get its knob back.
    const int across = static_cast<int>(vertical ? knobWidthF() : knobHeightF());
    if (vertical) {
        PASlider2::setKnobSize(across, length);
    } else {
        PASlider2::setKnobSize(length, across);
    }
    return 0;
}

unsigned int Widget_ScrollBar::setBuddy(UIWidgets::PAScrollArea* area)
{
    if (m_buddy != nullptr) {
        // Dropping the old connections first also keeps a second call with the same area from
        // connecting its signals twice.
        disconnect(m_buddy.data(), &UIWidgets::PAScrollArea::offsetChanged, nullptr, nullptr);
        disconnect(m_buddy.data(), &UIWidgets::PAScrollArea::contentResized, nullptr, nullptr);
    }
    m_buddy = area;
    if (area == nullptr) {
        return 0;
    }
    connectBuddy();
    return updateKnobSize();
}

void Widget_ScrollBar::offsetChangedFromBuddy()
{
    UIWidgets::PAWidget* content = m_buddy != nullptr ? m_buddy->contentWidget() : nullptr;
    if (content == nullptr) {
        return;
    }
    const int res = static_cast<int>(resolution());
    if (orientation() == Qt::Vertical) {
        const int range = content->height() - m_buddy->height();
        // With resolution 1000, a range of 120 and offset 30 this gives 1000 - 250 = 750. Without
        // any range the knob rests at the top.
        setPosition(static_cast<unsigned int>(range > 0 ? res - m_buddy->offsetValue() * res / range : res));
    } else {
        const int range = content->width() - m_buddy->width();
        setPosition(static_cast<unsigned int>(range > 0 ? m_buddy->offsetValue() * res / range : 0));
    }
}

void Widget_ScrollBar::contentResizedBuddy()
{
    if (m_buddy != nullptr && m_buddy->contentWidget() != nullptr) {
        (void)updateKnobSize();
        offsetChangedFromBuddy();
    }
}

// Reverses offsetChangedFromBuddy(): position 750 of 1000 with a range of 120 gives 120 * 0.25 +
// 0.5 = 30.5, cut to offset 30. The added 0.5 rounds to the nearest whole offset. A resolution of
// 0 is turned away first because it is the divisor.
void Widget_ScrollBar::offsetChangedOwn()
{
    UIWidgets::PAWidget* content = m_buddy != nullptr ? m_buddy->contentWidget() : nullptr;
    const double res = resolution();
    if (content == nullptr || res <= 0) {
        return;
    }
    const double p = position();
    if (orientation() == Qt::Vertical) {
        m_buddy->setOffsetValue(
            static_cast<int32_t>((content->height() - m_buddy->height()) * (1.0 - p / res) + 0.5));
    } else {
        m_buddy->setOffsetValue(static_cast<int32_t>(p * (content->width() - m_buddy->width()) / res + 0.5));
    }
}

void Widget_ScrollBar::paintBackground(QPainter& painter)
{
    UIWidgets::PASlider2::paintBackground(painter);
}

void Widget_ScrollBar::paintKnob(QPainter& painter, const QRect&)
{
    if (!isKnobEnabled()) {
        return;
    }
    const int p = static_cast<int>(position());
    if (orientation() == Qt::Vertical) {
        const QSize image = UIWidgets::DrawHelper::imageSize(QLatin1String(kKnobV));
        // The position is the gap below the knob: height 200, position 75 and knob length 125 put
        // its top at 0.
        QRect knob((width() - knobWidth()) / 2, height() - p - knobHeight(), knobWidth(), knobHeight());
        // setX() moves the left edge and keeps the right one, so the width has to be set again
        // afterwards. A knob 30 across on a bar 5 wide starts at -12; an image 5 wide shifts it by
        // 12, back to 0.
        knob.setX(knob.x() + (knob.width() - image.width()) / 2);
        knob.setWidth(image.width());
        (void)UIWidgets::DrawHelper::drawImageVertical3Parts(painter, knob, QLatin1String(kKnobV), 10, 10);
    } else {
        const QSize image = UIWidgets::DrawHelper::imageSize(QLatin1String(kKnobH));
        QRect knob(p, (height() - knobHeight()) / 2, knobWidth(), knobHeight());
        knob.setY(knob.y() + (knob.height() - image.height()) / 2);
        knob.setHeight(image.height());
        (void)UIWidgets::DrawHelper::drawImageHorizontal3Parts(painter, knob, QLatin1String(kKnobH), 10, 10);
    }
}

}  // namespace TAVRIN
