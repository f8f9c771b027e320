/*
 * Turns a packet into one readable trace line: a label, the names of its block and command, then
 * every byte in hex. Static rows supply the names, and initDisplayPacket loads them into two maps,
 * one by block and one by block and command. The constructor does this, so displayPacket can be
 * used at once; it lets traceLine build the text and prints the result.
 */
#include "UI/PLIO/PLIOChecker.h"

#include "dbgc/dbgc_stdapi.h"

#include <cstdio>

namespace PLIO {

namespace {

// Code 255 ends a row list, so no block or command with that code can be given a name.
struct NameRow {
    unsigned char code;
    const char* name;
};

// Names are padded to six characters so that trace lines align. 0x47 and 0xC7 read the same here
// and also share their command rows.
const NameRow kBlockNames[] = {
    {0, "APP   "},    {1, "COMM  "},    {0x10, "MLCD  "}, {0x20, "METER "}, {0x40, "LED   "}, {0x41, "SW    "},
    {0x42, "ENC   "}, {0x43, "TCH S "}, {0x44, "VOL   "}, {0x45, "EBUS S"}, {0x46, "EBUS L"}, {0x47, "FADER "},
    {0x48, "TCH P "}, {0x50, "HA    "}, {0x80, "LCD   "}, {0x90, "OLED  "}, {0xC7, "FADER "}, {255, ""},
};

const NameRow kCommCommands[] = {
    {1, "PLIO Start "}, {2, "PLIO Stop  "}, {3, "Node Conf  "}, {4, "ProfileReq "}, {5, "Condi.Req  "},
    {6, "FuncVerReq "}, {7, "Update     "}, {8, "App Start  "}, {9, "App Stop   "}, {10, "App Pause  "},
    {255, ""},
};
const NameRow kLedCommands[] = {
    {0x10, "Set Bright "}, {0x11, "SetCurrent "}, {0x12, "SetTable8  "}, {0x13, "AssignIndex"},
    {0x14, "LED OnOff  "}, {0x15, "FadeInOut  "}, {0x16, "LEDFunction"}, {0x17, "SetTable12 "},
    {255, ""},
};
const NameRow kSwitchCommands[] = {{0x10, "SwitchOnOff"}, {255, ""}};
const NameRow kEncoderCommands[] = {{0x10, "EncInfo.   "}, {0x11, "SetEncFunc."}, {255, ""}};
const NameRow kTouchCommands[] = {
    {0x10, "SwitchONOff"}, {0x12, "GetTouchInf"}, {0x13, "TouchMode  "}, {0x14, "SenseThrsld"},
    {0x15, "OnOffThrsld"}, {0x16, "ChannelNum "}, {0x17, "SwDelay    "}, {255, ""},
};
const NameRow kVolumeCommands[] = {{0x10, "Volume     "}, {255, ""}};
const NameRow kFaderCommands[] = {{0x10, "Set/GetInfo"}, {0x11, "SetIndvParm"}, {0x12, "SetCommParm"}, {255, ""}};
const NameRow kTouchPanelCommands[] = {
    {0x10, "GetTchInfo "}, {0x20, "TouchFilter"}, {0x21, "SetCrdnt   "}, {0x22, "SetSenseVal"}, {255, ""},
};
const NameRow kHeadAmpCommands[] = {{0x10, "SetHAGain  "}, {0x11, "SetPhamtom "}, {255, ""}};
const NameRow kLcdCommands[] = {{0x10, "SetLCDBri  "}, {255, ""}};
const NameRow kOledCommands[] = {{0x10, "SetContrast"}, {0x11, "ModuleSleep"}, {0x80, "ModeChange "}, {255, ""}};

// Blocks without an entry, such as 0x10 or 0x20, are still named, but their command is traced as
// "[PLIOVer.    ]".
const struct {
    unsigned char block;
    const NameRow* rows;
} kCommandTables[] = {
    {1, kCommCommands},      {0x40, kLedCommands},        {0x41, kSwitchCommands}, {0x42, kEncoderCommands},
    {0x43, kTouchCommands},  {0x44, kVolumeCommands},     {0x47, kFaderCommands},  {0x48, kTouchPanelCommands},
    {0x50, kHeadAmpCommands}, {0x80, kLcdCommands},       {0x90, kOledCommands},   {0xC7, kFaderCommands},
};

// Stops only at the 255 row; a list without one would be read past its end.
void fillNames(std::map<unsigned char, std::string>& table, const NameRow* rows)
{
    for (const NameRow* row = rows; row->code != 255; ++row) {
        table[row->code] = row->name;
    }
}

}  // namespace

PLIOChecker::PLIOChecker()
{
    (void)initDisplayPacket();
}

PLIOChecker::~PLIOChecker() {}

unsigned int PLIOChecker::initDisplayPacket()
{
    // Clearing first lets the tables be rebuilt by a later call without leaving old names behind.
    m_Blocks.clear();
    m_Commands.clear();
    fillNames(m_Blocks, kBlockNames);
    for (const auto& table : kCommandTables) {
        fillNames(m_Commands[table.block], table.rows);
    }
    return 0;
}

// Without a frame header, the bytes 01 02 40 14 give "[LED    ][LED OnOff   ][0x01 0x02 0x40 0x14
// ]" after the label.
std::string PLIOChecker::traceLine(unsigned char const* data, unsigned int length, bool withFrameHeader,
                                   const char* label) const
{
    std::string line = label != nullptr ? label : "";
    // A null packet is treated as empty, so the line ends in "[PLIOVer.    ][]" and no byte is
    // read.
    if (data == nullptr) {
        length = 0;
    }
    // The frame header puts six more bytes before the block, moving it from index 2 to 8.
    const unsigned int blockAt = withFrameHeader ? 8 : 2;
    const unsigned int commandAt = blockAt + 1;
    // Block and command are named only when the packet holds them.
    auto commands = m_Commands.end();
    if (length > blockAt) {
        const unsigned char block = data[blockAt];
        auto name = m_Blocks.find(block);
        if (name != m_Blocks.end()) {
            line += "[" + name->second + " ]";
        }
        commands = m_Commands.find(block);
    }
    // Covers packets too short to hold a command as well as blocks without a command table. An
    // unknown command in a known block adds no field at all; its code shows only in the hex bytes.
    if (length <= commandAt || commands == m_Commands.end()) {
        line += "[PLIOVer.    ]";
    } else {
        auto command = commands->second.find(data[commandAt]);
        if (command != commands->second.end()) {
            line += "[" + command->second + " ]";
        }
    }
    line += "[";
    // Each byte needs five characters and a terminator, which fits in 8.
    char hex[8];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(hex, sizeof(hex), "0x%02x ", data[i]);
        line += hex;
    }
    line += "]";
    return line;
}

// With display off it returns before any text is built. The line is passed as an argument to "%s",
// so a percent sign in the label is printed as it is.
unsigned int PLIOChecker::displayPacket(unsigned char const* data, unsigned int length, bool display,
                                        bool withFrameHeader, char* label)
{
    if (!display) {
        return 0;
    }
    (void)dbgPrintf("%s\n", traceLine(data, length, withFrameHeader, label).c_str());
    return 0;
}

}  // namespace PLIO
