/*
 * Answers default queries for an effect rack by rack number: a fixed table names one effect type
 * per rack, and both the type name and the bank values come from that entry, whatever type the
 * rack holds now. Bypass and mix balance are delegated to TavrinDefaultData, except that an
 * address without a field gets a constant.
 */
#include "TavrinCore/FxStrategyForChDefault.h"

#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinCore/TavrinDefaultData.h"

namespace TAVRIN {

namespace {

const char* const kRackTypes[] = {"ReverbHall", "MonoDelay"};
const unsigned int kRackNum = 2;

} // namespace

unsigned int FxStrategyForChDefault::getDefaultBypass(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    if (address.field() == nullptr) {
        value = JVariant(0);
        return 0;
    }
    return TavrinDefaultData::getDefaultValueFromDescriptor(value, address);
}

unsigned int FxStrategyForChDefault::getDefaultMixBalance(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    if (address.field() == nullptr) {
        value = JVariant(100);
        return 0;
    }
    return TavrinDefaultData::getDefaultValueFromDescriptor(value, address);
}

unsigned int FxStrategyForChDefault::getDefaultPluginName(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    // Racks 0 and 1 have a table entry; from 2 up, textOf is handed null instead of a read past
    // the table.
    const unsigned int rack = address.getCh(0);
    return TavrinDefaultData::textOf(value, rack < kRackNum ? kRackTypes[rack] : nullptr);
}

unsigned int FxStrategyForChDefault::getDefaultBankValue(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    const unsigned int rack = address.getCh(0);
    if (rack >= kRackNum) {
        value = JVariant(0);
        return 0x80000000u;
    }
    // Channel index 3 selects the parameter within the type; an unknown one yields 0 and still
    // reports success.
    const TavrinDefaultData::FxParameterInfo* info = TavrinDefaultData::getFxAddressInfo(kRackTypes[rack], address.getCh(3));
    value = JVariant(info != nullptr ? info->defaultValue : 0);
    return 0;
}

} // namespace TAVRIN
