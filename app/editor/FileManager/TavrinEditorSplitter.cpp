#include "FileManager/TavrinEditorSplitter.h"

#include <QPainter>

#include <new>

TavrinEditorSplitterHandle::TavrinEditorSplitterHandle(Qt::Orientation orientation, QSplitter* parent)
    : QSplitterHandle(orientation, parent)
{
}

QVector<QLine> TavrinEditorSplitterHandle::gripLines(Qt::Orientation orientation, const QPoint& centre)
{
    QVector<QLine> lines;
    if (orientation != Qt::Horizontal) {
        return lines;
    }
    for (int dx : {-4, 0, 4}) {
        lines.append(QLine(centre.x() + dx, centre.y() - 9, centre.x() + dx, centre.y() + 9));
    }
    return lines;
}

void TavrinEditorSplitterHandle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(QBrush(QColor(QStringLiteral("#AAAAAA"))), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLines(gripLines(orientation(), painter.viewport().center()));
}

TavrinEditorSplitter::TavrinEditorSplitter(QWidget* parent) : QSplitter(Qt::Horizontal, parent) {}

QSplitterHandle* TavrinEditorSplitter::createHandle()
{
    return new (std::nothrow) TavrinEditorSplitterHandle(orientation(), this);
}
