// The parametric EQ page on the real parameter tree: what each category
// shows, the remembered band, the readouts and the knob assignment, a band
// dragged on the graph writing the tree and changing the curve, and the
// one-knob mode.
#include <QDir>
#include <QMouseEvent>
#include <QPainter>

#include "SelChFixture.h"
#include "TavrinGUI/Common/EqEditRules.h"
#include "TavrinGUI/Common/EqGraphEditor.h"
#include "TavrinGUI/Main/View_SelChEQ.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PAButton.h"

using namespace pagetest;
using TAVRIN::EqGraphEditor;
using TAVRIN::View_SelChEQ;
namespace R = TAVRIN::EqEditRules;

namespace {

const char* const kKnobAssign = "/ConsoleStatus/GUI:0/View_SelChEQ:0/KnobAssign:0";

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
                                 "Bank:0/LPF:0/Frequency:0", "Bank:0/BandH:0/Gain:0", "Bank:0/OneKnob:0/Depth:0"}) {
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
