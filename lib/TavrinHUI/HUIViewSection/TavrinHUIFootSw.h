// The panel system's reader of the foot switch. The console has no foot
// switch input of its own to scan, so the reader reports the pedal off; the
// panel system asks it on every loop and sees no rising edge.
#ifndef TAVRINHUI_HUIVIEWSECTION_TAVRINHUIFOOTSW_H
#define TAVRINHUI_HUIVIEWSECTION_TAVRINHUIFOOTSW_H

#include "TavrinHUI/PanelSystem/TavrinHUIServices.h"

namespace TAVRIN {

class TavrinHUIFootSw : public ITavrinHUIFootSw {
public:
    TavrinHUIFootSw() = default;
    ~TavrinHUIFootSw() override = default;

    unsigned int initialize() override { return 0; }
    unsigned int open() override { return 0; }
    unsigned int close() override { return 0; }
    unsigned int finalize() override { return 0; }
    unsigned int scanFootSw() { return 0; }
    unsigned int loop() { return 0; }
    bool getFootSwOnOff() override { return m_State != 0; }

private:
    TavrinHUIFootSw(const TavrinHUIFootSw&) = delete;
    TavrinHUIFootSw& operator=(const TavrinHUIFootSw&) = delete;

    unsigned int m_State = 0;
};

}  // namespace TAVRIN

#endif
