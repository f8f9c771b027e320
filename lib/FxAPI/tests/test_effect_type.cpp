/*
 * Checks the static lookups and slot helpers of EffectType against literal expectations, with no
 * descriptor or model loaded. The rows of kTypes drive the lookups from type to names and images,
 * and then the internal name back to its type. Inputs just outside the table must give empty
 * results or NoType. The remaining tests cover the name expression, the address and slot built
 * from a kind and number, and the rule that ties a channel id to a slot.
 */
#include <gtest/gtest.h>

#include <QString>

#include "FxAPI/EffectType.h"
#include "Expression/TableBoundExpressions.h"

namespace test_effect_type {

using TAVRIN::EffectType;

namespace {

// The internal name is the one that parses back to the type; the display name is not accepted for
// that. The family fills the background image path, so "rev" gives :/FX/FX_bg_rev_on and
// :/FX/FX_bg_rev_off.
struct TypeRow {
    int type;
    const char* internal;
    const char* display;
    const char* shortName;
    const char* icon;
    const char* family;
};

// The columns cannot be derived from one another: type 9 is SingleDelay inside but OUTPUT DELAY on
// display, and the Flange icon is spelled franger. Families do not follow the id order either, as
// 18 is "rev" and 19 is "mod".
const TypeRow kTypes[] = {
    {0, "ReverbHall", "REVERB HALL", "REV", ":/FX/FX_icon_reverbhall", "rev"},
    {1, "ReverbRoom", "REVERB ROOM", "REV", ":/FX/FX_icon_reverbroom", "rev"},
    {2, "ReverbStage", "REVERB STAGE", "REV", ":/FX/FX_icon_reverbstage", "rev"},
    {3, "ReverbPlate", "REVERB PLATE", "REV", ":/FX/FX_icon_reverbplate", "rev"},
    {4, "EarlyRef", "EARLY REF", "ER", ":/FX/FX_icon_ref", "er"},
    {5, "GateReverb", "GATE REVERB", "ER", ":/FX/FX_icon_gaterev", "er"},
    {6, "ReverseGate", "REVERSE GATE", "ER", ":/FX/FX_icon_reversegate", "er"},
    {7, "MonoDelay", "MONO DELAY", "DLY", ":/FX/FX_icon_monodelay", "delay"},
    {8, "StereoDelay", "STEREO DELAY", "DLY", ":/FX/FX_icon_stereodelay", "delay"},
    {9, "SingleDelay", "OUTPUT DELAY", "DLY", ":/FX/FX_icon_outputdelay", "delay"},
    {10, "DelayLCR", "DELAY LCR", "DLY", ":/FX/FX_icon_delaylcr", "delay"},
    {11, "Echo", "ECHO", "DLY", ":/FX/FX_icon_echo", "delay"},
    {12, "PingPongDelay", "PING PONG DELAY", "DLY", ":/FX/FX_icon_pingpongdelay", "delay"},
    {13, "Chorus", "CHORUS", "CHO", ":/FX/FX_icon_chorus", "mod"},
    {14, "Flange", "FLANGE", "FLG", ":/FX/FX_icon_franger", "mod"},
    {15, "Symphonic", "SYMPHONIC", "SYM", ":/FX/FX_icon_symphonic", "mod"},
    {16, "Phaser", "PHASER", "PHA", ":/FX/FX_icon_phaser", "mod"},
    {17, "MultiBandComp", "M BAND COMP", "M.B.COMP", ":/FX/FX_icon_mbandcomp", "mbc"},
    {18, "Delay->Reverb", "DELAY->REVERB", "DLY->REV", ":/FX/FX_icon_delay_rev", "rev"},
    {19, "DualPitch", "DUAL PITCH", "PITCH", ":/FX/FX_icon_dualpitch", "mod"},
};

}  // namespace

TEST(EffectType, EveryTypeHasItsNamesIconsAndFamily)
{
    for (const TypeRow& row : kTypes) {
        SCOPED_TRACE(row.internal);
        EXPECT_EQ(QString(row.internal), EffectType::getInternalEffectName(row.type));
        EXPECT_EQ(QString(row.display), EffectType::getEffectName(row.type));
        EXPECT_EQ(QString(row.shortName), EffectType::getEffectNameShort(row.type));
        EXPECT_EQ(QString(row.icon), EffectType::getEffectIconImage(row.type, false));
        EXPECT_EQ(QString(row.icon) + "_handled", EffectType::getEffectIconImage(row.type, true));
        EXPECT_EQ(QString(":/FX/FX_bg_%1_on").arg(row.family), EffectType::getEffectBackgroundImage(row.type, true));
        EXPECT_EQ(QString(":/FX/FX_bg_%1_off").arg(row.family), EffectType::getEffectBackgroundImage(row.type, false));
        // The internal name parses back to its type, whatever its case.
        EXPECT_EQ(row.type, EffectType::getEffectType(row.internal));
        // Case is ignored but spacing is not: "REVERBHALL" must parse, while the display name
        // "REVERB HALL" must not.
        EXPECT_EQ(row.type, EffectType::getEffectType(QString(row.internal).toUpper()));
        EXPECT_EQ(row.type, EffectType::getEffectType(QString(row.internal).toLower()));
        // Fatal, because the next line dereferences the table; a null ends the whole test and not
        // just this row.
        ASSERT_NE(nullptr, TAVRIN::getConvertTable(row.type));
        EXPECT_EQ(row.type, TAVRIN::getConvertTable(row.type)->type);
    }
}

TEST(EffectType, NamesThatAreNoInternalNameAndTypesWithoutARow)
{
    EXPECT_EQ(EffectType::NoType, EffectType::getEffectType("REVERB HALL"));
    EXPECT_EQ(EffectType::NoType, EffectType::getEffectType(""));
    EXPECT_EQ(EffectType::NoType, EffectType::getEffectType("OUTPUT DELAY"));
    // A trailing space is enough to make the name unknown, so input is not trimmed.
    EXPECT_EQ(EffectType::NoType, EffectType::getEffectType("ReverbHall "));
    EXPECT_EQ(EffectType::SingleDelay, EffectType::getEffectType("SingleDelay"));
    EXPECT_EQ(EffectType::DelayReverb, EffectType::getEffectType("delay->reverb"));
    // The valid ids are 0 to 19, so -1 and 20 are the nearest values outside on either side.
    for (int type : {-1, 20, 21, 1000}) {
        SCOPED_TRACE(type);
        EXPECT_TRUE(EffectType::getInternalEffectName(type).isEmpty());
        EXPECT_TRUE(EffectType::getEffectName(type).isEmpty());
        EXPECT_TRUE(EffectType::getEffectNameShort(type).isEmpty());
        // QString treats a null and an empty string as equal, so either one passes.
        EXPECT_EQ(QString(""), EffectType::getEffectIconImage(type, true));
        EXPECT_EQ(nullptr, TAVRIN::getConvertTable(type));
    }
    EXPECT_EQ(18, EffectType::SelectedBarHeight);
    EXPECT_STREQ(":/FX/FX_bar_selected", EffectType::pSelectedBar);
}

TEST(EffectType, TheNameExpressionIsTheTwentyInternalNames)
{
    unsigned count = 0;
    unsigned longest = 0;
    ASSERT_EQ(0u, EffectType::m_expression.getTableNum(count, &longest, Expression::TEXT_LONG));
    EXPECT_EQ(20u, count);
    // This bound is what makes the 33-byte buffer below enough for the longest name and its
    // terminating zero.
    EXPECT_LE(longest, 32u);
    char text[33] = {};
    unsigned length = 0;
    // The row index in the expression is the type id, so 18 must give the name with the arrow in
    // it.
    ASSERT_EQ(0u, EffectType::m_expression.getTableText(text, length, sizeof(text), 18, Expression::TEXT_LONG));
    EXPECT_STREQ("Delay->Reverb", text);
}

TEST(EffectType, PlugInNameAddressAndSlotOfEveryKind)
{
    // Kinds 0 and 1 fix the slot and ignore the number: kind 0 with 5 is still FX:0, and kind 1
    // with 0 is FX:1. Kinds 2 and 3 take the number as the slot, and 12 shows that it is passed
    // through as given.
    struct Case {
        int kind;
        unsigned number;
        const char* address;
        bool isInsert;
        unsigned slot;
    } cases[] = {
        {0, 5, "/FX/FX:0/Param:0/PluginName:0", false, 0},
        {1, 0, "/FX/FX:1/Param:0/PluginName:0", false, 1},
        {2, 3, "/FX/InsFX:3/Param:0/PluginName:0", true, 3},
        {3, 1, "/FX/FX:1/Param:0/PluginName:0", false, 1},
        {2, 12, "/FX/InsFX:12/Param:0/PluginName:0", true, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        QString out;
        EXPECT_EQ(0u, EffectType::generateEffectNameAddress(c.kind, c.number, out));
        EXPECT_EQ(QString(c.address), out);
        // Both outputs start with a wrong value, so a call that returns 0 without setting them is
        // caught.
        bool isInsert = !c.isInsert;
        unsigned slot = 99;
        EXPECT_EQ(0u, EffectType::effectSlot(c.kind, c.number, isInsert, slot));
        EXPECT_EQ(c.isInsert, isInsert);
        EXPECT_EQ(c.slot, slot);
    }
    // For an unknown kind the call must fail and leave the caller's string untouched.
    for (int kind : {-1, 4, 5}) {
        QString out = "kept";
        EXPECT_EQ(0x80000000u, EffectType::generateEffectNameAddress(kind, 1, out));
        EXPECT_EQ(QString("kept"), out);
    }
}

// Two neighbouring channel ids share a slot, so the id is halved with the remainder dropped: 9 / 2
// is 4. For kinds 0 and 1 the number is ignored, as the 7 in the first check shows.
TEST(EffectType, AChannelStandsForTheSlotOnlyWhenItsIdHalvesToTheSlotNumber)
{
    // FX return channels 0 and 2 stand for FX1 and FX2; an insert effect's
    // channel id 9 for InsFX:4.
    EXPECT_TRUE(EffectType::isSlotChannel(0, 7, 0));
    EXPECT_TRUE(EffectType::isSlotChannel(1, 0, 2));
    EXPECT_TRUE(EffectType::isSlotChannel(2, 4, 9));
    EXPECT_TRUE(EffectType::isSlotChannel(3, 1, 3));
    EXPECT_FALSE(EffectType::isSlotChannel(0, 0, 2));
    // 11 / 2 is 5, one slot too far for number 4.
    EXPECT_FALSE(EffectType::isSlotChannel(2, 4, 11));
    EXPECT_FALSE(EffectType::isSlotChannel(3, 0, 2));
    // In C++ -1 / 2 is 0, which would match slot 0, so a negative id has to be turned down
    // separately.
    EXPECT_FALSE(EffectType::isSlotChannel(2, 0, -1));
    EXPECT_FALSE(EffectType::isSlotChannel(4, 0, 0));
}

}  // namespace test_effect_type
