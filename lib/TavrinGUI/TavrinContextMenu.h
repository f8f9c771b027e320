// A view's context menu: at most ten entries (null for an empty place),
// built from the view's static item table.
#ifndef TAVRINGUI_TAVRINCONTEXTMENU_H
#define TAVRINGUI_TAVRINCONTEXTMENU_H

#include <QList>

#include "TavrinGUI/TavrinContextMenuItem.h"

namespace TAVRIN {

struct TavrinContextMenuItemData {
    enum : unsigned int { KIND_EMPTY = 0, KIND_ITEM = 1, KIND_ITEM_REDUCED = 2, KIND_END = 3 };
    unsigned int kind;
    const char* title;  // null: an empty title
    bool enabled;
    bool autoClose;
    const char* iconPath;
    const char* slot;  // as SLOT() writes it; null: nothing connected
};

class TavrinContextMenu {
public:
    enum : int { MAX_ITEMS = 10 };

    TavrinContextMenu() {}
    virtual ~TavrinContextMenu() {}

    unsigned int addItem(TavrinContextMenuItem* item);
    TavrinContextMenuItem* getItem(unsigned int index) const;
    const QList<TavrinContextMenuItem*>& itemList() const { return m_items; }
    unsigned int deleteItems();
    unsigned int createItems(const QObject* receiver, const TavrinContextMenuItemData* table);

private:
    QList<TavrinContextMenuItem*> m_items;
};

}  // namespace TAVRIN

#endif
