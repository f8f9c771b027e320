#include "TavrinAudioUnitRemote/Core/SCP/TavrinSCPClientModule.h"

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinAudioUnitRemote/Adaptor/TavrinRemoteSCPAdaptor.h"
#include "jlib/jlib_log.h"

#include <algorithm>
#include <cstring>

namespace TAVRIN {

namespace {

constexpr uint32_t kModuleFailed = 0x80000000u;
constexpr const char kQviModel[] = "Qvi2412-E";


int hexDigitOf(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

const uint32_t TavrinSCPClientModule::s_kOSWRAPFlgPtnTbl[REQ_NUM] = {
    0x20000u, 0x40000u, 0x80000u, 0x100000u, 0x200000u, 0x400000u, 0x800000u, 0x1000000u, 0x2000000u,
};
std::atomic<TavrinSCPClientModule*> TavrinSCPClientModule::s_instTbl[1] = {{nullptr}};
uint32_t TavrinSCPClientModule::s_ulSCPClientModuleInitCnt = 0;
std::atomic<uint16_t> TavrinSCPClientModule::s_uhSCPCliTaskId{0};
std::atomic<int32_t> TavrinSCPClientModule::s_uhSCPCliSemId{-1};

bool TavrinSCPClientModule::ServiceRecordHelper::isBlank() const
{
    static const unsigned char kNoMac[6] = {};
    return m_record.name.empty() && m_record.ipAddress.empty() && m_record.maker.empty() &&
           m_record.productName.empty() && m_record.hostName.empty() &&
           std::memcmp(m_record.macAddress, kNoMac, 6) == 0;
}

bool TavrinSCPClientModule::ServiceRecordHelper::isEqual(const TavrinJSDPListener::ServiceRecord& other) const
{
    return m_record.name == other.name && m_record.ipAddress == other.ipAddress && m_record.maker == other.maker &&
           m_record.productName == other.productName && m_record.hostName == other.hostName &&
           std::memcmp(m_record.macAddress, other.macAddress, 6) == 0;
}

bool TavrinSCPClientModule::ServiceRecordHelper::isEqualHost(const HostInfo* host) const
{
    return host != nullptr && m_record.maker == host->maker && m_record.productName == host->model &&
           m_record.hostName == host->unitId;
}

TavrinSCPClientModule& TavrinSCPClientModule::GetInsSCPClientModule()
{
    static TavrinSCPClientModule s_module;
    return s_module;
}

TavrinSCPClientModule& TavrinSCPClientModule::GetInsSCPClientActiveInstance(uint32_t index)
{
    TavrinSCPClientModule* registered = s_instTbl[0].load();
    if (index == 0 && registered != nullptr)
        return *registered;
    // Never set up: its jobs find no used slot.
    static TavrinSCPClientModule s_spare;
    return s_spare;
}

TavrinSCPClientModule::TavrinSCPClientModule()
    : m_heapId(0), m_instanceIndex(-1), m_localIpv4(0), m_mac{}, m_haControlActive(true), m_jsdpUpdateLatch(false),
      m_patchHolder(new TavrinDantePatchHolder), m_patchCheckPending(false), m_activeSenseIndex(0),
      m_capacityOverCount(10), m_maxSessions(3), m_product(SLOT_CONTROL_PRODUCT_ZQ8), m_discovery(nullptr),
      m_shuffle(std::random_device{}()), m_debugCount(0)
{
    for (uint32_t i = 0; i < kSlots; ++i) {
        m_slots[i].index = static_cast<int32_t>(i);
        (void)oswrap_svcInitTimerMs(&m_slots[i].syncTimer);
        (void)oswrap_svcInitTimerMs(&m_slots[i].spareTimer);
        (void)oswrap_svcStopTimerMs(&m_slots[i].spareTimer);
        (void)oswrap_svcInitTimerMs(&m_slots[i].activeSenseTimer);
    }
    m_targets.reserve(kSlots);
    (void)initTavrinRackIOHACtrlParameterSet();
}

TavrinSCPClientModule::~TavrinSCPClientModule()
{
    if (s_instTbl[0].load() == this)
        (void)term("dummy");
    for (ScpClientNodeCtrlSet& s : m_slots) {
        if (s.client != nullptr) {
            (void)s.client->stop();
            (void)SCP::destroyScpClient(s.client);
            s.client = nullptr;
        }
        if (s.socket != nullptr) {
            (void)s.socket->stop();
            (void)JLIB::JDelete(s.socket);
            s.socket = nullptr;
        }
        if (s.cache != nullptr) {
            (void)throwAwaySubAddressConverter(static_cast<uint32_t>(s.index));
            (void)s.cache->Initialize(nullptr);
        }
    }
}

void TavrinSCPClientModule::setShuffleSeed(uint32_t seed)
{
    m_shuffle.seed(seed);
}

void TavrinSCPClientModule::TavriScpClientTaskMain(void*)
{
    T_OSF_SVC_MSTIMER discoveryTimer{};
    T_OSF_SVC_MSTIMER cyclicTimer{};
    (void)oswrap_svcInitTimerMs(&discoveryTimer);
    (void)oswrap_svcInitTimerMs(&cyclicTimer);
    (void)oswrap_svcStartOneshotTimerMs(&discoveryTimer, 1000);
    (void)oswrap_svcStartOneshotTimerMs(&cyclicTimer, 10);
    uint32_t cycles = 0;
    bool parameterPending = false;
    for (;;) {
        unsigned int bits = 0;
        const int rc = oswrap_VtwaiTfl(&bits, kRequestMask, 10);
        if (rc == OSWRAP_E_TERMINATE)
            break;
        TavrinSCPClientModule& m = GetInsSCPClientActiveInstance(0);
        if (rc == OSWRAP_E_TMOUT) {
            ++cycles;
            (void)m.cyclicJob();
            (void)m.startupSCPServerCtrl();
            const uint32_t proceed = m.sendProceedJob();
            if (parameterPending && (proceed & 1u) == 0 && (m.onChangeParameter(false) & 2u) == 0)
                parameterPending = false;
            if (cycles > 10) {
                (void)m.patchUpdateCyclicJob();
                cycles = 0;
            }
            if (oswrap_svcCheckOneshotTimerMs(&discoveryTimer) == OSWRAP_TIMER_EXPIRED) {
                (void)m.jsdpUpdateJob();
                (void)oswrap_svcStartOneshotTimerMs(&discoveryTimer, 1000);
            }
            (void)oswrap_svcStartOneshotTimerMs(&cyclicTimer, 10);
            continue;
        }
        if (rc != OSWRAP_E_OK)
            continue;
        auto raised = [bits](SCP_CLIENT_MODULE_TASK_FLGPTN r) { return (bits & s_kOSWRAPFlgPtnTbl[r]) != 0; };
        if (raised(REQ_COMMUNICATION)) {
            (void)m.runComCallback();
            (void)m.sessionUpdateJob();
            (void)m.sendProceedJob();
        }
        if (raised(REQ_HA_CACHE))
            (void)m.flushScpHACacheJob();
        if (raised(REQ_RECALL))
            (void)m.onChangeParameter(true);
        if (raised(REQ_PARAMETER_CHANGE) && (m.onChangeParameter(false) & 2u) != 0)
            parameterPending = true;
        if (raised(REQ_PATCH_CHECK))
            (void)m.checkUpdatePatchJob();
        if (raised(REQ_IDENTIFY))
            (void)m.setIdentifyJob();
        if (raised(REQ_QUICK_CONFIG))
            (void)m.updateQuickConfigJob();
        if (raised(REQ_TERMINATE_NETWORK))
            (void)m.terminateNetwork();
        if (raised(REQ_REINIT_NETWORK))
            (void)m.reinitRemoteNetwork();
        if (oswrap_svcCheckOneshotTimerMs(&cyclicTimer) == OSWRAP_TIMER_EXPIRED) {
            (void)m.cyclicJob();
            (void)oswrap_svcStartOneshotTimerMs(&cyclicTimer, 20);
        }
    }
}

uint32_t TavrinSCPClientModule::init(const char*)
{
    ++s_ulSCPClientModuleInitCnt;
    TavrinSCPClientModule* expected = nullptr;
    if (!s_instTbl[0].compare_exchange_strong(expected, this))
        return kModuleFailed;
    m_instanceIndex = 0;
    if (s_uhSCPCliSemId.load() < 0) {
        T_OSF_CSEM semaphore{};
        semaphore.isemcnt = 1;
        semaphore.maxsem = 1;
        semaphore.name = "scpcli";
        unsigned short id = 0;
        if (oswrap_AcreSem(&id, &semaphore) != OSWRAP_E_OK)
            return kModuleFailed;
        s_uhSCPCliSemId.store(id);
    }
    if (s_uhSCPCliTaskId.load() == 0) {
        T_OSF_CTSK task{};
        task.task = &TavrinSCPClientModule::TavriScpClientTaskMain;
        task.stksz = 4096;
        task.name = "SCPCLI";
        unsigned short id = 0;
        if (oswrap_AcreTsk(&id, &task) != OSWRAP_E_OK)
            return kModuleFailed;
        if (oswrap_StaTsk(id, nullptr) != OSWRAP_E_OK) {
            (void)oswrap_DelTsk(id);
            return kModuleFailed;
        }
        s_uhSCPCliTaskId.store(id);
    }
    return 0;
}

uint32_t TavrinSCPClientModule::pause(const char*)
{
    return setFlgToSCPCliTask(REQ_TERMINATE_NETWORK);
}

uint32_t TavrinSCPClientModule::resume(const char*)
{
    return setFlgToSCPCliTask(REQ_REINIT_NETWORK);
}

uint32_t TavrinSCPClientModule::term(const char*)
{
    TavrinSCPClientModule* expected = this;
    if (!s_instTbl[0].compare_exchange_strong(expected, nullptr))
        return kModuleFailed;
    m_instanceIndex = -1;
    // The task goes first: it may be inside the module lock.
    s_ulSCPClientModuleInitCnt = 0;
    const uint16_t task = s_uhSCPCliTaskId.exchange(0);
    if (task != 0) {
        (void)oswrap_TerTsk(task);
        (void)oswrap_DelTsk(task);
    }
    const int32_t semaphore = s_uhSCPCliSemId.exchange(-1);
    if (semaphore >= 0)
        (void)oswrap_DelSem(static_cast<unsigned short>(semaphore));
    return 0;
}

uint32_t TavrinSCPClientModule::setup(JLIB::HeapId heap, SCPMMS::FacadeCollection& facades)
{
    MMSFUNC::FieldCollectionForZQ fields;
    (void)m_quickConfigOn.setAddress(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_SETUP, "Setup", "QuickConfig/On");
    (void)m_quickConfigWzOutputOn.setAddress(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_SETUP, "Setup",
                                             "QuickConfigWzOutput/On");
    (void)m_slotInputVirtual.setAddress(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_STATUS, "Status",
                                        "Slot/InputPort/Virtual");
    (void)m_quickConfigOn.ignoreUserLevelRestriction();
    (void)m_quickConfigWzOutputOn.ignoreUserLevelRestriction();
    (void)m_slotInputVirtual.ignoreUserLevelRestriction();
    m_heapId = heap;
    for (uint32_t i = 0; i < kSlots; ++i) {
        for (uint32_t a = 0; a < 2; ++a) {
            ScpClientNodeCtrlSet::ModelApplicant& m = m_slots[i].applicants[a];
            std::memset(m.modelName, 0, sizeof(m.modelName));
            std::strncpy(m.modelName, a == 0 ? kQviModel : "Wq", sizeof(m.modelName) - 1);
            (void)m.applicant.start(&facades, &m_factorConverter, &m_snapshotAdaptor, nullptr,
                                    getTavrinRackIOHACtrlScpParameterItemTable(i),
                                    getTavrinRackIOHACtrlScpParameterItemTableSize(),
                                    getTavrinRackIOHACtrlSubAddressConverter(),
                                    a == 0 ? getTavrinQvi2412ESetupScpParameterItemTable()
                                           : getTavrinWqProductsSetupScpParameterItemTable(),
                                    a == 0 ? getTavrinQvi2412ESetupScpParameterItemTableSize()
                                           : getTavrinWqProductsSetupScpParameterItemTableSize());
        }
    }
    (void)m_serverReporter.initialize();
    return 0;
}

uint32_t TavrinSCPClientModule::updateProduct(SLOT_CONTROL_PRODUCT product)
{
    uint32_t result = 0;
    for (ScpClientNodeCtrlSet& s : m_slots)
        for (ScpClientNodeCtrlSet::ModelApplicant& a : s.applicants)
            result |= a.applicant.updateProduct(product);
    if (result == 0)
        m_product.store(product);
    return result;
}

bool TavrinSCPClientModule::isControllableLocked(const std::string& model) const
{
    return std::find(m_ctrlModelNames.begin(), m_ctrlModelNames.end(), model) != m_ctrlModelNames.end();
}

bool TavrinSCPClientModule::isSCPCtrlModelName(const std::string& model)
{
    LockScope lock(*this);
    return isControllableLocked(model);
}

uint32_t TavrinSCPClientModule::targetCount()
{
    LockScope lock(*this);
    return static_cast<uint32_t>(m_targets.size());
}

uint32_t TavrinSCPClientModule::enableSessionTarget(const std::string& unitId, const std::string& model,
                                                    const std::string& maker, bool isStatic)
{
    LockScope lock(*this);
    if (!isControllableLocked(model))
        return kModuleFailed;
    const HostInfo wanted(unitId, model, maker, isStatic);
    for (const HostInfo* t : m_targets)
        if (*t == wanted)
            return 0;
    for (HostInfo& record : m_targetStorage) {
        if (record.isFree()) {
            record = wanted;
            m_targets.push_back(&record);
            m_jsdpUpdateLatch.store(true);
            return 0;
        }
    }
    return kModuleFailed;
}

uint32_t TavrinSCPClientModule::disableSessionTarget(const std::string& unitId, const std::string& model,
                                                     const std::string& maker, bool& isStatic)
{
    isStatic = false;
    LockScope lock(*this);
    const HostInfo wanted(unitId, model, maker);
    for (auto it = m_targets.begin(); it != m_targets.end(); ++it) {
        if (!(**it == wanted))
            continue;
        if ((*it)->isStatic) {
            isStatic = true;
            return 0;
        }
        (*it)->clear();
        m_targets.erase(it);
        m_jsdpUpdateLatch.store(true);
        return 0;
    }
    return kModuleFailed;
}

uint32_t TavrinSCPClientModule::disableAllSessionTarget()
{
    LockScope lock(*this);
    for (HostInfo* t : m_targets)
        t->clear();
    m_targets.clear();
    return 0;
}

uint32_t TavrinSCPClientModule::editSessionTargetStatic(const std::string& unitId, const std::string& model,
                                                        const std::string& maker, bool isStatic)
{
    LockScope lock(*this);
    const HostInfo wanted(unitId, model, maker);
    for (HostInfo* t : m_targets) {
        if (*t == wanted) {
            t->isStatic = isStatic;
            return 0;
        }
    }
    return kModuleFailed;
}

uint32_t TavrinSCPClientModule::convUnitId(const char* text, uint32_t* unitId)
{
    if (text == nullptr || unitId == nullptr)
        return kModuleFailed;
    const size_t length = std::strlen(text);
    if (length < 4 || text[0] != 'J') {
        *unitId = 0;
        return 0;
    }
    if (length > 4)
        return 0x80000004u;
    uint32_t value = 0;
    for (size_t i = 1; i < 4; ++i) {
        const int digit = hexDigitOf(text[i]);
        if (digit < 0)
            return kModuleFailed;
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    *unitId = value;
    return 0;
}

uint32_t TavrinSCPClientModule::setDantePatchHolder(TavrinDantePatchHolder::PATCH_DIRECTION direction, uint8_t channel,
                                                    uint16_t port, const char* unitId, const char* model, bool enable)
{
    uint32_t id = 0;
    const uint32_t converted = convUnitId(unitId, &id);
    if (converted != 0)
        return converted;
    if (model == nullptr || std::strlen(model) > 31)
        return kModuleFailed;
    return m_patchHolder->setPatch(direction, channel, static_cast<int16_t>(port), static_cast<uint16_t>(id), model,
                                   static_cast<uint32_t>(std::strlen(model)), enable);
}

uint32_t TavrinSCPClientModule::setInputPatch(uint8_t channel, uint16_t port, const char* unitId, const char* model)
{
    if (model == nullptr || !isSCPCtrlModelName(model))
        return kModuleFailed;
    return setDantePatchHolder(TavrinDantePatchHolder::PATCH_INPUT, channel, port, unitId, model, port != 0xFFFF);
}

uint32_t TavrinSCPClientModule::setInputPatchExec()
{
    (void)setFlgToSCPCliTask(REQ_PATCH_CHECK);
    return 0;
}

uint32_t TavrinSCPClientModule::setOutputPatch(uint8_t channel, uint16_t port, const char* unitId, const char* model,
                                               bool enable)
{
    if (model == nullptr || !isSCPCtrlModelName(model))
        return kModuleFailed;
    return setDantePatchHolder(TavrinDantePatchHolder::PATCH_OUTPUT, channel, port, unitId, model, enable);
}

uint32_t TavrinSCPClientModule::setOutputPatchExec()
{
    (void)setFlgToSCPCliTask(REQ_PATCH_CHECK);
    return 0;
}

uint32_t TavrinSCPClientModule::setNetworkInfo(uint32_t ipv4, const unsigned char mac[6], uint32_t maxSessions)
{
    if (mac == nullptr)
        return kModuleFailed;
    LockScope lock(*this);
    netc_addr address{};
    address.family = NETC_AF_INET;
    std::memcpy(address.addr, &ipv4, 4);
    (void)m_localAddress.set(address);
    m_localIpv4 = ipv4;
    std::memcpy(m_mac, mac, 6);
    m_maxSessions = maxSessions;
    J_DEVICELOG("[i] SCP Max Session Capacity is %d\n", maxSessions);
    return 0;
}

uint32_t TavrinSCPClientModule::getNetworkInfo(uint32_t& ipv4, unsigned char (&mac)[6], uint32_t& maxSessions)
{
    LockScope lock(*this);
    ipv4 = m_localIpv4;
    std::memcpy(mac, m_mac, 6);
    maxSessions = m_maxSessions;
    return 0;
}

uint32_t TavrinSCPClientModule::UpdateJsdpInfo(bool, const TavrinJSDPListener::ServiceRecord*)
{
    m_jsdpUpdateLatch.store(true);
    return 0;
}

uint32_t TavrinSCPClientModule::EntrySCPCtrlModelName(const char* const* names, uint32_t count)
{
    if (names == nullptr || count == 0)
        return kModuleFailed;
    std::vector<std::string> models;
    for (uint32_t i = 0; i < count; ++i)
        if (names[i] != nullptr)
            models.emplace_back(names[i]);
    // The discovery job reads the list on the SCP task.
    LockScope lock(*this);
    m_ctrlModelNames.swap(models);
    return 0;
}

uint32_t TavrinSCPClientModule::activateRemoteHACtrl(bool on)
{
    m_haControlActive.store(on);
    return 0;
}

uint32_t TavrinSCPClientModule::updateMMSParam()
{
    return setFlgToSCPCliTask(REQ_PARAMETER_CHANGE);
}

uint32_t TavrinSCPClientModule::recall()
{
    return setFlgToSCPCliTask(REQ_RECALL);
}

uint32_t TavrinSCPClientModule::updateCacheParam(uint32_t content)
{
    switch (content) {
    case 0:
        return setFlgToSCPCliTask(REQ_IDENTIFY);
    case 1:
        return setFlgToSCPCliTask(REQ_QUICK_CONFIG);
    case 2:
        return setFlgToSCPCliTask(REQ_HA_CACHE);
    default:
        return kModuleFailed;
    }
}

uint32_t TavrinSCPClientModule::EntryCallback(IScpParamChangedObserver& observer)
{
    return setupCallback(observer, true);
}

uint32_t TavrinSCPClientModule::ClearCallback(IScpParamChangedObserver& observer)
{
    return setupCallback(observer, false);
}

uint32_t TavrinSCPClientModule::setupCallback(IScpParamChangedObserver& observer, bool enter)
{
    TavrinRemoteSCP_AudioUnitInfoAdaptor* const* table = getTavrinQvi2412ESetupAdaptorTable();
    if (table == nullptr)
        return kModuleFailed;
    uint32_t result = 0;
    for (uint32_t i = 0; i < getTavrinQvi2412ESetupAdaptorTableSize(); ++i) {
        if (table[i] == nullptr) {
            result |= kModuleFailed;
            continue;
        }
        result |= enter ? table[i]->EntryCallback(observer) : table[i]->ClearCallback(observer);
    }
    if (result != 0) {
        if (enter)
            J_DEVICELOG("SCPClientModule EntryCallback failed [%08x]\n", result);
        else
            J_DEVICELOG("SCPClientModule ClearCallback failed [%08x]\n", result);
    }
    return result;
}

unsigned int TavrinSCPClientModule::wakeup(unsigned short, VCOM::IVCom&)
{
    return setFlgToSCPCliTask(REQ_COMMUNICATION);
}

uint32_t TavrinSCPClientModule::wakeupSCPClientTaskFunc(uint16_t, uint8_t factor, uint32_t, uint32_t, uint32_t)
{
    const unsigned int serverId = TavrinSCPClientFactorConverter::SCPFactor2ServerId(factor);
    if (s_instTbl[0].load() != nullptr && serverId >= kSlots)
        return kModuleFailed;
    return GetInsSCPClientActiveInstance(0).setFlgToSCPCliTask(REQ_PARAMETER_CHANGE);
}

uint32_t TavrinSCPClientModule::setFlgToSCPCliTask(uint32_t request)
{
    if (request >= REQ_NUM)
        return kModuleFailed;
    const uint16_t task = s_uhSCPCliTaskId.load();
    if (task == 0)
        return 0;
    return oswrap_VsetTfl(task, s_kOSWRAPFlgPtnTbl[request]) == OSWRAP_E_OK ? 0u : kModuleFailed;
}

uint32_t TavrinSCPClientModule::mutexLock()
{
    const int32_t semaphore = s_uhSCPCliSemId.load();
    if (semaphore < 0)
        return kModuleFailed;
    return oswrap_WaiSem(static_cast<unsigned short>(semaphore)) == OSWRAP_E_OK ? 0u : kModuleFailed;
}

uint32_t TavrinSCPClientModule::mutexUnlock()
{
    const int32_t semaphore = s_uhSCPCliSemId.load();
    if (semaphore < 0)
        return kModuleFailed;
    return oswrap_SigSem(static_cast<unsigned short>(semaphore)) == OSWRAP_E_OK ? 0u : kModuleFailed;
}

TavrinSCPClientParamReqApplicant& TavrinSCPClientModule::getModelApplciant(ScpClientNodeCtrlSet& slot)
{
    return slot.applicants[slot.record.productName == kQviModel ? 0 : 1].applicant;
}

uint32_t onScpStatusChanged(uint16_t, uint8_t, uint32_t, uint32_t, uint32_t)
{
    return 0;
}

}  // namespace TAVRIN

IScpModuleControl_HL12R* IScpModuleControl_HL12R::GetInsScpModule_HL12R()
{
    return &TAVRIN::TavrinSCPClientModule::GetInsSCPClientModule();
}
