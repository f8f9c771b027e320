// A value between two end points along one of nine curves, computed from
// the millisecond clock whenever it is asked.
#ifndef MINILCD_TIMELINE_H
#define MINILCD_TIMELINE_H

namespace MINILCD {

class TimeLine {
public:
    // The curve type passed to start(); m_type keeps one byte.
    enum TIMELINE_TYPE : int {
        TIMELINE_NONE = 0,
        TIMELINE_LINEAR = 1,
        TIMELINE_OUT_AND_BACK = 2,
        TIMELINE_FAST_START = 3,
        TIMELINE_SLOW_START = 4,
        TIMELINE_SLOW_START_END = 5,
        TIMELINE_SINE = 6,
        TIMELINE_COSINE_OUT_AND_BACK = 7,
        TIMELINE_EASED_OUT_AND_BACK = 8,
        TIMELINE_DIP = 9,
    };

    // A new time line is stopped, with zero duration and zero loops.
    TimeLine() = default;
    virtual ~TimeLine() = default;
    virtual unsigned int start(TIMELINE_TYPE type, unsigned short durationMs, unsigned char loopCount, bool reverse);
    virtual unsigned int stop();
    virtual unsigned int reverse();

    // Tells whether the line is switched on, not whether time is left. The value getters are const
    // and cannot clear m_running, so only a non-const call such as stop() can.
    bool isRunning() const { return m_running; }
    // The caller passes both end points at each call, so one time line can drive x and y in step.
    int getCurrentValue(int from, int to) const;
    float interporation(float x, const float* points, unsigned long count) const;
    unsigned int getLoopCount() const;
    unsigned int getRemainMs() const;

private:
    unsigned char m_type = 0;
    bool m_running = false;
    bool m_reverse = false;
    unsigned char m_loopCount = 0;
    // At most 65535 ms, about 65 seconds.
    unsigned short m_duration = 0;
    unsigned int m_startMs = 0;
};

}  // namespace MINILCD

#endif
