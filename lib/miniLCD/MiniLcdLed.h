// One LED set: steady and blink brightness of four channels and a pattern.
#ifndef MINILCD_MINILCDLED_H
#define MINILCD_MINILCDLED_H

#include "miniLCD/MiniLcdTypes.h"
#include "miniLCD/TimeLine.h"

namespace MINILCD {

// Holds two sets of four 16-bit levels, one for steady light and one for blinking, next to a blink
// type and a TimeLine. The arrays and the type start at zero in a new object. getBrightness is
// const and hands its levels out through four reference parameters.
class MiniLcdLed {
public:
    MiniLcdLed() = default;
    virtual ~MiniLcdLed() = default;
    unsigned int initialize();
    unsigned int setBrightness(unsigned short c1, unsigned short c2, unsigned short c3, unsigned short c4);
    unsigned int blink(LIGHTBLINK_TYPE type, unsigned short c1, unsigned short c2, unsigned short c3,
                       unsigned short c4);
    unsigned int getBrightness(unsigned short& c1, unsigned short& c2, unsigned short& c3, unsigned short& c4) const;

private:
    unsigned short m_steady[4] = {};
    unsigned short m_blink[4] = {};
    TimeLine m_timeLine;
    unsigned int m_type = 0;
};

}  // namespace MINILCD

#endif
