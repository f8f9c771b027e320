/*
 * Puts a lock around the scene list's operations: an override passes m_Guard a lambda that calls
 * the base's method, to be run under the group's mutex or answered with an idle value while no
 * mutex is set. recall is the exception, built from two separate holds with the observer called
 * before, between and after them as its steps require. The base reports to this object, which
 * forwards scene list reports to m_OuterObserver under its own identity. initialize works without
 * the mutex and must be complete before other threads use the bank.
 */
#include "MMSFunc/mmsf_ExclusiveSceneList.h"

#include "MMSFunc/mmsf_Internal.h"

namespace MMSFUNC
{

namespace
{
}

ExclusiveSceneList::ExclusiveSceneList() : m_OuterObserver(nullptr) {}

ExclusiveSceneList::~ExclusiveSceneList() {}

unsigned int ExclusiveSceneList::initialize(const char* name, RecursiveMutex* mutex, FieldCollection& collection,
                                            MMS::IField* field, MMS::IField* sceneField, const char* basePath,
                                            unsigned int itemLimit, ILibraryListObserver* observer)
{
    // Refuses a second call before the base is touched. The guard stays set if the base fails
    // below, so initialize cannot be tried again on the same object. The mutex must not be null:
    // set would accept it, yet the operations would go on answering as uninitialised.
    if (m_Guard.set(mutex) != 0) {
        return ExclusiveGuard::kNotInitialized;
    }
    // Passing this as the observer routes the base's reports through onSceneListOperated below.
    // During this call m_OuterObserver is still null, so early reports end there with 0.
    const unsigned int rc = SceneList::initialize(name, collection, field, sceneField, basePath, itemLimit, this);
    // Tests the sign bit only: a result of 1 still keeps the observer, 0x8000000A does not.
    if ((rc & 0x80000000u) == 0) {
        m_OuterObserver = observer;
    }
    return rc;
}

// Does not use SceneList::recall but takes its steps apart: look up and prepare under the mutex,
// report the begin without it, look up again and recall under it, report the end without it. If
// the calling thread already holds the mutex, for example inside an edit, the recursive mutex
// stays held during the reports too, and an observer that waits for other threads could then block
// for good.
unsigned int ExclusiveSceneList::recall(const ListItemHandle& handle, unsigned int factor, ExternalOutput* output,
                                        const ExternalInput* input)
{
    // Tested separately because run(false, ...) below would answer false both for a missing mutex
    // and for a missing scene, and the caller would get kNoItem instead of 0x80000002.
    if (!m_Guard.isSet()) {
        return ExclusiveGuard::kNotInitialized;
    }
    // Only a yes or no leaves this hold, not the item pointer, since another thread may remove the
    // scene once the mutex is released.
    const bool found = m_Guard.run(false, [&] {
        if (SceneList::item(handle) == nullptr) {
            return false;
        }
        // Called in the same hold as the successful lookup and before the begin report; an unknown
        // handle never gets this far.
        willRecall();
        return true;
    });
    // An unknown handle ends here, with no report to the observer.
    if (!found) {
        return kNoItem;
    }
    // The observer hears of the recall without the mutex, so that it may
    // wait for other threads that use the banks.
    if (m_OuterObserver != nullptr) {
        (void)m_OuterObserver->onSceneListOperated(this, handle, LIBRARY_ACTION_RECALL_BEGIN, factor);
    }
    // Tells a scene that vanished apart from whatever result recallItem gives, so the choice to
    // skip the end report does not depend on the value of rc.
    bool gone = false;
    const unsigned int rc = m_Guard.run([&] {
        // The lookup and recallItem share one hold, so the reference passed on cannot be
        // invalidated by another thread that respects the mutex.
        SceneItem* again = SceneList::item(handle);
        if (again == nullptr) {
            gone = true;
            return kNoItem;
        }
        return recallItem(handle, *again, factor, output, input);
    });
    // The observer has heard RECALL_BEGIN by now but gets no RECALL_END in this case, so it cannot
    // count on the two coming in pairs.
    if (gone) {
        return kNoItem;
    }
    // Sent after a failed recallItem as well. The report carries factor but not rc, and the
    // observer's own answer is ignored, so only the caller learns the outcome.
    if (m_OuterObserver != nullptr) {
        (void)m_OuterObserver->onSceneListOperated(this, handle, LIBRARY_ACTION_RECALL_END, factor);
    }
    return rc;
}

unsigned int ExclusiveSceneList::beginEditPrm(const ListItemHandle& handle)
{
    // On success the mutex stays locked for this thread until endEditPrm; on a negative result it
    // is released before returning.
    return m_Guard.beginEdit([&] { return SceneList::beginEditPrm(handle); });
}

unsigned int ExclusiveSceneList::endEditPrm(const ListItemHandle& handle)
{
    // The base's end runs first, still under the mutex, and the release follows even if it fails.
    // Without a matching begin, this would release a hold that was never taken.
    return m_Guard.endEdit([&] { return SceneList::endEditPrm(handle); });
}

unsigned int ExclusiveSceneList::store(const char* number, const char* title, const char* comment, const char* owner,
                                       unsigned int subscriberId, unsigned int factor, ExternalOutput* output,
                                       const ExternalInput* input)
{
    return m_Guard.run(
        [&] { return SceneList::store(number, title, comment, owner, subscriberId, factor, output, input); });
}

unsigned int ExclusiveSceneList::refreshFilterCache(const ExternalInput* input)
{
    return m_Guard.run([&] { return SceneList::refreshFilterCache(input); });
}

ListItemHandle ExclusiveSceneList::find(const char* number) const
{
    // The handle outlives the hold, so the scene may be gone by the time it is used; later calls
    // must expect that, as recall does with its second lookup.
    return m_Guard.run(ListItemHandle(), [&] { return SceneList::find(number); });
}

unsigned int ExclusiveSceneList::changeNumber(const ListItemHandle& handle, const char* number)
{
    return m_Guard.run([&] { return SceneList::changeNumber(handle, number); });
}

unsigned int ExclusiveSceneList::setInfoPrm(const ListItemHandle& handle, const char* path, const unsigned int* indices,
                                            unsigned int count, const JVariant& value, unsigned int subscriberId)
{
    return m_Guard.run([&] { return SceneList::setInfoPrm(handle, path, indices, count, value, subscriberId); });
}

unsigned int ExclusiveSceneList::setInfoStringPrm(const ListItemHandle& handle, const char* path,
                                                  const unsigned int* indices, unsigned int count, const char* text,
                                                  unsigned int subscriberId)
{
    return m_Guard.run([&] { return SceneList::setInfoStringPrm(handle, path, indices, count, text, subscriberId); });
}

unsigned int ExclusiveSceneList::copy(ISceneList& source, const char* sourceNumber, const char* number, bool move)
{
    // Locks this bank only. Banks that share the group's mutex can be copied in either direction
    // without deadlock, because the thread re-enters the one mutex.
    return m_Guard.run([&] { return SceneList::copy(source, sourceNumber, number, move); });
}

unsigned int ExclusiveSceneList::remove(const ListItemHandle& handle)
{
    return m_Guard.run([&] { return SceneList::remove(handle); });
}

unsigned int ExclusiveSceneList::undoForRecall(bool check, unsigned int factor, unsigned int subscriberId)
{
    // Each undo call is a hold of its own, so what a call with check set has answered may no
    // longer be true when the next call runs.
    return m_Guard.run([&] { return SceneList::undoForRecall(check, factor, subscriberId); });
}

unsigned int ExclusiveSceneList::undoForStore(bool check, unsigned int factor)
{
    return m_Guard.run([&] { return SceneList::undoForStore(check, factor); });
}

unsigned int ExclusiveSceneList::lastOperation() const
{
    // The idle answer is 3, a plain value without the error bit, so a caller cannot recognise an
    // uninitialised list by testing for a negative result. lastFileOperation does the same.
    return m_Guard.run(3u, [&] { return SceneList::lastOperation(); });
}

unsigned int ExclusiveSceneList::undoForRemove(bool check, unsigned int factor)
{
    return m_Guard.run([&] { return SceneList::undoForRemove(check, factor); });
}

unsigned int ExclusiveSceneList::undoForCopy(bool check, unsigned int factor)
{
    return m_Guard.run([&] { return SceneList::undoForCopy(check, factor); });
}

unsigned int ExclusiveSceneList::lastFileOperation() const
{
    return m_Guard.run(3u, [&] { return SceneList::lastFileOperation(); });
}

unsigned int ExclusiveSceneList::exportSceneData(const ListItemHandle& handle, unsigned int fieldIndex, FieldCache& out)
{
    // The mutex protects the list, not out: the caller must keep other threads away from its
    // cache. Nothing is written to it before initialisation.
    return m_Guard.run([&] { return SceneList::exportSceneData(handle, fieldIndex, out); });
}

unsigned int ExclusiveSceneList::exportSceneInfoData(const ListItemHandle& handle, FieldCache& out)
{
    return m_Guard.run([&] { return SceneList::exportSceneInfoData(handle, out); });
}

unsigned int ExclusiveSceneList::importSceneInfoData(const ListItemHandle& handle, const FieldCache& in)
{
    return m_Guard.run([&] { return SceneList::importSceneInfoData(handle, in); });
}

unsigned int ExclusiveSceneList::refreshGlobalPasteCache(bool flag)
{
    return m_Guard.run([&] { return SceneList::refreshGlobalPasteCache(flag); });
}

unsigned int ExclusiveSceneList::globalPaste(const ListItemHandle& handle)
{
    return m_Guard.run([&] { return SceneList::globalPaste(handle); });
}

std::string ExclusiveSceneList::fileName(const ListItemHandle& handle) const
{
    return m_Guard.run(std::string(), [&] { return SceneList::fileName(handle); });
}

unsigned int ExclusiveSceneList::dateTime(const ListItemHandle& handle, FILECACHE::FileAccessor::DateTime& out,
                                          bool local) const
{
    return m_Guard.run([&] { return SceneList::dateTime(handle, out, local); });
}

unsigned int ExclusiveSceneList::getInfoPrm(const ListItemHandle& handle, const char* path, const unsigned int* indices,
                                            unsigned int count, JVariant& value, unsigned int subscriberId) const
{
    return m_Guard.run([&] { return SceneList::getInfoPrm(handle, path, indices, count, value, subscriberId); });
}

bool ExclusiveSceneList::isDirty(const ListItemHandle& handle, unsigned int option, bool clear)
{
    return m_Guard.run(false, [&] { return SceneList::isDirty(handle, option, clear); });
}

bool ExclusiveSceneList::isValid(const ListItemHandle& handle) const
{
    return m_Guard.run(false, [&] { return SceneList::isValid(handle); });
}

std::string ExclusiveSceneList::currentDir() const
{
    return m_Guard.run(std::string(), [&] { return SceneList::currentDir(); });
}

std::string ExclusiveSceneList::numberString(const ListItemHandle& handle) const
{
    return m_Guard.run(std::string(), [&] { return SceneList::numberString(handle); });
}

ListItemHandle ExclusiveSceneList::item(unsigned int position) const
{
    // Resolves to the overload by position, which returns a handle; the one recall uses takes a
    // handle and returns a SceneItem pointer, and so is kept for code that holds the mutex.
    return m_Guard.run(ListItemHandle(), [&] { return SceneList::item(position); });
}

unsigned int ExclusiveSceneList::size() const
{
    return m_Guard.run(0u, [&] { return SceneList::size(); });
}

ListItemHandle ExclusiveSceneList::lastSceneItem() const
{
    return m_Guard.run(ListItemHandle(), [&] { return SceneList::lastSceneItem(); });
}

bool ExclusiveSceneList::isCurrentDataCached(const ListItemHandle& handle) const
{
    return m_Guard.run(false, [&] { return SceneList::isCurrentDataCached(handle); });
}

unsigned int ExclusiveSceneList::cacheCurrentData(const ListItemHandle& handle)
{
    return m_Guard.run([&] { return SceneList::cacheCurrentData(handle); });
}

unsigned int ExclusiveSceneList::uncacheCurrentData(const ListItemHandle& handle)
{
    return m_Guard.run([&] { return SceneList::uncacheCurrentData(handle); });
}

unsigned int ExclusiveSceneList::compensateSceneItem(unsigned int index)
{
    return m_Guard.run([&] { return SceneList::compensateSceneItem(index); });
}

unsigned int ExclusiveSceneList::compensateMMS()
{
    return m_Guard.run([&] { return SceneList::compensateMMS(); });
}

unsigned int ExclusiveSceneList::refresh()
{
    return m_Guard.run([&] { return SceneList::refresh(); });
}

unsigned int ExclusiveSceneList::cyclicCheck(unsigned int option)
{
    return m_Guard.run([&] { return SceneList::cyclicCheck(option); });
}

unsigned int ExclusiveSceneList::startCheck()
{
    return m_Guard.run([&] { return SceneList::startCheck(); });
}

unsigned int ExclusiveSceneList::stopCheck()
{
    return m_Guard.run([&] { return SceneList::stopCheck(); });
}

unsigned int ExclusiveSceneList::clearAllItems(bool keepList)
{
    return m_Guard.run([&] { return SceneList::clearAllItems(keepList); });
}

unsigned int ExclusiveSceneList::onSceneListOperated(ISceneList*, const ListItemHandle& item, LIBRARY_ACTION action,
                                                     unsigned int factor)
{
    // Reached from inside a guarded operation, the observer runs with the mutex held, unlike for
    // the two reports that recall sends itself.
    return m_OuterObserver != nullptr ? m_OuterObserver->onSceneListOperated(this, item, action, factor) : 0;
}

unsigned int ExclusiveSceneList::onLibraryListOperated(ILibraryList*, const ListItemHandle&, LIBRARY_ACTION,
                                                       unsigned int)
{
    return 0;
}

unsigned int ExclusiveSceneList::onFileListOperated(IFileList*, const ListItemHandle&, LIBRARY_ACTION, unsigned int)
{
    return 0;
}

} // namespace MMSFUNC
