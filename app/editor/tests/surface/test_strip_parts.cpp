// The parts of an editor strip that stand alone: the level text of the value
// box, the meter scale and colour bar, meters read from a filled meter
// pool, and the name plate's texts and images.
#include <QImage>
#include <QPainter>

#include "EditorLevelExpression.h"
#include "SurfaceTestSupport.h"
#include "TavrinCore/TavrinMeterPool.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "Widget_EditorChNamePlate.h"
#include "Widget_EditorChStripMeter.h"

using namespace surfacetest;
using TAVRIN::TavrinChInfo;
using TAVRIN::Widget_EditorChNamePlate;
using TAVRIN::Widget_EditorChStripMeter;

namespace {

// Raw levels are hundredths of the shown figure: with a scaling of 100, the maximum 1000 stands
// for 10.00. The minimum -32768 is a bottom mark rather than a hundredths value, as the tests
// below expect -140.0 for it and not -327.68.
Expression::PrmAttribute levelAttribute()
{
    Expression::PrmAttribute attribute;
    attribute.minimum = JVariant(-32768);
    attribute.maximum = JVariant(1000);
    attribute.scaling = 100;
    return attribute;
}

} // namespace

TEST(LevelText, FaderLevelsReadAsTheBoxShowsThem)
{
    const Expression::EditorLevelExpression& level = Expression::EditorLevelExpression::shared();
    const Expression::PrmAttribute attribute = levelAttribute();
    const struct {
        int value;
        const char* text;
    } cases[] = {{-32768, "-140.0"}, {-9999, "-99.99"}, {-10000, "-100.0"}, {-10005, "-100.0"},
                 {-1050, "-10.50"},  {-10050, "-100.5"}, {0, "0.00"},       {1000, "10.00"}};
    for (const auto& c : cases) {
        // A fresh zeroed buffer for each case keeps one result from leaking into the next
        // comparison, and ends the text even if fewer than 16 characters are written.
        char buffer[16] = {};
        unsigned int length = 0;
        EXPECT_EQ(0u, level.toText(buffer, length, sizeof(buffer), JVariant(c.value), attribute, 1)) << c.value;
        EXPECT_STREQ(c.text, buffer) << c.value;
    }
    // A null buffer and a buffer of size zero are both refused with the same code, which differs
    // from the one for unreadable text below. The null case passes a size of 16, so the pointer
    // has to be checked apart from the size.
    unsigned int length = 0;
    EXPECT_EQ(0x80000007u, level.toText(nullptr, length, 16, JVariant(0), attribute, 1));
    char one[1];
    EXPECT_EQ(0x80000007u, level.toText(one, length, 0, JVariant(0), attribute, 1));
}

// The way back from text to raw value multiplies by the scaling and then applies two separate
// limits. "12" becomes 1200 and is clamped to the maximum 1000. "-200" would be -20000, which is
// still inside the range, yet it must give -32768, so the snap to the bottom is a rule of its own
// and not a result of clamping.
TEST(LevelText, TypedLevelsAreScaledClampedAndTheBottomSnaps)
{
    const Expression::EditorLevelExpression& level = Expression::EditorLevelExpression::shared();
    const Expression::PrmAttribute attribute = levelAttribute();
    // The pair "-138" and "-138.5" brackets the snap: the first keeps its value as -13800, the
    // second drops to -32768. The blanks around -10.5 must not disturb the reading.
    const struct {
        const char* text;
        int value;
    } cases[] = {{"-138.5", -32768}, {"-137", -13700}, {" -10.5 ", -1050}, {"12", 1000}, {"-200", -32768},
                 {"0", 0},           {"-138", -13800}};
    for (const auto& c : cases) {
        JVariant out;
        EXPECT_EQ(0u, level.fromText(out, c.text, static_cast<unsigned int>(strlen(c.text)), attribute)) << c.text;
        EXPECT_EQ(c.value, out.toInt32()) << c.text;
    }
    // Text without a usable number has to fail and leave the output alone, which the preset 7
    // reveals. The "nan" spellings are here because the standard C number parsers accept them as
    // numbers, so a check for a failed parse would let them through.
    for (const char* text : {"dB", "nan", "-nan"}) {
        JVariant untouched(7);
        EXPECT_EQ(0x80000003u, level.fromText(untouched, text, static_cast<unsigned int>(strlen(text)), attribute))
            << text;
        EXPECT_EQ(7, untouched.toInt32()) << text;
    }
}

TEST(StripMeter, ScaleMarksAndColourZones)
{
    // The first argument is the height of the bar in rows and the second the level below full
    // scale in dB; the result counts rows from the top. The steps are uneven: the 6 dB from 6 to
    // 12 take 9 rows, while the 30 dB from 30 to 60 take 13.
    EXPECT_EQ(6u, Widget_EditorChStripMeter::convertMeterToPos(49, 6));
    EXPECT_EQ(47u, Widget_EditorChStripMeter::convertMeterToPos(49, 60));
    // The master strip's scale at its built size: 6, 12, 20, 30, 60 dB.
    const unsigned int marks[][2] = {{6, 6}, {12, 15}, {20, 25}, {30, 34}, {60, 47}};
    for (const auto& m : marks) {
        EXPECT_EQ(m[1], Widget_EditorChStripMeter::convertMeterToPos(49, m[0])) << m[0];
    }

    // A fader 182 high has a 155-pixel meter: 149 for the bar, red 12 on
    // top, yellow 70, green 67.
    Widget_EditorChStripMeter meter(nullptr, 0, 23, 0);
    // With the overflow lamp on, 6 of the rows go to it, which is why 155 leaves 149 for the
    // colours. The size has to be set before the colour bar is fetched.
    meter.setOverflowOn(true);
    meter.resizeMeterCache(QSize(3, 155));
    ASSERT_NE(nullptr, meter.colorBar());
    const QImage bar = meter.colorBar()->toImage();
    const QColor red(0xe0, 0x30, 0x30), yellow(0xe8, 0xc0, 0x20), green(0x21, 0xc0, 0x70);
    // The rows sit on both sides of each colour change. Red covers 0 to 11, yellow starts at 12
    // and runs for 70 rows to 81, and green fills 82 to 148.
    const struct {
        int y;
        QColor colour;
    } rows[] = {{1, red}, {11, red}, {12, yellow}, {81, yellow}, {82, green}, {148, green}};
    // The differences of the three channels are added up and may reach 24, so a slight shade in
    // the image passes while a wrong zone does not.
    for (const auto& r : rows) {
        const QColor seen(bar.pixel(1, r.y));
        EXPECT_LE(std::abs(seen.red() - r.colour.red()) + std::abs(seen.green() - r.colour.green()) +
                      std::abs(seen.blue() - r.colour.blue()),
                  24)
            << r.y;
    }
    // The colours end at row 148, so row 150 must read as transparent.
    EXPECT_EQ(0, qAlpha(bar.pixel(1, 150)));
}

// Meter values from the console's meter pool light the bar from the bottom
// by the scale's 49ths; 127 is an over.
TEST(StripMeter, MetersReadTheFilledMeterPool)
{
    Model zq8(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8);
    TAVRIN::TavrinMeterPool& pool = TAVRIN::TavrinMeterPool::getInstance();
    const unsigned int category = TAVRIN::TavrinMeterPool::getCategory(0, 23);
    Widget_EditorChStripMeter meter(nullptr, 0, 23, 5);
    meter.setOverflowOn(true);
    meter.setUsed(true);
    // The height is 6 lamp rows plus 49 bar rows, so one step of the scale is exactly one pixel
    // row and lit rows can be counted directly.
    meter.resizeMeterCache(QSize(3, 55));
    const struct {
        unsigned char value;
        int lit;
        bool over;
    } cases[] = {{0, 0, false}, {65, 0, false}, {66, 1, false}, {100, 13 * 49 / 49, false}, {126, 49, false},
                 {127, 49, true}};
    for (const auto& c : cases) {
        (void)pool.clearAllData();
        // The top bit of a result marks failure. Testing that bit alone lets other nonzero results
        // pass.
        ASSERT_EQ(0u, pool.setData(category, 5, c.value, false) & 0x80000000u);
        EXPECT_EQ(c.value, meter.getMeterValue());
        // The expectation is worked out from the last painted value, so the first case holds
        // whatever value a new meter starts with. Reading the meter must not count as showing it:
        // the change stays pending until paintContents has run.
        EXPECT_EQ(c.value != meter.lastValue(), meter.isValueChanged()) << int(c.value);
        QImage image(3, 55, QImage::Format_ARGB32);
        // Black is the background for the count below, where a pixel with any colour counts as
        // lit.
        image.fill(Qt::black);
        QPainter painter(&image);
        meter.paintContents(painter, QRect(0, 0, 3, 55));
        painter.end();
        EXPECT_EQ(c.value, meter.lastValue());
        EXPECT_FALSE(meter.isValueChanged());
        int lit = 0;
        // Rows 0 to 5 belong to the lamp, so counting starts at 6 and covers the 49 rows of the
        // bar. The mask drops the alpha byte, which is set even for black.
        for (int y = 6; y < 55; ++y) {
            lit += (image.pixel(1, y) & 0xFFFFFFu) != 0 ? 1 : 0;
        }
        // An over takes the scale entry of 126, so 126 and 127 light the same rows and differ just
        // in the lamp, checked at row 2.
        const int expected = Widget_EditorChStripMeter::kScale[c.value > 126 ? 126 : c.value] * 49 / 49;
        EXPECT_EQ(expected, lit) << int(c.value);
        EXPECT_EQ(c.over, (image.pixel(1, 2) & 0xFFFFFFu) != 0) << int(c.value);
    }
    (void)pool.clearAllData();
}

TEST(NamePlate, TextsImagesAndTheWideForm)
{
    Model zq8(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8);
    Surface& s = Surface::get();
    // Label indexes match the channel index of the plates below: Mix 1 belongs to ch(9, 1), StMix
    // 2 to ch(10, 2). The values must be in place before the plates are built and read.
    ASSERT_EQ(0u, s.set("Mixing", "Mix/Label/Color", {1}, JVariant("", 16)) & 0x80000000u);
    ASSERT_EQ(0u, s.set("Mixing", "Mix/Label/Icon", {1}, JVariant("Hi-Hat", 16)) & 0x80000000u);
    ASSERT_EQ(0u, s.set("Mixing", "StMix/Label/Color", {2}, JVariant("SkyBlue", 16)) & 0x80000000u);
    ASSERT_EQ(0u, s.set("Mixing", "StMix/Label/Name", {2}, JVariant("A very long bus name indeed", 64)) &
                      0x80000000u);

    Widget_EditorChNamePlate strip(s.root(), ch(9, 1), Widget_EditorChNamePlate::TypeChStrip, 0);
    EXPECT_EQ(QSize(50, 45), strip.size());
    EXPECT_EQ(QString(":/Editor/ChStrip/ChPlate/ChColor/chstrip_chcolor_gray"), strip.colorImagePath());
    EXPECT_EQ(QString(":/Editor/ChStrip/ChPlate/ChIcons/chstrip_chicon_hihat"), strip.iconImagePath());
    EXPECT_EQ(QString("AUX 2"), strip.chIdText());
    EXPECT_EQ(UIWidgets::PAButton::Push, strip.buttonType());
    // The strip form stays a push button and refuses another type; the wide form further down is a
    // toggle.
    EXPECT_EQ(0x80000000u, strip.setButtonType(UIWidgets::PAButton::Toggle));

    Widget_EditorChNamePlate row(s.root(), ch(10, 2), Widget_EditorChNamePlate::TypeSendsOnFader, 0);
    // The plate follows the sends-on-fader target. Its second state has the value 10, the target
    // number of this bus, so the text turns dark once the parameter reaches 10.
    row.setParameterName("/ConsoleSetup/Common:0/SendsOnFader:0/TargetBus:0", 0, true);
    (void)row.addState(JVariant(0u), 0, nullptr, nullptr, nullptr, UIWidgets::PaintStateInfo::Image,
                       ":/Editor/SendsOnFader/sendsonfader_btn_off", ":/Editor/SendsOnFader/sendsonfader_btn_on_handled");
    (void)row.addState(JVariant(10u), 0, nullptr, nullptr, nullptr, UIWidgets::PaintStateInfo::Image,
                       ":/Editor/SendsOnFader/sendsonfader_btn_on", ":/Editor/SendsOnFader/sendsonfader_btn_on_handled");
    EXPECT_EQ(QSize(144, 30), row.size());
    EXPECT_EQ(UIWidgets::PAButton::Toggle, row.buttonType());
    EXPECT_EQ(QString("11/12"), row.chIdText());
    EXPECT_EQ(QString(":/Editor/SendsOnFader/ChColor/sendsonfader_chcolor_skyblue"), row.colorImagePath());
    EXPECT_EQ(QColor("#d8d8d8"), row.getTextColor());
    // There is no hub delivery between this set and the colour check, so the plate has to give the
    // right colour straight after the change.
    ASSERT_EQ(0u, s.set("ConsoleSetup", "Common/SendsOnFader/TargetBus", {}, JVariant(10u)) & 0x80000000u);
    EXPECT_EQ(QColor("#1c1c1c"), row.getTextColor());
    EXPECT_EQ(unsigned(Qt::AlignLeft | Qt::AlignVCenter), row.getTextAlignment());
    (void)s.set("ConsoleSetup", "Common/SendsOnFader/TargetBus", {}, JVariant(0u));

    // No channel: no colour bar and no number. A MONITOR plate without
    // label parameters shows purple and no icon.
    Widget_EditorChNamePlate none(s.root(), kEmpty, Widget_EditorChNamePlate::TypeChStrip, 0);
    EXPECT_TRUE(none.colorImagePath().isEmpty());
    EXPECT_TRUE(none.chIdText().isEmpty());
    Widget_EditorChNamePlate monitor(s.root(), ch(11, 0), Widget_EditorChNamePlate::TypeChStrip, 0);
    EXPECT_EQ(QString(":/Editor/ChStrip/ChPlate/ChColor/chstrip_chcolor_purple"), monitor.colorImagePath());
    EXPECT_EQ(QString(":/Editor/ChStrip/ChPlate/ChIcons/chstrip_chicon_blank"), monitor.iconImagePath());

    // Every icon of the table names an image that exists, on both forms.
    QStringList icons;
    ASSERT_EQ(0u, TAVRIN::TavrinGUIHelper::getChIconNames(icons));
    // The count is fixed on purpose of the loop below: a new icon needs this number raised, a
    // stem, and three images, one for the strip form and an on and off pair for the wide form.
    ASSERT_EQ(56, icons.size());
    for (const QString& icon : icons) {
        // An icon without a stem gives a null pointer, which Qt turns into an empty string. The
        // path then ends after the prefix and the existence check reports the icon by name.
        const QString stem = QString::fromLatin1(Widget_EditorChNamePlate::iconStem(icon));
        EXPECT_TRUE(QFile::exists(":/Editor/ChStrip/ChPlate/ChIcons/chstrip_chicon_" + stem)) << icon.toStdString();
        EXPECT_TRUE(QFile::exists(":/Editor/SendsOnFader/ChIcons/sendsonfader_chicon_" + stem + "_on"))
            << icon.toStdString();
        EXPECT_TRUE(QFile::exists(":/Editor/SendsOnFader/ChIcons/sendsonfader_chicon_" + stem + "_off"))
            << icon.toStdString();
    }
    EXPECT_EQ(nullptr, Widget_EditorChNamePlate::iconStem("Banjo"));
    (void)s.set("Mixing", "Mix/Label/Icon", {1}, JVariant("Blank", 16));
    (void)s.set("Mixing", "Mix/Label/Color", {1}, JVariant("Blue", 16));
}
