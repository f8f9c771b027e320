// The value picker: margins, clamped selection, centring, the animated
// selection and its signal, the encoder and the band's paint.
#include "HubTestSupport.h"

#include <climits>

#include <QSignalSpy>
#include <QTest>

#include "TavrinGUI/Widget_Picker.h"
#include "TavrinGUI/Widget_PickerCell.h"
#include "UI/GUIWidget/HUIEvent.h"

using namespace hubtest;
using TAVRIN::Widget_Picker;

namespace {
const QStringList kFive{"Mon", "Tue", "Wed", "Thu", "Fri"};
}

TEST(Picker, MarginsAndRefusals)
{
    (void)app();
    const struct {
        int height, cell, margin;
    } cases[] = {{200, 40, 2}, {200, 30, 3}, {40, 40, 0}, {119, 40, 1}};
    for (const auto& c : cases) {
        Widget_Picker picker(nullptr);
        ASSERT_EQ(0u, picker.initialize(QRect(0, 0, 120, c.height), QSize(120, c.cell), kFive, 0));
        EXPECT_EQ(c.margin, picker.margin()) << c.height << "/" << c.cell;
        EXPECT_EQ(5 + 2 * c.margin, picker.table()->findChildren<TAVRIN::Widget_PickerCell*>().size());
    }
    Widget_Picker picker(nullptr);
    EXPECT_EQ(0x80000000u, picker.replaceTitles(kFive, 0));
    EXPECT_EQ(0x80000000u, picker.initialize(QRect(0, 0, 120, 200), QSize(120, 40), kFive, -1));
    EXPECT_EQ(nullptr, picker.table());
    for (const QSize& bad : {QSize(120, 0), QSize(120, -40), QSize(0, 40)}) {
        EXPECT_EQ(0x80000000u, picker.initialize(QRect(0, 0, 120, 200), bad, kFive, 0));
        EXPECT_EQ(nullptr, picker.table());
    }
    EXPECT_EQ(0x80000000u, picker.initialize(QRect(0, 0, 120, 200), QSize(120, 40), nullptr, 3, 0));
    EXPECT_EQ(0, picker.getSelected());
}

TEST(Picker, SelectionIsClampedCentredAndAnimated)
{
    (void)app();
    Widget_Picker picker(nullptr);
    ASSERT_EQ(0u, picker.initialize(QRect(0, 0, 120, 200), QSize(120, 40), kFive, 0));
    picker.show();
    qRegisterMetaType<int32_t>("int32_t");
    QSignalSpy chosen(&picker, &Widget_Picker::selected);
    EXPECT_EQ(0u, picker.setSelected(99, false));
    EXPECT_EQ(4, picker.getSelected());
    // Cell 6 (title 4 after a margin of 2) centred: 6 * 40 + 20 - 100.
    EXPECT_EQ(160, picker.table()->offsetValue());
    EXPECT_EQ(0u, picker.setSelected(-3, false));
    EXPECT_EQ(0, picker.getSelected());
    EXPECT_EQ(0, picker.table()->offsetValue());
    EXPECT_EQ(0, chosen.count());

    EXPECT_EQ(0u, picker.setSelected(2, true));
    EXPECT_TRUE(picker.isAnimating());
    ASSERT_TRUE(waitFor([&] { return chosen.count() == 1; }));
    EXPECT_EQ(2, chosen.at(0).at(0).toInt());
    EXPECT_EQ(2, picker.getSelected());
    EXPECT_EQ(80, picker.table()->offsetValue());

    // The encoder moves one title per tick and stops at the last.
    for (int expected : {3, 4, 4}) {
        UIWidgets::HUIEncoderEvent tick(UIWidgets::PanelId(2, 0, 8, 0, 0), 1, 1, false);
        EXPECT_TRUE(picker.panelEncoderTick(&tick));
        ASSERT_TRUE(waitFor([&] { return !picker.isAnimating(); }));
        EXPECT_EQ(expected, picker.getSelected());
    }

    EXPECT_EQ(0u, picker.replaceTitles(QStringList{"A", "B"}, 1));
    EXPECT_EQ(1, picker.getSelected());
    EXPECT_EQ(2, picker.titleCount());
}

TEST(Picker, AnIndexAtTheEndOfTheIntRangeSelectsTheLastTitle)
{
    (void)app();
    Widget_Picker picker(nullptr);
    ASSERT_EQ(0u, picker.initialize(QRect(0, 0, 120, 200), QSize(120, 40), kFive, 2));
    ASSERT_EQ(2, picker.margin());
    // INT_MAX is the console's "none"; adding the margin must not wrap round.
    const struct {
        int index, title, offset;
    } cases[] = {{INT_MAX, 4, 160}, {INT_MAX - 1, 4, 160}, {INT_MIN, 0, 0}, {INT_MIN + 1, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(0u, picker.setSelected(2, false));
        EXPECT_EQ(0u, picker.setSelected(c.index, false)) << c.index;
        EXPECT_EQ(c.title, picker.getSelected()) << c.index;
        EXPECT_EQ(c.offset, picker.table()->offsetValue()) << c.index;
    }
}

TEST(Picker, TheBandIsPaintedInTheMiddle)
{
    (void)app();
    Widget_Picker picker(nullptr);
    ASSERT_EQ(0u, picker.initialize(QRect(0, 0, 120, 200), QSize(120, 40), kFive, 0));
    picker.show();
    const QImage image = picker.grab().toImage();
    EXPECT_EQ(QColor("#242424"), image.pixelColor(60, 3 + 40));  // outside the band and the shadows
    EXPECT_NE(QColor("#242424"), image.pixelColor(60, 100));      // the band
}
