#include "FileManager/TavrinEditorTableView.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

#include "FileManager/TavrinEditorFileClipboard.h"
#include "FileManager/TavrinEditorFileModels.h"
#include "FileManager/TavrinEditorItemDelegates.h"

namespace TAVRIN {

namespace {

// Rows and the header are as tall as a 10-point line plus the width of
// "Ws".
int lineHeight()
{
    static const QFont font = []() {
        QFont f;
        f.setPointSize(10);
        return f;
    }();
    static const QFontMetrics metrics(font);
    return metrics.height() + metrics.horizontalAdvance(QStringLiteral("Ws"));
}

// The wait cursor for the length of a scope.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

TavrinEditorTableView::TavrinEditorTableView(QWidget* parent)
    : QTableView(parent),
      m_selectColumn(0),
      m_isDragging(false),
      m_isHoverHighlight(false),
      m_clearSelectionOnRelease(true)
{
    TavrinEditorTableHeaderView* header = new TavrinEditorTableHeaderView(Qt::Horizontal, this);
    setHorizontalHeader(header);
    connect(header, &QHeaderView::sortIndicatorChanged, this, &TavrinEditorTableView::onSortIndicatorChanged);
    connect(header, &QHeaderView::sectionClicked, this, &TavrinEditorTableView::onSectionClicked);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDropIndicatorShown(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setFocusPolicy(Qt::StrongFocus);
    // Tab leaves the table instead of walking its cells.
    setTabKeyNavigation(false);
    setFrameShape(QFrame::StyledPanel);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(lineHeight());
    setAutoFillBackground(false);
    setSortingEnabled(true);
    setAutoScroll(true);
    // The colours the delegates paint selected cells with (white on blue, and
    // dark text on light grey once another window has the focus). rgba()
    // takes four values; the inactive text colour is given, as the palette's
    // highlighted text is white.
    setStyleSheet(QStringLiteral("QTableView::item:selected:active{\n"
                                 "selection-background-color: rgb(9, 80, 208);selection-color: rgb(255, 255, 255);}\n"
                                 "QTableView::item:selected:!active{ selection-background-color: rgb(240, 240, 240);"
                                 "selection-color: rgb(0, 0, 0);}"));
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_TouchPadAcceptSingleTouchEvents);
}

unsigned int TavrinEditorTableView::setHoverHighlight(bool on)
{
    m_isHoverHighlight = on;
    return 0;
}

unsigned int TavrinEditorTableView::setSelectColumn(int column)
{
    m_selectColumn = column;
    return 0;
}

bool TavrinEditorTableView::isSelectedAll() const
{
    if (model() == nullptr || selectionModel() == nullptr) {
        return false;
    }
    const int selected = selectionModel()->selectedRows(0).size();
    return selected > 0 && selected == model()->rowCount();
}

Qt::DropAction TavrinEditorTableView::dropActionFor(Qt::KeyboardModifiers modifiers)
{
    if (modifiers == Qt::ControlModifier) {
        return Qt::MoveAction;
    }
    if (modifiers == Qt::AltModifier) {
        return Qt::CopyAction;
    }
    return Qt::LinkAction;
}

QPixmap TavrinEditorTableView::dragPicture(const QMimeData* data)
{
    const auto* ours = dynamic_cast<const TavrinEditorFileManagerMimeData*>(data);
    if (ours == nullptr) {
        return QPixmap();
    }
    const QList<TavrinEditorFileManagerMimeData::DRAG_FILEINFO> records = ours->fileList();
    for (int i = records.size() - 1; i >= 0; --i) {
        if (!records.at(i).filePath.isEmpty()) {
            return QFileIconProvider().icon(QFileInfo(records.at(i).filePath)).pixmap(32, 32, QIcon::Normal, QIcon::Off);
        }
    }
    return QPixmap();
}

void TavrinEditorTableView::setSelectionModel(QItemSelectionModel* selectionModel)
{
    QTableView::setSelectionModel(selectionModel);
    if (selectionModel != nullptr) {
        // The header's check box follows the selection.
        connect(selectionModel, &QItemSelectionModel::selectionChanged, horizontalHeader()->viewport(),
                QOverload<>::of(&QWidget::update));
    }
}

void TavrinEditorTableView::onSortIndicatorChanged(int logicalIndex, Qt::SortOrder order)
{
    if (logicalIndex == m_selectColumn) {
        return;
    }
    WaitCursor wait;
    setUpdatesEnabled(false);
    sortByColumn(logicalIndex, order);
    setUpdatesEnabled(true);
}

void TavrinEditorTableView::onSectionClicked(int logicalIndex)
{
    if (logicalIndex != m_selectColumn) {
        return;
    }
    WaitCursor wait;
    setUpdatesEnabled(false);
    if (isSelectedAll()) {
        clearSelection();
    } else {
        selectAll();
    }
    setUpdatesEnabled(true);
}

void TavrinEditorTableView::mousePressEvent(QMouseEvent* event)
{
    m_clearSelectionOnRelease = false;
    QTableView::mousePressEvent(event);
}

void TavrinEditorTableView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_clearSelectionOnRelease) {
        // A folder or a project file was opened by the double click.
        m_clearSelectionOnRelease = false;
        clearSelection();
        if (selectionModel() != nullptr) {
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        }
        return;
    }
    QTableView::mouseReleaseEvent(event);
}

void TavrinEditorTableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    const QFileInfo info(index.data(FilePathRole).toString());
    if (index.isValid() && info.exists() &&
        (info.isDir() || (info.isFile() && info.suffix().toLower() == QLatin1String("zqf")))) {
        m_clearSelectionOnRelease = true;
        emit doubleClickedItem(index);
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

void TavrinEditorTableView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        event->ignore();
        return;
    }
    QTableView::keyPressEvent(event);
}

void TavrinEditorTableView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (m_isDragging && m_isHoverHighlight && !m_highlightRect.isEmpty()) {
        QColor colour = viewOptions().palette.color(QPalette::Active, QPalette::Highlight);
        colour.setAlpha(80);
        QPainter painter(viewport());
        painter.fillRect(m_highlightRect, colour);
    }
}

QRect TavrinEditorTableView::fullRow(const QModelIndex& index) const
{
    const QRect cell = visualRect(index);
    return QRect(0, cell.top(), viewport()->width(), cell.height());
}

QRect TavrinEditorTableView::dragHighlight(const QModelIndex& index) const
{
    return QFileInfo(index.data(FilePathRole).toString()).isDir() ? fullRow(index) : QRect();
}

bool TavrinEditorTableView::acceptsDrop(const QMimeData* data, const QPoint& pos, Qt::DropAction& action, int& row,
                                        int& column) const
{
    action = dropActionFor(QGuiApplication::queryKeyboardModifiers());
    row = rowAt(pos.y());
    column = columnAt(pos.x());
    if (row >= 0 && column < 0) {
        column = 0;
    }
    // The proxies map positions of top-level rows only; the drop rules go by
    // the row alone.
    return data != nullptr && model() != nullptr && model()->canDropMimeData(data, action, row, column, QModelIndex());
}

void TavrinEditorTableView::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
    m_isDragging = true;
    if (m_isHoverHighlight) {
        m_highlightRect = QRect();
    }
}

void TavrinEditorTableView::dragMoveEvent(QDragMoveEvent* event)
{
    if (m_isHoverHighlight) {
        setDirtyRegion(m_highlightRect);
    }
    if (event->mimeData() == nullptr) {
        return;
    }
    if (m_isHoverHighlight) {
        m_highlightRect = dragHighlight(indexAt(event->pos()));
        setDirtyRegion(m_highlightRect);
    }
    Qt::DropAction action = Qt::IgnoreAction;
    int row = -1;
    int column = -1;
    if (acceptsDrop(event->mimeData(), event->pos(), action, row, column)) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
    startAutoScroll();
}

void TavrinEditorTableView::dragLeaveEvent(QDragLeaveEvent* event)
{
    QTableView::dragLeaveEvent(event);
    m_isDragging = false;
    if (m_isHoverHighlight) {
        setDirtyRegion(m_highlightRect);
    }
    startAutoScroll();
}

void TavrinEditorTableView::dropEvent(QDropEvent* event)
{
    Qt::DropAction action = Qt::IgnoreAction;
    int row = -1;
    int column = -1;
    if (event->mimeData() != nullptr) {
        if (acceptsDrop(event->mimeData(), event->pos(), action, row, column)) {
            event->acceptProposedAction();
            if (model()->dropMimeData(event->mimeData(), action, row, column, QModelIndex())) {
                setFocus();
            }
        } else {
            event->ignore();
        }
    }
    m_isDragging = false;
    if (m_isHoverHighlight) {
        setDirtyRegion(m_highlightRect);
    }
}

void TavrinEditorTableView::startDrag(Qt::DropActions)
{
    QAbstractItemModel* shown = model();
    if (shown == nullptr || selectionModel() == nullptr) {
        return;
    }
    QModelIndexList indexes;
    for (int row = 0; row < shown->rowCount(); ++row) {
        for (int column = 0; column < shown->columnCount(); ++column) {
            const QModelIndex index = shown->index(row, column);
            if (selectionModel()->isSelected(index)) {
                indexes.append(index);
            }
        }
    }
    if (indexes.isEmpty()) {
        return;
    }
    QMimeData* data = shown->mimeData(indexes);
    if (data == nullptr) {
        return;
    }
    QDrag* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(dragPicture(data));
    drag->setHotSpot(QPoint(8, 8));
    (void)drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::CopyAction);
}

TavrinEditorTableViewZQ::TavrinEditorTableViewZQ(QWidget* parent) : TavrinEditorTableView(parent)
{
    setAutoFillBackground(false);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked);
}

void TavrinEditorTableViewZQ::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
}

void TavrinEditorTableViewZQ::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
}

void TavrinEditorTableViewZQ::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
}

QRect TavrinEditorTableViewZQ::dragHighlight(const QModelIndex& index) const
{
    return fullRow(index);
}

TavrinEditorTableHeaderView::TavrinEditorTableHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent), m_pressedSection(-1)
{
    setHighlightSections(false);
    setSectionsClickable(true);
    setSectionsMovable(true);
    setAutoScroll(true);
}

QSize TavrinEditorTableHeaderView::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    size.setHeight(lineHeight());
    return size;
}

bool TavrinEditorTableHeaderView::isSelectSection(int logicalIndex) const
{
    const auto* view = qobject_cast<const TavrinEditorTableView*>(parentWidget());
    return view != nullptr && logicalIndex >= 0 && logicalIndex == view->selectColumn();
}

void TavrinEditorTableHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const auto* view = qobject_cast<const TavrinEditorTableView*>(parentWidget());
    if (isSelectSection(logicalIndex)) {
        painter->save();
        drawCheckMark(painter, rect, view->isSelectedAll(), false);
        painter->restore();
        return;
    }
    const QVariant picture =
        model() != nullptr ? model()->headerData(logicalIndex, orientation(), Qt::BackgroundRole) : QVariant();
    const QPixmap pixmap = picture.type() == QVariant::Pixmap ? picture.value<QPixmap>() : QPixmap();
    painter->save();
    if (pixmap.isNull()) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
    } else {
        // The picture is no background brush: the section is drawn plain
        // and the picture on top.
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.rect = rect;
        option.section = logicalIndex;
        option.text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
        option.textAlignment = defaultAlignment();
        if (isEnabled()) {
            option.state |= QStyle::State_Enabled;
        }
        if (window()->isActiveWindow()) {
            option.state |= QStyle::State_Active;
        }
        const int visual = visualIndex(logicalIndex);
        option.position = count() == 1           ? QStyleOptionHeader::OnlyOneSection
                          : visual == 0          ? QStyleOptionHeader::Beginning
                          : visual == count() - 1 ? QStyleOptionHeader::End
                                                  : QStyleOptionHeader::Middle;
        style()->drawControl(QStyle::CE_Header, &option, painter, this);
    }
    painter->restore();
    drawFittedPicture(painter, rect, pixmap);
}

void TavrinEditorTableHeaderView::mousePressEvent(QMouseEvent* event)
{
    m_pressedSection = logicalIndexAt(event->pos());
    QHeaderView::mousePressEvent(event);
}

void TavrinEditorTableHeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    const int section = logicalIndexAt(event->pos());
    if (!isSelectSection(section)) {
        QHeaderView::mouseReleaseEvent(event);
        return;
    }
    // The click selects; the sort order stays as it was.
    const int sortSection = sortIndicatorSection();
    const Qt::SortOrder sortOrder = sortIndicatorOrder();
    const bool blocked = blockSignals(true);
    QHeaderView::mouseReleaseEvent(event);
    setSortIndicator(sortSection, sortOrder);
    blockSignals(blocked);
    if (section == m_pressedSection) {
        emit sectionClicked(section);
    }
    m_pressedSection = -1;
}

} // namespace TAVRIN
