// The show-file list: the entries of one folder of the storage (project
// files with their information, other files and folders), saving and
// loading projects, and following the folder through its watcher.
#ifndef MMSFUNC_MMSF_FILELIST_H
#define MMSFUNC_MMSF_FILELIST_H

#include <string>
#include <vector>

#include "FileCache/VDir.h"
#include "MMSFunc/mmsf_IFileList.h"
#include "MMSFunc/mmsf_ILibraryActionObserver.h"

namespace MMSFUNC {

class FieldCollection;
class ILibraryListObserver;
class ProjectFile;

class FileList : public IFileList, public FILECACHE::IVDirTreeCallback, public ILibraryActionObserver {
public:
    typedef unsigned int ItemType;
    enum : unsigned int { ITEM_FILE = 0, ITEM_PROJECT = 1, ITEM_FOLDER = 2 };
    static const char* const PROJECT_EXTENSION;  // "zqf"

    class FileItem {
    public:
        FileItem();
        ~FileItem();
        unsigned int set(ItemType type, const std::string& folder, const std::string& name, ProjectFile* projectFile);

        ItemType type;
        std::string name;
        FILECACHE::FileAccessor::DateTime dateTime;
        bool readOnly;
        bool hidden;
        ProjectFile* projectFile;

    private:
        FileItem(const FileItem&) = delete;
        FileItem& operator=(const FileItem&) = delete;
    };

    FileList();
    ~FileList() override;

    unsigned int initialize(const char* name, FieldCollection& collection, const char* basePath,
                            unsigned int itemLimit, bool showHidden, ILibraryListObserver* observer);

    std::string currentDir() const override;
    unsigned int chDir(const char* path, bool flag) override;
    unsigned int makeDir(const char* name) override;
    unsigned int removeDir(const char* name, bool recursive) override;
    unsigned int saveProject(ListItemHandle* saved, const ListItemHandle* replaced, const char* name,
                             const char* comment, const char* owner, volatile bool* stop,
                             FILECACHE::IMBDFObserver* observer, unsigned int writeTag, unsigned int factor) override;
    unsigned int saveProject(const char* folder, const char* name, const char* comment, const char* owner,
                             volatile bool* stop, FILECACHE::IMBDFObserver* observer, unsigned int writeTag,
                             unsigned int factor) override;
    unsigned int load(const ListItemHandle& handle, volatile bool* stop, LoadItemSelector* selector,
                      FILECACHE::IMBDFObserver* observer, unsigned int factor) override;
    unsigned int load(const char* folder, const char* name, volatile bool* stop, LoadItemSelector* selector,
                      FILECACHE::IMBDFObserver* observer, unsigned int factor) override;
    unsigned int beginEditPrm(const ListItemHandle& handle) override;
    unsigned int endEditPrm(const ListItemHandle& handle, const char* name) override;
    unsigned int setInfoPrm(const ListItemHandle& handle, const char* address, const unsigned int* channels,
                            unsigned int channelCount, const JVariant& value, unsigned int factor) override;
    unsigned int setInfoStringPrm(const ListItemHandle& handle, const char* address, const unsigned int* channels,
                                  unsigned int channelCount, const char* text, unsigned int factor) override;
    unsigned int setAttribute(const ListItemHandle& handle, bool readOnly, bool hidden) override;
    unsigned int getAttribute(const ListItemHandle& handle, bool& readOnly, bool& hidden) const override;
    unsigned int copy(const char* fromFolder, const char* name, ListItemHandle& copied, bool move) override;
    unsigned int rename(const ListItemHandle& handle, const char* newName, ListItemHandle& result) override;
    unsigned int remove(const ListItemHandle& handle) override;
    unsigned int itemType(const ListItemHandle& handle) const override;
    std::string fileName(const ListItemHandle& handle) const override;
    unsigned int dateTime(const ListItemHandle& handle, FILECACHE::FileAccessor::DateTime& out,
                          bool local) const override;
    unsigned int getInfoPrm(const ListItemHandle& handle, const char* address, const unsigned int* channels,
                            unsigned int channelCount, JVariant& value, unsigned int factor) const override;
    bool isDirty(const ListItemHandle& handle, unsigned int option, bool clear) override;
    bool isValid(const ListItemHandle& handle) const override;
    ListItemHandle item(unsigned int index) const override;
    ListItemHandle item(const char* name) const override;
    unsigned int size() const override { return static_cast<unsigned int>(m_Items.size()); }
    ListItemHandle lastFileItem() const override { return m_LastItem; }
    unsigned int refresh() override;
    unsigned int cyclicCheck(unsigned int option) override;
    uint32_t onDirStatusChanged(ChangeReason reason, const char* name) override;
    unsigned int notifyLibraryAction(const char* name, LIBRARY_ACTION action, unsigned int factor) override;

    unsigned int itemNum() const;
    unsigned int addItem(FileItem* item, unsigned int* index);
    unsigned int deleteItem(FileItem* item);
    FileItem* makeItem(const FILECACHE::VDirTreeItem* entry);
    std::string getFullPath(const FileItem* item) const;
    unsigned int correctFileName(std::string& name) const;
    static unsigned int correctFileNameSub(std::string& base);
    bool isSameFileNameExistWithExt(const std::string& name) const;

private:
    FileList(const FileList&) = delete;
    FileList& operator=(const FileList&) = delete;

    FileItem* findItem(const ListItemHandle& handle) const;
    int findIndex(const char* name) const;
    ProjectFile* newProjectFile(const char* folder) const;
    void clearItems();
    void rebuildItems();

    FieldCollection* m_Collection;
    FILECACHE::VDir m_Dir;
    std::vector<FileItem*> m_Items;
    ILibraryListObserver* m_Observer;
    ListItemHandle m_LastItem;
    unsigned int m_ItemLimit;
    bool m_ShowHidden;
};

} // namespace MMSFUNC

#endif
