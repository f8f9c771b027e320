// The maintenance test pages on the shared console: the fader bank's strips
// and pan law, the screen patterns, the touch drawing with synthetic touch
// points, and the image viewer over an "Images" folder in a temporary
// working folder.
#include "InfoPagesSupport.h"

#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTouchDevice>

#include "TavrinGUI/Setup/View_TestFader.h"
#include "TavrinGUI/Setup/View_TestImageViewer.h"
#include "TavrinGUI/Setup/View_TestLcd.h"
#include "TavrinGUI/Setup/View_TestTouchDraw.h"
#include "TavrinGUI/Widget_Slider.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PAScrollArea.h"

using namespace infopages;

namespace {

// Opens one maintenance page per test on the shared console. What a test leaves on the layer, or
// in the pan it moves, is put back in TearDown.
class MaintenancePages : public ::testing::Test {
protected:
    void SetUp() override { c.reset(); }
    void TearDown() override
    {
        // The page goes first; after that the pan of input channel 0 is set back to centre, as the
        // encoder test moves it and also counts on starting from 0.
        closeLayer("LayerHelp");
        c.settle();
        (void)c.set("/Mixing/InputChannel:0/ToStereo:0/Pan:0", JVariant(0));
        c.reset();
    }
    // A failed open is only recorded here, so the caller has to check the returned pointer before
    // using it.
    template <class T>
    T* open(const char* view)
    {
        EXPECT_TRUE(openView(view));
        c.settle();
        return viewOf<T>(view);
    }
    // Takes the point as well, because the pages tell a step back from a step on by where they are
    // pressed.
    static void click(QWidget& widget, const QPoint& at)
    {
        QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, at);
    }
    Console& c = infoConsole();
    Gate gate;
};

// The working folder for a scope.
class InFolder {
public:
    // The current folder belongs to the whole process, so the old one is noted before the switch.
    // The destructor brings it back even when an ASSERT leaves the test early.
    explicit InFolder(const QString& path) : m_saved(QDir::currentPath()) { QDir::setCurrent(path); }
    ~InFolder() { QDir::setCurrent(m_saved); }

private:
    QString m_saved;
};

}  // namespace

TEST_F(MaintenancePages, TheFaderBankHas62StripsWithFadersOnTheFirstFourteen)
{
    auto* v = open<TAVRIN::View_TestFader>("View_TestFader");
    ASSERT_NE(nullptr, v);
    auto* content = v->findChild<UIWidgets::PAWidget*>("BASE_MAIN_CONTENT");
    ASSERT_NE(nullptr, content);
    EXPECT_EQ(62, content->findChildren<UIWidgets::PAWidget*>("PAN").size());
    EXPECT_EQ(14, content->findChildren<TAVRIN::Widget_Slider*>().size());
    EXPECT_EQ(28, TAVRIN::View_TestFader::slotX(0));
    // Strip 44 stands in slot 46, at 28 + 74 * 46 = 3432, so two slots are left empty somewhere
    // before it.
    EXPECT_EQ(28 + 74 * 46, TAVRIN::View_TestFader::slotX(44));
    // The strip index runs on across the channel kinds while the channel number starts again in
    // each: 45 is the second stereo channel, and 61, the last strip, is StMix 7.
    EXPECT_EQ(QString("/Mixing/Stereo:1"), TAVRIN::View_TestFader::stripChannel(45));
    EXPECT_EQ(QString("/Mixing/StMix:7"), TAVRIN::View_TestFader::stripChannel(61));
    EXPECT_EQ(QString("/Mixing/StInChannel:3"), TAVRIN::View_TestFader::stripChannel(43));

    // A centred pan draws the red line; a pressed encoder steps finely.
    UIWidgets::PAWidget* pan = content->findChildren<UIWidgets::PAWidget*>("PAN").first();
    ASSERT_NE(nullptr, pan->modelData(0));
    const QImage centre = pan->grab().toImage();
    EXPECT_EQ(QColor(Qt::red), centre.pixelColor(pan->width() / 2, pan->height() / 2));
    UIWidgets::HUIEncoderEvent fine(UIWidgets::PanelId(), 1, 1, true);
    bool consumed = true;
    // The handler is called directly with the event. From a centred pan one fine step gives
    // exactly 1, and that is enough to take the red line off the middle pixel.
    v->encoderPan(*pan, fine, consumed);
    c.settle();
    const int fineStep = c.get("/Mixing/InputChannel:0/ToStereo:0/Pan:0").toInt32();
    EXPECT_EQ(1, fineStep);
    const QImage off = pan->grab().toImage();
    EXPECT_NE(QColor(Qt::red), off.pixelColor(pan->width() / 2, pan->height() / 2));
}

TEST_F(MaintenancePages, TheScreenPatternsWrapAndOnlyTheMovingBarsRunTheTimer)
{
    auto* v = open<TAVRIN::View_TestLcd>("View_TestLcd");
    ASSERT_NE(nullptr, v);
    EXPECT_EQ(0, v->pattern());
    const QImage ramp = v->grab().toImage();
    // The first pattern falls from white at the left edge to almost black at the right, hence the
    // limit of 20 close to the edge.
    EXPECT_EQ(QColor(Qt::white), ramp.pixelColor(0, 200));
    EXPECT_LT(ramp.pixelColor(790, 200).value(), 20);
    click(*v, QPoint(100, 240));
    // One step back from pattern 0 lands on 6, the last of the seven.
    EXPECT_EQ(6, v->pattern());
    // The presses lead from 6 to 0, 1, 2, 3 and back to 2 and 1, so pattern 2 is entered and left
    // in both directions.
    struct Step {
        int x, pattern;
        bool running;
    } steps[] = {{600, 0, false}, {600, 1, false}, {600, 2, true}, {600, 3, false}, {100, 2, true}, {100, 1, false}};
    for (const Step& s : steps) {
        click(*v, QPoint(s.x, 240));
        EXPECT_EQ(s.pattern, v->pattern());
        EXPECT_EQ(s.running, v->timer().isActive()) << s.pattern << " after a press at " << s.x;
    }
    // The steps end on pattern 1 with the timer stopped, so the direct call is the only thing that
    // can move the frame on.
    const int frame = v->frame();
    v->onTimer();
    EXPECT_EQ(frame + 1, v->frame());
    // Goes back to pattern 2, so that the timer is really running when the page is closed.
    click(*v, QPoint(600, 240));
    ASSERT_EQ(2, v->pattern());
    ASSERT_TRUE(v->timer().isActive());
    // Closing stops it (the page made for this opening goes with it).
    (void)v->eventClose();
    EXPECT_FALSE(v->timer().isActive());
}

TEST_F(MaintenancePages, TouchPointsDrawInTheColourOfTheirId)
{
    auto* v = open<TAVRIN::View_TestTouchDraw>("View_TestTouchDraw");
    ASSERT_NE(nullptr, v);
    // Static, so that the touch device is made only once in the process.
    static QTouchDevice* device = QTest::createTouchDevice();
    QWidget* window = v->window();
    const QPoint a(200, 200), b(500, 300);
    // The sequence is sent when the temporary object ends with the statement. Its points are in
    // window coordinates, so the page's points are mapped first.
    QTest::touchEvent(window, device).press(0, v->mapTo(window, a), window).press(1, v->mapTo(window, b), window);
    QCoreApplication::processEvents();
    QImage surface = v->surface().toImage();
    EXPECT_EQ(QColor(Qt::blue), surface.pixelColor(a));
    EXPECT_EQ(QColor(Qt::green), surface.pixelColor(b));
    // A stationary point draws nothing new.
    v->clearPixmap();
    // Both fingers are in the event, but only id 1 moves. The surface has just been cleared, so
    // blue at the first point could only come from the stationary finger.
    QTest::touchEvent(window, device).stationary(0).move(1, v->mapTo(window, QPoint(520, 300)), window);
    QCoreApplication::processEvents();
    surface = v->surface().toImage();
    EXPECT_EQ(QColor(Qt::white), surface.pixelColor(a));
    EXPECT_EQ(QColor(Qt::green), surface.pixelColor(520, 300));
    // Both points are lifted, so that no touch is left open for the mouse part below.
    QTest::touchEvent(window, device).release(0, v->mapTo(window, a), window).release(1, v->mapTo(window, b), window);
    QCoreApplication::processEvents();

    for (int id = 0; id < 8; ++id) {
        // There are seven colours, and id 7 starts again with blue. The condition also keeps the
        // index inside the list of seven.
        EXPECT_EQ(id < 7 ? QColor(std::vector<Qt::GlobalColor>{Qt::blue, Qt::green, Qt::magenta, Qt::black, Qt::cyan,
                                                                Qt::red, Qt::yellow}[id])
                         : QColor(Qt::blue),
                  TAVRIN::View_TestTouchDraw::pointColour(id));
    }
    v->clearPixmap();
    QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, QPoint(300, 400));
    QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, QPoint(300, 400));
    // The mouse draws as well, in the same blue as touch id 0.
    EXPECT_EQ(QColor(Qt::blue), v->surface().toImage().pixelColor(300, 400));
    EXPECT_FALSE(viewtest::saveScreen("test_touch_draw").isEmpty());
}

TEST_F(MaintenancePages, TheImageViewerCyclesTheFolderAndCapsTheDecode)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    ASSERT_TRUE(QDir(work.path()).mkpath("Images"));
    const QColor colours[3] = {Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < 3; ++i) {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(colours[i]);
        // The middle picture is a JPEG, so both formats have to be listed. Lossy coding may shift
        // its colour, which is why the exact colour is checked on picture 2, a PNG.
        ASSERT_TRUE(image.save(QStringLiteral("%1/Images/%2.%3").arg(work.path()).arg(i).arg(i == 1 ? "jpg" : "png")));
    }
    QImage huge(1600, 960, QImage::Format_RGB32);
    huge.fill(Qt::white);
    // Saved beside "Images" and not in it, so that the viewer still counts three files.
    ASSERT_TRUE(huge.save(work.path() + "/huge.png"));
    EXPECT_TRUE(TAVRIN::View_TestImageViewer::readCapped(work.path() + "/huge.png").isNull());
    EXPECT_FALSE(TAVRIN::View_TestImageViewer::readCapped(work.path() + "/Images/0.png").isNull());

    // Declared after the temporary folder and so destroyed before it: the process has left the
    // folder by the time it is removed.
    InFolder here(work.path());
    auto* v = open<TAVRIN::View_TestImageViewer>("View_TestImageViewer");
    ASSERT_NE(nullptr, v);
    ASSERT_EQ(3, v->files().size());
    std::vector<int> seen{v->index()};
    for (int i = 0; i < 3; ++i) {
        click(*v, QPoint(600, 240));
        seen.push_back(v->index());
    }
    EXPECT_EQ((std::vector<int>{0, 1, 2, 0}), seen);
    click(*v, QPoint(100, 240));
    // One step back from picture 0 wraps to 2, the blue one.
    EXPECT_EQ(2, v->index());
    EXPECT_EQ(QColor(Qt::blue), v->shown().toImage().pixelColor(10, 10));
}

TEST_F(MaintenancePages, WithoutImagesTheViewerShowsWhereItLookedAndClicksDoNothing)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    InFolder here(work.path());
    auto* v = open<TAVRIN::View_TestImageViewer>("View_TestImageViewer");
    ASSERT_NE(nullptr, v);
    EXPECT_TRUE(v->files().isEmpty());
    // With no file to show there is still a picture 800 pixels wide, and a load reports an error
    // code.
    EXPECT_EQ(800, v->shown().width());
    EXPECT_EQ(0x80000000u, v->loadImage(1));
    click(*v, QPoint(600, 240));
    EXPECT_EQ(0, v->index());
    EXPECT_FALSE(viewtest::saveScreen("test_image_viewer_empty").isEmpty());
    // The hot corner leaves the page.
    auto* leave = v->findChild<UIWidgets::PAButton*>("LeaveButton");
    ASSERT_NE(nullptr, leave);
    leave->press();
    // The layer need not be empty as soon as the press returns, so the test waits for it.
    EXPECT_TRUE(waitFor([&] { return c.current("LayerHelp").isEmpty(); }));
}
