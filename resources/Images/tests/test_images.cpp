// Every listed image is in the resources at its size, and every resource
// path the code names is in the list.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include "TavrinGUI/MeterPageScale.h"
#include "ZQImages.h"

namespace {

QGuiApplication& app()
{
    static int argc = 1;
    static char name[] = "images_tests";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* instance = new QGuiApplication(argc, argv);
    zqInitImages();
    return *instance;
}

} // namespace

TEST(Images, EveryListedImageIsCompiledInAtItsSize)
{
    app();
    QFile list(QStringLiteral(ZQ_SOURCE_DIR "/tools/images.txt"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&list);
    int count = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        const QStringList f = line.split(QRegularExpression("\\s+"));
        ASSERT_GE(f.size(), 5) << line.toStdString();
        const QImage image(":/" + f[0]);
        ASSERT_FALSE(image.isNull()) << f[0].toStdString();
        EXPECT_EQ(QSize(f[1].toInt(), f[2].toInt()), image.size()) << f[0].toStdString();
        ++count;
    }
    EXPECT_GT(count, 0);
}

TEST(Images, EveryResourcePathInTheCodeExists)
{
    app();
    // Tests may name missing images on purpose; the program's code may not.
    // A path the code completes (a bank letter, a colour, an icon or a
    // state follows) is the stem of a family of images: at least one image
    // must begin with it.
    const QRegularExpression literal(QStringLiteral("\":/([A-Za-z][A-Za-z0-9_]*/[^\"]+)\""));
    QStringList compiledIn;
    for (QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        compiledIn << it.next();
    }
    const auto exists = [&](const QString& resource) {
        if (QFile::exists(resource)) {
            return true;
        }
        for (const QString& image : compiledIn) {
            if (image.startsWith(resource)) {
                return true;
            }
        }
        return false;
    };
    QStringList missing;
    for (const char* root : {"/lib", "/app"}) {
        QDirIterator it(QStringLiteral(ZQ_SOURCE_DIR) + root, {"*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains("/tests/")) {
                continue;
            }
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                continue;
            }
            auto matches = literal.globalMatch(QString::fromUtf8(file.readAll()));
            while (matches.hasNext()) {
                const QString resource = ":/" + matches.next().captured(1);
                if (!exists(resource)) {
                    missing << path.mid(int(sizeof(ZQ_SOURCE_DIR))) + ": " + resource;
                }
            }
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join('\n').toStdString();
}

// A slider's groove ends where the knob's centre stops (half a 44 or 46 px
// knob from each end), so the bar never runs into the caption above it.
TEST(Images, SliderGroovesEndAtTheKnobCentres)
{
    for (const char* name : {":/Common/Slider/sld_bar_v_fg", ":/Common/Slider/sld_bar_v_bg",
                             ":/Common/Slider/sld_bar_h_fg", ":/Common/Slider/sld_bar_h_bg"}) {
        const QImage image(QString::fromLatin1(name));
        ASSERT_FALSE(image.isNull()) << name;
        const bool vertical = image.height() > image.width();
        const int length = vertical ? image.height() : image.width();
        int first = -1;
        int last = -1;
        for (int i = 0; i < length; ++i) {
            const QRgb pixel = vertical ? image.pixel(image.width() / 2, i) : image.pixel(i, image.height() / 2);
            if (qAlpha(pixel) > 0) {
                first = first < 0 ? i : first;
                last = i;
            }
        }
        EXPECT_GE(first, 22) << name;
        EXPECT_LE(last, length - 23) << name;
        EXPECT_GT(last - first, length / 2) << name;
    }
}

// The GEQ's band captions sit on its fader knobs at 0 dB: no line through
// the knob's middle may strike them out.
TEST(Images, GeqKnobsLeaveTheirMiddleRowToTheCaption)
{
    app();
    for (const char* name : {":/GEQ/GEQ_knob", ":/GEQ/GEQ_knob_selected", ":/SelChView/GEQ/GEQ_knob",
                             ":/SelChView/GEQ/GEQ_knob_selected"}) {
        const QImage image(QString::fromLatin1(name));
        ASSERT_FALSE(image.isNull()) << name;
        const QRgb face = image.pixel(image.width() / 2, image.height() / 2 + 3);
        for (int y = image.height() / 2 - 1; y <= image.height() / 2 + 1; ++y) {
            for (int x = 6; x < image.width() - 6; ++x) {
                EXPECT_EQ(face, image.pixel(x, y)) << name << " at " << x << "," << y;
            }
        }
    }
}

// The meter page's scale stands at each block's left edge: its ticks lie on
// the rows where the page's bars end for those levels, and nowhere else.
TEST(Images, MeterScaleTicksLieAtTheBarHeightsOfTheirLevels)
{
    app();
    const QImage image(QStringLiteral(":/Service/Meter/meter_scale"));
    ASSERT_EQ(QSize(32, 256), image.size());
    const int marks[] = {0, -6, -12, -18, -24, -30, -40, -50, -60};
    QSet<int> rows;
    for (int db : marks) {
        rows << TAVRIN::kMeterPageBarBase - TAVRIN::kMeterPageScale[126 + db];
    }
    const QRgb ground = image.pixel(image.width() - 1, 2);
    EXPECT_EQ(255, qAlpha(ground));
    for (int y = 0; y < image.height(); ++y) {
        const bool tick = image.pixel(image.width() - 2, y) != ground;
        EXPECT_EQ(rows.contains(y), tick) << "row " << y;
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_EQ(255, qAlpha(image.pixel(x, y))) << "the scale is opaque: " << x << "," << y;
        }
    }
    // The 0 dB figure sits left of its tick, at the tick's height.
    const int top = TAVRIN::kMeterPageBarBase - TAVRIN::kMeterPageScale[126];
    int ink = 0;
    for (int y = top - 4; y <= top + 4; ++y) {
        for (int x = 10; x < image.width() - 8; ++x) {
            ink += image.pixel(x, y) != ground ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 4);
}

// Icons that once were lettered, the channel icons among them, show a
// pictogram: its ink spans most of the icon's square (a caption is one line
// of text) and leaves the square's corners clear (a knob face filled them).
TEST(Images, SetupChannelAndKnobIconsArePictograms)
{
    app();
    const char* const icons[] = {
        "Setting/Setup/icon_saveload", "Setting/Setup/icon_preference", "Setting/Setup/icon_userdefined",
        "Setting/Setup/icon_cfb", "Setting/Setup/icon_mixerconfig", "Setting/Setup/icon_omniout",
        "Setting/Setup/icon_slotsetup", "Setting/Setup/icon_recallsafe", "Setting/Setup/icon_mute_group",
        "Setting/Setup/icon_useraccount", "Setting/Setup/icon_brightness", "Setting/Setup/icon_network",
        "Setting/Setup/icon_time", "Setting/Setup/icon_log", "Setting/Setup/icon_help", "Setting/Setup/icon_about",
        "Setting/Setup/icon_lock", "Setting/Setup/icon_switchuser", "Setting/Setup/icon_saveload_handled",
        "Common/Icon/icon_recallsafe", "Common/Icon/icon_mutesafe", "Common/Icon/icon_mutesafe_handled",
        "ModuleThumb/AutoMixer/automixer_duganlogo", "ModuleThumb/AutoMixer/automixer_duganlogo_gray",
        "UDKnobTip/icon_duganlogo", "Common/ChIcon/ch_icon_small_inst", "Common/ChIcon/ch_icon_normal_inst",
        "Common/ChIcon/ch_icon_large_inst", "Editor/ChStrip/ChPlate/ChIcons/chstrip_chicon_inst",
        "Setting/UserDefined/ud_foot_title_icon", "Setting/UserDefined/ud_picker_title_foot",
        "Setting/UserDefined/ud_knobs_title_a", "Setting/UserDefined/ud_knobs_title_d",
        "Setting/UserDefined/ud_picker_title_knob_a", "Setting/UserDefined/ud_picker_title_knob_d"};
    QStringList names;
    for (const char* name : icons) {
        names << QLatin1String(name);
    }
    // Every channel icon, in each family and size it comes in.
    const char* const channelIcons[] = {"aguitar", "eguitar", "abass",    "ebass",     "guitaramp", "bassamp",
                                        "organ",   "mallets", "flute",    "saxophone", "trombone",  "trumpet",
                                        "strings", "speech",  "effect",   "processor", "foh",       "inear"};
    const char* const families[] = {"Common/ChIcon/ch_icon_small_%1", "Common/ChIcon/ch_icon_normal_%1",
                                    "Common/ChIcon/ch_icon_large_%1", "Editor/ChStrip/ChPlate/ChIcons/chstrip_chicon_%1",
                                    "Editor/SendsOnFader/ChIcons/sendsonfader_chicon_%1_on",
                                    "Editor/SendsOnFader/ChIcons/sendsonfader_chicon_%1_off"};
    for (const char* stem : channelIcons) {
        for (const char* family : families) {
            names << QString::fromLatin1(family).arg(QLatin1String(stem));
        }
    }
    for (const QString& name : names) {
        const QImage image(QStringLiteral(":/") + name);
        ASSERT_FALSE(image.isNull()) << qPrintable(name);
        const int side = qMin(image.width(), image.height());
        const int left = (image.width() - side) / 2;
        int top = side;
        int bottom = -1;
        for (int y = 0; y < side; ++y) {
            for (int x = left; x < left + side; ++x) {
                if (qAlpha(image.pixel(x, y)) > 64) {
                    top = qMin(top, y);
                    bottom = qMax(bottom, y);
                }
            }
        }
        EXPECT_GE(bottom - top + 1, side * 6 / 10) << qPrintable(name) << ": ink rows " << top << " to " << bottom;
        for (const QPoint& corner : {QPoint(left, 0), QPoint(left + side - 1, 0)}) {
            EXPECT_EQ(0, qAlpha(image.pixel(corner))) << qPrintable(name);
        }
    }
}

// The help viewer's page dots are round dots, not rings that read as "0"
// and "o": filled in the middle, as wide as they are high.
TEST(Images, HelpPageDotsAreRoundAndFilled)
{
    app();
    for (const char* name : {":/Help/hlp_dot_off", ":/Help/hlp_dot_on"}) {
        const QImage image(QString::fromLatin1(name));
        ASSERT_FALSE(image.isNull()) << name;
        EXPECT_GT(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 200) << name;
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) > 128) {
                    ink |= QRect(x, y, 1, 1);
                }
            }
        }
        EXPECT_LE(std::abs(ink.width() - ink.height()), 1) << name;
    }
}

// The brightness page's left half is its background image: a console seen
// from above with its strips, faders and lamps, not an empty plate.
TEST(Images, BrightnessBackgroundShowsTheConsole)
{
    app();
    const QImage image(QStringLiteral(":/Setting/Background/stt_bg_brightness"));
    ASSERT_FALSE(image.isNull());
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            colours << image.pixel(x, y);
        }
    }
    EXPECT_GE(colours.size(), 5);
}

namespace {

// Pixels of an image less than opaque, in a rectangle of it.
int clearPixels(const QImage& image, const QRect& part)
{
    int clear = 0;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            clear += qAlpha(image.pixel(x, y)) < 255 ? 1 : 0;
        }
    }
    return clear;
}

} // namespace

// The compressor thumbnails' meters paint opaquely from these images: every
// bar and background fills its whole image.
TEST(Images, CompressorMeterImagesFillTheirPlace)
{
    app();
    QStringList names;
    for (const char* mode : {"1", "2", "3"}) {
        for (const char* kind : {"GR_fg", "GR_bg", "GR_off", "In_fg", "In_bg", "In_off"}) {
            names << QStringLiteral(":/ModuleThumb/Comp/Comp_%1_%2").arg(QLatin1String(mode), QLatin1String(kind));
        }
    }
    for (const char* kind : {"gr_fg", "gr_bg", "gr_off", "in_fg", "in_bg", "in_off"}) {
        names << QStringLiteral(":/ChView/Comp/COMP_%1").arg(QLatin1String(kind));
    }
    for (const QString& name : names) {
        const QImage image(name);
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        EXPECT_EQ(0, clearPixels(image, image.rect())) << name.toStdString();
    }
}

// Grounds that pages lay a title or a caption over begin below it: the
// channel-name area under the pop-up's title band, the selected-channel
// meter scale under the OVER caption beside the meter's over mark.
TEST(Images, GroundsUnderATitleOrCaptionBeginBelowIt)
{
    app();
    const struct {
        const char* name;
        int clearRows;
    } grounds[] = {{":/ChView/Attribute/chname_common_area_bg", 48},
                   {":/Common/Meter/meter_selch_standard_text_scale", 17}};
    for (const auto& ground : grounds) {
        const QImage image(QString::fromLatin1(ground.name));
        ASSERT_FALSE(image.isNull()) << ground.name;
        const QRect above(0, 0, image.width(), ground.clearRows);
        const QRect below(0, ground.clearRows, image.width(), image.height() - ground.clearRows);
        EXPECT_EQ(above.width() * above.height(), clearPixels(image, above)) << ground.name;
        EXPECT_EQ(0, clearPixels(image, below.adjusted(2, 2, -2, -2))) << ground.name;
    }
}
