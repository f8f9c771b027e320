// Version numbers: text, byte, item and packed forms, marks and failures.
#include "TavrinCore/TavrinVersionInfo.h"

#include <gtest/gtest.h>

using namespace TAVRIN;

namespace {

std::string text(const TavrinVersionInfo& info, VersionKind kind, uint32_t expectResult = 0)
{
    std::string out;
    EXPECT_EQ(expectResult, info.versionString(kind, out)) << kind;
    return out;
}

}  // namespace

TEST(VersionInfo, TextFormPacksAndReadsBack)
{
    struct Case {
        const char* input;
        uint32_t packed;
        const char* shown;
    } cases[] = {
        {"V4.02a", 0x56040200u, "V4.02"},
        {"V4.2", 0x56040200u, "V4.02"},
        {"V1.30a", 0x56011E00u, "V1.30"},
        {"V1.04a", 0x56010400u, "V1.04"},
        {"v1.30b", 0x56011E01u, "V1.30b"},
        {"R1.23C", 0x52011702u, "R1.23c"},
        {"V0.00 2.0", 0x56000000u, "V0.00"},
        {"V12.5-", 0x560C0500u, "V12.05"},
        {"V255.99z", 0x56FF6319u, "V255.9"},  // the text is cut to six characters
    };
    for (const Case& c : cases) {
        TavrinVersionInfo info;
        EXPECT_EQ(0u, info.setVersion(VERSION_MAIN, c.input)) << c.input;
        EXPECT_TRUE(info.isSet(VERSION_MAIN));
        EXPECT_EQ(c.packed, info.version(VERSION_MAIN)) << c.input;
        EXPECT_EQ(c.shown, text(info, VERSION_MAIN)) << c.input;
    }
}

TEST(VersionInfo, RefusedTextsAndFailedPacking)
{
    TavrinVersionInfo info;
    // Refused before anything is read: the kind stays as it was.
    for (const char* bad : {"X1.00", "", "V4", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(0x80000000u, info.setVersion(VERSION_MAIN, bad));
        EXPECT_FALSE(info.isSet(VERSION_MAIN));
    }
    ASSERT_EQ(0u, info.setVersion(VERSION_MAIN, "V4.02a"));
    EXPECT_EQ(0x80000000u, info.setVersion(VERSION_MAIN, "X1.00"));
    EXPECT_EQ(0x56040200u, info.version(VERSION_MAIN));

    // Packing fails: the number is gone, the mark stays, and reading the
    // text says so rather than reporting success.
    for (const char* bad : {"V300.00", "V1.100"}) {
        ASSERT_EQ(0u, info.setVersion(VERSION_MAIN, "V4.02a"));
        EXPECT_EQ(0x80000000u, info.setVersion(VERSION_MAIN, bad)) << bad;
        EXPECT_TRUE(info.isSet(VERSION_MAIN));
        EXPECT_EQ(0u, info.version(VERSION_MAIN));
        EXPECT_EQ("V?.???", text(info, VERSION_MAIN, 0x80000000u)) << bad;
    }
    EXPECT_EQ(0x80000000u, info.setVersion(VERSION_KIND_NUM, "V1.00"));
}

TEST(VersionInfo, ByteForm)
{
    struct Case {
        uint8_t value;
        uint32_t result;
        const char* shown;
    } cases[] = {
        {0x12, 0, "V0.12"}, {0x59, 0, "V0.49"}, {0x95, 0, "V1.15"}, {0x00, 0, "V0.00"},
        {0x7F, 0x80000000u, "V?.???"}, {0x3A, 0x80000000u, "V?.???"}, {0xF9, 0, "V1.79"},
    };
    for (const Case& c : cases) {
        TavrinVersionInfo info;
        ASSERT_EQ(0u, info.setVersion(VERSION_PNFD1, "V9.99a"));
        EXPECT_EQ(c.result, info.setVersion(VERSION_PNFD1, c.value)) << int(c.value);
        EXPECT_EQ(c.shown, text(info, VERSION_PNFD1, c.result)) << int(c.value);
    }
    TavrinVersionInfo info;
    EXPECT_EQ(0x80000000u, info.setVersion(VERSION_KIND_NUM, uint8_t(0x12)));
    EXPECT_EQ(0x80000000u, info.setVersion(VERSION_PNFD1, uint8_t(0x3A)));
    EXPECT_FALSE(info.isSet(VERSION_PNFD1));
}

TEST(VersionInfo, ItemAndPackedForms)
{
    TavrinVersionInfo info;
    TavrinVersionItem item;
    EXPECT_EQ(0u, info.setVersion(VERSION_PIC_SUBCPU, item));
    EXPECT_EQ("R0.00", text(info, VERSION_PIC_SUBCPU));
    item.releaseMark = 1;
    item.major = 2;
    item.minorTens = 1;
    item.minorUnits = 5;
    item.suffix = 'D';
    EXPECT_EQ(0u, info.setVersion(VERSION_PIC_SUBCPU, item));
    EXPECT_EQ("V2.15d", text(info, VERSION_PIC_SUBCPU));
    // A bad item changes nothing at all.
    for (int bad = 0; bad < 4; ++bad) {
        TavrinVersionItem wrong = item;
        (bad == 0 ? wrong.releaseMark : bad == 1 ? wrong.major : bad == 2 ? wrong.minorUnits : wrong.minorTens) =
            (bad == 1) ? 256 : (bad == 0 ? 2 : 10);
        EXPECT_EQ(0x80000000u, info.setVersion(VERSION_PIC_SUBCPU, wrong)) << bad;
        EXPECT_EQ("V2.15d", text(info, VERSION_PIC_SUBCPU));
    }

    EXPECT_EQ(0u, info.setVersion(VERSION_RECORDER_HOST, uint32_t(0xFFFFFFFFu)));
    EXPECT_TRUE(info.isSet(VERSION_RECORDER_HOST));
    EXPECT_EQ(0xFFFFFFFFu, info.version(VERSION_RECORDER_HOST));
    EXPECT_EQ("V?.???", text(info, VERSION_RECORDER_HOST, 0x80000000u));
    EXPECT_EQ(0x80000000u, info.setVersion(VERSION_KIND_NUM, uint32_t(1)));
}

TEST(VersionInfo, UnsetAndOutOfRangeKinds)
{
    TavrinVersionInfo info;
    EXPECT_EQ("------", text(info, VERSION_HA1, 0x80000000u));
    EXPECT_EQ("ERROR!", text(info, VERSION_KIND_NUM, 0x80000000u));
    EXPECT_EQ(0u, info.version(VERSION_HA1));
    EXPECT_EQ(0u, info.version(VERSION_KIND_NUM));
    EXPECT_FALSE(info.isSet(VERSION_KIND_NUM));
}

TEST(VersionInfo, ProgrammedVersions)
{
    TavrinVersionInfo info;
    EXPECT_EQ(0u, setProgrammedVersion(info));
    for (unsigned int i = 0; i < kProgrammedVersionNum; ++i) {
        TavrinVersionInfo single;
        ASSERT_EQ(0u, single.setVersion(kProgrammedVersions[i].kind, kProgrammedVersions[i].text));
        EXPECT_EQ(single.version(kProgrammedVersions[i].kind), info.version(kProgrammedVersions[i].kind));
    }
    EXPECT_EQ("V4.02", text(info, VERSION_MAIN));
    EXPECT_EQ("V4.02", text(info, VERSION_EDITOR));
    EXPECT_EQ("V1.30", text(info, VERSION_EXPECTED_PNC_SUBCPU));
    EXPECT_EQ("V1.04", text(info, VERSION_DIAG));
    EXPECT_EQ("V1.04", text(info, VERSION_EXPECTED_PIC_SUBCPU));
    EXPECT_FALSE(info.isSet(VERSION_BOOT));
    EXPECT_FALSE(info.isSet(VERSION_PIC_SUBCPU));
}
