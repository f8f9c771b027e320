/*
 * Builds a channel table on top of the shared view and keeps its title labels, stereo link marks
 * and context menu in step with header and selection. Construction sets up the delegates, then the
 * labels, then the link marks if the table has them. Labels are described by a caller's array
 * whose entries match the created labels by index, and positions are recomputed from the header on
 * request. Link marks are placed by row numbers derived from the channel counts, so they depend on
 * the model listing its channels in that same order. A right click first updates the selection and
 * then shapes the menu from it.
 */
#include "InputList/TavrinEditorInputListTables.h"

#include <QHeaderView>
#include <QMenu>

#include <new>

#include "InputList/TavrinEditorInputListTableParts.h"

namespace TAVRIN {

// The title array is kept as a pointer, not copied, so it must outlive the view and hold at least
// titleCount entries. The link control is initialised before the icons are made, and m_chIdType is
// already set when initStLinkIcon reads it. Virtual calls here stop at this class: an override in
// a further subclass would not be reached.
TavrinEditorInputListChannelTableView::TavrinEditorInputListChannelTableView(QAbstractItemModel* model,
                                                                             QWidget* parent, const char* chIdType,
                                                                             const TitleRow* titles, int titleCount,
                                                                             bool stereoLinks)
    : TavrinEditorInputListTableView(model, parent),
      m_chIdType(QString::fromLatin1(chIdType)),
      m_titles(titles),
      m_titleCount(titleCount),
      m_stereoLinks(stereoLinks)
{
    if (stereoLinks) {
        (void)m_linkControl.initialize(m_fields);
    }
    (void)initDelegate();
    (void)initTitleHeader();
    if (stereoLinks) {
        (void)initStLinkIcon();
    }
}

unsigned int TavrinEditorInputListChannelTableView::getParamColumns(QList<unsigned int>& columns,
                                                                    ColumnType type) const
{
    // These types are refused even when the table has such columns, so operations that work by
    // parameter never receive the channel id or slot columns from here.
    if (type == ColumnNone || type == ColumnChId || type == ColumnSlot || listModel() == nullptr) {
        return kFailure;
    }
    bool found = false;
    // The scan goes on after a match because a type may span several columns. With the type at
    // columns 3 and 4, both numbers are appended and the result is 0; with no match the list stays
    // as it was.
    for (int column = 0; column < columnCount(); ++column) {
        if (columnType(column) == type) {
            columns << static_cast<unsigned int>(column);
            found = true;
        }
    }
    return found ? 0 : kFailure;
}

unsigned int TavrinEditorInputListChannelTableView::initTitleHeader()
{
    // The base labels come first, and a failure there leaves m_extraLabels empty. The loops over
    // the extra labels therefore also check the list's size.
    const unsigned int result = TavrinEditorInputListTableView::initTitleHeader();
    QHeaderView* header = horizontalHeader();
    if (result != 0 || header == nullptr) {
        return kFailure;
    }
    for (int i = 0; i < m_titleCount; ++i) {
        const TitleRow& row = m_titles[i];
        // The sign of last picks the edge. If section 5 starts at 300 and is 60 wide, last = 5
        // ends the label at 360, the right edge, while last = -5 ends it at 300, the left edge.
        // Zero counts as non-negative and means the right edge of section 0.
        const int end = row.last < 0 ? header->sectionPosition(-row.last)
                                     : header->sectionPosition(row.last) + header->sectionSize(row.last);
        // A height of 0 or less stands for half the header: a header 40 high gives 20.
        const int drawHeight = row.drawHeight > 0 ? row.drawHeight : header->height() / 2;
        // Appended in array order, null included, so that label i keeps belonging to title row i.
        // Running this method twice would append a second set that the position update never
        // reaches.
        m_extraLabels << createTitleLabel(header->sectionPosition(row.first), end, QString::fromLatin1(row.text),
                                          drawHeight);
    }
    return 0;
}

unsigned int TavrinEditorInputListChannelTableView::updateTitleHeaderPosition()
{
    QHeaderView* header = horizontalHeader();
    if (header == nullptr) {
        return kFailure;
    }
    (void)TavrinEditorInputListTableView::updateTitleHeaderPosition();
    for (int i = 0; i < m_titleCount && i < m_extraLabels.size(); ++i) {
        const TitleRow& row = m_titles[i];
        // Must stay the same rule as in initTitleHeader, or labels would jump at the first update.
        const int end = row.last < 0 ? header->sectionPosition(-row.last)
                                     : header->sectionPosition(row.last) + header->sectionSize(row.last);
        (void)updateTitleHeaderGeometry(header->sectionPosition(row.first), end, m_extraLabels.at(i));
    }
    return 0;
}

unsigned int TavrinEditorInputListChannelTableView::hideTitleHeader(int column)
{
    (void)TavrinEditorInputListTableView::hideTitleHeader(column);
    for (int i = 0; i < m_titleCount && i < m_extraLabels.size(); ++i) {
        // Compares types, so hiding one column of a group hides the label over the whole group.
        if (m_titles[i].type == columnType(column) && m_extraLabels.at(i) != nullptr) {
            m_extraLabels.at(i)->hide();
        }
    }
    return 0;
}

// Makes the mark that joins channel id with id + 1, so the caller must make sure that the second
// one exists. The row is that of the first channel in the table. The viewport owns the icon, and a
// status change in one icon refreshes them all through updateStLinkIcon.
unsigned int TavrinEditorInputListChannelTableView::addIcon(int category, int id, unsigned int state, int row)
{
    TavrinEditorInputListStLinkIcon* icon = new (std::nothrow) TavrinEditorInputListStLinkIcon(viewport());
    if (icon == nullptr) {
        return kFailure;
    }
    (void)icon->setCh(TavrinChInfo(category, id, false), TavrinChInfo(category, id + 1, false));
    (void)icon->setIconState(state);
    (void)icon->setRow(row);
    connect(icon, &TavrinEditorInputListStLinkIcon::linkStatusChanged, this,
            &TavrinEditorInputListTableView::updateStLinkIcon);
    m_stLinkIcons << icon;
    return 0;
}

// Rows are counted on from one category to the next, so the offsets must match the model's channel
// order. The loops stop at the first icon that cannot be made, yet the refresh at the end still
// runs for those already in the list.
unsigned int TavrinEditorInputListChannelTableView::initStLinkIcon()
{
    typedef TavrinEditorInputListStLinkIcon Icon;
    unsigned int result = 0;
    if (m_chIdType == QLatin1String("CH_INPUT_ID")) {
        const int all = static_cast<int>(TavrinChInfo::getInputAllChNum());
        const int in = static_cast<int>(TavrinChInfo::getInputChNum());
        const int st = static_cast<int>(TavrinChInfo::getStInChNum());
        const int fx = static_cast<int>(TavrinChInfo::getFXChNum());
        for (int i = 0; i + 1 < all && result == 0; ++i) {
            // Neighbouring inputs overlap in pairs, but no pair may cross from the plain to the
            // extended inputs. With in = 4 and all = 6, i = 0 to 2 give plain pairs, i = 3 is
            // skipped, and i = 4 gives the extended pair starting at id 0.
            if (i < in - 1) {
                result = addIcon(TavrinChInfo::CHCAT_INPUT, i, Icon::StateUnlinked, i);
            } else if (i >= in) {
                result = addIcon(TavrinChInfo::CHCAT_INPUT_EXT, i - in, Icon::StateUnlinked, i);
            }
        }
        // Fixed pairs do not overlap, hence the step of 2. With all = 6 and st = 4 the marks sit
        // at rows 6 and 8, and the FX returns start at row 10.
        for (int j = 0; j < st && result == 0; j += 2) {
            result = addIcon(TavrinChInfo::CHCAT_ST_IN, j, Icon::StateFixed, all + j);
        }
        for (int k = 0; k < fx && result == 0; k += 2) {
            result = addIcon(TavrinChInfo::CHCAT_FX_RTN, k, Icon::StateFixed, all + st + k);
        }
    } else {
        const int aux = static_cast<int>(TavrinChInfo::getAUXChNum());
        const int ext = static_cast<int>(TavrinChInfo::getAUXExtChNum());
        const int mtx = static_cast<int>(TavrinChInfo::getMatrixChNum());
        const int st = static_cast<int>(TavrinChInfo::getStereoChNum());
        const int sub = static_cast<int>(TavrinChInfo::getSUBChNum());
        const int mon = static_cast<int>(TavrinChInfo::getMonitorChNum());
        // Stepping by 2 gives pairs that start at an even id, the same pairing that the menu
        // offers for these channels.
        for (int i = 0; i + 1 < aux && result == 0; i += 2) {
            result = addIcon(TavrinChInfo::CHCAT_AUX, i, Icon::StateUnlinked, i);
        }
        for (int j = 0; j + 1 < ext && result == 0; j += 2) {
            result = addIcon(TavrinChInfo::CHCAT_AUX_EXT, j, Icon::StateFixed, aux + j);
        }
        for (int k = 0; k + 1 < mtx && result == 0; k += 2) {
            result = addIcon(TavrinChInfo::CHCAT_MATRIX, k, Icon::StateUnlinked, aux + ext + k);
        }
        for (int l = 0; l + 1 < st && result == 0; ++l) {
            result = addIcon(TavrinChInfo::CHCAT_STEREO, l, Icon::StateFixed, aux + ext + mtx + l);
        }
        // SUB rows get no mark but still count in the offset: with aux 8, ext 4, mtx 2, st 2 and
        // sub 1, the first monitor mark is at row 17.
        for (int n = 0; n + 1 < mon && result == 0; ++n) {
            result = addIcon(TavrinChInfo::CHCAT_MONITOR, n, Icon::StateFixed, aux + ext + mtx + st + sub + n);
        }
    }
    updateStLinkIcon();
    return result;
}

// Shapes the two link entries for the channel under the index: which neighbour exists, what the
// text says, and the check marks. Categories without a user link, and tables without stereo links,
// hide both entries.
unsigned int TavrinEditorInputListChannelTableView::setStLinkActState(const QModelIndex& index, bool visible)
{
    if (m_actions.stLinkPrev == nullptr || m_actions.stLinkNext == nullptr) {
        return kFailure;
    }
    if (!visible || !m_stereoLinks) {
        return hideStLinkMenu();
    }
    if (!index.isValid()) {
        return kFailure;
    }
    const TavrinChInfo ch = chInfo(index);
    const int category = ch.getCategory();
    const int id = ch.getId();
    const QString name = QString::fromLatin1(TavrinChInfo::getCategoryString(category, false));
    QString prev = QStringLiteral("Stereo link ") + name + QLatin1Char(' ');
    QString next = prev;
    bool showPrev = false;
    bool showNext = false;
    int n = id;
    switch (category) {
    case TavrinChInfo::CHCAT_INPUT:
        showPrev = id != 0;
        showNext = id != static_cast<int>(TavrinChInfo::getInputChNum()) - 1;
        break;
    case TavrinChInfo::CHCAT_INPUT_EXT:
        showPrev = id != 0;
        showNext = id != static_cast<int>(TavrinChInfo::getInputExtChNum()) - 1;
        // Extended inputs are numbered on from the plain ones: with 40 plain inputs, id 0 gives n
        // = 40, and the next entry reads "41 and 42".
        n = id + static_cast<int>(TavrinChInfo::getInputChNum());
        break;
    case TavrinChInfo::CHCAT_AUX:
    case TavrinChInfo::CHCAT_MATRIX:
        // Mix buses and matrices pair up odd with even.
        showPrev = id % 2 == 1;
        showNext = id % 2 == 0;
        break;
    default:
        return hideStLinkMenu();
    }
    // The zero-based n equals the one-based number of the channel before. For n = 4, the fifth
    // channel, the previous pair reads "4 and 5" and the next pair "5 and 6".
    prev += QString::number(n) + QStringLiteral(" and ") + name + QLatin1Char(' ') + QString::number(n + 1);
    next += QString::number(n + 1) + QStringLiteral(" and ") + name + QLatin1Char(' ') + QString::number(n + 2);
    m_actions.stLinkPrev->setVisible(showPrev);
    m_actions.stLinkNext->setVisible(showNext);
    m_actions.stLinkPrev->setEnabled(true);
    m_actions.stLinkNext->setEnabled(true);
    m_actions.stLinkPrev->setText(prev);
    m_actions.stLinkNext->setText(next);
    (void)updateStereoLinkActCheckState(ch);
    return 0;
}

void TavrinEditorInputListChannelTableView::onCustomMenuRequested(QPoint pos)
{
    if (m_menu == nullptr) {
        return;
    }
    // The helper may move the copy, and the menu opens at the moved point. The index is still
    // looked up from the original position.
    QPoint copy = pos;
    (void)updateSelectedPosOnRightClick(sender(), copy);
    (void)updateSelectionInfoOnRightClick(sender(), copy);
    // Read only after the right click has updated the selection; otherwise the menu would be
    // shaped for the cells selected before the click.
    SelectionInformation info;
    (void)getSelectionInformation(info);
    const QModelIndex index = indexAt(pos);
    m_actions.selectChannel->setVisible(info.target == TargetCell);
    (void)setStLinkActState(index, info.target == TargetChannel && info.amount == AmountSingle);
    m_actions.selectChannel->setEnabled(info.amount == AmountSingle);
    m_menu->popup(viewport()->mapToGlobal(copy));
}

void TavrinEditorInputListChannelTableView::updateParams()
{
    TavrinEditorInputListModel* list = listModel();
    if (list == nullptr) {
        return;
    }
    // Announces the full range from first to last cell instead of working out what changed; the
    // link marks are not model data and need their own refresh.
    list->emitDataChanged(list->index(0, 0), list->index(list->rowCount() - 1, list->columnCount() - 1));
    updateStLinkIcon();
    viewport()->update();
}

} // namespace TAVRIN
