// The cities the console's time zone can be set to, with their difference
// from universal time.
#ifndef TAVRINCORE_TAVRINTIMEZONE_H
#define TAVRINCORE_TAVRINTIMEZONE_H

#include <cstdint>

namespace TAVRIN {

class TavrinTimeZone {
public:
    struct Row {
        const char* cityName;
        int32_t hours;
        int32_t minutes;  // takes the sign of hours
    };
    static const Row kRows[];

    static unsigned int getCityNameNum();
    // Null for an index of 154 or more.
    static const char* getCityName(unsigned int index);
    // Minutes to add to universal time; 0 for an index of 154 or more.
    static int32_t getTimeDifference(unsigned int index);
    // First row of that name (case-sensitive, at most 256 characters);
    // 0xFFFFFFFF for a null or unknown name.
    static unsigned int getTimeZoneIndex(const char* cityName);
    // 0x80000000 for an unknown city; else the result of the operating
    // system's time-zone setter, given the difference plus 60 in summer.
    static uint32_t setTimeZone(const char* cityName, bool summerTime);
};

}  // namespace TAVRIN

#endif
