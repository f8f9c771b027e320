/*
 * Keeps a view's menu entries in display order and builds them from a static table. createItems()
 * turns each row into an entry, connects it to the receiver and hands it to addItem(), which
 * enforces the limit. The list owns what it accepted until deleteItems() frees it.
 */
#include "TavrinGUI/TavrinContextMenu.h"

#include <new>

namespace TAVRIN {

unsigned int TavrinContextMenu::addItem(TavrinContextMenuItem* item)
{
    // On refusal the item still belongs to the caller.
    if (m_items.size() >= MAX_ITEMS) {
        return 0x80000000u;
    }
    m_items.append(item);
    return 0;
}

TavrinContextMenuItem* TavrinContextMenu::getItem(unsigned int index) const
{
    // Null means either an empty place or an index past the end.
    return index < static_cast<unsigned int>(m_items.size()) ? m_items.at(static_cast<int>(index)) : nullptr;
}

unsigned int TavrinContextMenu::deleteItems()
{
    // Empty places are null, which delete accepts.
    for (TavrinContextMenuItem* item : m_items) {
        delete item;
    }
    m_items.clear();
    return 0;
}

// Appends to the entries already there. Entries refused by a full menu do not change the result,
// which stays 0.
unsigned int TavrinContextMenu::createItems(const QObject* receiver, const TavrinContextMenuItemData* table)
{
    if (table == nullptr) {
        return 0x80000000u;
    }
    for (const TavrinContextMenuItemData* row = table; row->kind != TavrinContextMenuItemData::KIND_END; ++row) {
        if (row->kind == TavrinContextMenuItemData::KIND_EMPTY) {
            (void)addItem(nullptr);
            continue;
        }
        if (row->kind != TavrinContextMenuItemData::KIND_ITEM && row->kind != TavrinContextMenuItemData::KIND_ITEM_REDUCED) {
            continue;
        }
        TavrinContextMenuItem* item = new (std::nothrow) TavrinContextMenuItem();
        if (item == nullptr) {
            return 0x80000000u;
        }
        (void)item->setReductionFont(row->kind == TavrinContextMenuItemData::KIND_ITEM_REDUCED);
        (void)item->setTitle(QString::fromUtf8(row->title != nullptr ? row->title : ""));
        (void)item->setIconPath(row->iconPath);
        (void)item->setEnable(row->enabled);
        (void)item->setAutoClose(row->autoClose);
        if (row->slot != nullptr && receiver != nullptr) {
            (void)QObject::connect(item, SIGNAL(invoke()), receiver, row->slot);
        }
        // A full menu refuses the entry: it is freed, not left without owner.
        if (addItem(item) != 0) {
            delete item;
        }
    }
    return 0;
}

}  // namespace TAVRIN
