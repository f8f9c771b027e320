/*
 * An assignment is looked up by its function and first parameter in a fixed table, and the row
 * found drives the rest: its type number picks the class to build, and its other columns supply
 * the title, icon, view and parameter path. create runs that chain from lookup through
 * construction to an isValid test, and falls back to the unassigned row when the item reports
 * itself invalid. The other lookups read the same table without building anything. Nothing is
 * remembered between calls, but the type numbers in the table and the switch in make must be kept
 * in step.
 */
#include "TavrinGUI/Common/Widget_KnobTipItemFactory.h"

#include <new>

#include "TavrinGUI/Common/CommonPrivate.h"
#include "TavrinGUI/Common/Widget_KnobTipItem.h"
#include "TavrinGUI/Common/Widget_KnobTipItemChannel.h"
#include "TavrinGUI/Common/Widget_KnobTipItemEQ.h"
#include "TavrinGUI/Common/Widget_KnobTipItemFamily.h"

namespace TAVRIN {

namespace {


// Lets the table leave columns null: a null pointer and an empty literal both become an empty
// string, so callers can compare or concatenate without a check of their own.
QString text(const char* value)
{
    return QString::fromLatin1(value != nullptr ? value : "");
}

}  // namespace

// Rows are searched from the top and the first match wins, so order matters where keys or titles
// repeat. The first row must stay the unassigned one, because create falls back to it by position.
// Rows with a null main parameter, such as the one-knob EQ and comp, leave the path to the item,
// which picks it from the one-knob state. The row with a null function ends every search and must
// stay last.
const Widget_KnobTipItemFactory::Row Widget_KnobTipItemFactory::kTable[] = {
    {"", "", 0, "No Assign", nullptr, false, nullptr, nullptr},
    {"SELECTED CH", "INPUT GAIN", 2, "Input Gain", "_inputgain", true, "View_SelChInput", "#INPUT_GAIN"},
    {"SELECTED CH", "HPF", 3, "HPF", "_HPF", true, "View_SelChEQ", "#SEL_CH/PEQ:0/Bank:0/HPF:0/Frequency:0"},
    {"SELECTED CH", "EQ Q", 4, "EQ Q", "_EQ_q", true, "View_SelChEQ", "#SEL_CH/PEQ:0/Bank:0/#BAND/Q:0"},
    {"SELECTED CH", "EQ FREQUENCY", 5, "EQ Freq", "_EQ_f", true, "View_SelChEQ",
     "#SEL_CH/PEQ:0/Bank:0/#BAND/Frequency:0"},
    {"SELECTED CH", "EQ 1-KNOB/GAIN", 6, "EQ", nullptr, true, "View_SelChEQ", nullptr},
    {"SELECTED CH", "EQ BAND SELECT", 7, "EQ Band", "_SelectEqBand", true, "View_SelChEQ",
     "/ConsoleStatus/GUI:0/PEQ:0/EQBandSelect:#CATEGORY"},
    {"SELECTED CH", "GATE THRESHOLD", 8, "Gate Thr", "_threshold", true, "View_SelChGate",
     "#SEL_CH/Gate:0/Bank:0/Gate:0/Threshold:0"},
    {"SELECTED CH", "COMP 1-KNOB/THR", 9, "Comp", nullptr, true, "View_SelChComp", nullptr},
    {"SELECTED CH", "PAN", 10, "Pan/BAL", "_pan", true, "View_ChView", "#INPUT_PAN"},
    {"SELECTED CH", "DIGITAL GAIN", 11, "D.Gain", "_inputgain", true, "View_SelChInput", "#DIGITAL_GAIN"},
    {"SELECTED CH", "CH LEVEL", 12, "CH Level", "_ChFaderLevel", true, "View_ChView", "#CH_LEVEL"},
    {"SELECTED CH", "SEND LEVEL", 15, "Send Level", "_SendLevel", true, "View_ChView", "#SEL_CH/#TO_CH/Level:0"},
    {"SELECTED CH", "AUTOMIXER WEIGHT", 17, "Weight", "_duganlogo", true, "View_ServiceAutoMixer",
     "#SEL_CH/AutoMixer:0/Weight:0"},
    {"MONITOR LEVEL", "", 1, "Monitor", "_monitorlevel", false, "View_ServiceMonitor",
     "/Setup/Monitor:0/Level:0/Level:0"},
    {"BRIGHTNESS", "SCREEN", 13, "Screen", "_screen", false, "View_SettingBrightness",
     "/StaticSetup/Brightness:0/#BANK/ScreenBrightness:0"},
    {"BRIGHTNESS", "PANEL", 13, "Panel", "_screen", false, "View_SettingBrightness",
     "/StaticSetup/Brightness:0/#BANK/PanelBrightness:0"},
    {"BRIGHTNESS", "CH NAME", 13, "CH Name", "_screen", false, "View_SettingBrightness",
     "/StaticSetup/Brightness:0/#BANK/NameBrightness:0"},
    {"BRIGHTNESS", "CH COLOR", 13, "CH Color", "_screen", false, "View_SettingBrightness",
     "/StaticSetup/Brightness:0/#BANK/ChColorBrightness:0"},
    {"CH LEVEL", "SPECIFIC CH", 14, "CH Level", "_ChFaderLevel", false, nullptr, "#CH_LEVEL"},
    {"CH SELECT", "INC/DEC", 16, "CH Select", "_IncDec", true, nullptr, nullptr},
    {"RTA OFFSET", "", 1, "RTA Offset", "_rta_offset", false, nullptr, "/ConsoleSetup/Preference:0/RTA:0/Offset:0"},
    {"", "", 0, nullptr, nullptr, false, nullptr, nullptr},
    {nullptr, nullptr, 0, nullptr, nullptr, false, nullptr, nullptr},
};

const Widget_KnobTipItemFactory::Row* Widget_KnobTipItemFactory::getItemFactory(const QString& function,
                                                                               const QString& parameter1,
                                                                               const QString&)
{
    // Both strings must match exactly, including case. Empty function and parameter strings match
    // the first row, so an unassigned knob still gets a row rather than null. The second parameter
    // plays no part here; it matters later, when make passes it to the items that need it.
    for (const Row* row = kTable; row->function != nullptr; ++row) {
        if (function == QLatin1String(row->function) && parameter1 == QLatin1String(row->parameter)) {
            return row;
        }
    }
    return nullptr;
}

// Gives 0 both for an unknown assignment and for the unassigned row, so a caller that must tell
// them apart should use getItemFactory and test for null.
unsigned int Widget_KnobTipItemFactory::getItemType(const QString& function, const QString& parameter1,
                                                    const QString& parameter2)
{
    const Row* row = getItemFactory(function, parameter1, parameter2);
    return row != nullptr && row->type < kTypeLimit ? row->type : 0u;
}

// Works back from a table title to its type. Titles are not unique: "CH Level" belongs to types 12
// and 14, and the search returns 12 because that row comes first. An unlisted title gives 0.
unsigned int Widget_KnobTipItemFactory::analizeItemType(const QString& title)
{
    for (const Row* row = kTable; row->function != nullptr; ++row) {
        if (title == text(row->title)) {
            return row->type;
        }
    }
    return 0;
}

// Each type below needs a matching number in the table. The nothrow form makes a failed allocation
// come back as null, which create passes on to its caller.
Widget_KnobTipItem* Widget_KnobTipItemFactory::make(unsigned int type, UIWidgets::PAWidget* parent, unsigned int knob,
                                                    const QString& parameter1, const QString& parameter2)
{
    switch (type) {
    case 2:
        return new (std::nothrow) Widget_KnobTipItemInputGain(parent, knob);
    case 3:
        return new (std::nothrow) Widget_KnobTipItemHPF(parent, knob);
    case 4:
        return new (std::nothrow) Widget_KnobTipItemEQQ(parent, knob);
    case 5:
        return new (std::nothrow) Widget_KnobTipItemEQFrequency(parent, knob);
    case 6:
        return new (std::nothrow) Widget_KnobTipItemEQOneKnobGain(parent, knob);
    case 7:
        return new (std::nothrow) Widget_KnobTipItemEQSelectBand(parent, knob);
    case 8:
        return new (std::nothrow) Widget_KnobTipItemGate(parent, knob);
    case 9:
        return new (std::nothrow) Widget_KnobTipItemCompOneKnobThresh(parent, knob);
    case 10:
        return new (std::nothrow) Widget_KnobTipItemPan(parent, knob);
    case 11:
        return new (std::nothrow) Widget_KnobTipItemDigitalGain(parent, knob);
    case 12:
        // Types 12 and 14 share a class. The empty string here stands against the second parameter
        // that type 14 passes to name its channel.
        return new (std::nothrow) Widget_KnobTipItemCHLevel(parent, knob, QString());
    case 13:
        // Four table rows share type 13, so the first parameter, for example "PANEL", is handed
        // over for the item to know which of them it serves.
        return new (std::nothrow) Widget_KnobTipItemBrightness(parent, knob, parameter1);
    case 14:
        return new (std::nothrow) Widget_KnobTipItemCHLevel(parent, knob, parameter2);
    case 15:
        return new (std::nothrow) Widget_KnobTipItemSendLevel(parent, knob, parameter2);
    case 16:
        return new (std::nothrow) Widget_KnobTipItemSelChIncDec(parent, knob);
    case 17:
        return new (std::nothrow) Widget_KnobTipItemAutoMixerWeight(parent, knob);
    default:
        // Types without a class of their own end here: 0 for unassigned, and 1 for the monitor
        // level and RTA offset, which need nothing beyond their fixed table path.
        return new (std::nothrow) Widget_KnobTipItem(parent, knob);
    }
}

Widget_KnobTipItem* Widget_KnobTipItemFactory::create(UIWidgets::PAWidget* parent, unsigned int knob,
                                                      const QString& function, const QString& parameter1,
                                                      const QString& parameter2)
{
    const Row* row = getItemFactory(function, parameter1, parameter2);
    if (row == nullptr) {
        return nullptr;
    }
    Widget_KnobTipItem* item = make(row->type, parent, knob, parameter1, parameter2);
    if (item == nullptr) {
        return nullptr;
    }
    // Type 0 has nothing to turn, so its item is disabled. A type at or above the limit would be
    // treated the same way.
    if (row->type == 0 || row->type >= kTypeLimit) {
        (void)item->setEnable(false);
    }
    (void)item->setUseSelCh(row->useSelectedChannel);
    // For example, "BRIGHTNESS" with "CH NAME" on the rack builds a type 13 item that reports
    // itself invalid, and the knob ends up titled "No Assign".
    if (!item->isValid()) {
        // An assignment the console cannot serve shows as unassigned.
        delete item;
        item = new (std::nothrow) Widget_KnobTipItem(parent, knob);
        if (item == nullptr) {
            return nullptr;
        }
        (void)item->setEnable(false);
        // The row moves along with the item, so the setters below describe the unassigned knob and
        // not the refused assignment. The selected-channel flag is set again below because the
        // replacement item has not received it.
        row = kTable;
    }
    (void)item->setTitle(text(row->title));
    (void)item->setMainParameter(text(row->mainParameter));
    (void)item->setUseSelCh(row->useSelectedChannel);
    // A row without a related view leaves the item's view name as its constructor set it.
    if (row->relatedView != nullptr) {
        (void)item->setViewName(QLatin1String(row->relatedView));
    }
    (void)item->setIcon(QLatin1String(kIcon) + text(row->iconSuffix));
    return item;
}

}  // namespace TAVRIN
