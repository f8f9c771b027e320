// Command messages, events and event texts from a peer: every item the
// readers hand out lies inside the message, texts end in NUL, the event
// decoder runs the executor only with bounded texts, and every item of a
// value text lies inside the text and unescapes within its own length.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "LinkFuzzSupport.h"
#include "comctrl/Core/comctrl_ConsoleNetworkProtocol.h"
#include "comctrl/Core/comctrl_EventMessengerProtocol.h"
#include "comctrl/Core/comctrl_EventText.h"
#include "comctrl/Core/comctrl_IEventExecutor.h"
#include "dbgc/dbgc_stdapi.h"
#include "jlib/JVariant.h"

namespace {

// Each input is used twice, first as a message and then as a plain value text. As a message its
// items are walked with a cursor, then it goes through the event decoder, the answer decoder and
// the reply builder; as a text it is parsed, escaped and read back. The executor's callback gets
// only an id and two texts, so this pointer carries the message to it and must be set before
// Decode_Event runs. It points to a local of the current call and is valid for that call only.
const linkfuzz::Message* g_message = nullptr;

// Steps through the text item by item: the parser starts at text + at and reports in next how far
// to move on. Items are checked against the end of the whole text, so one that reaches past the
// NUL aborts.
void walkText(const char* text)
{
    const size_t length = std::strlen(text);
    unsigned int at = 0;
    for (int items = 0; at < length && items < 1100; ++items) {
        const char* key = nullptr;
        const char* value = nullptr;
        unsigned int keyLength = 0;
        unsigned int valueLength = 0;
        unsigned int next = 0;
        const unsigned int result =
            ComControl::evtpParseCommand(&key, &keyLength, &value, &valueLength, text + at, 0, &next);
        // next counts from at, not from the start: in a text of 10 characters with at = 4 it may
        // be at most 6, which lands on the NUL and ends the loop.
        if (next > length - at) {
            std::abort();
        }
        if (result == 0) {
            if (key < text || key + keyLength > text + length || value < text || value + valueLength > text + length) {
                std::abort();
            }
            // Unescaping may shorten a value but not lengthen it, so the raw length plus one for
            // the NUL is enough.
            std::vector<char> plain(valueLength + 1);
            unsigned int n = 0;
            if (valueLength > 0) {
                (void)ComControl::evtpRemoveEscapeSequence(plain.data(), valueLength + 1, value, valueLength, &n);
                if (n > valueLength) {
                    std::abort();
                }
            }
        }
        // Without a step forward the same item would be parsed again until the limit of 1100, so
        // the walk stops.
        if (next == 0) {
            break;
        }
        at += next;
    }
}

class Checker : public ComControl::IEventExecutor {
public:
    unsigned int execute(unsigned int, const char* key, const char* value) override
    {
        g_message->text(key);
        g_message->text(value);
        if (std::strlen(key) > 23 || std::strlen(value) > 1023) {
            std::abort();
        }
        walkText(value);
        return 0;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool quiet = (dbgSetDbgMode(0), true);
    (void)quiet;
    if (size > 8192) {
        return 0;
    }
    // Bit 0 of byte 7 picks the command, so the input can reach both; with fewer than 8 bytes that
    // byte does not exist and 0x030101 is used.
    const linkfuzz::Message m(data, size, (size > 7 && (data[7] & 1) != 0) ? 0x030110u : 0x030101u);
    g_message = &m;
    const unsigned char* message = m.data();
    const unsigned int length = m.size();

    unsigned int command = 0;
    (void)ComControl::cnpGetCommand(message, length, ComControl::kCnpVersion, &command, nullptr);

    // Every item, read every way.
    ComControl::cnpGetHndl cursor;
    ComControl::cnpGetResetData(message, length, &cursor);
    if (cursor.size > length) {
        std::abort();
    }
    for (int i = 0; i < 300 && cursor.index < cursor.count; ++i) {
        // Reading moves a cursor on, so the later readers start from this copy to see the same
        // item, while cursor keeps the step made by cnpGetDataPtr and leads to the next one.
        const ComControl::cnpGetHndl before = cursor;
        const unsigned char* pointer = nullptr;
        unsigned int count = 0;
        if (ComControl::cnpGetDataPtr(message, &cursor, false, &pointer, &count) == 0) {
            if (pointer != nullptr) {
                m.inside(pointer, 1);
            }
            if (cursor.position > cursor.size) {
                std::abort();
            }
            ComControl::cnpGetHndl again = before;
            unsigned int numbers[8];
            (void)ComControl::cnpGetDataValue(message, &again, 0x14, numbers, 8);
            again = before;
            JVariant value;
            if (ComControl::cnpGetDataValueForSetPrm(message, &again, value) == 0 &&
                value.getType() == JVariant::TYPE_STRING) {
                walkText(value.toString());
            }
        } else {
            break;
        }
    }

    Checker checker;
    unsigned int id = 0;
    const char* key = nullptr;
    const char* value = nullptr;
    if (ComControl::EventMessengerProtocol::Decode_Event(message, length, &checker, 240, &id, &key, &value) == 0) {
        m.text(key, 23);
        m.text(value, 1023);
    }
    unsigned int answer = 0;
    if (ComControl::EventMessengerProtocol::Decode_EventAnswer(message, length, &id, &key, &value, &answer) == 0) {
        m.text(key);
        m.text(value);
    }
    unsigned int answerSize = 0;
    if (ComControl::EventMessengerProtocol::GetAnswerSize(&answerSize, ComControl::kCnpVersion, message, length) ==
            0 &&
        answerSize > ComControl::EventMessengerProtocol::getMaxBufferSize()) {
        std::abort();
    }
    // The extra byte keeps the vector from being empty when answerSize is 0, so Reply still gets
    // real storage.
    std::vector<unsigned char> reply(answerSize + 1);
    unsigned int replyLength = 0;
    (void)ComControl::EventMessengerProtocol::Reply(reply.data(), static_cast<unsigned int>(reply.size()), &replyLength,
                                                    message, length, 0);

    // The bytes as a value text, and escaping them and reading them back.
    const std::string text(reinterpret_cast<const char*>(data), size);
    walkText(text.c_str());
    std::vector<char> escaped(2 * text.size() + 8);
    unsigned int escapedLength = 0;
    if (ComControl::evtpEncodeString(escaped.data(), static_cast<unsigned int>(escaped.size()), "V", text.c_str(),
                                     &escapedLength) == 0) {
        escaped[escapedLength] = '\0';
        const char* k = nullptr;
        const char* v = nullptr;
        unsigned int kl = 0;
        unsigned int vl = 0;
        if (ComControl::evtpParseCommand(&k, &kl, &v, &vl, escaped.data(), 0, nullptr) != 0 || kl != 1) {
            std::abort();
        }
        std::vector<char> plain(vl + 1);
        unsigned int n = 0;
        (void)ComControl::evtpRemoveEscapeSequence(plain.data(), vl + 1, v, vl, &n);
        // The encoder was given text.c_str(), so the expected value also stops at the first NUL:
        // for the bytes a, NUL, b both sides must be a.
        if (std::string(plain.data(), n) != std::string(text.c_str())) {
            std::abort();
        }
    }
    return 0;
}
