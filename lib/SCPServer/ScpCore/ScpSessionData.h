// Per-connection state: format with its decoder, encoding, value type,
// resolution, keep-alive and idle limits, and the meter requests.
#ifndef SCP_SCPSESSIONDATA_H
#define SCP_SCPSESSIONDATA_H

#include "SCPServer/ScpCore/ScpDecoder.h"
#include "oswrap/oswrap.h"

namespace SCP {

// One-shot millisecond timer on the OS wrapper's clock.
class ScpTimer {
public:
    ScpTimer() { (void)oswrap_svcInitTimerMs(&m_timer); }
    virtual ~ScpTimer() {}
    uint32_t start(uint32_t ms) { return oswrap_svcStartOneshotTimerMs(&m_timer, ms) == 0 ? 0 : 0x80000000u; }
    uint32_t stop() { return oswrap_svcStopTimerMs(&m_timer) == 0 ? 0 : 0x80000000u; }
    bool isExpired() { return oswrap_svcCheckOneshotTimerMs(&m_timer) == OSWRAP_TIMER_EXPIRED; }
    bool isActive() { return oswrap_svcIsActiveTimerMs(&m_timer) == 0; }

private:
    T_OSF_SVC_MSTIMER m_timer;
};

class ScpMeterSetting {
public:
    static const uint32_t kUnused = 0xFFFFFFFFu;
    static const uint32_t kTimeoutMs = 10000;
    ScpMeterSetting();
    ScpMeterSetting(uint32_t addressIndex, uint32_t minInterval);
    uint32_t start(uint32_t addressIndex, uint32_t minInterval);
    uint32_t stop();
    bool checkTimeout() { return m_timeout.isExpired(); }
    bool checkInterval();
    uint32_t getAddressIndex() const { return m_index; }
    uint32_t getMinInterval() const { return m_interval; }

private:
    uint32_t m_index;
    uint32_t m_interval;
    ScpTimer m_intervalTimer;
    ScpTimer m_timeout;
};

// Fixed-capacity singly linked list that never allocates after initialize.
template <typename T>
class ScpList {
public:
    struct Item {
        T* object;
        Item* next;
    };

    class iterator {
    public:
        iterator() : m_item(nullptr) {}
        explicit iterator(Item* item) : m_item(item) {}
        T* operator->() { return m_item != nullptr && m_item->object != nullptr ? m_item->object : &m_default; }
        T& operator*() { return *operator->(); }
        iterator& operator++()
        {
            if (m_item != nullptr) {
                m_item = m_item->next;
            }
            return *this;
        }
        bool operator==(const iterator& other) const { return m_item == other.m_item; }
        bool operator!=(const iterator& other) const { return m_item != other.m_item; }
        Item* item() const { return m_item; }

    private:
        Item* m_item;
        T m_default;
    };

    ScpList() : m_pObjects(nullptr), m_pListInfo(nullptr), m_capacity(0) { resetLinks(); }
    explicit ScpList(uint32_t capacity) : ScpList() { (void)initialize(capacity); }
    ~ScpList()
    {
        if (m_pObjects != nullptr) {
            (void)JLIB::JDelete(m_pObjects);
        }
        if (m_pListInfo != nullptr) {
            (void)JLIB::JDelete(m_pListInfo);
        }
    }
    ScpList(const ScpList&) = delete;
    ScpList& operator=(const ScpList&) = delete;

    uint32_t initialize(uint32_t capacity)
    {
        if (m_pObjects != nullptr || capacity == 0) {
            return 0x80000000u;
        }
        m_pObjects = JLIB::JNew<T>(getScpHeapId(), "ScpList<T>::m_pObjects", capacity);
        m_pListInfo = JLIB::JNew<Item>(getScpHeapId(), "ScpList<T>::m_pListInfo", capacity);
        if (m_pObjects == nullptr || m_pListInfo == nullptr) {
            if (m_pObjects != nullptr) {
                (void)JLIB::JDelete(m_pObjects);
            }
            if (m_pListInfo != nullptr) {
                (void)JLIB::JDelete(m_pListInfo);
            }
            m_pObjects = nullptr;
            m_pListInfo = nullptr;
            return 0x80000000u;
        }
        m_capacity = capacity;
        resetLinks();
        return 0;
    }

    iterator begin() { return iterator(m_head.next); }
    iterator end() { return iterator(&m_end); }
    uint32_t capacity() const { return m_capacity; }

    iterator push_back(const T& value)
    {
        if (m_pObjects == nullptr) {
            return end();
        }
        for (uint32_t i = 0; i < m_capacity; ++i) {
            Item& item = m_pListInfo[i];
            if (item.object == nullptr) {
                m_pObjects[i] = value;
                item.object = &m_pObjects[i];
                item.next = &m_end;
                lastItem()->next = &item;
                return iterator(&item);
            }
        }
        return end();
    }

    iterator erase(iterator position)
    {
        Item* before = &m_head;
        for (Item* it = m_head.next; it != &m_end && it != nullptr; before = it, it = it->next) {
            if (it->object != nullptr && it == position.item()) {
                before->next = it->next;
                it->object = nullptr;
                it->next = nullptr;
                return iterator(before->next);
            }
        }
        return position;
    }

    void clear()
    {
        for (uint32_t i = 0; i < m_capacity; ++i) {
            m_pListInfo[i].object = nullptr;
            m_pListInfo[i].next = nullptr;
        }
        resetLinks();
    }

private:
    void resetLinks()
    {
        m_head.object = nullptr;
        m_head.next = &m_end;
        m_end.object = nullptr;
        m_end.next = nullptr;
    }
    Item* lastItem()
    {
        Item* last = &m_head;
        while (last->next != &m_end) {
            last = last->next;
        }
        return last;
    }

    T* m_pObjects;
    Item* m_pListInfo;
    uint32_t m_capacity;
    Item m_head;
    Item m_end;
};

class ScpSessionData {
public:
    // A connection that never asks for keep-alive is dropped once nothing
    // has arrived from it for this long.
    static const uint32_t kDefaultIdleLimitMs = 60000;

    ScpSessionData();
    virtual ~ScpSessionData();
    ScpSessionData(const ScpSessionData&) = delete;
    ScpSessionData& operator=(const ScpSessionData&) = delete;

    uint32_t initialize(uint32_t capacity);
    // Words a raw line may have; set before initialize.
    void setWordCapacity(uint32_t words) { m_words = words; }
    uint32_t stop();
    uint32_t start();
    bool isEnabled() const { return m_active; }

    uint32_t changeScpFormat(uint32_t format);
    ScpFormat getScpFormat() const { return m_format; }
    ScpAbstractDecoder* decoderPtr() const { return m_pDecoder; }
    uint32_t setEncoding(uint32_t encoding);
    ScpEncoding getEncoding() const { return m_encoding; }
    uint32_t setValueType(uint32_t type);
    ScpValueType getValueType() const { return m_valueType; }
    uint32_t setResolution(uint32_t resolution);
    uint32_t getResolution() const { return m_resolution; }
    uint32_t setKeepAliveInterval(uint32_t milliseconds);
    uint32_t getKeepAliveInterval() const { return m_keepAliveInterval; }
    uint32_t setKeepAliveTimerReset();
    bool isKeepAliveTimeout();

    // Idle limit for connections without keep-alive (0: none).
    void setIdleLimit(uint32_t milliseconds) { m_idleLimit = milliseconds; }
    uint32_t getIdleLimit() const { return m_idleLimit; }
    // Bytes arrived from the peer.
    void noteInput();
    bool isIdleTimeout();

    uint32_t setMeterStart(uint32_t addressIndex, uint32_t minInterval);
    uint32_t setMeterStop(uint32_t addressIndex);
    uint32_t resetMeterStatusIterator();
    uint32_t popMeterStatus(uint32_t& addressIndex, uint32_t& minInterval, bool& due);

    // What an ended connection left behind: its unfinished words and meter
    // requests never reach the next connection on the same index.
    void forgetConnection();

private:
    ScpList<ScpMeterSetting>::iterator findMeter(uint32_t addressIndex);

    bool m_active;
    ScpList<ScpMeterSetting> m_meters;
    ScpList<ScpMeterSetting>::iterator m_meterStatus;
    ScpFormat m_format;
    ScpAbstractDecoder* m_pDecoder;
    ScpEncoding m_encoding;
    ScpValueType m_valueType;
    uint32_t m_resolution;
    uint32_t m_keepAliveInterval;
    ScpTimer m_keepAliveTimer;
    uint32_t m_idleLimit;
    ScpTimer m_idleTimer;
    uint32_t m_words = ScpDecoderRAW::kDefaultWords;
};

}  // namespace SCP

#endif  // SCP_SCPSESSIONDATA_H
