/*
 * Writes fixed tables of register values to the network switch and its PHYs, one row per call, and
 * remembers for each row whether it was requested, refused or done. The row requests go through
 * stage, which fills the Work and issues it; update_SetL2swReg later matches an answer record back
 * to its row. Multicast filtering takes another path: it calls the library directly, step by step,
 * with one static record and no Work. The two paths meet in s_Stored, which update_GetL2swReg
 * fills from read answers and the next multicast read sends back. Call initialize before the row
 * requests, since they skip rows already marked as done.
 */
#include "bca_ctrl/BcaSeqNetSwController.h"

#include "bca/bca_api.h"

#include <cstring>

namespace BCA_CTRL {

namespace {

struct PhyRow {
    uint8_t address;
    uint8_t reg;
    uint16_t value;
};
// The index into this table is also the index into m_Port, so reordering rows breaks
// update_SetL2swReg, which uses fixed indexes 5 and 6 for the last two.
const PhyRow kPhyRows[] = {{0, 26, 0x9040}, {1, 26, 0x9040}, {2, 26, 0x9040}, {3, 26, 0x9040},
                           {4, 26, 0x9040}, {2, 9, 0x0C00},  {2, 0, 0x1340}};

struct SwitchRow {
    uint8_t address;
    uint8_t reg;  // 0xFF ends a table
    uint16_t value;
};
// Since this value ends a table, no real row can use register 0xFF. rowsOf has no other stop, so
// each SwitchRow table needs the end row.
constexpr uint8_t kEndRow = 0xFF;
constexpr uint8_t kGlobalBlock = 27;
const SwitchRow kStage1[] = {{27, 6, 0x1002}, {27, 7, 0x3133}, {27, 8, 0x0331}, {27, 9, 0x0000},
                             {27, 2, 0x0002}, {27, 3, 0x0000}, {27, 5, 0xB000}, {0, kEndRow, 0}};
const SwitchRow kStage2[] = {{18, 8, 0x0C80}, {20, 8, 0x0C80}, {18, 7, 0x0002}, {20, 7, 0x0002}, {0, kEndRow, 0}};
const SwitchRow kStage3[] = {{19, 9, 0x000A}, {19, 10, 0x80FA}, {0, kEndRow, 0}};

unsigned rowsOf(const SwitchRow* table)
{
    unsigned n = 0;
    while (table[n].reg != kEndRow) {
        ++n;
    }
    return n;
}

// Three 16-bit registers kept as six bytes, high byte first: register 13 in bytes 0 and 1, 14 in 2
// and 3, 15 in 4 and 5.
uint8_t s_Stored[6] = {};
bca_param_u s_MulticastRecord;

bca_result_t multicastStep(bool write, uint8_t reg, uint16_t value)
{
    // The record is static and shared by all steps, so it is cleared first to keep fields of the
    // previous step from leaking into this one.
    std::memset(&s_MulticastRecord, 0, sizeof(bca_param_l2sw_reg_t));
    auto* r = reinterpret_cast<bca_param_l2sw_reg_t*>(&s_MulticastRecord);
    r->reg_set = 0;
    r->address = kGlobalBlock;
    r->reg = reg;
    r->value = value;
    uint16_t dropped = 0;
    return write ? bca_dev_set_l2sw_reg(&s_MulticastRecord, &dropped) : bca_dev_get_l2sw_reg(&s_MulticastRecord, &dropped);
}

// Going through a signed 32-bit type keeps the sign of a negative code: -1 becomes 0xFFFFFFFF.
uint32_t widened(bca_result_t code) { return static_cast<uint32_t>(static_cast<int32_t>(code)); }

}  // namespace

unsigned CBcaSeqNetSwController::stage1Rows() { return rowsOf(kStage1); }
unsigned CBcaSeqNetSwController::stage2Rows() { return rowsOf(kStage2); }
unsigned CBcaSeqNetSwController::stage3Rows() { return rowsOf(kStage3); }

// Forgets all progress, so the next request for any row is sent again even if that row was done
// before.
void CBcaSeqNetSwController::initialize()
{
    for (auto& s : m_Port) s = NETSW_NOT_REQUESTED;
    for (auto& s : m_Reg1) s = NETSW_NOT_REQUESTED;
    for (auto& s : m_Reg2) s = NETSW_NOT_REQUESTED;
    for (auto& s : m_Reg3) s = NETSW_NOT_REQUESTED;
    std::memset(m_PortRefused, 0, sizeof(m_PortRefused));
    std::memset(m_Reg1Refused, 0, sizeof(m_Reg1Refused));
    std::memset(m_Reg2Refused, 0, sizeof(m_Reg2Refused));
    std::memset(m_Reg3Refused, 0, sizeof(m_Reg3Refused));
}

uint32_t CBcaSeqNetSwController::stage(Work* work, ENetSwRequestState* states, bool* refused, unsigned char index,
                                       uint8_t regSet, uint8_t address, uint8_t reg, uint16_t value)
{
    // A row that is done, or still waiting for its answer, is not sent twice and counts as
    // success. A refused row is also in the requested state, but its flag lets it through for
    // another try.
    if (states[index] == NETSW_DONE || (states[index] == NETSW_REQUESTED && !refused[index])) {
        return 0;
    }
    bca_param_l2sw_reg_t* r = record<bca_param_l2sw_reg_t>(work);
    r->reg_set = regSet;
    r->address = address;
    r->reg = reg;
    r->value = value;
    const uint32_t result = issue(work, 37, &CBCA_API::SetL2SwReg);
    // No outstanding request and a zero result mean the write finished within the call, so the row
    // is done without waiting for update_SetL2swReg.
    if (work->requestId == kReqNone && result == 0) {
        work->kind = 0x242;
        states[index] = NETSW_DONE;
        refused[index] = false;
    } else {
        if (work->requestId == kReqNone) {
            work->kind = 0x242;
        }
        states[index] = NETSW_REQUESTED;
        // A nonzero result marks the row for resending. With a zero result the request is under
        // way, and further calls return 0 until the state changes.
        refused[index] = result != 0;
    }
    return result;
}

// The type is a row of kPhyRows, not a port number: type 5 writes 0x0C00 to register 9 of address
// 2.
uint32_t CBcaSeqNetSwController::request_InitializePHY(Work* work, unsigned char type)
{
    if (work == nullptr || type >= kPortRows) {
        return kCtrlFail;
    }
    const PhyRow& row = kPhyRows[type];
    return stage(work, m_Port, m_PortRefused, type, 1, row.address, row.reg, row.value);
}

uint32_t CBcaSeqNetSwController::request_InitializeL2SW1(Work* work, unsigned char row)
{
    // The end row is not counted, so with seven real rows the highest accepted index is 6.
    if (work == nullptr || row >= stage1Rows()) {
        return kCtrlFail;
    }
    return stage(work, m_Reg1, m_Reg1Refused, row, 0, kGlobalBlock, kStage1[row].reg, kStage1[row].value);
}

uint32_t CBcaSeqNetSwController::request_InitializeL2SW2(Work* work, unsigned char row)
{
    if (work == nullptr || row >= stage2Rows()) {
        return kCtrlFail;
    }
    return stage(work, m_Reg2, m_Reg2Refused, row, 0, kStage2[row].address, kStage2[row].reg, kStage2[row].value);
}

uint32_t CBcaSeqNetSwController::request_InitializeL2SW3(Work* work, unsigned char row)
{
    if (work == nullptr || row >= stage3Rows()) {
        return kCtrlFail;
    }
    return stage(work, m_Reg3, m_Reg3Refused, row, 0, kStage3[row].address, kStage3[row].reg, kStage3[row].value);
}

// Sends without looking at the port's state, but records the outcome in m_Port. That entry is
// shared with request_InitializePHY, which then skips the same index once it is done.
uint32_t CBcaSeqNetSwController::request_PHYForcePowerDown(unsigned char port, Work* work)
{
    if (work == nullptr || port > 1) {
        return kCtrlFail;
    }
    bca_param_l2sw_reg_t* r = record<bca_param_l2sw_reg_t>(work);
    r->reg_set = 1;
    r->address = port;
    r->reg = 16;
    r->value = 0x3064;
    const uint32_t result = issue(work, 37, &CBCA_API::SetL2SwReg);
    if (work->requestId != kReqNone) {
        m_Port[port] = NETSW_REQUESTED;
        return result;
    }
    work->kind = 0x242;
    m_Port[port] = NETSW_DONE;
    return result;
}

// Writes a freely chosen register and touches no row state itself. An answer passed to
// update_SetL2swReg is matched by address and register, not by value, so writing register 6 of
// address 27 can mark the first stage 1 row as done.
uint32_t CBcaSeqNetSwController::request_SetL2SWReg(Work* work, unsigned char address, unsigned char reg,
                                                    unsigned short value)
{
    if (work == nullptr) {
        return kCtrlFail;
    }
    bca_param_l2sw_reg_t* r = reinterpret_cast<bca_param_l2sw_reg_t*>(&work->param);
    r->machine_id = 0;
    r->reg_set = 0;
    r->address = address;
    r->reg = reg;
    r->value = value;
    return issueAnswered(work, 37, &CBCA_API::SetL2SwReg, 0x242);
}

uint32_t CBcaSeqNetSwController::request_GetL2SWReg(Work* work, unsigned char address, unsigned char reg)
{
    if (work == nullptr) {
        return kCtrlFail;
    }
    bca_param_l2sw_reg_t* r = reinterpret_cast<bca_param_l2sw_reg_t*>(&work->param);
    r->machine_id = 0;
    r->reg_set = 0;
    r->address = address;
    r->reg = reg;
    return issueAnswered(work, 304, &CBCA_API::GetL2SwReg, 0x243);
}

uint32_t CBcaSeqNetSwController::update_SetL2swReg(const bca_param_u* record)
{
    if (record == nullptr) {
        return kCtrlFail;
    }
    const auto* r = reinterpret_cast<const bca_param_l2sw_reg_t*>(record);
    if (r->reg_set == 1) {
        // The address alone cannot name the row here: kPhyRows has address 2 with register 9 at
        // index 5 and with register 0 at index 6.
        if (r->address == 2) {
            if (r->reg == 9) {
                m_Port[5] = NETSW_DONE;
            } else if (r->reg == 0) {
                m_Port[6] = NETSW_DONE;
            }
            return 0;
        }
        (void)SetNetSwPortState(r->address, NETSW_DONE);
        return 0;
    }
    if (r->address == 18 || r->address == 20) {
        for (unsigned i = 0; i < stage2Rows(); ++i) {
            // Addresses 18 and 20 use the same registers, so both fields must match. Address 20
            // with register 7 gives index 3.
            if (kStage2[i].reg == r->reg && kStage2[i].address == r->address) {
                m_Reg2[i] = NETSW_DONE;
            }
        }
    } else if (r->address == kGlobalBlock) {
        for (unsigned i = 0; i < stage1Rows(); ++i) {
            // All stage 1 rows have the same address, so the register is enough; register 5 gives
            // index 6.
            if (kStage1[i].reg == r->reg) {
                m_Reg1[i] = NETSW_DONE;
            }
        }
    }
    return 0;
}

uint32_t CBcaSeqNetSwController::update_GetL2swReg(const bca_param_u* record)
{
    if (record == nullptr) {
        return kCtrlFail;
    }
    const auto* r = reinterpret_cast<const bca_param_l2sw_reg_t*>(record);
    if (r->reg_set != 0) {
        return 0;
    }
    const uint8_t high = static_cast<uint8_t>(r->value >> 8);
    const uint8_t low = static_cast<uint8_t>(r->value);
    if (r->reg >= 13 && r->reg <= 15) {
        // Register 14 gives offset 2, so a value of 0x5E01 is stored as 0x5E in byte 2 and 0x01 in
        // byte 3.
        const unsigned at = (r->reg - 13u) * 2u;
        s_Stored[at] = high;
        s_Stored[at + 1] = low;
    }
    return 0;
}

const uint8_t* CBcaSeqNetSwController::storedAddress() { return s_Stored; }
void CBcaSeqNetSwController::clearStoredAddress() { std::memset(s_Stored, 0, sizeof(s_Stored)); }

namespace {

struct MulticastStep {
    bool write;
    uint8_t reg;
    uint16_t value;
};

// Sends the steps in order; the first refusing library code ends them.
template <size_t N>
uint32_t runMulticastSteps(const MulticastStep (&steps)[N])
{
    for (const MulticastStep& step : steps) {
        const bca_result_t code = multicastStep(step.write, step.reg, step.value);
        // Steps already sent are not undone: if the fourth is refused, the first three stay
        // written.
        if (code != 0) {
            return widened(code);
        }
    }
    return 0;
}

}  // namespace

uint32_t CBcaSeqNetSwController::request_SetMulticastAddressFilter(unsigned int group, unsigned char on)
{
    uint8_t octet[4];
    // The group must be in network byte order, so that octet[0] is the first octet in memory
    // whatever the processor's byte order.
    std::memcpy(octet, &group, 4);
    // Registers 13 to 15 receive the Ethernet form of an IPv4 multicast group, which keeps only
    // the low 23 bits. Octets 239, 129, 2, 3 give 0x0100, 0x5E01 and 0x0203, because 129 & 0x7F is
    // 1; group 239, 1, 2, 3 gives the same words. Only an on value of exactly 1 selects 0x0087.
    const MulticastStep steps[] = {{true, 1, 0x0000},
                                   {true, 11, 0xB000},
                                   {true, 12, static_cast<uint16_t>(on == 1 ? 0x0087 : 0x0000)},
                                   {true, 13, 0x0100},
                                   {true, 14, static_cast<uint16_t>(0x5E00 + (octet[1] & 0x7F))},
                                   {true, 15, static_cast<uint16_t>(octet[2] * 256 + octet[3])},
                                   {true, 11, 0xB000}};
    return runMulticastSteps(steps);
}

uint32_t CBcaSeqNetSwController::request_SetMulticastAddressRead()
{
    // Starts from the address in s_Stored, then reads registers 11 to 15. The values read are not
    // returned; s_Stored moves on only when update_GetL2swReg gets the answers, so repeated calls
    // depend on that, and clearStoredAddress starts over from zero.
    const MulticastStep steps[] = {{true, 1, 0x0000},
                                   {true, 13, static_cast<uint16_t>(s_Stored[0] << 8 | s_Stored[1])},
                                   {true, 14, static_cast<uint16_t>(s_Stored[2] << 8 | s_Stored[3])},
                                   {true, 15, static_cast<uint16_t>(s_Stored[4] << 8 | s_Stored[5])},
                                   {true, 11, 0xC000},
                                   {false, 11, 0},
                                   {false, 12, 0},
                                   {false, 13, 0},
                                   {false, 14, 0},
                                   {false, 15, 0}};
    return runMulticastSteps(steps);
}

uint32_t CBcaSeqDiagController::request_Diag(T_DANTE_UPDATE_INFO* work, unsigned short item, unsigned short value)
{
    if (work == nullptr) {
        return kCtrlFail;
    }
    bca_param_bklyn_diag_info_t* r = record<bca_param_bklyn_diag_info_t>(work, 6);
    // The item goes into the record's own kind field, which is separate from work->kind.
    r->kind = item;
    r->value = value;
    return issueAnswered(work, 41, &CBCA_API::SetBkn2Diag, 0x247);
}

}  // namespace BCA_CTRL

// Any capability value other than 0x80 counts as ready, including 0.
uint32_t L2SW_IsDanteReadyForSetting() { return BCA_CTRL::GetInsBcaLocalInfo()->GetBcaCapabilityFlg() != 0x80 ? 1 : 0; }

uint32_t L2SW_SetMulticastAddressFilter(unsigned int group, unsigned char on)
{
    return BCA_CTRL::CBcaSeqNetSwController::request_SetMulticastAddressFilter(group, on);
}

uint32_t L2SW_SetMulticastAddressRead() { return BCA_CTRL::CBcaSeqNetSwController::request_SetMulticastAddressRead(); }
