/*
 * Puts a lock around the base's list operations: an override hands m_Guard a lambda that calls the
 * base's method of the same name, and m_Guard runs it under the mutex or gives an idle answer
 * while no mutex is set. The base is initialised with this object as its observer, so its reports
 * come back to the callbacks here, and those about a library list go on to m_OuterObserver.
 * initialize has to finish before other threads use the list, since it sets the guard and the
 * observer without holding the mutex.
 */
#include "MMSFunc/mmsf_ExclusiveLibraryList.h"


namespace MMSFUNC {

ExclusiveLibraryList::ExclusiveLibraryList() : m_OuterObserver(nullptr) {}

ExclusiveLibraryList::~ExclusiveLibraryList() {}

unsigned int ExclusiveLibraryList::initialize(const char* name, RecursiveMutex* mutex, FieldCollection* collection,
                                              const char* basePath, unsigned int itemLimit,
                                              ILibraryListObserver* observer)
{
    // The guard is set first, so a repeated call is refused before it touches the base. The mutex
    // stays set even when the base then fails, so the next call on this object returns 0x80000002
    // too. A null mutex passes this test but leaves the guard unset, and the operations keep
    // giving their idle answers.
    if (m_Guard.set(mutex) != 0) {
        return ExclusiveGuard::kNotInitialized;
    }
    const unsigned int rc = LibraryList::initialize(name, collection, basePath, itemLimit, this);
    // The top bit marks a failure: 0 or 1 keeps the observer, while 0x80000002 & 0x80000000 is not
    // zero and leaves it null. Reports made during the base's own initialize find no outer
    // observer yet and are answered with 0.
    if ((rc & 0x80000000u) == 0) {
        m_OuterObserver = observer;
    }
    return rc;
}

unsigned int ExclusiveLibraryList::store(ListItemHandle* outHandle, const ListItemHandle* overwriteHandle,
                                         const char* chType, unsigned int chIndex, const char* title,
                                         const char* comment, const char* category, const char* ownerName,
                                         unsigned int option, unsigned int factor)
{
    // The LibraryList:: prefix is essential in these lambdas: a plain store would call this
    // override again, and as the mutex is recursive it would recurse without end instead of
    // blocking. Capturing by reference works because run calls the lambda before it returns.
    return m_Guard.run([&] {
        return LibraryList::store(outHandle, overwriteHandle, chType, chIndex, title, comment, category, ownerName,
                                  option, factor);
    });
}

unsigned int ExclusiveLibraryList::recall(const ListItemHandle& handle, const char* chType, unsigned int chIndex,
                                          const char* part, unsigned int factor)
{
    return m_Guard.run([&] { return LibraryList::recall(handle, chType, chIndex, part, factor); });
}

unsigned int ExclusiveLibraryList::refreshRecallSafeCache()
{
    return m_Guard.run([&] { return LibraryList::refreshRecallSafeCache(); });
}

unsigned int ExclusiveLibraryList::beginEditPrm(const ListItemHandle& handle)
{
    // Success leaves the mutex held, so this thread can go on to setInfoPrm and the like while
    // others wait. A negative result has released it already and must not be followed by
    // endEditPrm.
    return m_Guard.beginEdit([&] { return LibraryList::beginEditPrm(handle); });
}

unsigned int ExclusiveLibraryList::endEditPrm(const ListItemHandle& handle)
{
    // Releases the mutex whatever the base answers, so it must be called exactly once for each
    // successful beginEditPrm.
    return m_Guard.endEdit([&] { return LibraryList::endEditPrm(handle); });
}

unsigned int ExclusiveLibraryList::setInfoPrm(const ListItemHandle& handle, const char* address,
                                              const unsigned int* chIndices, unsigned int chCount,
                                              const JVariant& value, unsigned int option)
{
    return m_Guard.run(
                   [&] { return LibraryList::setInfoPrm(handle, address, chIndices, chCount, value, option); });
}

unsigned int ExclusiveLibraryList::setInfoStringPrm(const ListItemHandle& handle, const char* address,
                                                    const unsigned int* chIndices, unsigned int chCount,
                                                    const char* text, unsigned int option)
{
    return m_Guard.run(
                   [&] { return LibraryList::setInfoStringPrm(handle, address, chIndices, chCount, text, option); });
}

unsigned int ExclusiveLibraryList::copy(ILibraryList& sourceList, const ListItemHandle& sourceHandle,
                                        ListItemHandle& outHandle, bool move)
{
    // Takes only this list's mutex. An exclusive source takes its own when its methods are called;
    // with the shared group mutex the thread just enters it again.
    return m_Guard.run([&] { return LibraryList::copy(sourceList, sourceHandle, outHandle, move); });
}

unsigned int ExclusiveLibraryList::remove(const ListItemHandle& handle)
{
    return m_Guard.run([&] { return LibraryList::remove(handle); });
}

std::string ExclusiveLibraryList::fileName(const ListItemHandle& handle) const
{
    return m_Guard.run(std::string(), [&] { return LibraryList::fileName(handle); });
}

unsigned int ExclusiveLibraryList::dateTime(const ListItemHandle& handle, FILECACHE::FileAccessor::DateTime& out,
                                            bool local) const
{
    // Before initialisation out is not written, so the result has to be checked before out is
    // read.
    return m_Guard.run([&] { return LibraryList::dateTime(handle, out, local); });
}

unsigned int ExclusiveLibraryList::getInfoPrm(const ListItemHandle& handle, const char* address,
                                              const unsigned int* chIndices, unsigned int chCount, JVariant& out,
                                              unsigned int option) const
{
    return m_Guard.run(
                   [&] { return LibraryList::getInfoPrm(handle, address, chIndices, chCount, out, option); });
}

bool ExclusiveLibraryList::isDirty(const ListItemHandle& handle, unsigned int option, bool clear)
{
    return m_Guard.run(false, [&] { return LibraryList::isDirty(handle, option, clear); });
}

bool ExclusiveLibraryList::isValid(const ListItemHandle& handle) const
{
    return m_Guard.run(false, [&] { return LibraryList::isValid(handle); });
}

std::string ExclusiveLibraryList::currentDir() const
{
    return m_Guard.run(std::string(), [&] { return LibraryList::currentDir(); });
}

ListItemHandle ExclusiveLibraryList::item(unsigned int index) const
{
    return m_Guard.run(ListItemHandle(), [&] { return LibraryList::item(index); });
}

unsigned int ExclusiveLibraryList::size() const
{
    // 0 before initialisation, so a loop over the items does nothing. size and a following item
    // are separate holds, and the list may change between them unless the caller is inside an
    // edit.
    return m_Guard.run(0u, [&] { return LibraryList::size(); });
}

unsigned int ExclusiveLibraryList::itemNum() const
{
    return m_Guard.run(0u, [&] { return LibraryList::itemNum(); });
}

ListItemHandle ExclusiveLibraryList::lastLibraryItem() const
{
    return m_Guard.run(ListItemHandle(), [&] { return LibraryList::lastLibraryItem(); });
}

unsigned int ExclusiveLibraryList::refresh()
{
    return m_Guard.run([&] { return LibraryList::refresh(); });
}

unsigned int ExclusiveLibraryList::cyclicCheck(unsigned int option)
{
    return m_Guard.run([&] { return LibraryList::cyclicCheck(option); });
}

unsigned int ExclusiveLibraryList::startCheck()
{
    return m_Guard.run([&] { return LibraryList::startCheck(); });
}

unsigned int ExclusiveLibraryList::stopCheck()
{
    return m_Guard.run([&] { return LibraryList::stopCheck(); });
}

unsigned int ExclusiveLibraryList::clearAllItems()
{
    return m_Guard.run([&] { return LibraryList::clearAllItems(); });
}

unsigned int ExclusiveLibraryList::onSceneListOperated(ISceneList*, const ListItemHandle&, LIBRARY_ACTION,
                                                       unsigned int)
{
    return 0;
}

unsigned int ExclusiveLibraryList::onLibraryListOperated(ILibraryList*, const ListItemHandle& item,
                                                         LIBRARY_ACTION action, unsigned int factor)
{
    // The list argument is dropped and this object passed instead. Before initialize has
    // succeeded, or with a null observer, the report is answered with 0.
    return m_OuterObserver != nullptr ? m_OuterObserver->onLibraryListOperated(this, item, action, factor) : 0;
}

unsigned int ExclusiveLibraryList::onFileListOperated(IFileList*, const ListItemHandle&, LIBRARY_ACTION,
                                                      unsigned int)
{
    return 0;
}

} // namespace MMSFUNC
