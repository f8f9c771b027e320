/*
 * Answers what the diagnosis screens can offer: titles, categories, commands and which of them a
 * test type includes. The stored product type selects between a console and a rack variant, both
 * laid out from one source table on first use. Lookups pick the variant afresh on each call and
 * hand out pointers or references into static storage that callers must not free. A pointer taken
 * before setDiagProductType keeps showing the earlier variant, so the type should be set first and
 * tables fetched again after a change. Bad indexes give null, zero or a default, depending on the
 * return type.
 */
#include "TavrinGUI/Diag/DiagData.h"

#include <atomic>

#include "TavrinCore/DiagAccessor.h"

namespace TAVRIN {

namespace {

// Atomic, so one thread may set the type while another looks up a table. Separate lookups are not
// tied together: a change between two calls can give answers from different variants.
std::atomic<uint32_t> g_diagProductType{0};

// Asked again on each lookup instead of being cached, so a new product type counts from the next
// call.
bool rackTables()
{
    return DiagData::isDOVavu(g_diagProductType.load());
}

// First index 0 for console and 1 for rack, second the test type in the order T M P F H N. The
// variants differ only in the third title, PNCOM against PLCOM.
const DiagData::DiagMainTitle kMainTitles[2][6] = {
    {{"ZQ Total Test", 1},
     {"ZQ MAINCOM Test", 1},
     {"ZQ PNCOM Test", 1},
     {"ZQ PNFDCOM Test", 1},
     {"ZQ HACOM Test", 1},
     {"ZQ HL12R Test", 1}},
    {{"ZQ Total Test", 1},
     {"ZQ MAINCOM Test", 1},
     {"ZQ PLCOM Test", 1},
     {"ZQ PNFDCOM Test", 1},
     {"ZQ HACOM Test", 1},
     {"ZQ HL12R Test", 1}}};

// The position is the category number, and the two numbers are its first and last command id. The
// ids left out between ranges, 63 to 65, 80 to 81 and 84, belong to rows that only the rack has.
const DiagData::DiagCategoryInfo kCategories[16] = {
    {"VERSION", 0, 9},    {"CPU PORT", 10, 19}, {"CPLD", 20, 23},    {"SLOT", 24, 30},
    {"DSP", 31, 37},      {"iPod", 38, 45},     {"AIN/AOUT", 46, 47}, {"LCD", 48, 50},
    {"CH NAME", 51, 54},  {"SWITCH", 55, 62},   {"ALL LED", 66, 71}, {"LED", 72, 79},
    {"ENCODER", 82, 83},  {"FADER", 85, 87},    {"HA GAIN", 88, 91}, {"HL12-R", 92, 100}};

// One sub-command of the source table with what each test type makes of it,
// in the order T M P F H N: '2' offered and selected, '1' offered, '-' not
// offered. The rack column: null for the consoles' items, "" for a row the
// rack lacks; a row whose console column is "" is the rack's alone.
struct SourceRow {
    // Used unchecked as an index into the variant's arrays, so it must stay within 0 to 15.
    int32_t category;
    DiagData::DiagSubCommand command;
    const char* consoleItems;
    const char* rackItems;
};

// The rows for the faders and HL12R_INIT give their own, explicit time-out instead.
const int32_t T20 = DiagData::kDefaultTimeOut;

// The order of rows matters: within a category it becomes the index that callers use, even where
// ids are not ascending, as with 64 before 63. A mark string must be empty or have six characters.
// A category may not hold more than kMaxSubCommands rows in one variant, because the layout does
// not check it.
const SourceRow kSource[] = {
    {0, {0, 2, T20, "VER_BOOT", "BOOT Program is "}, "22----", nullptr},
    {0, {1, 2, T20, "VER_KERNEL", "KERNEL Program is "}, "22----", nullptr},
    {0, {2, 2, T20, "VER_MAIN", "MAIN Program is "}, "22----", nullptr},
    {0, {3, 2, T20, "VER_MAINCOM", "MAINCOM Sheet is "}, "22----", nullptr},
    {0, {4, 2, T20, "VER_SUB_PIC", "PIC Program is "}, "22----", nullptr},
    {0, {5, 2, T20, "VER_SUB_PNC", "PNC-SUB Program is "}, "2-2---", nullptr},
    {0, {6, 2, T20, "VER_SUB_PNFD1", "PNFD-SUB Program is "}, "---2--", "------"},
    {0, {7, 2, T20, "VER_SUB_HA1", "HA-SUB Program is "}, "----2-", "----1-"},
    {0, {8, 0, T20, "MAC_ADDRESS", ""}, "22----", nullptr},
    {0, {9, 2, T20, "PRODUCT_TYPE", ""}, "2-----", nullptr},
    {1, {10, 0, T20, "RTC", ""}, "22----", nullptr},
    {1, {11, 0, T20, "USB_CONNECT", ""}, "22----", nullptr},
    {1, {12, 0, T20, "PNC_CONNECT", ""}, "121---", nullptr},
    {1, {13, 0, T20, "PNFD_CONNECT", ""}, "1-11--", "------"},
    {1, {14, 1, T20, "FSW", "Operate FOOT SWITCH."}, "22----", nullptr},
    {1, {15, 1, T20, "UVLO", "Set[UVLO] to LOW level."}, "-2----", nullptr},
    {1, {16, 2, T20, "USB_VBUS_ON", "USB(R)terminal is ON?"}, "-2----", nullptr},
    {1, {17, 2, T20, "USB_VBUS_OFF", "USB(R)terminal is OFF?"}, "-2----", nullptr},
    {1, {18, 2, T20, "ETHER", "Connection of ETHER established?"}, "11----", nullptr},
    {1, {19, 0, T20, "BATT", ""}, "21----", nullptr},
    {2, {20, 0, T20, "CPLD_CONNECT", ""}, "12----", nullptr},
    {2, {21, 0, T20, "CPLD_CLK", ""}, "12----", nullptr},
    {2, {22, 0, T20, "CPLD_MUTE", ""}, "12----", nullptr},
    {2, {23, 0, T20, "PLL", ""}, "12----", nullptr},
    {3, {24, 1, T20, "SLOT_DET", "Disconnect CARD_DET, DNT_DET."}, "22----", nullptr},
    {3, {25, 1, T20, "SLOT_MUTE", "Operate DNT_MUTE signal."}, "22----", nullptr},
    {3, {26, 2, T20, "SLOT_LED", "Dante Card Sync LED lights?"}, "12----", nullptr},
    {3, {27, 0, T20, "SLOT_SPI", ""}, "12----", nullptr},
    {3, {28, 0, T20, "SLOT_GPIO", ""}, "12----", nullptr},
    {3, {29, 0, T20, "SLOT_UART", ""}, "12----", nullptr},
    {3, {30, 0, T20, "SLOT_SDIO", ""}, "12----", nullptr},
    {4, {31, 0, T20, "DSP_SPI", ""}, "22----", nullptr},
    {4, {32, 0, T20, "DSP_PORT", ""}, "22----", nullptr},
    {4, {33, 0, T20, "DSP_SDIO", ""}, "22----", nullptr},
    {4, {34, 0, T20, "DSP_SDRAM", ""}, "22----", nullptr},
    {4, {35, 0, T20, "DSP_I2C", ""}, "22----", nullptr},
    {4, {36, 1, T20, "USB_TO_HOST", "Connect the USB cable to the USB HOST\nConnector."}, "22----", nullptr},
    {4, {37, 1, T20, "DSP_UVLO", "Set [UVLO] to LOW level."}, "-2----", nullptr},
    {5, {38, 0, T20, "PIC_CONNECT", ""}, "22----", nullptr},
    {5, {39, 0, T20, "MFI_CONNECT", ""}, "22----", nullptr},
    {5, {40, 0, T20, "IPOD_CONNECT", ""}, "22----", nullptr},
    {5, {41, 0, T20, "PIC_SDIO", ""}, "22----", nullptr},
    {5, {42, 0, T20, "PIC_PORT", ""}, "22----", nullptr},
    {5, {43, 1, T20, "PIC_UVLO", "Set [UVLO] to LOW level."}, "-2----", nullptr},
    {5, {44, 2, T20, "IPOD_VBUS_ON", "USB(L) terminal VBUS is ON?"}, "-2----", nullptr},
    {5, {45, 2, T20, "IPOD_VBUS_OFF", "USB(L) terminal VBUS is OFF?"}, "-2----", nullptr},
    {6, {46, 0, T20, "AIN_AOUT", ""}, "-2----", nullptr},
    {6, {47, 1, T20, "ANA_UVLO", "Set [UVLO] to LOW level."}, "-2----", nullptr},
    {7, {48, 4, T20, "LCD", "LCD diag result."}, "222---", nullptr},
    {7, {49, 2, T20, "BACKLIGHT", "LCD Backlight diag result."}, "112---", nullptr},
    {7, {50, 4, T20, "TOUCH", "Touch LCD screen."}, "2-2---", nullptr},
    {8, {51, 2, T20, "CH_NAME_1", "CH NAME(CH01-08) diag result."}, "2-2---", "------"},
    {8, {52, 2, T20, "CH_NAME_2", "CH NAME(CH09-16) diag result."}, "2-2---", "------"},
    {8, {53, 2, T20, "CH_NAME_3", "CH NAME(CH17-24) diag result."}, "2-2---", "------"},
    {8, {54, 2, T20, "CH_NAME_4", "CH NAME(CH25-32) diag result."}, "2222--", "------"},
    {9, {55, 1, T20, "SW_PNL", "Operate  switches on sheet PNL."}, "2-2---", ""},
    {9, {56, 1, T20, "SW_PNC", "Operate  switches on sheet PNC."}, "2-2---", ""},
    {9, {57, 1, T20, "SW_PNFD1", "Operate  switches on sheet PNFD1."}, "2-2---", ""},
    {9, {58, 1, T20, "SW_PNF", "Operate  switches on sheet PNF."}, "2-2---", ""},
    {9, {59, 1, T20, "SW_FD8_1", "Operate  switches on sheet FD8(CH01-08)."}, "2-----", ""},
    {9, {60, 1, T20, "SW_FD8_2", "Operate  switches on sheet FD8(CH09-16)."}, "2-----", ""},
    {9, {61, 1, T20, "SW_FD8_3", "Operate  switches on sheet FD8(CH17-24)."}, "2-----", ""},
    {9, {62, 1, T20, "SW_FD8_4", "Operate  switches on sheet FD8(CH25-32)."}, "2--2--", ""},
    {9, {64, 1, T20, "SW_PNB", "Operate  switches on sheet PNB."}, "", "2-2---"},
    {9, {63, 1, T20, "SW_PNR", "Operate  switches on sheet PNR."}, "", "2-2---"},
    {9, {65, 1, T20, "SW_KNOB", "Operate  switches on sheet KNOB."}, "", "2-2---"},
    {10, {66, 2, T20, "ALL LEDS", "ALL LEDs light?"}, "2-22--", "2-2---"},
    {10, {67, 2, T20, "ORANGE_LEDS", "ALL orange LEDs light?"}, "2-22--", "2-2---"},
    {10, {68, 2, T20, "RED_LEDS", "ALL red LEDs light?"}, "2-22--", "2-2---"},
    {10, {69, 2, T20, "GREEN_LEDS", "ALL green LEDs light?"}, "2-22--", "2-2---"},
    {10, {70, 2, T20, "BLUE_LEDS", "ALL blue LEDs light?"}, "2-22--", "------"},
    {10, {71, 2, T20, "WHITE_LEDS", "ALL white LEDs light?"}, "2-2---", nullptr},
    {11, {72, 2, T20, "LED_PNL", "Check LEDs on sheet PNL."}, "2-2---", ""},
    {11, {73, 2, T20, "LED_PNC", "Check LEDs on sheet PNC."}, "2-2---", ""},
    {11, {74, 2, T20, "LED_PNFD1", "Check LEDs on sheet PNFD1."}, "2-2---", ""},
    {11, {75, 2, T20, "LED_PNF", "Check LEDs on sheet PNF."}, "2-2---", ""},
    {11, {76, 2, T20, "LED_FD8_1", "Check LEDs on sheet FD8(CH01-08)."}, "2-----", ""},
    {11, {77, 2, T20, "LED_FD8_2", "Check LEDs on sheet FD8(CH09-16)."}, "2-----", ""},
    {11, {78, 2, T20, "LED_FD8_3", "Check LEDs on sheet FD8(CH17-24)."}, "2-----", ""},
    {11, {79, 2, T20, "LED_FD8_4", "Check LEDs on sheet FD8(CH25-32)."}, "2--2--", ""},
    {11, {81, 2, T20, "LED_PNB", "Check LEDs on sheet PNB."}, "", "2-2---"},
    {11, {80, 2, T20, "LED_PNR", "Check LEDs on sheet PNR."}, "", "2-2---"},
    {12, {82, 1, T20, "ENC_PNL", "Operate encoders sheet PNL."}, "2-2---", ""},
    {12, {83, 1, T20, "ENC_PNC", "Operate encoders sheet PNC."}, "2-2---", ""},
    {12, {84, 1, T20, "ENC_PNR", "Operate encoders sheet PNR."}, "", "2-2---"},
    {13, {85, 0, 150000, "PNFD1", ""}, "--2---", "------"},
    {13, {86, 0, 150000, "PNFD8", ""}, "---2--", "------"},
    {13, {87, 0, 150000, "TOTAL", ""}, "1-----", "------"},
    {14, {88, 0, T20, "HA_GAIN_1", ""}, "1-----", nullptr},
    {14, {89, 0, T20, "HA_GAIN_2", ""}, "1-----", nullptr},
    {14, {90, 0, T20, "HA_GAIN_3", ""}, "1-----", "------"},
    {14, {91, 0, T20, "HA_GAIN_4", ""}, "1---2-", "----1-"},
    {15, {92, 0, T20, "HL12R_DET", ""}, "-----2", "-----1"},
    {15, {93, 1, T20, "HL12R_MUTE", "Connect PRIMARY port."}, "-----2", "-----1"},
    {15, {94, 2, T20, "HL12R_LED", "Connect\nPRIMARY and SECONDARY terminals.\nALL LED lights?"}, "-----2", "-----1"},
    {15, {95, 0, T20, "HL12R_SPI", ""}, "-----2", "-----1"},
    {15, {96, 0, T20, "HL12R_GPIO", ""}, "-----2", "-----1"},
    {15, {97, 0, T20, "HL12R_UART", ""}, "-----2", "-----1"},
    {15, {98, 0, T20, "HL12R_SDIO", ""}, "-----2", "-----1"},
    {15, {99, 0, T20, "HL12R_PORT", ""}, "-----2", "-----1"},
    {15, {100, 0, 40000, "HL12R_INIT", ""}, "-----2", "-----1"},
};

// Main items per slot in the order T M P F H (the HL12R type has one item,
// slot 0 for category 15).
const char* const kConsoleMain[16] = {"22222", "2211-", "12---", "22---", "22---", "22---", "-2---", "222--",
                                      "2222-", "2-22-", "2-22-", "2-22-", "2-2--", "1-22-", "1---2", "-----"};
// The strings have five marks, one per type T to H. Slot 8 is "-----", so CH NAME is not offered
// on the rack, while the console has "2222-" there. Slot 15 is blank in both tables because only
// type N offers that category.
const char* const kRackMain[16] = {"222-1", "221--", "12---", "22---", "22---", "22---", "-2---", "222--",
                                   "-----", "2-2--", "2-2--", "2-2--", "2-2--", "-----", "1---1", "-----"};

// The variants share ids 102 to 112 and differ only in the [STIN] text. These ids are absent from
// kSource, so the search by command id does not find them.
const DiagData::DiagMeasureCommand kMeasure[2][11] = {
    {{102, "[HAAD12_MAX]", "INPUT 1-16 Max gain setting(+66dB) -> OMNI 1-16"},
     {103, "[HAAD34_MAX]", "INPUT 17-32 Max gain setting(+66dB) -> OMNI 1-16"},
     {104, "[HAAD12_MIN]", "INPUT 1-16 Min gain setting(-6dB) -> OMNI 1-16"},
     {105, "[HAAD34_MIN]", "INPUT 17-32 Min gain setting(-6dB) -> OMNI 1-16"},
     {106, "[STIN]", "ST IN 1-2 -> OMNI OUT 1-4"},
     {107, "[HAAD_48V_ON]", "+48V ON"},
     {108, "[HAAD_48V_OFF]", "+48V OFF"},
     {109, "[DA_AUDIO]", "INPUT 1 (-6dB) to all outputs."},
     {110, "[DA_NOISE]", "Digital 0 data to all outputs."},
     {111, "[DA_MAX]", "Maximum output level measurement setting."},
     {112, "[DA_AMUTE]", "Analog mute level measurement setting."}},
    {{102, "[HAAD12_MAX]", "INPUT 1-16 Max gain setting(+66dB) -> OMNI 1-16"},
     {103, "[HAAD34_MAX]", "INPUT 17-32 Max gain setting(+66dB) -> OMNI 1-16"},
     {104, "[HAAD12_MIN]", "INPUT 1-16 Min gain setting(-6dB) -> OMNI 1-16"},
     {105, "[HAAD34_MIN]", "INPUT 17-32 Min gain setting(-6dB) -> OMNI 1-16"},
     {106, "[STIN]", "ST IN L/R -> OMNI OUT 9/10"},
     {107, "[HAAD_48V_ON]", "+48V ON"},
     {108, "[HAAD_48V_OFF]", "+48V OFF"},
     {109, "[DA_AUDIO]", "INPUT 1 (-6dB) to all outputs."},
     {110, "[DA_NOISE]", "Digital 0 data to all outputs."},
     {111, "[DA_MAX]", "Maximum output level measurement setting."},
     {112, "[DA_AMUTE]", "Analog mute level measurement setting."}}};

// Turns a mark into the pair available and defaultTarget: '2' gives {1, 2}, '1' gives {1, 1}, and
// other characters give {0, 0}.
DiagData::DiagSubItem itemOf(char mark)
{
    return mark == '2' ? DiagData::DiagSubItem{1, 2}
                       : (mark == '1' ? DiagData::DiagSubItem{1, 1} : DiagData::DiagSubItem{0, 0});
}

// The tables of one variant, laid out from the source rows once.
struct Variant {
    // One row more than the maximum leaves room for the end marker even in a full category.
    DiagData::DiagSubCommand rows[16][DiagData::kMaxSubCommands + 1];
    DiagData::DiagSubCommandTable tables[16];
    DiagData::DiagSubItem items[16][6][DiagData::kMaxSubCommands];
    DiagData::DiagMainItem main[6][16];

    // The empty initialisers zero the arrays. The layout relies on that: counts must start at 0,
    // and items past the last row must read as not offered.
    explicit Variant(bool rack) : rows(), tables(), items(), main()
    {
        for (const SourceRow& source : kSource) {
            // A null rack column falls back to the console marks, so VER_BOOT has "22----" in both
            // variants. An empty string drops the row: SW_PNL is missing on the rack, SW_PNB on
            // the console. A row marked "------" is kept and counted, but offered to no type.
            const char* marks = rack && source.rackItems != nullptr ? source.rackItems : source.consoleItems;
            if (marks[0] == '\0') {
                continue;
            }
            const int c = source.category;
            // The old count is the new row's index. On the rack, SW_PNB, SW_PNR and SW_KNOB thus
            // get 0, 1 and 2 in the switch category.
            const uint32_t at = tables[c].count++;
            rows[c][at] = source.command;
            for (int type = 0; type < 6; ++type) {
                // Items use the same index as rows, so the two arrays must be filled together.
                items[c][type][at] = itemOf(marks[type]);
            }
        }
        for (int c = 0; c < 16; ++c) {
            // Closes the list with id -1 for code that walks the rows without a count. The marker
            // is not included in count, and its name and text are null.
            rows[c][tables[c].count] = DiagData::DiagSubCommand{-1, DiagData::DIAG_SEQ_VIEW, DiagData::kDefaultTimeOut,
                                                                nullptr, nullptr};
            // Points into this same object, so a copied Variant would still refer to the
            // original's rows. The two instances are therefore handed out by reference only.
            tables[c].rows = rows[c];
        }
        const char* const* slots = rack ? kRackMain : kConsoleMain;
        for (int slot = 0; slot < 16; ++slot) {
            // Stops at five because the slot strings have no mark for type N; a sixth read would
            // hit the terminating zero.
            for (int type = 0; type < 5; ++type) {
                const DiagData::DiagSubItem item = itemOf(slots[slot][type]);
                main[type][slot] = DiagData::DiagMainItem{slot, 0, item.available, item.defaultTarget};
            }
            // Blanks all slots of type N first. Slot 0 is filled after the loop, which would
            // otherwise overwrite it.
            main[5][slot] = DiagData::DiagMainItem{slot, 0, 0, 0};
        }
        const DiagData::DiagSubItem hl12r = itemOf(rack ? '1' : '2');
        // Here slot and category part: slot 0 leads to category 15. For the other types the slot
        // number is the category number.
        main[5][0] = DiagData::DiagMainItem{15, 0, hl12r.available, hl12r.defaultTarget};
    }
};

// Both variants are built on the first call, whichever is wanted, and live until the program ends.
// C++ makes the initialisation of local statics thread-safe, so concurrent first calls do not
// build them twice.
const Variant& variant()
{
    static const Variant console(false);
    static const Variant rack(true);
    return rackTables() ? rack : console;
}

}  // namespace

unsigned int DiagData::setDiagProductType(uint32_t productType)
{
    // Values above 4 are stored as 1, so 7 becomes 1. The caller is not told, since the result is
    // 0 either way.
    g_diagProductType.store(productType <= 4 ? productType : 1u);
    return 0;
}

uint32_t DiagData::diagProductType()
{
    return g_diagProductType.load();
}

// The slot is a position in the main menu, not a category; the two differ for type N. A slot that
// is not offered still gives a valid pointer, with available at 0.
const DiagData::DiagMainItem* DiagData::getDiagMainItemData(int32_t type, int32_t slot)
{
    if (isInvalidDiagType(type) || slot < 0 || slot >= static_cast<int32_t>(kMainSlots)) {
        return nullptr;
    }
    return &variant().main[type][slot];
}

const char* DiagData::getDiagMainTitle(int32_t type)
{
    return isInvalidDiagType(type) ? nullptr : kMainTitles[rackTables() ? 1 : 0][type].title;
}

const char* DiagData::getDiagCategoryTitle(int32_t category)
{
    return isInvalidDiagCategory(category) ? nullptr : kCategories[category].title;
}

// The ranges are the same for both variants. For the rows the current variant really has, use
// getDiagSubCmdTable.
const DiagData::DiagCategoryInfo* DiagData::getDiagCategoryTable(int32_t category)
{
    return isInvalidDiagCategory(category) ? nullptr : &kCategories[category];
}

const char* DiagData::getDiagCommandName(int32_t commandId)
{
    // The limit reaches beyond the table's last id, 100, so the measuring commands 102 to 112 can
    // be named too.
    if (commandId < 0 || commandId > 124) {
        return nullptr;
    }
    return DiagFramework::DiagAccessor::getCommandName(commandId);
}

const DiagData::DiagSubCommandTable& DiagData::getDiagSubCmdTable(int32_t category)
{
    // A reference cannot be null, so a bad category falls back to category 0. Callers that must
    // notice the error have to check the category themselves, as subRow does.
    return variant().tables[isInvalidDiagCategory(category) ? 0 : category];
}

const DiagData::DiagSubCommand* DiagData::getDiagSubCmdData(int32_t category)
{
    // The rows end with id -1, so they can be walked without knowing the count.
    return isInvalidDiagCategory(category) ? nullptr : variant().tables[category].rows;
}

unsigned int DiagData::getDiagSubCmdNum(int32_t category)
{
    if (isInvalidDiagCategory(category)) {
        return 0;
    }
    const DiagSubCommandTable& table = variant().tables[category];
    unsigned int n = 0;
    // Stops at the first of three limits: the maximum, the stored count or the end marker. The
    // switch category gives 8 on the console and 3 on the rack.
    while (n < kMaxSubCommands && n < table.count && table.rows[n].commandId != -1) {
        ++n;
    }
    return n;
}

// Reads the id of the category's first row in the current variant, such as 55 for the console's
// switches.
int32_t DiagData::getDiagCommandCategoryMinId(int32_t category)
{
    return isInvalidDiagCategory(category) ? 0 : variant().tables[category].rows[0].commandId;
}

// Adds up the rows of the categories before this one, giving the category's start in a list
// without gaps. The LED category starts at 69 on the console, although its first id is 72, and at
// 64 on the rack, which has five switch rows fewer.
unsigned int DiagData::getDiagCommandOffset(int32_t category)
{
    if (isInvalidDiagCategory(category)) {
        return 0;
    }
    unsigned int offset = 0;
    for (int32_t c = 0; c < category; ++c) {
        offset += variant().tables[c].count;
    }
    return offset;
}

unsigned int DiagData::getDiagCommandIdToCategorySubCommandId(int32_t commandId, int32_t& category,
                                                              unsigned int& index)
{
    // Held once for the whole search, so a product type changed meanwhile cannot mix the two
    // variants.
    const Variant& v = variant();
    for (int32_t c = 0; c < 16; ++c) {
        for (unsigned int i = 0; i < v.tables[c].count; ++i) {
            // Only rows of the current variant are found. Id 64 gives category 9, index 0 on the
            // rack, but fails on the console.
            if (v.tables[c].rows[i].commandId == commandId) {
                category = c;
                index = i;
                return 0;
            }
        }
    }
    // Both outputs are set on failure too. Since 0 and 0 also describe command 0, only the return
    // value tells the cases apart.
    category = 0;
    index = 0;
    return 0x80000000u;
}

namespace {

// Shared check behind the three single-value getters below. The category is tested first because
// getDiagSubCmdTable would answer a bad one with the rows of category 0. The index is held against
// count, so the end marker is not handed out.
const DiagData::DiagSubCommand* subRow(int32_t category, unsigned int index)
{
    if (DiagData::isInvalidDiagCategory(category)) {
        return nullptr;
    }
    const DiagData::DiagSubCommandTable& table = DiagData::getDiagSubCmdTable(category);
    return index < table.count ? &table.rows[index] : nullptr;
}

}  // namespace

int32_t DiagData::getDiagSubCmdDataCommandId(int32_t category, unsigned int index)
{
    const DiagSubCommand* row = subRow(category, index);
    return row != nullptr ? row->commandId : kNoCommand;
}

int32_t DiagData::getDiagSubSeqType(int32_t category, unsigned int index)
{
    const DiagSubCommand* row = subRow(category, index);
    // A missing row is reported as DIAG_SEQ_VIEW, the same value as the end marker has, so this
    // result alone does not prove that the row exists.
    return row != nullptr ? row->seqType : DIAG_SEQ_VIEW;
}

int32_t DiagData::getDiagSubTimeOutValue(int32_t category, unsigned int index)
{
    const DiagSubCommand* row = subRow(category, index);
    return row != nullptr ? row->timeOut : kDefaultTimeOut;
}

// Gives the first of kMaxSubCommands items for one test type, in the same order as the category's
// rows. Entries beyond the row count are zero, so they read as not offered.
const DiagData::DiagSubItem* DiagData::getDiagSubItemData(int32_t category, int32_t type)
{
    if (isInvalidDiagCategory(category) || isInvalidDiagType(type)) {
        return nullptr;
    }
    return variant().items[category][type];
}

const DiagData::DiagMeasureCommand* DiagData::getDiagMeasureCmdTable()
{
    // The table has eleven rows and no end marker, so the caller must bring the count.
    return kMeasure[rackTables() ? 1 : 0];
}

}  // namespace TAVRIN
