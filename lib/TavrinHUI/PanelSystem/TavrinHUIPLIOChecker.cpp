/*
 * Turns a raw panel packet into readable trace text sent through dbgPrintf, and produces a
 * repeating run of switch packets. The checker's constructor fills its name maps from the static
 * tables; displayPacket then looks up the application byte first and the command byte in the map
 * chosen for that application. The packet maker's place in its cycle lives in two file-level
 * atomics, so a new instance continues where the last one stopped.
 */
#include "TavrinHUI/PanelSystem/TavrinHUIPLIOChecker.h"

#include "dbgc/dbgc_stdapi.h"

#include <atomic>
#include <cstdio>

namespace TAVRIN {
namespace {

typedef TavrinHUIPLIOChecker::NameEntry Entry;

// Names are padded to six characters so that the trace columns line up; the command tables below
// pad theirs to eleven.
const Entry kApplicationNames[] = {
    {0, "APP   "},   {1, "COMM  "},   {16, "MLCD  "},  {32, "METER "},  {64, "LED   "},  {65, "SW    "},
    {66, "ENC   "},  {67, "TCH S "},  {68, "VOL   "},  {69, "EBUS S"},  {70, "EBUS L"},  {71, "FADER "},
    {72, "TCH P "},  {80, "HA    "},  {128, "LCD   "}, {144, "OLED  "}, {199, "FADER "}, {255, nullptr},
};

const Entry kCommCommands[] = {
    {1, "PLIO Start "}, {2, "PLIO Stop  "}, {3, "Node Conf  "}, {4, "ProfileReq "}, {5, "Condi.Req  "},
    {6, "FuncVerReq "}, {7, "Update     "}, {8, "App Start  "}, {9, "App Stop   "}, {10, "App Pause  "},
    {255, nullptr},
};
const Entry kLedCommands[] = {
    {16, "Set Bright "}, {17, "SetCurrent "}, {18, "SetTable8  "}, {19, "AssignIndex"},
    {20, "LED OnOff  "}, {21, "FadeInOut  "}, {22, "LEDFunction"}, {23, "SetTable12 "}, {255, nullptr},
};
const Entry kSwitchCommands[] = {{16, "SwitchOnOff"}, {255, nullptr}};
const Entry kEncoderCommands[] = {{16, "EncInfo.   "}, {17, "SetEncFunc."}, {255, nullptr}};
const Entry kTouchCommands[] = {
    {16, "SwitchONOff"}, {18, "GetTouchInf"}, {19, "TouchMode  "}, {20, "SenseThrsld"},
    {21, "OnOffThrsld"}, {22, "ChannelNum "}, {23, "SwDelay    "}, {255, nullptr},
};
const Entry kVolumeCommands[] = {{16, "Volume     "}, {255, nullptr}};
const Entry kFaderCommands[] = {{16, "Set/GetInfo"}, {17, "SetIndvParm"}, {18, "SetCommParm"}, {255, nullptr}};
const Entry kTouchPanelCommands[] = {
    {16, "GetTchInfo "}, {32, "TouchFilter"}, {33, "SetCrdnt   "}, {34, "SetSenseVal"}, {255, nullptr},
};
const Entry kHeadAmpCommands[] = {{16, "SetHAGain  "}, {17, "SetPhamtom "}, {255, nullptr}};
const Entry kLcdCommands[] = {{16, "SetLCDBri  "}, {255, nullptr}};
const Entry kOledCommands[] = {{16, "SetContrast"}, {17, "ModuleSleep"}, {128, "ModeChange "}, {255, nullptr}};

// Stands in when a packet is too short to hold a command or when its application has no command
// table.
const char kNoCommandTable[] = "[PLIOVer.    ]";

// The cycle of the dummy packets: which switch, and whether it goes on.
std::atomic<bool> gDummySecondSwitch(false);
std::atomic<bool> gDummyOn(false);

}  // namespace

// A virtual call made during construction runs this class's own version, even if a derived class
// overrides it.
TavrinHUIPLIOChecker::TavrinHUIPLIOChecker()
{
    (void)initDisplayPacket();
}

TavrinHUIPLIOChecker::~TavrinHUIPLIOChecker() {}

unsigned int TavrinHUIPLIOChecker::initDisplayPacket()
{
    struct Table {
        const Entry* entries;
        unsigned char application;
    };
    // Each row takes the next slot of m_Commands, which has twelve, so a new row needs a larger
    // array. The fader table is listed for both 71 and 199 and fills two separate maps.
    const Table tables[] = {
        {kCommCommands, 1},   {kLedCommands, 64},        {kSwitchCommands, 65}, {kEncoderCommands, 66},
        {kTouchCommands, 67}, {kVolumeCommands, 68},     {kFaderCommands, 71},  {kFaderCommands, 199},
        {kTouchPanelCommands, 72}, {kHeadAmpCommands, 80}, {kLcdCommands, 128}, {kOledCommands, 144},
    };
    (void)makeCommStrMap(m_Applications, kApplicationNames, 255);
    unsigned int at = 0;
    for (const Table& table : tables) {
        (void)makeCommStrMap(m_Commands[at++], table.entries, table.application);
    }
    return 0;
}

unsigned int TavrinHUIPLIOChecker::makeCommStrMap(NameMap& map, const NameEntry* table, unsigned char application)
{
    for (const NameEntry* entry = table; entry != nullptr && entry->code != 255; ++entry) {
        map[entry->code] = entry->name;
    }
    // The map is kept by address, so it must live as long as the checker. 255 means "no
    // application" here and also ends a table, so it cannot serve as an application code.
    if (application != 255) {
        m_CommandsOf[application] = &map;
    }
    return 0;
}

// Prints the label and names first, then the dump, with the newline only at the very end. Without
// a frame header, 3A 03 41 10 31 01 gives "[SW     ][SwitchOnOff ]" followed by "[0x3a 0x03 0x41
// 0x10 0x31 0x01 ]", since 0x41 is 65 and 0x10 is 16.
unsigned int TavrinHUIPLIOChecker::displayPacket(unsigned char const* data, unsigned int length, bool display,
                                                 bool withFrameHeader, char* label)
{
    if (!display) {
        return 0;
    }
    // Null data counts as an empty packet, so a line with the placeholder and "[]" still comes
    // out.
    if (data == nullptr) {
        length = 0;
    }
    // Bytes 2 and 3 (8 and 9 behind a frame header) name the packet, read
    // only when the packet holds them.
    const unsigned int appAt = withFrameHeader ? 8 : 2;
    const bool hasApp = length > appAt;
    const bool hasCommand = length > appAt + 1;
    std::string text = label != nullptr ? label : "";
    const unsigned char application = hasApp ? data[appAt] : 0;
    if (hasApp) {
        const NameMap::const_iterator name = m_Applications.find(application);
        if (name != m_Applications.end()) {
            text += "[" + name->second + " ]";
        }
    }
    // The command byte needs at least 4 bytes of packet, or 10 behind a frame header.
    if (length < 4 || !hasCommand) {
        text += kNoCommandTable;
    } else {
        const std::map<unsigned char, const NameMap*>::const_iterator commands = m_CommandsOf.find(application);
        if (commands == m_CommandsOf.end()) {
            text += kNoCommandTable;
        } else {
            const NameMap::const_iterator name = commands->second->find(data[appAt + 1]);
            // A command missing from a known table adds nothing; its value can still be read in
            // the dump.
            if (name != commands->second->end()) {
                text += "[" + name->second + " ]";
            }
        }
    }
    (void)dbgPrintf("%s", text.c_str());

    text = "[";
    unsigned int sinceFlush = 0;
    for (unsigned int i = 0; i < length; ++i) {
        char byte[8];
        (void)std::snprintf(byte, sizeof(byte), "0x%02x ", data[i]);
        text += byte;
        sinceFlush += 5;
        // Each byte adds five characters, so a piece goes out after 21 bytes (105 characters).
        // Pieces carry no newline and join up on one output line.
        if (sinceFlush > 100) {
            (void)dbgPrintf("%s", text.c_str());
            text.clear();
            sinceFlush = 0;
        }
    }
    text += "]";
    (void)dbgPrintf("%s\n", text.c_str());
    return 0;
}

TavrinHUIPLIOPacketMaker::~TavrinHUIPLIOPacketMaker() {}

unsigned int TavrinHUIPLIOPacketMaker::makePLIOPacket(unsigned char* buffer, unsigned int size, unsigned int& length)
{
    // Cleared before the check, so a refused call reports no bytes.
    length = 0;
    if (buffer == nullptr || size < kPacketBytes) {
        return 0x80000000u;
    }
    buffer[0] = 0x3A;
    buffer[1] = 0x03;
    buffer[2] = 0x41;
    buffer[3] = 0x10;
    buffer[4] = gDummySecondSwitch.load() ? 0x38 : 0x31;
    const bool on = gDummyOn.load();
    buffer[5] = on ? 1 : 0;
    // The switch number changes after an off packet, so each on is followed by the off of the same
    // switch. From a reset the packets are 0x31 off, 0x38 on, 0x38 off, 0x31 on, and then the
    // cycle repeats.
    if (!on) {
        gDummySecondSwitch.store(!gDummySecondSwitch.load());
    }
    gDummyOn.store(!on);
    length = kPacketBytes;
    return 0;
}

void TavrinHUIPLIOPacketMaker::resetCycleForTests()
{
    gDummySecondSwitch.store(false);
    gDummyOn.store(false);
}

}  // namespace TAVRIN
