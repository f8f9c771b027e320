// The link engine: construction, the field operations it takes over, the
// edit handle, links and members, and the propagation of changes.
#include "MMS/Core/LinkBase.h"

#include <atomic>
#include <cstring>
#include <new>

#include "MMS/Core/CollectionTagInfo.h"
#include "MMS/Core/LinkValue.h"
#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/SearchTree.h"
#include "MMS/Core/SharedMemWrapper.h"

namespace MMS {

namespace {

// Ties parameters together so that a change to one moves the others of its link by the same
// difference, or flips them if the range is 0 to 1. A member is recorded twice, in its link's item
// list and in a search tree chain that leads from its address to the link, and both must change
// together. Public methods make the state and handle checks; the underscore forms do the work. A
// write goes to Base first, then the engine's change record is emptied, and each change is spread
// by direct Base writes, which do not spread again.
const unsigned int kZeros[LINK_ADDRESS_SLOTS] = {0, 0, 0, 0, 0};

// The C standard's example generator, state 1 at program start.
std::atomic<unsigned int> s_randomState{1u};

// Advances the shared state without a lock, so that two threads do not draw from the same step.
// The result lies in 0 to 32767. From state 1 the next state is 1103527590, which divided by 65536
// gives 16838 as the first number.
unsigned int nextRandom()
{
    unsigned int state = s_randomState.load();
    unsigned int next = 0;
    do {
        // Unsigned arithmetic wraps by definition, which the generator needs. A failed exchange
        // loads the current state into the variable, so the next round computes from the newer
        // value.
        next = state * 1103515245u + 12345u;
    } while (!s_randomState.compare_exchange_weak(state, next));
    return (next / 65536u) % 32768u;
}

// Guards the fixed arrays of items and entries: whoever copies depth values after this test stays
// within LINK_ADDRESS_SLOTS. Depth 0 is refused as well, because an address without levels names
// no parameter.
bool validAddress(const unsigned int* fastAddress, const unsigned int* channels, unsigned int depth)
{
    return fastAddress != nullptr && channels != nullptr && depth > 0 && depth <= LINK_ADDRESS_SLOTS;
}

// Puts a link without members into its neutral state: on, offset type, no value class and zero
// limits. It is used for a new link and after the last member has left, so that the next member
// can set the limits anew.
void clearCompatibility(T_LINK_COLLECTION* link)
{
    link->onOff = 1;
    link->linkType = LINK_TYPE_OFFSET;
    link->valueClass = LINK_CLASS_NONE;
    link->minimum.setBits(0);
    link->maximum.setBits(0);
    link->step.setBits(0);
}

// Reads one switch of a link; only links with members have one.
unsigned int readLinkSetting(unsigned short* out, const T_LINK_COLLECTION* link,
                             unsigned short T_LINK_COLLECTION::*setting)
{
    // A link that has just been created exists but has no members, so asking for its switch or
    // type gives the same MMS_E_PARAM as an unknown link.
    if (link == nullptr || link->items == nullptr) {
        return MMS_E_PARAM;
    }
    *out = link->*setting;
    return MMS_OK;
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction

LinkBase::LinkBase(IEventFlagTrigger* trigger, IEventFlagTrigger* linkTrigger, ISharedMemory* structure,
                   ISharedMemory* values, ISharedMemory* tasks, SearchTree* searchTree)
    : Base(trigger, structure, values, tasks),
      m_pLinkTrigger(linkTrigger),
      m_pSearchTree(searchTree),
      m_pRootLinkList(nullptr),
      m_LinkHandle(0),
      m_pSharedMemWrapper(nullptr),
      m_pSlotTable(nullptr),
      m_SlotCount(0),
      m_LinkDirtySize(0),
      m_ItemDirtySize(0)
{
    // The list reports trouble through this variable, since a constructor has no return value. A
    // list that could not be set up is dropped at once, and a null pointer is then the one sign
    // the other methods have to test.
    unsigned int result = MMS_OK;
    m_pRootLinkList = new (std::nothrow) RootLinkList(&result);
    if (m_pRootLinkList != nullptr && mmsFailed(result)) {
        delete m_pRootLinkList;
        m_pRootLinkList = nullptr;
    }
    // The task list lives in memory from the tasks provider, reached through this wrapper. Without
    // a wrapper the area is not created, and the destructor makes the same test before it clears
    // the list.
    m_pSharedMemWrapper = new (std::nothrow) SharedMemWrapper(tasks);
    if (m_pSharedMemWrapper != nullptr) {
        (void)m_LinkTaskList.createMemoryArea(m_pSharedMemWrapper);
        (void)m_LinkTaskList.setDirtySize(1);
    }
    // The engine's record of parameter changes the links have not handled yet.
    (void)Base::subscribe(0, LINK_ENGINE_TASK_ID, 1, false);
}

// The order matters. Deleting the links needs the root names from Base, the search tree and the
// root link list, so it comes first. The task list is cleared while its wrapper still exists. The
// search tree is not deleted here, so it must outlive this object.
LinkBase::~LinkBase()
{
    (void)clearAllLink();
    if (m_pSharedMemWrapper != nullptr) {
        (void)m_LinkTaskList.clear(m_pSharedMemWrapper);
    }
    delete m_pSharedMemWrapper;
    m_pSharedMemWrapper = nullptr;
    mmsFree(m_pSlotTable);
    m_pSlotTable = nullptr;
    m_SlotCount = 0;
    delete m_pRootLinkList;
    m_pRootLinkList = nullptr;
}

// Turns a null name into that of the first root. The result is either the argument itself or the
// caller's buffer, which must have MMS_NAME_SIZE + 1 bytes and live as long as the name is used. A
// null result means that the first root could not be named.
const char* LinkBase::resolveRoot(const char* root, char* buffer)
{
    if (root != nullptr) {
        return root;
    }
    std::memset(buffer, 0, MMS_NAME_SIZE + 1);
    if (mmsFailed(Base::getRootIdentifier(buffer, 0))) {
        return nullptr;
    }
    buffer[MMS_NAME_SIZE] = '\0';
    return buffer;
}

// The node returned is only the anchor of the root's list; the links begin at its next pointer.
// Null stands for an unknown root as well as for a root link list that was never set up, and most
// callers answer both with MMS_E_PARAM.
T_LINK_LIST* LinkBase::getRootLinkHead(const char* root)
{
    if (m_pRootLinkList == nullptr) {
        return nullptr;
    }
    char buffer[MMS_NAME_SIZE + 1];
    const char* name = resolveRoot(root, buffer);
    return name == nullptr ? nullptr : m_pRootLinkList->getLinkList(name);
}

// ---------------------------------------------------------------------------
// Roots

unsigned int LinkBase::createRoot(const char* root, const char* topName, unsigned int maxCollections,
                                  unsigned int maxParameters, unsigned int stringPoolSize)
{
    // Base goes first so that a refused root leaves no link list behind. The class name is needed
    // in the call: without it this method would call itself.
    unsigned int result = Base::createRoot(root, topName, maxCollections, maxParameters, stringPoolSize);
    if (mmsFailed(result)) {
        return result;
    }
    return m_pRootLinkList != nullptr ? m_pRootLinkList->append(root) : MMS_E_NOMEM;
}

unsigned int LinkBase::addRoot(const char* root, const sharedRootInfo& info)
{
    unsigned int result = Base::addRoot(root, info);
    if (mmsFailed(result)) {
        return result;
    }
    return m_pRootLinkList != nullptr ? m_pRootLinkList->append(root) : MMS_E_NOMEM;
}

unsigned int LinkBase::jointRoot(const char* root, const sharedRootInfo& info, unsigned char mode)
{
    unsigned int result = Base::jointRoot(root, info, mode);
    if (mmsFailed(result)) {
        return result;
    }
    return m_pRootLinkList != nullptr ? m_pRootLinkList->append(root) : MMS_E_NOMEM;
}

unsigned int LinkBase::destroyRoot(const char* root)
{
    // The name has to be fixed before the destruction. With a null argument it stands for the
    // first root, and asking again afterwards could give the name of another root, whose links
    // would then be cleared.
    char buffer[MMS_NAME_SIZE + 1];
    const char* name = resolveRoot(root, buffer);
    char kept[MMS_NAME_SIZE + 1];
    std::memset(kept, 0, sizeof(kept));
    if (name != nullptr) {
        // The copy is cut at MMS_NAME_SIZE and the array was zeroed, so it is terminated even for
        // a name of full length.
        std::memcpy(kept, name, mmsStrnlen(name, MMS_NAME_SIZE));
    }
    const unsigned int result = Base::destroyRoot(root);
    if (name == nullptr || m_pRootLinkList == nullptr) {
        return result;
    }
    // The links go with the root; a refused destruction keeps both.
    unsigned int count = 0;
    // Whether the root is gone is read from the list of roots, not from the result code: if the
    // name is still there, the links stay. If even the count cannot be read, the root is taken as
    // gone.
    if (!mmsFailed(Base::getRootNum(&count))) {
        for (unsigned int i = 0; i < count; ++i) {
            char id[MMS_NAME_SIZE + 1];
            std::memset(id, 0, sizeof(id));
            if (!mmsFailed(Base::getRootIdentifier(id, i)) && rootNameMatch(id, kept)) {
                return result;
            }
        }
    }
    (void)clearRootLink(kept);
    (void)m_pRootLinkList->destroy(kept);
    // A root made again under this name may have another shape: its subtree
    // is built anew at the end of that build.
    if (m_pSearchTree != nullptr) {
        (void)m_pSearchTree->deleteRoot(kept);
    }
    return result;
}

// ---------------------------------------------------------------------------
// Text-address forms and public field operations

unsigned int LinkBase::importDataFast(void* data, unsigned int size, const void* filter, unsigned int filterSize,
                                      const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex,
                                      unsigned int depth, unsigned char setTag, unsigned char markOwn,
                                      unsigned char option, unsigned int taskId, const ISetChecker* checker)
{
    return _importDataFast(data, size, filter, filterSize, root, nodeIndex, chIndex, depth, setTag, markOwn, option,
                           taskId, checker);
}

unsigned int LinkBase::importData(void* data, unsigned int size, const void* filter, unsigned int filterSize,
                                  const char* root, const char* address, unsigned int length,
                                  const unsigned int* chIndex, unsigned int chCount, unsigned char setTag,
                                  unsigned char markOwn, unsigned char option, unsigned int taskId,
                                  const ISetChecker* checker)
{
    // The conversion writes at most LINK_ADDRESS_SLOTS levels, the size of this array. The same
    // pattern serves the other text forms: convert, check the channel count, then take the Fast
    // path so that both forms behave alike.
    unsigned int nodes[LINK_ADDRESS_SLOTS] = {0, 0, 0, 0, 0};
    unsigned int depth = 0;
    unsigned int result = Base::cnvStrToFastAddr(nodes, &depth, LINK_ADDRESS_SLOTS, root, address, length);
    if (mmsFailed(result)) {
        return result;
    }
    // The channel array is read for as many levels as the address has. With an address of three
    // levels and two channels the third would be read from beyond the caller's array, so the call
    // is refused.
    if (depth != chCount) {
        return MMS_E_PARAM;
    }
    return _importDataFast(data, size, filter, filterSize, root, nodes, chIndex, depth, setTag, markOwn, option,
                           taskId, checker);
}

unsigned int LinkBase::getExportDataSizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex,
                                             unsigned int depth, unsigned char wholeArray)
{
    return _getExportDataSizeFast(size, root, nodeIndex, depth, wholeArray);
}

unsigned int LinkBase::getExportDataSize(unsigned int* size, const char* root, const char* address,
                                         unsigned int length, unsigned char wholeArray)
{
    unsigned int nodes[LINK_ADDRESS_SLOTS] = {0, 0, 0, 0, 0};
    unsigned int depth = 0;
    unsigned int result = Base::cnvStrToFastAddr(nodes, &depth, LINK_ADDRESS_SLOTS, root, address, length);
    if (mmsFailed(result)) {
        return result;
    }
    return _getExportDataSizeFast(size, root, nodes, depth, wholeArray);
}

unsigned int LinkBase::exportDataFast(void* buffer, unsigned int* size, unsigned int capacity, const char* root,
                                      const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth,
                                      unsigned char wholeArray, unsigned char clearDirty, unsigned char byteOrder,
                                      unsigned int taskId, unsigned char clearImport, unsigned char* setTag)
{
    return _exportDataFast(buffer, size, capacity, root, nodeIndex, chIndex, depth, wholeArray, clearDirty, byteOrder,
                           taskId, clearImport, setTag);
}

unsigned int LinkBase::exportData(void* buffer, unsigned int* size, unsigned int capacity, const char* root,
                                  const char* address, unsigned int length, const unsigned int* chIndex,
                                  unsigned int chCount, unsigned char wholeArray, unsigned char clearDirty,
                                  unsigned char byteOrder, unsigned int taskId, unsigned char clearImport,
                                  unsigned char* setTag)
{
    unsigned int nodes[LINK_ADDRESS_SLOTS] = {0, 0, 0, 0, 0};
    unsigned int depth = 0;
    unsigned int result = Base::cnvStrToFastAddr(nodes, &depth, LINK_ADDRESS_SLOTS, root, address, length);
    if (mmsFailed(result)) {
        return result;
    }
    if (depth != chCount) {
        return MMS_E_PARAM;
    }
    return _exportDataFast(buffer, size, capacity, root, nodes, chIndex, depth, wholeArray, clearDirty, byteOrder,
                           taskId, clearImport, setTag);
}

unsigned int LinkBase::setPrmFast(const JVariant& value, const char* root, const unsigned int* nodeIndex,
                                  const unsigned int* chIndex, unsigned int depth, unsigned char setTag,
                                  unsigned char markOwn, unsigned short checkOption, unsigned int taskId,
                                  const ISetChecker* checker)
{
    return _setPrmFast(value, root, nodeIndex, chIndex, depth, setTag, markOwn, checkOption, taskId, checker);
}

unsigned int LinkBase::setPrm(const JVariant& value, const char* root, const char* address, unsigned int length,
                              const unsigned int* chIndex, unsigned int chCount, unsigned char setTag,
                              unsigned char markOwn, unsigned short checkOption, unsigned int taskId,
                              const ISetChecker* checker)
{
    unsigned int nodes[LINK_ADDRESS_SLOTS] = {0, 0, 0, 0, 0};
    unsigned int depth = 0;
    unsigned int result = Base::cnvStrToFastAddr(nodes, &depth, LINK_ADDRESS_SLOTS, root, address, length);
    if (mmsFailed(result)) {
        return result;
    }
    if (depth != chCount) {
        return MMS_E_PARAM;
    }
    return _setPrmFast(value, root, nodes, chIndex, depth, setTag, markOwn, checkOption, taskId, checker);
}

unsigned int LinkBase::setPrmArrayFast(const JVariantArray& values, const char* root, const unsigned int* nodeIndex,
                                       const unsigned int* firstCh, const unsigned int* lastCh, unsigned int depth,
                                       unsigned char setTag, unsigned char sameValue, unsigned char markOwn,
                                       unsigned short checkOption, unsigned int taskId, const ISetChecker* checker)
{
    return _setPrmArrayFast(values, root, nodeIndex, firstCh, lastCh, depth, setTag, sameValue, markOwn,
                            checkOption, taskId, checker);
}

unsigned int LinkBase::setPrmArray(const JVariantArray& values, const char* root, const char* address,
                                   unsigned int length, const unsigned int* firstCh, const unsigned int* lastCh,
                                   unsigned int chCount, unsigned char setTag, unsigned char sameValue,
                                   unsigned char markOwn, unsigned short checkOption, unsigned int taskId,
                                   const ISetChecker* checker)
{
    // Unlike setPrm, this form does not convert the address. The links are served from the change
    // record after the write, so the engine does not need to know which block was written.
    return _setPrmArray(values, root, address, length, firstCh, lastCh, chCount, setTag, sameValue, markOwn,
                        checkOption, taskId, checker);
}

// ---------------------------------------------------------------------------
// Public link operations: state checks, then the bodies

unsigned int LinkBase::linkSubscribe(unsigned int taskId, unsigned int unused, bool markAll)
{
    // The task list may be changed only while the field is ready; during a build the call ends
    // here with MMS_E_STATUS and leaves the subscriptions as they are.
    if (!isBaseStatus()) {
        return MMS_E_STATUS;
    }
    return _linkSubscribe(taskId, unused, markAll);
}

unsigned int LinkBase::linkUnsubscribe(unsigned int taskId)
{
    if (!isBaseStatus()) {
        return MMS_E_STATUS;
    }
    return _linkUnsubscribe(taskId);
}

unsigned int LinkBase::linkHndlOpen(unsigned int* handle)
{
    if (!isBaseStatus()) {
        return MMS_E_STATUS;
    }
    return _linkHndlOpen(handle);
}

unsigned int LinkBase::linkHndlClose(unsigned int handle)
{
    // The handle is compared here, which is why the inner close can ignore its argument. A caller
    // cannot end an edit that somebody else has opened unless it knows the number.
    unsigned int result = isBuildLink(handle);
    if (mmsFailed(result)) {
        return result;
    }
    return _linkHndlClose(handle);
}

unsigned int LinkBase::createLink(unsigned int* linkId, const char* root, unsigned int handle, unsigned char own,
                                  unsigned int taskId)
{
    // Creating and deleting links and adding or removing members change the structure, so they
    // need an open handle that matches. Each of these calls starts with this check, before any
    // list is touched.
    unsigned int result = isBuildLink(handle);
    if (mmsFailed(result)) {
        return result;
    }
    return _createLink(linkId, root, own, taskId);
}

unsigned int LinkBase::deleteLink(const char* root, unsigned int linkId, unsigned int handle, unsigned char own,
                                  unsigned int taskId)
{
    unsigned int result = isBuildLink(handle);
    if (mmsFailed(result)) {
        return result;
    }
    return _deleteLink(root, linkId, own, taskId);
}

unsigned int LinkBase::getNumOfLink(unsigned int* count, const char* root)
{
    return _getNumOfLink(count, root);
}

unsigned int LinkBase::cnvIndexToLinkID(unsigned int* linkId, const char* root, unsigned int index)
{
    return _cnvIndexToLinkID(linkId, root, index);
}

unsigned int LinkBase::setLinkOnOff(const char* root, unsigned int linkId, unsigned short onOff, unsigned int handle,
                                    unsigned char own, unsigned int taskId)
{
    // Switching changes a setting and not the structure, so the weaker check is enough: a handle
    // is required only while an edit is open. The same goes for setLinkType.
    unsigned int result = isEditLink(handle);
    if (mmsFailed(result)) {
        return result;
    }
    return _setLinkOnOff(root, linkId, onOff, own, taskId);
}

unsigned int LinkBase::getLinkOnOff(unsigned short* onOff, const char* root, unsigned int linkId)
{
    return _getLinkOnOff(onOff, root, linkId);
}

unsigned int LinkBase::setLinkType(const char* root, unsigned int linkId, unsigned short type, unsigned int handle,
                                   unsigned char own, unsigned int taskId)
{
    unsigned int result = isEditLink(handle);
    if (mmsFailed(result)) {
        return result;
    }
    return _setLinkType(root, linkId, type, own, taskId);
}

unsigned int LinkBase::getLinkType(unsigned short* type, const char* root, unsigned int linkId)
{
    return _getLinkType(type, root, linkId);
}

unsigned int LinkBase::addLinkPrm(const char* root, unsigned int linkId, const unsigned int* fastAddress,
                                  const unsigned int* channels, unsigned int depth, unsigned int handle,
                                  unsigned char own, unsigned int taskId)
{
    unsigned int result = isBuildLink(handle);
    if (mmsFailed(result)) {
        return result;
    }
    return _addLinkPrm(root, linkId, fastAddress, channels, depth, own, taskId);
}

unsigned int LinkBase::removeLinkPrm(const char* root, unsigned int linkId, const unsigned int* fastAddress,
                                     const unsigned int* channels, unsigned int depth, unsigned int handle,
                                     unsigned char own, unsigned int taskId)
{
    unsigned int result = isBuildLink(handle);
    if (mmsFailed(result)) {
        return result;
    }
    return _removeLinkPrm(root, linkId, fastAddress, channels, depth, own, taskId);
}

unsigned int LinkBase::getNumOfLinkPrm(unsigned int* count, const char* root, unsigned int linkId)
{
    return _getNumOfLinkPrm(count, root, linkId);
}

unsigned int LinkBase::getLinkItemInfo(unsigned int* fastAddress, unsigned int* channels, unsigned int* depth,
                                       JVariant* value, unsigned int capacity, const char* root, unsigned int linkId,
                                       unsigned int index)
{
    return _getLinkItemInfo(fastAddress, channels, depth, value, capacity, root, linkId, index);
}

unsigned int LinkBase::isLinkChanged(unsigned char* changed, const char* root, const char* textAddress,
                                     unsigned int length, const unsigned int* channels, unsigned int depth,
                                     unsigned char clear, unsigned int taskId)
{
    if (!isBaseStatus()) {
        return MMS_E_STATUS;
    }
    return _isLinkChanged(changed, root, textAddress, length, channels, depth, clear, taskId);
}

unsigned int LinkBase::isLinkChangedFast(unsigned char* changed, const char* root, const unsigned int* codes,
                                         const unsigned int* channels, unsigned int depth, unsigned char clear,
                                         unsigned int taskId)
{
    if (!isBaseStatus()) {
        return MMS_E_STATUS;
    }
    return _isLinkChangedFast(changed, root, codes, channels, depth, clear, taskId);
}

// ---------------------------------------------------------------------------
// State checks

bool LinkBase::isBaseStatus()
{
    // Both conditions count: the query must succeed and report kReady. A failed query is taken as
    // not ready.
    unsigned char status = 0;
    return !mmsFailed(Base::getStatus(&status)) && status == Base::kReady;
}

bool LinkBase::isLinkOpen()
{
    return m_LinkHandle != 0;
}

// Tests in a fixed order, so that the code tells the caller what is missing: MMS_E_STATUS for a
// field that is not ready, MMS_E_NOHANDLE when no edit is open, MMS_E_PARAM for a wrong number.
// Asking for the open handle first also keeps a passed 0 from matching the 0 that stands for
// closed.
unsigned int LinkBase::isBuildLink(unsigned int handle)
{
    if (!isBaseStatus()) {
        return MMS_E_STATUS;
    }
    if (!isLinkOpen()) {
        return MMS_E_NOHANDLE;
    }
    return handle == m_LinkHandle ? MMS_OK : MMS_E_PARAM;
}

// Lets settings change outside an edit but keeps others out during one. With 16838 open, a caller
// passing 5 gets MMS_E_PARAM; after the close the same 5 is accepted.
unsigned int LinkBase::isEditLink(unsigned int handle)
{
    if (!isBaseStatus()) {
        return MMS_E_STATUS;
    }
    if (isLinkOpen() && handle != m_LinkHandle) {
        return MMS_E_PARAM;
    }
    return MMS_OK;
}

bool LinkBase::isLinkOnOffCheck(const T_LINK_COLLECTION* link)
{
    return link != nullptr && link->onOff != 0;
}

// ---------------------------------------------------------------------------
// Edit handle

unsigned int LinkBase::_linkHndlOpen(unsigned int* handle)
{
    if (handle == nullptr) {
        // Nothing is written without a target. From here on a refused open leaves 0 in the
        // caller's variable, and 0 is not a valid handle.
        return MMS_E_PARAM;
    }
    *handle = 0;
    // There is one handle for the whole object. A second open is refused until the first is
    // closed, which keeps two builders from changing the lists in turn.
    if (isLinkOpen()) {
        return MMS_E_STATUS;
    }
    unsigned int number = nextRandom();
    // The generator can return 0, but 0 means closed in m_LinkHandle. An open that stored it would
    // look as if it had never happened, so 1 takes its place.
    if (number == 0) {
        number = 1;
    }
    m_LinkHandle = number;
    *handle = number;
    return MMS_OK;
}

unsigned int LinkBase::_linkHndlClose(unsigned int /*handle*/)
{
    m_LinkHandle = 0;
    return MMS_OK;
}

// ---------------------------------------------------------------------------
// Look-ups

T_LINK_LIST* LinkBase::srchLinkIDList(T_LINK_LIST* head, unsigned int linkId)
{
    if (head == nullptr) {
        return nullptr;
    }
    // Starts behind the head, which anchors the list and is not a link. Nodes without a link are
    // passed over, so the caller can use the link of the returned node without a further test.
    for (T_LINK_LIST* node = head->next; node != nullptr; node = node->next) {
        if (node->link != nullptr && node->link->linkId == linkId) {
            return node;
        }
    }
    return nullptr;
}

T_LINK_COLLECTION* LinkBase::srchLinkCollection(const char* root, unsigned int linkId)
{
    return srchLinkCollection(getRootLinkHead(root), linkId);
}

T_LINK_COLLECTION* LinkBase::srchLinkCollection(T_LINK_LIST* head, unsigned int linkId)
{
    T_LINK_LIST* node = srchLinkIDList(head, linkId);
    return node == nullptr ? nullptr : node->link;
}

T_LINK_ITEM* LinkBase::srchLinkItem(T_LINK_COLLECTION* link, const unsigned int* fastAddress,
                                    const unsigned int* channels, unsigned int depth)
{
    if (link == nullptr || !validAddress(fastAddress, channels, depth)) {
        return nullptr;
    }
    for (T_LINK_ITEM* item = link->items; item != nullptr; item = item->next) {
        // Compares the full address, channels included, since two elements of one parameter array
        // are different members and may belong to different links.
        if (addressCompare(item->fastAddress, item->channel, item->depth, fastAddress, channels, depth) == 0) {
            return item;
        }
    }
    return nullptr;
}

// Success does not mean that there is a member: the chain is null when the address is known to the
// tree but nothing is linked there. Callers need the difference, because adding a first member
// works on a null chain while an unknown address is refused.
unsigned int LinkBase::getSearchTreeList(T_LINK_TREE_LIST** chain, const char* root, const unsigned int* fastAddress,
                                         unsigned int depth)
{
    if (chain == nullptr || m_pSearchTree == nullptr || fastAddress == nullptr || depth == 0 ||
        depth > LINK_ADDRESS_SLOTS) {
        return MMS_E_PARAM;
    }
    void* pointer = nullptr;
    unsigned char kind = 0;
    // The tree hands back an untyped pointer along with a kind. The cast below is valid only for
    // kind 1, so any other kind is treated like a failed look-up.
    if (mmsFailed(m_pSearchTree->get(&pointer, &kind, root, fastAddress, depth)) || kind != 1) {
        return MMS_E_PARAM;
    }
    *chain = static_cast<T_LINK_TREE_LIST*>(pointer);
    return MMS_OK;
}

// All entries of a chain hang at one tree slot and share its node address, so only the channels
// are left to compare. A null chain simply gives null. The comparison is for equality alone, so
// memcmp will do whatever the byte order.
T_LINK_TREE_LIST* LinkBase::srchChannelAddr(T_LINK_TREE_LIST* chain, const unsigned int* channels,
                                            unsigned int depth)
{
    if (channels == nullptr || depth > LINK_ADDRESS_SLOTS) {
        return nullptr;
    }
    for (T_LINK_TREE_LIST* entry = chain; entry != nullptr; entry = entry->next) {
        if (std::memcmp(entry->channel, channels, depth * sizeof(unsigned int)) == 0) {
            return entry;
        }
    }
    return nullptr;
}

// Gives the order in which a link keeps its items: shorter addresses first, then level by level,
// node index before channel. For example, nodes 1,2 with channels 0,3 come before nodes 1,2 with
// channels 1,0, because the channels already differ at the first level. Insertion depends on this
// order and on 0 meaning the same element.
int LinkBase::addressCompare(const unsigned int* fastA, const unsigned int* chA, unsigned int depthA,
                             const unsigned int* fastB, const unsigned int* chB, unsigned int depthB)
{
    if (depthA != depthB) {
        return depthA < depthB ? -1 : 1;
    }
    for (unsigned int k = 0; k < depthA && k < LINK_ADDRESS_SLOTS; ++k) {
        if (fastA[k] != fastB[k]) {
            return fastA[k] < fastB[k] ? -1 : 1;
        }
        if (chA[k] != chB[k]) {
            return chA[k] < chB[k] ? -1 : 1;
        }
    }
    return 0;
}

unsigned int LinkBase::readPrmInfo(const char* root, const unsigned int* fastAddress, unsigned int depth,
                                   unsigned int* type, JVariant* minimum, JVariant* maximum, JVariant* step)
{
    // An unknown type means there is no such parameter, hence MMS_E_NOTEXIST. It is kept apart
    // from MMS_E_PARAM, which tells the caller that the parameter exists but cannot be linked.
    if (mmsFailed(Base::getPrmTypeFast(type, root, fastAddress, depth))) {
        return MMS_E_NOTEXIST;
    }
    // A type that cannot be linked (a string has no minimum or step) is
    // refused as such before its attributes are asked.
    if (linkValueClass(*type) == LINK_CLASS_NONE) {
        return MMS_E_PARAM;
    }
    if (mmsFailed(Base::getPrmMinFast(minimum, root, fastAddress, depth)) ||
        mmsFailed(Base::getPrmMaxFast(maximum, root, fastAddress, depth)) ||
        mmsFailed(Base::getPrmStepFast(step, root, fastAddress, depth))) {
        return MMS_E_NOTEXIST;
    }
    return MMS_OK;
}

// ---------------------------------------------------------------------------
// Links

unsigned int LinkBase::getNewLinkID(unsigned int* linkId, const T_LINK_LIST* head)
{
    if (linkId == nullptr || head == nullptr) {
        return MMS_E_PARAM;
    }
    unsigned int candidate = 1;
    for (const T_LINK_LIST* node = head->next; node != nullptr; node = node->next) {
        if (node->link == nullptr) {
            return MMS_E_INTERNAL;
        }
        if (node->link->linkId != candidate) {
            break;
        }
        // Keeps the candidate from running up to the largest number and then wrapping to 0, which
        // is not a valid link ID.
        if (candidate >= 0xFFFFFFFEu) {
            return MMS_E_RANGE;
        }
        ++candidate;
    }
    *linkId = candidate;
    return MMS_OK;
}

unsigned int LinkBase::_createLink(unsigned int* linkId, const char* root, unsigned char own, unsigned int taskId)
{
    if (linkId == nullptr) {
        return MMS_E_PARAM;
    }
    *linkId = 0;
    // The caller's ID has been set to 0 by now and gets its real value only after the link is in
    // the list, so a failure cannot leave an ID behind that names nothing.
    T_LINK_LIST* head = getRootLinkHead(root);
    if (head == nullptr) {
        return MMS_E_PARAM;
    }
    unsigned int id = 0;
    unsigned int result = getNewLinkID(&id, head);
    if (mmsFailed(result)) {
        return result;
    }
    result = _createLinkFixedLinkID(root, id, own, taskId);
    if (!mmsFailed(result)) {
        *linkId = id;
    }
    return result;
}

unsigned int LinkBase::_createLinkFixedLinkID(const char* root, unsigned int linkId, unsigned char own,
                                              unsigned int taskId)
{
    T_LINK_LIST* head = getRootLinkHead(root);
    // Zero is refused because the callers use it for no link.
    if (linkId == 0 || head == nullptr) {
        return MMS_E_PARAM;
    }
    // Everything is allocated before the list is touched, so running out of memory changes
    // nothing. The dirty bytes are left out while their size is 0, and a null pointer is then
    // normal and not an error.
    T_LINK_LIST* node = static_cast<T_LINK_LIST*>(mmsMalloc(sizeof(T_LINK_LIST)));
    T_LINK_COLLECTION* link = static_cast<T_LINK_COLLECTION*>(mmsMalloc(sizeof(T_LINK_COLLECTION)));
    unsigned char* dirty = nullptr;
    if (m_LinkDirtySize != 0) {
        dirty = static_cast<unsigned char*>(mmsMalloc(m_LinkDirtySize));
    }
    if (node == nullptr || link == nullptr || (m_LinkDirtySize != 0 && dirty == nullptr)) {
        mmsFree(node);
        mmsFree(link);
        mmsFree(dirty);
        return MMS_E_NOMEM;
    }
    if (dirty != nullptr) {
        std::memset(dirty, 0, m_LinkDirtySize);
    }
    // The memory is raw and no constructor runs, so the fields have to be set by hand. The neutral
    // state also switches the link on.
    std::memset(link, 0, sizeof(*link));
    link->items = nullptr;
    link->linkId = linkId;
    clearCompatibility(link);
    link->dirty = dirty;
    node->link = link;

    // Ascending link ID.
    T_LINK_LIST* after = head;
    // Finds the last node with a smaller ID. For a new link 3 among 1, 2 and 4 the walk ends with
    // 2, and the node goes between 2 and 4. This order is what the search for a free ID and the
    // indexes of _cnvIndexToLinkID rest on.
    for (T_LINK_LIST* p = head->next; p != nullptr; p = p->next) {
        if (p->link != nullptr) {
            // An ID that is already taken is discovered only during the walk, so the three blocks
            // are given back here. Nothing has been linked in yet.
            if (p->link->linkId == linkId) {
                mmsFree(node);
                mmsFree(link);
                mmsFree(dirty);
                return MMS_E_EXIST;
            }
            if (p->link->linkId > linkId) {
                break;
            }
        }
        after = p;
    }
    // The head serves as predecessor of the first link, so a link in the list has a previous node
    // and needs no special case at the front. The change is marked and signalled only after this,
    // when a task that wakes up can already find the link.
    node->prev = after;
    node->next = after->next;
    if (after->next != nullptr) {
        after->next->prev = node;
    }
    after->next = node;

    (void)initLinkCollectionDirty(link->dirty, own, taskId);
    (void)sendEventTriggerLocal(own, taskId);
    return MMS_OK;
}

void LinkBase::freeItem(T_LINK_ITEM* item)
{
    if (item != nullptr) {
        // The dirty bytes go first, because their address is stored in the item.
        mmsFree(item->dirty);
        mmsFree(item);
    }
}

// Frees the link and its dirty bytes but not its items. Call removeLinkCollection first, or the
// members are lost and their tree entries point at freed memory.
void LinkBase::freeLink(T_LINK_COLLECTION* link)
{
    if (link != nullptr) {
        mmsFree(link->dirty);
        mmsFree(link);
    }
}

// Takes an entry out of its chain and frees it, so after a success the caller must not use it
// again. On failure the entry is still in place and still valid.
unsigned int LinkBase::unlinkTreeEntry(T_LINK_TREE_LIST* entry, const char* root, const unsigned int* fastAddress,
                                       unsigned int depth)
{
    if (entry->prev == nullptr) {
        // The first entry is the one the tree slot points to, so the slot has to move on to the
        // next entry, or to null when this was the only one. That step can fail and therefore
        // comes before any pointer in the chain changes.
        if (m_pSearchTree == nullptr || mmsFailed(m_pSearchTree->set(entry->next, root, fastAddress, depth))) {
            return MMS_E_INTERNAL;
        }
        if (entry->next != nullptr) {
            entry->next->prev = nullptr;
        }
    } else {
        entry->prev->next = entry->next;
        if (entry->next != nullptr) {
            entry->next->prev = entry->prev;
        }
    }
    mmsFree(entry);
    return MMS_OK;
}

// Removes all members from the search tree and frees them, but leaves the link itself to the
// caller. It goes on after an error, so the link ends up empty in every case; one broken member is
// enough for MMS_E_INTERNAL.
unsigned int LinkBase::removeLinkCollection(const char* root, T_LINK_COLLECTION* link)
{
    if (link == nullptr) {
        return MMS_E_PARAM;
    }
    unsigned int result = MMS_OK;
    T_LINK_ITEM* item = link->items;
    // The list is detached from the link first, so that the link does not point at items while
    // they are being freed one by one.
    link->items = nullptr;
    while (item != nullptr) {
        T_LINK_ITEM* next = item->next;
        T_LINK_TREE_LIST* chain = nullptr;
        T_LINK_TREE_LIST* entry = nullptr;
        if (!mmsFailed(getSearchTreeList(&chain, root, item->fastAddress, item->depth))) {
            entry = srchChannelAddr(chain, item->channel, item->depth);
        }
        // An entry that belongs to another link is left alone. Removing it would cut that link's
        // member off from its address, and changes to it would no longer be spread.
        if (entry == nullptr || entry->link != link) {
            result = MMS_E_INTERNAL;
        } else if (mmsFailed(unlinkTreeEntry(entry, root, item->fastAddress, item->depth))) {
            // Left in its chain without a link rather than pointing at freed memory.
            entry->link = nullptr;
            result = MMS_E_INTERNAL;
        }
        // The item goes last, because the address used to find and unlink its tree entry is read
        // from it.
        freeItem(item);
        item = next;
    }
    return result;
}

unsigned int LinkBase::_deleteLink(const char* root, unsigned int linkId, unsigned char /*own*/,
                                   unsigned int /*taskId*/)
{
    T_LINK_LIST* head = getRootLinkHead(root);
    if (head == nullptr) {
        return MMS_E_PARAM;
    }
    T_LINK_LIST* node = srchLinkIDList(head, linkId);
    if (node == nullptr) {
        // Deleting a link that does not exist counts as success, so a repeated call does no harm.
        // An unknown root is an error all the same.
        return MMS_OK;
    }
    // A failure here does not stop the deletion: the node is taken out and freed, and the code is
    // passed on at the end. clearRootLink depends on this, as its loop ends only if each round
    // shortens the list.
    const unsigned int result = removeLinkCollection(root, node->link);
    freeLink(node->link);
    node->link = nullptr;
    if (node->prev != nullptr) {
        node->prev->next = node->next;
    }
    if (node->next != nullptr) {
        node->next->prev = node->prev;
    }
    mmsFree(node);
    return result;
}

unsigned int LinkBase::clearRootLink(const char* root)
{
    T_LINK_LIST* head = getRootLinkHead(root);
    if (head == nullptr) {
        return MMS_OK;
    }
    while (head->next != nullptr) {
        T_LINK_LIST* node = head->next;
        // The look-up by ID skips such nodes. Without this branch the deletion would find nothing,
        // report success and leave the node at the front, and the loop would run forever.
        if (node->link == nullptr) {
            // A node without link cannot be deleted by ID; take it out as it is.
            head->next = node->next;
            if (node->next != nullptr) {
                node->next->prev = head;
            }
            mmsFree(node);
            continue;
        }
        (void)_deleteLink(root, node->link->linkId, 0, 0);
    }
    return MMS_OK;
}

// Goes through the roots by index, which is possible because clearing links does not change the
// list of roots. A root whose name cannot be read is passed over, and the result is that of the
// last root handled.
unsigned int LinkBase::clearAllLink()
{
    unsigned int count = 0;
    unsigned int result = Base::getRootNum(&count);
    if (mmsFailed(result)) {
        return result;
    }
    for (unsigned int i = 0; i < count; ++i) {
        char name[MMS_NAME_SIZE + 1];
        std::memset(name, 0, sizeof(name));
        result = Base::getRootIdentifier(name, i);
        if (mmsFailed(result)) {
            continue;
        }
        result = clearRootLink(name);
    }
    return result;
}

// ---------------------------------------------------------------------------
// Switching and typing

unsigned int LinkBase::_setLinkOnOff(const char* root, unsigned int linkId, unsigned short onOff, unsigned char own,
                                     unsigned int taskId)
{
    T_LINK_COLLECTION* link = srchLinkCollection(root, linkId);
    // An empty link has no switch to set, in keeping with the getter, which refuses it too.
    if (link == nullptr || link->items == nullptr) {
        return MMS_E_PARAM;
    }
    if (onOff == link->onOff) {
        return MMS_OK;
    }
    // The switch is stored as 0 or 1 only; a 7 passed to a link that is off is kept as 1.
    link->onOff = onOff != 0 ? 1 : 0;
    if (link->onOff != 0) {
        // Switching on takes the members' current values as the new start.
        for (T_LINK_ITEM* item = link->items; item != nullptr; item = item->next) {
            JVariant value;
            // The read also clears the engine's change record, so that a write made while the link
            // was off is not spread now. Suppose a member stood at 10 and was set to 25 meanwhile:
            // the link starts from 25, and a later write of 30 moves the others by 5 and not by
            // 20.
            if (mmsFailed(Base::getPrmFast(&value, nullptr, root, item->fastAddress, item->channel, item->depth, 1,
                                           LINK_ENGINE_TASK_ID))) {
                continue;
            }
            LinkInfoPrivate last{};
            if (linkInfoFromVariant(&last, value, link->valueClass)) {
                // If the value cannot be read or converted, the item keeps its old position and
                // the remaining members are still brought up to date.
                item->value = last;
            }
        }
    }
    (void)setLinkCollectionDirty(link->dirty, 2, own, taskId);
    (void)sendEventTriggerLocal(own, taskId);
    return MMS_OK;
}

unsigned int LinkBase::_getLinkOnOff(unsigned short* onOff, const char* root, unsigned int linkId)
{
    if (onOff == nullptr) {
        return MMS_E_PARAM;
    }
    return readLinkSetting(onOff, srchLinkCollection(root, linkId), &T_LINK_COLLECTION::onOff);
}

unsigned int LinkBase::_setLinkType(const char* root, unsigned int linkId, unsigned short type, unsigned char own,
                                    unsigned int taskId)
{
    T_LINK_COLLECTION* link = srchLinkCollection(root, linkId);
    if (link == nullptr || link->items == nullptr) {
        return MMS_E_PARAM;
    }
    if (type == link->linkType) {
        return MMS_OK;
    }
    // The range alone decides which type is possible. An integer link from 0 to 1 can only toggle,
    // any other link can only shift by an offset. Asking for toggle on a range of 0 to 127 gives
    // MMS_E_PARAM, since a toggle writes nothing but 0 and 1.
    const bool toggleRange =
        link->valueClass == LINK_CLASS_INTEGER && link->minimum.getInt() == 0 && link->maximum.getInt() == 1;
    const unsigned short allowed = toggleRange ? LINK_TYPE_TOGGLE : LINK_TYPE_OFFSET;
    if (type != allowed) {
        return MMS_E_PARAM;
    }
    link->linkType = type;
    (void)setLinkCollectionDirty(link->dirty, 3, own, taskId);
    (void)sendEventTriggerLocal(own, taskId);
    return MMS_OK;
}

unsigned int LinkBase::_getLinkType(unsigned short* type, const char* root, unsigned int linkId)
{
    if (type == nullptr) {
        return MMS_E_PARAM;
    }
    return readLinkSetting(type, srchLinkCollection(root, linkId), &T_LINK_COLLECTION::linkType);
}

// ---------------------------------------------------------------------------
// Members

unsigned int LinkBase::setLinkCptInfo(T_LINK_COLLECTION* link, unsigned int type, const JVariant& minimum,
                                      const JVariant& maximum, const JVariant& step)
{
    if (link == nullptr) {
        return MMS_E_PARAM;
    }
    const unsigned int valueClass = linkValueClass(type);
    if (valueClass == LINK_CLASS_NONE) {
        return MMS_E_PARAM;
    }
    LinkInfoPrivate lo{};
    LinkInfoPrivate hi{};
    LinkInfoPrivate st{};
    // All three values are converted before the link is touched, so a value that does not fit the
    // class leaves the link as it was.
    if (!linkInfoFromVariant(&lo, minimum, valueClass) || !linkInfoFromVariant(&hi, maximum, valueClass) ||
        !linkInfoFromVariant(&st, step, valueClass)) {
        return MMS_E_PARAM;
    }
    if (link->items == nullptr) {
        link->onOff = 1;
        // Integers from 0 to 1 act as switches and get the toggle type, since adding a difference
        // would soon leave the range. For a range of 0 to 100 the offset type is chosen.
        const bool toggle = valueClass == LINK_CLASS_INTEGER && minimum.toUInt32() == 0 && maximum.toUInt32() == 1;
        link->linkType = toggle ? LINK_TYPE_TOGGLE : LINK_TYPE_OFFSET;
        link->minimum = lo;
        link->maximum = hi;
        link->step = st;
        link->valueClass = valueClass;
        return MMS_OK;
    }
    // Exact equality is asked for, not merely an overlap. If the first member runs from 0 to 100
    // in steps of 1, one that runs from 0 to 127 is refused, since a shift valid for one could be
    // out of range for the other.
    if (valueClass != link->valueClass || !linkInfoEqual(lo, link->minimum, valueClass) ||
        !linkInfoEqual(hi, link->maximum, valueClass) || !linkInfoEqual(st, link->step, valueClass)) {
        return MMS_E_PARAM;
    }
    return MMS_OK;
}

unsigned int LinkBase::createLinkItem(T_LINK_TREE_LIST* chain, T_LINK_COLLECTION* link, const char* root,
                                      const unsigned int* fastAddress, const unsigned int* channels,
                                      unsigned int depth, LinkInfoPrivate value, unsigned char own,
                                      unsigned int taskId)
{
    if (link == nullptr || !validAddress(fastAddress, channels, depth)) {
        return MMS_E_PARAM;
    }
    // As with links, all blocks are allocated before anything is connected. The item goes into the
    // link's list, the entry into the tree chain; the two hold the same channels so that either
    // can be found from the other's address.
    T_LINK_ITEM* item = static_cast<T_LINK_ITEM*>(mmsMalloc(sizeof(T_LINK_ITEM)));
    T_LINK_TREE_LIST* entry = static_cast<T_LINK_TREE_LIST*>(mmsMalloc(sizeof(T_LINK_TREE_LIST)));
    unsigned char* dirty = nullptr;
    if (m_ItemDirtySize != 0) {
        dirty = static_cast<unsigned char*>(mmsMalloc(m_ItemDirtySize));
    }
    if (item == nullptr || entry == nullptr || (m_ItemDirtySize != 0 && dirty == nullptr)) {
        mmsFree(item);
        mmsFree(entry);
        mmsFree(dirty);
        return MMS_E_NOMEM;
    }
    if (dirty != nullptr) {
        std::memset(dirty, 0, m_ItemDirtySize);
    }
    std::memset(item, 0, sizeof(*item));
    std::memset(entry, 0, sizeof(*entry));
    for (unsigned int k = 0; k < depth; ++k) {
        item->fastAddress[k] = fastAddress[k];
        item->channel[k] = channels[k];
        entry->channel[k] = channels[k];
    }
    item->depth = depth;
    item->value = value;
    item->dirty = dirty;

    // Place in address order first, so that a refusal changes nothing.
    T_LINK_ITEM* after = nullptr;
    for (T_LINK_ITEM* p = link->items; p != nullptr; p = p->next) {
        const int order = addressCompare(p->fastAddress, p->channel, p->depth, item->fastAddress, item->channel,
                                         depth);
        // The caller has already found no entry in the tree for this address. If the link lists it
        // all the same, the two records disagree, and the call ends with MMS_E_INTERNAL instead of
        // adding it twice.
        if (order == 0) {
            freeItem(item);
            mmsFree(entry);
            return MMS_E_INTERNAL;
        }
        // The first item with a greater address marks the place. With items at nodes 1 and 3, a
        // new one at node 2 stops at 3 and is inserted behind 1. If nothing is smaller, the
        // predecessor stays null and the item becomes the first.
        if (order > 0) {
            break;
        }
        after = p;
    }

    // The tree comes before the item list because setting a slot can fail, and at this point the
    // new blocks can still be freed with nothing to undo. With an existing chain the slot stays as
    // it is and the entry joins at the end, which cannot fail.
    if (chain == nullptr) {
        if (m_pSearchTree == nullptr || mmsFailed(m_pSearchTree->set(entry, root, fastAddress, depth))) {
            freeItem(item);
            mmsFree(entry);
            return MMS_E_INTERNAL;
        }
    } else {
        T_LINK_TREE_LIST* tail = chain;
        while (tail->next != nullptr) {
            tail = tail->next;
        }
        tail->next = entry;
        entry->prev = tail;
    }

    item->prev = after;
    item->next = after != nullptr ? after->next : link->items;
    if (item->next != nullptr) {
        item->next->prev = item;
    }
    if (after != nullptr) {
        after->next = item;
    } else {
        link->items = item;
    }

    (void)setLinkItemDirty(item->dirty, 1, own, taskId);
    // Set last. Until now the link pointer was null from the clearing above, and execParameterLink
    // treats an entry without a link as not linked.
    entry->link = link;
    return MMS_OK;
}

unsigned int LinkBase::_addLinkPrm(const char* root, unsigned int linkId, const unsigned int* fastAddress,
                                   const unsigned int* channels, unsigned int depth, unsigned char own,
                                   unsigned int taskId)
{
    if (!validAddress(fastAddress, channels, depth)) {
        return MMS_E_PARAM;
    }
    T_LINK_TREE_LIST* chain = nullptr;
    // This fails for an address that the tree does not know. A null chain passes, as it only means
    // that no element of this parameter is linked yet.
    if (mmsFailed(getSearchTreeList(&chain, root, fastAddress, depth))) {
        return MMS_E_PARAM;
    }
    // An entry has room for one link only, so an element belongs to at most one, even if the link
    // asked for is a different one. Another channel of the same parameter is still free to join
    // this or another link.
    if (srchChannelAddr(chain, channels, depth) != nullptr) {
        return MMS_E_PARAM;  // already a member of a link
    }
    T_LINK_COLLECTION* link = srchLinkCollection(root, linkId);
    if (link == nullptr) {
        return MMS_E_PARAM;
    }
    JVariant current;
    JVariant minimum;
    JVariant maximum;
    JVariant step;
    unsigned int type = 0;
    unsigned int result = readPrmInfo(root, fastAddress, depth, &type, &minimum, &maximum, &step);
    if (mmsFailed(result)) {
        return result;
    }
    // Clear is 0 here, so the look at the value leaves the engine's change record untouched,
    // unlike the reads made while spreading.
    if (mmsFailed(Base::getPrmFast(&current, nullptr, root, fastAddress, channels, depth, 0, 0))) {
        return MMS_E_NOTEXIST;
    }
    // A plain copy is enough to undo with. setLinkCptInfo changes only simple fields, and
    // createLinkItem attaches an item only when it succeeds, so the item and dirty pointers in the
    // copy are still right.
    const T_LINK_COLLECTION before = *link;
    result = setLinkCptInfo(link, type, minimum, maximum, step);
    if (mmsFailed(result)) {
        return MMS_E_PARAM;
    }
    LinkInfoPrivate value{};
    if (!linkInfoFromVariant(&value, current, link->valueClass)) {
        *link = before;
        return MMS_E_NOTEXIST;
    }
    result = createLinkItem(chain, link, root, fastAddress, channels, depth, value, own, taskId);
    if (mmsFailed(result)) {
        *link = before;
        return result;
    }
    (void)setLinkCollectionDirty(link->dirty, 0, own, taskId);
    (void)sendEventTriggerLocal(own, taskId);
    return MMS_OK;
}

unsigned int LinkBase::_removeLinkPrm(const char* root, unsigned int /*linkId*/, const unsigned int* fastAddress,
                                      const unsigned int* channels, unsigned int depth, unsigned char own,
                                      unsigned int taskId)
{
    if (!validAddress(fastAddress, channels, depth)) {
        return MMS_E_PARAM;
    }
    T_LINK_TREE_LIST* chain = nullptr;
    unsigned int result = getSearchTreeList(&chain, root, fastAddress, depth);
    if (mmsFailed(result)) {
        return result;
    }
    // The link is found through the tree entry and not through the ID passed in, so the address
    // alone decides which member goes.
    T_LINK_TREE_LIST* entry = srchChannelAddr(chain, channels, depth);
    if (entry == nullptr) {
        return MMS_E_PARAM;
    }
    // Must be read before the entry is unlinked, because that step frees the entry.
    T_LINK_COLLECTION* link = entry->link;
    if (mmsFailed(unlinkTreeEntry(entry, root, fastAddress, depth))) {
        return MMS_E_INTERNAL;
    }
    // Such an entry can be left over when deleting its link failed to take it out of the tree. It
    // has now been removed from the chain, so the address can be linked again, but there is no
    // link to update.
    if (link == nullptr) {
        return MMS_E_INTERNAL;
    }
    T_LINK_ITEM* item = srchLinkItem(link, fastAddress, channels, depth);
    if (item != nullptr) {
        if (item->prev != nullptr) {
            item->prev->next = item->next;
        } else {
            link->items = item->next;
        }
        if (item->next != nullptr) {
            item->next->prev = item->prev;
        }
        freeItem(item);
    }
    // With the last member gone the limits no longer apply. A link that held only values from 0 to
    // 100 can now start again with a float parameter. This also switches it back on.
    if (link->items == nullptr) {
        clearCompatibility(link);
    }
    (void)setLinkCollectionDirty(link->dirty, 0, own, taskId);
    (void)sendEventTriggerLocal(own, taskId);
    return MMS_OK;
}

// ---------------------------------------------------------------------------
// Queries

unsigned int LinkBase::_getNumOfLink(unsigned int* count, const char* root)
{
    if (count == nullptr) {
        return MMS_E_PARAM;
    }
    const T_LINK_LIST* head = getRootLinkHead(root);
    if (head == nullptr) {
        return MMS_E_PARAM;
    }
    unsigned int n = 0;
    for (const T_LINK_LIST* node = head->next; node != nullptr; node = node->next) {
        ++n;
    }
    *count = n;
    return MMS_OK;
}

unsigned int LinkBase::_cnvIndexToLinkID(unsigned int* linkId, const char* root, unsigned int index)
{
    if (linkId == nullptr) {
        return MMS_E_PARAM;
    }
    const T_LINK_LIST* head = getRootLinkHead(root);
    if (head == nullptr) {
        return MMS_E_PARAM;
    }
    // Index 0 is the link with the lowest ID. With links 1, 3 and 4, index 1 gives 3. Deleting a
    // link moves the later ones down, so an index should not be kept across edits, while the ID
    // can be.
    const T_LINK_LIST* node = head->next;
    for (unsigned int i = 0; node != nullptr && i < index; ++i) {
        node = node->next;
    }
    if (node == nullptr) {
        return MMS_E_NOTFOUND;
    }
    if (node->link == nullptr) {
        return MMS_E_INTERNAL;
    }
    *linkId = node->link->linkId;
    return MMS_OK;
}

unsigned int LinkBase::_getNumOfLinkPrm(unsigned int* count, const char* root, unsigned int linkId)
{
    if (count == nullptr) {
        return MMS_E_PARAM;
    }
    const T_LINK_COLLECTION* link = srchLinkCollection(root, linkId);
    if (link == nullptr) {
        return MMS_E_PARAM;
    }
    unsigned int n = 0;
    for (const T_LINK_ITEM* item = link->items; item != nullptr; item = item->next) {
        ++n;
    }
    *count = n;
    return MMS_OK;
}

unsigned int LinkBase::_getLinkItemInfo(unsigned int* fastAddress, unsigned int* channels, unsigned int* depth,
                                        JVariant* value, unsigned int capacity, const char* root,
                                        unsigned int linkId, unsigned int index)
{
    // Null arrays pass this test when the capacity is 0, but a member has at least one level, so
    // such a call ends at the capacity test below. The outputs are written only after all tests
    // are passed.
    if (((fastAddress == nullptr || channels == nullptr) && capacity != 0) || depth == nullptr || value == nullptr) {
        return MMS_E_PARAM;
    }
    const T_LINK_COLLECTION* link = srchLinkCollection(root, linkId);
    if (link == nullptr) {
        return MMS_E_PARAM;
    }
    const T_LINK_ITEM* item = link->items;
    for (unsigned int i = 0; item != nullptr && i < index; ++i) {
        item = item->next;
    }
    if (item == nullptr) {
        return MMS_E_NOTFOUND;
    }
    if (item->depth > capacity) {
        return MMS_E_PARAM;
    }
    // The value given out afterwards is the position kept by the link, not a fresh read of the
    // field. The two can differ when a member was stopped at its limit: the field may hold 32
    // while the link counts it as 35.
    for (unsigned int k = 0; k < item->depth; ++k) {
        fastAddress[k] = item->fastAddress[k];
        channels[k] = item->channel[k];
    }
    *depth = item->depth;
    *value = linkInfoToVariant(item->value, link->valueClass);
    return MMS_OK;
}

// ---------------------------------------------------------------------------
// Propagation

unsigned int LinkBase::_setPrmFast(const JVariant& value, const char* root, const unsigned int* nodeIndex,
                                   const unsigned int* chIndex, unsigned int depth, unsigned char setTag,
                                   unsigned char markOwn, unsigned short checkOption, unsigned int taskId,
                                   const ISetChecker* checker)
{
    const unsigned int result =
        Base::setPrmFast(value, root, nodeIndex, chIndex, depth, setTag, markOwn, checkOption, taskId, checker);
    if (mmsFailed(result)) {
        return result;
    }
    // The element just written is served first, by its known address. Its read also clears the
    // engine's record, so the search that follows does not meet it again and deals only with other
    // changes still waiting.
    unsigned int linked = execParameterLink(root, nodeIndex, chIndex, depth, setTag, markOwn, 0, LINK_ENGINE_TASK_ID);
    if (mmsFailed(linked)) {
        return linked;
    }
    linked = execChangedPrmLink(root, setTag, markOwn, 0, LINK_ENGINE_TASK_ID);
    if (mmsFailed(linked)) {
        return linked;
    }
    // The set's own outcome (changed, adjusted) goes back to the caller.
    return result;
}

unsigned int LinkBase::_setPrmArrayFast(const JVariantArray& values, const char* root, const unsigned int* nodeIndex,
                                        const unsigned int* firstCh, const unsigned int* lastCh, unsigned int depth,
                                        unsigned char setTag, unsigned char sameValue, unsigned char markOwn,
                                        unsigned short checkOption, unsigned int taskId, const ISetChecker* checker)
{
    const unsigned int result = Base::setPrmArrayFast(values, root, nodeIndex, firstCh, lastCh, depth, setTag,
                                                      sameValue, markOwn, checkOption, taskId, checker);
    if (mmsFailed(result)) {
        return result;
    }
    // A block can touch many elements, so they are taken from the engine's change record instead
    // of from the arguments. Elements whose value did not change have no entry there and cost
    // nothing.
    const unsigned int linked = execChangedPrmLink(root, setTag, markOwn, 0, LINK_ENGINE_TASK_ID);
    return mmsFailed(linked) ? linked : result;
}

unsigned int LinkBase::_setPrmArray(const JVariantArray& values, const char* root, const char* address,
                                    unsigned int length, const unsigned int* firstCh, const unsigned int* lastCh,
                                    unsigned int chCount, unsigned char setTag, unsigned char sameValue,
                                    unsigned char markOwn, unsigned short checkOption, unsigned int taskId,
                                    const ISetChecker* checker)
{
    const unsigned int result = Base::setPrmArray(values, root, address, length, firstCh, lastCh, chCount, setTag,
                                                  sameValue, markOwn, checkOption, taskId, checker);
    if (mmsFailed(result)) {
        return result;
    }
    const unsigned int linked = execChangedPrmLink(root, setTag, markOwn, 0, LINK_ENGINE_TASK_ID);
    return mmsFailed(linked) ? linked : result;
}

// Works off the engine's change record one element at a time until it is empty. On an error the
// loop stops, and changes not yet fetched wait for the next call.
unsigned int LinkBase::execChangedPrmLink(const char* root, unsigned char option, unsigned char own,
                                          unsigned short option16, unsigned int taskId)
{
    for (;;) {
        unsigned int nodes[LINK_ADDRESS_SLOTS] = {0, 0, 0, 0, 0};
        unsigned int channels[LINK_ADDRESS_SLOTS] = {0, 0, 0, 0, 0};
        unsigned int depth = 0;
        // The search begins at the top each time, which works because clear is set and the element
        // found is taken out of the record. Without the clear the first change would be returned
        // again and again.
        unsigned int result = Base::getChangedPrmAddrFast(nodes, channels, &depth, LINK_ADDRESS_SLOTS, root, kZeros,
                                                          kZeros, 0, 1, taskId);
        if (mmsFailed(result)) {
            // The end of the changes arrives as a failure code. A low byte of 0x07 is the expected
            // end and is turned into MMS_OK; any other failure goes to the caller.
            return (result & 0xFFu) == 0x07u ? MMS_OK : result;
        }
        result = execParameterLink(root, nodes, channels, depth, option, own, option16, taskId);
        if (mmsFailed(result)) {
            return result;
        }
    }
}

unsigned int LinkBase::execParameterLink(const char* root, const unsigned int* fastAddress,
                                         const unsigned int* channels, unsigned int depth, unsigned char option,
                                         unsigned char own, unsigned short option16, unsigned int taskId)
{
    JVariant value;
    // The value is read even if the element turns out not to be linked, since the read with clear
    // set is what takes the change out of the engine's record.
    unsigned int result = Base::getPrmFast(&value, nullptr, root, fastAddress, channels, depth, 1, taskId);
    if (mmsFailed(result)) {
        return result;
    }
    T_LINK_TREE_LIST* chain = nullptr;
    if (mmsFailed(getSearchTreeList(&chain, root, fastAddress, depth))) {
        return MMS_E_PARAM;
    }
    T_LINK_TREE_LIST* entry = srchChannelAddr(chain, channels, depth);
    // No entry, no link or a link that is off is the normal case for most writes and counts as
    // success. For a link that is off, the item's position is not updated here; _setLinkOnOff
    // catches up on it.
    if (entry == nullptr || entry->link == nullptr || !isLinkOnOffCheck(entry->link)) {
        return MMS_OK;
    }
    T_LINK_ITEM* item = srchLinkItem(entry->link, fastAddress, channels, depth);
    // The tree says that the element belongs to this link, but the link does not list it. The
    // difference cannot be computed without the last position, so nothing is spread.
    if (item == nullptr) {
        return MMS_E_INTERNAL;
    }
    return setLinkPrmSub(entry->link, item, value, root, option, own, option16, taskId);
}

// Computes where another member goes. An offset link adds the difference: last 40 and difference
// -5 give 35. A toggle link ignores the difference and flips, so two members that stood at 0 and 1
// stand at 1 and 0 afterwards.
unsigned int LinkBase::getNewValue(LinkInfoPrivate* value, const T_LINK_COLLECTION* link, LinkInfoPrivate difference,
                                   LinkInfoPrivate last)
{
    if (value == nullptr || link == nullptr) {
        return MMS_E_PARAM;
    }
    if (link->valueClass == LINK_CLASS_INTEGER) {
        if (link->linkType == LINK_TYPE_OFFSET) {
            value->setBits(last.getBits() + difference.getBits());  // int32 sum, wrapping
            return MMS_OK;
        }
        if (link->linkType == LINK_TYPE_TOGGLE) {
            value->setInt(last.getInt() == 0 ? 1 : 0);
            return MMS_OK;
        }
        return MMS_E_INTERNAL;
    }
    value->setFloat(last.getFloat() + difference.getFloat());
    return MMS_OK;
}

unsigned int LinkBase::setLinkPrmSub(T_LINK_COLLECTION* link, T_LINK_ITEM* changed, const JVariant& value,
                                     const char* root, unsigned char option, unsigned char own,
                                     unsigned short option16, unsigned int taskId)
{
    if (link == nullptr || changed == nullptr) {
        return MMS_E_PARAM;
    }
    LinkInfoPrivate now{};
    if (!linkInfoFromVariant(&now, value, link->valueClass)) {
        return MMS_E_INTERNAL;
    }
    LinkInfoPrivate difference{};
    if (link->valueClass == LINK_CLASS_INTEGER) {
        // The subtraction is done on the unsigned bits because a signed one could overflow, which
        // the language leaves undefined. From 10 to 7 the bits stand for -3, and adding them in
        // getNewValue gives the right sum again.
        difference.setBits(now.getBits() - changed->value.getBits());
    } else {
        difference.setFloat(now.getFloat() - changed->value.getFloat());
    }
    // Stored before the early return and before the other members are written, so the next change
    // is measured from this value even if a later step fails.
    changed->value = now;
    // One test serves both classes, since equal floats subtract to a zero with all bits clear.
    // With no difference there is nothing to spread, and a toggle link in particular must not
    // flip.
    if (difference.getBits() == 0) {
        return MMS_OK;
    }
    unsigned int result = MMS_OK;
    for (T_LINK_ITEM* item = link->items; item != nullptr; item = item->next) {
        if (item == changed) {
            continue;
        }
        unsigned char marked = 0;
        // Asks whether this member was itself written and not handled yet, for example in the same
        // array write, and uses up that mark. Suppose one write sets A from 10 to 15 and B from 30
        // to 50: B keeps its 50 instead of getting the extra 5, and its own change of 20 is not
        // sent back to A.
        result = Base::isChangedFast(&marked, root, item->fastAddress, item->channel, item->depth, 1, taskId);
        if (mmsFailed(result)) {
            return result;
        }
        LinkInfoPrivate computed = item->value;
        if (marked == 0) {
            result = getNewValue(&computed, link, difference, item->value);
            if (mmsFailed(result)) {
                return result;
            }
            // Written through Base directly, so this write does not start another round and
            // members cannot drive each other in circles. The members get the set tag of the
            // original write, and with no checker none of them is skipped.
            result = Base::setPrmFast(linkInfoToVariant(computed, link->valueClass), root, item->fastAddress,
                                      item->channel, item->depth, option, own, option16, taskId, nullptr);
            if (mmsFailed(result)) {
                return result;
            }
        }
        JVariant stored;
        // Clears the mark that the write above may have left for the engine, which
        // execChangedPrmLink would otherwise take for a new change. For a member written by the
        // caller it fetches the value to start from.
        result = Base::getPrmFast(&stored, nullptr, root, item->fastAddress, item->channel, item->depth, 1, taskId);
        if (!mmsFailed(result)) {
            // The link keeps the position it computed, not the value the
            // range check stored, so that offsets survive a clipped member.
            if (marked == 0) {
                // Take members at 10 and 30 with a maximum of 32. Moving the first to 15 computes
                // 35 for the second, while the field stores 32. Moving it back to 10 subtracts 5
                // from 35 and gives 30 again; counting from 32 would give 27.
                item->value = computed;
            } else {
                LinkInfoPrivate read{};
                if (linkInfoFromVariant(&read, stored, link->valueClass)) {
                    item->value = read;
                }
            }
        }
    }
    return result;
}

}  // namespace MMS
