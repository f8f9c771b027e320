// Base of the recycling table's cells: the item index and cache a cell
// shows, and a time-line value that survives recycling.
#ifndef TAVRINGUI_TAVRINTABLECELL_H
#define TAVRINGUI_TAVRINTABLECELL_H

#include "UI/GUIWidget/PATableCell.h"

namespace TAVRIN {

class ItemCache;

class TavrinTableCell : public UIWidgets::PATableCell {
    Q_OBJECT
public:
    TavrinTableCell(QWidget* parent, unsigned int index, ItemCache* cache)
        : UIWidgets::PATableCell(parent), m_index(index), m_cache(cache)
    {
    }
    virtual unsigned int setItemCache(ItemCache* cache)
    {
        m_cache = cache;
        return 0;
    }
    virtual ItemCache* itemCache() const { return m_cache; }
    virtual unsigned int setIndex(int index)
    {
        m_index = static_cast<unsigned int>(index);
        return 0;
    }
    virtual unsigned int index() const { return m_index; }
    virtual double getTimeLineValue() const { return 0.0; }
    virtual unsigned int setTimeLineValue(double) { return 0; }

private:
    unsigned int m_index;
    ItemCache* m_cache;
};

}  // namespace TAVRIN

#endif
