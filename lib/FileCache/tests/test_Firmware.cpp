#include <gtest/gtest.h>

#include "FileCache/FirmwareArchiveFile.h"
#include "FileCache/FirmwareHolder.h"
#include "FileCache/MBDFFirmwareBlock.h"
#include "MBDFTestUtil.h"

namespace test_Firmware {

using namespace FILECACHE;
using namespace mbdftest;

TEST(FirmwareBlock, OptionLayoutTargetAndVersion)
{
    TempDir dir;
    writeBytes(dir / "fw.bin", "IMAGE");
    fs::create_directories(dir / "folder");
    FirmwareOptions options{"panel", "V1.23b"};

    MBDFFirmwareBlock block;
    ASSERT_EQ(0u, block.initialize("SUB", false, dir.path().c_str(), "fw.bin", true, 0, 0x11, &options));
    EXPECT_TRUE(block.isValid());
    EXPECT_EQ("#FIRMWARE", block.blockTag());
    EXPECT_EQ(6u + 5u + 6u + 11u, block.optionSize());
    std::string expected = fileOption("fw.bin", 0x11, 0) + '\0';
    for (char c : std::string("panel")) {
        expected += static_cast<char>(c ^ 0x11);
    }
    expected += '\0';
    for (char c : std::string("V1.23b")) {
        expected += static_cast<char>(c ^ 0x11);
    }
    expected += '\0';
    EXPECT_EQ(expected, std::string(reinterpret_cast<const char*>(block.option()), block.optionSize()));
    EXPECT_EQ("fw.bin", block.fileName());
    EXPECT_EQ("panel", block.target());
    EXPECT_EQ("V1.23b", block.version());

    // A folder comes out as a plain file block.
    MBDFFirmwareBlock folder;
    ASSERT_EQ(0u, folder.initialize(nullptr, true, dir.path().c_str(), "folder", false, 6, 0, &options));
    EXPECT_EQ("#FILE", folder.blockTag());
    EXPECT_TRUE(folder.isValid());
    EXPECT_EQ("", folder.target());

    MBDFFirmwareBlock invalid;
    EXPECT_EQ("", invalid.target());
    EXPECT_EQ("", invalid.version());
    EXPECT_EQ(0x80000001u, invalid.initialize(nullptr, false, dir.path().c_str(), "fw.bin", true, 0, 0, nullptr));
    EXPECT_EQ(0x80000004u, invalid.initialize(nullptr, false, dir.path().c_str(), "folder", true, 0, 0, &options));
    EXPECT_FALSE(invalid.isValid());
}

TEST(FirmwareArchive, PackLoadAndUnpack)
{
    TempDir dir;
    writeBytes(dir / "in/a.bin", makeBytes(5000, 1, true));
    writeBytes(dir / "in/b.bin", makeBytes(100, 2, false));
    FirmwareOptions forA{"panel", "V1.00a"};
    FirmwareOptions forB{"recorder", "R2.05"};
    FirmwareArchiveFile archive;
    fs::create_directories(dir / "store");
    ASSERT_EQ(0u, archive.initialize((dir / "in").c_str()));
    ASSERT_EQ(0u, archive.addItem("a.bin", &forA));
    ASSERT_EQ(0u, archive.addItem("b.bin", &forB));
    ASSERT_EQ(0u, archive.pack((dir / "store").c_str(), "fw.arc", "ZQ", 1, 10, 0x6B, nullptr, nullptr));

    FirmwareArchiveFile reader;
    reader.initialize(nullptr);
    ASSERT_EQ(0u, reader.load((dir / "store").c_str(), "fw.arc", "ZQ", 1));
    ASSERT_EQ(2u, reader.fileNum());
    const auto* options = static_cast<const FirmwareOptions*>(reader.find("b.bin")->options);
    ASSERT_NE(nullptr, options);
    EXPECT_EQ("recorder", options->target);
    EXPECT_EQ("R2.05", options->version);
    ASSERT_EQ(0u, reader.unpack((dir / "out").c_str(), nullptr, nullptr));
    EXPECT_EQ(snapshot(dir / "in"), snapshot(dir / "out"));

    // Files without options cannot become firmware blocks.
    FirmwareArchiveFile plain;
    plain.initialize((dir / "in").c_str());
    plain.addAllChildren();
    EXPECT_EQ(0x80000000u, plain.pack((dir / "store").c_str(), "bad.arc", "ZQ", 1, 6, 0, nullptr, nullptr));
}

TEST(FirmwareHolder, VersionFromName)
{
    struct Case {
        const char* name;
        unsigned int version;
    };
    const Case cases[] = {
        {"ZQPN_V123b.bin", 0x56011701u}, {"ZQPN_R100.bin", 0x52010000u}, {"ZQPN_v200.bin", 0x56020000u},
        {"ZQPN_X123.bin", 0},            {"ZQPN_V12.bin", 0},             {"ZQPN_V123b", 0},
        {"ZQPN_V1x3.bin", 0},            {"ZQPN_V123!.bin", 0},
        // Major is any character code minus that of "0", up to 255.
        {"ZQPN_VA00.bin", 0x56110000u},  {"ZQPN_V\xC0" "00.bin", 0x56900000u}, {"ZQPN_V/00.bin", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.version, FirmwareHolder::versionFromName(c.name, "ZQPN_")) << c.name;
    }
}

TEST(FirmwareHolder, PicksTheGreatestVersionedFile)
{
    TempDir dir;
    const std::string folder = dir / "fw";
    writeBytes(folder + "/ZQPN_V123b.bin", "older");
    writeBytes(folder + "/ZQPN_V200a.bin", "newer image");
    writeBytes(folder + "/ZQPN_X999.bin", "no version");
    writeBytes(folder + "/ZQPN_V300a.txt", "other extension");
    writeBytes(folder + "/ZQREC_V900a.bin", "other prefix");

    FirmwareHolder holder;
    ASSERT_EQ(0u, holder.load(folder.c_str(), "ZQPN_", "bin"));
    EXPECT_EQ("ZQPN_V200a.bin", holder.fileName());
    EXPECT_EQ(0x56020000u, holder.version());
    unsigned int error = 0;
    ASSERT_TRUE(holder.isValid(&error));
    EXPECT_EQ("newer image", std::string(reinterpret_cast<const char*>(holder.pointer()), holder.size()));

    EXPECT_EQ(0u, holder.clear(false));
    EXPECT_TRUE(fs::exists(folder + "/ZQPN_V200a.bin"));
    EXPECT_FALSE(holder.isValid(&error));
    EXPECT_EQ(0x80000004u, error);
    ASSERT_EQ(0u, holder.load(folder.c_str(), "ZQPN_", "bin"));
    EXPECT_EQ(0u, holder.clear(true));
    EXPECT_FALSE(fs::exists(folder + "/ZQPN_V200a.bin"));
    ASSERT_EQ(0u, holder.load(folder.c_str(), "ZQPN_", "bin"));
    EXPECT_EQ("ZQPN_V123b.bin", holder.fileName());
}

TEST(FirmwareHolder, NothingOrEmpty)
{
    TempDir dir;
    const std::string folder = dir / "fw";
    FirmwareHolder holder;
    EXPECT_EQ(0x80000000u, holder.load(folder.c_str(), "ZQPN_", "bin"));
    EXPECT_TRUE(fs::is_directory(folder));
    writeBytes(folder + "/ZQPN_Q123.bin", "bad kind");
    writeBytes(folder + "/ZQPN_V12.bin", "too short");
    EXPECT_EQ(0x80000000u, holder.load(folder.c_str(), "ZQPN_", "bin"));
    EXPECT_EQ(0x80000000u, holder.load(folder.c_str(), nullptr, "bin"));

    writeBytes(folder + "/ZQPN_R100.bin", "");
    ASSERT_EQ(0u, holder.load(folder.c_str(), "ZQPN_", "bin"));
    EXPECT_EQ("ZQPN_R100.bin", holder.fileName());
    unsigned int error = 0;
    EXPECT_FALSE(holder.isValid(&error));
    EXPECT_EQ(0x80000004u, error);
}

TEST(FirmwareHolder, DefaultsToTheCurrentFolder)
{
    TempDir dir;
    writeBytes(dir / "ZQREC_R101.bin", "rec");
    char previous[4096];
    ASSERT_NE(nullptr, ::getcwd(previous, sizeof(previous)));
    ASSERT_EQ(0, ::chdir(dir.path().c_str()));
    FirmwareHolder holder;
    const unsigned int rc = holder.load(nullptr, "ZQREC_", nullptr);
    ASSERT_EQ(0, ::chdir(previous));
    ASSERT_EQ(0u, rc);
    EXPECT_EQ("ZQREC_R101.bin", holder.fileName());
    EXPECT_EQ(3u, holder.size());
}

}  // namespace test_Firmware
