// Makes the items of the broker's tree.
#ifndef DEVCTRL_MMSITEMFACTORY_H
#define DEVCTRL_MMSITEMFACTORY_H

#include "devctrl/devctrl_BaseItem.h"

namespace DeviceControl {

class BaseMmsItem;

class MmsItemFactory {
public:
    virtual ~MmsItemFactory() {}
    // A new leaf for 0, a new composite for 1; null otherwise or when out
    // of memory.
    virtual BaseMmsItem* create(BaseItem::NODE_TYPE type);
};

}  // namespace DeviceControl

#endif  // DEVCTRL_MMSITEMFACTORY_H
