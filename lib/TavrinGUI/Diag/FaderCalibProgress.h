// The fader calibration progress protocol that the calibration pages and the
// panel share through "/Volatile/FaderCalib:0/Progress:0": progress values
// and the page states they map to.
#ifndef TAVRINGUI_DIAG_FADERCALIBPROGRESS_H
#define TAVRINGUI_DIAG_FADERCALIBPROGRESS_H

#include <map>

#include "TavrinGUI/Diag/View_Diag.h"

namespace TAVRIN {
namespace fadercalib {

typedef View_Diag::StateFaderCalib State;
// States 0 to 18 have a row in the pages' property tables.
const unsigned int kStateNum = 19;

// Progress values the pages and the panel write.
enum Progress : unsigned int {
    PROGRESS_ENTER = 1,
    PROGRESS_READY = 2,
    PROGRESS_AD_START = 3,
    PROGRESS_AD_DONE = 90,
    PROGRESS_MOTOR_START = 91,
    PROGRESS_MOTOR_RUNNING = 100,
    PROGRESS_FINISHED = 200,
    PROGRESS_APPLY = 201,
    PROGRESS_APPLIED = 204,
    PROGRESS_EXIT = 205
};

const char* const kProgressAddress = "/Volatile/FaderCalib:0/Progress:0";
const char* const kSelectedAddress = "/Calibration/FaderCalib:0/Fader:%0/Selected:0";
const char* const kIsNgAddress = "/Volatile/FaderCalib:0/Fader:%0/isNG:0";
// Fader 0 is the stereo master, 1 to 32 the channel faders.
const unsigned int kFaderNum = 33;

// Fills a progress map with the 19 rows of the protocol (100 stands for
// every running value); setting the same rows again changes nothing. The
// compensation of running values and the percent shown are the
// self-diagnosis view's (View_Diag::compensationProgressValue,
// View_Diag::faderCalibPercent).
void fillProgressMap(std::map<unsigned int, State>& map);
// While a calibration runs the operator may not leave its page.
inline bool isRunning(unsigned int progress)
{
    return progress >= PROGRESS_AD_START && progress <= 203;
}

}  // namespace fadercalib
}  // namespace TAVRIN

#endif
