// The editor's GUI root on the real parameter tree of the largest model, on
// a virtual X display: the console pages with meters open in the main
// window while the meter values change or stay. A refresh of meters whose
// values stay paints nothing; the meters' pixels on the screen follow
// their values as a fresh drawing of the page shows them. Pictures of the
// pages go to ZQ_SCREENSHOT_DIR when it is set.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QImage>
#include <QPaintEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EditorProcess.h"
#include "TMS/ThreadRepository.h"
#include "TavrinClientGUI.h"
#include "TavrinClientWindow.h"
#include "TavrinCore/TavrinMeterPool.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinTestConsole.h"
#include "UI/GUISystem/View.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUIWidget/PAMeter.h"
#include "dbgc/dbgc_DataLogger.h"
#include "dbgc/dbgc_stdapi.h"
#include "zqtest/EventWait.h"
#include "zqtest/Meters.h"

namespace {

struct Page {
    const char* name;
    const char* picture;
};
const Page kPages[] = {{"View_Overview", "overview"},
                       {"View_ChView", "channel-view"},
                       {"View_SelChView", "selected-channel"},
                       {"View_SelChEQ", "parametric-eq"}};

// Every meter of every category at a level of its own, from base: the
// meters fall by steps, so the values are written until they hold.
void setMeters(int base)
{
    for (int pass = 0; pass < 64; ++pass) {
        zqtest::fillMeters(base);
    }
}

// The paint events inside a page, in the page's coordinates.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget& page) : m_Page(page) { qApp->installEventFilter(this); }
    ~PaintRecorder() override { qApp->removeEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType()) {
            QWidget* widget = static_cast<QWidget*>(object);
            if (widget == &m_Page || m_Page.isAncestorOf(widget)) {
                painted += static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(&m_Page, QPoint()));
            }
        }
        return false;
    }

private:
    QWidget& m_Page;
};

// The meters' rectangles in the page: the meters shown and those a
// thumbnail draws in its own place. The compressor thumbnail draws its
// threshold mark over its meters from its settings: it is left out.
QRegion meterRegion(QWidget& page)
{
    QRegion region;
    for (UIWidgets::PAMeter* meter : page.findChildren<UIWidgets::PAMeter*>()) {
        QWidget* parent = meter->parentWidget();
        if (parent != nullptr && parent->isVisible() && !parent->inherits("TAVRIN::Widget_ModuleThumbComp")) {
            region += QRect(parent->mapTo(&page, meter->pos()), meter->size());
        }
    }
    return region & page.rect();
}

// The page as the screen shows it and as a fresh drawing of the window
// under the scene shows it, both at the zoom of 1.
QImage onScreen(TAVRIN::TavrinClientWindow& window, QWidget& page)
{
    QWidget* top = page.window();
    QGraphicsView* view = window.findChild<QGraphicsView*>();
    if (top == nullptr || top->graphicsProxyWidget() == nullptr || view == nullptr) {
        return QImage();
    }
    const QPointF scene = top->graphicsProxyWidget()->mapToScene(QPointF(page.mapTo(top, QPoint())));
    const QPoint at = view->viewport()->mapTo(&window, view->mapFromScene(scene));
    return QGuiApplication::primaryScreen()
        ->grabWindow(window.winId(), at.x(), at.y(), page.width(), page.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage drawnAfresh(QWidget& page)
{
    QWidget* top = page.window();
    return top->grab(QRect(page.mapTo(top, QPoint()), page.size())).toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels where two pictures differ. With edgesAllowed, only the
// squares of two by two pixels that all differ count: a rounded corner's
// softened edge pixel drawn again over another background differs alone,
// what stays behind differs in areas.
QRegion differences(const QImage& a, const QImage& b, bool edgesAllowed = false)
{
    if (a.size() != b.size()) {
        return QRegion(QRect(QPoint(), a.size().expandedTo(b.size())));
    }
    const int w = a.width();
    const int h = a.height();
    std::vector<char> differs(size_t(w) * size_t(h), 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            differs[size_t(y) * size_t(w) + size_t(x)] = a.pixel(x, y) != b.pixel(x, y);
        }
    }
    const auto at = [&](int x, int y) { return x < w && y < h && differs[size_t(y) * size_t(w) + size_t(x)] != 0; };
    QRegion region;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (at(x, y) && (!edgesAllowed || (at(x + 1, y) && at(x, y + 1) && at(x + 1, y + 1)))) {
                region += QRect(x, y, edgesAllowed ? 2 : 1, edgesAllowed ? 2 : 1);
            }
        }
    }
    return region;
}

std::string describe(const QRegion& region)
{
    const QRect box = region.boundingRect();
    return std::to_string(region.rectCount()) + " rectangles within (" + std::to_string(box.x()) + ", " +
           std::to_string(box.y()) + ", " + std::to_string(box.width()) + " x " + std::to_string(box.height()) + ")";
}

void save(const QImage& image, const QString& name)
{
    const QByteArray folder = qgetenv("ZQ_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        EXPECT_TRUE(image.save(QDir(QString::fromLocal8Bit(folder)).filePath(name))) << name.toStdString();
    }
}

void drivePages(TAVRIN::TavrinClientGUI* gui)
{
    ASSERT_NE(nullptr, gui);
    TAVRIN::TavrinClientWindow* window = gui->mainWindow();
    ASSERT_NE(nullptr, window);
    window->show();
    ASSERT_TRUE(zqtest::waitForEvents([&] { return window->isVisible(); }, 60000));
    QTest::qWait(1000);
    for (const Page& row : kPages) {
        SCOPED_TRACE(row.name);
        const QString name = QString::fromLatin1(row.name);
        (void)gui->sendCloseViewEvent(QStringLiteral("LayerChView"), QString(), false);
        (void)gui->sendOpenViewEvent(name, {{QStringLiteral("_Reason"), QStringLiteral("Bookmark")}}, false);
        UIWidgets::ViewHolder* holder = gui->viewHolder(name);
        ASSERT_TRUE(holder != nullptr && holder->view() != nullptr);
        QWidget& page = *holder->view();
        ASSERT_TRUE(zqtest::waitForEvents([&] { return page.isVisible(); }, 60000));
        page.raise();
        setMeters(20);
        QTest::qWait(1500);

        if (name != QLatin1String("View_Overview")) {
            save(onScreen(*window, page), QString("meters-%1-screen.png").arg(QString::fromLatin1(row.picture)));
            continue;
        }
        // Refreshes of meters whose values stay paint nothing: once the
        // meters have fallen to their values (late on a busy machine), a
        // stretch of refreshes passes with nothing painted.
        QRegion painted;
        QElapsedTimer settling;
        settling.start();
        do {
            PaintRecorder recorder(page);
            QTest::qWait(500);
            painted = recorder.painted;
        } while (!painted.isEmpty() && settling.elapsed() < 60000);
        EXPECT_TRUE(painted.isEmpty()) << "painted while the values stayed: " << describe(painted);
        // The screen keeps up with the values: the meters move and show
        // what a fresh drawing shows.
        const QRegion meters = meterRegion(page);
        ASSERT_FALSE(meters.isEmpty());
        QRegion changing;
        {
            PaintRecorder recorder(page);
            for (int step = 0; step < 10; ++step) {
                setMeters(30 + 7 * step);
                QTest::qWait(60);
            }
            changing = recorder.painted & page.rect();
        }
        // The meters and their edges, not the page around them (the
        // meters take about a twentieth of it).
        EXPECT_LT(zqtest::areaOf(changing), 0.1 * page.width() * page.height()) << describe(changing);
        // The screen catches up with the last values (late on a busy machine).
        QImage before;
        QRegion stale;
        for (int look = 0; look < 400; ++look) {
            QTest::qWait(150);
            before = onScreen(*window, page);
            stale = differences(before, drawnAfresh(page)) & meters;
            if (stale.isEmpty()) {
                break;
            }
        }
        EXPECT_TRUE(stale.isEmpty()) << describe(stale);
        setMeters(90);
        QTest::qWait(400);
        // Nowhere on the page does the screen stay behind, around the
        // meters neither: a refresh repaints the meters' places only. A
        // busy machine may show it late.
        QImage after;
        QImage fresh;
        QRegion behind;
        for (int look = 0; look < 400; ++look) {
            after = onScreen(*window, page);
            fresh = drawnAfresh(page);
            behind = differences(after, fresh, true);
            if (behind.isEmpty()) {
                break;
            }
            QTest::qWait(150);
        }
        EXPECT_TRUE(behind.isEmpty()) << describe(behind);
        EXPECT_FALSE((differences(before, after) & meters).isEmpty());
        save(after, QString("meters-%1-screen.png").arg(QString::fromLatin1(row.picture)));
        save(fresh, QString("meters-%1-fresh.png").arg(QString::fromLatin1(row.picture)));
        if (!qEnvironmentVariableIsEmpty("ZQ_SCREENSHOT_DIR")) {
            QImage marked = after;
            for (const QRect& rect : differences(after, fresh)) {
                for (int y = rect.top(); y <= rect.bottom(); ++y) {
                    for (int x = rect.left(); x <= rect.right(); ++x) {
                        marked.setPixel(x, y, (meters.contains(QPoint(x, y)) ? 0xFFFF0000u : 0xFFFF00FFu));
                    }
                }
            }
            save(marked, QString("meters-%1-differences.png").arg(QString::fromLatin1(row.picture)));
        }
    }
}

} // namespace

TEST(MeterRefreshLive, PagesRepaintTheirMetersOnlyAndTheScreenKeepsUp)
{
    if (qgetenv("QT_QPA_PLATFORM") != "xcb") {
        GTEST_SKIP() << "needs the virtual display";
    }
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    setenv("QT_XCB_GL_INTEGRATION", "none", 1);
    setenv("QT_ACCESSIBILITY", "0", 1);
    (void)dbgSetDbgMode(0);
    (void)editortest::startEditorProcess(home.path(), "ZQEditorLiveMeters_tests");
    TMS::TMSystem threads;
    (void)DBGC::DataLogger::getInstance().initialize(0, 16, 512);
    (void)TAVRIN::TavrinProductInfo::getInstance().initialize();
    (void)tavrintest::Console::get(tavrintest::editorRoots());
    (void)TAVRIN::TavrinProductInfo::getInstance().setProductType(1, false);
    TAVRIN::TavrinChInfo::resetProductType();
    TAVRIN::TavrinClientGUI* root = new TAVRIN::TavrinClientGUI();
    (void)root->facadeCollection().initialize("GUI", nullptr);
    (void)root->onChangeMMSStatus(TAVRIN::MMSSTAT_READY);
    drivePages(root);
    // Gone while Qt still runs, and the tree after the pages bound to it.
    delete root;
    tavrintest::Console::release();
    (void)DBGC::DataLogger::getInstance().finalize();
    (void)TAVRIN::TavrinProductInfo::getInstance().finalize();
}
