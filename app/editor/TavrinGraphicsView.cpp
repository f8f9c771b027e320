#include "TavrinGraphicsView.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsSceneMouseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>
#include <QStyleOptionGraphicsItem>
#include <QTouchEvent>

#include "TavrinClientGUI.h"
#include "TavrinGUI/Entry/Widget_LineEdit.h"
#include "UI/GUISystem/View.h"

namespace TAVRIN {

TavrinGraphicsView::TavrinGraphicsView(QWidget* parent) : QGraphicsView(parent), m_Proxy(nullptr) {}

unsigned TavrinGraphicsView::setGraphicsProxyWidget(QGraphicsProxyWidget* proxy)
{
    m_Proxy = proxy;
    return 0;
}

QWidget* TavrinGraphicsView::childAtScene(const QPoint& viewportPos) const
{
    if (m_Proxy == nullptr || m_Proxy->widget() == nullptr) {
        return nullptr;
    }
    return m_Proxy->widget()->childAt(mapToScene(viewportPos).toPoint());
}

bool TavrinGraphicsView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        QWidget* child = childAtScene(static_cast<QMouseEvent*>(event)->pos());
        if (qobject_cast<UIWidgets::View*>(child) != nullptr) {
            (void)QCoreApplication::sendEvent(child, event);
        }
        break;
    }
    case QEvent::ContextMenu:
        if (contextMenuEventProc(static_cast<QContextMenuEvent*>(event))) {
            return true;
        }
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (touchEventProc(event)) {
            event->ignore();
            return true;
        }
        break;
    default:
        break;
    }
    return QGraphicsView::viewportEvent(event);
}

TavrinProxyWidget::TavrinProxyWidget()
{
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

void TavrinProxyWidget::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    QWidget* shown = widget();
    if (shown == nullptr || !shown->isVisible()) {
        return;
    }
    QRegion exposed((option->exposedRect & rect()).toAlignedRect());
    if (painter->hasClipping()) {
        exposed &= painter->clipRegion();
    }
    if (exposed.isEmpty()) {
        return;
    }
    // The window is drawn into a picture of its own first: drawn straight
    // onto the clipped painter of the cache, parts of it were left out.
    // The picture has the pixels of the screen (zoom and pixel ratio), so
    // a zoomed window stays sharp.
    const qreal scale = painter->worldTransform().m11() * painter->device()->devicePixelRatioF();
    const QSize pixels(qCeil(rect().width() * scale), qCeil(rect().height() * scale));
    if (m_Picture.size() != pixels || m_Picture.devicePixelRatioF() != scale) {
        m_Picture = QPixmap(pixels);
        m_Picture.setDevicePixelRatio(scale);
    }
    const QRect box = exposed.boundingRect();
    QPainter picture(&m_Picture);
    picture.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& place : exposed) {
        picture.fillRect(place, Qt::transparent);
    }
    picture.setCompositionMode(QPainter::CompositionMode_SourceOver);
    shown->render(&picture, box.topLeft(), exposed);
    picture.end();
    // The places are drawn afresh, transparent where nothing is: copied,
    // not blended.
    const QPainter::CompositionMode mode = painter->compositionMode();
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawPixmap(QRectF(box), m_Picture,
                        QRectF(box.x() * scale, box.y() * scale, box.width() * scale, box.height() * scale));
    painter->setCompositionMode(mode);
}

void TavrinProxyWidget::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsProxyWidget::mousePressEvent(event);
    // A console widget may leave a press to its parents (a button waiting
    // out its scroll time does). The scene gives the release only to the
    // item that took the press: unless the proxy takes it, the release
    // reaches no widget and the button stays pressed without acting.
    event->accept();
}

bool TavrinGraphicsView::contextMenuEventProc(QContextMenuEvent* event)
{
    // Only the console's line entries have a menu of their own: every other
    // click keeps the view's handling.
    if (event == nullptr) {
        return false;
    }
    Widget_TavrinLineEdit* edit = nullptr;
    for (QWidget* widget = childAtScene(event->pos()); widget != nullptr && edit == nullptr;
         widget = widget->parentWidget()) {
        edit = qobject_cast<Widget_TavrinLineEdit*>(widget);
    }
    if (edit == nullptr) {
        return false;
    }
    // The menus and the console stay still while the menu runs.
    TavrinClientGUI* gui = QCoreApplication::instance()->findChild<TavrinClientGUI*>(QStringLiteral("GUISystem"));
    if (gui != nullptr) {
        (void)gui->setTavrinEnable(false, false);
    }
    (void)edit->execContextMenu(parentWidget(), event->globalPos());
    if (gui != nullptr) {
        (void)gui->setTavrinEnable(true, false);
    }
    return true;
}

bool TavrinGraphicsView::touchEventProc(QEvent* event)
{
    if (event == nullptr) {
        return false;
    }
    QTouchEvent* touch = static_cast<QTouchEvent*>(event);
    QList<QTouchEvent::TouchPoint> mapped;
    for (QTouchEvent::TouchPoint point : touch->touchPoints()) {
        point.setPos(QPointF(mapToScene(point.pos().toPoint()).toPoint()));
        mapped << point;
    }
    for (const QTouchEvent::TouchPoint& point : mapped) {
        QWidget* target = m_TouchTargets.value(point.id(), nullptr);
        QEvent::Type type = QEvent::None;
        switch (point.state()) {
        case Qt::TouchPointPressed:
            type = QEvent::TouchBegin;
            target = m_Proxy != nullptr && m_Proxy->widget() != nullptr
                         ? m_Proxy->widget()->childAt(point.pos().toPoint())
                         : nullptr;
            if (target != nullptr) {
                m_TouchTargets.insert(point.id(), target);
                connect(target, &QObject::destroyed, this, &TavrinGraphicsView::destroyedTarget,
                        Qt::UniqueConnection);
            }
            break;
        case Qt::TouchPointMoved:
            type = QEvent::TouchUpdate;
            break;
        case Qt::TouchPointReleased:
            type = QEvent::TouchEnd;
            m_TouchTargets.remove(point.id());
            break;
        default:
            break;
        }
        if (type != QEvent::None && target != nullptr) {
            QTouchEvent forwarded(type, nullptr, Qt::NoModifier, point.state(), mapped);
            forwarded.setTarget(target);
            forwarded.setTimestamp(touch->timestamp());
            forwarded.setAccepted(true);
            (void)QCoreApplication::sendEvent(target, &forwarded);
        }
    }
    return false;
}

void TavrinGraphicsView::destroyedTarget(QObject* pTargetObject)
{
    if (pTargetObject == nullptr) {
        return;
    }
    for (auto it = m_TouchTargets.begin(); it != m_TouchTargets.end(); ++it) {
        if (it.value() == pTargetObject) {
            it.value() = nullptr;
        }
    }
}

} // namespace TAVRIN
