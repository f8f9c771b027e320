#include "FileManager/TavrinEditorItemDelegates.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>
#include <QTimer>
#include <QRegExpValidator>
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

// Selects the name without its suffix when a file's editor gets the focus.
class FileNameLineEdit : public QLineEdit {
public:
    FileNameLineEdit(QWidget* parent, bool isFile) : QLineEdit(parent), m_isFile(isFile) {}

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        const QString suffix = QFileInfo(text()).suffix();
        const int end = m_isFile && !suffix.isEmpty() ? text().lastIndexOf(suffix) - 1 : text().size();
        setSelection(0, end);
    }

private:
    bool m_isFile;
};

QColor swatchColor(const QString& name)
{
    QColor color(QStringLiteral("#4f4f4f"));
    if (!name.isEmpty() && TavrinEditorColorComboBoxDelegate::colorNames().contains(name)) {
        (void)TavrinGUIHelper::getChColor(color, name, TavrinGUIHelper::CH_COLOR_STRONG);
    }
    return color;
}

// The channel icons are masks; the tables are light, so they are drawn dark.
QPixmap iconPicture(const QString& name)
{
    QPixmap picture;
    (void)TavrinGUIHelper::getColoredChIcon(picture, name, TavrinGUIHelper::CH_ICON_SMALL, QColor(48, 48, 48));
    return picture;
}

void drawFitted(QPainter* painter, const QRect& cell, const QPixmap& picture)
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

} // namespace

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
    editor->setMaxLength(m_maxLength);
    editor->setFrame(false);
    // Control characters never reach a title or comment.
    editor->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[^\\x0000-\\x001F\\x007F]*")), editor));
    return editor;
}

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

QWidget* TavrinEditorFileNameDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                    const QModelIndex& index) const
{
    const QVariant path = index.data(FilePathRole);
    FileNameLineEdit* editor = new FileNameLineEdit(parent, !path.isValid() || QFileInfo(path.toString()).isFile());
    editor->setFrame(false);
    editor->setValidator(new SingleNameValidator(editor));
    return editor;
}

void TavrinEditorComboBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    QComboBox* box = qobject_cast<QComboBox*>(editor);
    if (box != nullptr) {
        box->setCurrentIndex(box->findData(index.data(Qt::DisplayRole), Qt::UserRole,
                                           Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
}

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
    editor->setGeometry(option.rect);
}

bool TavrinEditorComboBoxDelegate::eventFilter(QObject* object, QEvent* event)
{
    QComboBox* box = qobject_cast<QComboBox*>(object);
    if (box != nullptr && event->type() == QEvent::FocusIn) {
        object->removeEventFilter(this);
        QTimer::singleShot(0, box, [box]() { box->showPopup(); });
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

void TavrinEditorComboBoxDelegate::finishOnChoice(QWidget* editor) const
{
    QComboBox* box = qobject_cast<QComboBox*>(editor);
    if (box == nullptr) {
        return;
    }
    auto* self = const_cast<TavrinEditorComboBoxDelegate*>(this);
    // After the popup has gone: the editor is not deleted under its signal.
    connect(box, QOverload<int>::of(&QComboBox::activated), self, [self, box](int) {
        emit self->commitData(box);
        emit self->closeEditor(box, QAbstractItemDelegate::NoHint);
    }, Qt::QueuedConnection);
}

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
    const QList<QPair<unsigned int, QString>> list = categories(type.isValid() ? type.toUInt() : 0xFFFFFFFFu);
    if (list.isEmpty()) {
        return nullptr;
    }
    QComboBox* box = new QComboBox(parent);
    for (const auto& entry : list) {
        box->addItem(entry.second, entry.first);
    }
    finishOnChoice(box);
    return box;
}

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
    QStringList names;
    (void)TavrinGUIHelper::getChIconNames(names);
    const QString name = index.data(Qt::DisplayRole).toString();
    if (names.contains(name)) {
        drawFitted(painter, option.rect, iconPicture(name));
    }
}

QWidget* TavrinEditorIconComboBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                        const QModelIndex&) const
{
    QComboBox* box = new QComboBox(parent);
    box->setMaxVisibleItems(10);
    QStringList names;
    (void)TavrinGUIHelper::getChIconNames(names);
    for (const QString& name : names) {
        box->addItem(QIcon(iconPicture(name)), name, name);
    }
    finishOnChoice(box);
    return box;
}

QStringList TavrinEditorColorComboBoxDelegate::colorNames()
{
    return {QStringLiteral("Purple"), QStringLiteral("Pink"),    QStringLiteral("Red"),
            QStringLiteral("Orange"), QStringLiteral("Yellow"),  QStringLiteral("Blue"),
            QStringLiteral("SkyBlue"), QStringLiteral("Green"), QString()};
}

void TavrinEditorColorComboBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const
{
    (void)paintBack(painter, option, index);
    const QString name = index.data(Qt::DisplayRole).toString();
    if (name.isEmpty()) {
        return;
    }
    const QRect area = option.rect.adjusted(5, 5, -5, -5);
    const int side = qMin(area.width(), area.height());
    QRect swatch(0, 0, side, side);
    swatch.moveCenter(area.center());
    painter->fillRect(swatch, swatchColor(name));
}

QWidget* TavrinEditorColorComboBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                         const QModelIndex&) const
{
    QComboBox* box = new QComboBox(parent);
    const int side = QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
    for (const QString& name : colorNames()) {
        if (name.isEmpty()) {
            box->addItem(QStringLiteral("OFF"), QString());
            continue;
        }
        QPixmap swatch(side, side);
        swatch.fill(swatchColor(name));
        box->addItem(QIcon(swatch), QString(), name);
    }
    finishOnChoice(box);
    return box;
}

TavrinEditorRatingDelegate::TavrinEditorRatingDelegate(QTableView* view)
    : TavrinEditorItemDelegate(view), m_tableView(view)
{
}

void TavrinEditorRatingDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    (void)paintBack(painter, option, index);
    const unsigned int rating = index.data(Qt::DisplayRole).toUInt();
    if (rating > 3) {
        return;
    }
    // Three marks, the first `rating` of them filled.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const int side = qMin(10, option.rect.height() - 6);
    const int gap = 4;
    const int width = 3 * side + 2 * gap;
    int x = option.rect.center().x() - width / 2;
    const int y = option.rect.center().y() - side / 2;
    for (unsigned int i = 0; i < 3; ++i, x += side + gap) {
        painter->setPen(QColor(QStringLiteral("#f0a020")));
        painter->setBrush(i < rating ? QBrush(QColor(QStringLiteral("#f0a020"))) : QBrush(Qt::NoBrush));
        painter->drawEllipse(QRect(x, y, side, side));
    }
    painter->restore();
}

bool TavrinEditorRatingDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                             const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (m_tableView != nullptr && event->type() == QEvent::MouseButtonPress && model != nullptr &&
        index.data(Qt::EditRole).toUInt() == 0) {
        const unsigned int rating = index.data(Qt::DisplayRole).toUInt();
        (void)model->setData(index, rating > 3 ? rating : (rating + 1) % 4, Qt::EditRole);
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

} // namespace TAVRIN
