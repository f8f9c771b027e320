// A tree node that is also a registration.
#ifndef DEVCTRL_BASEMMSITEM_H
#define DEVCTRL_BASEMMSITEM_H

#include "devctrl/devctrl_BaseItem.h"
#include "devctrl/devctrl_MmsItem.h"

namespace DeviceControl {

class BaseMmsItem : public BaseItem, public MmsItem {
public:
    ~BaseMmsItem() override {}
};

}  // namespace DeviceControl

#endif  // DEVCTRL_BASEMMSITEM_H
