/*
 * Owns one ESP multiplexer and arrays of components, and gives each component a fixed port number
 * on it. After initialize() has succeeded, a concrete unit passes its socket to linkUp(), which
 * attaches the components port by port; disconnectedAction() detaches them and tellLinkDown()
 * reports it. Both walks find their components through component(), so the port order is defined
 * there. Requests from the owner go down by index and component results come back through
 * fromUnitComponentErr(), while notify() carries state changes up to the observer.
 */
#include "comctrl/comctrl_AbstractUnit.h"
#include "comctrl/comctrl_Clock.h"
#include "jlib/jlib_result.h"

#include "comctrl/Core/comctrl_ESP.h"
#include "comctrl/comctrl_DirectorySynchronizer.h"
#include "comctrl/comctrl_EventMessenger.h"
#include "comctrl/comctrl_FileTransferer.h"
#include "comctrl/comctrl_IUnitConnectObserver.h"
#include "comctrl/comctrl_MmsSynchronizer.h"
#include "dbgc/dbgc_stdapi.h"
#include "oswrap/oswrap.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace ComControl {

// Nothing is allocated here. The unit id -1 marks a unit without an id, as initialize() accepts
// none below 0. The set-up also needs the virtual isServerUnit(), which cannot reach the concrete
// class while this constructor runs.
AbstractUnit::AbstractUnit()
    : m_PeerAddress(),
      m_Initialized(false),
      m_UnitId(-1),
      m_pObserver(nullptr),
      m_pEsp(nullptr),
      m_Received(false),
      m_ReceivedTime(0),
      m_Sent(false),
      m_SentTime(0),
      m_pEvents(nullptr),
      m_EventCount(0),
      m_pMms(nullptr),
      m_MmsCount(0),
      m_pFiles(nullptr),
      m_FileCount(0),
      m_pDirectories(nullptr),
      m_DirectoryCount(0),
      m_PortCount(0)
{
}

AbstractUnit::~AbstractUnit() { release(); }

// Serves the destructor and the failure paths of initialize(). Deleting null does nothing, so a
// half-built unit can be released too. Clearing the pointers and counts makes a second call
// harmless and lets initialize() be tried again. The observer is not owned and is not deleted.
void AbstractUnit::release()
{
    delete m_pEsp;
    delete[] m_pEvents;
    delete[] m_pMms;
    delete[] m_pFiles;
    delete[] m_pDirectories;
    m_pEsp = nullptr;
    m_pEvents = nullptr;
    m_pMms = nullptr;
    m_pFiles = nullptr;
    m_pDirectories = nullptr;
    m_EventCount = m_MmsCount = m_FileCount = m_DirectoryCount = m_PortCount = 0;
}

// Builds the multiplexer first, then the component arrays, then initialises each component. A
// failure on the way releases what was built and leaves the unit uninitialised. The observer and
// the initialised flag are set last, after nothing can fail any more.
unsigned int AbstractUnit::initialize(int unitId, unsigned int events, unsigned int mmsCount, unsigned int files,
                                      unsigned int directories, IUnitConnectObserver* observer,
                                      unsigned int payloadCapacity)
{
    if (m_Initialized) {
        return 1;
    }
    if (unitId < 0) {
        return kInvalid;
    }
    // A directory takes two ports, its synchroniser and its transferer. With 2 event messengers, 1
    // parameter synchroniser, 1 file transferer and 2 directories the sum is 2 + 1 + 1 + 4 = 8.
    // The cast makes the whole sum 64 bits wide; in 32 bits, huge counts could wrap to a small
    // number and pass the limit below.
    const unsigned long long ports = static_cast<unsigned long long>(events) + mmsCount + files + 2ull * directories;
    if (ports > 0xFFFFu) {
        return kInvalid;
    }
    m_pEsp = new (std::nothrow) ESP(static_cast<unsigned int>(ports), payloadCapacity);
    // A constructor cannot return an error, so the multiplexer is asked what it really has. Fewer
    // ports or less payload room than requested is treated as lack of memory.
    if (m_pEsp == nullptr || m_pEsp->portCount() != ports || m_pEsp->payloadCapacity() < payloadCapacity) {
        release();
        return kNoMemory;
    }
    // A count of 0 leaves its pointer null and is no failure. The chain stops at the first failed
    // allocation, so the later pointers are still null when release() runs.
    if ((events > 0 && (m_pEvents = new (std::nothrow) EventMessenger[events]) == nullptr) ||
        (mmsCount > 0 && (m_pMms = new (std::nothrow) MmsSynchronizer[mmsCount]) == nullptr) ||
        (files > 0 && (m_pFiles = new (std::nothrow) FileTransferer[files]) == nullptr) ||
        (directories > 0 && (m_pDirectories = new (std::nothrow) DirectorySynchronizer[directories]) == nullptr)) {
        release();
        return kNoMemory;
    }
    m_UnitId = unitId;
    m_EventCount = events;
    m_MmsCount = mmsCount;
    m_FileCount = files;
    m_DirectoryCount = directories;
    m_PortCount = static_cast<unsigned int>(ports);
    // The components are told whether they sit on the serving side.
    const bool serverSide = !isServerUnit();
    for (unsigned int i = 0; i < events; ++i) {
        (void)m_pEvents[i].initialize(serverSide, this);
    }
    for (unsigned int i = 0; i < mmsCount; ++i) {
        (void)m_pMms[i].initialize(serverSide, this);
    }
    for (unsigned int i = 0; i < files; ++i) {
        (void)m_pFiles[i].initialize(serverSide, this, unitId);
    }
    for (unsigned int i = 0; i < directories; ++i) {
        // A directory synchroniser can fail here, and the whole unit is then given up with
        // kNoMemory. The flag m_Initialized is still false, so the caller may try again.
        if (resultFailed(m_pDirectories[i].initialize(serverSide, this, unitId, 1))) {
            release();
            return kNoMemory;
        }
    }
    // Until this point notify() finds no observer and returns, so a component that reports during
    // its own initialisation does not reach the owner.
    m_pObserver = observer;
    m_Initialized = true;
    return 0;
}

// Identifies the sender by comparing its address with the array elements. Changes in parameter and
// directory synchronisers are passed on; event messengers, file transferers and the directories'
// own transferers match nothing and are ignored. The observer learns only the unit id and has to
// query the states itself. The result is 0 in every case.
unsigned int AbstractUnit::notify(UnitComponent* component)
{
    if (component == nullptr || m_pObserver == nullptr) {
        return 0;
    }
    for (unsigned int i = 0; i < m_MmsCount; ++i) {
        if (component == &m_pMms[i]) {
            (void)dbgPrintf("--------------------------------%s\n", m_pMms[i].name());
            (void)m_pObserver->unitStateChanged(m_UnitId);
            return 0;
        }
    }
    for (unsigned int i = 0; i < m_DirectoryCount; ++i) {
        if (component == &m_pDirectories[i]) {
            (void)m_pObserver->unitStateChanged(m_UnitId);
            return 0;
        }
    }
    return 0;
}

// Turns a port number into a component by subtracting the size of each group in turn. With 2, 1, 1
// and 2 components, port 5 becomes 3, 2 and then 1, which is the transferer of directory 0; port 6
// ends as 2, the synchroniser of directory 1. The order of the groups must match the count made in
// initialize().
UnitComponent* AbstractUnit::component(unsigned int portIndex) const
{
    if (!m_Initialized || portIndex >= m_PortCount) {
        return nullptr;
    }
    if (portIndex < m_EventCount) {
        return &m_pEvents[portIndex];
    }
    portIndex -= m_EventCount;
    if (portIndex < m_MmsCount) {
        return &m_pMms[portIndex];
    }
    portIndex -= m_MmsCount;
    if (portIndex < m_FileCount) {
        return &m_pFiles[portIndex];
    }
    portIndex -= m_FileCount;
    // The range check at the top leaves a remainder below twice the directory count, so half of it
    // is a valid index. Even remainders are synchronisers, odd ones transferers.
    DirectorySynchronizer& directory = m_pDirectories[portIndex / 2];
    if (portIndex % 2 == 0) {
        return &directory;
    }
    return directory.transferer(0);
}

// Attaches each component in three steps: it gets the multiplexer, is registered under its port
// name, and then its port is opened. The name is read at this moment, so the ports are to be named
// before the link comes up. The first failure ends the walk with the lower ports attached;
// disconnectedAction() is the counterpart that detaches them.
unsigned int AbstractUnit::connectedAction()
{
    for (unsigned int i = 0; i < m_PortCount; ++i) {
        UnitComponent* c = component(i);
        if (c == nullptr) {
            continue;
        }
        // The steps are joined so that a failed one skips the rest: a port is opened only when its
        // component holds the multiplexer and is registered to observe it.
        if (resultFailed(c->setPort(m_pEsp)) || resultFailed(m_pEsp->registerVPortObserver(i, c->portname(), c)) ||
            resultFailed(m_pEsp->openPort(i))) {
            return kAttachFailed;
        }
    }
    return 0;
}

// Undoes connectedAction() with the steps of each port reversed: close, unregister, then take the
// multiplexer away from the component. A component is thus still registered while its port closes.
unsigned int AbstractUnit::disconnectedAction()
{
    unsigned int result = 0;
    for (unsigned int i = 0; i < m_PortCount; ++i) {
        UnitComponent* c = component(i);
        if (c == nullptr) {
            continue;
        }
        if (resultFailed(m_pEsp->closePort(i)) || resultFailed(m_pEsp->registerVPortObserver(i, c->portname(), nullptr)) ||
            resultFailed(c->setPort(nullptr))) {
            // The first failure ends the loop but not the method, so the socket is still taken
            // from the multiplexer below.
            result = kAttachFailed;
            break;
        }
    }
    // Before initialize() there is no multiplexer. The port count is 0 then, so the loop did not
    // touch it either.
    if (m_pEsp != nullptr) {
        (void)m_pEsp->setCorePort(nullptr);
    }
    return result;
}

// Needs an initialised unit, since the multiplexer is used unchecked. It gets the socket before
// connectedAction() opens the ports on it.
unsigned int AbstractUnit::linkUp(VCOM::IVCom* socket)
{
    (void)m_pEsp->setCorePort(socket);
    const unsigned int result = connectedAction();
    if (resultFailed(result)) {
        return result;
    }
    // Cleared before the observer is told, so an owner that asks for the times inside connected()
    // does not see those of an earlier link.
    clearRecords();
    if (m_pObserver != nullptr) {
        (void)m_pObserver->connected(m_UnitId);
    }
    return 0;
}

// Only reports. The caller detaches the components first, through disconnectedAction().
unsigned int AbstractUnit::tellLinkDown()
{
    clearRecords();
    if (m_pObserver != nullptr) {
        (void)m_pObserver->disconnected(m_UnitId);
    }
    return 0;
}

void AbstractUnit::tellConnectFailed()
{
    if (m_pObserver != nullptr) {
        (void)m_pObserver->connectFailed(m_UnitId);
    }
}

// The flag is kept apart from the time because 0 can be a genuine clock reading and could not
// stand for "nothing received".
void AbstractUnit::markReceived()
{
    m_Received = true;
    m_ReceivedTime = nowMs();
}

void AbstractUnit::markSent()
{
    m_Sent = true;
    m_SentTime = nowMs();
}

void AbstractUnit::clearRecords()
{
    m_Received = false;
    m_ReceivedTime = 0;
    m_Sent = false;
    m_SentTime = 0;
}

// Without a receive the current time is returned, so an owner that computes now minus last gets
// about 0 on a fresh link instead of a huge silence.
unsigned int AbstractUnit::lastReceivedTime() const { return m_Received ? m_ReceivedTime : nowMs(); }

unsigned int AbstractUnit::lastSentTime() const { return m_Sent ? m_SentTime : nowMs(); }

bool AbstractUnit::isFromTarget(unsigned int direction) const
{
    return isServerUnit() ? direction == SyncDirection_ServerToClient : direction == SyncDirection_ClientToServer;
}

// The inverse of isFromTarget() for the two valid directions. If one is changed the other must
// follow, or the progress queries would report the opposite of the direction a transfer was
// started with.
SyncDirection AbstractUnit::directionOf(bool fromTarget) const
{
    if (isServerUnit()) {
        return fromTarget ? SyncDirection_ServerToClient : SyncDirection_ClientToServer;
    }
    return fromTarget ? SyncDirection_ClientToServer : SyncDirection_ServerToClient;
}

// Puts a one-letter kind before a name of at most three characters, so "AB1" with prefix 'F'
// becomes "FAB1". Equal names in different groups thus give different ports. A null or longer name
// is refused, not cut. The result is already converted, and callers must not convert it again.
unsigned int AbstractUnit::namePort(UnitComponent& target, char prefix, const char* name)
{
    if (name == nullptr || std::strlen(name) > 3) {
        return kInvalid;
    }
    char port[5] = {prefix, 0, 0, 0, 0};
    // At most three characters are copied, and the fifth byte keeps the 0 it was initialised with,
    // so the text stays terminated even when strncpy() adds no NUL.
    std::strncpy(port + 1, name, 3);
    return fromUnitComponentErr(target.setPortName(port));
}

// Before initialize() the count is 0 and this does nothing, hence no check of the flag.
unsigned int AbstractUnit::notifyPrmChanged()
{
    for (unsigned int i = 0; i < m_MmsCount; ++i) {
        (void)m_pMms[i].notify();
    }
    return 0;
}

// Hands the elapsed time to the components of each group. Their results are dropped, so a failing
// component does not keep the later ones from their turn. It does not ask whether the link is up.
unsigned int AbstractUnit::periodicHandle(unsigned int elapsedMs)
{
    if (!m_Initialized) {
        return kNotInitialized;
    }
    for (unsigned int i = 0; i < m_EventCount; ++i) {
        (void)m_pEvents[i].periodicHandle(elapsedMs);
    }
    // An association or analysis whose peer fell silent ends.
    for (unsigned int i = 0; i < m_MmsCount; ++i) {
        (void)m_pMms[i].periodicHandle(elapsedMs);
    }
    for (unsigned int i = 0; i < m_FileCount; ++i) {
        (void)m_pFiles[i].periodicHandle(elapsedMs);
    }
    for (unsigned int i = 0; i < m_DirectoryCount; ++i) {
        (void)m_pDirectories[i].periodicHandle(elapsedMs);
    }
    return 0;
}

// The checks every indexed operation begins with.
#define UNIT_CHECK(index, count)         \
    do {                                 \
        if (!m_Initialized) {            \
            return kNotInitialized;      \
        }                                \
        if ((index) >= (count)) {        \
            return kInvalid;             \
        }                                \
    } while (0)

unsigned int AbstractUnit::setEventPortName(unsigned int index, const char* name)
{
    // The macro returns from the calling method itself: kNotInitialized first, then kInvalid for a
    // bad index. In a group with no components every index is refused.
    UNIT_CHECK(index, m_EventCount);
    return namePort(m_pEvents[index], 'E', name);
}

unsigned int AbstractUnit::registEventExecutor(unsigned int index, const char* name, IEventExecutor* executor,
                                               unsigned int tag)
{
    UNIT_CHECK(index, m_EventCount);
    return fromUnitComponentErr(m_pEvents[index].setExecutor(name, executor, tag));
}

// There is no room for an error code here, so an uninitialised unit and a bad index both give
// null.
IEventExecutor* AbstractUnit::getEventExecutor(unsigned int index) const
{
    return m_Initialized && index < m_EventCount ? m_pEvents[index].getExecutor() : nullptr;
}

unsigned int AbstractUnit::sendEvent(unsigned int index, unsigned int id, const char* key, const char* value)
{
    UNIT_CHECK(index, m_EventCount);
    return fromUnitComponentErr(m_pEvents[index].send(id, key, value));
}

unsigned int AbstractUnit::setMmsPortName(unsigned int index, const char* name)
{
    UNIT_CHECK(index, m_MmsCount);
    return namePort(m_pMms[index], 'M', name);
}

unsigned int AbstractUnit::registMms(unsigned int index, const char* name, DeviceControl::IFacade* facade,
                                     const unsigned char* filter, unsigned int filterSize, unsigned int ownFactor)
{
    UNIT_CHECK(index, m_MmsCount);
    return fromUnitComponentErr(m_pMms[index].setFacade(name, facade, filter, filterSize, ownFactor));
}

DeviceControl::IFacade* AbstractUnit::getMms(unsigned int index) const
{
    return m_Initialized && index < m_MmsCount ? m_pMms[index].getFacade() : nullptr;
}

unsigned int AbstractUnit::synchronizeMms(unsigned int index, unsigned int direction)
{
    UNIT_CHECK(index, m_MmsCount);
    // Checked before the conversion, because isFromTarget() turns an unknown value into false and
    // a synchronisation would start in a direction nobody asked for.
    if (direction != SyncDirection_ClientToServer && direction != SyncDirection_ServerToClient) {
        return kInvalid;
    }
    return fromUnitComponentErr(m_pMms[index].synchronize(isFromTarget(direction)));
}

unsigned int AbstractUnit::synchronizeMmsWithoutDump(unsigned int index)
{
    UNIT_CHECK(index, m_MmsCount);
    return fromUnitComponentErr(m_pMms[index].synchronizeWithoutDump());
}

unsigned int AbstractUnit::asynchronizeMms(unsigned int index)
{
    UNIT_CHECK(index, m_MmsCount);
    return fromUnitComponentErr(m_pMms[index].asynchronize());
}

unsigned int AbstractUnit::analyzeMms(unsigned int index)
{
    UNIT_CHECK(index, m_MmsCount);
    return fromUnitComponentErr(m_pMms[index].analyze());
}

unsigned int AbstractUnit::transferAllParamMms(unsigned int index)
{
    UNIT_CHECK(index, m_MmsCount);
    return fromUnitComponentErr(m_pMms[index].transferAllParam());
}

// Answers 1 or 0, but the checks return codes such as 0x80000002 through the same value. Callers
// have to compare with 1; a plain test for non-zero would take an error for a yes.
unsigned int AbstractUnit::isSynchronizedMms(unsigned int index)
{
    UNIT_CHECK(index, m_MmsCount);
    return m_pMms[index].syncStatus() == MMSSyncStatus_Synchronized ? 1 : 0;
}

unsigned int AbstractUnit::mmsSyncStatus(unsigned int index, MMSSyncStatus* status)
{
    UNIT_CHECK(index, m_MmsCount);
    if (status == nullptr) {
        return kInvalid;
    }
    *status = m_pMms[index].syncStatus();
    return 0;
}

// As in isSynchronizedMms(), only 1 means yes, since errors are non-zero too.
unsigned int AbstractUnit::isMmsMatched(unsigned int index)
{
    UNIT_CHECK(index, m_MmsCount);
    return m_pMms[index].isTargetMatched() ? 1 : 0;
}

unsigned int AbstractUnit::setFilePortName(unsigned int index, const char* name)
{
    UNIT_CHECK(index, m_FileCount);
    return namePort(m_pFiles[index], 'F', name);
}

unsigned int AbstractUnit::registFileAccessor(unsigned int index, const char* name, IFileAccessor* accessor,
                                              unsigned int id)
{
    UNIT_CHECK(index, m_FileCount);
    return fromUnitComponentErr(m_pFiles[index].setAccessor(name, accessor, id));
}

IFileAccessor* AbstractUnit::getFileAccessor(unsigned int index) const
{
    return m_Initialized && index < m_FileCount ? m_pFiles[index].getAccessor() : nullptr;
}

unsigned int AbstractUnit::registFileMonitor(unsigned int index, IProgressMonitor* monitor)
{
    UNIT_CHECK(index, m_FileCount);
    return fromUnitComponentErr(m_pFiles[index].setProgressMonitor(monitor));
}

unsigned int AbstractUnit::startFileTransfer(unsigned int index, const char* file, unsigned int direction)
{
    UNIT_CHECK(index, m_FileCount);
    return fromUnitComponentErr(m_pFiles[index].transfer(isFromTarget(direction), file));
}

unsigned int AbstractUnit::getFileStatus(FileTransStatus* status, unsigned int index)
{
    UNIT_CHECK(index, m_FileCount);
    if (status == nullptr) {
        return kInvalid;
    }
    *status = m_pFiles[index].getStatus();
    return 0;
}

unsigned int AbstractUnit::getFileProgress(T_PROGRESS_VALUE* progress, unsigned int index)
{
    UNIT_CHECK(index, m_FileCount);
    if (progress == nullptr) {
        return kInvalid;
    }
    // Stored before the progress is known, so the name is set even when the query below fails.
    progress->fileName = m_pFiles[index].getFileName();
    bool fromTarget = false;
    const unsigned int result = m_pFiles[index].getProgress(&fromTarget, &progress->done, &progress->total);
    // The value of fromTarget has a meaning only after a success. On failure the caller's
    // direction field is left as it was.
    if (!resultFailed(result)) {
        progress->direction = directionOf(fromTarget);
    }
    return fromUnitComponentErr(result);
}

unsigned int AbstractUnit::cancelFileTransfer(unsigned int index)
{
    UNIT_CHECK(index, m_FileCount);
    return fromUnitComponentErr(m_pFiles[index].cancel());
}

// Names both ports of a directory: the synchroniser from the caller's name, the transferer from
// the index alone. Index 18 gives "d120", that is, hex 12 followed by transferer 0.
unsigned int AbstractUnit::setDirectoryPortName(unsigned int index, const char* name)
{
    UNIT_CHECK(index, m_DirectoryCount);
    DirectorySynchronizer& directory = m_pDirectories[index];
    // The transferer's name has two hex digits for the index and one for the transferer number.
    // Index 256 would need a third digit and make the name "d1000", longer than the others.
    if (index > 0xFF || directory.transfererCount() > 16) {
        return kInvalid;
    }
    const unsigned int result = namePort(directory, 'D', name);
    if (resultFailed(result)) {
        return result;
    }
    FileTransferer* transferer = directory.transferer(0);
    if (transferer != nullptr) {
        char port[16];
        (void)std::snprintf(port, sizeof(port), "d%02X%01X", index, 0u);
        (void)transferer->setPortName(port);
    }
    // Returned as it is, because namePort() has already converted it.
    return result;
}

unsigned int AbstractUnit::registDirectory(unsigned int index, const char* name, const char* path,
                                           unsigned int itemLimit, IFileAccessor* accessor, unsigned int id,
                                           const T_DIRECTORY_INITIALIZE_OPTION* option)
{
    UNIT_CHECK(index, m_DirectoryCount);
    DirectorySynchronizer& directory = m_pDirectories[index];
    // Without an option the flag is false and the strategy null.
    const unsigned int result = directory.registDirectory(name, path, itemLimit, id, option != nullptr && option->flag,
                                                          option != nullptr ? option->strategy : nullptr);
    if (!resultFailed(result)) {
        // The accessor goes to the directory's transferers, which do the file work, and only after
        // the directory itself was accepted. A refused registration leaves their accessors
        // unchanged.
        for (unsigned int i = 0; i < directory.transfererCount(); ++i) {
            (void)directory.transferer(i)->setAccessor(name, accessor, id);
        }
    }
    return fromUnitComponentErr(result);
}

unsigned int AbstractUnit::startVDirSync(unsigned int index, unsigned int direction)
{
    UNIT_CHECK(index, m_DirectoryCount);
    // An unknown direction is refused for the same reason as in synchronizeMms().
    if (direction != SyncDirection_ClientToServer && direction != SyncDirection_ServerToClient) {
        return kInvalid;
    }
    return fromUnitComponentErr(m_pDirectories[index].start(isFromTarget(direction)));
}

unsigned int AbstractUnit::getVDirSyncStatus(unsigned int* status, unsigned int index)
{
    UNIT_CHECK(index, m_DirectoryCount);
    if (status == nullptr) {
        return kInvalid;
    }
    *status = m_pDirectories[index].getStatus();
    return 0;
}

// Either pointer may be null when the caller wants just one number. Both outputs are zeroed ahead
// of the checks, so a caller that ignores an error code reads 0 and not an old value.
unsigned int AbstractUnit::getVDirSyncRequestedFileNum(unsigned int* walkCount, unsigned int* pendingCount,
                                                       unsigned int index)
{
    if (walkCount != nullptr) {
        *walkCount = 0;
    }
    if (pendingCount != nullptr) {
        *pendingCount = 0;
    }
    UNIT_CHECK(index, m_DirectoryCount);
    // The argument picks the number: true for the walk count, false for the pending count.
    if (walkCount != nullptr) {
        *walkCount = m_pDirectories[index].getRequestedFileNum(true);
    }
    if (pendingCount != nullptr) {
        *pendingCount = m_pDirectories[index].getRequestedFileNum(false);
    }
    return 0;
}

unsigned int AbstractUnit::getVDirSyncFileProgress(T_PROGRESS_VALUE* progress, unsigned int index)
{
    UNIT_CHECK(index, m_DirectoryCount);
    if (progress == nullptr) {
        return kInvalid;
    }
    bool fromTarget = false;
    const unsigned int result = m_pDirectories[index].getTransferringFileInfo(&progress->fileName, &fromTarget,
                                                                              &progress->done, &progress->total);
    // As in getFileProgress(), the direction is written only on success. Here the component fills
    // in the file name itself, along with the two counts.
    if (!resultFailed(result)) {
        progress->direction = directionOf(fromTarget);
    }
    return fromUnitComponentErr(result);
}

unsigned int AbstractUnit::stopVDirSync(unsigned int index)
{
    UNIT_CHECK(index, m_DirectoryCount);
    return fromUnitComponentErr(m_pDirectories[index].stop());
}

#undef UNIT_CHECK

// Translates between two numberings in which the same value means different things, so it must be
// applied exactly once. Component code 0x80000001 becomes 0x80000002, this class's kInvalid; a
// second pass would turn that into 0x80000005, its kNoMemory. Any result that is not a failure
// becomes 0, so a component's success codes other than 0 are not passed on.
unsigned int AbstractUnit::fromUnitComponentErr(unsigned int result)
{
    if (!resultFailed(result)) {
        return 0;
    }
    switch (result) {
    case 0x80000001u:
        return 0x80000002u;
    case 0x80000002u:
        return 0x80000005u;
    case 0x80000003u:
        return 0x80000008u;
    case 0x80000005u:
        return 0x80000007u;
    case 0x80000006u:
        return 0x80000009u;
    default:
        // A code without a translation stays a failure, so a new component error cannot be
        // mistaken for success.
        return 0x8000000Fu;
    }
}

// The table for results of the socket layer, and not interchangeable with the one above:
// 0x80000005 becomes 0x80000006 here but 0x80000007 there. Two socket codes, 0x80000003 and
// 0x80000004, share one result, so the original cannot be recovered from it.
unsigned int AbstractUnit::fromVComErr(unsigned int result)
{
    if (!resultFailed(result)) {
        return 0;
    }
    switch (result) {
    case 0x80000003u:
    case 0x80000004u:
        return 0x80000008u;
    case 0x80000005u:
        return 0x80000006u;
    case 0x80000080u:
        return 0x80000002u;
    case 0x80000081u:
        return 0x80000007u;
    case 0x80000082u:
        return 0x80000004u;
    case 0x80000083u:
        return 0x80000005u;
    default:
        return 0x8000000Fu;
    }
}

}  // namespace ComControl
