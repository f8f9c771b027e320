// Where the date and time pages read the local time and ask for a new
// clock or zone: the operating-system layer, unless a test has put its own
// clock in place for a while.
#ifndef TAVRINGUI_SETUP_DATETIMECLOCK_H
#define TAVRINGUI_SETUP_DATETIMECLOCK_H

#include <cstdint>

namespace TAVRIN {

struct LocalDateTime {
    unsigned int year;
    unsigned int month;
    unsigned int day;
    unsigned int hour;
    unsigned int minute;
    unsigned int second;
};

class DateTimeClock {
public:
    virtual ~DateTimeClock() {}
    virtual LocalDateTime now() const;
    virtual unsigned int setLocalDateTime(const LocalDateTime& time);
    // The city's difference from universal time, one hour more in summer.
    virtual uint32_t setTimeZone(const char* cityName, bool summerTime);

    // The clock in use; a replacement stays until it is put back (null:
    // the operating system's again).
    static DateTimeClock& current();
    static void replace(DateTimeClock* clock);
};

}  // namespace TAVRIN

#endif
