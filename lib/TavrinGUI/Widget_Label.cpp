/*
 * Paints a label whose title is shortened at rest and scrolls when it is too wide. Setting the
 * title or font runs updateTitleWidth, which measures the text and prepares both the shortened
 * title and the marquee's duration. startAnimation relies on that measurement, and while
 * m_timeLine runs, its ticks request repaints in which paintEvent turns the current value into a
 * text offset. Model-driven titles and image paths are left to PALabel.
 */
#include "TavrinGUI/Widget_Label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/StyleCollection.h"

namespace TAVRIN {

Widget_Label::Widget_Label(QWidget* parent)
    : UIWidgets::PALabel(parent),
      m_animationType(ANIMATION_NONE),
      m_titleWidth(0),
      m_timeLine(1000),
      m_backgroundType(UIWidgets::PaintStateInfo::Image),
      m_background(nullptr)
{
    m_timeLine.setUpdateInterval(100);
    m_timeLine.setLoopCount(0);
    m_timeLine.setEasingCurve(QEasingCurve::Linear);
    connect(&m_timeLine, &QTimeLine::valueChanged, this, [this](qreal) { update(); });
}

unsigned Widget_Label::addState(const JVariant& value, UIWidgets::PaintStateInfo::ImageType type,
                                const char* background)
{
    // The background is drawn here too when the marquee paints the text.
    m_backgroundType = type;
    // Only the pointer is kept, so the string must outlive the label. With several states, the
    // background added last is the one painted here.
    m_background = background;
    return UIWidgets::PALabel::addState(value, type, background);
}

void Widget_Label::setTitle(const QString& title)
{
    // The base must hold the new title first, because updateTitleWidth reads it back through
    // title().
    UIWidgets::PALabel::setTitle(title);
    (void)updateTitleWidth();
}

void Widget_Label::setTitleFontId(unsigned int id)
{
    UIWidgets::PALabel::setTitleFontId(id);
    (void)updateTitleWidth();
}

unsigned int Widget_Label::updateTitleWidth()
{
    const QFont font = UIWidgets::StyleCollection::getInstance().getFont(titleFontId());
    m_titleWidth = QFontMetrics(font).horizontalAdvance(title());
    // The result holds for the width at the time of the call, so a resize needs another call. A
    // 250 pixel title in a 200 pixel label is shortened, m_titleWidth becomes 300 with the gap,
    // and one pass takes 15000 ms.
    if (width() < m_titleWidth) {
        m_elidedTitle = UIWidgets::DrawHelper::elidedText(title(), titleFontId(), width(), QStringLiteral(".."));
        m_titleWidth += kMarqueeGap;
        // 50 ms per pixel: the marquee moves 20 pixels a second.
        m_timeLine.setDuration(m_titleWidth * 100 / 2);
    } else {
        m_elidedTitle.clear();
    }
    return 0;
}

unsigned int Widget_Label::startAnimation(AnimationType type)
{
    if (m_timeLine.state() == QTimeLine::Running) {
        return 0x80000000u;
    }
    // A title that fits is no error: nothing starts and the result is still 0.
    if (width() < m_titleWidth) {
        m_animationType = type;
        if (type != ANIMATION_NONE) {
            m_timeLine.start();
        }
    }
    return 0;
}

unsigned int Widget_Label::stopAnimation()
{
    if (m_timeLine.state() != QTimeLine::Running) {
        return 0x80000000u;
    }
    m_timeLine.stop();
    return 0;
}

unsigned int Widget_Label::resetAnimation()
{
    // Moves the marquee to its start without stopping it if it is running.
    m_timeLine.setCurrentTime(0);
    return 0;
}

unsigned int Widget_Label::setTimeLineValue(double value)
{
    const double clamped = value < 0.0 ? 0.0 : (value > 1.0 ? 1.0 : value);
    const int time = static_cast<int>(m_timeLine.duration() * clamped);
    // A running marquee goes on from the new position, as resume keeps the current time while
    // start would go back to 0. With a duration of 15000, a value of 0.5 gives 7500 ms.
    if (m_timeLine.state() != QTimeLine::NotRunning) {
        m_timeLine.stop();
        m_timeLine.setCurrentTime(time);
        m_timeLine.resume();
    } else {
        m_timeLine.setCurrentTime(time);
    }
    return 0;
}

void Widget_Label::paintEvent(QPaintEvent* event)
{
    static const QRegularExpression imagePath(QStringLiteral("^:/.*"));
    if (useModel() || imagePath.match(title()).hasMatch()) {
        UIWidgets::PALabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (!isEnabled()) {
        // Applies to the background as well as the text drawn below.
        painter.setOpacity(0.3);
    }
    const QRect all = rect();
    (void)UIWidgets::DrawHelper::drawBackground(painter, all, m_backgroundType, m_background);
    if (m_timeLine.state() != QTimeLine::NotRunning) {
        if (m_animationType != ANIMATION_SCROLL) {
            return;
        }
        // The low five bits are Qt's horizontal alignment flags. They are replaced by left, since
        // centring in a rectangle that includes the gap would shift the text; the vertical flags
        // stay.
        const unsigned int alignment = (titleAlign() & ~0x1fu) | Qt::AlignLeft;
        QRect textRect(all.left() - static_cast<int>(m_titleWidth * m_timeLine.currentValue()), all.top(),
                       m_titleWidth, all.height());
        // Copies are drawn one title width apart until the label is filled. With width 200,
        // m_titleWidth 300 and value 0.5 they start at -150 and 150. At the end of a pass the
        // second copy stands where the first began, so the loop shows no jump. The test for at
        // least 1 prevents an endless loop, as a zero width would not advance the rectangle.
        while (textRect.left() <= all.right() && m_titleWidth >= 1) {
            (void)UIWidgets::DrawHelper::drawText(painter, textRect, title(), titleFontId(), titleColor(), alignment,
                                                  -1, nullptr);
            textRect.translate(m_titleWidth, 0);
        }
        return;
    }
    (void)UIWidgets::DrawHelper::drawText(painter, all, m_elidedTitle.isEmpty() ? title() : m_elidedTitle,
                                          titleFontId(), titleColor(), titleAlign(), -1, nullptr);
}

}  // namespace TAVRIN
