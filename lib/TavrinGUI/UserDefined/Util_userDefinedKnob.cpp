/*
 * Defines the tables of functions and choices for the user-defined knobs and fits them to the
 * model. The knobs' own tables are fixed except for the Brightness count, which initialize() sets;
 * the channel and send-level records belong to the keys. Those two have choices only after the
 * keys' initialize() and createSendLevelItems() have filled their lists, and the knobs'
 * initialize() calls the second itself.
 */
#include "TavrinGUI/UserDefined/Util_userDefinedKnob.h"

#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/UserDefined/Util_userDefinedKey.h"

namespace TAVRIN {

namespace {

typedef Util_userDefinedKnob Knob;

QStringList g_funcTitles;
QStringList g_param1Titles;
// The channel and send-level records borrowed from the keys fill the keys' title list through
// their own getters, not this one.
QStringList g_param2Titles;

const UDItemInfo kFunctions[Knob::FUNC_NUM] = {
    {"", "No Assign"},          {"BRIGHTNESS", "Brightness"},       {"CH LEVEL", "CH Level"},
    {"CH SELECT", "CH Select"}, {"MONITOR LEVEL", "Monitor Level"}, {"SELECTED CH", "Selected CH"},
    {"RTA OFFSET", "RTA Offset"},
};

const UDItemInfo kEmpty[] = {{"", ""}};
const UDItemInfo kBrightness[] = {
    {"SCREEN", "Screen"}, {"PANEL", "Panel"}, {"CH NAME", "CH Name"}, {"CH COLOR", "CH Color"}};
const UDItemInfo kChLevel[] = {{"SPECIFIC CH", "Specific CH"}};
const UDItemInfo kChSelect[] = {{"INC/DEC", "Inc/Dec"}};
const UDItemInfo kSelectedCh[] = {
    {"CH LEVEL", "CH Level"},
    {"COMP 1-KNOB/THR", "Comp 1-knob/Thr"},
    {"DIGITAL GAIN", "Digital Gain"},
    {"EQ 1-KNOB/GAIN", "EQ 1-knob/Gain"},
    {"EQ BAND SELECT", "EQ Band Select"},
    {"EQ FREQUENCY", "EQ Frequency"},
    {"EQ Q", "EQ Q"},
    {"GATE THRESHOLD", "Gate Threshold"},
    {"HPF", "HPF"},
    {"INPUT GAIN", "Input Gain"},
    {"SEND LEVEL", "Send Level"},
    {"PAN", "Pan/BAL"},
    {"AUTOMIXER WEIGHT", "Automixer Weight"},
};

#define UD_P1(items) {&Knob::getTitleParam1Text, static_cast<int>(sizeof(items) / sizeof(items[0])), items}
UDParam1Info g_param1[Knob::FUNC_NUM] = {
    UD_P1(kEmpty), UD_P1(kBrightness), UD_P1(kChLevel), UD_P1(kChSelect),
    UD_P1(kEmpty), UD_P1(kSelectedCh), UD_P1(kEmpty),
};
#undef UD_P1

UDParam2Info g_empty = {&Knob::getTitleParam2Empty, 1, UDParam2Info::KIND_TITLE_LIST, nullptr};

UDParam2Info* const kP2KeyEmpty[] = {Util_userDefinedKey::emptyRecord()};
UDParam2Info* const kP2Brightness[] = {&g_empty, &g_empty, &g_empty, &g_empty};
UDParam2Info* const kP2ChLevel[] = {Util_userDefinedKey::channelRecord()};
// Records go by the index of the choice in kSelectedCh, so the send-level record sits at index 10,
// beside SEND LEVEL. The assertion below checks the number of entries but not their order.
UDParam2Info* const kP2SelectedCh[] = {&g_empty, &g_empty, &g_empty, &g_empty, &g_empty,
                                       &g_empty, &g_empty, &g_empty, &g_empty, &g_empty,
                                       Util_userDefinedKey::sendLevelRecord(), &g_empty, &g_empty};
static_assert(sizeof(kP2SelectedCh) / sizeof(kP2SelectedCh[0]) == sizeof(kSelectedCh) / sizeof(kSelectedCh[0]),
              "one record per choice");

UDParam2Info* const* const kParam2[Knob::FUNC_NUM] = {
    kP2KeyEmpty, kP2Brightness, kP2ChLevel, kP2KeyEmpty, kP2KeyEmpty, kP2SelectedCh, kP2KeyEmpty,
};

const UDCatalogueTables kTables = {kFunctions, Knob::FUNC_NUM, g_param1, kParam2, &g_funcTitles, &g_param1Titles};

}  // namespace

const UDCatalogueTables& Util_userDefinedKnob::tables()
{
    return kTables;
}

QStringList& Util_userDefinedKnob::param2Titles()
{
    return g_param2Titles;
}

unsigned int Util_userDefinedKnob::initialize()
{
    const bool rack = TavrinProductInfo::getInstance().productType(TavrinProductInfo::GET_CURRENT) ==
                      TavrinProductInfo::PRODUCT_ZQRACK;
    // Row 1 is Brightness. A count of 2 leaves out the last two choices, CH Name and CH Color, so
    // the ones the rack keeps have to stay first.
    g_param1[1].count = rack ? 2 : 4;
    (void)Util_userDefinedKey::createSendLevelItems();
    return 0;
}

}  // namespace TAVRIN
