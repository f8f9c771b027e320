// The analyser background of the EQ graphs, fed by the console's meter
// pool: on the selected-channel page's module, driven by that page's meter
// timer, and on the EQ page, driven by its own 50 ms timer while it shows.
// Each band's bar where it stands, a moved level redrawn on the next tick,
// no repaints once another background shows, and none of it in the editor.
#include <QDir>
#include <QPaintEvent>
#include <QPointer>
#include <QTimerEvent>

#include <ostream>
#include <vector>

#include "SelChFixture.h"
#include "TavrinCore/TavrinMeterPool.h"
#include "TavrinGUI/Common/EqEditRules.h"
#include "TavrinGUI/Common/EqGraphEditor.h"
#include "TavrinGUI/Common/Widget_SelChModuleEQ.h"
#include "TavrinGUI/Main/View_SelChEQ.h"

// Rectangles in failure messages as "x,y wxh".
static void PrintTo(const QRect& r, std::ostream* out)
{
    *out << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}

using namespace pagetest;
using TAVRIN::EqGraphEditor;
using TAVRIN::TavrinMeterPool;
namespace R = TAVRIN::EqEditRules;

namespace {

const unsigned kRta = 61;
const char* const kOffset = "/ConsoleSetup/Preference:0/RTA:0/Offset:0";

// The paints of a widget that cover a rectangle whole.
class PaintLog : public QObject {
public:
    explicit PaintLog(const QRect& whole) : m_Whole(whole) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint &&
            static_cast<QPaintEvent*>(event)->region().intersected(m_Whole) == QRegion(m_Whole)) {
            ++covering;
        }
        return false;
    }
    int covering = 0;

private:
    QRect m_Whole;
};

// One EQ graph: where its bars stand (band i's is `width` pixels wide at
// x0 + pitch * i and rises from above the graph's bottom 8 pixels to
// bottom - h) and the bar heights of a few levels at offset 0.
struct Graph {
    const char* name;
    bool page;  // the EQ page, else the selected-channel page's module
    int x0;
    int pitch;
    int width;
    int bottom;
    unsigned full;    // levels 125 and 126
    unsigned at120;
    unsigned at100;
    uint8_t low;      // the lowest level that draws a bar
    unsigned lowHeight;
};

void PrintTo(const Graph& g, std::ostream* out)
{
    *out << g.name;
}

const Graph kGraphs[] = {
    // 157 x 0.7375 on the module's 118-pixel strip.
    {"Module", false, 7, 14, 11, 270, 118, 115, 98, 74, 11},
    {"Page", true, 13, 20, 16, 368, 160, 157, 134, 72, 10},
};

class EQAnalyser : public SelChFixture, public ::testing::WithParamInterface<Graph> {
protected:
    static void SetUpTestSuite()
    {
        SelChFixture::SetUpTestSuite();
        guitest::Gui& g = guitest::Gui::get();
        if (g.hub.viewHolder("View_SelChEQ") == nullptr) {
            (void)g.hub.addViewHolder(
                new UIWidgets::DefaultViewHolder<TAVRIN::View_SelChEQ>(&g.hub, "LayerMain", "View_SelChEQ", false));
        }
    }
    void SetUp() override
    {
        SelChFixture::SetUp();
        offset = gui.get(kOffset);
        (void)gui.set(kOffset, JVariant(0));
        gui.notify();
        clearBands();
    }
    void TearDown() override
    {
        clearBands();
        SelChFixture::TearDown();
        (void)gui.set(kOffset, offset);
        gui.notify();
    }
    static void clearBands() { TavrinMeterPool::getInstance().meterDataTable(kRta)->clearAllData(); }
    // Rising levels show at once (falling ones drop by steps).
    static void setBands(uint8_t level)
    {
        const std::vector<unsigned char> levels(R::kRtaBands, level);
        ASSERT_EQ(0u, TavrinMeterPool::getInstance().setDataList(kRta, 0, levels.data(), R::kRtaBands, false));
    }
    static void setBand(unsigned band, uint8_t level)
    {
        ASSERT_EQ(0u, TavrinMeterPool::getInstance().setData(kRta, band, level, false));
    }

    bool openGraph()
    {
        select(ch(3, 0));
        if (GetParam().page) {
            auto* eq = open<TAVRIN::View_SelChEQ>("View_SelChEQ");
            page = eq;
            graph = eq != nullptr ? eq->findChild<UIWidgets::PAWidget*>(QStringLiteral("Graph")) : nullptr;
            editor = eq != nullptr ? eq->graphEditor() : nullptr;
        } else {
            auto* view = open<TAVRIN::View_SelChView>("View_SelChView");
            page = view;
            auto* module = view != nullptr
                               ? qobject_cast<TAVRIN::Widget_SelChModuleEQ*>(view->selChModule(TAVRIN::MODULE_SELCH_EQ))
                               : nullptr;
            graph = module != nullptr ? module->findChild<UIWidgets::PAWidget*>(QStringLiteral("Graph")) : nullptr;
            editor = module != nullptr ? module->graphEditor() : nullptr;
        }
        return graph != nullptr && editor != nullptr && graph->isVisible();
    }
    const QRect& foot() const
    {
        return (GetParam().page ? EqGraphEditor::kPageLook : EqGraphEditor::kModuleLook).foot;
    }
    // One turn of the timer that drives the bars, and the paints it asked
    // for: the module's page's meter timer, or the EQ page's own analyser
    // timer (its last id once it is stopped, which a stopped timer would
    // not deliver: it must do nothing).
    void tick()
    {
        if (GetParam().page) {
            if (editor->analyserTimerId() != 0) {
                analyserTimer = editor->analyserTimerId();
            }
            if (analyserTimer != 0) {
                QTimerEvent event(analyserTimer);
                QCoreApplication::sendEvent(editor, &event);
            }
        } else {
            QTimerEvent event(static_cast<TAVRIN::View_SelChView*>(page.data())->meterTimerId());
            QCoreApplication::sendEvent(page, &event);
        }
        QCoreApplication::processEvents();
    }
    // The graph's own painting, without its handles.
    QImage picture() const
    {
        QImage image(graph->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        graph->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        return image;
    }
    void toMode(int mode)
    {
        for (int i = 0; i < 3 && editor->backgroundMode() != mode; ++i) {
            (void)editor->toggleBackgroundMode();
        }
        ASSERT_EQ(mode, editor->backgroundMode());
        QCoreApplication::processEvents();
    }

    QRect bar(unsigned band, unsigned height) const
    {
        const Graph& g = GetParam();
        return QRect(g.x0 + g.pitch * static_cast<int>(band), g.bottom - static_cast<int>(height), g.width,
                     static_cast<int>(height) - 8);
    }
    // Where two pictures differ, as one bounding rectangle per band column
    // (a pitch wide from x0 + pitch * i) and the count of differing pixels
    // outside them.
    std::vector<QRect> differences(const QImage& a, const QImage& b, int& outside) const
    {
        const Graph& g = GetParam();
        std::vector<QRect> columns(R::kRtaBands);
        outside = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                if (a.pixel(x, y) == b.pixel(x, y)) {
                    continue;
                }
                const int band = (x - g.x0) / g.pitch;
                if (x < g.x0 || band >= static_cast<int>(R::kRtaBands)) {
                    ++outside;
                    continue;
                }
                columns[band] |= QRect(x, y, 1, 1);
            }
        }
        return columns;
    }

    JVariant offset;
    QPointer<QWidget> page;
    UIWidgets::PAWidget* graph = nullptr;
    EqGraphEditor* editor = nullptr;
    int analyserTimer = 0;
};

}  // namespace

TEST_P(EQAnalyser, OnTheConsoleEachBandDrawsItsBarAndOnlyThere)
{
    const Graph& g = GetParam();
    guitest::ApplicationType console("FIRMWARE");
    ASSERT_TRUE(openGraph());
    ASSERT_EQ(1, editor->backgroundMode());
    EXPECT_TRUE(editor->isAnalyserShown());
    setBands(120);
    tick();
    const QImage analyser = picture();
    const QString png = QStringLiteral("zq_selch_eq_analyser_%1.png").arg(QLatin1String(g.name));
    EXPECT_TRUE(page->grab().save(QDir::temp().filePath(png)));
    toMode(0);
    const QImage plain = picture();
    int outside = 0;
    const std::vector<QRect> bars = differences(analyser, plain, outside);
    EXPECT_EQ(0, outside);
    for (unsigned band = 0; band < R::kRtaBands; ++band) {
        EXPECT_EQ(bar(band, g.at120), bars[band]) << band;
    }

    // The loudest level fills the strip; bars of 8 pixels or less, and a
    // negative offset taking the levels down to them, draw nothing.
    toMode(1);
    clearBands();
    setBands(126);
    EXPECT_EQ(bar(30, g.full), differences(picture(), plain, outside)[30]);
    clearBands();
    setBands(g.low);
    EXPECT_EQ(bar(0, g.lowHeight), differences(picture(), plain, outside)[0]);
    clearBands();
    setBands(static_cast<uint8_t>(g.low - 1));
    EXPECT_TRUE(plain == picture());
    clearBands();
    setBands(120);
    (void)gui.set(kOffset, JVariant(-100));
    gui.notify();
    EXPECT_TRUE(plain == picture());
}

TEST_P(EQAnalyser, AMovedLevelIsRedrawnOnTheNextTickUntilTheModeOrThePageIsLeft)
{
    const Graph& g = GetParam();
    guitest::ApplicationType console("FIRMWARE");
    ASSERT_TRUE(openGraph());
    // Only the EQ page times the bars itself.
    EXPECT_EQ(g.page, editor->analyserTimerId() != 0);
    setBands(100);
    tick();
    PaintLog paints(foot());
    graph->installEventFilter(&paints);

    // Unchanged levels repaint nothing; a moved one repaints the foot.
    tick();
    EXPECT_EQ(0, paints.covering);
    setBand(4, 125);
    tick();
    EXPECT_EQ(1, paints.covering);
    const QImage before = picture();
    toMode(0);
    int outside = 0;
    const std::vector<QRect> bars = differences(before, picture(), outside);
    EXPECT_EQ(bar(4, g.full), bars[4]);
    EXPECT_EQ(bar(5, g.at100), bars[5]);

    // The piano and the plain background: no analyser timer, and ticks
    // repaint nothing.
    for (int mode : {2, 0}) {
        toMode(mode);
        EXPECT_FALSE(editor->isAnalyserShown());
        EXPECT_EQ(0, editor->analyserTimerId()) << mode;
        paints.covering = 0;
        setBand(6, mode == 2 ? 110 : 115);
        tick();
        EXPECT_EQ(0, paints.covering) << mode;
    }
    // Back on the analyser, the bars move again with the ticks.
    toMode(1);
    EXPECT_EQ(g.page, editor->analyserTimerId() != 0);
    tick();
    paints.covering = 0;
    setBand(7, 126);
    tick();
    EXPECT_EQ(1, paints.covering);
    graph->removeEventFilter(&paints);

    // Leaving the page stops the timer too.
    (void)gui.hub.closeView("LayerMain", QString());
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(0, editor->analyserTimerId());
}

TEST_P(EQAnalyser, TheEditorNeverShowsTheAnalyser)
{
    ASSERT_EQ(TAVRIN::TavrinProductInfo::APP_EDITOR, TAVRIN::TavrinProductInfo::getInstance().applicationType());
    ASSERT_TRUE(openGraph());
    setBands(120);
    PaintLog paints(foot());
    graph->installEventFilter(&paints);
    // It starts in mode 1, which shows the plain background here, untimed.
    ASSERT_EQ(1, editor->backgroundMode());
    EXPECT_FALSE(editor->isAnalyserShown());
    EXPECT_EQ(0, editor->analyserTimerId());
    tick();
    EXPECT_EQ(0, paints.covering);
    const QImage start = picture();
    std::vector<int> modes;
    for (int press = 0; press < 4; ++press) {
        (void)editor->toggleBackgroundMode();
        modes.push_back(editor->backgroundMode());
        EXPECT_EQ(0, editor->analyserTimerId()) << press;
    }
    EXPECT_EQ((std::vector<int>{2, 0, 2, 0}), modes);
    QCoreApplication::processEvents();
    EXPECT_TRUE(start == picture());
    graph->removeEventFilter(&paints);
}

INSTANTIATE_TEST_SUITE_P(EachGraph, EQAnalyser, ::testing::ValuesIn(kGraphs),
                         [](const ::testing::TestParamInfo<Graph>& info) { return std::string(info.param.name); });
