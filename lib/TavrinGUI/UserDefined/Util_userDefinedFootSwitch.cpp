/*
 * Supplies the foot switch's function table and, for each function, its first-parameter choices
 * and second-parameter records. Rows are taken from the key catalogue through an index map, and
 * the functions marked -1 get rows of their own. tables() assembles everything on its first call,
 * and later calls return the same object. The second-parameter channel records belong to the keys,
 * so channel lists built there show up here too.
 */
#include "TavrinGUI/UserDefined/Util_userDefinedFootSwitch.h"

#include "TavrinGUI/UserDefined/Util_userDefinedKey.h"

namespace TAVRIN {

namespace {

typedef Util_userDefinedFootSwitch Foot;
typedef Util_userDefinedKey Key;

QStringList g_funcTitles;
QStringList g_param1Titles;

// The key function each foot-switch function repeats (-1: its own).
const int kAsKey[Foot::FUNC_NUM] = {0, 1, 2, 3, 4, -1, 5, 6, 7, 8, 9, 10, -1, 12, 13, 14, 15, -1};

const UDItemInfo kFunctions[Foot::FUNC_NUM] = {
    {"", "No Assign"},          {"AUTOMIXER", "Automixer"},     {"BRIGHTNESS", "Brightness"},
    {"CH ON", "CH ON"},         {"CH SELECT", "CH Select"},     {"CLEAR CUE", "Clear CUE"},
    {"CUE", "CUE"},             {"EFFECT", "Effect"},           {"EQ", "EQ"},
    {"HELP", "Help"},           {"METER", "Meter"},             {"MONITOR", "Monitor"},
    {"MUTE MASTER", "Mute Master"}, {"OSCILLATOR", "Oscillator"}, {"PAGE CHANGE", "Page Change"},
    {"RECORDER", "Recorder"},   {"SCENE", "Scene"},             {"TAP TEMPO", "Tap Tempo"},
};

const UDItemInfo kEmpty[] = {{"", ""}};
const UDItemInfo kClearCue[] = {{"CLEAR CUE", "Clear CUE"}};
const UDItemInfo kMuteMaster[] = {{"INPUT", "MUTE 1 (INPUT)"}, {"FX", "MUTE 2 (FX)"},
                                  {"GROUP 3", "MUTE GROUP 3"}, {"GROUP 4", "MUTE GROUP 4"},
                                  {"GROUP 5", "MUTE GROUP 5"}, {"GROUP 6", "MUTE GROUP 6"}};

UDParam2Info* const kP2KeyEmpty[] = {Key::emptyRecord()};
UDParam2Info* const kP2MuteMaster[] = {Key::emptyRecord(), Key::emptyRecord(), Key::emptyRecord(),
                                       Key::emptyRecord(), Key::emptyRecord(), Key::emptyRecord()};

struct Tables {
    UDParam1Info param1[Foot::FUNC_NUM];
    UDParam2Info* const* param2[Foot::FUNC_NUM];
    UDCatalogueTables tables;
    Tables()
    {
        const UDCatalogueTables& key = Key::tables();
        for (int f = 0; f < Foot::FUNC_NUM; ++f) {
            const int k = kAsKey[f];
            if (k >= 0) {
                // The first-parameter record is copied but the second-parameter one is a pointer,
                // so counts the keys change later reach the foot switch only through param2. Foot
                // function 6 (CUE) takes key row 5, because Clear CUE shifts it by one.
                param1[f] = key.param1[k];
                param2[f] = key.param2[k];
            }
            // The foot switch's titles come from its own lists.
            param1[f].getter = &Foot::getTitleParam1Text;
        }
        param1[5] = UDParam1Info{&Foot::getTitleParam1Text, 1, kClearCue};
        param2[5] = kP2KeyEmpty;
        param1[12] = UDParam1Info{&Foot::getTitleParam1Text, 6, kMuteMaster};
        param2[12] = kP2MuteMaster;
        param1[17] = UDParam1Info{&Foot::getTitleParam1Empty, 1, kEmpty};
        param2[17] = kP2KeyEmpty;
        // Help has no first parameter; the loop gave it the text getter, so the empty one has to
        // be put back afterwards.
        param1[9].getter = &Foot::getTitleParam1Empty;
        // These pointers lead into this same object, so it must not be copied or moved; the static
        // in tables() keeps it in place.
        tables = UDCatalogueTables{kFunctions, Foot::FUNC_NUM, param1, param2, &g_funcTitles, &g_param1Titles};
    }
};

}  // namespace

const UDCatalogueTables& Util_userDefinedFootSwitch::tables()
{
    // Built on first use: it copies the key's first-parameter records, whose
    // counts are constant for the functions the foot switch repeats.
    static const Tables built;
    return built.tables;
}

QStringList& Util_userDefinedFootSwitch::param2Titles()
{
    // The keys' getters fill the keys' list, so that list is returned instead of a separate one.
    return Key::param2Titles();
}

}  // namespace TAVRIN
