// The recorder's application thread: owns the serial port to the recorder
// module, starts the process-wide host when it first runs and drives it
// with received data, its 30 ms timer, run-mode changes and diagnosis
// messages. No start-up path of the editor creates it.
#ifndef RECPLAY_CORE_TAVRINRECPLAYTHREAD_H
#define RECPLAY_CORE_TAVRINRECPLAYTHREAD_H

#include "TavrinCore/TavrinAppThread.h"
#include "UI/PLIO/ComPort/ICommPort.h"

#include <atomic>

namespace TAVRIN {

class TavrinRecPlayThread : public TavrinAppThread, public COMM::ICommPortObserver {
public:
    static const unsigned int kPortId = 1;
    static const unsigned int kPortNumber = 7;
    static const unsigned int kBaudRate = 115200;
    static const unsigned int kEventReceived = 19;
    static const unsigned int kTimerId = 0;
    static const unsigned int kTimerPeriodMs = 30;

    TavrinRecPlayThread();
    ~TavrinRecPlayThread() override;

    int onTimer(unsigned int timerId, unsigned int count) override;
    int onInitialize(const TMS::DataMap& dataMap) override;
    int onChangeStatus(TMS::ThreadStatus status, const TMS::DataMap& dataMap) override;
    int onChangeSystemInfo() override;
    int onReceiveMessage(const TMS::AbstractMessage& message) override;
    int onFinalize() override;
    unsigned int onChangeMMSParam() override;
    unsigned int onRecalled() override;
    unsigned int onSceneListChanged() override;
    unsigned int onLibraryListChanged() override;
    unsigned int onReceiveLocalEvent(unsigned int eventId) override;

    unsigned int onCommPortSent(unsigned int port) override;
    unsigned int onCommPortReceived(unsigned int port) override;
    unsigned int onCommPortTriggered(unsigned int port, unsigned int trigger) override;

    bool isRecPlayInitialized() const { return m_Initialized.load(); }
    bool isDiagStartPending() const { return m_DiagStartPending; }

private:
    uint32_t initializeRecPlayThread();

    COMM::ICommPort* m_pCommPort;
    std::atomic<bool> m_Initialized;
    bool m_DiagStartPending;
    uint32_t m_DiagStartSequenceNo;
};

}  // namespace TAVRIN

#endif
