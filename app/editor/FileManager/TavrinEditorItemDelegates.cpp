/*
 * Draws the manager's table cells and supplies the editors that change them in place. A delegate's
 * paint first lays down the shared background with paintBack and then draws its own mark, picture
 * or swatch over it. Text cells are edited in a line edit whose validator limits what can be
 * typed. List cells use a combo box that opens by itself, and the hiding of its popup commits the
 * choice and closes the editor. Check marks and ratings have no editor: they write to the model
 * straight from the mouse or key event.
 */
#include "FileManager/TavrinEditorItemDelegates.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QHideEvent>
#include <QKeyEvent>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>
#include <QValidator>

#include "FileManager/TavrinEditorFileManagerFS.h"
#include "FileManager/TavrinEditorFileModels.h"
#include "TavrinGUI/Scene/LibraryItemCacheList.h"
#include "TavrinGUI/TavrinGUIHelper.h"

namespace TAVRIN {

namespace {

// Names typed into a file cell: one path component. "." and ".." may be
// on the way to a longer name and are refused only when committed.
class SingleNameValidator : public QValidator {
public:
    using QValidator::QValidator;
    // A separator or control character is Invalid, so the line edit refuses the keystroke or paste
    // outright. A name that is merely not valid yet is Intermediate, which lets typing go on but
    // does not count as acceptable input.
    State validate(QString& input, int&) const override
    {
        for (const QChar c : input) {
            if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 32 || c.unicode() == 127) {
                return Invalid;
            }
        }
        return TavrinEditorFileManagerFS::isValidItemName(input) ? Acceptable : Intermediate;
    }
};

// Titles and comments: one line of at most `limit` whole characters, as
// their files count them. What does not fit is dropped from what was just
// typed or pasted (before the cursor), never half a character of it.
class TextLineValidator : public QValidator {
public:
    TextLineValidator(int limit, QObject* parent) : QValidator(parent), m_limit(limit) {}
    // Works on the text as it would be after the edit, with pos behind what was just entered, and
    // may change both. With a limit of 5, typing "XY" after the c of "abcde" gives "abcXYde" and
    // pos 5. The excess is 2, so cut goes back from 5 to 3, "XY" is removed, and "abcde" is
    // accepted with pos 3.
    State validate(QString& input, int& pos) const override
    {
        for (const QChar c : input) {
            if (c.unicode() < 32 || c.unicode() == 127) {
                return Invalid;
            }
        }
        // toUcs4 counts a surrogate pair as one character, while pos, cut and input.size() count
        // UTF-16 units.
        int excess = input.toUcs4().size() - m_limit;
        int cut = std::min(std::max(pos, 0), input.size());
        const int end = cut;
        while (excess > 0 && cut > 0) {
            --cut;
            // A pair goes as a whole: cut moves back two units but excess drops by only one, as
            // the limit counted it.
            if (cut > 0 && input.at(cut).isLowSurrogate() && input.at(cut - 1).isHighSurrogate()) {
                --cut;
            }
            --excess;
        }
        // Everything before the cursor is used up and the rest is still too long, so the edit is
        // refused and the line keeps its former text.
        if (excess > 0) {
            return Invalid;
        }
        input.remove(cut, end - cut);
        pos = cut;
        return Acceptable;
    }

private:
    int m_limit;
};

// The channel icons are masks; the tables are light, so they are drawn dark.
QPixmap iconPicture(const QString& name)
{
    // The picture stays null if no icon is delivered, and drawFittedPicture then draws nothing.
    QPixmap picture;
    (void)TavrinGUIHelper::getColoredChIcon(picture, name, TavrinGUIHelper::CH_ICON_SMALL, QColor(48, 48, 48));
    return picture;
}

} // namespace

void drawCheckMark(QPainter* painter, const QRect& rect, bool on, bool mouseOver)
{
    QStyleOptionButton box;
    box.state = QStyle::State_Enabled | (on ? QStyle::State_On : QStyle::State_Off);
    if (mouseOver) {
        box.state |= QStyle::State_MouseOver;
    }
    // Only the size of this rectangle matters, because its position is replaced by centring it in
    // rect on the next line.
    box.rect = QApplication::style()->subElementRect(QStyle::SE_CheckBoxIndicator, &box, nullptr);
    box.rect.moveCenter(rect.center());
    QApplication::style()->drawControl(QStyle::CE_CheckBox, &box, painter);
}

// The target is the smaller of picture and cell in each direction, so a picture is shrunk but
// never enlarged. A 30x30 picture in a 40x20 cell gets the target 30x20, and keeping its
// proportions makes it 20x20.
void drawFittedPicture(QPainter* painter, const QRect& cell, const QPixmap& picture)
{
    if (picture.isNull()) {
        return;
    }
    const QSize target(qMin(picture.width(), cell.width()), qMin(picture.height(), cell.height()));
    const QPixmap scaled = picture.scaled(target, Qt::KeepAspectRatio, Qt::FastTransformation);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->drawPixmap(cell.center().x() - scaled.width() / 2, cell.center().y() - scaled.height() / 2, scaled);
    painter->restore();
}

// The selected row is reported whatever made the list go away. With no selection, or more than one
// row, nothing is emitted.
void TavrinEditorListView::hideEvent(QHideEvent* event)
{
    QListView::hideEvent(event);
    const QModelIndexList chosen = selectionModel() != nullptr ? selectionModel()->selectedIndexes() : QModelIndexList();
    if (chosen.size() == 1) {
        emit isHidden(chosen.first().row());
    }
}

TavrinEditorComboBox::TavrinEditorComboBox(QWidget* parent) : QComboBox(parent)
{
    TavrinEditorListView* list = new TavrinEditorListView();
    // The combo box takes ownership of the view, which is why the list is created without a
    // parent.
    setView(list);
    setStyleSheet(QStringLiteral("QComboBox QAbstractItemView::item { margin: 5px;}"));
    // One signal is passed on as the other, so the delegate needs to know only the combo box and
    // not its list.
    connect(list, &TavrinEditorListView::isHidden, this, &TavrinEditorComboBox::finishEditMode);
}

void TavrinEditorComboBox::showPopup()
{
    // Measured at each opening, because the entries are added after construction. It has to be set
    // before the base class lays out the popup.
    view()->setMinimumWidth(view()->sizeHintForColumn(0));
    QComboBox::showPopup();
}

// Lets the style draw an item stripped of text, icon and check box, so that only the background
// remains and callers can paint over it. The selection is turned into a plain background brush,
// since the style would otherwise use its own highlight colour. A selected row is blue in an
// active window and light grey in an inactive one. The model's background colour is used only for
// rows that are not selected. The result is always 0.
unsigned int TavrinEditorItemDelegate::paintBack(QPainter* painter, const QStyleOptionViewItem& option,
                                                 const QModelIndex& index) const
{
    QStyleOptionViewItem back(option);
    initStyleOption(&back, index);
    back.text.clear();
    back.icon = QIcon();
    back.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    if (back.state & QStyle::State_Selected) {
        back.state &= ~QStyle::State_Selected;
        if (back.state & QStyle::State_Active) {
            back.state &= ~QStyle::State_Active;
            back.backgroundBrush = QBrush(QColor(9, 80, 208));
            back.palette.setColor(QPalette::Text, Qt::white);
        } else {
            back.backgroundBrush = QBrush(QColor(240, 240, 240));
        }
    } else {
        const QVariant grey = index.data(Qt::BackgroundRole);
        if (grey.isValid()) {
            back.backgroundBrush = QBrush(grey.value<QColor>());
        }
    }
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &back, painter);
    return 0;
}

TavrinEditorStringDelegate::TavrinEditorStringDelegate(QObject* parent, int maxLength, bool allowEmpty)
    : TavrinEditorItemDelegate(parent), m_maxLength(maxLength), m_isAllowEmpty(allowEmpty)
{
}

QWidget* TavrinEditorStringDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    QLineEdit* editor = new QLineEdit(parent);
    editor->setFrame(false);
    // Not setMaxLength: it counts UTF-16 units and would cut a character
    // outside the basic plane in half. Control characters never get in.
    editor->setValidator(new TextLineValidator(m_maxLength, editor));
    connect(editor, &QLineEdit::editingFinished, this, &TavrinEditorStringDelegate::onEditingFinished);
    return editor;
}

// The editor is found through sender(), so this works only as a slot called by the line edit's
// signal. The commit has to precede the close, because the view gives up the editor when it is
// told to close it.
void TavrinEditorStringDelegate::onEditingFinished()
{
    QLineEdit* editor = qobject_cast<QLineEdit*>(sender());
    if (editor != nullptr) {
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

// Unchanged text is not written, so leaving a cell without an edit causes no model change. Empty
// text is dropped where it is not allowed, and the old value stays.
void TavrinEditorStringDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const QLineEdit* line = qobject_cast<const QLineEdit*>(editor);
    if (line == nullptr) {
        return;
    }
    const QString text = line->text();
    if (text == index.data(Qt::DisplayRole).toString() || (text.isEmpty() && !m_isAllowEmpty)) {
        return;
    }
    (void)model->setData(index, text, Qt::EditRole);
}

// Until setData finds a path, the row is treated as a file.
TavrinEditorFileNameLineEdit::TavrinEditorFileNameLineEdit(QWidget* parent) : QLineEdit(parent), m_isFile(true)
{
}

unsigned int TavrinEditorFileNameLineEdit::setData(const QModelIndex& index)
{
    const QVariant path = index.data(FilePathRole);
    if (!path.isValid()) {
        return 0x80000000u;
    }
    // This asks the disk, so a path that does not exist counts as a folder and its name is
    // selected whole.
    m_isFile = QFileInfo(path.toString()).isFile();
    return 0;
}

void TavrinEditorFileNameLineEdit::focusInEvent(QFocusEvent* event)
{
    // The base class comes first because it may set a selection of its own, which the one below
    // then replaces.
    QLineEdit::focusInEvent(event);
    // A file's name is offered without its suffix, a folder's whole.
    const QString suffix = QFileInfo(text()).suffix();
    // For the file "song.tar.gz" the suffix is "gz", found at 9. The end is therefore 8, and
    // "song.tar" is selected without the last dot.
    const int end = m_isFile && !suffix.isEmpty() ? text().lastIndexOf(suffix) - 1 : text().size();
    setSelection(0, end);
}

QWidget* TavrinEditorFileNameDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                    const QModelIndex& index) const
{
    // The kind of row must be known before the editor gets the focus, since that is when the
    // selection is made. A row without a path keeps the default.
    TavrinEditorFileNameLineEdit* editor = new TavrinEditorFileNameLineEdit(parent);
    (void)editor->setData(index);
    editor->setFrame(false);
    editor->setValidator(new SingleNameValidator(editor));
    return editor;
}

// Looks for the cell's value among the entries' stored data, not their labels. A value that is not
// in the list gives index -1, so no entry is shown as current, and setModelData then writes
// nothing unless a choice is made.
void TavrinEditorComboBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    QComboBox* box = qobject_cast<QComboBox*>(editor);
    if (box != nullptr) {
        box->setCurrentIndex(box->findData(index.data(Qt::DisplayRole), Qt::UserRole,
                                           Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
}

// Writes the entry's stored data under DisplayRole, so a model behind these cells has to accept
// that role in setData.
void TavrinEditorComboBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                                const QModelIndex& index) const
{
    const QComboBox* box = qobject_cast<const QComboBox*>(editor);
    if (box != nullptr && box->currentIndex() >= 0) {
        (void)model->setData(index, box->currentData(Qt::UserRole), Qt::DisplayRole);
    }
}

void TavrinEditorComboBoxDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                        const QModelIndex&) const
{
    // The combo box covers the whole cell, not just the part the style sets aside for text.
    editor->setGeometry(option.rect);
}

// The view installs the delegate as event filter on its editors, and the first focus is used here
// to open the popup at once. The filter is removed before that, as the focus coming back from the
// popup would open it again. From then on the base class no longer sees this editor's keys or
// focus changes, so it is the popup's hiding that ends the edit.
bool TavrinEditorComboBoxDelegate::eventFilter(QObject* object, QEvent* event)
{
    QComboBox* box = qobject_cast<QComboBox*>(object);
    if (box != nullptr && event->type() == QEvent::FocusIn) {
        object->removeEventFilter(this);
        box->showPopup();
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

TavrinEditorComboBox* TavrinEditorComboBoxDelegate::makeEditor(QWidget* parent) const
{
    TavrinEditorComboBox* box = new TavrinEditorComboBox(parent);
    // Queued: the editor is not closed under the popup's own hiding.
    connect(box, &TavrinEditorComboBox::finishEditMode, this, &TavrinEditorComboBoxDelegate::onCurrentIndexChanged,
            Qt::QueuedConnection);
    return box;
}

void TavrinEditorComboBoxDelegate::onCurrentIndexChanged(int index)
{
    QComboBox* box = qobject_cast<QComboBox*>(sender());
    if (box == nullptr) {
        return;
    }
    // The index is set first because the commit leads to setModelData, which reads the current
    // entry. Closing comes last, while the box is still needed for the commit.
    box->setCurrentIndex(index);
    emit commitData(box);
    emit closeEditor(box, QAbstractItemDelegate::NoHint);
}

// The order of the numbers is the order in the list, so types 0 to 3 offer 9 first and then 1 to
// 8. Types 4 to 7 and 11 share one list, and 8 has a single entry. Other values, such as 9 or 10,
// give an empty list.
QList<QPair<unsigned int, QString>> TavrinEditorCategoryComboBoxDelegate::categories(unsigned int chType)
{
    QList<unsigned int> numbers;
    if (chType <= 3) {
        numbers = {9, 1, 2, 3, 4, 5, 6, 7, 8};
    } else if ((chType >= 4 && chType <= 7) || chType == 11) {
        numbers = {13, 11, 12};
    } else if (chType == 8) {
        numbers = {15};
    }
    QList<QPair<unsigned int, QString>> out;
    for (unsigned int number : numbers) {
        out.append(qMakePair(number, QString::fromUtf8(LibraryItemCacheList::categoryToMenuText(
                                         static_cast<LibraryItemCacheList::CategoryEnum>(number)))));
    }
    return out;
}

QWidget* TavrinEditorCategoryComboBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                            const QModelIndex& index) const
{
    const QVariant type = index.data(ChTypeRole);
    // A row without a channel type is given a number that matches no range, so it ends up with no
    // categories.
    const QList<QPair<unsigned int, QString>> list = categories(type.isValid() ? type.toUInt() : 0xFFFFFFFFu);
    if (list.isEmpty()) {
        // Without an editor the view does not start editing the cell.
        return nullptr;
    }
    QComboBox* box = makeEditor(parent);
    for (const auto& entry : list) {
        // The text is what the user sees; the number is the stored data that the inherited
        // setModelData writes.
        box->addItem(entry.second, entry.first);
    }
    return box;
}

// The cell displays the category's text while the entries store numbers, so the base class's
// search by stored data would not match. The current entry is looked up by its text instead.
// Reading and writing therefore differ: the model gives out a text and receives a number.
void TavrinEditorCategoryComboBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    QComboBox* box = qobject_cast<QComboBox*>(editor);
    if (box != nullptr) {
        box->setCurrentIndex(box->findText(index.data(Qt::DisplayRole).toString(),
                                           Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
}

void TavrinEditorIconComboBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    (void)paintBack(painter, option, index);
    const QString name = index.data(Qt::DisplayRole).toString();
    // A name outside the list leaves just the background, and no picture is asked for.
    if (iconNames().contains(name)) {
        drawFittedPicture(painter, option.rect, iconPicture(name));
    }
}

QWidget* TavrinEditorIconComboBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                        const QModelIndex&) const
{
    QComboBox* box = makeEditor(parent);
    box->setMaxVisibleItems(10);
    for (const QString& name : iconNames()) {
        // The stored name goes along as data because labels are not unique: "DynamicMic" and
        // "InstMic" are both offered as "Dynamic".
        box->addItem(QIcon(iconPicture(name)), iconLabel(name), name);
    }
    return box;
}

// Besides filling the list, these names decide which values paint will draw. They are compared
// with the cell's value by exact case, so a changed spelling would leave existing cells without a
// picture.
QStringList TavrinEditorIconComboBoxDelegate::iconNames()
{
    static const QStringList names = {
        QStringLiteral("Blank"),     QStringLiteral("DynamicMic"), QStringLiteral("InstMic"),
        QStringLiteral("WirelessMic"), QStringLiteral("Choir"),    QStringLiteral("Female"),
        QStringLiteral("Male"),      QStringLiteral("Drumkit"),    QStringLiteral("Kick"),
        QStringLiteral("Hi-Hat"),    QStringLiteral("Snare"),      QStringLiteral("TomTom"),
        QStringLiteral("FloorTom"),  QStringLiteral("Cymbal"),     QStringLiteral("Perc."),
        QStringLiteral("CondenserMic"), QStringLiteral("A.Guitar"), QStringLiteral("E.Guitar"),
        QStringLiteral("E.Bass"),    QStringLiteral("GuitarAmp"),  QStringLiteral("BassAmp"),
        QStringLiteral("Piano"),     QStringLiteral("Keyboard"),   QStringLiteral("Organ"),
        QStringLiteral("Mallets"),   QStringLiteral("Flute"),      QStringLiteral("Saxophone"),
        QStringLiteral("Trombone"),  QStringLiteral("Trumpet"),    QStringLiteral("Strings"),
        QStringLiteral("A.Bass"),    QStringLiteral("Headset"),    QStringLiteral("SpeechMic"),
        QStringLiteral("Effect"),    QStringLiteral("Processor"),  QStringLiteral("Foh"),
        QStringLiteral("Speaker"),   QStringLiteral("SubWoofer"),  QStringLiteral("Wedge"),
        QStringLiteral("In-Ear"),    QStringLiteral("Monitor"),    QStringLiteral("Audience"),
        QStringLiteral("DirectBox"), QStringLiteral("Media1"),     QStringLiteral("Media2"),
        QStringLiteral("Media3"),    QStringLiteral("Mixer"),      QStringLiteral("PC"),
        QStringLiteral("Video"),     QStringLiteral("Money"),      QStringLiteral("Exclamation"),
        QStringLiteral("ArrowLeft"), QStringLiteral("ArrowRight"), QStringLiteral("Smile"),
        QStringLiteral("Star1"),     QStringLiteral("Star2"),
    };
    return names;
}

QString TavrinEditorIconComboBoxDelegate::iconLabel(const QString& name)
{
    // Most entries are offered by their stored name.
    static const struct {
        const char* name;
        const char* label;
    } kLabels[] = {
        {"DynamicMic", "Dynamic"}, {"InstMic", "Dynamic"}, {"WirelessMic", "Wireless"}, {"TomTom", "Tom"},
        {"FloorTom", "F.Tom"},     {"CondenserMic", "Condenser"}, {"Mallets", "Mallet"}, {"SpeechMic", "Podium"},
        {"Effect", "FX"},          {"Foh", "FoH"},           {"SubWoofer", "Sub"},       {"In-Ear", "In-Ears"},
        {"DirectBox", "DI"},       {"Money", "Dollar"},      {"ArrowLeft", "Left"},      {"ArrowRight", "Right"},
    };
    for (const auto& row : kLabels) {
        if (name == QLatin1String(row.name)) {
            return QString::fromLatin1(row.label);
        }
    }
    return name;
}

// The empty name at the end stands for no colour, and the editor offers it as "OFF".
QStringList TavrinEditorColorComboBoxDelegate::colorNames()
{
    return {QStringLiteral("Purple"), QStringLiteral("Pink"),    QStringLiteral("Red"),
            QStringLiteral("Orange"), QStringLiteral("Yellow"),  QStringLiteral("Blue"),
            QStringLiteral("SkyBlue"), QStringLiteral("Green"), QString()};
}

QColor TavrinEditorColorComboBoxDelegate::colorOf(const QString& name)
{
    static const struct {
        const char* name;
        const char* color;
    } kColors[] = {
        {"Purple", "#63188c"}, {"Pink", "#ff309c"},    {"Red", "#e70000"},   {"Orange", "#ff7500"},
        {"Yellow", "#ceba00"}, {"Blue", "#0000ff"},    {"SkyBlue", "#009aff"}, {"Green", "#21aa73"},
    };
    for (const auto& row : kColors) {
        if (name == QLatin1String(row.name)) {
            return QColor(QLatin1String(row.color));
        }
    }
    return QColor(QStringLiteral("#4f4f4f"));
}

void TavrinEditorColorComboBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const
{
    (void)paintBack(painter, option, index);
    const QString name = index.data(Qt::DisplayRole).toString();
    if (name.isEmpty()) {
        return;
    }
    // A square of the cell's height, no wider than the cell.
    const QRect area = option.rect.adjusted(5, 5, -5, -5);
    // A cell of 80x30 leaves an area of 70x20, which gives a square of 20 in the middle.
    const int side = qMin(area.width(), area.height());
    QRect swatch(0, 0, side, side);
    swatch.moveCenter(area.center());
    painter->fillRect(swatch, colorOf(name));
}

QWidget* TavrinEditorColorComboBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                         const QModelIndex&) const
{
    QComboBox* box = makeEditor(parent);
    // A view does not take ownership of its item delegate, so the combo box is made the parent and
    // the delegate goes when the editor does.
    box->view()->setItemDelegate(new TavrinEditorColorListItemDelegate(box));
    const int side = QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
    for (const QString& name : colorNames()) {
        if (name.isEmpty()) {
            box->addItem(QStringLiteral("OFF"), QString());
            continue;
        }
        QPixmap swatch(side, side);
        swatch.fill(TavrinEditorColorComboBoxDelegate::colorOf(name));
        // The entry has no text: its icon shows the colour in the closed box, while the popup's
        // rows are painted by the list delegate from the stored name.
        box->addItem(QIcon(swatch), QString(), name);
    }
    return box;
}

// Reads the name from UserRole, where createEditor stored it, and not from the display text, which
// is empty for the colours. Here the swatch fills the row's width instead of being a square.
void TavrinEditorColorListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const
{
    (void)paintBack(painter, option, index);
    const QRect area = option.rect.adjusted(5, 5, -5, -5);
    const QString name = index.data(Qt::UserRole).toString();
    if (name.isEmpty()) {
        painter->save();
        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawText(area, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("OFF"));
        painter->restore();
        return;
    }
    painter->fillRect(area, TavrinEditorColorComboBoxDelegate::colorOf(name));
}

QSize TavrinEditorColorListItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // The fixed height of 30 leaves a swatch 20 high after the margin of 5 on both sides.
    return QSize(option.rect.width(), 30);
}

void TavrinEditorCheckBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    (void)paintBack(painter, option, index);
    // As a bool, Qt::PartiallyChecked and Qt::Checked both count as on.
    drawCheckMark(painter, option.rect, index.data(Qt::CheckStateRole).toBool(),
                  (option.state & QStyle::State_MouseOver) != 0);
}

// Answering true tells the view that the event is used up, and false leaves it to the view's own
// handling. Other mouse buttons and other keys are answered with false, so moving through the
// table by keyboard still works. For a toggle the answer is that of setData, hence false when the
// model refuses the change.
bool TavrinEditorCheckBoxDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem&,
                                               const QModelIndex& index)
{
    bool toggle = false;
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
            return false;
        }
        // A double click's second release toggles again: the mark ends as
        // it was.
        toggle = event->type() == QEvent::MouseButtonRelease;
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select) {
            return false;
        }
        toggle = true;
        break;
    }
    default:
        // A press or a move: taken, so that it does not change the selection.
        return true;
    }
    if (!toggle) {
        return true;
    }
    // The new value is a bool, so the model receives true or false and not Qt::Checked.
    return model != nullptr && model->setData(index, !index.data(Qt::CheckStateRole).toBool(), Qt::CheckStateRole);
}

TavrinEditorRatingDelegate::TavrinEditorRatingDelegate(QTableView* view)
    : TavrinEditorItemDelegate(view), m_tableView(view)
{
}

void TavrinEditorRatingDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    (void)paintBack(painter, option, index);
    // A value that is not a number reads as 0 and gets the picture of that rating.
    const QString picture = ratingPicture(index.data(Qt::DisplayRole).toUInt());
    if (!picture.isEmpty()) {
        drawFittedPicture(painter, option.rect, QPixmap(picture));
    }
}

QString TavrinEditorRatingDelegate::ratingPicture(unsigned int rating)
{
    static const char* const kPictures[] = {
        ":/Editor/LibSceneManager/lib_rate_none_editor", ":/Editor/LibSceneManager/lib_rate_low_editor",
        ":/Editor/LibSceneManager/lib_rate_mid_editor", ":/Editor/LibSceneManager/lib_rate_high_editor"};
    return rating <= 3 ? QString::fromLatin1(kPictures[rating]) : QString();
}

// The two roles carry different things when read: EditRole is 0 for a row that may be changed,
// while DisplayRole holds the rating. The new rating is written under EditRole. The second press
// of a double click arrives as another event type, so a double click steps only once. The event
// then goes on to the base class, whose answer is returned, so a step by itself does not use up
// the press.
bool TavrinEditorRatingDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                             const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (m_tableView != nullptr && event->type() == QEvent::MouseButtonPress && model != nullptr &&
        index.data(Qt::EditRole).toUInt() == 0) {
        // A rating of 3 gives (3 + 1) % 4 = 0 and starts over. A value above 3 is written back as
        // it is, not forced into the range.
        const unsigned int rating = index.data(Qt::DisplayRole).toUInt();
        (void)model->setData(index, rating > 3 ? rating : (rating + 1) % 4, Qt::EditRole);
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

TavrinEditorLockDelegate::TavrinEditorLockDelegate(LOCK_TYPE type, QObject* parent)
    : TavrinEditorItemDelegate(parent), m_lockType(type)
{
}

// The same number can mean different things: 1 locks a library row but not a scene row, 3 a scene
// row but not a library row, and 2 locks both.
bool TavrinEditorLockDelegate::isLocked(LOCK_TYPE type, unsigned int value)
{
    return type == LOCK_TYPE_LIBRARY ? (value == 1 || value == 2) : (value == 2 || value == 3);
}

void TavrinEditorLockDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    (void)paintBack(painter, option, index);
    if (isLocked(m_lockType, index.data(Qt::DisplayRole).toUInt())) {
        // Loaded at the first locked cell and then shared by all lock delegates. It has to be
        // local to the function, because a QPixmap cannot be created before the application object
        // exists.
        static const QPixmap lock(QStringLiteral(":/Editor/LibSceneManager/scn_lock_editor"));
        drawFittedPicture(painter, option.rect, lock);
    }
}

} // namespace TAVRIN
