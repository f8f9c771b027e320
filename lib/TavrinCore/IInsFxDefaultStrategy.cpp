/*
 * Supplies insert-effect parameter defaults from the shared TavrinDefaultData table, with separate
 * values for "ReverbStage".
 */
#include "TavrinCore/IInsFxDefaultStrategy.h"

#include "TavrinCore/TavrinDefaultData.h"

#include <cstring>

namespace TAVRIN {

namespace {

bool isReverbStage(const char* type)
{
    return type != nullptr && std::strcmp(type, "ReverbStage") == 0;
}

} // namespace

int IInsFxDefaultStrategy::getFxValue(const char* type, unsigned int index) const
{
    const TavrinDefaultData::FxParameterInfo* info = TavrinDefaultData::getFxAddressInfo(type, index);
    if (info == nullptr) {
        return 0;
    }
    // The override applies after the lookup has succeeded: "Density" of "ReverbStage" gives 78,
    // its other parameters keep the table's default.
    if (isReverbStage(type) && info->name != nullptr && std::strcmp(info->name, "Density") == 0) {
        return 78;
    }
    return info->defaultValue;
}

int IInsFxDefaultStrategy::getMixBalance(const char* type) const
{
    // A null type counts as not "ReverbStage" and gives 100.
    return isReverbStage(type) ? 28 : 100;
}

} // namespace TAVRIN
