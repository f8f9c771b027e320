// Kept lines of text against QPainter::drawText, pixel for pixel.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "TextLineProof.h"

#include "UI/GUIWidget/TextLineCache.h"

using namespace UIWidgets;

namespace {

// The faces of the pages (sizes and weights of the style fonts), Qt's
// default and a larger one.
QList<QFont> lineFonts()
{
    QFont big;
    big.setPointSize(14);
    QList<QFont> fonts = {QFont(), big};
    const struct {
        int pixelSize;
        bool bold;
    } faces[] = {{10, false}, {11, false}, {12, false}, {12, true}, {13, false}, {14, true},
                 {15, false}, {16, true},  {18, false}, {18, true}, {24, true},  {36, false}};
    for (const auto& face : faces) {
        fonts << guitest::consoleFont(face.pixelSize, face.bold);
    }
    return fonts;
}

const QStringList kTexts = {"CH", "NAME", "ICON", "Color", "W", "Kick", "ij", "A  B", " lead", "trail ", "two\nlines",
                            "tab\there", "&Mix", QString::fromUtf8("\xc3\xa9t\xc3\xa9"), "", "-inf", "+10.0 dB",
                            "ST IN 1L", "100%", "Q 0.70", "1.00 kHz", "AUX 12", QString::fromUtf8("\xe2\x88\x9e")};

// Every horizontal and vertical placing, and flags a line is not drawn by.
QList<int> lineFlags()
{
    QList<int> flags;
    for (int horizontal : {0, int(Qt::AlignLeft), int(Qt::AlignHCenter), int(Qt::AlignRight), int(Qt::AlignJustify)}) {
        for (int vertical : {0, int(Qt::AlignTop), int(Qt::AlignVCenter), int(Qt::AlignBottom)}) {
            flags << (horizontal | vertical);
        }
    }
    flags << int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip) << int(Qt::AlignCenter | Qt::TextWordWrap)
          << int(Qt::AlignCenter | Qt::TextShowMnemonic) << int(Qt::AlignLeft | Qt::TextExpandTabs);
    return flags;
}

const QList<QRect> kRects = {QRect(3, 2, 90, 31), QRect(0, 0, 41, 24), QRect(15, 5, 60, 16), QRect(1, 1, 12, 9),
                             QRect(2, 3, 150, 47), QRect(8, 23, 84, 15)};

} // namespace

TEST(TextLineCache, LinesLookAsDrawTextDrawsThem)
{
    // Each line must come out as QPainter::drawText has it, on every kind
    // of surface, and one not drawn so must leave the picture untouched for
    // the caller to draw.
    ASSERT_TRUE(guitest::consoleFontInstalled());
    const QList<QFont> fonts = lineFonts();
    const QList<int> flags = lineFlags();
    for (const guitest::LineSurface& surface : guitest::lineSurfaces()) {
        int cases = 0;
        const int itself = guitest::expectCacheLinesAsDrawText(surface, fonts, kTexts, flags, kRects, cases);
        // Many of the cases fit: the drawing of their own is what was compared.
        EXPECT_GT(itself, cases / 8) << surface.what;
    }
}

TEST(TextLineCache, RefusesWhatItCannotDrawAsDrawText)
{
    (void)guitest::app();
    QImage image(100, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const QImage blank = image;
    TextLineCache lines;
    const QRect rect(0, 0, 100, 40);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    EXPECT_FALSE(lines.draw(nullptr, rect, Qt::AlignLeft, "A"));
    painter.setLayoutDirection(Qt::RightToLeft);
    EXPECT_FALSE(lines.draw(&painter, rect, Qt::AlignLeft, "A"));
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.setPen(Qt::NoPen);
    EXPECT_FALSE(lines.draw(&painter, rect, Qt::AlignLeft, "A"));
    painter.setPen(Qt::black);
    for (auto decorate : {&QFont::setUnderline, &QFont::setOverline, &QFont::setStrikeOut}) {
        QFont font;
        (font.*decorate)(true);
        painter.setFont(font);
        EXPECT_FALSE(lines.draw(&painter, rect, Qt::AlignLeft, "A"));
    }
    painter.end();
    EXPECT_TRUE(image == blank);
}
