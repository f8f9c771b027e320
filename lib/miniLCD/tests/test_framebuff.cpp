// Frame rectangles, layers and composition.
#include <gtest/gtest.h>

#include "LcdTestSupport.h"
#include "jlib/JHeap.h"
#include "miniLCD/CompositeFrameBuff.h"
#include "miniLCD/VirtualFrameBuff.h"

using namespace MINILCD;

TEST(FrameRect, Operations)
{
    FrameRect d;
    // A default rectangle covers one pixel. Edges are inclusive, so width is right - left + 1, and
    // the empty rectangle has right and bottom at -1.
    EXPECT_FALSE(d.isNull());
    EXPECT_EQ(1, d.width());
    FrameRect r;
    (void)r.set(5, 5, 0, 10);
    // Left 5 is beyond right 0, so set() leaves the empty rectangle instead of swapping the edges.
    EXPECT_EQ(FrameRect(0, 0, -1, -1), r);
    EXPECT_EQ(0u, r.expand(2, 3, 4, 5));
    // expand() takes a position and a size: 2 + 4 - 1 = 5 and 3 + 5 - 1 = 7. Joined to an empty
    // rectangle, the new area stands alone and is not stretched to the origin.
    EXPECT_EQ(FrameRect(2, 3, 5, 7), r);
    FrameRect e;
    (void)e.clear();
    EXPECT_EQ(1u, e.shrink(FrameRect(0, 0, 5, 5)));
    EXPECT_TRUE(e.isNull());
    FrameRect a(0, 0, 9, 9);
    (void)a.shrink(FrameRect(20, 20, 29, 29));
    EXPECT_TRUE(a.isNull());
    // Shrinking keeps the larger left and the smaller right edge, 20 and 9 here. The crossed edges
    // are left as they are, and isNull() recognises them.
    EXPECT_EQ(20, a.left());
    EXPECT_EQ(9, a.right());
    // Both rectangles contain pixel (9, 9), so they overlap; starting at column 10 they would only
    // touch.
    EXPECT_TRUE(FrameRect(0, 0, 9, 9).isOverwrapped(FrameRect(9, 9, 12, 12)));
    EXPECT_FALSE(FrameRect(0, 0, 9, 9).isOverwrapped(FrameRect(10, 0, 12, 9)));
    EXPECT_EQ(1u, e.move(3, 3));
}

namespace {
// A shown LCD whose reports go to a log. The log is declared before the LCD so that it is
// destroyed after it.
struct Lcd {
    explicit Lcd(unsigned short w, unsigned short h, unsigned char bpp)
    {
        EXPECT_EQ(0u, lcd.initialize(w, h, bpp, &log));
        (void)lcd.show();
    }
    VirtualFrameBuff& layer(int id, unsigned short w, unsigned short h)
    {
        VirtualFrameBuff* v = JLIB::JNew<VirtualFrameBuff>(JLIB::HeapId(0), "VirtualFrameBuff", 1);
        // EXPECT is used because ASSERT returns without a value, which a function returning a
        // reference cannot do.
        EXPECT_EQ(0u, v->initialize(lcd, id, w, h));
        EXPECT_EQ(0u, lcd.addChild(*v));
        return *v;
    }
    UpdateLog log;
    CompositeFrameBuff lcd;
};
}  // namespace

TEST(FrameBuff, UpdatesAndFlush)
{
    UpdateLog log;
    FrameBuff f;
    EXPECT_EQ(0x80000005u, f.show());
    ASSERT_EQ(0u, f.initialize(3, 10, 10, 8, &log));
    EXPECT_EQ(0x80000006u, f.initialize(3, 10, 10, 8, &log));
    (void)f.flush();
    (void)f.update(FrameRect(1, 1, 2, 2));  // hidden: nothing
    FrameRect u;
    (void)f.getUpdatedRect(u);
    // A partial update of a frame that is not shown leaves nothing to flush, while the whole-frame
    // update() below is still recorded.
    EXPECT_TRUE(u.isNull());
    (void)f.update();
    (void)f.getUpdatedRect(u);
    EXPECT_EQ(FrameRect(0, 0, 9, 9), u);
    (void)f.flush();
    (void)f.flush();
    // Each of the three flushes reports once. The second carries the full rectangle and clears it,
    // so the third has an empty one.
    ASSERT_EQ(3u, log.entries.size());
    EXPECT_TRUE(log.entries[2].rect.isNull());  // reported even when nothing changed
    // The shared null frame stands in for a missing one: it has its own id and accepts calls with
    // 0, so callers need no pointer check.
    EXPECT_TRUE(gNullFrameBuff.isNull());
    EXPECT_EQ(-100, gNullFrameBuff.getId());
    EXPECT_EQ(0u, gNullFrameBuff.show());
    EXPECT_EQ(0u, gNullFrameBuff.flush());
}

TEST(FrameBuff, MovesReportOldAndNewAreas)
{
    Lcd l(40, 20, 8);
    VirtualFrameBuff& v = l.layer(1, 10, 10);
    (void)v.show();
    l.log.entries.clear();
    UpdateLog moves;
    (void)v.setCallback(&moves);
    (void)v.move(5, 0);
    ASSERT_EQ(1u, moves.entries.size());
    // Columns 0 to 9 and 5 to 14 overlap, so one rectangle covers both the old and the new place.
    EXPECT_EQ(FrameRect(0, 0, 14, 9), moves.entries[0].rect);
    (void)v.move(20, 0);
    ASSERT_EQ(3u, moves.entries.size());
    // Columns 5 to 14 and 20 to 29 are apart, so two reports are made, the old place first, and
    // the gap is not redrawn.
    EXPECT_EQ(FrameRect(5, 0, 14, 9), moves.entries[1].rect);
    EXPECT_EQ(FrameRect(20, 0, 29, 9), moves.entries[2].rect);
    (void)v.show();
    // The layer is already visible, so showing it again reports nothing.
    EXPECT_EQ(3u, moves.entries.size());
}

TEST(FrameBuff, LaterLayerWinsAndHidingRestores)
{
    Lcd l(8, 4, 8);
    VirtualFrameBuff& low = l.layer(0, 8, 4);
    VirtualFrameBuff& high = l.layer(1, 4, 4);
    (void)low.show();
    (void)high.show();
    T_IMAGEAREA a{};
    (void)low.getImageArea(a);
    std::fill(a.pBuffer, a.pBuffer + 32, 7);
    (void)high.getImageArea(a);
    std::fill(a.pBuffer, a.pBuffer + 16, 9);
    (void)low.update();
    (void)high.update();
    EXPECT_EQ(0u, l.lcd.flush());
    (void)l.lcd.getImageArea(a);
    // The upper layer is four columns wide: it covers column 0, and column 4 still shows the lower
    // one.
    EXPECT_EQ(9, a.pBuffer[0]);
    EXPECT_EQ(7, a.pBuffer[4]);
    (void)high.hide();
    EXPECT_EQ(0u, l.lcd.flush());
    // The area still points into the LCD's own buffer, so the second flush can be read through it.
    EXPECT_EQ(7, a.pBuffer[0]);
}

TEST(FrameBuff, OneBitLayerAtOddOffsetChangesOnlyItsPixels)
{
    Lcd l(16, 2, 1);
    VirtualFrameBuff& base = l.layer(0, 16, 2);
    VirtualFrameBuff& pop = l.layer(1, 4, 1);
    (void)base.show();
    T_IMAGEAREA a{};
    (void)base.getImageArea(a);
    a.pBuffer[0] = 0x80;  // column 0 lit in the base
    (void)pop.getImageArea(a);
    a.pBuffer[0] = 0x8F;  // the pop-up's first pixel, and stray bits past its width
    (void)pop.move(3, 0);
    (void)pop.show();
    (void)base.update();
    EXPECT_EQ(0u, l.lcd.flush());
    (void)l.lcd.getImageArea(a);
    // Column 3 set (0x10); column 0 stays and the stray bits reach nothing.
    EXPECT_EQ(0x90, a.pBuffer[0]);
    // A row of 16 pixels takes 2 bytes, so byte 2 begins row 1, below the one-row pop-up.
    EXPECT_EQ(0x00, a.pBuffer[2]);
}

TEST(FrameBuff, DepthsWithoutCompositionAreRefused)
{
    Lcd l(4, 4, 24);
    VirtualFrameBuff& v = l.layer(0, 4, 4);
    (void)v.show();
    l.log.entries.clear();
    EXPECT_EQ(0x80000002u, l.lcd.flush());
    // The refused flush must not report an update, as no picture was composed.
    EXPECT_TRUE(l.log.entries.empty());
    unsigned char one[1] = {0x55};
    T_IMAGEAREA a{};
    a.pBuffer = one;
    a.uwWidth = 3;
    a.uwHeight = 1;
    // Column 7 is past the width of 3 but inside the row's single byte, so that byte is returned.
    // Column 8 would need a second byte and gives 0.
    EXPECT_EQ(0x55, getData(&a, 7, 0));
    EXPECT_EQ(0, getData(&a, 8, 0));
    EXPECT_EQ(nullptr, getAdr(&a, -1, 0));
}
