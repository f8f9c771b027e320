// The panel's share of the console self-diagnosis: the diagnostics
// framework's commands for the "HUI" thread light LEDs, drive the motor
// faders, show test images and watch keys, knobs and faders, and each
// command is answered pass, fail or not processed. Runs on the panel thread.
#ifndef TAVRINHUI_DIAGNOSTICS_TAVRINHUIDIAGNOSTICS_H
#define TAVRINHUI_DIAGNOSTICS_TAVRINHUIDIAGNOSTICS_H

#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinHUI/PanelSystem/TavrinHUIServices.h"
#include "UI/GUIWidget/HUIEventSender.h"
#include "UI/HUISystem/hui_Element.h"
#include "UI/HUISystem/hui_HUIObject.h"

#include <vector>

// A declaration is enough here because the calibration calls take JVariant by reference; a source
// file that builds or reads one needs the full type.
class JVariant;

namespace TAVRIN {

// This header uses the board class through pointers, references and one pointer to member, none of
// which needs its definition.
class TavrinHUISubCPU;

// A test is started by one call and carried on by later ones, so its state lives in the members in
// between. The starter fills the event vector of its kind and then sets the timer or takes an
// input. The backlight test leaves a record in m_lcdEvents for setLcdBrightness to advance, and
// the channel-name test leaves one in m_miniLcdEvents for changeChName. Those steps use no lock,
// so they must stay on the thread that started the test.
class TavrinHUIDiagnostics : public HUISYSTEM::HUIObject,
                             public HUISYSTEM::IHUIElementObserver,
                             public ITavrinHUIDiagnostics {
public:
    // Control words of the framework; an id with all of kControlBits set is
    // one of them.
    enum : unsigned int {
        CMD_DIAG_INIT = 0x7FFFFFFFu,
        CMD_DIAG_START = 0x7FFFFFFEu,
        CMD_ABORT = 0x7FFFFFFDu,
        CMD_DIAG_END = 0x7FFFFFFBu,
        // Masking tells the two kinds of id apart: 0x7FFFFFFB & 0x7FFF0000 gives 0x7FFF0000, a
        // control word, while command id 135 gives 0. A new command id must therefore not have all
        // these bits set.
        kControlBits = 0x7FFF0000u,
        // Belongs to neither kind: masked with kControlBits it gives 0, and the command ids below
        // end at 135. It still fits the int that holds the current command.
        kNoCommand = 0xFFFFu
    };
    // Both values have the top bit set, which the control words leave clear. Keep results unsigned
    // when comparing, as these values do not fit a 32-bit int.
    enum : unsigned int { kFailed = 0x80000000u, kFaderTestFailed = 0x80000001u };
    // Command ids of the framework's table that this object serves.
    enum : int {
        ID_PNC_CONNECT = 12,
        ID_PNFD_CONNECT = 13,
        ID_FSW = 14,
        ID_BACKLIGHT = 49,
        // Ids of a run must stay consecutive. Only the ends of this one are named, and chName
        // subtracts the first to number the test: 53 - 51 gives 2.
        ID_CH_NAME_1 = 51,
        ID_CH_NAME_4 = 54,
        ID_SW_PNL = 55,
        ID_SW_PNF = 58,
        ID_SW_FD8_1 = 59,
        ID_SW_FD8_4 = 62,
        ID_SW_PNR = 63,
        ID_SW_PNB = 64,
        ID_SW_KNOB = 65,
        ID_ALL_LEDS = 66,
        ID_WHITE_LEDS = 71,
        ID_LED_PNL = 72,
        ID_LED_PNB = 81,
        ID_ENC_PNL = 82,
        ID_ENC_PNR = 84,
        ID_FD_PNFD1 = 85,
        ID_FD_PNFD8 = 86,
        ID_FD_TOTAL = 87,
        ID_TIMER_1 = 113,
        ID_TIMER_10 = 122,
        ID_PRODUCT_ZQ8 = 127,
        ID_PRODUCT_UNKNOWN = 133,
        ID_I2C_ENABLE = 134,
        ID_I2C_DISABLE = 135
    };

    // Keeps pointers to the names and not their text, so the strings must outlive the record;
    // string literals and constant tables do.
    struct SwitchEvent_t {
        const char* switchName;
        const char* ledName;
        bool pending;
        bool pressed;
    };
    // The element is a plain pointer, so clearing the vector of these records does not delete the
    // encoder.
    struct EncoderEvent_t {
        HUISYSTEM::IEncoderElement* element;
        const char* ledName;
        int threshold;
        int ticks;
        unsigned char state;
    };
    // Positions are signed here while setIndivFaderPosition takes an unsigned one, so a value
    // handed on must not be negative or it turns into a huge position.
    struct FaderEvent_t {
        HUISYSTEM::IFaderElement* element;
        const char* faderName;
        const char* ledName;
        int upperPosition;
        int lowerPosition;
        unsigned short status;
        bool passed;
        bool sentDown;
        bool downReported;
    };
    // The brightness is the level that the next step will write, not the one now on the display,
    // because setLcdBrightness writes first and advances afterwards.
    struct LCDEvent_t {
        const char* lcdName;
        unsigned char brightness;
    };
    // The pattern is the code of the image last drawn in the knob's cycle, and from it
    // changeChName chooses the next one. If the display was not found at the start, it keeps its
    // initial code.
    struct MiniLCDEvent_t {
        const char* displayName;
        unsigned char pattern;
    };

    TavrinHUIDiagnostics();
    ~TavrinHUIDiagnostics() override;

    // ITavrinHUIDiagnostics, called by the panel system on its thread.
    unsigned int setSubCPU(TavrinHUISubCPU& board) override;
    unsigned int setCurrentHUIObject(HUISYSTEM::HUIObject& object) override;
    unsigned int diagExec(unsigned int id, unsigned int sequenceNo) override;
    unsigned int diagReply(unsigned int id, unsigned int sequenceNo) override;
    unsigned int onDiagTimer(unsigned int nowMs) override;
    unsigned int allLEDOff() override;
    unsigned int clearChName() override;

    // HUIObject: the model callbacks go to the base unchanged; addresses
    // stay as they are.
    unsigned int dataChanged(const ModelFramework::IModelData& data, unsigned int kind) override;
    unsigned int dataChanged(const ModelFramework::IModelDataCollection& collection, const unsigned int* address,
                             size_t count, unsigned int kind) override;
    bool evaluateParameterAddress(const HUISYSTEM::HUIObject& requester, HUISYSTEM::HUIString& address) const override;
    unsigned int modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;
    unsigned int elementStateChanged(HUISYSTEM::IHUIElement& element) override;

    // What the tests and the panel system read back.
    int currentCommand() const { return m_commandId; }
    unsigned int currentSequence() const { return m_sequenceNo; }
    bool isTimerRunning() const { return m_timerRunning; }
    unsigned int timerInterval() const { return m_timerInterval; }
    unsigned int timerCommand() const { return m_timerCommand; }
    bool holdsPanel() const { return m_holdsPanel; }
    bool isActive() const { return m_active; }
    unsigned int elementReports() const { return m_elementReports; }
    // The stored model, by which chName picks its row of displays. lcdBacklight asks modelNow()
    // instead, so the two tests need not go by the same value.
    int productTypeAtStart() const { return m_productType; }
    // Counts the elements in m_leds; the separate field m_ledCount is not what is returned.
    size_t ledCount() const { return m_leds.size(); }
    // This getter and the four after it give references to the live vectors. Starting a display
    // test clears its vector, so a reference or iterator to a record must not be kept across a
    // start.
    const std::vector<SwitchEvent_t>& switchEvents() const { return m_switchEvents; }
    const std::vector<EncoderEvent_t>& encoderEvents() const { return m_encoderEvents; }
    const std::vector<FaderEvent_t>& faderEvents() const { return m_faderEvents; }
    const std::vector<MiniLCDEvent_t>& miniLcdEvents() const { return m_miniLcdEvents; }
    const std::vector<LCDEvent_t>& lcdEvents() const { return m_lcdEvents; }
    unsigned int ledWalkIndex() const { return m_ledIndex; }
    unsigned int ledWalkBoard() const { return m_ledBoard; }
    // The calibration row of fader number n (0 to 31 channel faders, 32 the
    // master) when the model's first fader is `firstFader`.
    static unsigned int calibrationChannel(unsigned int faderNo, unsigned int firstFader);

    // Services of the tests.
    unsigned int sendPassFail(unsigned char pass);
    // Call this before startTimer, as lcdBacklight does, so that the timer starts with the
    // interval of the new test.
    unsigned int setTimerInfo(unsigned int intervalMs, bool skipFirst);
    unsigned int startTimer();
    unsigned int stopTimer();
    unsigned int allLedSpecColor(unsigned int colour);
    unsigned int allLedBlinkState(int type);
    unsigned int indivLedColor(const char* name, unsigned int colour);
    unsigned int setLEDBlink(const char* name, int type);
    unsigned short getLedType(const char* name);
    unsigned int setLEDForDiagTest(const char* const* names, unsigned int count);
    unsigned int initLCDBackLight();

    HUISYSTEM::ILEDElement* findLed(const char* name) const;
    // Callers must allow for null: setLcdBrightness then skips the write but still advances the
    // level.
    HUISYSTEM::ILcdcElement* findLCD(const char* name) const;
    // Null means there is no display to draw on; initChNameDiag and changeChName both test for it
    // before drawing.
    HUISYSTEM::IOLEDCtrlElement* findOLED(const char* name) const;
    HUISYSTEM::ISwitchElement* findSwitch(const char* name, HUISYSTEM::IHUIElement& element) const;
    HUISYSTEM::IEncoderElement* findEncoder(const char* name) const;
    HUISYSTEM::IFaderElement* findFader(const char* name) const;
    TavrinHUISubCPU* findSubCPU(const char* name) const;

    // Connection checks and product commands.
    unsigned int pncConnect();
    unsigned int pfdConnect();
    unsigned int writeProduct(const char* name);
    unsigned int deleteUpdateFile();
    unsigned int resumeCommPort();
    unsigned int pauseCommPort();

    // LED tests.
    unsigned int allLeds();
    unsigned int orangeLeds();
    unsigned int redLeds();
    unsigned int greenLeds();
    unsigned int blueLeds();
    unsigned int whiteLeds();
    unsigned int ledWalk(int id);
    // The names come as a bare pointer, so count must not exceed the length of the table.
    unsigned int setLEDTimerInfo(const char* const* names, unsigned int count, unsigned int board,
                                 unsigned int groupSize);
    unsigned int lightInOrder();

    // Switch and encoder tests.
    unsigned int switchTest(int id);
    unsigned int encoderTest(int id);
    unsigned int switchDiagExec(HUISYSTEM::IHUIElement& element);
    unsigned int encoderDiagExec(HUISYSTEM::IHUIElement& element);
    bool isOnOffOtherSwitch() const;

    // Fader tests.
    unsigned int faderPNFD1();
    unsigned int faderPNFD8();
    unsigned int faderTOTAL();
    unsigned int faderTimer();
    unsigned int faderDiagExec(HUISYSTEM::IHUIElement& element);
    unsigned int sendFaderError();
    unsigned int setIndividualParameters(HUISYSTEM::IFaderElement* element, unsigned int faderNo, bool newFormat);
    unsigned int setIndivFaderPosition(HUISYSTEM::IFaderElement* element, unsigned int position, unsigned char mode);
    // No length comes with the record, here or in the two calls below, so the caller must pass a
    // buffer large enough for the format chosen by newFormat.
    unsigned int setMinPow(unsigned char* record, unsigned int direction, unsigned char value, bool newFormat);
    unsigned int getMinPow(const unsigned char* record, unsigned int direction, unsigned char& out, bool newFormat);
    unsigned int setMaxPow(unsigned char* record, unsigned int direction, unsigned char value, bool newFormat);
    unsigned int setFaderCalibAddressList();
    unsigned int getFaderCalibrationInfoMMS(unsigned int channel, unsigned int k, JVariant& out) const;
    unsigned int setFaderCalibrationInfoMMS(unsigned int channel, unsigned int k, const JVariant& value);

    // Display tests.
    unsigned int lcdBacklight();
    unsigned int setLcdBrightness();
    unsigned int chName(int id);
    // The name is stored as a pointer and looked up again at later knob turns, so it must stay
    // valid for the whole test.
    unsigned int initChNameDiag(const char* displayName);
    unsigned int chNameExec(HUISYSTEM::IHUIElement& element);
    unsigned int changeChName();

    unsigned int registElementObserver();
    unsigned int unregistElementObserver();

private:
    // A copy would share the raw element and board pointers and claim the same hold on the panel,
    // so copying is ruled out.
    TavrinHUIDiagnostics(const TavrinHUIDiagnostics&) = delete;
    TavrinHUIDiagnostics& operator=(const TavrinHUIDiagnostics&) = delete;

    unsigned int dispatch(int id);
    unsigned int diagInit();
    unsigned int diagStart();
    bool mayTakePanel();
    unsigned int diagEnd();
    unsigned int onTimerCommand(int id, unsigned int sequenceNo);
    // The operation must be a member of the board class that takes no arguments, is not const and
    // returns unsigned int.
    unsigned int onEveryCommPort(unsigned int (TavrinHUISubCPU::*operation)());
    unsigned int secondObserverManage(bool on);
    // For the channel-name test the value returned here becomes the result of the start itself.
    unsigned int elementSecondObserver(const char* name, bool on);
    unsigned int sendPanelEvent(HUISYSTEM::IHUIElement& element);
    unsigned int collectLeds();
    unsigned int startFaderTest(const char* board, unsigned int first, unsigned int end, const char* logFormat);
    unsigned int drawChNameImage(const unsigned char* descriptor);
    int modelNow() const;

    int m_commandId;
    unsigned int m_sequenceNo;
    unsigned int m_timerInterval;
    unsigned int m_timerLastTick;
    bool m_timerSkipFirst;
    bool m_timerRunning;
    unsigned int m_timerCommand;
    unsigned int m_ledCount;
    unsigned int m_ledIndex;
    unsigned int m_ledBoard;
    unsigned int m_ledGroupSize;
    unsigned char m_ledColorPhase;
    unsigned char m_ledGroupCounter;
    // Points to a name table kept elsewhere, which must live as long as this pointer is used.
    const char* const* m_ledNames;
    std::vector<HUISYSTEM::ILEDElement*> m_leds;
    std::vector<SwitchEvent_t> m_switchEvents;
    bool m_otherSwitchHeld;
    std::vector<EncoderEvent_t> m_encoderEvents;
    // These three are single bytes, whereas startFaderTest takes its bounds as unsigned int. Fader
    // numbers up to 32 and an end of 33 fit; values above 255 would be cut.
    unsigned char m_faderNext;
    unsigned char m_faderCursor;
    unsigned char m_faderEnd;
    bool m_faderMoving;
    std::vector<FaderEvent_t> m_faderEvents;
    std::vector<MMSFUNC::MMSAddress> m_faderCalibAddresses;
    unsigned int m_faderFirst;  // first fader number of the running test
    std::vector<LCDEvent_t> m_lcdEvents;
    // Holds at most one record, since each start clears it before adding its own; changeChName
    // therefore works on the front.
    std::vector<MiniLCDEvent_t> m_miniLcdEvents;
    // Refreshed on each event that reaches chNameExec, and null when the knob is not found.
    HUISYSTEM::IHUIElement* m_touchAndTurn;
    std::vector<TavrinHUISubCPU*> m_subCPUs;
    // A value other than ZQ8, ZQ6 or ZQ4 is accepted by chName, which then uses the same displays
    // as for ZQ8.
    int m_productType;
    UIWidgets::HUIEventSender m_eventSender;
    bool m_holdsPanel;  // second observer of the panel's inputs
    bool m_active;      // from an accepted DIAG_START to its DIAG_END
    unsigned int m_elementReports;
};

}  // namespace TAVRIN

#endif
