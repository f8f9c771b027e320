/*
 * Disables the core's vertical scroll bar and, when the selection changes, logs the row and
 * scrolls just far enough to show the current item.
 */
#include "UI/GUIWidget/PAMenu.h"

#include <QDebug>
#include <QScrollBar>

namespace UIWidgets {

PAMenu::PAMenu(QWidget* parent) : PAList(parent)
{
    if (core()) {
        core()->verticalScrollBar()->setEnabled(false);
    }
    connect(this, &PAList::itemSelectionChanged, this, &PAMenu::slotitemSelectionChanged);
}

void PAMenu::slotitemSelectionChanged()
{
    qDebug() << "PAMenu::current row: " << currentRow();
    if (core() && core()->currentItem()) {
        core()->scrollToItem(core()->currentItem(), QAbstractItemView::EnsureVisible);
    }
}

} // namespace UIWidgets
