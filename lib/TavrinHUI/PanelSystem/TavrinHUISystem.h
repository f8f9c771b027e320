// The root of the hardware panel's object tree: the seven boards and the
// serial link to them, the OLED driver, the services above it (through
// their factory), the start-up timetable that detects the boards and
// derives the console model, and the run modes.
#ifndef TAVRINHUI_PANELSYSTEM_TAVRINHUISYSTEM_H
#define TAVRINHUI_PANELSYSTEM_TAVRINHUISYSTEM_H

#include "Expression/ExpressionCollection.h"
#include "TMS/AbstractMessage.h"
#include "TavrinCore/TavrinFacadeCollection.h"
#include "TavrinCore/TavrinFirmwareHolder.h"
#include "TavrinCore/TavrinModelCores.h"
#include "ModelFramework/ModelCoreCollection.h"
#include "TavrinHUI/PanelSystem/TavrinHUIBoards.h"
#include "TavrinHUI/PanelSystem/TavrinHUIInputOwner.h"
#include "TavrinHUI/PanelSystem/TavrinHUIPLIOChecker.h"
#include "TavrinHUI/PanelSystem/TavrinHUIServices.h"
#include "TavrinHUI/PanelSystem/TavrinHUISubCPU.h"
#include "UI/HUISystem/hui_HUIEvent.h"
#include "UI/HUISystem/hui_HUISystem.h"
#include "UI/HUISystem/hui_PNLMutex.h"
#include "UI/PLIO/ComPort/UnderPort.h"

#include <atomic>
#include <list>

namespace COMM {
// A forward declaration is enough because the class only keeps a pointer to the port. Code that
// calls through that pointer needs the full definition.
class ICommPort;
}

namespace TAVRIN {

class TavrinOLED;

// The boards, model collections, checker and input owner are value members, so they live exactly
// as long as this object, and pointers to them stay good until it is destroyed. Members are
// destroyed in reverse order of declaration, so moving a field also changes what may still be used
// during teardown.
class TavrinHUISystem : public HUISYSTEM::HUISystem,
                        public PLIO::IAbstractAppUpdater,
                        public PLIO::ICommPortWrapperObserver {
public:
    // The modes start at 1, so 0 names none of them.
    enum {
        OPMODE_NORMAL = 1,
        OPMODE_DIAG = 2,
        OPMODE_CALIBRATION = 3,
        OPMODE_UPDATE = 4,
        OPMODE_FADER_IQC = 5,
    };
    // Timer ids told apart by onTimer. Each has its own period below: 2000 ms for start-up, 10 ms
    // (100 ticks a second) for sync and 166 ms (about 6 a second) for the OLED.
    enum { TIMER_STARTUP = 0, TIMER_SYNC = 1, TIMER_OLED = 2 };
    static const unsigned int kStartupPeriodMs = 2000;
    static const unsigned int kSyncPeriodMs = 10;
    static const unsigned int kOledPeriodMs = 166;
    enum { SHORTCUT_HOME = 1, SHORTCUT_DIAG = 2 };
    enum { RUNMODE_UPDATE = 3 };

    // `services` may be null (no higher layer: the panel goes without).
    explicit TavrinHUISystem(ITavrinHUIServiceFactory* services);
    ~TavrinHUISystem() override;

    // The observer comes by reference but is kept as a pointer, so it has to outlive the
    // initialized period. That pointer also serves as the initialized mark.
    unsigned int initialize(HUISYSTEM::IHUIEventObserver& observer, HUISYSTEM::PanelTimerController* timerController);
    unsigned int finalize();
    // There is no separate flag: a set observer pointer is what counts as initialized, so clearing
    // or setting m_pObserver changes this answer too.
    bool isPanelInitialized() const { return m_pObserver != nullptr; }

    unsigned int run(unsigned int nowMs);
    // The form without a time does no work and reports 0. The overload above is the one that
    // receives the clock.
    unsigned int run() override { return 0; }
    unsigned int onTimer(unsigned int timerId, unsigned int count) override;
    unsigned int startupSequence();
    unsigned int onChangeRunMode(unsigned int mode);
    // The fixed unsigned type keeps these identifiers comparable with unsigned message ids without
    // sign conversion.
    enum : unsigned int { MSG_DIAG_REQUEST = 0x10000000u, MSG_DIAG_REPLY = 0x10000002u, MSG_DEBUG = 0x20000000u };
    static const int kDiagProductType = 9;
    unsigned int onReceiveMessage(const TMS::AbstractMessage& message);
    unsigned int buildHUIContents();
    // The contents read the tree through addresses of their own as well as
    // their slots: they go with the tree, and the next tree builds them
    // again.
    unsigned int releaseHUIContents();
    unsigned int prepareOLED();
    unsigned int checkShortCutOnBootTime();
    unsigned int onReceiveSubCPUEvent();
    unsigned int setProductType(bool force);

    // Firmware update of the boards from the panel image.
    enum { UPDATE_UNDECIDED = 0, UPDATE_PENDING = 1, UPDATE_FINISHED = 2, UPDATE_NOTHING = 3 };
    unsigned int onReceiveDevInitEvent();
    // The list carries plain pointers. The boards themselves are values in m_Boards, so nothing
    // may be deleted through it.
    unsigned int createUpdateTargetList(std::list<TavrinHUISubCPU*>& list);
    TavrinHUISubCPU* nextUpdateTarget(std::list<TavrinHUISubCPU*>& list);
    unsigned int notifySubCPUUpdateInfo();
    unsigned int subCPUUpdateOnTimer(unsigned int nowMs);
    unsigned int notifySubCPUUpdateProgress();
    unsigned int updateState() const { return m_UpdateState; }
    unsigned int updateBinarySize() const { return m_UpdateBinarySize; }
    // Hands out the member pointer itself, not a copy. Its length comes from updateBinarySize, and
    // the caller must not keep it beyond the life of the image.
    const unsigned char* updateImage() const { return m_pImage; }
    TavrinHUISubCPU* currentUpdateTarget() const { return m_pCurrentTarget; }
    bool isContentsAllowed() const { return m_ContentsAllowed; }
    // Power save and the calibration modes.
    enum { CALIB_FADER = 1, CALIB_FADER_IQC = 2, CALIB_CH_COLOR = 4 };
    // One progress number carries two separate ranges, so its value also tells which procedure is
    // running: 100 lies in the calibration range, 230 in the IQC range. The values 206 to 210
    // belong to neither.
    enum {
        PROGRESS_CALIB_START = 1,
        PROGRESS_CALIB_END = 205,
        PROGRESS_IQC_START = 211,
        PROGRESS_IQC_END = 250,
    };
    unsigned int onFaderCalibProgress(unsigned int progress);
    unsigned int onPowerSaveTimeChanged(unsigned short seconds);
    unsigned int onUserOperationDetected(unsigned int nowMs);
    unsigned int powerSaveTransition(unsigned int nowMs);
    unsigned int onChangePowerSaveMode(bool on);
    unsigned int onPowerSaveModeSettingChanged(const ModelFramework::IModelData* data);
    // Brightness from the bound parameters onto the boards.
    unsigned int update(bool forced, bool treeWide) override;
    unsigned int modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;
    enum {
        SLOT_FADER_CALIB = 0,
        SLOT_PANEL_BRIGHTNESS_0 = 1,
        SLOT_PANEL_BRIGHTNESS_1 = 2,
        SLOT_CH_COLOR_BRIGHTNESS_0 = 3,
        SLOT_CH_COLOR_BRIGHTNESS_1 = 4,
        SLOT_BRIGHTNESS_SELECT = 5,
        SLOT_PANEL_SEL_MODE = 6,
        SLOT_POWER_SAVING_TIME = 7,
    };
    unsigned int brightnessBank() const { return m_BrightnessBank; }
    unsigned short powerSaveSeconds() const { return m_PowerSaveSeconds; }

    // The parameter tree: 1 ready (model cores built, slots bound), 2 going.
    enum { MMS_READY = 1, MMS_RELEASING = 2 };
    unsigned int onChangeMMSStatus(unsigned int status);
    unsigned int buildModelCore();
    // Counterpart of buildModelCore. Contents hold addresses into the tree, so releaseHUIContents
    // has to come before the tree goes.
    unsigned int releaseModelCore();
    unsigned int onChangeMMSParam();
    unsigned int executeMMSParam();
    bool isModelCoreBuilt() const { return m_ModelCoreBuilt; }
    const ModelFramework::ModelCoreCollection& modelCores() const { return m_Models; }
    ModelFramework::ModelCore* modelCore(unsigned int index) const { return m_ModelCores.core(index); }
    bool isPowerSaveActive() const { return m_PowerSaveActive; }
    bool isPowerSaveEnabled() const { return m_PowerSaveEnabled; }
    unsigned int calibrationFlags() const { return m_CalibFlags; }
    // A board gets this long for an image of `size` bytes before its
    // update counts as failed.
    static unsigned int updateLimitMs(unsigned int size);
    unsigned int setVersion();
    unsigned int displaySubCPUVersion();

    unsigned int getConnectionPattern() const;
    // Returns the pattern kept earlier, while getConnectionPattern is a const query that leaves
    // this stored value alone. The two can therefore differ.
    unsigned int storedConnectionPattern() const { return m_ConnectionPattern; }
    bool isConnectionProper() const;
    // Static, so the result depends on the given pattern and not on the state of any panel object.
    static unsigned int modelOfPattern(unsigned int pattern);

    bool requestUpdatePanel(const PLIO::AbstractApp& app) override;
    bool requestUpdateElement(const PLIO::AbstractApp& app) override;
    unsigned int onUpdatePanelRequested() override;

    // The atomic load lets another thread poll the start-up state. The neighbouring getters read
    // plain members and give no such guarantee.
    unsigned int startupState() const { return m_StartupState.load(); }
    unsigned int operationMode() const { return m_OperationMode; }
    unsigned int runMode() const { return m_RunMode; }
    bool isRunning() const { return m_Running; }
    bool isContentsBuilt() const { return m_ContentsBuilt; }
    void setBootCheck(bool on) { m_BootCheck = on; }
    // The index goes straight into the array, so it must be below kHUIBoardCount.
    TavrinHUISubCPU& board(unsigned int index) { return m_Boards[index]; }
    TavrinOLED* oled() const { return m_pOLED; }
    ITavrinHUIServiceFactory* services() const { return m_pServices; }
    // The one service tool that holds the panel's inputs.
    TavrinHUIInputOwner& inputOwner() { return m_InputOwner; }
    const Expression::ExpressionCollection& expressions() const { return m_Expressions; }

    // The start-up counters are process-wide, as is the one panel.
    static void resetStartupCountersForTests();

private:
    unsigned int startCommunication();
    void loadUpdateImage();
    bool startTargetUpdate(unsigned int nowMs);
    void endUpdate(bool failed);
    void releaseServices();
    void bindParameterSlots();
    void bindPowerSavingTime();
    void onPanelSelMode(const ModelFramework::IModelData& data);
    // Being private, this template is only instantiated from member code, so its body can stay in
    // the source file that uses it. The step is passed by value: results it gathers must go out
    // through references or pointers.
    template <typename Step>
    void forSixBoards(Step step);

    // Declared first, so it is constructed before the other members and destroyed after them.
    HUISYSTEM::PNLMutex m_Mutex;
    ITavrinHUIServiceFactory* m_pServices;
    HUISYSTEM::IHUIEventObserver* m_pObserver;
    bool m_Running;
    TavrinHUISubCPU m_Boards[kHUIBoardCount];
    COMM::ICommPort* m_pPort;
    PLIO::CommPortWrapperForUnderPort* m_pRouter;
    unsigned int m_ConnectionPattern;
    HUISYSTEM::AppSwitchElement* m_pFootSwElement;
    ITavrinHUIFootSw* m_pFootSw;
    ModelFramework::ModelCoreCollection m_Models;
    Expression::ExpressionCollection m_Expressions;
    unsigned int m_OperationMode;
    HUISYSTEM::ISwitchElement* m_ShortCuts[6];
    ITavrinHUIDiagnostics* m_pDiag;
    ITavrinHUIDebug* m_pDebug;
    ITavrinHUICalibrationService* m_pCalibration;
    ITavrinHUICalibrationService* m_pFaderIQC;
    ITavrinHUICalibrationService* m_pChColor;
    TavrinOLED* m_pOLED;
    // Eight bits wide, so 255 is followed by 0. At one count per 10 ms a full round would take
    // 2.56 s.
    unsigned char m_SyncCounter;
    HUISYSTEM::PanelTimerController* m_pTimerController;
    TavrinHUIPLIOChecker m_Checker;
    TavrinHUIPLIOPacketMaker m_PacketMaker;
    bool m_ContentsBuilt;
    unsigned int m_RunMode;
    ITavrinHUIPanelEventForGUI* m_pEventForGUI;
    std::atomic<unsigned int> m_StartupState;  // read by the tests from another thread
    bool m_BootCheck;
    bool m_PrevFootSw;
    TavrinFirmwareHolder m_Firmware;
    unsigned char* m_pImage;
    unsigned int m_UpdateBinarySize;
    std::list<TavrinHUISubCPU*> m_Targets;
    TavrinHUISubCPU* m_pCurrentTarget;
    unsigned int m_NumOfUpdateCPUs;
    unsigned int m_UpdateState;
    // Elapsed time is nowMs minus this value. Unsigned subtraction stays right when a 32-bit clock
    // wraps: from 0xFFFFFFF0 to 0x10 gives 32 ms.
    unsigned int m_TargetStartedAt;
    bool m_ContentsAllowed;
    unsigned int m_PrevOperationMode;
    // The CALIB_ values are separate bits and can be combined: fader plus channel colour is 1 | 4
    // = 5. Test single bits rather than comparing the whole value.
    unsigned int m_CalibFlags;
    bool m_PowerSaveEnabled;
    bool m_PowerSaveActive;
    // Zero is a valid clock reading, so m_LastOperationMs alone cannot show whether it holds a
    // real time.
    bool m_PowerSaveClockStarted;
    unsigned int m_LastOperationMs;
    // In seconds, whereas the clock is in milliseconds, so a comparison needs a factor of 1000.
    // The largest value, 65535, becomes 65,535,000 ms and still fits in 32 bits.
    unsigned short m_PowerSaveSeconds;
    TavrinFacadeCollection m_Facades;
    // Declared after m_Models, so it is destroyed first. The collection must not reach for its
    // installed cores during its own destruction.
    TavrinModelCores m_ModelCores;  // installed in m_Models
    bool m_ModelCoreBuilt;
    unsigned char m_BrightnessBank;
    TavrinHUIInputOwner m_InputOwner;
};

}  // namespace TAVRIN

#endif
