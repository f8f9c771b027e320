// The channel-name display's marks, drawn by tools/gen_panel_bitmaps.cpp:
// descriptors of 8-bit palette BMP images kept in the program.
#ifndef TAVRINHUI_HUIVIEWSECTION_TAVRINHUICHNAMEBITMAPS_H
#define TAVRINHUI_HUIVIEWSECTION_TAVRINHUICHNAMEBITMAPS_H

#include "miniLCD/DrawAPI/dis_api.h"

namespace TAVRIN {

extern const T_BITMAP sPhantom;
extern const T_BITMAP sPhantomOff;
extern const T_BITMAP sGateOn;
extern const T_BITMAP sGate_GainReduction;
extern const T_BITMAP sCompOn;
extern const T_BITMAP sComp_GainReduction;
extern const T_BITMAP sGateCompOff;
extern const T_BITMAP sRollOutLine;
extern const T_BITMAP sRollOutLineOff;
extern const T_BITMAP sGEQPopupSeparater_Off;
extern const T_BITMAP sGEQPopupSeparater_On;

}  // namespace TAVRIN

#endif
