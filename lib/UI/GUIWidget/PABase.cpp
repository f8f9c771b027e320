/*
 * Draws one background plate, at 30 percent opacity while the widget is disabled; addState
 * overwrites the single stored state instead of adding to a list.
 */
#include "UI/GUIWidget/PABase.h"

#include <QPainter>

#include "UI/GUIWidget/DrawHelper.h"

namespace UIWidgets {

PABase::PABase(QWidget* parent) : PAWidget(parent)
{
    // Neither a click nor the Tab key gives the plate keyboard focus.
    setFocusPolicy(Qt::NoFocus);
}

unsigned PABase::addState(const JVariant& value, PaintStateInfo::ImageType type, const char* background)
{
    m_State.value = value;
    m_State.info.setBackground(type, background);
    return 0;
}

void PABase::paintEvent(QPaintEvent* event)
{
    if (!event) {
        return;
    }
    QPainter painter(this);
    if (!isEnabled()) {
        painter.setOpacity(0.3);
    }
    (void)DrawHelper::drawBackground(painter, painter.viewport(), m_State.info.imageType, m_State.info.background);
}

} // namespace UIWidgets
