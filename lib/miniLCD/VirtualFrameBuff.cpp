/*
 * Moves a layer along a time line and pushes its changes on at once. animate() stores the present
 * offset and the target and starts the clock; a later run() puts the layer at the interpolated
 * place through baseMove(). A direct move() stops the time line first, so that run() cannot pull
 * the layer back. update() flushes only if the base class accepted the change.
 */
#include "miniLCD/VirtualFrameBuff.h"

namespace MINILCD {
unsigned int VirtualFrameBuff::initialize(FrameBuff& parent, int id, unsigned short width, unsigned short height)
{
    // The parent supplies the depth and is also the callback, so this layer's updates are reported
    // to it.
    return initialize(id, width, height, parent.getBpp(), &parent);
}

unsigned int VirtualFrameBuff::move(int x, int y)
{
    (void)m_timeLine.stop();
    return baseMove(x, y);
}

unsigned int VirtualFrameBuff::update(const FrameRect& rect)
{
    const unsigned int r = FrameBuff::update(rect);
    return r == MINILCD_OK ? flush() : r;
}

unsigned int VirtualFrameBuff::update()
{
    const unsigned int r = FrameBuff::update();
    return r == MINILCD_OK ? flush() : r;
}

unsigned int VirtualFrameBuff::animate(short x, short y, TimeLine::TIMELINE_TYPE type, unsigned short durationMs,
                                       unsigned char loopCount, bool reverse)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    // Starting from the present offset lets an animation replace a running one without a jump.
    m_startX = m_offsetX;
    m_startY = m_offsetY;
    m_targetX = x;
    m_targetY = y;
    return m_timeLine.start(type, durationMs, loopCount, reverse);
}

unsigned int VirtualFrameBuff::run(unsigned int)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    // The step uses baseMove() because move() would stop the time line after one step.
    if (m_timeLine.isRunning()) {
        (void)baseMove(m_timeLine.getCurrentValue(m_startX, m_targetX),
                       m_timeLine.getCurrentValue(m_startY, m_targetY));
    }
    return MINILCD_OK;
}

}  // namespace MINILCD
