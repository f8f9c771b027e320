/*
 * Keeps item slots in step with the preset files of a folder from two sides: calls such as store,
 * copy and remove change the file and its slot together, while onDirStatusChanged takes in what
 * the folder watch reports. initialize comes first, since it sets the limit and the observer,
 * starts the watch and fills the slots through refresh. The slots own their items, and a removed
 * item leaves a null slot behind so that the other indices still hold. Reports to the observer go
 * through notifyLibraryAction, which turns a file name back into a handle.
 */
#include "MMSFunc/mmsf_LibraryList.h"

#include <cstdio>
#include <new>

#include "MMSFunc/mmsf_ILibraryListObserver.h"
#include "MMSFunc/mmsf_Internal.h"
#include "MMSFunc/mmsf_LibraryItem.h"
#include "fsw/fsw.h"
#include "jlib/jlib_printf.h"
#include "jlib/jlib_log.h"
#include "jlib/jlib_util.h"

namespace MMSFUNC {

namespace {
// Without the dot, as it is compared with extention(). New names are built with it, so refresh and
// onDirStatusChanged accept the files that store and copy make.
const char* const kExtension = "zqp";

} // namespace

// The checks run in this order because the value means something only after a successful read; any
// nonzero number in it counts as locked.
bool isLockedEntry(const ILibraryList& list, const ListItemHandle& handle)
{
    JVariant protect;
    return handle.isValid() && !failed(list.getInfoPrm(handle, "Info/Protect", nullptr, 0, protect, 0)) &&
           protect.toUInt32() != 0;
}

LibraryList::LibraryList() : m_Observer(nullptr), m_ItemLimit(0) {}

LibraryList::~LibraryList()
{
    // initialize and startCheck give this object to the folder as its callback, so the watch has
    // to end while the members are still alive.
    stopWatchingAndClear();
}

unsigned int LibraryList::initialize(const char* name, FieldCollection* collection, const char* basePath,
                                     unsigned int itemLimit, ILibraryListObserver* observer)
{
    if (basePath == nullptr || itemLimit == 0) {
        return kFailure;
    }
    // The limit and the observer must be in place before refresh runs at the end: with the
    // constructor's limit of 0 its loop would make no items.
    m_Collection = collection;
    m_ItemLimit = itemLimit;
    m_Observer = observer;
    (void)m_Folder.setName(name);
    (void)m_Folder.setBasePath(basePath, itemLimit + 100);
    (void)m_Folder.sort(true);
    m_Slots.reserve(itemLimit);
    if (collection != nullptr) {
        (void)m_LibraryFilter.initialize(RecallSafe::LIBRARY_FILTER, *collection, nullptr, nullptr);
    }
    (void)m_Folder.startWatching(this, false);
    return refresh();
}

// The slot takes over the item: remove and onDirStatusChanged delete it later, so the caller must
// not.
unsigned int LibraryList::addItem(LibraryItem* item, unsigned int* outIndex)
{
    if (item == nullptr) {
        return kFailure;
    }
    const unsigned int index = putInFreeSlot(item);
    if (outIndex != nullptr) {
        *outIndex = index;
    }
    return 0;
}

unsigned int LibraryList::makeFileName(std::string& out) const
{
    return makeItemFileName(out, kExtension);
}

// Makes a new file under a fresh name even when it replaces an entry; the old file is removed, not
// rewritten. The handle given out therefore differs in file name from the overwritten one.
unsigned int LibraryList::store(ListItemHandle* outHandle, const ListItemHandle* overwriteHandle, const char* chType,
                                unsigned int chIndex, const char* title, const char* comment, const char* category,
                                const char* ownerName, unsigned int option, unsigned int factor)
{
    if (m_Collection == nullptr || chType == nullptr || title == nullptr) {
        return kFailure;
    }
    if (!isOperatable()) {
        return kRefused;
    }
    // Both the lock test and the making of the name come before the removal, so a locked entry or
    // a failed name leaves the old preset untouched.
    if (overwriteHandle != nullptr && isLockedEntry(*this, *overwriteHandle)) {
        return kProtected;
    }
    std::string name;
    if (failed(makeFileName(name))) {
        return kFailure;
    }
    if (overwriteHandle != nullptr && overwriteHandle->isValid() && failed(remove(*overwriteHandle))) {
        return kFailure;
    }
    // Tested after the removal, so that the count is not taken while the replaced entry is still
    // in its slot.
    if (itemNum() >= m_ItemLimit) {
        return kRefused;
    }
    if (failed(correctFileName(name))) {
        return kFailure;
    }
    (void)notifyLibraryAction(name.c_str(), LIBRARY_ACTION_STORE_BEGIN, factor);
    LibraryItem* created = newItem();
    if (created == nullptr) {
        return kFailure;
    }
    // The item is still outside the slots here, so a failed store has to delete it itself.
    if (failed(created->store(chType, chIndex, name.c_str(), title, comment, category, ownerName, option, factor))) {
        delete created;
        return kFailure;
    }
    // The item needs its slot before the end report, because notifyLibraryAction finds the handle
    // by searching the slots for the file name.
    unsigned int index = 0;
    (void)addItem(created, &index);
    (void)m_LastItem.set(index, created->fileName());
    if (outHandle != nullptr) {
        *outHandle = m_LastItem;
    }
    (void)notifyLibraryAction(created->fileName().c_str(), LIBRARY_ACTION_STORE_END, factor);
    return 0;
}

unsigned int LibraryList::recall(const ListItemHandle& handle, const char* chType, unsigned int chIndex,
                                 const char* part, unsigned int factor)
{
    LibraryItem* found = item(handle);
    if (found == nullptr) {
        return kFailure;
    }
    const std::string name = found->fileName();
    (void)notifyLibraryAction(name.c_str(), LIBRARY_ACTION_RECALL_BEGIN, factor);
    // Null tells the item that no library filter applies.
    const RecallSafe* filter = m_LibraryFilter.isUsed() ? &m_LibraryFilter : nullptr;
    // The end report below is sent for a failed recall too, so an observer that saw the begin also
    // sees the end. Only a successful recall becomes the last item.
    const unsigned int rc = found->recall(chType, chIndex, part, filter, factor);
    if (!failed(rc)) {
        (void)found->uncacheCurrentData();
        m_LastItem = handle;
    }
    (void)notifyLibraryAction(name.c_str(), LIBRARY_ACTION_RECALL_END, factor);
    return rc;
}

unsigned int LibraryList::refreshRecallSafeCache()
{
    return m_LibraryFilter.refresh();
}

unsigned int LibraryList::beginEditPrm(const ListItemHandle& handle)
{
    LibraryItem* found = item(handle);
    if (found == nullptr) {
        return kFailure;
    }
    if (!isOperatable()) {
        return kRefused;
    }
    // A second begin before endEditPrm keeps the data already cached instead of caching anew.
    if (!found->isCurrentDataCached()) {
        (void)found->cacheCurrentData();
    }
    return 0;
}

unsigned int LibraryList::endEditPrm(const ListItemHandle& handle)
{
    LibraryItem* found = item(handle);
    if (found == nullptr) {
        return kFailure;
    }
    if (!isOperatable()) {
        return kRefused;
    }
    // The flush has to come before the uncaching, which ends the cached state it writes from. Both
    // run before either result is judged, so the item is uncached even when the flush failed.
    const unsigned int flushed = found->flushToFile(0);
    const unsigned int uncached = found->uncacheCurrentData();
    return (failed(flushed) || failed(uncached)) ? kFailure : 0;
}

unsigned int LibraryList::setInfoPrm(const ListItemHandle& handle, const char* address, const unsigned int* chIndices,
                                     unsigned int chCount, const JVariant& value, unsigned int option)
{
    if (!isOperatable()) {
        return kRefused;
    }
    LibraryItem* found = item(handle);
    if (address == nullptr || found == nullptr) {
        return kFailure;
    }
    const unsigned int rc = found->setInfoPrm(address, chIndices, chCount, value, option);
    (void)notifyLibraryAction(found->fileName().c_str(), LIBRARY_ACTION_INFO_CHANGED, 0);
    return rc;
}

unsigned int LibraryList::setInfoStringPrm(const ListItemHandle& handle, const char* address,
                                           const unsigned int* chIndices, unsigned int chCount, const char* text,
                                           unsigned int option)
{
    // A null text is stored as an empty one. The length passed on counts the closing zero: "ab"
    // gives 3, an empty text 1.
    const char* value = text != nullptr ? text : "";
    JVariant variant;
    (void)variant.setString(value, static_cast<unsigned int>(std::string(value).size()) + 1);
    return setInfoPrm(handle, address, chIndices, chCount, variant, option);
}

// Copies the file on disk first and then lets a new item read it from this list's folder, so the
// source may be any ILibraryList. The copy gets a name of its own, and a source that is to be
// moved is removed last, so a failed copy leaves it in place.
unsigned int LibraryList::copy(ILibraryList& sourceList, const ListItemHandle& sourceHandle,
                               ListItemHandle& outHandle, bool move)
{
    if (!isOperatable()) {
        return kRefused;
    }
    if (!sourceHandle.isValid()) {
        return kFailure;
    }
    // A move would take a locked preset out of its bank.
    if (move && isLockedEntry(sourceList, sourceHandle)) {
        return kProtected;
    }
    if (!move && itemNum() >= m_ItemLimit) {
        return kRefused;
    }
    std::string name;
    (void)makeFileName(name);
    if (failed(correctFileName(name))) {
        return kFailure;
    }
    // Handles carry bare file names, so each side adds its own folder: "A" and "x.zqp" give
    // "A/x.zqp".
    const std::string from = sourceList.currentDir() + "/" + sourceHandle.fileName();
    const std::string to = std::string(m_Folder.currentDir()) + "/" + name;
    if (failed(fsw_copy(from.c_str(), to.c_str()))) {
        return kFailure;
    }
    LibraryItem* created = newItem();
    if (created == nullptr) {
        return kFailure;
    }
    (void)created->importFromFile(name.c_str(), false);
    unsigned int index = 0;
    (void)addItem(created, &index);
    (void)outHandle.set(index, name);
    if (move) {
        (void)sourceList.remove(sourceHandle);
    }
    return 0;
}

// The file goes first; if that fails, item and slot stay as they were and the handle remains
// usable. The lock is tested here as well because store and a move by another list both end in
// this method.
unsigned int LibraryList::remove(const ListItemHandle& handle)
{
    if (!isOperatable()) {
        return kRefused;
    }
    LibraryItem* found = item(handle);
    if (found == nullptr) {
        return kFailure;
    }
    if (isLockedEntry(*this, handle)) {
        return kProtected;
    }
    const unsigned int rc = found->removeFile();
    if (failed(rc)) {
        return rc;
    }
    delete found;
    // Emptied rather than erased, so that handles to later slots keep their index; addItem can
    // fill the gap again.
    m_Slots[handle.index()] = nullptr;
    (void)notifyLibraryAction(handle.fileName().c_str(), LIBRARY_ACTION_LIST_CHANGED, 0);
    return 0;
}

ListItemHandle LibraryList::lastLibraryItem() const
{
    return m_LastItem;
}

// Rebuilds the slots from index 0 in the folder's order, so handles and item pointers taken
// earlier must not be relied on afterwards.
unsigned int LibraryList::refresh()
{
    (void)m_Folder.refresh();
    clearSlots();
    unsigned int made = 0;
    // Only files with the right extension count towards the limit: with a limit of 2, the files
    // a.zqp, b.txt, c.zqp and d.zqp give slot 0 to a, slot 1 to c and none to d.
    for (FILECACHE::VDir::iterator it = m_Folder.begin(); it != m_Folder.end() && made < m_ItemLimit; ++it) {
        if ((*it)->extention() != kExtension) {
            continue;
        }
        LibraryItem* created = newItem();
        if (created == nullptr) {
            return kFailure;
        }
        (void)created->importFromFile((*it)->name(), false);
        m_Slots.push_back(created);
        ++made;
    }
    return 0;
}

// Items can be created, reread or deleted before this returns, so do not keep a pointer from
// item() across the call.
unsigned int LibraryList::cyclicCheck(unsigned int)
{
    (void)m_Folder.checkModification();
    return 0;
}

unsigned int LibraryList::startCheck()
{
    return m_Folder.startWatching(this, true);
}

unsigned int LibraryList::stopCheck()
{
    return m_Folder.stopWatching();
}

unsigned int LibraryList::clearAllItems()
{
    const unsigned int removed = removeAllFiles();
    // Runs even when the removal failed, so that the slots show the files that are really left.
    const unsigned int refreshed = refresh();
    return (failed(removed) || failed(refreshed)) ? kFailure : 0;
}

// Constant here, so the kRefused answers that depend on it occur only when a derived class
// overrides this method.
bool LibraryList::isOperatable() const
{
    return true;
}

unsigned int LibraryList::notifyLibraryAction(const char* fileName, LIBRARY_ACTION action, unsigned int factor)
{
    if (m_Observer == nullptr) {
        return 0;
    }
    ListItemHandle handle;
    // Only actions ordered before LIST_CHANGED in the enumeration get a handle; from there on, or
    // when no slot has the name, the observer receives an invalid one. The order of the
    // enumeration values therefore matters.
    const int slot = (action < LIBRARY_ACTION_LIST_CHANGED && fileName != nullptr) ? slotOf(fileName) : -1;
    if (slot >= 0) {
        (void)handle.set(static_cast<unsigned int>(slot), fileName);
    }
    (void)m_Observer->onLibraryListOperated(this, handle, action, factor);
    return 0;
}

// Matches each report to a slot by file name. Changes made through this list are reported by the
// folder as well, so each case must cope with a slot that is already filled or already empty.
uint32_t LibraryList::onDirStatusChanged(ChangeReason reason, const char* name)
{
    const std::string entry = name != nullptr ? name : "";
    const int index = slotOf(entry);
    LibraryItem* existing = index >= 0 ? m_Slots[static_cast<size_t>(index)] : nullptr;
    switch (reason) {
    case REASON_ADDED:
        // A file that store or copy has already put in a slot is only read again; a second item
        // for it would be a duplicate.
        if (existing != nullptr) {
            (void)existing->importFromFile(name, false);
            (void)notifyLibraryAction(name, LIBRARY_ACTION_LIST_CHANGED, 0);
        } else if (!entry.empty() && itemNum() < m_ItemLimit) {
            FILECACHE::VDir::iterator it = m_Folder.find(FILECACHE::VDir::FIND_FILE, name);
            // The folder entry must have exactly the reported name and the preset extension; other
            // files are ignored without an error.
            if (it == m_Folder.end() || (*it)->name() != entry || (*it)->extention() != kExtension) {
                return 0;
            }
            LibraryItem* created = newItem();
            if (created == nullptr) {
                return kFailure;
            }
            (void)created->importFromFile(name, false);
            (void)addItem(created, nullptr);
            (void)notifyLibraryAction(name, LIBRARY_ACTION_LIST_CHANGED, 0);
        }
        return 0;
    case REASON_DELETED:
        if (existing != nullptr) {
            // The file is already gone, so only the item and its slot are cleared. After remove no
            // slot has the name any more, and nothing is reported twice.
            delete existing;
            m_Slots[static_cast<size_t>(index)] = nullptr;
            (void)notifyLibraryAction(name, LIBRARY_ACTION_LIST_CHANGED, 0);
        }
        return 0;
    case REASON_MODIFIED:
        if (existing != nullptr) {
            (void)existing->importFromFile(name, false);
            (void)notifyLibraryAction(name, LIBRARY_ACTION_INFO_CHANGED, 0);
        }
        return 0;
    case REASON_CHDIR:
    // Only tells the observer to reload; the slots are not rebuilt here.
    case REASON_REFRESHED:
        (void)notifyLibraryAction(nullptr, LIBRARY_ACTION_RELOAD, 0);
        return 0;
    default:
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return 0;
    }
}

} // namespace MMSFUNC
