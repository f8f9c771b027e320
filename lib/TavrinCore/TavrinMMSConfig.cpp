#include "TavrinCore/TavrinMMSConfig.h"

namespace TAVRIN {

namespace {

const TavrinMMSRootConfig kRoots[] = {
    {"Mixing", "mms_Mixing.xml"},
    {"Processing", "mms_Processing.xml"},
    {"FX", "mms_FX.xml"},
    {"Setup", "mms_Setup.xml"},
    {"StaticSetup", "mms_StaticSetup.xml"},
    {"Security", "mms_Security.xml"},
    {"Volatile", "mms_Volatile.xml"},
    {"Status", "mms_Status.xml"},
    {"Calibration", "mms_Calibration.xml"},
    {"Property", "mms_Property.xml"},
    {"SceneList", "mms_SceneList.xml"},
    {"SceneStatus", "mms_SceneStatus.xml"},
    {"SceneInfo", "mms_SceneInfo.xml"},
    {"PresetInfo", "mms_PresetInfo.xml"},
    {"ProjectInfo", "mms_ProjectInfo.xml"},
    {"ConsoleSetup", "mms_ConsoleSetup.xml"},
    {"Diagnostics", "mms_Diagnostics.xml"},
    {"ConsoleStatus", "mms_ConsoleStatus.xml"},
    {"Fading", "mms_Fading.xml"},
};

const char* const kConsoleSetupFilter[] = {
    "Preference/Delay/Frame",
    "UserDefinedKeys/BankSelect",
    "UserDefinedKeys/Bank/Key/Function",
    "UserDefinedKeys/Bank/Key/Parameter1",
    "UserDefinedKeys/Bank/Key/Parameter2",
    "UserDefinedKeys/Bank/Key/Option",
    "UserDefinedKeys/Bank/Key/FileName",
    "UserDefinedKeys/Bank/Key/FileHash",
    "UserDefinedKnobs/BankSelect",
    "UserDefinedKnobs/Bank/Knob/Function",
    "UserDefinedKnobs/Bank/Knob/Parameter1",
    "UserDefinedKnobs/Bank/Knob/Parameter2",
    "UserDefinedKnobs/Bank/Knob/Option",
    "FootSwitch/BankSelect",
    "FootSwitch/Bank/Port/Polarity",
    "FootSwitch/Bank/Port/Function",
    "FootSwitch/Bank/Port/Parameter1",
    "FootSwitch/Bank/Port/Parameter2",
    "FootSwitch/Bank/Port/Option",
    "FootSwitch/Bank/Port/FileName",
    "FootSwitch/Bank/Port/FileHash",
    "Tap/Interval",
    "FaderBank/CustomBankZQ8/ChStrip/Source",
    "FaderBank/CustomBankZQ6/ChStrip/Source",
    "FaderBank/CustomBankZQ4/ChStrip/Source",
    "FaderBank/CustomBankZQ-RACK/ChStrip/Source",
};

const uint32_t kConsoleSetupFilterNum = sizeof(kConsoleSetupFilter) / sizeof(kConsoleSetupFilter[0]);

const TavrinMMSConfig kConfigs[] = {
    {0, "Mixing", "MIX", 2, &kRoots[0], 1, 0, nullptr, 0},
    {1, "Processing", "PRC", 2, &kRoots[1], 1, 0, nullptr, 0},
    {2, "FX", "FX", 2, &kRoots[2], 1, 0, nullptr, 0},
    {3, "Setup", "SUP", 2, &kRoots[3], 1, 1, nullptr, 0},
    {4, "StaticSetup", "STA", 0, &kRoots[4], 1, 0, nullptr, 0},
    {5, "Security", "SEC", 0, &kRoots[5], 1, 0, nullptr, 0},
    {6, "Volatile", "VOL", 3, &kRoots[6], 1, 0, nullptr, 0},
    {7, "Status", "STS", 3, &kRoots[7], 1, 0, nullptr, 0},
    {8, "Calibration", "CAL", 0, &kRoots[8], 1, 0, nullptr, 0},
    {9, "Property", "PRO", 1, &kRoots[9], 1, 0, nullptr, 0},
    {10, "SceneList", "SCL", 2, &kRoots[10], 1, 0, nullptr, 0},
    {11, "SceneStatus", "SCS", 3, &kRoots[11], 1, 0, nullptr, 0},
    {12, "SceneInfo", "SCN", 0, &kRoots[12], 1, 0, nullptr, 0},
    {13, "PresetInfo", "PST", 0, &kRoots[13], 1, 0, nullptr, 0},
    {14, "ProjectInfo", "PRJ", 0, &kRoots[14], 1, 0, nullptr, 0},
    {15, "ConsoleSetup", "CST", 2, &kRoots[15], 1, 2, kConsoleSetupFilter, kConsoleSetupFilterNum},
    {16, "Diagnostics", "DIG", 0, &kRoots[16], 1, 0, nullptr, 0},
    {17, "ConsoleStatus", "CSS", 0, &kRoots[17], 1, 0, nullptr, 0},
    {18, "Fading", nullptr, 0, &kRoots[18], 1, 0, nullptr, 0},
};

const uint32_t kConfigNum = sizeof(kConfigs) / sizeof(kConfigs[0]);

}  // namespace

uint32_t getMMSConfigNum()
{
    return kConfigNum;
}

const TavrinMMSConfig* getMMSConfig(unsigned int index)
{
    return index < kConfigNum ? &kConfigs[index] : nullptr;
}

}  // namespace TAVRIN
