// Draws the channel-name display's marks: 8-bit palette BMP images with the
// panel's bitmap descriptors, written as one C++ source.
//   zq_gen_panel_bitmaps <output.cpp>
// Each mark is a table of rows: '#' lit, '.' dark; a mark without rows is
// blank at its size.
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Mark {
    const char* name;
    unsigned int width;
    unsigned int height;
    std::vector<std::string> rows;
};

std::vector<Mark> marks()
{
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
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

void le32(std::vector<unsigned char>& out, unsigned int v)
{
    le16(out, v & 0xFFFFu);
    le16(out, v >> 16);
}

// A bottom-up 8-bit image with a two-entry palette: 0 black, 1 white.
bool image(const Mark& mark, std::vector<unsigned char>& out)
{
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
    const unsigned int rowBytes = (mark.width + 3u) & ~3u;
    const unsigned int offset = 14 + 40 + 2 * 4;
    const unsigned int total = offset + rowBytes * mark.height;
    out.clear();
    out.push_back('B');
    out.push_back('M');
    le32(out, total);
    le32(out, 0);
    le32(out, offset);
    le32(out, 40);
    le32(out, mark.width);
    le32(out, mark.height);
    le16(out, 1);
    le16(out, 8);
    le32(out, 0);
    le32(out, rowBytes * mark.height);
    le32(out, 2835);
    le32(out, 2835);
    le32(out, 2);
    le32(out, 2);
    le32(out, 0x00000000u);
    le32(out, 0x00FFFFFFu);
    for (unsigned int r = mark.height; r-- > 0;) {
        for (unsigned int c = 0; c < rowBytes; ++c) {
            const bool lit = c < mark.width && !mark.rows.empty() && mark.rows[r][c] == '#';
            out.push_back(lit ? 1 : 0);
        }
    }
    return out.size() == total;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.cpp>\n", argv[0]);
        return 2;
    }
    std::string text =
        "// Written by zq_gen_panel_bitmaps.\n#include \"TavrinHUI/HUIViewSection/TavrinHUIChNameBitmaps.h\"\n\n"
        "namespace TAVRIN {\n\nnamespace {\n";
    std::string records;
    for (const Mark& mark : marks()) {
        std::vector<unsigned char> bytes;
        if (!image(mark, bytes)) {
            return 1;
        }
        text += "const unsigned char k" + std::string(mark.name) + "Image[] = {";
        for (size_t i = 0; i < bytes.size(); ++i) {
            text += (i % 16 == 0 ? "\n    " : " ") + std::to_string(bytes[i]) + ",";
        }
        text += "\n};\n";
        records += "const T_BITMAP " + std::string(mark.name) + " = {" + std::to_string(mark.width) + ", " +
                   std::to_string(mark.height) + ", BITMAP_FORMAT_FILE, 0, 0, 0, k" + mark.name + "Image};\n";
    }
    text += "}  // namespace\n\n" + records + "\n}  // namespace TAVRIN\n";
    FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    return std::fclose(out) == 0 && written ? 0 : 1;
}
