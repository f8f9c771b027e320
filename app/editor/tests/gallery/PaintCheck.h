// What a user cannot read or sees through on an open view, found from what
// each widget really paints: every text any widget draws (labels, button
// titles, cells, texts a page paints itself), every image it draws after a
// text, and the pixels a widget that claims to be opaque leaves unpainted.
#ifndef ZQ_GALLERY_PAINT_CHECK_H
#define ZQ_GALLERY_PAINT_CHECK_H

#include <QHash>
#include <QList>
#include <QPainterPath>
#include <QPair>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace gallerycheck {

// One finding: the widget (its object name, else its class), the text, and
// the kind: "cut" (painted outside its widget, its clip or the visible part
// of its parents), "covered" (an image or a widget drawn after it changes
// its ink), "overlaps" (its ink and that of another text of the window
// share pixels), "unlabelled" (a selected button whose unselected look
// shows a text and its selected look none) or "unpainted" (an opaque
// widget leaves pixels to what lies behind it; no text).
struct Finding {
    QString widget;
    QString text;
    QString kind;
    QString detail;
    QString toString() const;
};

// A text a user sees whole: its widget, the text, its ink's box and its
// glyphs in the view.
struct ShownText {
    QString widget;
    QString text;
    QRectF ink;
    QPainterPath glyphs;
};

// Images that carry a caption, by their pixmaps' cache keys: where a widget
// draws one, its caption counts as a text it paints.
void setCaptionImages(const QHash<qint64, QString>& captions);

// Images that carry several captions, each in its own part (in the image's
// pixels), by their pixmaps' cache keys: a bar of tabs.
void setCaptionParts(const QHash<qint64, QList<QPair<QRectF, QString>>>& parts);

// The program's own images, by their pixmaps' cache keys. A pixmap a widget
// draws over its whole face that is none of them is its own painting kept
// from an earlier paint: the texts in it reach the check only as pixels, so
// it counts as covered only where a band (a decoration that takes no touch)
// hides most of its ink.
void setProgramImages(const QSet<qint64>& images);

// Texts of the view and its visible widgets that a user cannot read whole.
QList<Finding> textFaults(QWidget& view);

// The texts of the view a user sees whole.
QList<ShownText> shownTexts(QWidget& view);

// The buttons shown selected that show a text on their face once unselect
// has run and none before: the view is left as unselect leaves it.
QList<Finding> selectedLookFaults(QWidget& view, const std::function<void()>& unselect);

// Visible widgets (the view too) that claim to be opaque and leave pixels of
// their visible part unpainted, their children's painting included.
QList<Finding> opaqueFaults(QWidget& view);

}  // namespace gallerycheck

#endif
