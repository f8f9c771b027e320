// Shared helpers of the devctrl tests: a small real field on the tree's
// lock object and a broker notifier that records its events.
#ifndef DEVCTRL_TESTS_DEVCTRLTESTSUPPORT_H
#define DEVCTRL_TESTS_DEVCTRLTESTSUPPORT_H

#include <cstring>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#include "MMS/Core/Field.h"
#include "MMS/Parser/XmlParser/XmlParser.h"
#include "devctrl/devctrl_IBrokerNotifier.h"
#include "devctrl/devctrl_MMSInstanceBroker.h"
#include "devctrl/devctrl_MMSMutex.h"

namespace devctrltest {

// Top: Version(0) Channel(1)[4]; Channel: Level(0)[2] Name(1).
inline const char* descriptor()
{
    return "<function name=\"Mix\" version=\"01.00.00\" collections=\"4\" parameters=\"8\" datasize=\"0\" "
           "stringsize=\"64\">\n<collections>\n"
           " <parameter name=\"Version\" type=\"uint32_t\"><maximum>100</maximum><default>7</default></parameter>\n"
           " <collection name=\"Channel\" arraysize=\"4\">\n"
           "  <parameter name=\"Level\" type=\"int16_t\" arraysize=\"2\"><minimum>-1000</minimum>"
           "<maximum>100</maximum><default>-100</default></parameter>\n"
           "  <parameter name=\"Name\" type=\"string\"><maximum>16</maximum><default>Ch</default></parameter>\n"
           " </collection>\n</collections>\n</function>\n";
}

inline bool failed(unsigned int rc)
{
    return (rc & 0x80000000u) != 0;
}

// A ready field with the root "Mixing"; null on failure.
inline MMS::Field* makeField(MMS::IMutex* lock = nullptr)
{
    MMS::Field* field = new (std::nothrow) MMS::Field(nullptr, lock, nullptr, nullptr, nullptr);
    const char* text = descriptor();
    if (field != nullptr &&
        failed(MMS::XmlParser::Parse(field, "mms_Test", 9, "Mixing", 7, text,
                                     static_cast<unsigned int>(std::strlen(text) + 1), MMS::BUILD_OPTION_FINISH))) {
        delete field;
        field = nullptr;
    }
    return field;
}

class RecordingNotifier : public DeviceControl::IBrokerNotifier {
public:
    unsigned int wakeup(unsigned short owner, CATEGORY_WAKEUP_EVENT event) override
    {
        std::lock_guard<std::mutex> hold(m_Mutex);
        events.emplace_back(owner, static_cast<int>(event));
        return 0;
    }
    std::vector<std::pair<unsigned short, int>> events;

private:
    std::mutex m_Mutex;
};

// The broker is one per process: a test that uses it holds it for its own
// life through a session with a lock and a notifier of its own. The end of
// the session takes the broker's tree down, as the owner of the tree does
// at its end, so that the next test finds the broker new.
struct BrokerSession {
    BrokerSession() : initialized(DeviceControl::MMSInstanceBroker::getInstance().initialize(lock, &notifier)) {}
    ~BrokerSession() { (void)DeviceControl::MMSInstanceBroker::getInstance().finalize(); }
    BrokerSession(const BrokerSession&) = delete;
    BrokerSession& operator=(const BrokerSession&) = delete;

    DeviceControl::MMSMutex lock;
    RecordingNotifier notifier;
    const unsigned int initialized;
};

}  // namespace devctrltest

#endif
