// The clock page: where its hands point, its repaint timer, and the way to
// the date and time pop-up.
#include "DateTimePagesSupport.h"

#include <QImage>
#include <QPainter>

#include "TavrinGUI/Setup/View_SettingTime.h"

using namespace timepages;
using TAVRIN::LocalDateTime;
using TAVRIN::View_SettingTime;

namespace {

// The centre of a 260 by 260 face in whole pixels: QRect runs from 0 to 259, and half of 259 is
// cut to 129.
const QPoint kCentre(129, 129);

// Gives the tip as an offset from the centre. As y grows downwards, twelve o'clock is (0, -50) and
// three o'clock (50, 0).
QPoint hourHand(unsigned int h, unsigned int m)
{
    return View_SettingTime::handEnd(kCentre, View_SettingTime::hourFraction(h, m), View_SettingTime::kHourHandLength) -
           kCentre;
}

class ClockPage : public ::testing::Test {
protected:
    void SetUp() override { c.reset(); }
    void TearDown() override { c.reset(); }
    Console& c = timeConsole();
    FixedZone zone;
};

}  // namespace

TEST(ClockHands, PointWhereTheTimeSays)
{
    // Offsets are cut towards zero. At 6:30 the hour hand stands at 195 degrees: 50 times the sine
    // is -12.9 and gives -12, and downwards 48.3 gives 48. At 9:00:45 the minute hand has moved
    // 4.5 degrees, which gives (5, -74).
    struct Case {
        unsigned int h, m, s;
        QPoint hour, minute, second;
    } cases[] = {
        {12, 0, 0, {0, -50}, {0, -75}, {0, -75}},
        {0, 0, 0, {0, -50}, {0, -75}, {0, -75}},
        {3, 0, 0, {50, 0}, {0, -75}, {0, -75}},
        {6, 30, 0, {-12, 48}, {0, 75}, {0, -75}},
        {9, 0, 45, {-50, 0}, {5, -74}, {-75, 0}},
    };
    for (const Case& k : cases) {
        const QPoint h = hourHand(k.h, k.m);
        const QPoint m = View_SettingTime::handEnd(kCentre, View_SettingTime::minuteFraction(k.m, k.s), 75) - kCentre;
        const QPoint s = View_SettingTime::handEnd(kCentre, View_SettingTime::secondFraction(k.s), 75) - kCentre;
        // Truncation of a float cosine near zero may leave one pixel.
        EXPECT_LE((h - k.hour).manhattanLength(), 1) << k.h << ":" << k.m << " " << h.x() << "," << h.y();
        EXPECT_LE((m - k.minute).manhattanLength(), 1) << k.h << ":" << k.m << " " << m.x() << "," << m.y();
        EXPECT_LE((s - k.second).manhattanLength(), 1) << k.s;
    }
    EXPECT_EQ(hourHand(0, 0), hourHand(12, 0));
    // Half past six: half-way between the six and the seven.
    EXPECT_EQ(QPoint(-12, 48), hourHand(6, 30));
}

TEST(ClockHands, TheHourHandIsDrawnAtHalfPastSix)
{
    QImage image(260, 260, QImage::Format_ARGB32);
    image.fill(Qt::black);
    {
        // The inner block ends the painter before the image's pixels are read.
        QPainter painter(&image);
        View_SettingTime::drawClock(painter, image.rect(), 6, 30, 0);
    }
    // Half-way along the hand is (-6, 24) from the centre, pixel (123, 153), well clear of the
    // minute hand that points straight down.
    const QPoint mid = kCentre + hourHand(6, 30) / 2;
    EXPECT_GT(qGray(image.pixel(mid)), 150);
    // Nothing at the hour hand's mirror image (half past twelve).
    const QPoint opposite = kCentre - hourHand(6, 30) / 2;
    EXPECT_LT(qGray(image.pixel(opposite)), 60);
}

TEST_F(ClockPage, PaintsTheClockOnlyWhileOpenAndSettingOpensThePopUp)
{
    // The time is fixed before the page opens, so the grabbed picture shows the same half past six
    // as the drawing test.
    FakeClock clock(LocalDateTime{2020, 1, 1, 6, 30, 0});
    ASSERT_TRUE(openPage("View_SettingTime"));
    View_SettingTime* v = pageOf<View_SettingTime>("View_SettingTime");
    ASSERT_NE(nullptr, v);
    const int first = v->repaintTimerId();
    EXPECT_NE(0, first);
    ASSERT_NE(nullptr, v->clock());
    const QImage shot = v->clock()->grab().toImage();
    EXPECT_GT(qGray(shot.pixel(kCentre + hourHand(6, 30) / 2)), 150);

    // Earlier requests are dropped so that the one found below can only come from the tap.
    c.hub.requests.clear();
    tap(v->findChild<UIWidgets::PAButton*>("Setting"));
    const viewtest::Request* request = c.hub.lastRequest("View_SettingDateTime");
    ASSERT_NE(nullptr, request);
    EXPECT_TRUE(request->posted);
    EXPECT_TRUE(request->options.isEmpty());
    c.settle();
    c.close("LayerIncoming");

    c.close("LayerService");
    // The pointer is not fetched again: the test relies on the closed page object being kept. An
    // id of 0 means no timer is running, and reopening has to start one.
    EXPECT_EQ(0, v->repaintTimerId());
    ASSERT_TRUE(openPage("View_SettingTime"));
    EXPECT_NE(0, v->repaintTimerId());
}
