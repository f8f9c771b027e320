// The motor faders' calibration in the factory or in service: the A/D
// survey of the position sensors at four points, then aging, the search of
// each motor's minimum drive power per direction and the equalisation of
// the faders' speeds. The console's calibration page drives it through the
// progress parameter; the results live in the Calibration parameters and
// are given back to the faders at start-up. While it runs it holds the
// panel's keys and faders: the Sel keys choose the faders, a few master
// keys print dumps, the Cue and On LEDs show the results.
#ifndef TAVRINHUI_DIAGNOSTICS_TAVRINHUICALIBRATION_H
#define TAVRINHUI_DIAGNOSTICS_TAVRINHUICALIBRATION_H

#include "Expression/ColorFormat.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataCollection.h"
#include "TavrinHUI/Diagnostics/TavrinHUIFaderDrive.h"
#include "TavrinHUI/PanelSystem/TavrinHUIServices.h"
#include "UI/HUISystem/hui_Element.h"
#include "UI/HUISystem/hui_HUIObject.h"

#include <vector>

namespace TAVRIN {

class TavrinHUISubCPU;

// Stop events.
enum CalibrationEventID : unsigned int {
    // Ends the A/D survey without leaving the phase.
    CALIB_EVENT_AD_END = 112,
    // Marks every fader as failed but keeps the phase, so CALIB_EVENT_END has to follow to return
    // to idle.
    CALIB_EVENT_ABANDON = 113,
    // Stops the timer and returns to phase 0. The strip LEDs go dark unless the page is closing
    // with 205.
    CALIB_EVENT_END = 114,
};

// What the dump prints.
enum FADER_CALIB_PHASE : unsigned int {
    FADER_CALIB_PHASE_NONE = 0,
    FADER_CALIB_PHASE_AD = 2,
    FADER_CALIB_PHASE_MOTOR = 3,
};

// One object serves as the panel's service, the observer of the keys and faders, and the observer
// of the progress parameter. The methods share their state through members and expect to be called
// one after the other: nothing here locks. Between runs the record lists are empty, so code that
// uses them has to check the index or the size.
class TavrinHUICalibration : public HUISYSTEM::HUIObject,
                             public HUISYSTEM::IHUIElementObserver,
                             public ITavrinHUICalibrationService,
                             public TavrinHUIFaderDrive {
public:
    // The master plus four boards of eight strips, whatever the model; strips on absent boards
    // keep a record but are not in use.
    static const unsigned int kFaderCount = 33;
    static const unsigned int kCalibItemCount = 11;
    // Passed in place of a fader index to address the whole set, so it must stay outside 0 to 32.
    static const unsigned int kAllFaders = 0xFFFFFFFFu;
    // Also larger than 20, which takes start(2) past its aging branches and on to those chosen by
    // the motor state.
    static const unsigned int kSearching = 0xFFFFFFFFu;  // m_agingCount once the search has begun
    // The top bit alone marks a failure; setFaderCalibProgress tests the same bit in the model's
    // results.
    static constexpr unsigned int kFail = 0x80000000u;
    // Progress values above 8 bits are no command.
    static const unsigned int kProgressLimit = 255;

    // The numbers select the stored parameter of a fader, so changing one would make existing data
    // be read as something else.
    enum CalibItem {
        ITEM_FACTORY_CALIB = 0,
        ITEM_SELECTED = 1,
        ITEM_UP_DUTY = 2,
        ITEM_DOWN_DUTY = 3,
        ITEM_UP_MAX_DUTY = 4,
        ITEM_DOWN_MAX_DUTY = 5,
        // First of four items in a row, 6 to 9, one for each survey point; that is why the next
        // name begins at 10.
        ITEM_POSITION1 = 6,
        ITEM_IS_NG = 10,
    };
    // Kept separately for the two directions. Running is 0, so a cleared record starts there. A
    // fader excluded in either direction is left out of the standby moves.
    enum SearchState { SEARCH_RUNNING = 0, SEARCH_FINISHED = 1, SEARCH_STALLED = 2, SEARCH_FAILED = 3,
                       SEARCH_EXCLUDED = 5 };
    // The numbers do not follow the course of a run: the search (3) is accepted together with the
    // standby before it (1), and the measurement comes last.
    enum MotorState { MOTOR_NONE = 0, MOTOR_STANDBY_DOWN = 1, MOTOR_AD = 2, MOTOR_SEARCH = 3,
                      MOTOR_STANDBY_MEASURE = 4, MOTOR_MEASURE = 5 };
    // Bits of Status::faderStatus, which can be set together. The standby move overwrites the
    // whole word with FADER_ARRIVED, dropping older reports.
    enum FaderStatusBit : unsigned short { FADER_ARRIVED = 0x10, FADER_ARRIVED_ALT = 0x08, FADER_MOVE_TIME = 0x20,
                                           FADER_STALL = 0x80 };

    // The name is a borrowed pointer and must refer to a text that lives as long as the entry,
    // such as a literal or a switch table.
    struct tagSwitchEvent_t {
        const char* name;
        bool selected;
    };
    // Everything known about one fader during a run. clearFaderStatus resets it to all zeros, so
    // zero must mean "not yet done" for any field added here, and a field that should survive a
    // new pass has to be copied there by hand.
    struct Status {
        bool newFaderApp;
        bool factoryCalib;
        bool retry;
        // The last position ordered, not the one reached; an equal new order is not sent again.
        int targetPosition;
        unsigned short faderStatus;
        unsigned short adSurvey[4];
        unsigned short duty[2];
        unsigned short stallCount[2];
        // Indexed by m_direction, which must therefore be 0 or 1.
        int searchState[2];
        bool adOK;
        bool motorOK;
        // Null when the panel has no such fader; the standby moves skip such a record.
        HUISYSTEM::IFaderElement* element;
        unsigned int moveTimeMs[2];
        unsigned short maxDuty[2];
        unsigned int driveTicks;
        unsigned char agingHits;
        // Overrules the other results: a fader with this mark does not count as successful even if
        // adOK and motorOK are set.
        bool agingNG;
    };
    struct tagElementState_t {
        const char* board;
        int switchIndex;
        int channel;
    };
    // A single handler slot serves all timed steps, so setting a new one replaces the step that
    // was waiting.
    typedef unsigned int (TavrinHUICalibration::*TimerHandler)();

    // The four survey points as fractions of the travel.
    static const float kSurveyPoints[4];
    static unsigned short surveyPosition(unsigned int point);

    TavrinHUICalibration();
    ~TavrinHUICalibration() override;
    // A copy would release the progress parameter a second time in its destructor and would not be
    // registered as an observer itself.
    TavrinHUICalibration(const TavrinHUICalibration&) = delete;
    TavrinHUICalibration& operator=(const TavrinHUICalibration&) = delete;

    // The panel system's service interface.
    unsigned int setSubCPU(TavrinHUISubCPU& board) override { return setSubCPU(&board); }
    unsigned int setCurrentHUIObject(HUISYSTEM::HUIObject& object) override { return setCurrentHUIObject(&object); }
    unsigned int setupCalibrationData() override;
    unsigned int exec(unsigned int id, unsigned int argument) override { return calibrationExec(id, argument); }
    // Declaring this overload hides the base class's onTimer, which the using line below makes
    // visible again.
    unsigned int onTimer(unsigned int nowMs) override { return onCalibTimer(nowMs); }
    using HUISYSTEM::HUIObject::onTimer;

    unsigned int setSubCPU(TavrinHUISubCPU* board);
    TavrinHUISubCPU* findSubCPU(const char* name) const;
    unsigned int setCurrentHUIObject(HUISYSTEM::HUIObject* object);
    // With true it always returns 0. With false a non-zero result means that no run has started,
    // for instance because another tool holds the panel.
    unsigned int initialize(bool wakeUp);
    unsigned int finalize(bool wakeUp);
    // Ids other than 123 and 124 do nothing and return 0. The second argument is not used.
    unsigned int calibrationExec(unsigned int id, unsigned int argument);
    // Must be called regularly, because no timed step happens without it. Returns kFail until a
    // first handler has been set.
    unsigned int onCalibTimer(unsigned int nowMs);
    unsigned int setParameterNameFaderCalibProgress();

    // HUIObject.
    unsigned int dataChanged(const ModelFramework::IModelData& data, unsigned int kind) override;
    bool evaluateParameterAddress(const HUISYSTEM::HUIObject& requester, HUISYSTEM::HUIString& address) const override;
    unsigned int modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;
    // Passes the call on to the base class. The override keeps this form visible beside the
    // single-value dataChanged, which would otherwise hide it.
    unsigned int dataChanged(const ModelFramework::IModelDataCollection& collection, const unsigned int* address,
                             size_t count, unsigned int kind) override;
    unsigned int elementStateChanged(HUISYSTEM::IHUIElement& element) override;

    // The controller.
    unsigned int start(unsigned int phase);
    unsigned int stop(unsigned int event);
    unsigned int enter();
    unsigned int enterRestart();
    unsigned int clearFaderStatus();
    // Acts on selected faders that have an element. Bit 1 is added to the given mode for each
    // order.
    unsigned int moveStandbyPositionAllFader(int position, unsigned char mode);
    // Keeps the low 8 bits in the member but writes the full value to the parameter.
    unsigned int setFaderCalibProgress(unsigned int value);
    unsigned int executionFaderCalibration();
    unsigned int getPanelCpuIndex() const;
    unsigned int setTimerInfo(unsigned int intervalMs, TimerHandler handler);
    unsigned int startTimer();
    unsigned int stopTimer();

    // A/D calibration.
    unsigned int adCalibration();
    unsigned int updateStatusForADCalib(HUISYSTEM::IHUIElement& element, const tagElementState_t& state);

    // Motor calibration.
    unsigned int setIndividualParameters(unsigned char type, bool initDuty, unsigned int index);
    unsigned int setIndividualParametersCollection(unsigned char type, unsigned int index);
    unsigned int setIndividualParametersPostCalib();
    unsigned int setFinishIndividualParameters();
    unsigned int agingFader(bool first);
    unsigned int motorCalibration(bool first);
    unsigned int moveFaderForMinuteness(bool force);
    unsigned int isSuccessMotorCalibrationFader(unsigned int& finished);
    unsigned int setMotorCalibrationPosAndTimer(int direction, int position, int motorState, unsigned int intervalMs,
                                                unsigned char type, TimerHandler handler);
    unsigned int updateMotorCalibProgress();
    unsigned int motorCalibrationPostProcess(bool first);
    bool collectionFaderMeasSpeed();
    static unsigned int getDefaultDriveTimeoutInterval(unsigned int& ticks, bool newFormat);
    unsigned int updateStatusForMotorCalib(HUISYSTEM::IHUIElement& element, const tagElementState_t& state);
    unsigned int updateStausForFaderMeasSpeed(HUISYSTEM::IHUIElement& element, const tagElementState_t& state);
    bool isRetryMotorCalibrationFader(unsigned int& state) const;
    unsigned int clearFaderMoveStatus(unsigned int index);
    unsigned int agingTimer();
    unsigned int motorCalibratingTimer();
    unsigned int moveStandbyPositionPollingTimer();
    unsigned int collectionMeasTimer();

    // Calibration data in the tree.
    unsigned int setFaderCalibAddressList();
    unsigned int setFaderCalibrationInfoMMS(unsigned int index, unsigned int item, unsigned int value);
    unsigned int getFaderCalibrationInfoMMS(unsigned int index, unsigned int item, JVariant& value);
    unsigned int readFaderCalibInfoMMS();
    unsigned int reflectionADCalibData();
    unsigned int setStartUpIndividualParameters();
    unsigned int restorFaderCalibrationData();
    unsigned int apply();
    unsigned int applyDefault();
    unsigned int updateResult();
    unsigned int setMinPowtoMMS(unsigned short upDuty, unsigned short downDuty, unsigned int index);
    unsigned int setMaxPowtoMMS(unsigned short upMax, unsigned short downMax, unsigned int index);
    unsigned int clearFactory();
    static unsigned int getPwmDutyDefaultValue(unsigned short& upMin, unsigned short& downMin, unsigned short& upMax,
                                               unsigned short& downMax, bool newFormat);
    unsigned int dumpCalibInfoMMS();
    unsigned int dump(unsigned int kind);

    // Panel inputs and indicators.
    unsigned int registElementObserver(HUISYSTEM::IHUIElementObserver& observer);
    unsigned int unregistElementObserver(HUISYSTEM::IHUIElementObserver& observer);
    unsigned int secondObserverManage(HUISYSTEM::IHUIElementObserver& observer, int registerFlag);
    HUISYSTEM::ISwitchElement* findSwitchElement(HUISYSTEM::IHUIElement& element, tagElementState_t& state) const;
    HUISYSTEM::IFaderElement* findFaderElement(HUISYSTEM::IHUIElement& element, tagElementState_t& state) const;
    static HUISYSTEM::IFaderElement* getFaderElement(const char* name);
    unsigned int selectChStrip(HUISYSTEM::ISwitchElement& key, const tagElementState_t& state);
    unsigned int dbgOperateCalibration(HUISYSTEM::ISwitchElement& key, int index);
    unsigned int changeFaderChStripStatus(HUISYSTEM::IHUIElement& element, const tagElementState_t& state);
    unsigned int indivLedColor(const char* name, const Expression::ColorFormat& colour);
    unsigned int indivLedBlink(const char* name, const Expression::ColorFormat& colour);
    unsigned int setSelSwitchLed(const char* name, unsigned int board, bool on);
    unsigned int setFaderCalibrationResultLed(unsigned int index, bool on, unsigned int which);
    unsigned int setFaderCalibrationResultLedBlink(unsigned int index, bool on, unsigned int which);
    unsigned int allLedOff();
    unsigned int setChStripLedOff();

    // Where a fader record sits: board 0 is "PNCOM", 1 to 4 the fader boards.
    static unsigned int boardOfFader(unsigned int index) { return index == 0 ? 0 : (index - 1) / 8 + 1; }
    // The master and the first strip of a board share channel 0, so a channel means something just
    // together with its board: fader 9 is board 2, channel 0.
    static unsigned int channelOfFader(unsigned int index) { return index == 0 ? 0 : (index - 1) % 8; }
    // The master is in use on every model; an index of 33 or more is not.
    bool isFaderInUse(unsigned int index) const;
    // The parameter index of a fader record (0 the master); false for a
    // board that is not in use.
    bool calibIndexOf(unsigned int index, unsigned int& calibIndex) const;
    unsigned int libraryIndexOf(unsigned int index) const;

    // State, for the panel's tests and dumps.
    int phase() const { return m_phase; }
    int motorState() const { return m_motorState; }
    int adStep() const { return m_adStep; }
    int direction() const { return m_direction; }
    unsigned int agingCount() const { return m_agingCount; }
    unsigned int measureCount() const { return m_measureCount; }
    unsigned int progress() const { return m_progress; }
    bool isMotorOnly() const { return m_motorOnly; }
    bool isApplied() const { return m_applied; }
    int resultState() const { return m_resultState; }
    int selectedCount() const { return m_selectedCount; }
    int finishedCount() const { return m_finishedCount; }
    bool isTimerRunning() const { return m_timerRunning; }
    unsigned int timerIntervalMs() const { return m_timerIntervalMs; }
    // Refers to the live list, which buildFaderStatus refills and finalize empties, so references
    // to its elements must not be kept across either.
    const std::vector<Status>& faderStatus() const { return m_faderStatus; }
    std::vector<Status>& faderStatusForTests() { return m_faderStatus; }
    const std::vector<tagSwitchEvent_t>& selSwitches() const { return m_selSwitches; }
    const std::vector<tagSwitchEvent_t>& operatorSwitches() const { return m_operatorSwitches; }
    bool holdsPanelInputs() const { return m_holdsInputs; }

private:
    unsigned int initializeCalibExec();
    unsigned int initializeWakeUp();
    unsigned int setModelDataCollection(ModelFramework::IModelDataCollection* collection);
    void buildFaderStatus();
    bool isSelected(unsigned int index) const;
    bool succeeded(const Status& s) const;
    // The returned pointer is stored in m_operatorSwitches and has to stay valid for the whole
    // run.
    const char* operatorKeyName(unsigned int index) const;
    Status* statusOf(HUISYSTEM::IHUIElement& element);
    unsigned int itemAddress(unsigned int index, unsigned int item, const char* caller,
                             MMSFUNC::MMSAddress& address) const;
    unsigned int writeItem(unsigned int index, unsigned int item, unsigned int value);
    bool readItem(unsigned int calibIndex, unsigned int item, unsigned int& value);
    bool storedPowersFit(unsigned int calibIndex);
    // Taking the array by reference makes the compiler insist on exactly four values, one for each
    // survey point.
    void readStoredSurvey(unsigned int calibIndex, Status& s, unsigned int (&stored)[4]);
    unsigned int driveTimeoutTicks(const Status& s) const;
    void sendRecord(Status& s, unsigned char* record);
    // Working copies of a set pair: [0] the old format, [1] the new.
    static void copySetPair(const unsigned char* oldSet, const unsigned char* newSet,
                            unsigned char (&copies)[2][kIndivParamSize]);

    // 0 is idle, 1 the A/D survey and 2 the motor pass; commands from the page are told apart in
    // phase 0.
    int m_phase;
    int m_motorState;
    // -1 until the survey has taken its first step; the end of the survey sets it to 0.
    int m_adStep;
    int m_direction;
    // Counts aging moves up to 20 and then jumps to kSearching, so it shows both the progress of
    // aging and whether the search has begun.
    unsigned int m_agingCount;
    int m_agingToggle;
    unsigned int m_measureCount;
    // Cleared with the fader records. While it is false, closing the page sends the stored
    // calibration back to the faders.
    bool m_applied;
    bool m_measureDone[2];
    unsigned int m_timerStartMs;
    // Read by start(2) as well, to see whether the pause before the search has been taken.
    unsigned int m_timerIntervalMs;
    bool m_timerRunning;
    TimerHandler m_timerHandler;
    // Runs parallel to m_faderStatus: the same index means the same fader, so both must be built
    // with all 33 entries.
    std::vector<tagSwitchEvent_t> m_selSwitches;
    std::vector<tagSwitchEvent_t> m_operatorSwitches;
    std::vector<Status> m_faderStatus;
    std::vector<MMSFUNC::MMSAddress> m_calibAddress;
    HUISYSTEM::HUIObject* m_currentObject;
    ModelFramework::IModelDataCollection* m_modelDataCollection;
    // Held from the opening of a run until finalize, which unregisters, releases and clears it.
    // Null means that progress is kept in the member alone.
    ModelFramework::IModelData* m_progressData;
    // The last command received or report sent, whichever came later; dataChanged needs it to
    // interpret the next value.
    unsigned char m_progress;
    int m_selectedCount;
    int m_finishedCount;
    // Stays set through a restart with 2 and is cleared when a run is opened anew.
    bool m_motorOnly;
    // 0 after an entry and 2 once the motor pass has begun; it decides how the next restart treats
    // the stored values.
    int m_resultState;
    // Borrowed pointers: the boards must still exist when a run is closed, even from the
    // destructor, as they are then told to leave the service mode.
    std::vector<TavrinHUISubCPU*> m_subCPUs;
    bool m_holdsInputs;
    bool m_filtersCleared;
};

}  // namespace TAVRIN

#endif
