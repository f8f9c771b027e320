/*
 * Paints and edits the cells of the input list tables. Text cells take a short path through a
 * shared cache of laid-out lines and fall back to the styled delegate whenever the cell or the
 * style is out of the ordinary; icons come from a second shared cache of tinted pictures. For
 * editing, a delegate creates the editor, fills it from the model, and on commitData the view
 * calls setModelData to write the result back. The icon list closes itself through its own pick
 * and cancel signals, the name editor through key handling, and both commit before they close.
 */
#include "InputList/TavrinEditorInputListDelegates.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTextLayout>
#include <QTimer>

#include <cstring>
#include <new>

#include "InputList/TavrinEditorInputListModel.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "UI/GUIWidget/TextLineCache.h"

namespace TAVRIN {

namespace {

// A selected cell: the palette's highlight under it, its text in the
// highlighted-text colour.
void paintSelection(QPainter* painter, const QStyleOptionViewItem& option, const QWidget* widget, QPen& pen)
{
    // Leaves the painter without a pen and with the highlight brush, so callers wrap it in save
    // and restore and set the returned pen before drawing text. An unselected cell changes
    // nothing.
    if (option.state & QStyle::State_Selected) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(widget->palette().highlight());
        painter->drawRect(option.rect);
        pen.setBrush(widget->palette().highlightedText());
    }
}

// The icon of a value as the table draws it, dark on the light table. The
// pictures are compiled in: each is tinted once and shared by every cell
// and window.
bool darkIcon(QPixmap& picture, const QString& value)
{
    // A failed load is stored too, as a null picture. Later paints then find it at once and return
    // false rather than trying to load it again.
    static QHash<QString, QPixmap> tinted;
    const auto found = tinted.constFind(value);
    if (found != tinted.constEnd()) {
        picture = found.value();
        return !picture.isNull();
    }
    if (TavrinGUIHelper::getColoredChIcon(picture, value, TavrinGUIHelper::CH_ICON_SMALL, QColor(0x30, 0x30, 0x30)) != 0) {
        picture = QPixmap();
    }
    tinted.insert(value, picture);
    return !picture.isNull();
}

// The style that paints a cell's text under the view's style sheet, when
// that is the common style's item painting (Fusion): our sheets have no
// item rules, so the sheet hands such a cell to it unchanged. Null for any
// other style.
const QStyle* commonItemStyle(const QWidget* widget)
{
    QStyle* style = widget != nullptr ? widget->style() : nullptr;
    QStyle* base = QApplication::style();
    // The null tests come first because a missing widget gives a null style, and the later
    // conditions dereference the widget. A style set on the widget itself, or a style sheet on the
    // whole application, rules out the short path.
    if (style == nullptr || base == nullptr || widget->testAttribute(Qt::WA_SetStyle) ||
        !qApp->styleSheet().isEmpty() || std::strcmp(base->metaObject()->className(), "QFusionStyle") != 0) {
        return nullptr;
    }
    // With a style sheet on a widget or its parent, Qt wraps the application's style in a
    // QStyleSheetStyle. That wrapper and the bare style both lead to the same base, which is what
    // the caller paints with.
    return style == base || style->inherits("QStyleSheetStyle") ? base : nullptr;
}

// A cell of text, nothing else: no check box, no picture, no focus frame,
// not being edited, left to right.
bool isPlainTextCell(const QStyleOptionViewItem& option)
{
    const QStyle::State excluded = QStyle::State_HasFocus | QStyle::State_Editing;
    return (option.state & excluded) == 0 && option.icon.isNull() &&
           (option.features & (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration)) == 0 &&
           option.direction == Qt::LeftToRight && option.showDecorationSelected &&
           option.decorationPosition == QStyleOptionViewItem::Left;
}

// The option as the styled delegate fills it for a cell, with the model's
// foreground kept aside rather than in a copy of the palette made for
// every cell; false for a cell with a check box or a picture, which the
// styled delegate paints itself.
bool textCellOption(const QStyledItemDelegate& delegate, QStyleOptionViewItem& opt, const QModelIndex& index,
                    QBrush& foreground, bool& hasForeground)
{
    // The model's font wins only for the attributes it sets; resolve takes the others from the
    // view's font.
    QVariant value = index.data(Qt::FontRole);
    if (value.isValid() && !value.isNull()) {
        opt.font = qvariant_cast<QFont>(value).resolve(opt.font);
    }
    value = index.data(Qt::TextAlignmentRole);
    if (value.isValid() && !value.isNull()) {
        opt.displayAlignment = Qt::Alignment(value.toInt());
    }
    value = index.data(Qt::ForegroundRole);
    // A plain QColor from the model passes this test as well, since QVariant converts it to a
    // brush.
    hasForeground = value.canConvert<QBrush>();
    if (hasForeground) {
        foreground = qvariant_cast<QBrush>(value);
    }
    opt.index = index;
    value = index.data(Qt::CheckStateRole);
    // Leaving early keeps opt half filled. The caller must then paint from the option it was
    // given, not from this one.
    if (value.isValid() && !value.isNull()) {
        return false;
    }
    value = index.data(Qt::DecorationRole);
    if (value.isValid() && !value.isNull()) {
        return false;
    }
    value = index.data(Qt::DisplayRole);
    if (value.isValid() && !value.isNull()) {
        opt.features |= QStyleOptionViewItem::HasDisplay;
        // Going through displayText keeps numbers and dates in the same locale format as the
        // styled delegate's, including any override in a derived delegate.
        opt.text = delegate.displayText(value, opt.locale);
    }
    opt.backgroundBrush = qvariant_cast<QBrush>(index.data(Qt::BackgroundRole));
    opt.styleObject = nullptr;
    return true;
}

} // namespace

// Made on first use and shared by all instances, derived delegates included. The lock-free access
// relies on painting staying in the GUI thread.
QHash<TavrinEditorInputListCellDelegate::LineKey, std::shared_ptr<QTextLayout>>&
TavrinEditorInputListCellDelegate::lines()
{
    static QHash<LineKey, std::shared_ptr<QTextLayout>> laidOut;
    return laidOut;
}

void TavrinEditorInputListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const
{
    const QWidget* widget = option.widget;
    const QStyle* style = commonItemStyle(widget);
    QStyleOptionViewItem opt = option;
    QBrush foreground;
    bool hasForeground = false;
    // The order matters: textCellOption fills the opt that isPlainTextCell then judges. The
    // fallback passes the untouched option, so the styled delegate starts from a clean state.
    if (painter == nullptr || style == nullptr || !textCellOption(*this, opt, index, foreground, hasForeground) ||
        !isPlainTextCell(opt)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The text as the common style places it: inside the focus frame's
    // margins, one line aligned in the cell; text that takes more than a
    // line or does not fit (the style would elide it) goes to the style.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    // With a frame margin of 2, margin is 3 and a cell 100 wide leaves 94 for the text.
    const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
    const QTextLayout* layout = nullptr;
    QPointF position;
    if (!opt.text.isEmpty()) {
        const bool wrap = (opt.features & QStyleOptionViewItem::WrapText) != 0;
        // Width is part of the key because a centred or right-aligned line sits differently in
        // each width. Colour is left out, as it comes from the painter's pen when drawing, and so
        // is direction, as only left-to-right cells get this far.
        const LineKey key{opt.text, opt.font, textRect.width(), int(opt.displayAlignment), wrap};
        QHash<LineKey, std::shared_ptr<QTextLayout>>& laidOut = lines();
        auto laid = laidOut.constFind(key);
        if (laid == laidOut.constEnd()) {
            // The cache is emptied whole at 512 lines rather than trimmed. This invalidates the
            // iterator laid, which the insert below sets anew.
            if (laidOut.size() >= 512) {
                laidOut.clear();
            }
            std::shared_ptr<QTextLayout> made = std::make_shared<QTextLayout>(opt.text, opt.font);
            QTextOption textOption;
            textOption.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
            textOption.setTextDirection(opt.direction);
            textOption.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
            made->setTextOption(textOption);
            // Kept after the layout, so that drawing does not shape it again.
            made->setCacheEnabled(true);
            // The first line takes what fits in the text width. The second createLine is a probe:
            // it adds a line only if text is left over, so a lineCount of 2 means that the text
            // needs more than one line.
            made->beginLayout();
            QTextLine line = made->createLine();
            line.setLineWidth(textRect.width());
            line.setPosition(QPointF(0, 0));
            (void)made->createLine();
            made->endLayout();
            laid = laidOut.insert(key, made);
        }
        layout = laid.value().get();
        const QTextLine line = layout->lineAt(0);
        // A line that is too wide or too high stays in the cache, so the next paint of the same
        // cell reaches the fallback without laying it out again. For example, a text 96.5 wide in
        // a space of 94 goes to the style, which elides it.
        if (layout->lineCount() != 1 || line.naturalTextWidth() > textRect.width() ||
            line.height() > textRect.height()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        position = QStyle::alignedRect(opt.direction, opt.displayAlignment,
                                       QSize(textRect.width(), int(line.height())), textRect)
                       .topLeft();
    }
    painter->save();
    painter->setClipRect(opt.rect);
    // The common style's item panel is the selection or the cell's own
    // background; a cell with neither has none to draw.
    if ((opt.state & QStyle::State_Selected) || opt.backgroundBrush.style() != Qt::NoBrush) {
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
    }
    if (layout != nullptr) {
        // Disabled comes before inactive: only an enabled cell in a window without focus takes the
        // Inactive colours.
        QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(opt.state & QStyle::State_Active)) {
            group = QPalette::Inactive;
        }
        // The model's foreground is the text colour of every group.
        if (opt.state & QStyle::State_Selected) {
            // Selection outranks the model's foreground, which could be unreadable on the
            // highlight.
            painter->setPen(opt.palette.color(group, QPalette::HighlightedText));
        } else {
            painter->setPen(hasForeground ? foreground.color() : opt.palette.color(group, QPalette::Text));
        }
        layout->draw(painter, position);
    }
    painter->restore();
}

void TavrinEditorInputListChIdIndicator::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                               const QModelIndex& index) const
{
    // The parent supplies the palette for the selection, so this delegate must be created with a
    // widget as parent; otherwise the cell stays blank.
    QWidget* widget = qobject_cast<QWidget*>(parent());
    if (widget == nullptr || painter == nullptr) {
        return;
    }
    painter->save();
    QPen pen(Qt::black);
    paintSelection(painter, option, widget, pen);
    const QString text = index.data(Qt::DisplayRole).toString();
    const QString colour = index.data(Qt::UserRole).toString();
    const QFont font = index.data(Qt::FontRole).value<QFont>();
    // No pen, so that the bar gets no outline. It is drawn after the selection and stays visible
    // on a selected row.
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(QColor(colour), Qt::SolidPattern));
    // The bar is 10 wide and the text starts at 15, which leaves a gap of 5. In a cell starting at
    // x = 100 the bar covers 100 to 109 and the text begins at 115.
    painter->drawRect(QRect(option.rect.left(), option.rect.top(), 10, option.rect.height()));
    painter->setPen(pen);
    painter->setFont(font);
    UIWidgets::TextLineCache::drawText(*painter, option.rect.adjusted(15, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                                       text);
    painter->restore();
}

TavrinEditorInputListComboBox::TavrinEditorInputListComboBox(QWidget* parent) : QComboBox(parent), m_picked(false)
{
    // The combo box takes ownership of the view.
    setView(new TavrinEditorInputListListView());
    setStyleSheet(QStringLiteral("QComboBox QAbstractItemView::item { margin: 5px;}"));
    // Only a pick commits; the highlighted row at the list's closing does not.
    connect(this, QOverload<int>::of(&QComboBox::activated), this, [this](int row) {
        // The activated signal comes from the user's choice, even of the row already current, and
        // not from setCurrentIndex. Filling the editor therefore commits nothing. The flag is set
        // before the signal so that the check queued by hidePopup sees it.
        m_picked = true;
        emit finishEditMode(row);
    });
}

void TavrinEditorInputListComboBox::showPopup()
{
    QFont font;
    font.setPointSize(15);
    // Keeps the list wide enough for its labels even when the combo box is squeezed into a narrow
    // icon column.
    view()->setMinimumWidth(QFontMetrics(font).horizontalAdvance(QStringLiteral("Exclamation")) + 60);
    // Reset at each opening; a pick left over from an earlier one would otherwise suppress the
    // cancel signal.
    m_picked = false;
    QComboBox::showPopup();
}

void TavrinEditorInputListComboBox::hidePopup()
{
    QComboBox::hidePopup();
    // A pick is announced right after the list hides: decide once it has.
    QTimer::singleShot(0, this, [this] {
        if (!m_picked) {
            emit cancelEditMode();
        }
    });
}

void TavrinEditorInputListIconMenuDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                                  const QModelIndex& index) const
{
    QWidget* widget = qobject_cast<QWidget*>(parent());
    // Only column 1 is drawn, and a widget parent is needed for its palette.
    if (index.column() != 1 || widget == nullptr || painter == nullptr) {
        return;
    }
    painter->save();
    QPen pen(index.data(Qt::ForegroundRole).value<QColor>());
    paintSelection(painter, option, widget, pen);
    const QString text = index.data(Qt::DisplayRole).toString();
    // An editable cell shows its value as a picture, a read-only one shows it as text.
    if (index.flags() & Qt::ItemIsEditable) {
        // The icons are alpha masks: drawn dark on the light table.
        QPixmap picture;
        // The icon test comes first, so that texts which name no icon are not entered in the cache
        // of tinted pictures.
        if (isInputListIcon(text) && darkIcon(picture, text)) {
            QSize size = picture.size();
            // The picture shrinks to fit but is not enlarged. A 40 by 40 picture in a cell of 60
            // by 30 gets a limit of 40 by 30, and keeping the aspect ratio makes it 30 by 30,
            // drawn 15 left of and above the centre.
            size.setWidth(qMin(size.width(), option.rect.width()));
            size.setHeight(qMin(size.height(), option.rect.height()));
            const QPixmap scaled = picture.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation);
            painter->setRenderHint(QPainter::Antialiasing, true);
            const QPoint centre = option.rect.center();
            painter->drawPixmap(centre.x() - scaled.width() / 2, centre.y() - scaled.height() / 2, scaled);
        }
    } else {
        painter->setPen(pen);
        painter->drawText(option.rect, index.data(Qt::TextAlignmentRole).toInt(), text);
    }
    painter->restore();
}

QWidget* TavrinEditorInputListIconMenuDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                             const QModelIndex& index) const
{
    TavrinEditorInputListComboBox* combo = new (std::nothrow) TavrinEditorInputListComboBox(parent);
    if (combo == nullptr) {
        return nullptr;
    }
    combo->setMaxVisibleItems(10);
    int count = 0;
    const InputListIconRow* rows = inputListIcons(count);
    const QString current = index.data(Qt::DisplayRole).toString();
    // Row 0 also stands for "not found": the first match wins, and an unknown value leaves the
    // first row current until setEditorData runs.
    int currentRow = 0;
    for (int i = 0; i < count; ++i) {
        QIcon icon;
        icon.addFile(inputListIconPath(QString::fromLatin1(rows[i].value)), QSize(), QIcon::Normal, QIcon::Off);
        // The label is what the user sees; the value travels as user data, and that is what
        // setEditorData searches and setModelData writes.
        combo->addItem(icon, QString::fromLatin1(rows[i].label), QString::fromLatin1(rows[i].value));
        if (currentRow == 0 && current == QLatin1String(rows[i].value)) {
            currentRow = i;
        }
    }
    combo->setCurrentIndex(currentRow);
    // Queued, so the slot runs after the combo box has returned from emitting. Closing the editor
    // directly would act on it in the middle of its own signal.
    connect(combo, &TavrinEditorInputListComboBox::finishEditMode, this,
            &TavrinEditorInputListIconMenuDelegate::onFinishEditMode, Qt::QueuedConnection);
    connect(combo, &TavrinEditorInputListComboBox::cancelEditMode, this,
            &TavrinEditorInputListIconMenuDelegate::onCancelEditMode, Qt::QueuedConnection);
    return combo;
}

void TavrinEditorInputListIconMenuDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    QComboBox* combo = qobject_cast<QComboBox*>(editor);
    if (combo != nullptr) {
        // A value missing from the list gives -1, which clears the selection. setModelData then
        // writes nothing, so an unknown icon is kept unless the user picks another.
        combo->setCurrentIndex(combo->findData(index.data(Qt::DisplayRole).toString(), Qt::UserRole,
                                               Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
}

void TavrinEditorInputListIconMenuDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                                         const QModelIndex& index) const
{
    QComboBox* combo = qobject_cast<QComboBox*>(editor);
    if (combo != nullptr && model != nullptr && combo->currentIndex() >= 0) {
        (void)model->setData(index, combo->currentData(Qt::UserRole), Qt::EditRole);
    }
}

void TavrinEditorInputListIconMenuDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                                 const QModelIndex&) const
{
    if (editor != nullptr) {
        editor->setGeometry(option.rect);
    }
}

bool TavrinEditorInputListIconMenuDelegate::eventFilter(QObject* object, QEvent* event)
{
    TavrinEditorInputListComboBox* combo = qobject_cast<TavrinEditorInputListComboBox*>(object);
    // The first focus opens the list, so one edit action is enough. The filter is then removed, or
    // focus returning from the closed list would open it again. From there on the base class no
    // longer sees the editor's keys or focus changes, and only onFinishEditMode and
    // onCancelEditMode end the edit.
    if (event != nullptr && event->type() == QEvent::FocusIn && combo != nullptr) {
        combo->raise();
        combo->showPopup();
        combo->removeEventFilter(this);
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

void TavrinEditorInputListIconMenuDelegate::onFinishEditMode(int index)
{
    TavrinEditorInputListComboBox* combo = qobject_cast<TavrinEditorInputListComboBox*>(sender());
    if (combo == nullptr) {
        return;
    }
    // The row must be current before commitData, as this makes the view call setModelData, which
    // reads the combo box's current data.
    combo->setCurrentIndex(index);
    emit commitData(combo);
    emit closeEditor(combo, QAbstractItemDelegate::NoHint);
}

void TavrinEditorInputListIconMenuDelegate::onCancelEditMode()
{
    TavrinEditorInputListComboBox* combo = qobject_cast<TavrinEditorInputListComboBox*>(sender());
    if (combo != nullptr) {
        // No commitData here, so the model keeps its value.
        emit closeEditor(combo, QAbstractItemDelegate::RevertModelCache);
    }
}

QValidator::State TavrinEditorInputListNameValidator::validate(QString& input, int&) const
{
    bool ok = false;
    const QByteArray kept = TavrinEditorInputListModel::nameBytes(input, &ok);
    // nameBytes gives the bytes that would be stored; a shorter result than the typed text means
    // that something was cut. With the limit of 8 bytes, "Chöre 12" has 8 characters but 9 bytes
    // in UTF-8 and is refused. Invalid, rather than Intermediate, makes the line edit reject the
    // keystroke itself.
    if (!ok || kept.size() != input.toUtf8().size()) {
        return Invalid;
    }
    return Acceptable;
}

QWidget* TavrinEditorInputListNameEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                               const QModelIndex&) const
{
    QLineEdit* edit = new (std::nothrow) QLineEdit(parent);
    if (edit == nullptr) {
        return nullptr;
    }
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    // Typing stops where the stored name would be cut or refused.
    edit->setValidator(new TavrinEditorInputListNameValidator(edit));
    return edit;
}

void TavrinEditorInputListNameEditorDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    QLineEdit* edit = qobject_cast<QLineEdit*>(editor);
    if (edit != nullptr && index.isValid()) {
        // Reads the edit role, which a model may answer differently from the displayed text.
        edit->setText(index.data(Qt::EditRole).toString());
    }
}

void TavrinEditorInputListNameEditorDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                                           const QModelIndex& index) const
{
    QLineEdit* edit = qobject_cast<QLineEdit*>(editor);
    if (edit != nullptr && model != nullptr && index.isValid()) {
        (void)model->setData(index, QVariant(edit->text()), Qt::EditRole);
    }
}

bool TavrinEditorInputListNameEditorDelegate::eventFilter(QObject* object, QEvent* event)
{
    QLineEdit* edit = qobject_cast<QLineEdit*>(object);
    if (edit != nullptr && event != nullptr && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Commit comes before close, while the editor still holds the text. closeEditorBy then
        // lets a listener decide where editing goes next. Returning true keeps the base class from
        // handling Tab as well, which would commit again and move on by its own rule.
        if (key == Qt::Key_Tab) {
            emit commitData(edit);
            emit closeEditor(edit, QAbstractItemDelegate::NoHint);
            emit closeEditorBy(Qt::Key_Tab, Qt::NoModifier);
            return true;
        }
        // Swallowed: the editor stays open with its text, and the base class does not step back to
        // the previous cell.
        if (key == Qt::Key_Backtab) {
            return true;
        }
    }
    // Other keys, Return and Escape among them, keep the styled delegate's usual commit and cancel
    // behaviour.
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace TAVRIN
