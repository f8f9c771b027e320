// Small helpers over the host operating system.
#ifndef OSSUPPORT_OSSUPPORT_H
#define OSSUPPORT_OSSUPPORT_H

namespace OSSUPPORT {

// Current local date and time of the computer. Each pointer may be null and
// is then skipped: year in full, month 1-12, day 1-31, weekday 0-6 from
// Sunday, hour 0-23, minute 0-59, second 0-60. Always returns 0.
int GetLocalDateTime(unsigned int* year, unsigned int* month, unsigned int* day, unsigned int* weekday,
                     unsigned int* hour, unsigned int* minute, unsigned int* second);

// The same fields in UTC.
int GetUTCDateTime(unsigned int* year, unsigned int* month, unsigned int* day, unsigned int* weekday,
                   unsigned int* hour, unsigned int* minute, unsigned int* second);

// The editor never changes the computer's clock or time zone: the setters
// succeed without effect and the zone reads as a fixed value, in the
// minutes-from-UTC form that SetTimeZone takes.
const int kFixedTimeZoneMinutes = 540;
int GetTimeZone();
unsigned int SetTimeZone(int minutes);
unsigned int SetLocalDateTime(unsigned int year, unsigned int month, unsigned int day, unsigned int hour,
                              unsigned int minute, unsigned int second);

}  // namespace OSSUPPORT

#endif  // OSSUPPORT_OSSUPPORT_H
