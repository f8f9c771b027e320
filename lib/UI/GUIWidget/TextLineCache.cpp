#include "UI/GUIWidget/TextLineCache.h"

#include <QCoreApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <QThread>

namespace UIWidgets {

namespace {

// Text that QPainter::drawText lays out as it stands: no line breaks,
// tabs, length variants or spaces at either end.
bool isPlainLine(const QString& text)
{
    if (text.isEmpty() || text.at(0).isSpace() || text.at(text.size() - 1).isSpace()) {
        return false;
    }
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (code < 0x20 || (code >= 0x7f && code < 0xa0) || code == QChar::LineSeparator ||
            code == QChar::ParagraphSeparator) {
            return false;
        }
    }
    return true;
}

} // namespace

bool TextLineCache::draw(QPainter* painter, const QRect& rect, int flags, const QString& text)
{
    // Left to right or as the text runs (a widget's painter is the former,
    // an image's the latter). Alignment flags only (no clip, wrap, mnemonic
    // or tab flag), and neither right alignment nor justification, which
    // place a line by more than its width.
    const int placing = Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignTop | Qt::AlignVCenter | Qt::AlignBottom;
    if (painter == nullptr || painter->device() == nullptr || (flags & ~placing) != 0 ||
        painter->layoutDirection() == Qt::RightToLeft || painter->pen().style() == Qt::NoPen || !isPlainLine(text)) {
        return false;
    }
    const QFont& font = painter->font();
    if (font.underline() || font.overline() || font.strikeOut()) {
        return false;
    }
    const Qt::LayoutDirection direction = painter->layoutDirection();
    const Key key{text, font, painter->device()->logicalDpiY(), direction};
    auto laid = m_layouts.constFind(key);
    if (laid == m_layouts.constEnd()) {
        if (m_layouts.size() >= 512) {
            m_layouts.clear();
        }
        // Laid out as drawText lays it out: left aligned in a line too wide
        // to wrap, at the top of the layout.
        std::shared_ptr<QTextLayout> made = std::make_shared<QTextLayout>(text, font);
        QTextOption option;
        option.setTextDirection(direction);
        option.setAlignment(Qt::AlignLeft);
        made->setTextOption(option);
        made->setCacheEnabled(true);
        made->beginLayout();
        QTextLine line = made->createLine();
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0., 0.));
        const bool more = made->createLine().isValid();
        made->endLayout();
        if (more || made->lineCount() != 1) {
            made.reset();
        }
        laid = m_layouts.insert(key, made);
    }
    const QTextLayout* layout = laid.value().get();
    if (layout == nullptr) {
        return false;
    }
    const QTextLine line = layout->lineAt(0);
    // The line's unrounded height and width, placed in the rectangle as
    // drawText places them.
    const qreal height = line.ascent() + line.descent();
    const qreal width = line.naturalTextWidth();
    const QRectF r(rect);
    qreal yoff = 0;
    qreal xoff = 0;
    if (flags & Qt::AlignBottom) {
        yoff = r.height() - height;
    } else if (flags & Qt::AlignVCenter) {
        yoff = (r.height() - height) / 2;
    }
    if (flags & Qt::AlignHCenter) {
        xoff = (r.width() - width) / 2;
    }
    // A line that does not fit is clipped to the rectangle, as drawText
    // clips it.
    const bool clipped = !r.contains(QRectF(r.x() + xoff, r.y() + yoff, width, height));
    if (clipped) {
        painter->save();
        painter->setClipRect(r, Qt::IntersectClip);
    }
    xoff = (flags & Qt::AlignHCenter) ? (r.width() - line.horizontalAdvance()) / 2 : 0;
    line.draw(painter, QPointF(r.x() + xoff, r.y() + yoff));
    if (clipped) {
        painter->restore();
    }
    return true;
}

TextLineCache& TextLineCache::shared()
{
    static TextLineCache lines;
    return lines;
}

void TextLineCache::drawText(QPainter& painter, const QRect& rect, int flags, const QString& text)
{
    // The kept lines belong to the GUI thread; a picture painted elsewhere
    // lays its text out afresh.
    const QCoreApplication* app = QCoreApplication::instance();
    const bool gui = app != nullptr && QThread::currentThread() == app->thread();
    if (!gui || !shared().draw(&painter, rect, flags, text)) {
        painter.drawText(rect, flags, text);
    }
}

} // namespace UIWidgets
