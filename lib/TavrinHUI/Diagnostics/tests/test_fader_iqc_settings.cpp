// "Iqcparam.ini" as the fader inspection reads it: defaults, ranges and
// the fallbacks from the inspection's drive sets, and its own duty
// conversion.
#include "TavrinHUI/Diagnostics/TavrinHUIFaderIQCSettings.h"

#include "FileCache/IniFile.h"

#include "zqtest/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using namespace TAVRIN;

// The fallbacks of the new-format sets (35 %, speed 7, value 153).
const FaderIQCSettingsFallback kNewSets = {35, 7, 153};
// The old-format sets share the 35 % duty but differ in speed and value, so a result of 3 or 89
// shows that the fallback came from the set passed in.
const FaderIQCSettingsFallback kOldSets = {35, 3, 89};

class IqcSettingsFile : public testing::Test {
protected:
    // Each call truncates and rewrites the one file in the test's folder, so no key from an
    // earlier read carries over.
    FaderIQCSettings read(const std::string& lines, const FaderIQCSettingsFallback& fallback = kNewSets)
    {
        const std::string path = folder / kFaderIQCSettingsFile;
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the reader opens it.
        std::ofstream(path) << "[Setting]\n" << lines;
        FILECACHE::IniFile ini;
        EXPECT_EQ(0u, ini.initialize(nullptr, FILECACHE::VDirTreeItem::TYPE_FILE, path.c_str()));
        EXPECT_EQ(0u, ini.readAll());
        return readFaderIQCSettings(ini, fallback);
    }
    zqtest::TempDir folder{"zq_iqc_settings"};
};

}  // namespace

TEST(IqcDutyConversion, RoundsUpUnlikeTheCalibrations)
{
    // Exact products of 2.56 stay as they are (25 gives 64); others end above the nearest integer:
    // 10 gives 25.6 and becomes 27. 100 is held at 255 instead of wrapping to 0, while 101 wraps
    // to 4, the same as 1.
    const struct {
        unsigned int duty;
        unsigned int value;
    } cases[] = {{0, 0},    {1, 4},    {10, 27},  {25, 64},  {35, 91},  {37, 96},
                 {50, 128}, {60, 155}, {99, 254}, {100, 255}, {101, 4}, {150, 128}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.value, faderIQCDutyToValue(static_cast<unsigned char>(c.duty))) << c.duty;
    }
    // The way back is no exact inverse: 37 goes out as 96, and 96 returns as 38.
    const struct {
        unsigned int value;
        unsigned int duty;
    } back[] = {{64, 25}, {96, 38}, {128, 50}, {255, 100}, {0, 0}};
    for (const auto& c : back) {
        EXPECT_EQ(c.duty, faderIQCValueToDuty(static_cast<unsigned char>(c.value))) << c.value;
    }
}

TEST_F(IqcSettingsFile, HeaderOnlyGivesTheDefaults)
{
    // A missing key is not treated like one out of range: speed is 4 and the duty value 155, not
    // the 7 and 153 of the fallback set.
    const FaderIQCSettings s = read("");
    EXPECT_EQ(20u, s.agingCount);
    EXPECT_EQ(6000u, s.driveTimeout);
    EXPECT_EQ(37u, s.driveDuty);
    EXPECT_EQ(4u, s.maxSpeed);
    EXPECT_EQ(155u, s.maxDutyValue);
    EXPECT_EQ(1000u, s.agingInterval);
    EXPECT_EQ(256u, s.startPosition);
    EXPECT_EQ(1000u, s.postAgingTime);
}

TEST_F(IqcSettingsFile, RangesAndCorrections)
{
    // A bad interval is replaced by the default, not moved to the nearest limit: 200 becomes 1000,
    // not 300.
    EXPECT_EQ(1000u, read("AgingInterval=200\n").agingInterval);
    EXPECT_EQ(1000u, read("AgingInterval=1500\n").agingInterval);
    EXPECT_EQ(300u, read("AgingInterval=300\n").agingInterval);
    // Here a value too large is cut to the limit, but a number too long for 32 bits ends at 3000,
    // neither the limit nor the default of 6000.
    EXPECT_EQ(30000u, read("DriveTimeout=45000\n").driveTimeout);
    EXPECT_EQ(3000u, read("DriveTimeout=99999999999\n").driveTimeout);
    EXPECT_EQ(20u, read("AgingCount=99999999999\n").agingCount);
    EXPECT_EQ(0u, read("AgingCount=0\n").agingCount);
    EXPECT_EQ(10000u, read("PostAgingTime=99999999999\n").postAgingTime);
    EXPECT_EQ(0u, read("StartPoint=0\n").startPosition);
    // The start point is a percentage of 1024, rounded down: 3 gives 30.72, so 30. 50 is still
    // accepted; 51 falls back to 256.
    EXPECT_EQ(256u, read("StartPoint=51\n").startPosition);
    EXPECT_EQ(512u, read("StartPoint=50\n").startPosition);
    EXPECT_EQ(30u, read("StartPoint=3\n").startPosition);
    EXPECT_EQ(256u, read("StartPoint=99999999999\n").startPosition);
    EXPECT_EQ(10u, read("MaxSpeed=10\n").maxSpeed);
    EXPECT_EQ(7u, read("MaxSpeed=11\n").maxSpeed);
    EXPECT_EQ(3u, read("MaxSpeed=11\n", kOldSets).maxSpeed);
}

TEST_F(IqcSettingsFile, DriveDutyOutsideItsRangeTakesTheConstantPower)
{
    // Text that is no number falls back just like 24 and 51, the neighbours of the accepted ends
    // 25 and 50.
    for (const char* text : {"24", "51", "abc", "99999999999"}) {
        EXPECT_EQ(35u, read(std::string("DriveDuty=") + text + "\n").driveDuty) << text;
    }
    EXPECT_EQ(25u, read("DriveDuty=25\n").driveDuty);
    EXPECT_EQ(50u, read("DriveDuty=50\n").driveDuty);
}

// The fallback byte is a drive value already (89 or 153): converting it
// again as a percentage gave 229 or, wrapped, 137.
TEST_F(IqcSettingsFile, MaxDutyFallbackIsTheSetsValueAsItIs)
{
    EXPECT_EQ(255u, read("MaxDuty=100\n").maxDutyValue);
    // A percentage in range does go through the conversion, so 35 gives 91, whereas the old set's
    // own byte stays 89.
    EXPECT_EQ(91u, read("MaxDuty=35\n").maxDutyValue);
    EXPECT_EQ(153u, read("MaxDuty=101\n", kNewSets).maxDutyValue);
    EXPECT_EQ(89u, read("MaxDuty=101\n", kOldSets).maxDutyValue);
    EXPECT_EQ(89u, read("MaxDuty=99999999999\n", kOldSets).maxDutyValue);
}

TEST_F(IqcSettingsFile, BlanksAndNegativeNumbers)
{
    const FaderIQCSettings s = read("  AgingCount =  3 \nDriveTimeout=-1\nStartPoint=-25\n");
    EXPECT_EQ(3u, s.agingCount);
    // "-1" negates to all ones, which the range then cuts.
    EXPECT_EQ(30000u, s.driveTimeout);
    EXPECT_EQ(256u, s.startPosition);
}
