// Writes the help pages of the resources folder: a small English set of
// 750 x 448 PNG pages, numbered in reading order, with the page that
// differs between the console family ("_ZQ") and the rack unit
// ("_DOVavu") written once for each.
//   zq_make_help <resources folder>
// The pages go to <resources folder>/Help/English. Their text is drawn with
// a built-in 5 x 7 dot font, so the pixels do not depend on the fonts of
// the machine that runs the maker.
#include <cstdio>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

namespace {

// The positions in writePage are chosen for this page size; only the footer is placed relative to
// it.
const int kWidth = 750;
const int kHeight = 448;

// Every row must have five characters, since drawText reads columns 0 to 4 without checking the
// length.
struct Glyph {
    char c;
    const char* rows[7];
};

// Capitals, digits and the punctuation the pages use; '#' is a dot.
const Glyph kGlyphs[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'G', {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'J', {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "#   #", "##  #", "# # #", "#  ##", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "# # #", " # # "}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
    {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
    {',', {"     ", "     ", "     ", "     ", " ##  ", "  #  ", " #   "}},
    {':', {"     ", " ##  ", " ##  ", "     ", " ##  ", " ##  ", "     "}},
    {'-', {"     ", "     ", "     ", "#####", "     ", "     ", "     "}},
    {'/', {"     ", "    #", "   # ", "  #  ", " #   ", "#    ", "     "}},
    {'>', {" #   ", "  #  ", "   # ", "    #", "   # ", "  #  ", " #   "}},
    {'!', {"  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "     ", "  #  "}},
};

const Glyph* glyph(char c)
{
    // The match is exact, so lower-case letters are not found. The space has no entry either;
    // drawText handles it before asking here.
    for (const Glyph& g : kGlyphs) {
        if (g.c == c) {
            return &g;
        }
    }
    return nullptr;
}

// Draws a line of text with its top-left corner at (x, y), each dot a
// square of `dot` pixels; answers false for a character the font lacks.
bool drawText(QPainter& p, int x, int y, int dot, const QColor& colour, const char* text)
{
    // A character cell is six dots wide: five for the glyph and one as the gap. The step is in the
    // loop header so that a space, which skips the body, still moves x on. At dot 3 each character
    // takes 18 pixels.
    for (const char* c = text; *c != '\0'; ++c, x += 6 * dot) {
        if (*c == ' ') {
            continue;
        }
        const Glyph* g = glyph(*c);
        if (g == nullptr) {
            // Characters before the missing one are already painted, but writePage does not save a
            // page once a text has failed.
            std::fprintf(stderr, "zq_make_help: no glyph for '%c'\n", *c);
            return false;
        }
        for (int row = 0; row < 7; ++row) {
            for (int col = 0; col < 5; ++col) {
                if (g->rows[row][col] == '#') {
                    // The whole glyph covers 5 x 7 squares, so the title at dot 4 is 28 pixels
                    // high and a text line at dot 3 is 21.
                    p.fillRect(x + col * dot, y + row * dot, dot, dot, colour);
                }
            }
        }
    }
    return true;
}

// All five lines must be given, because writePage passes each one to drawText, which reads it
// without a null check; an empty string would leave a line blank.
struct Page {
    const char* file;
    const char* title;
    const char* lines[5];
};

// The order must match the numbers table in main, which gives each entry its footer number. There
// is no line wrapping: text starts at x = 40 with 18 pixels per character, so 39 characters fit on
// the 750-pixel page. Texts may use only characters that kGlyphs holds, plus the space.
const Page kPages[] = {
    {"001.png", "WELCOME", {"THIS HELP SHOWS THE CONSOLE SCREEN.", "SWIPE LEFT FOR THE NEXT PAGE,",
                            "RIGHT FOR THE PAGE BEFORE.", "THE DOTS BELOW SHOW WHERE YOU ARE.",
                            "TOUCH X AT THE TOP RIGHT TO CLOSE."}},
    {"002_ZQ.png", "THE SURFACE", {"ZQ8, ZQ6 AND ZQ4:", "PRESS SEL ON A CHANNEL STRIP", "TO SELECT THE CHANNEL.",
                                   "THE SCREEN THEN SHOWS ITS SETTINGS.", "TURN THE KNOB TO CHANGE A VALUE."}},
    {"002_DOVavu.png", "THE RACK UNIT", {"ZQ-RACK:", "TOUCH A CHANNEL ON THE OVERVIEW", "TO SELECT THE CHANNEL.",
                                         "THE SCREEN THEN SHOWS ITS SETTINGS.", "TURN THE KNOB TO CHANGE A VALUE."}},
    {"003.png", "SCENES", {"A SCENE KEEPS THE WHOLE MIX.", "OPEN SCENE IN THE TOOL BAR,",
                           "TOUCH STORE TO KEEP THE MIX", "OR RECALL TO GO BACK TO IT.", "LIBRARIES KEEP ONE CHANNEL."}},
};

bool writePage(const QString& folder, const Page& page, int number, int count)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the background has to be filled before anything is
    // drawn.
    image.fill(QColor(0x20, 0x22, 0x26));
    QPainter p(&image);
    // The title band takes rows 0 to 63 and the thin rule under it rows 64 to 66. The title runs
    // from y = 18 to 45 and so stays inside the band.
    p.fillRect(0, 0, kWidth, 64, QColor(0x3a, 0x4a, 0x5c));
    p.fillRect(0, 64, kWidth, 3, QColor(0xf0, 0xa0, 0x20));
    bool ok = drawText(p, 30, 18, 4, QColor(Qt::white), page.title);
    int y = 110;
    for (const char* line : page.lines) {
        // After the first failure the remaining texts are skipped, so just one missing glyph is
        // reported per page.
        ok = ok && drawText(p, 40, y, 3, QColor(0xda, 0xda, 0xda), line);
        // The five lines start at 110, 154, 198, 242 and 286; the last ends at 306, well above the
        // footer at 388.
        y += 44;
    }
    // drawText needs plain 8-bit characters. The byte array is kept in a variable because
    // constData() points into it.
    const QByteArray footer = QString::asprintf("%d / %d", number, count).toLatin1();
    // Sets the text against a 30-pixel right margin by taking off its width, 12 pixels per
    // character at dot 2: "1 / 3" has five characters, so it starts at 750 - 30 - 60 = 660.
    ok = ok && drawText(p, kWidth - 30 - 6 * 2 * footer.size(), kHeight - 60, 2, QColor(0x8a, 0x8f, 0x98),
                        footer.constData());
    // Painting is ended before the image is saved, so the painter no longer holds it.
    p.end();
    const QString path = folder + QLatin1Char('/') + QLatin1String(page.file);
    // ok is tested first, so an incomplete page never reaches the disk. In that case this message
    // follows the one about the glyph.
    if (!ok || !image.save(path, "PNG")) {
        std::fprintf(stderr, "zq_make_help: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zq_make_help <resources folder>\n");
        return 2;
    }
    // The argument arrives in the system's local encoding, so it is converted from that to keep
    // folder names outside ASCII intact.
    const QString folder = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/Help/English");
    // mkpath also creates missing parent folders and succeeds when the folder is already there, so
    // the maker can be run again on the same folder.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "zq_make_help: cannot make %s\n", qPrintable(folder));
        return 1;
    }
    // Each model family sees three pages: the family's page counts once.
    const int shown = 3;
    // One number for each entry of kPages, in the same order; the two family pages share number 2.
    // A page added to kPages needs an entry here as well, or the loop below reads past the end,
    // and the count above may have to change with it.
    const int numbers[] = {1, 2, 2, 3};
    int index = 0;
    for (const Page& page : kPages) {
        // The first page that fails ends the run with exit code 1; pages saved before it stay in
        // the folder.
        if (!writePage(folder, page, numbers[index++], shown)) {
            return 1;
        }
    }
    return 0;
}
