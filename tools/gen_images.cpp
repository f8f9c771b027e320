// Draws the program's compiled-in images from tools/images.txt, in one flat
// console look, and writes the resource file that lists them under their
// resource paths.
//   zq_gen_images <images.txt> <output folder>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHash>
#include <QPainterPath>
#include <QTransform>
#include <QImage>
#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRegularExpression>
#include <QTextStream>

#include "TavrinGUI/MeterPageScale.h"

namespace {

struct Entry {
    QString path;
    int width = 0;
    int height = 0;
    QString look;
    QColor colour;
    // Words after the colour: a caption drawn on the image.
    QString label;
};

const QColor kOutline(0x12, 0x13, 0x15);
const QColor kAccent(0xff, 0xff, 0xff, 0x60);
const qreal kTrackInset = 22;  // half a slider knob

// The sliders' own grooves stop short of their ends; the other bars of the
// same looks (meters, colour strips, pan marks) fill their image.
bool sliderGroove(const Entry& e)
{
    return e.path.startsWith(QLatin1String("Common/Slider/")) && e.path.contains(QLatin1String("_bar_"));
}

// The bars and backgrounds of level meters, the compressor's input and
// gain-reduction meters among them.
bool meterBar(const Entry& e)
{
    static const QRegularExpression compMeter(QStringLiteral("/Comp/(Comp_\\d_(GR|In)|COMP_(gr|in))_"));
    return e.path.contains(QLatin1String("meter"), Qt::CaseInsensitive) || e.path.contains(QLatin1String("lvlmtr")) ||
           e.path.contains(compMeter);
}

void drawFace(QPainter& p, const QRectF& r, const QColor& fill, bool pressed, bool square = false)
{
    // Buttons paint opaquely: the corners outside the rounding are the
    // outline's colour, not holes that show whatever was behind.
    if (square) {
        p.fillRect(r, kOutline);
    }
    p.setPen(QPen(pressed ? fill.lighter(160) : kOutline, 2));
    p.setBrush(pressed ? fill.darker(140) : fill);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 6, 6);
    // A thin highlight under the top edge: the only depth cue of the flat look.
    p.setPen(QPen(kAccent, 1));
    p.drawLine(QPointF(r.left() + 7, r.top() + 3), QPointF(r.right() - 7, r.top() + 3));
}

// Tool bar pictograms on a 24-unit grid, scaled to the image: outlines in
// the line's colour, nothing filled but small marks.
bool drawTool(QPainter& p, const Entry& e)
{
    p.scale(e.width / 24.0, e.height / 24.0);
    p.setPen(QPen(e.colour, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QString& g = e.label;
    auto folder = [&p](qreal x, qreal y, qreal w, qreal h) {
        QPolygonF outline;
        outline << QPointF(x, y + 2) << QPointF(x + w * 0.38, y + 2) << QPointF(x + w * 0.48, y + 4.5)
                << QPointF(x + w, y + 4.5) << QPointF(x + w, y + h) << QPointF(x, y + h);
        p.drawPolygon(outline);
    };
    auto arrow = [&p](QPointF from, QPointF to) {
        p.drawLine(from, to);
        const QLineF shaft(to, from);
        QLineF wing = shaft;
        wing.setLength(5);
        wing.setAngle(shaft.angle() + 40);
        p.drawLine(wing);
        wing.setAngle(shaft.angle() - 40);
        p.drawLine(wing);
    };
    if (g == "copy") {
        p.drawRoundedRect(QRectF(4, 3, 11, 13), 1.5, 1.5);
        p.drawRoundedRect(QRectF(9, 8, 11, 13), 1.5, 1.5);
    } else if (g == "cut") {
        p.drawEllipse(QPointF(7, 18), 3, 3);
        p.drawEllipse(QPointF(17, 18), 3, 3);
        p.drawLine(QPointF(9, 15.5), QPointF(17, 3));
        p.drawLine(QPointF(15, 15.5), QPointF(7, 3));
    } else if (g == "paste") {
        p.drawRoundedRect(QRectF(4, 5, 16, 17), 1.5, 1.5);
        p.drawRect(QRectF(8.5, 2.5, 7, 4));
        p.drawLine(QPointF(8, 12), QPointF(16, 12));
        p.drawLine(QPointF(8, 16), QPointF(16, 16));
    } else if (g == "selectall") {
        p.setPen(QPen(e.colour, 1.6, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawRect(QRectF(3, 3, 18, 18));
        p.setPen(QPen(e.colour, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF() << QPointF(7.5, 12) << QPointF(10.5, 15.5) << QPointF(16.5, 8.5));
    } else if (g == "newfolder") {
        folder(2, 4, 20, 16);
        p.drawLine(QPointF(12, 10), QPointF(12, 17));
        p.drawLine(QPointF(8.5, 13.5), QPointF(15.5, 13.5));
    } else if (g == "delete") {
        p.drawLine(QPointF(4, 6), QPointF(20, 6));
        p.drawLine(QPointF(9.5, 6), QPointF(10, 3));
        p.drawLine(QPointF(10, 3), QPointF(14, 3));
        p.drawLine(QPointF(14, 3), QPointF(14.5, 6));
        p.drawPolyline(QPolygonF() << QPointF(6, 6) << QPointF(7.5, 21) << QPointF(16.5, 21) << QPointF(18, 6));
        p.drawLine(QPointF(10, 10), QPointF(10.5, 17.5));
        p.drawLine(QPointF(14, 10), QPointF(13.5, 17.5));
    } else if (g == "up") {
        folder(2, 4, 20, 16);
        arrow(QPointF(12, 18), QPointF(12, 9));
    } else if (g == "unzip") {
        p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
        for (qreal y = 5; y < 12; y += 3) {
            p.drawLine(QPointF(11, y), QPointF(13, y));
        }
        arrow(QPointF(12, 12), QPointF(12, 19));
    } else if (g == "back") {
        arrow(QPointF(19, 12), QPointF(5, 12));
    } else if (g == "forward") {
        arrow(QPointF(5, 12), QPointF(19, 12));
    } else {
        return false;
    }
    return true;
}

// A response graph's scale: the curve area in the image (the 20 Hz point at
// its left, the 20 kHz point at its right, +-span dB over its height) as the
// caption "x y width height span". Frequencies lie on a logarithmic axis
// from 20 Hz to 20 kHz, as the curves are drawn; lines at 20, 50, 100 ...
// 20k Hz and at even gain steps, labelled where there is room.
bool drawGraphScale(QPainter& p, const Entry& e)
{
    const QStringList f = e.label.split(' ', Qt::SkipEmptyParts);
    bool ok = f.size() == 5;
    double v[5] = {};
    for (int i = 0; ok && i < 5; ++i) {
        v[i] = f[i].toDouble(&ok);
    }
    if (!ok || v[2] < 2 || v[3] < 2 || v[4] <= 0) {
        return false;
    }
    const double left = v[0], top = v[1], last = v[2] - 1, height = v[3], span = v[4];
    const QRectF r(0, 0, e.width, e.height);
    p.setPen(QPen(kOutline, 2));
    p.setBrush(e.colour);
    p.drawRect(r.adjusted(1, 1, -1, -1));

    const QColor minor(0x2a, 0x2d, 0x32), major(0x3a, 0x3e, 0x45), zero(0x55, 0x5a, 0x63);
    const QColor text(0x8a, 0x8f, 0x98);
    QFont font = p.font();
    font.setPixelSize(e.height >= 200 ? 10 : e.height >= 150 ? 9 : e.height >= 40 ? 8 : 7);
    p.setFont(font);
    const QFontMetricsF metrics(font);
    const double bottom = top + height;
    auto xOf = [&](double hz) { return left + last * std::log10(hz / 20.0) / 3.0; };
    auto yOf = [&](double db) { return top + height / 2.0 - db / span * height / 2.0; };

    // The gain step: the finest one that leaves lines 14 pixels apart.
    double step = span;
    for (double candidate : {5.0, 6.0, 10.0, 12.0}) {
        if (std::fmod(span, candidate) == 0 && candidate / span * height / 2.0 >= 14) {
            step = candidate;
            break;
        }
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    const double hz[] = {20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000};
    for (double at : hz) {
        const bool decade = at == 100 || at == 1000 || at == 10000;
        p.setPen(QPen(decade ? major : minor, 1));
        const double x = std::round(xOf(at));
        p.drawLine(QPointF(x, top), QPointF(x, bottom));
    }
    for (double db = -span + step; db < span; db += step) {
        p.setPen(QPen(db == 0 ? zero : minor, 1));
        const double y = std::round(yOf(db));
        p.drawLine(QPointF(left, y), QPointF(left + last, y));
    }

    // Frequency captions under the area when it leaves room, else inside its
    // foot; the outermost ones kept within the area.
    p.setPen(text);
    const double lineHeight = metrics.height();
    const bool below = e.height - bottom >= lineHeight + 2;
    const double textTop = below ? bottom + 1 : bottom - lineHeight - 1;
    // On a narrow graph a caption that would touch its neighbour is left
    // out; the 20k one at the end stays.
    struct Caption {
        QString text;
        double x, w;
    };
    std::vector<Caption> captions;
    for (double at : hz) {
        const QString caption = at >= 1000 ? QString::number(at / 1000) + "k" : QString::number(at);
        const double w = metrics.horizontalAdvance(caption);
        const double x = std::max(left + 2, std::min(xOf(at) - w / 2, left + last - w - 1));
        captions.push_back({caption, x, w});
    }
    const Caption& end = captions.back();
    double free = 0;
    for (const Caption& c : captions) {
        if (c.x < free || (&c != &end && c.x + c.w + 3 > end.x)) {
            continue;
        }
        p.drawText(QRectF(c.x, textTop, c.w + 1, lineHeight), Qt::AlignCenter, c.text);
        free = c.x + c.w + 3;
    }
    // Gain captions in the left margin when they fit there, else inside the
    // area just above their line, clear of the frequency captions: all alike.
    auto gainText = [](double db) { return db > 0 ? "+" + QString::number(db) : QString::number(db); };
    double widest = 0;
    for (double db = -span + step; db < span; db += step) {
        widest = std::max(widest, metrics.horizontalAdvance(gainText(db)));
    }
    const bool inMargin = left >= widest + 3;
    for (double db = -span + step; db < span; db += step) {
        const QString caption = gainText(db);
        const double w = metrics.horizontalAdvance(caption);
        const double y = yOf(db);
        if (inMargin) {
            p.drawText(QRectF(left - w - 3, y - lineHeight / 2, w + 1, lineHeight), Qt::AlignRight | Qt::AlignVCenter,
                       caption);
        } else if (y - lineHeight >= top && (below || y < textTop - 1)) {
            p.drawText(QRectF(left + 2, y - lineHeight, w + 1, lineHeight), Qt::AlignLeft | Qt::AlignBottom, caption);
        }
    }
    return true;
}

// The meter page's scale beside a block's bars: a tick and its figure at
// each level the caption names in dB, at the height the page's own scale
// table gives that level above the row the bars stand on; "dB" below.
bool drawMeterScale(QPainter& p, const Entry& e)
{
    p.fillRect(QRectF(0, 0, e.width, e.height), e.colour);
    const QColor ink(0x8a, 0x8f, 0x98);
    QFont font = p.font();
    font.setPixelSize(9);
    p.setFont(font);
    const qreal lineHeight = QFontMetricsF(font).height();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const QString& mark : e.label.split(' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int db = mark.toInt(&ok);
        const int level = 126 + db;
        if (!ok || level < 0 || level >= int(TAVRIN::kMeterPageScaleCount)) {
            return false;
        }
        const int y = TAVRIN::kMeterPageBarBase - TAVRIN::kMeterPageScale[level];
        p.setPen(ink);
        p.drawLine(QPoint(e.width - 6, y), QPoint(e.width - 1, y));
        p.drawText(QRectF(0, y - lineHeight / 2, e.width - 8, lineHeight), Qt::AlignRight | Qt::AlignVCenter, mark);
    }
    p.drawText(QRectF(0, TAVRIN::kMeterPageBarBase + 4, e.width, lineHeight), Qt::AlignCenter, QStringLiteral("dB"));
    return true;
}

// What an icon shows, from its resource name: the last path component
// without the prefixes of its family and the suffixes of its state, so that
// "Common/ChIcon/ch_icon_small_kick", "Editor/InputList/btn_copy_enable" and
// "Editor/HomeLib/home_icon_bt_handled" give "kick", "copy" and "home".
QString glyphKey(const QString& path)
{
    QString key = path.section('/', -1);
    static const char* const prefixes[] = {"ch_icon_small_", "ch_icon_normal_", "ch_icon_large_", "chstrip_chicon_", "ChView_icon_",
                                           "sendsonfader_chicon_", "cfm_icon_", "wrg_icon_", "cfm_",
                                           "ipt_icon_", "EQ_icon_", "toolbar_icon_", "toolbar_",
                                           "icon_", "btn_", "scn_"};
    for (const char* prefix : prefixes) {
        if (key.startsWith(QLatin1String(prefix))) {
            key = key.mid(int(std::strlen(prefix)));
            break;
        }
    }
    static const char* const suffixes[] = {"_selected", "_handled", "_enable", "_disable", "_on", "_off",
                                           "_sel", "_icon", "_bt"};
    for (bool cut = true; cut;) {
        cut = false;
        for (const char* suffix : suffixes) {
            if (key.endsWith(QLatin1String(suffix)) && key.size() > int(std::strlen(suffix))) {
                key.chop(int(std::strlen(suffix)));
                cut = true;
            }
        }
    }
    return key;
}

// The caption of an icon no pictogram fits: a short form of its key.
QString glyphCaption(const QString& key)
{
    static const QHash<QString, QString> shortForms = {
        {"compare", "A/B"}, {"setall", "ALL"}, {"allnominal", "0dB"}, {"copyfaderlevel", "LVL"},
        {"host", "HOST"}, {"RTA", "RTA"}, {"USBiPad", "USB"}, {"slot", "SLOT"}, {"input", "IN"},
        {"stin", "ST IN"}, {"usb", "USB"}, {"playback", "PLAY"}, {"recorder_ipad", "iPad"},
        {"mutesafe", "M.S"}, {"recallsafe", "R.S"}, {"username", "ID"}, {"password", "PW"},
        {"comment01", "TXT"}, {"unconnectable", "!"}, {"dataDefault", "DEF"},
        {"inputgain", "GAIN"}, {"HPF", "HPF"}, {"EQ_q", "Q"}, {"EQ_f", "F"}, {"EQ_g", "G"},
        {"SelectEqBand", "BAND"}, {"threshold", "THR"}, {"1knob", "1K"}, {"pan", "PAN"},
        {"ChFaderLevel", "FDR"}, {"SendLevel", "SEND"}, {"duganlogo", "AM"}, {"monitorlevel", "MON"},
        {"screen", "SCR"}, {"IncDec", "+/-"}, {"rta_offset", "OFS"}, {"1knob_on", "1K"}};
    const auto found = shortForms.constFind(key);
    if (found != shortForms.constEnd()) {
        return found.value();
    }
    // A range of channels ("allinput_1-32") by its numbers.
    const int range = key.lastIndexOf('_');
    if (key.startsWith("all") && range > 0) {
        return key.mid(range + 1);
    }
    return key.left(4).toUpper();
}

// Pictograms of icons on a 24-unit grid, in strokes of the painter's pen;
// false when none fits the key.
bool drawGlyph(QPainter& p, const QString& key, const QColor& colour)
{
    const QPen line(colour, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    auto filled = [&p, &colour]() {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
    };
    auto arrowHead = [&p](QPointF tip, qreal angle) {
        QLineF wing(tip, tip + QPointF(5, 0));
        wing.setAngle(angle + 150);
        p.drawLine(wing);
        wing.setAngle(angle - 150);
        p.drawLine(wing);
    };
    auto person = [&](qreal x, qreal scale, bool skirt) {
        p.drawEllipse(QPointF(x, 8), 3.5 * scale, 3.5 * scale);
        QPainterPath body;
        body.moveTo(x - 6.5 * scale, 21);
        if (skirt) {
            body.lineTo(x - 2 * scale, 13);
            body.lineTo(x + 2 * scale, 13);
            body.lineTo(x + 6.5 * scale, 21);
        } else {
            body.cubicTo(x - 6.5 * scale, 14, x + 6.5 * scale, 14, x + 6.5 * scale, 21);
        }
        p.drawPath(body);
    };
    auto microphone = [&](bool cable, bool headband) {
        p.drawRoundedRect(QRectF(9, 2.5, 6, 11), 3, 3);
        p.drawArc(QRectF(6, 6, 12, 11), 180 * 16, 180 * 16);
        p.drawLine(QPointF(12, 17), QPointF(12, 21));
        p.drawLine(QPointF(8.5, 21), QPointF(15.5, 21));
        if (cable) {
            // A wireless microphone: waves beside it.
            p.drawArc(QRectF(17, 4, 5, 8), -60 * 16, 120 * 16);
            p.drawArc(QRectF(2, 4, 5, 8), 120 * 16, 120 * 16);
        }
        if (headband) {
            p.drawArc(QRectF(3, 1, 18, 18), 20 * 16, 140 * 16);
        }
    };
    auto cymbal = [&](qreal y) {
        QPainterPath top;
        top.moveTo(3, y + 2);
        top.quadTo(12, y - 3, 21, y + 2);
        top.closeSubpath();
        p.drawPath(top);
    };
    auto speakerBox = [&](qreal coneRadius, bool twoCones) {
        p.drawRoundedRect(QRectF(5, 2, 14, 20), 1.5, 1.5);
        if (twoCones) {
            p.drawEllipse(QPointF(12, 7), 2, 2);
        }
        p.drawEllipse(QPointF(12, twoCones ? 15 : 12), coneRadius, coneRadius);
    };
    auto keys = [&](qreal top, int blacks) {
        p.drawRect(QRectF(2, top, 20, 22 - top));
        for (qreal x = 6; x < 22; x += 4) {
            p.drawLine(QPointF(x, top + 6), QPointF(x, 22));
        }
        filled();
        for (int i = 0; i < blacks; ++i) {
            p.drawRect(QRectF(4.8 + 4 * i, top, 2.4, 6));
        }
        p.setPen(line);
        p.setBrush(Qt::NoBrush);
    };
    auto star = [&](bool solid) {
        QPolygonF points;
        for (int i = 0; i < 10; ++i) {
            const qreal r = i % 2 == 0 ? 10 : 4.2;
            const qreal a = (-90 + 36 * i) * 3.14159265 / 180;
            points << QPointF(12 + r * std::cos(a), 13 + r * std::sin(a));
        }
        if (solid) {
            p.setBrush(colour);
        }
        p.drawPolygon(points);
    };
    // Band-type curves: the response over the width, 0 dB across the middle.
    auto response = [&](const QPolygonF& points) {
        p.setPen(QPen(colour, 1.2, Qt::DotLine));
        p.drawLine(QPointF(1, 12), QPointF(23, 12));
        p.setPen(line);
        p.drawPolyline(points);
    };

    if (key == "copy" || key == "cut" || key == "paste") {
        Entry tool;
        tool.width = tool.height = 24;
        tool.colour = colour;
        tool.label = key;
        return drawTool(p, tool);
    } else if (key == "default" || key == "dataDefault") {
        p.drawArc(QRectF(4, 4, 16, 16), 120 * 16, 280 * 16);
        arrowHead(QPointF(8, 5.2), 200);
        p.drawLine(QPointF(12, 12), QPointF(12, 12));
        filled();
        p.drawEllipse(QPointF(12, 12), 1.8, 1.8);
    } else if (key == "clear" || key == "clearall") {
        p.drawRoundedRect(QRectF(4, 4, 16, 16), 2, 2);
        p.drawLine(QPointF(8.5, 8.5), QPointF(15.5, 15.5));
        p.drawLine(QPointF(15.5, 8.5), QPointF(8.5, 15.5));
    } else if (key == "store" || key == "recall") {
        p.drawPolyline(QPolygonF() << QPointF(3, 14) << QPointF(3, 21) << QPointF(21, 21) << QPointF(21, 14));
        if (key == "store") {
            p.drawLine(QPointF(12, 3), QPointF(12, 16));
            arrowHead(QPointF(12, 16), 270);
        } else {
            p.drawLine(QPointF(12, 16), QPointF(12, 3));
            arrowHead(QPointF(12, 3), 90);
        }
    } else if (key == "edit") {
        p.drawPolygon(QPolygonF() << QPointF(5, 19) << QPointF(6, 14.5) << QPointF(16, 4.5) << QPointF(19.5, 8)
                                  << QPointF(9.5, 18));
        p.drawLine(QPointF(13.5, 7), QPointF(17, 10.5));
    } else if (key == "link") {
        // On and off differ by colour alone.
        p.drawRoundedRect(QRectF(2, 8, 11, 8), 4, 4);
        p.drawRoundedRect(QRectF(11, 8, 11, 8), 4, 4);
    } else if (key.startsWith("progress_circle")) {
        // A turning ring: the numbered step's twelfth stands out.
        const int step = key.right(2).toInt();
        for (int i = 0; i < 12; ++i) {
            QColor dot = colour;
            dot.setAlphaF(i == step % 12 ? 1.0 : 0.3);
            p.setPen(QPen(dot, 2.4, Qt::SolidLine, Qt::RoundCap));
            QLineF ray(QPointF(12, 12), QPointF(12, 2));
            ray.setAngle(90 - 30 * (i + 1));
            ray.setP1(ray.pointAt(0.55));
            p.drawLine(ray);
        }
    } else if (key == "home") {
        p.drawPolyline(QPolygonF() << QPointF(2.5, 12) << QPointF(12, 3) << QPointF(21.5, 12));
        p.drawPolyline(QPolygonF() << QPointF(5.5, 10) << QPointF(5.5, 21) << QPointF(18.5, 21)
                                   << QPointF(18.5, 10));
        p.drawRect(QRectF(10, 14, 4, 7));
    } else if (key == "library") {
        p.drawRect(QRectF(3, 4, 4, 17));
        p.drawRect(QRectF(8, 4, 4, 17));
        p.drawLine(QPointF(4, 7), QPointF(6, 7));
        p.drawLine(QPointF(9, 7), QPointF(11, 7));
        QTransform tilt;
        tilt.translate(16.5, 21);
        tilt.rotate(-18);
        p.save();
        p.setTransform(tilt, true);
        p.drawRect(QRectF(0, -17, 4, 17));
        p.restore();
    } else if (key == "bell") {
        QPolygonF points;
        for (qreal x = 1; x <= 23; x += 0.5) {
            points << QPointF(x, 12 - 8 * std::exp(-(x - 12) * (x - 12) / 14));
        }
        response(points);
    } else if (key == "HPF" || key == "LPF") {
        QPolygonF points;
        for (qreal x = 1; x <= 23; x += 0.5) {
            const qreal u = key == "HPF" ? x : 24 - x;
            points << QPointF(x, u < 9 ? 12 + (9 - u) * (9 - u) / 7 : 12);
        }
        response(points);
    } else if (key == "shelf_L" || key == "shelf_H") {
        QPolygonF points;
        for (qreal x = 1; x <= 23; x += 0.5) {
            const qreal u = key == "shelf_L" ? x : 24 - x;
            points << QPointF(x, 12 - 7 / (1 + std::exp((u - 12) / 1.6)));
        }
        response(points);
    } else if (key == "kick") {
        p.drawEllipse(QPointF(12, 11), 9, 9);
        p.drawEllipse(QPointF(12, 11), 3, 3);
        p.drawLine(QPointF(6, 20), QPointF(4, 23));
        p.drawLine(QPointF(18, 20), QPointF(20, 23));
    } else if (key == "snare") {
        p.drawEllipse(QRectF(3, 6, 18, 5));
        p.drawLine(QPointF(3, 8.5), QPointF(3, 16));
        p.drawLine(QPointF(21, 8.5), QPointF(21, 16));
        p.drawArc(QRectF(3, 13.5, 18, 5), 180 * 16, 180 * 16);
        p.drawLine(QPointF(7, 1.5), QPointF(11, 7));
        p.drawLine(QPointF(17, 1.5), QPointF(13, 7));
    } else if (key == "hihat") {
        cymbal(6);
        cymbal(10);
        p.drawLine(QPointF(12, 4), QPointF(12, 21));
        p.drawLine(QPointF(7, 21), QPointF(17, 21));
    } else if (key == "cymbal") {
        cymbal(7);
        p.drawLine(QPointF(12, 5), QPointF(12, 21));
        p.drawLine(QPointF(7, 21), QPointF(12, 16));
        p.drawLine(QPointF(17, 21), QPointF(12, 16));
    } else if (key == "piano" || key == "keyboard") {
        keys(key == "piano" ? 6 : 9, key == "piano" ? 4 : 3);
        if (key == "piano") {
            p.drawLine(QPointF(2, 6), QPointF(6, 2));
            p.drawLine(QPointF(6, 2), QPointF(22, 2));
            p.drawLine(QPointF(22, 2), QPointF(22, 6));
        }
    } else if (key == "male" || key == "female") {
        person(12, 1.0, key == "female");
    } else if (key == "choir") {
        person(6, 0.65, false);
        person(18, 0.65, false);
        person(12, 0.8, false);
    } else if (key == "dynamic") {
        microphone(false, false);
    } else if (key == "wireless") {
        microphone(true, false);
    } else if (key == "headset") {
        p.drawArc(QRectF(4, 3, 16, 16), 0, 180 * 16);
        p.drawRoundedRect(QRectF(2.5, 10, 4, 7), 1.5, 1.5);
        p.drawRoundedRect(QRectF(17.5, 10, 4, 7), 1.5, 1.5);
        p.drawArc(QRectF(4, 10, 14, 12), 180 * 16, 90 * 16);
        p.drawEllipse(QPointF(12, 21.5), 1.3, 1.3);
    } else if (key == "speaker") {
        speakerBox(4, true);
    } else if (key == "subwoofer") {
        speakerBox(6, false);
    } else if (key == "wedge") {
        p.drawPolygon(QPolygonF() << QPointF(2, 20) << QPointF(22, 20) << QPointF(22, 13) << QPointF(8, 6)
                                  << QPointF(2, 6));
        p.drawLine(QPointF(8, 6), QPointF(8, 20));
    } else if (key == "monitor") {
        p.drawRoundedRect(QRectF(2, 3, 20, 14), 1.5, 1.5);
        p.drawLine(QPointF(12, 17), QPointF(12, 21));
        p.drawLine(QPointF(7, 21), QPointF(17, 21));
    } else if (key == "mixer") {
        for (qreal x : {6.0, 12.0, 18.0}) {
            p.drawLine(QPointF(x, 3), QPointF(x, 21));
        }
        filled();
        p.drawRect(QRectF(3.5, 13, 5, 3));
        p.drawRect(QRectF(9.5, 6, 5, 3));
        p.drawRect(QRectF(15.5, 10, 5, 3));
    } else if (key == "arrowL" || key == "arrowR") {
        const bool left = key == "arrowL";
        p.drawLine(QPointF(4, 12), QPointF(20, 12));
        arrowHead(QPointF(left ? 4 : 20, 12), left ? 180 : 0);
    } else if (key == "exclamation" || key == "warn") {
        p.drawPolygon(QPolygonF() << QPointF(12, 2.5) << QPointF(22, 21) << QPointF(2, 21));
        p.drawLine(QPointF(12, 9), QPointF(12, 15));
        p.drawPoint(QPointF(12, 18));
    } else if (key == "smile") {
        p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
        p.drawArc(QRectF(7, 8, 10, 9), 200 * 16, 140 * 16);
        p.drawPoint(QPointF(9, 9.5));
        p.drawPoint(QPointF(15, 9.5));
    } else if (key == "star1" || key == "star2") {
        star(key == "star2");
    } else if (key == "blank") {
        // The empty choice of the catalogue: nothing shown.
    } else if (key == "lock" || key == "scene_lock") {
        p.drawArc(QRectF(7, 3, 10, 12), 0, 180 * 16);
        p.drawLine(QPointF(7, 9), QPointF(7, 11));
        p.drawLine(QPointF(17, 9), QPointF(17, 11));
        filled();
        p.drawRoundedRect(QRectF(5, 11, 14, 10), 1.5, 1.5);
    } else if (key == "user") {
        person(12, 1.0, false);
    } else if (key == "saveload") {
        // A floppy disk: shutter above, label below.
        p.drawPolygon(QPolygonF() << QPointF(3, 3) << QPointF(18, 3) << QPointF(21, 6) << QPointF(21, 21)
                                  << QPointF(3, 21));
        p.drawRect(QRectF(7, 3, 9, 6));
        p.drawRect(QRectF(6.5, 13, 11, 8));
        filled();
        p.drawRect(QRectF(12.5, 4.5, 2, 3));
    } else if (key == "preference") {
        // A gear: eight teeth round a hub.
        QPolygonF gear;
        for (int t = 0; t < 8; ++t) {
            const qreal at = t * 45.0;
            for (const auto& corner : {std::make_pair(7.2, -16.0), std::make_pair(10.0, -9.0),
                                       std::make_pair(10.0, 9.0), std::make_pair(7.2, 16.0)}) {
                const qreal a = (at + corner.second) * 3.14159265 / 180;
                gear << QPointF(12 + corner.first * std::cos(a), 12 + corner.first * std::sin(a));
            }
        }
        p.drawPolygon(gear);
        p.drawEllipse(QPointF(12, 12), 3, 3);
    } else if (key == "userdefined") {
        // A pad of assignable keys, one of them lit.
        for (int row = 0; row < 2; ++row) {
            for (int col = 0; col < 3; ++col) {
                p.setBrush(row == 0 && col == 0 ? QBrush(colour) : QBrush(Qt::NoBrush));
                p.drawRoundedRect(QRectF(2.5 + 7 * col, 5 + 8 * row, 5, 6), 1, 1);
            }
        }
        p.setBrush(Qt::NoBrush);
    } else if (key == "cfb") {
        // A bank of faders.
        const qreal caps[] = {14, 7, 11, 16};
        for (int i = 0; i < 4; ++i) {
            const qreal x = 4.5 + 5 * i;
            p.drawLine(QPointF(x, 3), QPointF(x, 21));
        }
        filled();
        for (int i = 0; i < 4; ++i) {
            p.drawRect(QRectF(2.5 + 5 * i, caps[i], 4, 3));
        }
    } else if (key == "mixerconfig") {
        // Sources joining a bus that leads out.
        for (qreal x : {5.0, 12.0, 19.0}) {
            p.drawLine(QPointF(x, 5), QPointF(x, 12));
        }
        p.drawLine(QPointF(3, 12), QPointF(21, 12));
        p.drawLine(QPointF(12, 12), QPointF(12, 21));
        arrowHead(QPointF(12, 21), 270);
        filled();
        for (qreal x : {5.0, 12.0, 19.0}) {
            p.drawEllipse(QPointF(x, 4), 1.8, 1.8);
        }
    } else if (key == "omniout") {
        // Output sockets.
        for (const QPointF& at : {QPointF(7, 7.5), QPointF(17, 7.5), QPointF(7, 16.5), QPointF(17, 16.5)}) {
            p.drawEllipse(at, 4, 4);
        }
        filled();
        for (const QPointF& at : {QPointF(7, 7.5), QPointF(17, 7.5), QPointF(7, 16.5), QPointF(17, 16.5)}) {
            p.drawEllipse(at, 1.2, 1.2);
        }
    } else if (key == "slotsetup") {
        // An expansion card with its contacts.
        p.drawRect(QRectF(3, 3, 18, 13));
        p.drawRect(QRectF(8, 6, 8, 6));
        for (qreal x = 5.5; x < 20; x += 3) {
            p.drawLine(QPointF(x, 16), QPointF(x, 21));
        }
    } else if (key == "recallsafe" || key == "mutesafe") {
        // A shield: a check for recall safe, a speaker for mute safe.
        QPainterPath shield;
        shield.moveTo(12, 2);
        shield.lineTo(20.5, 5);
        shield.lineTo(20.5, 11);
        shield.cubicTo(20.5, 16.5, 16.5, 20, 12, 22);
        shield.cubicTo(7.5, 20, 3.5, 16.5, 3.5, 11);
        shield.lineTo(3.5, 5);
        shield.closeSubpath();
        p.drawPath(shield);
        if (key == "recallsafe") {
            p.drawPolyline(QPolygonF() << QPointF(8, 11.5) << QPointF(11, 14.5) << QPointF(16, 8.5));
        } else {
            filled();
            p.drawPolygon(QPolygonF() << QPointF(8, 10) << QPointF(10.5, 10) << QPointF(14.5, 7) << QPointF(14.5, 17)
                                      << QPointF(10.5, 14) << QPointF(8, 14));
        }
    } else if (key == "mute_group") {
        // A speaker silenced.
        p.drawPolygon(QPolygonF() << QPointF(3, 9) << QPointF(7, 9) << QPointF(12, 4.5) << QPointF(12, 19.5)
                                  << QPointF(7, 15) << QPointF(3, 15));
        p.drawLine(QPointF(15, 9), QPointF(21, 15));
        p.drawLine(QPointF(21, 9), QPointF(15, 15));
    } else if (key == "brightness") {
        // A sun.
        p.drawEllipse(QPointF(12, 12), 4.5, 4.5);
        for (int i = 0; i < 8; ++i) {
            QLineF ray(QPointF(12, 12), QPointF(22, 12));
            ray.setAngle(45 * i);
            ray.setP1(ray.pointAt(0.7));
            p.drawLine(ray);
        }
    } else if (key == "network") {
        // Three devices on one link.
        p.drawRect(QRectF(8.5, 2.5, 7, 5));
        p.drawRect(QRectF(2.5, 16.5, 7, 5));
        p.drawRect(QRectF(14.5, 16.5, 7, 5));
        p.drawLine(QPointF(12, 7.5), QPointF(12, 12));
        p.drawPolyline(QPolygonF() << QPointF(6, 16.5) << QPointF(6, 12) << QPointF(18, 12) << QPointF(18, 16.5));
    } else if (key == "time") {
        p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
        p.drawPolyline(QPolygonF() << QPointF(12, 6) << QPointF(12, 12) << QPointF(16.5, 14.5));
    } else if (key == "log") {
        // A page of lines.
        p.drawPolygon(QPolygonF() << QPointF(5, 2.5) << QPointF(15, 2.5) << QPointF(19, 6.5) << QPointF(19, 21.5)
                                  << QPointF(5, 21.5));
        p.drawPolyline(QPolygonF() << QPointF(15, 2.5) << QPointF(15, 6.5) << QPointF(19, 6.5));
        for (qreal y : {10.5, 14.0, 17.5}) {
            p.drawLine(QPointF(8, y), QPointF(16, y));
        }
    } else if (key == "help") {
        p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
        QPainterPath hook;
        hook.moveTo(9, 9.5);
        hook.cubicTo(9, 5.5, 15, 5.5, 15, 9.5);
        hook.cubicTo(15, 12, 12, 12, 12, 14.5);
        p.drawPath(hook);
        filled();
        p.drawEllipse(QPointF(12, 17.5), 1.4, 1.4);
    } else if (key == "useraccount") {
        // A person beside the lines of an account.
        person(8, 0.8, false);
        for (qreal y : {9.0, 13.0, 17.0}) {
            p.drawLine(QPointF(16, y), QPointF(22, y));
        }
    } else if (key == "switchuser") {
        // A person and the arrow of a change round it.
        person(9, 0.85, false);
        p.drawArc(QRectF(12, 3, 9, 15), 90 * 16, -180 * 16);
        arrowHead(QPointF(16.5, 18), 180);
    } else if (key.contains(QLatin1String("duganlogo")) || key == "automixer_logo") {
        // The automixer: a microphone inside a turning arrow.
        p.drawArc(QRectF(2.5, 2.5, 19, 19), 60 * 16, 300 * 16);
        arrowHead(QPointF(21.5, 12), 90);
        p.drawRoundedRect(QRectF(9.5, 5.5, 5, 8), 2.5, 2.5);
        p.drawArc(QRectF(8, 9, 8, 7), 180 * 16, 180 * 16);
        p.drawLine(QPointF(12, 16), QPointF(12, 18.5));
    } else if (key == "inst") {
        // An instrument at large: two beamed notes.
        p.save();
        filled();
        for (const QPointF& head : {QPointF(7, 18), QPointF(17, 16)}) {
            p.save();
            p.translate(head);
            p.rotate(-20);
            p.drawEllipse(QPointF(0, 0), 3.2, 2.3);
            p.restore();
        }
        p.drawPolygon(QPolygonF() << QPointF(9, 4.5) << QPointF(19.5, 2.5) << QPointF(19.5, 5.5) << QPointF(9, 7.5));
        p.restore();
        p.drawLine(QPointF(9.6, 17), QPointF(9.6, 5));
        p.drawLine(QPointF(19.6, 15), QPointF(19.6, 3));
    } else if (key == "ud_foot_title" || key == "ud_picker_title_foot") {
        // A foot switch: a flat box with a round button on top.
        p.drawRoundedRect(QRectF(2.5, 13, 19, 8), 2, 2);
        p.drawLine(QPointF(7.5, 8.5), QPointF(7.5, 13));
        p.drawLine(QPointF(16.5, 8.5), QPointF(16.5, 13));
        p.drawEllipse(QRectF(7.5, 6.5, 9, 4));
        p.drawArc(QRectF(7.5, 11, 9, 4), 180 * 16, 180 * 16);
    } else if (key == "info" || key == "error" || key == "about") {
        // Message levels: an "i" or a cross in a ring.
        p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
        if (key != "error") {
            p.drawLine(QPointF(12, 10.5), QPointF(12, 17));
            filled();
            p.drawEllipse(QPointF(12, 7), 1.4, 1.4);
        } else {
            p.drawLine(QPointF(8, 8), QPointF(16, 16));
            p.drawLine(QPointF(16, 8), QPointF(8, 16));
        }
    } else if (key == "warn") {
        p.drawPolygon(QPolygonF() << QPointF(12, 2.5) << QPointF(22, 20.5) << QPointF(2, 20.5));
        p.drawLine(QPointF(12, 8.5), QPointF(12, 14.5));
        filled();
        p.drawEllipse(QPointF(12, 17.5), 1.3, 1.3);
    } else if (key == "tomtom" || key == "floortom") {
        // A drum from the side: a rack tom on its arm, a floor tom on legs.
        const bool floor = key == "floortom";
        const qreal left = floor ? 4 : 5.5, right = floor ? 20 : 18.5, top = floor ? 4 : 6, bottom = floor ? 16 : 15;
        p.drawEllipse(QRectF(left, top, right - left, 4));
        p.drawLine(QPointF(left, top + 2), QPointF(left, bottom));
        p.drawLine(QPointF(right, top + 2), QPointF(right, bottom));
        p.drawArc(QRectF(left, bottom - 2, right - left, 4), 180 * 16, 180 * 16);
        if (floor) {
            p.drawLine(QPointF(left, 10), QPointF(2, 22));
            p.drawLine(QPointF(right, 10), QPointF(22, 22));
        } else {
            p.drawLine(QPointF(12, bottom + 2), QPointF(12, 22));
            p.drawLine(QPointF(12, 22), QPointF(7, 22));
            p.drawLine(QPointF(12, 22), QPointF(17, 22));
        }
    } else if (key == "drumkit") {
        // A kick drum between two cymbals, a tom on top.
        p.drawEllipse(QPointF(12, 16), 5.5, 5.5);
        p.drawEllipse(QPointF(12, 16), 1.6, 1.6);
        p.drawEllipse(QRectF(8.5, 6, 7, 3));
        p.drawLine(QPointF(1.5, 6), QPointF(7.5, 4.5));
        p.drawLine(QPointF(22.5, 6), QPointF(16.5, 4.5));
        p.drawLine(QPointF(4.5, 5.2), QPointF(4.5, 22));
        p.drawLine(QPointF(19.5, 5.2), QPointF(19.5, 22));
    } else if (key == "perc") {
        // A tambourine: a ring with its jingles.
        p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
        filled();
        for (int i = 0; i < 6; ++i) {
            const qreal a = (30 + 60 * i) * 3.14159265 / 180;
            p.drawEllipse(QPointF(12 + 8.5 * std::cos(a), 12 + 8.5 * std::sin(a)), 2.2, 2.2);
        }
    } else if (key == "condenser") {
        // A studio microphone: a wide grille in a mount on a stand.
        p.drawRoundedRect(QRectF(7.5, 1.5, 9, 13), 4.5, 4.5);
        for (qreal y : {5.0, 8.0, 11.0}) {
            p.drawLine(QPointF(9, y), QPointF(15, y));
        }
        p.drawArc(QRectF(4.5, 4, 15, 14), 180 * 16, 180 * 16);
        p.drawLine(QPointF(12, 18), QPointF(12, 22));
        p.drawLine(QPointF(8, 22), QPointF(16, 22));
    } else if (key == "directbox") {
        // A box a cable passes through, a socket at each side.
        p.drawRoundedRect(QRectF(4.5, 6.5, 15, 11), 1.5, 1.5);
        p.drawEllipse(QPointF(9, 12), 2.2, 2.2);
        p.drawEllipse(QPointF(15, 12), 2.2, 2.2);
        p.drawLine(QPointF(0.5, 12), QPointF(4.5, 12));
        p.drawLine(QPointF(19.5, 12), QPointF(23.5, 12));
    } else if (key == "media1") {
        // A disc.
        p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
        p.drawEllipse(QPointF(12, 12), 2.5, 2.5);
        p.drawArc(QRectF(6, 6, 12, 12), 100 * 16, 70 * 16);
    } else if (key == "media2") {
        // A cassette: two reels behind a window.
        p.drawRoundedRect(QRectF(1.5, 5, 21, 14), 1.5, 1.5);
        p.drawEllipse(QPointF(8, 11), 2.5, 2.5);
        p.drawEllipse(QPointF(16, 11), 2.5, 2.5);
        p.drawPolyline(QPolygonF() << QPointF(6, 19) << QPointF(7.5, 16) << QPointF(16.5, 16) << QPointF(18, 19));
    } else if (key == "media3") {
        // A pocket player: a screen above a wheel.
        p.drawRoundedRect(QRectF(6, 1.5, 12, 21), 2, 2);
        p.drawRect(QRectF(8.5, 4, 7, 6));
        p.drawEllipse(QPointF(12, 16.5), 3.2, 3.2);
    } else if (key == "pc") {
        // A laptop.
        p.drawRoundedRect(QRectF(4.5, 4, 15, 11), 1, 1);
        p.drawPolygon(QPolygonF() << QPointF(2, 17.5) << QPointF(22, 17.5) << QPointF(20.5, 20.5) << QPointF(3.5, 20.5));
    } else if (key == "video") {
        // A camera: a body with its lens cone.
        p.drawRoundedRect(QRectF(1.5, 7, 14, 10), 1.5, 1.5);
        p.drawPolygon(QPolygonF() << QPointF(15.5, 10.5) << QPointF(22.5, 7) << QPointF(22.5, 17) << QPointF(15.5, 13.5));
        p.drawEllipse(QPointF(6, 4.5), 2.5, 2.5);
        p.drawEllipse(QPointF(11.5, 4.5), 2.5, 2.5);
    } else if (key == "money") {
        // A banknote with a coin's ring at its middle.
        p.drawRect(QRectF(1.5, 6, 21, 12));
        p.drawEllipse(QPointF(12, 12), 3.5, 3.5);
        filled();
        p.drawEllipse(QPointF(5, 12), 1.2, 1.2);
        p.drawEllipse(QPointF(19, 12), 1.2, 1.2);
    } else if (key == "audience") {
        // A crowd: heads and shoulders in two rows.
        for (const QPointF& head : {QPointF(8.5, 4.5), QPointF(15.5, 4.5)}) {
            p.drawEllipse(head, 2, 2);
        }
        for (const QPointF& head : {QPointF(4.5, 13), QPointF(12, 12), QPointF(19.5, 13)}) {
            p.drawEllipse(head, 2.4, 2.4);
            QPainterPath shoulders;
            shoulders.moveTo(head.x() - 4, 22);
            shoulders.cubicTo(head.x() - 4, 16.5, head.x() + 4, 16.5, head.x() + 4, 22);
            p.drawPath(shoulders);
        }
    } else if (key == "aguitar" || key == "eguitar" || key == "ebass") {
        // A guitar aslant, its head up to the right: a round body with its
        // sound hole, or a solid body with horns and pickups; the bass has
        // the smaller body, the longer neck and one pickup.
        const bool acoustic = key == "aguitar";
        const bool bass = key == "ebass";
        p.save();
        p.translate(12, 12);
        p.rotate(40);
        p.translate(-12, -12);
        QPainterPath body;
        if (acoustic) {
            body.addEllipse(QPointF(12, 17.5), 5.2, 4.8);
            body.addEllipse(QPointF(12, 11.5), 3.8, 3.4);
        } else {
            body.addEllipse(QPointF(12, bass ? 18.5 : 17.5), bass ? 4.2 : 5, bass ? 3.8 : 4.5);
            body.addEllipse(QPointF(bass ? 9.4 : 8.6, bass ? 15 : 13.2), 1.8, bass ? 2.2 : 2.6);
            if (!bass) {
                body.addEllipse(QPointF(15.4, 13.8), 1.7, 2);
            }
        }
        p.drawPath(body.simplified());
        const qreal neckFrom = acoustic ? 8.1 : bass ? 15 : 13;
        p.drawLine(QPointF(12, neckFrom), QPointF(12, bass ? 0.5 : 2.5));
        p.drawRoundedRect(QRectF(10.5, bass ? -2.5 : -0.5, 3, 3), 0.8, 0.8);
        if (acoustic) {
            p.drawEllipse(QPointF(12, 14.2), 1.4, 1.4);
            p.drawLine(QPointF(10.3, 19.3), QPointF(13.7, 19.3));
        } else {
            filled();
            p.drawRect(QRectF(10, bass ? 17.5 : 15.5, 4, 1.4));
            if (!bass) {
                p.drawRect(QRectF(10, 18.3, 4, 1.4));
            }
        }
        p.restore();
    } else if (key == "abass" || key == "strings") {
        // A bowed instrument: an upright bass on its spike, or a violin
        // held aslant beside its bow.
        const bool bass = key == "abass";
        p.save();
        if (!bass) {
            p.translate(9, 12);
            p.rotate(-30);
            p.scale(0.85, 0.85);
            p.translate(-12, -12);
        }
        QPainterPath body;
        body.addEllipse(QPointF(12, 15.5), 5.5, 4.5);
        body.addEllipse(QPointF(12, 8.5), 4.5, 3.5);
        p.drawPath(body.simplified());
        p.drawLine(QPointF(12, 5), QPointF(12, 1));
        p.drawLine(QPointF(10, 11), QPointF(10, 14.5));
        p.drawLine(QPointF(14, 11), QPointF(14, 14.5));
        p.drawLine(QPointF(12, 20), QPointF(12, 22.5));
        p.restore();
        if (!bass) {
            p.drawLine(QPointF(15, 22), QPointF(21.5, 2));
            p.drawLine(QPointF(16.5, 20.5), QPointF(21.5, 5));
        }
    } else if (key == "guitaramp" || key == "bassamp") {
        // A guitar combo with one speaker and a handle; a bass head on its
        // cabinet of two.
        const bool bass = key == "bassamp";
        if (bass) {
            p.drawRect(QRectF(3, 2.5, 18, 5.5));
            p.drawRect(QRectF(3, 9.5, 18, 12.5));
            p.drawEllipse(QPointF(8, 15.8), 3.2, 3.2);
            p.drawEllipse(QPointF(16, 15.8), 3.2, 3.2);
        } else {
            p.drawLine(QPointF(9, 4.5), QPointF(9, 3));
            p.drawLine(QPointF(9, 3), QPointF(15, 3));
            p.drawLine(QPointF(15, 3), QPointF(15, 4.5));
            p.drawRect(QRectF(2.5, 4.5, 19, 17));
            p.drawLine(QPointF(2.5, 9.5), QPointF(21.5, 9.5));
            p.drawEllipse(QPointF(12, 15.5), 4, 4);
        }
        filled();
        for (qreal x : {6.5, 10.0, 13.5, 17.0}) {
            p.drawEllipse(QPointF(x, bass ? 5.25 : 7), 1, 1);
        }
    } else if (key == "organ") {
        // Organ pipes over their chest.
        const qreal tops[] = {10, 6, 2.5, 6, 10};
        for (int i = 0; i < 5; ++i) {
            const qreal x = 2.5 + 4 * i;
            p.drawRect(QRectF(x, tops[i], 3, 16.5 - tops[i]));
            p.drawLine(QPointF(x + 0.8, 14), QPointF(x + 2.2, 14));
        }
        p.drawRect(QRectF(1.5, 16.5, 21, 5));
    } else if (key == "mallets") {
        // Two mallets crossed over a bar.
        p.drawLine(QPointF(5, 20), QPointF(15.5, 6.5));
        p.drawLine(QPointF(19, 20), QPointF(8.5, 6.5));
        p.drawRoundedRect(QRectF(2, 19, 20, 3), 1, 1);
        filled();
        p.drawEllipse(QPointF(16.8, 4.8), 2.6, 2.6);
        p.drawEllipse(QPointF(7.2, 4.8), 2.6, 2.6);
    } else if (key == "flute") {
        // A flute aslant: the tube, its mouth hole and keys.
        p.save();
        p.translate(12, 12);
        p.rotate(-40);
        p.drawRoundedRect(QRectF(-12, -2, 24, 4), 2, 2);
        filled();
        p.drawEllipse(QPointF(-7.5, 0), 1.3, 0.9);
        for (qreal x : {-1.5, 1.5, 4.5, 7.5}) {
            p.drawEllipse(QPointF(x, 0), 0.9, 0.9);
        }
        p.restore();
    } else if (key == "saxophone") {
        // The curved body from the mouthpiece down to the upturned bell,
        // keys along it.
        QPainterPath body;
        body.moveTo(6, 2);
        body.quadTo(10, 2, 10.5, 6);
        body.lineTo(10.5, 16);
        body.cubicTo(10.5, 22.5, 18.5, 22.5, 18.5, 16);
        body.lineTo(18.5, 13);
        p.setPen(QPen(colour, 2.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(body);
        p.setPen(line);
        p.drawLine(QPointF(15.5, 12), QPointF(21.5, 12));
        filled();
        for (qreal y : {8.5, 11.5, 14.5}) {
            p.drawEllipse(QPointF(8, y), 1, 1);
        }
    } else if (key == "trombone") {
        // The bell to the left over the long slide to the right.
        p.drawPolygon(QPolygonF() << QPointF(2, 2.5) << QPointF(8, 6.3) << QPointF(8, 8.7) << QPointF(2, 12.5));
        p.drawLine(QPointF(8, 7.5), QPointF(17, 7.5));
        p.drawArc(QRectF(14.5, 7.5, 5, 5), -90 * 16, 180 * 16);
        p.drawLine(QPointF(17, 12.5), QPointF(7, 12.5));
        p.drawLine(QPointF(7, 12.5), QPointF(7, 17));
        p.drawLine(QPointF(4, 17), QPointF(20, 17));
        p.drawLine(QPointF(4, 21), QPointF(20, 21));
        p.drawArc(QRectF(18, 17, 4, 4), -90 * 16, 180 * 16);
    } else if (key == "trumpet") {
        // Mouthpiece, three valves, the loop under them and the bell.
        p.drawLine(QPointF(1.5, 10), QPointF(15, 10));
        p.drawPolygon(QPolygonF() << QPointF(15, 8.8) << QPointF(22.5, 5) << QPointF(22.5, 15) << QPointF(15, 11.2));
        p.drawRoundedRect(QRectF(5, 10, 10, 7), 3, 3);
        for (qreal x : {7.5, 10.0, 12.5}) {
            p.drawLine(QPointF(x, 5.5), QPointF(x, 10));
            p.drawLine(QPointF(x - 1, 5), QPointF(x + 1, 5));
        }
    } else if (key == "speech") {
        // A lectern with a microphone on its neck.
        p.drawPolygon(QPolygonF() << QPointF(6, 13) << QPointF(18, 13) << QPointF(16, 22) << QPointF(8, 22));
        p.drawLine(QPointF(4, 13), QPointF(20, 13));
        QPainterPath neck;
        neck.moveTo(14, 13);
        neck.cubicTo(14, 8, 11, 8.5, 10, 6);
        p.drawPath(neck);
        p.save();
        p.translate(9, 4.5);
        p.rotate(-30);
        p.drawRoundedRect(QRectF(-1.8, -3, 3.6, 5), 1.8, 1.8);
        p.restore();
    } else if (key == "effect") {
        // A sound and its echoes fading.
        QPolygonF wave;
        for (qreal x = 1.5; x <= 22.5; x += 0.25) {
            const qreal t = x - 1.5;
            wave << QPointF(x, 12 - 10 * std::exp(-t / 11) * std::sin(t * 3.14159265 / 3.5));
        }
        p.drawPolyline(wave);
    } else if (key == "processor") {
        // Two rack units with their ears: displays and knobs.
        for (const qreal top : {3.5, 12.5}) {
            p.drawRect(QRectF(1.5, top, 21, 8));
            p.drawRect(QRectF(6.5, top + 2, 6, 4));
            p.drawEllipse(QPointF(15.8, top + 4), 1.3, 1.3);
            p.drawEllipse(QPointF(19.2, top + 4), 1.3, 1.3);
        }
        filled();
        for (const qreal y : {5.5, 9.5, 14.5, 18.5}) {
            p.drawEllipse(QPointF(3.6, y), 0.7, 0.7);
        }
    } else if (key == "foh") {
        // The main loudspeakers: a line array hung from its bar, curving in
        // towards the audience below.
        p.drawLine(QPointF(7, 1.5), QPointF(19, 1.5));
        p.drawLine(QPointF(13, 1.5), QPointF(13, 3));
        const qreal tilts[] = {0, 3, 8, 14};
        QPointF at(13, 3);
        for (const qreal tilt : tilts) {
            p.save();
            p.translate(at);
            p.rotate(tilt);
            p.drawRect(QRectF(-5.5, 0, 11, 3.6));
            p.restore();
            const qreal a = tilt * 3.14159265 / 180;
            at += QPointF(-4.9 * std::sin(a), 4.9 * std::cos(a));
        }
    } else if (key == "inear") {
        // In-ear monitors: two buds whose cables join and run down.
        for (const qreal side : {-1.0, 1.0}) {
            const QPointF bud(12 + 6 * side, 6);
            p.drawEllipse(bud, 3.3, 3.3);
            filled();
            p.drawEllipse(bud + QPointF(-1.6 * side, -1.6), 1.1, 1.1);
            p.setPen(line);
            p.setBrush(Qt::NoBrush);
            QPainterPath cable;
            cable.moveTo(bud + QPointF(0, 3.3));
            cable.cubicTo(bud + QPointF(0, 8), QPointF(12, 12), QPointF(12, 15));
            p.drawPath(cable);
        }
        p.drawLine(QPointF(12, 15), QPointF(12, 22));
        p.drawRect(QRectF(10.8, 14.5, 2.4, 2.5));
    } else if (key == "allflat") {
        p.drawLine(QPointF(2, 12), QPointF(22, 12));
        p.drawLine(QPointF(2, 6), QPointF(2, 18));
        p.drawLine(QPointF(22, 6), QPointF(22, 18));
    } else {
        return false;
    }
    return true;
}

// An icon: an alpha mask the GUI recolours, drawn from its name. A tall
// icon keeps its glyph in its top square, above its caption.
void drawIcon(QPainter& p, const Entry& e)
{
    const QString key = glyphKey(e.path);
    const qreal side = qMin(e.width, e.height);
    const QRectF square((e.width - side) / 2.0, 0, side, side);
    p.save();
    p.translate(square.topLeft());
    p.scale(side / 24.0, side / 24.0);
    const bool drawn = drawGlyph(p, key, e.colour);
    p.restore();
    const QString caption = e.label.isEmpty() && !drawn ? glyphCaption(key) : e.label;
    if (caption.isEmpty()) {
        return;
    }
    // A caption alone fills the icon; under a glyph it takes the rest.
    const QRectF area = drawn ? QRectF(0, side, e.width, e.height - side) : QRectF(0, 0, e.width, e.height);
    if (area.height() < 6) {
        return;
    }
    QFont font = p.font();
    font.setBold(true);
    int size = qMax(6, qMin(int(area.height() * 0.55), 16));
    font.setPixelSize(size);
    while (size > 6 && QFontMetrics(font).horizontalAdvance(caption) > area.width() - 1) {
        font.setPixelSize(--size);
    }
    p.setFont(font);
    p.setPen(e.colour);
    p.drawText(area, Qt::AlignCenter, caption);
}

bool draw(const Entry& e, QImage& image)
{
    image = QImage(e.width, e.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const bool below = e.look.endsWith(QLatin1String("-below"));
    if (below || e.look.endsWith(QLatin1String("-offset"))) {
        // The look from the caption's number of pixels down (or right),
        // clear above (or left): a ground that starts under what a page
        // lays over its top, a mark drawn from a point left of what it marks.
        bool ok = false;
        const int clear = e.label.toInt(&ok);
        Entry part = e;
        part.look.chop(below ? 6 : 7);
        part.label.clear();
        (below ? part.height : part.width) -= clear;
        QImage drawn;
        if (!ok || clear < 0 || part.height <= 0 || part.width <= 0 || part.look.endsWith(QLatin1String("-below")) ||
            part.look.endsWith(QLatin1String("-offset")) || !draw(part, drawn)) {
            return false;
        }
        QPainter(&image).drawImage(below ? 0 : clear, below ? clear : 0, drawn);
        return true;
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, e.width, e.height);
    if (e.look == "button" || e.look == "button-pressed") {
        drawFace(p, r, e.colour, e.look == "button-pressed", true);
    } else if (e.look == "button-glyph" || e.look == "button-glyph-pressed") {
        // A button whose face shows a pictogram instead of letters.
        const bool pressed = e.look == "button-glyph-pressed";
        drawFace(p, r, e.colour, pressed, true);
        const qreal side = qMin(e.width, e.height) * 0.7;
        p.save();
        p.translate((e.width - side) / 2.0, (e.height - side) / 2.0);
        p.scale(side / 24.0, side / 24.0);
        const bool drawn = drawGlyph(p, e.label, pressed ? QColor(0xf0, 0xa0, 0x20) : QColor(0xda, 0xda, 0xda));
        p.restore();
        return drawn;
    } else if (e.look == "knob" || e.look == "knob-pressed") {
        drawFace(p, r, e.colour, e.look == "knob-pressed");
        p.setPen(QPen(kOutline, 2));
        p.drawLine(QPointF(4, e.height / 2.0), QPointF(e.width - 4, e.height / 2.0));
    } else if (e.look == "track-v" || e.look == "fill-v") {
        // The groove runs between the knob's centres at its two ends (the
        // sliders draw these ends unscaled), so that it never reaches the
        // caption above or beside it.
        p.setPen(Qt::NoPen);
        p.setBrush(e.colour);
        const qreal inset = sliderGroove(e) ? kTrackInset : 0;
        if (meterBar(e)) {
            // Meters paint opaquely: their bars fill the image.
            p.fillRect(r, e.colour);
        } else {
            p.drawRoundedRect(QRectF(e.width / 2.0 - 3, inset, 6, e.height - 2 * inset), 3, 3);
        }
    } else if (e.look == "track-h" || e.look == "fill-h") {
        p.setPen(Qt::NoPen);
        p.setBrush(e.colour);
        const qreal inset = sliderGroove(e) ? kTrackInset : 0;
        if (meterBar(e)) {
            p.fillRect(r, e.colour);
        } else {
            p.drawRoundedRect(QRectF(inset, e.height / 2.0 - 3, e.width - 2 * inset, 6), 3, 3);
        }
    } else if (e.look == "dial") {
        // A rotary knob with its pointer, the caption (which knob) under it.
        const qreal captionHeight = e.height * 0.28;
        const qreal d = qMin<qreal>(e.width, e.height - captionHeight) - 4;
        const QPointF centre(e.width / 2.0, 2 + d / 2);
        p.setPen(QPen(e.colour.darker(170), 1.5, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i <= 10; ++i) {
            QLineF tick(centre, centre + QPointF(d / 2, 0));
            tick.setAngle(225 - 27 * i);
            tick.setP1(tick.pointAt(0.84));
            p.drawLine(tick);
        }
        p.setPen(QPen(e.colour, qMax(2.0, d / 22)));
        p.setBrush(QColor(0x2c, 0x2f, 0x34));
        p.drawEllipse(centre, d * 0.36, d * 0.36);
        QLineF pointer(centre, centre + QPointF(d * 0.3, 0));
        pointer.setAngle(90);
        pointer.setP1(pointer.pointAt(0.3));
        p.setPen(QPen(e.colour, qMax(2.0, d / 16), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(pointer);
        QFont font = p.font();
        font.setBold(true);
        font.setPixelSize(int(qMin<qreal>(captionHeight * 0.8, 20)));
        p.setFont(font);
        p.setPen(e.colour);
        p.drawText(QRectF(0, e.height - captionHeight - 2, e.width, captionHeight), Qt::AlignCenter, e.label);
        return true;
    } else if (e.look == "frame") {
        // A focus ring: only the outline, the text box shows through.
        p.setPen(QPen(e.colour, 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), 6, 6);
    } else if (e.look == "icon") {
        drawIcon(p, e);
        return true;
    } else if (e.look == "lock") {
        // A padlock: a shackle over a body with a keyhole.
        const qreal w = e.width, h = e.height;
        const qreal side = qMin(w, h);
        const QRectF body(w / 2 - side * 0.36, h / 2 - side * 0.05, side * 0.72, side * 0.48);
        p.setPen(QPen(e.colour, side / 10.0, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        const QRectF shackle(w / 2 - side * 0.22, body.top() - side * 0.36, side * 0.44, side * 0.6);
        p.drawArc(shackle, 0, 180 * 16);
        p.drawLine(QPointF(shackle.left(), shackle.center().y()), QPointF(shackle.left(), body.top()));
        p.drawLine(QPointF(shackle.right(), shackle.center().y()), QPointF(shackle.right(), body.top()));
        p.setPen(Qt::NoPen);
        p.setBrush(e.colour);
        p.drawRoundedRect(body, side / 16.0, side / 16.0);
        p.setBrush(kOutline);
        p.drawEllipse(QPointF(w / 2, body.center().y()), side / 14.0, side / 14.0);
    } else if (e.look == "dots") {
        // A rating: three dots, as many filled as the caption's number.
        const int filled = e.label.toInt();
        const qreal d = qMin(e.height * 0.6, e.width / 4.0);
        const qreal gap = (e.width - 3 * d) / 4.0;
        for (int i = 0; i < 3; ++i) {
            const QRectF dot(gap + i * (d + gap), (e.height - d) / 2, d, d);
            p.setPen(QPen(e.colour, qMax(1.0, d / 8.0)));
            p.setBrush(i < filled ? QBrush(e.colour) : QBrush(Qt::NoBrush));
            p.drawEllipse(dot.adjusted(1, 1, -1, -1));
        }
        return true;
    } else if (e.look == "plate") {
        p.setPen(QPen(kOutline, 2));
        p.setBrush(e.colour);
        p.drawRect(r.adjusted(1, 1, -1, -1));
    } else if (e.look == "radio" || e.look == "radio-on") {
        p.setPen(QPen(e.colour, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(r.adjusted(3, 3, -3, -3));
        if (e.look == "radio-on") {
            p.setPen(Qt::NoPen);
            p.setBrush(e.colour);
            p.drawEllipse(r.adjusted(8, 8, -8, -8));
        }
    } else if (e.look.startsWith("nozzle-")) {
        // A pointer out of a panel's edge towards the control it belongs to.
        const QString side = e.look.mid(7);
        const qreal w = e.width, h = e.height;
        QPolygonF tip;
        if (side == "top") {
            tip << QPointF(0, h) << QPointF(w / 2, 0) << QPointF(w, h);
        } else if (side == "bottom") {
            tip << QPointF(0, 0) << QPointF(w / 2, h) << QPointF(w, 0);
        } else if (side == "left") {
            tip << QPointF(w, 0) << QPointF(0, h / 2) << QPointF(w, h);
        } else if (side == "right") {
            tip << QPointF(0, 0) << QPointF(w, h / 2) << QPointF(0, h);
        } else {
            return false;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(e.colour);
        p.drawPolygon(tip);
    } else if (e.look == "pagedot") {
        // A page indicator: a round filled dot, as wide as it is high.
        const qreal d = qMin(e.width, e.height) - 5;
        p.setPen(Qt::NoPen);
        p.setBrush(e.colour);
        p.drawEllipse(QPointF(e.width / 2.0, e.height / 2.0), d / 2, d / 2);
        return true;
    } else if (e.look == "marker-down") {
        // A column's pointer over its heading: a triangle in the top half,
        // clear of the heading's caption below it.
        const qreal w = e.width, h = e.height * 0.5;
        p.setPen(Qt::NoPen);
        p.setBrush(e.colour);
        p.drawPolygon(QPolygonF() << QPointF(w * 0.2, 2) << QPointF(w * 0.8, 2) << QPointF(w / 2, h));
        return true;
    } else if (e.look == "label-low") {
        // A column heading under its pointer: the caption in the bottom
        // 40 % of the image, as large as its width allows.
        const QRectF area(0, e.height * 0.6, e.width, e.height * 0.4);
        QFont font = p.font();
        font.setBold(true);
        int size = qMin(12, int(area.height() * 0.7));
        font.setPixelSize(size);
        while (size > 7 && QFontMetrics(font).horizontalAdvance(e.label) > e.width - 4) {
            font.setPixelSize(--size);
        }
        p.setFont(font);
        p.setPen(e.colour);
        p.drawText(area, Qt::AlignCenter, e.label);
        return true;
    } else if (e.look == "arrows-v" || e.look == "arrows-h") {
        // A focus overlay around a knob: its two marks at the ends, clear
        // of the knob drawn over the middle.
        const QStringList marks = e.label.split(' ', Qt::SkipEmptyParts);
        QFont font = p.font();
        font.setBold(true);
        font.setPixelSize(qMax(9, qMin(e.height, e.width) / 5));
        p.setFont(font);
        p.setPen(e.colour);
        const bool vertical = e.look == "arrows-v";
        const qreal band = vertical ? e.height / 4.0 : e.width / 5.0;
        for (int i = 0; i < marks.size() && i < 2; ++i) {
            const QRectF at = vertical ? QRectF(0, i == 0 ? 0 : e.height - band, e.width, band)
                                       : QRectF(i == 0 ? 0 : e.width - band, 0, band, e.height);
            p.drawText(at, Qt::AlignCenter, marks[i]);
        }
        return true;
    } else if (e.look == "underline") {
        // A mark laid over a caption from part way down its line: only a
        // stripe below the middle, so the caption above stays readable.
        p.setPen(Qt::NoPen);
        p.setBrush(e.colour);
        const qreal thick = qMax(2, e.height / 5);
        p.drawRoundedRect(QRectF(0, e.height / 2, e.width, thick), thick / 2, thick / 2);
    } else if (e.look == "rta") {
        // An analyser's band bars at full height, which the graph reveals
        // from the bottom by level: the caption gives "x pitch width count",
        // the first bar's left edge, the bar pitch and width and the count.
        const QStringList f = e.label.split(' ', Qt::SkipEmptyParts);
        if (f.size() != 4) {
            return false;
        }
        const int x0 = f[0].toInt(), pitch = f[1].toInt(), w = f[2].toInt(), n = f[3].toInt();
        // The colour's alpha holds for every stop: the graph's grid and
        // scale figures show through a bar.
        const int alpha = e.colour.alpha();
        QLinearGradient rise(0, e.height, 0, 0);
        rise.setColorAt(0.0, e.colour);
        rise.setColorAt(0.7, QColor(0xe0, 0xd0, 0x40, alpha));
        rise.setColorAt(1.0, QColor(0xf0, 0x40, 0x30, alpha));
        for (int i = 0; i < n; ++i) {
            p.fillRect(QRect(x0 + pitch * i, 0, w, e.height), rise);
        }
        return true;
    } else if (e.look == "solid") {
        // Bars and meter segments too thin for an outline.
        p.fillRect(r, e.colour);
    } else if (e.look == "shade-top") {
        // The top edge of a list under a header: a soft shadow over the top
        // third only, so the first row's caption stays clear of it.
        QLinearGradient fade(r.topLeft(), QPointF(0, e.height / 3.0));
        QColor edge = e.colour;
        edge.setAlpha(170);
        QColor inner = e.colour;
        inner.setAlpha(0);
        fade.setColorAt(0, edge);
        fade.setColorAt(1, inner);
        p.fillRect(QRectF(0, 0, e.width, e.height / 3.0), fade);
    } else if (e.look == "shade-left" || e.look == "shade-right") {
        // The edge of a scrolling row: dark at the edge, fading inwards.
        QLinearGradient fade(r.topLeft(), r.topRight());
        QColor edge = e.colour;
        QColor inner = e.colour;
        inner.setAlpha(0);
        fade.setColorAt(0, e.look == "shade-left" ? edge : inner);
        fade.setColorAt(1, e.look == "shade-left" ? inner : edge);
        p.fillRect(r, fade);
    } else if (e.look == "panel") {
        // A plate whose caption sits in its top 40 pixels.
        p.setPen(QPen(kOutline, 2));
        p.setBrush(e.colour);
        p.drawRect(r.adjusted(1, 1, -1, -1));
        if (!e.label.isEmpty()) {
            QFont font = p.font();
            font.setPixelSize(12);
            font.setBold(true);
            p.setFont(font);
            p.setPen(QColor(0xb4, 0xb4, 0xb4));
            p.drawText(QRectF(0, 0, e.width, 40), Qt::AlignCenter, e.label);
        }
        return true;
    } else if (e.look == "strips") {
        // A console's channel strips seen from above: the caption gives the
        // section's place and size and its channel strip count "x y n h";
        // groups of eight 9 pixels apart, the stereo master strip at the right.
        const QStringList f = e.label.split(' ', Qt::SkipEmptyParts);
        if (f.size() != 4) {
            return false;
        }
        const int x0 = f[0].toInt(), y0 = f[1].toInt(), n = f[2].toInt(), h = f[3].toInt();
        p.fillRect(r, Qt::black);
        p.setPen(QPen(kOutline, 2));
        p.setBrush(e.colour);
        p.drawRect(QRectF(x0, y0, 16 * n + 9 * (n / 8) + 50, h));
        auto strip = [&](int x, bool master) {
            p.setPen(Qt::NoPen);
            p.setBrush(master ? QColor(0x50, 0x48, 0x38) : QColor(0x38, 0x3c, 0x44));
            p.drawRect(QRectF(x0 + x, y0 + 6, 15, h - 12));
            p.setBrush(QColor(0x10, 0x10, 0x12));
            p.drawRect(QRectF(x0 + x + 6, y0 + h * 0.35, 3, h * 0.55));
            p.setBrush(QColor(0xc8, 0xc8, 0xc8));
            p.drawRect(QRectF(x0 + x + 2, y0 + h * 0.7, 11, 8));
            p.setBrush(QColor(0x20, 0xa0, 0xff));
            p.drawEllipse(QPointF(x0 + x + 7.5, y0 + 16), 4, 4);
        };
        for (int j = 0; j < n; ++j) {
            strip(18 + 16 * j + 9 * (j / 8), false);
        }
        strip(17 + 16 * n + 9 * (n / 8), true);
        return true;
    } else if (e.look == "graph") {
        return drawGraphScale(p, e);
    } else if (e.look == "meterscale") {
        return drawMeterScale(p, e);
    } else if (e.look == "tabs") {
        // A bar whose parts are buttons without captions of their own: the
        // caption names each part as "x,y,width,height:TEXT" ('_' a space).
        p.setPen(QPen(kOutline, 2));
        p.setBrush(e.colour);
        p.drawRect(r.adjusted(1, 1, -1, -1));
        QFont font = p.font();
        font.setPixelSize(10);
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(0x8a, 0x8f, 0x98));
        for (const QString& part : e.label.split(' ', Qt::SkipEmptyParts)) {
            const QStringList place = part.section(':', 0, 0).split(',');
            const QString text = part.section(':', 1).replace('_', ' ');
            if (place.size() != 4 || text.isEmpty()) {
                return false;
            }
            const QRectF at(place[0].toDouble(), place[1].toDouble(), place[2].toDouble(), place[3].toDouble());
            int size = 10;
            font.setPixelSize(size);
            while (size > 7 && QFontMetrics(font).horizontalAdvance(text) > at.width() - 4) {
                font.setPixelSize(--size);
            }
            p.setFont(font);
            p.drawText(at.adjusted(2, 3, -2, 0), Qt::AlignHCenter | Qt::AlignTop, text);
        }
        return true;
    } else if (e.look == "tool") {
        // A tool bar pictogram in strokes; the caption names it.
        return drawTool(p, e);
    } else if (e.look != "label") {
        return false;
    }
    if (!e.label.isEmpty()) {
        // Labels are white on faces and plates, in the line's colour alone.
        QFont font = p.font();
        font.setBold(true);
        // As large as the height allows, smaller when the caption is wide.
        int size = qMax(9, qMin(e.height * 3 / 5, 16));
        font.setPixelSize(size);
        while (size > 8 && QFontMetrics(font).horizontalAdvance(e.label) > e.width - 6) {
            font.setPixelSize(--size);
        }
        p.setFont(font);
        p.setPen(e.look == "label" ? e.colour : QColor(Qt::white));
        p.drawText(r, Qt::AlignCenter, e.label);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Captions need fonts, and fonts need an application object.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: zq_gen_images <images.txt> <output folder>\n");
        return 2;
    }
    QFile list(QString::fromLocal8Bit(argv[1]));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QString qrc = "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    QTextStream in(&list);
    in.setCodec("UTF-8");
    int line = 0;
    QStringList seen;
    while (!in.atEnd()) {
        const QString text = in.readLine().trimmed();
        ++line;
        if (text.isEmpty() || text.startsWith('#')) {
            continue;
        }
        const QStringList f = text.split(QRegularExpression("\\s+"));
        Entry e;
        bool wOk = false, hOk = false;
        if (f.size() >= 5) {
            e.path = f[0];
            e.width = f[1].toInt(&wOk);
            e.height = f[2].toInt(&hOk);
            e.look = f[3];
            e.colour = QColor(f[4]);
            e.label = f.mid(5).join(' ');
        }
        // Paths stay inside the output folder.
        const bool safePath = !e.path.isEmpty() && !e.path.startsWith('/') && !e.path.contains("..");
        QImage image;
        if (!wOk || !hOk || e.width <= 0 || e.height <= 0 || !e.colour.isValid() || !safePath ||
            seen.contains(e.path) || !draw(e, image)) {
            std::fprintf(stderr, "%s:%d: bad image line: %s\n", argv[1], line, qPrintable(text));
            return 1;
        }
        seen << e.path;
        const QString file = e.path + ".png";
        if (!out.mkpath(QFileInfo(out.filePath(file)).path()) || !image.save(out.filePath(file), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(file)));
            return 1;
        }
        qrc += QString("  <file alias=\"%1\">%2</file>\n").arg(e.path, file);
    }
    qrc += "</qresource>\n</RCC>\n";
    QFile rc(out.filePath("images.qrc"));
    if (!rc.open(QIODevice::WriteOnly | QIODevice::Text) || rc.write(qrc.toUtf8()) < 0) {
        std::fprintf(stderr, "cannot write the resource file\n");
        return 1;
    }
    return 0;
}
