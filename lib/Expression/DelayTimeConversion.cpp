/*
 * Converts delay times between microseconds and either a distance or a number of video frames. The
 * functions keep no state, and distances in feet pass through metres. roundToStep works on whole
 * numbers and fits a value to a step.
 */
#include "Expression/DelayTimeConversion.h"

namespace Expression {

const double DelayTimeConversion::kSpeedOfSound = 343.59;
const double DelayTimeConversion::kFeetPerMetre = 3.2808398950131;
const double DelayTimeConversion::kMetresPerMillisecond = 0.34358999999999995;

double DelayTimeConversion::feetToMicroseconds(double feet)
{
    // Feet become metres, then milliseconds, then microseconds: 10 feet are 3.048 metres, about
    // 8.871 ms or 8871 microseconds.
    return feet / kFeetPerMetre * 1000 / kSpeedOfSound * 1000;
}

double DelayTimeConversion::microsecondsToFeet(double us)
{
    return us / 1000 * kMetresPerMillisecond * kFeetPerMetre;
}

double DelayTimeConversion::metersToMicroseconds(double metres)
{
    return 1000 * metres / kSpeedOfSound * 1000;
}

double DelayTimeConversion::microsecondsToMeters(double us)
{
    return us / 1000 * kMetresPerMillisecond;
}

double DelayTimeConversion::microsecondsToFrames(double us, double framesPerSecond)
{
    return us * framesPerSecond / 1000000;
}

double DelayTimeConversion::framesToMicroseconds(double frames, double framesPerSecond)
{
    // A rate of 0 gives 0, which keeps the division from yielding infinity or NaN.
    return framesPerSecond == 0 ? 0 : 1000000 * frames / framesPerSecond;
}

unsigned DelayTimeConversion::roundToStep(unsigned a, unsigned step)
{
    // Returning early keeps the remainder below from dividing by zero.
    if (step == 0) {
        return a;
    }
    unsigned rest = a % step;
    unsigned lower = a - rest;
    return rest >= step / 2 ? lower + step : lower;
}

}  // namespace Expression
