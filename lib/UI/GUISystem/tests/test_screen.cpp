// A console page on a real screen: run under xvfb-run (QT_QPA_PLATFORM=xcb)
// by CTest; skipped on the offscreen platform.
#include <gtest/gtest.h>

#include "../../GUIWidget/tests/GuiTestSupport.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "UI/GUISystem/GUISystem.h"
#include "UI/GUISystem/View.h"
#include "UI/GUISystem/ViewCourse.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUISystem/Window.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PASlider2.h"
#include "ZQImages.h"

using namespace UIWidgets;

namespace {

// Four columns of a fader and a toggle button; column i is tied to input channel i through the
// parameter names. The widgets are children of the page, so Qt deletes them with it.
class FaderPage : public View {
public:
    FaderPage(ViewInfo& info, QWidget* parent) : View(info, parent)
    {
        setDebuggable(false);
        setOpaquePaint(false);
        resize(300, 400);
        for (int i = 0; i < 4; ++i) {
            PASlider2* fader = new PASlider2(this, 0);
            fader->setDebuggable(false);
            // Columns are 70 pixels apart. The fader (28 + 44 / 2) and the button below it (20 +
            // 60 / 2) share the centre line x = 50 + i * 70; the last button ends at 290, within
            // the page's 300.
            fader->setGeometry(28 + i * 70, 20, 44, 300);
            fader->setKnobSize(44, 46);
            fader->setStateBar(PaintStateInfo::Image, ":/Common/Slider/sld_bar_v_fg");
            fader->setStateBackground(PaintStateInfo::Image, ":/Common/Slider/sld_bar_v_bg");
            fader->setStateKnob(0, "white", ":/Common/Slider/sld_knob_dot", ":/Common/Slider/sld_knob_dot_handled",
                                PaintStateInfo::None, nullptr, nullptr);
            fader->setParameterName(QString("InputChannel:%1/Fader:0/Level:0").arg(i), 0, false);
            PAButton* on = new PAButton(this, PAButton::Toggle, QString("ON %1").arg(i + 1), 0);
            on->setDebuggable(false);
            on->setGeometry(20 + i * 70, 330, 60, 50);
            on->setTitleAlign(Qt::AlignCenter);
            (void)on->addState(JVariant(int(0)), 0, "#dadada", nullptr, nullptr, PaintStateInfo::Image9Parts,
                               ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled");
            (void)on->addState(JVariant(int(1)), 0, "#181818", nullptr, nullptr, PaintStateInfo::Image9Parts,
                               ":/Common/Button/bt_on", ":/Common/Button/bt_on_handled");
            on->setParameterName(QString("InputChannel:%1/Fader:0/On:0").arg(i), 0, false);
        }
    }
};

} // namespace

TEST(Screen, APageOfFadersOnTheConsoleWindow)
{
    guitest::app();
    // The platform is known only at run time, once the application exists. GTEST_SKIP() leaves the
    // test here, before a window is made.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        GTEST_SKIP() << "needs a screen (xvfb-run)";
    }
    zqInitImages();
    guitest::Model model;
    GUISystem system(*model.core, model.expressions);
    Window window(800, 480, system);
    ViewCourse course;
    ViewLayer main;
    ASSERT_EQ(0u, course.initialize("Console", window.getRootWidget()));
    (void)main.initialize("LayerMain", "", 0, 40, 800, 440);
    (void)course.addLayer(main);
    (void)system.addCourse(course);
    DefaultViewHolder<FaderPage> holder(nullptr, "LayerMain", "View_Faders", true);
    (void)system.addViewHolder(holder);
    window.show();
    // Returns as soon as the window is exposed; the long limit matters only on a slow display
    // server.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 60000));
    ASSERT_EQ(0u, system.sendOpenViewEvent("View_Faders", {}, false));
    (void)holder.view()->setModelValue(QString("InputChannel:1/Fader:0/Level:0"), JVariant(int(100)));
    (void)holder.view()->setModelValue(QString("InputChannel:2/Fader:0/On:0"), JVariant(int(1)));
    holder.view()->update();
    // update() merely schedules a repaint, so the event loop has to run before the grab.
    QTest::qWait(50);

    EXPECT_EQ(QSize(800, 480), window.getRootWidget()->size());
    EXPECT_TRUE(window.screen()->geometry().contains(window.geometry()));
    const QImage shot = window.getRootWidget()->grab().toImage();
    const QString dir = qEnvironmentVariable("ZQ_SCREENSHOT_DIR");
    // The picture is written only when the environment variable names a directory.
    if (!dir.isEmpty()) {
        EXPECT_TRUE(shot.save(dir + "/faders.png"));
    }
    // The switched-on button shows its face in the "on" colour.
    const QRect on = holder.view()->findChildren<PAButton*>()[2]->geometry().translated(holder.view()->pos());
    // Sampling 15 pixels below the centre avoids the centred title. With the page at (250, 60) the
    // button starts at (410, 390), so the sample is (439, 429).
    EXPECT_EQ(QColor("#f0a020"), shot.pixelColor(on.center() + QPoint(0, 15)));
}
