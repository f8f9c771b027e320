// One registered object (a field or a command repository) with its state,
// rights and borrowers. Every borrow is recorded by what was handed out and
// to which task, so that a return that matches no borrow can be refused.
#ifndef DEVCTRL_LEAFMMSITEM_H
#define DEVCTRL_LEAFMMSITEM_H

#include "MMS/Core/MMSCommon.h"
#include "devctrl/devctrl_BaseMmsItem.h"

namespace DeviceControl {

class LeafMmsItem : public BaseMmsItem, public MMS::MmsHeapObject {
public:
    LeafMmsItem();
    ~LeafMmsItem() override;

    NODE_TYPE nodeType() const override { return NODE_LEAF; }

    unsigned int setField(MMS::IField* field) override;
    unsigned int setCommandRepository(TCM::CommandRepository* repository) override;
    unsigned int setState(int state) override;
    unsigned int setPermission(int permission) override;
    unsigned int setSetter(unsigned short setter) override;
    // 0x80000007 when the count would pass 0xFFFFFFFF, resp. go below 0.
    unsigned int addRef() override;
    unsigned int release() override;
    MMS::IField* field() const override { return m_Field; }
    TCM::CommandRepository* repository() const override { return m_Repository; }
    int state() const override { return m_State; }
    unsigned int ref() const override { return m_Count; }
    int permission() const override { return m_Permission; }
    unsigned short setter() const override { return m_Setter; }

    // One borrow of `object` by `task` more: counted and recorded.
    // 0, 0x80000003 when the record cannot be made, or addRef's failure.
    unsigned int borrow(const void* object, unsigned short task);
    // Gives back one borrow that matches; 0x80000007 (nothing changes) when
    // no borrow of `object` by `task` is recorded.
    unsigned int giveBack(const void* object, unsigned short task);
    // The owner stopped waiting for the borrowers of its removal: the
    // return that brings the count to 0 ends it.
    void leaveToBorrowers() { m_LeftToBorrowers = true; }
    bool leftToBorrowers() const { return m_LeftToBorrowers; }

    LeafMmsItem(const LeafMmsItem&) = delete;
    LeafMmsItem& operator=(const LeafMmsItem&) = delete;

private:
    struct Borrow;

    MMS::IField* m_Field;
    TCM::CommandRepository* m_Repository;
    int m_State;
    unsigned int m_Count;
    int m_Permission;
    unsigned short m_Setter;
    Borrow* m_Borrows;
    bool m_LeftToBorrowers;
};

}  // namespace DeviceControl

#endif  // DEVCTRL_LEAFMMSITEM_H
