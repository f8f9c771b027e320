// The scene and library rows: what they show of their item, and their press
// machine, which leaves a press that turns into a scroll to the list.
#include "ViewsTestSupport.h"

#include <QSignalSpy>
#include <QTest>

#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Scene/ItemCacheRecords.h"
#include "TavrinGUI/Scene/Widget_LibraryListCell.h"
#include "TavrinGUI/Scene/Widget_SceneListCell.h"
#include "TavrinGUI/Widget_Label.h"
#include "UI/GUIWidget/PAButton.h"
#include "zqtest/EventWait.h"

using TAVRIN::LibraryItemCache;
using TAVRIN::SceneItemCache;
using TAVRIN::Widget_LibraryListCell;
using TAVRIN::Widget_ListCellBase;
using TAVRIN::Widget_SceneListCell;

namespace {

SceneItemCache scene(const char* number, const char* title, int status)
{
    SceneItemCache item;
    item.number = JVariant(number, 8);
    item.title = JVariant(title, 64);
    item.comment = JVariant("note", 8);
    item.status = status;
    return item;
}

class ListCells : public ::testing::Test {
protected:
    void SetUp() override
    {
        viewtest::app();
        qRegisterMetaType<jsize32_t>("jsize32_t");
    }
    // Sent as they come, so that taps in a row never turn into double clicks.
    static void press(QWidget& w, QPoint at) { send(w, QEvent::MouseButtonPress, at, Qt::LeftButton); }
    static void release(QWidget& w, QPoint at) { send(w, QEvent::MouseButtonRelease, at, Qt::LeftButton); }
    static void send(QWidget& w, QEvent::Type type, QPoint at, Qt::MouseButton button)
    {
        QMouseEvent event(type, at, button, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&w, &event);
    }
    static void moveEvent(QWidget& w, QPoint at)
    {
        QMouseEvent event(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &event);
    }
};

}  // namespace

TEST_F(ListCells, SceneRowShowsItsSlotAndTakesTapsNotScrolls)
{
    SceneItemCache item = scene("A05", "Chorus", 2);
    Widget_SceneListCell cell(nullptr, 5, &item);
    EXPECT_EQ(QSize(770, 46), cell.size());
    EXPECT_STREQ("A05", cell.itemCacheNumber().toString());
    EXPECT_STREQ("note", cell.itemCacheComment().toString());
    TAVRIN::Widget_Label* title = cell.findChild<TAVRIN::Widget_Label*>("Title");
    ASSERT_NE(nullptr, title);
    EXPECT_EQ("Chorus", title->title());
    EXPECT_EQ(12u, title->titleFontId());

    // Selection restyles once and lives in the item.
    cell.setSelected(true);
    EXPECT_TRUE(item.isSelected());
    EXPECT_EQ(13u, title->titleFontId());
    EXPECT_EQ(QColor("#FFFFFF"), cell.textColor());
    cell.setSelected(false);
    EXPECT_EQ(QColor("#808080"), cell.textColor());

    QSignalSpy pressed(&cell, &Widget_ListCellBase::pressed);
    QSignalSpy released(&cell, &Widget_ListCellBase::released);
    QSignalSpy lock(&cell, &Widget_SceneListCell::toggledLock);
    // A quick tap: pressed and released on release.
    press(cell, QPoint(100, 20));
    EXPECT_EQ(Widget_ListCellBase::PRESS_WAITING, cell.pressState());
    EXPECT_EQ(0, pressed.count());
    release(cell, QPoint(100, 20));
    EXPECT_EQ(1, pressed.count());
    EXPECT_EQ(1, released.count());
    EXPECT_EQ(0, lock.count());
    EXPECT_EQ(Widget_ListCellBase::PRESS_IDLE, cell.pressState());
    // A tap on the lock toggles it before the release.
    press(cell, QPoint(430, 20));
    release(cell, QPoint(430, 20));
    EXPECT_EQ(1, lock.count());

    // A move of exactly 10 keeps waiting; 11 hands the press to the list.
    press(cell, QPoint(100, 20));
    moveEvent(cell, QPoint(106, 24));
    EXPECT_EQ(Widget_ListCellBase::PRESS_WAITING, cell.pressState());
    moveEvent(cell, QPoint(107, 24));
    EXPECT_EQ(Widget_ListCellBase::PRESS_SCROLLING, cell.pressState());
    release(cell, QPoint(107, 24));
    EXPECT_EQ(2, pressed.count());
    EXPECT_EQ(2, released.count());

    // Held past the wait time, the press counts at once; without a wait
    // it counts on the press.
    press(cell, QPoint(100, 20));
    ASSERT_TRUE(viewtest::waitFor([&] { return pressed.count() == 3; }));
    EXPECT_EQ(Widget_ListCellBase::PRESS_PRESSED, cell.pressState());
    release(cell, QPoint(100, 20));
    (void)cell.setScrollWaitTime(Widget_ListCellBase::ScrollDisable);
    press(cell, QPoint(100, 20));
    EXPECT_EQ(4, pressed.count());
    release(cell, QPoint(100, 20));

    // Without a scene the row shows nothing and keeps its own selection.
    Widget_SceneListCell empty(nullptr, 0, nullptr);
    EXPECT_STREQ("", empty.itemCacheNumber().toString());
    empty.setSelected(true);
    EXPECT_TRUE(empty.isSelected());
    EXPECT_FALSE(empty.itemCacheLastScene());
}

TEST_F(ListCells, LibraryRowRatesLocksAndDragsOnlyInTheEditor)
{
    LibraryItemCache item;
    item.title = JVariant("Kick", 8);
    item.category = LibraryItemCache::CATEGORY_DRUMS;
    item.icon = JVariant("Kick", 8);
    item.color = JVariant("Red", 8);
    item.rating = LibraryItemCache::RATING_MID;
    Widget_LibraryListCell cell(nullptr, 3, &item);
    ASSERT_NE(nullptr, cell.chID());
    EXPECT_EQ("Drums", cell.chID()->category());
    UIWidgets::PABase* conflict = cell.findChild<UIWidgets::PABase*>("Conflict");
    ASSERT_NE(nullptr, conflict);
    (void)cell.setConflict(true);
    EXPECT_TRUE(cell.conflict());
    EXPECT_FALSE(conflict->isVisibleTo(&cell));

    QSignalSpy rating(&cell, &Widget_LibraryListCell::toggledRating);
    QSignalSpy drag(&cell, &Widget_LibraryListCell::startDrag);
    (void)cell.setScrollWaitTime(0);
    press(cell, QPoint(420, 20));
    release(cell, QPoint(420, 20));
    EXPECT_EQ(1, rating.count());

    // In the editor a row held for the drag time drags on each move;
    // elsewhere it never does.
    const bool editor =
        TAVRIN::TavrinProductInfo::getInstance().applicationType() == TAVRIN::TavrinProductInfo::APP_EDITOR;
    press(cell, QPoint(100, 20));
    ASSERT_TRUE(zqtest::waitForTimerEnd(&cell, QApplication::startDragTime()));
    moveEvent(cell, QPoint(150, 20));
    moveEvent(cell, QPoint(160, 20));
    release(cell, QPoint(160, 20));
    EXPECT_EQ(editor ? 2 : 0, drag.count());
    // A quick tap never drags.
    press(cell, QPoint(100, 20));
    moveEvent(cell, QPoint(150, 20));
    release(cell, QPoint(150, 20));
    EXPECT_EQ(editor ? 2 : 0, drag.count());

    Widget_LibraryListCell none(nullptr, 0, nullptr);
    EXPECT_EQ("----", none.chID()->category());
    EXPECT_STREQ("", none.itemCacheTitle().toString());
}
