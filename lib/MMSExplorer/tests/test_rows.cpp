// Watched rows: cell texts, the type-by-type reading of edits (strict), the
// hexadecimal display, steps at the limits and the red marking.
#include "ExplorerTestSupport.h"

#include <QTreeWidget>

#include "MMSExplorer/MonitoringParameterListItem.h"

using explorertest::Desk;
using UI::MonitoringParameterListItem;

namespace {

struct ExplorerRows : ::testing::Test, explorertest::AppFirst {
    // Puts the shared display flag back to decimal, so that tests which count on decimal texts do
    // not depend on the order they run in.
    ~ExplorerRows() override { MonitoringParameterListItem(nullptr, nullptr, nullptr).toggleHex(false); }
    // The tree widget is the row's parent and deletes it. Because list is declared after desk, the
    // rows are gone before the desk whose parameters they watch.
    MonitoringParameterListItem* row(const char* address)
    {
        unsigned err = 0;
        MonitoringParameterListItem* made = new MonitoringParameterListItem(desk.data(address), &list, &err);
        EXPECT_EQ(0u, err);
        return made;
    }
    // Types the text into the value cell and commits it.
    jerr_t type(MonitoringParameterListItem* r, const QString& text)
    {
        // Setting the text alone changes only the cell; currentDataChange reads it back and tries
        // to write it to the parameter. The notify afterwards lets the cell show what the tree
        // really holds.
        r->setText(MonitoringParameterListItem::kCurrent, text);
        const jerr_t result = r->currentDataChange();
        (void)desk.core->notify();
        return result;
    }
    Desk desk;
    QTreeWidget list;
};

}  // namespace

TEST_F(ExplorerRows, CellsShowAddressValueLimitsStateAndType)
{
    MonitoringParameterListItem* r = row("/Desk/InputChannel:3/Fader:1/Level:0");
    EXPECT_EQ("/Desk/InputChannel:3/Fader:1/Level:0", r->text(0));
    EXPECT_EQ(r->text(0), r->toolTip(0));
    EXPECT_EQ("3", r->text(1));
    EXPECT_EQ("10", r->text(2));
    EXPECT_EQ("-10", r->text(3));
    EXPECT_EQ("3", r->text(4));
    EXPECT_EQ("3", r->text(5));
    EXPECT_EQ("Signed Short", r->text(6));
    EXPECT_EQ("2", r->text(7));
    EXPECT_EQ("1.5", row("/Desk/Types:0/Gain:0")->text(1));
    EXPECT_EQ("Kick", row("/Desk/Types:0/Text:0")->text(1));
    EXPECT_EQ("4294967295", row("/Desk/Types:0/U32:0")->text(1));

    // Each known type has a code with a single bit set. 256 lies beyond the last one and yields an
    // empty name.
    const QStringList names = {"Signed BYTE", "Signed Short", "Signed Long", "Unsigned BYTE", "Unsigned Short",
                               "Unsigned Long", "String", "float", ""};
    const unsigned codes[] = {1, 2, 4, 8, 16, 32, 64, 128, 256};
    for (int i = 0; i < names.size(); ++i) {
        EXPECT_EQ(names[i], MonitoringParameterListItem::TypeNotoString(codes[i]));
    }
    // Without an adapter the row reports it and stays empty.
    unsigned err = 0;
    MonitoringParameterListItem empty(nullptr, nullptr, &err);
    EXPECT_EQ(0x80000000u, err);
    // A row without an adapter must fail cleanly when an edit is committed, as it has nothing to
    // write to.
    EXPECT_EQ(0x80000000u, empty.currentDataChange());
}

TEST_F(ExplorerRows, EditsAreReadStrictlyByTheParametersType)
{
    // A refused text leaves the parameter as it was, and the cell goes back to that value: 300
    // does not fit a signed byte, so S8 shows -1 again. Blanks around a number are accepted, a
    // fraction for an integer type is not.
    struct Case {
        const char* address;
        const char* text;
        bool written;
        const char* shown;  // the value cell afterwards
    } cases[] = {
        {"/Desk/Types:0/S8:0", "-128", true, "-128"},   {"/Desk/Types:0/S8:0", "300", false, "-1"},
        {"/Desk/Types:0/S8:0", "abc", false, "-1"},     {"/Desk/Types:0/U8:0", "-1", false, "0"},
        {"/Desk/Types:0/U8:0", "255", true, "255"},     {"/Desk/Types:0/U8:0", "256", false, "0"},
        {"/Desk/Types:0/U16:0", "65536", false, "65535"}, {"/Desk/Types:0/S32:0", " 42 ", true, "42"},
        {"/Desk/Types:0/S32:0", "4.5", false, "0"},     {"/Desk/Types:0/Gain:0", "-2.25", true, "-2.25"},
        {"/Desk/Types:0/Gain:0", "loud", false, "1.5"}, {"/Desk/Types:0/Text:0", "Snare", true, "Snare"},
        {"/Desk/Types:0/Text:0", "TooLongName", false, "Kick"},
    };
    // Each case has its own desk, so a value written by one case is not the starting value of the
    // next.
    for (const Case& c : cases) {
        Desk fresh;
        QTreeWidget list;
        unsigned err = 0;
        // The row lives on the stack although it has a parent. Being declared after the list, it
        // is destroyed first and takes itself out of the tree, so it is not deleted twice.
        MonitoringParameterListItem r(fresh.data(c.address), &list, &err);
        r.setText(1, QString::fromUtf8(c.text));
        const jerr_t result = r.currentDataChange();
        (void)fresh.core->notify();
        EXPECT_EQ(c.written, !UI::failed(result)) << c.address << " " << c.text;
        EXPECT_EQ(QString::fromUtf8(c.shown), r.text(1)) << c.address << " " << c.text;
    }
    // The text is a fine number, but without a known type there is no way to read it, so the
    // result is an invalid variant.
    EXPECT_FALSE(MonitoringParameterListItem::StringtoValue(QStringLiteral("12"), 256).isValid());
}

TEST_F(ExplorerRows, HexadecimalDisplayAndReading)
{
    MonitoringParameterListItem* s8 = row("/Desk/Types:0/S8:0");    // -1
    MonitoringParameterListItem* s16 = row("/Desk/Types:0/S16:0");  // -1
    MonitoringParameterListItem* u16 = row("/Desk/Types:0/U16:0");  // 65535
    MonitoringParameterListItem* u32 = row("/Desk/Types:0/U32:0");  // 4294967295
    MonitoringParameterListItem* gain = row("/Desk/Types:0/Gain:0");
    for (MonitoringParameterListItem* r : {s8, s16, u16, u32, gain}) {
        r->toggleHex(true);
    }
    s8->toggleHex(true);  // twice: still the value's digits
    // The number of digits follows the width of the type: the same -1 is 0xFF in 8 bits and 0xFFFF
    // in 16.
    EXPECT_EQ("0xFF", s8->text(1));
    EXPECT_EQ("0xFFFF", s16->text(1));
    EXPECT_EQ("0xFFFF", u16->text(1));
    EXPECT_EQ("0xFFFFFFFF", u32->text(1));
    // A float has no hexadecimal form here and keeps its decimal text.
    EXPECT_EQ("1.5", gain->text(1));
    EXPECT_EQ("127", s8->text(2));  // the limits stay decimal
    EXPECT_EQ("-128", s8->text(3));

    MonitoringParameterListItem* u8 = row("/Desk/Types:0/U8:0");  // follows the flag set last
    EXPECT_EQ("0x00", u8->text(1));
    EXPECT_EQ(0u, type(u8, "0x10"));
    EXPECT_EQ(16u, desk.read("Types/U8", {0, 0}).toUInt32());
    // The prefix picks the base, as in C: 0x10 is 16, and a leading zero means octal, so 010 is 8
    // and not 10.
    EXPECT_EQ(0u, type(u8, "010"));
    EXPECT_EQ(8u, desk.read("Types/U8", {0, 0}).toUInt32());
    // One text is no integer, and the other is 511, above the 255 that fits in a byte. Both must
    // leave the 8 from the step before.
    EXPECT_TRUE(UI::failed(type(u8, "1.5")));
    EXPECT_TRUE(UI::failed(type(u8, "0x1FF")));
    EXPECT_EQ(8u, desk.read("Types/U8", {0, 0}).toUInt32());
    EXPECT_EQ("0x08", u8->text(1));
    // The two's complement shown is read back as the signed value.
    EXPECT_EQ(0u, type(s8, "0x80"));
    // The digits 0x80 are 128 as a plain number, above the signed maximum of 127. Taken as 8-bit
    // two's complement they are 128 - 256 = -128.
    EXPECT_EQ(-128, desk.read("Types/S8", {0, 0}).toInt32());
    EXPECT_EQ("0x80", s8->text(1));
}

TEST_F(ExplorerRows, StepsStopAtTheLimitsAndChangesTurnTheValueRed)
{
    // Written before the row exists, so the row starts out with 10 as its first value and is not
    // marked as changed.
    desk.write("InputChannel/Fader/Level", {0, 0, 0}, JVariant(10));
    MonitoringParameterListItem* level = row("/Desk/InputChannel:0/Fader:0/Level:0");
    EXPECT_EQ(QBrush(), level->foreground(1));
    // 10 is the maximum. A step beyond a limit counts as success and leaves the value alone, so
    // holding the key down raises no error.
    EXPECT_EQ(0u, level->currentDataInc());
    EXPECT_EQ(10, desk.read("InputChannel/Fader/Level", {0, 0, 0}).toInt32());
    EXPECT_EQ(0u, level->currentDataDec());
    (void)desk.core->notify();
    EXPECT_EQ(9, desk.read("InputChannel/Fader/Level", {0, 0, 0}).toInt32());
    EXPECT_EQ("9", level->text(1));
    EXPECT_EQ(QColor(Qt::red), level->foreground(1).color());  // its own write turns it red too
    level->resetColor();
    // An empty brush means no colour of its own, so the cell is drawn in the normal text colour
    // again.
    EXPECT_EQ(QBrush(), level->foreground(1));
    desk.write("InputChannel/Fader/Level", {0, 0, 0}, JVariant(-10));
    EXPECT_EQ(QColor(Qt::red), level->foreground(1).color());
    // The same rule at the lower end: -10 is the minimum, so the value stays.
    EXPECT_EQ(0u, level->currentDataDec());
    EXPECT_EQ(-10, desk.read("InputChannel/Fader/Level", {0, 0, 0}).toInt32());

    MonitoringParameterListItem* u32 = row("/Desk/Types:0/U32:0");
    // Adding 1 in 32 bits would wrap round to 0, so the limit has to be checked before the sum is
    // made.
    EXPECT_EQ(0u, u32->currentDataInc());  // at 4294967295 already
    EXPECT_EQ(0xFFFFFFFFu, desk.read("Types/U32", {0, 0}).toUInt32());
    MonitoringParameterListItem* gain = row("/Desk/Types:0/Gain:0");
    // Steps apply to integers only. For a float the call reports success and 1.5 stays.
    EXPECT_EQ(0u, gain->currentDataInc());
    EXPECT_FLOAT_EQ(1.5f, desk.read("Types/Gain", {0, 0}).toFloat());
}
