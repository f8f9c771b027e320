// The fader calibration on the panel: entering a pass, the Sel keys, the
// A/D survey, the motor calibration in simulated time with faders that
// stall, fail or are slow, the results in the tree, and the one-tool rule.
#include "CalibrationPanel.h"

#include "TavrinHUI/PanelSystem/TavrinHUIInputOwner.h"

namespace {

using namespace calib_test;
using TAVRIN::TavrinHUICalibration;
typedef zqtest::SubCpuBoard::Motor Motor;

const unsigned int kGreen = 0x0000FF00u;
const unsigned int kOrange = 0x01FF3F00u;

class Calibration : public CalibrationPanel {};

TEST_F(Calibration, EnterSelectsTheFadersOfTheModelAndParksThem)
{
    start(zq6());
    scheduleAll();
    write(1);
    EXPECT_EQ(static_cast<unsigned int>(TAVRIN::TavrinHUISystem::OPMODE_CALIBRATION), system.operationMode());
    EXPECT_TRUE(calib->holdsPanelInputs());
    EXPECT_EQ(2u, progress());
    EXPECT_EQ(2u, calib->progress());
    // The master and boards 2 to 4; board 1 is not on a ZQ6.
    for (unsigned int i = 0; i < TavrinHUICalibration::kFaderCount; ++i) {
        const bool inUse = i == 0 || i >= 9;
        EXPECT_EQ(inUse, calib->selSwitches()[i].selected) << i;
    }
    EXPECT_EQ(25, calib->selectedCount());
    for (unsigned int c = 0; c <= 24; ++c) {
        EXPECT_EQ(1u, item("Selected", c)) << c;
        EXPECT_EQ(0u, item("isNG", c)) << c;
    }
    EXPECT_EQ(kGreen, led("PNCOM/SelMaster"));
    EXPECT_EQ(kGreen, led("PNFD8_2/Sel1"));
    EXPECT_EQ(kGreen, led("PNFD8_4/Sel8"));
    ASSERT_TRUE(turnUntil([&] { return board(2).faderPosition(0) == 10 && board(4).faderPosition(7) == 10; }, 50));
    EXPECT_EQ(10, board(0).faderPosition(0));
    // The default records went out with the format's minima.
    const auto sent = records(9);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(86, sent.back()[6]);
    EXPECT_EQ(86, sent.back()[17]);

    write(205);
    EXPECT_FALSE(calib->holdsPanelInputs());
    EXPECT_EQ(nullptr, system.inputOwner().holder());
    EXPECT_EQ(static_cast<unsigned int>(TAVRIN::TavrinHUISystem::OPMODE_NORMAL), system.operationMode());
}

TEST_F(Calibration, SelKeysToggleTheirFaderBeforeTheFirstPointOnly)
{
    start(zq6());
    scheduleAll();
    write(1);
    // "PNFD8_2/Sel3" on a ZQ6: fader index 11, calibration index 3.
    key(2, "Sel3", true);
    EXPECT_FALSE(calib->selSwitches()[11].selected);
    EXPECT_EQ(0u, item("Selected", 3));
    EXPECT_EQ(0u, led("PNFD8_2/Sel3"));
    EXPECT_EQ(24, calib->selectedCount());
    key(2, "Sel3", false);  // a release changes nothing
    EXPECT_FALSE(calib->selSwitches()[11].selected);
    key(2, "Sel3", true);
    EXPECT_TRUE(calib->selSwitches()[11].selected);
    EXPECT_EQ(1u, item("Selected", 3));
    EXPECT_EQ(kGreen, led("PNFD8_2/Sel3"));
    key(2, "Sel3", false);
    key(0, "SelMaster", true);
    EXPECT_FALSE(calib->selSwitches()[0].selected);
    EXPECT_EQ(0u, item("Selected", 0));
    key(0, "SelMaster", false);

    // After the first point no key changes the selection.
    write(3);
    EXPECT_EQ(20u, progress());
    key(2, "Sel3", true);
    EXPECT_TRUE(calib->selSwitches()[11].selected);
    EXPECT_EQ(kGreen, led("PNFD8_2/Sel3"));
}

}  // namespace
