// The GUI's model of the USB recorder: the songs and folders of the
// storage's current folder with their selection, marks and play states,
// the folder path, the transport with its play modes and recording names,
// and the file operations. It lives in the GUI thread; the host's
// notifications and other threads' requests reach it through queued
// signals. Host and data are fetched from the facade whenever they are
// used, so a list made before the host started follows it, and none is
// held after the host has ended.
#ifndef TAVRINGUI_SERVICE_RECORDERITEMCACHELIST_H
#define TAVRINGUI_SERVICE_RECORDERITEMCACHELIST_H

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "RecPlay/Core/IRecPlayCallback.h"
#include "RecPlay/Core/TavrinRecPlayFacade.h"
#include "TavrinCore/ITavrinRecorderControl.h"
#include "TavrinGUI/Service/RecorderItemCache.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <string>

namespace RecPlay {
class IRecPlayData;
class IRecPlayHost;
}  // namespace RecPlay

namespace TAVRIN {

class RecorderStatusManager;

class RecorderItemCacheList : public QObject,
                              public RecorderItemCacheListCore,
                              public RecPlay::IRecPlayCallback,
                              public ITavrinRecorderControl {
    Q_OBJECT
public:
    enum DEVICE_KIND : unsigned int { DEVICE_NONE = 0, DEVICE_USB = 1, DEVICE_IOS = 2 };
    enum REC_STATE : unsigned int {
        REC_IDLE = 0,
        REC_STANDBY = 1,
        REC_STARTING = 2,
        REC_RECORDING = 3,
        REC_PAUSED = 4
    };
    enum PLAY_MODE : unsigned int { MODE_SINGLE = 0, MODE_REPEAT_SINGLE = 1, MODE_ALL = 2, MODE_REPEAT_ALL = 3 };
    // The commands of the recorder page, the recorder key and the console's
    // "Transport" event.
    enum TRANSPORT_COMMAND : unsigned int {
        TRANSPORT_PLAY_OR_PAUSE = 1,
        TRANSPORT_STOP = 2,
        TRANSPORT_PREV = 3,
        TRANSPORT_NEXT = 4,
        TRANSPORT_REC = 5,
        TRANSPORT_PLAY_OR_START = 6,
        TRANSPORT_PLAY = 7,
        TRANSPORT_PAUSE = 8,
        TRANSPORT_RESTART = 9,
        TRANSPORT_AUTO_REC = 10,
        TRANSPORT_REC_AND_START = 11,
        TRANSPORT_SMART_PLAY = 12
    };
    // The steps the transport carries out; the last one decides what
    // follows a reported stop.
    enum RECPLAY_COMMAND : unsigned int {
        CMD_NONE = 0,
        CMD_STOP = 1,
        CMD_PLAY = 2,
        CMD_CHANGE_TO = 3,
        CMD_CUE = 4,
        CMD_PAUSE = 5,
        CMD_RESUME = 6,
        CMD_REC_PAUSE = 7,
        CMD_REC_RESUME = 8,
        CMD_REC_STANDBY = 9,
        CMD_RECORD = 10,
        CMD_RECORD_NEXT = 11,
        CMD_STOP_AND_PLAY = 12,
        CMD_NEXT = 13,
        CMD_NEXT_CUE = 14,
        CMD_PREV = 15,
        CMD_PREV_CUE = 16,
        CMD_RESTART = 17,
        CMD_RESTART_CUE = 18
    };
    enum PENDING : unsigned int {
        PENDING_NONE = 0,
        PENDING_PLAY = 1,
        PENDING_PAUSE = 2,
        PENDING_STOP = 3,
        PENDING_RECORD = 4,
        PENDING_CHANGE_DIR = 5,
        PENDING_MAKE_DIR = 6,
        PENDING_DELETE = 7,
        PENDING_RENAME = 8
    };
    // A request no notification has answered is given up after this long:
    // it then fails as a refused one does.
    static constexpr unsigned int kPendingTimeoutMs = 15000;
    static constexpr unsigned int kFailed = 0x80000000u;
    static constexpr int kHostWatchMs = 500;

    explicit RecorderItemCacheList(bool withStatusManager = false, unsigned int initialCount = 0,
                                   DateTypeEnum dateType = DATE_MDY, TimeTypeEnum timeType = TIME_24H);
    ~RecorderItemCacheList() override;

    // The console's list, with status publishing and folders first; only
    // the console software (or a program without application type) makes
    // one. 0x80000000 when one is installed already.
    static unsigned int initialize();
    static unsigned int finalize();
    // The installed list, else one made on first use; never null.
    static RecorderItemCacheList& getInstance();
    static RecorderItemCacheList* getInstancePtr();
    // Installs a list made elsewhere (null: back to the one of getInstance).
    static void setInstancePtr(RecorderItemCacheList* list);

    // ---- entries
    const RecorderItemCache& getItemCache(unsigned int index) const;
    RecorderItemCache* itemAt(unsigned int index);
    virtual const RecorderItemCache& getSelected(unsigned int& index) const override;
    RecorderItemCache getSelectedFile() const;
    virtual int getFileIndex(const QString& name, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    const RecorderItemCache& getPlayFileItemCache(unsigned int& index) const;
    QString searchFileName(const QString& name, unsigned int number, bool allowParent) const;
    int searchFileIndex(const QString& name, unsigned int number) const;
    QString getCurrentDirPath() const;
    bool isDirEntrySearchEnd() const;
    unsigned int getSongFileNum() const;
    unsigned int getFileAcquisitionStatus() const;

    unsigned int getDeviceKind() const { return m_DeviceKind; }
    REC_STATE getRecState() const { return m_RecState; }
    QString getLastPlayFileName() const { return m_LastPlayFileName; }
    bool isPlayContinue() const { return m_PlayContinue; }
    unsigned int getLastRecPlayCommand() const { return m_LastCommand; }
    unsigned int getPendingRequest() const { return m_Pending; }
    RecorderStatusManager* statusManager() const { return m_pStatusManager; }

    // ---- selection
    unsigned int setUniSelected(unsigned int index, bool on);
    unsigned int setSelected(unsigned int index);

    // ---- sorting
    int sort() override;
    unsigned int execSort();
    unsigned int postSort(unsigned int key, bool reverse) override;

    // ---- reload and notifications
    unsigned int reload(const QString& path);
    void notifyRecPlayHost(RecPlay::RECPLAY_CALLBACK_TYPE type) override;
    void changeConnectDeviceEvent();
    void changeCurDirEvent();
    void updateDirEntryEvent();
    void changeTransportEvent();

    // ---- folders
    unsigned int changeDirectory(const char* name);
    unsigned int postChangeDirectory(const std::string& name, unsigned int number);
    unsigned int postChangeDirectory(const char* name, unsigned int number) override;

    // ---- transport
    unsigned int postTransportCommand(TRANSPORT_COMMAND command, const std::string& fileName, unsigned int index);
    unsigned int postTransportCommand(unsigned int command, const char* fileName, unsigned int number) override;
    unsigned int transportProc(RECPLAY_COMMAND step, const QString& fileName);
    unsigned int playSelectedFile();
    unsigned int playFile(unsigned int index);
    unsigned int selectFile(unsigned int index);
    unsigned int changeSelectFile(const char* name);
    bool isRecorderStopping() const;
    unsigned int getTransport() const;
    unsigned int getPlayPosition(unsigned int& position, unsigned int& maxPosition) const;
    unsigned int updatePlayPosition();
    unsigned int updateCurrentSongRecordStatusManager();

    // ---- recording
    unsigned int setRecState(REC_STATE state);
    unsigned int confirmStartRecording(TRANSPORT_COMMAND command);
    virtual unsigned int startRecording(TRANSPORT_COMMAND command);
    bool setRecFileStatus();
    unsigned int makeUndupicateFileName(const QString& base, const QString& extension, QString& name) const;
    // "20240105_134501" for 5 January 2024, 13:45:01.
    static QString recordingBaseName(const RecPlay::TimeInfo& time);
    static RecPlay::TimeInfo localDateTime();

    // ---- play mode and play list
    unsigned int getPlayMode() const;
    unsigned int incPlayMode();
    unsigned int nextSearchPlayMode() const;
    QString getNextMarkedSong(const QString& name, unsigned int mode, bool forward) const;
    unsigned int togglePlayListMark(unsigned int index);
    unsigned int setPlayListMark(unsigned int index, bool on);
    unsigned int postSetPlayListMark(bool on, const std::string& name, unsigned int number);
    unsigned int postSetPlayListMark(bool mark, const char* fileName, unsigned int number) override;

    // ---- files and folders (names as UTF-8)
    virtual unsigned int changeFileName(const char* oldName, const char* newName);
    virtual unsigned int deleteFile(const char* name);
    virtual unsigned int makeDir(const char* name);

    // ---- storage
    QString getVolumeName() const;
    unsigned int getStorageSize(unsigned int& used) const;

public slots:
    unsigned int execTransportCommand(int command, const QString& fileName = QString());
    void notifyRecPlayEvent(int type);
    unsigned int execTransportCommandWithIndex(int command, const QString& fileName = QString(), int index = 0);
    unsigned int setPlayListMark(bool bMark, const QString& fileName, int index);
    unsigned int execSort(int sortMode, bool reverse);
    unsigned int execChangeDirectory(const QString& dirName, int index);

signals:
    void changeConnectDevice();
    void changeTransport(unsigned int transport);
    void changeCurDir();
    void updateDirEntry(int32_t selectedIndex, bool canceldAdjustArea);
    void transportProcEnd();
    void blinkRecPrepare(bool isStartblink);
    void recFileGenerated();
    void changeSelectedFile(int32_t index, bool& isSetSelected);
    void notifyRecPlay(int type);
    void reqTransportCommand(int command, QString fileName, int index);
    void reqSetPlayListMark(bool bMark, QString fileName, int index);
    void reqSort(int sortMode, bool reverse);
    void reqChangeDirectory(QString dirName, int index);

private slots:
    // Follows a host that starts or ends while the list is idle.
    void watchHost();

private:
    // Both fetched at each use. Whichever use first meets a host new to the
    // list registers with it, and the list takes up what it reported before.
    std::shared_ptr<RecPlay::IRecPlayHost> host() const;
    std::shared_ptr<RecPlay::IRecPlayData> data() const;
    // Whether a request waits; one that waited too long is given up here.
    bool isBusy();
    void setPending(unsigned int pending);
    void failPending();
    unsigned int stopRequest();
    unsigned int recordNewFile();
    unsigned int skipNext();
    unsigned int skipPrev();
    // True when the list was not registered with this host before.
    bool registerWithHost(const std::shared_ptr<RecPlay::IRecPlayHost>& current) const;

    QString m_CurrentPath;
    MMSFUNC::FieldCollectionForZQ m_Fields;
    MMSFUNC::MMSAddress m_PlayModeAddress;
    TavrinRecPlayFacade m_Facade;
    // The host the callback is registered with (kept only to unregister).
    mutable std::weak_ptr<RecPlay::IRecPlayHost> m_RegisteredHost;
    QTimer* m_pHostWatch;
    unsigned int m_DeviceKind;
    REC_STATE m_RecState;
    QString m_LastPlayFileName;
    QString m_ChangeToFileName;
    bool m_PlayContinue;
    unsigned int m_LastCommand;
    unsigned int m_Pending;
    unsigned int m_PendingSince;
    bool m_RecordedFile;
    QString m_EnteringDirName;
    QStringList m_DirStack;
    int m_DeleteIndex;
    int m_RenameIndex;
    QString m_RenameNewName;
    bool m_MadeDir;
    QString m_MadeDirName;
    bool m_DirReading;
    RecorderStatusManager* m_pStatusManager;

    static RecorderItemCacheList* m_pRecorderItemCacheList;
};

}  // namespace TAVRIN

#endif
