// Directory watcher: tells a listener which entries of a watched folder were
// added, deleted or modified.
//
// The platform notification only raises a watch's changed flag (on the
// notifier's thread). update(), called by the owner, reads every flagged
// folder again, compares it with the snapshot taken before and reports each
// difference to the listener on the calling thread. Listeners may add and
// remove watches of the same watcher from inside handleFileAction: a removed
// watch gets no further reports and its record lives until update() ends.
//
// A file that is still open for writing is not reported: a new file once
// it was closed after writing (or moved in), a changed one once its writer
// closed it, so nobody reads a file that is still being copied in.
#ifndef FILECACHE_FILEWATCHER_H
#define FILECACHE_FILEWATCHER_H

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "platform/DirChangeNotifier.h"

namespace FW {

typedef uint64_t WatchID;

// Returned by addWatch when no watch could be added.
const WatchID kInvalidWatchID = ~static_cast<WatchID>(0);

namespace Actions {
// Fixed underlying type: listeners also receive codes of their own (such as
// a refresh) through this type.
enum Action : unsigned int {
    Add = 1,
    Delete = 2,
    Modified = 4,
};
}
typedef Actions::Action Action;

class FileWatchListener {
public:
    virtual ~FileWatchListener() {}
    virtual void handleFileAction(WatchID watchId, const std::string& dir, const std::string& filename,
                                  Action action) = 0;
};

struct WatchStruct {
    WatchID m_watchId;
    std::atomic<bool> m_changed; // raised by the notifier thread, cleared by update()
    std::string m_directory;
    FileWatchListener* m_listener;
    PLATFORM::DirStreamId m_stream; // 0 while no notification source runs
    bool m_removed;                 // removed during update(), freed when it ends

    // Entries open for writing, by name: false while created and not yet
    // written, true once written. Filled by the notifier's thread.
    std::mutex m_openMutex;
    std::map<std::string, bool> m_open;

    WatchStruct(WatchID id, const std::string& dir, FileWatchListener* listener)
        : m_watchId(id), m_changed(false), m_directory(dir), m_listener(listener), m_stream(0), m_removed(false)
    {
    }
};

// The notification callback: raises the changed flag of the record it is given.
void myCallback(void* info);
// The entry callback: keeps the record's list of entries open for writing.
void entryCallback(void* info, const char* name, PLATFORM::DirEntryEvent event);

class FileWatcherImpl {
public:
    virtual ~FileWatcherImpl() {}
    virtual WatchID addWatch(const std::string& directory, FileWatchListener* listener) = 0;
    virtual void removeWatch(const std::string& directory) = 0;
    virtual void removeWatch(WatchID watchId) = 0;
    virtual void update() = 0;
    virtual void handleAction(WatchStruct* watch, const std::string& filename, uint64_t action) = 0;
};

// Snapshot-comparing back end. It keeps its historical name; its
// notification source is PLATFORM::DirChangeNotifier.
class FileWatcherOSX : public FileWatcherImpl {
public:
    static const int kMaxWatches = 20;

    class FileWatcherOSXItem {
    public:
        enum ItemAction {
            Unchanged = 0,
            NotSeen = 1,
            New = 2,
            Modified = 3,
        };
        FileWatcherOSXItem();
        ItemAction SetAction(ItemAction action);
        ItemAction GetAction() const;
        bool SetAttribute(const struct stat& attributes);
        bool GetAttribute(struct stat& attributes) const;

    private:
        ItemAction m_action;
        struct stat m_attributes;
    };

    typedef std::map<std::string, FileWatcherOSXItem> Snapshot;

    FileWatcherOSX();
    ~FileWatcherOSX() override;

    WatchID addWatch(const std::string& directory, FileWatchListener* listener) override;
    void removeWatch(const std::string& directory) override;
    void removeWatch(WatchID watchId) override;
    void update() override;
    void handleAction(WatchStruct* watch, const std::string& filename, uint64_t action) override;

private:
    struct Report {
        std::string name;
        Action action;
    };

    FileWatcherOSX(const FileWatcherOSX&) = delete;
    FileWatcherOSX& operator=(const FileWatcherOSX&) = delete;

    void findNextSlot(int after);
    void startStream(WatchStruct* watch);
    void stopStream(WatchStruct* watch);
    void checkDir(Snapshot& snapshot, WatchStruct& watch, std::vector<Report>& reports);
    static bool isBeingWritten(const std::map<std::string, bool>& open, const std::string& dir,
                               const std::string& name);
    static void refreshDir(Snapshot& snapshot, const std::string& dir);
    static bool readAttributes(const std::string& dir, const char* name, struct stat& out);

    std::map<WatchID, WatchStruct*> m_watches;
    bool m_slotInUse[kMaxWatches];
    int32_t m_watchCount;
    int32_t m_nextSlot;
    Snapshot m_snapshots[kMaxWatches];
    int m_updateDepth;
    std::vector<WatchStruct*> m_retired; // removed while update() was running
};

class FileWatcher {
public:
    FileWatcher();
    virtual ~FileWatcher();

    // The watch id, or kInvalidWatchID when the watcher is full.
    WatchID addWatch(const std::string& directory, FileWatchListener* listener);
    void removeWatch(const std::string& directory);
    void removeWatch(WatchID watchId);
    void update();

private:
    FileWatcher(const FileWatcher&) = delete;
    FileWatcher& operator=(const FileWatcher&) = delete;

    FileWatcherImpl* m_impl; // null only when it could not be allocated
};

} // namespace FW

#endif // FILECACHE_FILEWATCHER_H
