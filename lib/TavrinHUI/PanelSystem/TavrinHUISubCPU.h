// One sub-CPU board of the hardware panel: its PLIO applications on the
// core stack of the board's sub-port, its named elements, and what the
// panel system needs of a board (connection, restart, firmware, LED
// brightness and power save, fader parameters, event forwarding, OLEDs).
#ifndef TAVRINHUI_PANELSYSTEM_TAVRINHUISUBCPU_H
#define TAVRINHUI_PANELSYSTEM_TAVRINHUISUBCPU_H

#include "TavrinHUI/PanelSystem/TavrinHUIElementsAssign.h"
#include "UI/HUISystem/hui_HUIString.h"
#include "UI/HUISystem/hui_InputElements.h"
#include "UI/PLIO/AppControl.h"

#include <atomic>

namespace HUISYSTEM {
class IOLEDCtrl;
class PanelTimerController;
}  // namespace HUISYSTEM

namespace PLIO {
class AppLed;
class AppSwitch;
class AppEncoder;
class AppFader;
class AppTouch;
class AppLcd;
class AppTouchPanel;
class AppOLEDCtrl;
class CoreStack;
class CommPortWrapperForUnderPort;
}  // namespace PLIO

namespace TAVRIN {

struct SubCPUInfo {
    unsigned int ledCount;
    unsigned int ledElementCount;
    unsigned int ledGroupCount;
    unsigned int switchCount;
    unsigned int encoderCount;
    unsigned int faderCount;
    unsigned int touchCount;
    unsigned int lcdCount;
    unsigned int touchPanelCount;
    unsigned int oledCount;
};

// Splits a firmware version byte into kind, major and minor.
unsigned int exchangeVersion(unsigned char version, unsigned int& kind, unsigned int& major, unsigned int& minor);

class TavrinHUISubCPU : public PLIO::IUpdateObserver {
public:
    static const unsigned char kFaderApplication = 0xC7;
    static const unsigned int kBrightnessLevels = 20;

    TavrinHUISubCPU();
    ~TavrinHUISubCPU() override;
    TavrinHUISubCPU(const TavrinHUISubCPU&) = delete;
    TavrinHUISubCPU& operator=(const TavrinHUISubCPU&) = delete;

    unsigned int initialize(const char* boardName, unsigned char address1, unsigned char address2,
                            unsigned char cpuId, const SubCPUInfo& info, const HUIElementsAssign& assign,
                            PLIO::IAbstractAppUpdater* updater, PLIO::CommPortWrapperForUnderPort* port,
                            HUISYSTEM::PanelTimerController* timerController);
    unsigned int finalize();
    unsigned int startFunction(PLIO::IAbstractAppUpdater* updater);
    unsigned int registElements(const char* boardName, const HUIElementsAssign& assign);
    unsigned int unregistElements(const char* boardName);
    static HUISYSTEM::ISwitchElement* getSwitchElementDirectory(const char* elementName);

    bool isConnected() const;
    bool isApplicationStarted() const;
    bool isNewFaderAppVersion() const;
    unsigned char version(unsigned char* request) const;
    unsigned char cpuId() const { return m_CpuId; }
    const char* cpuName() const { return m_pName; }

    unsigned int restartSubCPU();
    unsigned int plioStart();
    unsigned int plioSendFunctionVersionRequest();
    unsigned int startApplication();
    unsigned int stopApplication();
    unsigned int pauseApplication();
    unsigned int getSubCPUCondition();
    unsigned int pauseCommPort();
    unsigned int resumeCommPort();

    // True when the board must be flashed to reach the expected (encoded)
    // version: it asks for it, or its firmware is older. A newer firmware
    // and one whose version cannot be encoded are left alone.
    bool firmwareUpdateRequired(unsigned int expected) const;
    bool firmwareUpdate(const unsigned char* data, unsigned long size);
    unsigned long firmwareUpdateRemainSize() const;
    bool isFirmwareUpdateComplete() const;
    bool isReadyForRestart() const { return m_ReadyForRestart; }
    // The last update ended with an error of the board (or its silence).
    bool isUpdateFailed() const { return m_UpdateFailed; }
    unsigned char getFirmwareUpdateCount() const { return m_UpdateCount; }
    void eventUpdate(PLIO::AppControl& control, unsigned int result) override;

    static unsigned short exchangeBrightnessToGroupValue(unsigned int level);
    unsigned int setLEDBrightness(unsigned long group, unsigned int level);
    unsigned int setSubLightUp(bool on);
    unsigned int setLedFadeInOut(bool on);
    unsigned int setCurrent(unsigned char current);
    unsigned int setPowerSave(bool on);
    bool isPowerSave() const { return m_PowerSave; }

    unsigned int setFaderCommonParameter(unsigned short* values, unsigned char length);
    unsigned int initFaderParamApp();
    unsigned int onEnterDiagMode();
    unsigned int onExitDiagMode();

    unsigned int onReceiveSubCPUEvent();
    unsigned int notifyUpdatePanel();
    unsigned int run();
    unsigned int onSyncTimer(unsigned int ms, unsigned int phase);

    unsigned int setOLEDLibrary(HUISYSTEM::IOLEDCtrl* oled);
    unsigned int sleepOLED();
    unsigned int wakeUpOLED();

    // The board's applications, for the panel services that drive them.
    PLIO::AppControl* controlApplication() const { return m_pControl; }
    PLIO::AppLed* ledApplication() const { return m_pLed; }
    PLIO::AppFader* faderApplication() const { return m_pFader; }
    PLIO::AppOLEDCtrl* oledApplication() const { return m_pOLEDCtrl; }

private:
    unsigned int status() const;
    // The nine applications in the order events are handed on.
    template <typename Step>
    void forEachApplication(Step step) const;

    const char* m_pName;
    unsigned char m_Address1;
    unsigned char m_Address2;
    unsigned char m_CpuId;
    PLIO::AppControl* m_pControl;
    PLIO::AppLed* m_pLed;
    PLIO::AppSwitch* m_pSwitch;
    PLIO::AppEncoder* m_pEncoder;
    PLIO::AppFader* m_pFader;
    PLIO::AppTouch* m_pTouch;
    PLIO::AppLcd* m_pLcd;
    PLIO::AppTouchPanel* m_pTouchPanel;
    PLIO::AppOLEDCtrl* m_pOLEDCtrl;
    PLIO::CoreStack* m_pStack;
    PLIO::CommPortWrapperForUnderPort* m_pPort;
    HUISYSTEM::PanelTimerController* m_pTimerController;
    // Set last by initialize: the link's thread asks for panel updates
    // while the panel thread is still setting boards up.
    std::atomic<bool> m_Initialized;
    unsigned char m_UpdateCount;
    bool m_PowerSave;
    bool m_ReadyForRestart;
    bool m_UpdateFailed;
    bool m_FiltersSaved;  // in a service mode: the filters of before are kept
};

}  // namespace TAVRIN

#endif
