// The thread of the card slot ("SlotControl"), in its desktop form: there
// is no slot, the card and Dante lines always read present and the module's
// alive lines are emulated. It owns the slot controller, answers the slot
// diagnosis commands and card-detect queries, and is the slot's BCA service.
#ifndef TAVRINSLOT_TAVRINSLOTCONTROLTHREAD_H
#define TAVRINSLOT_TAVRINSLOTCONTROLTHREAD_H

#include "TavrinAudioUnitRemote/TavrinSlotController.h"
#include "TavrinCore/TavrinAppThread.h"
#include "TavrinDante/Svc/IBCASvc.h"
#include "TavrinSCP/TavrinSCPParameterAdaptor.h"
#include "TavrinSlot/Debug/TavrinSlotControlDebug.h"
#include "bca_ctrl/DanteUpdateInfo.h"

#include <atomic>
#include <cstdint>

namespace DANTE_CTRL {
class CModelDanteManager;
class CModelDanteDiagController;
}  // namespace DANTE_CTRL

namespace TAVRIN {

class TavrinSlotControlThread : public TavrinAppThread, public BCA::IBCASvc {
public:
    static constexpr const char* kThreadName = "SlotControl";
    static constexpr unsigned int kCardDetectId = 0x44494F43u;
    static constexpr unsigned int kDebugCommandId = 0x53434442u;
    static constexpr unsigned int kCommandId = 0;
    static constexpr unsigned int kDiagTimer = 0;
    static constexpr unsigned int kDiagPeriodMs = 100;
    static constexpr unsigned int kResultTextSize = 128;

    // Step results of the diagnosis operations.
    static constexpr uint32_t kStepRunning = 0x81000000u;
    static constexpr uint32_t kStepNotInDiag = 0x80000080u;

    TavrinSlotControlThread();
    ~TavrinSlotControlThread() override;

    int onTimer(unsigned int timerId, unsigned int count) override;
    int onInitialize(const TMS::DataMap& dataMap) override;
    int onReceiveMessage(const TMS::AbstractMessage& message) override;
    int onFinalize() override;
    unsigned int onChangeMMSStatus(MMSSTAT state) override;

    uint32_t issueBCAEvent(uint32_t event) override;
    uint32_t pushBCACmdMessage(const T_CMDMSG_BASE*) override { return 0; }
    uint32_t popBCACmdMessage(T_CMDMSG_BASE*) override { return 0; }

    // The desktop slot's lines and UART.
    bool isCardDetected() const { return true; }
    bool isDanteDetected() const { return true; }
    uint32_t openUART(int port, unsigned int baud, int& fd, uint8_t* settings);
    uint32_t closeUART() { return 0; }
    uint32_t sendFactoryResetDone(const char*) { return 0; }
    uint32_t onCyclicEventTimerForDanteApp(uint32_t) { return 0; }
    bool isSlotJigBK2() const { return false; }

    // The text of a diagnosis failure code, null when it has none.
    static const char* getErrorString(uint32_t code);
    // Fills `buffer` with the lines found missing; 0 when none is.
    uint32_t diagCurrSlotState(char* buffer, uint32_t size);

    TavrinSlotController& slotController() { return m_slotController; }
    TavrinSlotControlDebug& debugTable() { return m_debug; }
    // Read from other threads (tests, the debug console).
    bool isDiagMode() const { return m_diagMode.load(); }
    int32_t pendingCommand() const { return m_pendingCommand.load(); }

private:
    void diagReqCmdEntry(int id, uint32_t sequenceNo, const char* name);
    void diagStart();
    void diagEnd();
    void makePending(int id, uint32_t sequenceNo);
    void dropPending();
    void onDiagTick();
    void onDiagAbort();
    void ledStep();
    void ledsOff();
    void reply(int id, uint32_t sequenceNo, bool pass, const char* text);
    void answerCardDetect(const TMS::AbstractMessage& message);
    void onDiagResult(const TMS::AbstractMessage& message);
    uint32_t diagGpioStart() { return 0; }

    bool m_cardPresent;
    bool m_dantePresent;
    std::atomic<bool> m_diagMode;
    bool m_ledState[2];
    std::atomic<int32_t> m_pendingCommand;
    uint32_t m_pendingSequence;
    uint32_t m_gpioPendingMask;
    uint8_t m_cardSeenMask;
    uint8_t m_danteSeenMask;
    uint32_t m_tickCount;
    uint32_t m_gpioStartCode;
    char m_resultText[kResultTextSize];
    // The LED test's step counter and toggle bits: per thread, so a new
    // test starts from the same phase.
    uint8_t m_ledStep;
    uint8_t m_ledToggle;
    TavrinSlotControlDebug m_debug;
    TavrinSlotController m_slotController;
    DANTE_CTRL::CModelDanteManager* m_danteManager;
    DANTE_CTRL::CModelDanteDiagController* m_danteDiag;
    TavrinSCPFacadeCollectionWrapper m_scpFacades;
    T_DANTE_UPDATE_INFO m_danteUpdate[2];
    bool m_bcaRegistered;
};

}  // namespace TAVRIN

#endif  // TAVRINSLOT_TAVRINSLOTCONTROLTHREAD_H
