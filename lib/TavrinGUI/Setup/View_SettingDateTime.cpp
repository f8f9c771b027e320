/*
 * Lets the user edit the clock, its zone, summer time and the display formats on local copies,
 * which onDone hands to the model and the clock. eventOpen loads those copies and the pickers, the
 * menus and pickers change them, and eventRefresh brings the button titles and picker order into
 * line. m_timeFormat is the format chosen, while m_hourPickerMode is the one the hour picker
 * shows; they differ until updatePickerAmPmHour converts the hour. m_clockChanged records that a
 * picker reported a selection, which decides whether onDone sets the clock.
 */
#include "TavrinGUI/Setup/View_SettingDateTime.h"

#include <QMouseEvent>
#include <QPainter>

#include <new>

#include "TavrinCore/TavrinTimeZone.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Entry/EntryText.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Setup/DateTimeClock.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_Picker.h"
#include "TavrinGUI/Widget_PopupMenu.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "WMSG/WarningRequest.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
const unsigned int kDateTimeFail = 0x80000000u;
const char* const kDateFormat = "/StaticSetup/DateTime:0/DateFormat:0";
const char* const kTimeFormat = "/StaticSetup/DateTime:0/TimeFormat:0";
const char* const kCityName = "/StaticSetup/DateTime:0/CityName:0";
// Summer time is not bound to an index like the other three; getSummerTime and setSummerTime reach
// it by this path.
const char* const kSummerTime = "/StaticSetup/DateTime:0/SummerTime:0";
// The position in this list is the stored value, the menu index and the case in updateDateFormat,
// so all of them must keep the same order.
const char* const kDateFormats[] = {"MM/DD/YYYY", "DD/MM/YYYY", "YYYY/MM/DD"};
// Position 1 is the 12-hour format. The same number marks the 12-hour layout in m_hourPickerMode.
const char* const kTimeFormats[] = {"24-Hour", "12-Hour"};
// February stands at its common-year length; daysOfMonth handles the leap year.
const unsigned int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// The pickers and the backgrounds painted behind them share this top edge.
const int kPickerTop = 205;
const QSize kPickerSize(70, 200);
const QSize kCellSize(70, 40);
const int kCityRows = 6;

const looks::State kPullDownOff =
    looks::state(0, 13, "#dadada", 3, ":/Common/PullDown/pulldown_bt", ":/Common/PullDown/pulldown_bt_handled");
const looks::State kPullDownOn =
    looks::state(1, 13, "#181818", 3, ":/Common/Button/bt_on", ":/Common/Button/bt_on_handled");
const UIWidgets::PAButtonData kDateFormatButton =
    looks::button(UIWidgets::PAButton::Push, false, "DateFormat", kPullDownOff, kPullDownOn);
const UIWidgets::PAButtonData kTimeFormatButton =
    looks::button(UIWidgets::PAButton::Push, false, "TimeFormat", kPullDownOff, kPullDownOn);
const UIWidgets::PAButtonData kTimeZoneButton =
    looks::button(UIWidgets::PAButton::Push, false, "TimeZone", kPullDownOff);
const UIWidgets::PAButtonData kCheckbox = looks::button(
    UIWidgets::PAButton::Toggle, false, "",
    looks::state(0, 13, "#dadada", 2, ":/Common/Button/bt_checkbox_off", ":/Common/Button/bt_checkbox_off_handled"),
    looks::state(1, 13, "#dadada", 2, ":/Common/Button/bt_checkbox_on", ":/Common/Button/bt_checkbox_on_handled"));
const UIWidgets::PALabelData kDSTLabel =
    looks::label(false, 12, "#bebebe", 0x81 | 0x80, "DST (+1:00)", 1, "transparent");
const UIWidgets::PALabelData kDateCaption =
    looks::label(false, 12, "#bebebe", looks::ALIGN_CENTRE, "Date", 1, "transparent");
const UIWidgets::PALabelData kTimeCaption =
    looks::label(false, 12, "#bebebe", looks::ALIGN_CENTRE, "Time", 1, "transparent");
const uint32_t kClick = F::ROW_CLICKABLE;
const F::WidgetData kDateTimeRows[] = {
    F::buttonRow("DateFormat", 0, {134, 148, 192, 42}, nullptr, nullptr, kClick, &kDateFormatButton),
    F::buttonRow("TimeFormat", 0, {474, 148, 192, 42}, nullptr, nullptr, kClick, &kTimeFormatButton),
    F::buttonRow("TimeZone", 0, {310, 71, 180, 42}, nullptr, nullptr, kClick, &kTimeZoneButton),
    F::buttonRow("DSTCheckbox", 0, {524, 73, 40, 40}, nullptr, nullptr, kClick, &kCheckbox),
    F::labelRow("DSTLabel", 0, {564, 73, 112, 40}, nullptr, kClick, &kDSTLabel),
    F::labelRow(nullptr, 0, {183, 124, 91, 24}, nullptr, 0, &kDateCaption),
    F::labelRow(nullptr, 0, {523, 124, 91, 24}, nullptr, 0, &kTimeCaption),
    F::endRow()};

// Lays the range end to end as often as asked, so that a picker can roll on past its last number.
// With numbers(0, 59, 2) there are 120 titles and index 75 reads 15, which is why the reader takes
// the index modulo 60. A range with from above to gives an empty list.
QStringList numbers(int from, int to, int repeats = 1)
{
    QStringList titles;
    for (int r = 0; r < repeats; ++r) {
        for (int i = from; i <= to; ++i) {
            titles << QString::number(i);
        }
    }
    return titles;
}

QStringList texts(const char* const* list, unsigned int count)
{
    QStringList titles;
    for (unsigned int i = 0; i < count; ++i) {
        titles << QString::fromLatin1(list[i]);
    }
    return titles;
}

}  // namespace

// Pickers and menus are created without throwing and may stay null, so the other methods test them
// before use. Nothing is read from the clock or the model here; that waits for eventOpen.
View_SettingDateTime::View_SettingDateTime(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractIncoming(info, parent),
      m_cityName(QStringLiteral("Tokyo")),
      m_dateFormat(0),
      m_timeFormat(0),
      m_hourPickerMode(0),
      m_clockChanged(false),
      m_year(nullptr),
      m_month(nullptr),
      m_day(nullptr),
      m_hour(nullptr),
      m_minute(nullptr),
      m_ampm(nullptr)
{
    setObjectName(QStringLiteral("View_SettingDateTime"));
    (void)setTitle(QStringLiteral(":/Setting/Background/stt_ttl_time"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kDateTimeRows);

    // Each row points at the member that receives the picker, so one loop can create all six. Day
    // and Hour start without titles because their lists depend on the month and the time format;
    // eventOpen fills them.
    struct PickerRow {
        Widget_Picker** picker;
        const char* name;
        QStringList titles;
    };
    const PickerRow pickers[] = {
        {&m_year, "Year", numbers(kFirstYear, kFirstYear + kYearCount - 1)},
        {&m_month, "Month", numbers(1, 12)},
        {&m_day, "Day", QStringList()},
        {&m_hour, "Hour", QStringList()},
        {&m_minute, "Minute", numbers(0, 59, kMinuteRepeats)},
        {&m_ampm, "AMPM", QStringList{QStringLiteral("AM"), QStringLiteral("PM")}}};
    for (const PickerRow& row : pickers) {
        Widget_Picker* p = new (std::nothrow) Widget_Picker(this);
        if (p == nullptr) {
            continue;
        }
        // The name lets picker() find the widget among the direct children of the view.
        p->setObjectName(QString::fromLatin1(row.name));
        (void)p->initialize(QRect(QPoint(0, kPickerTop), kPickerSize), kCellSize, row.titles, 0);
        *row.picker = p;
    }
    for (Widget_Picker* p : {m_year, m_month, m_day}) {
        if (p != nullptr) {
            connect(p, &Widget_Picker::selected, this, &View_SettingDateTime::selectedDate);
        }
    }
    // Any move of a clock picker is a change of the clock asked for.
    for (Widget_Picker* p : {m_hour, m_minute, m_ampm}) {
        if (p != nullptr) {
            connect(p, &Widget_Picker::selected, this, &View_SettingDateTime::selectedTime);
        }
    }

    // The indices 0, 1 and 2 are fixed by use: the getters, modelValueChanged and onDone all
    // address the date format, time format and city by them.
    setParameterName(QString::fromLatin1(kDateFormat), 0, true);
    setParameterName(QString::fromLatin1(kTimeFormat), 1, true);
    setParameterName(QString::fromLatin1(kCityName), 2, true);

    for (const char* name : {"TimeZone", "DateFormat", "TimeFormat"}) {
        if (UIWidgets::PAButton* button = findChild<UIWidgets::PAButton*>(QString::fromLatin1(name))) {
            connect(button, &UIWidgets::PAButton::released, this, &View_SettingDateTime::releaseButton);
        }
    }
    QStringList cities;
    (void)getTimeZoneCities(cities);
    // With no cities there is no menu, and a press on the zone button then does nothing.
    if (!cities.isEmpty()) {
        m_cityMenu = makeMenu(QRect(250, 110, 300, Widget_PopupMenu::getHeight(kCityRows)), cities, -1);
        if (m_cityMenu != nullptr) {
            connect(m_cityMenu.data(), &Widget_PopupMenu::selected, this, &View_SettingDateTime::selectedTimeZone);
        }
    }
    const QStringList dateFormats = texts(kDateFormats, 3);
    const QStringList timeFormats = texts(kTimeFormats, 2);
    if (UIWidgets::PAButton* button = findChild<UIWidgets::PAButton*>(QStringLiteral("DateFormat"))) {
        const QRect g = button->geometry();
        // The menu opens right under its button at the same width: a button at top 148 and 42 high
        // puts it at 190.
        m_dateFormatMenu = makeMenu(QRect(g.left(), g.top() + g.height(), g.width(),
                                          Widget_PopupMenu::getHeight(3)), dateFormats, 0);
        if (m_dateFormatMenu != nullptr) {
            connect(m_dateFormatMenu.data(), &Widget_PopupMenu::selected, this,
                    &View_SettingDateTime::selectedDateFormat);
        }
    }
    if (UIWidgets::PAButton* button = findChild<UIWidgets::PAButton*>(QStringLiteral("TimeFormat"))) {
        const QRect g = button->geometry();
        m_timeFormatMenu = makeMenu(QRect(g.left(), g.top() + g.height(), g.width(),
                                          Widget_PopupMenu::getHeight(2)), timeFormats, 0);
        if (m_timeFormatMenu != nullptr) {
            connect(m_timeFormatMenu.data(), &Widget_PopupMenu::selected, this,
                    &View_SettingDateTime::selectedTimeFormat);
        }
    }
    m_summerTimeBox = findChild<UIWidgets::PAButton*>(QStringLiteral("DSTCheckbox"));
    if (UIWidgets::PAWidget* label = findChild<UIWidgets::PAWidget*>(QStringLiteral("DSTLabel"))) {
        // The label has no state of its own; its mouse events are passed on to the checkbox, which
        // makes the text part of the touch area.
        connect(label, &UIWidgets::PAWidget::delegateMouseEvent, this, &View_SettingDateTime::mouseCheckbox);
    }
}

View_SettingDateTime::~View_SettingDateTime() {}

// Returns a hidden menu, or null if memory runs out. A selected value of -1 means that no row is
// marked yet.
Widget_PopupMenu* View_SettingDateTime::makeMenu(const QRect& rect, const QStringList& titles, int selected)
{
    Widget_PopupMenu* menu = new (std::nothrow) Widget_PopupMenu(*this, rect, titles, selected);
    if (menu != nullptr) {
        (void)menu->setNozzle(Widget_PopupMenu::NOZZLE_TOP, -1);
        menu->hide();
    }
    return menu;
}

unsigned int View_SettingDateTime::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("TIME");
    return 0;
}

Widget_Picker* View_SettingDateTime::picker(const char* name) const
{
    return findChild<Widget_Picker*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

// Keeps the order of the time zone table, so a row of the city menu is also a table index;
// selectedTimeZone depends on that.
unsigned int View_SettingDateTime::getTimeZoneCities(QStringList& cities)
{
    for (unsigned int i = 0; i < TavrinTimeZone::getCityNameNum(); ++i) {
        cities << QString::fromUtf8(TavrinTimeZone::getCityName(i));
    }
    return 0;
}

// Uses the Gregorian rule: 2024 and 2000 have a February of 29 days, 2100 has 28. A month outside
// 1 to 12 gives 31 and never reaches the table.
unsigned int View_SettingDateTime::daysOfMonth(unsigned int year, unsigned int month)
{
    if (month < 1 || month > 12) {
        return 31;
    }
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kMonthDays[month - 1];
}

// Returns the stored city, not the one being edited in m_cityName. onDone compares the two to find
// a change.
QString View_SettingDateTime::getTimeZone() const
{
    return modelData(2) != nullptr ? entry::textOf(modelValue(2)) : QStringLiteral("Tokyo");
}

unsigned int View_SettingDateTime::getDateFormat() const
{
    return modelData(0) != nullptr ? modelValueUInt(0) : 0u;
}

unsigned int View_SettingDateTime::getTimeFormat() const
{
    return modelData(1) != nullptr ? modelValueUInt(1) : 0u;
}

// A missing value counts as summer time off.
bool View_SettingDateTime::getSummerTime() const
{
    const JVariant value = modelValue(QString::fromLatin1(kSummerTime));
    return value.isValid() && value.toInt32() != 0;
}

unsigned int View_SettingDateTime::setSummerTime(bool on)
{
    return setModelValue(QString::fromLatin1(kSummerTime), JVariant(static_cast<int>(on ? 1 : 0)));
}

// Reads the hour by the mode the picker is in, not by m_timeFormat, which may already hold the
// next format. Without the hour or AM/PM picker it gives 0.
unsigned int View_SettingDateTime::get24Hour() const
{
    if (m_hour == nullptr || m_ampm == nullptr) {
        return 0;
    }
    const int index = m_hour->getSelected();
    if (m_hourPickerMode != 1) {
        return static_cast<unsigned int>(index);
    }
    // Index 0 is the title 1 and index 11 is the title 12, so the modulo turns 12 into 0 before
    // the afternoon is added. 12 AM gives 0, 12 PM gives 12 and 1 PM gives 13.
    return static_cast<unsigned int>((index + 1) % 12 + (m_ampm->getSelected() == 1 ? 12 : 0));
}

// Rebuilds the day list for the year and month now selected, so those pickers must be set first. A
// negative day keeps the present choice, and any day is held between 1 and the month's length:
// with the 31st selected, a change to February 2023 gives the 28th.
unsigned int View_SettingDateTime::updatePickerDay(int day)
{
    if (m_day == nullptr) {
        return kDateTimeFail;
    }
    const unsigned int year = kFirstYear + (m_year != nullptr ? static_cast<unsigned int>(m_year->getSelected()) : 0u);
    const unsigned int month = m_month != nullptr ? static_cast<unsigned int>(m_month->getSelected()) + 1u : 1u;
    if (day < 0) {
        day = m_day->getSelected() + 1;
    }
    const int length = static_cast<int>(daysOfMonth(year, month));
    day = day > length ? length : (day < 1 ? 1 : day);
    return m_day->replaceTitles(numbers(1, length), day - 1);
}

// Lays out the clock pickers for a mode and selects the given hour, which is from 0 to 23 in
// either mode. It fails without touching anything if one of the three pickers is missing.
unsigned int View_SettingDateTime::setPickerAmPmHour(unsigned int mode, unsigned int hour)
{
    if (m_ampm == nullptr || m_hour == nullptr || m_minute == nullptr) {
        return kDateTimeFail;
    }
    QStringList titles;
    int selected = 0;
    if (mode == 1) {
        (void)m_ampm->setSelected(hour < 12 ? 0 : 1, false);
        m_hour->move(448, kPickerTop);
        m_minute->move(535, kPickerTop);
        m_ampm->move(622, kPickerTop);
        m_ampm->show();
        titles = numbers(1, 12);
        // Hours 0 and 12 both read 12 and differ only in AM and PM. Hour 0 gives index 11 with AM,
        // hour 15 gives title 3, index 2, with PM.
        const unsigned int twelve = hour > 12 ? hour - 12 : (hour == 0 ? 12 : hour);
        selected = static_cast<int>(twelve) - 1;
    } else {
        m_hour->move(491, kPickerTop);
        m_minute->move(578, kPickerTop);
        m_ampm->hide();
        titles = numbers(0, 23);
        selected = static_cast<int>(hour);
    }
    (void)m_hour->replaceTitles(titles, selected);
    // From here on get24Hour and paintEvent follow the new layout, so the repaint is asked for
    // after the mode is stored.
    m_hourPickerMode = mode;
    update();
    return 0;
}

unsigned int View_SettingDateTime::updatePickerAmPmHour()
{
    if (m_timeFormat == m_hourPickerMode) {
        return 0;
    }
    // get24Hour is evaluated before the call, while the picker still has its old titles and mode,
    // so the hour survives the change: 3 PM becomes 15 and back.
    return setPickerAmPmHour(m_timeFormat, get24Hour());
}

unsigned int View_SettingDateTime::updateDateFormat()
{
    // Starts as month, day, year, which also serves a format value outside the list.
    Widget_Picker* order[3] = {m_month, m_day, m_year};
    if (m_dateFormat == 1) {
        order[0] = m_day;
        order[1] = m_month;
        order[2] = m_year;
    } else if (m_dateFormat == 2) {
        order[0] = m_year;
        order[1] = m_month;
        order[2] = m_day;
    }
    for (int i = 0; i < 3; ++i) {
        if (order[i] != nullptr) {
            // The three places lie at 106, 193 and 280; only their occupants change with the
            // format.
            order[i]->move(106 + 87 * i, kPickerTop);
        }
    }
    if (UIWidgets::PAButton* button = findChild<UIWidgets::PAButton*>(QStringLiteral("DateFormat"))) {
        button->setTitle(QString::fromLatin1(kDateFormats[m_dateFormat < 3 ? m_dateFormat : 0]));
        button->update();
    }
    return 0;
}

unsigned int View_SettingDateTime::updateTimeFormat()
{
    (void)updatePickerAmPmHour();
    if (UIWidgets::PAButton* button = findChild<UIWidgets::PAButton*>(QStringLiteral("TimeFormat"))) {
        button->setTitle(QString::fromLatin1(kTimeFormats[m_timeFormat == 1 ? 1 : 0]));
        button->update();
    }
    return 0;
}

unsigned int View_SettingDateTime::updateTimeZone()
{
    UIWidgets::PAButton* button = findChild<UIWidgets::PAButton*>(QStringLiteral("TimeZone"));
    if (button == nullptr) {
        return kDateTimeFail;
    }
    // Only the title is shortened. m_cityName keeps the full name, which onDone compares and
    // writes.
    button->setTitle(UIWidgets::DrawHelper::elidedText(m_cityName, 13, 130, QStringLiteral("..")));
    button->update();
    return 0;
}

// Discards edits left from an earlier opening by loading everything anew. If the base reports an
// error, the pickers and copies stay as they were.
jerr_t View_SettingDateTime::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractIncoming::eventOpen(rect, options);
    if (UIWidgets::isError(result)) {
        return result;
    }
    const LocalDateTime now = DateTimeClock::current().now();
    if (m_year != nullptr) {
        (void)m_year->setSelected(static_cast<int>(now.year) - static_cast<int>(kFirstYear), false);
    }
    if (m_month != nullptr) {
        (void)m_month->setSelected(static_cast<int>(now.month) - 1, false);
    }
    (void)updatePickerDay(static_cast<int>(now.day));
    m_cityName = getTimeZone();
    m_dateFormat = getDateFormat();
    m_timeFormat = getTimeFormat();
    (void)setPickerAmPmHour(m_timeFormat, now.hour);
    if (m_minute != nullptr) {
        (void)m_minute->setSelected(kMinuteOpenOffset + static_cast<int>(now.minute), false);
    }
    if (m_summerTimeBox != nullptr) {
        (void)m_summerTimeBox->changeState(getSummerTime() ? 1 : 0, false);
    }
    // Cleared last, so that a selection reported while the pickers were being filled does not
    // count as a move by the user.
    m_clockChanged = false;
    return result;
}

jerr_t View_SettingDateTime::eventRefresh()
{
    const jerr_t result = View_AbstractIncoming::eventRefresh();
    (void)updateDateFormat();
    (void)updateTimeFormat();
    (void)updateTimeZone();
    return result;
}

jerr_t View_SettingDateTime::eventClose()
{
    // A menu left open would otherwise still be showing when the page is opened again.
    for (Widget_PopupMenu* menu : {m_cityMenu.data(), m_dateFormatMenu.data(), m_timeFormatMenu.data()}) {
        if (menu != nullptr) {
            menu->hide();
        }
    }
    return View_AbstractIncoming::eventClose();
}

// Takes the focus away from whatever holds it, so the page starts with no control focused. It
// fails if this is not the focused view.
unsigned int View_SettingDateTime::setDefaultFocus()
{
    if (!isCurrentFocusedView()) {
        return kDateTimeFail;
    }
    if (QWidget* focused = focusWidget()) {
        focused->clearFocus();
    }
    return 0;
}

// A change from the model replaces the user's unsaved choice of that one item; the other copies
// and the clock pickers' time stay.
unsigned View_SettingDateTime::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = View_AbstractIncoming::modelValueChanged(index, data);
    if (index == 0) {
        m_dateFormat = getDateFormat();
        (void)updateDateFormat();
    } else if (index == 1) {
        m_timeFormat = getTimeFormat();
        (void)updateTimeFormat();
    } else if (index == 2) {
        m_cityName = getTimeZone();
        (void)updateTimeZone();
    }
    return result;
}

// One handler serves the three buttons and goes by object name. A null button gives an empty name,
// which matches none of them.
void View_SettingDateTime::releaseButton(UIWidgets::PAButton* button)
{
    const QString name = button != nullptr ? button->objectName() : QString();
    if (name == QLatin1String("TimeZone")) {
        if (m_cityMenu != nullptr) {
            const QByteArray city = m_cityName.toUtf8();
            const unsigned int index = TavrinTimeZone::getTimeZoneIndex(city.constData());
            (void)m_cityMenu->setSelectIndex(index == 0xFFFFFFFFu ? -1 : static_cast<int>(index));
            (void)m_cityMenu->show(true);
        }
    } else if (name == QLatin1String("DateFormat")) {
        if (m_dateFormatMenu != nullptr) {
            (void)m_dateFormatMenu->setSelectIndex(static_cast<int>(m_dateFormat));
            (void)m_dateFormatMenu->show(false);
        }
    } else if (name == QLatin1String("TimeFormat")) {
        if (m_timeFormatMenu != nullptr) {
            (void)m_timeFormatMenu->setSelectIndex(static_cast<int>(m_timeFormat));
            (void)m_timeFormatMenu->show(false);
        }
    }
}

// Changes only the local copy and the button title; the model and the clock get the city in
// onDone. A negative index or one without a city is ignored.
void View_SettingDateTime::selectedTimeZone(int32_t index)
{
    const char* city = index >= 0 ? TavrinTimeZone::getCityName(static_cast<unsigned int>(index)) : nullptr;
    if (city == nullptr) {
        return;
    }
    m_cityName = QString::fromUtf8(city);
    (void)updateTimeZone();
}

void View_SettingDateTime::selectedDateFormat(int32_t index)
{
    if (index < 0 || index > 2) {
        return;
    }
    m_dateFormat = static_cast<unsigned int>(index);
    (void)updateDateFormat();
}

// Also converts the hour picker, through updateTimeFormat. m_clockChanged is not set here, since
// choosing a format does not ask for another time.
void View_SettingDateTime::selectedTimeFormat(int32_t index)
{
    if (index < 0 || index > 1) {
        return;
    }
    m_timeFormat = static_cast<unsigned int>(index);
    (void)updateTimeFormat();
}

void View_SettingDateTime::selectedDate(int32_t)
{
    m_clockChanged = true;
    const QObject* from = sender();
    // Only the year and month can change the length of the day list. Rebuilding it when the day
    // itself moves would gain nothing.
    if (from == m_year || from == m_month) {
        (void)updatePickerDay(-1);
    }
}

void View_SettingDateTime::selectedTime(int32_t)
{
    m_clockChanged = true;
}

void View_SettingDateTime::mouseCheckbox(UIWidgets::PAWidget&, QMouseEvent& event, bool&)
{
    if (m_summerTimeBox == nullptr) {
        return;
    }
    // Qt sends a double click in place of the second press, so without it a quick second tap would
    // reach the checkbox as a release with no press.
    if (event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick) {
        m_summerTimeBox->press();
    } else if (event.type() == QEvent::MouseButtonRelease) {
        m_summerTimeBox->release();
    }
}

unsigned int View_SettingDateTime::onDone()
{
    // The clock, its zone and summer time are one setting under the Time
    // right. The formats are written in any case.
    const bool permitted = TavrinUserLevelFacade().isPermitted(kTimeRight, 0);
    const bool summerTime = m_summerTimeBox != nullptr && m_summerTimeBox->currentState() == 1;
    // Compared before any write, because the getters read the model and would return the new
    // values afterwards.
    const bool changed = m_cityName != getTimeZone() || summerTime != getSummerTime() ||
                         m_dateFormat != getDateFormat() || m_timeFormat != getTimeFormat();
    if (permitted) {
        if (modelData(2) != nullptr) {
            (void)setModelValue(entry::textValue(m_cityName), 2);
        }
        const QByteArray city = m_cityName.toUtf8();
        (void)DateTimeClock::current().setTimeZone(city.constData(), summerTime);
        (void)setSummerTime(summerTime);
    }
    if (modelData(0) != nullptr) {
        (void)setModelValue(JVariant(m_dateFormat), 0);
    }
    if (modelData(1) != nullptr) {
        (void)setModelValue(JVariant(m_timeFormat), 1);
    }
    // Only a clock the user moved is set: opening and OK must not reset the
    // seconds, nor move a date clamped to the year list.
    if (m_clockChanged && permitted) {
        LocalDateTime t{};
        t.year = kFirstYear + (m_year != nullptr ? static_cast<unsigned int>(m_year->getSelected()) : 0u);
        t.month = m_month != nullptr ? static_cast<unsigned int>(m_month->getSelected()) + 1u : 1u;
        t.day = m_day != nullptr ? static_cast<unsigned int>(m_day->getSelected()) + 1u : 1u;
        t.hour = get24Hour();
        // The minute list is repeated, so index 135 stands for minute 15. The offset eventOpen
        // adds must be a multiple of 60 for the same reason.
        t.minute = m_minute != nullptr ? static_cast<unsigned int>(m_minute->getSelected()) % 60u : 0u;
        t.second = 0;
        (void)DateTimeClock::current().setLocalDateTime(t);
    }
    if (!permitted && (m_clockChanged || changed)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
    }
    return View_AbstractIncoming::onDone();
}

void View_SettingDateTime::paintEvent(QPaintEvent* event)
{
    View_AbstractIncoming::paintEvent(event);
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(90, kPickerTop),
                                           QStringLiteral(":/Setting/Time/time_picker_bg_x3"));
    // Three wheels with AM/PM, two without. Each background starts 16 pixels left of its first
    // picker, 432 for 448 and 475 for 491, so these numbers must move together with those in
    // setPickerAmPmHour.
    if (m_hourPickerMode == 1) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(432, kPickerTop),
                                               QStringLiteral(":/Setting/Time/time_picker_bg_x3"));
    } else {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(475, kPickerTop),
                                               QStringLiteral(":/Setting/Time/time_picker_bg_x2"));
    }
}

}  // namespace TAVRIN
