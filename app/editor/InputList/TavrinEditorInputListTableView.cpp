/*
 * Runs a table whose selecting, editing and ticking are decided here, with Qt's own selection mode
 * switched off. A key or click becomes a CellAction with a select, an edit and a check part;
 * actCell carries them out in that order, remembers the action for the next decision and announces
 * the tool bar state. Copy, paste and default read the selection back, classify it as whole table,
 * columns, channels or cells, and run the handler for that class. The range anchor lives on the
 * selection model, so views sharing that model share the anchor. Delegates, actions and title
 * labels are set up by separate init calls after construction.
 */
#include "InputList/TavrinEditorInputListTableView.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <functional>
#include <typeinfo>

#include <new>

#include "InputList/TavrinEditorInputListDelegates.h"
#include "InputList/TavrinEditorInputListTableParts.h"

namespace TAVRIN {

namespace {

// Dynamic property of the selection model that holds the fixed end of a range selection.
const char* const kAnchorProperty = "inputListAnchor";

// Channels of these categories are handled as pairs that cannot be split. When several lines are
// pasted, an odd id after the first line is skipped for single cells and gets the LineFixedStereo
// scope for whole channels.
bool isFixedStereoCategory(int category)
{
    return category == TavrinChInfo::CHCAT_ST_IN || category == TavrinChInfo::CHCAT_FX_RTN ||
           category == TavrinChInfo::CHCAT_AUX_EXT || category == TavrinChInfo::CHCAT_STEREO;
}

// Pairs of these categories can be linked or not, so chPaste asks m_linkControl for the present
// link and does not go by the category alone.
bool isLinkableCategory(int category)
{
    return category == TavrinChInfo::CHCAT_INPUT || category == TavrinChInfo::CHCAT_INPUT_EXT ||
           category == TavrinChInfo::CHCAT_AUX || category == TavrinChInfo::CHCAT_MATRIX;
}

// A delegate whose size hint of a cell is the cell's size hint role when
// it has one: Qt's styled delegate and ours, none of which sizes a cell
// itself.
bool sizesByRole(const QAbstractItemDelegate* delegate)
{
    if (delegate == nullptr) {
        return false;
    }
    // typeid matches the exact class, so a class derived from one of these does not count and its
    // cells go through Qt's own fit. A delegate that works out a size of its own must not be added
    // here, or fitByRole would ignore that size.
    const std::type_info& type = typeid(*delegate);
    return type == typeid(QStyledItemDelegate) || type == typeid(TavrinEditorInputListCellDelegate) ||
           type == typeid(TavrinEditorInputListNameEditorDelegate) ||
           type == typeid(TavrinEditorInputListChIdIndicator) || type == typeid(TavrinEditorInputListIconMenuDelegate);
}

// Whether the table view's fit of a row or a column takes every shown cell
// into account: the header along the cells has one section per cell, and
// neither header's precision (0 the shown part only, -1 everything) stops
// it short.
bool fitsAllCells(const QHeaderView* along, const QHeaderView* across, int count)
{
    // With Qt's default precision of 1000, a count of 72 passes and 1001 does not. A precision of
    // -1 passes for every count.
    for (const QHeaderView* header : {along, across}) {
        const int precision = header->resizeContentsPrecision();
        if (precision == 0 || (precision > 0 && count > precision)) {
            return false;
        }
    }
    return along->count() == count;
}

// The returned data belongs to the clipboard: callers must not delete it or keep it after the
// clipboard can have changed. It is null when there is no clipboard.
const QMimeData* clipboardData()
{
    QClipboard* clipboard = QApplication::clipboard();
    return clipboard != nullptr ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
}

QString clipboardText(const QByteArray& bytes)
{
    // Everything from the first zero byte on is dropped, so A, B, 0, C gives AB. Without a zero
    // byte the whole array is decoded.
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}

// Takes over data on both paths: the clipboard owns it after setMimeData, and without a clipboard
// it is deleted here. Callers must not touch it afterwards.
unsigned int toClipboard(QMimeData* data)
{
    QClipboard* clipboard = QApplication::clipboard();
    if (clipboard == nullptr) {
        delete data;
        return 0x80000000u;
    }
    clipboard->setMimeData(data, QClipboard::Clipboard);
    return 0;
}

// One line per cell in list order. An empty cell keeps its line, so A, nothing, C becomes three
// lines and a later paste stays aligned by row. The final chop removes the separator after the
// last cell and does nothing on an empty buffer.
QByteArray joinedTexts(const QList<QModelIndex>& cells)
{
    QByteArray buffer;
    for (const QModelIndex& cell : cells) {
        buffer += cell.data(Qt::DisplayRole).toString().toUtf8() + '\n';
    }
    buffer.chop(1);
    return buffer;
}

} // namespace

TavrinEditorInputListTableView::TavrinEditorInputListTableView(QAbstractItemModel* model, QWidget* parent)
    : QTableView(parent),
      m_header(nullptr),
      m_chLabel(nullptr),
      m_colorLabel(nullptr),
      m_iconLabel(nullptr),
      m_nameLabel(nullptr),
      m_vScrollBar(parent),
      m_hScrollBar(parent),
      m_menu(nullptr),
      m_chIdIndicator(nullptr),
      m_iconDelegate(nullptr),
      m_nameDelegate(nullptr)
{
    // Registered under its full name so that a queued connection can copy the state carried by the
    // signal.
    qRegisterMetaType<TAVRIN::InputList::ToolBarActionState>("TAVRIN::InputList::ToolBarActionState");
    // Our header and scroll bars before the sheet and the model: the
    // default ones would be restyled and take the model only to be
    // replaced.
    (void)initHeader();
    (void)initScrollBar();
    // The plain cells through our delegate, which draws a line of text
    // without laying it out again for every step of the style.
    QAbstractItemDelegate* plain = itemDelegate();
    TavrinEditorInputListCellDelegate* cells = new (std::nothrow) TavrinEditorInputListCellDelegate(this);
    // setItemDelegate does not take ownership and does not delete the old delegate, so that is
    // done here, after the replacement is in place. If the allocation failed, the default delegate
    // simply stays.
    if (cells != nullptr) {
        setItemDelegate(cells);
        delete plain;
    }
    setModel(model);
    // The sheet after the model: the headers then take their sections
    // through the plain style, and the restyle lays them out once.
    setStyleSheet(QStringLiteral("QTableView { border : 1px solid black; gridline-color: gray; selection-color: "
                                 "#3b99fc; selection-background-color: lightgray; }"));
    // Tells Qt that painting covers the whole area, so it does not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    setAutoScroll(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Keeps Qt from changing the selection on clicks and keys. It does not block writes to the
    // selection model itself, which is how actSelectAction selects.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked);
    // Tab is taken in event() and moves down a row instead.
    setTabKeyNavigation(false);
    setFocusPolicy(Qt::ClickFocus);
}

TavrinEditorInputListTableView::~TavrinEditorInputListTableView() = default;

// Null when no model is set or it is of another class. The small accessors of this view then
// answer with -1, ColumnNone, an empty value or a channel built from -1, so callers need no null
// check of their own.
TavrinEditorInputListModel* TavrinEditorInputListTableView::listModel() const
{
    return qobject_cast<TavrinEditorInputListModel*>(model());
}

int TavrinEditorInputListTableView::columnCount() const
{
    return listModel() != nullptr ? listModel()->columnCount() : -1;
}

int TavrinEditorInputListTableView::rowCount() const
{
    return listModel() != nullptr ? listModel()->rowCount() : -1;
}

ColumnType TavrinEditorInputListTableView::columnType(int column) const
{
    return listModel() != nullptr ? listModel()->columnType(column) : ColumnNone;
}

// Has to run before initContextMenu and initTitleHeader, because both attach to whichever
// horizontal header is installed at that moment.
unsigned int TavrinEditorInputListTableView::initHeader()
{
    m_header = new (std::nothrow) TavrinEditorInputListTableHeader(Qt::Horizontal, this);
    if (m_header == nullptr) {
        return kFailure;
    }
    m_header->setPalette(QPalette(Qt::lightGray));
    setHorizontalHeader(m_header);
    verticalHeader()->hide();
    return 0;
}

unsigned int TavrinEditorInputListTableView::initScrollBar()
{
    // The scroll bars are members, not heap objects. They are destroyed before the QTableView base
    // and leave their parent's child list in doing so, which keeps the base from deleting them a
    // second time.
    setVerticalScrollBar(&m_vScrollBar);
    // Vertical scroll values count rows and horizontal ones count pixels; code that sets either
    // bar has to use the matching unit.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBar(&m_hScrollBar);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return 0;
}

// Ties the delegates to fixed column numbers: 0 for the channel id, 1 for the icon, 2 for the
// name. If one allocation fails, the delegates set before it stay in use.
unsigned int TavrinEditorInputListTableView::initDelegate()
{
    m_chIdIndicator = new (std::nothrow) TavrinEditorInputListChIdIndicator(this);
    if (m_chIdIndicator == nullptr) {
        return kFailure;
    }
    setItemDelegateForColumn(0, m_chIdIndicator);
    m_iconDelegate = new (std::nothrow) TavrinEditorInputListIconMenuDelegate(this);
    if (m_iconDelegate == nullptr) {
        return kFailure;
    }
    setItemDelegateForColumn(1, m_iconDelegate);
    m_nameDelegate = new (std::nothrow) TavrinEditorInputListNameEditorDelegate(this);
    if (m_nameDelegate == nullptr) {
        return kFailure;
    }
    setItemDelegateForColumn(2, m_nameDelegate);
    // A key that closes the name editor takes the same route as Tab pressed on the table, so the
    // cursor moves on to the next row in both cases.
    connect(m_nameDelegate, &TavrinEditorInputListNameEditorDelegate::closeEditorBy, this,
            &TavrinEditorInputListTableView::actCellActionForTab);
    return 0;
}

// All seven actions must be present, otherwise nothing is stored. Call it once per view, since
// initContextMenu creates a menu and makes its connections on each call.
unsigned int TavrinEditorInputListTableView::setActions(InputList::Actions& actions)
{
    if (actions.copy == nullptr || actions.paste == nullptr || actions.setDefault == nullptr ||
        actions.confirmation == nullptr || actions.selectChannel == nullptr || actions.stLinkPrev == nullptr ||
        actions.stLinkNext == nullptr) {
        return kFailure;
    }
    m_actions = actions;
    return initContextMenu();
}

unsigned int TavrinEditorInputListTableView::initContextMenu()
{
    m_menu = new (std::nothrow) QMenu(this);
    if (m_menu == nullptr || m_actions.copy == nullptr || m_actions.paste == nullptr ||
        m_actions.setDefault == nullptr || m_actions.selectChannel == nullptr || m_actions.stLinkPrev == nullptr ||
        m_actions.stLinkNext == nullptr) {
        return kFailure;
    }
    m_menu->addAction(m_actions.copy);
    m_menu->addAction(m_actions.paste);
    m_menu->addAction(m_actions.setDefault);
    m_menu->addAction(m_actions.selectChannel);
    m_menu->addAction(m_actions.stLinkPrev);
    m_menu->addAction(m_actions.stLinkNext);
    // The table, its header and the title labels all report a context menu request to the same
    // slot, so the sender tells them apart.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &TavrinEditorInputListTableView::onCustomMenuRequested);
    if (horizontalHeader() != nullptr) {
        connect(horizontalHeader(), &QWidget::customContextMenuRequested, this,
                &TavrinEditorInputListTableView::onCustomMenuRequested);
    }
    // The stereo link actions are shared by every table: the window runs
    // them on the table in front only (setStLinkFrom), once per trigger.
    return 0;
}

unsigned int TavrinEditorInputListTableView::initTitleHeader()
{
    QHeaderView* header = horizontalHeader();
    if (header == nullptr) {
        return kFailure;
    }
    // Gives the left edge of the first section and the right edge of the last. If section 3 starts
    // at 100 and sections 3 to 11 are 20 wide each, the result is 100 and 280.
    auto span = [header](int first, int last) {
        return qMakePair(header->sectionPosition(first), header->sectionPosition(last) + header->sectionSize(last));
    };
    const auto ch = span(0, 0);
    const auto name = span(2, 2);
    const auto icon = span(1, 1);
    const auto colour = span(3, 11);
    m_chLabel = createTitleLabel(ch.first, ch.second, QStringLiteral("CH"), 30);
    m_nameLabel = createTitleLabel(name.first, name.second, QStringLiteral("NAME"), 30);
    m_iconLabel = createTitleLabel(icon.first, icon.second, QStringLiteral("ICON"), 30);
    // The colour label is half as high as the others, which leaves the nine sections beneath it
    // visible in the lower half of the header.
    m_colorLabel = createTitleLabel(colour.first, colour.second, QStringLiteral("Color"), 15);
    return 0;
}

TavrinEditorInputListTableLabel* TavrinEditorInputListTableView::createTitleLabel(int start, int end,
                                                                                   const QString& text,
                                                                                   int drawHeight)
{
    if (horizontalHeader() == nullptr || start < 0 || end < 0 || end < start) {
        return nullptr;
    }
    // A child of the header's viewport, so it lies over the sections it covers and is cut off at
    // the header's edge.
    TavrinEditorInputListTableLabel* label =
        new (std::nothrow) TavrinEditorInputListTableLabel(horizontalHeader()->viewport());
    if (label == nullptr) {
        return nullptr;
    }
    // The height has to be 30 before the geometry is worked out: updateTitleHeaderGeometry
    // compares it with the draw height to tell a full label (30) from a half one (15).
    label->resize(label->width(), 30);
    (void)label->setDrawHeight(drawHeight);
    (void)label->setText(text);
    (void)updateTitleHeaderGeometry(start, end, label);
    (void)label->setFont(fontOnTable(TitleFont, columnAt(label->x())));
    label->show();
    // Lifts the label above whatever else is a child of the header viewport.
    label->raise();
    connect(label, &TavrinEditorInputListTableLabel::columnsIsSelected, this,
            &TavrinEditorInputListTableView::onClickTitleLabel);
    connect(label, &QWidget::customContextMenuRequested, this, &TavrinEditorInputListTableView::onCustomMenuRequested);
    return label;
}

unsigned int TavrinEditorInputListTableView::updateTitleHeaderGeometry(int start, int end,
                                                                       TavrinEditorInputListTableLabel* label)
{
    if (label == nullptr || horizontalHeader() == nullptr || start < 0 || end < 0 || end < start) {
        return kFailure;
    }
    const int h = horizontalHeader()->sizeHint().height();
    // Must be read before the height changes below. With a header height of 40, a label of 30
    // drawn at 30 becomes 40 drawn at 40, and one drawn at 15 becomes 40 drawn at 20. The next
    // call finds equal or unequal values again, so each label keeps its kind.
    const bool full = label->drawHeight() == label->height();
    (void)label->setDrawHeight(full ? h : h / 2);
    // columnViewportPosition(0) brings in the scroll offset: with the table scrolled 50 pixels
    // sideways it is -50, and a label starting at 100 lands at x 50.
    label->setGeometry(columnViewportPosition(0) + start, horizontalHeader()->viewport()->y(), end - start, h);
    return 0;
}

// Places the labels again after scrolling or a change of column widths. The column ranges repeat
// those of initTitleHeader and must change together with them. A label that was not created is
// null and is passed over.
unsigned int TavrinEditorInputListTableView::updateTitleHeaderPosition()
{
    QHeaderView* header = horizontalHeader();
    if (header == nullptr) {
        return kFailure;
    }
    auto place = [this, header](int first, int last, TavrinEditorInputListTableLabel* label) {
        (void)updateTitleHeaderGeometry(header->sectionPosition(first),
                                        header->sectionPosition(last) + header->sectionSize(last), label);
    };
    place(0, 0, m_chLabel);
    place(2, 2, m_nameLabel);
    place(1, 1, m_iconLabel);
    place(3, 11, m_colorLabel);
    return 0;
}

// Looks the label up by column type, not number, so any column of the colour type hides the one
// colour label. A type without a label changes nothing and still returns 0.
unsigned int TavrinEditorInputListTableView::hideTitleHeader(int column)
{
    TavrinEditorInputListTableLabel* label = nullptr;
    switch (columnType(column)) {
    case ColumnChId:
        label = m_chLabel;
        break;
    case ColumnIcon:
        label = m_iconLabel;
        break;
    case ColumnName:
        label = m_nameLabel;
        break;
    case ColumnColor:
        label = m_colorLabel;
        break;
    default:
        break;
    }
    if (label != nullptr) {
        label->hide();
    }
    return 0;
}

// The index serves only as a guard: an invalid one leaves both actions as they are. Which row it
// names has no influence.
unsigned int TavrinEditorInputListTableView::setStLinkActState(const QModelIndex& index, bool visible)
{
    if (!index.isValid()) {
        return kFailure;
    }
    if (m_actions.stLinkPrev != nullptr && m_actions.stLinkNext != nullptr) {
        m_actions.stLinkPrev->setVisible(visible);
        m_actions.stLinkNext->setVisible(visible);
    }
    return 0;
}

// Needs no index, and treats the actions one at a time so that a missing one does not keep the
// other on show.
unsigned int TavrinEditorInputListTableView::hideStLinkMenu()
{
    if (m_actions.stLinkPrev != nullptr) {
        m_actions.stLinkPrev->setVisible(false);
    }
    if (m_actions.stLinkNext != nullptr) {
        m_actions.stLinkNext->setVisible(false);
    }
    return 0;
}

// A later updateStLinkIcon on a visible table calls show on the marks and so ends the hiding.
// Returns kFailure for a view that has no marks.
unsigned int TavrinEditorInputListTableView::hideStIcons(bool hide)
{
    if (m_stLinkIcons.isEmpty()) {
        return kFailure;
    }
    for (TavrinEditorInputListStLinkIcon* icon : m_stLinkIcons) {
        if (icon == nullptr) {
            return kFailure;
        }
        icon->setHidden(hide);
    }
    return 0;
}

unsigned int TavrinEditorInputListTableView::updateStIconPosition()
{
    if (m_stLinkIcons.isEmpty()) {
        return kFailure;
    }
    for (TavrinEditorInputListStLinkIcon* icon : m_stLinkIcons) {
        if (icon != nullptr) {
            // The row's top plus the row height is its lower edge, and half the mark's height
            // above that centres the mark on the border. A row at 60 with height 24 and a mark 31
            // high gives 60 + 24 - 15 = 69. rowHeight(0) stands for every row, so the rows are
            // taken to be equally high.
            icon->move(columnViewportPosition(0) + 1,
                       rowViewportPosition(icon->row()) + rowHeight(0) - icon->height() / 2);
        }
    }
    return 0;
}

bool TavrinEditorInputListTableView::stIconsOnTop() const
{
    // Raising the icons one by one in list order leaves them on top in that
    // order; before the viewport exists on screen that is all it does.
    const QObjectList& stack = viewport()->children();
    const int n = m_stLinkIcons.size();
    if (viewport()->testAttribute(Qt::WA_WState_Created) || stack.size() < n) {
        return false;
    }
    for (int i = 0; i < n; ++i) {
        // The last child is the topmost. With five children and three marks, places 2, 3 and 4
        // must hold marks 0, 1 and 2.
        if (m_stLinkIcons.at(i) == nullptr || stack.at(stack.size() - n + i) != m_stLinkIcons.at(i)) {
            return false;
        }
    }
    return true;
}

void TavrinEditorInputListTableView::updateStLinkIcon()
{
    // Taken once before the loop, because raise() inside it reorders the very list this looks at.
    const bool onTop = stIconsOnTop();
    for (TavrinEditorInputListStLinkIcon* icon : m_stLinkIcons) {
        if (icon == nullptr) {
            continue;
        }
        // A fixed pair keeps the state it was given. Any other mark counts as linked only if the
        // left channel has a partner, that partner is the mark's right channel, and the link is
        // on. The lookup must come first, as it fills pair for the comparison.
        if (icon->IconState() != TavrinEditorInputListStLinkIcon::StateFixed) {
            TavrinChInfo pair;
            const bool linked = m_linkControl.getStereoLinkPair(icon->LCh(), pair) == 0 && pair == icon->RCh() &&
                                m_linkControl.isStereoLink(icon->LCh());
            (void)icon->setIconState(linked ? TavrinEditorInputListStLinkIcon::StateLinked
                                            : TavrinEditorInputListStLinkIcon::StateUnlinked);
        }
        // Unseen, an icon not hidden shows with the view: showing it now
        // would only polish it early.
        if (isVisible()) {
            icon->show();
        }
        if (!onTop) {
            icon->raise();
        }
    }
    (void)updateStIconPosition();
}

// Sets the check marks of the two link actions for one channel. A channel that may not be linked
// is refused and the check marks stay as they were.
unsigned int TavrinEditorInputListTableView::updateStereoLinkActCheckState(const TavrinChInfo& ch)
{
    if (!m_linkControl.isStereoLinkPermitted(ch) || m_actions.stLinkPrev == nullptr ||
        m_actions.stLinkNext == nullptr) {
        return kFailure;
    }
    TavrinChInfo pair;
    (void)m_linkControl.getStereoLinkPair(ch, pair);
    if (m_linkControl.isStereoLink(ch)) {
        // For channel 5 linked with 6, 5 is below 6, so the action for the next channel is checked
        // and the other cleared. Seen from channel 6 it is the other way round.
        const bool below = ch.getId() < pair.getId();
        m_actions.stLinkNext->setChecked(below);
        m_actions.stLinkPrev->setChecked(!below);
    } else {
        m_actions.stLinkNext->setChecked(false);
        m_actions.stLinkPrev->setChecked(false);
    }
    return 0;
}

unsigned int TavrinEditorInputListTableView::setStLinkFrom(QAction* action, bool checked)
{
    if (!isVisible() || action == nullptr) {
        return kFailure;
    }
    QList<QModelIndex> channels;
    // A selected channel shows up as a selected cell in column 0. Anything but exactly one such
    // cell is refused, because the neighbour to link with would not be clear.
    for (const QModelIndex& cell : selectedCells()) {
        if (cell.column() == 0) {
            channels << cell;
        }
    }
    if (channels.size() != 1) {
        return kFailure;
    }
    const int row = channels.first().row();
    const TavrinChInfo ch = chInfo(row, 0);
    // Checking links with the row above or below, depending on which action was run. Unchecking
    // breaks the channel's link, whichever of the two actions it came from.
    if (checked) {
        if (action == m_actions.stLinkPrev) {
            (void)m_linkControl.makeStereoLink(ch, chInfo(row - 1, 0));
        } else if (action == m_actions.stLinkNext) {
            (void)m_linkControl.makeStereoLink(ch, chInfo(row + 1, 0));
        }
    } else {
        (void)m_linkControl.breakStereoLink(ch);
    }
    // The results above are ignored because marks and check marks are read back from m_linkControl
    // here: they show what is linked now, not what was asked for.
    updateStLinkIcon();
    (void)updateStereoLinkActCheckState(ch);
    return 0;
}

TavrinChInfo TavrinEditorInputListTableView::chInfo(const QModelIndex& index) const
{
    return listModel() != nullptr ? listModel()->chInfo(index) : TavrinChInfo(-1, -1, false);
}

TavrinChInfo TavrinEditorInputListTableView::chInfo(int row, int column) const
{
    return listModel() != nullptr ? listModel()->chInfo(listModel()->index(row, column)) : TavrinChInfo(-1, -1, false);
}

int TavrinEditorInputListTableView::chRow(const QString& text) const
{
    return listModel() != nullptr ? listModel()->chIndexRow(text) : -1;
}

int TavrinEditorInputListTableView::cellWidth(int column) const
{
    return listModel() != nullptr ? TavrinEditorInputListModel::contentsSize(columnType(column)).width() : 0;
}

// The column matters for title and contents fonts; the circle font is the same everywhere. Both
// contents types give the same font.
QFont TavrinEditorInputListTableView::fontOnTable(FontType type, int column) const
{
    if (listModel() == nullptr) {
        return QFont();
    }
    switch (type) {
    case TitleFont:
        return TavrinEditorInputListModel::headerTitleFont(columnType(column));
    case ContentsFont:
    case ContentsFont2:
        return TavrinEditorInputListModel::contentsFont(columnType(column));
    case CircleFont:
        return TavrinEditorInputListModel::circleFont();
    default:
        return QFont();
    }
}

QString TavrinEditorInputListTableView::checkCircle(bool checked) const
{
    return listModel() != nullptr ? TavrinEditorInputListModel::checkCircle(checked) : QString();
}

// Both ends are included; nothing happens if first is greater than last.
void TavrinEditorInputListTableView::setContinuosColumnWidth(int first, int last, int width)
{
    for (int column = first; column <= last; ++column) {
        setColumnWidth(column, width);
    }
}

// True for an empty list, as no cell speaks against it, so a caller that needs at least one cell
// has to check that itself.
bool TavrinEditorInputListTableView::isChCategoryIndexList(const QList<QModelIndex>& cells, int category) const
{
    for (const QModelIndex& cell : cells) {
        if (chInfo(cell).getCategory() != category) {
            return false;
        }
    }
    return true;
}

// False for an empty list, unlike isChCategoryIndexList.
bool TavrinEditorInputListTableView::hasChCategory(const QList<QModelIndex>& cells, int category) const
{
    for (const QModelIndex& cell : cells) {
        if (chInfo(cell).getCategory() == category) {
            return true;
        }
    }
    return false;
}

// Selection ---------------------------------------------------------------

QModelIndex TavrinEditorInputListTableView::anchor() const
{
    const QItemSelectionModel* selection = selectionModel();
    if (selection == nullptr) {
        return QModelIndex();
    }
    // Kept as a persistent index: it follows its cell when rows are inserted above and becomes
    // invalid when the row is removed. A property that was not set yet also reads as an invalid
    // index.
    return selection->property(kAnchorProperty).value<QPersistentModelIndex>();
}

void TavrinEditorInputListTableView::setAnchor(const QModelIndex& index)
{
    if (selectionModel() != nullptr) {
        selectionModel()->setProperty(kAnchorProperty, QVariant::fromValue(QPersistentModelIndex(index)));
    }
}

// Lists each selected column type once, in the order the selection yields them. Several columns of
// one type, such as the colour ones, give a single entry.
unsigned int TavrinEditorInputListTableView::getSelectedParams(QList<ColumnType>& params) const
{
    for (const QModelIndex& cell : selectedCells()) {
        const ColumnType type = columnType(cell.column());
        if (!params.contains(type)) {
            params << type;
        }
    }
    return 0;
}

// Classifies the selection by its full rows and full columns. One cell is a single cell, several
// of both is the whole table, only full columns are columns, only full rows are channels, and
// neither is a group of loose cells. Mixtures end as TargetNone, on which copy, paste and default
// do nothing. Without a selection model it fails with params already emptied.
unsigned int TavrinEditorInputListTableView::getSelectionInformation(SelectionInformation& info) const
{
    info.params.clear();
    const QItemSelectionModel* selection = selectionModel();
    if (selection == nullptr) {
        return kFailure;
    }
    const QList<QModelIndex> cells = selection->selectedIndexes();
    // selectedRows gives only rows selected in every column, and selectedColumns only columns
    // selected in every row, so partly selected ones appear in neither list.
    const QList<QModelIndex> rows = selection->selectedRows(0);
    const QList<QModelIndex> columns = selection->selectedColumns(0);
    // The common ending for an empty or mixed selection. params then holds the one entry
    // ColumnNone, so a size of 1 alone does not mean that a real column is selected.
    auto none = [&info]() {
        info.target = TargetNone;
        info.amount = AmountNone;
        info.params = {ColumnNone};
        return 0u;
    };
    if (cells.isEmpty()) {
        return none();
    }
    if (cells.size() == 1) {
        info.target = TargetCell;
        info.amount = AmountSingle;
        return getSelectedParams(info.params);
    }
    if (rows.size() > 1 && columns.size() > 1) {
        info.target = TargetAll;
        info.amount = AmountAll;
        return getSelectedParams(info.params);
    }
    if (rows.isEmpty() && !columns.isEmpty()) {
        // A cell outside the full columns makes the selection mixed: a full column plus one loose
        // cell elsewhere ends as TargetNone.
        for (const QModelIndex& cell : cells) {
            if (!selection->isColumnSelected(cell.column(), QModelIndex())) {
                return none();
            }
        }
        info.target = TargetColumn;
        info.amount = columns.size() == 1 ? AmountSingle : AmountMultiple;
        return getSelectedParams(info.params);
    }
    // In a table of 12 columns, two full rows make 24 cells and count as several channels. One
    // more cell in a third row makes the selection mixed.
    if (!rows.isEmpty() && columns.isEmpty()) {
        for (const QModelIndex& cell : cells) {
            if (!selection->isRowSelected(cell.row(), QModelIndex())) {
                return none();
            }
        }
        info.target = TargetChannel;
        info.amount = rows.size() == 1 ? AmountSingle : AmountMultiple;
        return getSelectedParams(info.params);
    }
    // Reached when full rows and full columns both occur but not several of each, such as one full
    // row crossing one full column.
    if (!rows.isEmpty() && !columns.isEmpty()) {
        return none();
    }
    info.target = TargetCell;
    info.amount = AmountMultiple;
    return getSelectedParams(info.params);
}

unsigned int TavrinEditorInputListTableView::getToolBarActionState(InputList::ToolBarActionState& state) const
{
    SelectionInformation info;
    if (getSelectionInformation(info) != 0) {
        return kFailure;
    }
    // An empty clipboard rules out pasting, not copying or resetting.
    const QMimeData* held = clipboardData();
    // An empty QMimeData answers no to every format, which spares the cases below a null check.
    const QMimeData none;
    const QMimeData* data = held != nullptr ? held : &none;
    const QList<QModelIndex> cells = selectedCells();
    const bool allMonitor = !cells.isEmpty() && isChCategoryIndexList(cells, TavrinChInfo::CHCAT_MONITOR);
    switch (info.target) {
    case TargetNone:
        state = InputList::ToolBarActionState();
        break;
    case TargetAll:
        state.copy = state.setDefault = true;
        state.paste = data->hasFormat(chIdType());
        break;
    case TargetChannel:
        if (allMonitor) {
            state = InputList::ToolBarActionState();
        } else {
            state.copy = state.setDefault = true;
            state.paste = data->hasFormat(chIdType());
        }
        break;
    case TargetColumn:
    case TargetCell:
        // Cells of several parameter types have no common clipboard format, so all three actions
        // are switched off.
        if (info.params.size() != 1) {
            state = InputList::ToolBarActionState();
            break;
        }
        if (allMonitor) {
            if (info.target == TargetCell) {
                state = InputList::ToolBarActionState();
            }
            break;
        }
        if (info.params.first() == ColumnIcon) {
            state.copy = state.setDefault = true;
            state.paste = data->hasFormat(QStringLiteral("CH_ICON"));
        } else if (info.params.first() == ColumnName) {
            state.copy = state.setDefault = true;
            // Icons copied from this list also carry plain text. CH_ICON has to be ruled out
            // first, or an icon's text could be pasted as a name.
            state.paste = !data->hasFormat(QStringLiteral("CH_ICON")) &&
                          (data->hasFormat(QStringLiteral("CH_NAME")) || data->hasFormat(QStringLiteral("text/plain")));
        } else {
            state.copy = false;
            state.paste = false;
            // The remaining columns have no clipboard format of their own. They can still be
            // reset, except ColumnOmniOut, which setDefault passes over as well.
            state.setDefault = info.params.first() != ColumnOmniOut;
        }
        break;
    }
    return 0;
}

// Sends the state after every action, changed or not. The paste part depends on the clipboard as
// well as the selection, which is why copyData calls this too.
unsigned int TavrinEditorInputListTableView::emitToolBarIconStateChanged()
{
    InputList::ToolBarActionState state;
    if (getToolBarActionState(state) != 0) {
        return kFailure;
    }
    emit toolBarActionStateChanged(state);
    return 0;
}

unsigned int TavrinEditorInputListTableView::selectAsCurrentIndex(const QModelIndex& index)
{
    CellAction action;
    action.select = {SelectNew, TargetCell};
    return actCell(index, action);
}

unsigned int TavrinEditorInputListTableView::nextCellAction(CellAction& action, const QModelIndex& index,
                                                            Qt::KeyboardModifiers modifiers, Qt::Key key) const
{
    if (!index.isValid() || model() == nullptr) {
        return kFailure;
    }
    const bool activating = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    // In Qt's key codes Home, End, Left, Up, Right, Down, PageUp and PageDown follow one another,
    // so one range covers all the movement keys.
    const bool moving = key >= Qt::Key_Home && key <= Qt::Key_PageDown;
    if (!activating && !moving) {
        return kFailure;
    }
    (void)setSelectAction(action, index, modifiers);
    (void)setEditAction(action, index, modifiers, activating);
    (void)setCheckAction(action, index, modifiers, activating);
    // For a movement key activating is false, so both the edit and the check part come out as none
    // and the key merely selects.
    return 0;
}

unsigned int TavrinEditorInputListTableView::nextCellAction(CellAction& action, const QModelIndex& index,
                                                            Qt::KeyboardModifiers modifiers,
                                                            Qt::MouseButtons buttons) const
{
    // buttons holds every button held down, so a left press while another is down is refused as
    // well. A click passes activating as true, as Space and Enter do for keys.
    if (!index.isValid() || buttons != Qt::LeftButton) {
        return kFailure;
    }
    (void)setSelectAction(action, index, modifiers);
    (void)setEditAction(action, index, modifiers, true);
    (void)setCheckAction(action, index, modifiers, true);
    return 0;
}

unsigned int TavrinEditorInputListTableView::setSelectAction(CellAction& action, const QModelIndex& index,
                                                             Qt::KeyboardModifiers modifiers) const
{
    if (!index.isValid()) {
        action.select = {SelectNone, TargetNone};
        return kFailure;
    }
    SelectType type = SelectNew;
    // Shift and Ctrl have an effect only in the current cell's column and not straight after a
    // column selection. In any other case the selection starts anew, which keeps an extended range
    // within one column.
    const bool counts = m_lastAction.select.target != TargetColumn && index.column() == currentIndex().column();
    if (counts) {
        const bool shift = modifiers & Qt::ShiftModifier;
        const bool ctrl = modifiers & Qt::ControlModifier;
        if (shift && ctrl) {
            type = SelectNew;
        } else if (ctrl && (modifiers & Qt::KeypadModifier)) {
            type = SelectNew;
        } else if (shift) {
            type = SelectExtend;
        } else if (ctrl) {
            type = SelectAdd;
        }
    }
    SelectAction select = {type, columnType(index.column()) == ColumnChId ? TargetChannel : TargetCell};
    // An extension or addition can only be followed by the same kind on the same target. Ctrl
    // after a Shift range differs from the last action and starts anew; after a plain selection
    // either may begin.
    if (m_lastAction.select.type != SelectNone && m_lastAction.select.type != SelectNew &&
        select != m_lastAction.select) {
        select.type = SelectNew;
    }
    action.select = select;
    return 0;
}

unsigned int TavrinEditorInputListTableView::setEditAction(CellAction& action, const QModelIndex& index,
                                                           Qt::KeyboardModifiers modifiers, bool activating) const
{
    if (!index.isValid()) {
        action.edit = EditNone;
        return kFailure;
    }
    const bool plain = !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier));
    // Compared with the current cell before actCell moves it, so the first click on a name only
    // selects and the next click on the same cell opens the editor. Deciding this after the
    // selection step would open the editor on the first click.
    action.edit = plain && (index.column() == 1 || index.column() == 2) && activating && index == currentIndex()
                      ? EditOpen
                      : EditNone;
    return 0;
}

unsigned int TavrinEditorInputListTableView::setCheckAction(CellAction& action, const QModelIndex& index,
                                                            Qt::KeyboardModifiers modifiers, bool activating) const
{
    const bool plain = !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier));
    // Unlike editing, ticking does not need the cell to be current, so the first plain click on a
    // checkable cell already toggles it.
    action.check = plain && model() != nullptr && (model()->flags(index) & Qt::ItemIsUserCheckable) && activating
                       ? CheckToggle
                       : CheckNone;
    return 0;
}

// The selection comes first because it makes index the current cell, on which the editor opens.
// The results of the three steps are ignored, so a cell that cannot be edited is still selected.
// An invalid index changes nothing, not even the remembered action that setSelectAction compares
// with.
unsigned int TavrinEditorInputListTableView::actCell(const QModelIndex& index, CellAction action)
{
    if (!index.isValid()) {
        return kFailure;
    }
    (void)actSelectAction(index, action.select.type, action.select.target);
    (void)actEditAction(index, action.edit);
    (void)actCheckAction(index, action.check);
    m_lastAction = action;
    (void)emitToolBarIconStateChanged();
    emit finishedActionCell();
    update();
    return 0;
}

// Works in two stages: the type decides what is cleared and where the anchor goes, then the target
// decides which rectangle is added. Clearing without selecting takes TargetNone, which returns
// before the second stage.
unsigned int TavrinEditorInputListTableView::actSelectAction(const QModelIndex& index, SelectType type,
                                                             SelectTarget target)
{
    QItemSelectionModel* selection = selectionModel();
    if (selection == nullptr || model() == nullptr) {
        return kFailure;
    }
    switch (type) {
    case SelectClear:
    // An extension clears first because the range is drawn again from the anchor. With the anchor
    // in row 3, Shift to row 7 selects 3 to 7, and Shift back to row 5 leaves 3 to 5.
    case SelectExtend:
        selection->clearSelection();
        break;
    case SelectTitle:
    case SelectNew:
        selection->clearSelection();
        setAnchor(index);
        break;
    // Nothing is cleared, and the anchor moves to the new cell, so the range below is just that
    // cell or its channel.
    case SelectAdd:
        setAnchor(index);
        break;
    default:
        break;
    }
    const int lastRow = rowCount() - 1;
    const int lastColumn = columnCount() - 1;
    QModelIndex from;
    QModelIndex to;
    // Read after the switch above, which may just have moved the anchor. Without a valid anchor
    // the range starts and ends at index.
    const QModelIndex start = anchor().isValid() ? anchor() : index;
    switch (target) {
    case TargetNone:
        return 0;
    case TargetAll:
        from = model()->index(0, 0);
        to = model()->index(lastRow, lastColumn);
        break;
    case TargetColumn: {
        QList<unsigned int> columns;
        if (getParamColumns(columns, columnType(index.column())) != 0 || columns.isEmpty()) {
            return kFailure;
        }
        // Selects everything from the first to the last column of the parameter, so these are
        // taken to lie side by side.
        from = model()->index(0, static_cast<int>(columns.first()));
        to = model()->index(lastRow, static_cast<int>(columns.last()));
        break;
    }
    case TargetChannel:
        // Covers full rows between the anchor and index. QItemSelection puts the corners in order,
        // so index may lie above the anchor.
        from = model()->index(start.row(), 0);
        to = model()->index(index.row(), lastColumn);
        break;
    case TargetCell:
        from = start;
        to = index;
        break;
    }
    // Select only adds; whatever had to go was cleared above. The current cell is set in a
    // separate step because selecting does not move it.
    selection->select(QItemSelection(from, to), QItemSelectionModel::Select);
    selection->setCurrentIndex(index, QItemSelectionModel::Current);
    return 0;
}

unsigned int TavrinEditorInputListTableView::actEditAction(const QModelIndex& index, EditType edit)
{
    if (!index.isValid()) {
        return kFailure;
    }
    if (edit == EditOpen) {
        if (state() == QAbstractItemView::EditingState) {
            return kFailure;
        }
        // Qualified because the parameter named edit hides the method of that name.
        QTableView::edit(index);
    }
    return 0;
}

unsigned int TavrinEditorInputListTableView::actCheckAction(const QModelIndex& index, CheckType check)
{
    if (check == CheckToggle && model() != nullptr) {
        // The tick is read from Qt::UserRole and written through Qt::EditRole: 0 writes
        // Qt::Checked (2), any other value writes 0. A cell without a value in that role is left
        // alone.
        const QVariant status = model()->data(index, Qt::UserRole);
        if (status.isValid()) {
            (void)model()->setData(index, status.toInt() == 0 ? int(Qt::Checked) : int(Qt::Unchecked), Qt::EditRole);
        }
    }
    return 0;
}

bool TavrinEditorInputListTableView::event(QEvent* e)
{
    if (e != nullptr && e->type() == QEvent::KeyPress) {
        QKeyEvent* key = static_cast<QKeyEvent*>(e);
        // Tab has to be caught here because QWidget::event would use it to move the focus before
        // keyPressEvent saw it. Backtab is swallowed so that it does not move the focus either.
        if (key->key() == Qt::Key_Tab) {
            actCellActionForTab(Qt::Key_Tab, key->modifiers());
            return true;
        }
        if (key->key() == Qt::Key_Backtab) {
            return true;
        }
    }
    return QTableView::event(e);
}

// Moves one row down in the same column and, on a name without Shift, opens the next editor, so a
// column of names can be typed in one go. With Shift the selection is extended and no editor
// opens.
void TavrinEditorInputListTableView::actCellActionForTab(Qt::Key triggerKey, Qt::KeyboardModifiers modifiers)
{
    if (triggerKey != Qt::Key_Tab) {
        return;
    }
    const QModelIndex target = moveCursor(MoveDown, modifiers);
    CellAction action;
    const bool shift = modifiers & Qt::ShiftModifier;
    action.select = {shift ? SelectExtend : SelectNew, target.column() == 0 ? TargetChannel : TargetCell};
    action.edit = !shift && target.column() == 2 ? EditOpen : EditNone;
    // The editor opens on the current cell: make the target current first.
    if (action.edit == EditOpen && selectionModel() != nullptr) {
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::Current);
    }
    (void)actCell(target, action);
    const QSize size = this->size();
    // Setting the same size again would do nothing, so the view is shrunk and restored. On a shown
    // view this runs resizeEvent, which also places the link marks again.
    resize(0, 0);
    resize(size);
}

void TavrinEditorInputListTableView::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    QModelIndex target = currentIndex();
    switch (event->key()) {
    // Home acts as Left, End as Right and the page keys as Up and Down: each moves by a single
    // step.
    case Qt::Key_Home:
    case Qt::Key_Left:
        target = moveCursor(MoveLeft, modifiers);
        break;
    case Qt::Key_End:
    case Qt::Key_Right:
        target = moveCursor(MoveRight, modifiers);
        // moveCursor gives back the same cell when no visible column follows. If column 3 is the
        // hidden neighbour, the cell there is announced so that a receiver can carry on in that
        // column; the selection here stays as it is.
        if (target == currentIndex() && currentIndex().isValid() && isColumnHidden(currentIndex().column() + 1) &&
            currentIndex().column() + 1 == 3) {
            emit cursorWillMoveToHiddenIndex(model()->index(currentIndex().row(), 3));
            return;
        }
        break;
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        target = moveCursor(MoveUp, modifiers);
        break;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        target = moveCursor(MoveDown, modifiers);
        break;
    case Qt::Key_Shift:
    case Qt::Key_Control:
        return;
    default:
        break;
    }
    CellAction action;
    // Keys that nextCellAction refuses end here. The base class is not called, so typing neither
    // opens an editor nor starts Qt's keyboard search.
    if (nextCellAction(action, target, modifiers, static_cast<Qt::Key>(event->key())) == 0) {
        (void)actCell(target, action);
    }
}

// The base class is not called, so Qt starts no selection or edit of its own. A press beside the
// cells gives an invalid index and changes nothing, and a right press is refused too, which leaves
// the selection in place for the context menu.
void TavrinEditorInputListTableView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    CellAction action;
    if (nextCellAction(action, index, event->modifiers(), event->buttons()) == 0) {
        (void)actCell(index, action);
    }
}

// The table view asks each cell's delegate, one cell at a time, and ours
// only hand back the model's size hint role: the same sizes are read from
// the model directly. A row or column with any other cell (an open editor,
// a delegate of another kind, no size hint) is fitted by the table view:
// -1 then.
int TavrinEditorInputListTableView::fitByRole(Qt::Orientation across, int section) const
{
    // across names the direction walked: Qt::Horizontal goes along a row to find its height,
    // Qt::Vertical goes down a column to find its width.
    const bool row = across == Qt::Horizontal;
    const QAbstractItemModel* cells = model();
    const QHeaderView* along = row ? horizontalHeader() : verticalHeader();
    const QHeaderView* other = row ? verticalHeader() : horizontalHeader();
    if (cells == nullptr || along == nullptr || other == nullptr || rootIndex().isValid() ||
        !fitsAllCells(along, other, row ? cells->columnCount() : cells->rowCount())) {
        return -1;
    }
    ensurePolished();
    int hint = 0;
    // The last delegate found to size by role: most cells share one.
    const QAbstractItemDelegate* byRole = nullptr;
    const int count = along->count();
    for (int at = 0; at < count; ++at) {
        // Hidden cells have no say in the size, in line with Qt's own fit.
        if (along->isSectionHidden(at)) {
            continue;
        }
        const QModelIndex index = row ? cells->index(section, at) : cells->index(at, section);
        const QVariant size = index.data(Qt::SizeHintRole);
        const QAbstractItemDelegate* delegate = itemDelegate(index);
        // The type check runs only when the delegate changes. An unsuitable one leaves byRole
        // null, which ends the fit with -1 just below.
        if (delegate != byRole) {
            byRole = sizesByRole(delegate) ? delegate : nullptr;
        }
        if (!size.isValid() || byRole == nullptr || isPersistentEditorOpen(index)) {
            return -1;
        }
        const QSize cell = qvariant_cast<QSize>(size);
        hint = qMax(hint, row ? cell.height() : cell.width());
    }
    // The grid line needs one pixel more: hints of 18, 24 and 20 give 25 with the grid and 24
    // without. If every section is hidden the hint is 0 or 1, still a valid answer and not the -1
    // of a refusal.
    return showGrid() ? hint + 1 : hint;
}

int TavrinEditorInputListTableView::sizeHintForRow(int row) const
{
    const int hint = fitByRole(Qt::Horizontal, row);
    return hint >= 0 ? hint : QTableView::sizeHintForRow(row);
}

int TavrinEditorInputListTableView::sizeHintForColumn(int column) const
{
    const int hint = fitByRole(Qt::Vertical, column);
    return hint >= 0 ? hint : QTableView::sizeHintForColumn(column);
}

void TavrinEditorInputListTableView::resizeEvent(QResizeEvent* event)
{
    // The base goes first because it settles the viewport and the scroll position from which the
    // marks are placed.
    QTableView::resizeEvent(event);
    (void)updateStIconPosition();
}

void TavrinEditorInputListTableView::selectionChanged(const QItemSelection& selected,
                                                      const QItemSelection& deselected)
{
    // Requests the whole viewport, whereas the base class repaints just the cells whose selection
    // changed.
    viewport()->update();
    update();
    QTableView::selectionChanged(selected, deselected);
}

void TavrinEditorInputListTableView::onClickTitleLabel(bool checked)
{
    if (!checked || model() == nullptr || selectionModel() == nullptr) {
        return;
    }
    selectionModel()->clearSelection();
    (void)selectCellsAssignedTableLabel(qobject_cast<TavrinEditorInputListTableLabel*>(sender()));
    (void)emitToolBarIconStateChanged();
    viewport()->update();
    update();
}

unsigned int TavrinEditorInputListTableView::selectCellsAssignedTableLabel(TavrinEditorInputListTableLabel* label)
{
    if (selectionModel() != nullptr) {
        selectionModel()->clearSelection();
    }
    if (label == nullptr || selectionModel() == nullptr) {
        return kFailure;
    }
    // The label and the cells share their x coordinates, so the label's left edge finds its
    // column; y 0 gives the topmost visible row. That edge has to lie within the viewport for a
    // cell to be found.
    const QModelIndex cell = indexAt(QPoint(label->x(), 0));
    if (!cell.isValid()) {
        return kFailure;
    }
    CellAction action;
    // The title over column 0 selects the whole table, the others all columns of their parameter.
    // Both types clear the selection and move the anchor to the cell found.
    action.select = cell.column() == 0 ? SelectAction{SelectTitle, TargetAll} : SelectAction{SelectNew, TargetColumn};
    return actCell(cell, action);
}

// pos is read and written. A request from a title label is moved to the label's own corner, and
// one from the cells keeps its position.
unsigned int TavrinEditorInputListTableView::updateSelectedPosOnRightClick(QObject* sender, QPoint& pos)
{
    if (sender != nullptr && sender == horizontalHeader()) {
        pos = mapToParent(pos);
    } else if (TavrinEditorInputListTableLabel* label = qobject_cast<TavrinEditorInputListTableLabel*>(sender)) {
        pos = label->pos();
    }
    return 0;
}

unsigned int TavrinEditorInputListTableView::updateSelectionInfoOnRightClick(QObject* sender, const QPoint& pos)
{
    if (sender == nullptr || selectionModel() == nullptr) {
        return kFailure;
    }
    if (TavrinEditorInputListTableLabel* label = qobject_cast<TavrinEditorInputListTableLabel*>(sender)) {
        return selectCellsAssignedTableLabel(label);
    }
    const QModelIndex cell = indexAt(pos);
    // A right click inside the selection keeps it, so the menu acts on everything selected.
    // Outside it, the cell under the pointer is selected first, or its whole channel in column 0.
    if (cell.isValid() && !selectionModel()->isSelected(cell) &&
        !selectionModel()->isRowSelected(cell.row(), QModelIndex())) {
        CellAction action;
        action.select = {SelectNew, cell.column() == 0 ? TargetChannel : TargetCell};
        (void)actCell(cell, action);
    }
    return 0;
}

// Widens a single selected cell to its whole channel. With none or several selected it is not
// clear which channel is meant, so nothing happens.
void TavrinEditorInputListTableView::selectCh()
{
    if (selectedCells().size() != 1 || model() == nullptr) {
        return;
    }
    CellAction action;
    action.select = {SelectNew, TargetChannel};
    (void)actCell(model()->index(currentIndex().row(), 0), action);
}

bool TavrinEditorInputListTableView::askConsent(const QString& message)
{
    // Nobody answering is no consent.
    bool checked = false;
    // The answer comes back through the reference, so the receiver must be connected directly and
    // has to write it before the signal returns.
    emit dataWillBeChanged(checked, message);
    return checked;
}

// Copy, paste and default --------------------------------------------------

void TavrinEditorInputListTableView::forSelection(const std::function<unsigned int()>& all,
                                                  const std::function<unsigned int(const QList<ColumnType>&)>& columns,
                                                  const std::function<unsigned int()>& channels,
                                                  const std::function<unsigned int()>& cells)
{
    // Runs the one handler that fits the selection and drops its result. An empty or mixed
    // selection is TargetNone and runs nothing.
    SelectionInformation info;
    if (getSelectionInformation(info) != 0) {
        return;
    }
    switch (info.target) {
    case TargetAll:
        (void)all();
        break;
    case TargetColumn:
        (void)columns(info.params);
        break;
    case TargetChannel:
        (void)channels();
        break;
    case TargetCell:
        (void)cells();
        break;
    default:
        break;
    }
}

void TavrinEditorInputListTableView::copyData()
{
    // The whole table is copied as channels too, one line per row. The tool bar state is sent
    // afterwards because the new clipboard content decides whether paste is possible.
    forSelection([this] { return chCopy(); }, [this](const QList<ColumnType>& p) { return colCopy(p); },
                 [this] { return chCopy(); }, [this] { return cellCopy(); });
    (void)emitToolBarIconStateChanged();
}

void TavrinEditorInputListTableView::pasteData()
{
    forSelection([this] { return chPaste(); }, [this](const QList<ColumnType>& p) { return colPaste(p); },
                 [this] { return chPaste(); }, [this] { return cellPaste(); });
}

void TavrinEditorInputListTableView::setDefaultData()
{
    // Unlike copy and paste, the whole table has a handler of its own here, so that one general
    // question is asked and not one naming every channel.
    forSelection([this] { return allDefault(); }, [this](const QList<ColumnType>& p) { return colDefault(p); },
                 [this] { return chDefault(); }, [this] { return cellDefault(); });
}

// Answers 1 for yes and 0 for no, the reverse of the status codes used by most methods here. A
// single cell of any column passes; the callers then turn away columns without a format through
// ownFormat. Several cells must all be icons or all be names.
unsigned int TavrinEditorInputListTableView::checkCopyPasteEnable(const QList<QModelIndex>& cells) const
{
    ColumnType fixed = ColumnNone;
    for (const QModelIndex& cell : cells) {
        const ColumnType type = columnType(cell.column());
        if (fixed == ColumnNone) {
            fixed = type;
            continue;
        }
        if (type != fixed || (fixed != ColumnIcon && fixed != ColumnName)) {
            return false;
        }
    }
    return fixed != ColumnNone;
}

// An empty format means that cells of this type cannot be copied or pasted one by one.
static QString ownFormat(ColumnType type)
{
    return type == ColumnIcon ? QStringLiteral("CH_ICON") : type == ColumnName ? QStringLiteral("CH_NAME") : QString();
}

unsigned int TavrinEditorInputListTableView::cellCopy() const
{
    const QList<QModelIndex> cells = selectedCells();
    if (cells.isEmpty() || !checkCopyPasteEnable(cells)) {
        return kFailure;
    }
    const QString format = ownFormat(columnType(cells.first().column()));
    if (format.isEmpty()) {
        return kFailure;
    }
    const QByteArray buffer = joinedTexts(cells);
    QMimeData* data = new QMimeData();
    // The same lines go out twice: as plain text for other applications, and under this list's own
    // format so that pasteIntoCells can tell icons from names.
    data->setData(QStringLiteral("text/plain"), buffer);
    data->setData(format, buffer);
    return toClipboard(data);
}

unsigned int TavrinEditorInputListTableView::colCopy(const QList<ColumnType>& params) const
{
    if (params.size() != 1 || ownFormat(params.first()).isEmpty() || model() == nullptr) {
        return kFailure;
    }
    QList<unsigned int> columns;
    if (getParamColumns(columns, params.first()) != 0 || columns.isEmpty()) {
        return kFailure;
    }
    QList<QModelIndex> cells;
    // Reads every row from the model and not from the selection, so the line order is the row
    // order.
    for (int row = 0; row < rowCount(); ++row) {
        cells << model()->index(row, static_cast<int>(columns.first()));
    }
    const QByteArray buffer = joinedTexts(cells);
    QMimeData* data = new QMimeData();
    data->setData(QStringLiteral("text/plain"), buffer);
    data->setData(ownFormat(params.first()), buffer);
    return toClipboard(data);
}

// An empty array stands for a row out of range or a model that refused. chCopy still adds the line
// feed, so the lines after it keep their places.
QByteArray TavrinEditorInputListTableView::chData(int row) const
{
    QByteArray bytes;
    if (listModel() == nullptr || row < 0 || row >= rowCount() || listModel()->setChByteArrayData(row, bytes) != 0) {
        return QByteArray();
    }
    return bytes;
}

unsigned int TavrinEditorInputListTableView::chCopy() const
{
    const QList<QModelIndex> cells = selectedCells();
    if (cells.isEmpty()) {
        return kFailure;
    }
    QByteArray buffer;
    for (const QModelIndex& cell : cells) {
        // Each channel is taken once, at its cell in column 0: two full rows of 12 columns are 24
        // cells but give two lines.
        if (cell.column() == 0) {
            buffer += chData(cell.row()) + '\n';
        }
    }
    buffer.chop(1);
    QMimeData* data = new QMimeData();
    // Only the channel format is set, without plain text, so pasteIntoCells refuses channel lines
    // for single cells.
    data->setData(chIdType(), buffer);
    return toClipboard(data);
}

unsigned int TavrinEditorInputListTableView::pasteIntoCells(const QList<QModelIndex>& cells, ColumnType type)
{
    const QString format = ownFormat(type);
    const QMimeData* data = clipboardData();
    // Without text (a picture copied elsewhere) there is nothing to paste:
    // reading it anyway gave one empty line that emptied every cell.
    if (cells.isEmpty() || format.isEmpty() || data == nullptr || !data->hasFormat(QStringLiteral("text/plain"))) {
        return kFailure;
    }
    QString text = clipboardText(data->data(QStringLiteral("text/plain")));
    // Neither of this list's formats means that the text comes from elsewhere and may have other
    // line ends.
    if (!data->hasFormat(QStringLiteral("CH_NAME")) && !data->hasFormat(QStringLiteral("CH_ICON"))) {
        return setDataFromExternalApp(cells, text);
    }
    // Icons copied here go onto icon cells only, names onto name cells.
    return data->hasFormat(format) ? setDataFromInputList(cells, text) : kFailure;
}

unsigned int TavrinEditorInputListTableView::cellPaste()
{
    const QList<QModelIndex> cells = selectedCells();
    if (cells.isEmpty() || !checkCopyPasteEnable(cells)) {
        return kFailure;
    }
    return pasteIntoCells(cells, columnType(cells.first().column()));
}

// Works only for a parameter with exactly one column. All its rows are passed on, so one line
// fills the whole column and several lines start at row 0.
unsigned int TavrinEditorInputListTableView::colPaste(const QList<ColumnType>& params)
{
    QList<unsigned int> columns;
    if (params.size() != 1 || model() == nullptr || getParamColumns(columns, params.first()) != 0 ||
        columns.size() != 1) {
        return kFailure;
    }
    QList<QModelIndex> cells;
    for (int row = 0; row < rowCount(); ++row) {
        cells << model()->index(row, static_cast<int>(columns.first()));
    }
    return pasteIntoCells(cells, params.first());
}

unsigned int TavrinEditorInputListTableView::pasteLines(const QList<QModelIndex>& cells, QString& text,
                                                        bool skipEmptyLast)
{
    QStringList lines;
    // Takes all three line endings. If both characters occur, the carriage returns are removed
    // from the caller's text and it is split at line feeds; a carriage return alone also separates
    // lines. Empty parts are kept, so that the line number still gives the row.
    if (text.contains(QLatin1Char('\r')) && text.contains(QLatin1Char('\n'))) {
        lines = text.remove(QLatin1Char('\r')).split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    } else if (text.contains(QLatin1Char('\n'))) {
        lines = text.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    } else if (text.contains(QLatin1Char('\r'))) {
        lines = text.split(QLatin1Char('\r'), Qt::KeepEmptyParts);
    } else {
        lines << text;
    }
    if (model() == nullptr) {
        return kFailure;
    }
    // Each line is written whole; the model keeps what a cell can hold
    // (a name its first eight bytes).
    if (lines.size() == 1) {
        // A single line is repeated into every selected cell.
        for (const QModelIndex& cell : cells) {
            (void)model()->setData(cell, QVariant(lines.first()), Qt::EditRole);
        }
    } else {
        // Several lines run downwards from the first cell, whether or not the rows below are
        // selected, and stop at the end of the table: five lines pasted at row 70 of 72 write rows
        // 70 and 71.
        const QModelIndex first = cells.first();
        for (int i = 0; i < lines.size(); ++i) {
            // Text ending in a line feed splits into one empty part too many; writing that would
            // blank the cell after the last one.
            if (skipEmptyLast && i == lines.size() - 1 && lines.at(i).isEmpty()) {
                break;
            }
            const int row = first.row() + i;
            if (row >= rowCount()) {
                break;
            }
            const QModelIndex cell = model()->index(row, first.column());
            const TavrinChInfo ch = chInfo(cell);
            // The odd channel of a fixed pair is passed over and its line is used up, so later
            // lines stay on their rows. The first line is exempt, so a paste that begins on an odd
            // channel still writes there.
            if (isFixedStereoCategory(ch.getCategory()) && (ch.getId() % 2) == 1 && i >= 1) {
                continue;
            }
            (void)model()->setData(cell, QVariant(lines.at(i)), Qt::EditRole);
        }
    }
    viewport()->update();
    return 0;
}

unsigned int TavrinEditorInputListTableView::setDataFromExternalApp(const QList<QModelIndex>& cells, QString& text)
{
    // Foreign text cannot become an icon, so icon cells refuse it. Elsewhere an empty last line
    // counts as a final line feed and not as a cell.
    if (cells.isEmpty() || columnType(cells.first().column()) == ColumnIcon) {
        return kFailure;
    }
    return pasteLines(cells, text, true);
}

unsigned int TavrinEditorInputListTableView::setDataFromInputList(const QList<QModelIndex>& cells, QString& text)
{
    if (cells.isEmpty()) {
        return kFailure;
    }
    // This list separates its lines with "\n" only.
    text.remove(QLatin1Char('\r'));
    // An empty last line is kept here: joinedTexts adds no final line feed, so it stands for an
    // empty cell that was copied.
    return pasteLines(cells, text, false);
}

unsigned int TavrinEditorInputListTableView::chPaste()
{
    const QList<QModelIndex> cells = selectedCells();
    TavrinEditorInputListModel* list = listModel();
    const QMimeData* data = clipboardData();
    if (cells.isEmpty() || list == nullptr || data == nullptr || !data->hasFormat(chIdType())) {
        return kFailure;
    }
    const QStringList lines = clipboardText(data->data(chIdType())).split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    QList<int> rows;
    QStringList rowLines;
    QList<TavrinEditorInputListModel::LineScope> scopes;
    // One copied channel goes onto every selected channel. The lists rows, rowLines and scopes
    // grow together, and one index fits all three.
    if (lines.size() == 1) {
        for (const QModelIndex& cell : cells) {
            if (cell.column() == 0) {
                rows << cell.row();
                rowLines << lines.first();
                scopes << TavrinEditorInputListModel::LineAll;
            }
        }
    } else {
        // Several lines run down from the first selected cell, which must lie in column 0 to name
        // the starting channel.
        if (cells.first().column() != 0) {
            return kFailure;
        }
        const int start = cells.first().row();
        for (int i = 0; i < lines.size() && start + i < rowCount(); ++i) {
            const int row = start + i;
            const TavrinChInfo ch = chInfo(row, 0);
            TavrinChInfo pair;
            TavrinEditorInputListModel::LineScope scope = TavrinEditorInputListModel::LineAll;
            // The first line gets LineAll even on an odd id; from the second line on, the odd
            // channel of a fixed pair gets the narrower scope.
            if (isFixedStereoCategory(ch.getCategory()) && (ch.getId() % 2) == 1 && i >= 1) {
                scope = TavrinEditorInputListModel::LineFixedStereo;
            } else if (isLinkableCategory(ch.getCategory()) && m_linkControl.isStereoLink(ch) &&
                       m_linkControl.getStereoLinkPair(ch, pair) == 0 && pair.getId() < ch.getId() && i >= 1) {
                scope = TavrinEditorInputListModel::LineRandomStereo;
            }
            rows << row;
            rowLines << lines.at(i);
            scopes << scope;
        }
    }
    // One question for the whole paste, naming every channel whose source
    // or phantom power it would change; no answer, no paste.
    if (!list->confirmRiskyLines(rows, rowLines, scopes)) {
        return kFailure;
    }
    // No line is applied before the question is settled, so a refusal leaves every channel as it
    // was.
    for (int i = 0; i < rows.size(); ++i) {
        (void)list->applyLine(rows.at(i), rowLines.at(i), scopes.at(i));
    }
    return 0;
}

unsigned int TavrinEditorInputListTableView::setDefault(const QModelIndex& cell)
{
    if (listModel() == nullptr) {
        return kFailure;
    }
    // ColumnOmniOut is passed over without an error, so a reset of many cells carries on with the
    // rest.
    if (columnType(cell.column()) != ColumnOmniOut) {
        (void)listModel()->setDefault(cell);
    }
    return 0;
}

// Resets single cells without asking first; the column, channel and whole table resets ask for
// consent.
unsigned int TavrinEditorInputListTableView::cellDefault()
{
    const QList<QModelIndex> cells = selectedCells();
    if (cells.isEmpty()) {
        return kFailure;
    }
    for (const QModelIndex& cell : cells) {
        (void)setDefault(cell);
    }
    return 0;
}

unsigned int TavrinEditorInputListTableView::colDefault(const QList<ColumnType>& params)
{
    if (params.size() != 1 || params.first() == ColumnNone) {
        return kFailure;
    }
    if (!askConsent(QStringLiteral("Set Parameters to Default ?")) || model() == nullptr) {
        return kFailure;
    }
    QList<unsigned int> columns;
    (void)getParamColumns(columns, params.first());
    // Resets every row of every column that belongs to the parameter, going by the model and not
    // by the selected cells.
    for (unsigned int column : columns) {
        for (int row = 0; row < rowCount(); ++row) {
            (void)setDefault(model()->index(row, static_cast<int>(column)));
        }
    }
    return 0;
}

unsigned int TavrinEditorInputListTableView::chDefault()
{
    const QList<QModelIndex> rows = selectionModel() != nullptr ? selectionModel()->selectedRows(0)
                                                                : QList<QModelIndex>();
    const QList<QModelIndex> cells = selectedCells();
    if (rows.isEmpty() || cells.isEmpty()) {
        return kFailure;
    }
    QString list;
    // Names the channels in one phrase: one gives A, two give A and B, three give A, B and C. The
    // list of full rows serves this question only.
    for (int i = 0; i < rows.size(); ++i) {
        list += QString::fromStdString(chInfo(rows.at(i)).toString(TavrinChInfo::STR_NAME_ID_WITH_SIDE));
        if (i < rows.size() - 2) {
            list += QStringLiteral(", ");
        } else if (i == rows.size() - 2) {
            list += QStringLiteral(" and ");
        }
    }
    if (!askConsent(QStringLiteral("Reset ") + list + QStringLiteral(" to Default ?")) || model() == nullptr) {
        return kFailure;
    }
    for (const QModelIndex& cell : cells) {
        // Each channel is handled once, at its column 0 cell. The inner loop starts at column 1
        // because column 0 only names the channel.
        if (cell.column() != 0) {
            continue;
        }
        for (int column = 1; column < columnCount(); ++column) {
            (void)setDefault(model()->index(cell.row(), column));
        }
    }
    return 0;
}

unsigned int TavrinEditorInputListTableView::allDefault()
{
    if (!askConsent(QStringLiteral("Set All Parameters to Default ?"))) {
        return kFailure;
    }
    // forSelection calls this for a selection that counts as the whole table, so the selected
    // cells are the ones to reset. They are read after the question has been answered.
    for (const QModelIndex& cell : selectedCells()) {
        (void)setDefault(cell);
    }
    return 0;
}

} // namespace TAVRIN
