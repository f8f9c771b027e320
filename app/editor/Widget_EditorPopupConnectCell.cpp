/*
 * Draws one row of a host list, with name, status mark and address, and turns mouse input into
 * pressed and released signals carrying the cell's tag. A press starts a delay timer and waits:
 * the timer or an early release makes it a press, while moving far enough first makes it a drag
 * that sends no signal. Ignored mouse events travel on to the parent widget, which can then follow
 * a drag. setHostInfo supplies the data that the paint handlers show.
 */
#include "Widget_EditorPopupConnectCell.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

#include "EditorInternal.h"
#include "EditorLayoutRows.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PALabel.h"

namespace TAVRIN {

namespace {

using namespace EditorRows;

// Starting values only: styleLabel sets font, colour and alignment again at each paint, so font 12
// here gives way to 7.
const UIWidgets::PALabelData kText = {false, 12, "#808080", kLeftMiddle, "", JVariant(0),
                                      UIWidgets::PaintStateInfo::None, nullptr};
const UIWidgets::PAImageStateData kCellStatus = {JVariant(0), UIWidgets::PaintStateInfo::Color, "lightgray"};
// The names must match the findChild calls in the constructor. The columns run left to right: the
// name takes 36 to 250, the mark 250 to 270 and the address 275 to 410. endRow closes the table
// and has to stay last.
const Row kConnectCellLayout[] = {labelRow("Label_MixerName", 0, {36, 0, 214, 39}, kStill, &kText),
                                  labelRow("Label_IPAddress", 0, {275, 0, 135, 39}, kStill, &kText),
                                  baseRow("Base_Status", 0, {250, 0, 20, 39}, kStill, &kCellStatus), endRow()};

} // namespace

Widget_EditorPopupConnectCell::Widget_EditorPopupConnectCell(const QSize& size, QWidget* parent)
    : UIWidgets::PATableCell(parent),
      m_MixerName(nullptr),
      m_Status(nullptr),
      m_IPAddress(nullptr),
      m_DelayTimer(0),
      m_PressState(PRESS_IDLE)
{
    setOpaquePaint(false);
    setClickable(true);
    setFixedSize(size);
    setObjectName(QStringLiteral("Widget_PopupConnectCell"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kConnectCellLayout);
    // A lookup gives null when no child has that name and type, hence the checks before each use.
    m_MixerName = findChild<UIWidgets::PALabel*>(QStringLiteral("Label_MixerName"));
    m_IPAddress = findChild<UIWidgets::PALabel*>(QStringLiteral("Label_IPAddress"));
    m_Status = findChild<UIWidgets::PAWidget*>(QStringLiteral("Base_Status"));
    if (m_MixerName != nullptr) {
        connect(m_MixerName, &UIWidgets::PAWidget::delegatePaintEvent, this,
                &Widget_EditorPopupConnectCell::paintLabelMixerName);
    }
    if (m_IPAddress != nullptr) {
        connect(m_IPAddress, &UIWidgets::PAWidget::delegatePaintEvent, this,
                &Widget_EditorPopupConnectCell::paintLabelIPAddress);
    }
    if (m_Status != nullptr) {
        connect(m_Status, &UIWidgets::PAWidget::delegatePaintEvent, this,
                &Widget_EditorPopupConnectCell::paintBaseStatus);
    }
    // Presses are the cell's: its labels and mark only show.
    for (QWidget* child : {static_cast<QWidget*>(m_MixerName), static_cast<QWidget*>(m_IPAddress),
                           static_cast<QWidget*>(m_Status)}) {
        if (child != nullptr) {
            child->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        }
    }
}

uint32_t Widget_EditorPopupConnectCell::setHostInfo(const HOST_INFO& info)
{
    // Kept because paintBaseStatus reads the connect status later, at paint time.
    m_Info = info;
    for (UIWidgets::PALabel* label : {m_MixerName, m_IPAddress}) {
        if (label != nullptr) {
            label->setTitle(QString::fromStdString(label == m_MixerName ? info.mixerName : info.ipAddress));
            // A label disabled by its own call stays disabled when only its parent is enabled, so
            // labels and cell are switched together. A disabled cell gets no mouse presses from
            // Qt, so a host of another model cannot be chosen.
            label->setEnabled(info.isSameModel);
        }
    }
    setEnabled(info.isSameModel);
    update();
    return 0;
}

uint32_t Widget_EditorPopupConnectCell::stopDelayTimer()
{
    // Zero stands for no running timer, which makes repeated calls harmless.
    if (m_DelayTimer != 0) {
        killTimer(m_DelayTimer);
        m_DelayTimer = 0;
    }
    return 0;
}

void Widget_EditorPopupConnectCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0),
                                           isSelected() ? QStringLiteral(":/Editor/SelectZQ/selectzq_list_cell_selected")
                                                        : QStringLiteral(":/Editor/SelectZQ/selectzq_list_cell"));
}

// Runs at each paint of a label, so the text colour follows the selection: white when selected,
// grey otherwise.
void Widget_EditorPopupConnectCell::styleLabel(UIWidgets::PAWidget& widget, bool& returnConsumed)
{
    if (UIWidgets::PALabel* label = qobject_cast<UIWidgets::PALabel*>(&widget)) {
        label->setTitleFontId(7);
        label->setTitleColor(QColor(isSelected() ? "#FFFFFF" : "#808080"));
        label->setTitleAlign(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The label paints itself, with the look just set (dimmed when disabled).
    returnConsumed = false;
}

void Widget_EditorPopupConnectCell::paintLabelMixerName(UIWidgets::PAWidget& widget, QPaintEvent&,
                                                        bool& returnConsumed)
{
    styleLabel(widget, returnConsumed);
}

void Widget_EditorPopupConnectCell::paintLabelIPAddress(UIWidgets::PAWidget& widget, QPaintEvent&,
                                                        bool& returnConsumed)
{
    styleLabel(widget, returnConsumed);
}

void Widget_EditorPopupConnectCell::paintBaseStatus(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    // A connect status of 0 leaves the column empty; other values draw the mark.
    if (m_Info.connectStatus != 0) {
        QPainter painter(&widget);
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 10),
                                               isSelected() ? QStringLiteral(":/Editor/SelectZQ/icon_unconnectable_sel")
                                                            : QStringLiteral(":/Editor/SelectZQ/icon_unconnectable"));
    }
}

void Widget_EditorPopupConnectCell::mousePressEvent(QMouseEvent* event)
{
    m_PressPosition = event->pos();
    (void)stopDelayTimer();
    // An earlier timer is stopped first, since overwriting its id would leave it running with no
    // way to stop it.
    m_DelayTimer = startTimer(kDelayMs);
    if (m_DelayTimer != 0) {
        m_PressState = PRESS_WAITING;
    }
    event->ignore();
}

void Widget_EditorPopupConnectCell::mouseMoveEvent(QMouseEvent* event)
{
    switch (m_PressState) {
    case PRESS_WAITING:
        // The distance is the sum of both axes: from 10,10 to 13,14 it is 3 + 4 = 7. Stopping the
        // timer keeps the drag from turning into a press.
        if ((event->pos() - m_PressPosition).manhattanLength() >= kDragDistance) {
            (void)stopDelayTimer();
            m_PressState = PRESS_DRAGGING;
            event->ignore();
        }
        break;
    case PRESS_DRAGGING:
        event->ignore();
        break;
    case PRESS_PRESSED:
        // Moves during a held press send the signal again, so a receiver may get several before
        // the release.
        emit pressed(tag());
        break;
    default:
        break;
    }
}

void Widget_EditorPopupConnectCell::mouseReleaseEvent(QMouseEvent* event)
{
    const PressState state = m_PressState;
    // Reset before the signals go out, so a slot that looks at or re-enters the cell finds it
    // idle.
    m_PressState = PRESS_IDLE;
    switch (state) {
    case PRESS_WAITING:
        (void)stopDelayTimer();
        // The button came up before the delay ran out, so the press is still owed; it is sent
        // first to keep the order pressed, then released.
        emit pressed(tag());
        emit released(tag());
        event->ignore();
        break;
    case PRESS_PRESSED:
        emit released(tag());
        event->ignore();
        break;
    case PRESS_DRAGGING:
        event->ignore();
        break;
    default:
        break;
    }
}

void Widget_EditorPopupConnectCell::timerEvent(QTimerEvent* event)
{
    // Timers that are not the delay timer belong to the base class.
    if (event->timerId() != m_DelayTimer || m_DelayTimer == 0) {
        UIWidgets::PATableCell::timerEvent(event);
        return;
    }
    (void)stopDelayTimer();
    // Qt timers repeat, so the timer is stopped above to fire once per press. Only a press still
    // waiting becomes a held one.
    if (m_PressState == PRESS_WAITING) {
        m_PressState = PRESS_PRESSED;
        emit pressed(tag());
    }
}

} // namespace TAVRIN
