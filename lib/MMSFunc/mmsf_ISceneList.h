// One bank of scenes as its clients see it.
#ifndef MMSFUNC_MMSF_ISCENELIST_H
#define MMSFUNC_MMSF_ISCENELIST_H

#include <string>

#include "FileCache/FileAccessor.h"
#include "MMSFunc/mmsf_ListItemHandle.h"
#include "jlib/JVariant.h"

namespace MMSFUNC {

class ExternalInput;
class ExternalOutput;
class FieldCache;
class SceneItem;

// Scenes are named in two ways: by a number text when storing or copying, and by handle for most
// work on an existing scene. find leads from the first to the second.
class ISceneList {
public:
    virtual ~ISceneList() {}
    // Gives back only a status; to work on the stored scene, get its handle with find or
    // lastSceneItem.
    virtual unsigned int store(const char* number, const char* title, const char* comment, const char* owner,
                               unsigned int subscriberId, unsigned int factor, ExternalOutput* output,
                               const ExternalInput* input) = 0;
    // Takes no recall safe or isolate, so these have to come from the list; refreshFilterCache
    // asks it to renew what it has cached.
    virtual unsigned int recall(const ListItemHandle& handle, unsigned int factor, ExternalOutput* output,
                                const ExternalInput* input) = 0;
    virtual unsigned int refreshFilterCache(const ExternalInput* input) = 0;
    virtual ListItemHandle find(const char* number) const = 0;
    virtual unsigned int changeNumber(const ListItemHandle& handle, const char* number) = 0;
    // Pairs with endEditPrm around calls of the two setters below.
    virtual unsigned int beginEditPrm(const ListItemHandle& handle) = 0;
    virtual unsigned int endEditPrm(const ListItemHandle& handle) = 0;
    virtual unsigned int setInfoPrm(const ListItemHandle& handle, const char* path, const unsigned int* indices,
                                    unsigned int count, const JVariant& value, unsigned int subscriberId) = 0;
    virtual unsigned int setInfoStringPrm(const ListItemHandle& handle, const char* path, const unsigned int* indices,
                                          unsigned int count, const char* text, unsigned int subscriberId) = 0;
    // Both ends are number texts, not handles, and no handle comes back. The source is not const
    // because a move changes it too.
    virtual unsigned int copy(ISceneList& source, const char* sourceNumber, const char* number, bool move) = 0;
    virtual unsigned int remove(const ListItemHandle& handle) = 0;
    // Of the four undo calls only this one takes a subscriberId. Each has a check argument, so
    // look at its value before assuming that a call changes scenes.
    virtual unsigned int undoForRecall(bool check, unsigned int factor, unsigned int subscriberId) = 0;
    virtual unsigned int undoForStore(bool check, unsigned int factor) = 0;
    // Asked apart from lastFileOperation, so the two answers can differ.
    virtual unsigned int lastOperation() const = 0;
    virtual unsigned int undoForRemove(bool check, unsigned int factor) = 0;
    virtual unsigned int undoForCopy(bool check, unsigned int factor) = 0;
    virtual unsigned int lastFileOperation() const = 0;
    virtual unsigned int exportSceneData(const ListItemHandle& handle, unsigned int fieldIndex, FieldCache& out) = 0;
    virtual unsigned int exportSceneInfoData(const ListItemHandle& handle, FieldCache& out) = 0;
    // Takes the same FieldCache type that exportSceneInfoData fills, so one scene's information
    // can be carried over to another.
    virtual unsigned int importSceneInfoData(const ListItemHandle& handle, const FieldCache& in) = 0;
    // globalPaste is told only the target scene, so the selection to paste has to be in the list
    // already; this call renews it.
    virtual unsigned int refreshGlobalPasteCache(bool flag) = 0;
    virtual unsigned int globalPaste(const ListItemHandle& handle) = 0;
    virtual std::string fileName(const ListItemHandle& handle) const = 0;
    virtual unsigned int dateTime(const ListItemHandle& handle, FILECACHE::FileAccessor::DateTime& out,
                                  bool local) const = 0;
    virtual unsigned int getInfoPrm(const ListItemHandle& handle, const char* path, const unsigned int* indices,
                                    unsigned int count, JVariant& value, unsigned int subscriberId) const = 0;
    // Not const, because clear lets the query reset the mark.
    virtual bool isDirty(const ListItemHandle& handle, unsigned int option, bool clear) = 0;
    virtual bool isValid(const ListItemHandle& handle) const = 0;
    virtual std::string currentDir() const = 0;
    virtual std::string numberString(const ListItemHandle& handle) const = 0;
    // Looks up by position and gives a handle; the overload taking a handle gives the scene
    // itself.
    virtual ListItemHandle item(unsigned int position) const = 0;
    virtual unsigned int size() const = 0;
    virtual ListItemHandle lastSceneItem() const = 0;
    // Even a const list hands out a scene that can be changed. The plain pointer passes no
    // ownership by its type, so do not keep it across calls that remove or clear scenes.
    virtual SceneItem* item(const ListItemHandle& handle) const = 0;
    virtual bool isCurrentDataCached(const ListItemHandle& handle) const = 0;
    // Pairs with uncacheCurrentData for the same handle.
    virtual unsigned int cacheCurrentData(const ListItemHandle& handle) = 0;
    virtual unsigned int uncacheCurrentData(const ListItemHandle& handle) = 0;
    virtual unsigned int compensateSceneItem(unsigned int index) = 0;
    virtual unsigned int compensateMMS() = 0;
    virtual unsigned int refresh() = 0;
    virtual unsigned int cyclicCheck(unsigned int option) = 0;
    // Pairs with stopCheck.
    virtual unsigned int startCheck() = 0;
    virtual unsigned int stopCheck() = 0;
    virtual unsigned int clearAllItems(bool keepList) = 0;
    virtual bool isOperatable() const = 0;
    virtual unsigned int clearGarbageFiles() = 0;
};

} // namespace MMSFUNC

#endif
