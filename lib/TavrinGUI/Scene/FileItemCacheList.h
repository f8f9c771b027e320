// One folder of the storage medium as the save/load screens list it, and
// the file operations they call; every read and change goes to the show-file
// list, saving, loading and changing folder to the device-control thread.
#ifndef TAVRINGUI_SCENE_FILEITEMCACHELIST_H
#define TAVRINGUI_SCENE_FILEITEMCACHELIST_H

#include <QObject>

#include <string>
#include <vector>

#include "TavrinGUI/Scene/ItemCacheList.h"
#include "TavrinGUI/Scene/ItemCacheRecords.h"

namespace MMSFUNC {
class LoadItemSelectorForZQ;
}

namespace TAVRIN {

// The text up to its last "."; the whole text without one.
std::string ExtractPathWithoutExt(const std::string& path);

// The rows are the base vector itself, so an index passed to changeProtect() or load() is a
// position in the current order and goes stale with sort() or reload(). Overloads that take a
// record or a handle do not depend on the position.
class FileItemCacheList : public QObject, public ItemCacheListT<FileItemCache> {
    Q_OBJECT
public:
    // Starts at 1 because sortKey() returns 0 for an empty history.
    enum SortKey : unsigned int { SORT_TYPE = 1, SORT_NAME = 2, SORT_COMMENT = 3, SORT_TIMESTAMP = 4, SORT_LOCK = 5 };

    FileItemCacheList(QObject* owner, unsigned int count, DateTypeEnum dateType, TimeTypeEnum timeType);

    // One place for each SortKey. Pushing a key first removes its older entry, so with these five
    // keys no other key is ever pushed out.
    unsigned int sortHistoryMax() const override { return 5; }
    int sortCore(unsigned int key, bool reverse, const FileItemCache& a, const FileItemCache& b,
                 bool primary) const override;
    unsigned int getSortModeEnum() const;

    // Sets the flag and nothing else. After an unmount the old rows remain until reload() clears
    // them, and that call returns kFail.
    void setMounted(bool mounted) { m_mounted = mounted; }
    bool mounted() const { return m_mounted; }
    const JVariant& currentDir() const { return m_currentDir; }
    JVariant actualCurrentDir() const;
    // Always returns 0; without a medium or a list it stores an empty path.
    unsigned int updateCurrentDir();
    unsigned int changeCurrentDir(const char* path);
    bool isRootDir() const;
    bool isCurrentDir(const char* name) const;
    bool isParentDir(const char* name) const;
    // Entries kept off the page. They have no owner list set and take no part in sort(), but the
    // member isExist() does find them.
    const std::vector<FileItemCache>& hiddenItems() const { return m_hidden; }

    unsigned int reload(MMSFUNC::ListItemHandle& newItem);
    bool isExist(const char* name, FileItemCache::TypeNum type, FileItemCache& out) const;
    unsigned int changeProtect(unsigned int index, bool protect);
    unsigned int load(unsigned int index, MMSFUNC::LoadItemSelectorForZQ* selector);

    static JVariant makeUniqueID(const MMSFUNC::ListItemHandle& handle);
    static JVariant makeUniqueID(const FileItemCache& item);
    // Whether the current folder of the medium holds the name, compared
    // without regard to case as FAT and exFAT do.
    static bool isExist(const char* name, FileItemCache::TypeNum type, MMSFUNC::ListItemHandle& out,
                        bool* isProtected);
    // Null and empty texts give false.
    static bool isStartFromDot(const char* text);
    static unsigned int save(const char* name, const char* comment);
    static unsigned int update(const MMSFUNC::ListItemHandle& handle, const char* name, const char* comment);
    static unsigned int changeNameComment(const MMSFUNC::ListItemHandle& handle, const char* name,
                                          const char* comment);
    static unsigned int rename(const MMSFUNC::ListItemHandle& handle, const char* name);
    static unsigned int makeDir(const char* name);
    static unsigned int remove(const FileItemCache& item);
    static unsigned int load(const FileItemCache& item, MMSFUNC::LoadItemSelectorForZQ* selector);
    static unsigned int splitString(std::vector<std::string>& parts, const std::string& text,
                                    const std::string& separator);
    static std::string formatPath(std::string path);

    // These follow the sort's convention: positive when a goes first, 0 for a tie. They know only
    // the ascending order; sortCore() swaps the arguments for the reverse.
    int compareByJVariantStr(const JVariant& a, const JVariant& b) const;
    int compareByUniqueID(const FileItemCache& a, const FileItemCache& b) const;
    int compareByName(const FileItemCache& a, const FileItemCache& b) const;
    int compareByComment(const FileItemCache& a, const FileItemCache& b) const;
    int compareByType(const FileItemCache& a, const FileItemCache& b) const;
    int compareByTimestamp(const FileItemCache& a, const FileItemCache& b) const;
    int compareByLock(const FileItemCache& a, const FileItemCache& b) const;

private:
    // Path as of the last updateCurrentDir(), empty before the first one.
    JVariant m_currentDir;
    // Rebuilt together with the visible rows. reload() needs its old content to recognise hidden
    // entries it has already seen.
    std::vector<FileItemCache> m_hidden;
    bool m_mounted;
    // The product's storage path after formatPath(), thus without a trailing slash.
    std::string m_rootDir;
};

}  // namespace TAVRIN

#endif
