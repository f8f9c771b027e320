// The two messages of the event channel: "Event" (0x030101) and
// "EventAnswer" (0x030110), each a reserved word or answer code, an id,
// a key and a value text.
#ifndef COMCTRL_CORE_EVENTMESSENGERPROTOCOL_H
#define COMCTRL_CORE_EVENTMESSENGERPROTOCOL_H

namespace ComControl {

class IEventExecutor;

class EventMessengerProtocol {
public:
    static constexpr unsigned int kCommandEvent = 0x030101u;
    static constexpr unsigned int kCommandEventAnswer = 0x030110u;
    // A key of at most 23 and a value of at most 1023 characters.
    static constexpr unsigned int kMaxKeyLength = 23;
    static constexpr unsigned int kMaxValueLength = 1023;
    static constexpr unsigned int kFixedSize = 37;
    static constexpr unsigned int kExecutionRefused = 0x80003002u;
    static constexpr unsigned int kOtherCommand = 0x80000005u;

    static unsigned int Encode_Event(unsigned char* buffer, unsigned int capacity, unsigned int* length,
                                     const char* key, const char* value, unsigned int id);
    static unsigned int Encode_EventAnswer(unsigned char* buffer, unsigned int capacity, unsigned int* length,
                                           unsigned int id, const char* key, const char* value, unsigned int result);
    // Decodes an "Event" and executes it. The key and value point into the
    // message. An event larger than the channel is built for is refused
    // as malformed before it is executed.
    static unsigned int Decode_Event(const unsigned char* message, unsigned int length, IEventExecutor* executor,
                                     unsigned int tag, unsigned int* id, const char** key, const char** value);
    static unsigned int Decode_EventAnswer(const unsigned char* message, unsigned int length, unsigned int* id,
                                           const char** key, const char** value, unsigned int* result);
    // The answer to an "Event"; nothing (0) for any other message.
    static unsigned int Reply(unsigned char* buffer, unsigned int capacity, unsigned int* length,
                              const unsigned char* message, unsigned int messageLength, unsigned int result);
    // The room the answer to a message needs: 0 for an "EventAnswer",
    // 0x80000005 for another command.
    static unsigned int GetAnswerSize(unsigned int* size, unsigned char expectedVersion,
                                      const unsigned char* message, unsigned int length);
    static unsigned int getMaxBufferSize() { return kFixedSize + (kMaxKeyLength + 1) + (kMaxValueLength + 1); }
};

}  // namespace ComControl

#endif  // COMCTRL_CORE_EVENTMESSENGERPROTOCOL_H
