// The single-line entry of the entry pop-ups: a text box around the inner
// line edit, a CLEAR button at its right end and, for touch, an edit menu
// (COPY, CUT, PASTE) opened by a hold or a drag. Entries may be bounded by
// the UTF-8 byte size of the parameter they fill.
#ifndef TAVRINGUI_ENTRY_WIDGET_LINEEDIT_H
#define TAVRINGUI_ENTRY_WIDGET_LINEEDIT_H

#include <QLineEdit>
#include <QPointer>
#include <QValidator>

#include "UI/GUIWidget/PALineEdit.h"

class QMenu;

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class Widget_PopupEditMenu;

// The validator an entry runs: the pop-up's own pattern, then the byte bound.
class EntryValidator : public QValidator {
    Q_OBJECT
public:
    explicit EntryValidator(QObject* parent) : QValidator(parent), m_inner(nullptr), m_byteLimit(0) {}
    void setInner(const QValidator* inner) { m_inner = inner; }
    const QValidator* inner() const { return m_inner; }
    void setByteLimit(int bytes) { m_byteLimit = bytes; }
    int byteLimit() const { return m_byteLimit; }
    State validate(QString& input, int& pos) const override;

private:
    QPointer<const QValidator> m_inner;
    int m_byteLimit;
};

// The inner line edit; in the editor it offers the desktop's context menu.
class Widget_TavrinLineEdit : public UIWidgets::PALineEdit {
    Q_OBJECT
public:
    explicit Widget_TavrinLineEdit(QWidget* parent);
    ~Widget_TavrinLineEdit() override;

    bool hasFocus() const;
    bool isContextMenuVisible() const;
    QMenu* createContextMenu(QWidget* parent);
    bool execContextMenu(QWidget* parent, const QPoint& globalPos);

public slots:
    void deleteSelectedText();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QMenu> m_contextMenu;
};

class Widget_LineEdit : public UIWidgets::PAWidget {
    Q_OBJECT
public:
    Widget_LineEdit(QWidget* parent, QRect rect, unsigned int fontId, bool withClearButton);
    ~Widget_LineEdit() override;

    unsigned int setFont(unsigned int fontId);
    unsigned int setTextColor(const QColor& colour);
    unsigned int setMaxLength(int length);
    unsigned int setText(const QString& text);
    unsigned int setValidator(const QValidator* validator);
    // Refuses typed or pasted text whose UTF-8 form is longer than `bytes`
    // (0: no bound).
    unsigned int setByteLimit(int bytes);
    unsigned int setEchoMode(QLineEdit::EchoMode mode);
    unsigned int setSelection(int start, int length);
    QString text() const;
    QLineEdit::EchoMode echoMode() const;
    unsigned int setShifted(bool shifted);
    unsigned int setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }
    unsigned int setShowPopupMenu(bool show);
    unsigned int setDispEditMenu(bool show);
    bool hasFocusChildren() const;
    void setFocus();

    Widget_TavrinLineEdit* lineEdit() const { return m_lineEdit; }
    // The CLEAR button of an entry of that height, at its right end.
    static UIWidgets::PAButton* createClearButton(QWidget& entry, unsigned int tag);
    UIWidgets::PAButton* clearButton() const { return m_clearButton; }
    Widget_PopupEditMenu* popupEditMenu() const { return m_popupEditMenu; }

signals:
    void pressed(TAVRIN::Widget_LineEdit* pLineEdit);
    void released(TAVRIN::Widget_LineEdit* pLineEdit);
    void keyPress(TAVRIN::Widget_LineEdit* pLineEdit, QKeyEvent* pKeyEvent);
    void textChanged(QString text);
    void focusIn(TAVRIN::Widget_LineEdit* pLineEdit);
    // CLEAR emptied the entry on purpose.
    void cleared(TAVRIN::Widget_LineEdit* pLineEdit);

public slots:
    void focusEvent(UIWidgets::PAWidget& widget, QFocusEvent& event, bool& returnConsumed);
    void releaseButtonClear(UIWidgets::PAButton* pButton);

private slots:
    void innerPressed(UIWidgets::PALineEdit*);
    void innerReleased(UIWidgets::PALineEdit*);
    void innerHoldReleased(UIWidgets::PALineEdit*, QPoint point);
    void innerDragReleased(UIWidgets::PALineEdit*, QPoint point);
    void innerKeyPress(UIWidgets::PALineEdit*, QKeyEvent* event);
    void innerTextChanged(QString text);
    void innerFocusIn(UIWidgets::PALineEdit*);
    void innerFocusOut(UIWidgets::PALineEdit*);

protected:
    void paintEvent(QPaintEvent* event) override;
    // An edit menu does not outlive the entry's showing: a pop-up opened
    // again starts without the menu left open when it closed.
    void hideEvent(QHideEvent* event) override;

private:
    void openEditMenu(const QPoint& point, unsigned int type);
    void repaintParent();

    Widget_TavrinLineEdit* m_lineEdit;
    UIWidgets::PAButton* m_clearButton;
    Widget_PopupEditMenu* m_popupEditMenu;
    EntryValidator* m_validator;
    bool m_dispEditMenu;
    bool m_readOnly;
    bool m_showPopupMenu;
};

}  // namespace TAVRIN

#endif
