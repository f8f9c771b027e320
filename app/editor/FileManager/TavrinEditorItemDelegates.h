// Painting and in-place editors of the manager's table cells. The models
// decide whether a cell may be edited; the editors only offer what a cell
// can hold.
#ifndef APP_EDITOR_FILEMANAGER_TAVRINEDITORITEMDELEGATES_H
#define APP_EDITOR_FILEMANAGER_TAVRINEDITORITEMDELEGATES_H

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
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

// The popup list of the combo editors: tells which entry was chosen when it
// goes away.
class TavrinEditorListView : public QListView {
    Q_OBJECT
public:
    using QListView::QListView;

signals:
    void isHidden(int index);

protected:
    void hideEvent(QHideEvent* event) override;
};

// A combo editor whose popup is at least as wide as its widest entry and
// which reports the entry chosen in the popup.
class TavrinEditorComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TavrinEditorComboBox(QWidget* parent);
    void showPopup() override;

signals:
    void finishEditMode(int index);
};

// Titles and comments: one line of at most maxLength characters.
class TavrinEditorStringDelegate : public TavrinEditorItemDelegate {
    Q_OBJECT
public:
    TavrinEditorStringDelegate(QObject* parent, int maxLength, bool allowEmpty);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

public slots:
    // Enter or the focus leaving: the text is committed and the editor
    // closed.
    void onEditingFinished();

private:
    int m_maxLength;
    bool m_isAllowEmpty;
};

// File and folder names: a single path component, the name part selected
// first.
class TavrinEditorFileNameLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TavrinEditorFileNameLineEdit(QWidget* parent);
    // Whether the row names a file (the suffix stays unselected) or a
    // folder; 0x80000000 when the row has no path.
    unsigned int setData(const QModelIndex& index);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    bool m_isFile;
};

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

public slots:
    // The popup chose an entry: take it, commit and close the editor.
    void onCurrentIndexChanged(int index);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    // A combo editor that commits and closes as soon as a choice is made.
    TavrinEditorComboBox* makeEditor(QWidget* parent) const;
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
    // The list's stored values in order, and the label each is offered by.
    static QStringList iconNames();
    static QString iconLabel(const QString& name);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class TavrinEditorColorComboBoxDelegate : public TavrinEditorComboBoxDelegate {
    Q_OBJECT
public:
    using TavrinEditorComboBoxDelegate::TavrinEditorComboBoxDelegate;
    static QStringList colorNames();
    // The colour a name stands for; "#4f4f4f" for none or an unknown name.
    static QColor colorOf(const QString& name);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The entries of the colour list: a swatch, or "OFF" for no colour.
class TavrinEditorColorListItemDelegate : public TavrinEditorItemDelegate {
    Q_OBJECT
public:
    using TavrinEditorItemDelegate::TavrinEditorItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The mark of column 0: a release of the left button or the space key
// toggles it; a press alone never changes the selection.
class TavrinEditorCheckBoxDelegate : public TavrinEditorItemDelegate {
    Q_OBJECT
public:
    using TavrinEditorItemDelegate::TavrinEditorItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
};

// A press steps an unprotected entry's rating 0, 1, 2, 3, 0.
class TavrinEditorRatingDelegate : public TavrinEditorItemDelegate {
    Q_OBJECT
public:
    explicit TavrinEditorRatingDelegate(QTableView* view);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // The picture of a rating; empty for a value above 3.
    static QString ratingPicture(unsigned int rating);

private:
    QTableView* m_tableView;
};

// The lock of a protected row. Library rows are protected at 1 and 2,
// scene rows at 2 and 3.
class TavrinEditorLockDelegate : public TavrinEditorItemDelegate {
    Q_OBJECT
public:
    enum LOCK_TYPE { LOCK_TYPE_LIBRARY = 0, LOCK_TYPE_SCENE = 1 };
    TavrinEditorLockDelegate(LOCK_TYPE type, QObject* parent);
    static bool isLocked(LOCK_TYPE type, unsigned int value);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    LOCK_TYPE m_lockType;
};

// A picture fitted into a cell, no larger than it was drawn, centred.
void drawFittedPicture(QPainter* painter, const QRect& cell, const QPixmap& picture);
// The style's check box, centred in rect.
void drawCheckMark(QPainter* painter, const QRect& rect, bool on, bool mouseOver);

} // namespace TAVRIN

#endif
