/*
 * Implements a text box on top of PALabel whose text comes from the bound parameter through
 * m_accessor. A touch gives it the focus, which starts m_focusTimeLine; each tick of that time
 * line requests a repaint, and paintEvent turns its current value into the opacity of the focus
 * frame. The encoder steps the same parameter that title reads. m_frameState selects the image set
 * and the layout used for painting.
 */
#include "TavrinGUI/Widget_FocusableLabel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/HUIEvent.h"

namespace TAVRIN {

Widget_FocusableLabel::Widget_FocusableLabel(UIWidgets::PAWidget* parent)
    : UIWidgets::PALabel(parent), m_pressedOnFocus(false), m_frameState(FRAME_STATE_0), m_focusTimeLine(2000)
{
    setClickable(true);
    // Qt then gives no focus by click or Tab; mousePressEvent calls setFocus itself, so it can
    // tell a first touch from a second.
    setFocusPolicy(Qt::NoFocus);
    setUseModel(true);
    if (parent != nullptr) {
        setGeometry(0, 0, parent->width(), parent->height());
        setParameterList(parent->parameterList());
        setOpaquePaint(false);
    }
    m_focusTimeLine.setUpdateInterval(100);
    // Zero means endless looping. The sine curve runs 0, 1, 0 within one loop, so the frame factor
    // is 1.0 at 0 ms, 0.65 at 500 ms and 0.3 at 1000 ms, with no jump between loops.
    m_focusTimeLine.setLoopCount(0);
    m_focusTimeLine.setEasingCurve(QEasingCurve::SineCurve);
    connect(&m_focusTimeLine, &QTimeLine::valueChanged, this, [this](qreal) { update(); });
    // Only state 0 gets images here; the other states have empty names, and so no background,
    // until setFrameBgImage fills them.
    m_images[0].bgImage = QStringLiteral(":/Common/TextBox/textbox_bg");
    m_images[0].bgImageType = UIWidgets::PaintStateInfo::Image9Parts;
    m_images[0].frameImage = QStringLiteral(":/Common/TextBox/textbox_frame_focus");
    m_images[0].frameImageType = UIWidgets::PaintStateInfo::Image9Parts;
}

unsigned int Widget_FocusableLabel::setFrameBgImage(unsigned int state, const BG_IMAGE_INFO& info)
{
    if (state >= FRAME_STATE_NUM) {
        return 0x80000000u;
    }
    m_images[state] = info;
    return 0;
}

unsigned int Widget_FocusableLabel::changeFrameState(FRAME_STATE state)
{
    // m_frameState indexes m_images unchecked in paintEvent, so an out-of-range state has to be
    // refused here.
    if (state >= FRAME_STATE_NUM) {
        return 0x80000000u;
    }
    m_frameState = state;
    update();
    return 0;
}

QString Widget_FocusableLabel::title() const
{
    if (useModel()) {
        // Only the first binding is used; without one, the accessor gets a null expression.
        return m_accessor.text(modelData(0), bindingCount() > 0 ? expression(0) : nullptr, textOption());
    }
    return UIWidgets::PALabel::title();
}

bool Widget_FocusableLabel::panelEncoderTick(UIWidgets::HUIEncoderEvent* event)
{
    // A reported speed of 0 counts as 1.
    const unsigned int speed = event->speed() == 0 ? 1 : event->speed();
    const Expression::FinenessOption fineness = event->isPressed() ? Expression::FINENESS_FINE : Expression::FINENESS_NORMAL;
    (void)m_accessor.incDec(modelData(0), bindingCount() > 0 ? expression(0) : nullptr, event->delta(), speed,
                            fineness, 0);
    return true;
}

void Widget_FocusableLabel::mousePressEvent(QMouseEvent* event)
{
    // The first touch only takes the focus. A press that finds the focus already here sets the
    // flag, and its release emits releasedOnFocus.
    if (hasFocus()) {
        m_pressedOnFocus = true;
    } else {
        setFocus(Qt::MouseFocusReason);
        m_pressedOnFocus = false;
    }
    event->accept();
}

void Widget_FocusableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_pressedOnFocus) {
        // Cleared before the signal, so a slot that leads back into this widget finds the press
        // finished.
        m_pressedOnFocus = false;
        emit releasedOnFocus(this);
    }
    event->accept();
}

void Widget_FocusableLabel::focusInEvent(QFocusEvent* event)
{
    UIWidgets::PALabel::focusInEvent(event);
    // Starts the loop from time 0, so the frame first appears at full strength.
    m_focusTimeLine.start();
}

void Widget_FocusableLabel::focusOutEvent(QFocusEvent* event)
{
    UIWidgets::PALabel::focusOutEvent(event);
    m_focusTimeLine.stop();
    update();
}

void Widget_FocusableLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect all = rect();
    const BG_IMAGE_INFO& image = m_images[m_frameState];
    if (m_frameState != FRAME_STATE_2) {
        const QString& background =
            isHandled() && !image.bgImageHandled.isEmpty() ? image.bgImageHandled : image.bgImage;
        if (!background.isEmpty()) {
            // Holds the bytes that constData points to until the draw call has returned.
            const QByteArray name = background.toUtf8();
            (void)UIWidgets::DrawHelper::drawBackground(painter, all, image.bgImageType, name.constData());
        }
    }
    // States 1 and 2 keep 20 pixels free on both sides, so a 200 pixel wide box leaves 160 for
    // text.
    const QRect textRect = m_frameState == FRAME_STATE_0 ? all : all.adjusted(kTextInset, 0, -kTextInset, 0);
    (void)UIWidgets::DrawHelper::drawText(painter, textRect, title(), titleFontId(), titleColor(), titleAlign(), -1,
                                          nullptr);
    if (m_frameState != FRAME_STATE_0 || !hasFocus()) {
        return;
    }
    const qreal opacity = painter.opacity();
    painter.setOpacity(opacity * focusFrameFactor());
    const QString& frame = isHandled() && !image.frameImageHandled.isEmpty() ? image.frameImageHandled : image.frameImage;
    QPixmap pixmap;
    // A frame image that fails to load shows up as a pulsing magenta area.
    if (!pixmap.load(frame)) {
        painter.fillRect(all, Qt::magenta);
    } else {
        (void)UIWidgets::DrawHelper::drawImageHorizontal3Parts(painter, all, pixmap, kTextInset, kTextInset);
    }
    painter.setOpacity(opacity);
}

}  // namespace TAVRIN
