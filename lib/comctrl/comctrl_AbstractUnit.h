// One end of a console link: the port multiplexer and the components
// that share it (event messengers, parameter synchronisers, file
// transferers, directory synchronisers with a transferer each). It names
// the ports, forwards the owner's requests to the components, converts
// their results, attaches the components while the link is up and tells
// its owner. The socket belongs to the concrete units. Not locked: every
// call comes from the owner's thread.
//
// Ports, in order: event messengers ("E" + name), parameter synchronisers
// ("M" + name), file transferers ("F" + name), then per directory its
// synchroniser ("D" + name) and its transferer ("d" + "%02X%01X").
#ifndef COMCTRL_ABSTRACTUNIT_H
#define COMCTRL_ABSTRACTUNIT_H

#include "VCom/VComSocketAddress.h"
#include "comctrl/comctrl_IUnitComponentObserver.h"
#include "comctrl/comctrl_UnitTypes.h"

namespace DeviceControl {
class IFacade;
}

namespace VCOM {
class IVCom;
}

namespace ComControl {

class DirectorySynchronizer;
class ESP;
class EventMessenger;
class FileTransferer;
class IEventExecutor;
class IFileAccessor;
class IProgressMonitor;
class IUnitConnectObserver;
class MmsSynchronizer;
class UnitComponent;

class AbstractUnit : public IUnitComponentObserver {
public:
    static constexpr unsigned int kNotInitialized = 0x80000003u;
    static constexpr unsigned int kInvalid = 0x80000002u;
    static constexpr unsigned int kNoMemory = 0x80000005u;
    static constexpr unsigned int kAttachFailed = 0x80000006u;

    AbstractUnit();
    ~AbstractUnit() override;
    AbstractUnit(const AbstractUnit&) = delete;
    AbstractUnit& operator=(const AbstractUnit&) = delete;

    unsigned int notify(UnitComponent* component) override;

    // 1 (nothing changed) when already initialised.
    virtual unsigned int initialize(int unitId, unsigned int events, unsigned int mmsCount, unsigned int files,
                                    unsigned int directories, IUnitConnectObserver* observer,
                                    unsigned int payloadCapacity);
    virtual bool isServerUnit() const = 0;
    virtual unsigned int disconnect() = 0;
    virtual unsigned int notifyPrmChanged();
    virtual unsigned int periodicHandle(unsigned int elapsedMs);
    virtual const VCOM::VComSocketAddress& peerAddress() const { return m_PeerAddress; }

    virtual unsigned int setEventPortName(unsigned int index, const char* name);
    virtual unsigned int registEventExecutor(unsigned int index, const char* name, IEventExecutor* executor,
                                             unsigned int tag);
    virtual IEventExecutor* getEventExecutor(unsigned int index) const;
    virtual unsigned int sendEvent(unsigned int index, unsigned int id, const char* key, const char* value);

    virtual unsigned int setMmsPortName(unsigned int index, const char* name);
    virtual unsigned int registMms(unsigned int index, const char* name, DeviceControl::IFacade* facade,
                                   const unsigned char* filter, unsigned int filterSize, unsigned int ownFactor);
    virtual DeviceControl::IFacade* getMms(unsigned int index) const;
    virtual unsigned int synchronizeMms(unsigned int index, unsigned int direction);
    virtual unsigned int synchronizeMmsWithoutDump(unsigned int index);
    virtual unsigned int asynchronizeMms(unsigned int index);
    virtual unsigned int analyzeMms(unsigned int index);
    virtual unsigned int transferAllParamMms(unsigned int index);
    virtual unsigned int isSynchronizedMms(unsigned int index);
    virtual unsigned int mmsSyncStatus(unsigned int index, MMSSyncStatus* status);
    virtual unsigned int isMmsMatched(unsigned int index);

    virtual unsigned int setFilePortName(unsigned int index, const char* name);
    virtual unsigned int registFileAccessor(unsigned int index, const char* name, IFileAccessor* accessor,
                                            unsigned int id);
    virtual IFileAccessor* getFileAccessor(unsigned int index) const;
    virtual unsigned int registFileMonitor(unsigned int index, IProgressMonitor* monitor);
    virtual unsigned int startFileTransfer(unsigned int index, const char* file, unsigned int direction);
    virtual unsigned int getFileStatus(FileTransStatus* status, unsigned int index);
    virtual unsigned int getFileProgress(T_PROGRESS_VALUE* progress, unsigned int index);
    virtual unsigned int cancelFileTransfer(unsigned int index);

    virtual unsigned int setDirectoryPortName(unsigned int index, const char* name);
    virtual unsigned int registDirectory(unsigned int index, const char* name, const char* path,
                                         unsigned int itemLimit, IFileAccessor* accessor, unsigned int id,
                                         const T_DIRECTORY_INITIALIZE_OPTION* option);
    virtual unsigned int startVDirSync(unsigned int index, unsigned int direction);
    virtual unsigned int getVDirSyncStatus(unsigned int* status, unsigned int index);
    virtual unsigned int getVDirSyncRequestedFileNum(unsigned int* walkCount, unsigned int* pendingCount,
                                                     unsigned int index);
    virtual unsigned int getVDirSyncFileProgress(T_PROGRESS_VALUE* progress, unsigned int index);
    virtual unsigned int stopVDirSync(unsigned int index);

    // The millisecond count of the last receive (send) since the link came
    // up; the current count while there was none.
    unsigned int lastReceivedTime() const;
    unsigned int lastSentTime() const;
    int unitId() const { return m_UnitId; }
    bool isInitialized() const { return m_Initialized; }
    unsigned int portCount() const { return m_PortCount; }
    // The component on a port; none before initialisation or past the last port.
    UnitComponent* component(unsigned int portIndex) const;

    static unsigned int fromVComErr(unsigned int result);
    static unsigned int fromUnitComponentErr(unsigned int result);

protected:
    unsigned int connectedAction();
    unsigned int disconnectedAction();
    // The link came up on socket: the components are attached, the records
    // cleared and the owner told; an attach failure is returned untold.
    unsigned int linkUp(VCOM::IVCom* socket);
    // After the components were detached: the records cleared, the owner told.
    unsigned int tellLinkDown();
    void tellConnectFailed();
    void markReceived();
    void markSent();
    void clearRecords();
    ESP* multiplexer() const { return m_pEsp; }
    IUnitConnectObserver* connectObserver() const { return m_pObserver; }
    // Whether data given the direction comes from the peer.
    bool isFromTarget(unsigned int direction) const;
    SyncDirection directionOf(bool fromTarget) const;

    VCOM::VComSocketAddress m_PeerAddress;

private:
    unsigned int namePort(UnitComponent& component, char prefix, const char* name);
    void release();

    bool m_Initialized;
    int m_UnitId;
    IUnitConnectObserver* m_pObserver;
    ESP* m_pEsp;
    bool m_Received;
    unsigned int m_ReceivedTime;
    bool m_Sent;
    unsigned int m_SentTime;
    EventMessenger* m_pEvents;
    unsigned int m_EventCount;
    MmsSynchronizer* m_pMms;
    unsigned int m_MmsCount;
    FileTransferer* m_pFiles;
    unsigned int m_FileCount;
    DirectorySynchronizer* m_pDirectories;
    unsigned int m_DirectoryCount;
    unsigned int m_PortCount;
};

}  // namespace ComControl

#endif  // COMCTRL_ABSTRACTUNIT_H
