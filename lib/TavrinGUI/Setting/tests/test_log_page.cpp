// The log page on a running console core: what it lists and in which
// order, following new records, the Save button, and the export file.
#include "SettingPagesSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

#include "TavrinGUI/Setting/View_SettingLog.h"
#include "TavrinGUI/Setting/Widget_LogListCell.h"
#include "dbgc/dbgc_DataLogger.h"

using namespace settingtest;
using TAVRIN::LogItemCacheList;
using TAVRIN::View_SettingLog;

namespace {

// The console's threads log too: the tests' own records begin with "~".
void logWarning(const char* text)
{
    // ASSERT_EQ needs a function returning void, and a failure here only leaves this helper: the
    // test itself goes on and is reported as failed. The text is passed as an argument of "~%s",
    // so a percent sign in it is not read as a conversion.
    ASSERT_EQ(0u, DBGC::DataLogger::getInstance().push(DBGC::LOG_CATEGORY_WARNING, 2, nullptr, 0, "~%s", text));
}

void logDebug(const char* text)
{
    ASSERT_EQ(0u, DBGC::DataLogger::getInstance().push(DBGC::LOG_CATEGORY_DEVICELOG, 1, nullptr, 0, "~%s", text));
}

// Walks the page's list in its present sort order, drops records without the "~" and strips that
// mark, so "~alpha" comes out as "alpha". Counts and orders taken from here are therefore not
// disturbed by what the console's own threads log.
QStringList shownMessages(const View_SettingLog& v)
{
    QStringList out;
    for (const TAVRIN::LogItemCache& i : v.logList()) {
        const QString text = QString::fromStdString(i.message);
        if (text.startsWith(QLatin1Char('~'))) {
            out << text.mid(1);
        }
    }
    return out;
}

// A file that cannot be opened gives a text of its own, so it is not mistaken for an empty export.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Returns only once the page class reports the new display mode, which is polled because it may
// follow the parameter with a delay. Any value but 1 waits for the warnings-only mode.
void setDebugState(Console& c, unsigned int on)
{
    ASSERT_EQ(0, c.system.setSysParam("DebugState", 0, JVariant(on)));
    (void)c.system.flushSysParam();
    const auto wanted = on == 1 ? LogItemCacheList::DISP_ALL : LogItemCacheList::DISP_WARNINGS;
    ASSERT_TRUE(waitFor([&] { return View_SettingLog::displayMode() == wanted; }));
}

// The console is shared between tests, so both ends clean up: the hub's answers, the logger's ring
// and the page itself. The next test then starts from a cleared ring and a page built anew by
// open().
class LogPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        (void)DBGC::DataLogger::getInstance().clear();
        c.hub.logPathAnswer.clear();
        c.hub.logPathAsked.clear();
        c.hub.logFolder.clear();
        dropPage("View_SettingLog");
    }
    void TearDown() override
    {
        c.close("LayerService");
        dropPage("View_SettingLog");
        (void)c.set(kUsbConnect, JVariant(0));
        c.hub.logPathAnswer.clear();
        (void)DBGC::DataLogger::getInstance().clear();
        c.reset();
    }
    // Uses EXPECT because a function with a return value cannot hold an ASSERT. Callers have to
    // check the pointer before using it.
    View_SettingLog* open()
    {
        EXPECT_TRUE(openPage("View_SettingLog"));
        c.settle();
        return pageOf<View_SettingLog>("View_SettingLog");
    }
    UIWidgets::PAButton* header(View_SettingLog& v, unsigned int tag)
    {
        return qobject_cast<UIWidgets::PAButton*>(v.findChildByTag(tag, 0xFFFFFFFFu));
    }
    // When this returns the list is already sorted, so the caller can compare it at once.
    void pressHeader(View_SettingLog& v, unsigned int tag)
    {
        tap(header(v, tag));
        QCoreApplication::processEvents();  // the header's slot is queued
    }
    Console& c = settingConsole();
    // Belongs to the fixture object, which is built anew for each test, and is removed with its
    // content when that object goes.
    QTemporaryDir dir;
};

}  // namespace

TEST_F(LogPage, ItListsTheOrdinaryLogNewestFirstAndSortsByItsHeaders)
{
    logWarning("bravo");
    logDebug("debug only");
    logWarning("alpha");
    logWarning("charlie");
    View_SettingLog* v = open();
    ASSERT_NE(nullptr, v);
    ASSERT_NE(nullptr, v->table());
    // The four records above give three shown ones: without the debug state the device-log record
    // is left out.
    EXPECT_EQ(2, v->headerButtons().size());
    EXPECT_EQ(3, shownMessages(*v).size());
    EXPECT_EQ(0u, v->logList().getSortModeEnum());
    EXPECT_TRUE(v->logList().sortReverse());
    // Compared with the whole list and not with shownMessages(), since the table also has rows for
    // the console's own records.
    EXPECT_EQ(v->logList().size(), v->table()->cellCount());

    pressHeader(*v, View_SettingLog::TAG_HEADER_TIME);
    EXPECT_FALSE(v->logList().sortReverse());
    pressHeader(*v, View_SettingLog::TAG_HEADER_MESSAGE);
    // The first press on another column selects it in ascending order; only the second press on
    // the same column turns it round. The direction was ascending before this press too, so what
    // shows here is that changing the column does not flip it.
    EXPECT_EQ(1u, v->logList().getSortModeEnum());
    EXPECT_FALSE(v->logList().sortReverse());
    EXPECT_EQ((QStringList{"alpha", "bravo", "charlie"}), shownMessages(*v));
    pressHeader(*v, View_SettingLog::TAG_HEADER_MESSAGE);
    EXPECT_TRUE(v->logList().sortReverse());
    EXPECT_EQ((QStringList{"charlie", "bravo", "alpha"}), shownMessages(*v));
    // The rows follow the sorted list.
    auto* first = dynamic_cast<TAVRIN::Widget_LogListCell*>(v->table()->tableCell(0));
    ASSERT_NE(nullptr, first);
    // The cell still carries the "~" that shownMessages() strips. In character-code order "~"
    // comes after the letters and digits, which puts the tests' records ahead of the console's own
    // when the order is descending.
    EXPECT_STREQ("~charlie", first->itemCacheComment().toString(nullptr));
}

TEST_F(LogPage, WithTheDebugStateTheFullLogIsListed)
{
    logWarning("warning");
    logDebug("debug only");
    setDebugState(c, 1);
    View_SettingLog* v = open();
    ASSERT_NE(nullptr, v);
    EXPECT_EQ(2, shownMessages(*v).size());
    // The mode changes while the page is open, so the list has to be filtered again. Of the three
    // records, "warning" and "another" remain, and the debug record that was listed a moment ago
    // goes.
    setDebugState(c, 0);
    logWarning("another");
    ASSERT_TRUE(waitFor([&] { return shownMessages(*v).contains("another"); }));
    EXPECT_EQ(2, shownMessages(*v).size());
    EXPECT_FALSE(shownMessages(*v).contains("debug only"));
}

TEST_F(LogPage, ARecordFiledWhileOpenIsListedAndTheScrollPositionStays)
{
    for (int i = 0; i < 30; ++i) {
        logWarning(qPrintable(QStringLiteral("record %1").arg(i)));
    }
    View_SettingLog* v = open();
    ASSERT_NE(nullptr, v);
    // The exact counts of 30 here and 31 below need a ring with room for at least 31 warnings; a
    // smaller one would drop the oldest and the wait would time out.
    ASSERT_EQ(30, shownMessages(*v).size());
    v->table()->setOffsetValue(48);
    // Read back instead of taken as 48, so the comparison also holds if the table adjusts the
    // value it was given.
    const int offset = v->table()->offsetValue();
    logWarning("late");
    ASSERT_TRUE(waitFor([&] { return shownMessages(*v).size() == 31; }));
    // With the newest first, the late record goes in above the rows in view, and the offset must
    // stay although the list grew at its top.
    EXPECT_EQ(offset, v->table()->offsetValue());
    EXPECT_EQ(v->logList().size(), v->table()->cellCount());
    // The page object is still read after its layer is closed; it is dropped only in TearDown.
    // Closing must end its following of the log.
    c.close("LayerService");
    EXPECT_FALSE(v->watching());
}

TEST_F(LogPage, InTheEditorSaveIsEnabledExactlyWhenThereIsSomethingToSave)
{
    View_SettingLog* v = open();
    ASSERT_NE(nullptr, v);
    ASSERT_NE(nullptr, v->saveButton());
    QCoreApplication::processEvents();
    EXPECT_TRUE(v->storageAvailable());
    // Waiting for this first makes sure that the button is enabled by the page following the log,
    // not by its first fill.
    ASSERT_TRUE(waitFor([&] { return v->watching(); }));
    EXPECT_FALSE(v->saveButton()->isEnabled());
    logWarning("one");
    ASSERT_TRUE(waitFor([&] { return v->saveButton()->isEnabled(); }));
}

TEST_F(LogPage, OnTheConsoleSaveWaitsForAMountedMedium)
{
    ConsoleApplication console;
    logWarning("one");
    View_SettingLog* v = open();
    ASSERT_NE(nullptr, v);
    struct Case {
        int status;
        bool available;
    } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}, {0, false}};
    // Statuses 2 and 3 count as mounted, 0 and 1 do not, and the closing 0 shows that the button
    // is also disabled again. The record was filed beforehand, so an empty log cannot be the
    // reason for a disabled button.
    for (const Case& k : cases) {
        ASSERT_EQ(0u, c.set(kUsbConnect, JVariant(k.status)));
        c.settle();
        EXPECT_EQ(k.available, v->storageAvailable()) << k.status;
        ASSERT_TRUE(waitFor([&] { return v->saveButton()->isEnabled() == k.available; })) << k.status;
    }
    // Not mounted: nothing written, nothing said.
    c.warnings.clear();
    // The last case left the status at 0. The set high bit is the failure result, returned here
    // without a warning to the user.
    EXPECT_EQ(0x80000000u, v->saveLogFileInRawFormat());
    EXPECT_TRUE(c.warnings.ids.isEmpty());
    EXPECT_TRUE(QDir(QString::fromStdString(c.folder.storage)).entryList({"ZQ_*"}, QDir::Files).isEmpty());
}

TEST_F(LogPage, TwoExportsOnTheConsoleNeverReplaceEachOther)
{
    ConsoleApplication console;
    logWarning("first");
    View_SettingLog* v = open();
    ASSERT_NE(nullptr, v);
    ASSERT_EQ(0u, c.set(kUsbConnect, JVariant(3)));
    c.settle();
    QDir storage(QString::fromStdString(c.folder.storage));
    // The storage folder is shared with other tests; leftovers would break the count of two files
    // below.
    for (const QString& old : storage.entryList({"ZQ_*"}, QDir::Files)) {
        (void)storage.remove(old);
    }
    c.warnings.clear();
    ASSERT_EQ(0u, v->saveLogFileInRawFormat());
    logWarning("second");
    ASSERT_EQ(0u, v->saveLogFileInRawFormat());
    EXPECT_EQ((QStringList{"WMID_FILE_SAVE_FINISH", "WMID_FILE_SAVE_FINISH"}), c.warnings.ids);
    QStringList files = storage.entryList({"ZQ_*.log"}, QDir::Files, QDir::Name);
    ASSERT_EQ(2, files.size());
    for (const QString& f : files) {
        // The time in the name only goes down to seconds, so two exports in one second need the
        // optional number, as in ZQ_20240307_090507_1.log next to ZQ_20240307_090507.log.
        EXPECT_TRUE(QRegExp("ZQ_\\d{8}_\\d{6}(_\\d+)?\\.log").exactMatch(f)) << f.toStdString();
    }
    QByteArray a = readAll(storage.filePath(files[0]));
    QByteArray b = readAll(storage.filePath(files[1]));
    // Which export came first is decided by content, not by name. The earlier one cannot hold
    // "second", while the later one holds both records because an export writes the whole ring.
    if (a.contains("~second")) {
        std::swap(a, b);
    }
    EXPECT_TRUE(a.contains(",~first\r\n"));
    EXPECT_FALSE(a.contains("~second"));
    EXPECT_TRUE(b.contains(",~first\r\n"));
    EXPECT_TRUE(b.contains(",~second\r\n"));
    for (const QString& f : files) {
        (void)storage.remove(f);
    }
}

TEST_F(LogPage, TheExportWritesTheRingInTheLoggersOrderWhateverTheScreenShows)
{
    logWarning("zulu, with a comma");
    logWarning("alpha\nsplit");
    logDebug("debug only");
    View_SettingLog* v = open();
    ASSERT_NE(nullptr, v);
    pressHeader(*v, View_SettingLog::TAG_HEADER_MESSAGE);
    const QString path = QDir(dir.path()).filePath("out.log");
    c.hub.logPathAnswer = path;
    c.warnings.clear();
    (void)DBGC::DataLogger::getInstance().clear();
    // The ring is cleared and filled again just before the snapshot, which must hold exactly two
    // warnings. On screen "alpha" now stands before "zulu"; the file must keep the order of
    // filing.
    logWarning("zulu, with a comma");
    logWarning("alpha\nsplit");
    logDebug("debug only");
    // Taken before the save, because a finished save files a record of its own and a later
    // snapshot would hold three.
    const std::vector<DBGC::LogRecord> records = View_SettingLog::snapshot(LogItemCacheList::DISP_WARNINGS);
    ASSERT_EQ(0u, v->saveLogFileInRawFormat());
    ASSERT_EQ(1, c.hub.logPathAsked.size());
    EXPECT_TRUE(QRegExp("ZQ_\\d{8}_\\d{6}\\.log").exactMatch(c.hub.logPathAsked[0])) << c.hub.logPathAsked[0].toStdString();
    EXPECT_EQ(QStringList{"WMID_FILE_SAVE_FINISH"}, c.warnings.ids);
    EXPECT_EQ(QDir(dir.path()).absolutePath(), c.hub.logFolder);

    ASSERT_EQ(2u, records.size());
    TAVRIN::LogItemCache first;
    (void)LogItemCacheList::makeLogItemCache(first, records[0], 0);
    // The time of filing is not known in advance, so the expected stamp is built from the same
    // record with the row's own function and format 0.
    const QByteArray stamp =
        TAVRIN::Widget_LogListCell::timestamp(first, TAVRIN::Widget_LogListCell::getDataFormatStr(0), 0).toUtf8();
    TAVRIN::LogItemCache second;
    (void)LogItemCacheList::makeLogItemCache(second, records[1], 1);
    const QByteArray stamp2 =
        TAVRIN::Widget_LogListCell::timestamp(second, TAVRIN::Widget_LogListCell::getDataFormatStr(0), 0).toUtf8();
    // The comma in the text is written as it is, without quotes, and the line feed inside
    // "alpha\nsplit" is dropped, so that one record stays one line.
    EXPECT_EQ(stamp + ",~zulu, with a comma\r\n" + stamp2 + ",~alphasplit\r\n", readAll(path));
}

TEST_F(LogPage, AnExportFollowsTheDateAndTimeFormats)
{
    TAVRIN::LogItemCache i;
    i.year = 2024;
    i.month = 3;
    i.day = 7;
    i.hour = 9;
    i.minute = 5;
    i.second = 7;
    DBGC::LogRecord r;
    r.m_year = 2024;
    r.m_month = 3;
    r.m_day = 7;
    r.m_hour = 9;
    r.m_minute = 5;
    r.m_second = 7;
    r.m_text = "Saving Finished";
    // Single-digit values show the padding: month, day, minute and second get two digits, the hour
    // stays "9". The formats 2 and 1 in the next line put the year first and add AM. In the file
    // name the hour is padded as well.
    EXPECT_EQ(QByteArray("03/07/2024 9:05:07,Saving Finished\r\n"), View_SettingLog::exportText({r}, 0, 0));
    EXPECT_EQ(QByteArray("2024/03/07 9:05:07 AM,Saving Finished\r\n"), View_SettingLog::exportText({r}, 2, 1));
    EXPECT_EQ(QByteArray(), View_SettingLog::exportText({}, 0, 0));
    EXPECT_EQ(QString("ZQ_20240307_090507"), View_SettingLog::exportFileName(2024, 3, 7, 9, 5, 7));
}

TEST_F(LogPage, ACancelledDialogWritesNothingAndSaysNothing)
{
    logWarning("one");
    View_SettingLog* v = open();
    ASSERT_NE(nullptr, v);
    c.warnings.clear();
    // The empty answer left by SetUp stands for the cancelled dialog. Cancelling is no failure, so
    // the result is 0, yet no folder is remembered.
    EXPECT_EQ(0u, v->saveLogFileInRawFormat());
    EXPECT_EQ(1, c.hub.logPathAsked.size());
    EXPECT_TRUE(c.warnings.ids.isEmpty());
    EXPECT_TRUE(c.hub.logFolder.isEmpty());
}

TEST_F(LogPage, AFailedOpenOrWriteSaysSoAndNeverThatSavingFinished)
{
    logWarning("one");
    View_SettingLog* v = open();
    ASSERT_NE(nullptr, v);
    struct Case {
        QString path;
    } cases[] = {{QDir(dir.path()).filePath("missing/out.log")}, {QStringLiteral("/dev/full")}};
    // The first path fails on opening, since its folder does not exist. On Linux /dev/full can be
    // opened but has no room for any write, so that error may show only when buffered data is
    // flushed.
    for (const Case& k : cases) {
        c.hub.logPathAnswer = k.path;
        c.hub.logFolder.clear();
        c.warnings.clear();
        EXPECT_NE(0u, v->saveLogFileInRawFormat() & 0x80000000u) << k.path.toStdString();
        EXPECT_EQ(QStringList{"WMID_FILE_WRITE_ERROR"}, c.warnings.ids) << k.path.toStdString();
        EXPECT_TRUE(c.hub.logFolder.isEmpty());
    }
}

TEST_F(LogPage, AnExportIsOneStateOfTheRingWhileAnotherThreadLogs)
{
    View_SettingLog* v = open();
    ASSERT_NE(nullptr, v);
    const unsigned int capacity = DBGC::DataLogger::getInstance().capacity(DBGC::LOG_CATEGORY_WARNING);
    // Fills the ring to its capacity, so that each further record pushes out the oldest and an
    // export has the same number of lines whenever it is taken.
    for (unsigned int i = 0; i < capacity; ++i) {
        logWarning(qPrintable(QStringLiteral("seq %1").arg(i)));
    }
    std::atomic<bool> stop{false};
    std::atomic<unsigned int> next{capacity};
    std::thread writer([&] {
        while (!stop.load()) {
            const unsigned int n = next.fetch_add(1);
            (void)DBGC::DataLogger::getInstance().push(DBGC::LOG_CATEGORY_WARNING, 1, nullptr, 0, "seq %u", n);
        }
    });
    // A failed ASSERT leaves the test early, and destroying a thread that is still joinable ends
    // the program. This object is declared after the thread and its flags, so it is destroyed
    // first and stops and joins the writer on every way out.
    struct Join {
        std::atomic<bool>& stop;
        std::thread& thread;
        ~Join()
        {
            stop.store(true);
            thread.join();
        }
    } join{stop, writer};
    const QString path = QDir(dir.path()).filePath("busy.log");
    c.hub.logPathAnswer = path;
    for (int pass = 0; pass < 20; ++pass) {
        ASSERT_EQ(0u, v->saveLogFileInRawFormat());
        const QList<QByteArray> lines = readAll(path).split('\n');
        // Splitting after the last line feed leaves one empty piece, hence the extra one. Each
        // pass writes the same path, so lines left from the pass before would break the count too.
        ASSERT_EQ(static_cast<int>(capacity) + 1, lines.size());
        EXPECT_TRUE(lines.last().isEmpty());
        int previous = -1;
        for (int i = 0; i + 1 < lines.size(); ++i) {
            const QByteArray& line = lines[i];
            ASSERT_TRUE(line.endsWith('\r')) << line.constData();
            // Besides the writer's records, the page's own "Saving Finished".
            const int at = line.indexOf(",seq ");
            if (at < 0) {
                continue;
            }
            // For ",seq 130\r" the text from the fifth character on is " 130\r", and trimming
            // leaves 130. The records of the first fill read ",~seq" and are not matched.
            const int n = line.mid(at + 5).trimmed().toInt();
            if (previous >= 0) {
                // A gap or a repeated number would mean that the ring moved on while it was being
                // read. Lines of other records are passed over without resetting the previous
                // number.
                ASSERT_EQ(previous + 1, n) << "pass " << pass << " line " << i;
            }
            previous = n;
        }
    }
}
