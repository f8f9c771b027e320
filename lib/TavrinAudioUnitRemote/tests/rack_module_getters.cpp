// The process-wide rack module and discovery object are made by the rack
// client library; until this program links it, there are none.
#include "TavrinAudioUnitRemote/Core/DANTE/IJsdpModuleControl_HL12R.h"
#include "TavrinAudioUnitRemote/Core/DANTE/IScpModuleControl_HL12R.h"

IScpModuleControl_HL12R* IScpModuleControl_HL12R::GetInsScpModule_HL12R()
{
    return nullptr;
}

IJsdpModuleControl_HL12R* IJsdpModuleControl_HL12R::GetInsJsdpModule_HL12R()
{
    return nullptr;
}
