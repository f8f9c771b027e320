/*
 * Works out the brightness of one four-channel LED from a steady set, a blink set and a time line.
 * blink() replaces only the blink set and starts the time line to suit the type, while
 * setBrightness() stops it and fills both sets. getBrightness() mixes the two sets when asked, so
 * no mixed value is stored.
 */
#include "miniLCD/MiniLcdLed.h"

namespace MINILCD {

unsigned int MiniLcdLed::initialize()
{
    for (int i = 0; i < 4; ++i) {
        m_steady[i] = 0;
        m_blink[i] = 0;
    }
    (void)m_timeLine.stop();
    m_type = 0;
    return MINILCD_OK;
}

unsigned int MiniLcdLed::setBrightness(unsigned short c1, unsigned short c2, unsigned short c3, unsigned short c4)
{
    (void)m_timeLine.stop();
    const unsigned short v[4] = {c1, c2, c3, c4};
    for (int i = 0; i < 4; ++i) {
        m_steady[i] = v[i];
        m_blink[i] = v[i];
    }
    return MINILCD_OK;
}

unsigned int MiniLcdLed::blink(LIGHTBLINK_TYPE type, unsigned short c1, unsigned short c2, unsigned short c3,
                               unsigned short c4)
{
    m_type = static_cast<unsigned int>(type);
    const unsigned short v[4] = {c1, c2, c3, c4};
    for (int i = 0; i < 4; ++i) {
        m_blink[i] = v[i];
    }
    switch (m_type) {
    case 1:
    case 2:
    // Types 1, 2 and 4 share this time line and differ only in how getBrightness() turns its value
    // into a weight.
    case 4: (void)m_timeLine.start(TimeLine::TIMELINE_LINEAR, 1000, 0, false); break;
    case 3: (void)m_timeLine.start(TimeLine::TIMELINE_LINEAR, 200, 0, false); break;
    case 5: (void)m_timeLine.start(TimeLine::TIMELINE_OUT_AND_BACK, 1000, 0, false); break;
    case 6: (void)m_timeLine.start(TimeLine::TIMELINE_LINEAR, 1000, 1, false); break;
    default: (void)m_timeLine.stop(); break;
    }
    return MINILCD_OK;
}

unsigned int MiniLcdLed::getBrightness(unsigned short& c1, unsigned short& c2, unsigned short& c3,
                                       unsigned short& c4) const
{
    const int v = m_timeLine.getCurrentValue(0, 100);
    float w = 0.0f;
    // A stopped time line leaves w at 0, which gives the steady set.
    if (m_timeLine.isRunning()) {
        switch (m_type) {
        case 1:
        case 3: w = v < 50 ? 1.0f : 0.0f; break;
        case 2: w = v < 80 ? 1.0f : 0.0f; break;
        case 4:
        case 5: w = static_cast<float>(v) / 100.0f; break;
        // Two short flashes, at 0 to 9 and 20 to 29 of 100, then steady for the rest.
        case 6: w = (v < 10 || (v >= 20 && v < 30)) ? 1.0f : 0.0f; break;
        default: w = 0.0f; break;
        }
    }
    unsigned short* out[4] = {&c1, &c2, &c3, &c4};
    // w is the share of the blink set. With blink 200, steady 100 and w 0.25, the channel gives 50
    // + 75 = 125.
    for (int i = 0; i < 4; ++i) {
        *out[i] = static_cast<unsigned short>(static_cast<float>(m_blink[i]) * w +
                                              static_cast<float>(m_steady[i]) * (1.0f - w));
    }
    return MINILCD_OK;
}

}  // namespace MINILCD
