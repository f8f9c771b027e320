#include "TavrinHUI/Diagnostics/TavrinHUIDebug.h"

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TMS/AbstractMessage.h"
#include "TavrinCore/TavrinFirmwareHolder.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinHUI/Diagnostics/TavrinHUIElementFinder.h"
#include "TavrinHUI/Diagnostics/TavrinHUIFaderDrive.h"
#include "TavrinHUI/PanelSystem/TavrinHUIElementNameTables.h"
#include "TavrinHUI/PanelSystem/TavrinHUIInputOwner.h"
#include "TavrinHUI/PanelSystem/TavrinHUISubCPU.h"
#include "TavrinHUI/TavrinHUILEDAccessor.h"
#include "UI/HUISystem/hui_HUIEntity.h"
#include "jlib/jlib_log.h"
#include "jlib/jlib_util.h"
#include "oswrap/oswrap.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TAVRIN {

const char* const TavrinLedTable_MeterFD8[24] = {
    "Meter1_1", "Meter2_1", "Meter3_1", "Meter4_1", "Meter5_1", "Meter6_1", "Meter7_1", "Meter8_1",
    "Meter1_2", "Meter2_2", "Meter3_2", "Meter4_2", "Meter5_2", "Meter6_2", "Meter7_2", "Meter8_2",
    "Meter1_3", "Meter2_3", "Meter3_3", "Meter4_3", "Meter5_3", "Meter6_3", "Meter7_3", "Meter8_3"};
const char* const TavrinLedTable_MeterPNCOM[40] = {
    "MeterStIn1_1",    "MeterStIn1_2",    "MeterStIn1_3",    "MeterStIn2_1",    "MeterStIn2_2",
    "MeterStIn2_3",    "MeterFX1_1",      "MeterFX1_2",      "MeterFX1_3",      "MeterFX2_1",
    "MeterFX2_2",      "MeterFX2_3",      "MeterMaster_1",   "MeterMaster_2",   "MeterMaster_3",
    "MeterStereoL_1",  "MeterStereoL_2",  "MeterStereoL_3",  "MeterStereoL_4",  "MeterStereoL_5",
    "MeterStereoL_6",  "MeterStereoL_7",  "MeterStereoL_8",  "MeterStereoL_9",  "MeterStereoL_10",
    "MeterStereoL_11", "MeterStereoL_12", "MeterStereoR_1",  "MeterStereoR_2",  "MeterStereoR_3",
    "MeterStereoR_4",  "MeterStereoR_5",  "MeterStereoR_6",  "MeterStereoR_7",  "MeterStereoR_8",
    "MeterStereoR_9",  "MeterStereoR_10", "MeterStereoR_11", "MeterStereoR_12", nullptr};
const char* const TavrinLedTable_ChColor[8] = {"CHColor1", "CHColor2", "CHColor3", "CHColor4",
                                               "CHColor5", "CHColor6", "CHColor7", "CHColor8"};

const unsigned short TavrinHUIDebug::kCommonParameters[kCommonParameterCount] = {0,    3,   12,  14, 20,
                                                                                 2000, 600, 200, 50, 500};
const char* const TavrinHUIDebug::kTestFirmwarePaths[2] = {"./SubCPUTestBin/P-SUB1_main_quarvik_R013.bin",
                                                           "./SubCPUTestBin/P-SUB1_main_20140626_R015a.bin"};
const char* const TavrinHUIDebug::kTestFirmwareFolder = "SubCPUTestBin";

namespace {

const unsigned int kDebugReplyMessage = 0x20000001u;
const unsigned int kDebugPncomLeds = TavrinLedTable_PNCOM_Num;
const unsigned int kDebugFd8Leds = TavrinLedTable_FD8_Num;
const unsigned int kDebugPncomSwitches = TavrinSwitchTable_PNCOM_Num;
const unsigned int kDebugPncomEncoders = TavrinEncoderTable_PNCOM_Num;
const unsigned int kDebugFd8Switches = TavrinSwitchTable_FD8_Num;
const unsigned int kDebugFd8Faders = TavrinFaderTable_FD8_Num;
const unsigned int kDebugMeterPncom = 39;
const Expression::ColorFormat kDebugWhite(0xFFFFFFFFu);
const Expression::ColorFormat kDebugOff(0u);
const char* const kDebugChNames[4] = {"PNCOM/CHName1", "PNCOM/CHName2", "PNCOM/CHName3", "PNCOM/CHName4"};
// LED STATUS cycles through these LED states.
const unsigned int kDebugStatusStates[4] = {11, 8, 7, 10};

// Shared by every instance for the program's life.
struct DebugShared {
    bool packet = false;
    unsigned char statusStep = 0;
    short levels[3] = {256, 128, 0};
    bool falling[3] = {false, false, false};
    short faderPosition = 0;
};
DebugShared& debugShared()
{
    static DebugShared shared;
    return shared;
}
unsigned char* debugFirmwareBuffer()
{
    static unsigned char buffer[TavrinHUIDebug::kFirmwareBufferSize];
    return buffer;
}

std::string boardPrefix(unsigned int index)
{
    return SubCpuTable[index];
}

bool isWord(const std::string& text, const char* upper, const char* lower)
{
    return text == upper || (lower != nullptr && text == lower);
}

// A path made absolute against the working folder, with its "." parts
// gone; empty when it has a ".." part.
std::string plainAbsolutePath(const std::string& path)
{
    std::string full = path;
    if (full.empty() || full[0] != '/') {
        char cwd[PATH_MAX];
        if (getcwd(cwd, sizeof(cwd)) == nullptr) {
            return std::string();
        }
        full = std::string(cwd) + "/" + full;
    }
    std::string out;
    size_t at = 0;
    while (at <= full.size()) {
        size_t end = full.find('/', at);
        if (end == std::string::npos) {
            end = full.size();
        }
        const std::string part = full.substr(at, end - at);
        if (part == "..") {
            return std::string();
        }
        if (!part.empty() && part != ".") {
            out += "/" + part;
        }
        at = end + 1;
    }
    return out;
}

// The path as the file system resolves it, links followed; for a file
// that is not there, its folder resolved and its name kept. Empty when the
// folder cannot be resolved, and for a link that leads nowhere (where it
// would lead is not known until something is put there).
std::string resolvedPath(const std::string& plain)
{
    char resolved[PATH_MAX];
    if (realpath(plain.c_str(), resolved) != nullptr) {
        return resolved;
    }
    struct stat entry;
    if (errno != ENOENT || lstat(plain.c_str(), &entry) == 0) {
        return std::string();
    }
    const size_t slash = plain.rfind('/');
    const std::string folder = slash == 0 ? std::string("/") : plain.substr(0, slash);
    if (slash == std::string::npos || realpath(folder.c_str(), resolved) == nullptr) {
        return std::string();
    }
    const std::string base(resolved);
    return (base == "/" ? std::string() : base) + plain.substr(slash);
}

// A folder as the file system resolves it; empty when it is not there.
std::string resolvedFolder(const std::string& folder)
{
    const std::string plain = plainAbsolutePath(folder);
    char resolved[PATH_MAX];
    return !plain.empty() && realpath(plain.c_str(), resolved) != nullptr ? std::string(resolved) : std::string();
}

bool isInside(const std::string& path, const std::string& folder)
{
    return !folder.empty() && path.size() > folder.size() + 1 && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

}  // namespace

unsigned int sendDebugReplyMessage(const char* command, unsigned int result, const char* message)
{
    TMS::AbstractMessage reply;
    unsigned int rc = reply.initialize(TMS::MESSAGE_TYPE_USER, kDebugReplyMessage);
    rc |= reply.addData("CommandName", command != nullptr ? command : "");
    rc |= reply.addData("Result", result);
    rc |= reply.addData("Message", message != nullptr ? message : "");
    if ((rc & TavrinHUIDebug::kFail) != 0) {
        return TavrinHUIDebug::kFail;
    }
    return reply.sendWithWaiting("DebugConsole");
}

TavrinHUIDebug::TavrinHUIDebug()
    : m_DebugMode(false),
      m_StepInterval(0),
      m_LastStepTime(0),
      m_Running(false),
      m_Mode(MODE_NONE),
      m_Direction(1),
      m_Duty(0),
      m_MoveCount(-1),
      m_MoveCountLimit(0),
      m_File(FSW_INVALID_HANDLE),
      m_SubVer(0),
      m_FaderControlType(false),
      m_pOwner(nullptr),
      m_Random([] { return std::rand(); })
{
}

TavrinHUIDebug::~TavrinHUIDebug()
{
    (void)releaseInputs();
}

void TavrinHUIDebug::resetSharedStateForTests()
{
    debugShared() = DebugShared();
}

short TavrinHUIDebug::stressLevel(unsigned int channel)
{
    return channel < 3 ? debugShared().levels[channel] : 0;
}

short TavrinHUIDebug::stressFaderPosition()
{
    return debugShared().faderPosition;
}

unsigned char TavrinHUIDebug::statusStep()
{
    return debugShared().statusStep;
}

bool TavrinHUIDebug::packetFlag()
{
    return debugShared().packet;
}

unsigned int TavrinHUIDebug::setSubCPU(TavrinHUISubCPU& board)
{
    m_Boards.push_back(&board);
    return 0;
}

unsigned int TavrinHUIDebug::setFaderControlType(bool newType)
{
    m_FaderControlType = newType;
    return 0;
}

unsigned int TavrinHUIDebug::setSubVer(unsigned int value)
{
    m_SubVer = value;
    return 0;
}

unsigned int TavrinHUIDebug::readNumber(const std::string& text)
{
    uint32_t value = 0;
    (void)jlib_strntoul(&value, text.c_str(), nullptr, 10, 0xFFFFFFFFu);
    return value;
}

unsigned short TavrinHUIDebug::readLevel(const std::string& text)
{
    // The sign decides before the digits do: a huge negative is 0, a
    // huge positive the top.
    size_t at = text.find_first_not_of(" \t");
    if (at != std::string::npos && text[at] == '-') {
        return 0;
    }
    const unsigned int value = readNumber(text);
    return static_cast<unsigned short>(std::min<unsigned int>(value, static_cast<unsigned int>(kStressLevelMax)));
}

// ---- inputs held in debug mode ----

void TavrinHUIDebug::forEachInput(const std::function<void(const std::string&)>& step) const
{
    const std::string common = boardPrefix(0);
    for (unsigned int i = 0; i < kDebugPncomSwitches; ++i) {
        step(common + TavrinSwitchTable_PNCOM[i]);
    }
    for (unsigned int i = 0; i < kDebugPncomEncoders; ++i) {
        step(common + TavrinEncoderTable_PNCOM[i]);
    }
    step(common + "FaderMaster");
    for (unsigned int board = 1; board <= 5; ++board) {
        const std::string prefix = boardPrefix(board);
        for (unsigned int i = 0; i < kDebugFd8Switches; ++i) {
            step(prefix + TavrinSwitchTable_FD8[i]);
        }
        for (unsigned int i = 0; i < kDebugFd8Faders; ++i) {
            step(prefix + TavrinFaderTable_FD8[i]);
        }
    }
}

unsigned int TavrinHUIDebug::setInputOwner(TavrinHUIInputOwner& owner)
{
    m_pOwner = &owner;
    return 0;
}

unsigned int TavrinHUIDebug::takeInputs()
{
    if (m_pOwner == nullptr) {
        return kFail;
    }
    std::vector<HUISYSTEM::HUIString> names;
    forEachInput([&names](const std::string& name) { names.push_back(HUISYSTEM::HUIString(name)); });
    return m_pOwner->acquire(*this, names);
}

unsigned int TavrinHUIDebug::releaseInputs()
{
    return m_pOwner != nullptr ? m_pOwner->release(*this) : 0;
}

bool TavrinHUIDebug::holdsInputs() const
{
    return m_pOwner != nullptr && m_pOwner->holds(*this);
}

void TavrinHUIDebug::forEachFader(const std::function<void(HUISYSTEM::IFaderElement&)>& step) const
{
    if (HUISYSTEM::IFaderElement* master = TavrinHUIElementFinder::fader("PNCOM/FaderMaster")) {
        step(*master);
    }
    for (unsigned int board = 1; board <= 5; ++board) {
        for (unsigned int i = 0; i < kDebugFd8Faders; ++i) {
            if (HUISYSTEM::IFaderElement* fader =
                    TavrinHUIElementFinder::fader(boardPrefix(board) + TavrinFaderTable_FD8[i])) {
                step(*fader);
            }
        }
    }
}

// ---- dispatch ----

unsigned int TavrinHUIDebug::debugExec(const char* command, const char* p1, const char* p2, const char* p3)
{
    const std::string name = command != nullptr ? command : "";
    const std::string a = p1 != nullptr ? p1 : "";
    const std::string b = p2 != nullptr ? p2 : "";
    const std::string c = p3 != nullptr ? p3 : "";

    if (name == "START") {
        // Debug mode holds every input; not while another tool holds them.
        if (takeInputs() != 0) {
            J_DEVICELOG("[E] TavrinHUIDebug START refused: the panel's inputs are held by another tool\n");
            return 0;
        }
        m_DebugMode = true;
        return 0;
    }
    if (name == "END") {
        stopRun();
        (void)finalizeChName();
        (void)releaseInputs();
        m_Mode = MODE_NONE;
        m_DebugMode = false;
        return 0;
    }
    if (name == "PACKET") {
        DebugShared& shared = debugShared();
        if (!shared.packet) {
            (void)releaseInputs();
            shared.packet = true;
        } else {
            shared.packet = false;
        }
        return 0;
    }
    if (name == "FADER_MAX_SPD") {
        (void)commandFaderMaxSpeed(a);
        return 0;
    }
    if (!m_DebugMode) {
        return 0;
    }
    if (name == "LED") {
        stopRun();
        m_Mode = MODE_LED;
        (void)commandLED(a, b, c);
    } else if (name == "STRESS") {
        stopRun();
        m_Mode = MODE_STRESS;
        (void)commandStress();
    } else if (name == "UPDATE") {
        stopRun();
        m_Mode = MODE_UPDATE;
        (void)commandUpdate(a, b);
    } else if (name == "LIGHTUP") {
        stopRun();
        m_Mode = MODE_LIGHTUP;
        (void)commandLightUp();
    } else if (name == "VERSION") {
        stopRun();
        m_Mode = MODE_VERSION;
        (void)commandVersion();
    } else if (isWord(name, "FADER", "fader")) {
        m_Mode = MODE_FADER;
        (void)commandFader(a, b);
    } else if (isWord(name, "MOTOR", "motor")) {
        m_Mode = MODE_MOTOR;
        (void)commandMotor(a);
    } else if (isWord(name, "AGING", "aging")) {
        m_Mode = MODE_AGING;
        (void)commandAging(a);
    } else if (isWord(name, "TAIKYU", "taikyu")) {
        m_Mode = MODE_TAIKYU;
        (void)commandTaikyu();
    } else if (isWord(name, "DUMP", "dump")) {
        (void)commandDump(a);
    } else if (name == "PRODUCT") {
        (void)commandProduct(a);
    }
    return 0;
}

// ---- LEDs and displays ----

unsigned int TavrinHUIDebug::indivLedColor(const std::string& name, const Expression::ColorFormat& colour)
{
    return TavrinHUIElementFinder::setLedColour(name, colour);
}

unsigned int TavrinHUIDebug::allLedSpecColor(const Expression::ColorFormat& colour)
{
    const std::string common = boardPrefix(0);
    for (unsigned int i = 0; i < kDebugPncomLeds; ++i) {
        (void)indivLedColor(common + TavrinLedTable_PNCOM[i], colour);
    }
    for (unsigned int board = 1; board <= 5; ++board) {
        for (unsigned int i = 0; i < kDebugFd8Leds; ++i) {
            (void)indivLedColor(boardPrefix(board) + TavrinLedTable_FD8[i], colour);
        }
    }
    return 0;
}

unsigned int TavrinHUIDebug::setLEDBrightness(const std::string& name, unsigned short level, LedChannel channel)
{
    if (HUISYSTEM::ILEDElement* led = TavrinHUIElementFinder::led(name)) {
        (void)led->setLedBrightness(level, channel);
        (void)led->setLedOnOff(true, channel);
    }
    return 0;
}

unsigned int TavrinHUIDebug::commandLED(const std::string& name, const std::string& level, const std::string& colour)
{
    if (name == "ALLON") {
        return allLedSpecColor(kDebugWhite);
    }
    if (name == "ALLOFF") {
        return allLedSpecColor(kDebugOff);
    }
    if (name == "STATUS") {
        DebugShared& shared = debugShared();
        const unsigned int written =
            TavrinHUILEDAccessor::setLEDStatus("UserDefinedKeyA", kDebugStatusStates[shared.statusStep & 3u], 0);
        if ((written & 0x80000000u) != 0) {
            // The key still shows the last state: the next STATUS retries
            // this one.
            return written;
        }
        shared.statusStep = static_cast<unsigned char>((shared.statusStep + 1) & 3u);
        return 0;
    }
    static const char* const kColours[6] = {"RED", "GREEN", "BLUE", "YELLOW", "ORANGE", "WHITE"};
    unsigned int channel = HUISYSTEM::ILEDElement::LED_ALL;
    for (unsigned int i = 0; i < 6; ++i) {
        if (colour == kColours[i]) {
            channel = i;
        }
    }
    return setLEDBrightness(name, readLevel(level), static_cast<LedChannel>(channel));
}

unsigned int TavrinHUIDebug::clearChName()
{
    for (const char* name : kDebugChNames) {
        if (HUISYSTEM::IOLEDCtrlElement* oled = TavrinHUIElementFinder::oled(name)) {
            (void)oled->deleteObjects();
            (void)oled->makeRegion(1, 0, static_cast<MINILCD::REGIONTYPE>(1), 40, 0, 0, 589, 48);
            (void)oled->drawRegionBitmap(1, reinterpret_cast<const unsigned char*>(&sAllOFF), 24);
        }
    }
    return 0;
}

unsigned int TavrinHUIDebug::lightUpChName(const std::string& name)
{
    if (HUISYSTEM::IOLEDCtrlElement* oled = TavrinHUIElementFinder::oled(name)) {
        (void)oled->drawRegionBitmap(1, reinterpret_cast<const unsigned char*>(&sAllON), 24);
    }
    return 0;
}

unsigned int TavrinHUIDebug::allLightUpChName()
{
    const unsigned int model = TavrinProductInfo::getInstance().productType(TavrinProductInfo::GET_CURRENT);
    const unsigned int first = model == TavrinProductInfo::PRODUCT_ZQ6 ? 1 : model == TavrinProductInfo::PRODUCT_ZQ4 ? 2 : 0;
    for (unsigned int i = first; i < 4; ++i) {
        (void)lightUpChName(kDebugChNames[i]);
    }
    return 0;
}

unsigned int TavrinHUIDebug::initLCDBackLight()
{
    if (HUISYSTEM::ILcdcElement* lcd = TavrinHUIElementFinder::lcd("PNCOM/MainLCD")) {
        (void)lcd->setLcdBrightness(255);
    }
    return 0;
}

unsigned int TavrinHUIDebug::finalizeChName()
{
    for (const char* name : kDebugChNames) {
        if (HUISYSTEM::IOLEDCtrlElement* oled = TavrinHUIElementFinder::oled(name)) {
            (void)oled->deleteObjects();
        }
    }
    return 0;
}

unsigned int TavrinHUIDebug::commandLightUp()
{
    (void)allLedSpecColor(kDebugWhite);
    (void)clearChName();
    (void)allLightUpChName();
    return initLCDBackLight();
}

// ---- versions ----

void TavrinHUIDebug::exchangeVersion(unsigned char version, unsigned int& major, unsigned int& minor,
                                     unsigned int& revision)
{
    revision = version & 0x0Fu;
    if (version < 64) {
        major = 0;
        minor = (version >> 4) & 0x03u;
    } else if (version < 128) {
        major = 0;
        minor = (((version - 64) >> 4) & 0x03u) + 3;
    } else {
        major = 1;
        minor = ((version - 128) >> 4) & 0x07u;
    }
}

unsigned int TavrinHUIDebug::commandVersion()
{
    for (TavrinHUISubCPU* board : m_Boards) {
        unsigned int major = 0;
        unsigned int minor = 0;
        unsigned int revision = 0;
        exchangeVersion(board->version(nullptr), major, minor, revision);
        J_DEVICELOG("CPUName %s Ver.%d.%d%da\n", board->cpuName() != nullptr ? board->cpuName() : "",
                    static_cast<int>(major), static_cast<int>(minor), static_cast<int>(revision));
    }
    return 0;
}

// ---- faders ----

unsigned int TavrinHUIDebug::setCommonParameters(unsigned int index, unsigned short value)
{
    unsigned short values[kCommonParameterCount];
    std::memcpy(values, kCommonParameters, sizeof(values));
    if (index < kCommonParameterCount) {
        values[index] = value;
    }
    for (size_t i = 1; i <= 5 && i < m_Boards.size(); ++i) {
        (void)m_Boards[i]->setFaderCommonParameter(values, static_cast<unsigned char>(kCommonParameterCount));
    }
    return 0;
}

unsigned int TavrinHUIDebug::commandFaderMaxSpeed(const std::string& speed)
{
    const unsigned short value = speed.empty() ? 3 : static_cast<unsigned short>(readNumber(speed));
    (void)setCommonParameters(1, value);
    J_DEVICELOG("\nmax_speed = %d\n", static_cast<int>(value));
    return 0;
}

unsigned int TavrinHUIDebug::setIndividualParameters(unsigned char duty)
{
    unsigned char record[kIndivParamSize];
    std::memcpy(record, m_FaderControlType ? individualParameter_Debug1 : individualParameter_Debug0, sizeof(record));
    const unsigned char value = TavrinHUIFaderDrive::convertDutyToValue(duty);
    (void)TavrinHUIFaderDrive::setConstPow(record, 0, value, m_FaderControlType);
    (void)TavrinHUIFaderDrive::setConstPow(record, 1, value, m_FaderControlType);
    forEachFader([&record](HUISYSTEM::IFaderElement& fader) {
        unsigned char copy[kIndivParamSize];
        std::memcpy(copy, record, sizeof(copy));
        (void)fader.setIndivParameter(copy, 23);
    });
    return 0;
}

unsigned int TavrinHUIDebug::moveFaderForPos(unsigned short position)
{
    for (const char* name : {"PNCOM/FaderMaster", "PNFD8_4/Fader8"}) {
        if (HUISYSTEM::IFaderElement* fader = TavrinHUIElementFinder::fader(name)) {
            (void)fader->setPosition(position, 0, false);
        }
    }
    return 0;
}

unsigned int TavrinHUIDebug::moveFader(unsigned char direction, unsigned char flags)
{
    const int target = (direction == 0 || direction == 2) ? kFaderTop : kFaderBottom;
    const unsigned char mode = static_cast<unsigned char>(flags | 6u);
    forEachFader([target, mode](HUISYSTEM::IFaderElement& fader) { (void)fader.setPosition(target, mode, false); });
    return 0;
}

unsigned int TavrinHUIDebug::commandFader(const std::string& position, const std::string& duty)
{
    if (position.empty()) {
        return kFail;
    }
    const unsigned short pos = static_cast<unsigned short>(readNumber(position));
    // The faders' travel ends at 1003.52 of 1023.
    if (pos > kFaderTop) {
        return kFail;
    }
    if (duty.empty()) {
        return kFail;
    }
    const unsigned char d = static_cast<unsigned char>(readNumber(duty));
    if (d > 100) {
        return kFail;
    }
    m_Duty = d;
    (void)setIndividualParameters(d);
    return moveFaderForPos(pos);
}

unsigned int TavrinHUIDebug::commandMotor(const std::string& duty)
{
    if (duty.empty()) {
        J_DEVICELOG("pwm duty = %d%%\n", static_cast<int>(m_Duty));
        return 0;
    }
    const unsigned char d = static_cast<unsigned char>(readNumber(duty));
    if (d > 100) {
        return kFail;
    }
    (void)setIndividualParameters(d);
    m_Duty = d;
    return 0;
}

unsigned int TavrinHUIDebug::commandAging(const std::string& count)
{
    unsigned int limit = 20;
    if (count.empty()) {
        J_DEVICELOG("aging count max = %d\n", 20);
    } else {
        const unsigned char n = static_cast<unsigned char>(readNumber(count));
        if (n > 100) {
            return kFail;
        }
        limit = n;
    }
    // One move per direction.
    m_MoveCountLimit = limit * 2;
    m_MoveCount = 0;
    m_Direction = m_Direction == 0 ? 1 : 0;
    (void)setIndividualParameters(50);
    (void)moveFader(m_Direction, 0);
    m_StepInterval = kStepIntervalMs;
    (void)oswrap_Get1msCount(&m_LastStepTime);
    m_Running = true;
    return 0;
}

unsigned int TavrinHUIDebug::commandTaikyu()
{
    m_MoveCountLimit = kTaikyuMoves;
    m_MoveCount = 0;
    m_Direction = m_Direction == 0 ? 1 : 0;
    (void)moveFader(m_Direction, 0);
    m_StepInterval = kStepIntervalMs;
    (void)oswrap_Get1msCount(&m_LastStepTime);
    m_Running = true;
    return 0;
}

void TavrinHUIDebug::moveFaderOnTimer()
{
    if (m_MoveCount == -1) {
        return;
    }
    ++m_MoveCount;
    if (static_cast<unsigned int>(m_MoveCount) < m_MoveCountLimit) {
        m_Direction = m_Direction == 0 ? 1 : 0;
        (void)moveFader(m_Direction, 0);
        return;
    }
    m_MoveCount = -1;
    m_Running = false;
}

unsigned int TavrinHUIDebug::onTimer(unsigned int nowMs)
{
    if (!m_Running) {
        return 0;
    }
    switch (m_Mode) {
    case MODE_FADER:
    case MODE_AGING:
    case MODE_TAIKYU:
        if (HUISYSTEM::diffTime(nowMs, m_LastStepTime) >= m_StepInterval) {
            m_LastStepTime = nowMs;
            moveFaderOnTimer();
        }
        break;
    case MODE_STRESS:
        stressCheckOnTimer();
        break;
    default:
        break;
    }
    return 0;
}

// ---- stress run ----

void TavrinHUIDebug::initStressCheck()
{
    // Each run collects afresh.
    m_StressFaders.clear();
    m_StressMeterLeds.clear();
    m_StressChColorLeds.clear();
    forEachFader([this](HUISYSTEM::IFaderElement& fader) { m_StressFaders.push_back(&fader); });
    for (unsigned int board = 1; board <= 5; ++board) {
        for (const char* name : TavrinLedTable_MeterFD8) {
            if (HUISYSTEM::ILEDElement* led = TavrinHUIElementFinder::led(boardPrefix(board) + name)) {
                m_StressMeterLeds.push_back(led);
            }
        }
    }
    for (unsigned int i = 0; i < kDebugMeterPncom; ++i) {
        if (HUISYSTEM::ILEDElement* led = TavrinHUIElementFinder::led(boardPrefix(0) + TavrinLedTable_MeterPNCOM[i])) {
            m_StressMeterLeds.push_back(led);
        }
    }
    for (unsigned int board = 1; board <= 5; ++board) {
        for (const char* name : TavrinLedTable_ChColor) {
            if (HUISYSTEM::ILEDElement* led = TavrinHUIElementFinder::led(boardPrefix(board) + name)) {
                m_StressChColorLeds.push_back(led);
            }
        }
    }
}

unsigned int TavrinHUIDebug::commandStress()
{
    initStressCheck();
    m_Running = true;
    return 0;
}

void TavrinHUIDebug::stressCheckOnTimer()
{
    chColorOnTimer();
    meterLEDOnTimer();
    faderStressOnTimer();
}

void TavrinHUIDebug::chColorOnTimer()
{
    DebugShared& shared = debugShared();
    unsigned short sent[3];
    for (unsigned int i = 0; i < 3; ++i) {
        // A level steps one past the range before it turns.
        sent[i] = static_cast<unsigned short>(std::max<short>(0, std::min<short>(shared.levels[i], kStressLevelMax)));
    }
    for (HUISYSTEM::ILEDElement* led : m_StressChColorLeds) {
        (void)led->setLedBrightness(sent[0], HUISYSTEM::ILEDElement::LED_RED);
        (void)led->setLedBrightness(sent[1], HUISYSTEM::ILEDElement::LED_GREEN);
        (void)led->setLedBrightness(sent[2], HUISYSTEM::ILEDElement::LED_BLUE);
    }
    for (unsigned int i = 0; i < 3; ++i) {
        short& level = shared.levels[i];
        if (!shared.falling[i]) {
            if (level >= kStressLevelMax) {
                level = kStressLevelMax;
            } else {
                level = static_cast<short>(level + kStressLevelStep);
            }
            if (level == kStressLevelMax) {
                shared.falling[i] = true;
            }
        } else {
            if (level <= 0) {
                level = 0;
            } else {
                level = static_cast<short>(level - kStressLevelStep);
            }
            if (level == 0) {
                shared.falling[i] = false;
            }
        }
    }
}

void TavrinHUIDebug::meterLEDOnTimer()
{
    bool on = true;
    for (HUISYSTEM::ILEDElement* led : m_StressMeterLeds) {
        (void)led->setLedOnOff(on, HUISYSTEM::ILEDElement::LED_RED);
        (void)led->setLedOnOff(on, HUISYSTEM::ILEDElement::LED_GREEN);
        (void)led->setLedOnOff(on, HUISYSTEM::ILEDElement::LED_TYPE16);
        on = (m_Random() & 1) != 0;
    }
}

void TavrinHUIDebug::faderStressOnTimer()
{
    DebugShared& shared = debugShared();
    for (HUISYSTEM::IFaderElement* fader : m_StressFaders) {
        (void)fader->setPosition(shared.faderPosition, 7, false);
    }
    short& position = shared.faderPosition;
    if (m_Direction == 0) {
        position = position >= static_cast<short>(kFaderTop) ? static_cast<short>(kFaderTop) : static_cast<short>(position + 10);
        if (position >= static_cast<short>(kFaderTop)) {
            m_Direction = 1;
        }
    } else {
        position = position <= static_cast<short>(kFaderBottom) ? static_cast<short>(kFaderBottom) : static_cast<short>(position - 10);
        if (position <= static_cast<short>(kFaderBottom)) {
            m_Direction = 0;
        }
    }
}

// ---- firmware image ----

bool TavrinHUIDebug::isUpdatePathAllowed(const std::string& path)
{
    return !allowedUpdateFile(path).empty();
}

// Judged as the file system resolves the file and the folders: a link in a
// folder that leads elsewhere is refused. The resolved path is the one
// opened, so that what was judged is what is read.
std::string TavrinHUIDebug::allowedUpdateFile(const std::string& path)
{
    if (path.empty()) {
        return std::string();
    }
    const std::string plain = plainAbsolutePath(path);
    if (plain.empty()) {
        return std::string();
    }
    const std::string file = resolvedPath(plain);
    if (file.empty()) {
        return std::string();
    }
    // No firmware folder set is none, not the working folder.
    const std::string setting = TavrinProductInfo::getInstance().firmwarePath();
    const std::string firmware = setting.empty() ? std::string() : resolvedFolder(setting);
    const std::string testFolder = resolvedFolder(kTestFirmwareFolder);
    return isInside(file, firmware) || isInside(file, testFolder) ? file : std::string();
}

unsigned int TavrinHUIDebug::readFirmware(const std::string& path, unsigned int& length)
{
    uint32_t rc = fsw_open(&m_File, path.c_str(), 1);
    if (rc != 0) {
        J_DEVICELOG("[E] TavrinHUIDebug File not found.(%s)\n", path.c_str());
        return rc;
    }
    unsigned int size = 0;
    rc = fsw_getSize(&size, path.c_str());
    if (rc != 0) {
        (void)fsw_close(&m_File);
        J_DEVICELOG("[E] TavrinHUIDebug File not found.(%s)\n", path.c_str());
        return rc;
    }
    if (size > kFirmwareFileMax) {
        (void)fsw_close(&m_File);
        J_DEVICELOG("[E] TavrinHUIDebug File too large.(%s, %u bytes)\n", path.c_str(), size);
        return kFail;
    }
    unsigned char* buffer = debugFirmwareBuffer();
    unsigned int got = 0;
    while (got < size) {
        unsigned int n = 0;
        rc = fsw_read(buffer + got, &n, size - got, &m_File);
        if ((rc & kFail) != 0 || n == 0) {
            break;
        }
        got += n;
    }
    (void)fsw_close(&m_File);
    if ((rc & kFail) != 0 || got != size) {
        J_DEVICELOG("[E] TavrinHUIDebug File Read Error.\n");
        return kFail;
    }
    length = size;
    return 0;
}

namespace {

// The panel's own test of a firmware image, over a copy of what was read.
class DebugImageCheck : public TavrinFirmwareHolder {
public:
    bool accepts(const unsigned char* data, unsigned int size, unsigned int& error)
    {
        unsigned char* copy = static_cast<unsigned char*>(std::malloc(size != 0 ? size : 1));
        if (copy == nullptr) {
            return false;
        }
        std::memcpy(copy, data, size);
        setImage(copy, size);
        error = 0;
        return isValid(&error);
    }
};

}  // namespace

unsigned int TavrinHUIDebug::commandUpdate(const std::string& boardName, const std::string& file)
{
    if (m_Boards.empty()) {
        return kFail;
    }
    TavrinHUISubCPU* target = m_Boards[0];
    for (TavrinHUISubCPU* board : m_Boards) {
        if (board->cpuName() != nullptr && boardName == board->cpuName()) {
            target = board;
        }
    }
    const std::string path = file == "1" ? kTestFirmwarePaths[0] : file == "2" ? kTestFirmwarePaths[1] : file;
    const std::string allowed = allowedUpdateFile(path);
    if (allowed.empty()) {
        J_DEVICELOG("[E] TavrinHUIDebug refused a file outside the firmware folders.(%s)\n", path.c_str());
        return kFail;
    }
    unsigned int length = 0;
    const unsigned int rc = readFirmware(allowed, length);
    if (rc != 0) {
        return rc;
    }
    unsigned char* buffer = debugFirmwareBuffer();
    DebugImageCheck check;
    unsigned int error = 0;
    if (!check.accepts(buffer, length, error)) {
        J_DEVICELOG("[E] TavrinHUIDebug invalid firmware image.(%s, error 0x%08X)\n", path.c_str(), error);
        return kFail;
    }
    unsigned char sum = 0;
    for (unsigned int i = 0; i < length; ++i) {
        sum = static_cast<unsigned char>(sum + buffer[i]);
    }
    buffer[length] = static_cast<unsigned char>(0u - sum);
    J_DEVICELOG("[i] TavrinHUIDebug firmware update of %s from %s (%u bytes)\n",
                target->cpuName() != nullptr ? target->cpuName() : "", path.c_str(), length);
    return target->firmwareUpdate(buffer, length + 1) ? 0 : kFail;
}

// ---- console model ----

unsigned int TavrinHUIDebug::commandProduct(const std::string& model)
{
    static const char* const kModels[3] = {"ZQ8", "ZQ6", "ZQ4"};
    for (unsigned int i = 0; i < 3; ++i) {
        if (model == kModels[i]) {
            const unsigned int rc = TavrinProductInfo::getInstance().setProductType(i + 1, true);
            J_DEVICELOG("[i] TavrinHUIDebug console model set to %s (result 0x%08X)\n", kModels[i], rc);
            return rc;
        }
    }
    // A typo must not clear the console's model.
    J_DEVICELOG("[E] TavrinHUIDebug PRODUCT refused an unknown model.(%s)\n", model.c_str());
    return kFail;
}

// ---- calibration dumps ----

unsigned int TavrinHUIDebug::setFaderCalibAddressList()
{
    static const char* const kCalibAddresses[10] = {
        "FaderCalib/Fader/FactoryCalib", "FaderCalib/Fader/Selected",    "FaderCalib/Fader/UpDuty",
        "FaderCalib/Fader/DownDuty",     "FaderCalib/Fader/UpMaxDuty",   "FaderCalib/Fader/DownMaxDuty",
        "FaderCalib/Fader/Position1",    "FaderCalib/Fader/Position2",   "FaderCalib/Fader/Position3",
        "FaderCalib/Fader/Position4"};
    m_CalibAddresses.clear();
    MMSFUNC::FieldCollectionForZQ fields;
    for (const char* text : kCalibAddresses) {
        MMSFUNC::MMSAddress address;
        if ((address.setAddress(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_CALIBRATION, nullptr, text) & kFail) != 0 ||
            !address.isValid()) {
            m_CalibAddresses.clear();
            return kFail;
        }
        m_CalibAddresses.push_back(address);
    }
    MMSFUNC::MMSAddress progress;
    if ((progress.setAddress(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_VOLATILE, nullptr, "FaderCalib/Progress") &
         kFail) != 0 ||
        !progress.isValid()) {
        m_CalibAddresses.clear();
        return kFail;
    }
    m_CalibAddresses.push_back(progress);
    return 0;
}

unsigned int TavrinHUIDebug::getFaderCalibrationInfoMMS(unsigned int fader, unsigned int index, JVariant& value) const
{
    if (index >= m_CalibAddresses.size()) {
        return kFail;
    }
    MMSFUNC::MMSAddress address = m_CalibAddresses[index];
    const unsigned int rc = address.setCh(index < 10 ? 1 : 0, fader);
    if ((rc & kFail) != 0) {
        return rc;
    }
    return address.getValue(value);
}

unsigned int TavrinHUIDebug::channelFaderCount() const
{
    unsigned int first = TavrinProductInfo::getInstance().productType(TavrinProductInfo::GET_CURRENT);
    if (first == 0) {
        first = 3;
    }
    return first <= 4 ? (5 - first) * 8 : 0;
}

unsigned int TavrinHUIDebug::dumpCalibInfoMMS()
{
    const unsigned int faders = channelFaderCount();
    static const char* const kDutyLines[4] = {"#%d motor up   pwm duty = %d%%\n", "#%d motor down pwm duty = %d%%\n",
                                             "#%d motor up   max duty = %d%%\n", "#%d motor down max duty = %d%%\n"};
    static const char* const kRawLines[2] = {"#%d motor up   pwm duty = %d%%(%xh)\n",
                                            "#%d motor down pwm duty = %d%%(%xh)\n"};
    for (unsigned int fader = 0; fader <= faders; ++fader) {
        JVariant value;
        if (getFaderCalibrationInfoMMS(fader, 1, value) == 0) {
            J_DEVICELOG("#%d selected = %d\n", static_cast<int>(fader), static_cast<int>(value.toUInt32() & 0xFFu));
        }
        for (unsigned int i = 0; i < 4; ++i) {
            if (getFaderCalibrationInfoMMS(fader, 2 + i, value) != 0) {
                continue;
            }
            const unsigned int raw = value.toUInt32();
            const int duty = static_cast<int>(TavrinHUIFaderDrive::convertValueToDuty(static_cast<unsigned char>(raw)));
            if (fader != 0 && i < 2) {
                J_DEVICELOG(kRawLines[i], static_cast<int>(fader), duty, raw);
            } else {
                J_DEVICELOG(kDutyLines[i], static_cast<int>(fader), duty);
            }
        }
    }
    J_DEVICELOG("ch    -\xE2\x88\x9E     -20dB      0dB     +10dB\n");
    for (unsigned int fader = 0; fader <= faders; ++fader) {
        unsigned int positions[4] = {0, 0, 0, 0};
        for (unsigned int i = 0; i < 4; ++i) {
            JVariant value;
            if (getFaderCalibrationInfoMMS(fader, 6 + i, value) == 0) {
                positions[i] = value.toUInt32() & 0xFFFFu;
            }
        }
        J_DEVICELOG("%d      %d       %d      %d       %d\n", static_cast<int>(fader), positions[0], positions[1],
                    positions[2], positions[3]);
    }
    return 0;
}

unsigned int TavrinHUIDebug::dumpAgingCount()
{
    const auto count = [this](unsigned int fader, unsigned int& out) {
        JVariant up;
        JVariant down;
        if (getFaderCalibrationInfoMMS(fader, 4, up) != 0 || getFaderCalibrationInfoMMS(fader, 5, down) != 0) {
            return false;
        }
        out = static_cast<unsigned short>(up.toUInt32() + 256u * down.toUInt32());
        return true;
    };
    unsigned int value = 0;
    if (count(32, value)) {
        J_DEVICELOG("total count = %d\n", static_cast<int>(value));
    }
    if (count(0, value)) {
        J_DEVICELOG("master count = %d\n", static_cast<int>(value));
    }
    const unsigned int faders = channelFaderCount();
    for (unsigned int fader = 1; fader <= faders; ++fader) {
        if (count(fader, value)) {
            J_DEVICELOG("#%d count = %d\n", static_cast<int>(fader), static_cast<int>(value));
        }
    }
    return 0;
}

unsigned int TavrinHUIDebug::commandDump(const std::string& what)
{
    const bool init = isWord(what, "INIT", "init");
    const bool duty = isWord(what, "DUTY", "duty");
    const bool count = isWord(what, "COUNT", "count");
    if (init) {
        return setFaderCalibAddressList();
    }
    if (!duty && !count) {
        return kFail;
    }
    // The dumps read through the address list: build it when INIT did not.
    if (m_CalibAddresses.empty() && setFaderCalibAddressList() != 0) {
        J_DEVICELOG("[E] TavrinHUIDebug DUMP has no calibration addresses.\n");
        return kFail;
    }
    return duty ? dumpCalibInfoMMS() : dumpAgingCount();
}

}  // namespace TAVRIN
