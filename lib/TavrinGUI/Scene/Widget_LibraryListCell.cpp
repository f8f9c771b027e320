/*
 * Shows one preset of the library list as a row and turns mouse input on it into signals. The
 * constructor builds the columns from kRows, finds them again by name and hooks the timestamp,
 * lock and rating columns to paint slots of the row. attachLibraryItemCache then ties the row to
 * an entry, and the paint slots read that entry each time they run. A release over the lock or
 * rating column is reported with the row's index, leaving the change itself to the receiver. In
 * the editor application a press held long enough also lets a move start a drag.
 */
#include "TavrinGUI/Scene/Widget_LibraryListCell.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

#include <new>

#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Scene/ItemCacheList.h"
#include "TavrinGUI/Scene/LibraryItemCacheList.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_Label.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/StyleCollection.h"
#include "TavrinGUI/Scene/ListCellLooks.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
// The subscript is the entry's rating, 0 to 3, so the order carries the meaning.
const char* const kRatings[] = {":/Service/Library/lib_rate_none", ":/Service/Library/lib_rate_low",
                                ":/Service/Library/lib_rate_mid", ":/Service/Library/lib_rate_high"};

const UIWidgets::PALabelData kCellCategory = looks::label(false, 11, "white", looks::ALIGN_CENTRE, "");
const UIWidgets::PAImageStateData kConflict = looks::base(2, ":/Service/Library/lib_ind_conflict");
// The lock variant has two states, the rating variant one without pictures, because paintRating
// draws that column. Both share the scroll wait time set below.
UIWidgets::PAButtonData rowButton(bool lock)
{
    UIWidgets::PAButtonData data =
        lock ? looks::button(2, false, "", looks::state(0, 0, "white", 0, "lightgray", "cyan"),
                             looks::state(0, 0, "white", 2, kLock, ":/Service/Scene/scn_lock_handled"))
             : looks::button(2, false, "", looks::state(0, 0, nullptr, 0, nullptr, nullptr));
    data.scrollWaitTime = 300;
    return data;
}
const UIWidgets::PAButtonData kLockButton = rowButton(true);
const UIWidgets::PAButtonData kRatingButton = rowButton(false);

// The constructor looks the children up by these names, so a renamed row leaves its pointer null
// and the column loses its function without an error. The columns run left to right: the title
// starts at 76, where the category ends, and with a width of 163 stops at 239, short of the lock
// at 253.
const F::WidgetData kRows[] = {
    F::labelRow("Category", 0, {0, 0, 76, 45}, nullptr, 0, &kCellCategory),
    F::baseRow("Conflict", 0, {8, 2, 64, 12}, 0, &kConflict),
    F::row(F::WIDGET_ANIMATED_LABEL, "Title", 0, {76, 0, 163, 45}, nullptr, nullptr, 0, &kTitle, nullptr),
    F::buttonRow("Lock", 0, {253, 0, 54, 45}, nullptr, nullptr, 0, &kLockButton),
    F::labelRow("Timestamp", 0, {308, 0, 94, 45}, nullptr, 0, &kTimestamp),
    F::buttonRow("Rating", 0, {403, 0, 60, 45}, nullptr, nullptr, 0, &kRatingButton),
    F::endRow()};

// Draws on a child from one of the row's paint slots. A negative x aligns the image to the right
// edge: a widget 60 wide and an image 20 wide give x 40. A missing image draws nothing.
void drawStyleImage(QWidget& widget, const char* name, int x, int y)
{
    // getImage may answer with a reference to this buffer, so it has to live until the image is
    // drawn.
    QPixmap buffer;
    const QPixmap& image = UIWidgets::StyleCollection::getInstance().getImage(buffer, QString::fromLatin1(name));
    if (!image.isNull()) {
        QPainter painter(&widget);
        painter.drawPixmap(x < 0 ? widget.width() - image.width() : x, y, image);
    }
}

}  // namespace

// ---------------------------------------------------------------- icon and category

Widget_LibraryListCell::WidgetChID::WidgetChID(QWidget* parent, const QString& category, const QString& icon,
                                               const QString& color)
    : UIWidgets::PABase(parent), m_category(category), m_icon(icon), m_color(color), m_cache(nullptr),
      m_dirty(true), m_selected(false)
{
    // Has to come before the pixmap is made, which takes its size from this widget and is not
    // resized later.
    if (parent != nullptr) {
        resize(parent->size());
    }
    // If the allocation fails the pointer is null and paintEvent draws the icon straight onto the
    // widget each time.
    m_cache = new (std::nothrow) QPixmap(size());
    setClickable(false);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

Widget_LibraryListCell::WidgetChID::~WidgetChID()
{
    // A QPixmap is no QObject, so no parent would delete it.
    delete m_cache;
}

unsigned int Widget_LibraryListCell::WidgetChID::setAttributes(const QString& category, const QString& icon,
                                                               const QString& color)
{
    m_category = category;
    m_icon = icon;
    m_color = color;
    return refreshCache();
}

// Only marks the pixmap as stale; the redraw waits for the next paintEvent, so the caller has to
// follow with update(), as attachLibraryItemCache does.
unsigned int Widget_LibraryListCell::WidgetChID::refreshCache()
{
    m_dirty = true;
    return 0;
}

QColor Widget_LibraryListCell::WidgetChID::textColor() const
{
    return QColor(m_selected ? "#FFFFFF" : "#808080");
}

void Widget_LibraryListCell::WidgetChID::drawIcon(QPainter& painter)
{
    QColor color;
    (void)TavrinGUIHelper::getChColor(color, m_color, TavrinGUIHelper::CH_COLOR_PALE);
    QPixmap icon;
    // Without a usable icon its place stays empty, and the category text is still drawn.
    if (TavrinGUIHelper::getColoredChIcon(icon, m_icon, TavrinGUIHelper::CH_ICON_SMALL, color) == 0 && !icon.isNull()) {
        painter.drawPixmap(24, 7, icon);
    }
}

// Text size and colour depend on the selection, so the text is drawn on every paint and kept out
// of the pixmap. A selection change therefore needs update() but no refreshCache().
void Widget_LibraryListCell::WidgetChID::drawCategory(QPainter& painter)
{
    const QRect area(5, 17, painter.viewport().width(), 16);
    (void)UIWidgets::DrawHelper::drawText(painter, area, m_category, m_selected ? 11 : 10, textColor(), 0x81, -1,
                                          nullptr);
}

// What is drawn here ends up in the pixmap, so it must not depend on m_selected, or it would show
// the old selection until the next refreshCache().
void Widget_LibraryListCell::WidgetChID::paintContents(QPainter& painter)
{
    drawIcon(painter);
}

void Widget_LibraryListCell::WidgetChID::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_cache != nullptr) {
        if (m_dirty) {
            // Clears the icon of the entry shown before, which would otherwise shine through
            // around the new one.
            m_cache->fill(Qt::transparent);
            // The inner block ends this painter before the pixmap is drawn onto the widget.
            QPainter cache(m_cache);
            paintContents(cache);
            m_dirty = false;
        }
        painter.drawPixmap(0, 0, *m_cache);
    } else {
        paintContents(painter);
    }
    drawCategory(painter);
}

// ---------------------------------------------------------------- the row

Widget_LibraryListCell::Widget_LibraryListCell(QWidget* parent, unsigned int index, LibraryItemCache* entry)
    : Widget_ListCellBase(parent, index, entry),
      m_conflict(false),
      m_conflictMark(nullptr),
      m_chID(nullptr),
      m_lock(nullptr),
      m_rating(nullptr),
      m_dragTimer(0),
      m_dragReady(false)
{
    setFixedSize(770, 46);
    setObjectName(QStringLiteral("Widget_LibraryListCell"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kRows);
    // Each lookup can give null, which is why every later use of these pointers is tested first.
    m_title = findChild<Widget_Label*>(QStringLiteral("Title"));
    m_lock = findChild<UIWidgets::PAButton*>(QStringLiteral("Lock"));
    UIWidgets::PALabel* timestamp = findChild<UIWidgets::PALabel*>(QStringLiteral("Timestamp"));
    m_rating = findChild<UIWidgets::PAButton*>(QStringLiteral("Rating"));
    m_conflictMark = findChild<UIWidgets::PABase*>(QStringLiteral("Conflict"));
    if (UIWidgets::PALabel* category = findChild<UIWidgets::PALabel*>(QStringLiteral("Category"))) {
        // The category label becomes the Qt parent: it gives this widget its size and deletes it.
        m_chID = new (std::nothrow) WidgetChID(
            category,
            QString::fromLatin1(LibraryItemCacheList::categoryToText(
                entry != nullptr ? entry->category : LibraryItemCache::CATEGORY_NO_GROUP)),
            entry != nullptr ? textOf(entry->icon) : QString(), entry != nullptr ? textOf(entry->color) : QString());
        if (m_chID != nullptr) {
            m_chID->show();
        }
    }
    if (timestamp != nullptr) {
        connect(timestamp, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_LibraryListCell::paintTimestamp);
    }
    if (m_lock != nullptr) {
        connect(m_lock, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_LibraryListCell::paintLock);
    }
    if (m_rating != nullptr) {
        connect(m_rating, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_LibraryListCell::paintRating);
    }
    (void)attachLibraryItemCache(index, entry);
    (void)setConflict(false);
}

// Serves the constructor as well as a later change of entry. A null entry is allowed and shows as
// the no-group category with empty icon and colour, unselected.
unsigned int Widget_LibraryListCell::attachLibraryItemCache(unsigned int index, LibraryItemCache* entry)
{
    (void)setIndex(static_cast<int>(index));
    // Has to precede the title lookup below, which reads the entry through itemCache().
    const unsigned int result = setItemCache(entry);
    if (m_chID != nullptr) {
        (void)m_chID->setAttributes(
            QString::fromLatin1(LibraryItemCacheList::categoryToText(
                entry != nullptr ? entry->category : LibraryItemCache::CATEGORY_NO_GROUP)),
            entry != nullptr ? textOf(entry->icon) : QString(), entry != nullptr ? textOf(entry->color) : QString());
        m_chID->setSelected(entry != nullptr && entry->isSelected());
        m_chID->update();
    }
    if (m_title != nullptr) {
        // textOf gives a plain pointer, so the variant it comes from is held in a local while the
        // label takes the text.
        const JVariant title = itemCacheTitle();
        (void)attachLabel(*m_title, itemcache::textOf(title));
    }
    update();
    return result;
}

// The base class holds a general item cache. The cast gives null when no entry is attached or it
// is of another kind, and the callers answer that with empty() or by drawing nothing.
LibraryItemCache* Widget_LibraryListCell::getLibraryItemCache() const
{
    return dynamic_cast<LibraryItemCache*>(itemCache());
}

JVariant Widget_LibraryListCell::itemCacheTitle() const
{
    const LibraryItemCache* entry = getLibraryItemCache();
    return entry != nullptr ? entry->title : empty();
}

JVariant Widget_LibraryListCell::itemCacheComment() const
{
    const LibraryItemCache* entry = getLibraryItemCache();
    return entry != nullptr ? entry->comment : empty();
}

JVariant Widget_LibraryListCell::itemCacheTimestamp() const
{
    const LibraryItemCache* entry = getLibraryItemCache();
    return entry != nullptr ? entry->dateTimeText : empty();
}

unsigned int Widget_LibraryListCell::setConflict(bool conflict)
{
    m_conflict = conflict;
    // The rows of a conflicting preset are told apart by the disabled
    // recall buttons; the indicator stays hidden.
    if (m_conflictMark != nullptr) {
        m_conflictMark->hide();
    }
    return 0;
}

void Widget_LibraryListCell::selectionChanged(bool selected)
{
    // This child keeps its own copy of the selection and has to be told; the paint slots of the
    // row ask isSelected() as they run.
    if (m_chID != nullptr) {
        m_chID->setSelected(selected);
        m_chID->update();
    }
}

bool Widget_LibraryListCell::inEditor()
{
    return TavrinProductInfo::getInstance().applicationType() == TavrinProductInfo::APP_EDITOR;
}

void Widget_LibraryListCell::pressedEvent()
{
    Widget_ListCellBase::pressedEvent();
    if (inEditor()) {
        // A new press starts the hold afresh: an earlier timer is stopped before its id is
        // overwritten, as it could not be stopped afterwards.
        m_dragReady = false;
        stopTimer(m_dragTimer);
        m_dragTimer = startTimer(QApplication::startDragTime());
    }
}

void Widget_LibraryListCell::releasedEvent(const QMouseEvent& event)
{
    // Child geometry and event position are both in row coordinates. With the columns of kRows, a
    // release at x 260 falls on the lock, 410 on the rating and 310 on neither.
    if (m_lock != nullptr && m_lock->geometry().contains(event.pos())) {
        emit toggledLock(*m_lock, index());
    }
    if (m_rating != nullptr && m_rating->geometry().contains(event.pos())) {
        emit toggledRating(*m_rating, index());
    }
    Widget_ListCellBase::releasedEvent(event);
    // Ends the hold, so that a later press has to wait out the drag time again.
    if (inEditor()) {
        stopTimer(m_dragTimer);
        m_dragReady = false;
    }
}

void Widget_LibraryListCell::mouseMoveEvent(QMouseEvent* event)
{
    if (event == nullptr) {
        return;
    }
    // While the row is pressed, moves do not reach the base class; they start a drag once the hold
    // time has passed and are dropped before that.
    if (pressState() == PRESS_PRESSED) {
        if (inEditor() && m_dragReady) {
            emit startDrag(this, index());
        }
        return;
    }
    Widget_ListCellBase::mouseMoveEvent(event);
}

void Widget_LibraryListCell::timerEvent(QTimerEvent* event)
{
    // Timers of the base class arrive here too and are passed on. The test for 0 keeps an unset id
    // from matching.
    if (event != nullptr && event->timerId() == m_dragTimer && m_dragTimer != 0) {
        // Qt timers repeat until stopped; one tick is enough to mark the hold as long enough.
        stopTimer(m_dragTimer);
        m_dragReady = true;
        return;
    }
    Widget_ListCellBase::timerEvent(event);
}

void Widget_LibraryListCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawBackground(
        painter, rect(), UIWidgets::PaintStateInfo::Image,
        isSelected() ? ":/Service/Library/lib_cell_selected" : ":/Service/Library/lib_cell");
}

void Widget_LibraryListCell::paintTimestamp(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    // The painter opens on the column widget handed in, while text, size and colour come from the
    // row. The adjustment moves the left edge in by 3 and the top by 5.
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawText(painter, widget.rect().adjusted(3, 5, 0, 0), textOf(itemCacheTimestamp()),
                                          isSelected() ? 7 : 6, textColor(), 0x81, 16, nullptr);
}

void Widget_LibraryListCell::paintLock(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    const LibraryItemCache* entry = getLibraryItemCache();
    // Protect values 1 and 2 show the same lock; with another value, or no entry, the column stays
    // empty.
    if (entry != nullptr && (entry->protect == 1 || entry->protect == 2)) {
        drawStyleImage(widget, kLock, 0, 0);
    }
}

void Widget_LibraryListCell::paintRating(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    const LibraryItemCache* entry = getLibraryItemCache();
    if (entry == nullptr) {
        return;
    }
    // A rating of 2 picks the third image, and one above 3 falls back to the first. The -1 aligns
    // the image to the right edge.
    drawStyleImage(widget, kRatings[entry->rating <= 3 ? static_cast<unsigned int>(entry->rating) : 0u], -1, 0);
}

}  // namespace TAVRIN
