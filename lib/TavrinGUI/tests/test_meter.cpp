// Meter kinds: sizes, over-indicator areas, scales and bar rectangles, and
// the accessor over the meter pool.
#include "HubTestSupport.h"

#include "TavrinGUI/Widget_Meter.h"

using namespace hubtest;
using TAVRIN::Widget_Meter;

TEST(Meter, KindsSizeTheMeterAndItsOverArea)
{
    (void)app();
    {
        Widget_Meter meter(nullptr, 25, 25, 0);
        meter.setStateBar(UIWidgets::PaintStateInfo::Image, ":/Common/Meter/meter_standard_fg");
        ASSERT_EQ(0u, meter.setKind(9u, 100, 50, 30, 30));
        EXPECT_EQ(QRect(100, 36, 8, 212), meter.geometry());
        EXPECT_EQ(QPoint(0, 14), meter.contentOffset());
        EXPECT_EQ(QString(":/Common/Meter/meter_standard_over_fg"), meter.overImage());
        EXPECT_EQ(QString(":/Common/Meter/meter_standard_over_bg"), meter.notOverImage());
        // The bar keeps its place below the over area.
        EXPECT_EQ(QRect(0, 14, 8, 198), meter.meterRect(meter.rect()));
        EXPECT_EQ(0x80000000u, meter.setKind(24u, 0, 0, 10, 10));
        EXPECT_EQ(QRect(100, 36, 8, 212), meter.geometry());
    }
    const struct {
        unsigned int kind;
        const char* bar;
        QRect geometry;
        QPoint offset;
    } cases[] = {
        {9, ":/Common/Meter/meter_plain", QRect(100, 50, 8, 198), QPoint(0, 0)},
        {6, ":/Common/Meter/meter_standard_fg", QRect(100, 50, 30, 40), QPoint(0, 0)},
        {19, nullptr, QRect(100, 50, 30, 40), QPoint(0, 0)},
        {15, ":/Common/Meter/meter_standard_fg", QRect(100, 50, 30, 40), QPoint(0, 0)},
        {1, ":/Common/Meter/meter_s_fg", QRect(100, 37, 5, 45), QPoint(0, 13)},
        {4, ":/Common/Meter/meter_h_fg", QRect(100, 50, 69, 8), QPoint(0, 0)},
    };
    for (const auto& c : cases) {
        Widget_Meter meter(nullptr, 25, 25, 0);
        if (c.bar != nullptr) {
            meter.setStateBar(UIWidgets::PaintStateInfo::Image, c.bar);
        }
        ASSERT_EQ(0u, meter.setKind(c.kind, 100, 50, 30, 40));
        EXPECT_EQ(c.geometry, meter.geometry()) << c.kind;
        EXPECT_EQ(c.offset, meter.contentOffset()) << c.kind;
        if (c.offset.isNull() && c.kind != 15) {  // kinds 13..18 take over images without an offset
            EXPECT_TRUE(meter.overImage().isEmpty()) << c.kind;
        }
    }
    const Widget_Meter::TableInfo* hold = Widget_Meter::getTableInfo(13);
    EXPECT_TRUE(hold->hold && hold->overflow);
    for (unsigned int empty : {0u, 6u, 19u, 24u, 99u}) {
        EXPECT_EQ(nullptr, Widget_Meter::getTableInfo(empty)->table) << empty;
    }
}

TEST(Meter, ScalesEndAtTheBarLength)
{
    const struct {
        unsigned int kind;
        unsigned short last;
    } cases[] = {{1, 32}, {3, 44}, {4, 68}, {7, 69}, {8, 58}, {9, 198}, {10, 215}, {11, 228}, {12, 206},
                 {13, 155}, {20, 46}, {21, 132}, {22, 111}, {23, 145}};
    for (const auto& c : cases) {
        const Widget_Meter::TableInfo* info = Widget_Meter::getTableInfo(c.kind);
        ASSERT_EQ(127u, info->count) << c.kind;
        EXPECT_EQ(c.last, info->table[126]) << c.kind;
        for (unsigned int v = 1; v < 127; ++v) {
            EXPECT_LE(info->table[v - 1], info->table[v]) << c.kind << " at " << v;  // never shrinks
        }
    }
    EXPECT_EQ(0, Widget_Meter::getTableInfo(9)->table[65]);   // below -60 dB
    EXPECT_EQ(2, Widget_Meter::getTableInfo(9)->table[66]);
    EXPECT_EQ(0, Widget_Meter::getTableInfo(7)->table[110]);  // the last 15 dB only
    EXPECT_EQ(5, Widget_Meter::getTableInfo(7)->table[111]);
}

TEST(Meter, BarRectanglesFollowTheScale)
{
    (void)app();
    Widget_Meter meter(nullptr, 25, 25, 0);
    meter.setStateBar(UIWidgets::PaintStateInfo::Image, ":/Common/Meter/meter_standard_fg");
    ASSERT_EQ(0u, meter.setKind(9u, 0, 14, 0, 0));
    const QRect area = meter.meterRect(meter.rect());
    const unsigned short* scale = Widget_Meter::getTableInfo(9)->table;
    for (unsigned int value : {0u, 65u, 66u, 100u, 126u, 127u}) {
        const QRect bar = meter.calcBarRect(area, value);
        const int expected = scale[value > 126 ? 126 : value];
        EXPECT_EQ(expected, bar.height()) << value;
        EXPECT_EQ(area.bottom(), bar.bottom()) << value;
    }
    // An accessor naming no pool category reads 0.
    Widget_Meter::TavrinMeterAccessor none(25, 25, 0);
    EXPECT_EQ(0, none.getMeterValue());
    Widget_Meter::TavrinMeterAccessor copy = none;
    EXPECT_EQ(none.category(), copy.category());
    EXPECT_EQ(0u, meter.setMeterAccessor(Widget_Meter::TavrinMeterAccessor(0, 0, 1)));
    EXPECT_EQ(0u, meter.meterAccessor().kind());
    EXPECT_EQ(1u, meter.meterAccessor().index());
}
