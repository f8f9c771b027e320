// Draws the program's compiled-in images from tools/images.txt, in one flat
// console look, and writes the resource file that lists them under their
// resource paths.
//   zq_gen_images <images.txt> <output folder>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRegularExpression>
#include <QTextStream>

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

void drawFace(QPainter& p, const QRectF& r, const QColor& fill, bool pressed)
{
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

bool draw(const Entry& e, QImage& image)
{
    image = QImage(e.width, e.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, e.width, e.height);
    if (e.look == "button" || e.look == "button-pressed") {
        drawFace(p, r, e.colour, e.look == "button-pressed");
    } else if (e.look == "knob" || e.look == "knob-pressed") {
        drawFace(p, r, e.colour, e.look == "knob-pressed");
        p.setPen(QPen(kOutline, 2));
        p.drawLine(QPointF(4, e.height / 2.0), QPointF(e.width - 4, e.height / 2.0));
    } else if (e.look == "track-v" || e.look == "fill-v") {
        p.setPen(Qt::NoPen);
        p.setBrush(e.colour);
        p.drawRoundedRect(QRectF(e.width / 2.0 - 3, 0, 6, e.height), 3, 3);
    } else if (e.look == "track-h" || e.look == "fill-h") {
        p.setPen(Qt::NoPen);
        p.setBrush(e.colour);
        p.drawRoundedRect(QRectF(0, e.height / 2.0 - 3, e.width, 6), 3, 3);
    } else if (e.look == "frame") {
        // A focus ring: only the outline, the text box shows through.
        p.setPen(QPen(e.colour, 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), 6, 6);
    } else if (e.look == "icon") {
        // Only the alpha counts: the channel colour is put in by the GUI. A
        // tall icon keeps its glyph in its top square, above a caption.
        const QRectF g(0, 0, e.width, qMin(e.width, e.height));
        p.setPen(QPen(e.colour, g.width() / 10.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(g.adjusted(g.width() / 8.0, g.height() / 8.0, -g.width() / 8.0, -g.height() / 8.0));
        p.setPen(Qt::NoPen);
        p.setBrush(e.colour);
        p.drawEllipse(g.center(), g.width() / 8.0, g.height() / 8.0);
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
    } else if (e.look == "solid") {
        // Bars and meter segments too thin for an outline.
        p.fillRect(r, e.colour);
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
    } else if (e.look == "graph") {
        return drawGraphScale(p, e);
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
