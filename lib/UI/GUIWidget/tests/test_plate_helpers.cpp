// What plate-shaped buttons share: the pool that keeps the image names of
// their paint states in place, and the corner quarters of rounded plates.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"

#include <QImage>
#include <QPainter>

#include <vector>

#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/ImageNamePool.h"

using namespace UIWidgets;

TEST(ImageNamePool, NamesStayInPlaceWhileTheSetGrowsAndAreKeptOnce)
{
    ImageNamePool pool;
    const char* first = pool.get(QStringLiteral(":/Common/ChNamePlate/cnp_small_main_off"));
    std::vector<const char*> kept;
    for (int i = 0; i < 500; ++i) {
        kept.push_back(pool.get(QStringLiteral(":/Images/name_%1").arg(i)));
    }
    // Paint states hold these pointers: every one still reads its name.
    EXPECT_STREQ(":/Common/ChNamePlate/cnp_small_main_off", first);
    for (int i = 0; i < 500; ++i) {
        EXPECT_EQ(QStringLiteral(":/Images/name_%1").arg(i), QString::fromLocal8Bit(kept[i]));
    }
    EXPECT_EQ(first, pool.get(QStringLiteral(":/Common/ChNamePlate/cnp_small_main_off")));
    EXPECT_EQ(501u, pool.size());
}

TEST(DrawHelper, CornerQuartersGoOntoTheMatchingQuartersOfTheArea)
{
    (void)guitest::app();
    // A 4 x 4 image in four colours, one per quarter, onto an 8 x 8 area.
    QImage source(4, 4, QImage::Format_ARGB32);
    const QColor colours[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            source.setPixelColor(x, y, colours[(y / 2) * 2 + x / 2]);
        }
    }
    const QPixmap image = QPixmap::fromImage(source);
    for (unsigned corners = 0; corners < 16; ++corners) {
        QImage target(8, 8, QImage::Format_ARGB32);
        target.fill(Qt::black);
        QPainter painter(&target);
        EXPECT_EQ(0u, DrawHelper::drawCornerQuarters(painter, QRect(0, 0, 8, 8), image, corners));
        painter.end();
        for (int quarter = 0; quarter < 4; ++quarter) {
            const QPoint centre((quarter & 1) * 4 + 2, (quarter >> 1) * 4 + 2);
            const QColor want = (corners & (1u << quarter)) ? colours[quarter] : QColor(Qt::black);
            EXPECT_EQ(want, target.pixelColor(centre)) << corners << " " << quarter;
        }
    }
    QImage target(8, 8, QImage::Format_ARGB32);
    QPainter painter(&target);
    EXPECT_EQ(0x80000000u, DrawHelper::drawCornerQuarters(painter, QRect(0, 0, 8, 8), QPixmap(), 15));
}
