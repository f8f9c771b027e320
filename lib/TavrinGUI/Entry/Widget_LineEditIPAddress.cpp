/*
 * Keeps a dotted IPv4 address as separate octet texts: setText splits the string over the fields,
 * text joins them again, and no copy of the whole address is stored. The property setters hand one
 * value to the fields in turn, which keeps them alike. Signals of the fields arrive in slots here,
 * which move the focus, open the edit menu or pass the event on as a signal of the entry. One edit
 * menu at a time is held in m_popupEditMenu; it is built on the parent view, and read-only mode,
 * hiding and destruction each end it.
 */
#include "TavrinGUI/Entry/Widget_LineEditIPAddress.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRegExpValidator>

#include "TavrinGUI/Entry/Widget_LineEdit.h"
#include "UI/GUISystem/View.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALineEdit.h"
#include "UI/GUIWidget/StyleCollection.h"
#include "TavrinGUI/Entry/EntryPrivate.h"

namespace TAVRIN {

namespace {

// A step of 45 with a width of 40 leaves a gap of 5 pixels for the dot. Four fields span 3 * 45 +
// 40 = 175, the number the constructor uses to centre them, so a change here must be carried over
// there.
const int kFieldWidth = 40;
const int kFieldStep = 45;


}  // namespace

// The octet pattern takes 0 to 99, 100 to 199, 200 to 249 and 250 to 255. The validator must match
// the whole text, so "256" and "01" are refused. One validator, owned by the entry, serves all
// four fields.
Widget_LineEditIPAddress::Widget_LineEditIPAddress(QWidget* parent, QRect rect, unsigned int fontId,
                                                   bool withClearButton)
    : UIWidgets::PAWidget(parent),
      m_clearButton(nullptr),
      m_readOnly(false),
      m_popupEditMenu(nullptr),
      m_textColor(Qt::white),
      m_fontId(fontId),
      m_octet(new QRegExpValidator(QRegExp(QStringLiteral("^([1-9]?[0-9]|1[0-9]{2}|2[0-4][0-9]|25[0-5])"),
                                           Qt::CaseSensitive),
                                   this))
{
    setObjectName(QStringLiteral("Widget_LineEditIPAddress"));
    setOpaquePaint(false);
    setFocusPolicy(Qt::StrongFocus);
    setClickable(true);
    setGeometry(rect);
    int buttonWidth = 0;
    if (withClearButton) {
        m_clearButton = Widget_LineEdit::createClearButton(*this, 105);
        if (m_clearButton != nullptr) {
            connect(m_clearButton, &UIWidgets::PAButton::released, this,
                    &Widget_LineEditIPAddress::releaseButtonClear);
            connect(m_clearButton, &UIWidgets::PAWidget::delegateFocusEvent, this,
                    &Widget_LineEditIPAddress::focusEvent);
            buttonWidth = kClearWidth;
        }
    }
    // Centres the fields in the space left of the CLEAR button. With a width of 300 and no button,
    // (300 - 175) / 2 gives 62, so the fields start at 62, 107, 152 and 197.
    const int first = (rect.width() - buttonWidth - 175) / 2;
    for (int i = 0; i < 4; ++i) {
        UIWidgets::PALineEdit* field = new UIWidgets::PALineEdit(this);
        field->setObjectName(QStringLiteral("LineEdit"));
        // The fields get tags 101 to 104, next to the 105 of the CLEAR button.
        field->setTag(101u + unsigned(i));
        field->setGeometry(first + kFieldStep * i, 10, kFieldWidth, 25);
        field->setFocusPolicy(Qt::StrongFocus);
        field->setClickable(true);
        field->setDebuggable(false);
        field->setUseModel(false);
        field->setOpaquePaint(false);
        field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        field->setValidator(m_octet);
        connect(field, &UIWidgets::PAWidget::delegateFocusEvent, this, &Widget_LineEditIPAddress::focusEvent);
        connect(field, &UIWidgets::PALineEdit::pressed, this, &Widget_LineEditIPAddress::pressedEvent);
        connect(field, &UIWidgets::PALineEdit::released, this, &Widget_LineEditIPAddress::releasedEvent);
        connect(field, &UIWidgets::PALineEdit::holdReleased, this, &Widget_LineEditIPAddress::holdReleasedEvent);
        connect(field, &UIWidgets::PALineEdit::dragReleased, this, &Widget_LineEditIPAddress::dragReleasedEvent);
        connect(field, &UIWidgets::PALineEdit::keyPress, this, &Widget_LineEditIPAddress::keyPressLineEditEvent);
        connect(field, &UIWidgets::PALineEdit::textChanged, this, &Widget_LineEditIPAddress::textChangedEvent);
        connect(field, &UIWidgets::PALineEdit::focusIn, this, &Widget_LineEditIPAddress::focusInLineEdit);
        m_fields << field;
    }
    connect(this, &UIWidgets::PAWidget::delegateFocusEvent, this, &Widget_LineEditIPAddress::focusEvent);
    (void)setFont(fontId);
    (void)setTextColor(Qt::white);
}

Widget_LineEditIPAddress::~Widget_LineEditIPAddress()
{
    // The menu is built on the view, not on this entry, so it is deleted here by hand. After a
    // dismiss the pointer is null and the delete does nothing.
    delete m_popupEditMenu;
}

unsigned int Widget_LineEditIPAddress::setText(const QString& text)
{
    QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4) {
        parts = QStringList({"0", "0", "0", "0"});
    }
    for (int i = 0; i < m_fields.size(); ++i) {
        bool ok = false;
        const int value = parts[i].toInt(&ok, 10);
        // toInt accepts a leading plus, so that is refused separately. The original part is stored
        // rather than the parsed number, which keeps leading zeros as they came.
        m_fields[i]->innerEdit().setText(ok && value >= 0 && value <= 255 && !parts[i].startsWith('+') ? parts[i]
                                                                                                        : "0");
    }
    return 0;
}

QString Widget_LineEditIPAddress::text() const
{
    QStringList parts;
    for (UIWidgets::PALineEdit* field : m_fields) {
        // An empty field counts as 0, so the result has four parts even just after CLEAR, when it
        // reads 0.0.0.0.
        parts << (field->text().isEmpty() ? QStringLiteral("0") : field->text());
    }
    return parts.join(QLatin1Char('.'));
}

unsigned int Widget_LineEditIPAddress::setFont(unsigned int fontId)
{
    // Kept for paintEvent, which draws the dots in the same font as the octets.
    m_fontId = fontId;
    for (UIWidgets::PALineEdit* field : m_fields) {
        field->innerEdit().setFont(UIWidgets::StyleCollection::getInstance().getFont(fontId));
    }
    return 0;
}

unsigned int Widget_LineEditIPAddress::setTextColor(const QColor& colour)
{
    m_textColor = colour;
    for (UIWidgets::PALineEdit* field : m_fields) {
        // Changes a copy of the palette, so the other colours of the field stay as they were.
        QPalette palette = field->innerEdit().palette();
        palette.setColor(QPalette::Text, colour);
        field->innerEdit().setPalette(palette);
    }
    return 0;
}

unsigned int Widget_LineEditIPAddress::setSelection(int start, int length)
{
    for (UIWidgets::PALineEdit* field : m_fields) {
        field->setSelection(start, length);
    }
    return 0;
}

// Replaces the octet pattern on the fields. The range check in setText is separate and still
// applies.
unsigned int Widget_LineEditIPAddress::setValidator(const QValidator* validator)
{
    for (UIWidgets::PALineEdit* field : m_fields) {
        field->setValidator(validator);
    }
    return 0;
}

// The limit holds for one octet, not for the whole address: 3 is enough for "255".
unsigned int Widget_LineEditIPAddress::setMaxLength(int length)
{
    for (UIWidgets::PALineEdit* field : m_fields) {
        field->setMaxLength(length);
    }
    return 0;
}

unsigned int Widget_LineEditIPAddress::setEchoMode(QLineEdit::EchoMode mode)
{
    for (UIWidgets::PALineEdit* field : m_fields) {
        field->setEchoMode(mode);
    }
    return 0;
}

QLineEdit::EchoMode Widget_LineEditIPAddress::echoMode() const
{
    // setEchoMode gives the fields one mode, so the first can answer for them all.
    return m_fields.isEmpty() ? QLineEdit::Normal : m_fields.first()->echoMode();
}

unsigned int Widget_LineEditIPAddress::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    // An open menu could still cut from or paste into a field, so it goes before the fields are
    // locked.
    if (readOnly) {
        Widget_PopupEditMenu::dismiss(m_popupEditMenu);
    }
    if (m_clearButton != nullptr) {
        // Only the visibility changes; the fields keep the positions worked out in the
        // constructor.
        m_clearButton->setVisible(!readOnly);
    }
    for (UIWidgets::PALineEdit* field : m_fields) {
        field->setReadOnly(readOnly);
        if (readOnly) {
            field->setSelection(0, 0);
        }
    }
    // The background depends on m_readOnly, so the entry has to be painted again.
    update();
    return 0;
}

bool Widget_LineEditIPAddress::hasFocusChildren() const
{
    const QWidget* focus = QApplication::focusWidget();
    // True for focus on the entry itself or on a widget inside it, the CLEAR button included. The
    // focus widget is null when no widget of the application has the focus.
    return QWidget::hasFocus() || (focus != nullptr && isAncestorOf(focus));
}

void Widget_LineEditIPAddress::setFocus()
{
    if (!m_fields.isEmpty()) {
        m_fields.first()->setFocus();
    }
}

void Widget_LineEditIPAddress::focusEvent(UIWidgets::PAWidget&, QFocusEvent& event, bool&)
{
    if (event.type() == QEvent::FocusIn && !m_fields.isEmpty()) {
        m_fields.first()->setFocus();
    }
    // Outside the condition, so a loss of focus reported here repaints the parent too.
    repaintParent();
}

// Leaves the fields empty rather than at "0", ready for typing, and puts the cursor back in the
// first octet.
void Widget_LineEditIPAddress::releaseButtonClear(UIWidgets::PAButton*)
{
    for (UIWidgets::PALineEdit* field : m_fields) {
        field->innerEdit().clear();
        field->setSelection(0, 0);
    }
    setFocus();
}

void Widget_LineEditIPAddress::holdReleasedEvent(UIWidgets::PALineEdit* field, QPoint point)
{
    (void)showPopupEditMenu(field, point, Widget_PopupEditMenu::EDIT_MENU_HOLD);
}

void Widget_LineEditIPAddress::dragReleasedEvent(UIWidgets::PALineEdit* field, QPoint point)
{
    (void)showPopupEditMenu(field, point, Widget_PopupEditMenu::EDIT_MENU_SELECTION);
}

// Fails with 0x80000000 when there is no field or the parent is not a PAWidget. A parent that is a
// PAWidget but not a View gives 0 without opening a menu, so 0 does not prove that one is showing.
unsigned int Widget_LineEditIPAddress::showPopupEditMenu(UIWidgets::PALineEdit* field, QPoint point,
                                                         Widget_PopupEditMenu::EditMenuType type)
{
    UIWidgets::PAWidget* parent = qobject_cast<UIWidgets::PAWidget*>(parentWidget());
    if (field == nullptr || parent == nullptr) {
        return 0x80000000u;
    }
    UIWidgets::View* view = qobject_cast<UIWidgets::View*>(parent);
    if (view == nullptr) {
        return 0;
    }
    // A drag may end outside the field; the bound keeps the anchor over it.
    const int x = qBound(0, point.x(), field->width());
    delete m_popupEditMenu;
    // The anchor is in the coordinates of the parent. With the entry at 100, the field at 62 and x
    // at 20 it lies at 182; its height is the top of the entry, whatever the y of the point.
    m_popupEditMenu = Widget_PopupEditMenu::open(
        *view, QPoint(geometry().left() + field->geometry().left() + x, geometry().top()), field, type);
    return 0;
}

void Widget_LineEditIPAddress::pressedEvent(UIWidgets::PALineEdit*)
{
    emit pressed(this);
    repaintParent();
}

void Widget_LineEditIPAddress::releasedEvent(UIWidgets::PALineEdit*)
{
    emit released(this);
}

// Left at the start of an octet goes to the end of the previous one, and Right at the end goes to
// the start of the next, so the cursor crosses the dot as in one text. The outer ends have no
// neighbour and stay put. The signal is emitted in either case, after any move.
void Widget_LineEditIPAddress::keyPressLineEditEvent(UIWidgets::PALineEdit* field, QKeyEvent* event)
{
    const int index = m_fields.indexOf(field);
    if (index >= 0 && event != nullptr) {
        if (event->key() == Qt::Key_Left && field->cursorPosition() == 0 && index > 0) {
            UIWidgets::PALineEdit* left = m_fields[index - 1];
            left->setCursorPosition(left->text().size());
            left->setFocus();
        } else if (event->key() == Qt::Key_Right && field->cursorPosition() == field->text().size() &&
                   index < m_fields.size() - 1) {
            UIWidgets::PALineEdit* right = m_fields[index + 1];
            right->setCursorPosition(0);
            right->setFocus();
        }
    }
    emit keyPress(this, event);
}

void Widget_LineEditIPAddress::textChangedEvent(QString text)
{
    // Carries the text of the one field that changed; a listener that wants the address calls
    // text().
    emit textChanged(text);
}

void Widget_LineEditIPAddress::focusInLineEdit(UIWidgets::PALineEdit*)
{
    emit focusIn(this);
    update();
}

void Widget_LineEditIPAddress::repaintParent()
{
    // A parent of another type is left alone.
    if (UIWidgets::PAWidget* parent = qobject_cast<UIWidgets::PAWidget*>(parentWidget())) {
        parent->update();
    }
}

void Widget_LineEditIPAddress::hideEvent(QHideEvent* event)
{
    // Dismissing also nulls m_popupEditMenu, so the destructor does not delete the menu a second
    // time.
    Widget_PopupEditMenu::dismiss(m_popupEditMenu);
    UIWidgets::PAWidget::hideEvent(event);
}

void Widget_LineEditIPAddress::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool focused = hasFocusChildren() && !m_readOnly;
    (void)UIWidgets::DrawHelper::drawBackground(painter, rect(), UIWidgets::PaintStateInfo::Image9Parts,
                                                focused ? ":/Common/TextBox/textbox_bg_selected"
                                                        : ":/Common/TextBox/textbox_bg");
    // Stops one short of the last field, which gives three dots for four octets.
    for (int i = 0; i + 1 < m_fields.size(); ++i) {
        // Starts at the last pixel column of the field, so the dot falls in the gap: a field at 62
        // puts it at 101, and the next field begins at 107.
        const QRect g = m_fields[i]->geometry();
        (void)UIWidgets::DrawHelper::drawText(painter, QRect(g.left() + g.width() - 1, g.top(), g.width(), g.height()),
                                              QStringLiteral("."), m_fontId, m_textColor,
                                              Qt::AlignLeft | Qt::AlignVCenter, -1, nullptr);
    }
}

}  // namespace TAVRIN
