// Shows the editor window scaled; hands mouse events to the console view
// under the pointer and each touch point to the widget it was pressed on.
#ifndef APP_EDITOR_TAVRINGRAPHICSVIEW_H
#define APP_EDITOR_TAVRINGRAPHICSVIEW_H

#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QMap>
#include <QPixmap>

class QContextMenuEvent;

namespace TAVRIN {

class TavrinGraphicsView : public QGraphicsView {
    Q_OBJECT
public:
    explicit TavrinGraphicsView(QWidget* parent);

    unsigned setGraphicsProxyWidget(QGraphicsProxyWidget* proxy);
    bool contextMenuEventProc(QContextMenuEvent* event);
    bool touchEventProc(QEvent* event);
    const QMap<int, QWidget*>& touchTargets() const { return m_TouchTargets; }

public slots:
    void destroyedTarget(QObject* pTargetObject);

protected:
    bool viewportEvent(QEvent* event) override;

private:
    QWidget* childAtScene(const QPoint& viewportPos) const;

    QGraphicsProxyWidget* m_Proxy;
    QMap<int, QWidget*> m_TouchTargets;
};

// The console window in the scene. The scene gives an item one rectangle
// around every place to repaint, so meters in opposite corners repainted
// the whole window; the item's cache keeps the places apart and clips to
// them, and only they are painted again.
class TavrinProxyWidget : public QGraphicsProxyWidget {
    Q_OBJECT
public:
    TavrinProxyWidget();
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QPixmap m_Picture;
};

} // namespace TAVRIN

#endif
