// The decay of an encoder's turning speed per millisecond between reports:
// entry i is e^(-i/400) to six decimals, so no exponential is taken per
// report.
#ifndef UI_HUISYSTEM_HUI_IMPULSE_H
#define UI_HUISYSTEM_HUI_IMPULSE_H

namespace HUISYSTEM {

const unsigned int ImpulseLength = 8192;
extern const float* const Impulse;

}  // namespace HUISYSTEM

#endif
