/*
 * Keeps the list of songs and folders in step with the recorder host and passes requests from the
 * GUI on to it. Host callbacks become the notifyRecPlay signal, and notifyRecPlayEvent then brings
 * the device kind, transport, folder path or entries up to date before the status manager and
 * other listeners hear of it. Requests are only noted as pending when sent; their effect on the
 * list follows when the host answers, and a time-out ends the wait if it does not. Queries reach
 * the host through host() and data(), which also register the list with a host that has newly
 * started.
 */
#include "TavrinGUI/Service/RecorderItemCacheList.h"

#include "RecPlay/Core/IRecPlayData.h"
#include "RecPlay/Core/IRecPlayHost.h"
#include "TavrinCore/TavrinEventExecutor.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Service/RecorderStatusManager.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "WMSG/WarningRequest.h"
#include "ossupport/OSSupport.h"
#include "oswrap/oswrap.h"

#include <QCoreApplication>
#include <QMap>
#include <QVariant>

#include <algorithm>
#include <new>
#include <set>
#include <vector>

namespace TAVRIN {

RecorderItemCacheList* RecorderItemCacheList::m_pRecorderItemCacheList = nullptr;

namespace {

unsigned int nowMs()
{
    // Stays 0 if the call leaves it unset.
    unsigned int now = 0;
    (void)oswrap_Get1msCount(&now);
    return now;
}

bool isListable(const RecPlay::FileInfo& info)
{
    // Type 2 is a folder, as in isFileTypeDir. Names that start with a dot are left out, and with
    // them "." and "..", which is why searchFileName treats ".." on its own.
    if (info.m_Type != 2 && info.m_Type != 4 && info.m_Type != 5) {
        return false;
    }
    return !info.m_Name.empty() && info.m_Name[0] != '.';
}

}  // namespace

// ---------------------------------------------------------------- life

RecorderItemCacheList::RecorderItemCacheList(bool withStatusManager, unsigned int initialCount, DateTypeEnum dateType,
                                             TimeTypeEnum timeType)
    : QObject(nullptr),
      RecorderItemCacheListCore(initialCount, dateType, timeType),
      m_pHostWatch(new QTimer(this)),
      m_DeviceKind(DEVICE_NONE),
      m_RecState(REC_IDLE),
      m_PlayContinue(false),
      m_LastCommand(CMD_NONE),
      m_Pending(PENDING_NONE),
      m_PendingSince(0),
      m_RecordedFile(true),
      m_DeleteIndex(-1),
      m_RenameIndex(-1),
      m_MadeDir(false),
      m_DirReading(false),
      m_pStatusManager(nullptr)
{
    qRegisterMetaType<int32_t>("int32_t");
    // Entries made by the base constructor get the list's tag here; reload passes the tag to each
    // item it creates.
    for (RecorderItemCache& item : *this) {
        item.setOwnerList(ownerTag());
    }
    // What a host already knows is read below.
    (void)registerWithHost(m_Facade.getHost());
    (void)setRecState(REC_IDLE);
    (void)m_PlayModeAddress.setAddress(&m_Fields, 3, nullptr, "Recorder/Playback/Mode");
    (void)m_PlayModeAddress.setChVector(0, 0, 0, 0, 0);
    // Comes before changeConnectDeviceEvent, which already reports to the manager. If the
    // allocation fails the pointer is null, and the later uses test for that.
    if (withStatusManager) {
        m_pStatusManager = new (std::nothrow) RecorderStatusManager();
    }
    changeConnectDeviceEvent();
    (void)reload(getCurrentDirPath());

    // With the default connection type, a callback on another thread is queued to this object's
    // thread, while one on the same thread is handled at once.
    connect(this, &RecorderItemCacheList::notifyRecPlay, this, &RecorderItemCacheList::notifyRecPlayEvent);
    connect(m_pHostWatch, &QTimer::timeout, this, &RecorderItemCacheList::watchHost);
    // The watch needs the GUI thread's event loop; without one the list
    // still registers with a host on its next use.
    const QCoreApplication* app = QCoreApplication::instance();
    if (app != nullptr && app->thread() == thread()) {
        m_pHostWatch->start(kHostWatchMs);
    }
    // The request signals are queued, so the code that emits them returns before the work starts
    // and learns nothing of its result.
    connect(this, &RecorderItemCacheList::reqTransportCommand, this,
            &RecorderItemCacheList::execTransportCommandWithIndex, Qt::QueuedConnection);
    connect(this, &RecorderItemCacheList::reqSetPlayListMark, this,
            static_cast<unsigned int (RecorderItemCacheList::*)(bool, const QString&, int)>(
                &RecorderItemCacheList::setPlayListMark),
            Qt::QueuedConnection);
    connect(this, &RecorderItemCacheList::reqSort, this,
            static_cast<unsigned int (RecorderItemCacheList::*)(int, bool)>(&RecorderItemCacheList::execSort),
            Qt::QueuedConnection);
    connect(this, &RecorderItemCacheList::reqChangeDirectory, this, &RecorderItemCacheList::execChangeDirectory,
            Qt::QueuedConnection);
}

RecorderItemCacheList::~RecorderItemCacheList()
{
    // The weak pointer gives null if the host has ended already; otherwise the host must drop its
    // reference to this object before it is gone.
    const std::shared_ptr<RecPlay::IRecPlayHost> registered = m_RegisteredHost.lock();
    if (registered != nullptr) {
        (void)registered->unregistCallback(*this);
    }
    delete m_pStatusManager;
    // The fallback list of getInstance is not the registered one, so its end must not clear the
    // pointer.
    if (m_pRecorderItemCacheList == this) {
        m_pRecorderItemCacheList = nullptr;
    }
}

// Returns true only when the list has just joined a host it was not registered with, which tells
// host() to catch up on missed news.
bool RecorderItemCacheList::registerWithHost(const std::shared_ptr<RecPlay::IRecPlayHost>& current) const
{
    if (current == nullptr) {
        return false;
    }
    const std::shared_ptr<RecPlay::IRecPlayHost> old = m_RegisteredHost.lock();
    if (old == current) {
        return false;
    }
    // Const queries come through here as well, but the host needs a callback object it can change.
    RecorderItemCacheList& self = const_cast<RecorderItemCacheList&>(*this);
    // Leaves the old host before joining the new one, so that only one of them reports to this
    // list.
    if (old != nullptr) {
        (void)old->unregistCallback(self);
    }
    (void)current->registCallback(self);
    // Held weakly, so the list does not keep an ended host alive.
    m_RegisteredHost = current;
    return true;
}

void RecorderItemCacheList::watchHost()
{
    // The call also registers with a host that has started since, so the timer finds a new host
    // even when nothing else uses the list.
    if (host() != nullptr) {
        return;
    }
    m_RegisteredHost.reset();
    // Once cleaned up, the kind is DEVICE_NONE and the list is empty, so later ticks without a
    // host skip this and do not emit the signal again.
    if (m_DeviceKind != DEVICE_NONE || !empty()) {
        // The host has ended: nothing of its storage is left.
        clear();
        m_DeviceKind = DEVICE_NONE;
        m_Pending = PENDING_NONE;
        m_DirStack.clear();
        m_LastPlayFileName.clear();
        m_PlayContinue = false;
        m_LastCommand = CMD_NONE;
        (void)setRecState(REC_IDLE);
        emit changeConnectDevice();
    }
}

std::shared_ptr<RecPlay::IRecPlayHost> RecorderItemCacheList::host() const
{
    std::shared_ptr<RecPlay::IRecPlayHost> current = m_Facade.getHost();
    if (registerWithHost(current)) {
        // The host tells each change once: what it reported before the list
        // listened counts as reported now, its listing too. Queued, like the
        // host's own news: the use at hand may be walking the entries.
        RecorderItemCacheList& self = const_cast<RecorderItemCacheList&>(*this);
        (void)QMetaObject::invokeMethod(
            &self,
            [&self] {
                // The device state must come first: the directory update reloads under
                // getCurrentDirPath, which is empty until the kind is DEVICE_USB.
                self.notifyRecPlayEvent(RecPlay::TYPE_CHANGE_HOST_STATE);
                self.notifyRecPlayEvent(RecPlay::TYPE_UPDATE_DIR_ENTRY);
            },
            Qt::QueuedConnection);
    }
    return current;
}

// Calls host() only for its side effect, so that a query for data also registers with a new host.
// The result may be null.
std::shared_ptr<RecPlay::IRecPlayData> RecorderItemCacheList::data() const
{
    (void)host();
    return m_Facade.getData();
}

// Application types other than 0 and 1 get no list and still report success. A second call without
// finalize fails and leaves the first list in place.
unsigned int RecorderItemCacheList::initialize()
{
    const unsigned int type = static_cast<unsigned int>(TavrinProductInfo::getInstance().applicationType());
    if (type != 0 && type != 1) {
        return 0;
    }
    if (m_pRecorderItemCacheList != nullptr) {
        return kFailed;
    }
    RecorderItemCacheList* list = new (std::nothrow) RecorderItemCacheList(true, 0, DATE_MDY, TIME_24H);
    if (list == nullptr) {
        return kFailed;
    }
    (void)list->pushSortHistory(SORT_TITLE, false);
    (void)list->pushSortHistory(SORT_TYPE, true);
    // SORT_TYPE was pushed last and is the newest key. Its plain order ranks files first, so it is
    // pushed reversed to put folders first.
    m_pRecorderItemCacheList = list;
    TavrinEventExecutor::setRecorder(list);
    return 0;
}

unsigned int RecorderItemCacheList::finalize()
{
    RecorderItemCacheList* list = m_pRecorderItemCacheList;
    if (list != nullptr) {
        // Both pointers are cleared before the delete, so nothing can reach the list through them
        // while it is being destroyed.
        m_pRecorderItemCacheList = nullptr;
        TavrinEventExecutor::setRecorder(nullptr);
        delete list;
    }
    return 0;
}

RecorderItemCacheList& RecorderItemCacheList::getInstance()
{
    if (m_pRecorderItemCacheList != nullptr) {
        return *m_pRecorderItemCacheList;
    }
    // Without an installed list the caller still gets a working object, made on the first such
    // call and without a status manager. It is a separate list: nothing set here passes to one
    // that initialize creates later.
    static RecorderItemCacheList local(false, 0, DATE_MDY, TIME_24H);
    return local;
}

RecorderItemCacheList* RecorderItemCacheList::getInstancePtr()
{
    return &getInstance();
}

void RecorderItemCacheList::setInstancePtr(RecorderItemCacheList* list)
{
    // Neither deletes the former list nor tells TavrinEventExecutor. finalize deletes whatever
    // stands here, so a list set this way must come from new or be taken out again first.
    m_pRecorderItemCacheList = list;
}

// ---------------------------------------------------------------- queries

const RecorderItemCache& RecorderItemCacheList::getItemCache(unsigned int index) const
{
    // An index out of range, NoneSelected included, gives the shared null entry, whose isValid()
    // is false.
    return index < size() ? (*this)[index] : NullRecorderItemCache::instance();
}

RecorderItemCache* RecorderItemCacheList::itemAt(unsigned int index)
{
    return index < size() ? &(*this)[index] : nullptr;
}

// The first selected entry in list order wins. Without one, index becomes NoneSelected and the
// null entry is returned.
const RecorderItemCache& RecorderItemCacheList::getSelected(unsigned int& index) const
{
    for (unsigned int i = 0; i < size(); ++i) {
        if ((*this)[i].isSelected()) {
            index = i;
            return (*this)[i];
        }
    }
    index = NoneSelected;
    return NullRecorderItemCache::instance();
}

RecorderItemCache RecorderItemCacheList::getSelectedFile() const
{
    unsigned int index = 0;
    return getSelected(index);
}

// Walks the list from the start and returns the first match, or -1.
int RecorderItemCacheList::getFileIndex(const QString& name, Qt::CaseSensitivity cs) const
{
    for (unsigned int i = 0; i < size(); ++i) {
        if (QString::compare(QString::fromStdString((*this)[i].fileInfo().m_Name), name, cs) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Looks the file up by name each time, because sorting and reloading move entries and a stored
// index would go stale.
const RecorderItemCache& RecorderItemCacheList::getPlayFileItemCache(unsigned int& index) const
{
    const int found = m_LastPlayFileName.isEmpty() ? -1 : getFileIndex(m_LastPlayFileName);
    if (found < 0) {
        index = NoneSelected;
        return NullRecorderItemCache::instance();
    }
    index = static_cast<unsigned int>(found);
    return (*this)[index];
}

// Returns a null string when nothing matches; execChangeDirectory tests for that with isNull.
QString RecorderItemCacheList::searchFileName(const QString& name, unsigned int number, bool allowParent) const
{
    if (allowParent && name == QLatin1String("..")) {
        return name;
    }
    const int index = searchFileIndex(name, number);
    return index >= 0 ? QString::fromStdString((*this)[static_cast<unsigned int>(index)].fileInfo().m_Name) : QString();
}

// The full name decides, and the number is only a fallback. If entry 3 is "Concert Hall", the name
// "Concert" with number 3 finds it, but with number 2 only if entry 2 starts that way too. An
// empty name fits any entry, so the number alone decides.
int RecorderItemCacheList::searchFileIndex(const QString& name, unsigned int number) const
{
    const int exact = getFileIndex(name);
    if (exact >= 0) {
        return exact;
    }
    if (number >= size()) {
        return -1;
    }
    // A name published cut to its first bytes still finds its entry by number.
    const QByteArray prefix = name.toUtf8();
    const std::string& longName = (*this)[number].fileInfo().m_Name;
    if (static_cast<size_t>(prefix.size()) <= longName.size() &&
        longName.compare(0, static_cast<size_t>(prefix.size()), prefix.constData()) == 0) {
        return static_cast<int>(number);
    }
    return -1;
}

QString RecorderItemCacheList::getCurrentDirPath() const
{
    // Only USB storage has a path. Its root is "/", and a stack of A and B gives "/A/B".
    if (m_DeviceKind != DEVICE_USB) {
        return QString();
    }
    return QStringLiteral("/") + m_DirStack.join(QStringLiteral("/"));
}

bool RecorderItemCacheList::isDirEntrySearchEnd() const
{
    const std::shared_ptr<RecPlay::IRecPlayData> d = data();
    // No data counts as finished, so that reload goes on to report the failure and does not wait
    // for a search that cannot end.
    return d == nullptr || d->isSearchEnd(nullptr);
}

unsigned int RecorderItemCacheList::getSongFileNum() const
{
    const std::shared_ptr<RecPlay::IRecPlayData> d = data();
    return d != nullptr ? d->getSongFileNum(nullptr) : 0u;
}

unsigned int RecorderItemCacheList::getFileAcquisitionStatus() const
{
    const unsigned int max = TavrinProductInfo::songFileMax();
    const unsigned int n = getSongFileNum();
    // 0 is below the limit, 1 exactly at it and 2 above it.
    return n < max ? 0u : (n == max ? 1u : 2u);
}

// ---------------------------------------------------------------- selection

unsigned int RecorderItemCacheList::setUniSelected(unsigned int index, bool on)
{
    // Changes this one entry only; a selection elsewhere in the list stays.
    if (index >= size()) {
        return kFailed;
    }
    return (*this)[index].setSelected(on);
}

unsigned int RecorderItemCacheList::setSelected(unsigned int index)
{
    // Each entry is written, and so published to the host, even if its flag does not change. An
    // index past the end, such as NoneSelected, clears the whole selection.
    for (unsigned int i = 0; i < size(); ++i) {
        (void)(*this)[i].setSelected(i == index);
    }
    return 0;
}

// ---------------------------------------------------------------- sorting

int RecorderItemCacheList::sort()
{
    return RecorderItemCacheListCore::sort();
}

unsigned int RecorderItemCacheList::execSort()
{
    const int result = sort();
    // The new order is reported from here and not from sort(), so code that sorts directly has to
    // update the manager itself, as updateDirEntryEvent does.
    if (m_pStatusManager != nullptr) {
        (void)m_pStatusManager->updateSongList(*this);
    }
    return static_cast<unsigned int>(result);
}

unsigned int RecorderItemCacheList::execSort(int sortMode, bool reverse)
{
    // A negative result means the key was not taken, and the list keeps its order.
    if (pushSortHistory(static_cast<unsigned int>(sortMode), reverse) < 0) {
        return kFailed;
    }
    return execSort();
}

unsigned int RecorderItemCacheList::postSort(unsigned int key, bool reverse)
{
    emit reqSort(static_cast<int>(key), reverse);
    return 0;
}

// ---------------------------------------------------------------- reload

unsigned int RecorderItemCacheList::reload(const QString& path)
{
    // While the host is still reading the folder the list is shown empty; the notification at the
    // end of the search leads here again. The stored path is left as it was.
    if (!isDirEntrySearchEnd()) {
        clear();
        return 0;
    }
    const std::shared_ptr<RecPlay::IRecPlayData> d = data();
    if (d == nullptr) {
        return kFailed;
    }
    if (d->getMode() == RecPlay::RECPLAY_MODE_IDLE) {
        clear();
        return 0;
    }
    // Decides between two ways of loading: a new path starts from an empty list, while the same
    // path only adds what is missing and drops what is gone.
    const bool changed = path != m_CurrentPath;
    if (changed) {
        clear();
    }
    m_CurrentPath = path;
    const unsigned int n = d->getFileInfoNum(nullptr);
    reserve(n);
    bool anySelected = false;
    std::set<std::string> listed;
    for (unsigned int i = 0; i < n; ++i) {
        RecorderItemCache item(ownerTag());
        (void)d->getFileInfo(item.fileInfo(), i, nullptr);
        // Counted before the filter, so a selected entry that is not listed also prevents the
        // default selection below.
        anySelected = anySelected || item.isSelected();
        if (!isListable(item.fileInfo())) {
            continue;
        }
        listed.insert(item.fileInfo().m_Name);
        // Entries of the same folder are taken once; their marks stay. An
        // entry the host lists that the list lost (a notification that came
        // before the host's own update) comes back as it is.
        if (!changed && getFileIndex(QString::fromStdString(item.fileInfo().m_Name)) >= 0) {
            continue;
        }
        // The loaded flag comes back from the host with the entry. A file seen for the first time
        // in this folder is marked if it can be played; one that was loaded before keeps the mark
        // the user left, on or off.
        if (changed || !item.isLoaded()) {
            (void)item.setLoaded(true);
            if (item.isFileTypePlayable()) {
                (void)item.setMarked(true);
            }
        }
        push_back(item);
    }
    if (!changed) {
        // What the host no longer lists is gone from the storage.
        erase(std::remove_if(
                  begin(), end(),
                  [&listed](const RecorderItemCache& item) { return listed.count(item.fileInfo().m_Name) == 0; }),
              end());
    }
    // With nothing selected, the first entry is. If the filter left the list empty, setSelected
    // does nothing.
    if (!anySelected && n > 0) {
        (void)setSelected(0);
    }
    return 0;
}

// ---------------------------------------------------------------- notifications

void RecorderItemCacheList::notifyRecPlayHost(RecPlay::RECPLAY_CALLBACK_TYPE type)
{
    // Only emits, so the list is not changed from inside the host's callback when that runs on
    // another thread.
    emit notifyRecPlay(static_cast<int>(type));
}

void RecorderItemCacheList::setPending(unsigned int pending)
{
    m_Pending = pending;
    m_PendingSince = nowMs();
}

bool RecorderItemCacheList::isBusy()
{
    // Asking can have an effect: once the time-out has passed, the pending request is failed here
    // and the caller may go ahead.
    if (m_Pending == PENDING_NONE) {
        return false;
    }
    // Unsigned subtraction stays right when the millisecond counter wraps: from 0xFFFFFFF0 to
    // 0x00000010 gives 32.
    if (nowMs() - m_PendingSince < kPendingTimeoutMs) {
        return true;
    }
    // No answer came: the request was lost or refused unseen.
    failPending();
    return false;
}

void RecorderItemCacheList::failPending()
{
    // A recording the module refused or never answered has not started.
    const bool startFailed = m_RecState == REC_STARTING;
    // Drops the notes that a successful answer would have acted on. A delete index left behind
    // would make the next directory update remove an entry that still exists.
    m_Pending = PENDING_NONE;
    m_DeleteIndex = -1;
    m_RenameIndex = -1;
    m_MadeDir = false;
    m_PlayContinue = false;
    m_LastPlayFileName.clear();
    m_LastCommand = CMD_NONE;
    (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
    if (startFailed) {
        (void)setRecState(REC_IDLE);
        (void)updateCurrentSongRecordStatusManager();
    }
    if (m_pStatusManager != nullptr) {
        (void)m_pStatusManager->updatePlayContinue(*this);
    }
}

void RecorderItemCacheList::notifyRecPlayEvent(int type)
{
    // The cases up to the directory changes count as the answer to whatever is pending and clear
    // it before the state is updated.
    switch (type) {
        case RecPlay::TYPE_CHANGE_HOST_STATE:
        case RecPlay::TYPE_CHANGE_RECPLAY_MODE:
        case RecPlay::TYPE_CHANGE_STORAGE_CONNECT:
        case RecPlay::TYPE_CHANGE_IOS_CONNECT:
            m_Pending = PENDING_NONE;
            changeConnectDeviceEvent();
            break;
        case RecPlay::TYPE_CHANGE_TRANSPORT:
            m_Pending = PENDING_NONE;
            changeTransportEvent();
            break;
        case RecPlay::TYPE_CHANGE_CURRENT_DIR:
            m_Pending = PENDING_NONE;
            changeCurDirEvent();
            break;
        case RecPlay::TYPE_UPDATE_DIR_ENTRY:
        case RecPlay::TYPE_END_DIR_ENTRY_SEARCH:
        case RecPlay::TYPE_OVERFLOW_SONG_FILES:
            // A directory update does not answer a transport request, so those between
            // PENDING_PLAY and PENDING_RECORD keep waiting. The test depends on the order of the
            // PENDING_ values.
            if (m_Pending < PENDING_PLAY || m_Pending > PENDING_RECORD) {
                m_Pending = PENDING_NONE;
            }
            if (type == RecPlay::TYPE_END_DIR_ENTRY_SEARCH) {
                m_DirReading = false;
            }
            // While a folder change is awaited, the entries are not taken over; changeCurDirEvent
            // clears the name when the host has moved.
            if (m_EnteringDirName.isEmpty()) {
                updateDirEntryEvent();
            }
            break;
        case RecPlay::TYPE_COMMAND_FAILED: failPending(); break;
        default: break;
    }
}

void RecorderItemCacheList::changeConnectDeviceEvent()
{
    const std::shared_ptr<RecPlay::IRecPlayData> d = data();
    if (d == nullptr) {
        return;
    }
    unsigned int kind = DEVICE_NONE;
    // Only a host in the main state counts as having a device, and the device must fit the host's
    // mode: USB needs connected storage, iOS a connection that is ready.
    if (d->getState() == RecPlay::RECPLAY_HOST_MAIN) {
        if (d->getMode() == RecPlay::RECPLAY_MODE_USB && d->getUsbStorageConnectState() != 0) {
            kind = DEVICE_USB;
        } else if (d->getMode() == RecPlay::RECPLAY_MODE_IOS && d->getiOsConnect() == RecPlay::IOS_CONNECT_READY) {
            kind = DEVICE_IOS;
        }
    }
    // Names, indexes and the folder path belong to the old device and mean nothing on the new one.
    // If the kind is unchanged they are kept.
    if (kind != m_DeviceKind) {
        m_EnteringDirName.clear();
        m_LastPlayFileName.clear();
        m_PlayContinue = false;
        m_MadeDir = false;
        m_DeleteIndex = -1;
        m_RenameIndex = -1;
        m_LastCommand = CMD_NONE;
        m_Pending = PENDING_NONE;
        m_DirStack.clear();
        (void)pushSortHistory(SORT_TYPE, true);
        (void)setRecState(REC_IDLE);
    }
    m_DeviceKind = kind;
    (void)reload(QString());
    // Runs after the reload, so the manager reads the new kind and entries.
    if (m_pStatusManager != nullptr) {
        (void)m_pStatusManager->updatePlayListState(*this);
        (void)m_pStatusManager->updateDeviceKind(*this);
        (void)m_pStatusManager->updateDir(*this);
        (void)m_pStatusManager->updateSongList(*this);
        (void)m_pStatusManager->updateTransport(*this);
    }
    emit changeConnectDevice();
}

void RecorderItemCacheList::changeCurDirEvent()
{
    // The path follows the host's confirmation and not the request: entering B from "/A" gives
    // "/A/B", and ".." goes back to "/A". At the root ".." changes nothing.
    if (m_EnteringDirName == QLatin1String("..")) {
        if (!m_DirStack.isEmpty()) {
            m_DirStack.removeLast();
        }
    } else {
        m_DirStack.append(m_EnteringDirName);
    }
    m_EnteringDirName.clear();
    m_LastPlayFileName.clear();
    // Stays true until the search ends, and is passed along with updateDirEntry.
    m_DirReading = true;
    if (m_pStatusManager != nullptr) {
        (void)m_pStatusManager->updatePlayListState(*this);
        (void)m_pStatusManager->updateDir(*this);
    }
    emit changeCurDir();
}

void RecorderItemCacheList::updateDirEntryEvent()
{
    int selectedIndex = -1;
    // The host has confirmed the delete. The index refers to the list as it stood at the request,
    // so the entry is removed before the reload and the sort can move anything.
    if (m_DeleteIndex >= 0 && static_cast<unsigned int>(m_DeleteIndex) < size()) {
        (void)WMSG::requestWarningMessage("WMID_MENU_GENERIC_DELETE");
        if (QString::fromStdString((*this)[m_DeleteIndex].fileInfo().m_Name) == m_LastPlayFileName) {
            m_LastPlayFileName.clear();
        }
        selectedIndex = m_DeleteIndex;
        erase(begin() + m_DeleteIndex);
        if (!empty()) {
            // The selection goes to the entry that moves up into the gap, or to the new last one:
            // of five entries, deleting index 1 selects the new 1, and deleting index 4 selects 3.
            const unsigned int at = static_cast<unsigned int>(m_DeleteIndex);
            (void)setSelected(at < size() ? at : at - 1);
        }
    }
    m_DeleteIndex = -1;
    // The new name is written into the entry before the reload, which compares by name. Under its
    // old name the entry would be dropped there as no longer listed.
    if (m_RenameIndex >= 0 && static_cast<unsigned int>(m_RenameIndex) < size()) {
        (void)WMSG::requestWarningMessage("WMID_MENU_GENERIC_DONE");
        selectedIndex = m_RenameIndex;
        (*this)[m_RenameIndex].fileInfo().m_Name = m_RenameNewName.toStdString();
    }
    m_RenameIndex = -1;
    (void)reload(getCurrentDirPath());
    (void)sort();
    // Searched after the sort, so the index is final. If the host does not list the new folder
    // yet, the flag stays set and the next update tries again.
    if (m_MadeDir) {
        const int made = getFileIndex(m_MadeDirName);
        if (made >= 0) {
            m_MadeDir = false;
            (void)setSelected(static_cast<unsigned int>(made));
            (void)WMSG::requestWarningMessage("WMID_MENU_GENERIC_DONE");
        }
    }
    if (m_pStatusManager != nullptr) {
        (void)m_pStatusManager->updateSongList(*this);
        (void)m_pStatusManager->updatePlayListState(*this);
    }
    emit updateDirEntry(selectedIndex, m_DirReading);
}

// ---------------------------------------------------------------- folders

unsigned int RecorderItemCacheList::changeDirectory(const char* name)
{
    // Refused while another request is pending or the recorder is running. The check of isBusy may
    // itself end a request that has timed out.
    if (name == nullptr || isBusy() || !isRecorderStopping()) {
        return kFailed;
    }
    const std::shared_ptr<RecPlay::IRecPlayHost> h = host();
    // The host's folder cache keeps names as UTF-8.
    if (h == nullptr || h->requestChangeCurrentDirectory(name) != 0) {
        return kFailed;
    }
    // Noted only once the host has accepted the request. The folder path itself changes later, in
    // changeCurDirEvent, which reads this name.
    m_EnteringDirName = QString::fromUtf8(name);
    setPending(PENDING_CHANGE_DIR);
    return 0;
}

unsigned int RecorderItemCacheList::execChangeDirectory(const QString& dirName, int index)
{
    // An index of -1 becomes a huge unsigned number, larger than any list, so then only the exact
    // name counts.
    const QString found = searchFileName(dirName, static_cast<unsigned int>(index), true);
    if (found.isNull()) {
        return kFailed;
    }
    return changeDirectory(found.toUtf8().constData());
}

unsigned int RecorderItemCacheList::postChangeDirectory(const std::string& name, unsigned int number)
{
    // Returns 0 as soon as the request is queued; whether the folder exists is found out later, in
    // execChangeDirectory.
    emit reqChangeDirectory(QString::fromStdString(name), static_cast<int>(number));
    return 0;
}

unsigned int RecorderItemCacheList::postChangeDirectory(const char* name, unsigned int number)
{
    // A null name becomes an empty one, as std::string must not be built from null; the entry is
    // then found by its number.
    return postChangeDirectory(std::string(name != nullptr ? name : ""), number);
}

}  // namespace TAVRIN
