/*
 * Keeps a channel and an analogue flag for its owner to read back and paints a plain dark plate
 * inset by 4 pixels; neither value affects the painting, so setting them asks for no repaint.
 */
#include "TavrinGUI/Common/Widget_SkavrelStandIn.h"

#include <QPainter>

namespace TAVRIN {

Widget_SkavrelStandIn::Widget_SkavrelStandIn(QWidget* parent, SKAVREL_TYPE type)
    : UIWidgets::PAWidget(parent), m_analog(false)
{
    setObjectName(QStringLiteral("Widget_SkavrelStandIn"));
    setOpaquePaint(false);
    // Presses belong to the thumbnail.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Every type but TYPE_SEL_CH gets the larger size.
    if (type == TYPE_SEL_CH) {
        resize(49, 41);
    } else {
        resize(144, 138);
    }
}

unsigned int Widget_SkavrelStandIn::setGainMeterAccessor(const TavrinChInfo& channel, bool analog)
{
    m_chInfo = channel;
    m_analog = analog;
    return 0;
}

void Widget_SkavrelStandIn::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect().adjusted(4, 4, -4, -4), QColor(QStringLiteral("#1c1e22")));
}

}  // namespace TAVRIN
