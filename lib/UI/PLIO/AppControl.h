// The control block (1) of a sub-CPU: the start-up exchange, profile and
// block versions, application start/stop, and the firmware update.
#ifndef UI_PLIO_APPCONTROL_H
#define UI_PLIO_APPCONTROL_H

#include "UI/PLIO/AbstractApp.h"

namespace PLIO {

class AppControl;

class IUpdateObserver {
public:
    // 0 for a finished update, 0x80000000 for a failed one.
    virtual void eventUpdate(AppControl& control, unsigned int result) = 0;
    virtual ~IUpdateObserver() {}
};

unsigned int PLIOControl_SendUpdateBinary(unsigned char* buffer, unsigned long available, unsigned long* written,
                                          unsigned short block, const unsigned char* data, unsigned long remaining,
                                          unsigned long* consumed);
unsigned int PLIOControl_GetUpdateStatus(const unsigned char* source, unsigned long length, unsigned long* used,
                                         unsigned char* status, unsigned char* error, unsigned char* third,
                                         unsigned char* fourth);

class AppControl : public AbstractApp, public HUISYSTEM::IPanelTimerHandler {
public:
    static const unsigned char kBlock = 1;
    enum {
        STATUS_PLIO_STARTED = 0x01,
        STATUS_PROFILE = 0x02,
        STATUS_APP_STARTED = 0x04,
        STATUS_VERSIONS = 0x08,
    };
    static const unsigned int kBlockBytes = 246;
    static const unsigned int kPacketPeriodMs = 150;
    static const unsigned int kEndPeriodMs = 200;
    // A board that gives no answer to the update for this long has gone;
    // the update is abandoned and reported as failed.
    static const unsigned int kSilenceLimitMs = 3000;
    // The update's time-outs are checked this often on the timer
    // controller's thread.
    static const unsigned int kCheckPeriodMs = 10;
    // Update error recorded when the board fell silent.
    static const unsigned char kSilentError = 254;
    // Update error recorded when the transfer ended on an answer that could
    // not be read or a block that could not be written: the image did not
    // reach the board whole.
    static const unsigned char kProtocolError = 253;

    AppControl();
    ~AppControl() override;

    unsigned int status() const;
    unsigned char subcpuVersion(unsigned char* second) const;

    unsigned int issuePlioStart();
    unsigned int getApplicationVersion();
    unsigned int getPLIOCondition();
    unsigned int startApplication(unsigned char application);
    unsigned int stopApplication(unsigned char application);
    unsigned int pauseApplication(unsigned char application);
    unsigned int resetApplicaiton() override;
    unsigned int setAutoUpdateRestart(bool on);

    bool firmwareUpdate(const unsigned char* image, unsigned long size, IUpdateObserver* observer);
    unsigned long firmwareUpdateRemainSize() const;
    bool isFirmwareUpdateComplete() const;
    unsigned char updateError() const;

    bool eventReset(bool linkReset) override;
    bool eventCommunication(unsigned char* send, unsigned long sendCapacity, unsigned long& sendLength,
                            unsigned char const* received, unsigned long receivedLength,
                            unsigned char& flags) override;
    bool eventUpdateElement() override;
    bool timerEvent(HUISYSTEM::PanelTimerObject& timer, unsigned int now) override;

private:
    typedef bool (AppControl::*Handler)(unsigned char*, unsigned long, unsigned long&, unsigned char const*,
                                        unsigned long, unsigned char&);
    bool eventProcess(unsigned char* send, unsigned long capacity, unsigned long& sendLength,
                      unsigned char const* received, unsigned long length, unsigned char& flags);
    bool eventUpdateBegin(unsigned char* send, unsigned long capacity, unsigned long& sendLength,
                          unsigned char const* received, unsigned long length, unsigned char& flags);
    bool eventUpdating(unsigned char* send, unsigned long capacity, unsigned long& sendLength,
                       unsigned char const* received, unsigned long length, unsigned char& flags);
    bool eventSendProcess(unsigned char* send, unsigned long capacity, unsigned long& sendLength);
    void eventRecvProcess(unsigned char const* received, unsigned long length);
    unsigned int request(unsigned int bit);
    void arm(unsigned int period);
    void abandonUpdate();

    unsigned int m_Pending;
    unsigned int m_Status;
    unsigned char m_Version;
    unsigned char m_SecondVersion;
    unsigned short m_NextVersionRequest;
    Handler m_Handler;
    HUISYSTEM::PanelTimerObject* m_pUpdateTimer;
    const unsigned char* m_pUpdateData;
    unsigned long m_Remaining;
    unsigned short m_BlockNumber;
    unsigned char m_UpdateError;
    bool m_UpdateFinished;
    IUpdateObserver* m_pObserver;
    bool m_UpdateComplete;
    bool m_AutoRestart;
    unsigned char m_TargetApplication;
    // The one-shot time-out of the update: armed by the exchange on the
    // link thread, checked by the timer on the controller's thread.
    bool m_Armed;
    unsigned int m_ArmedAt;
    unsigned int m_ArmedPeriod;
    unsigned int m_SilentSince;
    bool m_RemainLogged;
};

}  // namespace PLIO

#endif
