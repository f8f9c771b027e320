// The fader calibration progress protocol that the calibration pages and the
// panel share through "/Volatile/FaderCalib:0/Progress:0": progress values,
// the page states they map to, and the percent a progress bar shows.
#ifndef TAVRINGUI_DIAG_FADERCALIBPROGRESS_H
#define TAVRINGUI_DIAG_FADERCALIBPROGRESS_H

#include <map>

namespace TAVRIN {
namespace fadercalib {

enum State : unsigned int {
    FADER_CALIB_IDLE = 0,
    FADER_CALIB_ENTER_REQUEST = 1,
    FADER_CALIB_READY = 2,
    FADER_CALIB_AD_START_REQUEST = 3,
    FADER_CALIB_AD_MINUS_INF = 4,
    FADER_CALIB_AD_MINUS_INF_REQUEST = 5,
    FADER_CALIB_AD_MINUS_20 = 6,
    FADER_CALIB_AD_MINUS_20_REQUEST = 7,
    FADER_CALIB_AD_0DB = 8,
    FADER_CALIB_AD_0DB_REQUEST = 9,
    FADER_CALIB_AD_PLUS_10 = 10,
    FADER_CALIB_AD_PLUS_10_REQUEST = 11,
    FADER_CALIB_AD_DONE = 12,
    FADER_CALIB_MOTOR_START_REQUEST = 13,
    FADER_CALIB_MOTOR_RUNNING = 14,
    FADER_CALIB_FINISHED = 15,
    FADER_CALIB_APPLY_REQUEST = 16,
    FADER_CALIB_APPLIED = 17,
    FADER_CALIB_EXIT = 18,
    FADER_CALIB_STATE_NUM = 19,
    FADER_CALIB_INVALID = 20
};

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
// every running value); setting the same rows again changes nothing.
void fillProgressMap(std::map<unsigned int, State>& map);
// Every running value 100 to 199 counts as 100.
unsigned int compensate(unsigned int progress);
// The percent a progress bar shows for a progress value.
unsigned int percentOf(unsigned int progress);
// While a calibration runs the operator may not leave its page.
inline bool isRunning(unsigned int progress)
{
    return progress >= PROGRESS_AD_START && progress <= 203;
}

}  // namespace fadercalib
}  // namespace TAVRIN

#endif
