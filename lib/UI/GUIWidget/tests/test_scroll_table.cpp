// Scroll area drags, flicks, momentum and snap with a fake clock; tables of
// cells through their call-back.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "WidgetEvents.h"

#include <QPaintEvent>
#include <QPointer>
#include <QSignalSpy>

#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PAScrollArea.h"
#include "UI/GUIWidget/PATable.h"

using guitest::mouse;
using namespace UIWidgets;

// A view of 100 by 50 pixels over content 1000 wide, so offsets run from 0 to 900 in grid steps of
// 100. The tests send mouse events to the area and move the fake clock by hand, which makes speeds
// exact.
class ScrollTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        area.resize(100, 50);
        content = new PAWidget(nullptr);
        content->resize(1000, 50);
        (void)area.setContentWidget(content);
        area.setGridSize(100);
        // With no adjusting time the tests can read the snapped offset directly after the release.
        area.setAdjustDuration(0);
    }
    // Press, moves of `step` pixels every `ms`, release.
    void gesture(int from, int step, int moves, unsigned ms)
    {
        (void)mouse(area, QEvent::MouseButtonPress, QPoint(from, 10));
        int x = from;
        // The clock moves before each event, so the speed is step / ms: -50 every 10 ms gives 200
        // pixels in 40 ms. The release comes at the time and place of the last move.
        for (int i = 0; i < moves; ++i) {
            clock.advance(ms);
            x += step;
            (void)mouse(area, QEvent::MouseMove, QPoint(x, 10));
        }
        (void)mouse(area, QEvent::MouseButtonRelease, QPoint(x, 10));
    }
    // Members are built in this order and destroyed in reverse. A QWidget needs the application
    // object to exist first, so appFirst has to stay ahead of the area.
    guitest::AppFirst appFirst;
    guitest::FakeClock clock;
    PAScrollArea area{nullptr};
    PAWidget* content = nullptr;
};

TEST_F(ScrollTest, OffsetsAreClampedToTheContent)
{
    area.setOffsetValue(-20);
    EXPECT_EQ(0, area.offsetValue());
    area.setOffsetValue(5000);
    EXPECT_EQ(900, area.offsetValue());
    EXPECT_EQ(-900, content->x());
    // Content narrower than the view leaves no range, so 30 is pulled back to 0.
    content->resize(60, 50);
    area.setOffsetValue(30);
    EXPECT_EQ(0, area.offsetValue());
    area.setScrollDisabled(true);
    content->resize(1000, 50);
    area.setOffsetValue(30);
    EXPECT_EQ(0, area.offsetValue());
}

// Dragging left raises the offset. A flick counts as one step however far it went, while a slow
// drag goes by distance: 260 is 40 from 300 and 60 from 200.
TEST_F(ScrollTest, QuickFlickMovesExactlyOneStepSlowDragSnapsToTheNearest)
{
    gesture(90, -50, 4, 10); // 200 pixels in 40 ms: one step only
    EXPECT_EQ(100, area.offsetValue());
    EXPECT_EQ(1, area.gridIndex());
    clock.advance(1000);
    gesture(90, -10, 16, 100); // slow: 160 from 100 gives 260, nearest step 300
    EXPECT_EQ(300, area.offsetValue());
    gesture(50, 10, 4, 200); // 40 back: 260, snaps to 300
    EXPECT_EQ(300, area.offsetValue());
}

TEST_F(ScrollTest, MomentumDecaysByATenthAndSnapsWhenItStops)
{
    area.setEnableMomentum(true);
    area.setGridSize(0);
    // 40 pixels over the last 100 ms of the three kept points: 20 per 50 ms.
    (void)mouse(area, QEvent::MouseButtonPress, QPoint(90, 10));
    clock.advance(50);
    (void)mouse(area, QEvent::MouseMove, QPoint(70, 10));
    clock.advance(50);
    (void)mouse(area, QEvent::MouseMove, QPoint(50, 10));
    (void)mouse(area, QEvent::MouseButtonRelease, QPoint(50, 10));
    EXPECT_FLOAT_EQ(-20.0f, area.velocity());
    ASSERT_TRUE(area.isMomentumRunning());
    int steps = 0;
    int offset = area.offsetValue();
    std::vector<int> moved;
    // The bound of 100 makes a momentum that never stops fail the check on steps below, not hang
    // the test.
    while (area.isMomentumRunning() && steps < 100) {
        area.momentumStep();
        moved.push_back(area.offsetValue() - offset);
        offset = area.offsetValue();
        ++steps;
    }
    ASSERT_GE(moved.size(), 3u);
    EXPECT_EQ(20, moved[0]);
    EXPECT_EQ(18, moved[1]);
    EXPECT_EQ(16, moved[2]);
    EXPECT_EQ(0.0f, area.velocity());
    // 20 * 0.9^29 is about 0.94, so the speed is under one pixel well before 40 steps. All steps
    // together stay under 200 pixels, too few to reach the end at 900.
    EXPECT_LT(steps, 40);
}

TEST_F(ScrollTest, NoGridReleaseAnimatesToWhereItIs)
{
    area.setGridSize(0);
    area.setAdjustDuration(300);
    area.setOffsetValue(123);
    QSignalSpy started(&area, &PAScrollArea::animationStarted);
    QSignalSpy finished(&area, &PAScrollArea::animationFinished);
    clock.advance(1000);
    (void)mouse(area, QEvent::MouseButtonPress, QPoint(50, 10));
    // The press is held for 600 ms without a move, so the target equals the present offset; the
    // animation must still report its start and its finish once each.
    clock.advance(600);
    (void)mouse(area, QEvent::MouseButtonRelease, QPoint(50, 10));
    EXPECT_EQ(1, started.count());
    EXPECT_EQ(1, finished.count());
    EXPECT_EQ(123, area.offsetValue());
    area.stopAnimation(false);
}

TEST_F(ScrollTest, EncoderMovesByGridSteps)
{
    HUIEncoderEvent forward(PanelId(2, 0, 8, 0, 0), 1, 1, false);
    EXPECT_TRUE(QApplication::sendEvent(&area, &forward));
    EXPECT_EQ(100, area.offsetValue());
    HUIEncoderEvent back(PanelId(2, 0, 8, 0, 0), 0, 1, false);
    (void)QApplication::sendEvent(&area, &back);
    (void)QApplication::sendEvent(&area, &back);
    EXPECT_EQ(0, area.offsetValue());
    EXPECT_EQ(1u, PAScrollArea::acceleration(100, 1));
    EXPECT_EQ(10u, PAScrollArea::acceleration(100, 10));
    EXPECT_EQ(1u, PAScrollArea::acceleration(10, 10));
}

namespace {

// Hands out cells of 80 by 40 and counts the calls, so tests can tell kept cells from newly made
// ones.
class Cells : public PATable::ICallBack {
public:
    bool enableCellScroll(const PATable*) override { return true; }
    PATableCell* createCell(PATable*, unsigned index, PAWidget* parent) override
    {
        ++created;
        if (index == skip) {
            return nullptr;
        }
        PATableCell* cell = new PATableCell(parent);
        cell->resize(80, 40);
        return cell;
    }
    unsigned modifyCell(PATable*, unsigned, PATableCell*) override
    {
        ++modified;
        return 0;
    }
    unsigned deleteCell(PATable* table, unsigned index, PATableCell* cell) override
    {
        ++deleted;
        return ICallBack::deleteCell(table, index, cell);
    }
    unsigned getCellSize(const PATable*, unsigned) override { return 40; }
    int created = 0, modified = 0, deleted = 0;
    // Past the last index, 999, of the largest table used here, so by default no cell is left out.
    unsigned skip = 1000;
};

} // namespace

TEST(TableTest, CellsAlignSelectAndReload)
{
    guitest::app();
    QWidget host;
    host.resize(80, 100);
    Cells cells;
    PATable table(&host, Qt::Vertical, 5, cells);
    EXPECT_EQ(QSize(80, 100), table.size());
    EXPECT_EQ(QSize(80, 200), table.contentBase().size());
    EXPECT_EQ(3u, table.calcLine(81));
    EXPECT_EQ(120u, table.calcLineOffset(3));
    EXPECT_EQ(QPoint(0, 120), table.tableCell(3)->pos());

    EXPECT_EQ(0u, table.setSelected(3, false));
    // The call with true keeps 3 selected, and the list comes back in index order, not in the
    // order of selection.
    EXPECT_EQ(0u, table.setSelected(1, true));
    EXPECT_EQ(1, table.selected());
    QList<unsigned> all;
    (void)table.selected(all);
    EXPECT_EQ((QList<unsigned>{1, 3}), all);
    EXPECT_EQ(0x80000000u, table.setSelected(5, false));
    EXPECT_EQ(0x80000000u, table.clearSelected(7));
    (void)table.clearSelected();
    EXPECT_EQ(-1, table.selected());

    (void)table.reload(3);
    // Going from 5 to 3 deletes two and keeps three; going on to 6 makes only three more, 5 + 3 =
    // 8 in all.
    EXPECT_EQ(2, cells.deleted);
    EXPECT_EQ(3u, table.cellCount());
    (void)table.reload(6);
    EXPECT_EQ(8, cells.created);
    EXPECT_EQ(6u, table.cellCount());
    EXPECT_EQ(QSize(80, 240), table.contentBase().size());
}

TEST(TableTest, AReloadKeepsTheOffsetWithinTheNewContent)
{
    guitest::app();
    QWidget host;
    host.resize(80, 100);
    Cells cells;
    // Scrolled to the end of 1000 rows of 40 in a view of 100, then reloaded.
    const struct {
        // The expected offset is rows * 40 - 100, but not below 0: 3 rows give 20. The last case
        // ends as 1000 rows do, so a huge count must neither overflow nor be taken literally.
        unsigned rows;
        int offset;
    } cases[] = {{2, 0}, {3, 20}, {5, 100}, {1000, 39900}, {0xFFFFFFFFu, 39900}};
    for (const auto& c : cases) {
        PATable table(&host, Qt::Vertical, 1000, cells);
        table.setOffsetValue(1000 * 40);
        ASSERT_EQ(39900, table.offsetValue());
        (void)table.reload(c.rows);
        EXPECT_EQ(c.offset, table.offsetValue()) << c.rows;
        EXPECT_EQ(-c.offset, table.contentBase().y()) << c.rows;
        const PATableCell* last = table.tableCell(table.cellCount() - 1);
        ASSERT_NE(nullptr, last) << c.rows;
        // Mapped to the table, the scroll offset is included: with 3 rows the last starts at 80 -
        // 20 = 60 and ends exactly at the view's 100.
        const QRect shown(last->mapTo(&table, QPoint(0, 0)), last->size());
        EXPECT_TRUE(table.rect().contains(shown)) << c.rows << ": the last row is in view";
    }
}

TEST(TableTest, EncoderSelectsAndKeepsTheSelectionInView)
{
    guitest::app();
    QWidget host;
    host.resize(80, 100);
    Cells cells;
    PATable table(&host, Qt::Vertical, 10, cells);
    HUIEncoderEvent other(PanelId(2, 0, 12, 0, 0), 1, 1, false);
    EXPECT_EQ(-1, table.selected());
    HUIEncoderEvent down(PanelId(2, 0, PATable::EncoderCategory, 0, 0), 1, 1, false);
    (void)QApplication::sendEvent(&table, &down);
    EXPECT_EQ(2, table.selected()); // from the last fully shown line
    for (int i = 0; i < 3; ++i) {
        (void)QApplication::sendEvent(&table, &down);
    }
    EXPECT_EQ(5, table.selected());
    EXPECT_EQ(140, table.offsetValue()); // cell 5 ends at 240, view is 100 long
    (void)QApplication::sendEvent(&table, &other);
    EXPECT_EQ(5, table.selected());

    // A missing cell still takes its room.
    Cells gappy;
    gappy.skip = 1;
    PATable holes(&host, Qt::Horizontal, 3, gappy);
    EXPECT_EQ(2u, holes.cellCount());
    EXPECT_EQ(QSize(120, 40), holes.contentBase().size());
}

namespace {

// The places a widget is asked to paint.
class PaintedHost : public QWidget {
public:
    QRegion painted;

protected:
    void paintEvent(QPaintEvent* event) override { painted += event->region(); }
};

} // namespace

// A table deleted while shown: its content and cells go with it, the focus
// leaves them, and the place it held is painted again.
TEST(TableTest, DeletedWhileShownTakesItsCellsAndFocusAndIsPaintedOver)
{
    guitest::app();
    PaintedHost host;
    host.resize(200, 100);
    Cells cells;
    auto* table = new PATable(&host, Qt::Horizontal, 3, cells);
    table->setGeometry(10, 10, 120, 40);
    // A QPointer turns null when its object is destroyed, so content and cells can still be
    // checked after the delete.
    QPointer<PAWidget> content(&table->contentBase());
    QList<QPointer<PATableCell>> made;
    for (unsigned i = 0; i < table->cellCount(); ++i) {
        made.append(table->tableCell(i));
    }
    host.show();
    // The first painting has to be over before painted is cleared, or it would count as the
    // repaint.
    QCoreApplication::processEvents();
    made[1]->setFocusPolicy(Qt::StrongFocus);
    host.activateWindow();
    made[1]->setFocus();
    ASSERT_TRUE(made[1]->hasFocus());
    host.painted = QRegion();

    delete table;
    // Qt posts the repaint of the freed place, so it arrives only with the event loop.
    QCoreApplication::processEvents();

    EXPECT_TRUE(content.isNull());
    for (const QPointer<PATableCell>& cell : made) {
        EXPECT_TRUE(cell.isNull());
    }
    EXPECT_EQ(0, cells.deleted); // the table's own deletion is not the owner's
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == nullptr || focus == &host);
    EXPECT_TRUE(host.painted.contains(QRect(10, 10, 120, 40)));
    EXPECT_TRUE(host.children().isEmpty());
}
