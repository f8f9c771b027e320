// Drawing helpers, paint states and the meter, checked pixel by pixel.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"

#include <QPainter>
#include <QTemporaryDir>

#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PAMeter.h"
#include "UI/GUIWidget/PaintStateCollection.h"
#include "UI/GUIWidget/StyleCollection.h"
#include "ZQImages.h"

using namespace UIWidgets;

namespace {

// Colours are plain values and may be built before the application exists. A pixmap may not, which
// is why the source picture is made in a function.
const QColor kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255), kWhite(255, 255, 255);

// 9 x 9: red corners, green edges, a blue 3 x 3 middle with a white centre dot.
QPixmap nineSliceSource()
{
    // Borders of 3 on each side cut this picture into nine squares of 3 x 3, each of which can be
    // told by its colour.
    QImage image(9, 9, QImage::Format_RGB32);
    image.fill(kGreen);
    // Both loops leave out 3 to 5, so just the four corner squares are painted over the green.
    for (int y : {0, 1, 2, 6, 7, 8}) {
        for (int x : {0, 1, 2, 6, 7, 8}) {
            image.setPixelColor(x, y, kRed);
        }
    }
    for (int y = 3; y < 6; ++y) {
        for (int x = 3; x < 6; ++x) {
            image.setPixelColor(x, y, kBlue);
        }
    }
    // One dot per tile makes repeats countable; a stretched middle would show one smeared dot
    // instead.
    image.setPixelColor(4, 4, kWhite);
    // Needs the application, so a caller has to run guitest::app() first.
    return QPixmap::fromImage(image);
}

// A new QImage holds undefined pixels. Filled with black, a pixel that is still black later was
// not drawn on.
QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

// Stands in for the source of the levels: the meter asks it while painting, so a test sets a field
// and grabs the widget again. value and hold start at 0, which means no bar and no hold mark.
class Accessor : public PAMeter::IPAMeterAccessor {
public:
    int getMeterValueDB() override { return -20; }
    unsigned char getMeterValue() override { return value; }
    unsigned char getHoldMeterValue() override { return hold; }
    unsigned char value = 0;
    unsigned char hold = 0;
};

} // namespace

TEST(DrawHelperTest, NineSliceTilesTheMiddleAndKeepsCorners)
{
    guitest::app();
    QImage out = canvas(15, 12);
    {
        // The inner block ends the painter, so the drawing is finished before pixels are read.
        QPainter p(&out);
        // Inside the borders 9 x 6 pixels are left, room for 3 x 2 whole tiles. The first tile
        // starts at 3 and its dot is one further, so dots lie at x 4, 7, 10 and y 4, 7.
        EXPECT_EQ(0u, DrawHelper::drawImage9Parts(p, QRect(0, 0, 15, 12), nineSliceSource(), 3, 3, 3, 3));
    }
    for (QPoint corner : {QPoint(0, 0), QPoint(14, 0), QPoint(0, 11), QPoint(14, 11)}) {
        EXPECT_EQ(kRed, out.pixelColor(corner));
    }
    // The middle is repeated, not stretched: the dot appears once per tile.
    for (int x : {4, 7, 10}) {
        for (int y : {4, 7}) {
            EXPECT_EQ(kWhite, out.pixelColor(x, y)) << x << "," << y;
        }
    }
    // The last pixel of the first tile, next to the dot: blue shows that the dot was not spread.
    EXPECT_EQ(kBlue, out.pixelColor(5, 5));
    EXPECT_EQ(kGreen, out.pixelColor(7, 0));
    EXPECT_EQ(kGreen, out.pixelColor(0, 7));
    QPainter p(&out);
    // A negative border is refused with the error code and not taken as 0.
    EXPECT_EQ(0x80000000u, DrawHelper::drawImage9Parts(p, QRect(0, 0, 15, 12), nineSliceSource(), -1, 3, 3, 3));
}

TEST(DrawHelperTest, NarrowRectanglesShareTheBordersAndWholeWidthBordersDrawNoMiddle)
{
    guitest::app();
    // Red on the left half and blue on the right, so the colour tells which border a column came
    // from.
    QImage source(60, 60, QImage::Format_RGB32);
    source.fill(kRed);
    for (int y = 0; y < 60; ++y) {
        for (int x = 30; x < 60; ++x) {
            source.setPixelColor(x, y, kBlue);
        }
    }
    QImage out = canvas(30, 60);
    {
        QPainter p(&out);
        (void)DrawHelper::drawImage9Parts(p, QRect(0, 0, 30, 60), QPixmap::fromImage(source), 25, 25, 25, 10);
    }
    // Left and right borders of 25 need 50 columns, but there are 30. Each gets half, so the
    // change from one to the other falls between 14 and 15.
    EXPECT_EQ(kRed, out.pixelColor(14, 30));
    EXPECT_EQ(kBlue, out.pixelColor(15, 30));

    // Borders covering the whole width: nothing between them.
    QImage wide = canvas(80, 9);
    {
        // 4 + 5 uses up all nine columns of the source. The columns 4 to 74 of the target
        // therefore stay untouched, while the right border still ends at column 79.
        QPainter p(&wide);
        (void)DrawHelper::drawImage9Parts(p, QRect(0, 0, 80, 9), nineSliceSource(), 4, 5, 3, 3);
    }
    EXPECT_EQ(QColor(Qt::black), wide.pixelColor(40, 4));
    EXPECT_EQ(kRed, wide.pixelColor(79, 0));
}

TEST(DrawHelperTest, ButtonsTextAndElision)
{
    guitest::app();
    QTemporaryDir dir;
    const QString path = dir.filePath("dot.png");
    QImage dot(4, 4, QImage::Format_RGB32);
    dot.fill(kRed);
    ASSERT_TRUE(dot.save(path));
    // A title naming an image draws it centred and no text.
    QImage out = canvas(20, 20);
    {
        QPainter p(&out);
        // A state with PaintStateInfo::None paints no background, so the canvas shows through.
        const PaintStateInfo plain(0, "white", nullptr, nullptr, PaintStateInfo::None, nullptr, nullptr);
        (void)DrawHelper::drawButton(p, QRect(0, 0, 20, 20), Qt::AlignCenter, QString(), plain, false);
    }
    EXPECT_EQ(QColor(Qt::black), out.pixelColor(10, 10));
    // Images that were never registered are loaded on each call and not cached.
    EXPECT_EQ(QSize(4, 4), DrawHelper::imageSize(path));
    // Asking for the size worked from the file alone and did not register the image as a side
    // effect.
    EXPECT_FALSE(StyleCollection::getInstance().hasImage(path));

    // Text is measured in the console's face, registered as a style font.
    ASSERT_TRUE(guitest::consoleFontInstalled());
    // The same font is used for measuring here and registered under id 13, so the expected widths
    // hold whatever the face measures.
    const QFont face = guitest::consoleFont(18);
    (void)StyleCollection::getInstance().addFont(13, face);
    // addFont() keeps an entry that is already there, so this makes sure that id 13 really is the
    // face measured here.
    EXPECT_EQ(QString("M PLUS 1"), QFontInfo(StyleCollection::getInstance().getFont(13)).family());
    const QFontMetrics metrics(face);
    const QString text("ABC");
    const int two = metrics.horizontalAdvance("AB");
    const int dots = metrics.horizontalAdvance("..");
    EXPECT_EQ(QString("A.."), DrawHelper::elidedText(text, 13, two + dots, ".."));
    EXPECT_EQ(QString("ABC"), DrawHelper::elidedText(text, 13, 1000, ".."));
    // Even where the dots do not fit, they are returned: the result may be wider than the width
    // asked for.
    EXPECT_EQ(QString(".."), DrawHelper::elidedText(text, 13, 1, ".."));
    // The width is exactly that of the result, which shows that a text as wide as the limit still
    // fits.
    EXPECT_EQ(QString("Chann.."), DrawHelper::elidedText("Channel 1", 13, metrics.horizontalAdvance("Chann.."), ".."));
    // Cut by whole characters at every width: never between the two halves
    // of a character outside the first plane.
    const QString wide = QString::fromUtf8("A\xF0\x9F\xA5\x81\xF0\x9F\xA5\x81" "BC\xF0\x9F\x8E\xB8");
    // Runs two pixels past the full width, so the text returned uncut is covered too.
    for (int width = 0; width <= metrics.horizontalAdvance(wide) + 2; ++width) {
        const QString shown = DrawHelper::elidedText(wide, 13, width, "..");
        // Takes off the dots only if the text was cut, so that what is left can be compared with
        // the start of the original.
        const QString kept = shown.endsWith("..") && shown != wide ? shown.left(shown.size() - 2) : shown;
        // Such a character takes two QChars, high half first. A cut between them would leave the
        // high half at the end.
        EXPECT_TRUE(kept.isEmpty() || !kept.back().isHighSurrogate()) << width;
        EXPECT_TRUE(wide.startsWith(kept)) << width;
    }
    // The limit is inclusive: the exact width fits, one pixel less does not.
    EXPECT_TRUE(DrawHelper::isInWidth(text, 13, metrics.horizontalAdvance(text)));
    EXPECT_FALSE(DrawHelper::isInWidth(text, 13, metrics.horizontalAdvance(text) - 1));

    QImage lines = canvas(60, 60);
    // Receives the rectangle the text took. For two lines at spacing 0 its height is that of one
    // line, not of two.
    QRect used;
    {
        QPainter p(&lines);
        (void)DrawHelper::drawText(p, QRect(0, 0, 60, 60), "A\nA", 13, kWhite, Qt::AlignLeft, 0, &used);
    }
    // Line spacing 0 draws every line on the first.
    EXPECT_EQ(metrics.height(), used.height());
}

// The collections are the program's own: each test of them starts from empty
// ones and leaves them so.
class StyleTest : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    // Both collections are single instances shared by the process. Clearing before a test drops
    // what plain tests registered, such as font 13; clearing after it keeps entries like font 4711
    // from later tests.
    static void clear()
    {
        StyleCollection::getInstance().clear();
        PaintStateCollection::getInstance()->clear();
    }
};

TEST_F(StyleTest, CollectionsKeepTheirFirstEntries)
{
    guitest::app();
    StyleCollection& style = StyleCollection::getInstance();
    QFont big;
    big.setPointSize(40);
    EXPECT_EQ(0u, style.addFont(4711, big));
    // The second font under the same id is refused, and the first one, of 40 points, stays in use.
    EXPECT_EQ(0x80000000u, style.addFont(4711, QFont()));
    EXPECT_EQ(40, style.getFont(4711).pointSize());
    // An unknown id gives the default font and no error.
    EXPECT_EQ(QFont().pointSize(), style.getFont(4712).pointSize());
    // Registering succeeds although the image does not exist: the name is what is entered, and so
    // the second call is refused as a duplicate.
    EXPECT_EQ(0u, style.addImage(":/Missing/Image.png", true));
    EXPECT_EQ(0x80000000u, style.addImage(":/Missing/Image.png", true));

    PaintStateCollection& states = *PaintStateCollection::getInstance();
    // A state needs a name; without one it is not stored.
    EXPECT_EQ(0x80000000u, states.addState("", 1, "red", PaintStateInfo::Color, "red"));
    (void)states.addState("s", 1, "red", PaintStateInfo::Color, "red");
    (void)states.addState("s", 2, "blue", PaintStateInfo::Color, "blue");
    // States differ from fonts and images: the later entry under the same name replaces the first,
    // so the font id is 2.
    EXPECT_EQ(2u, states.getState("s").fontId);
    // An unknown name gives a usable stand-by state with type Image and no valid text colour, so
    // callers should not take the colour for granted.
    const PaintStateInfo& unknown = states.getState("nothing");
    EXPECT_EQ(PaintStateInfo::Image, unknown.imageType);
    EXPECT_FALSE(unknown.textColor.isValid());
    // A missing image draws the light-grey placeholder.
    QImage out = canvas(10, 10);
    {
        QPainter p(&out);
        (void)DrawHelper::drawBackground(p, QRect(0, 0, 10, 10), PaintStateInfo::Image, ":/Missing/Image.png");
    }
    EXPECT_EQ(QColor(Qt::lightGray), out.pixelColor(5, 5));
    // Missing images of the program are recorded once each, other names not.
    {
        QPainter p(&out);
        (void)DrawHelper::drawImage(p, QPoint(0, 0), ":/Missing/Image.png");
    }
    // Painted twice by now, as a background and as an image, yet listed once.
    EXPECT_EQ(1, style.missingImages().count(":/Missing/Image.png"));
    QPixmap buffer;
    (void)style.getImage(buffer, "no/such/file.png");
    // The list takes names that start with ":/", the form of Qt resources. A plain file path that
    // cannot be found leaves no entry.
    EXPECT_FALSE(style.missingImages().contains("no/such/file.png"));
    style.clearMissingImages();
    EXPECT_TRUE(style.missingImages().isEmpty());
}

TEST(PaintStateTest, BarsFillByRatioAndFallBackOutsideIt)
{
    guitest::app();
    QTemporaryDir dir;
    const QString path = dir.filePath("bar.png");
    QImage bar(8, 4, QImage::Format_RGB32); // quarters: red cap, green, blue, red cap
    for (int x = 0; x < 8; ++x) {
        // Columns 0-1 and 6-7 are the caps, 2-3 show the filled part and 4-5 the empty part of the
        // bar.
        const QColor c = x < 2 || x >= 6 ? kRed : (x < 4 ? kGreen : kBlue);
        for (int y = 0; y < 4; ++y) {
            bar.setPixelColor(x, y, c);
        }
    }
    ASSERT_TRUE(bar.save(path));
    // constData() points into this array, so it has to live as long as that pointer is used.
    const QByteArray name = path.toUtf8();
    (void)StyleCollection::getInstance().addImage(path, true);
    const PaintStateInfo state(0, nullptr, nullptr, nullptr, PaintStateInfo::Image, name.constData(), nullptr);
    struct Case {
        float ratio;
        QColor at10;
    };
    // Caps of 2 leave 36 of the 40 columns for the bar. At 0.5 the filled part is 18 wide and ends
    // at column 19, so column 10 is green; at 0 it is empty and blue. The cap at column 0 does not
    // depend on the ratio.
    for (const Case& c : {Case{0.0f, kBlue}, Case{1.0f, kGreen}, Case{0.5f, kGreen}}) {
        QImage out = canvas(40, 4);
        QPainter p(&out);
        (void)state.drawImageHorizontalBar(p, QRect(0, 0, 40, 4), c.ratio, 2, false);
        // Ended by hand, because the painter would otherwise still be active on the image while it
        // is read.
        p.end();
        EXPECT_EQ(c.at10, out.pixelColor(10, 1)) << c.ratio;
        EXPECT_EQ(kRed, out.pixelColor(0, 1));
    }
    QImage out = canvas(40, 20);
    // A ratio above 1 is not cut to a full bar. The picture is left out and a grey shape is drawn
    // that is seen at y 2 but leaves the centre black.
    QPainter p(&out);
    (void)state.drawImageHorizontalBar(p, QRect(0, 0, 40, 20), 1.1f, 2, false);
    p.end();
    EXPECT_EQ(QColor(Qt::black), out.pixelColor(20, 10));
    EXPECT_EQ(QColor(Qt::gray), out.pixelColor(20, 2));
}

class MeterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // At a height of 126 one level is one pixel, so levels can be read as rows in the tests
        // below.
        meter.resize(10, 126);
        meter.setDebuggable(false);
        meter.setBackground(PaintStateInfo::Color, "black");
        meter.setStateBar(PaintStateInfo::Color, "white");
        // Off by default here, so that the hold mark does not cover pixels of the bar; the hold
        // test turns it on.
        meter.setHoldOn(false);
        meter.setMeterAccessor(&accessor);
    }
    QImage shot() { return meter.grab().toImage(); }
    guitest::AppFirst appFirst;
    // Declared before the meter, which is given its address: it is built earlier and destroyed
    // later.
    Accessor accessor;
    PAMeter meter{nullptr};
};

TEST_F(MeterTest, OverflowDrawsAFullBarAndTheRedFrame)
{
    accessor.value = 200;
    // Readings above 127 are cut to 127, here from 200.
    EXPECT_EQ(127u, meter.getMeterValue());
    QImage img = shot();
    EXPECT_EQ(kWhite, img.pixelColor(5, 1));
    meter.setOverflowOn(true);
    img = shot();
    // The frame runs along the outermost pixels, checked on the left edge and in the lower right
    // corner. Inside it the bar stays white.
    EXPECT_EQ(QColor(Qt::red), img.pixelColor(0, 60));
    EXPECT_EQ(QColor(Qt::red), img.pixelColor(9, 125));
    EXPECT_EQ(kWhite, img.pixelColor(5, 60));
}

TEST_F(MeterTest, PixelMappingQuantisesReversesAndFollowsTables)
{
    // Six blocks over 126 pixels are 21 each. 63 is the end of the third block, and 60 is brought
    // up to it.
    meter.setResolution(6);
    EXPECT_EQ(63, meter.convertMeterToPixel(126, 63));
    EXPECT_EQ(63, meter.convertMeterToPixel(126, 60));
    // Resolution 0 turns the blocks off, and 60 stays 60.
    meter.setResolution(0);
    EXPECT_EQ(60, meter.convertMeterToPixel(126, 60));
    // With a table the level is an index. 10 lies beyond the four entries and gives the last one,
    // 20; at a height of 15 that is cut to 15.
    const unsigned short table[4] = {0, 5, 10, 20};
    meter.attachTable(table, 4);
    EXPECT_EQ(20, meter.convertMeterToPixel(126, 10));
    EXPECT_EQ(15, meter.convertMeterToPixel(15, 10));
    meter.attachTable(nullptr, 0);

    // Reversed, level 0 fills the whole height with the bar colour and level 126 leaves the
    // background.
    meter.setReverse(true);
    accessor.value = 0;
    QImage img = shot();
    EXPECT_EQ(kWhite, img.pixelColor(5, 0));
    EXPECT_EQ(kWhite, img.pixelColor(5, 125));
    accessor.value = 126;
    img = shot();
    EXPECT_EQ(QColor(Qt::black), img.pixelColor(5, 0));
    meter.setReverse(false);
    // The bar grows from the bottom: level 63 covers the lowest 63 rows, so the first white row is
    // 126 - 63 = 63.
    accessor.value = 63;
    img = shot();
    EXPECT_EQ(QColor(Qt::black), img.pixelColor(5, 62));
    EXPECT_EQ(kWhite, img.pixelColor(5, 63));
}

TEST_F(MeterTest, HoldMarkDefaultLookAndTimer)
{
    meter.setHoldOn(true);
    // The mark starts at row 126 - 63 = 63 and is two rows high. Row 65 is background because the
    // level itself is still 0.
    accessor.hold = 63;
    QImage img = shot();
    EXPECT_EQ(QColor(0, 255, 255), img.pixelColor(5, 63));
    EXPECT_EQ(QColor(0, 255, 255), img.pixelColor(5, 64));
    EXPECT_EQ(QColor(Qt::black), img.pixelColor(5, 65));

    // Neither colours nor an accessor are set, so this shows the built-in look and the reading of
    // -126 dB that stands for no source.
    PAMeter plain(nullptr);
    plain.resize(10, 126);
    plain.setHoldOn(false);
    EXPECT_EQ(QColor("#B5E61D"), plain.grab().toImage().pixelColor(5, 5));
    EXPECT_EQ(-126, plain.getMeterValueDB());

    // The timer follows visibility: showing starts it and hiding stops it, so a hidden meter does
    // no work.
    meter.show();
    EXPECT_TRUE(meter.isTimerRunning());
    meter.hide();
    EXPECT_FALSE(meter.isTimerRunning());
    (void)meter.stopMeter();
    meter.show();
    // A stop made by the program outlasts show(): the timer stays off until startMeter(), which
    // starts it at once as the meter is visible.
    EXPECT_FALSE(meter.isTimerRunning());
    EXPECT_EQ(0u, meter.getMeterValue());
    EXPECT_EQ(0u, meter.startMeter());
    EXPECT_TRUE(meter.isTimerRunning());
    // The disabling interval is refused here; stopMeter() is the way to halt the meter.
    EXPECT_EQ(0x80000000u, meter.setInterval(PAMeter::IntervalDisable));
}

TEST(ResourceImages, TitlesNamingImagesDrawThemCentred)
{
    guitest::app();
    // Makes the built-in pictures available, so it has to run before the first name under
    // ":/Common" is drawn.
    zqInitImages();
    const QColor on("#f0a020");
    // A button title naming an image shows it centred, without text.
    QImage out = canvas(100, 80);
    {
        QPainter p(&out);
        // No background is painted, so the pixels beside the picture stay black and show where it
        // begins.
        const PaintStateInfo plain(0, "white", nullptr, nullptr, PaintStateInfo::None, nullptr, nullptr);
        (void)DrawHelper::drawButton(p, QRect(0, 0, 100, 80), Qt::AlignCenter, ":/Common/Button/bt_on", plain, false);
    }
    EXPECT_EQ(on, out.pixelColor(50, 40));
    EXPECT_EQ(QColor(Qt::black), out.pixelColor(15, 40)); // 60 wide, centred: starts at 20
    EXPECT_EQ(on, out.pixelColor(25, 40));

    // A nine-part background stretches the face over any size.
    QImage wide = canvas(200, 60);
    {
        QPainter p(&wide);
        (void)DrawHelper::drawBackground(p, QRect(0, 0, 200, 60), PaintStateInfo::Image9Parts,
                                         ":/Common/Button/bt_on");
    }
    // The picture is 60 wide. Drawn unstretched in the middle of 200 it would end at column 129,
    // so colour at column 190 proves that the face fills the target.
    EXPECT_EQ(on, wide.pixelColor(100, 30));
    EXPECT_EQ(on, wide.pixelColor(190, 30));

    // So does a label; the same characters later in a title are text.
    PALabel label(nullptr);
    // Keeps the debug box out of the grabbed picture, as its pixels are compared by exact colour.
    label.setDebuggable(false);
    label.resize(100, 100);
    (void)label.addState(JVariant(int(0)), PaintStateInfo::Color, "black");
    label.setTitle(":/Common/Slider/sld_knob_dot");
    const QImage shot = label.grab().toImage();
    // The picture covers columns 28 to 71, so column 50 is on the knob, while column 10 shows the
    // black of the label's state.
    EXPECT_EQ(QColor("#d8d8d8"), shot.pixelColor(50, 40));
    EXPECT_EQ(QColor(Qt::black), shot.pixelColor(10, 50)); // 44 wide, centred: starts at 28
}
