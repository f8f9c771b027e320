/*
 * Serves a constant table of model names and flags through static lookups that check the row
 * against the table's own size, so no state or lock is involved.
 */
#include "TavrinAudioUnitRemote/Core/DANTE/TavrinDanteMonitorTargetModel.h"

namespace TAVRIN {

// Rows 0 to 5 carry 0 and rows 6 to 12 carry 1.
const TavrinDanteMonitorTargetModel::Row TavrinDanteMonitorTargetModel::s_models[13] = {
    {"Qvi2412-E", 0},  {"Wuq4836-E", 0},  {"Wuq2412-E", 0},  {"Uq6-E", 0},      {"Wuq4836-E2", 0},
    {"Wuq2412-E2", 0}, {"QHS630-E", 1},   {"QHS30-E", 1},    {"QHS24-E", 1},    {"QHS20-E", 1},
    {"LNQ36RBM-E", 1}, {"LNQ30RBM-E", 1}, {"QHS-E", 1},
};

unsigned int TavrinDanteMonitorTargetModel::getModelNum() { return sizeof(s_models) / sizeof(s_models[0]); }

const char* TavrinDanteMonitorTargetModel::getModelName(unsigned int row)
{
    return row < getModelNum() ? s_models[row].modelName : "";
}

uint16_t TavrinDanteMonitorTargetModel::getSpeakerQuickConfig(unsigned int row)
{
    return row < getModelNum() ? s_models[row].speakerQuickConfig : 0;
}

}  // namespace TAVRIN
