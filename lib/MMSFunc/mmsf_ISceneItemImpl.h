// The console family's part of one scene: its file, data, information and
// undo files. A SceneItem forwards every operation to one.
#ifndef MMSFUNC_MMSF_ISCENEITEMIMPL_H
#define MMSFUNC_MMSF_ISCENEITEMIMPL_H

#include <string>
#include <vector>

#include "FileCache/FileAccessor.h"
#include "MMSFunc/mmsf_FileOperation.h"
#include "jlib/JVariant.h"

namespace MMSFUNC {

class DataHash;
class ExternalInput;
class ExternalOutput;
class FieldCache;
class FieldCollection;
class Isolate;
class RecallSafe;

// The object stands for one scene and knows no handles or neighbours: the list has to find the
// scene, pick the filters and pass them in. That is why recall takes here what ISceneList::recall
// leaves out.
class ISceneItemImpl {
public:
    virtual ~ISceneItemImpl() {}
    virtual unsigned int initialize(FieldCollection& collection, const char* baseDir) = 0;
    // input is const and only read, while output is open for the call to write; recall uses the
    // same pair.
    virtual unsigned int store(const char* fileName, const char* number, const char* title, const char* comment,
                               const char* ownerName, unsigned int subscriberId, unsigned int factor,
                               ExternalOutput* output, const ExternalInput* input) = 0;
    // The recall safe, isolate and hash are all const, so one set can serve the recall of several
    // scenes without being changed.
    virtual unsigned int recall(const RecallSafe* recallSafe, const Isolate* isolate, const DataHash* hash,
                                unsigned int factor, ExternalOutput* output, const ExternalInput* input) = 0;
    virtual unsigned int importFromFile(const char* number, const char* path, bool keepCache) = 0;
    // Only references to the vector appear here, so FieldCache can stay incomplete; a caller needs
    // its full definition to create one. importScene takes the same type, so an export can be fed
    // back.
    virtual unsigned int exportScene(std::vector<FieldCache>& out, unsigned int factor) = 0;
    virtual unsigned int importScene(const std::vector<FieldCache>& in, const Isolate* isolate, unsigned int factor,
                                     bool runPlugins, bool sendEvent) = 0;
    virtual std::string numberString() const = 0;
    virtual std::string fileName() const = 0;
    // A pointer, not a copy: it is usable only as long as the object that owns the hash. Its type
    // is the one that recall accepts.
    virtual const DataHash* hash() const = 0;
    virtual unsigned int changeNumber(const char* number) = 0;
    virtual unsigned int dateTime(FILECACHE::FileAccessor::DateTime& out, bool local) const = 0;
    virtual unsigned int getInfoPrm(const char* address, const unsigned int* channels, unsigned int channelCount,
                                    JVariant& value, unsigned int subscriberId) const = 0;
    virtual unsigned int setInfoPrm(const char* address, const unsigned int* channels, unsigned int channelCount,
                                    const JVariant& value, unsigned int subscriberId) = 0;
    virtual unsigned int setInfoStringPrm(const char* address, const unsigned int* channels,
                                          unsigned int channelCount, const char* text, unsigned int subscriberId) = 0;
    virtual unsigned int exportSceneFieldBlockData(unsigned int fieldIndex, FieldCache& out) = 0;
    virtual unsigned int exportSceneInfoData(FieldCache& out) const = 0;
    virtual unsigned int importSceneInfoData(const FieldCache& in) = 0;
    // Separate from the setters, so several changes can go into one write.
    virtual unsigned int flushToFile(unsigned int option) = 0;
    virtual unsigned int removeFile() = 0;
    // The category names the operation that the undo file belongs to, so the same one is needed
    // later to clear it or swap it back. For FILEOPERATION_NONE no undo file is kept.
    virtual unsigned int removeAndMakeBackup(CATEGORY_OF_FILEOPERATION category) = 0;
    virtual unsigned int clearUndoFile(CATEGORY_OF_FILEOPERATION category) = 0;
    // The name is a std::string, unlike the other texts passed in here, so a null pointer must not
    // be given for it.
    virtual unsigned int swapWithBackup(const std::string& newName, CATEGORY_OF_FILEOPERATION category) = 0;
    virtual unsigned int added() = 0;
    virtual bool isDirty(unsigned int option, bool clear) = 0;
    virtual bool isValid() const = 0;
    virtual bool isProtected() const = 0;
    virtual bool isCurrentDataCached() const = 0;
    // Pairs with uncacheCurrentData, with isCurrentDataCached to ask for the state.
    virtual unsigned int cacheCurrentData() = 0;
    virtual unsigned int uncacheCurrentData() = 0;
};

} // namespace MMSFUNC

#endif
