// The models of Dante devices the console monitors, with the flag of those
// that take part in speaker quick configuration.
#ifndef TAVRINAUDIOUNITREMOTE_CORE_DANTE_TAVRINDANTEMONITORTARGETMODEL_H
#define TAVRINAUDIOUNITREMOTE_CORE_DANTE_TAVRINDANTEMONITORTARGETMODEL_H

#include <cstdint>

namespace TAVRIN {

class TavrinDanteMonitorTargetModel {
public:
    struct Row {
        char modelName[32];
        uint16_t speakerQuickConfig;
    };
    static const Row s_models[13];

    static unsigned int getModelNum();
    // An empty text / 0 for a row of 13 or more.
    static const char* getModelName(unsigned int row);
    static uint16_t getSpeakerQuickConfig(unsigned int row);
};

}  // namespace TAVRIN

#endif  // TAVRINAUDIOUNITREMOTE_CORE_DANTE_TAVRINDANTEMONITORTARGETMODEL_H
