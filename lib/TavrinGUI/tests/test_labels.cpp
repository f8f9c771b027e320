// Labels: elision and marquee of the plain label, frame states, focus
// pulse, touches and encoder of the text box.
#include "HubTestSupport.h"

#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>

#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/Widget_FocusableLabel.h"
#include "TavrinGUI/Widget_Label.h"
#include "UI/GUIWidget/StyleCollection.h"

using namespace hubtest;
using TAVRIN::Widget_FocusableLabel;
using TAVRIN::Widget_Label;

namespace {

int textWidth(const QString& text, unsigned int fontId)
{
    return QFontMetrics(UIWidgets::StyleCollection::getInstance().getFont(fontId)).horizontalAdvance(text);
}

// Pixels clearly magenta (red and blue well above green).
int magentaPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += (c.red() > c.green() + 60 && c.blue() > c.green() + 60) ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

TEST(Labels, ElisionAndMarqueeFollowTheTitleWidth)
{
    (void)app();
    (void)TAVRIN::TavrinGUIHelper::installFontStyles();
    const QString title("A rather long channel name");
    const int w = textWidth(title, 4);
    ASSERT_GT(w, 10);

    Widget_Label fits(nullptr);
    fits.resize(w, 20);
    fits.setTitleFontId(4);
    fits.setTitle(title);
    EXPECT_TRUE(fits.elidedTitle().isEmpty());
    EXPECT_EQ(w, fits.titleWidth());
    EXPECT_EQ(0u, fits.startAnimation(Widget_Label::ANIMATION_SCROLL));
    EXPECT_FALSE(fits.isAnimating());
    EXPECT_EQ(0x80000000u, fits.stopAnimation());

    Widget_Label narrow(nullptr);
    narrow.resize(w - 1, 20);
    narrow.setTitleFontId(4);
    narrow.setTitle(title);
    EXPECT_FALSE(narrow.elidedTitle().isEmpty());
    EXPECT_TRUE(narrow.elidedTitle().endsWith(".."));
    EXPECT_EQ(w + Widget_Label::kMarqueeGap, narrow.titleWidth());
    EXPECT_EQ((w + 50) * 50, narrow.timeLineDuration());

    // An idle label only moves its current time, clamped.
    EXPECT_EQ(0u, narrow.setTimeLineValue(0.75));
    EXPECT_NEAR(0.75, narrow.getTimeLineValue(), 0.01);
    EXPECT_EQ(0u, narrow.setTimeLineValue(1.0));
    const double atEnd = narrow.getTimeLineValue();  // an endless time line wraps at its end
    EXPECT_EQ(0u, narrow.setTimeLineValue(1.5));
    EXPECT_DOUBLE_EQ(atEnd, narrow.getTimeLineValue());
    EXPECT_EQ(0u, narrow.setTimeLineValue(-1));
    EXPECT_DOUBLE_EQ(0.0, narrow.getTimeLineValue());
    EXPECT_FALSE(narrow.isAnimating());

    EXPECT_EQ(0u, narrow.startAnimation(Widget_Label::ANIMATION_SCROLL));
    EXPECT_TRUE(narrow.isAnimating());
    EXPECT_EQ(0x80000000u, narrow.startAnimation(Widget_Label::ANIMATION_NONE));
    EXPECT_EQ(Widget_Label::ANIMATION_SCROLL, narrow.animationType());
    EXPECT_EQ(0u, narrow.setTimeLineValue(0.5));
    EXPECT_TRUE(narrow.isAnimating());
    EXPECT_NEAR(0.5, narrow.getTimeLineValue(), 0.05);
    EXPECT_EQ(0u, narrow.stopAnimation());
    EXPECT_EQ(0u, narrow.resetAnimation());
    EXPECT_DOUBLE_EQ(0.0, narrow.getTimeLineValue());
}

TEST(Labels, TextBoxStatesAndFramePaint)
{
    (void)app();
    UIWidgets::PAWidget holder;
    holder.resize(160, 40);
    holder.setParameterList({"/Mixing/InputChannel:0/Label:0/Name:0"});
    Widget_FocusableLabel box(&holder);
    EXPECT_EQ(QRect(0, 0, 160, 40), box.geometry());
    EXPECT_EQ(holder.parameterList(), box.parameterList());
    EXPECT_EQ(Qt::NoFocus, box.focusPolicy());
    EXPECT_EQ(QString(":/Common/TextBox/textbox_bg"), box.frameBgImage(0).bgImage);

    Widget_FocusableLabel::BG_IMAGE_INFO info;
    EXPECT_EQ(0x80000000u, box.setFrameBgImage(3, info));
    info.bgImage = ":/Common/TextBox/textbox_bg";
    info.bgImageType = UIWidgets::PaintStateInfo::Image9Parts;
    EXPECT_EQ(0u, box.setFrameBgImage(1, info));
    EXPECT_EQ(info.bgImage, box.frameBgImage(1).bgImage);

    holder.show();
    holder.activateWindow();
    QApplication::setActiveWindow(&holder);
    QSignalSpy second(&box, &Widget_FocusableLabel::releasedOnFocus);
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(box.hasFocus());
    EXPECT_TRUE(box.isPulsing());
    EXPECT_EQ(0, second.count());  // the first touch only focuses
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(1, second.count());
    EXPECT_GE(box.focusFrameFactor(), 0.3);
    EXPECT_LE(box.focusFrameFactor(), 1.0);

    // A frame that cannot load pulses as magenta; state 2 never shows it.
    Widget_FocusableLabel::BG_IMAGE_INFO missing = box.frameBgImage(0);
    missing.frameImage = ":/Common/TextBox/no_such_frame";
    ASSERT_EQ(0u, box.setFrameBgImage(0, missing));
    EXPECT_GT(magentaPixels(box.grab().toImage()), 160 * 40 / 2);
    ASSERT_EQ(0u, box.changeFrameState(Widget_FocusableLabel::FRAME_STATE_2));
    EXPECT_EQ(0, magentaPixels(box.grab().toImage()));
    ASSERT_EQ(0u, box.changeFrameState(Widget_FocusableLabel::FRAME_STATE_0));
    box.clearFocus();
    EXPECT_FALSE(box.isPulsing());
    EXPECT_EQ(0, magentaPixels(box.grab().toImage()));
}
