// The strip half of the overview page: the store of ready-made channel
// bars, the table of the bank's strips, paging, the one vertical offset of
// all bars and the focus marks.
#include "TavrinGUI/Main/View_Overview.h"

#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>
#include <new>

#include "TavrinCore/TavrinChInfoMetaType.h"
#include "TavrinGUI/Common/Widget_ChBar.h"
#include "TavrinGUI/Widget_ScrollBar.h"
#include "TavrinHUI/TavrinChStripCollection.h"
#include "TavrinMMS/TavrinMMSLinkControl.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUIWidget/PAMeter.h"
#include "UI/GUIWidget/PATableCell.h"
#include "TavrinGUI/Main/MainPrivate.h"

namespace TAVRIN {

namespace {

// View memory key of the module-mode offset; setScrollVerticalValue writes it together with the
// channel.
const char* const kScrollKey = "_ChBarScroll";

enum : int { LOCK_NONE = 0, LOCK_HORIZONTAL = 1, LOCK_VERTICAL = 2 };

// The channels a fader bank can show, in the order their bars are built;
// stereo kinds once per pair, by the even id.
struct QueueRow {
    int category;
    // Called with the row's own pairs flag. For stereo kinds the result is used as the number of
    // pairs, not of single channels.
    unsigned int (*count)(bool pair);
    bool pairs;
};
// A category left out here still works: rentTableCellFromStorage builds its bar when a strip first
// asks for it, instead of ahead of time.
const QueueRow kQueue[] = {
    {TavrinChInfo::CHCAT_INPUT, &TavrinChInfo::getInputChNum, false},
    {TavrinChInfo::CHCAT_INPUT_EXT, &TavrinChInfo::getInputExtChNum, false},
    {TavrinChInfo::CHCAT_ST_IN, &TavrinChInfo::getStInChNum, true},
    {TavrinChInfo::CHCAT_FX_RTN, &TavrinChInfo::getFXChNum, true},
    {TavrinChInfo::CHCAT_DCA, &TavrinChInfo::getDCAChNum, false},
    {TavrinChInfo::CHCAT_AUX, &TavrinChInfo::getAUXChNum, false},
    {TavrinChInfo::CHCAT_AUX_EXT, &TavrinChInfo::getAUXExtChNum, true},
    {TavrinChInfo::CHCAT_MONITOR, &TavrinChInfo::getMonitorChNum, true},
    {TavrinChInfo::CHCAT_SUB, &TavrinChInfo::getSUBChNum, false},
    {TavrinChInfo::CHCAT_STEREO, &TavrinChInfo::getStereoChNum, true},
};

// Stands in a strip that has no channel, either because there is no strip collection or because
// its bar is being moved to another strip.
const TavrinChInfo kPlaceholder(TavrinChInfo::CHCAT_NONE, -1, false);

}  // namespace

// ---- the table ----

View_Overview::OverviewTable::OverviewTable(QWidget* parent, unsigned int cellCount,
                                            UIWidgets::PATable::ICallBack& callback)
    : UIWidgets::PATable(parent, Qt::Horizontal, cellCount, callback), m_DirectionLock(LOCK_NONE)
{
    (void)align();
}

// The constructor calls this once more because a virtual call made inside the base constructor
// cannot reach this override.
unsigned View_Overview::OverviewTable::align()
{
    // The base class has to lay out the cells first, since its content width is what gets rounded
    // up.
    const unsigned result = UIWidgets::PATable::align();
    UIWidgets::PAWidget& content = contentBase();
    // Twelve strips are 800 + 12 + 4 * 97 = 1200 wide, which gives (1200 + 799) / 800 = 2 pages
    // and a content width of 1600. An empty table stays at 0.
    const int pages = (content.width() + kPageWidth - 1) / kPageWidth;
    content.resize(pages * kPageWidth, content.height());
    return result;
}

int View_Overview::OverviewTable::getMaxContentHeightOfCells() const
{
    int highest = 0;
    for (unsigned int i = 0; i < cellCount(); ++i) {
        if (Widget_ChBar* bar = View_Overview::chBarFromTableCell(tableCell(i))) {
            highest = qMax(highest, bar->contentHeight());
        }
    }
    return highest;
}

// Gives all bars the content height of the tallest one, so that a single vertical offset fits them
// all: heights 700 and 900 both become 900. Needs to run again after bars are swapped, because
// stored bars go back to their own height.
unsigned int View_Overview::OverviewTable::adjustScroll()
{
    const int highest = getMaxContentHeightOfCells();
    for (unsigned int i = 0; i < cellCount(); ++i) {
        Widget_ChBar* bar = View_Overview::chBarFromTableCell(tableCell(i));
        if (bar == nullptr || bar->contentWidget() == nullptr) {
            continue;
        }
        // The height must be set before the fader is moved to the bottom, as the bottom depends on
        // it.
        bar->contentWidget()->resize(bar->contentWidget()->width(), highest);
        (void)bar->adjustThumbnailFaderPosToBottom();
    }
    return 0;
}

// The base class sees the press first, then the event is ignored so that Qt passes it on to the
// parent widgets. That way the page can start a vertical drag from the same press.
void View_Overview::OverviewTable::mousePressEvent(QMouseEvent* event)
{
    m_DirectionLock = LOCK_NONE;
    m_PressPoint = event->pos();
    m_LastPoint = event->pos();
    UIWidgets::PATable::mousePressEvent(event);
    event->ignore();
}

void View_Overview::OverviewTable::mouseMoveEvent(QMouseEvent* event)
{
    // Decided once per gesture: a first move of (12, 9) locks to paging, (9, 12) or (9, 9) to
    // scrolling. Later changes of direction do not count until the next press.
    if (m_DirectionLock == LOCK_NONE) {
        const QPoint moved = event->pos() - m_PressPoint;
        // Ties are vertical: the bars scroll, the table stays.
        m_DirectionLock = std::abs(moved.x()) > std::abs(moved.y()) ? LOCK_HORIZONTAL : LOCK_VERTICAL;
    }
    m_LastPoint = event->pos();
    if (m_DirectionLock == LOCK_HORIZONTAL) {
        UIWidgets::PATable::mouseMoveEvent(event);
    } else {
        // The table does not process a vertical move itself. Ignoring it sends it up to the page,
        // whose mouseMoveEvent scrolls the bars.
        event->ignore();
    }
}

void View_Overview::OverviewTable::mouseReleaseEvent(QMouseEvent* event)
{
    // Released here whatever the direction was. The event still goes to the base class and then on
    // to the parents, so the page can finish its drag.
    m_DirectionLock = LOCK_NONE;
    UIWidgets::PATable::mouseReleaseEvent(event);
    event->ignore();
}

// ---- the store of bars ----

unsigned int View_Overview::initializeChBarCacheQueue()
{
    // Starting from empty keeps a repeated call from queueing channels twice.
    m_CacheQueue.clear();
    for (const QueueRow& row : kQueue) {
        const unsigned int count = row.count(row.pairs);
        const int step = row.pairs ? 2 : 1;
        for (unsigned int i = 0; i < count; ++i) {
            // With pairs the ids are 0, 2, 4 and so on, so the fourth entry has id 6; without
            // pairs it has id 3.
            m_CacheQueue.append(TavrinChInfo(row.category, int(i) * step, false));
        }
    }
    return 0;
}

unsigned int View_Overview::cacheChBar(int count)
{
    for (int made = 0; !m_CacheQueue.isEmpty() && (count <= 0 || made < count);) {
        const TavrinChInfo chInfo = m_CacheQueue.takeFirst();
        // A bar the table built already is kept when the table lets it go.
        const bool shown = std::any_of(m_Bars.begin(), m_Bars.end(),
                                       [&](const Widget_ChBar* bar) { return bar != nullptr && bar->ChInfo() == chInfo; });
        // The table's bars are looked up in m_Bars and the parked ones in m_Store. Skipped
        // channels do not count towards the limit, so asking for eight goes on past them to the
        // next missing ones.
        if (!shown && m_Store.count(chInfo) == 0) {
            (void)storeTableCellToStorage(createTableCell(chInfo));
            ++made;
        }
    }
    return 0;
}

// The bar is a child of the cell, so deleting the cell removes both. The failure path below relies
// on this too.
UIWidgets::PATableCell* View_Overview::createTableCell(const TavrinChInfo& chInfo)
{
    UIWidgets::PATableCell* cell = new (std::nothrow) UIWidgets::PATableCell(nullptr);
    if (cell == nullptr) {
        return nullptr;
    }
    (void)cell->setCollections(modelDataCollection(), expressionCollection());
    Widget_ChBar* bar = new (std::nothrow) Widget_ChBar(cell, chInfo, Widget_ChBar::TypeOverview);
    if (bar == nullptr) {
        delete cell;
        return nullptr;
    }
    // chBarFromTableCell finds the bar by this name; without it the cell would count as empty and
    // be deleted instead of stored.
    bar->setObjectName(QLatin1String(tag_pChBarName));
    bar->setClickable(false);
    cell->resize(bar->size());
    return cell;
}

Widget_ChBar* View_Overview::chBarFromTableCell(UIWidgets::PATableCell* cell)
{
    return cell != nullptr ? cell->findChild<Widget_ChBar*>(QLatin1String(tag_pChBarName)) : nullptr;
}

// Undoes what attachParentToCell and adjustScroll did to the cell, so that it can later stand at
// any position in any bank.
unsigned int View_Overview::storeTableCellToStorage(UIWidgets::PATableCell* cell)
{
    if (cell == nullptr) {
        return kFail;
    }
    Widget_ChBar* bar = chBarFromTableCell(cell);
    if (bar == nullptr || m_Store.count(bar->ChInfo()) != 0) {
        // One cell per channel: a second one is not kept.
        delete cell;
        return 0;
    }
    (void)bar->setLeftMargin(0);
    (void)bar->setRightMargin(0);
    (void)bar->setRoundedSide(0);
    // Comes after the margins are cleared, so the cell shrinks to the bare strip width.
    cell->resize(bar->size());
    // Taking the cell from its parent keeps it alive when the table's content goes. Qt also hides
    // it, which is why attachParentToCell shows it again.
    cell->setParent(nullptr);
    if (UIWidgets::PAWidget* content = bar->contentWidget()) {
        // Goes back to the bar's own height. A height left over from a taller bank would otherwise
        // enter the next search for the tallest bar.
        content->resize(content->width(), bar->actualHeight());
        m_Store[bar->ChInfo()] = cell;
    } else {
        // A bar without a content widget cannot be reset, so it is dropped rather than stored.
        delete cell;
    }
    return 0;
}

UIWidgets::PATableCell* View_Overview::rentTableCellFromStorage(const TavrinChInfo& chInfo)
{
    auto found = m_Store.find(chInfo);
    if (found != m_Store.end()) {
        UIWidgets::PATableCell* cell = found->second;
        // Erased before the cell is handed out, so the store never points to a cell that the table
        // now holds.
        m_Store.erase(found);
        if (Widget_ChBar* bar = chBarFromTableCell(cell)) {
            (void)bar->refreshThumbnailCache();
            return cell;
        }
        // A cell without a bar is of no use; it is deleted and a new one is built below.
        delete cell;
    }
    return createTableCell(chInfo);
}

unsigned View_Overview::deleteCell(UIWidgets::PATable*, unsigned, UIWidgets::PATableCell* cell)
{
    return storeTableCellToStorage(cell);
}

// ---- the table's cells ----

TavrinChInfo View_Overview::getChInfo(FaderBank::KindOfFaderBank kind, unsigned int index) const
{
    return m_Strips != nullptr ? m_Strips->getChInfo(kind, index) : kPlaceholder;
}

unsigned int View_Overview::getChStripNum(FaderBank::KindOfFaderBank kind) const
{
    return m_Strips != nullptr ? m_Strips->getChStripNum(kind) : 0u;
}

bool View_Overview::isPairCh(const TavrinChInfo& a, const TavrinChInfo& b)
{
    const int category = a.getCategory();
    const bool paired = category == TavrinChInfo::CHCAT_ST_IN || category == TavrinChInfo::CHCAT_FX_RTN ||
                        category == TavrinChInfo::CHCAT_AUX_EXT || category == TavrinChInfo::CHCAT_STEREO;
    // Ids 6 and 7 both halve to 3 and form a pair; 7 and 8 give 3 and 4 and do not. A channel is
    // not its own pair.
    return paired && category == b.getCategory() && a.getId() != b.getId() && a.getId() / 2 == b.getId() / 2;
}

bool View_Overview::isVisibleCh(const TavrinChInfo& chInfo)
{
    return Widget_ChBar::isVisibleCh(chInfo);
}

UIWidgets::PATableCell* View_Overview::createCell(UIWidgets::PATable*, unsigned index, UIWidgets::PAWidget* parent)
{
    if (parent == nullptr) {
        return nullptr;
    }
    // Reads the bank from m_FaderBankKind, so the new bank must be set before the table is built
    // or reloaded.
    TavrinChInfo chInfo = getChInfo(m_FaderBankKind, index);
    // The strip of a stereo pair shows the half that is selected.
    if (isPairCh(chInfo, ChInfo())) {
        chInfo = ChInfo();
    }
    UIWidgets::PATableCell* cell = rentTableCellFromStorage(chInfo);
    if (cell != nullptr) {
        (void)attachParentToCell(*parent, *cell, index);
    }
    return cell;
}

unsigned int View_Overview::attachParentToCell(UIWidgets::PAWidget& parent, UIWidgets::PATableCell& cell,
                                               unsigned int index)
{
    cell.setParent(&parent);
    if (Widget_ChBar* bar = chBarFromTableCell(&cell)) {
        // Indexes 0, 8, 16 are left page edges, 7, 15, 23 right ones. Inner strips get nothing set
        // here and rely on the store having cleared the margins of an earlier place.
        if (index % kStripsPerPage == 0) {
            (void)bar->setLeftMargin(kEdgeMargin);
            (void)bar->setRoundedSide(5);
        }
        if (index % kStripsPerPage == kStripsPerPage - 1) {
            (void)bar->setRightMargin(kEdgeMargin);
            (void)bar->setRoundedSide(10);
        }
        // The margins change the bar's width, so the cell is fitted after them. The result has to
        // agree with getCellSize.
        cell.resize(bar->size());
    }
    cell.show();
    return 0;
}

// Edge strips are 97 + 12 = 109 wide and inner ones 97, so a page is 2 * 109 + 6 * 97 = 800. The
// margins must match those set in attachParentToCell.
unsigned View_Overview::getCellSize(const UIWidgets::PATable*, unsigned index)
{
    unsigned int width = kStripWidth;
    if (index % kStripsPerPage == 0) {
        width += kEdgeMargin;
    }
    if (index % kStripsPerPage == kStripsPerPage - 1) {
        width += kEdgeMargin;
    }
    return width;
}

// ---- building ----

unsigned int View_Overview::reconstructContent(bool refreshThumbnails)
{
    // Cleared first, so that restoring the offset at the end applies the limits of the current
    // mode.
    m_Busy = false;
    const unsigned int strips = getChStripNum(m_FaderBankKind);
    if (m_Table != nullptr) {
        // With an equal strip count the bars are exchanged in place. Otherwise all cells go to the
        // store first, and the reload can rent them back through createCell instead of building
        // new bars.
        if (unsigned(m_Bars.size()) == strips) {
            (void)replaceChBarsByCurrentFaderBank(refreshThumbnails);
        } else {
            (void)releaseTableCellFromOverview();
            (void)m_Table->reload(strips);
            (void)updateChBar(TavrinChInfo());
        }
    } else {
        m_Table = new (std::nothrow) OverviewTable(m_OverviewBase, strips, *this);
        if (m_Table == nullptr) {
            return kFail;
        }
        m_Table->setEnableMomentum(false);
        // An animated page turn changes the page on show only when it ends, so the head bar is
        // looked up then.
        connect(m_Table, &UIWidgets::PAScrollArea::animationFinished, this, &View_Overview::updateVisibleChBar);
        if (m_ScrollBar != nullptr) {
            (void)m_ScrollBar->setBuddy(m_Table);
        }
    }
    (void)refreshChBars();
    // Picks the head bar out of m_Bars, so it must follow refreshChBars.
    updateVisibleChBar();
    (void)refreshMeterPool();
    (void)m_Table->adjustScroll();
    m_Table->setGridSize(kPageWidth);
    m_Table->show();
    // refreshChBars has just reset the index. If the selected channel has no bar of its own it
    // stays -1, and updateFocusedChBar looks for a linked partner instead.
    if (m_FocusedIndex < 0) {
        m_FocusedIndex = findSelChIndex(true);
    }
    (void)updateFocusedChBar(m_FocusedIndex);
    (void)setPageByIndex(qMax(m_FocusedIndex, 0), false);
    // Has to be last: the offset is worked out from the head bar, which setPageByIndex has just
    // updated, and from the heights set by adjustScroll.
    return resumeVerticalOffset();
}

unsigned int View_Overview::replaceChBarsByCurrentFaderBank(bool refreshThumbnails)
{
    bool changed = false;
    // Goes by index because replaceChBar rebuilds m_Bars on each call, which would invalidate
    // iterators.
    for (int i = 0; i < m_Bars.size(); ++i) {
        Widget_ChBar* bar = m_Bars[i];
        if (bar == nullptr) {
            continue;
        }
        TavrinChInfo want = getChInfo(m_FaderBankKind, unsigned(i));
        // As when the strip was made: a stereo pair shows its selected half.
        if (isPairCh(want, ChInfo())) {
            want = ChInfo();
        }
        if (bar->ChInfo() == want) {
            if (refreshThumbnails) {
                (void)bar->refreshThumbnailCache();
            }
            continue;
        }
        // Going from A, B, C to B, C, A: strip 0 wants B, so strip 1 gets a placeholder and B goes
        // to the store, from where strip 0 rents it while A is stored. Without this step a second
        // bar for B would be built, and one of the two deleted later.
        if (isVisibleCh(want)) {
            // The channel's one bar may stand further right: free it first.
            for (int j = m_Bars.size() - 1; j > i; --j) {
                if (m_Bars[j] != nullptr && m_Bars[j]->ChInfo() == want) {
                    (void)replaceChBar(unsigned(j), kPlaceholder);
                    break;
                }
            }
        }
        (void)replaceChBar(unsigned(i), want);
        if (i < m_Bars.size() && m_Bars[i] != nullptr) {
            (void)m_Bars[i]->refreshThumbnailCache();
        }
        changed = true;
    }
    // Layout, meters and heights are redone once after all swaps, not per strip. The head bar is
    // looked up again because it may have been swapped out.
    if (changed) {
        (void)m_Table->align();
        (void)refreshMeterPool();
        (void)m_Table->adjustScroll();
        updateVisibleChBar();
    }
    return 0;
}

unsigned int View_Overview::replaceChBar(unsigned int index, TavrinChInfo chInfo)
{
    if (m_Table == nullptr) {
        return kFail;
    }
    UIWidgets::PATableCell* old = m_Table->tableCell(index);
    // Read before the old cell is stored, since storing clears its parent.
    UIWidgets::PAWidget* parent = old != nullptr ? qobject_cast<UIWidgets::PAWidget*>(old->parentWidget()) : nullptr;
    if (chBarFromTableCell(old) == nullptr || parent == nullptr) {
        return kFail;
    }
    // The new cell is obtained before the old one is given up, so a failed allocation leaves the
    // strip as it was.
    UIWidgets::PATableCell* cell = rentTableCellFromStorage(chInfo);
    if (cell == nullptr) {
        return kFail;
    }
    (void)storeTableCellToStorage(old);
    (void)attachParentToCell(*parent, *cell, index);
    cell->setEnabled(true);
    cell->show();
    (void)m_Table->replace(index, *cell, false);
    // Rebuilds m_Bars at once, as the old bar's pointer is no longer valid there. This also resets
    // the focused index.
    return refreshChBars();
}

unsigned int View_Overview::updateChBar(const TavrinChInfo& chInfo)
{
    for (Widget_ChBar* bar : m_Bars) {
        // An invalid channel, such as a default one, means all bars.
        if (bar != nullptr && (!chInfo.isValid() || bar->ChInfo() == chInfo)) {
            (void)bar->refreshThumbnailCache();
        }
    }
    return 0;
}

unsigned int View_Overview::releaseTableCellFromOverview()
{
    if (m_Table == nullptr) {
        return kFail;
    }
    for (unsigned int i = 0; i < m_Table->cellCount(); ++i) {
        (void)storeTableCellToStorage(m_Table->tableCell(i));
    }
    (void)m_Table->detatchAllCells();
    // The cells now belong to the store or are deleted, so the borrowed pointers must not be kept.
    m_Bars.clear();
    m_HeadBar = nullptr;
    return 0;
}

unsigned int View_Overview::refreshChBars()
{
    m_Bars.clear();
    if (m_Table != nullptr) {
        for (unsigned int i = 0; i < m_Table->cellCount(); ++i) {
            Widget_ChBar* bar = chBarFromTableCell(m_Table->tableCell(i));
            if (bar != nullptr) {
                (void)bar->setMmsFactor(TavrinChStripCollection::getChStripFactor(int(i)));
                (void)bar->setOverviewMode(Widget_ChBar::OverviewMode(overviewMode()));
            }
            // Null is appended too, so that position i in the list stays strip i.
            m_Bars.append(bar);
        }
    }
    m_FocusedIndex = -1;
    return 0;
}

unsigned int View_Overview::refreshMeterPool()
{
    if (m_Table == nullptr) {
        return kFail;
    }
    // The page drives the meters of the visible bars itself.
    for (UIWidgets::PAMeter* meter : m_Table->findChildren<UIWidgets::PAMeter*>()) {
        meter->hide();
        (void)meter->setInterval(UIWidgets::PAMeter::IntervalDisable);
    }
    return 0;
}

unsigned int View_Overview::clearChBarFrame()
{
    if (m_Table == nullptr) {
        return kFail;
    }
    const unsigned int strips = getChStripNum(m_FaderBankKind);
    for (unsigned int i = 0; i < strips && i < m_Table->cellCount(); ++i) {
        if (Widget_ChBar* bar = chBarFromTableCell(m_Table->tableCell(i))) {
            (void)bar->clearThumbnailFrame();
        }
    }
    return 0;
}

// ---- paging ----

int View_Overview::getVisibleHeadChBarIndex() const
{
    // The division drops the part within a page: offset 1600 gives strip 16, and 900, halfway
    // through a turn, gives strip 8.
    return m_Table != nullptr ? m_Table->offsetValue() / kPageWidth * kStripsPerPage : 0;
}

Widget_ChBar* View_Overview::getVisibleHeadChBar() const
{
    const int index = getVisibleHeadChBarIndex();
    return index >= 0 && index < m_Bars.size() ? m_Bars[index] : nullptr;
}

void View_Overview::updateVisibleChBar()
{
    m_HeadBar = getVisibleHeadChBar();
}

unsigned int View_Overview::setPageByIndex(int index, bool animated)
{
    if (m_Table == nullptr) {
        return kFail;
    }
    // Strip 13 is on page 13 / 8 = 1, so the offset is 800.
    const int offset = index / kStripsPerPage * kPageWidth;
    if (animated) {
        m_Table->setOffsetValueWithAnimated(offset, kPageTurnMs, true);
    } else {
        m_Table->setOffsetValue(offset);
        // A direct jump updates the head bar here; an animated one leaves that to the
        // animationFinished signal.
        updateVisibleChBar();
    }
    return 0;
}

// ---- the shared vertical offset ----

int View_Overview::scrollVerticalValue() const
{
    return m_HeadBar != nullptr ? m_HeadBar->offsetValue() : 0;
}

unsigned int View_Overview::setScrollVerticalValue(int value, bool visibleOnly, bool animated,
                                                   unsigned int durationMs)
{
    // A running animation is left to reach its end. A caller that wants to override it has to call
    // stopAnimationChBars first.
    if (isAnimatingChBars()) {
        return 0;
    }
    const bool module = overviewMode() == ModeModule;
    if (!m_Busy) {
        if (!module) {
            // Fader mode always shows the faders.
            value = m_HeadBar != nullptr ? m_HeadBar->contentHeight() - kBarVisibleHeight : scrollVerticalValue();
        } else if (m_HeadBar != nullptr) {
            // Stops at the end of the module part: with a module height of 900 a request for 600
            // becomes 900 - 418 = 482.
            value = qMin(value, m_HeadBar->getOverviewModuleHeight() - kBarVisibleHeight);
        }
    }
    int first = 0;
    int last = m_Bars.size();
    if (visibleOnly) {
        first = getVisibleHeadChBarIndex();
        // The last page may be short: with 12 bars and first 8 the range ends at 12, not 16.
        last = qMin(first + kStripsPerPage, int(m_Bars.size()));
    }
    // The last bar that exists in the range is the one whose animation end is reported. The unique
    // connection keeps repeated moves from stacking calls for the same bar.
    Widget_ChBar* lastBar = nullptr;
    for (int i = first; i < last; ++i) {
        if (m_Bars[i] != nullptr) {
            lastBar = m_Bars[i];
        }
    }
    for (int i = first; i < last; ++i) {
        Widget_ChBar* bar = m_Bars[i];
        if (bar == nullptr) {
            continue;
        }
        if (animated) {
            bar->setAdjustDuration(durationMs);
            if (bar == lastBar) {
                connect(bar, &Widget_ChBar::animationFinished, this, &View_Overview::chBarAnimationFinished,
                        Qt::UniqueConnection);
            }
        }
        bar->setOffsetValue(value, animated);
    }
    if (module) {
        // With the channel it belongs to: going Home hands both back, and
        // the offset is taken only while that channel is still selected.
        (void)viewInfo().setViewMemory(QLatin1String(kScrollKey), scrollVerticalValue());
        (void)viewInfo().setViewMemory(QStringLiteral("_ChInfo"), QVariant::fromValue(ChInfo()));
    }
    return 0;
}

unsigned int View_Overview::resumeVerticalOffset()
{
    // Module mode restores the remembered offset; fader mode ignores it and goes to the bottom of
    // the content, where the faders are.
    int value = m_RememberedOffset;
    if (overviewMode() == ModeFader) {
        value = m_HeadBar != nullptr ? m_HeadBar->contentHeight() - kBarVisibleHeight : scrollVerticalValue();
    }
    return setScrollVerticalValue(value, false, false, kOffsetMs);
}

unsigned int View_Overview::takeNotifiedVerticalOffset(const QMap<QString, QVariant>& options)
{
    // Reset before the checks, so any failure leaves the page at the top rather than at another
    // channel's offset.
    m_RememberedOffset = 0;
    const int index = findSelChIndex(true);
    if (index < 0 || m_Bars[index] == nullptr) {
        return kFail;
    }
    const QVariant channel = options.value(QStringLiteral("_ChInfo"));
    const QVariant offset = options.value(QStringLiteral("_ScrollVertical"));
    // The offset is accepted only if both values came along and the channel is the one selected
    // now.
    if (!channel.isValid() || !offset.isValid() || m_Bars[index]->ChInfo() != channel.value<TavrinChInfo>()) {
        return kFail;
    }
    m_RememberedOffset = offset.toInt();
    return 0;
}

void View_Overview::mousePressEvent(QMouseEvent* event)
{
    m_LastDragPoint = event->pos();
    m_Dragging = false;
}

void View_Overview::mouseMoveEvent(QMouseEvent* event)
{
    const int dy = event->pos().y() - m_LastDragPoint.y();
    // The first move after a press scrolls by any distance, later ones only beyond the step. The
    // content follows the finger: at offset 100, moving up by 15 gives dy = -15 and a new offset
    // of 115.
    if (!m_Dragging || std::abs(dy) > kDragStep) {
        (void)setScrollVerticalValue(scrollVerticalValue() - dy, true, false, kOffsetMs);
        // Moved only when a scroll was applied, so that small movements add up instead of getting
        // lost.
        m_LastDragPoint = event->pos();
    }
    m_Dragging = true;
}

void View_Overview::mouseReleaseEvent(QMouseEvent*)
{
    m_Dragging = false;
    if (overviewMode() == ModeModule) {
        // During the drag just the bars of the visible page were moved. The remaining pages are
        // brought to the same offset here.
        m_RememberedOffset = scrollVerticalValue();
        (void)setScrollVerticalValue(m_RememberedOffset, false, false, kOffsetMs);
    }
}

unsigned int View_Overview::setChBarsMode()
{
    const Widget_ChBar::OverviewMode mode = Widget_ChBar::OverviewMode(overviewMode());
    for (Widget_ChBar* bar : m_Bars) {
        if (bar != nullptr) {
            (void)bar->setOverviewMode(mode);
        }
    }
    return 0;
}

unsigned int View_Overview::stopAnimationChBars()
{
    for (Widget_ChBar* bar : m_Bars) {
        if (bar != nullptr) {
            // Ends the state in which setScrollVerticalValue refuses new offsets.
            bar->stopAnimation();
        }
    }
    return 0;
}

bool View_Overview::isAnimatingChBars() const
{
    for (const Widget_ChBar* bar : m_Bars) {
        if (bar != nullptr && bar->isAnimating()) {
            return true;
        }
    }
    return false;
}

// ---- focus marks ----

int View_Overview::findSelChIndex(bool exactOnly) const
{
    if (m_Table == nullptr) {
        return -1;
    }
    // Remembered along the way as the substitute; an exact match further right still wins.
    int firstVisible = -1;
    for (int i = 0; i < m_Bars.size(); ++i) {
        const Widget_ChBar* bar = m_Bars[i];
        if (bar == nullptr || !isVisibleCh(bar->ChInfo())) {
            continue;
        }
        if (bar->ChInfo() == ChInfo()) {
            return i;
        }
        if (firstVisible < 0) {
            firstVisible = i;
        }
    }
    return exactOnly ? -1 : firstVisible;
}

bool View_Overview::compareChInfoWithLRBundle(const TavrinChInfo& a, const TavrinChInfo& b) const
{
    if (a == b) {
        return true;
    }
    // Only a is checked for being part of a linked pair, so the order of the arguments matters.
    if (!a.isLRBundleModule() || !m_LinkControl) {
        return false;
    }
    TavrinChInfo partner;
    // The result is tested for the failure bits, not for zero; partner is used only if none are
    // set.
    if ((m_LinkControl->getStereoLinkPair(a, partner) & kFail) != 0) {
        return false;
    }
    return partner == b;
}

TavrinChInfo View_Overview::getChInfoFromChBarByIndex(int index) const
{
    if (index >= 0 && index < m_Bars.size() && m_Bars[index] != nullptr) {
        return m_Bars[index]->ChInfo();
    }
    // A missing bar or an index out of range falls back to the page's selected channel.
    return ChInfo();
}

unsigned int View_Overview::updateFocusedChBar(int index)
{
    if (m_Table == nullptr || !isCurrentFocusedView()) {
        return kFail;
    }
    // An index left from a longer bank is treated as unknown and leads to the search below.
    if (index >= m_Bars.size()) {
        index = -1;
    }
    if (index < 0) {
        for (int i = 0; i < m_Bars.size(); ++i) {
            // Accepts the linked partner as well, so a selected channel without a bar of its own
            // can still get a focused strip.
            if (m_Bars[i] != nullptr && compareChInfoWithLRBundle(m_Bars[i]->ChInfo(), ChInfo())) {
                index = i;
                break;
            }
        }
    }
    const TavrinChInfo focus = getChInfoFromChBarByIndex(index);
    for (int i = 0; i < m_Bars.size(); ++i) {
        Widget_ChBar* bar = m_Bars[i];
        if (bar == nullptr) {
            continue;
        }
        // With a monitor channel in focus the selection marks stay as they are; the focus itself
        // is still passed to the bars below.
        if (focus.getCategory() != TavrinChInfo::CHCAT_MONITOR) {
            (void)bar->setSelected(compareChInfoWithLRBundle(bar->ChInfo(), focus));
        }
        // Reached only for an existing bar, so m_FocusedIndex keeps its former value when no strip
        // was found.
        if (i == index) {
            m_FocusedIndex = i;
        }
        (void)bar->updateFocus(index);
    }
    return 0;
}

}  // namespace TAVRIN
