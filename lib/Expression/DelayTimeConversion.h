// Delay conversions: microseconds to and from distance (by the speed of
// sound) and video frames.
#ifndef EXPRESSION_DELAYTIMECONVERSION_H
#define EXPRESSION_DELAYTIMECONVERSION_H

namespace Expression {

class DelayTimeConversion {
public:
    static const double kSpeedOfSound;    // metres per second
    static const double kFeetPerMetre;
    static const double kMetresPerMillisecond;

    static double feetToMicroseconds(double feet);
    static double microsecondsToFeet(double us);
    static double metersToMicroseconds(double metres);
    static double microsecondsToMeters(double us);
    static double microsecondsToFrames(double us, double framesPerSecond);
    static double framesToMicroseconds(double frames, double framesPerSecond);
    // The nearest multiple of step, half-way going up; a step of 0 keeps a.
    static unsigned roundToStep(unsigned a, unsigned step);
};

}  // namespace Expression

#endif  // EXPRESSION_DELAYTIMECONVERSION_H
