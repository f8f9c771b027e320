// A node of the broker's item tree: a leaf (one registered object) or a
// composite (a unit holding named children).
#ifndef DEVCTRL_BASEITEM_H
#define DEVCTRL_BASEITEM_H

namespace DeviceControl {

class BaseItem {
public:
    enum NODE_TYPE { NODE_LEAF = 0, NODE_COMPOSITE = 1 };

    virtual ~BaseItem() {}
    // Paths are "/"-separated; a length of 0 means up to the terminating NUL.
    virtual unsigned int add(const char*, unsigned int, NODE_TYPE) { return 0x8000000Au; }
    virtual unsigned int remove(const char*, unsigned int) { return 0x8000000Au; }
    virtual BaseItem* item(const char*, unsigned int) { return nullptr; }
    virtual const BaseItem* item(const char*, unsigned int) const { return nullptr; }
    virtual unsigned int childNum() const { return 0; }
    virtual NODE_TYPE nodeType() const = 0;
};

}  // namespace DeviceControl

#endif  // DEVCTRL_BASEITEM_H
