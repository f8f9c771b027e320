// A unit of the broker's tree: named children in insertion order (names of
// 1 to 23 characters, unique among siblings) and an optional link
// framework. It owns its children.
#ifndef DEVCTRL_COMPOSITEMMSITEM_H
#define DEVCTRL_COMPOSITEMMSITEM_H

#include "MMS/Core/MMSCommon.h"
#include "devctrl/devctrl_BaseMmsItem.h"

namespace DeviceControl {

class MmsItemFactory;

class CompositeMmsItem : public BaseMmsItem, public MMS::MmsHeapObject {
public:
    enum : unsigned int { NAME_SIZE = 24 };

    CompositeMmsItem();
    ~CompositeMmsItem() override;

    NODE_TYPE nodeType() const override { return NODE_COMPOSITE; }
    unsigned int add(const char* path, unsigned int length, NODE_TYPE type) override;
    unsigned int add(const char* path, unsigned int length, NODE_TYPE type, MmsItemFactory& factory);
    unsigned int remove(const char* path, unsigned int length) override;
    BaseItem* item(const char* path, unsigned int length) override;
    const BaseItem* item(const char* path, unsigned int length) const override;
    unsigned int childNum() const override { return m_ChildCount; }
    // 0x80000004 when one is set and the new one is not null.
    unsigned int setLinkFramework(ParameterProc::ILinkFramework* framework) override;
    ParameterProc::ILinkFramework* linkFramework() const override { return m_Framework; }

    // Splits a path into its first component and the rest behind the "/"
    // run that follows it; 0x80000002 for a null argument.
    static unsigned int getGrandChildName(unsigned int* restLength, const char** rest, unsigned int* firstLength,
                                          const char* path, unsigned int length);

    CompositeMmsItem(const CompositeMmsItem&) = delete;
    CompositeMmsItem& operator=(const CompositeMmsItem&) = delete;

private:
    struct Node;

    Node* search(const char* name, unsigned int length) const;
    unsigned int insert(const char* name, unsigned int length, BaseMmsItem* child);
    static bool hasRest(const char* rest, unsigned int restLength, unsigned int length);

    Node* m_Head;
    Node* m_Tail;
    unsigned int m_ChildCount;
    ParameterProc::ILinkFramework* m_Framework;
};

}  // namespace DeviceControl

#endif  // DEVCTRL_COMPOSITEMMSITEM_H
