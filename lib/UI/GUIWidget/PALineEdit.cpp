/*
 * Watches an inner QLineEdit through an event filter and turns what happens there into signals.
 * Text moves both ways: setText() and Return write it to the parameter, and modelValueChanged()
 * brings the parameter's value back unless the user is in the field. editStart() lends the field
 * to another widget, which gets the focus back on Return and is forgotten when the field loses
 * focus.
 */
#include "UI/GUIWidget/PALineEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "ModelFramework/IModelData.h"
#include "UI/GUIWidget/HUIEvent.h"

namespace UIWidgets {

PALineEdit::PALineEdit(QWidget* parent) : PAWidget(parent), m_Edit(this)
{
    // Mouse, key and focus events go to the inner edit, not to this widget, so the filter is the
    // way to see them.
    m_Edit.installEventFilter(this);
    m_Edit.setFrame(false);
    m_Edit.setAttribute(Qt::WA_MacShowFocusRect, false); // no focus ring; a no-op off macOS
    m_Edit.setAttribute(Qt::WA_InputMethodEnabled, false);
    m_Edit.setAttribute(Qt::WA_AcceptTouchEvents, true);
    connect(&m_Edit, &QLineEdit::textChanged, this, &PALineEdit::textChangedEvent);
    QPalette palette = m_Edit.palette();
    // Lets whatever lies behind the field show through.
    palette.setColor(QPalette::Base, Qt::transparent);
    m_Edit.setPalette(palette);
    m_Edit.show();
}

PALineEdit::~PALineEdit()
{
    // m_Edit is destroyed after this body has run, and events sent to it by then must not reach a
    // filter that is half gone.
    m_Edit.removeEventFilter(this);
    stopHoldTimer();
}

void PALineEdit::stopHoldTimer()
{
    // 0 stands for no timer, so calling this twice does no harm.
    if (m_HoldTimer != 0) {
        killTimer(m_HoldTimer);
        m_HoldTimer = 0;
    }
}

void PALineEdit::setText(const QString& text)
{
    // Emits textChanged before the parameter is written, so a slot may run while the model still
    // has the old value.
    m_Edit.setText(text);
    if (m_UseModel) {
        (void)m_Accessor.setText(boundData(), boundExpression(), text);
    }
}

void PALineEdit::editStart(PAWidget& owner)
{
    // The first owner keeps the field until focus leaves it; a second request in between is
    // ignored.
    if (m_Owner) {
        return;
    }
    m_Edit.setFocus(Qt::OtherFocusReason);
    m_Edit.selectAll();
    m_Owner = &owner;
}

int PALineEdit::getCaretPos() const
{
    // A distance in pixels, not an index: the width of the text before the cursor, without the
    // edit's margins or scrolling.
    return m_Edit.fontMetrics().horizontalAdvance(m_Edit.text().left(m_Edit.cursorPosition()));
}

// Serves parameter 0 in model mode and refuses anything else. It also returns 0 when the focus
// keeps the new value from being shown.
unsigned PALineEdit::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    if (!m_UseModel || index != 0) {
        return ERR_NOT_SUPPORTED;
    }
    // The user's typing wins over a change arriving meanwhile.
    if (!m_Edit.hasFocus()) {
        const JVariant value = data.value(false, nullptr, nullptr);
        QString text;
        if (value.getType() == JVariant::TYPE_STRING) {
            // A null string is shown as an empty text.
            const char* chars = value.toString();
            text = QString::fromUtf8(chars ? chars : "");
        } else if (value.getType() == JVariant::TYPE_UINT32) {
            text = QString::number(value.toUInt32());
        } else if (value.getType() == JVariant::TYPE_FLOAT) {
            text = QString::number(double(value.toFloat()));
        } else {
            // Types not named above are read as a signed integer.
            text = QString::number(value.toInt32());
        }
        m_Edit.setText(text);
        update();
    }
    return 0;
}

void PALineEdit::timerEvent(QTimerEvent* event)
{
    // Timers with another id belong to the base class. The hold only sets a flag here; the signal
    // waits for the release.
    if (event && event->timerId() == m_HoldTimer && m_HoldTimer != 0) {
        stopHoldTimer();
        m_Held = true;
        return;
    }
    PAWidget::timerEvent(event);
}

void PALineEdit::resizeEvent(QResizeEvent* event)
{
    // No layout manages the inner edit, so it is made to fill the widget by hand.
    m_Edit.resize(size());
    PAWidget::resizeEvent(event);
}

bool PALineEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_Edit || !event) {
        return PAWidget::eventFilter(watched, event);
    }
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusOut) {
        // Cleared before the signal, so a slot can already call editStart() with a new owner.
        m_Owner.clear();
        emit focusOut(this);
    } else if (type == QEvent::FocusIn) {
        emit focusIn(this);
    } else if (type == QEvent::MouseButtonPress) {
        emit pressed(this);
        m_Pressed = true;
        m_Held = false;
        // Text still selected at the release must come from this press, or an old selection would
        // be reported as a drag.
        m_Edit.deselect();
        stopHoldTimer();
        m_HoldTimer = startTimer(HoldTime, Qt::CoarseTimer);
    } else if (type == QEvent::MouseMove) {
        // In a read-only field the move is kept from the edit, so dragging selects nothing.
        if (m_Pressed && m_Edit.isReadOnly()) {
            event->ignore();
            return true;
        }
    } else if (type == QEvent::MouseButtonRelease) {
        if (m_Pressed) {
            // Moves the point from the edit's coordinates to this widget's.
            const QPoint point = static_cast<QMouseEvent*>(event)->pos() + m_Edit.pos();
            // A selection is tested before the hold, so a long press that selected text counts as
            // a drag.
            if (m_Edit.hasSelectedText()) {
                emit dragReleased(this, point);
            } else if (m_Held) {
                emit holdReleased(this, point);
            } else {
                emit released(this);
            }
        }
        m_Pressed = false;
        m_Held = false;
        stopHoldTimer();
    } else if (type == HUIEncoderEvent::EncoderTick) {
        const HUIEncoderEvent* tick = static_cast<HUIEncoderEvent*>(event);
        // One arrow key per tick, whatever its size: a delta of -3 moves the cursor one place
        // left. With Shift the move extends the selection.
        const int key = tick->delta() < 0 ? Qt::Key_Left : Qt::Key_Right;
        const Qt::KeyboardModifiers mods = m_Shifted ? Qt::ShiftModifier : Qt::NoModifier;
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QKeyEvent release(QEvent::KeyRelease, key, mods);
        // sendEvent() returns after delivery, so events on the stack are enough. The key passes
        // through this filter again, which means that keyPress is emitted for ticks too.
        QApplication::sendEvent(&m_Edit, &press);
        QApplication::sendEvent(&m_Edit, &release);
    } else if (type == QEvent::KeyPress) {
        QKeyEvent* key = static_cast<QKeyEvent*>(event);
        // Comes before Return is handled, so a slot can still change the text that will be
        // written.
        emit keyPress(this, key);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (m_UseModel) {
                (void)m_Accessor.setText(boundData(), boundExpression(), m_Edit.text());
                // Show the value as the parameter took it: a refused entry reverts.
                m_Edit.setText(m_Accessor.text(boundData(), boundExpression(), 1));
            }
            if (m_Owner) {
                // Moving the focus sends FocusOut to the edit, and the filter then clears m_Owner.
                // An owner destroyed meanwhile reads as null and is skipped.
                m_Owner->setFocus(Qt::OtherFocusReason);
            }
            // Keeps Return from the QLineEdit, so its own returnPressed handling does not run.
            return true;
        }
    }
    return false;
}

} // namespace UIWidgets
