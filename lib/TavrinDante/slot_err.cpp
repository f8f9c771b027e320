#include "TavrinDante/slot_err.h"

#include "TavrinSlot/DevHndl/SlotGpioAccessor.h"
#include "oswrap/oswrap.h"

#include <cstring>
#include <mutex>

namespace SLOTERR {

// clang-format off
const ErrorRow kErrorRows[SLOT_ERR_CODE_NUM] = {
    {{1, 1, 1, 1}, 10000, 255, 255},  // 0 the module asks us to identify
    {{6, 6, 6, 6}, 0, 255, 255},      // 1 a port identify flag is set
    {{0, 0, 0, 0}, 0, 255, 255},
    {{0, 0, 0, 0}, 0, 255, 255},
    {{0, 0, 0, 0}, 0, 255, 255},
    {{0, 5, 0, 0}, 0, 7, 0},
    {{0, 5, 0, 0}, 0, 7, 0},
    {{0, 1, 0, 0}, 0, 8, 0},
    {{0, 2, 0, 0}, 0, 3, 0},          // 8 module execution mode illegal / module reset
    {{0, 2, 0, 0}, 0, 3, 0},
    {{0, 3, 0, 0}, 0, 4, 0},
    {{0, 0, 0, 0}, 0, 9, 0},
    {{6, 1, 6, 6}, 0, 10, 0},         // 12 audio overflow on a flow
    {{6, 2, 6, 6}, 0, 5, 0},
    {{6, 3, 6, 6}, 0, 6, 0},
    {{6, 4, 6, 6}, 0, 255, 255},
    {{6, 6, 0, 2}, 0, 255, 4},        // 16 no link on either port
    {{6, 6, 0, 3}, 0, 255, 5},        // 17 link but no other device
    {{6, 6, 0, 1}, 0, 255, 3},        // 18 word clock error
    {{6, 6, 0, 5}, 0, 255, 2},
    {{6, 6, 6, 5}, 0, 255, 6},        // 20 link not gigabit
    {{6, 6, 6, 2}, 0, 255, 8},        // 21 redundant, no secondary link
    {{6, 6, 6, 1}, 0, 255, 7},        // 22 redundant, secondary linked, primary not
    {{6, 6, 1, 0}, 0, 255, 9},
    {{6, 0, 6, 6}, 10000, 255, 255},
    {{6, 0, 6, 6}, 10000, 255, 255},
    {{6, 0, 6, 6}, 10000, 255, 255},
    {{6, 0, 6, 6}, 10000, 255, 255},
};

const unsigned char kBlinkPatterns[4][5] = {
    {0xFF, 0xC0, 0x0F, 0xFC, 0x00},
    {0xF8, 0x3E, 0x00, 0x00, 0x00},
    {0xF0, 0xF0, 0xF0, 0x00, 0x00},
    {0xE3, 0x8E, 0x38, 0x00, 0x00},
};
// clang-format on

bool blinkBit(unsigned char pattern, unsigned int step)
{
    if (pattern < 1 || pattern > 4 || step >= kBlinkSteps) {
        return false;
    }
    return ((kBlinkPatterns[pattern - 1][step / 8] >> (7 - step % 8)) & 1) != 0;
}

}  // namespace SLOTERR

namespace {

using SLOTERR::kErrorRows;

constexpr unsigned int kErrOk = 0;
constexpr unsigned int kErrFailed = 0x80000000u;
constexpr unsigned int kErrBadArgument = 0x80000001u;
constexpr unsigned char kPatternOff = 0;
constexpr unsigned char kPatternOn = 5;
constexpr unsigned char kPatternUntouched = 6;
constexpr unsigned char kLedStatus = 120;  // system status LED
constexpr unsigned char kLedSync = 122;    // sync LED
constexpr unsigned char kKeep = 255;
constexpr unsigned char kSystemCodeLimit = 12;
constexpr unsigned char kSyncCodeLimit = 13;
constexpr unsigned int kLocalPorts = 32;
constexpr unsigned int kRemotePorts = 24;
constexpr unsigned char kKindLocal = 0;
constexpr unsigned char kKindRemote = 1;
constexpr unsigned char kKindAny = 0xFF;
constexpr unsigned char kAllPorts = 255;
constexpr unsigned short kKindNoLeds = 3;
constexpr unsigned short kKindNoStatusLed = 6;

struct CodeRecord {
    unsigned char state;
    unsigned char timerRunning;
    T_OSF_SVC_MSTIMER timer;
};

// Every access takes the lock: raisers run on the model's thread and on the
// module's control task while the card controller runs the display step.
struct ErrorState {
    std::recursive_mutex lock;
    bool initialised = false;
    CodeRecord codes[SLOT_ERR_CODE_NUM] = {};
    unsigned int blinkStep = 0;
    unsigned char shownCode = SLOT_ERR_NONE;
    unsigned char systemCode = kSystemCodeLimit;
    unsigned char syncCode = kSyncCodeLimit;
    unsigned char localIdentify[kLocalPorts] = {};
    unsigned char remoteIdentify[kRemotePorts] = {};
    unsigned short ledNormal[SLOT_ERR_LED_NUM] = {};
    unsigned char ledValue[SLOT_ERR_LED_NUM] = {};
    bool override = false;
};

ErrorState& errorState()
{
    static ErrorState state;
    return state;
}

void driveLed(ErrorState& s, unsigned char led, unsigned char value)
{
    s.ledValue[led] = value;
    if (led == 122 || led == 123) {
        (void)TAVRIN::SlotGpioAccessor::getInstance()->setLedLight(led - 122, value == 1);
    }
}

void writeNormal(ErrorState& s, unsigned char led, unsigned char value)
{
    s.ledNormal[led] = value;
    if (!s.override) {
        driveLed(s, led, value);
    }
}

void writeOverride(ErrorState& s, unsigned char led, unsigned char value)
{
    s.override = true;
    driveLed(s, led, value);
}

void restoreLeds(ErrorState& s)
{
    for (unsigned int led = 0; led < SLOT_ERR_LED_NUM; ++led) {
        driveLed(s, static_cast<unsigned char>(led), static_cast<unsigned char>(s.ledNormal[led]));
    }
    s.override = false;
}

void storeCode(ErrorState& s, unsigned char code, unsigned char state)
{
    CodeRecord& record = s.codes[code];
    record.state = state;
    if (state == 1 && kErrorRows[code].displayMs != 0) {
        record.timerRunning = 1;
        (void)oswrap_svcStopTimerMs(&record.timer);
        (void)oswrap_svcStartOneshotTimerMs(&record.timer, kErrorRows[code].displayMs);
    }
}

void updateIdentifyCode(ErrorState& s)
{
    bool any = false;
    for (unsigned char flag : s.localIdentify) {
        any = any || flag != 0;
    }
    for (unsigned char flag : s.remoteIdentify) {
        any = any || flag != 0;
    }
    storeCode(s, 1, any ? 1 : 0);
}

unsigned char ledValueAt(unsigned char pattern, unsigned int step)
{
    if (pattern == kPatternOn) {
        return 1;
    }
    if (pattern == kPatternOff) {
        return 0;
    }
    return SLOTERR::blinkBit(pattern, step) ? 1 : 0;
}

}  // namespace

extern "C" {

unsigned int errInitialize(void)
{
    ErrorState& s = errorState();
    {
        std::lock_guard<std::recursive_mutex> hold(s.lock);
        std::memset(s.codes, 0, sizeof(s.codes));
        s.blinkStep = 0;
        s.shownCode = SLOT_ERR_CODE_NUM;  // the first display step always sees a change
        s.systemCode = 1;
        s.syncCode = 0;
        std::memset(s.localIdentify, 0, sizeof(s.localIdentify));
        std::memset(s.remoteIdentify, 0, sizeof(s.remoteIdentify));
        std::memset(s.ledNormal, 0, sizeof(s.ledNormal));
        std::memset(s.ledValue, 0, sizeof(s.ledValue));
        s.override = false;
        s.initialised = true;
    }
    (void)TAVRIN::SlotGpioAccessor::getInstance()->init();
    return kErrOk;
}

unsigned int errTerminate(void)
{
    ErrorState& s = errorState();
    std::lock_guard<std::recursive_mutex> hold(s.lock);
    s.initialised = false;
    return kErrOk;
}

unsigned int errSetErrorCode(unsigned char code, unsigned char state)
{
    if (code >= SLOT_ERR_CODE_NUM || state > 1) {
        return kErrBadArgument;
    }
    ErrorState& s = errorState();
    std::lock_guard<std::recursive_mutex> hold(s.lock);
    storeCode(s, code, state);
    // Outside errInitialize..errTerminate the API has no lock of its own to
    // report on: the state is kept, the caller learns it was not set up.
    return s.initialised ? kErrOk : kErrFailed;
}

unsigned int errSetPortIdentify(unsigned char kind, unsigned char port, unsigned char on)
{
    if (on > 1) {
        return kErrBadArgument;
    }
    ErrorState& s = errorState();
    std::lock_guard<std::recursive_mutex> hold(s.lock);
    if (kind == kKindAny && port == kAllPorts) {
        std::memset(s.localIdentify, on, sizeof(s.localIdentify));
        std::memset(s.remoteIdentify, on, sizeof(s.remoteIdentify));
    } else if (kind == kKindLocal && port < kLocalPorts) {
        s.localIdentify[port] = on;
    } else if ((kind == kKindRemote || kind == kKindAny) && port < kRemotePorts) {
        s.remoteIdentify[port] = on;
    } else {
        return kErrBadArgument;
    }
    updateIdentifyCode(s);
    return kErrOk;
}

unsigned int errGetErrorCode(unsigned char code, unsigned char* state)
{
    if (code >= SLOT_ERR_CODE_NUM || state == nullptr) {
        return kErrBadArgument;
    }
    ErrorState& s = errorState();
    std::lock_guard<std::recursive_mutex> hold(s.lock);
    *state = s.codes[code].state;
    return kErrOk;
}

unsigned int errGetSysSyncCode(unsigned char* system, unsigned char* sync)
{
    if (system == nullptr || sync == nullptr) {
        return kErrBadArgument;
    }
    *system = 0;
    *sync = 0;
    ErrorState& s = errorState();
    std::lock_guard<std::recursive_mutex> hold(s.lock);
    if (s.systemCode >= kSystemCodeLimit || s.syncCode >= kSyncCodeLimit) {
        return kErrBadArgument;
    }
    *system = s.systemCode;
    *sync = s.syncCode;
    return kErrOk;
}

unsigned int errDispErrorMain(int linkState, int mode, unsigned short kindArgument)
{
    const unsigned short kind = kindArgument & 0x7FFF;
    ErrorState& s = errorState();
    std::lock_guard<std::recursive_mutex> hold(s.lock);

    if (kind != kKindNoLeds && ++s.blinkStep >= SLOTERR::kBlinkSteps) {
        s.blinkStep = 0;
    }
    unsigned char top = SLOT_ERR_NONE;
    for (unsigned char code = 0; code < SLOT_ERR_CODE_NUM; ++code) {
        if (s.codes[code].state == 1) {
            top = code;
            break;
        }
    }
    if (top != s.shownCode) {
        if (kind != kKindNoLeds && top == SLOT_ERR_NONE) {
            restoreLeds(s);
        }
        s.shownCode = top;
    }
    const bool shown = s.shownCode != SLOT_ERR_NONE;
    if (kind != kKindNoLeds && shown) {
        const SLOTERR::ErrorRow& row = kErrorRows[s.shownCode];
        for (unsigned char i = 0; i < 4; ++i) {
            if (row.led[i] != kPatternUntouched) {
                writeOverride(s, SLOTERR::kFirstDisplayLed + i, ledValueAt(row.led[i], s.blinkStep));
            }
        }
    }

    unsigned char systemCode = s.systemCode;
    unsigned char syncCode = s.syncCode;
    bool statusFree = true;
    bool syncFree = true;
    if (!shown) {
        systemCode = 1;
        syncCode = 0;
    } else {
        const SLOTERR::ErrorRow& row = kErrorRows[s.shownCode];
        statusFree = row.led[0] == kPatternUntouched;
        syncFree = row.led[2] == kPatternUntouched;
        if (row.systemCode != kKeep) {
            systemCode = row.systemCode;
        }
        if (row.syncCode != kKeep) {
            syncCode = row.syncCode;
        }
    }
    auto write = [&s, shown](unsigned char led, unsigned char value) {
        if (shown) {
            writeOverride(s, led, value);
        } else {
            writeNormal(s, led, value);
        }
    };
    if (statusFree) {
        const unsigned char value = mode == 1 ? (linkState != 0 ? 1 : 0) : 1;
        if (kind != kKindNoLeds && kind != kKindNoStatusLed) {
            write(kLedStatus, value);
        }
        if (value == 1 && systemCode < 2) {
            systemCode = 2;
        }
    }
    if (syncFree) {
        const unsigned char value = linkState == 1 ? 1 : (linkState == 2 && SLOTERR::blinkBit(1, s.blinkStep) ? 1 : 0);
        if (kind != kKindNoLeds) {
            write(kLedSync, value);
        }
        if (linkState == 1 && syncCode == 0) {
            syncCode = 1;
        } else if (linkState == 2) {
            switch (syncCode) {
            case 0: syncCode = 9; break;
            case 6: syncCode = 10; break;
            case 7: syncCode = 11; break;
            case 8: syncCode = 12; break;
            default: break;
            }
        }
    }
    s.systemCode = systemCode;
    s.syncCode = syncCode;

    for (unsigned char code = 0; code < SLOT_ERR_CODE_NUM; ++code) {
        CodeRecord& record = s.codes[code];
        if (record.timerRunning != 0 && oswrap_svcCheckOneshotTimerMs(&record.timer) != 0) {
            record.timerRunning = 0;
            storeCode(s, code, 0);
        }
    }
    return kErrOk;
}

unsigned int errGetLedValue(unsigned char led, unsigned char* value)
{
    if (led >= SLOT_ERR_LED_NUM || value == nullptr) {
        return kErrBadArgument;
    }
    ErrorState& s = errorState();
    std::lock_guard<std::recursive_mutex> hold(s.lock);
    *value = s.ledValue[led];
    return kErrOk;
}

unsigned char errGetShownCode(void)
{
    ErrorState& s = errorState();
    std::lock_guard<std::recursive_mutex> hold(s.lock);
    return s.shownCode;
}

}  // extern "C"
