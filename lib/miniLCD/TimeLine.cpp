/*
 * Turns elapsed time into a value between two bounds, along a straight line or one of several
 * curves. start records the type, duration and start time; nothing runs in the background, and
 * each query works out its answer from the current milliseconds. A type of 0 marks a timeline that
 * was never started, which the queries test before dividing by the duration.
 */
#include "miniLCD/TimeLine.h"

#include "miniLCD/MiniLcdLib.h"

namespace MINILCD {

namespace {

const float kOutBack[] = {0.0f, 1.0f, 0.0f};
// Points are spaced evenly over the period: six points make five segments, each a fifth of the
// duration.
const float kFastStart[] = {0.0f, 0.5f, 0.8f, 0.9f, 0.98f, 1.0f};
const float kSlowStart[] = {0.0f, 0.02f, 0.1f, 0.2f, 0.5f, 1.0f};
const float kSlowBoth[] = {0.0f, 0.05f, 0.2f, 0.5f, 0.8f, 0.95f, 1.0f};
// Starts and ends at 0.5, so a timeline from 0 to 8 begins at 4.
const float kSine[] = {0.5f, 0.75f, 0.9330127f, 1.0f, 0.9330127f, 0.75f, 0.5f,
                       0.25f, 0.0669873f, 0.0f, 0.0669873f, 0.25f, 0.5f};
const float kCosine[] = {0.0f, 0.0669873f, 0.25f, 0.5f, 0.75f, 0.9330127f, 1.0f,
                         0.9330127f, 0.75f, 0.5f, 0.25f, 0.0669873f, 0.0f};
const float kEased[] = {0.0f, 0.5f, 0.8f, 0.95f, 1.0f, 0.95f, 0.8f, 0.5f, 0.0f};
const float kDip[] = {0.0f, 0.6f, 0.8f, 0.92f, 1.0f, 0.92f, 0.8f, 0.92f, 1.0f, 0.92f, 0.8f, 0.6f, 0.0f};

struct Curve {
    const float* points;
    unsigned long count;
};
// Indexed by timeline type, so the order and the size of 10 must match the range that start
// accepts. Types 0 and 1 have no points, and type 1 stays linear.
const Curve kCurves[10] = {{nullptr, 0}, {nullptr, 0}, {kOutBack, 3}, {kFastStart, 6}, {kSlowStart, 6},
                           {kSlowBoth, 7}, {kSine, 13}, {kCosine, 13}, {kEased, 9}, {kDip, 13}};

}  // namespace

unsigned int TimeLine::start(TIMELINE_TYPE type, unsigned short durationMs, unsigned char loopCount, bool reverse)
{
    // A zero duration would later be a divisor, and type 0 is reserved for the state before the
    // first start.
    if (type <= 0 || type > 9 || durationMs == 0) {
        return MINILCD_ERR_ARG;
    }
    m_type = static_cast<unsigned char>(type);
    m_duration = durationMs;
    m_loopCount = loopCount;
    m_reverse = reverse;
    m_startMs = getCurrentMs();
    m_running = true;
    return MINILCD_OK;
}

unsigned int TimeLine::stop()
{
    if (m_type == 0) {
        return MINILCD_ERR_ALLOC;
    }
    // Clears only the flag: getCurrentValue does not look at it and keeps moving, so a caller
    // checks isRunning first, as Region::run does.
    m_running = false;
    return MINILCD_OK;
}

unsigned int TimeLine::reverse()
{
    if (m_type == 0) {
        return MINILCD_ERR_ALLOC;
    }
    const unsigned int now = getCurrentMs();
    // Mirrors the elapsed time so that a linear value does not jump. With a duration of 1000, 300
    // ms in, elapsed becomes 700, and 0.7 of the way back is the same point as 0.3 of the way out.
    m_startMs = 2u * now - m_duration - m_startMs;
    m_reverse = !m_reverse;
    return MINILCD_OK;
}

float TimeLine::interporation(float x, const float* points, unsigned long count) const
{
    if (points == nullptr || count < 2) {
        return x;
    }
    const float s = x * static_cast<float>(count - 1);
    const unsigned long i = static_cast<unsigned long>(s);
    if (s < 0.0f) {
        return points[0];
    }
    if (i >= count - 1) {
        return 1.0f;
    }
    // For kFastStart at x = 0.5, s is 2.5 and i is 2, giving 0.8 + 0.1 * 0.5 = 0.85.
    return points[i] + (points[i + 1] - points[i]) * (s - static_cast<float>(i));
}

int TimeLine::getCurrentValue(int from, int to) const
{
    if (m_type == 0) {
        return from;
    }
    const unsigned int elapsed = getCurrentMs() - m_startMs;
    const unsigned int periods = elapsed / m_duration;
    unsigned int r = elapsed % m_duration;
    if (m_loopCount > 0 && periods >= m_loopCount) {
        // After the last loop the position stays at the end of the period instead of starting
        // over.
        r = m_duration;
    }
    float f = static_cast<float>(r) / static_cast<float>(m_duration);
    if (m_type >= 2 && m_type <= 9) {
        f = interporation(f, kCurves[m_type].points, kCurves[m_type].count);
    }
    // Widened first, because the distance between two int bounds can exceed an int.
    const long long d = static_cast<long long>(to) - from;
    const float v = f * static_cast<float>(d);
    // The cast truncates towards zero, so half is added away from zero: -2.6 becomes -3.1 and then
    // -3.
    const long long rounded = d >= 0 ? static_cast<long long>(v + 0.5f) : static_cast<long long>(v - 0.5f);
    long long result = m_reverse ? to - rounded : from + rounded;
    const long long lo = from < to ? from : to;
    const long long hi = from < to ? to : from;
    result = result < lo ? lo : (result > hi ? hi : result);
    return static_cast<int>(result);
}

unsigned int TimeLine::getLoopCount() const
{
    if (m_type == 0) {
        return 0;
    }
    return (getCurrentMs() - m_startMs) / m_duration;
}

unsigned int TimeLine::getRemainMs() const
{
    if (m_type == 0) {
        return 0;
    }
    const unsigned int elapsed = getCurrentMs() - m_startMs;
    if (m_loopCount > 0) {
        return static_cast<unsigned int>(m_loopCount) * m_duration - elapsed;
    }
    // An endless timeline reports the time left in the current period: 700 for a duration of 1000
    // after 2300 ms.
    return m_duration - elapsed % m_duration;
}

}  // namespace MINILCD
