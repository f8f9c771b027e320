// How discovered racks become SCP connections and how those are looked
// after: target choice, connect, negotiation and association callbacks,
// socket events, active sense, disconnect and teardown.
#include "TavrinAudioUnitRemote/Core/SCP/TavrinSCPClientModule.h"

#include "TavrinAudioUnitRemote/Adaptor/TavrinRemoteSCPAdaptor.h"
#include "WMSG/WarningRequest.h"
#include "jlib/jlib_log.h"

#include <algorithm>
#include <cstring>

namespace TAVRIN {

namespace {

// Its top bit marks failure; the jobs below test or merge that bit alone, so other non-zero
// results do not count as errors.
constexpr uint32_t kConnectFailed = 0x80000000u;
// Compared with the announced product name to choose both the parameter applicant in connect and
// the association sequence in onNegotiated.
constexpr const char kConnectQviModel[] = "Qvi2412-E";

// Relies on the numeric order of the node states: a state added between these two will be treated
// as a live rack session.
bool isRackDataState(int32_t state)
{
    return state >= TavrinSCPClientModule::NODE_CONNECTED && state <= TavrinSCPClientModule::NODE_RUNNING;
}


}  // namespace

// Takes one step per run: it either drops one slot that is no longer wanted or opens one new
// connection. Without a latched update it returns before reading the discovery list.
uint32_t TavrinSCPClientModule::jsdpUpdateJob()
{
    IJsdpModuleControl_HL12R* discovery = m_discovery.load();
    if (discovery == nullptr)
        discovery = IJsdpModuleControl_HL12R::GetInsJsdpModule_HL12R();
    if (discovery == nullptr)
        return kConnectFailed;
    // Held to the end of the function, because the target list and the slots must not change
    // between choosing a rack and connecting it.
    LockScope lock(*this);
    if (!m_jsdpUpdateLatch.load())
        return 0;
    static const unsigned char kNoMac[6] = {};
    // Connecting needs the local address as its own end, so nothing is tried until both IP and MAC
    // are known.
    if (m_localIpv4 == 0 || std::memcmp(m_mac, kNoMac, 6) == 0)
        return kConnectFailed;
    std::vector<TavrinJSDPListener::ServiceRecord> records;
    records.reserve(32);
    (void)discovery->getRemoteUnitList(records);
    // updateConnectTarget stops at its first success, so the order of the records decides who gets
    // the next slot. Shuffling keeps a rack that fails repeatedly from always being tried ahead of
    // the rest.
    std::shuffle(records.begin(), records.end(), m_shuffle);
    // An empty list of model names means no restriction; otherwise records of other models are
    // removed before any connection is considered.
    if (!m_ctrlModelNames.empty()) {
        records.erase(std::remove_if(records.begin(), records.end(),
                                     [this](const TavrinJSDPListener::ServiceRecord& r) {
                                         return !isControllableLocked(r.productName);
                                     }),
                      records.end());
    }
    // Disconnecting comes first and ends the run, so no new connection is opened in the run that
    // drops one.
    bool disconnected = false;
    (void)updateDisconnectTarget(disconnected);
    if (disconnected) {
        m_jsdpUpdateLatch.store(true);
        return 0;
    }
    bool connected = false;
    (void)updateConnectTarget(records, connected, false);
    return 0;
}

// Compares the used slots with the wanted targets, not with the discovery list: a rack that merely
// vanishes from discovery is not dropped here. It stops after the first mismatch, so several
// unwanted racks take several runs.
uint32_t TavrinSCPClientModule::updateDisconnectTarget(bool& disconnected)
{
    disconnected = false;
    for (ScpClientNodeCtrlSet& s : m_slots) {
        if (!s.isUsed())
            continue;
        ServiceRecordHelper record(s.record);
        const bool listed =
            std::any_of(m_targets.begin(), m_targets.end(), [&](const HostInfo* t) { return record.isEqualHost(t); });
        if (listed)
            continue;
        (void)disconnect(s, false);
        disconnected = true;
        return 0;
    }
    return 0;
}

// A null host is never prioritised; otherwise it has to equal one of the three fixed entries.
bool TavrinSCPClientModule::isPrioritizedConnectTarget(const HostInfo* host)
{
    static const HostInfo kPriority[3] = {
        {"J001", kConnectQviModel, "Jolvar"}, {"J002", kConnectQviModel, "Jolvar"}, {"J003", kConnectQviModel, "Jolvar"}};
    return host != nullptr && std::any_of(std::begin(kPriority), std::end(kPriority),
                                          [host](const HostInfo& p) { return p == *host; });
}

// Walks the records in the order given and skips those that are no target, already have a slot or,
// on request, are not prioritised. A failed connect moves on to the next record, while the first
// success ends the walk.
uint32_t TavrinSCPClientModule::updateConnectTarget(std::vector<TavrinJSDPListener::ServiceRecord>& records,
                                                    bool& connected, bool prioritisedOnly)
{
    connected = false;
    for (TavrinJSDPListener::ServiceRecord& r : records) {
        ServiceRecordHelper candidate(r);
        const auto target =
            std::find_if(m_targets.begin(), m_targets.end(), [&](const HostInfo* t) { return candidate.isEqualHost(t); });
        if (target == m_targets.end())
            continue;
        const bool served = std::any_of(std::begin(m_slots), std::end(m_slots), [&](ScpClientNodeCtrlSet& s) {
            return s.isUsed() && ServiceRecordHelper(s.record).isEqualHost(*target);
        });
        if (served)
            continue;
        if (prioritisedOnly && !isPrioritizedConnectTarget(*target))
            continue;
        // Counted afresh for each record, because a failed connect may have changed the state of a
        // slot.
        uint32_t used = 0;
        ScpClientNodeCtrlSet* freeSlot = nullptr;
        for (ScpClientNodeCtrlSet& s : m_slots) {
            if (s.isUsed())
                ++used;
            else if (freeSlot == nullptr)
                freeSlot = &s;
        }
        // Either limit refuses the rack: with m_maxSessions at 2 and two slots used, a third rack
        // is refused even if a slot is free. The walk goes on, so every further unserved target is
        // reported as well.
        if (freeSlot == nullptr || used >= m_maxSessions) {
            (void)onSCPSessionCapacityOver(r);
            continue;
        }
        if (connect(*freeSlot, r) == 0) {
            // Set after connect has succeeded; sessionUpdateJob later raises it to NODE_CONNECTED
            // once the socket reports the connection.
            freeSlot->state.store(NODE_CONNECTING);
            connected = true;
            return 0;
        }
    }
    return 0;
}

// Called once per refused rack, not once per run. The eleventh call raises the warning and
// restarts the count, so two refused racks reach it in the sixth run. The count comes before the
// unit id is parsed, so a rack with an unreadable host name still counts.
uint32_t TavrinSCPClientModule::onSCPSessionCapacityOver(const TavrinJSDPListener::ServiceRecord& record)
{
    if (++m_capacityOverCount > 10) {
        (void)WMSG::requestWarningMessage("WMID_DANTE_OVER_MAXIMUM_SESSION", JVariant(m_maxSessions));
        m_capacityOverCount = 0;
    }
    uint32_t unitId = 0;
    if (convUnitId(record.hostName.c_str(), &unitId) != 0)
        return kConnectFailed;
    // The length passed on includes the terminator.
    return updateSessionInputChVirtual(unitId, record.productName.c_str(),
                                       static_cast<uint32_t>(record.productName.size()) + 1, m_patchHolder.get(), true);
}

// Builds one session in a fixed order: address check, cache, socket, client, then the connect
// request and the negotiation. Up to the point where the slot takes the socket and client, a
// failure releases them here; after that the slot is marked as closing and sessionUpdateJob
// releases them.
uint32_t TavrinSCPClientModule::connect(ScpClientNodeCtrlSet& slot, const TavrinJSDPListener::ServiceRecord& record)
{
    const uint32_t index = static_cast<uint32_t>(slot.index);
    // Applicant 0 serves the Qvi2412-E and applicant 1 every other model; an applicant without a
    // model name cannot be used.
    ScpClientNodeCtrlSet::ModelApplicant& model = slot.applicants[record.productName == kConnectQviModel ? 0 : 1];
    if (model.modelName[0] == '\0')
        return kConnectFailed;
    VCOM::VComSocketAddress rackAddress;
    unsigned char rackBytes[4] = {};
    if (rackAddress.set(NETC_AF_INET, record.ipAddress.c_str()) != 0 || rackAddress.get(rackBytes, 4) != 0 ||
        (rackBytes[0] | rackBytes[1] | rackBytes[2] | rackBytes[3]) == 0) {
        J_DEVICELOG("Dest address is INVALID\n");
        return kConnectFailed;
    }
    TavrinLocalCacheScpParam* cache = TavrinLocalCacheScpParam::GetLocalCacheParam(static_cast<unsigned char>(index));
    if (cache == nullptr)
        return kConnectFailed;
    (void)cache->Initialize(m_patchHolder.get());
    (void)setupSubAddressConverter(index, *m_patchHolder);
    // A socket still present belongs to a session that has not finished closing, so the slot must
    // wait for sessionUpdateJob to release it.
    if (slot.socket != nullptr) {
        J_DEVICELOG("ServerId %d socket instance not terminated\n", index);
        return kConnectFailed;
    }
    VCOM::VComTcpClientSocket* socket = JLIB::JNew<VCOM::VComTcpClientSocket>(JLIB::HeapId(0), "ScpClientSocket", 1);
    if (socket == nullptr)
        return kConnectFailed;
    const unsigned int userId = TavrinSCPClientFactorConverter::serverId2VComUserId(index);
    const unsigned int started = socket->start(userId, *this);
    if (started != 0) {
        J_DEVICELOG("p_sock->start(%d) failed, result=0x%08X\n", userId, started);
        (void)JLIB::JDelete(socket);
        return kConnectFailed;
    }
    // A client can outlast its socket; it is stopped before it is destroyed and replaced.
    if (slot.client != nullptr) {
        (void)slot.client->stop();
        (void)SCP::destroyScpClient(slot.client);
        slot.client = nullptr;
    }
    SCP::IScpClient* client = SCP::createScpClient(m_heapId);
    if (client == nullptr) {
        J_DEVICELOG("!! Create Client %d FAILED\n", index);
        (void)socket->stop();
        (void)JLIB::JDelete(socket);
        return kConnectFailed;
    }
    (void)model.applicant.initialize(client);
    const uint32_t initialized = client->initialize(&TavrinSCPClientModule::wakeupSCPClientTaskFunc, *socket, this,
                                                    m_serverReporter, model.applicant, m_meterReporter);
    // Tests the failure bit rather than non-zero. The applicant is detached from the client before
    // the client is destroyed, so it keeps no pointer to it.
    if ((initialized & 0x80000000u) != 0) {
        J_DEVICELOG("ScpClient->initialize failed, result=0x%08X\n", initialized);
        (void)model.applicant.initialize(nullptr);
        (void)socket->stop();
        (void)JLIB::JDelete(socket);
        (void)SCP::destroyScpClient(client);
        return kConnectFailed;
    }
    // From here on the slot owns both objects, so the error paths below must not delete them.
    slot.socket = socket;
    slot.client = client;
    ServiceRecordHelper(slot.record).set(record);
    slot.address = rackAddress;
    const unsigned int requested = socket->connect(m_localAddress, slot.address, kRackPort);
    // An in-progress answer is the normal case for a connect that completes later, so it counts as
    // success.
    if (requested != 0 && requested != VCOM::kVComInProgress) {
        J_DEVICELOG("Connect to %s failed, result=0x%08X\n", record.ipAddress.c_str(), requested);
        // Marked as closing before the disconnect, so sessionUpdateJob can release the session
        // once the socket id has become -1.
        slot.state.store(NODE_CLOSING);
        (void)socket->disconnect();
        return kConnectFailed;
    }
    const uint32_t negotiating = client->start(&m_negotiate);
    if ((negotiating & 0x80000000u) != 0) {
        J_DEVICELOG("pScpClient->start failed, result=0x%08X\n", negotiating);
        slot.state.store(NODE_CLOSING);
        (void)socket->disconnect();
        return kConnectFailed;
    }
    // An unreadable host name does not stop the connection; the rack is entered with unit id 0.
    uint32_t unitId = 0;
    if (convUnitId(record.hostName.c_str(), &unitId) != 0)
        unitId = 0;
    // A rack is admitted by the unit id and model it announces; a change of
    // either on this slot is worth a line.
    (void)cache->SetUnitID(unitId);
    (void)cache->SetModelName(record.productName.c_str());
    J_DEVICELOG("[i] Slot %d connects %s %s at %s\n", index, record.hostName.c_str(), record.productName.c_str(),
                record.ipAddress.c_str());
    if (cache->IsQuickConfigDevice())
        (void)cache->SetQuickConfigAvailability(QUICK_CONFIG_AVAILABILITY_CONNECTED);
    // Attached to the slot as the last step, so code that finds a cache here knows the connect
    // went through. The active-sense timer then starts from zero, which gives the rack a full
    // period before its first check.
    slot.cache = cache;
    (void)oswrap_svcStopTimerMs(&slot.activeSenseTimer);
    (void)oswrap_svcStartFreerunTimerMs(&slot.activeSenseTimer);
    return 0;
}

// Matches by pointer, so a client that was replaced or destroyed finds no slot and the result is
// null.
ScpClientNodeCtrlSet* TavrinSCPClientModule::slotOfClient(const SCP::IScpClient& client)
{
    for (ScpClientNodeCtrlSet& s : m_slots)
        if (s.client == &client)
            return &s;
    return nullptr;
}

// Second step of the handshake: the negotiation started in connect has ended, and the model
// decides which association sequence follows. Without a slot or cache the sequence stays null, and
// associate is called all the same.
void TavrinSCPClientModule::onNegotiated(SCP::IScpClient& client)
{
    ScpClientNodeCtrlSet* slot = slotOfClient(client);
    const SCP::IScpConnectSequence* sequence = nullptr;
    if (slot != nullptr && slot->cache != nullptr) {
        char model[64] = {};
        std::strncpy(model, slot->record.productName.c_str(), sizeof(model) - 1);
        (void)slot->cache->SetModelName(model);
        sequence = std::strcmp(model, kConnectQviModel) == 0 ? static_cast<const SCP::IScpConnectSequence*>(&m_qviAssociate)
                                                             : &m_baseAssociate;
        // Done before associate is requested; onAssociated makes the matching call with false once
        // the association is complete.
        if (m_haControlActive.load())
            (void)changeTavrinRackIOHACtrlParameterSet(true, static_cast<uint32_t>(slot->index));
    }
    (void)client.associate(true, sequence);
}

void TavrinSCPClientModule::onAssociated(SCP::IScpClient& client)
{
    for (ScpClientNodeCtrlSet& s : m_slots)
        if (s.client == &client && m_haControlActive.load())
            (void)changeTavrinRackIOHACtrlParameterSet(false, static_cast<uint32_t>(s.index));
}

// Releases the socket first and then the client, after detaching the applicant that points to it.
// State and record are left to the caller, which clears them afterwards.
uint32_t TavrinSCPClientModule::deleteSlotConnection(ScpClientNodeCtrlSet& s)
{
    if (s.socket != nullptr) {
        (void)s.socket->stop();
        (void)JLIB::JDelete(s.socket);
        s.socket = nullptr;
    }
    if (s.client != nullptr) {
        (void)getModelApplciant(s).initialize(nullptr);
        (void)s.client->stop();
        (void)SCP::destroyScpClient(s.client);
        s.client = nullptr;
    }
    return 0;
}

// Moves sessions along by polling: connecting becomes connected when the socket says so, and
// closing becomes idle once the socket id is -1. Until then the slot keeps its objects, and a log
// line is written on each run.
uint32_t TavrinSCPClientModule::sessionUpdateJob()
{
    for (ScpClientNodeCtrlSet& s : m_slots) {
        if (s.socket == nullptr)
            continue;
        if (s.state.load() == NODE_CONNECTING && s.socket->isConnected()) {
            s.state.store(NODE_CONNECTED);
        } else if (s.state.load() == NODE_CLOSING) {
            if (s.socket->getSocketId() == -1) {
                (void)deleteSlotConnection(s);
                ServiceRecordHelper(s.record).clear();
                // Stored last, after the objects and the record are gone, so an idle slot carries
                // nothing over from the old session.
                s.state.store(NODE_IDLE);
            } else {
                J_DEVICELOG("[W] session %d not terminate yet, sockId %d remaining\n", s.index, s.socket->getSocketId());
            }
        }
    }
    return 0;
}

// Closing sessions are included, so their sockets still get their events delivered. A failure in
// one slot is remembered in the result but does not keep the others from being served.
uint32_t TavrinSCPClientModule::runComCallback()
{
    uint32_t result = 0;
    for (ScpClientNodeCtrlSet& s : m_slots) {
        const int32_t state = s.state.load();
        if (state < NODE_CONNECTING || state > NODE_CLOSING || s.socket == nullptr || s.client == nullptr)
            continue;
        if ((s.socket->runCallback(*s.client) & 0x80000000u) != 0)
            result |= 0x80000000u;
    }
    return result;
}

// Runs the timers of the live sessions and notices racks that closed the connection. Active sense
// is checked for one slot per call: with kSlots slots, each comes up once in kSlots calls, and a
// timeout can be noticed that much later.
uint32_t TavrinSCPClientModule::cyclicJob()
{
    uint32_t result = 0;
    for (ScpClientNodeCtrlSet& s : m_slots) {
        if (s.client == nullptr)
            continue;
        if (s.socket != nullptr) {
            const int32_t state = s.state.load();
            if (state >= NODE_CONNECTING && state <= NODE_RUNNING &&
                static_cast<uint32_t>(s.index) == m_activeSenseIndex)
                result |= processActiveSense(s) & 0x80000000u;
            // Read again because the active-sense check above may just have disconnected the slot
            // and moved it to closing.
            if (s.socket != nullptr && isRackDataState(s.state.load())) {
                if (s.socket->isConnected()) {
                    if ((s.client->onTimer() & 0x80000000u) != 0)
                        result |= 0x80000000u;
                } else {
                    char model[32] = {};
                    if (s.cache != nullptr)
                        s.cache->GetModelName(model);
                    J_DEVICELOG("[W] %s %s disconnected by Server\n", s.record.hostName.c_str(), model);
                    result |= disconnect(s, true);
                }
            }
        }
        // Tested after the steps above, since a disconnect clears the slot's cache.
        if (s.cache != nullptr && s.client != nullptr)
            (void)getModelApplciant(s).mmsParameterRollout(s.cache, m_haControlActive.load());
    }
    m_activeSenseIndex = (m_activeSenseIndex + 1) % kSlots;
    return result;
}

// Any active sense received since the last visit restarts the period; otherwise the running timer
// is compared with kActiveSenseMs and the slot is disconnected once it has expired. A timer error
// is reported as a failure without touching the session.
uint32_t TavrinSCPClientModule::processActiveSense(ScpClientNodeCtrlSet& slot)
{
    if (slot.cache == nullptr || slot.client == nullptr)
        return kConnectFailed;
    if (slot.cache->IsActiveSenseReceived()) {
        (void)slot.cache->ClearActiveSenseReceived();
        (void)oswrap_svcStopTimerMs(&slot.activeSenseTimer);
        (void)oswrap_svcStartFreerunTimerMs(&slot.activeSenseTimer);
        return 0;
    }
    unsigned int elapsed = 0;
    const int watched = oswrap_svcWatchFreerunTimerMs(&slot.activeSenseTimer, &elapsed, kActiveSenseMs);
    if (watched == OSWRAP_TIMER_EXPIRED)
        return disconnect(slot, false);
    return watched == OSWRAP_E_OK ? 0u : kConnectFailed;
}

// Drops a pending receipt as well as restarting the timer, so an old receipt cannot extend the new
// period.
uint32_t TavrinSCPClientModule::resetActiveSense(ScpClientNodeCtrlSet& slot)
{
    if (slot.cache != nullptr)
        (void)slot.cache->ClearActiveSenseReceived();
    (void)oswrap_svcStopTimerMs(&slot.activeSenseTimer);
    (void)oswrap_svcStartFreerunTimerMs(&slot.activeSenseTimer);
    return 0;
}

// Ends a session in stages. The cache is detached at once, but while a socket exists the socket
// and client stay until sessionUpdateJob sees it closed. Without a socket the client is destroyed
// here and the slot becomes idle immediately.
uint32_t TavrinSCPClientModule::disconnect(ScpClientNodeCtrlSet& slot, bool silent)
{
    // Checked before the state changes below, since a session that never reached the data states
    // raises no warning.
    if (isRackDataState(slot.state.load()) && !silent)
        (void)WMSG::requestWarningMessage("WMID_DANTE_DEVICE_DISCONNECTED");
    if (slot.cache != nullptr) {
        char model[32];
        // Name, unit id and patch are read before the cache is reset, because the virtual input
        // channels still need them.
        slot.cache->GetModelName(model);
        (void)updateSessionInputChVirtual(slot.cache->GetUnitID(), model, 32, slot.cache->getDantePatch(), true);
        (void)clearUIQviStatusInfo(slot);
        (void)throwAwaySubAddressConverter(static_cast<uint32_t>(slot.index));
        (void)slot.cache->Initialize(nullptr);
        slot.cache = nullptr;
    }
    // Stays at failure unless the socket's own disconnect is called and reports otherwise, even
    // though the slot is cleaned up in each case.
    uint32_t result = kConnectFailed;
    if (slot.socket != nullptr) {
        // The socket is already closed, so there is nothing to disconnect and the client task is
        // woken instead.
        if (slot.socket->getSocketId() == -1)
            (void)wakeup(s_uhSCPCliTaskId.load(), *slot.socket);
        else
            result = slot.socket->disconnect();
        if (slot.client != nullptr) {
            (void)slot.client->stop();
            (void)getModelApplciant(slot).initialize(nullptr);
        }
        slot.state.store(NODE_CLOSING);
    } else {
        if (slot.client != nullptr) {
            (void)slot.client->stop();
            (void)getModelApplciant(slot).initialize(nullptr);
            (void)SCP::destroyScpClient(slot.client);
            slot.client = nullptr;
        }
        slot.state.store(NODE_IDLE);
    }
    slot.address = VCOM::VComSocketAddress();
    return result;
}

// Releases every slot at once without waiting for sockets to close, and raises no disconnect
// warnings, unlike disconnect. The order within a slot matters: socket first, then cache, then the
// client after its applicant has been detached.
uint32_t TavrinSCPClientModule::terminateNetwork()
{
    for (ScpClientNodeCtrlSet& s : m_slots) {
        bool released = false;
        if (s.socket != nullptr) {
            (void)s.socket->stop();
            (void)JLIB::JDelete(s.socket);
            s.socket = nullptr;
            released = true;
        }
        if (s.cache != nullptr) {
            (void)throwAwaySubAddressConverter(static_cast<uint32_t>(s.index));
            (void)s.cache->Initialize(nullptr);
            s.cache = nullptr;
            released = true;
        }
        if (s.client != nullptr) {
            (void)getModelApplciant(s).initialize(nullptr);
            (void)s.client->stop();
            (void)SCP::destroyScpClient(s.client);
            s.client = nullptr;
            released = true;
        }
        s.address = VCOM::VComSocketAddress();
        ServiceRecordHelper(s.record).clear();
        if (released || s.state.load() != NODE_IDLE)
            s.state.store(NODE_CLOSING);
    }
    return 0;
}

uint32_t TavrinSCPClientModule::debugShowConnection(const std::vector<TavrinJSDPListener::ServiceRecord>& records)
{
    auto macOf = [](const unsigned char* m) {
        // Twelve hex digits plus the terminator. The text is returned as a string because the
        // buffer ends with the lambda.
        char text[13];
        std::snprintf(text, sizeof(text), "%02x%02x%02x%02x%02x%02x", m[0], m[1], m[2], m[3], m[4], m[5]);
        return std::string(text);
    };
    J_DEVICELOG("count = %d\n", m_debugCount++);
    J_DEVICELOG("-------------------\n");
    J_DEVICELOG("[JSDP Records] %u\n", static_cast<unsigned>(records.size()));
    for (const TavrinJSDPListener::ServiceRecord& r : records)
        J_DEVICELOG("%s, %s, %s, %s, %s, %s (%d)\n", r.hostName.c_str(), r.productName.c_str(), r.ipAddress.c_str(),
                    r.name.c_str(), r.maker.c_str(), macOf(r.macAddress).c_str(), r.status);
    {
        // The target list is read under the module lock, in a block of its own so the lock is
        // released before the slots are printed.
        LockScope lock(*this);
        J_DEVICELOG("[Target List]  %u\n", static_cast<unsigned>(m_targets.size()));
        for (const HostInfo* t : m_targets)
            J_DEVICELOG("%s, %s, %s\n", t->unitId.c_str(), t->model.c_str(), t->maker.c_str());
    }
    const auto used = std::count_if(std::begin(m_slots), std::end(m_slots), [](ScpClientNodeCtrlSet& s) { return s.isUsed(); });
    J_DEVICELOG("[Connected List]  %u\n", static_cast<unsigned>(used));
    for (ScpClientNodeCtrlSet& s : m_slots) {
        if (!s.isUsed())
            continue;
        const TavrinJSDPListener::ServiceRecord& r = s.record;
        J_DEVICELOG("Connected %s, %s, %s, %s, %s, %s [%d]\n", r.hostName.c_str(), r.productName.c_str(),
                    r.ipAddress.c_str(), r.name.c_str(), r.maker.c_str(), macOf(r.macAddress).c_str(), s.state.load());
    }
    J_DEVICELOG("----------------------\n");
    return 0;
}

}  // namespace TAVRIN
