// The event messenger on a multiplexer over a socket of the test's own:
// one outgoing event at a time, copies while it waits, execution and
// answers of what arrives.
#include "FakeSocket.h"
#include "comctrl/Core/comctrl_ConsoleNetworkProtocol.h"
#include "comctrl/Core/comctrl_ESP.h"
#include "comctrl/Core/comctrl_EventMessengerProtocol.h"
#include "comctrl/Core/comctrl_IEventExecutor.h"
#include "comctrl/Core/comctrl_Utility.h"
#include "comctrl/comctrl_EventMessenger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_event_messenger {

using namespace ComControl;
using comtest::Bytes;
using comtest::FakeSocket;

namespace {

// Notes what gets executed as one line of text and returns whatever result the test has put into
// answer. The fixture registers one as the messenger's executor, and events() creates another just
// to satisfy the decoder.
class Recorder : public IEventExecutor {
public:
    unsigned int execute(unsigned int tag, const char* key, const char* value) override
    {
        // Gives for example "240 ChangeSelectedCH=CHINFO:42", where 240 is the tag handed to
        // setExecutor in SetUp.
        calls.push_back(std::to_string(tag) + " " + key + "=" + value);
        return answer;
    }
    std::vector<std::string> calls;
    // With 0 the messenger sends an answer to the peer; with the 0x80000001 set further down it
    // executes the event but sends none.
    unsigned int answer = 0;
};

// One decoded frame. word is filled for answers alone, so look at command before reading it.
struct Event {
    std::string port;
    unsigned int command;
    unsigned int id;
    std::string key;
    std::string value;
    unsigned int word;
};

// The frames a socket carried, decoded as events or answers.
std::vector<Event> events(const Bytes& stream)
{
    std::vector<Event> out;
    size_t at = 0;
    // A frame is four bytes of port name, four bytes of payload length and the payload, so the
    // next one starts 8 + length further on. The stream must hold whole frames.
    while (at + 8 <= stream.size()) {
        const unsigned int length = Utility::toUint(stream.data() + at + 4, 4);
        const unsigned char* payload = stream.data() + at + 8;
        Event e;
        e.port = std::string(reinterpret_cast<const char*>(stream.data() + at), 4);
        // Going through c_str() cuts the name at its first zero byte, so a port name shorter than
        // four bytes compares without its padding.
        e.port = e.port.c_str();
        cnpGetCommand(payload, length, kCnpVersion, &e.command, nullptr);
        const char* key = "";
        const char* value = "";
        if (e.command == EventMessengerProtocol::kCommandEventAnswer) {
            EventMessengerProtocol::Decode_EventAnswer(payload, length, &e.id, &key, &value, &e.word);
        } else {
            // Decode_Event wants an executor. A throwaway one keeps the decoding of sent frames
            // out of the fixture's recorder, whose calls the tests count.
            Recorder silent;
            EventMessengerProtocol::Decode_Event(payload, length, &silent, 0, &e.id, &key, &value);
        }
        e.key = key;
        e.value = value;
        out.push_back(e);
        at += 8 + length;
    }
    return out;
}

Bytes frame(const Bytes& payload)
{
    // The name has to match the one SetUp registers the messenger under; the length goes into the
    // four zero bytes.
    Bytes f = {'E', 'E', 'V', 'T', 0, 0, 0, 0};
    Utility::fromUint(f.data() + 4, 4, static_cast<unsigned int>(payload.size()));
    for (unsigned char b : payload) {
        f.push_back(b);
    }
    return f;
}

Bytes eventMessage(const char* key, const char* value, unsigned int id)
{
    // The buffer is larger than the messenger's own limits, so that a test can also encode a key
    // the messenger must turn down.
    Bytes m(2048);
    unsigned int length = 0;
    EventMessengerProtocol::Encode_Event(m.data(), 2048, &length, key, value, id);
    m.resize(length);
    return m;
}

class Messenger : public ::testing::Test {
protected:
    // The messenger has its name and executor before it is attached, and port 0 is opened last,
    // when the observer for "EEVT" is already in place.
    void SetUp() override
    {
        messenger.setPortName("EEVT");
        ASSERT_EQ(0u, messenger.setExecutor("Event", &recorder, 240));
        esp.setCorePort(&socket);
        messenger.setPort(&esp);
        esp.registerVPortObserver(0, "EEVT", &messenger);
        esp.openPort(0);
    }

    FakeSocket socket;
    // 4096 is the ring size that the waiting tests count on when they fill it. Members are
    // destroyed in reverse order, so esp outlives the messenger and the socket outlives esp.
    ESP esp{1, 4096};
    EventMessenger messenger;
    Recorder recorder;
};

TEST_F(Messenger, EventsGoOutAtOnceWithIdZero)
{
    // The first argument is not the event's id: 99 and 5 go in, and both frames carry id 0.
    EXPECT_EQ(0u, messenger.send(99, "KeepAlive", ""));
    EXPECT_EQ(0u, messenger.send(5, "RecallScene", "NUMBER:3"));
    EXPECT_FALSE(messenger.isPending());
    const std::vector<Event> sent = events(socket.take());
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ("EEVT", sent[0].port);
    EXPECT_EQ(0u, sent[0].id);
    EXPECT_EQ("KeepAlive", sent[0].key);
    EXPECT_EQ(0u, sent[1].id);
    EXPECT_EQ("NUMBER:3", sent[1].value);
}

TEST_F(Messenger, AWaitingEventRefusesTheNextAndGoesWhenRoomIsBack)
{
    // The socket takes nothing: the ring fills until an event must wait.
    socket.room = 0;
    // At the 51 bytes of overhead counted in the last test, a frame takes 1051 bytes. Three make
    // 3153 of 4096; the fourth would reach 4204 and has to wait.
    std::string value(1000, 'x');
    int sent = 0;
    while (!messenger.isPending()) {
        // The event that ends up waiting is accepted with 0 as well, so sent includes it.
        ASSERT_EQ(0u, messenger.send(0, "Fill", value.c_str()));
        ++sent;
    }
    // What waits is a copy: the caller's text may change.
    value.assign(1000, 'Q');
    EXPECT_EQ(0x80000005u, messenger.send(0, "Other", "NAME:second"));
    // The peer reads; the socket reports each chunk sent.
    Bytes stream;
    // Runs at least once and at most 20 times, so a messenger that stays stuck fails the test
    // instead of hanging it.
    for (int i = 0; i < 20 && (messenger.isPending() || !socket.outbound.empty() || i == 0); ++i) {
        const Bytes chunk = socket.take();
        stream.insert(stream.end(), chunk.begin(), chunk.end());
        ASSERT_NE(0x80000000u, esp.onSent());
    }
    // Picks up what the last onSent() may have moved to the socket after the last take().
    const Bytes rest = socket.take();
    stream.insert(stream.end(), rest.begin(), rest.end());
    EXPECT_FALSE(messenger.isPending());
    const std::vector<Event> all = events(stream);
    // Equal counts show that the refused "Other" was not queued behind the waiting event.
    ASSERT_EQ(static_cast<size_t>(sent), all.size());
    EXPECT_EQ(std::string(1000, 'x'), all.back().value);
    EXPECT_EQ(0u, messenger.send(0, "Next", "v"));
}

TEST_F(Messenger, AWaitingKeepAliveWithoutTextGoesToo)
{
    socket.room = 0;
    while (!messenger.isPending()) {
        // An empty value is legal, so whether something waits cannot be told from the value being
        // empty.
        ASSERT_EQ(0u, messenger.send(0, "KeepAlive", ""));
    }
    for (int i = 0; i < 20 && messenger.isPending(); ++i) {
        socket.take();
        ASSERT_NE(0x80000000u, esp.onSent());
    }
    EXPECT_FALSE(messenger.isPending());

    EventMessenger::T_SENDOBJ record;
    // The same on the bare record: it is pending with an empty value and refuses a second stock()
    // until reset().
    EXPECT_EQ(0u, record.stock("KeepAlive", "", 0));
    EXPECT_TRUE(record.isPending());
    EXPECT_STREQ("", record.value);
    EXPECT_EQ(0x80000005u, record.stock("KeepAlive", "", 0));
    record.reset();
    // An empty key, a key of 24 characters and a value of 1024 are refused, and the record stays
    // free.
    EXPECT_EQ(0x80000002u, record.stock("", "v", 0));
    EXPECT_EQ(0x80000002u, record.stock(std::string(24, 'k').c_str(), "v", 0));
    EXPECT_EQ(0x80000002u, record.stock("K", std::string(1024, 'v').c_str(), 0));
    EXPECT_FALSE(record.isPending());
}

TEST_F(Messenger, DetachingDropsTheWaitingEvent)
{
    socket.room = 0;
    while (!messenger.isPending()) {
        ASSERT_EQ(0u, messenger.send(0, "Fill", std::string(1000, 'y').c_str()));
    }
    messenger.setPort(nullptr);
    EXPECT_FALSE(messenger.isPending());
    // Without a port the code is the same 0x80000005 as for a messenger that is busy.
    EXPECT_EQ(0x80000005u, messenger.send(0, "K", "v"));
}

TEST_F(Messenger, RefusesWhatTheChannelIsNotBuiltFor)
{
    EXPECT_EQ(0x80000002u, messenger.send(0, std::string(24, 'k').c_str(), "v"));
    EXPECT_EQ(0x80000002u, messenger.send(0, "K", std::string(1024, 'v').c_str()));
    EXPECT_EQ(0x80000002u, messenger.send(0, "", "v"));
    // A null key has a code of its own; an empty one counts as a bad length.
    EXPECT_EQ(0x80000001u, messenger.send(0, nullptr, "v"));
    EXPECT_TRUE(socket.take().empty());
    EventMessenger detached;
    EXPECT_EQ(0x80000005u, detached.send(0, "K", "v"));
    EXPECT_EQ(0x80000001u, detached.setExecutor(nullptr, &recorder, 0));
    EXPECT_EQ(0x80000001u, detached.setExecutor(std::string(25, 'n').c_str(), &recorder, 0));
    // A name of 24 characters is accepted but kept as 23, while 25 are refused outright.
    EXPECT_EQ(0u, detached.setExecutor(std::string(24, 'n').c_str(), &recorder, 0));
    EXPECT_EQ(23u, std::string(detached.name()).size());
}

TEST_F(Messenger, ReceivedEventsAreExecutedAndAnswered)
{
    socket.arrive(frame(eventMessage("ChangeSelectedCH", "CHINFO:42", 17)));
    EXPECT_EQ(0u, esp.onReceived());
    ASSERT_EQ(1u, recorder.calls.size());
    EXPECT_EQ("240 ChangeSelectedCH=CHINFO:42", recorder.calls[0]);
    const std::vector<Event> answers = events(socket.take());
    ASSERT_EQ(1u, answers.size());
    EXPECT_EQ(EventMessengerProtocol::kCommandEventAnswer, answers[0].command);
    EXPECT_EQ(17u, answers[0].id);
    EXPECT_EQ(0u, answers[0].word);
    EXPECT_EQ("CHINFO:42", answers[0].value);

    // Refused, malformed, or an answer: no answer goes out, the link stays.
    recorder.answer = 0x80000001u;
    socket.arrive(frame(eventMessage("Refused", "", 1)));
    Bytes bad = eventMessage("Bad", "x", 2);
    // Overwriting the first byte of the message makes it undecodable while the frame around it
    // stays intact.
    bad[0] = 0x12;
    socket.arrive(frame(bad));
    Bytes answer(64);
    unsigned int length = 0;
    EventMessengerProtocol::Encode_EventAnswer(answer.data(), 64, &length, 3, "K", "", 0);
    answer.resize(length);
    socket.arrive(frame(answer));
    socket.arrive(frame(eventMessage(std::string(30, 'L').c_str(), "x", 4)));
    EXPECT_EQ(0u, esp.onReceived());
    EXPECT_TRUE(socket.take().empty());
    EXPECT_EQ(0, socket.disconnects);
    // The first event and "Refused" were executed; the malformed one, the answer and the
    // 30-character key did not reach the executor.
    EXPECT_EQ(2u, recorder.calls.size());
}

TEST_F(Messenger, AnEventWhoseAnswerFindsNoRoomWaitsUnexecuted)
{
    // Four frames of 51 + 973 bytes fill the 4096 ring bytes exactly.
    socket.room = 0;
    while (!messenger.isPending()) {
        ASSERT_EQ(0u, messenger.send(0, "Fill", std::string(973, 'z').c_str()));
    }
    socket.arrive(frame(eventMessage("Later", "v", 8)));
    // 1 instead of 0 reports that something received is still held back.
    EXPECT_EQ(1u, esp.onReceived());
    EXPECT_TRUE(recorder.calls.empty());
    // onReceived() is not called again: room regained in onSent() is enough to get the held event
    // executed.
    for (int i = 0; i < 20 && recorder.calls.empty(); ++i) {
        socket.take();
        ASSERT_NE(0x80000000u, esp.onSent());
    }
    EXPECT_EQ(1u, recorder.calls.size());
}

}  // namespace

}  // namespace test_event_messenger
