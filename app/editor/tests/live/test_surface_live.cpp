// The real editor, started in this process as the program starts it, on a
// virtual X display: the model picked in the dialog, every fader bank
// chosen with Ctrl+1 to Ctrl+4 and pictured, and a strip's fader dragged
// with the mouse, which changes the level in the parameter tree and in the
// strip's level box. One model per run (ZQ_MODEL: "ZQ8", "ZQ6", "ZQ4" or
// "ZQ-RACK"); pictures go to ZQ_SCREENSHOT_DIR when it is set.
#include <QApplication>
#include <QDir>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinClientGUI.h"
#include "TavrinClientWindow.h"
#include "TavrinEditorMain.h"
#include "TavrinGUI/Common/Widget_ChNamePlate.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUIWidget/PAButton.h"
#include "View_EditorChStrip.h"
#include "View_EditorFaderBank.h"
#include "View_EditorMasterStrip.h"
#include "Widget_EditorChStrip.h"
#include "Widget_EditorChStripSlider.h"
#include "Widget_EditorLabelTextBox.h"
#include "../EditorDrive.h"
#include "zqtest/EventWait.h"
#include "zqtest/PrivateHome.h"

namespace {

bool g_Drive = false;

struct Bank {
    Qt::Key key;
    FaderBank::KindOfFaderBank kind;
    const char* name;
    const char* button;
};
const Bank kBanks[] = {{Qt::Key_2, FaderBank::Group, "group", "Button_Group"},
                       {Qt::Key_3, FaderBank::Output, "output", "Button_Output"},
                       {Qt::Key_4, FaderBank::Custom, "custom", "Button_Custon"},
                       {Qt::Key_1, FaderBank::Input1, "input", "Button_Input"}};

struct ModelRow {
    const char* name;
    // Strips of the strip area: input, group (before the DCAs), output, custom.
    unsigned int input, group, output, custom;
};
const ModelRow kModels[] = {
    {"ZQ8", 40, 24, 24, 32}, {"ZQ6", 40, 16, 24, 24}, {"ZQ4", 32, 8, 24, 16}, {"ZQ-RACK", 32, 8, 24, 32}};

const ModelRow* model()
{
    const QByteArray name = qgetenv("ZQ_MODEL").isEmpty() ? QByteArray("ZQ8") : qgetenv("ZQ_MODEL");
    for (const ModelRow& row : kModels) {
        if (name == row.name) {
            return &row;
        }
    }
    return nullptr;
}

unsigned int stripsOf(const ModelRow& row, FaderBank::KindOfFaderBank kind)
{
    switch (kind) {
    case FaderBank::Group:
        return row.group;
    case FaderBank::Output:
        return row.output;
    case FaderBank::Custom:
        return row.custom;
    default:
        return row.input;
    }
}

// Long: the bound only ends a hang, a loaded machine may take seconds.
const int kLong = 60000;

bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    return zqtest::waitForEvents(condition, timeoutMs);
}

template <class View>
View* viewOf(TAVRIN::TavrinClientGUI& gui, const char* name)
{
    UIWidgets::ViewHolder* holder = gui.viewHolder(QString::fromLatin1(name));
    return holder != nullptr ? qobject_cast<View*>(holder->view()) : nullptr;
}

// A point of a widget of the editor area in the main window: the area is
// shown through a graphics view, at the window's zoom.
QPoint inWindow(TAVRIN::TavrinClientWindow& window, QWidget& widget, const QPoint& at)
{
    QWidget* top = widget.window();
    QGraphicsView* view = window.findChild<QGraphicsView*>();
    if (top == nullptr || top->graphicsProxyWidget() == nullptr || view == nullptr) {
        return QPoint(-1, -1);
    }
    const QPointF scene = top->graphicsProxyWidget()->mapToScene(QPointF(widget.mapTo(top, at)));
    return view->viewport()->mapTo(&window, view->mapFromScene(scene));
}

JVariant treeValue(const char* address)
{
    MMSFUNC::FieldCollectionForZQ fields;
    MMSFUNC::MMSAddress level;
    (void)level.setAddress(&fields, 0, "Mixing", address);
    JVariant value;
    (void)level.getValue(value);
    return value;
}

// Share of the pixels of a rectangle that are not black.
double drawnShare(const QImage& image, const QRect& area)
{
    long drawn = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            drawn += (image.pixel(x, y) & 0xFFFFFFu) != 0 ? 1 : 0;
        }
    }
    return double(drawn) / double(area.width() * area.height());
}

void save(const QImage& image, const QString& name)
{
    const QByteArray folder = qgetenv("ZQ_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        EXPECT_TRUE(image.save(QDir(QString::fromLocal8Bit(folder)).filePath(name))) << name.toStdString();
    }
}

// The oscillator's assignment to the mix bus of that number.
unsigned int oscillatorAssign(unsigned int mix)
{
    MMSFUNC::FieldCollectionForZQ fields;
    MMSFUNC::MMSAddress at;
    (void)at.setAddress(&fields, 3, "Setup", "Oscillator/SendAssign/Mix");
    (void)at.setCh(2, mix);
    JVariant value;
    (void)at.getValue(value);
    return value.toUInt32();
}

// A click of the mouse on a widget of the console screen, through the
// window's graphics view as a user gives it.
void clickInWindow(TAVRIN::TavrinClientWindow& window, QWidget& widget)
{
    const QPoint at = inWindow(window, widget, QPoint(widget.width() / 2, widget.height() / 2));
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at, 20);
}

// The oscillator's bus plates switch its assignment on and off when
// clicked on the console screen.
void clickOscillatorPlate(TAVRIN::TavrinClientGUI& gui, TAVRIN::TavrinClientWindow& window, const ModelRow& row)
{
    ASSERT_EQ(0u, gui.sendOpenViewEvent(QStringLiteral("View_ServiceMonitor"), {{"_TabPage", 1}}, false) & 0x80000000u);
    UIWidgets::ViewHolder* holder = gui.viewHolder(QStringLiteral("View_ServiceMonitor"));
    ASSERT_NE(nullptr, holder);
    TAVRIN::Widget_ChNamePlate* plate = nullptr;
    ASSERT_TRUE(waitFor(
        [&] {
            UIWidgets::View* page = holder->view();
            if (page == nullptr || !page->isVisible() || page->pos() != QPoint(0, 46)) {
                return false;
            }
            for (TAVRIN::Widget_ChNamePlate* p : page->findChildren<TAVRIN::Widget_ChNamePlate*>()) {
                plate = p->tag() == 206 && p->isVisible() ? p : plate;
            }
            return plate != nullptr;
        },
        kLong));
    const auto assigned = [] { return oscillatorAssign(1); };
    ASSERT_EQ(0u, assigned());
    clickInWindow(window, *plate);
    EXPECT_TRUE(waitFor([&] { return assigned() == 1u; }, kLong)) << "a click assigns the oscillator to AUX 2";
    EXPECT_TRUE(waitFor([&] { return plate->isOnState(); }, kLong));
    save(window.grab().toImage(), QString("oscillator-%1.png").arg(QString::fromLatin1(row.name)));
    clickInWindow(window, *plate);
    EXPECT_TRUE(waitFor([&] { return assigned() == 0u; }, kLong)) << "a second click takes it off";
}

// Everything the test does in the running program, on its own event loop.
void driveMainWindow(const ModelRow& row)
{
    QObject* found = qApp->findChild<QObject*>(QStringLiteral("GUISystem"));
    TAVRIN::TavrinClientGUI* gui = qobject_cast<TAVRIN::TavrinClientGUI*>(found);
    ASSERT_NE(nullptr, gui);
    TAVRIN::TavrinClientWindow* window = gui->mainWindow();
    ASSERT_NE(nullptr, window);
    // The tree is built, the strips are up and the window has its size.
    ASSERT_TRUE(waitFor(
        [&] {
            TAVRIN::View_EditorChStrip* area = viewOf<TAVRIN::View_EditorChStrip>(*gui, "View_EditorChStrip");
            return area != nullptr && area->isVisible() && !area->unit().strips().empty();
        },
        120000));
    const int menuBar = window->menuBarHeight();
    ASSERT_TRUE(waitFor([&] { return window->size() == QSize(1280, 700 + menuBar); }, kLong))
        << window->width() << "x" << window->height();
    TAVRIN::View_EditorChStrip* area = viewOf<TAVRIN::View_EditorChStrip>(*gui, "View_EditorChStrip");
    TAVRIN::View_EditorMasterStrip* master = viewOf<TAVRIN::View_EditorMasterStrip>(*gui, "View_EditorMasterStrip");
    TAVRIN::View_EditorFaderBank* banks = viewOf<TAVRIN::View_EditorFaderBank>(*gui, "View_EditorFaderBank");
    ASSERT_TRUE(area && master && banks);
    window->activateWindow();
    // The bank keys are shortcuts of the active window.
    ASSERT_TRUE(waitFor([&] { return window->isActiveWindow(); }, kLong));

    for (const Bank& bank : kBanks) {
        SCOPED_TRACE(bank.name);
        QTest::keyClick(window->windowHandle(), bank.key, Qt::ControlModifier);
        const unsigned int strips = stripsOf(row, bank.kind);
        EXPECT_TRUE(waitFor([&] { return area->currentKind() == bank.kind && area->unit().strips().size() == strips; },
                            kLong))
            << area->currentKind() << " " << area->unit().strips().size();
        EXPECT_EQ(bank.kind == FaderBank::Group, area->dcaUnit().isVisible());
        EXPECT_EQ(5u, master->unit().strips().size());
        UIWidgets::PAButton* lit = banks->findChild<UIWidgets::PAButton*>(QString::fromLatin1(bank.button));
        ASSERT_NE(nullptr, lit);
        EXPECT_TRUE(lit->isOnState());
        // Most of the surface under the console screen is drawn, late on a
        // busy machine.
        const QRect surface(0, menuBar + 480, 1280, 220);
        QImage shot;
        (void)waitFor(
            [&] {
                shot = window->grab().toImage();
                return drawnShare(shot, surface) > 0.5;
            },
            kLong);
        EXPECT_GT(drawnShare(shot, surface), 0.5);
        save(shot, QString("bank-%1-%2.png").arg(QString::fromLatin1(row.name), QString::fromLatin1(bank.name)));
    }

    // The first input channel's fader, dragged up with the mouse.
    TAVRIN::Widget_EditorChStrip* strip = area->unit().strips().front();
    ASSERT_EQ(TAVRIN::TavrinChInfo(3, 0, false), strip->ChInfo());
    TAVRIN::Widget_EditorChStripSlider* fader = strip->fader();
    const JVariant before = treeValue("InputChannel/Fader/Level");
    const QString textBefore = strip->valueBox()->shownText();
    const QPoint knob = inWindow(*window, *fader, QPoint(24, fader->height() - 9));
    QWindow* handle = window->windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, knob);
    for (int dy = 5; dy <= 50; dy += 5) {
        QTest::mouseMove(handle, knob - QPoint(0, dy), 10);
    }
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, knob - QPoint(0, 50), 10);
    EXPECT_TRUE(waitFor([&] { return treeValue("InputChannel/Fader/Level").toInt32() != before.toInt32(); }, kLong));
    const int after = treeValue("InputChannel/Fader/Level").toInt32();
    EXPECT_GT(after, before.toInt32());
    EXPECT_TRUE(waitFor([&] { return strip->valueBox()->shownText() != textBefore; }, kLong));
    EXPECT_NE(QString::fromUtf8("-\xE2\x88\x9E"), strip->valueBox()->shownText());
    QTest::qWait(300);
    save(window->grab().toImage(), QString("fader-%1.png").arg(QString::fromLatin1(row.name)));

    clickOscillatorPlate(*gui, *window, row);
}

void startDriver()
{
    if (g_Drive) {
        const ModelRow* row = model();
        editortest::driveEditor(row != nullptr ? row->name : "ZQ8", [row] {
            if (row != nullptr) {
                driveMainWindow(*row);
            }
        });
    }
}
Q_COREAPP_STARTUP_FUNCTION(startDriver)

} // namespace

TEST(SurfaceLive, EveryBankAndAFaderDragInTheRealEditor)
{
    if (!qEnvironmentVariableIsSet("ZQ_SCREEN_TESTS") || qgetenv("QT_QPA_PLATFORM") != "xcb") {
        GTEST_SKIP() << "needs the virtual display";
    }
    ASSERT_NE(nullptr, model()) << qgetenv("ZQ_MODEL").constData();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    zqtest::usePrivateHome(home.path());
    setenv("QT_XCB_GL_INTEGRATION", "none", 1);
    setenv("QT_ACCESSIBILITY", "0", 1);
    g_Drive = true;
    static char name[] = "ZQEditor";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(0, runEditor(1, argv));
}
