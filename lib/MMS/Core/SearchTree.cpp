/*
 * Keeps one user pointer per node of each root, with every root laid out as a single heap block: a
 * header, then the collection nodes nested in pre-order. Adding a root asks the field for its node
 * counts, allocates the block from them and fills it recursively, so the field is no longer needed
 * afterwards. Reading and writing a pointer both go through one walk that resolves an index path
 * and runs a small command object on the node it reaches. Searching and clearing recurse over the
 * same bytes, checking each node's size against the space left before stepping into it. Roots must
 * be added before their nodes can be addressed, and a null root name selects the first one.
 */
#include "MMS/Core/SearchTree.h"

#include <cstddef>
#include <cstring>
#include <new>

#include "MMS/Core/IField.h"
#include "MMS/Core/MMSCommon.h"

namespace MMS {

// Header of one root's block; the root collection's node follows it.
struct SearchTree::RootBlock {
    // Bytes of the whole block, this header included; the walks subtract the header to get the
    // room for nodes.
    unsigned int blockSize;
    // Holds no terminator when the name fills all 24 characters, so it must be read with a length
    // limit.
    char rootId[24];
    RootBlock* nextBlock;
};

namespace {

// Both sizes follow the pointer width: with 8-byte pointers a collection node takes 16 bytes and a
// parameter slot 8.
const unsigned int kColNode = sizeof(T_COL_INFO);
const unsigned int kPrmSlot = sizeof(T_PRM_INFO);
const unsigned int kMaxPath = 5;

// First 24 characters equal (a terminator ends the comparison).
bool sameRootId(const char* stored, const char* name)
{
    for (unsigned int i = 0; i < 24; ++i) {
        if (stored[i] != name[i]) return false;
        if (stored[i] == '\0') return true;
    }
    // Names that differ only after the 24th character count as the same root.
    return true;
}

// Size of the node at p (16 + slots + children), checked against the room.
bool nodeSize(const unsigned char* p, unsigned long long room, unsigned long long* size)
{
    if (room < kColNode) return false;
    const T_COL_INFO* node = reinterpret_cast<const T_COL_INFO*>(p);
    // Added in 64 bits because the two 32-bit byte counts could wrap and make an oversized node
    // look small enough.
    unsigned long long whole = static_cast<unsigned long long>(kColNode) + node->prmSlotBytes + node->childBytes;
    if (whole > room || (node->prmSlotBytes % kPrmSlot) != 0) return false;
    *size = whole;
    return true;
}

// Writes the collection at the holder's current path into node and recurses for its child
// collections, placing each directly behind the bytes used so far. Lookups expect all parameter
// slots ahead of the child nodes, so the layout relies on the field numbering a collection's
// parameters before its child collections. The holder is shared by the whole recursion and is back
// at its entry path on return.
unsigned int buildNode(IField* field, const char* rootName, AddressHolder& holder, unsigned char* node,
                       unsigned long long room, unsigned long long* used)
{
    if (room < kColNode) return MMS_E_RANGE;
    unsigned int children = 0;
    if (mmsFailed(field->getNumOfChildNodesFast(&children, rootName, holder.vector(), holder.length())))
        return MMS_E_INTERNAL;
    unsigned long long size = kColNode;
    unsigned int parameters = 0;
    unsigned int result = MMS_OK;
    if (children > 0) {
        // A collection without children needs no deeper level (and at the
        // fifth level there is none).
        result = holder.down();
        if (mmsFailed(result)) return result;
        // The level opened by down() is reused for all siblings; only its last index changes.
        for (unsigned int c = 0; c < children; ++c) {
            (void)holder.replace(c);
            // Starts as a value that matches neither branch below; a node of any category other
            // than 0 or 1 takes no room.
            unsigned char category = 0xFF;
            if (mmsFailed(field->getNodeCategoryFast(&category, rootName, holder.vector(), holder.length()))) {
                result = MMS_E_INTERNAL;
                break;
            }
            if (category == 1) {
                // The room comes from node counts the field gave earlier, so a field that now
                // shows more nodes ends in MMS_E_RANGE instead of writing past the block.
                if (size + kPrmSlot > room) {
                    result = MMS_E_RANGE;
                    break;
                }
                // Only the space is reserved; the slot itself stays null because the block was
                // zeroed beforehand.
                ++parameters;
                size += kPrmSlot;
            } else if (category == 0) {
                unsigned long long sub = 0;
                result = buildNode(field, rootName, holder, node + size, room - size, &sub);
                if (mmsFailed(result)) break;
                size += sub;
            }
        }
        // Runs after a failure in the loop as well, so the caller's path is restored before the
        // error is passed up.
        unsigned int up = holder.up();
        if (mmsFailed(up)) return up;
    }
    T_COL_INFO* info = reinterpret_cast<T_COL_INFO*>(node);
    info->prmSlotBytes = kPrmSlot * parameters;
    // What remains after the header and slots belongs to the children. With 8-byte pointers, two
    // parameters and one childless collection give size 16 + 16 + 16 = 48, so childBytes is 48 -
    // 16 - 16 = 16.
    info->childBytes = static_cast<unsigned int>(size - kPrmSlot * parameters - kColNode);
    info->userPointer = nullptr;
    *used = size;
    return result;
}

// Result of a search.
struct Found {
    void* pointer;
    unsigned char kind;
    // Indices from the root collection down to the node found; only the first length entries
    // count, and length 0 means the root collection itself.
    unsigned int path[kMaxPath];
    unsigned int length;
};

// 1 found, 0 nothing, or a failure.
unsigned int searchNode(unsigned char* node, unsigned long long room, unsigned int depth, unsigned int* path,
                        const unsigned int* cursor, unsigned int cursorLength, bool skipSelf, Found* found)
{
    unsigned long long size = 0;
    if (!nodeSize(node, room, &size)) return MMS_E_RANGE;
    T_COL_INFO* info = reinterpret_cast<T_COL_INFO*>(node);
    if (!skipSelf && info->userPointer != nullptr) {
        found->pointer = info->userPointer;
        found->kind = 0;
        found->length = depth;
        for (unsigned int k = 0; k < depth; ++k) found->path[k] = path[k];
        return 1;
    }
    bool hasCursor = cursorLength > 0;
    unsigned int at = hasCursor ? cursor[0] : 0;
    unsigned int parameters = info->prmSlotBytes / kPrmSlot;
    T_PRM_INFO* slots = reinterpret_cast<T_PRM_INFO*>(node + kColNode);
    // A node at full depth may hold its own pointer but nothing below it, since an index for its
    // contents would not fit into the path of five.
    if (depth >= kMaxPath && (parameters > 0 || info->childBytes > 0)) return MMS_E_RANGE;
    for (unsigned int i = 0; i < parameters; ++i) {
        // Slots up to the cursor's index were passed already. If the cursor points at a child
        // collection, its index is at least the slot count and all slots are skipped.
        if (hasCursor && i <= at) continue;
        if (slots[i].userPointer != nullptr) {
            found->pointer = slots[i].userPointer;
            found->kind = 1;
            for (unsigned int k = 0; k < depth; ++k) found->path[k] = path[k];
            found->path[depth] = i;
            found->length = depth + 1;
            return 1;
        }
    }
    unsigned char* p = node + kColNode + info->prmSlotBytes;
    unsigned char* end = p + info->childBytes;
    for (unsigned int j = 0; p < end; ++j) {
        unsigned long long childSize = 0;
        if (!nodeSize(p, static_cast<unsigned long long>(end - p), &childSize)) return MMS_E_RANGE;
        // Parameters and child collections share one numbering, parameters first: with three
        // parameters, the first child collection has index 3.
        unsigned int number = parameters + j;
        path[depth] = number;
        unsigned int result = 0;
        if (!hasCursor || number > at) {
            result = searchNode(p, childSize, depth + 1, path, nullptr, 0, false, found);
        } else if (number == at) {
            // The child on the cursor's path is entered with the first index taken off. For cursor
            // {2, 0} in a node with two parameters, child 2 resumes after its own index 0, and
            // child 3 onwards is searched in full.
            result = searchNode(p, childSize, depth + 1, path, cursor + 1, cursorLength - 1, true, found);
        }
        if (result != 0) return result;
        p += childSize;
    }
    return 0;
}

// Nulls the pointers of this node and everything below it while the size fields stay, so the tree
// remains addressable. A bad size found midway stops the walk, and pointers nulled up to then stay
// null.
unsigned int clearNode(unsigned char* node, unsigned long long room)
{
    unsigned long long size = 0;
    if (!nodeSize(node, room, &size)) return MMS_E_RANGE;
    T_COL_INFO* info = reinterpret_cast<T_COL_INFO*>(node);
    info->userPointer = nullptr;
    std::memset(node + kColNode, 0, info->prmSlotBytes);
    unsigned char* p = node + kColNode + info->prmSlotBytes;
    unsigned char* end = p + info->childBytes;
    while (p < end) {
        unsigned long long childSize = 0;
        if (!nodeSize(p, static_cast<unsigned long long>(end - p), &childSize)) return MMS_E_RANGE;
        unsigned int result = clearNode(p, childSize);
        if (mmsFailed(result)) return result;
        p += childSize;
    }
    return MMS_OK;
}

}  // namespace

// ---------------------------------------------------------------------------
// AddressHolder

AddressHolder::AddressHolder() : m_length(0) { std::memset(m_path, 0, sizeof(m_path)); }

// Paths longer than five indices are cut to the first five, and a null path leaves the holder
// empty; both answer MMS_OK.
unsigned int AddressHolder::assign(const unsigned int* path, unsigned int length)
{
    if (m_length != 0) return MMS_E_STATUS;
    unsigned int n = length < 5 ? length : 5;
    std::memset(m_path, 0, sizeof(m_path));
    for (unsigned int i = 0; i < n && path != nullptr; ++i) m_path[i] = path[i];
    m_length = (path != nullptr) ? n : 0;
    return MMS_OK;
}

// Opens a new level at index 0. A full holder is refused unchanged, which is what limits the depth
// of a tree being built.
unsigned int AddressHolder::down()
{
    if (m_length >= 5) return MMS_E_RANGE;
    m_path[m_length++] = 0;
    return MMS_OK;
}

// Moves to a sibling by overwriting the last index; an empty holder has no index to change.
unsigned int AddressHolder::replace(unsigned int index)
{
    if (m_length == 0) return MMS_E_STATUS;
    m_path[m_length - 1] = index;
    return MMS_OK;
}

unsigned int AddressHolder::up()
{
    if (m_length == 0) return MMS_E_RANGE;
    // The dropped index is zeroed so that entries beyond the length stay 0.
    m_path[--m_length] = 0;
    return MMS_OK;
}

// ---------------------------------------------------------------------------
// Commands

unsigned int ICommand::distinguish(T_COL_INFO** col, T_PRM_INFO** prm, unsigned char kind, void* node)
{
    *col = nullptr;
    *prm = nullptr;
    // A kind other than 0 or 1 leaves both outputs null, and the commands then change nothing yet
    // still answer MMS_OK.
    if (kind == 0) *col = static_cast<T_COL_INFO*>(node);
    if (kind == 1) *prm = static_cast<T_PRM_INFO*>(node);
    return MMS_OK;
}

unsigned int SetCommand::execute(unsigned char kind, void* node)
{
    T_COL_INFO* col = nullptr;
    T_PRM_INFO* prm = nullptr;
    (void)distinguish(&col, &prm, kind, node);
    if (col != nullptr) col->userPointer = m_pointer;
    if (prm != nullptr) prm->userPointer = m_pointer;
    return MMS_OK;
}

unsigned int GetCommand::execute(unsigned char kind, void* node)
{
    T_COL_INFO* col = nullptr;
    T_PRM_INFO* prm = nullptr;
    (void)distinguish(&col, &prm, kind, node);
    m_kind = kind;
    m_pointer = (col != nullptr) ? col->userPointer : (prm != nullptr ? prm->userPointer : nullptr);
    return MMS_OK;
}

void GetCommand::get(void** pointer, unsigned char* kind) const
{
    if (pointer != nullptr) *pointer = m_pointer;
    if (kind != nullptr) *kind = m_kind;
}

// The old pointer is read before it is nulled, so get() afterwards hands out what was removed.
unsigned int UnsetCommand::execute(unsigned char kind, void* node)
{
    (void)GetCommand::execute(kind, node);
    T_COL_INFO* col = nullptr;
    T_PRM_INFO* prm = nullptr;
    (void)distinguish(&col, &prm, kind, node);
    if (col != nullptr) col->userPointer = nullptr;
    if (prm != nullptr) prm->userPointer = nullptr;
    return MMS_OK;
}

// Stores the new pointer only where none is held. get() reports the pointer found beforehand: null
// means the new one was stored, anything else means the node kept its old pointer.
unsigned int AssignCommand::execute(unsigned char kind, void* node)
{
    (void)m_get.execute(kind, node);
    void* held = nullptr;
    m_get.get(&held, nullptr);
    if (held == nullptr) (void)m_set.execute(kind, node);
    return MMS_OK;
}

// ---------------------------------------------------------------------------
// SearchTree

SearchTree::SearchTree() : m_firstRoot(nullptr) {}

SearchTree::~SearchTree()
{
    if (m_firstRoot != nullptr) (void)finalize();
}

// Frees the blocks but not what the user pointers refer to. The list is empty afterwards, so the
// tree can be filled again.
unsigned int SearchTree::finalize()
{
    RootBlock* block = m_firstRoot;
    while (block != nullptr) {
        // Read before the delete, because the link lies inside the block being freed.
        RootBlock* next = block->nextBlock;
        delete[] reinterpret_cast<unsigned char*>(block);
        block = next;
    }
    m_firstRoot = nullptr;
    return MMS_OK;
}

SearchTree::RootBlock* SearchTree::findRoot(const char* rootName) const
{
    // Null selects the root added first among those still present.
    if (rootName == nullptr) return m_firstRoot;
    for (RootBlock* block = m_firstRoot; block != nullptr; block = block->nextBlock) {
        if (sameRootId(block->rootId, rootName)) return block;
    }
    return nullptr;
}

// Adds every root the field lists and carries on after a failure, answering the first error while
// keeping the roots that succeeded. A root already in the tree counts as such an error, with
// MMS_E_EXIST. A failed root count is treated as zero roots.
unsigned int SearchTree::initialize(IField* field)
{
    if (field == nullptr) return MMS_E_PARAM;
    unsigned int count = 0;
    if (mmsFailed(field->getRootNum(&count))) count = 0;
    unsigned int firstError = MMS_OK;
    for (unsigned int i = 0; i < count; ++i) {
        char name[MMS_NAME_SIZE + 1];
        std::memset(name, 0, sizeof(name));
        if (mmsFailed(field->getRootIdentifier(name, i))) continue;
        unsigned int result = addRoot(field, name);
        if (mmsFailed(result) && firstError == MMS_OK) firstError = result;
    }
    return firstError;
}

// Builds the block completely before linking it, so a failure leaves the list as it was. A null
// name takes the field's root at index 0.
unsigned int SearchTree::addRoot(IField* field, const char* rootName)
{
    if (field == nullptr) return MMS_E_PARAM;
    char name[MMS_NAME_SIZE + 1];
    std::memset(name, 0, sizeof(name));
    if (rootName != nullptr) {
        // Copied into a zeroed buffer with one spare byte, so the name is terminated even at full
        // length.
        std::memcpy(name, rootName, mmsStrnlen(rootName, MMS_NAME_SIZE));
    } else if (mmsFailed(field->getRootIdentifier(name, 0))) {
        return MMS_E_NOTEXIST;
    }
    if (findRoot(name) != nullptr) return MMS_E_EXIST;
    unsigned int collections = 0, parameters = 0;
    unsigned int result = field->getNodeAddrNum(&collections, &parameters, name);
    if (mmsFailed(result)) return result;
    // A root without nodes gets no block, although the call succeeds; later lookups of its name
    // answer MMS_E_NOTEXIST.
    if (collections == 0 && parameters == 0) return result;
    // The collection count has to include the root collection, which takes a node too. Two
    // collections and three parameters need 2 x 16 + 3 x 8 = 56 bytes with 8-byte pointers.
    unsigned long long area = static_cast<unsigned long long>(kColNode) * collections +
                              static_cast<unsigned long long>(kPrmSlot) * parameters;
    unsigned long long total = sizeof(RootBlock) + area;
    // blockSize has 32 bits, so a larger block could not be described.
    if (total > 0xFFFFFFFFull) return MMS_E_NOMEM;
    unsigned char* memory = new (std::nothrow) unsigned char[total];
    if (memory == nullptr) return MMS_E_NOMEM;
    // Needed for correctness: building writes only collection nodes, and parameter slots get their
    // initial null from here.
    std::memset(memory, 0, total);
    RootBlock* block = reinterpret_cast<RootBlock*>(memory);
    block->blockSize = static_cast<unsigned int>(total);
    std::memcpy(block->rootId, name, sizeof(block->rootId));
    block->nextBlock = nullptr;

    AddressHolder holder;
    unsigned long long used = 0;
    result = buildNode(field, name, holder, memory + sizeof(RootBlock), area, &used);
    if (mmsFailed(result)) {
        delete[] memory;
        return result;
    }
    if (m_firstRoot == nullptr) {
        m_firstRoot = block;
    } else {
        // Appended at the end, so root indices follow the order of adding and the default root
        // does not change.
        RootBlock* tail = m_firstRoot;
        while (tail->nextBlock != nullptr) tail = tail->nextBlock;
        tail->nextBlock = block;
    }
    return MMS_OK;
}

unsigned int SearchTree::getRootNum(unsigned int* count) const
{
    if (count == nullptr) return MMS_E_PARAM;
    unsigned int n = 0;
    for (RootBlock* block = m_firstRoot; block != nullptr; block = block->nextBlock) ++n;
    *count = n;
    return MMS_OK;
}

// Copies at most 24 characters and terminates only if a byte is left: a 12-character id in a
// buffer of 10 gives 10 characters without a terminator. An index past the last root answers
// MMS_E_PARAM.
unsigned int SearchTree::getRootId(char* buffer, unsigned int bufferSize, unsigned int index) const
{
    if (buffer == nullptr) return MMS_E_PARAM;
    RootBlock* block = m_firstRoot;
    for (unsigned int i = 0; block != nullptr && i < index; ++i) block = block->nextBlock;
    if (block == nullptr) return MMS_E_PARAM;
    unsigned int room = bufferSize < 24 ? bufferSize : 24;
    unsigned int length = mmsStrnlen(block->rootId, room);
    std::memcpy(buffer, block->rootId, length);
    if (length < bufferSize) buffer[length] = '\0';
    return MMS_OK;
}

// Follows the index path from the root collection and runs the command on the node at its end.
// Depth 0 addresses the root collection and needs no path. The command is not run when the path
// leads nowhere.
unsigned int SearchTree::reach(ICommand& command, const char* rootName, const unsigned int* nodeIndex,
                               unsigned int depth) const
{
    if (nodeIndex == nullptr && depth > 0) return MMS_E_PARAM;
    RootBlock* block = findRoot(rootName);
    if (block == nullptr) return MMS_E_NOTEXIST;
    unsigned char* node = reinterpret_cast<unsigned char*>(block) + sizeof(RootBlock);
    unsigned long long room = block->blockSize - sizeof(RootBlock);
    unsigned long long size = 0;
    if (!nodeSize(node, room, &size)) return MMS_E_RANGE;
    for (unsigned int level = 0; level < depth; ++level) {
        T_COL_INFO* info = reinterpret_cast<T_COL_INFO*>(node);
        unsigned int parameters = info->prmSlotBytes / kPrmSlot;
        unsigned int index = nodeIndex[level];
        if (index < parameters) {
            // A parameter has nothing below it, so its index may only be the last of the path.
            if (level + 1 != depth) return MMS_E_NOTEXIST;
            return command.execute(1, node + kColNode + static_cast<unsigned long long>(index) * kPrmSlot);
        }
        unsigned char* p = node + kColNode + info->prmSlotBytes;
        unsigned char* end = p + info->childBytes;
        // Child collections are numbered after the parameters: with three parameters, index 4 is
        // the second child. They differ in size, so reaching it means stepping over those before
        // it.
        unsigned int wanted = index - parameters;
        bool found = false;
        for (unsigned int j = 0; p < end; ++j) {
            unsigned long long childSize = 0;
            if (!nodeSize(p, static_cast<unsigned long long>(end - p), &childSize)) return MMS_E_RANGE;
            if (j == wanted) {
                node = p;
                found = true;
                break;
            }
            p += childSize;
        }
        if (!found) return MMS_E_NOTEXIST;
    }
    return command.execute(0, node);
}

// Const covers only the list of roots; the pointers inside the blocks do change.
unsigned int SearchTree::set(void* pointer, const char* rootName, const unsigned int* nodeIndex,
                             unsigned int depth) const
{
    SetCommand command;
    command.set(pointer);
    return reach(command, rootName, nodeIndex, depth);
}

unsigned int SearchTree::get(void** pointer, unsigned char* kind, const char* rootName, const unsigned int* nodeIndex,
                             unsigned int depth) const
{
    GetCommand command;
    unsigned int result = reach(command, rootName, nodeIndex, depth);
    if (mmsFailed(result)) return result;
    command.get(pointer, kind);
    return MMS_OK;
}

// Hands out the removed pointer; on failure the outputs stay untouched.
unsigned int SearchTree::unset(void** pointer, unsigned char* kind, const char* rootName,
                               const unsigned int* nodeIndex, unsigned int depth) const
{
    UnsetCommand command;
    unsigned int result = reach(command, rootName, nodeIndex, depth);
    if (mmsFailed(result)) return result;
    command.get(pointer, kind);
    return MMS_OK;
}

unsigned int SearchTree::assign(void** previous, unsigned char* kind, void* pointer, const char* rootName,
                                const unsigned int* nodeIndex, unsigned int depth) const
{
    AssignCommand command;
    command.set(pointer);
    unsigned int result = reach(command, rootName, nodeIndex, depth);
    if (mmsFailed(result)) return result;
    command.get(previous, kind);
    return MMS_OK;
}

unsigned int SearchTree::search(void** pointer, unsigned char* kind, unsigned int* path, unsigned int* pathLength,
                                unsigned int pathCapacity, const char* rootName, const unsigned int* cursor,
                                unsigned int cursorLength) const
{
    RootBlock* block = findRoot(rootName);
    if (block == nullptr) return MMS_E_NOTEXIST;
    if (block->blockSize < sizeof(RootBlock)) return MMS_E_RANGE;
    // A longer cursor is cut to five indices, and a null cursor ignores its length.
    unsigned int usedLength = (cursor != nullptr) ? (cursorLength < kMaxPath ? cursorLength : kMaxPath) : 0;
    unsigned int walkPath[kMaxPath + 1] = {0};
    Found found;
    std::memset(&found, 0, sizeof(found));
    unsigned char* node = reinterpret_cast<unsigned char*>(block) + sizeof(RootBlock);
    // A cursor of length 0 is the root collection itself (the path that a
    // find there hands out), so an enumeration moves on past it.
    unsigned int result = searchNode(node, block->blockSize - sizeof(RootBlock), 0, walkPath, cursor, usedLength,
                                     cursor != nullptr, &found);
    if (mmsFailed(result)) return result;
    if (result == 0) return MMS_E_NOTFOUND;
    if (pointer != nullptr) *pointer = found.pointer;
    if (kind != nullptr) *kind = found.kind;
    if (path != nullptr) {
        unsigned int copy = pathCapacity < kMaxPath ? pathCapacity : kMaxPath;
        if (copy > found.length) copy = found.length;
        for (unsigned int k = 0; k < copy; ++k) path[k] = found.path[k];
    }
    // Gives the full length even if path was too short for it, so a caller can tell that the path
    // was cut. Passing path and length back as the cursor continues the enumeration.
    if (pathLength != nullptr) *pathLength = found.length;
    return MMS_OK;
}

unsigned int SearchTree::clear(const char* rootName) const
{
    RootBlock* block = findRoot(rootName);
    if (block == nullptr) return MMS_E_NOTEXIST;
    if (block->blockSize < sizeof(RootBlock)) return MMS_E_RANGE;
    return clearNode(reinterpret_cast<unsigned char*>(block) + sizeof(RootBlock), block->blockSize - sizeof(RootBlock));
}

// Unlinks and frees the first matching root, or the first root for a null name. Roots behind it
// move down by one index. An empty tree answers 4, a name not found MMS_E_PARAM.
unsigned int SearchTree::deleteRoot(const char* rootName)
{
    if (m_firstRoot == nullptr) return 4;
    RootBlock* previous = nullptr;
    for (RootBlock* block = m_firstRoot; block != nullptr; block = block->nextBlock) {
        if (rootName == nullptr || sameRootId(block->rootId, rootName)) {
            if (previous == nullptr) {
                m_firstRoot = block->nextBlock;
            } else {
                previous->nextBlock = block->nextBlock;
            }
            delete[] reinterpret_cast<unsigned char*>(block);
            return MMS_OK;
        }
        previous = block;
    }
    return MMS_E_PARAM;
}

}  // namespace MMS
