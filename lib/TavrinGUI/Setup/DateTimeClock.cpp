/*
 * Passes time and zone requests on to the system layer, through whichever clock current() picks.
 */
#include "TavrinGUI/Setup/DateTimeClock.h"

#include "TavrinCore/TavrinTimeZone.h"
#include "ossupport/OSSupport.h"

namespace TAVRIN {

namespace {
DateTimeClock* g_replacement = nullptr;
}

LocalDateTime DateTimeClock::now() const
{
    // Zeroed because the result of the read is ignored: a field left unwritten reads 0.
    LocalDateTime t{};
    (void)OSSUPPORT::GetLocalDateTime(&t.year, &t.month, &t.day, nullptr, &t.hour, &t.minute, &t.second);
    return t;
}

unsigned int DateTimeClock::setLocalDateTime(const LocalDateTime& t)
{
    return OSSUPPORT::SetLocalDateTime(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

uint32_t DateTimeClock::setTimeZone(const char* cityName, bool summerTime)
{
    return TavrinTimeZone::setTimeZone(cityName, summerTime);
}

DateTimeClock& DateTimeClock::current()
{
    static DateTimeClock system;
    return g_replacement != nullptr ? *g_replacement : system;
}

void DateTimeClock::replace(DateTimeClock* clock)
{
    // Keeps only the pointer, so the caller must keep the clock alive until it is replaced.
    g_replacement = clock;
}

}  // namespace TAVRIN
