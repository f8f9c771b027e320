// The console side of the link in the test console: the "Sync" thread of a
// headless console core. It listens on TCP 50368 with one client unit whose
// ports mirror the editor's (events, one parameter port per configuration,
// the four bank folders), executes the editor's events with the console's
// own handlers, answers "SetClientType" with "onSetClientType" once the
// device-control thread prepared, resets a link's client type when it
// ends, announces itself for discovery and sends meters. It keeps every
// event the editor sent (but keep-alives) as received, for the tests to
// read. The tests steer it through command files in a control folder.
#ifndef TESTS_CONSOLEPEER_CONSOLEPEERLINK_H
#define TESTS_CONSOLEPEER_CONSOLEPEERLINK_H

#include "ArrivalWatcher.h"
#include "JMDP/jmdp_Server.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinCore/TavrinAppThread.h"
#include "TavrinCore/TavrinSyncDirectories.h"
#include "VCom/IVComWakeupFunction.h"
#include "comctrl/Core/comctrl_IEventExecutor.h"
#include "comctrl/Core/comctrl_IPort.h"
#include "comctrl/comctrl_ClientUnit.h"
#include "comctrl/comctrl_IUnitConnectObserver.h"
#include "comctrl/comctrl_ServerService.h"

#include <deque>
#include <string>
#include <vector>

namespace consolepeer {

struct Options {
    std::string address;       // the address to listen on
    std::string interfaceName; // where discovery answers
    std::string version = "1.0";
    std::string password;      // "UserAccount/Unit/Password" as the link carries it
    std::string model = "ZQ8";
    std::string control;       // folder of command files
    bool otherEditor = false;  // another editor holds link 1
    std::string arrivals;      // a FIFO for the levels of input 4 as they land (benchmarks)
};

// The console's unit, its multiplexer at hand for the tests' holds.
class PeerUnit : public ComControl::ClientUnit {
public:
    ComControl::ESP* esp() const { return multiplexer(); }
};

// Stands between the multiplexer and one component: while held, the frames
// that arrive for the component are kept in order; once released they are
// handed over one per send turn, so a test can stop a conversation at a
// point of its choosing and let it go on.
class HeldPort : public ComControl::IPortObserver {
public:
    // A new link: what was kept belongs to the old one. A hold stays.
    void attach(ComControl::UnitComponent* component);
    void hold() { m_Holding = true; }
    void release();
    size_t held() const { return m_Frames.size(); }
    unsigned int event(unsigned char* output, unsigned int capacity, unsigned int* outputLength,
                       const unsigned char* payload, unsigned int payloadLength, unsigned char* flags) override;

private:
    ComControl::UnitComponent* m_pComponent = nullptr;
    bool m_Holding = false;
    std::deque<std::vector<unsigned char>> m_Frames;
};

class ConsolePeerLink : public TAVRIN::TavrinAppThread,
                        public VCOM::IVComWakeupFunction,
                        public ComControl::IUnitConnectObserver,
                        public ComControl::IEventExecutor,
                        public JMDP::IServerMeterDataAccessor {
public:
    enum : unsigned int { EVENT_WAKEUP = 16, EVENT_METER_SENT = 17, TIMER_LINK = 0, kPeriodMs = 50, kTag = 240 };

    explicit ConsolePeerLink(const Options& options);
    ~ConsolePeerLink() override;

    int onTimer(unsigned int timerId, unsigned int count) override;
    int onInitialize(const TMS::DataMap& dataMap) override;
    int onReceiveMessage(const TMS::AbstractMessage& message) override;
    int onFinalize() override;
    unsigned int onChangeMMSStatus(TAVRIN::MMSSTAT state) override;
    unsigned int onChangeMMSParam() override;
    unsigned int onReceiveLocalEvent(unsigned int eventId) override;

    unsigned int connected(int unitId) override;
    unsigned int connectFailed(int unitId) override;
    unsigned int disconnected(int unitId) override;
    unsigned int unitStateChanged(int unitId) override;
    unsigned int execute(unsigned int tag, const char* key, const char* value) override;
    unsigned int wakeup(unsigned short port, VCOM::IVCom& socket) override;

    // Meters of the last level category (79) and of one past the last (80).
    unsigned int encodeMeterPacket(JMDP::IMeterBuffer& buffer, const JMDP::JMDPServer::MeterInfo& meter,
                                   unsigned int startPos, unsigned int count) override;
    void onSentMeterPacket(bool failed) override;

private:
    unsigned int startLink();
    void presetProperty();
    void runCommands();
    std::string command(const std::string& line);

    Options m_Options;
    MMSFUNC::FieldCollectionForZQ m_Fields;
    // Before the unit: its file transferers close their files on the way out.
    TAVRIN::TavrinSyncDirectories m_Directories;
    // Each bank's synchroniser [0] and transferer [1]; they outlive the unit.
    HeldPort m_Held[TAVRIN::TavrinSyncDirectories::DIR_NUM][2];
    // Before the Mixing synchroniser while arrivals are asked for; outlives the unit too.
    ArrivalWatcher m_Arrivals;
    PeerUnit m_Unit;
    ComControl::ServerService m_Service;
    bool m_Listening;
    bool m_Silent;
    unsigned int m_HeardWhileSilent;  // link wake-ups left unhandled
    unsigned int m_NextCommand;
    unsigned int m_KeepAlives;
    std::vector<std::string> m_Events;  // "name args" of each event but keep-alives
    bool m_Announced;
    bool m_Looking;  // the listener's set-up was taken
    JMDP::JMDPServer m_Meters;
    bool m_Metering;
};

}  // namespace consolepeer

#endif
