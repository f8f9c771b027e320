/*
 * Puts a fixed front before a scene implementation that initialize creates and the destructor
 * deletes. A call made while there is an implementation goes straight to it with its arguments
 * unchanged; otherwise the caller gets a fixed answer: kFailure for a status, false for a query,
 * an empty string for a text. Status codes come back as the implementation gave them, except in
 * initialize, which reduces them to 0 or kFailure, and in hash, which passes a pointer out through
 * its parameter. The only state is the implementation pointer, so initialize has to come before
 * any call that is to do real work.
 */
#include "MMSFunc/mmsf_SceneItem.h"

#include <new>

#include "MMSFunc/config/mmsf_SceneItemImplForZQ.h"
#include "MMSFunc/mmsf_Internal.h"

namespace MMSFUNC {

// Allocates nothing, so building an item cannot fail for lack of an implementation; that failure
// shows up in initialize, which can report it.
SceneItem::SceneItem() : m_Impl(nullptr) {}

// Deleting a null pointer does nothing, so an item that was never initialised can be destroyed
// too.
SceneItem::~SceneItem()
{
    delete m_Impl;
}

// The implementation is created on the first call only; a further call initialises the same object
// again instead of leaking it. When its own initialize fails the object is kept, so later calls
// still reach it and not the fallbacks.
unsigned int SceneItem::initialize(FieldCollection& collection, const char* baseDir)
{
    if (m_Impl == nullptr) {
        // The nothrow form turns a failed allocation into null, which becomes kFailure here
        // instead of an exception.
        m_Impl = new (std::nothrow) SceneItemImplForZQ;
        if (m_Impl == nullptr) {
            return kFailure;
        }
    }
    // Only the top bit counts: 0x00000005 from the implementation becomes 0, and 0x80000005
    // becomes 0x80000000.
    return (m_Impl->initialize(collection, baseDir) & kFailure) != 0 ? kFailure : 0;
}

unsigned int SceneItem::store(const char* fileName, const char* number, const char* title, const char* comment,
                              const char* ownerName, unsigned int subscriberId, unsigned int factor,
                              ExternalOutput* output, const ExternalInput* input)
{
    return m_Impl != nullptr
               ? m_Impl->store(fileName, number, title, comment, ownerName, subscriberId, factor, output, input)
               : kFailure;
}

unsigned int SceneItem::recall(const RecallSafe* recallSafe, const Isolate* isolate, const DataHash* hash,
                               unsigned int factor, ExternalOutput* output, const ExternalInput* input)
{
    return m_Impl != nullptr ? m_Impl->recall(recallSafe, isolate, hash, factor, output, input) : kFailure;
}

unsigned int SceneItem::importFromFile(const char* number, const char* path, bool keepCache)
{
    return m_Impl != nullptr ? m_Impl->importFromFile(number, path, keepCache) : kFailure;
}

unsigned int SceneItem::exportScene(std::vector<FieldCache>& out, unsigned int factor)
{
    return m_Impl != nullptr ? m_Impl->exportScene(out, factor) : kFailure;
}

unsigned int SceneItem::importScene(const std::vector<FieldCache>& in, const Isolate* isolate, unsigned int factor,
                                    bool runPlugins, bool sendEvent)
{
    return m_Impl != nullptr ? m_Impl->importScene(in, isolate, factor, runPlugins, sendEvent) : kFailure;
}

// An empty text can also mean that there is no implementation, so callers cannot tell that case
// from a scene without a number.
std::string SceneItem::numberString() const
{
    return m_Impl != nullptr ? m_Impl->numberString() : std::string();
}

std::string SceneItem::fileName() const
{
    return m_Impl != nullptr ? m_Impl->fileName() : std::string();
}

unsigned int SceneItem::changeNumber(const char* number)
{
    return m_Impl != nullptr ? m_Impl->changeNumber(number) : kFailure;
}

unsigned int SceneItem::getInfoPrm(const char* address, const unsigned int* channels, unsigned int channelCount,
                                   JVariant& value, unsigned int subscriberId) const
{
    return m_Impl != nullptr ? m_Impl->getInfoPrm(address, channels, channelCount, value, subscriberId) : kFailure;
}

unsigned int SceneItem::setInfoPrm(const char* address, const unsigned int* channels, unsigned int channelCount,
                                   const JVariant& value, unsigned int subscriberId)
{
    return m_Impl != nullptr ? m_Impl->setInfoPrm(address, channels, channelCount, value, subscriberId) : kFailure;
}

unsigned int SceneItem::setInfoStringPrm(const char* address, const unsigned int* channels,
                                         unsigned int channelCount, const char* text, unsigned int subscriberId)
{
    return m_Impl != nullptr ? m_Impl->setInfoStringPrm(address, channels, channelCount, text, subscriberId)
                             : kFailure;
}

unsigned int SceneItem::exportSceneData(unsigned int fieldIndex, FieldCache& out)
{
    return m_Impl != nullptr ? m_Impl->exportSceneFieldBlockData(fieldIndex, out) : kFailure;
}

unsigned int SceneItem::exportSceneInfoData(FieldCache& out) const
{
    return m_Impl != nullptr ? m_Impl->exportSceneInfoData(out) : kFailure;
}

unsigned int SceneItem::importSceneInfoData(const FieldCache& in)
{
    return m_Impl != nullptr ? m_Impl->importSceneInfoData(in) : kFailure;
}

unsigned int SceneItem::dateTime(FILECACHE::FileAccessor::DateTime& out, bool local) const
{
    return m_Impl != nullptr ? m_Impl->dateTime(out, local) : kFailure;
}

unsigned int SceneItem::flushToFile(unsigned int option)
{
    return m_Impl != nullptr ? m_Impl->flushToFile(option) : kFailure;
}

unsigned int SceneItem::removeFile()
{
    return m_Impl != nullptr ? m_Impl->removeFile() : kFailure;
}

unsigned int SceneItem::removeAndMakeBackup(CATEGORY_OF_FILEOPERATION category)
{
    return m_Impl != nullptr ? m_Impl->removeAndMakeBackup(category) : kFailure;
}

unsigned int SceneItem::clearUndoFile(CATEGORY_OF_FILEOPERATION category)
{
    return m_Impl != nullptr ? m_Impl->clearUndoFile(category) : kFailure;
}

unsigned int SceneItem::swapWithBackup(const std::string& newName, CATEGORY_OF_FILEOPERATION category)
{
    return m_Impl != nullptr ? m_Impl->swapWithBackup(newName, category) : kFailure;
}

unsigned int SceneItem::added()
{
    return m_Impl != nullptr ? m_Impl->added() : kFailure;
}

// Without an implementation the && stops before the call, so `clear` then has no effect.
bool SceneItem::isDirty(unsigned int option, bool clear)
{
    return m_Impl != nullptr && m_Impl->isDirty(option, clear);
}

bool SceneItem::isValid() const
{
    return m_Impl != nullptr && m_Impl->isValid();
}

// An item without implementation answers false and therefore does not count as locked for
// SceneList.
bool SceneItem::isProtected() const
{
    return m_Impl != nullptr && m_Impl->isProtected();
}

bool SceneItem::isCurrentDataCached() const
{
    return m_Impl != nullptr && m_Impl->isCurrentDataCached();
}

unsigned int SceneItem::cacheCurrentData()
{
    return m_Impl != nullptr ? m_Impl->cacheCurrentData() : kFailure;
}

unsigned int SceneItem::uncacheCurrentData()
{
    return m_Impl != nullptr ? m_Impl->uncacheCurrentData() : kFailure;
}

// `*out` is written only on success, so after kFailure the caller's pointer keeps its former
// value. A result of 0 says that there was an implementation to ask; the pointer it returned is
// not checked here.
unsigned int SceneItem::hash(const DataHash** out) const
{
    if (m_Impl == nullptr || out == nullptr) {
        return kFailure;
    }
    *out = m_Impl->hash();
    return 0;
}

} // namespace MMSFUNC
