// The console's system and battery drivers; a desktop has neither, so the
// calls answer as a driver that is not there.
#ifndef TAVRINCORE_TAVRINDRIVERAPI_H
#define TAVRINCORE_TAVRINDRIVERAPI_H

#include <cstdint>

namespace TAVRIN {

class SystemDriverAPI {
public:
    typedef unsigned int WriteCommandId;
    typedef unsigned int ReadCommandId;
    static unsigned int write(WriteCommandId) { return 0x80000000u; }
    static unsigned int read(ReadCommandId, uint8_t& value)
    {
        value = 0;
        return 0x80000000u;
    }
};

class BatteryDriverAPI {
public:
    static bool isLowBattery() { return false; }
};

}  // namespace TAVRIN

#endif
