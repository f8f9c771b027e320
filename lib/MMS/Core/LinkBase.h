// The parameter link engine: a field worker whose roots each keep an
// ordered list of links. A set of a linked parameter moves the other
// members of its link (offset or toggle links); whole-root exports and
// imports carry the links; link subscribers learn of link changes through
// change bits of their own and a second trigger. No lock is taken here: the
// owning field holds its locks around every call.
#ifndef MMS_CORE_LINKBASE_H
#define MMS_CORE_LINKBASE_H

#include "MMS/Core/Base.h"
#include "MMS/Core/LinkCollection.h"
#include "MMS/Core/RootList.h"
#include "MMS/Core/TaskItemList.h"

namespace MMS {

// Declares an engine that lays links over a parameter field by overriding the field calls that
// write, import or export parameters. Many public calls have a protected counterpart with a
// leading underscore, and the link edits drop their handle on the way there. A written parameter
// leads through the search tree to its membership chain, then to its links and their other
// members. Links are thus reachable from their root's list and from the tree, and both must agree.
// Changes are recorded in bits per subscriber slot, which the change queries read and can clear.
// Open a handle before editing links, and call clearAllLink while the search tree exists.
class SearchTree;
class SharedMemWrapper;

// Result of the edit checks when no handle is open.
constexpr unsigned int MMS_E_NOHANDLE = 0x8000000Bu;
// Task number of the engine's own subscription to its field.
constexpr unsigned int LINK_ENGINE_TASK_ID = 0xFFFFFFFFu;

// Codes of a change query address ("Link", then "Create" / "Mode" / "Type" /
// "Prm", then "Create" after "Prm").
constexpr unsigned int LINK_CODE_LINK = 0;
// Shares the value 0 with LINK_CODE_LINK, so a code has a meaning only together with its level.
// The codes {0, 0} ask about the creation of a link, while {0, 3, 0} ask about the creation of a
// member.
constexpr unsigned int LINK_CODE_CREATE = 0;
constexpr unsigned int LINK_CODE_MODE = 1;
constexpr unsigned int LINK_CODE_TYPE = 2;
// The one second-level code with a level below it: "Link/Prm/Create" becomes {0, 3, 0} with depth
// 3, while "Link/Mode" ends at {0, 1} with depth 2.
constexpr unsigned int LINK_CODE_PRM = 3;

// Most methods return a status code and hand their real answer back through a pointer, so a caller
// has to check the status before it uses the output.
class LinkBase : public Base {
public:
    // trigger fires on parameter changes, linkTrigger on link changes; the
    // search tree is filled by the owner over this very engine after the build.
    LinkBase(IEventFlagTrigger* trigger, IEventFlagTrigger* linkTrigger, ISharedMemory* structure,
             ISharedMemory* values, ISharedMemory* tasks, SearchTree* searchTree);
    // Virtual calls made while this runs reach the versions of this class and not those of a
    // derived class. Removing links also touches the search tree, which is why the owner has to
    // call clearAllLink before that tree goes away.
    ~LinkBase() override;

    using Base::copyPrm;

    // --- field operations with links -----------------------------------
    unsigned int createRoot(const char* root, const char* topName, unsigned int maxCollections,
                            unsigned int maxParameters, unsigned int stringPoolSize) override;
    unsigned int addRoot(const char* root, const sharedRootInfo& info) override;
    unsigned int jointRoot(const char* root, const sharedRootInfo& info, unsigned char mode) override;
    unsigned int destroyRoot(const char* root) override;
    // Whole-root data can bring links with it, so one import may change parameters, links and
    // search-tree entries. _importDataFast has the same parameter list and holds the body.
    unsigned int importDataFast(void* data, unsigned int size, const void* filter, unsigned int filterSize,
                                const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex,
                                unsigned int depth, unsigned char setTag, unsigned char markOwn, unsigned char option,
                                unsigned int taskId, const ISetChecker* checker) override;
    // The text form gives the address with a length and the channels with a count of their own,
    // whereas the fast form uses one depth for both arrays. This class declares no underscore body
    // for it.
    unsigned int importData(void* data, unsigned int size, const void* filter, unsigned int filterSize,
                            const char* root, const char* address, unsigned int length, const unsigned int* chIndex,
                            unsigned int chCount, unsigned char setTag, unsigned char markOwn, unsigned char option,
                            unsigned int taskId, const ISetChecker* checker) override;
    // For a whole root the size has to cover the link block as well as the parameters, or a buffer
    // allocated from it would be too small for exportDataFast.
    unsigned int getExportDataSizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex,
                                       unsigned int depth, unsigned char wholeArray) override;
    unsigned int getExportDataSize(unsigned int* size, const char* root, const char* address, unsigned int length,
                                   unsigned char wholeArray) override;
    // capacity is the limit going in and size is the result coming out. The limit is needed even
    // after a size query, because a link or member added between the two calls makes the export
    // larger.
    unsigned int exportDataFast(void* buffer, unsigned int* size, unsigned int capacity, const char* root,
                                const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth,
                                unsigned char wholeArray, unsigned char clearDirty, unsigned char byteOrder,
                                unsigned int taskId, unsigned char clearImport, unsigned char* setTag) override;
    unsigned int exportData(void* buffer, unsigned int* size, unsigned int capacity, const char* root,
                            const char* address, unsigned int length, const unsigned int* chIndex,
                            unsigned int chCount, unsigned char wholeArray, unsigned char clearDirty,
                            unsigned char byteOrder, unsigned int taskId, unsigned char clearImport,
                            unsigned char* setTag) override;
    // One write can change several parameters, since the other members of a link move with the one
    // that is set. A caller that keeps copies of values must not assume that only the addressed
    // parameter changed.
    unsigned int setPrmFast(const JVariant& value, const char* root, const unsigned int* nodeIndex,
                            const unsigned int* chIndex, unsigned int depth, unsigned char setTag,
                            unsigned char markOwn, unsigned short checkOption, unsigned int taskId,
                            const ISetChecker* checker) override;
    unsigned int setPrm(const JVariant& value, const char* root, const char* address, unsigned int length,
                        const unsigned int* chIndex, unsigned int chCount, unsigned char setTag,
                        unsigned char markOwn, unsigned short checkOption, unsigned int taskId,
                        const ISetChecker* checker) override;
    // The range is given by two channel arrays, first and last, which share the single depth with
    // nodeIndex. All three therefore need an entry for each level.
    unsigned int setPrmArrayFast(const JVariantArray& values, const char* root, const unsigned int* nodeIndex,
                                 const unsigned int* firstCh, const unsigned int* lastCh, unsigned int depth,
                                 unsigned char setTag, unsigned char sameValue, unsigned char markOwn,
                                 unsigned short checkOption, unsigned int taskId,
                                 const ISetChecker* checker) override;
    // Unlike the single-value text call setPrm, this one has a body of its own in this class,
    // _setPrmArray, which still takes the text address.
    unsigned int setPrmArray(const JVariantArray& values, const char* root, const char* address,
                             unsigned int length, const unsigned int* firstCh, const unsigned int* lastCh,
                             unsigned int chCount, unsigned char setTag, unsigned char sameValue,
                             unsigned char markOwn, unsigned short checkOption, unsigned int taskId,
                             const ISetChecker* checker) override;

    // --- link operations --------------------------------------------------
    virtual unsigned int linkSubscribe(unsigned int taskId, unsigned int unused, bool markAll);
    // A subscriber is known by its task number here, while the change bits are kept by slot.
    // findSlot leads from one to the other.
    virtual unsigned int linkUnsubscribe(unsigned int taskId);
    // The engine stores a single handle value in m_LinkHandle, so it has no room to track several
    // open handles side by side. The calls that edit links take this handle; the getters and
    // change queries do not.
    virtual unsigned int linkHndlOpen(unsigned int* handle);
    virtual unsigned int linkHndlClose(unsigned int handle);
    // The new id comes back through linkId and is what later calls on the link expect, together
    // with the same root. Ids are looked up in the list of one root, so an id without its root
    // does not identify a link.
    virtual unsigned int createLink(unsigned int* linkId, const char* root, unsigned int handle, unsigned char own,
                                    unsigned int taskId);
    virtual unsigned int deleteLink(const char* root, unsigned int linkId, unsigned int handle, unsigned char own,
                                    unsigned int taskId);
    virtual unsigned int getNumOfLink(unsigned int* count, const char* root);
    // Lets a caller walk the links of a root: ask getNumOfLink for the count, then turn each index
    // into an id. An index is a position in the list and can shift when links come or go, so keep
    // the id and not the index.
    virtual unsigned int cnvIndexToLinkID(unsigned int* linkId, const char* root, unsigned int index);
    virtual unsigned int setLinkOnOff(const char* root, unsigned int linkId, unsigned short onOff,
                                      unsigned int handle, unsigned char own, unsigned int taskId);
    virtual unsigned int getLinkOnOff(unsigned short* onOff, const char* root, unsigned int linkId);
    // The unsigned short is the kind of link, such as offset or toggle. It is not the unsigned int
    // type in setLinkCptInfo, which goes with a minimum, maximum and step.
    virtual unsigned int setLinkType(const char* root, unsigned int linkId, unsigned short type,
                                     unsigned int handle, unsigned char own, unsigned int taskId);
    virtual unsigned int getLinkType(unsigned short* type, const char* root, unsigned int linkId);
    // fastAddress and channels carry no lengths of their own. Both must hold at least depth
    // readable entries, since nothing in the call lets the engine detect a shorter array.
    virtual unsigned int addLinkPrm(const char* root, unsigned int linkId, const unsigned int* fastAddress,
                                    const unsigned int* channels, unsigned int depth, unsigned int handle,
                                    unsigned char own, unsigned int taskId);
    virtual unsigned int removeLinkPrm(const char* root, unsigned int linkId, const unsigned int* fastAddress,
                                       const unsigned int* channels, unsigned int depth, unsigned int handle,
                                       unsigned char own, unsigned int taskId);
    virtual unsigned int getNumOfLinkPrm(unsigned int* count, const char* root, unsigned int linkId);
    // Both output arrays are covered by the one capacity, so the smaller of the two sets the value
    // to pass. depth tells how many levels were filled in, and entries beyond it should not be
    // read.
    virtual unsigned int getLinkItemInfo(unsigned int* fastAddress, unsigned int* channels, unsigned int* depth,
                                         JVariant* value, unsigned int capacity, const char* root,
                                         unsigned int linkId, unsigned int index);
    // Takes the address as text, which the three cnvStrFromFastLink methods turn into codes one
    // level at a time. The answer belongs to the given task: clear acts on its slot, so other
    // subscribers still see the change.
    virtual unsigned int isLinkChanged(unsigned char* changed, const char* root, const char* textAddress,
                                       unsigned int length, const unsigned int* channels, unsigned int depth,
                                       unsigned char clear, unsigned int taskId);
    virtual unsigned int isLinkChangedFast(unsigned char* changed, const char* root, const unsigned int* codes,
                                           const unsigned int* channels, unsigned int depth, unsigned char clear,
                                           unsigned int taskId);

    // A member-wise copy would share the raw pointers to the link lists and the slot table. A
    // change through one object would then leave the other with stale pointers.
    LinkBase(const LinkBase&) = delete;
    LinkBase& operator=(const LinkBase&) = delete;

protected:
    // --- bodies of the field operations ----------------------------------
    virtual unsigned int _importDataFast(void* data, unsigned int size, const void* filter, unsigned int filterSize,
                                         const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex,
                                         unsigned int depth, unsigned char setTag, unsigned char markOwn,
                                         unsigned char option, unsigned int taskId, const ISetChecker* checker);
    virtual unsigned int _getExportDataSizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex,
                                                unsigned int depth, unsigned char wholeArray);
    virtual unsigned int _exportDataFast(void* buffer, unsigned int* size, unsigned int capacity, const char* root,
                                         const unsigned int* nodeIndex, const unsigned int* chIndex,
                                         unsigned int depth, unsigned char wholeArray, unsigned char clearDirty,
                                         unsigned char byteOrder, unsigned int taskId, unsigned char clearImport,
                                         unsigned char* setTag);
    // Body of the single write, and the place where a set and its links meet: the value goes to
    // the field and the other members of its links follow.
    virtual unsigned int _setPrmFast(const JVariant& value, const char* root, const unsigned int* nodeIndex,
                                     const unsigned int* chIndex, unsigned int depth, unsigned char setTag,
                                     unsigned char markOwn, unsigned short checkOption, unsigned int taskId,
                                     const ISetChecker* checker);
    virtual unsigned int _setPrmArrayFast(const JVariantArray& values, const char* root,
                                          const unsigned int* nodeIndex, const unsigned int* firstCh,
                                          const unsigned int* lastCh, unsigned int depth, unsigned char setTag,
                                          unsigned char sameValue, unsigned char markOwn,
                                          unsigned short checkOption, unsigned int taskId,
                                          const ISetChecker* checker);
    virtual unsigned int _setPrmArray(const JVariantArray& values, const char* root, const char* address,
                                      unsigned int length, const unsigned int* firstCh, const unsigned int* lastCh,
                                      unsigned int chCount, unsigned char setTag, unsigned char sameValue,
                                      unsigned char markOwn, unsigned short checkOption, unsigned int taskId,
                                      const ISetChecker* checker);

    // --- bodies of the link operations -----------------------------------
    virtual unsigned int _linkSubscribe(unsigned int taskId, unsigned int unused, bool markAll);
    virtual unsigned int _linkUnsubscribe(unsigned int taskId);
    virtual unsigned int _linkHndlOpen(unsigned int* handle);
    virtual unsigned int _linkHndlClose(unsigned int handle);
    // Takes no handle, unlike createLink, so any handle check has to be finished before this is
    // called. The same holds for the other edit bodies below.
    virtual unsigned int _createLink(unsigned int* linkId, const char* root, unsigned char own, unsigned int taskId);
    // The id is an input here and not a result, which suits a link that already has one, as in
    // imported data. _createLink hands back a new id instead.
    virtual unsigned int _createLinkFixedLinkID(const char* root, unsigned int linkId, unsigned char own,
                                                unsigned int taskId);
    // Has no bit number, in contrast to setLinkCollectionDirty, because it deals with the starting
    // state of a link's bits as a whole.
    virtual unsigned int initLinkCollectionDirty(unsigned char* bits, unsigned char own, unsigned int taskId);
    // n selects a bit within the group of a slot, and own and taskId choose the slots. With 4 bits
    // per slot, bit 1 of slot 2 lies at 2 * 4 + 1 = 9, so a wrong stride would mark another
    // subscriber's bit.
    virtual unsigned int setLinkCollectionDirty(unsigned char* bits, unsigned int n, unsigned char own,
                                                unsigned int taskId);
    // Members have a smaller bit group than links, with 0 as summary and 1 as create. A link's bit
    // numbers must not be used on a member's memory, nor the other way round.
    virtual unsigned int setLinkItemDirty(unsigned char* bits, unsigned int n, unsigned char own,
                                          unsigned int taskId);
    virtual unsigned int _deleteLink(const char* root, unsigned int linkId, unsigned char own, unsigned int taskId);
    virtual unsigned int _getNumOfLink(unsigned int* count, const char* root);
    virtual unsigned int _cnvIndexToLinkID(unsigned int* linkId, const char* root, unsigned int index);
    virtual unsigned int _setLinkOnOff(const char* root, unsigned int linkId, unsigned short onOff,
                                       unsigned char own, unsigned int taskId);
    virtual unsigned int _getLinkOnOff(unsigned short* onOff, const char* root, unsigned int linkId);
    virtual unsigned int _setLinkType(const char* root, unsigned int linkId, unsigned short type, unsigned char own,
                                      unsigned int taskId);
    virtual unsigned int _getLinkType(unsigned short* type, const char* root, unsigned int linkId);
    virtual unsigned int _addLinkPrm(const char* root, unsigned int linkId, const unsigned int* fastAddress,
                                     const unsigned int* channels, unsigned int depth, unsigned char own,
                                     unsigned int taskId);
    virtual unsigned int _removeLinkPrm(const char* root, unsigned int linkId, const unsigned int* fastAddress,
                                        const unsigned int* channels, unsigned int depth, unsigned char own,
                                        unsigned int taskId);
    virtual unsigned int _getNumOfLinkPrm(unsigned int* count, const char* root, unsigned int linkId);
    virtual unsigned int _getLinkItemInfo(unsigned int* fastAddress, unsigned int* channels, unsigned int* depth,
                                          JVariant* value, unsigned int capacity, const char* root,
                                          unsigned int linkId, unsigned int index);
    virtual unsigned int _isLinkChanged(unsigned char* changed, const char* root, const char* textAddress,
                                        unsigned int length, const unsigned int* channels, unsigned int depth,
                                        unsigned char clear, unsigned int taskId);
    virtual unsigned int _isLinkChangedFast(unsigned char* changed, const char* root, const unsigned int* codes,
                                            const unsigned int* channels, unsigned int depth, unsigned char clear,
                                            unsigned int taskId);

    // --- link block of a whole root (export, import and merge) -----------
    // convert: the export data arrived in the other byte order (known from
    // before the tree's import turned its header around).
    virtual unsigned int _importLinkData(const void* data, unsigned int size, const char* root, unsigned char own,
                                         unsigned int taskId, unsigned char convert);
    virtual unsigned int _getExportLinkDataSize(unsigned int* size, const char* root);
    virtual unsigned int _exportLinkData(void* buffer, unsigned int* size, unsigned int capacity, const char* root,
                                         unsigned int mode);

public:
    // Deletes the links of every root (their search-tree entries with them);
    // the owner calls it while the search tree is still there.
    virtual unsigned int clearAllLink();

protected:
    // Works on one root, where clearAllLink covers them all. The entries in the search tree must
    // go together with the links, or the chains would point at freed memory.
    virtual unsigned int clearRootLink(const char* root);

    // --- link subscribers -------------------------------------------------
    // Sets (set) or clears every bit of one slot in every link and member.
    virtual unsigned int initSubscribeDirtyMemory(unsigned int slot, bool set);
    // Each link and each member has its own block of bits, so every block must grow before a new
    // slot is used. One left at the old size would be overrun by the first mark for that slot.
    virtual unsigned int extendDirtyMemory(unsigned int slotCount);
    // 0 when need bytes fit into capacity, else 0x80000002.
    virtual unsigned int localSizeCheck(uint64_t need, unsigned int capacity);

    // --- import and merge -------------------------------------------------
    virtual unsigned int importLinkData(const void* data, unsigned int size, const char* root, unsigned char own,
                                        unsigned int taskId, unsigned char convert);
    // Runs before the links are read, because its outputs steer the rest of the import: the slots,
    // same and convert values are passed on to the steps that handle links and members.
    virtual unsigned int importLinkHeaderCheck(const unsigned char** block, unsigned int* blockSize,
                                               unsigned int* slots, unsigned char* same, unsigned char* convert,
                                               const void* data, unsigned int size, const char* root);
    // One step of the merge, setting the root's current link against the next incoming one. An
    // incoming link that is new goes to importCollectionData, and one that exists on both sides
    // goes to sameCollectionData.
    virtual unsigned int getProcessStatus(unsigned int* status, const T_LINK_LIST* current,
                                          const T_LINK_COLLECTION* pending);
    // The verdict is in fits, while the return value only tells whether the check itself worked. A
    // caller needs both before it takes over the link.
    virtual unsigned int isSameParamterInfo(unsigned char* fits, const char* root, const void* data,
                                            unsigned int size, const unsigned char* items, unsigned int itemBytes,
                                            const T_LINK_COLLECTION* link, unsigned int slots, unsigned char same,
                                            unsigned char convert);
    // Gets the list head and an id, since the link does not exist in this root yet.
    // sameCollectionData gets the link itself, because there it does.
    virtual unsigned int importCollectionData(T_LINK_LIST* head, const char* root, unsigned int linkId,
                                              const void* data, unsigned int size, const unsigned char* items,
                                              unsigned int itemBytes, unsigned int slots, unsigned char same,
                                              unsigned char convert, unsigned char own, unsigned int taskId);
    // The counterpart of getProcessStatus one level down, comparing members of a link. It relies
    // on both sides being in the member order that addressCompare defines.
    virtual unsigned int getItemStatus(unsigned int* status, const T_LINK_ITEM* current, const T_LINK_ITEM* pending);
    virtual unsigned int sameCollectionData(const char* root, T_LINK_COLLECTION* link, const void* data,
                                            unsigned int size, const unsigned char* items, unsigned int itemBytes,
                                            unsigned int slots, unsigned char same, unsigned char convert,
                                            unsigned char own, unsigned int taskId);
    virtual unsigned int importLinkItem(T_LINK_COLLECTION* link, const char* root, const T_LINK_ITEM* member,
                                        unsigned char own, unsigned int taskId);
    // Node indices are positions in one particular tree, so those of an export with another
    // structure cannot be used as they are. The member is not const here because its address may
    // have to be replaced; importLinkItem takes it unchanged.
    virtual unsigned int importLinkItemRebuildAddr(T_LINK_COLLECTION* link, T_LINK_ITEM* member, const char* root,
                                                   const void* data, unsigned int size, unsigned char own,
                                                   unsigned int taskId);
    // Writes the new address into nodeIndex without being told its length, so the caller must
    // provide room for the member's full depth.
    virtual unsigned int rebuildNewAddress(unsigned int* nodeIndex, const char* root, const T_LINK_ITEM* member,
                                           const void* data, unsigned int size);

    // --- export -------------------------------------------------------------
    virtual unsigned int getLinkDataSize(uint64_t* size, const T_LINK_LIST* first);
    // The size needed is counted in 64 bits by getLinkDataSize and compared with the 32-bit
    // capacity by localSizeCheck. In 32 bits a need of 0x100000010 would shrink to 16 and seem to
    // fit.
    virtual unsigned int exportLinkData(void* buffer, unsigned int* size, unsigned int capacity,
                                        const T_LINK_LIST* first, unsigned int mode);

    // --- links and members --------------------------------------------------
    virtual unsigned int getNewLinkID(unsigned int* linkId, const T_LINK_LIST* head);
    // A link hangs in its root's list, and its members hang in chains of the search tree. Both
    // connections have to be cut before the memory is freed.
    virtual unsigned int removeLinkCollection(const char* root, T_LINK_COLLECTION* link);
    // Type, minimum, maximum and step are the same four things that readPrmInfo delivers for a
    // parameter, so one parameter's data can be passed on to the link.
    virtual unsigned int setLinkCptInfo(T_LINK_COLLECTION* link, unsigned int type, const JVariant& minimum,
                                        const JVariant& maximum, const JVariant& step);
    // Ties a member into two structures, its link and the chain at its parameter node. The chain
    // can be null when the parameter belongs to no link yet, and then the new entry becomes the
    // first one there.
    virtual unsigned int createLinkItem(T_LINK_TREE_LIST* chain, T_LINK_COLLECTION* link, const char* root,
                                        const unsigned int* fastAddress, const unsigned int* channels,
                                        unsigned int depth, LinkInfoPrivate value, unsigned char own,
                                        unsigned int taskId);

    // --- propagation --------------------------------------------------------
    virtual unsigned int execChangedPrmLink(const char* root, unsigned char option, unsigned char own,
                                            unsigned short option16, unsigned int taskId);
    // Starts from one known address, while execChangedPrmLink gets only a root and has to find the
    // changed parameters itself. The engine's own subscription to the field serves that search.
    virtual unsigned int execParameterLink(const char* root, const unsigned int* fastAddress,
                                           const unsigned int* channels, unsigned int depth, unsigned char option,
                                           unsigned char own, unsigned short option16, unsigned int taskId);
    // Handles one link at a time. changed is the member that started the move and already has its
    // value, so the rest of the link has to follow it without moving it a second time.
    virtual unsigned int setLinkPrmSub(T_LINK_COLLECTION* link, T_LINK_ITEM* changed, const JVariant& value,
                                       const char* root, unsigned char option, unsigned char own,
                                       unsigned short option16, unsigned int taskId);
    // Works from the change and not from the absolute value, so offset members keep their
    // distance. If the changed member goes from 10 to 13, the difference is 3 and a member last at
    // 20 goes to 23, provided the link's limits allow it.
    virtual unsigned int getNewValue(LinkInfoPrivate* value, const T_LINK_COLLECTION* link,
                                     LinkInfoPrivate difference, LinkInfoPrivate last);

    // --- change queries -----------------------------------------------------
    // Name of one level of a change address: code out, characters used (the
    // name and the "/" run after it) out.
    virtual unsigned int cnvStrFromFastLink1(unsigned int* code, unsigned int* used, const char* text,
                                             unsigned int length);
    // Expects text that starts right after the characters used by the first level. For "Link/Mode"
    // level one uses 5 characters and this one sees "Mode"; for "Link//Mode" it uses 6, as the
    // whole run of "/" counts.
    virtual unsigned int cnvStrFromFastLink2(unsigned int* code, unsigned int* used, const char* text,
                                             unsigned int length);
    // Reached only for member addresses. In "Link/Prm/Create" the first two levels use 5 and 4
    // characters, so this one starts at offset 9 with 6 characters left.
    virtual unsigned int cnvStrFromFastLink3(unsigned int* code, unsigned int* used, const char* text,
                                             unsigned int length);
    // Takes a slot and not a task number, so the task must have been resolved first. The codes
    // decide whether a bit of the link itself is asked for or, through "Prm", the bits of its
    // members.
    virtual unsigned int isLinkChangedOptions(unsigned char* changed, T_LINK_COLLECTION* link,
                                              const unsigned int* codes, const unsigned int* channels,
                                              unsigned int depth, unsigned char clear, unsigned int slot);
    // Code and bit numbers differ for a member: "Create" is code 0 but bit 1, because bit 0 is the
    // summary. Passing the code straight on as the bit would read the wrong one.
    virtual unsigned int isChangedItemOptions(unsigned char* changed, T_LINK_ITEM* item, const unsigned int* codes,
                                              unsigned int depth, unsigned char clear, unsigned int slot);
    // Link bit n (0 summary .. 3) of one slot.
    virtual unsigned int isChangedCollection(unsigned char* changed, T_LINK_COLLECTION* link, unsigned int n,
                                             unsigned char clear, unsigned int slot);
    // Member bit n (0 summary, 1 create) of one slot.
    virtual unsigned int isChangedParameter(unsigned char* changed, T_LINK_ITEM* item, unsigned int n,
                                            unsigned char clear, unsigned int slot);
    // Only looks and has no clear flag. It matters after a clear: a summary bit must stay set
    // while something below is still set. If mode and type have both changed and only mode is
    // cleared, the summary must remain for type.
    virtual bool isChildCollectionDirty(const T_LINK_COLLECTION* link, unsigned int slot);
    virtual bool isChildPrmDirty(const T_LINK_ITEM* item, unsigned int slot);

    // --- checks and look-ups --------------------------------------------------
    // <0, 0, >0 as a sorts before, equal to or after b (member order).
    virtual int addressCompare(const unsigned int* fastA, const unsigned int* chA, unsigned int depthA,
                               const unsigned int* fastB, const unsigned int* chB, unsigned int depthB);
    virtual bool isBaseStatus();
    virtual bool isLinkOpen();
    // Returns a status code, not a bool, and so does isEditLink. A refusal such as MMS_E_NOHANDLE
    // is non-zero and would read as true in a plain if, the opposite of what isLinkOpen suggests.
    virtual unsigned int isBuildLink(unsigned int handle);
    virtual unsigned int isEditLink(unsigned int handle);
    virtual bool isLinkOnOffCheck(const T_LINK_COLLECTION* link);
    // Takes the address of the pointer because the block may move when it grows. The old size is
    // needed to carry over existing bits, so that subscribers do not lose changes they have not
    // read.
    virtual unsigned int reallocDirtyMemory(unsigned char** bits, unsigned int oldSize, unsigned int newSize);
    virtual unsigned int getCollectionDirtyBitSize();
    virtual unsigned int getItemDirtyBitSize();
    // The membership chain at a parameter node (null when none yet).
    virtual unsigned int getSearchTreeList(T_LINK_TREE_LIST** chain, const char* root,
                                           const unsigned int* fastAddress, unsigned int depth);
    // Channels of one parameter share a node and therefore a chain, so finding the node is not
    // enough. This step picks the entry for the exact channels.
    virtual T_LINK_TREE_LIST* srchChannelAddr(T_LINK_TREE_LIST* chain, const unsigned int* channels,
                                              unsigned int depth);
    virtual T_LINK_LIST* srchLinkIDList(T_LINK_LIST* head, unsigned int linkId);
    virtual T_LINK_COLLECTION* srchLinkCollection(const char* root, unsigned int linkId);
    // Saves the root look-up when the list is already at hand. Both overloads start with a
    // pointer, so a bare nullptr as the first argument is ambiguous and does not compile.
    virtual T_LINK_COLLECTION* srchLinkCollection(T_LINK_LIST* head, unsigned int linkId);
    virtual T_LINK_ITEM* srchLinkItem(T_LINK_COLLECTION* link, const unsigned int* fastAddress,
                                      const unsigned int* channels, unsigned int depth);
    // Belongs after the change bits are marked. A subscriber woken earlier could query its slot,
    // find nothing and go back to waiting.
    virtual unsigned int sendEventTriggerLocal(unsigned char own, unsigned int taskId);

    // The link list of a root; a null name stands for the first root.
    virtual T_LINK_LIST* getRootLinkHead(const char* root);

private:
    // Unlinks a membership entry from its chain (and the search tree when it
    // was the first) and frees it.
    unsigned int unlinkTreeEntry(T_LINK_TREE_LIST* entry, const char* root, const unsigned int* fastAddress,
                                 unsigned int depth);
    unsigned int readPrmInfo(const char* root, const unsigned int* fastAddress, unsigned int depth,
                             unsigned int* type, JVariant* minimum, JVariant* maximum, JVariant* step);
    // Gets neither root nor address, so it cannot find the member's entry in the search tree.
    // unlinkTreeEntry has to run first, while the address can still be read from the member.
    void freeItem(T_LINK_ITEM* item);
    void freeLink(T_LINK_COLLECTION* link);
    // Returns a signed int, whereas slots are unsigned elsewhere. Test the result before
    // converting it, since a negative value would turn into a huge slot number.
    int findSlot(unsigned int taskId) const;
    // Marks bits first .. first + count - 1 of the chosen slots (stride bits per slot).
    void markSlots(unsigned char* bits, unsigned int stride, unsigned int n, bool withSummary, unsigned char own,
                   unsigned int taskId);
    // Root name into buffer (24 + 1 bytes) with a null name resolved.
    const char* resolveRoot(const char* root, char* buffer);

    IEventFlagTrigger* m_pLinkTrigger;
    // Belongs to the owner, which fills it after this object is built. It must not be relied on
    // during construction, and it has to outlive the links.
    SearchTree* m_pSearchTree;
    RootLinkList* m_pRootLinkList;
    // The one handle that callers' handles are checked against.
    unsigned int m_LinkHandle;
    SharedMemWrapper* m_pSharedMemWrapper;
    TaskItemList m_LinkTaskList;
    // Lets findSlot turn a task number into a slot. That slot number is also the position of the
    // task's bits in every link and member, so moving an entry without moving the bits would mix
    // up subscribers.
    unsigned int* m_pSlotTable;
    unsigned int m_SlotCount;
    // Kept apart from m_ItemDirtySize because links and members use different numbers of bits per
    // slot. Both have to match the blocks in use, so they change together when the slots are
    // extended.
    unsigned int m_LinkDirtySize;
    unsigned int m_ItemDirtySize;
};

}  // namespace MMS

#endif  // MMS_CORE_LINKBASE_H
