// The module types of a channel, the module thumbnail base (frames and their
// pulse, the picture cache, meter-only repaints, the open request), the
// parameter label and the panel LED accessor, on the tests' console GUI.
#include "GuiConsole.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimeLine>

#include <memory>
#include <set>

#include "Expression/DefaultExpression.h"
#include "TavrinGUI/Common/SelChModuleTypes.h"
#include "TavrinGUI/Common/Widget_AbstractModuleThumb.h"
#include "TavrinGUI/Common/Widget_ParameterLabel.h"
#include "TavrinHUI/TavrinHUILEDAccessor.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUISystem/ViewInfo.h"

using TAVRIN::SelChModuleTypes;
using TAVRIN::TavrinChInfo;
using TAVRIN::Widget_AbstractModuleThumb;

namespace {

// Expected wherever no module type applies: for a place index equal to the count, and as the
// fallback of channels that have nothing to show, such as categories 11 and -1 below.
const unsigned int kNone = TAVRIN::MODULE_TYPE_NONE;

// A thumbnail painting its body in one colour and a meter in a corner
// rectangle, counting both.
class TestThumb : public Widget_AbstractModuleThumb {
public:
    // At 97 by 89 the meter rectangle (x 70 to 89, y 60 to 79) fits inside, and the points the
    // tests sample, such as (2, 44), (48, 44) and (40, 40), lie clear of it, so the green never
    // mixes with the colours compared.
    explicit TestThumb(QWidget* parent) : Widget_AbstractModuleThumb(parent, 7) { resize(97, 89); }
    // Equality is asked for, not overlap: a region larger than the meter also needs its body
    // painted, and a meter-only repaint would leave that part stale.
    bool isExactMatchMeter(const QRegion& region) const override { return region == QRegion(meter); }
    unsigned int updateMeter() override
    {
        // Queues a paint of the meter rectangle alone, so the region that arrives can match
        // isExactMatchMeter() unless Qt merges it with other pending updates.
        update(meter);
        return 0;
    }
    unsigned int paintMeter(QPainter& painter) const override
    {
        // The counters are mutable because both paint methods are const.
        ++meterPaints;
        painter.fillRect(meter, Qt::green);
        return 0;
    }
    unsigned int paintBody(QPainter& painter) const override
    {
        ++bodyPaints;
        painter.fillRect(rect(), body);
        return 0;
    }
    // render() runs the paint code at once, without the event loop, so a test sees the current
    // state and each call also moves the paint counters. The black fill matters because a new
    // QImage holds undefined pixels.
    QImage picture()
    {
        QImage image(size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        render(&image);
        return image;
    }
    QRect meter{70, 60, 20, 20};
    // A plain member: writing it neither asks for a repaint nor marks the cache dirty, which the
    // cache test uses to get a stale picture.
    QColor body{Qt::darkGray};
    mutable int bodyPaints = 0;
    mutable int meterPaints = 0;
};

// A new thumbnail is built for each test, but the GUI comes from Gui::get() and is not rebuilt
// here, so parameter values and hub records from one test can still be there in the next.
class ModuleThumb : public ::testing::Test {
protected:
    void SetUp() override
    {
        base.reset(new UIWidgets::PAWidget(gui.root()));
        base->resize(400, 300);
        base->show();
        thumb = new TestThumb(base.get());
        thumb->setFocusPolicy(Qt::ClickFocus);
        thumb->show();
        // Delivers the show and first paint events now, so that they don't fall into a test's
        // paint counts later.
        QCoreApplication::processEvents();
    }
    // The thumbnail is a child of base and is deleted with it, so it must not be deleted
    // separately.
    void TearDown() override { base.reset(); }
    // The left side of the frame, half way down.
    QColor frameColour() { return thumb->picture().pixelColor(2, 44); }

    guitest::Gui& gui = guitest::Gui::get();
    std::unique_ptr<UIWidgets::PAWidget> base;
    TestThumb* thumb = nullptr;
};

}  // namespace

TEST(ModuleTypes, WhatEachChannelCategoryShowsAndFallsBackTo)
{
    // The sets hold module type values, not place indices; the test turns indices into types with
    // moduleOf() before comparing.
    struct Case {
        int category;
        int id;
        std::set<unsigned int> modules;  // of the page's five module widgets
        std::set<unsigned int> thumbs;   // of its three thumbnails
        unsigned int fallback;
    };
    // The rows with id 7 and 8 differ only in type 19, so the id counts as well as the category.
    // Category 7 shows nothing in these places and yet falls back to type 1, so a fallback need
    // not be in either set.
    const Case cases[] = {
        {3, 0, {0, 3, 6, 7}, {19, 21}, 0},
        {3, 7, {0, 3, 6, 7}, {19, 21}, 0},
        {3, 8, {0, 3, 6, 7}, {21}, 0},  // the automixer takes the first eight inputs only
        {4, 0, {0, 3}, {21}, 0},
        {5, 1, {0, 3}, {18, 21}, 0},
        {6, 0, {3}, {21}, 3},
        {7, 0, {}, {}, 1},
        {8, 0, {3, 7}, {}, 3},
        {9, 0, {3, 4, 7}, {21}, 3},
        {10, 0, {3, 7}, {21}, 3},
        {11, 0, {}, {}, kNone},
        {12, 0, {3, 7}, {21}, 3},
        {13, 0, {3, 4, 7}, {21}, 3},
        {14, 0, {3}, {18, 21}, 3},
        {-1, -1, {}, {}, kNone},
    };
    for (const Case& c : cases) {
        const TavrinChInfo channel(c.category, c.id, false);
        std::set<unsigned int> modules, thumbs;
        // The cast chooses which table of places moduleOf() reads: the same index i stands for a
        // page module in this loop and for a thumbnail in the next.
        for (unsigned int i = 0; i < TAVRIN::MODULE_SELCH_NUM; ++i) {
            const unsigned int type = SelChModuleTypes::moduleOf(static_cast<TAVRIN::MODULE_SELCH_TYPE>(i));
            if (SelChModuleTypes::hasModule(channel, type)) {
                // Being a set, this ignores the order of places and would hide two places that map
                // to one type.
                modules.insert(type);
            }
        }
        for (unsigned int i = 0; i < TAVRIN::MODULE_THUMB_NUM; ++i) {
            const unsigned int type = SelChModuleTypes::moduleOf(static_cast<TAVRIN::MODULE_THUMB_TYPE>(i));
            if (SelChModuleTypes::hasModule(channel, type)) {
                thumbs.insert(type);
            }
        }
        // A failed EXPECT doesn't stop the loop, so the message carries category and id, for
        // example 3/8, to tell the rows apart.
        EXPECT_EQ(c.modules, modules) << c.category << "/" << c.id;
        EXPECT_EQ(c.thumbs, thumbs) << c.category << "/" << c.id;
        EXPECT_EQ(c.fallback, SelChModuleTypes::firstAvailable(channel)) << c.category << "/" << c.id;
        // 20 is no module, and types past the places do not exist.
        EXPECT_FALSE(SelChModuleTypes::hasModule(channel, 20));
        EXPECT_FALSE(SelChModuleTypes::hasModule(channel, 22));
    }
    // The count is the first index past the last place, so it must give no type rather than read
    // beyond the table.
    EXPECT_EQ(kNone, SelChModuleTypes::moduleOf(TAVRIN::MODULE_SELCH_NUM));
    EXPECT_EQ(kNone, SelChModuleTypes::moduleOf(TAVRIN::MODULE_THUMB_NUM));
    // The module word decides types 0 to 18: the send-from module of buses.
    EXPECT_TRUE(SelChModuleTypes::hasModule(TavrinChInfo(9, 0, false), TAVRIN::MODULE_TYPE_SEND_FROM));
    EXPECT_FALSE(SelChModuleTypes::hasModule(TavrinChInfo(3, 0, false), TAVRIN::MODULE_TYPE_SEND_FROM));
}

// The frame is detected by comparing a pixel on the left edge with one at the centre: equal
// colours mean that no frame was drawn. The steps build on each other, from plain to selected to
// focused, and the selection stays on to the end.
TEST_F(ModuleThumb, NoFrameWithoutFocusOrSelectionAndFocusWinsOverSelection)
{
    const QColor body = thumb->picture().pixelColor(48, 44);
    EXPECT_EQ(body, frameColour());
    ASSERT_EQ(0u, thumb->setSelected(true));
    // No events run between the selection and this picture, so the pulse is still at its start and
    // the frame is drawn at full strength.
    const QColor selected = frameColour();
    EXPECT_NE(body, selected);
    thumb->setFocus();
    // Qt gives focus only within an active window. Without this check a refused focus would show
    // up below as a puzzling colour mismatch.
    ASSERT_TRUE(thumb->hasFocus());
    const QColor focused = frameColour();
    EXPECT_NE(selected, focused);
    EXPECT_NE(body, focused);
    // The images differ in colour: orange for the selection, blue for focus.
    EXPECT_GT(selected.red(), selected.blue());
    EXPECT_GT(focused.blue(), focused.red());
    // In channel-view mode the container paints the frames.
    int focusFrames = 0, selectFrames = 0;
    QObject::connect(thumb, &Widget_AbstractModuleThumb::paintFocusFrameEvent,
                     [&](Widget_AbstractModuleThumb&, QPainter&) { ++focusFrames; });
    QObject::connect(thumb, &Widget_AbstractModuleThumb::paintSelectFrameEvent,
                     [&](Widget_AbstractModuleThumb&, QPainter&) { ++selectFrames; });
    ASSERT_EQ(0u, thumb->setThumbnailType(Widget_AbstractModuleThumb::THUMBNAIL_CH_VIEW));
    // Nothing connected here draws a frame, so the edge keeps the body colour. The exact count of
    // one holds because picture() paints once and no events are processed in between, which could
    // add further paints.
    EXPECT_EQ(body, frameColour());
    EXPECT_EQ(1, focusFrames);
    thumb->clearFocus();
    EXPECT_EQ(body, frameColour());
    // The selection has been on all along, but its signal comes only now that focus is gone: one
    // emission over both pictures shows that focus suppressed it in the first.
    EXPECT_EQ(1, selectFrames);
}

TEST_F(ModuleThumb, SelectionPulsesFromFullOpacityAndARepeatedSelectDoesNotRestart)
{
    EXPECT_DOUBLE_EQ(1.0, thumb->frameOpacity());
    EXPECT_FALSE(thumb->isBlinking());
    ASSERT_EQ(0u, thumb->setSelected(true));
    EXPECT_TRUE(thumb->isBlinking());
    // The pulse's time line, made when the thumbnail first blinks.
    QTimeLine* line = thumb->findChild<QTimeLine*>();
    ASSERT_NE(nullptr, line);
    // Setting the time by hand moves the pulse without waiting. The opacity is 0.3 + 0.7 * (1 -
    // value): the value 1 at 1000 ms gives 0.3, and 0.5 at 500 ms gives 0.65.
    line->setCurrentTime(1000);  // the top of the sine: the faintest frame
    EXPECT_NEAR(0.3, thumb->frameOpacity(), 1e-6);
    line->setCurrentTime(500);
    EXPECT_NEAR(0.65, thumb->frameOpacity(), 1e-6);
    line->setCurrentTime(20);  // close to full: shown full
    // The sine has barely left 0 at 20 ms, so the formula alone would give about 0.999; the exact
    // 1.0 comes from snapping to full near the top.
    EXPECT_DOUBLE_EQ(1.0, thumb->frameOpacity());
    line->setCurrentTime(700);
    ASSERT_EQ(0u, thumb->setSelected(true));
    // The time line advances on timer events and none are processed here, so exactly 700 means it
    // was left alone, while a restart would have put it back to 0.
    EXPECT_EQ(700, line->currentTime());
    ASSERT_EQ(0u, thumb->setSelected(false));
    EXPECT_FALSE(thumb->isBlinking());
    // Deselecting rewinds the pulse, so the next selection starts from full opacity again.
    EXPECT_EQ(0, line->currentTime());
    EXPECT_DOUBLE_EQ(1.0, thumb->frameOpacity());
}

TEST_F(ModuleThumb, BlinkTicksRepaintOnlyWhileBlinkingIsOn)
{
    ASSERT_EQ(0u, thumb->setSelected(true));
    QTimeLine* line = thumb->findChild<QTimeLine*>();
    // Flushes the repaint that the selection asked for, so the count below grows only through the
    // pulse.
    QCoreApplication::processEvents();
    const int before = thumb->bodyPaints;
    line->setCurrentTime(300);
    QCoreApplication::processEvents();
    EXPECT_GT(thumb->bodyPaints, before);
    ASSERT_EQ(0u, thumb->setEnableBlink(false));
    // Read before events are processed, so a repaint requested by the switch itself would also
    // break the equality below.
    const int quiet = thumb->bodyPaints;
    line->setCurrentTime(600);
    QCoreApplication::processEvents();
    EXPECT_EQ(quiet, thumb->bodyPaints);
    // The phase still moves with blinking off; only the repaints stop. The expected value is
    // computed from currentValue() because processing events may have carried the line past 600
    // ms.
    EXPECT_NEAR(0.3 + 0.7 * (1.0 - line->currentValue()), thumb->frameOpacity(), 1e-6);
}

TEST_F(ModuleThumb, CacheFollowsTheSizeAndIsRedrawnOnlyWhenDirty)
{
    // Without a cache there is nothing to refresh, and the call reports failure: 0 means success,
    // the top bit means failure.
    EXPECT_EQ(0x80000000u, thumb->refreshCache());
    ASSERT_EQ(0u, thumb->setEnableCache(true));
    ASSERT_TRUE(thumb->hasCache());
    EXPECT_EQ(QSize(97, 89), thumb->cache()->size());
    EXPECT_TRUE(thumb->isCacheDirty());
    // A container sizing the thumbnail after its cache was switched on.
    thumb->resize(97, 120);
    ASSERT_TRUE(thumb->hasCache());
    // Resizing a visible widget delivers its resize event at once, so the cache already has the
    // new size here without processing events.
    EXPECT_EQ(QSize(97, 120), thumb->cache()->size());
    thumb->body = Qt::blue;
    // The point (40, 110) lies below the former height of 89, so it turns blue only if the
    // enlarged cache was redrawn to its full height.
    EXPECT_EQ(QColor(Qt::blue), thumb->picture().pixelColor(40, 110));
    EXPECT_FALSE(thumb->isCacheDirty());
    const int painted = thumb->bodyPaints;
    (void)thumb->picture();
    EXPECT_EQ(painted, thumb->bodyPaints);  // drawn from the picture
    // A stale picture until the cache is refreshed.
    thumb->body = Qt::red;
    // Still blue, because only the member changed and the cache counts as clean.
    EXPECT_EQ(QColor(Qt::blue), thumb->picture().pixelColor(40, 40));
    ASSERT_EQ(0u, thumb->refreshCache());
    EXPECT_EQ(QColor(Qt::red), thumb->picture().pixelColor(40, 40));
    // The channel view never draws the cache.
    ASSERT_EQ(0u, thumb->setThumbnailType(Widget_AbstractModuleThumb::THUMBNAIL_CH_VIEW));
    thumb->body = Qt::yellow;
    // The cache holds red by now, so yellow can only come from painting the body directly.
    EXPECT_EQ(QColor(Qt::yellow), thumb->picture().pixelColor(40, 40));
    ASSERT_EQ(0u, thumb->setEnableCache(false));
    EXPECT_FALSE(thumb->hasCache());
}

TEST_F(ModuleThumb, AMeterRepaintDrawsOnlyTheMeter)
{
    QCoreApplication::processEvents();
    const int bodies = thumb->bodyPaints;
    const int meters = thumb->meterPaints;
    // Sent directly, the event carries exactly this region, where update() could be merged with
    // other pending repaints.
    QPaintEvent meterOnly(thumb->meter);
    QCoreApplication::sendEvent(thumb, &meterOnly);
    EXPECT_EQ(bodies, thumb->bodyPaints);
    EXPECT_EQ(meters + 1, thumb->meterPaints);
    QPaintEvent all(thumb->rect());
    QCoreApplication::sendEvent(thumb, &all);
    EXPECT_EQ(bodies + 1, thumb->bodyPaints);
    // One meter paint from each of the two events: a full repaint draws the body and the meter.
    EXPECT_EQ(meters + 2, thumb->meterPaints);
}

TEST_F(ModuleThumb, ValueChangesKeepTheThumbnailShownAndFocused)
{
    thumb->setFocus();
    ASSERT_TRUE(thumb->hasFocus());
    ASSERT_EQ(0u, thumb->setEnableCache(true));
    (void)thumb->picture();
    ASSERT_FALSE(thumb->isCacheDirty());
    // Qt moves focus away from a widget that is hidden, so forcing a redraw by hiding and showing
    // the thumbnail would fail the focus check below.
    ASSERT_EQ(0u, thumb->substituteUpdate());
    QCoreApplication::processEvents();
    EXPECT_TRUE(thumb->isVisible());
    EXPECT_TRUE(thumb->hasFocus());
    // A bound parameter's change redraws the picture in the same way.
    thumb->setParameterName("/Mixing/InputChannel:0/Fader:0/On:0", 0, true);
    (void)thumb->picture();
    const int painted = thumb->bodyPaints;
    (void)gui.set("/Mixing/InputChannel:0/Fader:0/On:0", JVariant(0));
    gui.notify();
    (void)thumb->picture();
    // With a clean cache picture() would not call paintBody() at all, so a higher count shows that
    // the parameter change made the cache dirty.
    EXPECT_GT(thumb->bodyPaints, painted);
    EXPECT_TRUE(thumb->hasFocus());
    EXPECT_TRUE(thumb->isVisible());
    (void)gui.set("/Mixing/InputChannel:0/Fader:0/On:0", JVariant(1));
    gui.notify();
    ASSERT_EQ(0u, thumb->clearFocusWithChildren());
    EXPECT_FALSE(thumb->hasFocus());
}

TEST_F(ModuleThumb, OpenRequestNeedsAViewNameAndCarriesTheOverviewScroll)
{
    // The hub keeps its records across tests, so earlier openings must go before the size is
    // checked.
    gui.hub.opened.clear();
    EXPECT_EQ(0x80000000u, thumb->openView());
    EXPECT_TRUE(gui.hub.opened.empty());

    // The page continues the overview's channel-bar scroll.
    if (gui.hub.viewHolder("View_Overview") == nullptr) {
        ASSERT_EQ(0u, gui.hub.addViewHolder(new UIWidgets::ViewHolder(&gui.hub, "LayerMain", "View_Overview", true)));
    }
    gui.hub.viewHolder("View_Overview")->viewInfo().setViewMemory("_ChBarScroll", 120);
    QMap<QString, QVariant> options;
    options.insert("_Option", 5);
    ASSERT_EQ(0u, thumb->setOpenViewOption(options));
    ASSERT_EQ(0u, thumb->setOpenViewName("View_SelChDelay"));
    EXPECT_EQ(0u, thumb->openView());
    // Asserted because the next lines read element 0.
    ASSERT_EQ(1u, gui.hub.opened.size());
    EXPECT_EQ(QString("View_SelChDelay"), gui.hub.opened[0].first);
    EXPECT_EQ(5, gui.hub.opened[0].second.value("_Option").toInt());
    // The 120 stored under "_ChBarScroll" in the overview's memory arrives as "_ScrollVertical",
    // next to the caller's own "_Option".
    EXPECT_EQ(120, gui.hub.opened[0].second.value("_ScrollVertical").toInt());
    QCoreApplication::processEvents();
}

TEST_F(ModuleThumb, ParameterLabelFillsItsOwnChannelAndDimsWithoutModel)
{
    // Declared on the stack with a parent: it is destroyed at the end of the test, which takes it
    // out of base before TearDown() deletes base's children.
    TAVRIN::Widget_ParameterLabel label(base.get());
    label.resize(TAVRIN::Widget_ParameterLabel::widgetSize());
    label.setTitle("THRE");
    label.setParameterName("#SEL_CH/Comp:0/Bank:0/Compressor:0/Threshold:0", 0, true);
    label.show();
    // "#SEL_CH" stands for no channel until setChInfo() is called, so nothing is bound and the
    // label draws dimmed.
    EXPECT_EQ(nullptr, label.modelData(0));
    QImage dim(label.size(), QImage::Format_ARGB32);
    dim.fill(Qt::black);
    // Drawing without the window background leaves the black fill in place, so the brightness
    // measured below comes from the label's own drawing.
    label.render(&dim, QPoint(), QRegion(), QWidget::DrawChildren);
    ASSERT_EQ(0u, label.setChInfo(TavrinChInfo(3, 2, false)));
    ASSERT_NE(nullptr, label.modelData(0));
    EXPECT_EQ(QString("/Mixing/InputChannel:2/Comp:0/Bank:0/Compressor:0/Threshold:0"),
              label.binding(0).resolvedAddress());
    Expression::DefaultExpression expression(45, 315);
    ASSERT_EQ(0u, label.setExpression(&expression, 0, true));
    EXPECT_FALSE(label.valueText().isEmpty());
    QImage lit(label.size(), QImage::Format_ARGB32);
    lit.fill(Qt::black);
    label.render(&lit, QPoint(), QRegion(), QWidget::DrawChildren);
    // The title's brightest pixel is dimmed to about a third without a model.
    auto brightest = [](const QImage& image) {
        // The red channel stands for brightness over the title area, x 2 to 51 and y 3 to 14.
        int best = 0;
        for (int y = 3; y < 15; ++y) {
            for (int x = 2; x < 52; ++x) {
                best = std::max(best, image.pixelColor(x, y).red());
            }
        }
        return best;
    };
    // At a third, a full 255 would drop to 85, and 255 is well above twice that. Two empty
    // pictures would fail, since 0 is not greater than 0.
    EXPECT_GT(brightest(lit), 2 * brightest(dim));
}

TEST(PanelLED, StatesGoToTheConsoleStatusOfTheirLED)
{
    guitest::Gui& gui = guitest::Gui::get();
    using TAVRIN::TavrinHUILEDAccessor;
    EXPECT_EQ(0u, TavrinHUILEDAccessor::setLEDStatus("Shift", 1, 0));
    EXPECT_EQ(1u, gui.getUInt("/ConsoleStatus/PanelLEDState:0/Shift:0"));
    // Starts at a value that was not written to the LED, so the 1 read below must come from the
    // accessor.
    TavrinHUILEDAccessor::panelLEDStatus state = 9;
    EXPECT_EQ(0u, TavrinHUILEDAccessor::getLEDStatus("Shift", state, 0));
    EXPECT_EQ(1u, state);
    EXPECT_EQ(0u, TavrinHUILEDAccessor::setLEDStatus("Shift", 0, 0));
    EXPECT_EQ(0u, gui.getUInt("/ConsoleStatus/PanelLEDState:0/Shift:0"));
    EXPECT_EQ(0u, TavrinHUILEDAccessor::setLEDStatus("Edit", 3, 1));
    EXPECT_EQ(3u, gui.getUInt("/ConsoleStatus/PanelLEDState:0/Edit:1"));
    EXPECT_EQ(0u, TavrinHUILEDAccessor::setLEDStatus("UserDefinedKeyC", 2, 1));
    // The letter becomes the key index counted from A, so C gives 2, and the last argument becomes
    // the bank; for a plain LED such as Edit it is the node's own index.
    EXPECT_EQ(2u, gui.getUInt("/ConsoleStatus/PanelLEDState:0/Bank:1/UserDefinedKey:2"));
    // A key letter past F and an unknown name name no LED: nothing is
    // written (key A keeps its state) and the write answers its failure.
    EXPECT_NE(0u, TavrinHUILEDAccessor::setLEDStatus("UserDefinedKeyG", 2, 0) & 0x80000000u);
    EXPECT_EQ(0u, gui.getUInt("/ConsoleStatus/PanelLEDState:0/Bank:0/UserDefinedKey:0"));
    // Only the top bit is tested, so the check doesn't depend on which failure code is returned.
    EXPECT_NE(0u, TavrinHUILEDAccessor::setLEDStatus("NoSuchLED", 2, 0) & 0x80000000u);
    (void)TavrinHUILEDAccessor::setLEDStatus("Edit", 0, 1);
    (void)TavrinHUILEDAccessor::setLEDStatus("UserDefinedKeyC", 0, 1);
}
