// The slot setup page's speaker tab: the table of speaker rows, sorting by
// the headers with the selected row kept in view, timed mute and repeated
// identify, the meter refresh and the summary of all speakers.
#include "TavrinGUI/Setting/View_SettingSlotSetup.h"

#include <QPainter>
#include <QTimerEvent>

#include <cmath>
#include <new>

#include "TavrinGUI/Widget_ScrollBar.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/StyleCollection.h"
#include "oswrap/oswrap.h"

namespace TAVRIN {

namespace {

const unsigned int kPaneFail = 0x80000000u;

// The count is unsigned and wraps, so callers compare times only by subtracting one from another.
// It stays 0 if the call writes nothing.
unsigned int nowMs()
{
    unsigned int count = 0;
    (void)oswrap_Get1msCount(&count);
    return count;
}

// Makes a picture that takes no part in input. The page is its Qt parent and deletes it; the
// result is null when allocation fails, so callers test it before use.
UIWidgets::PABase* backgroundImage(QWidget* page, const QRect& rect, const char* image)
{
    UIWidgets::PABase* base = new (std::nothrow) UIWidgets::PABase(page);
    if (base == nullptr) {
        return nullptr;
    }
    base->setGeometry(rect);
    (void)base->addState(JVariant(0), UIWidgets::PaintStateInfo::Image, image);
    base->setClickable(false);
    base->setOpaquePaint(false);
    base->setDebuggable(false);
    // Touches pass through to whatever lies beneath; an image laid over other widgets would
    // otherwise take them.
    base->setAttribute(Qt::WA_TransparentForMouseEvents);
    return base;
}

// Tags 0 and 1 have a sort key of their own. Any other tag gives 0, and sortMarkX() draws no mark
// for it.
unsigned int sortKeyOfTag(unsigned int tag)
{
    return tag == 0 ? SlotQHSItemCacheList::SORT_DEVICE_ID : tag == 1 ? SlotQHSItemCacheList::SORT_OUTPUT : 0u;
}

}  // namespace

// Rounds up to whole grid steps, so a partly scrolled line counts as passed: with a grid of 40,
// offset 80 gives 2 and offset 81 gives 3. The cast to double keeps the fraction that integer
// division would drop. A grid of 0 gives 0 instead of dividing by it.
unsigned View_SettingSlotSetup::SlotQHSTable::calcLine(int offset) const
{
    const unsigned grid = gridSize();
    return grid == 0 ? 0u : static_cast<unsigned>(std::ceil(static_cast<double>(offset) / grid));
}

// The old timer is stopped first, so calling this again restarts it and never leaves two running
// under one id. Qt returns 0 when no timer could be started, which is reported as a failure.
unsigned int View_SettingSlotSetup::startPageTimer(int& id, int ms)
{
    stopPageTimer(id);
    id = QObject::startTimer(ms, Qt::CoarseTimer);
    return id != 0 ? 0u : kPaneFail;
}

// An id of 0 means no timer. Resetting it here makes a second stop harmless and keeps timerEvent()
// from matching an old id.
void View_SettingSlotSetup::stopPageTimer(int& id)
{
    if (id != 0) {
        killTimer(id);
        id = 0;
    }
}

void View_SettingSlotSetup::showQhsItems(bool visible)
{
    for (UIWidgets::PAWidget* widget : m_qhsItems) {
        if (widget != nullptr) {
            widget->setVisible(visible);
        }
    }
}

// Widgets are looked up by object name, so the page's main table must be built before this runs.
// Only a missing "BaseQHSList" or a failed table allocation returns an error; other absent pieces
// are skipped. What is shown and hidden with the tab is gathered in m_qhsItems for showQhsItems().
unsigned int View_SettingSlotSetup::constructQHSList()
{
    if (UIWidgets::PABase* area = findChild<UIWidgets::PABase*>(QStringLiteral("BaseListArea"))) {
        m_qhsItems.append(area);
    }
    UIWidgets::PABase* list = findChild<UIWidgets::PABase*>(QStringLiteral("BaseQHSList"));
    if (list == nullptr) {
        return kPaneFail;
    }
    m_qhsItems.append(list);
    m_pQHSTable = new (std::nothrow) SlotQHSTable(list, *this);
    if (m_pQHSTable == nullptr) {
        return kPaneFail;
    }
    m_pQHSTable->setGeometry(list->rect());
    // The grid step must stay equal to the row height, because getCellInfoByUniqueID() turns a row
    // index into an offset by multiplying with kRowHeight.
    m_pQHSTable->setGridSize(kRowHeight);
    connect(m_pQHSTable, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SettingSlotSetup::paintListBackground);
    connect(m_pQHSTable, &UIWidgets::PATable::changeSelected, this, &View_SettingSlotSetup::changeSeleted);
    m_pQHSTable->show();
    if (UIWidgets::PABase* title = backgroundImage(this, QRect(11, 117, 778, 39), ":/Setting/Slot/slot_qhs_list_title_bg")) {
        // A new child widget is stacked on top of its siblings, so without this the title picture
        // would cover the header buttons.
        title->lower();
        m_qhsItems.append(title);
    }
    for (const char* name : {"ButtonHeaderDevice", "ButtonHeaderPatch", "ButtonHeaderMute"}) {
        if (UIWidgets::PAButton* header = findChild<UIWidgets::PAButton*>(QString::fromLatin1(name))) {
            connect(header, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SettingSlotSetup::paintListHeaderButton);
            // The queued connection lets the button finish its own release first; the handler,
            // which sorts and reloads the table, then runs from the event loop.
            connect(header, &UIWidgets::PAButton::released, this, &View_SettingSlotSetup::releaseListHeaderButton,
                    Qt::QueuedConnection);
            m_headerButtons.append(header);
        }
    }
    if (UIWidgets::PAButton* version = findChild<UIWidgets::PAButton*>(QStringLiteral("ButtonVersion"))) {
        connect(version, &UIWidgets::PAButton::released, this, &View_SettingSlotSetup::releaseVersionButton,
                Qt::QueuedConnection);
        m_headerButtons.append(version);
    }
    // These are created after the title and stay on top of the page's children, so the list fades
    // out under them at both ends.
    for (const auto& shade : {std::make_pair(QRect(21, 155, 758, 10), ":/Setting/Slot/slot_qhs_list_shade_top"),
                              std::make_pair(QRect(20, 351, 800, 9), ":/Setting/Slot/slot_qhs_list_shade_btm")}) {
        if (UIWidgets::PABase* base = backgroundImage(this, shade.first, shade.second)) {
            m_qhsItems.append(base);
        }
    }
    m_pScrollBar = findChild<Widget_ScrollBar*>(QStringLiteral("ScrollBarVertical"));
    if (m_pScrollBar != nullptr) {
        (void)m_pScrollBar->setBuddy(m_pQHSTable);
        m_qhsItems.append(m_pScrollBar);
    }
    return 0;
}

// Ends mute windows that ran out while no check timer was running: closeQHS() stops that timer but
// keeps m_muteStartTimes.
unsigned int View_SettingSlotSetup::constructQHSMode()
{
    (void)checkMutes(nowMs());
    return 0;
}

// Works from m_identifyTimes, which holds a machine ID for each speaker still being repeated. A
// speaker found in neither the held rows nor the list gets no command and is just dropped from the
// map.
void View_SettingSlotSetup::endSpeakerIdentifies()
{
    // A speaker told to identify is told to stop, whatever ends the repeat.
    for (auto it = m_identifyTimes.begin(); it != m_identifyTimes.end(); ++it) {
        Widget_SlotQHSListCell* row = nullptr;
        SlotQHSItemCache* item = nullptr;
        (void)findCellByMachineID(it.key(), row, item);
        if (row != nullptr && row->identifyButton() != nullptr && row->identifyButton()->isPressed()) {
            // Its release would repeat the stop.
            row->identifyButton()->cancel();
            (void)row->setIdentifyButton(row->isSelected(), false);
        }
        if (item != nullptr && m_pSlotSetupUi != nullptr) {
            (void)m_pSlotSetupUi->SetIdentify(static_cast<ESlotSetupDataTargetIndex>(item->target()), 0);
        }
    }
    // Cleared after the loop, not entry by entry, so the iterator stays valid throughout.
    m_identifyTimes.clear();
}

// Stops the page's periodic work when the tab is left. Mute start times are kept on purpose, so a
// mute window goes on counting; constructQHSMode() clears the ones that have run out.
unsigned int View_SettingSlotSetup::closeQHS()
{
    stopPageTimer(m_meterTimerId);
    stopPageTimer(m_checkTimerId);
    if (m_pQHSTable != nullptr) {
        const int first = m_pQHSTable->cachedCellTopIndex();
        for (int k = 0; k < m_pQHSTable->liveCellCount(); ++k) {
            if (auto* row = dynamic_cast<Widget_SlotQHSListCell*>(m_pQHSTable->tableCell(first + k))) {
                (void)row->stopProgress();
            }
        }
    }
    // Needs the table's held rows, since a button still pressed can be cancelled only through its
    // row.
    endSpeakerIdentifies();
    return 0;
}

void View_SettingSlotSetup::timerEvent(QTimerEvent* event)
{
    if (event == nullptr) {
        return;
    }
    if (event->timerId() == m_meterTimerId && m_meterTimerId != 0) {
        (void)indicateQhsMeter();
    } else if (event->timerId() == m_checkTimerId && m_checkTimerId != 0) {
        (void)checkMutes(nowMs());
        (void)checkIdentifies(nowMs());
    } else {
        // Timers that are not this tab's own belong to the base class and must reach it.
        View_AbstractSetting::timerEvent(event);
    }
}

// Called by the table for a row it does not hold yet. An index past the list gives null, as does a
// failed allocation.
UIWidgets::PATableCell* View_SettingSlotSetup::createCell(UIWidgets::PATable*, unsigned index,
                                                          UIWidgets::PAWidget* parent)
{
    if (index >= m_slotQHSList.size()) {
        return nullptr;
    }
    // The row gets the address of a list entry, not a copy of it. Reordering the list therefore
    // changes what the row shows, and sort() reloads the table straight after.
    SlotQHSItemCache* item = &m_slotQHSList[index];
    Widget_SlotQHSListCell* row = new (std::nothrow) Widget_SlotQHSListCell(parent, index, item, this);
    if (row == nullptr) {
        return nullptr;
    }
    // A mute belongs to the machine ID, not to the row, so a row built while the window is open
    // starts with its button on.
    if (m_muteStartTimes.contains(item->machineID())) {
        (void)row->setMuteButton(true);
    }
    connect(row, &Widget_SlotQHSListCell::pressed, this, &View_SettingSlotSetup::selectedCell);
    return row;
}

// Gives a held row another speaker. An index past the list attaches null. The mute button is set
// in both directions, because a reused row would otherwise keep the state of the speaker it showed
// before.
unsigned View_SettingSlotSetup::modifyCell(UIWidgets::PATable*, unsigned index, UIWidgets::PATableCell* cell)
{
    Widget_SlotQHSListCell* row = dynamic_cast<Widget_SlotQHSListCell*>(cell);
    if (row == nullptr) {
        return 0;
    }
    SlotQHSItemCache* item = index < m_slotQHSList.size() ? &m_slotQHSList[index] : nullptr;
    (void)row->attachSlotQHSItemCache(index, item);
    (void)row->setMuteButton(item != nullptr && m_muteStartTimes.contains(item->machineID()));
    return 0;
}

// Looks through the rows the table holds first, then the whole list. There are three outcomes: row
// and item set, item alone for a speaker without a held row, or both null for one not listed. All
// three return 0, so callers must test the pointers; only a missing table is an error.
template <class Match>
unsigned int View_SettingSlotSetup::findCell(Match match, Widget_SlotQHSListCell*& row, SlotQHSItemCache*& item)
{
    row = nullptr;
    item = nullptr;
    if (m_pQHSTable == nullptr) {
        return kPaneFail;
    }
    // Cells are addressed by their index in the whole list, so the count of live cells starts at
    // the first cached one, not at 0.
    const int first = m_pQHSTable->cachedCellTopIndex();
    for (int k = 0; k < m_pQHSTable->liveCellCount(); ++k) {
        auto* held = dynamic_cast<Widget_SlotQHSListCell*>(m_pQHSTable->tableCell(first + k));
        SlotQHSItemCache* shown = held != nullptr ? held->getSlotQHSItemCache() : nullptr;
        if (shown != nullptr && match(*shown)) {
            row = held;
            item = shown;
            return 0;
        }
    }
    for (SlotQHSItemCache& listed : m_slotQHSList) {
        if (match(listed)) {
            item = &listed;
            break;
        }
    }
    return 0;
}

unsigned int View_SettingSlotSetup::findCellByMachineID(unsigned int machineID, Widget_SlotQHSListCell*& row,
                                                        SlotQHSItemCache*& item)
{
    return findCell([machineID](const SlotQHSItemCache& i) { return i.machineID() == machineID; }, row, item);
}

unsigned int View_SettingSlotSetup::findCellByTarget(uint32_t target, Widget_SlotQHSListCell*& row,
                                                     SlotQHSItemCache*& item)
{
    return findCell([target](const SlotQHSItemCache& i) { return i.target() == target; }, row, item);
}

// Returns the row's own offset if the row is wholly in view, else that offset less kAnchorOffset.
// The bottom limit leaves room for one full row: were rows 40 high in a 200 high view scrolled to
// 80, row offsets 80 to 240 would count as in view.
int View_SettingSlotSetup::adjustedOffsetInView(int offset, int height, int rowOffset)
{
    return offset <= rowOffset && rowOffset <= offset + height - kRowHeight ? rowOffset : rowOffset - kAnchorOffset;
}

// Searches the held rows only; null can also mean that the speaker is listed but has no row at the
// moment.
Widget_SlotQHSListCell* View_SettingSlotSetup::getCellByUniqueID(const QString& id) const
{
    if (m_pQHSTable == nullptr) {
        return nullptr;
    }
    const int first = m_pQHSTable->cachedCellTopIndex();
    for (int k = 0; k < m_pQHSTable->liveCellCount(); ++k) {
        auto* held = dynamic_cast<Widget_SlotQHSListCell*>(m_pQHSTable->tableCell(first + k));
        const SlotQHSItemCache* item = held != nullptr ? held->getSlotQHSItemCache() : nullptr;
        if (item != nullptr && QString::fromUtf8(itemcache::textOf(item->uniqueID())) == id) {
            return held;
        }
    }
    return nullptr;
}

// Finds the row's index and its pixel offset in the present order, so the answer is out of date
// after the next sort. On failure the form is left untouched, which is why callers set it to zero
// first.
unsigned int View_SettingSlotSetup::getCellInfoByUniqueID(const QString& id, CellInfoForm& form) const
{
    if (Widget_SlotQHSListCell* row = getCellByUniqueID(id)) {
        form = {row->index() * kRowHeight, row->index()};
        return 0;
    }
    for (uint32_t i = 0; i < m_slotQHSList.size(); ++i) {
        if (QString::fromUtf8(itemcache::textOf(m_slotQHSList[i].uniqueID())) == id) {
            form = {i * kRowHeight, i};
            return 0;
        }
    }
    return kPaneFail;
}

// Sorts the list, reloads the table and then picks a scroll offset. Without select, or when the ID
// is not found, the given offset is used as it is. An anchor of -1 lets adjustedOffsetInView()
// decide; with keep, the row goes back to its former distance from the top of the view.
unsigned int View_SettingSlotSetup::sort(int offset, bool select, const QString& id, int anchor, bool keep)
{
    if (m_pQHSTable == nullptr) {
        return kPaneFail;
    }
    (void)m_slotQHSList.sort();
    (void)m_pQHSTable->reload(static_cast<unsigned>(m_slotQHSList.size()));
    if (!select) {
        m_pQHSTable->setOffsetValue(offset);
    } else {
        int target = offset;
        CellInfoForm form = {0, 0};
        // Looked up only after the sort, since the row's index has changed with the order.
        if (getCellInfoByUniqueID(id, form) == 0) {
            if (anchor == -1) {
                target = adjustedOffsetInView(offset, m_pQHSTable->height(), static_cast<int>(form.offset));
            } else if (keep) {
                // An anchor below the last place where a whole row fits would leave the row cut
                // off or out of view, so kAnchorOffset replaces it.
                if (anchor > m_pQHSTable->height() - kRowHeight) {
                    anchor = kAnchorOffset;
                }
                // A row now at 300 with an anchor of 80 scrolls the table to 220 and so shows 80
                // below the top again. A row at 40 cannot sit that low, so the table goes to 0.
                target = static_cast<int>(form.offset) < anchor ? 0 : static_cast<int>(form.offset) - anchor;
            }
        }
        m_pQHSTable->setOffsetValue(target);
    }
    return substituteUpdate();
}

// The summary is computed from the list entries, so it follows the list's reload. Sorting comes
// last and also sets the scroll position and repaints.
unsigned int View_SettingSlotSetup::reload(int offset, bool select, const QString& id, int anchor, bool keep)
{
    SlotQHSItemCache scratch;
    (void)m_slotQHSList.reload(scratch);
    m_reselectAfterReload = false;
    (void)updateQhsSummary();
    return sort(offset, select, id, anchor, keep);
}

unsigned int View_SettingSlotSetup::substituteUpdate()
{
    update();
    if (m_pQHSTable != nullptr) {
        (void)m_pQHSTable->substituteUpdate();
    }
    return 0;
}

void View_SettingSlotSetup::changeSeleted()
{
    update();
}

void View_SettingSlotSetup::selectedCell(UIWidgets::PAWidget*, unsigned int index)
{
    unsigned int selected = 0;
    (void)m_slotQHSList.getSelected(selected);
    // Pressing the row that is already selected changes nothing, which spares the table a needless
    // selection change.
    if (index != selected && m_pQHSTable != nullptr) {
        (void)m_pQHSTable->setSelected(index, false);
    }
}

unsigned int View_SettingSlotSetup::setDefaultFocus()
{
    // Focus is taken only while this view is the current one, so a background page cannot pull it
    // away.
    if (!isCurrentFocusedView() || m_pQHSTable == nullptr) {
        return kPaneFail;
    }
    m_pQHSTable->setFocus(Qt::OtherFocusReason);
    return 0;
}

unsigned int View_SettingSlotSetup::updateFocus(QWidget&)
{
    return setDefaultFocus();
}

// Sorts by the pressed header while the selected speaker stays where it was on the screen. Its ID,
// index and place in view are all taken in the old order, before the sort moves them.
void View_SettingSlotSetup::releaseListHeaderButton(UIWidgets::PAButton* pButton)
{
    if (pButton == nullptr || m_pQHSTable == nullptr) {
        return;
    }
    const unsigned int key = sortKeyOfTag(pButton->tag());
    unsigned int index = 0;
    const QString id = QString::fromUtf8(itemcache::textOf(m_slotQHSList.getSelected(index).uniqueID()));
    CellInfoForm form = {0, 0};
    int anchor = -1;
    bool keep = false;
    if (getCellInfoByUniqueID(id, form) == 0) {
        const int current = m_pQHSTable->offsetValue();
        // The distance of the row from the top of the view: a row at 300 in a table scrolled to
        // 220 gives 80, which sort() subtracts again from the row's new offset.
        anchor = adjustedOffsetInView(current, m_pQHSTable->height(), static_cast<int>(form.offset)) - current;
        keep = true;
        (void)m_pQHSTable->clearSelected(form.index);
    }
    // Pressing the header of the current key turns the direction round; another key starts
    // unreversed.
    const bool reverse = m_slotQHSList.getSortModeEnum() == key ? !m_slotQHSList.sortReverse() : false;
    (void)m_slotQHSList.pushSortHistory(key, reverse);
    (void)sort(m_pQHSTable->offsetValue(), !id.isEmpty(), id, anchor, keep);
    // The sort mark can move from one header to another, so the old and the new one both need
    // painting.
    for (UIWidgets::PAButton* header : m_headerButtons) {
        header->update();
    }
}

// Changes the version mode and sorts again with the same key and direction. The selected row is
// kept in place as in releaseListHeaderButton().
void View_SettingSlotSetup::releaseVersionButton(UIWidgets::PAButton* pButton)
{
    if (pButton == nullptr || m_pQHSTable == nullptr) {
        return;
    }
    (void)m_slotQHSList.changeVersionMode(pButton->isOnState());
    unsigned int index = 0;
    const QString id = QString::fromUtf8(itemcache::textOf(m_slotQHSList.getSelected(index).uniqueID()));
    CellInfoForm form = {0, 0};
    const bool found = getCellInfoByUniqueID(id, form) == 0;
    const int offset = m_pQHSTable->offsetValue();
    // Computed even when no row was found. That does no harm, as sort() then finds none either and
    // keeps the offset.
    const int wanted =
        adjustedOffsetInView(offset, m_pQHSTable->height(), static_cast<int>(form.offset)) - offset;
    // The index is from the order before the sort, so it has to be cleared before sort() runs.
    if (found) {
        (void)m_pQHSTable->clearSelected(form.index);
    }
    (void)sort(offset, !id.isEmpty(), id, wanted, found);
}

// Sends the command and notes the time from which checkMutes() counts kMuteWindowMs. Another call
// for the same machine ID restarts the window. Without the model nothing is sent or noted.
unsigned int View_SettingSlotSetup::setMute(uint32_t target, unsigned int machineID, bool on)
{
    if (m_pSlotSetupUi == nullptr) {
        return kPaneFail;
    }
    (void)m_pSlotSetupUi->SetMute(static_cast<ESlotSetupDataTargetIndex>(target), on ? 1u : 0u);
    m_muteStartTimes[machineID] = nowMs();
    return 0;
}

// Sends the command once. The stored time makes checkIdentifies() repeat it; removing the entry
// ends the repeats.
unsigned int View_SettingSlotSetup::setIdentify(uint32_t target, unsigned int machineID, bool on)
{
    if (m_pSlotSetupUi == nullptr) {
        return kPaneFail;
    }
    (void)m_pSlotSetupUi->SetIdentify(static_cast<ESlotSetupDataTargetIndex>(target), on ? 1u : 0u);
    if (on) {
        m_identifyTimes[machineID] = nowMs();
    } else {
        m_identifyTimes.remove(machineID);
    }
    return 0;
}

// Resets the button only and sends no command. A null row is normal for a speaker that has
// scrolled away; a null item means the speaker is not listed and is an error.
unsigned int View_SettingSlotSetup::noticeMuteChanged(Widget_SlotQHSListCell* row, SlotQHSItemCache* item)
{
    if (item == nullptr) {
        return kPaneFail;
    }
    if (row != nullptr) {
        (void)row->setMuteButton(false);
    }
    return 0;
}

unsigned int View_SettingSlotSetup::checkMutes(unsigned int now)
{
    for (auto it = m_muteStartTimes.begin(); it != m_muteStartTimes.end();) {
        // Unsigned subtraction stays right across the counter's wrap: a start of 0xFFFFFF00 and a
        // now of 0x100 give 0x200, or 512 ms.
        if (now - it.value() >= kMuteWindowMs) {
            Widget_SlotQHSListCell* row = nullptr;
            SlotQHSItemCache* item = nullptr;
            (void)findCellByMachineID(it.key(), row, item);
            (void)noticeMuteChanged(row, item);
            // erase() returns the next entry, so the iterator is advanced by hand only in the
            // other branch. The entry goes even if the speaker is no longer listed.
            it = m_muteStartTimes.erase(it);
        } else {
            ++it;
        }
    }
    return 0;
}

// Sends identify again for each speaker whose last command is at least kIdentifyRepeatMs old. It
// goes on only while the speaker has a held row.
unsigned int View_SettingSlotSetup::checkIdentifies(unsigned int now)
{
    if (m_pSlotSetupUi == nullptr) {
        return kPaneFail;
    }
    for (auto it = m_identifyTimes.begin(); it != m_identifyTimes.end();) {
        if (now - it.value() < kIdentifyRepeatMs) {
            ++it;
            continue;
        }
        Widget_SlotQHSListCell* row = nullptr;
        SlotQHSItemCache* item = nullptr;
        (void)findCellByMachineID(it.key(), row, item);
        if (row != nullptr && item != nullptr) {
            (void)m_pSlotSetupUi->SetIdentify(static_cast<ESlotSetupDataTargetIndex>(item->target()), 1);
            // The next interval counts from this tick, so a late tick leads to one repeat and not
            // to a burst.
            it.value() = now;
            ++it;
        } else {
            // The row left the held rows: its release will not come here,
            // so the speaker is told to stop now.
            if (item != nullptr) {
                (void)m_pSlotSetupUi->SetIdentify(static_cast<ESlotSetupDataTargetIndex>(item->target()), 0);
            }
            it = m_identifyTimes.erase(it);
        }
    }
    return 0;
}

// A speaker without a held row is no error: createCell() or modifyCell() attaches its entry when
// the row comes into view.
unsigned int View_SettingSlotSetup::refreshCell(uint32_t target)
{
    Widget_SlotQHSListCell* row = nullptr;
    SlotQHSItemCache* item = nullptr;
    (void)findCellByTarget(target, row, item);
    if (row != nullptr) {
        (void)row->refresh(false);
        row->update();
    }
    return 0;
}

// Keeps the work small for each change: some numbers refresh just the target's row, some also
// recompute the summary and repaint the page.
unsigned int View_SettingSlotSetup::eventNotificationQHS(uint32_t target, uint32_t data)
{
    Widget_SlotQHSListCell* row = nullptr;
    SlotQHSItemCache* item = nullptr;
    switch (data) {
    case 14: case 15: case 24: case 26: case 27: case 29: case 30: case 31: case 32: case 33: case 34:
        if (data == 24) {
            (void)updateQhsSummary();
        }
        return refreshCell(target);
    case 17:
    case 37:
        (void)refreshCell(target);
        (void)updateQhsSummary();
        update();
        return 0;
    case 18:
        (void)updateQhsSummary();
        (void)updateQviAES67();
        update();
        return 0;
    // Listed so that they do not reach the default branch, which would repaint the whole page.
    case 20:
    case 38:
    case 39:
        return 0;
    case 35:
        (void)findCellByTarget(target, row, item);
        if (row != nullptr) {
            (void)row->updateVisibledMuteButton(false);
        }
        return 0;
    case 36:
        (void)findCellByTarget(target, row, item);
        return noticeMuteChanged(row, item);
    default:
        update();
        return 0;
    }
}

unsigned int View_SettingSlotSetup::eventNotificationQHSALL(uint32_t, uint32_t data)
{
    if (data != SlotQHSItemCache::DATA_SPEAKER_COUNT) {
        update();
    }
    return 0;
}

unsigned int View_SettingSlotSetup::eventNotificationChangedQHSDevice(const QMap<QString, QVariant>& options)
{
    // Only a change that covers all speakers reloads the parameters; anything else is answered as
    // a failure.
    return options.value(QStringLiteral("_ChangedQHSDevice")).toUInt() == TARGET_ALL_SPEAKERS ? updateParams() : kPaneFail;
}

unsigned int View_SettingSlotSetup::indicateQhsMeter()
{
    if (m_pQHSTable == nullptr) {
        return kPaneFail;
    }
    const int first = m_pQHSTable->cachedCellTopIndex();
    // Runs over a fixed number of rows, not the live count. An index with no cell fails the cast
    // and is skipped.
    for (int k = 0; k < kMeterRows; ++k) {
        if (auto* row = dynamic_cast<Widget_SlotQHSListCell*>(m_pQHSTable->tableCell(first + k))) {
            (void)row->updateMeters();
        }
    }
    // The tab's marks read the model here, once a tick, not on every paint.
    const QhsSummary before = m_qhsSummary;
    (void)updateQhsSummary();
    (void)updateTabStatus();
    // Compared with the values from before the tick, so the page is repainted only when a mark
    // changes.
    if (before.alert != m_qhsSummary.alert || before.lock != m_qhsSummary.lock || before.aes67 != m_qhsSummary.aes67) {
        update();
    }
    return 0;
}

// Each flag is true if at least one connected speaker has it. With one connected speaker that is
// locked and an unconnected one with an alert, lock is true and alert false. An empty list gives
// all false.
unsigned int View_SettingSlotSetup::updateQhsSummary()
{
    QhsSummary summary = {false, false, false};
    for (const SlotQHSItemCache& item : m_slotQHSList) {
        if (plain(item.target(), SlotQHSItemCache::DATA_CONNECTION) != SlotQHSItemCache::CONNECTED) {
            continue;
        }
        summary.alert = summary.alert || plain(item.target(), SlotQHSItemCache::DATA_ALERT) != 0;
        summary.lock = summary.lock || plain(item.target(), SlotQHSItemCache::DATA_DEVICE_LOCK) != 0;
        summary.aes67 = summary.aes67 || plain(item.target(), DATA_AES67) != 0;
    }
    m_qhsSummary = summary;
    return 0;
}

uint32_t View_SettingSlotSetup::getQHSQuickConfigStatus(uint32_t target) const
{
    const uint32_t value = plain(target, 25);
    // Values 0 to 2 pass through; 3 and above are treated as 0.
    return value > 2 ? 0u : value;
}

// Gives the mark's x inside the header, or -1 for no mark. Only the header whose key is the
// current sort mode gets one.
int View_SettingSlotSetup::sortMarkX(const UIWidgets::PAButton& header) const
{
    const unsigned int mode = m_slotQHSList.getSortModeEnum();
    if (header.tag() == 0) {
        return mode == SlotQHSItemCacheList::SORT_DEVICE_ID ? 261 : -1;
    }
    if (header.tag() == 1) {
        return mode == SlotQHSItemCacheList::SORT_OUTPUT ? 116 : -1;
    }
    return -1;
}

void View_SettingSlotSetup::paintListHeaderButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(&widget);
    if (button == nullptr || button->tag() > 2) {
        returnConsumed = false;
        return;
    }
    const bool pressed = button->isPressed();
    QPainter painter(button);
    painter.fillRect(button->rect(), QColor(QString::fromLatin1(pressed ? "#191919" : "#242424")));
    if (!button->isEnabled()) {
        // Set after the background is filled, so a disabled header fades its text and mark but not
        // its ground.
        painter.setOpacity(0.3);
    }
    (void)UIWidgets::DrawHelper::drawText(painter, button->rect().adjusted(6, 0, 0, 0), button->title(), 12,
                                          QColor(QString::fromLatin1(pressed ? "#585858" : "#9CA815")), 0x84, -1,
                                          nullptr);
    const int x = sortMarkX(*button);
    if (x >= 0) {
        QString name = QString::fromLatin1(m_slotQHSList.sortReverse() ? ":/Service/Scene/scn_title_sort_down"
                                                                       : ":/Service/Scene/scn_title_sort_up");
        if (pressed) {
            name += QStringLiteral("_handled");
        }
        // Must live as long as mark, because getImage() takes it by reference and returns a
        // reference too.
        QPixmap buffer;
        const QPixmap& mark = UIWidgets::StyleCollection::getInstance().getImage(buffer, name);
        if (!mark.isNull()) {
            painter.drawPixmap(QPoint(x, 18), mark);
        }
    }
}

void View_SettingSlotSetup::paintListBackground(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawImage9Parts(painter, widget.rect(), QStringLiteral(":/Setting/Slot/slot_qhs_list_cell"),
                                                 0, 0, 0, 0);
}

}  // namespace TAVRIN
