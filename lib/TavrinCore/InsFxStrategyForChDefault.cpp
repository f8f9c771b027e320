/*
 * Answers default queries for an insert effect by unit number: the unit decides a factory type,
 * and type name, mix balance and bank values all follow from it through the base class or
 * TavrinDefaultData. The type now in use is not consulted.
 */
#include "TavrinCore/InsFxStrategyForChDefault.h"

#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinCore/TavrinDefaultData.h"

namespace TAVRIN {

namespace {

const unsigned int kUnitNum = 8;

const char* factoryType(unsigned int unit)
{
    // Units 0 and 1 give "ReverbStage", 2 to 7 "StereoDelay", and 8 or above null.
    return unit < 2 ? "ReverbStage" : unit < kUnitNum ? "StereoDelay" : nullptr;
}

} // namespace

unsigned int InsFxStrategyForChDefault::getDefaultBypass(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    if (address.field() == nullptr) {
        value = JVariant(1);
        return 0;
    }
    return TavrinDefaultData::getDefaultValueFromDescriptor(value, address);
}

unsigned int InsFxStrategyForChDefault::getDefaultMixBalance(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    const unsigned int unit = address.getCh(0);
    // Checked here because getMixBalance would turn the null type of a bad unit into 100. Unit 1
    // gives 28, unit 5 gives 100.
    if (unit >= kUnitNum) {
        value = JVariant(0);
        return 0x80000000u;
    }
    value = JVariant(getMixBalance(factoryType(unit)));
    return 0;
}

unsigned int InsFxStrategyForChDefault::getDefaultPluginName(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    return TavrinDefaultData::textOf(value, factoryType(address.getCh(0)));
}

unsigned int InsFxStrategyForChDefault::getDefaultBankValue(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    const unsigned int unit = address.getCh(0);
    if (unit >= kUnitNum) {
        value = JVariant(0);
        return 0x80000000u;
    }
    // An unknown parameter index gives 0 with a success code, unlike a bad unit.
    value = JVariant(getFxValue(factoryType(unit), address.getCh(3)));
    return 0;
}

} // namespace TAVRIN
