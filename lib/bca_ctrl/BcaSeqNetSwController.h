// The Dante card's Ethernet switch and PHYs, reached through the module's
// register commands: the fixed settings after power-on (each row sent once
// per module start), PHY power-down, and the multicast table sequences. And
// the module's diagnosis setting.
#ifndef BCA_CTRL_BCASEQNETSWCONTROLLER_H
#define BCA_CTRL_BCASEQNETSWCONTROLLER_H

#include "bca_ctrl/BcaSequenceInterface.h"

namespace BCA_CTRL {

enum ENetSwRequestState : uint32_t { NETSW_NOT_REQUESTED = 0, NETSW_REQUESTED = 1, NETSW_DONE = 2 };

class CBcaSeqNetSwController : public CBcaSequenceInterface {
public:
    using Work = T_DANTE_UPDATE_INFO;
    static constexpr unsigned kPortRows = 7;
    static constexpr unsigned kStage1Rows = 10;
    static constexpr unsigned kStage2Rows = 4;
    static constexpr unsigned kStage3Rows = 10;

    CBcaSeqNetSwController() { initialize(); }
    // Every row back to not requested: a restarted module gets its
    // registers again.
    void initialize();

    uint32_t request_InitializePHY(Work* work, unsigned char type);
    uint32_t request_InitializeL2SW1(Work* work, unsigned char row);
    uint32_t request_InitializeL2SW2(Work* work, unsigned char row);
    uint32_t request_InitializeL2SW3(Work* work, unsigned char row);
    uint32_t request_PHYForcePowerDown(unsigned char port, Work* work);
    uint32_t request_SetL2SWReg(Work* work, unsigned char address, unsigned char reg, unsigned short value);
    uint32_t request_GetL2SWReg(Work* work, unsigned char address, unsigned char reg);
    uint32_t request_AutoNegotiation(Work*, unsigned char) { return 0; }
    uint32_t update_SetL2swReg(const bca_param_u* record);
    uint32_t update_GetL2swReg(const bca_param_u* record);

    static uint32_t request_SetMulticastAddressFilter(unsigned int group, unsigned char on);
    static uint32_t request_SetMulticastAddressRead();
    // The stored multicast address (six bytes).
    static const uint8_t* storedAddress();
    static void clearStoredAddress();

    ENetSwRequestState GetNetSwPortState(unsigned char i) const { return m_Port[i]; }
    uint32_t SetNetSwPortState(unsigned char i, ENetSwRequestState s) { return set(m_Port, kPortRows, i, s); }
    ENetSwRequestState GetNetSwReg1State(unsigned char i) const { return m_Reg1[i]; }
    uint32_t SetNetSwReg1State(unsigned char i, ENetSwRequestState s) { return set(m_Reg1, kStage1Rows, i, s); }
    ENetSwRequestState GetNetSwReg2State(unsigned char i) const { return m_Reg2[i]; }
    uint32_t SetNetSwReg2State(unsigned char i, ENetSwRequestState s) { return set(m_Reg2, kStage2Rows, i, s); }
    ENetSwRequestState GetNetSwReg3State(unsigned char i) const { return m_Reg3[i]; }
    uint32_t SetNetSwReg3State(unsigned char i, ENetSwRequestState s) { return set(m_Reg3, kStage3Rows, i, s); }

    // Rows of the three switch tables before their end row.
    static unsigned stage1Rows();
    static unsigned stage2Rows();
    static unsigned stage3Rows();

private:
    static uint32_t set(ENetSwRequestState* a, unsigned n, unsigned char i, ENetSwRequestState s)
    {
        if (i >= n || s > NETSW_DONE) {
            return kCtrlFail;
        }
        a[i] = s;
        return 0;
    }
    uint32_t stage(Work* work, ENetSwRequestState* states, bool* refused, unsigned char index, uint8_t regSet,
                   uint8_t address, uint8_t reg, uint16_t value);

    ENetSwRequestState m_Port[kPortRows];
    ENetSwRequestState m_Reg1[kStage1Rows];
    ENetSwRequestState m_Reg2[kStage2Rows];
    ENetSwRequestState m_Reg3[kStage3Rows];
    // A row the wrapper or library refused is sent again on the next pass.
    bool m_PortRefused[kPortRows];
    bool m_Reg1Refused[kStage1Rows];
    bool m_Reg2Refused[kStage2Rows];
    bool m_Reg3Refused[kStage3Rows];
};

class CBcaSeqDiagController : public CBcaSequenceInterface {
public:
    uint32_t request_Diag(T_DANTE_UPDATE_INFO* work, unsigned short item, unsigned short value);
};

}  // namespace BCA_CTRL

// Entry points for other parts of the system (no caller yet).
uint32_t L2SW_IsDanteReadyForSetting();
uint32_t L2SW_SetMulticastAddressFilter(unsigned int group, unsigned char on);
uint32_t L2SW_SetMulticastAddressRead();

#endif  // BCA_CTRL_BCASEQNETSWCONTROLLER_H
