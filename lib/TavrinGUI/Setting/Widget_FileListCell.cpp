/*
 * Shows a file item in a row of child widgets built from a static table. Name and comment are
 * handed to labels as text, while the icon and the time stamp are painted by the cell itself when
 * those children signal a paint. attachFileItemCache can be called again to put another item, or
 * none, in the same row. The selection state picks the background, icon, text colour and fonts,
 * and starts or stops the comment's scrolling. Press and release work as a pair: the press records
 * whether the row was selected, and the release acts on that.
 */
#include "TavrinGUI/Setting/Widget_FileListCell.h"

#include <QPainter>

#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Scene/ItemCacheList.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_Label.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
const unsigned int kRowTextAlign = Qt::AlignLeft | Qt::AlignVCenter;
// Font 0 gives a white, centred face and any other font a grey, left-aligned one, so face(0)
// serves the icon and face(12) the time stamp.
UIWidgets::PAButtonData face(unsigned int font)
{
    UIWidgets::PAButtonData data = looks::button(UIWidgets::PAButton::Toggle, false, "",
                                                 looks::state(0, font, font == 0 ? "white" : "#808080", 0, nullptr, nullptr));
    data.titleAlignment = font == 0 ? looks::ALIGN_CENTRE : kRowTextAlign;
    return data;
}
const UIWidgets::PAButtonData kIconFace = face(0);
const UIWidgets::PAButtonData kTimestampFace = face(12);
const UIWidgets::PALabelData kRowText = looks::label(false, 12, "#808080", kRowTextAlign, "");
// The rows hold the addresses of the faces and the label data above, so those must stay static
// objects. Rectangles are x, y, width, height; the time stamp ends at 598 + 112 = 710, which is
// CellWidth.
const F::WidgetData kFileRowRows[] = {
    F::buttonRow("Icon", 0, {0, 1, 48, 46}, nullptr, nullptr, 0, &kIconFace),
    F::row(F::WIDGET_ANIMATED_LABEL, "Name", 0, {61, 1, 202, 46}, nullptr, nullptr, 0, &kRowText, nullptr),
    F::row(F::WIDGET_ANIMATED_LABEL, "Comment", 0, {288, 1, 297, 46}, nullptr, nullptr, 0, &kRowText, nullptr),
    F::buttonRow("Timestamp", 0, {598, 1, 112, 46}, nullptr, nullptr, 0, &kTimestampFace),
    F::endRow()};

JVariant textValue(const JVariant& value)
{
    // The length counts the closing NUL: "abc" is passed with 4 and an empty text with 1, the same
    // form as the JVariant("", 1) the getters return without an item.
    const std::string text = itemcache::textOf(value);
    return JVariant(text.c_str(), static_cast<unsigned int>(text.size() + 1));
}

}  // namespace

Widget_FileListCell::Widget_FileListCell(QWidget* parent, unsigned int index, FileItemCache* item)
    : Widget_ListCellBase(parent, index, item), m_wasSelected(false), m_comment(nullptr)
{
    setFixedSize(CellWidth, CellSize);
    setObjectName(QStringLiteral("Widget_FileListCell"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kFileRowRows);
    // The children exist only after create() has run, so the lookups come after it and the first
    // attach after the lookups; attached earlier, the item's text would find no label to go to.
    m_title = findChild<Widget_Label*>(QStringLiteral("Name"));
    m_comment = findChild<Widget_Label*>(QStringLiteral("Comment"));
    if (auto* icon = findChild<UIWidgets::PAWidget*>(QStringLiteral("Icon"))) {
        connect(icon, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_FileListCell::paintIcon);
    }
    if (auto* stamp = findChild<UIWidgets::PAWidget*>(QStringLiteral("Timestamp"))) {
        connect(stamp, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_FileListCell::paintTimestamp);
    }
    (void)attachFileItemCache(index, item);
}

Widget_FileListCell::~Widget_FileListCell() {}

unsigned int Widget_FileListCell::attachFileItemCache(unsigned int index, FileItemCache* item)
{
    (void)setIndex(static_cast<int>(index));
    (void)setItemCache(item);
    // A missing item becomes empty text and is still sent to both labels, so a reused row does not
    // keep the previous item's name and comment.
    const std::string name = item != nullptr ? itemcache::textOf(item->fileName) : std::string();
    const std::string comment = item != nullptr ? itemcache::textOf(item->comment) : std::string();
    if (m_title != nullptr) {
        (void)attachLabel(*m_title, name.c_str());
    }
    if (m_comment != nullptr) {
        (void)attachLabel(*m_comment, comment.c_str());
    }
    update();
    return 0;
}

FileItemCache* Widget_FileListCell::getFileItemCache() const
{
    // The cast yields null both for an empty row and for an item of another type; callers have to
    // handle that.
    return dynamic_cast<FileItemCache*>(itemCache());
}

JVariant Widget_FileListCell::itemCacheName() const
{
    const FileItemCache* item = getFileItemCache();
    return item != nullptr ? textValue(item->fileName) : JVariant("", 1);
}

JVariant Widget_FileListCell::itemCacheComment() const
{
    const FileItemCache* item = getFileItemCache();
    return item != nullptr ? textValue(item->comment) : JVariant("", 1);
}

JVariant Widget_FileListCell::itemCacheTimestamp() const
{
    const FileItemCache* item = getFileItemCache();
    return item != nullptr ? textValue(item->dateTimeText) : JVariant("", 1);
}

QVector<double> Widget_FileListCell::getTimeLineValues() const
{
    // The order is name, then comment, and setTimeLineValues reads it back the same way. A missing
    // label holds its place with 0.0.
    return {m_title != nullptr ? m_title->getTimeLineValue() : 0.0,
            m_comment != nullptr ? m_comment->getTimeLineValue() : 0.0};
}

unsigned int Widget_FileListCell::setTimeLineValues(const QVector<double>& values)
{
    // A list with fewer than two values is ignored as a whole, leaving both labels as they are;
    // values past the second are not read.
    if (values.size() >= 2) {
        if (m_title != nullptr) {
            (void)m_title->setTimeLineValue(values[0]);
        }
        if (m_comment != nullptr) {
            (void)m_comment->setTimeLineValue(values[1]);
        }
    }
    return 0;
}

QColor Widget_FileListCell::rowTextColor() const
{
    return QColor(isSelected() ? "#FFFFFF" : "#808080");
}

void Widget_FileListCell::selectionChanged(bool selected)
{
    if (m_comment == nullptr) {
        return;
    }
    // 12 is also the font kRowText starts with, so deselecting brings back the label's first look.
    m_comment->setTitleFontId(selected ? 13 : 12);
    // rowTextColor reads isSelected(), not the argument, so the base class must have stored the
    // new state before it calls this method.
    m_comment->setTitleColor(rowTextColor());
    if (selected) {
        (void)m_comment->startAnimation(Widget_Label::ANIMATION_SCROLL);
    } else {
        (void)m_comment->stopAnimation();
        (void)m_comment->resetAnimation();
    }
}

void Widget_FileListCell::pressedEvent()
{
    // Taken before the base handler runs, because that handler may change the selection. On the
    // first tap this stores false and releasedEvent drops the release; on the next tap of the
    // still selected row it stores true and the release is passed on.
    m_wasSelected = isSelected();
    Widget_ListCellBase::pressedEvent();
}

void Widget_FileListCell::releasedEvent(const QMouseEvent& event)
{
    // A tap opens only a row that was selected before it.
    if (m_wasSelected) {
        Widget_ListCellBase::releasedEvent(event);
    }
}

void Widget_FileListCell::releasedLock(UIWidgets::PAButton* button)
{
    // The signal carries a reference, so a null button must be stopped here.
    if (button != nullptr) {
        emit toggledLock(*button, index());
    }
}

QString Widget_FileListCell::iconOf(const FileItemCache* item, bool selected)
{
    // Without an item the type counts as TYPE_OTHER, which ends in the default case and gives an
    // empty name. A selected folder gives svld_icon_folder_selected.
    const FileItemCache::TypeNum type = item != nullptr ? item->type : FileItemCache::TYPE_OTHER;
    const QString suffix = selected ? QStringLiteral("_selected") : QString();
    switch (type) {
    case FileItemCache::TYPE_PROJECT:
        return QStringLiteral(":/Setting/SaveLoad/svld_icon_prj") + suffix;
    case FileItemCache::TYPE_FOLDER:
        return QStringLiteral(":/Setting/SaveLoad/svld_icon_folder") + suffix;
    default:
        return QString();
    }
}

void Widget_FileListCell::paintEvent(QPaintEvent*)
{
    // Only the background is drawn here; text and icon belong to the child widgets.
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0),
                                           isSelected() ? QStringLiteral(":/Setting/SaveLoad/svld_cell_selected")
                                                        : QStringLiteral(":/Setting/SaveLoad/svld_cell"));
}

void Widget_FileListCell::paintIcon(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    const QString icon = iconOf(getFileItemCache(), isSelected());
    // Empty for types without an icon, where nothing is painted.
    if (icon.isEmpty()) {
        return;
    }
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), icon);
}

void Widget_FileListCell::paintTimestamp(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    QPainter painter(&widget);
    // Read from the item at each paint, so a newly attached item needs no separate step for its
    // time stamp. Without an item the text is empty.
    const JVariant text = itemCacheTimestamp();
    (void)UIWidgets::DrawHelper::drawText(painter, widget.rect().adjusted(8, 3, 0, 0),
                                          QString::fromUtf8(text.toString(nullptr)), isSelected() ? 11 : 10,
                                          rowTextColor(), Qt::AlignLeft | Qt::AlignTop, 16, nullptr);
}

}  // namespace TAVRIN
