/*
 * Answers default queries for an insert effect while keeping its current type: bypass, mix balance
 * and type name are read back from the address. Bank values come from the base class's getFxValue,
 * using the type name read through getNameAddress.
 */
#include "TavrinCore/InsFxStrategyForFxDefault.h"

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinCore/TavrinDefaultData.h"

namespace TAVRIN {

namespace {

// Shared by every name address made here.
const MMSFUNC::FieldCollectionForZQ& fields()
{
    // Static, because getNameAddress returns an address built with a pointer to this collection; a
    // local one would be gone by then.
    static const MMSFUNC::FieldCollectionForZQ collection;
    return collection;
}

} // namespace

unsigned int InsFxStrategyForFxDefault::getDefaultBypass(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    return address.getValue(value);
}

unsigned int InsFxStrategyForFxDefault::getDefaultMixBalance(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    return address.getValue(value);
}

unsigned int InsFxStrategyForFxDefault::getDefaultPluginName(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    return address.getValue(value);
}

MMSFUNC::MMSAddress InsFxStrategyForFxDefault::getNameAddress(unsigned int unit) const
{
    MMSFUNC::MMSAddress name(&fields(), TavrinDefaultData::FIELD_FX, "FX", "InsFX/Param/PluginName");
    (void)name.setCh(0, unit);
    return name;
}

unsigned int InsFxStrategyForFxDefault::getDefaultBankValue(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    JVariant type;
    (void)getNameAddress(address.getCh(0)).getValue(type);
    // Channel index 0 chose the unit whose type was read; index 3 is the parameter within that
    // type.
    value = JVariant(getFxValue(type.toString(nullptr), address.getCh(3)));
    return 0;
}

} // namespace TAVRIN
