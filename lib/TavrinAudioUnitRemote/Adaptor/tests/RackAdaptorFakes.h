// A rack's SCP client as the rack code sees it: records the requests and
// answers what the test asks, and a recorder of raised user messages.
#ifndef TAVRINAUDIOUNITREMOTE_ADAPTOR_TESTS_RACKADAPTORFAKES_H
#define TAVRINAUDIOUNITREMOTE_ADAPTOR_TESTS_RACKADAPTORFAKES_H

#include "SCPServer/ScpCore/ScpClient.h"
#include "TavrinAudioUnitRemote/Adaptor/TavrinLocalCacheScpParam.h"
#include "WMSG/WarningManager.h"
#include "WMSG/WarningMessageTableStatic.h"

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace racktest {

// One request as the client was asked to send it. The value is kept as text so that strings and
// numbers fit one field, and a get leaves it empty. A mute release, for example, is kept as set,
// RACK_SCP_MUTE, 0, 0, "0".
struct SentRequest {
    std::string kind;
    uint32_t index, x, y;
    std::string value;
    bool operator==(const SentRequest& o) const
    {
        return kind == o.kind && index == o.index && x == o.x && y == o.y && value == o.value;
    }
};

inline std::ostream& operator<<(std::ostream& os, const SentRequest& r)
{
    return os << r.kind << " " << r.index << " " << r.x << " " << r.y << " " << r.value;
}

// Each request is recorded before the answer is given, so a refused one appears in sent too. The
// same answer serves SET and GET until the test changes it.
class RecordingRackClient : public SCP::ScpClient {
public:
    uint32_t sendSET(uint32_t i, uint32_t x, uint32_t y, const JVariant& v) override
    {
        // The variant's type picks the conversion: strings are copied, unsigned values go through
        // toUInt32, and the rest is read as a signed integer.
        const std::string text = v.getType() == JVariant::TYPE_STRING ? std::string(v.toString())
                                 : v.getType() == JVariant::TYPE_UINT32 ? std::to_string(v.toUInt32())
                                                                        : std::to_string(v.toInt32());
        sent.push_back({"set", i, x, y, text});
        return answer;
    }
    uint32_t sendGET(uint32_t i, uint32_t x, uint32_t y) override
    {
        sent.push_back({"get", i, x, y, ""});
        return answer;
    }
    bool isAssociated() const override { return associated; }

    std::vector<SentRequest> sent;
    uint32_t answer = 0;
    bool associated = true;
};

// The user messages raised while it lives.
class RaisedWarnings : public WMSG::IWarningMessageCallback {
public:
    // The manager is a singleton, so it is finalized first to drop an earlier setup, then given
    // this object's table and callback. The destructor undoes both while the table still exists.
    // Keep one recorder alive at a time, since a second one would finalize the setup of the first.
    RaisedWarnings()
    {
        (void)m_table.initialize("ENG", kRows, sizeof(kRows) / sizeof(kRows[0]));
        (void)WMSG::WarningManager::getInstance()->finalize();
        EXPECT_EQ(0u, WMSG::WarningManager::getInstance()->initialize(&m_table));
        EXPECT_EQ(0u, WMSG::WarningManager::getInstance()->registCallback(this));
    }
    ~RaisedWarnings() override
    {
        (void)WMSG::WarningManager::getInstance()->unregistCallback(this);
        (void)WMSG::WarningManager::getInstance()->finalize();
    }
    unsigned onSetMessage(const char* id, unsigned, unsigned, const char* text) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_raised.emplace_back(std::string(id) + (text != nullptr ? std::string(":") + text : std::string()));
        return 0;
    }
    size_t count(const std::string& id)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        size_t n = 0;
        // The colon is part of the comparison, so an id that is only the beginning of a longer one
        // does not count. An entry raised with a null text has no colon and is left out.
        for (const std::string& r : m_raised)
            n += r.compare(0, id.size() + 1, id + ":") == 0 ? 1 : 0;
        return n;
    }
    std::vector<std::string> all()
    {
        // The copy is made under the lock, so the caller can walk the result while messages still
        // arrive.
        std::lock_guard<std::mutex> lock(m_lock);
        return m_raised;
    }

private:
    static constexpr WMSG::WarningMessage kRows[] = {
        {"WMID_DANTE_SYS_VIRSION", 2, 0, 4, 3000, false, nullptr, "Dante Version Mismatch"},
        {"WMID_DANTE_OVER_MAXIMUM_SESSION", 2, 0, 4, 3000, false, nullptr, "Maximum of %1 Dante Devices"},
        {"WMID_DANTE_DEVICE_DISCONNECTED", 2, 0, 4, 3000, false, nullptr, "Dante Device Disconnected"},
    };
    WMSG::WarningMessageTableStatic m_table;
    std::mutex m_lock;
    std::vector<std::string> m_raised;
};

// The text must not be null, since strlen reads it. The terminator is not part of the length.
inline SCP::ScpString racktestString(const char* text)
{
    SCP::ScpString s(256, SCP::scpStringAllocator());
    (void)s.fromUTF8(reinterpret_cast<const unsigned char*>(text), static_cast<unsigned int>(std::strlen(text)));
    return s;
}

// Every rack cache back to its first state.
inline void resetRackCaches()
{
    for (unsigned char i = 0; i < TAVRIN::TavrinLocalCacheScpParam::kUnits; ++i)
        (void)TAVRIN::TavrinLocalCacheScpParam::GetLocalCacheParam(i)->Initialize(nullptr);
}

}  // namespace racktest

#endif  // TAVRINAUDIOUNITREMOTE_ADAPTOR_TESTS_RACKADAPTORFAKES_H
