#include "comctrl/comctrl_EventMessenger.h"
#include "jlib/jlib_result.h"

#include "comctrl/Core/comctrl_ConsoleNetworkProtocol.h"
#include "comctrl/Core/comctrl_EventMessengerProtocol.h"
#include "comctrl/Core/comctrl_IEventExecutor.h"

#include <cstring>
#include <new>

namespace ComControl {

namespace {

const unsigned int kNotPossible = 0x80000005u;
const unsigned int kBadText = 0x80000002u;


// The length of text when it is at most bound characters, else bound + 1.
size_t boundedLength(const char* text, size_t bound)
{
    size_t n = 0;
    while (n <= bound && text[n] != '\0') {
        ++n;
    }
    return n;
}

char* copyOf(const char* text, size_t length)
{
    char* copy = new (std::nothrow) char[length + 1];
    if (copy != nullptr) {
        std::memcpy(copy, text, length);
        copy[length] = '\0';
    }
    return copy;
}

}  // namespace

EventMessenger::T_SENDOBJ::T_SENDOBJ() : owned(0), id(0), key(nullptr), value(nullptr), answer(0) {}

EventMessenger::T_SENDOBJ::~T_SENDOBJ() { reset(); }

void EventMessenger::T_SENDOBJ::reset()
{
    if ((owned & 1u) != 0) {
        delete[] key;
        delete[] value;
    }
    owned = 0;
    id = 0;
    key = nullptr;
    value = nullptr;
    answer = 0;
}

unsigned int EventMessenger::T_SENDOBJ::set(const char* newKey, const char* newValue, unsigned int newId,
                                            unsigned int newAnswer)
{
    if (isPending()) {
        return kNotPossible;
    }
    key = newKey;
    value = newValue;
    id = newId;
    answer = newAnswer;
    return 0;
}

unsigned int EventMessenger::T_SENDOBJ::stock(const char* newKey, const char* newValue, unsigned int newId,
                                              unsigned int newAnswer)
{
    if (isPending()) {
        return kNotPossible;
    }
    id = newId;
    answer = newAnswer;
    if (newKey == nullptr || newValue == nullptr) {
        return kBadText;
    }
    const size_t keyLength = boundedLength(newKey, EventMessengerProtocol::kMaxKeyLength);
    const size_t valueLength = boundedLength(newValue, EventMessengerProtocol::kMaxValueLength);
    if (keyLength == 0 || keyLength > EventMessengerProtocol::kMaxKeyLength ||
        valueLength > EventMessengerProtocol::kMaxValueLength) {
        return kBadText;
    }
    char* keyCopy = copyOf(newKey, keyLength);
    char* valueCopy = copyOf(newValue, valueLength);
    if (keyCopy == nullptr || valueCopy == nullptr) {
        delete[] keyCopy;
        delete[] valueCopy;
        return kBadText;
    }
    key = keyCopy;
    value = valueCopy;
    owned = 1;
    return 0;
}

EventMessenger::EventMessenger()
    : m_pObserver(nullptr), m_pExecutor(nullptr), m_Name(), m_Tag(0), m_Direction(false), m_pAction(nullptr)
{
}

EventMessenger::~EventMessenger() { m_Pending.reset(); }

unsigned int EventMessenger::initialize(bool direction, IUnitComponentObserver* observer)
{
    m_Direction = direction;
    m_pObserver = observer;
    return 0;
}

unsigned int EventMessenger::setExecutor(const char* name, IEventExecutor* executor, unsigned int tag)
{
    if (name == nullptr || boundedLength(name, sizeof(m_Name)) > sizeof(m_Name)) {
        return 0x80000001u;
    }
    const unsigned int result = extendReceiveBufferSize(EventMessengerProtocol::getMaxBufferSize());
    if (resultFailed(result)) {
        return result;
    }
    std::memset(m_Name, 0, sizeof(m_Name));
    std::strncpy(m_Name, name, sizeof(m_Name) - 1);
    m_pExecutor = executor;
    m_Tag = tag;
    return 0;
}

unsigned int EventMessenger::send(unsigned int, const char* key, const char* value)
{
    if (key == nullptr || value == nullptr) {
        return 0x80000001u;
    }
    if (!isSendable()) {
        return kNotPossible;
    }
    // Both ways to the wire, at once or queued, take the same texts: what
    // the channel is built for.
    const size_t keyLength = boundedLength(key, EventMessengerProtocol::kMaxKeyLength);
    if (keyLength == 0 || keyLength > EventMessengerProtocol::kMaxKeyLength ||
        boundedLength(value, EventMessengerProtocol::kMaxValueLength) > EventMessengerProtocol::kMaxValueLength) {
        return kBadText;
    }
    // Every event this end sends carries id 0.
    unsigned int result = m_Pending.set(key, value, 0);
    if (resultFailed(result)) {
        return result;
    }
    if (m_pAction != nullptr) {
        return 0x80000006u;
    }
    m_pAction = &EventMessenger::sendEvent;
    const unsigned int written = writeRequest();
    if (!m_Pending.isPending()) {
        return written;
    }
    // Not written yet: keep copies until the multiplexer offers room.
    m_Pending.reset();
    result = m_Pending.stock(key, value, 0);
    if (resultFailed(result)) {
        m_pAction = nullptr;
        m_Pending.reset();
        return result;
    }
    return 0;
}

unsigned int EventMessenger::periodicHandle(unsigned int) { return 0; }

unsigned int EventMessenger::eventReset()
{
    m_pAction = nullptr;
    m_Pending.reset();
    return 0;
}

unsigned int EventMessenger::eventSend(unsigned char* output, unsigned int capacity, unsigned int* outputLength,
                                       bool* more)
{
    if (more != nullptr) {
        *more = false;
    }
    if (m_pAction == nullptr || !m_Pending.isPending() || m_Pending.key == nullptr || m_Pending.value == nullptr) {
        return 0;
    }
    const unsigned int result = (this->*m_pAction)(output, capacity, outputLength, m_Pending);
    if (!resultFailed(result)) {
        m_pAction = nullptr;
        m_Pending.reset();
        return 0;
    }
    // No room: the event stays and goes at the next offer.
    return (result & 0xFFFFu) == 3 ? 0x80000003u : 0;
}

unsigned int EventMessenger::eventReceived(unsigned char* output, unsigned int capacity, unsigned int* outputLength,
                                           const unsigned char* message, unsigned int length, unsigned char* flags)
{
    if (flags != nullptr) {
        *flags = 0;
    }
    unsigned int answerSize = 0;
    if (resultFailed(EventMessengerProtocol::GetAnswerSize(&answerSize, kCnpVersion, message, length))) {
        return 0;
    }
    if (capacity < answerSize) {
        return 0x80000003u;
    }
    unsigned int command = 0;
    (void)cnpGetCommand(message, length, kCnpVersion, &command, nullptr);
    static const struct {
        unsigned int command;
        unsigned int (EventMessenger::*handler)(unsigned char*, unsigned int, unsigned int*, const unsigned char*,
                                                unsigned int);
    } kHandlers[] = {{EventMessengerProtocol::kCommandEvent, &EventMessenger::receiveEvent},
                     {EventMessengerProtocol::kCommandEventAnswer, &EventMessenger::receiveEventAnswer}};
    for (const auto& row : kHandlers) {
        if (row.command == command) {
            const unsigned int result = (this->*row.handler)(output, capacity, outputLength, message, length);
            return resultFailed(result) && (result & 0xFFFFu) == 3 ? 0x80000003u : 0;
        }
    }
    return 0;
}

unsigned int EventMessenger::sendEvent(unsigned char* output, unsigned int capacity, unsigned int* outputLength,
                                       T_SENDOBJ& event)
{
    return EventMessengerProtocol::Encode_Event(output, capacity, outputLength, event.key, event.value, event.id);
}

unsigned int EventMessenger::sendEventAnswer(unsigned char* output, unsigned int capacity, unsigned int* outputLength,
                                             T_SENDOBJ& answer)
{
    return EventMessengerProtocol::Encode_EventAnswer(output, capacity, outputLength, answer.id, answer.key,
                                                      answer.value, answer.answer);
}

unsigned int EventMessenger::receiveEvent(unsigned char* output, unsigned int capacity, unsigned int* outputLength,
                                          const unsigned char* message, unsigned int length)
{
    unsigned int id = 0;
    const char* key = nullptr;
    const char* value = nullptr;
    const unsigned int result =
        EventMessengerProtocol::Decode_Event(message, length, m_pExecutor, m_Tag, &id, &key, &value);
    if (resultFailed(result)) {
        return (result & 0x7FFFFFFFu) == 5 ? kNotPossible : result;
    }
    T_SENDOBJ answer;
    (void)answer.set(key, value, id, cnpGetAnswer(0));
    if (resultFailed(sendEventAnswer(output, capacity, outputLength, answer))) {
        return 0x80000003u;
    }
    return 0;
}

unsigned int EventMessenger::receiveEventAnswer(unsigned char*, unsigned int, unsigned int*,
                                                const unsigned char* message, unsigned int length)
{
    unsigned int id = 0;
    const char* key = nullptr;
    const char* value = nullptr;
    unsigned int code = 0;
    const unsigned int result = EventMessengerProtocol::Decode_EventAnswer(message, length, &id, &key, &value, &code);
    return resultFailed(result) && (result & 0x7FFFFFFFu) == 5 ? kNotPossible : result;
}

}  // namespace ComControl
