// What a list cell shows an item from: its name and whether it is selected.
// The scene, library and file lists' caches implement it.
#ifndef TAVRINGUI_ITEMCACHE_H
#define TAVRINGUI_ITEMCACHE_H

#include "jlib/JVariant.h"

namespace TAVRIN {

class ItemCache {
public:
    virtual ~ItemCache() {}
    virtual JVariant name() const = 0;
    virtual bool isSelected() const = 0;
};

}  // namespace TAVRIN

#endif
