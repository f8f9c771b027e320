// The show-file list shared between threads: every operation holds the
// group's recursive mutex ("FileList"); 0x80000002 (or an empty answer)
// while there is no inner list. Between a successful beginEditPrm and its
// endEditPrm the calling thread keeps the mutex. Reports of an inner list
// that has this object as its observer reach the outside observer (set by
// the form that makes its own list) with this list as their list.
#ifndef MMSFUNC_MMSF_EXCLUSIVEFILELIST_H
#define MMSFUNC_MMSF_EXCLUSIVEFILELIST_H

#include "MMSFunc/mmsf_IFileList.h"
#include "MMSFunc/mmsf_ILibraryListObserver.h"

namespace MMSFUNC {

class RecursiveMutex;

class ExclusiveFileList : public IFileList, public ILibraryListObserver {
public:
    ExclusiveFileList();
    ~ExclusiveFileList() override;

    // Over a given list (not owned, it keeps its own observer):
    // 0x80000001 for null, 0x80000002 when initialised already.
    unsigned int initialize(IFileList* list, RecursiveMutex& mutex);

    std::string currentDir() const override;
    unsigned int chDir(const char* path, bool flag) override;
    unsigned int makeDir(const char* name) override;
    unsigned int removeDir(const char* name, bool recursive) override;
    unsigned int saveProject(ListItemHandle* saved, const ListItemHandle* replaced, const char* name, const char* comment, const char* owner, volatile bool* stop, FILECACHE::IMBDFObserver* observer, unsigned int writeTag, unsigned int factor) override;
    unsigned int saveProject(const char* folder, const char* name, const char* comment, const char* owner, volatile bool* stop, FILECACHE::IMBDFObserver* observer, unsigned int writeTag, unsigned int factor) override;
    unsigned int load(const ListItemHandle& handle, volatile bool* stop, LoadItemSelector* selector, FILECACHE::IMBDFObserver* observer, unsigned int factor) override;
    unsigned int load(const char* folder, const char* name, volatile bool* stop, LoadItemSelector* selector, FILECACHE::IMBDFObserver* observer, unsigned int factor) override;
    unsigned int beginEditPrm(const ListItemHandle& handle) override;
    unsigned int endEditPrm(const ListItemHandle& handle, const char* name) override;
    unsigned int setInfoPrm(const ListItemHandle& handle, const char* address, const unsigned int* channels, unsigned int channelCount, const JVariant& value, unsigned int factor) override;
    unsigned int setInfoStringPrm(const ListItemHandle& handle, const char* address, const unsigned int* channels, unsigned int channelCount, const char* text, unsigned int factor) override;
    unsigned int setAttribute(const ListItemHandle& handle, bool readOnly, bool hidden) override;
    unsigned int getAttribute(const ListItemHandle& handle, bool& readOnly, bool& hidden) const override;
    unsigned int copy(const char* fromFolder, const char* name, ListItemHandle& copied, bool move) override;
    unsigned int rename(const ListItemHandle& handle, const char* newName, ListItemHandle& result) override;
    unsigned int remove(const ListItemHandle& handle) override;
    unsigned int itemType(const ListItemHandle& handle) const override;
    std::string fileName(const ListItemHandle& handle) const override;
    unsigned int dateTime(const ListItemHandle& handle, FILECACHE::FileAccessor::DateTime& out, bool local) const override;
    unsigned int getInfoPrm(const ListItemHandle& handle, const char* address, const unsigned int* channels, unsigned int channelCount, JVariant& value, unsigned int factor) const override;
    bool isDirty(const ListItemHandle& handle, unsigned int option, bool clear) override;
    bool isValid(const ListItemHandle& handle) const override;
    ListItemHandle item(unsigned int index) const override;
    ListItemHandle item(const char* name) const override;
    unsigned int size() const override;
    ListItemHandle lastFileItem() const override;
    unsigned int refresh() override;
    unsigned int cyclicCheck(unsigned int option) override;

    unsigned int onSceneListOperated(ISceneList* list, const ListItemHandle& item, LIBRARY_ACTION action,
                                     unsigned int factor) override;
    unsigned int onLibraryListOperated(ILibraryList* list, const ListItemHandle& item, LIBRARY_ACTION action,
                                       unsigned int factor) override;
    unsigned int onFileListOperated(IFileList* list, const ListItemHandle& item, LIBRARY_ACTION action,
                                    unsigned int factor) override;

    ExclusiveFileList(const ExclusiveFileList&) = delete;
    ExclusiveFileList& operator=(const ExclusiveFileList&) = delete;

private:
    static const unsigned int kNotInitialized = 0x80000002u;

    template <class T, class Op>
    T guarded(T idle, Op op) const;

    bool m_OwnsList;
    RecursiveMutex* m_Mutex;
    IFileList* m_List;
    ILibraryListObserver* m_Observer;
};

} // namespace MMSFUNC

#endif
