// Inter-thread messages: a type, an id, the sender's name and a map of
// named values.
#ifndef TMS_ABSTRACTMESSAGE_H
#define TMS_ABSTRACTMESSAGE_H

#include "TMS/TMSTypes.h"
#include "jlib/JVariant.h"

#include <map>

namespace TMS {

class AbstractThread;

// Orders key texts byte by byte (signed); null counts as the empty text.
struct cmp_str {
    bool operator()(const char* a, const char* b) const;
};

// Keys are borrowed pointers to text that outlives the map and its copies.
typedef std::map<const char*, JVariant, cmp_str> DataMap;

enum MessageType { MESSAGE_TYPE_NONE = 0, MESSAGE_TYPE_SYSTEM = 1, MESSAGE_TYPE_USER = 2 };

// Fixed underlying type: a value from outside the list is refused, not undefined.
enum SysMessageId : int {
    SYS_MESSAGE_START = 0,
    SYS_MESSAGE_STOP = 1,
    SYS_MESSAGE_PAUSE = 2,
    SYS_MESSAGE_RELEASE = 3
};

class AbstractMessage {
public:
    AbstractMessage();
    AbstractMessage(const AbstractMessage& other);
    virtual ~AbstractMessage();

    AbstractMessage& operator=(const AbstractMessage& other);

    // 0; 0x80000000 (message cleared) for a type outside 0..2.
    jerr_t initialize(MessageType type, unsigned int id);
    jerr_t clear();

    // 0; 0x80000000 for a message of type 0; 0x80000002 for a null name.
    jerr_t addData(const char* name, unsigned int value);
    jerr_t addData(const char* name, int value);
    jerr_t addData(const char* name, float value);
    jerr_t addData(const char* name, const char* text);
    // Also 0x80000002 for null bytes or length 0.
    jerr_t addData(const char* name, const unsigned char* bytes, unsigned int length);
    jerr_t deleteData(const char* name);

    bool isValid() const { return m_MessageType != MESSAGE_TYPE_NONE; }
    const char* fromWhere() const { return m_FromWhere; }
    MessageType messageType() const { return m_MessageType; }
    unsigned int messageId() const { return m_MessageId; }

    // The stored value, or the shared invalid value when absent.
    const JVariant& data(const char* name) const;
    // The data map; the shared empty map for a message of type 0.
    const DataMap& arguments() const;

    // Result of the receiving thread's sendMessage / sendMessageWithWaiting.
    jerr_t send(const char* threadName) const;
    jerr_t send(AbstractThread& thread) const;
    jerr_t sendWithWaiting(const char* threadName) const;
    jerr_t sendWithWaiting(AbstractThread& thread) const;

    static const DataMap& getNullDataMap();
    static const JVariant& getNullVariant();

protected:
    jerr_t store(const char* name, const JVariant& value);

    const char* m_FromWhere;
    MessageType m_MessageType;
    unsigned int m_MessageId;
    DataMap m_Data;
};

// Start, stop, pause and release requests.
class SystemMessage : public AbstractMessage {
public:
    SystemMessage(SysMessageId id, const DataMap& dataMap);
};

}  // namespace TMS

#endif  // TMS_ABSTRACTMESSAGE_H
