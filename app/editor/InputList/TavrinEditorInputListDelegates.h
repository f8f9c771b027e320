// The delegates of every input list table: the channel id with its colour
// bar, the icon picture with its drop-down list of channel icons, the
// in-place name editor, and the plain text cells of the other columns.
#ifndef APP_EDITOR_INPUTLIST_TAVRINEDITORINPUTLISTDELEGATES_H
#define APP_EDITOR_INPUTLIST_TAVRINEDITORINPUTLISTDELEGATES_H

#include <QComboBox>
#include <QFont>
#include <QHash>
#include <QListView>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QValidator>

#include <memory>

namespace TAVRIN {

// The view's own item delegate: the cells of the default delegate, with a
// plain line of text drawn from one text layout where the style would lay
// it out five times. Any other cell is left to the style.
class TavrinEditorInputListCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // A line as laid out for a cell: the same text, font, width and
    // alignment give the same line, wherever the cell is.
    struct LineKey {
        QString text;
        QFont font;
        int width;
        int alignment;
        bool wrap;
        bool operator==(const LineKey& other) const
        {
            return width == other.width && alignment == other.alignment && wrap == other.wrap &&
                   text == other.text && font == other.font;
        }
        friend uint qHash(const LineKey& key, uint seed = 0)
        {
            return qHash(key.text, seed) ^ qHash(key.font, seed) ^ uint(key.width * 31 + key.alignment * 2 + key.wrap);
        }
    };
    // The columns repeat a few texts (check circles, marks, numbers): each
    // is laid out once for every table and window (GUI thread only).
    static QHash<LineKey, std::shared_ptr<QTextLayout>>& lines();
};

class TavrinEditorInputListChIdIndicator : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class TavrinEditorInputListListView : public QListView {
    Q_OBJECT
public:
    using QListView::QListView;
};

class TavrinEditorInputListComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TavrinEditorInputListComboBox(QWidget* parent);
    void showPopup() override;
    void hidePopup() override;

signals:
    // A row was picked (click or Return): commit it.
    void finishEditMode(int index);
    // The list closed without a pick (Escape, a click elsewhere).
    void cancelEditMode();

private:
    bool m_picked;
};

class TavrinEditorInputListIconMenuDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private slots:
    void onFinishEditMode(int index);
    void onCancelEditMode();
};

// Latin-1 text of at most 8 UTF-8 bytes: what a channel name keeps.
class TavrinEditorInputListNameValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

// The names are painted as the plain cells are.
class TavrinEditorInputListNameEditorDelegate : public TavrinEditorInputListCellDelegate {
    Q_OBJECT
public:
    using TavrinEditorInputListCellDelegate::TavrinEditorInputListCellDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

signals:
    void closeEditorBy(Qt::Key trigger, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};

} // namespace TAVRIN

#endif
