// The calibration's data in the tree: what the faders get back at
// start-up, the defaults of faders without data, the item access, the
// indices per model and the dumps.
#include "CalibrationPanel.h"

namespace {

using namespace calib_test;
using TAVRIN::TavrinHUICalibration;
typedef TAVRIN::TavrinHUIFaderDrive D;
typedef zqtest::SubCpuBoard::DriveRecord Record;

// Stored data on a ZQ4 (calibration index c is fader 16 + c).
class CalibrationData : public CalibrationPanel {
protected:
    void beforeStart() override
    {
        // Index 1: calibrated, up 47 % (raises the maximum), down 45 %.
        setItem("FactoryCalib", 1, 1);
        setItem("UpDuty", 1, 120);
        setItem("DownDuty", 1, 116);
        setItem("Position1", 1, 3);
        setItem("Position2", 1, 420);
        setItem("Position3", 1, 770);
        setItem("Position4", 1, 1005);
        // Index 2: not calibrated; what else is stored does not count.
        setItem("UpDuty", 2, 200);
        setItem("UpMaxDuty", 2, 220);
        // Indices 3 and 4: the up maximum 80 is not above the duty 90.
        for (unsigned int c : {3u, 4u}) {
            setItem("FactoryCalib", c, 1);
            setItem("UpDuty", c, 90);
            setItem("DownDuty", c, 90);
            setItem("UpMaxDuty", c, 80);
        }
        setItem("DownMaxDuty", 3, 100);
        setItem("DownMaxDuty", 4, 85);
    }
    // Outside a run the records exist only while the data is read.
    const TavrinHUICalibration::Status& fader(unsigned int index)
    {
        EXPECT_EQ(static_cast<size_t>(TavrinHUICalibration::kFaderCount), calib->faderStatus().size());
        return calib->faderStatus().at(index);
    }
    // The last record fader `index` got, once one came after `count` (at
    // start-up the application's own table comes first, then ours).
    Record lastRecord(unsigned int index, size_t count = 0)
    {
        EXPECT_TRUE(turnUntil(
            [&] { return records(index).size() > count; },
            500));
        return records(index).empty() ? Record() : records(index).back();
    }
};

TEST_F(CalibrationData, StartUpGivesEveryFaderItsStoredOrDefaultRecord)
{
    start(zq4());
    settle();
    // Index 1: minima 120 and 116 with their bytes; the up maximum raised
    // to 159 (47 %), the down one the default.
    Record expected;
    std::copy(TAVRIN::individualParameter_Default1, TAVRIN::individualParameter_Default1 + 23, expected.begin());
    (void)D::setMinPow(expected.data(), 0, 120, true);
    (void)D::setMinPowRelatedParam(expected.data(), 0, 120, true);
    (void)D::setMaxPow(expected.data(), 0, 159, true);
    (void)D::setMaxPowRelatedParam(expected.data(), 0, 159, true);
    (void)D::setMinPow(expected.data(), 1, 116, true);
    (void)D::setMinPowRelatedParam(expected.data(), 1, 116, true);
    (void)D::setMaxPowRelatedParam(expected.data(), 1, 153, true);
    const Record got = lastRecord(17, 1);
    EXPECT_EQ(expected, got);
    EXPECT_EQ(159, got[0]);
    EXPECT_EQ(153, got[11]);
    EXPECT_EQ(30, got[7]);
    EXPECT_EQ(126, got[9]);
    // Index 2 and the master: the new format's defaults 86/86/153/153.
    for (unsigned int index : {0u, 18u}) {
        const Record r = lastRecord(index, 1);
        EXPECT_EQ(86, r[6]) << index;
        EXPECT_EQ(86, r[17]) << index;
        EXPECT_EQ(153, r[0]) << index;
        EXPECT_EQ(153, r[11]) << index;
    }
    // What was read, read again.
    ASSERT_EQ(0u, calib->initialize(true));
    ASSERT_EQ(0u, calib->readFaderCalibInfoMMS());
    EXPECT_FALSE(fader(18).factoryCalib);
    EXPECT_TRUE(fader(17).factoryCalib);
    // The maxima when the stored up maximum is not above the duty.
    EXPECT_EQ(100, fader(19).maxDuty[0]);
    EXPECT_EQ(100, fader(19).maxDuty[1]);
    EXPECT_EQ(153, fader(20).maxDuty[0]);
    EXPECT_EQ(153, fader(20).maxDuty[1]);  // 85 is not above 90 either
    // The survey positions, whether or not calibrated.
    EXPECT_EQ((std::vector<unsigned short>{3, 420, 770, 1005}),
              std::vector<unsigned short>(fader(17).adSurvey, fader(17).adSurvey + 4));
    EXPECT_EQ(120, fader(17).duty[0]);
    EXPECT_EQ(159 - 6, fader(17).maxDuty[0]);  // read as stored (153); the raise is the record's
    EXPECT_EQ(0u, calib->finalize(true));
    EXPECT_TRUE(calib->faderStatus().empty());
}

// A maximum of 0 reaching the start-up records keeps the default maximum's
// dependent bytes instead of zeros.
TEST_F(CalibrationData, AMaximumOfZeroNeverZeroesTheDependentBytes)
{
    start(zq4());
    settle();
    (void)lastRecord(21, 1);
    const size_t before = records(21).size();
    ASSERT_EQ(0u, calib->initialize(true));
    TavrinHUICalibration::Status& s = calib->faderStatusForTests().at(21);
    s.duty[0] = s.duty[1] = 89;  // 35 %: no raise
    s.maxDuty[0] = s.maxDuty[1] = 0;
    EXPECT_EQ(0u, calib->setStartUpIndividualParameters());
    EXPECT_EQ(0u, calib->finalize(true));
    const Record r = lastRecord(21, before);
    EXPECT_EQ((std::vector<unsigned char>{153, 45, 38, 122, 38, 61}), std::vector<unsigned char>(r.begin(), r.begin() + 6));
    EXPECT_EQ(12, r[8]);
    EXPECT_EQ((std::vector<unsigned char>{153, 45, 38, 122, 38, 61}),
              std::vector<unsigned char>(r.begin() + 11, r.begin() + 17));
    EXPECT_EQ(12, r[19]);
}

TEST_F(CalibrationData, OldFormatBoardsGetTheOldDefaults)
{
    start(zq4(), false);
    settle();
    const Record r = lastRecord(18, 1);
    EXPECT_EQ(89, r[4]);
    EXPECT_EQ(89, r[6]);
    EXPECT_EQ(89, r[11]);
    EXPECT_EQ(89, r[13]);
    EXPECT_EQ(153, r[10]);
    EXPECT_EQ(153, r[17]);
    unsigned short upMin = 0, downMin = 0, upMax = 0, downMax = 0;
    EXPECT_EQ(0u, TavrinHUICalibration::getPwmDutyDefaultValue(upMin, downMin, upMax, downMax, false));
    EXPECT_EQ((std::vector<unsigned short>{89, 89, 153, 153}), (std::vector<unsigned short>{upMin, downMin, upMax, downMax}));
    EXPECT_EQ(0u, TavrinHUICalibration::getPwmDutyDefaultValue(upMin, downMin, upMax, downMax, true));
    EXPECT_EQ((std::vector<unsigned short>{86, 86, 153, 153}), (std::vector<unsigned short>{upMin, downMin, upMax, downMax}));
}

TEST_F(CalibrationData, ItemsIndicesAndRefusals)
{
    start(zq6());
    write(1);
    // A maximum of 0 is stored as 153.
    EXPECT_EQ(0u, calib->setMaxPowtoMMS(0, 0, 5));
    EXPECT_EQ(153u, item("UpMaxDuty", 5));
    EXPECT_EQ(153u, item("DownMaxDuty", 5));
    EXPECT_EQ(0u, calib->setMinPowtoMMS(35, 60, 5));
    EXPECT_EQ(89u, item("UpDuty", 5));
    EXPECT_EQ(153u, item("DownDuty", 5));
    std::string log = zqtest::captureLog([&] {
        EXPECT_EQ(TavrinHUICalibration::kFail, calib->setFaderCalibrationInfoMMS(0, 11, 1));
        JVariant v;
        EXPECT_EQ(TavrinHUICalibration::kFail, calib->getFaderCalibrationInfoMMS(0, 11, v));
    });
    EXPECT_NE(std::string::npos, log.find("setFaderCalibrationInfoMMS() - invalid index [11]")) << log;
    EXPECT_NE(std::string::npos, log.find("getFaderCalibrationInfoMMS() - invalid index [11]")) << log;
    // ZQ6: the first fader of board 2 is calibration index 1 and library
    // index 0; the master 0 and 32; board 1 has none.
    unsigned int c = 99;
    EXPECT_TRUE(calib->calibIndexOf(9, c));
    EXPECT_EQ(1u, c);
    EXPECT_EQ(0u, calib->libraryIndexOf(9));
    EXPECT_TRUE(calib->calibIndexOf(0, c));
    EXPECT_EQ(0u, c);
    EXPECT_EQ(32u, calib->libraryIndexOf(0));
    EXPECT_FALSE(calib->calibIndexOf(1, c));
    EXPECT_EQ(2u, calib->getPanelCpuIndex());
    // Phases.
    EXPECT_EQ(TavrinHUICalibration::kFail, calib->start(5));
    EXPECT_EQ(0u, calib->start(3));
    EXPECT_EQ(3, calib->phase());
    EXPECT_EQ(0u, calib->start(0));
    // Result LED of index 9 is board 2's first strip.
    EXPECT_EQ(0u, calib->setFaderCalibrationResultLed(9, true, 0));
    EXPECT_EQ(0x01FF3F00u, led("PNFD8_2/Cue1"));
    EXPECT_EQ(0u, calib->setFaderCalibrationResultLed(9, true, 1));
    EXPECT_EQ(0x01FF3F00u, led("PNFD8_2/On1"));
    EXPECT_EQ(0u, calib->setFaderCalibrationResultLed(0, true, 1));
    EXPECT_EQ(0x01FF3F00u, led("PNCOM/OnMaster"));
    write(205);
}

TEST_F(CalibrationData, OperatorKeysPrintTheDumpsOnlyOutsideARun)
{
    start(zq4());
    scheduleAll();
    write(1);
    std::string log = zqtest::captureLog([&] {
        key(0, "Aux5", true);
        key(0, "Aux5", false);
        key(0, "Aux7", true);
        key(0, "Aux7", false);
        key(0, "Aux8", true);
    });
    EXPECT_TRUE(calib->operatorSwitches()[11].selected);
    // Stored data of index 1 (calibrated): duties as percent with the value.
    EXPECT_NE(std::string::npos, log.find("#1 motor up   pwm duty = 47%(78h)")) << log;
    EXPECT_NE(std::string::npos, log.find("#1 motor down pwm duty = 45%(74h)")) << log;
    EXPECT_NE(std::string::npos, log.find("1      3       420      770       1005")) << log;
    EXPECT_EQ(std::string::npos, log.find("#2 motor up")) << log;
    EXPECT_NE(std::string::npos, log.find("*****   AD calibration dump   *****")) << log;
    EXPECT_NE(std::string::npos, log.find("*****   motor calibration pwm duty dump   *****")) << log;
    key(0, "Aux8", false);
    // During the A/D phase a key only records its state.
    write(3);
    log = zqtest::captureLog([&] { key(0, "Aux7", true); });
    EXPECT_EQ(std::string::npos, log.find("AD calibration dump")) << log;
    EXPECT_TRUE(calib->operatorSwitches()[10].selected);
    write(205);
}

}  // namespace
