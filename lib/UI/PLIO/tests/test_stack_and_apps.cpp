/*
 * Runs the packet stack and the applications on it against a simulated sub-port. A test offers
 * bytes, the stack routes them by block number to the registered application, and that
 * application's answer comes back as a packet in the port's written list; completeSend then lets
 * the next one out. Requests for an update go the other way, from an application to its updater,
 * and nothing is delivered until the test calls the notify method itself. Applications have to be
 * registered to take part, and they share one lock that exists as long as any of them does.
 */
#include "UI/PLIO/AbstractApp.h"
#include "UI/PLIO/AppSwitch.h"
#include "UI/PLIO/CoreStack.h"

#include "zqtest/SteppedClock.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

typedef std::vector<unsigned char> Bytes;

// The sub-port as the stack sees it: offers queued packets, records what
// the stack writes and completes sends when the test says so.
class LoopUnderPort : public PLIO::IUnderPort {
public:
    unsigned int setObserver(PLIO::IUnderPortObserver* observer) override
    {
        m_pObserver = observer;
        return 0;
    }
    // Hands over all the bytes asked for or none. With too few queued it returns 1 and consumes
    // nothing, and since the buffer is not filled later, the data arrives only when the stack
    // calls again after an event.
    unsigned int readBuf(unsigned char* buffer, unsigned long length) override
    {
        if (m_Input.size() < length) {
            m_pDest = buffer;
            m_Need = length;
            return 1;
        }
        for (unsigned long i = 0; i < length; ++i) {
            buffer[i] = m_Input.front();
            m_Input.pop_front();
        }
        m_pDest = nullptr;
        return 0;
    }
    // Takes one packet at a time and refuses a second until completeSend. The result 1 means
    // accepted but not finished: the caller's pointer is kept as the mark of a running send, and
    // the bytes are copied at once for the test to inspect.
    unsigned int writeBuf(unsigned char const* data, unsigned long length) override
    {
        if (m_pSend != nullptr) {
            return 0x80000000u;
        }
        m_pSend = data;
        written.emplace_back(data, data + length);
        return 1;
    }
    // The length can come from the last written entry because a refused write adds none, so that
    // entry is always the one in flight.
    bool getSendBuffer(unsigned char const** data, unsigned long* length) override
    {
        *data = m_pSend;
        *length = m_pSend != nullptr ? written.back().size() : 0;
        return true;
    }
    // One packet without its address byte.
    void offer(const Bytes& packet)
    {
        // Queued before the event, since the stack reads from inside the event call. A stack must
        // have set itself as observer by then.
        m_Input.insert(m_Input.end(), packet.begin(), packet.end());
        (void)m_pObserver->event(1);
    }
    void completeSend()
    {
        // Cleared before the event, because the stack writes its next packet from inside it and
        // writeBuf would refuse that while the old one is still marked.
        m_pSend = nullptr;
        (void)m_pObserver->event(2);
    }
    bool sending() const { return m_pSend != nullptr; }
    std::vector<Bytes> written;

private:
    PLIO::IUnderPortObserver* m_pObserver = nullptr;
    std::deque<unsigned char> m_Input;
    unsigned char* m_pDest = nullptr;
    unsigned long m_Need = 0;
    unsigned char const* m_pSend = nullptr;
};

// An application that logs its exchanges and sends what it is told.
class ScriptedApp : public PLIO::AbstractApp {
public:
    // Leaves the stack while this class is still whole. Once this destructor has ended, a call
    // from the stack would no longer reach the overrides below.
    ~ScriptedApp() override { leaveStack(); }
    ScriptedApp(unsigned char number, std::vector<std::string>& log) : AbstractApp(number), m_Log(log) {}
    bool eventReset(bool linkReset) override
    {
        m_Log.push_back(std::to_string(application()) + (linkReset ? " reset link" : " reset"));
        return true;
    }
    // Serves both directions in one call: a null send means there is no chance to send now, a null
    // received means nothing came in. The log line shows both, for example "65 send got 2:16" for
    // two bytes starting with 0x10.
    bool eventCommunication(unsigned char* send, unsigned long, unsigned long& sendLength,
                            unsigned char const* received, unsigned long receivedLength,
                            unsigned char& flags) override
    {
        std::string line = std::to_string(application()) + (send != nullptr ? " send" : " -");
        if (received != nullptr) {
            line += " got " + std::to_string(receivedLength) + ":" + std::to_string(received[0]);
        }
        m_Log.push_back(line);
        // Gives out one byte per call, so two queued bytes need two packets and show whether the
        // application gets a second turn.
        if (send != nullptr && !toSend.empty()) {
            send[0] = toSend.front();
            toSend.erase(toSend.begin());
            sendLength = 1;
        }
        if (send != nullptr && oversize) {
            // Claims 256 bytes without writing them, one more than a length byte can express.
            sendLength = 256;
        }
        // Worked out after the byte was removed, so the flag is raised only while something
        // remains to be sent.
        flags = static_cast<unsigned char>(flags | (toSend.empty() ? 0 : moreFlag));
        return true;
    }
    Bytes toSend;
    unsigned char moreFlag = 0;
    bool oversize = false;

private:
    // Held by reference, so the log has to be declared before the application and outlive it.
    std::vector<std::string>& m_Log;
};

// Counts the requests and does nothing else, so a request stays open until the test serves it with
// a notify call.
class Updater : public PLIO::IAbstractAppUpdater {
public:
    bool requestUpdatePanel(const PLIO::AbstractApp&) override
    {
        ++panel;
        return true;
    }
    bool requestUpdateElement(const PLIO::AbstractApp&) override
    {
        ++element;
        return true;
    }
    int panel = 0;
    int element = 0;
};

TEST(CoreStack, RegistrationAndProtocolVersion)
{
    std::vector<std::string> log;
    LoopUnderPort port;
    // Starts as 1 so that the 0 checked below must have been written by the constructor.
    unsigned int result = 1;
    PLIO::CoreStack stack(9, &port, &result);
    EXPECT_EQ(0u, result);
    ScriptedApp zero(0, log);
    ScriptedApp a(0x41, log);
    ScriptedApp twin(0x41, log);
    // Number 0 cannot be registered, as block 0 carries the stack's own protocol version. A number
    // already in use is refused too, and neither refusal resets an application: the log keeps its
    // single line.
    EXPECT_EQ(0x80000000u, stack.registerApplication(zero));
    ASSERT_EQ(0u, stack.registerApplication(a));
    EXPECT_EQ(0x80000000u, stack.registerApplication(twin));
    EXPECT_EQ(std::vector<std::string>{"65 reset link"}, log);
    EXPECT_TRUE(stack.isAvailableApplication(0x41));

    port.offer({1, 0, 3});  // block 0: the protocol version
    EXPECT_EQ(3, stack.protocolVersion());
    port.offer({0, 0x41});  // no command byte: nobody hears it
    EXPECT_EQ(1u, log.size());
    // The length 2 counts the bytes after the block number. The application gets those two,
    // starting with the command 0x10, which the log shows as 16.
    port.offer({2, 0x41, 0x10, 0x05});
    EXPECT_EQ("65 send got 2:16", log.back());
    port.offer({1, 0x77, 0x10});  // unknown block: dropped
    EXPECT_EQ(2u, log.size());
    // Only the control application sets versions.
    EXPECT_FALSE(a.setApplicationVersion(0x41, 2));
    EXPECT_EQ(0, a.applicationVersion(0));
}

TEST(CoreStack, ServesInTriggerOrderOnePacketInFlight)
{
    std::vector<std::string> log;
    LoopUnderPort port;
    PLIO::CoreStack stack(9, &port, nullptr);
    ScriptedApp a(0x40, log);
    ScriptedApp b(0x41, log);
    ASSERT_EQ(0u, stack.registerApplication(a));
    ASSERT_EQ(0u, stack.registerApplication(b));
    ASSERT_EQ(0u, stack.setSubCpuAddr(0x3A));
    log.clear();
    a.toSend = {0x10, 0x11};
    a.moreFlag = PLIO::CoreStack::FLAG_MORE;
    b.toSend = {0x20};
    ASSERT_EQ(0u, stack.sendTrigger(a));
    ASSERT_EQ(0u, stack.sendTrigger(b));
    ASSERT_EQ(1u, port.written.size());
    // Address, length, block number and data, in that order. The second trigger is accepted but
    // writes nothing while this packet is in flight.
    EXPECT_EQ((Bytes{0x3A, 1, 0x40, 0x10}), port.written[0]);
    // While the sub-port still holds the packet, a packet received for a
    // waits; it comes with the next send part.
    const size_t calls = log.size();
    port.offer({2, 0x40, 0x99, 0x00});
    EXPECT_EQ(calls, log.size());
    port.completeSend();
    // Finishing the send gives a its next turn, and the waiting packet comes along in the same
    // call; 153 is 0x99.
    EXPECT_EQ("64 send got 2:153", log[calls]);
    // a kept its place at the front and sends its second byte.
    ASSERT_EQ(2u, port.written.size());
    EXPECT_EQ((Bytes{0x3A, 1, 0x40, 0x11}), port.written[1]);
    port.completeSend();
    ASSERT_EQ(3u, port.written.size());
    // The second byte of a was its last, so its flag is no longer raised and b gets its turn.
    EXPECT_EQ((Bytes{0x3A, 1, 0x41, 0x20}), port.written[2]);
    port.completeSend();
    EXPECT_FALSE(port.sending());
}

TEST(CoreStack, ExclusiveUseAndOversizedSends)
{
    std::vector<std::string> log;
    LoopUnderPort port;
    PLIO::CoreStack stack(9, &port, nullptr);
    ScriptedApp control(1, log);
    ScriptedApp sw(0x41, log);
    ASSERT_EQ(0u, stack.registerApplication(control));
    ASSERT_EQ(0u, stack.registerApplication(sw));
    ASSERT_EQ(0u, control.setApplicationPending(control, true));
    EXPECT_TRUE(sw.isApplicationPending());
    // While control has exclusive use, the others are marked pending and their triggers fail
    // instead of being queued.
    EXPECT_EQ(0x80000000u, stack.sendTrigger(sw));
    log.clear();
    port.offer({2, 0x41, 0x10, 0x01});
    EXPECT_TRUE(log.empty());  // other blocks are dropped meanwhile
    // Only the application that took exclusive use can give it back.
    EXPECT_EQ(0x80000000u, stack.setApplicationPending(sw, false));
    ASSERT_EQ(0u, stack.setApplicationPending(control, false));
    // Packets were dropped in the meantime, so the release resets the application that was shut
    // out, but not the one that held the stack.
    EXPECT_EQ(std::vector<std::string>{"65 reset link"}, log);
    EXPECT_TRUE(control.setApplicationVersion(0x41, 7));
    EXPECT_EQ(7, sw.applicationVersion(0));

    // More than a packet holds: nothing goes out, the application is reset
    // and is not called again by itself.
    sw.oversize = true;
    log.clear();
    EXPECT_EQ(0x80000000u, stack.sendTrigger(sw));
    EXPECT_TRUE(port.written.empty());
    // The exclusive application left on the list is served first.
    EXPECT_EQ((std::vector<std::string>{"1 send", "65 send", "65 reset link"}), log);
    sw.oversize = false;
    sw.toSend = {0x42};
    // The reset does not shut the application out; a new trigger is served as usual.
    ASSERT_EQ(0u, stack.sendTrigger(sw));
    ASSERT_EQ(1u, port.written.size());
}

TEST(AbstractApp, RequestsCollapseUntilServed)
{
    std::vector<std::string> log;
    LoopUnderPort port;
    PLIO::CoreStack stack(9, &port, nullptr);
    ScriptedApp app(0x40, log);
    Updater updater;
    app.updatePanel();
    EXPECT_EQ(0, updater.panel);
    // Registering resets the application and drops the request made above, which is why
    // updatePanel is called again before initialize.
    ASSERT_EQ(0u, stack.registerApplication(app));  // the reset clears it
    app.updatePanel();
    ASSERT_TRUE(app.initialize(&updater, nullptr));
    // The request made before there was an updater was remembered and is passed on once, as soon
    // as initialize supplies one.
    EXPECT_EQ(1, updater.panel);
    app.updatePanel();
    app.updatePanel();
    app.updatePanel();
    EXPECT_EQ(1, updater.panel);
    app.toSend = {0x10};
    // Serving the request opens the way for the next one; without this call updatePanel would go
    // on being swallowed.
    ASSERT_TRUE(app.notifyUpdatePanel());
    EXPECT_EQ(1u, port.written.size());
    app.updatePanel();
    EXPECT_EQ(2, updater.panel);
    app.updateElement();
    app.updateElement();
    // Element requests are tracked apart from panel requests, so the open panel request does not
    // hold this one back.
    EXPECT_EQ(1, updater.element);
}

TEST(AbstractApp, SupervisorModeEndsWithResetAndOneRequest)
{
    std::vector<std::string> log;
    LoopUnderPort port;
    PLIO::CoreStack stack(9, &port, nullptr);
    ScriptedApp app(0x40, log);
    Updater updater;
    ASSERT_EQ(0u, stack.registerApplication(app));
    ASSERT_TRUE(app.initialize(&updater, nullptr));
    // Leaving a mode that was never entered keeps the count at 0 and asks for no update.
    EXPECT_EQ(0, app.setSupervisorMode(false));
    EXPECT_EQ(0, updater.panel);
    EXPECT_EQ(1, app.setSupervisorMode(true));
    EXPECT_EQ(2, app.setSupervisorMode(true));
    // The mode is counted, so one of two calls to leave is not enough; only the step to 0 ends it
    // and asks for the panel update.
    EXPECT_EQ(1, app.setSupervisorMode(false));
    EXPECT_TRUE(app.isSupervisorMode());
    EXPECT_EQ(0, updater.panel);
    EXPECT_EQ(0, app.setSupervisorMode(false));
    EXPECT_FALSE(app.isSupervisorMode());
    EXPECT_EQ(1, updater.panel);
    log.clear();
    ASSERT_TRUE(app.notifyUpdatePanel());
    // The reset waits until the request is served and comes before the send. It is a plain one,
    // without the link part that registration causes.
    EXPECT_EQ((std::vector<std::string>{"64 reset", "64 send"}), log);
}

TEST(AbstractApp, SharedLockLivesWithTheApplications)
{
    // Measured against the count found at the start, so applications living elsewhere in the
    // program do not upset the test.
    const int before = PLIO::AbstractApp::sharedLockUsers();
    std::vector<std::string> log;
    {
        ScriptedApp a(0x40, log);
        ScriptedApp b(0x41, log);
        EXPECT_EQ(before + 2, PLIO::AbstractApp::sharedLockUsers());
        EXPECT_NE(nullptr, a.mutex());
        EXPECT_EQ(a.mutex(), b.mutex());
        HUISYSTEM::PNLMutexLocker outer(a.mutex());
        // Both applications share one mutex, so this thread locks it twice. That works only with a
        // lock its owner may take again; with another kind the test would hang here.
        HUISYSTEM::PNLMutexLocker inner(b.mutex());
    }
    EXPECT_EQ(before, PLIO::AbstractApp::sharedLockUsers());
    if (before == 0) {
        EXPECT_EQ(nullptr, PLIO::AbstractApp::sharedMutex());
    }
}

TEST(AbstractApp, ByteOrder)
{
    const unsigned char pair[2] = {0x12, 0x34};
    EXPECT_EQ(0x1234u, PLIO::arrayToUint(pair, 2));
    // A length over 4 does not fit the result and gives 0, the same as a null array, so a caller
    // cannot tell such an error from a real zero.
    EXPECT_EQ(0u, PLIO::arrayToUint(pair, 5));
    EXPECT_EQ(0u, PLIO::arrayToUint(nullptr, 2));
    unsigned char out[4] = {};
    ASSERT_EQ(0u, PLIO::arrayFromInt(out, 2, -2));
    EXPECT_EQ(0xFF, out[0]);
    EXPECT_EQ(0xFE, out[1]);
    ASSERT_EQ(0u, PLIO::arrayFromUint(out, 3, 0x00ABCDEFu));
    // Three bytes hold the low 24 bits, highest byte first.
    EXPECT_EQ((Bytes{0xAB, 0xCD, 0xEF}), Bytes(out, out + 3));
    EXPECT_EQ(0x80000000u, PLIO::arrayFromUint(out, 0, 1));
    EXPECT_EQ(0x80000000u, PLIO::arrayFromInt(nullptr, 2, 1));
}

class SwitchRecorder : public HUISYSTEM::IHUIElementObserver {
public:
    unsigned int elementStateChanged(HUISYSTEM::IHUIElement& element) override
    {
        // The reference cast throws if the element is not a switch, so the recorder may be
        // registered with switches only. State and time are read during the call, which shows what
        // the element held for each event.
        auto& sw = dynamic_cast<HUISYSTEM::ISwitchElement&>(element);
        events.push_back(std::string(sw.isConducted(nullptr) ? "on@" : "off@") +
                         std::to_string(sw.timestamp(nullptr)));
        return 0;
    }
    std::vector<std::string> events;
};

TEST(AppSwitch, PressAndReleaseInOrderWithTheirTimes)
{
    zqtest::SteppedClock clock(777);
    LoopUnderPort port;
    PLIO::CoreStack stack(9, &port, nullptr);
    PLIO::AppSwitch app(4);
    HUISYSTEM::AppSwitchElement* three = app.getElement(3);
    ASSERT_NE(nullptr, three);
    // A switch element is handed out once; asking again gives null.
    EXPECT_EQ(nullptr, app.getElement(3));
    Updater updater;
    ASSERT_EQ(0u, stack.registerApplication(app));
    ASSERT_TRUE(app.initialize(&updater, nullptr));
    SwitchRecorder recorder;
    ASSERT_EQ(0u, three->registerObserver(recorder));
    // Five bytes follow the block number: the command, then two pairs of switch number and state,
    // first pressed and then released.
    port.offer({5, 0x41, 0x10, 3, 1, 3, 0});
    EXPECT_EQ(1, updater.element);
    EXPECT_TRUE(port.written.empty());  // the switch block never sends
    ASSERT_TRUE(app.notifyUpdateElement());
    // Both changes arrived in one packet before any delivery, yet they are told one by one.
    // Keeping only the last state would lose the press.
    EXPECT_EQ((std::vector<std::string>{"on@777", "off@777"}), recorder.events);
}

TEST(AppSwitch, AFullQueueNeverLosesARelease)
{
    zqtest::SteppedClock clock;
    LoopUnderPort port;
    PLIO::CoreStack stack(9, &port, nullptr);
    PLIO::AppSwitch app(40);
    // Sized once and never grown, because the elements keep references to its entries.
    std::vector<SwitchRecorder> recorders(40);
    for (unsigned char n = 0; n < 40; ++n) {
        ASSERT_EQ(0u, app.getElement(n)->registerObserver(recorders[n]));
    }
    ASSERT_EQ(0u, stack.registerApplication(app));
    // 40 presses then 40 releases in one packet: 32 presses fit, the
    // other 8 are dropped, and every release still arrives.
    Bytes packet = {0, 0x41, 0x10};
    for (unsigned char n = 0; n < 40; ++n) {
        packet.insert(packet.end(), {n, 1});
    }
    for (unsigned char n = 0; n < 40; ++n) {
        packet.insert(packet.end(), {n, 0});
    }
    // The packet has 3 + 80 * 2 = 163 bytes, and the length leaves out itself and the block
    // number: 161. The highest length of 255 gives the limit of 257 below.
    packet[0] = static_cast<unsigned char>(packet.size() - 2);
    ASSERT_LE(packet.size(), 257u);
    port.offer(packet);
    // Delivery starts only now, so nothing emptied the queue between the presses and the releases
    // and it really was full.
    ASSERT_TRUE(app.notifyUpdateElement());
    EXPECT_EQ(8u, app.droppedPresses());
    for (unsigned char n = 0; n < 40; ++n) {
        const size_t expected = n < 32 ? 2 : 0;  // a press that never came has no release to tell
        EXPECT_EQ(expected, recorders[n].events.size()) << int(n);
    }
}

TEST(AppTouch, SettingsAfterResetAndReports)
{
    LoopUnderPort port;
    PLIO::CoreStack stack(9, &port, nullptr);
    PLIO::AppTouch wide(8, 0);
    EXPECT_EQ(32, wide.scanChannelCount());
    PLIO::AppTouch app(8, 4);
    EXPECT_EQ(8, app.scanChannelCount());
    HUISYSTEM::AppTouchElement* seven = app.getElement(7);
    // Touch elements differ from switch elements here: asking for the same channel again returns
    // the same element.
    EXPECT_EQ(seven, app.getElement(7));
    Updater updater;
    ASSERT_EQ(0u, stack.registerApplication(app));
    ASSERT_TRUE(app.initialize(&updater, nullptr));
    ASSERT_TRUE(app.notifyUpdatePanel());
    // The first packet went out with the notify call. Four completions bring the other four, and
    // the fifth frees the port, so the missing packet after the report below cannot be due to a
    // busy port.
    for (int i = 0; i < 5; ++i) {
        port.completeSend();
    }
    ASSERT_EQ(5u, port.written.size());
    EXPECT_EQ((Bytes{0, 2, 0x43, 0x13, 0x02}), port.written[0]);
    // The scan channel count of 8 checked above.
    EXPECT_EQ((Bytes{0, 2, 0x43, 0x16, 8}), port.written[1]);
    EXPECT_EQ((Bytes{0, 2, 0x43, 0x14, 0x1E}), port.written[2]);
    EXPECT_EQ((Bytes{0, 2, 0x43, 0x15, 0x4C}), port.written[3]);
    EXPECT_EQ((Bytes{0, 2, 0x43, 0x17, 0x01}), port.written[4]);
    // Reports when nothing is pending produce no packet.
    port.offer({3, 0x43, 0x10, 7, 1});
    EXPECT_EQ(5u, port.written.size());
    ASSERT_TRUE(app.notifyUpdateElement());
    EXPECT_TRUE(seven->isTouched(nullptr));
    // A/D values in on/off mode change nothing but still ask for delivery.
    port.offer({3, 0x43, 0x12, 7, 0});
    ASSERT_TRUE(app.notifyUpdateElement());
    EXPECT_TRUE(seven->isTouched(nullptr));
}

}  // namespace

#include "oswrap/oswrap.h"

namespace {

// Takes every free OS semaphore for the life of the object.
class SemaphoresTaken {
public:
    SemaphoresTaken()
    {
        T_OSF_CSEM record = {};
        record.isemcnt = 1;
        record.maxsem = 1;
        record.name = "Filler";
        for (int i = 0; i < 100000; ++i) {
            unsigned short id = 0;
            // The first failure shows that no semaphore is left, and the loop limit only guards
            // against a system that never runs out.
            if (oswrap_AcreSem(&id, &record) != OSWRAP_E_OK || id == 0) {
                break;
            }
            m_Ids.push_back(id);
        }
    }
    // Gives everything back, so a lock can be created again once the object is gone.
    ~SemaphoresTaken()
    {
        for (unsigned short id : m_Ids) {
            (void)oswrap_DelSem(id);
        }
    }

private:
    std::vector<unsigned short> m_Ids;
};

TEST(AbstractApp, NoSharedLockMeansNoStart)
{
    // With an application still alive the shared lock would exist already, and using up the
    // semaphores would prove nothing.
    ASSERT_EQ(0, PLIO::AbstractApp::sharedLockUsers());
    std::vector<std::string> log;
    Updater updater;
    {
        SemaphoresTaken full;
        bool created = true;
        // Created after the semaphores are used up, so it reports failure through the flag, and
        // lock fails instead of waiting.
        HUISYSTEM::PNLMutex mutex("Starved", &created);
        EXPECT_FALSE(created);
        EXPECT_FALSE(mutex.lock());
        ScriptedApp app(0x40, log);
        EXPECT_EQ(nullptr, app.mutex());
        // Without the shared lock the application can be built but refuses to start, even with an
        // updater at hand.
        EXPECT_FALSE(app.initialize(&updater, nullptr));
    }
    // A new application after the semaphores are freed starts normally, so the earlier failure
    // leaves no trace in the shared state.
    ScriptedApp app(0x40, log);
    EXPECT_TRUE(app.initialize(&updater, nullptr));
}

}  // namespace
