/*
 * Owns one ILibraryItemImpl and passes calls on to it. initialize() has to run first, because it
 * obtains the implementation from ImplFactory; until then the other methods answer with a failure
 * value of their own. Apart from that pointer the class holds no state.
 */
#include "MMSFunc/mmsf_LibraryItem.h"

#include "MMSFunc/mmsf_ImplFactory.h"
#include "MMSFunc/mmsf_Internal.h"

namespace MMSFUNC {

LibraryItem::LibraryItem() : m_Impl(nullptr) {}

LibraryItem::~LibraryItem()
{
    // The implementation belongs to this object alone, which is why copying is deleted; deleting
    // null does nothing if initialize() never got one.
    delete m_Impl;
}

unsigned int LibraryItem::initialize(FieldCollection& collection, const char* folder)
{
    // A second call is refused, since overwriting the pointer would leak the implementation
    // already held.
    if (m_Impl != nullptr) {
        return kFailure;
    }
    m_Impl = ImplFactory<ILibraryItemImpl>::create();
    if (m_Impl == nullptr) {
        return kFailure;
    }
    // Narrows the result to two values: a word with the top bit set, such as 0x80000005, becomes
    // kFailure and anything else becomes 0. After a failure the implementation stays in place, so
    // initialize() cannot be repeated on this object; ItemSlotList::newItem() deletes an item in
    // that case.
    return (m_Impl->initialize(collection, folder) & 0x80000000u) != 0 ? kFailure : 0;
}

unsigned int LibraryItem::store(const char* chType, unsigned int chIndex, const char* fileName, const char* title,
                                const char* comment, const char* category, const char* ownerName,
                                unsigned int option, unsigned int factor)
{
    // Unlike in initialize(), the implementation's result word goes back unchanged, so callers can
    // see more specific codes than kFailure.
    return m_Impl != nullptr
               ? m_Impl->store(chType, chIndex, fileName, title, comment, category, ownerName, option, factor)
               : kFailure;
}

unsigned int LibraryItem::recall(const char* chType, unsigned int chIndex, const char* part,
                                 const RecallSafe* libraryFilter, unsigned int factor)
{
    return m_Impl != nullptr ? m_Impl->recall(chType, chIndex, part, libraryFilter, factor) : kFailure;
}

unsigned int LibraryItem::importFromFile(const char* fileName, bool keepCache)
{
    return m_Impl != nullptr ? m_Impl->importFromFile(fileName, keepCache) : kFailure;
}

std::string LibraryItem::fileName() const
{
    // ItemSlotList::slotOf() never matches an empty name, so an item without an implementation
    // cannot be found by name there.
    return m_Impl != nullptr ? m_Impl->fileName() : std::string();
}

unsigned int LibraryItem::dateTime(FILECACHE::FileAccessor::DateTime& out, bool local) const
{
    return m_Impl != nullptr ? m_Impl->dateTime(out, local) : kFailure;
}

unsigned int LibraryItem::getInfoPrm(const char* address, const unsigned int* chIndices, unsigned int chCount,
                                     JVariant& out, unsigned int option) const
{
    return m_Impl != nullptr ? m_Impl->getInfoPrm(address, chIndices, chCount, out, option) : kFailure;
}

unsigned int LibraryItem::setInfoPrm(const char* address, const unsigned int* chIndices, unsigned int chCount,
                                     const JVariant& value, unsigned int option)
{
    return m_Impl != nullptr ? m_Impl->setInfoPrm(address, chIndices, chCount, value, option) : kFailure;
}

unsigned int LibraryItem::setInfoStringPrm(const char* address, const unsigned int* chIndices, unsigned int chCount,
                                           const char* value, unsigned int option)
{
    return m_Impl != nullptr ? m_Impl->setInfoStringPrm(address, chIndices, chCount, value, option) : kFailure;
}

unsigned int LibraryItem::flushToFile(unsigned int option)
{
    return m_Impl != nullptr ? m_Impl->flushToFile(option) : kFailure;
}

unsigned int LibraryItem::removeFile()
{
    return m_Impl != nullptr ? m_Impl->removeFile() : kFailure;
}

bool LibraryItem::isDirty(unsigned int option, bool clear)
{
    // Not const, because clear is handed on and may change the implementation's state; without an
    // implementation the request has no effect.
    return m_Impl != nullptr && m_Impl->isDirty(option, clear);
}

bool LibraryItem::isValid() const
{
    // False has two meanings here: no implementation, or one that reports itself invalid.
    return m_Impl != nullptr && m_Impl->isValid();
}

bool LibraryItem::isCurrentDataCached() const
{
    return m_Impl != nullptr && m_Impl->isCurrentDataCached();
}

unsigned int LibraryItem::cacheCurrentData()
{
    return m_Impl != nullptr ? m_Impl->cacheCurrentData() : kFailure;
}

unsigned int LibraryItem::uncacheCurrentData()
{
    return m_Impl != nullptr ? m_Impl->uncacheCurrentData() : kFailure;
}

} // namespace MMSFUNC
