/*
 * Answers default queries for an effect rack while keeping its current effect: bypass, mix balance
 * and type name are read back from the address itself, so their present values serve as the
 * defaults. Bank values are looked up in TavrinDefaultData under the type the rack holds at the
 * time of the call.
 */
#include "TavrinCore/FxStrategyForFxDefault.h"

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinCore/TavrinDefaultData.h"

#include <string>

namespace TAVRIN {

unsigned int FxStrategyForFxDefault::getDefaultBypass(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    return address.getValue(value);
}

unsigned int FxStrategyForFxDefault::getDefaultMixBalance(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    return address.getValue(value);
}

unsigned int FxStrategyForFxDefault::getDefaultPluginName(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    return address.getValue(value);
}

unsigned int FxStrategyForFxDefault::getDefaultBankValue(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    // The type the user has set on this rack.
    MMSFUNC::FieldCollectionForZQ fields;
    // The address is given a pointer to the local collection, so the collection is declared first
    // and destroyed last.
    MMSFUNC::MMSAddress name(&fields, TavrinDefaultData::FIELD_FX, "FX", "FX/Param/PluginName");
    (void)name.setChVector(address.getCh(0), 0, 0, 0, 0);
    JVariant type;
    (void)name.getValue(type);
    const char* text = type.toString(nullptr);
    const TavrinDefaultData::FxParameterInfo* info = TavrinDefaultData::getFxAddressInfo(text, address.getCh(3));
    // Without an entry for this type and parameter the default is 0, and the call still returns 0.
    value = JVariant(info != nullptr ? info->defaultValue : 0);
    return 0;
}

} // namespace TAVRIN
