// The diagnosis's take-over against the other service tools, all of them
// real on one panel: DIAG_START while another tool holds the panel is
// refused and changes nothing (boards, LEDs, mode, inputs), a DIAG_END
// without a start of its own changes nothing, and a tool started while the
// diagnosis holds the panel stays out, in every order of starts and ends.
#include "ChColorDebugPanel.h"

#include "TavrinCore/DiagAccessor.h"
#include "TavrinHUI/Diagnostics/TavrinHUIFaderIQCSettings.h"
#include "UI/PLIO/AppFader.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace onetool {

using namespace TAVRIN;
using ccdtest::ChColorDebugPanel;

const unsigned int kNormal = 1, kDiag = 2, kCalibration = 3, kInspection = 5;
const unsigned short kFiltersOfTheBoards = 0x88;
// The LED function word the common board keeps (the last one it was
// sent): 3 as the panel comes up; 2 in a diagnosis (after the diagnosis's
// own words the panel's brightness step sends one) and after it (DIAG_END
// gives sub-light, then fading).
const int kLedFunctionIdle = 3, kLedFunctionInDiagnosis = 2, kLedFunctionAfterDiagnosis = 2;
// A start within a diagnosis sends only its own words, fading off last.
const int kLedFunctionAfterRepeatedStart = 0;

// What a start or end may change on the panel.
struct PanelState {
    unsigned int mode;
    const HUISYSTEM::IHUIElementObserver* holder;
    size_t held;
    std::vector<unsigned short> filters;  // of each board with faders
    int ledFunction;                      // the last LED function the common board was given
    bool diagActive;
    bool diagHolds;
    int diagCommand;
    bool operator==(const PanelState& o) const
    {
        return mode == o.mode && holder == o.holder && held == o.held && filters == o.filters &&
               ledFunction == o.ledFunction && diagActive == o.diagActive && diagHolds == o.diagHolds &&
               diagCommand == o.diagCommand;
    }
};

std::ostream& operator<<(std::ostream& out, const PanelState& s)
{
    out << "mode " << s.mode << " holder " << s.holder << " held " << s.held << " filters";
    for (unsigned short f : s.filters) {
        out << " " << f;
    }
    return out << " ledFunction " << s.ledFunction << " diag " << s.diagActive << "/" << s.diagHolds << "/"
               << s.diagCommand;
}

class DiagnosisTools : public testing::Test {
public:
    void SetUp() override
    {
        panel.services.everyTool = true;
        ASSERT_TRUE(panel.start(1)) << panel.log;
        // The inspection's settings, in the working folder the panel made.
        std::ofstream(kFaderIQCSettingsFile) << "[Setting]\n";
        ASSERT_NE(nullptr, panel.services.diagnosis);
        ASSERT_NE(nullptr, panel.services.calibration);
        ASSERT_NE(nullptr, panel.services.inspection);
        ASSERT_TRUE(functionArrives(kLedFunctionIdle));
    }
    // A diagnosis that starts or ends: the boards' LED function follows.
    void diagnosisStarts(unsigned int sequence)
    {
        (void)diagRequest("DIAG_START", sequence);
        EXPECT_TRUE(functionArrives(kLedFunctionInDiagnosis)) << sequence;
    }
    void diagnosisEnds(unsigned int sequence)
    {
        (void)diagRequest("DIAG_END", sequence);
        EXPECT_TRUE(functionArrives(kLedFunctionAfterDiagnosis)) << sequence;
    }
    bool functionArrives(int function)
    {
        for (int i = 0; i < 400; ++i) {
            (void)zqtest::captureLog([&] { panel.round(); });
            if (panel.board(HUI_PNCOM).ledFunction() == function) {
                return true;
            }
        }
        return false;
    }
    std::string diagRequest(const char* command, unsigned int sequence)
    {
        TMS::AbstractMessage message;
        (void)message.initialize(TMS::MESSAGE_TYPE_USER, TavrinHUISystem::MSG_DIAG_REQUEST);
        (void)message.addData("CommandName", command);
        (void)message.addData("SequenceNo", sequence);
        const std::string log = zqtest::captureLog([&] { (void)panel.system.onReceiveMessage(message); });
        settle();
        return log;
    }
    void debugLine(const char* command)
    {
        TMS::AbstractMessage message;
        (void)message.initialize(TMS::MESSAGE_TYPE_USER, TavrinHUISystem::MSG_DEBUG);
        (void)message.addData("CommandName", command);
        (void)zqtest::captureLog([&] { (void)panel.system.onReceiveMessage(message); });
        settle();
    }
    void progress(unsigned int value)
    {
        ASSERT_EQ(0u, panel.console->set("Volatile", "FaderCalib/Progress", {}, JVariant(value)) & 0x80000000u);
        lastLog = zqtest::captureLog([&] { (void)panel.system.onChangeMMSParam(); });
        settle();
    }
    void selMode(const char* mode)
    {
        (void)panel.panelSelMode(mode);
        settle();
    }
    // What is on its way to the boards gets there (each turn waits for the link).
    void settle()
    {
        for (int i = 0; i < 10; ++i) {
            (void)zqtest::captureLog([&] { panel.round(); });
        }
    }
    // The state once what a start or end sent has reached the boards.
    PanelState settledState()
    {
        PanelState before = state();
        for (int i = 0; i < 20; ++i) {
            settle();
            const PanelState now = state();
            if (now == before) {
                return now;
            }
            before = now;
        }
        return before;
    }
    PanelState state()
    {
        PanelState s;
        s.mode = panel.system.operationMode();
        s.holder = owner().holder();
        s.held = owner().heldCount();
        for (unsigned int i = HUI_PNCOM; i <= HUI_PNFD8_4; ++i) {
            if (PLIO::AppFader* fader = panel.system.board(i).faderApplication()) {
                s.filters.push_back(fader->getFilter());
            }
        }
        s.ledFunction = panel.board(HUI_PNCOM).ledFunction();
        s.diagActive = diag().isActive();
        s.diagHolds = diag().holdsPanel();
        s.diagCommand = diag().currentCommand();
        return s;
    }
    // The panel after a diagnosis that ran: as before it, but for the LED
    // function and the current command DIAG_END leaves.
    static PanelState afterDiagnosis(PanelState idle)
    {
        idle.ledFunction = kLedFunctionAfterDiagnosis;
        idle.diagCommand = 0;
        return idle;
    }
    std::vector<unsigned short> filtersOf(unsigned short value) const
    {
        return std::vector<unsigned short>(boardsWithFaders, value);
    }
    TavrinHUIInputOwner& owner() { return panel.system.inputOwner(); }
    TavrinHUIDiagnostics& diag() { return *panel.services.diagnosis; }

    ChColorDebugPanel panel;
    size_t boardsWithFaders = 0;
    std::string lastLog;
};

// Another service tool: how it starts and ends, and the mode it runs in.
struct OtherTool {
    const char* name;
    unsigned int mode;
    bool clearsFilters;
    std::function<void(DiagnosisTools&)> start;
    std::function<void(DiagnosisTools&)> end;
    std::function<const HUISYSTEM::IHUIElementObserver*(DiagnosisTools&)> observer;
};

void PrintTo(const OtherTool& tool, std::ostream* out)
{
    *out << tool.name;
}

class DiagnosisOneTool : public DiagnosisTools, public testing::WithParamInterface<OtherTool> {};

TEST_P(DiagnosisOneTool, EveryOrderOfStartsAndEndsKeepsOneToolOnThePanel)
{
    const OtherTool& tool = GetParam();
    const PanelState idle = settledState();
    boardsWithFaders = idle.filters.size();
    ASSERT_EQ(5u, boardsWithFaders);
    ASSERT_EQ(filtersOf(kFiltersOfTheBoards), idle.filters);
    ASSERT_EQ(kNormal, idle.mode);
    ASSERT_EQ(nullptr, idle.holder);

    // The other tool first: DIAG_START and DIAG_END change nothing, and the
    // tool's own end leaves the panel as it was before it.
    tool.start(*this);
    const PanelState underTool = settledState();
    ASSERT_EQ(tool.observer(*this), underTool.holder);
    ASSERT_EQ(tool.mode, underTool.mode);
    EXPECT_EQ(filtersOf(tool.clearsFilters ? 0 : kFiltersOfTheBoards), underTool.filters);
    const std::string refused = diagRequest("DIAG_START", 1);
    EXPECT_TRUE(refused.find("held by another tool") != std::string::npos ||
                refused.find("DIAG_START in operation mode") != std::string::npos)
        << refused;
    EXPECT_EQ(underTool, state());
    (void)diagRequest("DIAG_END", 2);
    EXPECT_EQ(underTool, state());
    tool.end(*this);
    EXPECT_EQ(idle, state());

    // The diagnosis first: the tool stays out, and its end takes nothing
    // from the diagnosis.
    diagnosisStarts(3);
    const PanelState underDiag = settledState();
    ASSERT_TRUE(underDiag.diagHolds);
    EXPECT_EQ(kDiag, underDiag.mode);
    EXPECT_EQ(filtersOf(0), underDiag.filters);
    EXPECT_EQ(kLedFunctionInDiagnosis, underDiag.ledFunction);
    tool.start(*this);
    EXPECT_TRUE(owner().holds(diag()));
    EXPECT_EQ(underDiag.held, owner().heldCount());
    EXPECT_EQ(filtersOf(0), state().filters);
    tool.end(*this);
    EXPECT_EQ(underDiag, state());
    diagnosisEnds(4);
    const PanelState ended = afterDiagnosis(idle);
    EXPECT_EQ(ended, state());

    // The diagnosis ends while the refused tool is still started: the
    // tool's late end leaves the normal mode and the boards alone.
    diagnosisStarts(5);
    tool.start(*this);
    diagnosisEnds(6);
    EXPECT_FALSE(diag().isActive());
    EXPECT_EQ(nullptr, owner().holder());
    tool.end(*this);
    EXPECT_EQ(ended, state());

    // And the panel is free for the tool again.
    tool.start(*this);
    EXPECT_EQ(tool.observer(*this), owner().holder());
    tool.end(*this);
    EXPECT_EQ(nullptr, owner().holder());
}

const OtherTool kOtherTools[] = {
    {"FaderCalibration", kCalibration, true,
     [](DiagnosisTools& t) { t.progress(TavrinHUISystem::PROGRESS_CALIB_START); },
     [](DiagnosisTools& t) { t.progress(TavrinHUISystem::PROGRESS_CALIB_END); },
     [](DiagnosisTools& t) -> const HUISYSTEM::IHUIElementObserver* { return t.panel.services.calibration; }},
    {"FaderInspection", kInspection, false,
     [](DiagnosisTools& t) { t.progress(TavrinHUISystem::PROGRESS_IQC_START); },
     [](DiagnosisTools& t) { t.progress(TavrinHUISystem::PROGRESS_IQC_END); },
     [](DiagnosisTools& t) -> const HUISYSTEM::IHUIElementObserver* { return t.panel.services.inspection; }},
    {"ColourCalibration", kNormal, false, [](DiagnosisTools& t) { t.selMode("ColorCalib"); },
     [](DiagnosisTools& t) { t.selMode(""); },
     [](DiagnosisTools& t) -> const HUISYSTEM::IHUIElementObserver* { return t.panel.services.colour; }},
    {"DebugCommands", kNormal, false, [](DiagnosisTools& t) { t.debugLine("START"); },
     [](DiagnosisTools& t) { t.debugLine("END"); },
     [](DiagnosisTools& t) -> const HUISYSTEM::IHUIElementObserver* { return t.panel.services.realDebug; }},
};

INSTANTIATE_TEST_SUITE_P(Tools, DiagnosisOneTool, testing::ValuesIn(kOtherTools),
                         [](const testing::TestParamInfo<OtherTool>& info) { return std::string(info.param.name); });

// A second DIAG_START before the END: the END still brings back the
// filters the boards had before the first.
TEST_F(DiagnosisTools, RepeatedStartKeepsTheFiltersOfBeforeTheFirst)
{
    const PanelState idle = settledState();
    boardsWithFaders = idle.filters.size();
    ASSERT_EQ(filtersOf(kFiltersOfTheBoards), idle.filters);
    for (unsigned int sequence : {1u, 2u, 3u}) {
        (void)diagRequest("DIAG_START", sequence);
        EXPECT_TRUE(functionArrives(sequence == 1 ? kLedFunctionInDiagnosis : kLedFunctionAfterRepeatedStart))
            << sequence;
        EXPECT_EQ(filtersOf(0), state().filters) << sequence;
        EXPECT_TRUE(diag().holdsPanel());
    }
    diagnosisEnds(4);
    const PanelState ended = afterDiagnosis(idle);
    EXPECT_EQ(ended, state());
    // An END again changes nothing, and a START and END after it work as
    // the first.
    (void)diagRequest("DIAG_END", 5);
    EXPECT_EQ(ended, state());
    diagnosisStarts(6);
    EXPECT_EQ(filtersOf(0), state().filters);
    diagnosisEnds(7);
    EXPECT_EQ(ended, state());
}

}  // namespace onetool
