// Shows the editor window scaled; hands mouse events to the console view
// under the pointer and each touch point to the widget it was pressed on.
#ifndef APP_EDITOR_TAVRINGRAPHICSVIEW_H
#define APP_EDITOR_TAVRINGRAPHICSVIEW_H

#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QMap>

class QContextMenuEvent;

namespace TAVRIN {

// The editor window in the scene. A scene item keeps one dirty rectangle:
// the meters' rectangles of a refresh would merge into the rectangle around
// them all and repaint every widget between them. Cached in device
// coordinates, the item keeps each rectangle apart and paints its cache
// through a clip of just those; the window is rendered rectangle by
// rectangle of that clip.
class TavrinGraphicsProxyWidget : public QGraphicsProxyWidget {
public:
    TavrinGraphicsProxyWidget();
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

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

} // namespace TAVRIN

#endif
