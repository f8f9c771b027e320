// A log row's texts and colour, and when a touch on it counts as a press.
#include "SettingPagesSupport.h"

#include <QMouseEvent>

#include "TavrinGUI/Setting/Widget_LogListCell.h"

using TAVRIN::LogItemCache;
using TAVRIN::Widget_LogListCell;

using settingtest::CellSpy;
using settingtest::mouse;

namespace {

// Builds a record with a fixed date whose month and day differ (3 and 7), so that a swapped order
// shows in the text. Category 0 is an ordinary record and 1 a debug-only one.
LogItemCache item(int hour, int minute, int second, int category = 0, unsigned int kind = 1, const char* text = "")
{
    LogItemCache i;
    i.year = 2024;
    i.month = 3;
    i.day = 7;
    i.hour = hour;
    i.minute = minute;
    i.second = second;
    i.category = category;
    i.code = kind;
    i.message = text;
    return i;
}

}  // namespace

TEST(LogListCell, TimeStampsFollowTheDateAndTimeFormats)
{
    // Date formats 0, 1 and 2 put the month, the day or the year first; 3 and 99 are unknown and
    // fall back to 0. Time format 1 is the 12-hour clock, where hour 0 reads 12 AM, 12 stays 12 PM
    // and 13 becomes 1 PM. Hours get no leading zero, but minutes and seconds do.
    struct Case {
        int hour, minute, second;
        unsigned int dateFormat, timeFormat;
        const char* expected;
    } cases[] = {{9, 5, 7, 0, 0, "03/07/2024 9:05:07"},     {21, 5, 7, 2, 1, "2024/03/07 9:05:07 PM"},
                 {0, 30, 0, 0, 1, "03/07/2024 12:30:00 AM"}, {12, 0, 0, 0, 1, "03/07/2024 12:00:00 PM"},
                 {13, 1, 2, 1, 1, "07/03/2024 1:01:02 PM"},  {0, 0, 0, 1, 0, "07/03/2024 0:00:00"},
                 {23, 59, 59, 3, 0, "03/07/2024 23:59:59"},  {11, 0, 0, 99, 1, "03/07/2024 11:00:00 AM"}};
    for (const Case& k : cases) {
        const LogItemCache i = item(k.hour, k.minute, k.second);
        EXPECT_EQ(QString(k.expected),
                  Widget_LogListCell::timestamp(i, Widget_LogListCell::getDataFormatStr(k.dateFormat), k.timeFormat))
            << k.expected;
    }
}

TEST(LogListCell, TheColourTellsTheKindAndWhetherTheRecordIsDebugOnly)
{
    // Kinds 1 to 3 turn darker when the record is debug-only, while 4 and 5 keep the same red.
    // Kinds outside 1 to 5 are grey either way, and so is a missing record.
    struct Case {
        unsigned int kind;
        const char* ordinary;
        const char* debugOnly;
    } cases[] = {{1, "#808080", "#404040"}, {2, "#FFFF60", "#AAAA40"}, {3, "#FF6060", "#AA4040"},
                 {4, "#FF6060", "#FF6060"}, {5, "#FF6060", "#FF6060"}, {0, "#808080", "#808080"},
                 {6, "#808080", "#808080"}};
    for (const Case& k : cases) {
        const LogItemCache ordinary = item(0, 0, 0, 0, k.kind);
        const LogItemCache debugOnly = item(0, 0, 0, 1, k.kind);
        EXPECT_EQ(QColor(k.ordinary), Widget_LogListCell::textColorOf(&ordinary)) << k.kind;
        EXPECT_EQ(QColor(k.debugOnly), Widget_LogListCell::textColorOf(&debugOnly)) << k.kind;
    }
    EXPECT_EQ(QColor("#808080"), Widget_LogListCell::textColorOf(nullptr));
}

TEST(LogListCell, MessagesLoseTheirLineFeedsOnly)
{
    const LogItemCache i = item(0, 0, 0, 0, 1, "a,b\nc\r\n\"d\"");
    // Both line feeds go, while the carriage return, the comma and the quotes stay.
    EXPECT_EQ(QString("a,bc\r\"d\""), Widget_LogListCell::comment(i));
}

TEST(LogListCell, ACellWithoutAnItemShowsNothingInGrey)
{
    // Qt cannot build a widget without an application object, so each test that makes a cell sets
    // up the console first.
    settingtest::settingConsole();
    Widget_LogListCell cell(nullptr, 0, nullptr);
    EXPECT_STREQ("", cell.itemCacheTimestamp().toString(nullptr));
    EXPECT_STREQ("", cell.itemCacheComment().toString(nullptr));
    EXPECT_EQ(QColor("#808080"), cell.textColor());
    EXPECT_EQ(QSize(718, 24), cell.size());
    EXPECT_FALSE(cell.isSelected());
    // Attaching replaces the index 0 from the constructor with 3 and brings text and colour along:
    // kind 2 in category 1 gives the darker yellow.
    LogItemCache i = item(9, 5, 7, 1, 2, "[W] low\nbattery");
    (void)cell.attachLogItemCache(3, &i);
    // A log row cannot be selected: the call changes neither the cell nor the record.
    cell.setSelected(true);
    EXPECT_FALSE(cell.isSelected());
    EXPECT_FALSE(i.isSelected());
    EXPECT_EQ(3u, cell.index());
    EXPECT_STREQ("[W] lowbattery", cell.itemCacheComment().toString(nullptr));
    EXPECT_EQ(QColor("#AAAA40"), cell.textColor());
}

TEST(LogListCell, AQuickTapPressesAndReleasesAndAMoveOfMoreThanTenPixelsScrolls)
{
    settingtest::settingConsole();
    // The distance is the sum of both axes without sign: (6, 4) makes 10 and is still a tap, (6,
    // 5) makes 11 and scrolls. A straight-line distance would be about 7.8 for the latter and
    // would wrongly count as a tap.
    struct Case {
        QPoint move;
        int emitted;
    } cases[] = {{QPoint(0, 0), 1}, {QPoint(6, 4), 1}, {QPoint(6, 5), 0}, {QPoint(-11, 0), 0}};
    for (const Case& k : cases) {
        // A new cell and spy for each row, so no counts or touch state carry over.
        Widget_LogListCell cell(nullptr, 5, nullptr);
        CellSpy<Widget_LogListCell> spy(cell);
        const QPoint start(100, 12);
        mouse(cell, QEvent::MouseButtonPress, start);
        mouse(cell, QEvent::MouseMove, start + k.move);
        mouse(cell, QEvent::MouseButtonRelease, start + k.move);
        EXPECT_EQ(k.emitted, spy.pressed) << k.move.x() << "," << k.move.y();
        EXPECT_EQ(k.emitted, spy.released) << k.move.x() << "," << k.move.y();
        if (k.emitted != 0) {
            EXPECT_EQ(5u, spy.index);
        }
    }
}

TEST(LogListCell, AHeldTouchPressesAfterTheWaitAndReleasesOnLift)
{
    settingtest::settingConsole();
    Widget_LogListCell cell(nullptr, 0, nullptr);
    CellSpy<Widget_LogListCell> spy(cell);
    mouse(cell, QEvent::MouseButtonPress, QPoint(10, 10));
    // Nothing is emitted on touch-down, since the touch may yet become a scroll. The wait must run
    // out first, and waitFor() lets that time pass.
    EXPECT_EQ(0, spy.pressed);
    ASSERT_TRUE(settingtest::waitFor([&] { return spy.pressed == 1; }));
    EXPECT_EQ(0, spy.released);
    mouse(cell, QEvent::MouseButtonRelease, QPoint(10, 10));
    // The press was already reported during the hold, so lifting adds only the release.
    EXPECT_EQ(1, spy.pressed);
    EXPECT_EQ(1, spy.released);

    (void)cell.setScrollWaitTime(0);
    mouse(cell, QEvent::MouseButtonPress, QPoint(10, 10));
    // With a wait of 0 the press is reported within the touch-down event itself, with no need to
    // wait for it.
    EXPECT_EQ(2, spy.pressed);
    mouse(cell, QEvent::MouseButtonRelease, QPoint(10, 10));
    EXPECT_EQ(2, spy.released);
}
