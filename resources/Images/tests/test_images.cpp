// Every listed image is in the resources at its size, and every resource
// path the code names is in the list.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTextStream>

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
