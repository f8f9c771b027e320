// The entry of a dotted IPv4 address: four octet fields with the dots drawn
// between them, Left and Right running from field to field, and the edit
// menu of the line entry on a field.
#ifndef TAVRINGUI_ENTRY_WIDGET_LINEEDITIPADDRESS_H
#define TAVRINGUI_ENTRY_WIDGET_LINEEDITIPADDRESS_H

#include <QLineEdit>
#include <QList>

#include "TavrinGUI/Entry/Widget_PopupEditMenu.h"
#include "UI/GUIWidget/PAWidget.h"

class QRegExpValidator;

namespace UIWidgets {
class PAButton;
class PALineEdit;
}  // namespace UIWidgets

namespace TAVRIN {

class Widget_LineEditIPAddress : public UIWidgets::PAWidget {
    Q_OBJECT
public:
    Widget_LineEditIPAddress(QWidget* parent, QRect rect, unsigned int fontId, bool withClearButton);
    ~Widget_LineEditIPAddress() override;

    unsigned int setText(const QString& text);
    QString text() const;
    unsigned int setFont(unsigned int fontId);
    unsigned int setTextColor(const QColor& colour);
    unsigned int setSelection(int start, int length);
    unsigned int setValidator(const QValidator* validator);
    unsigned int setMaxLength(int length);
    unsigned int setEchoMode(QLineEdit::EchoMode mode);
    QLineEdit::EchoMode echoMode() const;
    unsigned int setReadOnly(bool readOnly);
    bool hasFocusChildren() const;
    void setFocus();
    unsigned int showPopupEditMenu(UIWidgets::PALineEdit* field, QPoint point,
                                   Widget_PopupEditMenu::EditMenuType type);
    const QList<UIWidgets::PALineEdit*>& fields() const { return m_fields; }
    UIWidgets::PAButton* clearButton() const { return m_clearButton; }

signals:
    void selected();
    void pressed(TAVRIN::Widget_LineEditIPAddress* pLineEdit);
    void released(TAVRIN::Widget_LineEditIPAddress* pLineEdit);
    void keyPress(TAVRIN::Widget_LineEditIPAddress* pLineEdit, QKeyEvent* pKeyEvent);
    void textChanged(QString text);
    void focusIn(TAVRIN::Widget_LineEditIPAddress* pLineEdit);

public slots:
    void focusEvent(UIWidgets::PAWidget& widget, QFocusEvent& event, bool& returnConsumed);
    void releaseButtonClear(UIWidgets::PAButton* pButton);
    void holdReleasedEvent(UIWidgets::PALineEdit* field, QPoint point);
    void dragReleasedEvent(UIWidgets::PALineEdit* field, QPoint point);
    void pressedEvent(UIWidgets::PALineEdit* field);
    void releasedEvent(UIWidgets::PALineEdit* field);
    void keyPressLineEditEvent(UIWidgets::PALineEdit* field, QKeyEvent* event);
    void textChangedEvent(QString text);
    void focusInLineEdit(UIWidgets::PALineEdit* field);

protected:
    void paintEvent(QPaintEvent* event) override;
    // An edit menu does not outlive the entry's showing: a pop-up opened
    // again starts without the menu left open when it closed.
    void hideEvent(QHideEvent* event) override;

private:
    void repaintParent();

    QList<UIWidgets::PALineEdit*> m_fields;
    UIWidgets::PAButton* m_clearButton;
    bool m_readOnly;
    Widget_PopupEditMenu* m_popupEditMenu;
    QColor m_textColor;
    unsigned int m_fontId;
    QRegExpValidator* m_octet;
};

}  // namespace TAVRIN

#endif
