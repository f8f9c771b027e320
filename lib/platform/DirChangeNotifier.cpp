/*
 * Turns raw inotify records into callbacks for registered folders. Streams are kept by id, and a
 * second table maps each watch descriptor to its users, because inotify hands out one descriptor
 * per folder however often it is added. The reader thread polls, then reads and interprets records
 * under m_mutex, collects the ids of touched streams and calls each of them once; flush() does the
 * same on its caller's thread. A stream whose folder cannot be watched stays registered with topWd
 * at -1 and is tried again from the loop. Where both locks are taken, m_lifeMutex comes before
 * m_mutex.
 */
#include "platform/DirChangeNotifier.h"

#include <chrono>
#include <cstring>

#include <dirent.h>
#include <errno.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PLATFORM {

namespace {

// Everything that changes a folder's entries or their contents. The end of
// a read is watched only to tell its owner that a new, unwritten file was
// let go; it changes nothing.
const uint32_t kWatchMask = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY | IN_ATTRIB |
                            IN_CLOSE_WRITE | IN_CLOSE_NOWRITE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
const uint32_t kEventBits = IN_ALL_EVENTS | IN_UNMOUNT | IN_Q_OVERFLOW | IN_IGNORED;
const uint32_t kSelfGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT;
const int kRetryMs = 500;

bool isSubfolder(const std::string& folder, const struct dirent* entry)
{
    if (entry->d_type == DT_DIR) {
        return true;
    }
    if (entry->d_type != DT_UNKNOWN) {
        return false; // symbolic links lead outside the folder: not followed
    }
    struct stat st;
    std::string full = folder + "/" + entry->d_name;
    return ::lstat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

DirChangeNotifier& DirChangeNotifier::instance()
{
    // Never destroyed: a watcher that outlives static destruction must still
    // find its notifier.
    static DirChangeNotifier* notifier = new DirChangeNotifier();
    return *notifier;
}

DirChangeNotifier::DirChangeNotifier()
    : m_nextId(1), m_inotifyFd(-1), m_wakeFd(-1), m_threadId(std::thread::id()), m_stop(false)
{
}

// The id is atomic because other threads compare it while the reader sets or clears it. A cleared
// id matches no running thread.
bool DirChangeNotifier::onReaderThread() const
{
    return m_threadId.load() == std::this_thread::get_id();
}

uint32_t DirChangeNotifier::addStream(const char* path, DirChangeCallback callback, void* context,
                                      DirStreamId* id, DirEntryCallback entries)
{
    if (id != nullptr) {
        *id = 0;
    }
    if (path == nullptr || path[0] == '\0' || callback == nullptr || id == nullptr) {
        return PLATFORM_E_PARAM;
    }
    // Callbacks run with m_mutex held, and it is not recursive, so going on from one would lock up
    // the reader.
    if (onReaderThread()) {
        return PLATFORM_E_STATE;
    }
    try {
        // Held to the end, so that a parallel removal of the last stream cannot stop the thread
        // between its start and this registration.
        std::lock_guard<std::mutex> life(m_lifeMutex);
        if (!m_thread.joinable()) {
            uint32_t rc = startLocked();
            if (rc != PLATFORM_OK) {
                return rc;
            }
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            DirStreamId newId = m_nextId++;
            Stream& stream = m_streams[newId];
            stream.path = path;
            stream.callback = callback;
            stream.entries = entries;
            stream.context = context;
            stream.topWd = -1;
            // The fields must be filled first: attach() may call the entry callback at once, on
            // this thread and before *id is written. If the folder cannot be watched, the stream
            // is still registered and the call still succeeds.
            attach(newId, stream);
            *id = newId;
        }
        // Let the reader recompute its retry timeout.
        uint64_t one = 1;
        ssize_t written = ::write(m_wakeFd, &one, sizeof(one));
        (void)written;
        return PLATFORM_OK;
    } catch (...) {
        return PLATFORM_E_SYSTEM;
    }
}

// Taking m_mutex waits out a callback that is running, and erasing the stream under it rules out
// another one.
uint32_t DirChangeNotifier::removeStream(DirStreamId id)
{
    if (onReaderThread()) {
        return PLATFORM_E_STATE;
    }
    std::lock_guard<std::mutex> life(m_lifeMutex);
    bool empty = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_streams.find(id);
        if (it == m_streams.end()) {
            return PLATFORM_E_NOTFOUND;
        }
        detach(id, it->second);
        m_streams.erase(it);
        empty = m_streams.empty();
    }
    // The join has to happen after m_mutex is released, because the reader needs that lock to
    // finish its round. m_lifeMutex still keeps a new stream from being added meanwhile.
    if (empty && m_thread.joinable()) {
        stopLocked();
    }
    return PLATFORM_OK;
}

uint32_t DirChangeNotifier::streamCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<uint32_t>(m_streams.size());
}

bool DirChangeNotifier::isRunning()
{
    std::lock_guard<std::mutex> life(m_lifeMutex);
    return m_thread.joinable();
}

// The reader and flush() share the descriptor; reading and handling under one lock keeps records
// in the order in which the kernel queued them.
void DirChangeNotifier::flush()
{
    if (onReaderThread()) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_inotifyFd < 0) {
        return;
    }
    std::set<DirStreamId> toNotify;
    readPending(toNotify);
    notify(toNotify);
}

// The descriptor does not block, so an empty queue makes read() fail and ends the loop. This also
// covers a wake-up whose records flush() has already taken.
void DirChangeNotifier::readPending(std::set<DirStreamId>& toNotify)
{
    alignas(struct inotify_event) char buffer[16 * 1024];
    for (;;) {
        ssize_t got = ::read(m_inotifyFd, buffer, sizeof(buffer));
        if (got <= 0) {
            break;
        }
        handleRecords(buffer, static_cast<size_t>(got), toNotify);
    }
}

void DirChangeNotifier::processEvents(const char* buffer, size_t length)
{
    if (buffer == nullptr || onReaderThread()) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    std::set<DirStreamId> toNotify;
    handleRecords(buffer, length, toNotify);
    notify(toNotify);
}

// Needs m_lifeMutex. On failure whatever was opened is closed and set back to -1, which flush()
// and acquireWd() take as not running.
uint32_t DirChangeNotifier::startLocked()
{
    m_inotifyFd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_inotifyFd < 0) {
        return PLATFORM_E_SYSTEM;
    }
    m_wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_wakeFd < 0) {
        ::close(m_inotifyFd);
        m_inotifyFd = -1;
        return PLATFORM_E_SYSTEM;
    }
    // Left true by the last stop; uncleared, a new thread would leave its loop at once.
    m_stop = false;
    try {
        m_thread = std::thread(&DirChangeNotifier::run, this);
    } catch (...) {
        ::close(m_inotifyFd);
        ::close(m_wakeFd);
        m_inotifyFd = -1;
        m_wakeFd = -1;
        return PLATFORM_E_SYSTEM;
    }
    return PLATFORM_OK;
}

void DirChangeNotifier::stopLocked()
{
    m_stop = true;
    uint64_t one = 1;
    ssize_t written = ::write(m_wakeFd, &one, sizeof(one));
    (void)written;
    m_thread.join();
    // Keeps flush() from reading a descriptor that is being closed. Watch numbers belong to one
    // inotify instance, so the table is emptied with it.
    std::lock_guard<std::mutex> lock(m_mutex);
    ::close(m_inotifyFd);
    ::close(m_wakeFd);
    m_inotifyFd = -1;
    m_wakeFd = -1;
    m_uses.clear();
}

void DirChangeNotifier::run()
{
    m_threadId = std::this_thread::get_id();
    auto lastRetry = std::chrono::steady_clock::now();
    bool detached = false;
    while (!m_stop) {
        struct pollfd fds[2];
        fds[0].fd = m_inotifyFd;
        fds[0].events = POLLIN;
        fds[0].revents = 0;
        fds[1].fd = m_wakeFd;
        fds[1].events = POLLIN;
        fds[1].revents = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            detached = false;
            for (const auto& entry : m_streams) {
                if (entry.second.topWd < 0) {
                    detached = true;
                    break;
                }
            }
        }
        // One detached stream is enough to wake up every 500 ms; otherwise the thread sleeps until
        // a record or a write to m_wakeFd arrives.
        int n = ::poll(fds, 2, detached ? kRetryMs : -1);
        if (n < 0 && errno != EINTR) {
            // Should not happen; avoid spinning if it does.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        if (fds[1].revents & POLLIN) {
            uint64_t value;
            ssize_t got = ::read(m_wakeFd, &value, sizeof(value));
            (void)got;
        }
        if (m_stop) {
            break;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        std::set<DirStreamId> toNotify;
        if (fds[0].revents & POLLIN) {
            readPending(toNotify);
        }
        auto now = std::chrono::steady_clock::now();
        // The gap is measured as well, so that frequent records do not cause a retry on each
        // wake-up: 200 ms after a retry, a record is handled but attach() is not tried.
        if (detached && now - lastRetry >= std::chrono::milliseconds(kRetryMs)) {
            lastRetry = now;
            retryDetached(toNotify);
        }
        notify(toNotify);
    }
    m_threadId = std::thread::id();
}

// If the folder is already watched, inotify returns the same descriptor, and the use is added to
// its list. With one stream on /a and another on /a/b, the descriptor of /a/b has two uses: a
// subfolder of the first and the top of the second.
int DirChangeNotifier::acquireWd(const std::string& path, const Use& use, uint32_t extraMask)
{
    if (m_inotifyFd < 0) {
        return -1;
    }
    int wd = ::inotify_add_watch(m_inotifyFd, path.c_str(), kWatchMask | extraMask);
    if (wd < 0) {
        return -1;
    }
    m_uses[wd].push_back(use);
    return wd;
}

// Takes out one matching use and drops the kernel watch with the last one; sooner, another stream
// sharing the folder would go deaf.
void DirChangeNotifier::releaseUse(int wd, DirStreamId stream, bool top, const std::string& subName)
{
    auto it = m_uses.find(wd);
    if (it == m_uses.end()) {
        return;
    }
    std::vector<Use>& uses = it->second;
    for (size_t i = 0; i < uses.size(); ++i) {
        if (uses[i].stream == stream && uses[i].top == top && uses[i].subName == subName) {
            uses.erase(uses.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    if (uses.empty()) {
        // The watch may already be gone (folder deleted); the error is harmless.
        ::inotify_rm_watch(m_inotifyFd, wd);
        m_uses.erase(it);
    }
}

void DirChangeNotifier::forgetWd(int wd)
{
    // The kernel dropped the watch: nobody may use it any more.
    auto it = m_uses.find(wd);
    if (it == m_uses.end()) {
        return;
    }
    // Copied, since the list is erased here and detach() edits m_uses again.
    std::vector<Use> uses = it->second;
    m_uses.erase(it);
    for (const Use& use : uses) {
        auto st = m_streams.find(use.stream);
        if (st == m_streams.end()) {
            continue;
        }
        Stream& stream = st->second;
        if (use.top) {
            // The stream may have been given a newer watch since; then this one no longer concerns
            // it. With topWd at -1, detach() releases just the subfolders, and the retry loop
            // takes over.
            if (stream.topWd == wd) {
                stream.topWd = -1;
                detach(use.stream, stream);
            }
        } else {
            auto sub = stream.subWds.find(use.subName);
            if (sub != stream.subWds.end() && sub->second == wd) {
                stream.subWds.erase(sub);
            }
        }
    }
}

// The watch is set before the folder is read, so a subfolder made in between is found by the scan,
// by its record or by both; addSub() copes with a repeat.
void DirChangeNotifier::attach(DirStreamId id, Stream& stream)
{
    Use top{id, true, std::string()};
    int wd = acquireWd(stream.path, top, 0);
    if (wd < 0) {
        return; // retried later
    }
    stream.topWd = wd;
    // Whatever was known of the entries may be out of date now.
    tellEntry(stream, "", DIR_ENTRY_UNKNOWN);
    DIR* dir = ::opendir(stream.path.c_str());
    if (dir == nullptr) {
        return;
    }
    while (struct dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) {
            continue;
        }
        if (isSubfolder(stream.path, entry)) {
            addSub(id, stream, entry->d_name);
        }
    }
    ::closedir(dir);
}

void DirChangeNotifier::detach(DirStreamId id, Stream& stream)
{
    for (const auto& sub : stream.subWds) {
        releaseUse(sub.second, id, false, sub.first);
    }
    stream.subWds.clear();
    if (stream.topWd >= 0) {
        int wd = stream.topWd;
        stream.topWd = -1;
        releaseUse(wd, id, true, std::string());
    }
}

void DirChangeNotifier::addSub(DirStreamId id, Stream& stream, const std::string& name)
{
    if (stream.subWds.count(name) != 0) {
        removeSub(id, stream, name); // replaced by another folder of that name
    }
    Use use{id, false, name};
    // A link put in the folder's place is refused instead of followed. A name that is gone by now
    // gets no watch and no entry.
    int wd = acquireWd(stream.path + "/" + name, use, IN_DONT_FOLLOW);
    if (wd >= 0) {
        stream.subWds[name] = wd;
    }
}

void DirChangeNotifier::removeSub(DirStreamId id, Stream& stream, const std::string& name)
{
    auto it = stream.subWds.find(name);
    if (it == stream.subWds.end()) {
        return;
    }
    int wd = it->second;
    stream.subWds.erase(it);
    releaseUse(wd, id, false, name);
}

bool DirChangeNotifier::retryDetached(std::set<DirStreamId>& toNotify)
{
    bool still = false;
    for (auto& entry : m_streams) {
        if (entry.second.topWd >= 0) {
            continue;
        }
        attach(entry.first, entry.second);
        if (entry.second.topWd >= 0) {
            toNotify.insert(entry.first); // whatever happened meanwhile is unknown
        } else {
            still = true;
        }
    }
    return still;
}

void DirChangeNotifier::handleRecords(const char* buffer, size_t length, std::set<DirStreamId>& toNotify)
{
    size_t offset = 0;
    while (offset + sizeof(struct inotify_event) <= length) {
        struct inotify_event head;
        std::memcpy(&head, buffer + offset, sizeof(head));
        // head.len counts the zero padding: a.txt may come as 16 name bytes, which makes a 32-byte
        // record, and strnlen below cuts the name to 5. A record that reaches past the buffer ends
        // the loop.
        size_t recordLength = sizeof(struct inotify_event) + head.len;
        if (recordLength > length - offset) {
            break;
        }
        const char* namePtr = buffer + offset + sizeof(struct inotify_event);
        std::string name(namePtr, strnlen(namePtr, head.len));
        offset += recordLength;

        // An overflow record carries no watch, so it must be handled before the lookup by head.wd.
        if (head.mask & IN_Q_OVERFLOW) {
            // Events were lost: rebuild every stream's watches from the disk
            // and treat every folder as changed.
            for (auto& entry : m_streams) {
                detach(entry.first, entry.second);
                attach(entry.first, entry.second); // tells the entries that they are unknown
                tellEntry(entry.second, "", DIR_ENTRY_UNKNOWN);
                toNotify.insert(entry.first);
            }
            continue;
        }
        auto it = m_uses.find(head.wd);
        if (it == m_uses.end()) {
            continue; // a watch released before its last records were read
        }
        // Copied because the calls below can change or erase the list while it is walked.
        std::vector<Use> uses = it->second;
        // The kernel also sends this after inotify_rm_watch, but releaseUse() has then erased the
        // entry already; reaching this point means the watch ended by itself.
        if (head.mask & IN_IGNORED) {
            forgetWd(head.wd);
            for (const Use& use : uses) {
                if (m_streams.count(use.stream) != 0) {
                    toNotify.insert(use.stream);
                }
            }
            continue;
        }
        // The end of a read changes nothing by itself.
        const bool change = (head.mask & kEventBits & ~IN_CLOSE_NOWRITE) != 0;
        for (const Use& use : uses) {
            auto st = m_streams.find(use.stream);
            if (st == m_streams.end()) {
                continue;
            }
            Stream& stream = st->second;
            if (change) {
                toNotify.insert(use.stream);
            }
            if (use.top) {
                if (stream.topWd != head.wd) {
                    continue;
                }
                if (!(head.mask & IN_ISDIR) && !name.empty()) {
                    tellEntryRecord(stream, name, head.mask);
                }
                if ((head.mask & IN_ISDIR) && !name.empty()) {
                    if (head.mask & (IN_CREATE | IN_MOVED_TO)) {
                        addSub(use.stream, stream, name);
                    } else if (head.mask & (IN_DELETE | IN_MOVED_FROM)) {
                        removeSub(use.stream, stream, name);
                    }
                }
                if (head.mask & kSelfGone) {
                    detach(use.stream, stream); // watched again by path once it is back
                }
            } else if (head.mask & kSelfGone) {
                removeSub(use.stream, stream, use.subName);
            }
        }
    }
}

// A rename inside the folder comes as two records: DIR_ENTRY_GONE for the old name and
// DIR_ENTRY_MOVED_IN for the new one. IN_ATTRIB has no entry event and shows up in the change
// callback alone.
void DirChangeNotifier::tellEntryRecord(const Stream& stream, const std::string& name, uint32_t mask)
{
    if (mask & IN_CREATE) {
        tellEntry(stream, name.c_str(), DIR_ENTRY_CREATED);
    }
    if (mask & IN_MODIFY) {
        tellEntry(stream, name.c_str(), DIR_ENTRY_WRITTEN);
    }
    if (mask & IN_CLOSE_WRITE) {
        tellEntry(stream, name.c_str(), DIR_ENTRY_CLOSED_WRITE);
    }
    if (mask & IN_CLOSE_NOWRITE) {
        tellEntry(stream, name.c_str(), DIR_ENTRY_CLOSED_NOWRITE);
    }
    if (mask & IN_MOVED_TO) {
        tellEntry(stream, name.c_str(), DIR_ENTRY_MOVED_IN);
    }
    if (mask & (IN_DELETE | IN_MOVED_FROM)) {
        tellEntry(stream, name.c_str(), DIR_ENTRY_GONE);
    }
}

void DirChangeNotifier::tellEntry(const Stream& stream, const char* name, DirEntryEvent event)
{
    if (stream.entries != nullptr) {
        stream.entries(stream.context, name, event);
    }
}

// The set holds an id once, so fifty writes read in one batch give a stream a single call.
void DirChangeNotifier::notify(const std::set<DirStreamId>& ids)
{
    for (DirStreamId id : ids) {
        auto it = m_streams.find(id);
        if (it != m_streams.end()) {
            it->second.callback(it->second.context);
        }
    }
}

} // namespace PLATFORM
