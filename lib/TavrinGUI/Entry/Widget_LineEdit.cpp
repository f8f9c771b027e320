#include "TavrinGUI/Entry/Widget_LineEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Entry/Widget_PopupEditMenu.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUISystem/View.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/StyleCollection.h"
#include "TavrinGUI/Entry/EntryPrivate.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
const int kClearHeight = 32;

const UIWidgets::PAButtonData kClear{
    2, false, "", 0x84, 1,
    {UIWidgets::PAStyleAndImageStateData{JVariant(0u), 13, "#cfcfcf", nullptr, nullptr, 3,
                                         ":/Common/TextBox/textbox_bt_clear", ":/Common/TextBox/textbox_bt_clear_handled"},
     UIWidgets::PAStyleAndImageStateData()},
    0};
const F::WidgetData kClearRows[] = {F::buttonRow("CLEAR", 102, {0, 0, kClearWidth, kClearHeight}, nullptr, nullptr,
                                                 F::ROW_CLICKABLE | F::ROW_FOCUSABLE, &kClear),
                                    F::endRow()};

QString menuText(const char* label, QKeySequence::StandardKey key)
{
    QString text = QCoreApplication::translate("QLineEdit", label);
    const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
    if (!shortcut.isEmpty()) {
        text += QLatin1Char('\t') + shortcut;
    }
    return text;
}

bool isEditor()
{
    return TavrinProductInfo::getInstance().applicationType() == TavrinProductInfo::APP_EDITOR;
}

}  // namespace

QValidator::State EntryValidator::validate(QString& input, int& pos) const
{
    State state = Acceptable;
    if (m_inner) {
        state = m_inner->validate(input, pos);
        if (state == Invalid) {
            return Invalid;
        }
    }
    if (m_byteLimit > 0 && input.toUtf8().size() > m_byteLimit) {
        return Invalid;
    }
    return state;
}

// ----------------------------------------------------------------- inner edit

Widget_TavrinLineEdit::Widget_TavrinLineEdit(QWidget* parent) : UIWidgets::PALineEdit(parent) {}

Widget_TavrinLineEdit::~Widget_TavrinLineEdit()
{
    delete m_contextMenu.data();
}

bool Widget_TavrinLineEdit::hasFocus() const
{
    return isContextMenuVisible() || const_cast<Widget_TavrinLineEdit*>(this)->innerEdit().hasFocus();
}

bool Widget_TavrinLineEdit::isContextMenuVisible() const
{
    return m_contextMenu && m_contextMenu->isVisible();
}

QMenu* Widget_TavrinLineEdit::createContextMenu(QWidget* parent)
{
    QLineEdit& edit = innerEdit();
    QMenu* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const bool readOnly = edit.isReadOnly();
    const bool selected = edit.hasSelectedText();
    // Hidden text never leaves the entry.
    const bool plain = edit.echoMode() == QLineEdit::Normal;
    const bool clipboardText =
        QApplication::clipboard() != nullptr && !QApplication::clipboard()->text().isEmpty();
    QAction* action = nullptr;
    if (!readOnly) {
        action = menu->addAction(menuText("&Undo", QKeySequence::Undo), &edit, &QLineEdit::undo);
        action->setEnabled(edit.isUndoAvailable());
        action = menu->addAction(menuText("&Redo", QKeySequence::Redo), &edit, &QLineEdit::redo);
        action->setEnabled(edit.isRedoAvailable());
        menu->addSeparator();
        action = menu->addAction(menuText("&Cut", QKeySequence::Cut), &edit, &QLineEdit::cut);
        action->setEnabled(selected && plain);
    }
    action = menu->addAction(menuText("&Copy", QKeySequence::Copy), &edit, &QLineEdit::copy);
    action->setEnabled(selected && plain);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    if (!readOnly) {
        action = menu->addAction(menuText("&Paste", QKeySequence::Paste), &edit, &QLineEdit::paste);
        action->setEnabled(clipboardText);
        action = menu->addAction(QCoreApplication::translate("QLineEdit", "Delete"), this,
                                 &Widget_TavrinLineEdit::deleteSelectedText);
        action->setEnabled(!edit.text().isEmpty() && selected);
    }
    if (!menu->isEmpty()) {
        menu->addSeparator();
    }
    action = menu->addAction(menuText("Select All", QKeySequence::SelectAll), &edit, &QLineEdit::selectAll);
    action->setEnabled(!edit.text().isEmpty() && edit.selectedText() != edit.text());
    return menu;
}

bool Widget_TavrinLineEdit::execContextMenu(QWidget* parent, const QPoint& globalPos)
{
    delete m_contextMenu.data();
    m_contextMenu = createContextMenu(parent);
    if (!m_contextMenu) {
        return false;
    }
    QAction* chosen = m_contextMenu->exec(globalPos);
    delete m_contextMenu.data();
    if (chosen != nullptr) {
        innerEdit().setFocus(Qt::OtherFocusReason);
    } else {
        emit focusOut(this);
    }
    return true;
}

void Widget_TavrinLineEdit::deleteSelectedText()
{
    innerEdit().del();
    innerEdit().deselect();
}

bool Widget_TavrinLineEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &innerEdit() && event != nullptr && isEditor()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
                return true;
            }
            break;
        case QEvent::FocusOut: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::PopupFocusReason || (reason == Qt::ActiveWindowFocusReason && isContextMenuVisible())) {
                return true;
            }
            break;
        }
        case QEvent::KeyPress:
            if (isContextMenuVisible()) {
                return true;
            }
            break;
        default:
            break;
        }
    }
    return UIWidgets::PALineEdit::eventFilter(watched, event);
}

void Widget_TavrinLineEdit::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::transparent);
}

// ---------------------------------------------------------------- line entry

Widget_LineEdit::Widget_LineEdit(QWidget* parent, QRect rect, unsigned int fontId, bool withClearButton)
    : UIWidgets::PAWidget(parent),
      m_lineEdit(nullptr),
      m_clearButton(nullptr),
      m_popupEditMenu(nullptr),
      m_validator(new EntryValidator(this)),
      m_dispEditMenu(true),
      m_readOnly(false),
      m_showPopupMenu(true)
{
    setObjectName(QStringLiteral("Widget_LineEdit"));
    setOpaquePaint(false);
    setFocusPolicy(Qt::StrongFocus);
    setClickable(true);
    setGeometry(rect);
    int innerWidth = rect.width() - 30;
    if (withClearButton) {
        m_clearButton = createClearButton(*this, 102);
        if (m_clearButton != nullptr) {
            connect(m_clearButton, &UIWidgets::PAWidget::delegateFocusEvent, this, &Widget_LineEdit::focusEvent);
            connect(m_clearButton, &UIWidgets::PAButton::released, this, &Widget_LineEdit::releaseButtonClear);
        }
        innerWidth -= kClearWidth + 8;
    }
    m_lineEdit = new Widget_TavrinLineEdit(this);
    m_lineEdit->setObjectName(QStringLiteral("LINE_EDIT"));
    m_lineEdit->setTag(101);
    m_lineEdit->setOpaquePaint(false);
    m_lineEdit->setGeometry(20, 10, innerWidth, rect.height() - 20);
    m_lineEdit->setFocusPolicy(Qt::StrongFocus);
    m_lineEdit->setClickable(true);
    m_lineEdit->setValidator(m_validator);
    connect(m_lineEdit, &UIWidgets::PAWidget::delegateFocusEvent, this, &Widget_LineEdit::focusEvent);
    connect(m_lineEdit, &UIWidgets::PALineEdit::pressed, this, &Widget_LineEdit::innerPressed);
    connect(m_lineEdit, &UIWidgets::PALineEdit::released, this, &Widget_LineEdit::innerReleased);
    connect(m_lineEdit, &UIWidgets::PALineEdit::holdReleased, this, &Widget_LineEdit::innerHoldReleased);
    connect(m_lineEdit, &UIWidgets::PALineEdit::dragReleased, this, &Widget_LineEdit::innerDragReleased);
    connect(m_lineEdit, &UIWidgets::PALineEdit::keyPress, this, &Widget_LineEdit::innerKeyPress);
    connect(m_lineEdit, &UIWidgets::PALineEdit::textChanged, this, &Widget_LineEdit::innerTextChanged);
    connect(m_lineEdit, &UIWidgets::PALineEdit::focusIn, this, &Widget_LineEdit::innerFocusIn);
    connect(m_lineEdit, &UIWidgets::PALineEdit::focusOut, this, &Widget_LineEdit::innerFocusOut);
    connect(this, &UIWidgets::PAWidget::delegateFocusEvent, this, &Widget_LineEdit::focusEvent);
    (void)setFont(fontId);
    (void)setTextColor(Qt::white);
}

UIWidgets::PAButton* Widget_LineEdit::createClearButton(QWidget& entry, unsigned int tag)
{
    TavrinWidgetFactory factory;
    (void)factory.create(&entry, kClearRows);
    UIWidgets::PAButton* button = entry.findChild<UIWidgets::PAButton*>(QStringLiteral("CLEAR"));
    if (button != nullptr) {
        button->setTag(tag);
        button->move(entry.rect().right() - kClearWidth - 8, entry.rect().center().y() - kClearHeight / 2);
        button->setFocusPolicy(Qt::StrongFocus);
    }
    return button;
}

Widget_LineEdit::~Widget_LineEdit()
{
    delete m_popupEditMenu;
}

unsigned int Widget_LineEdit::setFont(unsigned int fontId)
{
    if (m_lineEdit != nullptr) {
        m_lineEdit->innerEdit().setFont(UIWidgets::StyleCollection::getInstance().getFont(fontId));
    }
    return 0;
}

unsigned int Widget_LineEdit::setTextColor(const QColor& colour)
{
    if (m_lineEdit != nullptr) {
        QPalette palette = m_lineEdit->innerEdit().palette();
        palette.setColor(QPalette::Text, colour);
        m_lineEdit->innerEdit().setPalette(palette);
    }
    return 0;
}

unsigned int Widget_LineEdit::setMaxLength(int length)
{
    if (m_lineEdit != nullptr) {
        m_lineEdit->setMaxLength(length);
    }
    return 0;
}

unsigned int Widget_LineEdit::setText(const QString& text)
{
    if (m_lineEdit != nullptr) {
        m_lineEdit->innerEdit().setText(text);
    }
    return 0;
}

unsigned int Widget_LineEdit::setValidator(const QValidator* validator)
{
    m_validator->setInner(validator);
    return 0;
}

unsigned int Widget_LineEdit::setByteLimit(int bytes)
{
    m_validator->setByteLimit(bytes);
    return 0;
}

unsigned int Widget_LineEdit::setEchoMode(QLineEdit::EchoMode mode)
{
    if (m_lineEdit != nullptr) {
        m_lineEdit->setEchoMode(mode);
    }
    return 0;
}

unsigned int Widget_LineEdit::setSelection(int start, int length)
{
    if (m_lineEdit != nullptr) {
        m_lineEdit->setSelection(start, length);
    }
    return 0;
}

QString Widget_LineEdit::text() const
{
    return m_lineEdit != nullptr ? m_lineEdit->text() : QString();
}

QLineEdit::EchoMode Widget_LineEdit::echoMode() const
{
    return m_lineEdit != nullptr ? m_lineEdit->echoMode() : QLineEdit::Normal;
}

unsigned int Widget_LineEdit::setShifted(bool shifted)
{
    if (m_lineEdit == nullptr) {
        return kFail;
    }
    m_lineEdit->setShifted(shifted);
    return 0;
}

unsigned int Widget_LineEdit::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    if (readOnly) {
        Widget_PopupEditMenu::dismiss(m_popupEditMenu);
    }
    if (m_lineEdit != nullptr) {
        m_lineEdit->setReadOnly(readOnly);
        if (readOnly) {
            m_lineEdit->setSelection(0, 0);
        }
    }
    if (m_clearButton != nullptr) {
        m_clearButton->setVisible(!readOnly);
    }
    for (QWidget* child : findChildren<QWidget*>()) {
        child->setEnabled(!readOnly);
        child->setFocusPolicy(readOnly ? Qt::NoFocus : Qt::StrongFocus);
        child->setAttribute(Qt::WA_MacShowFocusRect, false);
    }
    update();
    return 0;
}

unsigned int Widget_LineEdit::setShowPopupMenu(bool show)
{
    m_showPopupMenu = show;
    return 0;
}

unsigned int Widget_LineEdit::setDispEditMenu(bool show)
{
    m_dispEditMenu = show;
    return 0;
}

bool Widget_LineEdit::hasFocusChildren() const
{
    if (QWidget::hasFocus() || (m_lineEdit != nullptr && m_lineEdit->hasFocus())) {
        return true;
    }
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && isAncestorOf(focus);
}

void Widget_LineEdit::setFocus()
{
    if (m_lineEdit != nullptr) {
        m_lineEdit->setFocus();
    }
}

void Widget_LineEdit::focusEvent(UIWidgets::PAWidget&, QFocusEvent& event, bool&)
{
    if (event.type() == QEvent::FocusIn) {
        if (m_lineEdit != nullptr) {
            m_lineEdit->setFocus();
        }
    } else if (m_lineEdit != nullptr) {
        m_lineEdit->update();
    }
    repaintParent();
}

void Widget_LineEdit::releaseButtonClear(UIWidgets::PAButton*)
{
    if (m_lineEdit == nullptr) {
        return;
    }
    m_lineEdit->innerEdit().clear();
    m_lineEdit->setSelection(0, 0);
    m_lineEdit->setFocus();
    emit cleared(this);
}

void Widget_LineEdit::innerPressed(UIWidgets::PALineEdit*)
{
    emit pressed(this);
    repaintParent();
}

void Widget_LineEdit::innerReleased(UIWidgets::PALineEdit*)
{
    emit released(this);
}

void Widget_LineEdit::innerHoldReleased(UIWidgets::PALineEdit*, QPoint point)
{
    openEditMenu(point, Widget_PopupEditMenu::EDIT_MENU_HOLD);
}

void Widget_LineEdit::innerDragReleased(UIWidgets::PALineEdit*, QPoint point)
{
    openEditMenu(point, Widget_PopupEditMenu::EDIT_MENU_SELECTION);
}

void Widget_LineEdit::innerKeyPress(UIWidgets::PALineEdit*, QKeyEvent* event)
{
    emit keyPress(this, event);
}

void Widget_LineEdit::innerTextChanged(QString text)
{
    emit textChanged(text);
}

void Widget_LineEdit::innerFocusIn(UIWidgets::PALineEdit*)
{
    emit focusIn(this);
    update();
}

void Widget_LineEdit::innerFocusOut(UIWidgets::PALineEdit*)
{
    update();
}

void Widget_LineEdit::repaintParent()
{
    if (UIWidgets::PAWidget* parent = qobject_cast<UIWidgets::PAWidget*>(parentWidget())) {
        parent->update();
    }
}

void Widget_LineEdit::openEditMenu(const QPoint& point, unsigned int type)
{
    if (!m_showPopupMenu || m_readOnly || !m_dispEditMenu || m_lineEdit == nullptr) {
        return;
    }
    UIWidgets::PAWidget* parent = qobject_cast<UIWidgets::PAWidget*>(parentWidget());
    UIWidgets::View* view = qobject_cast<UIWidgets::View*>(parent);
    if (view == nullptr) {
        return;
    }
    const int x = qBound(0, point.x(), m_lineEdit->width());
    const QPoint anchor(geometry().left() + m_lineEdit->geometry().left() + x, geometry().top());
    delete m_popupEditMenu;
    m_popupEditMenu = Widget_PopupEditMenu::open(*view, anchor, m_lineEdit, Widget_PopupEditMenu::EditMenuType(type));
}

void Widget_LineEdit::hideEvent(QHideEvent* event)
{
    Widget_PopupEditMenu::dismiss(m_popupEditMenu);
    UIWidgets::PAWidget::hideEvent(event);
}

void Widget_LineEdit::paintEvent(QPaintEvent*)
{
    if (m_readOnly) {
        return;
    }
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawBackground(painter, rect(), UIWidgets::PaintStateInfo::Image9Parts,
                                                hasFocusChildren() ? ":/Common/TextBox/textbox_bg_selected"
                                                                   : ":/Common/TextBox/textbox_bg");
}

}  // namespace TAVRIN
