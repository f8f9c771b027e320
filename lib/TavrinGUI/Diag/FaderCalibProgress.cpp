#include "TavrinGUI/Diag/FaderCalibProgress.h"

namespace TAVRIN {
namespace fadercalib {

void fillProgressMap(std::map<unsigned int, State>& map)
{
    static const struct {
        unsigned int progress;
        State state;
    } kRows[] = {{0, FADER_CALIB_IDLE},
                 {1, FADER_CALIB_ENTER_REQUEST},
                 {2, FADER_CALIB_READY},
                 {3, FADER_CALIB_AD_START_REQUEST},
                 {20, FADER_CALIB_AD_MINUS_INF},
                 {21, FADER_CALIB_AD_MINUS_INF_REQUEST},
                 {40, FADER_CALIB_AD_MINUS_20},
                 {41, FADER_CALIB_AD_MINUS_20_REQUEST},
                 {60, FADER_CALIB_AD_0DB},
                 {61, FADER_CALIB_AD_0DB_REQUEST},
                 {80, FADER_CALIB_AD_PLUS_10},
                 {81, FADER_CALIB_AD_PLUS_10_REQUEST},
                 {90, FADER_CALIB_AD_DONE},
                 {91, FADER_CALIB_MOTOR_START_REQUEST},
                 {100, FADER_CALIB_MOTOR_RUNNING},
                 {200, FADER_CALIB_FINISHED},
                 {201, FADER_CALIB_APPLY_REQUEST},
                 {204, FADER_CALIB_APPLIED},
                 {205, FADER_CALIB_EXIT}};
    for (const auto& row : kRows) {
        map[row.progress] = row.state;
    }
}

unsigned int compensate(unsigned int progress)
{
    return progress >= 100 && progress <= 199 ? 100u : progress;
}

unsigned int percentOf(unsigned int progress)
{
    if (progress < 90) {
        return progress / 10 * 10;
    }
    if (progress == 90) {
        return 100;
    }
    if (progress < 100) {
        return 0;
    }
    if (progress < 200) {
        return progress - 100;
    }
    return 100;
}

}  // namespace fadercalib
}  // namespace TAVRIN
