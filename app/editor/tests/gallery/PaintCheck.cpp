#include "PaintCheck.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>
#include <QWidget>

#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PAWidget.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace gallerycheck {

using UIWidgets::PAButton;

namespace {

// Ink that reaches a pixel beyond an edge is cut; less is rounding.
const qreal kSlack = 1.0;

QHash<qint64, QString>& captionImages()
{
    static QHash<qint64, QString> captions;
    return captions;
}

QHash<qint64, QList<QPair<QRectF, QString>>>& captionParts()
{
    static QHash<qint64, QList<QPair<QRectF, QString>>> parts;
    return parts;
}

QSet<qint64>& programImages()
{
    static QSet<qint64> images;
    return images;
}

// The colour most of an image has.
QRgb groundOf(const QImage& image)
{
    static QHash<qint64, QRgb> known;
    const auto found = known.constFind(image.cacheKey());
    if (found != known.constEnd()) {
        return found.value();
    }
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    QRgb ground = 0;
    int most = -1;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    return known[image.cacheKey()] = ground;
}

// Where the caption of an image lies: the pixels, clear of a border, that
// differ from the colour most of the image has. Marks apart (arrows at two
// ends) stay apart: what lies between them is no caption.
struct CaptionInk {
    QRectF box;
    QPainterPath pixels;
};
const CaptionInk& captionInk(const QImage& image)
{
    static QHash<qint64, CaptionInk> known;
    const auto found = known.constFind(image.cacheKey());
    if (found != known.constEnd()) {
        return found.value();
    }
    const QRgb ground = groundOf(image);
    const auto inked = [&](int x, int y) {
        const QRgb c = image.pixel(x, y);
        return std::abs(qAlpha(c) - qAlpha(ground)) > 96 || std::abs(qGray(c) - qGray(ground)) > 48;
    };
    CaptionInk ink;
    QRect box;
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() - 3; ++x) {
            if (!inked(x, y)) {
                continue;
            }
            int end = x;
            while (end + 1 < image.width() - 3 && inked(end + 1, y)) {
                ++end;
            }
            ink.pixels.addRect(QRectF(x, y, end - x + 1, 1));
            box |= QRect(x, y, end - x + 1, 1);
            x = end;
        }
    }
    ink.box = QRectF(box);
    return known[image.cacheKey()] = ink;
}

// A paint engine that keeps what one widget's own painting draws: each text
// with its glyphs and the part of it the painter's clip lets through, and
// each image with the number of texts drawn before it.
class RecordingEngine : public QPaintEngine {
public:
    struct Text {
        QString text;
        QPainterPath glyphs;  // in the widget
        QRectF ink;
        QRectF clip;          // the painter's clip, or the whole widget
        QColor colour;
        bool cached = false;  // the ink of a cache of the widget's painting
        qint64 image = 0;     // the image it is a caption of, if it is one
    };
    struct Image {
        QRectF target;  // in the widget
        QImage image;
        QRectF source;
        size_t textsBefore;
        QTransform toWidget;
        bool cachedFace = false;  // a cache of the widget's own painting over its whole face
    };

    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override
    {
        const QImage image = pixmap.toImage();
        addImage(r, image, source);
        images.back().cachedFace = !programImages().contains(pixmap.cacheKey()) && isWholeFace(r);
        const auto caption = captionImages().constFind(pixmap.cacheKey());
        const auto parts = captionParts().constFind(pixmap.cacheKey());
        if (caption != captionImages().constEnd()) {
            addCaption(r, image, source, caption.value());
        } else if (parts != captionParts().constEnd()) {
            for (const QPair<QRectF, QString>& part : parts.value()) {
                addCaption(r, image, source, part.second, part.first);
            }
        } else if (!programImages().contains(pixmap.cacheKey()) && isWholeFace(r)) {
            const size_t before = texts.size();
            addCaption(r, image, source, QStringLiteral("(its cached painting)"));
            if (texts.size() > before) {
                texts.back().cached = true;
            }
        }
    }
    void drawImage(const QRectF& r, const QImage& image, const QRectF& source, Qt::ImageConversionFlags) override
    {
        addImage(r, image, source);
    }
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        if (item.text().trimmed().isEmpty()) {
            return;
        }
        const QTransform toWidget = painter()->combinedTransform();
        QPainterPath glyphs;
        glyphs.addText(at, item.font(), item.text());
        Text text;
        text.text = item.text();
        text.colour = painter()->pen().color();
        text.glyphs = toWidget.map(glyphs);
        text.ink = text.glyphs.boundingRect();
        text.clip = painter()->hasClipping() ? toWidget.mapRect(painter()->clipBoundingRect())
                                             : QRectF(-1e6, -1e6, 2e6, 2e6);
        texts.push_back(text);
    }

    std::vector<Text> texts;
    std::vector<Image> images;

private:
    bool isWholeFace(const QRectF& r) const
    {
        const QRectF face(0, 0, painter()->device()->width(), painter()->device()->height());
        return painter()->combinedTransform().mapRect(r) == face;
    }
    // A caption drawn as part of an image: its ink where the image lands.
    void addCaption(const QRectF& r, const QImage& image, const QRectF& source, const QString& caption,
                    const QRectF& within = QRectF())
    {
        const CaptionInk& whole = captionInk(image);
        CaptionInk inPart;
        if (!within.isEmpty()) {
            // One of several captions: the ink in its own part of the image.
            QPainterPath part;
            part.addRect(within);
            inPart.pixels = whole.pixels.intersected(part);
            inPart.box = inPart.pixels.boundingRect();
        }
        const CaptionInk& ink = within.isEmpty() ? whole : inPart;
        const QRectF from = source.isEmpty() ? QRectF(image.rect()) : source;
        if (ink.box.isEmpty() || from.width() <= 0 || from.height() <= 0 || !from.intersects(ink.box)) {
            return;
        }
        QPainterPath part;
        part.addRect(from);
        const QPainterPath shown = from.contains(ink.box) ? ink.pixels : ink.pixels.intersected(part);
        // From the image's pixels to where they land.
        const QTransform place = QTransform::fromTranslate(-from.x(), -from.y()) *
                                 QTransform::fromScale(r.width() / from.width(), r.height() / from.height()) *
                                 QTransform::fromTranslate(r.x(), r.y());
        Text text;
        text.text = caption;
        text.image = image.cacheKey();
        text.glyphs = (place * painter()->combinedTransform()).map(shown);
        text.ink = text.glyphs.boundingRect();
        text.clip = painter()->hasClipping() ? painter()->combinedTransform().mapRect(painter()->clipBoundingRect())
                                             : QRectF(-1e6, -1e6, 2e6, 2e6);
        texts.push_back(text);
    }
    void addImage(const QRectF& r, const QImage& image, const QRectF& source)
    {
        const QTransform toWidget = painter()->combinedTransform();
        images.push_back({toWidget.mapRect(r), image, source, texts.size(), toWidget});
    }
};

class RecordingDevice : public QPaintDevice {
public:
    explicit RecordingDevice(const QSize& size) : m_size(size) {}
    ~RecordingDevice() override = default;
    QPaintEngine* paintEngine() const override { return &m_engine; }
    RecordingEngine& engine() { return m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    QSize m_size;
    mutable RecordingEngine m_engine;
};

QString nameOf(const QWidget& widget)
{
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className()) : widget.objectName();
}

// The sides of a scrolling parent.
enum Side { LEFT = 1, TOP = 2, RIGHT = 4, BOTTOM = 8 };

// The sides past which a widget's content goes on beyond its parent: there
// a user scrolls the rest into view.
int goesOnPast(const QWidget& child, const QWidget& parent)
{
    const QRect content = child.geometry();
    const QRect edge = parent.rect();
    return (content.left() < edge.left() ? LEFT : 0) | (content.top() < edge.top() ? TOP : 0) |
           (content.right() > edge.right() ? RIGHT : 0) | (content.bottom() > edge.bottom() ? BOTTOM : 0);
}

std::vector<QWidget*> drawnAfter(QWidget& widget, QWidget& view, const QRect& inView);

// A cover grown by the widgets drawn after a text that lie within a scroll
// window and lean on it towards the sides its content goes on past: a
// shade laid against a name plate that closes the window reaches the
// window's edge with it.
QRect withLeaningCovers(const std::vector<QWidget*>& later, const QWidget& view, const QRect& window,
                        const QRect& cover, int sides)
{
    QRect reach = cover;
    for (bool grown = true; grown;) {
        grown = false;
        for (const QWidget* next : later) {
            const QRect r(next->mapTo(&view, QPoint(0, 0)), next->size());
            if (!window.contains(r)) {
                continue;
            }
            const bool across = r.left() < reach.right() && r.right() > reach.left();
            const bool along = r.top() < reach.bottom() && r.bottom() > reach.top();
            const bool leans =
                ((sides & BOTTOM) != 0 && across && r.top() <= reach.bottom() + 1 && r.bottom() > reach.bottom()) ||
                ((sides & TOP) != 0 && across && r.bottom() >= reach.top() - 1 && r.top() < reach.top()) ||
                ((sides & RIGHT) != 0 && along && r.left() <= reach.right() + 1 && r.right() > reach.right()) ||
                ((sides & LEFT) != 0 && along && r.right() >= reach.left() - 1 && r.left() < reach.left());
            if (leans) {
                reach |= r;
                grown = true;
            }
        }
    }
    return reach;
}

// Whether a widget laid over a text lies on the edge of a scrolling parent
// of the text, on a side past which that parent holds more: a shade or a
// band over the part of a list the user scrolls out from under it.
bool overScrollingEdge(QWidget& widget, QWidget& view, const QRect& cover)
{
    for (const QWidget* at = &widget; at != &view && at->parentWidget() != nullptr; at = at->parentWidget()) {
        const QWidget* parent = at->parentWidget();
        const int sides = goesOnPast(*at, *parent);
        if (sides == 0) {
            continue;
        }
        const QRect edge(parent->mapTo(&view, QPoint(0, 0)), parent->size());
        const QRect reach = withLeaningCovers(drawnAfter(widget, view, edge), view, edge, cover, sides);
        if (((sides & LEFT) != 0 && reach.left() <= edge.left() + 2) ||
            ((sides & TOP) != 0 && reach.top() <= edge.top() + 2) ||
            ((sides & RIGHT) != 0 && reach.right() >= edge.right() - 2) ||
            ((sides & BOTTOM) != 0 && reach.bottom() >= edge.bottom() - 2)) {
            return true;
        }
    }
    return false;
}

// Where a parent cuts a text a user cannot scroll into full view: its ink
// reaches past an ancestor's edge where that ancestor's content does not go
// on. Empty when nothing cuts it.
QString cutByParents(const QWidget& widget, const QWidget& view, const QRectF& ink)
{
    QRectF shown = ink;  // what is left after the scrolling parents' edges, in the widget
    for (const QWidget* at = &widget; at != &view && at->parentWidget() != nullptr; at = at->parentWidget()) {
        const QWidget* parent = at->parentWidget();
        const QRectF edge(parent->rect());
        const QRectF inParent = shown.translated(widget.mapTo(parent, QPoint(0, 0)));
        const int scrolls = goesOnPast(*at, *parent);
        const int past = (inParent.left() < edge.left() - kSlack ? LEFT : 0) |
                         (inParent.top() < edge.top() - kSlack ? TOP : 0) |
                         (inParent.right() > edge.right() + kSlack ? RIGHT : 0) |
                         (inParent.bottom() > edge.bottom() + kSlack ? BOTTOM : 0);
        shown &= edge.translated(-QPointF(widget.mapTo(parent, QPoint(0, 0))));
        if ((past & ~scrolls) != 0) {
            return QString("by %1 at %2,%3 %4x%5")
                .arg(nameOf(*parent))
                .arg(inParent.x(), 0, 'f', 0)
                .arg(inParent.y(), 0, 'f', 0)
                .arg(edge.width(), 0, 'f', 0)
                .arg(edge.height(), 0, 'f', 0);
        }
        if (parent == &view) {
            break;
        }
    }
    return QString();
}

// The part of a widget its parents let a user see, in the widget.
QRect visiblePart(const QWidget& widget, const QWidget& view)
{
    QRect part = widget.rect();
    for (const QWidget* at = &widget; at != &view && at->parentWidget() != nullptr; at = at->parentWidget()) {
        const QWidget* parent = at->parentWidget();
        part &= QRect(widget.mapFrom(parent, QPoint(0, 0)), parent->size());
        if (parent == &view) {
            break;
        }
    }
    return part;
}

bool sticksOut(const QRectF& ink, const QRectF& inside)
{
    return ink.left() < inside.left() - kSlack || ink.top() < inside.top() - kSlack ||
           ink.right() > inside.right() + kSlack || ink.bottom() > inside.bottom() + kSlack;
}

// Whether an image drawn after a text lays opaque pixels on its glyphs.
bool imageCoversGlyphs(const RecordingEngine::Image& image, const RecordingEngine::Text& text)
{
    const QRectF overlap = image.target & text.ink;
    if (overlap.width() < 1 || overlap.height() < 1 || image.image.isNull() || image.target.width() <= 0 ||
        image.target.height() <= 0) {
        return false;
    }
    const QRectF source = image.source.isEmpty() ? QRectF(image.image.rect()) : image.source;
    int covered = 0;
    for (int y = int(overlap.top()); y < int(std::ceil(overlap.bottom())); ++y) {
        for (int x = int(overlap.left()); x < int(std::ceil(overlap.right())); ++x) {
            const QPointF centre(x + 0.5, y + 0.5);
            if (!text.glyphs.contains(centre)) {
                continue;
            }
            const int sx = int(source.left() + (centre.x() - image.target.left()) * source.width() / image.target.width());
            const int sy = int(source.top() + (centre.y() - image.target.top()) * source.height() / image.target.height());
            if (image.image.valid(sx, sy) && qAlpha(image.image.pixel(sx, sy)) > 128) {
                ++covered;
            }
        }
    }
    return covered > 3;
}

// The pixel of an image under a point of the widget, if it lands there.
bool pixelAt(const RecordingEngine::Image& image, const QPointF& at, QRgb& pixel)
{
    if (!image.target.contains(at) || image.image.isNull() || image.target.width() <= 0 ||
        image.target.height() <= 0) {
        return false;
    }
    const QRectF source = image.source.isEmpty() ? QRectF(image.image.rect()) : image.source;
    const int sx = int(source.left() + (at.x() - image.target.left()) * source.width() / image.target.width());
    const int sy = int(source.top() + (at.y() - image.target.top()) * source.height() / image.target.height());
    if (!image.image.valid(sx, sy)) {
        return false;
    }
    pixel = image.image.pixel(sx, sy);
    return true;
}

bool isPictogram(const RecordingEngine::Image& image, const QSize& face);

// Whether an image drawn before a text has ink under its glyphs: a
// pictogram the text runs into, or a mark in a cache of the widget's own
// painting (what differs there from the colour most of it has), not the
// ground the text stands on.
bool imageUnderGlyphs(const std::vector<RecordingEngine::Image>& images, size_t text,
                      const RecordingEngine::Text& drawn, const QSize& face)
{
    const QRect box = drawn.ink.toAlignedRect();
    for (const RecordingEngine::Image& image : images) {
        // A pictogram that holds the whole text leaves it a place of its own
        // (a knob's caption row).
        if (image.textsBefore > text || !image.target.intersects(drawn.ink) || image.image.cacheKey() == drawn.image ||
            (!image.cachedFace && (!isPictogram(image, face) || image.target.contains(drawn.ink)))) {
            continue;
        }
        const QRgb ground = image.cachedFace ? groundOf(image.image) : 0;
        int onInk = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QPointF centre(x + 0.5, y + 0.5);
                QRgb pixel = 0;
                if (drawn.glyphs.contains(centre) && pixelAt(image, centre, pixel) && qAlpha(pixel) > 128 &&
                    (!image.cachedFace || std::abs(qGray(pixel) - qGray(ground)) > 48)) {
                    ++onInk;
                }
            }
        }
        if (onInk > 3) {
            return true;
        }
    }
    return false;
}

// A pictogram: an image of opaque strokes on a clear ground, drawn whole
// (not a slice of a stretched one) and smaller than the face it is on.
bool isPictogram(const RecordingEngine::Image& image, const QSize& face)
{
    if (image.cachedFace || image.image.isNull() || image.target.width() >= face.width() ||
        image.target.height() >= face.height() ||
        (!image.source.isEmpty() && image.source != QRectF(image.image.rect()))) {
        return false;
    }
    const QRect source = (image.source.isEmpty() ? QRectF(image.image.rect()) : image.source).toAlignedRect() &
                         image.image.rect();
    int clear = 0;
    int solid = 0;
    for (int y = source.top(); y <= source.bottom(); ++y) {
        for (int x = source.left(); x <= source.right(); ++x) {
            const int alpha = qAlpha(image.image.pixel(x, y));
            clear += alpha < 32 ? 1 : 0;
            solid += alpha > 200 ? 1 : 0;
        }
    }
    const int all = source.width() * source.height();
    return all > 0 && clear * 4 >= all && solid * 20 >= all;
}

// The opaque pixels of an image where it lands in the widget.
QPainterPath opaquePixels(const RecordingEngine::Image& image)
{
    QPainterPath path;
    const QRect target = image.target.toAlignedRect();
    for (int y = target.top(); y <= target.bottom(); ++y) {
        for (int x = target.left(); x <= target.right(); ++x) {
            QRgb pixel = 0;
            if (pixelAt(image, QPointF(x + 0.5, y + 0.5), pixel) && qAlpha(pixel) > 128) {
                path.addRect(QRectF(x, y, 1, 1));
            }
        }
    }
    return path.simplified();
}

QImage renderRegion(QWidget& view, const QRect& region)
{
    QImage picture(region.size(), QImage::Format_ARGB32);
    picture.fill(Qt::black);
    view.render(&picture, QPoint(), QRegion(region));
    return picture;
}

// The widgets drawn after a widget's own painting that reach into a
// rectangle of the view: its children, then the later siblings of it and of
// each of its parents.
std::vector<QWidget*> drawnAfter(QWidget& widget, QWidget& view, const QRect& inView)
{
    std::vector<QWidget*> found;
    auto consider = [&](QWidget* over) {
        if (over != nullptr && over->isVisibleTo(&view) &&
            QRect(over->mapTo(&view, QPoint(0, 0)), over->size()).intersects(inView)) {
            found.push_back(over);
        }
    };
    for (QObject* child : widget.children()) {
        consider(qobject_cast<QWidget*>(child));
    }
    for (QWidget* at = &widget; at != &view && at->parentWidget() != nullptr; at = at->parentWidget()) {
        const QObjectList& siblings = at->parentWidget()->children();
        for (int i = siblings.indexOf(at) + 1; i < siblings.size(); ++i) {
            consider(qobject_cast<QWidget*>(siblings[i]));
        }
    }
    return found;
}

// The pixels of a rectangle of the view (those inside a path, when one is
// given) and how many of them hiding a widget changes.
struct InkChange {
    int seen = 0;
    int changed = 0;
};
InkChange inkChange(QWidget& view, QWidget& over, const QRect& part, const QPainterPath* inside = nullptr)
{
    const QImage with = renderRegion(view, part);
    over.hide();
    const QImage without = renderRegion(view, part);
    over.show();
    InkChange change;
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) {
            if (inside != nullptr && !inside->contains(QPointF(part.x() + x + 0.5, part.y() + y + 0.5))) {
                continue;
            }
            ++change.seen;
            change.changed += std::abs(qGray(with.pixel(x, y)) - qGray(without.pixel(x, y))) > 48 ? 1 : 0;
        }
    }
    return change;
}

// Whether hiding a widget changes the ink of a text: then it draws over it.
bool changesInk(QWidget& view, QWidget& over, const QRect& ink)
{
    return inkChange(view, over, ink).changed > 6;
}

// A band: a decoration laid over other widgets that takes no touch.
bool isBand(const QWidget& widget)
{
    const auto* toolkit = qobject_cast<const UIWidgets::PAWidget*>(&widget);
    return toolkit != nullptr && !toolkit->clickable() && widget.testAttribute(Qt::WA_TransparentForMouseEvents);
}

// Whether hiding a widget changes most of the glyph pixels of a text (in the
// view) that lie under it: it hides them rather than shading them.
bool hidesGlyphs(QWidget& view, QWidget& over, const QPainterPath& glyphs, const QRect& under)
{
    const InkChange change = inkChange(view, over, under, &glyphs);
    return change.seen > 6 && change.changed * 2 >= change.seen;
}

QList<QWidget*> shownWidgets(QWidget& view)
{
    QList<QWidget*> widgets;
    widgets << &view;
    for (QWidget* widget : view.findChildren<QWidget*>()) {
        if (widget->isVisibleTo(&view) && !widget->isWindow() && widget->width() > 0 && widget->height() > 0) {
            widgets << widget;
        }
    }
    return widgets;
}

}  // namespace

void setCaptionImages(const QHash<qint64, QString>& captions)
{
    captionImages() = captions;
}

void setCaptionParts(const QHash<qint64, QList<QPair<QRectF, QString>>>& parts)
{
    captionParts() = parts;
}

void setProgramImages(const QSet<qint64>& images)
{
    programImages() = images;
}

QString Finding::toString() const
{
    return text.isEmpty() ? QString("%1 (%2: %3)").arg(widget, kind, detail)
                          : QString("%1: \"%2\" (%3: %4)").arg(widget, text, kind, detail);
}

namespace {

// The faults of every text, and the texts a user sees whole, in the view.
void scanTexts(QWidget& view, QList<Finding>& found, QList<ShownText>& shown)
{
    for (QWidget* widget : shownWidgets(view)) {
        const QRect seen = visiblePart(*widget, view);
        if (seen.isEmpty()) {
            continue;
        }
        RecordingDevice device(widget->size());
        widget->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
        const RecordingEngine& record = device.engine();
        const QString name = nameOf(*widget);
        // A toolkit widget nobody gave a look paints its name in yellow as
        // a stand-in; a widget that draws its own look may show its name as
        // a caption, which must be readable.
        auto* toolkit = qobject_cast<UIWidgets::PAWidget*>(widget);
        const bool standIn = toolkit != nullptr && toolkit->debuggable();
        for (size_t i = 0; i < record.texts.size(); ++i) {
            const RecordingEngine::Text& text = record.texts[i];
            if (standIn && text.text == widget->objectName() && text.colour == QColor(Qt::yellow)) {
                continue;
            }
            const auto rect = [](const QRectF& r) {
                return QString("%1,%2 %3x%4").arg(r.x(), 0, 'f', 0).arg(r.y(), 0, 'f', 0).arg(r.width(), 0, 'f', 0).arg(
                    r.height(), 0, 'f', 0);
            };
            if (sticksOut(text.ink, QRectF(widget->rect()) & text.clip)) {
                found.push_back({name, text.text, "cut",
                                 "ink " + rect(text.ink) + " in " + rect(QRectF(widget->rect()) & text.clip)});
                continue;
            }
            const QString cut = cutByParents(*widget, view, text.ink);
            if (!cut.isEmpty()) {
                found.push_back({name, text.text, "cut", cut});
                continue;
            }
            if (!text.ink.intersects(QRectF(seen))) {
                continue;  // scrolled out of view
            }
            if (text.cached) {
                // Only its pixels are known: a band that hides most of them.
                const QRect ink =
                    text.ink.toAlignedRect().intersected(seen).translated(widget->mapTo(&view, QPoint(0, 0)));
                const QPainterPath glyphs = text.glyphs.translated(QPointF(widget->mapTo(&view, QPoint(0, 0))));
                for (QWidget* over : drawnAfter(*widget, view, ink)) {
                    const QRect under = QRect(over->mapTo(&view, QPoint(0, 0)), over->size()).intersected(ink);
                    if (widget->isAncestorOf(over) || !isBand(*over) || under.width() <= 2 || under.height() <= 2 ||
                        overScrollingEdge(*widget, view, under)) {
                        continue;
                    }
                    if (hidesGlyphs(view, *over, glyphs, under)) {
                        found.push_back({name, text.text, "covered", "hidden under " + nameOf(*over)});
                        break;
                    }
                }
                continue;
            }
            bool covered = false;
            for (const RecordingEngine::Image& image : record.images) {
                if (image.textsBefore > i && imageCoversGlyphs(image, text)) {
                    found.push_back({name, text.text, "covered", "under an image it draws after it"});
                    covered = true;
                    break;
                }
            }
            if (covered) {
                continue;
            }
            if (imageUnderGlyphs(record.images, i, text, widget->size())) {
                found.push_back({name, text.text, "overlaps", "over the ink of an image it draws before it"});
                continue;
            }
            const QRect ink = text.ink.toAlignedRect().intersected(seen).translated(widget->mapTo(&view, QPoint(0, 0)));
            // A text under a band laid across the edge of a list it scrolls
            // in is out of view until scrolled out from under it: no fault,
            // and nothing drawn over the band meets it.
            bool scrolledUnder = false;
            for (QWidget* over : drawnAfter(*widget, view, ink)) {
                const QRect cover(over->mapTo(&view, QPoint(0, 0)), over->size());
                const QRect under = cover.intersected(ink);
                // A disabled control dims its face and what shows through it:
                // its disabled look, not a cover.
                if (!over->isEnabled() || under.width() <= 2 || under.height() <= 2 || !changesInk(view, *over, ink)) {
                    continue;
                }
                if (overScrollingEdge(*widget, view, cover)) {
                    scrolledUnder = true;
                    continue;
                }
                found.push_back({name, text.text, "covered", "under " + nameOf(*over)});
                covered = true;
                break;
            }
            if (!covered && !scrolledUnder) {
                const QPointF at(widget->mapTo(&view, QPoint(0, 0)));
                shown.push_back({name, text.text, text.ink.translated(at), text.glyphs.translated(at)});
            }
        }
        // A pictogram a widget drawn after it lays itself over.
        for (const RecordingEngine::Image& image : record.images) {
            if (!isPictogram(image, widget->size())) {
                continue;
            }
            const QPoint at = widget->mapTo(&view, QPoint(0, 0));
            const QRect drawn = image.target.toAlignedRect().intersected(seen).translated(at);
            if (drawn.isEmpty()) {
                continue;
            }
            const QPainterPath strokes = opaquePixels(image).translated(QPointF(at));
            const QRect face(at, widget->size());
            for (QWidget* over : drawnAfter(*widget, view, drawn)) {
                const QRect cover(over->mapTo(&view, QPoint(0, 0)), over->size());
                const QRect under = cover.intersected(drawn);
                // A control laid out within the widget (a handle on a
                // graph, a tab over a bar) is part of its look; one across
                // its edge is laid over it by mistake.
                if (!over->isEnabled() || face.contains(cover) || under.width() <= 2 || under.height() <= 2 ||
                    overScrollingEdge(*widget, view, cover)) {
                    continue;
                }
                const InkChange change = inkChange(view, *over, under, &strokes);
                if (change.changed > 6 && change.changed * 2 >= change.seen) {
                    found.push_back({name, QStringLiteral("(an image)"), "covered", "under " + nameOf(*over)});
                    break;
                }
            }
        }
    }
}

}  // namespace

QList<Finding> textFaults(QWidget& view)
{
    QList<Finding> found;
    QList<ShownText> shown;
    scanTexts(view, found, shown);
    // Two texts whose ink boxes meet where both have ink: one is drawn over
    // the other, and neither reads whole. The marks of a caption at two
    // ends of what they frame have ink only at those ends.
    for (int i = 0; i < shown.size(); ++i) {
        for (int j = i + 1; j < shown.size(); ++j) {
            const QRectF both = shown[i].ink & shown[j].ink;
            if (both.width() > 0 && both.height() > 0 && shown[i].glyphs.intersects(both) &&
                shown[j].glyphs.intersects(both)) {
                found.push_back({shown[j].widget, shown[j].text, "overlaps",
                                 QString("over \"%1\" of %2").arg(shown[i].text, shown[i].widget)});
            }
        }
    }
    return found;
}

QList<ShownText> shownTexts(QWidget& view)
{
    QList<Finding> found;
    QList<ShownText> shown;
    scanTexts(view, found, shown);
    return shown;
}

QList<Finding> selectedLookFaults(QWidget& view, const std::function<void()>& unselect)
{
    QList<const PAButton*> on;
    for (const PAButton* button : view.findChildren<PAButton*>()) {
        if (button->isVisibleTo(&view) && button->isOnState()) {
            on << button;
        }
    }
    const QList<ShownText> selected = shownTexts(view);
    unselect();
    const QList<ShownText> unselected = shownTexts(view);
    const auto textIn = [&view](const QList<ShownText>& texts, const PAButton& button) {
        const QRectF face(button.mapTo(&view, QPoint(0, 0)), button.size());
        for (const ShownText& text : texts) {
            if (face.contains(text.ink.center())) {
                return text.text;
            }
        }
        return QString();
    };
    QList<Finding> found;
    for (const PAButton* button : on) {
        const QString was = textIn(unselected, *button);
        if (!was.isEmpty() && textIn(selected, *button).isEmpty()) {
            found.push_back({nameOf(*button), was, "unlabelled", "its selected look shows no text"});
        }
    }
    return found;
}

QList<Finding> opaqueFaults(QWidget& view)
{
    QList<Finding> found;
    for (QWidget* widget : shownWidgets(view)) {
        if (!widget->testAttribute(Qt::WA_OpaquePaintEvent)) {
            continue;
        }
        const QRect seen = visiblePart(*widget, view);
        if (seen.isEmpty()) {
            continue;
        }
        QImage picture(widget->size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        widget->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        // A hole is a square of kHole pixels left unpainted: the rounding of
        // a face's corners leaves only slivers.
        const int kHole = 2;
        std::vector<int> run(size_t(picture.width()), 0);
        int holes = 0;
        QRect where;
        for (int y = seen.top(); y <= seen.bottom(); ++y) {
            int across = 0;
            for (int x = seen.left(); x <= seen.right(); ++x) {
                int& down = run[size_t(x)];
                down = qAlpha(picture.pixel(x, y)) < 250 ? down + 1 : 0;
                across = down >= kHole ? across + 1 : 0;
                if (across >= kHole) {
                    ++holes;
                    where |= QRect(x - kHole + 1, y - kHole + 1, kHole, kHole);
                }
            }
        }
        if (holes > 0) {
            found.push_back({nameOf(*widget), QString(), "unpainted",
                             QString("holes within %1,%2 %3x%4")
                                 .arg(where.x())
                                 .arg(where.y())
                                 .arg(where.width())
                                 .arg(where.height())});
        }
    }
    return found;
}

}  // namespace gallerycheck
