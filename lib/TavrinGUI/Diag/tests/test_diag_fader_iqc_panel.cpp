// The fader IQC page of the self-diagnosis view and the panel's fader
// inspection on one tree: the page writes its requests, the inspection
// runs on the simulated fader board behind a pseudo-terminal and answers
// through the same parameters, in simulated time. The test thread plays
// the panel thread and, as the panel system does, enters the inspection
// on 211 and leaves it on 250.
#include "DiagViewSupport.h"

#include "MMS/Core/IField.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "ModelFramework/ModelCoreCollection.h"
#include "TavrinCore/TavrinModelCores.h"
#include "TavrinHUI/Diagnostics/TavrinHUIFaderIQC.h"
#include "TavrinHUI/PanelSystem/TavrinHUIBoards.h"
#include "TavrinHUI/PanelSystem/TavrinHUISubCPU.h"
#include "UI/HUISystem/hui_HUIEntity.h"
#include "UI/HUISystem/hui_PanelTimerController.h"
#include "UI/PLIO/ComPort/CommPortMac.h"
#include "UI/PLIO/ComPort/ICommPort.h"
#include "UI/PLIO/ComPort/UnderPort.h"
#include "oswrap/oswrap.h"

#include "zqtest/SteppedClock.h"
#include "zqtest/SubCpuBoard.h"
#include "zqtest/SubCpuSimulator.h"
#include "zqtest/TempDir.h"
#include "zqtest/Quiet.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>
#include <unistd.h>

using namespace diagviewtest;

namespace {

typedef TAVRIN::TavrinHUIFaderIQC IQC;

const unsigned int kIqcPageSubscriber = 0x7A0082B0u;
const char* const kIqcPageSelected = "/Calibration/FaderCalib:0/Fader:%1/Selected:0";
const char* const kIqcPageNG = "/Volatile/FaderCalib:0/Fader:%1/isNG:0";

unsigned int iqcRealNow()
{
    unsigned int now = 0;
    (void)oswrap_Get1msCount(&now);
    return now;
}

// What the panel system is to the board: requests noted on either thread
// and served on the panel thread.
class IqcPageRequests : public PLIO::ICommPortWrapperObserver, public PLIO::IAbstractAppUpdater {
public:
    unsigned int onUpdatePanelRequested() override
    {
        m_Panel = true;
        return 0;
    }
    bool requestUpdatePanel(const PLIO::AbstractApp&) override
    {
        m_Panel = true;
        return true;
    }
    bool requestUpdateElement(const PLIO::AbstractApp&) override
    {
        m_Element = true;
        return true;
    }
    bool takePanel() { return m_Panel.exchange(false); }
    bool takeElement() { return m_Element.exchange(false); }
    // Raised by the link's thread when a board's report is in.
    const std::atomic<bool>& elementRequested() const { return m_Element; }

private:
    std::atomic<bool> m_Panel{false};
    std::atomic<bool> m_Element{false};
};

// The usual observer of one of the board's keys: it hears the key only
// while no tool holds the board.
class IqcKeyWatcher : public HUISYSTEM::IHUIElementObserver {
public:
    explicit IqcKeyWatcher(const char* name)
    {
        HUISYSTEM::HUIEntityStack* stack = HUISYSTEM::_getEntityStack(HUISYSTEM::HUIString(name));
        for (HUISYSTEM::IUnknownElement* unknown : stack != nullptr ? stack->getElements()
                                                                      : std::vector<HUISYSTEM::IUnknownElement*>()) {
            if (unknown != nullptr && unknown->getElementAs<HUISYSTEM::ISwitchElement>("ISwitchElement") != nullptr) {
                key = unknown;
                registered = key->registerObserver(*this) == 0;
                break;
            }
        }
    }
    ~IqcKeyWatcher() override
    {
        if (registered) {
            (void)key->unregisterObserver(*this);
        }
    }
    unsigned int elementStateChanged(HUISYSTEM::IHUIElement&) override
    {
        ++reports;
        return 0;
    }
    HUISYSTEM::IUnknownElement* key = nullptr;
    bool registered = false;
    int reports = 0;
};

class DiagFaderIqcPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        view = openFreshDiagView();
        ASSERT_NE(nullptr, view);
        ASSERT_TRUE(sim.valid());
        // The inspection reads its settings from the working folder: a
        // folder of the test's own, not the one the program runs in.
        char here[4096];
        ASSERT_NE(nullptr, getcwd(here, sizeof(here)));
        savedFolder = here;
        ASSERT_EQ(0, chdir(workFolder.path().c_str()));
        std::ofstream(TAVRIN::kFaderIQCSettingsFile)
            << "[Setting]\nAgingCount=1\nAgingInterval=300\nPostAgingTime=500\nDriveTimeout=2500\n";
        simBoard.setBlockVersion(0xC7, 2);
        for (unsigned char f = 0; f < 8; ++f) {
            simBoard.setMotor(f, zqtest::SubCpuBoard::Motor());
        }
        COMM::setCommPortDevice(0, sim.path().c_str());
        port.reset(COMM::makeCommPort(0));
        ASSERT_NE(nullptr, port);
        wrapper.reset(new PLIO::CommPortWrapperForUnderPort(*port, requests));
        PLIO::CommPortWrapperForUnderPort::resetStartupForTests();
        ASSERT_EQ(0u, wrapper->open(0, 115200));
        const TAVRIN::TavrinHUIBoardDescription& d = TAVRIN::gHUIBoards[TAVRIN::HUI_PNFD8_4];
        ASSERT_EQ(0u, board.initialize(d.name, 0, 3, d.address, *d.info, *d.assign, &requests, wrapper.get(),
                                       &timers));
        ASSERT_TRUE(serveUntil([&] { return board.isConnected(); }));
        (void)board.startFunction(&requests);
        ASSERT_TRUE(serveUntil([&] { return board.isApplicationStarted(); }));
        // The panel's model of the tree the view writes.
        MMSFUNC::FieldCollectionForZQ fields;
        for (unsigned int index : {MMSFUNC::FieldCollectionForZQ::FIELD_VOLATILE,
                                   MMSFUNC::FieldCollectionForZQ::FIELD_CALIBRATION}) {
            ASSERT_NE(nullptr, fields.field(index));
            (void)fields.field(index)->subscribe(0, kIqcPageSubscriber, 1, false);
        }
        ASSERT_EQ(0u, cores.build(kIqcPageSubscriber));
        (void)panelObject.setCollections(&models, nullptr);
        ASSERT_EQ(0u, iqc.setSubCPU(board));
        ASSERT_EQ(0u, iqc.setCurrentHUIObject(panelObject));
    }
    void TearDown() override
    {
        (void)iqc.exec(IQC::EXEC_LEAVE, 0);
        if (!savedFolder.empty()) {
            (void)chdir(savedFolder.c_str());
        }
        (void)cores.release();
        MMSFUNC::FieldCollectionForZQ fields;
        for (unsigned int index : {MMSFUNC::FieldCollectionForZQ::FIELD_VOLATILE,
                                   MMSFUNC::FieldCollectionForZQ::FIELD_CALIBRATION}) {
            if (fields.field(index) != nullptr) {
                (void)fields.field(index)->unsubscribe(kIqcPageSubscriber);
            }
        }
        if (wrapper) {
            (void)wrapper->close();
        }
        (void)board.finalize();
        wrapper.reset();
        port.reset();
        COMM::setCommPortDevice(0, nullptr);
        dropAllDiagViews();
    }
    // One 10 ms turn of the panel thread: the board, the tree's notices,
    // the panel system's dispatch of 211 and 250, the inspection's timer;
    // then the view hears of what changed.
    void round()
    {
        // The board's reports that fell due are taken in within this turn.
        if (simBoard.deliverDue() != 0) {
            EXPECT_TRUE(sim.readByHost()) << "the host never read the board's reports";
        }
        const bool element = requests.takeElement();
        const bool panel = requests.takePanel();
        if (element) {
            (void)board.onReceiveSubCPUEvent();
        }
        if (panel) {
            (void)board.notifyUpdatePanel();
        }
        (void)board.run();
        (void)board.onSyncTimer(10, 0);
        (void)board.onSyncTimer(10, 1);
        clock.advance(10);
        (void)timers.trigger();
        const unsigned int now = progressOnPanel();
        if (now != dispatched) {
            dispatched = now;
            if (now == IQC::PROGRESS_ENTER) {
                inspecting = true;
                (void)iqc.exec(IQC::EXEC_ENTER, 0);
            } else if (now == IQC::PROGRESS_LEAVE && inspecting) {
                inspecting = false;
                (void)iqc.exec(IQC::EXEC_LEAVE, 0);
            }
        }
        (void)cores.notifyAll();
        if (inspecting) {
            (void)iqc.onTimer(clock.ms());
        }
        // What the turn sent is taken in before the next.
        EXPECT_TRUE(zqtest::waitForQuiet()) << "the threads never came to rest";
        EXPECT_GE(sim.sync(), 0) << "the boards never took in the line";
    }
    // A board's report, taken in by the next turn once the link's thread
    // has it.
    bool reportIn(bool sent)
    {
        if (!zqtest::reportIn(sent, requests.elementRequested())) {
            return false;
        }
        round();
        return true;
    }
    bool serveUntil(const std::function<bool()>& condition, unsigned int most = 20000)
    {
        for (unsigned int i = 0; i < most; ++i) {
            round();
            if (condition()) {
                return true;
            }
        }
        return false;
    }
    // The inspection has left: unbound and idle, its timer stopped, the
    // board given the inspection-default record (minimum 88, maximum 153)
    // after the `records` it had, and no move follows.
    void expectLeft(size_t records)
    {
        ASSERT_TRUE(serveUntil([&] { return !iqc.isBound(); }, 50));
        EXPECT_EQ(IQC::STATE_IDLE, iqc.state());
        EXPECT_FALSE(iqc.isTimerRunning());
        // On a loaded machine a record the run sent before the stop can
        // still be on the line: the default must come, and come last.
        const auto lastIsDefault = [&] {
            const auto all = simBoard.driveRecords(0);
            return all.size() > records && all.back()[6] == 88 && all.back()[0] == 153;
        };
        ASSERT_TRUE(serveUntil(lastIsDefault, 300));
        const int moves = simBoard.moves();
        (void)serveUntil([] { return false; }, 300);
        EXPECT_EQ(moves, simBoard.moves());
        EXPECT_TRUE(lastIsDefault());
    }
    // Turns with the view settling now and then, until the view's state.
    bool runUntilPage(View_Diag::StateFaderIQC state, unsigned int most = 3000)
    {
        for (unsigned int i = 0; i < most; ++i) {
            round();
            if (i % 10 == 0) {
                diagtest::settlePosted();
                if (view->getFaderIQCState() == state) {
                    return true;
                }
            }
        }
        diagtest::settlePosted();
        return view->getFaderIQCState() == state;
    }
    // FADER IQC on the start page writes 211; true once the page is ready.
    bool enterPage()
    {
        diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_START, 9));
        diagtest::settlePosted();
        return runUntilPage(View_Diag::FADER_IQC_READY);
    }
    unsigned int progressOnPanel()
    {
        ModelFramework::IModelData* data = nullptr;
        const char* address = "/Volatile/FaderCalib:0/Progress:0";
        if (models.getModelData(data, address, std::strlen(address)) != 0 || data == nullptr) {
            return 0;
        }
        const unsigned int value = data->value(false, nullptr, nullptr).toUInt32();
        (void)data->release();
        return value;
    }
    QString ngLabel(unsigned int fader)
    {
        UIWidgets::PAWidget* label = view->page(View_Diag::VIEW_MODE_FADER_IQC)->findChildByTag(21 + fader, 0xFFFFFFFFu);
        return label != nullptr && label->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden");
    }

    zqtest::SteppedClock clock{iqcRealNow() + 1000};
    ToolkitClock toolkit;
    View_Diag* view = nullptr;
    zqtest::SubCpuSimulator sim;
    zqtest::SubCpuBoard simBoard{sim, 0x32};
    IqcPageRequests requests;
    HUISYSTEM::PanelTimerController timers;
    std::unique_ptr<COMM::ICommPort> port;
    std::unique_ptr<PLIO::CommPortWrapperForUnderPort> wrapper;
    TAVRIN::TavrinHUISubCPU board;
    ModelFramework::ModelCoreCollection models;
    TAVRIN::TavrinModelCores cores{models};
    HUISYSTEM::HUIObject panelObject{nullptr};
    TAVRIN::TavrinHUIFaderIQC iqc;
    unsigned int dispatched = 0;
    bool inspecting = false;
    zqtest::TempDir workFolder{"zq_diag_iqc"};
    std::string savedFolder;
};

}  // namespace

TEST_F(DiagFaderIqcPanel, PageRunsTheInspectionOnTheSimulatedBoard)
{
    // FADER IQC on the start page writes 211; the panel answers 212.
    ASSERT_TRUE(enterPage());
    UIWidgets::PAButton* start = buttonOn(*view, View_Diag::VIEW_MODE_FADER_IQC, 1);
    // Every fader selected by the inspection: START may go.
    EXPECT_EQ(1u, read(QString::fromLatin1(kIqcPageSelected).arg(4)));
    EXPECT_TRUE(start->isEnabled());
    // A stalling fader 3.
    zqtest::SubCpuBoard::Motor stalling;
    stalling.stalls = 1000;
    simBoard.setMotor(2, stalling);
    diagtest::tap(start);
    diagtest::settlePosted();
    ASSERT_TRUE(runUntilPage(View_Diag::FADER_IQC_AGING));
    EXPECT_FALSE(closeButton(*view)->isEnabled());
    ASSERT_TRUE(runUntilPage(View_Diag::FADER_IQC_TESTING));
    EXPECT_EQ(QStringLiteral("Don't Touch. Now Testing."), labelText(view->page(View_Diag::VIEW_MODE_FADER_IQC), 29));
    ASSERT_TRUE(runUntilPage(View_Diag::FADER_IQC_END, 6000));
    EXPECT_EQ(QStringLiteral("Fader IQC End."), labelText(view->page(View_Diag::VIEW_MODE_FADER_IQC), 29));
    EXPECT_EQ(1u, read(QString::fromLatin1(kIqcPageNG).arg(2)));
    EXPECT_EQ(0u, read(QString::fromLatin1(kIqcPageNG).arg(0)));
    EXPECT_EQ(QStringLiteral("shown"), ngLabel(2));
    // The failed fader stays selected, so START is offered again.
    EXPECT_EQ(1u, read(QString::fromLatin1(kIqcPageSelected).arg(2)));
    EXPECT_EQ(0u, read(QString::fromLatin1(kIqcPageSelected).arg(0)));
    EXPECT_TRUE(start->isEnabled());

    // A restart: the parking pause, then a whole run again.
    simBoard.setMotor(2, zqtest::SubCpuBoard::Motor());
    diagtest::tap(start);
    diagtest::settlePosted();
    ASSERT_TRUE(runUntilPage(View_Diag::FADER_IQC_AGING, 300));
    ASSERT_TRUE(runUntilPage(View_Diag::FADER_IQC_END, 8000));
    EXPECT_EQ(0u, read(QString::fromLatin1(kIqcPageNG).arg(2)));
    // CLOSE leaves with 250: the inspection gives the board back.
    diagtest::tap(closeButton(*view));
    diagtest::settlePosted();
    EXPECT_EQ(250u, read(QLatin1String(View_Diag::kProgress)));
    ASSERT_TRUE(serveUntil([&] { return !iqc.isBound(); }, 50));
    EXPECT_EQ(IQC::STATE_IDLE, iqc.state());
}

TEST_F(DiagFaderIqcPanel, AStopInTheMiddleOfARunEndsItOnBothSidesAndTheNextRunIsWhole)
{
    ASSERT_TRUE(enterPage());
    UIWidgets::PAButton* start = buttonOn(*view, View_Diag::VIEW_MODE_FADER_IQC, 1);
    UIWidgets::PAWidget* page = view->page(View_Diag::VIEW_MODE_FADER_IQC);
    diagtest::tap(start);
    diagtest::settlePosted();
    ASSERT_TRUE(runUntilPage(View_Diag::FADER_IQC_AGING));
    // While the faders move the page offers no way out, so the stop is a
    // leave written by another client of the tree.
    EXPECT_FALSE(closeButton(*view)->isEnabled());
    EXPECT_FALSE(start->isEnabled());
    const size_t records = simBoard.driveRecords(0).size();
    write(QLatin1String(View_Diag::kProgress), IQC::PROGRESS_LEAVE);
    ASSERT_NO_FATAL_FAILURE(expectLeft(records));
    // The page follows: left, CLOSE offered again, nothing judged.
    ASSERT_TRUE(runUntilPage(View_Diag::FADER_IQC_EXIT, 50));
    EXPECT_TRUE(closeButton(*view)->isEnabled());
    EXPECT_FALSE(start->isEnabled());
    EXPECT_EQ(QString(), labelText(page, 29));
    EXPECT_EQ(QStringLiteral("hidden"), ngLabel(0));
    EXPECT_EQ(static_cast<unsigned int>(IQC::PROGRESS_LEAVE), read(QLatin1String(View_Diag::kProgress)));

    // Out and in again: a whole run from its first step, every fader OK.
    diagtest::tap(closeButton(*view));
    diagtest::settlePosted();
    EXPECT_EQ(View_Diag::VIEW_MODE_START, view->viewMode());
    ASSERT_TRUE(enterPage());
    EXPECT_TRUE(iqc.isBound());
    EXPECT_EQ(1u, read(QString::fromLatin1(kIqcPageSelected).arg(2)));
    diagtest::tap(start);
    diagtest::settlePosted();
    ASSERT_TRUE(runUntilPage(View_Diag::FADER_IQC_AGING, 300));
    ASSERT_TRUE(runUntilPage(View_Diag::FADER_IQC_END, 8000));
    for (unsigned int f = 0; f < IQC::kFaders; ++f) {
        EXPECT_EQ(0u, read(QString::fromLatin1(kIqcPageNG).arg(f))) << f;
    }
}

// CLOSE is off while the faders move, but the view itself can be closed:
// leaving with it must end the run on the panel as CLOSE would.
TEST_F(DiagFaderIqcPanel, ClosingTheViewInTheMiddleOfARunLeavesTheInspection)
{
    ASSERT_TRUE(enterPage());
    IqcKeyWatcher watcher("PNFD8_4/Sel1");
    ASSERT_TRUE(watcher.registered);
    diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_FADER_IQC, 1));
    diagtest::settlePosted();
    ASSERT_TRUE(runUntilPage(View_Diag::FADER_IQC_AGING));
    // While the inspection holds the board its keys are its own.
    ASSERT_TRUE(reportIn(simBoard.pressKey(0, true)));
    (void)serveUntil([] { return false; }, 20);
    ASSERT_TRUE(reportIn(simBoard.pressKey(0, false)));
    (void)serveUntil([] { return false; }, 20);
    EXPECT_EQ(0, watcher.reports);
    const size_t records = simBoard.driveRecords(0).size();

    diagtest::diagConsole().close("LayerDiag");
    diagtest::settlePosted();
    EXPECT_EQ(250u, read(QLatin1String(View_Diag::kProgress)));
    ASSERT_NO_FATAL_FAILURE(expectLeft(records));
    // The keys are the panel's again.
    ASSERT_TRUE(reportIn(simBoard.pressKey(0, true)));
    EXPECT_TRUE(serveUntil([&] { return watcher.reports > 0; }, 50));
    ASSERT_TRUE(reportIn(simBoard.pressKey(0, false)));
    (void)serveUntil([] { return false; }, 5);
}
