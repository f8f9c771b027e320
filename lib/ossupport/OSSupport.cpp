/*
 * Reads the host clock and hands out the date and time as separate numbers, in local or universal
 * time. Both public readers pass their conversion function, localtime_r or gmtime_r, to one shared
 * helper, which takes a single clock reading and fills the caller's fields from it. Nothing is
 * kept between calls, so they need no set order.
 */
#include "ossupport/OSSupport.h"

#include <time.h>

namespace OSSUPPORT {

namespace {

// One clock reading broken down by `breakDown` (local or universal time).
int BrokenDownDateTime(struct tm* (*breakDown)(const time_t*, struct tm*), unsigned int* year, unsigned int* month,
                       unsigned int* day, unsigned int* weekday, unsigned int* hour, unsigned int* minute,
                       unsigned int* second)
{
    // One reading feeds all seven fields, so they cannot mix two moments, such as 23:59 with the
    // next day's date.
    const time_t now = time(nullptr);
    struct tm local = {};
    // The _r forms: the plain ones share a static buffer between threads.
    if (now == static_cast<time_t>(-1) || breakDown(&now, &local) == nullptr) {
        // No usable clock: report 2000-01-01 00:00:00 (a Saturday) rather
        // than leave the caller's fields unset.
        local = tm();
        // tm counts years from 1900, so 100 becomes 2000 below; the month stays 0 from the reset
        // and comes out as 1.
        local.tm_year = 100;
        local.tm_mday = 1;
        local.tm_wday = 6;
    }
    if (year != nullptr) {
        *year = static_cast<unsigned int>(local.tm_year + 1900);
    }
    if (month != nullptr) {
        *month = static_cast<unsigned int>(local.tm_mon + 1);
    }
    if (day != nullptr) {
        *day = static_cast<unsigned int>(local.tm_mday);
    }
    if (weekday != nullptr) {
        *weekday = static_cast<unsigned int>(local.tm_wday);
    }
    if (hour != nullptr) {
        *hour = static_cast<unsigned int>(local.tm_hour);
    }
    if (minute != nullptr) {
        *minute = static_cast<unsigned int>(local.tm_min);
    }
    if (second != nullptr) {
        *second = static_cast<unsigned int>(local.tm_sec);
    }
    return 0;
}

} // namespace

int GetLocalDateTime(unsigned int* year, unsigned int* month, unsigned int* day, unsigned int* weekday,
                     unsigned int* hour, unsigned int* minute, unsigned int* second)
{
    return BrokenDownDateTime(localtime_r, year, month, day, weekday, hour, minute, second);
}

int GetUTCDateTime(unsigned int* year, unsigned int* month, unsigned int* day, unsigned int* weekday,
                   unsigned int* hour, unsigned int* minute, unsigned int* second)
{
    return BrokenDownDateTime(gmtime_r, year, month, day, weekday, hour, minute, second);
}

int SetTimeZone(int minutes)
{
    (void)minutes;
    return 0;
}

}  // namespace OSSUPPORT
