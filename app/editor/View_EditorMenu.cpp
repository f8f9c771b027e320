/*
 * Mirrors the context menu of the page in front as a grid of buttons. reconstructMenu finds the
 * page by view name, remembers its menu and connects each button to the item of the same index.
 * updateMenu then copies titles and enabled states, and paintButton draws icon and text straight
 * from the item. The button's tag is the item index on which painting relies. Opening rebuilds the
 * links, a notification rebuilds and updates, and closing cuts them.
 */
#include "View_EditorMenu.h"

#include <new>

#include <QPainter>

#include "EditorInternal.h"
#include "TavrinGUI/TavrinContextMenu.h"
#include "TavrinGUI/TavrinView.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {

namespace {

const char* const kMenuTextColour = "#b4b4b4";

} // namespace

View_EditorMenu::View_EditorMenu(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_EditorPanel(info, parent), m_menu(nullptr)
{
    setObjectName(QStringLiteral("View_EditorMenu"));
    setPanelColour(QColor(QStringLiteral("#242424")));
    setOpenPosition(QPoint(926, 126));
    setFixedSize(getGUISystem().viewLayer(info.getLayerName()).rect().size());
    const int w = width() / 2;
    // Five rows share the height less 4 pixels; with the offset of 2 below, this leaves a margin
    // at top and bottom.
    const int h = (height() - 4) / 5;
    for (int i = 0; i < kButtons; ++i) {
        UIWidgets::PAButton* button = new (std::nothrow) UIWidgets::PAButton(this, UIWidgets::PAButton::Push, QString(), 0);
        // A failed allocation leaves m_buttons shorter, so later loops go by its size and not by
        // kButtons.
        if (button == nullptr) {
            continue;
        }
        // Buttons fill the left column first, then the right: i = 7 gives column 1, row 2.
        button->setGeometry(w * (i / 5), h * (i % 5) + 2, w, h);
        button->setTag(static_cast<uint>(i));
        button->setOpaquePaint(false);
        connect(button, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_EditorMenu::paintButton);
        m_buttons.append(button);
    }
}

TavrinContextMenu* View_EditorMenu::shownMenu() const
{
    // The owner is tested first because m_menu belongs to the page and is of no use without it.
    return m_menuOwner.isNull() ? nullptr : m_menu;
}

jerr_t View_EditorMenu::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_EditorPanel::eventOpen(rect, options);
    if (UIWidgets::isError(result)) {
        return result;
    }
    (void)reconstructMenu(options.value(QStringLiteral("_CurrentView")).toString());
    return 0;
}

jerr_t View_EditorMenu::eventRefresh()
{
    (void)updateMenu();
    return 0;
}

jerr_t View_EditorMenu::eventNotification(const QMap<QString, QVariant>& options)
{
    (void)reconstructMenu(options.value(QStringLiteral("_CurrentView")).toString());
    (void)updateMenu();
    return 0;
}

jerr_t View_EditorMenu::eventClose()
{
    // Removes every receiver of released, so a click after closing no longer invokes an item. The
    // paint connections stay, but with the menu cleared they draw nothing.
    for (UIWidgets::PAButton* button : findChildren<UIWidgets::PAButton*>()) {
        disconnect(button, &UIWidgets::PAButton::released, nullptr, nullptr);
    }
    m_menu = nullptr;
    m_menuOwner.clear();
    return 0;
}

unsigned int View_EditorMenu::reconstructMenu(const QString& viewName)
{
    if (viewName.isEmpty()) {
        return kFailed;
    }
    UIWidgets::ViewHolder* holder = getGUISystem().viewHolder(viewName);
    // An unknown view, or one that is not a TavrinView, ends as a null page, and the earlier menu
    // is kept.
    TavrinView* page = holder != nullptr ? qobject_cast<TavrinView*>(holder->view()) : nullptr;
    if (page == nullptr) {
        return kFailed;
    }
    m_menu = page->getContextMenu();
    m_menuOwner = page;
    if (m_menu == nullptr) {
        return kFailed;
    }
    const QList<TavrinContextMenuItem*> items = m_menu->itemList();
    for (int i = 0; i < m_buttons.size(); ++i) {
        UIWidgets::PAButton* button = m_buttons[i];
        // Needed before connecting again; otherwise repeated rebuilds would add up connections and
        // one click would invoke items several times.
        disconnect(button, &UIWidgets::PAButton::released, nullptr, nullptr);
        // Tags are set again from the list position, which differs from the constructor's number
        // if a button was skipped there.
        button->setTag(static_cast<uint>(i));
        // Buttons past the end of the menu, or facing a null item, are hidden. Items beyond the
        // last button get no button.
        if (i < items.size() && items[i] != nullptr) {
            connect(button, &UIWidgets::PAButton::released, items[i], &TavrinContextMenuItem::invoke);
            button->show();
        } else {
            button->hide();
        }
    }
    return 0;
}

unsigned int View_EditorMenu::updateMenu()
{
    TavrinContextMenu* menu = shownMenu();
    if (menu == nullptr) {
        return UIWidgets::RES_IGNORED;
    }
    const QList<TavrinContextMenuItem*>& items = menu->itemList();
    // Stops at the shorter of the two lists, since neither length is tied to the other.
    for (int i = 0; i < m_buttons.size() && i < items.size(); ++i) {
        if (items[i] != nullptr) {
            m_buttons[i]->setTitle(items[i]->title());
            m_buttons[i]->setEnabled(items[i]->isEnable());
            m_buttons[i]->update();
        }
    }
    return 0;
}

void View_EditorMenu::paintButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    TavrinContextMenu* menu = shownMenu();
    UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(&widget);
    if (menu == nullptr || button == nullptr) {
        return;
    }
    const QList<TavrinContextMenuItem*>& items = menu->itemList();
    const int index = static_cast<int>(button->tag());
    if (index >= items.size() || items[index] == nullptr) {
        return;
    }
    const TavrinContextMenuItem* item = items[index];
    QPainter painter(button);
    QString icon = item->iconPath();
    if (button->isHandled()) {
        icon += QStringLiteral("_handled");
    }
    if (!item->isEnable()) {
        // Stays in force for the rest of this painter's work, so icon and text both fade.
        painter.setOpacity(0.3);
    }
    const QSize image = UIWidgets::DrawHelper::imageSize(icon);
    if (!image.isEmpty()) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint((button->width() - image.width()) / 2, 0), icon);
    }
    QRect text = button->rect();
    // The text area starts 5 pixels above the icon's lower edge.
    text.setTop(image.height() - 5);
    const QStringList parts = item->title().split(QLatin1Char('\n'));
    // Only a title with exactly one line break is split; any other is drawn whole in a single
    // call.
    const QString first = parts.size() == 2 ? parts[0] : item->title();
    const unsigned int alignment = Qt::AlignHCenter | Qt::AlignTop;
    (void)UIWidgets::DrawHelper::drawText(painter, text, first, 6, QColor(kMenuTextColour), alignment, -1, nullptr);
    if (parts.size() == 2 && !parts[1].isEmpty()) {
        QRect lower = text;
        // The second line takes the lower half. For a button 60 high with an icon of 35, the text
        // area starts at 30 and is 30 high, so this line starts at 45 with a height of 15.
        lower.setTop(text.top() + text.height() / 2);
        lower.setHeight(text.height() / 2);
        (void)UIWidgets::DrawHelper::drawText(painter, lower, parts[1], 1, QColor(kMenuTextColour), alignment, -1,
                                              nullptr);
    }
}

} // namespace TAVRIN
