// The incoming quality check of the motor faders of the board "PNFD8_4":
// ages the selected faders, measures one drive up and one down under fixed
// drive parameters, judges each fader and shows the verdict on the board's
// keys and in the parameter tree. Driven by the progress parameter that the
// self-diagnosis page writes; everything runs on the panel thread.
#ifndef TAVRINHUI_DIAGNOSTICS_TAVRINHUIFADERIQC_H
#define TAVRINHUI_DIAGNOSTICS_TAVRINHUIFADERIQC_H

#include "Expression/ColorFormat.h"
#include "FileCache/IniFile.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinHUI/Diagnostics/TavrinHUIFaderIQCSettings.h"
#include "TavrinHUI/PanelSystem/TavrinHUIServices.h"
#include "UI/HUISystem/hui_Element.h"
#include "UI/HUISystem/hui_HUIObject.h"
#include "UI/HUISystem/hui_HUIString.h"
#include "jlib/JVariant.h"

#include <string>
#include <vector>

namespace ModelFramework {
class IModelData;
class IModelDataCollection;
}  // namespace ModelFramework

namespace TAVRIN {

class TavrinHUISubCPU;

// Selects the per-fader record to load: the default one for aging, parking and the recovery pause,
// the other one for the two measured drives.
enum VFADER_INDIVIDUAL_PARAM_TYPE {
    VFADER_INDIVIDUAL_PARAM_IQC_DEFAULT = 0,
    VFADER_INDIVIDUAL_PARAM_IQC = 1,
};

// STOP ends the timer and the LEDs but leaves m_state as it is; what FINISH does depends on
// whether m_progress is PROGRESS_LEAVE.
enum VFaderIQCEventID {
    VFADER_IQC_EVENT_STOP = 122,
    VFADER_IQC_EVENT_FINISH = 123,
};

// One object is the observer of keys and faders, the timer client and the calibration service at
// once, and m_state decides what a report or a timer tick means to it. A run with aging passes
// through AGING, WAITING and MEASURING and ends in IDLE; with an aging count of 0 it begins at
// MEASURING. Select keys are accepted in IDLE only.
class TavrinHUIFaderIQC : public HUISYSTEM::HUIObject,
                          public HUISYSTEM::IHUIElementObserver,
                          public ITavrinHUICalibrationService {
public:
    static const unsigned int kFaders = 8;
    // Zero-based, so 3 stands for the fourth prefix, "PNFD8_4/", in the table of selectChStrip().
    static const unsigned int kBoardIndex = 3;
    static const unsigned int kAllFaders = 0xFFFFFFFFu;
    static const unsigned int kCommonWords = 19;
    static const unsigned int kCommonBytes = kCommonWords * 2;
    static const unsigned int kIndivBytes = 23;
    static const unsigned char kResultWriter = 97;

    // Commands of the panel system.
    enum { EXEC_ENTER = 125, EXEC_LEAVE = 126 };
    // Progress codes.
    enum : unsigned char {
        // ENTER ends a run in hand before it prepares the board, READY prepares the board without
        // that step; both select all faders again.
        PROGRESS_ENTER = 211,
        PROGRESS_READY = 212,
        PROGRESS_START = 213,
        PROGRESS_AGING = 214,
        // Written when the last aging cycle is complete and the rest before the measurement
        // begins.
        PROGRESS_POST_AGING = 215,
        PROGRESS_MEASURING = 220,
        PROGRESS_FINISHED = 230,
        PROGRESS_LEAVE = 250,
    };
    // Phases of a run.
    enum { STATE_IDLE = 0, STATE_WAITING = 1, STATE_AGING = 2, STATE_MEASURING = 3 };
    // Positions of a run on the fader scale.
    enum : int {
        POSITION_PARK = 10,
        // Aging swings between 1003 and 20. The measured up drive also aims at 1003, but the
        // measured down drive goes to 0.
        POSITION_AGING_UP = 1003,
        POSITION_AGING_DOWN = 20,
        POSITION_RECOVERY = 1015,
    };
    // Report flags of a fader.
    enum : unsigned short {
        // A report can carry several bits. During the measurement they are tested in the order
        // arrived, failed, stall, other, so 0x18 counts as arrived.
        STATUS_POSITION = 0x01,
        STATUS_FAILED = 0x08,
        STATUS_ARRIVED = 0x10,
        STATUS_MOVE_TIME = 0x20,
        // Counted per direction without giving a verdict, so a fader that reports nothing else
        // runs into the drive timeout and fails.
        STATUS_STALL = 0x80,
        STATUS_OTHER = 0x100,
    };
    // Verdicts of a measured drive.
    enum { JUDGE_NONE = 0, JUDGE_REACHED = 1, JUDGE_FAILED = 2, JUDGE_OTHER = 4 };

    // The entry at index i belongs to the Status at index i, so both vectors must have the same
    // length and order. A fader whose entry is not selected is neither aged nor judged.
    struct tagSwitchEvent_t {
        const char* switchName;
        bool selected;
    };
    // The two-element arrays are indexed by direction, 0 for up and 1 for down. A reset assigns
    // Status(), which zeroes the whole record, so faderElement has to be saved and put back around
    // it.
    struct Status {
        int targetPosition;
        unsigned short lastStatus;
        unsigned short bit80Count[2];
        // JUDGE_NONE means that no verdict has come yet; it turns into JUDGE_FAILED when the drive
        // timeout expires. A later report of the same drive overwrites an earlier verdict.
        int judgement[2];
        // May be null: aging and the report handlers pass over such a record.
        HUISYSTEM::IFaderElement* faderElement;
        int moveTime[2];
        // Stays set for the rest of the run once a step has failed, and keeps the fader selected
        // and its key lit at the end.
        bool isNG;
        // Adds up over all strokes of the aging, not only over consecutive ones; the third hit
        // excludes the fader.
        unsigned char nearTargetCount;
        // An excluded fader gets no more aging moves, and the measurement does not wait for its
        // answer.
        bool excluded;
    };
    // The index is zero-based, so "Fader1" gives 0. Callers preset null and -1, and these values
    // stay when no element matches.
    struct tagElementState_t {
        const char* boardPrefix;
        int index;
    };
    // Handlers take no arguments, so they learn from m_state, m_agingPhase and m_timerInterval
    // which step has just ended.
    typedef unsigned int (TavrinHUIFaderIQC::*TimerHandler)();

    // Common drive parameter sets (19 words).
    static const unsigned short commonParameter_Default0[kCommonWords];
    static const unsigned short commonParameter_IQC0[kCommonWords];
    static const unsigned short commonParameter_Default1[kCommonWords];
    static const unsigned short commonParameter_IQC1[kCommonWords];

    TavrinHUIFaderIQC();
    ~TavrinHUIFaderIQC() override;

    // The panel system's service shape.
    unsigned int setSubCPU(TavrinHUISubCPU& board) override { return setSubCPU(&board); }
    unsigned int setCurrentHUIObject(HUISYSTEM::HUIObject& object) override { return setCurrentHUIObject(&object); }
    unsigned int setupCalibrationData() override { return 0; }
    unsigned int exec(unsigned int id, unsigned int argument) override
    {
        return VFaderIQCExec(static_cast<int>(id), argument);
    }
    // Declaring onTimer here hides the overloads inherited from HUIObject; the using-declaration
    // that follows makes them visible again. The same holds for dataChanged.
    unsigned int onTimer(unsigned int nowMs) override { return onVFaderIQCTimer(nowMs); }
    using HUISYSTEM::HUIObject::onTimer;

    unsigned int setSubCPU(TavrinHUISubCPU* board);
    unsigned int setCurrentHUIObject(HUISYSTEM::HUIObject* object);
    unsigned int VFaderIQCExec(int command, unsigned int unused);
    unsigned int initialize();
    unsigned int finalize();
    unsigned int onVFaderIQCTimer(unsigned int nowMs);
    unsigned int dataChanged(const ModelFramework::IModelData& data, unsigned int kind) override;
    using HUISYSTEM::HUIObject::dataChanged;
    unsigned int elementStateChanged(HUISYSTEM::IHUIElement& element) override;

    // Timer.
    unsigned int setTimerInfo(unsigned int interval, bool oneShot, TimerHandler handler);
    unsigned int startTimer();
    // Must leave m_timerInterval alone, because start() stops the timer first and then reads the
    // interval to see whether the rest after aging is over.
    unsigned int stopTimer();

    // Parameters.
    unsigned int setModelDataCollection(ModelFramework::IModelDataCollection* collection);
    static unsigned int createTargetAddress(std::string& out, unsigned int fader);
    unsigned int setVFaderIQCAddressList();
    unsigned int setVFaderIQCInfoMMS(unsigned int fader, unsigned int kind, const JVariant& value);
    unsigned int getVFaderIQCInfoMMS(unsigned int fader, unsigned int kind, JVariant& out);
    unsigned int setFaderCalibProgress(unsigned char code);
    unsigned int setMotorDriveDuty(unsigned char duty);
    unsigned int setResultToMMS();

    // Panel elements and LEDs.
    static HUISYSTEM::IFaderElement* getFaderElement(const HUISYSTEM::HUIString& name);
    unsigned int registElementObserver(HUISYSTEM::IHUIElementObserver* observer);
    unsigned int unregistElementObserver(HUISYSTEM::IHUIElementObserver* observer);
    unsigned int secondObserverManage(HUISYSTEM::IHUIElementObserver* observer, unsigned char mode);
    static unsigned int elementSecondObserver(const HUISYSTEM::HUIString& name,
                                              HUISYSTEM::IHUIElementObserver* observer, unsigned char mode);
    static unsigned int indivLedColor(const HUISYSTEM::HUIString& name, const Expression::ColorFormat& colour);
    static unsigned int indivLedBlink(const HUISYSTEM::HUIString& name, const Expression::ColorFormat& colour);
    static unsigned int setSelSwitchLed(const char* keyName, unsigned char boardIndex, bool on);
    // The run passes channels 25 to 32 for the eight faders; direction 0 shows the up verdict and
    // 1 the down verdict.
    static unsigned int setVFaderIQCCheckResultLed(unsigned int channel, bool on, int direction);
    static unsigned int setVFaderIQCCheckResultLedBlink(unsigned int channel, bool on, int direction);
    static unsigned int allLedOff();

    // Drive parameters.
    unsigned int initComParam();
    const unsigned short* getComParam(unsigned char selector) const;
    const unsigned char* getIndivParam(unsigned char selector) const;
    unsigned int getConstPow(const unsigned char* set, unsigned char direction, unsigned char* out) const;
    unsigned int getMinPow(const unsigned char* set, unsigned char direction, unsigned char* out) const;
    unsigned int getMaxPow(const unsigned char* set, unsigned char direction, unsigned char* out) const;
    unsigned int setConstPow(unsigned char* set, unsigned char direction, unsigned short value) const;
    unsigned int setMinPow(unsigned char* set, unsigned char direction, unsigned short value) const;
    unsigned int setMaxPow(unsigned char* set, unsigned char direction, unsigned short value) const;
    unsigned int setHoldPow(unsigned char* set, unsigned char direction, unsigned short value) const;
    unsigned int getMaxSpeed(const unsigned short* set, unsigned short* out) const;
    static unsigned char convertDutyToValue(unsigned char duty) { return faderIQCDutyToValue(duty); }
    static unsigned char convertValueToDuty(unsigned char value) { return faderIQCValueToDuty(value); }
    // The run passes kind 0 with a speed for aging and for the approach to the start position, and
    // kind 1 with the drive timeout for the measured drives.
    unsigned int setCommonParameters(unsigned int kind, unsigned short value, bool fromCurrent);
    unsigned int setIndividualParameters(VFADER_INDIVIDUAL_PARAM_TYPE type, unsigned int fader, bool all);
    unsigned int moveStandbyPositionAllFader(int position, unsigned char mode);

    // The sequence of a run.
    unsigned int executionVFaderIQCCheck();
    unsigned int enter();
    unsigned int clearFaderStatus();
    unsigned int start();
    unsigned int agingVFader(bool first);
    unsigned int agingTimer();
    unsigned int standbyMeasTimer();
    unsigned int collectionMeasTimer();
    unsigned int measurmentVFader(bool first);
    // Sets failed to true but never to false, so the caller has to pass it in as false.
    unsigned int judgementMoveStatus(unsigned char direction, bool& failed);
    unsigned int stop(VFaderIQCEventID event);
    unsigned int setChStripSelLedOff();
    HUISYSTEM::ISwitchElement* findSwitchElement(HUISYSTEM::IHUIElement& element, tagElementState_t* state) const;
    HUISYSTEM::IFaderElement* findFaderElement(HUISYSTEM::IHUIElement& element, tagElementState_t* state) const;
    unsigned int selectChStrip(HUISYSTEM::ISwitchElement* key, tagElementState_t* state);
    unsigned int changeFaderChStripStatus(HUISYSTEM::IFaderElement* fader, tagElementState_t* state);
    unsigned int updateStatusForMeasVFader(HUISYSTEM::IFaderElement* fader, tagElementState_t* state);
    unsigned int updateStausForFaderMeasSpeed(HUISYSTEM::IFaderElement* fader, tagElementState_t* state);

    // For the panel's tests and the pages.
    int state() const { return m_state; }
    int direction() const { return m_direction; }
    int agingCycle() const { return m_agingCycle; }
    int measureCount() const { return m_measureCount; }
    unsigned char progress() const { return m_progress; }
    unsigned char prevProgress() const { return m_prevProgress; }
    bool isBound() const { return m_bound; }
    bool isTimerRunning() const { return m_timerRunning; }
    unsigned int timerInterval() const { return m_timerInterval; }
    TimerHandler timerHandler() const { return m_timerHandler; }
    unsigned short driveDuty() const { return m_driveDuty; }
    unsigned short maxSpeed() const { return m_maxSpeed; }
    unsigned short maxDutyValue() const { return m_maxDutyValue; }
    unsigned int agingCount() const { return m_agingCount; }
    unsigned int driveTimeout() const { return m_driveTimeout; }
    unsigned int agingInterval() const { return m_agingInterval; }
    unsigned short startPosition() const { return m_startPosition; }
    unsigned int postAgingTime() const { return m_postAgingTime; }
    const std::vector<tagSwitchEvent_t>& switchEvents() const { return m_switchEvents; }
    const std::vector<Status>& faderStatus() const { return m_status; }
    const unsigned short* comParam() const { return m_comParam; }

private:
    bool isNewFormat() const;
    // The phase, the timer record and the run's counters as after
    // construction: nothing of a run left for the next entry.
    void resetRun();
    // Every entry starts afresh: a run in hand ends, its verdicts go, and
    // a board it drove gets the inspection's default sets back.
    void endRunForEntry();
    // The default common set and the inspection-default records.
    void restoreDriveDefaults();
    bool anyFaderSelected() const;
    bool allAnswered() const;
    void rearm(unsigned int interval, TimerHandler handler);
    void releaseBinding(ModelFramework::IModelData*& data);

    FILECACHE::IniFile m_iniFile;
    int m_state;
    // 0 is up and 1 is down, which is also the index into the arrays of Status. Together with
    // m_agingCycle it picks the branch in start(), so both are set to 0 before a new run.
    int m_direction;
    unsigned short m_driveDuty;
    unsigned short m_maxSpeed;
    unsigned short m_maxDutyValue;
    // Number of completed up-and-down pairs. It becomes -1 when the measurement begins, which
    // keeps start() out of its aging branches.
    int m_agingCycle;
    // 1 during the long part of an aging stroke, 0 during the lead-in of 100 before it.
    int m_agingPhase;
    // 0 during the approach to the start position, 1 for the up drive, 2 for the down drive;
    // reaching 3 ends the run.
    int m_measureCount;
    unsigned int m_agingCount;
    unsigned int m_driveTimeout;
    // Length of one aging stroke including its lead-in of 100. It has to be greater than 100,
    // since the remainder is computed unsigned.
    unsigned int m_agingInterval;
    unsigned short m_startPosition;
    unsigned int m_postAgingTime;
    unsigned int m_timerStart;
    // Also serves as the mark of which wait has ended: collectionMeasTimer() compares it with
    // m_driveTimeout, start() with m_postAgingTime.
    unsigned int m_timerInterval;
    bool m_timerOneShot;
    bool m_timerRunning;
    TimerHandler m_timerHandler;
    std::vector<tagSwitchEvent_t> m_switchEvents;
    std::vector<Status> m_status;
    std::vector<MMSFUNC::MMSAddress> m_addressList;
    HUISYSTEM::HUIObject* m_currentObject;
    ModelFramework::IModelDataCollection* m_modelDataCollection;
    ModelFramework::IModelData* m_progressData;
    ModelFramework::IModelData* m_driveDutyData;
    ModelFramework::IModelData* m_selectedData[kFaders];
    unsigned char m_progress;
    // When this is PROGRESS_FINISHED and aging is configured, start() parks the faders before it
    // ages them.
    unsigned char m_prevProgress;
    TavrinHUISubCPU* m_subCPU;
    unsigned short m_comParam[kCommonWords];
    bool m_bound;
};

// The creator for the panel system's service factory.
ITavrinHUICalibrationService* createTavrinHUIFaderIQC();

}  // namespace TAVRIN

#endif
