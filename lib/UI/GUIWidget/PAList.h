// A list of texts or row widgets over a Qt list widget.
#ifndef UI_GUIWIDGET_PALIST_H
#define UI_GUIWIDGET_PALIST_H

#include <QPointer>

#include "UI/GUIWidget/PAListCore.h"
#include "UI/GUIWidget/PAWidget.h"

namespace UIWidgets {

// A thin shell whose calls act on m_Core. The getters answer null, 0 or an invalid index when the
// core is gone, so a 0 from currentRow() or row() does not by itself prove that a first row
// exists.
class PAList : public PAWidget {
    Q_OBJECT
public:
    explicit PAList(QWidget* parent);

    void addItem(const QString& text);
    void addItems(const QStringList& texts);
    void insertItem(int row, const QString& text);
    void insertItems(int row, const QStringList& texts);
    // The cast selects the QWidget overload; without it this would call itself without end.
    void addItem(PAWidget* widget) { addItem(static_cast<QWidget*>(widget)); }
    void addItem(QWidget* widget);
    void removeItem(int row);
    QListWidgetItem* item(int row) const { return m_Core ? m_Core->item(row) : nullptr; }
    QWidget* itemWidget(QListWidgetItem* item) const { return m_Core ? m_Core->itemWidget(item) : nullptr; }
    int row(const QListWidgetItem* item) const { return m_Core ? m_Core->row(item) : 0; }
    QModelIndex currentIndex() const { return m_Core ? m_Core->currentIndex() : QModelIndex(); }
    int count() const { return m_Core ? m_Core->count() : 0; }
    int currentRow() const { return m_Core ? m_Core->currentRow() : 0; }
    void setCurrentItem(QListWidgetItem* item);
    void setCurrentRow(int row);
    void setFont(const QFont& font);
    PAListCore* core() const { return m_Core.data(); }

signals:
    void itemSelectionChanged();
    void itemPressed(QListWidgetItem* item);

protected:
    bool event(QEvent* event) override;

private:
    // The core is a child widget, so Qt deletes it with this object; the QPointer turns null if it
    // is destroyed earlier.
    QPointer<PAListCore> m_Core;
};

} // namespace UIWidgets

#endif
