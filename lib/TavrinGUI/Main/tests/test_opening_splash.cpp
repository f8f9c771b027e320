// The opening splash on a real GUI system: the editor's black screen and
// its report, and the console's slide show with its wipe, its picture cache
// and its close.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimeLine>

#include <gtest/gtest.h>

#include "Expression/ExpressionCollection.h"
#include "ModelFramework/ModelCoreCollection.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Main/View_OpeningSplash.h"
#include "TavrinTestThreads.h"
#include "UI/GUISystem/GUISystem.h"
#include "UI/GUISystem/ViewCourse.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUISystem/Window.h"
#include "dbgc/dbgc_stdapi.h"

using TAVRIN::View_OpeningSplash;

namespace {

// One application serves the whole process. The argument count and array are static because
// QApplication keeps referring to them for as long as it lives.
QApplication& app()
{
    static int argc = 1;
    static char name[] = "TavrinGUIMain_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* instance = [] {
        // Qt reads the platform name while the application is being constructed, so it has to be
        // set before that. The thread system is also created first.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        (void)dbgSetDbgMode(0);
        static TMS::TMSystem* threads = new TMS::TMSystem();
        (void)threads;
        return new QApplication(argc, argv);
    }();
    return *instance;
}

// A "GUIBridge" thread under a system thread with the application's keys.
struct Bridge {
    Bridge()
    {
        EXPECT_EQ(0, bridge.init("GUIBridge", 1));
        // The worker is linked as a child before the system starts, because startAll works on the
        // tree as it stands at that moment.
        system.children = {&bridge};
        EXPECT_TRUE(system.startAll("System"));
    }
    // Returns 0 both for a stored 0 and for a parameter that cannot be read, so tests take any 0
    // as "no report yet".
    unsigned guiState()
    {
        JVariant value;
        return bridge.getSysParam(value, "GUIState", 0) == 0 ? value.toUInt32() : 0;
    }
    tavrintest::TestSystem system;
    tavrintest::Worker bridge;
};

// Pictures of a solid colour each; the source hands their paths over.
QStringList g_Pages;
// A plain function over a global list, since the splash takes its picture source as a static
// setting and not per view.
QStringList pages()
{
    return g_Pages;
}

// The product information read from a resources folder of the given type.
void applicationType(const char* type, QTemporaryDir& folder)
{
    QFile ini(folder.filePath("SystemSetting.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QByteArray("[ProductInfo]\nApplicationType = ") + type + "\n");
    // Closing writes the buffered text out, so that initialize() below finds the complete file.
    ini.close();
    TAVRIN::TavrinProductInfo& info = TAVRIN::TavrinProductInfo::getInstance();
    (void)info.finalize();
    // The product information is a singleton that may hold the type of an earlier test. It is
    // finalized first, then pointed at the new folder and read again.
    TAVRIN::TavrinProductInfo::setResourcesFolder(folder.path().toStdString());
    ASSERT_EQ(0u, info.initialize());
}

// Builds a real GUI system with one window, one course and one layer for each test. A test chooses
// the application type and its pictures before open(), since the splash decides between the black
// screen and the slide show from them.
class Splash : public ::testing::Test {
protected:
    void SetUp() override
    {
        app();
        (void)course.initialize("MainCourse", window.getRootWidget());
        (void)layer.initialize("LayerLogin", QString(), 0, 0, 800, 480);
        (void)course.addLayer(layer);
        (void)system.addCourse(course);
        holder = new UIWidgets::DefaultViewHolder<View_OpeningSplash>(&system, "LayerLogin", "View_OpeningSplash",
                                                                       false);
        (void)system.addViewHolder(holder);
    }
    // The picture source and the page list outlive the fixture. Without this reset the test of the
    // opening folder could receive the pages of an earlier test.
    void TearDown() override
    {
        View_OpeningSplash::setContentsSource(nullptr);
        g_Pages.clear();
    }
    // The view is fetched from the holder straight after the event, so the event must have been
    // handled by the time the call returns. The result is null if no splash was created.
    View_OpeningSplash* open()
    {
        EXPECT_EQ(0u, system.sendOpenViewEvent("View_OpeningSplash", {}, false));
        return qobject_cast<View_OpeningSplash*>(holder->view());
    }
    void makePages(const std::vector<Qt::GlobalColor>& colours)
    {
        for (size_t i = 0; i < colours.size(); ++i) {
            QImage image(800, 480, QImage::Format_RGB32);
            image.fill(colours[i]);
            // The number is padded to two digits, giving page00.png and page01.png.
            const QString path = pictures.filePath(QString("page%1.png").arg(i, 2, 10, QChar('0')));
            ASSERT_TRUE(image.save(path));
            g_Pages << path;
        }
        View_OpeningSplash::setContentsSource(&pages);
    }
    static bool waitFor(const std::function<bool()>& condition, int ms = 60000)
    {
        QElapsedTimer clock;
        clock.start();
        // Events are processed in slices of up to 10 ms so that timers of the splash can fire
        // while waiting. The limit only bounds a failing test, as a met condition ends the loop
        // early.
        while (!condition() && clock.elapsed() < ms) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        // The condition is evaluated once more, so a change during the last slice still counts.
        return condition();
    }

    // The application comes before any widget of the fixture.
    bool appReady = (app(), true);
    ModelFramework::ModelCoreCollection models;
    Expression::ExpressionCollection expressions;
    // The system refers to the models and expressions, and the window to the system. Members are
    // built in the order of their declaration and destroyed in reverse, so this order must be
    // kept.
    UIWidgets::GUISystem system{models, expressions};
    UIWidgets::Window window{800, 480, system};
    UIWidgets::ViewCourse course;
    UIWidgets::ViewLayer layer;
    UIWidgets::ViewHolder* holder = nullptr;
    QTemporaryDir pictures;
    QTemporaryDir resources;
};

} // namespace

TEST_F(Splash, EditorShowsBlackAndReportsTheOpeningAfter200Ms)
{
    applicationType("EDITOR", resources);
    makePages({Qt::red});  // never read by the editor
    Bridge bridge;
    View_OpeningSplash* splash = open();
    ASSERT_NE(nullptr, splash);
    EXPECT_EQ(QSize(800, 480), splash->size());
    // No picture is loaded although a source with one page is set.
    EXPECT_EQ(0, splash->loadedCount());
    const QImage shot = splash->grab().toImage();
    EXPECT_EQ(QColor(Qt::black).rgb(), shot.pixel(400, 240));
    // A nonzero id means that the timer for the report is pending. After the bridge has received
    // state 1 the id is 0 again, so the report does not repeat.
    EXPECT_NE(0, splash->finishTimerId());
    EXPECT_TRUE(waitFor([&] { return bridge.guiState() == 1; }));
    EXPECT_EQ(0, splash->finishTimerId());
}

TEST_F(Splash, ConsoleWipesEachPageInOverThreeSteps)
{
    applicationType("FIRMWARE", resources);
    makePages({Qt::red, Qt::blue, Qt::green});
    View_OpeningSplash* splash = open();
    ASSERT_NE(nullptr, splash);
    // Each page takes 1500 ms, so three pages make 4500.
    EXPECT_EQ(4500, splash->timeLine()->duration());
    EXPECT_EQ(3, splash->loadedCount());
    // With the time line stopped, the picture depends just on the time set below and not on how
    // long a grab takes.
    splash->timeLine()->stop();
    // Rows of each 3-row band taken from the new page at 50, 150, 250 and
    // 400 ms into page 1.
    const struct {
        // Page 1 begins at 1500, so 1650 is 150 ms into it. One row of each band is then blue and
        // the other two still show the red of page 0.
        int time;
        int newRows;
    } cases[] = {{1550, 0}, {1650, 1}, {1750, 2}, {1900, 3}};
    for (const auto& c : cases) {
        splash->timeLine()->setCurrentTime(c.time);
        const QImage shot = splash->grab().toImage();
        for (int row = 0; row < 3; ++row) {
            const QRgb expected = QColor(row < c.newRows ? Qt::blue : Qt::red).rgb();
            // 30 is a multiple of 3, so y 30 is the first row of a band and row is the place
            // within it.
            EXPECT_EQ(expected, shot.pixel(10, 30 + row)) << c.time << " row " << row;
        }
    }
    splash->timeLine()->setCurrentTime(100);
    // Page 0 has no predecessor and is wiped in over black. At 100 ms the second row of the band,
    // y 31, has not been replaced yet.
    EXPECT_EQ(QColor(Qt::black).rgb(), splash->grab().toImage().pixel(10, 31));  // page 0 over black
    (void)system.sendCloseViewEvent("LayerLogin", "View_OpeningSplash", false);
}

// With no source of its own the console's show is the numbered pictures of
// the product's opening folder.
TEST_F(Splash, ConsoleShowsThePicturesOfTheOpeningFolder)
{
    applicationType("FIRMWARE", resources);
    ASSERT_TRUE(QDir(resources.path()).mkpath("Opening"));
    for (const char* name : {"00.png", "01.png", "notes.txt"}) {
        QImage image(800, 480, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(QString(name).endsWith(".txt") || image.save(resources.filePath(QString("Opening/") + name)));
    }
    View_OpeningSplash* splash = open();
    ASSERT_NE(nullptr, splash);
    // Two pictures at 1500 ms each.
    EXPECT_EQ(3000, splash->timeLine()->duration());
    EXPECT_EQ(2, splash->loadedCount());
    (void)system.sendCloseViewEvent("LayerLogin", "View_OpeningSplash", false);
}

TEST_F(Splash, PicturesLoadAtMostTenAheadAndFreeTwoBehind)
{
    applicationType("FIRMWARE", resources);
    makePages(std::vector<Qt::GlobalColor>(14, Qt::gray));
    View_OpeningSplash* splash = open();
    ASSERT_NE(nullptr, splash);
    splash->timeLine()->stop();
    // Opening has already loaded four of the 14 pages; the rest is requested step by step by the
    // loop below.
    EXPECT_EQ(4, splash->loadedCount());
    while (splash->cacheForward() == 0 && splash->loadedCount() < 14) {
        // With page 0 current, ten pages ahead means pages 0 to 10, which is 11 in all.
        // cacheForward() returns 0 at this limit too, so the loop needs the break to end.
        if (splash->loadedCount() == 11) {
            EXPECT_EQ(0u, splash->cacheForward());  // page 0 current: stops at page 10
            break;
        }
    }
    EXPECT_EQ(11, splash->loadedCount());
    // 7900 ms falls into page 5, 400 ms after its start, when its wipe is complete. Page 4 is no
    // longer visible then.
    splash->timeLine()->setCurrentTime(5 * 1500 + 400);
    splash->freeOldestCache();
    for (int page = 0; page < 11; ++page) {
        // Page 3 lies two behind page 5, so pages 0 to 3 are gone, while page 4 and the pages
        // loaded ahead stay.
        EXPECT_EQ(page >= 4, splash->isPageHeld(page)) << page;
    }
    (void)system.sendCloseViewEvent("LayerLogin", "View_OpeningSplash", false);
}

TEST_F(Splash, ClosingDuringTheShowStopsEverythingWithoutAReport)
{
    applicationType("FIRMWARE", resources);
    makePages({Qt::red, Qt::blue});
    // The bridge runs during this test so that a report sent by mistake would be seen.
    Bridge bridge;
    View_OpeningSplash* splash = open();
    ASSERT_NE(nullptr, splash);
    QTimeLine* timeLine = splash->timeLine();
    EXPECT_EQ(QTimeLine::Running, timeLine->state());
    EXPECT_NE(0, splash->cacheTimerId());
    // The close handler is called directly, so the view still exists afterwards and its time line
    // and timer ids can be read.
    splash->eventClose();
    EXPECT_EQ(QTimeLine::NotRunning, timeLine->state());
    EXPECT_EQ(0, splash->cacheTimerId());
    EXPECT_EQ(0, splash->finishTimerId());
    // The threads get time to settle and pending events are handled before the check, so a late
    // report would have arrived by then.
    tavrintest::settle();
    QApplication::processEvents();
    EXPECT_EQ(0u, bridge.guiState());
}
