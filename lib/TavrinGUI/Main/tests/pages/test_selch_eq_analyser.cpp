// The analyser bars of the EQ graphs and of the graphic EQ's overview, fed
// by the console's meter pool: on the selected-channel page's EQ module,
// driven by that page's meter timer, and on the EQ and GEQ pages, driven by
// their own 50 ms timers while they show. Each band's bar where it stands,
// a moved level redrawn on the next tick, no repaints once another
// background shows or the widget hides, and none of it in the editor.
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
#include "TavrinGUI/Common/GeqFaderStrip.h"
#include "TavrinGUI/Common/Widget_GEQ.h"
#include "TavrinGUI/Common/Widget_SelChModuleEQ.h"
#include "TavrinGUI/Main/View_SelChEQ.h"
#include "TavrinGUI/Main/View_SelChGEQ.h"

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

const unsigned kRta = R::kRtaCategory;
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

// Where two pictures differ, as one bounding rectangle per band column (a
// pitch wide from x0 + pitch * i) and the count of differing pixels outside
// them.
std::vector<QRect> columnDifferences(const QImage& a, const QImage& b, int x0, int pitch, int& outside)
{
    std::vector<QRect> columns(R::kRtaBands);
    outside = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y)) {
                continue;
            }
            const int band = (x - x0) / pitch;
            if (x < x0 || band >= static_cast<int>(R::kRtaBands)) {
                ++outside;
                continue;
            }
            columns[band] |= QRect(x, y, 1, 1);
        }
    }
    return columns;
}

// A widget's own painting, without its children.
QImage pictureOf(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// A page registered on the console GUI, the offset at 0 and the bands
// cleared around each test.
class AnalyserFixture : public SelChFixture {
protected:
    template <class Page>
    static void registerPage(const char* name)
    {
        guitest::Gui& g = guitest::Gui::get();
        if (g.hub.viewHolder(name) == nullptr) {
            (void)g.hub.addViewHolder(new UIWidgets::DefaultViewHolder<Page>(&g.hub, "LayerMain", name, false));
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
    static void setBands(const std::vector<unsigned char>& levels)
    {
        ASSERT_EQ(R::kRtaBands, levels.size());
        ASSERT_EQ(0u, TavrinMeterPool::getInstance().setDataList(kRta, 0, levels.data(), R::kRtaBands, false));
    }
    static void setBands(uint8_t level) { setBands(std::vector<unsigned char>(R::kRtaBands, level)); }
    static void setBand(unsigned band, uint8_t level)
    {
        ASSERT_EQ(0u, TavrinMeterPool::getInstance().setData(kRta, band, level, false));
    }

    JVariant offset;
};

class EQAnalyser : public AnalyserFixture, public ::testing::WithParamInterface<Graph> {
protected:
    static void SetUpTestSuite()
    {
        AnalyserFixture::SetUpTestSuite();
        registerPage<TAVRIN::View_SelChEQ>("View_SelChEQ");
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
    QImage picture() const { return pictureOf(*graph); }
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
    std::vector<QRect> differences(const QImage& a, const QImage& b, int& outside) const
    {
        return columnDifferences(a, b, GetParam().x0, GetParam().pitch, outside);
    }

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

namespace {

// The GEQ page's overview: band i's bar of height h stands 15 pixels wide at
// x = 18 i + 10 from y = 57 - h down, its lowest row left out (none for a
// height of 1 or less).
QRect geqBar(unsigned band, int height)
{
    return height > 1 ? QRect(10 + 18 * static_cast<int>(band), 57 - height, 15, height - 1) : QRect();
}

class GEQAnalyser : public AnalyserFixture {
protected:
    static void SetUpTestSuite()
    {
        AnalyserFixture::SetUpTestSuite();
        registerPage<TAVRIN::View_SelChGEQ>("View_SelChGEQ");
    }

    bool openPage()
    {
        select(ch(TavrinChInfo::CHCAT_AUX, 0));
        page = open<TAVRIN::View_SelChGEQ>("View_SelChGEQ");
        if (page == nullptr) {
            return false;
        }
        (void)page->eventRefresh();
        gui.notify();
        QCoreApplication::processEvents();
        strip = page->geq().strip();
        overview = strip != nullptr ? strip->overview() : nullptr;
        return overview != nullptr && overview->isVisible();
    }
    // One turn of the analyser timer (its last id once it is stopped, which
    // a stopped timer would not deliver: it must do nothing) and the paints
    // it asked for.
    void tick()
    {
        if (page->geq().rtaTimerId() != 0) {
            rtaTimer = page->geq().rtaTimerId();
        }
        if (rtaTimer != 0) {
            QTimerEvent event(rtaTimer);
            QCoreApplication::sendEvent(&page->geq(), &event);
        }
        QCoreApplication::processEvents();
    }
    QImage picture() const { return pictureOf(*overview); }
    std::vector<QRect> differences(const QImage& plain, int& outside) const
    {
        return columnDifferences(picture(), plain, 10, 18, outside);
    }

    QPointer<TAVRIN::View_SelChGEQ> page;
    TAVRIN::GeqFaderStrip* strip = nullptr;
    UIWidgets::PAWidget* overview = nullptr;
    int rtaTimer = 0;
};

}  // namespace

TEST_F(GEQAnalyser, OnTheConsoleEachBandDrawsItsBarAndOnlyThere)
{
    guitest::ApplicationType console("FIRMWARE");
    ASSERT_TRUE(openPage());
    const QImage plain = picture();

    // A band's level at an offset (the preference, 0 or lower), and the
    // height of its bar.
    struct Case {
        unsigned band;
        uint8_t level;
        int offset;
        int height;
    };
    const Case cases[] = {
        {0, 60, 0, 0},        // below the lowest bar
        {1, 100, 0, 38},      // 37 rows from y 19
        {2, 127, 0, 45},      // the tallest
        {3, 126, 0, 45},
        {4, 68, 0, 1},        // a bar of 1 shows nothing
        {5, 69, 0, 2},        // one row
        {6, 250, 0, 45},
        {0, 200, -100, 38},   // the offset is added
        {1, 250, -100, 45},
        {2, 120, -100, 0},
        {3, 50, -100, 0},     // kept to none: no wrap to 206
        {0, 255, -3000, 0},
    };
    for (int shift : {0, -100, -3000}) {
        (void)gui.set(kOffset, JVariant(shift));
        gui.notify();
        std::vector<unsigned char> levels(R::kRtaBands, 0);
        std::vector<int> heights(R::kRtaBands, 0);
        for (const Case& c : cases) {
            if (c.offset == shift) {
                levels[c.band] = c.level;
                heights[c.band] = c.height;
            }
        }
        clearBands();
        setBands(levels);
        tick();
        if (shift == 0) {
            EXPECT_TRUE(page->grab().save(QDir::temp().filePath(QStringLiteral("zq_selch_geq_analyser.png"))));
        }
        int outside = 0;
        const std::vector<QRect> bars = differences(plain, outside);
        EXPECT_EQ(0, outside) << shift;
        for (unsigned band = 0; band < R::kRtaBands; ++band) {
            EXPECT_EQ(geqBar(band, heights[band]), bars[band]) << "band " << band << ", offset " << shift;
        }
    }
}

TEST_F(GEQAnalyser, EachTickRepaintsTheBarsUntilTheWidgetHides)
{
    guitest::ApplicationType console("FIRMWARE");
    ASSERT_TRUE(openPage());
    EXPECT_NE(0, page->geq().rtaTimerId());
    const QImage plain = picture();
    setBands(100);
    tick();
    PaintLog paints(overview->rect());
    overview->installEventFilter(&paints);

    // A tick repaints the overview whole, a moved level shows there, and
    // the curve is not worked out again. The widget's own timer runs
    // beside the test's ticks: on a slow machine it repaints too.
    setBand(4, 125);
    tick();
    EXPECT_LE(1, paints.covering);
    EXPECT_FALSE(strip->isDirty());
    int outside = 0;
    const std::vector<QRect> bars = differences(plain, outside);
    EXPECT_EQ(geqBar(4, 45), bars[4]);
    EXPECT_EQ(geqBar(5, 38), bars[5]);
    paints.covering = 0;  // the pictures were paints too
    tick();
    EXPECT_LE(1, paints.covering);

    // A channel without a graphic EQ hides the widget: the timer stops.
    select(ch(3, 0));
    QCoreApplication::processEvents();
    ASSERT_FALSE(page->geq().isVisible());
    EXPECT_EQ(0, page->geq().rtaTimerId());
    paints.covering = 0;
    tick();
    EXPECT_EQ(0, paints.covering);
    // Shown again, it times the bars again.
    select(ch(TavrinChInfo::CHCAT_AUX, 0));
    QCoreApplication::processEvents();
    ASSERT_TRUE(page->geq().isVisible());
    EXPECT_NE(0, page->geq().rtaTimerId());
    paints.covering = 0;
    tick();
    EXPECT_LE(1, paints.covering);
    overview->removeEventFilter(&paints);

    // Leaving the page stops it too.
    (void)gui.hub.closeView("LayerMain", QString());
    QCoreApplication::processEvents();
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(0, page->geq().rtaTimerId());
}

TEST_F(GEQAnalyser, TheEditorNeverDrawsTheBars)
{
    ASSERT_EQ(TAVRIN::TavrinProductInfo::APP_EDITOR, TAVRIN::TavrinProductInfo::getInstance().applicationType());
    ASSERT_TRUE(openPage());
    EXPECT_EQ(0, page->geq().rtaTimerId());
    const QImage plain = picture();
    setBands(120);
    EXPECT_TRUE(plain == picture());
}
