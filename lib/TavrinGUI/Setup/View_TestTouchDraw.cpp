#include "TavrinGUI/Setup/View_TestTouchDraw.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>

#include <algorithm>

#include "TavrinGUI/Setup/TestPagesPrivate.h"

namespace TAVRIN {

namespace touchpage {
const QRect kCoordinates(360, 5, 80, 30);
}

View_TestTouchDraw::View_TestTouchDraw(UIWidgets::ViewInfo& info, QWidget* parent) : UIWidgets::View(info, parent)
{
    setObjectName(QStringLiteral("View_TestTouchDraw"));
    testpages::fitToLayer(*this, info);
    connect(this, &UIWidgets::PAWidget::delegateTouchEvent, this, &View_TestTouchDraw::touchEvent);
    const struct {
        const char* name;
        unsigned int tag;
        QRect geometry;
    } buttons[] = {{"Clear", 1, QRect(5, 5, 50, 40)}, {"Back", 2, QRect(745, 5, 50, 40)}};
    for (const auto& b : buttons) {
        auto* button = new UIWidgets::PAButton(this, UIWidgets::PAButton::Push, QString(), 0);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setTag(b.tag);
        button->setGeometry(b.geometry);
        button->setClickable(true);
    }
    for (UIWidgets::PAButton* button : findChildren<UIWidgets::PAButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (button->tag() == 1 || button->tag() == 2) {
            connect(button, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_TestTouchDraw::paintButton);
            connect(button, &UIWidgets::PAButton::pressed, this, &View_TestTouchDraw::pressButton);
        }
    }
    m_surface = QPixmap(size());
    clearPixmap();
}

jerr_t View_TestTouchDraw::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = UIWidgets::View::eventOpen(rect, options);
    setGeometry(rect);
    return result;
}

QColor View_TestTouchDraw::pointColour(int id)
{
    static const Qt::GlobalColor kColours[] = {Qt::blue, Qt::green, Qt::magenta, Qt::black, Qt::cyan, Qt::red, Qt::yellow};
    return id >= 0 && id < 7 ? QColor(kColours[id]) : QColor(Qt::blue);
}

void View_TestTouchDraw::clearPixmap()
{
    m_surface.fill(Qt::white);
    update();
}

void View_TestTouchDraw::drawPoint(const QPoint& point, int id)
{
    const QColor colour = pointColour(id);
    {
        QPainter painter(&m_surface);
        painter.setBrush(colour);
        painter.setPen(QPen(colour, 1));
        painter.drawEllipse(point, 5, 5);
        painter.fillRect(touchpage::kCoordinates, Qt::white);
        painter.setPen(Qt::gray);
        painter.drawText(touchpage::kCoordinates, Qt::AlignCenter,
                         QStringLiteral("(%1,%2)").arg(point.x()).arg(point.y()));
    }
    update(QRect(point - QPoint(6, 6), QSize(12, 12)));
    update(touchpage::kCoordinates);
}

void View_TestTouchDraw::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_surface);
    painter.setPen(Qt::gray);
    for (int x = -20; x < 800; x += 60) {
        painter.drawLine(x, 0, x, 480);
    }
    for (int y = 0; y < 480; y += 60) {
        painter.drawLine(0, y, 800, y);
    }
}

void View_TestTouchDraw::mousePressEvent(QMouseEvent* event)
{
    drawPoint(event->pos(), 0);
}

void View_TestTouchDraw::mouseMoveEvent(QMouseEvent* event)
{
    drawPoint(event->pos(), 0);
}

void View_TestTouchDraw::mouseReleaseEvent(QMouseEvent*) {}

void View_TestTouchDraw::touchEvent(UIWidgets::PAWidget&, QTouchEvent& event, bool& returnConsumed)
{
    // Qt numbers touch points anew for every finger put down; counted from
    // the first finger of the touch they are the panel's own ids 0, 1, ...
    if (event.type() == QEvent::TouchBegin) {
        m_firstId = -1;
        for (const QTouchEvent::TouchPoint& point : event.touchPoints()) {
            m_firstId = m_firstId < 0 ? point.id() : std::min(m_firstId, point.id());
        }
    }
    for (const QTouchEvent::TouchPoint& point : event.touchPoints()) {
        if (point.state() != Qt::TouchPointStationary) {
            drawPoint(QPoint(static_cast<int>(point.pos().x()), static_cast<int>(point.pos().y())),
                      point.id() - std::max(0, m_firstId));
        }
    }
    event.accept();
    returnConsumed = true;
}

void View_TestTouchDraw::paintButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    if (widget.tag() != 1 && widget.tag() != 2) {
        returnConsumed = false;
        return;
    }
    testpages::paintNamedButton(widget);
    returnConsumed = true;
}

void View_TestTouchDraw::pressButton(UIWidgets::PAButton* button)
{
    if (button == nullptr) {
        return;
    }
    if (button->tag() == 1) {
        clearPixmap();
    } else if (button->tag() == 2) {
        testpages::leave(*this);
    }
}

}  // namespace TAVRIN
