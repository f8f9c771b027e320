// The event channel's messages and the value text of an event.
#include "comctrl/Core/comctrl_ConsoleNetworkProtocol.h"
#include "comctrl/Core/comctrl_EventMessengerProtocol.h"
#include "comctrl/Core/comctrl_EventText.h"
#include "comctrl/Core/comctrl_IEventExecutor.h"
#include "comctrl/Core/comctrl_Utility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_event_channel {

using namespace ComControl;

namespace {

typedef std::vector<unsigned char> Bytes;

// Stands in for the receiver of events: execute notes each call as "tag key=value" and returns
// answer, which a test sets to a failure code to play a refusing receiver.
class Recorder : public IEventExecutor {
public:
    unsigned int execute(unsigned int tag, const char* key, const char* value) override
    {
        calls.push_back(std::to_string(tag) + " " + key + "=" + value);
        return answer;
    }
    std::vector<std::string> calls;
    unsigned int answer = 0;
};

// Encodes an event and cuts the buffer to the length reported, so that size() is the true message
// length the decoders compare against.
Bytes event(const char* key, const char* value, unsigned int id = 0)
{
    Bytes m(2048);
    unsigned int length = 0;
    EXPECT_EQ(0u, EventMessengerProtocol::Encode_Event(m.data(), 2048, &length, key, value, id));
    m.resize(length);
    return m;
}

TEST(EventMessages, KeepAliveIs48BytesAndSoIsItsAnswer)
{
    const Bytes m = event("KeepAlive", "", 7);
    ASSERT_EQ(48u, m.size());
    // The length field is 43 because it leaves out the version byte and its own four bytes. Four
    // items follow: a zero number, the id 7, the key and the value. The key's count of 10 is the
    // nine letters of KeepAlive and a NUL.
    const Bytes head = {0x11, 0, 0, 0, 43, 0x03, 0x01, 0x01, 4, 0x14, 0, 0, 0, 1, 0, 0, 0, 0, 0x14, 0, 0, 0, 1, 0, 0, 0, 7,
                        0x31, 0, 0, 0, 10};
    EXPECT_EQ(head, Bytes(m.begin(), m.begin() + 32));
    EXPECT_EQ('K', m[32]);
    EXPECT_EQ(0, m[41]);
    // An empty value still travels as a text of one element, its NUL.
    EXPECT_EQ((Bytes{0x31, 0, 0, 0, 1, 0}), Bytes(m.begin() + 42, m.end()));
    unsigned int size = 0;
    EXPECT_EQ(0u, EventMessengerProtocol::GetAnswerSize(&size, kCnpVersion, m.data(), 48));
    EXPECT_EQ(48u, size);
    // The largest event: 9 bytes of header, two numbers of 9 each, a key item of 5 + 24 and a
    // value item of 5 + 1024.
    EXPECT_EQ(1085u, EventMessengerProtocol::getMaxBufferSize());
}

TEST(EventMessages, DecodingExecutesAndTheAnswerEchoes)
{
    // The tag 240 passed to Decode_Event is not part of the message; it is handed on to the
    // executor, while the id 5 comes from the message.
    const Bytes m = event("ChangeSelectedCH", "CHINFO:123", 5);
    Recorder recorder;
    unsigned int id = 0;
    const char* key = nullptr;
    const char* value = nullptr;
    ASSERT_EQ(0u, EventMessengerProtocol::Decode_Event(m.data(), static_cast<unsigned int>(m.size()), &recorder, 240,
                                                       &id, &key, &value));
    ASSERT_EQ(1u, recorder.calls.size());
    EXPECT_EQ("240 ChangeSelectedCH=CHINFO:123", recorder.calls[0]);
    EXPECT_EQ(5u, id);
    EXPECT_STREQ("CHINFO:123", value);

    Bytes answer(2048);
    unsigned int length = 0;
    ASSERT_EQ(0u, EventMessengerProtocol::Reply(answer.data(), 2048, &length, m.data(),
                                                static_cast<unsigned int>(m.size()), 0x80000002u));
    // The reply carries the key and value back beside the result code, so it is exactly as long as
    // the event.
    EXPECT_EQ(m.size(), length);
    unsigned int code = 0;
    ASSERT_EQ(0u, EventMessengerProtocol::Decode_EventAnswer(answer.data(), length, &id, &key, &value, &code));
    EXPECT_EQ(0x80000002u, code);
    EXPECT_STREQ("ChangeSelectedCH", key);
    // Starting at 99 shows that the 0 is really written: an answer is not itself answered.
    unsigned int size = 99;
    EXPECT_EQ(0u, EventMessengerProtocol::GetAnswerSize(&size, kCnpVersion, answer.data(), length));
    EXPECT_EQ(0u, size);
    // Replying to an answer writes nothing.
    unsigned int none = 0;
    unsigned char spare[64];
    EXPECT_EQ(0u, EventMessengerProtocol::Reply(spare, sizeof(spare), &none, answer.data(), length, 0));
    EXPECT_EQ(0u, none);
}

TEST(EventMessages, RefusalsOfTheDecoders)
{
    Recorder recorder;
    unsigned int id = 0;
    const char* key = nullptr;
    const char* value = nullptr;
    const Bytes m = event("Key", "v");
    const unsigned int n = static_cast<unsigned int>(m.size());
    // Any outcome of the executor's own is not passed through; its 0x80000001 comes back as
    // kExecutionRefused.
    recorder.answer = 0x80000001u;
    EXPECT_EQ(EventMessengerProtocol::kExecutionRefused,
              EventMessengerProtocol::Decode_Event(m.data(), n, &recorder, 0, &id, &key, &value));
    EXPECT_EQ(kCnpErrArgument, EventMessengerProtocol::Decode_Event(m.data(), n, nullptr, 0, &id, &key, &value));
    unsigned int code = 0;
    EXPECT_EQ(EventMessengerProtocol::kOtherCommand,
              EventMessengerProtocol::Decode_EventAnswer(m.data(), n, &id, &key, &value, &code));
    // One byte short, the received size no longer agrees with the length field.
    EXPECT_EQ(kCnpErrParse, EventMessengerProtocol::Decode_Event(m.data(), n - 1, &recorder, 0, &id, &key, &value));
    unsigned int size = 0;
    Bytes other = m;
    // Byte 7 is the last of the three command bytes, so the command 0x030101 turns into 0x030105.
    other[7] = 0x05;
    EXPECT_EQ(EventMessengerProtocol::kOtherCommand,
              EventMessengerProtocol::GetAnswerSize(&size, kCnpVersion, other.data(), n));
    // Larger than the channel is built for: refused before it runs.
    recorder.calls.clear();
    // The key has 24 letters, one above the limit. Encode_Event accepts it, so the limit has to be
    // checked when decoding.
    const Bytes longKey = event("ABCDEFGHIJKLMNOPQRSTUVWX", "v");
    EXPECT_EQ(kCnpErrParse, EventMessengerProtocol::Decode_Event(longKey.data(), static_cast<unsigned int>(longKey.size()),
                                                                 &recorder, 0, &id, &key, &value));
    const Bytes longValue = event("K", std::string(1024, 'x').c_str());
    EXPECT_EQ(kCnpErrParse, EventMessengerProtocol::Decode_Event(longValue.data(),
                                                                 static_cast<unsigned int>(longValue.size()), &recorder,
                                                                 0, &id, &key, &value));
    EXPECT_TRUE(recorder.calls.empty());
    // Both texts at their limits, 23 and 1023 characters, fill the 1085 bytes exactly and still
    // decode.
    const Bytes largest = event("ABCDEFGHIJKLMNOPQRSTUVW", std::string(1023, 'x').c_str());
    EXPECT_EQ(1085u, largest.size());
    recorder.answer = 0;
    EXPECT_EQ(0u, EventMessengerProtocol::Decode_Event(largest.data(), 1085, &recorder, 0, &id, &key, &value));
    // Without room.
    unsigned char small[40];
    // This event takes 43 bytes, 27 before the texts, 9 for the key and 7 for the value, so 40 are
    // too few. The 77 shows that a failed encoding leaves the length alone.
    unsigned int length = 77;
    EXPECT_EQ(kCnpErrNoRoom, EventMessengerProtocol::Encode_Event(small, sizeof(small), &length, "Key", "v", 0));
    EXPECT_EQ(77u, length);
    EXPECT_EQ(kCnpErrArgument, EventMessengerProtocol::Encode_Event(small, sizeof(small), nullptr, "Key", "v", 0));
}

TEST(EventText, EncodingEscapesTheSixCharacters)
{
    char out[64];
    unsigned int length = 0;
    // The value's seven characters grow to ten, as the space, the colon and the backslash each
    // gain a backslash; with "NAME:" that makes 15.
    ASSERT_EQ(0u, evtpEncodeString(out, sizeof(out), "NAME", "a b:c\\d", &length));
    EXPECT_EQ(15u, length);
    EXPECT_EQ("NAME:a\\ b\\:c\\\\d", std::string(out, length));
    // Control characters turn into a backslash and a letter, so the output holds no real tab or
    // line break. The length 0 means up to the NUL.
    ASSERT_EQ(0u, evtpAttachEscapeSequence(out, sizeof(out), "\t\n\r", 0, &length));
    EXPECT_EQ("\\t\\n\\r", std::string(out, length));
    ASSERT_EQ(0u, evtpEncodeNumber(out, sizeof(out), "CHINFO", -42, &length));
    EXPECT_EQ("CHINFO:-42", std::string(out, length));
    ASSERT_EQ(0u, evtpEncodeString(out, sizeof(out), "EMPTY", "", &length));
    EXPECT_EQ("EMPTY:", std::string(out, length));
}

TEST(EventText, KeysAndRoomAreChecked)
{
    char out[16];
    unsigned int length = 0;
    EXPECT_EQ(0u, evtpEncodeKey(out, sizeof(out), "Key09az", &length));
    // Seven characters of key and the colon after them.
    EXPECT_EQ(8u, length);
    EXPECT_EQ(0x80000004u, evtpEncodeKey(out, sizeof(out), "a-b", &length));
    // The three letters alone would fit, but the colon has no place.
    EXPECT_EQ(0x80000003u, evtpEncodeKey(out, 3, "abc", &length));
    EXPECT_EQ(0x80000001u, evtpEncodeKey(out, 0, "a", &length));
    // Escaping stops as soon as the output is full, even on its last byte.
    EXPECT_EQ(0x80000003u, evtpAttachEscapeSequence(out, 3, "abc", 0, &length));
    EXPECT_EQ(3u, length);
    // The colon needs two bytes, so only its backslash gets in before the output is full; the
    // length still tells what was written.
    EXPECT_EQ(0x80000003u, evtpAttachEscapeSequence(out, 3, "ab:", 0, &length));
    EXPECT_EQ(3u, length);
    EXPECT_EQ(0u, evtpAttachEscapeSequence(out, 4, "abc", 0, &length));
    // An item leaves two bytes free.
    EXPECT_EQ(0x80000003u, evtpEncodeString(out, 6, "K", "abc", &length));
    // "K:abc" is five characters and needs a capacity of seven.
    EXPECT_EQ(0u, evtpEncodeString(out, 7, "K", "abc", &length));
    // The explicit length 2 takes only "ab" from the longer value.
    EXPECT_EQ(0u, evtpEncodeStringEx(out, 16, "K", "abcdef", 2, &length));
    EXPECT_EQ("K:ab", std::string(out, length));
}

TEST(EventText, RemovingEscapes)
{
    // A backslash before a letter without a meaning of its own is dropped and the letter kept, so
    // "\x" gives "x". A lone backslash at the end is dropped too.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"a\\ b", "a b"}, {"\\x\\y\\\\", "xy\\"}, {"\\t\\n\\r", "\t\n\r"}, {"end\\", "end"}, {"plain", "plain"}};
    for (const Case& c : cases) {
        char out[16];
        unsigned int length = 0;
        ASSERT_EQ(0u, evtpRemoveEscapeSequence(out, sizeof(out), c.in, 0, &length)) << c.in;
        EXPECT_EQ(std::string(c.out), std::string(out, length)) << c.in;
    }
    char out[3];
    unsigned int length = 0;
    // As with escaping, an output filled to its last byte counts as no room, although all three
    // characters were written.
    EXPECT_EQ(0x80000003u, evtpRemoveEscapeSequence(out, 3, "abc", 0, &length));
    EXPECT_EQ(3u, length);
}

TEST(EventText, ParsingItems)
{
    const char* text = "  TYPE:Editor SYNCDIR:1";
    // Key and value come back with lengths and are compared through them, since neither need end
    // in a NUL: here a colon or a space follows.
    const char* key = nullptr;
    const char* value = nullptr;
    unsigned int keyLength = 0;
    unsigned int valueLength = 0;
    unsigned int next = 0;
    ASSERT_EQ(0u, evtpParseCommand(&key, &keyLength, &value, &valueLength, text, 0, &next));
    EXPECT_EQ("TYPE", std::string(key, keyLength));
    EXPECT_EQ("Editor", std::string(value, valueLength));
    // Two leading spaces, "TYPE:", "Editor" and the space after it make 14, so the next item
    // starts right there.
    EXPECT_EQ(14u, next);
    ASSERT_EQ(0u, evtpParseCommand(&key, &keyLength, &value, &valueLength, text + 14, 0, &next));
    EXPECT_EQ("SYNCDIR", std::string(key, keyLength));
    EXPECT_EQ("1", std::string(value, valueLength));
    // At the last item the position is the end of the text.
    EXPECT_EQ(9u, next);

    struct Case {
        const char* text;
        unsigned int length;
        unsigned int result;
        const char* value;
    } cases[] = {
        {"N:a\\ b", 0, 0, "a\\ b"},
        {"N: rest", 0, 0, ""},
        {"N:", 0, 0, ""},
        {"N:", 2, 0x80000002u, nullptr},
        {"K EY:v", 0, 0x80000002u, nullptr},
        {"novalue", 0, 0x80000002u, nullptr},
        {"N:ab\\", 0, 0x80000004u, nullptr},
        {"   ", 3, 0x80000003u, nullptr},
        {"N:abcdef", 5, 0, "abc"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a value left from the case before cannot make this one pass.
        value = nullptr;
        valueLength = 0;
        EXPECT_EQ(c.result, evtpParseCommand(&key, &keyLength, &value, &valueLength, c.text, c.length, &next)) << c.text;
        if (c.value != nullptr) {
            EXPECT_EQ(std::string(c.value), std::string(value, valueLength)) << c.text;
        }
    }
    EXPECT_EQ(0x80000001u, evtpParseCommand(nullptr, &keyLength, &value, &valueLength, text, 0, &next));
}

}  // namespace

}  // namespace test_event_channel
