// One plain line of text drawn as QPainter::drawText(rect, flags, text)
// draws it, from a layout made once per text and font.
#ifndef UI_GUIWIDGET_TEXTLINECACHE_H
#define UI_GUIWIDGET_TEXTLINECACHE_H

#include <QFont>
#include <QHash>
#include <QRect>
#include <QString>
#include <QTextLayout>

#include <memory>

class QPainter;

namespace UIWidgets {

// Pages, tables, headers and labels draw the same few texts over and over;
// drawText lays each out again on every call. Only a plain line (clipped to
// its rectangle where it does not fit, as drawText clips it) is drawn here;
// draw() returns false for anything else and leaves the picture untouched,
// and the caller then draws it with QPainter::drawText itself.
class TextLineCache {
public:
    bool draw(QPainter* painter, const QRect& rect, int flags, const QString& text);
    // The instance of the GUI thread.
    static TextLineCache& shared();
    // Draws as QPainter::drawText(rect, flags, text): through the GUI
    // thread's kept lines where they can, else with drawText itself.
    static void drawText(QPainter& painter, const QRect& rect, int flags, const QString& text);

private:
    struct Key {
        QString text;
        QFont font;
        int dpi;
        Qt::LayoutDirection direction;
        bool operator==(const Key& other) const
        {
            return dpi == other.dpi && direction == other.direction && text == other.text && font == other.font;
        }
        friend uint qHash(const Key& key, uint seed = 0)
        {
            return qHash(key.text, seed) ^ qHash(key.font, seed) ^ uint(key.dpi * 4 + key.direction);
        }
    };
    // Null for a text that takes more than one line.
    QHash<Key, std::shared_ptr<QTextLayout>> m_layouts;
};

} // namespace UIWidgets

#endif
