#include "FileCache/FileWatcher.h"

#include <cstring>
#include <new>

#include <dirent.h>

namespace FW {

void myCallback(void* info)
{
    if (info != nullptr) {
        static_cast<WatchStruct*>(info)->m_changed.store(true);
    }
}

void entryCallback(void* info, const char* name, PLATFORM::DirEntryEvent event)
{
    if (info == nullptr || name == nullptr) {
        return;
    }
    WatchStruct* watch = static_cast<WatchStruct*>(info);
    bool released = false;
    try {
        std::lock_guard<std::mutex> lock(watch->m_openMutex);
        switch (event) {
        case PLATFORM::DIR_ENTRY_CREATED:
            watch->m_open.emplace(name, false);
            break;
        case PLATFORM::DIR_ENTRY_WRITTEN:
            watch->m_open[name] = true;
            break;
        case PLATFORM::DIR_ENTRY_CLOSED_NOWRITE: {
            // A reader lets go; only a new file nobody wrote to is done.
            auto it = watch->m_open.find(name);
            if (it != watch->m_open.end() && !it->second) {
                watch->m_open.erase(it);
                released = true;
            }
            break;
        }
        case PLATFORM::DIR_ENTRY_CLOSED_WRITE:
        case PLATFORM::DIR_ENTRY_MOVED_IN:
        case PLATFORM::DIR_ENTRY_GONE:
            released = watch->m_open.erase(name) != 0;
            break;
        case PLATFORM::DIR_ENTRY_UNKNOWN:
            released = !watch->m_open.empty();
            watch->m_open.clear();
            break;
        }
    } catch (...) {
        // No memory to remember the entry: it is reported as any other.
    }
    if (released) {
        watch->m_changed.store(true);
    }
}

// ---------------------------------------------------------------------------
// FileWatcherOSXItem

FileWatcherOSX::FileWatcherOSXItem::FileWatcherOSXItem() : m_action(Unchanged)
{
    std::memset(&m_attributes, 0, sizeof(m_attributes));
}

FileWatcherOSX::FileWatcherOSXItem::ItemAction FileWatcherOSX::FileWatcherOSXItem::SetAction(ItemAction action)
{
    ItemAction previous = m_action;
    m_action = action;
    return previous;
}

FileWatcherOSX::FileWatcherOSXItem::ItemAction FileWatcherOSX::FileWatcherOSXItem::GetAction() const
{
    return m_action;
}

bool FileWatcherOSX::FileWatcherOSXItem::SetAttribute(const struct stat& attributes)
{
    m_attributes = attributes;
    return true;
}

bool FileWatcherOSX::FileWatcherOSXItem::GetAttribute(struct stat& attributes) const
{
    attributes = m_attributes;
    return true;
}

// ---------------------------------------------------------------------------
// FileWatcherOSX

FileWatcherOSX::FileWatcherOSX() : m_watchCount(0), m_nextSlot(0), m_updateDepth(0)
{
    for (int i = 0; i < kMaxWatches; ++i) {
        m_slotInUse[i] = false;
    }
}

FileWatcherOSX::~FileWatcherOSX()
{
    while (!m_watches.empty()) {
        removeWatch(m_watches.begin()->first);
    }
    for (WatchStruct* watch : m_retired) {
        delete watch;
    }
}

void FileWatcherOSX::findNextSlot(int after)
{
    for (int step = 1; step < kMaxWatches; ++step) {
        int slot = (after + step) % kMaxWatches;
        if (!m_slotInUse[slot]) {
            m_nextSlot = slot;
            return;
        }
    }
}

void FileWatcherOSX::startStream(WatchStruct* watch)
{
    PLATFORM::DirStreamId id = 0;
    if (PLATFORM::DirChangeNotifier::instance().addStream(watch->m_directory.c_str(), myCallback, watch, &id,
                                                          entryCallback) == PLATFORM_OK) {
        watch->m_stream = id;
    }
}

void FileWatcherOSX::stopStream(WatchStruct* watch)
{
    if (watch->m_stream != 0) {
        // Synchronous: once this returns the callback no longer touches the record.
        PLATFORM::DirChangeNotifier::instance().removeStream(watch->m_stream);
        watch->m_stream = 0;
    }
}

WatchID FileWatcherOSX::addWatch(const std::string& directory, FileWatchListener* listener)
{
    if (m_watchCount >= kMaxWatches) {
        return kInvalidWatchID;
    }
    const int slot = m_nextSlot;
    const WatchID id = static_cast<WatchID>(slot) + 1;
    WatchStruct* watch = new WatchStruct(id, directory, listener);
    try {
        m_watches[id] = watch;
    } catch (...) {
        delete watch;
        throw;
    }
    // Notifications first, snapshot second: a change in between raises the
    // flag and is found by the next update().
    startStream(watch);
    try {
        refreshDir(m_snapshots[slot], directory);
    } catch (...) {
        stopStream(watch);
        m_snapshots[slot].clear();
        m_watches.erase(id);
        delete watch;
        throw;
    }
    m_slotInUse[slot] = true;
    ++m_watchCount;
    if (m_watchCount < kMaxWatches) {
        findNextSlot(slot);
    }
    return id;
}

void FileWatcherOSX::removeWatch(const std::string& directory)
{
    for (const auto& entry : m_watches) {
        if (entry.second->m_directory == directory) {
            removeWatch(entry.first);
            return;
        }
    }
}

void FileWatcherOSX::removeWatch(WatchID watchId)
{
    auto it = m_watches.find(watchId);
    if (it == m_watches.end()) {
        return;
    }
    WatchStruct* watch = it->second;
    m_watches.erase(it);
    const int slot = static_cast<int>(watchId - 1);
    stopStream(watch);
    m_slotInUse[slot] = false;
    m_snapshots[slot].clear();
    --m_watchCount;
    if (m_slotInUse[m_nextSlot]) {
        findNextSlot(m_nextSlot);
    }
    if (m_updateDepth > 0) {
        // update() may still hold the record: free it when update() ends.
        watch->m_removed = true;
        watch->m_listener = nullptr;
        m_retired.push_back(watch);
    } else {
        delete watch;
    }
}

void FileWatcherOSX::update()
{
    struct DepthGuard {
        FileWatcherOSX& owner;
        explicit DepthGuard(FileWatcherOSX& o) : owner(o) { ++owner.m_updateDepth; }
        ~DepthGuard()
        {
            if (--owner.m_updateDepth == 0) {
                for (WatchStruct* watch : owner.m_retired) {
                    delete watch;
                }
                owner.m_retired.clear();
            }
        }
    } guard(*this);

    // Listeners may change the watch table while we report: walk a copy.
    std::vector<WatchStruct*> watches;
    watches.reserve(m_watches.size());
    for (const auto& entry : m_watches) {
        watches.push_back(entry.second);
    }
    for (WatchStruct* watch : watches) {
        if (watch->m_removed) {
            continue;
        }
        if (watch->m_stream == 0) {
            // No notification source: try again, and compare every time until one runs.
            startStream(watch);
            watch->m_changed = true;
        }
        if (!watch->m_changed.exchange(false)) {
            continue;
        }
        std::vector<Report> reports;
        checkDir(m_snapshots[watch->m_watchId - 1], *watch, reports);
        for (const Report& report : reports) {
            if (watch->m_removed) {
                break;
            }
            handleAction(watch, report.name, report.action);
        }
    }
}

void FileWatcherOSX::handleAction(WatchStruct* watch, const std::string& filename, uint64_t action)
{
    if (watch != nullptr && watch->m_listener != nullptr) {
        watch->m_listener->handleFileAction(watch->m_watchId, watch->m_directory, filename,
                                            static_cast<Action>(action));
    }
}

bool FileWatcherOSX::readAttributes(const std::string& dir, const char* name, struct stat& out)
{
    std::string path = dir + "/" + name;
    if (::stat(path.c_str(), &out) != 0) {
        std::memset(&out, 0, sizeof(out));
        return false;
    }
    return true;
}

bool FileWatcherOSX::isBeingWritten(const std::map<std::string, bool>& open, const std::string& dir,
                                    const std::string& name)
{
    auto it = open.find(name);
    if (it == open.end()) {
        return false;
    }
    if (it->second) {
        return true;
    }
    // Created and not written: a link or a special file is never written,
    // and a second name of an existing file is complete already.
    struct stat attributes;
    const std::string path = dir + "/" + name;
    return ::lstat(path.c_str(), &attributes) == 0 && S_ISREG(attributes.st_mode) && attributes.st_nlink == 1;
}

void FileWatcherOSX::checkDir(Snapshot& snapshot, WatchStruct& watch, std::vector<Report>& reports)
{
    const std::string& dir = watch.m_directory;
    struct Entry {
        std::string name;
        struct stat attributes;
        bool readable;
    };
    std::vector<Entry> entries;
    DIR* folder = ::opendir(dir.c_str());
    if (folder == nullptr) {
        return;
    }
    try {
        while (struct dirent* entry = ::readdir(folder)) {
            Entry seen;
            seen.name = entry->d_name;
            seen.readable = readAttributes(dir, entry->d_name, seen.attributes);
            entries.push_back(seen);
        }
    } catch (...) {
        ::closedir(folder);
        throw;
    }
    ::closedir(folder);

    // Every entry listed above had its records queued before the listing:
    // handle them now, so that what is open for writing is known for each.
    if (watch.m_stream != 0) {
        PLATFORM::DirChangeNotifier::instance().flush();
    }
    std::map<std::string, bool> open;
    {
        std::lock_guard<std::mutex> lock(watch.m_openMutex);
        open = watch.m_open;
    }

    for (auto& entry : snapshot) {
        entry.second.SetAction(FileWatcherOSXItem::NotSeen);
    }
    for (const Entry& entry : entries) {
        auto it = snapshot.find(entry.name);
        const bool writing = !open.empty() && isBeingWritten(open, dir, entry.name);
        if (it == snapshot.end()) {
            if (writing) {
                continue; // added once its writer is done
            }
            // An entry whose attributes cannot be read is kept with zeroed
            // ones, so a later successful read reports it modified.
            FileWatcherOSXItem item;
            item.SetAction(FileWatcherOSXItem::New);
            item.SetAttribute(entry.attributes);
            snapshot.emplace(entry.name, item);
            continue;
        }
        struct stat kept;
        it->second.GetAttribute(kept);
        const struct stat& now = entry.attributes;
        bool later = false;
        if (entry.readable && !writing) {
            later = kept.st_mtim.tv_sec < now.st_mtim.tv_sec ||
                    (kept.st_mtim.tv_sec == now.st_mtim.tv_sec && kept.st_mtim.tv_nsec < now.st_mtim.tv_nsec);
        }
        if (later) {
            it->second.SetAction(FileWatcherOSXItem::Modified);
            it->second.SetAttribute(now);
        } else {
            it->second.SetAction(FileWatcherOSXItem::Unchanged);
        }
    }

    for (auto it = snapshot.begin(); it != snapshot.end();) {
        if (it->second.GetAction() == FileWatcherOSXItem::NotSeen) {
            reports.push_back(Report{it->first, Actions::Delete});
            it = snapshot.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& entry : snapshot) {
        if (entry.second.GetAction() == FileWatcherOSXItem::New) {
            reports.push_back(Report{entry.first, Actions::Add});
        } else if (entry.second.GetAction() == FileWatcherOSXItem::Modified) {
            reports.push_back(Report{entry.first, Actions::Modified});
        }
        entry.second.SetAction(FileWatcherOSXItem::Unchanged);
    }
}

void FileWatcherOSX::refreshDir(Snapshot& snapshot, const std::string& dir)
{
    snapshot.clear();
    DIR* folder = ::opendir(dir.c_str());
    if (folder == nullptr) {
        return;
    }
    try {
        while (struct dirent* entry = ::readdir(folder)) {
            struct stat attributes;
            readAttributes(dir, entry->d_name, attributes);
            FileWatcherOSXItem item;
            item.SetAttribute(attributes);
            snapshot[entry->d_name] = item;
        }
    } catch (...) {
        ::closedir(folder);
        throw;
    }
    ::closedir(folder);
}

// ---------------------------------------------------------------------------
// FileWatcher

FileWatcher::FileWatcher() : m_impl(new (std::nothrow) FileWatcherOSX())
{
}

FileWatcher::~FileWatcher()
{
    delete m_impl;
}

WatchID FileWatcher::addWatch(const std::string& directory, FileWatchListener* listener)
{
    return m_impl != nullptr ? m_impl->addWatch(directory, listener) : kInvalidWatchID;
}

void FileWatcher::removeWatch(const std::string& directory)
{
    if (m_impl != nullptr) {
        m_impl->removeWatch(directory);
    }
}

void FileWatcher::removeWatch(WatchID watchId)
{
    if (m_impl != nullptr) {
        m_impl->removeWatch(watchId);
    }
}

void FileWatcher::update()
{
    if (m_impl != nullptr) {
        m_impl->update();
    }
}

} // namespace FW
