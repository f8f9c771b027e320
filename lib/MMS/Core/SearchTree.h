// One opaque user pointer per node of a field's roots, found again by the
// node's fast address (root name and node indices). The shape of each root
// is read from the field once, when the root is added; lookups then walk
// one flat block per root.
#ifndef MMS_CORE_SEARCHTREE_H
#define MMS_CORE_SEARCHTREE_H

namespace MMS {

class IField;

// Node of a collection: followed by its parameter slots, then its child
// collection nodes.
struct T_COL_INFO {
    unsigned int prmSlotBytes;  // 8 x parameters
    unsigned int childBytes;    // bytes of the child collection nodes
    void* userPointer;
};

// Slot of a parameter.
struct T_PRM_INFO {
    void* userPointer;
};

static_assert(sizeof(void*) != 8 || sizeof(T_COL_INFO) == 16, "collection node is 16 bytes");

// A node path of at most five node indices.
class AddressHolder {
public:
    AddressHolder();
    // Only on an empty holder (else 0x80000004).
    unsigned int assign(const unsigned int* path, unsigned int length);
    const unsigned int* vector() const { return m_path; }
    unsigned int length() const { return m_length; }
    unsigned int down();
    unsigned int replace(unsigned int index);
    unsigned int up();

private:
    unsigned int m_path[5];
    unsigned int m_length;
};

// Command run on the node reached: kind 0 with a T_COL_INFO, 1 with a T_PRM_INFO.
class ICommand {
public:
    virtual unsigned int execute(unsigned char kind, void* node) = 0;
    virtual ~ICommand() {}
    static unsigned int distinguish(T_COL_INFO** col, T_PRM_INFO** prm, unsigned char kind, void* node);
};

class SetCommand : public ICommand {
public:
    SetCommand() : m_pointer(nullptr) {}
    void set(void* pointer) { m_pointer = pointer; }
    unsigned int execute(unsigned char kind, void* node) override;

private:
    void* m_pointer;
};

class GetCommand : public ICommand {
public:
    GetCommand() : m_pointer(nullptr), m_kind(0) {}
    unsigned int execute(unsigned char kind, void* node) override;
    void get(void** pointer, unsigned char* kind) const;

protected:
    void* m_pointer;
    unsigned char m_kind;
};

class UnsetCommand : public GetCommand {
public:
    unsigned int execute(unsigned char kind, void* node) override;
};

class AssignCommand : public ICommand {
public:
    void set(void* pointer) { m_set.set(pointer); }
    unsigned int execute(unsigned char kind, void* node) override;
    void get(void** pointer, unsigned char* kind) const { m_get.get(pointer, kind); }

private:
    SetCommand m_set;
    GetCommand m_get;
};

class SearchTree {
public:
    SearchTree();
    ~SearchTree();

    unsigned int finalize();
    unsigned int initialize(IField* field);
    unsigned int addRoot(IField* field, const char* rootName);
    unsigned int getRootNum(unsigned int* count) const;
    unsigned int getRootId(char* buffer, unsigned int bufferSize, unsigned int index) const;

    unsigned int set(void* pointer, const char* rootName, const unsigned int* nodeIndex, unsigned int depth) const;
    unsigned int get(void** pointer, unsigned char* kind, const char* rootName, const unsigned int* nodeIndex,
                     unsigned int depth) const;
    unsigned int unset(void** pointer, unsigned char* kind, const char* rootName, const unsigned int* nodeIndex,
                       unsigned int depth) const;
    unsigned int assign(void** previous, unsigned char* kind, void* pointer, const char* rootName,
                        const unsigned int* nodeIndex, unsigned int depth) const;
    // The next node after the cursor (pre-order) that holds a pointer. No
    // cursor starts at the root collection; a cursor of length 0 names it.
    unsigned int search(void** pointer, unsigned char* kind, unsigned int* path, unsigned int* pathLength,
                        unsigned int pathCapacity, const char* rootName, const unsigned int* cursor,
                        unsigned int cursorLength) const;
    unsigned int clear(const char* rootName) const;
    unsigned int deleteRoot(const char* rootName);

    SearchTree(const SearchTree&) = delete;
    SearchTree& operator=(const SearchTree&) = delete;

private:
    struct RootBlock;

    RootBlock* findRoot(const char* rootName) const;
    unsigned int reach(ICommand& command, const char* rootName, const unsigned int* nodeIndex,
                       unsigned int depth) const;

    RootBlock* m_firstRoot;
};

}  // namespace MMS

#endif  // MMS_CORE_SEARCHTREE_H
