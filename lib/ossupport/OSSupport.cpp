#include "ossupport/OSSupport.h"

#include <time.h>

namespace OSSUPPORT {

namespace {

typedef struct tm* (*BreakDown)(const time_t*, struct tm*);

// Reads the clock once and breaks it down; each pointer may be null.
int readDateTime(BreakDown breakDown, unsigned int* year, unsigned int* month, unsigned int* day,
                 unsigned int* weekday, unsigned int* hour, unsigned int* minute, unsigned int* second)
{
    const time_t now = time(nullptr);
    struct tm local = {};
    // The _r forms: the plain ones share a static buffer between threads.
    if (now == static_cast<time_t>(-1) || breakDown(&now, &local) == nullptr) {
        // No usable clock: report 2000-01-01 00:00:00 (a Saturday) rather
        // than leave the caller's fields unset.
        local = tm();
        local.tm_year = 100;
        local.tm_mday = 1;
        local.tm_wday = 6;
    }
    const struct {
        unsigned int* out;
        int value;
    } fields[] = {
        {year, local.tm_year + 1900}, {month, local.tm_mon + 1}, {day, local.tm_mday},  {weekday, local.tm_wday},
        {hour, local.tm_hour},        {minute, local.tm_min},    {second, local.tm_sec},
    };
    for (const auto& field : fields) {
        if (field.out != nullptr) {
            *field.out = static_cast<unsigned int>(field.value);
        }
    }
    return 0;
}

}  // namespace

int GetLocalDateTime(unsigned int* year, unsigned int* month, unsigned int* day, unsigned int* weekday,
                     unsigned int* hour, unsigned int* minute, unsigned int* second)
{
    return readDateTime(localtime_r, year, month, day, weekday, hour, minute, second);
}

int GetUTCDateTime(unsigned int* year, unsigned int* month, unsigned int* day, unsigned int* weekday,
                   unsigned int* hour, unsigned int* minute, unsigned int* second)
{
    return readDateTime(gmtime_r, year, month, day, weekday, hour, minute, second);
}

int GetTimeZone() { return kFixedTimeZoneMinutes; }

unsigned int SetTimeZone(int minutes)
{
    (void)minutes;
    return 0;
}

unsigned int SetLocalDateTime(unsigned int year, unsigned int month, unsigned int day, unsigned int hour,
                              unsigned int minute, unsigned int second)
{
    (void)year;
    (void)month;
    (void)day;
    (void)hour;
    (void)minute;
    (void)second;
    return 0;
}

}  // namespace OSSUPPORT
