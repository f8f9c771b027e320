/*
 * Draws one row of a recorder list from a RecorderItemCache entry and turns touches into signals.
 * The constructor builds the children from a row table, then finds them by tag to connect paint
 * slots and keep pointers. The paint slots read the entry afresh each time, while the two labels
 * hold copied text that refreshLabels renews on attach or selection change. The selected flag
 * lives in the entry, not in the row. A press records whether the row was already selected, and
 * the row's own release is passed on only if it was.
 */
#include "TavrinGUI/Service/Widget_RecorderListCell.h"

#include <QMouseEvent>
#include <QPainter>

#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Service/RecorderItemCacheList.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_Label.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/StyleCollection.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;

const char* const kSelectedText = "#FFFFFF";
const char* const kText = "#9A9A9A";
// paintPlayingState computes the index, so the order is fixed: add 1 for paused, 2 for handled and
// 4 for recording.
const char* const kPlayStates[] = {
    ":/Service/Recorder/rec_icon_speaker",
    ":/Service/Recorder/rec_icon_speaker_pause",
    ":/Service/Recorder/rec_icon_speaker_handled",
    ":/Service/Recorder/rec_icon_speaker_pause_handled",
    ":/Service/Recorder/rec_icon_recording",
    ":/Service/Recorder/rec_icon_recording_pause",
    ":/Service/Recorder/rec_icon_recording_handleed",
    ":/Service/Recorder/rec_icon_recording_pause_handled",
};
// paintMarking computes the index: add 1 for marked, 2 for selected and 4 for handled. A marked,
// unselected, handled box gives 1 + 0 + 4 = 5, the sixth image.
const char* const kCheckBoxes[] = {
    ":/Common/Button/bt_checkbox_off",
    ":/Common/Button/bt_checkbox_on",
    ":/Common/Button/bt_checkbox_selected_off",
    ":/Common/Button/bt_checkbox_selected_on",
    ":/Common/Button/bt_checkbox_off_handled",
    ":/Common/Button/bt_checkbox_on_handled",
    ":/Common/Button/bt_checkbox_selected_off_handled",
    ":/Common/Button/bt_checkbox_selected_on_handled",
};

UIWidgets::PAButtonData cellButton()
{
    UIWidgets::PAButtonData data = looks::button(2, false, "", looks::state(0, 12, "#808080", 0, nullptr, nullptr));
    data.scrollWaitTime = 300;
    return data;
}
// The row table below stores the address of this data and of kText12, so both need static storage.
const UIWidgets::PAButtonData kButton = cellButton();
const UIWidgets::PALabelData kText12 = looks::label(false, 12, "#808080", looks::ALIGN_LEFT, "");

// The numbers 0 to 5 are the tags by which the constructor finds the children again; renumbering a
// row means changing the lookups there too. Only the check box, tag 2, gets the clickable flag.
const F::WidgetData kCellRows[] = {
    F::buttonRow(nullptr, 0, {11, 1, 40, 40}, nullptr, nullptr, 0, &kButton),
    F::buttonRow(nullptr, 1, {51, 1, 40, 40}, nullptr, nullptr, 0, &kButton),
    F::buttonRow(nullptr, 2, {92, 1, 45, 40}, nullptr, nullptr, F::ROW_CLICKABLE, &kButton),
    F::row(F::WIDGET_ANIMATED_LABEL, "filename", 3, {150, 1, 279, 40}, nullptr, nullptr, 0, &kText12, nullptr),
    F::row(F::WIDGET_ANIMATED_LABEL, "artist", 4, {453, 1, 153, 40}, nullptr, nullptr, 0, &kText12, nullptr),
    F::labelRow("playtime", 5, {619, 1, 100, 40}, nullptr, 0, &kText12),
    F::endRow()};

}  // namespace

Widget_RecorderListCell::Widget_RecorderListCell(QWidget* parent, unsigned int index, RecorderItemCache* item)
    : Widget_ListCellBase(parent, index, item), m_selectedAtPress(false), m_marking(nullptr), m_artist(nullptr)
{
    (void)setScrollWaitTime(kScrollWaitTime);
    setFixedSize(718, 40);
    setObjectName(QStringLiteral("Widget_RecorderListCell"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kCellRows);
    // The five paint slots share one signature, so a table of tags and member pointers can serve
    // them all with one connect call. The artist label, tag 4, has no slot here and takes its
    // colour from refreshLabels alone.
    typedef void (Widget_RecorderListCell::*Painter)(UIWidgets::PAWidget&, QPaintEvent&, bool&);
    const struct {
        unsigned int tag;
        Painter paint;
    } painted[] = {{0, &Widget_RecorderListCell::paintPlayingState},
                   {1, &Widget_RecorderListCell::paintFileType},
                   {2, &Widget_RecorderListCell::paintMarking},
                   {3, &Widget_RecorderListCell::paintFileName},
                   {5, &Widget_RecorderListCell::paintPlayTime}};
    for (const auto& p : painted) {
        if (UIWidgets::PAWidget* child = findChildByTag(p.tag, 0xFFFFFFFFu)) {
            connect(child, &UIWidgets::PAWidget::delegatePaintEvent, this, p.paint);
        }
    }
    m_marking = qobject_cast<UIWidgets::PAButton*>(findChildByTag(2, 0xFFFFFFFFu));
    if (m_marking != nullptr) {
        connect(m_marking, &UIWidgets::PAButton::released, this,
                static_cast<void (Widget_RecorderListCell::*)(UIWidgets::PAButton*)>(
                    &Widget_RecorderListCell::releasedMarking));
    }
    m_title = qobject_cast<Widget_Label*>(findChildByTag(3, 0xFFFFFFFFu));
    // Both label pointers have to be set before the attach call that follows, which writes the
    // entry's texts through them. A label that was not found is skipped there.
    m_artist = qobject_cast<Widget_Label*>(findChildByTag(4, 0xFFFFFFFFu));
    (void)attachRecorderItemCache(index, item);
}

// Gives null both when the row has no entry and when the entry is of another cache type.
RecorderItemCache* Widget_RecorderListCell::getRecorderItemCache() const
{
    return dynamic_cast<RecorderItemCache*>(itemCache());
}

// Lets the readers below test isValid() instead of a pointer. The reference is to the live entry,
// not to a copy.
const RecorderItemCache& Widget_RecorderListCell::recorderItemCache() const
{
    const RecorderItemCache* item = getRecorderItemCache();
    return item != nullptr ? *item : NullRecorderItemCache::instance();
}

// The title and the artist can differ in colour: the artist follows the selection alone, while the
// title also needs isEnableFileName(). A selected folder therefore keeps a grey title, in the
// larger font, unless the recorder is stopping.
void Widget_RecorderListCell::refreshLabels(bool selected)
{
    const unsigned int font = selected ? 13 : 12;
    if (m_title != nullptr) {
        // The bytes are copied because the JVariant returned by the call is destroyed at the end
        // of this statement, and a bare pointer into it could dangle.
        const QByteArray name = QByteArray(itemCacheFileName().toString(nullptr));
        (void)attachLabel(*m_title, name.constData(), font, QColor(isEnableFileName() ? kSelectedText : kText));
        (void)setSelectedLabel(*m_title, selected);
    }
    if (m_artist != nullptr) {
        const QByteArray artist = QByteArray(itemCacheArtist().toString(nullptr));
        (void)attachLabel(*m_artist, artist.constData(), font, QColor(selected ? kSelectedText : kText));
        (void)setSelectedLabel(*m_artist, selected);
    }
}

// Points the row at another entry, so one row can be reused for different items. The index and
// entry are set first because isSelected() and the texts are read from the new entry.
unsigned int Widget_RecorderListCell::attachRecorderItemCache(unsigned int index, RecorderItemCache* item)
{
    (void)setIndex(static_cast<int>(index));
    (void)setItemCache(item);
    refreshLabels(isSelected());
    update();
    return 0;
}

void Widget_RecorderListCell::setSelected(bool on)
{
    RecorderItemCache* item = getRecorderItemCache();
    // Leaving early when nothing changes avoids needless repainting and leaves a running title
    // animation alone.
    if (item == nullptr || item->isSelected() == on) {
        return;
    }
    (void)item->setSelected(on);
    // Has to follow the change to the entry, since isEnableFileName() reads the selected flag from
    // there and not from the argument.
    refreshLabels(on);
    update();
}

// An invalid entry counts as unselected, whatever its own flag says.
bool Widget_RecorderListCell::isSelected() const
{
    const RecorderItemCache* item = getRecorderItemCache();
    return item != nullptr && item->isValid() && item->isSelected();
}

QColor Widget_RecorderListCell::textColor() const
{
    return QColor(isSelected() ? kSelectedText : kText);
}

JVariant Widget_RecorderListCell::itemCacheFileName() const
{
    const RecorderItemCache& item = recorderItemCache();
    const QByteArray name =
        item.isValid() ? QString::fromStdString(item.fileInfo().m_Name).trimmed().toUtf8() : QByteArray();
    // The length is in UTF-8 bytes, not characters: a name of one accented letter such as "é" has
    // length 2.
    return JVariant(name.constData(), static_cast<unsigned int>(name.size()));
}

// Unlike the file name, the artist is passed on without trimming.
JVariant Widget_RecorderListCell::itemCacheArtist() const
{
    const RecorderItemCache& item = recorderItemCache();
    const std::string artist = item.isValid() ? item.fileInfo().m_Artist : std::string();
    return JVariant(artist.c_str(), static_cast<unsigned int>(artist.size()));
}

// Decides whether the name is shown in the bright colour. A selected file qualifies at once, a
// selected folder only while isRecorderStopping() holds, and an unselected or invalid entry never
// does.
bool Widget_RecorderListCell::isEnableFileName() const
{
    const RecorderItemCache& item = recorderItemCache();
    if (!item.isValid() || !item.isSelected()) {
        return false;
    }
    return !item.isFileTypeDir() || RecorderItemCacheList::getInstancePtr()->isRecorderStopping();
}

unsigned int Widget_RecorderListCell::attachLabel(Widget_Label& label, const char* text, unsigned int fontId,
                                                  const QColor& colour)
{
    const QString title = QString::fromUtf8(text != nullptr ? text : "");
    // The comparison must come before setTitle. Only a new text stops and resets the animation; a
    // change of font or colour alone does not.
    if (title != label.title()) {
        (void)label.stopAnimation();
        (void)label.resetAnimation();
    }
    label.setTitle(title);
    label.setTitleFontId(fontId);
    label.setTitleColor(colour);
    return 0;
}

// refreshLabels calls this after attachLabel, so that scrolling starts with the new text and font
// already in place.
unsigned int Widget_RecorderListCell::setSelectedLabel(Widget_Label& label, bool selected)
{
    if (selected) {
        (void)label.startAnimation(Widget_Label::ANIMATION_SCROLL);
    } else {
        (void)label.stopAnimation();
        (void)label.resetAnimation();
    }
    return 0;
}

// Two digits are a minimum width, and the hours do not wrap at a day: 360000 seconds gives
// "100:00:00".
QString Widget_RecorderListCell::playTimeText(uint32_t seconds)
{
    const auto two = [](uint32_t v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    return QStringLiteral("%1:%2:%3").arg(two(seconds / 3600), two(seconds % 3600 / 60), two(seconds % 60));
}

// ---------------------------------------------------------------- touches

void Widget_RecorderListCell::mousePressEvent(QMouseEvent* event)
{
    // The check box handles its own touch.
    if (event != nullptr && m_marking != nullptr && m_marking->geometry().contains(event->pos())) {
        return;
    }
    Widget_ListCellBase::mousePressEvent(event);
}

void Widget_RecorderListCell::pressedEvent()
{
    // Recorded before the base class handles the press, so that a selection made during that
    // handling does not count. The first tap on an unselected row thus ends without a release, and
    // a later tap on the selected row gets one.
    m_selectedAtPress = isSelected();
    Widget_ListCellBase::pressedEvent();
}

void Widget_RecorderListCell::releasedEvent(const QMouseEvent& event)
{
    // Only a touch on a row already selected counts as its release.
    if (m_selectedAtPress) {
        Widget_ListCellBase::releasedEvent(event);
    }
}

// Does not look at m_selectedAtPress, so a check box can be toggled without selecting its row
// first.
void Widget_RecorderListCell::releasedMarking(UIWidgets::PAButton* pButton)
{
    if (pButton != nullptr) {
        emit toggledMarking(index());
    }
}

void Widget_RecorderListCell::releasedFileKind(UIWidgets::PAButton* pButton)
{
    if (pButton != nullptr && m_selectedAtPress) {
        // This emits the signal of the same name, not a recursive call: the index argument picks
        // the overload that takes a jsize32_t.
        emit releasedFileKind(index());
    }
}

void Widget_RecorderListCell::releasedPlayingMark(UIWidgets::PAButton* pButton)
{
    if (pButton != nullptr && m_selectedAtPress) {
        emit releasedPlayingMark(index());
    }
}

// ---------------------------------------------------------------- painting

void Widget_RecorderListCell::paintEvent(QPaintEvent*)
{
    // Only the row's background is drawn here; the child widgets paint their own parts on top.
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawImage(
        painter, QPoint(0, 0),
        QString::fromLatin1(isSelected() ? ":/Service/Recorder/rec_titlelist_bg_selected"
                                         : ":/Service/Recorder/rec_titlelist_bg"));
}

void Widget_RecorderListCell::paintPlayingState(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    const RecorderItemCache& item = recorderItemCache();
    const unsigned int state = item.getPlayState();
    // A play state of 0 has no icon, so the tile shows just the row's background.
    if (!item.isValid() || !item.isFileTypePlayable() || state == 0) {
        return;
    }
    // The state is tested bit by bit, since paused and recording can be set together. With both
    // set and the widget not handled, the index is 1 + 0 + 4 = 5, the paused recording icon.
    const unsigned int index = ((state & RecorderItemCache::PLAY_PAUSED) != 0 ? 1 : 0) + (widget.isHandled() ? 2 : 0) +
                               ((state & RecorderItemCache::PLAY_RECORDING) != 0 ? 4 : 0);
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QString::fromLatin1(kPlayStates[index]));
}

void Widget_RecorderListCell::paintFileType(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    const RecorderItemCache& item = recorderItemCache();
    if (!item.isValid()) {
        return;
    }
    // Stays null for an entry that is neither playable nor a folder, and then nothing is drawn.
    const char* image = nullptr;
    const bool selected = item.isSelected();
    if (item.isFileTypePlayable()) {
        image = selected ? ":/Service/Recorder/rec_icon_quaver_selected" : ":/Service/Recorder/rec_icon_quaver";
    } else if (item.isFileTypeDir()) {
        // For a folder the handled look wins over the selected one. The selected look follows the
        // same condition as the bright title in isEnableFileName().
        if (widget.isHandled()) {
            image = ":/Setting/SaveLoad/svld_icon_folder_handled";
        } else if (selected && RecorderItemCacheList::getInstancePtr()->isRecorderStopping()) {
            image = ":/Setting/SaveLoad/svld_icon_folder_selected";
        } else {
            image = ":/Setting/SaveLoad/svld_icon_folder";
        }
    }
    if (image != nullptr) {
        QPainter painter(&widget);
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QString::fromLatin1(image));
    }
}

void Widget_RecorderListCell::paintMarking(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    const RecorderItemCache& item = recorderItemCache();
    // Folders and invalid entries show no check box.
    if (!item.isValid() || !item.isFileTypePlayable()) {
        return;
    }
    const unsigned int index = (item.isMarked() ? 1 : 0) + (item.isSelected() ? 2 : 0) + (widget.isHandled() ? 4 : 0);
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QString::fromLatin1(kCheckBoxes[index]));
}

void Widget_RecorderListCell::paintFileName(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    if (UIWidgets::PALabel* label = qobject_cast<UIWidgets::PALabel*>(&widget)) {
        // The colour is worked out again at each paint because the recorder's stopping state can
        // change without a call to refreshLabels.
        label->setTitleColor(QColor(isEnableFileName() ? kSelectedText : kText));
    }
    // Leaves the event unconsumed so that the label still draws its own text after the colour is
    // set.
    returnConsumed = false;
}

void Widget_RecorderListCell::paintPlayTime(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    const RecorderItemCache& item = recorderItemCache();
    if (!item.isValid() || !item.isFileTypePlayable()) {
        return;
    }
    QPainter painter(&widget);
    QRect area = widget.rect();
    // Moves only the left edge, so the text area narrows from 100 to 94 and its right edge stays
    // in place.
    area.setLeft(area.left() + 6);
    (void)UIWidgets::DrawHelper::drawText(painter, area, playTimeText(item.fileInfo().m_PlayTime),
                                          isSelected() ? 13 : 12, textColor(), Qt::AlignLeft | Qt::AlignVCenter, -1,
                                          nullptr);
}

}  // namespace TAVRIN
