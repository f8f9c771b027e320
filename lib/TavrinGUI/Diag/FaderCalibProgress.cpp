/*
 * Holds the table that turns calibration progress values into page states and copies it into the
 * caller's map. Only the listed values get an entry: 40 and 41 are found, 50 is not, so values in
 * between must be brought to a listed one before the look-up.
 */
#include "TavrinGUI/Diag/FaderCalibProgress.h"

namespace TAVRIN {
namespace fadercalib {

void fillProgressMap(std::map<unsigned int, State>& map)
{
    static const struct {
        unsigned int progress;
        State state;
    } kRows[] = {{0, View_Diag::FADER_CALIB_IDLE},
                 {1, View_Diag::FADER_CALIB_ENTER_REQUEST},
                 {2, View_Diag::FADER_CALIB_READY},
                 {3, View_Diag::FADER_CALIB_AD_START_REQUEST},
                 {20, View_Diag::FADER_CALIB_AD_MINUS_INF},
                 {21, View_Diag::FADER_CALIB_AD_MINUS_INF_REQUEST},
                 {40, View_Diag::FADER_CALIB_AD_MINUS_20},
                 {41, View_Diag::FADER_CALIB_AD_MINUS_20_REQUEST},
                 {60, View_Diag::FADER_CALIB_AD_0DB},
                 {61, View_Diag::FADER_CALIB_AD_0DB_REQUEST},
                 {80, View_Diag::FADER_CALIB_AD_PLUS_10},
                 {81, View_Diag::FADER_CALIB_AD_PLUS_10_REQUEST},
                 {90, View_Diag::FADER_CALIB_AD_DONE},
                 {91, View_Diag::FADER_CALIB_MOTOR_START_REQUEST},
                 {100, View_Diag::FADER_CALIB_MOTOR_RUNNING},
                 {200, View_Diag::FADER_CALIB_FINISHED},
                 {201, View_Diag::FADER_CALIB_APPLY_REQUEST},
                 {204, View_Diag::FADER_CALIB_APPLIED},
                 {205, View_Diag::FADER_CALIB_EXIT}};
    for (const auto& row : kRows) {
        // Assigning through the index replaces the state of a key already present, while keys
        // outside the table stay in the map.
        map[row.progress] = row.state;
    }
}

}  // namespace fadercalib
}  // namespace TAVRIN
