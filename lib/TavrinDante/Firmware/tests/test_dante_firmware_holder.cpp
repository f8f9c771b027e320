#include "TavrinDante/Firmware/TavrinDanteFirmwareHolder.h"

#include "zqtest/LogCapture.h"
#include "zqtest/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using DANTE_CTRL::TavrinDanteFirmwareHolder;

namespace {

constexpr const char* kPrefix = "FWUpdate_HL12-R_";

TEST(DanteFirmwareVersion, TextsFromTheExamples)
{
    struct Case {
        const char* text;
        uint32_t result;
        uint32_t dante;
        uint32_t maker;
    };
    const std::string longText = "v1_ab123" + std::string(125, 'x');
    const Case cases[] = {
        {"v3102_ab123", 0, 3102, 0x56010203},
        {"v3102ab", 0x80000000u, 0, 0x56010002},
        {"v3102-ab456", 0, 3102, 0x56040506},
        {"3102_ab123", 0x80000000u, 0, 0},       // no "v"
        {"_v3102ab123", 0x80000000u, 0, 0},      // "v" after the separator
        {"v31x2_ab123", 0x80000000u, 0, 0x56010203},
        {"v3102_ab1", 0x80000000u, 3102, 0},     // too short for the maker version
        {longText.c_str(), 0x80000000u, 0, 0},
    };
    for (const Case& c : cases) {
        uint32_t dante = 7, maker = 7;
        EXPECT_EQ(c.result, TavrinDanteFirmwareHolder::getVersionFromStr(c.text, dante, maker)) << c.text;
        EXPECT_EQ(c.dante, dante) << c.text;
        EXPECT_EQ(c.maker, maker) << c.text;
    }
    uint32_t dante = 7, maker = 7;
    EXPECT_EQ(0u, TavrinDanteFirmwareHolder::getVersionFromDntFileName("FWUpdate_HL12-R_v3102_ab123.dnt", kPrefix, dante, maker));
    EXPECT_EQ(3102u, dante);
    EXPECT_EQ(0x80000000u, TavrinDanteFirmwareHolder::getVersionFromDntFileName("FWUpdate_HL12-R_v31.dnt", kPrefix, dante, maker));
    EXPECT_EQ(0u, dante);
}

class DanteFirmwareHolderTest : public testing::Test {
protected:
    void write(const std::string& name, size_t bytes, char fill = 'D')
    {
        std::ofstream out(dir.path() + "/" + name, std::ios::binary);
        out << std::string(bytes, fill);
    }
    zqtest::TempDir dir;
    TavrinDanteFirmwareHolder holder;
};

TEST_F(DanteFirmwareHolderTest, HighestParsableVersionIsLoaded)
{
    write(std::string(kPrefix) + "v3102_ab123.dnt", 100, 'a');
    write(std::string(kPrefix) + "v3200_ab101.dnt", 200, 'b');
    write(std::string(kPrefix) + "v9999.dnt", 300, 'c');        // no maker version: refused
    write(std::string(kPrefix) + "v3300_ab101.bin", 400, 'd');  // another extension
    ASSERT_EQ(0u, holder.load(dir.path().c_str(), kPrefix, "dnt"));
    EXPECT_STREQ("FWUpdate_HL12-R_v3200_ab101.dnt", holder.getLoadedFileName());
    EXPECT_EQ(3200u, holder.danteSoftwareVersion());
    EXPECT_EQ(0x56010001u, holder.jolvarVersion()) << "major 1, minor 00, letter b";
    EXPECT_TRUE(holder.isValid(nullptr));
    EXPECT_EQ(200u, holder.size());
    EXPECT_EQ('b', holder.pointer()[199]);
    ASSERT_EQ(0u, holder.clear(false));
    EXPECT_EQ(nullptr, holder.getLoadedFileName());
    EXPECT_EQ(0u, holder.danteSoftwareVersion());
}

TEST_F(DanteFirmwareHolderTest, NothingToLoad)
{
    write(std::string(kPrefix) + "vbad.dnt", 10);
    std::string log = zqtest::captureLog([&] { EXPECT_EQ(0x80000000u, holder.load(dir.path().c_str(), kPrefix, "dnt")); });
    EXPECT_NE(std::string::npos, log.find("firmware not found in [" + dir.path() + "]"));
    unsigned int error = 0;
    EXPECT_FALSE(holder.isValid(&error));
    EXPECT_EQ(0x80000004u, error);
}

TEST_F(DanteFirmwareHolderTest, EmptyAndOversizedFilesLeaveTheHolderEmptyAndFail)
{
    write(std::string(kPrefix) + "v3102_ab123.dnt", 0);
    std::string log = zqtest::captureLog([&] { EXPECT_EQ(0x80000000u, holder.load(dir.path().c_str(), kPrefix, "dnt")); });
    EXPECT_NE(std::string::npos, log.find("cannot open the firmware file [FWUpdate_HL12-R_v3102_ab123.dnt]"));
    EXPECT_FALSE(holder.isValid(nullptr));
    EXPECT_EQ(nullptr, holder.getLoadedFileName());

    zqtest::TempDir other;
    const std::string big = other.path() + "/" + kPrefix + "v3102_ab123.dnt";
    {
        std::ofstream out(big, std::ios::binary);
        out.seekp(std::streamoff(TavrinDanteFirmwareHolder::kMaxImageSize));  // one byte over the cap, sparse
        out.put('x');
    }
    log = zqtest::captureLog([&] { EXPECT_EQ(0x80000000u, holder.load(other.path().c_str(), kPrefix, "dnt")); });
    EXPECT_NE(std::string::npos, log.find("cannot open the firmware file"));
    EXPECT_FALSE(holder.isValid(nullptr));
}

}  // namespace
