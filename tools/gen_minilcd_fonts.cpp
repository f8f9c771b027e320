// Rasterises the mini LCDs' eighteen bitmap fonts from the M+ outline
// fonts at each font's cell size and code ranges, and writes them as C
// arrays. A code the outline font has no character for gets a box glyph.
//   zq_gen_minilcd_fonts <M+ font folder> <output .cpp> <report .txt>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include <QFile>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextStream>

#include "jlib/jlib_sjis_table.h"

namespace {

// Latin1: one byte per code. ShiftJis: single bytes of Shift_JIS (half-width
// katakana at 0xA1-0xDF) and its double-byte codes. Mixed: Latin-1 below
// 0x100, Shift_JIS above.
enum class Map { Latin1, ShiftJis, Mixed };

struct Range {
    unsigned first;
    unsigned last;
};

struct FontSpec {
    const char* symbol;
    const char* name;
    int kind;
    int advanceX;  // font box
    int width;
    int height;
    int offsetX;
    int offsetY;
    unsigned replacement;
    const char* source;  // M+ font file
    int capRows;         // height of a capital letter
    int baseRow;         // image row the letters stand on
    bool sjisRows;       // ranges are split by lead byte and trail range
    Map map;
    std::vector<Range> codes;
};

const std::vector<Range> kExtCodes = {{0x817D, 0x817D}, {0x8187, 0x8187}, {0x81A3, 0x81A3}, {0x81A5, 0x81A5},
                                      {0x81A8, 0x81AB}, {0x83B0, 0x83B0}, {0x83B3, 0x83B3}, {0xF050, 0xF069}};

std::vector<Range> h12bCodes()
{
    std::vector<Range> r = {{0x20, 0x7F}, {0xA0, 0xFF}};
    for (const Range& e : kExtCodes) {
        if (e.last <= 0x83B3) {
            r.push_back(e);
        }
    }
    r.push_back({0xF05F, 0xF069});
    return r;
}

std::vector<FontSpec> fontTable()
{
    // Light strokes keep the letters of the smallest cells apart.
    const char* small = "Mplus1Code-Light.otf";
    const char* mono = "Mplus1Code-Medium.otf";
    const char* sans = "Mplus1-Medium.otf";
    return {
        {"sMixer5x7p", "Mixer5x7p", 1, 0, 5, 7, 0, 0, 0x7F, "Mplus1-Light.otf", 5, 5, false, Map::Latin1, {{0x20, 0x7F}}},
        {"sMixer6x6", "Mixer6x6", 0, 6, 5, 6, 0, 0, 0x7F, small, 5, 5, false, Map::Latin1, {{0x20, 0x7F}}},
        {"sMixer6x7", "Mixer6x7", 0, 6, 5, 7, 0, 0, 0x7F, small, 5, 5, false, Map::Latin1, {{0x20, 0x7F}}},
        {"sMixer6x7Ext", "mixer6x7ext", 1, 0, 6, 7, 0, 0, 0x7F, sans, 6, 6, false, Map::Mixed, kExtCodes},
        {"sMixer7x10", "Mixer7x10", 0, 7, 6, 10, 0, 0, 0x20, mono, 7, 7, false, Map::Latin1, {{0x20, 0x7E}}},
        {"sMixer11x15", "Mixer11x15", 0, 11, 10, 15, 0, 0, 0x7F, mono, 11, 11, false, Map::Latin1, {{0x20, 0x7F}}},
        {"sMixer16x19", "Mixer16x19", 0, 16, 14, 19, 0, 0, 0x20, mono, 17, 17, false, Map::Latin1, {{0x20, 0x39}}},
        {"mplus_h12r", "mplus_h12r", 1, 0, 10, 14, -1, -3, 0x20, "Mplus1-Regular.otf", 9, 10, false, Map::Latin1,
         {{0x20, 0x7F}, {0xA0, 0xFF}}},
        {"mplus_h12b", "mplus_h12b", 1, 0, 11, 14, -1, -3, 0x7F, "Mplus1-Bold.otf", 9, 10, false, Map::Mixed,
         h12bCodes()},
        {"mplus_h12bt", "mplus_h12bt", 1, 0, 9, 14, -1, -3, 0x7F, "Mplus1-SemiBold.otf", 9, 10, false, Map::Mixed,
         h12bCodes()},
        {"NGMHHCSY09", "NGMHHCSY09", 0, 5, 5, 11, 0, -1, 0x20, mono, 7, 8, false, Map::ShiftJis, {{0x20, 0xFF}}},
        {"NGMDUMMY09", "NGMDUMMY09", 0, 5, 5, 11, 0, -1, 0x20, mono, 7, 8, false, Map::ShiftJis, {{0x7F, 0x7F}}},
        {"NGMLATIN1SY09", "NGMLATIN1SY09", 1, 0, 5, 11, 0, -1, 0x20, sans, 7, 8, false, Map::Latin1, {{0x80, 0xFF}}},
        {"NGMJ0SY09", "NGMJ0SY09", 0, 10, 10, 11, 0, -1, 0x20, sans, 8, 8, true, Map::ShiftJis, {{0x8140, 0x84BE}}},
        {"NGMEXSY09", "NGMEXSY09", 0, 10, 10, 11, 0, -1, 0x20, sans, 8, 8, true, Map::ShiftJis, {{0x8740, 0x879C}}},
        {"NGMJ1SY09", "NGMJ1SY09", 0, 10, 10, 11, 0, -1, 0x20, sans, 8, 8, true, Map::ShiftJis, {{0x8890, 0x9872}}},
        {"NGMJ2SY09", "NGMJ2SY09", 0, 10, 10, 11, 0, -1, 0x20, sans, 8, 8, true, Map::ShiftJis, {{0x9890, 0xEAA4}}},
        {"NGMI98SY09", "NGMI98SY09", 0, 10, 10, 11, 0, -1, 0x20, sans, 8, 8, true, Map::ShiftJis, {{0xED40, 0xEEFC}}},
        {"NGMIBMSY09", "NGMIBMSY09", 0, 10, 10, 11, 0, -1, 0x20, sans, 8, 8, true, Map::ShiftJis, {{0xFA40, 0xFC4B}}},
    };
}

int sjisRow(unsigned lead) { return lead <= 0x9F ? static_cast<int>(lead) - 0x81 : static_cast<int>(lead) - 0xE0 + 31; }
int sjisColumn(unsigned trail) { return trail <= 0x7E ? static_cast<int>(trail) - 0x40 : static_cast<int>(trail) - 0x80 + 63; }

// Unicode of a code of the font's code set, or 0 for none.
unsigned unicodeOf(Map map, unsigned code)
{
    if (map == Map::Mixed && code < 0x100) {
        return (code < 0x20 || (code >= 0x7F && code < 0xA0)) ? 0 : code;
    }
    if (map == Map::Latin1 || code < 0x100) {
        if (map == Map::ShiftJis && code >= 0xA1 && code <= 0xDF) {
            return 0xFF61 + (code - 0xA1);
        }
        if (code < 0x20 || (code >= 0x7F && code < 0xA0)) {
            return 0;
        }
        if (map == Map::ShiftJis && code >= 0x80) {
            return 0;
        }
        return code;
    }
    const unsigned lead = code >> 8;
    const unsigned trail = code & 0xFF;
    if (!((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) ||
        !((trail >= 0x40 && trail <= 0x7E) || (trail >= 0x80 && trail <= 0xFC))) {
        return 0;
    }
    return g_jlibSjisToUnicode[sjisRow(lead)][sjisColumn(trail)];
}

// The M+ fonts have no half-width and full-width forms: those are drawn
// from the character they stand for (squeezed into the cell where wider).
unsigned formOf(unsigned u)
{
    static const unsigned short kKana[63] = {
        0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30E3, 0x30E5,
        0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB, 0x30AD, 0x30AF, 0x30B1, 0x30B3,
        0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1, 0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC,
        0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5, 0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4,
        0x30E6, 0x30E8, 0x30E9, 0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3, 0x309B, 0x309C};
    static const unsigned short kSigns[7] = {0xA2, 0xA3, 0xAC, 0xAF, 0xA6, 0xA5, 0x20A9};
    if (u >= 0xFF01 && u <= 0xFF5E) {
        return u - 0xFEE0;
    }
    if (u >= 0xFF61 && u <= 0xFF9F) {
        return kKana[u - 0xFF61];
    }
    if (u >= 0xFFE0 && u <= 0xFFE6) {
        return kSigns[u - 0xFFE0];
    }
    return 0;
}

// The glyph ranges of a font: its code ranges, Shift_JIS ones split into
// one range per lead byte and trail-byte half.
std::vector<Range> glyphRanges(const FontSpec& f)
{
    if (!f.sjisRows) {
        return f.codes;
    }
    std::vector<Range> out;
    for (const Range& r : f.codes) {
        for (unsigned lead = r.first >> 8; lead <= (r.last >> 8); ++lead) {
            if (!((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC))) {
                continue;  // not a lead byte
            }
            const Range halves[2] = {{lead << 8 | 0x40, lead << 8 | 0x7E}, {lead << 8 | 0x80, lead << 8 | 0xFC}};
            for (const Range& h : halves) {
                const unsigned a = std::max(h.first, r.first);
                const unsigned b = std::min(h.last, r.last);
                if (a <= b) {
                    out.push_back({a, b});
                }
            }
        }
    }
    return out;
}

struct Glyph {
    int advance = 0;
    int width = 0;
    int offsetX = 0;
    std::vector<unsigned char> bits;  // rows of (width + 7) / 8 bytes
    bool boxed = false;
};

class Rasteriser {
public:
    Rasteriser(const QString& path, const FontSpec& spec) : m_spec(spec)
    {
        m_ok = false;
        QRawFont probe(path, 200);
        if (!probe.isValid()) {
            return;
        }
        // Pixel size at which a capital H is capRows high.
        const QVector<quint32> h = probe.glyphIndexesForString(QStringLiteral("H"));
        const qreal capAt200 = probe.boundingRect(h.value(0)).height();
        m_pixelSize = capAt200 > 0 ? 200.0 * spec.capRows / capAt200 : spec.height;
        m_font = QRawFont(path, m_pixelSize);
        m_ok = m_font.isValid();
    }
    bool ok() const { return m_ok; }

    Glyph glyph(unsigned unicode)
    {
        Glyph g;
        const int cellW = m_spec.width;
        const int cellH = m_spec.height;
        quint32 index = indexOf(unicode);
        if (index == 0) {
            index = indexOf(formOf(unicode));
        }
        if (unicode == 0 || index == 0) {
            return box();
        }
        qreal advance = 0;
        {
            QVector<quint32> one(1, index);
            const QVector<QPointF> adv = m_font.advancesForGlyphIndexes(one);
            advance = adv.isEmpty() ? 0 : adv[0].x();
        }
        QImage canvas = render(index, 1.0);
        int left = canvas.width();
        int right = -1;
        ink(canvas, &left, &right);
        const int limit = cellW;
        if (right >= left && right - left + 1 > limit) {
            canvas = render(index, static_cast<qreal>(limit) / (right - left + 1));
            left = canvas.width();
            right = -1;
            ink(canvas, &left, &right);
        }
        const int inkW = right >= left ? right - left + 1 : 0;
        if (m_spec.kind == 0) {
            g.width = cellW;
            g.offsetX = m_spec.offsetX;
            g.advance = m_spec.advanceX;
            const int start = inkW > 0 ? left - (cellW - inkW) / 2 : 0;
            g.bits = pack(canvas, start, cellW);
        } else {
            g.width = std::min(inkW, cellW);
            g.offsetX = m_spec.offsetX + (inkW > 0 ? std::max(0, left - kMargin) : 0);
            if (m_spec.offsetX != 0) {
                g.offsetX = m_spec.offsetX + 1;
            }
            g.advance = std::max(static_cast<int>(std::lround(advance)), g.width + 1);
            if (inkW == 0) {
                g.advance = std::max(2, static_cast<int>(std::lround(advance)));
                g.offsetX = m_spec.offsetX;
            }
            g.bits = pack(canvas, left, g.width);
        }
        (void)cellH;
        return g;
    }

    Glyph box() const
    {
        Glyph g;
        g.boxed = true;
        const int w = m_spec.kind == 0 ? m_spec.width : std::max(3, std::min(m_spec.width, m_spec.capRows * 3 / 4));
        g.width = w;
        g.offsetX = m_spec.offsetX;
        g.advance = m_spec.kind == 0 ? m_spec.advanceX : w + 1;
        const int perRow = (w + 7) / 8;
        g.bits.assign(static_cast<size_t>(perRow * m_spec.height), 0);
        const int top = std::max(0, m_spec.baseRow - m_spec.capRows + 1);
        const int bottom = m_spec.baseRow;
        for (int r = top; r <= bottom; ++r) {
            for (int c = 0; c < w; ++c) {
                if (r == top || r == bottom || c == 0 || c == w - 1) {
                    g.bits[static_cast<size_t>(r * perRow + c / 8)] |= static_cast<unsigned char>(0x80 >> (c % 8));
                }
            }
        }
        return g;
    }

private:
    static constexpr int kMargin = 8;

    quint32 indexOf(unsigned unicode) const
    {
        if (unicode == 0) {
            return 0;
        }
        QVector<uint> ucs(1, unicode);
        const QVector<quint32> idx = m_font.glyphIndexesForString(QString::fromUcs4(ucs.data(), 1));
        return idx.isEmpty() ? 0 : idx[0];
    }

    QImage render(quint32 index, qreal scaleX) const
    {
        QImage img(m_spec.width * 4 + 2 * kMargin, m_spec.height, QImage::Format_Grayscale8);
        img.fill(0);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::white);
        QGlyphRun run;
        run.setRawFont(m_font);
        run.setGlyphIndexes(QVector<quint32>(1, index));
        run.setPositions(QVector<QPointF>(1, QPointF(0, 0)));
        p.translate(kMargin, m_spec.baseRow + 1);
        p.scale(scaleX, 1.0);
        p.drawGlyphRun(QPointF(0, 0), run);
        p.end();
        return img;
    }
    static bool on(const QImage& img, int x, int y)
    {
        return x >= 0 && y >= 0 && x < img.width() && y < img.height() && qGray(img.pixel(x, y)) >= 100;
    }
    static void ink(const QImage& img, int* left, int* right)
    {
        for (int x = 0; x < img.width(); ++x) {
            for (int y = 0; y < img.height(); ++y) {
                if (on(img, x, y)) {
                    *left = std::min(*left, x);
                    *right = std::max(*right, x);
                }
            }
        }
    }
    std::vector<unsigned char> pack(const QImage& img, int start, int width) const
    {
        const int perRow = (width + 7) / 8;
        std::vector<unsigned char> bits(static_cast<size_t>(perRow * m_spec.height), 0);
        for (int r = 0; r < m_spec.height; ++r) {
            for (int c = 0; c < width; ++c) {
                if (on(img, start + c, r)) {
                    bits[static_cast<size_t>(r * perRow + c / 8)] |= static_cast<unsigned char>(0x80 >> (c % 8));
                }
            }
        }
        return bits;
    }

    const FontSpec& m_spec;
    QRawFont m_font;
    qreal m_pixelSize = 0;
    bool m_ok = false;
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: zq_gen_minilcd_fonts <font folder> <output.cpp> <report.txt>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QString out;
    QTextStream o(&out);
    QString report;
    QTextStream rep(&report);
    o << "// Generated by tools/gen_minilcd_fonts.cpp from the M+ outline fonts; do not edit.\n"
      << "#include \"miniLCD/DrawAPI/dis_font.h\"\n\n";
    for (const FontSpec& f : fontTable()) {
        Rasteriser ras(folder + QLatin1Char('/') + QLatin1String(f.source), f);
        if (!ras.ok()) {
            std::fprintf(stderr, "zq_gen_minilcd_fonts: cannot read %s/%s\n", argv[1], f.source);
            return 1;
        }
        const QString sym = QLatin1String(f.symbol);
        std::vector<unsigned char> pool;
        std::map<std::vector<unsigned char>, size_t> offsets;
        auto place = [&](const std::vector<unsigned char>& bits) {
            auto it = offsets.find(bits);
            if (it != offsets.end()) {
                return it->second;
            }
            const size_t at = pool.size();
            pool.insert(pool.end(), bits.begin(), bits.end());
            offsets.emplace(bits, at);
            return at;
        };
        const std::vector<Range> ranges = glyphRanges(f);
        QString tables;
        QTextStream t(&tables);
        int glyphs = 0;
        int boxed = 0;
        QStringList boxedCodes;
        for (size_t ri = 0; ri < ranges.size(); ++ri) {
            const Range& r = ranges[ri];
            if (f.kind == 0) {
                t << "const uint8_t* const k" << sym << "_t" << ri << "[] = {";
            } else {
                t << "const T_GLYPHDATA k" << sym << "_t" << ri << "[] = {";
            }
            for (unsigned code = r.first; code <= r.last; ++code) {
                const unsigned u = unicodeOf(f.map, code);
                Glyph g = ras.glyph(u);
                ++glyphs;
                if (g.boxed) {
                    ++boxed;
                    if (boxedCodes.size() < 40) {
                        boxedCodes << QStringLiteral("0x%1").arg(code, 0, 16).toUpper().replace(QLatin1String("0X"), QLatin1String("0x"));
                    }
                }
                const size_t at = place(g.bits);
                if (f.kind == 0) {
                    t << "k" << sym << "_bits + " << at << ",";
                } else {
                    t << "{" << g.advance << ", 0, " << g.width << ", " << f.height << ", " << g.offsetX << ", "
                      << f.offsetY << ", k" << sym << "_bits + " << at << "},";
                }
                t << (((code - r.first) % 8 == 7) ? "\n" : " ");
            }
            t << "};\n";
        }
        o << "namespace {\nconst uint8_t k" << sym << "_bits[] = {";
        for (size_t i = 0; i < pool.size(); ++i) {
            o << static_cast<unsigned>(pool[i]) << ((i % 24 == 23) ? ",\n" : ",");
        }
        if (pool.empty()) {
            o << "0";
        }
        o << "};\n" << tables << "const T_GLYPH_RANGE k" << sym << "_ranges[] = {\n";
        for (size_t ri = 0; ri < ranges.size(); ++ri) {
            o << QStringLiteral("    {0x%1, 0x%2, k").arg(ranges[ri].first, 0, 16).arg(ranges[ri].last, 0, 16) << sym
              << "_t" << ri << "},\n";
        }
        o << "    {0, 0, nullptr},\n};\n}  // namespace\n";
        o << "const T_FONT " << sym << " = {\"" << f.name << "\", " << f.kind << ", FONTDATATYPE_1BIT, 0, "
          << f.advanceX << ", 0, " << f.width << ", " << f.height << ", " << f.offsetX << ", " << f.offsetY << ", 0x"
          << QString::number(f.replacement, 16) << ", k" << sym << "_ranges, " << ranges.size() << "};\n\n";
        rep << sym << " from " << f.source << ": " << glyphs << " glyphs in " << ranges.size() << " ranges, "
            << boxed << " boxed";
        if (!boxedCodes.isEmpty()) {
            rep << " (" << boxedCodes.join(QLatin1String(" ")) << (boxed > boxedCodes.size() ? " ..." : "") << ")";
        }
        rep << "\n";
    }
    o.flush();
    rep.flush();
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out.toUtf8()) < 0) {
        std::fprintf(stderr, "zq_gen_minilcd_fonts: cannot write %s\n", argv[2]);
        return 1;
    }
    QFile rf(QString::fromLocal8Bit(argv[3]));
    if (!rf.open(QIODevice::WriteOnly | QIODevice::Truncate) || rf.write(report.toUtf8()) < 0) {
        std::fprintf(stderr, "zq_gen_minilcd_fonts: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
