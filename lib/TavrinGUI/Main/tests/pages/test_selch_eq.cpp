// The parametric EQ page on the real parameter tree: what each category
// shows, the remembered band, the readouts and the knob assignment, a band
// dragged on the graph writing the tree and changing the curve, and the
// one-knob mode.
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QTouchEvent>

#include "SelChFixture.h"
#include "TavrinGUI/Common/EqEditRules.h"
#include "TavrinGUI/Common/EqGraphEditor.h"
#include "TavrinGUI/Common/Widget_SelChModuleEQ.h"
#include "TavrinGUI/Main/View_SelChEQ.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/ParameterAccessor.h"

using namespace pagetest;
using TAVRIN::EqGraphEditor;
using TAVRIN::View_SelChEQ;
namespace R = TAVRIN::EqEditRules;

namespace {

const char* const kKnobAssign = "/ConsoleStatus/GUI:0/View_SelChEQ:0/KnobAssign:0";

QTouchDevice* touchScreen()
{
    static QTouchDevice* device = QTest::createTouchDevice(QTouchDevice::TouchScreen);
    return device;
}

class SelChEQ : public SelChFixture {
protected:
    static void SetUpTestSuite()
    {
        SelChFixture::SetUpTestSuite();
        static bool registered = false;
        if (!registered) {
            registered = true;
            (void)guitest::Gui::get().hub.addViewHolder(
                new UIWidgets::DefaultViewHolder<View_SelChEQ>(&guitest::Gui::get().hub, "LayerMain", "View_SelChEQ", false));
        }
    }
    void SetUp() override
    {
        SelChFixture::SetUp();
        for (const char* leaf : {"On:0", "Bank:0/OneKnob:0/On:0", "Bank:0/BandL:0/Gain:0", "Bank:0/BandL:0/Frequency:0",
                                 "Bank:0/BandL:0/Type:0", "Bank:0/HPF:0/On:0", "Bank:0/LPF:0/On:0",
                                 "Bank:0/LPF:0/Frequency:0", "Bank:0/BandH:0/Gain:0", "Bank:0/OneKnob:0/Depth:0",
                                 "Bank:0/OneKnob:0/Mode:0", "Bank:0/BandL:0/Q:0", "Bank:0/Band:0/Q:0"}) {
            const QString address = QStringLiteral("/Mixing/InputChannel:0/PEQ:0/") + QLatin1String(leaf);
            saved.emplace_back(address, gui.get(address));
        }
        saved.emplace_back(QStringLiteral("/ConsoleStatus/GUI:0/PEQ:0/EQBandSelect:3"),
                           gui.get(QStringLiteral("/ConsoleStatus/GUI:0/PEQ:0/EQBandSelect:3")));
        saved.emplace_back(QStringLiteral("/ConsoleStatus/GUI:0/PEQ:0/EQBandSelect:4"),
                           gui.get(QStringLiteral("/ConsoleStatus/GUI:0/PEQ:0/EQBandSelect:4")));
    }
    void TearDown() override
    {
        SelChFixture::TearDown();
        for (const auto& s : saved) {
            (void)gui.set(s.first, s.second);
        }
        gui.notify();
    }
    View_SelChEQ* openPage()
    {
        View_SelChEQ* page = open<View_SelChEQ>("View_SelChEQ");
        EXPECT_NE(nullptr, page);
        if (page != nullptr) {
            (void)page->eventRefresh();
        }
        gui.notify();
        return page;
    }
    bool shown(View_SelChEQ& page, const char* name)
    {
        QWidget* w = page.findChild<QWidget*>(QLatin1String(name));
        return w != nullptr && w->isVisibleTo(&page);
    }
    void mouse(QWidget& graph, QEvent::Type type, QPoint at)
    {
        QMouseEvent event(type, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&graph, &event);
    }
    // The page on a category-3 channel with band L at 0 dB selected, of
    // the type given, and the one-knob EQ on or off.
    View_SelChEQ* openOnBandL(unsigned type = 0, unsigned oneKnob = 0)
    {
        (void)gui.set(QStringLiteral("/Mixing/InputChannel:0/PEQ:0/Bank:0/BandL:0/Gain:0"), JVariant(0));
        (void)gui.setUInt(QStringLiteral("/Mixing/InputChannel:0/PEQ:0/Bank:0/BandL:0/Type:0"), type);
        (void)gui.setUInt(QStringLiteral("/Mixing/InputChannel:0/PEQ:0/Bank:0/OneKnob:0/On:0"), oneKnob);
        (void)gui.setUInt(QStringLiteral("/ConsoleStatus/GUI:0/PEQ:0/EQBandSelect:3"), 2);
        select(ch(3, 0));
        return openPage();
    }
    // Fingers on the graph's row y 30, above every handle at 0 dB and the
    // background strip: a finger the graph leaves to the mouse presses
    // nothing there, whenever the press delay runs out.
    static QPoint finger(int x) { return QPoint(x, 30); }

    std::vector<std::pair<QString, JVariant>> saved;
};

}  // namespace

TEST_F(SelChEQ, CategoriesShowTheirControlsAndHandles)
{
    const struct {
        TavrinChInfo channel;
        const char* shown;  // HPFOn LPFOn OneKnobOn HP LP L LM HM H
    } rows[] = {{ch(3, 0), "101101111"}, {ch(4, 0), "101101001"}, {ch(12, 0), "010011001"}, {ch(9, 0), "001001111"}};
    for (const auto& row : rows) {
        select(row.channel);
        View_SelChEQ* page = openPage();
        ASSERT_NE(nullptr, page);
        for (unsigned w = 0; w < R::SHOWN_COUNT; ++w) {
            EXPECT_EQ(row.shown[w] == '1', shown(*page, R::kShownNames[w]))
                << "category " << row.channel.getCategory() << " " << R::kShownNames[w];
        }
        // "#CATEGORY" names the category's own remembered band.
        EXPECT_EQ(QStringLiteral("/ConsoleStatus/GUI:0/PEQ:0/EQBandSelect:%1").arg(row.channel.getCategory()),
                  page->binding(View_SelChEQ::PRM_BAND_SELECT).resolvedAddress());
        (void)gui.hub.closeView("LayerMain", QString());
    }
}

TEST_F(SelChEQ, RememberedBandAndKnobAssignment)
{
    // "LM" remembered on a category-4 channel, where it is hidden: "L".
    (void)gui.setUInt(QStringLiteral("/ConsoleStatus/GUI:0/PEQ:0/EQBandSelect:4"), 3);
    (void)gui.setUInt(QStringLiteral("/Mixing/InputChannel:0/PEQ:0/Bank:0/OneKnob:0/On:0"), 0);
    select(ch(4, 0));
    View_SelChEQ* page = openPage();
    ASSERT_NE(nullptr, page);
    EqGraphEditor* editor = page->graphEditor();
    ASSERT_NE(nullptr, editor);
    ASSERT_NE(nullptr, editor->selectedHandle());
    EXPECT_EQ(unsigned(R::HANDLE_L), editor->selectedHandle()->tag());
    EXPECT_EQ(2u, gui.getUInt(kKnobAssign));  // opening assigns the gain
    // The HP handle has no gain: G falls back to F; its readouts show F only.
    (void)editor->setSelectedHandle(editor->handle(R::HANDLE_HP));
    gui.notify();
    EXPECT_EQ(1u, gui.getUInt(kKnobAssign));
    EXPECT_EQ(0u, gui.getUInt(QStringLiteral("/ConsoleStatus/GUI:0/PEQ:0/EQBandSelect:4")));
    EXPECT_TRUE(shown(*page, "LabelF"));
    EXPECT_FALSE(shown(*page, "LabelG"));
    EXPECT_FALSE(shown(*page, "LabelQ"));
}

TEST_F(SelChEQ, DraggingABandWritesTheTreeAndMovesTheCurve)
{
    const QString gain = QStringLiteral("/Mixing/InputChannel:0/PEQ:0/Bank:0/BandL:0/Gain:0");
    (void)gui.set(gain, JVariant(0));
    (void)gui.setUInt(QStringLiteral("/Mixing/InputChannel:0/PEQ:0/Bank:0/BandL:0/Type:0"), 0);
    (void)gui.setUInt(QStringLiteral("/Mixing/InputChannel:0/PEQ:0/Bank:0/OneKnob:0/On:0"), 0);
    (void)gui.setUInt(QStringLiteral("/Mixing/InputChannel:0/PEQ:0/On:0"), 1);
    select(ch(3, 0));
    View_SelChEQ* page = openPage();
    ASSERT_NE(nullptr, page);
    EqGraphEditor* editor = page->graphEditor();
    QWidget* graph = page->findChild<QWidget*>(QStringLiteral("Graph"));
    ASSERT_NE(nullptr, graph);
    (void)editor->refreshGraphCache();
    const std::vector<double> before = editor->bandCurves().sum();
    UIWidgets::PAButton* l = editor->handle(R::HANDLE_L);
    ASSERT_NE(nullptr, l);
    const QPoint start(l->x() + l->width() / 2, l->y() + l->height() / 2);
    EXPECT_EQ(180, start.y());  // 0 dB
    mouse(*graph, QEvent::MouseButtonPress, start);
    ASSERT_TRUE(guitest::waitFor([&] { return editor->draggedHandle() == l; }));
    mouse(*graph, QEvent::MouseMove, start + QPoint(0, -40));
    mouse(*graph, QEvent::MouseMove, start + QPoint(0, -69));
    mouse(*graph, QEvent::MouseButtonRelease, start + QPoint(0, -69));
    gui.notify();
    EXPECT_GT(gui.get(gain).toInt32(), 0);
    EXPECT_EQ(nullptr, editor->draggedHandle());
    ASSERT_TRUE(editor->isDirty() || editor->bandCurves().sum() != before);
    (void)editor->refreshGraphCache();
    EXPECT_NE(before, editor->bandCurves().sum());
    EXPECT_LT(l->y() + l->height() / 2, 180);
    const QImage picture = page->grab().toImage();
    EXPECT_TRUE(picture.save(QDir::temp().filePath(QStringLiteral("zq_selch_eq_dragged.png"))));
}

TEST_F(SelChEQ, OneKnobModeSwapsTheControls)
{
    (void)gui.setUInt(QStringLiteral("/ConsoleStatus/GUI:0/PEQ:0/EQBandSelect:3"), 2);
    (void)gui.setUInt(QStringLiteral("/Mixing/InputChannel:0/PEQ:0/Bank:0/OneKnob:0/On:0"), 0);
    select(ch(3, 0));
    View_SelChEQ* page = openPage();
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(shown(*page, "ManualBase"));
    EXPECT_FALSE(shown(*page, "OneKnobBase"));
    (void)gui.setUInt(QStringLiteral("/Mixing/InputChannel:0/PEQ:0/Bank:0/OneKnob:0/On:0"), 1);
    gui.notify();
    EXPECT_FALSE(shown(*page, "ManualBase"));
    EXPECT_TRUE(shown(*page, "OneKnobBase"));
    EXPECT_EQ(4u, gui.getUInt(kKnobAssign));
    EXPECT_EQ(nullptr, page->graphEditor()->selectedHandle());
    EXPECT_FALSE(page->graphEditor()->handle(R::HANDLE_L)->isEnabled());
    (void)gui.setUInt(QStringLiteral("/Mixing/InputChannel:0/PEQ:0/Bank:0/OneKnob:0/On:0"), 0);
    gui.notify();
    EXPECT_EQ(2u, gui.getUInt(kKnobAssign));
    EXPECT_TRUE(page->graphEditor()->handle(R::HANDLE_L)->isEnabled());
}

// The one-knob EQ's "Vocal" mode drives the high-pass filter: its switch
// rests then, on the page and on the selected-channel page's module alike,
// from the opening on and through every change while they show.
TEST_F(SelChEQ, TheHpfSwitchRestsWhileTheOneKnobEqDrivesItInVocalMode)
{
    const QString on = QStringLiteral("/Mixing/InputChannel:0/PEQ:0/Bank:0/OneKnob:0/On:0");
    const QString mode = QStringLiteral("/Mixing/InputChannel:0/PEQ:0/Bank:0/OneKnob:0/Mode:0");
    const struct {
        unsigned on;
        const char* mode;
        bool enabled;
    } steps[] = {{1, "Intensity", true}, {1, "Vocal", false}, {0, "Vocal", true},
                 {1, "Vocal", false}, {1, "Intensity", true}};
    for (bool onPage : {true, false}) {
        (void)gui.setUInt(on, 1);
        (void)gui.set(mode, JVariant("Vocal", 16));
        select(ch(3, 0));
        QWidget* host = nullptr;
        if (onPage) {
            host = openPage();
        } else {
            auto* view = open<TAVRIN::View_SelChView>("View_SelChView");
            host = view != nullptr ? view->selChModule(TAVRIN::MODULE_SELCH_EQ) : nullptr;
            gui.notify();
        }
        ASSERT_NE(nullptr, host) << onPage;
        auto* hpfOn = host->findChild<UIWidgets::PAButton*>(QStringLiteral("HPFOn"));
        ASSERT_NE(nullptr, hpfOn) << onPage;
        ASSERT_TRUE(hpfOn->isVisibleTo(host)) << onPage;
        EXPECT_FALSE(hpfOn->isEnabled()) << "opened in Vocal mode, page " << onPage;
        for (const auto& step : steps) {
            (void)gui.setUInt(on, step.on);
            (void)gui.set(mode, JVariant(step.mode, 16));
            gui.notify();
            EXPECT_EQ(step.enabled, hpfOn->isEnabled()) << "page " << onPage << " on " << step.on << " " << step.mode;
        }
        (void)gui.hub.closeView("LayerMain", QString());
        QCoreApplication::processEvents();
    }
}

TEST_F(SelChEQ, PanelKnobStepsTheAssignedValueAndItsPushToggles)
{
    const QString frequency = QStringLiteral("/Mixing/InputChannel:0/PEQ:0/Bank:0/BandL:0/Frequency:0");
    (void)gui.setUInt(QStringLiteral("/Mixing/InputChannel:0/PEQ:0/Bank:0/OneKnob:0/On:0"), 0);
    (void)gui.setUInt(QStringLiteral("/Mixing/InputChannel:0/PEQ:0/Bank:0/BandL:0/Type:0"), 0);
    (void)gui.setUInt(QStringLiteral("/ConsoleStatus/GUI:0/PEQ:0/EQBandSelect:3"), 2);
    select(ch(3, 0));
    View_SelChEQ* page = openPage();
    ASSERT_NE(nullptr, page);
    UIWidgets::PAButton* l = page->graphEditor()->handle(R::HANDLE_L);
    ASSERT_EQ(l, page->graphEditor()->selectedHandle());
    const UIWidgets::PanelId knob(0, 0, 8, 0, 0);
    auto press = [&](QEvent::Type type) {
        UIWidgets::HUIButtonEvent e(knob, type);
        QCoreApplication::sendEvent(l, &e);
        gui.notify();
    };
    auto turn = [&](int delta) {
        UIWidgets::HUIEncoderEvent e(knob, delta, 1, false);
        QCoreApplication::sendEvent(l, &e);
        gui.notify();
    };
    // A press without a turn toggles G to F.
    ASSERT_EQ(2u, gui.getUInt(kKnobAssign));
    press(UIWidgets::HUIButtonEvent::ButtonPress);
    press(UIWidgets::HUIButtonEvent::ButtonRelease);
    EXPECT_EQ(1u, gui.getUInt(kKnobAssign));
    // Turning in F mode steps the frequency.
    const unsigned before = gui.getUInt(frequency);
    turn(2);
    EXPECT_GT(gui.getUInt(frequency), before);
    // Pressed and turned: Q until the release, then F again.
    press(UIWidgets::HUIButtonEvent::ButtonPress);
    turn(1);
    EXPECT_EQ(3u, gui.getUInt(kKnobAssign));
    press(UIWidgets::HUIButtonEvent::ButtonRelease);
    EXPECT_EQ(1u, gui.getUInt(kKnobAssign));
}

TEST_F(SelChEQ, ShiftTogglesOrHeldResetsTheBandGain)
{
    const QString gain = QStringLiteral("/Mixing/InputChannel:0/PEQ:0/Bank:0/BandL:0/Gain:0");
    (void)gui.setUInt(QStringLiteral("/Mixing/InputChannel:0/PEQ:0/Bank:0/OneKnob:0/On:0"), 0);
    (void)gui.setUInt(QStringLiteral("/Mixing/InputChannel:0/PEQ:0/Bank:0/BandL:0/Type:0"), 0);
    (void)gui.setUInt(QStringLiteral("/ConsoleStatus/GUI:0/PEQ:0/EQBandSelect:3"), 2);
    (void)gui.set(gain, JVariant(600));
    select(ch(3, 0));
    View_SelChEQ* page = openPage();
    ASSERT_NE(nullptr, page);
    const UIWidgets::PanelId shift(0, 0, 7, 0, 0);
    UIWidgets::HUIButtonEvent press(shift, UIWidgets::HUIButtonEvent::ButtonPress);
    UIWidgets::HUIButtonEvent release(shift, UIWidgets::HUIButtonEvent::ButtonRelease);
    ASSERT_EQ(2u, gui.getUInt(kKnobAssign));
    EXPECT_TRUE(page->panelButtonPress(&press));
    EXPECT_TRUE(page->panelButtonRelease(&release));
    gui.notify();
    EXPECT_EQ(1u, gui.getUInt(kKnobAssign));
    EXPECT_EQ(600, gui.get(gain).toInt32());
    EXPECT_TRUE(page->graphEditor()->isShiftLedLit(false));  // off its default
    EXPECT_FALSE(page->graphEditor()->isShiftLedLit(true));
    // Held: the gain goes back to its default and the release toggles nothing.
    EXPECT_TRUE(page->panelButtonPress(&press));
    ASSERT_TRUE(guitest::waitFor([&] { return page->graphEditor()->shiftState() == 2; }));
    EXPECT_TRUE(page->panelButtonRelease(&release));
    gui.notify();
    EXPECT_EQ(0, gui.get(gain).toInt32());
    EXPECT_EQ(1u, gui.getUInt(kKnobAssign));
    EXPECT_FALSE(page->graphEditor()->isShiftLedLit(false));
}

// The graph keeps its curves in a picture of their own and paints only the
// part they drew on: what it shows is still the background with the whole
// picture over it, for flat and shaped curves, the filters, the EQ off, the
// one-knob EQ and a selected band's own curve, and after each change.
TEST_F(SelChEQ, TheGraphShowsItsWholeCurvesAfterEachChange)
{
    (void)gui.setUInt(QStringLiteral("/ConsoleStatus/GUI:0/PEQ:0/EQBandSelect:3"), 2);
    select(ch(3, 0));
    View_SelChEQ* page = openPage();
    ASSERT_NE(nullptr, page);
    EqGraphEditor* editor = page->graphEditor();
    QWidget* graph = page->findChild<QWidget*>(QStringLiteral("Graph"));
    ASSERT_NE(nullptr, graph);
    const struct {
        const char* name;
        const char* leaf;  // under the channel's PEQ
        int value;
    } steps[] = {{"flat", "On:0", 1},
                 {"low bell", "Bank:0/BandL:0/Gain:0", 900},
                 {"high cut", "Bank:0/BandH:0/Gain:0", -600},
                 {"high-pass", "Bank:0/HPF:0/On:0", 1},
                 {"low-pass", "Bank:0/LPF:0/On:0", 1},
                 {"low-pass lower", "Bank:0/LPF:0/Frequency:0", 50000},
                 {"EQ off", "On:0", 0},
                 {"flat again", "Bank:0/BandL:0/Gain:0", 0},
                 {"EQ on", "On:0", 1},
                 {"one-knob", "Bank:0/OneKnob:0/On:0", 1}};
    for (const auto& step : steps) {
        (void)gui.set(QStringLiteral("/Mixing/InputChannel:0/PEQ:0/") + QLatin1String(step.leaf), JVariant(step.value));
        gui.notify();
        QImage shown(graph->size(), QImage::Format_ARGB32_Premultiplied);
        shown.fill(Qt::black);
        graph->render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());
        QImage expected(graph->size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::black);
        {
            QPixmap curves(graph->size());
            curves.fill(Qt::transparent);
            {
                QPainter painter(&curves);
                ASSERT_EQ(0u, editor->drawGraph(painter)) << step.name;
            }
            QPainter painter(&expected);
            (void)UIWidgets::DrawHelper::drawImage(painter, EqGraphEditor::kPageLook.backgroundAt,
                                                   QString::fromLatin1(EqGraphEditor::kPageLook.background));
            painter.drawPixmap(0, 0, curves);
        }
        EXPECT_EQ(expected, shown) << step.name;
        EXPECT_FALSE(editor->isDirty()) << step.name;
    }
}

// The meter's "OVER" text and its scale beside the graph are images.
TEST_F(SelChEQ, TheMeterTextsShowTheirImages)
{
    select(ch(3, 0));
    View_SelChEQ* page = openPage();
    ASSERT_NE(nullptr, page);
    const struct {
        QRect place;
        const char* image;
    } rows[] = {{QRect(647, 117, 31, 11), ":/Common/Meter/meter_text_over"},
                {QRect(674, 130, 17, 234), ":/Common/Meter/meter_selch_standard_text_scale"}};
    for (const auto& row : rows) {
        QWidget* base = nullptr;
        for (QWidget* child : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            base = child->geometry() == row.place ? child : base;
        }
        ASSERT_NE(nullptr, base) << row.image;
        QImage shown(row.place.size(), QImage::Format_ARGB32_Premultiplied);
        shown.fill(Qt::transparent);
        base->render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());
        QImage expected(row.place.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        {
            QPainter painter(&expected);
            painter.drawPixmap(0, 0, QPixmap(QString::fromLatin1(row.image)));
        }
        EXPECT_EQ(expected, shown) << row.image;
    }
}

// Two fingers on the graph step the selected band's Q by their horizontal
// distance: 5 pixels closer is a step up, wider steps down; what does not
// make a step yet is kept; another count of fingers ends the gesture, and
// the next two start a new one. Q stays within its range; the handles take
// the gesture as the graph does.
TEST_F(SelChEQ, TwoFingersOnTheGraphStepTheSelectedBandsQ)
{
    const QString q = QStringLiteral("/Mixing/InputChannel:0/PEQ:0/Bank:0/BandL:0/Q:0");
    (void)gui.setUInt(q, 1000);
    View_SelChEQ* page = openOnBandL();
    ASSERT_NE(nullptr, page);
    EqGraphEditor* editor = page->graphEditor();
    auto* graph = page->findChild<QWidget*>(QStringLiteral("Graph"));
    ASSERT_NE(nullptr, graph);
    UIWidgets::PAButton* l = editor->handle(R::HANDLE_L);
    ASSERT_EQ(l, editor->selectedHandle());
    ASSERT_TRUE(editor->isChildShown("LabelQ"));
    const unsigned slot = R::handleRow(R::HANDLE_L)->qSlot;
    // Where n steps of the band's Q lead from a value, as the panel knob
    // steps it.
    auto stepped = [&](unsigned from, int steps) {
        const unsigned now = gui.getUInt(q);
        (void)gui.setUInt(q, from);
        UIWidgets::ParameterAccessor accessor;
        (void)accessor.incDec(page->modelData(slot), page->expression(slot), steps, 0, Expression::FINENESS_NORMAL, 0);
        const unsigned to = gui.getUInt(q);
        (void)gui.setUInt(q, now);
        gui.notify();
        return to;
    };
    ASSERT_NE(1000u, stepped(1000, -2));
    // One sequence: a finger that stays keeps its place.
    QTest::QTouchEventSequence fingers = QTest::touchEvent(graph, touchScreen(), false);

    // Spread by 12: two steps down; closer by 5: one up; by 4, nothing
    // until the next pixel.
    fingers.press(0, finger(100), graph).commit();
    fingers.stationary(0).press(1, finger(140), graph).commit();
    EXPECT_EQ(1000u, gui.getUInt(q));
    fingers.move(0, finger(88), graph).stationary(1).commit();
    unsigned expected = stepped(1000, -2);
    EXPECT_EQ(expected, gui.getUInt(q));
    fingers.move(0, finger(93), graph).stationary(1).commit();
    expected = stepped(expected, 1);
    EXPECT_EQ(expected, gui.getUInt(q));
    fingers.move(0, finger(97), graph).stationary(1).commit();
    EXPECT_EQ(expected, gui.getUInt(q));
    fingers.move(0, finger(98), graph).stationary(1).commit();
    expected = stepped(expected, 1);
    EXPECT_EQ(expected, gui.getUInt(q));
    // A third finger ends the gesture: what the two do meanwhile counts for
    // nothing, and once it lifts they start from where they are.
    fingers.stationary(0).stationary(1).press(2, finger(300), graph).commit();
    fingers.move(0, finger(80), graph).stationary(1).stationary(2).commit();
    EXPECT_EQ(expected, gui.getUInt(q));
    fingers.stationary(0).stationary(1).release(2, finger(300), graph).commit();
    EXPECT_EQ(expected, gui.getUInt(q));
    fingers.move(0, finger(85), graph).stationary(1).commit();
    expected = stepped(expected, 1);
    EXPECT_EQ(expected, gui.getUInt(q));
    fingers.release(0, finger(85), graph).release(1, finger(140), graph).commit();
    EXPECT_EQ(nullptr, editor->draggedHandle());
    EXPECT_EQ(l, editor->selectedHandle());

    // The pinch handed to a handle.
    auto touch = [&](QWidget& to, QEvent::Type type, Qt::TouchPointState state, int a, int b) {
        QList<QTouchEvent::TouchPoint> points;
        for (int i = 0; i < 2; ++i) {
            QTouchEvent::TouchPoint point(i);
            point.setState(state);
            point.setPos(QPointF(i == 0 ? a : b, 10));
            points.append(point);
        }
        QTouchEvent event(type, touchScreen(), Qt::NoModifier, state, points);
        QCoreApplication::sendEvent(&to, &event);
        gui.notify();
        return event.isAccepted();
    };
    EXPECT_TRUE(touch(*l, QEvent::TouchBegin, Qt::TouchPointPressed, 0, 50));
    EXPECT_TRUE(touch(*l, QEvent::TouchUpdate, Qt::TouchPointMoved, 0, 40));
    expected = stepped(expected, 2);
    EXPECT_EQ(expected, gui.getUInt(q));
    (void)touch(*l, QEvent::TouchEnd, Qt::TouchPointReleased, 0, 40);

    // Q stays within its range.
    for (unsigned limit : {16000u, 100u}) {
        (void)gui.setUInt(q, limit);
        gui.notify();
        const int to = limit == 100u ? 60 : 20;  // wider at the lowest, closer at the highest
        fingers.press(0, finger(100), graph).press(1, finger(140), graph).commit();
        fingers.stationary(0).move(1, finger(100 + to), graph).commit();
        EXPECT_EQ(limit, gui.getUInt(q));
        fingers.release(0, finger(100), graph).release(1, finger(100 + to), graph).commit();
    }
}

// The pinch is left to the widget, and Q unchanged, while the one-knob EQ
// is on, no band is selected, a band is being dragged, the selected band
// shows no Q or has none.
TEST_F(SelChEQ, APinchLeavesQAloneWhereItHasNoQToStep)
{
    const QString q = QStringLiteral("/Mixing/InputChannel:0/PEQ:0/Bank:0/BandL:0/Q:0");
    enum Case { ONE_KNOB, NONE_SELECTED, DRAGGED, Q_HIDDEN, NO_Q };
    const struct {
        Case what;
        const char* name;
    } cases[] = {{ONE_KNOB, "one-knob EQ on"}, {NONE_SELECTED, "no band selected"}, {DRAGGED, "a band dragged"},
                 {Q_HIDDEN, "a shelf shows no Q"}, {NO_Q, "the high-pass has no Q"}};
    for (const auto& c : cases) {
        (void)gui.setUInt(q, 1000);
        View_SelChEQ* page = openOnBandL(c.what == Q_HIDDEN ? 1 : 0, c.what == ONE_KNOB ? 1 : 0);
        ASSERT_NE(nullptr, page);
        EqGraphEditor* editor = page->graphEditor();
        auto* graph = page->findChild<QWidget*>(QStringLiteral("Graph"));
        ASSERT_NE(nullptr, graph);
        UIWidgets::PAButton* l = editor->handle(R::HANDLE_L);
        const QPoint centre = l->geometry().center();
        if (c.what == NONE_SELECTED) {
            (void)editor->setSelectedHandle(nullptr);
        } else if (c.what == DRAGGED) {
            mouse(*graph, QEvent::MouseButtonPress, centre);
            ASSERT_TRUE(guitest::waitFor([&] { return editor->draggedHandle() == l; }));
        } else if (c.what == NO_Q) {
            (void)editor->setSelectedHandle(editor->handle(R::HANDLE_HP));
        }
        gui.notify();
        QTest::QTouchEventSequence fingers = QTest::touchEvent(graph, touchScreen(), false);
        EXPECT_EQ(c.what != Q_HIDDEN && c.what != NO_Q && c.what != NONE_SELECTED && c.what != ONE_KNOB,
                  editor->isChildShown("LabelQ") && editor->selectedHandle() != nullptr)
            << c.name;
        fingers.press(0, finger(100), graph).press(1, finger(150), graph).commit();
        fingers.stationary(0).move(1, finger(120), graph).commit();
        fingers.stationary(0).move(1, finger(110), graph).commit();
        EXPECT_EQ(1000u, gui.getUInt(q)) << c.name;
        fingers.release(0, finger(100), graph).release(1, finger(110), graph).commit();
        if (c.what == DRAGGED) {
            mouse(*graph, QEvent::MouseButtonRelease, centre);
        }
        EXPECT_EQ(1000u, gui.getUInt(q)) << c.name;
        (void)gui.hub.closeView("LayerMain", QString());
        QCoreApplication::processEvents();
    }
}

// One finger is left to the mouse events made of it: it drags a band as the
// mouse does.
TEST_F(SelChEQ, OneFingerDragsABandAsTheMouseDoes)
{
    const QString gain = QStringLiteral("/Mixing/InputChannel:0/PEQ:0/Bank:0/BandL:0/Gain:0");
    View_SelChEQ* page = openOnBandL();
    ASSERT_NE(nullptr, page);
    EqGraphEditor* editor = page->graphEditor();
    auto* graph = page->findChild<QWidget*>(QStringLiteral("Graph"));
    ASSERT_NE(nullptr, graph);
    UIWidgets::PAButton* l = editor->handle(R::HANDLE_L);
    const QPoint start = l->geometry().center();
    QTest::QTouchEventSequence fingers = QTest::touchEvent(graph, touchScreen(), false);
    fingers.press(0, start, graph).commit();
    ASSERT_TRUE(guitest::waitFor([&] { return editor->draggedHandle() == l; }));
    fingers.move(0, start + QPoint(0, -40), graph).commit();
    fingers.move(0, start + QPoint(0, -69), graph).commit();
    fingers.release(0, start + QPoint(0, -69), graph).commit();
    gui.notify();
    EXPECT_GT(gui.get(gain).toInt32(), 0);
    EXPECT_EQ(nullptr, editor->draggedHandle());
}
