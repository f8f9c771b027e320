// The recall-safe row on a running console core: its buttons bind the
// channel's recall-safe bits, and a press sets or clears a whole group.
#include "ViewsTestSupport.h"

#include <QTest>

#include "TavrinGUI/Scene/WidgetButtonForMultiBits.h"
#include "TavrinGUI/Scene/Widget_RecallSafeCell.h"
#include "TavrinGUI/TavrinView.h"

using namespace viewtest;
using TAVRIN::WidgetButtonForMultiBits;
using TAVRIN::Widget_RecallSafeCell;
typedef Widget_RecallSafeCell Cell;

namespace {

// Position in these arrays decides the column: entry k lands in slot k + 1 of buttons(), because
// slot 0 is the on/off button. Reordering an array moves the slots the tests index.
const int kDCA[] = {Cell::BitPositionExclusive, Cell::BitPositionFADER, Cell::BitPositionON, Cell::BitPositionNAME};
const int kMix[] = {Cell::BitPositionWITHSEND, Cell::BitPositionExclusive, Cell::BitPositionBLANK,
                    Cell::BitPositionFXGEQ,    Cell::BitPositionPROCESSING, Cell::BitPositionFADER,
                    Cell::BitPositionON,       Cell::BitPositionGAIN,       Cell::BitPositionNAME};
// Differs from kMix in entries 2 and 3, where FXGEQ and BLANK change places. The empty column is
// therefore slot 4 here and slot 3 there.
const int kStMix[] = {Cell::BitPositionWITHSEND, Cell::BitPositionExclusive, Cell::BitPositionFXGEQ,
                      Cell::BitPositionBLANK,    Cell::BitPositionPROCESSING, Cell::BitPositionFADER,
                      Cell::BitPositionON,       Cell::BitPositionGAIN,       Cell::BitPositionNAME};

// The row's buttons by column slot (0 the on/off slot), null where none.
std::vector<WidgetButtonForMultiBits*> buttons(Cell& cell)
{
    // One on/off slot plus at most nine columns. A row with more than nine columns would need a
    // larger vector, since the index below is not checked.
    std::vector<WidgetButtonForMultiBits*> out(10, nullptr);
    unsigned int column = 1;
    for (UIWidgets::PABase* slot : cell.findChildren<UIWidgets::PABase*>()) {
        // Tag 2 marks the on/off slot and tag 3 a column. findChildren searches all levels, so
        // this also drops the other PABase widgets inside the row.
        if (slot->tag() != 2 && slot->tag() != 3) {
            continue;
        }
        // The column number advances for a blank slot too. findChild then returns null there, and
        // the columns after it keep their places.
        const unsigned int at = slot->tag() == 2 ? 0 : column++;
        out[at] = slot->findChild<WidgetButtonForMultiBits*>();
    }
    return out;
}

// The view is opened only to give the rows a parent. Rows are locals of the tests, so they are
// gone before TearDown resets the console.
class RecallSafeCell : public ::testing::Test {
protected:
    void SetUp() override
    {
        console.reset();
        ASSERT_TRUE(console.open("View_SelChDelay"));
        host = console.view<TAVRIN::TavrinView>("View_SelChDelay");
        ASSERT_NE(nullptr, host);
    }
    void TearDown() override { console.reset(); }
    unsigned int value(const QString& address) { return console.get(address).toUInt32(); }

    Console& console = Console::get();
    TAVRIN::TavrinView* host = nullptr;
};

}  // namespace

TEST_F(RecallSafeCell, ColumnsFollowTheRowKind)
{
    // The row kind, the channel index, the column list and its length. With four entries, slots 1
    // to 4 get a button and 5 to 9 stay null.
    Cell dca(host, 0, Cell::CategoryChInfo{Cell::CH_DCA, 2, kDCA, 4});
    std::vector<WidgetButtonForMultiBits*> b = buttons(dca);
    ASSERT_NE(nullptr, b[0]);
    for (unsigned int k = 1; k <= 4; ++k) {
        EXPECT_NE(nullptr, b[k]) << k;
    }
    for (unsigned int k = 5; k <= 9; ++k) {
        EXPECT_EQ(nullptr, b[k]) << k;
    }
    // pos() is relative to the button's parent, which lies inside the row, so these are offsets
    // within a slot and not row coordinates.
    EXPECT_EQ(QPoint(15, 0), b[0]->pos());
    EXPECT_EQ(QPoint(1, 3), b[1]->pos());

    Cell mix(host, 0, Cell::CategoryChInfo{Cell::CH_MIX, 1, kMix, 9});
    Cell stmix(host, 1, Cell::CategoryChInfo{Cell::CH_STMIX, 4, kStMix, 9});
    EXPECT_EQ(nullptr, buttons(mix)[3]);
    EXPECT_NE(nullptr, buttons(mix)[4]);
    EXPECT_NE(nullptr, buttons(stmix)[3]);
    EXPECT_EQ(nullptr, buttons(stmix)[4]);
    EXPECT_EQ("/Setup/RecallSafe:0/ZQ:0/Mix:1/WithSend:0", buttons(mix)[1]->binding(0).resolvedAddress());
    EXPECT_EQ("StMix:4/", Cell::makeChCategoryAddress(Cell::CH_STMIX, 4));
    // A kind outside the enum yields an empty address part instead of a wrong channel.
    EXPECT_EQ(QString(), Cell::makeChCategoryAddress(static_cast<Cell::ChCategory>(10), 4));

    EXPECT_EQ("MTRX", Cell::WidgetChID::makeChIDText(Cell::CH_MATRIX, 2));
    const unsigned int aux = TAVRIN::TavrinChInfo::getAUXChNum();
    // These pairs are numbered on from the AUX channels, and the index counts single channels:
    // with 16 AUX channels, index 4 reads AUX21/22.
    EXPECT_EQ(QStringLiteral("AUX%1/%2").arg(aux + 5).arg(aux + 6), Cell::WidgetChID::makeChIDText(Cell::CH_STMIX, 4));
    EXPECT_EQ("STIN2", Cell::WidgetChID::makeChIDText(Cell::CH_STIN, 2));
    EXPECT_EQ(0x80000000u, dca.createButtons(nullptr));
    EXPECT_TRUE(unresolvedAddresses(mix).isEmpty()) << unresolvedAddresses(mix).join("\n").toStdString();
}

TEST_F(RecallSafeCell, GroupsAndTheWholeChannel)
{
    const QString target = Cell::makeRecallSafeAddress(Cell::CH_MIX, 1, false);
    const QString withSend = Cell::makeRecallSafeAddress(Cell::CH_MIX, 1, true);
    // 0x120 is the fader bit 0x100 plus the send bit 0x20. The value is set before the row is
    // built, so the first looks must come from the stored value.
    ASSERT_EQ(0u, console.set(target, JVariant(0x120u)) & 0x80000000u);
    console.settle();
    Cell mix(host, 0, Cell::CategoryChInfo{Cell::CH_MIX, 1, kMix, 9});
    console.settle();
    std::vector<WidgetButtonForMultiBits*> b = buttons(mix);
    // ALL is column 2, fader column 6; the send bit 0x20 has no column here.
    EXPECT_EQ(WidgetButtonForMultiBits::LOOK_OFF, b[2]->look());
    EXPECT_EQ(WidgetButtonForMultiBits::LOOK_ON, b[6]->look());
    EXPECT_EQ(WidgetButtonForMultiBits::LOOK_OFF, b[7]->look());

    b[7]->release();  // channel on joins the groups
    console.settle();
    // 0x120 | 0x200 = 0x320: the new group is added and the others stay.
    EXPECT_EQ(0x320u, value(target));
    b[6]->release();  // fader leaves them
    console.settle();
    // 0x320 without 0x100 is 0x220. The send bit survives, although this row has no button for it.
    EXPECT_EQ(0x220u, value(target));
    b[2]->release();  // ALL: the whole channel, Target 0
    // ALL is bound with mask 0, so it writes 0 over the whole value. That also removes the 0x200
    // bit, and so the channel-on button goes dark.
    console.settle();
    EXPECT_EQ(0u, value(target));
    EXPECT_EQ(WidgetButtonForMultiBits::LOOK_ON, b[2]->look());
    EXPECT_EQ(WidgetButtonForMultiBits::LOOK_OFF, b[7]->look());

    b[1]->release();
    console.settle();
    // The send column has a parameter of its own, so this release works apart from the group mask.
    EXPECT_EQ(1u, value(withSend));
    b[0]->release();
    console.settle();
    EXPECT_EQ(1u, value(Cell::makeRecallSafePreAddress(Cell::CH_MIX, 1) + "SafeOn:0"));
    b[0]->release();
    b[1]->release();
    console.settle();
    EXPECT_EQ(0u, value(withSend));
}

TEST_F(RecallSafeCell, AColumnHeaderShowsAndSetsAllItsRows)
{
    WidgetButtonForMultiBits header(host, WidgetButtonForMultiBits::TYPE_SAFE_ARROW, 0);
    // Each row is one binding, with the row number as its index. Only row 1 starts with the fader
    // bit 0x100.
    for (unsigned int r = 0; r < 3; ++r) {
        (void)header.setParameterNameWithBitPotision(Cell::makeRecallSafeAddress(Cell::CH_DCA, r, false),
                                                     Cell::BitPositionFADER, r, false);
        ASSERT_EQ(0u, console.set(Cell::makeRecallSafeAddress(Cell::CH_DCA, r, false), JVariant(r == 1 ? 0x100u : 0u)) &
                          0x80000000u);
    }
    console.settle();
    (void)header.modelValueChanged(0, *header.modelData(0));
    // One row of three has the bit, so the header is partial, and the release that follows fills
    // rows 0 and 2 instead of clearing row 1.
    EXPECT_EQ(WidgetButtonForMultiBits::LOOK_PARTIAL, header.look());
    header.release();
    console.settle();
    EXPECT_EQ(WidgetButtonForMultiBits::LOOK_ON, header.look());
    EXPECT_EQ(0x100u, value(Cell::makeRecallSafeAddress(Cell::CH_DCA, 0, false)));
    // All three rows are now set, so this release clears the bit in each binding.
    header.release();
    console.settle();
    EXPECT_EQ(0u, value(Cell::makeRecallSafeAddress(Cell::CH_DCA, 2, false)));
}
