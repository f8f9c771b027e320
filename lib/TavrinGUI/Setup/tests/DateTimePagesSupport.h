// The date and time pop-up, the clock and the brightness page on the shared
// console of the view tests, with a clock that tests set and that records
// what the pages ask of it.
#ifndef TAVRINGUI_SETUP_TESTS_DATETIMEPAGESSUPPORT_H
#define TAVRINGUI_SETUP_TESTS_DATETIMEPAGESSUPPORT_H

#include "PageTestSupport.h"
#include "ViewsTestSupport.h"

#include <string>
#include <vector>

#include "TavrinGUI/Setup/DateTimeClock.h"
#include "UI/GUIWidget/PAButton.h"

namespace timepages {

using viewtest::Console;
using viewtest::waitFor;

using pagetest::kCurrentUser;
const char* const kTimeRightOf2 = "/Security/UserAccount:0/ZQ:0/UserLevel:2/General:0/Time:0";

// The console with these pages registered (once per program).
Console& timeConsole();
// Opens a page at once and lets a pop-up's slide end.
bool openPage(const char* view, const QMap<QString, QVariant>& options = QMap<QString, QVariant>());
template <class T>
T* pageOf(const char* view)
{
    return timeConsole().view<T>(view);
}
// Builds the page again on its next opening (for another console model).
void dropPage(const char* view);
using pagetest::tap;

// A fixed local time; every clock and zone request is kept.
class FakeClock : public TAVRIN::DateTimeClock {
public:
    explicit FakeClock(const TAVRIN::LocalDateTime& t) : time(t) { TAVRIN::DateTimeClock::replace(this); }
    ~FakeClock() override { TAVRIN::DateTimeClock::replace(nullptr); }
    TAVRIN::LocalDateTime now() const override { return time; }
    unsigned int setLocalDateTime(const TAVRIN::LocalDateTime& t) override
    {
        clockSets.push_back(t);
        return 0;
    }
    uint32_t setTimeZone(const char* city, bool summer) override
    {
        zoneSets.push_back(std::string(city) + (summer ? "+DST" : ""));
        return 0;
    }
    TAVRIN::LocalDateTime time;
    std::vector<TAVRIN::LocalDateTime> clockSets;
    std::vector<std::string> zoneSets;
};

// Fixes the process's time zone to universal time for a scope.
class FixedZone {
public:
    FixedZone();
    ~FixedZone();

private:
    std::string m_saved;
    bool m_had;
};

}  // namespace timepages

#endif
