// The hardware panel's debug commands, sent by the debug console's panel
// module: LEDs and channel-name displays fully on or off, single LED
// levels, fader moves, aging, endurance and stress runs, a sub-CPU
// firmware image from a file, versions, calibration dumps, the common
// fader speed and the console model. Results go to the log.
#ifndef TAVRINHUI_DIAGNOSTICS_TAVRINHUIDEBUG_H
#define TAVRINHUI_DIAGNOSTICS_TAVRINHUIDEBUG_H

#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinHUI/PanelSystem/TavrinHUIServices.h"
#include "UI/HUISystem/hui_Element.h"
#include "fsw/fsw.h"

#include <functional>
#include <string>
#include <vector>

namespace TAVRIN {

class TavrinHUISubCPU;

extern const char* const TavrinLedTable_MeterFD8[24];
extern const char* const TavrinLedTable_MeterPNCOM[40];
extern const char* const TavrinLedTable_ChColor[8];

// Sends the user message 0x20000001 to "DebugConsole"; no command uses it.
unsigned int sendDebugReplyMessage(const char* command, unsigned int result, const char* message);

class TavrinHUIDebug : public HUISYSTEM::IHUIElementObserver, public ITavrinHUIDebug {
public:
    enum Mode {
        MODE_NONE = 0,
        MODE_LED = 1,
        MODE_FADER = 2,
        MODE_MOTOR = 3,
        MODE_AGING = 4,
        MODE_TAIKYU = 5,
        MODE_STRESS = 6,
        MODE_UPDATE = 7,
        MODE_LIGHTUP = 8,
        MODE_VERSION = 9
    };
    static constexpr unsigned int kFail = 0x80000000u;
    static constexpr unsigned int kFirmwareBufferSize = 524288;
    // One byte of the buffer is the check byte.
    static constexpr unsigned int kFirmwareFileMax = kFirmwareBufferSize - 1;
    static constexpr unsigned short kFaderTop = 1003;
    static constexpr unsigned short kFaderBottom = 20;
    static constexpr unsigned int kCommonParameterCount = 10;
    static const unsigned short kCommonParameters[kCommonParameterCount];
    static const char* const kTestFirmwarePaths[2];
    static const char* const kTestFirmwareFolder;  // "SubCPUTestBin"
    static constexpr unsigned int kTaikyuMoves = 200000;
    static constexpr unsigned int kStepIntervalMs = 1000;
    static constexpr short kStressLevelMax = 4095;
    static constexpr short kStressLevelStep = 128;

    TavrinHUIDebug();
    ~TavrinHUIDebug() override;

    // The panel system's service face.
    unsigned int setSubCPU(TavrinHUISubCPU& board) override;
    unsigned int debugExec(const char* command, const char* p1, const char* p2, const char* p3) override;
    unsigned int setFaderControlType(bool newType) override;
    unsigned int onTimer(unsigned int nowMs) override;
    unsigned int setInputOwner(TavrinHUIInputOwner& owner) override;

    unsigned int setSubVer(unsigned int value);
    // Registering as second observer swallows an input's events.
    unsigned int elementStateChanged(HUISYSTEM::IHUIElement&) override { return 0; }

    // Each command; 0x80000000 for a refused parameter.
    unsigned int commandLED(const std::string& name, const std::string& level, const std::string& colour);
    unsigned int commandFader(const std::string& position, const std::string& duty);
    unsigned int commandMotor(const std::string& duty);
    unsigned int commandAging(const std::string& count);
    unsigned int commandTaikyu();
    unsigned int commandStress();
    unsigned int commandUpdate(const std::string& board, const std::string& file);
    unsigned int commandLightUp();
    unsigned int commandVersion();
    unsigned int commandDump(const std::string& what);
    unsigned int commandProduct(const std::string& model);
    unsigned int commandFaderMaxSpeed(const std::string& speed);

    // The version byte of a board as major, minor and revision.
    static void exchangeVersion(unsigned char version, unsigned int& major, unsigned int& minor,
                                unsigned int& revision);
    // A parameter as a decimal number (blanks, a sign, digits; none gives 0).
    static unsigned int readNumber(const std::string& text);
    // A level text limited to 0 to 4095, by its sign.
    static unsigned short readLevel(const std::string& text);
    // The file UPDATE may read: inside the firmware folder or the test
    // firmware folder of the working folder, no "..", and, with links
    // followed, still inside. The second gives the resolved path, empty
    // for a refused one.
    static bool isUpdatePathAllowed(const std::string& path);
    static std::string allowedUpdateFile(const std::string& path);

    unsigned int allLedSpecColor(const Expression::ColorFormat& colour);
    unsigned int indivLedColor(const std::string& name, const Expression::ColorFormat& colour);
    unsigned int setLEDBrightness(const std::string& name, unsigned short level,
                                  HUISYSTEM::ILEDElement::LED_ELEMENT_INDIV_COLOR channel);
    unsigned int clearChName();
    unsigned int finalizeChName();

    // The stress run's numbers; std::rand unless a test gives its own.
    void setRandomSource(std::function<int()> source) { m_Random = std::move(source); }
    // What lives for the program (status step, stress levels and position,
    // packet flag) back to its start values.
    static void resetSharedStateForTests();

    bool isDebugMode() const { return m_DebugMode; }
    bool isRunning() const { return m_Running; }
    int mode() const { return m_Mode; }
    unsigned char direction() const { return m_Direction; }
    unsigned char duty() const { return m_Duty; }
    int moveCount() const { return m_MoveCount; }
    unsigned int moveCountLimit() const { return m_MoveCountLimit; }
    bool faderControlType() const { return m_FaderControlType; }
    bool holdsInputs() const;
    size_t stressFaderCount() const { return m_StressFaders.size(); }
    size_t stressMeterLedCount() const { return m_StressMeterLeds.size(); }
    size_t stressChColorLedCount() const { return m_StressChColorLeds.size(); }
    static short stressLevel(unsigned int channel);
    static short stressFaderPosition();
    static unsigned char statusStep();
    static bool packetFlag();

private:
    typedef HUISYSTEM::ILEDElement::LED_ELEMENT_INDIV_COLOR LedChannel;

    void stopRun() { m_Running = false; }
    unsigned int takeInputs();
    unsigned int releaseInputs();
    void forEachInput(const std::function<void(const std::string&)>& step) const;
    void forEachFader(const std::function<void(HUISYSTEM::IFaderElement&)>& step) const;
    unsigned int setCommonParameters(unsigned int index, unsigned short value);
    unsigned int setIndividualParameters(unsigned char duty);
    unsigned int moveFaderForPos(unsigned short position);
    unsigned int moveFader(unsigned char direction, unsigned char flags);
    void moveFaderOnTimer();
    void initStressCheck();
    void stressCheckOnTimer();
    void chColorOnTimer();
    void meterLEDOnTimer();
    void faderStressOnTimer();
    unsigned int allLightUpChName();
    unsigned int lightUpChName(const std::string& name);
    unsigned int initLCDBackLight();
    unsigned int setFaderCalibAddressList();
    unsigned int getFaderCalibrationInfoMMS(unsigned int fader, unsigned int index, JVariant& value) const;
    unsigned int dumpCalibInfoMMS();
    unsigned int dumpAgingCount();
    unsigned int channelFaderCount() const;
    unsigned int readFirmware(const std::string& path, unsigned int& length);

    bool m_DebugMode;
    unsigned int m_StepInterval;
    unsigned int m_LastStepTime;
    bool m_Running;
    int m_Mode;
    unsigned char m_Direction;
    unsigned char m_Duty;
    int m_MoveCount;
    unsigned int m_MoveCountLimit;
    std::vector<MMSFUNC::MMSAddress> m_CalibAddresses;
    std::vector<HUISYSTEM::ILEDElement*> m_StressMeterLeds;
    std::vector<HUISYSTEM::ILEDElement*> m_StressChColorLeds;
    std::vector<HUISYSTEM::IFaderElement*> m_StressFaders;
    T_FSW_HANDLE m_File;
    std::vector<TavrinHUISubCPU*> m_Boards;
    unsigned int m_SubVer;
    bool m_FaderControlType;
    TavrinHUIInputOwner* m_pOwner;
    std::function<int()> m_Random;
};

}  // namespace TAVRIN

#endif
