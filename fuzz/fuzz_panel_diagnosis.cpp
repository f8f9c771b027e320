// The panel diagnosis as the panel system drives it: arbitrary sequences of
// diagnosis requests (names of the command table, control words, unknown
// names and raw ids) and result messages through the panel system's
// message handler, debug START, END and PACKET lines, the starts and ends
// of the fader calibration and inspection modes, run-loop turns and key
// reports, on a panel brought up once on a line with no board on it. The product
// commands (ids 127 to 133 and PRODUCT_TYPE) are left out: they write the
// model file and remove update files in the working folder.
//
// Input: pairs of bytes (operation, argument).
// Checks, beside memory safety: the current command is never a control
// word and a test's records stay within the panel's size; one tool at a
// time holds the panel's inputs, and the diagnosis holds them only while
// it is started; the diagnosis mode means a started diagnosis, and a
// started one only runs in its own mode or under a calibration or
// inspection entered from it; while no diagnosis is started every board
// has the fader filters it came up with.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "TMS/AbstractMessage.h"
#include "TavrinCore/DiagAccessor.h"
#include "TavrinHUI/Diagnostics/TavrinHUIDebug.h"
#include "TavrinHUI/Diagnostics/TavrinHUIDiagnostics.h"
#include "TavrinHUI/PanelSystem/TavrinHUIBoards.h"
#include "TavrinHUI/PanelSystem/TavrinHUIInputOwner.h"
#include "TavrinHUI/PanelSystem/TavrinHUISystem.h"
#include "UI/HUISystem/hui_HUIEntity.h"
#include "UI/HUISystem/hui_InputElements.h"
#include "UI/HUISystem/hui_PanelTimerController.h"
#include "UI/PLIO/AppFader.h"
#include "UI/PLIO/ComPort/ICommPort.h"

namespace {

using TAVRIN::TavrinHUISystem;

// The real diagnosis and debug commands; no other service.
class FuzzServices : public TAVRIN::ITavrinHUIServiceFactory {
public:
    TAVRIN::ITavrinHUIDiagnostics* createDiagnostics() override
    {
        diagnosis = new TAVRIN::TavrinHUIDiagnostics();
        return diagnosis;
    }
    TAVRIN::ITavrinHUIDebug* createDebug() override
    {
        debug = new TAVRIN::TavrinHUIDebug();
        return debug;
    }
    TAVRIN::ITavrinHUICalibrationService* createCalibration() override { return nullptr; }
    TAVRIN::ITavrinHUICalibrationService* createFaderIQC() override { return nullptr; }
    TAVRIN::ITavrinHUICalibrationService* createChColorCalibration() override { return nullptr; }
    TAVRIN::ITavrinHUIFootSw* createFootSw() override { return nullptr; }
    TAVRIN::ITavrinHUIPanelEventForGUI* createPanelEventForGUI() override { return nullptr; }
    HUISYSTEM::HUIView* createBaseLayer(HUISYSTEM::ViewInfo&, HUISYSTEM::HUIObject*) override { return nullptr; }

    TAVRIN::TavrinHUIDiagnostics* diagnosis = nullptr;  // owned by the panel system
    TAVRIN::TavrinHUIDebug* debug = nullptr;
};

class FuzzObserver : public HUISYSTEM::IHUIEventObserver {
public:
    void onCheckedSubCPUConnections() override {}
    void onFoundShortCutKeyOnBootTime(SHORTCUT) override {}
    void onSentHUIEvent() override {}
    void onReceivedSubCPUEvent() override {}
    void onSentDevInitEvent() override {}
};

const char* const kFuzzKeys[] = {"PNCOM/Home", "PNCOM/Menu", "PNCOM/Razuv&Azod", "PNCOM/UDefKeyA",
                                 "PNFD8_1/Sel1", "PNFD8_4/Cue8", "PLCOM/Home"};

// A pseudo-terminal with no board on it: the panel's port opens and nothing
// answers; what the panel sends is read off and dropped, so the line never
// fills. Its own end of the terminal stays open, so the reads block.
struct SilentLine {
    SilentLine()
    {
        master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
            return;
        }
        path = ::ptsname(master);
        held = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        std::thread([fd = master] {
            char bytes[512];
            while (::read(fd, bytes, sizeof(bytes)) >= 0 || errno == EINTR) {
            }
        }).detach();
    }
    int master = -1;
    int held = -1;
    std::string path;
};

struct FuzzPanel {
    FuzzPanel()
    {
        COMM::setCommPortDevice(0, line.path.c_str());
        TAVRIN::TavrinHUIDebug::resetSharedStateForTests();
        up = system.initialize(observer, &timers) == 0 && services.diagnosis != nullptr &&
             services.debug != nullptr;
        filters = boardFilters();
        for (const char* name : kFuzzKeys) {
            HUISYSTEM::HUIEntityStack* stack = HUISYSTEM::_getEntityStack(HUISYSTEM::HUIString(name));
            for (HUISYSTEM::IUnknownElement* e : stack != nullptr ? stack->getElements()
                                                                  : std::vector<HUISYSTEM::IUnknownElement*>()) {
                if (auto* key = dynamic_cast<HUISYSTEM::AppSwitchElement*>(e)) {
                    keys.push_back(key);
                }
            }
        }
    }
    std::vector<unsigned short> boardFilters()
    {
        std::vector<unsigned short> out;
        for (unsigned int i = 0; i < TAVRIN::kHUIBoardCount; ++i) {
            PLIO::AppFader* fader = system.board(i).faderApplication();
            out.push_back(fader != nullptr ? fader->getFilter() : 0xFFFFu);
        }
        return out;
    }
    void message(unsigned int id, const char* command, unsigned int sequence)
    {
        TMS::AbstractMessage m;
        (void)m.initialize(TMS::MESSAGE_TYPE_USER, id);
        (void)m.addData("CommandName", command);
        (void)m.addData("SequenceNo", sequence);
        (void)m.addData("Parameter1", "");
        (void)m.addData("Parameter2", "");
        (void)m.addData("Parameter3", "");
        (void)system.onReceiveMessage(m);
    }

    SilentLine line;
    FuzzServices services;
    FuzzObserver observer;
    HUISYSTEM::PanelTimerController timers;
    TavrinHUISystem system{&services};
    bool up = false;
    std::vector<unsigned short> filters;
    std::vector<HUISYSTEM::AppSwitchElement*> keys;
};

bool fuzzWritesFiles(int id)
{
    return (id >= 127 && id <= 133) || id == TavrinHUISystem::kDiagProductType;
}

unsigned int fuzzWord(const uint8_t* data, size_t size, size_t& at)
{
    unsigned int v = 0;
    for (int i = 0; i < 4 && at < size; ++i) {
        v = v << 8 | data[at++];
    }
    return v;
}

void check(FuzzPanel& panel)
{
    TAVRIN::TavrinHUIDiagnostics& diag = *panel.services.diagnosis;
    TAVRIN::TavrinHUIDebug& debug = *panel.services.debug;
    const TAVRIN::TavrinHUIInputOwner& owner = panel.system.inputOwner();
    const unsigned int current = static_cast<unsigned int>(diag.currentCommand());
    if (current != 0xFFFFFFFFu && (current & 0x7FFF0000u) == 0x7FFF0000u) {
        std::abort();
    }
    if (diag.faderEvents().size() > 33 || diag.switchEvents().size() > 27) {
        std::abort();
    }
    // One tool at a time, and each knows whether it holds the panel.
    if (diag.holdsPanel() != owner.holds(diag) || debug.holdsInputs() != owner.holds(debug) ||
        (owner.holder() != nullptr && !owner.holds(diag) && !owner.holds(debug)) ||
        (diag.holdsPanel() && !diag.isActive())) {
        std::abort();
    }
    const unsigned int mode = panel.system.operationMode();
    if (mode == TavrinHUISystem::OPMODE_DIAG && !diag.isActive()) {
        std::abort();
    }
    if (diag.isActive() && mode != TavrinHUISystem::OPMODE_DIAG && mode != TavrinHUISystem::OPMODE_CALIBRATION &&
        mode != TavrinHUISystem::OPMODE_FADER_IQC) {
        std::abort();
    }
    if (!diag.isActive() && panel.boardFilters() != panel.filters) {
        std::abort();
    }
}

const unsigned int kProgress[] = {TavrinHUISystem::PROGRESS_CALIB_START, TavrinHUISystem::PROGRESS_CALIB_END,
                                  TavrinHUISystem::PROGRESS_IQC_START, TavrinHUISystem::PROGRESS_IQC_END};
const char* const kDebugWords[] = {"START", "END", "PACKET"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzPanel* panel = new FuzzPanel();
    if (!panel->up) {
        std::abort();
    }
    static unsigned int now = 100000;
    size_t at = 0;
    while (at < size) {
        const uint8_t op = data[at++];
        const uint8_t arg = at < size ? data[at++] : 0;
        switch (op % 8) {
        case 0: {
            // A request by name.
            const char* name = DiagFramework::DiagAccessor::getCommandName(arg % 140);
            const char* controls[] = {"DIAG_INIT", "DIAG_START", "ABORT", "DIAG_END", "NO_SUCH", "diag_start"};
            if (name == nullptr) {
                name = controls[arg % 6];
            }
            if (!fuzzWritesFiles(DiagFramework::DiagAccessor::getCommandId(name))) {
                panel->message(TavrinHUISystem::MSG_DIAG_REQUEST, name, arg);
            }
            break;
        }
        case 1: {
            // The control words most of all: they change who holds the panel.
            const char* controls[] = {"DIAG_START", "DIAG_END", "DIAG_START", "DIAG_END", "DIAG_INIT", "ABORT"};
            panel->message(TavrinHUISystem::MSG_DIAG_REQUEST, controls[arg % 6], arg);
            break;
        }
        case 2: {
            // A raw id, as a request names it.
            const unsigned int id = fuzzWord(data, size, at);
            const char* name = DiagFramework::DiagAccessor::getCommandName(id);
            if (name != nullptr && !fuzzWritesFiles(static_cast<int>(id))) {
                panel->message(TavrinHUISystem::MSG_DIAG_REQUEST, name, arg);
            }
            break;
        }
        case 3: {
            const char* name = DiagFramework::DiagAccessor::getCommandName(arg % 140);
            panel->message(TavrinHUISystem::MSG_DIAG_REPLY, name != nullptr ? name : "DIAG_START", arg);
            break;
        }
        case 4:
            panel->message(TavrinHUISystem::MSG_DEBUG, kDebugWords[arg % 3], 0);
            break;
        case 5:
            (void)panel->system.onFaderCalibProgress(kProgress[arg % 4]);
            break;
        case 6:
            now += static_cast<unsigned int>(arg) * 16u;
            (void)panel->system.run(now);
            break;
        default:
            if (!panel->keys.empty()) {
                HUISYSTEM::AppSwitchElement* key = panel->keys[arg % panel->keys.size()];
                (void)key->notify(!key->isConducted(nullptr), now);
            }
            break;
        }
        check(*panel);
    }
    // Every input starts on an idle panel.
    panel->message(TavrinHUISystem::MSG_DIAG_REQUEST, "DIAG_END", 0);
    panel->message(TavrinHUISystem::MSG_DEBUG, "END", 0);
    for (unsigned int progress : {TavrinHUISystem::PROGRESS_CALIB_END, TavrinHUISystem::PROGRESS_IQC_END}) {
        (void)panel->system.onFaderCalibProgress(progress);
    }
    panel->message(TavrinHUISystem::MSG_DIAG_REQUEST, "DIAG_END", 0);
    check(*panel);
    return 0;
}
