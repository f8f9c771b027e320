// The editor's "Sync" thread: the whole online side. It announces the
// editor on the chosen interface, connects one link unit to a console,
// checks the console (protocol version, another editor, password),
// synchronises in the chosen direction, keeps the link alive, mirrors
// parameters, bank folders and events, and receives the console's meters.
// The link state is published as "EditorState".
#ifndef APP_EDITOR_TAVRINCLIENTSYNCTHREAD_H
#define APP_EDITOR_TAVRINCLIENTSYNCTHREAD_H

#include "JMDP/jmdp_Client.h"
#include "JMDP/jmdp_IClientMeterDataAccessor.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinCore/SyncStatusInfo.h"
#include "TavrinCore/TavrinAppThread.h"
#include "TavrinJSDP/ITavrinJSDPCallback.h"
#include "VCom/IVComWakeupFunction.h"
#include "comctrl/Core/comctrl_IEventExecutor.h"
#include "comctrl/comctrl_IUnitConnectObserver.h"
#include "jlib/JVariant.h"
#include "ossupport/Network/IIPAddressWatcherObserver.h"
#include "ossupport/Network/IPAddressWatcher.h"

#include <memory>
#include <string>

namespace ComControl {
class ServerUnit;
}

namespace TAVRIN {

class TavrinSyncDirectories;

// "EditorState".
enum EDITORSTAT : unsigned int {
    EDITORSTAT_OFFLINE = 0,
    EDITORSTAT_DISCONNECTING = 1,
    EDITORSTAT_CONNECTING = 2,
    EDITORSTAT_SYNC_TEMPORARILY = 3,
    EDITORSTAT_PREPARE_TO_SYNC = 4,
    EDITORSTAT_SYNC_MEMORIES = 5,
    EDITORSTAT_SYNCHRONIZED = 6
};

class TavrinClientSyncThread : public TavrinAppThread,
                               public ComControl::IUnitConnectObserver,
                               public ComControl::IEventExecutor,
                               public VCOM::IVComWakeupFunction,
                               public OSSUPPORT::IIPAddressWatcherObserver,
                               public JMDP::IJMDPClientCallback,
                               public JMDP::IClientMeterDataAccessor,
                               public ITavrinJSDPCallback {
public:
    enum : unsigned int {
        EVENT_WAKEUP = 16,
        EVENT_JSDP = 18,
        EVENT_METER = 19,
        EVENT_UNIT_STATE = 20,
        TIMER_LINK = 0,
        kPeriodMs = 50,
        kKeepAliveMs = 1000,
        kSilenceMs = 10000,
        kLinkPort = 50368,
        kTag = 240,
        kSubscriberOffset = 0x10000  // the facades' subscriber: task id + this
    };
    static const char* const kServiceName;  // "_jvqx-zq"
    static const char* const kProtocolVersion;  // "1.0"

    TavrinClientSyncThread();
    ~TavrinClientSyncThread() override;

    int onTimer(unsigned int timerId, unsigned int count) override;
    int onInitialize(const TMS::DataMap& dataMap) override;
    int onReceiveMessage(const TMS::AbstractMessage& message) override;
    int onFinalize() override;
    unsigned int onChangeRunMode(RUNMODE mode) override;
    unsigned int onChangeMMSStatus(MMSSTAT state) override;
    unsigned int onChangeMMSParam() override;
    unsigned int onReceiveLocalEvent(unsigned int eventId) override;

    unsigned int startClient(const char* interfaceName);
    unsigned int stopClient(bool flag);
    unsigned int connect(const char* address, unsigned int direction);
    unsigned int disconnect();
    unsigned int registMms();
    unsigned int changeConnectStatus(unsigned int state);
    unsigned int runSyncOperation();
    bool isMMSSynchronized(bool firstOnly);
    unsigned int refreshFileSyncStatus();

    unsigned int connected(int unitId) override;
    unsigned int connectFailed(int unitId) override;
    unsigned int disconnected(int unitId) override;
    unsigned int unitStateChanged(int unitId) override;
    unsigned int execute(unsigned int tag, const char* key, const char* value) override;
    unsigned int wakeup(unsigned short port, VCOM::IVCom& socket) override;
    unsigned int onJSDPCallback() override;
    void onChangeIPAddress(const char* interfaceName, unsigned int flags) override;
    unsigned int onReceivedMeterPacket(JMDP::JMDPClient& client) override;
    unsigned int decodeMeterPacket(const JMDP::MeterDataBlockHeader& header, const unsigned char* data,
                                   unsigned int size) override;

    // Whether a console's announced product name is the model being
    // edited: the whole name, never a part of it.
    static bool isEditedModel(const char* productName);

    unsigned int editorState() const { return m_EditorState; }
    const std::string& interfaceName() const { return m_Interface; }
    // Whether a console password is kept (never the password itself).
    bool hasPassword() const { return m_Password.isValid(); }

private:
    unsigned int sendLinkEvent(const std::string& key, const std::string& args);
    unsigned int sendMadeEvent(unsigned int made, const std::string& key, const std::string& args);
    unsigned int sendSelectedChannel(bool entering);
    unsigned int handleCommand(const std::string& command, const TMS::AbstractMessage& message);
    unsigned int onStateEntered(unsigned int state);
    unsigned int checkConsole();
    void wipePassword();
    std::string interfaceAddress() const;

    ComControl::ServerUnit* m_pUnit;
    std::unique_ptr<TavrinSyncDirectories> m_pDirectories;
    std::string m_Interface;
    unsigned int m_SyncDirection;
    JMDP::SendProductId m_MeterSender;
    unsigned int m_EditorState;
    SyncStatusInfo m_SyncStatus;
    JVariant m_Password;
    OSSUPPORT::IPAddressWatcher m_AddressWatcher;
    JMDP::JMDPClient m_MeterClient;
    MMSFUNC::FieldCollectionForZQ m_Fields;
    MMSFUNC::MMSAddress m_SyncSelectedChAddress;
    MMSFUNC::MMSAddress m_SelectedChAddress;
    // The selected channel as last read, and whether it still has to reach
    // the console (its event was refused).
    unsigned int m_SeenSelectedCh;
    bool m_SelectedChPending;
};

}  // namespace TAVRIN

#endif
