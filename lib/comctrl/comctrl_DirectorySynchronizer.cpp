/*
 * Keeps a watched folder in step with a peer's by sending new, changed and deleted files over a
 * set of FileTransferers. A small handshake moves m_Status from idle through starting to
 * synchronizing; the pushing end then walks the whole folder, while later changes queue in
 * m_Pending. periodicHandle drives the work: it ticks the transferers, polls the folder and hands
 * out files, the walk before the queue. Transfer results come back through FileMonitor, which
 * leads to retries or marks received files. Both initialize and registDirectory must succeed
 * before start. Protocol messages wait as one step in m_Step until eventSend writes them.
 */
#include "comctrl/comctrl_DirectorySynchronizer.h"
#include "comctrl/comctrl_Clock.h"
#include "jlib/jlib_result.h"

#include "FileCache/VDir.h"
#include "comctrl/Core/comctrl_ConsoleNetworkProtocol.h"
#include "comctrl/Core/comctrl_DirectorySynchronizeProtocol.h"
#include "comctrl/comctrl_FileTransferer.h"
#include "comctrl/comctrl_IDirSyncStrategy.h"
#include "comctrl/comctrl_IUnitComponentObserver.h"
#include "comctrl/comctrl_ReceivedItemStrategy.h"
#include "jlib/jlib_log.h"
#include "oswrap/oswrap.h"

#include <cstring>
#include <new>

#include <dirent.h>
#include <sys/stat.h>

namespace ComControl {

// ---------------------------------------------------------------------------
// FileMonitor

unsigned int DirectorySynchronizer::FileMonitor::start(const char*, FileTransStatus, unsigned int) { return 0; }

// Progress before the last part is accepted silently; the synchronizer hears of a file once, when
// it is complete.
unsigned int DirectorySynchronizer::FileMonitor::update(const char* file, FileTransStatus action, unsigned int,
                                                       bool last)
{
    if (action == FileTransStatus_None) {
        return 0x80000000u;
    }
    return last ? m_Observer.notifyFileComplete(file, action) : 0;
}

// Failures go on even with code 0, which notifyFileFailure treats as lost on the way and sends
// again.
unsigned int DirectorySynchronizer::FileMonitor::cancel(const char* file, FileTransStatus action, unsigned int code)
{
    if (action == FileTransStatus_None) {
        return 0x80000000u;
    }
    // A failure without a code (time-out, link reset) is one too.
    return m_Observer.notifyFileFailure(file, action, code);
}

// ---------------------------------------------------------------------------
// DirectorySynchronizer

DirectorySynchronizer::DirectorySynchronizer()
    : m_pTransferers(nullptr),
      m_TransfererCount(0),
      m_Id(0),
      m_ServerSide(false),
      m_Monitor(*this),
      m_pSendFilter(nullptr),
      m_pObserver(nullptr),
      m_Status(SYNC_IDLE),
      m_Stopping(false),
      m_pDirectory(new FILECACHE::VDir(true)),
      m_ItemLimit(0),
      m_Step(nullptr),
      m_SendObj{0, 0}
{
}

// Watching ends first, because the directory reports its changes to this object.
DirectorySynchronizer::~DirectorySynchronizer()
{
    if (m_pDirectory->isWatching()) {
        (void)m_pDirectory->stopWatching();
    }
    delete[] m_pTransferers;
}

// Creates the transferers once; a second call is refused with 0x80000005 so that running ones are
// not replaced. Each gets the shared monitor for its results and this object as the judge of file
// names, which is how checkPeerFile comes into play.
unsigned int DirectorySynchronizer::initialize(bool serverSide, IUnitComponentObserver* observer, int unitIndex,
                                               unsigned int count)
{
    if (count == 0) {
        return 0x80000001u;
    }
    if (m_pTransferers != nullptr) {
        return 0x80000005u;
    }
    m_pTransferers = new (std::nothrow) FileTransferer[count];
    if (m_pTransferers == nullptr) {
        return 0x80000002u;
    }
    for (unsigned int i = 0; i < count; ++i) {
        (void)m_pTransferers[i].initialize(serverSide, observer, unitIndex);
        (void)m_pTransferers[i].setProgressMonitor(&m_Monitor);
        m_pTransferers[i].setNameCheck(this);
    }
    m_TransfererCount = count;
    m_ServerSide = serverSide;
    m_pObserver = observer;
    return 0;
}

// Binds the folder once. The name may have up to 23 characters, and itemLimit must not be 0, since
// checkPeerFile later measures the folder against it.
unsigned int DirectorySynchronizer::registDirectory(const char* name, const char* basePath, unsigned int itemLimit,
                                                    unsigned int id, bool useMap, IDirSyncStrategy* sendFilter)
{
    if (name == nullptr || basePath == nullptr || itemLimit == 0 || std::strlen(name) > 23) {
        return 0x80000001u;
    }
    if (m_pDirectory->name()[0] != '\0' || m_pDirectory->currentDir()[0] != '\0') {
        return 0x80000005u;
    }
    (void)m_pDirectory->setName(name);
    // A base path that fails takes the name back too, so the object counts as unregistered and the
    // call can be repeated.
    if (resultFailed(m_pDirectory->setBasePath(basePath, itemLimit))) {
        (void)m_pDirectory->setName(nullptr);
        return 0x80000002u;
    }
    // The strategy remembers which files came from the peer, so that reserveSending does not send
    // them back. The map variant works with the directory, the list variant without it.
    IReceivedItemStrategy* received = nullptr;
    if (useMap) {
        received = new (std::nothrow) ReceivedMapStrategy(m_pDirectory.get());
    } else {
        received = new (std::nothrow) ReceivedListStrategy();
    }
    if (received == nullptr) {
        return 0x80000002u;
    }
    m_pReceived.reset(received);
    m_ItemLimit = itemLimit;
    m_Id = id;
    m_pSendFilter = sendFilter;
    return 0;
}

FileTransferer* DirectorySynchronizer::transferer(unsigned int index) const
{
    return index < m_TransfererCount ? &m_pTransferers[index] : nullptr;
}

const char* DirectorySynchronizer::name() const { return m_pDirectory->name(); }

const char* DirectorySynchronizer::currentDir() const { return m_pDirectory->currentDir(); }

bool DirectorySynchronizer::isInitialized() const
{
    // True once both halves of the set-up are done: transferers from initialize, name and folder
    // from registDirectory.
    return m_pTransferers != nullptr && m_pDirectory->name()[0] != '\0' && m_pDirectory->currentDir()[0] != '\0';
}

// Clears m_Stopping with every change of state, so code that wants the transferers cancelled must
// set the flag after this call, as stop() does.
unsigned int DirectorySynchronizer::setStatus(E_SYNCSTATUS status)
{
    if (status > SYNC_STOPPING) {
        return 0x80000001u;
    }
    m_Status = status;
    m_Stopping = false;
    return 0;
}

void DirectorySynchronizer::startWatching() { (void)m_pDirectory->startWatching(this, true); }

// Begins the handshake. With request false this end sends StartDirSync and pushes its files once
// the peer agrees. With request true it sends ReqDirSync; the peer replies with its own
// StartDirSync, this end answers that, and the peer does the walk.
unsigned int DirectorySynchronizer::start(bool request)
{
    if (!isInitialized() || !isSendable()) {
        return 0x80000005u;
    }
    // A step still waiting to be written would be overwritten, so the caller has to come back
    // later.
    if (m_Status != SYNC_IDLE || m_Step != nullptr) {
        return 0x80000006u;
    }
    // Watching starts before the peer's answer, so changes made in between are queued, not missed.
    startWatching();
    (void)setStatus(SYNC_STARTING);
    m_SendObj = SendObject{m_Id, 0};
    m_Step = request ? &DirectorySynchronizer::stepReqDirSync : &DirectorySynchronizer::stepStartDirSync;
    (void)writeRequest();
    return 0;
}

// Queues the finish message and drops all work not yet started. Running transfers are not
// cancelled here but in the next periodicHandle, which also returns the status to idle. Stopping
// when idle or already stopping succeeds without doing anything.
unsigned int DirectorySynchronizer::stop()
{
    if (!isInitialized() || !isSendable()) {
        return 0x80000005u;
    }
    if (m_Status == SYNC_IDLE || m_Status == SYNC_STOPPING) {
        return 0;
    }
    (void)setStatus(SYNC_STOPPING);
    (void)m_pDirectory->stopWatching();
    m_WalkName.clear();
    m_Pending.clear();
    m_SendObj = SendObject{m_Id, 0};
    // Takes the place of a step that was still waiting, for example a start message not yet
    // written.
    m_Step = &DirectorySynchronizer::stepFinishDirSync;
    (void)writeRequest();
    // Has to follow setStatus, which resets the flag.
    m_Stopping = true;
    return 0;
}

unsigned int DirectorySynchronizer::getStatus() const
{
    // The first walk still counts as starting for the caller, though m_Status has moved on and
    // files are already flowing.
    if (m_Status == SYNC_SYNCHRONIZING && !m_WalkName.empty()) {
        return SYNC_STARTING;
    }
    return m_Status;
}

// Without walk, the length of the waiting list. With walk, the directory items from the current
// walk position to the end: with 10 items and the walk at the fourth, 3 lie before it and 7 are
// reported. Items the walk will pass over are counted too.
unsigned int DirectorySynchronizer::getRequestedFileNum(bool walk) const
{
    if (!walk) {
        return static_cast<unsigned int>(m_Pending.size());
    }
    if (m_WalkName.empty()) {
        return 0;
    }
    unsigned int before = 0;
    for (auto it = m_pDirectory->begin(); it != m_pDirectory->end(); ++it, ++before) {
        if (m_WalkName == (*it)->name()) {
            break;
        }
    }
    const unsigned int items = m_pDirectory->itemNum();
    return before < items ? items - before : 0;
}

// Reports the first transferer that has a file name, even if others are busy as well. With none
// busy it gives an empty name and zero sizes, and still succeeds.
unsigned int DirectorySynchronizer::getTransferringFileInfo(const char** file, bool* receiving,
                                                            unsigned int* transferred, unsigned int* size) const
{
    if (file == nullptr || transferred == nullptr || size == nullptr) {
        return 0x80000001u;
    }
    if (!isInitialized()) {
        return 0x80000005u;
    }
    for (unsigned int i = 0; i < m_TransfererCount; ++i) {
        if (m_pTransferers[i].getFileName()[0] != '\0') {
            *file = m_pTransferers[i].getFileName();
            return m_pTransferers[i].getProgress(receiving, transferred, size);
        }
    }
    *file = "";
    if (receiving != nullptr) {
        *receiving = false;
    }
    *transferred = 0;
    *size = 0;
    return 0;
}

bool DirectorySynchronizer::hasFile(const char* file) const
{
    // Looks in the directory object's listing, not on the disk; subdirectories of that name do not
    // count.
    for (auto it = m_pDirectory->begin(); it != m_pDirectory->end(); ++it) {
        if ((*it)->isFile() && std::strcmp((*it)->name(), file) == 0) {
            return true;
        }
    }
    return false;
}

bool DirectorySynchronizer::takesPart(const char* file) const
{
    return !FileTransferer::isTmpFile(file) && (m_pSendFilter == nullptr || !m_pSendFilter->isSendFiltered(file));
}

// Gives the file the walk sends after the named one, or the first for an empty name; an empty
// result ends the walk. With a listing of a, t, c where t is temporary, the empty name gives a, a
// gives c, and c gives the empty string.
std::string DirectorySynchronizer::getAssociationName(const std::string& file) const
{
    auto it = m_pDirectory->begin();
    if (!file.empty()) {
        for (; it != m_pDirectory->end(); ++it) {
            if ((*it)->isFile() && file == (*it)->name()) {
                ++it;
                break;
            }
        }
        // Reaching the end has two meanings: the file was the last one, or it is no longer listed.
        // hasFile tells them apart, so that a deletion during the walk does not cut off the rest.
        if (it == m_pDirectory->end() && !hasFile(file.c_str())) {
            it = m_pDirectory->begin();  // gone: the walk starts again
        }
    }
    for (; it != m_pDirectory->end(); ++it) {
        // Temporary files and files that are not sent are no part of the walk.
        if ((*it)->isFile() && takesPart((*it)->name())) {
            return (*it)->name();
        }
    }
    return std::string();
}

// Keeps each name in the list at most once. A listed file asked for at the back keeps its place
// and yields kListed; asked for at the front it is moved there with its wait time unchanged.
unsigned int DirectorySynchronizer::appendToList(const char* file, bool toFront)
{
    for (auto it = m_Pending.begin(); it != m_Pending.end(); ++it) {
        if (it->name == file) {
            if (!toFront) {
                return kListed;
            }
            m_Pending.splice(m_Pending.begin(), m_Pending, it);
            return 0;
        }
    }
    if (toFront) {
        m_Pending.push_front(Pending{file, 0});
    } else {
        m_Pending.push_back(Pending{file, 0});
    }
    return 0;
}

unsigned int DirectorySynchronizer::reserveSending(const char* file, bool toFront)
{
    // A file just received shows up in the watched folder as a change. Without the check against
    // m_pReceived it would go straight back to the peer.
    if ((m_pSendFilter != nullptr && m_pSendFilter->isSendFiltered(file)) ||
        (m_pReceived && m_pReceived->isReceivedItem(file))) {
        return kListed;
    }
    return appendToList(file, toFront);
}

// Called when a file has been received or removed. A push of the same file still waiting is
// dropped, its failed tries are forgotten, and the name is marked so that the change it causes is
// not sent.
void DirectorySynchronizer::memorizeReceiving(const char* file)
{
    for (auto it = m_Pending.begin(); it != m_Pending.end(); ++it) {
        if (it->name == file) {
            m_Pending.erase(it);
            break;
        }
    }
    m_Attempts.erase(file);
    if (m_pReceived) {
        (void)m_pReceived->append(file);
    }
}

// Counts a failed try and puts the file at the front of the list, or gives it up at kMaxAttempts.
// Giving up also erases the count, so a later change of the file starts from zero.
void DirectorySynchronizer::retryLater(const std::string& file, bool pause)
{
    const unsigned int attempts = ++m_Attempts[file];
    if (attempts >= kMaxAttempts) {
        J_DEVICELOG("[W] DirectorySynchronizer %s: \"%s\" left out after %u tries\n", name(), file.c_str(), attempts);
        m_Attempts.erase(file);
        for (auto it = m_Pending.begin(); it != m_Pending.end(); ++it) {
            if (it->name == file) {
                m_Pending.erase(it);
                break;
            }
        }
        return;
    }
    // On 0 the file is the front entry, so front() may be used. The pause doubles with each
    // failure: the first waits kFirstRetryMs, as the shift is 0, and the second twice that.
    if (reserveSending(file.c_str(), true) == 0) {
        m_Pending.front().waitMs = pause ? kFirstRetryMs << (attempts - 1) : 0;
    }
}

// Gives the file to the first transferer without a file name, which is the sign of a free one. If
// all are taken it returns 0x80000006, which startFile reads as busy.
unsigned int DirectorySynchronizer::synchronizeFile(bool receive, const char* file)
{
    if (file == nullptr) {
        return 0x80000001u;
    }
    for (unsigned int i = 0; i < m_TransfererCount; ++i) {
        FileTransferer& transferer = m_pTransferers[i];
        if (transferer.getFileName()[0] != '\0') {
            continue;
        }
        // A file to send that is no longer listed is a deletion, so the peer is told to remove it.
        // This is how a deleted name in the waiting list becomes a removal.
        if (!receive && !hasFile(file)) {
            return transferer.remove(file);
        }
        return transferer.transfer(receive, file);
    }
    return 0x80000006u;
}

DirectorySynchronizer::StartResult DirectorySynchronizer::startFile(const std::string& file)
{
    const unsigned int result = synchronizeFile(false, file.c_str());
    if (!resultFailed(result)) {
        return STARTED;
    }
    // No free transferer, or none attached: the same file waits for the next call.
    if (result == 0x80000006u || result == 0x80000005u) {
        return TRANSFERER_BUSY;
    }
    return FILE_FAILED;
}

// The regular tick that moves everything forward. Transferers go first, so one that finishes here
// can take a new file in the same call; then pauses run down and the folder is polled, so fresh
// changes can be handed out below.
unsigned int DirectorySynchronizer::periodicHandle(unsigned int elapsedMs)
{
    if (!isInitialized()) {
        return 0x80000005u;
    }
    for (unsigned int i = 0; i < m_TransfererCount; ++i) {
        (void)m_pTransferers[i].periodicHandle(elapsedMs);
    }
    for (Pending& pending : m_Pending) {
        // Stops at 0 instead of wrapping: 300 ms left and 500 elapsed gives 0, and the file is
        // due.
        pending.waitMs = pending.waitMs > elapsedMs ? pending.waitMs - elapsedMs : 0;
    }
    if (m_pDirectory->isWatching()) {
        (void)m_pDirectory->checkModification();
    }
    if (m_Status == SYNC_SYNCHRONIZING) {
        bool busy = false;
        // The walk hands out files until the transferers are full. m_WalkName names the next file
        // to send, so on busy it stays as it is and the walk resumes there.
        while (!m_WalkName.empty() && !busy) {
            const std::string file = m_WalkName;
            const StartResult started = startFile(file);
            if (started == TRANSFERER_BUSY) {
                busy = true;
                break;
            }
            // The walk moves on before a failed file is put aside, so one bad file does not hold
            // it up. The copy in file is needed because m_WalkName changes here.
            m_WalkName = getAssociationName(file);
            if (started == FILE_FAILED) {
                retryLater(file, true);
            }
        }
        // Waiting files get their turn only when the walk is over.
        while (!busy && m_WalkName.empty()) {
            auto it = m_Pending.begin();
            // Entries still in their pause are passed over, so they do not block files behind them
            // that are due.
            while (it != m_Pending.end() && it->waitMs > 0) {
                ++it;
            }
            if (it == m_Pending.end()) {
                break;
            }
            const std::string file = it->name;
            const StartResult started = startFile(file);
            if (started == TRANSFERER_BUSY) {
                break;
            }
            // The entry must go before retryLater, which would otherwise reuse it, and the erase
            // would then lose the retry. The name was copied because the erase destroys it.
            m_Pending.erase(it);
            if (started == FILE_FAILED) {
                retryLater(file, true);
            }
        }
    }
    if (m_Status == SYNC_STOPPING) {
        // The cancel is issued once per stop; later ticks only wait for the transferers to finish.
        if (m_Stopping) {
            for (unsigned int i = 0; i < m_TransfererCount; ++i) {
                (void)m_pTransferers[i].cancel();
            }
            m_Stopping = false;
        }
        // Idle is reached when no transferer holds a file name any more, which can take several
        // ticks.
        bool idle = true;
        for (unsigned int i = 0; i < m_TransfererCount; ++i) {
            idle = idle && m_pTransferers[i].getFileName()[0] == '\0';
        }
        if (idle) {
            (void)setStatus(SYNC_IDLE);
        }
    }
    // Marks of received files are kept until the strategy says they are no longer needed to hold
    // back an echo.
    if (m_pReceived && m_pReceived->isForgettable()) {
        m_pReceived->clear();
    }
    return 0;
}

uint32_t DirectorySynchronizer::onDirStatusChanged(ChangeReason reason, const char* file)
{
    if (!isInitialized()) {
        return 0x80000005u;
    }
    // The folder is watched from the start on: a change while the peer has
    // not answered yet waits in the list like any other.
    if (file == nullptr || FileTransferer::isTmpFile(file) ||
        (m_Status != SYNC_SYNCHRONIZING && m_Status != SYNC_STARTING)) {
        return 0;
    }
    switch (reason) {
    case REASON_ADDED:
    case REASON_MODIFIED:
        // Anything that is not a listed regular file is skipped here; queued, it would be taken
        // for a deletion and removed at the peer.
        if (hasFile(file)) {
            m_Attempts.erase(file);  // a new version gets its tries afresh
            (void)reserveSending(file, false);
        }
        break;
    case REASON_DELETED:
        // Only the name is queued. When its turn comes, synchronizeFile finds no such file and
        // sends a removal; if the file is back by then, it is sent instead.
        m_Attempts.erase(file);
        (void)reserveSending(file, false);
        J_DEVICELOG("[i] ------ %s deleted [%d]ms\n", file, static_cast<int>(nowMs()));
        break;
    default:
        break;
    }
    return 0;
}

// Takes note of a finished file while synchronizing; results that arrive in other states, such as
// during a stop, are ignored. A file sent successfully has its count of failed tries cleared.
unsigned int DirectorySynchronizer::notifyFileComplete(const char* file, FileTransStatus action)
{
    if (file == nullptr) {
        return 0x80000001u;
    }
    if (m_Status != SYNC_SYNCHRONIZING) {
        return 0;
    }
    if (action == FileTransStatus_Receiving || action == FileTransStatus_Removing) {
        memorizeReceiving(file);
    } else if (action == FileTransStatus_Sending) {
        m_Attempts.erase(file);
    }
    if (m_pObserver != nullptr) {
        (void)m_pObserver->notify(this);
    }
    return 0;
}

unsigned int DirectorySynchronizer::notifyFileFailure(const char* file, FileTransStatus action, unsigned int code)
{
    if (file == nullptr) {
        return 0x80000001u;
    }
    // Code 0 counts as a failure without a reason, whereas other codes that are not failures are
    // ignored.
    if (m_Status != SYNC_SYNCHRONIZING || (code != 0 && !resultFailed(code))) {
        return 0;
    }
    if (action == FileTransStatus_Sending) {
        // Drops the failure bit to compare the bare reason: 0x80000005 gives 5, which the serving
        // side retries and the other end lets go without a log entry.
        const unsigned int reason = code & 0x7FFFFFFFu;
        // Not ready, busy there, or lost on the way: sent again. Both ends
        // pushing the same file: the serving side's copy wins.
        const bool retry = code == 0 || reason == 2 || reason == 4 || reason == 0x2001 || (reason == 5 && m_ServerSide);
        if (retry) {
            // Not ready: the peer pushed too, and each end refused the
            // other. The serving side goes again at once, the other end
            // after its pause, or the two would meet again and again.
            retryLater(file, !(reason == 2 && m_ServerSide));
        } else if (reason != 5) {
            J_DEVICELOG("[W] DirectorySynchronizer %s: \"%s\" not sent (0x%08x)\n", name(), file, code);
        }
    }
    if (m_pObserver != nullptr) {
        (void)m_pObserver->notify(this);
    }
    return 0;
}

// Counts the regular files on disk that take part in the synchronization. Names starting with a
// dot, temporary files and filtered files are left out, and a folder that cannot be opened counts
// as empty.
unsigned int DirectorySynchronizer::countFiles() const
{
    unsigned int count = 0;
    DIR* folder = ::opendir(m_pDirectory->currentDir());
    if (folder == nullptr) {
        return 0;
    }
    const std::string base = std::string(m_pDirectory->currentDir()) + "/";
    while (struct dirent* entry = ::readdir(folder)) {
        if (entry->d_name[0] == '.' || !takesPart(entry->d_name)) {
            continue;
        }
        bool regular = entry->d_type == DT_REG;
        // Some file systems do not report the entry type, so it is looked up. lstat does not
        // follow links, so a symbolic link is not counted on either path.
        if (entry->d_type == DT_UNKNOWN) {
            struct stat attributes;
            regular = ::lstat((base + entry->d_name).c_str(), &attributes) == 0 && S_ISREG(attributes.st_mode);
        }
        count += regular ? 1 : 0;
    }
    ::closedir(folder);
    return count;
}

// Decides whether a file named by the peer is acceptable; 0 means yes. The send filter works in
// both directions: what is not sent from here is not taken either.
unsigned int DirectorySynchronizer::checkPeerFile(const char* file, FileTransStatus action)
{
    if (file == nullptr || (m_pSendFilter != nullptr && m_pSendFilter->isSendFiltered(file))) {
        return FileTransferer::kNameRefused;
    }
    if (action == FileTransStatus_Receiving) {
        const std::string path = std::string(m_pDirectory->currentDir()) + "/" + file;
        struct stat attributes;
        // The limit concerns new names only. With a limit of 100 and 100 files present, a new
        // version of an existing file passes and a 101st file is refused.
        if (::lstat(path.c_str(), &attributes) != 0 && countFiles() >= m_ItemLimit) {
            return FileTransferer::kFolderFull;
        }
    }
    return 0;
}

// Returns to the idle state and forgets the waiting step, the walk, the queue, the tries and the
// received marks, so nothing from the old link leaks into the next handshake.
unsigned int DirectorySynchronizer::eventReset()
{
    (void)setStatus(SYNC_IDLE);
    m_Step = nullptr;
    m_SendObj = SendObject{m_Id, 0};
    m_Pending.clear();
    m_Attempts.clear();
    if (m_pReceived) {
        m_pReceived->clear();
    }
    m_WalkName.clear();
    return 0;
}

// Writes the waiting step, if there is one. The step is cleared only after it was written, so a
// failure, for example a buffer that is too small, leaves it for the next turn. With nothing
// waiting it succeeds with length 0.
unsigned int DirectorySynchronizer::eventSend(unsigned char* buffer, unsigned int size, unsigned int* length,
                                              bool* more)
{
    if (length != nullptr) {
        *length = 0;
    }
    if (more != nullptr) {
        *more = false;
    }
    if (m_Step == nullptr) {
        return 0;
    }
    if (buffer == nullptr || length == nullptr) {
        return 0x80000003u;
    }
    const unsigned int result = (this->*m_Step)(buffer, size, length, m_SendObj);
    if (!resultFailed(result)) {
        m_Step = nullptr;
        return 0;
    }
    *length = 0;
    // Codes 0x80000002 and 0x80000003 are passed on; other failures are reported as 0x80000005.
    return result == 0x80000002u || result == 0x80000003u ? result : 0x80000005u;
}

// Tries to put the answer into the reply buffer at once. If there is no buffer or it does not fit,
// the step is queued for eventSend and kPortFlagMore asks for a send turn.
void DirectorySynchronizer::writeAnswer(Step step, unsigned int id, unsigned int code, unsigned char* buffer,
                                        unsigned int size, unsigned int* length, unsigned char* flags)
{
    const SendObject object = {id, code};
    if (buffer != nullptr && !resultFailed((this->*step)(buffer, size, length, object))) {
        return;
    }
    *length = 0;
    // Written at the next send turn; lost when another step waits already.
    if (m_Step == nullptr) {
        m_Step = step;
        m_SendObj = object;
        *flags |= kPortFlagMore;
    }
}

// Handles the handshake messages of both ends. Problems in a request travel back to the peer as an
// answer code, so the method itself returns 0 for them; a message without a readable command is
// ignored.
unsigned int DirectorySynchronizer::eventReceived(unsigned char* buffer, unsigned int size, unsigned int* length,
                                                  const unsigned char* message, unsigned int messageLength,
                                                  unsigned char* flags)
{
    if (length == nullptr || flags == nullptr) {
        return 0x80000001u;
    }
    *length = 0;
    unsigned int command = 0;
    if (resultFailed(cnpGetCommand(message, messageLength, kCnpVersion, &command, nullptr))) {
        return 0;
    }
    const char* directory = name();
    unsigned int id = 0;
    unsigned int code = 0;
    unsigned int result = 0;
    switch (command) {
    // The peer wants to push. This end starts synchronizing without a walk of its own and from
    // then on sends just its changes. A start during synchronizing or stopping is refused with
    // 0x80000003.
    case DirectorySynchronizeProtocol::kStartDirSync:
        result = DirectorySynchronizeProtocol::Decode_StartDirSync(message, messageLength, directory, &id);
        if (resultFailed(result)) {
            code = cnpGetAnswer(result);
        } else if (m_Status == SYNC_IDLE || m_Status == SYNC_STARTING) {
            (void)setStatus(SYNC_SYNCHRONIZING);
            startWatching();
        } else {
            code = 0x80000003u;
        }
        writeAnswer(&DirectorySynchronizer::stepStartDirSyncAnswer, id, code, buffer, size, length, flags);
        break;
    case DirectorySynchronizeProtocol::kStartDirSyncAnswer:
        // An answer that comes after a stop or reset must not revive the synchronization.
        if (m_Status != SYNC_STARTING) {
            break;
        }
        result = DirectorySynchronizeProtocol::Decode_StartDirSyncAnswer(message, messageLength, directory, &id, &code);
        if (resultFailed(result) || code != 0) {
            (void)setStatus(SYNC_IDLE);
        } else {
            (void)setStatus(SYNC_SYNCHRONIZING);
            startWatching();
            // The empty name asks for the first file; an empty folder gives an empty walk.
            m_WalkName = getAssociationName(std::string());
            // The walk sends every file the folder holds: of what waits, only removals are left.
            m_Pending.remove_if([this](const Pending& pending) { return hasFile(pending.name.c_str()); });
        }
        break;
    case DirectorySynchronizeProtocol::kReqDirSync:
        result = DirectorySynchronizeProtocol::Decode_ReqDirSync(message, messageLength, directory, &id);
        if (resultFailed(result)) {
            writeAnswer(&DirectorySynchronizer::stepReqDirSyncAnswer, id, cnpGetAnswer(result), buffer, size,
                        length, flags);
        } else if (m_Status == SYNC_IDLE || m_Status == SYNC_STARTING) {
            // The requested end becomes the pushing end.
            (void)setStatus(SYNC_STARTING);
            // The request is answered by a StartDirSync and not by a ReqDirSyncAnswer, which this
            // end uses for refusals. The walk begins when the peer accepts that start.
            writeAnswer(&DirectorySynchronizer::stepStartDirSync, id, 0, buffer, size, length, flags);
        } else {
            writeAnswer(&DirectorySynchronizer::stepReqDirSyncAnswer, id, 0x80000002u, buffer, size, length,
                        flags);
        }
        break;
    case DirectorySynchronizeProtocol::kReqDirSyncAnswer:
        if (m_Status != SYNC_STARTING) {
            break;
        }
        result = DirectorySynchronizeProtocol::Decode_ReqDirSyncAnswer(message, messageLength, directory, &id, &code);
        (void)setStatus(resultFailed(result) || code != 0 ? SYNC_IDLE : SYNC_SYNCHRONIZING);
        break;
    // The peer ends the synchronization. An end that is not yet synchronizing goes straight to
    // idle; otherwise queued work is dropped and periodicHandle cancels the transfers. There is no
    // case for the answer to a finish, so stop() does not depend on it.
    case DirectorySynchronizeProtocol::kFinishDirSync:
        result = DirectorySynchronizeProtocol::Decode_FinishDirSync(message, messageLength, directory, &id);
        if (resultFailed(result)) {
            code = cnpGetAnswer(result);
        } else if (m_Status == SYNC_IDLE || m_Status == SYNC_STARTING) {
            (void)setStatus(SYNC_IDLE);
        } else {
            (void)setStatus(SYNC_STOPPING);
            m_WalkName.clear();
            m_Pending.clear();
            m_Stopping = true;
        }
        writeAnswer(&DirectorySynchronizer::stepFinishDirSyncAnswer, id, code, buffer, size, length, flags);
        break;
    default:
        break;
    }
    return 0;
}

// This and the following step methods share one signature, so that m_Step can point to whichever
// message is due. They only encode from the given SendObject and change no state, which lets a
// failed write be repeated.
unsigned int DirectorySynchronizer::stepStartDirSync(unsigned char* buffer, unsigned int size, unsigned int* length,
                                                     const SendObject& object)
{
    return DirectorySynchronizeProtocol::Encode_StartDirSync(buffer, size, length, name(), object.id);
}

unsigned int DirectorySynchronizer::stepStartDirSyncAnswer(unsigned char* buffer, unsigned int size,
                                                           unsigned int* length, const SendObject& object)
{
    return DirectorySynchronizeProtocol::Encode_StartDirSyncAnswer(buffer, size, length, name(), object.id, object.answer);
}

unsigned int DirectorySynchronizer::stepReqDirSync(unsigned char* buffer, unsigned int size, unsigned int* length,
                                                   const SendObject& object)
{
    return DirectorySynchronizeProtocol::Encode_ReqDirSync(buffer, size, length, name(), object.id);
}

unsigned int DirectorySynchronizer::stepReqDirSyncAnswer(unsigned char* buffer, unsigned int size,
                                                         unsigned int* length, const SendObject& object)
{
    return DirectorySynchronizeProtocol::Encode_ReqDirSyncAnswer(buffer, size, length, name(), object.id, object.answer);
}

unsigned int DirectorySynchronizer::stepFinishDirSync(unsigned char* buffer, unsigned int size, unsigned int* length,
                                                      const SendObject& object)
{
    return DirectorySynchronizeProtocol::Encode_FinishDirSync(buffer, size, length, name(), object.id);
}

unsigned int DirectorySynchronizer::stepFinishDirSyncAnswer(unsigned char* buffer, unsigned int size,
                                                            unsigned int* length, const SendObject& object)
{
    return DirectorySynchronizeProtocol::Encode_FinishDirSyncAnswer(buffer, size, length, name(), object.id, object.answer);
}

}  // namespace ComControl
