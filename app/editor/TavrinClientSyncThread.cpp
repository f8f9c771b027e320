/*
 * Runs the editor's link to a console on a thread of its own: it starts a unit on one network
 * interface, connects on command and takes the link from offline to synchronized. Commands come in
 * as messages through handleCommand, while wake-ups, unit state changes and meter packets are
 * posted as local events and worked on in onReceiveLocalEvent. Link states change through
 * changeConnectStatus, whose onStateEntered starts the work of the new state, and runSyncOperation
 * moves on once the fields have arrived. startClient has to create m_pUnit before a connect can be
 * accepted, and stopClient takes a live link offline before it deletes the unit.
 */
#include "TavrinClientSyncThread.h"

#include "EditorInternal.h"
#include "JMDP/jmdp_MeterDataBlockHeader.h"
#include "TMS/AbstractMessage.h"
#include "TavrinCore/TavrinEventExecutor.h"
#include "TavrinCore/TavrinEventMaker.h"
#include "TavrinCore/TavrinMMSConfig.h"
#include "TavrinCore/TavrinMeterPool.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinCore/TavrinSyncDirectories.h"
#include "TavrinJSDP/TavrinJSDPListener.h"
#include "VCom/VComSocketAddress.h"
#include "WMSG/WarningRequest.h"
#include "comctrl/comctrl_ServerUnit.h"
#include "devctrl/devctrl_IFacade.h"
#include "jlib/jlib_log.h"
#include "ossupport/Network/NetworkInterface.h"

#include <cstring>
#include <new>
#include <vector>

namespace TAVRIN {

namespace {

// Looks at the kFailed bit alone, so the results of several calls can be or-ed together and asked
// once at the end.
bool failed(unsigned int result)
{
    return (result & kFailed) != 0;
}

// A value without text reads as an empty string. Callers that must tell a missing value from an
// empty one ask toString() themselves, as "SetInterface" and "Connect" do.
std::string textOf(const TMS::AbstractMessage& message, const char* key)
{
    const char* text = message.data(key).toString();
    return text != nullptr ? text : "";
}

// Messages to the other threads: never waited for, only retried while
// the target's queue is full.
void tell(const char* thread, const char* command, const char* key, const char* value)
{
    TMS::AbstractMessage message;
    (void)message.initialize(TMS::MESSAGE_TYPE_USER, 0);
    (void)message.addData("CommandName", command);
    // With a null key the message carries the command name alone.
    if (key != nullptr) {
        (void)message.addData(key, value);
    }
    (void)message.sendWithWaiting(thread);
}

}  // namespace

// startClient announces this name and stopClient withdraws it, so both must go on using the same
// constant.
const char* const TavrinClientSyncThread::kServiceName = "_jvqx-zq";
// checkConsole compares this as whole text, not as a number: "1.0" passes, "1.00" and "1.1" do
// not.
const char* const TavrinClientSyncThread::kProtocolVersion = "1.0";

// m_pUnit stays null until startClient makes a unit, and that null is how the other methods know
// that there is no client.
TavrinClientSyncThread::TavrinClientSyncThread()
    : TavrinAppThread(16),
      m_pUnit(nullptr),
      m_SyncDirection(0),
      m_EditorState(EDITORSTAT_OFFLINE),
      m_MeterClient("239.192.0.164", 50240),
      m_SeenSelectedCh(0),
      m_SelectedChPending(false)
{
    // Without memory the pointer stays null and the thread works on without bank folders:
    // startClient then gives the unit a folder count of 0 and skips registerOn.
    m_pDirectories.reset(new (std::nothrow) TavrinSyncDirectories());
    if (!m_pDirectories) {
        J_DEVICELOG("[E] TavrinClientSyncThread::TavrinClientSyncThread() - cannot create m_pDirSyncObjects!\n");
    }
    // Set before a client is started, because "ChangeIPAddress" is compared with this name and may
    // be what starts the first client.
    m_Interface = TavrinProductInfo::getInstance().etherPort();
    (void)TavrinJSDPListener::getInstance().initialize(
        "Jolvar Corporation", TavrinProductInfo::getInstance().productName().c_str(), this);
    (void)m_AddressWatcher.setObserver(*this);
}

TavrinClientSyncThread::~TavrinClientSyncThread()
{
    // A thread never finalised still owns its unit; it goes before the
    // bank folders its transferers read.
    (void)stopClient(false);
    (void)TavrinJSDPListener::getInstance().finalize();
    // stopClient returns before its own wipe when there is no unit, so the password is wiped here
    // as well.
    wipePassword();
}

int TavrinClientSyncThread::onInitialize(const TMS::DataMap& dataMap)
{
    // The bank folders exist once the tree is restored; their accessors are
    // made here, when the product information is read.
    if (m_pDirectories && failed(m_pDirectories->initialize())) {
        // Logged only: the thread still starts, and the value returned is that of the base class.
        J_DEVICELOG("[E] TavrinClientSyncThread::TavrinClientSyncThread() - cannot initialize m_pDirSyncObjects!\n");
    }
    (void)m_AddressWatcher.start();
    return TavrinAppThread::onInitialize(dataMap);
}

int TavrinClientSyncThread::onFinalize()
{
    unsigned int result = static_cast<unsigned int>(TMS::AbstractThread::onFinalize());
    result |= m_AddressWatcher.stop();
    (void)stopClient(false);
    // The facades were registered on the unit, so they are released after stopClient has deleted
    // it. The result of stopClient is left out of the sum because it is kFailed whenever there was
    // no client to stop.
    result |= m_facadeCollection.releaseFacade();
    return static_cast<int>(result & kFailed);
}

void TavrinClientSyncThread::wipePassword()
{
    m_Password = JVariant();
}

// Asks the system on each call, so the meter client is given the address the interface has when
// the link becomes synchronized, not the one it had at start.
std::string TavrinClientSyncThread::interfaceAddress() const
{
    bool dhcp = false;
    OSSUPPORT::IPv4Address address, netmask, gateway;
    (void)OSSUPPORT::GetIPSettings(m_Interface.c_str(), dhcp, address, netmask, gateway, false);
    return address.get();
}

// The name must equal this product's name exactly. A null name matches nothing, and neither does a
// product whose own name is empty.
bool TavrinClientSyncThread::isEditedModel(const char* productName)
{
    const std::string model = TavrinProductInfo::getInstance().productName();
    return productName != nullptr && !model.empty() && model == productName;
}

// ---- the client ----

unsigned int TavrinClientSyncThread::startClient(const char* interfaceName)
{
    // m_pUnit is overwritten further down without being looked at, so callers run stopClient
    // first. Once the unit is being made, each failure goes through stopClient, which takes down
    // whatever had been started by then.
    if (interfaceName == nullptr) {
        return kFailed;
    }
    std::vector<OSSUPPORT::NetworkInterface> interfaces;
    (void)OSSUPPORT::GetNetworkInterfaces(interfaces);
    m_Interface.clear();
    // A single interface is taken whatever name was asked for; with several, the name must match.
    // Asked for "eth1", a machine with only "eth0" uses "eth0", while one with "eth0" and "wlan0"
    // finds nothing and fails.
    if (interfaces.size() == 1) {
        m_Interface = interfaces[0].name;
    }
    for (const OSSUPPORT::NetworkInterface& each : interfaces) {
        if (each.name == interfaceName) {
            m_Interface = each.name;
        }
    }
    // m_Interface is left empty here, so a later "ChangeIPAddress" that names an interface is
    // turned down until startClient has found one again.
    if (m_Interface.empty()) {
        return kFailed;
    }
    unsigned char mac[6] = {0};
    (void)OSSUPPORT::GetMacAddress(m_Interface.c_str(), mac, sizeof(mac));
    bool dhcp = false;
    OSSUPPORT::IPv4Address address, netmask, gateway;
    (void)OSSUPPORT::GetIPSettings(m_Interface.c_str(), dhcp, address, netmask, gateway, false);
    const std::string addressText = address.get();
    const VCOM::VComSocketAddress local(NETC_AF_INET, addressText.c_str());

    m_pUnit = new (std::nothrow) ComControl::ServerUnit();
    if (m_pUnit == nullptr) {
        J_DEVICELOG("[E] TavrinClientSyncThread::startClient - cannot create ServerUnit!\n");
        (void)stopClient(false);
        return kFailed;
    }
    const unsigned int facades = TavrinFacadeCollection::getFacadeNum();
    // The results from here to registerOn are collected with |=, so one check after the last step
    // catches a failure in each of them.
    unsigned int result = m_pUnit->initialize(0, 1, facades, 0, m_pDirectories ? unsigned(TavrinSyncDirectories::DIR_NUM) : 0u,
                                              local, *this, this, 0x100000);
    result |= m_pUnit->setEventPortName(0, "EVT");
    result |= m_pUnit->registEventExecutor(0, "Event", this, kTag);
    for (unsigned int i = 0; i < facades; ++i) {
        // The port gets a name even without a configuration, an empty one, so that port i and
        // facade i keep the same index as in registMms.
        const TavrinMMSConfig* config = getMMSConfig(i);
        result |= m_pUnit->setMmsPortName(i, config != nullptr && config->portName != nullptr ? config->portName : "");
    }
    (void)registMms();
    if (m_pDirectories) {
        result |= m_pDirectories->registerOn(*m_pUnit);
    }
    if (failed(result)) {
        J_DEVICELOG("[E] TavrinClientSyncThread::startClient - cannot initialize ServerUnit!\n");
        (void)stopClient(false);
        return kFailed;
    }
    (void)timers().addTimer(TIMER_LINK, kPeriodMs, false, *this);
    (void)timers().getTimer(TIMER_LINK).start();

    // The device name from the static setup is what the listener announces as host name. It is
    // read at each start, so a changed name is announced after the next one.
    MMSFUNC::MMSAddress deviceName(&m_Fields, MMSFUNC::FieldCollectionForZQ::FIELD_STATICSETUP, nullptr,
                                   "Network/DeviceName");
    JVariant name;
    (void)deviceName.getValue(name);
    const char* host = name.toString();
    TavrinJSDPListener& listener = TavrinJSDPListener::getInstance();
    // The sum starts afresh, since the unit's results have been checked already. The listener gets
    // its addresses, host name and service before start() is called.
    result = listener.setMACAddress(mac, sizeof(mac));
    result |= listener.setIPAddress(addressText.c_str(), netmask.get().c_str());
    result |= listener.setHostName(host != nullptr ? host : "");
    result |= listener.addService(kServiceName, m_Interface.c_str());
    result |= listener.start();
    // By now the unit and the link timer exist, and stopClient removes both along with the
    // listener's service.
    if (failed(result)) {
        J_DEVICELOG("[E] TavrinClientSyncThread::startClient - cannot start JSDP listener!\n");
        (void)stopClient(false);
        return kFailed;
    }
    return 0;
}

// The argument is not used, so true and false do the same. Without a unit the call returns
// kFailed, which the callers in this thread discard, because nothing was there to stop.
unsigned int TavrinClientSyncThread::stopClient(bool)
{
    if (m_pUnit == nullptr) {
        return kFailed;
    }
    TavrinJSDPListener& listener = TavrinJSDPListener::getInstance();
    (void)listener.stop();
    (void)listener.removeService(kServiceName, nullptr);
    (void)timers().deleteTimer(TIMER_LINK, false);
    // Each folder index is stopped, whether or not its synchronisation was started. The results
    // are ignored, as the unit is about to go.
    for (unsigned int i = 0; i < TavrinSyncDirectories::DIR_NUM; ++i) {
        (void)m_pUnit->stopVDirSync(i);
    }
    // A live link ends as any other: offline, meters left, password wiped,
    // so that the next "Connect" is accepted.
    const bool live = m_EditorState != EDITORSTAT_OFFLINE;
    // m_pUnit must stay set while disconnected() runs: changeConnectStatus refuses a null unit,
    // and m_EditorState would then not return to offline. The member is cleared just before the
    // delete, so later calls find no unit instead of a deleted one.
    ComControl::ServerUnit* unit = m_pUnit;
    (void)unit->disconnect();
    if (live) {
        (void)disconnected(unit->unitId());
    }
    wipePassword();
    m_pUnit = nullptr;
    delete unit;
    return 0;
}

// Called both from startClient and when the fields become ready, because either can come first.
// The call that comes too early returns kFailed and registers nothing; the later one does the
// work. startClient therefore ignores the result.
unsigned int TavrinClientSyncThread::registMms()
{
    if (m_mmsState != MMSSTAT_READY || m_pUnit == nullptr) {
        return kFailed;
    }
    for (unsigned int i = 0; i < TavrinFacadeCollection::getFacadeNum(); ++i) {
        DeviceControl::IFacade* facade = m_facadeCollection.getFacade(i);
        // A field the link never synchronises (the static setup with the
        // logged-in account, the accounts with their passwords and rights)
        // is not offered to it: a console could otherwise write it.
        const TavrinMMSConfig* config = getMMSConfig(i);
        if (config == nullptr || config->syncMode == TavrinMMSConfig::SYNC_NONE) {
            continue;
        }
        // A facade that was not built is passed over; the others keep their own index for name,
        // filter and port.
        if (facade != nullptr) {
            (void)m_pUnit->registMms(i, TavrinFacadeCollection::getFacadeName(i), facade,
                                     m_facadeCollection.getCommFilter(i), m_facadeCollection.getCommFilterSize(i),
                                     kTag);
        }
    }
    return 0;
}

// Only begins the link. Success here means that the unit took the request; whether the console was
// reached is learned later through connected() or disconnected(). A link in any state but offline
// must end before a new one is accepted.
unsigned int TavrinClientSyncThread::connect(const char* address, unsigned int direction)
{
    if (m_pUnit == nullptr || m_EditorState != EDITORSTAT_OFFLINE || address == nullptr ||
        (direction != ComControl::SyncDirection_ClientToServer && direction != ComControl::SyncDirection_ServerToClient)) {
        return kFailed;
    }
    VCOM::VComSocketAddress peer;
    // An address that cannot be read stops the test before the unit is asked to connect. In both
    // cases m_EditorState is still offline, so the next "Connect" can try again.
    if (failed(peer.set(NETC_AF_INET, address)) || failed(m_pUnit->connect(peer, kLinkPort))) {
        J_DEVICELOG("[E] TavrinClientSyncThread::connect - cannot connect to %s\n", address);
        return kFailed;
    }
    (void)changeConnectStatus(EDITORSTAT_CONNECTING);
    // Holds for the whole life of the link: the client type event, the memories and the folders
    // all follow it, until disconnected() sets it back to 0.
    m_SyncDirection = direction;
    m_MeterSender.clear();
    OSSUPPORT::IPv4Address console(address);
    // These four address bytes tell the meter client whose packets to expect. They are kept until
    // the link is synchronized, when the meter client is started.
    for (int i = 0; i < 4; ++i) {
        m_MeterSender.bytes[i] = console[i];
    }
    return 0;
}

unsigned int TavrinClientSyncThread::disconnect()
{
    // Offline counts as a failure here, so a second "Disconnect" does not run the closing steps
    // again.
    if (m_pUnit == nullptr || m_EditorState == EDITORSTAT_OFFLINE) {
        return kFailed;
    }
    (void)changeConnectStatus(EDITORSTAT_DISCONNECTING);
    // With a link up, the state stays at disconnecting until the unit reports the end through
    // disconnected(). Without one no report will come, so disconnected() is called by hand.
    if (m_pUnit->isConnected()) {
        (void)m_pUnit->disconnect();
    } else {
        // A connect still being made is given up: the unit closes it now and
        // reports nothing of it, so it can neither reach the console given
        // up on nor take the next "Connect".
        (void)m_pUnit->disconnect();
        (void)disconnected(0);
    }
    return 0;
}

// ---- link states ----

unsigned int TavrinClientSyncThread::changeConnectStatus(unsigned int state)
{
    // onStateEntered uses m_pUnit without a check of its own, so a null unit has to be stopped
    // here.
    if (m_pUnit == nullptr || state > EDITORSTAT_SYNCHRONIZED) {
        return kFailed;
    }
    // A repeated request for the same state succeeds without its work being done again: a second
    // "Re:PrepareToSync", for instance, sends no second client type event.
    if (state == m_EditorState) {
        return 0;
    }
    (void)setSysParam("EditorState", 0, JVariant(state));
    (void)flushSysParam();
    // Set before onStateEntered, so that code reached from the new state's work already sees that
    // state.
    m_EditorState = state;
    return onStateEntered(state);
}

unsigned int TavrinClientSyncThread::onStateEntered(unsigned int state)
{
    const unsigned int facades = TavrinFacadeCollection::getFacadeNum();
    switch (state) {
    case EDITORSTAT_SYNC_TEMPORARILY:
        (void)outputLog("[i] Synchronizing Temporarily\n");
        // These fields come from the console whatever direction the user chose, since the console
        // has to be checked before memories are moved. runSyncOperation calls checkConsole once
        // they are in.
        for (unsigned int i = 0; i < facades; ++i) {
            const TavrinMMSConfig* config = getMMSConfig(i);
            if (config != nullptr && config->syncMode == TavrinMMSConfig::SYNC_FIRST) {
                (void)m_pUnit->synchronizeMms(i, ComControl::SyncDirection_ServerToClient);
            }
        }
        break;
    case EDITORSTAT_PREPARE_TO_SYNC: {
        (void)outputLog("[i] Preparing to Synchronize Memories\n");
        // Tells the console that an editor is on the link and which way the memories will go. The
        // console's "onSetClientType" event, taken in execute, then leads to
        // EDITORSTAT_SYNC_MEMORIES.
        std::string key, args;
        (void)TavrinEventMaker::setClientTypeEvent(key, args, TavrinEventMaker::CLIENT_EDITOR, m_SyncDirection);
        (void)sendLinkEvent(key, args);
        break;
    }
    case EDITORSTAT_SYNC_MEMORIES:
        (void)outputLog("[i] Synchronizing Memories\n");
        for (unsigned int i = 0; i < facades; ++i) {
            const TavrinMMSConfig* config = getMMSConfig(i);
            const unsigned int mode = config != nullptr ? config->syncMode : 0;
            // Mode 2 follows the user's direction, 3 always reads from the console and 4 always
            // writes to it. With ClientToServer chosen, a mode 3 field still comes from the
            // console. Other modes, or no configuration, give 0 and the field is skipped.
            const unsigned int direction = mode == 2   ? m_SyncDirection
                                           : mode == 3 ? unsigned(ComControl::SyncDirection_ServerToClient)
                                           : mode == 4 ? unsigned(ComControl::SyncDirection_ClientToServer)
                                                       : 0u;
            if (direction != 0) {
                (void)m_pUnit->synchronizeMms(i, direction);
            }
        }
        if (m_SyncDirection == ComControl::SyncDirection_ClientToServer) {
            tell("DeviceControl", "Scene", "Operation", "ClearGarbageFiles");
        }
        break;
    case EDITORSTAT_SYNCHRONIZED: {
        (void)outputLog("[i] Synchronized\n");
        (void)outputLog("[i] Started to Synchronize Scenes and Libraries\n");
        (void)WMSG::requestWarningMessage("WMID_EDITOR_CONNECTED");
        for (unsigned int i = 0; i < TavrinSyncDirectories::DIR_NUM; ++i) {
            (void)m_pUnit->startVDirSync(i, m_SyncDirection);
        }
        // Meters start only in this state; disconnected() finalizes the client again.
        const std::string local = interfaceAddress();
        (void)m_MeterClient.initialize(this, this, local.c_str(), m_MeterSender, "ZQ");
        break;
    }
    default:
        break;
    }
    return 0;
}

// ---- messages, events, timer ----

int TavrinClientSyncThread::onReceiveMessage(const TMS::AbstractMessage& message)
{
    const int result = TavrinAppThread::onReceiveMessage(message);
    // The base class has seen the message first, and its result is the one returned. Commands are
    // taken only in normal run mode, so a client stopped by a change of run mode is not started
    // again by a late message.
    if (m_runMode == RUNMODE_NORMAL && message.messageId() == 0 &&
        message.messageType() == TMS::MESSAGE_TYPE_USER) {
        (void)handleCommand(textOf(message, "CommandName"), message);
    }
    return result;
}

unsigned int TavrinClientSyncThread::handleCommand(const std::string& command, const TMS::AbstractMessage& message)
{
    if (command == "SetInterface") {
        (void)stopClient(true);
        // textOf makes an empty string of a missing name, and startClient would accept that on a
        // machine with one interface. Passing null keeps a message without "Interface" a failure.
        // The old client has been stopped by then either way.
        const std::string name = textOf(message, "Interface");
        return startClient(message.data("Interface").toString() != nullptr ? name.c_str() : nullptr);
    }
    if (command == "Connect") {
        const std::string address = textOf(message, "TargetIP");
        // Anything but the exact text "ClientToServer", a missing value included, means that the
        // console's data is taken over.
        const unsigned int direction = textOf(message, "Direction") == "ClientToServer"
                                           ? unsigned(ComControl::SyncDirection_ClientToServer)
                                           : unsigned(ComControl::SyncDirection_ServerToClient);
        const unsigned int result =
            connect(message.data("TargetIP").toString() != nullptr ? address.c_str() : nullptr, direction);
        // A refused "Connect" leaves the password of the link being made.
        if (!failed(result)) {
            m_Password = message.data("Password");
        }
        return result;
    }
    if (command == "Disconnect") {
        return disconnect();
    }
    if (command == "Re:PrepareToSync") {
        // This command follows the "PrepareToSync" that checkConsole sends to "DeviceControl". It
        // may come after the link has gone, and then must not move the state on.
        return m_pUnit != nullptr && m_pUnit->isConnected() ? changeConnectStatus(EDITORSTAT_PREPARE_TO_SYNC)
                                                            : kFailed;
    }
    if (command == "ChangeIPAddress") {
        // Changes on interfaces other than the one in use leave the client alone.
        if (textOf(message, "Interface") != m_Interface || m_productState != 1) {
            return kFailed;
        }
        const std::string action = textOf(message, "Action");
        // Both actions stop the client, as the unit is bound to the address it was started with.
        // "Add" starts it again on the address the interface has now; "Delete" leaves it stopped.
        if (action == "Delete" || action == "Add") {
            // A copy is needed: startClient clears m_Interface before it compares names, so a
            // pointer into m_Interface would no longer hold the name.
            const std::string name = m_Interface;
            (void)stopClient(false);
            if (action == "Add") {
                return startClient(name.c_str());
            }
        }
        return 0;
    }
    // The commands above do without a unit or check for it themselves. Those below need one, and
    // LibSync uses the pointer directly.
    if (m_pUnit == nullptr) {
        return kFailed;
    }
    std::string key, args;
    if (command == "LibSync") {
        const bool on = textOf(message, "Switch") == "On";
        unsigned int result = 0;
        // Switches only the folders with index 2 and 3; the others go on as they were. Switching
        // on uses the direction of the present link.
        for (unsigned int i = 2; i < 4; ++i) {
            result |= on ? m_pUnit->startVDirSync(i, m_SyncDirection) : m_pUnit->stopVDirSync(i);
        }
        return result;
    }
    if (command == "Scene") {
        if (textOf(message, "Operation") == "Recall" && textOf(message, "Status") == "Start") {
            // The maker fills key and args while the arguments are being evaluated. That is sound
            // because sendMadeEvent takes both by reference and reads them only once the maker has
            // returned.
            return sendMadeEvent(TavrinEventMaker::recallSceneEvent(key, args, textOf(message, "NumberString")), key,
                                 args);
        }
        return 0;
    }
    if (command == "Transport") {
        return sendMadeEvent(TavrinEventMaker::transportEvent(key, args, textOf(message, "Operation"),
                                                              textOf(message, "FileName"),
                                                              textOf(message, "NumberString")),
                             key, args);
    }
    if (command == "PlayList") {
        const std::string operation = textOf(message, "Operation");
        // Each known operation leaves its maker's result here for the one sendMadeEvent below. An
        // unknown operation returns 0 and sends nothing.
        unsigned int made = 0;
        if (operation == "Sort") {
            made = TavrinEventMaker::playListSortEvent(key, args, textOf(message, "ModeName"),
                                                       textOf(message, "Direction"));
        } else if (operation == "Mark") {
            made = TavrinEventMaker::playListMarkEvent(key, args, textOf(message, "Kind"),
                                                       textOf(message, "FileName"), textOf(message, "NumberString"));
        } else if (operation == "ChangeDirectory") {
            made = TavrinEventMaker::playListChangeDirectoryEvent(key, args, textOf(message, "DirName"),
                                                                  textOf(message, "NumberString"));
        } else {
            return 0;
        }
        return sendMadeEvent(made, key, args);
    }
    return 0;
}

// An event whose text the maker refused is not sent: what it kept of the
// text would reach the console as another command.
unsigned int TavrinClientSyncThread::sendMadeEvent(unsigned int made, const std::string& key,
                                                   const std::string& args)
{
    if (failed(made)) {
        J_DEVICELOG("[E] TavrinClientSyncThread::sendMadeEvent - %s does not fit its fields, not sent\n",
                    key.c_str());
        return made;
    }
    return sendLinkEvent(key, args);
}

unsigned int TavrinClientSyncThread::sendLinkEvent(const std::string& key, const std::string& args)
{
    // The empty key matters to callers that ignore the maker's result, such as the keep-alive: if
    // the maker wrote no key, nothing is sent.
    if (m_pUnit == nullptr || key.empty()) {
        return kFailed;
    }
    return m_pUnit->sendEvent(0, 0, key.c_str(), args.c_str());
}

unsigned int TavrinClientSyncThread::onReceiveLocalEvent(unsigned int eventId)
{
    switch (eventId) {
    case EVENT_WAKEUP:
        return m_pUnit != nullptr ? m_pUnit->runCallback() : kFailed;
    case EVENT_METER: {
        // The switch is read before each receive, so a change made by the user already applies to
        // the packets taken next.
        MMSFUNC::MMSAddress peakHold(&m_Fields, MMSFUNC::FieldCollectionForZQ::FIELD_SETUP, nullptr,
                                     "Meter/PeakHold/On");
        JVariant on;
        (void)peakHold.getValue(on);
        (void)TavrinMeterPool::getInstance().setPeakHold(on.toUInt32() != 0);
        // An EVENT_METER posted before the link ended may be handled after disconnected() has
        // finalized the client; it then ends here.
        return m_MeterClient.isInitialized() ? m_MeterClient.receive() : kFailed;
    }
    case EVENT_UNIT_STATE:
        return runSyncOperation();
    default:
        return 0;
    }
}

unsigned int TavrinClientSyncThread::onChangeMMSParam()
{
    if (m_pUnit == nullptr) {
        return kFailed;
    }
    // Only a change of the channel is looked at: the synchronisers clear
    // its mark after this, when they send it.
    const bool changed = m_EditorState == EDITORSTAT_SYNCHRONIZED &&
                         m_SelectedChAddress.isChanged(0, getTaskId() + kSubscriberOffset);
    const unsigned int selected = changed ? sendSelectedChannel(false) : 0u;
    return (selected | m_pUnit->notifyPrmChanged()) & kFailed;
}

// On entering the synchronized state the console learns the editor's
// channel while the switch is on. Afterwards each change made here goes out
// while the switch is on; a channel the console (or another link) chose,
// written with a factor of 0xE0 or more, is not sent back. A send the event
// port refused is tried again until it goes, the switch is turned off or
// the console chooses another channel.
unsigned int TavrinClientSyncThread::sendSelectedChannel(bool entering)
{
    JVariant on, selected;
    unsigned char factor = 0;
    if (failed(m_SyncSelectedChAddress.getValue(on)) || failed(m_SelectedChAddress.getValue(selected, &factor))) {
        J_DEVICELOG("[E] TavrinClientSyncThread::sendSelectedChannel - cannot read the selected channel!\n");
        m_SelectedChPending = false;
        return kFailed;
    }
    const unsigned int channel = selected.toUInt32();
    // With 4 seen and 7 chosen here, 7 becomes the seen channel and is pending. If the send is
    // refused, the next tick finds 7 unchanged, leaves the mark alone and tries again. If the
    // console then chooses 9 with factor 0xE0, 9 is seen and the mark is dropped.
    if (entering || channel != m_SeenSelectedCh) {
        m_SeenSelectedCh = channel;
        m_SelectedChPending = entering || factor < 0xE0;
    }
    // The channel has been noted as seen above, so turning the switch on again later does not send
    // a choice made while it was off.
    if (on.toUInt32() == 0) {
        m_SelectedChPending = false;
    }
    if (!m_SelectedChPending) {
        return 0;
    }
    std::string key, args;
    const unsigned int made = TavrinEventMaker::changeSelectedChEvent(key, args, channel);
    // The same channel would be refused on each tick, so the mark is dropped and the failure is
    // logged once by sendMadeEvent.
    if (failed(made)) {
        m_SelectedChPending = false;
    }
    const unsigned int result = sendMadeEvent(made, key, args);
    if (!failed(result)) {
        m_SelectedChPending = false;
    }
    return result;
}

int TavrinClientSyncThread::onTimer(unsigned int timerId, unsigned int count)
{
    const int result = TavrinAppThread::onTimer(timerId, count);
    if (timerId != TIMER_LINK || m_pUnit == nullptr) {
        return result;
    }
    (void)m_pUnit->periodicHandle(kPeriodMs);
    if (m_pUnit->isConnected()) {
        // The unit's times before the count: with nothing received yet its
        // time is the count of its own read, and a count read first would
        // lie before it whenever the millisecond turned in between (a
        // preempted thread), making a new link look silent for weeks.
        const unsigned int received = m_pUnit->lastReceivedTime();
        const unsigned int sent = m_pUnit->lastSentTime();
        const unsigned int now = get1msCount();
        // Unsigned subtraction stays right when the counter wraps: received at 0xFFFFFFF0 and now
        // at 5 give 21 ms. Silence is tested first, so a link that has gone quiet is closed and
        // gets no keep-alive.
        if (now - received >= kSilenceMs) {
            (void)disconnect();
        } else if (now - sent >= kKeepAliveMs) {
            // Sent only after kKeepAliveMs without other traffic from here, as each event that
            // goes out renews the unit's sent time.
            std::string key, args;
            (void)TavrinEventMaker::keepAliveEvent(key, args);
            (void)sendLinkEvent(key, args);
        }
    }
    if (m_pUnit != nullptr && m_EditorState == EDITORSTAT_SYNCHRONIZED && m_SelectedChPending) {
        (void)sendSelectedChannel(false);
    }
    (void)refreshFileSyncStatus();
    return result;
}

unsigned int TavrinClientSyncThread::onChangeMMSStatus(MMSSTAT state)
{
    // The facades are built before registMms, which hands them to the unit. The sum getTaskId() +
    // kSubscriberOffset must stay the same as in onChangeMMSParam, which asks with it whether the
    // channel has changed.
    if (state == MMSSTAT_READY) {
        (void)m_facadeCollection.buildFacade(true, 1, getTaskId() + kSubscriberOffset, true);
        (void)registMms();
        (void)m_SyncSelectedChAddress.setAddress(&m_Fields, MMSFUNC::FieldCollectionForZQ::FIELD_STATICSETUP, nullptr,
                                                 "Editor/Synchronize/SyncSelectedCH/EditorToConsole");
        (void)m_SelectedChAddress.setAddress(&m_Fields, 15, nullptr, "Common/SelectedCH");
    } else if (state == MMSSTAT_RELEASING) {
        (void)m_SyncSelectedChAddress.clear();
        (void)m_SelectedChAddress.clear();
        (void)m_facadeCollection.releaseFacade();
    }
    return 0;
}

unsigned int TavrinClientSyncThread::onChangeRunMode(RUNMODE mode)
{
    // Returning to normal mode starts nothing here: the client comes back with the next
    // "SetInterface", or with an address added to its interface.
    if (mode != RUNMODE_NORMAL) {
        (void)stopClient(false);
    }
    return 0;
}

// ---- the synchronisation run ----

bool TavrinClientSyncThread::isMMSSynchronized(bool firstOnly)
{
    if (m_pUnit == nullptr) {
        return false;
    }
    for (unsigned int i = 0; i < TavrinFacadeCollection::getFacadeNum(); ++i) {
        const TavrinMMSConfig* config = getMMSConfig(i);
        if (config == nullptr) {
            continue;
        }
        const unsigned int mode = config->syncMode;
        // The range 2 to 4 must match the modes that onStateEntered gives a direction. A mode
        // counted here but not requested there would keep the link waiting in
        // EDITORSTAT_SYNC_MEMORIES.
        const bool considered = firstOnly ? mode == 1 : (mode >= 2 && mode <= 4);
        if (!considered) {
            continue;
        }
        ComControl::MMSSyncStatus status = ComControl::MMSSyncStatus_NotSynchronized;
        // A status that cannot be read counts as not synchronized, so the run waits for the next
        // unit state change. If no field is considered at all, the answer is true.
        if (failed(m_pUnit->mmsSyncStatus(i, &status)) || status != ComControl::MMSSyncStatus_Synchronized) {
            return false;
        }
    }
    return true;
}

unsigned int TavrinClientSyncThread::checkConsole()
{
    MMSFUNC::MMSAddress version(&m_Fields, MMSFUNC::FieldCollectionForZQ::FIELD_PROPERTY, nullptr,
                                "Specification/Unit/ProtocolVersion");
    JVariant value;
    (void)version.getValue(value);
    const char* versionText = value.toString();
    const bool versionOk = versionText != nullptr && std::strcmp(versionText, kProtocolVersion) == 0;

    MMSFUNC::MMSAddress clientType(&m_Fields, MMSFUNC::FieldCollectionForZQ::FIELD_PROPERTY, nullptr,
                                   "Status/CommSession/ClientType");
    // This editor reports its own type only on entering EDITORSTAT_PREPARE_TO_SYNC, which comes
    // after this check, so an "Editor" found here belongs to another link. The search ends at the
    // first one.
    bool otherEditor = false;
    const unsigned int links = clientType.getChNum(1);
    for (unsigned int ch = 0; ch < links && !otherEditor; ++ch) {
        JVariant type;
        (void)clientType.setCh(1, ch);
        (void)clientType.getValue(type);
        const char* text = type.toString();
        otherEditor = text != nullptr && std::strcmp(text, "Editor") == 0;
    }

    MMSFUNC::MMSAddress password(&m_Fields, MMSFUNC::FieldCollectionForZQ::FIELD_PROPERTY, nullptr,
                                 "UserAccount/Unit/Password");
    JVariant console;
    (void)password.getValue(console);
    // isValid() comes first, so that a password that was not set cannot match a console value that
    // is not set either.
    const bool passwordOk = m_Password.isValid() && m_Password == console;
    console = JVariant();

    // Passing the check does not change the state: that waits for "Re:PrepareToSync" to come back
    // to handleCommand.
    if (versionOk && !otherEditor && passwordOk) {
        TMS::AbstractMessage request;
        (void)request.initialize(TMS::MESSAGE_TYPE_USER, 0);
        (void)request.addData("CommandName", "PrepareToSync");
        (void)request.addData("UnitId", 0);
        (void)request.addData("SyncDirection",
                              m_SyncDirection == ComControl::SyncDirection_ClientToServer ? "ClientToServer"
                                                                                          : "ServerToClient");
        (void)request.sendWithWaiting("DeviceControl");
        return 0;
    }
    (void)waitMs(500);
    (void)disconnect();
    // One reason is reported, in this order: another editor, the password, then the version. A
    // console with both another version and another password is thus reported as "WrongPassword".
    // The flags were worked out before disconnect(), which may clear the password field they came
    // from.
    if (otherEditor) {
        tell("GUIBridge", "Disconnected", "Reason", "OtherEditorConnected");
    } else if (!passwordOk) {
        tell("GUIBridge", "Disconnected", "Reason", "WrongPassword");
    } else {
        (void)WMSG::requestWarningMessage("WMID_EDITOR_REFUSED");
    }
    return 0;
}

unsigned int TavrinClientSyncThread::runSyncOperation()
{
    if (m_pUnit == nullptr) {
        return kFailed;
    }
    // Runs on each unit state change. States that wait for a message or a console event instead,
    // such as EDITORSTAT_PREPARE_TO_SYNC, have nothing to do here.
    switch (m_EditorState) {
    case EDITORSTAT_SYNC_TEMPORARILY:
        return isMMSSynchronized(true) ? checkConsole() : 0;
    case EDITORSTAT_SYNC_MEMORIES:
        // The state changes before the channel is sent, because onTimer repeats a refused send
        // only in EDITORSTAT_SYNCHRONIZED.
        if (isMMSSynchronized(false)) {
            (void)changeConnectStatus(EDITORSTAT_SYNCHRONIZED);
            (void)sendSelectedChannel(true);
        }
        return 0;
    case EDITORSTAT_SYNCHRONIZED:
        return refreshFileSyncStatus();
    default:
        return 0;
    }
}

unsigned int TavrinClientSyncThread::refreshFileSyncStatus()
{
    if (m_pUnit == nullptr) {
        return kFailed;
    }
    SyncStatusInfo fresh;
    for (unsigned int k = 0; k < SyncStatusInfo::DIR_NUM; ++k) {
        (void)m_pUnit->getVDirSyncRequestedFileNum(&fresh.dirs[k].initSyncNum, &fresh.dirs[k].requestedNum, k);
    }
    // Runs on every link tick as well as on unit state changes, so unchanged counts must stop here
    // or the console would get the same event each time.
    if (fresh == m_SyncStatus) {
        return 0;
    }
    (void)fresh.setToMMS(0, false);
    std::string key, args;
    (void)TavrinEventMaker::notifySyncStatus(key, args, fresh);
    // Counts that could not go on a live link are tried again on the next
    // tick; without a link there is nobody to tell.
    if (!failed(sendLinkEvent(key, args)) || !m_pUnit->isConnected()) {
        m_SyncStatus = fresh;
    }
    return 0;
}

// ---- callbacks ----

unsigned int TavrinClientSyncThread::connected(int)
{
    (void)m_facadeCollection.clearAllDirty();
    // disconnected() sets the direction back to 0, so a report that comes after the attempt was
    // ended starts no synchronisation.
    if (m_pUnit == nullptr || (m_SyncDirection != ComControl::SyncDirection_ClientToServer &&
                               m_SyncDirection != ComControl::SyncDirection_ServerToClient)) {
        return kFailed;
    }
    return changeConnectStatus(EDITORSTAT_SYNC_TEMPORARILY);
}

unsigned int TavrinClientSyncThread::connectFailed(int unitId)
{
    // The unit follows with disconnected: the steps run once.
    (void)outputLog("[i] connectFailed - UnitId = %d\n", unitId);
    return 0;
}

// The meter client is finalized before the pool is cleared, so that no further packet fills the
// pool again.
unsigned int TavrinClientSyncThread::disconnected(int unitId)
{
    (void)outputLog("[i] disconnected - UnitId = %d\n", unitId);
    (void)m_MeterClient.finalize();
    (void)TavrinMeterPool::getInstance().clearAllData();
    (void)changeConnectStatus(EDITORSTAT_OFFLINE);
    // Kept for the test near the end, as the member is reset here. If this method runs again for
    // the same link it finds 0 and does not ask for "ListCompensation" twice.
    const unsigned int direction = m_SyncDirection;
    m_SyncDirection = 0;
    const SyncStatusInfo none;
    (void)none.setToMMS(static_cast<unsigned int>(unitId), false);
    (void)none.setToMMS(static_cast<unsigned int>(unitId), true);
    // The next link compares its first file counts with these fresh ones, not with what the last
    // console was told.
    m_SyncStatus = none;
    // The console's password hash came with its configuration: it does not
    // outlive the link.
    MMSFUNC::MMSAddress password(&m_Fields, MMSFUNC::FieldCollectionForZQ::FIELD_PROPERTY, nullptr,
                                 "UserAccount/Unit/Password");
    (void)password.setValueStr("");
    wipePassword();
    m_SelectedChPending = false;
    if (direction == ComControl::SyncDirection_ServerToClient) {
        tell("DeviceControl", "Scene", "Operation", "ListCompensation");
    }
    (void)WMSG::requestWarningMessage("WMID_EDITOR_DISCONNECTED");
    return 0;
}

// Only posts an event: runSyncOperation can wait and can disconnect the very unit that is calling,
// so it is run later from onReceiveLocalEvent.
unsigned int TavrinClientSyncThread::unitStateChanged(int)
{
    return static_cast<unsigned int>(sendEvent(EVENT_UNIT_STATE));
}

// The unit's pending work is done by runCallback when this event is handled, not inside the call.
unsigned int TavrinClientSyncThread::wakeup(unsigned short, VCOM::IVCom&)
{
    return static_cast<unsigned int>(sendEvent(EVENT_WAKEUP));
}

unsigned int TavrinClientSyncThread::onJSDPCallback()
{
    return static_cast<unsigned int>(sendEvent(EVENT_JSDP));
}

// The packet is left with the meter client until EVENT_METER calls receive().
unsigned int TavrinClientSyncThread::onReceivedMeterPacket(JMDP::JMDPClient&)
{
    return static_cast<unsigned int>(sendEvent(EVENT_METER));
}

void TavrinClientSyncThread::onChangeIPAddress(const char* interfaceName, unsigned int flags)
{
    if (interfaceName == nullptr) {
        return;
    }
    // Sent to this thread itself, so the client is stopped and started in handleCommand and not
    // inside the watcher's call.
    TMS::AbstractMessage message;
    (void)message.initialize(TMS::MESSAGE_TYPE_USER, 0);
    (void)message.addData("CommandName", "ChangeIPAddress");
    (void)message.addData("Interface", interfaceName);
    // Bit 0 wins when both are set: flags of 3 give "Add", which stops the old client before
    // starting the new one anyway. With neither bit the message has no "Action" and the handler
    // changes nothing.
    if ((flags & 1u) != 0) {
        (void)message.addData("Action", "Add");
    } else if ((flags & 2u) != 0) {
        (void)message.addData("Action", "Delete");
    }
    (void)message.sendWithWaiting(*this);
}

// ---- console events and meters ----

unsigned int TavrinClientSyncThread::execute(unsigned int tag, const char* key, const char* value)
{
    if (key == nullptr) {
        return kFailed;
    }
    typedef unsigned int (*Flagged)(unsigned int, const char*, bool);
    typedef unsigned int (*Plain)(unsigned int, const char*);
    // A row must fill exactly one of the two pointers. The loop calls the flagged one if it is
    // there and otherwise the plain one without a check, so a row with neither would call through
    // null.
    static const struct {
        const char* key;
        Flagged flagged;
        Plain plain;
    } kHandlers[] = {
        {"KeepAlive", &TavrinEventExecutor::keepAlive, nullptr},
        {"ChangeSelectedCH", &TavrinEventExecutor::changeSelectedCh, nullptr},
        {"NotifySyncStatus", &TavrinEventExecutor::notifySyncStatus, nullptr},
        {"onRecalledScene", nullptr, &TavrinEventExecutor::onRecalledScene},
        {"onSetWarningMessage", nullptr, &TavrinEventExecutor::onSetWarningMessage},
    };
    if (std::strcmp(key, "onSetClientType") == 0) {
        (void)changeConnectStatus(EDITORSTAT_SYNC_MEMORIES);
        return kFailed;
    }
    for (const auto& row : kHandlers) {
        if (std::strcmp(key, row.key) == 0) {
            return row.flagged != nullptr ? row.flagged(tag, value, true) : row.plain(tag, value);
        }
    }
    return kFailed;
}

unsigned int TavrinClientSyncThread::decodeMeterPacket(const JMDP::MeterDataBlockHeader& header,
                                                       const unsigned char* data, unsigned int size)
{
    const unsigned int category = header.getMeterId().getId1();
    // Checked before the pool is asked anything about the category.
    if (category >= 80) {
        return kFailed;
    }
    TavrinMeterPool& pool = TavrinMeterPool::getInstance();
    // Stays false for an unknown format, so such a packet is refused instead of being stored under
    // a guess.
    bool store = false;
    bool hold = false;
    // The packet's format must agree with the kind of its category: a METERFORMAT_GR packet for a
    // category the pool does not list as GR is refused. Hold values also need a category that
    // keeps hold data.
    switch (header.getDataFormat()) {
    case JMDP::METERFORMAT_LEVEL:
        store = pool.isLevel(category);
        break;
    case JMDP::METERFORMAT_LEVEL_HOLD:
        store = pool.isLevel(category) && pool.hasHoldData(category);
        hold = true;
        break;
    case JMDP::METERFORMAT_GR:
        store = pool.isGR(category);
        break;
    default:
        break;
    }
    if (!store) {
        return kFailed;
    }
    const unsigned int result = pool.setDataList(category, header.getStartPos(), data, size, hold);
    return failed(result) ? kFailed : 0;
}

}  // namespace TAVRIN
