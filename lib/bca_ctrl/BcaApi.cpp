#include "bca_ctrl/BcaApi.h"

#include "bca/bca_api.h"

#include <cstring>

namespace BCA_CTRL {

namespace {

constexpr int16_t kLibQueueFull = -32752;
constexpr int16_t kLibInProgress = -32748;

uint8_t byteAt(const bca_param_u* p, size_t at) { return reinterpret_cast<const uint8_t*>(p)[at]; }
uint16_t wordAt(const bca_param_u* p, size_t at)
{
    uint16_t v;
    std::memcpy(&v, reinterpret_cast<const uint8_t*>(p) + at, sizeof(v));
    return v;
}
size_t textLength(const bca_param_u* p, size_t at, size_t room)
{
    const uint8_t* text = reinterpret_cast<const uint8_t*>(p) + at;
    size_t n = 0;
    while (n < room && text[n] != 0) {
        ++n;
    }
    return n;
}
bool flag(const bca_param_u* p, size_t at) { return byteAt(p, at) <= 1; }

// The wrapper's own argument checks, by method; methods not named pass.
bool checkSetReboot(const bca_param_u* p) { return flag(p, 2); }
bool checkSetLatency(const bca_param_u* p)
{
    const uint8_t v = byteAt(p, 2);
    return v == 5 || v == 10 || v == 20 || v == 40 || v == 100;
}
bool checkSetFs(const bca_param_u* p)
{
    const uint8_t code = byteAt(p, 2);
    const uint8_t low = code & 0x0F;
    return (code & 0xF0) <= 0x50 && (low <= 2 || low >= 14);
}
bool checkSetBitDepth(const bca_param_u* p)
{
    const uint8_t v = byteAt(p, 2);
    return v == 16 || v == 24 || v == 32;
}
bool checkSetPreferredMaster(const bca_param_u* p) { return flag(p, 2); }
bool checkSetSlaveExtClock(const bca_param_u* p) { return flag(p, 2); }
bool checkSetMonitorExtDevice(const bca_param_u* p) { return flag(p, 2); }
bool checkGetClockMaster(const bca_param_u* p) { return flag(p, 3); }
bool checkSetDeviceLabel(const bca_param_u* p) { return textLength(p, 2, 33) <= 32; }
bool checkGetChLabel(const bca_param_u* p) { return wordAt(p, 4) <= 256 && flag(p, 2); }
bool checkSetChLabel(const bca_param_u* p) { return checkGetChLabel(p) && textLength(p, 6, 33) <= 32; }
bool checkSetPatchMulti(const bca_param_u* p) { return wordAt(p, 2) <= 64; }
bool checkGetPatchMulti(const bca_param_u* p) { return wordAt(p, 2) <= 64; }
bool checkGetChLabelMulti(const bca_param_u* p) { return wordAt(p, 4) <= 64; }
bool checkFlow(const bca_param_u* p) { return wordAt(p, 2) <= 8; }
bool checkCreateMCastFlow(const bca_param_u* p) { return checkFlow(p); }
bool checkDeleteMCastFlow(const bca_param_u* p) { return checkFlow(p); }
bool checkAddMCastFlow(const bca_param_u* p) { return checkFlow(p); }
bool checkGetMCastFlowTxList(const bca_param_u* p) { return checkFlow(p); }
bool checkSetIPInfo(const bca_param_u* p) { return flag(p, 3); }
bool checkGetIPInfo(const bca_param_u* p) { return flag(p, 3); }
// The name fills at most its 32 bytes; the byte after them is the flag, not
// a 33rd character.
bool checkMdns(const bca_param_u* p) { return flag(p, 34); }
bool checkSetMdnsInfo(const bca_param_u* p) { return checkMdns(p); }
bool checkGetMdnsInfo(const bca_param_u* p) { return checkMdns(p); }
bool checkQueryDnsSd(const bca_param_u* p) { return checkMdns(p); }
bool checkSetSwitchMode(const bca_param_u* p) { return flag(p, 2) && flag(p, 3); }
bool checkGetSwitchMode(const bca_param_u* p) { return flag(p, 2); }
bool checkGetHARemoteActive(const bca_param_u* p) { return flag(p, 2); }
bool checkGetAudioConnect(const bca_param_u* p) { return flag(p, 2); }
bool checkSetL2SwReg(const bca_param_u* p) { return flag(p, 2); }
bool checkGetL2SwReg(const bca_param_u* p) { return flag(p, 2); }
bool checkSetAudioDiagRxMonitor(const bca_param_u* p) { return byteAt(p, 2) <= 7 && byteAt(p, 3) <= 7; }
bool checkSetAudioDiagTxFix(const bca_param_u* p) { return byteAt(p, 2) <= 7 && byteAt(p, 3) <= 7; }
bool checkSetBkn2Diag(const bca_param_u* p)
{
    const uint16_t item = wordAt(p, 2);
    return item == 0 || item == 2 || item == 3 || item == 4;
}
bool checkGetBkn2Diag(const bca_param_u* p) { return wordAt(p, 2) == 2; }
bool checkStartUpdate(const bca_param_u* p) { return byteAt(p, 2) <= 2; }
bool checkStartDivUpdate(const bca_param_u* p)
{
    return p->start_div_update.data != nullptr && p->start_div_update.kind <= 2;
}
bool checkContDivUpdate(const bca_param_u* p) { return p->cont_div_update.data != nullptr; }
bool checkSetOverrideModelId(const bca_param_u* p) { return textLength(p, 2, 8) <= 7; }
bool checkSetHARemoteActive(const bca_param_u* p) { return flag(p, 2) && flag(p, 3); }
bool checkSetAes67ModeEnable(const bca_param_u* p) { return flag(p, 2) && flag(p, 3); }
bool checkSetFreeMemThreshold(const bca_param_u* p) { return byteAt(p, 2) <= 2; }
bool checkSetTmpText(const bca_param_u* p) { return textLength(p, 2, 80) <= 79; }
bool checkOpenDacIf(const bca_param_u* p) { return byteAt(p, 6) <= 2; }
bool checkSetGpioOutput(const bca_param_u* p) { return wordAt(p, 0) != 0; }
bool checkGetGpioStatus(const bca_param_u* p) { return wordAt(p, 0) != 0; }

bool passesOwnChecks(unsigned short api, const bca_param_u* p)
{
    switch (api) {
    case 5: return checkSetReboot(p);
    case 11: return checkSetLatency(p);
    case 12: return checkSetFs(p);
    case 13: return checkSetBitDepth(p);
    case 14: return checkSetPreferredMaster(p);
    case 15: return checkSetSlaveExtClock(p);
    case 16: return checkSetMonitorExtDevice(p);
    case 274: return checkGetClockMaster(p);
    case 17: return checkSetDeviceLabel(p);
    case 18: return checkSetChLabel(p);
    case 280: return checkGetChLabel(p);
    case 25: return checkSetPatchMulti(p);
    case 287: return checkGetPatchMulti(p);
    case 281: return checkGetChLabelMulti(p);
    case 28: return checkCreateMCastFlow(p);
    case 29: return checkDeleteMCastFlow(p);
    case 30: return checkAddMCastFlow(p);
    case 291: return checkGetMCastFlowTxList(p);
    case 31: return checkSetIPInfo(p);
    case 292: return checkGetIPInfo(p);
    case 32: return checkSetMdnsInfo(p);
    case 294: return checkGetMdnsInfo(p);
    case 295: return checkQueryDnsSd(p);
    case 34: return checkSetSwitchMode(p);
    case 297: return checkGetSwitchMode(p);
    case 309: return checkGetHARemoteActive(p);
    case 299: return checkGetAudioConnect(p);
    case 37: return checkSetL2SwReg(p);
    case 304: return checkGetL2SwReg(p);
    case 39: return checkSetAudioDiagRxMonitor(p);
    case 40: return checkSetAudioDiagTxFix(p);
    case 41: return checkSetBkn2Diag(p);
    case 308: return checkGetBkn2Diag(p);
    case 44: return checkStartUpdate(p);
    case 46: return checkStartDivUpdate(p);
    case 47: return checkContDivUpdate(p);
    case 48: return checkSetOverrideModelId(p);
    case 43: return checkSetHARemoteActive(p);
    case 9: return checkSetAes67ModeEnable(p);
    case 53: return checkSetFreeMemThreshold(p);
    case 54: return checkSetTmpText(p);
    case 3: return checkOpenDacIf(p);
    case 38: return checkSetGpioOutput(p);
    case 305: return checkGetGpioStatus(p);
    default: return true;
    }
}

#define BCA_CTRL_CALL_R(fn) fn(parameter, requestNumber)
#define BCA_CTRL_CALL_M(fn) fn(parameter->machine.machine_id, requestNumber)
#define BCA_CTRL_CALL_N(fn) fn(requestNumber)

uint8_t s_InterfaceToggle = 0;
uint8_t s_ClockMasterToggle = 0;

}  // namespace

uint32_t CBCA_API::ConvertErrCode(int16_t code)
{
    if (code == 0) {
        return kCtrlOk;
    }
    if (code == kLibQueueFull) {
        return kCtrlQueueFull;
    }
    if (code == kLibInProgress) {
        return kCtrlInProgress;
    }
    return kCtrlLibRefused;
}

void CBCA_API::resetToggles()
{
    s_InterfaceToggle = 0;
    s_ClockMasterToggle = 0;
}

#define BCA_CTRL_DEFINE_METHOD(name, api, form, fn) \
    uint32_t CBCA_API::name(unsigned short* requestNumber, bca_param_u* parameter) \
    { \
        if (requestNumber == nullptr || parameter == nullptr || !passesOwnChecks(api, parameter)) { \
            return kCtrlBadArg; \
        } \
        return ConvertErrCode(BCA_CTRL_CALL_##form(fn)); \
    }
BCA_CTRL_API_METHODS(BCA_CTRL_DEFINE_METHOD)
#undef BCA_CTRL_DEFINE_METHOD

CBCA_API::Method CBCA_API::methodOf(unsigned short apiId)
{
    switch (apiId) {
#define BCA_CTRL_METHOD_CASE(name, api, form, fn) \
    case api: \
        return &CBCA_API::name;
        BCA_CTRL_API_METHODS(BCA_CTRL_METHOD_CASE)
#undef BCA_CTRL_METHOD_CASE
    default:
        return nullptr;
    }
}

uint32_t CBCA_API::SetUARTMonitor(unsigned char on)
{
    if (on > 1) {
        return kCtrlBadArg;
    }
    bca_param_machine_yesno_t record{};
    record.value = on;
    return ConvertErrCode(bca_dev_set_uart_monitor(&record));
}

uint32_t CBCA_API::GetUARTMonitor(unsigned char* on)
{
    if (on == nullptr) {
        return kCtrlBadArg;
    }
    bca_param_machine_yesno_t record{};
    const bca_result_t code = bca_dev_get_uart_monitor(&record);
    if (code == 0) {
        *on = record.value;
    }
    return ConvertErrCode(code);
}

uint32_t CBCA_API::SetUARTMsg(bca_param_u* message, unsigned short* requestNumber)
{
    if (message == nullptr || requestNumber == nullptr ||
        reinterpret_cast<const bca_param_uart_msg_t*>(message)->length > BCA_FRAME_MAX) {
        return kCtrlBadArg;
    }
    return ConvertErrCode(bca_dev_set_uart_msg(message, requestNumber));
}

uint32_t CBCA_API::GetUARTMsg(unsigned char direction, unsigned char* valid, unsigned short* argument,
                              unsigned short* length, unsigned char* bytes)
{
    if (direction > 1 || valid == nullptr || argument == nullptr || length == nullptr || bytes == nullptr) {
        return kCtrlBadArg;
    }
    static bca_last_uart_msg_t record;  // 4 KB: kept off the control task's stack
    std::memset(&record, 0, sizeof(record));
    record.direction = direction;
    const bca_result_t code = bca_dev_get_last_uart_msg(&record);
    if (code == 0) {
        *valid = record.valid;
        *argument = record.argument;
        *length = record.length <= BCA_FRAME_MAX ? record.length : BCA_FRAME_MAX;
        std::memcpy(bytes, record.bytes, *length);
    }
    return ConvertErrCode(code);
}

uint32_t CBCA_API::RegistBCACallback(bca_callback_t callback, unsigned short* requestNumber)
{
    if (requestNumber == nullptr) {
        return kCtrlBadArg;
    }
    return ConvertErrCode(bca_set_callback(callback, requestNumber));
}

namespace {
// The module state read after power-on, row by row.
const unsigned short kPowerOnRows[] = {262, 266, 267, 301, 302, 303, 292, 292, 274, 274, 275, 297,
                                       277, 270, 268, 272, 271, 269, 279, 278, 265, 259, 263, 293};
constexpr unsigned kPowerOnRowCount = sizeof(kPowerOnRows) / sizeof(kPowerOnRows[0]);
}  // namespace

uint32_t CBCA_API::PowerOnGetBcaApiTable(unsigned char row, bca_api_param_t* record)
{
    if (record == nullptr || row >= kPowerOnRowCount) {
        return kCtrlFail;
    }
    const unsigned short api = kPowerOnRows[row];
    const Method method = methodOf(api);
    if (method == nullptr) {
        return kCtrlFail;
    }
    record->api_id = api;
    record->param.machine.machine_id = 0;
    uint8_t* bytes = reinterpret_cast<uint8_t*>(&record->param);
    if (api == 267 || api == 297) {
        bytes[2] = 0;  // the value in force
    } else if (api == 274) {
        bytes[3] = s_ClockMasterToggle;
        s_ClockMasterToggle ^= 1;
    } else if (api == 292) {
        bytes[3] = s_InterfaceToggle;
        s_InterfaceToggle ^= 1;
    }
    return (this->*method)(&record->request_id, &record->param);
}

uint32_t CBCA_API::RetryErrorBcaApiCommand(unsigned short apiId, unsigned short* requestNumber,
                                           bca_param_u* parameter)
{
    if (parameter == nullptr) {
        return kCtrlFail;
    }
    // Rows without a method, and ids without a row: not re-issued.
    switch (apiId) {
    case 1: case 10: case 46: case 47: case 49: case 50: case 312: case 313:
    case 284: case 311:
        return kCtrlFail;
    default:
        break;
    }
    const Method method = methodOf(apiId);
    if (method == nullptr) {
        return kCtrlFail;
    }
    return (this->*method)(requestNumber, parameter);
}

uint32_t CBCA_API::FindRecoverBcaApiCommand(unsigned short apiId, unsigned short* recoverId)
{
    if (recoverId == nullptr) {
        return kCtrlFail;
    }
    unsigned short back = 0;
    switch (apiId) {
    case 1: case 10: case 46: case 47: case 49: case 50: case 301: case 302: case 303: case 312: case 313:
        return kCtrlFail;
    case 7: back = 261; break;
    case 8: back = 263; break;
    case 9: back = 267; break;
    case 11: back = 268; break;
    case 12: back = 269; break;
    case 13: back = 270; break;
    case 14: back = 271; break;
    case 15: back = 272; break;
    case 16: back = 273; break;
    case 17: back = 279; break;
    case 18: back = 280; break;
    case 19: back = 281; break;
    case 23: back = 23; break;
    case 24: case 26: back = 286; break;
    case 25: back = 287; break;
    case 31: back = 292; break;
    case 32: back = 294; break;
    case 33: back = 296; break;
    case 34: back = 297; break;
    case 35: back = 298; break;
    case 36: back = 36; break;
    case 37: back = 304; break;
    case 38: back = 305; break;
    case 39: back = 306; break;
    case 40: back = 307; break;
    case 41: back = 308; break;
    case 43: back = 309; break;
    case 53: back = 316; break;
    case 54: back = 317; break;
    case 55: back = 318; break;
    case 259: back = 259; break;
    case 2: case 3: case 4: case 5: case 6: case 20: case 21: case 22: case 28: case 29: case 30:
    case 42: case 44: case 45: case 48: case 51: case 52:
        back = 0;
        break;
    default:
        if ((apiId >= 257 && apiId <= 300) || (apiId >= 304 && apiId <= 311) || (apiId >= 314 && apiId <= 318)) {
            back = 0;
            break;
        }
        return kCtrlFail;
    }
    *recoverId = back;
    return kCtrlOk;
}

}  // namespace BCA_CTRL
