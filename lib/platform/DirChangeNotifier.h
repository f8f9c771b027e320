// Folder change notification over Linux inotify.
//
// A stream watches one folder and its direct subfolders and calls its
// callback whenever anything in them may have changed; it says nothing about
// what changed (the caller compares the folder itself). One process-wide
// reader thread serves every stream; it exists, with its two descriptors,
// only while at least one stream is registered.
//
// A stream may also ask what happens to the entries of its own folder
// (created, written, closed after writing, moved in, gone), so that its
// owner can tell a file that is still being written from a finished one.
//
// Callbacks run on the reader thread (or on the thread that calls flush)
// with the notifier's lock held, so they must stay short (raise a flag) and
// must not add or remove streams (such a call from the reader thread is
// refused with PLATFORM_E_STATE). Once removeStream has returned, the
// stream's callbacks are neither running nor called again, so their context
// may be freed.
#ifndef PLATFORM_DIRCHANGENOTIFIER_H
#define PLATFORM_DIRCHANGENOTIFIER_H

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#define PLATFORM_OK          0x00000000u
#define PLATFORM_E_SYSTEM    0x80000001u /* inotify, eventfd or thread could not be had */
#define PLATFORM_E_PARAM     0x80000002u /* null or empty argument */
#define PLATFORM_E_STATE     0x80000004u /* called from inside a stream callback */
#define PLATFORM_E_NOTFOUND  0x80000007u /* no stream with that id */

namespace PLATFORM {

typedef void (*DirChangeCallback)(void* context);
typedef uint64_t DirStreamId; // 0 is never a stream

// What one record says about an entry (not a subfolder) of the stream's own
// folder.
enum DirEntryEvent : uint32_t {
    DIR_ENTRY_CREATED = 1,       // a new name
    DIR_ENTRY_WRITTEN = 2,       // data written (or cut)
    DIR_ENTRY_CLOSED_WRITE = 3,  // closed after being open for writing
    DIR_ENTRY_CLOSED_NOWRITE = 4, // closed after being open for reading only
    DIR_ENTRY_MOVED_IN = 5,      // renamed into the folder or inside it
    DIR_ENTRY_GONE = 6,          // deleted or renamed away
    DIR_ENTRY_UNKNOWN = 7,       // records were lost or the folder was watched anew; the name is empty
};
typedef void (*DirEntryCallback)(void* context, const char* name, DirEntryEvent event);

class DirChangeNotifier {
public:
    static DirChangeNotifier& instance();

    // Registers a stream on the folder. A folder that cannot be watched yet
    // (missing, watch limit reached) is retried about twice a second; the
    // callback runs once it could be attached.
    uint32_t addStream(const char* path, DirChangeCallback callback, void* context, DirStreamId* id,
                       DirEntryCallback entries = nullptr);
    uint32_t removeStream(DirStreamId id);

    // Handles every record the kernel holds now, on the calling thread: a
    // change made before the call has reached the callbacks when it
    // returns. Does nothing on the reader thread or while nothing is
    // watched.
    void flush();

    uint32_t streamCount();
    bool isRunning();

    // Handles raw inotify records as read from the descriptor. The reader
    // thread feeds it; tests use it to replay records such as a queue
    // overflow. Must not be called from a callback.
    void processEvents(const char* buffer, size_t length);

private:
    struct Use {
        DirStreamId stream;
        bool top;
        std::string subName;
    };
    struct Stream {
        std::string path;
        DirChangeCallback callback;
        DirEntryCallback entries;
        void* context;
        int topWd;
        std::map<std::string, int> subWds;
    };

    DirChangeNotifier();
    ~DirChangeNotifier() = delete;
    DirChangeNotifier(const DirChangeNotifier&) = delete;
    DirChangeNotifier& operator=(const DirChangeNotifier&) = delete;

    bool onReaderThread() const;
    uint32_t startLocked();
    void stopLocked();
    void run();

    // All below need m_mutex.
    int acquireWd(const std::string& path, const Use& use, uint32_t extraMask);
    void releaseUse(int wd, DirStreamId stream, bool top, const std::string& subName);
    void forgetWd(int wd);
    void attach(DirStreamId id, Stream& stream);
    void detach(DirStreamId id, Stream& stream);
    void addSub(DirStreamId id, Stream& stream, const std::string& name);
    void removeSub(DirStreamId id, Stream& stream, const std::string& name);
    bool retryDetached(std::set<DirStreamId>& toNotify);
    void handleRecords(const char* buffer, size_t length, std::set<DirStreamId>& toNotify);
    void readPending(std::set<DirStreamId>& toNotify);
    void tellEntryRecord(const Stream& stream, const std::string& name, uint32_t mask);
    void tellEntry(const Stream& stream, const char* name, DirEntryEvent event);
    void notify(const std::set<DirStreamId>& ids);

    std::mutex m_lifeMutex; // serialises add/remove with starting and stopping the thread
    std::mutex m_mutex;     // streams, watch table, callbacks
    std::map<DirStreamId, Stream> m_streams;
    std::map<int, std::vector<Use>> m_uses; // inotify watch -> who uses it
    DirStreamId m_nextId;
    int m_inotifyFd;
    int m_wakeFd;
    std::thread m_thread;
    std::atomic<std::thread::id> m_threadId;
    std::atomic<bool> m_stop;
};

} // namespace PLATFORM

#endif // PLATFORM_DIRCHANGENOTIFIER_H
