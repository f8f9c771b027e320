// The console side of remote rack control: up to 24 SCP client connections
// (node slots) to the Dante I/O racks that announce "_jvq-scp", run on a
// task of their own ("SCPCLI"), each rack's values kept in step with the
// console through its local cache and request applicants. The card
// controller drives it through IScpModuleControl_HL12R from its own thread;
// those calls only raise request bits or touch data under the module lock.
#ifndef TAVRINAUDIOUNITREMOTE_CORE_SCP_TAVRINSCPCLIENTMODULE_H
#define TAVRINAUDIOUNITREMOTE_CORE_SCP_TAVRINSCPCLIENTMODULE_H

#include "MMSFunc/mmsf_MMSAddress.h"
#include "SCPServer/ScpCore/ScpClient.h"
#include "TavrinAudioUnitRemote/Adaptor/TavrinLocalCacheScpParam.h"
#include "TavrinAudioUnitRemote/Adaptor/TavrinSCPClientFactorConverter.h"
#include "TavrinAudioUnitRemote/Adaptor/TavrinSCPClientMuteReleaser.h"
#include "TavrinAudioUnitRemote/Adaptor/TavrinSCPClientParamReqApplicant.h"
#include "TavrinAudioUnitRemote/Core/DANTE/IJsdpModuleControl_HL12R.h"
#include "TavrinAudioUnitRemote/Core/DANTE/IScpModuleControl_HL12R.h"
#include "TavrinAudioUnitRemote/Core/DANTE/TavrinDantePatchHolder.h"
#include "TavrinAudioUnitRemote/Core/SCP/TavrinSCPConnectSequence.h"
#include "TavrinSCP/TavrinSCPSnapshotAdaptor.h"
#include "VCom/IVComWakeupFunction.h"
#include "VCom/VComSocketAddress.h"
#include "VCom/VComTcpClientSocket.h"
#include "oswrap/oswrap.h"

#include <atomic>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace TAVRIN {

struct ScpClientNodeCtrlSet {
    struct ModelApplicant {
        char modelName[64] = {};
        TavrinSCPClientParamReqApplicant applicant;
    };

    int32_t index = -1;
    SCP::IScpClient* client = nullptr;
    VCOM::VComTcpClientSocket* socket = nullptr;
    VCOM::VComSocketAddress address;
    // Read by the card's thread and tests while the task moves it.
    std::atomic<int32_t> state{0};
    TavrinLocalCacheScpParam* cache = nullptr;
    TavrinJSDPListener::ServiceRecord record;
    ModelApplicant applicants[2];
    T_OSF_SVC_MSTIMER syncTimer{};
    T_OSF_SVC_MSTIMER spareTimer{};
    T_OSF_SVC_MSTIMER activeSenseTimer{};

    bool isUsed() const { return cache != nullptr || socket != nullptr || state.load() != 0; }
};

class TavrinSCPClientModule : public IScpModuleControl_HL12R,
                              public SCP::IScpSynchronizeObserver,
                              public VCOM::IVComWakeupFunction {
public:
    enum SCP_CLIENT_MODULE_TASK_FLGPTN : uint32_t {
        REQ_COMMUNICATION = 0,
        REQ_PARAMETER_CHANGE = 1,
        REQ_RECALL = 2,
        REQ_PATCH_CHECK = 3,
        REQ_IDENTIFY = 4,
        REQ_QUICK_CONFIG = 5,
        REQ_HA_CACHE = 6,
        REQ_TERMINATE_NETWORK = 7,
        REQ_REINIT_NETWORK = 8,
        REQ_NUM = 9
    };
    enum NodeState : int32_t {
        NODE_IDLE = 0,
        NODE_CONNECTING = 1,
        NODE_CONNECTED = 2,
        NODE_CONFIGURING = 3,
        NODE_INITIAL_SYNC = 5,
        NODE_RESYNC = 6,
        NODE_RUNNING = 7,
        NODE_CLOSING = 8
    };
    static constexpr uint32_t kSlots = 24;
    static constexpr uint16_t kRackPort = 49280;
    static constexpr uint32_t kActiveSenseMs = 16000;
    static constexpr uint32_t kRequestMask = 0x3FE0000u;
    static const uint32_t s_kOSWRAPFlgPtnTbl[REQ_NUM];

    struct HostInfo {
        HostInfo() = default;
        HostInfo(const std::string& u, const std::string& mo, const std::string& ma, bool s = false)
            : unitId(u), model(mo), maker(ma), isStatic(s)
        {
        }
        bool operator==(const HostInfo& o) const { return unitId == o.unitId && model == o.model && maker == o.maker; }
        bool isFree() const { return unitId.empty() && model.empty() && maker.empty(); }
        void clear()
        {
            if (!isStatic) {
                unitId.clear();
                model.clear();
                maker.clear();
            }
        }
        std::string unitId;
        std::string model;
        std::string maker;
        bool isStatic = false;
    };

    class ServiceRecordHelper {
    public:
        explicit ServiceRecordHelper(TavrinJSDPListener::ServiceRecord& record) : m_record(record) {}
        void set(const TavrinJSDPListener::ServiceRecord& other) { m_record = other; }
        void clear() { m_record = TavrinJSDPListener::ServiceRecord(); }
        bool isBlank() const;
        bool isEqual(const TavrinJSDPListener::ServiceRecord& other) const;
        bool isEqualHost(const HostInfo* host) const;

    private:
        TavrinJSDPListener::ServiceRecord& m_record;
    };

    static TavrinSCPClientModule& GetInsSCPClientModule();
    static TavrinSCPClientModule& GetInsSCPClientActiveInstance(uint32_t index);
    static uint32_t wakeupSCPClientTaskFunc(uint16_t id, uint8_t factor, uint32_t a, uint32_t b, uint32_t c);
    static uint32_t convUnitId(const char* text, uint32_t* unitId);
    static uint32_t getSessionCapacity() { return 32; }
    static uint32_t onFirmVersionMismatched() { return 0; }

    TavrinSCPClientModule();
    ~TavrinSCPClientModule() override;
    TavrinSCPClientModule(const TavrinSCPClientModule&) = delete;
    TavrinSCPClientModule& operator=(const TavrinSCPClientModule&) = delete;

    // IScpModuleControl_HL12R
    uint32_t init(const char* name) override;
    uint32_t pause(const char* name) override;
    uint32_t resume(const char* name) override;
    uint32_t term(const char* name) override;
    uint32_t setup(JLIB::HeapId heap, SCPMMS::FacadeCollection& facades) override;
    uint32_t updateProduct(SLOT_CONTROL_PRODUCT product) override;
    uint32_t enableSessionTarget(const std::string& unitId, const std::string& model, const std::string& maker,
                                 bool isStatic) override;
    uint32_t disableSessionTarget(const std::string& unitId, const std::string& model, const std::string& maker,
                                  bool& isStatic) override;
    uint32_t disableAllSessionTarget() override;
    uint32_t editSessionTargetStatic(const std::string& unitId, const std::string& model, const std::string& maker,
                                     bool isStatic) override;
    uint32_t setInputPatch(uint8_t channel, uint16_t port, const char* unitId, const char* model) override;
    uint32_t setInputPatchExec() override;
    uint32_t setOutputPatch(uint8_t channel, uint16_t port, const char* unitId, const char* model,
                            bool enable) override;
    uint32_t setOutputPatchExec() override;
    uint32_t setNetworkInfo(uint32_t ipv4, const unsigned char mac[6], uint32_t maxSessions) override;
    uint32_t getNetworkInfo(uint32_t& ipv4, unsigned char (&mac)[6], uint32_t& maxSessions) override;
    uint32_t UpdateJsdpInfo(bool flag, const TavrinJSDPListener::ServiceRecord* record) override;
    uint32_t EntrySCPCtrlModelName(const char* const* names, uint32_t count) override;
    uint32_t activateRemoteHACtrl(bool on) override;
    uint32_t updateMMSParam() override;
    uint32_t recall() override;
    uint32_t updateCacheParam(uint32_t content) override;
    uint32_t EntryCallback(IScpParamChangedObserver& observer) override;
    uint32_t ClearCallback(IScpParamChangedObserver& observer) override;

    // SCP::IScpSynchronizeObserver, VCOM::IVComWakeupFunction
    void onNegotiated(SCP::IScpClient& client) override;
    void onAssociated(SCP::IScpClient& client) override;
    unsigned int wakeup(unsigned short taskId, VCOM::IVCom& com) override;

    uint32_t setFlgToSCPCliTask(uint32_t request);
    uint32_t mutexLock();
    uint32_t mutexUnlock();
    bool isSCPCtrlModelName(const std::string& model);
    uint32_t setDantePatchHolder(TavrinDantePatchHolder::PATCH_DIRECTION direction, uint8_t channel, uint16_t port,
                                 const char* unitId, const char* model, bool enable);
    TavrinSCPClientParamReqApplicant& getModelApplciant(ScpClientNodeCtrlSet& slot);

    // Jobs of the task.
    uint32_t startupSCPServerCtrl();
    uint32_t sendProceedJob();
    uint32_t onChangeParameter(bool force);
    uint32_t checkUpdatePatchJob();
    uint32_t patchUpdateCyclicJob();
    uint32_t setIdentifyJob();
    uint32_t updateQuickConfigJob();
    uint32_t flushScpHACacheJob();
    uint32_t jsdpUpdateJob();
    uint32_t sessionUpdateJob();
    uint32_t runComCallback();
    uint32_t cyclicJob();
    uint32_t terminateNetwork();
    uint32_t reinitRemoteNetwork() { return 0x80000000u; }

    // Connections.
    uint32_t updateDisconnectTarget(bool& disconnected);
    uint32_t updateConnectTarget(std::vector<TavrinJSDPListener::ServiceRecord>& records, bool& connected,
                                 bool prioritisedOnly);
    static bool isPrioritizedConnectTarget(const HostInfo* host);
    uint32_t onSCPSessionCapacityOver(const TavrinJSDPListener::ServiceRecord& record);
    uint32_t connect(ScpClientNodeCtrlSet& slot, const TavrinJSDPListener::ServiceRecord& record);
    uint32_t processActiveSense(ScpClientNodeCtrlSet& slot);
    uint32_t resetActiveSense(ScpClientNodeCtrlSet& slot);
    uint32_t disconnect(ScpClientNodeCtrlSet& slot, bool silent);
    uint32_t debugShowConnection(const std::vector<TavrinJSDPListener::ServiceRecord>& records);

    // Operations of the jobs.
    uint32_t updateSessionInputChVirtual(uint32_t unitId, const char* model, uint32_t compareLength,
                                         const TavrinDantePatchHolder* holder, bool isVirtual);
    uint32_t updateInputChVirtual(uint32_t channel, bool isVirtual);
    uint32_t clearUIQviStatusInfo(ScpClientNodeCtrlSet& slot);
    bool isPreFetchDone(TavrinLocalCacheScpParam& cache);
    uint32_t updateQuickConfigAvailability(ScpClientNodeCtrlSet& slot, bool quickConfigOn, bool wzOutputOn);
    bool isWzOutputAvailable(const unsigned char (&target)[7], bool* isEmpty);
    uint32_t prepareOccupiedQuickConfigTargetParam(unsigned char (&out)[7]);
    uint32_t debugShowCurrentPatch();
    uint32_t setupCallback(IScpParamChangedObserver& observer, bool enter);

    // For the slot thread's debug command and tests.
    ScpClientNodeCtrlSet& slot(uint32_t index) { return m_slots[index]; }
    int32_t slotState(uint32_t index) const { return m_slots[index].state.load(); }
    TavrinDantePatchHolder& patchHolder() { return *m_patchHolder; }
    uint32_t targetCount();
    bool isPatchCheckPending() const { return m_patchCheckPending.load(); }
    // The discovered services come from here (the process-wide discovery
    // object unless a test hands its own).
    void setDiscovery(IJsdpModuleControl_HL12R* discovery) { m_discovery.store(discovery); }
    void setShuffleSeed(uint32_t seed);
    static uint16_t taskId() { return s_uhSCPCliTaskId.load(); }

    // Holds the module semaphore for a scope; without the semaphore (no
    // task yet) there is nothing to exclude.
    class LockScope {
    public:
        explicit LockScope(TavrinSCPClientModule& module) : m_module(module), m_held(module.mutexLock() == 0) {}
        ~LockScope()
        {
            if (m_held)
                (void)m_module.mutexUnlock();
        }
        LockScope(const LockScope&) = delete;
        LockScope& operator=(const LockScope&) = delete;

    private:
        TavrinSCPClientModule& m_module;
        bool m_held;
    };

private:
    static void TavriScpClientTaskMain(void* argument);
    bool isControllableLocked(const std::string& model) const;
    uint32_t readSetupFlag(MMSFUNC::MMSAddress& address, uint32_t fallback);
    uint32_t releaseMuteByQuickConfig(ScpClientNodeCtrlSet& slot);
    uint32_t syncAllFailed(ScpClientNodeCtrlSet& slot);
    uint32_t checkInputPatchChange();
    uint32_t checkOutputPatchChange();
    uint32_t deleteSlotConnection(ScpClientNodeCtrlSet& slot);
    ScpClientNodeCtrlSet* slotOfClient(const SCP::IScpClient& client);
    void makeOwnTarget(unsigned char (&out)[7]) const;

    static std::atomic<TavrinSCPClientModule*> s_instTbl[1];
    static uint32_t s_ulSCPClientModuleInitCnt;
    static std::atomic<uint16_t> s_uhSCPCliTaskId;
    static std::atomic<int32_t> s_uhSCPCliSemId;

    JLIB::HeapId m_heapId;
    int32_t m_instanceIndex;
    VCOM::VComSocketAddress m_localAddress;
    uint32_t m_localIpv4;
    unsigned char m_mac[6];
    ScpClientNodeCtrlSet m_slots[kSlots];
    std::vector<std::string> m_ctrlModelNames;
    HostInfo m_targetStorage[kSlots];
    std::vector<HostInfo*> m_targets;
    TavrinSCPServerReporter m_serverReporter;
    SCP::ScpMeterReporter m_meterReporter;
    TavrinSCPNegotiateSequence m_negotiate;
    TavrinSCPBaseAssociateSequence m_baseAssociate;
    TavrinSCPQviAssociateSequence m_qviAssociate;
    TavrinSCPClientFactorConverter m_factorConverter;
    TavrinSCPSnapshotAdaptor m_snapshotAdaptor;
    std::atomic<bool> m_haControlActive;
    MMSFUNC::MMSAddress m_quickConfigOn;
    MMSFUNC::MMSAddress m_quickConfigWzOutputOn;
    MMSFUNC::MMSAddress m_slotInputVirtual;
    std::atomic<bool> m_jsdpUpdateLatch;
    std::unique_ptr<TavrinDantePatchHolder> m_patchHolder;
    std::atomic<bool> m_patchCheckPending;
    uint32_t m_activeSenseIndex;
    uint32_t m_capacityOverCount;
    uint32_t m_maxSessions;
    std::atomic<SLOT_CONTROL_PRODUCT> m_product;
    TavrinSCPClientMuteReleaser m_muteReleaser;
    std::atomic<IJsdpModuleControl_HL12R*> m_discovery;
    std::mt19937 m_shuffle;
    uint32_t m_debugCount;
};

// A status change of a client: nothing to do on the console side.
uint32_t onScpStatusChanged(uint16_t id, uint8_t factor, uint32_t a, uint32_t b, uint32_t c);

}  // namespace TAVRIN

#endif  // TAVRINAUDIOUNITREMOTE_CORE_SCP_TAVRINSCPCLIENTMODULE_H
