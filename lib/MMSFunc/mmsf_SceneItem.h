// One scene of a bank: a scene file with its number, information and
// cached data. Forwards to the console family's implementation, made by
// initialize; without one, results are 0x80000000, queries false and
// texts empty.
#ifndef MMSFUNC_MMSF_SCENEITEM_H
#define MMSFUNC_MMSF_SCENEITEM_H

#include "MMSFunc/mmsf_ISceneItemImpl.h"

namespace MMSFUNC {

// Holds its implementation through a plain owning pointer, which is why the class cannot be
// copied. SceneList creates these items on the heap and deletes them itself.
class SceneItem {
public:
    SceneItem();
    virtual ~SceneItem();

    // Has to succeed before the other calls can do anything; it may be called again on the same
    // item.
    unsigned int initialize(FieldCollection& collection, const char* baseDir);
    unsigned int store(const char* fileName, const char* number, const char* title, const char* comment,
                       const char* ownerName, unsigned int subscriberId, unsigned int factor, ExternalOutput* output,
                       const ExternalInput* input);
    // SceneList passes either both filters or two null pointers, the latter when neither filter is
    // in use.
    unsigned int recall(const RecallSafe* recallSafe, const Isolate* isolate, const DataHash* hash,
                        unsigned int factor, ExternalOutput* output, const ExternalInput* input);
    // SceneList uses this both to load a new item and to read a changed file again; in the second
    // case it passes the item's own numberString back, so that the number is kept.
    unsigned int importFromFile(const char* number, const char* path, bool keepCache);
    unsigned int exportScene(std::vector<FieldCache>& out, unsigned int factor);
    unsigned int importScene(const std::vector<FieldCache>& in, const Isolate* isolate, unsigned int factor,
                             bool runPlugins, bool sendEvent);
    std::string numberString() const;
    std::string fileName() const;
    unsigned int changeNumber(const char* number);
    unsigned int getInfoPrm(const char* address, const unsigned int* channels, unsigned int channelCount,
                            JVariant& value, unsigned int subscriberId) const;
    unsigned int setInfoPrm(const char* address, const unsigned int* channels, unsigned int channelCount,
                            const JVariant& value, unsigned int subscriberId);
    unsigned int setInfoStringPrm(const char* address, const unsigned int* channels, unsigned int channelCount,
                                  const char* text, unsigned int subscriberId);
    unsigned int exportSceneData(unsigned int fieldIndex, FieldCache& out);
    unsigned int exportSceneInfoData(FieldCache& out) const;
    unsigned int importSceneInfoData(const FieldCache& in);
    unsigned int dateTime(FILECACHE::FileAccessor::DateTime& out, bool local) const;
    unsigned int flushToFile(unsigned int option);
    unsigned int removeFile();
    unsigned int removeAndMakeBackup(CATEGORY_OF_FILEOPERATION category);
    unsigned int clearUndoFile(CATEGORY_OF_FILEOPERATION category);
    // SceneList chooses `newName` beforehand and reads fileName again afterwards to update the
    // slot.
    unsigned int swapWithBackup(const std::string& newName, CATEGORY_OF_FILEOPERATION category);
    unsigned int added();
    // Not const, since the query can also reset the state it reports when `clear` is set.
    bool isDirty(unsigned int option, bool clear);
    bool isValid() const;
    bool isProtected() const;
    bool isCurrentDataCached() const;
    unsigned int cacheCurrentData();
    unsigned int uncacheCurrentData();
    // 0x80000000 without implementation or for a null out pointer.
    unsigned int hash(const DataHash** out) const;

    // A copy would share m_Impl, and both destructors would delete it.
    SceneItem(const SceneItem&) = delete;
    SceneItem& operator=(const SceneItem&) = delete;

private:
    // Owned; null until initialize has created it.
    ISceneItemImpl* m_Impl;
};

} // namespace MMSFUNC

#endif
