// Shows the editor window scaled; hands mouse events to the console view
// under the pointer and each touch point to the widget it was pressed on.
#ifndef APP_EDITOR_TAVRINGRAPHICSVIEW_H
#define APP_EDITOR_TAVRINGRAPHICSVIEW_H

#include <QGraphicsView>
#include <QMap>

class QGraphicsProxyWidget;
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

} // namespace TAVRIN

#endif
