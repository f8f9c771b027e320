// Draws the channel-name display's marks and its test images: 8-bit palette
// BMP images with the panel's bitmap descriptors, written as one C++ source.
//   zq_gen_panel_bitmaps <output.cpp>
//   zq_gen_panel_bitmaps --test-images <output.cpp>   (the display test images)
// Each mark is a table of rows: '#' lit, '.' dark; a mark without rows is
// blank at its size.
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The rows are either empty or exactly height strings of width characters each; image() checks
// this before it draws. The name is pasted into the generated source as an identifier, so it must
// be a valid C++ name and must not repeat.
struct Mark {
    const char* name;
    unsigned int width;
    unsigned int height;
    std::vector<std::string> rows;
};

std::vector<Mark> marks()
{
    // The order here is the order of the arrays and descriptors in the output.
    return {
        {"sPhantom", 13, 14,
         {".###########.", "#...........#", "#...........#", "#..#...###..#", "#.##..#...#.#", "#.##..#...#.#",
          "##.#...###..#", "#####.#...#.#", "#..#..#...#.#", "#..#...###..#", "#...........#", "#...........#",
          ".###########.", "............."}},
        {"sPhantomOff", 13, 14, {}},
        {"sGateOn", 8, 14,
         {".######.", "#......#", "#......#", "#..###.#", "#.#....#", "#.#....#", "#.#.##.#", "#.#..#.#",
          "#..##.##", "#......#", "#......#", "#......#", ".######.", "........"}},
        {"sGate_GainReduction", 8, 14,
         {".######.", "########", "########", "###...##", "##.#####", "##.#####", "##.#..##", "##.##.##",
          "###..#.#", "########", "########", "########", ".######.", "........"}},
        {"sCompOn", 8, 14,
         {".######.", "#......#", "#......#", "#..###.#", "#.#....#", "#.#....#", "#.#....#", "#.#....#",
          "#..###.#", "#......#", "#......#", "#......#", ".######.", "........"}},
        {"sComp_GainReduction", 8, 14,
         {".######.", "########", "########", "###...##", "##.#####", "##.#####", "##.#####", "##.#####",
          "###...##", "########", "########", "########", ".######.", "........"}},
        {"sGateCompOff", 8, 14, {}},
        {"sRollOutLine", 64, 1, {std::string(64, '#')}},
        {"sRollOutLineOff", 64, 1, {}},
        // The line under the GEQ-on-fader pop-up: drawn while the GEQ is off.
        {"sGEQPopupSeparater_Off", 589, 1, {}},
        {"sGEQPopupSeparater_On", 589, 1, {std::string(589, '#')}},
    };
}

void le16(std::vector<unsigned char>& out, unsigned int v)
{
    // Low byte first, as BMP stores its numbers; the casts drop the higher bits, so 0x0128 gives
    // 28 01.
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

void le32(std::vector<unsigned char>& out, unsigned int v)
{
    // With the low half first, a palette colour 0x00RRGGBB comes out as blue, green, red and a
    // zero byte, the layout of a BMP palette entry.
    le16(out, v & 0xFFFFu);
    le16(out, v >> 16);
}

// A bottom-up 8-bit palette BMP file; lit(x, y) counts y from the top.
template <typename Pixel>
void bmp(unsigned int width, unsigned int height, const std::vector<unsigned int>& palette, unsigned int ppm,
         Pixel pixel, std::vector<unsigned char>& out)
{
    // BMP rows are padded to a multiple of four bytes: width 13 takes 16 bytes, 589 takes 592, and
    // 64 stays 64.
    const unsigned int rowBytes = (width + 3u) & ~3u;
    // Pixels start after the 14-byte file header, the 40-byte info header and four bytes per
    // palette entry: at 62 for two entries, at 1078 for 256.
    const unsigned int offset = 14 + 40 + 4 * static_cast<unsigned int>(palette.size());
    const unsigned int total = offset + rowBytes * height;
    out.clear();
    out.push_back('B');
    out.push_back('M');
    le32(out, total);
    le32(out, 0);
    le32(out, offset);
    le32(out, 40);
    le32(out, width);
    // A positive height declares the bottom row to be first, so the pixel loop below has to run
    // upwards.
    le32(out, height);
    le16(out, 1);
    le16(out, 8);
    le32(out, 0);
    le32(out, rowBytes * height);
    le32(out, ppm);
    le32(out, ppm);
    le32(out, static_cast<unsigned int>(palette.size()));
    le32(out, static_cast<unsigned int>(palette.size()));
    for (unsigned int colour : palette) {
        le32(out, colour);
    }
    // The test lowers y before the body sees it, so the body gets height - 1 down to 0 although
    // the counter is unsigned; a height of 0 writes no rows.
    for (unsigned int y = height; y-- > 0;) {
        for (unsigned int x = 0; x < rowBytes; ++x) {
            // The padding bytes are written as 0 without calling pixel, so a pixel function never
            // gets an x outside the width.
            out.push_back(x < width ? pixel(x, y) : 0);
        }
    }
}

// A mark with a two-entry palette: 0 black, 1 white.
bool image(const Mark& mark, std::vector<unsigned char>& out)
{
    // These checks come before the drawing because the pixel function below indexes rows[y][x]
    // without a bounds check.
    if (!mark.rows.empty() && mark.rows.size() != mark.height) {
        std::fprintf(stderr, "%s: %zu rows for height %u\n", mark.name, mark.rows.size(), mark.height);
        return false;
    }
    for (const std::string& row : mark.rows) {
        if (row.size() != mark.width || row.find_first_not_of("#.") != std::string::npos) {
            std::fprintf(stderr, "%s: bad row \"%s\"\n", mark.name, row.c_str());
            return false;
        }
    }
    bmp(mark.width, mark.height, {0x00000000u, 0x00FFFFFFu}, 2835,
        [&mark](unsigned int x, unsigned int y) -> unsigned char {
            // The test for empty rows comes first, so a blank mark never reaches the indexing and
            // gives 0 everywhere.
            return !mark.rows.empty() && mark.rows[y][x] == '#' ? 1 : 0;
        },
        out);
    return true;
}

// The channel-name display test images, 589 x 48.
const unsigned int kTestW = 589;
const unsigned int kTestH = 48;

bool diagonalLit(unsigned int x, unsigned int y)
{
    // The top row starts the 24-pixel diagonals at 0, 24, 48 and so on up to 576, and also lights
    // the run from 0 to 22.
    if (y == 0) {
        return x <= 22 || x % 24 == 0;
    }
    // In the upper half the lines move right by one pixel per row: row 1 lights 1, 25, 49, and row
    // 2 lights 2, 26, 50. The test x >= y keeps the unsigned difference from wrapping.
    if (y <= 23) {
        return x == 0 || (x >= y && (x - y) % 24 == 0) || (y == 23 && x == kTestW - 1);
    }
    // In the lower half they move left, 25 pixels apart: row 24 lights 24, 49, 74, and row 46
    // lights 2, 27, 52. The right edge stays lit throughout.
    if (y <= 46) {
        return x == kTestW - 1 || (x >= 48 - y && (x - (48 - y)) % 25 == 0);
    }
    return (x >= 1 && (x - 1) % 25 == 0 && (x - 1) / 25 <= 22) || x >= 565;
}

unsigned char greyBands(unsigned int x, unsigned int y)
{
    // Fifteen bands of 16 pixels, from 255 down in steps of 16: x = 0 to 15 gives 255, x = 224 to
    // 239 gives 31. This block leaves the bottom row at 0.
    if (x <= 239 && y != kTestH - 1) {
        return static_cast<unsigned char>(255 - 16 * (x / 16));
    }
    // The same fifteen steps again, counted from x = 333, but here down to the bottom row. Columns
    // between and after the two blocks stay 0.
    if (x >= 333 && x <= 572) {
        return static_cast<unsigned char>(255 - 16 * ((x - 333) / 16));
    }
    return 0;
}

// The pixel function answers a palette index, not a colour; grey chooses the palette that
// testImagesSource builds. It is a plain function pointer, so a lambda in the table cannot capture
// anything.
struct TestImage {
    const char* name;
    bool grey;
    unsigned char (*pixel)(unsigned int x, unsigned int y);
};

const TestImage kTestImages[] = {
    {"sAllON", false, [](unsigned int, unsigned int) -> unsigned char { return 255; }},
    {"sAllOFF", false, [](unsigned int, unsigned int) -> unsigned char { return 0; }},
    {"sCheckered", false,
     [](unsigned int x, unsigned int y) -> unsigned char {
         const bool edge = x == 0 || y == 0 || x == kTestW - 1 || y == kTestH - 1;
         return edge || (x + y) % 2 == 0 ? 255 : 0;
     }},
    {"sDiagonal", false, [](unsigned int x, unsigned int y) -> unsigned char { return diagonalLit(x, y) ? 255 : 0; }},
    {"s16GS", true, greyBands},
};

void appendArray(std::string& text, const std::string& name, const std::vector<unsigned char>& bytes)
{
    text += "const unsigned char " + name + "[] = {";
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Starts a new line before every sixteenth value, the first one included. The byte is
        // promoted to int, so it is printed as a decimal number and not as a character.
        text += (i % 16 == 0 ? "\n    " : " ") + std::to_string(bytes[i]) + ",";
    }
    text += "\n};\n";
}

bool testImagesSource(std::string& text)
{
    text = "// Written by zq_gen_panel_bitmaps --test-images.\n"
           "#include \"TavrinHUI/PanelSystem/TavrinHUIElementNameTables.h\"\n\nnamespace TAVRIN {\n\nnamespace {\n";
    // Descriptors are gathered apart from the arrays, because they name the arrays and must follow
    // them, outside the inner unnamed namespace.
    std::string records;
    for (const TestImage& test : kTestImages) {
        std::vector<unsigned int> palette(256, 0);
        // Images that are not grey use only the indices 0 and 255, so the black entries between
        // them are never shown.
        palette[255] = 0x00FFFFFFu;
        if (test.grey) {
            for (unsigned int i = 0; i < 256; ++i) {
                // Copies i into all three colour bytes: 31 becomes 0x1F1F1F.
                palette[i] = i * 0x010101u;
            }
        }
        std::vector<unsigned char> bytes;
        bmp(kTestW, kTestH, palette, test.grey ? 2835 : 0, test.pixel, bytes);
        // The expected size is 1078 bytes of headers and palette plus 48 rows of 592 bytes. A
        // change to the test size or the palette length must change this number too.
        if (bytes.size() != 29494) {
            std::fprintf(stderr, "%s: %zu bytes\n", test.name, bytes.size());
            return false;
        }
        appendArray(text, "k" + std::string(test.name) + "File", bytes);
        records += "const T_BITMAP " + std::string(test.name) + " = {" + std::to_string(kTestW) + ", " +
                   std::to_string(kTestH) + ", BITMAP_FORMAT_FILE, 0, 0, 0, k" + test.name + "File};\n";
    }
    text += "}  // namespace\n\n" + records + "\n}  // namespace TAVRIN\n";
    return true;
}

bool marksSource(std::string& text)
{
    text = "// Written by zq_gen_panel_bitmaps.\n#include \"TavrinHUI/HUIViewSection/TavrinHUIChNameBitmaps.h\"\n\n"
           "namespace TAVRIN {\n\nnamespace {\n";
    std::string records;
    for (const Mark& mark : marks()) {
        std::vector<unsigned char> bytes;
        // One bad mark stops the whole run; main then discards the text built so far.
        if (!image(mark, bytes)) {
            return false;
        }
        appendArray(text, "k" + std::string(mark.name) + "Image", bytes);
        records += "const T_BITMAP " + std::string(mark.name) + " = {" + std::to_string(mark.width) + ", " +
                   std::to_string(mark.height) + ", BITMAP_FORMAT_FILE, 0, 0, 0, k" + mark.name + "Image};\n";
    }
    text += "}  // namespace\n\n" + records + "\n}  // namespace TAVRIN\n";
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool tests = argc == 3 && std::string(argv[1]) == "--test-images";
    if (argc != 2 && !tests) {
        std::fprintf(stderr, "usage: %s [--test-images] <output.cpp>\n", argv[0]);
        return 2;
    }
    std::string text;
    // The whole source is built before the output is opened, so a bad table leaves an existing
    // file as it was.
    if (!(tests ? testImagesSource(text) : marksSource(text))) {
        return 1;
    }
    const char* path = argv[argc - 1];
    FILE* out = std::fopen(path, "w");
    if (out == nullptr) {
        std::perror(path);
        return 1;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // fclose comes first in the condition so that the file is closed even after a short write. It
    // also flushes buffered data, so its failure counts as a failed write.
    return std::fclose(out) == 0 && written ? 0 : 1;
}
