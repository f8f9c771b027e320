// The owner's ear on the broker: told of items added or removed, of a
// removal left pending by borrowers, and of the last borrower's return.
#ifndef DEVCTRL_IBROKERNOTIFIER_H
#define DEVCTRL_IBROKERNOTIFIER_H

namespace DeviceControl {

class IBrokerNotifier {
public:
    enum CATEGORY_WAKEUP_EVENT { WAKEUP_CHANGED = 0, WAKEUP_REMOVE_PENDING = 1, WAKEUP_LAST_RELEASED = 2 };

    // Called on the caller's thread with the tree's ctrl lock held.
    virtual unsigned int wakeup(unsigned short owner, CATEGORY_WAKEUP_EVENT event) = 0;
    virtual ~IBrokerNotifier() {}
};

}  // namespace DeviceControl

#endif  // DEVCTRL_IBROKERNOTIFIER_H
