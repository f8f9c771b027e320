/*
 * Builds one page of the input list from a single model shown by two stacked views: a full table,
 * and an overlay on top of it that keeps the first three columns in place while the rest scroll
 * sideways. The views share model and selection, and their scroll bars drive each other. Slots
 * pass the focus between them and keep the current cell from hiding behind the overlay. Consent
 * questions from the model and both views are relayed to the window. Sizes must be fitted before
 * titles and icons are placed, and the overlay's geometry follows the table's column widths.
 */
#include "InputList/TavrinEditorInputListPage.h"

#include <QHeaderView>
#include <QScrollBar>

#include <new>

#include "InputList/TavrinEditorInputListDCAModel.h"
#include "InputList/TavrinEditorInputListInputModel.h"
#include "InputList/TavrinEditorInputListOutputModel.h"
#include "InputList/TavrinEditorInputListTables.h"

namespace TAVRIN {

namespace {

// In these tables the third entry is the last section covered, inclusive when positive. Input
// Select runs from section 12 to the start of 15, where the +48V title begins. The counts passed
// in makeView, 4 and 1, must match the array lengths.
typedef TavrinEditorInputListChannelTableView::TitleRow TitleRow;

// A negative last section ends the label where that section starts.
const TitleRow kInputTitles[] = {{"+48V", 15, 15, 30, ColumnHa48V},
                                 {"HPF", 16, 16, 30, ColumnHpf},
                                 {"DCA", 17, 24, 15, ColumnDca},
                                 {"Input Select", 12, -15, 15, ColumnPatch}};
const TitleRow kOutputTitles[] = {{"OMNI OUT", 12, 27, 0, ColumnOmniOut}};

// Called twice per page with the same kind and model, so the overlay gets the same titles and
// channel id type as the table beneath it. Returns null when allocation fails.
TavrinEditorInputListTableView* makeView(TavrinEditorInputListPage::Kind kind, QAbstractItemModel* model,
                                         QWidget* parent)
{
    switch (kind) {
    case TavrinEditorInputListPage::KindInput:
        return new (std::nothrow)
            TavrinEditorInputListChannelTableView(model, parent, "CH_INPUT_ID", kInputTitles, 4, true);
    case TavrinEditorInputListPage::KindOutput:
        return new (std::nothrow)
            TavrinEditorInputListChannelTableView(model, parent, "CH_OUTPUT_ID", kOutputTitles, 1, true);
    default:
        return new (std::nothrow) TavrinEditorInputListChannelTableView(model, parent, "CH_DCA_ID", nullptr, 0, false);
    }
}

} // namespace

// The views have to exist before initPage, which connects them and gives up if one is missing. The
// slots test for null as well, so a page whose creation failed stays inert.
TavrinEditorInputListPage::TavrinEditorInputListPage(Kind kind, QWidget* parent)
    : QWidget(parent), m_model(nullptr), m_tableView(nullptr), m_overlayView(nullptr)
{
    (void)createTableView(kind);
    (void)initPage();
}

// Model and views take the page as parent, so Qt deletes them with it. A failure leaves the later
// members null, which is how initPage recognises it.
unsigned int TavrinEditorInputListPage::createTableView(Kind kind)
{
    switch (kind) {
    case KindInput:
        m_model = new (std::nothrow) TavrinEditorInputListInputModel(this);
        break;
    case KindOutput:
        m_model = new (std::nothrow) TavrinEditorInputListOutputModel(this);
        break;
    default:
        m_model = new (std::nothrow) TavrinEditorInputListDCAModel(this);
        break;
    }
    if (m_model == nullptr) {
        return 0x80000000u;
    }
    m_tableView = makeView(kind, m_model, this);
    if (m_tableView == nullptr) {
        return 0x80000000u;
    }
    m_overlayView = makeView(kind, m_model, this);
    return m_overlayView != nullptr ? 0 : 0x80000000u;
}

unsigned int TavrinEditorInputListPage::initPage()
{
    if (m_model == nullptr || m_tableView == nullptr || m_overlayView == nullptr) {
        return 0x80000000u;
    }
    // At this point the sizes are provisional; updateTableGeometry sets them again on each resize.
    m_tableView->setGeometry(rect());
    m_overlayView->setGeometry(rect().x() + frameWidth(), rect().y() + frameWidth(), widthOfColumn(0, 2),
                               height() - 17);
    // Sharing the selection makes a cell chosen in one view current in the other. Qt accepts this
    // only because both views show the same model.
    m_overlayView->setSelectionModel(m_tableView->selectionModel());
    // The overlay keeps columns 0 to 2, the same three that the width calculations and the focus
    // slots treat as its own.
    for (int column = 3; column < m_model->columnCount(); ++column) {
        m_overlayView->setColumnHidden(column, true);
    }
    m_overlayView->setStyleSheet(QStringLiteral("QTableView { border : 0px solid black; gridline-color: gray; "
                                                "selection-color: #3b99fc; selection-background-color: lightgray; "
                                                "font-size:12pt}"));
    m_overlayView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_overlayView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    (void)m_tableView->hideStIcons(true);
    m_tableView->show();
    m_overlayView->show();
    // The overlay has to stay on top, or the table's own first columns would show through as they
    // scroll away.
    m_tableView->stackUnder(m_overlayView);
    connect(m_overlayView, &TavrinEditorInputListTableView::finishedActionCell, this,
            &TavrinEditorInputListPage::scrollTableView);
    // Qt runs slots in connection order, so after an action in the table the cell is scrolled into
    // view first, and changeCurrentTable, connected further down, moves the focus afterwards.
    connect(m_tableView, &TavrinEditorInputListTableView::finishedActionCell, this,
            &TavrinEditorInputListPage::scrollTableView);
    // The bars are linked both ways. This does not loop, because setValue emits valueChanged only
    // when the value really changes.
    connect(m_tableView->verticalScrollBar(), &QScrollBar::valueChanged, m_overlayView->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(m_tableView->horizontalScrollBar(), &QScrollBar::valueChanged, m_overlayView->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(m_overlayView->verticalScrollBar(), &QScrollBar::valueChanged, m_tableView->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(m_overlayView->horizontalScrollBar(), &QScrollBar::valueChanged, m_tableView->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(m_overlayView, &TavrinEditorInputListTableView::cursorWillMoveToHiddenIndex, this,
            &TavrinEditorInputListPage::moveCursorToHiddenIndex);
    connect(m_tableView, &TavrinEditorInputListTableView::finishedActionCell, this,
            &TavrinEditorInputListPage::changeCurrentTable);
    // The question carries its answer back in a bool reference, so the receiver must run before
    // the emit returns. A direct connection guarantees that; a queued one would deliver it too
    // late.
    connect(m_model, &TavrinEditorInputListModel::dataWillBeChanged, this,
            &TavrinEditorInputListPage::dataWillBeChanged, Qt::DirectConnection);
    connect(m_tableView, &TavrinEditorInputListTableView::dataWillBeChanged, this,
            &TavrinEditorInputListPage::dataWillBeChanged, Qt::DirectConnection);
    // The overlay's own requests reach the window too: its cells are the
    // same cells, and a question nobody hears is a change refused.
    connect(m_overlayView, &TavrinEditorInputListTableView::dataWillBeChanged, this,
            &TavrinEditorInputListPage::dataWillBeChanged, Qt::DirectConnection);
    connect(m_tableView, &TavrinEditorInputListTableView::toolBarActionStateChanged, this,
            &TavrinEditorInputListPage::toolBarActionStateChanged);
    connect(m_overlayView, &TavrinEditorInputListTableView::toolBarActionStateChanged, this,
            &TavrinEditorInputListPage::toolBarActionStateChanged);
    return 0;
}

// Both views get the same actions, since either of them can hold the focus.
unsigned int TavrinEditorInputListPage::setActions(InputList::Actions& actions)
{
    if (m_tableView != nullptr) {
        (void)m_tableView->setActions(actions);
    }
    if (m_overlayView != nullptr) {
        (void)m_overlayView->setActions(actions);
    }
    return 0;
}

// Sent to the table view alone, which shares its selection model with the overlay. Copy, paste and
// channel selection below follow the same pattern.
unsigned int TavrinEditorInputListPage::setDefaultData()
{
    if (m_tableView != nullptr) {
        m_tableView->setDefaultData();
    }
    return 0;
}

unsigned int TavrinEditorInputListPage::copyData()
{
    if (m_tableView != nullptr) {
        m_tableView->copyData();
    }
    return 0;
}

unsigned int TavrinEditorInputListPage::pasteData()
{
    if (m_tableView != nullptr) {
        m_tableView->pasteData();
    }
    return 0;
}

unsigned int TavrinEditorInputListPage::selectCh()
{
    if (m_tableView != nullptr) {
        m_tableView->selectCh();
    }
    return 0;
}

// Without a table view this returns the failure code and leaves the caller's state untouched.
unsigned int TavrinEditorInputListPage::getToolBarActionState(InputList::ToolBarActionState& state)
{
    return m_tableView != nullptr ? m_tableView->getToolBarActionState(state) : 0x80000000u;
}

QString TavrinEditorInputListPage::chIdType() const
{
    return m_tableView != nullptr ? m_tableView->chIdType() : QString();
}

unsigned int TavrinEditorInputListPage::updateCellSize()
{
    if (m_tableView == nullptr || m_overlayView == nullptr) {
        return 0x80000000u;
    }
    // Fitting the columns is the horizontal header's fit to contents: once
    // per view is enough, a second pass finds the same sizes.
    m_overlayView->resizeRowsToContents();
    m_overlayView->resizeColumnsToContents();
    m_tableView->resizeRowsToContents();
    m_tableView->resizeColumnsToContents();
    // Titles and icons are placed after the fitting because their positions depend on the final
    // section sizes.
    updateTitleHeaderPosition();
    updateStIconPosition();
    return 0;
}

int TavrinEditorInputListPage::frameWidth() const
{
    // The static value is shared by all pages: a page without a table view reports the width last
    // read from another one, or 0 if there was none.
    static int s_frameWidth = 0;
    if (m_tableView != nullptr) {
        s_frameWidth = m_tableView->frameWidth();
    }
    return s_frameWidth;
}

// Adds up columns first to last inclusive, with the frame's line width once per column: widths of
// 40, 30 and 80 with a line of 1 give 153. A last of -1 passes the guard, but the loop does not
// run, so the result is 0.
int TavrinEditorInputListPage::widthOfColumn(int first, int last) const
{
    if ((last > 0 && last < first) || m_tableView == nullptr) {
        return 0;
    }
    int width = 0;
    for (int column = first; column <= last; ++column) {
        width += m_tableView->columnWidth(column) + m_tableView->lineWidth();
    }
    return width;
}

void TavrinEditorInputListPage::updateParams()
{
    if (m_tableView != nullptr) {
        m_tableView->updateParams();
    }
}

void TavrinEditorInputListPage::moveCursorToHiddenIndex(const QModelIndex& hideIndex)
{
    // Only the overlay has hidden columns, so a call from any other sender is ignored.
    if (!hideIndex.isValid() || sender() != m_overlayView || m_tableView == nullptr) {
        return;
    }
    m_tableView->setFocus();
    // x is the right edge of the columns before the hidden one; for column 3 that is the overlay's
    // right edge. For column 0 it is 0, and the cursor stays although the focus has already moved.
    const int x = widthOfColumn(0, hideIndex.column() - 1);
    if (x <= 0) {
        return;
    }
    // Asks the table which column currently shows at that edge, so the cursor lands on the cell
    // next to the overlay even when the table is scrolled, not on a column hidden beneath it.
    const int column = m_tableView->indexAt(QPoint(x, 0)).column();
    (void)m_tableView->selectAsCurrentIndex(m_model->index(hideIndex.row(), column));
}

void TavrinEditorInputListPage::changeCurrentTable()
{
    // Columns 0 to 2 of the table lie under the overlay, so once the cursor reaches them the
    // keyboard focus goes to the view the user actually sees.
    if (sender() == m_tableView && m_tableView->currentIndex().column() <= 2 && m_overlayView != nullptr) {
        m_overlayView->setFocus();
    }
}

void TavrinEditorInputListPage::scrollTableView()
{
    if (sender() == m_tableView && m_overlayView != nullptr) {
        const QModelIndex current = m_tableView->currentIndex();
        const QPoint p = m_tableView->visualRect(current).topLeft();
        const QModelIndex under = m_overlayView->indexAt(p);
        // The table considers a cell visible even when the overlay covers it. If the overlay has a
        // cell at the current cell's corner while the current column is beyond 2, the cell is at
        // least partly hidden.
        if (under.isValid() && under.column() <= 2 && current.column() > 2) {
            QScrollBar* bar = m_tableView->horizontalScrollBar();
            // Scrolls back by the covered width in pixels: with an overlay of 150 and the cell
            // starting at 110, the value drops by 40 and the cell moves out to the overlay's edge.
            bar->setValue(bar->value() - (widthOfColumn(0, 2) - p.x()));
        } else {
            m_tableView->scrollTo(current, QAbstractItemView::EnsureVisible);
        }
    }
    if (sender() == m_overlayView && m_overlayView != nullptr) {
        m_overlayView->scrollTo(m_overlayView->currentIndex(), QAbstractItemView::EnsureVisible);
    }
}

int TavrinEditorInputListPage::heightOfRows(int first, int last) const
{
    if ((last > 0 && last < first) || m_tableView == nullptr) {
        return 0;
    }
    int height = 0;
    for (int row = first; row <= last; ++row) {
        height += m_tableView->rowHeight(row);
    }
    return height;
}

int TavrinEditorInputListPage::scrollBarHeight() const
{
    // Measured once and then kept for all pages; it stays 0 until a table has been laid out with a
    // viewport smaller than itself.
    static int s_height = 0;
    if (s_height == 0 && m_tableView != nullptr) {
        const int table = m_tableView->height();
        const int viewport = m_tableView->viewport()->height();
        if (viewport > 0 && viewport < table) {
            // What the viewport and the header leave over: a table of 400 with a viewport of 355
            // and a header of 28 gives 17. The frame is part of that remainder.
            s_height = qMax(0, table - viewport - m_tableView->horizontalHeader()->height());
        }
    }
    return s_height;
}

void TavrinEditorInputListPage::updateTableGeometry()
{
    if (m_tableView == nullptr || m_overlayView == nullptr) {
        return;
    }
    m_tableView->resize(width(), height());
    // The overlay ends above the table's horizontal scroll bar, so the bar stays reachable along
    // its full width.
    m_overlayView->resize(widthOfColumn(0, 2), height() - scrollBarHeight());
    // At the bottom the two views may end a row apart: bring them back into line.
    const int last = m_overlayView->rowCount() - 1;
    // The last row is compared through a column that each view really shows: 2 in the overlay, 4
    // in the table. With no rows both rectangles are empty and the positions are equal.
    const int a = m_overlayView->visualRect(m_model->index(last, 2)).y();
    const int b = m_tableView->visualRect(m_model->index(last, 4)).y();
    QScrollBar* bar = m_tableView->verticalScrollBar();
    if (a != b && bar->value() == bar->maximum()) {
        // Going to the top first forces a real move, so both views work out their bottom position
        // anew.
        m_overlayView->scrollToTop();
        m_tableView->scrollToTop();
        m_overlayView->scrollToBottom();
        m_tableView->scrollToBottom();
    }
}

void TavrinEditorInputListPage::updateTitleHeaderPosition()
{
    if (m_overlayView != nullptr) {
        (void)m_overlayView->updateTitleHeaderPosition();
    }
    if (m_tableView != nullptr) {
        (void)m_tableView->updateTitleHeaderPosition();
    }
}

void TavrinEditorInputListPage::updateStIconPosition()
{
    if (m_tableView != nullptr) {
        (void)m_tableView->updateStIconPosition();
    }
    if (m_overlayView != nullptr) {
        (void)m_overlayView->updateStIconPosition();
    }
}

void TavrinEditorInputListPage::resizeEvent(QResizeEvent* event)
{
    // The base class goes first; the page already has its new size here, and updateTableGeometry
    // reads it through width and height.
    QWidget::resizeEvent(event);
    updateTableGeometry();
}

} // namespace TAVRIN
