/*
 * Shows a list of titles as a scrolling table and turns drags, taps and encoder ticks into one
 * selected title. The table holds m_margin blank cells before and after the titles, so that the
 * first and last title can reach the middle; title i is cell i + m_margin, and methods convert
 * between the two. Changes go through setSelectedByOffsetedIndex, which clamps the cell and
 * scrolls to it, and an animated scroll ends in tableAnimationFinished, the one place that emits
 * selected. While m_animating is set, the scroll offset rather than the table's selection tells
 * which title is current. initialize must come first, as it creates the table.
 */
#include "TavrinGUI/Widget_Picker.h"

#include <cstdint>

#include <QMouseEvent>
#include <QPainter>

#include "TavrinGUI/Widget_PickerCell.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PABase.h"

namespace TAVRIN {

namespace {
const char* const kShadowTop = ":/Common/Picker/picker_shadow_top";
const char* const kShadowBottom = ":/Common/Picker/picker_shadow_btm";
const char* const kBand = ":/Common/Picker/picker_cell_selected";
}  // namespace

Widget_Picker::Widget_Picker(UIWidgets::PAWidget* parent)
    : UIWidgets::PAWidget(parent), m_margin(0), m_animating(false), m_releasedOnCell(false)
{
}

// Deletes the table while the titles and the callback side of this object still exist; as a child
// widget it would otherwise go later, in the base destructor.
Widget_Picker::~Widget_Picker()
{
    delete m_table.data();
}

unsigned int Widget_Picker::initialize(const QRect& rect, const QSize& cellSize, const QStringList& titles,
                                       int selectedIndex)
{
    // Checked before the old table is deleted, so a refused call leaves a working picker as it
    // was.
    if (selectedIndex < 0 || cellSize.height() <= 0 || cellSize.width() <= 0) {
        return 0x80000000u;
    }
    delete m_table.data();
    setGeometry(rect);
    m_titles = titles;
    m_cellSize = cellSize;
    // Whole cells that fit, halved: a height of 200 with cells of 40 gives 5 / 2 = 2 blank cells
    // at each end. Titles and margin must be set before the table is made, because cellTotal adds
    // them up.
    m_margin = rect.height() / cellSize.height() / 2;
    m_table = new UIWidgets::PATable(this, Qt::Vertical, cellTotal(), *this);
    m_table->setGeometry(0, 0, rect.width(), rect.height());
    m_table->setGridSize(static_cast<unsigned int>(cellSize.height()));
    m_table->setFocusPolicy(Qt::NoFocus);
    connect(m_table.data(), &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_Picker::paintBackground);
    connect(m_table.data(), &UIWidgets::PAWidget::delegateMouseEvent, this, &Widget_Picker::tableMouseEvent);
    connect(m_table.data(), &UIWidgets::PAScrollArea::pressed, this, &Widget_Picker::tablePressed);
    connect(m_table.data(), &UIWidgets::PAScrollArea::released, this, &Widget_Picker::tableReleased);
    connect(m_table.data(), &UIWidgets::PAScrollArea::animationStarted, this, &Widget_Picker::tableAnimationStarted);
    connect(m_table.data(), &UIWidgets::PAScrollArea::animationFinished, this, &Widget_Picker::tableAnimationFinished);
    m_table->contentBase().setDebuggable(false);
    m_table->contentBase().setOpaquePaint(false);
    // Two shadows, each one cell high, cover the top and bottom of the table. They let the mouse
    // through, so the cells beneath can still be tapped.
    for (int i = 0; i < 2; ++i) {
        UIWidgets::PABase* shadow = new UIWidgets::PABase(m_table);
        shadow->setClickable(false);
        shadow->setOpaquePaint(false);
        shadow->setAttribute(Qt::WA_TransparentForMouseEvents);
        shadow->setGeometry(0, i == 0 ? 0 : m_table->height() - cellSize.height(), cellSize.width(), cellSize.height());
        (void)shadow->addState(JVariant(0u), UIWidgets::PaintStateInfo::Image9Parts, i == 0 ? kShadowTop : kShadowBottom);
        shadow->raise();
    }
    (void)setSelected(selectedIndex, false);
    // Either flag may be left over from a previous table that was deleted in mid-scroll or
    // mid-touch.
    m_animating = false;
    m_releasedOnCell = false;
    return 0;
}

unsigned int Widget_Picker::initialize(const QRect& rect, const QSize& cellSize, const char** titles,
                                       unsigned int count, int selectedIndex)
{
    if (titles == nullptr) {
        return 0x80000000u;
    }
    QStringList list;
    for (unsigned int i = 0; i < count; ++i) {
        // A null entry becomes an empty title, so the titles after it keep their index.
        list << QString::fromUtf8(titles[i] != nullptr ? titles[i] : "");
    }
    return initialize(rect, cellSize, list, selectedIndex);
}

// Keeps the table, cell size and margin. Unlike initialize it accepts a negative index, which
// setSelected clamps to the first title. The titles are stored first because cellTotal counts them
// for the reload.
unsigned int Widget_Picker::replaceTitles(const QStringList& titles, int selectedIndex)
{
    if (m_table == nullptr) {
        return 0x80000000u;
    }
    m_titles = titles;
    (void)m_table->reload(cellTotal());
    (void)setSelected(selectedIndex, false);
    return 0;
}

unsigned int Widget_Picker::replaceTitles(const char** titles, unsigned int count, int selectedIndex)
{
    if (titles == nullptr || m_table == nullptr) {
        return 0x80000000u;
    }
    QStringList list;
    for (unsigned int i = 0; i < count; ++i) {
        list << QString::fromUtf8(titles[i] != nullptr ? titles[i] : "");
    }
    return replaceTitles(list, selectedIndex);
}

// Only allocates; modifyCell does the filling, so new and reused cells are set up the same way.
UIWidgets::PATableCell* Widget_Picker::createCell(UIWidgets::PATable* table, unsigned index, UIWidgets::PAWidget* parent)
{
    Widget_PickerCell* cell = new (std::nothrow) Widget_PickerCell(m_cellSize, parent);
    if (cell == nullptr) {
        return nullptr;
    }
    (void)modifyCell(table, index, cell);
    return cell;
}

unsigned Widget_Picker::modifyCell(UIWidgets::PATable*, unsigned index, UIWidgets::PATableCell* cell)
{
    Widget_PickerCell* picker = qobject_cast<Widget_PickerCell*>(cell);
    if (picker == nullptr) {
        return 0x80000000u;
    }
    // With a margin of 2 and five titles there are cells 0 to 8: cell 2 shows title 0, cell 6
    // shows title 4, and cells 0, 1, 7 and 8 stay blank.
    const int title = static_cast<int>(index) - m_margin;
    (void)picker->setTitle(title >= 0 && title < m_titles.size() ? m_titles.at(title) : QString());
    picker->setCellIndex(static_cast<short>(index));
    makeupCell(picker, false);
    // A cell can be filled more than once. Without dropping the old connection, one tap would call
    // cellReleased several times.
    disconnect(picker, nullptr, nullptr, nullptr);
    connect(picker, &Widget_PickerCell::released, this, &Widget_Picker::cellReleased);
    return 0;
}

unsigned Widget_Picker::getCellSize(const UIWidgets::PATable*, unsigned)
{
    return static_cast<unsigned int>(m_cellSize.height());
}

// Accepts null, so callers can pass on selectedCell() without a check.
void Widget_Picker::makeupCell(Widget_PickerCell* cell, bool selectedLook)
{
    if (cell == nullptr) {
        return;
    }
    (void)cell->setTitleFontId(selectedLook ? 13 : 12);
    (void)cell->setTitleColor(QColor(selectedLook ? "white" : "#cccccc"));
    cell->update();
    if (cell->label() != nullptr) {
        cell->label()->update();
    }
}

Widget_PickerCell* Widget_Picker::selectedCell() const
{
    if (m_table == nullptr) {
        return nullptr;
    }
    const int index = m_table->selected();
    return index >= 0 ? qobject_cast<Widget_PickerCell*>(m_table->tableCell(static_cast<unsigned int>(index))) : nullptr;
}

unsigned int Widget_Picker::setSelected(int index, bool animated)
{
    // In 64 bits: an index near INT_MAX (the console's "none") must not wrap
    // round to the first title; a non-negative sum of two ints fits an unsigned.
    const int64_t cell = int64_t(index) + m_margin;
    return setSelectedByOffsetedIndex(cell < 0 ? 0u : static_cast<unsigned int>(cell), animated);
}

// Dims the old cell, selects the new one and scrolls it to the middle. The selected look comes at
// once for a jump, but after an animated scroll it is left to tableAnimationFinished.
unsigned int Widget_Picker::setSelectedByOffsetedIndex(unsigned int cellIndex, bool animated)
{
    if (m_table == nullptr) {
        return 0x80000000u;
    }
    const int last = m_margin + m_titles.size() - 1;
    // Capped before the cast, as a larger number would turn negative and select the first title
    // instead of the last.
    int index = static_cast<int>(cellIndex > 0x7FFFFFFFu ? 0x7FFFFFFFu : cellIndex);
    index = index > last ? last : index;
    // The lower limit is applied last so that it wins for an empty list, where last is m_margin -
    // 1.
    index = index < m_margin ? m_margin : index;
    const int before = m_table->selected();
    makeupCell(selectedCell(), false);
    (void)m_table->setSelected(static_cast<unsigned int>(index), false);
    Widget_PickerCell* now = selectedCell();
    if (now == nullptr) {
        return 0x80000000u;
    }
    if (before != index) {
        // The offset that puts the cell's middle on the table's middle. With a height of 200 and
        // cells of 40, cell 5 at y 200 gives 200 + 20 - 100 = 120.
        const int target = now->y() + m_cellSize.height() / 2 - m_table->height() / 2;
        if (animated) {
            m_table->setOffsetValueWithAnimated(target, kAnimationMs, true);
        } else {
            m_table->setOffsetValue(target);
            makeupCell(now, true);
        }
    } else {
        makeupCell(now, true);
    }
    return 0;
}

int Widget_Picker::getSelected() const
{
    if (m_table == nullptr) {
        return 0;
    }
    int cell = 0;
    if (m_animating) {
        // Whole cells scrolled past: an offset of 90 with cells of 40 gives 2, which is title 2
        // once the margin is taken off again.
        cell = (m_cellSize.height() > 0 ? m_table->offsetValue() / m_cellSize.height() : 0) + m_margin;
    } else {
        cell = m_table->selected();
        cell = cell < 0 ? 0 : cell;
    }
    int title = cell - m_margin;
    title = title > m_titles.size() - 1 ? m_titles.size() - 1 : title;
    // The lower limit comes second, so an empty list gives 0 and not -1.
    return title < 0 ? 0 : title;
}

int Widget_Picker::findCellIndexNearbyCenter() const
{
    if (m_table == nullptr || m_cellSize.height() <= 0) {
        return 0;
    }
    const int total = static_cast<int>(cellTotal());
    // The top of cell 0 as seen in the table. The loop steps down until a cell's bottom lies below
    // the middle: with offset 90, height 200 and cells of 40, the tops run -90, -50, -10, 30, 70,
    // and it stops at cell 4.
    int y = -m_table->offsetValue();
    int index = 0;
    while (index < total - 1 && y + m_cellSize.height() <= m_table->height() / 2) {
        y += m_cellSize.height();
        ++index;
    }
    return index;
}

unsigned int Widget_Picker::installEventFilterToTable(QObject* filter)
{
    if (m_table == nullptr || filter == nullptr) {
        return 0x80000000u;
    }
    m_table->installEventFilter(filter);
    return 0;
}

unsigned int Widget_Picker::removelEventFilterFromTable(QObject* filter)
{
    if (m_table == nullptr || filter == nullptr) {
        return 0x80000000u;
    }
    m_table->removeEventFilter(filter);
    return 0;
}

void Widget_Picker::paintBackground(UIWidgets::PAWidget&, QPaintEvent&, bool& returnConsumed)
{
    if (m_table != nullptr) {
        // Paints on the table, not on this widget, which works because the signal arrives during
        // the table's own paint event. The band is centred: (200 - 40) / 2 = 80.
        QPainter painter(m_table);
        painter.fillRect(rect(), QColor("#242424"));
        (void)UIWidgets::DrawHelper::drawImageHorizontal3Parts(
            painter, QRect(0, (height() - m_cellSize.height()) / 2, m_cellSize.width(), m_cellSize.height()),
            QLatin1String(kBand), 10, 10);
    }
    returnConsumed = true;
}

// A tap scrolls to the tapped cell. The flag marks the mouse release that the cell passes to the
// table straight after this signal.
void Widget_Picker::cellReleased(uint32_t index)
{
    (void)setSelectedByOffsetedIndex(index, true);
    m_releasedOnCell = true;
}

void Widget_Picker::tableMouseEvent(UIWidgets::PAWidget&, QMouseEvent& event, bool& returnConsumed)
{
    // Consumes the release that belongs to a tap, so it is not also taken as the end of a drag.
    // The flag is cleared here and so covers one release.
    if (event.type() == QEvent::MouseButtonRelease && m_releasedOnCell) {
        m_releasedOnCell = false;
        if (m_table != nullptr) {
            (void)m_table->didScroll();
        }
        returnConsumed = true;
        return;
    }
    returnConsumed = false;
}

void Widget_Picker::tablePressed()
{
    // The look is reset before the selection is cleared, since selectedCell finds the cell through
    // the selection. With the selection gone, the release counts as a change and scrolls even if
    // the same cell is nearest.
    makeupCell(selectedCell(), false);
    if (m_table != nullptr) {
        (void)m_table->clearSelected();
    }
}

void Widget_Picker::tableReleased()
{
    // After a drag, snaps to the cell nearest the middle. A scroll still running is left to finish
    // by itself.
    if (!m_animating) {
        (void)setSelectedByOffsetedIndex(static_cast<unsigned int>(findCellIndexNearbyCenter()), true);
    }
}

void Widget_Picker::tableAnimationStarted()
{
    m_animating = true;
}

void Widget_Picker::tableAnimationFinished()
{
    if (!m_animating || m_table == nullptr) {
        return;
    }
    // Cleared before the signal, so a receiver that calls getSelected gets the settled cell and
    // not a value from the offset.
    m_animating = false;
    (void)m_table->setSelected(static_cast<unsigned int>(findCellIndexNearbyCenter()), false);
    makeupCell(selectedCell(), true);
    emit selected(m_table->selected() - m_margin);
}

// Stops a running scroll first, then steps from the current title. Going past an end is clamped,
// not wrapped: with five titles, title 4 plus 1 stays at 4. A missing event counts as a step of 0.
bool Widget_Picker::panelEncoderTick(UIWidgets::HUIEncoderEvent* event)
{
    if (m_table != nullptr) {
        m_table->stopAnimation(true);
    }
    (void)setSelected(getSelected() + (event != nullptr ? event->delta() : 0), true);
    return true;
}

}  // namespace TAVRIN
