// One layer of an LCD (the base layer or a pop-up), which may move along
// a time line.
#ifndef MINILCD_VIRTUALFRAMEBUFF_H
#define MINILCD_VIRTUALFRAMEBUFF_H

#include "miniLCD/FrameBuff.h"
#include "miniLCD/TimeLine.h"

namespace MINILCD {

// Adds automatic flushing and timed movement to a frame. run() must be called regularly while
// animating, since nothing here moves the layer by itself.
class VirtualFrameBuff : public FrameBuff {
public:
    VirtualFrameBuff() = default;
    ~VirtualFrameBuff() override = default;
    // Needed beside the overload that takes a parent: that one would otherwise hide the inherited
    // initialize() from callers of this class.
    unsigned int initialize(int id, unsigned short width, unsigned short height, unsigned char bpp,
                            IFrameBuffCallback* callback) override
    {
        return FrameBuff::initialize(id, width, height, bpp, callback);
    }
    unsigned int move(int x, int y) override;
    unsigned int update(const FrameRect& rect) override;
    unsigned int update() override;
    unsigned int run(unsigned int tick) override;

    unsigned int initialize(FrameBuff& parent, int id, unsigned short width, unsigned short height);
    unsigned int animate(short x, short y, TimeLine::TIMELINE_TYPE type, unsigned short durationMs,
                         unsigned char loopCount, bool reverse);

private:
    // The start point is taken by animate(), so both ends stay fixed while the offset itself
    // changes.
    int m_startX = 0;
    int m_startY = 0;
    int m_targetX = 0;
    int m_targetY = 0;
    // Shared by both axes, which therefore start and finish together.
    TimeLine m_timeLine;
};

}  // namespace MINILCD

#endif
