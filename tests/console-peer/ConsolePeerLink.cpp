/*
 * Runs the console end of an editor link on one application thread. Once the parameter tree is
 * ready, the facades are built, the properties preset and the unit's ports registered before
 * listening starts. Socket wake-ups and sent meters are turned into local events, so the link
 * service and the meter server run from this thread's own handlers. Frames for the bank folders
 * pass through the holdable ports that are put in front of their components when a link comes up.
 * A 50 ms timer drives the periodic work and polls the command files, while the silent flag keeps
 * wake-ups, ticks and parameter changes from the link service.
 */
#include "ConsolePeerLink.h"

#include "MMSFunc/mmsf_ISceneList.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TMS/AbstractMessage.h"
#include "TavrinCore/TavrinDeviceControlThread.h"
#include "TavrinCore/TavrinEventExecutor.h"
#include "TavrinCore/TavrinEventMaker.h"
#include "TavrinCore/TavrinMMSConfig.h"
#include "TavrinJSDP/TavrinJSDPListener.h"
#include "TavrinJSDP/TavrinJSDPResponder.h"
#include "comctrl/Core/comctrl_ESP.h"
#include "comctrl/Core/comctrl_MmsSynchronizerProtocol.h"
#include "comctrl/Core/comctrl_UnitComponent.h"
#include "devctrl/devctrl_IFacade.h"
#include "vsock/vsock.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace consolepeer {

namespace {

// The top bit marks a failure, so results can be ORed together and tested once: 0 | 0x80000003
// still has it set, while a plain non-zero code such as 1 does not count as failed.
const unsigned int kFailed = 0x80000000u;
const unsigned short kLinkPort = 50368;

// Two lower-case digits per byte, leading zero kept, so a 16-byte digest gives 32 characters.
std::string hex(const unsigned char* bytes, size_t count)
{
    std::string text;
    // Two digits and the terminating zero.
    char two[3];
    for (size_t i = 0; i < count; ++i) {
        std::snprintf(two, sizeof(two), "%02x", bytes[i]);
        text += two;
    }
    return text;
}

// Splits at runs of white space, so an empty or blank line gives no words and an argument cannot
// hold a space. In "settext 15 Name two words" the last word is taken for a level=channel pair,
// has no '=' and ends in "error" before anything is written.
std::vector<std::string> words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> out;
    std::string word;
    while (in >> word) {
        out.push_back(word);
    }
    return out;
}

}  // namespace

// ---- a port the tests can hold ----

void HeldPort::attach(ComControl::UnitComponent* component)
{
    // May be null when the port has no component: event() then refuses with 0x80000003 and
    // release() asks for no turn.
    m_pComponent = component;
    m_Frames.clear();
}

void HeldPort::release()
{
    // Delivers nothing itself. It only asks for a send turn, in which event() hands over the first
    // kept frame; with an empty queue there is nothing to ask for.
    m_Holding = false;
    if (!m_Frames.empty() && m_pComponent != nullptr) {
        (void)m_pComponent->writeRequest();
    }
}

// A call with a payload is an arriving frame, a call without one is a send turn. With A and B
// kept, the first turn after the release delivers A, the second B, and the third goes to the
// component as an ordinary turn. A frame C that arrives in between is queued behind B.
unsigned int HeldPort::event(unsigned char* output, unsigned int capacity, unsigned int* outputLength,
                             const unsigned char* payload, unsigned int payloadLength, unsigned char* flags)
{
    if (m_pComponent == nullptr || flags == nullptr || outputLength == nullptr) {
        return 0x80000003u;
    }
    if (payload != nullptr) {
        // Both conditions are needed: after a release, frames may still be queued, and a new one
        // passed straight on would overtake them.
        if (!m_Holding && m_Frames.empty()) {
            return m_pComponent->event(output, capacity, outputLength, payload, payloadLength, flags);
        }
        // Behind the held ones, in order.
        m_Frames.emplace_back(payload, payload + payloadLength);
        *outputLength = 0;
        *flags = m_Holding ? 0 : ComControl::kPortFlagMore;
        // The frame counts as taken, with no answer bytes yet. Another turn is asked for only when
        // not holding, as a turn during a hold takes nothing from the queue.
        return 0;
    }
    // A hold stops only incoming frames: on a send turn the component can still produce output of
    // its own.
    if (m_Holding || m_Frames.empty()) {
        return m_pComponent->event(output, capacity, outputLength, payload, payloadLength, flags);
    }
    // A send turn after the release: the next kept frame, its answer written now.
    const std::vector<unsigned char> frame = m_Frames.front();
    const unsigned int result = m_pComponent->event(output, capacity, outputLength, frame.data(),
                                                    static_cast<unsigned int>(frame.size()), flags);
    if (result == 0x80000001u) {
        return result;  // no room: the same frame at the next turn
    }
    // Any result but 0x80000001 uses the frame up, failures included, so a refused frame does not
    // block those behind it. The flag is set even after the last frame; the extra turn then finds
    // the queue empty and goes to the component.
    m_Frames.pop_front();
    *flags |= ComControl::kPortFlagMore;
    return result;
}

// Four of the flags mark steps that are done later: m_Listening in onChangeMMSStatus(), m_Metering
// in connected(), m_Announced and m_Looking in onTimer().
ConsolePeerLink::ConsolePeerLink(const Options& options)
    : TAVRIN::TavrinAppThread(16), m_Options(options), m_Listening(false), m_Silent(false), m_HeardWhileSilent(0), m_NextCommand(0), m_KeepAlives(0), m_Announced(false), m_Looking(false),
      m_Meters("239.192.0.164", 50240), m_Metering(false)
{
}

ConsolePeerLink::~ConsolePeerLink()
{
    // The watcher is also stopped on release of the tree and in onFinalize(); this covers an
    // object destroyed without either, so stop() has to bear repeated calls.
    m_Arrivals.stop();
}

// Discovery does not decide the start: its results are dropped and only the base class's result is
// returned. The services set up here are taken later, when refresh() succeeds in onTimer().
int ConsolePeerLink::onInitialize(const TMS::DataMap& dataMap)
{
    (void)m_Directories.initialize();
    // No GUI on this console: the product is ready with its tree.
    (void)setSysParam("GUIState", 0, JVariant(1));
    (void)flushSysParam();
    TAVRIN::TavrinJSDPResponder& responder = TAVRIN::TavrinJSDPResponder::getInstance();
    // The first octet 0x02 marks a locally administered unicast address, which stays out of the
    // range that manufacturers are assigned.
    const unsigned char mac[6] = {0x02, 0x5a, 0x51, 0x00, 0x00, 0x02};
    if (responder.initialize("Jolvar Corporation", m_Options.model.c_str(), nullptr) == 0) {
        (void)responder.setMACAddress(mac, sizeof(mac));
        (void)responder.setIPAddress(m_Options.address.c_str(), "255.255.255.0");
        (void)responder.setHostName("ConsolePeer");
        (void)responder.addService("_jvqx-zq", m_Options.interfaceName.c_str());
    }
    // The console also looks for SCP units (the remote racks' role) on the
    // same engine and discovery port as its own announcements.
    TAVRIN::TavrinJSDPListener& listener = TAVRIN::TavrinJSDPListener::getInstance();
    if (listener.initialize("Jolvar Corporation", m_Options.model.c_str(), nullptr) == 0) {
        (void)listener.setMACAddress(mac, sizeof(mac));
        (void)listener.setIPAddress(m_Options.address.c_str(), "255.255.255.0");
        (void)listener.setHostName("ConsolePeer");
        (void)listener.addService("_jvq-scp", m_Options.interfaceName.c_str());
    }
    return TavrinAppThread::onInitialize(dataMap);
}

int ConsolePeerLink::onFinalize()
{
    // The watcher, the meters and the link end before the base class finalises, because wakeup()
    // and onSentMeterPacket() post events to this thread.
    m_Arrivals.stop();
    (void)m_Meters.finalize();
    (void)m_Service.disconnect();
    (void)TAVRIN::TavrinJSDPListener::getInstance().stop();
    (void)TAVRIN::TavrinJSDPListener::getInstance().finalize();
    (void)TAVRIN::TavrinJSDPResponder::getInstance().finalize();
    return TavrinAppThread::onFinalize();
}

// Runs after the facades are built and before startLink(), so the first client to connect already
// finds the version and the password in place.
void ConsolePeerLink::presetProperty()
{
    MMSFUNC::MMSAddress version(&m_Fields, MMSFUNC::FieldCollectionForZQ::FIELD_PROPERTY, nullptr,
                                "Specification/Unit/ProtocolVersion");
    (void)version.setValueStr(m_Options.version.c_str());
    MMSFUNC::MMSAddress password(&m_Fields, MMSFUNC::FieldCollectionForZQ::FIELD_PROPERTY, nullptr,
                                 "UserAccount/Unit/Password");
    (void)password.setValueStr(m_Options.password.c_str());
    // Fills the client type of link 1, the same node that disconnected() empties for a link that
    // ended, so that seat looks taken from the start.
    if (m_Options.otherEditor) {
        MMSFUNC::MMSAddress clientType(&m_Fields, MMSFUNC::FieldCollectionForZQ::FIELD_PROPERTY, nullptr,
                                       "Status/CommSession/ClientType");
        (void)clientType.setCh(1, 1);
        (void)clientType.setValueStr("Editor");
    }
}

unsigned int ConsolePeerLink::onChangeMMSStatus(TAVRIN::MMSSTAT state)
{
    if (state == TAVRIN::MMSSTAT_READY) {
        (void)m_facadeCollection.buildFacade(true, 1, getTaskId() + 0x10000u, true);
        presetProperty();
        (void)timers().addTimer(TIMER_LINK, kPeriodMs, false, *this);
        (void)timers().getTimer(TIMER_LINK).start();
        // m_Listening keeps a repeated ready state from starting the link twice. If startLink()
        // fails it stays false, and the next ready state tries again.
        if (!m_Listening && startLink() == 0) {
            m_Listening = true;
            std::printf("console peer listening on %s:%u\n", m_Options.address.c_str(), kLinkPort);
            // Standard output is buffered in blocks when it goes to a pipe or a file; without the
            // flush a waiting reader would not see the line yet.
            std::fflush(stdout);
            if (!m_Options.arrivals.empty()) {
                // Channels count from zero here: 3 is input 4.
                m_Arrivals.start(m_Options.arrivals, 3);
            }
        }
    } else if (state == TAVRIN::MMSSTAT_RELEASING) {
        // The watcher and the link go first, as the unit was given these facades in startLink()
        // and they are released right after.
        m_Arrivals.stop();
        (void)m_Service.disconnect();
        (void)m_facadeCollection.releaseFacade();
    }
    return 0;
}

// Runs through all the steps even if one fails and gathers their results by OR, so the message
// shows the combined code. Only the failure bit is returned: 0 means the link is listening.
unsigned int ConsolePeerLink::startLink()
{
    const unsigned int facades = TAVRIN::TavrinFacadeCollection::getFacadeNum();
    // The unit gets one event port, one port per facade and two per bank folder. connected()
    // relies on this order to find them.
    unsigned int result =
        m_Unit.initialize(0, 1, facades, 0, TAVRIN::TavrinSyncDirectories::DIR_NUM, this, 0x100000);
    result |= m_Unit.setEventPortName(0, "EVT");
    result |= m_Unit.registEventExecutor(0, "Event", this, kTag);
    for (unsigned int i = 0; i < facades; ++i) {
        const TAVRIN::TavrinMMSConfig* config = TAVRIN::getMMSConfig(i);
        // A configuration without a port name gets an empty one rather than a null pointer.
        result |= m_Unit.setMmsPortName(i, config->portName != nullptr ? config->portName : "");
        // Without a facade the port is named but no parameters are registered on it.
        if (DeviceControl::IFacade* facade = m_facadeCollection.getFacade(i)) {
            result |= m_Unit.registMms(i, TAVRIN::TavrinFacadeCollection::getFacadeName(i), facade,
                                       m_facadeCollection.getCommFilter(i), m_facadeCollection.getCommFilterSize(i),
                                       kTag);
        }
    }
    result |= m_Directories.registerOn(m_Unit);
    result |= m_Service.initialize(&m_Unit, 1, *this);
    // Comes last, so no client can connect before the ports and their handlers are registered.
    result |= m_Service.listen(m_Options.address.c_str(), kLinkPort);
    if ((result & kFailed) != 0) {
        std::fprintf(stderr, "console peer: the link cannot start (%08x)\n", result);
    }
    return result & kFailed;
}

// The base class handles the message first. The reply to PrepareToSync is then the moment to tell
// the editor its client type, provided a session still stands.
int ConsolePeerLink::onReceiveMessage(const TMS::AbstractMessage& message)
{
    const int result = TavrinAppThread::onReceiveMessage(message);
    const char* command = message.data("CommandName").toString();
    // The text is tested for null before the comparison, for messages that carry no command name.
    if (command != nullptr && std::strcmp(command, "Re:PrepareToSync") == 0 && m_Unit.isValidSession()) {
        std::string key, args;
        (void)TAVRIN::TavrinEventMaker::onSetClientType(key, args);
        (void)m_Unit.sendEvent(0, 0, key.c_str(), args.c_str());
    }
    return result;
}

// Parameter changes are not announced while the console is silent or not yet listening; 0 is
// returned then, as for a success.
unsigned int ConsolePeerLink::onChangeMMSParam()
{
    return m_Listening && !m_Silent ? m_Service.notifyPrmChanged() : 0;
}

unsigned int ConsolePeerLink::onReceiveLocalEvent(unsigned int eventId)
{
    if (eventId == EVENT_WAKEUP && m_Listening) {
        // The wake-up is used up without touching the link, only counted; "speak" later runs the
        // callback by hand to make up for it.
        if (m_Silent) {
            ++m_HeardWhileSilent;
            return 0;
        }
        return m_Service.runCallback();
    }
    // Each sent packet leads to the next run: onSentMeterPacket() posts this event, and the server
    // is told that the packet is out and may collect again.
    if (eventId == EVENT_METER_SENT && m_Metering) {
        return m_Meters.run(JMDP::JMDPServer::RUN_SENT | JMDP::JMDPServer::RUN_COLLECT);
    }
    return 0;
}

int ConsolePeerLink::onTimer(unsigned int timerId, unsigned int count)
{
    const int result = TavrinAppThread::onTimer(timerId, count);
    if (timerId == TIMER_LINK) {
        if (m_Metering && !m_Silent) {
            (void)m_Meters.run(JMDP::JMDPServer::RUN_COLLECT);
        }
        if (m_Listening && !m_Silent) {
            (void)m_Service.periodicHandle(kPeriodMs);
        }
        // The discovery engine takes the services once its task runs.
        if (!m_Announced) {
            // Tried at each tick until refresh() returns 0, then left alone. The listener below
            // works the same way.
            m_Announced = TAVRIN::TavrinJSDPResponder::getInstance().refresh() == 0;
        }
        if (!m_Looking) {
            m_Looking = TAVRIN::TavrinJSDPListener::getInstance().refresh() == 0;
        }
        // Outside the silent checks, since "speak" has to get through to a silent console. A
        // command waits about one 50 ms period at most while the thread is free.
        runCommands();
    }
    return result;
}

unsigned int ConsolePeerLink::connected(int unitId)
{
    // Every bank's ports pass through a port the tests can hold.
    const unsigned int firstBank = m_Unit.portCount() - 2 * TAVRIN::TavrinSyncDirectories::DIR_NUM;
    // The bank ports are the last ones of the unit, two per bank. With 4 banks and 20 ports the
    // first is 20 - 8 = 12, and side 1 of bank 1 is 12 + 2 + 1 = 15.
    for (unsigned int bank = 0; bank < TAVRIN::TavrinSyncDirectories::DIR_NUM; ++bank) {
        for (unsigned int side = 0; side < 2; ++side) {
            const unsigned int port = firstBank + 2 * bank + side;
            ComControl::UnitComponent* component = m_Unit.component(port);
            // The component is set before the port is registered as observer, so the first frame
            // already finds it. A null component is passed on too, which clears the one of the old
            // link.
            m_Held[bank][side].attach(component);
            if (component != nullptr && m_Unit.esp() != nullptr) {
                (void)m_Unit.esp()->registerVPortObserver(port, component->portname(), &m_Held[bank][side]);
            }
        }
    }
    if (!m_Options.arrivals.empty()) {
        // Behind the event port: configuration 0, Mixing.
        const unsigned int mixing = 1;
        ComControl::UnitComponent* component = m_Unit.component(mixing);
        m_Arrivals.attach(component);
        if (component != nullptr && m_Unit.esp() != nullptr) {
            (void)m_Unit.esp()->registerVPortObserver(mixing, component->portname(), &m_Arrivals);
        }
    }
    // Meters start with the first link and keep running across later ones. If any of the three
    // steps fails, the flag stays false and the next link tries again.
    if (!m_Metering) {
        // Its own sender id: the console's address, then zeros.
        netc_addr own{};
        (void)vsock_pton(NETC_AF_INET, m_Options.address.c_str(), &own);
        const JMDP::SendProductId sender(own.addr[0], own.addr[1], own.addr[2], own.addr[3], 0, 0, 0, 0);
        m_Metering = m_Meters.initialize(this, m_Options.address.c_str(), sender, "ZQ", 60) == 0 &&
                     m_Meters.startMeter(JMDP::MeterId(79, 0, 0), 100, 0, 1) == 0 &&
                     m_Meters.startMeter(JMDP::MeterId(80, 0, 0), 100, 0, 1) == 0;
    }
    std::printf("console peer: link %d up\n", unitId);
    std::fflush(stdout);
    return 0;
}

unsigned int ConsolePeerLink::connectFailed(int)
{
    return 0;
}

unsigned int ConsolePeerLink::disconnected(int unitId)
{
    // The link's seat is free again.
    MMSFUNC::MMSAddress clientType(&m_Fields, MMSFUNC::FieldCollectionForZQ::FIELD_PROPERTY, nullptr,
                                   "Status/CommSession/ClientType");
    (void)clientType.setCh(1, static_cast<unsigned int>(unitId));
    (void)clientType.setValueStr("");
    std::printf("console peer: link %d down\n", unitId);
    std::fflush(stdout);
    return 0;
}

unsigned int ConsolePeerLink::unitStateChanged(int)
{
    return 0;
}

// Only posts an event, whichever thread calls; the socket work is done in onReceiveLocalEvent() on
// this object's thread.
unsigned int ConsolePeerLink::wakeup(unsigned short, VCOM::IVCom&)
{
    return static_cast<unsigned int>(sendEvent(EVENT_WAKEUP));
}

// Events are recorded before they are dispatched, so unknown and failing ones can be read back as
// well. Keep-alives are just counted, which stops them from filling the list.
unsigned int ConsolePeerLink::execute(unsigned int tag, const char* key, const char* value)
{
    using TAVRIN::TavrinEventExecutor;
    if (key == nullptr) {
        return kFailed;
    }
    const std::string name = key;
    if (name != "KeepAlive") {
        // Key "RecallScene" with value "A 01" is kept as "RecallScene A 01"; with a null or empty
        // value only the name is kept, with no trailing space.
        m_Events.push_back(value != nullptr && *value != '\0' ? name + " " + value : name);
    }
    if (name == "SetClientType") {
        return TavrinEventExecutor::setClientType(tag, value);
    }
    if (name == "KeepAlive") {
        ++m_KeepAlives;
        return TavrinEventExecutor::keepAlive(tag, value, false);
    }
    if (name == "ChangeSelectedCH") {
        return TavrinEventExecutor::changeSelectedCh(tag, value, false);
    }
    if (name == "NotifySyncStatus") {
        return TavrinEventExecutor::notifySyncStatus(tag, value, false);
    }
    if (name == "RecallScene") {
        return TavrinEventExecutor::recallScene(tag, value);
    }
    if (name == "Transport") {
        return TavrinEventExecutor::transport(tag, value);
    }
    if (name == "PlayList") {
        return TavrinEventExecutor::playList(tag, value);
    }
    // Not one of the handled names: recorded above, but answered as failed.
    return kFailed;
}

unsigned int ConsolePeerLink::encodeMeterPacket(JMDP::IMeterBuffer& buffer, const JMDP::JMDPServer::MeterInfo& meter,
                                                unsigned int startPos, unsigned int count)
{
    // Fixed levels that tell the two meters apart: 77 for category 79, 88 otherwise.
    const unsigned char values[1] = {static_cast<unsigned char>(meter.id.getId1() == 79 ? 77 : 88)};
    // There is just one value to give, so the count is capped: a request for 5 yields 1, a request
    // for 0 stays 0.
    return buffer.addBlock(JMDP::METERFORMAT_LEVEL, meter.id, values, startPos, count < 1 ? count : 1);
}

// Posts an event instead of running the server here, so the next packet is not started from inside
// the server's own callback. A failed packet continues the cycle like a sent one.
void ConsolePeerLink::onSentMeterPacket(bool)
{
    (void)sendEvent(EVENT_METER_SENT);
}

// ---- the tests' commands: "<n>.cmd" in the control folder, answered in "<n>.out" ----

void ConsolePeerLink::runCommands()
{
    if (m_Options.control.empty()) {
        return;
    }
    // Takes commands in number order until one is missing. With 0.cmd and 1.cmd present both are
    // answered in this tick, and the next tick looks for 2.cmd. A command is read as soon as it
    // can be opened, so its writer should move it into place complete.
    for (;;) {
        const std::string base = m_Options.control + "/" + std::to_string(m_NextCommand);
        std::ifstream in(base + ".cmd");
        if (!in) {
            return;
        }
        std::string line;
        std::getline(in, line);
        const std::string answer = command(line);
        {
            // The inner block closes the file before the rename, so whoever waits for the .out
            // file finds it with its whole answer.
            std::ofstream out(base + ".tmp");
            out << answer;
        }
        (void)std::rename((base + ".tmp").c_str(), (base + ".out").c_str());
        // Moves on after any answer, "error" included, so a command runs once even though its file
        // stays in the folder.
        ++m_NextCommand;
    }
}

// The first word picks the command. A known word with the wrong number of arguments matches no
// branch and ends at the final "error".
std::string ConsolePeerLink::command(const std::string& line)
{
    const std::vector<std::string> w = words(line);
    if (w.empty()) {
        return "error";
    }
    // scp-units: the SCP units the console's listener found, "address/status" each.
    if (w[0] == "scp-units") {
        std::vector<TAVRIN::TavrinJSDPListener::ServiceRecord> found;
        (void)TAVRIN::TavrinJSDPListener::getInstance().getServices(found, "_jvq-scp");
        std::string answer;
        for (const TAVRIN::TavrinJSDPListener::ServiceRecord& record : found) {
            answer += record.ipAddress + "/" + std::to_string(record.status) + " ";
        }
        return answer;
    }
    // set|settext <field> <address> <value> [level=channel ...]; get <field> <address> [level=channel ...]
    if ((w[0] == "set" || w[0] == "settext" || w[0] == "get") && w.size() >= 3) {
        const unsigned int field = static_cast<unsigned int>(std::stoul(w[1]));
        MMSFUNC::MMSAddress address(&m_Fields, field, nullptr, w[2].c_str());
        // "get" has no value word, so its pairs start one word earlier. In "set 15 Some/Address 7
        // 1=3" the value is word 3, and word 4 sets level 1 to channel 3.
        const size_t firstChannel = w[0] == "get" ? 3 : 4;
        for (size_t i = firstChannel; i < w.size(); ++i) {
            const size_t equals = w[i].find('=');
            if (equals == std::string::npos) {
                return "error";
            }
            (void)address.setCh(static_cast<unsigned int>(std::stoul(w[i].substr(0, equals))),
                                static_cast<unsigned int>(std::stoul(w[i].substr(equals + 1))));
        }
        if (w[0] == "get") {
            JVariant value;
            if ((address.getValue(value) & kFailed) != 0) {
                return "error";
            }
            // A value without a text form is answered as an integer.
            const char* text = value.toString();
            return text != nullptr ? std::string(text) : std::to_string(value.toInt32());
        }
        // Checked only here because "get" is complete with three words.
        if (w.size() < 4) {
            return "error";
        }
        // "settext" passes the word on as it is, while "set" converts it to an integer first:
        // "1.0" is written as text by the one and as 1 by the other.
        const unsigned int result = w[0] == "settext"
                                        ? address.setValueStr(w[3].c_str())
                                        : address.setValue(JVariant(static_cast<int>(std::stol(w[3]))));
        return (result & kFailed) != 0 ? "error" : "ok";
    }
    // push <configuration>: a hostile console's association of a root with
    // its own values written into the editor, whatever the root's sync mode.
    if (w[0] == "push" && w.size() == 2) {
        const unsigned int index = static_cast<unsigned int>(std::stoul(w[1]));
        return (m_Unit.synchronizeMms(index, ComControl::SyncDirection_ServerToClient) & kFailed) != 0 ? "error"
                                                                                                     : "ok";
    }
    // digest <configuration>: the content digest of its root
    if (w[0] == "digest" && w.size() == 2) {
        const unsigned int index = static_cast<unsigned int>(std::stoul(w[1]));
        const TAVRIN::TavrinMMSConfig* config = TAVRIN::getMMSConfig(index);
        DeviceControl::IFacade* facade = m_facadeCollection.getFacade(index);
        unsigned char structure[16] = {0};
        unsigned char content[16] = {0};
        // Both digests are calculated, but only the one of the content is answered, and only for
        // the first root of the configuration.
        if (config == nullptr || facade == nullptr ||
            ComControl::MmsSynchronizerProtocol::calcRootDigests(facade, config->roots[0].rootName, structure,
                                                                 content) != 0) {
            return "error";
        }
        return hex(content, sizeof(content));
    }
    // store <number> <title>: a scene of the current state
    if (w[0] == "store" && w.size() == 3) {
        // The first letter of the scene number picks the bank: "B05" goes to bank 1, "A05" to bank
        // 0. The whole word is still passed to the list.
        const unsigned int bank = (w[1][0] == 'B' || w[1][0] == 'b') ? 1 : 0;
        MMSFUNC::ISceneList* list = TAVRIN::TavrinDeviceControlThread::sceneList(bank);
        return list != nullptr && list->store(w[1].c_str(), w[2].c_str(), "", "", 0, 0, nullptr, nullptr) == 0
                   ? "ok"
                   : "error";
    }
    // files <bank index>: the names in a synchronised bank folder
    if (w[0] == "files" && w.size() == 2) {
        std::string names;
        DIR* dir = opendir(m_Directories.folderPath(static_cast<unsigned int>(std::stoul(w[1]))).c_str());
        if (dir == nullptr) {
            return "error";
        }
        std::vector<std::string> found;
        while (dirent* entry = readdir(dir)) {
            // Leaves out "." and ".." along with hidden files.
            if (entry->d_name[0] != '.') {
                found.push_back(entry->d_name);
            }
        }
        closedir(dir);
        // readdir() promises no order; sorting makes the answers comparable.
        std::sort(found.begin(), found.end());
        for (const std::string& each : found) {
            names += each + "\n";
        }
        return names;
    }
    // hold|release|held <bank index> dir|file: the frames the editor sends to
    // the bank's synchroniser (dir) or transferer (file) wait while held, and
    // are taken in order once released; held tells how many wait.
    if ((w[0] == "hold" || w[0] == "release" || w[0] == "held") && w.size() == 3 &&
        (w[2] == "dir" || w[2] == "file")) {
        const unsigned int bank = static_cast<unsigned int>(std::stoul(w[1]));
        // Has to come before m_Held is indexed with the number.
        if (bank >= TAVRIN::TavrinSyncDirectories::DIR_NUM) {
            return "error";
        }
        // The same numbering as the side in connected(): 0 for the synchroniser, 1 for the
        // transferer.
        HeldPort& port = m_Held[bank][w[2] == "dir" ? 0 : 1];
        if (w[0] == "held") {
            return std::to_string(port.held());
        }
        if (w[0] == "hold") {
            port.hold();
        } else {
            port.release();
        }
        return "ok";
    }
    // dirstatus <bank index>: the console's synchroniser of the bank (0 idle,
    // 1 starting or walking, 2 synchronising, 3 stopping).
    if (w[0] == "dirstatus" && w.size() == 2) {
        unsigned int status = 0;
        return (m_Unit.getVDirSyncStatus(&status, static_cast<unsigned int>(std::stoul(w[1]))) & kFailed) != 0
                   ? "error"
                   : std::to_string(status);
    }
    if (w[0] == "keepalives") {
        return std::to_string(m_KeepAlives);
    }
    // events [name ...]: the events received (of those names), one a line
    // as "name args", oldest first.
    if (w[0] == "events") {
        std::string lines;
        for (const std::string& event : m_Events) {
            // The name ends at the first space. An event without arguments has none, and substr()
            // then takes the whole text.
            const std::string name = event.substr(0, event.find(' '));
            if (w.size() == 1 || std::find(w.begin() + 1, w.end(), name) != w.end()) {
                lines += event + "\n";
            }
        }
        // Nothing is removed by reading, so a later query gives the earlier events again.
        return lines;
    }
    // select <channel word>: the console's user selects a channel, and the
    // editor is told.
    if (w[0] == "select" && w.size() == 2) {
        MMSFUNC::MMSAddress selected(&m_Fields, 15, nullptr, "Common/SelectedCH");
        std::string key, args;
        // Each step runs only if the one before succeeded. The tree is written first because the
        // event maker is not handed the channel, and nothing is sent if that write fails. Base 0
        // accepts the word as "0x10" or "16" alike.
        const bool sent =
            (selected.setValue(JVariant(static_cast<unsigned int>(std::stoul(w[1], nullptr, 0)))) & kFailed) == 0 &&
            (TAVRIN::TavrinEventMaker::changeSelectedChEvent(key, args) & kFailed) == 0 &&
            (m_Unit.sendEvent(0, 0, key.c_str(), args.c_str()) & kFailed) == 0;
        return sent ? "ok" : "error";
    }
    if (w[0] == "ready") {
        return m_Listening ? "yes" : "no";
    }
    if (w[0] == "silent") {
        // From here on the link gets no service, though the sockets stay open and commands are
        // still answered. The count starts afresh for each silence.
        m_Silent = true;
        m_HeardWhileSilent = 0;
        return "ok";
    }
    if (w[0] == "heard") {
        return std::to_string(m_HeardWhileSilent);
    }
    // A busy console: what the link brought meanwhile is handled in one go.
    if (w[0] == "speak") {
        // The flag is cleared first, then the callback is run by hand: the wake-ups of the silent
        // time were used up and would not be repeated for what is already waiting.
        m_Silent = false;
        (void)m_Service.runCallback();
        return "ok";
    }
    // Ends the unit's session and leaves m_Listening set, so "ready" still answers "yes"
    // afterwards.
    if (w[0] == "drop") {
        (void)m_Unit.disconnect();
        return "ok";
    }
    return "error";
}

}  // namespace consolepeer
