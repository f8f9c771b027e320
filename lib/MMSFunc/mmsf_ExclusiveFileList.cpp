/*
 * Wraps another file list so that threads can share it. Calls go through guarded(), which answers
 * with an idle value while there is no inner list and otherwise runs the call under the mutex.
 * Parameter editing is the exception: beginEditPrm leaves the mutex held and endEditPrm gives it
 * back, so the two must be paired on one thread. Reports about files are passed on to the observer
 * with this wrapper in place of the inner list.
 */
#include "MMSFunc/mmsf_ExclusiveFileList.h"

#include "MMSFunc/mmsf_RecursiveMutex.h"

namespace MMSFUNC {

ExclusiveFileList::ExclusiveFileList() : m_OwnsList(false), m_Mutex(nullptr), m_List(nullptr), m_Observer(nullptr) {}

ExclusiveFileList::~ExclusiveFileList()
{
    // A list passed to initialize() is not owned and stays with the caller, who must keep it alive
    // as long as this object is used.
    if (m_OwnsList) {
        delete m_List;
    }
}

// Takes no lock itself and sets the list before the mutex, so it must be finished before other
// threads use this object. The mutex is kept by address and must outlive the object as well.
unsigned int ExclusiveFileList::initialize(IFileList* list, RecursiveMutex& mutex)
{
    if (list == nullptr) {
        return 0x80000001u;
    }
    // The inner list can be set only once; a second call returns this code although a list is
    // present.
    if (m_List != nullptr) {
        return kNotInitialized;
    }
    m_List = list;
    m_Mutex = &mutex;
    m_OwnsList = false;
    return 0;
}

// T is deduced from the idle value alone, and the result of op is converted to it. The idle value
// is taken by value on purpose: a reference would need an out-of-class definition of
// kNotInitialized.
template <class T, class Op>
T ExclusiveFileList::guarded(T idle, Op op) const
{
    if (m_List == nullptr) {
        return idle;
    }
    // The hold lasts until the return value has been built. Strings and handles are returned by
    // value, so the caller needs no lock to read them afterwards.
    RecursiveMutexHold hold(m_Mutex);
    return op();
}

std::string ExclusiveFileList::currentDir() const
{
    return guarded(std::string(), [&] { return m_List->currentDir(); });
}

unsigned int ExclusiveFileList::chDir(const char* path, bool flag)
{
    return guarded(kNotInitialized, [&] { return m_List->chDir(path, flag); });
}

unsigned int ExclusiveFileList::makeDir(const char* name)
{
    return guarded(kNotInitialized, [&] { return m_List->makeDir(name); });
}

unsigned int ExclusiveFileList::removeDir(const char* name, bool recursive)
{
    return guarded(kNotInitialized, [&] { return m_List->removeDir(name, recursive); });
}

unsigned int ExclusiveFileList::saveProject(ListItemHandle* saved, const ListItemHandle* replaced, const char* name, const char* comment, const char* owner, volatile bool* stop, FILECACHE::IMBDFObserver* observer, unsigned int writeTag, unsigned int factor)
{
    return guarded(kNotInitialized, [&] { return m_List->saveProject(saved, replaced, name, comment, owner, stop, observer, writeTag, factor); });
}

unsigned int ExclusiveFileList::saveProject(const char* folder, const char* name, const char* comment, const char* owner, volatile bool* stop, FILECACHE::IMBDFObserver* observer, unsigned int writeTag, unsigned int factor)
{
    return guarded(kNotInitialized, [&] { return m_List->saveProject(folder, name, comment, owner, stop, observer, writeTag, factor); });
}

// The mutex is held for the whole load, so calls from other threads wait until it ends. The stop
// flag is handed on by pointer and can be set meanwhile without taking the mutex.
unsigned int ExclusiveFileList::load(const ListItemHandle& handle, volatile bool* stop, LoadItemSelector* selector, FILECACHE::IMBDFObserver* observer, unsigned int factor)
{
    return guarded(kNotInitialized, [&] { return m_List->load(handle, stop, selector, observer, factor); });
}

unsigned int ExclusiveFileList::load(const char* folder, const char* name, volatile bool* stop, LoadItemSelector* selector, FILECACHE::IMBDFObserver* observer, unsigned int factor)
{
    return guarded(kNotInitialized, [&] { return m_List->load(folder, name, stop, selector, observer, factor); });
}

// The mutex is taken by hand because it must stay held after the return, which a scoped hold would
// prevent. It is recursive, so setInfoPrm on the same thread can lock it again: the depth goes
// from 1 to 2 and back to 1, and endEditPrm brings it to 0.
unsigned int ExclusiveFileList::beginEditPrm(const ListItemHandle& handle)
{
    if (m_List == nullptr) {
        return kNotInitialized;
    }
    (void)m_Mutex->begin();
    const unsigned int rc = m_List->beginEditPrm(handle);
    // Only codes with the top bit set count as failure. After 0x80000002 the mutex is released and
    // endEditPrm must not follow; after 0 or 1 it stays held and endEditPrm is due.
    if ((rc & 0x80000000u) != 0) {
        (void)m_Mutex->end();
    }
    return rc;
}

// Takes no lock of its own, since the thread still holds the one from beginEditPrm. Call it
// exactly once for each successful beginEditPrm, on the same thread.
unsigned int ExclusiveFileList::endEditPrm(const ListItemHandle& handle, const char* name)
{
    if (m_List == nullptr) {
        return kNotInitialized;
    }
    // The edit is closed before the mutex is given back, so no other thread gets in between. The
    // release follows whatever the result, so a failed end must not be repeated without a new
    // beginEditPrm.
    const unsigned int rc = m_List->endEditPrm(handle, name);
    (void)m_Mutex->end();
    return rc;
}

unsigned int ExclusiveFileList::setInfoPrm(const ListItemHandle& handle, const char* address, const unsigned int* channels, unsigned int channelCount, const JVariant& value, unsigned int factor)
{
    return guarded(kNotInitialized, [&] { return m_List->setInfoPrm(handle, address, channels, channelCount, value, factor); });
}

unsigned int ExclusiveFileList::setInfoStringPrm(const ListItemHandle& handle, const char* address, const unsigned int* channels, unsigned int channelCount, const char* text, unsigned int factor)
{
    return guarded(kNotInitialized, [&] { return m_List->setInfoStringPrm(handle, address, channels, channelCount, text, factor); });
}

unsigned int ExclusiveFileList::setAttribute(const ListItemHandle& handle, bool readOnly, bool hidden)
{
    return guarded(kNotInitialized, [&] { return m_List->setAttribute(handle, readOnly, hidden); });
}

unsigned int ExclusiveFileList::getAttribute(const ListItemHandle& handle, bool& readOnly, bool& hidden) const
{
    return guarded(kNotInitialized, [&] { return m_List->getAttribute(handle, readOnly, hidden); });
}

unsigned int ExclusiveFileList::copy(const char* fromFolder, const char* name, ListItemHandle& copied, bool move)
{
    return guarded(kNotInitialized, [&] { return m_List->copy(fromFolder, name, copied, move); });
}

unsigned int ExclusiveFileList::rename(const ListItemHandle& handle, const char* newName, ListItemHandle& result)
{
    return guarded(kNotInitialized, [&] { return m_List->rename(handle, newName, result); });
}

unsigned int ExclusiveFileList::remove(const ListItemHandle& handle)
{
    return guarded(kNotInitialized, [&] { return m_List->remove(handle); });
}

unsigned int ExclusiveFileList::itemType(const ListItemHandle& handle) const
{
    // The idle value is written 0u to make T unsigned int; a plain 0 would send the result through
    // int.
    return guarded(0u, [&] { return m_List->itemType(handle); });
}

std::string ExclusiveFileList::fileName(const ListItemHandle& handle) const
{
    return guarded(std::string(), [&] { return m_List->fileName(handle); });
}

unsigned int ExclusiveFileList::dateTime(const ListItemHandle& handle, FILECACHE::FileAccessor::DateTime& out, bool local) const
{
    return guarded(kNotInitialized, [&] { return m_List->dateTime(handle, out, local); });
}

unsigned int ExclusiveFileList::getInfoPrm(const ListItemHandle& handle, const char* address, const unsigned int* channels, unsigned int channelCount, JVariant& value, unsigned int factor) const
{
    return guarded(kNotInitialized, [&] { return m_List->getInfoPrm(handle, address, channels, channelCount, value, factor); });
}

// Not const, because the clear argument lets the inner list change its state. Asking and clearing
// happen under one hold, so no other caller of this wrapper comes between them.
bool ExclusiveFileList::isDirty(const ListItemHandle& handle, unsigned int option, bool clear)
{
    return guarded(false, [&] { return m_List->isDirty(handle, option, clear); });
}

bool ExclusiveFileList::isValid(const ListItemHandle& handle) const
{
    return guarded(false, [&] { return m_List->isValid(handle); });
}

ListItemHandle ExclusiveFileList::item(unsigned int index) const
{
    return guarded(ListItemHandle(), [&] { return m_List->item(index); });
}

ListItemHandle ExclusiveFileList::item(const char* name) const
{
    return guarded(ListItemHandle(), [&] { return m_List->item(name); });
}

// The mutex is free again once this returns, so the count may be out of date by the time
// item(index) is called. A loop over the items should be ready for a handle that is no longer
// valid.
unsigned int ExclusiveFileList::size() const
{
    return guarded(0u, [&] { return m_List->size(); });
}

ListItemHandle ExclusiveFileList::lastFileItem() const
{
    return guarded(ListItemHandle(), [&] { return m_List->lastFileItem(); });
}

unsigned int ExclusiveFileList::refresh()
{
    return guarded(kNotInitialized, [&] { return m_List->refresh(); });
}

unsigned int ExclusiveFileList::cyclicCheck(unsigned int option)
{
    return guarded(kNotInitialized, [&] { return m_List->cyclicCheck(option); });
}
// Scene and library reports are accepted and dropped; only file list reports are passed on.
unsigned int ExclusiveFileList::onSceneListOperated(ISceneList*, const ListItemHandle&, LIBRARY_ACTION, unsigned int)
{
    return 0;
}

unsigned int ExclusiveFileList::onLibraryListOperated(ILibraryList*, const ListItemHandle&, LIBRARY_ACTION,
                                                      unsigned int)
{
    return 0;
}

unsigned int ExclusiveFileList::onFileListOperated(IFileList*, const ListItemHandle& item, LIBRARY_ACTION action,
                                                   unsigned int factor)
{
    // The observer is given this wrapper, not the inner list, so anything it calls on the list
    // goes through the mutex. Without an observer the report counts as handled.
    return m_Observer != nullptr ? m_Observer->onFileListOperated(this, item, action, factor) : 0;
}

} // namespace MMSFUNC
