// The Qt list inside a PAList; its scroll bar is never shown.
#ifndef UI_GUIWIDGET_PALISTCORE_H
#define UI_GUIWIDGET_PALISTCORE_H

#include <QListWidget>

namespace UIWidgets {

class PAListCore : public QListWidget {
    Q_OBJECT
public:
    explicit PAListCore(QWidget* parent);
    using QListWidget::addItem;
    void addItem(QWidget* widget);

public slots:
    void slotitemSelectionChanged();
};

} // namespace UIWidgets

#endif
