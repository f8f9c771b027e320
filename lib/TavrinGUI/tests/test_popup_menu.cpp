// The pull-down menu: layout and scroll bar, nozzle placement, centring the
// selection, tap, hold, drag and cancel, image titles and its paint.
#include "HubTestSupport.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "TavrinGUI/TavrinView.h"
#include "TavrinGUI/Widget_PopupMenu.h"
#include "TavrinGUI/Widget_PopupMenuCell.h"
#include "TavrinGUI/Widget_ScrollBar.h"
#include "UI/GUIWidget/PALabel.h"

using hubtest::app;
using hubtest::HubFixture;
using TAVRIN::Widget_PopupMenu;
using TAVRIN::Widget_PopupMenuCell;

namespace {

class PopupMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // For the spies on selected(int32_t).
        qRegisterMetaType<int32_t>("int32_t");
        view.resize(800, 480);
        view.show();
    }
    QStringList titles(int count)
    {
        QStringList list;
        for (int i = 0; i < count; ++i) {
            list << QString("Item %1").arg(i);
        }
        return list;
    }
    Widget_PopupMenuCell* cell(Widget_PopupMenu& menu, unsigned int row)
    {
        return static_cast<Widget_PopupMenuCell*>(menu.table()->tableCell(row));
    }
    void send(QWidget* widget, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        (void)QCoreApplication::sendEvent(widget, &event);
    }

    hubtest::AppFirst appFirst;
    UIWidgets::ViewInfo info{"LayerMain", "View_Test"};
    TAVRIN::TavrinView view{info, nullptr};
};

}  // namespace

TEST_F(PopupMenuTest, FittingTitlesNeedNoScrollBar)
{
    EXPECT_EQ(252, Widget_PopupMenu::getHeight(5));
    const QRect rect(100, 50, 226, Widget_PopupMenu::getHeight(5));

    Widget_PopupMenu fits(view, rect, titles(5), -1);
    ASSERT_NE(nullptr, fits.table());
    EXPECT_EQ(rect.adjusted(13, 26, -13, -26), fits.table()->geometry());
    EXPECT_EQ(QSize(200, 40), fits.cellSize());
    EXPECT_EQ(nullptr, fits.findChild<TAVRIN::Widget_ScrollBar*>("ScrollBar"));
    EXPECT_EQ(-1, fits.table()->selected());

    const char* six[] = {"A", "B", "C", "D", "E", "F"};
    Widget_PopupMenu scrolls(view, rect, six, 6, 2);
    EXPECT_EQ(QString("F"), cell(scrolls, 5)->title());
    EXPECT_EQ(2, scrolls.table()->selected());
    auto* bar = scrolls.findChild<TAVRIN::Widget_ScrollBar*>("ScrollBar");
    ASSERT_NE(nullptr, bar);
    const QRect list = scrolls.table()->geometry();
    EXPECT_EQ(QRect(list.right() - 10, list.top(), 5, list.height()), bar->geometry());
    EXPECT_EQ(scrolls.table(), bar->buddy());

    // A panel too narrow for its margins gets no list, and cannot be shown.
    Widget_PopupMenu narrow(view, QRect(0, 0, 26, 200), titles(3), 0);
    EXPECT_EQ(nullptr, narrow.table());
    EXPECT_EQ(0x80000000u, narrow.show(true));
}

TEST_F(PopupMenuTest, NozzlePlacement)
{
    const QRect rect(100, 50, 226, 252);
    Widget_PopupMenu menu(view, rect, titles(5), -1);
    EXPECT_EQ(QPoint(), menu.nozzlePoint());
    EXPECT_EQ(0u, menu.setNozzle(Widget_PopupMenu::NOZZLE_TOP, 30));
    for (int bad : {5, -1}) {
        EXPECT_EQ(0x80000000u, menu.setNozzle(Widget_PopupMenu::NozzleType(bad), 0));
        EXPECT_EQ(Widget_PopupMenu::NOZZLE_TOP, menu.nozzleType());
        EXPECT_EQ(30, menu.nozzlePosition());
    }
    // Images: top and bottom 24 x 13, left and right 13 x 24.
    const struct {
        Widget_PopupMenu::NozzleType type;
        int position;
        QPoint at;
    } cases[] = {
        {Widget_PopupMenu::NOZZLE_TOP, -1, QPoint(100 + (226 - 24) / 2, 51)},
        {Widget_PopupMenu::NOZZLE_TOP, 30, QPoint(130, 51)},
        {Widget_PopupMenu::NOZZLE_BOTTOM, 10, QPoint(110, 50 + 251 - 13)},
        {Widget_PopupMenu::NOZZLE_LEFT, -1, QPoint(101, 50 + (252 - 24) / 2)},
        {Widget_PopupMenu::NOZZLE_RIGHT, 40, QPoint(100 + 225 - 13, 90)},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(0u, menu.setNozzle(c.type, c.position));
        EXPECT_EQ(c.at, menu.nozzlePoint()) << c.type << " " << c.position;
    }
}

TEST_F(PopupMenuTest, ShowCentresTheSelectedRow)
{
    const QRect rect(0, 0, 226, Widget_PopupMenu::getHeight(5));
    Widget_PopupMenu none(view, rect, titles(20), -1);
    none.table()->setOffsetValue(80);
    ASSERT_EQ(0u, none.show(true));
    EXPECT_EQ(80, none.table()->offsetValue());
    EXPECT_TRUE(none.isVisible());

    Widget_PopupMenu menu(view, rect, titles(20), 10);
    ASSERT_EQ(0u, menu.show(true));
    EXPECT_EQ(10 * 40 - (200 - 40) / 2, menu.table()->offsetValue());
    // Near the start the offset stops at the first row.
    ASSERT_EQ(0u, menu.setSelectIndex(1));
    ASSERT_EQ(0u, menu.show(true));
    EXPECT_EQ(0, menu.table()->offsetValue());
    ASSERT_EQ(0u, menu.setSelectIndex(-1));
    EXPECT_EQ(1, menu.table()->selected());
}

TEST_F(PopupMenuTest, TapHoldDragAndCancel)
{
    const QRect rect(100, 50, 226, Widget_PopupMenu::getHeight(5));
    Widget_PopupMenu menu(view, rect, titles(5), 0);
    ASSERT_EQ(0u, menu.show(false));
    QSignalSpy chosen(&menu, &Widget_PopupMenu::selected);
    QSignalSpy canceled(&menu, &Widget_PopupMenu::canceled);

    // A tap lights the row at the release, reports it and hides 200 ms later.
    QTest::mousePress(cell(menu, 2), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(0, menu.table()->selected());
    QTest::mouseRelease(cell(menu, 2), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    ASSERT_EQ(1, chosen.size());
    EXPECT_EQ(2, chosen[0][0].toInt());
    EXPECT_EQ(2, menu.table()->selected());
    EXPECT_TRUE(menu.isVisible());
    ASSERT_TRUE(hubtest::waitFor([&] { return !menu.isVisible(); }));
    EXPECT_EQ(0, canceled.size());

    // A hold lights the row before the release; moving the held finger
    // keeps it lit.
    ASSERT_EQ(0u, menu.show(false));
    chosen.clear();
    send(cell(menu, 3), QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton);
    ASSERT_TRUE(hubtest::waitFor([&] { return menu.table()->selected() == 3; }));
    EXPECT_EQ(0, chosen.size());
    send(cell(menu, 3), QEvent::MouseMove, QPoint(60, 22), Qt::LeftButton);
    EXPECT_EQ(3, menu.table()->selected());
    send(cell(menu, 3), QEvent::MouseButtonRelease, QPoint(60, 22), Qt::NoButton);
    ASSERT_EQ(1, chosen.size());
    EXPECT_EQ(3, chosen[0][0].toInt());
    ASSERT_TRUE(hubtest::waitFor([&] { return !menu.isVisible(); }));

    // A drag of 10 pixels only scrolls: nothing lights up, nothing is chosen.
    ASSERT_EQ(0u, menu.show(false));
    chosen.clear();
    send(cell(menu, 1), QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton);
    send(cell(menu, 1), QEvent::MouseMove, QPoint(20, 31), Qt::LeftButton);
    send(cell(menu, 1), QEvent::MouseButtonRelease, QPoint(20, 31), Qt::NoButton);
    QTest::qWait(400);
    EXPECT_EQ(0, chosen.size());
    EXPECT_EQ(3, menu.table()->selected());
    EXPECT_TRUE(menu.isVisible());

    // A touch on the dimmed area closes at once with canceled().
    QTest::mousePress(&menu, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(1, canceled.size());
    EXPECT_EQ(0, chosen.size());
}

TEST_F(PopupMenuTest, ImageTitlesFollowTheSelection)
{
    const QStringList icons = {":/EQ/EQ_icon_bell", ":/EQ/EQ_icon_shelf_selected", "Text_selected"};
    Widget_PopupMenu menu(view, QRect(0, 0, 226, Widget_PopupMenu::getHeight(3)), icons, 0);
    ASSERT_EQ(0u, menu.show(false));
    auto label = [&](unsigned int row) { return cell(menu, row)->findChild<UIWidgets::PALabel*>("Menu 0"); };
    ASSERT_NE(nullptr, label(1));
    for (unsigned int row = 0; row < 3; ++row) {
        (void)cell(menu, row)->grab();
    }
    EXPECT_EQ(QString(":/EQ/EQ_icon_bell_selected"), label(0)->title());
    EXPECT_EQ(QString(":/EQ/EQ_icon_shelf"), label(1)->title());
    EXPECT_EQ(QString("Text_selected"), label(2)->title());

    menu.cellPressed(1);
    for (unsigned int row = 0; row < 2; ++row) {
        (void)cell(menu, row)->grab();
    }
    EXPECT_EQ(QString(":/EQ/EQ_icon_bell"), label(0)->title());
    EXPECT_EQ(QString(":/EQ/EQ_icon_shelf_selected"), label(1)->title());
}

TEST_F(PopupMenuTest, PaintsBackdropPanelNozzleAndSelectedCell)
{
    const QRect rect(100, 50, 226, Widget_PopupMenu::getHeight(3));
    Widget_PopupMenu menu(view, rect, titles(3), 1);
    ASSERT_EQ(0u, menu.setNozzle(Widget_PopupMenu::NOZZLE_TOP, -1));
    ASSERT_EQ(0u, menu.show(false));
    const QImage shot = menu.grab().toImage();
    // The view behind is dimmed, the panel is its plate colour, the nozzle
    // its own, and the selected row is lit.
    const QColor dimmed = shot.pixelColor(20, 20);
    EXPECT_LT(dimmed.lightness(), 90);
    EXPECT_EQ(QColor("#2a2d31"), shot.pixelColor(rect.left() + 6, rect.top() + 60));
    const QPoint nozzle = menu.nozzlePoint() + QPoint(12, 9);
    EXPECT_EQ(QColor("#8a8f98"), shot.pixelColor(nozzle));
    const QRect lit = menu.table()->geometry().adjusted(0, 40, 0, 0);
    EXPECT_EQ(QColor("#f0a020"), shot.pixelColor(lit.left() + 20, lit.top() + 30));
    const QRect plain = menu.table()->geometry();
    EXPECT_EQ(QColor("#3c3f44"), shot.pixelColor(plain.left() + 20, plain.top() + 30));
}

TEST_F(PopupMenuTest, RecallsHideTheMenuOtherNotesDoNot)
{
    Widget_PopupMenu menu(view, QRect(0, 0, 226, 200), titles(3), 0);
    ASSERT_EQ(0u, menu.show(false));
    QMap<QString, QVariant> note;
    note.insert("_NotificationType", "_PageChanged");
    (void)view.eventNotification(note);
    EXPECT_TRUE(menu.isVisible());
    note.insert("_NotificationType", "_Recalled");
    (void)view.eventNotification(note);
    EXPECT_FALSE(menu.isVisible());
}

TEST_F(HubFixture, HidingMenusOnLowerLayersReachesRealMenus)
{
    ASSERT_EQ(0u, hub.openView("View_ChView", none));
    ASSERT_EQ(0u, hub.openView("View_ServiceScene", none));
    UIWidgets::View* lower = chView.view();
    UIWidgets::View* upper = service.view();
    ASSERT_NE(nullptr, lower);
    ASSERT_NE(nullptr, upper);
    auto* below = new Widget_PopupMenu(*lower, QRect(0, 0, 226, 200), QStringList{"A"}, 0);
    auto* above = new Widget_PopupMenu(*upper, QRect(0, 0, 226, 200), QStringList{"B"}, 0);
    ASSERT_EQ(0u, below->show(false));
    ASSERT_EQ(0u, above->show(false));
    EXPECT_EQ(0u, hub.hidePopupMenuOnLowerLayers("LayerMain"));
    EXPECT_FALSE(below->isVisible());
    EXPECT_TRUE(above->isVisible());
    ASSERT_EQ(0u, below->show(false));
    EXPECT_EQ(0u, hub.hidePopupMenuOnLowerLayers("LayerService"));
    EXPECT_FALSE(below->isVisible());
    EXPECT_FALSE(above->isVisible());
}
