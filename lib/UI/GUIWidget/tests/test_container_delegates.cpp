// Container outline and title geometry, paint delegates, and the line
// edit's press, hold and drag releases.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "WidgetEvents.h"

#include <QAbstractEventDispatcher>
#include <QPainter>

#include "UI/GUIWidget/PAContainer.h"
#include "UI/GUIWidget/PALineEdit.h"
#include "zqtest/EventWait.h"

using namespace UIWidgets;

namespace {

// Compares for exactly red, so it fits just those boxes whose title colour is red; a blended edge
// pixel does not count as line.
bool isLine(const QImage& image, QPoint p) { return image.pixelColor(p) == QColor(Qt::red); }

} // namespace

TEST(ContainerTest, OutlineWithoutTitleSitsInsideTheEdges)
{
    // Qt needs the application object before the first widget is created.
    guitest::app();
    PAContainer box(nullptr);
    // The debug box would paint over the pixels that are checked.
    box.setDebuggable(false);
    box.resize(60, 40);
    box.setTitleColor(Qt::red);
    box.setOutLine(true);
    const QImage img = box.grab().toImage();
    // Line width 3: the lines run through x 1, x W - 2, y 1 and y H - 2.
    EXPECT_TRUE(isLine(img, QPoint(30, 38)));
    EXPECT_TRUE(isLine(img, QPoint(1, 20)));
    EXPECT_TRUE(isLine(img, QPoint(58, 20)));
    EXPECT_TRUE(isLine(img, QPoint(20, 1)));
    // The inside stays free: the outline is a frame and not a filled box.
    EXPECT_FALSE(isLine(img, QPoint(30, 20)));
}

TEST(ContainerTest, TitleBreaksTheTopLine)
{
    guitest::app();
    PAContainer box(nullptr);
    box.setDebuggable(false);
    box.resize(200, 80);
    box.setFont(guitest::consoleFont(12));
    box.setTitleColor(Qt::red);
    box.setOutLine(true);
    // Two lines: the title's width is that of the wider one, "Input", and its height is twice the
    // font's.
    box.setTitle({"In", "Input"});
    const QImage img = box.grab().toImage();
    const QFontMetrics metrics(box.font());
    const QRect t = box.titleRect();
    EXPECT_EQ(metrics.horizontalAdvance("Input"), t.width());
    EXPECT_EQ(2 * metrics.height(), t.height());
    // Centred on the box of width 200. The halving is a whole-number division, so it has to be
    // done the same way here as in the widget.
    EXPECT_EQ(100 - t.width() / 2, t.left());
    // With a title the top line moves down from the edge to half the title's height, so that it
    // runs level with the middle of the text.
    const int y0 = t.height() / 2;
    // The gap is wider than the title itself: 10 pixels beside it there is no line yet, at 16
    // there is. On the right the count starts from the title's last column, hence the - 1.
    EXPECT_TRUE(isLine(img, QPoint(t.left() - 16, y0)));
    EXPECT_FALSE(isLine(img, QPoint(t.left() - 10, y0)));
    EXPECT_TRUE(isLine(img, QPoint(t.left() + t.width() - 1 + 16, y0)));
    // A picture's size is taken with it; a size set before is lost.
    box.setBGSize(QSize(5, 5));
    box.setBackground(QPixmap(30, 20));
    EXPECT_EQ(QSize(30, 20), box.bgSize());
}

TEST(DelegateTest, APaintReceiverTakesOverOrLetsTheWidgetPaint)
{
    guitest::app();
    PAWidget w(nullptr);
    w.resize(20, 20);
    // Captured by reference, so changing it between two grabs changes what the receiver answers.
    bool keep = true;
    int calls = 0;
    QObject::connect(&w, &PAWidget::delegatePaintEvent, [&](PAWidget& self, QPaintEvent&, bool& consumed) {
        ++calls;
        // This painter ends when the lambda returns. It has to, because the widget may then open
        // its own on the same device, and Qt allows one active painter per device.
        QPainter p(&self);
        p.fillRect(self.rect(), Qt::green);
        consumed = keep;
    });
    EXPECT_EQ(QColor(Qt::green), w.grab().toImage().pixelColor(10, 10));
    keep = false; // the widget's own debug box paints over it
    EXPECT_EQ(QColor(Qt::black), w.grab().toImage().pixelColor(10, 10));
    // The receiver was asked once per grab, whether or not it took over the painting.
    EXPECT_EQ(2, calls);
}

TEST(LineEditTest, ReleasesTellPressHoldAndDragApart)
{
    guitest::app();
    PALineEdit edit(nullptr);
    edit.resize(120, 24);
    edit.setText("hello world");
    edit.show();
    // The mouse events go to the inner edit, while the signals come from the widget around it.
    QLineEdit& inner = edit.innerEdit();
    int released = 0;
    QList<QPoint> held, dragged;
    QObject::connect(&edit, &PALineEdit::released, [&](PALineEdit*) { ++released; });
    QObject::connect(&edit, &PALineEdit::holdReleased, [&](PALineEdit*, QPoint p) { held << p; });
    QObject::connect(&edit, &PALineEdit::dragReleased, [&](PALineEdit*, QPoint p) { dragged << p; });

    QTest::mouseClick(&inner, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(1, released);
    QTest::mousePress(&inner, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The hold timer belongs to the outer widget. If the press had not started one, the wait below
    // would have nothing to wait for, so the test stops here.
    ASSERT_EQ(1, QAbstractEventDispatcher::instance()->registeredTimers(&edit).size());
    ASSERT_TRUE(zqtest::waitForTimerEnd(&edit, PALineEdit::HoldTime));
    QTest::mouseRelease(&inner, Qt::LeftButton, Qt::NoModifier, QPoint(7, 6));
    ASSERT_EQ(1, held.size());
    // The signal gives the position in the outer widget: the point (7, 6) of the inner edit plus
    // the inner edit's own offset.
    EXPECT_EQ(QPoint(7, 6) + inner.pos(), held[0]);
    QTest::mousePress(&inner, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The selection is set by hand because no move event is sent that would select text between
    // the press and the release.
    inner.setSelection(0, 5);
    QTest::mouseRelease(&inner, Qt::LeftButton, Qt::NoModifier, QPoint(60, 5));
    EXPECT_EQ(1, dragged.size());
    // Still 1 from the first click: a hold or a drag replaces the plain released signal and does
    // not come on top of it.
    EXPECT_EQ(1, released);
}
