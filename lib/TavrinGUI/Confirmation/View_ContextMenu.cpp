/*
 * Shows the context menu of another view as a column or two of icon buttons at the right of the
 * screen. The owner is looked up from the "_CurrentView" option, first by the holder's canOpen and
 * again in eventOpen, which assigns the owner's items to a fixed set of buttons. Each button's tag
 * is its item index, and refreshing, painting and pressing all find the item through it. The menu
 * belongs to the owner, so it is reached through currentMenu, which gives null once the owner is
 * gone. eventClose undoes the button connections made in eventOpen.
 */
#include "TavrinGUI/Confirmation/View_ContextMenu.h"

#include <QPainter>
#include <QPaintEvent>

#include <new>

#include "TavrinGUI/TavrinContextMenu.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinView.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory ContextMenuRows;

// Place of the one-column panel. Its right edge is at 678 + 122 = 800; eventOpen keeps that edge
// and grows the panel to the left for a second column.
const int kMenuBaseLeft = 678;
const int kMenuBaseTop = 3;
const int kMenuBaseWidth = 122;
const int kMenuBaseHeight = 396;
const int kMenuColumnShift = 110;

const UIWidgets::PAImageStateData kMenuBaseLook{JVariant(0u), 2, ":/Common/ContextMenu/ctxt_bg"};
const ContextMenuRows::WidgetData kContextMenuRows[] = {
    ContextMenuRows::baseRow("MenuBase", 0, {kMenuBaseLeft, kMenuBaseTop, kMenuBaseWidth, kMenuBaseHeight}, C,
                             &kMenuBaseLook),
    ContextMenuRows::endRow()};

}  // namespace

View_ContextMenu::View_ContextMenu(UIWidgets::ViewInfo& info, QWidget* parent)
    : UIWidgets::View(info, parent), m_menu(nullptr), m_base(nullptr), m_buttons{}
{
    setObjectName(QStringLiteral("View_ContextMenu"));
    setFixedSize(getGUISystem().viewLayer(info.getLayerName()).rect().size());
    TavrinWidgetFactory factory;
    (void)factory.create(this, kContextMenuRows);
    m_base = findChild<UIWidgets::PAWidget*>(QStringLiteral("MenuBase"));
    // Without the panel no buttons are created, and the entries of m_buttons stay null. The other
    // methods therefore test each button before using it.
    if (m_base != nullptr) {
        connect(m_base, &UIWidgets::PAWidget::delegateMouseEvent, this, &View_ContextMenu::mouseBase);
        for (int k = 0; k < BUTTON_COUNT; ++k) {
            UIWidgets::PAButton* button = new (std::nothrow) UIWidgets::PAButton(m_base, UIWidgets::PAButton::Push, QString(), 0);
            if (button == nullptr) {
                continue;
            }
            button->setObjectName(QStringLiteral("MenuButton%1").arg(k));
            // A first value only; eventOpen replaces it with the index of the item that the button
            // shows.
            button->setTag(static_cast<unsigned int>(k));
            // Slots run down the first column and then down the second. With five rows, slot 6 is
            // in column 1, row 1: x = 110 + 25 = 135 and y = 71 + 20 = 91.
            button->setGeometry((k / ROWS) * kMenuColumnShift + 25, (k % ROWS) * 71 + 20, 92, 71);
            button->setOpaquePaint(false);
            button->setUseModel(false);
            connect(button, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_ContextMenu::paintButton);
            m_buttons[k] = button;
        }
    }
    setOpaquePaint(false);
}

View_ContextMenu::~View_ContextMenu() {}

TavrinView* View_ContextMenu::menuOwner(const UIWidgets::IGUISystem& system, const QMap<QString, QVariant>& options)
{
    // Null when no such view is registered, when the holder has no view at the moment, or when the
    // view is not a TavrinView. dynamic_cast accepts a null pointer, so the middle case needs no
    // test.
    UIWidgets::ViewHolder* holder = system.viewHolder(options.value(QStringLiteral("_CurrentView")).toString());
    return holder != nullptr ? dynamic_cast<TavrinView*>(holder->view()) : nullptr;
}

TavrinContextMenu* View_ContextMenu::currentMenu() const
{
    // m_menu is a plain pointer and would dangle after the owner's destruction; the guarded
    // m_owner shows whether it may still be used.
    return m_owner.isNull() ? nullptr : m_menu;
}

UIWidgets::PAButton* View_ContextMenu::button(int index) const
{
    return index >= 0 && index < BUTTON_COUNT ? m_buttons[index] : nullptr;
}

jerr_t View_ContextMenu::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    TavrinView* owner = menuOwner(getGUISystem(), options);
    TavrinContextMenu* menu = owner != nullptr ? owner->getContextMenu() : nullptr;
    // canOpen has asked the same question earlier, but the owner or its menu can have changed
    // since then. Nothing has been stored at this point.
    if (menu == nullptr) {
        return kFail;
    }
    m_menu = menu;
    m_owner = owner;
    const QList<TavrinContextMenuItem*>& items = menu->itemList();
    const int count = items.size();
    const bool twoColumns = count > ROWS;
    const int shift = twoColumns ? kMenuColumnShift : 0;
    if (m_base != nullptr) {
        // With two columns the left edge is 678 - 110 = 568 and the width 122 + 110 = 232, so the
        // right edge stays at 800.
        m_base->setGeometry(kMenuBaseLeft - shift, kMenuBaseTop, kMenuBaseWidth + shift, kMenuBaseHeight);
    }
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        // With two columns the first five items fill the column next to the
        // screen edge.
        const int index = !twoColumns ? i : (i < ROWS ? i + ROWS : i - ROWS);
        // Item 0 takes slot 5 in a two-column menu, at 568 + 135 = 703 on the screen, the same
        // place as slot 0 of a single column at 678 + 25. Item 5 goes to slot 0 in the added left
        // column.
        UIWidgets::PAButton* button = m_buttons[index];
        if (button == nullptr) {
            continue;
        }
        // Has to be the item index, not the slot, because getItem is called with the tag.
        button->setTag(static_cast<unsigned int>(i));
        TavrinContextMenuItem* item = i < count ? items.at(i) : nullptr;
        if (item != nullptr) {
            // Connected before pressedButton. Qt calls directly connected slots in the order of
            // connection, so the item's action runs before the menu is asked to close.
            connect(button, &UIWidgets::PAButton::released, item, &TavrinContextMenuItem::invoke);
            connect(button, &UIWidgets::PAButton::released, this, &View_ContextMenu::pressedButton);
            button->show();
        } else {
            // Buttons beyond the last item stay hidden, and eventRefresh skips them.
            button->hide();
        }
    }
    setGeometry(rect);
    return 0;
}

// Copies title and enabled state from the items again, so changes made by the owner while the menu
// is open become visible. The set of buttons shown stays as eventOpen left it.
jerr_t View_ContextMenu::eventRefresh()
{
    TavrinContextMenu* menu = currentMenu();
    if (menu == nullptr) {
        return UIWidgets::RES_IGNORED;
    }
    for (UIWidgets::PAButton* button : m_buttons) {
        if (button == nullptr || button->isHidden()) {
            continue;
        }
        if (TavrinContextMenuItem* item = menu->getItem(button->tag())) {
            button->setTitle(item->title());
            button->setEnabled(item->isEnable());
            button->update();
        }
    }
    return UIWidgets::RES_NONE;
}

jerr_t View_ContextMenu::eventClose()
{
    for (UIWidgets::PAButton* button : findChildren<UIWidgets::PAButton*>()) {
        // Removes all receivers of released. Otherwise the next opening would add its connections
        // to the old ones, and a press would also invoke items of the earlier menu.
        disconnect(button, &UIWidgets::PAButton::released, nullptr, nullptr);
    }
    // Cleared so that a late press or paint finds no menu through currentMenu.
    m_menu = nullptr;
    m_owner = nullptr;
    return UIWidgets::RES_NONE;
}

jerr_t View_ContextMenu::eventNotification(const QMap<QString, QVariant>&)
{
    return UIWidgets::RES_NONE;
}

unsigned int View_ContextMenu::close()
{
    return getGUISystem().sendCloseViewEvent(QStringLiteral("LayerContextMenu"), QString(), true);
}

// Handles a press on the view outside the panel, which dismisses the menu without invoking an
// item.
void View_ContextMenu::mousePressEvent(QMouseEvent*)
{
    (void)close();
}

void View_ContextMenu::mouseBase(UIWidgets::PAWidget&, QMouseEvent&, bool&)
{
    // A press on the panel between the buttons keeps the menu open.
}

// The item's action has already run and may have closed the menu or destroyed the owner, so the
// menu is fetched anew and may be null. Items without autoClose leave the menu open for further
// presses.
void View_ContextMenu::pressedButton(UIWidgets::PAButton* pButton)
{
    TavrinContextMenu* menu = currentMenu();
    if (menu == nullptr || pButton == nullptr) {
        return;
    }
    TavrinContextMenuItem* item = menu->getItem(pButton->tag());
    if (item != nullptr && item->autoClose()) {
        (void)close();
    }
}

// Draws the icon at the top, centred, with up to two title lines below it. Nothing is drawn for a
// button without an item.
void View_ContextMenu::paintButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    TavrinContextMenu* menu = currentMenu();
    UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(&widget);
    TavrinContextMenuItem* item = menu != nullptr && button != nullptr ? menu->getItem(button->tag()) : nullptr;
    if (item == nullptr) {
        return;
    }
    QPainter painter(&widget);
    // The pressed look is a separate image whose path has "_handled" at the end.
    const QString icon = item->iconPath() + (button->isHandled() ? QStringLiteral("_handled") : QString());
    if (!item->isEnable()) {
        // Set before any drawing, so that it fades the icon and the text alike.
        painter.setOpacity(0.3);
    }
    const QSize iconSize = UIWidgets::DrawHelper::imageSize(icon);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint((widget.width() - iconSize.width()) / 2, 7), icon);
    QRect text = widget.rect();
    // The text starts 5 pixels above the lower edge of the icon: an icon 40 high ends at 47, and
    // the text begins at 42.
    text.setTop(7 + iconSize.height() - 5);
    // Empty parts are dropped, so a title of "\nCopy" puts "Copy" on the first line. Lines after
    // the second are not drawn.
    const QStringList lines = item->title().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.isEmpty()) {
        return;
    }
    const bool reduced = item->reductionFont();
    const int pitch = reduced ? 15 : 16;
    const QColor colour(QStringLiteral("#b4b4b4"));
    const unsigned int alignment = Qt::AlignHCenter | Qt::AlignTop;
    (void)UIWidgets::DrawHelper::drawText(painter, text, lines.at(0), reduced ? 8 : 10, colour, alignment, pitch,
                                          nullptr);
    // The second line sits pitch + 3 below the first, which is 19 pixels normally and 18 with the
    // reduced font.
    if (lines.size() > 1) {
        (void)UIWidgets::DrawHelper::drawText(painter, text.translated(0, pitch + 3), lines.at(1), 4, colour,
                                              alignment, pitch, nullptr);
    }
}

void View_ContextMenu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Half-transparent grey, 127 of 255, over the whole view, so the page below stays visible but
    // dimmed.
    painter.fillRect(rect(), QColor(32, 32, 32, 127));
}

bool ViewHolder_ContextMenu::canOpen(const QMap<QString, QVariant>& options) const
{
    // Turns the request down before a view is created for an owner that has no menu.
    TavrinView* owner = View_ContextMenu::menuOwner(getGUISystem(), options);
    return owner != nullptr && owner->hasContextMenu();
}

UIWidgets::View* ViewHolder_ContextMenu::createInstance(QWidget* parent)
{
    // Gives null when memory runs out instead of throwing.
    return new (std::nothrow) View_ContextMenu(viewInfo(), parent);
}

}  // namespace TAVRIN
