// The analyser background of the selected-channel page's EQ graph, fed by
// the console's meter pool and driven by the page's meter timer: each band's
// bar where it stands, a moved level redrawn on the next tick, no repaints
// once another background shows, and none of it in the editor.
#include <QDir>
#include <QPaintEvent>
#include <QTimerEvent>

#include <ostream>
#include <vector>

#include "SelChFixture.h"
#include "TavrinCore/TavrinMeterPool.h"
#include "TavrinGUI/Common/EqEditRules.h"
#include "TavrinGUI/Common/EqGraphEditor.h"
#include "TavrinGUI/Common/Widget_SelChModuleEQ.h"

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

class SelChEQAnalyser : public SelChFixture {
protected:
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

    bool openModule()
    {
        select(ch(3, 0));
        page = open<TAVRIN::View_SelChView>("View_SelChView");
        if (page == nullptr) {
            return false;
        }
        module = qobject_cast<TAVRIN::Widget_SelChModuleEQ*>(page->selChModule(TAVRIN::MODULE_SELCH_EQ));
        graph = module != nullptr ? module->findChild<UIWidgets::PAWidget*>(QStringLiteral("Graph")) : nullptr;
        editor = module != nullptr ? module->graphEditor() : nullptr;
        return graph != nullptr && editor != nullptr && graph->isVisible();
    }
    // One turn of the page's meter timer, and the paints it asked for.
    void tick()
    {
        QTimerEvent event(page->meterTimerId());
        QCoreApplication::sendEvent(page, &event);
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

    // Band i's bar on the module's graph: 11 pixels wide on a 14-pixel
    // pitch from x 7, rising from above the bottom 8 pixels to 270 - h.
    static QRect bar(unsigned band, unsigned height)
    {
        return QRect(7 + 14 * static_cast<int>(band), 270 - static_cast<int>(height), 11,
                     static_cast<int>(height) - 8);
    }
    // Where two pictures differ, as one bounding rectangle per band column
    // (x 7 + 14i .. 20 + 14i) and the count of differing pixels outside them.
    static std::vector<QRect> differences(const QImage& a, const QImage& b, int& outside)
    {
        std::vector<QRect> columns(R::kRtaBands);
        outside = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                if (a.pixel(x, y) == b.pixel(x, y)) {
                    continue;
                }
                const int band = (x - 7) / 14;
                if (x < 7 || band >= static_cast<int>(R::kRtaBands)) {
                    ++outside;
                    continue;
                }
                columns[band] |= QRect(x, y, 1, 1);
            }
        }
        return columns;
    }

    JVariant offset;
    TAVRIN::View_SelChView* page = nullptr;
    TAVRIN::Widget_SelChModuleEQ* module = nullptr;
    UIWidgets::PAWidget* graph = nullptr;
    EqGraphEditor* editor = nullptr;
};

}  // namespace

TEST_F(SelChEQAnalyser, OnTheConsoleEachBandDrawsItsBarAndOnlyThere)
{
    guitest::ApplicationType console("FIRMWARE");
    ASSERT_TRUE(openModule());
    ASSERT_EQ(1, editor->backgroundMode());
    EXPECT_TRUE(editor->isAnalyserShown());
    setBands(120);
    tick();
    const QImage analyser = picture();
    EXPECT_TRUE(module->grab().save(QDir::temp().filePath(QStringLiteral("zq_selch_eq_module_analyser.png"))));
    toMode(0);
    const QImage plain = picture();
    int outside = 0;
    const std::vector<QRect> bars = differences(analyser, plain, outside);
    EXPECT_EQ(0, outside);
    const unsigned height = R::rtaHeight(R::rtaLevel(120, 0), 118);
    ASSERT_EQ(115u, height);  // 157 x 0.7375
    for (unsigned band = 0; band < R::kRtaBands; ++band) {
        EXPECT_EQ(bar(band, height), bars[band]) << band;
    }

    // Levels of 8 pixels or less, and a negative offset taking the levels
    // down to them, draw no bar.
    toMode(1);
    clearBands();
    setBands(74);  // 15 before scaling: 11 pixels
    const QImage low = picture();
    EXPECT_EQ(bar(0, 11), differences(low, plain, outside)[0]);
    clearBands();
    setBands(73);  // 12: 8 pixels
    EXPECT_TRUE(plain == picture());
    clearBands();
    setBands(120);
    (void)gui.set(kOffset, JVariant(-100));
    gui.notify();
    EXPECT_TRUE(plain == picture());
}

TEST_F(SelChEQAnalyser, AMovedLevelIsRedrawnOnTheNextTickUntilTheModeIsLeft)
{
    guitest::ApplicationType console("FIRMWARE");
    ASSERT_TRUE(openModule());
    setBands(100);
    tick();
    PaintLog paints(EqGraphEditor::kModuleLook.foot);
    graph->installEventFilter(&paints);

    // Unchanged levels repaint nothing; a moved one repaints the foot.
    tick();
    EXPECT_EQ(0, paints.covering);
    setBand(4, 125);
    tick();
    EXPECT_EQ(1, paints.covering);
    QImage before = picture();
    toMode(0);
    int outside = 0;
    const std::vector<QRect> bars = differences(before, picture(), outside);
    EXPECT_EQ(bar(4, 118), bars[4]);
    EXPECT_EQ(bar(5, R::rtaHeight(100, 118)), bars[5]);

    // The piano and the plain background: ticks repaint nothing.
    for (int mode : {2, 0}) {
        toMode(mode);
        EXPECT_FALSE(editor->isAnalyserShown());
        paints.covering = 0;
        setBand(6, mode == 2 ? 110 : 115);
        tick();
        EXPECT_EQ(0, paints.covering) << mode;
    }
    // Back on the analyser, the bars move again with the ticks.
    toMode(1);
    tick();
    paints.covering = 0;
    setBand(7, 126);
    tick();
    EXPECT_EQ(1, paints.covering);
    graph->removeEventFilter(&paints);
}

TEST_F(SelChEQAnalyser, TheEditorNeverShowsTheAnalyser)
{
    ASSERT_EQ(TAVRIN::TavrinProductInfo::APP_EDITOR, TAVRIN::TavrinProductInfo::getInstance().applicationType());
    ASSERT_TRUE(openModule());
    setBands(120);
    PaintLog paints(EqGraphEditor::kModuleLook.foot);
    graph->installEventFilter(&paints);
    // It starts in mode 1, which shows the plain background here.
    ASSERT_EQ(1, editor->backgroundMode());
    EXPECT_FALSE(editor->isAnalyserShown());
    tick();
    EXPECT_EQ(0, paints.covering);
    const QImage start = picture();
    std::vector<int> modes;
    for (int press = 0; press < 4; ++press) {
        (void)editor->toggleBackgroundMode();
        modes.push_back(editor->backgroundMode());
    }
    EXPECT_EQ((std::vector<int>{2, 0, 2, 0}), modes);
    QCoreApplication::processEvents();
    EXPECT_TRUE(start == picture());
    graph->removeEventFilter(&paints);
}
