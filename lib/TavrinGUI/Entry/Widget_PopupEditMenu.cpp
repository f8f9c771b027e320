/*
 * Builds a small pop-up with COPY, CUT and PASTE from static widget tables and applies the chosen
 * action to the line edit it was opened for. Callers use open, which constructs the menu, moves
 * its body inside the view and shows it, and later dismiss or delete. Button tags 1 to 3 tie the
 * parts together: they select the action, the pressed body image and the button under which the
 * nozzle is drawn. Mouse events of the buttons set the handled state of the body, which the paint
 * handler reads.
 */
#include "TavrinGUI/Entry/Widget_PopupEditMenu.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QPainter>

#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUISystem/View.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALineEdit.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
const int kBodyWidth = 228;
const char* const kBody = ":/Common/Keyboard/pop_menu";
// Indexed by button tag minus one, so the order must follow the tags in kButtons.
const char* const kBodyHandled[3] = {":/Common/Keyboard/pop_menu_handled_left",
                                     ":/Common/Keyboard/pop_menu_handled_center",
                                     ":/Common/Keyboard/pop_menu_handled_right"};
const char* const kNozzle = ":/Common/Keyboard/pop_menu_nozzle";
const char* const kNozzleHandled = ":/Common/Keyboard/pop_menu_nozzle_handled";

UIWidgets::PAButtonData menuButton(const char* title)
{
    return UIWidgets::PAButtonData{
        2, false, title, 0x84, 1,
        {UIWidgets::PAStyleAndImageStateData{JVariant(0u), 10, "white", nullptr, nullptr, 0, nullptr, nullptr},
         UIWidgets::PAStyleAndImageStateData()},
        0};
}
const UIWidgets::PAButtonData kCopy = menuButton("COPY");
const UIWidgets::PAButtonData kCut = menuButton("CUT");
const UIWidgets::PAButtonData kPaste = menuButton("PASTE");
const UIWidgets::PAImageStateData kBase{JVariant(0u), 0, nullptr};
// The numbers 1, 2 and 3 are the tags that releaseButton, the constructor and menuPaintEvent test;
// renumbering a row means changing those as well. The three buttons of 70 cover 10 to 220 of the
// body width of 228.
const F::WidgetData kButtons[] = {F::buttonRow(nullptr, 1, {10, 0, 70, 62}, nullptr, nullptr, F::ROW_CLICKABLE, &kCopy),
                                  F::buttonRow(nullptr, 2, {80, 0, 70, 62}, nullptr, nullptr, F::ROW_CLICKABLE, &kCut),
                                  F::buttonRow(nullptr, 3, {150, 0, 70, 62}, nullptr, nullptr, F::ROW_CLICKABLE, &kPaste),
                                  F::endRow()};
const F::WidgetData kMenu[] = {F::baseRow("BASE", 0, {0, 0, kBodyWidth, 62}, F::ROW_CLICKABLE, &kBase, kButtons),
                               F::endRow()};

}  // namespace

Widget_PopupEditMenu::Widget_PopupEditMenu(UIWidgets::View& view, QPoint point, UIWidgets::PALineEdit* lineEdit,
                                           EditMenuType type, NozzleType nozzle)
    : UIWidgets::LocalPopup(view, false),
      m_baseWidget(nullptr),
      m_nozzleType(nozzle),
      m_nozzlePosition(2),
      m_lineEdit(lineEdit)
{
    setObjectName(QStringLiteral("Widget_PopupEditMenu"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kMenu);
    // The name must match the base row in kMenu. Without the body the constructor stops here,
    // which is why the other methods test m_baseWidget for null.
    m_baseWidget = findChild<UIWidgets::PAWidget*>(QStringLiteral("BASE"));
    if (m_baseWidget == nullptr) {
        return;
    }
    const QRect area = view.geometry();
    // Centres the body on the point: for x = 400 it starts at 286, and the nozzle stays under CUT
    // in the middle. For x = 50 the start would be -64, so in a view at 0 it becomes 0 and the
    // nozzle moves under COPY.
    int x = point.x() - kBodyWidth / 2;
    if (x < area.left()) {
        x = area.left();
        m_nozzlePosition = 1;
    } else if (x > area.right()) {
        x = area.right() - kBodyWidth;
        m_nozzlePosition = 3;
    }
    // With a height of 62 and an offset of 54 the body reaches 8 pixels below the point: for y =
    // 200 it covers 146 to 208.
    m_baseWidget->setGeometry(x, point.y() - 54, kBodyWidth, 62);
    connect(m_baseWidget, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_PopupEditMenu::menuPaintEvent);
    QClipboard* clipboard = QApplication::clipboard();
    if (clipboard == nullptr) {
        return;
    }
    // Only text counts, so a clipboard holding just an image leaves PASTE disabled. It is read
    // once, and later clipboard changes do not alter an open menu.
    const bool pasteable = !clipboard->text().isEmpty();
    for (UIWidgets::PAButton* button : m_baseWidget->findChildren<UIWidgets::PAButton*>()) {
        const unsigned int tag = button->tag();
        // COPY and CUT follow the type passed in, not the selection of the line edit, so the
        // caller must pass EDIT_MENU_SELECTION when text is selected.
        button->setEnabled(tag == 3 ? pasteable : type == EDIT_MENU_SELECTION);
        connect(button, &UIWidgets::PAButton::released, this, &Widget_PopupEditMenu::releaseButton);
        connect(button, &UIWidgets::PAWidget::delegateMouseEvent, this, &Widget_PopupEditMenu::menuMouseEvent);
    }
}

Widget_PopupEditMenu::~Widget_PopupEditMenu() {}

// The caller keeps the returned pointer and has to end the menu through dismiss or delete.
Widget_PopupEditMenu* Widget_PopupEditMenu::open(UIWidgets::View& view, QPoint anchor, UIWidgets::PALineEdit* lineEdit,
                                                 EditMenuType type)
{
    Widget_PopupEditMenu* menu = new Widget_PopupEditMenu(view, anchor, lineEdit, type, NOZZLE_BOTTOM);
    QRect body = menu->baseWidgetGeometry();
    if (body.right() > view.width()) {
        // In a view 480 wide, a body from 286 to 513 is moved to end at 479 and so starts at 252.
        body.moveRight(view.width() - 1);
    }
    // Tested last, so in a view narrower than the body the left edge wins and COPY stays in sight.
    if (body.left() < 0) {
        body.moveLeft(0);
    }
    (void)menu->setBaseWidgetGeomtry(body);
    menu->show();
    menu->raise();
    return menu;
}

// Takes the pointer by reference and nulls it, so the caller cannot use the menu again and a
// second call does nothing. Deletion waits for the event loop, which lets this run while the menu
// is still handling an event; hiding first makes it vanish at once.
void Widget_PopupEditMenu::dismiss(Widget_PopupEditMenu*& menu)
{
    if (menu == nullptr) {
        return;
    }
    menu->hide();
    menu->deleteLater();
    menu = nullptr;
}

QRect Widget_PopupEditMenu::baseWidgetGeometry() const
{
    // The empty rectangle for a missing body passes both edge tests in open unchanged.
    return m_baseWidget != nullptr ? m_baseWidget->geometry() : QRect();
}

unsigned int Widget_PopupEditMenu::setBaseWidgetGeomtry(const QRect& rect)
{
    if (m_baseWidget == nullptr) {
        return 0x80000000u;
    }
    m_baseWidget->setGeometry(rect);
    return 0;
}

UIWidgets::PAButton* Widget_PopupEditMenu::button(unsigned int tag) const
{
    if (m_baseWidget == nullptr) {
        return nullptr;
    }
    for (UIWidgets::PAButton* b : m_baseWidget->findChildren<UIWidgets::PAButton*>()) {
        if (b->tag() == tag) {
            return b;
        }
    }
    return nullptr;
}

// Receives the mouse events of the buttons, not of the body. The body has to be marked and
// repainted as well, because its image shows which button is pressed.
void Widget_PopupEditMenu::menuMouseEvent(UIWidgets::PAWidget& widget, QMouseEvent& event, bool& returnConsumed)
{
    if (m_baseWidget != nullptr) {
        if (event.type() == QEvent::MouseButtonPress) {
            m_baseWidget->setHandled(true);
        } else if (event.type() == QEvent::MouseButtonRelease) {
            m_baseWidget->setHandled(false);
        }
        m_baseWidget->update();
    }
    // Events on a disabled button are reported as consumed, those on an enabled one are not.
    returnConsumed = !widget.isEnabled();
}

void Widget_PopupEditMenu::releaseButton(UIWidgets::PAButton* pButton)
{
    // A disabled button returns before the hide below, so tapping it leaves the menu open.
    if (pButton == nullptr || m_lineEdit == nullptr || !pButton->isEnabled()) {
        return;
    }
    switch (pButton->tag()) {
    case 1:
        m_lineEdit->copy();
        break;
    case 2:
        m_lineEdit->cut();
        break;
    case 3:
        m_lineEdit->paste();
        break;
    default:
        break;
    }
    // Only hides: the object lives on until the holder of the pointer deletes it.
    hide();
}

void Widget_PopupEditMenu::menuPaintEvent(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    QPainter painter(&widget);
    const char* body = kBody;
    if (widget.isHandled()) {
        for (UIWidgets::PAButton* b : widget.findChildren<UIWidgets::PAButton*>()) {
            // The tag test keeps the index inside the three images; PASTE with tag 3 takes entry
            // 2, the right one.
            if (b->isHandled() && b->tag() >= 1 && b->tag() <= 3) {
                body = kBodyHandled[b->tag() - 1];
                break;
            }
        }
    }
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QString::fromLatin1(body));
    // m_nozzlePosition holds a button tag, so the nozzle follows that button and takes its pressed
    // look.
    UIWidgets::PAButton* under = button(unsigned(m_nozzlePosition));
    if (under == nullptr) {
        return;
    }
    const QString nozzle = QString::fromLatin1(under->isHandled() ? kNozzleHandled : kNozzle);
    const QSize size = UIWidgets::DrawHelper::imageSize(nozzle);
    const QRect g = under->geometry();
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(g.center().x() - size.width() / 2, g.bottom() - size.height()),
                                           nozzle);
}

}  // namespace TAVRIN
