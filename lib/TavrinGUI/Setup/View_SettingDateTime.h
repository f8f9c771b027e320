// The date and time pop-up: the clock through pickers, the time zone by
// city, summer time and the date and time formats other pages show.
#ifndef TAVRINGUI_SETUP_VIEW_SETTINGDATETIME_H
#define TAVRINGUI_SETUP_VIEW_SETTINGDATETIME_H

#include <QPointer>
#include <QStringList>

#include "TavrinGUI/Entry/View_AbstractIncoming.h"
#include "TavrinGUI/Widget_PopupMenu.h"
#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {

// A forward declaration is enough because this header only holds and returns Widget_Picker
// pointers; code that calls a picker needs its full header.
class Widget_Picker;

class View_SettingDateTime : public View_AbstractIncoming {
    Q_OBJECT
public:
    static constexpr unsigned int kFirstYear = 2014;
    // Counted from kFirstYear, 24 consecutive years run from 2014 to 2037.
    static constexpr unsigned int kYearCount = 24;
    static constexpr int kMinuteRepeats = 7;
    // 180 is three times 60, so in a list that repeats the sixty minutes kMinuteRepeats times it
    // falls on the start of the fourth, middle run, with three runs on either side.
    static constexpr int kMinuteOpenOffset = 180;
    static constexpr unsigned int kTimeRight = 17;

    View_SettingDateTime(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SettingDateTime() override;

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;
    unsigned int setDefaultFocus() override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    unsigned int getBookmarkTitle(QString& title) const override;

    static unsigned int getTimeZoneCities(QStringList& cities);
    // The year is needed as well as the month because February has 29 days in a leap year such as
    // 2016 and 28 in 2015.
    static unsigned int daysOfMonth(unsigned int year, unsigned int month);
    QString getTimeZone() const;
    unsigned int getDateFormat() const;
    unsigned int getTimeFormat() const;
    bool getSummerTime() const;
    unsigned int setSummerTime(bool on);
    unsigned int get24Hour() const;
    unsigned int updatePickerDay(int day);
    unsigned int setPickerAmPmHour(unsigned int mode, unsigned int hour);
    unsigned int updatePickerAmPmHour();
    unsigned int updateDateFormat();
    unsigned int updateTimeFormat();
    unsigned int updateTimeZone();

    Widget_Picker* picker(const char* name) const;
    Widget_PopupMenu* cityMenu() const { return m_cityMenu; }
    Widget_PopupMenu* dateFormatMenu() const { return m_dateFormatMenu; }
    Widget_PopupMenu* timeFormatMenu() const { return m_timeFormatMenu; }
    UIWidgets::PAButton* summerTimeBox() const { return m_summerTimeBox; }
    const QString& cityName() const { return m_cityName; }
    // Whether the user moved a date or time picker since the opening: only
    // then does OK set the clock.
    bool clockChanged() const { return m_clockChanged; }

public slots:
    void releaseButton(UIWidgets::PAButton* button);
    void selectedTimeZone(int32_t index);
    void selectedDateFormat(int32_t index);
    void selectedTimeFormat(int32_t index);
    void selectedDate(int32_t index);
    void selectedTime(int32_t index);
    void mouseCheckbox(UIWidgets::PAWidget& widget, QMouseEvent& event, bool& returnConsumed);

protected:
    unsigned int onDone() override;
    void paintEvent(QPaintEvent* event) override;

private:
    Widget_PopupMenu* makeMenu(const QRect& rect, const QStringList& titles, int selected);

    QString m_cityName;
    // The plain numbers, the flag and the raw picker pointers below have no default here, so the
    // constructor must set them before anything reads them.
    unsigned int m_dateFormat;
    unsigned int m_timeFormat;
    unsigned int m_hourPickerMode;
    bool m_clockChanged;
    // Unlike the QPointer members below, these pointers do not clear themselves, so they may be
    // used only while the pickers exist.
    Widget_Picker* m_year;
    Widget_Picker* m_month;
    Widget_Picker* m_day;
    Widget_Picker* m_hour;
    Widget_Picker* m_minute;
    Widget_Picker* m_ampm;
    // QPointer turns null by itself when its widget is destroyed, so callers of cityMenu() and the
    // similar accessors must test the result instead of keeping it.
    QPointer<Widget_PopupMenu> m_cityMenu;
    QPointer<Widget_PopupMenu> m_dateFormatMenu;
    QPointer<Widget_PopupMenu> m_timeFormatMenu;
    QPointer<UIWidgets::PAButton> m_summerTimeBox;
};

}  // namespace TAVRIN

#endif
