// A region that shows a bar or a marker between two values.
#ifndef MINILCD_BARREGION_H
#define MINILCD_BARREGION_H

#include "miniLCD/Region.h"

namespace MINILCD {

class BarRegion : public Region {
public:
    unsigned int setBarType(BARTYPE type, BARDIR direction) override;
    unsigned int drawBar(unsigned char start, unsigned char end) override;
    unsigned int onColorChanged() override { return drawBar(m_lastStart, m_lastEnd); }

private:
    unsigned char m_type = 1;
    unsigned char m_direction = 0;
    unsigned char m_lastStart = 0;
    unsigned char m_lastEnd = 0;
};

}  // namespace MINILCD

#endif
