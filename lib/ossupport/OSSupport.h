// Small helpers over the host operating system.
#ifndef OSSUPPORT_OSSUPPORT_H
#define OSSUPPORT_OSSUPPORT_H

namespace OSSUPPORT {

// Current local date and time of the computer. Each pointer may be null and
// is then skipped: year in full, month 1-12, day 1-31, weekday 0-6 from
// Sunday, hour 0-23, minute 0-59, second 0-60. Always returns 0.
int GetLocalDateTime(unsigned int* year, unsigned int* month, unsigned int* day, unsigned int* weekday,
                     unsigned int* hour, unsigned int* minute, unsigned int* second);
// The same in universal time.
int GetUTCDateTime(unsigned int* year, unsigned int* month, unsigned int* day, unsigned int* weekday,
                   unsigned int* hour, unsigned int* minute, unsigned int* second);

// Sets the console's time zone, given in minutes east of universal time.
// The desktop keeps the computer's own zone: does nothing and returns 0.
int SetTimeZone(int minutes);

}  // namespace OSSUPPORT

#endif  // OSSUPPORT_OSSUPPORT_H
