/*
 * Shows one scene record as a list row and reports clicks on its lock. The constructor creates the
 * child widgets from a table, attaches the record and connects the painted children to slots of
 * the row. These slots read the attached record at paint time, so attaching another one needs no
 * more than a new title and an update. The title is the exception: its text is pushed into the
 * label, whose animation and selection styling the base class handles.
 */
#include "TavrinGUI/Scene/Widget_SceneListCell.h"

#include <QMouseEvent>
#include <QPainter>

#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Scene/ItemCacheList.h"
#include "TavrinGUI/Scene/ItemCacheRecords.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_Label.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/StyleCollection.h"
#include "TavrinGUI/Scene/ListCellLooks.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
const char* const kFadeMark = ":/Service/Scene/scn_list_fade";

const UIWidgets::PALabelData kLastScene = looks::label(false, 0, "white", looks::ALIGN_CENTRE, "");
const UIWidgets::PALabelData kNumber = looks::label(false, 0, "white", looks::ALIGN_CENTRE, nullptr, 0, "lightgray");
const UIWidgets::PALabelData kFadeTime = looks::label(false, 6, "#808080", looks::ALIGN_CENTRE, "60.0s");
const UIWidgets::PAImageStateData kFadeOn = looks::base(2, kFadeMark);
// A function is needed because the scroll wait time is set after the button data has been made. It
// is the same 300 as the row's own ScrollEnable.
UIWidgets::PAButtonData lockButton()
{
    UIWidgets::PAButtonData data =
        looks::button(2, false, "", looks::state(0, 0, "white", 0, "lightgray", "cyan"),
                      looks::state(0, 0, "white", 2, kLock, ":/Service/Scene/scn_lock_handled"));
    data.scrollWaitTime = 300;
    return data;
}
const UIWidgets::PAButtonData kSceneLockButton = lockButton();

// The names are looked up again by the constructor, so renaming one here without changing it there
// leaves that child unpainted or its member pointer null.
const F::WidgetData kSceneRows[] = {
    F::labelRow("LastScene", 0, {0, 0, 38, 46}, nullptr, 0, &kLastScene),
    F::labelRow("No.", 0, {38, 0, 44, 46}, nullptr, 0, &kNumber),
    F::row(F::WIDGET_ANIMATED_LABEL, "Title", 0, {95, 0, 260, 46}, nullptr, nullptr, 0, &kTitle, nullptr),
    F::buttonRow("Lock", 0, {416, 0, 54, 46}, nullptr, nullptr, 0, &kSceneLockButton),
    F::labelRow("Timestamp", 0, {471, 0, 105, 46}, nullptr, 0, &kTimestamp),
    F::labelRow("LabelFadeTime", 0, {356, 1, 59, 24}, nullptr, 0, &kFadeTime),
    F::baseRow("BaseFadeOn", 0, {356, 25, 59, 17}, 0, &kFadeOn),
    F::endRow()};

}  // namespace

// Shared by the constructor, which registers the image, and paintLastScene, which draws it.
const char* const Widget_SceneListCell::pImageNameMarkLastScene = ":/Service/Scene/scn_lastscene";

Widget_SceneListCell::Widget_SceneListCell(QWidget* parent, unsigned int index, SceneItemCache* scene)
    : Widget_ListCellBase(parent, index, scene), m_lock(nullptr)
{
    (void)UIWidgets::StyleCollection::getInstance().addImage(QString::fromLatin1(pImageNameMarkLastScene), true);
    setFixedSize(770, 46);
    setObjectName(QStringLiteral("Widget_SceneListCell"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kSceneRows);
    // Both lookups must follow the factory call, and the title must be known before
    // attachSceneItemCache, which skips the text when m_title is null.
    m_title = findChild<Widget_Label*>(QStringLiteral("Title"));
    m_lock = findChild<UIWidgets::PAButton*>(QStringLiteral("Lock"));
    (void)attachSceneItemCache(index, scene);
    // Pairs a child's name with the slot that paints it. A name that is not found is skipped, and
    // the other children are still connected.
    const struct {
        const char* name;
        void (Widget_SceneListCell::*slot)(UIWidgets::PAWidget&, QPaintEvent&, bool&);
    } painters[] = {{"LastScene", &Widget_SceneListCell::paintLastScene},
                    {"No.", &Widget_SceneListCell::paintNo},
                    {"Timestamp", &Widget_SceneListCell::paintTimestamp},
                    {"Lock", &Widget_SceneListCell::paintLock},
                    {"LabelFadeTime", &Widget_SceneListCell::paintFadeTime},
                    {"BaseFadeOn", &Widget_SceneListCell::paintFadeOn}};
    for (const auto& p : painters) {
        if (UIWidgets::PAWidget* child = findChild<UIWidgets::PAWidget*>(QString::fromLatin1(p.name))) {
            connect(child, &UIWidgets::PAWidget::delegatePaintEvent, this, p.slot);
        }
    }
}

// Points an existing row at another record. Index and item are set first because itemCacheTitle
// reads the item that is attached at that moment.
unsigned int Widget_SceneListCell::attachSceneItemCache(unsigned int index, SceneItemCache* scene)
{
    (void)setIndex(static_cast<int>(index));
    (void)setItemCache(scene);
    if (m_title != nullptr) {
        // Held in a local so that the variant outlives the text pointer taken from it.
        const JVariant title = itemCacheTitle();
        (void)attachLabel(*m_title, itemcache::textOf(title));
    }
    update();
    return 0;
}

// Gives null both for a row without an item and for an item of another type; the getters below
// then fall back to empty().
SceneItemCache* Widget_SceneListCell::getSceneItemCache() const
{
    return dynamic_cast<SceneItemCache*>(itemCache());
}

JVariant Widget_SceneListCell::itemCacheNumber() const
{
    const SceneItemCache* scene = getSceneItemCache();
    return scene != nullptr ? scene->number : empty();
}

JVariant Widget_SceneListCell::itemCacheTitle() const
{
    const SceneItemCache* scene = getSceneItemCache();
    return scene != nullptr ? scene->title : empty();
}

JVariant Widget_SceneListCell::itemCacheComment() const
{
    const SceneItemCache* scene = getSceneItemCache();
    return scene != nullptr ? scene->comment : empty();
}

JVariant Widget_SceneListCell::itemCacheTimestamp() const
{
    const SceneItemCache* scene = getSceneItemCache();
    return scene != nullptr ? scene->dateTimeText : empty();
}

JVariant Widget_SceneListCell::itemCacheFadeTime() const
{
    const SceneItemCache* scene = getSceneItemCache();
    return scene != nullptr ? scene->fadeTimeText : empty();
}

// A row without a scene record counts as not being the last scene.
bool Widget_SceneListCell::itemCacheLastScene() const
{
    const SceneItemCache* scene = getSceneItemCache();
    return scene != nullptr && scene->lastScene;
}

void Widget_SceneListCell::releasedLock(UIWidgets::PAButton* pButton)
{
    if (pButton != nullptr) {
        emit toggledLock(*pButton, index());
    }
}

// The lock's geometry is in row coordinates, as is the event position, so the two compare
// directly. With the table's geometry a release at (420, 10) hits the lock, which spans x 416 to
// 469. The toggledLock signal goes out before the base class emits released, and a release on the
// lock still counts as a release of the row.
void Widget_SceneListCell::releasedEvent(const QMouseEvent& event)
{
    if (m_lock != nullptr && m_lock->geometry().contains(event.pos())) {
        emit toggledLock(*m_lock, index());
    }
    Widget_ListCellBase::releasedEvent(event);
}

void Widget_SceneListCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawBackground(
        painter, rect(), UIWidgets::PaintStateInfo::Image,
        isSelected() ? ":/Service/Scene/scn_cell_selected" : ":/Service/Scene/scn_cell");
}

void Widget_SceneListCell::paintLastScene(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    // Returning before a painter is opened leaves the cell blank for other scenes.
    if (!itemCacheLastScene()) {
        return;
    }
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawBackground(painter, widget.rect().adjusted(0, 3, 0, 0),
                                                UIWidgets::PaintStateInfo::Image, pImageNameMarkLastScene);
}

void Widget_SceneListCell::paintNo(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    // Uses the same font pair as the title, 13 when selected and 12 otherwise, so number and title
    // change together.
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawText(painter, widget.rect(), textOf(itemCacheNumber()), isSelected() ? 13 : 12,
                                          textColor(), 0x84 | 0x20, -1, nullptr);
}

void Widget_SceneListCell::paintTimestamp(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    // The text starts 8 pixels in and 3 down, and its fonts are one step apart for the selection,
    // 11 against 10.
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawText(painter, widget.rect().adjusted(8, 3, 0, 0), textOf(itemCacheTimestamp()),
                                          isSelected() ? 11 : 10, textColor(), 0x81, 16, nullptr);
}

// The time is shown even when the fade is off, but then stays grey in a selected row. In an
// unselected row textColor is the same #808080, so the two cases look alike there and
// paintFadeOn's mark tells them apart.
void Widget_SceneListCell::paintFadeTime(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    const SceneItemCache* scene = getSceneItemCache();
    if (scene == nullptr) {
        return;
    }
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawText(painter, widget.rect().adjusted(8, 3, 0, 0), textOf(scene->fadeTimeText),
                                          isSelected() ? 7 : 6, scene->fadeOn ? textColor() : QColor("#808080"),
                                          0x81, 14, nullptr);
}

void Widget_SceneListCell::paintFadeOn(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    const SceneItemCache* scene = getSceneItemCache();
    if (scene == nullptr || !scene->fadeOn) {
        return;
    }
    // Declared outside the call so that it lives as long as the image reference, which could refer
    // to it.
    QPixmap buffer;
    const QPixmap& image = UIWidgets::StyleCollection::getInstance().getImage(buffer, QString::fromLatin1(kFadeMark));
    if (!image.isNull()) {
        QPainter painter(&widget);
        painter.drawPixmap(0, 0, image);
    }
}

// Draws the lock image for status 2 and 3 and adds nothing for other values. The cast makes sure
// that the slot paints on a button and does nothing on another kind of widget.
void Widget_SceneListCell::paintLock(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    const SceneItemCache* scene = getSceneItemCache();
    if (scene == nullptr || dynamic_cast<UIWidgets::PAButton*>(&widget) == nullptr ||
        (scene->status != 2 && scene->status != 3)) {
        return;
    }
    QPixmap buffer;
    const QPixmap& image = UIWidgets::StyleCollection::getInstance().getImage(buffer, QString::fromLatin1(kLock));
    // An image that could not be loaded leaves the button as it is.
    if (!image.isNull()) {
        QPainter painter(&widget);
        painter.drawPixmap(0, 0, image);
    }
}

}  // namespace TAVRIN
