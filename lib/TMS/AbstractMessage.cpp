/*
 * Builds a message on the sending side and hands it to the receiving thread's sendMessage methods.
 * A message of type 0 is inert: the add and delete methods refuse it and the readers answer with
 * shared empty objects, so initialize() has to come before addData(). The add methods end in
 * store(), which keeps one value per name. SystemMessage skips initialize() and sets type, id and
 * data in its constructor.
 */
#include "TMS/AbstractMessage.h"

#include "TMS/AbstractThread.h"
#include "TMS/ThreadRepository.h"
#include "jlib/jlib_util.h"

namespace TMS {

namespace {
const char* const kDummy = "Dummy";
}

bool cmp_str::operator()(const char* a, const char* b) const
{
    // A result of 2 is read as "a comes before b". Equal texts give false both ways, which the map
    // needs to treat them as one key; null and "" are therefore the same key.
    return jlib_strncmp(a != nullptr ? a : "", b != nullptr ? b : "", 0xFFFFFFFFu) == 2u;
}

const DataMap& AbstractMessage::getNullDataMap()
{
    static const DataMap nullMap;
    return nullMap;
}

const JVariant& AbstractMessage::getNullVariant()
{
    static const JVariant nullVariant;
    return nullVariant;
}

AbstractMessage::AbstractMessage() : m_FromWhere(kDummy), m_MessageType(MESSAGE_TYPE_NONE), m_MessageId(0) {}

// The sender's name is copied as a pointer, so its text has to outlive every copy.
AbstractMessage::AbstractMessage(const AbstractMessage& other)
    : m_FromWhere(other.m_FromWhere),
      m_MessageType(other.m_MessageType),
      m_MessageId(other.m_MessageId),
      m_Data(other.m_Data)
{
}

AbstractMessage::~AbstractMessage() {}

AbstractMessage& AbstractMessage::operator=(const AbstractMessage& other)
{
    if (this != &other) {
        m_FromWhere = other.m_FromWhere;
        m_MessageType = other.m_MessageType;
        m_MessageId = other.m_MessageId;
        m_Data = other.m_Data;
    }
    return *this;
}

jerr_t AbstractMessage::initialize(MessageType type, unsigned int id)
{
    // Type 0 passes this test: initialize(MESSAGE_TYPE_NONE, 5) returns 0, yet a following
    // addData() fails with 0x80000000.
    if (static_cast<int>(type) < 0 || static_cast<int>(type) > 2) {
        clear();
        return err(0x80000000u);
    }
    // The sender is the thread that calls initialize(), whichever thread sends the message later.
    m_FromWhere = getCurrentThread()->getThreadName();
    if (m_FromWhere == nullptr) {
        m_FromWhere = kDummy;
    }
    m_MessageType = type;
    m_MessageId = id;
    m_Data.clear();
    return 0;
}

jerr_t AbstractMessage::clear()
{
    m_FromWhere = kDummy;
    m_MessageType = MESSAGE_TYPE_NONE;
    m_MessageId = 0;
    m_Data.clear();
    return 0;
}

jerr_t AbstractMessage::store(const char* name, const JVariant& value)
{
    if (m_MessageType == MESSAGE_TYPE_NONE) {
        return err(0x80000000u);
    }
    if (name == nullptr) {
        return err(0x80000002u);
    }
    DataMap::iterator it = m_Data.find(name);
    if (it != m_Data.end()) {
        // Only the value is replaced. The key stays the pointer from the first insert, so that
        // text has to live on even when later calls pass another pointer.
        it->second = value;
    } else {
        m_Data.insert(DataMap::value_type(name, value));
    }
    return 0;
}

jerr_t AbstractMessage::addData(const char* name, unsigned int value) { return store(name, JVariant(value)); }

jerr_t AbstractMessage::addData(const char* name, int value) { return store(name, JVariant(value)); }

jerr_t AbstractMessage::addData(const char* name, float value) { return store(name, JVariant(value)); }

jerr_t AbstractMessage::addData(const char* name, const char* text)
{
    return store(name, JVariant(text, JVariant::kMaxStringBlock));
}

jerr_t AbstractMessage::addData(const char* name, const unsigned char* bytes, unsigned int length)
{
    // Tested here as well as in store(), because the JVariant is built from bytes and length
    // before store() runs.
    if (m_MessageType == MESSAGE_TYPE_NONE) {
        return err(0x80000000u);
    }
    if (name == nullptr || bytes == nullptr || length == 0) {
        return err(0x80000002u);
    }
    return store(name, JVariant(bytes, length));
}

jerr_t AbstractMessage::deleteData(const char* name)
{
    if (name == nullptr) {
        return err(0x80000002u);
    }
    if (m_MessageType == MESSAGE_TYPE_NONE) {
        return err(0x80000000u);
    }
    DataMap::iterator it = m_Data.find(name);
    if (it == m_Data.end()) {
        return err(0x80000000u);
    }
    m_Data.erase(it);
    return 0;
}

const JVariant& AbstractMessage::data(const char* name) const
{
    if (m_MessageType == MESSAGE_TYPE_NONE || name == nullptr) {
        return getNullVariant();
    }
    DataMap::const_iterator it = m_Data.find(name);
    return (it != m_Data.end()) ? it->second : getNullVariant();
}

const DataMap& AbstractMessage::arguments() const
{
    return (m_MessageType == MESSAGE_TYPE_NONE) ? getNullDataMap() : m_Data;
}

jerr_t AbstractMessage::send(const char* threadName) const { return getThreadByName(threadName)->sendMessage(*this); }

jerr_t AbstractMessage::send(AbstractThread& thread) const { return thread.sendMessage(*this); }

jerr_t AbstractMessage::sendWithWaiting(const char* threadName) const
{
    return getThreadByName(threadName)->sendMessageWithWaiting(*this);
}

jerr_t AbstractMessage::sendWithWaiting(AbstractThread& thread) const { return thread.sendMessageWithWaiting(*this); }

SystemMessage::SystemMessage(SysMessageId id, const DataMap& dataMap) : AbstractMessage()
{
    // An id outside 0..3 leaves type 0, and sendMessage() then refuses the message with
    // 0x80000006. The sender's name stays "Dummy" for system requests.
    if (static_cast<int>(id) >= 0 && static_cast<int>(id) <= 3) {
        m_MessageType = MESSAGE_TYPE_SYSTEM;
        m_MessageId = static_cast<unsigned int>(id);
        m_Data = dataMap;
    }
}

}  // namespace TMS
