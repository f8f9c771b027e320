#include "comctrl/Core/comctrl_EventMessengerProtocol.h"

#include "comctrl/Core/comctrl_CnpMessage.h"
#include "comctrl/Core/comctrl_IEventExecutor.h"

#include <cstring>

namespace ComControl {

namespace {

unsigned int encodeEvent(unsigned int command, unsigned char* buffer, unsigned int capacity, unsigned int* length,
                         unsigned int word, unsigned int id, const char* key, const char* value)
{
    if (length == nullptr || key == nullptr || value == nullptr) {
        return kCnpErrArgument;
    }
    return CnpWriter(buffer, capacity, command, 4).u32(word).u32(id).text(key).text(value).finish(length);
}

struct Items {
    unsigned int word;
    unsigned int id;
    const char* key;
    const char* value;
    unsigned int keyLength;
    unsigned int valueLength;
};

// The four items of either message; texts of count 0 read as empty.
unsigned int readItems(const unsigned char* message, unsigned int length, Items& items)
{
    CnpReader reader(message, length);
    unsigned int result = reader.u32(items.word);
    if ((result & 0x80000000u) == 0) {
        result = reader.u32(items.id);
    }
    if ((result & 0x80000000u) == 0) {
        result = reader.text(items.key, &items.keyLength);
    }
    if ((result & 0x80000000u) == 0) {
        result = reader.text(items.value, &items.valueLength);
    }
    if ((result & 0x80000000u) == 0) {
        items.key = items.key != nullptr ? items.key : "";
        items.value = items.value != nullptr ? items.value : "";
        // The texts as far as their first NUL, which the answer echoes.
        items.keyLength = static_cast<unsigned int>(std::strlen(items.key));
        items.valueLength = static_cast<unsigned int>(std::strlen(items.value));
    }
    return result;
}

unsigned int checkCommand(const unsigned char* message, unsigned int length, unsigned int wanted)
{
    unsigned int command = 0;
    const unsigned int result = cnpGetCommand(message, length, kCnpVersion, &command, nullptr);
    if ((result & 0x80000000u) != 0) {
        return result;
    }
    return command == wanted ? 0 : EventMessengerProtocol::kOtherCommand;
}

}  // namespace

unsigned int EventMessengerProtocol::Encode_Event(unsigned char* buffer, unsigned int capacity, unsigned int* length,
                                                  const char* key, const char* value, unsigned int id)
{
    return encodeEvent(kCommandEvent, buffer, capacity, length, 0, id, key, value);
}

unsigned int EventMessengerProtocol::Encode_EventAnswer(unsigned char* buffer, unsigned int capacity,
                                                        unsigned int* length, unsigned int id, const char* key,
                                                        const char* value, unsigned int result)
{
    return encodeEvent(kCommandEventAnswer, buffer, capacity, length, result, id, key, value);
}

unsigned int EventMessengerProtocol::Decode_Event(const unsigned char* message, unsigned int length,
                                                  IEventExecutor* executor, unsigned int tag, unsigned int* id,
                                                  const char** key, const char** value)
{
    if (key == nullptr || value == nullptr || executor == nullptr) {
        return kCnpErrArgument;
    }
    unsigned int result = checkCommand(message, length, kCommandEvent);
    if ((result & 0x80000000u) != 0) {
        return result;
    }
    Items items;
    result = readItems(message, length, items);
    if ((result & 0x80000000u) != 0) {
        return result;
    }
    if (items.keyLength > kMaxKeyLength || items.valueLength > kMaxValueLength) {
        return kCnpErrParse;
    }
    if (id != nullptr) {
        *id = items.id;
    }
    *key = items.key;
    *value = items.value;
    const unsigned int executed = executor->execute(tag, items.key, items.value);
    return (executed & 0x80000000u) == 0 ? 0 : kExecutionRefused;
}

unsigned int EventMessengerProtocol::Decode_EventAnswer(const unsigned char* message, unsigned int length,
                                                        unsigned int* id, const char** key, const char** value,
                                                        unsigned int* result)
{
    if (key == nullptr || value == nullptr || result == nullptr) {
        return kCnpErrArgument;
    }
    unsigned int rc = checkCommand(message, length, kCommandEventAnswer);
    if ((rc & 0x80000000u) != 0) {
        return rc;
    }
    Items items;
    rc = readItems(message, length, items);
    if ((rc & 0x80000000u) != 0) {
        return rc;
    }
    if (id != nullptr) {
        *id = items.id;
    }
    *key = items.key;
    *value = items.value;
    *result = items.word;
    return 0;
}

unsigned int EventMessengerProtocol::Reply(unsigned char* buffer, unsigned int capacity, unsigned int* length,
                                           const unsigned char* message, unsigned int messageLength,
                                           unsigned int result)
{
    if ((checkCommand(message, messageLength, kCommandEvent) & 0x80000000u) != 0) {
        return 0;
    }
    Items items;
    if ((readItems(message, messageLength, items) & 0x80000000u) != 0) {
        return 0;
    }
    return Encode_EventAnswer(buffer, capacity, length, items.id, items.key, items.value, result);
}

unsigned int EventMessengerProtocol::GetAnswerSize(unsigned int* size, unsigned char expectedVersion,
                                                   const unsigned char* message, unsigned int length)
{
    if (size == nullptr) {
        return kCnpErrArgument;
    }
    *size = 0;
    unsigned int command = 0;
    const unsigned int result = cnpGetCommand(message, length, expectedVersion, &command, nullptr);
    if ((result & 0x80000000u) != 0) {
        return result;
    }
    if (command == kCommandEventAnswer) {
        return 0;
    }
    if (command != kCommandEvent) {
        return kOtherCommand;
    }
    Items items;
    if ((readItems(message, length, items) & 0x80000000u) != 0) {
        *size = getMaxBufferSize();
        return 0;
    }
    const unsigned int keySize = items.keyLength < kMaxKeyLength + 1 ? items.keyLength + 1 : kMaxKeyLength + 1;
    const unsigned int valueSize =
        items.valueLength < kMaxValueLength + 1 ? items.valueLength + 1 : kMaxValueLength + 1;
    *size = kFixedSize + keySize + valueSize;
    return 0;
}

}  // namespace ComControl
