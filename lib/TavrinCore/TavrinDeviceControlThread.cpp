#include "TavrinCore/TavrinDeviceControlThread.h"

#include "MMS/Core/Field.h"
#include "MMS/Core/IField.h"
#include "MMSFunc/mmsf_IUserLevelFilter.h"
#include "MMS/Parser/XmlParser/XmlParser.h"
#include "TMS/ThreadRepository.h"
#include "TavrinCore/MMSWakeupFunction.h"
#include "TavrinCore/TavrinDefaultData.h"
#include "TavrinCore/TavrinMMSConfig.h"
#include "TavrinCore/TavrinStorageMountChecker.h"
#include "TavrinCore/TavrinTimeZone.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "devctrl/devctrl_IFacade.h"
#include "devctrl/devctrl_MMSInstanceBroker.h"
#include "fsw/fsw.h"
#include "jlib/jlib_log.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <new>
#include <thread>
#include <vector>

namespace TAVRIN {

namespace {

const unsigned int kFailed = 0x80000000u;

bool failed(unsigned int result)
{
    return (result & kFailed) != 0;
}

ITavrinDeviceControlModules& defaultModules()
{
    static ITavrinDeviceControlModules modules;
    return modules;
}

std::atomic<ITavrinDeviceControlModules*> g_modules{nullptr};
std::atomic<unsigned int> g_shutdownWaitLimitMs{10000};

ITavrinDeviceControlModules& modules()
{
    ITavrinDeviceControlModules* set = g_modules.load();
    return set != nullptr ? *set : defaultModules();
}

// The broker takes its lock and notifier once per process, while a
// device-control thread may be made again (a restarted core, the tests):
// the lock is the process's one tree lock and the notifier forwards to the
// thread that holds the tree now.
class BrokerNotifier : public DeviceControl::IBrokerNotifier {
public:
    unsigned int wakeup(unsigned short owner, CATEGORY_WAKEUP_EVENT event) override
    {
        DeviceControl::IBrokerNotifier* target = current.load();
        return target != nullptr ? target->wakeup(owner, event) : 0;
    }
    std::atomic<DeviceControl::IBrokerNotifier*> current{nullptr};
};

BrokerNotifier& brokerNotifier()
{
    static BrokerNotifier notifier;
    return notifier;
}

DeviceControl::MMSMutex& treeLock()
{
    static DeviceControl::MMSMutex lock;
    return lock;
}

unsigned int initializeBroker()
{
    static std::atomic<bool> done{false};
    if (done.load()) {
        return 0;
    }
    const unsigned int result = DeviceControl::MMSInstanceBroker::getInstance().initialize(treeLock(), &brokerNotifier());
    if (!failed(result)) {
        done.store(true);
    }
    return result;
}

bool exists(const std::string& path)
{
    unsigned int size = 0;
    return fsw_getSize(&size, path.c_str()) == 0;
}

// A value as text: a text value itself, a number in decimal.
std::string textOf(const JVariant& value)
{
    const char* text = value.toString();
    return text != nullptr ? std::string(text) : std::to_string(value.toUInt32());
}

bool isDirectory(const std::string& path)
{
    unsigned int attributes = 0;
    return fsw_getAttribute(&attributes, path.c_str()) == 0 && (attributes & 0x80u) != 0;
}

}  // namespace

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
    for (unsigned int i = 0; i < FIELD_NUM; ++i) {
        m_fields[i] = nullptr;
    }
    m_sceneListFlags[0] = m_sceneListFlags[1] = 0;
    m_libraryListFlags[0] = m_libraryListFlags[1] = 0;
}

TavrinDeviceControlThread::~TavrinDeviceControlThread()
{
    DeviceControl::IBrokerNotifier* self = this;
    (void)brokerNotifier().current.compare_exchange_strong(self, nullptr);
    for (unsigned int i = 0; i < FIELD_NUM; ++i) {
        delete m_fields[i];
        m_fields[i] = nullptr;
    }
}

void TavrinDeviceControlThread::setModules(ITavrinDeviceControlModules* set)
{
    g_modules.store(set);
}

void TavrinDeviceControlThread::setShutdownWaitLimitMs(unsigned int ms)
{
    g_shutdownWaitLimitMs.store(ms);
}

int TavrinDeviceControlThread::onInitialize(const TMS::DataMap& dataMap)
{
    const int result = TavrinAppThread::onInitialize(dataMap);
    // No battery driver on a desktop: never low.
    m_lowBattery = false;
    return result;
}

int TavrinDeviceControlThread::onChangeStatus(TMS::ThreadStatus status, const TMS::DataMap& dataMap)
{
    const int result = TavrinAppThread::onChangeStatus(status, dataMap);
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

unsigned int TavrinDeviceControlThread::publishMMSState(unsigned int state)
{
    (void)setSysParam("MMSState", 0, JVariant(state));
    return static_cast<unsigned int>(flushSysParam());
}

unsigned int TavrinDeviceControlThread::buildFields()
{
    for (unsigned int i = 0; i < FIELD_NUM; ++i) {
        m_fields[i] = new (std::nothrow)
            MMS::Field(&MMSWakeupFunction::getInstance(), &treeLock(), nullptr, nullptr, nullptr);
        if (m_fields[i] == nullptr) {
            (void)outputLog("[E] TavrinDeviceControlThread::onInitialize - Cannot make 'MMS Field[%d]'!\n",
                            static_cast<int>(i));
            return kFailed;
        }
    }
    const std::string folder = TavrinProductInfo::getInstance().descriptorPath();
    const unsigned int folderSize = static_cast<unsigned int>(folder.size() + 1);
    unsigned int result = 0;
    for (unsigned int i = 0; i < FIELD_NUM; ++i) {
        const TavrinMMSConfig* row = getMMSConfig(i);
        if (row == nullptr) {
            result |= kFailed;
            continue;
        }
        MMS::IField* field = m_fields[i];
        (void)treeLock().ctrlLock();
        (void)treeLock().setPrmLock();
        for (unsigned int r = 0; r < row->rootNum; ++r) {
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

bool TavrinDeviceControlThread::userDataPathUsable(std::string& root) const
{
    root = TavrinProductInfo::getInstance().dataPath(TavrinProductInfo::DATADIR_ROOT, false);
    // An empty path would make every user folder a folder of "/".
    return !root.empty() && root != "/" && isDirectory(root);
}

unsigned int TavrinDeviceControlThread::startUp()
{
    TavrinProductInfo& product = TavrinProductInfo::getInstance();
    brokerNotifier().current.store(this);
    if (failed(initializeBroker())) {
        (void)outputLog("[E] TavrinDeviceControlThread::onInitialize - Cannot initialize 'MMS Broker'!\n");
        return kFailed;
    }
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
    m_collectionReady = true;

    if (!exists(userRoot + kPresetCopiedMarker)) {
        struct Folder {
            TavrinProductInfo::DataDirId id;
            const char* sub;
        };
        static const Folder kFirstRun[] = {{TavrinProductInfo::DATADIR_CURRENT, nullptr},
                                           {TavrinProductInfo::DATADIR_CURRENT_LIST, nullptr},
                                           {TavrinProductInfo::DATADIR_CURRENT_UNLOADABLE, nullptr},
                                           {TavrinProductInfo::DATADIR_SCENE_LIST, "BankA"},
                                           {TavrinProductInfo::DATADIR_SCENE_LIST, "BankB"},
                                           {TavrinProductInfo::DATADIR_LIBRARY, "BankA"},
                                           {TavrinProductInfo::DATADIR_LIBRARY, "BankB"},
                                           {TavrinProductInfo::DATADIR_USER_ACCOUNT, nullptr}};
        for (const Folder& folder : kFirstRun) {
            (void)initializeDataDir(folder.id, folder.sub);
        }
        T_FSW_HANDLE handle;
        const std::string marker = userRoot + kPresetCopiedMarker;
        if (fsw_open(&handle, marker.c_str(), FSW_OPEN_WRITE | FSW_OPEN_CREATE) == 0) {
            (void)fsw_close(&handle);
        }
        (void)fsw_sync();
    }

    TavrinDefaultData::installAsDefaultSource();
    (void)TavrinDefaultData::initializeUserData(true);
    (void)restoreBackups();
    (void)modules().initializeLinkPlugins(m_fieldCollection);

    (void)timers().addTimer(TIMER_BACKUP, 10000, false, *this);
    (void)timers().getTimer(TIMER_BACKUP).start();
    (void)timers().addTimer(TIMER_LISTS, 1000, false, *this);
    (void)timers().getTimer(TIMER_LISTS).start();

    (void)applyTimeZone();
    (void)modules().initializeLists();
    (void)initializeUserLevel();

    MMSFUNC::MMSAddress lowVoltage(&m_fieldCollection, 7, nullptr, "BatteryStatus/LowVoltage");
    (void)lowVoltage.setValue(JVariant(static_cast<unsigned int>(m_lowBattery ? 1 : 0)));
    for (unsigned int i = 0; i < WATCHED_NUM; ++i) {
        (void)m_watched[i].setAddress(&m_fieldCollection, kWatchedAddresses[i].field, nullptr,
                                      kWatchedAddresses[i].address);
    }
    (void)product;
    return publishMMSState(MMSSTAT_READY);
}

unsigned int TavrinDeviceControlThread::restoreBackups()
{
    TavrinProductInfo& product = TavrinProductInfo::getInstance();
    struct Backup {
        TavrinBackupFunc* backup;
        MMSFUNC::BackupMode mode;
        TavrinProductInfo::DataDirId folder;
        const char* name;
    };
    const Backup backups[] = {
        {&m_currentBackup, 1, TavrinProductInfo::DATADIR_CURRENT, "CurrentBackupFile.bup"},
        {&m_currentListBackup, 2, TavrinProductInfo::DATADIR_CURRENT_LIST, "CurrentListBackupFile.bup"},
        {&m_unloadableBackup, 3, TavrinProductInfo::DATADIR_CURRENT_UNLOADABLE, "CurrentUnloadableBackupFile.bup"},
        {&m_systemBackup, 4, TavrinProductInfo::DATADIR_SYSTEM, "SystemBackupFile.bup"}};
    m_unrestoredBackups = 0;
    unsigned int result = 0;
    for (const Backup& b : backups) {
        const std::string folder = product.dataPath(b.folder, false);
        unsigned int restored = b.backup->initialize(b.mode, &m_fieldCollection, folder.c_str(), b.name);
        if (!failed(restored)) {
            restored = b.backup->restoreMMS();
        }
        if (restored != 0) {
            m_unrestoredBackups |= 1u << (b.mode - 1);
            (void)outputLog("[E] TavrinDeviceControlThread::onInitialize - '%s' was not restored (%08X); the "
                            "fields start from their defaults.\n",
                            b.name, restored);
        }
        result |= restored & kFailed;
    }
    return result;
}

unsigned int TavrinDeviceControlThread::applyTimeZone()
{
    MMSFUNC::MMSAddress city(&m_fieldCollection, 4, nullptr, "DateTime/CityName");
    MMSFUNC::MMSAddress summer(&m_fieldCollection, 4, nullptr, "DateTime/SummerTime");
    JVariant name;
    (void)city.getValue(name);
    bool isText = false;
    const char* stored = name.toString(&isText);
    std::string text = isText && stored != nullptr ? stored : "";
    if (TavrinTimeZone::getTimeZoneIndex(text.c_str()) == 0xFFFFFFFFu) {
        text = "Tokyo";
        (void)city.setValueStr(text.c_str());
        (void)summer.setValue(JVariant(0u));
    }
    JVariant summerTime;
    (void)summer.getValue(summerTime);
    return TavrinTimeZone::setTimeZone(text.c_str(), summerTime.toUInt32() != 0);
}

unsigned int TavrinDeviceControlThread::initializeDataDir(TavrinProductInfo::DataDirId id, const char* subFolder)
{
    TavrinProductInfo& product = TavrinProductInfo::getInstance();
    std::string target = product.dataPath(id, false);
    std::string source = product.dataPath(id, true);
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
    const std::string previous = target + ".prev";
    (void)fsw_removeDir(fresh.c_str(), true);
    (void)fsw_removeDir(previous.c_str(), true);
    unsigned int result = 0;
    if (isDirectory(source)) {
        result = fsw_copyDir(source.c_str(), fresh.c_str());
    } else {
        result = fsw_makeDir(fresh.c_str());
    }
    if (failed(result)) {
        (void)fsw_removeDir(fresh.c_str(), true);
        (void)outputLog("[E] TavrinDeviceControlThread::initializeDataDir - Cannot copy '%s'; '%s' was kept.\n",
                        source.c_str(), target.c_str());
        return kFailed;
    }
    const bool hadTarget = exists(target);
    if (hadTarget && fsw_rename(target.c_str(), previous.c_str()) != 0) {
        (void)fsw_removeDir(fresh.c_str(), true);
        (void)outputLog("[E] TavrinDeviceControlThread::initializeDataDir - Cannot replace '%s'.\n", target.c_str());
        return kFailed;
    }
    if (fsw_rename(fresh.c_str(), target.c_str()) != 0) {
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
        if (state != m_editorState) {
            m_editorState = state;
            if (state == 6) {
                result = static_cast<int>(modules().onLinkSynchronized());
            }
            if (state == 6 || state == 0) {
                m_syncingUnits = 0;
            }
        }
    }
    return result;
}

unsigned int TavrinDeviceControlThread::wakeup(unsigned short, CATEGORY_WAKEUP_EVENT event)
{
    // A field whose last facade came back is taken out by the shutdown's
    // wait on this thread's own task; the broker still refers to it here.
    if (event == WAKEUP_REMOVE_PENDING) {
        (void)publishMMSState(MMSSTAT_RELEASING);
    }
    return 0;
}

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

void TavrinDeviceControlThread::runListFlags(unsigned char& flags, unsigned int kind, unsigned int bank,
                                             unsigned int event)
{
    if (flags == 0) {
        return;
    }
    if ((flags & 2u) != 0) {
        (void)modules().refreshList(kind, bank);
    }
    flags = 0;
    (void)sendMemoryEvent(event);
}

int TavrinDeviceControlThread::onTimer(unsigned int timerId, unsigned int count)
{
    int result = TavrinAppThread::onTimer(timerId, count);
    if (timerId == TIMER_BACKUP) {
        for (TavrinBackupFunc* backup : {&m_currentBackup, &m_currentListBackup, &m_unloadableBackup}) {
            if (backup->isDirty()) {
                result = static_cast<int>(backup->backupMMS());
            }
        }
    } else if (timerId == TIMER_LISTS) {
        (void)modules().cyclicCheckLists();
        for (unsigned int bank = 0; bank < 2; ++bank) {
            runListFlags(m_sceneListFlags[bank], 0, bank, EVENT_SCENE_LIST);
        }
        if (m_sceneEditEndPending != 0) {
            m_sceneEditEndPending = 0;
            TMS::AbstractThread* scp = TMS::getThreadByName("SCPServer");
            if (scp != nullptr && scp->isValid()) {
                JVariant last;
                unsigned char factor = 0;
                const MMSFUNC::MMSAddress& address = m_watched[ADDR_LAST_SCENE];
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

bool TavrinDeviceControlThread::lies(unsigned int watched, const unsigned int* nodes, unsigned int depth) const
{
    const MMSFUNC::MMSAddress& address = m_watched[watched];
    const unsigned int levels = address.vectorLen();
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

unsigned int TavrinDeviceControlThread::onChangeMMSParam()
{
    m_recallSafeChanged = m_libraryFilterChanged = m_lastSceneChanged = 0;
    m_unloadableBackupNow = m_userLevelChanged = m_currentBackupNow = 0;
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
                std::memcpy(nodes, nextNodes, sizeof(nodes));
                std::memcpy(channels, nextChannels, sizeof(channels));
                depth = nextDepth;
            }
            if (any) {
                (void)onChangeMMSField(index);
            }
        }
    }
    if (m_userLevelChanged != 0) {
        (void)sendMemoryEvent(EVENT_USER_LEVEL);
    }
    if (m_unloadableBackupNow != 0) {
        (void)m_unloadableBackup.backupMMS();
    }
    if (m_currentBackupNow != 0) {
        (void)m_currentBackup.backupMMS();
    }
    return 0;
}

unsigned int TavrinDeviceControlThread::onChangeMMSParamSub(unsigned int field, const unsigned int* nodes,
                                                            const unsigned int*, unsigned int depth)
{
    struct Rule {
        unsigned int field;
        unsigned int watched;
        unsigned char TavrinDeviceControlThread::*flag;
    };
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
    for (const Rule& rule : kRules) {
        if (rule.field == field && lies(rule.watched, nodes, depth)) {
            this->*rule.flag = 1;
        }
    }
    return 0;
}

unsigned int TavrinDeviceControlThread::onChangeMMSField(unsigned int field)
{
    const MMSFUNC::FieldInfo* info = m_fieldCollection.fieldInfo(field);
    if (info == nullptr) {
        return 0;
    }
    TavrinBackupFunc* const byMode[] = {nullptr, &m_currentBackup, &m_currentListBackup, &m_unloadableBackup};
    if (info->backupKind >= 1 && info->backupKind <= 3) {
        (void)byMode[info->backupKind]->setDirty();
    }
    if (info->sceneData != 0 && m_syncingUnits == 0) {
        (void)m_watched[ADDR_EDIT_FLAG].setValue(JVariant(1u));
    }
    return 0;
}

unsigned int TavrinDeviceControlThread::resetEditFlag()
{
    (void)m_watched[ADDR_EDIT_FLAG].setValue(JVariant(0u));
    return 0;
}

unsigned int TavrinDeviceControlThread::onRecalled()
{
    (void)m_currentBackup.setDirty();
    return modules().onLinkRecalled();
}

unsigned int TavrinDeviceControlThread::onSceneListChanged()
{
    return m_currentListBackup.setDirty();
}

unsigned int TavrinDeviceControlThread::onUserLevelChanged()
{
    MMSFUNC::IUserLevelFilter* filter = TavrinUserLevelFacade().filter();
    return filter != nullptr ? filter->refresh() : 0;
}

unsigned int TavrinDeviceControlThread::onMemoryInitialized()
{
    return resetEditFlag();
}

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

unsigned int TavrinDeviceControlThread::shutdown()
{
    (void)timers().deleteTimer(TIMER_BACKUP, false);
    (void)timers().deleteTimer(TIMER_LISTS, false);
    if (m_collectionReady) {
        (void)finalizeUserLevel();
        (void)modules().finalizeLists();
        (void)m_currentBackup.backupMMS();
        (void)m_unloadableBackup.backupMMS();
        (void)m_systemBackup.backupMMS();
        (void)TavrinStorageMountChecker::getInstance().finalize();
    }
    for (MMSFUNC::MMSAddress& address : m_watched) {
        (void)address.clear();
    }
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
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(g_shutdownWaitLimitMs.load());
    while (!waiting.empty()) {
        for (auto it = waiting.begin(); it != waiting.end();) {
            MMS::IField* removed = nullptr;
            const unsigned int again = broker.unregisterMmsInstance(&removed, getMMSConfig(*it)->name);
            if (!failed(again)) {
                delete m_fields[*it];
                m_fields[*it] = nullptr;
                if (*it == FIELD_NUM - 1) {
                    last = again;
                }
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
    for (unsigned int i : waiting) {
        (void)outputLog("[E] TavrinDeviceControlThread::onFinalize - 'MMS Field[%s]' is still borrowed; left to "
                        "its borrowers.\n",
                        getMMSConfig(i)->name);
        m_fields[i] = nullptr;
        last = kFailed;
    }
    if (!failed(last)) {
        (void)publishMMSState(MMSSTAT_NONE);
    }
    return last;
}

}  // namespace TAVRIN
