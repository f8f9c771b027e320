// The panel's real service tools on one panel and one tree: the fader
// calibration, the fader inspection and the panel diagnosis, each refused
// while another holds the panel, in either order, and the panel handed on
// once the holder has gone. A refused start changes no mode, so the
// holder's timer keeps running.
#include "CalibrationPanel.h"

#include "TMS/AbstractMessage.h"
#include "TavrinCore/DiagAccessor.h"
#include "TavrinHUI/PanelSystem/TavrinHUIInputOwner.h"

#include <fstream>

namespace {

using namespace calib_test;
typedef TAVRIN::TavrinHUISystem ToolsPanel;
typedef TAVRIN::TavrinHUIFaderIQC ToolsIqc;

const unsigned int kToolsPanelSel1 = 25;  // "PNFD8_4/Sel1" among the calibration's faders

class ServiceTools : public CalibrationPanel {
protected:
    ServiceTools()
    {
        services.withInspection = true;
        services.withDiagnosis = true;
    }
    void bringUp()
    {
        std::ofstream(TAVRIN::kFaderIQCSettingsFile)
            << "[Setting]\nAgingCount=1\nAgingInterval=300\nPostAgingTime=500\nDriveTimeout=3000\n";
        start(zq4());
        scheduleAll();
        iqc = services.inspection;
        diag = services.diagnosis;
        ASSERT_NE(nullptr, iqc);
        ASSERT_NE(nullptr, diag);
    }
    // A diagnosis request as the framework sends it to the panel thread.
    void diagnosis(const char* command, unsigned int sequence)
    {
        TMS::AbstractMessage message;
        (void)message.initialize(TMS::MESSAGE_TYPE_USER, DiagFramework::DIAG_MSG_REQUEST);
        (void)message.addData("CommandName", command);
        (void)message.addData("SequenceNo", sequence);
        log += zqtest::captureLog([&] { (void)system.onReceiveMessage(message); });
    }
    // A client's write with its log kept.
    void request(unsigned int value)
    {
        log += zqtest::captureLog([&] { write(value); });
    }
    void turns(unsigned int count)
    {
        for (unsigned int i = 0; i < count; ++i) {
            round();
        }
    }
    unsigned int mode() { return system.operationMode(); }
    void click(unsigned int b, const char* name)
    {
        key(b, name, true);
        key(b, name, false);
    }

    TAVRIN::TavrinHUIFaderIQC* iqc = nullptr;
    TAVRIN::TavrinHUIDiagnostics* diag = nullptr;
    std::string log;
};

TEST_F(ServiceTools, ARefusedStartLeavesTheDiagnosisItsModeAndItsTimer)
{
    bringUp();
    TAVRIN::TavrinHUIInputOwner& owner = system.inputOwner();
    diagnosis("DIAG_START", 1);
    ASSERT_TRUE(diag->holdsPanel()) << log;
    ASSERT_EQ(static_cast<unsigned int>(ToolsPanel::OPMODE_DIAG), mode());
    // An LED walk: one step every 200 ms on the diagnosis's timer.
    diagnosis("LED_PNC", 2);
    ASSERT_TRUE(diag->isTimerRunning());

    const struct {
        unsigned int start;
        unsigned int end;
    } cases[] = {{ToolsPanel::PROGRESS_CALIB_START, ToolsPanel::PROGRESS_CALIB_END},
                 {ToolsPanel::PROGRESS_IQC_START, ToolsPanel::PROGRESS_IQC_END}};
    for (const auto& c : cases) {
        log.clear();
        request(c.start);
        EXPECT_NE(std::string::npos, log.find("held by another tool")) << c.start << "\n" << log;
        EXPECT_EQ(static_cast<unsigned int>(ToolsPanel::OPMODE_DIAG), mode()) << c.start;
        EXPECT_EQ(0u, system.calibrationFlags()) << c.start;
        EXPECT_EQ(diag, owner.holder()) << c.start;
        EXPECT_FALSE(calib->holdsPanelInputs()) << c.start;
        EXPECT_FALSE(iqc->isBound()) << c.start;
        EXPECT_EQ(c.start, progress()) << c.start;  // nobody answered
        const unsigned int step = diag->ledWalkIndex();
        turns(60);
        EXPECT_LE(step + 2, diag->ledWalkIndex()) << c.start;
        // The page's end of the tool it never got changes nothing either.
        request(c.end);
        EXPECT_EQ(static_cast<unsigned int>(ToolsPanel::OPMODE_DIAG), mode()) << c.end;
        EXPECT_EQ(diag, owner.holder()) << c.end;
        EXPECT_TRUE(diag->isTimerRunning()) << c.end;
    }

    // The diagnosis over, the panel goes to the next tool.
    diagnosis("DIAG_END", 3);
    EXPECT_EQ(nullptr, owner.holder());
    write(ToolsPanel::PROGRESS_CALIB_START);
    EXPECT_EQ(2u, progress());
    EXPECT_EQ(static_cast<unsigned int>(ToolsPanel::OPMODE_CALIBRATION), mode());
    EXPECT_EQ(calib, owner.holder());
    write(ToolsPanel::PROGRESS_CALIB_END);
    EXPECT_EQ(static_cast<unsigned int>(ToolsPanel::OPMODE_NORMAL), mode());
    EXPECT_EQ(nullptr, owner.holder());
}

TEST_F(ServiceTools, TheCalibrationAndTheInspectionKeepEachOtherOutInEitherOrder)
{
    bringUp();
    TAVRIN::TavrinHUIInputOwner& owner = system.inputOwner();

    // The calibration first: the inspection's entry is refused, its leave
    // changes nothing, the keys stay the calibration's.
    write(ToolsPanel::PROGRESS_CALIB_START);
    ASSERT_EQ(2u, progress());
    request(ToolsPanel::PROGRESS_IQC_START);
    EXPECT_EQ(static_cast<unsigned int>(ToolsPanel::OPMODE_CALIBRATION), mode());
    EXPECT_EQ(calib, owner.holder());
    EXPECT_FALSE(iqc->isBound());
    click(4, "Sel1");
    EXPECT_FALSE(calib->selSwitches()[kToolsPanelSel1].selected);
    request(ToolsPanel::PROGRESS_IQC_END);
    EXPECT_EQ(static_cast<unsigned int>(ToolsPanel::OPMODE_CALIBRATION), mode());
    EXPECT_TRUE(calib->holdsPanelInputs());
    write(ToolsPanel::PROGRESS_CALIB_END);
    EXPECT_EQ(static_cast<unsigned int>(ToolsPanel::OPMODE_NORMAL), mode());
    EXPECT_EQ(nullptr, owner.holder());

    // Handed on: the inspection enters.
    request(ToolsPanel::PROGRESS_IQC_START);
    ASSERT_TRUE(turnUntil([&] { return progress() == ToolsIqc::PROGRESS_READY; }, 50)) << log;
    EXPECT_EQ(static_cast<unsigned int>(ToolsPanel::OPMODE_FADER_IQC), mode());
    EXPECT_EQ(iqc, owner.holder());

    // The inspection first: the calibration's start is refused, its end
    // changes nothing, the keys stay the inspection's.
    request(ToolsPanel::PROGRESS_CALIB_START);
    EXPECT_EQ(static_cast<unsigned int>(ToolsPanel::OPMODE_FADER_IQC), mode());
    EXPECT_EQ(iqc, owner.holder());
    EXPECT_FALSE(calib->holdsPanelInputs());
    ASSERT_EQ(8u, iqc->switchEvents().size());
    EXPECT_TRUE(iqc->switchEvents()[0].selected);
    click(4, "Sel1");
    EXPECT_FALSE(iqc->switchEvents()[0].selected);
    request(ToolsPanel::PROGRESS_CALIB_END);
    EXPECT_EQ(static_cast<unsigned int>(ToolsPanel::OPMODE_FADER_IQC), mode());
    EXPECT_TRUE(iqc->isBound());
    EXPECT_EQ(iqc, owner.holder());
    request(ToolsPanel::PROGRESS_IQC_END);
    EXPECT_EQ(static_cast<unsigned int>(ToolsPanel::OPMODE_NORMAL), mode());
    EXPECT_FALSE(iqc->isBound());
    EXPECT_EQ(nullptr, owner.holder());

    // Handed back: the calibration enters again and has its keys.
    write(ToolsPanel::PROGRESS_CALIB_START);
    EXPECT_EQ(2u, progress());
    EXPECT_EQ(calib, owner.holder());
    EXPECT_TRUE(calib->selSwitches()[kToolsPanelSel1].selected);
    click(4, "Sel1");
    EXPECT_FALSE(calib->selSwitches()[kToolsPanelSel1].selected);
    write(ToolsPanel::PROGRESS_CALIB_END);
    EXPECT_EQ(nullptr, owner.holder());
}

}  // namespace
