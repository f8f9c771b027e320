/*
 * Shows the log rings as a sortable table and exports the current ring to a text file. A timer
 * compares the ring's record count with the one seen at the last reload, and refills m_list and
 * the table when they differ. The table asks this view for its cells, which are given the
 * addresses of entries in m_list, so a reload or sort of the list has to be followed by a reload
 * of the table. Export does not use m_list: it takes its own copy of the ring under the logger's
 * lock, then formats and writes it after the lock is released.
 */
#include "TavrinGUI/Setting/View_SettingLog.h"

#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

#include <new>

#include "FileCache/FileAccessor.h"
#include "ModelFramework/TempModelData.h"
#include "TMS/AbstractMessage.h"
#include "TMS/AbstractThread.h"
#include "TMS/ThreadRepository.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Scene/ServicePageLooks.h"
#include "TavrinGUI/Setting/Widget_LogListCell.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_ScrollBar.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/StyleCollection.h"
#include "WMSG/WarningRequest.h"
#include "dbgc/dbgc_DataLogger.h"
#include "ossupport/OSSupport.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
const char* const kConnectStatus = "/Status/USBStorage:0/ConnectStatus:0";
const char* const kDateFormat = "/StaticSetup/DateTime:0/DateFormat:0";
const char* const kTimeFormat = "/StaticSetup/DateTime:0/TimeFormat:0";

// The headers have a single state without a normal image, because paintListHeaderButton draws
// them.
UIWidgets::PAButtonData header(const char* title)
{
    return looks::button(UIWidgets::PAButton::Push, false, title,
                         looks::state(0, 8, "#9CA815", 0, nullptr, ":/Common/Button/bt_off_handled"));
}

const UIWidgets::PAImageStateData kHeaderBackground = looks::base(2, ":/Setting/Log/log_ttl_area_bg");
const UIWidgets::PAImageStateData kListArea = looks::base(1, "lightgray");
const UIWidgets::PAImageStateData kShadeBottom = looks::base(2, ":/Setting/Log/log_shade_btm");
const UIWidgets::PAImageStateData kShadeTop = looks::base(2, ":/Setting/Log/log_ttl_shade_top");
const UIWidgets::PAButtonData kTimeHeader = header("Time Stamp");
const UIWidgets::PAButtonData kMessageHeader = header("Message");
const UIWidgets::PAButtonData kSave =
    looks::button(0, false, "Save", looks::state(0, 13, "#dadada", 3, ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled"));
const F::ScrollBarData kScrollBar = servicepage::scrollBar();

// The shades come last and overlap their neighbours. ShadeBottom covers y 347 to 355, the last 8
// pixels of the list, and ShadeTop starts at y 76, where the header buttons start. The constructor
// therefore makes both transparent for the mouse.
const F::WidgetData kLogRows[] = {
    F::baseRow(nullptr, 0, {0, 74, 800, 41}, 0, &kHeaderBackground),
    F::buttonRow("TitleTimeStamp", View_SettingLog::TAG_HEADER_TIME, {40, 76, 190, 39}, nullptr, nullptr, C, &kTimeHeader),
    F::buttonRow("TitleComment", View_SettingLog::TAG_HEADER_MESSAGE, {232, 76, 528, 39}, nullptr, nullptr, C,
                 &kMessageHeader),
    F::buttonRow("Save", View_SettingLog::TAG_SAVE, {328, 367, 144, 42}, nullptr, nullptr, C, &kSave),
    F::baseRow("LogView_LogList", View_SettingLog::TAG_LIST, {40, 115, 718, 240}, C, &kListArea),
    F::row(F::WIDGET_SCROLL_BAR, "LogView_ScrollBar", View_SettingLog::TAG_SCROLL_BAR, {758, 115, 23, 240}, nullptr,
           nullptr, C, &kScrollBar, nullptr),
    F::baseRow("ShadeBottom", 0, {0, 347, 800, 8}, 0, &kShadeBottom),
    F::baseRow("ShadeTop", 0, {0, 76, 800, 9}, 0, &kShadeTop),
    F::endRow()};

// Ties a header button to its sort key and to the x position of its sort mark, measured inside the
// button.
struct HeaderMark {
    unsigned int tag;
    unsigned int key;
    int markX;
};
const HeaderMark kHeaderMarks[] = {{View_SettingLog::TAG_HEADER_TIME, LogItemCacheList::SORT_TIME, 120},
                                   {View_SettingLog::TAG_HEADER_MESSAGE, LogItemCacheList::SORT_MESSAGE, 100}};

// Returns an entry of the static table, so the pointer stays valid, or null for a tag that is no
// header.
const HeaderMark* headerMark(unsigned int tag)
{
    for (const HeaderMark& h : kHeaderMarks) {
        if (h.tag == tag) {
            return &h;
        }
    }
    return nullptr;
}

// Every mode except DISP_WARNINGS maps to the device log ring.
DBGC::LogCategory ringOf(LogItemCacheList::DispModeEnum mode)
{
    return mode == LogItemCacheList::DISP_WARNINGS ? DBGC::LOG_CATEGORY_WARNING : DBGC::LOG_CATEGORY_DEVICELOG;
}

bool isEditor()
{
    return TavrinProductInfo::getInstance().applicationType() == TavrinProductInfo::APP_EDITOR;
}

}  // namespace

// Members that depend on a widget start as null and stay so if the constructor returns early,
// which is why the other methods check them. Message is pushed to the sort history before time, so
// time is the latest key when the view first opens.
View_SettingLog::View_SettingLog(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractSetting(info, parent),
      m_storageAvailable(false),
      m_scrollBar(nullptr),
      m_saveButton(nullptr),
      m_table(nullptr),
      m_list(0, LogItemCacheList::DATE_MDY, LogItemCacheList::TIME_24H),
      m_watchTimer(0),
      m_lastCounts{0, 0}
{
    installEventFilter(this);
    setObjectName(QStringLiteral("View_SettingLog"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kLogRows);
    (void)setTitle(QStringLiteral(":/Setting/Background/stt_ttl_log"));
    // Touches reach the list and the headers under the shades.
    for (const char* shade : {"ShadeTop", "ShadeBottom"}) {
        if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(shade))) {
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
    }
    (void)m_list.pushSortHistory(LogItemCacheList::SORT_MESSAGE, false);
    (void)m_list.pushSortHistory(LogItemCacheList::SORT_TIME, true);
    // The storage status is slot 0, the index that modelValueChanged and mountStroage use.
    setParameterName(QString::fromLatin1(kConnectStatus), 0, true);

    UIWidgets::PAWidget* area = findChildByTag(TAG_LIST, 0xFFFFFFFFu);
    if (area == nullptr) {
        return;
    }
    // The view passes itself to the table as the source of cells, sizes and selection, through
    // createCell and the methods after it.
    m_table = new (std::nothrow) UIWidgets::PATable(area, Qt::Vertical, 0, *this);
    if (m_table == nullptr) {
        return;
    }
    m_table->setGeometry(area->rect());
    connect(m_table, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SettingLog::paintListBaseEvent);
    m_table->setGridSize(Widget_LogListCell::CellSize);
    m_table->setFocusPolicy(Qt::ClickFocus);
    m_table->installEventFilter(this);
    m_table->show();

    m_scrollBar = dynamic_cast<Widget_ScrollBar*>(findChildByTag(TAG_SCROLL_BAR, 0xFFFFFFFFu));
    if (m_scrollBar != nullptr) {
        (void)m_scrollBar->setBuddy(m_table);
        m_scrollBar->installEventFilter(this);
    }
    for (unsigned int tag : {TAG_HEADER_TIME, TAG_HEADER_MESSAGE}) {
        auto* button = qobject_cast<UIWidgets::PAButton*>(findChildByTag(tag, 0xFFFFFFFFu));
        if (button == nullptr) {
            return;
        }
        // The queued connection runs the sort from the event loop, after the button has finished
        // handling the release.
        connect(button, &UIWidgets::PAButton::released, this, &View_SettingLog::releasedButtonListHeader,
                Qt::QueuedConnection);
        connect(button, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SettingLog::paintListHeaderButton);
        m_headers.append(button);
        button->installEventFilter(this);
    }
    m_saveButton = qobject_cast<UIWidgets::PAButton*>(findChildByTag(TAG_SAVE, 0xFFFFFFFFu));
    if (m_saveButton != nullptr) {
        // Save stays off until eventOpen has loaded the list and checked the storage.
        m_saveButton->setEnabled(false);
        connect(m_saveButton, &UIWidgets::PAButton::released, this, &View_SettingLog::releasedButtonSave);
    }
}

// The child widgets are deleted later, by the base class. Removing the filters first keeps their
// last events from reaching eventFilter when the members of this view are already gone.
View_SettingLog::~View_SettingLog()
{
    terminateLogWatchTimer();
    for (UIWidgets::PAButton* button : m_headers) {
        button->removeEventFilter(this);
    }
    m_headers.clear();
    if (m_scrollBar != nullptr) {
        m_scrollBar->removeEventFilter(this);
    }
    if (m_table != nullptr) {
        m_table->removeEventFilter(this);
    }
    removeEventFilter(this);
}

unsigned int View_SettingLog::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("LOG");
    return 0;
}

// Asks the GUIBridge thread for its DebugState. Only the value 1 selects the full log. A missing
// thread, a failed query or another value falls back to warnings.
LogItemCacheList::DispModeEnum View_SettingLog::displayMode()
{
    TMS::AbstractThread* bridge = TMS::getThreadByName("GUIBridge");
    if (bridge == nullptr || bridge->isNull()) {
        return LogItemCacheList::DISP_WARNINGS;
    }
    JVariant state;
    if (bridge->getSysParam(state, "DebugState", 0) != 0) {
        return LogItemCacheList::DISP_WARNINGS;
    }
    return state.toUInt32(nullptr) == 1 ? LogItemCacheList::DISP_ALL : LogItemCacheList::DISP_WARNINGS;
}

// Fills m_list from the ring for the given mode and sorts it. Callers then have to reload the
// table, because its cells point into the list.
void View_SettingLog::reloadList(LogItemCacheList::DispModeEnum mode)
{
    // One pass under the logger's lock: the list is one state of the ring.
    DBGC::DataLogger& logger = DBGC::DataLogger::getInstance();
    const bool locked = (logger.beginMutex() & kFail) == 0;
    (void)m_list.reload(mode);
    // The count is taken under the same lock as the records, so it belongs to the list just read.
    // A record added later makes the counts differ, and the next timer tick sees it. Index 0 is
    // for warnings and 1 for the full log.
    m_lastCounts[mode == LogItemCacheList::DISP_WARNINGS ? 0 : 1] = LogItemCacheList::logCount(mode);
    // The lock is released only if it was obtained; the list is read in either case. Sorting
    // follows after the release, since it works on m_list and need not hold up the logger.
    if (locked) {
        (void)logger.endMutex();
    }
    (void)m_list.sort();
}

jerr_t View_SettingLog::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractSetting::eventOpen(rect, options);
    if (m_table != nullptr) {
        // The scroll position is read before the reload and set again after it, so that the user
        // stays at the same place.
        const int offset = m_table->offsetValue();
        reloadList(displayMode());
        (void)m_table->reload(static_cast<unsigned>(m_list.size()));
        m_table->setOffsetValue(offset);
    }
    // This sets m_storageAvailable, which updateSaveButton reads, so it has to come first.
    storageStatusChanged();
    updateSaveButton();
    startLogWatchTimer();
    return result;
}

jerr_t View_SettingLog::eventRefresh()
{
    return View_AbstractSetting::eventRefresh();
}

jerr_t View_SettingLog::eventClose()
{
    terminateLogWatchTimer();
    return View_AbstractSetting::eventClose();
}

unsigned View_SettingLog::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = View_AbstractSetting::modelValueChanged(index, data);
    // Only the flag is updated here. The Save button follows at the next tick of the watch timer.
    if (index == 0) {
        storageStatusChanged();
    }
    return result;
}

unsigned int View_SettingLog::setDefaultFocus()
{
    if (m_table == nullptr || !isActiveWindow()) {
        return kFail;
    }
    m_table->setFocus();
    return 0;
}

// A press on the view, the table, the scroll bar or a header gives the table the focus. The event
// is not consumed; it goes on to the base class.
bool View_SettingLog::eventFilter(QObject* watched, QEvent* event)
{
    if (event != nullptr && event->type() == QEvent::MouseButtonPress && m_table != nullptr) {
        m_table->setFocus();
    }
    return View_AbstractSetting::eventFilter(watched, event);
}

void View_SettingLog::startLogWatchTimer()
{
    // An id of 0 means that no timer runs. Without this check a second start would overwrite the
    // id, and the first timer could no longer be stopped.
    if (m_watchTimer == 0) {
        m_watchTimer = startTimer(kWatchIntervalMs, Qt::CoarseTimer);
    }
}

void View_SettingLog::terminateLogWatchTimer()
{
    if (m_watchTimer != 0) {
        killTimer(m_watchTimer);
        m_watchTimer = 0;
    }
}

// Handles the watch timer and passes other timers to the base class. The count is compared for the
// current mode: with 12 records at the last reload, a count of 12 ends the tick and 15 reloads the
// list.
void View_SettingLog::timerEvent(QTimerEvent* event)
{
    if (event == nullptr || m_watchTimer == 0 || event->timerId() != m_watchTimer) {
        View_AbstractSetting::timerEvent(event);
        return;
    }
    const LogItemCacheList::DispModeEnum mode = displayMode();
    const unsigned int count = LogItemCacheList::logCount(mode);
    // Done before the early return, so that a change of the storage reaches the button even when
    // the log has not changed.
    updateSaveButton();
    if (count == m_lastCounts[mode == LogItemCacheList::DISP_WARNINGS ? 0 : 1] || m_table == nullptr) {
        return;
    }
    const int offset = m_table->offsetValue();
    reloadList(mode);
    (void)m_table->reload(static_cast<unsigned>(m_list.size()));
    m_table->setOffsetValue(offset);
    // Needed again because the reload may have filled an empty list or emptied a full one.
    updateSaveButton();
    substituteUpdate();
}

void View_SettingLog::updateSaveButton()
{
    if (m_saveButton != nullptr) {
        m_saveButton->setEnabled(!m_list.empty() && m_storageAvailable);
    }
}

void View_SettingLog::storageStatusChanged()
{
    // The editor counts as having storage at all times, because there the user picks the target
    // file. Otherwise the USB storage has to be mounted.
    m_storageAvailable = isEditor() || mountStroage();
}

bool View_SettingLog::mountStroage() const
{
    // The values 0 and 1 both mean not mounted; 2 and above mean mounted. Missing data counts as
    // not mounted.
    return modelData(0) != nullptr && modelValueUInt(0) > 1;
}

void View_SettingLog::substituteUpdate()
{
    update();
    if (m_table != nullptr) {
        (void)m_table->substituteUpdate();
    }
}

// Returns null for an index past the end of the list and also when memory runs out.
UIWidgets::PATableCell* View_SettingLog::createCell(UIWidgets::PATable*, unsigned index, UIWidgets::PAWidget* parent)
{
    if (index >= m_list.size()) {
        return nullptr;
    }
    // The cell receives the address of the entry, not a copy, so it must not be used after m_list
    // changes until modifyCell has attached it again.
    return new (std::nothrow) Widget_LogListCell(parent, index, &m_list[index]);
}

unsigned View_SettingLog::modifyCell(UIWidgets::PATable*, unsigned index, UIWidgets::PATableCell* cell)
{
    // An index past the end attaches null, so that the cell does not keep the address of an old
    // entry.
    if (auto* row = dynamic_cast<Widget_LogListCell*>(cell)) {
        (void)row->attachLogItemCache(index, index < m_list.size() ? &m_list[index] : nullptr);
    }
    return 0;
}

unsigned View_SettingLog::getCellSize(const UIWidgets::PATable*, unsigned)
{
    return Widget_LogListCell::CellSize;
}

// The selection is stored in the list entry and not in the cell, so it does not depend on which
// cell shows the row.
unsigned View_SettingLog::setSelected(UIWidgets::PATable*, unsigned index, bool on)
{
    if (index >= m_list.size()) {
        return kFail;
    }
    m_list[index].setSelected(on);
    return 0;
}

bool View_SettingLog::getSelected(const UIWidgets::PATable*, unsigned index)
{
    return index < m_list.size() && m_list[index].isSelected();
}

void View_SettingLog::releasedButtonListHeader(UIWidgets::PAButton* button)
{
    if (button == nullptr || m_table == nullptr) {
        return;
    }
    const HeaderMark* h = headerMark(button->tag());
    if (h == nullptr) {
        return;
    }
    // A second tap on the current header turns the direction round, while a new key starts without
    // reverse. From the initial time sort with reverse on, tapping the time header gives reverse
    // off, tapping the message header gives message with reverse off, and tapping it again gives
    // reverse on.
    const bool reverse = h->key == m_list.getSortModeEnum() ? !m_list.sortReverse() : false;
    (void)m_list.pushSortHistory(h->key, reverse);
    (void)m_list.sort();
    (void)m_table->reload(static_cast<unsigned>(-1));
    substituteUpdate();
}

// Draws the whole header: background, title and, on the column of the current sort key, the sort
// mark.
void View_SettingLog::paintListHeaderButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    auto* button = qobject_cast<UIWidgets::PAButton*>(&widget);
    if (button == nullptr) {
        returnConsumed = false;
        return;
    }
    const bool held = button->isPressed();
    QPainter painter(button);
    painter.fillRect(button->rect(), QColor(held ? "#191919" : "#242424"));
    // The opacity is lowered after the background is filled, so only the title and the mark fade
    // on a disabled button.
    if (!button->isEnabled()) {
        painter.setOpacity(0.3);
    }
    const HeaderMark* h = headerMark(button->tag());
    const bool marked = h != nullptr && m_list.getSortModeEnum() == h->key;
    (void)UIWidgets::DrawHelper::drawText(painter, button->rect().adjusted(10, 0, 0, 0), button->title(), 12,
                                          QColor(held ? "#585858" : "#9CA815"), Qt::AlignLeft | Qt::AlignVCenter, -1,
                                          nullptr);
    // The mark is left out while the button is held.
    if (marked && !held) {
        (void)drawSortMark(painter, QPoint(h->markX, 15), false);
    }
}

unsigned int View_SettingLog::drawSortMark(QPainter& painter, const QPoint& point, bool handled) const
{
    QString name = m_list.sortReverse() ? QStringLiteral(":/Service/Scene/scn_title_sort_down")
                                        : QStringLiteral(":/Service/Scene/scn_title_sort_up");
    if (handled) {
        name += QStringLiteral("_handled");
    }
    return UIWidgets::DrawHelper::drawImage(painter, point, name);
}

void View_SettingLog::paintListBaseEvent(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawImage9Parts(painter, widget.rect(), QStringLiteral(":/Setting/Log/log_list_area_bg"),
                                                 0, 0, 0, 0);
}

// The watch timer is stopped for the whole save, so no tick reloads the list while the file dialog
// or the flush is waiting. It starts again whatever the result.
void View_SettingLog::releasedButtonSave(UIWidgets::PAButton*)
{
    terminateLogWatchTimer();
    (void)saveLogFileInRawFormat();
    startLogWatchTimer();
}

// Builds a name that sorts by time. Each arg call fills the lowest marker left, and all parts but
// the year are padded to two digits: 2031, 4, 7, 9, 5, 2 gives ZQ_20310407_090502.
QString View_SettingLog::exportFileName(unsigned int year, unsigned int month, unsigned int day, unsigned int hour,
                                        unsigned int minute, unsigned int second)
{
    const QLatin1Char zero('0');
    return QStringLiteral("ZQ_%0%1%2_%3%4%5")
        .arg(year)
        .arg(month, 2, 10, zero)
        .arg(day, 2, 10, zero)
        .arg(hour, 2, 10, zero)
        .arg(minute, 2, 10, zero)
        .arg(second, 2, 10, zero);
}

// Copies the ring while holding the logger's lock, so that formatting and writing do not block
// logging. The records keep the order of the ring, whatever sort the table shows.
std::vector<DBGC::LogRecord> View_SettingLog::snapshot(LogItemCacheList::DispModeEnum mode)
{
    DBGC::DataLogger& logger = DBGC::DataLogger::getInstance();
    const DBGC::LogCategory ring = ringOf(mode);
    std::vector<DBGC::LogRecord> records;
    const bool locked = (logger.beginMutex() & kFail) == 0;
    const unsigned int n = logger.size(ring);
    records.reserve(n);
    for (unsigned int i = 0; i < n; ++i) {
        DBGC::LogRecord record;
        // Records that cannot be read are skipped, so the result may be shorter than the ring's
        // size.
        if ((logger.at(ring, i, record) & kFail) == 0) {
            records.push_back(record);
        }
    }
    if (locked) {
        (void)logger.endMutex();
    }
    return records;
}

// Writes one line per record: time stamp, comma, message and CRLF, in UTF-8. The text comes from
// the same Widget_LogListCell helpers that take the user's date and time formats. Without records
// the result is empty.
QByteArray View_SettingLog::exportText(const std::vector<DBGC::LogRecord>& records, unsigned int dateFormat,
                                       unsigned int timeFormat)
{
    const QString pattern = Widget_LogListCell::getDataFormatStr(dateFormat);
    QByteArray text;
    for (unsigned int i = 0; i < records.size(); ++i) {
        LogItemCache item;
        (void)LogItemCacheList::makeLogItemCache(item, records[i], i);
        text += (Widget_LogListCell::timestamp(item, pattern, timeFormat) + QLatin1Char(',') +
                 Widget_LogListCell::comment(item))
                    .toUtf8();
        text += "\r\n";
    }
    return text;
}

// Reads a setting once, without registering it as a parameter of the view. Format 0 is used when
// the value cannot be read.
unsigned int View_SettingLog::readFormat(const char* address) const
{
    ModelFramework::TempModelData data;
    if ((modelData(data, QString::fromLatin1(address)) & kFail) != 0 || !data.isValid()) {
        return 0;
    }
    return data.value(false, nullptr, nullptr).toUInt32(nullptr);
}

std::string View_SettingLog::uniqueStoragePath(const QString& name)
{
    const QDir folder(QString::fromStdString(TavrinProductInfo::getInstance().storagePath()));
    QString path = folder.filePath(name + QStringLiteral(".log"));
    // Two exports within one second must not replace each other.
    for (unsigned int n = 1; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n) {
        path = folder.filePath(QStringLiteral("%1_%2.log").arg(name).arg(n));
    }
    return path.toStdString();
}

// Chooses the path, copies the log, writes it and reports the result. In the editor the path comes
// from a dialog; otherwise a free name on the storage is used.
unsigned int View_SettingLog::saveLogFileInRawFormat()
{
    unsigned int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    (void)OSSUPPORT::GetLocalDateTime(&year, &month, &day, nullptr, &hour, &minute, &second);
    const QString name = exportFileName(year, month, day, hour, minute, second);
    const bool editor = isEditor();
    TavrinGUISystem* hub = tavrinGUISystem();
    std::string path;
    if (editor) {
        if (hub != nullptr) {
            const QString chosen = hub->getOpenLogFilePath(name + QStringLiteral(".log"));
            // Cancelling the dialog is no error, so it returns 0 without a message and creates no
            // file.
            if (chosen.isEmpty()) {
                return 0;
            }
            path = chosen.toStdString();
        }
    } else {
        // The storage may have been removed since the button was enabled, because the button is
        // updated only by the timer.
        if (!m_storageAvailable) {
            return kFail;
        }
        path = uniqueStoragePath(name);
    }
    const LogItemCacheList::DispModeEnum mode = displayMode();
    const std::vector<DBGC::LogRecord> records = snapshot(mode);
    const QByteArray text = exportText(records, readFormat(kDateFormat), readFormat(kTimeFormat));

    FILECACHE::FileAccessor file;
    // The file is opened only after the records have been copied and formatted, so the log is
    // taken as it was before the writing began.
    unsigned int result = file.open(path.empty() ? nullptr : path.c_str(), FILECACHE::FileAccessor::OPEN_CREATE);
    if ((result & kFail) != 0) {
        (void)WMSG::requestWarningMessage("WMID_FILE_WRITE_ERROR");
        return result;
    }
    unsigned int written = 0;
    // An empty log skips the write but still leaves an empty file.
    if (!text.isEmpty()) {
        result = file.write(text.constData(), static_cast<unsigned int>(text.size()), &written);
        // A write that reports success but stores fewer bytes than asked counts as a failure.
        if ((result & kFail) == 0 && written != static_cast<unsigned int>(text.size())) {
            result = kFail;
        }
    }
    // A buffered write can fail only when the file is closed.
    const unsigned int closed = file.close();
    // A close error is taken over only if the write succeeded, so the first error is the one
    // returned.
    if ((result & kFail) == 0 && (closed & kFail) != 0) {
        result = closed;
    }
    // The flush is sent after the file is closed, even if writing failed, and before success is
    // reported. Its own result is not checked.
    TMS::AbstractMessage flush;
    (void)flush.initialize(TMS::MESSAGE_TYPE_USER, 0);
    (void)flush.addData("CommandName", "FlushStorage");
    (void)flush.sendWithWaiting("DeviceControl");
    if ((result & kFail) != 0) {
        (void)WMSG::requestWarningMessage("WMID_FILE_WRITE_ERROR");
        return result;
    }
    (void)WMSG::requestWarningMessage("WMID_FILE_SAVE_FINISH");
    // The editor's folder is remembered only after a successful save, as the starting point kept
    // by the GUI system.
    if (editor && hub != nullptr) {
        (void)hub->setOpenLogFilePath(QFileInfo(QString::fromStdString(path)).absolutePath());
    }
    return result;
}

}  // namespace TAVRIN
