/*
 * A QListWidget that can hold a widget in a row and logs the current row when the selection
 * changes.
 */
#include "UI/GUIWidget/PAListCore.h"

#include <QDebug>

namespace UIWidgets {

PAListCore::PAListCore(QWidget* parent) : QListWidget(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::itemSelectionChanged, this, &PAListCore::slotitemSelectionChanged);
}

void PAListCore::addItem(QWidget* widget)
{
    QListWidgetItem* item = new QListWidgetItem();
    item->setSizeHint(widget->sizeHint());
    // The item must be in the list before setItemWidget can attach a widget to it.
    QListWidget::addItem(item);
    setItemWidget(item, widget);
}

void PAListCore::slotitemSelectionChanged()
{
    qDebug() << "PAListCore::current row: " << currentRow();
}

} // namespace UIWidgets
