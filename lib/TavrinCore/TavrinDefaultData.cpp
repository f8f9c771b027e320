#include "TavrinCore/TavrinDefaultData.h"

#include "MMS/Core/IField.h"
#include "MMSFunc/config/mmsf_ConfigFunctions.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_IDefaultValueSource.h"
#include "TavrinCore/FxStrategyForChDefault.h"
#include "TavrinCore/FxStrategyForFxDefault.h"
#include "TavrinCore/ITavrinFaderBankLayoutSource.h"
#include "TavrinCore/InsFxStrategyForChDefault.h"
#include "TavrinCore/InsFxStrategyForFxDefault.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinInternal.h"
#include "TavrinCore/TavrinProductInfo.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace TAVRIN {

namespace {

const unsigned int kNoChannelWord = 0x40000000u;

// ---------------------------------------------------------------- strategies

FxStrategyForChDefault g_FxForCh;
FxStrategyForFxDefault g_FxForFx;
InsFxStrategyForChDefault g_InsFxForCh;
InsFxStrategyForFxDefault g_InsFxForFx;
std::atomic<IFxDefaultStrategy*> g_FxStrategy{&g_FxForCh};
std::atomic<IInsFxDefaultStrategy*> g_InsFxStrategy{&g_InsFxForCh};

std::atomic<TavrinDefaultData::FxAddressInfoFunction> g_FxAddressInfo{nullptr};
std::atomic<ITavrinFaderBankLayoutSource*> g_LayoutSource{nullptr};

// ---------------------------------------------------------------- helpers

bool isRack()
{
    return TavrinChInfo::getProductType() == static_cast<int>(TavrinProductInfo::PRODUCT_ZQRACK);
}

unsigned int number(JVariant& value, unsigned int n)
{
    value = JVariant(n);
    return 0;
}

unsigned int text(JVariant& value, const char* t)
{
    value = JVariant(t, static_cast<unsigned int>(std::strlen(t)));
    return 0;
}

// Entry index of a list of texts; "???" beyond it.
unsigned int listText(JVariant& value, const char* const* list, unsigned int count, unsigned int index)
{
    return TavrinDefaultData::textOf(value, index < count ? list[index] : nullptr);
}

// A frequency in hertz on the parameter's scale.
unsigned int frequency(JVariant& value, const MMSFUNC::MMSAddress& address, unsigned int hertz)
{
    unsigned int scale = 1;
    (void)address.getScale(scale);
    return number(value, hertz * scale);
}

unsigned int channelWord(JVariant& value, int category, int id)
{
    return number(value, TavrinChInfo(category, id, false).toData());
}

// A list of channels given as runs of one category.
struct ChannelRun {
    int category;
    int first;
    int count;
    int step;
};

unsigned int runChannel(JVariant& value, const ChannelRun* runs, unsigned int index)
{
    unsigned int left = index;
    for (const ChannelRun* run = runs; run->category >= 0; ++run) {
        if (left < static_cast<unsigned int>(run->count)) {
            return channelWord(value, run->category, run->first + static_cast<int>(left) * run->step);
        }
        left -= static_cast<unsigned int>(run->count);
    }
    (void)number(value, 0); // no channel
    return kFailed;
}

// ---------------------------------------------------------------- name lists

unsigned int inputName(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    const unsigned int ch = address.getCh(0);
    if (ch >= 40) {
        return TavrinDefaultData::textOf(value, nullptr);
    }
    char name[8];
    std::snprintf(name, sizeof(name), "ch%2u", ch + 1);
    return text(value, name);
}

#define NAME_LIST_RULE(function, ...)                                                                               \
    unsigned int function(JVariant& value, const MMSFUNC::MMSAddress& address)                                      \
    {                                                                                                                \
        static const char* const list[] = {__VA_ARGS__};                                                             \
        return listText(value, list, sizeof(list) / sizeof(list[0]), address.getCh(0));                             \
    }

NAME_LIST_RULE(stInName, "StIn 1", "StIn 1", "StIn 2", "StIn 2")
NAME_LIST_RULE(fxRtnName, "Rev", "Rev", "Delay", "Delay")
NAME_LIST_RULE(groupName, "Group 1", "Group 1", "Group 2", "Group 2", "Group 3", "Group 3", "Group 4", "Group 4",
               "Group 5", "Group 5", "Group 6", "Group 6", "Group 7", "Group 7", "Group 8", "Group 8")
NAME_LIST_RULE(mixName, "Aux 1", "Aux 2", "Aux 3", "Aux 4", "Aux 5", "Aux 6", "Aux 7", "Aux 8")
NAME_LIST_RULE(stMixName, "Aux 9/10", "Aux 9/10", "Aux11/12", "Aux11/12", "Aux13/14", "Aux13/14", "Aux15/16",
               "Aux15/16", "Aux17/18", "Aux17/18", "Aux19/20", "Aux19/20")
NAME_LIST_RULE(matrixName, "Matrix 1", "Matrix 2", "Matrix 3", "Matrix 4")
NAME_LIST_RULE(stereoName, "Stereo", "Stereo")
NAME_LIST_RULE(monoName, "Sub")
NAME_LIST_RULE(dcaName, "DCA 1", "DCA 2", "DCA 3", "DCA 4", "DCA 5", "DCA 6", "DCA 7", "DCA 8")
NAME_LIST_RULE(stInIcon, "Media3", "Media3", "Media2", "Media2")

#undef NAME_LIST_RULE

// ---------------------------------------------------------------- input channels

unsigned int inputPatch(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    return number(value, address.getCh(0) >= 32 ? 1u : 0u);
}

unsigned int stInPatch(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    return number(value, isRack() && address.getCh(0) < 2 ? 1u : 0u);
}

unsigned int zero(JVariant& value, const MMSFUNC::MMSAddress&)
{
    return number(value, 0);
}

unsigned int oneKnobMode(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    return text(value, address.getCh(0) < 32 ? "Vocal" : "Intensity");
}

unsigned int oneKnobDepth(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    return number(value, address.getCh(0) < 32 ? 0u : 50u);
}

unsigned int hpfFrequency(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    return frequency(value, address, 80);
}

unsigned int lowBandFrequency(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    return frequency(value, address, 125);
}

unsigned int highBandFrequency(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    return frequency(value, address, 10000);
}

unsigned int bandFrequency(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    return frequency(value, address, address.getCh(3) == 0 ? 1000u : 4000u);
}

// The extended inputs have no band defaults.
unsigned int inputBandFrequency(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    return address.getCh(0) < 32 ? bandFrequency(value, address) : number(value, 0);
}

// Left and right channel of a pair panned apart.
unsigned int pairPan(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    value = JVariant((address.getCh(0) & 1u) != 0 ? 63 : -63);
    return 0;
}

unsigned int mixLinkByRelation(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    MMSFUNC::FieldCollectionForZQ fields;
    MMSFUNC::MMSAddress relation(&fields, TavrinDefaultData::FIELD_MIXING, "Mixing", "Mix/Signal/Relation");
    (void)relation.setCh(0, address.getCh(0));
    JVariant current;
    (void)relation.getValue(current);
    return number(value, current.toUInt32() != 0 ? 1u : 0u);
}

// ---------------------------------------------------------------- outputs and banks

unsigned int outputPortSource(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    static const ChannelRun console[] = {{TavrinChInfo::CHCAT_AUX, 0, 8, 1},
                                         {TavrinChInfo::CHCAT_AUX_EXT, 0, 4, 1},
                                         {TavrinChInfo::CHCAT_MONITOR, 0, 2, 1},
                                         {TavrinChInfo::CHCAT_STEREO, 0, 2, 1},
                                         {-1, 0, 0, 0}};
    static const ChannelRun rack[] = {{TavrinChInfo::CHCAT_AUX, 0, 6, 1},
                                      {TavrinChInfo::CHCAT_STEREO, 0, 2, 1},
                                      {TavrinChInfo::CHCAT_AUX_EXT, 0, 6, 1},
                                      {TavrinChInfo::CHCAT_MONITOR, 0, 2, 1},
                                      {-1, 0, 0, 0}};
    return runChannel(value, isRack() ? rack : console, address.getCh(1));
}

unsigned int selectedChannel(JVariant& value, const MMSFUNC::MMSAddress&)
{
    return channelWord(value, TavrinChInfo::CHCAT_INPUT, 0);
}

unsigned int bankSelectedChannel(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    ITavrinFaderBankLayoutSource* layouts = g_LayoutSource.load();
    TavrinChInfo first(TavrinChInfo::CHCAT_NONE, -1, false);
    if (layouts == nullptr || layouts->getFirstChannel(address.getCh(1), first) != 0) {
        return number(value, kNoChannelWord);
    }
    return number(value, first.toData());
}

unsigned int firstScene(JVariant& value, const MMSFUNC::MMSAddress&)
{
    return text(value, "A00");
}

unsigned int muteMasterName(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    static const char* const names[] = {"INPUT", "FX", "MUTE 3", "MUTE 4", "MUTE 5", "MUTE 6"};
    const unsigned int ch = address.getCh(0);
    return text(value, ch < 6 ? names[ch] : "");
}

// ---------------------------------------------------------------- keys, knobs, foot switch

struct UserFunction {
    const char* function;
    const char* parameter1;
    const char* parameter2;
};
const UserFunction kKeys[] = {{"SCENE", "D RECALL STORE", "A01"}, {"SCENE", "D RECALL STORE", "A02"},
                              {"SCENE", "D RECALL STORE", "A03"}, {"SCENE", "D RECALL STORE", "A04"},
                              {"SCENE", "D RECALL STORE", "A05"}, {"SCENE", "D RECALL STORE", "A00"}};
const UserFunction kKnobs[] = {{"SELECTED CH", "INPUT GAIN", ""},
                               {"SELECTED CH", "EQ 1-KNOB/GAIN", ""},
                               {"SELECTED CH", "GATE THRESHOLD", ""},
                               {"SELECTED CH", "COMP 1-KNOB/THR", ""}};
const UserFunction kFootSwitch[] = {{"MUTE MASTER", "FX", ""}};

enum UserPart { PART_FUNCTION, PART_PARAMETER1, PART_PARAMETER2, PART_OPTION, PART_FILE_NAME, PART_FILE_HASH };

template <const UserFunction* List, unsigned int Count, UserPart Part>
unsigned int userFunction(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    const unsigned int index = address.getCh(2);
    const bool known = index < Count;
    if (Part == PART_FILE_HASH) {
        (void)number(value, 0);
    } else {
        const UserFunction* entry = known ? &List[index] : nullptr;
        const char* t = entry == nullptr               ? ""
                        : Part == PART_FUNCTION        ? entry->function
                        : Part == PART_PARAMETER1      ? entry->parameter1
                        : Part == PART_PARAMETER2      ? entry->parameter2
                                                       : "";
        (void)text(value, t);
    }
    return known ? 0 : kFailed;
}

const unsigned int kKeyNum = sizeof(kKeys) / sizeof(kKeys[0]);
const unsigned int kKnobNum = sizeof(kKnobs) / sizeof(kKnobs[0]);
const unsigned int kFootNum = sizeof(kFootSwitch) / sizeof(kFootSwitch[0]);

// ---------------------------------------------------------------- custom banks and accounts

template <unsigned int Model>
unsigned int customBankSource(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    static const ChannelRun lists[4][6] = {
        {{TavrinChInfo::CHCAT_INPUT, 0, 24, 1},
         {TavrinChInfo::CHCAT_ST_IN, 0, 2, 2},
         {TavrinChInfo::CHCAT_FX_RTN, 0, 2, 2},
         {TavrinChInfo::CHCAT_AUX, 0, 4, 1},
         {-1, 0, 0, 0}},
        {{TavrinChInfo::CHCAT_INPUT, 0, 20, 1},
         {TavrinChInfo::CHCAT_ST_IN, 0, 2, 2},
         {TavrinChInfo::CHCAT_FX_RTN, 0, 2, 2},
         {-1, 0, 0, 0}},
        {{TavrinChInfo::CHCAT_INPUT, 0, 12, 1},
         {TavrinChInfo::CHCAT_ST_IN, 0, 2, 2},
         {TavrinChInfo::CHCAT_FX_RTN, 0, 2, 2},
         {-1, 0, 0, 0}},
        {{TavrinChInfo::CHCAT_INPUT, 0, 16, 1},
         {TavrinChInfo::CHCAT_AUX, 0, 8, 1},
         {TavrinChInfo::CHCAT_AUX_EXT, 0, 6, 2},
         {TavrinChInfo::CHCAT_MONITOR, 0, 1, 1},
         {TavrinChInfo::CHCAT_SUB, 0, 1, 1},
         {-1, 0, 0, 0}},
    };
    return runChannel(value, lists[Model], address.getCh(2));
}

unsigned int accountName(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    static const char* const names[] = {"Administrator", "Guest", "User1", "User2", "User3"};
    return listText(value, names, 5, address.getCh(2));
}

unsigned int accountType(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    static const char* const types[] = {"Administrator", "Guest", "User", "User", "User"};
    return listText(value, types, 5, address.getCh(2));
}

unsigned int accountComment(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    return text(value, address.getCh(2) == 0 ? "All Operations are Permitted." : "");
}

// The rack model's own settings; the descriptor's elsewhere.
template <unsigned int RackValue>
unsigned int rackSetting(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    return isRack() ? number(value, RackValue) : TavrinDefaultData::getDefaultValueFromDescriptor(value, address);
}

// ---------------------------------------------------------------- effects

#define FX_RULE(function, strategy, operation)                                                                     \
    unsigned int function(JVariant& value, const MMSFUNC::MMSAddress& address)                                     \
    {                                                                                                               \
        return strategy.load()->operation(value, address);                                                          \
    }
FX_RULE(fxBypass, g_FxStrategy, getDefaultBypass)
FX_RULE(fxMixBalance, g_FxStrategy, getDefaultMixBalance)
FX_RULE(fxPluginName, g_FxStrategy, getDefaultPluginName)
FX_RULE(fxLibraryName, g_FxStrategy, getDefaultLibraryName)
FX_RULE(fxBankValue, g_FxStrategy, getDefaultBankValue)
FX_RULE(insFxBypass, g_InsFxStrategy, getDefaultBypass)
FX_RULE(insFxMixBalance, g_InsFxStrategy, getDefaultMixBalance)
FX_RULE(insFxPluginName, g_InsFxStrategy, getDefaultPluginName)
FX_RULE(insFxLibraryName, g_InsFxStrategy, getDefaultLibraryName)
FX_RULE(insFxBankValue, g_InsFxStrategy, getDefaultBankValue)
#undef FX_RULE

const unsigned int M = TavrinDefaultData::FIELD_MIXING;
const unsigned int CS = TavrinDefaultData::FIELD_CONSOLE_SETUP;

// Rows of the static setup written by a full initialisation, with their
// rules (the descriptor's where there is none).
const TavrinDefaultData::DefaultValueInfo kStaticSetupRows[] = {
    {4, "Brightness/Select", nullptr},
    {4, "Brightness/Bank/PowerSavingSecond", nullptr},
    {4, "Brightness/Bank/ScreenBrightness", rackSetting<13>},
    {4, "Brightness/Bank/NameBrightness", nullptr},
    {4, "Brightness/Bank/ChColorBrightness", nullptr},
    {4, "Brightness/Bank/PanelBrightness", nullptr},
    {4, "Preference/Help/Language", nullptr},
    {4, "Preference/Help/ShowAtStartup", nullptr},
    {4, "Preference/TouchPanel/EyesightLevel", nullptr},
    {4, "Preference/HomeKey/Mode", rackSetting<2>},
    {4, "UserAccount/CurrentUserIndex", nullptr},
};

// Volatile parameters a user initialisation puts back (at channel 0).
const char* const kVolatileResets[] = {"Cue/ActiveCategory", "Oscillator/On"};

struct DefaultSource : MMSFUNC::IDefaultValueSource {
    unsigned int getDefaultValue(JVariant& value, const MMSFUNC::MMSAddress& address) override
    {
        return TavrinDefaultData::getDefaultValue(value, address);
    }
};

const char* fieldName(const MMSFUNC::FieldCollectionForZQ& fields, unsigned int index)
{
    const MMSFUNC::FieldInfo* info = fields.fieldInfo(index);
    return info != nullptr ? info->name : nullptr;
}

} // namespace

const TavrinDefaultData::DefaultValueInfo TavrinDefaultData::m_DefaultValueInfo[kDefaultValueInfoNum] = {
    {M, "InputChannel/Label/Name", inputName},
    {M, "StInChannel/Label/Name", stInName},
    {M, "FxRtnChannel/Label/Name", fxRtnName},
    {M, "Group/Label/Name", groupName},
    {M, "Mix/Label/Name", mixName},
    {M, "StMix/Label/Name", stMixName},
    {M, "Matrix/Label/Name", matrixName},
    {M, "Stereo/Label/Name", stereoName},
    {M, "Mono/Label/Name", monoName},
    {M, "DCA/Label/Name", dcaName},
    {M, "StInChannel/Label/Icon", stInIcon},
    {M, "InputChannel/Patch/Select", inputPatch},
    {M, "StInChannel/Patch/Select", stInPatch},
    {M, "InputChannel/PEQ/Bank/OneKnob/On", zero},
    {M, "InputChannel/PEQ/Bank/OneKnob/Mode", oneKnobMode},
    {M, "InputChannel/PEQ/Bank/OneKnob/Depth", oneKnobDepth},
    {M, "InputChannel/PEQ/Bank/HPF/Frequency", hpfFrequency},
    {M, "InputChannel/PEQ/Bank/BandL/Frequency", lowBandFrequency},
    {M, "InputChannel/PEQ/Bank/Band/Frequency", inputBandFrequency},
    {M, "InputChannel/PEQ/Bank/BandH/Frequency", highBandFrequency},
    {M, "InputChannel/PEQ/OneKnobBackup/HPF/Frequency", hpfFrequency},
    {M, "InputChannel/PEQ/OneKnobBackup/BandL/Frequency", lowBandFrequency},
    {M, "InputChannel/PEQ/OneKnobBackup/Band/Frequency", inputBandFrequency},
    {M, "InputChannel/PEQ/OneKnobBackup/BandH/Frequency", highBandFrequency},
    {M, "Group/PEQ/Bank/Band/Frequency", bandFrequency},
    {M, "Group/PEQ/OneKnobBackup/Band/Frequency", bandFrequency},
    {M, "Mix/PEQ/Bank/Band/Frequency", bandFrequency},
    {M, "Mix/PEQ/OneKnobBackup/Band/Frequency", bandFrequency},
    {M, "StMix/PEQ/Bank/Band/Frequency", bandFrequency},
    {M, "StMix/PEQ/OneKnobBackup/Band/Frequency", bandFrequency},
    {M, "Matrix/PEQ/Bank/Band/Frequency", bandFrequency},
    {M, "Matrix/PEQ/OneKnobBackup/Band/Frequency", bandFrequency},
    {M, "Stereo/PEQ/Bank/Band/Frequency", bandFrequency},
    {M, "Stereo/PEQ/OneKnobBackup/Band/Frequency", bandFrequency},
    {M, "StInChannel/ToStMix/Pan", pairPan},
    {M, "FxRtnChannel/ToStMix/Pan", pairPan},
    {M, "Group/ToStereo/Pan", pairPan},
    {M, "Mix/Signal/PanLink", mixLinkByRelation},
    {M, "Mix/GEQ/LRLink", mixLinkByRelation},
    {FIELD_PROCESSING, "BuiltIn/OutputPort/Patch/Source", outputPortSource},
    {FIELD_FX, "FX/Bypass", fxBypass},
    {FIELD_FX, "FX/MixBalance", fxMixBalance},
    {FIELD_FX, "FX/Param/PluginName", fxPluginName},
    {FIELD_FX, "FX/Param/LibraryName", fxLibraryName},
    {FIELD_FX, "FX/Param/Bank/Value", fxBankValue},
    {FIELD_FX, "InsFX/Bypass", insFxBypass},
    {FIELD_FX, "InsFX/MixBalance", insFxMixBalance},
    {FIELD_FX, "InsFX/Param/PluginName", insFxPluginName},
    {FIELD_FX, "InsFX/Param/LibraryName", insFxLibraryName},
    {FIELD_FX, "InsFX/Param/Bank/Value", insFxBankValue},
    {CS, "Common/SelectedCH", selectedChannel},
    {CS, "FaderBank/Bank/SelectedCH", bankSelectedChannel},
    {FIELD_SETUP, "Scene/LastScene", firstScene},
    {CS, "Scene/SelectedScene", firstScene},
    {FIELD_SETUP, "MuteMaster/Name", muteMasterName},
    {CS, "UserDefinedKeys/Bank/Key/Function", userFunction<kKeys, kKeyNum, PART_FUNCTION>},
    {CS, "UserDefinedKeys/Bank/Key/Parameter1", userFunction<kKeys, kKeyNum, PART_PARAMETER1>},
    {CS, "UserDefinedKeys/Bank/Key/Parameter2", userFunction<kKeys, kKeyNum, PART_PARAMETER2>},
    {CS, "UserDefinedKeys/Bank/Key/Option", userFunction<kKeys, kKeyNum, PART_OPTION>},
    {CS, "UserDefinedKeys/Bank/Key/FileName", userFunction<kKeys, kKeyNum, PART_FILE_NAME>},
    {CS, "UserDefinedKeys/Bank/Key/FileHash", userFunction<kKeys, kKeyNum, PART_FILE_HASH>},
    {CS, "UserDefinedKnobs/Bank/Knob/Function", userFunction<kKnobs, kKnobNum, PART_FUNCTION>},
    {CS, "UserDefinedKnobs/Bank/Knob/Parameter1", userFunction<kKnobs, kKnobNum, PART_PARAMETER1>},
    {CS, "UserDefinedKnobs/Bank/Knob/Parameter2", userFunction<kKnobs, kKnobNum, PART_PARAMETER2>},
    {CS, "UserDefinedKnobs/Bank/Knob/Option", userFunction<kKnobs, kKnobNum, PART_OPTION>},
    {CS, "FootSwitch/Bank/Port/Function", userFunction<kFootSwitch, kFootNum, PART_FUNCTION>},
    {CS, "FootSwitch/Bank/Port/Parameter1", userFunction<kFootSwitch, kFootNum, PART_PARAMETER1>},
    {CS, "FootSwitch/Bank/Port/Parameter2", userFunction<kFootSwitch, kFootNum, PART_PARAMETER2>},
    {CS, "FootSwitch/Bank/Port/Option", userFunction<kFootSwitch, kFootNum, PART_OPTION>},
    {CS, "FootSwitch/Bank/Port/FileName", userFunction<kFootSwitch, kFootNum, PART_FILE_NAME>},
    {CS, "FootSwitch/Bank/Port/FileHash", userFunction<kFootSwitch, kFootNum, PART_FILE_HASH>},
    {CS, "FaderBank/CustomBankZQ8/ChStrip/Source", customBankSource<0>},
    {CS, "FaderBank/CustomBankZQ6/ChStrip/Source", customBankSource<1>},
    {CS, "FaderBank/CustomBankZQ4/ChStrip/Source", customBankSource<2>},
    {CS, "FaderBank/CustomBankZQ-RACK/ChStrip/Source", customBankSource<3>},
    {FIELD_SECURITY, "UserAccount/ZQ/Account/UserName", accountName},
    {FIELD_SECURITY, "UserAccount/ZQ/Account/UserType", accountType},
    {FIELD_SECURITY, "UserAccount/ZQ/Account/Comment", accountComment},
    {FIELD_STATIC_SETUP, "Preference/HomeKey/Mode", rackSetting<2>},
    {FIELD_STATIC_SETUP, "Brightness/Bank/ScreenBrightness", rackSetting<13>},
};

bool TavrinDefaultData::cmp_MMSAddress::operator()(const MMSFUNC::MMSAddress& a, const MMSFUNC::MMSAddress& b) const
{
    if (!a.isValid() || !b.isValid()) {
        return false;
    }
    if (a.field() != b.field()) {
        return a.field() < b.field();
    }
    if (a.vectorLen() != b.vectorLen()) {
        return a.vectorLen() < b.vectorLen();
    }
    for (unsigned int level = 0; level < a.vectorLen(); ++level) {
        if (a.addrVector()[level] != b.addrVector()[level]) {
            return a.addrVector()[level] < b.addrVector()[level];
        }
    }
    return false;
}

const TavrinDefaultData::DefaultValueInfo* TavrinDefaultData::DefaultValueInfoMap::find(
    const MMSFUNC::MMSAddress& address) const
{
    if (!address.isValid()) {
        return nullptr;
    }
    const auto found = m_Map.find(address);
    return found != m_Map.end() ? found->second : nullptr;
}

namespace {

// The map over the fields of one tree: the order compares field objects,
// which a tree built again replaces.
struct DefaultValueInfoMapOfTree : TavrinDefaultData::DefaultValueInfoMap {
    explicit DefaultValueInfoMapOfTree(unsigned int tree) : generation(tree)
    {
        MMSFUNC::FieldCollectionForZQ fields;
        for (const TavrinDefaultData::DefaultValueInfo& row : TavrinDefaultData::m_DefaultValueInfo) {
            MMSFUNC::MMSAddress address;
            if ((address.setAddress(&fields, row.field, fieldName(fields, row.field), row.address) & kFailed) != 0 ||
                !address.isValid()) {
                continue;
            }
            add(address, &row);
        }
    }
    const unsigned int generation;
};

} // namespace

const TavrinDefaultData::DefaultValueInfoMap& TavrinDefaultData::defaultValueInfoMap()
{
    // Built on the first lookup of each tree. Building resolves addresses
    // under the tree's lock, which a caller may already hold: so it runs
    // outside this lock, which only guards what is kept (two threads that
    // build together keep the first map). The maps of earlier trees stay to
    // the end of the process: a reader may still be inside one.
    static std::atomic<const DefaultValueInfoMapOfTree*> current{nullptr};
    static std::mutex keeping;
    static std::vector<std::unique_ptr<const DefaultValueInfoMapOfTree>> built;
    const unsigned int tree = MMSFUNC::FieldCollectionForZQ::generation();
    const DefaultValueInfoMapOfTree* map = current.load(std::memory_order_acquire);
    if (map != nullptr && map->generation == tree) {
        return *map;
    }
    std::unique_ptr<const DefaultValueInfoMapOfTree> made(new DefaultValueInfoMapOfTree(tree));
    std::lock_guard<std::mutex> hold(keeping);
    map = current.load(std::memory_order_acquire);
    if (map == nullptr || map->generation != tree) {
        built.push_back(std::move(made));
        map = built.back().get();
        current.store(map, std::memory_order_release);
    }
    return *map;
}

unsigned int TavrinDefaultData::getDefaultValueFromDescriptor(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    MMS::IField* field = address.field();
    if (field == nullptr || !address.isValid()) {
        value = JVariant();
        return kFailed;
    }
    const unsigned int zeros[5] = {0, 0, 0, 0, 0};
    const unsigned int rc =
        field->getPrmDefFast(&value, address.rootId(), address.addrVector(), zeros, address.vectorLen());
    return (rc & kFailed) != 0 ? kFailed : 0;
}

unsigned int TavrinDefaultData::getDefaultValue(JVariant& value, const MMSFUNC::MMSAddress& address)
{
    const DefaultValueInfo* row = defaultValueInfoMap().find(address);
    if (row != nullptr && row->rule != nullptr) {
        return row->rule(value, address);
    }
    return getDefaultValueFromDescriptor(value, address);
}

unsigned int TavrinDefaultData::getDefaultValues(std::vector<JVariant>& values, const MMSFUNC::MMSAddress& address)
{
    return getAllDefault(values, address, 0, defaultValueInfoMap().find(address));
}

namespace {

// Visits every channel instance of the address from a level on (the first
// level changing slowest) with the default of each.
template <class Leaf>
void walkDefaults(const MMSFUNC::MMSAddress& address, unsigned int level,
                  const TavrinDefaultData::DefaultValueInfo* row, Leaf leaf)
{
    MMSFUNC::MMSAddress copy(address);
    if (level < copy.vectorLen()) {
        for (unsigned int c = 0; c < copy.getChNum(level); ++c) {
            (void)copy.setCh(level, c);
            walkDefaults(copy, level + 1, row, leaf);
        }
        return;
    }
    JVariant value;
    if (row != nullptr && row->rule != nullptr) {
        (void)row->rule(value, copy);
    } else {
        (void)TavrinDefaultData::getDefaultValueFromDescriptor(value, copy);
    }
    leaf(copy, value);
}

} // namespace

unsigned int TavrinDefaultData::getAllDefault(std::vector<JVariant>& values, const MMSFUNC::MMSAddress& address,
                                              unsigned int level, const DefaultValueInfo* row)
{
    walkDefaults(address, level, row,
                 [&values](const MMSFUNC::MMSAddress&, const JVariant& value) { values.push_back(value); });
    return 0;
}

unsigned int TavrinDefaultData::setAllDefault(const MMSFUNC::MMSAddress& address, unsigned int level,
                                              const DefaultValueInfo* row)
{
    walkDefaults(address, level, row, [](const MMSFUNC::MMSAddress& leaf, const JVariant& value) {
        MMSFUNC::MMSAddress target(leaf);
        (void)target.ignoreUserLevelRestriction();
        (void)target.setValue(value, 0, 1, 0, 0);
    });
    return 0;
}

unsigned int TavrinDefaultData::initializeUserData(bool all)
{
    MMSFUNC::FieldCollectionForZQ fields;
    for (unsigned int index = 0; index < fields.fieldNum(); ++index) {
        MMS::IField* field = fields.field(index);
        const MMSFUNC::FieldInfo* info = fields.fieldInfo(index);
        if (field == nullptr || info == nullptr) {
            continue;
        }
        if (info->backupKind == 1) {
            char root[25] = {};
            (void)field->getRootIdentifier(root, 0);
            // The user accounts survive an initialisation of the current data.
            if (!all && std::strcmp(root, "Security") == 0) {
                continue;
            }
            (void)field->setDefaultPrms(nullptr, 0, 1, 0);
        } else if (info->backupKind == 2 && all) {
            (void)field->setDefaultPrms(nullptr, 0, 1, 0);
        }
    }
    if (all) {
        for (const DefaultValueInfo& row : kStaticSetupRows) {
            MMSFUNC::MMSAddress address(&fields, row.field, fieldName(fields, row.field), row.address);
            if (address.isValid()) {
                (void)setAllDefault(address, 0, &row);
            }
        }
    }
    for (const char* text : kVolatileResets) {
        MMSFUNC::MMSAddress address(&fields, FIELD_VOLATILE, fieldName(fields, FIELD_VOLATILE), text);
        JVariant value;
        if (address.isValid() && getDefaultValueFromDescriptor(value, address) == 0) {
            (void)address.setValue(value, 0, 1, 0, 0);
        }
    }
    (void)setFxDefaultMode(FX_DEFAULT_MODE_CH);
    (void)setInsFxDefaultMode(FX_DEFAULT_MODE_CH);
    for (const DefaultValueInfo& row : m_DefaultValueInfo) {
        if (row.field == FIELD_STATIC_SETUP || (row.field == FIELD_SECURITY && !all)) {
            continue;
        }
        MMSFUNC::MMSAddress address(&fields, row.field, fieldName(fields, row.field), row.address);
        if (address.isValid()) {
            (void)setAllDefault(address, 0, &row);
        }
    }
    return 0;
}

unsigned int TavrinDefaultData::initializeSystemData()
{
    MMSFUNC::FieldCollectionForZQ fields;
    for (unsigned int index = 0; index < fields.fieldNum(); ++index) {
        MMS::IField* field = fields.field(index);
        const MMSFUNC::FieldInfo* info = fields.fieldInfo(index);
        if (field != nullptr && info != nullptr && info->backupKind == 4) {
            (void)field->setDefaultPrms(nullptr, 0, 1, 0);
        }
    }
    return 0;
}

unsigned int TavrinDefaultData::setFxDefaultMode(FxDefaultMode mode)
{
    g_FxStrategy.store(mode == FX_DEFAULT_MODE_CH ? static_cast<IFxDefaultStrategy*>(&g_FxForCh) : &g_FxForFx);
    return 0;
}

unsigned int TavrinDefaultData::setInsFxDefaultMode(FxDefaultMode mode)
{
    g_InsFxStrategy.store(mode == FX_DEFAULT_MODE_CH ? static_cast<IInsFxDefaultStrategy*>(&g_InsFxForCh)
                                                     : &g_InsFxForFx);
    return 0;
}

void TavrinDefaultData::installAsDefaultSource()
{
    static DefaultSource source;
    MMSFUNC::setDefaultValueSource(&source);
}

void TavrinDefaultData::setFxAddressInfoSource(FxAddressInfoFunction function)
{
    g_FxAddressInfo.store(function);
}

const TavrinDefaultData::FxParameterInfo* TavrinDefaultData::getFxAddressInfo(const char* type, unsigned int index)
{
    FxAddressInfoFunction function = g_FxAddressInfo.load();
    return function != nullptr && type != nullptr ? function(type, index) : nullptr;
}

void TavrinDefaultData::setFaderBankLayoutSource(ITavrinFaderBankLayoutSource* source)
{
    g_LayoutSource.store(source);
}

ITavrinFaderBankLayoutSource* TavrinDefaultData::faderBankLayoutSource()
{
    return g_LayoutSource.load();
}

unsigned int TavrinDefaultData::descriptorDefaultOr(JVariant& value, const MMSFUNC::MMSAddress& address, int fallback)
{
    if (address.field() == nullptr) {
        value = JVariant(fallback);
        return 0;
    }
    return getDefaultValueFromDescriptor(value, address);
}

unsigned int TavrinDefaultData::textOf(JVariant& value, const char* t)
{
    if (t == nullptr) {
        (void)text(value, "???");
        return kFailed;
    }
    return text(value, t);
}

} // namespace TAVRIN
