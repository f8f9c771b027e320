/*
 * Keeps one bank of scenes consistent in three places: the files in a folder, an address table
 * naming one file per slot, and m_Slots with the loaded items. A table position follows from the
 * scene number, while a handle carries a position in m_Slots, so the two must not be mixed.
 * Changes do the file work first, then update items and table through addItem or doRemove, and end
 * in notifyLibraryAction, which also republishes the status addresses. Scenes that are replaced or
 * removed become undo files, whose owners are recorded process-wide. Nothing here works before
 * initialize has set the addresses and the collection.
 */
#include "MMSFunc/mmsf_SceneList.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <new>

#include "FileCache/MBDF.h"
#include "MMSFunc/config/TavrinAddressSupport.h"
#include "MMSFunc/config/mmsf_SceneItemImplForZQ.h"
#include "MMSFunc/config/mmsf_SceneListImplForZQ.h"
#include "MMSFunc/mmsf_FieldCollection.h"
#include "MMSFunc/mmsf_ILibraryListObserver.h"
#include "MMSFunc/mmsf_Internal.h"
#include "MMSFunc/mmsf_SceneItem.h"
#include "fsw/fsw.h"
#include "jlib/jlib_log.h"
#include "jlib/jlib_printf.h"
#include "jlib/jlib_util.h"

namespace MMSFUNC {

namespace {
// compensateMMS cuts file names to this many characters before it writes them to the slots.
const unsigned int kNameLimit = 40;

// The undo files lie beside the bank folders, so both banks share them.
// Which bank wrote each one last is kept here, so that one bank never
// undoes into or clears the other's.
std::mutex g_UndoOwnersLock;
// The caller must hold g_UndoOwnersLock as long as it uses the returned map. The list pointers
// serve only as identities and are compared, not dereferenced. The map is built on first use, so
// the order in which static objects are initialised does not matter.
std::map<std::string, const SceneList*>& undoOwners()
{
    // Key: normalised path of an undo file; value: the list that claimed it last.
    static std::map<std::string, const SceneList*> owners;
    return owners;
}

// Gives both banks the same key for one file although each starts from its own folder:
// /data/A/../undo and /data/B/../undo both become /data/undo. weakly_canonical accepts a path
// whose last part does not exist, which is needed because an undo file may already have been
// removed. If it reports an error, the path is normalised as text only.
std::string ownerKey(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path normal = std::filesystem::weakly_canonical(path, error);
    return error ? std::filesystem::path(path).lexically_normal().string() : normal.string();
}
// A locked scene is never stored over, deleted or moved out of its bank.
bool isLockedScene(const SceneItem* scene)
{
    // Null counts as not locked, so callers can pass item(handle) without checking it first.
    return scene != nullptr && scene->isProtected();
}

} // namespace

// In m_LastOperation 0 means nothing yet, 1 a recall and 2 a store; lastSceneItem chooses its
// handle by it. m_LastFileOperation is 1 after a remove and 2 after a copy.
SceneList::SceneList()
    : m_Observer(nullptr),
      m_Bank(0),
      m_Capacity(0),
      m_Impl(nullptr),
      m_LastOperation(0),
      m_LastFileOperation(0),
      m_Editing(false)
{
}

// The folder's callback, onDirStatusChanged, uses m_Slots and m_Impl, so watching has to end
// before m_Impl is deleted. The undo claims go too, because a list created later at the same
// address would otherwise appear to own them.
SceneList::~SceneList()
{
    stopWatchingAndClear();
    delete m_Impl;
    releaseUndoClaims();
}

// To be called once per list, since m_Impl is created here unconditionally. The result covers the
// arguments, the allocation, and the loading by refresh and takeInStrayFiles; the results of the
// other set-up steps are dropped.
unsigned int SceneList::initialize(const char* name, FieldCollection& collection, MMS::IField* first,
                                   MMS::IField* second, const char* folder, unsigned int capacity,
                                   ILibraryListObserver* observer)
{
    if (folder == nullptr || capacity == 0 || name == nullptr) {
        return kFailure;
    }
    m_Impl = new (std::nothrow) SceneListImplForZQ;
    if (m_Impl == nullptr) {
        return kFailure;
    }
    (void)m_Impl->initializeBank(&m_Bank, name);
    // m_Bank must be set before this point, because every address is made for that bank. The file
    // name address in turn has to exist before refresh reads the slots through it.
    ISceneListImpl& impl = *m_Impl;
    (void)impl.initializeAddressFileName(m_Addresses[ADDR_FILENAME], m_Bank, collection);
    (void)impl.initializeAddressDataType(m_Addresses[ADDR_DATATYPE], m_Bank, collection);
    (void)impl.initializeAddressProtect(m_Addresses[ADDR_PROTECT], m_Bank, collection);
    (void)impl.initializeAddressTitle(m_Addresses[ADDR_TITLE], m_Bank, collection);
    (void)impl.initializeAddressComment(m_Addresses[ADDR_COMMENT], m_Bank, collection);
    (void)impl.initializeAddressYear(m_Addresses[ADDR_YEAR], m_Bank, collection);
    (void)impl.initializeAddressMonth(m_Addresses[ADDR_MONTH], m_Bank, collection);
    (void)impl.initializeAddressDay(m_Addresses[ADDR_DAY], m_Bank, collection);
    (void)impl.initializeAddressHour(m_Addresses[ADDR_HOUR], m_Bank, collection);
    (void)impl.initializeAddressMinute(m_Addresses[ADDR_MINUTE], m_Bank, collection);
    (void)impl.initializeAddressSecond(m_Addresses[ADDR_SECOND], m_Bank, collection);
    (void)m_Impl->initializeAddresses(m_Bank, collection);
    // Has to be set before clearAllUndo runs, as clearUndoFile fails without a collection.
    m_Collection = &collection;
    m_Capacity = capacity;
    m_Observer = observer;
    // Entries of removed scenes become null instead of being erased, so positions held in other
    // handles stay right. Every loop over m_Slots must therefore expect null.
    m_Slots.reserve(capacity);
    (void)m_Folder.setName(name);
    (void)m_Folder.setBasePath(folder, capacity + 101);
    (void)m_Folder.sort(true);
    (void)m_Folder.startWatching(this, false);
    (void)m_RecallSafe.initialize(RecallSafe::RECALL_SAFE, collection, first, second);
    (void)m_Isolate.initialize(Isolate::ISOLATE, collection, first, second);
    (void)m_GlobalPaste.initialize(collection, first, nullptr);
    (void)m_RecallUndo.initialize(&collection);
    (void)clearAllUndo();
    // Runs after the undo files of an earlier run were cleared and once folder, addresses and
    // capacity are known, all of which loading needs.
    unsigned int rc = refresh();
    rc |= takeInStrayFiles();  // after the items are read from the slots
    (void)makeBackupFolder(m_Folder.currentDir());
    // Every file in the folder gets a backup copy, including those that no slot names and that
    // could not be taken in.
    for (FILECACHE::VDir::iterator it = m_Folder.begin(); it != m_Folder.end(); ++it) {
        if ((*it)->isFile()) {
            (void)copyToBackupFile(m_Folder.currentDir(), (*it)->name());
        }
    }
    return rc;
}

// Compares the number texts exactly, so "1" does not find "1.00". A null or unknown number gives a
// handle that isValid rejects, which lets callers test the result only. The index in the handle is
// the position in m_Slots.
ListItemHandle SceneList::find(const char* number) const
{
    ListItemHandle handle;
    if (number == nullptr) {
        return handle;
    }
    for (size_t i = 0; i < m_Slots.size(); ++i) {
        if (m_Slots[i] != nullptr && m_Slots[i]->numberString() == number) {
            (void)handle.set(static_cast<unsigned int>(i), m_Slots[i]->fileName());
            break;
        }
    }
    return handle;
}

// Position in the address table, worked out from the scene number; it is not the position in
// m_Slots. A number that cannot be converted shows as a failure code, which users of the result
// test with failed().
unsigned int SceneList::slotIndex(const SceneItem& item) const
{
    return m_Impl != nullptr ? m_Impl->cnvNumber2Index(item.numberString()) : kFailure;
}

unsigned int SceneList::writeSlot(unsigned int index, const std::string& name)
{
    MMSAddress slot(m_Addresses[ADDR_FILENAME]);
    // Testing failed(index) first lets callers pass the result of slotIndex unchecked. An empty
    // name marks the slot as free, since refresh skips empty names.
    if (failed(index) || index >= slot.getChNum(1) || failed(slot.setCh(1, index))) {
        return kFailure;
    }
    return slot.setValueStr(name.c_str());
}

std::vector<JVariant> SceneList::readFileNames() const
{
    // Works on a copy, because setAnyCh changes the address so that one getValues reads all slots;
    // m_Addresses must stay as it was set up.
    MMSAddress all(m_Addresses[ADDR_FILENAME]);
    (void)all.setAnyCh(1);
    std::vector<JVariant> names;
    (void)all.getValues(MMSAddress::GET_VALUE, names);
    // The result of getValues is dropped, so the vector may be shorter than the bank. Callers
    // limit their loops by its size as well as by m_Capacity.
    return names;
}

unsigned int SceneList::makeFileName(std::string& name) const
{
    // takeInStrayFiles and onDirStatusChanged accept only this extension as a scene, so the three
    // places have to change together.
    return makeItemFileName(name, "zqs");
}

std::string SceneList::undoPath(CATEGORY_OF_FILEOPERATION category) const
{
    return FILECACHE::MBDF::makeFullPath(m_Folder.currentDir(), getBackupFilename(category).c_str());
}

// To be called once the undo file has been written. An earlier owner loses its claim by this, and
// its isExistUndoFile then answers false although the file exists.
void SceneList::claimUndo(CATEGORY_OF_FILEOPERATION category)
{
    std::lock_guard<std::mutex> hold(g_UndoOwnersLock);
    undoOwners()[ownerKey(undoPath(category))] = this;
}

// `orUnowned` is the answer for a file nobody has claimed, such as one left by an earlier run.
// clearUndoFile passes true, so it can be deleted; isExistUndoFile passes false, so it is not
// offered for undo.
bool SceneList::ownsUndo(CATEGORY_OF_FILEOPERATION category, bool orUnowned) const
{
    std::lock_guard<std::mutex> hold(g_UndoOwnersLock);
    const auto found = undoOwners().find(ownerKey(undoPath(category)));
    if (found == undoOwners().end()) {
        return orUnowned;
    }
    return found->second == this;
}

void SceneList::releaseUndoClaims()
{
    std::lock_guard<std::mutex> hold(g_UndoOwnersLock);
    for (auto it = undoOwners().begin(); it != undoOwners().end();) {
        // erase returns the next valid iterator; stepping on from the erased one would be
        // undefined.
        it = it->second == this ? undoOwners().erase(it) : std::next(it);
    }
}

bool SceneList::isExistUndoFile(CATEGORY_OF_FILEOPERATION category) const
{
    return FILECACHE::FileAccessor::isExist(undoPath(category).c_str()) && ownsUndo(category, false);
}

unsigned int SceneList::clearUndoFile(CATEGORY_OF_FILEOPERATION category)
{
    // Reports success, so callers such as clearStoreUndo still go on to forget their own handle.
    if (!ownsUndo(category, true)) {
        return 0;  // the other bank's undo file
    }
    // Deleting an undo file is an operation of a scene item, so a short-lived item bound to the
    // folder carries it out; it does not enter m_Slots.
    SceneItem temporary;
    if (m_Collection == nullptr || failed(temporary.initialize(*m_Collection, m_Folder.currentDir()))) {
        return kFailure;
    }
    const unsigned int rc = temporary.clearUndoFile(category);
    if (!failed(rc)) {
        // The lock is taken only now because ownsUndo takes the same non-recursive mutex. The
        // claim goes only after the file was cleared, so a failed attempt can be repeated.
        std::lock_guard<std::mutex> hold(g_UndoOwnersLock);
        undoOwners().erase(ownerKey(undoPath(category)));
    }
    return rc;
}

// The handle is forgotten together with the file, because undoForStore needs both.
unsigned int SceneList::clearStoreUndo()
{
    const unsigned int rc = clearUndoFile(FILEOPERATION_STORE);
    if (!failed(rc)) {
        (void)m_LastStored.clear();
    }
    return rc;
}

unsigned int SceneList::clearFileUndo()
{
    // With | both files are cleared even if the first one fails, and the failure bit of either
    // survives: 0x80000000 | 0 still counts as failed. || would skip the second call after a
    // failure.
    const unsigned int rc = clearUndoFile(FILEOPERATION_REMOVE) | clearUndoFile(FILEOPERATION_COPY);
    if (!failed(rc)) {
        m_RemovedNumber.clear();
        (void)m_LastCopied.clear();
    }
    return rc;
}

unsigned int SceneList::clearRecallUndo()
{
    return m_RecallUndo.clear();
}

// Unlike clearStoreUndo and clearFileUndo, this leaves the remembered handles and the removed
// number alone.
unsigned int SceneList::clearAllUndo()
{
    return clearRecallUndo() | clearUndoFile(FILEOPERATION_STORE) | clearUndoFile(FILEOPERATION_REMOVE) |
           clearUndoFile(FILEOPERATION_COPY);
}

// Puts the item in m_Slots, after which the list owns it and the caller must not delete it. The
// reason selects the rest: NEW calls added() and writes the slot, UNDO writes the slot only, and
// FOUND calls added() only, leaving the slot table as it is.
unsigned int SceneList::addItem(SceneItem* added, CATEGORY_OF_ADDREASON reason)
{
    if (added == nullptr) {
        return kFailure;
    }
    (void)putInFreeSlot(added);
    if (reason != ADDREASON_UNDO) {
        (void)added->added();
    }
    if (reason != ADDREASON_FOUND) {
        (void)writeSlot(slotIndex(*added), added->fileName());
    }
    return 0;
}

// Turns the scene's file into the undo file of `category` and drops the item. It does not test for
// a lock, so callers have to do that first. On success the item is deleted, and pointers to it are
// invalid.
unsigned int SceneList::doRemove(const ListItemHandle& handle, CATEGORY_OF_FILEOPERATION category)
{
    SceneItem* found = item(handle);
    if (found == nullptr) {
        return kFailure;
    }
    // Taken while the item exists; it is needed again to put the slot back if the file operation
    // fails. The slot is emptied first so that the table does not name a file that is already
    // gone.
    const unsigned int index = slotIndex(*found);
    (void)writeSlot(index, std::string());
    const unsigned int rc = found->removeAndMakeBackup(category);
    if (failed(rc)) {
        // The scene stays: its slot names its file again.
        (void)writeSlot(index, found->fileName());
        return rc;
    }
    // FILEOPERATION_NONE leaves nothing to undo, so no claim is made for it.
    if (category != FILEOPERATION_NONE) {
        claimUndo(category);
    }
    delete found;
    // Must be null before the notification, which can walk m_Slots in refreshSceneStatus. The name
    // then comes from the handle because the item no longer exists.
    m_Slots[handle.index()] = nullptr;
    (void)notifyLibraryAction(handle.fileName().c_str(), LIBRARY_ACTION_LIST_CHANGED, 0);
    return 0;
}

// Storing over an existing number first makes the old scene the store undo file and then writes
// the new one as a separate file. Later failures go through restoreReplaced, which reverses the
// first step. Storing to an unused number drops all older undo data, since there is no replaced
// scene to return to.
unsigned int SceneList::store(const char* number, const char* title, const char* comment, const char* owner,
                              unsigned int subscriberId, unsigned int factor, ExternalOutput* output,
                              const ExternalInput* input)
{
    if (m_Collection == nullptr || number == nullptr || title == nullptr) {
        return kFailure;
    }
    if (!isOperatable()) {
        return kRefused;
    }
    std::string name;
    if (failed(makeFileName(name))) {
        return kFailure;
    }
    const ListItemHandle existing = find(number);
    std::string replacedName;
    if (existing.isValid()) {
        // A protected scene is never stored over; nothing is touched yet.
        if (isLockedScene(item(existing))) {
            return kProtected;
        }
        // True if the scene being replaced was the last one recalled or stored, as lastSceneItem
        // covers both. The recall undo then survives the store; otherwise it is cleared.
        const bool lastRecalled = existing == lastSceneItem();
        unsigned int rc = doRemove(existing, FILEOPERATION_STORE);
        if (failed(rc)) {
            return rc;
        }
        // Set only after the old scene has become the undo file; a non-empty name is what tells
        // restoreReplaced that there is something to put back.
        replacedName = existing.fileName();
        rc = clearFileUndo();
        if (!failed(rc) && !lastRecalled) {
            rc = clearRecallUndo();
        }
        if (failed(rc)) {
            return rc;
        }
    } else {
        const unsigned int rc = clearStoreUndo() | clearRecallUndo() | clearFileUndo();
        if (failed(rc)) {
            return rc;
        }
    }
    // A store that fails after the replaced scene became the undo file puts
    // that scene back under its number and name.
    auto restoreReplaced = [this, &replacedName, number]() {
        if (replacedName.empty()) {
            return;
        }
        const std::string back = FILECACHE::MBDF::makeFullPath(m_Folder.currentDir(), replacedName.c_str());
        // The undo file itself is renamed back, not copied, so afterwards there is no store undo
        // left and the claim and m_LastStored have to go as well.
        if (failed(FILECACHE::FileAccessor::rename(undoPath(FILEOPERATION_STORE).c_str(), back.c_str()))) {
            return;
        }
        {
            // Held in a block of its own, so that the mutex is free again before the observer is
            // notified; an observer asking for the undo state would need it.
            std::lock_guard<std::mutex> hold(g_UndoOwnersLock);
            undoOwners().erase(ownerKey(undoPath(FILEOPERATION_STORE)));
        }
        (void)m_LastStored.clear();
        (void)writeSlot(m_Impl->cnvNumber2Index(number), replacedName);
        SceneItem* again = newItem();
        if (again == nullptr || failed(again->importFromFile(number, replacedName.c_str(), false))) {
            delete again;  // the slot names it; the next refresh loads it
            return;
        }
        (void)addItem(again, ADDREASON_NEW);
        (void)notifyLibraryAction(replacedName.c_str(), LIBRARY_ACTION_LIST_CHANGED, 0);
    };
    // Tested after the replaced scene has left, so a full bank can still be stored over: with a
    // capacity of 100, 99 >= 100 is false. A new number in the same bank meets 100 >= 100 and is
    // refused.
    if (itemNum() >= m_Capacity) {
        restoreReplaced();
        return kRefused;
    }
    if (failed(correctFileName(name))) {
        restoreReplaced();
        return kFailure;
    }
    (void)notifyLibraryAction(name.c_str(), LIBRARY_ACTION_STORE_BEGIN, factor);
    // Belongs to this function until addItem; on failure it is deleted here, which is also fine
    // for null.
    SceneItem* created = newItem();
    if (created == nullptr ||
        failed(created->store(name.c_str(), number, title, comment, owner, subscriberId, factor, output, input))) {
        delete created;
        restoreReplaced();
        return kFailure;
    }
    (void)addItem(created, ADDREASON_NEW);
    // Looked up again because only addItem decides which position in m_Slots the new item gets.
    m_LastStored = find(number);
    m_LastOperation = 2;
    (void)notifyLibraryAction(created->fileName().c_str(), LIBRARY_ACTION_STORE_END, factor);
    return 0;
}

// BEGIN and END are sent as a pair even if the recall fails; the outcome is only in the return
// value. willRecall comes first because recallItem then fills the undo cache.
unsigned int SceneList::recall(const ListItemHandle& handle, unsigned int factor, ExternalOutput* output,
                               const ExternalInput* input)
{
    SceneItem* found = item(handle);
    if (found == nullptr) {
        return kNoItem;
    }
    const std::string name = found->fileName();
    willRecall();
    (void)notifyLibraryAction(name.c_str(), LIBRARY_ACTION_RECALL_BEGIN, factor);
    const unsigned int rc = recallItem(handle, *found, factor, output, input);
    (void)notifyLibraryAction(name.c_str(), LIBRARY_ACTION_RECALL_END, factor);
    return rc;
}

void SceneList::willRecall()
{
    (void)m_RecallUndo.willRecall();
}

// Saves the present state in the undo cache before the recall overwrites it; in the reverse order
// undo would return the recalled values.
unsigned int SceneList::recallItem(const ListItemHandle& handle, SceneItem& found, unsigned int factor,
                                   ExternalOutput* output, const ExternalInput* input)
{
    (void)found.exportScene(m_RecallUndo.fieldCache(), factor);
    // One filter in use is enough to pass both: with recall safe used and isolate unused, the
    // scene still gets two pointers. With neither used it gets two nulls.
    const bool filtered = m_RecallSafe.isUsed() || m_Isolate.isUsed();
    const unsigned int rc = found.recall(filtered ? &m_RecallSafe : nullptr, filtered ? &m_Isolate : nullptr,
                                         nullptr, factor, output, input);
    // After a failed recall the previous scene remains the last one for lastSceneItem and
    // undoForRecall.
    if (!failed(rc)) {
        m_LastRecalled = handle;
        m_LastOperation = 1;
    }
    return rc;
}

// Both caches are refreshed even if the first fails, and the failure bits are combined.
unsigned int SceneList::refreshFilterCache(const ExternalInput* input)
{
    return m_RecallSafe.refresh() | m_Isolate.refresh(input);
}

// With `check` it only tells whether there is saved state and changes nothing. Otherwise it
// imports the saved state through the scene last recalled.
unsigned int SceneList::undoForRecall(bool check, unsigned int factor, unsigned int)
{
    if (check) {
        return m_RecallUndo.empty() ? kFailure : 0;
    }
    if (!isOperatable()) {
        return kRefused;
    }
    SceneItem* found = item(m_LastRecalled);
    if (found == nullptr || m_RecallUndo.empty()) {
        return kFailure;
    }
    const std::string name = found->fileName();
    (void)notifyLibraryAction(name.c_str(), LIBRARY_ACTION_RECALL_BEGIN, factor);
    std::vector<FieldCache> current;
    // Must be taken before the import, because it becomes the next undo state: after the swap a
    // second call brings back what this one undid.
    unsigned int rc = found->exportScene(current, factor);
    if (failed(rc)) {
        return rc;
    }
    (void)m_Isolate.refresh(nullptr);
    // Only the isolate filter applies on the way back, so its cache is refreshed just before.
    // Plugins are not run, but events are sent.
    rc = found->importScene(m_RecallUndo.fieldCache(), &m_Isolate, factor, false, true);
    if (failed(rc)) {
        return rc;
    }
    (void)m_RecallUndo.swap(current);
    (void)notifyLibraryAction(name.c_str(), LIBRARY_ACTION_RECALL_END, factor);
    return 0;
}

// Shared by store and copy undo: the item keeps its place in m_Slots and exchanges its file with
// the undo file, after which the slot is rewritten with the new file name. With `check` it answers
// 0 only for an unlocked scene whose undo file belongs to this bank.
unsigned int SceneList::undoFromFile(const ListItemHandle& handle, CATEGORY_OF_FILEOPERATION category, bool check,
                                     unsigned int factor)
{
    SceneItem* found = item(handle);
    if (found == nullptr) {
        return kFailure;
    }
    if (check) {
        return (!found->isProtected() && isExistUndoFile(category)) ? 0 : kFailure;
    }
    if (!isOperatable()) {
        return kRefused;
    }
    if (!isExistUndoFile(category)) {
        return kFailure;
    }
    // The new name is settled before any file is touched, so failing here leaves scene and undo
    // file as they were.
    std::string name;
    if (failed(makeFileName(name)) || failed(correctFileName(name))) {
        return kFailure;
    }
    (void)found->swapWithBackup(name, category);
    (void)writeSlot(slotIndex(*found), found->fileName());
    // Makes this undo usable once: with file and claim gone, isExistUndoFile answers false for the
    // next call.
    const unsigned int rc = category == FILEOPERATION_STORE ? clearStoreUndo() : clearFileUndo();
    if (failed(rc)) {
        return rc;
    }
    (void)notifyLibraryAction(name.c_str(), LIBRARY_ACTION_LIST_CHANGED, factor);
    return 0;
}

unsigned int SceneList::undoForStore(bool check, unsigned int factor)
{
    return undoFromFile(m_LastStored, FILEOPERATION_STORE, check, factor);
}

unsigned int SceneList::undoForCopy(bool check, unsigned int factor)
{
    return undoFromFile(m_LastCopied, FILEOPERATION_COPY, check, factor);
}

// A removed scene has no item left to exchange files with, so a new one is made, given the undo
// file under a fresh name, and loaded with the number that remove kept.
unsigned int SceneList::undoForRemove(bool check, unsigned int factor)
{
    if (check) {
        return isExistUndoFile(FILEOPERATION_REMOVE) ? 0 : kFailure;
    }
    if (!isOperatable()) {
        return kRefused;
    }
    if (!isExistUndoFile(FILEOPERATION_REMOVE)) {
        return kFailure;
    }
    std::string name;
    if (failed(makeFileName(name)) || failed(correctFileName(name))) {
        return kFailure;
    }
    // The file has to be in place under `name` before importFromFile can read it, so
    // swapWithBackup comes first.
    SceneItem* created = newItem();
    if (created == nullptr) {
        return kFailure;
    }
    (void)created->swapWithBackup(name, FILEOPERATION_REMOVE);
    (void)created->importFromFile(m_RemovedNumber.c_str(), name.c_str(), false);
    (void)addItem(created, ADDREASON_UNDO);
    // Also empties m_RemovedNumber, so it must follow the import that uses it.
    const unsigned int rc = clearFileUndo();
    if (failed(rc)) {
        return rc;
    }
    (void)notifyLibraryAction(name.c_str(), LIBRARY_ACTION_LIST_CHANGED, factor);
    return 0;
}

// A handle without item passes the lock test as null and is then rejected by doRemove with
// kFailure.
unsigned int SceneList::remove(const ListItemHandle& handle)
{
    if (!isOperatable()) {
        return kRefused;
    }
    SceneItem* found = item(handle);
    if (isLockedScene(found)) {
        return kProtected;
    }
    // Number and name are copied now because doRemove deletes the item; undoForRemove needs the
    // number to bring the scene back in its place.
    const std::string number = found != nullptr ? found->numberString() : std::string();
    const std::string name = handle.fileName();
    unsigned int rc = doRemove(handle, FILEOPERATION_REMOVE);
    if (failed(rc)) {
        return rc;
    }
    m_LastFileOperation = 1;
    m_RemovedNumber = number;
    rc = clearStoreUndo();
    if (failed(rc)) {
        return rc;
    }
    (void)notifyLibraryAction(name.c_str(), LIBRARY_ACTION_LIST_CHANGED, 0);
    return 0;
}

// `source` may be this list or another bank. A scene already under the target number becomes the
// copy undo file, then the source file is copied under a new name and loaded as a new item.
unsigned int SceneList::copy(ISceneList& source, const char* sourceNumber, const char* number, bool move)
{
    if (!isOperatable()) {
        return kRefused;
    }
    const ListItemHandle from = source.find(sourceNumber);
    const ListItemHandle to = find(number);
    // find accepts null and gives an invalid handle, so `number` can still be tested here. Copying
    // a scene onto itself is refused, since doRemove would take the source away first.
    if (!from.isValid() || (&source == this && from == to) || number == nullptr) {
        return kFailure;
    }
    // Neither the scene copied over nor the one a move takes away may be locked.
    if (isLockedScene(item(to)) || (move && isLockedScene(source.item(from)))) {
        return kProtected;
    }
    unsigned int rc = 0;
    if (to.isValid() && failed(rc = doRemove(to, FILEOPERATION_COPY))) {
        return rc;
    }
    if (failed(rc = clearStoreUndo())) {
        return rc;
    }
    // In a full bank a plain copy to a new number is refused while a move goes on; within one bank
    // the source leaves again at the end.
    if (!move && itemNum() >= m_Capacity) {
        return kRefused;
    }
    std::string name;
    if (failed(makeFileName(name)) || failed(correctFileName(name)) || name.empty()) {
        return kFailure;
    }
    const std::string sourcePath = source.currentDir() + "/" + from.fileName();
    const std::string targetPath = FILECACHE::MBDF::makeFullPath(m_Folder.currentDir(), name.c_str());
    // The backup is made from the new file, so it is attempted only if the first copy succeeded.
    if (failed(fsw_copy(sourcePath.c_str(), targetPath.c_str())) ||
        failed(copyToBackupFile(m_Folder.currentDir(), name.c_str()))) {
        return kFailure;
    }
    SceneItem* created = newItem();
    if (created == nullptr) {
        return kFailure;
    }
    (void)created->importFromFile(number, name.c_str(), false);
    (void)addItem(created, ADDREASON_NEW);
    m_LastCopied = find(number);
    m_LastFileOperation = 2;
    // The source goes last, so a copy that failed earlier leaves it untouched. Its removal creates
    // a remove undo file for the source list; if that is this list, m_LastFileOperation ends up as
    // 1.
    if (move) {
        (void)source.remove(from);
    }
    (void)notifyLibraryAction(name.c_str(), LIBRARY_ACTION_LIST_CHANGED, 0);
    return 0;
}

// A number already used in the bank is refused, the scene's present one included. The slot table
// is not written here; compensateMMS can rebuild it from the items' numbers.
unsigned int SceneList::changeNumber(const ListItemHandle& handle, const char* number)
{
    SceneItem* found = item(handle);
    if (found == nullptr || find(number).isValid() || failed(found->changeNumber(number))) {
        return kFailure;
    }
    (void)notifyLibraryAction(found->fileName().c_str(), LIBRARY_ACTION_INFO_CHANGED, 0);
    return 0;
}

// Opens a group of changes: until endEditPrm, setInfoPrm sends no notifications. The flag belongs
// to the whole list, not to the scene in the handle.
unsigned int SceneList::beginEditPrm(const ListItemHandle& handle)
{
    SceneItem* found = item(handle);
    if (found == nullptr) {
        return kFailure;
    }
    if (!isOperatable()) {
        return kRefused;
    }
    if (!found->isCurrentDataCached()) {
        (void)found->cacheCurrentData();
    }
    m_Editing = true;
    return 0;
}

unsigned int SceneList::endEditPrm(const ListItemHandle& handle)
{
    SceneItem* found = item(handle);
    if (found == nullptr) {
        return kFailure;
    }
    if (!isOperatable()) {
        return kRefused;
    }
    // One notification stands for the whole group, so 20 changes inside it cause one and not 20.
    // Without a preceding beginEditPrm it is left out, but the file is flushed all the same.
    if (m_Editing) {
        (void)notifyLibraryAction(found->fileName().c_str(), LIBRARY_ACTION_INFO_CHANGED, 0);
    }
    m_Editing = false;
    return failed(found->flushToFile(0)) ? kFailure : 0;
}

unsigned int SceneList::setInfoPrm(const ListItemHandle& handle, const char* path, const unsigned int* indices,
                                   unsigned int count, const JVariant& value, unsigned int subscriberId)
{
    if (!isOperatable()) {
        return kRefused;
    }
    SceneItem* found = item(handle);
    if (path == nullptr || found == nullptr) {
        return kFailure;
    }
    const unsigned int rc = found->setInfoPrm(path, indices, count, value, subscriberId);
    // Outside an edit group each call notifies on its own, whatever `rc` says.
    if (!m_Editing) {
        (void)notifyLibraryAction(found->fileName().c_str(), LIBRARY_ACTION_INFO_CHANGED, 0);
    }
    return rc;
}

unsigned int SceneList::setInfoStringPrm(const ListItemHandle& handle, const char* path, const unsigned int* indices,
                                         unsigned int count, const char* text, unsigned int subscriberId)
{
    const std::string value = text != nullptr ? text : "";
    // The length includes the terminating zero: "abc" is passed with 4, and a null text becomes ""
    // with 1.
    JVariant variant;
    (void)variant.setString(value.c_str(), static_cast<unsigned int>(value.size()) + 1);
    return setInfoPrm(handle, path, indices, count, variant, subscriberId);
}

unsigned int SceneList::exportSceneData(const ListItemHandle& handle, unsigned int fieldIndex, FieldCache& out)
{
    SceneItem* found = item(handle);
    return found != nullptr ? found->exportSceneData(fieldIndex, out) : kFailure;
}

unsigned int SceneList::exportSceneInfoData(const ListItemHandle& handle, FieldCache& out)
{
    SceneItem* found = item(handle);
    return found != nullptr ? found->exportSceneInfoData(out) : kFailure;
}

unsigned int SceneList::importSceneInfoData(const ListItemHandle& handle, const FieldCache& in)
{
    SceneItem* found = item(handle);
    return found != nullptr ? found->importSceneInfoData(in) : kFailure;
}

unsigned int SceneList::refreshGlobalPasteCache(bool flag)
{
    (void)m_GlobalPaste.refresh(flag);
    return 0;
}

unsigned int SceneList::globalPaste(const ListItemHandle& handle)
{
    SceneItem* found = item(handle);
    if (found == nullptr) {
        return kFailure;
    }
    if (!isOperatable()) {
        return kRefused;
    }
    // Works from the scene's file on disk, not from the loaded item. The joined path is a
    // temporary that lives until paste returns.
    return m_GlobalPaste.paste((currentDir() + "/" + found->fileName()).c_str());
}

std::string SceneList::numberString(const ListItemHandle& handle) const
{
    const SceneItem* found = item(handle);
    return found != nullptr ? found->numberString() : std::string();
}

// Gives whichever was later, recall or store, and an empty handle if there was neither.
ListItemHandle SceneList::lastSceneItem() const
{
    if (m_LastOperation == 1) {
        return m_LastRecalled;
    }
    return m_LastOperation == 2 ? m_LastStored : ListItemHandle();
}

bool SceneList::isCurrentDataCached(const ListItemHandle& handle) const
{
    const SceneItem* found = item(handle);
    return found != nullptr && found->isCurrentDataCached();
}

unsigned int SceneList::cacheCurrentData(const ListItemHandle& handle)
{
    SceneItem* found = item(handle);
    return found != nullptr ? found->cacheCurrentData() : kFailure;
}

unsigned int SceneList::uncacheCurrentData(const ListItemHandle& handle)
{
    SceneItem* found = item(handle);
    return found != nullptr ? found->uncacheCurrentData() : kFailure;
}

// Here the table decides and the item follows: the scene whose file is named in slot `index` gets
// that slot's number. compensateMMS works the other way round.
unsigned int SceneList::compensateSceneItem(unsigned int index)
{
    if (index >= m_Capacity || m_Impl == nullptr) {
        return kFailure;
    }
    MMSAddress slot(m_Addresses[ADDR_FILENAME]);
    (void)slot.setCh(1, index);
    JVariant value;
    (void)slot.getValue(value);
    const char* text = value.toString(nullptr);
    const int found = slotOf(text != nullptr ? text : "");
    // A slot that names no loaded scene is not an error; the result is still 0.
    if (found >= 0) {
        const std::string number = m_Impl->cnvIndex2Number(index, m_Bank);
        if (m_Slots[found]->numberString() != number) {
            (void)m_Slots[found]->changeNumber(number.c_str());
            (void)notifyLibraryAction(m_Slots[found]->fileName().c_str(), LIBRARY_ACTION_INFO_CHANGED, 0);
        }
    }
    return 0;
}

// Rewrites the whole table from the loaded items, each in the slot its number stands for.
unsigned int SceneList::compensateMMS()
{
    if (m_Impl == nullptr) {
        return kFailure;
    }
    std::vector<JVariant> names(m_Capacity);
    // Every slot starts as an empty text, so names of scenes that are no longer loaded are
    // overwritten too.
    for (JVariant& name : names) {
        (void)name.setString("", 1);
    }
    for (const SceneItem* it : m_Slots) {
        if (it == nullptr) {
            continue;
        }
        const unsigned int index = slotIndex(*it);
        if (!failed(index) && index < m_Capacity) {
            // A name of 45 characters loses its last five and is written with length 41, the
            // terminating zero included.
            const std::string name = it->fileName().substr(0, kNameLimit);
            (void)names[index].setString(name.c_str(), static_cast<unsigned int>(name.size()) + 1);
        }
    }
    MMSAddress all(m_Addresses[ADDR_FILENAME]);
    (void)all.setAnyCh(1);
    (void)all.setValues(names);
    return 0;
}

// Loads the bank anew from the slot table; files that no slot names are left to takeInStrayFiles.
// Items are appended one after another, so with only slots 0 and 5 filled they sit at positions 0
// and 1 of m_Slots. Item pointers and handles from before must not be used afterwards.
unsigned int SceneList::refresh()
{
    (void)m_Folder.refresh();
    clearSlots();
    const std::vector<JVariant> names = readFileNames();
    for (unsigned int index = 0; index < m_Capacity && index < names.size(); ++index) {
        const char* name = names[index].toString(nullptr);
        if (name == nullptr || name[0] == '\0') {
            continue;
        }
        SceneItem* created = newItem();
        if (created == nullptr || m_Impl == nullptr) {
            delete created;
            return kFailure;
        }
        // A file that cannot be read is skipped, and its slot keeps the name.
        if (failed(created->importFromFile(m_Impl->cnvIndex2Number(index, m_Bank).c_str(), name, false))) {
            delete created;
            continue;
        }
        m_Slots.push_back(created);
    }
    (void)refreshSceneStatus();
    return 0;
}

unsigned int SceneList::refreshSceneStatus()
{
    if (m_Impl == nullptr) {
        return kFailure;
    }
    // One list per address except the file names, so the list of address i is lists[i - 1]. This
    // relies on ADDR_FILENAME being the first address.
    std::vector<JVariant> lists[ADDRESS_NUM - 1];
    for (unsigned int i = 0; i < ADDRESS_NUM - 1; ++i) {
        lists[i].resize(m_Capacity);
        for (JVariant& value : lists[i]) {
            // Gives slots without a scene a value of the right type, so that writing the lists
            // also wipes the status of scenes that have gone.
            if (i == ADDR_TITLE - 1 || i == ADDR_COMMENT - 1) {
                (void)value.setString("", 1);
            } else {
                value = JVariant(0u);
            }
        }
    }
    for (const SceneItem* it : m_Slots) {
        if (it == nullptr) {
            continue;
        }
        const unsigned int index = slotIndex(*it);
        if (failed(index) || index >= m_Capacity) {
            continue;
        }
        lists[ADDR_DATATYPE - 1][index] = JVariant(1u);
        lists[ADDR_PROTECT - 1][index] = JVariant(it->isProtected() ? 1u : 0u);
        JVariant text;
        // Only an exact 0 is accepted; otherwise the slot keeps its empty text.
        if (it->getInfoPrm(SceneItemImplForZQ::ADDR_TITLE, nullptr, 0, text, 0) == 0) {
            lists[ADDR_TITLE - 1][index] = text;
        }
        if (it->getInfoPrm(SceneItemImplForZQ::ADDR_COMMENT, nullptr, 0, text, 0) == 0) {
            lists[ADDR_COMMENT - 1][index] = text;
        }
        FILECACHE::FileAccessor::DateTime stamp;
        if (!failed(it->dateTime(stamp, true))) {
            const unsigned int parts[6] = {stamp.year, stamp.month, stamp.day, stamp.hour, stamp.minute, stamp.second};
            for (unsigned int p = 0; p < 6; ++p) {
                // Needs the addresses from year to second to follow one another in the order of
                // `parts`: p = 3 writes the hour to the list of ADDR_YEAR + 3.
                lists[ADDR_YEAR - 1 + p][index] = JVariant(parts[p]);
            }
        }
    }
    for (unsigned int i = ADDR_DATATYPE; i < ADDRESS_NUM; ++i) {
        MMSAddress all(m_Addresses[i]);
        (void)all.setAnyCh(1);
        (void)all.setValues(lists[i - 1]);
    }
    (void)m_Impl->refreshSceneStatus(m_Capacity, m_Slots);
    return 0;
}

// Has the folder look for changes, which it reports to this list through onDirStatusChanged.
unsigned int SceneList::cyclicCheck(unsigned int)
{
    (void)m_Folder.checkModification();
    return 0;
}

unsigned int SceneList::startCheck()
{
    return m_Folder.startWatching(this, true);
}

unsigned int SceneList::stopCheck()
{
    return m_Folder.stopWatching();
}

// Removes the files and reloads. With `keepList` the slots go on naming the removed files, and
// refresh passes over those it cannot load.
unsigned int SceneList::clearAllItems(bool keepList)
{
    if (!keepList) {
        MMSAddress all(m_Addresses[ADDR_FILENAME]);
        (void)all.setAnyCh(1);
        std::vector<JVariant> defaults;
        (void)all.getValues(MMSAddress::GET_DEFAULT, defaults);
        (void)all.setValues(defaults);
    }
    // Watching pauses during the removal so that the deletions are not reported back one by one to
    // onDirStatusChanged; it resumes only if it was on before.
    const bool watching = m_Folder.isWatching();
    if (watching) {
        (void)m_Folder.stopWatching();
    }
    const unsigned int removed = removeAllFiles();
    if (watching) {
        (void)m_Folder.startWatching(this, false);
    }
    const unsigned int refreshed = refresh();
    return (failed(removed) || failed(refreshed)) ? kFailure : 0;
}

// Deletes every file that no slot names, whatever its extension, whereas takeInStrayFiles tries to
// keep such files by giving them a slot.
unsigned int SceneList::clearGarbageFiles()
{
    const std::vector<JVariant> names = readFileNames();
    // Names are collected first, because removing entries while walking the folder could
    // invalidate the iterator.
    std::vector<std::string> garbage;
    for (FILECACHE::VDir::iterator it = m_Folder.begin(); it != m_Folder.end(); ++it) {
        if (!(*it)->isFile()) {
            continue;
        }
        bool named = false;
        for (unsigned int i = 0; i < m_Capacity && i < names.size() && !named; ++i) {
            const char* text = names[i].toString(nullptr);
            named = text != nullptr && std::string(text) == (*it)->name();
        }
        if (!named) {
            garbage.push_back((*it)->name());
        }
    }
    for (const std::string& name : garbage) {
        (void)m_Folder.remove(name.c_str(), false);
    }
    return 0;
}

// Gives scene files that no slot names the free slots in order; whatever cannot be loaded or finds
// no slot stays in the folder and is logged. It has to follow refresh, which would otherwise load
// the newly named files a second time.
unsigned int SceneList::takeInStrayFiles()
{
    const std::vector<JVariant> names = readFileNames();
    const unsigned int slots = static_cast<unsigned int>(std::min<size_t>(m_Capacity, names.size()));
    std::vector<bool> taken(slots, false);
    for (unsigned int i = 0; i < slots; ++i) {
        const char* text = names[i].toString(nullptr);
        taken[i] = text != nullptr && text[0] != '\0';
    }
    std::vector<std::pair<std::string, bool>> strays;  // name, is a scene file
    for (FILECACHE::VDir::iterator it = m_Folder.begin(); it != m_Folder.end(); ++it) {
        if (!(*it)->isFile()) {
            continue;
        }
        bool named = false;
        for (unsigned int i = 0; i < slots && !named; ++i) {
            const char* text = names[i].toString(nullptr);
            // taken[i] comes first because it guarantees that `text` is not null.
            named = taken[i] && std::string(text) == (*it)->name();
        }
        if (!named) {
            strays.emplace_back((*it)->name(), (*it)->extention() == "zqs");
        }
    }
    unsigned int free = 0;
    for (const auto& stray : strays) {
        // `free` only moves forward: with slots 0, 1 and 3 taken, two strays go to 2 and 4. A
        // stray that fails to load does not mark its slot, so the next one tries the same slot.
        while (free < slots && taken[free]) {
            ++free;
        }
        // Once all slots are taken the number stays empty, no item is made, and the remaining
        // strays are only logged.
        const std::string number = m_Impl != nullptr && free < slots ? m_Impl->cnvIndex2Number(free, m_Bank) : "";
        SceneItem* created = stray.second && !number.empty() ? newItem() : nullptr;
        if (created == nullptr || failed(created->importFromFile(number.c_str(), stray.first.c_str(), false))) {
            delete created;
            J_DEVICELOG("[W] SceneList::initialize - [%s] is named by no slot of %s; it was left in the folder.\n",
                        stray.first.c_str(), m_Folder.name());
            continue;
        }
        (void)addItem(created, ADDREASON_NEW);
        taken[free] = true;
        J_DEVICELOG("[i] SceneList::initialize - [%s] was named by no slot of %s; it was taken in as %s.\n",
                    stray.first.c_str(), m_Folder.name(), number.c_str());
    }
    // addItem sends no notification, so the status addresses are brought up to date once for all
    // strays.
    if (!strays.empty()) {
        (void)refreshSceneStatus();
    }
    return 0;
}

// Tells the observer first and republishes the status addresses afterwards; without an observer it
// does neither.
unsigned int SceneList::notifyLibraryAction(const char* name, LIBRARY_ACTION action, unsigned int value)
{
    if (m_Observer == nullptr) {
        return 0;
    }
    ListItemHandle handle;
    // Only actions up to STORE_END in the enum's order carry a handle; for later ones the observer
    // gets an empty handle even if a name was passed.
    if (action <= LIBRARY_ACTION_STORE_END && name != nullptr) {
        const int found = slotOf(name);
        if (found >= 0) {
            (void)handle.set(static_cast<unsigned int>(found), name);
        }
    }
    (void)m_Observer->onSceneListOperated(this, handle, action, value);
    if (action == LIBRARY_ACTION_INFO_CHANGED || action == LIBRARY_ACTION_STORE_END ||
        action == LIBRARY_ACTION_LIST_CHANGED) {
        (void)refreshSceneStatus();
    }
    return 0;
}

// Brings the items in line with changes in the folder, those made by this list included. `name`
// may be null, so comparisons use `entry`.
uint32_t SceneList::onDirStatusChanged(ChangeReason reason, const char* name)
{
    const std::string entry = name != nullptr ? name : "";
    const int index = slotOf(entry);
    SceneItem* existing = index >= 0 ? m_Slots[index] : nullptr;
    switch (reason) {
    case REASON_ADDED: {
        // The file already has an item, so it is read again under its present number instead of
        // being added twice.
        if (existing != nullptr) {
            (void)existing->importFromFile(existing->numberString().c_str(), name, false);
            (void)notifyLibraryAction(name, LIBRARY_ACTION_LIST_CHANGED, 0);
            return 0;
        }
        FILECACHE::VDir::iterator it = m_Folder.find(FILECACHE::VDir::FIND_ANY, name);
        // The end test precedes the access through the iterator. Files of another kind, and those
        // beyond the capacity, are ignored without an error.
        if (entry.empty() || it == m_Folder.end() || (*it)->extention() != "zqs" || itemNum() >= m_Capacity) {
            return 0;
        }
        std::string number;
        const std::vector<JVariant> names = readFileNames();
        // If a slot already names the file, the scene takes that slot's number; otherwise it is
        // loaded with an empty one.
        for (unsigned int i = 0; i < names.size() && i < m_Capacity && m_Impl != nullptr; ++i) {
            const char* text = names[i].toString(nullptr);
            if (text != nullptr && entry == text) {
                number = m_Impl->cnvIndex2Number(i, m_Bank);
                break;
            }
        }
        SceneItem* created = newItem();
        if (created == nullptr) {
            return kFailure;
        }
        (void)created->importFromFile(number.c_str(), name, false);
        (void)addItem(created, ADDREASON_FOUND);
        if (failed(copyToBackupFile(m_Folder.currentDir(), name))) {
            // addItem chose the position, so the whole vector is searched; the entry must be null
            // before the item is deleted, or m_Slots would keep a dangling pointer.
            for (SceneItem*& slot : m_Slots) {
                slot = slot == created ? nullptr : slot;
            }
            delete created;
            return kFailure;
        }
        (void)notifyLibraryAction(name, LIBRARY_ACTION_LIST_CHANGED, 0);
        return 0;
    }
    case REASON_DELETED:
        if (existing != nullptr) {
            // The file was removed from outside, so no undo category is used and no claim is made.
            // The slot text is not touched in this branch, which lets a file that returns find its
            // number again.
            const unsigned int rc = existing->removeAndMakeBackup(FILEOPERATION_NONE);
            if (failed(rc)) {
                return rc;
            }
            delete existing;
            m_Slots[index] = nullptr;
            (void)notifyLibraryAction(name, LIBRARY_ACTION_LIST_CHANGED, 0);
        }
        return 0;
    case REASON_MODIFIED:
        // Passing the item's own number back keeps it while the content is read anew.
        if (existing != nullptr) {
            (void)existing->importFromFile(existing->numberString().c_str(), name, false);
            (void)notifyLibraryAction(name, LIBRARY_ACTION_INFO_CHANGED, 0);
        }
        return 0;
    // The whole folder is meant, so there is no name; the observer is told to reload, and the
    // items are not rebuilt here.
    case REASON_CHDIR:
    case REASON_REFRESHED:
        (void)notifyLibraryAction(nullptr, LIBRARY_ACTION_RELOAD, 0);
        return 0;
    default:
        jlib_cfg_dbgbrk("lib/MMSFunc/mmsf_SceneList", __LINE__);
        return 0;
    }
}

} // namespace MMSFUNC
