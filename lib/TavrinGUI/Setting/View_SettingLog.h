// The log page: the data logger's ring for the current display mode, newest
// first, sortable by time stamp or message, following new records while it
// is open, and its export to a text file.
#ifndef TAVRINGUI_SETTING_VIEW_SETTINGLOG_H
#define TAVRINGUI_SETTING_VIEW_SETTINGLOG_H

#include <QList>
#include <QString>

#include <string>
#include <vector>

#include "TavrinGUI/Scene/LogItemCacheList.h"
#include "TavrinGUI/View_AbstractSetting.h"
#include "UI/GUIWidget/PATable.h"

class QPainter;

namespace DBGC {
class LogRecord;
}
namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class Widget_ScrollBar;

class View_SettingLog : public View_AbstractSetting, public UIWidgets::PATable::ICallBack {
    Q_OBJECT
public:
    enum Tag : unsigned int {
        TAG_LIST = 101,
        TAG_SCROLL_BAR = 102,
        TAG_SAVE = 103,
        TAG_HEADER_TIME = 104,
        TAG_HEADER_MESSAGE = 105
    };
    static const int kWatchIntervalMs = 100;

    View_SettingLog(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SettingLog() override;

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    unsigned int getBookmarkTitle(QString& title) const override;
    unsigned int setDefaultFocus() override;

    bool enableCellScroll(const UIWidgets::PATable*) override { return true; }
    UIWidgets::PATableCell* createCell(UIWidgets::PATable* table, unsigned index, UIWidgets::PAWidget* parent) override;
    unsigned modifyCell(UIWidgets::PATable* table, unsigned index, UIWidgets::PATableCell* cell) override;
    unsigned getCellSize(const UIWidgets::PATable*, unsigned) override;
    unsigned setSelected(UIWidgets::PATable* table, unsigned index, bool on) override;
    bool getSelected(const UIWidgets::PATable* table, unsigned index) override;

    // 1 (the full log) while the debug state is on, else 0.
    static LogItemCacheList::DispModeEnum displayMode();
    // "ZQ_" and the local date and time, without the extension.
    static QString exportFileName(unsigned int year, unsigned int month, unsigned int day, unsigned int hour,
                                  unsigned int minute, unsigned int second);
    // The records of a ring as one consistent copy, taken under the
    // logger's lock: records filed meanwhile neither tear nor shift it.
    static std::vector<DBGC::LogRecord> snapshot(LogItemCacheList::DispModeEnum mode);
    // The export's lines of the records, each ended by CR LF.
    static QByteArray exportText(const std::vector<DBGC::LogRecord>& records, unsigned int dateFormat,
                                 unsigned int timeFormat);

    unsigned int saveLogFileInRawFormat();
    bool storageAvailable() const { return m_storageAvailable; }
    const LogItemCacheList& logList() const { return m_list; }
    UIWidgets::PATable* table() const { return m_table; }
    UIWidgets::PAButton* saveButton() const { return m_saveButton; }
    const QList<UIWidgets::PAButton*>& headerButtons() const { return m_headers; }
    bool watching() const { return m_watchTimer != 0; }

signals:
    void updateList();

public slots:
    void releasedButtonListHeader(UIWidgets::PAButton* button);
    void releasedButtonSave(UIWidgets::PAButton* button);
    void paintListHeaderButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintListBaseEvent(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void storageStatusChanged();
    void updateSaveButton();
    bool mountStroage() const;
    void startLogWatchTimer();
    void terminateLogWatchTimer();
    unsigned int drawSortMark(QPainter& painter, const QPoint& point, bool handled) const;
    void substituteUpdate();
    void reloadList(LogItemCacheList::DispModeEnum mode);
    unsigned int readFormat(const char* address) const;
    // A path in the storage folder that no file takes yet.
    static std::string uniqueStoragePath(const QString& name);

    bool m_storageAvailable;
    Widget_ScrollBar* m_scrollBar;
    UIWidgets::PAButton* m_saveButton;
    UIWidgets::PATable* m_table;
    LogItemCacheList m_list;
    int m_watchTimer;
    unsigned int m_lastCounts[2];
    QList<UIWidgets::PAButton*> m_headers;
};

}  // namespace TAVRIN

#endif
