// A scene bank shared between threads: every list operation (cyclicCheck
// with its folder reports included) holds the group's recursive mutex
// ("SceneList", shared by both banks), and the list's reports reach the
// outside observer with this list as their list. A recall tells the
// observer of its begin and end with the mutex released, and looks the
// scene up again afterwards since another thread may have removed it.
#ifndef MMSFUNC_MMSF_EXCLUSIVESCENELIST_H
#define MMSFUNC_MMSF_EXCLUSIVESCENELIST_H

#include "MMSFunc/mmsf_ExclusiveGuard.h"
#include "MMSFunc/mmsf_ILibraryListObserver.h"
#include "MMSFunc/mmsf_SceneList.h"

namespace MMSFUNC {

class ExclusiveSceneList : public SceneList, public ILibraryListObserver {
public:
    ExclusiveSceneList();
    ~ExclusiveSceneList() override;

    // 0x80000002 when initialised already; else the base's result (the
    // observer is kept only when that is not negative).
    unsigned int initialize(const char* name, RecursiveMutex* mutex, FieldCollection& collection, MMS::IField* field,
                            MMS::IField* sceneField, const char* basePath, unsigned int itemLimit,
                            ILibraryListObserver* observer);

    unsigned int store(const char* number, const char* title, const char* comment, const char* owner,
                       unsigned int subscriberId, unsigned int factor, ExternalOutput* output,
                       const ExternalInput* input) override;
    // 0x8000000A when the handle names no scene, also when it vanished
    // between the lookup and the recall.
    unsigned int recall(const ListItemHandle& handle, unsigned int factor, ExternalOutput* output,
                        const ExternalInput* input) override;
    unsigned int refreshFilterCache(const ExternalInput* input) override;
    ListItemHandle find(const char* number) const override;
    unsigned int changeNumber(const ListItemHandle& handle, const char* number) override;
    unsigned int beginEditPrm(const ListItemHandle& handle) override;
    unsigned int endEditPrm(const ListItemHandle& handle) override;
    unsigned int setInfoPrm(const ListItemHandle& handle, const char* path, const unsigned int* indices,
                            unsigned int count, const JVariant& value, unsigned int subscriberId) override;
    unsigned int setInfoStringPrm(const ListItemHandle& handle, const char* path, const unsigned int* indices,
                                  unsigned int count, const char* text, unsigned int subscriberId) override;
    unsigned int copy(ISceneList& source, const char* sourceNumber, const char* number, bool move) override;
    unsigned int remove(const ListItemHandle& handle) override;
    unsigned int undoForRecall(bool check, unsigned int factor, unsigned int subscriberId) override;
    unsigned int undoForStore(bool check, unsigned int factor) override;
    unsigned int lastOperation() const override;
    unsigned int undoForRemove(bool check, unsigned int factor) override;
    unsigned int undoForCopy(bool check, unsigned int factor) override;
    unsigned int lastFileOperation() const override;
    unsigned int exportSceneData(const ListItemHandle& handle, unsigned int fieldIndex, FieldCache& out) override;
    unsigned int exportSceneInfoData(const ListItemHandle& handle, FieldCache& out) override;
    unsigned int importSceneInfoData(const ListItemHandle& handle, const FieldCache& in) override;
    unsigned int refreshGlobalPasteCache(bool flag) override;
    unsigned int globalPaste(const ListItemHandle& handle) override;
    std::string fileName(const ListItemHandle& handle) const override;
    unsigned int dateTime(const ListItemHandle& handle, FILECACHE::FileAccessor::DateTime& out,
                          bool local) const override;
    unsigned int getInfoPrm(const ListItemHandle& handle, const char* path, const unsigned int* indices,
                            unsigned int count, JVariant& value, unsigned int subscriberId) const override;
    bool isDirty(const ListItemHandle& handle, unsigned int option, bool clear) override;
    bool isValid(const ListItemHandle& handle) const override;
    std::string currentDir() const override;
    std::string numberString(const ListItemHandle& handle) const override;
    ListItemHandle item(unsigned int position) const override;
    unsigned int size() const override;
    ListItemHandle lastSceneItem() const override;
    bool isCurrentDataCached(const ListItemHandle& handle) const override;
    unsigned int cacheCurrentData(const ListItemHandle& handle) override;
    unsigned int uncacheCurrentData(const ListItemHandle& handle) override;
    unsigned int compensateSceneItem(unsigned int index) override;
    unsigned int compensateMMS() override;
    unsigned int refresh() override;
    unsigned int cyclicCheck(unsigned int option) override;
    unsigned int startCheck() override;
    unsigned int stopCheck() override;
    unsigned int clearAllItems(bool keepList) override;
    // Unguarded: the console's banks decide.
    bool isOperatable() const override { return true; }

    unsigned int onSceneListOperated(ISceneList* list, const ListItemHandle& item, LIBRARY_ACTION action,
                                     unsigned int factor) override;
    unsigned int onLibraryListOperated(ILibraryList* list, const ListItemHandle& item, LIBRARY_ACTION action,
                                       unsigned int factor) override;
    unsigned int onFileListOperated(IFileList* list, const ListItemHandle& item, LIBRARY_ACTION action,
                                    unsigned int factor) override;

    // The scene item of a handle stays the unguarded lookup of the list.
    using SceneList::item;

private:
    ExclusiveGuard m_Guard;
    ILibraryListObserver* m_OuterObserver;
};

} // namespace MMSFUNC

#endif
