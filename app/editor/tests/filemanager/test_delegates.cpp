// The manager's cell editors: what they offer and what they hand the model.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QValidator>

#include "FileManager/TavrinEditorFileModels.h"
#include "FileManager/TavrinEditorItemDelegates.h"

using namespace TAVRIN;

TEST(CellEditors, CategoriesFollowTheChannelType)
{
    typedef TavrinEditorCategoryComboBoxDelegate D;
    const QList<QPair<unsigned int, QString>> input = D::categories(0);
    ASSERT_EQ(9, input.size());
    EXPECT_EQ(9u, input.first().first);
    EXPECT_EQ(QStringLiteral("----"), input.first().second);
    EXPECT_EQ(QStringLiteral("Vocal"), input.at(1).second);
    EXPECT_EQ(3, D::categories(11).size());
    ASSERT_EQ(1, D::categories(8).size());
    EXPECT_EQ(QStringLiteral("FX RTN"), D::categories(8).first().second);
    EXPECT_TRUE(D::categories(9).isEmpty());
    EXPECT_TRUE(D::categories(10).isEmpty());
    EXPECT_TRUE(D::categories(12).isEmpty());

    // A row of a type without categories opens no editor.
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), 9u, ChTypeRole);
    D delegate(nullptr);
    QWidget parent;
    EXPECT_EQ(nullptr, delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
    model.setData(model.index(0, 0), 8u, ChTypeRole);
    model.setData(model.index(0, 0), QStringLiteral("FX RTN"), Qt::DisplayRole);
    QWidget* editor = delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0));
    ASSERT_NE(nullptr, editor);
    delegate.setEditorData(editor, model.index(0, 0));
    EXPECT_EQ(0, qobject_cast<QComboBox*>(editor)->currentIndex());
    delegate.setModelData(editor, &model, model.index(0, 0));
    EXPECT_EQ(15u, model.data(model.index(0, 0), Qt::DisplayRole).toUInt());
}

TEST(CellEditors, TextsAreOneBoundedLine)
{
    QStandardItemModel model(1, 2);
    model.setData(model.index(0, 0), QStringLiteral("Kick"));
    model.setData(model.index(0, 1), QStringLiteral("tight"));
    TavrinEditorStringDelegate title(nullptr, 16, false);
    TavrinEditorStringDelegate comment(nullptr, 32, true);
    QWidget parent;
    auto* titleEdit = qobject_cast<QLineEdit*>(title.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
    auto* commentEdit = qobject_cast<QLineEdit*>(comment.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 1)));
    ASSERT_NE(nullptr, titleEdit);
    ASSERT_NE(nullptr, commentEdit);
    EXPECT_EQ(16, titleEdit->maxLength());
    EXPECT_EQ(32, commentEdit->maxLength());
    int pos = 0;
    QString bad = QStringLiteral("a\nb");
    EXPECT_EQ(QValidator::Invalid, titleEdit->validator()->validate(bad, pos));
    QString good = QStringLiteral("Kick / Snare");
    EXPECT_EQ(QValidator::Acceptable, titleEdit->validator()->validate(good, pos));
    // An emptied title keeps the old one; an emptied comment is written.
    titleEdit->setText(QString());
    title.setModelData(titleEdit, &model, model.index(0, 0));
    EXPECT_EQ(QStringLiteral("Kick"), model.data(model.index(0, 0)).toString());
    commentEdit->setText(QString());
    comment.setModelData(commentEdit, &model, model.index(0, 1));
    EXPECT_EQ(QString(), model.data(model.index(0, 1)).toString());
}

TEST(CellEditors, FileNamesAreSingleComponents)
{
    QStandardItemModel model(1, 1);
    TavrinEditorFileNameDelegate delegate(nullptr);
    QWidget parent;
    auto* editor = qobject_cast<QLineEdit*>(delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
    ASSERT_NE(nullptr, editor);
    ASSERT_NE(nullptr, editor->validator());
    const struct {
        QString text;
        QValidator::State state;
    } cases[] = {
        {QStringLiteral("Lead.zqs"), QValidator::Acceptable}, {QStringLiteral("a/b.zqs"), QValidator::Invalid},
        {QStringLiteral("a\\b.zqs"), QValidator::Invalid},    {QStringLiteral("x\ny"), QValidator::Invalid},
        {QStringLiteral("../up"), QValidator::Invalid},       {QStringLiteral("."), QValidator::Intermediate},
        {QStringLiteral(".."), QValidator::Intermediate},     {QString(), QValidator::Intermediate},
    };
    for (const auto& c : cases) {
        QString text = c.text;
        int pos = 0;
        EXPECT_EQ(c.state, editor->validator()->validate(text, pos)) << c.text.toStdString();
    }
    // A file's name is offered without its suffix.
    editor->setText(QStringLiteral("Intro.v2.zqs"));
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(editor, &focus);
    EXPECT_EQ(QStringLiteral("Intro.v2"), editor->selectedText());
}

TEST(CellEditors, ColourAndIconChoicesAreWrittenByName)
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QStringLiteral("Red"));
    TavrinEditorColorComboBoxDelegate colour(nullptr);
    QWidget parent;
    auto* box = qobject_cast<QComboBox*>(colour.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
    ASSERT_NE(nullptr, box);
    ASSERT_EQ(9, box->count());
    EXPECT_EQ(QStringLiteral("OFF"), box->itemText(8));
    colour.setEditorData(box, model.index(0, 0));
    EXPECT_EQ(QStringLiteral("Red"), box->currentData().toString());
    box->setCurrentIndex(8);
    colour.setModelData(box, &model, model.index(0, 0));
    EXPECT_EQ(QString(), model.data(model.index(0, 0)).toString());

    model.setData(model.index(0, 0), QStringLiteral("NoSuchIcon"));
    TavrinEditorIconComboBoxDelegate icon(nullptr);
    auto* icons = qobject_cast<QComboBox*>(icon.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
    ASSERT_NE(nullptr, icons);
    EXPECT_GT(icons->count(), 1);
    icon.setEditorData(icons, model.index(0, 0));
    EXPECT_EQ(-1, icons->currentIndex());
    icons->setCurrentIndex(1);
    icon.setModelData(icons, &model, model.index(0, 0));
    EXPECT_EQ(icons->itemData(1).toString(), model.data(model.index(0, 0)).toString());
}

namespace {

// Display: the rating; edit: the lock, as the library bank gives them.
class RatingModel : public QAbstractTableModel {
public:
    unsigned int rating = 3;
    unsigned int locked = 0;
    int rowCount(const QModelIndex&) const override { return 1; }
    int columnCount(const QModelIndex&) const override { return 1; }
    QVariant data(const QModelIndex&, int role) const override
    {
        return role == Qt::EditRole ? QVariant(locked) : role == Qt::DisplayRole ? QVariant(rating) : QVariant();
    }
    bool setData(const QModelIndex&, const QVariant& value, int) override
    {
        rating = value.toUInt();
        return true;
    }
};

} // namespace

TEST(CellEditors, APressStepsTheRatingOfAFreeEntry)
{
    RatingModel model;
    QTableView view;
    view.setModel(&model);
    TavrinEditorRatingDelegate delegate(&view);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    const unsigned int expected[] = {0, 1, 2, 3};
    for (unsigned int want : expected) {
        (void)delegate.editorEvent(&press, &model, QStyleOptionViewItem(), model.index(0, 0));
        EXPECT_EQ(want, model.rating);
    }
    model.locked = 1;
    (void)delegate.editorEvent(&press, &model, QStyleOptionViewItem(), model.index(0, 0));
    EXPECT_EQ(3u, model.rating);
}
