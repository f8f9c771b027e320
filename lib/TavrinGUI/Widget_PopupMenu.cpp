/*
 * Lays a table of titles inside the panel rectangle, supplies that table's cells and turns touches
 * into a result. A press on a cell goes to cellPressed(), which selects the row; the release goes
 * to cellReleased(), which reports the table's selection and starts the delayed hide. Painting
 * works back from the table's geometry, so panel and nozzle follow the list. The table pointer
 * stays null when the panel is too narrow or the allocation fails, and the methods that use it
 * test it first.
 */
#include "TavrinGUI/Widget_PopupMenu.h"

#include <new>

#include <QPainter>
#include <QTimer>

#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_PopupMenuCell.h"
#include "TavrinGUI/Widget_ScrollBar.h"
#include "UI/GUISystem/View.h"
#include "UI/GUIWidget/DrawHelper.h"

namespace TAVRIN {

namespace {

const char* const kPanel = ":/Common/PullDown/pulldown_bg";
const int kPanelBorder = 30;
// By nozzle type; none for type 0.
const char* const kNozzles[] = {nullptr, ":/Common/PullDown/pulldown_bg_nozzle_top",
                                ":/Common/PullDown/pulldown_bg_nozzle_l", ":/Common/PullDown/pulldown_bg_nozzle_btm",
                                ":/Common/PullDown/pulldown_bg_nozzle_r"};

const TavrinWidgetFactory::ScrollBarData kScrollBarData = {
    nullptr, Qt::Vertical, {0u, 1, "transparent"}, {0u, 1, "transparent"}, -1, 0, true, 1.0f,
    {JVariant(0), 0, "#414141", nullptr, nullptr, 1, nullptr, nullptr}, 0};

// initialize() looks the bar up by the name given here, so the two strings must stay the same.
const TavrinWidgetFactory::WidgetData kScrollBarRow[] = {
    {TavrinWidgetFactory::WIDGET_SCROLL_BAR, "ScrollBar", 0, 0, 0, 5, 20, {nullptr, nullptr, nullptr}, true, false,
     false, nullptr, nullptr, &kScrollBarData, nullptr},
    {}};

QStringList titleList(const char** titles, unsigned int count)
{
    QStringList list;
    for (unsigned int i = 0; titles != nullptr && i < count; ++i) {
        // A null entry becomes an empty title instead of being skipped, so later titles keep their
        // row numbers.
        list.append(QString::fromUtf8(titles[i] != nullptr ? titles[i] : ""));
    }
    return list;
}

}  // namespace

Widget_PopupMenu::Widget_PopupMenu(UIWidgets::View& view, const QRect& rect, const QStringList& titles,
                                   int selectedIndex)
    : UIWidgets::LocalPopup(view, true), m_nozzleType(NOZZLE_NONE), m_nozzlePosition(-1)
{
    initialize(rect, titles, selectedIndex);
}

Widget_PopupMenu::Widget_PopupMenu(UIWidgets::View& view, const QRect& rect, const char** titles, unsigned int count,
                                   int selectedIndex)
    : Widget_PopupMenu(view, rect, titleList(titles, count), selectedIndex)
{
}

void Widget_PopupMenu::initialize(const QRect& rect, const QStringList& titles, int selectedIndex)
{
    m_titles = titles;
    // A rect 200 wide gives cells 174 wide; one of 26 or less leaves nothing and no table is made.
    m_cellSize = QSize(rect.width() - 2 * kMarginX, kCellHeight);
    // A panel too narrow for its margins would give cells of no width.
    if (m_cellSize.width() <= 0) {
        return;
    }
    // The menu is both parent and callback of the table. Titles and cell size are set before this
    // because createCell() reads both.
    m_table = new (std::nothrow) UIWidgets::PATable(this, Qt::Vertical, static_cast<unsigned>(m_titles.size()), *this);
    if (m_table == nullptr) {
        return;
    }
    m_table->setGridSize(kCellHeight);
    // panelRect() undoes exactly this inset. A rect of getHeight(5) = 252 leaves 200 for the list,
    // which is five rows of 40.
    m_table->setGeometry(rect.adjusted(kMarginX, kMarginY, -kMarginX, -kMarginY));
    if (selectedIndex >= 0) {
        (void)m_table->setSelected(static_cast<unsigned>(selectedIndex), false);
    }
    UIWidgets::PAWidget* content = m_table->contentWidget();
    // No bar is made when the rows fit exactly: five rows in a list of 200 need none, eight rows
    // (320) do.
    if (content == nullptr || m_table->height() >= content->height()) {
        return;
    }
    TavrinWidgetFactory factory;
    (void)factory.create(this, kScrollBarRow);
    if (Widget_ScrollBar* bar = findChild<Widget_ScrollBar*>(QStringLiteral("ScrollBar"))) {
        const QRect list = m_table->geometry();
        // The geometry must come before setBuddy(), which works out the knob length from the bar's
        // height.
        bar->setGeometry(list.right() - 10, list.top(), 5, list.height());
        (void)bar->setBuddy(m_table);
    }
}

// A negative index leaves the current selection alone. The result is 0 in every case, and
// selected() is not emitted from here.
unsigned int Widget_PopupMenu::setSelectIndex(int index)
{
    if (m_table != nullptr && index >= 0) {
        (void)m_table->setSelected(static_cast<unsigned>(index), false);
    }
    return 0;
}

unsigned int Widget_PopupMenu::setNozzle(NozzleType type, int position)
{
    // nozzlePoint() and paintEvent() index kNozzles with the stored type without a check of their
    // own, so this test keeps them in range.
    if (type < NOZZLE_NONE || type > NOZZLE_RIGHT) {
        return kFail;
    }
    m_nozzleType = type;
    m_nozzlePosition = position;
    update();
    return 0;
}

unsigned int Widget_PopupMenu::show(bool centreSelected)
{
    if (m_table == nullptr) {
        return kFail;
    }
    if (centreSelected) {
        const int row = m_table->selected();
        if (UIWidgets::PATableCell* cell = row >= 0 ? m_table->tableCell(static_cast<unsigned>(row)) : nullptr) {
            // Puts the row in the middle of the list. With a list 200 high and a row at y 200, the
            // offset is 200 - (200 - 40) / 2 = 120, which leaves the row 80 below the top.
            m_table->setOffsetValue(cell->y() - (m_table->height() - m_cellSize.height()) / 2);
        }
    }
    raise();
    QWidget::show();
    return 0;
}

UIWidgets::PATableCell* Widget_PopupMenu::createCell(UIWidgets::PATable*, unsigned index, UIWidgets::PAWidget* parent)
{
    Widget_PopupMenuCell* cell = new (std::nothrow) Widget_PopupMenuCell(m_cellSize, parent);
    if (cell == nullptr) {
        return nullptr;
    }
    // The tag is the row number that the cell sends with its signals and that cellPressed()
    // selects.
    cell->setTag(index);
    (void)cell->setTitle(m_titles.value(static_cast<int>(index)));
    connect(cell, &Widget_PickerCell::pressed, this, &Widget_PopupMenu::cellPressed);
    connect(cell, &Widget_PickerCell::released, this, &Widget_PopupMenu::cellReleased);
    return cell;
}

// Nothing to refresh: titles are set in createCell(), and m_titles does not change after
// initialize().
unsigned Widget_PopupMenu::modifyCell(UIWidgets::PATable*, unsigned, UIWidgets::PATableCell*)
{
    return 0;
}

unsigned Widget_PopupMenu::getCellSize(const UIWidgets::PATable*, unsigned)
{
    // Must agree with the grid size and the cell height set in initialize().
    return kCellHeight;
}

// Can run repeatedly during one touch, because a held finger that slides emits pressed() again.
void Widget_PopupMenu::cellPressed(uint32_t index)
{
    if (m_table == nullptr) {
        return;
    }
    (void)m_table->clearSelected();
    (void)m_table->setSelected(index, false);
}

void Widget_PopupMenu::cellReleased(uint32_t)
{
    // The row comes from the table, not from the argument, so cellPressed() has to have run
    // before.
    emit selected(m_table != nullptr ? m_table->selected() : -1);
    // The pressed row stays visible for this delay. With the menu as context object, the call is
    // dropped if the menu is destroyed first.
    QTimer::singleShot(kHideDelayMs, this, &QWidget::hide);
}

QRect Widget_PopupMenu::panelRect() const
{
    return m_table != nullptr ? m_table->geometry().adjusted(-kMarginX, -kMarginY, kMarginX, kMarginY) : QRect();
}

QPoint Widget_PopupMenu::nozzlePoint() const
{
    const char* image = kNozzles[m_nozzleType];
    if (image == nullptr || m_table == nullptr) {
        return QPoint();
    }
    const QRect panel = panelRect();
    const QSize size = UIWidgets::DrawHelper::imageSize(QString::fromLatin1(image));
    // Starts centred on both axes; the switch then fixes the axis across the chosen side, and a
    // position of 0 or more replaces the other one.
    QPoint at(panel.left() + (panel.width() - size.width()) / 2, panel.top() + (panel.height() - size.height()) / 2);
    switch (m_nozzleType) {
    case NOZZLE_TOP:
        at.setY(panel.top() + 1);
        break;
    case NOZZLE_LEFT:
        at.setX(panel.left() + 1);
        break;
    case NOZZLE_BOTTOM:
        // bottom() is top + height - 1, so a panel 252 high with an image 20 high gives 231: rows
        // 231 to 250, one pixel short of the edge, as at the top.
        at.setY(panel.bottom() - size.height());
        break;
    case NOZZLE_RIGHT:
        at.setX(panel.right() - size.width());
        break;
    default:
        break;
    }
    if (m_nozzlePosition >= 0) {
        if (m_nozzleType == NOZZLE_TOP || m_nozzleType == NOZZLE_BOTTOM) {
            at.setX(panel.left() + m_nozzlePosition);
        } else {
            at.setY(panel.top() + m_nozzlePosition);
        }
    }
    return at;
}

void Widget_PopupMenu::paintEvent(QPaintEvent* event)
{
    // The base paints first, then the panel covers it, and the nozzle goes last so that it lies
    // over the panel's border.
    UIWidgets::LocalPopup::paintEvent(event);
    if (m_table == nullptr) {
        return;
    }
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawImage9Parts(painter, panelRect(), QString::fromLatin1(kPanel), kPanelBorder,
                                                 kPanelBorder, kPanelBorder, kPanelBorder);
    if (const char* image = kNozzles[m_nozzleType]) {
        (void)UIWidgets::DrawHelper::drawImage(painter, nozzlePoint(), QString::fromLatin1(image));
    }
}

}  // namespace TAVRIN
