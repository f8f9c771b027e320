// Painting and in-place editors of the manager's table cells. The models
// decide whether a cell may be edited; the editors only offer what a cell
// can hold.
#ifndef APP_EDITOR_FILEMANAGER_TAVRINEDITORITEMDELEGATES_H
#define APP_EDITOR_FILEMANAGER_TAVRINEDITORITEMDELEGATES_H

#include <QStyledItemDelegate>

class QTableView;

namespace TAVRIN {

class TavrinEditorItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The cell's background in the window's selection colours, or grey for
    // a protected row; no text.
    unsigned int paintBack(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
};

// Titles and comments: one line of at most maxLength characters.
class TavrinEditorStringDelegate : public TavrinEditorItemDelegate {
    Q_OBJECT
public:
    TavrinEditorStringDelegate(QObject* parent, int maxLength, bool allowEmpty);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    int m_maxLength;
    bool m_isAllowEmpty;
};

// File and folder names: a single path component, the name part selected
// first.
class TavrinEditorFileNameDelegate : public TavrinEditorItemDelegate {
    Q_OBJECT
public:
    using TavrinEditorItemDelegate::TavrinEditorItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Category, icon and colour: a list to choose from; the choice is written
// as the cell's display value.
class TavrinEditorComboBoxDelegate : public TavrinEditorItemDelegate {
    Q_OBJECT
public:
    using TavrinEditorItemDelegate::TavrinEditorItemDelegate;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    // Commits and closes the editor as soon as a choice is made.
    void finishOnChoice(QWidget* editor) const;
};

class TavrinEditorCategoryComboBoxDelegate : public TavrinEditorComboBoxDelegate {
    Q_OBJECT
public:
    using TavrinEditorComboBoxDelegate::TavrinEditorComboBoxDelegate;
    // The categories a channel type offers (number, menu text); none for a
    // type without categories.
    static QList<QPair<unsigned int, QString>> categories(unsigned int chType);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
};

class TavrinEditorIconComboBoxDelegate : public TavrinEditorComboBoxDelegate {
    Q_OBJECT
public:
    using TavrinEditorComboBoxDelegate::TavrinEditorComboBoxDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class TavrinEditorColorComboBoxDelegate : public TavrinEditorComboBoxDelegate {
    Q_OBJECT
public:
    using TavrinEditorComboBoxDelegate::TavrinEditorComboBoxDelegate;
    static QStringList colorNames();
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// A press steps an unprotected entry's rating 0, 1, 2, 3, 0.
class TavrinEditorRatingDelegate : public TavrinEditorItemDelegate {
    Q_OBJECT
public:
    explicit TavrinEditorRatingDelegate(QTableView* view);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    QTableView* m_tableView;
};

} // namespace TAVRIN

#endif
