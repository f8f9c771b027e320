// An entry field around a frameless QLineEdit: presses, holds, drags, keys
// and focus become signals; Return writes the text to parameter 0.
#ifndef UI_GUIWIDGET_PALINEEDIT_H
#define UI_GUIWIDGET_PALINEEDIT_H

#include <QLineEdit>
#include <QPointer>

#include "UI/GUIWidget/PAWidget.h"
#include "UI/GUIWidget/ParameterAccessor.h"

namespace UIWidgets {

// Much of the interface forwards to the inner edit. A press emits pressed(), and its release emits
// just one of dragReleased(), holdReleased() or released(), tested in that order.
class PALineEdit : public PAWidget {
    Q_OBJECT
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(Qt::Alignment Alignment READ alignment WRITE setAlignment)

public:
    // In milliseconds. The timer is a coarse one, which Qt keeps within about 5 percent, so a hold
    // begins after roughly 475 to 525.
    static const int HoldTime = 500;

    explicit PALineEdit(QWidget* parent);
    ~PALineEdit() override;

    void setAlignment(Qt::Alignment alignment) { m_Edit.setAlignment(alignment); }
    Qt::Alignment alignment() const { return m_Edit.alignment(); }
    void setInputMask(const QString& mask) { m_Edit.setInputMask(mask); }
    void setReadOnly(bool on) { m_Edit.setReadOnly(on); }
    void setMaxLength(int length) { m_Edit.setMaxLength(length); }
    void setSelection(int start, int length) { m_Edit.setSelection(start, length); }
    QString text() const { return m_Edit.text(); }
    void setValidator(const QValidator* validator) { m_Edit.setValidator(validator); }
    void setEchoMode(QLineEdit::EchoMode mode) { m_Edit.setEchoMode(mode); }
    QLineEdit::EchoMode echoMode() const { return m_Edit.echoMode(); }
    int cursorPosition() const { return m_Edit.cursorPosition(); }
    void setCursorPosition(int position) { m_Edit.setCursorPosition(position); }
    void copy() const { m_Edit.copy(); }
    void cut() { m_Edit.cut(); }
    void paste() { m_Edit.paste(); }
    // Hides QWidget::setFocus(), which is not virtual: a call through a QWidget pointer focuses
    // the outer widget instead of the edit.
    void setFocus() { m_Edit.setFocus(); }
    void setUseModel(bool on) { m_UseModel = on; }
    bool useModel() const { return m_UseModel; }
    // Affects encoder ticks only, which then send arrow keys with Shift and extend the selection.
    void setShifted(bool on) { m_Shifted = on; }
    int getCaretPos() const;
    // The edit remains a member of this widget, so the reference must not outlive it and the edit
    // must not be deleted.
    QLineEdit& innerEdit() { return m_Edit; }
    // Null when no widget has borrowed the field or when the borrower has been destroyed.
    PAWidget* editOwner() const { return m_Owner.data(); }

    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

public slots:
    // In model mode this writes the parameter as well as the field.
    void setText(const QString& text);
    void editStart(UIWidgets::PAWidget& owner);
    // Passes on changes made by code too, since QLineEdit reports setText() as well as typing.
    void textChangedEvent(const QString& text) { emit textChanged(text); }

signals:
    void pressed(UIWidgets::PALineEdit* edit);
    void released(UIWidgets::PALineEdit* edit);
    // The point is in this widget's coordinates, as it is for dragReleased().
    void holdReleased(UIWidgets::PALineEdit* edit, QPoint point);
    void dragReleased(UIWidgets::PALineEdit* edit, QPoint point);
    // The event is valid only while the signal runs, and ticks pass one from the stack, so connect
    // directly and keep no pointer.
    void keyPress(UIWidgets::PALineEdit* edit, QKeyEvent* event);
    void textChanged(QString text);
    void focusIn(UIWidgets::PALineEdit* edit);
    void focusOut(UIWidgets::PALineEdit* edit);

protected:
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stopHoldTimer();
    ModelFramework::IModelData* boundData() const { return modelData(0); }
    // Null without a binding, so expression() is not called for a missing entry.
    const Expression::IExpression* boundExpression() const { return bindingCount() > 0 ? expression(0) : nullptr; }

    bool m_UseModel = false;
    // A guarded pointer, as the owner may be destroyed while it has the field.
    QPointer<PAWidget> m_Owner;
    ParameterAccessor m_Accessor;
    // Held by value although this widget is its parent: as a member it is destroyed before the
    // base class deletes its children, and it leaves their list by then.
    QLineEdit m_Edit;
    int m_HoldTimer = 0;
    // Set by the timer after HoldTime and cleared at each press and release, so it describes the
    // current press only.
    bool m_Held = false;
    bool m_Pressed = false;
    bool m_Shifted = false;
};

} // namespace UIWidgets

#endif
