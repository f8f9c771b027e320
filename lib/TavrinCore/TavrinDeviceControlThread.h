// The "DeviceControl" thread: owns the parameter tree. It builds the
// nineteen fields from their descriptors when started, fills the user data
// folders on the first run, restores the last state from the backups,
// publishes "MMSState" 1, writes the backups on a timer, turns parameter
// changes into backup marks and memory events, and takes the tree down
// when it ends.
#ifndef TAVRINCORE_TAVRINDEVICECONTROLTHREAD_H
#define TAVRINCORE_TAVRINDEVICECONTROLTHREAD_H

#include "FileCache/MBDF.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_ILibraryListObserver.h"
#include "MMSFunc/mmsf_ListItemHandle.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinCore/ITavrinDeviceControlModules.h"
#include "TavrinCore/ITavrinNetworkSettingsObserver.h"
#include "TavrinCore/ITavrinStorageMountCallback.h"
#include "TavrinCore/TavrinAppThread.h"
#include "TavrinCore/TavrinBackupFunc.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "devctrl/devctrl_IBrokerNotifier.h"
#include "devctrl/devctrl_MMSMutex.h"

#include <functional>
#include <string>

namespace MMS {
class IField;
}

namespace TAVRIN {

class TavrinDeviceControlThread : public TavrinAppThread,
                                  public DeviceControl::IBrokerNotifier,
                                  public MMSFUNC::ILibraryListObserver,
                                  public FILECACHE::IMBDFObserver,
                                  public ITavrinStorageMountCallback,
                                  public ITavrinNetworkSettingsObserver {
public:
    enum : unsigned int { FIELD_NUM = 19, WATCHED_NUM = 17 };
    enum : unsigned int { TIMER_BACKUP = 0, TIMER_LISTS = 1, TIMER_DIAG = 2 };
    // Indices of the watched addresses.
    enum : unsigned int {
        ADDR_EDIT_FLAG,
        ADDR_USB_STORAGE,
        ADDR_RECALL_SAFE,
        ADDR_HA_CONTROL,
        ADDR_LIBRARY,
        ADDR_BANK_INFO,
        ADDR_BANK_TITLE,
        ADDR_BANK_COMMENT,
        ADDR_LAST_SCENE,
        ADDR_USER_ACCOUNT,
        ADDR_USER_LEVEL,
        ADDR_PASSWORD,
        ADDR_INPUT_PATCH,
        ADDR_ST_INPUT_PATCH,
        ADDR_CLIENT_TYPE,
        ADDR_RECALL_STATUS,
        ADDR_RECALL_COUNT
    };
    struct WatchedAddress {
        unsigned int field;
        const char* address;
    };
    static const WatchedAddress kWatchedAddresses[WATCHED_NUM];
    static const char* const kPresetCopiedMarker;  // "/preset_copied"

    TavrinDeviceControlThread();
    ~TavrinDeviceControlThread() override;

    // Not owned; null restores the set that does nothing. Set before start.
    static void setModules(ITavrinDeviceControlModules* modules);
    // The scene bank of the facade, null when it does not exist.
    static MMSFUNC::ISceneList* sceneList(unsigned int bank);

    int onInitialize(const TMS::DataMap& dataMap) override;
    int onChangeStatus(TMS::ThreadStatus status, const TMS::DataMap& dataMap) override;
    int onChangeSystemInfo() override;
    int onTimer(unsigned int timerId, unsigned int count) override;
    int onFinalize() override;

    unsigned int onChangeMMSParam() override;
    unsigned int onRecalled() override;
    unsigned int onSceneListChanged() override;
    unsigned int onMemoryInitialized() override;
    unsigned int onUserLevelChanged() override;

    int onReceiveMessage(const TMS::AbstractMessage& message) override;

    unsigned int wakeup(unsigned short owner, CATEGORY_WAKEUP_EVENT event) override;

    unsigned int onSceneListOperated(MMSFUNC::ISceneList* list, const MMSFUNC::ListItemHandle& item,
                                     MMSFUNC::LIBRARY_ACTION action, unsigned int factor) override;
    unsigned int onLibraryListOperated(MMSFUNC::ILibraryList* list, const MMSFUNC::ListItemHandle& item,
                                       MMSFUNC::LIBRARY_ACTION action, unsigned int factor) override;
    unsigned int onFileListOperated(MMSFUNC::IFileList* list, const MMSFUNC::ListItemHandle& item,
                                    MMSFUNC::LIBRARY_ACTION action, unsigned int factor) override;
    unsigned int onMBDFProgressChanged(ProgressType type, unsigned int current, unsigned int total, const char* path,
                                       const char* message, bool finished) override;
    unsigned int onMBDFErrorOccurred(ProgressType type, const char* path, unsigned int result) override;
    void onStorageStatusChanged(MountCheckerEvent event) override;
    unsigned int onChangeIPAddress(const char* interfaceName) override;

    // Replaces selected channels the model does not have (ZQ4, ZQ-RACK).
    unsigned int correctSelectedChannel();
    unsigned int setRecallStatus(unsigned int status);
    unsigned int incrementRecallCount(unsigned int factor);
    bool isOnlineClient() const;
    unsigned int refreshRecallSafeCache();
    unsigned int refreshLibraryFilterCache();

    // Re-fills one user data folder from its factory preset; without a
    // complete copy of the preset (none shipped, or the copy failed) the
    // folder keeps what it holds and 0x80000000 is answered.
    unsigned int initializeDataDir(TavrinProductInfo::DataDirId id, const char* subFolder);
    unsigned int sendMemoryEvent(unsigned int event);
    unsigned int resetEditFlag();
    bool isClient() const;

    MMS::IField* field(unsigned int index) const { return index < FIELD_NUM ? m_fields[index] : nullptr; }
    MMSFUNC::FieldCollectionForZQ& fieldCollection() { return m_fieldCollection; }
    TavrinBackupFunc& currentBackup() { return m_currentBackup; }
    TavrinBackupFunc& currentListBackup() { return m_currentListBackup; }
    TavrinBackupFunc& unloadableBackup() { return m_unloadableBackup; }
    TavrinBackupFunc& systemBackup() { return m_systemBackup; }
    // The result of the last start-up (0 before any); bit 31 a failure.
    unsigned int startupResult() const { return m_startupResult; }
    // Backups of the last start-up that had nothing readable (bit per
    // backup mode - 1).
    unsigned int unrestoredBackups() const { return m_unrestoredBackups; }

    // The maker's identifiers (first three MAC bytes) that pass the MAC
    // address test; a product setting, none by default.
    static void setDiagMacPrefixes(const unsigned char (*prefixes)[3], unsigned int count);
    // The step of diagnosis timer 2: the pending under-voltage test.
    unsigned int diagCyclicProcess();

    // Bounds the wait at shutdown for fields whose facades are still held.
    static void setShutdownWaitLimitMs(unsigned int ms);

    // The list flags: bit 0 changed, bit 1 read the folder again.
    void flagSceneList(unsigned int bank, unsigned char bits);
    void flagLibraryList(unsigned int bank, unsigned char bits);
    void flagFileList(unsigned char bits);

private:
    unsigned int startUp();
    unsigned int buildFields();
    bool userDataPathUsable(std::string& root) const;
    unsigned int restoreBackups();
    unsigned int applyTimeZone();
    unsigned int publishMMSState(unsigned int state);
    unsigned int onChangeMMSParamSub(unsigned int field, const unsigned int* nodes, const unsigned int* channels,
                                     unsigned int depth);
    unsigned int onChangeMMSField(unsigned int field);
    bool lies(unsigned int watched, const unsigned int* nodes, unsigned int depth) const;
    void runListFlags(unsigned char& flags, unsigned int kind, unsigned int bank, unsigned int event);
    unsigned int shutdown();
    unsigned int diagRequest(const TMS::AbstractMessage& message);
    unsigned int diagResult(const TMS::AbstractMessage& message);
    void clearDiagCommand();
    unsigned int commandInitialize(const TMS::AbstractMessage& message);
    unsigned int commandBackup(const TMS::AbstractMessage& message);
    unsigned int commandChangeDir(const TMS::AbstractMessage& message);
    unsigned int commandSaveProject(const TMS::AbstractMessage& message);
    unsigned int commandLoadProject(const TMS::AbstractMessage& message);
    unsigned int commandScene(const TMS::AbstractMessage& message);
    // Runs a scene recall or recall undo of `list` here, under the recall
    // status, and announces its end only when it took place; a failure
    // raises `cannot`.
    [[nodiscard]] unsigned int runOwnRecall(MMSFUNC::ISceneList& list, const char* cannot,
                                            const std::function<unsigned int()>& operation);
    void onSceneRecalled(MMSFUNC::ISceneList& list, const MMSFUNC::ListItemHandle& item, unsigned int factor);
    unsigned int commandPrepareToSync(const TMS::AbstractMessage& message);
    unsigned int commandSynchronize(const TMS::AbstractMessage& message);
    unsigned int sendSceneRecallNotice();
    void sendNotice(const char* thread, const char* operation, const char* status, unsigned int factor,
                    const std::string& number);
    // A memory initialisation the user asked for (presetIsEmpty) takes a
    // folder the factory preset does not have for an empty one.
    unsigned int replaceDataDir(TavrinProductInfo::DataDirId id, const char* subFolder, bool presetIsEmpty);
    unsigned int initializeUserFolders(bool presetIsEmpty);
    unsigned int initializeAll();
    unsigned int initializeCurrent();
    unsigned int initializeSystem();

    MMS::IField* m_fields[FIELD_NUM];
    DeviceControl::MMSMutex m_mutex;
    MMSFUNC::FieldCollectionForZQ m_fieldCollection;
    TavrinBackupFunc m_currentBackup;
    TavrinBackupFunc m_currentListBackup;
    TavrinBackupFunc m_unloadableBackup;
    TavrinBackupFunc m_systemBackup;
    MMSFUNC::MMSAddress m_watched[WATCHED_NUM];

    unsigned char m_sceneListFlags[2];
    unsigned char m_libraryListFlags[2];
    unsigned char m_fileListFlags;
    unsigned char m_recallSafeChanged;
    unsigned char m_libraryFilterChanged;
    unsigned char m_lastSceneChanged;
    // The number a recall wrote to "Scene/LastScene" and told in its own end
    // notice; the next change pass does not announce it again. Recalls and
    // passes both run on this thread.
    std::string m_lastSceneOfRecall;
    // While this thread runs a recall or recall undo of its own, what the
    // list reports of it is held until its result is known: a failed recall
    // reports its end too, a failed undo (or a recall whose scene went as it
    // started) its start alone.
    struct OwnRecall {
        bool running = false;
        bool began = false;
        bool ended = false;
        MMSFUNC::ListItemHandle item;
        unsigned int factor = 0;
    };
    OwnRecall m_ownRecall;
    unsigned char m_sceneEdited;
    unsigned char m_sceneEditEndPending;
    unsigned char m_unloadableBackupNow;
    unsigned char m_userLevelChanged;
    unsigned char m_currentBackupNow;
    bool m_lowBattery;
    unsigned int m_syncingUnits;
    int m_diagCommandId;
    unsigned int m_diagSequenceNo;
    unsigned char m_diagProgress;
    unsigned int m_editorState;
    unsigned int m_startupResult;
    unsigned int m_unrestoredBackups;
    bool m_collectionReady;
};

}  // namespace TAVRIN

#endif
