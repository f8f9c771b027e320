#include "devctrl/devctrl_CompositeMmsItem.h"
#include "devctrl/devctrl_Results.h"

#include <cstring>
#include <new>

#include "devctrl/devctrl_MmsItemFactory.h"

namespace DeviceControl {

struct CompositeMmsItem::Node : public MMS::MmsHeapObject {
    char name[NAME_SIZE];
    BaseMmsItem* child;
    Node* prev;
    Node* next;
};

namespace {
const unsigned int kExists = 0x80000008u;
const unsigned int kInUse = 0x80000004u;
}  // namespace

CompositeMmsItem::CompositeMmsItem() : m_Head(nullptr), m_Tail(nullptr), m_ChildCount(0), m_Framework(nullptr) {}

CompositeMmsItem::~CompositeMmsItem()
{
    while (m_Head != nullptr) {
        Node* next = m_Head->next;
        delete m_Head->child;
        delete m_Head;
        m_Head = next;
    }
}

unsigned int CompositeMmsItem::getGrandChildName(unsigned int* restLength, const char** rest,
                                                 unsigned int* firstLength, const char* path, unsigned int length)
{
    if (restLength == nullptr || rest == nullptr || firstLength == nullptr || path == nullptr) {
        return kNullArgument;
    }
    unsigned int pos = 0;
    while (path[pos] != '\0' && path[pos] != '/' && (length == 0 || pos < length)) {
        ++pos;
    }
    *firstLength = pos;
    while (path[pos] == '/' && (length == 0 || pos < length)) {
        ++pos;
    }
    if (length != 0 && pos >= length) {
        *rest = nullptr;
        *restLength = 0;
    } else {
        *rest = path + pos;
        *restLength = length == 0 ? 0 : length - pos;
    }
    return 0;
}

bool CompositeMmsItem::hasRest(const char* rest, unsigned int restLength, unsigned int length)
{
    return rest != nullptr && rest[0] != '\0' && (length == 0 || restLength > 0);
}

CompositeMmsItem::Node* CompositeMmsItem::search(const char* name, unsigned int length) const
{
    if (name == nullptr || length >= NAME_SIZE) {
        return nullptr;
    }
    for (Node* node = m_Head; node != nullptr; node = node->next) {
        if (length == 0) {
            if (std::strncmp(node->name, name, NAME_SIZE - 1) == 0 && std::strlen(name) < NAME_SIZE) {
                return node;
            }
        } else if (std::strlen(node->name) == length && std::memcmp(node->name, name, length) == 0) {
            return node;
        }
    }
    return nullptr;
}

unsigned int CompositeMmsItem::insert(const char* name, unsigned int length, BaseMmsItem* child)
{
    if (name == nullptr || child == nullptr || length >= NAME_SIZE) {
        return kNullArgument;
    }
    if (search(name, length) != nullptr) {
        return kExists;
    }
    Node* node = new (std::nothrow) Node;
    if (node == nullptr) {
        return kNoMemory;
    }
    std::memset(node->name, 0, sizeof(node->name));
    std::memcpy(node->name, name, length);
    node->child = child;
    node->prev = m_Tail;
    node->next = nullptr;
    if (m_Tail != nullptr) {
        m_Tail->next = node;
    } else {
        m_Head = node;
    }
    m_Tail = node;
    ++m_ChildCount;
    return 0;
}

unsigned int CompositeMmsItem::add(const char* path, unsigned int length, NODE_TYPE type)
{
    MmsItemFactory factory;
    return add(path, length, type, factory);
}

unsigned int CompositeMmsItem::add(const char* path, unsigned int length, NODE_TYPE type, MmsItemFactory& factory)
{
    if (path == nullptr || static_cast<unsigned int>(type) >= 2) {
        return kNullArgument;
    }
    unsigned int restLength = 0;
    unsigned int firstLength = 0;
    const char* rest = nullptr;
    (void)getGrandChildName(&restLength, &rest, &firstLength, path, length);
    if (firstLength == 0 || firstLength >= NAME_SIZE) {
        return kNotFound;
    }
    if (hasRest(rest, restLength, length)) {
        BaseMmsItem* child = nullptr;
        Node* node = search(path, firstLength);
        if (node != nullptr) {
            child = node->child;
            if (child == nullptr) {
                return 0x80000001u;
            }
        } else {
            child = factory.create(NODE_COMPOSITE);
            if (child == nullptr) {
                return kNoMemory;
            }
            const unsigned int rc = insert(path, firstLength, child);
            if (rc != 0) {
                delete child;
                return rc;
            }
        }
        CompositeMmsItem* unit = child->nodeType() == NODE_COMPOSITE ? static_cast<CompositeMmsItem*>(child) : nullptr;
        return unit != nullptr ? unit->add(rest, restLength, type, factory) : child->add(rest, restLength, type);
    }
    BaseMmsItem* created = factory.create(type);
    if (created == nullptr) {
        return kNoMemory;
    }
    const unsigned int rc = insert(path, firstLength, created);
    if (rc != 0) {
        delete created;
    }
    return rc;
}

unsigned int CompositeMmsItem::remove(const char* path, unsigned int length)
{
    if (path == nullptr) {
        return kNullArgument;
    }
    unsigned int restLength = 0;
    unsigned int firstLength = 0;
    const char* rest = nullptr;
    (void)getGrandChildName(&restLength, &rest, &firstLength, path, length);
    Node* node = search(path, firstLength);
    if (node == nullptr || firstLength == 0) {
        return kNotFound;
    }
    if (hasRest(rest, restLength, length)) {
        return node->child->remove(rest, restLength);
    }
    if (node->prev != nullptr) {
        node->prev->next = node->next;
    } else {
        m_Head = node->next;
    }
    if (node->next != nullptr) {
        node->next->prev = node->prev;
    } else {
        m_Tail = node->prev;
    }
    --m_ChildCount;
    delete node->child;
    delete node;
    return 0;
}

BaseItem* CompositeMmsItem::item(const char* path, unsigned int length)
{
    return const_cast<BaseItem*>(static_cast<const CompositeMmsItem*>(this)->item(path, length));
}

const BaseItem* CompositeMmsItem::item(const char* path, unsigned int length) const
{
    if (path == nullptr) {
        return nullptr;
    }
    unsigned int restLength = 0;
    unsigned int firstLength = 0;
    const char* rest = nullptr;
    (void)getGrandChildName(&restLength, &rest, &firstLength, path, length);
    const Node* node = firstLength == 0 ? nullptr : search(path, firstLength);
    if (node == nullptr) {
        return nullptr;
    }
    if (hasRest(rest, restLength, length)) {
        return static_cast<const BaseItem*>(node->child)->item(rest, restLength);
    }
    return node->child;
}

unsigned int CompositeMmsItem::setLinkFramework(ParameterProc::ILinkFramework* framework)
{
    if (m_Framework != nullptr && framework != nullptr) {
        return kInUse;
    }
    m_Framework = framework;
    return 0;
}

}  // namespace DeviceControl
