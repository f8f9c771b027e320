// Registry of the roots of one field (by name, in creation order) with the
// three memory wrappers every root of the field allocates from; and the
// registry of link lists that a link field keeps per root.
#ifndef MMS_CORE_ROOTLIST_H
#define MMS_CORE_ROOTLIST_H

#include <cstring>

#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/SharedMemWrapper.h"

namespace MMS {

class Root;
struct sharedRootInfo;
struct T_LINK_COLLECTION;  // a link of the link engine

// Node of a root's link list; the head node has no link.
struct T_LINK_LIST {
    T_LINK_LIST* prev;
    T_LINK_LIST* next;
    T_LINK_COLLECTION* link;
};

class RootList {
public:
    struct T_ROOT_INFO {
        T_ROOT_INFO* prev;
        T_ROOT_INFO* next;
        Root* root;
        char name[24];
    };

    // Providers: structure (nodes, string pool, tags), values, subscriber
    // task memory and set tags. *result 0, or 0x80000001 when a wrapper was
    // not made (a null result skips the creation).
    RootList(unsigned int* result, ISharedMemory* structure, ISharedMemory* values, ISharedMemory* tasks);
    virtual ~RootList();

    unsigned int append(const char* name, const char* topName, unsigned int size1, unsigned int size2,
                        unsigned int poolSize);
    unsigned int append(const char* name, const sharedRootInfo& info);
    unsigned int append(const char* name, const sharedRootInfo& info, unsigned char jointMode, bool recovery);
    unsigned int appendItem(const char* name, T_ROOT_INFO* record);
    unsigned int destroy(const char* name);
    unsigned int clear();

    unsigned int getNum() const;
    // Inline: every value operation names its root.
    Root* get(const char* name) const;
    Root* get(unsigned int index) const;
    Root* front() const;
    unsigned int getIdentifier(char* out, unsigned int index) const;

    SharedMemWrapper* getStructureWrapper() const { return m_pWrapper[0]; }
    SharedMemWrapper* getValueWrapper() const { return m_pWrapper[1]; }
    SharedMemWrapper* getTaskWrapper() const { return m_pWrapper[2]; }

    RootList(const RootList&) = delete;
    RootList& operator=(const RootList&) = delete;

private:
    T_ROOT_INFO* find(const char* name) const;
    unsigned int registerRoot(const char* name, Root* root, unsigned int rootResult);

    T_ROOT_INFO* m_pHead;
    SharedMemWrapper* m_pWrapper[3];
};

class RootLinkList {
public:
    struct T_LINK_ROOT_INFO {
        T_LINK_ROOT_INFO* prev;
        T_LINK_ROOT_INFO* next;
        T_LINK_LIST* list;  // head node; the entries belong to the link field
        char name[24];
    };

    explicit RootLinkList(unsigned int* result);
    virtual ~RootLinkList();

    unsigned int append(const char* name);
    unsigned int appendItem(const char* name, T_LINK_ROOT_INFO* record);
    unsigned int destroy(const char* name);
    unsigned int clear();
    unsigned int getLinkNum() const;
    T_LINK_LIST* getLinkIndex(unsigned int index) const;
    T_LINK_LIST* getLinkList(const char* name) const;

    RootLinkList(const RootLinkList&) = delete;
    RootLinkList& operator=(const RootLinkList&) = delete;

private:
    T_LINK_ROOT_INFO* find(const char* name) const;

    T_LINK_ROOT_INFO* m_pHead;
};

// Name match of the registries: equal lengths (each counted up to 24) and bytes.
inline bool rootNameMatch(const char* stored, const char* name)
{
    if (stored == nullptr || name == nullptr) {
        return false;
    }
    // Equal up to the first terminator, or over the whole name field. A
    // loop here rather than strncmp: names are short and differ early, and
    // every value operation compares one, so it is unrolled over the field.
#pragma GCC unroll 24
    for (unsigned int i = 0; i < MMS_NAME_SIZE; ++i) {
        const char c = stored[i];
        if (c != name[i]) {
            return false;
        }
        if (c == '\0') {
            return true;
        }
    }
    return true;
}

inline Root* RootList::get(const char* name) const
{
    if (name == nullptr) {
        return nullptr;
    }
    for (const T_ROOT_INFO* r = m_pHead; r != nullptr; r = r->next) {
        if (rootNameMatch(r->name, name)) {
            return r->root;
        }
    }
    return nullptr;
}

}  // namespace MMS

#endif  // MMS_CORE_ROOTLIST_H
