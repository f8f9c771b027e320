// The date and time pop-up on a running console core: pickers, formats,
// zone and summer time, and what OK asks of the clock under the user's
// rights. The clock is a fake one and the process's zone universal time.
#include "DateTimePagesSupport.h"

#include "TavrinCore/TavrinTimeZone.h"
#include "TavrinGUI/Entry/EntryText.h"
#include "TavrinGUI/Setup/View_SettingDateTime.h"
#include "TavrinGUI/Widget_Picker.h"

using namespace timepages;
using TAVRIN::LocalDateTime;
using TAVRIN::View_SettingDateTime;
using TAVRIN::Widget_Picker;

namespace {

const char* const kCity = "/StaticSetup/DateTime:0/CityName:0";
const char* const kSummer = "/StaticSetup/DateTime:0/SummerTime:0";
const char* const kDateFormat = "/StaticSetup/DateTime:0/DateFormat:0";
const char* const kTimeFormat = "/StaticSetup/DateTime:0/TimeFormat:0";

// The tests choose values through pick(), the selected... methods and tap(), then let ok() confirm
// them. The outcome is read in two places: the tree through c.get() and text(), and the fake
// clock's lists clockSets and zoneSets, which stay empty when nothing was asked of the clock.
class DateTimePage : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        (void)c.set(kCity, TAVRIN::entry::textValue(QStringLiteral("Tokyo")));
        (void)c.set(kSummer, JVariant(0u));
        (void)c.set(kDateFormat, JVariant(0u));
        (void)c.set(kTimeFormat, JVariant(0u));
        c.settle();
    }
    void TearDown() override
    {
        (void)c.set(kCurrentUser, JVariant(0u));
        // The return to user 0 is settled first, since a test may end with user 2 signed in. Only
        // then are that account's Time right and the date settings put back.
        c.settle();
        (void)c.set(kTimeRightOf2, JVariant(1u));
        (void)c.set(kCity, TAVRIN::entry::textValue(QStringLiteral("Tokyo")));
        (void)c.set(kSummer, JVariant(0u));
        (void)c.set(kTimeFormat, JVariant(0u));
        (void)c.set(kDateFormat, JVariant(0u));
        c.reset();
    }
    View_SettingDateTime* open()
    {
        EXPECT_TRUE(openPage("View_SettingDateTime"));
        c.settle();
        return pageOf<View_SettingDateTime>("View_SettingDateTime");
    }
    // A picker brought to rest on an index as the user's scroll would.
    static void pick(View_SettingDateTime& v, const char* name, int index)
    {
        Widget_Picker* p = v.picker(name);
        ASSERT_NE(nullptr, p) << name;
        (void)p->setSelected(index, false);
        // The page reacts to the picker's signal, so it is emitted by hand after the move. It
        // carries the index the picker reports, not the one asked for.
        emit p->selected(p->getSelected());
    }
    void ok(View_SettingDateTime& v)
    {
        // The pop-up can hold its confirm locked for a while, so this waits for the lock to lift.
        // The settle afterwards lets the writes arrive before the test reads them.
        ASSERT_TRUE(waitFor([&] { return !v.isConfirmLocked(); }));
        ASSERT_EQ(0u, v.confirm());
        c.settle();
    }
    QString text(const char* address) { return TAVRIN::entry::textOf(c.get(address)); }

    Console& c = timeConsole();
    FixedZone zone;
    // The last day of a month, an afternoon hour and nonzero seconds: values that a shorter month,
    // the twelve-hour display and a needless clock set would visibly change.
    FakeClock clock{LocalDateTime{2016, 3, 31, 13, 45, 20}};
};

}  // namespace

TEST_F(DateTimePage, OpensOnTheClockWithTheYearClampedToTheList)
{
    // The list holds 24 years from 2014 to 2037, so 2016 is index 2. Years outside it land on the
    // nearest end: 2010 on 0 and 2040 on 23.
    struct Case {
        unsigned int year;
        int yearIndex;
    } cases[] = {{2016, 2}, {2010, 0}, {2040, 23}, {2037, 23}};
    for (const Case& k : cases) {
        clock.time = LocalDateTime{k.year, 3, 31, 13, 45, 20};
        View_SettingDateTime* v = open();
        ASSERT_NE(nullptr, v);
        EXPECT_EQ(k.yearIndex, v->picker("Year")->getSelected()) << k.year;
        // Months and days count from 1 but indexes from 0, so March is 2 and the 31st is 30. Hours
        // already start at 0 and need no shift.
        EXPECT_EQ(2, v->picker("Month")->getSelected());
        EXPECT_EQ(30, v->picker("Day")->getSelected());
        EXPECT_EQ(13, v->picker("Hour")->getSelected());
        // The minutes are listed several times over, and the page opens in the repetition that
        // starts at 180. Index 225 modulo 60 is minute 45.
        EXPECT_EQ(180 + 45, v->picker("Minute")->getSelected());
        c.close("LayerIncoming");
    }
}

TEST_F(DateTimePage, FebruaryHas29DaysOnlyInTheLeapYearsOfTheList)
{
    View_SettingDateTime* v = open();
    ASSERT_NE(nullptr, v);
    // Index 1 is February. It stays chosen while the years change, so each year alone has to
    // re-lay the day list.
    pick(*v, "Month", 1);
    for (int i = 0; i < 24; ++i) {
        pick(*v, "Year", i);
        const int year = 2014 + i;
        const bool leap = year == 2016 || year == 2020 || year == 2024 || year == 2028 || year == 2032 || year == 2036;
        EXPECT_EQ(leap ? 29 : 28, v->picker("Day")->titleCount()) << year;
    }
}

TEST_F(DateTimePage, TheThirtyFirstOfMarchBecomesTheLastOfFebruaryAndAnotherDayIsKept)
{
    clock.time = LocalDateTime{2015, 3, 31, 9, 0, 0};
    View_SettingDateTime* v = open();
    ASSERT_NE(nullptr, v);
    pick(*v, "Month", 1);
    // February 2015 has 28 days, so index 30 no longer exists and the choice falls back to 27, the
    // 28th.
    EXPECT_EQ(27, v->picker("Day")->getSelected());
    pick(*v, "Day", 9);
    // Index 2 is 2016. The day list grows to 29 titles, and the 10th, which exists in both years,
    // has to survive that.
    pick(*v, "Year", 2);
    EXPECT_EQ(9, v->picker("Day")->getSelected());
    EXPECT_EQ(29, v->picker("Day")->titleCount());
}

TEST_F(DateTimePage, TwelveHourTitlesKeepTheChosenHour)
{
    // The twelve-hour list runs from 1 to 12, so the index is (hour + 11) modulo 12: hour 0 gives
    // 11, hour 13 gives 0. AMPM is 0 before noon and 1 from noon on.
    struct Case {
        unsigned int hour;
        int twelveIndex;
        int ampm;
    } cases[] = {{0, 11, 0}, {13, 0, 1}, {12, 11, 1}, {11, 10, 0}};
    for (const Case& k : cases) {
        clock.time = LocalDateTime{2016, 5, 1, k.hour, 0, 0};
        View_SettingDateTime* v = open();
        ASSERT_NE(nullptr, v);
        v->selectedTimeFormat(1);
        EXPECT_EQ(k.twelveIndex, v->picker("Hour")->getSelected()) << k.hour;
        EXPECT_EQ(k.ampm, v->picker("AMPM")->getSelected()) << k.hour;
        EXPECT_TRUE(v->picker("AMPM")->isVisible());
        // The hour computed back from the two pickers must equal the clock's, midnight and noon
        // included.
        EXPECT_EQ(k.hour, v->get24Hour());
        v->selectedTimeFormat(0);
        EXPECT_EQ(static_cast<int>(k.hour), v->picker("Hour")->getSelected());
        EXPECT_FALSE(v->picker("AMPM")->isVisible());
        c.close("LayerIncoming");
    }
}

TEST_F(DateTimePage, OkSetsTheHourOfTwelveAmAndPmAndTheMinuteOfAnyRepetition)
{
    // Hour index 11 is the title 12, which means hour 12 with PM and hour 0 with AM. The minute is
    // the index modulo 60: 419 gives 59 and 187 gives 7.
    struct Case {
        int ampm;
        int minuteIndex;
        unsigned int hour;
        unsigned int minute;
    } cases[] = {{1, 59, 12, 59}, {0, 419, 0, 59}, {1, 180 + 7, 12, 7}};
    for (const Case& k : cases) {
        // The same fake clock serves all the rows, so its list is emptied for the count of one
        // below to hold.
        clock.clockSets.clear();
        View_SettingDateTime* v = open();
        ASSERT_NE(nullptr, v);
        v->selectedTimeFormat(1);
        pick(*v, "Hour", 11);
        pick(*v, "AMPM", k.ampm);
        pick(*v, "Minute", k.minuteIndex);
        ok(*v);
        ASSERT_EQ(1u, clock.clockSets.size());
        EXPECT_EQ(k.hour, clock.clockSets[0].hour);
        EXPECT_EQ(k.minute, clock.clockSets[0].minute);
        // The clock stood at 20 seconds. Setting it from the pickers starts the minute at 0.
        EXPECT_EQ(0u, clock.clockSets[0].second);
        EXPECT_EQ(2016u, clock.clockSets[0].year);
        EXPECT_EQ(1u, c.get(kTimeFormat).toUInt32());
        (void)c.set(kTimeFormat, JVariant(0u));
        // The stored format is back at 0 before the next row opens the page, so each row makes the
        // switch to twelve hours itself.
        c.settle();
    }
}

// Opening and OK must not reset the clock to the pickers (seconds lost, a
// year clamped to the list written back).
TEST_F(DateTimePage, OkLeavesTheClockAloneUnlessAPickerWasMoved)
{
    clock.time = LocalDateTime{2040, 6, 15, 10, 20, 30};
    View_SettingDateTime* v = open();
    ASSERT_NE(nullptr, v);
    // The formats are changed without a picker being moved by the user. OK then has to store both
    // of them and still send nothing to the clock.
    v->selectedDateFormat(2);
    v->selectedTimeFormat(1);
    ok(*v);
    EXPECT_TRUE(clock.clockSets.empty());
    EXPECT_EQ(2u, c.get(kDateFormat).toUInt32());
    EXPECT_EQ(1u, c.get(kTimeFormat).toUInt32());
    EXPECT_TRUE(c.warnings.ids.isEmpty()) << c.warnings.ids.join(",").toStdString();
}

TEST_F(DateTimePage, ZoneAndSummerTimeAreAppliedAndTheSecondLaPazStoresItsName)
{
    View_SettingDateTime* v = open();
    ASSERT_NE(nullptr, v);
    // The row is chosen by index, because the name "La Paz" alone would not tell which entry of
    // the list was meant.
    v->selectedTimeZone(76);
    EXPECT_EQ(QString("La Paz"), v->cityName());
    tap(v->summerTimeBox());
    ok(*v);
    EXPECT_EQ(QString("La Paz"), text(kCity));
    EXPECT_EQ(1u, c.get(kSummer).toUInt32());
    ASSERT_EQ(1u, clock.zoneSets.size());
    EXPECT_EQ("La Paz+DST", clock.zoneSets[0]);
    // Only the name is stored, so what counts later is the entry found by looking it up: -420
    // minutes from universal time.
    EXPECT_EQ(-7 * 60, TAVRIN::TavrinTimeZone::getTimeDifference(
                           TAVRIN::TavrinTimeZone::getTimeZoneIndex("La Paz")));
}

// Without the Time right the clock, its zone and summer time stay as they
// are; the tree's own guard of the date and time settings keeps the
// formats too.
TEST_F(DateTimePage, WithoutTheTimeRightOnlyTheFormatsAreWritten)
{
    // User 0 withdraws the right first and user 2 signs in afterwards, so the write is not itself
    // made by the restricted account.
    ASSERT_EQ(0u, c.set(kTimeRightOf2, JVariant(0u)));
    ASSERT_EQ(0u, c.set(kCurrentUser, JVariant(2u)));
    c.settle();
    View_SettingDateTime* v = open();
    ASSERT_NE(nullptr, v);
    v->selectedTimeZone(0);
    tap(v->summerTimeBox());
    v->selectedDateFormat(1);
    // Index 200 is minute 20. Without a moved picker OK would leave the clock alone anyway, and
    // the empty clockSets would prove nothing about the right.
    pick(*v, "Minute", 200);
    c.warnings.clear();
    ok(*v);
    // The refusal concerns the clock, the zone and summer time. The date format is still stored as
    // 1 by the same OK.
    EXPECT_TRUE(c.warnings.ids.contains("WMID_PERMISSION_DENIED"));
    EXPECT_TRUE(clock.clockSets.empty());
    EXPECT_TRUE(clock.zoneSets.empty());
    EXPECT_EQ(QString("Tokyo"), text(kCity));
    EXPECT_EQ(0u, c.get(kSummer).toUInt32());
    EXPECT_EQ(1u, c.get(kDateFormat).toUInt32());
    // The pop-up closes after OK even though part of the request was refused; the closing is
    // waited for, as it need not be immediate.
    EXPECT_TRUE(waitFor([&] { return c.current("LayerIncoming").isEmpty(); }));

    // The same choices by the account once it holds the right.
    ASSERT_EQ(0u, c.set(kCurrentUser, JVariant(0u)));
    c.settle();
    ASSERT_EQ(0u, c.set(kTimeRightOf2, JVariant(1u)));
    ASSERT_EQ(0u, c.set(kCurrentUser, JVariant(2u)));
    c.settle();
    v = open();
    ASSERT_NE(nullptr, v);
    // Index 0 is Abu Dhabi, as the stored city below shows. All choices are made afresh, since the
    // refused ones left nothing in the tree to build on.
    v->selectedTimeZone(0);
    tap(v->summerTimeBox());
    pick(*v, "Minute", 200);
    c.warnings.clear();
    ok(*v);
    EXPECT_FALSE(c.warnings.ids.contains("WMID_PERMISSION_DENIED"));
    EXPECT_EQ(1u, clock.clockSets.size());
    EXPECT_EQ(1u, clock.zoneSets.size());
    EXPECT_EQ(QString("Abu Dhabi"), text(kCity));
    EXPECT_EQ(1u, c.get(kSummer).toUInt32());
}

TEST_F(DateTimePage, ClosingWritesNothingAndAFormatChangedElsewhereReLaysTheHours)
{
    View_SettingDateTime* v = open();
    ASSERT_NE(nullptr, v);
    EXPECT_EQ(491, v->picker("Hour")->x());
    // The format is written to the tree and not chosen on the page, so an open pop-up has to
    // follow: the hour picker moves from 491 to 448 to make room for AMPM at 622.
    ASSERT_EQ(0u, c.set(kTimeFormat, JVariant(1u)));
    c.settle();
    EXPECT_EQ(448, v->picker("Hour")->x());
    EXPECT_EQ(622, v->picker("AMPM")->x());
    EXPECT_EQ(0, v->picker("Hour")->getSelected());  // 13 h is 1 PM
    // These changes are left pending, and closing the layer without OK must discard both the
    // minute and the zone.
    pick(*v, "Minute", 10);
    v->selectedTimeZone(3);
    c.close("LayerIncoming");
    c.settle();
    EXPECT_TRUE(clock.clockSets.empty());
    EXPECT_EQ(QString("Tokyo"), text(kCity));
}
