// Virtual directory tree: one folder of the file system below a fixed base
// folder, mirrored as a list of items that follows the disk.
//
// An item (VDirTreeItem) names one file or subfolder and is at the same time
// a handle on it: it opens, reads and writes the file through its own
// FileAccessor and asks the file system for size, attributes and dates on
// every call. A VDir lists the items of its current folder, changes folder
// inside its base, creates, finds, removes, renames, copies and sorts
// entries, and applies the changes its watcher reports when the owner polls
// checkModification(), before telling the owner through IVDirTreeCallback.
//
// By-name operations (remove, rename, copy, deleteEntry, the listing checks)
// match names literally; find/findNext are searches and take wildcard
// patterns ("*" any run of bytes, "?" one byte). No lock: one thread at a
// time.
#ifndef FILECACHE_VDIR_H
#define FILECACHE_VDIR_H

#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "FileCache/FileAccessor.h"
#include "FileCache/FileWatcher.h"
#include "FileCache/VDirTreeCallback.h"

namespace FILECACHE {

class VDirTreeItem {
public:
    enum ItemType : int32_t {
        TYPE_NULL = 0, // names nothing usable; answers as a missing entry
        TYPE_FILE = 1,
        TYPE_DIR = 2,
    };

    VDirTreeItem();
    // A copy names the same entry but is always closed: two items must not
    // own one open file. Assigning onto an open item closes it first.
    VDirTreeItem(const VDirTreeItem& other);
    VDirTreeItem& operator=(const VDirTreeItem& other);
    virtual ~VDirTreeItem();

    // A type outside 0..2, no name, or a file name that FileAccessor refuses
    // make the item null and fail. Otherwise creates the missing parent
    // folders and a missing file (empty) or folder.
    virtual uint32_t initialize(const char* folderPath, ItemType type, const char* name);
    // Files only (0x80000000 for other types): the accessor's operations.
    virtual uint32_t open(FileAccessor::OpenMode mode);
    virtual uint32_t close();
    virtual uint32_t read(void* buffer, uint32_t size, uint32_t* got);
    virtual uint32_t write(const void* buffer, uint32_t size, uint32_t* written);
    virtual uint32_t seek(FileAccessor::SeekOrigin origin, int32_t offset);
    virtual uint32_t tell();
    virtual uint32_t remove(bool recursive);
    // Renames or copies within the same folder.
    virtual uint32_t rename(const char* newName);
    virtual uint32_t copy(const char* newName);
    virtual uint32_t setAttribute(bool readOnly, bool hidden, bool executable);
    // A hook; nothing to do for a plain item.
    virtual uint32_t refresh();

    const char* name() const { return m_name.c_str(); }
    uint32_t path(std::string& out) const;
    uint32_t pathAndName(std::string& out) const;
    ItemType type() const { return m_type; }
    bool isFile() const { return m_type == TYPE_FILE; }
    bool isDir() const { return m_type == TYPE_DIR; }
    bool isNull() const { return m_type == TYPE_NULL; }

    uint32_t size() const;
    bool isReadOnly() const;
    bool isHidden() const;
    bool isExecutable() const;
    uint32_t dateTime(FileAccessor::DateTimeType type, FileAccessor::DateTime* out, bool toLocal) const;
    bool isOpened() const;
    bool isCached() const { return false; }
    std::string extention() const;
    std::string nameWithoutExtention() const;

private:
    std::string fullPath() const;
    std::string siblingPath(const char* name) const;

    std::string m_folderPath;
    ItemType m_type;
    std::string m_name;
    FileAccessor m_accessor;
};

// Makes the item of a file of a given extension (the factory table).
class IVFileFactory {
public:
    virtual ~IVFileFactory() {}
    virtual VDirTreeItem* create() = 0;
};

class VDir : public FW::FileWatchListener {
public:
    enum FindMode : int32_t {
        FIND_ANY = 0,
        FIND_FILE = 1,
        FIND_DIR = 2,
    };
    // Reported by the watcher's users to mean "read the whole folder again".
    static const uint32_t kActionRefresh = 8;

    typedef std::list<VDirTreeItem*> ItemList;
    typedef ItemList::iterator iterator;
    typedef ItemList::const_iterator const_iterator;

    explicit VDir(bool dotEntries);
    ~VDir() override;

    void handleFileAction(FW::WatchID watchId, const std::string& dir, const std::string& filename,
                          FW::Action action) override;
    // Called at the end of every refresh() that could close its folder.
    virtual uint32_t onRefreshed();

    uint32_t setName(const char* name);
    // maxItems 0 fails. The base is normalised and created, the limit
    // becomes maxItems + 2, and the base is read as the current folder. A
    // relative path that normalises to nothing (".", "a/..") is kept as ".",
    // the process's current folder.
    uint32_t setBasePath(const char* path, uint32_t maxItems);
    // Never leaves the base folder.
    uint32_t chDir(const char* dir, bool force);
    uint32_t refresh();
    const char* currentDir() const { return m_currentPath.c_str(); }
    const char* name() const { return m_name.c_str(); }
    const char* basePath() const { return m_basePath.c_str(); }

    uint32_t makeFile(const char* name);
    uint32_t makeDir(const char* name);
    uint32_t addEntry(const char* name);
    uint32_t deleteEntry(const char* name);

    iterator find(FindMode mode, const char* pattern);
    const_iterator find(FindMode mode, const char* pattern) const;
    iterator findNext(FindMode mode, const char* pattern, iterator it);
    const_iterator findNext(FindMode mode, const char* pattern, const_iterator it) const;

    uint32_t itemNum() const { return static_cast<uint32_t>(m_items.size()); }
    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

    uint32_t remove(const char* name, bool recursive);
    uint32_t removeAll(bool recursive);
    uint32_t rename(const char* oldName, const char* newName);
    uint32_t copy(const char* srcName, const char* dstName);
    uint32_t sort(bool ascending);

    uint32_t startWatching(IVDirTreeCallback* callback, bool refreshFirst);
    uint32_t stopWatching();
    bool isWatching() const { return m_watchId != 0; }
    uint32_t checkModification();

    uint32_t clearAllEntry();
    uint32_t dump() const;

    static std::string getExtention(const char* name);
    // Drops empty and "." pieces and resolves ".." against the piece before
    // it; a ".." at the start of a relative path stays, one at the root of an
    // absolute path goes.
    static uint32_t formatPath(std::string& path);
    static bool findModeCheck(const VDirTreeItem* item, FindMode mode);
    static bool wildCardMatching(const char* name, const char* pattern);

private:
    VDir(const VDir&) = delete;
    VDir& operator=(const VDir&) = delete;

    iterator findExact(FindMode mode, const char* name);
    // checkListed false: the caller knows that no item has this name.
    uint32_t addEntry(const char* name, bool checkListed);
    uint32_t makeItem(const char* name, VDirTreeItem::ItemType type, bool checkListed);
    uint32_t removeItem(iterator it, bool recursive);
    bool isInsideBase(const std::string& path) const;
    std::string entryPath(const char* name) const;

    bool m_dotEntries;
    std::string m_name;
    std::string m_basePath;
    std::string m_currentPath;
    uint32_t m_itemLimit;
    IVDirTreeCallback* m_callback;
    std::map<std::string, IVFileFactory*> m_factories;
    ItemList m_items;
    FW::WatchID m_watchId;
    FW::FileWatcher m_watcher;
};

// Opens an item for the length of a scope when it is not open yet.
class VDirTreeItemAutoOpenCloser {
public:
    VDirTreeItemAutoOpenCloser(VDirTreeItem* item, FileAccessor::OpenMode mode);
    ~VDirTreeItemAutoOpenCloser();
    uint32_t errCode() const { return m_errCode; }

private:
    VDirTreeItemAutoOpenCloser(const VDirTreeItemAutoOpenCloser&) = delete;
    VDirTreeItemAutoOpenCloser& operator=(const VDirTreeItemAutoOpenCloser&) = delete;

    bool m_wasOpen;
    VDirTreeItem* m_item;
    uint32_t m_errCode;
};

} // namespace FILECACHE

#endif // FILECACHE_VDIR_H
