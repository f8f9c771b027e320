// The manager's tables: drags of the selected rows, drops whose action the
// held keys choose, a highlight of where a drag would land, select all from
// the check-box column's header, and folders and project files opened by a
// double click.
#ifndef APP_EDITOR_FILEMANAGER_TAVRINEDITORTABLEVIEW_H
#define APP_EDITOR_FILEMANAGER_TAVRINEDITORTABLEVIEW_H

#include <QHeaderView>
#include <QTableView>

class QMimeData;

namespace TAVRIN {

class TavrinEditorTableView : public QTableView {
    Q_OBJECT
public:
    explicit TavrinEditorTableView(QWidget* parent);

    unsigned int setHoverHighlight(bool on);
    bool isHoverHighlight() const { return m_isHoverHighlight; }
    unsigned int setSelectColumn(int column);
    int selectColumn() const { return m_selectColumn; }
    bool isSelectedAll() const;
    // Where a drag over the table would land; null when nowhere is marked.
    QRect highlightRect() const { return m_highlightRect; }
    bool isDragging() const { return m_isDragging; }

    // Command (Ctrl) alone moves, Option (Alt) alone copies; anything else
    // is a link, which each model reads as its own default.
    static Qt::DropAction dropActionFor(Qt::KeyboardModifiers modifiers);
    // The picture of a drag: the file icon of the last record with a path.
    static QPixmap dragPicture(const QMimeData* data);
    void setSelectionModel(QItemSelectionModel* selectionModel) override;

public slots:
    virtual void onSectionClicked(int logicalIndex);
    virtual void onSortIndicatorChanged(int logicalIndex, Qt::SortOrder order);

signals:
    void pressEnter(const QModelIndex& index);
    void doubleClickedItem(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    // The rectangle marked while a drag is over index; the computer side
    // marks folder rows only.
    virtual QRect dragHighlight(const QModelIndex& index) const;
    QRect fullRow(const QModelIndex& index) const;

private:
    // The model's own answer for a drop at pos with the keys held now.
    bool acceptsDrop(const QMimeData* data, const QPoint& pos, Qt::DropAction& action, int& row, int& column) const;

    int m_selectColumn;
    bool m_isDragging;
    QRect m_highlightRect;
    bool m_isHoverHighlight;
    bool m_clearSelectionOnRelease;
};

// The bank side: every row under a drag is marked, and the mouse has the
// standard handling.
class TavrinEditorTableViewZQ : public TavrinEditorTableView {
    Q_OBJECT
public:
    explicit TavrinEditorTableViewZQ(QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    QRect dragHighlight(const QModelIndex& index) const override;
};

// Header of the manager's tables: a check box over column 0 that shows
// whether every row is selected, and the models' header pictures.
class TavrinEditorTableHeaderView : public QHeaderView {
    Q_OBJECT
public:
    TavrinEditorTableHeaderView(Qt::Orientation orientation, QWidget* parent);
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Column 0 is never sorted: a click on it keeps the rows' order.
    bool isSelectSection(int logicalIndex) const;
    int m_pressedSection;
};

} // namespace TAVRIN

#endif
