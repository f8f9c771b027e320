/*
 * Runs the device-control thread: it builds the parameter fields from their descriptors, restores
 * them from backups and keeps lists, backups and the other threads in step with later changes.
 * Control enters through the thread's callbacks: the step from STOP to RUN, timer ticks, parameter
 * changes, messages and finalisation. List observers and the change pass largely raise flags,
 * which a timer tick or the end of the pass turns into refreshes, backups and events. The
 * addresses in m_watched serve many of these paths, so start-up must fill them and shutdown clear
 * them before the fields go. The broker lends the fields out, so a borrower can outlast the
 * thread.
 */
#include "TavrinCore/TavrinDeviceControlThread.h"

#include "MMS/Core/Field.h"
#include "MMS/Core/IField.h"
#include "MMSFunc/config/mmsf_ConsoleFamilyImpls.h"
#include "MMSFunc/config/mmsf_UserDataFolders.h"
#include "MMSFunc/mmsf_IUserLevelFilter.h"
#include "MMS/Parser/XmlParser/XmlParser.h"
#include "TMS/ThreadRepository.h"
#include "TavrinCore/MMSWakeupFunction.h"
#include "MMSFunc/mmsf_ExclusiveFileList.h"
#include "MMSFunc/mmsf_FileList.h"
#include "MMSFunc/mmsf_ILibraryList.h"
#include "MMSFunc/mmsf_ISceneList.h"
#include "MMSFunc/mmsf_ListItemHandle.h"
#include "MMSFunc/mmsf_LoadItemSelector.h"
#include "TavrinCore/DiagAccessor.h"
#include "TavrinCore/ITavrinFaderBankLayoutSource.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinDefaultData.h"
#include "TavrinCore/TavrinDriverAPI.h"
#include "TavrinCore/TavrinInternal.h"
#include "TavrinCore/TavrinNetworkSettings.h"
#include "TavrinCore/TavrinFileListFacade.h"
#include "TavrinCore/TavrinLibraryListFacade.h"
#include "TavrinCore/TavrinSceneListFacade.h"
#include "WMSG/WarningRequest.h"
#include "TavrinCore/TavrinMMSConfig.h"
#include "TavrinCore/TavrinStorageMountChecker.h"
#include "TavrinCore/TavrinTimeZone.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "devctrl/devctrl_IFacade.h"
#include "devctrl/devctrl_MMSInstanceBroker.h"
#include "fsw/fsw.h"
#include "ossupport/Network/NetworkInterface.h"
#include "ossupport/OSSupport.h"
#include "jlib/jlib_log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <new>
#include <thread>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace TAVRIN {

namespace {

// Used as long as setModules() has given no other set. The local static is made at the first call,
// so a thread without a set of its own needs no preparation.
ITavrinDeviceControlModules& defaultModules()
{
    static ITavrinDeviceControlModules modules;
    return modules;
}

// Points to a set that belongs to the caller of setModules(); nothing here deletes it. Null
// selects the default set.
std::atomic<ITavrinDeviceControlModules*> g_modules{nullptr};
// One limit for the whole wait in shutdown(), shared by the fields that are still borrowed and not
// granted to each of them anew.
std::atomic<unsigned int> g_shutdownWaitLimitMs{10000};

ITavrinDeviceControlModules& modules()
{
    // Loaded once into a local, so that the null test and the use see the same pointer even if
    // setModules() runs in between.
    ITavrinDeviceControlModules* set = g_modules.load();
    return set != nullptr ? *set : defaultModules();
}

// A device-control thread may be made again (a restarted core, the tests):
// the broker takes the process's one tree lock and a notifier that forwards
// to the thread that holds the tree now, from each start to its shutdown.
class BrokerNotifier : public DeviceControl::IBrokerNotifier {
public:
    // With no thread set as the target, the wakeup is dropped and answered with 0.
    unsigned int wakeup(unsigned short owner, CATEGORY_WAKEUP_EVENT event) override
    {
        DeviceControl::IBrokerNotifier* target = current.load();
        return target != nullptr ? target->wakeup(owner, event) : 0;
    }
    // Set by startUp() to the thread that takes over the tree, and set back to null by that
    // thread's destructor unless another thread has replaced it by then.
    std::atomic<DeviceControl::IBrokerNotifier*> current{nullptr};
};

// A static object, because the broker keeps using it through a session that can last longer than
// one thread object.
BrokerNotifier& brokerNotifier()
{
    static BrokerNotifier notifier;
    return notifier;
}

// buildFields() gives this lock to each field and initializeBroker() gives it to the broker. Being
// static, it is still there for a field that was left to its borrowers after its thread has gone.
DeviceControl::MMSMutex& treeLock()
{
    static DeviceControl::MMSMutex lock;
    return lock;
}

// Whether the broker runs on this thread's tree lock: a shutdown that had
// to leave a field to its borrowers keeps it so for the next start.
std::atomic<bool> g_brokerOurs{false};

void finalizeBroker();

// Fields a shutdown left to their borrowers. The broker takes each item out
// at its last borrower's return; the field goes at the next start, once
// nothing reaches it any more.
class LeftFields {
public:
    // Takes over the ownership of the field. The name is stored as a string of its own, since
    // reap() asks the broker for the item by that name at a later start.
    void keep(const char* name, MMS::IField* field)
    {
        std::lock_guard<std::mutex> hold(m_Mutex);
        m_Fields.emplace_back(name, field);
    }
    // Destroys the fields whose items are gone; true when none is left.
    bool reap()
    {
        // Goes through the kept fields and asks the broker about each name. An item that is still
        // registered keeps its field for the next attempt; with nothing kept the answer is true at
        // once.
        std::lock_guard<std::mutex> hold(m_Mutex);
        DeviceControl::MMSInstanceBroker& broker = DeviceControl::MMSInstanceBroker::getInstance();
        for (auto it = m_Fields.begin(); it != m_Fields.end();) {
            DeviceControl::MMSInstanceBroker::CATEGORY_ITEM_TYPE type;
            // Only the returned state matters here, not the type. Once the broker no longer has an
            // item of this name, nobody can get at the field through it, and it can be deleted.
            if (broker.checkItem(&type, it->first.c_str()) == kNoItem) {
                delete it->second;
                it = m_Fields.erase(it);
            } else {
                ++it;
            }
        }
        return m_Fields.empty();
    }

private:
    static constexpr unsigned int kNoItem = 6;
    std::mutex m_Mutex;
    std::vector<std::pair<std::string, MMS::IField*>> m_Fields;
};

LeftFields& leftFields()
{
    static LeftFields fields;
    return fields;
}

// Begins a broker session or stays in the one that is still open. While borrowers hold fields of
// an earlier run, g_brokerOurs is still true and 0 is returned: that session already uses the same
// static lock and notifier. Otherwise an old session is ended and a new one begun. If that fails,
// the flag stays false, so finalizeBroker() will not end a session that was not opened here.
unsigned int initializeBroker()
{
    // The session kept for fields left to their borrowers ends once they
    // are all back, so that this start finds the broker new.
    if (leftFields().reap()) {
        // On a first start this does nothing, because no session has set g_brokerOurs yet.
        finalizeBroker();
    }
    if (g_brokerOurs.load()) {
        return 0;
    }
    const unsigned int result = DeviceControl::MMSInstanceBroker::getInstance().initialize(treeLock(), &brokerNotifier());
    if (!failed(result)) {
        g_brokerOurs.store(true);
    }
    return result;
}

// Ends the broker's session once every field is back: the next start, or
// the next owner of the broker, finds it new.
void finalizeBroker()
{
    // The exchange lets one caller alone find the flag true, so repeated calls end the session
    // once.
    if (g_brokerOurs.exchange(false)) {
        (void)DeviceControl::MMSInstanceBroker::getInstance().finalize();
    }
}

// A value as text: a text value itself, a number in decimal.
std::string textOf(const JVariant& value)
{
    // A null from toString() is taken to mean that the value is not a text; a value of 5 then
    // gives "5".
    const char* text = value.toString();
    return text != nullptr ? std::string(text) : std::to_string(value.toUInt32());
}

// Scene numbers as the last scene holds them: at most 20 characters.
bool sameSceneNumber(const std::string& a, const std::string& b)
{
    return a.substr(0, 20) == b.substr(0, 20);
}

bool isDirectory(const std::string& path)
{
    // Bit 0x80 of the attributes marks a folder. A path whose attributes cannot be read counts as
    // no folder.
    unsigned int attributes = 0;
    return fsw_getAttribute(&attributes, path.c_str()) == 0 && (attributes & 0x80u) != 0;
}

// A save or load refused because the current memory could not first be
// written: told as an access error of the file.
const unsigned int kMemoryNotWritten = 0x80000004u;
// A load with no show to read (no storage, no such show in its list, no
// name): told as the file's access error too.
const unsigned int kShowNotReached = 0x80000004u;

// Passes a save's reports on to the thread and remembers whether its end was
// among them: a save that fails before it writes anything ends without one,
// and the GUI would wait for it.
class SaveEndWatch : public FILECACHE::IMBDFObserver {
public:
    // Keeps a reference, so the target has to live at least as long as the watch.
    // commandSaveProject() makes it on the stack around one save.
    explicit SaveEndWatch(FILECACHE::IMBDFObserver& target) : m_target(target), m_ended(false) {}
    unsigned int onMBDFProgressChanged(ProgressType type, unsigned int current, unsigned int total, const char* path,
                                       const char* message, bool finished) override
    {
        // Once set, the mark stays: a later report that is not the last one must not clear it.
        m_ended = m_ended || finished;
        return m_target.onMBDFProgressChanged(type, current, total, path, message, finished);
    }
    unsigned int onMBDFErrorOccurred(ProgressType type, const char* path, unsigned int result) override
    {
        // A result that is no failure does not count as an end, just as the thread's own
        // onMBDFErrorOccurred() ignores it and would tell the GUI nothing.
        m_ended = m_ended || failed(result);
        return m_target.onMBDFErrorOccurred(type, path, result);
    }
    bool ended() const { return m_ended; }

private:
    FILECACHE::IMBDFObserver& m_target;
    bool m_ended;
};

// Anything at the path but a missing or empty folder (what cannot be
// looked at counts as something).
bool holdsSomething(const std::string& path)
{
    // The overloads with an error code are used because they return instead of throwing. The
    // missing path is tested by its type first, since the error may be set for it as well.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return false;
    }
    if (error || status.type() != std::filesystem::file_type::directory) {
        return true;
    }
    return !std::filesystem::is_empty(path, error) || error;
}

}  // namespace

// Row i fills m_watched[i], and the rest of the thread reads m_watched by the ADDR_ constants, so
// the order of the rows must match theirs. The number in front is the field the address lies in;
// kRules and the tests in onChangeMMSParamSub() compare against the same field numbers.
const TavrinDeviceControlThread::WatchedAddress
    TavrinDeviceControlThread::kWatchedAddresses[TavrinDeviceControlThread::WATCHED_NUM] = {
        {3, "Scene/EditFlag"},
        {7, "USBStorage/ConnectStatus"},
        {3, "RecallSafe"},
        {3, "HAControl/On"},
        {3, "Library"},
        {10, "Bank/Info"},
        {11, "Bank/Info/Title"},
        {11, "Bank/Info/Comment"},
        {3, "Scene/LastScene"},
        {4, "UserAccount"},
        {5, "UserAccount/ZQ/UserLevel"},
        {5, "UserAccount/ZQ/Account/Password"},
        {0, "InputChannel/Patch/Select"},
        {0, "StInChannel/Patch/Select"},
        {9, "Status/CommSession/ClientType"},
        {17, "Scene/RecallStatus"},
        {17, "Scene/RecallCount"},
};

// Name of an empty file in the user data root. startUp() looks only at whether it exists.
const char* const TavrinDeviceControlThread::kPresetCopiedMarker = "/preset_copied";

TavrinDeviceControlThread::TavrinDeviceControlThread()
    : TavrinAppThread(5),
      m_fileListFlags(0),
      m_recallSafeChanged(0),
      m_libraryFilterChanged(0),
      m_lastSceneChanged(0),
      m_sceneEdited(0),
      m_sceneEditEndPending(0),
      m_unloadableBackupNow(0),
      m_userLevelChanged(0),
      m_currentBackupNow(0),
      m_lowBattery(false),
      m_syncingUnits(0),
      m_diagCommandId(-1),
      m_diagSequenceNo(0),
      m_diagProgress(0),
      m_editorState(0),
      m_startupResult(0),
      m_unrestoredBackups(0),
      m_collectionReady(false)
{
    // A null slot means "no field here" to the destructor and to shutdown(), which may both run
    // after a start that failed half way.
    for (unsigned int i = 0; i < FIELD_NUM; ++i) {
        m_fields[i] = nullptr;
    }
    m_sceneListFlags[0] = m_sceneListFlags[1] = 0;
    m_libraryListFlags[0] = m_libraryListFlags[1] = 0;
}

// Deletes what is left when no shutdown took place. After a shutdown the slots are null, since
// each field was deleted there or handed to leftFields(), and deleting null does nothing.
TavrinDeviceControlThread::~TavrinDeviceControlThread()
{
    // The exchange succeeds only if the notifier still points to this thread. If a newer thread
    // has started meanwhile, its entry stays, and the broker's wakeups go on reaching it.
    DeviceControl::IBrokerNotifier* self = this;
    (void)brokerNotifier().current.compare_exchange_strong(self, nullptr);
    for (unsigned int i = 0; i < FIELD_NUM; ++i) {
        delete m_fields[i];
        m_fields[i] = nullptr;
    }
}

// Holds for calls of modules() made from now on. Null goes back to the default set.
void TavrinDeviceControlThread::setModules(ITavrinDeviceControlModules* set)
{
    g_modules.store(set);
}

// The result can be null, and callers in this thread test it before they use the list.
MMSFUNC::ISceneList* TavrinDeviceControlThread::sceneList(unsigned int bank)
{
    return TavrinSceneListFacade().sceneList(static_cast<TavrinSceneListFacade::SceneListCategory>(bank));
}

void TavrinDeviceControlThread::setShutdownWaitLimitMs(unsigned int ms)
{
    g_shutdownWaitLimitMs.store(ms);
}

int TavrinDeviceControlThread::onInitialize(const TMS::DataMap& dataMap)
{
    // The battery is read here, before there is a field to write to. startUp() puts the state into
    // the tree later, and diagnosis command 19 answers from the same member.
    const int result = TavrinAppThread::onInitialize(dataMap);
    m_lowBattery = BatteryDriverAPI::isLowBattery();
    return result;
}

int TavrinDeviceControlThread::onChangeStatus(TMS::ThreadStatus status, const TMS::DataMap& dataMap)
{
    const int result = TavrinAppThread::onChangeStatus(status, dataMap);
    // The status still held is compared with the requested one, so that only the step from STOP to
    // RUN builds the core. The result of startUp() is kept and becomes the answer to the status
    // change.
    if (getStatus() == TMS::STOP && status == TMS::RUN) {
        m_startupResult = startUp();
        return static_cast<int>(m_startupResult);
    }
    return result;
}

bool TavrinDeviceControlThread::isClient() const
{
    return TavrinProductInfo::getInstance().applicationType() == TavrinProductInfo::APP_EDITOR;
}

// Tells the other threads how far the tree is: READY at the end of startUp(), RELEASING when the
// broker reports a pending removal, NONE after a shutdown that did not fail. Returned is the
// result of the flush, not of the setting.
unsigned int TavrinDeviceControlThread::publishMMSState(unsigned int state)
{
    (void)setSysParam("MMSState", 0, JVariant(state));
    return static_cast<unsigned int>(flushSysParam());
}

// Makes the fields, fills them from their descriptor files and registers them with the broker.
// Failures are collected and the work goes on with the next root or field, so one start logs each
// descriptor that cannot be built. Any failure bit makes startUp() stop afterwards.
unsigned int TavrinDeviceControlThread::buildFields()
{
    for (unsigned int i = 0; i < FIELD_NUM; ++i) {
        m_fields[i] = new (std::nothrow)
            MMS::Field(&MMSWakeupFunction::getInstance(), &treeLock(), nullptr, nullptr, nullptr);
        // The nothrow form of new gives null instead of an exception. Fields made before the
        // failing one remain in m_fields, where shutdown() or the destructor deletes them.
        if (m_fields[i] == nullptr) {
            (void)outputLog("[E] TavrinDeviceControlThread::onInitialize - Cannot make 'MMS Field[%d]'!\n",
                            static_cast<int>(i));
            return kFailed;
        }
    }
    const std::string folder = TavrinProductInfo::getInstance().descriptorPath();
    // The sizes handed to the parser include the closing zero, hence the + 1 here and at the
    // lengths below.
    const unsigned int folderSize = static_cast<unsigned int>(folder.size() + 1);
    unsigned int result = 0;
    for (unsigned int i = 0; i < FIELD_NUM; ++i) {
        const TavrinMMSConfig* row = getMMSConfig(i);
        if (row == nullptr) {
            result |= kFailed;
            continue;
        }
        // The control lock is taken before the parameter lock and they are released in the
        // opposite order. Both are held over all roots and the registration, so a borrower cannot
        // work with a field that is still being built.
        MMS::IField* field = m_fields[i];
        (void)treeLock().ctrlLock();
        (void)treeLock().setPrmLock();
        for (unsigned int r = 0; r < row->rootNum; ++r) {
            // startBuild() and finishBuild() enclose each root on its own. finishBuild() also
            // follows a failed parse, whereas linking and the link plugin are reserved for a root
            // that was read.
            const TavrinMMSRootConfig& root = row->roots[r];
            (void)field->startBuild();
            const unsigned int parsed = MMS::XmlParser::Parse(
                field, row->name, static_cast<unsigned int>(std::strlen(row->name) + 1), root.rootName,
                static_cast<unsigned int>(std::strlen(root.rootName) + 1), folder.c_str(), folderSize,
                root.fileName, static_cast<unsigned int>(std::strlen(root.fileName) + 1), MMS::BUILD_OPTION_NONE);
            if (failed(parsed)) {
                (void)outputLog("[E] TavrinDeviceControlThread::onInitialize - Cannot build 'MMS Field[%s]:[%s]' by "
                                "[%s] !\n",
                                row->name, root.rootName, root.fileName);
                result |= kFailed;
            } else {
                (void)field->linkBuild(1);
                (void)modules().appendLinkPlugin(field, i);
            }
            (void)field->finishBuild(1);
        }
        // The field is registered even when one of its roots failed, so shutdown() can take it out
        // by the same name.
        if (failed(DeviceControl::MMSInstanceBroker::getInstance().registerMmsInstance(
                field, row->name, DeviceControl::MMSInstanceBroker::PERMISSION_ALL, 0))) {
            (void)outputLog("[E] TavrinDeviceControlThread::onInitialize - Cannot regist 'MMS Field[%s]'!\n",
                            row->name);
            result |= kFailed;
        }
        (void)treeLock().setPrmUnlock();
        (void)treeLock().ctrlUnlock();
    }
    return result;
}

// Fills `root` in any case, because startUp() names the folder in its log line when the answer is
// false.
bool TavrinDeviceControlThread::userDataPathUsable(std::string& root) const
{
    root = TavrinProductInfo::getInstance().dataPath(TavrinProductInfo::DATADIR_ROOT, false);
    // An empty path would make every user folder a folder of "/".
    return !root.empty() && root != "/" && isDirectory(root);
}

// Brings up the core in an order the steps depend on: broker, user folder, fields, presets,
// defaults, backups, link plugins, timers, lists, watched addresses. The first three can stop the
// start with kFailed; results of the later steps are dropped or merely logged. The return value of
// a full start is that of publishing READY.
unsigned int TavrinDeviceControlThread::startUp()
{
    TavrinProductInfo& product = TavrinProductInfo::getInstance();
    // Set before the broker is initialised, so that wakeups reach this thread from the first
    // registered field on.
    brokerNotifier().current.store(this);
    if (failed(initializeBroker())) {
        (void)outputLog("[E] TavrinDeviceControlThread::onInitialize - Cannot initialize 'MMS Broker'!\n");
        return kFailed;
    }
    // Checked before the fields are built, as presets, backups and lists all lie below this
    // folder.
    std::string userRoot;
    if (!userDataPathUsable(userRoot)) {
        (void)outputLog("[E] TavrinDeviceControlThread::onInitialize - User data folder '%s' cannot be used!\n",
                        userRoot.c_str());
        return kFailed;
    }
    if (failed(buildFields())) {
        return kFailed;
    }
    (void)MMSFUNC::FieldCollectionForZQ::initialize();
    // Tells shutdown() that the collection, the lists and the backups are to be finished. A start
    // that ended earlier leaves it false, and shutdown() then writes no backup, which would put
    // unrestored values over the user's files.
    m_collectionReady = true;
    // The console family's presets, library filter and user levels behind
    // the shared list and filter owners that the lists below create.
    (void)MMSFUNC::installConsoleFamilyImpls();

    // The presets have to be in place before restoreBackups() reads the same folders. With false,
    // a missing factory preset leaves a folder that holds something untouched. Without the marker
    // the next start would copy the presets again and replace what the user has stored since.
    if (!exists(userRoot + kPresetCopiedMarker)) {
        (void)initializeUserFolders(false);
        T_FSW_HANDLE handle;
        const std::string marker = userRoot + kPresetCopiedMarker;
        if (fsw_open(&handle, marker.c_str(), FSW_OPEN_WRITE | FSW_OPEN_CREATE) == 0) {
            (void)fsw_close(&handle);
        }
        (void)fsw_sync();
    }

    // Defaults come first and backups second, so a backup that cannot be restored leaves its
    // fields on their defaults. The link plugins follow and therefore start from the restored
    // values.
    TavrinDefaultData::installAsDefaultSource();
    (void)TavrinDefaultData::initializeUserData(true);
    (void)restoreBackups();
    (void)modules().initializeLinkPlugins(m_fieldCollection);

    (void)timers().addTimer(TIMER_BACKUP, 10000, false, *this);
    (void)timers().getTimer(TIMER_BACKUP).start();
    (void)timers().addTimer(TIMER_LISTS, 1000, false, *this);
    (void)timers().getTimer(TIMER_LISTS).start();

    (void)applyTimeZone();
    // The storage list is built here, after the product information.
    (void)TavrinStorageMountChecker::getInstance().initialize(this);
    (void)initializeSceneLists(product.dataPath(TavrinProductInfo::DATADIR_SCENE_LIST, false).c_str(), this);
    (void)initializeLibraryLists(product.dataPath(TavrinProductInfo::DATADIR_LIBRARY, false).c_str(), this);
    (void)initializeFileLists(product.storagePath().c_str(), this);
    (void)initializeUserLevel();

    // Written here and not in onInitialize(), because the address needs the built fields.
    MMSFUNC::MMSAddress lowVoltage(&m_fieldCollection, 7, nullptr, "BatteryStatus/LowVoltage");
    (void)lowVoltage.setValue(JVariant(static_cast<unsigned int>(m_lowBattery ? 1 : 0)));
    // Until this loop has run the watched addresses are empty, and lies() answers false for an
    // empty address.
    for (unsigned int i = 0; i < WATCHED_NUM; ++i) {
        (void)m_watched[i].setAddress(&m_fieldCollection, kWatchedAddresses[i].field, nullptr,
                                      kWatchedAddresses[i].address);
    }
    // For this application type storage event 1 is reported at once: status 2 is published, the
    // file list changes to the null path and is marked as changed.
    if (product.applicationType() == TavrinProductInfo::APP_NONE) {
        onStorageStatusChanged(1);
    }
    (void)TavrinNetworkSettings::getInstance().setObserver(*this);
    (void)correctSelectedChannel();
    // Comes last, so that whoever waits for READY finds lists, watched addresses and a valid
    // channel selection.
    return publishMMSState(MMSSTAT_READY);
}

// Opens the four backups and reads each into the tree. One that fails does not keep the others
// from being read. The returned value holds the failure bit alone, while m_unrestoredBackups tells
// which backups left their fields on defaults.
unsigned int TavrinDeviceControlThread::restoreBackups()
{
    TavrinProductInfo& product = TavrinProductInfo::getInstance();
    struct Backup {
        TavrinBackupFunc* backup;
        MMSFUNC::BackupMode mode;
        TavrinProductInfo::DataDirId folder;
        const char* name;
    };
    // The mode is also the backupKind by which onChangeMMSField() picks the backup to mark for
    // kinds 1 to 3, and it gives the bit in m_unrestoredBackups.
    const Backup backups[] = {
        {&m_currentBackup, 1, TavrinProductInfo::DATADIR_CURRENT, MMSFUNC::CURRENT_BACKUP_FILE},
        {&m_currentListBackup, 2, TavrinProductInfo::DATADIR_CURRENT_LIST, MMSFUNC::CURRENT_LIST_BACKUP_FILE},
        {&m_unloadableBackup, 3, TavrinProductInfo::DATADIR_CURRENT_UNLOADABLE, "CurrentUnloadableBackupFile.bup"},
        {&m_systemBackup, 4, TavrinProductInfo::DATADIR_SYSTEM, "SystemBackupFile.bup"}};
    m_unrestoredBackups = 0;
    unsigned int result = 0;
    for (const Backup& b : backups) {
        const std::string folder = product.dataPath(b.folder, false);
        const std::string file = folder + "/" + b.name;
        // Nothing written yet (a first start) is no error.
        const bool written = exists(file) || exists(file + ".old");
        unsigned int restored = b.backup->initialize(b.mode, &m_fieldCollection, folder.c_str(), b.name);
        if (!failed(restored)) {
            restored = b.backup->restoreMMS();
        }
        if (restored != 0) {
            // Mode 3, for example, sets 1u << 2, which is 4. Any nonzero result counts here, also
            // one without the failure bit.
            m_unrestoredBackups |= 1u << (b.mode - 1);
            if (written || failed(restored)) {
                (void)outputLog("[E] TavrinDeviceControlThread::onInitialize - '%s' was not restored (%08X); the "
                                "fields start from their defaults.\n",
                                b.name, restored);
            } else {
                (void)outputLog("[i] TavrinDeviceControlThread::onInitialize - '%s' has not been written yet; the "
                                "fields start from their defaults.\n",
                                b.name);
            }
        }
        // Results without the failure bit, as a first start may give, are cut off here and are no
        // error of the restore.
        result |= restored & kFailed;
    }
    return result;
}

// Sets the system's time zone from the stored city. A city the zone table does not know is
// replaced in the tree by "Tokyo" with summer time off, so the stored values and the zone in force
// agree.
unsigned int TavrinDeviceControlThread::applyTimeZone()
{
    MMSFUNC::MMSAddress city(&m_fieldCollection, 4, nullptr, "DateTime/CityName");
    MMSFUNC::MMSAddress summer(&m_fieldCollection, 4, nullptr, "DateTime/SummerTime");
    JVariant name;
    (void)city.getValue(name);
    bool isText = false;
    const char* stored = name.toString(&isText);
    // A value that is not a text is treated as an empty name instead of being converted.
    std::string text = isText && stored != nullptr ? stored : "";
    // 0xFFFFFFFF is the answer for a name that is not in the table.
    if (TavrinTimeZone::getTimeZoneIndex(text.c_str()) == 0xFFFFFFFFu) {
        text = "Tokyo";
        (void)city.setValueStr(text.c_str());
        (void)summer.setValue(JVariant(0u));
    }
    // Read after the correction above, so a replaced city takes the 0 just written and not the old
    // setting.
    JVariant summerTime;
    (void)summer.getValue(summerTime);
    return TavrinTimeZone::setTimeZone(text.c_str(), summerTime.toUInt32() != 0);
}

// Passes false, so a missing factory preset does not empty a folder that holds something.
unsigned int TavrinDeviceControlThread::initializeDataDir(TavrinProductInfo::DataDirId id, const char* subFolder)
{
    return replaceDataDir(id, subFolder, false);
}

// Swaps a user folder for its factory preset in three steps: build "<target>.new", rename the
// target to "<target>.prev", rename the new folder to the target. A failure in an earlier step
// leaves the target as it was. presetIsEmpty states what a missing preset means: with true it
// stands for an empty folder, provided the factory root itself exists; with false the user's data
// are kept and kFailed is returned.
unsigned int TavrinDeviceControlThread::replaceDataDir(TavrinProductInfo::DataDirId id, const char* subFolder,
                                                       bool presetIsEmpty)
{
    TavrinProductInfo& product = TavrinProductInfo::getInstance();
    std::string target = product.dataPath(id, false);
    std::string source = product.dataPath(id, true);
    // An empty path would turn the names built below into folders directly under "/".
    if (target.empty() || source.empty()) {
        return kFailed;
    }
    if (subFolder != nullptr) {
        target += std::string("/") + subFolder;
        source += std::string("/") + subFolder;
    }
    // The preset goes into a fresh folder first; only a complete copy
    // replaces the user's data.
    const std::string fresh = target + ".new";
    // Both helper folders lie next to the target, so the renames stay within one parent folder.
    // For the sub folder BankA they are BankA.new and BankA.prev.
    const std::string previous = target + ".prev";
    (void)fsw_removeDir(fresh.c_str(), true);
    (void)fsw_removeDir(previous.c_str(), true);
    unsigned int result = 0;
    if (isDirectory(source)) {
        result = fsw_copyDir(source.c_str(), fresh.c_str());
    } else if (!holdsSomething(target) ||
               (presetIsEmpty && isDirectory(product.dataPath(TavrinProductInfo::DATADIR_ROOT, true)))) {
        // Reached without a factory folder when the target holds nothing, or when the caller lets
        // a missing preset count as empty and the factory root is there. The second condition
        // tells a preset that has no such folder from factory data that are absent altogether.
        result = fsw_makeDir(fresh.c_str());
    } else {
        // The user's data are not replaced by nothing.
        (void)outputLog("[E] TavrinDeviceControlThread::initializeDataDir - No factory preset '%s'; '%s' was kept.\n",
                        source.c_str(), target.c_str());
        return kFailed;
    }
    // Up to here only the ".new" folder was touched, so removing it restores the state before the
    // call.
    if (failed(result)) {
        (void)fsw_removeDir(fresh.c_str(), true);
        (void)outputLog("[E] TavrinDeviceControlThread::initializeDataDir - Cannot copy '%s'; '%s' was kept.\n",
                        source.c_str(), target.c_str());
        return kFailed;
    }
    // False for a folder that did not exist yet: there is then nothing to move aside, to move back
    // or to delete at the end.
    const bool hadTarget = exists(target);
    if (hadTarget && fsw_rename(target.c_str(), previous.c_str()) != 0) {
        (void)fsw_removeDir(fresh.c_str(), true);
        (void)outputLog("[E] TavrinDeviceControlThread::initializeDataDir - Cannot replace '%s'.\n", target.c_str());
        return kFailed;
    }
    if (fsw_rename(fresh.c_str(), target.c_str()) != 0) {
        // The old folder already has its ".prev" name here, so it is renamed back to stand in its
        // place again.
        if (hadTarget) {
            (void)fsw_rename(previous.c_str(), target.c_str());
        }
        (void)fsw_removeDir(fresh.c_str(), true);
        (void)outputLog("[E] TavrinDeviceControlThread::initializeDataDir - Cannot replace '%s'.\n", target.c_str());
        return kFailed;
    }
    if (hadTarget) {
        (void)fsw_removeDir(previous.c_str(), true);
    }
    return 0;
}

// Watches the link state that is published as EditorState. A failing base call ends the method
// before the state is looked at.
int TavrinDeviceControlThread::onChangeSystemInfo()
{
    int result = TavrinAppThread::onChangeSystemInfo();
    if (failed(static_cast<unsigned int>(result))) {
        return result;
    }
    if (isSysParamChanged("EditorState", 0, true)) {
        JVariant value;
        (void)getSysParam(value, "EditorState", 0);
        const unsigned int state = value.toUInt32();
        // Acts on a real change only; the same state published twice does not run
        // onLinkSynchronized() again.
        if (state != m_editorState) {
            m_editorState = state;
            if (state == 6) {
                result = static_cast<int>(modules().onLinkSynchronized());
            }
            // State 6 is the one isOnlineClient() takes as online. Both 6 and 0 end a
            // synchronisation, and with m_syncingUnits at 0 changes of scene data raise the edit
            // flag again.
            if (state == 6 || state == 0) {
                m_syncingUnits = 0;
            }
        }
    }
    return result;
}

// Publishes that a field is to be released and removes nothing itself. The other events are
// ignored.
unsigned int TavrinDeviceControlThread::wakeup(unsigned short, CATEGORY_WAKEUP_EVENT event)
{
    // A field whose last facade came back is taken out by the shutdown's
    // wait on this thread's own task; the broker still refers to it here.
    if (event == WAKEUP_REMOVE_PENDING) {
        (void)publishMMSState(MMSSTAT_RELEASING);
    }
    return 0;
}

// Bit 1 asks for the event to the other threads, bit 2 for a refresh of the list before it. The
// bits are collected until the next tick of TIMER_LISTS; a bank other than 0 and 1 is ignored.
void TavrinDeviceControlThread::flagSceneList(unsigned int bank, unsigned char bits)
{
    if (bank < 2) {
        m_sceneListFlags[bank] |= bits;
    }
}

void TavrinDeviceControlThread::flagLibraryList(unsigned int bank, unsigned char bits)
{
    if (bank < 2) {
        m_libraryListFlags[bank] |= bits;
    }
}

void TavrinDeviceControlThread::flagFileList(unsigned char bits)
{
    m_fileListFlags |= bits;
}

// Works off the flags of one list: kind 0 is a scene list, 1 a library list, 2 the file list, for
// which `bank` has no meaning. Bit 2 refreshes the list first; any set bit leads to one event,
// however many changes raised it. Flags 2 give refresh and event, flags 1 the event alone.
void TavrinDeviceControlThread::runListFlags(unsigned char& flags, unsigned int kind, unsigned int bank,
                                             unsigned int event)
{
    if (flags == 0) {
        return;
    }
    if ((flags & 2u) != 0) {
        if (kind == 0 && sceneList(bank) != nullptr) {
            (void)sceneList(bank)->refresh();
        } else if (kind == 1 && TavrinLibraryListFacade::libraryList(bank) != nullptr) {
            (void)TavrinLibraryListFacade::libraryList(bank)->refresh();
        } else if (kind == 2 && TavrinFileListFacade::fileList() != nullptr) {
            (void)TavrinFileListFacade::fileList()->refresh();
        }
    }
    // Cleared after the refresh, so that a flag the refresh itself raises through the list
    // observers is covered by the event below and does not cause a second one at the next tick.
    flags = 0;
    (void)sendMemoryEvent(event);
}

// Three timers meet here: the backup timer writes what is marked dirty, the diagnosis timer polls
// a running test, and the list timer checks the lists and sends the collected notices.
int TavrinDeviceControlThread::onTimer(unsigned int timerId, unsigned int count)
{
    int result = TavrinAppThread::onTimer(timerId, count);
    if (timerId == TIMER_BACKUP) {
        // The system backup is not part of this round. It is written by the "Backup" command, by
        // initialising the system and at shutdown.
        for (TavrinBackupFunc* backup : {&m_currentBackup, &m_currentListBackup, &m_unloadableBackup}) {
            if (backup->isDirty()) {
                result = static_cast<int>(backup->backupMMS());
            }
        }
    } else if (timerId == TIMER_DIAG) {
        result = static_cast<int>(diagCyclicProcess());
    } else if (timerId == TIMER_LISTS) {
        (void)cyclicCheckSceneLists();
        (void)cyclicCheckLibraryLists();
        (void)cyclicCheckFileLists();
        for (unsigned int bank = 0; bank < 2; ++bank) {
            runListFlags(m_sceneListFlags[bank], 0, bank, EVENT_SCENE_LIST);
        }
        // Turns a run of edits into few notices. An edit seen at tick 1 becomes pending there and
        // is told at tick 2. Since sending takes the first branch, an edit made meanwhile stays in
        // m_sceneEdited, becomes pending at tick 3 and is told at tick 4.
        if (m_sceneEditEndPending != 0) {
            m_sceneEditEndPending = 0;
            TMS::AbstractThread* scp = TMS::getThreadByName("SCPServer");
            if (scp != nullptr && scp->isValid()) {
                JVariant last;
                unsigned char factor = 0;
                const MMSFUNC::MMSAddress& address = m_watched[ADDR_LAST_SCENE];
                // The address is empty before startUp() has filled it; the notice then carries
                // factor 0.
                if (address.field() != nullptr) {
                    (void)address.field()->getPrmFast(&last, &factor, address.rootId(), address.addrVector(),
                                                      address.chVector(), address.vectorLen(), 0, 0);
                }
                TMS::AbstractMessage message;
                (void)message.initialize(TMS::MESSAGE_TYPE_USER, 0);
                (void)message.addData("CommandName", "Scene");
                (void)message.addData("Operation", "Edit");
                (void)message.addData("Status", "End");
                (void)message.addData("Factor", static_cast<int>(factor));
                (void)message.addData("NumberString", textOf(last).c_str());
                (void)scp->sendMessageWithWaiting(message);
            }
        } else if (m_sceneEdited != 0) {
            m_sceneEdited = 0;
            m_sceneEditEndPending = 1;
        }
        for (unsigned int bank = 0; bank < 2; ++bank) {
            runListFlags(m_libraryListFlags[bank], 1, bank, EVENT_LIBRARY_LIST);
        }
        runListFlags(m_fileListFlags, 2, 0, EVENT_FILE_LIST);
    }
    return result;
}

namespace {

// The packed value is checked for being a channel at all before it is asked whether this model has
// that channel.
bool existsOnModel(unsigned int packed)
{
    return TavrinChInfo::isValid(packed) && TavrinChInfo(packed).isValidForProduct();
}

// Index 0 of the category, packed in the form in which the tree stores a selected channel.
unsigned int firstOf(int category)
{
    return TavrinChInfo(category, 0, false).toData();
}

// The stand-in for a bank's missing channel: the first of the bank's own
// category when the model has one (the small models have no extended
// inputs), else the first channel of the bank's strips on this model, else
// the first input.
unsigned int bankStandIn(unsigned int bank, int category)
{
    // For bank 1, whose category is the extended inputs, a model without them fails this test, and
    // the choice goes on to the layout's first channel and then to the first input.
    const unsigned int preferred = firstOf(category);
    if (existsOnModel(preferred)) {
        return preferred;
    }
    TavrinChInfo first(TavrinChInfo::CHCAT_NONE, -1, false);
    ITavrinFaderBankLayoutSource* layouts = TavrinDefaultData::faderBankLayoutSource();
    // The layout source may be null, and what it delivers is tested against the model too, since a
    // layout may begin with a channel this model lacks.
    if (layouts != nullptr && layouts->getFirstChannel(bank, first) == 0 && existsOnModel(first.toData())) {
        return first.toData();
    }
    return firstOf(TavrinChInfo::CHCAT_INPUT);
}

}  // namespace

// Replaces selections that name a channel the model does not have, as a memory from a larger model
// can. The selections stored per bank are put right first and the common one after them, because
// the latter may be taken from a bank. Valid selections are not written. Models other than the two
// named here are left alone.
unsigned int TavrinDeviceControlThread::correctSelectedChannel()
{
    const TavrinProductInfo::ProductType model = TavrinProductInfo::getInstance().productType(0);
    if (model != TavrinProductInfo::PRODUCT_ZQ4 && model != TavrinProductInfo::PRODUCT_ZQRACK) {
        return 0;
    }
    static const int kBankCategories[] = {TavrinChInfo::CHCAT_INPUT, TavrinChInfo::CHCAT_INPUT_EXT,
                                          TavrinChInfo::CHCAT_AUX, TavrinChInfo::CHCAT_DCA};
    MMSFUNC::MMSAddress banks(&m_fieldCollection, 15, nullptr, "FaderBank/Bank/SelectedCH");
    // Level 1 of the address counts the banks. The same number later guards the index read from
    // SelectedBank.
    const unsigned int bankNum = banks.getChNum(1);
    for (unsigned int b = 0; b < bankNum; ++b) {
        MMSFUNC::MMSAddress entry(banks);
        (void)entry.setCh(1, b);
        JVariant value;
        (void)entry.getValue(value);
        if (existsOnModel(value.toUInt32())) {
            continue;
        }
        // The table covers banks 0 to 3; later banks ask for an input. For bank 4 the result is
        // replaced below.
        unsigned int replacement = bankStandIn(b, b < 4 ? kBankCategories[b] : TavrinChInfo::CHCAT_INPUT);
        // Bank 4 is the custom bank, whose strips hold freely chosen sources. It takes the first
        // strip source that exists on this model; if no strip offers one, the first channel of
        // CHCAT_ST_IN is used.
        if (b == 4) {
            MMSFUNC::MMSAddress sources(&m_fieldCollection, 15, nullptr,
                                        model == TavrinProductInfo::PRODUCT_ZQ4
                                            ? "FaderBank/CustomBankZQ4/ChStrip/Source"
                                            : "FaderBank/CustomBankZQ-RACK/ChStrip/Source");
            replacement = 0;
            // The condition on `replacement` ends the loop at the first usable strip.
            for (unsigned int strip = 0; strip < sources.getChNum(2) && replacement == 0; ++strip) {
                MMSFUNC::MMSAddress source(sources);
                (void)source.setCh(2, strip);
                JVariant packed;
                if (source.getValue(packed) == 0 && existsOnModel(packed.toUInt32())) {
                    replacement = packed.toUInt32();
                }
            }
            if (replacement == 0) {
                replacement = firstOf(TavrinChInfo::CHCAT_ST_IN);
            }
        }
        (void)entry.setValue(JVariant(replacement));
    }
    MMSFUNC::MMSAddress selected(&m_fieldCollection, 15, nullptr, "Common/SelectedCH");
    JVariant current;
    (void)selected.getValue(current);
    if (existsOnModel(current.toUInt32())) {
        return 0;
    }
    unsigned int replacement = firstOf(TavrinChInfo::CHCAT_INPUT);
    // With MemorizeSel on, the common selection follows the bank that is shown. Its entry was
    // corrected by the loop above, which is why that loop must run first. If the setting is off or
    // cannot be read, the first input stays the replacement.
    MMSFUNC::MMSAddress memorize(&m_fieldCollection, 15, nullptr, "Preference/FaderBank/MemorizeSel");
    JVariant follows;
    if (memorize.getValue(follows) == 0 && follows.toUInt32() != 0) {
        MMSFUNC::MMSAddress shown(&m_fieldCollection, 15, nullptr, "FaderBank/SelectedBank");
        JVariant bank;
        // A shown bank beyond the existing ones must not be used as a channel index.
        if (shown.getValue(bank) == 0 && bank.toUInt32() < bankNum) {
            MMSFUNC::MMSAddress entry(banks);
            (void)entry.setCh(1, bank.toUInt32());
            JVariant packed;
            if (entry.getValue(packed) == 0 && existsOnModel(packed.toUInt32())) {
                replacement = packed.toUInt32();
            }
        }
    }
    (void)selected.setValue(JVariant(replacement));
    return 0;
}

// True if the changed address is the watched one or lies below it. With watched nodes {4, 2}, a
// change at {4, 2, 7} matches, while {4} is too short and {4, 3} differs. Channels are not
// compared, so a match holds for all instances, and callers look at the channels themselves.
bool TavrinDeviceControlThread::lies(unsigned int watched, const unsigned int* nodes, unsigned int depth) const
{
    const MMSFUNC::MMSAddress& address = m_watched[watched];
    const unsigned int levels = address.vectorLen();
    // An empty watched address would otherwise match each change, as the loop below would have
    // nothing to compare.
    if (levels == 0 || depth < levels) {
        return false;
    }
    for (unsigned int i = 0; i < levels; ++i) {
        if (address.addrVector()[i] != nodes[i]) {
            return false;
        }
    }
    return true;
}

// Collects the changes of all fields in one pass. Each changed address goes to
// onChangeMMSParamSub(), which raises flags, and each changed root to onChangeMMSField(), which
// marks backups. The flags are worked off once at the end, so a recall that changes a thousand
// parameters causes one refresh and not a thousand.
unsigned int TavrinDeviceControlThread::onChangeMMSParam()
{
    // These flags belong to a single pass. m_sceneEdited is not reset here, because it waits for
    // the list timer.
    m_recallSafeChanged = m_libraryFilterChanged = m_lastSceneChanged = 0;
    m_unloadableBackupNow = m_userLevelChanged = m_currentBackupNow = 0;
    // The index of the facade is handed on as the number of the field.
    for (unsigned int index = 0; index < TavrinFacadeCollection::FACADE_NUM; ++index) {
        DeviceControl::IFacade* facade = m_facadeCollection.getFacade(index);
        if (facade == nullptr) {
            continue;
        }
        unsigned int roots = 0;
        (void)facade->getRootNum(&roots);
        for (unsigned int r = 0; r < roots; ++r) {
            char root[24] = {};
            if (facade->getRootIdentifier(root, r) != 0) {
                continue;
            }
            bool any = false;
            unsigned int nodes[5] = {};
            unsigned int channels[5] = {};
            unsigned int depth = 0;
            // Walks the changed addresses like a cursor: the address found last goes in and the
            // next one comes out. The first call passes depth 0, meaning the beginning; a nonzero
            // result or a depth of 0 ends the walk. The arrays hold the 5 levels announced to the
            // call.
            for (;;) {
                unsigned int nextNodes[5] = {};
                unsigned int nextChannels[5] = {};
                unsigned int nextDepth = 0;
                if (facade->getChangedPrmAddrFast(nextNodes, nextChannels, &nextDepth, 5, root, nodes, channels,
                                                  depth, 1) != 0 ||
                    nextDepth == 0) {
                    break;
                }
                any = true;
                (void)onChangeMMSParamSub(index, nextNodes, nextChannels, nextDepth);
                // The address just handled becomes the starting point of the next call; without
                // this the walk would stay at the first change.
                std::memcpy(nodes, nextNodes, sizeof(nodes));
                std::memcpy(channels, nextChannels, sizeof(channels));
                depth = nextDepth;
            }
            if (any) {
                (void)onChangeMMSField(index);
            }
        }
    }
    // Waits until all fields were walked, so the cache is rebuilt from the complete set of
    // changes.
    if (m_recallSafeChanged != 0) {
        (void)refreshRecallSafeCache();
    }
    if (m_libraryFilterChanged != 0) {
        (void)refreshLibraryFilterCache();
    }
    // This pass sees every change since the last one, so a recall's mark
    // is settled here whatever the pass finds.
    const std::string recalled = std::move(m_lastSceneOfRecall);
    m_lastSceneOfRecall.clear();
    if (m_lastSceneChanged != 0 && !isClient()) {
        JVariant last;
        // The notice is skipped only if the tree still holds the number that onSceneRecalled() has
        // announced. Another number written since then is told as usual.
        const bool toldByRecall = !recalled.empty() && m_watched[ADDR_LAST_SCENE].getValue(last) == 0 &&
                                  sameSceneNumber(textOf(last), recalled);
        if (!toldByRecall) {
            (void)sendSceneRecallNotice();
        }
    }
    if (m_userLevelChanged != 0) {
        (void)sendMemoryEvent(EVENT_USER_LEVEL);
    }
    // Account changes are written at once and not left to the next backup tick. The password in
    // field 5 gets the same treatment through the current backup below.
    if (m_unloadableBackupNow != 0) {
        (void)m_unloadableBackup.backupMMS();
    }
    if (m_currentBackupNow != 0) {
        (void)m_currentBackup.backupMMS();
    }
    return 0;
}

// Sorts one changed address. The table raises flags for the end of the pass; the three tests after
// it need the channels, as they concern one bank, one scene or one link.
unsigned int TavrinDeviceControlThread::onChangeMMSParamSub(unsigned int field, const unsigned int* nodes,
                                                            const unsigned int* channels, unsigned int depth)
{
    struct Rule {
        unsigned int field;
        unsigned int watched;
        unsigned char TavrinDeviceControlThread::*flag;
    };
    // A watched address may appear in several rows: a change below HAControl/On refreshes both the
    // recall-safe and the library filter caches, and a change of an account both refreshes the
    // user level and writes its backup.
    static const Rule kRules[] = {
        {3, ADDR_RECALL_SAFE, &TavrinDeviceControlThread::m_recallSafeChanged},
        {3, ADDR_HA_CONTROL, &TavrinDeviceControlThread::m_recallSafeChanged},
        {3, ADDR_LIBRARY, &TavrinDeviceControlThread::m_libraryFilterChanged},
        {3, ADDR_HA_CONTROL, &TavrinDeviceControlThread::m_libraryFilterChanged},
        {3, ADDR_LAST_SCENE, &TavrinDeviceControlThread::m_lastSceneChanged},
        {4, ADDR_USER_ACCOUNT, &TavrinDeviceControlThread::m_userLevelChanged},
        {4, ADDR_USER_ACCOUNT, &TavrinDeviceControlThread::m_unloadableBackupNow},
        {5, ADDR_USER_LEVEL, &TavrinDeviceControlThread::m_userLevelChanged},
        {5, ADDR_PASSWORD, &TavrinDeviceControlThread::m_currentBackupNow},
        {0, ADDR_INPUT_PATCH, &TavrinDeviceControlThread::m_userLevelChanged},
        {0, ADDR_ST_INPUT_PATCH, &TavrinDeviceControlThread::m_userLevelChanged},
    };
    // The loop does not stop at the first match, since one change can raise more than one flag.
    for (const Rule& rule : kRules) {
        if (rule.field == field && lies(rule.watched, nodes, depth)) {
            this->*rule.flag = 1;
        }
    }
    // Something below Bank/Info itself has changed: channel 0 is the bank and channel 1 the scene
    // within it. The limit of 2 matches the two banks that exist.
    if (field == 10 && depth > 2 && lies(ADDR_BANK_INFO, nodes, depth) && channels[0] < 2) {
        MMSFUNC::ISceneList* list = sceneList(channels[0]);
        if (list != nullptr) {
            (void)list->compensateSceneItem(channels[1]);
        }
    }
    // A title or comment of a stored scene was edited. On the console this matters to controllers
    // only when it is the scene that is current now.
    if (field == 11 && !isClient() && (lies(ADDR_BANK_TITLE, nodes, depth) || lies(ADDR_BANK_COMMENT, nodes, depth))) {
        // Builds the number in the form the last scene is stored in: bank 1 and scene 5 give
        // "B05".
        char number[16];
        (void)std::snprintf(number, sizeof(number), "%c%02u", 'A' + static_cast<char>(channels[0]), channels[1]);
        JVariant last;
        (void)m_watched[ADDR_LAST_SCENE].getValue(last);
        if (textOf(last) == number) {
            m_sceneEdited = 1;
        }
    }
    // A client that leaves during a synchronisation never reports its end. Its seat going back to
    // the default clears its bit here, or the edit flag would stay held back.
    if (field == 9 && !isClient() && lies(ADDR_CLIENT_TYPE, nodes, depth)) {
        MMSFUNC::MMSAddress clientType(m_watched[ADDR_CLIENT_TYPE]);
        (void)clientType.setCh(1, channels[1]);
        JVariant value;
        JVariant initial;
        // The client type is a text: the link's seat is free when it holds the default again.
        if (clientType.getValue(value) == 0 && clientType.getDefault(initial) == 0 && value == initial) {
            // Channel 1 of the session is the unit id by which commandPrepareToSync() set the bit.
            // Link 3 clears bit 3 and leaves the others; the remainder keeps the shift within the
            // word.
            m_syncingUnits &= ~(1u << (channels[1] % 32));
        }
    }
    return 0;
}

unsigned int TavrinDeviceControlThread::refreshRecallSafeCache()
{
    for (unsigned int bank = 0; bank < 2; ++bank) {
        if (MMSFUNC::ISceneList* list = sceneList(bank)) {
            (void)list->refreshFilterCache(nullptr);
        }
    }
    return 0;
}

unsigned int TavrinDeviceControlThread::refreshLibraryFilterCache()
{
    for (unsigned int bank = 0; bank < 2; ++bank) {
        if (MMSFUNC::ILibraryList* list = TavrinLibraryListFacade::libraryList(bank)) {
            (void)list->refreshRecallSafeCache();
        }
    }
    return 0;
}

// Called once for each root with changes. Marks the backup the field belongs to, which the backup
// timer writes later, and raises the edit flag for scene data.
unsigned int TavrinDeviceControlThread::onChangeMMSField(unsigned int field)
{
    const MMSFUNC::FieldInfo* info = m_fieldCollection.fieldInfo(field);
    if (info == nullptr) {
        return 0;
    }
    // Indexed by backupKind. Kind 0 has no backup, and the range test keeps other kinds away from
    // the table.
    TavrinBackupFunc* const byMode[] = {nullptr, &m_currentBackup, &m_currentListBackup, &m_unloadableBackup};
    if (info->backupKind >= 1 && info->backupKind <= 3) {
        (void)byMode[info->backupKind]->setDirty();
    }
    // While a unit is being synchronised the incoming data are not edits of the user, so the flag
    // is left alone.
    if (info->sceneData != 0 && m_syncingUnits == 0) {
        // Writing 1 over 1 changes nothing in the tree, yet takes its write
        // lock on every change, against the threads reading that change.
        JVariant edited;
        if (m_watched[ADDR_EDIT_FLAG].getValue(edited) != 0 || edited.toUInt32() != 1u) {
            (void)m_watched[ADDR_EDIT_FLAG].setValue(JVariant(1u));
        }
    }
    return 0;
}

// The next change of scene data raises the flag again through onChangeMMSField().
unsigned int TavrinDeviceControlThread::resetEditFlag()
{
    (void)m_watched[ADDR_EDIT_FLAG].setValue(JVariant(0u));
    return 0;
}

// A recall replaces current values, so the current backup is marked; the timer writes it. The link
// modules are told afterwards, and their result is returned.
unsigned int TavrinDeviceControlThread::onRecalled()
{
    (void)m_currentBackup.setDirty();
    return modules().onLinkRecalled();
}

// Only marks the list backup. The write follows at the next backup tick or at shutdown.
unsigned int TavrinDeviceControlThread::onSceneListChanged()
{
    return m_currentListBackup.setDirty();
}

unsigned int TavrinDeviceControlThread::onUserLevelChanged()
{
    MMSFUNC::IUserLevelFilter* filter = TavrinUserLevelFacade().filter();
    return filter != nullptr ? filter->refresh() : 0;
}

// The defaults written by an initialisation are changes of scene data too and can raise the edit
// flag; this takes it down again.
unsigned int TavrinDeviceControlThread::onMemoryInitialized()
{
    return resetEditFlag();
}

// Handles an event in this thread first and then passes it to the other threads. The order matters
// for EVENT_USER_LEVEL, for example: the filter is refreshed before the others hear of it and read
// it.
unsigned int TavrinDeviceControlThread::sendMemoryEvent(unsigned int event)
{
    switch (event) {
    case EVENT_RECALLED:
        (void)onRecalled();
        break;
    case EVENT_SCENE_LIST:
        (void)onSceneListChanged();
        break;
    case EVENT_LIBRARY_LIST:
        (void)onLibraryListChanged();
        break;
    case EVENT_FILE_LIST:
        (void)onFileListChanged();
        break;
    case EVENT_PROJECT:
        (void)onProjectChanged();
        break;
    case EVENT_MEMORY_INITIALIZED:
        // Runs from the event loop, after the running command.
        (void)TMS::getThreadByName("DeviceControl")->sendEvent(EVENT_MEMORY_INITIALIZED);
        break;
    case EVENT_IP_ADDRESS:
        (void)onIPAddressChanged();
        break;
    case EVENT_USER_LEVEL:
        (void)onUserLevelChanged();
        break;
    default:
        // An event without a case stops a debugging build, yet is still forwarded below.
        J_DBGBRK();
        break;
    }
    for (const char* name : {"DSP", "SlotControl", "HUI", "GUIBridge", "Sync", "SCPServer"}) {
        (void)TMS::getThreadByName(name)->sendEvent(event);
    }
    return 0;
}

int TavrinDeviceControlThread::onFinalize()
{
    (void)TavrinAppThread::onFinalize();
    return static_cast<int>(shutdown());
}

// Takes the core down in reverse: timers, lists, backups, addresses, fields, broker. It waits a
// limited time for fields still lent out and leaves the rest to leftFields(). The result is that
// of the last field's removal, or kFailed if a field had to be left behind.
unsigned int TavrinDeviceControlThread::shutdown()
{
    (void)timers().deleteTimer(TIMER_BACKUP, false);
    (void)timers().deleteTimer(TIMER_LISTS, false);
    // Skipped after a start that did not get as far as the collection: there are no lists to
    // finish, and a backup would write values that were never restored.
    if (m_collectionReady) {
        (void)finalizeUserLevel();
        (void)finalizeSceneLists();
        (void)finalizeLibraryLists();
        (void)finalizeFileLists();
        // The list too: a scene stored since the last timer tick is named
        // only there, and would be a stray file at the next start.
        (void)m_currentBackup.backupMMS();
        (void)m_currentListBackup.backupMMS();
        (void)m_unloadableBackup.backupMMS();
        (void)m_systemBackup.backupMMS();
        (void)TavrinStorageMountChecker::getInstance().finalize();
    }
    (void)TavrinNetworkSettings::getInstance().clearObserver(*this);
    // The addresses refer to the fields, so they are emptied before any field is deleted.
    for (MMSFUNC::MMSAddress& address : m_watched) {
        (void)address.clear();
    }
    // The thread's own facades are given back first. As long as they are out, the broker would
    // answer that the fields are still borrowed.
    if (m_collectionReady) {
        (void)m_fieldCollection.releaseAll();
        (void)MMSFUNC::FieldCollectionForZQ::finalize();
        m_collectionReady = false;
    }
    DeviceControl::MMSInstanceBroker& broker = DeviceControl::MMSInstanceBroker::getInstance();
    unsigned int last = 0;
    std::vector<unsigned int> waiting;
    for (unsigned int i = 0; i < FIELD_NUM; ++i) {
        const TavrinMMSConfig* row = getMMSConfig(i);
        if (row == nullptr || m_fields[i] == nullptr) {
            continue;
        }
        MMS::IField* removed = nullptr;
        // Three outcomes follow: removed, so the field is deleted; 0x80000004, still borrowed, so
        // it is tried again below; any other failure, not known to the broker, so it is deleted
        // directly.
        last = broker.unregisterMmsInstance(&removed, row->name);
        if (!failed(last)) {
            delete m_fields[i];
            m_fields[i] = nullptr;
        } else if (last == 0x80000004u) {
            (void)outputLog("[i] TavrinDeviceControlThread::onFinalize - 'MMS Field[%s]' waits for its facades "
                            "(%08X).\n",
                            row->name, last);
            waiting.push_back(i);
        } else {
            // Never registered (a failed start): the field is ours alone.
            delete m_fields[i];
            m_fields[i] = nullptr;
        }
    }
    // Waits for the borrowers, but not for ever: a field still borrowed at
    // the end is left to its borrowers rather than destroyed under them.
    const auto removedAt = [&](unsigned int i, unsigned int result) {
        // Deletes a field the broker has released during the wait. Only the last field updates
        // `last`, so that a late release gives the same result as an immediate one in the loop
        // above.
        delete m_fields[i];
        m_fields[i] = nullptr;
        if (i == FIELD_NUM - 1) {
            last = result;
        }
    };
    // The steady clock is used because it does not jump when the time of day is set. The limit is
    // read once and covers all waiting fields together.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(g_shutdownWaitLimitMs.load());
    // Tries all waiting fields in turn and sleeps only between the rounds. Even a limit of 0 gives
    // one round; with the initial 10000 ms and 10 ms pauses there are at most about a thousand.
    while (!waiting.empty()) {
        for (auto it = waiting.begin(); it != waiting.end();) {
            MMS::IField* removed = nullptr;
            const unsigned int again = broker.unregisterMmsInstance(&removed, getMMSConfig(*it)->name);
            if (!failed(again)) {
                // Called before the erase, since it needs the index the iterator still points to.
                removedAt(*it, again);
                it = waiting.erase(it);
            } else {
                ++it;
            }
        }
        if (waiting.empty() || std::chrono::steady_clock::now() > until) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The broker takes a field left to its borrowers out at their last
    // return, and the next start destroys it.
    for (auto it = waiting.begin(); it != waiting.end();) {
        const char* name = getMMSConfig(*it)->name;
        MMS::IField* removed = nullptr;
        // A last attempt that also tells the broker to drop the item itself once it comes back.
        // Success means the field was returned between the last round and this call.
        const unsigned int left = broker.leaveMmsInstance(&removed, name);
        if (!failed(left)) {
            removedAt(*it, left);  // back just now
            it = waiting.erase(it);
            continue;
        }
        (void)outputLog("[E] TavrinDeviceControlThread::onFinalize - 'MMS Field[%s]' is still borrowed; left to "
                        "its borrowers.\n",
                        name);
        // The ownership passes to leftFields(). The slot is set to null so that the destructor
        // does not delete a field somebody still uses.
        leftFields().keep(name, m_fields[*it]);
        m_fields[*it] = nullptr;
        // A field left behind makes the shutdown a failure, and NONE is then not published.
        last = kFailed;
        ++it;
    }
    // With fields left behind the broker's session stays open, because it has to take those items
    // out later. initializeBroker() ends it at a following start, once they are back.
    if (waiting.empty()) {
        finalizeBroker();
    }
    if (!failed(last)) {
        (void)publishMMSState(MMSSTAT_NONE);
    }
    return last;
}

// ---------------------------------------------------------------- list observers

bool TavrinDeviceControlThread::isOnlineClient() const
{
    // The console itself is never an online client. For the editor only state 6 counts; any other
    // state, or one that cannot be read, means not online.
    if (!isClient()) {
        return false;
    }
    JVariant state;
    return TMS::getThreadByName("Sync")->getSysParam(state, "EditorState", 0) == 0 && state.toUInt32() == 6;
}

// During a recall made by runOwnRecall() the value goes from 1 (running) to 2 (recalled) and back
// to 0. A recall that fails goes from 1 straight to 0.
unsigned int TavrinDeviceControlThread::setRecallStatus(unsigned int status)
{
    return m_watched[ADDR_RECALL_STATUS].setValue(JVariant(status));
}

// Because the count moves with each recall, recalling the same scene twice is visible too,
// although the last scene does not change. The factor is written along with the value.
unsigned int TavrinDeviceControlThread::incrementRecallCount(unsigned int factor)
{
    JVariant count;
    (void)m_watched[ADDR_RECALL_COUNT].getValue(count);
    return m_watched[ADDR_RECALL_COUNT].setValue(JVariant(count.toUInt32() + 1), static_cast<unsigned char>(factor));
}

// Sends one "Scene" message to the named thread. A thread that does not exist or is not valid is
// passed over in silence, so callers need no test of their own.
void TavrinDeviceControlThread::sendNotice(const char* thread, const char* operation, const char* status,
                                           unsigned int factor, const std::string& number)
{
    TMS::AbstractThread* target = TMS::getThreadByName(thread);
    if (target == nullptr || !target->isValid()) {
        return;
    }
    TMS::AbstractMessage message;
    (void)message.initialize(TMS::MESSAGE_TYPE_USER, 0);
    (void)message.addData("CommandName", "Scene");
    (void)message.addData("Operation", operation);
    (void)message.addData("Status", status);
    (void)message.addData("Factor", factor);
    (void)message.addData("NumberString", number.c_str());
    (void)target->sendMessageWithWaiting(message);
}

// Observer of both scene lists. Beginnings and ends of recalls and stores are told to the Sync and
// SCPServer threads by the console, not by the editor; changes of a list only raise its flags for
// the list timer. A null list is refused, and one that is not bank 0 counts as bank 1.
unsigned int TavrinDeviceControlThread::onSceneListOperated(MMSFUNC::ISceneList* list,
                                                            const MMSFUNC::ListItemHandle& item,
                                                            MMSFUNC::LIBRARY_ACTION action, unsigned int factor)
{
    if (list == nullptr) {
        return kFailed;
    }
    const unsigned int bank = list == sceneList(0) ? 0 : 1;
    const std::string number = list->numberString(item);
    switch (action) {
    case MMSFUNC::LIBRARY_ACTION_RECALL_BEGIN:
        // Remembers that controllers have heard of a start, so that runOwnRecall() can send them
        // an end if the recall fails.
        if (m_ownRecall.running) {
            m_ownRecall.began = true;
        }
        // The fade of a recall belongs to the console; the editor has none.
        if (!isClient()) {
            sendNotice("Sync", "Recall", "Start", factor, number);
            sendNotice("SCPServer", "Recall", "Start", factor, number);
        }
        break;
    case MMSFUNC::LIBRARY_ACTION_RECALL_END:
        // While runOwnRecall() is at work the end is only noted, since the operation may still
        // return a failure. Otherwise, as for an end that arrives by message, it is carried out at
        // once.
        if (m_ownRecall.running) {
            m_ownRecall.ended = true;
            m_ownRecall.item = item;
            m_ownRecall.factor = factor;
        } else {
            onSceneRecalled(*list, item, factor);
        }
        break;
    case MMSFUNC::LIBRARY_ACTION_STORE_BEGIN:
        if (!isClient()) {
            sendNotice("Sync", "Store", "Start", factor, number);
        }
        break;
    case MMSFUNC::LIBRARY_ACTION_STORE_END:
        // Before the notices: whoever hears of the store reads the stored
        // scene as the current one, unmodified.
        (void)m_watched[ADDR_LAST_SCENE].setValueStr(number.c_str());
        (void)resetEditFlag();
        if (!isClient()) {
            sendNotice("Sync", "Store", "End", factor, number);
            // SCP controllers learn that the slot is filled.
            sendNotice("SCPServer", "Store", "End", factor, number);
        }
        m_sceneListFlags[bank] |= 1u;
        break;
    case MMSFUNC::LIBRARY_ACTION_RELOAD:
        // Bit 2 makes the list timer refresh the list before it sends the event; the cases around
        // it ask for the event alone.
        m_sceneListFlags[bank] |= 2u;
        break;
    case MMSFUNC::LIBRARY_ACTION_INFO_CHANGED:
    case MMSFUNC::LIBRARY_ACTION_LIST_CHANGED:
        m_sceneListFlags[bank] |= 1u;
        break;
    default:
        break;
    }
    return 0;
}

// Makes a finished recall known: count and status, last scene, message to the user, edit flag,
// notices, and finally the event for the other threads. The tree is written first, so that those
// who are told find it up to date.
void TavrinDeviceControlThread::onSceneRecalled(MMSFUNC::ISceneList& list, const MMSFUNC::ListItemHandle& item,
                                                unsigned int factor)
{
    const std::string number = list.numberString(item);
    (void)incrementRecallCount(factor);
    (void)setRecallStatus(2);
    // An editor that is online leaves the last scene and the message alone; an editor that is
    // offline handles them like the console.
    if (!isOnlineClient()) {
        JVariant last;
        (void)m_watched[ADDR_LAST_SCENE].getValue(last);
        // If the number is already the stored one, writing it produces no change, and a mark left
        // for the change pass would have nothing to match.
        const bool differs = !sameSceneNumber(textOf(last), number);
        // Marked before the write: the change pass skips only this number,
        // and nothing when the write changed nothing.
        m_lastSceneOfRecall = differs && !isClient() ? number : std::string();
        // A write that failed brings no change of its own. The mark is taken back, or it could
        // hide the same number written from elsewhere.
        if ((m_watched[ADDR_LAST_SCENE].setValueStr(number.c_str()) & kFailed) != 0) {
            m_lastSceneOfRecall.clear();
        }
        (void)WMSG::requestWarningMessage("WMID_RECALLED_SCENE", JVariant(number.c_str(), 64));
    }
    // Before the notices: whoever hears of the end reads the scene
    // unmodified.
    (void)resetEditFlag();
    if (!isClient()) {
        // Every recall that started ends with its own notice and factor.
        sendNotice("Sync", "Recall", "End", factor, number);
        sendNotice("SCPServer", "Recall", "End", factor, number);
    }
    (void)sendMemoryEvent(EVENT_RECALLED);
}

// Observer of the library lists. The end of a recall sends EVENT_RECALLED at once; changes and
// stores are collected in the flags for the list timer. Library/LastFileName is one entry for both
// banks and holds the file recalled or stored last.
unsigned int TavrinDeviceControlThread::onLibraryListOperated(MMSFUNC::ILibraryList* list,
                                                              const MMSFUNC::ListItemHandle& item,
                                                              MMSFUNC::LIBRARY_ACTION action, unsigned int)
{
    if (list == nullptr) {
        return kFailed;
    }
    const unsigned int bank = list == TavrinLibraryListFacade::libraryList(0) ? 0 : 1;
    MMSFUNC::MMSAddress lastFile(&m_fieldCollection, 15, nullptr, "Library/LastFileName");
    switch (action) {
    case MMSFUNC::LIBRARY_ACTION_INFO_CHANGED:
    case MMSFUNC::LIBRARY_ACTION_LIST_CHANGED:
        m_libraryListFlags[bank] |= 1u;
        break;
    case MMSFUNC::LIBRARY_ACTION_RECALL_END:
        (void)lastFile.setValueStr(list->fileName(item).c_str());
        (void)sendMemoryEvent(EVENT_RECALLED);
        break;
    case MMSFUNC::LIBRARY_ACTION_STORE_END:
        (void)lastFile.setValueStr(list->fileName(item).c_str());
        m_libraryListFlags[bank] |= 1u;
        break;
    case MMSFUNC::LIBRARY_ACTION_RELOAD:
        m_libraryListFlags[bank] |= 2u;
        break;
    default:
        break;
    }
    return 0;
}

// There is one file list, so neither a bank nor the item matters. Changes raise bit 1, a reload
// bit 2, and the list timer does the rest.
unsigned int TavrinDeviceControlThread::onFileListOperated(MMSFUNC::IFileList* list, const MMSFUNC::ListItemHandle&,
                                                           MMSFUNC::LIBRARY_ACTION action, unsigned int)
{
    if (list == nullptr) {
        return kFailed;
    }
    if (action == MMSFUNC::LIBRARY_ACTION_INFO_CHANGED || action == MMSFUNC::LIBRARY_ACTION_STORE_END ||
        action == MMSFUNC::LIBRARY_ACTION_LIST_CHANGED) {
        m_fileListFlags |= 1u;
    } else if (action == MMSFUNC::LIBRARY_ACTION_RELOAD) {
        m_fileListFlags |= 2u;
    }
    return 0;
}

// Each report goes to the file list's observers; only the last one also gives a message to the
// user.
unsigned int TavrinDeviceControlThread::onMBDFProgressChanged(ProgressType type, unsigned int current,
                                                              unsigned int total, const char* path,
                                                              const char* message, bool finished)
{
    (void)TavrinFileListFacade::notifySaveLoadStatus(type, current, total, path, message, finished, 0);
    if (!finished) {
        return 0;
    }
    const bool load = type == PROGRESS_READ;
    // Finished at 100 of 100 is a success, finished at 40 of 100 an abort. No error code is looked
    // at here.
    if (current == total) {
        (void)WMSG::requestWarningMessage(load ? "WMID_FILE_LOAD_FINISH" : "WMID_FILE_SAVE_FINISH");
    } else {
        (void)outputLog(load ? "[E] TavrinDeviceControlThread::onMBDFProgressChanged - load project file failed!\n"
                             : "[E] TavrinDeviceControlThread::onMBDFProgressChanged - save project file failed!\n");
        (void)WMSG::requestWarningMessage(load ? "WMID_FILE_LOAD_ABORT" : "WMID_FILE_SAVE_ABORT");
    }
    return 0;
}

// Reports a failure as the end of the operation: the status is sent as finished together with the
// error. Results without a failure are ignored.
unsigned int TavrinDeviceControlThread::onMBDFErrorOccurred(ProgressType type, const char* path,
                                                            unsigned int result)
{
    if (!failed(result)) {
        return 0;
    }
    (void)TavrinFileListFacade::notifySaveLoadStatus(type, 0, 0, path, nullptr, true, result);
    // The lower 16 bits choose the message: 0x80000003 is a format error, 0x80000004 an access
    // error, and anything else goes under other errors.
    const unsigned int code = result & 0xFFFFu;
    (void)WMSG::requestWarningMessage(code == 3   ? "WMID_FILE_FORMAT_ERROR"
                                      : code == 4 ? "WMID_FILE_ACCESS_ERROR"
                                                  : "WMID_FILE_OTHER_ERROR");
    return 0;
}

// Translates an event of the mount checker into the published USB status. Event 2, for example,
// publishes 0 and marks the file list as changed, while event 3 publishes 3 and leaves the list
// alone.
void TavrinDeviceControlThread::onStorageStatusChanged(MountCheckerEvent event)
{
    // The published status per event, and whether the show-file list changes.
    static const struct {
        unsigned int status;
        bool listChanged;
    } kEvents[] = {{1, true}, {2, true}, {0, true}, {3, false}, {2, false}};
    // The event is used as an index into the table, so unknown ones are dropped first.
    if (event >= sizeof(kEvents) / sizeof(kEvents[0])) {
        return;
    }
    (void)m_watched[ADDR_USB_STORAGE].setValue(JVariant(static_cast<int>(kEvents[event].status)));
    if (event == 1) {
        if (MMSFUNC::ExclusiveFileList* list = TavrinFileListFacade::fileList()) {
            (void)list->chDir(nullptr, true);
        }
    }
    if (kEvents[event].listChanged) {
        m_fileListFlags |= 1u;
    }
}

unsigned int TavrinDeviceControlThread::onChangeIPAddress(const char*)
{
    return sendMemoryEvent(EVENT_IP_ADDRESS);
}

// ---------------------------------------------------------------- commands

namespace {

// A key that is missing or holds no text gives an empty string, so commands can compare the result
// without further tests.
std::string textKey(const TMS::AbstractMessage& message, const char* key)
{
    bool ok = false;
    const char* text = message.data(key).toString(&ok);
    return ok && text != nullptr ? std::string(text) : std::string();
}

unsigned int numberKey(const TMS::AbstractMessage& message, const char* key)
{
    return message.data(key).toUInt32();
}

// Tells a key that is absent from one that is present but empty, which textKey() cannot do.
bool hasKey(const TMS::AbstractMessage& message, const char* key)
{
    return message.arguments().find(key) != message.arguments().end();
}

// The folder of a project save or load: the message's, else the list's.
std::string projectFolder(const TMS::AbstractMessage& message, const MMSFUNC::ExclusiveFileList* list)
{
    return hasKey(message, "Path") ? textKey(message, "Path") : list != nullptr ? list->currentDir() : std::string();
}

TMS::AbstractMessage userMessage(const char* command)
{
    TMS::AbstractMessage message;
    (void)message.initialize(TMS::MESSAGE_TYPE_USER, 0);
    (void)message.addData("CommandName", command);
    return message;
}

}  // namespace

// The base class sees each message first, and its result is returned for those not handled here.
// Diagnosis messages are known by their ids; commands have id 0 and are found by "CommandName".
int TavrinDeviceControlThread::onReceiveMessage(const TMS::AbstractMessage& message)
{
    const int base = TavrinAppThread::onReceiveMessage(message);
    if (message.messageType() != TMS::MESSAGE_TYPE_USER) {
        return base;
    }
    if (message.messageId() == DiagFramework::DiagAccessor::REQUEST_ID) {
        return static_cast<int>(diagRequest(message));
    }
    if (message.messageId() == DiagFramework::DiagAccessor::RESULT_ID) {
        return static_cast<int>(diagResult(message));
    }
    if (message.messageId() != 0) {
        return base;
    }
    typedef unsigned int (TavrinDeviceControlThread::*Command)(const TMS::AbstractMessage&);
    // An entry without a method stands for fsw_sync(), which is all that "FlushStorage" does.
    static const struct {
        const char* name;
        Command run;
    } kCommands[] = {
        {"Initialize", &TavrinDeviceControlThread::commandInitialize},
        {"Backup", &TavrinDeviceControlThread::commandBackup},
        {"ChangeDir", &TavrinDeviceControlThread::commandChangeDir},
        {"FlushStorage", nullptr},
        {"SaveProject", &TavrinDeviceControlThread::commandSaveProject},
        {"LoadProject", &TavrinDeviceControlThread::commandLoadProject},
        {"Scene", &TavrinDeviceControlThread::commandScene},
        {"PrepareToSync", &TavrinDeviceControlThread::commandPrepareToSync},
        {"Synchronize", &TavrinDeviceControlThread::commandSynchronize},
    };
    const std::string name = textKey(message, "CommandName");
    for (const auto& command : kCommands) {
        if (name == command.name) {
            return static_cast<int>(command.run != nullptr ? (this->*command.run)(message) : fsw_sync());
        }
    }
    return base;
}

// Puts the factory presets into the user folders one after the other. A failure does not stop the
// loop, so as many folders as possible are replaced, and the result shows that one was not.
// presetIsEmpty is passed on to replaceDataDir().
unsigned int TavrinDeviceControlThread::initializeUserFolders(bool presetIsEmpty)
{
    // Every user folder but "/System", which no factory preset replaces.
    static const struct {
        TavrinProductInfo::DataDirId id;
        const char* sub;
    } kFolders[] = {{TavrinProductInfo::DATADIR_CURRENT, nullptr},
                    {TavrinProductInfo::DATADIR_CURRENT_LIST, nullptr},
                    {TavrinProductInfo::DATADIR_CURRENT_UNLOADABLE, nullptr},
                    {TavrinProductInfo::DATADIR_SCENE_LIST, "BankA"},
                    {TavrinProductInfo::DATADIR_SCENE_LIST, "BankB"},
                    {TavrinProductInfo::DATADIR_LIBRARY, "BankA"},
                    {TavrinProductInfo::DATADIR_LIBRARY, "BankB"},
                    {TavrinProductInfo::DATADIR_USER_ACCOUNT, nullptr}};
    unsigned int result = 0;
    for (const auto& folder : kFolders) {
        result |= replaceDataDir(folder.id, folder.sub, presetIsEmpty);
    }
    return result;
}

// Resets folders, current memory and lists. The current and unloadable memories are filled with
// defaults and then written over the preset files just copied, whereas the list memory is read
// back from its preset, as it must match the scene folders that came with it.
unsigned int TavrinDeviceControlThread::initializeAll()
{
    unsigned int result = 0;
    result |= initializeUserFolders(true);
    result |= TavrinDefaultData::initializeUserData(true);
    result |= m_currentBackup.backupMMSForcely();
    result |= m_unloadableBackup.backupMMSForcely();
    result |= m_currentListBackup.restoreMMS() & kFailed;
    for (unsigned int event : {EVENT_RECALLED, EVENT_PROJECT, EVENT_USER_LEVEL}) {
        (void)sendMemoryEvent(event);
    }
    (void)fsw_sync();
    (void)cyclicCheckSceneLists();
    (void)cyclicCheckLibraryLists();
    // The checks above may have raised flags. The events are sent right below, so the flags are
    // cleared to keep the next timer tick from repeating them.
    m_sceneListFlags[0] = m_sceneListFlags[1] = 0;
    m_libraryListFlags[0] = m_libraryListFlags[1] = 0;
    m_fileListFlags = 0;
    for (unsigned int event : {EVENT_SCENE_LIST, EVENT_LIBRARY_LIST, EVENT_MEMORY_INITIALIZED}) {
        (void)sendMemoryEvent(event);
    }
    return result;
}

// Resets the current memory and the unloadable one but not the scene and library folders, so no
// list events are sent. initializeUserData() gets false here, unlike in initializeAll().
unsigned int TavrinDeviceControlThread::initializeCurrent()
{
    unsigned int result = replaceDataDir(TavrinProductInfo::DATADIR_CURRENT, nullptr, true);
    result |= replaceDataDir(TavrinProductInfo::DATADIR_CURRENT_UNLOADABLE, nullptr, true);
    result |= TavrinDefaultData::initializeUserData(false);
    result |= m_currentBackup.backupMMSForcely();
    result |= m_unloadableBackup.backupMMSForcely();
    (void)sendMemoryEvent(EVENT_RECALLED);
    (void)sendMemoryEvent(EVENT_USER_LEVEL);
    (void)fsw_sync();
    (void)sendMemoryEvent(EVENT_MEMORY_INITIALIZED);
    return result;
}

// Resets the system memory only. Its backup is written here by force, because the backup timer
// does not cover it.
unsigned int TavrinDeviceControlThread::initializeSystem()
{
    unsigned int result = replaceDataDir(TavrinProductInfo::DATADIR_SYSTEM, nullptr, true);
    result |= TavrinDefaultData::initializeSystemData();
    result |= m_systemBackup.backupMMSForcely();
    (void)sendMemoryEvent(EVENT_RECALLED);
    (void)fsw_sync();
    (void)sendMemoryEvent(EVENT_MEMORY_INITIALIZED);
    return result;
}

// Carries out the reset named by "Target". Any other target leaves the result at kFailed, and the
// reply goes to the GUI in each case, so that it is not left waiting.
unsigned int TavrinDeviceControlThread::commandInitialize(const TMS::AbstractMessage& message)
{
    const std::string target = textKey(message, "Target");
    unsigned int result = kFailed;
    if (target == "All") {
        result = initializeAll();
    } else if (target == "Current") {
        result = initializeCurrent();
    } else if (target == "System") {
        result = initializeSystem();
    }
    if (failed(result)) {
        (void)outputLog("[E] TavrinDeviceControlThread::onReceiveMessage - initialize failed!\n");
    }
    TMS::AbstractMessage reply = userMessage("Re:Initialize");
    (void)reply.addData("Target", target.c_str());
    (void)reply.addData("Result", result);
    (void)reply.sendWithWaiting("GUIBridge");
    return result;
}

// Only the target "System" is known, as the other backups are written by the timer. Any other
// target is answered with kFailed.
unsigned int TavrinDeviceControlThread::commandBackup(const TMS::AbstractMessage& message)
{
    const std::string target = textKey(message, "Target");
    unsigned int result = kFailed;
    if (target == "System") {
        result = m_systemBackup.backupMMS();
        (void)fsw_sync();
    }
    if (failed(result)) {
        (void)outputLog("[E] TavrinDeviceControlThread::onReceiveMessage - backup failed!\n");
    }
    TMS::AbstractMessage reply = userMessage("Re:Backup");
    (void)reply.addData("Target", target.c_str());
    (void)reply.addData("Reason", textKey(message, "Reason").c_str());
    (void)reply.addData("Result", result);
    (void)reply.sendWithWaiting("GUIBridge");
    return result;
}

unsigned int TavrinDeviceControlThread::commandChangeDir(const TMS::AbstractMessage& message)
{
    MMSFUNC::ExclusiveFileList* list = TavrinFileListFacade::fileList();
    // Without a storage's list there is no folder to change to.
    const unsigned int result =
        list != nullptr ? list->chDir(textKey(message, "Path").c_str(), false) : kFailed;
    if (failed(result)) {
        (void)outputLog("[E] TavrinDeviceControlThread::onReceiveMessage - change directory failed!\n");
    }
    return result;
}

// Writes the show to the storage. The current and list memories are backed up first, since the
// show is to contain them in their present state. Whatever happens, the GUI gets one end of the
// progress and a "Re:SaveProject" with the result.
unsigned int TavrinDeviceControlThread::commandSaveProject(const TMS::AbstractMessage& message)
{
    MMSFUNC::ExclusiveFileList* list = TavrinFileListFacade::fileList();
    const std::string name = textKey(message, "FileNameWithoutExtention");
    const std::string comment = textKey(message, "Comment");
    unsigned int result = 0;
    // Without a storage's list the save ends at once as a failure, so that
    // the GUI waiting for it is not left waiting.
    unsigned int saved = kFailed;
    SaveEndWatch watch(*this);
    const std::string folder = projectFolder(message, list);
    if (list != nullptr) {
        // Both backups are made even if the first fails, as the operator | evaluates both sides.
        result = m_currentBackup.backupMMS() | m_currentListBackup.backupMMS();
        volatile bool* abort = TavrinFileListFacade::getSaveLoadAbortFlag();
        if (failed(result)) {
            // The show would carry an older memory or none: nothing is
            // written, and the file it would replace stays.
            saved = kMemoryNotWritten;
        } else if (hasKey(message, "Path")) {
            saved = list->saveProject(folder.c_str(), name.c_str(), comment.c_str(), "", abort, &watch, 0, 0);
        } else {
            // An empty handle means that no existing file is to be replaced. It is filled only if
            // the message names the old file.
            MMSFUNC::ListItemHandle replaced;
            if (hasKey(message, "OldFileName")) {
                replaced = list->item(textKey(message, "OldFileName").c_str());
            }
            saved = list->saveProject(nullptr, &replaced, name.c_str(), comment.c_str(), "", abort, &watch, 0, 0);
        }
    }
    // Besides the progress reports, the outcome is logged and answered, so
    // that a save that never started is not taken for a success; one that
    // failed without a report of its own ends as an error of the file.
    if (failed(saved)) {
        (void)outputLog("[E] TavrinDeviceControlThread::onReceiveMessage - save project file failed (%08X)!\n",
                        saved);
        // If the save has already reported its end, a second report is avoided. Otherwise the
        // error is told under the name the file would have had.
        if (!watch.ended()) {
            const std::string path = folder + "/" + name + "." + MMSFUNC::FileList::PROJECT_EXTENSION;
            (void)onMBDFErrorOccurred(PROGRESS_WRITE, path.c_str(), saved);
        }
    }
    result |= saved;
    TMS::AbstractMessage reply = userMessage("Re:SaveProject");
    (void)reply.addData("FileNameWithoutExtention", name.c_str());
    (void)reply.addData("Result", result);
    (void)reply.sendWithWaiting("GUIBridge");
    return result;
}

// Loads a show in a fixed frame: link down, memories saved, list checks stopped, load, memories
// read back, events sent, checks started, lists refreshed, link up. The parts after the load also
// run when it failed, so that a failed load does not leave the checks stopped or the link down.
unsigned int TavrinDeviceControlThread::commandLoadProject(const TMS::AbstractMessage& message)
{
    (void)userMessage("Disconnect").sendWithWaiting("Sync");
    unsigned int result = m_currentBackup.backupMMS() | m_currentListBackup.backupMMS();
    // The cyclic checks must rest while the load replaces the files in the folders they look at.
    for (unsigned int bank = 0; bank < 2; ++bank) {
        if (MMSFUNC::ISceneList* list = sceneList(bank)) {
            (void)list->stopCheck();
        }
    }
    for (unsigned int bank = 0; bank < 2; ++bank) {
        if (MMSFUNC::ILibraryList* list = TavrinLibraryListFacade::libraryList(bank)) {
            (void)list->stopCheck();
        }
    }
    MMSFUNC::LoadItemSelector selector(message);
    // Null stands for a full load. With a valid selection only part of the show is loaded, and the
    // backup files are not read back afterwards.
    MMSFUNC::LoadItemSelector* filter = selector.isValid() ? &selector : nullptr;
    volatile bool* abort = TavrinFileListFacade::getSaveLoadAbortFlag();
    MMSFUNC::ExclusiveFileList* fileList = TavrinFileListFacade::fileList();
    const std::string name = textKey(message, "FileName");
    const std::string path = projectFolder(message, fileList) + "/" + name;
    const bool byFolder = hasKey(message, "Path");
    // Stays empty when the message names a folder; that way the file is addressed by folder and
    // name and not by its place in the list.
    MMSFUNC::ListItemHandle show;
    if (fileList != nullptr && !byFolder) {
        show = fileList->item(name.c_str());
    }
    // The file list and the project file tell the failures they meet; what
    // never reaches them is told here, so that every load ends with one
    // report for the GUI that waits for it.
    const bool reached = fileList != nullptr && !name.empty() &&
                         (byFolder || fileList->itemType(show) == MMSFUNC::FileList::ITEM_PROJECT);
    unsigned int loaded = kFailed;
    if (failed(result)) {
        // The changes since the last backup live only in the console: a
        // disk that cannot take them loads nothing, and they stay marked to
        // be written.
        loaded = kMemoryNotWritten;
        (void)onMBDFErrorOccurred(PROGRESS_READ, path.c_str(), loaded);
    } else if (!reached) {
        loaded = kShowNotReached;
        (void)onMBDFErrorOccurred(PROGRESS_READ, path.c_str(), loaded);
    } else if (byFolder) {
        loaded = fileList->load(textKey(message, "Path").c_str(), name.c_str(), abort, filter, this, 0);
    } else {
        // Takes the item looked up above in the folder the list is showing.
        loaded = fileList->load(show, abort, filter, this, 0);
    }
    result |= loaded;
    (void)refreshRecallSafeCache();
    // Only a load that took place is read back: after a failed one the
    // memory last written is no newer than what the console holds.
    if (filter == nullptr && !failed(loaded)) {
        // The load has replaced the backup files, so the tree takes its values from them. Without
        // this step the next backup would write the old values over the loaded ones.
        result |= m_currentBackup.restoreMMS() | m_currentListBackup.restoreMMS();
    }
    for (unsigned int event : {EVENT_RECALLED, EVENT_PROJECT, EVENT_USER_LEVEL}) {
        (void)sendMemoryEvent(event);
    }
    // Started again for both kinds of list before any list is refreshed.
    for (unsigned int bank = 0; bank < 2; ++bank) {
        if (MMSFUNC::ISceneList* list = sceneList(bank)) {
            (void)list->startCheck();
        }
    }
    for (unsigned int bank = 0; bank < 2; ++bank) {
        if (MMSFUNC::ILibraryList* list = TavrinLibraryListFacade::libraryList(bank)) {
            (void)list->startCheck();
        }
    }
    for (unsigned int bank = 0; bank < 2; ++bank) {
        if (MMSFUNC::ISceneList* list = sceneList(bank)) {
            (void)list->refresh();
        }
    }
    for (unsigned int bank = 0; bank < 2; ++bank) {
        if (MMSFUNC::ILibraryList* list = TavrinLibraryListFacade::libraryList(bank)) {
            (void)list->refresh();
        }
    }
    (void)sendMemoryEvent(EVENT_SCENE_LIST);
    (void)sendMemoryEvent(EVENT_LIBRARY_LIST);
    if (failed(result)) {
        (void)outputLog("[E] TavrinDeviceControlThread::onReceiveMessage - load project file failed!\n");
    }
    if (!failed(result)) {
        // Both banks were replaced: SCP controllers read them again.
        if (TMS::AbstractThread* scp = TMS::getThreadByName("SCPServer")) {
            if (scp->isValid()) {
                TMS::AbstractMessage loaded = userMessage("LoadProject");
                (void)loaded.addData("Operation", "Load");
                (void)loaded.addData("Status", "End");
                (void)scp->sendMessageWithWaiting(loaded);
            }
        }
    }
    (void)sendSceneRecallNotice();
    (void)userMessage("Connect").sendWithWaiting("Sync");
    return result;
}

// Tells the SCP controllers which scene is the current one, in the form of a finished recall. Used
// where the last scene has changed or must be confirmed without a recall of the thread's own:
// after a load, a synchronisation, a failed recall or a change from elsewhere.
unsigned int TavrinDeviceControlThread::sendSceneRecallNotice()
{
    TMS::AbstractThread* scp = TMS::getThreadByName("SCPServer");
    if (scp == nullptr || !scp->isValid()) {
        return 0;
    }
    const MMSFUNC::MMSAddress& address = m_watched[ADDR_LAST_SCENE];
    JVariant last;
    unsigned char factor = 0;
    // Fetches the value together with its factor, which getValue() does not deliver. Without a
    // field the notice goes out with factor 0.
    if (address.field() != nullptr) {
        (void)address.field()->getPrmFast(&last, &factor, address.rootId(), address.addrVector(), address.chVector(),
                                          address.vectorLen(), 0, 0);
    }
    TMS::AbstractMessage message = userMessage("Scene");
    (void)message.addData("Operation", "Recall");
    (void)message.addData("Status", "End");
    (void)message.addData("Factor", static_cast<int>(factor));
    (void)message.addData("NumberString", textOf(last).c_str());
    return static_cast<unsigned int>(scp->sendMessageWithWaiting(message));
}

// Runs the scene operations. "Do" carries an operation out, whereas "Start" and "End" report a
// recall that is taking place elsewhere and go the way of the list's own reports. "Category" must
// name an existing list even for the operations that work on both banks; otherwise 0 is returned
// and nothing is done.
unsigned int TavrinDeviceControlThread::commandScene(const TMS::AbstractMessage& message)
{
    MMSFUNC::ISceneList* list = sceneList(static_cast<unsigned int>(message.data("Category").toInt32()));
    if (list == nullptr) {
        return 0;
    }
    const std::string operation = textKey(message, "Operation");
    const std::string status = textKey(message, "Status");
    const unsigned int factor = numberKey(message, "Factor");
    unsigned int result = 0;
    if (operation == "Store") {
        if (status == "Do") {
            result = list->store(textKey(message, "Number").c_str(), textKey(message, "Title").c_str(),
                                 textKey(message, "Comment").c_str(), textKey(message, "Owner").c_str(),
                                 numberKey(message, "SubscribedID"), factor, nullptr, nullptr);
            if (failed(result)) {
                (void)WMSG::requestWarningMessage("WMID_CANNOT_STORE");
            }
        }
    } else if (operation == "Recall") {
        MMSFUNC::ListItemHandle handle;
        (void)handle.set(numberKey(message, "ListIndex"), textKey(message, "FileName"));
        if (status == "Do") {
            result = runOwnRecall(*list, "WMID_CANNOT_RECALL",
                                  [&]() { return list->recall(handle, factor, nullptr, nullptr); });
        } else if (status == "Start") {
            result = onSceneListOperated(list, handle, MMSFUNC::LIBRARY_ACTION_RECALL_BEGIN, factor);
        } else if (status == "End") {
            result = onSceneListOperated(list, handle, MMSFUNC::LIBRARY_ACTION_RECALL_END, factor);
        }
    } else if (operation == "RecallUndo") {
        if (status == "Do") {
            const unsigned int subscriber = numberKey(message, "SubscribeId");
            result = runOwnRecall(*list, "WMID_CANNOT_RECALLUNDO",
                                  [&]() { return list->undoForRecall(false, factor, subscriber); });
            if (!failed(result)) {
                (void)WMSG::requestWarningMessage("WMID_UNDORECALLED_SCENE");
            }
        }
    } else if (operation == "ListCompensation" || operation == "ClearGarbageFiles") {
        // These two do their work on both banks, whichever category was given, and collect the
        // results.
        for (unsigned int bank = 0; bank < 2; ++bank) {
            if (MMSFUNC::ISceneList* each = sceneList(bank)) {
                result |= operation == "ListCompensation" ? each->compensateMMS() : each->clearGarbageFiles();
            }
        }
    }
    return result;
}

// Wraps a recall or its undo, so that its end is announced only once the result is known. During
// `operation` the list calls onSceneListOperated(), which notes begin and end in m_ownRecall. On
// success the noted end is carried out; on failure it is dropped and the user gets the message
// `cannot`.
unsigned int TavrinDeviceControlThread::runOwnRecall(MMSFUNC::ISceneList& list, const char* cannot,
                                                     const std::function<unsigned int()>& operation)
{
    (void)setRecallStatus(1);
    m_ownRecall = OwnRecall();
    m_ownRecall.running = true;
    const unsigned int result = operation();
    // Copied and reset before the end is announced, so that a recall reported from then on is
    // handled directly and not noted in a record nobody reads.
    const OwnRecall held = m_ownRecall;
    m_ownRecall = OwnRecall();
    if (!failed(result)) {
        // An operation can succeed without reporting an end; then there is no item to announce.
        if (held.ended) {
            onSceneRecalled(list, held.item, held.factor);
        }
    } else {
        // Nothing took place: no last scene, no recalled message, no recall
        // event for the views. Controllers that heard the start hear that
        // the scene they had is still the current one.
        (void)WMSG::requestWarningMessage(cannot);
        if (held.began && !isClient()) {
            (void)sendSceneRecallNotice();
        }
    }
    (void)setRecallStatus(0);
    return result;
}

// Prepares the side that is about to receive data: the editor for "ServerToClient", the console
// for "ClientToServer". That side empties its lists and marks the unit as synchronising. The
// sending side changes nothing, but the reply goes out in both cases.
unsigned int TavrinDeviceControlThread::commandPrepareToSync(const TMS::AbstractMessage& message)
{
    const std::string direction = textKey(message, "SyncDirection");
    const unsigned int unit = numberKey(message, "UnitId");
    if (direction == (isClient() ? "ServerToClient" : "ClientToServer")) {
        for (unsigned int bank = 0; bank < 2; ++bank) {
            if (MMSFUNC::ISceneList* list = sceneList(bank)) {
                (void)list->clearAllItems(true);
            }
            if (MMSFUNC::ILibraryList* list = TavrinLibraryListFacade::libraryList(bank)) {
                (void)list->clearAllItems();
            }
        }
        // From now on incoming scene data do not raise the edit flag. The console clears the bit
        // in commandSynchronize() or when the client leaves, the editor when EditorState becomes 6
        // or 0.
        m_syncingUnits |= 1u << (unit % 32);
        (void)waitMs(1000);
        (void)sendMemoryEvent(EVENT_SCENE_LIST);
        (void)sendMemoryEvent(EVENT_LIBRARY_LIST);
        (void)outputLog("[i] ------ request to delete [%d]ms\n", static_cast<int>(get1msCount()));
    }
    // The reply goes to the thread the message came from; a message without a sender gets none.
    TMS::AbstractThread* sender = message.fromWhere() != nullptr ? TMS::getThreadByName(message.fromWhere()) : nullptr;
    if (sender != nullptr && sender->isValid()) {
        TMS::AbstractMessage reply = userMessage("Re:PrepareToSync");
        (void)reply.addData("UnitId", unit);
        (void)sender->sendMessageWithWaiting(reply);
    }
    return 0;
}

// Passes the state of a synchronisation on to SlotControl. The end is handled here for the console
// only, as the editor learns of it through EditorState in onChangeSystemInfo().
unsigned int TavrinDeviceControlThread::commandSynchronize(const TMS::AbstractMessage& message)
{
    const std::string status = textKey(message, "Status");
    TMS::AbstractMessage state;
    (void)state.initialize(TMS::MESSAGE_TYPE_USER, 0);
    (void)state.addData("CommandName", "SyncState");
    TMS::AbstractThread* slot = TMS::getThreadByName("SlotControl");
    if (status == "Synchronizing") {
        (void)state.addData("Status", "Synchronizing");
        if (slot->isValid()) {
            (void)slot->sendMessageWithWaiting(state);
        }
    } else if (status == "Synchronized" && !isClient()) {
        const unsigned int unit = numberKey(message, "UnitId");
        (void)state.addData("Status", "Synchronized");
        MMSFUNC::MMSAddress direction(&m_fieldCollection, 9, nullptr, "Status/CommSession/SyncDirection");
        (void)direction.setCh(1, unit);
        JVariant value;
        (void)direction.getValue(value);
        // A stored direction of 1 means that the console was the receiver; any other value is
        // reported as "ServerToClient".
        const bool towardsConsole = value.toUInt32() == 1;
        (void)state.addData("Direction", towardsConsole ? "ClientToServer" : "ServerToClient");
        if (slot->isValid()) {
            (void)slot->sendMessageWithWaiting(state);
        }
        m_syncingUnits &= ~(1u << (unit % 32));
        (void)modules().onLinkSynchronized();
        // Only when the console has received data can its last scene be a new one, so only then
        // are the controllers told.
        if (towardsConsole) {
            (void)sendSceneRecallNotice();
        }
    }
    return 0;
}

// ---------------------------------------------------------------- diagnosis

namespace {

// Guards the prefixes, since setDiagMacPrefixes() is static and may be called from a thread other
// than the one that runs the diagnosis.
std::mutex g_macLock;
std::vector<std::array<unsigned char, 3>> g_macPrefixes;

using DiagFramework::DiagAccessor;
using DiagFramework::DiagResult;

// Ids of the commands that are not answered at once: they stay in m_diagCommandId until a poll, a
// result or an abort finishes them.
const int kDiagCpuUvlo = 15;
const int kDiagVbusOn = 16;
const int kDiagVbusOff = 17;
// System driver writes of a diagnosis sequence.
const unsigned int kDriverDiagStart = 0;
const unsigned int kDriverDiagEnd = 1;
const unsigned int kDriverVbusOn = 2;
const unsigned int kDriverVbusOff = 3;

// Compares the first three bytes of the address. With no prefixes set nothing passes, and the MAC
// test then answers with a failure.
bool macPasses(const unsigned char* mac)
{
    std::lock_guard<std::mutex> hold(g_macLock);
    for (const auto& prefix : g_macPrefixes) {
        if (std::memcmp(prefix.data(), mac, 3) == 0) {
            return true;
        }
    }
    return false;
}

// The real-time clock set to a known moment and read back, then put back.
bool rtcTest()
{
    unsigned int saved[6] = {};
    bool ok = OSSUPPORT::GetLocalDateTime(&saved[0], &saved[1], &saved[2], nullptr, &saved[3], &saved[4], &saved[5]) == 0;
    ok = OSSUPPORT::SetLocalDateTime(2000, 1, 2, 3, 4, 5) == 0 && ok;
    unsigned int now[6] = {};
    ok = OSSUPPORT::GetLocalDateTime(&now[0], &now[1], &now[2], nullptr, &now[3], &now[4], &now[5]) == 0 && ok;
    // The clock runs on between setting and reading, so the seconds may have moved from 5 up to
    // 10; the other parts must match exactly.
    ok = ok && now[0] == 2000 && now[1] == 1 && now[2] == 2 && now[3] == 3 && now[4] == 4 && now[5] >= 5 &&
         now[5] <= 10;
    // Only a clock that was changed needs putting back.
    if (ok) {
        ok = OSSUPPORT::SetLocalDateTime(saved[0], saved[1], saved[2], saved[3], saved[4], saved[5]) == 0;
    }
    return ok;
}

}  // namespace

// Replaces the whole set of prefixes. The bytes are copied, so the caller's array is not needed
// afterwards; a count of 0 leaves the set empty.
void TavrinDeviceControlThread::setDiagMacPrefixes(const unsigned char (*prefixes)[3], unsigned int count)
{
    std::lock_guard<std::mutex> hold(g_macLock);
    g_macPrefixes.clear();
    for (unsigned int i = 0; i < count; ++i) {
        g_macPrefixes.push_back({prefixes[i][0], prefixes[i][1], prefixes[i][2]});
    }
}

// An id of -1 means that no command is waiting for its end.
void TavrinDeviceControlThread::clearDiagCommand()
{
    m_diagCommandId = -1;
    m_diagSequenceNo = 0;
}

// Polls the input of the one test that needs several readings. It does nothing unless that command
// is waiting, so the timer may run through the whole diagnosis.
unsigned int TavrinDeviceControlThread::diagCyclicProcess()
{
    if (m_diagCommandId != kDiagCpuUvlo) {
        return 0;
    }
    uint8_t value = 0;
    if (SystemDriverAPI::read(0, value) != 0) {
        return kFailed;
    }
    // Collects which levels were seen: bit 1 for a reading of 0, bit 2 for any other. Readings of
    // 1, 1, 0 give 2, 2, 3, and at 3 both levels have occurred and the test passes.
    m_diagProgress |= value == 0 ? 1u : 2u;
    if (m_diagProgress == 3) {
        (void)DiagAccessor::replyDiagResult(m_diagCommandId, m_diagSequenceNo, DiagFramework::DIAG_PASS, nullptr);
        clearDiagCommand();
    }
    return 0;
}

// Answers one diagnosis command. Most are answered at once with the sequence number of the
// request. The test polled by the timer and the two VBUS commands store their id and number
// instead, and are answered later.
unsigned int TavrinDeviceControlThread::diagRequest(const TMS::AbstractMessage& message)
{
    const std::string name = textKey(message, "CommandName");
    const int id = DiagAccessor::getCommandId(name.c_str());
    const unsigned int sequence = numberKey(message, "SequenceNo");
    TavrinProductInfo& product = TavrinProductInfo::getInstance();
    auto reply = [&](DiagResult result, const char* text) {
        (void)DiagAccessor::replyDiagResult(id, sequence, result, text);
    };
    // Sends the text as a passed result and also puts it out as a message behind the name of the
    // command.
    auto replyText = [&](const std::string& text) {
        reply(DiagFramework::DIAG_PASS, text.c_str());
        (void)DiagAccessor::outputMessage((name + " " + text).c_str());
    };
    auto version = [&](VersionKind kind) {
        std::string text;
        (void)product.versionString(kind, text);
        return text;
    };
    // Version kinds by command id 0 to 7 (5 chooses between two kinds).
    static const unsigned int kVersionKinds[] = {1, 2, 0, 0, 18, 12, 11, 17};
    switch (id) {
    case 0:
    case 1:
    case 2:
    case 4:
    case 6:
    case 7:
        replyText(version(kVersionKinds[id]));
        break;
    case 3:
        replyText(product.sheetVersionString());
        break;
    case 5:
        replyText(version(product.version(12) != 0 ? 12 : 13));
        break;
    case 9:
        replyText(product.productName(TavrinProductInfo::GET_SUGGESTED));
        break;
    case 8: {
        unsigned char mac[6] = {};
        // An address of six zeros means that none was set, and it is treated like a failed read.
        if (OSSUPPORT::GetMacAddress(product.etherPort().c_str(), mac, sizeof(mac)) != 0 ||
            (mac[0] | mac[1] | mac[2] | mac[3] | mac[4] | mac[5]) == 0) {
            reply(DiagFramework::DIAG_FAIL, "??:??:??:??:??:??");
            break;
        }
        // The text takes 17 characters and the closing zero: six pairs of digits and five colons.
        char text[30];
        (void)std::snprintf(text, sizeof(text), "%02X:%02X:%02X:%02X:%02X:%02X", mac[0], mac[1], mac[2], mac[3],
                            mac[4], mac[5]);
        reply(macPasses(mac) ? DiagFramework::DIAG_PASS : DiagFramework::DIAG_FAIL, text);
        break;
    }
    case 10:
        reply(rtcTest() ? DiagFramework::DIAG_PASS : DiagFramework::DIAG_FAIL, nullptr);
        break;
    case kDiagCpuUvlo:
        // Forgets levels seen in an earlier run, so that both must occur again before the test
        // passes.
        m_diagProgress = 0;
        m_diagCommandId = id;
        m_diagSequenceNo = sequence;
        break;
    case kDiagVbusOn:
    case kDiagVbusOff:
        if (SystemDriverAPI::write(id == kDiagVbusOn ? kDriverVbusOn : kDriverVbusOff) != 0) {
            reply(DiagFramework::DIAG_FAIL, nullptr);
        } else {
            // No answer yet: the outcome is found elsewhere and comes in through diagResult().
            // Until then the stored id lets ABORT answer for the command.
            m_diagCommandId = id;
            m_diagSequenceNo = sequence;
        }
        break;
    case 18:  // ETHER: another thread answers
    case DiagAccessor::UNKNOWN:
        break;
    case 19:
        reply(m_lowBattery ? DiagFramework::DIAG_FAIL : DiagFramework::DIAG_PASS, nullptr);
        break;
    case DiagAccessor::DIAG_INIT:
        reply(DiagFramework::DIAG_PASS, nullptr);
        break;
    // Drops a command left from an earlier sequence, announces the start to the system driver and
    // starts the polling timer.
    case DiagAccessor::DIAG_START:
        clearDiagCommand();
        (void)SystemDriverAPI::write(kDriverDiagStart);
        reply(DiagFramework::DIAG_PASS, nullptr);
        (void)timers().addTimer(TIMER_DIAG, 1000, false, *this);
        (void)timers().getTimer(TIMER_DIAG).start();
        break;
    case DiagAccessor::DIAG_END:
        (void)timers().deleteTimer(TIMER_DIAG, false);
        (void)SystemDriverAPI::write(kDriverVbusOn);
        (void)SystemDriverAPI::write(kDriverDiagEnd);
        reply(DiagFramework::DIAG_PASS, nullptr);
        break;
    case DiagAccessor::ABORT:
        // Only a stored command can be aborted. VBUS is switched on again for its two tests, the
        // polling timer is removed for the other one, and the command is answered as failed. With
        // nothing waiting there is no answer.
        if (m_diagCommandId == kDiagVbusOn || m_diagCommandId == kDiagVbusOff) {
            (void)SystemDriverAPI::write(kDriverVbusOn);
        } else if (m_diagCommandId == kDiagCpuUvlo) {
            (void)timers().deleteTimer(TIMER_DIAG, false);
        } else {
            break;
        }
        (void)DiagAccessor::replyDiagResult(m_diagCommandId, m_diagSequenceNo, DiagFramework::DIAG_FAIL, nullptr);
        // Cleared after the reply, which still needs the stored id and sequence number.
        clearDiagCommand();
        break;
    default:
        reply(DiagFramework::DIAG_FAIL, nullptr);
        break;
    }
    return 0;
}

// Takes the result of a test. For the two VBUS commands it switches VBUS on again, whichever of
// them ran, and ends the waiting; results of other commands need nothing here.
unsigned int TavrinDeviceControlThread::diagResult(const TMS::AbstractMessage& message)
{
    const int id = DiagAccessor::getCommandId(textKey(message, "CommandName").c_str());
    if (id == kDiagVbusOn || id == kDiagVbusOff) {
        (void)SystemDriverAPI::write(kDriverVbusOn);
        clearDiagCommand();
    }
    return 0;
}

}  // namespace TAVRIN
